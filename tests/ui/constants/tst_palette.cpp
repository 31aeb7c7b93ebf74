// The shared palette: 172 distinct colours whose names give their channels; translucent entries
// blend, the fully transparent one leaves the background as it is.
#include "support/testregistry.h"
#include "ui/constants/palette.h"

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>

namespace tst_palette {

// Checks the palette table for size, order, duplicates and channel values, and paints translucent
// colours to see them blend. PaintedOver serves the blending test: it fills a single pixel with
// the background, paints the colour over it with the painter's default source-over mode and
// returns the resulting pixel.
QRgb PaintedOver(const QColor& background, const QColor& colour)
{
    QImage image(1, 1, QImage::Format_ARGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.fillRect(image.rect(), colour);
    // Drawing is finished before the pixel is read back.
    painter.end();
    return image.pixel(0, 0);
}

class tst_Palette : public QObject
{
    Q_OBJECT

private slots:
    void everyEntryIsDistinct()
    {
        // Keyed on all four channels, so colours that differ only in alpha count as two. A
        // duplicate would collapse and leave fewer than 172 values.
        QSet<QRgb> values;
        for (const QColor* colour : PALETTE_TABLE) {
            QVERIFY(colour->isValid());
            QCOMPARE(colour->spec(), QColor::Rgb);
            values.insert(colour->rgba());
        }
        QCOMPARE(PALETTE_TABLE.size(), std::size_t(172));
        QCOMPARE(values.size(), 172);
        // Black and white first, the 93 opaque colours before the translucent ones.
        QCOMPARE(PALETTE_TABLE[0], &COLOUR_0_0_0);
        QCOMPARE(PALETTE_TABLE[1], &COLOUR_255_255_255);
        // Comparing the two conditions checks both directions: entry 92 must be opaque and entry
        // 93 must not be.
        for (std::size_t i = 0; i < PALETTE_TABLE.size(); ++i)
            QCOMPARE(PALETTE_TABLE[i]->alpha() == 255, i < 93);
    }

    void namesGiveTheChannels_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("41 199 255") << COLOUR_41_199_255 << QColor(41, 199, 255, 255);
        QTest::newRow("35 31 32") << COLOUR_35_31_32 << QColor(35, 31, 32, 255);
        QTest::newRow("128 100 0") << COLOUR_128_100_0 << QColor(128, 100, 0, 255);
        QTest::newRow("0 0 0 A0") << COLOUR_0_0_0_A0 << QColor(0, 0, 0, 0);
        QTest::newRow("128 40 22 A128") << COLOUR_128_40_22_A128 << QColor(128, 40, 22, 128);
        QTest::newRow("255 255 255 A220") << COLOUR_255_255_255_A220 << QColor(255, 255, 255, 220);
    }
    void namesGiveTheChannels()
    {
        QFETCH(QColor, colour);
        QFETCH(QColor, expected);
        // The packed values include alpha, which is all that tells COLOUR_0_0_0_A0 from opaque
        // black.
        QCOMPARE(colour.rgba(), expected.rgba());
    }

    void translucentColoursBlend()
    {
        const QColor grey(100, 100, 100);
        QCOMPARE(PaintedOver(grey, COLOUR_0_0_0_A0), grey.rgba());
        QVERIFY(COLOUR_0_0_0_A0.isValid());
        const QColor blended = QColor::fromRgba(PaintedOver(QColor(0, 0, 0), COLOUR_255_255_255_A100));
        // White at alpha 100 over black gives 255 * 100 / 255 = 100; one step either way is left
        // for rounding.
        QVERIFY(qAbs(blended.red() - 100) <= 1);
        QCOMPARE(QColor::fromRgba(PaintedOver(QColor(0, 0, 0), COLOUR_255_255_255)).red(), 255);
    }
};

VX_TEST_CLASS(tst_Palette)

} // namespace tst_palette

#include "tst_palette.moc"
