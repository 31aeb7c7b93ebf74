// Pictures of the four- and three-band multiband compressor panels with their bands set apart
// (thresholds, ratios, gains, one band out): the small graph, the large graph, and Link mode with
// a band's gain pressed. Each is checked against the panel before the step it shows.
#include "fxpanels/anatomy/panelcapture.h"
#include "fxpanels/multibandcomp/multibcompressorfourcontrolunit.h"
#include "fxpanels/multibandcomp/multibcompressorthreecontrolunit.h"
#include "fxpanels/multibandcomp/multibcomppaneltesthelpers.h"
#include "net/core/convert.h"
#include "support/artworkfonts.h"
#include "support/testregistry.h"
#include "ui/controls/fxmousewidgets.h"
#include "ui/controls/textdisplay.h"
#include "ui/fxgraphs/multibcompwidget.h"
#include "ui/widgets/imagewidget.h"

#include <QTest>

namespace tst_multibcompscreenshots {

using namespace multibcomppaneltest;

// Whether any pixel of the rectangle differs between the two pictures.
bool Differs(const QImage& a, const QImage& b, const QRect& rect)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                return true;
        }
    }
    return false;
}

using vxpaneltest::CapturePanel;
using vxpaneltest::PanelBackground;

// Band words: thresholds -30, -24, -18, -12 dBFS, ratios 4, 8, 12, 20 steps, gains 0 to 6 dB, the
// second band out; crossovers at 120 Hz, 1 kHz and 6 kHz.
const std::initializer_list<std::pair<UWORD, UWORD>> kWords = {
    { 0, 0x8000 - 16 * 12 }, { 1, 0x8000 - 16 * 6 }, { 2, 0x8000 }, { 3, 0x8000 + 16 * 6 },
    { 4, 0x8010 },           { 5, 0x8000 },          { 6, 0x8010 }, { 7, 0x8010 },
    { 8, 0x8000 },           { 9, 0x8000 + 16 * 4 }, { 10, 0x8000 + 16 * 8 }, { 11, 0x8000 + 16 * 12 },
    { 12, 0x8000 + 16 * 4 }, { 13, 0x8000 + 16 * 8 }, { 14, 0x8000 + 16 * 12 }, { 15, 0x8000 + 16 * 20 },
    { 20, 22610 },           { 21, 36707 },          { 22, 48617 },
};

template <typename tPanel>
void Shoot(const QString& name, const QString& mode)
{
    sPanelFixture<tPanel> f(kWords);
    tPanel& panel = f.Panel();
    const QImage before = CapturePanel(panel, QString());
    const QString file = QStringLiteral("fx-multiband-%1-%2.png").arg(name, mode);
    if (mode == QLatin1String("small-graph")) {
        // The display shows over the background picture.
        const QImage shown = CapturePanel(panel, file);
        const QImage background = PanelBackground(panel);
        QVERIFY(Differs(shown, background, QRect(103, 40, 573, 128)));
        return;
    }
    if (mode == QLatin1String("large-graph")) {
        Click(panel.GetGraphToggleArea());
        f.Settle();
        const QImage shown = CapturePanel(panel, file);
        // The graph now covers the band columns.
        QVERIFY(Differs(before, shown, QRect(103, 175, 573, 90)));
        return;
    }
    Click(panel.GetLinkButton());
    f.Settle();
    Mouse(panel.GetBand(1).mGain, QEvent::MouseButtonPress, QPoint(10, 10));
    f.Settle();
    const QImage shown = CapturePanel(panel, file);
    Mouse(panel.GetBand(1).mGain, QEvent::MouseButtonRelease, QPoint(10, 10));
    // The Link button lit, the "Link" label shown and the gains drawn as tied.
    QVERIFY(Differs(before, shown, panel.GetLinkButton()->geometry()));
    QVERIFY(Differs(before, shown, QRect(panel.GetBand(1).mPanel->mapTo(&panel, QPoint(5, 12)), QSize(25, 15))));
    QVERIFY(Differs(before, shown, QRect(panel.GetBand(0).mGain->mapTo(&panel, QPoint(0, 0)), QSize(54, 27))));
}

class tst_MultiBCompScreenshots : public QObject
{
    Q_OBJECT
private slots:
    // The pictures show the program's own fonts, as the editor draws them.
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void panels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mode");
        for (const char* name : { "four", "three" }) {
            for (const char* mode : { "small-graph", "large-graph", "link" })
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(name, mode))) << QString(name) << QString(mode);
        }
    }
    void panels()
    {
        QFETCH(QString, name);
        QFETCH(QString, mode);
        if (name == QLatin1String("four"))
            Shoot<cMultiBCompressorFourControlUnit>(name, mode);
        else
            Shoot<cMultiBCompressorThreeControlUnit>(name, mode);
    }
};

VX_TEST_CLASS(tst_MultiBCompScreenshots)
} // namespace tst_multibcompscreenshots
#include "tst_multibcompscreenshots.moc"
