#include "model/fx/fxglobaltaptempo.h"

#include "model/devices/dspm5637x.h"
#include "model/devices/ostranedsps.h"
#include "model/fx/fxprogramdefine.h"
#include "model/fx/fxtaputility.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"

cFXGlobalTapTempo::cFXGlobalTapTempo(cDSPM5637x* dsp, const char* name, cBatteryBackedSRAMManager* sram)
    : cProcessingObject(name, 2, false)
    , mDSP(dsp)
    , mRecord(sram, name)
{
    // The period and the flag are values: no events.
    MarkParameterKinds();
    mMarkers.AllocateFirst(mRecord);
    mRecord.Bind(mPeriod);
    mRecord.Bind(mFlag);
    mMarkers.AllocateSecond(mRecord);
    if (!mMarkers.Check()) {
        mPeriod = kDefaultPeriodMs;
        mFlag = UBYTE(0);
        mMarkers.Write();
    }
    mPeriod = LimitPeriod(mPeriod.Get());
    WriteTempoToDSP();
}

cFXGlobalTapTempo::~cFXGlobalTapTempo()
{
    Unregister();
}

void cFXGlobalTapTempo::EntrypointMessage(cVXNetMessage& message)
{
    switch (message.GetMethod()) {
    case M_ALL_SET_CURRENT_STORE:
        if (!HasPayload(message, kStatusLength))
            return;
        SetStatus(message);
        break;
    case M_ALL_GET_CURRENT_STORE: {
        cVXNetMessage& reply = PrepareStatusReply(message, kStatusLength);
        reply.SetUWORD(mPeriod.Get(), 0);
        reply.SetUBYTE(mFlag.Get(), 2);
        SendPrepared();
        break;
    }
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (mSceneSafe || mRecallFiltered || !HasPayload(message, kStatusLength))
            return;
        SetStatus(message);
        break;
    case kPeriodParameter:
        SetPeriod(message);
        break;
    case kFlagParameter:
        // Read as a bool: any byte but 0 is on, kept and passed on as 1.
        if (!CheckParameterPayload(mObjectName, message, sParameterRange::Bool()))
            return;
        mFlag = message.GetUBYTE(0);
        InformValue(message, &message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cFXGlobalTapTempo::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    switch (parameterMethod) {
    case kPeriodParameter:
        SendUWORD(connectionId, handle, informMethod, mPeriod.Get());
        break;
    case kFlagParameter:
        SendUBYTE(connectionId, handle, informMethod, mFlag.Get());
        break;
    default:
        VX_REPORT_ERROR("Method undefined at this level: 0x%X, %s", parameterMethod.Value(), mObjectName);
        break;
    }
}

void cFXGlobalTapTempo::SetTempoFromMIDI(UWORD /*beatsPerMinute*/)
{
}

void cFXGlobalTapTempo::WriteTempoToDSP()
{
    if (!mDSP)
        return;
    const ULONG samples = cFXTapUtility::MsToSamples(mPeriod.Get());
    for (UWORD equate : kTempoEquates)
        mDSP->WriteULONGYMem(cOstraneDSPs::GetEquateValue(equate), samples);
}

UWORD cFXGlobalTapTempo::LimitPeriod(UWORD period)
{
    return cFXProgramDefine::LimitValue(period, cFXTapUtility::kMinDelayMs, cFXTapUtility::kMaxDelayMs);
}

void cFXGlobalTapTempo::SetStatus(cVXNetMessage& message)
{
    // A recalled period and flag are stored as they come (the FX managers hold the period to the
    // delay range when they take it).
    mPeriod = message.GetUWORD(0);
    mFlag = BoolToUBYTE(UBYTEToBool(message.GetUBYTE(2)));
    const UBYTE flag = mFlag.Get();
    InformAllUWORD(kPeriodParameter, mPeriod.Get(), nullptr);
    InformAll(kFlagParameter, &flag, 1, nullptr);
    WriteTempoToDSP();
}

void cFXGlobalTapTempo::SetPeriod(cVXNetMessage& message)
{
    if (!CheckParameterPayload(mObjectName, message, sParameterRange::Raw(2)))
        return;
    // Held to the tap range without a word, as a tap tempo is.
    const UWORD received = message.GetUWORD(0);
    const UWORD period = LimitPeriod(received);
    message.SetUWORD(period, 0);
    if (period != mPeriod.Get()) {
        mPeriod = period;
        WriteTempoToDSP();
    }
    // A limited period goes to the sender too, so that its control shows what is kept, even when
    // what is kept is the period held already.
    InformWrittenWord(message, received);
}
