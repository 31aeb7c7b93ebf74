/*
 * Keeps two parameter bytes in the marked region and forwards the first to the card driver. Single
 * parameter messages and whole stored records both end in StoreParameter, so memory and driver
 * receive the same mask. Listeners are informed after the store, so they are told the new value.
 */
#include "model/devices/minimultioutput.h"

#include "model/devices/minimultioutcarddriver.h"
#include "net/core/errorreport.h"
#include "net/core/parametercheck.h"

cMiniMultiOutput::cMiniMultiOutput(cBatteryBackedSRAMManager& sram, cMiniMultiOutCardDriver* driver)
    : cOptionCardSetupObject(kObjectName, 2, false)
    , mDriver(driver)
    , mRegion(&sram, 2, kStartMarker, kEndMarker)
{
    // A fresh region holds no earlier settings, so both bytes are set before the mask is read
    // below.
    if (mRegion.IsFresh()) {
        mRegion.Set<UBYTE>(0, 0);
        mRegion.Set<UBYTE>(1, 0);
    }
    // This call marks the driver's configuration as pending, so the stored mask goes out at
    // start-up without any message. A null driver leaves an object that only stores.
    if (mDriver)
        mDriver->SetAviomMask(GetParameter(0));
}

cMiniMultiOutput::~cMiniMultiOutput()
{
    Unregister();
}

void cMiniMultiOutput::StoreParameter(int index, UBYTE value)
{
    mRegion.Set<UBYTE>(index, value);
    if (index == 0 && mDriver)
        mDriver->SetAviomMask(value);
}

void cMiniMultiOutput::ParameterMessage(cVXNetMessage& message)
{
    if (!CheckParameterPayload(kObjectName, message, sParameterRange::Raw(1)))
        return;
    // The method number gives the index: 0x1000 is 0 and 0x1001 is 1.
    StoreParameter(message.GetMethod() - kFirstParameterMethod, message.GetUBYTE(0));
    InformValue(message, &message);
}

void cMiniMultiOutput::SetStatus(const cVXNetMessage& message)
{
    if (!HasPayload(message, 1))
        return;
    // The version is checked before the full length, so a record of another version is reported
    // whatever its size, and nothing is stored from it.
    if (message.GetUBYTE(0) != kStatusVersion) {
        VX_REPORT_ERROR("%s", kVersionError);
        return;
    }
    if (!HasPayload(message, 3))
        return;
    for (int index = 0; index < 2; ++index) {
        // Byte 0 is the version, hence the offset of one: record 01 2C 07 stores mask 0x2C and
        // second byte 0x07.
        StoreParameter(index, message.GetUBYTE(UWORD(index + 1)));
        InformAll(MethodOf(cParameterIndex(index)), { GetParameter(index) });
    }
}

std::vector<UBYTE> cMiniMultiOutput::GetStatusRecord() const
{
    return { kStatusVersion, GetParameter(0), GetParameter(1) };
}

void cMiniMultiOutput::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    if (parameterMethod == kFirstParameterMethod || parameterMethod == MethodOf(cParameterIndex(1))) {
        SendTo(connectionId, handle, informMethod, { GetParameter(parameterMethod - kFirstParameterMethod) });
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
}
