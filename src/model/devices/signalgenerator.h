// The engine's test-signal generator on DSP 11: a sine oscillator or a noise source shaped by two
// filter sections, with a level and a mute. "Signal Generator Manager" keeps the four settings in
// battery-backed memory and, on every change, computes the DSP words and writes them through its
// driver into Y memory. Where the signal goes is the patch's business.
//
// Parameters of "Signal Generator Manager":
//   0x1000  signal type: 0 sine, 1 white noise, 2 pink noise, 3 band-pass noise (one byte)
//   0x1001  frequency code (UWORD; 4 x 2^(code / 4608) Hz)
//   0x1002  level: offset binary of the stored level + 0x1E0A (30.04 dB); 0 is off
//   0x1003  mute (one byte 0/1)
// Store methods: 10 applies a status, 14 reports that a scene should not hold the generator and
// applies it all the same, 11 answers M_REPLY_OK with the status (version 1, type, frequency code,
// stored level, mute; words big-endian).
#pragma once

#include "model/devices/signalgeneratorparameters.h"
#include "net/core/netobject.h"
#include "net/core/parametercheck.h"
#include "net/core/vxtypes.h"

#include <array>
#include <memory>

class cBatteryBackedSRAMManager;
class cDSPM5637x;
class cSignalGeneratorManager;

inline constexpr int kSignalGeneratorFilterWords = 10;
using tSignalGeneratorFilterBlock = std::array<ULONG, kSignalGeneratorFilterWords>;

class cSignalGeneratorDriver
{
public:
    static constexpr int kDSP = 11;

    // Takes DSP 11 of gDSPTable (null: nothing is written) and its addresses from the equate
    // table, then makes the manager, which writes its stored setting.
    explicit cSignalGeneratorDriver(cBatteryBackedSRAMManager* sram);
    virtual ~cSignalGeneratorDriver();
    cSignalGeneratorDriver(const cSignalGeneratorDriver&) = delete;
    cSignalGeneratorDriver& operator=(const cSignalGeneratorDriver&) = delete;

    // The ten words to Y equate 196 + 0 .. 9.
    void WriteFilterBlock(const tSignalGeneratorFilterBlock& words);
    // 0 to word 1, the sine, the cosine, then the oscillator start value to word 0.
    void WriteOscillator(ULONG cosine, ULONG sine);
    // The noise level first, then the sine level.
    void WriteLevels(ULONG sineLevel, ULONG noiseLevel);

    cSignalGeneratorManager* GetManager() const { return mManager.get(); }

private:
    void WriteY(ULONG address, ULONG value);

    cDSPM5637x* mDSP;
    ULONG mSineLevel;
    ULONG mNoiseLevel;
    ULONG mOscillatorWord0;
    ULONG mOscillatorWord1;
    ULONG mOscillatorSine;
    ULONG mOscillatorCosine;
    ULONG mOscillatorStart;
    ULONG mFilterBlock;
    std::unique_ptr<cSignalGeneratorManager> mManager;
};

class cSignalGeneratorManager : public cNetObject, public sSignalGeneratorParameters
{
public:
    static constexpr UWORD kNumberOfParameters = P_LAST + 1;
    // What the parameters take from the network: any type (one past band-pass noise is kept and
    // reported as unknown when it is applied), any frequency code and any level (a level too low
    // to take the offset off is kept as off), the mute read as a bool (any byte but 0 mutes,
    // reported when not 1).
    static constexpr sParameterRange kRanges[kNumberOfParameters] = {
        sParameterRange::Raw(1),
        sParameterRange::Raw(2),
        sParameterRange::Raw(2),
        sParameterRange::Bool(),
    };
    static constexpr UWORD kStartMarker = 0xEFEF;
    static constexpr UWORD kEndMarker = 0xAAAA;
    static constexpr UWORD kDefaultFrequency = 0x7A11; // 440.03 Hz
    static constexpr SWORD kDefaultLevel = static_cast<SWORD>(0xE200); // -30 dB
    static constexpr SWORD kLevelOffset = 0x1E0A;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusLength = 7;
    enum eSignalType : ULONG {
        SIGNAL_SINE = 0,
        SIGNAL_WHITE_NOISE = 1,
        SIGNAL_PINK_NOISE = 2,
        SIGNAL_BAND_PASS_NOISE = 3,
    };

    cSignalGeneratorManager(cSignalGeneratorDriver* driver, cBatteryBackedSRAMManager* sram);
    ~cSignalGeneratorManager() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    ULONG GetSignalType() const;
    UWORD GetFrequencyCode() const;
    SWORD GetLevel() const;
    bool GetMute() const;
    // The level as the network carries it, and a received one as stored.
    static UWORD LevelToNetwork(SWORD stored);
    static SWORD LevelFromNetwork(UWORD value);

    // The DSP words of a setting.
    static void OscillatorWords(double hertz, ULONG& cosine, ULONG& sine);
    static tSignalGeneratorFilterBlock BandPassBlock(double hertz);
    static const tSignalGeneratorFilterBlock& WhiteNoiseBlock();
    static const tSignalGeneratorFilterBlock& PinkNoiseBlock();

    void OnSignalTypeChange();
    void OnFrequencyChange();

private:
    void LevelStep();
    void MuteStep();
    void SetStatus(const cVXNetMessage& message);
    void GetStatus(const cVXNetMessage& request);
    // A parameter's value as the network carries it, and its width in bytes.
    UWORD NetworkValue(int parameter) const;
    static UWORD NetworkWidth(int parameter) { return parameter == 1 || parameter == 2 ? 2 : 1; }
    // Tells the subscribers a parameter's stored value after `cause` (a write, or null for a status)
    // when it differs from `before`, the value it had, by the bus's rule (cNetObject::InformValue);
    // a writer whose value was not taken as written hears the stored value even when it did not
    // change.
    void InformSetting(int parameter, UWORD before, const cVXNetMessage* cause);

    cSignalGeneratorDriver* mDriver;
    UBYTE* mRecords = nullptr;
    std::unique_ptr<UBYTE[]> mOwnRecords;
    cVXNetMessage mScratch;
};
