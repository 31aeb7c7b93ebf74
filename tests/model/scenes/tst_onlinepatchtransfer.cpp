#include "model/scenes/onlinepatchtransfermanager.h"
#include "model/scenes/scenetesthelpers.h"
#include "net/services/datafolders.h"
#include "support/childprocess.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTest>
#include <map>

namespace tst_onlinepatchtransfer {

using vxscenetest::cSceneRig;
using vxscenetest::Long;
using vxscenetest::Word;
using vxtest::cRecordingProbe;
using vxtest::cReportCapture;

constexpr char kMasterName[] = "Unit Patch Manager";
constexpr char kIntermediateName[] = "Test Patch Intermediate";

// The unit's patch manager as the transfer sees it: scenes with their data and recall filters,
// served in slices, the allocation and the last recalled scene sent to new subscribers, and a
// record of every request.
class cScriptedMaster : public cNetObject
{
public:
    cScriptedMaster()
        : cNetObject(kMasterName, cPatchManager::kNumberOfParameters, false, false)
    {
    }
    ~cScriptedMaster() override { Unregister(); }

    void AddScene(UWORD patch, const QByteArray& data, const QByteArray& filter, ULONG announcedLength = 0xFFFFFFFF)
    {
        mScenes[patch] = { data, filter, announcedLength == 0xFFFFFFFF ? ULONG(data.size()) : announcedLength };
    }

    void EntrypointMessage(cVXNetMessage& message) override
    {
        const UWORD method = message.GetMethod();
        const UWORD patch = message.GetLength() >= 2 ? message.GetUWORD(0) : 0;
        auto reply = [&](const QByteArray& bytes) {
            cVXNetMessage& out = PrepareReply(message.GetConnectionId(), message.GetSource(), M_REPLY_OK,
                                              static_cast<UWORD>(bytes.size()));
            std::memcpy(out.GetPayloadPointer(0), bytes.constData(), static_cast<std::size_t>(bytes.size()));
            SendNetMessage(out);
        };
        if (method == cPatchManager::M_PATCH_DOWNLOAD) {
            mDownloads << patch;
            const sScene& scene = mScenes[patch];
            QByteArray header(316, '\0');
            header.replace(0, 8, QByteArray("Scene ") + QByteArray::number(patch).rightJustified(2, '0'));
            reply(header + Long(scene.mAnnounced));
            for (qsizetype offset = 0; offset < scene.mData.size(); offset += cPatch::kSliceSize)
                reply(scene.mData.mid(offset, cPatch::kSliceSize));
            return;
        }
        if (method == cPatchManager::M_PATCH_DOWNLOAD_RECALL_FILTER) {
            mFilterDownloads << patch;
            const QByteArray& filter = mScenes[patch].mFilter;
            reply(Word(patch) + Long(ULONG(filter.size())));
            if (!filter.isEmpty())
                reply(filter);
            return;
        }
        if (method == cPatchManager::M_PATCH_SET_RECALL_DELEGATE) {
            mDelegates << patch;
            return;
        }
        // Uploads: a start, the 320-byte header, then the data the header announces; one answer
        // when the scene is complete. A recall filter: number and length, then its data.
        const QByteArray payload(reinterpret_cast<const char*>(message.GetPayloadPointer(0)), message.GetLength());
        if (method == cPatchManager::M_PATCH_UPLOAD_START) {
            mUploads << patch;
            mUpload = {};
            mUpload.mPatch = patch;
            return;
        }
        if (method == cPatchManager::M_PATCH_UPLOAD_DATA) {
            if (!mUpload.mHeaderReceived) {
                mUpload.mHeaderReceived = true;
                mUpload.mLength = message.GetLength() == cPatch::kHeaderMessageSize ? message.GetULONG(316) : 0;
            } else {
                mUpload.mData += payload;
            }
            if (ULONG(mUpload.mData.size()) == mUpload.mLength) {
                if (mUploadAnswer == ANSWER) {
                    mScenes[mUpload.mPatch].mData = mUpload.mData;
                    mScenes[mUpload.mPatch].mAnnounced = mUpload.mLength;
                }
                AnswerUpload(message);
            }
            return;
        }
        if (method == cPatchManager::M_PATCH_UPLOAD_RECALL_FILTER) {
            if (!mFilterUpload.mHeaderReceived) {
                mFilterUploads << patch;
                mFilterUpload = {};
                mFilterUpload.mHeaderReceived = true;
                mFilterUpload.mPatch = patch;
                mFilterUpload.mLength = message.GetLength() >= 6 ? message.GetULONG(2) : 0;
            } else {
                mFilterUpload.mData += payload;
            }
            if (ULONG(mFilterUpload.mData.size()) == mFilterUpload.mLength) {
                if (mUploadAnswer == ANSWER)
                    mScenes[mFilterUpload.mPatch].mFilter = mFilterUpload.mData;
                mFilterUpload = {};
                AnswerUpload(message);
            }
            return;
        }
        if (method == cPatchManager::M_PATCH_SEND_ALLOCATION) {
            ++mAllocationRequests;
            return;
        }
        if (method == cPatchManager::M_PATCH_DELETE) {
            mDeletes << patch;
            mScenes.erase(patch);
            return;
        }
        if (method == cPatchManager::M_PATCH_DELETE_ALL) {
            ++mDeleteAlls;
            mScenes.clear();
            return;
        }
        cNetObject::EntrypointMessage(message);
    }

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override
    {
        QByteArray bytes;
        if (parameterMethod == cPatchManager::P_ALLOCATION) {
            bytes = QByteArray(cPatchManager::kAllocationPayloadSize, '\0');
            for (const auto& scene : mScenes)
                bytes[scene.first - 1] = 1;
        } else if (parameterMethod == cPatchManager::P_RECALL) {
            bytes = Word(7);
        } else {
            return;
        }
        cVXNetMessage& out = PrepareReply(connectionId, handle, informMethod, static_cast<UWORD>(bytes.size()));
        std::memcpy(out.GetPayloadPointer(0), bytes.constData(), static_cast<std::size_t>(bytes.size()));
        SendNetMessage(out);
    }

    // How a complete upload is answered: stored and M_REPLY_OK, refused (M_REPLY_FAIL, nothing
    // stored), or not yet (Answer gives the answer later).
    enum eUploadAnswer
    {
        ANSWER,
        REFUSE,
        HOLD,
    };
    void AnswerUpload(const cVXNetMessage& last)
    {
        mUploader = { last.GetConnectionId(), last.GetSource() };
        if (mUploadAnswer != HOLD)
            Answer(mUploadAnswer == ANSWER ? M_REPLY_OK : M_REPLY_FAIL);
    }
    // Answers the last complete upload.
    void Answer(UWORD method)
    {
        SendNetMessage(PrepareReply(mUploader.first, mUploader.second, method, 0));
    }

    // The unit stored a scene: its content-changed parameter tells the subscribers.
    void AnnounceChange(UWORD patch, UWORD parameter = cPatchManager::P_CONTENT_CHANGED)
    {
        const QByteArray bytes = Word(patch);
        cVXNetMessage& out = PrepareInform(mInformMessage, cParameterMethod(parameter), 2);
        std::memcpy(out.GetPayloadPointer(0), bytes.constData(), 2);
        InformEvent(out);
    }

    struct sUpload
    {
        UWORD mPatch = 0;
        bool mHeaderReceived = false;
        ULONG mLength = 0;
        QByteArray mData;
    };

    struct sScene
    {
        QByteArray mData;
        QByteArray mFilter;
        ULONG mAnnounced = 0;
    };
    std::map<UWORD, sScene> mScenes;
    QList<UWORD> mDownloads;
    QList<UWORD> mFilterDownloads;
    QList<UWORD> mDelegates;
    QList<UWORD> mUploads;
    QList<UWORD> mFilterUploads;
    QList<UWORD> mDeletes;
    int mAllocationRequests = 0;
    int mDeleteAlls = 0;
    eUploadAnswer mUploadAnswer = ANSWER;
    std::pair<UWORD, UWORD> mUploader { 0, 0 };
    sUpload mUpload;
    sUpload mFilterUpload;
};

QByteArray SceneData(UWORD patch, int size)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 7 + patch) & 0xFF);
    return data;
}

QByteArray StoredData(cPatchManager& manager, UWORD patch)
{
    auto stored = std::make_unique<cPatch>();
    manager.ReadPatchFromFlash(patch, *stored);
    return QByteArray(reinterpret_cast<const char*>(stored->mData), static_cast<qsizetype>(stored->mDataLength));
}

QByteArray StoredFilter(cPatchManager& manager, UWORD patch)
{
    QFile file(manager.FilterFilePath(patch));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class tst_onlinepatchtransfer : public QObject
{
    Q_OBJECT

private:
    struct sTransferRig
    {
        cSceneRig scenes;
        cScriptedMaster master;
        cRecordingProbe intermediate { kIntermediateName, 2 };
        std::unique_ptr<cOnlinePatchTransferManager> transfer;

        void Start()
        {
            transfer = std::make_unique<cOnlinePatchTransferManager>(kMasterName, cPatchManager::kObjectName,
                                                                     kIntermediateName, true);
            Settle();
        }
        void Settle()
        {
            for (int i = 0; i < 20; ++i) {
                scenes.mRuntime.TickPass();
                scenes.mRuntime.Drain(100000);
            }
        }
        ~sTransferRig() { transfer.reset(); }
    };

private slots:
    void initialTransferCopiesEveryScene()
    {
        qRegisterMetaType<UWORD>("UWORD");
        sTransferRig rig;
        rig.master.AddScene(3, SceneData(3, 40000), QByteArray("filter three"));
        rig.master.AddScene(7, SceneData(7, 10), QByteArray());
        rig.master.AddScene(9, SceneData(9, 5), QByteArray(20000, 'f'));
        cOnlinePatchTransferManager* transfer = nullptr;
        rig.transfer = std::make_unique<cOnlinePatchTransferManager>(kMasterName, cPatchManager::kObjectName,
                                                                     kIntermediateName, true);
        transfer = rig.transfer.get();
        QSignalSpy progress(transfer, &cOnlinePatchTransferManager::PatchTransferProgress);
        QSignalSpy filterProgress(transfer, &cOnlinePatchTransferManager::RecallFilterTransferProgress);
        QSignalSpy scenesDone(transfer, &cOnlinePatchTransferManager::InitialPatchTranferFinished);
        QSignalSpy filtersDone(transfer, &cOnlinePatchTransferManager::InitialRecallFilterTranferFinished);
        QSignalSpy failed(transfer, &cOnlinePatchTransferManager::InitialTransferFailed);
        cReportCapture reports;
        rig.Settle();

        QCOMPARE(transfer->GetState(), cOnlinePatchTransferManager::READY_FOR_TRANSFER_STATE);
        QCOMPARE(rig.master.mDownloads, (QList<UWORD> { 9, 7, 3 }));
        QCOMPARE(progress.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(progress[i][0].value<UWORD>(), UWORD(i));
            QCOMPARE(progress[i][1].value<UWORD>(), UWORD(3));
        }
        QCOMPARE(filterProgress.size(), 3);
        QCOMPARE(scenesDone.size(), 1);
        QCOMPARE(filtersDone.size(), 1);
        // The delegate (the slave's connection) went to the master, the last recalled scene to the
        // intermediate.
        QCOMPARE(rig.master.mDelegates, (QList<UWORD> { 0 }));
        QCOMPARE(transfer->GetLastRecalledPatch(), UWORD(7));
        QCOMPARE(vxscenetest::Payload(rig.intermediate.ReceivedWithMethod(0x1001).back()), Word(7));

        cPatchManager& slave = *rig.scenes.mManager;
        QCOMPARE(StoredData(slave, 3), SceneData(3, 40000));
        QCOMPARE(StoredData(slave, 7), SceneData(7, 10));
        QCOMPARE(StoredFilter(slave, 3), QByteArray("filter three"));
        // A recall filter beyond the limit fails that transfer only.
        QVERIFY(reports.HasError("Online patch transfer of scene 9 failed: recall filter longer than the limit"));
        QVERIFY(slave.GetAllocationTable().IsInUse(9));
        // The initial copy is incomplete: announced once.
        QCOMPARE(failed.size(), 1);

        // A scene stored on the unit afterwards is copied within a few ticks.
        rig.master.AddScene(5, SceneData(5, 300), QByteArray());
        rig.master.AnnounceChange(5);
        rig.Settle();
        QCOMPARE(rig.master.mDownloads.back(), UWORD(5));
        QCOMPARE(StoredData(slave, 5), SceneData(5, 300));
    }

    // After the first copy a scene stored in the editor goes to the unit (taken from the editor,
    // sent to the unit) and, with nothing else queued, the unit is told its scenes changed (0x114);
    // a scene stored on the unit comes the other way and the unit is not told.
    void scenesChangedAfterTheFirstCopyAreCopied()
    {
        qRegisterMetaType<UWORD>("UWORD");
        sTransferRig rig;
        rig.master.AddScene(3, SceneData(3, 40), QByteArray("filter three"));
        rig.Start();
        QVERIFY(rig.transfer->IsInitialPatchTransferFinished());
        QVERIFY(rig.transfer->IsInitialRecallFilterTransferFinished());
        QCOMPARE(rig.master.mAllocationRequests, 0);
        cPatchManager& slave = *rig.scenes.mManager;

        rig.scenes.Send(cPatchManager::M_PATCH_STORE, Word(4));
        QVERIFY(slave.GetAllocationTable().IsInUse(4));
        rig.Settle();
        QCOMPARE(rig.master.mUploads, QList<UWORD> { 4 });
        QCOMPARE(rig.master.mScenes[4].mData, StoredData(slave, 4));
        QVERIFY(!rig.master.mScenes[4].mData.isEmpty());
        QCOMPARE(rig.master.mAllocationRequests, 1);
        QCOMPARE(rig.transfer->GetState(), cOnlinePatchTransferManager::READY_FOR_TRANSFER_STATE);

        rig.master.AddScene(5, SceneData(5, 300), QByteArray());
        rig.master.AnnounceChange(5);
        rig.Settle();
        QCOMPARE(StoredData(slave, 5), SceneData(5, 300));
        QCOMPARE(rig.master.mUploads, QList<UWORD> { 4 });
        QCOMPARE(rig.master.mAllocationRequests, 1);
    }

    // A scene that is gone from one side goes from the other, with no empty scene stored in its
    // place: one the unit deleted, one the editor deleted, and every scene once one side deleted
    // all of them (another editor connecting as master empties the unit's).
    void aSceneGoneOnOneSideGoesOnTheOther()
    {
        qRegisterMetaType<UWORD>("UWORD");
        sTransferRig rig;
        for (UWORD scene : { 3, 5, 8 })
            rig.master.AddScene(scene, SceneData(scene, 40), QByteArray("filter"));
        rig.Start();
        cPatchManager& slave = *rig.scenes.mManager;
        QVERIFY(slave.IsPatchAllocated(3) && slave.IsPatchAllocated(5) && slave.IsPatchAllocated(8));

        rig.master.mScenes.erase(3);
        rig.master.AnnounceChange(3);
        rig.Settle();
        QVERIFY(!slave.GetAllocationTable().IsInUse(3));
        QVERIFY(!QFile::exists(GetPatchesFolder() + QStringLiteral("Patch3.dat")));

        rig.scenes.Send(cPatchManager::M_PATCH_DELETE, Word(5));
        rig.Settle();
        QCOMPARE(rig.master.mDeletes, QList<UWORD> { 5 });
        QVERIFY(rig.master.mUploads.isEmpty());
        QCOMPARE(rig.master.mScenes.count(5), std::size_t(0));

        rig.master.mScenes.clear();
        rig.master.AnnounceChange(0, cPatchManager::P_ALL_DELETED);
        rig.Settle();
        QVERIFY(!slave.GetAllocationTable().IsInUse(8));
        QVERIFY(rig.master.mUploads.isEmpty());
        QCOMPARE(rig.master.mDeleteAlls, 0);

        // The other way: the slave's scenes all deleted empties the master.
        rig.master.AddScene(6, SceneData(6, 40), QByteArray());
        rig.master.AnnounceChange(6);
        rig.Settle();
        QVERIFY(slave.IsPatchAllocated(6));
        rig.scenes.Send(cPatchManager::M_PATCH_DELETE_ALL);
        rig.Settle();
        QCOMPARE(rig.master.mDeleteAlls, 1);
        QVERIFY(rig.master.mScenes.empty());
        QVERIFY(!slave.GetAllocationTable().IsInUse(6));
    }

    // A scene changed on both sides before it is copied: the change noticed last is the one
    // copied (the editor's store after the unit's notice goes to the unit, nothing comes back).
    void theLaterChangeOfASceneIsTheOneCopied()
    {
        qRegisterMetaType<UWORD>("UWORD");
        sTransferRig rig;
        rig.master.AddScene(4, SceneData(4, 40), QByteArray());
        rig.Start();
        const int downloads = int(rig.master.mDownloads.size());
        rig.master.mScenes[4].mData = SceneData(4, 80);
        rig.master.AnnounceChange(4);
        rig.scenes.Send(cPatchManager::M_PATCH_STORE, Word(4));
        rig.Settle();
        QCOMPARE(int(rig.master.mDownloads.size()), downloads);
        QCOMPARE(rig.master.mUploads, QList<UWORD> { 4 });
        QCOMPARE(rig.master.mScenes[4].mData, StoredData(*rig.scenes.mManager, 4));
    }

    // Only the patch manager a parameter belongs to tells it: another object of this program, or a
    // peer on another connection that gives the master's handle as its own, has each of its notices
    // (allocations, scene and recall filter changes, all deleted, last recalled) reported and
    // dropped: nothing is copied or deleted, and the copy under way goes on.
    void onlyItsPatchManagersTellTheTransfer()
    {
        qRegisterMetaType<UWORD>("UWORD");
        sTransferRig rig;
        rig.master.AddScene(3, SceneData(3, 40), QByteArray("filter"));
        rig.master.AddScene(5, SceneData(5, 40), QByteArray("filter"));
        rig.Start();
        cPatchManager& slave = *rig.scenes.mManager;
        QVERIFY(slave.IsPatchAllocated(3) && slave.IsPatchAllocated(5));
        const qsizetype downloads = rig.master.mDownloads.size();
        const qsizetype filterDownloads = rig.master.mFilterDownloads.size();
        cRecordingProbe stranger("Stranger");
        cReportCapture reports;
        int sent = 0;
        for (const auto& [source, connection] : { std::pair { stranger.GetHandle(), UWORD(0) },
                                                  std::pair { rig.master.GetHandle(), UWORD(5) } }) {
            for (UWORD method = cOnlinePatchTransferManager::P_MASTER_ALLOCATION;
                 method <= cOnlinePatchTransferManager::P_SLAVE_ALL_DELETED; ++method) {
                const QByteArray payload = method <= cOnlinePatchTransferManager::P_SLAVE_ALLOCATION
                    ? QByteArray(cPatchManager::kAllocationPayloadSize, '\x01')
                    : Word(method == cOnlinePatchTransferManager::P_MASTER_PATCH_CHANGED ? 7 : 3);
                rig.scenes.mRuntime.Post(vxtest::MakeMessage(rig.transfer->GetHandle(), method,
                                                             vxscenetest::Bytes(payload), source, connection));
                ++sent;
            }
        }
        rig.Settle();
        QCOMPARE(rig.master.mDownloads.size(), downloads);
        QCOMPARE(rig.master.mFilterDownloads.size(), filterDownloads);
        QVERIFY(rig.master.mDeletes.isEmpty() && rig.master.mUploads.isEmpty());
        QVERIFY(slave.IsPatchAllocated(3) && slave.IsPatchAllocated(5));
        QCOMPARE(reports.CountErrors("Online patch transfer: parameter 0x"), sent);
        // The unit's own notice is still taken.
        rig.master.AddScene(7, SceneData(7, 40), QByteArray());
        rig.master.AnnounceChange(7);
        rig.Settle();
        QCOMPARE(StoredData(slave, 7), SceneData(7, 40));
    }

    // A recall filter changed after the first copy is copied to the other side: from the unit to
    // the editor's scene memory, and from the editor's scenes page to the unit.
    void recallFiltersChangedAfterTheFirstCopyAreCopied()
    {
        qRegisterMetaType<UWORD>("UWORD");
        sTransferRig rig;
        rig.master.AddScene(3, SceneData(3, 40), QByteArray("filter three"));
        rig.master.AddScene(7, SceneData(7, 40), QByteArray("filter seven"));
        rig.Start();
        QVERIFY(rig.transfer->IsInitialRecallFilterTransferFinished());
        cPatchManager& slave = *rig.scenes.mManager;
        QCOMPARE(StoredFilter(slave, 3), QByteArray("filter three"));
        const int filterDownloads = int(rig.master.mFilterDownloads.size());

        rig.master.mScenes[3].mFilter = QByteArray("filter three, changed");
        rig.master.AnnounceChange(3, cPatchManager::P_RECALL_FILTER_CHANGED);
        rig.Settle();
        QCOMPARE(int(rig.master.mFilterDownloads.size()), filterDownloads + 1);
        QCOMPARE(rig.master.mFilterDownloads.back(), UWORD(3));
        QCOMPARE(StoredFilter(slave, 3), QByteArray("filter three, changed"));
        QVERIFY(rig.master.mFilterUploads.isEmpty());

        // The editor's scenes page edits scene 7's filter; its commit is announced and copied.
        rig.scenes.Send(cPatchManager::M_PATCH_LOAD_RECALL_FILTER, Word(7));
        cSceneSafeManager* page = rig.scenes.mSafes->GetScenesPageRecallFilterManager();
        rig.Settle(); // the load writes the filter back once, and that is copied too
        rig.master.mFilterUploads.clear();
        rig.scenes.mRuntime.Post(vxtest::MakeMessage(page->GetHandle(), MethodOf(cParameterIndex(1318)) + 3, { 1 }));
        rig.Settle();
        const QByteArray edited = StoredFilter(slave, 7);
        QCOMPARE(edited[1124 + 3], char(1));
        QCOMPARE(rig.master.mFilterUploads, QList<UWORD> { 7 });
        QCOMPARE(rig.master.mScenes[7].mFilter, edited);
        QCOMPARE(rig.master.mUploads, QList<UWORD> {});
        QCOMPARE(rig.transfer->GetState(), cOnlinePatchTransferManager::READY_FOR_TRANSFER_STATE);
    }

    // The unit refuses a scene and a recall filter the editor sends it: each refusal is reported
    // and announced (UploadRefused, the master named as the side that refused), the editor keeps
    // its scene, and the transfer goes back to waiting. An answer from any other object while the
    // upload waits for the unit's is dropped with a report.
    void anUploadTheUnitRefusesIsAnnounced()
    {
        qRegisterMetaType<UWORD>("UWORD");
        sTransferRig rig;
        rig.master.AddScene(3, SceneData(3, 40), QByteArray("filter"));
        rig.Start();
        cPatchManager& slave = *rig.scenes.mManager;
        QSignalSpy refused(rig.transfer.get(), &cOnlinePatchTransferManager::UploadRefused);
        cReportCapture reports;

        rig.master.mUploadAnswer = cScriptedMaster::HOLD;
        rig.scenes.Send(cPatchManager::M_PATCH_STORE, Word(4));
        rig.Settle();
        QCOMPARE(rig.master.mUploads, QList<UWORD> { 4 });
        QCOMPARE(rig.transfer->GetState(), cOnlinePatchTransferManager::UPLOADING_STATE);
        cRecordingProbe stranger("Stranger");
        for (const UWORD method : { UWORD(M_REPLY_FAIL), UWORD(M_REPLY_OK) })
            rig.scenes.mRuntime.Post(vxtest::MakeMessage(rig.transfer->GetHandle(), method, {}, stranger.GetHandle(), 0));
        rig.Settle();
        QCOMPARE(rig.transfer->GetState(), cOnlinePatchTransferManager::UPLOADING_STATE);
        QCOMPARE(refused.size(), 0);
        QCOMPARE(reports.CountErrors("Online patch transfer: answer 0x"), 2);

        rig.master.Answer(M_REPLY_FAIL);
        rig.Settle();
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused[0][0].value<UWORD>(), UWORD(4));
        QCOMPARE(refused[0][1].toBool(), false);
        QCOMPARE(refused[0][2].toBool(), true);
        QVERIFY(reports.HasError("Online patch transfer: scene 4 refused by the master's patch manager"));
        QCOMPARE(rig.transfer->GetState(), cOnlinePatchTransferManager::READY_FOR_TRANSFER_STATE);
        QVERIFY(slave.IsPatchAllocated(4));
        QVERIFY(!rig.master.mScenes.count(4));

        // Its recall filter, refused as it comes.
        rig.master.mUploadAnswer = cScriptedMaster::REFUSE;
        rig.scenes.mRuntime.Post(vxtest::MakeMessage(rig.transfer->GetHandle(),
                                                     cOnlinePatchTransferManager::P_SLAVE_FILTER_CHANGED,
                                                     vxscenetest::Bytes(Word(4)), slave.GetHandle(), 0));
        rig.Settle();
        QCOMPARE(rig.master.mFilterUploads.back(), UWORD(4));
        QCOMPARE(refused.size(), 2);
        QCOMPARE(refused[1][0].value<UWORD>(), UWORD(4));
        QCOMPARE(refused[1][1].toBool(), true);
        QVERIFY(reports.HasError("Online patch transfer: the recall filter of scene 4 refused by the master's patch "
                                 "manager"));
        QCOMPARE(rig.transfer->GetState(), cOnlinePatchTransferManager::READY_FOR_TRANSFER_STATE);
    }

    void oversizedAndBrokenDownloadsFail()
    {
        qRegisterMetaType<UWORD>("UWORD");
        sTransferRig rig;
        rig.master.AddScene(2, SceneData(2, 100), QByteArray(), cPatch::kDataSize + 1);
        rig.master.AddScene(4, SceneData(4, 100), QByteArray(), 50); // more data than announced
        rig.master.AddScene(6, SceneData(6, 100), QByteArray());
        cReportCapture reports;
        rig.Start();
        QVERIFY(reports.HasError("Online patch transfer of scene 2 failed: scene data longer than a scene holds"));
        QVERIFY(reports.HasError("Online patch transfer of scene 4 failed: more scene data than announced"));
        QCOMPARE(StoredData(*rig.scenes.mManager, 6), SceneData(6, 100));
        QVERIFY(!rig.scenes.mManager->GetAllocationTable().IsInUse(2));
        QCOMPARE(rig.transfer->GetState(), cOnlinePatchTransferManager::READY_FOR_TRANSFER_STATE);
    }

    void noMasterStopsAtTheStartAfterItsRetries()
    {
        sTransferRig rig;
        cReportCapture reports;
        rig.transfer = std::make_unique<cOnlinePatchTransferManager>("No Such Patch Manager", cPatchManager::kObjectName,
                                                                     kIntermediateName, true);
        QSignalSpy failed(rig.transfer.get(), &cOnlinePatchTransferManager::InitialTransferFailed);
        rig.Settle();
        QCOMPARE(rig.transfer->GetState(), cOnlinePatchTransferManager::SEEKING_MASTER_STATE);
        QVERIFY(!reports.HasError("Online patch transfer: \"No Such Patch Manager\" not found in SEEKING_MASTER_STATE"));
        for (int tick = 0; tick < cOnlinePatchTransferManager::kMaxSeekRetries * cOnlinePatchTransferManager::kSeekRetryTicks;
             ++tick) {
            rig.scenes.mRuntime.TickPass();
            rig.scenes.mRuntime.Drain();
        }
        QCOMPARE(rig.transfer->GetState(), cOnlinePatchTransferManager::START_STATE);
        QVERIFY(reports.HasError("Online patch transfer: \"No Such Patch Manager\" not found in SEEKING_MASTER_STATE"));
        QVERIFY(!rig.transfer->IsInitialPatchTransferFinished());
        QCOMPARE(failed.size(), 1);
    }

    // Another unit's objects exist from its start: one that is not found stops the transfer at once
    // (once the attempt to open a connection to that unit has ended).
    void aMissingObjectOfAUnitIsNotSoughtAgain()
    {
        sTransferRig rig;
        cReportCapture reports;
        rig.transfer = std::make_unique<cOnlinePatchTransferManager>("10.0.0.9/Patch Manager", cPatchManager::kObjectName,
                                                                     kIntermediateName, true);
        QSignalSpy failed(rig.transfer.get(), &cOnlinePatchTransferManager::InitialTransferFailed);
        QVERIFY(vxtest::WaitUntil(
            [&] {
                rig.scenes.mRuntime.Drain(100000);
                return failed.size() > 0;
            },
            10000));
        rig.Settle();
        QCOMPARE(rig.transfer->GetState(), cOnlinePatchTransferManager::START_STATE);
        QCOMPARE(failed.size(), 1);
        QVERIFY(reports.HasError("Online patch transfer: \"10.0.0.9/Patch Manager\" not found in SEEKING_MASTER_STATE"));
    }

    // The editor's own patch intermediate appears only after its initial enquiry, which may come
    // after the connection: the transfer waits for it.
    void aLateIntermediateIsFound()
    {
        qRegisterMetaType<UWORD>("UWORD");
        sTransferRig rig;
        rig.master.AddScene(7, SceneData(7, 10), QByteArray());
        rig.transfer = std::make_unique<cOnlinePatchTransferManager>(kMasterName, cPatchManager::kObjectName,
                                                                     "Late Patch Intermediate", false);
        QSignalSpy scenesDone(rig.transfer.get(), &cOnlinePatchTransferManager::InitialPatchTranferFinished);
        rig.Settle();
        QCOMPARE(rig.transfer->GetState(), cOnlinePatchTransferManager::SEEKING_SLAVE_PATCH_INTERMEDIATE_STATE);
        cRecordingProbe late("Late Patch Intermediate", 2);
        rig.Settle();
        QCOMPARE(rig.transfer->GetState(), cOnlinePatchTransferManager::READY_FOR_TRANSFER_STATE);
        QCOMPARE(scenesDone.size(), 1);
        QCOMPARE(rig.master.mDownloads, (QList<UWORD> { 7 }));
        QCOMPARE(late.Count(0x1001), 1);
        rig.transfer.reset();
    }

    void emptyUnitFinishesAtOnce()
    {
        sTransferRig rig;
        rig.transfer = std::make_unique<cOnlinePatchTransferManager>(kMasterName, cPatchManager::kObjectName,
                                                                     kIntermediateName, false);
        QSignalSpy scenesDone(rig.transfer.get(), &cOnlinePatchTransferManager::InitialPatchTranferFinished);
        QSignalSpy progress(rig.transfer.get(), &cOnlinePatchTransferManager::PatchTransferProgress);
        rig.Settle();
        QCOMPARE(scenesDone.size(), 1);
        QCOMPARE(progress.size(), 0);
        QVERIFY(rig.transfer->IsInitialRecallFilterTransferFinished());
        QVERIFY(rig.master.mDelegates.isEmpty());
    }
};

VX_TEST_CLASS(tst_onlinepatchtransfer)
} // namespace tst_onlinepatchtransfer
#include "tst_onlinepatchtransfer.moc"
