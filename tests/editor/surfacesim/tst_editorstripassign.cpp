// The running editor program (with its surface window) reaches the real strip assignments and
// surface preferences pages: the Setup key of its touch-screen window, the "Control" group, then
// "Strip Assign" and "Surface Prefs". An input strip dragged from the "Ip" tab onto layer A of
// "Bank 1" reaches the simulated surface's first strip. On a real X display (VX_SCREENSHOT_DIR
// set) the pages are written as editor-setup-strip-assign.png and editor-setup-surface-prefs.png.
#include "editor/surfacecontrols/simchannelstrip.h"
#include "editor/surfacesim/editorguidialog.h"
#include "editor/surfacesim/editorruntesthelpers.h"
#include "editor/surfacesim/tftbuttonsimform.h"
#include "editor/surfacesim/touchscreensimformwindow.h"
#include "editor/surfacesim/touchscreenwindowseams.h"
#include "support/testregistry.h"
#include "touchscreen/forms/control/stripassignmentsform.h"
#include "touchscreen/forms/control/surfacepreferencesform.h"
#include "touchscreen/forms/setup/setupform.h"
#include "touchscreen/shell/menuhandlerbase.h"
#include "ui/constants/screenstates.h"
#include "touchscreen/shell/userinterfacedialog.h"
#include "ui/framework/formholder.h"
#include "ui/strips/channelstripwidget.h"
#include "ui/strips/stripdragsourcesframe.h"
#include "ui/strips/striplayoutmanager.h"
#include "ui/strips/striplayoutrow.h"
#include "ui/switches/switchwidget.h"
#include "ui/tabs/metatabwidget.h"
#include "ui/tabs/tabbar.h"
#include "ui/tabs/tabwidget.h"
#include "ui_setupform.h"
#include "ui_touchscreensimformwindow.h"

#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

namespace tst_editorstripassign {

// The simulated surface's strip of a bank, or null.
cSimChannelStripBase* SurfaceStrip(eBank bank, int index)
{
    // The search covers all top-level widgets, so it needs no pointer to the surface window. The
    // first strip that matches both bank and index is returned, and nothing is cached, so a caller
    // that polls gets a fresh lookup each time.
    for (QWidget* top : QApplication::topLevelWidgets())
        for (cSimChannelStripBase* strip : top->findChildren<cSimChannelStripBase*>())
            if (strip->GetBank() == bank && strip->GetStripIndex() == index)
                return strip;
    return nullptr;
}

// A null strip and a strip without a channel both give the default key, so a polling comparison
// can run before the strip has a channel.
sChannelStripKey KeyShownBy(const cSimChannelStripBase* strip)
{
    return strip && strip->GetChannel() ? strip->GetChannel()->GetChannelStripKey() : sChannelStripKey {};
}

// The helpers depend on order: OpenSetup sets the window that Shoot reads, and the form it returns
// is what ShowControlPage works on.
class tst_EditorStripAssign : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void controlPagesAndADrop();
    // The executor is set through a static call and so outlives the test object; emptying it here
    // leaves none behind for later test classes.
    void cleanupTestCase() { cStripDragProducer::SetDragExecutor({}); }

private:
    void Drive();
    cSetupForm* OpenSetup();
    cFormBase* ShowControlPage(cSetupForm* setup, int tab);
    void DragInputOntoFirstStrip(cStripAssignmentsForm* page, int input);
    void Shoot(const QString& name);

    QTemporaryDir mHome;
    // Not owned; null until OpenSetup has found the window.
    cTouchScreenSimFormWindow* mWindow = nullptr;
};

void tst_EditorStripAssign::initTestCase()
{
    // The folders are redirected before the run is prepared, so that whatever looks up the XDG
    // locations from then on lands in the temporary directory.
    QVERIFY(mHome.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(mHome.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(mHome.filePath(QStringLiteral("data"))));
    editorruntest::PrepareEditorRun(eProgramSurfaceWindow::MAKE_SURFACE_WINDOW);
}

void tst_EditorStripAssign::Shoot(const QString& name)
{
    // A failed check returns from this helper only; Drive carries on, with the failure recorded.
    QVERIFY(editorruntest::SaveShot(mWindow, name, 300));
}

cSetupForm* tst_EditorStripAssign::OpenSetup()
{
    // With the surface window, the touch-screen window is the surface window's own.
    const auto touchScreen = [] {
        cEditorGUIDialog* surface = cEditorGUIDialog::Current();
        return surface && surface->GetTouchScreenWindow() ? surface->GetTouchScreenWindow()
                                                           : GetSeamTouchScreenWindow();
    };
    // The window appears some time after the program starts, so the lambda is evaluated anew on
    // each poll, for up to 20 seconds.
    if (!QTest::qWaitFor([&] { return touchScreen() != nullptr; }, 20000))
        return nullptr;
    mWindow = touchScreen();
    mWindow->showNormal();
    if (!QTest::qWaitForWindowExposed(mWindow))
        return nullptr;
    cUserInterfaceDialog* dialog = mWindow->GetUserInterfaceDialog();
    QTest::mouseClick(mWindow->GetUi()->mTFTButtonSimForm->GetButtons()[TFT_SETUP], Qt::LeftButton);
    cMenuHandlerBase* handler = dialog ? dialog->GetMenuHandler(TFT_SETUP) : nullptr;
    // A null dialog also leaves the handler null, so the short circuit keeps the lambda from
    // dereferencing it. The click has taken effect once the dialog's current form holder is the
    // Setup handler's own.
    if (!handler || !QTest::qWaitFor([&] { return dialog->GetCurrentFormHolder() == handler->GetFormHolder(); }))
        return nullptr;
    auto* setup = qobject_cast<cSetupForm*>(handler->GetFormHolder()->GetPage());
    // This only requests the group change; Drive waits for the tab to become current before it
    // asks for a page.
    if (setup)
        setup->GetUi()->mMetaTabWidget->RequestTabChangeToTab(setup->GetMetaTab(cSetupForm::GROUP_CONTROL));
    return setup;
}

cFormBase* tst_EditorStripAssign::ShowControlPage(cSetupForm* setup, int tab)
{
    setup->GetUi()->mTabWidget->RequestTabChangeToTab(setup->GetTab(tab));
    // The page may still be null just after the request, so each poll tests the pointer before its
    // visibility. On a timeout the null result also fails the caller's cast and check.
    if (!QTest::qWaitFor([&] { return setup->GetPage(tab) && setup->GetPage(tab)->isVisible(); }))
        return nullptr;
    return setup->GetPage(tab);
}

// Touches the input's strip in the "Ip" tab; the drag it starts enters the first slot of the
// grid's focused row and is dropped there, as the platform's drag would deliver it.
void tst_EditorStripAssign::DragInputOntoFirstStrip(cStripAssignmentsForm* page, int input)
{
    cStripLayoutManager* grid = page->GetStripLayoutManagerForBank(BANK_LEFT);
    // Drive later reads the key at row 0, slot 0, so the drop is checked correctly only while the
    // focused row is the first.
    cStripLayoutRow* row = grid->GetRows().at(grid->GetFocusedRowIndex());
    const QPoint at = row->StripAt(0)->geometry().center();
    bool dropped = false;
    // This takes the place of the platform's drag loop. sendEvent delivers synchronously, enter
    // before drop, so the result is known when the lambda returns. The flag stays false if no drag
    // starts or the row refuses the drop.
    cStripDragProducer::SetDragExecutor([&](QDrag* drag, Qt::DropAction action) {
        QDragEnterEvent enter(at, action, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(row, &enter);
        QDropEvent drop(at, action, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(row, &drop);
        dropped = drop.isAccepted();
        return action;
    });
    cChannelStripWidget* source = page->GetSourceFrame(cStripAssignmentsForm::SOURCE_INPUT)->GetStrips().at(input);
    // The drag has to run inside this emit, because the executor is removed straight afterwards.
    emit source->Touched(source, QPoint(4, 4));
    cStripDragProducer::SetDragExecutor({});
    // Checked only after the executor is cleared: a failing QVERIFY returns at once and would
    // otherwise leave a lambda holding references to dead locals.
    QVERIFY(dropped);
}

void tst_EditorStripAssign::Drive()
{
    cSetupForm* setup = OpenSetup();
    QVERIFY(setup);
    QTRY_COMPARE(setup->GetUi()->mMetaTabWidget->GetCurrentTab(), setup->GetMetaTab(cSetupForm::GROUP_CONTROL));

    auto* prefs = dynamic_cast<cSurfacePreferencesForm*>(ShowControlPage(setup, cSetupForm::TAB_SURFACE_PREFS));
    QVERIFY(prefs);
    Shoot(QStringLiteral("editor-setup-surface-prefs.png"));

    // Shown last, so that the assignment grid is the visible page when the drag takes place.
    auto* page = dynamic_cast<cStripAssignmentsForm*>(ShowControlPage(setup, cSetupForm::TAB_STRIP_ASSIGN));
    QVERIFY(page);
    QCOMPARE(page->GetCurrentBank(), int(BANK_LEFT));
    QTRY_VERIFY_WITH_TIMEOUT(SurfaceStrip(BANK_LEFT, 0) != nullptr, 10000);
    // Strip numbers count from zero here: 5 is passed on as the list index and picks the sixth
    // strip of the input source frame.
    const sChannelStripKey input { STRIP_INPUT, 5 };
    // The surface strip must start with a different key, or the match after the drop would prove
    // nothing.
    QVERIFY(KeyShownBy(SurfaceStrip(BANK_LEFT, 0)) != input);
    DragInputOntoFirstStrip(page, input.mStripNumber);
    // The grid is compared at once because the drop was handled synchronously; the surface strip
    // follows later, so its key is polled for up to 10 seconds.
    QCOMPARE(page->GetStripLayoutManagerForBank(BANK_LEFT)->GetStripKeys().at(0).at(0), input);
    QTRY_COMPARE_WITH_TIMEOUT(KeyShownBy(SurfaceStrip(BANK_LEFT, 0)), input, 10000);
    Shoot(QStringLiteral("editor-setup-strip-assign.png"));
}

void tst_EditorStripAssign::controlPagesAndADrop()
{
    // A failed check in Drive merely returns from Drive, but Qt Test still counts it against this
    // slot, whatever the run itself returns.
    QVERIFY(editorruntest::RunEditorWith([this](cEditorProgram&) { Drive(); }));
}

VX_TEST_CLASS(tst_EditorStripAssign)

} // namespace tst_editorstripassign

#include "tst_editorstripassign.moc"
