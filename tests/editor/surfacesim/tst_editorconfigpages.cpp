// The running editor program reaches the configuration and utility pages: the Setup key of its
// touch-screen window, then "Mixer Config", "Network", "Factory Setup" (the factory marker lies on
// the USB drive) and "Diagnostics", the last also by screen state 2. On a real X display
// (VX_SCREENSHOT_DIR set) the pages are written as editor-setup-*.png.
#include "editor/surfacesim/editorruntesthelpers.h"
#include "editor/surfacesim/tftbuttonsimform.h"
#include "editor/surfacesim/touchscreenwindowseams.h"
#include "editor/surfacesim/touchscreensimformwindow.h"
#include "net/files/filemanager.h"
#include "net/services/datafolders.h"
#include "support/testregistry.h"
#include "touchscreen/forms/setup/setupform.h"
#include "touchscreen/shell/menuhandlerbase.h"
#include "ui/constants/screenstates.h"
#include "touchscreen/shell/tftswitchrotarymanager.h"
#include "touchscreen/shell/userinterfacedialog.h"
#include "ui/framework/formholder.h"
#include "ui/switches/switchwidget.h"
#include "ui/tabs/metatabwidget.h"
#include "ui/tabs/tabbar.h"
#include "ui/tabs/tabwidget.h"
#include "ui_setupform.h"
#include "ui_touchscreensimformwindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace tst_editorconfigpages {

// Sets up a temporary folder as the USB drive, runs the editor and walks its Setup form through
// four pages by tab, then reaches the last one again by screen state. Qt Test calls initTestCase
// first, so the marker and the USB paths are in place before the program starts. The test hands
// Drive to RunEditorWith, and Drive checks each page before passing the window to Shoot. A failed
// check returns only from the function it stands in, so Drive has to ask QTest whether Shoot
// failed.
class tst_EditorConfigPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void setupReachesTheConfigPages();

private:
    void Drive(cEditorProgram& program);
    void Shoot(QWidget* window, const QString& name);

    QTemporaryDir mUSB;
};

void tst_EditorConfigPages::initTestCase()
{
    // The program's surface window, whose TFT keys open the touch-screen window.
    editorruntest::PrepareEditorRun(eProgramSurfaceWindow::MAKE_SURFACE_WINDOW);
    // QFile creates no folders, so the marker's parent folder is made first: for a marker "a/b"
    // this makes "a" on the drive.
    QDir(mUSB.path()).mkpath(QFileInfo(GetFactorySetupMarkerFile()).path());
    QFile marker(mUSB.path() + QLatin1Char('/') + GetFactorySetupMarkerFile());
    // Opening for writing creates the file; it stays empty, and the destructor closes it.
    QVERIFY(marker.open(QIODevice::WriteOnly));
    cFileManager::Instance()->SetUSBPaths(mUSB.path(), mUSB.path());
}

void tst_EditorConfigPages::Shoot(QWidget* window, const QString& name)
{
    const QString folder = qEnvironmentVariable("VX_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    // The wait runs the event loop, so pending layout and paint events are handled before the
    // window is grabbed.
    QTest::qWait(300);
    QDir().mkpath(folder);
    // QImage takes the format from the suffix of the name, here .png.
    QVERIFY(window->grab().toImage().save(QDir(folder).filePath(name)));
}

void tst_EditorConfigPages::Drive(cEditorProgram&)
{
    cTouchScreenSimFormWindow* window = editorruntest::OpenTouchScreenWithTFTKey(TFT_PROCESSING);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    cUserInterfaceDialog* dialog = window->GetUserInterfaceDialog();
    QVERIFY(dialog && dialog->GetTFTSwitchRotaryManager());

    QTest::mouseClick(window->GetUi()->mTFTButtonSimForm->GetButtons()[TFT_SETUP], Qt::LeftButton);
    cMenuHandlerBase* handler = dialog->GetMenuHandler(TFT_SETUP);
    QVERIFY(handler);
    // Compares pointers, with retries: the Setup page must be the very holder its handler owns
    // before the form is taken from it.
    QTRY_COMPARE(dialog->GetCurrentFormHolder(), handler->GetFormHolder());
    auto* setup = qobject_cast<cSetupForm*>(handler->GetFormHolder()->GetPage());
    QVERIFY(setup);

    const struct
    {
        // The group is requested before its tab; mPage is the object name expected of the sub form
        // and also the message if the tab is missing.
        int mGroup;
        int mTab;
        const char* mPage;
        const char* mPicture;
    } steps[] = {
        { cSetupForm::GROUP_CONFIG, cSetupForm::TAB_MIXER_CONFIG, "cMixerConfigForm", "editor-setup-mixer-config.png" },
        { cSetupForm::GROUP_CONFIG, cSetupForm::TAB_NETWORK, "cNetworkForm", "editor-setup-network.png" },
        { cSetupForm::GROUP_CONFIG, cSetupForm::TAB_FACTORY_SETUP, "cFactorySetupForm", "editor-setup-factory.png" },
        { cSetupForm::GROUP_UTILITY, cSetupForm::TAB_DIAGNOSTICS, "cEventLogForm", "editor-setup-diagnostics.png" },
    };
    for (const auto& step : steps) {
        QVERIFY2(setup->GetTab(step.mTab) != nullptr, step.mPage);
        setup->GetUi()->mMetaTabWidget->RequestTabChangeToTab(setup->GetMetaTab(step.mGroup));
        setup->GetUi()->mTabWidget->RequestTabChangeToTab(setup->GetTab(step.mTab));
        QTRY_VERIFY(setup->GetCurrentSubForm() != nullptr);
        // Compared once, without a retry: the wait above asks only for some sub form, so the
        // requested page must be in place by now.
        QCOMPARE(setup->GetCurrentSubForm()->objectName(), QString::fromLatin1(step.mPage));
        QVERIFY(setup->GetCurrentSubForm()->isVisible());
        Shoot(window, QString::fromLatin1(step.mPicture));
        if (QTest::currentTestFailed())
            return;
    }
    // The screen state of the warning button goes to the event log as well.
    setup->GetUi()->mMetaTabWidget->RequestTabChangeToTab(setup->GetMetaTab(cSetupForm::GROUP_AUDIO));
    // The loop ended on the event log, so the audio group is requested first; otherwise the name
    // below would match without the screen state having done anything.
    setup->SetScreenState(SCREEN_STATE_DIAGNOSTICS);
    QTRY_COMPARE(setup->GetCurrentSubForm()->objectName(), QStringLiteral("cEventLogForm"));
}

void tst_EditorConfigPages::setupReachesTheConfigPages()
{
    QVERIFY(editorruntest::RunEditorWith([this](cEditorProgram& program) { Drive(program); }));
    // The file manager outlives this object, whose mUSB deletes the folder when destroyed, so the
    // paths must not stay set.
    cFileManager::Instance()->ClearUSBPaths();
}

VX_TEST_CLASS(tst_EditorConfigPages)
} // namespace tst_editorconfigpages
#include "tst_editorconfigpages.moc"
