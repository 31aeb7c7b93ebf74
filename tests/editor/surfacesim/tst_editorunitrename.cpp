// The running editor program (in-process, with its surface window) connected as slave to the unit
// program renames the unit on Setup > Config > Network, as a user does with the name key and the
// keyboard: the key shows the new name and keeps it, the unit keeps it in its unit name file and
// answers discovery with it, and the editor's own name stays as it was, so the next connect
// request still carries the editor's name. A rename made on the unit reaches the key as well; a
// greeted peer on the editor's server, without a login, cannot name the unit through the editor.
// A second editor's rename is followed by the first: its Network page, its mini home screen, the
// unit it reconnects to after a restart (by the new name, without the login), the unit its connect
// dialog offers first ("Connection/DefaultUnitName") and the dialog's list.
// The surface window's mini home screen and the connection (whose name a restart reconnects by)
// follow both renames.
#include "console/managers/uiunitnamemanager.h"
#include "editor/remote/greetedpeer.h"
#include "editor/remote/remoteendtoend.h"
#include "editor/surfacesim/editorruntesthelpers.h"
#include "editor/unit/driveneditorprocess.h"
#include "editor/surfacesim/minihomescreenform.h"
#include "model/engine/torvboxidentificationbase.h"
#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "support/testregistry.h"
#include "touchscreen/forms/config/networkform.h"
#include "touchscreen/forms/setup/setupform.h"
#include "touchscreen/shell/menuhandlerbase.h"
#include "ui/framework/formholder.h"
#include "ui/keyboards/keyboardform.h"
#include "ui/switches/switchwidget.h"
#include "ui/tabs/metatabwidget.h"
#include "ui/tabs/tabwidget.h"
#include "ui_minihomescreenform.h"
#include "ui_networkform.h"
#include "ui_setupform.h"

#include <QDirIterator>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace tst_editorunitrename {

using namespace vxremotetest;
using tManager = cRemoteConnectionManager;

static_assert(cUIUnitNameManager::kUnitBoxNameMethod == cTorvBoxIdentificationBase::M_NAME
                  && cUIUnitNameManager::kMaxUnitNameLength == cTorvBoxIdentificationBase::kNameLength,
              "the manager is linked with the box's name");

// The unit name file below a data folder, empty when there is none.
QByteArray UnitNameFileIn(const QString& folder)
{
    QDirIterator files(folder, { QStringLiteral("UnitName.dat") }, QDir::Files, QDirIterator::Subdirectories);
    if (!files.hasNext())
        return {};
    QFile file(files.next());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString OwnName()
{
    cRegistryLocker locker;
    const cStageBoxDiscoveryObjectBase* own = cDiscovery::Instance()->GetDiscoveryObject();
    return own ? QString::fromLatin1(own->GetUnitName()) : QString();
}

// Setup > Config > Network in the touch-screen window, opened with the Setup key; null when it did
// not open.
cNetworkForm* OpenNetworkPage()
{
    cTouchScreenSimFormWindow* window = editorruntest::OpenTouchScreenWithTFTKey(TFT_SETUP);
    cUserInterfaceDialog* dialog = window ? window->GetUserInterfaceDialog() : nullptr;
    cMenuHandlerBase* handler = dialog ? dialog->GetMenuHandler(TFT_SETUP) : nullptr;
    if (!handler || !QTest::qWaitFor([&] { return dialog->GetCurrentFormHolder() == handler->GetFormHolder(); }, 10000))
        return nullptr;
    auto* setup = qobject_cast<cSetupForm*>(handler->GetFormHolder()->GetPage());
    if (!setup)
        return nullptr;
    setup->GetUi()->mMetaTabWidget->RequestTabChangeToTab(setup->GetMetaTab(cSetupForm::GROUP_CONFIG));
    setup->GetUi()->mTabWidget->RequestTabChangeToTab(setup->GetTab(cSetupForm::TAB_NETWORK));
    cNetworkForm* page = nullptr;
    QTest::qWaitFor([&] { return (page = qobject_cast<cNetworkForm*>(setup->GetCurrentSubForm())) && page->isVisible(); },
                    10000);
    return page;
}

QString KeyText(const cNetworkForm* page)
{
    return page->GetLayout()->mUnitNameEdit->GetLabelText();
}

// The unit names the surface window's mini home screen and the connection give.
QString NamesShown(cInProcessEditor& editor)
{
    const auto* home = editor.Program().GetMainWindow()->findChild<cMiniHomeScreenForm*>(QStringLiteral("mMiniHomeScreen"));
    const tManager* manager = tManager::ExistingInstance();
    if (!home || !manager)
        return {};
    return home->GetUi()->mUnitNameStatusText->GetText() + QLatin1Char('|') + QString::fromStdString(manager->GetUnitName());
}

bool UnitFoundAs(const QString& name)
{
    const cKivApplication* application = cKivApplication::ExistingInstance();
    const cMultiUnitFinder* finder = application ? application->GetMultiUnitFinder() : nullptr;
    if (!finder)
        return false;
    for (const sUnit& unit : finder->GetFoundUnitsByFindText(QString::fromLatin1(cRemoteConnectionDialog::kFindText)))
        if (unit.mUnitName == name)
            return true;
    return false;
}

class tst_EditorUnitRename : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RegisterProgramSeams(eProgramSurfaceWindow::MAKE_SURFACE_WINDOW); }
    void networkPageRenamesTheConnectedUnit();
    void anotherEditorsRenameIsFollowed();
};

// The program's own seams, with the unit each reconnect after a restart asks for recorded.
class cReconnectRecordingSeams : public cEditorSeams
{
public:
    void ReconnectAfterRestart(const std::string& unitName, const std::string& unitAddress, bool master) override
    {
        mReconnects << QString::fromStdString(unitName);
        cEditorSeams::ReconnectAfterRestart(unitName, unitAddress, master);
    }
    QStringList mReconnects;
};

// The connect dialog's entries, in its order.
QStringList ListedUnits()
{
    QStringList names;
    const cRemoteConnectionDialog* dialog = GetRemoteConnectionDialog();
    if (const QComboBox* combo = dialog ? dialog->findChild<QComboBox*>() : nullptr)
        for (int i = 0; i < combo->count(); ++i)
            names << combo->itemText(i);
    return names;
}

void tst_EditorUnitRename::networkPageRenamesTheConnectedUnit()
{
    QTemporaryDir unitData;
    QVERIFY(unitData.isValid());
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({ "--data-dir", unitData.path() }));
    QVERIFY(UnitNameFileIn(unitData.path()).contains("Dravo Unit"));
    unit.Command("watch Torv_Box_Identification 1002");
    const quint16 editorPort = FreeLoopbackPort();
    cInProcessEditor editor(unit, QString(), nullptr, editorPort);
    std::unique_ptr<cGreetedPeer> peer;
    const QByteArray peerName = QByteArray("Peer Name").leftJustified(16, '\0');

    QPointer<cNetworkForm> page;
    QString ownName;
    QByteArray ownFile;
    QString keyWhenConnected;
    QString namesWhenConnected;
    QString namesAfterRename;
    QString namesAfterUnitRename;
    QString keyAfterRename;
    QString keyAfterUnitRename;
    // The name the connection is known by (a restart reconnects by it).
    std::string managerAfterRename;
    std::string managerAfterUnitRename;
    QString ownNameAfter;
    QByteArray ownFileAfter;
    int result = -1;
    const QByteArray output = vxtest::CaptureStdout([&] { result = editor.Run([&](int& phase) {
        switch (phase) {
        case 3:
            if (!cInProcessEditor::IsConnectedWithDialogShut())
                return;
            ownName = OwnName();
            ownFile = vxtest::ReadAll(GetUnitNameFile());
            page = OpenNetworkPage();
            if (!page) {
                editor.Finish();
                return;
            }
            phase = 4;
            return;
        case 4: // the unit's name is on the key: the user renames it
            if (KeyText(page) != QStringLiteral("Dravo Unit"))
                return;
            keyWhenConnected = KeyText(page);
            namesWhenConnected = NamesShown(editor);
            QTest::mouseClick(page->GetLayout()->mUnitNameEdit, Qt::LeftButton);
            page->GetUnitNameKeyboard()->SetText(QStringLiteral("FOH Left"));
            QTest::keyClick(page->GetUnitNameKeyboard(), Qt::Key_Return);
            phase = 5;
            return;
        case 5: // the unit keeps it and answers by it
            if (!UnitNameFileIn(unitData.path()).contains("FOH Left") || !UnitFoundAs(QStringLiteral("FOH Left"))
                || NamesShown(editor) != QStringLiteral("FOH Left|FOH Left"))
                return;
            keyAfterRename = KeyText(page);
            managerAfterRename = tManager::ExistingInstance()->GetUnitName();
            namesAfterRename = NamesShown(editor);
            editorruntest::SaveShot(cEditorGUIDialog::Current()->GetTouchScreenWindow(), "editor-network-unit-renamed.png");
            // A peer on the editor's server, with no login, names the unit through the manager.
            peer = std::make_unique<cGreetedPeer>(editorPort);
            peer->StartFind(cUIUnitNameManager::kObjectName);
            phase = 6;
            return;
        case 6: {
            const UWORD manager = peer->FoundHandle();
            if (manager == 0)
                return;
            peer->Send(manager, cUIUnitNameManager::kConnectedUnitNameMethod, peerName);
            peer->StartFind("Editor Connection Manager"); // answered once the write is handled
            phase = 7;
            return;
        }
        case 7: // the unit renames itself on its own page
            if (peer->FoundHandle() == 0)
                return;
            unit.Command("set Torv_Box_Identification 1002 " + QByteArray("Stage Right").leftJustified(16, '\0').toHex());
            phase = 8;
            return;
        case 8:
            if (KeyText(page) != QStringLiteral("Stage Right") || NamesShown(editor) != QStringLiteral("Stage Right|Stage Right"))
                return;
            keyAfterUnitRename = KeyText(page);
            managerAfterUnitRename = tManager::ExistingInstance()->GetUnitName();
            namesAfterUnitRename = NamesShown(editor);
            ownNameAfter = OwnName();
            ownFileAfter = vxtest::ReadAll(GetUnitNameFile());
            tManager::ExistingInstance()->UserDisconnect();
            phase = 9;
            return;
        case 9:
            if (tManager::ExistingInstance()->GetState() != tManager::IDLE_STATE)
                return;
            cInProcessEditor::ConnectAgainAsSlave();
            phase = 11;
            return;
        case 11:
            if (!cInProcessEditor::IsConnectedWithDialogShut()
                || unit.LinesWith(QStringLiteral("Editor Connection Manager: request 0x100")).size() < 2)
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
    QVERIFY(!ownName.isEmpty());
    QCOMPARE(keyWhenConnected, QStringLiteral("Dravo Unit"));
    QCOMPARE(keyAfterRename, QStringLiteral("FOH Left"));
    QCOMPARE(keyAfterUnitRename, QStringLiteral("Stage Right"));
    QCOMPARE(managerAfterRename, std::string("FOH Left"));
    QCOMPARE(managerAfterUnitRename, std::string("Stage Right"));
    QCOMPARE(namesWhenConnected, QStringLiteral("Dravo Unit|Dravo Unit"));
    QCOMPARE(namesAfterRename, QStringLiteral("FOH Left|FOH Left"));
    QCOMPARE(namesAfterUnitRename, QStringLiteral("Stage Right|Stage Right"));
    QVERIFY(UnitNameFileIn(unitData.path()).contains("Stage Right"));
    // The editor's own name is untouched, and its connect requests carry it.
    QCOMPARE(ownNameAfter, ownName);
    QCOMPARE(ownFileAfter, ownFile);
    const QString request = QStringLiteral("Editor Connection Manager: request 0x100 from \"%1\"").arg(ownName);
    QCOMPARE(unit.LinesWith(request).size(), 2);
    // The peer's name never reached the unit's box; its write was refused once.
    const QString told = QStringLiteral("VALUE Torv Box Identification 0x1002 ");
    QVERIFY(!unit.LinesWith(told + QString::fromLatin1(QByteArray("FOH Left").leftJustified(16, '\0').toHex())).isEmpty());
    QVERIFY(unit.LinesWith(told + QString::fromLatin1(peerName.toHex())).isEmpty());
    const QStringList refusals = QString::fromLatin1(output).split('\n').filter(QStringLiteral(" refused: "));
    QCOMPARE(refusals.size(), 1);
    QVERIFY2(refusals.first().contains(QStringLiteral("UI Unit Name Manager: message 0x1001 from connection ")),
             qPrintable(refusals.first()));
}

// Editors A (this process, its surface window and touch screen) and B (the whole program as a
// child process) connected as slaves to a unit whose Admin profile has a password. B renames the
// unit on its Network page: A's Network page follows, the unit keeps the name in its unit name
// file, its own pages are told it and it answers discovery by it.
// The unit's show recall then restarts both editors: each reconnects to the unit by its new name,
// without the login and without asking the unit to accept it again, and A's connect dialog lists
// the unit by its new name once A disconnects.
void tst_EditorUnitRename::anotherEditorsRenameIsFollowed()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString unitData = root.filePath(QStringLiteral("unit"));
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({ "--data-dir", unitData, "--admin-password", "secret" }));
    // What the unit's own pages are told its name is.
    const QString unitOwnName = QStringLiteral("UNIT NAME FOH Left");
    vxunittest::cDrivenEditorProcess other;
    QVERIFY(other.Start(unit, root.filePath(QStringLiteral("b")), 120000, QStringLiteral("secret")));
    QVERIFY2(other.Connect(false), qPrintable(other.Lines().join(QLatin1Char('\n'))));

    cReconnectRecordingSeams seams;
    cInProcessEditor editor(unit, QStringLiteral("secret"), &seams);
    QPointer<cNetworkForm> page;
    QString keyWhenConnected;
    QString keyAfterRename;
    std::string nameAfterRename;
    QString namesAfterRename;
    QString storedNameBefore;
    QString storedNameAfter;
    QString keyAfterRestart;
    QStringList listed;
    // The Network page of the run; a page that does not open ends the program (the checks fail).
    const auto openPage = [&] {
        page = OpenNetworkPage();
        if (!page)
            editor.Finish();
        return !page.isNull();
    };
    const int result = editor.Run([&](int& phase) {
        switch (phase) {
        case 3:
            if (!cInProcessEditor::IsConnectedWithDialogShut())
                return;
            if (!openPage())
                return;
            keyWhenConnected = KeyText(page);
            storedNameBefore = GetDefaultUnitName();
            other.Command("rename FOH Left");
            phase = 4;
            return;
        case 4: // B's rename reaches this editor and the unit
            if (KeyText(page) != QStringLiteral("FOH Left") || !UnitNameFileIn(unitData).contains("FOH Left")
                || !UnitFoundAs(QStringLiteral("FOH Left")) || !unit.HasLine(unitOwnName)
                || tManager::ExistingInstance()->GetUnitName() != "FOH Left")
                return;
            keyAfterRename = KeyText(page);
            nameAfterRename = tManager::ExistingInstance()->GetUnitName();
            namesAfterRename = NamesShown(editor);
            storedNameAfter = GetDefaultUnitName();
            editorruntest::SaveShot(editor.Program().GetMainWindow(), "editor-mini-home-unit-renamed-by-another-editor.png");
            editorruntest::SaveShot(cEditorGUIDialog::Current()->GetTouchScreenWindow(),
                                    "editor-network-unit-renamed-by-another-editor.png");
            unit.Command("show-recall");
            phase = 5;
            return;
        case 10: // the run after the restart
            if (!cInProcessEditor::IsConnectedWithDialogShut())
                return;
            if (!openPage())
                return;
            keyAfterRestart = KeyText(page);
            phase = 11;
            return;
        case 11: // B has reconnected too
            if (other.CountExact(QStringLiteral("CONNECTED")) < 2)
                return;
            tManager::ExistingInstance()->UserDisconnect();
            phase = 12;
            return;
        case 12: // the unit listed once this run's finder hears of it
            if (tManager::ExistingInstance()->GetState() != tManager::IDLE_STATE || ListedUnits().size() < 2)
                return;
            listed = ListedUnits();
            editor.Finish();
            return;
        default:
            return;
        }
    });
    QVERIFY2(editor.Failures().isEmpty(), qPrintable(editor.FailureReport()));
    QCOMPARE(result, 0);
    QCOMPARE(keyWhenConnected, QStringLiteral("Dravo Unit"));
    QCOMPARE(keyAfterRename, QStringLiteral("FOH Left"));
    QCOMPARE(nameAfterRename, std::string("FOH Left"));
    // The mini home screen follows, and the connect dialog will offer the unit by its new name.
    QCOMPARE(namesAfterRename, QStringLiteral("FOH Left|FOH Left"));
    QCOMPARE(storedNameBefore, QStringLiteral("Dravo Unit"));
    QCOMPARE(storedNameAfter, QStringLiteral("FOH Left"));
    QCOMPARE(seams.mReconnects, QStringList({ "FOH Left" }));
    QCOMPARE(keyAfterRestart, QStringLiteral("FOH Left"));
    QCOMPARE(listed, QStringList({ "Custom", "FOH Left" }));
    // One login each, in the first run; the unit was asked to accept each editor once.
    QCOMPARE(editor.Watcher().Titles().filter(QStringLiteral("Login")).size(), 1);
    QCOMPARE(other.LinesWith(QStringLiteral("DIALOG Login")).size(), 1);
    QCOMPARE(unit.LinesWith(QStringLiteral("Editor Connection Manager: request 0x100")).size(), 2);
    QVERIFY2(unit.Errors().isEmpty(), qPrintable(unit.Errors().join(QLatin1Char('\n'))));
}

VX_TEST_CLASS(tst_EditorUnitRename)

} // namespace tst_editorunitrename

#include "tst_editorunitrename.moc"
