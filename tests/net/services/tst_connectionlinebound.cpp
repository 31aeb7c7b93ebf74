// The bound of one connection's lines in the event log: up to the bound within a window, then
// counted and told in one line when the window is over; a connection that goes on flooding costs
// one line a window until it calms down; other connections are not held up.
#include "net/services/connectionlinebound.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_connectionlinebound {

constexpr int kBound = cConnectionLineBound::kMaxLinesPerWindow;
constexpr qint64 kWindow = 1000;
using sSummary = cConnectionLineBound::sSummary;

// Offers `count` lines of the connection at `nowMs`; how many are logged.
int Offer(cConnectionLineBound& bound, UWORD connection, int count, qint64 nowMs, QList<sSummary>& summaries,
          bool error = true)
{
    int logged = 0;
    for (int i = 0; i < count; ++i)
        logged += bound.Offer(connection, error, nowMs, summaries) ? 1 : 0;
    return logged;
}

class tst_ConnectionLineBound : public QObject
{
    Q_OBJECT

private slots:
    // The bound of a window, the rest counted and told when the window is over (on the next line
    // of the connection, or when the finished windows are taken); another connection has a bound
    // of its own.
    void aWindowLogsUpToTheBoundAndTellsTheRest()
    {
        cConnectionLineBound bound(kWindow);
        QList<sSummary> summaries;
        QCOMPARE(Offer(bound, 3, kBound + 25, 0, summaries), kBound);
        QCOMPARE(Offer(bound, 4, 10, 10, summaries), 10);
        QVERIFY(summaries.isEmpty());
        QVERIFY(bound.TakeFinished(kWindow - 1).isEmpty());
        QCOMPARE(bound.TakeFinished(kWindow), (QList<sSummary> { { "25 more lines from connection 3 not logged", true } }));
        QCOMPARE(Offer(bound, 4, 1, kWindow + 20, summaries), 1);
        QVERIFY(summaries.isEmpty());

        // Told by the connection's next line once the window is over, before that line.
        cConnectionLineBound next(kWindow);
        Offer(next, 7, kBound + 1, 0, summaries);
        QCOMPARE(next.Offer(7, true, kWindow, summaries), false);
        QCOMPARE(summaries, (QList<sSummary> { { "1 more line from connection 7 not logged", true } }));
    }

    // A connection that goes on raising more than the bound counts only, one line a window; a
    // window in which it raised no more than the bound gives it its bound again, and a quiet
    // connection is forgotten.
    void aFloodCostsOneLineAWindowUntilItCalmsDown()
    {
        cConnectionLineBound bound(kWindow);
        QList<sSummary> summaries;
        QCOMPARE(Offer(bound, 2, 2 * kBound, 0, summaries), kBound);
        for (int window = 1; window <= 3; ++window) {
            QCOMPARE(Offer(bound, 2, 2 * kBound, window * kWindow, summaries), 0);
            QCOMPARE(summaries.size(), window);
        }
        QCOMPARE(summaries.last().mText, QByteArray("400 more lines from connection 2 not logged"));
        // A calm window: still counted, then the bound again.
        summaries.clear();
        QCOMPARE(Offer(bound, 2, 5, 4 * kWindow, summaries), 0);
        QCOMPARE(summaries, (QList<sSummary> { { "400 more lines from connection 2 not logged", true } }));
        QCOMPARE(Offer(bound, 2, kBound, 5 * kWindow, summaries), kBound);
        QCOMPARE(summaries.last().mText, QByteArray("5 more lines from connection 2 not logged"));

        // Flooding, then quiet: the window taken on the timer counts only, then it is forgotten.
        cConnectionLineBound quiet(kWindow);
        Offer(quiet, 9, kBound + 1, 0, summaries);
        QCOMPARE(quiet.TakeFinished(kWindow).size(), 1);
        QCOMPARE(Offer(quiet, 9, 1, kWindow + 1, summaries), 0);
        QCOMPARE(quiet.TakeFinished(2 * kWindow + 1), (QList<sSummary> { { "1 more line from connection 9 not logged", true } }));
        QVERIFY(quiet.TakeFinished(3 * kWindow + 1).isEmpty());
        QCOMPARE(Offer(quiet, 9, kBound, 3 * kWindow + 2, summaries), kBound);
    }

    // The summary is an error when an error was left out, else an ordinary event; all windows are
    // told when all are taken, in the order they opened; a cleared bound tells nothing.
    void summariesTellWhatWasLeftOut()
    {
        cConnectionLineBound bound(kWindow);
        QList<sSummary> summaries;
        Offer(bound, 5, kBound + 2, 0, summaries, false);
        Offer(bound, 6, kBound, 10, summaries, false);
        Offer(bound, 6, 1, 10, summaries, true);
        QCOMPARE(bound.TakeFinished(20, true), (QList<sSummary> { { "2 more lines from connection 5 not logged", false },
                                                                  { "1 more line from connection 6 not logged", true } }));
        QCOMPARE(Offer(bound, 5, kBound + 1, 30, summaries), kBound);
        bound.Clear();
        QVERIFY(bound.TakeFinished(10 * kWindow, true).isEmpty());
        QVERIFY(summaries.isEmpty());
    }
};

VX_TEST_CLASS(tst_ConnectionLineBound)

} // namespace tst_connectionlinebound

#include "tst_connectionlinebound.moc"
