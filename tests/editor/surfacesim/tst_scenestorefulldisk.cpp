// The running editor program (in-process, offline), its touch screen on the Scenes page: a scene
// stored from the page while the disk is full (files cannot grow past a few KB) is said at once
// ("Scene Not Stored"), by the patch manager's failed answer rather than a time limit, and leaves
// no scene file outside the allocation table.
#include "editor/remote/remoteendtoend.h"
#include "editor/surfacesim/editorruntesthelpers.h"
#include "editor/surfacesim/tftbuttonsimform.h"
#include "editor/surfacesim/touchscreensimformwindow.h"
#include "editor/surfacesim/touchscreenwindowseams.h"
#include "editor/program/programseams.h"
#include "model/scenes/patchintermediate.h"
#include "net/services/datafolders.h"
#include "support/screenshotcapture.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"
#include "touchscreen/forms/scenes/scenesform.h"
#include "touchscreen/shell/userinterfacedialog.h"
#include "ui/controls/textdisplay.h"
#include "ui/framework/popupmessage.h"
#include "ui/lists/listboxwidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchwidget.h"
#include "ui_scenesform.h"
#include "ui_touchscreensimformwindow.h"

#include <QDir>
#include <QTest>
#include <memory>

namespace tst_scenestorefulldisk {

using namespace vxremotetest;
using editorruntest::FindIn;

cPatchIntermediate* Patches()
{
    const cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    return holder ? holder->GetPatchIntermediate() : nullptr;
}

class tst_SceneStoreFullDisk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RegisterProgramSeams(eProgramSurfaceWindow::NO_SURFACE_WINDOW); }
    void aSceneStoredOnAFullDiskIsSaidAtOnce();
};

void tst_SceneStoreFullDisk::aSceneStoredOnAFullDiskIsSaidAtOnce()
{
    vxtest::cTemporaryDataTree data;
    QVERIFY(data.IsValid());
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({}));
    cInProcessEditor editor(unit, QString());
    std::unique_ptr<vxtest::cFileSizeLimit> full;
    int step = 0;
    QString popupText;
    QStringList patchFiles;
    editor.mConnectWhen = [&] {
        cTouchScreenSimFormWindow* window = GetSeamTouchScreenWindow();
        cPatchIntermediate* patches = Patches();
        if (!window || !window->GetUserInterfaceDialog() || !patches)
            return false;
        switch (step) {
        case 0:
            window->showNormal();
            QTest::mouseClick(window->GetUi()->mTFTButtonSimForm->GetButtons()[TFT_SCENES], Qt::LeftButton);
            step = 1;
            return false;
        case 1: {
            cScenesForm* page = FindIn<cScenesForm>(window);
            if (!page || !page->isVisible() || patches->IsBusy() || !page->GetLayout()->mStoreButton->isEnabled())
                return false;
            // Scene 2, stored while files cannot grow past 2,000 bytes (the default recall filter
            // fits, the scene does not).
            page->GetLayout()->mSceneList->SelectIndex(1);
            full = std::make_unique<vxtest::cFileSizeLimit>(2000);
            emit page->GetLayout()->mStoreButton->Released();
            step = 2;
            return false;
        }
        case 2: {
            cScenesForm* page = FindIn<cScenesForm>(window);
            cPopupMessage* popup = page ? page->GetStoreFailedPopup() : nullptr;
            if (!popup || !popup->IsDisplayed())
                return false;
            full.reset();
            // The picture of the page with its message (written with VX_SCREENSHOT_DIR set).
            vxtest::CaptureWindow(*window, QStringLiteral("scene-not-stored.png"));
            QStringList lines;
            for (const cTextDisplay* text : popup->findChildren<cTextDisplay*>())
                lines << text->GetText();
            popupText = popup->objectName() + QStringLiteral(" / ") + lines.join(QLatin1Char(' '));
            patchFiles = QDir(GetPatchesFolder()).entryList(QDir::Files);
            step = 3;
            editor.Finish();
            return false;
        }
        default:
            return false;
        }
    };
    const int result = editor.Run([](int&) {});
    full.reset();
    QVERIFY2(editor.Failures().isEmpty(),
             qPrintable(QStringLiteral("step %1\n").arg(step) + editor.FailureReport()));
    QCOMPARE(result, 0);
    QVERIFY2(popupText.startsWith(QStringLiteral("Scene Not Stored / ")), qPrintable(popupText));
    QVERIFY2(popupText.contains(QStringLiteral("Scene 2 was not stored")), qPrintable(popupText));
    QVERIFY2(popupText.contains(QStringLiteral("could not be written")), qPrintable(popupText));
    // Neither the scene nor its copied recall filter stays beside the table.
    QVERIFY2(!patchFiles.contains(QStringLiteral("Patch2.dat")) && !patchFiles.contains(QStringLiteral("FilterPatch2.dat")),
             qPrintable(patchFiles.join(QLatin1Char(' '))));
}

VX_TEST_CLASS(tst_SceneStoreFullDisk)

} // namespace tst_scenestorefulldisk

#include "tst_scenestorefulldisk.moc"
