// The running editor program whose metering repeater ("Metering Repeater") is missing: the surface,
// the touch screen's meters and the links that name the repeater keep seeking it; the program runs,
// shows its pages and ends without a fault.
#include "editor/app/editorseams.h"
#include "editor/surfacesim/editorruntesthelpers.h"
#include "editor/surfacesim/tftbuttonsimform.h"
#include "editor/surfacesim/touchscreensimformwindow.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "support/testregistry.h"
#include "touchscreen/shell/userinterfacedialog.h"
#include "ui/switches/switchwidget.h"
#include "ui_touchscreensimformwindow.h"

#include <QTemporaryDir>
#include <QTest>

namespace tst_editorwithoutrepeater {

class cNoRepeaterSeams : public cEditorSeams
{
public:
    cOstraneMeteringRepeater* CreateMeteringRepeater(const char*) override { return nullptr; }
    void DestroyMeteringRepeater(cOstraneMeteringRepeater*) override {}
};

class tst_EditorWithoutRepeater : public QObject
{
    Q_OBJECT

private slots:
    void runsAndEndsWithoutTheRepeater()
    {
        QTemporaryDir home;
        QVERIFY(editorruntest::UsePrivateHome(home));
        editorruntest::PrepareEditorRun();
        cNoRepeaterSeams seams;
        cEditorSeams::Install(&seams);
        bool pagesShown = false;
        const bool reached = editorruntest::RunEditorWith([&](cEditorProgram&) {
            QTRY_VERIFY_WITH_TIMEOUT(GetSeamTouchScreenWindow() != nullptr, 20000);
            cTouchScreenSimFormWindow* window = GetSeamTouchScreenWindow();
            window->showNormal();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            for (eTFTSwitchStates state : { TFT_METERS, TFT_PROCESSING, TFT_SCENES }) {
                QTest::mouseClick(window->GetUi()->mTFTButtonSimForm->GetButtons()[state], Qt::LeftButton);
                QTRY_COMPARE(int(window->GetUserInterfaceDialog()->GetCurrentTFTState()), int(state));
            }
            // The links naming the repeater stay queued: the builder keeps seeking it.
            QTRY_VERIFY(GetSystemBuilder()->IsBusy());
            pagesShown = true;
        });
        cEditorSeams::Install(nullptr);
        QVERIFY(reached);
        QVERIFY(pagesShown);
    }
};

VX_TEST_CLASS(tst_EditorWithoutRepeater)

} // namespace tst_editorwithoutrepeater

#include "tst_editorwithoutrepeater.moc"
