// The touch-screen window of the running editor program: the program run in-process with the
// seams main.cpp registers, the window opened with a TFT key of the surface window's small strip
// and its own TFT keys clicked; closing the main window then ends the run though the touch-screen window is open. The
// window is built on the GUI thread (the start-up enquiries end on the message pump), so the keys
// reach the TFT switch manager and the dialog turns to the key's page. On a real X display
// (VX_SCREENSHOT_DIR set) the pages are written as pictures.
#include "editor/app/editormainwindow.h"
#include "editor/app/editorseams.h"
#include "editor/app/kivapplication.h"
#include "editor/surfacesim/surfacewindowseams.h"
#include "editor/surfacesim/tftbuttonsimform.h"
#include "editor/surfacesim/touchscreensimformwindow.h"
#include "editor/surfacesim/touchscreenwindowseams.h"
#include "editor/surfacesim/editorruntesthelpers.h"
#include "support/testregistry.h"
#include "touchscreen/forms/processing/processingform.h"
#include "touchscreen/shell/menuhandlerbase.h"
#include "touchscreen/shell/tftswitchrotarymanager.h"
#include "touchscreen/shell/userinterfacedialog.h"
#include "ui/switches/switchwidget.h"
#include "ui_touchscreensimformwindow.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTest>

namespace tst_editortouchscreen {

class tst_EditorTouchScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tftKeysTurnThePage();
    void powerDownWithTheApplicationsOwnWindow();

private:
    void Drive(cEditorProgram& program);
    // Writes the window's picture when a screenshot folder is given; checks one pixel of the key.
    void Shoot(cTouchScreenSimFormWindow* window, eTFTSwitchStates state, const QString& name);
};

void tst_EditorTouchScreen::initTestCase()
{
    editorruntest::PrepareEditorRun();
}

void tst_EditorTouchScreen::Shoot(cTouchScreenSimFormWindow* window, eTFTSwitchStates state, const QString& name)
{
    const QString folder = qEnvironmentVariable("VX_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QTest::qWait(300);
    const QImage shot = window->grab().toImage();
    // The lit key differs from the same key unlit (the Processing key's place shows the other state).
    cSwitchWidget* key = window->GetUi()->mTFTButtonSimForm->GetButtons()[state];
    cSwitchWidget* processing = window->GetUi()->mTFTButtonSimForm->GetButtons()[TFT_PROCESSING];
    const QPoint lit = key->mapTo(window, key->rect().center());
    const QPoint unlit = processing->mapTo(window, processing->rect().center());
    QVERIFY(shot.pixel(lit) != shot.pixel(unlit));
    QDir().mkpath(folder);
    QVERIFY(shot.save(QDir(folder).filePath(name)));
}

void tst_EditorTouchScreen::Drive(cEditorProgram&)
{
    cTouchScreenSimFormWindow* window = editorruntest::OpenTouchScreenWithTFTKey(TFT_PROCESSING);
    QVERIFY(window);
    QCOMPARE(window->thread(), qApp->thread());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    cUserInterfaceDialog* dialog = window->GetUserInterfaceDialog();
    QVERIFY(dialog && dialog->GetTFTSwitchRotaryManager());
    QCOMPARE(dialog->thread(), qApp->thread());

    const struct
    {
        eTFTSwitchStates mState;
        const char* mPicture;
    } steps[] = { { TFT_FX, "editor-touchscreen-fx.png" },
                  { TFT_SETUP, "editor-touchscreen-setup.png" },
                  { TFT_METERS, "editor-touchscreen-meters.png" },
                  { TFT_GANGING, "editor-touchscreen-ganging.png" } };
    for (const auto& step : steps) {
        cSwitchWidget* key = window->GetUi()->mTFTButtonSimForm->GetButtons()[step.mState];
        QTest::mouseClick(key, Qt::LeftButton);
        QCOMPARE(int(dialog->GetTFTSwitchRotaryManager()->GetTFTSwitchState()), int(step.mState));
        QCOMPARE(int(key->GetState()), 1);
        cMenuHandlerBase* handler = dialog->GetMenuHandler(step.mState);
        QVERIFY(handler);
        QTRY_COMPARE(dialog->GetCurrentFormHolder(), handler->GetFormHolder());
        QTRY_COMPARE(int(dialog->GetCurrentTFTState()), int(step.mState));
        Shoot(window, step.mState, QString::fromLatin1(step.mPicture));
        if (QTest::currentTestFailed())
            return;
    }
}

// With the surface window, as main.cpp makes it: its TFT keys open the touch-screen window.
void tst_EditorTouchScreen::tftKeysTurnThePage()
{
    RegisterSurfaceWindowSeams();
    QVERIFY(editorruntest::RunEditorWith([this](cEditorProgram& program) { Drive(program); }));
    cEditorSeams::SetSurfaceWindowHooks({});
}

// Without a surface window the application owns the touch-screen window and takes it along when
// Power Down shuts the system down: the dialog's power-off step must not run on after that.
void tst_EditorTouchScreen::powerDownWithTheApplicationsOwnWindow()
{
    QVERIFY(editorruntest::RunEditorWith([](cEditorProgram&) {
        QVERIFY(QTest::qWaitFor([] { return GetSeamTouchScreenWindow() != nullptr; }, 20000));
        QPointer<cTouchScreenSimFormWindow> window = GetSeamTouchScreenWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QPointer<cUserInterfaceDialog> dialog = window->GetUserInterfaceDialog();
        QVERIFY(dialog);
        dialog->ShutDown();
        QTRY_VERIFY(cKivApplication::ExistingInstance() == nullptr);
        QVERIFY(!dialog);
        QVERIFY(!window);
    }));
}

VX_TEST_CLASS(tst_EditorTouchScreen)
} // namespace tst_editortouchscreen
#include "tst_editortouchscreen.moc"
