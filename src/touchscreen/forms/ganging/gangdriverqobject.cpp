/*
 * Keeps one gang's record in step between the ganging page and the model. The page's setters
 * change the record and raise a pending flag, and the action tick later packs the record into a
 * payload and sends it; in the other direction a received payload is unpacked into the record and
 * announced by a signal. Nothing is sent until the model has answered the link once, so the first
 * answer and an early edit are settled in EntrypointMessage.
 */
#include "touchscreen/forms/ganging/gangdriverqobject.h"

#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/systembuilder.h"
#include "model/audio/channelgangingparameters.h"

#include <string>

namespace {

// The link command refers to the driver by this name, so the gang number in it keeps the drivers
// apart.
std::string DriverName(UBYTE gang)
{
    return "Ganging Form Gang Driver " + std::to_string(int(gang));
}

} // namespace

cGangDriverQObject::cGangDriverQObject(UBYTE gangIndex, QObject* parent)
    : QObject(parent)
    , cNetObject(DriverName(gangIndex).c_str(), 1, true, false)
    , mGangIndex(gangIndex)
    , mGang(ResetRecord())
{
    MarkParameterKinds();
    AddParameterLinkingCommand(sChannelGangingParameters::kObjectName,
                               cParameterMethod(sChannelGangingParameters::GangMethod(gangIndex)), GetObjectName(),
                               kGangMethod, true, 0, 1);
}

cGangDriverQObject::~cGangDriverQObject()
{
    // Done here, while the mutexes and the record that the message and tick handlers use still
    // exist.
    Unregister();
}

cGangDriverQObject::sGangRecord cGangDriverQObject::ResetRecord()
{
    sGangRecord record;
    // Zero is an ordinary strip number, so slots left at zero would read as eight members numbered
    // 0.
    record.mMembers.fill(kEmptySlot);
    record.mAttributes[9] = 1;
    record.mAttributes[10] = 1;
    return record;
}

QList<sChannelStripKey> cGangDriverQObject::GetMembers() const
{
    QMutexLocker locker(&mRecordLock);
    // An empty slot between members is a member taken out by the model (the right channel of a
    // newly linked stereo pair): the members after it still belong to the gang.
    QList<sChannelStripKey> keys;
    for (UBYTE member : mGang.mMembers)
        if (member != kEmptySlot)
            keys.append({ eChannelStripType(mGang.mType), member });
    return keys;
}

cGangDriverQObject::tAttributes cGangDriverQObject::GetAttributes() const
{
    QMutexLocker locker(&mRecordLock);
    return mGang.mAttributes;
}

bool cGangDriverQObject::IsChannelInGang(const sChannelStripKey& key) const
{
    QMutexLocker locker(&mRecordLock);
    // All members share the record's one type, and strip 5 of another type is a different channel.
    if (int(key.mStripType) != int(mGang.mType))
        return false;
    for (UBYTE member : mGang.mMembers)
        if (member != kEmptySlot && member == key.mStripNumber)
            return true;
    return false;
}

void cGangDriverQObject::StoreMembers(const QList<sChannelStripKey>& keys)
{
    // The caller holds the record lock. The first key's type stands for the whole gang, and keys
    // beyond the eighth are dropped. Three keys fill slots 0 to 2 and leave 3 to 7 at 0xFF; an
    // empty list gives type 0 and eight empty slots.
    mGang.mType = keys.isEmpty() ? 0 : UBYTE(keys.first().mStripType);
    for (int i = 0; i < kNumberOfMembers; ++i)
        mGang.mMembers[std::size_t(i)] = i < keys.size() ? keys[i].mStripNumber : kEmptySlot;
}

void cGangDriverQObject::MarkForSending()
{
    QMutexLocker locker(&mSendLock);
    mSendPending = true;
}

void cGangDriverQObject::SetMembers(const QList<sChannelStripKey>& keys)
{
    QMutexLocker locker(&mRecordLock);
    StoreMembers(keys);
    MarkForSending();
}

void cGangDriverQObject::SetAttributes(const tAttributes& attributes)
{
    QMutexLocker locker(&mRecordLock);
    mGang.mAttributes = attributes;
    MarkForSending();
}

void cGangDriverQObject::SetMembersAndAttributes(const QList<sChannelStripKey>& keys, const tAttributes& attributes)
{
    // Both parts change under one lock, so a tick cannot send the new members with the old
    // attributes.
    QMutexLocker locker(&mRecordLock);
    StoreMembers(keys);
    mGang.mAttributes = attributes;
    MarkForSending();
}

bool cGangDriverQObject::IsSendPending() const
{
    QMutexLocker locker(&mSendLock);
    return mSendPending;
}

void cGangDriverQObject::EntrypointMessage(cVXNetMessage& message)
{
    if (message.GetMethod() != kGangMethod) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!message.HasBytes(0, kPayloadLength)) {
        VX_REPORT_ERROR("%s: gang payload of %d bytes, %d expected", GetObjectName(), int(message.GetLength()),
                        int(kPayloadLength));
        return;
    }
    // Byte 0 is the type, bytes 1 to 8 the members and bytes 9 to 21 the attributes; flag 9, for
    // example, is byte 18. ActionTick packs the same layout.
    sGangRecord record;
    record.mType = message.GetUBYTE(0);
    for (int i = 0; i < kNumberOfMembers; ++i)
        record.mMembers[std::size_t(i)] = message.GetUBYTE(UWORD(1 + i));
    for (int i = 0; i < kNumberOfAttributes; ++i)
        record.mAttributes[std::size_t(i)] = UBYTEToBool(message.GetUBYTE(UWORD(1 + kNumberOfMembers + i))) ? 1 : 0;
    {
        QMutexLocker locker(&mRecordLock);
        const bool firstAnswer = !mModelAnswered;
        // Set even when the record is then dropped, because the tick holds a pending change back
        // until this is true.
        mModelAnswered = true;
        // The model's answer to the link is older than a change the page made while it waited.
        if (firstAnswer && IsSendPending())
            return;
        mGang = record;
    }
    // Kept as the value last told, so that the page's next record is told even when it goes back to
    // the one this driver told before.
    InformValue(cParameterMethod(message.GetMethod()), message.GetPayloadPointer(0), kPayloadLength, &message);
    // Emitted with the record lock released: a directly connected slot that calls GetMembers would
    // otherwise block on this non-recursive mutex.
    emit ReceivedNewGangSettings();
}

void cGangDriverQObject::ActionTick()
{
    // When either lock is busy the pending flag stays set, so the next tick tries again.
    if (!mRecordLock.tryLock())
        return;
    if (!mSendLock.tryLock()) {
        mRecordLock.unlock();
        return;
    }
    if (!mSendPending || !mModelAnswered) {
        mSendLock.unlock();
        mRecordLock.unlock();
        return;
    }
    // Copied out under the locks so that the message is built and sent without holding up the GUI
    // thread.
    UBYTE payload[kPayloadLength];
    payload[0] = mGang.mType;
    for (int i = 0; i < kNumberOfMembers; ++i)
        payload[1 + i] = mGang.mMembers[std::size_t(i)];
    for (int i = 0; i < kNumberOfAttributes; ++i)
        payload[1 + kNumberOfMembers + i] = mGang.mAttributes[std::size_t(i)];
    // Cleared while both locks are held: a setter that runs after the copy raises it again and its
    // change goes out on a later tick.
    mSendPending = false;
    mSendLock.unlock();
    mRecordLock.unlock();
    PrepareInform(mOutMessage, kGangMethod, kPayloadLength);
    for (UWORD i = 0; i < kPayloadLength; ++i)
        mOutMessage.SetUBYTE(payload[i], i);
    InformValue(mOutMessage);
}
