// A panel of text displays and a twin text widget in the shared styles, captured as a picture:
// under Xvfb (the ui.controls.screenshots test) from the X screen, otherwise rendered offscreen.
// Pixel probes check alignment, colours and the shared baseline inside each area; with
// VX_SCREENSHOT_DIR set, the picture is written there as controls-panel.png.
#include "support/artworkfonts.h"
#include "support/testregistry.h"
#include "ui/constants/styles.h"
#include "ui/controls/controlstesthelpers.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/twintextwidget.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"

#include <QTest>

namespace tst_controlscreenshots {

const QRect kTitleArea(10, 10, 140, 24);
const QRect kRateArea(170, 10, 140, 24);
const QRect kActiveArea(10, 50, 140, 24);
const QRect kTwinArea(170, 50, 140, 40);
const QRect kGreenArea(10, 100, 140, 24);
const QRect kVerticalArea(290, 96, 20, 60);

cTextDisplay* AddDisplay(QWidget* panel, const QString& text, const sFontAndColour* style, const QRect& area,
                         Qt::Alignment alignment)
{
    auto* display = new cTextDisplay(text, style, panel);
    display->SetAlignment(alignment);
    display->setGeometry(area);
    return display;
}

class tst_ControlScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void panel()
    {
        QWidget panel;
        controlstest::MakeBlackPanel(panel, QSize(320, 160), QStringLiteral("Controls"));

        AddDisplay(&panel, QStringLiteral("INPUT 1"), &FC_SWIS_BLKCN_14_255_255_255, kTitleArea,
                   Qt::AlignLeft | Qt::AlignVCenter);
        AddDisplay(&panel, QStringLiteral("48 kHz"), &FC_ARIAL_12_255_255_255, kRateArea, Qt::AlignRight | Qt::AlignVCenter);
        AddDisplay(&panel, QStringLiteral("ATTACHED"), &FC_SWIS_BLKCN_12_255_255_255, kActiveArea, Qt::AlignCenter)
            ->SetActive(true);
        AddDisplay(&panel, QStringLiteral("ON"), &FC_SWIS_BLKCN_12_50_200_50, kGreenArea, Qt::AlignCenter);
        AddDisplay(&panel, QStringLiteral("MIX"), &FC_ARIAL_10_255_255_255, kVerticalArea, Qt::AlignCenter)
            ->SetOrientation(Qt::Vertical);
        auto* twin = new cTwinTextWidget(&FC_SWIS_BLKCN_14_255_255_255, &FC_ARIAL_7_BOLD_255_255_255, &panel);
        twin->setGeometry(kTwinArea);
        cVXCCValueInterpreterQObject interpreter(0x8000 - 3200, kCCFormatDbMinusInfOneDecimal, nullptr);
        twin->ConnectValueInterpreter(&interpreter);

        const QImage image = controlstest::CapturePanel(panel, QStringLiteral("controls-panel.png"));
        QCOMPARE(image.size(), QSize(320, 160));

        const auto inkIn = [&image](const QRect& area, QColor colour) {
            return controlstest::InkRect(image.copy(area), controlstest::IsNear(colour)).translated(area.topLeft());
        };
        const QColor white(255, 255, 255);
        // Left and right alignment inside their areas.
        const QRect title = inkIn(kTitleArea, white);
        QVERIFY(!title.isNull());
        QVERIFY2(title.left() - kTitleArea.left() <= 3, qPrintable(QString::number(title.left())));
        const QRect rate = inkIn(kRateArea, white);
        QVERIFY(!rate.isNull());
        QVERIFY2(kRateArea.right() - rate.right() <= 3, qPrintable(QString::number(rate.right())));
        // The active text in orange only; the green style in green.
        QVERIFY(!inkIn(kActiveArea, QColor(255, 165, 0)).isNull());
        QVERIFY(inkIn(kActiveArea, white).isNull());
        QVERIFY(!inkIn(kGreenArea, QColor(50, 200, 50)).isNull());
        // The vertical text runs along the long side.
        const QRect vertical = inkIn(kVerticalArea, white);
        QVERIFY(vertical.height() > 2 * vertical.width());
        // The twin texts: side by side, centred as a pair, on one baseline.
        const QRect value = inkIn(QRect(kTwinArea.left(), kTwinArea.top(), kTwinArea.width() / 2 + 20, kTwinArea.height()), white);
        const QRect whole = inkIn(kTwinArea, white);
        QVERIFY(!value.isNull());
        QVERIFY(whole.right() > value.right() + 5); // the units follow
        QVERIFY(qAbs((whole.left() - kTwinArea.left()) - (kTwinArea.right() - whole.right())) <= 6);
        const QRect units = inkIn(QRect(value.right() + 3, kTwinArea.top(), kTwinArea.right() - value.right() - 2,
                                        kTwinArea.height()), white);
        QVERIFY(!units.isNull());
        QVERIFY2(qAbs(units.bottom() - value.bottom()) <= 1,
                 qPrintable(QStringLiteral("%1 %2").arg(units.bottom()).arg(value.bottom())));
        // The background stays black between the texts.
        QCOMPARE(image.pixelColor(160, 140), QColor(0, 0, 0));
    }
};

VX_TEST_CLASS(tst_ControlScreenshots)
} // namespace tst_controlscreenshots
#include "tst_controlscreenshots.moc"
