// The running editor program (in-process, with the seams the program registers) connected as slave
// to the unit program, its touch screen on the Scenes page: while the page is shown the editor
// writes no error line, however many ticks pass (an object that reports on every tick would fill
// the event log within a minute), and the unit reports no object scanned without a tick handler.
#include "editor/remote/remoteendtoend.h"
#include "editor/surfacesim/editorruntesthelpers.h"
#include "editor/surfacesim/tftbuttonsimform.h"
#include "editor/surfacesim/touchscreensimformwindow.h"
#include "editor/surfacesim/touchscreenwindowseams.h"
#include "editor/program/programseams.h"
#include "editor/unit/unitprocess.h"
#include "net/core/netobject.h"
#include "net/core/registryrouter.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "touchscreen/forms/scenes/embeddedpatchrecallform.h"
#include "touchscreen/forms/scenes/scenestabform.h"
#include "touchscreen/shell/userinterfacedialog.h"
#include "ui/switches/switchwidget.h"
#include "ui_touchscreensimformwindow.h"

#include <QTest>
#include <atomic>
#include <cstdio>
#include <memory>

namespace tst_editorscenesquiet {

using namespace vxremotetest;
using editorruntest::FindIn;

constexpr char kQuietStart[] = "--- scenes page shown ---";
constexpr char kQuietEnd[] = "--- ticks counted ---";
// About two seconds of ticks: a report on every tick shows many times over.
constexpr int kTicks = 50;

// Counts the ticks of the editor's router (it sits in the tick list like any ticked object).
class cTickCounter : public cNetObject
{
public:
    cTickCounter()
        : cNetObject("Scenes Quiet Tick Counter", 0, true, false)
    {
    }
    ~cTickCounter() override { Unregister(); }
    void ActionTick() override { ++mTicks; }
    std::atomic<int> mTicks { 0 };
};

void Mark(const char* text)
{
    std::printf("%s\n", text);
    std::fflush(stdout);
}

class tst_EditorScenesQuiet : public QObject
{
    Q_OBJECT

private slots:
    void scenesPageWritesNoErrorLine();
};

void tst_EditorScenesQuiet::scenesPageWritesNoErrorLine()
{
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({ "--admin-password", "secret" }));
    RegisterProgramSeams(eProgramSurfaceWindow::NO_SURFACE_WINDOW);
    cInProcessEditor editor(unit, QStringLiteral("secret"));

    std::unique_ptr<cTickCounter> counter;
    bool scenesShown = false;
    int ticks = 0;
    int result = -1;
    const QByteArray output = vxtest::CaptureStdout([&] {
        result = editor.Run([&](int& phase) {
            cTouchScreenSimFormWindow* window = GetSeamTouchScreenWindow();
            switch (phase) {
            case 3: // connected: the touch screen goes to the Scenes page
                if (!cInProcessEditor::IsConnectedWithDialogShut() || !window || !window->GetUserInterfaceDialog())
                    return;
                window->showNormal();
                QTest::mouseClick(window->GetUi()->mTFTButtonSimForm->GetButtons()[TFT_SCENES], Qt::LeftButton);
                phase = 4;
                return;
            case 4: { // the page is shown with its embedded recall objects: the ticks are counted
                cScenesTabForm* form = window ? FindIn<cScenesTabForm>(window) : nullptr;
                if (!form || !form->isVisible() || !FindIn<cEmbeddedPatchRecallForm>(window))
                    return;
                scenesShown = window->GetUserInterfaceDialog()->GetCurrentTFTState() == TFT_SCENES;
                Mark(kQuietStart);
                cRegistryLocker locker;
                counter = std::make_unique<cTickCounter>();
                phase = 5;
                return;
            }
            case 5:
                if (counter->mTicks.load() < kTicks)
                    return;
                Mark(kQuietEnd);
                {
                    cRegistryLocker locker;
                    ticks = counter->mTicks.load();
                    counter.reset();
                }
                phase = 6;
                editor.Finish();
                return;
            default:
                return;
            }
        });
    });

    QVERIFY2(editor.Failures().isEmpty(), qPrintable(editor.FailureReport()));
    QCOMPARE(result, 0);
    QVERIFY(scenesShown);
    QVERIFY(ticks >= kTicks);
    const int start = output.indexOf(kQuietStart);
    const int end = output.indexOf(kQuietEnd);
    QVERIFY(start >= 0 && end > start);
    const QStringList errors = vxtest::ErrorLines(output.mid(start, end - start));
    QVERIFY2(errors.isEmpty(), qPrintable(errors.mid(0, 10).join(QLatin1Char('\n'))));
    QVERIFY2(unit.LinesWith(QStringLiteral("with no ActionTick")).isEmpty(),
             qPrintable(unit.LinesWith(QStringLiteral("with no ActionTick")).mid(0, 5).join(QLatin1Char('\n'))));
}

VX_TEST_CLASS(tst_EditorScenesQuiet)

} // namespace tst_editorscenesquiet

#include "tst_editorscenesquiet.moc"
