// A page in its holder with a fader, an LED and a labelled control, under a "Delete show?"
// question popup on its modal backdrop: captured under Xvfb (the ui.framework.screenshots test)
// from the X screen, otherwise rendered offscreen. With VX_SCREENSHOT_DIR set, the picture is
// written there as form-popup.png; the second case shows a list selection popup (form-list-popup.png).
#include "support/artworkfonts.h"
#include "support/nettesthelpers.h"
#include "support/screenshotcapture.h"
#include "support/testregistry.h"
#include "ui/constants/styles.h"
#include "ui/framework/frameworktesthelpers.h"
#include "ui/framework/popupmessage.h"
#include "ui/images/imagemanager.h"
#include "ui/lists/listboxwidget.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/framework/listselectionpopup.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/widgets/faderstyles.h"
#include "ui/widgets/faderwidget.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui/widgets/ledwidget.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace tst_formscreenshots {

QImage Capture(QWidget& window, const QString& fileName)
{
    return vxtest::CaptureWindow(window, fileName).convertToFormat(QImage::Format_RGB32);
}

bool IsNear(QRgb pixel, QColor colour, int tolerance = 3)
{
    return std::abs(qRed(pixel) - colour.red()) <= tolerance && std::abs(qGreen(pixel) - colour.green()) <= tolerance
        && std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

// The UI managers (they give the keys their faces) and a black page for a holder.
struct sScreen
{
    sScreen()
    {
        cKivUIManagerHolder::Instance();
        QPalette palette = mPage->palette();
        palette.setColor(QPalette::Window, Qt::black);
        mPage->setPalette(palette);
        mPage->setAutoFillBackground(true);
    }
    ~sScreen()
    {
        cKivUIManagerHolder::DestroyInstance();
        cImageManager::DestroyInstance();
    }
    vxtest::cTestRuntime mRuntime;
    frameworktest::cRecordingHost mHost;
    frameworktest::cTestPage* mPage = new frameworktest::cTestPage;
};

class tst_FormScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void QuestionPopupOverAPage()
    {
        sScreen screen;
        frameworktest::cRecordingHost& host = screen.mHost;
        frameworktest::cTestPage* page = screen.mPage;
        auto* fader = new cFaderWidget(page);
        fader->setGeometry(40, 300, 40, 200);
        cFaderStyles::ApplyFaderStyle(fader, FADER_STYLE_MODERN_LARGE);
        fader->SetPosition(0.5f);
        auto* led = new cLEDWidget(page);
        led->setGeometry(120, 300, 30, 30);
        led->SetLED(true);
        auto* gainLed = new cLEDWidget;
        gainLed->setFixedSize(30, 30);
        gainLed->SetColour(QColor(255, 60, 60));
        gainLed->SetLED(true);
        auto* gain = new cLabeledComponent(QStringLiteral("GAIN"), &FC_SWIS_BLKCN_12_255_255_255, gainLed, page);
        gain->setGeometry(180, 300, 100, 100);

        cFormHolder holder(&host, page);
        holder.setFixedSize(800, 600);
        holder.setWindowTitle(QStringLiteral("Form"));
        holder.ActivateForm();
        cPopupMessage popup(page, QStringLiteral("Delete"), QStringLiteral("Delete show?"), BUTTONS_YES_NO, 2, true,
                            true);
        popup.Display();
        const QImage image = Capture(holder, QStringLiteral("form-popup.png"));
        QCOMPARE(image.size(), QSize(800, 600));

        // The backdrop: (155, 155, 155) at alpha 150 over the black page.
        const QColor shaded(91, 91, 91);
        QVERIFY(IsNear(image.pixel(20, 20), shaded));
        QVERIFY(IsNear(image.pixel(700, 560), shaded));
        // The popup's panel is not the backdrop, and nothing of it lies outside (250, 200) 300 x 200.
        QVERIFY(!IsNear(image.pixel(400, 340), shaded, 10));
        QVERIFY(IsNear(image.pixel(248, 300), shaded));
        QVERIFY(IsNear(image.pixel(551, 300), shaded));
        // The question icon in the top right corner of the panel differs from the panel beside it.
        const QImage icon = image.copy(250 + 300 - 20 - 44, 210, 44, 44);
        bool iconInk = false;
        for (int y = 0; y < icon.height() && !iconInk; ++y) {
            for (int x = 0; x < icon.width(); ++x) {
                if (icon.pixel(x, y) != image.pixel(480, 220)) {
                    iconInk = true;
                    break;
                }
            }
        }
        QVERIFY(iconInk);
        // The two buttons are grey keys from y 360 to 389 (160 to 189 in the popup), left of their labels too.
        QVERIFY(image.pixel(330, 375) != image.pixel(330, 350));
        QVERIFY(!IsNear(image.pixel(282, 375), image.pixel(282, 350), 10));
        QVERIFY(!IsNear(image.pixel(418, 375), image.pixel(418, 350), 10));
    }

    // A list selection widget's popup, opened by a touch: a panel centred on the screen with the
    // list box inside it, on the modal backdrop. Written as form-list-popup.png.
    void ListPopupOverAPage()
    {
        sScreen screen;
        frameworktest::cRecordingHost& host = screen.mHost;
        frameworktest::cTestPage* page = screen.mPage;
        auto* list = new cListSelectionWidget(page);
        list->setGeometry(40, 40, 200, 40);
        for (const char* text : { "Input 1", "Input 2", "Input 3", "Input 4", "Input 5" })
            list->AddTextItemNoRefresh(QString::fromLatin1(text), false);
        list->SetSelectedIndex(1);

        cFormHolder holder(&host, page);
        holder.setFixedSize(800, 600);
        holder.setWindowTitle(QStringLiteral("Form"));
        holder.ActivateForm();
        QTest::mousePress(list, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QTest::mouseRelease(list, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        cListSelectionPopup* popup = list->GetPopup();
        QVERIFY(popup->IsDisplayed());
        const QRect area = popup->GetGeometry();
        const QImage image = Capture(holder, QStringLiteral("form-list-popup.png"));
        QCOMPARE(image.size(), QSize(800, 600));
        // Centred on the screen, 260 wide; the backdrop around it.
        QCOMPARE(area.left(), 270);
        QCOMPARE(area.width(), 260);
        QCOMPARE(area.top() + area.height() / 2, 300);
        const QColor shaded(91, 91, 91);
        QVERIFY(IsNear(image.pixel(20, 300), shaded));
        QVERIFY(IsNear(image.pixel(area.left() - 3, 300), shaded));
        QVERIFY(!IsNear(image.pixel(400, 300), shaded, 10));
    }
};

VX_TEST_CLASS(tst_FormScreenshots)
} // namespace tst_formscreenshots
#include "tst_formscreenshots.moc"
