/*
 * Holds a key mode and the last reported channel selection, and combines the two into three-byte
 * requests. The constructor makes the links through which key presses, bank switcher assignments
 * and the selected channel arrive. EntrypointMessage sorts them by method number, so its chain of
 * range tests depends on the parameter layout. Mode keys change mMode, the selected channel is
 * just stored, and the rest go to SendRequest, which drops them while no mode is active. A request
 * leaves the mode as it is, so several can follow one press of a mode key.
 */
#include "model/surface/copypasteresetswitchinterpreter.h"

#include "model/selection/channelselectorparameters.h"
#include "model/surface/bankswitchermanagerparameters.h"
#include "model/surface/bankswitcherparameters.h"
#include "model/surface/surfacecontrolnames.h"
#include "net/core/errorreport.h"
#include "net/core/netmethods.h"
#include "net/core/switchobject.h"
#include "net/core/systembuilder.h"

#include <cstdio>

namespace {

struct sBlockKey
{
    cParameterMethod mSelectorMethod;
    UBYTE mTarget;
};

using cs = sChannelSelectorParameters;

// The position in this table identifies the key: entry i is linked to kFirstBlockKeyMethod + i and
// found again by that difference. The 11 entries fill parameters 6 to 16, right up to the first FX
// return key at 17, so a twelfth would collide with it unless the later methods move.
constexpr sBlockKey kBlockKeys[] = {
    { cs::kGainSelected, 3 },           { cs::kAnalogueGainSelected, 4 },      { cs::kTrimSelected, 5 },
    { cs::kHPFSelectSwitch, 6 },        { cs::kGateSelectSwitch, 7 },          { cs::kGateSideChainSelectSwitch, 8 },
    { cs::kPEQSelectSwitch, 9 },        { cs::kGEQSelectSwitch, 10 },          { cs::kCompSelectSwitch, 11 },
    { cs::kCompSideChainSelectSwitch, 12 }, { cs::kRoutingSelectSwitch, 2 },
};

constexpr UBYTE kFXReturnTarget = 9;
constexpr UBYTE kBankSelectTarget = 1;
constexpr UBYTE kBankMixTarget = 2;
constexpr UWORD kNumberOfFXReturnKeys = 8;

void Link(const char* source, cParameterMethod sourceMethod, const char* destination,
          cParameterMethod destinationMethod, bool current)
{
    AddOptionalParameterLinkingCommand(source, sourceMethod, destination, destinationMethod, false, 0, current ? 1 : 0);
}

} // namespace

cCopyPasteResetSwitchInterpreter::cCopyPasteResetSwitchInterpreter(const cKivSurfaceHardwareDiscoveryBase& hardware,
                                                                   const char* namePrefix)
    : cNetObject(kObjectName, kNumberOfParameters, false, false)
{
    // Events: the copy, paste and reset requests, and a bank's select or mix key pressed in a mode.
    MarkParameterKinds({ { IndexOf(kCopyMethod), 3 }, { IndexOf(kBankSelectMethod), 2 } });
    for (UWORD i = 0; i < 3; ++i)
        Link(kObjectName, kCopyMethod + i, kManagerName, sCopyPasteResetManagerParameters::kCopyMethod + i, false);
    const char* keys[] = { sSurfaceControlNames::kCopySwitch, sSurfaceControlNames::kPasteSwitch, sSurfaceControlNames::kResetSwitch };
    for (UWORD i = 0; i < 3; ++i)
        Link(keys[i], M_SWITCH_STATE, kObjectName, kCopyKeyMethod + i, false);
    char selector[sParameterLinkingCommand::kPathSize];
    std::snprintf(selector, sizeof selector, "%s%s", namePrefix ? namePrefix : "", cs::kObjectName);
    for (UWORD i = 0; i < std::size(kBlockKeys); ++i)
        Link(selector, kBlockKeys[i].mSelectorMethod, kObjectName, kFirstBlockKeyMethod + i, false);
    for (eBank bank : hardware.GetBankList()) {
        const std::string name = hardware.GetBankSwitcherName(bank);
        Link(name.c_str(), MethodOf(sBankSwitcherParameters::P_ASSIGNMENT_OF_SELECT), kObjectName, kBankSelectMethod,
             false);
        Link(name.c_str(), MethodOf(sBankSwitcherParameters::P_ASSIGNMENT_OF_MIX), kObjectName, kBankMixMethod, false);
    }
    // Unlike the key links, this one asks for the current value, so that the selection is known
    // before the first block key is pressed.
    Link(sBankSwitcherManagerParameters::kObjectName, MethodOf(sBankSwitcherManagerParameters::P_SELECTED_CHANNEL),
         kObjectName, kSelectedChannelMethod, true);
}

cCopyPasteResetSwitchInterpreter::~cCopyPasteResetSwitchInterpreter()
{
    // Called here, while this class's members and its EntrypointMessage still exist, rather than
    // left to the base destructor.
    Unregister();
}

void cCopyPasteResetSwitchInterpreter::SendRequest(UBYTE target, UBYTE type, UBYTE number)
{
    if (mMode == MODE_NONE)
        return;
    // Modes 1 to 3 map to the three consecutive request methods: paste is 2, which gives 0x1000 +
    // 2 - 1 = 0x1001. MODE_NONE would land below the first one, hence the return above.
    cVXNetMessage& message = PrepareInform(mInformMessage, cParameterMethod(static_cast<UWORD>(kCopyMethod + mMode - 1)), 3);
    message.SetUBYTE(target, 0);
    message.SetUBYTE(type, 1);
    message.SetUBYTE(number, 2);
    InformEvent(message);
}

void cCopyPasteResetSwitchInterpreter::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method < kCopyKeyMethod || method > kSelectedChannelMethod) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // These three carry a strip type and number; the key messages need just their state byte. The
    // length is checked before any byte is read.
    const bool twoBytes = method == kBankSelectMethod || method == kBankMixMethod || method == kSelectedChannelMethod;
    if (!message.HasBytes(0, twoBytes ? 2 : 1)) {
        VX_REPORT_ERROR("%s: message 0x%04X too short (%u bytes)", mObjectName, method, message.GetLength());
        return;
    }
    const UBYTE value = message.GetUBYTE(0);
    if (method < kFirstBlockKeyMethod) {
        // A release must not count, or letting go of the key would toggle the mode straight back.
        if (value == 0)
            return;
        const UBYTE keyMode = static_cast<UBYTE>(MODE_COPY + (method - kCopyKeyMethod));
        // The key of the active mode ends it, while another key switches directly: in copy, Paste
        // gives 2 and Copy gives 0.
        mMode = mMode == keyMode ? UBYTE(MODE_NONE) : keyMode;
        cVXNetMessage& inform = PrepareInform(mInformMessage, kModeMethod, 1);
        inform.SetUBYTE(mMode, 0);
        InformValue(inform);
        return;
    }
    if (method < kFirstFXReturnKeyMethod) {
        // Until a channel is selected there is nothing to name in the request, so the press is
        // ignored.
        if (value != 0 && mSelectedType != STRIP_NONE)
            SendRequest(kBlockKeys[method - kFirstBlockKeyMethod].mTarget, static_cast<UBYTE>(mSelectedType),
                        mSelectedNumber);
        return;
    }
    if (method < kFirstFXReturnKeyMethod + kNumberOfFXReturnKeys) {
        if (value != 0)
            SendRequest(kFXReturnTarget, STRIP_FX_RETURN, static_cast<UBYTE>(method - kFirstFXReturnKeyMethod));
        return;
    }
    if (method == kBankSelectMethod || method == kBankMixMethod) {
        // No test for 0 here: the first byte is a strip type, not a key state.
        SendRequest(method == kBankSelectMethod ? kBankSelectTarget : kBankMixTarget, value, message.GetUBYTE(1));
        return;
    }
    mSelectedType = static_cast<eChannelStripType>(value);
    mSelectedNumber = message.GetUBYTE(1);
}
