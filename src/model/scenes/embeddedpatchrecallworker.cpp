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

void cEmbeddedPatchRecallWorker::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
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
    if (mPatchManagerConnection == kNoConnection ? !IsConnectionToTarget(connectionId)
                                                 : connectionId != mPatchManagerConnection)
        return;
    VX_REPORT_ERROR("%s: the target's unit went away; scene %u not recalled", GetObjectName(), unsigned(mSceneNumber));
    mDone = true;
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
