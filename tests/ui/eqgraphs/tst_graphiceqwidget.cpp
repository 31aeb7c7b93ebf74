// The graphic EQ fader bank: the fader layout per style and width, the fader drivers following a
// stub gain model, the bypass state, label styles of connected faders, disabling, and the set-up
// limits (second call, band counts, over-long names, calls before Setup).
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/eqgraphs/graphiceqwidget.h"
#include "ui/constants/styles.h"
#include "ui/images/imagemanager.h"
#include "ui/widgets/faderwidget.h"

#include <QHBoxLayout>
#include <QImage>
#include <QTest>
#include <cmath>
#include <memory>

namespace tst_graphiceqwidget {

using vxtest::cFakeModelObject;
using vxtest::cReportCapture;
using vxtest::cTestRuntime;
using vxtest::MakeMessage;

// A set-up bank of 28 bands at the given size.
struct sBank
{
    // The size is set before Setup so that the columns are worked out from it, and the layout is
    // activated by hand because the widget is not shown and Qt would otherwise put off the
    // geometry. mRuntime is declared before mWidget, so it exists before Setup creates the drivers
    // and is destroyed after them.
    sBank(eFaderStyle style, bool labels, QSize size = QSize(800, 300))
    {
        mWidget.resize(size);
        mWidget.Setup("Processing GEQ Widget", 28, style, labels);
        mWidget.GetBandLayout()->activate();
    }
    // The image manager is a shared instance, so it is dropped with the bank and does not carry
    // over to the next test. A destructor body runs before the members are destroyed, so this
    // happens while the widget still exists.
    ~sBank() { cImageManager::DestroyInstance(); }
    cTestRuntime mRuntime;
    cGraphicEQWidget mWidget;
};

class tst_GraphicEQWidget : public QObject
{
    Q_OBJECT

private slots:
    void layoutPerStyle_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("labels");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("faderWidth");
        QTest::addColumn<int>("fadersWidth");
        QTest::addColumn<QMargins>("margins");
        // The fourth number is the fader width and the fifth is 28 times that: 26 * 28 = 728. The
        // margins leave 300 - 32 - 9 = 259 pixels of height with labels and 300 - 15 - 15 = 270
        // without.
        QTest::newRow("touch screen") << 3 << true << 800 << 26 << 728 << QMargins(0, 32, 0, 9);
        QTest::newRow("editor") << 4 << true << 800 << 27 << 756 << QMargins(0, 32, 0, 9);
        QTest::newRow("overview") << 5 << false << 800 << 28 << 784 << QMargins(0, 15, 0, 15);
        // 40 pixels over 28 bands is one whole pixel per column, less than the touch screen style
        // takes off, so the width must stop at 0 and not turn negative.
        QTest::newRow("narrower than the labels") << 3 << true << 40 << 0 << 0 << QMargins(0, 32, 0, 9);
    }
    void layoutPerStyle()
    {
        QFETCH(int, style);
        QFETCH(bool, labels);
        QFETCH(int, width);
        QFETCH(int, faderWidth);
        QFETCH(int, fadersWidth);
        QFETCH(QMargins, margins);
        sBank bank(eFaderStyle(style), labels, QSize(width, 300));
        QCOMPARE(int(bank.mWidget.GetFadersWidth()), fadersWidth);
        QCOMPARE(bank.mWidget.GetBandLayout()->contentsMargins(), margins);
        // Checking all 28 columns, and not just the first, shows that left-over pixels are not
        // handed to some of the faders: 800 - 728 = 72 pixels stay outside them.
        for (int band = 0; band < 28; ++band) {
            QCOMPARE(bank.mWidget.GetFader(band)->width(), faderWidth);
            if (labels) {
                QCOMPARE(bank.mWidget.GetBandLabel(band)->width(), faderWidth);
                QCOMPARE(bank.mWidget.GetBandLabel(band)->height(), 9);
            }
        }
        // Without labels GetBandLabel returns null, which is why the label checks here are
        // guarded.
        QCOMPARE(bank.mWidget.GetBandLabel(0) != nullptr, labels);
        if (labels) {
            // The texts follow the third-octave series, ten bands to a decade: band 0 is 31.5 Hz,
            // band 20 is two decades up at 3.15 kHz and band 27 is 16 kHz.
            QCOMPARE(bank.mWidget.GetBandLabel(0)->GetText(), QStringLiteral("31"));
            QCOMPARE(bank.mWidget.GetBandLabel(20)->GetText(), QStringLiteral("3k15"));
            QCOMPARE(bank.mWidget.GetBandLabel(27)->GetText(), QStringLiteral("16k"));
        }
        QCOMPARE(int(bank.mWidget.GetCapSize()), bank.mWidget.GetFader(0)->GetCapSize());
    }

    // Each fader gets its gain from its own method of the model, and six gains are dealt out in
    // turn so that neighbours differ and a driver linked to the wrong band shows up.
    void fadersFollowTheirGains()
    {
        sBank bank(FADER_STYLE_MODERN_LARGE, true);
        QCOMPARE(bank.mWidget.objectName(), QStringLiteral("Processing GEQ Widget"));
        cFakeModelObject model("Input 1 GEQ", 28);
        // The range runs from 0x7400 to 0x8C00, a span of 0x1800 with 0x8000 in the middle. 0x7A00
        // lies 0x600 above the bottom, so its position is 0x600 / 0x1800 = 0.25. The last two
        // gains lie outside the range and must stop at its ends.
        const UWORD gains[] = {0x7400, 0x7A00, 0x8000, 0x8C00, 0x6000, 0xA000};
        const float positions[] = {0.0f, 0.25f, 0.5f, 1.0f, 0.0f, 1.0f};
        for (UBYTE band = 0; band < 28; ++band) {
            // Names count from 1 and are padded to two digits, so band 0 is "Fader 01" and band 27
            // is "Fader 28".
            const QByteArray name = "Processing GEQ Widget Fader " + QByteArray::number(band + 1).rightJustified(2, '0');
            QCOMPARE(QByteArray(bank.mWidget.GetBandFaderNetObjectName(band)), name);
            const UWORD gain = gains[band % 6];
            // Values travel high byte first: 0x7A00 is sent as 0x7A, 0x00. The method is 0x1000
            // plus the band, and the link below has to ask for the same one.
            model.SetValue(UWORD(0x1000 + band), {UBYTE(gain >> 8), UBYTE(gain)});
            bank.mWidget.GetFaderDriver(band)->Link("Input 1 GEQ", MethodOf(cParameterIndex(band)), 0);
        }
        // Links are answered by messages, so the positions are valid only after the queue has been
        // drained.
        bank.mRuntime.Drain();
        for (int band = 0; band < 28; ++band)
            QCOMPARE(bank.mWidget.GetFader(band)->GetPosition(), positions[band % 6]);
        cReportCapture capture;
        // Bands count from 0, so 28 is the first index past the end; it gives null and a report.
        QVERIFY(!bank.mWidget.GetBandFaderNetObjectName(28));
        QVERIFY(capture.HasError("no fader 28 of 28"));
    }

    // Bypass messages are posted to the bank's own driver, and their effect is read back from the
    // style index of the faders: 1 when bypassed, 0 when active.
    void bypassThroughTheDriver()
    {
        sBank bank(FADER_STYLE_MODERN_SMALL, false);
        const UWORD handle = bank.mWidget.GetDriver()->GetHandle();
        // 119 is 7 + 4 * 28: the bank's shared methods 0x1000 to 0x1006, then four for each band.
        QCOMPARE(bank.mWidget.GetDriver()->GetNumberOfParameters(), UWORD(119));
        const auto styleIndexes = [&bank] {
            QList<int> indexes;
            for (int band = 0; band < 28; ++band)
                indexes << bank.mWidget.GetFader(band)->GetStyleIndex();
            return indexes;
        };
        // Stored as bypassed at first, and the faders show it.
        QCOMPARE(styleIndexes(), QList<int>(28, 1));
        // This repeats the state the bank already has, so the faders must stay as they are.
        bank.mRuntime.Post(MakeMessage(handle, 0x1000, {1}));
        bank.mRuntime.Drain();
        QCOMPARE(styleIndexes(), QList<int>(28, 1));
        bank.mRuntime.Post(MakeMessage(handle, 0x1000, {0}));
        bank.mRuntime.Drain();
        QCOMPARE(styleIndexes(), QList<int>(28, 0));
        QVERIFY(!bank.mWidget.IsBypassed());
        // Any byte other than 0 counts as bypassed, not just 1.
        bank.mRuntime.Post(MakeMessage(handle, 0x1000, {2}));
        bank.mRuntime.Drain();
        QCOMPARE(styleIndexes(), QList<int>(28, 1));
        // Graph data reaches the bank's default handling only.
        cReportCapture capture;
        // 21 bytes is one band byte and five values of four bytes. The length and band 0 are
        // valid, so the message passes the driver's checks and gets as far as the display.
        bank.mRuntime.Post(MakeMessage(handle, 0x1005, std::vector<UBYTE>(21, 0)));
        bank.mRuntime.Drain();
        QVERIFY(capture.HasError("cGraphicEQWidgetBase::SetGraphData() not implemented! Override in subclass"));
    }

    void connectedLabels_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("turnsYellow");
        QTest::newRow("touch screen") << 3 << false;
        QTest::newRow("editor") << 4 << false;
        // The last column tells whether the label changes colour while its fader is connected to
        // an external control. The touch screen and editor styles keep theirs.
        QTest::newRow("plain") << 0 << true;
        QTest::newRow("digital overview") << 11 << true;
    }
    void connectedLabels()
    {
        QFETCH(int, style);
        QFETCH(bool, turnsYellow);
        sBank bank(eFaderStyle(style), true);
        cTextDisplay* label = bank.mWidget.GetBandLabel(4);
        // The address is kept before connecting, because the test compares which font object is in
        // use, not what is in it. Disconnecting has to bring back this same object.
        const sFontAndColour* plain = label->GetFontAndColour();
        bank.mWidget.GetFader(4)->ConnectedToExternalControl();
        QCOMPARE(label->GetFontAndColour() != plain, turnsYellow);
        if (turnsYellow)
            QCOMPARE(label->GetFontAndColour(), &FC_ARIAL_7_BOLD_255_255_0);
        // The label next door must not change: a connection concerns one band.
        QCOMPARE(bank.mWidget.GetBandLabel(5)->GetFontAndColour(), plain);
        bank.mWidget.GetFader(4)->DisconnectedFromExternalControl();
        QCOMPARE(label->GetFontAndColour(), plain);
    }

    // The enabled state has to reach the faders in both directions; a bank that only passed on the
    // disabling would leave them blocked after it was enabled again.
    void disablingBlocksExternalControl()
    {
        sBank bank(FADER_STYLE_MODERN_LARGE, true);
        bank.mWidget.setEnabled(false);
        for (int band = 0; band < 28; ++band)
            QVERIFY(bank.mWidget.GetFader(band)->IsExternalControlDisabled());
        bank.mWidget.setEnabled(true);
        for (int band = 0; band < 28; ++band)
            QVERIFY(!bank.mWidget.GetFader(band)->IsExternalControlDisabled());
    }

    void styleChangesRestyleTheFaders()
    {
        sBank bank(FADER_STYLE_MODERN_LARGE, true);
        // The cap size belongs to the style, so it is read before the change to show that 30 is
        // not simply the starting value.
        QCOMPARE(int(bank.mWidget.GetCapSize()), 40);
        bank.mWidget.SetStyle(FADER_STYLE_MINORITY_REPORT_LARGE);
        QCOMPARE(bank.mWidget.GetStyle(), FADER_STYLE_MINORITY_REPORT_LARGE);
        QCOMPARE(int(bank.mWidget.GetCapSize()), 30);
        // The style's colour and font (narrowed where the widest frequency would not fit a column).
        const sFontAndColour* label = bank.mWidget.GetBandLabel(0)->GetFontAndColour();
        // Colour, family and point size are compared one by one because a narrowed font is a
        // different object from the constant, so comparing addresses would not do.
        QCOMPARE(label->mTextColour, FC_SWIS_CN_9_0_0_0.mTextColour);
        QCOMPARE(label->GetFont().family(), FC_SWIS_CN_9_0_0_0.GetFont().family());
        QCOMPARE(label->GetFont().pointSizeF(), FC_SWIS_CN_9_0_0_0.GetFont().pointSizeF());
        // The last fader is checked as well, so the new style has to get through to the far end of
        // the bank.
        QCOMPARE(bank.mWidget.GetFader(27)->GetCapSize(), UBYTE(30));
    }

    // The panel and scale alone (no faders): the ticks between faders 14 and 15 at 0, +3 and +6 dB.
    void scaleTicks_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("threeDBTick");
        QTest::newRow("overview: every other mark") << 5 << false;
        QTest::newRow("touch screen: every mark") << 3 << true;
    }
    void scaleTicks()
    {
        QFETCH(int, style);
        QFETCH(bool, threeDBTick);
        // Without labels both styles have 15 pixel margins, so the row sums below hold for either
        // of them.
        sBank bank(eFaderStyle(style), false);
        QImage image(bank.mWidget.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        // Empty render flags leave out the child widgets, so no fader is painted over the scale.
        bank.mWidget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        // Fader top 15, height 270; travel = 270 - cap, gains from the cap centre at the bottom.
        const cFaderWidget* fader = bank.mWidget.GetFader(0);
        QCOMPARE(fader->y(), 15);
        const int cap = bank.mWidget.GetCapSize();
        // Example with a cap of 40: travel is 230 and 0x8000 is halfway, so the row is 15 + 20 +
        // 230 - 115 = 150. 0x8600 is three quarters up: 172.5 is floored to 172, which gives row
        // 93.
        const auto rowOf = [&](UWORD gain) {
            const int travel = 270 - cap;
            return int(15 + cap / 2.0 + travel - std::floor(double(travel) / 0x1800 * (gain - 0x7400)));
        };
        // One row either way is allowed for rounding, and the brightest of the three is taken so
        // that a thin tick is still found.
        const auto brightestNear = [&](int x, int y) {
            int brightest = 0;
            for (int dy = -1; dy <= 1; ++dy)
                brightest = std::max(brightest, qGray(image.pixel(x, y + dy)));
            return brightest;
        };
        const int gap = 400; // between fader 14 and 15 of a 28-fader bank centred in 800
        // Row 40 is clear of the marks and shows the bare panel; the image was filled with black,
        // so this also proves that the panel was painted.
        QCOMPARE(image.pixelColor(gap, 40), QColor(40, 40, 40));
        // The 0 dB mark has to be brighter than the others, hence 200 here and 120 for the next
        // two.
        QVERIFY(brightestNear(gap, rowOf(0x8000)) > 200);
        QVERIFY(brightestNear(gap, rowOf(0x8600)) > 120);
        QCOMPARE(brightestNear(gap, rowOf(0x8300)) > 120, threeDBTick);
        // Nothing in the middle of a fader.
        QCOMPARE(brightestNear(gap + 14, rowOf(0x8000)), qGray(qRgb(40, 40, 40)));
    }

    void setUpLimits()
    {
        cTestRuntime runtime;
        cReportCapture capture;
        // These calls come before Setup and must end in a report without touching faders that do
        // not exist. The name lookup goes through GetFaderDriver, so its report names that
        // function.
        cGraphicEQWidget early;
        early.SetStyle(FADER_STYLE_MODERN_LARGE);
        early.SetBypassed(false);
        QVERIFY(!early.GetBandFaderNetObjectName(0));
        QVERIFY(capture.HasError("Don't SetStyle() before Setup()"));
        QVERIFY(capture.HasError("SetBypassed() called before Setup() (don't link before to Setup())"));
        QVERIFY(capture.HasError("GetFaderDriver() called before Setup()"));

        cGraphicEQWidget none;
        // Zero bands is refused too, and IsSetup tells the caller since Setup is not checked for a
        // result.
        none.Setup("No Bands GEQ Widget", 0, FADER_STYLE_MODERN_LARGE, false);
        QVERIFY(!none.IsSetup());
        cGraphicEQWidget tooMany;
        // Labels exist for 28 bands, so 29 is the first count refused with them.
        tooMany.Setup("Many Bands GEQ Widget", 29, FADER_STYLE_MODERN_LARGE, true);
        QVERIFY(!tooMany.IsSetup());
        QVERIFY(capture.HasError("29 bands with labels refused"));
        // 54 + " Fader 01" = 63 characters fit; one more is refused.
        cGraphicEQWidget longest;
        longest.Setup(QByteArray(54, 'x').constData(), 2, FADER_STYLE_MODERN_SMALL, false);
        QVERIFY(longest.IsSetup());
        QCOMPARE(QByteArray(longest.GetBandFaderNetObjectName(1)), QByteArray(54, 'x') + " Fader 02");
        cGraphicEQWidget tooLong;
        tooLong.Setup(QByteArray(55, 'y').constData(), 2, FADER_STYLE_MODERN_SMALL, false);
        QVERIFY(!tooLong.IsSetup());
        // A refused Setup must not leave a driver registered under the name.
        QVERIFY(!runtime.Router().FindObject(QByteArray(55, 'y').constData()));
        QVERIFY(capture.HasError("longer than 63 characters"));
        // A second Setup changes nothing.
        longest.Setup("Again GEQ Widget", 4, FADER_STYLE_MODERN_LARGE, true);
        QVERIFY(capture.HasError("Recalling Setup() of GEQ NYI"));
        // Still the 2 bands of the first call, not the 4 just asked for.
        QCOMPARE(int(longest.GetNumberOfBands()), 2);
        cImageManager::DestroyInstance();
    }
};

VX_TEST_CLASS(tst_GraphicEQWidget)
} // namespace tst_graphiceqwidget
#include "tst_graphiceqwidget.moc"
