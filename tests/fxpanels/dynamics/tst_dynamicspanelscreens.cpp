// Screenshots of the dynamics panels with their programs' values: the de-esser linked, the
// transient designer as new, and the dynamic EQ on both pages and with the large graph. Each
// picture must show what the probes expect over the panel's background.
#include "fxpanels/anatomy/panelcapture.h"
#include "fxpanels/dynamics/deessercontrolunit.h"
#include "fxpanels/dynamics/dynamiceq4controlunit.h"
#include "fxpanels/dynamics/dynamicspaneltesthelpers.h"
#include "fxpanels/dynamics/transientdesignercontrolunit.h"
#include "support/artworkfonts.h"
#include "support/screenshotcapture.h"
#include "support/testregistry.h"
#include "ui/controls/rotaryvaluewidget.h"
#include "ui/switches/radiobuttoncontainer.h"

#include <QTest>

namespace tst_dynamicspanelscreens {

using dynamicspaneltest::sPanelFixture;

using vxpaneltest::CapturePanel;
using vxpaneltest::Differs;
using vxpaneltest::PanelBackground;

// Pixels in the area that are bright and strongly coloured (a lit lamp, not grey face or ring).
int LitPixels(const QImage& image, const QRect& area)
{
    int lit = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            lit += colour.value() > 170 && colour.hsvSaturation() > 120 ? 1 : 0;
        }
    return lit;
}

class tst_DynamicsPanelScreens : public QObject
{
    Q_OBJECT
private slots:
    // The pictures show the program's own fonts, as the editor draws them.
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void deEsserLinked()
    {
        sPanelFixture<cDeEsserControlUnit> panel(9, { { 6, 0x8010 }, { 0, 33408 } });
        const QImage shown = CapturePanel(*panel.mPanel, QStringLiteral("fx-de-esser-linked.png"));
        QCOMPARE(shown.size(), QSize(790, 272));
        QVERIFY(panel.Shown(panel.mPanel->GetMirrorKnob(0)));
        // The lit link button and a mirror knob over the background.
        const QRect link = panel.mPanel->GetLinkButton()->geometry();
        QVERIFY(Differs(shown, PanelBackground(*panel.mPanel), link.center()));
        QVERIFY(vxtest::HasInk(shown, QRect(511, 150, 60, 60)));
        // Lit reads as lit: a bright coloured lamp, which the unlinked button does not show.
        QVERIFY2(LitPixels(shown, link) > 40, qPrintable(QString::number(LitPixels(shown, link))));
        panel.Network(6, 0x8000);
        QVERIFY(!panel.Shown(panel.mPanel->GetMirrorKnob(0)));
        QCOMPARE(LitPixels(panel.mPanel->grab().toImage(), link), 0);
    }

    void transientDesigner()
    {
        sPanelFixture<cTransientDesignerControlUnit> panel(13);
        const QImage shown = CapturePanel(*panel.mPanel, QStringLiteral("fx-transient-designer.png"));
        QCOMPARE(shown.size(), QSize(790, 272));
        // The shadows of both rows (green buttons off) darken the background beside the knobs.
        const QImage background = PanelBackground(*panel.mPanel);
        QVERIFY(Differs(shown, background, { 185 + 100, 31 + 5 }));
        QVERIFY(Differs(shown, background, { 185 + 100, 150 + 5 }));
    }

    void dynamicEQ_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("large");
        QTest::newRow("thresh") << QStringLiteral("fx-dynamic-eq-thresh.png") << 0 << false;
        QTest::newRow("filter") << QStringLiteral("fx-dynamic-eq-filter.png") << 1 << false;
        QTest::newRow("large") << QStringLiteral("fx-dynamic-eq-large.png") << 0 << true;
    }
    void dynamicEQ()
    {
        QFETCH(QString, file);
        QFETCH(int, page);
        QFETCH(bool, large);
        // Bands in at 100 Hz, 1 kHz, 5 kHz and 10 kHz; band 2 boosting, band 3 cutting.
        sPanelFixture<cDynamicEQ4ControlUnit> panel(
            35, { { 24, 0x8010 }, { 25, 0x8010 }, { 26, 0x8010 }, { 27, 0x8010 }, { 4, 21398 }, { 5, 36707 },
                  { 6, 47406 },   { 7, 52014 },   { 9, 33408 },   { 10, 32900 }, { 13, 32768 }, { 14, 32768 },
                  { 0, 0x8000 },  { 1, 0x80B0 },  { 2, 0x80B0 },  { 3, 0x8000 } });
        cDynamicEQ4ControlUnit* unit = panel.mPanel.get();
        unit->GetPageSelector()->SetState(UBYTE(page));
        if (large)
            unit->ToggleGraphMode();
        const QImage shown = CapturePanel(*unit, file);
        QCOMPARE(shown.size(), QSize(790, 272));
        const QImage background = PanelBackground(*unit);
        // The graph's black plot over the background, reaching the band controls when large.
        QVERIFY(Differs(shown, background, { 137 + 5, 5 + 5 }));
        if (large)
            QVERIFY(Differs(shown, background, { 137 + 300, 5 + 250 }));
        // A control of the page shown.
        const cDynamicEQ4ControlUnit::sBand& band = unit->GetBand(1);
        QVERIFY(vxtest::HasInk(shown, (page == 0 ? band.mThreshold : band.mFrequency)->geometry()));
    }
};

VX_TEST_CLASS(tst_DynamicsPanelScreens)
} // namespace tst_dynamicspanelscreens
#include "tst_dynamicspanelscreens.moc"
