/*
 * Checks a panel that paints one colour for state 0 and another for the nonzero states tried. The
 * colour and corner tests render it into an image and read single pixels, so they need no window.
 * The repaint test shows a real window and counts paint events through an event filter.
 */
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/switches/switchablecolouredpanel.h"

#include <QImage>
#include <QTest>
#include <QThread>

namespace tst_switchablecolouredpanel {

// Counts the paint events the watched widget receives.
class cPaintCounter : public QObject
{
public:
    explicit cPaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++mPaints;
        // Returning false passes the event on, so the panel still paints while being counted.
        return false;
    }
    int mPaints = 0;
};

const QColor kOff(40, 40, 40);
const QColor kOn(20, 200, 60);

QImage Render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    // Blue differs from both panel colours, so it shows wherever the panel leaves a pixel
    // unpainted.
    image.fill(Qt::blue);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

class tst_SwitchableColouredPanel : public QObject
{
    Q_OBJECT
private slots:
    void colourFollowsState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QColor>("colour");
        // -1 stands for no SetState call at all, so this row checks the panel's initial state.
        QTest::newRow("new") << -1 << kOff;
        QTest::newRow("0") << 0 << kOff;
        QTest::newRow("1") << 1 << kOn;
        QTest::newRow("2") << 2 << kOn;
        QTest::newRow("255") << 255 << kOn;
    }
    void colourFollowsState()
    {
        QFETCH(int, state);
        QFETCH(QColor, colour);
        cSwitchableColouredPanel panel(nullptr, kOff, kOn);
        panel.resize(50, 30);
        if (state >= 0) {
            // States come from the driver on the pump.
            QThread* pump = QThread::create([&panel, state] { panel.SetState(UBYTE(state)); });
            pump->start();
            // Waiting ends the thread before the state is read, and keeps the captured reference
            // to the panel valid.
            pump->wait();
            delete pump;
        }
        QCOMPARE(int(panel.GetCurrentState()), std::max(state, 0));
        const QImage image = Render(panel);
        QCOMPARE(QColor(image.pixel(25, 15)), colour);
    }

    void roundedCornersOfRadiusSix()
    {
        cSwitchableColouredPanel panel(nullptr, kOff, kOn);
        panel.resize(50, 30);
        panel.SetState(1);
        const QImage image = Render(panel);
        QCOMPARE(QColor(image.pixel(25, 15)), kOn);
        // The corners are cut away (the background shows), the edges between them are filled.
        QCOMPARE(QColor(image.pixel(0, 0)), QColor(Qt::blue));
        QCOMPARE(QColor(image.pixel(49, 29)), QColor(Qt::blue));
        QCOMPARE(QColor(image.pixel(0, 29)), QColor(Qt::blue));
        QCOMPARE(QColor(image.pixel(6, 0)), kOn);
        QCOMPARE(QColor(image.pixel(0, 15)), kOn);
        QCOMPARE(QColor(image.pixel(49, 15)), kOn);
        // The corner circle is centred at (6, 6). This pixel's centre is about 3.5 away, within
        // the radius of 6, while that of (0, 0) is about 7.8 away and outside.
        QCOMPARE(QColor(image.pixel(3, 3)), kOn);
        // Antialiased: a pixel on the arc is a blend of both.
        const QColor arc(image.pixel(1, 1));
        QVERIFY(arc != kOn && arc != QColor(Qt::blue));
    }

    void sameStateSchedulesNoRepaint()
    {
        cSwitchableColouredPanel panel(nullptr, kOff, kOn);
        panel.resize(50, 30);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        cPaintCounter counter(&panel);
        // The paints caused by showing the window are handled first and then discarded by the
        // reset to 0.
        QCoreApplication::processEvents();
        counter.mPaints = 0;

        panel.SetState(2);
        QTRY_COMPARE(counter.mPaints, 1);
        // Two passes of the event loop give an unwanted repaint the chance to arrive; the count
        // must stay at 1.
        panel.SetState(2);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(counter.mPaints, 1);
        panel.SetState(0);
        QTRY_COMPARE(counter.mPaints, 2);
    }
};

VX_TEST_CLASS(tst_SwitchableColouredPanel)
} // namespace tst_switchablecolouredpanel
#include "tst_switchablecolouredpanel.moc"
