/*
 * Checks the way from raw MIDI bytes to informed values at several depths. Small helpers turn hex
 * texts into patterns, byte streams and match string messages, and a listener logs what fires. The
 * first tests drive the bare match tree byte by byte and look at its matches, nodes and cursors.
 * Two table-driven tests then cover running status expansion and the fader law lookup. The rest
 * put a strip matcher on a test runtime: patterns mostly arrive as posted messages, MIDI bytes by
 * direct calls, and results reach the recording probes once the runtime is drained.
 */
#include "model/midi/mastermidistripmatcher.h"
#include "model/midi/midimatchmanager.h"
#include "model/midi/midirunningstatusfixer.h"
#include "model/surface/faderlaw.h"
#include "model/surface/valuelookuptable.h"
#include "model/midi/miditesthelpers.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>
#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>

namespace tst_midimatching {

using vxmiditest::Bytes;
using vxtest::cRecordingProbe;
using vxtest::cReportCapture;

// Records every match the tree reports.
class cMatchLog : public cMIDIMatchTriggerListener
{
public:
    void MIDIMatchTriggered(int identifier, const std::vector<UBYTE>& bytes) override
    {
        // The bytes are copied, because the vector belongs to the caller and the log is read long
        // after the call. Matches are kept in order of arrival.
        mMatches.push_back({ identifier, QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size())) });
    }
    std::vector<std::pair<int, QByteArray>> mMatches;
};

// A pattern from a hex text; "xx" is a wildcard byte.
sMIDIMatchByteListIdentifier Pattern(int identifier, const QByteArray& hex)
{
    // The tree works on nibbles, high nibble first, so "b0 07 xx" becomes b, 0, 0, 7 and two
    // wildcards. The node counts expected below rest on this one entry per nibble.
    sMIDIMatchByteListIdentifier pattern;
    pattern.mIdentifier = identifier;
    // Bytes must be parted by exactly one space: a doubled space yields an empty part, which
    // toUInt reads as 0, and an exact 00 byte would slip into the pattern.
    for (const QByteArray& byte : hex.split(' ')) {
        if (byte == "xx") {
            // A wildcard byte needs both of its nibbles flagged; with one entry the pattern would
            // be an odd number of nibbles long and the bytes after it would be out of step.
            pattern.mNibbles.push_back({ 0, true });
            pattern.mNibbles.push_back({ 0, true });
            continue;
        }
        // For example "3c" is 60, split into 3 and 12.
        const UBYTE value = static_cast<UBYTE>(byte.toUInt(nullptr, 16));
        pattern.mNibbles.push_back({ static_cast<UBYTE>(value >> 4), false });
        pattern.mNibbles.push_back({ static_cast<UBYTE>(value & 0x0F), false });
    }
    return pattern;
}

// Hands over one byte per call. Partial matches stay in the manager between calls, so a pattern
// begun in one Feed can be completed by the next.
void Feed(cMIDIMatchManager& manager, const QByteArray& hex)
{
    for (char byte : QByteArray::fromHex(hex))
        manager.ProcessByte(static_cast<UBYTE>(byte));
}

// A match string message for the strip matcher: count byte, then the string.
cVXNetMessage MatchString(UWORD destination, int identifier, const QByteArray& hex, int count = -1)
{
    const QByteArray string = QByteArray::fromHex(hex);
    // A negative count stands for the real length. A test gives its own count to make the two
    // disagree: "b0ff" with 3 becomes 03 b0 ff, and "90ff77" with 2 leaves 77 past the counted
    // string.
    std::vector<UBYTE> payload { static_cast<UBYTE>(count < 0 ? string.size() : count) };
    payload.insert(payload.end(), string.begin(), string.end());
    // The identifier is part of the method number: the string of identifier 9 goes to 0x1009,
    // while its matched value is informed at 0x1109.
    return vxtest::MakeMessage(destination, static_cast<UWORD>(0x1000 + identifier), payload);
}

class tst_midimatching : public QObject
{
    Q_OBJECT

private slots:
    void aWildcardAndAnExactPatternShareTheirPrefix_data()
    {
        QTest::addColumn<QByteArray>("stream");
        // The expected identifiers must be listed in ascending order, as the test sorts what it
        // logged before comparing.
        QTest::addColumn<QList<int>>("fired");
        QTest::newRow("both") << QByteArray("b00710") << QList<int> { 1, 2 };
        QTest::newRow("wildcard only") << QByteArray("b00711") << QList<int> { 1 };
        // One byte short of either pattern, so both are still waiting and nothing may fire.
        QTest::newRow("prefix only") << QByteArray("b007") << QList<int> {};
        QTest::newRow("other controller") << QByteArray("b00810") << QList<int> {};
    }

    void aWildcardAndAnExactPatternShareTheirPrefix()
    {
        QFETCH(QByteArray, stream);
        QFETCH(QList<int>, fired);
        cMatchLog log;
        cMIDIMatchManager manager(&log);
        manager.AddMIDIMatchNibbleListIdentifierToTree(Pattern(1, "b0 07 xx"));
        manager.AddMIDIMatchNibbleListIdentifierToTree(Pattern(2, "b0 07 10"));
        Feed(manager, stream);
        QList<int> identifiers;
        for (const auto& match : log.mMatches) {
            identifiers << match.first;
            // A match hands over all bytes of the pattern, not just the one that completed it or
            // the wildcard's value.
            QCOMPARE(match.second, QByteArray::fromHex(stream));
        }
        // Both patterns complete on the same byte; sorting leaves the order in which they fire
        // open.
        std::sort(identifiers.begin(), identifiers.end());
        QCOMPARE(identifiers, fired);
    }

    void matchesStartOnByteBoundariesAndFireOnce()
    {
        cMatchLog log;
        cMIDIMatchManager manager(&log);
        manager.AddMIDIMatchNibbleListIdentifierToTree(Pattern(7, "90 3c xx"));
        // The match starts at the second byte; "09 03 c4" inside the stream never starts one.
        Feed(manager, "80903c40");
        // The leading 80 starts nothing and is not part of the reported bytes.
        QCOMPARE(int(log.mMatches.size()), 1);
        QCOMPARE(log.mMatches[0].second, QByteArray::fromHex("903c40"));
        log.mMatches.clear();
        Feed(manager, "0903c4");
        QVERIFY(log.mMatches.empty());
        // Partial matches that could complete a pattern that has just fired do not fire it again.
        manager.AddMIDIMatchNibbleListIdentifierToTree(Pattern(8, "b0 xx"));
        Feed(manager, "b0b005");
        // The second b0 completes b0 xx as its wildcard byte, but it could also begin a new b0 xx
        // that 05 would complete. One match shows that this second start was given up when the
        // pattern fired.
        QCOMPARE(int(log.mMatches.size()), 1);
        QCOMPARE(log.mMatches[0], std::make_pair(8, QByteArray::fromHex("b0b0")));
    }

    void removingAPatternPrunesItsBranchAndItsCursors()
    {
        cMatchLog log;
        cMIDIMatchManager manager(&log);
        manager.AddMIDIMatchNibbleListIdentifierToTree(Pattern(1, "b0 07 xx"));
        manager.AddMIDIMatchNibbleListIdentifierToTree(Pattern(2, "b0 07 10"));
        // The root, four nodes for the shared nibbles b 0 0 7, two for the wildcard byte and two
        // for 1 and 0. Without prefix sharing there would be four more.
        QCOMPARE(manager.NodeCount(), 1 + 4 + 2 + 2);
        // A cursor waits inside the wildcard branch (and one in the exact branch).
        Feed(manager, "b007");
        const int cursors = manager.CursorCount();
        // The exact number of cursors is left open. Some must be waiting, or the removal below
        // would say nothing about cursors inside a removed branch.
        QVERIFY(cursors > 0);
        manager.RemoveMIDIMatchIdentifier(1);
        // Just the two wildcard nodes go; the shared prefix has to stay for pattern 2.
        QCOMPARE(manager.NodeCount(), 1 + 4 + 2);
        QVERIFY(!manager.HasIdentifier(1));
        // Completes the b0 07 fed before the removal, so the cursor in the surviving branch must
        // have been kept.
        Feed(manager, "10");
        QCOMPARE(int(log.mMatches.size()), 1);
        QCOMPARE(log.mMatches[0].first, 2);
        // Removing what is not there changes nothing; removing the last leaves the root alone.
        manager.RemoveMIDIMatchIdentifier(1);
        manager.RemoveMIDIMatchIdentifier(2);
        QCOMPARE(manager.NodeCount(), 1);
        QCOMPARE(manager.CursorCount(), 0);
        Feed(manager, "b00710");
        // Still the one match from before: the emptied tree adds none.
        QCOMPARE(int(log.mMatches.size()), 1);
    }

    void anIdentifierAddedTwiceReplacesItsPattern()
    {
        cReportCapture reports;
        cMatchLog log;
        cMIDIMatchManager manager(&log);
        manager.AddMIDIMatchNibbleListIdentifierToTree(Pattern(3, "c0 05"));
        manager.AddMIDIMatchNibbleListIdentifierToTree(Pattern(3, "c0 06"));
        QCOMPARE(reports.CountErrors(QStringLiteral("Identifier 3 is alread in use")), 1);
        // The stream holds both the old and the new pattern, so a leftover of the old one would
        // show up as a second match.
        Feed(manager, "c005c006");
        QCOMPARE(int(log.mMatches.size()), 1);
        QCOMPARE(log.mMatches[0], std::make_pair(3, QByteArray::fromHex("c006")));
        // The root and c 0 0 6. The node for the old last nibble 5 is gone.
        QCOMPARE(manager.NodeCount(), 1 + 4);
    }

    void runningStatusIsExpanded_data()
    {
        QTest::addColumn<QByteArray>("in");
        QTest::addColumn<QByteArray>("out");
        // A note on has two data bytes, so 90 is put in again before 3e, the third data byte.
        QTest::newRow("note on") << QByteArray("903c403e40") << QByteArray("903c40903e40");
        // A program change has a single data byte, so the status is repeated before 06 already.
        QTest::newRow("program change") << QByteArray("c00506") << QByteArray("c005c006");
        QTest::newRow("sysex") << QByteArray("f00102f7") << QByteArray("f00102f7");
        // The clock byte f8 may stand between the data bytes of a message. It is copied where it
        // stands and neither counts as data nor ends the running status.
        QTest::newRow("clock inside") << QByteArray("903cf8403e40") << QByteArray("903cf840903e40");
        // Data bytes before the first status byte have nothing to be expanded with and are copied
        // as they are.
        QTest::newRow("no status") << QByteArray("0102b00708") << QByteArray("0102b00708");
        // After f6 there is no running status any more, so 05 and 06 get no c0 in front.
        QTest::newRow("system common ends it") << QByteArray("c005f60506") << QByteArray("c005f60506");
    }

    void runningStatusIsExpanded()
    {
        QFETCH(QByteArray, in);
        QFETCH(QByteArray, out);
        cMIDIRunningStatusFixer fixer;
        std::vector<UBYTE> expanded;
        fixer.FixRunningStatus(vxmiditest::Vector(QByteArray::fromHex(in)), expanded);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(expanded.data()), int(expanded.size())).toHex(), out);
    }

    void theFaderLawFindsTheStepAtOrAbove_data()
    {
        QTest::addColumn<int>("highest");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("index");
        // Columns are the table's last index, the level looked up and the index expected. The dB
        // rows show 256 units to a dB: 32768 - 30208 = 2560 for the 10 dB below 0 dB, and 35328 -
        // 32768 = 2560 for the 10 dB above.
        QTest::newRow("off") << 255 << 0 << 0;
        QTest::newRow("just above off") << 255 << 1 << 1;
        // 8000 lies between two steps; the upper one is taken, so a level is not rounded down.
        QTest::newRow("between 1 and 2") << 255 << 8000 << 2;
        QTest::newRow("0 dB") << 255 << 32768 << 196;
        QTest::newRow("+10 dB") << 255 << 35328 << 255;
        QTest::newRow("above the top") << 255 << 40000 << 255;
        QTest::newRow("0 dB fader at 0 dB") << 196 << 32768 << 196;
        // 35000 would lie past index 196 in the longer table; here the search stops at the table's
        // own last entry.
        QTest::newRow("0 dB fader above") << 196 << 35000 << 196;
        QTest::newRow("-10 dB") << 196 << 30208 << 124;
    }

    void theFaderLawFindsTheStepAtOrAbove()
    {
        QFETCH(int, highest);
        QFETCH(int, value);
        QFETCH(int, index);
        const sValueLookupTable& table = highest == 255 ? VALUE_LOOKUP_255 : VALUE_LOOKUP_196;
        QCOMPARE(int(table.FindIndex(static_cast<UWORD>(value))), index);
        const auto& law = cFaderLaw::Table();
        // Compares addresses, not contents: both tables must point at the same law, so index 124
        // means the same level on either fader.
        QCOMPARE(table.mTable, law.data());
        // The law's breakpoints and its steps between them.
        QCOMPARE(int(law[16]), 19968);
        QCOMPARE(int(law[12] - law[11]), 608);
        QCOMPARE(int(law[232]), 34167);
    }

    void theStripMatcherInformsTheWildcardByte()
    {
        vxtest::cTestRuntime runtime;
        cReportCapture reports;
        cMIDIStripMatcher matcher("Test Strip Matcher");
        cRecordingProbe strip("Strip", 2);
        // Probe method 0x1000 gets two kinds of message: the string of identifier 5 and the value
        // of identifier 6. The counts expected for it below add up both.
        runtime.Subscribe(matcher, 0x1100 + 5, strip, 0x1001);
        runtime.Subscribe(matcher, 0x1100 + 6, strip, 0x1000);
        runtime.Subscribe(matcher, 0x1005, strip, 0x1000);

        // The first wildcard of B0 07 FF is byte 2; C0 05 06 is written with running status and
        // stands for C0 05 C0 06 (so does the stream below).
        runtime.Post(MatchString(matcher.GetHandle(), 5, "b007ff"));
        runtime.Post(MatchString(matcher.GetHandle(), 6, "c00506"));
        runtime.Drain();
        QCOMPARE(strip.Count(0x1000), 1); // the string is informed too
        // Counted from 0 with the status byte included: b0 is 0, 07 is 1, the wildcard is 2.
        QCOMPARE(matcher.GetWildcardIndex(5), 2);
        // Identifier 6 has no ff in its string, hence -1.
        QCOMPARE(matcher.GetWildcardIndex(6), -1);

        for (char byte : QByteArray::fromHex("b0072ac00506"))
            matcher.ProcessMIDIByte(static_cast<UBYTE>(byte));
        runtime.Drain();
        const auto values = strip.ReceivedWithMethod(0x1001);
        QCOMPARE(int(values.size()), 1);
        QCOMPARE(Bytes(values[0]), QByteArray::fromHex("2a"));
        // A match without a wildcard informs 0.
        QCOMPARE(strip.Count(0x1000), 2);
        QCOMPARE(Bytes(strip.ReceivedWithMethod(0x1000).back()), QByteArray::fromHex("00"));
        QCOMPARE(reports.Errors().size(), 0);

        // Running status: 07 41 after B0 07 2B is the same control change.
        for (char byte : QByteArray::fromHex("b0072b0741"))
            matcher.ProcessMIDIByte(static_cast<UBYTE>(byte));
        // A value message from the network is only passed on, one byte of it, whatever it holds.
        runtime.Post(vxtest::MakeMessage(matcher.GetHandle(), 0x1105, { 0x22 }));
        runtime.Post(vxtest::MakeMessage(matcher.GetHandle(), 0x1105, { 0x80 }));
        // Two bytes where one is taken: 23 is passed on and the rest is cut with a report. The 80
        // before it shows that the value is not held to seven bits.
        runtime.Post(vxtest::MakeMessage(matcher.GetHandle(), 0x1105, { 0x23, 0xFF }));
        runtime.Drain();
        // The full history in order: 2a, 2b and 41 were matched in the byte stream, 22, 80 and 23
        // came as messages.
        QCOMPARE(vxmiditest::Payloads(strip, 0x1001),
                 (QList<QByteArray> { QByteArray::fromHex("2a"), QByteArray::fromHex("2b"), QByteArray::fromHex("41"),
                                     QByteArray::fromHex("22"), QByteArray::fromHex("80"), QByteArray::fromHex("23") }));
        QCOMPARE(reports.Errors().size(), 1);
        QVERIFY(reports.HasError("Test Strip Matcher: parameter 0x1105 takes 1 bytes, got 2; cut"));
        // Calls the listener method directly with an identifier that has no pattern; it is
        // reported.
        matcher.MIDIMatchTriggered(77, { 0xB0 });
        QVERIFY(reports.HasError("Unknown Identifier 77"));
    }

    // A match string longer than a strip's definitions is a pattern like any other: stored, passed
    // on, and matched.
    void aLongMatchStringIsTakenAndMatched()
    {
        vxtest::cTestRuntime runtime;
        cMasterMIDIStripMatcher matcher;
        cRecordingProbe strip("Strip", 2);
        cRecordingProbe page("Page", 2);
        runtime.Subscribe(matcher, 0x1100 + 9, strip, 0x1001);
        runtime.Subscribe(matcher, 0x1009, page, 0x1000);
        cReportCapture reports;
        // A SysEx of twenty bytes whose last data byte is the value.
        const QByteArray pattern = "f0" + QByteArray(34, '1') + "fff7";
        runtime.Post(MatchString(matcher.GetHandle(), 9, pattern));
        runtime.Drain();
        QCOMPARE(reports.Errors(), QStringList());
        // The pattern is f0, 34 digits that make seventeen bytes of 11, then ff and f7: 1 + 17 + 2
        // = 20 bytes, hence the count byte 14 hex.
        QCOMPARE(vxmiditest::Payloads(page, 0x1000), QList<QByteArray> { QByteArray::fromHex("14" + pattern) });
        QCOMPARE(int(matcher.GetMatchString(9).size()), 20);
        // 42 sits in the wildcard's place, but the match is complete only with the f7 after it.
        for (char byte : QByteArray::fromHex("f0" + QByteArray(34, '1') + "42f7"))
            matcher.ProcessMIDIByte(static_cast<UBYTE>(byte));
        runtime.Drain();
        QCOMPARE(vxmiditest::Payloads(strip, 0x1001), QList<QByteArray> { QByteArray::fromHex("42") });
    }

    void aCountBeyondThePayloadIsTakenAsFarAsItGoesAndAStringReplacesTheOldOne()
    {
        vxtest::cTestRuntime runtime;
        cMasterMIDIStripMatcher matcher;
        QCOMPARE(QByteArray(matcher.GetObjectName()), QByteArray("MIDI Strip Matcher"));
        cRecordingProbe strip("Strip", 2);
        runtime.Subscribe(matcher, 0x1100 + 9, strip, 0x1001);
        runtime.Post(MatchString(matcher.GetHandle(), 9, "90ff"));
        runtime.Drain();
        // A count past the payload takes the bytes there: they are the pattern, stored and passed on
        // with their own count, and they match. An empty payload is refused and keeps the pattern.
        // Bytes past the string are cut before it is passed on.
        cRecordingProbe page("Page", 2);
        runtime.Subscribe(matcher, 0x1009, page, 0x1000);
        {
            // The capture lives for this block alone, covering the two malformed messages.
            cReportCapture reports;
            runtime.Post(MatchString(matcher.GetHandle(), 9, "b0ff", 3));
            runtime.Post(vxtest::MakeMessage(matcher.GetHandle(), 0x1009, {}));
            runtime.Drain();
            QVERIFY(reports.HasError("MIDI Strip Matcher: parameter 0x1009 counts 3 bytes, holds 2; taken as 2"));
            QVERIFY(reports.HasError("MIDI Strip Matcher: parameter 0x1009 needs 1 bytes, got 0; dropped"));
            // A single entry, so the refused empty message was not passed on either.
            QCOMPARE(vxmiditest::Payloads(page, 0x1000), QList<QByteArray> { QByteArray::fromHex("02b0ff") });
        }
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(matcher.GetMatchString(9).data()), 2),
                 QByteArray::fromHex("b0ff"));
        // 90 3c would still match the string set first; only 7f may be informed.
        for (char byte : QByteArray::fromHex("903cb07f"))
            matcher.ProcessMIDIByte(static_cast<UBYTE>(byte));
        runtime.Drain();
        QCOMPARE(vxmiditest::Payloads(strip, 0x1001), QList<QByteArray> { QByteArray::fromHex("7f") });
        strip.Clear();
        page.Clear();
        // The count of 2 ends the string before 77.
        runtime.Post(MatchString(matcher.GetHandle(), 9, "90ff77", 2));
        runtime.Drain();
        QCOMPARE(vxmiditest::Payloads(page, 0x1000), QList<QByteArray> { QByteArray::fromHex("0290ff") });
        // A second string for the identifier takes the place of the first.
        runtime.Post(MatchString(matcher.GetHandle(), 9, "80ff"));
        runtime.Drain();
        for (char byte : QByteArray::fromHex("903c803d"))
            matcher.ProcessMIDIByte(static_cast<UBYTE>(byte));
        runtime.Drain();
        QCOMPARE(vxmiditest::Payloads(strip, 0x1001), QList<QByteArray> { QByteArray::fromHex("3d") });

        // A newly linked subscriber gets the stored string, or a single 0 for one never set.
        cRecordingProbe linked("Linked Page", 2);
        // Unlike the earlier subscriptions these pass a last argument of 1, and the stored string
        // is expected at once, without a Drain in between.
        runtime.Subscribe(matcher, 0x1009, linked, 0x1000, 1);
        runtime.Subscribe(matcher, 0x1010, linked, 0x1001, 1);
        QCOMPARE(vxmiditest::Payloads(linked, 0x1000), QList<QByteArray> { QByteArray::fromHex("0280ff") });
        // The 0 is the count byte of an empty string; identifier 16 was never given one.
        QCOMPARE(vxmiditest::Payloads(linked, 0x1001), QList<QByteArray> { QByteArray::fromHex("00") });
    }

    void patternsChangingWhileBytesArriveNeverBreakTheTree()
    {
        vxtest::cTestRuntime runtime;
        cMasterMIDIStripMatcher matcher;
        std::atomic<bool> stop { false };
        // The feeder uses matcher and stop by reference, so it has to be joined before either goes
        // out of scope.
        std::thread feeder([&] {
            const QByteArray stream = QByteArray::fromHex("b00710b00711903c40c005");
            while (!stop.load()) {
                for (char byte : stream)
                    matcher.ProcessMIDIByte(static_cast<UBYTE>(byte));
            }
        });
        // Seven identifiers against two patterns: as 7 is odd, an identifier gets the other
        // pattern each time its turn comes. Identifier 0 has b00710 in round 0 and b007ff in round
        // 7.
        for (int round = 0; round < 300; ++round) {
            const int identifier = round % 7;
            cVXNetMessage message = MatchString(matcher.GetHandle(), identifier, round % 2 ? "b007ff" : "b00710");
            // Called directly on this thread instead of being posted, so it overlaps with
            // ProcessMIDIByte on the feeder.
            matcher.SetMatchPattern(identifier, message);
        }
        // The flag has to be set before the join, or the feeder would loop for good.
        stop.store(true);
        feeder.join();
        runtime.Drain();
        // Holds for either pattern, as the index is 2 or -1. What is tested is that the loop above
        // comes through.
        QVERIFY(matcher.GetWildcardIndex(6) >= -1);
    }
};

VX_TEST_CLASS(tst_midimatching)

} // namespace tst_midimatching

#include "tst_midimatching.moc"
