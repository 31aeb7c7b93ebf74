/*
 * Follows embedded recalls from scene to scene and reports whether they come back to the scene
 * being edited. Start makes the root searcher, whose constructor begins the seek; FoundObject then
 * requests the scene, PatchReply assembles it and Finish posts a step to the run. That step,
 * SearcherFinished, hands over to Continue, which reads recalls through NextRecall, filters them
 * through ShouldFollow and stacks one follower at a time. The searchers share one
 * sEmbeddedPatchLoopSearch held by the run: once its status leaves 0, NextRecall yields nothing
 * more and the levels unwind to End.
 */
#include "model/scenes/embeddedpatchloopsearcher.h"

#include "model/scenes/patchmanagerparameters.h"
#include "net/core/errorreport.h"
#include "net/core/netmethods.h"
#include "net/core/registryrouter.h"
#include "net/discovery/findtexts.h"
#include "net/discovery/multiunitfinder.h"

#include <QMetaObject>
#include <atomic>
#include <cstdio>
#include <cstring>

namespace {

// Every searcher's constructor counts (the names of the searchers below the root).
std::atomic<UBYTE> gEmbeddedPatchLoopSearcherCount { 0 };

// The start, target and recalled names must all pass through this cut before they are compared: a
// 20-character name takes part as its first 16 characters.
std::string EmbeddedLoopCut(const std::string& name)
{
    return name.substr(0, cEmbeddedPatchLoopSearcher::kUnitNameLength);
}

std::string EmbeddedLoopDefaultPath(const std::string& unitName, int unitType)
{
    switch (unitType) {
    case 0:
        return sPatchManagerParameters::kObjectName;
    case 1:
    case 3:
        return unitName + "/" + sPatchManagerParameters::kObjectName;
    case 2:
        return unitName + "/" + sPatchManagerParameters::kStageBoxObjectName;
    default:
        return std::string();
    }
}

bool EmbeddedLoopIsLocalAlias(const std::string& name)
{
    return name == cEmbeddedPatchLoopSearcher::kLocalUnitName || name == cEmbeddedPatchLoopSearcher::kMyUnitName;
}

} // namespace

// The search must outlive this object, which keeps only a pointer to it. The seek starts in the
// last line, once the members are set, but the finished handler is still empty then; MakeRoot and
// MakeFollower set it while they hold the registry lock, so an end on the pump cannot fall in
// between.
cEmbeddedPatchLoopSearcher::cEmbeddedPatchLoopSearcher(const char* name, const char* startUnitName, UWORD startPatch,
                                                       const char* targetUnitName, int unitType, UWORD targetPatch,
                                                       sEmbeddedPatchLoopSearch* search, int depth)
    : cSeekObject(name, 0, false, 0)
    , mStartUnitName(EmbeddedLoopCut(startUnitName ? startUnitName : ""))
    , mStartPatch(startPatch)
    , mTargetUnitName(EmbeddedLoopCut(targetUnitName ? targetUnitName : ""))
    , mUnitType(unitType)
    , mTargetPatch(targetPatch)
    , mSearch(search)
    , mDepth(depth)
    , mPatch(std::make_unique<cPatch>())
{
    // No parameters: it asks and is answered.
    MarkParameterKinds();
    ++gEmbeddedPatchLoopSearcherCount;
    ConnectToUnit();
}

cEmbeddedPatchLoopSearcher::~cEmbeddedPatchLoopSearcher()
{
    Unregister();
}

int cEmbeddedPatchLoopSearcher::GetUnitType(const sEmbeddedPatchLoopSearch& search, const std::string& unitName)
{
    if (EmbeddedLoopIsLocalAlias(unitName) || unitName == EmbeddedLoopCut(search.mLocalUnitName))
        return 0;
    const QList<sUnit> units = search.mFoundUnits ? search.mFoundUnits() : cMultiUnitFinder::GlobalFoundUnits();
    const QString name = QString::fromLatin1(unitName.c_str());
    for (const sUnit& unit : units) {
        if (unit.mUnitName != name)
            continue;
        if (unit.mFindText == QLatin1String(sFindTexts::kDesktopSimulator))
            return 1;
        if (unit.mFindText == QLatin1String(sFindTexts::kStageBox))
            return 2;
        if (unit.mFindText == QLatin1String(sFindTexts::kConsole))
            return 3;
    }
    // Also reached when a unit of that name carries another find text: such an entry does not end
    // the loop, since a later one may match.
    return 4;
}

int cEmbeddedPatchLoopSearcher::GetUnitType(const std::string& unitName) const
{
    return GetUnitType(*mSearch, unitName);
}

void cEmbeddedPatchLoopSearcher::ConnectToUnit()
{
    if (mUnitType < 0 || mUnitType > 3) {
        VX_REPORT_ERROR("Unknown Box Type");
        QMutexLocker locker(&mDoneLock);
        if (mSearch->mStatus == LOOP_SEARCH_NO_LOOP)
            mSearch->mStatus = LOOP_SEARCH_UNREADABLE;
        // Set directly instead of through Finish: this runs inside the constructor, before there
        // is a handler to call. Wait checks IsDone to pick up such an end.
        mDone = true;
        return;
    }
    const std::string path = mSearch->mPatchManagerPath ? mSearch->mPatchManagerPath(mTargetUnitName, mUnitType)
                                                         : EmbeddedLoopDefaultPath(mTargetUnitName, mUnitType);
    Seek(path.c_str());
}

void cEmbeddedPatchLoopSearcher::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    if (handle == kNoHandle || connectionId == kNoConnection) {
        {
            // The lock is confined to this block because Finish takes the same non-recursive
            // mutex. A status already set is kept.
            QMutexLocker locker(&mDoneLock);
            if (mSearch->mStatus == LOOP_SEARCH_NO_LOOP)
                mSearch->mStatus = LOOP_SEARCH_OUT_OF_REACH;
        }
        Finish(false);
        return;
    }
    mManagerConnection = connectionId;
    mManagerHandle = handle;
    RequestPatch();
}

void cEmbeddedPatchLoopSearcher::RequestPatch()
{
    const bool console = mUnitType == 0 || mUnitType == 3;
    cVXNetMessage request(console ? 2 : 1);
    request.SetConnectionId(mManagerConnection);
    request.SetDestination(mManagerHandle);
    request.SetSource(GetHandle());
    if (console) {
        request.SetMethod(kConsolePatchRequest);
        request.SetUWORD(mTargetPatch, 0);
    } else {
        request.SetMethod(kStageBoxPatchRequest);
        request.SetUBYTE(static_cast<UBYTE>(mTargetPatch), 0);
    }
    {
        // Set before the request goes out, so that a reply arriving at once is counted from 0 and
        // taken by EntrypointMessage for a patch reply.
        QMutexLocker locker(&mDoneLock);
        mReplyCount = 0;
        mWaiting = true;
    }
    SendNetMessage(request);
}

void cEmbeddedPatchLoopSearcher::EntrypointMessage(cVXNetMessage& message)
{
    bool waiting = false;
    {
        // Copied under the lock and tested outside it, since both branches below can reach Finish,
        // which locks the same mutex.
        QMutexLocker locker(&mDoneLock);
        waiting = mWaiting;
    }
    if (waiting && message.GetMethod() == M_REPLY_OK) {
        PatchReply(message);
        return;
    }
    if (waiting && message.GetMethod() == M_REPLY_FAIL) {
        // Refused: the page need not wait out its time.
        mFailed = true;
        Finish(false);
        return;
    }
    cSeekObject::EntrypointMessage(message);
}

// The first reply is the header and announces the data length; later ones carry the data in order.
// For 100 announced bytes, replies of 40, 40 and 20 bring mReceivedBytes to 40, 80 and 100, and
// the last one finishes the scene.
void cEmbeddedPatchLoopSearcher::PatchReply(const cVXNetMessage& message)
{
    const UWORD length = message.GetLength();
    if (mReplyCount++ == 0) {
        ULONG dataLength = 0;
        if (mUnitType == 0 || mUnitType == 3) {
            if (length != cPatch::kHeaderMessageSize) {
                VX_REPORT_ERROR("Patch header of %u bytes from the patch manager of %s", unsigned(length),
                                mTargetUnitName.c_str());
                Finish(false);
                return;
            }
            // The header's last four bytes hold the data length. An excessive one skips the
            // unpacking and falls through to the common refusal below.
            dataLength = message.GetULONG(cPatch::kHeaderMessageSize - 4);
            if (dataLength <= cPatch::kDataSize)
                mPatch->UnpackHeaderFromMessage(message);
        } else {
            // Eight name bytes, then the length: two bytes from type 1 (8 + 2 = 10), four from
            // type 2 (8 + 4 = 12).
            const UWORD needed = mUnitType == 1 ? 10 : 12;
            if (length < needed) {
                VX_REPORT_ERROR("Patch header of %u bytes from the patch manager of %s", unsigned(length),
                                mTargetUnitName.c_str());
                Finish(false);
                return;
            }
            std::memcpy(mPatch->mName, message.GetPayloadPointer(0), 8);
            dataLength = mUnitType == 1 ? message.GetUWORD(8) : message.GetULONG(8);
        }
        if (dataLength > cPatch::kDataSize) {
            VX_REPORT_ERROR("Patch of %s announces %lu bytes, more than a scene holds", mTargetUnitName.c_str(),
                            static_cast<unsigned long>(dataLength));
            Finish(false);
            return;
        }
        mPatch->mDataLength = dataLength;
        mReceivedBytes = 0;
        // An empty scene is complete with its header; waiting for data would only end in the
        // timeout.
        if (dataLength == 0)
            Finish(true);
        return;
    }
    // Checked before the copy: with 80 of 100 bytes held, a reply of 21 is refused and one of 20
    // completes the scene.
    if (mReceivedBytes + length > mPatch->mDataLength) {
        VX_REPORT_ERROR("Patch data of %s runs past its announced length", mTargetUnitName.c_str());
        Finish(false);
        return;
    }
    std::memcpy(mPatch->mData + mReceivedBytes, message.GetPayloadPointer(0), length);
    mReceivedBytes += length;
    if (mReceivedBytes == mPatch->mDataLength)
        Finish(true);
}

void cEmbeddedPatchLoopSearcher::Finish(bool complete)
{
    // The handler is copied under the lock and called after its release, so it may query this
    // searcher without blocking on mDoneLock. Clearing mWaiting keeps later replies away from
    // mPatch, which the page reads from now on.
    std::function<void()> finished;
    {
        QMutexLocker locker(&mDoneLock);
        mWaiting = false;
        mComplete = complete;
        mDone = true;
        finished = mFinished;
    }
    if (finished)
        finished();
}

void cEmbeddedPatchLoopSearcher::SetFinishedHandler(std::function<void()> finished)
{
    QMutexLocker locker(&mDoneLock);
    mFinished = std::move(finished);
}

bool cEmbeddedPatchLoopSearcher::IsDone() const
{
    QMutexLocker locker(&mDoneLock);
    return mDone;
}

bool cEmbeddedPatchLoopSearcher::IsPatchComplete() const
{
    QMutexLocker locker(&mDoneLock);
    return mComplete;
}

bool cEmbeddedPatchLoopSearcher::NextRecall(ULONG& offset, std::string& unit, UWORD& patch)
{
    if (mSearch->mStatus != LOOP_SEARCH_NO_LOOP)
        return false;
    switch (mUnitType) {
    case 0:
    case 3:
        return NextRecallDravo(offset, unit, patch);
    case 1:
    case 2:
        return NextRecallText(offset, unit, patch);
    default:
        // The offset serves as a flag here: it moves to 1 so that repeated calls report the type
        // once.
        if (offset == 0)
            VX_REPORT_ERROR("Unknown Unit Type %d in NextRecall", mUnitType);
        offset = 1;
        return false;
    }
}

bool cEmbeddedPatchLoopSearcher::NextRecallDravo(ULONG& offset, std::string& unit, UWORD& patch)
{
    if (mPatch->mDataLength == 0)
        return false;
    sPatchRecordView record;
    while (mSearch->mStatus == LOOP_SEARCH_NO_LOOP && offset < mPatch->mDataLength
           && mPatch->NextRecord(offset, record)) {
        offset = record.End();
        if (!record.HasName(cPatch::kEmbeddedSceneRecallName))
            continue;
        const UBYTE version = record.mStatusLength > 0 ? record.mStatus[0] : 0;
        // A missing status counts as version 0, and fewer than five bytes would cut off the scene
        // number or the value; either ends the whole search as unreadable.
        if (version != 1 || record.mStatusLength < 5) {
            VX_REPORT_ERROR("Unknown Embedded Patch Recall Get/Set Version %d", int(version));
            mSearch->mStatus = LOOP_SEARCH_UNREADABLE;
            return false;
        }
        // Status byte 0 is the version, 1 and 2 the scene with the high byte first, 3 and 4 the
        // value, which is not needed here, and the unit name starts at 5. For example 01 00 0C 00
        // 00 46 4F 48 gives scene 12 and unit FOH.
        patch = static_cast<UWORD>((record.mStatus[1] << 8) | record.mStatus[2]);
        unit.clear();
        for (UWORD i = 5; i < record.mStatusLength && record.mStatus[i] != 0 && unit.size() < kUnitNameLength; ++i)
            unit += static_cast<char>(record.mStatus[i]);
        return true;
    }
    return false;
}

bool cEmbeddedPatchLoopSearcher::NextRecallText(ULONG& offset, std::string& unit, UWORD& patch)
{
    while (mSearch->mStatus == LOOP_SEARCH_NO_LOOP && offset + 2 <= mPatch->mDataLength) {
        // Each record is a length, high byte first, and that many text bytes: 00 42 means 66
        // characters, so the next record starts 2 + 66 = 68 bytes on.
        const ULONG length = (ULONG(mPatch->mData[offset]) << 8) | mPatch->mData[offset + 1];
        if (offset + 2 + length > mPatch->mDataLength)
            return false;
        std::string text;
        // At most 66 characters are taken, yet the offset below passes the whole record, so a
        // longer one does not shift the records after it.
        for (ULONG i = 0; i < length && i < ULONG(kTextRecordLength) && mPatch->mData[offset + 2 + i] != 0; ++i)
            text += static_cast<char>(mPatch->mData[offset + 2 + i]);
        offset += 2 + length;
        if (text.rfind("Patch Recall", 0) != 0)
            continue;
        unsigned number = 0;
        // The mask in each round keeps a long run of digits from overflowing.
        for (std::size_t i = 15; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            number = (number * 10 + unsigned(text[i] - '0')) & 0xFFFF;
        // The name starts at 20 when a comma stands at 18, otherwise at 19. A text with 012 at 15
        // to 17, a comma at 18 and FOH from 20 gives scene 12 of FOH; a text that ends too early
        // gives an empty name.
        const std::size_t start = text.size() > 18 && text[18] == ',' ? 20 : 19;
        unit = start < text.size() ? EmbeddedLoopCut(text.substr(start)) : std::string();
        patch = static_cast<UWORD>(number & 0xFF);
        return true;
    }
    return false;
}

bool cEmbeddedPatchLoopSearcher::ShouldFollow(const std::string& targetUnitName, UWORD patch, std::string& target,
                                              int& type) const
{
    // An alias in a fetched scene means the unit that scene came from, not the one running the
    // search: a recall of kMyUnitName read from unit FOH leads to FOH.
    target = EmbeddedLoopIsLocalAlias(targetUnitName) ? mTargetUnitName : EmbeddedLoopCut(targetUnitName);
    if (target == mStartUnitName && patch == mStartPatch) {
        mSearch->mStatus = LOOP_SEARCH_LOOP_FOUND;
        return false;
    }
    type = GetUnitType(target);
    if (type == 4) {
        mSearch->mStatus = LOOP_SEARCH_OUT_OF_REACH;
        return false;
    }
    // A scene already read leads back to the edited scene by no other way (see the header). One
    // too deep is not followed.
    if (mSearch->mRead.count({ target, patch }) != 0)
        return false;
    // The root has depth 0, so a searcher at depth 31 may still lead to one at 32, and one at 32
    // goes no further.
    if (mDepth + 1 > kMaxDepth) {
        VX_REPORT_ERROR("Embedded recall chain deeper than %d scenes", kMaxDepth);
        mSearch->mStatus = LOOP_SEARCH_OUT_OF_REACH;
        return false;
    }
    return true;
}

std::unique_ptr<cEmbeddedPatchLoopSearcher>
cEmbeddedPatchLoopSearcher::MakeFollower(const std::string& target, int type, UWORD patch,
                                         std::function<void()> finished) const
{
    // The name holds the count of searchers built so far, the root included: if the root was the
    // first, its first follower is named with 01. The count is one byte and returns to 0 after
    // 255.
    char name[kMaxNameLength + 1];
    std::snprintf(name, sizeof name, kNameFormat, int(gEmbeddedPatchLoopSearcherCount.load()));
    cRegistryLocker locker;
    // The start unit and scene pass down unchanged, so every level compares its recalls with the
    // same edited scene.
    auto next = std::make_unique<cEmbeddedPatchLoopSearcher>(name, mStartUnitName.c_str(), mStartPatch, target.c_str(),
                                                             type, patch, mSearch, mDepth + 1);
    if (finished)
        next->SetFinishedHandler(std::move(finished));
    return next;
}

std::unique_ptr<cEmbeddedPatchLoopSearcher> cEmbeddedPatchLoopSearcher::MakeRoot(sEmbeddedPatchLoopSearch& search,
                                                                                 UWORD startPatch,
                                                                                 const std::string& targetUnitName,
                                                                                 UWORD targetPatch,
                                                                                 std::function<void()> finished)
{
    search.mStatus = LOOP_SEARCH_NO_LOOP;
    search.mRead.clear();
    const std::string local = EmbeddedLoopCut(search.mLocalUnitName);
    const std::string target = targetUnitName == kMyUnitName ? local : EmbeddedLoopCut(targetUnitName);
    const int type = GetUnitType(search, target);
    if (type == 4) {
        search.mStatus = LOOP_SEARCH_OUT_OF_REACH;
        return nullptr;
    }
    search.mRead.insert({ target, targetPatch });
    cRegistryLocker locker;
    auto root = std::make_unique<cEmbeddedPatchLoopSearcher>(kRootName, local.c_str(), startPatch, target.c_str(), type,
                                                             targetPatch, &search);
    if (finished)
        root->SetFinishedHandler(std::move(finished));
    return root;
}

cEmbeddedPatchLoopSearchRun::cEmbeddedPatchLoopSearchRun(sEmbeddedPatchLoopSearch search, QObject* parent)
    : QObject(parent)
    , mSearch(std::move(search))
{
    mWaitTimer.setSingleShot(true);
    // Running out of time is handled as the end of the deepest searcher; if its scene is still
    // incomplete, SearcherFinished turns that into out of reach.
    connect(&mWaitTimer, &QTimer::timeout, this, [this] {
        if (!mLevels.empty())
            SearcherFinished(mLevels.back().mId);
    });
}

cEmbeddedPatchLoopSearchRun::~cEmbeddedPatchLoopSearchRun()
{
    mDone = nullptr;
    DropLevels();
}

void cEmbeddedPatchLoopSearchRun::DropLevels()
{
    mWaitTimer.stop();
    // Deepest first, each under the registry lock: a searcher's end on the pump runs wholly before
    // or after its deletion, and a step it posted to a deleted run is dropped with the run.
    while (!mLevels.empty()) {
        std::unique_ptr<cEmbeddedPatchLoopSearcher> searcher = std::move(mLevels.back().mSearcher);
        mLevels.pop_back();
        cRegistryLocker locker;
        searcher.reset();
    }
}

std::function<void()> cEmbeddedPatchLoopSearchRun::FinishedHandler(quint64 id)
{
    cEmbeddedPatchLoopSearchRun* run = this;
    // The lambda carries the level's id instead of a pointer to the searcher, which may be gone
    // when the queued step runs.
    return [run, id] {
        // On the pump, under the registry lock: the run outlives its searchers (it deletes them
        // under that lock), and a step still posted when the run is deleted is dropped with it.
        QMetaObject::invokeMethod(run, [run, id] { run->SearcherFinished(id); }, Qt::QueuedConnection);
    };
}

void cEmbeddedPatchLoopSearchRun::Start(UWORD startPatch, const std::string& targetUnitName, UWORD targetPatch,
                                        std::function<void(int)> done)
{
    // A search still under way is abandoned here, and its own done is replaced without being
    // called.
    DropLevels();
    mDone = std::move(done);
    const quint64 id = ++mNextId;
    std::unique_ptr<cEmbeddedPatchLoopSearcher> root =
        cEmbeddedPatchLoopSearcher::MakeRoot(mSearch, startPatch, targetUnitName, targetPatch, FinishedHandler(id));
    if (!root) {
        QMetaObject::invokeMethod(this, [this] { End(); }, Qt::QueuedConnection);
        return;
    }
    sLevel level;
    level.mSearcher = std::move(root);
    // MakeRoot has just emptied mRead and inserted the root's scene, so the first element is the
    // only one.
    level.mStep = *mSearch.mRead.begin();
    level.mId = id;
    mLevels.push_back(std::move(level));
    Wait(id);
}

void cEmbeddedPatchLoopSearchRun::Wait(quint64 id)
{
    // QTimer takes an int, so a longer wait is cut to the largest one.
    mWaitTimer.start(int(std::min<unsigned long>(mSearch.mWaitMilliseconds, 0x7FFFFFFF)));
    // A searcher that ended while it was made (a unit of no known kind) posted nothing.
    if (mLevels.back().mSearcher->IsDone())
        QMetaObject::invokeMethod(this, [this, id] { SearcherFinished(id); }, Qt::QueuedConnection);
}

void cEmbeddedPatchLoopSearchRun::SearcherFinished(quint64 id)
{
    // A step counts once and only for the deepest level. The timer and the finished handler can
    // both report the same searcher, and a handler's step can arrive after its level was dropped;
    // mReading and the id filter these out.
    if (mLevels.empty() || mLevels.back().mId != id || mLevels.back().mReading)
        return;
    mWaitTimer.stop();
    sLevel& level = mLevels.back();
    level.mReading = true;
    mSearch.mRead.insert(level.mStep);
    if (!level.mSearcher->IsPatchComplete()) {
        if (mSearch.mStatus == LOOP_SEARCH_NO_LOOP)
            mSearch.mStatus = LOOP_SEARCH_OUT_OF_REACH;
        // This offset marks a scene that did not complete: Continue drops the level without
        // reading mPatch, which the pump may still be filling after a timeout.
        level.mOffset = ULONG(-1);
    }
    Continue();
}

// Depth first: if scene A recalls B and then C, B is stacked on A and control returns to the event
// loop. When B is exhausted its level is popped, and A goes on from its own mOffset to C.
void cEmbeddedPatchLoopSearchRun::Continue()
{
    while (!mLevels.empty()) {
        sLevel& level = mLevels.back();
        std::string unit;
        UWORD patch = 0;
        std::string target;
        int type = 4;
        if (level.mOffset == ULONG(-1) || !level.mSearcher->NextRecall(level.mOffset, unit, patch)) {
            std::unique_ptr<cEmbeddedPatchLoopSearcher> searcher = std::move(level.mSearcher);
            mLevels.pop_back();
            cRegistryLocker locker;
            searcher.reset();
            continue;
        }
        // With the status still 0, a refused recall only means that the same level reads on from
        // its moved offset. If ShouldFollow set the status, NextRecall returns false for each
        // level in turn, and the stack empties without another fetch.
        if (!level.mSearcher->ShouldFollow(unit, patch, target, type))
            continue;
        const quint64 id = ++mNextId;
        sLevel next;
        next.mSearcher = level.mSearcher->MakeFollower(target, type, patch, FinishedHandler(id));
        next.mStep = { target, patch };
        next.mId = id;
        // May move the vector's storage, so the reference level must not be used from here on.
        mLevels.push_back(std::move(next));
        Wait(id);
        return;
    }
    End();
}

void cEmbeddedPatchLoopSearchRun::End()
{
    mSearch.mRead.clear();
    // Moved out and cleared before the call, so IsRunning is false inside done, and the function
    // being run is not stored in the object it may delete.
    std::function<void(int)> done = std::move(mDone);
    mDone = nullptr;
    // The last thing the run does: `done` may delete it.
    if (done)
        done(mSearch.mStatus);
}
