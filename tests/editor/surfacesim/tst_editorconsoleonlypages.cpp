// The running editor program and the console-only user and utility pages: its touch-screen window
// (host mode 1) offers none of them (no User Profiles, Date/Time, Calibration or Firmware tab in
// Setup, no Languages tab on the processing page), and the calibration page, made by hand while the
// program runs, drives the program's own motor-fader driver through the registered port.
#include "editor/app/editorprogram.h"
#include "editor/app/kivapplication.h"
#include "editor/surfacesim/editorruntesthelpers.h"
#include "editor/surfacesim/tftbuttonsimform.h"
#include "editor/surfacesim/touchscreensimformwindow.h"
#include "editor/surfacesim/touchscreenwindowseams.h"
#include "model/surface/kivsurface.h"
#include "model/surface/motorfaderusbdriver.h"
#include "support/testregistry.h"
#include "touchscreen/forms/processing/processingform.h"
#include "touchscreen/forms/setup/setupform.h"
#include "touchscreen/forms/utility/calibrateform.h"
#include "touchscreen/shell/userinterfacedialog.h"
#include "ui/tabs/tab.h"
#include "ui_touchscreensimformwindow.h"

#include <QTemporaryDir>
#include <QTest>

namespace tst_editorconsoleonlypages {

using editorruntest::FindIn;

// Runs the editor under a private home folder and, inside that run, checks which tabs its
// touch-screen window lacks, then steps a calibration form to its end while watching the program's
// fader driver. Check needs the running program, as the window, the surface and the driver are all
// taken from it. The form and the driver are compared at the start and the end of the sequence, so
// both must agree that it is over.
class tst_EditorConsoleOnlyPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The home is switched before the run is prepared; mHome is a member so that the folder
        // lasts for the whole test.
        QVERIFY(editorruntest::UsePrivateHome(mHome));
        editorruntest::PrepareEditorRun();
    }

    void EditorWindowOffersNoneAndCalibrationReachesTheDriver()
    {
        QVERIFY(editorruntest::RunEditorWith([this](cEditorProgram&) { Check(); }));
    }

private:
    void Check()
    {
        // The window may come up some time after the program starts, hence up to 20 seconds of
        // polling before the pointer is read.
        QTRY_VERIFY_WITH_TIMEOUT(GetSeamTouchScreenWindow() != nullptr, 20000);
        cTouchScreenSimFormWindow* window = GetSeamTouchScreenWindow();
        window->showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        cUserInterfaceDialog* dialog = window->GetUserInterfaceDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->GetHostMode(), cUserInterfaceDialog::kHostModeEditor);

        cProcessingForm* processing = nullptr;
        // The assignment sits inside the retried condition, so each poll searches again and the
        // last result stays in the variable.
        QTRY_VERIFY((processing = FindIn<cProcessingForm>(window)) != nullptr);
        cTab* languages = processing->GetTab(cProcessingForm::TAB_LANGUAGES);
        // A hidden tab passes here as well as an absent one, while the Setup tabs below must not
        // exist at all.
        QVERIFY(languages == nullptr || !languages->IsVisible());

        QTest::mouseClick(window->GetUi()->mTFTButtonSimForm->GetButtons()[TFT_SETUP], Qt::LeftButton);
        cSetupForm* setup = nullptr;
        QTRY_VERIFY((setup = FindIn<cSetupForm>(window)) != nullptr);
        for (int tab : { cSetupForm::TAB_USER_PROFILES, cSetupForm::TAB_DATE_TIME, cSetupForm::TAB_CALIBRATION,
                         cSetupForm::TAB_FIRMWARE })
            QCOMPARE(setup->GetTab(tab), nullptr);

        cKivSurface* surface = cKivApplication::ExistingInstance()->GetSurface();
        QVERIFY(surface != nullptr);
        cMotorFaderUSBDriver* driver = surface->GetMotorFaderDriver();
        QVERIFY(driver != nullptr);
        // Without a parent and on the stack, the form goes away when Check returns, while the
        // driver belongs to the program.
        cCalibrateForm calibration(nullptr);
        calibration.FaderCalibrationPressed();
        QVERIFY(driver->IsCalibrating());
        // One call for each step: were kLastStep 3, three calls would have to end the calibration
        // and bring the form back to step 0.
        for (int step = 0; step < cCalibrateForm::kLastStep; ++step)
            calibration.ContinueFaderCalibration();
        QVERIFY(!driver->IsCalibrating());
        QCOMPARE(calibration.GetFaderCalibrationStep(), 0);
    }

    QTemporaryDir mHome;
};

VX_TEST_CLASS(tst_EditorConsoleOnlyPages)

} // namespace tst_editorconsoleonlypages

#include "tst_editorconsoleonlypages.moc"
