#include "model/scenes/embeddedpatchrecallworker.h"

#include "net/core/errorreport.h"
#include "net/core/networktransport.h"


cEmbeddedPatchRecallWorker::cEmbeddedPatchRecallWorker(const char* name, const QHostAddress& address,
                                                       eEmbeddedRecallBoxType type, UWORD sceneNumber, UWORD delay)
    : cSeekObject(name, 0, true, 0)
    , mAddress(address)
    , mType(type)
    , mSceneNumber(sceneNumber)
    , mDelayTicks(static_cast<UWORD>(ULONG(delay) * 25 / 256))
{
    // No parameters: it asks and is answered.
    MarkParameterKinds();
    FindPatchManager();
}

cEmbeddedPatchRecallWorker::~cEmbeddedPatchRecallWorker()
{
    Unregister();
}

std::string cEmbeddedPatchRecallWorker::PatchManagerPath(eEmbeddedRecallBoxType type, const QHostAddress& address)
{
    const std::string host = address.toString().toLatin1().toStdString();
    switch (type) {
    case EMBEDDED_RECALL_LOCAL_UNIT:
        return kPatchManagerName;
    case EMBEDDED_RECALL_DESKTOP_SIMULATOR:
    case EMBEDDED_RECALL_CONSOLE:
        return host + "/" + kPatchManagerName;
    case EMBEDDED_RECALL_STAGE_BOX:
        return host + "/" + kStageBoxPatchManagerName;
    default:
        VX_REPORT_ERROR("Unknown Box Type");
        return {};
    }
}

bool cEmbeddedPatchRecallWorker::FillRecallMessage(eEmbeddedRecallBoxType type, UWORD sceneNumber,
                                                   cVXNetMessage& message)
{
    switch (type) {
    case EMBEDDED_RECALL_LOCAL_UNIT:
    case EMBEDDED_RECALL_CONSOLE:
        message.SetLength(2);
        message.SetMethod(type == EMBEDDED_RECALL_LOCAL_UNIT ? kLocalRecallMethod : kConsoleRecallMethod);
        message.SetUWORD(sceneNumber, 0);
        return true;
    case EMBEDDED_RECALL_DESKTOP_SIMULATOR:
    case EMBEDDED_RECALL_STAGE_BOX:
        message.SetLength(1);
        message.SetMethod(type == EMBEDDED_RECALL_STAGE_BOX ? kStageBoxRecallMethod : kDesktopSimulatorRecallMethod);
        message.SetUBYTE(static_cast<UBYTE>(sceneNumber), 0);
        return true;
    default:
        VX_REPORT_ERROR("Unknown Box Type");
        return false;
    }
}

void cEmbeddedPatchRecallWorker::FindPatchManager()
{
    const std::string path = PatchManagerPath(mType, mAddress);
    if (path.empty()) {
        mDone = true;
        return;
    }
    Seek(path.c_str());
}

void cEmbeddedPatchRecallWorker::EntrypointMessage(cVXNetMessage& message)
{
    // A failed find of a unit's object that comes from this program's router (connection 0), not
    // from the unit, says the unit could not be reached; the unit's own failure says it has no such
    // object.
    mUnitNotReached = message.GetMethod() == M_REPLY_FAIL && message.GetConnectionId() == kLocalConnection
                      && mType != EMBEDDED_RECALL_LOCAL_UNIT;
    cSeekObject::EntrypointMessage(message);
    mUnitNotReached = false;
}

void cEmbeddedPatchRecallWorker::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    if (connectionId == kNoConnection && mTargetWentAway && mUnitNotReached) {
        // Not back yet: asked again in a while.
        mSeekAgain = true;
        mSeekAgainTicks = kSeekAgainTicks;
        return;
    }
    mPatchManagerConnection = connectionId;
    mPatchManagerHandle = handle;
    if (connectionId == kNoConnection)
        mDone = true;
}

void cEmbeddedPatchRecallWorker::RemoveConnection(UWORD connectionId)
{
    cSeekObject::RemoveConnection(connectionId);
    if (mDone || connectionId == kLocalConnection)
        return;
    if (mPatchManagerConnection == kNoConnection ? !(IsSeekPending() && IsConnectionToTarget(connectionId))
                                                 : connectionId != mPatchManagerConnection)
        return;
    // What was found over the connection, or the answer of the seek that went on it, is gone with
    // it. The seek goes again on the next tick (not from here: the connection's end may be told
    // from another thread).
    mPatchManagerConnection = kNoConnection;
    mPatchManagerHandle = kNoHandle;
    CancelSeek();
    mTargetWentAway = true;
    mSeekAgain = true;
    mSeekAgainTicks = 0;
    if (!mLossReported) {
        mLossReported = true;
        VX_REPORT_EVENT("%s: the target's unit went away; its patch manager is sought again for scene %u",
                        GetObjectName(), unsigned(mSceneNumber));
    }
}

bool cEmbeddedPatchRecallWorker::IsConnectionToTarget(UWORD connectionId) const
{
    // The seek of a unit's patch manager goes on the connection to that unit's address: the one
    // going away, while the seek waits, is the one its answer would have come on.
    if (mType == EMBEDDED_RECALL_LOCAL_UNIT || mType == EMBEDDED_RECALL_NOT_FOUND)
        return false;
    cNetworkTransport* transport = GetNetworkTransport();
    char host[cSeekNameCache::kNameSize] {};
    if (!transport || !transport->GetHostNameOfConnection(connectionId, host, sizeof host))
        return false;
    return mAddress.toString().toLatin1() == QByteArray(host);
}

void cEmbeddedPatchRecallWorker::ActionTick()
{
    if (mDone)
        return;
    if (mSeekAgain) {
        if (mSeekAgainTicks > 0) {
            --mSeekAgainTicks;
        } else {
            mSeekAgain = false;
            FindPatchManager();
        }
    }
    if (mDelayTicks > 0) {
        --mDelayTicks;
        return;
    }
    if (mPatchManagerConnection == kNoConnection) {
        if (!mWaitReported) {
            mWaitReported = true;
            VX_REPORT_EVENT("%s: still waiting for the target's patch manager", GetObjectName());
        }
        return;
    }
    cVXNetMessage message;
    if (!FillRecallMessage(mType, mSceneNumber, message)) {
        mDone = true;
        return;
    }
    message.SetConnectionId(mPatchManagerConnection);
    message.SetDestination(mPatchManagerHandle);
    message.SetSource(GetHandle());
    SendNetMessage(message);
    mDone = true;
}
