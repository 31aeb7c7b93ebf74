// "Control Surface Channel Selector Lite": makes the preamp section of the surface's processing
// area follow the selected channel. The one preamp gain rotary works on the channel's preamp gain
// (0x8500-0xBC00) when its source has an analogue preamp (and, for an input, its preamp option is
// not set), else on its digital trim (0x6800-0x9800), with the trim LED showing which; and the
// processing-surface visibility manager is told which processing controls the channel has.
//
// | parameter | payload                         | meaning                                          |
// | 0         | strip type, -, channel number   | selected channel (from the channel selector)    |
// | 1, 2      | UBYTE                           | LF / HF band type of the channel's PEQ          |
// | 3, 4      | UWORD                           | preamp gain / trim (both ways with the selector) |
// | 5         | UWORD                           | rotary value (both ways with the gain rotary)    |
// | 6         | UWORD lower, UWORD upper, 0     | rotary range                                     |
// | 7         | UBYTE                           | trim LED: 1 while the rotary works on the trim  |
// | 8         | empty                           | informed whenever the controls are updated       |
//
// A payload shorter than its parameter is reported and dropped; a gain, trim or rotary value equal
// to the one held is taken as it is (nothing told); a rotary value becomes the gain or the trim as
// it comes, also outside the range the rotary is given. Runs on the message pump.
#pragma once

#include "model/surface/kt3900channelmapperdiscovery.h"
#include "model/surface/processingsurfacevisibility.h"
#include "net/core/netobject.h"
#include "net/core/parametercheck.h"

#include <memory>

class cChannelSelectorLite : public cNetObject, public cSurfaceSourceSelector
{
public:
    static constexpr char kObjectName[] = "Control Surface Channel Selector Lite";
    static constexpr UWORD kNumberOfParameters = 9;
    static constexpr int kNoSource = 5;
    // The ranges the rotary is given: the preamp gain's and the trim's.
    static constexpr UWORD kGainRotaryLower = 0x8500;
    static constexpr UWORD kGainRotaryUpper = 0xBC00;
    static constexpr UWORD kTrimRotaryLower = 0x6800;
    static constexpr UWORD kTrimRotaryUpper = 0x9800;
    enum eParameter : UWORD
    {
        P_CHANNEL = 0,
        P_LF_TYPE = 1,
        P_HF_TYPE = 2,
        P_GAIN = 3,
        P_TRIM = 4,
        P_ROTARY = 5,
        P_RANGE = 6,
        P_TRIM_LED = 7,
        P_UPDATED = 8,
    };

    // The hardware form: the visibility actuator drives the switch/LED and rotary drivers.
    cChannelSelectorLite(const char* name, cSwitchLEDUSBDriver* switches, cProcessingRotaryEnables* rotaries,
                         const cChannelMapperDiscovery* mapper, const cPreAmpOptionDiscovery* options);
    // With an actuator of the caller's (the simulated surface, tests).
    cChannelSelectorLite(const char* name, std::unique_ptr<cProcessingSurfaceVisibilityActuatorInterface> actuator,
                         const cChannelMapperDiscovery* mapper, const cPreAmpOptionDiscovery* options);
    ~cChannelSelectorLite() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    // cSurfaceSourceSelector: refreshes when it shows that input, or a mix.
    void InputSourceChanged(UBYTE inputChannel) override;
    void MixSourceChanged(UBYTE mix) override;
    // The surface, the range, the trim LED and the rotary value shown again for the channel (after
    // a change of what decides them that is not a selection, such as another user's permissions).
    void Refresh();

    cProcessingSurfaceVisibilityManager& GetVisibilityManager() { return mManager; }
    // The source class of a strip type (5: none).
    static int SourceClassOf(eChannelStripType type);
    bool UsesPreampGain() const;
    int GetSourceClass() const { return mSourceClass; }
    UWORD GetGain() const { return mGain; }
    UWORD GetTrim() const { return mTrim; }

private:
    void LinkToSelector();
    void ChannelSelected(const cVXNetMessage& message);
    void UpdateSurface();
    // The gain, the trim or the rotary value (the gain or the trim in use) as held, for parameters
    // 3 to 5.
    UWORD HeldWord(cParameterIndex index) const;
    // The range, the trim LED and the rotary value are told by the bus rule (cNetObject::InformValue);
    // `cause` is the rotary's write that set the value, or null.
    void InformRange();
    void InformTrimLED();
    void InformRotary(const cVXNetMessage* cause = nullptr);
    void InformWord(cParameterIndex index, UWORD value, const cVXNetMessage* cause = nullptr);
    void FillRange(cVXNetMessage& message) const;

    const cChannelMapperDiscovery* mMapper;
    const cPreAmpOptionDiscovery* mOptions;
    std::unique_ptr<cProcessingSurfaceVisibilityActuatorInterface> mActuator;
    cProcessingSurfaceVisibilityManager mManager;
    bool mSelected = false; // a selection has come
    eChannelStripType mStripType = STRIP_NONE;
    int mSourceClass = kNoSource;
    UBYTE mChannel = 0;
    UWORD mGain = 0;
    UWORD mTrim = 0;
    UBYTE mLFType = 0;
    UBYTE mHFType = 0;
};
