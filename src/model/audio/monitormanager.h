// "Monitor Manager": makes a chosen tap point of one channel (or an FX monitor point) the source of
// the monitor tap, by writing the source-select words on that channel's DSP (or switching the point
// on in the FX DSP). The channel selector of the surface processing section and each FX manager are
// linked one way to its only parameter and send it the selection. While a monitor source is
// selected every mixer keeps its listen feed off.
//
// Parameter 0 (method 0x1000), the selection:
//   byte 0  select type: 0 no monitor source; 1-9 a tap point of a channel; 10-13 FX monitor
//           point 0-3
//   types 1-9:   byte 1 channel type (0 input channel 0-47, 2 mix channel 0-19; other types are
//                stored but not routed), bytes 2 and 3 the first (left) and second (right) channel
//   types 10-13: byte 1 the FX number 0-7
// A new selection mutes the tap of the previous channel (or switches the previous FX point off),
// tells every mixer whether a source is selected, mutes the new channel's tap, and four action
// ticks later routes the new source and gives its tap gain back (-12.04 dB for tap point 2, 0 dB
// for the others). A selection arriving while one is pending starts the wait again.
//
// The driver writes, for a channel on DSP d (input channel c: d = c / 8; mix channel: d = c / 4 + 6),
// X memory at equate 241 := base + first index and at equate 242 := base + second index, the base
// being the tap point's from the DSP equates; for an FX point, Y memory of DSP FX / 2 + 12 at
// equate 189 (even FX) or 190 (odd FX) + (type - 10) := full scale (0 when switched off).
//
// A selection outside the ranges (type above 13, input channel above 47, mix channel above 19, FX
// above 7) or shorter than its type needs is reported and changes and writes nothing; a longer one is
// cut to what its type needs (reported) before it is passed on. Nothing of the
// selection is battery-backed. Runs on the message pump.
#pragma once

#include "net/core/netobject.h"
#include "net/core/parametercheck.h"
#include "net/core/vxtypes.h"
#include "net/records/monitormanagerparameters.h"

#include <memory>

class cDCAFXSendMixer;
class cMixer;
class cMixMixer;
class cMonitorManager;

// The mixers the monitor manager drives; any may be absent.
struct sMonitorMixers
{
    static constexpr int kNumberOfFXMixers = 4;

    cMixer* mInputMixer = nullptr;
    cMixer* mFXReturnMixers[kNumberOfFXMixers] = {};
    cMixMixer* mMixMixer = nullptr;
    cDCAFXSendMixer* mFXSendMixers[kNumberOfFXMixers] = {};
};

class cMonitorManagerDriver
{
public:
    static constexpr UWORD kLeftSelectEquate = 241;
    static constexpr UWORD kRightSelectEquate = 242;
    static constexpr UWORD kEvenFXPointEquate = 189;
    static constexpr UWORD kOddFXPointEquate = 190;
    static constexpr ULONG kFXPointOn = 0x7FFFFF;

    explicit cMonitorManagerDriver(const sMonitorMixers& mixers);
    ~cMonitorManagerDriver();
    cMonitorManagerDriver(const cMonitorManagerDriver&) = delete;
    cMonitorManagerDriver& operator=(const cMonitorManagerDriver&) = delete;

    // Routes a selection in the DSPs (type 0 and unrouted channel types write nothing).
    void NewMonitorSettings(UBYTE channelType, UBYTE firstChannel, UBYTE secondChannel, UBYTE fxNumber,
                            UBYTE selectType);
    // Switches an FX monitor point (types 10-13) off.
    void ClearFXMonitorSettings(UBYTE fxNumber, UBYTE selectType);

    // The base of a tap point (select type 1-9) on an input channel's or a mix channel's DSP.
    static ULONG TapPointBase(UBYTE selectType, bool mixChannel, UBYTE dsp);

    cMonitorManager* GetMonitorManager() const { return mManager.get(); }

private:
    void WriteFXPoint(UBYTE fxNumber, UBYTE selectType, ULONG value);

    std::unique_ptr<cMonitorManager> mManager;
};

class cMonitorManager : public cNetObject, public sMonitorManagerParameters
{
public:
    static constexpr UBYTE kNoSource = 0;
    static constexpr UBYTE kLastChannelTap = 9;
    static constexpr UBYTE kFirstFXPoint = 10;
    static constexpr UBYTE kLastFXPoint = 13;
    static constexpr UBYTE kInputChannel = 0;
    static constexpr UBYTE kMixChannel = 2;
    static constexpr UBYTE kFXChannel = 5;
    static constexpr UBYTE kNumberOfInputs = 48;
    static constexpr UBYTE kNumberOfMixes = 20;
    static constexpr UBYTE kNumberOfFXUnits = 8;
    // Tap point 2 comes back 12.04 dB down.
    static constexpr SWORD kTapPoint2Gain = -3082;
    static constexpr int kApplyDelayTicks = 3;
    // What the bytes of a selection take from the network: a select type up to 13 (another is
    // reported and writes nothing); the channel and FX numbers are refused outside the channels
    // and units, whose DSP they pick.
    static constexpr sParameterRange kFXNumberRange = sParameterRange::Byte(0, kNumberOfFXUnits - 1);
    static constexpr sParameterRange kInputRange = sParameterRange::Byte(0, kNumberOfInputs - 1);
    static constexpr sParameterRange kMixRange = sParameterRange::Byte(0, kNumberOfMixes - 1);

    enum eState { IDLE, WAITING, APPLY };

    struct sSelection
    {
        UBYTE mSelectType = kNoSource;
        UBYTE mChannelType = kInputChannel;
        UBYTE mFirstChannel = 1;
        UBYTE mSecondChannel = 1;
        UBYTE mFXNumber = 0;
    };

    cMonitorManager(cMonitorManagerDriver* driver, const sMonitorMixers& mixers);
    ~cMonitorManager() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void ActionTick() override;

    const sSelection& GetSelection() const { return mSelection; }
    eState GetState() const { return mState; }

private:
    // Checks a selection message; false (reported) when it is short or out of range.
    bool IsAcceptable(cVXNetMessage& message) const;
    void NewSelection(const cVXNetMessage& message);
    void SetTapGains(UBYTE channelType, UBYTE channel, SWORD gain);

    cMonitorManagerDriver* mDriver;
    sMonitorMixers mMixers;
    sSelection mSelection;
    eState mState = IDLE;
    int mCountdown = 0;
};
