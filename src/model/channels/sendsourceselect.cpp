/*
 * Turns the source point chosen for a send bus into a tap value and writes it to the input DSPs. A
 * parameter message, a status recall, the defaults and a reset all end in Store, which replaces an
 * unknown point, keeps the result and passes it to the driver. The driver looks the point up in
 * the table below and writes the tap. Informing subscribers is left to the callers of Store. The
 * driver creates its select object last, because that object's constructor already calls back into
 * SetSource.
 */
#include "model/channels/sendsourceselect.h"

#include "model/devices/dspm5637x.h"
#include "model/devices/ostranedsps.h"
#include "net/core/errorreport.h"

namespace {

struct sSendSourcePoint
{
    const char* mLabel;
    // Number handed to GetEquateValue, which returns the tap; it is not the tap itself.
    UWORD mEquate;
};

// Indexed by eInputChannelSourcePoint, so the rows must keep the order of that enumeration
// although the equates do not ascend: point 3 ("Post Ins Ret") gives equate 67, point 4 gives 59.
// A point added there without a row here would have a null label and equate 0.
constexpr sSendSourcePoint kSendSourcePoints[kNumberOfSourcePoints] = {
    { "Post PreAmp", 58 }, { "Post HPF", 66 },  { "Post Gate", 68 },    { "Post Ins Ret", 67 },
    { "Post PEQ", 59 },    { "Post Comp", 60 }, { "Post Limiter", 61 }, { "Post Delay", 62 },
};

// Keeps the table index in range: points 0 to 7 pass unchanged, while 8 is reported and becomes 7.
UBYTE KnownSourcePoint(UBYTE point)
{
    if (point < kNumberOfSourcePoints)
        return point;
    VX_REPORT_ERROR("Unknown Aux Send Source");
    return SOURCE_POINT_POST_DELAY;
}

} // namespace

const char* SourcePointLabel(UBYTE point)
{
    return point < kNumberOfSourcePoints ? kSendSourcePoints[point].mLabel : "";
}

ULONG SourcePointTap(UBYTE point)
{
    // Checked here as well as in Store, because the constructor passes on a point read from memory
    // that has not gone through Store.
    return cOstraneDSPs::GetEquateValue(kSendSourcePoints[KnownSourcePoint(point)].mEquate);
}

// --- Select ----------------------------------------------------------------------------------

cSendSourceSelect::cSendSourceSelect(const char* name, cSendSourceSelectDriver* driver,
                                     cBatteryBackedSRAMManager* sramManager, bool suppressWrites)
    : cProcessingBlock(name, kNumberOfParameters)
    , mDriver(driver)
    , mSuppressWrites(suppressWrites)
    , mRecord(sramManager, name)
{
    mMarkers.AllocateFirst(mRecord);
    mRecord.Bind(mSource);
    mRecord.Bind(mSceneSafe);
    mMarkers.AllocateSecond(mRecord);
    // The markers enclose the bound values, so they can be checked only after the second is
    // allocated. If the check fails, the defaults are set before the markers are written.
    if (!mMarkers.Check()) {
        mSource = SOURCE_POINT_POST_DELAY;
        mSceneSafe = 0;
        mMarkers.Write();
    }
    SetRecallFilter(false);
    if (!mSuppressWrites)
        mDriver->SetSource(GetSource());
}

cSendSourceSelect::~cSendSourceSelect()
{
    // Called in the body, while the record and the bound values still exist; members are destroyed
    // only afterwards.
    Unregister();
}

void cSendSourceSelect::SetSceneSafe(bool safe)
{
    mSceneSafe = safe ? 1 : 0;
}

bool cSendSourceSelect::IsSceneSafe() const
{
    return mSceneSafe != 0;
}

void cSendSourceSelect::Store(UBYTE point)
{
    mSource = KnownSourcePoint(point);
    if (!mSuppressWrites)
        mDriver->SetSource(GetSource());
}

void cSendSourceSelect::LoadDefaults()
{
    Store(SOURCE_POINT_POST_DELAY);
    InformAllUBYTE(Method(P_SOURCE_POINT), GetSource());
}

void cSendSourceSelect::ResetProcessing()
{
    ClearFlags();
    Store(SOURCE_POINT_POST_DELAY);
}

void cSendSourceSelect::EntrypointMessage(cVXNetMessage& message)
{
    if (message.GetMethod() != Method(P_SOURCE_POINT)) {
        cProcessingBlock::EntrypointMessage(message);
        return;
    }
    if (!CheckParameterPayload(mObjectName, message, kSourceRange))
        return;
    Store(message.GetUBYTE(0));
    // Informs the kept point, not the received byte: a write of 9 is informed as 7.
    InformAllUBYTE(Method(P_SOURCE_POINT), GetSource(), &message);
}

void cSendSourceSelect::SetStatus(const cVXNetMessage& message)
{
    if (!HasPayload(message, 1))
        return;
    if (message.GetUBYTE(0) != kStatusVersion) {
        VX_REPORT_ERROR("SetStatus - version mismatch");
        return;
    }
    if (!HasPayload(message, kStatusLength))
        return;
    const UBYTE point = message.GetUBYTE(1);
    // A recall of the point already kept neither writes to the DSPs nor informs.
    if (point == GetSource())
        return;
    Store(point);
    InformAllUBYTE(Method(P_SOURCE_POINT), GetSource());
}

void cSendSourceSelect::GetStatus(const cVXNetMessage& request)
{
    cVXNetMessage& reply = PrepareStatusReply(request, kStatusLength);
    reply.SetUBYTE(kStatusVersion, 0);
    reply.SetUBYTE(GetSource(), 1);
    SendPrepared();
}

void cSendSourceSelect::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    if (parameterMethod == Method(P_SOURCE_POINT))
        SendUBYTE(connectionId, handle, informMethod, GetSource());
    else
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
}

// --- Driver ----------------------------------------------------------------------------------

cSendSourceSelectDriver::cSendSourceSelectDriver(const char* name, UBYTE bus, cBatteryBackedSRAMManager* sramManager,
                                                 bool suppressWrites)
    : cProcessingDriver(nullptr)
    , mBus(bus)
    , mSelectAddress(cOstraneDSPs::GetEquateValue(kSelectEquate) + bus)
    , mValid(bus < kNumberOfBuses)
{
    if (!mValid)
        VX_REPORT_ERROR("BusNumber out of range");
    // Must stay after the initialisers: unless writes are suppressed, the new object calls
    // SetSource at once, which needs mSelectAddress and mValid. mAudioObject is not set yet during
    // that call.
    mAudioObject = new cSendSourceSelect(name, this, sramManager, suppressWrites);
}

cSendSourceSelectDriver::~cSendSourceSelectDriver()
{
    DestroyAudioObject();
}

cSendSourceSelect* cSendSourceSelectDriver::GetSelect() const
{
    return static_cast<cSendSourceSelect*>(mAudioObject);
}

void cSendSourceSelectDriver::SetSource(UBYTE point)
{
    if (!mValid)
        return;
    const ULONG tap = SourcePointTap(point);
    // The bus has one select word on each input DSP, at the same address; a DSP with no entry in
    // the table is skipped.
    for (UBYTE dsp = 0; dsp < kNumberOfInputDSPs; ++dsp)
        if (cDSPM5637x* access = gDSPTable[dsp])
            access->WriteULONGXMem(mSelectAddress, tap);
}

void cSendSourceSelectDriver::SetSceneSafe(UBYTE safe)
{
    GetSelect()->SetSceneSafe(safe != 0);
}

void cSendSourceSelectDriver::SetRecallFilter(UBYTE filtered)
{
    GetSelect()->SetRecallFilter(filtered != 0);
}

void cSendSourceSelectDriver::ResetProcessing()
{
    GetSelect()->ResetProcessing();
}
