// A group of latching surface switches that behave as radio buttons: exactly one is lit, a press
// on another moves the selection, and the selection is published on parameter 0 for the objects
// that follow it (a bank's layer, the rotaries' function). Disabled, the group puts every switch
// out and refuses presses.
//
// | method          | payload | meaning                                                      |
// | 0x1000          | UBYTE   | selected index, in and out                                   |
// | 0x1002          | UBYTE   | disabled                                                     |
// | 0x1003 + i      | UBYTE   | state of switch i, linked both ways with the switch object  |
//
// Switch i is the object named by the format with i + 1 ("%d" or "%02d"). Every parameter is a
// value told by the bus rule: a write that changes nothing tells nobody, and a press the group
// does not take as it came (disabled, refused) tells its switch the state it keeps.
#pragma once

#include "net/core/netobject.h"
#include "net/core/parameteraddress.h"
#include "net/records/userprofile.h"

#include <functional>

#include <string>

class cRadioSwitchManager : public cNetObject
{
public:
    static constexpr cParameterMethod kSelectionMethod = MethodOf(cParameterIndex(0));
    static constexpr cParameterMethod kDisabledMethod = MethodOf(cParameterIndex(2));
    static constexpr cParameterMethod kFirstSwitchMethod = MethodOf(cParameterIndex(3));

    cRadioSwitchManager(const char* name, const char* switchNameFormat, UBYTE numberOfSwitches);
    ~cRadioSwitchManager() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    // Tells switch `index` the state the group holds for it; `cause` is the write that led to it
    // (the switch's own press or release), or null for a change of the group's own.
    void InformSwitchState(UBYTE index, const cVXNetMessage* cause = nullptr);
    // The state the group holds for switch `index`: lit when selected and not disabled.
    UBYTE SwitchState(UBYTE index) const { return !mDisabled && index == mSelectedIndex ? 1 : 0; }
    // The switch whose state parameter `method` is, or -1.
    int SwitchOf(cParameterMethod method) const;
    UBYTE GetSelectedIndex() const { return mSelectedIndex; }
    bool IsDisabled() const { return mDisabled; }
    UBYTE GetNumberOfSwitches() const { return mNumberOfSwitches; }

private:
    // Tells a one-byte value of the group's own (selection, disabled) by the bus rule.
    void InformByte(cParameterMethod method, UBYTE value, const cVXNetMessage* cause);

    UBYTE mSelectedIndex = 0;
    std::string mSwitchNameFormat;
    bool mDisabled = false;
    UBYTE mNumberOfSwitches;
};

// The encoder function keys of the channel rotaries ("Control Surface Encoder Function Switch
// Manager"): a press needs the user permission "Rotary Function Keys"; without it the key is
// told back the state it keeps (off, unless it is the selected one) and the selection stays. A
// release (byte 0) is ignored.
class cRotaryFnRadioSwitchMgr : public cRadioSwitchManager
{
public:
    using tPermissionCheck = std::function<bool(eUserPermissions)>;

    cRotaryFnRadioSwitchMgr(const char* name, const char* switchNameFormat, UBYTE numberOfSwitches);
    ~cRotaryFnRadioSwitchMgr() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    // Every press is allowed without a check.
    void SetPermissionCheck(tPermissionCheck check) { mPermissionCheck = std::move(check); }

private:
    tPermissionCheck mPermissionCheck;
};
