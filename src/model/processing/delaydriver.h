// The drivers of the channel delays. Each owns its cDelay and writes the delay line words (DSP X
// memory, from the delay-line base, DSP equate 239) and the output gain (Y memory) of its slot on
// its DSP (gDSPTable). A delay line word is the line's length in samples plus one, 4095 at most:
// the mix and PFL delays run two lines in series to reach further.
//
//   kind    "Delay Settings" flag   gain base          DSP               slot s       second line
//   input   0x1001                  equate 127         channel / 8       channel % 8  none
//   mix     0x1003                  equate 137         mix / 4 + 6       mix % 4      s + 4
//   PFL     0x1005                  equate 199         11                0 or 1       s + 2
#pragma once

#include "model/processing/processingdriver.h"

class cBatteryBackedSRAMManager;
class cDelay;

class cDelayDriver : public cProcessingDriver
{
public:
    // The gain of the output while a delay changes under "mute while changing" (-64 dB).
    static constexpr SWORD kMutedGain = -0x4000;
    static constexpr UWORD kLineBaseEquate = 239;
    static constexpr ULONG kLongestLine = 4095;
    // The longest delay of one line and of two lines in series (samples).
    static constexpr UWORD kLongestSingleDelay = static_cast<UWORD>(kLongestLine - 1);
    static constexpr UWORD kLongestSeriesDelay = static_cast<UWORD>(2 * (kLongestLine - 1));

    cDelayDriver(const char* name, UWORD settingsFlagMethod, ULONG gainBase, UBYTE dspNumber, UBYTE slot,
                 cBatteryBackedSRAMManager* sramManager);

    // Passes the request to the block (the flags stay).
    void LoadDefaults() override;

    cDelay* GetDelay() const;
    virtual void SetOutputGain(SWORD gain) = 0;
    virtual void RestoreOutputGain() = 0;
    virtual void SetDelay(UWORD samples) = 0;
    // The longest delay the kind's lines hold, in samples: one line (4094) for an input channel.
    virtual UWORD GetLongestDelay() const { return kLongestSingleDelay; }

protected:
    cDSPM5637x* GetDSP() const override;
    // Lines of `samples` split over two lines in series (mix and PFL).
    void SetTwoLines(UWORD samples, UBYTE secondSlot);

    ULONG mLineBase;
    ULONG mGainBase;
    UBYTE mDSPNumber;
    UBYTE mSlot;
};

class cInputDelayDriver : public cDelayDriver
{
public:
    // `channel`: the input channel from 0.
    cInputDelayDriver(const char* name, UBYTE channel, cBatteryBackedSRAMManager* sramManager);
    ~cInputDelayDriver() override;
    void SetOutputGain(SWORD gain) override;
    void RestoreOutputGain() override;
    void SetDelay(UWORD samples) override;
};

class cMixDelayDriver : public cDelayDriver
{
public:
    // `mix`: the mix channel from 0.
    cMixDelayDriver(const char* name, UBYTE mix, cBatteryBackedSRAMManager* sramManager);
    ~cMixDelayDriver() override;
    void SetOutputGain(SWORD gain) override;
    void RestoreOutputGain() override;
    void SetDelay(UWORD samples) override;
    // Two lines in series.
    UWORD GetLongestDelay() const override { return kLongestSeriesDelay; }
};

class cPFLDelayDriver : public cDelayDriver
{
public:
    // `pfl`: 0 or 1.
    cPFLDelayDriver(const char* name, UBYTE pfl, cBatteryBackedSRAMManager* sramManager);
    ~cPFLDelayDriver() override;
    void SetOutputGain(SWORD gain) override;
    void RestoreOutputGain() override;
    void SetDelay(UWORD samples) override;
    // Two lines in series.
    UWORD GetLongestDelay() const override { return kLongestSeriesDelay; }
};
