// The meters page captured under Xvfb (the touchscreen.forms.meters.screenshots test), otherwise
// rendered offscreen: the input strips, a custom screen with its rows and the RTA page. With
// VX_SCREENSHOT_DIR set the pictures are written there as meters-*.png.
#include "console/show/custommeteringmanager.h"
#include "support/artworkfonts.h"
#include "support/screenshotcapture.h"
#include "support/testregistry.h"
#include "touchscreen/forms/meters/custommeteringform.h"
#include "touchscreen/forms/meters/inputmeteringform.h"
#include "touchscreen/forms/meters/meterstesthelpers.h"
#include "touchscreen/forms/meters/parentmeteringform.h"
#include "touchscreen/forms/meters/rtaform.h"
#include "ui/eqgraphs/rtawidget.h"
#include "ui/framework/formholder.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/tabs/tabwidget.h"
#include "ui_parentmeteringform.h"

#include <QTest>

namespace tst_meterspagescreenshots {

using meterstest::sMetersRig;

// Converting to RGB32 gives the pictures one 32-bit pixel layout without alpha, whatever format
// the capture returns.
QImage Shot(QWidget& window, const QString& name)
{
    return vxtest::CaptureWindow(window, name).convertToFormat(QImage::Format_RGB32);
}

// Turns the widget's own origin into holder coordinates, which are also the pixel coordinates of a
// picture of the holder. Qt's mapTo needs the holder to be an ancestor of the widget.
QRect OnScreen(QWidget& holder, QWidget* widget)
{
    return QRect(widget->mapTo(&holder, QPoint(0, 0)), widget->size());
}

class tst_MetersPageScreenshots : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot once before the test slots, so the fonts are loaded before a page is
    // built.
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void metersPages()
    {
        sMetersRig rig;
        // Gives custom screen 0 two rows, of three strips and one, before the page is built.
        cKivUIManagerHolder::Instance()->GetCustomMeteringManager(0)->SetRows(
            { { { eChannelStripType(1), 0 }, { eChannelStripType(0), 0 }, { eChannelStripType(1), 2 } },
              { { eChannelStripType(1), 3 } } });
        auto* page = new cParentMeteringForm(nullptr);
        vxtest::SetBlackBackground(*page);
        cFormHolder holder(nullptr, page);
        holder.setFixedSize(800, 600);
        holder.ActivateForm();
        rig.Drain();

        QImage image = Shot(holder, QStringLiteral("meters-inputs.png"));
        // An 800 by 600 picture of the 800 by 600 holder means one pixel per widget unit, which
        // the rectangles from OnScreen rely on.
        QCOMPARE(image.size(), QSize(800, 600));
        QVERIFY(vxtest::HasInk(image, OnScreen(holder, page->GetLayout()->mTabBar)));
        QVERIFY(vxtest::HasInk(image, OnScreen(holder, page->GetInputMeteringForm())));

        // Tab 3 is "Custom 1", screen 0. The tab has to be chosen before GetCustomMeteringForm(0)
        // is used, because that page does not exist until then.
        page->GetLayout()->mTabWidget->RequestTabChange(3);
        rig.Drain();
        image = Shot(holder, QStringLiteral("meters-custom.png"));
        QVERIFY(vxtest::HasInk(image, OnScreen(holder, page->GetCustomMeteringForm(0))));

        page->GetLayout()->mTabWidget->RequestTabChange(7);
        rig.Drain();
        image = Shot(holder, QStringLiteral("meters-rta.png"));
        QVERIFY(vxtest::HasInk(image, OnScreen(holder, page->GetRTAForm()->GetRTAWidget())));
    }
};

VX_TEST_CLASS(tst_MetersPageScreenshots)

} // namespace tst_meterspagescreenshots

#include "tst_meterspagescreenshots.moc"
