/*
 * Fetches a scene in pieces from the patch manager, passes it whole to the page and sends the
 * page's additions and removals back. Two seeks run one after the other, and nothing is requested
 * until both have succeeded. From then on ActionTick asks for the edited scene when it differs
 * from mLastRequested, EntrypointMessage sorts the answers, Reply gathers the pieces in mPatch and
 * Deliver ends the fetch. The atomic flags carry this state between the pump and the page's
 * thread.
 */
#include "model/scenes/embeddedpatchrecallint.h"

#include "model/scenes/embeddedpatchrecallpage.h"
#include "model/scenes/embeddedscenerecallparameters.h"
#include "model/scenes/patchmanagerparameters.h"
#include "net/core/errorreport.h"
#include "net/core/netmethods.h"
#include "net/core/registryrouter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr auto& kRecallIntRecallObject = sEmbeddedSceneRecallParameters::kObjectName;
constexpr auto& kRecallIntPatchManager = sPatchManagerParameters::kObjectName;
constexpr auto& kRecallIntLocalUnit = sEmbeddedSceneRecallParameters::kLocalUnitName;
constexpr auto& kRecallIntMyUnit = sEmbeddedSceneRecallParameters::kMyUnitName;

} // namespace

cEmbeddedPatchRecallInt::cEmbeddedPatchRecallInt(cEmbeddedPatchRecallPage* page, const std::string& namePrefix)
    : cSeekObject(kObjectName, 0, true, 0)
    , mPage(page)
    , mNamePrefix(namePrefix)
    , mPatch(std::make_unique<cPatch>())
{
    // No parameters: it asks and is answered.
    MarkParameterKinds();
    Seek((mNamePrefix + kRecallIntRecallObject).c_str());
}

cEmbeddedPatchRecallInt::~cEmbeddedPatchRecallInt() = default;

void cEmbeddedPatchRecallInt::FoundObject(const char* name, UWORD connectionId, UWORD handle)
{
    if (handle == kNoHandle) {
        VX_REPORT_ERROR("Failed To Find %s", name ? name : "");
        return;
    }
    // The constructor seeks the recall object alone and the manager's seek starts only here, so
    // the first success is the recall object's and the next one the manager's.
    if (!mFoundFirst.load()) {
        mRecallConnection = connectionId;
        mRecallHandle = handle;
        mFoundFirst.store(true);
        Seek((mNamePrefix + kRecallIntPatchManager).c_str());
        return;
    }
    // Connection and handle are written before the flag, so the page's thread sees both once
    // mFoundSecond reads true.
    mManagerConnection = connectionId;
    mManagerHandle = handle;
    mFoundSecond.store(true);
}

void cEmbeddedPatchRecallInt::ActionTick()
{
    // No fetch starts while an add is unanswered: EntrypointMessage tests mWaiting first and would
    // take the add's answer for part of the scene.
    if (!mFoundSecond.load() || mWaiting.load() || mWaitingForAddObjectToPatch.load() || mPage == nullptr)
        return;
    const UWORD scene = mPage->GetEditedSceneNumber();
    if (scene == 0 || scene == mLastRequested.load())
        return;
    cVXNetMessage request(2);
    request.SetConnectionId(mManagerConnection);
    request.SetDestination(mManagerHandle);
    request.SetSource(GetHandle());
    request.SetMethod(kPatchRequest);
    request.SetUWORD(scene, 0);
    // Counters and flags are set before the send, so that an answer finds them ready however soon
    // it comes. Because mLastRequested is set here and not on success, a failed fetch is not
    // repeated at each tick.
    mReplyCount = 0;
    mReceivedBytes = 0;
    mWaiting.store(true);
    mLastRequested.store(scene);
    SendNetMessage(request);
}

void cEmbeddedPatchRecallInt::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (mWaiting.load() && (method == M_REPLY_OK || method == M_REPLY_FAIL)) {
        if (method == M_REPLY_OK) {
            Reply(message);
        } else {
            mPatch->mDataLength = 0;
            Deliver();
        }
        return;
    }
    if (mWaitingForAddObjectToPatch.load() && message.GetSource() == mManagerHandle
        && (method == M_REPLY_OK || method == M_REPLY_FAIL)) {
        mWaitingForAddObjectToPatch.store(false);
        if (method == M_REPLY_OK)
            mLastRequested.store(0);
        else
            VX_REPORT_ERROR("Unexpected reply in mWaitingForAddObjectToPatch");
        return;
    }
    cSeekObject::EntrypointMessage(message);
}

void cEmbeddedPatchRecallInt::Reply(const cVXNetMessage& message)
{
    const UWORD length = message.GetLength();
    if (mReplyCount++ == 0) {
        // The announced data length sits in the last four bytes of the header. Holding it to
        // kDataSize here also bounds the copies below, which are checked against mDataLength.
        if (length != cPatch::kHeaderMessageSize || message.GetULONG(cPatch::kHeaderMessageSize - 4) > cPatch::kDataSize) {
            VX_REPORT_ERROR("Scene header of %u bytes refused", unsigned(length));
            mPatch->Clear();
            Deliver();
            return;
        }
        mPatch->UnpackHeaderFromMessage(message);
        mReceivedBytes = 0;
        if (mPatch->mDataLength == 0)
            Deliver();
        return;
    }
    // Tested before the copy, so nothing is written past the announced length. With 1000 bytes
    // announced and 800 received, a chunk of 200 completes the scene and one of 201 ends the fetch
    // with an empty scene.
    if (mReceivedBytes + length > mPatch->mDataLength) {
        VX_REPORT_ERROR("Scene data runs past its announced length");
        mPatch->mDataLength = 0;
        Deliver();
        return;
    }
    std::memcpy(mPatch->mData + mReceivedBytes, message.GetPayloadPointer(0), length);
    mReceivedBytes += length;
    if (mReceivedBytes == mPatch->mDataLength)
        Deliver();
}

void cEmbeddedPatchRecallInt::Deliver()
{
    mWaiting.store(false);
    if (mPage != nullptr)
        mPage->PostNewPatch(*mPatch);
}

bool cEmbeddedPatchRecallInt::AddRecall()
{
    if (!mFoundSecond.load() || mPage == nullptr)
        return false;
    QByteArray unit = mPage->GetSelectedUnitName().toLatin1();
    // The recall object recognises its own unit by kLocalUnitName, so the page's other name for it
    // is translated before sending.
    if (unit == kRecallIntMyUnit)
        unit = kRecallIntLocalUnit;
    unit = unit.left(kUnitNameLength);
    const float seconds = std::max(0.0f, mPage->GetDelaySeconds());
    // Seconds become steps of 1/256 s: 1.5 s gives 384, while 300 s would give 76800 and is held
    // at 65535. The added 0.001 keeps a product just under a whole step from dropping to the step
    // below.
    const UWORD delay = UWORD(std::min(65535.0f, std::floor(seconds * 256.0f + 0.001f)));
    const UWORD scene = mPage->GetEditedSceneNumber();

    cRegistryLocker locker;
    cVXNetMessage recall(UWORD(4 + unit.size() + 1));
    recall.SetConnectionId(mRecallConnection);
    recall.SetDestination(mRecallHandle);
    recall.SetSource(GetHandle());
    recall.SetMethod(kSetRecall);
    recall.SetUWORD(mPage->GetSceneNumber(), 0);
    recall.SetUWORD(delay, 2);
    recall.SetString(unit.constData(), 4);
    SendNetMessage(recall);

    // The add goes out after the recall, because the manager takes the recall object's status into
    // the scene; in the other order it could store the recall held before.
    cVXNetMessage add(2 + kRecordNameBytes + 2);
    add.SetConnectionId(mManagerConnection);
    add.SetDestination(mManagerHandle);
    add.SetSource(GetHandle());
    add.SetMethod(kAddObjectToPatch);
    add.SetUWORD(scene, 0);
    for (UWORD i = 2; i < add.GetLength(); ++i)
        add.SetUBYTE(0, i);
    add.SetString(kRecallIntRecallObject, 2);
    mWaitingForAddObjectToPatch.store(true);
    SendNetMessage(add);
    return true;
}

bool cEmbeddedPatchRecallInt::RemoveRecall(UWORD index)
{
    if (!mFoundSecond.load() || mPage == nullptr)
        return false;
    cRegistryLocker locker;
    cVXNetMessage remove(4);
    remove.SetConnectionId(mManagerConnection);
    remove.SetDestination(mManagerHandle);
    remove.SetSource(GetHandle());
    remove.SetMethod(kRemoveRecallFromPatch);
    remove.SetUWORD(mPage->GetEditedSceneNumber(), 0);
    remove.SetUWORD(index, 2);
    // Forgets the scene last fetched, so that ActionTick asks for it again and the page gets the
    // list without the removed entry.
    mLastRequested.store(0xFFFF);
    SendNetMessage(remove);
    return true;
}
