// The Scenes page captured under Xvfb (the touchscreen.forms.scenes.screenshots test), otherwise
// rendered offscreen: the Scene Manager, the cue-list editor and its load page. With
// VX_SCREENSHOT_DIR set the pictures are written there as scenes-*.png.
#include "support/artworkfonts.h"
#include "support/screenshotcapture.h"
#include "support/testregistry.h"
#include "touchscreen/forms/scenes/loadplaylistform.h"
#include "touchscreen/forms/scenes/scenepagestesthelpers.h"
#include "touchscreen/forms/scenes/sceneplaylistform.h"
#include "touchscreen/forms/scenes/scenesform.h"
#include "touchscreen/forms/scenes/scenestabform.h"
#include "ui/framework/formholder.h"
#include "ui/framework/popupmessage.h"
#include "ui/tabs/tabwidget.h"
#include "ui/widgets/styledpanel.h"
#include "ui_loadplaylistform.h"
#include "ui_sceneplaylistform.h"
#include "ui_scenesform.h"
#include "ui_scenestabform.h"

#include <QTest>

namespace tst_scenepagescreenshots {

using scenepagestest::cScenePagesRig;

QImage Shot(QWidget& window, const QString& name)
{
    return vxtest::CaptureWindow(window, name).convertToFormat(QImage::Format_RGB32);
}

using vxtest::HasInk;

// A neutral grey of the title bands: equal channels within a few steps, darker than the text.
bool IsBandGrey(QRgb pixel)
{
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    return std::abs(r - g) <= 6 && std::abs(g - b) <= 6 && r >= 25 && r <= 150;
}

class tst_ScenePageScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void scenesPages()
    {
        cScenePagesRig rig({ 4, 8, 11 });
        rig.AnnounceName(5, "Opening");
        auto* page = new cScenesTabForm(nullptr, rig.Services());
        vxtest::SetBlackBackground(*page);
        cFormHolder holder(nullptr, page);
        holder.setFixedSize(800, 600);
        holder.ActivateForm();
        const auto onScreen = [&holder](QWidget* widget) {
            return QRect(widget->mapTo(&holder, QPoint(0, 0)), widget->size());
        };

        // The Scene Manager: the two titled bands along the left edges of their panels.
        cScenesForm* manager = page->GetScenesForm();
        manager->GetLayout()->mSceneList->SelectIndex(4);
        rig.Drain();
        QImage image = Shot(holder, QStringLiteral("scenes-manager.png"));
        QCOMPARE(image.size(), QSize(800, 600));
        const Ui_cScenesForm& ui = *manager->GetLayout();
        for (cStyledPanel* panel : { ui.mRecallControlsPanel, ui.mModifyControlPanel }) {
            const QRect band = onScreen(panel).adjusted(2, 4, 0, -4);
            const QRect bandOnly(band.left(), band.top(), 28, band.height());
            QVERIFY2(IsBandGrey(image.pixel(bandOnly.left() + 3, bandOnly.top() + 3)), qPrintable(panel->objectName()));
            QVERIFY2(HasInk(image, bandOnly), qPrintable(panel->objectName())); // the title
        }
        QVERIFY(HasInk(image, onScreen(ui.mSceneList)));
        QVERIFY(HasInk(image, onScreen(ui.mNameEdit)));
        QVERIFY(HasInk(image, onScreen(page->GetLayout()->mTabBar)));

        // The cue-list editor, then its load page over it.
        page->GetLayout()->mTabWidget->RequestTabChange(1);
        cScenePlaylistForm* editor = page->GetPlaylistForm();
        QVERIFY(editor);
        image = Shot(holder, QStringLiteral("scenes-cue-list-editor.png"));
        QVERIFY(HasInk(image, onScreen(editor->GetLayout()->mCurrentPlaylistListbox)));
        QVERIFY(HasInk(image, onScreen(editor->GetLayout()->mAllScenesListBox)));
        editor->LoadCueListButtonPressed();
        image = Shot(holder, QStringLiteral("scenes-load-cue-list.png"));
        const QRect load = onScreen(editor->GetLoadPage());
        QCOMPARE(load, QRect(210, 127, 380, 347));
        QVERIFY(HasInk(image, onScreen(editor->GetLoadPage()->GetLayout()->mCancelButton)));
        editor->GetLoadPage()->Close();
    }

    // Store pressed while a show is being recalled: "Scene Not Stored" says why, over the page.
    void aStoreRefusedDuringAShowRecallIsSaid()
    {
        cScenePagesRig rig;
        auto* page = new cScenesTabForm(nullptr, rig.Services());
        vxtest::SetBlackBackground(*page);
        cFormHolder holder(nullptr, page);
        holder.setFixedSize(800, 600);
        holder.ActivateForm();
        cScenesForm* manager = page->GetScenesForm();
        manager->GetLayout()->mSceneList->SelectIndex(6);
        rig.Drain();
        rig.mPatches->PreShowRecall();
        rig.Drain();
        emit manager->GetLayout()->mStoreButton->Released();
        rig.Drain();
        cPopupMessage* popup = manager->GetStoreFailedPopup();
        QVERIFY(popup);
        const QImage image = Shot(holder, QStringLiteral("scenes-not-stored-show-recall.png"));
        QCOMPARE(image.size(), QSize(800, 600));
        QVERIFY(HasInk(image, QRect(popup->mapTo(&holder, QPoint(0, 0)), popup->size())));
        popup->ReportPositiveAction();
    }
};

VX_TEST_CLASS(tst_ScenePageScreenshots)

} // namespace tst_scenepagescreenshots

#include "tst_scenepagescreenshots.moc"
