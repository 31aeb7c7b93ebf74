// The compressor page in its standard, slow-opto, 16T and 16 VU views and the gate page, captured
// under Xvfb (the touchscreen.dynamics.screenshots test) from the X screen, otherwise rendered
// offscreen, with probes of the colours the pages set themselves. With VX_SCREENSHOT_DIR set, the
// pictures are written there (compressor-standard.png, ...).
#include "resources/artworkresources.h"
#include "support/artworkfonts.h"
#include "support/screenshotcapture.h"
#include "support/testregistry.h"
#include "touchscreen/dynamics/dynamicspagetesthelpers.h"
#include "touchscreen/forms/dynamics/compressorform.h"
#include "touchscreen/forms/dynamics/gateform.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/switches/switchablecolouredpanel.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/imagewidget.h"
#include "ui/widgets/styledpanel.h"
#include "ui_gateform.h"

#include <QTest>

namespace tst_dynamicsscreenshots {

QColor PixelAt(const QImage& image, QPoint point)
{
    return QColor(image.pixel(point));
}

// The point of `widget` at `offset`, in the coordinates of `window`.
QPoint At(const QWidget* widget, const QWidget* window, QPoint offset)
{
    return widget->mapTo(window, offset);
}

class tst_DynamicsScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InitArtworkResources();
        vxtest::LoadArtworkFonts();
    }

    void CompressorViews()
    {
        dynamicspagetest::sPageFixture<cCompressorForm> page;
        page.Select(page.Input(2));
        cFormHolder& holder = page.HoldOnScreen();
        const sCompressorFormWidgets& w = page.mPage->GetWidgets();

        QImage image = vxtest::CaptureWindow(holder, QStringLiteral("compressor-standard.png"));
        QVERIFY(!image.isNull());
        // The side-chain overlay's 5-pixel rim at (10, 55).
        QCOMPARE(PixelAt(image, { 12, 200 }), QColor(138, 251, 132));
        QVERIFY(vxtest::HasInk(image, QRect(At(w.mCompGraph, &holder, { 0, 0 }), w.mCompGraph->size())));
        // The filter frequency panels are tinted by their bands' colours.
        const QColor highPass = PixelAt(image, At(w.mSCFHPPanel, &holder, { 3, 25 }));
        QVERIFY(highPass.green() > highPass.red() && highPass.green() > highPass.blue());
        const QColor lowPass = PixelAt(image, At(w.mSCFLPPanel, &holder, { 3, 25 }));
        QVERIFY(lowPass.red() > lowPass.green() && lowPass.red() > lowPass.blue());

        w.mTypeList->SetSelectedIndex(COMPRESS_AUTO_SLOW_OPTO);
        image = vxtest::CaptureWindow(holder, QStringLiteral("compressor-slow-opto.png"));
        QVERIFY(vxtest::HasInk(image, QRect(At(w.mSlowOptoPanel, &holder, { 0, 0 }), w.mSlowOptoPanel->size())));

        w.mTypeList->SetSelectedIndex(COMPRESS_16T);
        image = vxtest::CaptureWindow(holder, QStringLiteral("compressor-16t.png"));
        QVERIFY(vxtest::HasInk(image, QRect(At(w.m16TBackground, &holder, { 0, 0 }), w.m16TBackground->size())));
        // The SCF backdrop's 2-pixel rim: yellow while off, grey while on.
        const QPoint rim = At(w.mSCFBackdrop, &holder, { 0, 18 });
        QCOMPARE(PixelAt(image, rim), QColor(255, 255, 0));
        w.mSCFBackdrop->SetState(1);
        image = vxtest::CaptureWindow(holder, QStringLiteral("compressor-16t-scf.png"));
        QCOMPARE(PixelAt(image, rim), QColor(180, 180, 180));

        w.mTypeList->SetSelectedIndex(COMPRESS_16VU);
        image = vxtest::CaptureWindow(holder, QStringLiteral("compressor-16vu.png"));
        QVERIFY(vxtest::HasInk(image, QRect(At(w.m16VUBackground, &holder, { 0, 0 }), w.m16VUBackground->size())));
    }

    void GatePage()
    {
        dynamicspagetest::sPageFixture<cGateForm> page;
        page.Select(page.Input(2));
        cFormHolder& holder = page.HoldOnScreen();
        const Ui_cGateForm& ui = *page.mPage->GetLayout();
        const QImage image = vxtest::CaptureWindow(holder, QStringLiteral("gate.png"));
        QVERIFY(!image.isNull());
        // The one-pixel divider between the side-chain filter and the gate.
        QCOMPARE(PixelAt(image, At(ui.widget, &holder, { 0, ui.widget->height() / 2 })), QColor(0, 0, 0));
        QCOMPARE(ui.widget->width(), 1);
        QVERIFY(vxtest::HasInk(image, QRect(At(ui.mGateGraph, &holder, { 0, 0 }), ui.mGateGraph->size())));
        const QColor highPass = PixelAt(image, At(ui.mSCFHPPanel, &holder, { 3, 25 }));
        QVERIFY(highPass.green() > highPass.red());
        const QColor lowPass = PixelAt(image, At(ui.mSCFLPPanel, &holder, { 3, 25 }));
        QVERIFY(lowPass.red() > lowPass.green());
    }
};

VX_TEST_CLASS(tst_DynamicsScreenshots)
} // namespace tst_dynamicsscreenshots
#include "tst_dynamicsscreenshots.moc"
