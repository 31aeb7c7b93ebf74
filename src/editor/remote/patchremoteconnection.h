// The initial transfer of the stored scenes and then of the recall filters between the editor and
// the unit when a connection is made. The transfer itself belongs to the online patch transfer
// manager of the channel and routing model; this object owns it for the life of the connection,
// turns its finishes into the connection manager's events (scenes first, then recall filters, each
// once) and keeps the progress counters that the connect dialog shows.
//
// The transfer manager is the online patch transfer manager ("Online Patch Transfer Manager"),
// made when this program has a "Patch Manager" of its own; a program without one has no scene
// memory to transfer: both transfers finish at once. SetTransferManagerFactory puts another maker
// in its place (any QObject with the signals InitialPatchTranferFinished(),
// PatchTransferProgress(UWORD,UWORD), InitialRecallFilterTranferFinished() and
// RecallFilterTransferProgress(UWORD,UWORD), and optionally InitialTransferFailed() and
// UploadRefused(UWORD,bool,bool)).
//
// Every progress report also tells the connection manager that the transfer moves on (its
// no-progress limit starts again); a failure of the initial copy ends the connection attempt.
//
// A scene (or recall filter) of the editor's that the unit refused is known here
// (SceneRefusedByUnit): the editor holds it and the unit does not. It is handed to the patch
// intermediate, whose PatchNotStoredOnUnit the Scenes page says.
//
// GUI thread.
#pragma once

#include "net/core/vxtypes.h"

#include <QObject>
#include <functional>
#include <string>

class cRemoteConnectionManager;

class cPatchRemoteConnection : public QObject
{
    Q_OBJECT
public:
    using tTransferManagerFactory = std::function<QObject*(const std::string& hostAddress, bool master)>;
    // The factory of the transfer manager (an empty one: none).
    static void SetTransferManagerFactory(tTransferManagerFactory factory);
    // The program's own maker: the online patch transfer manager when a "Patch Manager" exists
    // here, else null (nothing to transfer).
    static QObject* MakeOnlinePatchTransferManager(const std::string& hostAddress, bool master);

    cPatchRemoteConnection(cRemoteConnectionManager* manager, const std::string& hostAddress, bool master);
    ~cPatchRemoteConnection() override;

    UWORD GetSceneTransferCurrent() const { return mSceneTransferCurrent; }
    UWORD GetSceneTransferTotal() const { return mSceneTransferTotal; }
    UWORD GetRecallFilterTransferCurrent() const { return mRecallFilterTransferCurrent; }
    UWORD GetRecallFilterTransferTotal() const { return mRecallFilterTransferTotal; }
    QObject* GetTransferManager() const { return mTransferManager; }

public slots:
    void InitialPatchTransferFinished();
    void InitialPatchTransferProgress(UWORD current, UWORD total);
    void InitialRecallFilterTransferFinished();
    void InitialRecallFilterTransferProgress(UWORD current, UWORD total);
    void InitialTransferFailed();
    // The transfer's destination refused an upload: the unit's refusal of a scene of the
    // editor's goes on to SceneRefusedByUnit; the editor's own patch manager's refusal of a
    // scene from the unit is the transfer's report alone.
    void UploadRefused(UWORD patch, bool recallFilter, bool byMaster);

private:
    // The unit did not take the editor's scene `patch` (its recall filter when `recallFilter`):
    // the one place the editor learns that a scene it holds is its own alone.
    void SceneRefusedByUnit(UWORD patch, bool recallFilter);

    cRemoteConnectionManager* mManager;
    std::string mHostAddress;
    bool mMaster;
    QObject* mTransferManager = nullptr;
    UWORD mSceneTransferCurrent = 0;
    UWORD mSceneTransferTotal = 1;
    UWORD mRecallFilterTransferCurrent = 0;
    UWORD mRecallFilterTransferTotal = 1;
    bool mScenesFinished = false;
    bool mRecallFiltersFinished = false;
    // The recall filters finished before the scenes: reported after them.
    bool mRecallFiltersPending = false;
};
