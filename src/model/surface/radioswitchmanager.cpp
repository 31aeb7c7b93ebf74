#include "model/surface/radioswitchmanager.h"

#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/parametercheck.h"
#include "net/core/switchobject.h"
#include "net/core/systembuilder.h"

#include <cstdio>

cRadioSwitchManager::cRadioSwitchManager(const char* name, const char* switchNameFormat, UBYTE numberOfSwitches)
    : cNetObject(name, static_cast<UWORD>(numberOfSwitches + 3), false, false)
    , mSwitchNameFormat(switchNameFormat ? switchNameFormat : "")
    , mNumberOfSwitches(numberOfSwitches)
{
    char switchName[sParameterLinkingCommand::kPathSize];
    for (UBYTE i = 0; i < mNumberOfSwitches; ++i) {
        std::snprintf(switchName, sizeof switchName, mSwitchNameFormat.c_str(), i + 1);
        AddOptionalParameterLinkingCommand(mObjectName, kFirstSwitchMethod + i, switchName, M_SWITCH_STATE, true, 0, 1);
    }
}

cRadioSwitchManager::~cRadioSwitchManager()
{
    Unregister();
}

void cRadioSwitchManager::InformSwitchState(UBYTE index, UBYTE state)
{
    cVXNetMessage& message = PrepareInform(mInformMessage, cParameterMethod(static_cast<UWORD>(kFirstSwitchMethod + index)), 1);
    message.SetUBYTE(state, 0);
    InformListMembers(message);
}

void cRadioSwitchManager::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    const bool known = method == kSelectionMethod || method == kDisabledMethod
        || (method >= kFirstSwitchMethod && method < kFirstSwitchMethod + mNumberOfSwitches);
    if (!known) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // The selection is one of the switches (others refused) and the disabled flag is read as a bool
    // (any byte but 0 disables, reported when not 1); a longer payload is cut before either is
    // passed on. A switch press is any non-zero byte.
    if (method == kSelectionMethod || method == kDisabledMethod) {
        const sParameterRange range = method == kSelectionMethod
                                          ? sParameterRange::Byte(0, static_cast<UWORD>(mNumberOfSwitches - 1))
                                          : sParameterRange::Bool();
        if (!CheckParameterPayload(mObjectName, message, range))
            return;
    } else if (!message.HasBytes(0, 1)) {
        VX_REPORT_ERROR("%s: empty message 0x%04X", mObjectName, method);
        return;
    }
    const UBYTE value = message.GetUBYTE(0);
    if (method == kSelectionMethod) {
        if (value != mSelectedIndex) {
            const UBYTE old = mSelectedIndex;
            mSelectedIndex = value;
            if (!mDisabled) {
                InformSwitchState(old, 0);
                InformSwitchState(value, 1);
            }
        }
        InformListMembers(message);
        return;
    }
    if (method == kDisabledMethod) {
        mDisabled = value != 0;
        InformSwitchState(mSelectedIndex, mDisabled ? 0 : 1);
        InformListMembers(message);
        return;
    }
    const UBYTE index = static_cast<UBYTE>(method - kFirstSwitchMethod);
    if (value == 0)
        return;
    if (mDisabled) {
        InformSwitchState(index, 0);
        return;
    }
    if (index == mSelectedIndex)
        return;
    InformSwitchState(mSelectedIndex, 0);
    mSelectedIndex = index;
    cVXNetMessage& selection = PrepareInform(mInformMessage, kSelectionMethod, 1);
    selection.SetUBYTE(index, 0);
    InformListMembers(selection);
}

void cRadioSwitchManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, UWORD parameterMethod)
{
    UBYTE value;
    if (parameterMethod == kSelectionMethod)
        value = mSelectedIndex;
    else if (parameterMethod == kDisabledMethod)
        value = mDisabled ? 1 : 0;
    else if (parameterMethod >= kFirstSwitchMethod && parameterMethod < kFirstSwitchMethod + mNumberOfSwitches)
        // A disabled group has every switch out, the selected one too.
        value = !mDisabled && parameterMethod - kFirstSwitchMethod == mSelectedIndex ? 1 : 0;
    else {
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
    cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, 1);
    reply.SetUBYTE(value, 0);
    SendNetMessage(reply);
}

cRotaryFnRadioSwitchMgr::cRotaryFnRadioSwitchMgr(const char* name, const char* switchNameFormat,
                                                 UBYTE numberOfSwitches)
    : cRadioSwitchManager(name, switchNameFormat, numberOfSwitches)
{
}

cRotaryFnRadioSwitchMgr::~cRotaryFnRadioSwitchMgr() = default;

void cRotaryFnRadioSwitchMgr::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method < kFirstSwitchMethod || method >= kFirstSwitchMethod + GetNumberOfSwitches()) {
        cRadioSwitchManager::EntrypointMessage(message);
        return;
    }
    if (!message.HasBytes(0, 1) || message.GetUBYTE(0) == 0)
        return;
    if (mPermissionCheck && !mPermissionCheck(PERMISSION_ROTARY_FUNCTION_KEYS)) {
        InformSwitchState(static_cast<UBYTE>(method - kFirstSwitchMethod), 0);
        return;
    }
    cRadioSwitchManager::EntrypointMessage(message);
}
