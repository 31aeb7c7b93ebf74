// The bound of the lines the network makes the event log take: the unit link's per connection, up
// to the bound within a window, then counted and told in one line when the window is over, a link
// that goes on flooding costing one line a window until it calms down; a peer's by its host, all
// its connections together, with an allowance that does not come back whole each window; all
// peers together, and the hosts past those kept apart as one.
#include "net/services/connectionlinebound.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_connectionlinebound {

constexpr int kBound = cConnectionLineBound::kMaxLinesPerWindow;
constexpr int kHostBound = cConnectionLineBound::kMaxLinesPerHost;
constexpr qint64 kWindow = 1000;
using sSummary = cConnectionLineBound::sSummary;

sLineSource UnitLink(UWORD connection)
{
    return { sLineSource::eKind::UNIT_LINK, connection, "10.0.0.1" };
}
sLineSource Peer(const std::string& host, UWORD connection = kNoConnection)
{
    return { sLineSource::eKind::PEER, connection, host };
}

// Offers `count` lines of the source at `nowMs`; how many are logged.
int Offer(cConnectionLineBound& bound, const sLineSource& source, int count, qint64 nowMs, QList<sSummary>& summaries,
          bool error = true)
{
    int logged = 0;
    for (int i = 0; i < count; ++i)
        logged += bound.Offer(source, error, nowMs, summaries) ? 1 : 0;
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
        QCOMPARE(Offer(bound, UnitLink(3), kBound + 25, 0, summaries), kBound);
        QCOMPARE(Offer(bound, UnitLink(4), 10, 10, summaries), 10);
        QVERIFY(summaries.isEmpty());
        QVERIFY(bound.TakeFinished(kWindow - 1).isEmpty());
        QCOMPARE(bound.TakeFinished(kWindow), (QList<sSummary> { { "25 more lines from connection 3 not logged", true } }));
        QCOMPARE(Offer(bound, UnitLink(4), 1, kWindow + 20, summaries), 1);
        QVERIFY(summaries.isEmpty());

        // Told by the connection's next line once the window is over, before that line.
        cConnectionLineBound next(kWindow);
        Offer(next, UnitLink(7), kBound + 1, 0, summaries);
        QCOMPARE(next.Offer(UnitLink(7), true, kWindow, summaries), false);
        QCOMPARE(summaries, (QList<sSummary> { { "1 more line from connection 7 not logged", true } }));
    }

    // A connection that goes on raising more than the bound counts only, one line a window; a
    // window in which it raised no more than the bound gives it its bound again, and a quiet
    // connection is forgotten.
    void aFloodCostsOneLineAWindowUntilItCalmsDown()
    {
        cConnectionLineBound bound(kWindow);
        QList<sSummary> summaries;
        QCOMPARE(Offer(bound, UnitLink(2), 2 * kBound, 0, summaries), kBound);
        for (int window = 1; window <= 3; ++window) {
            QCOMPARE(Offer(bound, UnitLink(2), 2 * kBound, window * kWindow, summaries), 0);
            QCOMPARE(summaries.size(), window);
        }
        QCOMPARE(summaries.last().mText, QByteArray("400 more lines from connection 2 not logged"));
        // A calm window: still counted, then the bound again.
        summaries.clear();
        QCOMPARE(Offer(bound, UnitLink(2), 5, 4 * kWindow, summaries), 0);
        QCOMPARE(summaries, (QList<sSummary> { { "400 more lines from connection 2 not logged", true } }));
        QCOMPARE(Offer(bound, UnitLink(2), kBound, 5 * kWindow, summaries), kBound);
        QCOMPARE(summaries.last().mText, QByteArray("5 more lines from connection 2 not logged"));

        // Flooding, then quiet: the window taken on the timer counts only, then it is forgotten.
        cConnectionLineBound quiet(kWindow);
        Offer(quiet, UnitLink(9), kBound + 1, 0, summaries);
        QCOMPARE(quiet.TakeFinished(kWindow).size(), 1);
        QCOMPARE(Offer(quiet, UnitLink(9), 1, kWindow + 1, summaries), 0);
        QCOMPARE(quiet.TakeFinished(2 * kWindow + 1), (QList<sSummary> { { "1 more line from connection 9 not logged", true } }));
        QVERIFY(quiet.TakeFinished(3 * kWindow + 1).isEmpty());
        QCOMPARE(Offer(quiet, UnitLink(9), kBound, 3 * kWindow + 2, summaries), kBound);
    }

    // The summary is an error when an error was left out, else an ordinary event; all windows are
    // told when all are taken, in the order they opened; a cleared bound tells nothing.
    void summariesTellWhatWasLeftOut()
    {
        cConnectionLineBound bound(kWindow);
        QList<sSummary> summaries;
        Offer(bound, UnitLink(5), kBound + 2, 0, summaries, false);
        Offer(bound, UnitLink(6), kBound, 10, summaries, false);
        Offer(bound, UnitLink(6), 1, 10, summaries, true);
        QCOMPARE(bound.TakeFinished(20, true), (QList<sSummary> { { "2 more lines from connection 5 not logged", false },
                                                                  { "1 more line from connection 6 not logged", true } }));
        QCOMPARE(Offer(bound, UnitLink(5), kBound + 1, 30, summaries), kBound);
        bound.Clear();
        QVERIFY(bound.TakeFinished(10 * kWindow, true).isEmpty());
        QVERIFY(summaries.isEmpty());
    }

    // A host's connections, those it closed and opened again, the ones that came and went under
    // other ids and its newcomers without an id, share one bound, told as the host's; another host
    // has its own.
    void aHostsConnectionsShareOneBound()
    {
        cConnectionLineBound bound(kWindow);
        QList<sSummary> summaries;
        int logged = 0;
        for (UWORD connection = 1; connection <= 19; ++connection)
            logged += Offer(bound, Peer("192.0.2.7", connection), 20, 0, summaries);
        logged += Offer(bound, Peer("192.0.2.7"), 20, 0, summaries);
        QCOMPARE(logged, kHostBound);
        QCOMPARE(Offer(bound, Peer("192.0.2.8", 1), 5, 0, summaries), 5);
        QCOMPARE(bound.TakeFinished(kWindow), (QList<sSummary> { { "200 more lines from host 192.0.2.7 not logged", true } }));
        QVERIFY(summaries.isEmpty());
    }

    // A peer that keeps to the bound of every window, for three hours of windows, has its
    // allowance, then one line a window, and one line a window tells the rest: the log takes no
    // more of it whatever it does. The unit link's lines at the same rate are all logged.
    void aPeerThatKeepsToTheWindowsBoundHasItsAllowanceOnly()
    {
        constexpr int kWindows = 180;
        cConnectionLineBound bound(kWindow);
        QList<sSummary> summaries;
        int peerLogged = 0;
        int unitLogged = 0;
        for (int window = 0; window < kWindows; ++window) {
            peerLogged += Offer(bound, Peer("192.0.2.9", UWORD(1 + window % 19)), kBound, window * kWindow, summaries);
            unitLogged += Offer(bound, UnitLink(20), kBound, window * kWindow, summaries);
        }
        summaries += bound.TakeFinished(kWindows * kWindow);
        QCOMPARE(unitLogged, kWindows * kBound);
        QCOMPARE(peerLogged, kHostBound + kWindows - 1);
        QCOMPARE(summaries.size(), kWindows - 1);
        for (const sSummary& summary : summaries)
            QVERIFY2(summary.mText.endsWith(" more lines from host 192.0.2.9 not logged"), summary.mText.constData());
        // Quiet long enough, the host has its allowance whole again.
        QCOMPARE(Offer(bound, Peer("192.0.2.9", 3), kBound, (kWindows + kHostBound) * kWindow, summaries), kHostBound);
    }

    // All peers together have their allowance, whatever their number: three hosts get twice one
    // host's; past the hosts kept apart, the further ones share one bound, told as other hosts'.
    void manyHostsAreBoundedTogether()
    {
        cConnectionLineBound bound(kWindow);
        QList<sSummary> summaries;
        int logged = 0;
        for (int host = 0; host < 3; ++host)
            logged += Offer(bound, Peer("192.0.2." + std::to_string(host)), kHostBound, 0, summaries);
        QCOMPARE(logged, cConnectionLineBound::kMaxPeerLines);

        cConnectionLineBound apart(kWindow);
        for (int host = 0; host < cConnectionLineBound::kMaxHosts; ++host)
            QCOMPARE(Offer(apart, Peer("198.51.100." + std::to_string(host)), 1, 0, summaries), 1);
        for (int host = 0; host < 300; ++host)
            Offer(apart, Peer("203.0.113." + std::to_string(host)), 2, 0, summaries);
        Offer(apart, Peer(""), 1, 0, summaries);
        const QList<sSummary> told = apart.TakeFinished(kWindow);
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().mText.endsWith(" more lines from other hosts not logged"), told.first().mText.constData());
        QVERIFY(summaries.isEmpty());
    }
};

VX_TEST_CLASS(tst_ConnectionLineBound)

} // namespace tst_connectionlinebound

#include "tst_connectionlinebound.moc"
