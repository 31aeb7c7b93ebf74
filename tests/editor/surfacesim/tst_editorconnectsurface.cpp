// The running editor program (in-process, with the surface window main.cpp registers) connecting
// as slave to the unit program. Offline the user opens the touch-screen window and selects input 1
// with its Sel key. The connection takes the touch-screen window down and makes it anew, hidden
// (a TFT key shows it; tst_touchscreenkept follows every rebuild). The mini home screen names the
// unit, also after the restart that a configuration change on the unit forces, whose reconnect
// starts before the unit is listed again.
#include "editor/app/kivapplication.h"
#include "editor/program/programseams.h"
#include "editor/remote/remoteendtoend.h"
#include "editor/surfacecontrols/channelbankwidget.h"
#include "editor/surfacesim/editorguidialog.h"
#include "editor/surfacesim/minihomescreenform.h"
#include "editor/surfacesim/processingsimform.h"
#include "editor/surfacesim/simchannelstripwidget.h"
#include "editor/surfacesim/tftbuttonsimform.h"
#include "editor/surfacesim/touchscreensimformwindow.h"
#include "net/core/systembuilder.h"
#include "support/mixerconfigurations.h"
#include "support/testregistry.h"
#include "ui/controls/textdisplay.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchwidget.h"
#include "ui_editorguidialog.h"
#include "ui_minihomescreenform.h"
#include "ui_processingsimform.h"
#include "ui_simchannelstripwidget.h"

#include <QTest>

namespace tst_editorconnectsurface {

using namespace vxremotetest;
using tManager = cRemoteConnectionManager;

// Whether any of the section's five blocks (preamp, HPF, gate, PEQ, compressor) shows.
bool SectionShowsBlocks(const cEditorGUIDialog* surface)
{
    const cProcessingSimForm* section = surface->GetUi()->mProcessingForm;
    const Ui::cProcessingSimForm& ui = *section->GetUi();
    for (const QWidget* layer : { ui.mPreampComponentsLayer, ui.mHPFComponentsLayer, ui.mGateComponentsLayer,
                                  ui.mPEQComponentsLayer, ui.mCompressorComponentsLayer })
        if (layer->isVisibleTo(section))
            return true;
    return false;
}

bool TouchScreenShown(const cEditorGUIDialog* surface)
{
    return surface->GetTouchScreenWindow() && surface->GetTouchScreenWindow()->isVisible();
}

QString UnitNameShown(const cEditorGUIDialog* surface)
{
    return surface->GetUi()->mMiniHomeScreen->GetUi()->mUnitNameStatusText->GetText();
}

// The Sel key of the left bank's first strip (input 1).
cSwitchWidget* FirstSelKey(const cEditorGUIDialog* surface)
{
    for (cChannelBankWidget* bank : surface->GetBanks())
        if (bank->GetBank() == BANK_LEFT && !bank->GetStrips().isEmpty())
            if (auto* strip = dynamic_cast<cSimChannelStripWidget*>(bank->GetStrips()[0]))
                return strip->GetUi()->mSelButton;
    return nullptr;
}

class tst_EditorConnectSurface : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RegisterProgramSeams(eProgramSurfaceWindow::MAKE_SURFACE_WINDOW); }
    void connectRebuildsTheTouchScreenAndNamesTheUnit();
};

void tst_EditorConnectSurface::connectRebuildsTheTouchScreenAndNamesTheUnit()
{
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({}));
    cInProcessEditor editor(unit, QString());

    // Offline: the touch-screen window opened with the Processing key, input 1 selected.
    bool keysPressed = false;
    QString offlineWait;
    editor.mConnectWhen = [&] {
        cEditorGUIDialog* surface = cEditorGUIDialog::Current();
        offlineWait = QStringLiteral("the surface and its processing section");
        if (!surface || !surface->GetTouchScreenWindow() || !surface->GetUi()->mProcessingForm->GetVisibilityManager())
            return false;
        offlineWait = QStringLiteral("an enabled Sel key");
        cSwitchWidget* sel = FirstSelKey(surface);
        if (!sel || !sel->isEnabled())
            return false;
        // The keys reach the surface model through links the start makes: on a loaded machine the
        // keys are drawn (and enabled) before the last of them is made.
        offlineWait = QStringLiteral("the start's links");
        if (!keysPressed && GetSystemBuilder()->IsBusy())
            return false;
        if (!keysPressed) {
            keysPressed = true;
            QTest::mouseClick(surface->GetUi()->mTFTButtonSimForm->GetButtons()[TFT_PROCESSING], Qt::LeftButton);
            QTest::mouseClick(sel, Qt::LeftButton);
        }
        offlineWait = QStringLiteral("the touch screen shown (%1) and the section's blocks (%2); selected: %3, "
                                     "builder busy: %4")
                          .arg(TouchScreenShown(surface))
                          .arg(SectionShowsBlocks(surface))
                          .arg(cKivUIManagerHolder::ExistingInstance()->GetSelectedChannel() != nullptr)
                          .arg(GetSystemBuilder()->IsBusy());
        return TouchScreenShown(surface) && SectionShowsBlocks(surface);
    };

    bool touchShownWhenConnected = true;
    QString unitNameWhenConnected;
    QString unitNameWhenReconnected;
    const int result = editor.Run([&](int& phase) {
        cEditorGUIDialog* surface = cEditorGUIDialog::Current();
        switch (phase) {
        case 3: // connected: the window was made anew, hidden
            if (!cInProcessEditor::IsConnectedWithDialogShut() || !surface || !surface->GetTouchScreenWindow())
                return;
            touchShownWhenConnected = TouchScreenShown(surface);
            unitNameWhenConnected = UnitNameShown(surface);
            phase = 5;
            unit.Command("mixer-config " + MixerConfigurationOption(MakeMixerConfiguration(2, 0, 4, 0, 4, 0, 1, 0, 1)).toLatin1());
            return;
        case 10: // the restart's reconnect
            if (!cInProcessEditor::IsConnectedWithDialogShut() || !surface)
                return;
            unitNameWhenReconnected = UnitNameShown(surface);
            phase = 11;
            editor.Finish();
            return;
        default:
            return;
        }
    });
    QVERIFY2(editor.Failures().isEmpty(), qPrintable(editor.FailureReport() + "\nwaiting offline for " + offlineWait));
    QCOMPARE(result, 0);
    QVERIFY(!touchShownWhenConnected);
    QCOMPARE(unitNameWhenConnected, QStringLiteral("Dravo Unit"));
    QCOMPARE(unitNameWhenReconnected, QStringLiteral("Dravo Unit"));
}

VX_TEST_CLASS(tst_EditorConnectSurface)

} // namespace tst_editorconnectsurface

#include "tst_editorconnectsurface.moc"
