// The ganging page captured under Xvfb (the touchscreen.forms.ganging.screenshots test), otherwise
// rendered offscreen, with an input gang of three members. With VX_SCREENSHOT_DIR set the picture
// is written there as ganging-page.png. Probes: a member strip's gold frame and the grey title
// band of the members panel.
#include "support/artworkfonts.h"
#include "support/screenshotcapture.h"
#include "support/testregistry.h"
#include "touchscreen/forms/ganging/gangingform.h"
#include "touchscreen/forms/ganging/gangingtesthelpers.h"
#include "touchscreen/forms/ganging/gangmemberassignmentform.h"
#include "ui/framework/formholder.h"
#include "ui/strips/channelstripwidget.h"
#include "ui/widgets/styledpanel.h"
#include "ui_gangingform.h"

#include <QTest>

namespace tst_gangingscreenshots {

using gangingtest::GangRecord;
using gangingtest::sGangingRig;

QRect OnScreen(QWidget& holder, QWidget* widget)
{
    return QRect(widget->mapTo(&holder, QPoint(0, 0)), widget->size());
}

// Whether the rectangle holds a pixel near `colour` (within `tolerance` on every channel).
bool HasColour(const QImage& image, const QRect& rect, QColor colour, int tolerance)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) <= tolerance && std::abs(pixel.green() - colour.green()) <= tolerance
                && std::abs(pixel.blue() - colour.blue()) <= tolerance)
                return true;
        }
    return false;
}

// `colour` with its alpha laid over `under`.
QColor Over(QColor colour, QColor under)
{
    const double a = colour.alphaF();
    return QColor(int(colour.red() * a + under.red() * (1 - a)), int(colour.green() * a + under.green() * (1 - a)),
                  int(colour.blue() * a + under.blue() * (1 - a)));
}

class tst_GangingScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void gangingPage()
    {
        sGangingRig rig;
        rig.mGanging.SetValue(0x1000, GangRecord(1, { 0, 1, 5 }));
        auto* page = new cGangingForm(nullptr);
        vxtest::SetBlackBackground(*page);
        cFormHolder holder(nullptr, page);
        holder.setFixedSize(800, 600);
        holder.ActivateForm();
        rig.Drain();
        const Ui_cGangingForm& ui = *page->GetLayout();
        QCOMPARE(ui.mMemberAssignmentForm->GetCurrentMembers().size(), 3);

        const QImage image = vxtest::CaptureWindow(holder, QStringLiteral("ganging-page.png"));
        QCOMPARE(image.size(), QSize(800, 600));
        cChannelStripWidget* member = ui.mMemberAssignmentForm->GetStrip({ eChannelStripType(1), 5 });
        const QRect strip = OnScreen(holder, member);
        QVERIFY(HasColour(image, strip, Over(QColor(255, 200, 0, 200), Qt::black), 40));
        const QRect band = OnScreen(holder, ui.mMembersPanel).adjusted(2, 40, 0, -40);
        QVERIFY(HasColour(image, QRect(band.left(), band.top(), 30, band.height()), Over(QColor(70, 70, 70, 210), Qt::black),
                          25));
        QVERIFY(vxtest::HasInk(image, OnScreen(holder, ui.mAttributesPanel)));
        QVERIFY(vxtest::HasInk(image, OnScreen(holder, ui.mTabBar)));
    }
};

VX_TEST_CLASS(tst_GangingScreenshots)

} // namespace tst_gangingscreenshots

#include "tst_gangingscreenshots.moc"
