/*
 * Keeps 24 switches in one array indexed by parameter number, eight each for returns, sends and
 * units. A write is checked, stored, passed to the host and then announced; a new subscriber is
 * answered from the array.
 */
#include "model/fx/fxchannelstypes.h"

#include "net/core/convert.h"
#include "net/core/parametercheck.h"

cFXChannelsTypes::cFXChannelsTypes(cFXChannelsTypesHost* host, const char* name)
    : cProcessingObject(name, kNumberOfParameters, false)
    , mHost(host)
{
    // The switches are values: no events.
    MarkParameterKinds();
}

cFXChannelsTypes::~cFXChannelsTypes()
{
    Unregister();
}

void cFXChannelsTypes::EntrypointMessage(cVXNetMessage& message)
{
    const cParameterMethod method(message.GetMethod());
    // Methods outside the 24 parameters belong to the base class; this test also keeps the array
    // index in range.
    if (method < kFirstParameterMethod || method >= MethodOf(cParameterIndex(kNumberOfParameters))) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Every parameter is a switch, read as a bool: any byte but 0 is on, kept and passed on as 1.
    if (!CheckParameterPayload(mObjectName, message, sParameterRange::Bool()))
        return;
    const cParameterIndex index = IndexOf(method);
    const bool enabled = message.GetUBYTE(0) != 0;
    mSwitches[index] = enabled;
    // The remainder gives the unit and the method range gives the group: 0x100A is index 10, so
    // unit 2, and lies among the sends.
    const UBYTE unit = static_cast<UBYTE>(index % kNumberOfUnits);
    // Without a host the switch is still stored and announced.
    if (mHost) {
        if (method < kSendParameter)
            mHost->EnableFXReturn(unit, enabled);
        else if (method < kUnitParameter)
            mHost->EnableFXSend(unit, enabled);
        else
            mHost->EnableFXUnit(unit, enabled);
    }
    InformValue(message, &message);
}

void cFXChannelsTypes::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    if (parameterMethod < kFirstParameterMethod || parameterMethod >= MethodOf(cParameterIndex(kNumberOfParameters))) {
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
    SendUBYTE(connectionId, handle, informMethod, BoolToUBYTE(mSwitches[IndexOf(cParameterMethod(parameterMethod))]));
}
