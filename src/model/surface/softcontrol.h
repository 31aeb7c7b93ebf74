// The network object that carries out one soft key's function (a switch control) or shows it on a
// soft LED (an LED control: made with an LED callback). Each control keeps a copy of its setting and
// links itself by name to the model objects it works on; a press becomes a change of one of its own
// parameters, which the links carry to the target, and the target's values come back the same way
// and set the LED through the callback.
//
// CreateSoftControl picks the class by the setting's function id and names the control
// "Soft Switch Control %d : Function ID %d" or "Soft LED Control %d : Function ID %d".
#pragma once

#include "model/surface/bankswitchermanagerparameters.h"
#include "net/core/netobject.h"
#include "net/core/parameteraddress.h"
#include "net/records/channelstripkey.h"

#include <memory>

class cSoftSetting;

class cSoftLEDCallback
{
public:
    virtual void SetLEDState(UWORD index, bool state) = 0;

protected:
    ~cSoftLEDCallback() = default;
};

class cSoftControl : public cNetObject
{
public:
    static constexpr auto& kBankSwitcherManager = sBankSwitcherManagerParameters::kObjectName;

    cSoftControl(const char* name, UWORD numberOfParameters, bool inTickList, const cSoftSetting* setting, UWORD index,
                 cSoftLEDCallback* callback);
    // Darkens a lit LED through the callback.
    ~cSoftControl() override;

    virtual bool RecreateOnMixerConfigurationChange() const { return false; }
    virtual bool RecreateOnInputConfigurationChange() const { return false; }
    virtual void MixerConfigurationChanged() {}
    virtual void InputConfigurationChanged() {}
    virtual void SwitchChanged(UBYTE) {}

    void SetSwitchState(UBYTE state);
    void SetLEDState(UBYTE state);

    bool IsLEDControl() const { return mLEDCallback != nullptr; }
    UWORD GetIndex() const { return mIndex; }
    UBYTE GetSwitchState() const { return mSwitchState; }
    UBYTE GetLEDState() const { return mLEDState; }
    const cSoftSetting* GetSetting() const { return mSetting.get(); }

protected:
    // Queues a link from `object`'s `method` to own parameter `parameter` (0-based); two-way links
    // ask for the current value at once. Objects that a build lacks are given up.
    void LinkFrom(const char* object, cParameterMethod method, UWORD parameter, bool bothWays, bool sendCurrent,
                  bool unlink = false);
    // Queues a one-way link from own parameter `parameter` to `object`'s `method`.
    void LinkTo(UWORD parameter, const char* object, cParameterMethod method, bool bothWays = false,
                bool unlink = false);
    // Tells own parameter `parameter` a payload of the control's own (a press), by the bus's rule
    // for what the parameter is.
    void InformByte(UWORD parameter, UBYTE value);
    void InformWord(UWORD parameter, UWORD value);
    void InformBytes(UWORD parameter, const UBYTE* bytes, UWORD length);
    // A value of at most `length` bytes (TookFlag: a flag, held as 0 or 1) the target wrote and the
    // control now holds: told as held by the bus's rule (not back to the target when held as
    // written), so that what was last told is what is held and a later press that sets the earlier
    // value again is told.
    void TookValue(const cVXNetMessage& write, UWORD length);
    void TookFlag(const cVXNetMessage& write);
    // Payload checks of a parameter message: reported when shorter than `length`.
    bool HasPayload(const cVXNetMessage& message, UWORD length) const;
    sChannelStripKey ResolvedChannel() const;

    UWORD mIndex;
    cSoftLEDCallback* mLEDCallback;
    UBYTE mSwitchState = 0;
    UBYTE mLEDState = 0;
    std::unique_ptr<cSoftSetting> mSetting;
};

// A control for the setting (null: an unused setting), owned by the caller.
cSoftControl* CreateSoftControl(const cSoftSetting* setting, UWORD index, cSoftLEDCallback* callback);
