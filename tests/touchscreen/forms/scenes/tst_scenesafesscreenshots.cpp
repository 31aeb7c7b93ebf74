// The scene safes page in both modes (table and Others panel) and the embedded recall page,
// captured under Xvfb (the touchscreen.forms.scenes.safes.screenshots test), otherwise rendered
// offscreen. With VX_SCREENSHOT_DIR set the pictures are written there as scene-safes-*.png.
#include "support/artworkfonts.h"
#include "support/screenshotcapture.h"
#include "support/testregistry.h"
#include "touchscreen/forms/scenes/embeddedpatchrecallform.h"
#include "touchscreen/forms/scenes/scenesafesform.h"
#include "touchscreen/forms/scenes/scenesafestablemodel.h"
#include "touchscreen/forms/scenes/scenesafestesthelpers.h"
#include "touchscreen/forms/scenes/scenesform.h"
#include "ui/framework/formholder.h"
#include "ui/switches/switchwidget.h"
#include "ui/tabs/tableview.h"
#include "ui/widgets/styledpanel.h"
#include "ui_scenesafesform.h"
#include "ui_scenesform.h"

#include <QTest>

namespace tst_scenesafesscreenshots {

using scenesafestest::cSafesRig;
using vxtest::HasInk;

QImage Shot(QWidget& window, const QString& name)
{
    // One fixed format without alpha, so the pixel checks below read opaque colours whatever
    // format the capture came in.
    return vxtest::CaptureWindow(window, name).convertToFormat(QImage::Format_RGB32);
}

// Each channel must be within the tolerance by itself, limits included, and alpha is ignored: 80
// with tolerance 2 accepts 78 to 82.
bool Near(QRgb pixel, QColor expected, int tolerance)
{
    return std::abs(qRed(pixel) - expected.red()) <= tolerance && std::abs(qGreen(pixel) - expected.green()) <= tolerance
        && std::abs(qBlue(pixel) - expected.blue()) <= tolerance;
}

// A colour of the given alpha over the pixel beneath.
QColor Over(QColor colour, QRgb below)
{
    // Adding 0.5 before int() truncates rounds to the nearest value. With 155 at alpha 150, a is
    // about 0.588: over black a channel gives 91, over white 196.
    const double a = colour.alphaF();
    return QColor(int(colour.red() * a + qRed(below) * (1 - a) + 0.5), int(colour.green() * a + qGreen(below) * (1 - a) + 0.5),
                  int(colour.blue() * a + qBlue(below) * (1 - a) + 0.5));
}

// No reference pictures are compared: the tests look for ink in the widgets' areas and check a few
// pixels against expected colours.
class tst_SceneSafesScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    // The mode travels as an int and is cast back in the test. Each row's name is the stem of two
    // pictures, so the stems must differ or one mode would overwrite the other's.
    void safesPages_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("name");
        QTest::newRow("scene safes") << int(cSceneSafesForm::SCENE_SAFES_DISPLAY_MODE) << "scene-safes";
        QTest::newRow("recall filter") << int(cSceneSafesForm::RECALL_FILTER_DISPLAY_MODE) << "scene-safes-filter";
    }
    void safesPages()
    {
        QFETCH(int, mode);
        QFETCH(QString, name);
        cSafesRig rig(2);
        cSceneSafesForm::SetChannelMapper(rig.mMapper.get());
        auto* page = new cSceneSafesForm("Scene Safes Shot Net Object",
                                         mode == 0 ? "Scene safe manager" : "Scenes Page Recall Filter manager",
                                         cSceneSafesForm::eDisplayMode(mode));
        vxtest::SetBlackBackground(*page);
        cFormHolder holder(nullptr, page);
        holder.setFixedSize(800, 600);
        holder.ActivateForm();
        // The captures are of the holder, so a widget's rectangle in holder coordinates is also
        // its place in the picture. This needs one picture pixel per unit, which the 800 x 600
        // size check confirms.
        const auto onScreen = [&holder](QWidget* widget) {
            return QRect(widget->mapTo(&holder, QPoint(0, 0)), widget->size());
        };
        // A few flags so both cell states show.
        cSceneSafesNetObject& safes = *page->GetTableModel()->GetNetObject();
        safes.SetInputSafe(1, 0, true);
        safes.SetInputSafe(4, 2, true);
        // This flag is for the second picture, where it gives the Others panel a switch that is
        // on.
        safes.SetOtherSafe(cSceneSafesNetObject::OTHER_PATCHBAY, true);
        rig.Drain();
        page->InputSafeChanged();
        const Ui_cSceneSafesForm& ui = *page->GetLayout();

        QImage image = Shot(holder, name + QStringLiteral("-inputs.png"));
        QCOMPARE(image.size(), QSize(800, 600));
        // QRect::right() is the last column inside, so right() - 4 is the fifth pixel from the
        // edge. For a border 700 wide at 0 that is column 695, just past a table inset by 5, which
        // ends at 694.
        const QRect border = onScreen(ui.mSafesTableBorder);
        const QRect table = onScreen(ui.mSafesTable);
        // The border's own grey between its frame and the table.
        QVERIFY2(Near(image.pixel(border.right() - 4, border.center().y()), QColor(80, 80, 80), 2),
                 qPrintable(QColor(image.pixel(border.right() - 4, border.center().y())).name()));
        QVERIFY(HasInk(image, table));
        // The title band: (70, 70, 70, 210) over the panel.
        const QRect panel = onScreen(ui.mMainPanel);
        const QRgb band = image.pixel(panel.left() + 12, panel.top() + 6);
        // The band is translucent, so a range is accepted: its grey comes to 58 over black and 75
        // over a grey of 100. Equal channels rule out a tint.
        QVERIFY2(qRed(band) == qGreen(band) && qGreen(band) == qBlue(band) && qRed(band) >= 50 && qRed(band) <= 90,
                 qPrintable(QColor(band).name()));
        QVERIFY(!ui.mInputSafeIcon->isHidden());

        page->SelectedTypeChanged(ui.mOtherButton);
        image = Shot(holder, name + QStringLiteral("-others.png"));
        QVERIFY(HasInk(image, onScreen(page->GetOtherSafesPanel())));
        QVERIFY(HasInk(image, onScreen(page->GetOtherSafeSwitches().first())));
        // The mapper belongs to this test's rig, which is destroyed on return, so the static
        // pointer is cleared first.
        cSceneSafesForm::SetChannelMapper(nullptr);
    }

    void embeddedRecallPage()
    {
        cSafesRig rig(2);
        auto* page = new cScenesForm(rig.mPlaylists.get(), nullptr, rig.Services());
        vxtest::SetBlackBackground(*page);
        cFormHolder holder(nullptr, page);
        holder.setFixedSize(800, 600);
        holder.ActivateForm();
        page->GetLayout()->mSceneList->SelectIndex(2);
        rig.Drain();
        // Taken with the scene already selected, so that the backdrop is the difference at the
        // sampled points. Its expected colour is worked out from these pixels.
        const QImage before = Shot(holder, QStringLiteral("scene-safes-scene-manager.png"));
        emit page->GetLayout()->mEmbeddedPatchRecallButton->Released();
        rig.Drain();
        QImage image = Shot(holder, QStringLiteral("scene-safes-embedded-recall.png"));
        // Centred in the 800 x 600 holder, with 91 pixels left and right and 111 above and below.
        // Both backdrop points lie outside it.
        const QRect popup(91, 111, 618, 378);
        QVERIFY(HasInk(image, popup));
        // The modal backdrop: (155, 155, 155, 150) over the page.
        for (QPoint at : { QPoint(40, 60), QPoint(760, 560) })
            QVERIFY2(Near(image.pixel(at), Over(QColor(155, 155, 155, 150), before.pixel(at)), 3),
                     qPrintable(QColor(image.pixel(at)).name()));
        page->GetEmbeddedPatchRecallForm()->Close();
    }
};

VX_TEST_CLASS(tst_SceneSafesScreenshots)

} // namespace tst_scenesafesscreenshots

#include "tst_scenesafesscreenshots.moc"
