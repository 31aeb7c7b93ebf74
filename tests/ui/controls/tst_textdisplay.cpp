// The text display: its defaults, which changes relayout and which only repaint, the size hints
// with margin and indent, lazy rendering, the active colour, tight-top and vertical text, and
// visibility from any thread, and the pictures shared by displays of one look.
#include "support/artworkfonts.h"
#include "support/testregistry.h"
#include "ui/constants/styles.h"
#include "ui/controls/controlstesthelpers.h"
#include "ui/controls/textdisplay.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace tst_textdisplay {

// Counts the layout requests that a display's relayout posts to its parent.
class cLayoutRequestCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            ++mCount;
        return false;
    }
    int mCount = 0;
};

// A display on a shown parent, with spies on what it announces.
struct sShownDisplay
{
    explicit sShownDisplay(const QString& text = QStringLiteral("Gain"), const sFontAndColour* style = &FC_ARIAL_12_255_255_255)
        : mDisplay(new cTextDisplay(text, style, &mParent))
        , mVisuals(mDisplay, &cTextDisplay::UpdateVisuals)
    {
        mParent.resize(200, 100);
        mDisplay->setGeometry(0, 0, 120, 40);
        mParent.installEventFilter(&mLayoutRequests);
        mParent.show();
        QCoreApplication::processEvents();
        mVisuals.clear();
        mLayoutRequests.mCount = 0;
    }
    // After the posted events: did the display relayout?
    bool Relayouted()
    {
        QCoreApplication::processEvents();
        const bool relayouted = mLayoutRequests.mCount > 0;
        mLayoutRequests.mCount = 0;
        return relayouted;
    }

    QWidget mParent;
    cTextDisplay* mDisplay;
    QSignalSpy mVisuals;
    cLayoutRequestCounter mLayoutRequests;
};

// The lowest row of ink in the display's own rendering.
int BottomInkRow(cTextDisplay& display)
{
    return controlstest::InkRect(controlstest::RenderAlone(display), controlstest::IsOpaqueInk).bottom();
}

class tst_TextDisplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void defaults()
    {
        QWidget parent;
        cTextDisplay display(&parent);
        QCOMPARE(display.GetText(), QString());
        QCOMPARE(display.GetFontAndColour(), &FC_ARIAL_10_0_0_0);
        QCOMPARE(display.GetFontAndColour()->GetFont().pointSize(), 10);
        QCOMPARE(int(display.GetAlignment()), 0x84);
        QCOMPARE(int(display.GetIndent()), -1);
        QCOMPARE(display.GetMargin(), 0);
        QCOMPARE(display.GetOrientation(), Qt::Horizontal);
        QCOMPARE(display.GetActiveColour(), QColor(255, 165, 0));
        QCOMPARE(display.GetTextFlags(), int(Qt::TextWordWrap));
        QCOMPARE(display.sizePolicy().controlType(), QSizePolicy::Label);
        QCOMPARE(display.property("Text").toString(), QString());
        QCOMPARE(display.GetFontAscent(), FD_ARIAL_10.GetAscent());
    }

    // Texts always relayout; margin and alignment only when changed; indent and orientation always.
    void whatRelayouts()
    {
        sShownDisplay shown;
        cTextDisplay& display = *shown.mDisplay;
        display.SetText(QStringLiteral("Gain"));
        QCOMPARE(shown.mVisuals.count(), 1);
        QVERIFY(shown.Relayouted());
        display.SetMargin(0);
        display.SetAlignment(Qt::AlignCenter);
        QCOMPARE(shown.mVisuals.count(), 1);
        QVERIFY(!shown.Relayouted());
        display.SetIndent(-1);
        QCOMPARE(shown.mVisuals.count(), 2);
        QVERIFY(shown.Relayouted());
        display.SetOrientation(Qt::Horizontal);
        QCOMPARE(shown.mVisuals.count(), 3);
        QVERIFY(shown.Relayouted());
        display.SetTextFlags(Qt::TextSingleLine);
        QCOMPARE(shown.mVisuals.count(), 3);
    }

    // Styles compare by their shared objects: the same descriptor and colour change nothing,
    // another colour repaints, another font relayouts.
    void styleChanges()
    {
        sShownDisplay shown(QStringLiteral("Gain"), &FC_ARIAL_12_255_255_255);
        cTextDisplay& display = *shown.mDisplay;
        const sFontAndColour sameObjects { &FD_ARIAL_12, &COLOUR_255_255_255 };
        display.SetFontAndColour(&sameObjects);
        QCOMPARE(shown.mVisuals.count(), 0);
        QCOMPARE(display.GetFontAndColour(), &FC_ARIAL_12_255_255_255);

        const sFontAndColour otherColour { &FD_ARIAL_12, &COLOUR_0_0_0 };
        display.SetFontAndColour(&otherColour);
        QCOMPARE(shown.mVisuals.count(), 1);
        QVERIFY(!shown.Relayouted());

        const QSize before = display.sizeHint();
        display.SetFontAndColour(&FC_SWIS_BLKCN_14_255_255_255);
        QCOMPARE(shown.mVisuals.count(), 2);
        QVERIFY(shown.Relayouted());
        QVERIFY(display.sizeHint() != before);
    }

    // The active colour is stored while inactive and drawn once active.
    void activeColour()
    {
        sShownDisplay shown(QStringLiteral("MMMM"), &FC_SWIS_BLKCN_14_255_255_255);
        cTextDisplay& display = *shown.mDisplay;
        display.SetActiveColour(QColor(255, 0, 0));
        QCOMPARE(shown.mVisuals.count(), 0);
        display.SetActive(true);
        display.SetActive(true);
        QCOMPARE(shown.mVisuals.count(), 1);
        const QImage image = controlstest::RenderAlone(display);
        QVERIFY(!controlstest::InkRect(image, controlstest::IsNear(QColor(255, 0, 0), 30)).isNull());
        QVERIFY(controlstest::InkRect(image, controlstest::IsNear(QColor(255, 255, 255), 30)).isNull());
        display.SetActiveColour(QColor(0, 0, 255)); // active: repaints at once
        QCOMPARE(shown.mVisuals.count(), 2);
    }

    // Indent 4 and margin 2, aligned left: the text plus 8 wide and plus 4 high.
    void sizeHintWithIndentAndMargin()
    {
        QWidget parent;
        cTextDisplay plain(QStringLiteral("Threshold"), &FC_ARIAL_12_255_255_255, &parent);
        cTextDisplay indented(QStringLiteral("Threshold"), &FC_ARIAL_12_255_255_255, &parent);
        indented.SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        indented.SetIndent(4);
        indented.SetMargin(2);
        QCOMPARE(indented.sizeHint(), plain.sizeHint() + QSize(8, 4));
        const QFontMetrics metrics(FD_ARIAL_12.GetFont());
        QCOMPARE(plain.sizeHint().height(), metrics.lineSpacing());
        QVERIFY(plain.minimumSizeHint().width() <= plain.sizeHint().width());
        QCOMPARE(plain.heightForWidth(500), plain.sizeHint().height());
        // A minimum size raises the hints.
        plain.setMinimumSize(300, 50);
        plain.SetText(QStringLiteral("Threshold"));
        QCOMPARE(plain.sizeHint(), QSize(300, 50));
    }

    // The size hints are a label's: the same text, font, alignment, indent and margin give a
    // QLabel's size hint and minimum size hint, and the height for any width is the hint's.
    void sizeHintsAsALabel_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("indent");
        QTest::addColumn<int>("margin");
        const int left = int(Qt::AlignLeft | Qt::AlignVCenter);
        const int centre = int(Qt::AlignCenter);
        const int bottomRight = int(Qt::AlignRight | Qt::AlignBottom);
        QTest::newRow("word") << QStringLiteral("Gain") << centre << -1 << 0;
        QTest::newRow("words, left, indent") << QStringLiteral("Low Mid Frequency") << left << 6 << 0;
        QTest::newRow("two lines, margin") << QStringLiteral("Ch 1\nKick") << centre << -1 << 3;
        QTest::newRow("bottom right, indent and margin") << QStringLiteral("-12.5 dB") << bottomRight << 4 << 2;
    }
    void sizeHintsAsALabel()
    {
        QFETCH(QString, text);
        QFETCH(int, alignment);
        QFETCH(int, indent);
        QFETCH(int, margin);
        QWidget parent;
        cTextDisplay display(text, &FC_SWIS_BLKCN_14_255_255_255, &parent);
        display.SetAlignment(Qt::Alignment(alignment));
        display.SetIndent(SWORD(indent));
        display.SetMargin(margin);
        QLabel label(text, &parent);
        label.setFont(FD_SWIS_BLKCN_14.GetFont());
        label.setAlignment(Qt::Alignment(alignment));
        label.setIndent(indent);
        label.setMargin(margin);
        QCOMPARE(display.sizeHint(), label.sizeHint());
        QCOMPARE(display.minimumSizeHint(), label.minimumSizeHint());
        for (const int width : { 0, 10, 500 })
            QCOMPARE(display.heightForWidth(width), display.sizeHint().height());
    }

    // Nothing is rendered at width 0; the first paint after a size renders the text.
    void rendersLazily()
    {
        QWidget parent;
        parent.resize(100, 40);
        auto* display = new cTextDisplay(QStringLiteral("Mix"), &FC_ARIAL_12_255_255_255, &parent);
        display->setGeometry(0, 0, 0, 20);
        parent.show();
        QCoreApplication::processEvents();
        display->setGeometry(0, 0, 60, 20);
        QVERIFY(!controlstest::InkRect(controlstest::RenderAlone(*display), controlstest::IsOpaqueInk).isNull());
        display->SetText(QString());
        QVERIFY(controlstest::InkRect(controlstest::RenderAlone(*display), controlstest::IsOpaqueInk).isNull());
    }

    // Two displays of one look (the labels of a row of keys) draw one pixmap; a second display
    // differing in one thing draws its own, the same picture a display of that look alone draws.
    void picturesSharedPerLook_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("shared");
        QTest::newRow("same look") << "none" << true;
        QTest::newRow("other text") << "text" << false;
        QTest::newRow("other colour") << "colour" << false;
        QTest::newRow("other font") << "font" << false;
        QTest::newRow("other size") << "size" << false;
        QTest::newRow("other alignment") << "alignment" << false;
        QTest::newRow("active") << "active" << false;
        QTest::newRow("vertical") << "vertical" << false;
        QTest::newRow("tight top") << "tight" << false;
    }
    void picturesSharedPerLook()
    {
        QFETCH(QString, change);
        QFETCH(bool, shared);
        cTextDisplay::ForgetSharedPictures();
        const auto apply = [&change](cTextDisplay& display) {
            display.resize(60, 20);
            if (change == "text")
                display.SetText(QStringLiteral("Sel"));
            else if (change == "colour")
                display.SetFontAndColour(&FC_SWIS_CN_8_BOLD_0_0_0);
            else if (change == "font")
                display.SetFontAndColour(&FC_SWIS_CN_7_BOLD_225_225_225);
            else if (change == "size")
                display.resize(61, 20);
            else if (change == "alignment")
                display.SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            else if (change == "active")
                display.SetActive(true);
            else if (change == "vertical")
                display.SetOrientation(Qt::Vertical);
            else if (change == "tight")
                display.SetTightTop(true);
        };
        QWidget parent;
        cTextDisplay first(QStringLiteral("Mute"), &FC_SWIS_CN_8_BOLD_225_225_225, &parent);
        first.resize(60, 20);
        cTextDisplay second(QStringLiteral("Mute"), &FC_SWIS_CN_8_BOLD_225_225_225, &parent);
        apply(second);
        const QImage firstPicture = controlstest::RenderAlone(first);
        const QImage secondPicture = controlstest::RenderAlone(second);
        QVERIFY(!first.GetPixmap().isNull() && !second.GetPixmap().isNull());
        QCOMPARE(first.GetPixmap().cacheKey() == second.GetPixmap().cacheKey(), shared);
        QCOMPARE(firstPicture == secondPicture, shared);

        // The changed look drawn by a display of its own, nothing kept.
        cTextDisplay::ForgetSharedPictures();
        cTextDisplay alone(QStringLiteral("Mute"), &FC_SWIS_CN_8_BOLD_225_225_225, &parent);
        apply(alone);
        QCOMPARE(controlstest::RenderAlone(alone), secondPicture);
        QVERIFY(alone.GetPixmap().cacheKey() != second.GetPixmap().cacheKey());
    }

    // A display whose look changes leaves the shared picture to the others and draws its new
    // look; back on the old look it shares again.
    void changedLookLeavesTheSharedPicture()
    {
        cTextDisplay::ForgetSharedPictures();
        QWidget parent;
        cTextDisplay first(QStringLiteral("PAFL"), &FC_SWIS_CN_7_BOLD_225_225_225, &parent);
        cTextDisplay second(QStringLiteral("PAFL"), &FC_SWIS_CN_7_BOLD_225_225_225, &parent);
        for (cTextDisplay* display : { &first, &second })
            display->resize(40, 16);
        const QImage before = controlstest::RenderAlone(first);
        QCOMPARE(controlstest::RenderAlone(second), before);
        QCOMPARE(first.GetPixmap().cacheKey(), second.GetPixmap().cacheKey());

        second.SetFontAndColour(&FC_SWIS_CN_7_BOLD_0_0_0);
        const QImage lit = controlstest::RenderAlone(second);
        QVERIFY(lit != before);
        QVERIFY(first.GetPixmap().cacheKey() != second.GetPixmap().cacheKey());
        // The other display still draws the first look, also after the cache has been emptied.
        cTextDisplay::ForgetSharedPictures();
        QCOMPARE(controlstest::RenderAlone(first), before);

        second.SetFontAndColour(&FC_SWIS_CN_7_BOLD_225_225_225);
        QCOMPARE(controlstest::RenderAlone(second), before);
        // Rendered again (the cache was emptied) and filed: a third display of the look shares it.
        cTextDisplay third(QStringLiteral("PAFL"), &FC_SWIS_CN_7_BOLD_225_225_225, &parent);
        third.resize(40, 16);
        QCOMPARE(controlstest::RenderAlone(third), before);
        QCOMPARE(third.GetPixmap().cacheKey(), second.GetPixmap().cacheKey());
    }

    // Tight top: 3 pixels above the top, 3 more for text without tall letters (10 points).
    void tightTop_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("raise");
        QTest::newRow("no tall letters") << "on" << 6;
        QTest::newRow("capital") << "On" << 3;
        QTest::newRow("digit") << "o1" << 3;
        QTest::newRow("ascender") << "ok" << 3;
    }
    void tightTop()
    {
        QFETCH(QString, text);
        QFETCH(int, raise);
        QWidget parent;
        cTextDisplay display(text, &FC_ARIAL_10_0_0_0, &parent);
        display.resize(60, 30);
        display.SetTightTop(true);
        // The same text hung from the top edge by the same flags.
        QImage reference(display.size(), QImage::Format_ARGB32_Premultiplied);
        reference.fill(Qt::transparent);
        {
            QPainter painter(&reference);
            painter.setFont(FD_ARIAL_10.GetFont());
            painter.setPen(Qt::black);
            painter.drawText(QRect(0, 0, 60, 30), Qt::TextWordWrap | Qt::AlignHCenter, text);
        }
        // Measured at the bottom of the ink: the raised glyphs may be cut at the top.
        const int referenceBottom = controlstest::InkRect(reference, controlstest::IsOpaqueInk).bottom();
        QVERIFY(referenceBottom - raise > 0);
        QCOMPARE(BottomInkRow(display), referenceBottom - raise);
    }

    // A vertical display draws along its long side, from top to bottom.
    void verticalText()
    {
        QWidget parent;
        cTextDisplay display(QStringLiteral("INPUT"), &FC_ARIAL_10_0_0_0, &parent);
        display.resize(20, 100);
        display.SetOrientation(Qt::Vertical);
        const QRect ink = controlstest::InkRect(controlstest::RenderAlone(display), controlstest::IsOpaqueInk);
        QVERIFY2(ink.height() > 2 * ink.width(), qPrintable(QStringLiteral("ink %1 x %2").arg(ink.width()).arg(ink.height())));
        QVERIFY(ink.width() <= 20);
    }

    // Visibility from any thread: later, also when asked on the GUI thread.
    void threadSafeVisibility()
    {
        sShownDisplay shown;
        shown.mDisplay->ThreadSafeSetVisible(false);
        QVERIFY(shown.mDisplay->isVisible());
        QTRY_VERIFY(!shown.mDisplay->isVisible());
    }
};

VX_TEST_CLASS(tst_TextDisplay)
} // namespace tst_textdisplay
#include "tst_textdisplay.moc"
