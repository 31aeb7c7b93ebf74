// The routing page of an input with a selected aux cell and its open send panel, captured under
// Xvfb (the touchscreen.forms.routing.screenshots test) from the X screen, otherwise rendered
// offscreen. With VX_SCREENSHOT_DIR set, the picture is written there as routing-page.png.
#include "console/channels/channeltesthelpers.h"
#include "console/channels/routingmanager.h"
#include "support/artworkfonts.h"
#include "support/fakemodelobject.h"
#include "support/screenshotcapture.h"
#include "support/testregistry.h"
#include "support/uimanagerholderrun.h"
#include "touchscreen/forms/routing/routingform.h"
#include "touchscreen/forms/routing/routingtesthelpers.h"
#include "touchscreen/processing/processingtesthelpers.h"
#include "ui/routing/routingwidget.h"
#include "ui/tabs/tabwidget.h"
#include "ui_routingform.h"

#include <QTest>

namespace tst_routingscreenshots {

class tst_RoutingScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void RoutingPage()
    {
        vxtest::cReportCapture reports; // the managers' peers are missing
        vxtest::sUIManagerHolderRun run { 3, channeltest::StandardMixer(), channeltest::LinkedPairs({ 0 }) };
        vxtest::cFakeModelObject global { "Global Direct Outputs", 3 };
        global.SetValue(0x1000, { 2 });
        const std::vector<std::unique_ptr<vxtest::cFakeModelObject>> mixers = routingtest::MakeMixers();
        processingtest::LogInEngineer(*run.mHolder->GetUIUserProfileManager());
        cRoutingForm page(nullptr);
        vxtest::SetBlackBackground(page);
        run.mHolder->SetSelectedChannel(run.Channels()->GetInputChannels()[4]);
        page.GetLayout()->mTabWidget->RequestTabChangeToTab(page.GetTab(ROUTING_AUX));
        page.TabChanged();
        cRoutingWidget* cell = page.GetCells(ROUTING_AUX)[1];
        page.RoutingWidgetTouched(cell, false);
        for (int i = 0; i < 4; ++i) {
            run.mRuntime.TickPass();
            QCoreApplication::processEvents();
        }
        const QImage picture = vxtest::CaptureWindow(page, QStringLiteral("routing-page.png"));
        QVERIFY(!picture.isNull());
        QVERIFY(vxtest::HasInk(picture, page.GetLayout()->mControlPanel->geometry()));
        // The selected cell is tinted orange.
        const QColor tint(picture.pixel(cell->mapTo(&page, QPoint(7, 20))));
        QVERIFY2(tint.red() > 150 && tint.green() > 80 && tint.blue() < 100, qPrintable(tint.name()));
    }
};

VX_TEST_CLASS(tst_RoutingScreenshots)

} // namespace tst_routingscreenshots
#include "tst_routingscreenshots.moc"
