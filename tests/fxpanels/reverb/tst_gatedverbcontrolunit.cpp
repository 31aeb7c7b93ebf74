/*
 * Tests the gated reverb panel in both directions. Engine slots are written through a fixture and
 * the envelope is judged from the pixels of its picture; knobs and switches are moved and the
 * slots read back. The tests build their panel through sPanel, and the drawing checks rely on
 * Render, where an untouched pixel keeps alpha 0. A change made on a control needs a Settle before
 * its slot is read.
 */
#include "fxpanels/anatomy/fxpanelfixture.h"
#include "fxpanels/framework/usercontrolswitch.h"
#include "fxpanels/reverb/gatedverbcontrolunit.h"
#include "fxpanels/reverb/gatedverbgraphwidget.h"
#include "support/testregistry.h"
#include "ui/controls/rotarywidget.h"

#include <QImage>
#include <QTest>

namespace tst_gatedverbcontrolunit {

using namespace vxpaneltest;

// The canvas is cleared first because a new QImage holds undefined pixels. DrawChildren without
// DrawWindowBackground leaves out the widget's own background, so alpha 0 keeps meaning that
// nothing was painted there.
QImage Render(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

bool IsFill(const QImage& image, QPoint at)
{
    const QColor colour = image.pixelColor(at);
    return std::abs(colour.red() - 155) <= 2 && std::abs(colour.green() - 215) <= 2 &&
           std::abs(colour.blue() - 255) <= 2 && std::abs(colour.alpha() - 210) <= 2;
}

bool IsEmpty(const QImage& image, QPoint at)
{
    return image.pixelColor(at).alpha() == 0;
}

// The fixture has to be declared before the panel: the panel is built from mFixture.Unit(), and
// reverse destruction lets the fixture outlive it.
struct sPanel
{
    explicit sPanel(UBYTE index = 0)
        : mFixture(index, IFX_GATED_VERB)
        , mPanel("FXForm", nullptr, mFixture.Unit())
    {
        mFixture.Settle();
    }
    // Pre-delay, attack, hold and release in steps, through the engine.
    void SetEnvelope(int p, int a, int h, int r)
    {
        mFixture.SetSlot(0, Step(p));
        mFixture.SetSlot(2, Step(a));
        mFixture.SetSlot(3, Step(h));
        mFixture.SetSlot(4, Step(r));
    }
    QImage Graph() { return Render(mPanel.GetEnvelopeGraph()); }

    cPanelFixture mFixture;
    cGatedVerbControlUnit mPanel;
};

class tst_GatedVerbControlUnit : public QObject
{
    Q_OBJECT
private slots:
    void envelopeDrawing_data()
    {
        QTest::addColumn<QList<int>>("envelope");
        QTest::addColumn<QList<QPoint>>("inside");
        QTest::addColumn<QList<QPoint>>("outside");
        QTest::addColumn<bool>("warning");
        // Floor 78, top 0, attack from x 6.
        QTest::newRow("minimum: spike at 6") << QList<int> { 0, 0, 0, 0 } << QList<QPoint> {}
                                            << QList<QPoint> { { 3, 40 }, { 9, 40 }, { 100, 40 } } << false;
        // At half a pixel a step the attack runs from x 6 to 106, the hold to 156 and the release
        // to 231. So 130,40 lies under the hold, 60,50 under the rising edge, 20,10 above it and
        // 250,40 past the end.
        QTest::newRow("shape") << QList<int> { 0, 200, 100, 150 } << QList<QPoint> { { 130, 40 }, { 60, 50 } }
                               << QList<QPoint> { { 20, 10 }, { 250, 40 } } << false;
        // The points above move right by 170 / 2 = 85, as 130 to 215, and 60,50 now lies before
        // the attack's start at 91. The steps add up to 620 with the pre-delay and 450 without it;
        // as no warning is expected, the pre-delay does not count towards the 500.
        QTest::newRow("pre-delay 170 shifts 85") << QList<int> { 170, 200, 100, 150 }
                                                 << QList<QPoint> { { 215, 40 }, { 145, 50 } }
                                                 << QList<QPoint> { { 105, 10 }, { 60, 50 } } << false;
        QTest::newRow("sum 500 warns") << QList<int> { 0, 500, 0, 0 } << QList<QPoint> { { 260, 66 } }
                                       << QList<QPoint> { { 270, 66 } } << true;
        QTest::newRow("sum 499 does not") << QList<int> { 0, 499, 0, 0 } << QList<QPoint> {}
                                          << QList<QPoint> { { 260, 66 }, { 270, 66 } } << false;
    }
    void envelopeDrawing()
    {
        QFETCH(QList<int>, envelope);
        QFETCH(QList<QPoint>, inside);
        QFETCH(QList<QPoint>, outside);
        QFETCH(bool, warning);
        sPanel p;
        p.SetEnvelope(envelope[0], envelope[1], envelope[2], envelope[3]);
        cGatedVerbGraphWidget* graph = p.mPanel.GetEnvelopeGraph();
        QCOMPARE(graph->GetSteps(cGatedVerbGraphWidget::ATTACK), envelope[1]);
        QCOMPARE(graph->GetSteps(cGatedVerbGraphWidget::PRE_DELAY), envelope[0]);
        const QImage image = p.Graph();
        for (const QPoint& at : inside)
            QVERIFY2(IsFill(image, at), qPrintable(QStringLiteral("inside %1,%2").arg(at.x()).arg(at.y())));
        for (const QPoint& at : outside)
            QVERIFY2(IsEmpty(image, at), qPrintable(QStringLiteral("outside %1,%2").arg(at.x()).arg(at.y())));
        // The base band runs under everything.
        QVERIFY(!IsEmpty(image, { 20, 78 }) && !IsEmpty(image, { 340, 79 }) && IsEmpty(image, { 20, 82 }));
        if (envelope == QList<int> { 0, 0, 0, 0 })
            QVERIFY(!IsEmpty(image, { 6, 40 }) || !IsEmpty(image, { 5, 40 }));
        // The legend letters sit 252 pixels right of the attack's start, rows 10 to 48.
        const int xm = 6 + envelope[0] / 2 + 252;
        // A pre-delay of 170 puts xm at 343 and the last column read at 352, inside the graph's
        // width of 355. A row with a pre-delay above 175 would read past the edge.
        bool legend = false;
        for (int y = 8; y < 50; ++y)
            for (int x = xm; x < xm + 10; ++x)
                legend = legend || !IsEmpty(image, { x, y });
        QCOMPARE(legend, warning);
    }

    // Each length is halved on its own: 1 / 2 gives 0 four times, so the picture equals the one
    // for zero. Halving the sum of 4 would move the end by 2 pixels. The stored step count stays
    // 1.
    void oddStepsLoseTheirHalfPixel()
    {
        sPanel p;
        p.SetEnvelope(0, 0, 0, 0);
        const QImage zero = p.Graph();
        p.SetEnvelope(1, 1, 1, 1);
        QCOMPARE(p.mPanel.GetEnvelopeGraph()->GetSteps(cGatedVerbGraphWidget::HOLD), 1);
        QCOMPARE(p.Graph(), zero);
    }

    void attackKnobRedrawsTheGraphOnUnit3()
    {
        sPanel p(2);
        cGatedVerbGraphWidget* graph = p.mPanel.GetEnvelopeGraph();
        QCOMPARE(QByteArray(graph->GetDriver(cGatedVerbGraphWidget::ATTACK)->GetNetObject()->GetObjectName()),
                 QByteArray("FXForm FXUnit 3 ParamControl 3Graph"));
        auto* lfCutDriver = p.mPanel.GetRotary(7)->findChild<cUserControlDriverWrapper*>();
        QCOMPARE(QByteArray(lfCutDriver->GetNetObject()->GetObjectName()), QByteArray("FXForm FXUnit 3 ParamControl 8"));
        p.SetEnvelope(0, 0, 0, 0);
        const QImage before = p.Graph();

        // The knob's driver writes the unit's parameter; the graph's hidden control follows it.
        p.mPanel.GetRotary(2)->SetPositionFromUser(0.5f);
        p.mFixture.Settle();
        const int attack = graph->GetSteps(cGatedVerbGraphWidget::ATTACK);
        // Half of the knob's travel is about 250 steps; the band leaves room for rounding, while
        // slot and graph must agree exactly.
        QVERIFY2(attack >= 240 && attack <= 260, qPrintable(QString::number(attack)));
        QCOMPARE(cGatedVerbGraphWidget::StepsOf(p.mFixture.Slot(2)), attack);
        QVERIFY(p.Graph() != before);
        // Other parameters leave the graph's values alone.
        p.mFixture.SetSlot(6, Step(5));
        QCOMPARE(graph->GetSteps(cGatedVerbGraphWidget::ATTACK), attack);
    }

    void switchesMapThreeStates()
    {
        sPanel p;
        cUserControlSwitch* width = p.mPanel.GetWidthSwitch();
        QCOMPARE(width->size(), QSize(43, 58));
        QCOMPARE(width->pos(), QPoint(647, 94));
        QCOMPARE(p.mPanel.GetReflectionPatternSwitch()->pos(), QPoint(647, 23));
        for (int state = 0; state < 3; ++state) {
            p.mFixture.SetSlot(cGatedVerbControlUnit::kWidthSlot, Step(state));
            QCOMPARE(int(width->GetState()), state);
        }
        // The loop ended in state 2, so 1 is a real change and tests the way from the control to
        // the slot.
        width->SetState(1);
        p.mFixture.Settle();
        QCOMPARE(p.mFixture.Slot(cGatedVerbControlUnit::kWidthSlot), Step(1));
        QCOMPARE(p.mPanel.GetRotary(0)->pos(), QPoint(255, 168));
        QCOMPARE(p.mPanel.GetEnvelopeGraph()->geometry(), QRect(259, 47, 355, 95));
    }
};

VX_TEST_CLASS(tst_GatedVerbControlUnit)
} // namespace tst_gatedverbcontrolunit
#include "tst_gatedverbcontrolunit.moc"
