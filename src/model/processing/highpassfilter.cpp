/*
 * Keeps the ten coefficient words, frequency, type and bypass as one stored state, and hands the
 * words to the driver whenever that state is replaced. A new state comes from a packed parameter,
 * a status record or the defaults, and each path runs SetState, then the word load, then a
 * notification. The order matters because WriteWords and InformState read the stored values back
 * through GetState. At start-up the markers decide whether the retained state is loaded or the
 * defaults replace it.
 */
#include "model/processing/highpassfilter.h"

#include "model/processing/coefficienttables.h"
#include "model/processing/highpassfilterdriver.h"
#include "model/processing/processingobject.h"
#include "net/core/parametercheck.h"

bool sHighPassFilterState::CheckPayload(const char* objectName, cVXNetMessage& message)
{
    return CheckRecordPayload(objectName, message, kLength, { { kBypassOffset, sParameterRange::AnyFlag() } });
}

sHighPassFilterState sHighPassFilterState::FromMessage(const cVXNetMessage& message)
{
    sHighPassFilterState state;
    for (int i = 0; i < kWords; ++i)
        state.mWords[i] = message.GetSLONG(static_cast<UWORD>(4 * i));
    // The ten words of four bytes fill offsets 0 to 39, so the frequency takes 40 and 41, the type
    // 42 and the bypass 43, which makes 44 bytes.
    state.mFrequency = message.GetUWORD(40);
    state.mType = message.GetUBYTE(42);
    state.mBypass = message.GetUBYTE(kBypassOffset);
    return state;
}

void sHighPassFilterState::ToMessage(cVXNetMessage& message) const
{
    for (int i = 0; i < kWords; ++i)
        message.SetSLONG(mWords[i], static_cast<UWORD>(4 * i));
    message.SetUWORD(mFrequency, 40);
    message.SetUBYTE(mType, 42);
    message.SetUBYTE(mBypass, kBypassOffset);
}

cHighPassFilter::cHighPassFilter(const char* name, cHighPassFilterDriver* driver,
                                 cBatteryBackedSRAMManager* sramManager)
    : cProcessingBlock(name, kNumberOfParameters)
    , mDriver(driver)
    , mRecord(sramManager, name)
{
    // The order of these calls fixes the place of each value in the record, so changing it would
    // misread memory retained from an earlier run. The two markers enclose the values.
    mMarkers.AllocateFirst(mRecord);
    mRecord.Bind(mWords, sHighPassFilterState::kWords);
    mRecord.Bind(mFrequency);
    mRecord.Bind(mType);
    mRecord.Bind(mBypass);
    mMarkers.AllocateSecond(mRecord);
    if (mMarkers.Check()) {
        WriteWords();
    } else {
        LoadDefaults();
        // Written only after the defaults are stored, so an interruption before this point does
        // not leave fresh markers around half-written values.
        mMarkers.Write();
    }
}

cHighPassFilter::~cHighPassFilter()
{
    Unregister();
}

sHighPassFilterState cHighPassFilter::GetState() const
{
    sHighPassFilterState state;
    for (int i = 0; i < sHighPassFilterState::kWords; ++i)
        state.mWords[i] = mWords[static_cast<std::size_t>(i)];
    state.mFrequency = mFrequency;
    state.mType = mType;
    state.mBypass = mBypass;
    return state;
}

void cHighPassFilter::SetState(const sHighPassFilterState& state)
{
    for (int i = 0; i < sHighPassFilterState::kWords; ++i)
        mWords[static_cast<std::size_t>(i)] = state.mWords[i];
    mFrequency = state.mFrequency;
    mType = state.mType;
    mBypass = state.mBypass;
}

void cHighPassFilter::WriteWords()
{
    const sHighPassFilterState state = GetState();
    mDriver->LoadSections(state.mWords);
}

void cHighPassFilter::InformState()
{
    GetState().ToMessage(PrepareInform(kFirstParameterMethod, sHighPassFilterState::kLength));
    InformPrepared();
}

void cHighPassFilter::LoadDefaults()
{
    sHighPassFilterState state;
    // Both sections get the same flat words: for section 1 and k = 2, the target is word 7.
    for (int section = 0; section < 2; ++section)
        for (int k = 0; k < 5; ++k)
            state.mWords[5 * section + k] = kHighPassFlatSection[k];
    state.mFrequency = kHighPassDefaultFrequency;
    state.mType = 0;
    state.mBypass = 1;
    SetState(state);
    WriteWords();
    InformState();
}

void cHighPassFilter::EntrypointMessage(cVXNetMessage& message)
{
    if (message.GetMethod() != kFirstParameterMethod) {
        cProcessingBlock::EntrypointMessage(message);
        return;
    }
    if (!sHighPassFilterState::CheckPayload(mObjectName, message))
        return;
    SetState(sHighPassFilterState::FromMessage(message));
    WriteWords();
    // Unlike SetStatus, this path does not compare with the stored state, so a repeated value is
    // loaded and told again.
    InformValue(message, &message);
}

void cHighPassFilter::SetStatus(const cVXNetMessage& message)
{
    if (!HasPayload(message, 1))
        return;
    const UBYTE version = message.GetUBYTE(0);
    sHighPassFilterState state;
    if (version == kStatusVersion) {
        if (!HasPayload(message, kStatusLength))
            return;
        // Each word takes three bytes after the version byte: word 9 starts at 1 + 27 = 28 and
        // ends at 30, just before the frequency.
        for (int i = 0; i < sHighPassFilterState::kWords; ++i)
            state.mWords[i] = GetDSPWord24(message, static_cast<UWORD>(1 + 3 * i));
        state.mFrequency = message.GetUWORD(31);
        state.mType = message.GetUBYTE(33);
        state.mBypass = GetRecordFlag(message, 34);
    } else if (version == 1) {
        // One section, b0 first; the second section is flat and the slope type 0.
        if (!HasPayload(message, kVersion1Length))
            return;
        // The stored order ends with b0, so the five words are reversed: the one at offset 1 goes
        // to word 4, the one at offset 13 to word 0.
        for (int i = 0; i < 5; ++i)
            state.mWords[4 - i] = GetDSPWord24(message, static_cast<UWORD>(1 + 3 * i));
        for (int k = 0; k < 5; ++k)
            state.mWords[5 + k] = kHighPassFlatSection[k];
        state.mFrequency = message.GetUWORD(18);
        state.mType = 0;
        state.mBypass = GetRecordFlag(message, 24);
    } else {
        ReportVersion("Unknown version", version);
        return;
    }
    // A record equal to the stored state causes neither a driver load nor a notification.
    if (state == GetState())
        return;
    SetState(state);
    WriteWords();
    InformState();
}

void cHighPassFilter::GetStatus(const cVXNetMessage& request)
{
    const sHighPassFilterState state = GetState();
    // Uses the same offsets that SetStatus reads for kStatusVersion, so the two must change
    // together.
    cVXNetMessage& reply = PrepareStatusReply(request, kStatusLength);
    reply.SetUBYTE(kStatusVersion, 0);
    for (int i = 0; i < sHighPassFilterState::kWords; ++i)
        SetDSPWord24(reply, state.mWords[i], static_cast<UWORD>(1 + 3 * i));
    reply.SetUWORD(state.mFrequency, 31);
    reply.SetUBYTE(state.mType, 33);
    reply.SetUBYTE(state.mBypass, 34);
    SendPrepared();
}

void cHighPassFilter::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    if (parameterMethod != kFirstParameterMethod) {
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
    GetState().ToMessage(PrepareReply(connectionId, handle, informMethod, sHighPassFilterState::kLength));
    SendPrepared();
}
