#include "model/processing/graphiceq.h"

#include "model/processing/graphiceqdriver.h"
#include "model/processing/processingobject.h"
#include "net/core/errorreport.h"
#include "net/core/parametercheck.h"

#include <algorithm>
#include <cstring>
#include <vector>

cGraphicEq::cGraphicEq(const char* name, cGraphicEqDriver* driver, UBYTE bands, cBatteryBackedSRAMManager* sramManager)
    : cProcessingBlock(name, static_cast<UWORD>(bands + 7))
    , mBands(bands)
    , mDriver(driver)
    , mRecord(sramManager, name)
{
    // The long form is a command: every band at once, written as a recall writes it, and passed on
    // when it changed what the block holds (a recall, a write that moved a band). The band records
    // change the same state, so a long form equal to the last one told is still news to its peers;
    // it is not told for each band that moves (the blocks and their counterparts on a unit are
    // linked round in a ring, where a whole state told for one band would carry the others back).
    // A new subscriber is answered what it would write (the intermediate loads itself from it). The
    // in switch, the type and the bands it sets are values of their own, told by the rule.
    MarkParameterKinds({ { IndexOf(M_LONG_FORM) } });
    mMarkers.AllocateFirst(mRecord);
    mRecord.Bind(mWords, 5u * bands);
    mRecord.Bind(mGains, bands);
    mRecord.Bind(mIn);
    mRecord.Bind(mType);
    mRecord.Bind(mSceneSafe);
    mMarkers.AllocateSecond(mRecord);
    if (mMarkers.Check()) {
        WriteAll();
    } else {
        ClearFlags();
        LoadDefaults(true);
        mMarkers.Write();
    }
    SetRecallFilter(false);
}

cGraphicEq::~cGraphicEq()
{
    Unregister();
}

void cGraphicEq::SetSceneSafe(bool safe)
{
    mSceneSafe = safe ? 1 : 0;
}

bool cGraphicEq::IsSceneSafe() const
{
    return mSceneSafe != 0;
}

sGraphicEQ24BitBandCoeffs cGraphicEq::GetCoefficients(UBYTE band) const
{
    sGraphicEQ24BitBandCoeffs words;
    for (int k = 0; k < 5; ++k)
        words.mWords[k] = mWords[5u * band + static_cast<std::size_t>(k)];
    return words;
}

void cGraphicEq::SetBand(UBYTE band, UWORD gain, const sGraphicEQ24BitBandCoeffs& words)
{
    mGains[band] = gain;
    for (int k = 0; k < 5; ++k)
        mWords[5u * band + static_cast<std::size_t>(k)] = words.mWords[k];
}

void cGraphicEq::WriteBand(UBYTE band)
{
    mDriver->SetBandCoefficients(band, GetCoefficients(band).mWords);
}

void cGraphicEq::WriteAll()
{
    for (UBYTE b = 0; b < mBands; ++b)
        WriteBand(b);
    mDriver->SetIn(mIn != 0);
}

void cGraphicEq::LoadDefaults(bool includingType)
{
    for (UBYTE b = 0; b < mBands; ++b)
        SetBand(b, kFlatGain, kGraphicEQFlatBand);
    mIn = 0;
    if (includingType)
        mType = GEQ_CONSTANT_Q;
    WriteAll();
    InformLongForm();
    InformParts(nullptr);
}

void cGraphicEq::WriteLongForm(cVXNetMessage& message) const
{
    message.SetUBYTE(mIn, 0);
    message.SetUBYTE(mType, 1);
    for (UBYTE b = 0; b < mBands; ++b) {
        const UWORD at = static_cast<UWORD>(2 + kBandRecordLength * b);
        message.SetUWORD(mGains[b], at);
        for (int k = 0; k < 5; ++k)
            message.SetSLONG(mWords[5u * b + static_cast<std::size_t>(k)], static_cast<UWORD>(at + 2 + 4 * k));
    }
}

void cGraphicEq::InformLongForm()
{
    cVXNetMessage& told = PrepareInform(M_LONG_FORM, LongFormLength());
    WriteLongForm(told);
    TellLongForm(told, nullptr);
}

void cGraphicEq::TellLongForm(const cVXNetMessage& told, const cVXNetMessage* cause)
{
    mLongFormTold.assign(told.GetPayloadPointer(0), told.GetPayloadPointer(0) + told.GetLength());
    InformPrepared(cause);
}

void cGraphicEq::InformParts(const cVXNetMessage* longForm)
{
    PrepareInform(M_IN, 1).SetUBYTE(mIn, 0);
    InformPreparedPartOf(longForm, 0);
    PrepareInform(M_TYPE, 1).SetUBYTE(mType, 0);
    InformPreparedPartOf(longForm, 1);
    for (UBYTE b = 0; b < mBands; ++b) {
        const UWORD at = static_cast<UWORD>(2 + kBandRecordLength * b);
        cVXNetMessage& band = PrepareInform(cParameterMethod(M_FIRST_BAND) + b, kBandRecordLength);
        band.SetUWORD(mGains[b], 0);
        for (int k = 0; k < 5; ++k)
            band.SetSLONG(mWords[5u * b + static_cast<std::size_t>(k)], static_cast<UWORD>(2 + 4 * k));
        InformPreparedPartOf(longForm, at);
    }
}

void cGraphicEq::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    // What each parameter accepts: a band record, the long form, the in switch (any byte, non-zero
    // is in; passed on as 0 or 1), a type byte as it comes (the block only stores it, as a recall
    // does); a longer payload is cut, a shorter one refused.
    if (method >= M_FIRST_BAND && method < M_FIRST_BAND + mBands) {
        if (!CheckParameterPayload(mObjectName, message, sParameterRange::Raw(kBandRecordLength)))
            return;
        const UBYTE band = static_cast<UBYTE>(method - M_FIRST_BAND);
        sGraphicEQ24BitBandCoeffs words;
        for (int k = 0; k < 5; ++k)
            words.mWords[k] = message.GetSLONG(static_cast<UWORD>(2 + 4 * k));
        SetBand(band, message.GetUWORD(0), words);
        WriteBand(band);
        InformValue(message, &message);
        return;
    }
    switch (method) {
    case M_IN:
        if (!CheckParameterPayload(mObjectName, message, sParameterRange::Raw(1)))
            return;
        mIn = message.GetUBYTE(0) != 0 ? 1 : 0;
        mDriver->SetIn(mIn != 0);
        // Told as stored, 0 or 1: a writer of another byte hears the kept one.
        InformAllUBYTE(M_IN, mIn, &message);
        return;
    case M_LONG_FORM: {
        if (!CheckParameterPayload(mObjectName, message, sParameterRange::Raw(LongFormLength())))
            return;
        // What the block held, to tell the long form only when it changed what the block holds:
        // an event, it is not held back by the bus, and the blocks of a stereo pair and their
        // counterparts on a unit are linked round in a ring.
        cVXNetMessage& held = PrepareInform(M_LONG_FORM, LongFormLength());
        WriteLongForm(held);
        const std::vector<UBYTE> before(held.GetPayloadPointer(0), held.GetPayloadPointer(0) + LongFormLength());
        mIn = message.GetUBYTE(0) != 0 ? 1 : 0;
        mType = message.GetUBYTE(1);
        for (UBYTE b = 0; b < mBands; ++b) {
            const UWORD at = static_cast<UWORD>(2 + kBandRecordLength * b);
            sGraphicEQ24BitBandCoeffs words;
            for (int k = 0; k < 5; ++k)
                words.mWords[k] = message.GetSLONG(static_cast<UWORD>(at + 2 + 4 * k));
            SetBand(b, message.GetUWORD(at), words);
        }
        WriteAll();
        // Told as stored: the in byte as 0 or 1, whatever the writer sent; a long form not kept as
        // written is told as the block's own, which its writer hears too.
        cVXNetMessage& stored = PrepareInform(M_LONG_FORM, LongFormLength());
        WriteLongForm(stored);
        const UBYTE* now = stored.GetPayloadPointer(0);
        const bool asWritten = !message.WasClamped() && message.GetLength() == stored.GetLength()
                               && std::memcmp(message.GetPayloadPointer(0), now, stored.GetLength()) == 0;
        // A long form that changed nothing here is still told when its subscribers were last told
        // another: the bands the intermediate designed after a long form reach the block one by
        // one, and its long form of them, once they are all in, brings the others in line.
        const bool toldOther = !std::equal(mLongFormTold.begin(), mLongFormTold.end(), now, now + stored.GetLength());
        if (!asWritten)
            TellLongForm(stored, nullptr);
        else if (!std::equal(before.begin(), before.end(), now) || toldOther)
            TellLongForm(stored, &message);
        InformParts(&message);
        return;
    }
    case M_TYPE:
        if (!CheckParameterPayload(mObjectName, message, sParameterRange::Raw(1)))
            return;
        mType = message.GetUBYTE(0);
        break;
    default:
        cProcessingBlock::EntrypointMessage(message);
        return;
    }
    InformValue(message, &message);
}

void cGraphicEq::SetStatus(const cVXNetMessage& message)
{
    if (!HasPayload(message, 1))
        return;
    const UBYTE version = message.GetUBYTE(0);
    if (version != 1 && version != kStatusVersion) {
        ReportVersion("Version number mismatch", version);
        return;
    }
    // Version 1 has no type byte.
    if (!HasPayload(message, static_cast<UWORD>(StatusLength() - (version == 1 ? 1 : 0))))
        return;
    bool changed = false;
    for (UBYTE b = 0; b < mBands; ++b) {
        const UWORD at = static_cast<UWORD>(1 + 17 * b);
        const UWORD gain = message.GetUWORD(at);
        if (gain != mGains[b]) {
            mGains[b] = gain;
            changed = true;
        }
        sGraphicEQ24BitBandCoeffs words;
        for (int k = 0; k < 5; ++k)
            words.mWords[k] = GetDSPWord24(message, static_cast<UWORD>(at + 2 + 3 * k));
        if (!(words == GetCoefficients(b))) {
            SetBand(b, gain, words);
            WriteBand(b);
            changed = true;
        }
    }
    const UBYTE in = GetRecordFlag(message, static_cast<UWORD>(1 + 17 * mBands));
    if (in != mIn) {
        mIn = in;
        mDriver->SetIn(in != 0);
        changed = true;
    }
    const UBYTE type = version == 1 ? UBYTE(GEQ_CONSTANT_Q) : message.GetUBYTE(static_cast<UWORD>(2 + 17 * mBands));
    if (type != mType) {
        mType = type;
        changed = true;
    }
    if (changed) {
        InformLongForm();
        InformParts(nullptr);
    }
}

void cGraphicEq::GetStatus(const cVXNetMessage& request)
{
    cVXNetMessage& reply = PrepareStatusReply(request, StatusLength());
    reply.SetUBYTE(kStatusVersion, 0);
    for (UBYTE b = 0; b < mBands; ++b) {
        const UWORD at = static_cast<UWORD>(1 + 17 * b);
        reply.SetUWORD(mGains[b], at);
        const sGraphicEQ24BitBandCoeffs words = GetCoefficients(b);
        for (int k = 0; k < 5; ++k)
            SetDSPWord24(reply, words.mWords[k], static_cast<UWORD>(at + 2 + 3 * k));
    }
    reply.SetUBYTE(mIn, static_cast<UWORD>(1 + 17 * mBands));
    reply.SetUBYTE(mType, static_cast<UWORD>(2 + 17 * mBands));
    SendPrepared();
}

void cGraphicEq::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    if (parameterMethod >= M_FIRST_BAND && parameterMethod < M_FIRST_BAND + mBands) {
        const UBYTE band = static_cast<UBYTE>(parameterMethod - M_FIRST_BAND);
        cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, kBandRecordLength);
        reply.SetUWORD(mGains[band], 0);
        const sGraphicEQ24BitBandCoeffs words = GetCoefficients(band);
        for (int k = 0; k < 5; ++k)
            reply.SetSLONG(words.mWords[k], static_cast<UWORD>(2 + 4 * k));
        SendPrepared();
        return;
    }
    switch (parameterMethod) {
    case M_IN: SendUBYTE(connectionId, handle, informMethod, mIn); break;
    case M_TYPE: SendUBYTE(connectionId, handle, informMethod, mType); break;
    case M_LONG_FORM:
        WriteLongForm(PrepareReply(connectionId, handle, informMethod, LongFormLength()));
        SendPrepared();
        break;
    default: cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod); break;
    }
}
