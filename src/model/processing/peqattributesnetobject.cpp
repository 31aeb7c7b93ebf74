/*
 * Holds one flag byte in a battery-backed record and changes it from a parameter write, a recalled
 * store record or the default. A recall and a default load go through SetFlag, which tells
 * subscribers with no cause. A parameter write stores the byte itself and passes its own message
 * as the cause, so a writer whose value was taken as written does not hear it back.
 */
#include "model/processing/peqattributesnetobject.h"

#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/parametercheck.h"

cPEQAttributesNetObject::cPEQAttributesNetObject(const char* name, cBatteryBackedSRAMManager* sramManager,
                                                 bool defaultFlag)
    : cProcessingObject(name, kNumberOfParameters, false)
    , mDefault(defaultFlag)
    , mRecord(sramManager, name)
{
    mMarkers.AllocateFirst(mRecord);
    mRecord.Bind(mFullRange);
    mMarkers.AllocateSecond(mRecord);
    // When the markers do not check out, the stored byte is not used: the default goes in first
    // and the markers last, so they are written over a flag that already has its value.
    if (!mMarkers.Check()) {
        SetFlag(mDefault);
        mMarkers.Write();
    }
}

cPEQAttributesNetObject::~cPEQAttributesNetObject()
{
    Unregister();
}

void cPEQAttributesNetObject::SetFlag(bool fullRange)
{
    mFullRange = BoolToUBYTE(fullRange);
    InformAllUBYTE(Method(P_FULL_RANGE), mFullRange);
}

void cPEQAttributesNetObject::EntrypointMessage(cVXNetMessage& message)
{
    switch (message.GetMethod()) {
    case Method(P_FULL_RANGE):
        // This has to run before the read below, because any byte but 0 counts as on and is taken
        // as 1.
        if (!CheckParameterPayload(mObjectName, message, kFullRangeFlag))
            return;
        mFullRange = message.GetUBYTE(0);
        InformValue(message, &message);
        break;
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED: {
        if (!HasPayload(message, 1))
            return;
        const UBYTE version = message.GetUBYTE(0);
        if (version != kStatusVersion) {
            VX_REPORT_ERROR("PEQ - Mismatch version numbers (%u): %s", version, mObjectName);
            return;
        }
        if (!CheckRecordPayload(mObjectName, message, 2, { { 1, kFullRangeFlag } }))
            return;
        const bool fullRange = message.GetUBYTE(1) != 0;
        // Recalling the value already held writes nothing and informs nobody: with the flag on, a
        // record of 1, 1 ends here.
        if (fullRange != GetFullRange())
            SetFlag(fullRange);
        break;
    }
    case M_ALL_GET_CURRENT_STORE: {
        cVXNetMessage& reply = PrepareStatusReply(message, 2);
        reply.SetUBYTE(kStatusVersion, 0);
        reply.SetUBYTE(mFullRange, 1);
        SendPrepared();
        break;
    }
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        SetFlag(mDefault);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cPEQAttributesNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod,
                                              cParameterMethod parameterMethod)
{
    if (parameterMethod == Method(P_FULL_RANGE))
        SendUBYTE(connectionId, handle, informMethod, mFullRange);
    else
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
}
