// The whole editor program in this process, connected to the headless unit: the user connects
// through the connect dialog and logs in; the unit then changes its mixer configuration, the
// editor restarts in-process ("Mixer configuration changed, reconnecting...") and reconnects as
// slave by itself, without the login dialog and without asking the unit to accept it again.
#include "editor/app/editormainwindow.h"
#include "editor/app/editornotificationwidget.h"
#include "editor/app/editorprogram.h"
#include "editor/app/editorseams.h"
#include "editor/app/editortesthelpers.h"
#include "editor/app/restartrecord.h"
#include "editor/remote/mixerconfigurationremoteconnection.h"
#include "editor/remote/remoteconnectionmanager.h"
#include "editor/remote/showmanagerremoteconnection.h"
#include "editor/remote/remoteendtoend.h"
#include "editor/unit/unitprocess.h"
#include "model/engine/torvidentification.h"
#include "model/scenes/patchintermediate.h"
#include "net/services/editorsettings.h"
#include "net/core/networktransport.h"
#include "net/core/registryrouter.h"
#include "ui/managers/kivuimanagerholder.h"
#include "support/manualclock.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace tst_remoterestart {

using namespace vxremotetest;
using tManager = cRemoteConnectionManager;

// The program's own seams, with the box's configuration read as a run ends and the restart tasks
// recorded. Every object a connection ties is the program's own (the engine box, the surface with
// its soft controls, the show manager).
class cRestartTestSeams : public cEditorSeams
{
public:
    void DestroyUIManagers() override
    {
        {
            cRegistryLocker locker;
            // The application is on its way out (no longer the instance); its box still exists.
            if (gTorvIdentification)
                mLastConfiguration = gTorvIdentification->GetMixerConfiguration();
        }
        cEditorSeams::DestroyUIManagers();
    }
    sMixerConfigurationSettings mLastConfiguration {};

private:
    // The program's own restart tasks, with their order recorded.
    bool RecallPatchZero(QObject* context, std::function<void()> done) override
    {
        mTasks << QStringLiteral("recall patch zero");
        return cEditorSeams::RecallPatchZero(context, [this, done = std::move(done)] {
            mTasks << QStringLiteral("patch zero recalled");
            done();
        });
    }
    void ReconnectAfterRestart(const std::string& unitName, const std::string& unitAddress, bool master) override
    {
        mTasks << QStringLiteral("reconnect as %1").arg(QLatin1String(master ? "master" : "slave"));
        cEditorSeams::ReconnectAfterRestart(unitName, unitAddress, master);
    }

public:
    QStringList mTasks;
};

// The show recall that follows the restart fails: the show's file is gone by then (a USB drive
// pulled, another program), or the recall ends at the show manager's time limit (its clock moved
// past the limit as the recall starts).
class cFailingRecallSeams : public cRestartTestSeams
{
public:
    enum eFailure { SHOW_GONE, TIME_LIMIT };
    explicit cFailingRecallSeams(eFailure failure)
        : mFailure(failure)
    {
    }

private:
    bool RecallShow(const sRestartShow& show, QObject* context, std::function<void(const QString&)> done) override
    {
        cShowManager* manager = cKivUIManagerHolder::ExistingInstance()->GetShowManager();
        if (mFailure == SHOW_GONE)
            QFile::remove(show.mFileInfo.absoluteFilePath());
        else
            manager->SetClock(&mClock);
        // The time limit runs out as soon as the unpacked show's members have been started.
        if (mFailure == TIME_LIMIT)
            QObject::connect(manager, &cShowManager::RecallingShow, context, [this, manager] {
                mClock.Advance(cShowManager::kDefaultTimeLimitMs);
                manager->CheckTimeLimit();
            }, Qt::SingleShotConnection);
        return cEditorSeams::RecallShow(show, context, std::move(done));
    }

    eFailure mFailure;
    vxtest::cManualClock mClock;
};

// Recalls the unit's show "Gig": RECALL_REFUSED while its save is still finishing (asked again on
// the next poll), else the recall's result, with the show's file in `showFile`.
int RecallGig(QString& showFile)
{
    cShowManager* shows = cKivUIManagerHolder::ExistingInstance()->GetShowManager();
    const cShow* show = shows->FindShow(SHOW_LOCATION_UNIT, "Gig");
    const int recall = show ? shows->RecallShow(*show) : int(cShowManager::RECALL_REFUSED);
    if (recall != cShowManager::RECALL_REFUSED)
        showFile = show->GetFile().absoluteFilePath();
    return recall;
}

// After the program recalled "Gig" while connected: its file is removed (the show lies in the
// documents folder, which the data tree does not move); then what is not as a run that restarted
// once for the show recall ends (empty when all is).
QString EndOfTheShowRestart(const cInProcessEditor& editor, cEditorProgram& program, int result, const QString& showFile)
{
    if (!showFile.isEmpty())
        QFile::remove(showFile);
    if (!editor.Failures().isEmpty())
        return editor.FailureReport();
    if (result != 0 || program.GetRunCount() != 2 || editor.FirstRunRestartReason() != RESTART_REASON_LOCAL_SHOW_RECALLED)
        return QStringLiteral("result %1, %2 runs, first restart for reason %3")
            .arg(result)
            .arg(program.GetRunCount())
            .arg(editor.FirstRunRestartReason());
    return {};
}

// The unit the connect dialog shows (its entry and the address), once the run's finder lists the
// unit ("" before).
QString UnitShownOnceListed()
{
    const cKivApplication* application = cKivApplication::ExistingInstance();
    const cMultiUnitFinder* finder = application ? application->GetMultiUnitFinder() : nullptr;
    const cRemoteConnectionDialog* dialog = GetRemoteConnectionDialog();
    if (!finder || !dialog
        || finder->GetFoundUnitsByFindText(QString::fromLatin1(cRemoteConnectionDialog::kFindText)).isEmpty())
        return {};
    return dialog->findChild<QComboBox*>(QStringLiteral("mUnitComboBox"))->currentText() + QStringLiteral(" / ")
        + dialog->findChild<QLineEdit*>(QStringLiteral("mIPAddressEdit"))->text();
}

class tst_RemoteRestart : public QObject
{
    Q_OBJECT

private slots:
    void unitConfigurationChangeRestartsAndReconnectsAsSlave();
    void localConfigurationChangeRecallsPatchZeroThenReconnectsAsMaster();
    void showRecallWhileConnectedReconnectsAsMaster();
    void aShowRecallThatFailsAfterTheRestartIsSaidAsFailed_data();
    void aShowRecallThatFailsAfterTheRestartIsSaidAsFailed();
    void strayWritesToTheWatchersRestartNothing();
    void anyShowRecallByteButZeroRestarts();
};

void tst_RemoteRestart::unitConfigurationChangeRestartsAndReconnectsAsSlave()
{
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({ "--admin-password", "secret" }));

    cRestartTestSeams seams;
    cInProcessEditor editor(unit, QStringLiteral("secret"), &seams);
    cEditorProgram& program = editor.Program();

    const sMixerConfigurationSettings changed = MakeMixerConfiguration(2, 0, 4, 0, 4, 0, 1, 0, 1);
    QStringList notices;
    bool reconnectedAsSlave = false;
    // The unit the connect dialog offers first, as the user's connect left it and after the
    // reconnect of the second run.
    QString storedUnitBefore;
    QString storedUnitAfter;
    QString shownAfter;

    editor.mOnRunStarted = [&](int) {
        cEditorNotificationWidget* notice = program.GetMainWindow()->GetNotificationWidget();
        if (notice->isVisible())
            notices << notice->GetDisplayedText();
    };
    int result = -1;
    // The editor's console lines (its error lines among them) over both runs.
    const QByteArray output = vxtest::CaptureStdout([&] { result = editor.Run([&](int& phase) {
        switch (phase) {
        case 3:
            if (!cInProcessEditor::IsConnectedWithDialogShut())
                return;
            phase = 4;
            storedUnitBefore = GetDefaultUnitName();
            unit.Command("mixer-config " + MixerConfigurationOption(changed).toLatin1());
            return;
        case 4: // waits for the restart
            return;
        case 10: // the second run reconnects by itself
            if (!cInProcessEditor::IsConnectedWithDialogShut())
                return;
            notices << program.GetMainWindow()->GetNotificationWidget()->GetDisplayedText();
            reconnectedAsSlave = !tManager::ExistingInstance()->IsMaster();
            storedUnitAfter = GetDefaultUnitName();
            phase = 11;
            return;
        case 11: // the new run's finder lists the unit
            shownAfter = UnitShownOnceListed();
            if (shownAfter.isEmpty())
                return;
            phase = 12;
            editor.Finish();
            return;
        default:
            return;
        }
    }); });

    QVERIFY2(editor.Failures().isEmpty(), qPrintable(editor.FailureReport()));
    QCOMPARE(result, 0);
    QCOMPARE(program.GetRunCount(), 2);
    QCOMPARE(editor.FoundUnit(), QStringLiteral("Dravo Unit"));
    QCOMPARE(editor.FirstRunRestartReason(), int(RESTART_REASON_UNIT_MIXER_CONFIGURATION_CHANGED));
    // Neither run wrote an error line: every object the connection ties is the program's own.
    const QStringList editorErrors = vxtest::ErrorLines(output);
    QVERIFY2(editorErrors.isEmpty(), qPrintable(editorErrors.mid(0, 10).join(QLatin1Char('\n'))));
    QVERIFY(reconnectedAsSlave);
    // The reconnect is no new choice of unit: the next connect still offers the unit by its name,
    // not its address as Custom.
    QCOMPARE(storedUnitBefore, QStringLiteral("Dravo Unit"));
    QCOMPARE(storedUnitAfter, storedUnitBefore);
    // The dialog shows the unit by its name too, once the new run lists it.
    QCOMPARE(shownAfter, QStringLiteral("Dravo Unit / 127.0.0.1"));
    QCOMPARE(notices, QStringList({ "Mixer configuration changed, reconnecting...",
                                    "Mixer configuration changed, reconnected" }));
    // One login, in the first run only.
    QCOMPARE(editor.Watcher().Titles(), QStringList({ "Login" }));
    // Two registrations of the editor connection, one acceptance request.
    QCOMPARE(unit.LinesWith(QStringLiteral("Editor Connection Manager: request 0x101")).size(), 2);
    QCOMPARE(unit.LinesWith(QStringLiteral("Editor Connection Manager: request 0x100")).size(), 1);
    // The second connection took the unit's new configuration.
    QCOMPARE(seams.mLastConfiguration, changed);
}

// A change of the editor's own mixer configuration while connected: the editor restarts, recalls
// patch zero (the settings the last run left) through the patch manager, and only then reconnects
// as master, without the login dialog.
void tst_RemoteRestart::localConfigurationChangeRecallsPatchZeroThenReconnectsAsMaster()
{
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({ "--admin-password", "secret" }));

    editortest::ClearEventLog();
    cRestartTestSeams seams;
    cInProcessEditor editor(unit, QStringLiteral("secret"), &seams);
    cEditorProgram& program = editor.Program();
    UWORD currentPatch = cPatchIntermediate::kNoPatch;
    bool connectedAsMaster = false;

    const int result = editor.Run([&](int& phase) {
        switch (phase) {
        case 3:
            if (!cInProcessEditor::IsConnectedWithDialogShut())
                return;
            phase = 4;
            // As the mixer configuration link does when the editor's own configuration changes.
            tManager::ExistingInstance()->RestartForLocalMixerConfigChange();
            return;
        case 4: // waits for the restart
            return;
        case 10: { // the second run: the recall, then the reconnection as master
            const tManager* manager = tManager::ExistingInstance();
            if (!seams.mTasks.contains(QStringLiteral("reconnect as master"))
                || !cInProcessEditor::IsConnectedWithDialogShut())
                return;
            connectedAsMaster = manager->IsMaster();
            currentPatch = cKivUIManagerHolder::Instance()->GetPatchIntermediate()->GetCurrentPatch();
            phase = 11;
            editor.Finish();
            return;
        }
        default:
            return;
        }
    });

    QVERIFY2(editor.Failures().isEmpty(), qPrintable(editor.FailureReport()));
    QCOMPARE(result, 0);
    QCOMPARE(program.GetRunCount(), 2);
    QCOMPARE(editor.FirstRunRestartReason(), int(RESTART_REASON_LOCAL_MIXER_CONFIGURATION_CHANGED));
    QCOMPARE(seams.mTasks,
             QStringList({ "recall patch zero", "patch zero recalled", "reconnect as master" }));
    const QStringList events = editortest::ReadEventLog();
    QVERIFY(!events.filter(QStringLiteral("Restarting for reason")).isEmpty());
    QVERIFY(events.filter(QStringLiteral("Patch zero recall after restart skipped")).isEmpty());
    QCOMPARE(currentPatch, UWORD(0));
    QVERIFY(connectedAsMaster);
    QCOMPARE(editor.Watcher().Titles(), QStringList({ "Login" }));
}

// A show recalled in the editor while connected: the editor restarts, recalls the show again and
// reconnects as master; the connect dialog shows the scene transfer, its scene reaches the unit,
// nothing of the dialog or the manager runs on every pass of the event loop meanwhile, and the
// dialog still shows the unit by its name.
void tst_RemoteRestart::showRecallWhileConnectedReconnectsAsMaster()
{
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({ "--admin-password", "secret" }));

    // The scene and the show stored here stay out of the other tests' editor.
    vxtest::cTemporaryDataTree dataTree;
    QVERIFY(dataTree.IsValid());
    cRestartTestSeams seams;
    cInProcessEditor editor(unit, QStringLiteral("secret"), &seams);
    cEditorProgram& program = editor.Program();
    QStringList texts;
    QStringList spinning;
    QString showFile;
    bool hookedLate = false;
    bool reconnectedAsMaster = false;
    QString storedUnitBefore;
    QString storedUnitAfter;
    QString shownAfter;
    const auto shows = [] { return cKivUIManagerHolder::ExistingInstance()->GetShowManager(); };
    const auto intermediate = [] { return cKivUIManagerHolder::ExistingInstance()->GetPatchIntermediate(); };

    const int result = editor.Run([&](int& phase) {
        switch (phase) {
        case 3:
            if (!cInProcessEditor::IsConnectedWithDialogShut() || intermediate()->IsBusy())
                return;
            phase = 4;
            QVERIFY(intermediate()->StorePatch(5));
            return;
        case 4:
            if (!intermediate()->IsPatchAllocated(5) || intermediate()->IsBusy())
                return;
            phase = 5;
            QVERIFY(shows()->ArchiveShow("Gig", SHOW_LOCATION_UNIT));
            return;
        case 5: {
            const int recall = RecallGig(showFile);
            if (recall == cShowManager::RECALL_REFUSED)
                return;
            storedUnitBefore = GetDefaultUnitName();
            phase = 6;
            QCOMPARE(recall, int(cShowManager::RECALL_STARTED));
            return;
        }
        case 6: // waits for the restart
            return;
        case 10: { // the second run: hooked before the reconnection starts
            tManager* manager = tManager::ExistingInstance();
            if (!manager)
                return;
            hookedLate = manager->GetState() != tManager::IDLE_STATE;
            // The reconnect request finds the connect dialog made (it answers the request), and
            // still idle; from then on every status it shows is recorded.
            QObject::connect(manager, &tManager::StartupConnectToUnit, manager, [&texts, &hookedLate, manager] {
                cRemoteConnectionDialog* dialog = GetRemoteConnectionDialog();
                if (!dialog || manager->GetState() != tManager::IDLE_STATE) {
                    hookedLate = true;
                    return;
                }
                auto* status = dialog->findChild<QLabel*>(QStringLiteral("mConnectionStatus"));
                const auto record = [&texts, status] {
                    if (texts.isEmpty() || texts.last() != status->text())
                        texts << status->text();
                };
                QObject::connect(manager, &tManager::ConnectionStateChanged, status, record);
                QObject::connect(manager, &tManager::TransferProgress, status, record);
            });
            phase = 11;
            return;
        }
        case 11: {
            const tManager* manager = tManager::ExistingInstance();
            for (const QObject* owner : { static_cast<const QObject*>(manager), static_cast<const QObject*>(GetRemoteConnectionDialog()) })
                for (const QTimer* timer : owner ? owner->findChildren<QTimer*>() : QList<QTimer*>())
                    if (timer->isActive() && timer->interval() == 0)
                        spinning << QString::number(manager->GetState());
            if (!cInProcessEditor::IsConnectedWithDialogShut())
                return;
            reconnectedAsMaster = manager->IsMaster();
            storedUnitAfter = GetDefaultUnitName();
            phase = 12;
            return;
        }
        case 12: // the new run's finder lists the unit
            shownAfter = UnitShownOnceListed();
            if (shownAfter.isEmpty())
                return;
            phase = 13;
            editor.Finish();
            return;
        default:
            return;
        }
    });

    const QString ending = EndOfTheShowRestart(editor, program, result, showFile);
    QVERIFY2(ending.isEmpty(), qPrintable(ending));
    QVERIFY(!hookedLate);
    QVERIFY(reconnectedAsMaster);
    // The reconnect is no new choice of unit: the dialog shows the unit by its name once the new
    // run lists it, and the next connect offers it by its name.
    QCOMPARE(storedUnitBefore, QStringLiteral("Dravo Unit"));
    QCOMPARE(storedUnitAfter, storedUnitBefore);
    QCOMPARE(shownAfter, QStringLiteral("Dravo Unit / 127.0.0.1"));
    QCOMPARE(seams.mTasks, QStringList({ "reconnect as master" }));
    QVERIFY2(texts.contains(QStringLiteral("Transferring scene 1/1")), qPrintable(texts.join('|')));
    QCOMPARE(texts.last(), QStringLiteral("Connected!"));
    QVERIFY2(spinning.isEmpty(), qPrintable(spinning.join(' ')));
    unit.Command("scenes");
    QVERIFY(unit.WaitForLine(QStringLiteral("SCENES"), 5000));
    QCOMPARE(unit.LinesWith(QStringLiteral("SCENES")).last(), QStringLiteral("SCENES 5"));
}

void tst_RemoteRestart::aShowRecallThatFailsAfterTheRestartIsSaidAsFailed_data()
{
    QTest::addColumn<int>("failure");
    QTest::newRow("the show is gone") << int(cFailingRecallSeams::SHOW_GONE);
    QTest::newRow("the time limit ends it") << int(cFailingRecallSeams::TIME_LIMIT);
}

// A show recalled while connected restarts the editor, and the recall after the restart fails: the
// notice says "Show could not be recalled" (what the show manager page says of such a failure)
// from then on, also once the editor has reconnected, and never "Show recalled". (The failure
// was only logged while the notice went on to "Show recalled, reconnected".)
void tst_RemoteRestart::aShowRecallThatFailsAfterTheRestartIsSaidAsFailed()
{
    QFETCH(int, failure);
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({ "--admin-password", "secret" }));
    vxtest::cTemporaryDataTree dataTree;
    QVERIFY(dataTree.IsValid());
    cFailingRecallSeams seams(static_cast<cFailingRecallSeams::eFailure>(failure));
    cInProcessEditor editor(unit, QStringLiteral("secret"), &seams);
    cEditorProgram& program = editor.Program();
    QString showFile;
    QStringList notices;
    const auto shows = [] { return cKivUIManagerHolder::ExistingInstance()->GetShowManager(); };

    const int result = editor.Run([&](int& phase) {
        switch (phase) {
        case 3:
            if (!cInProcessEditor::IsConnectedWithDialogShut())
                return;
            phase = 4;
            QVERIFY(shows()->ArchiveShow("Gig", SHOW_LOCATION_UNIT));
            return;
        case 4: {
            const int recall = RecallGig(showFile);
            if (recall == cShowManager::RECALL_REFUSED)
                return;
            phase = 5;
            QCOMPARE(recall, int(cShowManager::RECALL_STARTED));
            return;
        }
        case 5: // waits for the restart
            return;
        case 10: { // the second run: every text of the notice until the reconnection has ended
            const cEditorNotificationWidget* notice = program.GetMainWindow()->GetNotificationWidget();
            const QString text = notice->isVisible() ? notice->GetDisplayedText() : QString();
            if (!text.isEmpty() && (notices.isEmpty() || notices.last() != text))
                notices << text;
            if (!cInProcessEditor::IsConnectedWithDialogShut() || !notice->GetOKButton()->isVisible())
                return;
            phase = 11;
            editor.Finish();
            return;
        }
        default:
            return;
        }
    });

    const QString ending = EndOfTheShowRestart(editor, program, result, showFile);
    QVERIFY2(ending.isEmpty(), qPrintable(ending));
    QCOMPARE(seams.mTasks, QStringList({ "reconnect as master" }));
    QVERIFY2(notices.contains(QStringLiteral("Show could not be recalled, reconnecting...")), qPrintable(notices.join('|')));
    QCOMPARE(notices.last(), QStringLiteral("Show could not be recalled, reconnected"));
    QVERIFY2(notices.filter(QStringLiteral("Show recalled, reconnected")).isEmpty(), qPrintable(notices.join('|')));
}

// What restarts the program is taken only from the watched objects on their own links: a one-byte
// 01 (a mute's payload) at the show-recall watcher's methods, and a whole mixer configuration at
// the configuration watcher's, from another local object or from another handle on the unit's
// connection, are each refused with one report; the program stays connected and does not restart.
void tst_RemoteRestart::strayWritesToTheWatchersRestartNothing()
{
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({ "--admin-password", "secret" }));
    cRestartTestSeams seams;
    cInProcessEditor editor(unit, QStringLiteral("secret"), &seams);
    QElapsedTimer clock;
    bool stillConnected = false;
    int reasonAfter = -1;
    int result = -1;
    const QByteArray output = vxtest::CaptureStdout([&] { result = editor.Run([&](int& phase) {
        switch (phase) {
        case 3: {
            if (!cInProcessEditor::IsConnectedWithDialogShut())
                return;
            cRegistryLocker locker;
            bool opening = false;
            const UWORD unitConnection = GetNetworkTransport()->GetConnectionForHost("127.0.0.1", opening);
            const cNetObject* shows = GetRegistryRouter()->FindObject(cShowManagerRemoteConnection::kObjectName);
            const cNetObject* mixes = GetRegistryRouter()->FindObject(cMixerConfigurationRemoteConnection::kObjectName);
            QVERIFY(shows && mixes && unitConnection != 0);
            const sMixerConfigurationSettings other = MakeMixerConfiguration(2, 0, 4, 0, 4, 0, 1, 0, 1);
            cVXNetMessage configuration(sMixerConfigurationSettings::kMessageSize + 1);
            other.PackMessage(configuration, 0);
            const auto post = [](cVXNetMessage message, const cNetObject* to, UWORD method, UWORD connection,
                                 UWORD source) {
                message.SetDestination(to->GetHandle());
                message.SetMethod(method);
                message.SetConnectionId(connection);
                message.SetSource(source);
                GetRegistryRouter()->PostNetMessage(message);
            };
            cVXNetMessage on(1);
            on.SetUBYTE(1, 0);
            // From a local object that is not the show manager (the editor's own surface soft controls).
            const UWORD stray = GetRegistryRouter()->FindObject("Surface Soft Controls")->GetHandle();
            post(on, shows, cShowManagerRemoteConnection::M_LOCAL_SHOW_RECALLED, 0, stray);
            post(on, shows, cShowManagerRemoteConnection::M_UNIT_SHOW_RECALLED, unitConnection, 4321);
            post(configuration, mixes, cMixerConfigurationRemoteConnection::M_LOCAL_CONFIGURATION, 0, stray);
            post(configuration, mixes, cMixerConfigurationRemoteConnection::M_UNIT_CONFIGURATION, unitConnection, 4321);
            clock.start();
            phase = 4;
            return;
        }
        case 4: // the pump has long passed them; a restart would have ended this run
            if (clock.elapsed() < 1000)
                return;
            stillConnected = cInProcessEditor::IsConnectedWithDialogShut();
            reasonAfter = GetRestartRecord().GetRestartReason();
            phase = 5;
            editor.Finish();
            return;
        default:
            return;
        }
    }); });
    QVERIFY2(editor.Failures().isEmpty(), qPrintable(editor.FailureReport()));
    QCOMPARE(result, 0);
    QCOMPARE(editor.Program().GetRunCount(), 1);
    QVERIFY(stillConnected);
    QCOMPARE(reasonAfter, int(RESTART_REASON_NONE));
    QVERIFY(seams.mTasks.isEmpty());
    QCOMPARE(QString::fromLatin1(output).count(QStringLiteral("refused: not the watched")), 4);
}

// The show manager's recall state is read from its byte 0 as a flag, as its own link brings it:
// an empty message is dropped with one report, 0 restarts nothing, and 2 (with a byte after it)
// is a recall: the program restarts for a show recalled in the editor and reconnects as master.
void tst_RemoteRestart::anyShowRecallByteButZeroRestarts()
{
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({ "--admin-password", "secret" }));
    cRestartTestSeams seams;
    cInProcessEditor editor(unit, QStringLiteral("secret"), &seams);
    bool reconnectedAsMaster = false;
    int result = -1;
    const QByteArray output = vxtest::CaptureStdout([&] { result = editor.Run([&](int& phase) {
        switch (phase) {
        case 3: {
            if (!cInProcessEditor::IsConnectedWithDialogShut())
                return;
            cRegistryLocker locker;
            const cNetObject* watcher = GetRegistryRouter()->FindObject(cShowManagerRemoteConnection::kObjectName);
            const cNetObject* shows = GetRegistryRouter()->FindObject(cShowManagerRemoteConnection::kShowManagerName);
            QVERIFY(watcher && shows);
            // From the editor's own show manager, in order: empty, 0, then 2 followed by another byte.
            for (const QByteArray& payload : { QByteArray(), QByteArray(1, '\0'), QByteArray("\x02\x07", 2) }) {
                cVXNetMessage message(static_cast<UWORD>(payload.size()));
                for (int i = 0; i < payload.size(); ++i)
                    message.SetUBYTE(static_cast<UBYTE>(payload[i]), static_cast<UWORD>(i));
                message.SetDestination(watcher->GetHandle());
                message.SetMethod(cShowManagerRemoteConnection::M_LOCAL_SHOW_RECALLED);
                message.SetConnectionId(0);
                message.SetSource(shows->GetHandle());
                GetRegistryRouter()->PostNetMessage(message);
            }
            phase = 4;
            return;
        }
        case 4: // waits for the restart
            return;
        case 10:
            if (!cInProcessEditor::IsConnectedWithDialogShut())
                return;
            reconnectedAsMaster = tManager::ExistingInstance()->IsMaster();
            phase = 11;
            editor.Finish();
            return;
        default:
            return;
        }
    }); });
    QVERIFY2(editor.Failures().isEmpty(), qPrintable(editor.FailureReport()));
    QCOMPARE(result, 0);
    QCOMPARE(editor.Program().GetRunCount(), 2);
    QCOMPARE(editor.FirstRunRestartReason(), int(RESTART_REASON_LOCAL_SHOW_RECALLED));
    QVERIFY(reconnectedAsMaster);
    QCOMPARE(QString::fromLatin1(output).count(QStringLiteral("empty show recall state dropped")), 1);
    QCOMPARE(QString::fromLatin1(output).count(QStringLiteral("Bad conversion to boolean for UBYTE with value 0x2")), 1);
}

VX_TEST_CLASS(tst_RemoteRestart)

} // namespace tst_remoterestart

#include "tst_remoterestart.moc"
