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
    // All values: the selection, the disabled flag and the switch states.
    MarkParameterKinds();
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

int cRadioSwitchManager::SwitchOf(cParameterMethod method) const
{
    const int index = IndexOf(method) - IndexOf(kFirstSwitchMethod);
    return index >= 0 && index < mNumberOfSwitches ? index : -1;
}

void cRadioSwitchManager::InformSwitchState(UBYTE index, const cVXNetMessage* cause)
{
    InformByte(kFirstSwitchMethod + index, SwitchState(index), cause);
}

void cRadioSwitchManager::InformByte(cParameterMethod method, UBYTE value, const cVXNetMessage* cause)
{
    cVXNetMessage message;
    PrepareInform(message, method, 1).SetUBYTE(value, 0);
    InformValue(message, cause);
}

void cRadioSwitchManager::EntrypointMessage(cVXNetMessage& message)
{
    const cParameterMethod method(message.GetMethod());
    const int switchIndex = SwitchOf(method);
    if (method != kSelectionMethod && method != kDisabledMethod && switchIndex < 0) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // The selection is one of the switches (another is reported as out of range and dropped) and the
    // disabled flag is read as a bool (any byte but 0 disables, reported when not 1); a longer
    // payload is cut before either is passed on. A switch press is any non-zero byte.
    if (method == kSelectionMethod || method == kDisabledMethod) {
        if (!CheckParameterPayload(mObjectName, message,
                                   method == kSelectionMethod ? sParameterRange::Raw(1) : sParameterRange::Bool()))
            return;
        if (method == kSelectionMethod && message.GetUBYTE(0) >= mNumberOfSwitches) {
            VX_REPORT_ERROR("Radio Switch Out-of-range, %d", int(message.GetUBYTE(0)));
            message.SetRefused();
            return;
        }
    } else if (!message.HasBytes(0, 1)) {
        VX_REPORT_ERROR("%s: empty message 0x%04X", mObjectName, method.Value());
        return;
    }
    const UBYTE value = message.GetUBYTE(0);
    if (method == kSelectionMethod) {
        if (value != mSelectedIndex) {
            const UBYTE old = mSelectedIndex;
            mSelectedIndex = value;
            if (!mDisabled) {
                InformSwitchState(old);
                InformSwitchState(value);
            }
        }
        InformByte(kSelectionMethod, mSelectedIndex, &message);
        return;
    }
    if (method == kDisabledMethod) {
        mDisabled = value != 0;
        InformSwitchState(mSelectedIndex);
        InformByte(kDisabledMethod, mDisabled ? 1 : 0, &message);
        return;
    }
    const UBYTE index = static_cast<UBYTE>(switchIndex);
    // A release is the switch's own: the group keeps its selection and tells nothing.
    if (value == 0)
        return;
    // A press: disabled, the switch is told back the state it keeps (out); on another switch the
    // selection moves to it.
    if (!mDisabled && index != mSelectedIndex) {
        const UBYTE old = mSelectedIndex;
        mSelectedIndex = index;
        InformSwitchState(old);
        InformByte(kSelectionMethod, mSelectedIndex, nullptr);
    }
    InformSwitchState(index, &message);
}

void cRadioSwitchManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    const cParameterMethod method(parameterMethod);
    UBYTE value;
    if (method == kSelectionMethod)
        value = mSelectedIndex;
    else if (method == kDisabledMethod)
        value = mDisabled ? 1 : 0;
    else if (const int index = SwitchOf(method); index >= 0)
        // A disabled group has every switch out, the selected one too.
        value = SwitchState(static_cast<UBYTE>(index));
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
    const int index = SwitchOf(cParameterMethod(message.GetMethod()));
    if (index < 0) {
        cRadioSwitchManager::EntrypointMessage(message);
        return;
    }
    if (!message.HasBytes(0, 1) || message.GetUBYTE(0) == 0)
        return;
    if (mPermissionCheck && !mPermissionCheck(PERMISSION_ROTARY_FUNCTION_KEYS)) {
        // Refused: the key is told the state it keeps.
        InformSwitchState(static_cast<UBYTE>(index), &message);
        return;
    }
    cRadioSwitchManager::EntrypointMessage(message);
}
