/*
 * Holds one recall of a scene on another unit and turns stored copies of it back into workers that
 * carry it out. A set message fills the held members, and a get message packs them into status
 * bytes. A status that comes back is checked, resolved to an address by FindUnit and given to a
 * new worker, without touching the held members. ActionTick deletes workers that report they are
 * done. Messages and ticks share mWorkers without a lock, which relies on both running on the
 * message pump.
 */
#include "model/scenes/embeddedpatchrecall.h"

#include "model/scenes/embeddedpatchrecallworker.h"
#include "net/core/connectionrights.h"
#include "net/core/errorreport.h"
#include "net/core/networktransport.h"
#include "net/discovery/findtexts.h"
#include "net/discovery/multiunitfinder.h"
#include "net/records/userprofile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// The find texts of the units an embedded recall can reach, with their kinds.
struct sEmbeddedRecallFindText
{
    const char* mFindText;
    eEmbeddedRecallBoxType mType;
};

// FindUnit looks up a found unit's find text here, so a unit whose text is not listed cannot be a
// target. The local unit has no row because it is matched by name.
constexpr sEmbeddedRecallFindText kEmbeddedRecallFindTexts[] = {
    { sFindTexts::kStageBox, EMBEDDED_RECALL_STAGE_BOX },
    { sFindTexts::kDesktopSimulator, EMBEDDED_RECALL_DESKTOP_SIMULATOR },
    { sFindTexts::kConsole, EMBEDDED_RECALL_CONSOLE },
};

} // namespace

// An empty localUnitName is accepted and tested where it is used, while an empty foundUnits is
// replaced here so that FindUnit can call mFoundUnits untested.
cEmbeddedPatchRecall::cEmbeddedPatchRecall(const char* name, std::function<std::string()> localUnitName,
                                           std::function<QList<sUnit>()> foundUnits)
    : cNetObject(name, 0, true, false)
    , mLocalUnitName(std::move(localUnitName))
    , mFoundUnits(foundUnits ? std::move(foundUnits) : std::function<QList<sUnit>()>(&cMultiUnitFinder::GlobalFoundUnits))
{
    // No parameters: its scene records come as status requests.
    MarkParameterKinds();
}

cEmbeddedPatchRecall::~cEmbeddedPatchRecall()
{
    Unregister();
    // Finished workers can leave null entries, and deleting null does nothing.
    for (cEmbeddedPatchRecallWorker* worker : mWorkers)
        delete worker;
}

void cEmbeddedPatchRecall::EntrypointMessage(cVXNetMessage& message)
{
    switch (message.GetMethod()) {
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (FromThisProgram(message))
            SetStatus(message);
        break;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        break;
    case M_SET_EMBEDDED_RECALL:
        // What is held here goes into the scene the recall page adds it to: the page's own, the
        // unit's link or a login that may store scenes.
        if (cConnectionRights::Instance().MayChange(message, GetObjectName(), PERMISSION_SCENE_STORE))
            SetEmbeddedRecall(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

bool cEmbeddedPatchRecall::FromThisProgram(const cVXNetMessage& message) const
{
    // A scene's recalls come back from this program's own scene recall (its patch manager) alone.
    // A status from a connection would start recalls of its choosing, as many as it sends.
    const UWORD connectionId = message.GetConnectionId();
    if (connectionId == kLocalConnection || connectionId == kNoConnection)
        return true;
    char host[64] = "";
    if (cNetworkTransport* transport = GetNetworkTransport())
        transport->GetHostNameOfConnection(connectionId, host, static_cast<int>(sizeof host));
    VX_REPORT_ERROR("%s: status from connection %u (%s) refused: only this program's scene recall hands it back",
                    GetObjectName(), unsigned(connectionId), host);
    return false;
}

void cEmbeddedPatchRecall::SetEmbeddedRecall(const cVXNetMessage& message)
{
    if (message.GetLength() < 4) {
        VX_REPORT_ERROR("Embedded recall of %d bytes dropped", message.GetLength());
        return;
    }
    mSceneNumber = message.GetUWORD(0);
    mDelay = message.GetUWORD(2);
    // The earlier name is cleared first: a message of exactly 4 bytes carries no name, and the
    // held one then ends up empty.
    std::memset(mUnitName, 0, sizeof mUnitName);
    if (message.GetLength() > 4)
        message.GetString(4, mUnitName, sizeof mUnitName);
}

void cEmbeddedPatchRecall::GetStatus(const cVXNetMessage& message)
{
    // Besides the name, the reply needs 6 bytes: one for the version, two each for scene and
    // delay, one for the terminating zero. For "Stage" that makes 6 + 5 = 11 bytes, with the name
    // at 5 to 9 and the zero at 10.
    const std::size_t nameLength = strnlen(mUnitName, kUnitNameLength);
    cVXNetMessage& reply = PrepareReply(message.GetConnectionId(), message.GetSource(), M_REPLY_OK,
                                        static_cast<UWORD>(6 + nameLength));
    reply.SetUBYTE(kStatusVersion, 0);
    reply.SetUWORD(mSceneNumber, 1);
    reply.SetUWORD(mDelay, 3);
    reply.SetString(mUnitName, 5);
    SendNetMessage(reply);
}

void cEmbeddedPatchRecall::SetStatus(const cVXNetMessage& message)
{
    if (message.GetLength() < 5) {
        VX_REPORT_ERROR("Embedded recall status of %d bytes dropped", message.GetLength());
        return;
    }
    if (message.GetUBYTE(0) != kStatusVersion) {
        VX_REPORT_ERROR("Mismatched version numbers");
        return;
    }
    const UWORD scene = message.GetUWORD(1);
    const UWORD delay = message.GetUWORD(3);
    char unit[kUnitNameLength + 1] {};
    if (message.GetLength() > 5)
        message.GetString(5, unit, sizeof unit);
    const std::string local = mLocalUnitName ? mLocalUnitName() : std::string();
    if (local == unit)
        return;
    QHostAddress address;
    const eEmbeddedRecallBoxType type = FindUnit(unit, address);
    if (type == EMBEDDED_RECALL_NOT_FOUND)
        return;
    // Null entries of finished workers are skipped. Kind and address must both match, so recalls
    // waiting for one silent unit do not count against another.
    const auto waiting = std::count_if(mWorkers.begin(), mWorkers.end(), [&](const cEmbeddedPatchRecallWorker* worker) {
        return worker && worker->IsWaitingForTarget() && worker->HasTarget(type, address);
    });
    if (waiting >= kMostRecallsWaitingForOneTarget) {
        VX_REPORT_ERROR("Embedded recall of scene %u on \"%s\" not started: %d recalls wait for its patch manager",
                        unsigned(scene), unit, int(waiting));
        return;
    }
    char workerName[cNetObject::kMaxNameLength + 1];
    // The worker at index i carries number i + 1. Entries never move, so the number is unique
    // among the workers held: with three entries, one of them null, the next is 04.
    std::snprintf(workerName, sizeof workerName, "Embedded Scene Recall Worker %02d", int(mWorkers.size() + 1));
    mWorkers.push_back(new cEmbeddedPatchRecallWorker(workerName, address, type, scene, delay));
}

eEmbeddedRecallBoxType cEmbeddedPatchRecall::FindUnit(const char* name, QHostAddress& address) const
{
    if (std::strcmp(name, kLocalUnitName) == 0) {
        address = QHostAddress(QHostAddress::LocalHost);
        return EMBEDDED_RECALL_LOCAL_UNIT;
    }
    const QString unitName = QString::fromLatin1(name);
    for (const sUnit& unit : mFoundUnits()) {
        if (unit.mUnitName != unitName)
            continue;
        // A unit with the right name but an unlisted find text does not end the search, as a later
        // unit of the same name may still match. Until one does, the address is left unchanged.
        for (const sEmbeddedRecallFindText& text : kEmbeddedRecallFindTexts) {
            if (unit.mFindText == QLatin1String(text.mFindText)) {
                address = unit.mAddress;
                return text.mType;
            }
        }
    }
    return EMBEDDED_RECALL_NOT_FOUND;
}

void cEmbeddedPatchRecall::ActionTick()
{
    if (mWorkers.empty())
        return;
    bool deleted = false;
    for (cEmbeddedPatchRecallWorker*& worker : mWorkers) {
        if (worker && worker->IsDone()) {
            delete worker;
            worker = nullptr;
            deleted = true;
        }
    }
    if (deleted) {
        // Only nulls at the end are removed. Closing a gap in the middle would let a new worker
        // take a number still in use: [A, null, C] keeps its three entries, and shrinks to [A]
        // once C is done too.
        while (!mWorkers.empty() && !mWorkers.back())
            mWorkers.pop_back();
    }
}
