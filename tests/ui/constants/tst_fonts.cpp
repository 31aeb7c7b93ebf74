// The shared fonts, font descriptors and font-and-colour styles: weights and italics as the font
// table gives them, every family resolving to its free substitute (never to an unrelated default
// face), descriptor metrics measured once, styles as pairs of shared objects.
#include "resources/artworkresources.h"
#include "support/artworkfonts.h"
#include "support/testregistry.h"
#include "ui/constants/styles.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>

namespace tst_fonts {

QHash<QString, QString> SubstituteOfFamily()
{
    QHash<QString, QString> substitutes;
    for (const sArtworkFontSubstitute& row : ArtworkFontSubstitutes())
        substitutes.insert(row.mFamily, row.mSubstitute);
    return substitutes;
}

class tst_Fonts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void tableSizes()
    {
        QCOMPARE(FONT_TABLE.size(), std::size_t(65));
        QCOMPARE(FONT_DESCRIPTOR_TABLE.size(), std::size_t(65));
        QCOMPARE(FONT_AND_COLOUR_TABLE.size(), std::size_t(128));
        QSet<QPair<const void*, const void*>> pairs;
        for (const sFontAndColour* style : FONT_AND_COLOUR_TABLE) {
            pairs.insert({ style->mFontDescriptor, style->mTextColour });
            QCOMPARE(style->mTextColour->alpha(), 255);
        }
        QCOMPARE(pairs.size(), 128);
    }

    void legacyWeights_data()
    {
        QTest::addColumn<int>("legacy");
        QTest::addColumn<int>("weight");
        QTest::newRow("default") << -1 << int(QFont::Normal);
        QTest::newRow("light") << 25 << int(QFont::Light);
        QTest::newRow("normal") << 50 << int(QFont::Normal);
        QTest::newRow("demi-bold") << 63 << int(QFont::DemiBold);
        QTest::newRow("bold") << 75 << int(QFont::Bold);
        QTest::newRow("black") << 87 << int(QFont::Black);
        QTest::newRow("top of the scale") << 99 << int(QFont::Black);
    }
    void legacyWeights()
    {
        QFETCH(int, legacy);
        QFETCH(int, weight);
        QCOMPARE(int(LegacyFontWeight(legacy)), weight);
    }

    // Only the light italic descriptor is italic; weights as the table gives them, or as the font
    // table forces them for the heavy faces.
    void weightsAndItalics()
    {
        for (const sFontDescriptor* descriptor : FONT_DESCRIPTOR_TABLE)
            QCOMPARE(descriptor->GetFont().italic(), descriptor == &FD_SWIS_LTCN_14_LIGHT_ITALIC);
        QCOMPARE(FD_SWIS_LTCN_14_LIGHT_ITALIC.GetFont().weight(), QFont::Light);
        QCOMPARE(FD_ARIAL_8.GetFont().weight(), QFont::Normal);
        QCOMPARE(FD_ARIAL_8_DEMIBOLD.GetFont().weight(), QFont::DemiBold);
        QCOMPARE(FD_ARIAL_6_BOLD.GetFont().weight(), QFont::Bold);
        QCOMPARE(FONT_SWIS_BLKCN_12.GetWeight(), QFont::Normal);
        QCOMPARE(FD_SWIS_BLKCN_12.GetFont().weight(), QFont::Bold); // forced for the black face
        QCOMPARE(FD_ARIAL_BLACK_10.GetFont().weight(), QFont::Bold);
        QCOMPARE(FD_SWIS_CN_10.GetFont().weight(), QFont::Normal);
        QCOMPARE(FD_SWIS_CN_10_BOLD.GetFont().weight(), QFont::Bold);
        QCOMPARE(FD_DIGITAL7_MONO_36.GetFont().pointSize(), 36);
        // The narrow seven-segment face's substitute is stretched (the descriptor keeps the
        // stretch of its shared font); families the table does not stretch keep their width.
        QVERIFY(ForcedFontStretch(FAMILY_DIGITAL7_MONO).has_value());
        QCOMPARE(FD_DIGITAL7_MONO_36.GetFont().stretch(), *ForcedFontStretch(FAMILY_DIGITAL7_MONO));
        QVERIFY(!ForcedFontStretch(FAMILY_DIGITAL7).has_value());
        QCOMPARE(FD_ARIAL_8.GetFont().stretch(), int(QFont::AnyStretch));
        // The constants keep the names the pages ask for.
        QCOMPARE(FD_SWIS_BLKCN_12.GetFont().family(), QStringLiteral("Swis721 BlkCn BT"));
        const QFont& font = FONT_ARIAL_12;
        QCOMPARE(font.family(), QStringLiteral("Arial"));
    }

    // Every family of the font table resolves to its substitute, and so does every shared font.
    void familiesResolveToTheirSubstitutes()
    {
        const QHash<QString, QString> substitutes = SubstituteOfFamily();
        const QLatin1String families[] = {
            FAMILY_ARIAL,          FAMILY_ARIAL_NARROW, FAMILY_ARIAL_ROUNDED, FAMILY_ARIAL_BLACK, FAMILY_SHELL_DIALOG,
            FAMILY_SWIS_BLKCN,     FAMILY_SWIS_LTCN,    FAMILY_SWIS_CN,       FAMILY_ERAS_TEE,    FAMILY_ERAS_MEDIUM,
            FAMILY_HANDWRITING,    FAMILY_GOOD_TIMES,   FAMILY_GF_ORDNER,     FAMILY_MICROGRAMMA, FAMILY_DIGITAL7,
            FAMILY_DIGITAL7_MONO,  FAMILY_RAAVI,        FAMILY_BRADLEY_HAND,
        };
        QCOMPARE(int(std::size(families)), substitutes.size());
        for (const QLatin1String family : families) {
            const QString resolved = QFontInfo(QFont(family, 10)).family();
            qInfo("%-22s -> %s", qPrintable(QString(family)), qPrintable(resolved));
            QVERIFY2(substitutes.contains(family), qPrintable(QString(family)));
            QCOMPARE(resolved, substitutes.value(family));
        }
        for (const cSharedFont* font : FONT_TABLE)
            QCOMPARE(QFontInfo(font->GetFont()).family(), substitutes.value(font->GetFamily()));
    }

    // The segment-display faces draw every character their displays' texts hold, each apart from
    // every other: the phaser's panels, its back panel's unit display ("1 - FX") and the bucket
    // brigade's screens write names and values; the clock writes digits. A letter with slanted
    // strokes (X, not the H a seven-segment face would draw for it) inks the insides of its
    // quarters, where the segments along the edges and the middle draw nothing.
    void segmentFacesDrawEveryCharacterApart_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("characters");
        QTest::newRow("names and values")
            << QString(FAMILY_DIGITAL7) << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-.:");
        QTest::newRow("clock") << QString(FAMILY_DIGITAL7_MONO) << QStringLiteral("0123456789:");
    }
    void segmentFacesDrawEveryCharacterApart()
    {
        QFETCH(QString, family);
        QFETCH(QString, characters);
        QFont font(family);
        font.setPixelSize(40);
        const QFontMetrics metrics(font);
        const auto drawn = [&](QChar c) {
            QImage image(metrics.height() * 2, metrics.height() * 2, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(image.rect(), Qt::AlignCenter, QString(c));
            return image;
        };
        const auto inked = [](const QImage& image, const QRect& area) {
            int count = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    count += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
            return count;
        };
        QList<QImage> glyphs;
        for (const QChar c : characters) {
            const QImage glyph = drawn(c);
            QRect box;
            for (int y = 0; y < glyph.height(); ++y)
                for (int x = 0; x < glyph.width(); ++x)
                    if (qAlpha(glyph.pixel(x, y)) > 128)
                        box |= QRect(x, y, 1, 1);
            QVERIFY2(!box.isEmpty(), qPrintable(QStringLiteral("%1 draws nothing").arg(c)));
            for (int other = 0; other < glyphs.size(); ++other)
                QVERIFY2(glyphs[other] != glyph,
                         qPrintable(QStringLiteral("%1 drawn as %2").arg(c).arg(characters[other])));
            glyphs << glyph;
            if (!QStringLiteral("KMNVWXYZ").contains(c))
                continue;
            // The insides of the four quarters, off the edges, the middle row and the middle column.
            const auto part = [&box](double from, double to, bool across) {
                const int origin = across ? box.left() : box.top();
                const int extent = across ? box.width() : box.height();
                return std::pair { origin + int(extent * from), origin + int(extent * to) };
            };
            int insides = 0;
            for (const auto& [left, right] : { part(0.22, 0.38, true), part(0.62, 0.78, true) })
                for (const auto& [top, bottom] : { part(0.22, 0.38, false), part(0.62, 0.78, false) })
                    insides += inked(glyph, QRect(QPoint(left, top), QPoint(right, bottom))) > 0 ? 1 : 0;
            QVERIFY2(insides >= 2, qPrintable(QStringLiteral("%1 has no slanted stroke").arg(c)));
        }
    }

    // A descriptor measures its font once, on the first request.
    void descriptorMetricsAreMeasuredOnce()
    {
        sFontDescriptor descriptor(QFont(QStringLiteral("Swis721 Cn BT"), 10, -1));
        QVERIFY(!descriptor.AreMetricsValid());
        QCOMPARE(descriptor.GetFont().weight(), QFont::Normal);
        const QFontMetrics metrics(descriptor.GetFont());
        QCOMPARE(descriptor.GetAscent(), metrics.ascent());
        QVERIFY(descriptor.AreMetricsValid());
        QCOMPARE(descriptor.GetDescent(), metrics.descent());
        QCOMPARE(descriptor.GetHeight(), metrics.ascent() + metrics.descent() + 1);
    }

    void descriptorOfAnObliqueFontIsItalic()
    {
        QFont oblique(QStringLiteral("Arial"), 9);
        oblique.setStyle(QFont::StyleOblique);
        const sFontDescriptor descriptor(oblique);
        QVERIFY(descriptor.GetFont().italic());
        QCOMPARE(descriptor.GetFont().pointSize(), 9);
    }

    // The shared descriptors with the substitute fonts at 96 dpi (Roboto Condensed Bold 12 pt,
    // Liberation Sans 10 pt): the same values on every machine, since the fonts are embedded.
    void sharedDescriptorMetrics_data()
    {
        QTest::addColumn<const sFontDescriptor*>("descriptor");
        QTest::addColumn<int>("ascent");
        QTest::addColumn<int>("descent");
        QTest::newRow("Swis721 BlkCn 12") << &FD_SWIS_BLKCN_12 << 17 << 4;
        QTest::newRow("Arial 10") << &FD_ARIAL_10 << 12 << 3;
    }
    void sharedDescriptorMetrics()
    {
        QFETCH(const sFontDescriptor*, descriptor);
        QFETCH(int, ascent);
        QFETCH(int, descent);
        const QFontMetrics metrics(descriptor->GetFont());
        QCOMPARE(descriptor->GetAscent(), metrics.ascent());
        QCOMPARE(descriptor->GetDescent(), metrics.descent());
        QCOMPARE(descriptor->GetAscent(), ascent);
        QCOMPARE(descriptor->GetDescent(), descent);
        QCOMPARE(descriptor->GetHeight(), ascent + descent + 1);
    }

    // Styles point at the shared descriptor and colour; the same font is told by the descriptor.
    void stylesAreSharedPairs()
    {
        QCOMPARE(FC_SWIS_BLKCN_12_255_255_255.mFontDescriptor, &FD_SWIS_BLKCN_12);
        QCOMPARE(FC_SWIS_BLKCN_12_255_255_255.mTextColour, &COLOUR_255_255_255);
        QCOMPARE(FC_SWIS_CN_6_41_199_255.GetTextColour(), QColor(41, 199, 255));
        QVERIFY(FC_SWIS_BLKCN_12_255_255_255.HasSameFont(FC_SWIS_BLKCN_12_0_0_0));
        QVERIFY(!FC_SWIS_BLKCN_12_255_255_255.HasSameFont(FC_SWIS_BLKCN_11_255_255_255));
        // A style of a widget's own with an equal font held elsewhere is another font.
        const sFontDescriptor copy(FD_SWIS_BLKCN_12.GetFont());
        const sFontAndColour own { &copy, &COLOUR_255_255_255 };
        QVERIFY(!own.HasSameFont(FC_SWIS_BLKCN_12_255_255_255));
        QVERIFY(!(own == FC_SWIS_BLKCN_12_255_255_255));
        const sFontAndColour same { &FD_SWIS_BLKCN_12, &COLOUR_255_255_255 };
        QVERIFY(same == FC_SWIS_BLKCN_12_255_255_255);
    }
};

VX_TEST_CLASS(tst_Fonts)

} // namespace tst_fonts

#include "tst_fonts.moc"
