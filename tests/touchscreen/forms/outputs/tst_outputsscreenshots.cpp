// The I/O page with a master stage box and a selected range of outputs, captured under Xvfb (the
// touchscreen.forms.outputs.screenshots test) from the X screen, otherwise rendered offscreen.
// With VX_SCREENSHOT_DIR set, the pictures are written there as io-page.png and
// io-page-no-device.png.
#include "console/channels/channeltesthelpers.h"
#include "support/artworkfonts.h"
#include "support/fakemodelobject.h"
#include "support/screenshotcapture.h"
#include "support/testregistry.h"
#include "support/uimanagerholderrun.h"
#include "touchscreen/forms/outputs/outputsform.h"
#include "touchscreen/forms/outputs/outputstesthelpers.h"
#include "touchscreen/processing/processingtesthelpers.h"
#include "ui/routing/socketgroupwidget.h"
#include "ui/routing/socketwidget.h"
#include "ui/tabs/tab.h"

#include <QTest>
#include <memory>

namespace tst_outputsscreenshots {

struct sModel
{
    sModel() { processingtest::LogInEngineer(*mRun.mHolder->GetUIUserProfileManager()); }
    void Deliver()
    {
        for (int i = 0; i < 4; ++i) {
            mRun.mRuntime.TickPass();
            QCoreApplication::processEvents();
        }
    }

    vxtest::cReportCapture mReports; // the managers' peers are missing
    vxtest::sUIManagerHolderRun mRun { 3, channeltest::StandardMixer(), channeltest::LinkedPairs({ 0 }) };
    vxtest::cFakeModelObject mMaster { "Quorl Master Node", 4 };
    vxtest::cFakeModelObject mPolarity { "Output Socket Polarity", 0x60 };
    vxtest::cFakeModelObject mRepeater { "Quorl Device Status Repeater", 0x30 };
    std::vector<std::unique_ptr<vxtest::cFakeModelObject>> mPreamps =
        outputstest::MakePreamps(*mRun.mHolder->GetSocketManager());
};

// The colour of the picture at a point of a widget of the page.
QColor ColourAt(const QImage& picture, const QWidget& page, const QWidget* widget, QPoint point)
{
    return QColor(picture.pixel(widget->mapTo(&page, point)));
}

class tst_OutputsScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void IOPage()
    {
        sModel model;
        cOutputsForm page(nullptr);
        vxtest::SetBlackBackground(page);
        model.Deliver();
        // Without a device the "Quorl" group is drawn empty.
        const QImage empty = vxtest::CaptureWindow(page, QStringLiteral("io-page-no-device.png"));
        QVERIFY(!empty.isNull());
        cSocketGroupWidget* group = page.GetDeviceGroup(0);
        QCOMPARE(ColourAt(empty, page, group, QPoint(3, 30)), QColor(50, 50, 50));

        page.DeviceIsConnectedChanged(true, 0);
        page.DeviceBoardIdChanged(0, 0);
        page.DevicePositionChanged(0, 0);
        cSocketWidget* cell = page.GetOutputCells(cOutputsForm::TAB_QUORL)[2];
        page.SocketWidgetTouched(cell, false);
        model.Deliver();
        const QImage picture = vxtest::CaptureWindow(page, QStringLiteral("io-page.png"));
        QVERIFY(!picture.isNull());
        QVERIFY(group->IsDeviceConnected());
        QVERIFY(vxtest::HasInk(picture, QRect(5, 447, 790, 108)));
        // The highlighted cell is tinted; the empty frame is gone.
        const QColor tinted = ColourAt(picture, page, cell, QPoint(cell->width() / 2, 4));
        QVERIFY2(tinted.red() >= 70 && tinted.green() >= 70 && tinted.blue() < tinted.red(),
                 qPrintable(tinted.name()));
        QCOMPARE(ColourAt(picture, page, group, QPoint(3, 30)), QColor(0, 0, 0));
    }
};

VX_TEST_CLASS(tst_OutputsScreenshots)

} // namespace tst_outputsscreenshots
#include "tst_outputsscreenshots.moc"
