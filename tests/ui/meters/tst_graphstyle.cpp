// The graph style record owns its font: a copy has an equal font of its own that outlives the
// source, a style without a font copies and dies cleanly; line records never own their tables.
#include "support/testregistry.h"
#include "ui/constants/fontdescriptor.h"
#include "ui/meters/graphstyle.h"

#include <QTest>
#include <memory>

namespace tst_graphstyle {

// Both tests build the source record on the heap so that it can be destroyed while a copy still
// lives, and then read the copy. A font must survive that because the copy holds another one; a
// table survives because it is static.
class tst_GraphStyle : public QObject
{
    Q_OBJECT

private slots:
    void copiesOwnTheirFont()
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(11);
        const sFontDescriptor descriptor(font);
        auto source = std::make_unique<sGraphStyleData>(descriptor, 0, 3, 1, 0, Qt::gray, Qt::white, Qt::black,
                                                        Qt::yellow);
        const sGraphStyleData copy(*source);
        // Different pointers with equal fonts prove a deep copy. A shared pointer would be deleted
        // twice once both records are gone.
        QVERIFY(copy.mFont && copy.mFont != source->mFont);
        QCOMPARE(*copy.mFont, *source->mFont);
        QCOMPARE(copy.mLabelGap, 3);
        QCOMPARE(copy.mLabelColour, QColor(Qt::yellow));
        // The font is saved by value first, because the source's own font may not be read after
        // the reset.
        const QFont sourceFont = *source->mFont;
        source.reset();
        QCOMPARE(*copy.mFont, sourceFont);

        sGraphStyleData measured(copy);
        measured.EnsureMetrics();
        QVERIFY(measured.mMetricsValid);
        // The text height counts one pixel more than ascent plus descent.
        QCOMPARE(measured.mTextHeight, measured.mAscent + measured.mDescent + 1);

        sGraphStyleData noFont(copy);
        delete noFont.mFont;
        // The null keeps the record's destructor from deleting the same font again.
        noFont.mFont = nullptr;
        const sGraphStyleData noFontCopy(noFont);
        QVERIFY(!noFontCopy.mFont);
    }

    void lineRecordsShareTheirTables()
    {
        static const UWORD kFrequencies[] = { 100, 200 };
        static const int kGains[] = { -12, 12 };
        auto lines = std::make_unique<sGainFreqGraphLineData>(kFrequencies, kGains, kFrequencies, kGains, 2, 2, 1, 0);
        const sGainFreqGraphLineData copy(*lines);
        lines.reset();
        // Compares addresses, not contents: the copy points to the very same array.
        QCOMPARE(copy.mFrequencyLines, kFrequencies);
        QCOMPARE(copy.mMajorGainLineCount, 0);
        const sGraphAxisLabel labels[] = { { 0, QStringLiteral("0") } };
        const sGainFreqGraphLineDataWithLegend legend(&copy, labels, labels, 1, 1);
        QCOMPARE(legend.mLineData->mGainLines[1], 12);
        QCOMPARE(kGains[1], 12);
    }
};

VX_TEST_CLASS(tst_GraphStyle)

} // namespace tst_graphstyle

#include "tst_graphstyle.moc"
