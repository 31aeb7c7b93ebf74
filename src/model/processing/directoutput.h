// The direct output of an input channel: source point, level (kept in battery-backed memory) and
// whether it follows the channel's fader and mute, which "Input Mixer" sends it (of the first
// channel of a stereo-linked pair). With preamp gain compensation on, a preamp gain raised by
// x dB lowers the level by x dB (limited to -100 and +10 dB).
//
// Parameters: 0 source point (eInputChannelSourcePoint), 1 level (offset binary, 1/256 dB),
// 2 follow fader, 3 follow mute, 4 preamp gain compensation (bytes). Own methods: 0x100 the
// channel's fader level, 0x101 its mute, 0x102 the gain of the preamp feeding it. The source
// point and the level are told to the subscribers; the two follow switches and the compensation,
// which "Global Direct Outputs" sets for every channel, are stored and told nobody (a new
// subscriber is answered with them).
#pragma once

#include "model/processing/directoutputparameters.h"
#include "model/processing/directoutputdriver.h"
#include "model/processing/processingblock.h"
#include "model/processing/sramrecord.h"
#include "net/core/parametercheck.h"

class cBatteryBackedSRAMManager;
class cDirectOutputDriver;
struct sInputConfigurationSettings;

class cDirectOutput : public cProcessingBlock, public sDirectOutputParameters
{
public:
    static constexpr UWORD kFirstMarker = 0xD99D;
    static constexpr UWORD kSecondMarker = 0xBA45;
    static constexpr UBYTE kStatusVersion = 2;
    static constexpr UWORD kStatusLength = 3;
    static constexpr UBYTE kDefaultSource = 2;
    static constexpr SWORD kHighestLevel = 2560;   // +10 dB
    static constexpr SWORD kLowestLevel = -25600;  // -100 dB
    // What a parameter accepts: a source point as it comes (the driver reports one past the last
    // and taps the last), a level as it comes (above the top of its fader too), flags on for any
    // byte but 0.
    static constexpr sParameterRange kRanges[kNumberOfParameters] = {
        sParameterRange::Raw(1),
        sParameterRange::Level(),
        sParameterRange::Bool(),
        sParameterRange::Bool(),
        sParameterRange::Bool(),
    };

    // `stereoLinks`: the box's stereo-link record, kept by the owner for the block's life (null:
    // every input mono).
    cDirectOutput(const char* name, cDirectOutputDriver* driver, UBYTE channel, cBatteryBackedSRAMManager* sramManager,
                  const sInputConfigurationSettings* stereoLinks);
    ~cDirectOutput() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;
    void LoadDefaults() override;
    // Re-checks the stereo link of the channel's pair and moves the fader and mute links.
    void InputConfigurationChanged();

    SWORD GetLevel() const { return mLevel; }
    // The level the driver was last given.
    SWORD GetOutputLevel() const { return mOutputLevel; }

protected:
    void SetStatus(const cVXNetMessage& message) override;
    void GetStatus(const cVXNetMessage& request) override;

private:
    void UpdateLevel();
    void LinkInputMixer(bool unlink);
    bool ReadPairLinked() const;
    void PreampGain(SWORD gain);

    cDirectOutputDriver* mDriver;
    UBYTE mChannel;
    cSRAMRecord mRecord;
    cSRAMMarkers mMarkers { kFirstMarker, kSecondMarker };
    cSRAMValue<SWORD> mLevel;
    UBYTE mSource = kDefaultSource;
    bool mFollowFader = true;
    bool mFollowMute = true;
    bool mMuted = true;
    SWORD mFader = -32767;
    bool mCompensation = false;
    SWORD mLastPreampGain = 0;
    bool mFirstPreampValue = true;
    bool mPairLinked = false;
    const sInputConfigurationSettings* mStereoLinks;
    SWORD mOutputLevel = -32767;
};
