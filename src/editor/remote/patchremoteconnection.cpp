/*
 * Joins a transfer manager, made by a replaceable factory, to the connection manager and puts its
 * finishes in order. The signals are connected by name, so the transfer manager can be any QObject
 * with matching signatures. The two finished flags let each finish through once, and a recall
 * filter finish that comes early is held back until the scenes are done. Without a transfer
 * manager the same two slots are run from the event loop.
 */
#include "editor/remote/patchremoteconnection.h"

#include "editor/remote/remoteconnectionmanager.h"
#include "model/scenes/onlinepatchtransfermanager.h"
#include "model/scenes/patchintermediate.h"
#include "model/scenes/patchmanager.h"
#include "net/core/errorreport.h"
#include "net/core/localchanges.h"
#include "net/core/registryrouter.h"
#include "ui/managers/kivuimanagerholder.h"

#include <QMetaObject>

namespace {

cPatchRemoteConnection::tTransferManagerFactory& PatchRemoteConnectionFactory()
{
    // A function-local static is built at first use, so the default maker is in place whatever the
    // order of static initialisation. SetTransferManagerFactory assigns through the returned
    // reference, which affects connections made afterwards.
    static cPatchRemoteConnection::tTransferManagerFactory factory = cPatchRemoteConnection::MakeOnlinePatchTransferManager;
    return factory;
}

} // namespace

QObject* cPatchRemoteConnection::MakeOnlinePatchTransferManager(const std::string& hostAddress, bool master)
{
    cRegistryLocker locker;
    const cRegistryRouter* router = GetRegistryRouter();
    if (!router || !router->FindObject(cPatchManager::kObjectName))
        return nullptr;
    return new cOnlinePatchTransferManager(hostAddress, master);
}

void cPatchRemoteConnection::SetTransferManagerFactory(tTransferManagerFactory factory)
{
    PatchRemoteConnectionFactory() = std::move(factory);
}

cPatchRemoteConnection::cPatchRemoteConnection(cRemoteConnectionManager* manager, const std::string& hostAddress,
                                               bool master)
    : QObject(nullptr)
    , mManager(manager)
    , mHostAddress(hostAddress)
    , mMaster(master)
{
    const tTransferManagerFactory& factory = PatchRemoteConnectionFactory();
    if (factory)
        mTransferManager = factory(mHostAddress, mMaster);
    // Both finishes are queued, scenes first, so that the constructor has returned before the
    // manager hears of them.
    if (!mTransferManager) {
        // No scene memory in this program: nothing to transfer.
        QMetaObject::invokeMethod(this, &cPatchRemoteConnection::InitialPatchTransferFinished, Qt::QueuedConnection);
        QMetaObject::invokeMethod(this, &cPatchRemoteConnection::InitialRecallFilterTransferFinished,
                                  Qt::QueuedConnection);
        return;
    }
    // Connects by string are checked at run time, not by the compiler, so their results are
    // collected into one error report. The spelling "Tranfer" is part of the signal names and has
    // to match them.
    bool connected = true;
    connected &= bool(connect(mTransferManager, SIGNAL(InitialPatchTranferFinished()), this,
                              SLOT(InitialPatchTransferFinished())));
    connected &= bool(connect(mTransferManager, SIGNAL(PatchTransferProgress(UWORD,UWORD)), this,
                              SLOT(InitialPatchTransferProgress(UWORD,UWORD))));
    connected &= bool(connect(mTransferManager, SIGNAL(InitialRecallFilterTranferFinished()), this,
                              SLOT(InitialRecallFilterTransferFinished())));
    connected &= bool(connect(mTransferManager, SIGNAL(RecallFilterTransferProgress(UWORD,UWORD)), this,
                              SLOT(InitialRecallFilterTransferProgress(UWORD,UWORD))));
    if (!connected)
        VX_REPORT_ERROR("The patch transfer manager lacks the signals of the initial transfer");
    // Optional signals are looked up first, since Qt prints a warning when a connect names a
    // missing one. indexOfSignal needs the normalised signature, without spaces after the commas.
    if (mTransferManager->metaObject()->indexOfSignal("InitialTransferFailed()") >= 0)
        connect(mTransferManager, SIGNAL(InitialTransferFailed()), this, SLOT(InitialTransferFailed()));
    if (mTransferManager->metaObject()->indexOfSignal("UploadRefused(UWORD,bool,bool)") >= 0)
        connect(mTransferManager, SIGNAL(UploadRefused(UWORD,bool,bool)), this,
                SLOT(UploadRefused(UWORD,bool,bool)));
}

cPatchRemoteConnection::~cPatchRemoteConnection()
{
    cRegistryLocker locker;
    delete mTransferManager;
}

void cPatchRemoteConnection::InitialPatchTransferFinished()
{
    if (mScenesFinished)
        return;
    // Set before the calls below: a repeated finish is then ignored, and the held recall filter
    // finish passes its own test of this flag.
    mScenesFinished = true;
    mManager->PatchTransferFinished();
    if (mRecallFiltersPending) {
        mRecallFiltersPending = false;
        InitialRecallFilterTransferFinished();
    }
}

void cPatchRemoteConnection::InitialPatchTransferProgress(UWORD current, UWORD total)
{
    // Stored before the manager is told, so that whoever reads the getters in response gets the
    // new counts.
    mSceneTransferCurrent = current;
    mSceneTransferTotal = total;
    mManager->TransferProgressed();
}

void cPatchRemoteConnection::InitialRecallFilterTransferFinished()
{
    if (mRecallFiltersFinished)
        return;
    // If the recall filters finish first, this is just noted, and InitialPatchTransferFinished
    // calls this slot again after it has reported the scenes.
    if (!mScenesFinished) {
        mRecallFiltersPending = true;
        return;
    }
    mRecallFiltersFinished = true;
    mManager->RecallFilterTransferFinished();
}

void cPatchRemoteConnection::InitialRecallFilterTransferProgress(UWORD current, UWORD total)
{
    mRecallFilterTransferCurrent = current;
    mRecallFilterTransferTotal = total;
    mManager->TransferProgressed();
}

void cPatchRemoteConnection::InitialTransferFailed()
{
    // A failure counts while either part is still open; after both finishes it is not passed on.
    if (!mScenesFinished || !mRecallFiltersFinished)
        mManager->PatchTransferFailed();
}

// byMaster names the refusing side. With mMaster true, a refusal with byMaster false came from the
// unit and goes on, while one with byMaster true came from the editor's own patch manager and
// stops here.
void cPatchRemoteConnection::UploadRefused(UWORD patch, bool recallFilter, bool byMaster)
{
    // Connected as master the unit's patch manager is the slave, else the master.
    if (byMaster != mMaster)
        SceneRefusedByUnit(patch, recallFilter);
}

void cPatchRemoteConnection::SceneRefusedByUnit(UWORD patch, bool recallFilter)
{
    // The editor holds a scene the unit does not: a slave connect would replace it, so it asks first.
    vx::NoteOwnScene();
    // The own scene is noted above even when there is no holder or no patch intermediate to show
    // the refusal.
    const cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    if (cPatchIntermediate* patches = holder ? holder->GetPatchIntermediate() : nullptr)
        patches->UnitRefusedPatch(patch, recallFilter);
}
