// The running editor program (in-process, with the surface window main.cpp registers) against the
// unit program: the touch-screen window over every rebuild. Offline the user opens the window with
// a TFT key of the surface window's small strip, moves it and closes it (the position is stored),
// opens it again, moves it elsewhere and selects input 3 with its Sel key. Then, in turn: the
// connect, the disconnect, the second connect, the restart of a show recalled on the unit, the
// restart of a mixer configuration changed on the unit and the restart of one changed in the
// editor, each while connected. Every rebuild deletes the window without a close and carries
// nothing over: the new window is hidden and a TFT key shows it at the position of the last close,
// not of the later move. A restart builds the surface model anew, which selects its unused strip:
// nothing selects input 3 again (a connect or a disconnect leaves the model's selection as it is,
// the selection is not linked with the unit). Before the next rebuild the window is open and moved
// again and input 3 selected again.
#include "editor/app/editorprogram.h"
#include "editor/app/kivapplication.h"
#include "editor/program/programseams.h"
#include "editor/remote/remoteendtoend.h"
#include "editor/surfacecontrols/channelbankwidget.h"
#include "editor/surfacesim/editorguidialog.h"
#include "editor/surfacesim/simchannelstripwidget.h"
#include "editor/surfacesim/tftbuttonsimform.h"
#include "editor/surfacesim/touchscreensimformwindow.h"
#include "console/channels/channel.h"
#include "model/surface/bankswitchermanager.h"
#include "model/surface/kivsurface.h"
#include "model/surface/surfacechannels.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "support/mixerconfigurations.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchwidget.h"
#include "ui_editorguidialog.h"
#include "ui_simchannelstripwidget.h"

#include <QPointer>
#include <QTest>

namespace tst_touchscreenkept {

using namespace vxremotetest;
using tManager = cRemoteConnectionManager;

const QPoint kClosed(131, 57);
const QPoint kMoved(211, 97);
const sChannelStripKey kInput3 { STRIP_INPUT, 2 };

// The Sel key of the left bank's third strip (input 3).
cSwitchWidget* ThirdSelKey(const cEditorGUIDialog* surface)
{
    for (cChannelBankWidget* bank : surface->GetBanks())
        if (bank->GetBank() == BANK_LEFT && bank->GetStrips().size() > 2)
            if (auto* strip = dynamic_cast<cSimChannelStripWidget*>(bank->GetStrips()[2]))
                return strip->GetUi()->mSelButton;
    return nullptr;
}

// The surface once it has its touch-screen window and the start's links are made (else null): on
// a loaded machine a key is drawn (and enabled) before the last of them is made, and a press then
// goes nowhere.
cEditorGUIDialog* ReadySurface()
{
    cEditorGUIDialog* surface = cEditorGUIDialog::Current();
    if (!surface || !surface->GetTouchScreenWindow() || GetSystemBuilder()->IsBusy())
        return nullptr;
    const cSwitchWidget* sel = ThirdSelKey(surface);
    return sel && sel->isEnabled() ? surface : nullptr;
}

void PressTFTKey(const cEditorGUIDialog* surface, eTFTSwitchStates key)
{
    QTest::mouseClick(surface->GetUi()->mTFTButtonSimForm->GetButtons()[key], Qt::LeftButton);
}

bool Input3Selected()
{
    const cChannel* selected = cKivUIManagerHolder::ExistingInstance()->GetSelectedChannel();
    return selected && selected->GetChannelStripKey() == kInput3;
}

// Whether the surface model has its unused strip selected.
bool UnusedStripSelected()
{
    const cKivApplication* application = cKivApplication::ExistingInstance();
    cKivSurface* surface = application ? application->GetSurface() : nullptr;
    if (!surface || !surface->GetBankSwitcherManager() || !surface->GetSurfaceChannels())
        return false;
    cRegistryLocker lock;
    return surface->GetBankSwitcherManager()->GetSelectedChannel() == surface->GetSurfaceChannels()->GetUnusedChannel();
}

// The rebuilds, in order.
const QStringList& Events()
{
    static const QStringList events { "connect",     "disconnect",          "second connect",
                                      "show recall", "mixer configuration", "mixer configuration in the editor" };
    return events;
}
// The events from this one on restart the program.
constexpr int kFirstRestart = 3;

class tst_TouchScreenKept : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RegisterProgramSeams(eProgramSurfaceWindow::MAKE_SURFACE_WINDOW); }
    void everyRebuildHidesTheWindowAndSelectsTheUnusedStrip();
};

void tst_TouchScreenKept::everyRebuildHidesTheWindowAndSelectsTheUnusedStrip()
{
    vxtest::cTemporaryDataTree data;
    QVERIFY(data.IsValid());
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({}));
    cInProcessEditor editor(unit, QString());

    // The window open and moved after its last close, input 3 selected: true once it is so. The
    // window is kept to tell its replacement.
    QPointer<cTouchScreenSimFormWindow> before;
    int prepareStep = 0;
    const auto prepared = [&](cEditorGUIDialog* surface) {
        cTouchScreenSimFormWindow* window = surface->GetTouchScreenWindow();
        if (prepareStep == 0) {
            prepareStep = 1;
            if (!window->isVisible())
                PressTFTKey(surface, TFT_PROCESSING);
            window->move(kMoved);
            // (A press of the selected channel's Sel key would select another.)
            if (!Input3Selected())
                QTest::mouseClick(ThirdSelKey(surface), Qt::LeftButton);
            return false;
        }
        if (!Input3Selected() || !window->isVisible() || window->pos() != kMoved)
            return false;
        prepareStep = 0;
        before = window;
        return true;
    };

    // Offline: opened with a TFT key, moved and closed; then as before every rebuild.
    int offlineStep = 0;
    editor.mConnectWhen = [&] {
        cEditorGUIDialog* surface = ReadySurface();
        if (!surface)
            return false;
        cTouchScreenSimFormWindow* window = surface->GetTouchScreenWindow();
        if (offlineStep == 0) {
            offlineStep = 1;
            PressTFTKey(surface, TFT_SCENES);
            window->move(kClosed);
            return false;
        }
        if (offlineStep == 1) {
            if (!window->isVisible() || window->pos() != kClosed)
                return false;
            offlineStep = 2;
            window->close();
            return false;
        }
        return prepared(surface);
    };

    // After a rebuild: checked once the window is there and the links are made, then shown by a
    // TFT key; each difference from what the rebuild must leave is noted.
    QStringList wrong;
    QStringList seen;
    QString waiting;
    int checkStep = 0;
    const auto rebuilt = [&](const QString& event, bool restart) {
        waiting = QStringLiteral("%1, step %2, preparation %3").arg(event).arg(checkStep).arg(prepareStep);
        cEditorGUIDialog* surface = ReadySurface();
        if (!surface || (checkStep == 0 && before))
            return false;
        cTouchScreenSimFormWindow* window = surface->GetTouchScreenWindow();
        if (checkStep == 0) {
            if (window->isVisible())
                wrong << event + QStringLiteral(": the new window is shown by itself");
            checkStep = 1;
            PressTFTKey(surface, TFT_METERS);
            return false;
        }
        if (checkStep == 1) {
            if (!window->isVisible())
                return false;
            if (const QPoint at = window->pos(); at != kClosed)
                wrong << event + QStringLiteral(": a TFT key shows the window at %1,%2").arg(at.x()).arg(at.y());
            if (restart && (Input3Selected() || !UnusedStripSelected()))
                wrong << event + QStringLiteral(": the unused strip is not selected");
            checkStep = 2;
        }
        if (!prepared(surface))
            return false;
        checkStep = 0;
        seen << event;
        return true;
    };

    int done = 0;
    int runOfEvent = 1;
    const int result = editor.Run([&](int& phase) {
        tManager* manager = tManager::ExistingInstance();
        const QString& event = Events()[done];
        if (event == QStringLiteral("disconnect") ? manager->GetState() != tManager::IDLE_STATE
                                                  : !cInProcessEditor::IsConnectedWithDialogShut())
            return;
        // A restart's event is seen in the run after it.
        if (editor.Program().GetRunCount() < runOfEvent || !rebuilt(event, done >= kFirstRestart))
            return;
        if (++done == Events().size()) {
            editor.Finish();
            return;
        }
        const QString& next = Events()[done];
        if (next == QStringLiteral("disconnect")) {
            manager->UserDisconnect();
        } else if (next == QStringLiteral("second connect")) {
            cInProcessEditor::ConnectAgainAsSlave();
        } else {
            runOfEvent = editor.Program().GetRunCount() + 1;
            if (next == QStringLiteral("show recall"))
                unit.Command("show-recall");
            else if (next == QStringLiteral("mixer configuration"))
                unit.Command("mixer-config "
                             + MixerConfigurationOption(MakeMixerConfiguration(2, 0, 4, 0, 4, 0, 1, 0, 1)).toLatin1());
            else // as the mixer configuration link does when the editor's own configuration changes
                manager->RestartForLocalMixerConfigChange();
        }
        phase = 3 + done;
    });
    QVERIFY2(editor.Failures().isEmpty(),
             qPrintable(QStringLiteral("waiting in %1\n").arg(waiting) + editor.FailureReport()));
    QCOMPARE(result, 0);
    QCOMPARE(editor.Program().GetRunCount(), 4);
    QCOMPARE(seen, Events());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

VX_TEST_CLASS(tst_TouchScreenKept)

} // namespace tst_touchscreenkept

#include "tst_touchscreenkept.moc"
