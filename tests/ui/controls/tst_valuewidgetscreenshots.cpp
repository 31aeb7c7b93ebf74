// The value, pan, rotary and rotary value widgets on one panel, at their minimum, centre and
// maximum, attached to the external control and disabled, captured as a picture: under Xvfb (the
// ui.controls.valuewidget-screenshots test) from the X screen, otherwise rendered offscreen.
// Pixel probes inside each widget's area check the slider bar, the pan marker, the knob's
// pointer, arc, ring and gloss, and the texts. With VX_SCREENSHOT_DIR set, the picture is written
// there as value-widgets.png.
#include "support/artworkfonts.h"
#include "support/testregistry.h"
#include "ui/constants/styles.h"
#include "ui/controls/controlstesthelpers.h"
#include "ui/controls/panwidget.h"
#include "ui/controls/rotaryvaluewidget.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/valuewidget.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"

#include <QTest>
#include <cmath>

namespace tst_valuewidgetscreenshots {

const QSize kValueSize(80, 40);
const QSize kRotarySize(60, 60);
const float kPositions[] = { 0.0f, 0.5f, 1.0f };

// Colour tests of the probes.
bool IsGrey189(QColor colour)
{
    return controlstest::IsNear(QColor(189, 189, 189), 12)(colour);
}
bool IsOrange(QColor colour)
{
    return colour.red() > 150 && colour.green() > 80 && colour.green() < colour.red() - 40 && colour.blue() < 60;
}
bool IsRed(QColor colour)
{
    return colour.red() > 200 && colour.green() < 60 && colour.blue() < 60;
}
bool IsGreen(QColor colour)
{
    return colour.green() > 150 && colour.red() < 110 && colour.blue() < 110;
}
int Brightness(QColor colour)
{
    return std::min({ colour.red(), colour.green(), colour.blue() });
}

class tst_ValueWidgetScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void panel()
    {
        QWidget panel;
        controlstest::MakeBlackPanel(panel, QSize(420, 240), QStringLiteral("Value widgets"));
        cVXCCValueInterpreterQObject interpreter(0x8000, kCCFormatDbMinusInfOneDecimal, nullptr);

        // Row 1: value boxes with a bar at 0, 0.5 and 1, and a disabled one; row 2: one attached
        // to the external control, one without a bar, the compact box.
        std::vector<cValueWidget*> values;
        for (int i = 0; i < 7; ++i) {
            auto* widget = new cValueWidget(&FC_SWIS_BLKCN_14_255_255_255, &FC_ARIAL_7_BOLD_255_255_255,
                                            i == 5 ? 0 : i == 6 ? 2 : 1, &panel);
            widget->setGeometry(QRect(QPoint(10 + 100 * (i % 4), 10 + 50 * (i / 4)), i == 6 ? QSize(60, 25) : kValueSize));
            widget->ConnectValueInterpreter(&interpreter);
            widget->SetPosition(i < 3 ? kPositions[i] : 0.5f);
            values.push_back(widget);
        }
        values[3]->setEnabled(false);
        values[4]->ConnectedToExternalControl();

        // Row 3: pan sliders at 0, 0.5 and 1, and a disabled one.
        std::vector<cPanWidget*> pans;
        for (int i = 0; i < 4; ++i) {
            auto* pan = new cPanWidget(&panel);
            pan->setGeometry(QRect(QPoint(10 + 100 * i, 110), kValueSize));
            pan->Setup();
            pan->SetPosition(i < 3 ? kPositions[i] : 0.5f);
            pans.push_back(pan);
        }
        pans[3]->setEnabled(false);

        // Row 4: knobs with an arc at 0, 0.5 and 1, one attached, one disabled, one with texts.
        std::vector<cRotaryWidget*> rotaries;
        for (int i = 0; i < 6; ++i) {
            cRotaryWidget* rotary = i == 5 ? new cRotaryValueWidget(&FC_ARIAL_7_BOLD_255_255_255, &panel)
                                           : new cRotaryWidget(&panel);
            rotary->setGeometry(QRect(QPoint(10 + 65 * i, 165), kRotarySize));
            if (i < 3) {
                rotary->SetArcStyle(1);
                rotary->SetArcColour(QColor(50, 200, 50));
            }
            rotary->SetPosition(i < 3 ? kPositions[i] : 0.5f);
            rotaries.push_back(rotary);
        }
        rotaries[3]->ConnectedToExternalControl();
        rotaries[4]->setEnabled(false);
        static_cast<cRotaryValueWidget*>(rotaries[5])->ConnectValueInterpreter(&interpreter);

        const QImage image = controlstest::CapturePanel(panel, QStringLiteral("value-widgets.png"));
        QCOMPARE(image.size(), QSize(420, 240));
        const auto pixel = [&image](const QWidget* widget, int x, int y) {
            return image.pixelColor(widget->geometry().topLeft() + QPoint(x, y));
        };

        // The bar: W = 78, L = trunc(p * 76); probed along y = 35 inside the track.
        QVERIFY(!IsGrey189(pixel(values[0], 20, 35)));
        QVERIFY(IsGrey189(pixel(values[1], 20, 35)));
        QVERIFY(!IsGrey189(pixel(values[1], 60, 35)));
        QVERIFY(IsGrey189(pixel(values[2], 60, 35)));
        QVERIFY(!IsGrey189(pixel(values[3], 20, 35))); // disabled: no bar
        QVERIFY(IsOrange(pixel(values[4], 20, 35)));
        QVERIFY(!IsGrey189(pixel(values[5], 20, 35))); // box type 0: no bar
        // Texts: white in the upper part of enabled boxes, none in the disabled one.
        const auto whiteInk = [&image](const QWidget* widget) {
            return controlstest::InkRect(image.copy(widget->geometry()), controlstest::IsNear(Qt::white, 40));
        };
        for (int i : { 0, 1, 2, 5, 6 }) {
            const QRect ink = whiteInk(values[size_t(i)]);
            QVERIFY2(!ink.isNull(), qPrintable(QString::number(i)));
            QVERIFY(qAbs(ink.center().x() - values[size_t(i)]->width() / 2) <= 6);
        }
        QVERIFY(whiteInk(values[3]).isNull());
        // The compact box: translucent black over black stays dark at its edge and inside.
        QVERIFY(Brightness(pixel(values[6], 3, 3)) < 40);

        // The pan marker: pw = 76, centre column floor(t * 73 + 1.5) + 2.
        for (int i = 0; i < 3; ++i) {
            const int column = int(std::floor(cPanWidget::MarkerFraction(kPositions[i]) * 73.0f + 1.5f)) + 2;
            for (int dx : { -1, 0, 1 })
                QVERIFY2(IsRed(pixel(pans[size_t(i)], column + dx, 20)), qPrintable(QStringLiteral("%1 %2").arg(i).arg(dx)));
            QVERIFY(!IsRed(pixel(pans[size_t(i)], column + (i == 2 ? -4 : 4), 20)));
        }
        QCOMPARE(controlstest::InkRect(image.copy(pans[3]->geometry()), IsRed), QRect());

        // Knobs (r = 24, centre 30, 30): the pointer is white along its angle, the far side darker.
        for (int i = 0; i < 3; ++i) {
            const double angle = rotaries[size_t(i)]->GetAngle() * M_PI / 180.0;
            const QPointF along(-std::sin(angle), std::cos(angle));
            const QPoint tip = QPoint(30, 30) + (along * 8.0).toPoint();
            const QPoint away = QPoint(30, 30) - (along * 8.0).toPoint();
            const int tipBrightness = Brightness(pixel(rotaries[size_t(i)], tip.x(), tip.y()));
            const int awayBrightness = Brightness(pixel(rotaries[size_t(i)], away.x(), away.y()));
            QVERIFY2(tipBrightness > 150 && tipBrightness > awayBrightness + 25,
                     qPrintable(QStringLiteral("%1: %2 %3").arg(i).arg(tipBrightness).arg(awayBrightness)));
        }
        // The arc runs clockwise from the lower left: past the left side from the middle on.
        QVERIFY(!IsGreen(pixel(rotaries[0], 7, 30)));
        QVERIFY(IsGreen(pixel(rotaries[1], 7, 30)));
        QVERIFY(IsGreen(pixel(rotaries[2], 30, 7)));
        QVERIFY(!IsGreen(pixel(rotaries[1], 53, 30)));
        // The ring of the attached knob, the gloss missing on the disabled one.
        QVERIFY(IsOrange(pixel(rotaries[3], 52, 30)));
        QVERIFY(!IsOrange(pixel(rotaries[0], 52, 30)));
        QVERIFY(Brightness(pixel(rotaries[3], 21, 21)) > 120);
        QVERIFY(Brightness(pixel(rotaries[4], 21, 21)) < 90);
        // The rotary value widget's texts over the middle of its knob.
        auto* valueRotary = static_cast<cRotaryValueWidget*>(rotaries[5]);
        const QRect pair = valueRotary->GetTextDisplay()->geometry() | valueRotary->GetUnitsTextDisplay()->geometry();
        QVERIFY(qAbs(pair.center().x() - 30) <= 2);
        QVERIFY(qAbs(pair.center().y() - 30) <= 4);
        const QRect textArea = pair.translated(valueRotary->pos());
        QVERIFY(!controlstest::InkRect(image.copy(textArea), controlstest::IsNear(Qt::white, 30)).isNull());
    }
};

VX_TEST_CLASS(tst_ValueWidgetScreenshots)
} // namespace tst_valuewidgetscreenshots
#include "tst_valuewidgetscreenshots.moc"
