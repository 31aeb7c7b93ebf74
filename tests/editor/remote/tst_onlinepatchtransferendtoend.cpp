// The online patch transfer end to end: the editor side (with a scene memory of its own) connects
// as slave to the headless unit program, whose real patch manager holds scenes 3, 7 and 9.
#include "editor/remote/patchremoteconnection.h"
#include "editor/remote/remoteendtoend.h"
#include "editor/unit/unitprocess.h"
#include "model/scenes/onlinepatchtransfermanager.h"
#include "model/scenes/patchmanager.h"
#include "net/core/actiontickdriver.h"
#include "net/services/datafolders.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace tst_onlinepatchtransferendtoend {

using namespace vxremotetest;

// The editor's scene memory over no objects: it stores and serves what is transferred.
class cEditorPatchManager : public cPatchManager
{
public:
    cEditorPatchManager()
        : cPatchManager(kObjectName)
    {
    }
    bool GetNextObject(bool, char*, UBYTE*, UBYTE&) override { return false; }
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

class tst_OnlinePatchTransferEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void scenesOfTheUnitReachTheEditor()
    {
        QTemporaryDir unitData;
        vxunittest::cUnitProcess unit;
        QVERIFY(unit.Start({ QStringLiteral("--data-dir"), unitData.path() }));
        for (int scene : { 3, 7, 9 }) {
            unit.Command("store-scene " + QByteArray::number(scene));
            // Stores run one at a time: each is seen in the unit's list before the next.
            QVERIFY(WaitFor([&] {
                const int before = unit.CountLines(QStringLiteral("SCENES"));
                unit.Command("scenes");
                if (!unit.WaitForLine(QStringLiteral("SCENES"), 2000, before + 1))
                    return false;
                const QString last = unit.LinesWith(QStringLiteral("SCENES")).last();
                return last.mid(7).split(QLatin1Char(',')).contains(QString::number(scene));
            }, 10000));
        }

        sTransferRecord record;
        cOnlinePatchTransferManager* made = nullptr;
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
            cEditorSide editor(unit.Port());
            std::unique_ptr<cEditorPatchManager> scenes;
            cQuietTickParent tickParent;
            std::unique_ptr<cActionTickDriver> ticks;
            {
                cRegistryLocker locker;
                scenes = std::make_unique<cEditorPatchManager>();
                ticks = std::make_unique<cActionTickDriver>(&tickParent);
            }
            SetActionTicksEnabled(true);
            ticks->Start();
            QStringList dialogTexts;
            auto* status = editor.Dialog().findChild<QLabel*>(QStringLiteral("mConnectionStatus"));
            editor.Connect(false);
            const bool connected = editor.WaitFor([&] {
                if (status && !dialogTexts.contains(status->text()))
                    dialogTexts << status->text();
                return editor.State() == cRemoteConnectionManager::CONNECTED_STATE;
            }, 30000);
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
            QVERIFY2(dialogTexts.filter(QStringLiteral("Transferring scene")).size() > 0, qPrintable(dialogTexts.join('|')));

            // The editor's scene files are the unit's.
            const QString relative = QDir(QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME"))).relativeFilePath(GetPatchesFolder());
            const QString unitPatches = unitData.path() + QStringLiteral("/data/") + relative + QLatin1Char('/');
            for (UWORD scene : { 3, 7, 9 }) {
                QString path;
                {
                    cRegistryLocker locker;
                    QVERIFY(scenes->IsPatchAllocated(scene));
                    path = scenes->PatchFilePath(scene);
                }
                const QByteArray mine = ReadAll(path);
                QVERIFY(!mine.isEmpty());
                QCOMPARE(mine, ReadAll(unitPatches + QFileInfo(path).fileName()));
            }

            // A scene stored on the unit afterwards is copied within a few ticks.
            unit.Command("store-scene 12");
            QVERIFY(editor.WaitFor([&] {
                cRegistryLocker locker;
                return scenes->IsPatchAllocated(12);
            }, 10000));

            editor.Manager().DisconnectFromHost();
            editor.WaitFor([&] { return editor.State() == cRemoteConnectionManager::IDLE_STATE; }, 10000);
            SetActionTicksEnabled(false);
            cRegistryLocker locker;
            ticks.reset();
            scenes.reset();
        }
        cPatchRemoteConnection::SetTransferManagerFactory(cPatchRemoteConnection::MakeOnlinePatchTransferManager);
        unit.Command("quit");
    }
};

VX_TEST_CLASS(tst_OnlinePatchTransferEndToEnd)
} // namespace tst_onlinepatchtransferendtoend
#include "tst_onlinepatchtransferendtoend.moc"
