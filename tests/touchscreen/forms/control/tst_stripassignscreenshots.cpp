// The strip assignments page during a drag that shows both warnings, and the surface preferences
// page with a rotary on "Send Level", as the touch screen shows them: captured under Xvfb (the
// touchscreen.forms.control.assign-screenshots test) from the X screen, otherwise rendered
// offscreen. With VX_SCREENSHOT_DIR set the pictures are written as control-strip-assign.png and
// control-surface-prefs.png. Probes: inside a source strip tile, a warning icon, the selected
// layer button against an unselected one, and the Send Level's channel selector.
#include "console/managers/uicustomrotarymanager.h"
#include "support/artworkfonts.h"
#include "support/screenshotcapture.h"
#include "support/testregistry.h"
#include "touchscreen/forms/control/customrotaryselectwidget.h"
#include "touchscreen/forms/control/stripassigntesthelpers.h"
#include "touchscreen/forms/control/surfacepreferencesform.h"
#include "touchscreen/pickers/channelselectform.h"
#include "ui/strips/channelstripwidget.h"
#include "ui/strips/stripdragsourcesframe.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/imagewidget.h"
#include "ui_surfacepreferencesform.h"

#include <QTest>
#include <memory>

namespace tst_stripassignscreenshots {

using stripassigntest::Key;
using stripassigntest::sPage;

// The widget's area in the window's picture.
QRect AreaOf(const QWidget& window, const QWidget& widget)
{
    return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size());
}

QImage Capture(cFormHolder& holder, vxtest::cTestRuntime& runtime, const QString& fileName)
{
    vxtest::SetBlackBackground(holder);
    holder.setFixedSize(800, 600);
    controltest::Deliver(runtime);
    return vxtest::CaptureWindow(holder, fileName);
}

class tst_StripAssignScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void StripAssignmentsDuringADrag()
    {
        sPage page(3);
        page.Layer(2);
        page.Hover(BANK_LEFT, 2, 0, 30);
        const Ui_cStripAssignmentsForm& ui = page.Ui();
        QVERIFY(!ui.mWillWrapFrame->isHidden() && !ui.mWillCropFrame->isHidden());
        const QImage image = Capture(*page.mHolder, page.mRun.mRuntime, QStringLiteral("control-strip-assign.png"));
        QVERIFY(!image.isNull());
        const cFormHolder& window = *page.mHolder;
        const cChannelStripWidget* tile =
            page.mPage->GetSourceFrame(cStripAssignmentsForm::SOURCE_INPUT)->GetStrips().first();
        QVERIFY(vxtest::HasInk(image, AreaOf(window, *tile).adjusted(4, 4, -4, -4)));
        QVERIFY(vxtest::HasInk(image, AreaOf(window, *ui.mWillWrapIcon)));
        QVERIFY(vxtest::HasInk(image, AreaOf(window, *ui.mWillCropLabel)));
        const QPoint selected = AreaOf(window, *ui.mLayerCButton).center();
        const QPoint other = AreaOf(window, *ui.mLayerAButton).center();
        QVERIFY(image.pixel(selected) != image.pixel(other));
    }

    void SurfacePreferencesOnSendLevel()
    {
        sPage fixture(3, false);
        sCustomRotarySetting sendLevel;
        sendLevel.mMode = CUSTOM_ROTARY_MODE_CHANNEL;
        sendLevel.mKey = Key(STRIP_MONO_AUX, 1);
        fixture.mRun.mHolder->GetUICustomRotaryManager()->SetCustomRotarySetting(CUSTOM_ROTARY_1, sendLevel);
        fixture.Deliver();
        auto* page = new cSurfacePreferencesForm(nullptr);
        cFormHolder holder(nullptr, page);
        holder.ActivateForm();
        const QImage image = Capture(holder, fixture.mRun.mRuntime, QStringLiteral("control-surface-prefs.png"));
        QVERIFY(!image.isNull());
        cChannelSelectForm* channel = page->GetCustomRotarySelect(0)->GetChannelSelect();
        QVERIFY(channel->isVisible());
        QVERIFY(!page->GetCustomRotarySelect(1)->GetChannelSelect()->isVisible());
        QVERIFY(vxtest::HasInk(image, AreaOf(holder, *channel)));
        QVERIFY(vxtest::HasInk(image, AreaOf(holder, *page->GetLayout()->mAltViewSelect)));
    }
};

VX_TEST_CLASS(tst_StripAssignScreenshots)

} // namespace tst_stripassignscreenshots

#include "tst_stripassignscreenshots.moc"
