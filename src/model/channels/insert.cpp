/*
 * Keeps the switches of a channel's insert and brings them to the DSP without a jump. Network
 * writes, restored status and patch changes all store their value in the net object and restart a
 * countdown; ActionTick then makes the driver hold the return down and, some ticks later, apply
 * routing and trims. The net object decides when to write and the driver knows what to write. The
 * intermediate touches neither: it keeps a copy of the values and is tied to the inserts by
 * parameter links alone.
 */
#include "model/channels/insert.h"

#include "net/core/coefflookup.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/systembuilder.h"

// --- Insert switches -------------------------------------------------------------------------

cInsertNetObject::cInsertNetObject(const char* name, cInsertDriver* driver, cBatteryBackedSRAMManager* sramManager)
    : cProcessingBlock(name, kNumberOfParameters, true)
    , mDriver(driver)
    , mRecord(sramManager, name)
{
    // The two markers bracket the three values, so the order of these calls is the layout of the
    // record. Changing it would make records already stored read back wrongly.
    mMarkers.AllocateFirst(mRecord);
    mRecord.Bind(mBypass);
    mRecord.Bind(mLevel);
    mRecord.Bind(mSceneSafe);
    mMarkers.AllocateSecond(mRecord);
    // A failed check means the record holds nothing usable, so defaults go in. The markers are
    // written last, so that they vouch for values already in place.
    if (!mMarkers.Check()) {
        mBypass = 0;
        mLevel = 1;
        mSceneSafe = 0;
        mMarkers.Write();
    }
    SetRecallFilter(false);
    // The stored settings reach the DSP through the first update.
    mState = UPDATE_COUNTING;
    mCountdown = kCountdown;
}

cInsertNetObject::~cInsertNetObject()
{
    // Unregistering here, while the object is still whole, keeps messages from reaching it during
    // destruction.
    Unregister();
}

void cInsertNetObject::SetSceneSafe(bool safe)
{
    mSceneSafe = safe ? 1 : 0;
}

bool cInsertNetObject::IsSceneSafe() const
{
    return mSceneSafe != 0;
}

void cInsertNetObject::LoadDefaults()
{
    // The assigned state is left alone: it follows the patch and is not a setting.
    mBypass = 0;
    mLevel = 1;
    mSceneSafe = 0;
    SetRecallFilter(false);
}

void cInsertNetObject::StartUpdate()
{
    // A call during a running count starts it again from 3, so a burst of changes ends in one
    // Apply with the latest values.
    mState = UPDATE_COUNTING;
    mCountdown = kCountdown;
}

void cInsertNetObject::SetInsertAssigned(bool assigned)
{
    // There is no comparison with the old state: marking the same state again still informs and
    // starts an update.
    mAssigned = assigned;
    InformAllUBYTE(MethodOf(P_ASSIGNED), BoolToUBYTE(assigned));
    StartUpdate();
}

void cInsertNetObject::ActionTick()
{
    switch (mState) {
    case UPDATE_COUNTING:
        // True only on the first tick after StartUpdate, since the decrement follows in the same
        // tick. The hold is thus written once per count.
        if (mCountdown == kCountdown)
            mDriver->HoldReturn();
        if (mCountdown > 0)
            --mCountdown;
        if (mCountdown == 0)
            mState = UPDATE_APPLY;
        break;
    case UPDATE_APPLY:
        // Apply gets the values as they are on this tick, not as they were when the count began.
        mDriver->Apply(mAssigned, mBypass != 0, mLevel);
        mState = UPDATE_IDLE;
        break;
    case UPDATE_IDLE:
        break;
    }
}

void cInsertNetObject::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    // A method below the parameter range is mapped to kNumberOfParameters, so it reaches the
    // default branch instead of an index computed from a number too small.
    switch (method < kFirstParameterMethod ? kNumberOfParameters : IndexOf(cParameterMethod(method))) {
    case P_ASSIGNED:
        VX_REPORT_ERROR("Insert needs to be assigned via the channel mapper");
        return;
    case P_BYPASS:
    case P_LEVEL: {
        const bool bypass = method == MethodOf(P_BYPASS);
        if (!CheckParameterPayload(mObjectName, message, bypass ? kBypassRange : kLevelRange))
            return;
        const UBYTE value = message.GetUBYTE(0) != 0 ? 1 : 0;
        cSRAMValue<UBYTE>& stored = bypass ? mBypass : mLevel;
        // Only a real change starts an update, so repeating a value does not mute the return. The
        // inform below goes out either way.
        if (stored != value) {
            stored = value;
            StartUpdate();
        }
        InformAllUBYTE(cParameterMethod(method), value, &message);
        return;
    }
    default:
        break;
    }
    // Loading defaults is the holders' business (ResetProcessing), not a message's.
    if (method == M_ALL_COPY_DEFAULT_TO_CURRENT_STORE) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    cProcessingBlock::EntrypointMessage(message);
}

void cInsertNetObject::SetStatus(const cVXNetMessage& message)
{
    // One byte is enough to read the version. The full length is checked after it, so a status of
    // another version is reported as such even when its length differs.
    if (!HasPayload(message, 1))
        return;
    if (message.GetUBYTE(0) != kStatusVersion) {
        VX_REPORT_ERROR("insert version mismatch");
        return;
    }
    if (!HasPayload(message, kStatusLength))
        return;
    const UBYTE bypass = BoolToUBYTE(UBYTEToBool(message.GetUBYTE(1)));
    const UBYTE level = BoolToUBYTE(UBYTEToBool(message.GetUBYTE(2)));
    // An unchanged status ends here, with no muting and no informs.
    if (bypass == mBypass && level == mLevel)
        return;
    mBypass = bypass;
    mLevel = level;
    StartUpdate();
    InformAllUBYTE(MethodOf(P_BYPASS), bypass);
    InformAllUBYTE(MethodOf(P_LEVEL), level);
}

void cInsertNetObject::GetStatus(const cVXNetMessage& request)
{
    // The layout must match what SetStatus reads: version, bypass, level. SetUBYTE takes the value
    // first and the offset second.
    cVXNetMessage& reply = PrepareStatusReply(request, kStatusLength);
    reply.SetUBYTE(kStatusVersion, 0);
    reply.SetUBYTE(mBypass, 1);
    reply.SetUBYTE(mLevel, 2);
    SendPrepared();
}

void cInsertNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    // The subtraction is done in int, so a method below the parameter range turns negative and
    // falls to the default case.
    switch (static_cast<int>(parameterMethod) - kFirstParameterMethod) {
    case P_ASSIGNED: SendUBYTE(connectionId, handle, informMethod, BoolToUBYTE(mAssigned)); break;
    case P_BYPASS: SendUBYTE(connectionId, handle, informMethod, mBypass); break;
    case P_LEVEL: SendUBYTE(connectionId, handle, informMethod, mLevel); break;
    default: cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod); break;
    }
}

// --- Insert driver ---------------------------------------------------------------------------

cInsertDriver::cInsertDriver(const char* name, cDSPM5637x* dsp, ULONG selectAddress, ULONG returnSelect,
                             ULONG bypassSelect, ULONG sendTrim, ULONG returnTrim,
                             cBatteryBackedSRAMManager* sramManager)
    : cProcessingDriver(dsp)
    , mSelectAddress(selectAddress)
    , mReturnSelect(returnSelect)
    , mBypassSelect(bypassSelect)
    , mSendTrim(sendTrim)
    , mReturnTrim(returnTrim)
{
    mAudioObject = new cInsertNetObject(name, this, sramManager);
}

cInsertDriver::~cInsertDriver()
{
    // The net object keeps a plain pointer to this driver and calls it from its tick, so it must
    // not outlive the driver.
    DestroyAudioObject();
}

cInsertNetObject* cInsertDriver::GetInsert() const
{
    return static_cast<cInsertNetObject*>(mAudioObject);
}

void cInsertDriver::MarkInsertAssigned()
{
    GetInsert()->SetInsertAssigned(true);
}

void cInsertDriver::MarkInsertUnassigned()
{
    GetInsert()->SetInsertAssigned(false);
}

void cInsertDriver::SetSceneSafe(UBYTE safe)
{
    GetInsert()->SetSceneSafe(safe != 0);
}

void cInsertDriver::SetRecallFilter(UBYTE filtered)
{
    GetInsert()->SetRecallFilter(filtered != 0);
}

void cInsertDriver::ResetProcessing()
{
    GetInsert()->LoadDefaults();
}

void cInsertDriver::HoldReturn()
{
    // kHoldLevel is a level that needs the lookup, unlike the ready coefficients in Apply: as a
    // signed word it is -16384, which at 256 steps per dB is -64 dB. Only the return trim changes;
    // routing and send stay as they were.
    WriteY(mReturnTrim, cCoeffLookup::Shared().GetCoefficient(kHoldLevel));
}

void cInsertDriver::Apply(bool assigned, bool bypass, UBYTE level)
{
    const bool plus4 = level == 1;
    if (!assigned || bypass) {
        // The source is switched before the trim is raised. The other way round, the old source
        // would be heard at the new level for a moment.
        WriteX(mSelectAddress, static_cast<SLONG>(mBypassSelect));
        WriteY(mReturnTrim, kUnity);
    } else {
        WriteX(mSelectAddress, static_cast<SLONG>(mReturnSelect));
        // With the return in use and level 0, the return gets kReturnMinus10 and the send
        // kSendMinus10; level 1 gives kReturnPlus4 and kUnity.
        WriteY(mReturnTrim, plus4 ? kReturnPlus4 : kReturnMinus10);
    }
    // Outside the branches on purpose of the level alone: the send follows it even while the
    // insert is bypassed or unpatched.
    WriteY(mSendTrim, plus4 ? kUnity : kSendMinus10);
}

// --- Insert intermediate ---------------------------------------------------------------------

cInsertIntermediate::cInsertIntermediate(const char* name, const char* insert, const char* partner)
    : cNetObject(name, kNumberOfParameters, false, false)
{
    MarkParameterKinds(); // no events
    for (UWORD p = 0; p < kNumberOfParameters; ++p)
        AddModelParameterLinkingCommand(insert, MethodOf(cParameterIndex(p)), mObjectName, MethodOf(cParameterIndex(p)),
                                        true, 0, 1);
    if (partner) {
        // The loop starts at bypass because the assigned state belongs to each insert's own patch,
        // and an insert refuses network writes to it.
        for (UWORD p = cInsertNetObject::P_BYPASS; p <= cInsertNetObject::P_LEVEL; ++p)
            AddModelParameterLinkingCommand(mObjectName, MethodOf(cParameterIndex(p)), partner,
                                            MethodOf(cParameterIndex(p)), false, 0, 1);
    }
}

cInsertIntermediate::~cInsertIntermediate()
{
    Unregister();
}

void cInsertIntermediate::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method < kFirstParameterMethod || IndexOf(cParameterMethod(method)) >= kNumberOfParameters) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1) {
        VX_REPORT_ERROR("%s: method 0x%X needs 1 byte", mObjectName, message.GetMethod());
        return;
    }
    // The check above guarantees an index of 0 to 2, so the array access stays in bounds.
    const cParameterIndex index = IndexOf(cParameterMethod(method));
    mValues[index] = BoolToUBYTE(UBYTEToBool(message.GetUBYTE(0)));
    // Told as the one byte stored: a writer of another byte (or a longer payload) hears it.
    cVXNetMessage stored(message);
    stored.SetLength(1);
    stored.SetUBYTE(mValues[index], 0);
    InformValue(stored, &message);
}

void cInsertIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod,
                                          cParameterMethod parameterMethod)
{
    const int index = static_cast<int>(parameterMethod) - kFirstParameterMethod;
    if (index < 0 || index >= kNumberOfParameters) {
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
    // Answers 0 until a link or a writer has brought a value.
    PrepareReply(connectionId, handle, informMethod, 1).SetUBYTE(mValues[index], 0);
    SendNetMessage(mReplyMessage);
}
