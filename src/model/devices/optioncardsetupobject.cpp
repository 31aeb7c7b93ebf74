/*
 * Sorts incoming messages for the card set-up objects: parameter methods go to ParameterMessage,
 * store methods to SetStatus or GetStatusRecord, and the rest to cNetObject.
 */
#include "model/devices/optioncardsetupobject.h"

cOptionCardSetupObject::cOptionCardSetupObject(const char* name, UWORD numberOfParameters, bool inTickList)
    : cDeviceNetObject(name, numberOfParameters, inTickList)
{
    // The settings are values; a card's object adds its events.
    MarkParameterKinds();
}

void cOptionCardSetupObject::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method >= kFirstParameterMethod && method < MethodOf(cParameterIndex(GetNumberOfParameters()))) {
        ParameterMessage(message);
        return;
    }
    switch (method) {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        break;
    case M_ALL_GET_CURRENT_STORE: {
        const std::vector<UBYTE> record = GetStatusRecord();
        ReplyOK(message, record.data(), static_cast<UWORD>(record.size()));
        break;
    }
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        // Either flag alone makes this method drop the record silently; the plain store method
        // above ignores both.
        if (!mSceneSafe && !mRecallFilter)
            SetStatus(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

// The counter restarts at 1 because the answering tick counts towards the next period. With period
// 3, calls 4, 7 and 10 answer true.
bool cOptionCardSetupObject::StatusIsDue(UWORD period)
{
    if (mTickCounter >= period) {
        mTickCounter = 1;
        return true;
    }
    ++mTickCounter;
    return false;
}
