// The seams the program fills (RegisterProgramSeams, as main.cpp calls it): before the
// registration each seam holds its default, which a test's run would keep; in a run of the
// registered program every seam reaches the program's own part. Checked by name:
//   remote connection, touch-screen window, surface window, simulated strips,
//   processing page, outputs page, overview pages, signal generator panel,
//   embedded recall units, scene safes channel mapper, calibration fader port,
//   external controller manager, patch zero recall.
#include "editor/app/editorseams.h"
#include "editor/app/kivapplication.h"
#include "editor/external/externalcontrollermanager.h"
#include "editor/remote/remoteconnectionmanager.h"
#include "editor/surfacecontrols/simchannelstrip.h"
#include "editor/surfacesim/editorguidialog.h"
#include "editor/surfacesim/editorruntesthelpers.h"
#include "editor/surfacesim/simchannelstripwidget.h"
#include "editor/surfacesim/touchscreensimformwindow.h"
#include "support/testregistry.h"
#include "touchscreen/forms/audio/siggensettingsform.h"
#include "touchscreen/forms/meters/rtaform.h"
#include "touchscreen/forms/outputs/outputsform.h"
#include "touchscreen/forms/overview/inputoverviewform.h"
#include "touchscreen/forms/overview/mixoverviewform.h"
#include "touchscreen/forms/processing/processingform.h"
#include "touchscreen/forms/scenes/embeddedpatchrecallform.h"
#include "touchscreen/forms/scenes/scenesafesform.h"
#include "touchscreen/forms/utility/calibrateform.h"
#include "touchscreen/shell/shellseams.h"
#include "touchscreen/shell/userinterfacedialog.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/managers/kivuimanagerholder.h"
#include "model/scenes/patchintermediate.h"

#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

namespace tst_programseams {

struct sSeam
{
    const char* mName;
    // True when the seam reaches the program's part.
    std::function<bool()> mFilled;
};

bool RemoteConnectionFilled()
{
    const cEditorSeams::sRemoteConnectionHooks& hooks = cEditorSeams::GetRemoteConnectionHooks();
    return hooks.mCreateManager && hooks.mReconnect && hooks.mIsIdle && hooks.mDestroyManager;
}

bool SurfaceWindowFilled()
{
    return bool(cEditorSeams::GetSurfaceWindowHooks().mCreate);
}

bool TouchScreenWindowFilled()
{
    return bool(cEditorSeams::GetTouchScreenWindowHooks().mCreate);
}

bool SimulatedStripsFilled()
{
    std::unique_ptr<cSimChannelStripBase> strip(cSimChannelStripBase::Create(BANK_LEFT, 0, nullptr));
    return dynamic_cast<cSimChannelStripWidget*>(strip.get()) != nullptr;
}

bool EmbeddedRecallUnitsFilled()
{
    const cEmbeddedPatchRecallForm::sUnitSources units = cEmbeddedPatchRecallForm::GetUnitSources();
    return units.mFinder && units.mConnectedUnitAddress;
}

// The seams a test's process holds before anything is registered, and that the program's
// registration fills.
const std::vector<sSeam>& RegisteredSeams()
{
    static const std::vector<sSeam> seams = {
        { "remote connection", &RemoteConnectionFilled },
        { "touch-screen window", &TouchScreenWindowFilled },
        { "surface window", &SurfaceWindowFilled },
        { "embedded recall units", &EmbeddedRecallUnitsFilled },
    };
    return seams;
}

class tst_ProgramSeams : public QObject
{
    Q_OBJECT

private slots:
    void everySeamReachesTheProgramsPart();

private:
    void Check(cEditorProgram& program);

    QTemporaryDir mHome;
};

void tst_ProgramSeams::Check(cEditorProgram&)
{
    cEditorGUIDialog* surface = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((surface = cEditorGUIDialog::Current()) != nullptr, 20000);
    cTouchScreenSimFormWindow* touch = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((touch = surface->GetTouchScreenWindow()) != nullptr, 20000);
    cUserInterfaceDialog* dialog = touch->GetUserInterfaceDialog();
    QVERIFY(dialog);
    // The pages the shell makes itself: the processing and outputs pages.
    dialog->TFTSwitchStateChanged(TFT_IO);
    dialog->TFTSwitchStateChanged(TFT_PROCESSING);
    cProcessingForm* processing = nullptr;
    QTRY_VERIFY((processing = dialog->findChild<cProcessingForm*>()) != nullptr);

    std::vector<sSeam> seams = RegisteredSeams();
    seams.push_back({ "simulated strips", &SimulatedStripsFilled });
    seams.push_back({ "processing page", [dialog] {
                         return dialog->findChild<cProcessingForm*>() && !dialog->findChild<cProcessingFormStandIn*>();
                     } });
    seams.push_back({ "outputs page", [dialog] {
                         return dialog->findChild<cOutputsForm*>() && !dialog->findChild<cOutputsFormStandIn*>();
                     } });
    seams.push_back({ "overview pages", [processing] {
                         std::unique_ptr<cFormBase> inputs(CreateOverviewPage(processing, false));
                         std::unique_ptr<cFormBase> mixes(CreateOverviewPage(processing, true));
                         return dynamic_cast<cInputOverviewForm*>(inputs.get())
                             && dynamic_cast<cMixOverviewForm*>(mixes.get());
                     } });
    seams.push_back({ "signal generator panel", [] {
                         cRTAForm analyser;
                         return dynamic_cast<cSigGenSettingsForm*>(analyser.GetSigGenPanel()) != nullptr;
                     } });
    seams.push_back({ "scene safes channel mapper", [] { return cSceneSafesForm::GetPagesChannelMapper() != nullptr; } });
    seams.push_back({ "calibration fader port", [] { return GetRegisteredFaderCalibrationPort() != nullptr; } });
    seams.push_back({ "external controller manager", [] {
                         return dynamic_cast<cExternalControllerManager*>(cExternalControllerManagerBase::GetInstalled());
                     } });
    for (const sSeam& seam : seams)
        QVERIFY2(seam.mFilled(), seam.mName);
    QCOMPARE(GetLiveStandInPageCount(), 0);

    // Patch zero: recalled through the run's patch manager, whose end reaches the caller.
    const cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    QVERIFY(holder && holder->GetPatchIntermediate());
    QTRY_VERIFY2(holder->GetPatchIntermediate()->IsPatchManagerFound(), "patch zero recall");
    bool recalled = false;
    QObject context;
    QVERIFY2(cEditorSeams::Get().RecallPatchZero(&context, [&recalled] { recalled = true; }), "patch zero recall");
    QTRY_VERIFY2(recalled, "patch zero recall");
}

void tst_ProgramSeams::everySeamReachesTheProgramsPart()
{
    // Nothing registered yet: each seam holds its default.
    for (const sSeam& seam : RegisteredSeams())
        QVERIFY2(!seam.mFilled(), seam.mName);
    QVERIFY(!SimulatedStripsFilled());

    QVERIFY(editorruntest::UsePrivateHome(mHome));
    editorruntest::PrepareEditorRun(eProgramSurfaceWindow::MAKE_SURFACE_WINDOW);
    QVERIFY(editorruntest::RunEditorWith([this](cEditorProgram& program) { Check(program); }));
}

VX_TEST_CLASS(tst_ProgramSeams)
} // namespace tst_programseams
#include "tst_programseams.moc"
