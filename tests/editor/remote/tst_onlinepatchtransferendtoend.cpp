// The online patch transfer end to end: the editor side (with a scene memory of its own) connects
// as slave to the headless unit program, whose real patch manager holds scenes 3, 7 and 9; then as
// master, when the editor's scenes replace the unit's; and a unit object the transfer needs that is
// missing ends the attempt with an error, back in the dialog's start state.
#include "editor/remote/patchremoteconnection.h"
#include "editor/remote/remoteendtoend.h"
#include "editor/unit/unitprocess.h"
#include "model/scenes/onlinepatchtransfermanager.h"
#include "model/scenes/patchmanager.h"
#include "net/core/actiontickdriver.h"
#include "net/core/registryrouter.h"
#include "net/services/datafolders.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

namespace tst_onlinepatchtransferendtoend {

using namespace vxremotetest;

// The editor's scene memory: it stores and serves what is transferred, and a scene stored in it
// holds the status of `object` (none when empty).
class cEditorPatchManager : public cPatchManager
{
public:
    explicit cEditorPatchManager(std::string object = {})
        : cPatchManager(kObjectName)
        , mObject(std::move(object))
    {
    }
    bool GetNextObject(bool restart, char* name, UBYTE*, UBYTE& keyCount) override
    {
        if (restart)
            mGiven = false;
        if (mGiven || mObject.empty())
            return false;
        std::strncpy(name, mObject.c_str(), kObjectNameSize - 1);
        keyCount = 0;
        mGiven = true;
        return true;
    }

private:
    std::string mObject;
    bool mGiven = false;
};

// An object of the editor's model whose status a stored scene holds; the store's answer to it is
// taken quietly.
class cEditorSceneObject : public cNetObject
{
public:
    static constexpr char kName[] = "Editor Scene Object";
    cEditorSceneObject()
        : cNetObject(kName, 1, false, false)
    {
    }
    ~cEditorSceneObject() override { Unregister(); }
    void EntrypointMessage(cVXNetMessage& message) override
    {
        if (message.GetMethod() == M_REPLY_OK || message.GetMethod() == M_REPLY_FAIL)
            return;
        if (message.GetMethod() != M_ALL_GET_CURRENT_STORE) {
            cNetObject::EntrypointMessage(message);
            return;
        }
        static constexpr char kStatus[] = "\x01status";
        cVXNetMessage& reply = PrepareReply(message.GetConnectionId(), message.GetSource(), M_REPLY_OK, 7);
        std::memcpy(reply.GetPayloadPointer(0), kStatus, 7);
        SendNetMessage(reply);
    }
};

// The 40 ms clock of the editor's model, with nothing to call back.
class cQuietTickParent : public cActionTickParent
{
public:
    void ActionTickCallback() override {}
};

// What the transfer manager reported, recorded on the pump.
struct sTransferRecord
{
    QMutex mLock; // guards everything below
    QList<QPair<UWORD, UWORD>> mProgress;
    int mScenesFinished = 0;
    int mFiltersFinished = 0;
};

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The scenes the unit's patch manager holds, as its "scenes" command lists them.
QStringList UnitScenes(vxunittest::cUnitProcess& unit)
{
    const int before = unit.CountLines(QStringLiteral("SCENES"));
    unit.Command("scenes");
    if (!unit.WaitForLine(QStringLiteral("SCENES"), 2000, before + 1))
        return { QStringLiteral("no answer") };
    return unit.LinesWith(QStringLiteral("SCENES")).last().mid(7).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// Stores a scene on the unit and waits until its patch manager lists it (stores run one at a time).
bool StoreOnUnit(vxunittest::cUnitProcess& unit, int scene)
{
    unit.Command("store-scene " + QByteArray::number(scene));
    return WaitFor([&] { return UnitScenes(unit).contains(QString::number(scene)); }, 10000);
}

// The editor's side with a scene memory of its own and the model's 40 ms clock.
class cEditorWithScenes
{
public:
    // `withObject`: the editor's scenes hold an object's status (a store then writes a scene).
    explicit cEditorWithScenes(quint16 unitPort, bool withObject = false)
        : mEditor(unitPort)
    {
        // Every text the status shows, recorded as the dialog (connected first) has set it.
        auto* status = mEditor.Dialog().findChild<QLabel*>(QStringLiteral("mConnectionStatus"));
        const auto record = [this, status] {
            if (!mTexts.contains(status->text()))
                mTexts << status->text();
        };
        QObject::connect(&mEditor.Manager(), &cRemoteConnectionManager::ConnectionStateChanged, status, record);
        QObject::connect(&mEditor.Manager(), &cRemoteConnectionManager::TransferProgress, status, record);
        {
            cRegistryLocker locker;
            if (withObject)
                mSceneObject = std::make_unique<cEditorSceneObject>();
            mScenes = std::make_unique<cEditorPatchManager>(withObject ? cEditorSceneObject::kName : "");
            mTicks = std::make_unique<cActionTickDriver>(&mTickParent);
        }
        SetActionTicksEnabled(true);
        mTicks->Start();
    }
    ~cEditorWithScenes()
    {
        if (mEditor.State() != cRemoteConnectionManager::IDLE_STATE) {
            mEditor.Manager().UserDisconnect();
            mEditor.WaitFor([&] { return mEditor.State() == cRemoteConnectionManager::IDLE_STATE; }, 10000);
        }
        SetActionTicksEnabled(false);
        cRegistryLocker locker;
        mTicks.reset();
        mScenes.reset();
        mSceneObject.reset();
    }

    // Connects through the dialog and waits until `done` holds.
    bool ConnectUntil(bool master, const std::function<bool()>& done, int timeoutMs = 30000)
    {
        mEditor.Connect(master);
        return mEditor.WaitFor(done, timeoutMs);
    }
    QString PatchFile(UWORD scene)
    {
        cRegistryLocker locker;
        return mScenes->IsPatchAllocated(scene) ? mScenes->PatchFilePath(scene) : QString();
    }

    // Stores scene `scene` in the editor's scene memory, as its scenes page does.
    void StoreInEditor(UWORD scene)
    {
        UWORD handle = 0;
        UWORD source = 0;
        {
            cRegistryLocker locker;
            handle = mScenes->GetHandle();
            source = mSceneObject ? mSceneObject->GetHandle() : UWORD(0);
        }
        GetRegistryRouter()->PostNetMessage(vxtest::MakeMessage(handle, cPatchManager::M_PATCH_STORE,
                                                                { UBYTE(scene >> 8), UBYTE(scene & 0xFF) }, source));
    }

    cEditorSide mEditor;
    std::unique_ptr<cEditorSceneObject> mSceneObject;
    std::unique_ptr<cEditorPatchManager> mScenes;
    QStringList mTexts;

private:
    cQuietTickParent mTickParent;
    std::unique_ptr<cActionTickDriver> mTicks;
};

// Where the unit keeps a scene file of the same name as the editor's.
QString UnitPatchFile(const QTemporaryDir& unitData, const QString& editorFile)
{
    const QString relative = QDir(QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME"))).relativeFilePath(GetPatchesFolder());
    return unitData.path() + QStringLiteral("/data/") + relative + QLatin1Char('/') + QFileInfo(editorFile).fileName();
}

// Gives the connections the program's own transfer managers back when a test ends, a failed check
// included: a factory left in place would make the next test's managers with the ended test's
// records.
struct sTransferFactoryRestorer
{
    ~sTransferFactoryRestorer()
    {
        cPatchRemoteConnection::SetTransferManagerFactory(cPatchRemoteConnection::MakeOnlinePatchTransferManager);
    }
};

class tst_OnlinePatchTransferEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void scenesOfTheUnitReachTheEditor()
    {
        QTemporaryDir unitData;
        vxunittest::cUnitProcess unit;
        QVERIFY(unit.Start({ QStringLiteral("--data-dir"), unitData.path() }));
        for (int scene : { 3, 7, 9 })
            QVERIFY(StoreOnUnit(unit, scene));

        sTransferRecord record;
        cOnlinePatchTransferManager* made = nullptr;
        const sTransferFactoryRestorer restorer;
        cPatchRemoteConnection::SetTransferManagerFactory([&record, &made](const std::string& host, bool master) -> QObject* {
            QObject* object = cPatchRemoteConnection::MakeOnlinePatchTransferManager(host, master);
            auto* transfer = qobject_cast<cOnlinePatchTransferManager*>(object);
            made = transfer;
            if (!transfer)
                return object;
            QObject::connect(transfer, &cOnlinePatchTransferManager::PatchTransferProgress, transfer,
                             [&record](UWORD done, UWORD total) {
                                 QMutexLocker locker(&record.mLock);
                                 record.mProgress << qMakePair(done, total);
                             }, Qt::DirectConnection);
            QObject::connect(transfer, &cOnlinePatchTransferManager::InitialPatchTranferFinished, transfer, [&record] {
                QMutexLocker locker(&record.mLock);
                ++record.mScenesFinished;
            }, Qt::DirectConnection);
            QObject::connect(transfer, &cOnlinePatchTransferManager::InitialRecallFilterTranferFinished, transfer,
                             [&record] {
                                 QMutexLocker locker(&record.mLock);
                                 ++record.mFiltersFinished;
                             }, Qt::DirectConnection);
            return object;
        });

        {
            cEditorWithScenes side(unit.Port());
            cEditorSide& editor = side.mEditor;
            const bool connected =
                side.ConnectUntil(false, [&] { return editor.State() == cRemoteConnectionManager::CONNECTED_STATE; });
            QVERIFY2(connected, qPrintable(QStringLiteral("connection state %1, transfer %2")
                                               .arg(editor.State())
                                               .arg(QLatin1String(made ? cOnlinePatchTransferManager::StateName(made->GetState())
                                                                       : "none"))));
            {
                QMutexLocker locker(&record.mLock);
                QCOMPARE(record.mProgress, (QList<QPair<UWORD, UWORD>> { { 0, 3 }, { 1, 3 }, { 2, 3 } }));
                QCOMPARE(record.mScenesFinished, 1);
                QCOMPARE(record.mFiltersFinished, 1);
            }
            QVERIFY2(side.mTexts.filter(QStringLiteral("Transferring scene")).size() > 0, qPrintable(side.mTexts.join('|')));

            // The editor's scene files are the unit's.
            for (UWORD scene : { 3, 7, 9 }) {
                const QString path = side.PatchFile(scene);
                QVERIFY(!path.isEmpty());
                const QByteArray mine = ReadAll(path);
                QVERIFY(!mine.isEmpty());
                QCOMPARE(mine, ReadAll(UnitPatchFile(unitData, path)));
            }

            // A scene stored on the unit afterwards is copied within a few ticks.
            unit.Command("store-scene 12");
            QVERIFY(editor.WaitFor([&] { return !side.PatchFile(12).isEmpty(); }, 10000));
        }
        unit.Command("quit");
    }

    // Connected as slave, a scene stored in the editor afterwards is copied to the unit: the unit's
    // patch manager lists it and holds the editor's file.
    void aSceneStoredInTheEditorReachesTheUnit()
    {
        QTemporaryDir unitData;
        vxunittest::cUnitProcess unit;
        QVERIFY(unit.Start({ QStringLiteral("--data-dir"), unitData.path() }));
        QVERIFY(StoreOnUnit(unit, 3));
        {
            cEditorWithScenes side(unit.Port(), true);
            cEditorSide& editor = side.mEditor;
            QVERIFY(
                side.ConnectUntil(false, [&] { return editor.State() == cRemoteConnectionManager::CONNECTED_STATE; }));
            QVERIFY(!side.PatchFile(3).isEmpty());
            QVERIFY(side.PatchFile(15).isEmpty());
            side.StoreInEditor(15);
            QVERIFY(editor.WaitFor([&] { return !side.PatchFile(15).isEmpty(); }, 10000));
            QVERIFY2(WaitFor([&] { return UnitScenes(unit).contains(QStringLiteral("15")); }, 10000),
                     qPrintable(UnitScenes(unit).join(',')));
            const QString path = side.PatchFile(15);
            QVERIFY(editor.WaitFor([&] { return ReadAll(UnitPatchFile(unitData, path)) == ReadAll(path); }, 10000));
            QCOMPARE(UnitScenes(unit), QStringList({ "3", "15" }));
        }
        unit.Command("quit");
    }

    // The scenes the editor took from the unit as slave replace the unit's when it connects as
    // master: the unit's scene 3 (stored again meanwhile) and scene 12 (new) give way.
    void masterConnectReplacesTheUnitsScenes()
    {
        QTemporaryDir unitData;
        vxunittest::cUnitProcess unit;
        QVERIFY(unit.Start({ QStringLiteral("--data-dir"), unitData.path() }));
        for (int scene : { 3, 7, 9 })
            QVERIFY(StoreOnUnit(unit, scene));

        cEditorWithScenes side(unit.Port());
        cEditorSide& editor = side.mEditor;
        QVERIFY(side.ConnectUntil(false, [&] { return editor.State() == cRemoteConnectionManager::CONNECTED_STATE; }));
        editor.Manager().UserDisconnect();
        QVERIFY(editor.WaitFor([&] { return editor.State() == cRemoteConnectionManager::IDLE_STATE; }, 10000));
        QMap<UWORD, QByteArray> offline;
        for (UWORD scene : { 3, 7, 9 }) {
            offline[scene] = ReadAll(side.PatchFile(scene));
            QVERIFY(!offline[scene].isEmpty());
        }

        QVERIFY(StoreOnUnit(unit, 3));
        QVERIFY(StoreOnUnit(unit, 12));
        QVERIFY(ReadAll(UnitPatchFile(unitData, side.PatchFile(3))) != offline[3]);

        editor.mStates.clear();
        side.mTexts.clear();
        QVERIFY2(side.ConnectUntil(true, [&] { return editor.State() == cRemoteConnectionManager::CONNECTED_STATE; }),
                 qPrintable(QStringLiteral("state %1, errors %2").arg(editor.State()).arg(editor.mErrors.size())));
        QVERIFY(editor.mErrors.isEmpty());
        // Scenes, then recall filters, then the live links, then connected.
        const auto at = [&](cRemoteConnectionManager::eState state) { return editor.mStates.indexOf(state); };
        QVERIFY(at(cRemoteConnectionManager::TRANSFERRING_SCENES_STATE) >= 0);
        QVERIFY(at(cRemoteConnectionManager::TRANSFERRING_SCENES_STATE) < at(cRemoteConnectionManager::TRANSFERRING_RECALL_FILTERS_STATE));
        QVERIFY(at(cRemoteConnectionManager::TRANSFERRING_RECALL_FILTERS_STATE) < at(cRemoteConnectionManager::CREATING_PARAMETER_LINKS_STATE));
        QVERIFY(at(cRemoteConnectionManager::CREATING_PARAMETER_LINKS_STATE) < at(cRemoteConnectionManager::CONNECTED_STATE));
        QVERIFY2(side.mTexts.contains(QStringLiteral("Transferring scene 3/3")), qPrintable(side.mTexts.join('|')));
        QVERIFY(side.mTexts.contains(QStringLiteral("Connected!")));

        QCOMPARE(UnitScenes(unit), QStringList({ "3", "7", "9" }));
        for (UWORD scene : { 3, 7, 9 })
            QCOMPARE(ReadAll(UnitPatchFile(unitData, side.PatchFile(scene))), offline[scene]);
        unit.Command("quit");
    }

    // A unit without an object the transfer needs: the attempt ends with the transfer's error, the
    // dialog offers the connect buttons again and the unit's scenes are untouched.
    void aMissingUnitObjectEndsTheAttempt()
    {
        QTemporaryDir unitData;
        vxunittest::cUnitProcess unit;
        QVERIFY(unit.Start({ QStringLiteral("--data-dir"), unitData.path() }));
        QVERIFY(StoreOnUnit(unit, 5));
        const sTransferFactoryRestorer restorer;
        cPatchRemoteConnection::SetTransferManagerFactory([](const std::string& host, bool) -> QObject* {
            return new cOnlinePatchTransferManager(host + "/" + cPatchManager::kObjectName, cPatchManager::kObjectName,
                                                   host + "/No Such Patch Intermediate", false);
        });
        {
            cEditorWithScenes side(unit.Port());
            cEditorSide& editor = side.mEditor;
            auto* cancel = editor.Dialog().findChild<QPushButton*>(QStringLiteral("mCancelButton"));
            bool cancelUsable = false;
            QObject::connect(&editor.Manager(), &cRemoteConnectionManager::ConnectionStateChanged, cancel,
                             [&](cRemoteConnectionManager::eState state) {
                                 if (state == cRemoteConnectionManager::TRANSFERRING_SCENES_STATE)
                                     cancelUsable = cancel->isVisibleTo(&editor.Dialog()) && cancel->isEnabled();
                             });
            QVERIFY(side.ConnectUntil(false, [&] {
                return editor.mStates.size() > 1 && editor.State() == cRemoteConnectionManager::IDLE_STATE
                    && !editor.mErrors.isEmpty();
            }));
            QVERIFY(cancelUsable);
            QCOMPARE(editor.mErrors, QList<cRemoteConnectionManager::eError>({ cRemoteConnectionManager::SCENE_TRANSFER_FAILED_ERROR }));
            QVERIFY(editor.Dialog().findChild<QPushButton*>(QStringLiteral("mConnectAsSlaveButton"))->isVisible());
            QVERIFY(!cancel->isVisible());
            QVERIFY(editor.WaitFor([&] {
                return editor.Watcher().Texts().contains(editor.Dialog().GetErrorText(
                    cRemoteConnectionManager::SCENE_TRANSFER_FAILED_ERROR));
            }, 5000));
        }
        QCOMPARE(UnitScenes(unit), QStringList({ "5" }));
        unit.Command("quit");
    }
};

VX_TEST_CLASS(tst_OnlinePatchTransferEndToEnd)
} // namespace tst_onlinepatchtransferendtoend
#include "tst_onlinepatchtransferendtoend.moc"
