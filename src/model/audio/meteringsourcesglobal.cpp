/*
 * Stores one meter type per location in a marker-framed record and answers for it over the net.
 * EntrypointMessage sends store methods to SetStatus and GetStatus, stores a checked parameter
 * write directly, and leaves the rest to cNetObject. UpdateNewObject gives a new subscriber the
 * current value through GetMeterType, the same reader that GetStatus uses.
 */
#include "model/audio/meteringsourcesglobal.h"

#include "model/audio/audiomodelhelpers.h"
#include "net/core/errorreport.h"

cMeteringSourcesGlobal::cMeteringSourcesGlobal(cBatteryBackedSRAMManager* sram)
    : cNetObject(kObjectName, kNumberOfLocations, false, false)
{
    // The meter types of the two locations are values; there are no events.
    MarkParameterKinds();
    mState = AllocateModelState(sram, mOwnState);
    // Both markers must match for the stored types to be kept; otherwise the first-use types go in
    // before the markers are written.
    if (mState->mStartMarker != kStartMarker || mState->mEndMarker != kEndMarker) {
        for (UBYTE location = 0; location < kNumberOfLocations; ++location)
            mState->mTypes[location] = kFirstUseTypes[location];
        mState->mStartMarker = kStartMarker;
        mState->mEndMarker = kEndMarker;
    }
}

cMeteringSourcesGlobal::~cMeteringSourcesGlobal()
{
    Unregister();
}

UBYTE cMeteringSourcesGlobal::GetMeterType(UBYTE location) const
{
    // The record holds a ULONG but the wire carries one byte, hence the cast. A location out of
    // range gives 0, the same answer as a stored type 0.
    return location < kNumberOfLocations ? static_cast<UBYTE>(mState->mTypes[location]) : 0;
}

void cMeteringSourcesGlobal::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    switch (method) {
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    default:
        break;
    }
    // Methods outside the parameter range belong to the base class; past this test the subtraction
    // gives a valid index into mTypes.
    if (method < kFirstParameterMethod || method >= MethodOf(cParameterIndex(kNumberOfLocations))) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const UBYTE location = static_cast<UBYTE>(method - kFirstParameterMethod);
    if (!CheckParameterPayload(mObjectName, message, kTypeRange))
        return;
    // A single write is stored and informed even when it repeats the old type, unlike a status,
    // which skips equal types.
    mState->mTypes[location] = message.GetUBYTE(0);
    InformValue(message, &message);
}

void cMeteringSourcesGlobal::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod,
                                             cParameterMethod parameterMethod)
{
    if (parameterMethod < kFirstParameterMethod || parameterMethod >= MethodOf(cParameterIndex(kNumberOfLocations))) {
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
    cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, 1);
    reply.SetUBYTE(GetMeterType(static_cast<UBYTE>(parameterMethod - kFirstParameterMethod)), 0);
    SendNetMessage(reply);
}

void cMeteringSourcesGlobal::SetStatus(cVXNetMessage& message)
{
    if (message.GetLength() < 1 || message.GetUBYTE(0) != kStatusVersion) {
        VX_REPORT_ERROR("Metering sources global version mismatch");
        return;
    }
    // The record is checked before the loop starts, so a rejected one leaves both types as they
    // were.
    if (!CheckRecordPayload(mObjectName, message, kStatusSize, {}))
        return;
    for (UBYTE location = 0; location < kNumberOfLocations; ++location) {
        const UBYTE type = message.GetUBYTE(static_cast<UWORD>(1 + location));
        // With 5 and 18 stored, a record holding 5 and 20 skips location 0, then stores and
        // informs 20 for location 1.
        if (type == mState->mTypes[location])
            continue;
        mState->mTypes[location] = type;
        InformStoredValue(*this, MethodOf(cParameterIndex(location)), &type, 1);
    }
}

void cMeteringSourcesGlobal::GetStatus(const cVXNetMessage& request)
{
    cVXNetMessage& reply = PrepareReply(request.GetConnectionId(), request.GetSource(), M_REPLY_OK, kStatusSize);
    reply.SetUBYTE(kStatusVersion, 0);
    for (UBYTE location = 0; location < kNumberOfLocations; ++location)
        reply.SetUBYTE(GetMeterType(location), static_cast<UWORD>(1 + location));
    SendNetMessage(reply);
}
