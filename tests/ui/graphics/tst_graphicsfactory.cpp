// The graphics factory: pixels inside the drawn areas, the cache (same pixmap for a repeated
// request, nothing kept for a rejected one, distinct entries for different drawings), the
// reports of unhandled enumerations, and the fader bodies and meter scales.
#include "support/artworkfonts.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/graphics/graphicsfactory.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace tst_graphicsfactory {

QImage ToImage(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

bool IsRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}
bool IsYellow(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) < 60;
}
bool IsGreen(QRgb pixel)
{
    return qRed(pixel) < 60 && qGreen(pixel) > 200 && qBlue(pixel) < 60;
}
bool IsDark(QRgb pixel)
{
    return qRed(pixel) < 70 && qGreen(pixel) < 70 && qBlue(pixel) < 70 && qAlpha(pixel) > 200;
}

// The rows of the scale that are (partly) covered, as a list of row numbers in the middle column.
QList<int> MarkedRows(const QImage& scale)
{
    QList<int> rows;
    for (int y = 0; y < scale.height(); ++y)
        if (qAlpha(scale.pixel(scale.width() / 2, y)) > 0)
            rows.append(y);
    return rows;
}

class tst_GraphicsFactory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }
    void cleanup() { cGraphicsFactory::DestroyInstance(); }

    // 10 x 200, 0 to 24 dB: red to 0.37, yellow from 0.47 to 0.875, green from 0.975.
    void levelMeterColoursChangeAtFixedLevels()
    {
        cGraphicsFactory* factory = cGraphicsFactory::Instance();
        const QImage lit = ToImage(factory->GetMeterGradient(QSize(10, 200), 0, 6144, LEVEL_METER, GRAPHICS_LIT));
        QVERIFY(IsRed(lit.pixel(5, 20)));
        QVERIFY(IsYellow(lit.pixel(5, 120)));
        QVERIFY(IsGreen(lit.pixel(5, 197)));
        const QImage unlit = ToImage(factory->GetMeterGradient(QSize(10, 200), 0, 6144, LEVEL_METER, GRAPHICS_UNLIT));
        for (const int y : { 20, 120, 197 })
            QVERIFY2(IsDark(unlit.pixel(5, y)), qPrintable(QString::number(y)));
    }

    // Upper +14 dB, lower -20 dB, 100 high, yellow from 0 dB: yellow rows 0 to 40, green below.
    void threeBandMeterHasNoRedBandBelowFourteenDecibels()
    {
        const QImage bands = ToImage(cGraphicsFactory::Instance()->GetMeterGradient(QSize(6, 100), -5120, 3584, BAND_METER_ZERO_DB,
                                                                                    GRAPHICS_LIT));
        QCOMPARE(bands.pixel(3, 0), qRgb(255, 255, 0));
        QCOMPARE(bands.pixel(3, 40), qRgb(255, 255, 0));
        QCOMPARE(bands.pixel(3, 41), qRgb(0, 255, 0));
        QCOMPARE(bands.pixel(3, 99), qRgb(0, 255, 0));
    }

    // The halves are the columns of the mono meter one pixel wider, without the inner outline.
    void stereoHalvesAreCutFromTheWiderMeter()
    {
        cGraphicsFactory* factory = cGraphicsFactory::Instance();
        const QImage wide = ToImage(factory->GetMeterGradient(QSize(9, 80), 0, 6144, STEREO_LEVEL_METER, GRAPHICS_LIT));
        const QImage left = ToImage(factory->GetStereoMeterGradient(QSize(8, 80), 0, 6144, LEFT_CHANNEL_METER, GRAPHICS_LIT));
        const QImage right = ToImage(factory->GetStereoMeterGradient(QSize(8, 80), 0, 6144, RIGHT_CHANNEL_METER, GRAPHICS_LIT));
        QCOMPARE(left, wide.copy(0, 0, 8, 80));
        QCOMPARE(right, wide.copy(1, 0, 8, 80));
    }

    // FIRST, MIDDLE, MIDDLE, LAST side by side: five dark border columns on the middle row.
    void fourTabsShareTheirBorders()
    {
        cGraphicsFactory* factory = cGraphicsFactory::Instance();
        const QSize size(40, 20);
        QImage row(160, 20, QImage::Format_ARGB32);
        row.fill(Qt::white);
        QPainter painter(&row);
        int x = 0;
        for (const eTabSubType subType : { TAB_FIRST, TAB_MIDDLE, TAB_MIDDLE, TAB_LAST }) {
            painter.drawPixmap(x, 0, factory->GetTabBackground(size, TAB, subType, GRAPHICS_LIT));
            x += size.width();
        }
        painter.end();
        QList<int> borders;
        for (int column = 0; column < row.width(); ++column)
            if (IsDark(row.pixel(column, 10)) && qGreen(row.pixel(column, 10)) < 15)
                borders.append(column);
        QCOMPARE(borders, QList<int>({ 0, 39, 79, 119, 159 }));
    }

    void repeatedRequestReturnsTheCachedPixmap()
    {
        cGraphicsFactory* factory = cGraphicsFactory::Instance();
        const QPixmap first = factory->GetValueBoxBackground(QSize(80, 30), 1);
        QCOMPARE(factory->GetValueBoxBackground(QSize(80, 30), 1).cacheKey(), first.cacheKey());
        QCOMPARE(factory->GetFaderBody(41, 80, 1, FADER_STYLE_VINTAGE_LARGE).cacheKey(),
                 factory->GetFaderBody(41, 80, 1, FADER_STYLE_VINTAGE_LARGE).cacheKey());
        // After the factory is destroyed the next one draws anew.
        cGraphicsFactory::DestroyInstance();
        QVERIFY(cGraphicsFactory::Instance()->GetValueBoxBackground(QSize(80, 30), 1).cacheKey() != first.cacheKey());
        cGraphicsFactory::DestroyInstance();
        cGraphicsFactory::DestroyInstance();
    }

    // Requests the plain five-field key would mix up each get their own drawing.
    void differentDrawingsNeverShareAnEntry()
    {
        cGraphicsFactory* factory = cGraphicsFactory::Instance();
        const QSize size(40, 20);
        QVERIFY(factory->GetPanSlider(size, 1).cacheKey() != factory->GetValueBoxBackground(size, 1).cacheKey());
        QVERIFY(ToImage(factory->GetPanSlider(size, 1)) != ToImage(factory->GetValueBoxBackground(size, 1)));
        // Same span, other ends: the colour boundaries move.
        const QImage low = ToImage(factory->GetMeterGradient(QSize(10, 200), 0, 6144, LEVEL_METER, GRAPHICS_LIT));
        const QImage high = ToImage(factory->GetMeterGradient(QSize(10, 200), -6144, 0, LEVEL_METER, GRAPHICS_LIT));
        QVERIFY(low != high);
        // A left half (span 2s) and a right half (span s) of one size.
        const QPixmap left = factory->GetStereoMeterGradient(QSize(8, 80), 0, 2 * 2560, LEFT_CHANNEL_METER, GRAPHICS_LIT);
        const QPixmap right = factory->GetStereoMeterGradient(QSize(8, 80), 0, 2560, RIGHT_CHANNEL_METER, GRAPHICS_LIT);
        QVERIFY(left.cacheKey() != right.cacheKey());
        // A left stereo scale and the mono scale of the same size and range.
        const QPixmap mono = factory->GetMeterScale(QSize(12, 160), -15360, 2560, LEVEL_METER, GRAPHICS_SCALE_LABELLED);
        const QPixmap half = factory->GetStereoMeterScale(QSize(12, 160), -15360, 2560, LEFT_CHANNEL_METER, LEVEL_METER,
                                                          GRAPHICS_SCALE_LABELLED);
        QVERIFY(mono.cacheKey() != half.cacheKey());
        // Scaled stereo halves of two widget types.
        QVERIFY(factory->GetScaledStereoMeter(QSize(12, 160), -15360, 2560, LEFT_CHANNEL_METER, LEVEL_METER, GRAPHICS_SCALED_LIT)
                    .cacheKey()
                != factory->GetScaledStereoMeter(QSize(12, 160), -15360, 2560, LEFT_CHANNEL_METER, RED_GRADIENT_METER,
                                                 GRAPHICS_SCALED_LIT)
                       .cacheKey());
    }

    void rejectedRequests_data()
    {
        QTest::addColumn<int>("request");
        QTest::addColumn<QString>("message");
        QTest::newRow("tab sub type 4") << 0 << "Tab type not recognised!";
        QTest::newRow("tab widget type 16") << 1 << "Tab type not recognised!";
        QTest::newRow("tab look 2") << 2 << "Unrecognised eGraphicsType";
        QTest::newRow("overlay look 2") << 3 << "Unhandled GraphicsType";
        QTest::newRow("meter type 13") << 4 << "non meter-type widget";
        QTest::newRow("stereo side 0") << 5 << "GetStereoMeterGradient()";
        QTest::newRow("labelled band meter scale") << 6 << "unrecognised/non meter-type widget! 2";
        QTest::newRow("stereo scale side 3") << 7 << "GetStereoMeterScale()";
        QTest::newRow("stereo background side 0") << 8 << "GetStereoMeterBorderedBackground()";
    }

    // A rejected request reports, answers null and keeps nothing: the next one reports again.
    void rejectedRequests()
    {
        QFETCH(int, request);
        QFETCH(QString, message);
        cGraphicsFactory* factory = cGraphicsFactory::Instance();
        const QSize size(20, 60);
        auto ask = [&]() -> QPixmap {
            switch (request) {
            case 0:
                return factory->GetTabBackground(size, TAB, static_cast<eTabSubType>(4), GRAPHICS_LIT);
            case 1:
                return factory->GetTabBackground(size, VALUE_BOX, TAB_FIRST, GRAPHICS_LIT);
            case 2:
                return factory->GetTabBackground(size, TAB, TAB_FIRST, GRAPHICS_BACKGROUND);
            case 3:
                return factory->GetListboxItemOverlay(size, GRAPHICS_BACKGROUND);
            case 4:
                return factory->GetMeterGradient(size, 0, 6144, FADER_CAP, GRAPHICS_LIT);
            case 5:
                return factory->GetStereoMeterGradient(size, 0, 6144, static_cast<eStereoMeterSubType>(0), GRAPHICS_LIT);
            case 6:
                return factory->GetMeterScale(size, -15360, 2560, BAND_METER, GRAPHICS_SCALE_LABELLED);
            case 7:
                return factory->GetStereoMeterScale(size, -15360, 2560, static_cast<eStereoMeterSubType>(3), LEVEL_METER,
                                                    GRAPHICS_SCALE_TICKS);
            default:
                return factory->GetStereoMeterBorderedBackground(size, static_cast<eStereoMeterSubType>(0), LEVEL_METER);
            }
        };
        vxtest::cReportCapture reports;
        QVERIFY(ask().isNull());
        QVERIFY(ask().isNull());
        QCOMPARE(reports.CountErrors(message), 2);
        QCOMPARE(factory->GetCacheSize(), 0);
    }

    void tabPaneStyleNoneReportsOnce()
    {
        cGraphicsFactory* factory = cGraphicsFactory::Instance();
        vxtest::cReportCapture reports;
        QVERIFY(factory->GetTabPane(QSize(100, 50), TAB_PANE_NONE, Qt::Horizontal).isNull());
        QVERIFY(factory->GetTabPane(QSize(100, 50), TAB_PANE_NONE, Qt::Horizontal).isNull());
        QCOMPARE(reports.CountErrors(QStringLiteral("Unhandled eTabPaneDrawStyle")), 1);
        // Joined with tabs above and with tabs to the left are two pictures.
        const QImage above = ToImage(factory->GetTabPane(QSize(100, 50), TAB_PANE_JOINED, Qt::Horizontal));
        const QImage left = ToImage(factory->GetTabPane(QSize(100, 50), TAB_PANE_JOINED, Qt::Vertical));
        QVERIFY(qAlpha(above.pixel(0, 0)) > 150); // square top-left corner under the tabs
        QCOMPARE(qAlpha(above.pixel(0, 49)), 0);  // rounded bottom-left corner
        QVERIFY(qAlpha(left.pixel(0, 49)) > 150); // square next to the tabs
        QCOMPARE(qAlpha(left.pixel(99, 0)), 0);
    }

    // An unhandled graphics type is reported and drawn as the unlit gradient with the tick scale.
    void scaledMeterWithGraphicsTypeFive()
    {
        cGraphicsFactory* factory = cGraphicsFactory::Instance();
        vxtest::cReportCapture reports;
        const QImage odd = ToImage(factory->GetScaledMeter(QSize(12, 160), -15360, 2560, LEVEL_METER, GRAPHICS_SCALE_TICKS));
        QCOMPARE(reports.CountErrors(QStringLiteral("Unhandled GraphicsType = 5")), 1);
        QCOMPARE(odd, ToImage(factory->GetScaledMeter(QSize(12, 160), -15360, 2560, LEVEL_METER, GRAPHICS_SCALED_UNLIT_TICKS)));
    }

    // -60 dB to +10 dB: marks at 0 (the three-row bar), -10, -20 and -40 dB only.
    void meterScaleMarksOnlyLevelsInsideTheRange()
    {
        const QImage ticks = ToImage(cGraphicsFactory::Instance()->GetMeterScale(QSize(12, 140), -15360, 2560, LEVEL_METER,
                                                                                 GRAPHICS_SCALE_TICKS));
        // Row of level L: 140 - floor(140 / 17920 * (L + 15360)); the bar's middle row (20) is clear.
        QCOMPARE(MarkedRows(ticks), QList<int>({ 19, 21, 40, 60, 100 }));
        // The middle row of the 0 dB bar is clear but for its first and last pixel.
        QVERIFY(qAlpha(ticks.pixel(0, 20)) > 0);
        QCOMPARE(qAlpha(ticks.pixel(5, 20)), 0);
        QVERIFY(qAlpha(ticks.pixel(11, 20)) > 0);
    }

    void faderBodyConnectedIsTintedInsideTheSlot()
    {
        cGraphicsFactory* factory = cGraphicsFactory::Instance();
        const QImage connected = ToImage(factory->GetFaderBody(40, 100, 0, FADER_STYLE_VINTAGE_LARGE));
        const QImage plain = ToImage(factory->GetFaderBody(40, 100, 1, FADER_STYLE_VINTAGE_LARGE));
        const QRgb inside = connected.pixel(20, 50);
        QVERIFY(qRed(inside) > 150 && qGreen(inside) > 80 && qGreen(inside) < 140 && qBlue(inside) < 40);
        QVERIFY(IsDark(plain.pixel(20, 50)));
        // Outside the slot both are transparent.
        QCOMPARE(qAlpha(connected.pixel(5, 50)), 0);
        QCOMPARE(qAlpha(plain.pixel(5, 50)), 0);
    }

    // Styles 3 and 4 show the black foam texture; 10 and 11, and 2 and 14, are drawn alike.
    void faderBodyStyles()
    {
        cGraphicsFactory* factory = cGraphicsFactory::Instance();
        QCOMPARE(ToImage(factory->GetFaderBody(30, 90, 1, FADER_STYLE_MINORITY_REPORT_MEDIUM)),
                 ToImage(factory->GetFaderBody(30, 90, 1, FADER_STYLE_MINORITY_REPORT_SMALL)));
        QCOMPARE(ToImage(factory->GetFaderBody(30, 90, 1, FADER_STYLE_STUDIO_SMALL)),
                 ToImage(factory->GetFaderBody(30, 90, 1, FADER_STYLE_BAD_SCIENCE_SMALL)));
        // Odd width: the centre line of the textured slot covers column 20 from top to bottom.
        const QImage textured = ToImage(factory->GetFaderBody(41, 100, 1, FADER_STYLE_MODERN_LARGE));
        for (const int y : { 10, 50, 90 })
            QCOMPARE(textured.pixel(20, y), qRgb(0, 0, 0));
        const QRgb foam = textured.pixel(18, 50);
        QVERIFY(qAlpha(foam) == 255 && foam != qRgb(0, 0, 0));
    }

    void faderTrackAndCap()
    {
        cGraphicsFactory* factory = cGraphicsFactory::Instance();
        const QImage plain = ToImage(factory->GetFaderTrack(30, 100, true));
        const QImage tied = ToImage(factory->GetFaderTrack(30, 100, false));
        QVERIFY(IsDark(plain.pixel(15, 50)));
        QVERIFY(qRed(tied.pixel(15, 50)) > 150);
        const QImage cap = ToImage(factory->GetFaderCap(30, 20, 0));
        QCOMPARE(cap.pixel(15, 10), qRgb(255, 255, 255)); // the marker across the middle
        QCOMPARE(ToImage(factory->GetFaderCap(30, 20, 7)), cap);
    }

    // 40 x 20: the cross lies on column 20 and row 10 exactly.
    void panSliderCross()
    {
        const QImage pan = ToImage(cGraphicsFactory::Instance()->GetPanSlider(QSize(40, 20), 1));
        QCOMPARE(pan.pixel(20, 3), qRgb(255, 255, 255));
        QCOMPARE(pan.pixel(20, 16), qRgb(255, 255, 255));
        QVERIFY(pan.pixel(19, 16) != qRgb(255, 255, 255));
    }

    void listBoxOverlaysAndMeterBackgrounds()
    {
        cGraphicsFactory* factory = cGraphicsFactory::Instance();
        const QImage orange = ToImage(factory->GetListboxItemOverlay(QSize(60, 20), GRAPHICS_LIT));
        QCOMPARE(qAlpha(orange.pixel(30, 10)), 128);
        QCOMPARE(qAlpha(orange.pixel(0, 0)), 0); // outside the rounded corner
        // The stereo background halves are cut from the box one pixel wider, the left one without
        // its right edge and the right one without its left: side by side they read as one box,
        // rounded at its outer corners only.
        const QImage wide = ToImage(factory->GetMeterBorderedBackground(QSize(11, 60), STEREO_LEVEL_METER));
        const QImage left = ToImage(factory->GetStereoMeterBorderedBackground(QSize(10, 60), LEFT_CHANNEL_METER, LEVEL_METER));
        const QImage right = ToImage(factory->GetStereoMeterBorderedBackground(QSize(10, 60), RIGHT_CHANNEL_METER, LEVEL_METER));
        QCOMPARE(left, wide.copy(0, 0, 10, 60));
        QCOMPARE(right, wide.copy(1, 0, 10, 60));
        // The corners show the cut: the outer ones clear, the inner ones drawn.
        for (const int y : { 0, 59 }) {
            QCOMPARE(qAlpha(left.pixel(0, y)), 0);
            QVERIFY(qAlpha(left.pixel(9, y)) > 0);
            QVERIFY(qAlpha(right.pixel(0, y)) > 0);
            QCOMPARE(qAlpha(right.pixel(9, y)), 0);
        }
    }
};

VX_TEST_CLASS(tst_GraphicsFactory)

} // namespace tst_graphicsfactory

#include "tst_graphicsfactory.moc"
