/*
 * Checks how cUnitFinder asks for units on each tick, lists those that answer and drops those that
 * fall silent. Replies come as real datagrams from a cScriptedUnit or cFindMe on loopback, or
 * straight through UnitReplied, which skips the network and the check of the payload. Within the
 * limits, a reply adds an unknown unit with one UnitFound or restores the countdown of a listed
 * one; TimerFired sends the request, counts down and emits UnitLost on the fifth tick without a
 * reply. With kManualTickMs the tests call TimerFired themselves, while with kFastTickMs they wait
 * for the timer.
 */
#include "net/discovery/discoverytesthelpers.h"
#include "net/discovery/findme.h"
#include "net/discovery/unitfinder.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_unitfinder {

using discoverytest::cScriptedUnit;
using discoverytest::kFastTickMs;
using discoverytest::kManualTickMs;
using discoverytest::Loopback;
using discoverytest::MakeUnit;
using discoverytest::UnitsOf;

class tst_UnitFinder : public QObject
{
    Q_OBJECT

private slots:
    void sendsFindTextEveryTick();
    void answeringUnitIsFoundOnceAndNeverLost();
    void silencedAnswererIsLostOnFifthTick();
    void countdown_data();
    void countdown();
    void answerPayloadGivesTheName_data();
    void answerPayloadGivesTheName();
    void atMost256Units();
    void aFewUnitsPerAddress();
    void unitAddressAndDestruction();
    void stoppedPollingAsksNothingAndLosesNothing();
};

void tst_UnitFinder::sendsFindTextEveryTick()
{
    cScriptedUnit sink;
    cUnitFinder finder("Dravo Find", nullptr, Loopback(), sink.Port(), kManualTickMs);
    QCOMPARE(finder.GetFindText(), QStringLiteral("Dravo Find"));
    QVERIFY(finder.GetLocalPort() != 0);

    finder.TimerFired();
    finder.TimerFired();
    QTRY_COMPARE(sink.Requests().size(), 2);
    // The find text alone: no terminator, no length.
    QCOMPARE(sink.Requests().at(0), QByteArray("Dravo Find"));
    QCOMPARE(sink.Requests().at(1), QByteArray("Dravo Find"));
    // The request leaves from the socket that listens for answers, so a unit can simply answer to
    // the sender's port.
    QCOMPARE(sink.RequestPorts().at(0), finder.GetLocalPort());

    // A new destination takes effect on the next tick.
    cScriptedUnit other;
    finder.SetDestination(Loopback(), other.Port());
    finder.TimerFired();
    QTRY_COMPARE(other.Requests().size(), 1);
    QCOMPARE(sink.Requests().size(), 2);
}

void tst_UnitFinder::answeringUnitIsFoundOnceAndNeverLost()
{
    cScriptedUnit unit;
    unit.Answer("Dravo Find", QByteArray("Unit A", 7));
    cUnitFinder finder("Dravo Find", nullptr, Loopback(), unit.Port(), kFastTickMs);
    QSignalSpy found(&finder, &cUnitFinder::UnitFound);
    QSignalSpy lost(&finder, &cUnitFinder::UnitLost);

    QTRY_COMPARE(found.size(), 1);
    // Many more ticks, each answered.
    QTRY_VERIFY_WITH_TIMEOUT(unit.Requests().size() >= 15, 10000);
    // Fifteen requests span about three countdowns, so a reply that failed to refresh the unit
    // would have shown up as a loss or a second find.
    QCOMPARE(found.size(), 1);
    QCOMPARE(lost.size(), 0);
    const sUnit expected = MakeUnit("127.0.0.1", "Unit A", "Dravo Find");
    QCOMPARE(UnitsOf(found).at(0), expected);
    QCOMPARE(finder.GetFoundUnits(), QList<sUnit>({ expected }));

    // Silent from now on: lost once, and the list is empty.
    unit.SetSilent(true);
    // The requests still reach the unit, which stops answering but keeps its socket; the loss
    // follows from missing answers, not from a closed port.
    QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, 10000);
    QCOMPARE(UnitsOf(lost).at(0), expected);
    QVERIFY(finder.GetFoundUnits().isEmpty());
    QCOMPARE(found.size(), 1);
}

void tst_UnitFinder::silencedAnswererIsLostOnFifthTick()
{
    auto* answerer = new cFindMe("Dravo Find", "Unit A", nullptr, 0);
    cUnitFinder finder("Dravo Find", nullptr, Loopback(), answerer->GetLocalPort(), kManualTickMs);
    QSignalSpy found(&finder, &cUnitFinder::UnitFound);
    QSignalSpy lost(&finder, &cUnitFinder::UnitLost);

    finder.TimerFired();
    QTRY_COMPARE(found.size(), 1);
    QCOMPARE(UnitsOf(found).at(0), MakeUnit("127.0.0.1", "Unit A", "Dravo Find"));

    // Unlike SetSilent this closes the socket, so the later requests find no listener, which must
    // neither lose the unit early nor report it again.
    delete answerer;
    for (int tick = 1; tick <= 4; ++tick) {
        finder.TimerFired();
        QTest::qWait(5);
        QVERIFY2(lost.isEmpty(), qPrintable(QStringLiteral("lost on tick %1").arg(tick)));
        QCOMPARE(finder.GetFoundUnits().size(), 1);
    }
    finder.TimerFired();
    QCOMPARE(lost.size(), 1);
    QCOMPARE(UnitsOf(lost).at(0), MakeUnit("127.0.0.1", "Unit A", "Dravo Find"));
    QVERIFY(finder.GetFoundUnits().isEmpty());
    finder.TimerFired();
    QCOMPARE(lost.size(), 1);
    QCOMPARE(found.size(), 1);
}

// Replies and ticks given as a script: "A", "B" ... a reply from that unit, "." a tick. Expected:
// the units lost, in order, after each tick (empty when none).
void tst_UnitFinder::countdown_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QStringList>("lostPerTick");
    QTest::addColumn<QStringList>("remaining");

    // Counting from five, the ticks leave 4, 3, 2, 1 and 0, so A goes on the fifth.
    QTest::newRow("lost on fifth tick") << QStringList { "A", ".", ".", ".", ".", "." }
                                        << QStringList { "", "", "", "", "A" } << QStringList {};
    // Four ticks leave A one short of its loss; the reply starts a new count, and four more ticks
    // again leave it listed.
    QTest::newRow("an answer restores the countdown")
        << QStringList { "A", ".", ".", ".", ".", "A", ".", ".", ".", "." }
        << QStringList { "", "", "", "", "", "", "", "" } << QStringList { "A" };
    QTest::newRow("three fall silent together")
        << QStringList { "A", "B", "C", ".", ".", ".", ".", "." }
        << QStringList { "", "", "", "", "A B C" } << QStringList {};
    // A had its last reply before the first tick and goes on the fifth. B replied after the second
    // tick, so the fifth is only its third without a reply, and the next reply restores it before
    // the sixth.
    QTest::newRow("one keeps answering") << QStringList { "A", "B", ".", ".", "B", ".", ".", ".", "B", "." }
                                         << QStringList { "", "", "", "", "A", "" } << QStringList { "B" };
    QTest::newRow("a repeated answer is one unit") << QStringList { "A", "A", "A", "." }
                                                   << QStringList { "" } << QStringList { "A" };
}

void tst_UnitFinder::countdown()
{
    QFETCH(QStringList, script);
    QFETCH(QStringList, lostPerTick);
    QFETCH(QStringList, remaining);

    // Has no scripted answers, so the requests sent by the ticks get no reply and the script alone
    // feeds the finder.
    cScriptedUnit sink;
    cUnitFinder finder("Dravo Find", nullptr, Loopback(), sink.Port(), kManualTickMs);
    QSignalSpy found(&finder, &cUnitFinder::UnitFound);
    QSignalSpy lost(&finder, &cUnitFinder::UnitLost);
    const auto unitNamed = [](const QString& name) { return MakeUnit("10.0.0.9", name, "Dravo Find"); };

    QStringList foundNames;
    int tick = 0;
    for (const QString& step : script) {
        if (step != ".") {
            // No row lets a lost unit reply again, so one UnitFound is expected for each name, in
            // order of first appearance.
            if (!foundNames.contains(step))
                foundNames.append(step);
            finder.UnitReplied(unitNamed(step));
            continue;
        }
        // Cleared before each tick so that the spy holds just this tick's losses, whose names are
        // then joined in report order, as in "A B C".
        lost.clear();
        finder.TimerFired();
        QStringList lostNames;
        for (const sUnit& unit : UnitsOf(lost))
            lostNames.append(unit.mUnitName);
        QCOMPARE(lostNames.join(' '), lostPerTick.at(tick));
        ++tick;
    }
    // Catches a row that lists more expectations than it has ticks; the ones beyond would
    // otherwise go unchecked.
    QCOMPARE(tick, lostPerTick.size());

    QStringList foundReported;
    for (const sUnit& unit : UnitsOf(found))
        foundReported.append(unit.mUnitName);
    QCOMPARE(foundReported, foundNames);
    QStringList left;
    for (const sUnit& unit : finder.GetFoundUnits())
        left.append(unit.mUnitName);
    QCOMPARE(left, remaining);
}

void tst_UnitFinder::answerPayloadGivesTheName_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("name"); // null: ignored

    // The length 7 takes in the zero byte that ends the literal; the row below, without a length,
    // sends six bytes.
    QTest::newRow("zero terminated") << QByteArray("Unit A", 7) << QStringLiteral("Unit A");
    QTest::newRow("no zero byte: taken whole") << QByteArray("Unit A") << QStringLiteral("Unit A");
    QTest::newRow("Latin-1") << QByteArray("B\xFChne \xC4\0", 8) << QString::fromLatin1("B\xFChne \xC4");
    // The payload has 17 bytes, the name 16: the limit leaves out the terminator.
    QTest::newRow("16 bytes") << QByteArray("Sixteen Bytes 16", 17) << QStringLiteral("Sixteen Bytes 16");
    // What no unit sends is no unit: random bytes, an answer with a byte flipped or cut short
    // into a control character, a name of 17 bytes or more, bytes after the zero byte.
    QTest::newRow("empty answer") << QByteArray() << QString();
    QTest::newRow("only the zero byte") << QByteArray(1, '\0') << QString();
    QTest::newRow("bytes after the zero") << QByteArray("Unit A\0junk", 11) << QString();
    QTest::newRow("two zero bytes") << QByteArray("Unit A\0\0", 8) << QString();
    QTest::newRow("ESC and BEL") << QByteArray("FOH\x1b[2J\x07", 9) << QString();
    // 0x8f lies among the control characters 0x80 to 0x9f of Latin-1, so it is refused, while 0xFC
    // and 0xC4 in the row above are letters.
    QTest::newRow("a byte flipped to a control character") << QByteArray("Drav\x8f Unit", 11) << QString();
    QTest::newRow("TAB, CR and LF") << QByteArray("Mon\titors\r\n", 12) << QString();
    QTest::newRow("DEL") << QByteArray("A\x7f", 3) << QString();
    QTest::newRow("17 bytes") << QByteArray("Seventeen Bytes17", 18) << QString();
    QTest::newRow("overlong") << QByteArray(400, 'x') << QString();
    QTest::newRow("random bytes") << QByteArray::fromHex("53a757022a9cf1000e3b88e2") << QString();
}

void tst_UnitFinder::answerPayloadGivesTheName()
{
    QFETCH(QByteArray, payload);
    QFETCH(QString, name);

    cScriptedUnit unit;
    unit.Answer("WinTorv37 Find", payload);
    cUnitFinder finder("WinTorv37 Find", nullptr, Loopback(), unit.Port(), kManualTickMs);
    QSignalSpy found(&finder, &cUnitFinder::UnitFound);
    vxtest::cReportCapture reports;
    finder.TimerFired();
    if (name.isNull()) {
        // Ignored, and said.
        const QString ignored = QStringLiteral("an answer from 127.0.0.1 of %1 bytes is not a unit's name; ignored")
                                    .arg(payload.size());
        // Waiting for the report proves that the answer has arrived, so the empty list below is
        // not just an early look.
        QTRY_COMPARE(reports.CountErrors(ignored), 1);
        QCOMPARE(found.size(), 0);
        QVERIFY(finder.GetFoundUnits().isEmpty());
        return;
    }
    QTRY_COMPARE(found.size(), 1);
    const sUnit expected = MakeUnit("127.0.0.1", name, "WinTorv37 Find");
    QCOMPARE(UnitsOf(found).at(0), expected);
    QCOMPARE(finder.GetFoundUnits(), QList<sUnit>({ expected }));
    QCOMPARE(finder.GetUnitAddress(name), QHostAddress("127.0.0.1"));
}

void tst_UnitFinder::atMost256Units()
{
    cScriptedUnit sink;
    cUnitFinder finder("Dravo Find", nullptr, Loopback(), sink.Port(), kManualTickMs);
    QSignalSpy found(&finder, &cUnitFinder::UnitFound);
    QSignalSpy lost(&finder, &cUnitFinder::UnitLost);
    const auto unitNumber = [](int n) {
        return MakeUnit(QStringLiteral("10.0.%1.%2").arg(n / 256).arg(n % 256), QStringLiteral("U%1").arg(n),
                        "Dravo Find");
    };

    for (int n = 0; n < kUnitFinderMaxUnits; ++n)
        finder.UnitReplied(unitNumber(n));
    QCOMPARE(found.size(), kUnitFinderMaxUnits);

    // Full: a further distinct unit is dropped, a listed one is still refreshed.
    finder.UnitReplied(unitNumber(kUnitFinderMaxUnits));
    QCOMPARE(found.size(), kUnitFinderMaxUnits);
    QCOMPARE(finder.GetFoundUnits().size(), kUnitFinderMaxUnits);
    QVERIFY(finder.GetUnitAddress("U256").isNull());

    // Stops one tick short of the loss of all listed units. Refreshing all but unit 0 then leaves
    // it alone on its last count.
    for (int tick = 0; tick < kUnitFinderCountdown - 1; ++tick)
        finder.TimerFired();
    for (int n = 1; n < kUnitFinderMaxUnits; ++n)
        finder.UnitReplied(unitNumber(n));
    // Unit 0 still holds its place, so the extra unit is refused a second time.
    finder.UnitReplied(unitNumber(kUnitFinderMaxUnits));
    QCOMPARE(found.size(), kUnitFinderMaxUnits);

    // Unit 0 was not refreshed and goes on this tick; the place it frees is taken at once.
    finder.TimerFired();
    QCOMPARE(UnitsOf(lost), QList<sUnit>({ unitNumber(0) }));
    // A refused unit is not remembered: it enters with this new reply, as the last entry and with
    // a report of its own.
    finder.UnitReplied(unitNumber(kUnitFinderMaxUnits));
    QCOMPARE(found.size(), kUnitFinderMaxUnits + 1);
    const QList<sUnit> units = finder.GetFoundUnits();
    QCOMPARE(units.size(), kUnitFinderMaxUnits);
    QCOMPARE(units.first(), unitNumber(1));
    QCOMPARE(units.last(), unitNumber(kUnitFinderMaxUnits));
}

// One address that answers with ever new names is listed for a few of them; the rest is dropped
// and said once while the address stays listed. Other addresses are not affected.
void tst_UnitFinder::aFewUnitsPerAddress()
{
    cUnitFinder finder("Dravo Find", nullptr, Loopback(), 9, kManualTickMs);
    QSignalSpy found(&finder, &cUnitFinder::UnitFound);
    vxtest::cReportCapture reports;
    const auto fake = [](int n) { return MakeUnit("10.0.0.9", QStringLiteral("Fake %1").arg(n), "Dravo Find"); };
    // Even 200 entries would stay below the overall limit of 256, so just the limit per address
    // can refuse them.
    for (int n = 0; n < 200; ++n)
        finder.UnitReplied(fake(n));
    finder.UnitReplied(MakeUnit("10.0.0.10", "FOH", "Dravo Find"));
    QCOMPARE(found.size(), kUnitFinderMaxUnitsPerAddress + 1);
    QCOMPARE(finder.GetFoundUnits().size(), kUnitFinderMaxUnitsPerAddress + 1);
    QCOMPARE(finder.GetFoundUnits().last().mUnitName, QStringLiteral("FOH"));
    const QString report = QStringLiteral("10.0.0.9 answers for more than %1 units").arg(kUnitFinderMaxUnitsPerAddress);
    QCOMPARE(reports.CountErrors(report), 1);

    // The listed ones are still refreshed; once they are all lost, the address may be listed (and
    // said) again.
    for (int tick = 0; tick < kUnitFinderCountdown - 1; ++tick)
        finder.TimerFired();
    // The names come in the same order as before, so the listed ones are refreshed and the rest
    // refused again, this time without a second report.
    for (int n = 0; n < 200; ++n)
        finder.UnitReplied(fake(n));
    QCOMPARE(found.size(), kUnitFinderMaxUnitsPerAddress + 1);
    QCOMPARE(reports.CountErrors(report), 1);
    // FOH was not refreshed and goes on the first of these ticks, the others on the fifth.
    for (int tick = 0; tick < kUnitFinderCountdown; ++tick)
        finder.TimerFired();
    QVERIFY(finder.GetFoundUnits().isEmpty());
    // Ten new names still exceed the limit, so the list fills with the first of them and the
    // report comes again.
    for (int n = 100; n < 110; ++n)
        finder.UnitReplied(fake(n));
    QCOMPARE(finder.GetFoundUnits().size(), kUnitFinderMaxUnitsPerAddress);
    QCOMPARE(finder.GetFoundUnits().first(), fake(100));
    QCOMPARE(reports.CountErrors(report), 2);
}

void tst_UnitFinder::unitAddressAndDestruction()
{
    // Declared outside the inner block, so that it outlives the finder and can count reports made
    // by its destructor.
    int lostReports = 0;
    {
        cUnitFinder finder("Dravo Find", nullptr, Loopback(), 9, kManualTickMs);
        QObject::connect(&finder, &cUnitFinder::UnitLost, [&lostReports] { ++lostReports; });
        finder.UnitReplied(MakeUnit("10.0.0.1", "Unit A", "Dravo Find"));
        finder.UnitReplied(MakeUnit("10.0.0.2", "Unit B", "Dravo Find"));
        // Same name at another address: a separate entry, which GetUnitAddress passes over for the
        // earlier one.
        finder.UnitReplied(MakeUnit("10.0.0.3", "Unit A", "Dravo Find"));
        // The first unit of that name.
        QCOMPARE(finder.GetUnitAddress("Unit A"), QHostAddress("10.0.0.1"));
        QCOMPARE(finder.GetUnitAddress("Unit B"), QHostAddress("10.0.0.2"));
        QVERIFY(finder.GetUnitAddress("Unit C").isNull());
        QVERIFY(finder.GetUnitAddress("unit a").isNull());
        QCOMPARE(finder.GetFoundUnits().size(), 3);
    }
    // Destruction drops the list without reports.
    QCOMPARE(lostReports, 0);
}

// While polling is off (the editor is connected) no find request goes out and no unit counts down;
// back on, the silent unit is lost within five ticks.
void tst_UnitFinder::stoppedPollingAsksNothingAndLosesNothing()
{
    cScriptedUnit unit;
    unit.Answer("Dravo Find", QByteArray("Unit A", 7));
    cUnitFinder finder("Dravo Find", nullptr, Loopback(), unit.Port(), kFastTickMs);
    QSignalSpy found(&finder, &cUnitFinder::UnitFound);
    QSignalSpy lost(&finder, &cUnitFinder::UnitLost);
    QTRY_COMPARE(found.size(), 1);

    finder.SetPolling(false);
    QVERIFY(!finder.IsPolling());
    unit.SetSilent(true);
    const int asked = unit.Requests().size();
    // Twelve tick periods, more than twice the countdown, so a timer still running would have lost
    // the silent unit.
    QTest::qWait(kFastTickMs * 12);
    QCOMPARE(unit.Requests().size(), asked);
    QCOMPARE(lost.size(), 0);
    QCOMPARE(finder.GetFoundUnits().size(), 1);

    finder.SetPolling(true);
    QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, 10000);
    // More requests have gone out, so the loss came from ticks that asked again.
    QVERIFY(unit.Requests().size() > asked);
}

VX_TEST_CLASS(tst_UnitFinder)

} // namespace tst_unitfinder

#include "tst_unitfinder.moc"
