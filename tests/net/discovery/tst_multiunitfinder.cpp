/*
 * Checks how cMultiUnitFinder merges the units of several cUnitFinder objects, one per find text,
 * into a single list with its own UnitFound and UnitLost signals. Units enter as answers to real
 * datagrams on loopback, through UnitReplied on a single finder, or through SingleUnitFound on the
 * merging object. All tests but runningTimerFindsAndLoses use kManualTickMs, so a tick happens
 * just when they call TimerFired. Spies have to be created before the step under test, as they
 * record nothing that came earlier.
 */
#include "net/discovery/discoverytesthelpers.h"
#include "net/discovery/findme.h"
#include "net/discovery/multiunitfinder.h"
#include "net/discovery/unitfinder.h"
#include "support/testregistry.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <atomic>

namespace tst_multiunitfinder {

using discoverytest::cScriptedUnit;
using discoverytest::kFastTickMs;
using discoverytest::kManualTickMs;
using discoverytest::Loopback;
using discoverytest::MakeUnit;
using discoverytest::UnitsOf;

// The order matters: addUnitFinderOncePerText compares it with the order of the finders, and other
// checks count on three entries.
const QStringList kProductFindTexts { "Ostrane Stagebox Find", "Dravo Find", "WinTorv37 Find" };

void AddProductFinders(cMultiUnitFinder& finder)
{
    for (const QString& text : kProductFindTexts)
        finder.AddUnitFinder(text);
}

void TickAll(cMultiUnitFinder& finder)
{
    // Runs one tick of each finder within this call: requests go out and countdowns drop at once,
    // while answers arrive later, when the event loop runs.
    for (cUnitFinder* single : finder.GetUnitFinders())
        single->TimerFired();
}

class tst_MultiUnitFinder : public QObject
{
    Q_OBJECT

private slots:
    void answererFoundOnceAndLostOnFifthTick();
    void runningTimerFindsAndLoses();
    void unitUnderTwoFindTextsStandsTwice();
    void addUnitFinderOncePerText();
    void removingFindersReportsTheirUnits();
    void lostRemovesEveryEqualEntry();
    void globalResolutionFromAnotherThread();
};

void tst_MultiUnitFinder::answererFoundOnceAndLostOnFifthTick()
{
    auto* answerer = new cFindMe("Dravo Find", "Unit A", nullptr, 0);
    cMultiUnitFinder finder(nullptr, Loopback(), answerer->GetLocalPort(), kManualTickMs);
    AddProductFinders(finder);
    QSignalSpy found(&finder, &cMultiUnitFinder::UnitFound);
    QSignalSpy lost(&finder, &cMultiUnitFinder::UnitLost);
    const sUnit unitA = MakeUnit("127.0.0.1", "Unit A", "Dravo Find");

    // All three finders send to the same port, but the answerer knows just "Dravo Find", so a
    // single report is due.
    TickAll(finder);
    QTRY_COMPARE(found.size(), 1);
    QCOMPARE(UnitsOf(found).at(0), unitA);
    QCOMPARE(finder.GetFoundUnits(), QList<sUnit>({ unitA }));
    QCOMPARE(finder.GetFoundUnitsByFindText("Dravo Find"), QList<sUnit>({ unitA }));
    QVERIFY(finder.GetFoundUnitsByFindText("Ostrane Stagebox Find").isEmpty());
    QCOMPARE(finder.GetUnitAddress("Unit A"), QHostAddress("127.0.0.1"));

    // Silenced right after its only answer: four silent ticks keep it, the fifth loses it.
    delete answerer;
    // No event loop has to run between these ticks, since a loss is reported before TimerFired
    // returns.
    for (int tick = 1; tick <= 4; ++tick) {
        TickAll(finder);
        QVERIFY2(lost.isEmpty(), qPrintable(QStringLiteral("lost on tick %1").arg(tick)));
    }
    TickAll(finder);
    QCOMPARE(UnitsOf(lost), QList<sUnit>({ unitA }));
    QVERIFY(finder.GetFoundUnits().isEmpty());
    QVERIFY(finder.GetUnitAddress("Unit A").isNull());
    QCOMPARE(found.size(), 1);
}

void tst_MultiUnitFinder::runningTimerFindsAndLoses()
{
    auto* answerer = new cFindMe("Dravo Find", "Unit A", nullptr, 0);
    cMultiUnitFinder finder(nullptr, Loopback(), answerer->GetLocalPort(), kFastTickMs);
    AddProductFinders(finder);
    QSignalSpy found(&finder, &cMultiUnitFinder::UnitFound);
    QSignalSpy lost(&finder, &cMultiUnitFinder::UnitLost);

    QTRY_COMPARE(found.size(), 1);
    // Twenty ticks are four times the countdown of five, so a unit whose answers did not refresh
    // it would be lost, and perhaps found again, within this wait.
    QTest::qWait(20 * kFastTickMs);
    QCOMPARE(found.size(), 1);
    QCOMPARE(lost.size(), 0);

    delete answerer;
    QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, 10000);
    QCOMPARE(UnitsOf(lost).at(0), MakeUnit("127.0.0.1", "Unit A", "Dravo Find"));
    QVERIFY(finder.GetFoundUnits().isEmpty());
}

void tst_MultiUnitFinder::unitUnderTwoFindTextsStandsTwice()
{
    cScriptedUnit unit;
    unit.Answer("Dravo Find", QByteArray("Unit B", 7));
    unit.Answer("WinTorv37 Find", QByteArray("Unit B")); // without its zero byte
    cMultiUnitFinder finder(nullptr, Loopback(), unit.Port(), kManualTickMs);
    AddProductFinders(finder);
    QSignalSpy found(&finder, &cMultiUnitFinder::UnitFound);
    QSignalSpy lost(&finder, &cMultiUnitFinder::UnitLost);
    const sUnit asConsole = MakeUnit("127.0.0.1", "Unit B", "Dravo Find");
    const sUnit asSimulator = MakeUnit("127.0.0.1", "Unit B", "WinTorv37 Find");

    TickAll(finder);
    QTRY_COMPARE(found.size(), 2);
    // Finders tick in the order they were added, so the answer to the third request is one of the
    // two awaited above, and all three requests are recorded by now.
    QCOMPARE(unit.Requests().size(), 3);
    QList<sUnit> merged = finder.GetFoundUnits();
    QCOMPARE(merged.size(), 2);
    // Each finder has its own socket, so either answer may be read first; the entries are
    // therefore looked up without regard to order.
    QVERIFY(merged.contains(asConsole));
    QVERIFY(merged.contains(asSimulator));
    QCOMPARE(UnitsOf(found), merged); // in the order the reports arrived
    QCOMPARE(finder.GetFoundUnitsByFindText("Dravo Find"), QList<sUnit>({ asConsole }));
    QCOMPARE(finder.GetFoundUnitsByFindText("WinTorv37 Find"), QList<sUnit>({ asSimulator }));
    QCOMPARE(finder.GetUnitAddress("Unit B"), QHostAddress("127.0.0.1"));

    // Answered again under both texts: still two entries, no new reports.
    TickAll(finder);
    QTRY_COMPARE(unit.Requests().size(), 6);
    // The requests are counted when the unit reads them; this wait gives the finders time to read
    // the answers, which could bring a false report.
    QTest::qWait(20);
    QCOMPARE(found.size(), 2);
    QCOMPARE(finder.GetFoundUnits().size(), 2);

    // Only the entry of the removed finder goes.
    finder.RemoveUnitFinder("Dravo Find");
    // The other entry has the same address and name, so the find text must take part in the
    // choice.
    QCOMPARE(UnitsOf(lost), QList<sUnit>({ asConsole }));
    QCOMPARE(finder.GetFoundUnits(), QList<sUnit>({ asSimulator }));
    QCOMPARE(finder.GetUnitFinders().size(), 2);
}

void tst_MultiUnitFinder::addUnitFinderOncePerText()
{
    cMultiUnitFinder finder(nullptr, Loopback(), 9, kManualTickMs);
    AddProductFinders(finder);
    QSignalSpy found(&finder, &cMultiUnitFinder::UnitFound);
    QSignalSpy lost(&finder, &cMultiUnitFinder::UnitLost);

    finder.AddUnitFinder("Dravo Find");
    QCOMPARE(finder.GetUnitFinders().size(), 3);
    QCOMPARE(finder.findChildren<cUnitFinder*>().size(), 3);
    QStringList texts;
    for (const cUnitFinder* single : finder.GetUnitFinders()) {
        texts.append(single->GetFindText());
        QCOMPARE(single->parent(), &finder);
        QCOMPARE(single->GetDestination(), Loopback());
        QCOMPARE(single->GetDestinationPort(), quint16(9));
    }
    QCOMPARE(texts, kProductFindTexts);
    QVERIFY(found.isEmpty());
    QVERIFY(lost.isEmpty());

    // Settings reach present and later finders.
    finder.SetDestination(QHostAddress("127.0.0.2"), 10);
    // Added after the change of address and port, so settings passed on just to the finders
    // present at that time would show up in this fourth one.
    finder.AddUnitFinder("Fourth Find");
    for (const cUnitFinder* single : finder.GetUnitFinders()) {
        QCOMPARE(single->GetDestination(), QHostAddress("127.0.0.2"));
        QCOMPARE(single->GetDestinationPort(), quint16(10));
    }
    QCOMPARE(finder.GetUnitFinders().size(), 4);
}

void tst_MultiUnitFinder::removingFindersReportsTheirUnits()
{
    cMultiUnitFinder finder(nullptr, Loopback(), 9, kManualTickMs);
    finder.AddUnitFinder("Dravo Find");
    finder.AddUnitFinder("WinTorv37 Find");
    QSignalSpy lost(&finder, &cMultiUnitFinder::UnitLost);
    // Units alternate between the two finders, so that the order of the merged list differs from
    // an order by finder.
    const sUnit u1 = MakeUnit("10.0.0.1", "One", "Dravo Find");
    const sUnit u2 = MakeUnit("10.0.0.2", "Two", "WinTorv37 Find");
    const sUnit u3 = MakeUnit("10.0.0.3", "Three", "Dravo Find");
    const sUnit u4 = MakeUnit("10.0.0.4", "Four", "WinTorv37 Find");

    // Reports of a finder reach the merged list before the finder's call returns.
    cUnitFinder* console = finder.GetUnitFinders().at(0);
    cUnitFinder* simulator = finder.GetUnitFinders().at(1);
    console->UnitReplied(u1);
    QCOMPARE(finder.GetFoundUnits(), QList<sUnit>({ u1 }));
    simulator->UnitReplied(u2);
    console->UnitReplied(u3);
    simulator->UnitReplied(u4);
    QCOMPARE(finder.GetFoundUnits(), QList<sUnit>({ u1, u2, u3, u4 }));

    // A text without finder: nothing destroyed, nothing reported.
    finder.RemoveUnitFinder("Ostrane Stagebox Find");
    QCOMPARE(finder.GetUnitFinders().size(), 2);
    QVERIFY(lost.isEmpty());

    // Its units in list order, the finder destroyed.
    QPointer<cUnitFinder> removed(console);
    finder.RemoveUnitFinder("Dravo Find");
    // QPointer turns null when its object is destroyed, so this demands an immediate delete;
    // deleteLater would leave it set until the event loop runs.
    QVERIFY(removed.isNull());
    QCOMPARE(UnitsOf(lost), QList<sUnit>({ u1, u3 }));
    QCOMPARE(finder.GetFoundUnits(), QList<sUnit>({ u2, u4 }));

    // Everything else from the last to the first.
    lost.clear();
    finder.RemoveAllUnitFinders();
    QVERIFY(finder.GetUnitFinders().isEmpty());
    QVERIFY(finder.findChildren<cUnitFinder*>().isEmpty());
    QCOMPARE(UnitsOf(lost), QList<sUnit>({ u4, u2 }));
    QVERIFY(finder.GetFoundUnits().isEmpty());
}

void tst_MultiUnitFinder::lostRemovesEveryEqualEntry()
{
    cMultiUnitFinder finder(nullptr, Loopback(), 9, kManualTickMs);
    QSignalSpy found(&finder, &cMultiUnitFinder::UnitFound);
    QSignalSpy lost(&finder, &cMultiUnitFinder::UnitLost);
    const sUnit a = MakeUnit("10.0.0.1", "A", "Dravo Find");
    const sUnit b = MakeUnit("10.0.0.1", "A", "WinTorv37 Find");
    const sUnit c = MakeUnit("10.0.0.2", "A", "Dravo Find");

    // SingleUnitFound appends without looking for duplicates: the second a gives a second entry
    // and a report of its own.
    finder.SingleUnitFound(a);
    finder.SingleUnitFound(b);
    finder.SingleUnitFound(a);
    finder.SingleUnitFound(c);
    QCOMPARE(found.size(), 4);
    // Both entries of a go with a single report; b has another find text and c another address.
    finder.SingleUnitLost(a);
    QCOMPARE(UnitsOf(lost), QList<sUnit>({ a }));
    // Entries that differ in one field only stay.
    QCOMPARE(finder.GetFoundUnits(), QList<sUnit>({ b, c }));
    QCOMPARE(finder.GetUnitAddress("A"), QHostAddress("10.0.0.1"));
    QCOMPARE(finder.GetFoundUnitsByFindText("Dravo Find"), QList<sUnit>({ c }));

    int lostOnDestruction = 0;
    auto* doomed = new cMultiUnitFinder(nullptr, Loopback(), 9, kManualTickMs);
    doomed->AddUnitFinder("Dravo Find");
    doomed->GetUnitFinders().at(0)->UnitReplied(a);
    // Connected after the unit was listed, so the counter can see nothing but reports made during
    // destruction, and there must be none.
    QObject::connect(doomed, &cMultiUnitFinder::UnitLost, [&lostOnDestruction] { ++lostOnDestruction; });
    delete doomed;
    QCOMPARE(lostOnDestruction, 0);
}

void tst_MultiUnitFinder::globalResolutionFromAnotherThread()
{
    auto* finder = new cMultiUnitFinder(nullptr, Loopback(), 9, kManualTickMs);
    finder->AddUnitFinder("Dravo Find");
    cUnitFinder* single = finder->GetUnitFinders().at(0);
    cMultiUnitFinder::SetGlobal(finder);
    single->UnitReplied(MakeUnit("10.1.2.3", "Stage Left", "Dravo Find"));

    // A reader on another thread, as a connection thread resolving a host name, while this
    // thread keeps changing the lists.
    std::atomic<bool> stop { false };
    std::atomic<int> reads { 0 };
    std::atomic<int> wrong { 0 };
    QThread* reader = QThread::create([&] {
        // "Stage Left" is listed before the thread starts, is refreshed in each round and stays
        // the first entry, while "Nobody" is never listed, so each of these checks must hold on
        // every pass.
        while (!stop) {
            if (cMultiUnitFinder::GlobalUnitAddress("Stage Left") != QHostAddress("10.1.2.3"))
                ++wrong;
            const QList<sUnit> units = cMultiUnitFinder::GlobalFoundUnits();
            if (units.isEmpty() || units.first().mUnitName != QLatin1String("Stage Left"))
                ++wrong;
            if (!cMultiUnitFinder::GlobalUnitAddress("Nobody").isNull())
                ++wrong;
            ++reads;
        }
    });
    reader->start();
    // Runs at least 2000 rounds, and longer if the reader has not yet made 100 passes, so that
    // reads and changes overlap even when the thread starts late.
    for (int round = 0; round < 2000 || reads < 100; ++round) {
        const sUnit passing = MakeUnit(QStringLiteral("10.2.%1.%2").arg(round / 200).arg(round % 200),
                                       QStringLiteral("Passing %1").arg(round), "Dravo Find");
        single->UnitReplied(passing);
        single->UnitReplied(MakeUnit("10.1.2.3", "Stage Left", "Dravo Find"));
        // With a tick every third round a passing unit leaves within 15 rounds, so the list keeps
        // growing and shrinking under the reader. "Stage Left" is answered before each tick and
        // stays.
        if (round % 3 == 0)
            single->TimerFired(); // units not refreshed for 5 ticks go
    }
    stop = true;
    // The reader's lambda refers to locals of this function, so the thread must end before they
    // go.
    QVERIFY(reader->wait(10000));
    delete reader;
    QCOMPARE(wrong.load(), 0);
    QVERIFY(single->GetFoundUnits().size() <= kUnitFinderMaxUnits);

    // A destroyed finder is no longer consulted.
    delete finder;
    QVERIFY(cMultiUnitFinder::GlobalUnitAddress("Stage Left").isNull());
    QVERIFY(cMultiUnitFinder::GlobalFoundUnits().isEmpty());
}

VX_TEST_CLASS(tst_MultiUnitFinder)

} // namespace tst_multiunitfinder

#include "tst_multiunitfinder.moc"
