// The hardware set-up, preferences, restart and USB drive dialogs against the settings store.
#include "editor/app/editortesthelpers.h"
#include "editor/app/hardwaresetupdialog.h"
#include "editor/app/preferencesdialog.h"
#include "editor/app/restartapplicationdialog.h"
#include "editor/app/restartrecord.h"
#include "editor/app/usbdrivedialog.h"
#include "net/files/filemanager.h"
#include "net/services/editorsettings.h"
#include "support/testregistry.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QDir>
#include <QTest>

namespace tst_setupdialogs {

using editortest::EditorSettings;
using editortest::ClearEditorSettings;
using editortest::StoredSettingKeys;
using editortest::WhenModalShown;
using editortest::Later;

// A USB drive dialog whose folder chooser answers with a set folder (empty: cancelled).
class cScriptedUSBDriveDialog : public cUSBDriveDialog
{
public:
    using cUSBDriveDialog::cUSBDriveDialog;
    QString mAnswer;
    // Counts the questions, so a test can tell a cancelled choice from a chooser that was never
    // opened.
    int mAsked = 0;

protected:
    // Replaces the real folder dialog, which would wait for a user and hold up the test.
    QString AskForFolder() override
    {
        ++mAsked;
        return mAnswer;
    }
};

// Finds a widget at any depth by its object name, so renaming a widget in a dialog breaks these
// tests. A missing one aborts the program at once with its name, because callers use the result
// without a check.
template <typename T>
T* Child(QWidget* parent, const char* name)
{
    T* child = parent->findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("no child %s", name);
    return child;
}

// Drives the dialogs through their named widgets and reads the outcome from the settings store,
// the restart record and the file manager. All three are shared by the whole process, so init()
// and cleanup() bring them back to a known state around each test.
class tst_SetupDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void hardwareSetupPreselects_data();
    void hardwareSetupPreselects();
    void hardwareSetupStoresChoice_data();
    void hardwareSetupStoresChoice();
    void preferencesLoadOnEveryShow();
    void preferencesUnchangedModelStoresWithoutRestart();
    void preferencesCancelStoresNothing();
    void preferencesDeclinedRestartKeepsModel();
    void restartYesRecordsReasonOneOnly();
    void usbDriveChooseConnectAndClear();
    void usbDriveCancelledChooserChangesNothing();
    void usbDriveFollowsThePresence();
    void usbDriveTextsFit();
};

// Qt Test calls this before every test function and every data row, so each starts with no stored
// keys and an empty record.
void tst_SetupDialogs::init()
{
    ClearEditorSettings();
    GetRestartRecord().Reset();
}

void tst_SetupDialogs::cleanup()
{
    // The file manager is made on first use and keeps its USB folder. Destroying it stops one
    // test's drive from showing up in the next.
    cFileManager::DestroyInstance();
    GetRestartRecord().Reset();
}

void tst_SetupDialogs::hardwareSetupPreselects_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("fifty");
    QTest::newRow("absent") << QVariant() << true;
    // An invalid QVariant leaves the key unwritten, and the Dravo-50 is then preselected.
    QTest::newRow("2") << QVariant(2) << true;
    QTest::newRow("3") << QVariant(3) << false;
    // The dialog offers only two models, and any stored number other than 2 in this table selects
    // the Dravo-140 button.
    QTest::newRow("9") << QVariant(9) << false;
}

void tst_SetupDialogs::hardwareSetupPreselects()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, fifty);
    if (stored.isValid())
        EditorSettings()->setValue(QStringLiteral("Setup/ConsoleID"), stored);
    cHardwareSetupDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Dravo Editor Setup"));
    QCOMPARE(Child<QRadioButton>(&dialog, "mDravo50RadioButton")->isChecked(), fifty);
    QCOMPARE(Child<QRadioButton>(&dialog, "mDravo140RadioButton")->isChecked(), !fifty);
    // The masked flags are empty, which means that the title bar has no context help button.
    QCOMPARE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint, Qt::WindowFlags());

    // The hint about the preferences follows the check box.
    dialog.show();
    auto* hint = Child<QLabel>(&dialog, "mPreferencesLabel");
    QVERIFY(!hint->isVisible());
    Child<QCheckBox>(&dialog, "mDoNotAskAgainCheckBox")->setChecked(true);
    QVERIFY(hint->isVisible());
    Child<QCheckBox>(&dialog, "mDoNotAskAgainCheckBox")->setChecked(false);
    QVERIFY(!hint->isVisible());
}

void tst_SetupDialogs::hardwareSetupStoresChoice_data()
{
    QTest::addColumn<bool>("chooseHundredForty");
    QTest::addColumn<bool>("doNotAsk");
    QTest::newRow("Dravo-140, ask again") << true << false;
    QTest::newRow("Dravo-50, do not ask") << false << true;
}

void tst_SetupDialogs::hardwareSetupStoresChoice()
{
    QFETCH(bool, chooseHundredForty);
    QFETCH(bool, doNotAsk);
    cHardwareSetupDialog dialog;
    // Checking one radio button of the pair releases the other, so choosing is enough and nothing
    // has to be unchecked.
    Child<QRadioButton>(&dialog, chooseHundredForty ? "mDravo140RadioButton" : "mDravo50RadioButton")->setChecked(true);
    Child<QCheckBox>(&dialog, "mDoNotAskAgainCheckBox")->setChecked(doNotAsk);
    QTest::mouseClick(Child<QPushButton>(&dialog, "mOKButton"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(GetConsoleID(), chooseHundredForty ? 3 : 2);
    // The box says "do not ask" while the setting says "ask", so the stored value is the opposite
    // of the tick.
    QCOMPARE(GetAskConsoleIDOnStart(), !doNotAsk);
}

void tst_SetupDialogs::preferencesLoadOnEveryShow()
{
    cPreferencesDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Preferences"));
    // With an empty store the first show gives the defaults: Dravo-50, ask on start (box not
    // ticked) and processing not opened on channel select.
    dialog.show();
    QVERIFY(Child<QRadioButton>(&dialog, "mDravo50RadioButton")->isChecked());
    QVERIFY(!Child<QCheckBox>(&dialog, "mDoNotAskUnitTypeOnStartup")->isChecked());
    QVERIFY(!Child<QCheckBox>(&dialog, "mOpenProcessingOnSurfaceChannelSel")->isChecked());
    dialog.hide();

    // The settings change while the dialog is hidden. The same object must pick them up at the
    // next show, so reading them once in the constructor would not do.
    SetConsoleID(3);
    SetAskConsoleIDOnStart(false);
    SetOpenProcessingOnSurfaceChannelSelect(true);
    dialog.show();
    QVERIFY(Child<QRadioButton>(&dialog, "mDravo140RadioButton")->isChecked());
    QVERIFY(Child<QCheckBox>(&dialog, "mDoNotAskUnitTypeOnStartup")->isChecked());
    QVERIFY(Child<QCheckBox>(&dialog, "mOpenProcessingOnSurfaceChannelSel")->isChecked());
}

void tst_SetupDialogs::preferencesUnchangedModelStoresWithoutRestart()
{
    cPreferencesDialog dialog;
    dialog.show();
    Child<QCheckBox>(&dialog, "mDoNotAskUnitTypeOnStartup")->setChecked(true);
    Child<QCheckBox>(&dialog, "mOpenProcessingOnSurfaceChannelSel")->setChecked(true);
    // The model was left as it was loaded, so Apply stores the two boxes and closes without
    // creating a restart dialog.
    QTest::mouseClick(Child<QPushButton>(&dialog, "mApplyButton"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(dialog.GetRestartDialog() == nullptr);
    QCOMPARE(GetAskConsoleIDOnStart(), false);
    QCOMPARE(GetOpenProcessingOnSurfaceChannelSelect(), true);
    // An unchanged model is not written either: a key that was absent stays absent instead of
    // being filled with the default.
    QVERIFY(!EditorSettings()->contains(QStringLiteral("Setup/ConsoleID")));
}

void tst_SetupDialogs::preferencesCancelStoresNothing()
{
    cPreferencesDialog dialog;
    dialog.show();
    Child<QRadioButton>(&dialog, "mDravo140RadioButton")->setChecked(true);
    Child<QCheckBox>(&dialog, "mOpenProcessingOnSurfaceChannelSel")->setChecked(true);
    QTest::mouseClick(Child<QPushButton>(&dialog, "mCancelButton"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // Looks at the whole store and not at single keys, so a setting written by mistake under any
    // name would show.
    QVERIFY(StoredSettingKeys().isEmpty());
}

void tst_SetupDialogs::preferencesDeclinedRestartKeepsModel()
{
    QStringList failures;
    cPreferencesDialog dialog;
    dialog.show();
    Child<QRadioButton>(&dialog, "mDravo140RadioButton")->setChecked(true);
    Child<QCheckBox>(&dialog, "mDoNotAskUnitTypeOnStartup")->setChecked(true);
    bool answered = false;
    // The answer is set up before the click on Apply that brings up the question. A failed
    // comparison inside the lambda leaves only the lambda; answered then stays false and the test
    // fails below.
    WhenModalShown(QStringLiteral("Restart Application"), [&answered](QDialog* restart) {
        QCOMPARE(restart->size(), QSize(470, 90));
        auto* box = restart->findChild<QDialogButtonBox*>(QStringLiteral("mButtonBox"));
        QTest::mouseClick(box->button(QDialogButtonBox::No), Qt::LeftButton);
        answered = true;
    }, &failures);
    // The question opens over the closed preferences without an event loop of its own.
    QTest::mouseClick(Child<QPushButton>(&dialog, "mApplyButton"), Qt::LeftButton);
    // The click has already returned, so the event loop must turn here for the question to be
    // shown and answered.
    QTRY_VERIFY(answered);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Declining keeps the model out of the store and the reason out of the record, while the check
    // box, which needs no restart, has been stored.
    QVERIFY(!EditorSettings()->contains(QStringLiteral("Setup/ConsoleID")));
    QCOMPARE(GetAskConsoleIDOnStart(), false);
    QVERIFY(!GetRestartRecord().HasRestartReason());
}

void tst_SetupDialogs::restartYesRecordsReasonOneOnly()
{
    // What an earlier trigger left is replaced: a record never mixes two requests.
    cRestartRecord& record = GetRestartRecord();
    // Stands for an earlier trigger. All three entries must be gone or replaced once Yes is
    // pressed.
    record.SetReconnect("Unit", "10.0.0.1", true);
    record.SetRecallPatchZero(true);
    record.SetRestartReason(RESTART_REASON_LOCAL_MIXER_CONFIGURATION_CHANGED);

    cRestartApplicationDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Restart Application"));
    // Neither way out of the loop gives -1: the Yes button ends it with 0, the time limit with 2.
    int loopResult = -1;
    // The Yes button ends the running event loop.
    Later(0, [&dialog] {
        dialog.show();
        auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("mButtonBox"));
        QTest::mouseClick(box->button(QDialogButtonBox::Yes), Qt::LeftButton);
    });
    // If Yes did not end the loop, the test would hang for ever. After 5 seconds this ends it with
    // 2, which the comparison below reports as a failure.
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    limit.start(5000);
    loopResult = QCoreApplication::exec();
    QCOMPARE(loopResult, 0);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Only reason 1 is left; the reconnection and the patch zero recall from above are gone.
    QCOMPARE(record.GetRestartReason(), 1);
    QVERIFY(!record.IsReconnectRequired());
    QVERIFY(!record.IsRecallPatchZeroRequired());
}

void tst_SetupDialogs::usbDriveChooseConnectAndClear()
{
    QTemporaryDir drive;
    cScriptedUSBDriveDialog dialog;
    dialog.mAnswer = drive.path();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("USB Drive"));
    dialog.show();
    auto* path = Child<QLabel>(&dialog, "mUSBPathLabel");
    auto* clear = Child<QPushButton>(&dialog, "mClearButton");
    // With no stored location there is nothing to clear, so the button stays hidden until a folder
    // is chosen.
    QVERIFY(path->text().isEmpty());
    QVERIFY(!clear->isVisible());

    QTest::mouseClick(Child<QPushButton>(&dialog, "mChooseButton"), Qt::LeftButton);
    QCOMPARE(dialog.mAsked, 1);
    QCOMPARE(path->text(), drive.path());
    QVERIFY(clear->isVisible());
    QCOMPARE(GetUSBDriveLocation(), drive.path());
    // The file manager keeps the folder with a closing slash, the store and the label keep it
    // without one.
    QCOMPARE(cFileManager::Instance()->GetUSBFolder(), drive.path() + QLatin1Char('/'));

    // Disconnecting keeps the stored location for the next start.
    QTRY_COMPARE_WITH_TIMEOUT(Child<QLabel>(&dialog, "mStateLabel")->text(), QStringLiteral("Connected"), 5000);
    auto* connection = Child<QPushButton>(&dialog, "mConnectionButton");
    QCOMPARE(connection->text(), QStringLiteral("Disconnect USB"));
    QTest::mouseClick(connection, Qt::LeftButton);
    QCOMPARE(GetUSBDriveLocation(), drive.path());
    QTRY_COMPARE_WITH_TIMEOUT(connection->text(), QStringLiteral("Connect USB"), 5000);

    QTest::mouseClick(clear, Qt::LeftButton);
    QVERIFY(path->text().isEmpty());
    QVERIFY(!clear->isVisible());
    // Clear goes further than Disconnect: it puts the stored location back to its default and
    // empties the folder in the file manager.
    QVERIFY(IsUSBDriveLocationDefault());
    QVERIFY(cFileManager::Instance()->GetUSBFolder().isEmpty());
}

void tst_SetupDialogs::usbDriveCancelledChooserChangesNothing()
{
    SetUSBDriveLocation(QStringLiteral("/media/stick"));
    cScriptedUSBDriveDialog dialog;
    dialog.show();
    // The chooser is to open at the stored folder, so the user does not start from scratch each
    // time.
    QCOMPARE(dialog.GetStartFolder(), QStringLiteral("/media/stick"));
    QCOMPARE(Child<QLabel>(&dialog, "mUSBPathLabel")->text(), QStringLiteral("/media/stick"));
    // mAnswer was left empty, which is the answer of a cancelled chooser. The dialog must not take
    // it for a new, empty path.
    QTest::mouseClick(Child<QPushButton>(&dialog, "mChooseButton"), Qt::LeftButton);
    QCOMPARE(dialog.mAsked, 1);
    QCOMPARE(Child<QLabel>(&dialog, "mUSBPathLabel")->text(), QStringLiteral("/media/stick"));
    QCOMPARE(GetUSBDriveLocation(), QStringLiteral("/media/stick"));
}

void tst_SetupDialogs::usbDriveFollowsThePresence()
{
    // The dialog outlives the run's file manager: it follows the one of the next run.
    QTemporaryDir drive;
    cScriptedUSBDriveDialog dialog;
    dialog.show();
    dialog.hide();
    // The dialog has already been shown with the first file manager when that one goes. Instance()
    // then makes a second, and the dialog must follow it from its next show.
    cFileManager::DestroyInstance();
    cFileManager::Instance()->SetUSBPaths(drive.path(), drive.path());
    dialog.show();
    QTRY_COMPARE_WITH_TIMEOUT(Child<QLabel>(&dialog, "mStateLabel")->text(), QStringLiteral("Connected"), 5000);
    // Removing the folder plays the part of pulling out the drive. No button is pressed, so the
    // new state can only come from watching the folder.
    QVERIFY(drive.remove());
    QTRY_COMPARE_WITH_TIMEOUT(Child<QLabel>(&dialog, "mStateLabel")->text(), QStringLiteral("Not Connected"), 5000);
    QCOMPARE(Child<QPushButton>(&dialog, "mConnectionButton")->text(), QStringLiteral("Connect USB"));
}

// A long stored path and either state of the connection: every text is shown whole within its
// widget (a path too long for the dialog elided, whole in the tool tip).
void tst_SetupDialogs::usbDriveTextsFit()
{
    QTemporaryDir drive;
    const QString longPath = drive.path() + QStringLiteral("/a folder of a very long name on the drive/and one more below it");
    // The folder really has to exist, or the drive could not become connected further down.
    QVERIFY(QDir().mkpath(longPath));
    SetUSBDriveLocation(longPath);
    cScriptedUSBDriveDialog dialog;
    dialog.show();
    // Measures the text in the widget's own font and adds a margin for what the widget draws
    // around it: 8 pixels for the button, none for the labels.
    auto fits = [](QWidget* widget, const QString& text, int margin) {
        return widget->fontMetrics().horizontalAdvance(text) + margin <= widget->width();
    };
    auto* path = Child<QLabel>(&dialog, "mUSBPathLabel");
    auto* connection = Child<QPushButton>(&dialog, "mConnectionButton");
    auto* state = Child<QLabel>(&dialog, "mStateLabel");
    QVERIFY(fits(path, path->text(), 0));
    // Either the label has room for the whole path, or it is shortened and the tool tip carries
    // all of it.
    QVERIFY(path->text() == longPath || path->toolTip() == longPath);
    // The long path must not push the dialog wider than 600 pixels.
    QVERIFY(dialog.width() <= 600);
    QTest::mouseClick(connection, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(state->text(), QStringLiteral("Connected"), 5000);
    // A new text can change the layout a little later, so the widths are polled and not measured
    // once.
    QTRY_VERIFY(fits(connection, connection->text(), 8) && fits(state, state->text(), 0));
    // The second click disconnects, which puts the other pair of texts on the same two widgets.
    QTest::mouseClick(connection, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(state->text(), QStringLiteral("Not Connected"), 5000);
    QTRY_VERIFY(fits(connection, connection->text(), 8) && fits(state, state->text(), 0));
}

VX_TEST_CLASS(tst_SetupDialogs)

} // namespace tst_setupdialogs

#include "tst_setupdialogs.moc"
