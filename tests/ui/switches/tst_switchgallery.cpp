// Every switch style in every state and display state (up, down while held, disabled), as real
// switch widgets on a black panel, captured as a picture: under Xvfb (the ui.switches.gallery
// test) from the X screen, otherwise rendered offscreen. With VX_SCREENSHOT_DIR set the picture
// is written there as switch-styles.png. Probes: the invisible style's green flash while held and
// an up and a disabled cell of the same drawn style.
#include "support/artworkfonts.h"
#include "support/testregistry.h"
#include "ui/constants/styles.h"
#include "ui/controls/controlstesthelpers.h"
#include "ui/graphics/graphicsfactory.h"
#include "ui/switches/switchestesthelpers.h"
#include "ui/switches/switchwidget.h"

#include <QTest>

namespace tst_switchgallery {

// A block of cells per style: states across, up / down / disabled within each state.
const QSize kCell(36, 30);
constexpr int kCellStep = 37;
constexpr int kRowStep = 31;
constexpr int kBlocksPerRow = 3;
constexpr int kBlockWidth = 9 * kCellStep;

QPoint CellOrigin(int style, int state, int display)
{
    const int block = style - 1;
    return QPoint((block % kBlocksPerRow) * kBlockWidth + (state * 3 + display) * kCellStep,
                  (block / kBlocksPerRow) * kRowStep);
}

class tst_SwitchGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }
    void cleanupTestCase() { cGraphicsFactory::DestroyInstance(); }

    void gallery()
    {
        switchestest::sHolderRun run;
        QWidget panel;
        const int rows = (kNumberOfSwitchStyles - 2) / kBlocksPerRow + 1;
        controlstest::MakeBlackPanel(panel, QSize(kBlocksPerRow * kBlockWidth, rows * kRowStep),
                                     QStringLiteral("Switch styles"));
        QList<cSwitchWidget*> held;
        for (int style = 1; style < kNumberOfSwitchStyles; ++style) {
            for (int state = 0; state < 3; ++state) {
                for (int display = 0; display < 3; ++display) {
                    auto* widget = new cSwitchWidget(&panel);
                    widget->setGeometry(QRect(CellOrigin(style, state, display), kCell));
                    widget->SetStyle(eSwitchStyle(style));
                    if (state >= widget->GetNumberOfStates()) {
                        delete widget;
                        continue;
                    }
                    widget->SetState(UBYTE(state));
                    widget->SetPassive(true);
                    if (display == 1)
                        held << widget;
                    widget->setEnabled(display != 2);
                }
            }
        }
        for (cSwitchWidget* widget : held)
            switchestest::Press(widget, QPoint(2, 2));

        const QImage image = controlstest::CapturePanel(panel, QStringLiteral("switch-styles.png"));
        QCOMPARE(image.size(), panel.size());
        const auto pixel = [&image](int style, int state, int display, QPoint at) {
            return image.pixelColor(CellOrigin(style, state, display) + at);
        };
        // The invisible style: black when up, the translucent green over black while held.
        QCOMPARE(pixel(INVISIBLE_BUTTON_STYLE, 0, 0, QPoint(18, 15)), QColor(0, 0, 0));
        const QColor flash = pixel(INVISIBLE_BUTTON_STYLE, 0, 1, QPoint(18, 15));
        QVERIFY2(qAbs(flash.red() - 24 * 100 / 255) <= 1 && qAbs(flash.green() - 255 * 100 / 255) <= 1 &&
                     qAbs(flash.blue() - 97 * 100 / 255) <= 1,
                 qPrintable(flash.name()));
        // The grey-green style: the disabled face is darker than the up face.
        const QColor up = pixel(GREY_GREEN_BUTTON_STYLE, 1, 0, QPoint(18, 15));
        const QColor disabled = pixel(GREY_GREEN_BUTTON_STYLE, 1, 2, QPoint(18, 15));
        QVERIFY(up.green() > 150);
        QVERIFY(disabled.green() < up.green() / 2);
        for (cSwitchWidget* widget : held)
            switchestest::Release(widget, QPoint(2, 2));
    }
};

VX_TEST_CLASS(tst_SwitchGallery)
} // namespace tst_switchgallery
#include "tst_switchgallery.moc"
