// The deferred repaint from another thread (one paint of a visible widget, nothing for a hidden,
// disabled or deleted one), the transparent background and deleting child objects.
#include "support/testregistry.h"
#include "ui/utility/widgetutility.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <thread>

namespace tst_widgetutility {

// Counts its paints and the queued calls it receives, into counters that outlive it.
class cPaintCounter : public QWidget
{
public:
    struct sCounts
    {
        int mPaints = 0;
        int mQueuedCalls = 0;
        QRegion mLastRegion;
    };

    explicit cPaintCounter(sCounts* counts)
        : mCounts(counts)
    {
        resize(50, 30);
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::MetaCall)
            ++mCounts->mQueuedCalls;
        return QWidget::event(event);
    }
    void paintEvent(QPaintEvent* event) override
    {
        ++mCounts->mPaints;
        mCounts->mLastRegion = event->region();
    }

private:
    sCounts* mCounts;
};

// Runs the call on a thread of its own and waits for it.
template <typename tCall>
void OnOtherThread(tCall call)
{
    std::thread thread(call);
    thread.join();
}

// Shows the widget, waits until it is on screen and its first paints are done, then clears the
// counts.
bool ShowAndSettle(cPaintCounter& widget, cPaintCounter::sCounts& counts)
{
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget))
        return false;
    QCoreApplication::processEvents();
    counts = {};
    return true;
}

class tst_WidgetUtility : public QObject
{
    Q_OBJECT

private slots:
    void visibleWidgetPaintsOnce()
    {
        cPaintCounter::sCounts counts;
        cPaintCounter widget(&counts);
        QVERIFY(ShowAndSettle(widget, counts));

        OnOtherThread([&widget] { UpdateLater(&widget); });
        QTRY_COMPARE(counts.mPaints, 1);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(counts.mPaints, 1);
        QCOMPARE(counts.mQueuedCalls, 1);
        QCOMPARE(counts.mLastRegion, QRegion(0, 0, 50, 30));
    }

    void hiddenOrDisabledWidgetGetsNothing()
    {
        cPaintCounter::sCounts counts;
        cPaintCounter widget(&counts);
        OnOtherThread([&widget] { UpdateLater(&widget); });
        QCoreApplication::processEvents();
        QCOMPARE(counts.mQueuedCalls, 0);

        QVERIFY(ShowAndSettle(widget, counts));
        widget.setUpdatesEnabled(false);
        OnOtherThread([&widget] { UpdateLater(&widget); });
        QCoreApplication::processEvents();
        QCOMPARE(counts.mQueuedCalls, 0);
        QCOMPARE(counts.mPaints, 0);
    }

    // The call waits with the widget as its context: deleting the widget drops it.
    void deletedWidgetGetsNothing()
    {
        cPaintCounter::sCounts counts;
        auto* widget = new cPaintCounter(&counts);
        QVERIFY(ShowAndSettle(*widget, counts));
        OnOtherThread([widget] { UpdateLater(widget); });
        delete widget;
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(counts.mPaints, 0);
        QCOMPARE(counts.mQueuedCalls, 0);
    }

    void rectangles()
    {
        cPaintCounter::sCounts counts;
        cPaintCounter widget(&counts);
        QVERIFY(ShowAndSettle(widget, counts));
        UpdateRectLater(&widget, QRect(QPoint(10, 5), QPoint(9, 8))); // right left of left
        QCoreApplication::processEvents();
        QCOMPARE(counts.mQueuedCalls, 0);
        UpdateRectLater(&widget, QRect(QPoint(10, 5), QPoint(10, 5))); // one pixel
        QTRY_COMPARE(counts.mPaints, 1);
        QCOMPARE(counts.mLastRegion, QRegion(10, 5, 1, 1));
    }

    void transparentBackground()
    {
        QWidget widget;
        SetTransparentBackground(&widget);
        for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
            QCOMPARE(widget.palette().brush(group, QPalette::Window).color(), QColor(0, 0, 0, 0));
    }

    // The page's look reaches a child made after it, with no style sheet anywhere.
    void pageLookPassesToChildren()
    {
        QWidget page;
        const QFont font(QStringLiteral("Sans"), 13);
        SetPageLook(&page, QColor(208, 208, 208), &font);
        auto* label = new QLabel(QStringLiteral("text"), &page);
        for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
            for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
                QCOMPARE(label->palette().color(group, role), QColor(208, 208, 208));
            for (QPalette::ColorRole role : { QPalette::Window, QPalette::Base, QPalette::Button })
                QCOMPARE(label->palette().color(group, role), QColor(0, 0, 0, 0));
        }
        QCOMPARE(label->font().pointSize(), 13);
        QVERIFY(page.styleSheet().isEmpty() && label->styleSheet().isEmpty());
    }

    void deleteChildObjects()
    {
        QObject parent;
        QPointer<QObject> first = new QObject(&parent);
        QPointer<QObject> grandChild = new QObject(first);
        QPointer<QObject> second = new QObject(&parent);
        DeleteChildObjects(&parent);
        QVERIFY(parent.children().isEmpty());
        QVERIFY(first.isNull() && grandChild.isNull() && second.isNull());
        DeleteChildObjects(&parent);
    }
};

VX_TEST_CLASS(tst_WidgetUtility)

} // namespace tst_widgetutility

#include "tst_widgetutility.moc"
