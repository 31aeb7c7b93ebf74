// The touch screen's login page, the boot-failure page, the surface lock popup and the home screen, captured under
// Xvfb (the touchscreen.shell.screenshots test) from the X screen, otherwise rendered offscreen.
// With VX_SCREENSHOT_DIR set, the pictures are written there (touchscreen-login.png,
// touchscreen-boot-failure.png, surface-lock-popup.png, touchscreen-home.png).
#include "support/artworkfonts.h"
#include "support/screenshotcapture.h"
#include "support/testregistry.h"
#include "touchscreen/shell/homescreen.h"
#include "touchscreen/shell/shelltesthelpers.h"
#include "touchscreen/shell/surfacelockpopup.h"
#include "ui/widgets/layeredwidgetlayout.h"

#include <QTest>

namespace tst_shellscreenshots {

// Whether the rectangle of the picture holds more than one colour.
bool HasInk(const QImage& image, const QRect& rect)
{
    const QRgb first = image.pixel(rect.topLeft());
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixel(x, y) != first)
                return true;
    return false;
}

QImage Capture(QWidget& window, const QString& fileName)
{
    return vxtest::CaptureWindow(window, fileName).convertToFormat(QImage::Format_RGB32);
}

class tst_ShellScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void LoginPage()
    {
        shelltest::sDialogFixture f;
        f.Start();
        const QImage image = Capture(*f.mDialog, QStringLiteral("touchscreen-login.png"));
        QCOMPARE(image.size(), QSize(800, 600));
        QVERIFY(HasInk(image, QRect(20, 20, 300, 40)));     // the "Users" title band
        QVERIFY(HasInk(image, QRect(500, 260, 100, 40)));   // the details panel with "Login"
        QVERIFY(HasInk(image, QRect(5, 560, 790, 40)));     // the south toolbar
    }

    void BootFailurePage()
    {
        shelltest::sDialogFixture f(5);
        f.mDialog->InitialEnquiryComplete();
        const QImage image = Capture(*f.mDialog, QStringLiteral("touchscreen-boot-failure.png"));
        QCOMPARE(image.size(), QSize(800, 600));
        QVERIFY(HasInk(image, QRect(120, 55, 560, 40)));    // the failure text
        QVERIFY(HasInk(image, QRect(245, 105, 110, 30)));   // "Retry"
        QVERIFY(HasInk(image, QRect(10, 150, 400, 40)));    // the tab row
    }

    void SurfaceLockPopup()
    {
        QWidget screen;
        screen.setFixedSize(800, 600);
        auto* layout = new cLayeredWidgetLayout(QRect(0, 0, 800, 600), &screen);
        auto* popup = new cSurfaceLockPopup(&screen);
        layout->AddWidgetToLayer({ popup, QRect(0, 0, 800, 600), 6, true });
        const QImage image = Capture(screen, QStringLiteral("surface-lock-popup.png"));
        cImageManager::DestroyInstance();
        QCOMPARE(image.size(), QSize(800, 600));
        QVERIFY(HasInk(image, QRect(310, 267, 170, 20)));   // the unlock button
        QVERIFY(HasInk(image, QRect(320, 276, 12, 12)));    // its padlock
        QVERIFY(HasInk(image, QRect(10, 10, 780, 40)));     // the "Surface Locked" title band
    }

    void HomeScreen()
    {
        shelltest::sHolderRun run;
        vxtest::cReportCapture reports; // no clock source or device repeater here
        QWidget screen;
        screen.setFixedSize(800, 560);
        vxtest::SetBlackBackground(screen);
        auto* page = new cHomeScreen(&screen);
        page->setGeometry(5, 5, 795, 545);
        const QImage image = Capture(screen, QStringLiteral("touchscreen-home.png"));
        QCOMPARE(image.size(), QSize(800, 560));
        QVERIFY(HasInk(image, QRect(50, 10, 200, 40)));     // the "Surface" button
        QVERIFY(HasInk(image, QRect(285, 10, 290, 110)));   // the logo
        QVERIFY(HasInk(image, QRect(10, 230, 400, 40)));    // the meters tab row
    }
};

VX_TEST_CLASS(tst_ShellScreenshots)

} // namespace tst_shellscreenshots

#include "tst_shellscreenshots.moc"
