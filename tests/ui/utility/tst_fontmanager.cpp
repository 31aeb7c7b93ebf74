// Text extent from character classes, and how it compares with the glyphs of the substitute font
// the pages draw most text with.
#include "support/artworkfonts.h"
#include "support/testregistry.h"
#include "ui/constants/fonts.h"
#include "ui/utility/fontmanager.h"

#include <QFontMetrics>
#include <QTest>

namespace tst_fontmanager {

class tst_FontManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void textHeight_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("height");
        QTest::newRow("x-height letters") << "ace" << 12 << 8;
        QTest::newRow("descender") << "gap" << 12 << 12;
        QTest::newRow("j is both") << "jam" << 12 << 16;
        QTest::newRow("capital") << "A" << 12 << 12;
        QTest::newRow("empty") << "" << 12 << 0;
        QTest::newRow("size 2") << "ace" << 2 << 2;
        QTest::newRow("size 255 with j") << "j" << 255 << 255; // 255 + 85 stays at the most a byte holds
    }
    void textHeight()
    {
        QFETCH(QString, text);
        QFETCH(int, size);
        QFETCH(int, height);
        QCOMPARE(int(cFontManager::GetTextHeight(text, static_cast<UBYTE>(size))), height);
    }

    void textTopSpace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("space");
        QTest::newRow("x-height letters") << "ace" << 12 << 4;
        QTest::newRow("p and e are no ascenders") << "ape" << 12 << 4;
        QTest::newRow("ascender") << "bag" << 12 << 0;
        QTest::newRow("digit counts as capital") << "x1" << 12 << 0;
        QTest::newRow("space counts as capital") << "a c" << 12 << 0;
        QTest::newRow("empty") << "" << 12 << 12;
        QTest::newRow("size 2") << "ace" << 2 << 0;
    }
    void textTopSpace()
    {
        QFETCH(QString, text);
        QFETCH(int, size);
        QFETCH(int, space);
        QCOMPARE(int(cFontManager::GetTextTopSpace(text, static_cast<UBYTE>(size))), space);
    }

    // The classes against the glyphs of "Swis721 BlkCn BT" 12 pt (Roboto Condensed Bold, 16 px
    // at 96 dpi; capitals 12 px, x-height 9 px, descenders 3 px below the baseline). Height and
    // top space from the characters (at size 12) are within one pixel of the glyphs' tight box;
    // the top space is measured from the top of a capital. The classes give the height of the
    // tallest single letter, not of the whole text: "bag" reaches from the b's top to the g's
    // tail (15 px) but counts 12.
    void classesMatchTheSubstituteGlyphs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("space");
        QTest::addColumn<int>("glyphHeight");
        QTest::addColumn<int>("glyphSpace");
        QTest::newRow("A") << "A" << 12 << 0 << 12 << 0;
        QTest::newRow("b") << "b" << 12 << 0 << 12 << 0;
        QTest::newRow("x") << "x" << 8 << 4 << 9 << 3;
        QTest::newRow("g") << "g" << 12 << 4 << 12 << 3;
        QTest::newRow("j") << "j" << 16 << 0 << 15 << 0;
        QTest::newRow("ace") << "ace" << 8 << 4 << 9 << 3;
        QTest::newRow("gap") << "gap" << 12 << 4 << 12 << 3;
        QTest::newRow("x1") << "x1" << 12 << 0 << 12 << 0;
        QTest::newRow("bag") << "bag" << 12 << 0 << 15 << 0;
    }
    void classesMatchTheSubstituteGlyphs()
    {
        QFETCH(QString, text);
        QFETCH(int, height);
        QFETCH(int, space);
        QFETCH(int, glyphHeight);
        QFETCH(int, glyphSpace);
        const QFont& font = FD_SWIS_BLKCN_12.GetFont();
        const UBYTE size = static_cast<UBYTE>(font.pointSize());
        const QFontMetrics metrics(font);
        const QRect glyphs = metrics.tightBoundingRect(text);
        const int capitalTop = metrics.tightBoundingRect(QStringLiteral("A")).top();

        QCOMPARE(int(cFontManager::GetTextHeight(text, size)), height);
        QCOMPARE(int(cFontManager::GetTextTopSpace(text, size)), space);
        QCOMPARE(glyphs.height(), glyphHeight);
        QCOMPARE(glyphs.top() - capitalTop, glyphSpace);
        QVERIFY(qAbs(space - glyphSpace) <= 1);
        if (text != QLatin1String("bag"))
            QVERIFY(qAbs(height - glyphHeight) <= 1);
    }
};

VX_TEST_CLASS(tst_FontManager)

} // namespace tst_fontmanager

#include "tst_fontmanager.moc"
