#include "model/fx/fxtesthelpers.h"
#include "support/testregistry.h"

#include <QRandomGenerator>
#include <QTest>
#include <cstring>

namespace tst_fxmanager {

using namespace vxfxtest;
using tManager = cFXManagerNetObject;

// The status a manager answers to a store request.
cVXNetMessage StoredStatus(cFXRig& fx, int unit, cRecordingProbe& probe)
{
    return RequestStatus(fx.mRig, fx.Manager(unit), probe);
}

QString NameOf(const cVXNetMessage& status)
{
    char name[19] = {};
    status.GetString(3, name, sizeof name);
    return QString::fromLatin1(name);
}

class tst_FXManager : public QObject
{
    Q_OBJECT
private slots:
    // A new subscriber of the status gets the whole record of a fresh store at once.
    void freshRecordAnswersItsStatus()
    {
        cFXRig fx;
        cRecordingProbe probe("Status Probe", 1);
        fx.mRig.Subscribe(fx.Manager(0), tManager::kStatusParameter, probe, tManager::kStatusParameter, 1);
        const auto statuses = probe.ReceivedWithMethod(tManager::kStatusParameter);
        QCOMPARE(statuses.size(), std::size_t(1));
        const cVXNetMessage& status = statuses.front();
        QCOMPARE(status.GetLength(), UWORD(72));
        QCOMPARE(int(status.GetUBYTE(0)), 2);
        QCOMPARE(status.GetUWORD(1), UWORD(0));
        QCOMPARE(NameOf(status), QStringLiteral("Empty Rack"));
        QCOMPARE(status.GetUWORD(70), UWORD(22));
        QCOMPARE(QString::fromLatin1(fx.Manager(0).GetObjectName()), QStringLiteral("FX Manager 01"));
        QCOMPARE(QString::fromLatin1(fx.Manager(7).GetObjectName()), QStringLiteral("FX Manager 08"));
    }

    void statusSurvivesRestart()
    {
        cFXRig fx;
        std::vector<UWORD> values(48, 0x8000);
        values[0] = 0x8050; // LFO select
        fx.Send(3, tManager::kStatusParameter, StatusPayload(2, 7, "My Flanger", values, 30));
        fx.Restart();
        cRecordingProbe probe("Status Probe", 1);
        const cVXNetMessage status = StoredStatus(fx, 3, probe);
        QCOMPARE(status.GetUWORD(1), UWORD(7));
        QCOMPARE(NameOf(status), QStringLiteral("My Flanger"));
        QCOMPARE(status.GetUWORD(70), UWORD(30));
        // Stored values were clamped into their ranges: LFO select 0x8000-0x8040.
        QCOMPARE(status.GetUWORD(22), UWORD(0x8040));
        QCOMPARE(status.GetUWORD(22 + 2 * 5), UWORD(0x8010)); // Mod Regen 0x8010-0x8140
        QCOMPARE(status.GetUWORD(22 + 2 * 7), UWORD(0));      // empty slot: 0-0
        // The other units kept their own records.
        QCOMPARE(StoredStatus(fx, 2, probe).GetUWORD(1), UWORD(0));
    }

    // A version-1 status (70 bytes, no mix) is kept as version 2 with mix 22.
    void versionOneStatus()
    {
        cFXRig fx;
        fx.Send(0, tManager::kStatusParameter, StatusPayload(3, 29, "Four", std::vector<UWORD>(48, 0x8010), 5));
        const std::vector<UBYTE> v1 = StatusPayload(1, 29, "Old", std::vector<UWORD>(48, 0x8010));
        QCOMPARE(v1.size(), std::size_t(70));
        fx.Send(0, M_ALL_SET_CURRENT_STORE, v1);
        cRecordingProbe probe("Status Probe", 1);
        const cVXNetMessage status = StoredStatus(fx, 0, probe);
        QCOMPARE(status.GetLength(), UWORD(72));
        QCOMPARE(int(status.GetUBYTE(0)), 2);
        QCOMPARE(status.GetUWORD(70), UWORD(22));
        QCOMPARE(NameOf(status), QStringLiteral("Old"));
        // Slots 24 to 47 became 0 and were clamped: slot 28 (Attack 0x39A7-0x7F79) to its minimum.
        QCOMPARE(fx.Manager(0).GetStoredValue(28), UWORD(0x39A7));
        QCOMPARE(fx.Manager(0).GetStoredValue(24), UWORD(0x7E80)); // Trim 0x7E80-0x8180
    }

    void versionThreeStatus()
    {
        cFXRig fx;
        std::vector<UWORD> values(48, 0x8010);
        values[47] = 0x8020;
        fx.Send(0, tManager::kStatusParameter, StatusPayload(3, 18, "V3", values));
        cRecordingProbe probe("Status Probe", 1);
        const cVXNetMessage status = StoredStatus(fx, 0, probe);
        QCOMPARE(status.GetLength(), UWORD(120));
        QCOMPARE(int(status.GetUBYTE(0)), 3);
        QCOMPARE(status.GetUWORD(118), UWORD(0x8020));
    }

    void rejectedStatuses_data()
    {
        QTest::addColumn<std::vector<UBYTE>>("payload");
        QTest::addColumn<QString>("report");
        std::vector<UBYTE> v0 = StatusPayload(2, 7);
        v0[0] = 0;
        std::vector<UBYTE> v4 = StatusPayload(3, 7);
        v4[0] = 4;
        std::vector<UBYTE> shortV2 = StatusPayload(2, 7);
        shortV2.pop_back();
        std::vector<UBYTE> shortV3 = StatusPayload(3, 7);
        shortV3.resize(100);
        std::vector<UBYTE> shortV1 = StatusPayload(1, 7);
        shortV1.resize(30);
        QTest::newRow("version 0") << v0 << QStringLiteral("SetStatus unhandled version number: 0");
        QTest::newRow("version 4") << v4 << QStringLiteral("SetStatus unhandled version number: 4");
        QTest::newRow("short version 2") << shortV2 << QStringLiteral("needs 72 bytes, got 71");
        QTest::newRow("short version 3") << shortV3 << QStringLiteral("needs 120 bytes, got 100");
        QTest::newRow("short version 1") << shortV1 << QStringLiteral("needs 70 bytes, got 30");
        QTest::newRow("empty") << std::vector<UBYTE> {} << QStringLiteral("needs 1 bytes, got 0");
    }

    // A status that cannot be read is reported and changes nothing.
    void rejectedStatuses()
    {
        QFETCH(std::vector<UBYTE>, payload);
        QFETCH(QString, report);
        cFXRig fx;
        fx.Settle();
        cRecordingProbe subscriber("Subscriber", 1);
        fx.mRig.Subscribe(fx.Manager(1), tManager::kFirstValueParameter, subscriber, 0x1000);
        vxtest::cReportCapture reports;
        fx.Send(1, tManager::kStatusParameter, payload);
        fx.Send(1, M_ALL_SET_CURRENT_STORE, payload);
        QCOMPARE(reports.CountErrors(report), 2);
        QCOMPARE(fx.Manager(1).GetStoredProgramType(), 0u);
        QVERIFY(!fx.Manager(1).IsProgramChangePending());
        QCOMPARE(subscriber.Count(0x1000), 0);
    }

    // A program type above 37 becomes the empty rack with version 2.
    void unknownProgramBecomesEmptyRack()
    {
        cFXRig fx;
        fx.Send(0, tManager::kStatusParameter, StatusPayload(3, 7));
        fx.Send(0, tManager::kStatusParameter, StatusPayload(3, 38));
        QCOMPARE(fx.Manager(0).GetStoredProgramType(), 0u);
        QCOMPARE(int(fx.Manager(0).GetStatusVersion()), 2);
    }

    // A status from a subscriber reaches every other subscriber as parameters, not its sender.
    void statusInformsOthers()
    {
        cFXRig fx;
        cRecordingProbe sender("Sender", 1);
        cRecordingProbe other("Other", 1);
        for (cRecordingProbe* probe : { &sender, &other }) {
            fx.mRig.Subscribe(fx.Manager(0), tManager::kStatusParameter, *probe, 0x1000);
            fx.mRig.Subscribe(fx.Manager(0), tManager::kProgramTypeParameter, *probe, 0x1001);
            fx.mRig.Subscribe(fx.Manager(0), tManager::kFirstRangeParameter, *probe, 0x1002);
            fx.mRig.Subscribe(fx.Manager(0), tManager::kFirstValueParameter, *probe, 0x1003);
        }
        std::vector<UWORD> values(48, 0);
        values[0] = 3000; // Delay 5-2700
        fx.Send(0, tManager::kStatusParameter, StatusPayload(2, 35, "Delay", values), sender.GetHandle());
        // Its sender hears the status as kept and the value the status did not keep as it said it.
        QCOMPARE(sender.Count(0x1000), 1);
        QCOMPARE(sender.ReceivedWithMethod(0x1000).back().GetUWORD(22), UWORD(2700));
        for (UWORD method = 0x1001; method <= 0x1002; ++method)
            QCOMPARE(sender.Count(method), 0);
        QCOMPARE(Words(sender, 0x1003), std::vector<UWORD> { 2700 });
        QCOMPARE(other.Count(0x1000), 1);
        QCOMPARE(Words(other, 0x1001), std::vector<UWORD> { 35 });
        QCOMPARE(Words(other, 0x1003), std::vector<UWORD> { 2700 });
        const auto ranges = other.ReceivedWithMethod(0x1002);
        QCOMPARE(ranges.size(), std::size_t(1));
        QCOMPARE(ranges[0].GetUWORD(0), UWORD(5));
        QCOMPARE(ranges[0].GetUWORD(2), UWORD(2700));
        // A store recall has no sender: a status it changes is heard by everyone, and the same
        // recall again by nobody.
        values[0] = 1000;
        fx.Send(0, M_ALL_SET_CURRENT_STORE, StatusPayload(2, 35, "Delay", values), sender.GetHandle());
        QCOMPARE(sender.Count(0x1000), 2);
        QCOMPARE(Words(sender, 0x1003), (std::vector<UWORD> { 2700, 1000 }));
        fx.Send(0, M_ALL_SET_CURRENT_STORE, StatusPayload(2, 35, "Delay", values), sender.GetHandle());
        QCOMPARE(sender.Count(0x1000), 2);
        QCOMPARE(other.Count(0x1000), 2);
        QCOMPARE(Words(other, 0x1003), (std::vector<UWORD> { 2700, 1000 }));
    }

    // A status is told as the unit keeps it: what another subscriber is told is what the unit
    // answers afterwards, and its writer hears it only when it was not kept as written.
    void statusIsToldAsKept_data()
    {
        QTest::addColumn<std::vector<UBYTE>>("written");
        std::vector<UWORD> values(48, 0x8010);
        values[0] = 3000;
        QTest::newRow("71 bytes of 01") << std::vector<UBYTE>(71, 0x01);
        QTest::newRow("version 1") << StatusPayload(1, 29, "Old", std::vector<UWORD>(48, 0x8010));
        QTest::newRow("an unknown program") << StatusPayload(3, 40, "Past", values);
        QTest::newRow("a value clamped") << StatusPayload(2, 35, "Delay", values);
        QTest::newRow("version 3 as written") << StatusPayload(3, 18, "V3", std::vector<UWORD>(48, 0));
    }
    void statusIsToldAsKept()
    {
        QFETCH(std::vector<UBYTE>, written);
        cFXRig fx;
        fx.Load(0, IFX_CLASSIC);
        cRecordingProbe writer("Writer", 1);
        cRecordingProbe other("Other", 1);
        fx.mRig.Subscribe(fx.Manager(0), tManager::kStatusParameter, writer, 0x1000, 1);
        fx.mRig.Subscribe(fx.Manager(0), tManager::kStatusParameter, other, 0x1000, 1);
        writer.Clear();
        other.Clear();
        fx.Send(0, tManager::kStatusParameter, written, writer.GetHandle());
        fx.Settle();
        cRecordingProbe reader("Reader", 1);
        const cVXNetMessage kept = StoredStatus(fx, 0, reader);
        const std::vector<UBYTE> answered(kept.GetPayloadPointer(0), kept.GetPayloadPointer(0) + kept.GetLength());
        const auto last = [](const cRecordingProbe& probe) {
            const cVXNetMessage m = probe.ReceivedWithMethod(0x1000).back();
            return std::vector<UBYTE>(m.GetPayloadPointer(0), m.GetPayloadPointer(0) + m.GetLength());
        };
        QCOMPARE(other.Count(0x1000), 1);
        QCOMPARE(last(other), answered);
        if (answered == written) {
            QCOMPARE(writer.Count(0x1000), 0);
        } else {
            QCOMPARE(writer.Count(0x1000), 1);
            QCOMPARE(last(writer), answered);
        }
    }

    // A library recall as a connected unit's link sees it: each value, the name and the mix are
    // told once, also when another link hands the recalled values on after the status (as the
    // editor's link does to the unit); a value really changed is still told.
    void recallTellsEachValueOnce()
    {
        cFXRig fx;
        fx.Load(0, IFX_CLASSIC);
        cRecordingProbe link("Link", 1);
        cRecordingProbe relay("Relay", 1);
        std::vector<UWORD> told { tManager::kNameParameter, tManager::kMixParameter };
        for (UBYTE slot = 0; slot < kFXParameterSlots; ++slot)
            told.push_back(UWORD(tManager::kFirstValueParameter + slot));
        for (const UWORD method : told) {
            fx.mRig.Subscribe(fx.Manager(0), method, link, method);
            fx.mRig.Subscribe(fx.Manager(0), method, relay, method);
        }
        std::vector<UWORD> values;
        for (UBYTE slot = 0; slot < kFXParameterSlots; ++slot) {
            const sIFXDSPParameterType type = cFXProgramDefine::GetSlotParameterType(IFX_CLASSIC, slot);
            values.push_back(UWORD(type.mMinimum + (type.mMaximum - type.mMinimum) / 3));
        }
        QVERIFY(values[2] != fx.Manager(0).GetStoredValue(2));

        fx.Send(0, M_ALL_SET_CURRENT_STORE, StatusPayload(3, IFX_CLASSIC, "Recalled", values, 30));
        // The relay hands on what it was told, in the order it was told.
        for (const cVXNetMessage& message : relay.Received()) {
            std::vector<UBYTE> payload(message.GetPayloadPointer(0),
                                       message.GetPayloadPointer(0) + message.GetLength());
            fx.Send(0, message.GetMethod(), payload, relay.GetHandle());
        }
        fx.Settle();
        for (UBYTE slot = 0; slot < kFXParameterSlots; ++slot) {
            const UWORD method = UWORD(tManager::kFirstValueParameter + slot);
            QCOMPARE(Words(link, method), std::vector<UWORD> { fx.Manager(0).GetStoredValue(slot) });
        }
        QCOMPARE(Words(link, tManager::kMixParameter), std::vector<UWORD> { 30 });
        QCOMPARE(link.Count(tManager::kNameParameter), 1);
        QCOMPARE(relay.Count(tManager::kMixParameter), 1);

        link.Clear();
        const UWORD turned = UWORD(values[2] + 1);
        fx.Send(0, 0x1004, Word(turned), relay.GetHandle());
        fx.Send(0, tManager::kMixParameter, Word(31), relay.GetHandle());
        QCOMPARE(Words(link, 0x1004), std::vector<UWORD> { turned });
        QCOMPARE(Words(link, tManager::kMixParameter), std::vector<UWORD> { 31 });
        QCOMPARE(link.Received().size(), std::size_t(2));
    }

    // A value outside its range is stored clamped and told to the sender as well.
    void outOfRangeValueGoesBackToSender()
    {
        cFXRig fx;
        fx.Load(0, 35);
        cRecordingProbe sender("Sender", 1);
        cRecordingProbe other("Other", 1);
        fx.mRig.Subscribe(fx.Manager(0), tManager::kFirstValueParameter, sender, 0x1000);
        fx.mRig.Subscribe(fx.Manager(0), tManager::kFirstValueParameter, other, 0x1000);
        fx.Send(0, tManager::kFirstValueParameter, Word(3000), sender.GetHandle());
        QCOMPARE(fx.Manager(0).GetStoredValue(0), UWORD(2700));
        QCOMPARE(Words(sender, 0x1000), std::vector<UWORD> { 2700 });
        QCOMPARE(Words(other, 0x1000), std::vector<UWORD> { 2700 });
        sender.Clear();
        other.Clear();
        fx.Send(0, tManager::kFirstValueParameter, Word(1000), sender.GetHandle());
        QCOMPARE(fx.Manager(0).GetStoredValue(0), UWORD(1000));
        QCOMPARE(sender.Count(0x1000), 0);
        QCOMPARE(Words(other, 0x1000), std::vector<UWORD> { 1000 });
    }

    // Loading a program and posting each fixed slot's own value, as the generic panel does, is
    // no fault: nothing is reported. The value kept is the fixed one where the type holds it,
    // else the nearest the type holds, which goes back to the sender.
    void fixedValuesPostedByThePanelAreNoFault()
    {
        cFXRig fx;
        cRecordingProbe sender("Sender", 1);
        fx.mRig.Subscribe(fx.Manager(0), tManager::kFirstValueParameter + 9, sender, 0x1000);
        fx.mRig.Subscribe(fx.Manager(0), tManager::kFirstValueParameter + 11, sender, 0x1001);
        int fixedSlots = 0;
        for (ULONG program = 0; program < kNumberOfFXProgramTypes; ++program) {
            cReportCapture reports;
            fx.Load(0, UWORD(program));
            for (UWORD slot = 0; slot < kFXParameterSlots; ++slot) {
                const sIFXCCParameter parameter = cFXProgramDefine::GetParameter(program, slot);
                if (!parameter.IsFixed())
                    continue;
                ++fixedSlots;
                const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(parameter.mType);
                const UWORD fixed = UWORD(parameter.mFixedValue);
                sender.Clear();
                fx.Send(0, UWORD(tManager::kFirstValueParameter + slot), Word(fixed), sender.GetHandle());
                const UWORD kept = cFXProgramDefine::LimitValue(fixed, type.mMinimum, type.mMaximum);
                QCOMPARE(fx.Manager(0).GetStoredValue(UBYTE(slot)), kept);
                if (program == IFX_GATED_RES && slot == 9)
                    QCOMPARE(Words(sender, 0x1000), std::vector<UWORD> { kept });
                if (program == IFX_TREMOLO && slot == 11)
                    QCOMPARE(Words(sender, 0x1001), std::vector<UWORD> { kept });
            }
            fx.Settle();
            if (!reports.Errors().isEmpty())
                QFAIL(qPrintable(QStringLiteral("program %1: %2").arg(program).arg(reports.Errors().join(" | "))));
        }
        QVERIFY(fixedSlots > 40);
    }

    void sceneSafeKeepsRecall()
    {
        cFXRig fx;
        fx.Manager(2).SetSceneSafe(true);
        fx.Send(2, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, StatusPayload(2, 7));
        QCOMPARE(fx.Manager(2).GetStoredProgramType(), 0u);
        fx.Manager(2).SetSceneSafe(false);
        fx.Manager(2).SetRecallFiltered(true);
        fx.Send(2, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, StatusPayload(2, 7));
        QCOMPARE(fx.Manager(2).GetStoredProgramType(), 0u);
        fx.Send(2, M_ALL_SET_CURRENT_STORE, StatusPayload(2, 7));
        QCOMPARE(fx.Manager(2).GetStoredProgramType(), 7u);
    }

    // What a new subscriber is sent: program type, 19-byte name, values, ranges, mix.
    void currentValuesOnRequest()
    {
        cFXRig fx;
        fx.Load(0, 35);
        cRecordingProbe probe("Probe", 1);
        fx.mRig.Subscribe(fx.Manager(0), tManager::kProgramTypeParameter, probe, 0x2000, 1);
        fx.mRig.Subscribe(fx.Manager(0), tManager::kNameParameter, probe, 0x2001, 1);
        fx.mRig.Subscribe(fx.Manager(0), tManager::kFirstRangeParameter + 1, probe, 0x2002, 1);
        fx.mRig.Subscribe(fx.Manager(0), tManager::kMixParameter, probe, 0x2003, 1);
        QCOMPARE(Words(probe, 0x2000), std::vector<UWORD> { 35 });
        QCOMPARE(probe.ReceivedWithMethod(0x2001).at(0).GetLength(), UWORD(19));
        const cVXNetMessage range = probe.ReceivedWithMethod(0x2002).at(0);
        QCOMPARE(range.GetLength(), UWORD(5));
        QCOMPARE(range.GetUWORD(2), UWORD(2700));
        QCOMPARE(Words(probe, 0x2003), std::vector<UWORD> { 22 });
        vxtest::cReportCapture reports;
        fx.mRig.Subscribe(fx.Manager(0), tManager::kListenParameter, probe, 0x2004, 1);
        QVERIFY(reports.HasError(QStringLiteral("IFX Method 1063 undefined at this level")));
    }

    // Every parameter method with no payload is reported and changes nothing; the name takes at
    // most 18 characters.
    void shortAndOddPayloads()
    {
        cFXRig fx;
        fx.Load(0, 35);
        for (UWORD method = tManager::kProgramTypeParameter; method <= tManager::kStatusParameter; ++method)
            fx.Send(0, method, {});
        fx.Send(0, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, { 2, 0 });
        QCOMPARE(fx.Manager(0).GetStoredProgramType(), 35u);
        QCOMPARE(fx.Manager(0).GetMix(), UWORD(22));
        QCOMPARE(fx.Manager(0).GetStoredValue(0), UWORD(5)); // the delay's minimum, as loaded
        fx.Send(0, tManager::kNameParameter, std::vector<UBYTE>(40, 'A'));
        char name[19];
        fx.Manager(0).GetProgramName(name);
        QCOMPARE(QString::fromLatin1(name), QString(18, QLatin1Char('A')));
    }

    // The writer of a name is told it back only when it was cut to 18 characters, as kept; another
    // subscriber is told the name once.
    void aCutNameIsToldItsWriterAsKept_data()
    {
        QTest::addColumn<int>("characters");
        QTest::addColumn<bool>("withNul");
        QTest::addColumn<bool>("writerTold");
        QTest::newRow("eighteen and the NUL") << 18 << true << false;
        QTest::newRow("eighteen filling the field") << 18 << false << false;
        QTest::newRow("nineteen") << 19 << false << true;
        QTest::newRow("forty") << 40 << true << true;
    }
    void aCutNameIsToldItsWriterAsKept()
    {
        QFETCH(int, characters);
        QFETCH(bool, withNul);
        QFETCH(bool, writerTold);
        cFXRig fx;
        fx.Load(0, IFX_CLASSIC);
        cRecordingProbe writer("Writer", 1);
        cRecordingProbe other("Other", 1);
        fx.mRig.Subscribe(fx.Manager(0), tManager::kNameParameter, writer, tManager::kNameParameter);
        fx.mRig.Subscribe(fx.Manager(0), tManager::kNameParameter, other, tManager::kNameParameter);
        writer.Clear();
        other.Clear();
        std::vector<UBYTE> written(std::size_t(characters), 'N');
        if (withNul)
            written.push_back(0);
        fx.Send(0, tManager::kNameParameter, written, writer.GetHandle());
        fx.Settle();
        std::vector<UBYTE> kept(19, 0);
        std::fill_n(kept.begin(), 18, UBYTE('N'));
        const auto toWriter = writer.ReceivedWithMethod(tManager::kNameParameter);
        QCOMPARE(int(toWriter.size()), writerTold ? 1 : 0);
        if (writerTold)
            QCOMPARE(std::vector<UBYTE>(toWriter[0].GetPayloadPointer(0),
                                        toWriter[0].GetPayloadPointer(0) + toWriter[0].GetLength()),
                     kept);
        QCOMPARE(other.Count(tManager::kNameParameter), 1);
    }

    // The program type, the ranges and the listen request are not set by a message: a write is
    // reported. The listen request is passed on unchanged (not back to its writer), to "Monitor
    // Manager" too; a program type or a range is not (nobody is shown a program the unit does not
    // run), and its writer is told the one in force, alone. The program stays.
    void controlParametersAreReportedAndTheListenRequestPassedOn_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<std::vector<UBYTE>>("payload");
        QTest::addColumn<std::vector<UBYTE>>("passedOn"); // the listen request's
        QTest::newRow("program type") << int(tManager::kProgramTypeParameter) << std::vector<UBYTE> { 0, 7 }
                                      << std::vector<UBYTE> {};
        QTest::newRow("range of slot 0") << int(tManager::kFirstRangeParameter) << std::vector<UBYTE> { 0, 1, 0, 2, 0 }
                                         << std::vector<UBYTE> {};
        QTest::newRow("range of slot 47") << int(tManager::kFirstRangeParameter + 47)
                                          << std::vector<UBYTE> { 0x80, 0, 0x90, 0, 0 } << std::vector<UBYTE> {};
        QTest::newRow("listen request") << int(tManager::kListenParameter) << std::vector<UBYTE> { 10, 0 }
                                        << std::vector<UBYTE> { 10, 0 };
        QTest::newRow("listen request off") << int(tManager::kListenParameter) << std::vector<UBYTE> { 0 }
                                            << std::vector<UBYTE> { 0 };
        // A longer one is cut to its two bytes.
        QTest::newRow("listen request long") << int(tManager::kListenParameter) << std::vector<UBYTE> { 11, 2, 0xFF, 0xFF }
                                             << std::vector<UBYTE> { 11, 2 };
    }
    void controlParametersAreReportedAndTheListenRequestPassedOn()
    {
        QFETCH(int, method);
        QFETCH(std::vector<UBYTE>, payload);
        QFETCH(std::vector<UBYTE>, passedOn);
        cFXRig fx;
        fx.Load(0, 35);
        const auto parameter = static_cast<UWORD>(method);
        cRecordingProbe probe("Probe", 1);
        cRecordingProbe peer("Peer", 1);
        fx.mRig.Subscribe(fx.Manager(0), parameter, probe, parameter, 1);
        fx.mRig.Subscribe(fx.Manager(0), parameter, peer, parameter, 1);
        const auto inForce = peer.ReceivedWithMethod(parameter);
        probe.Clear();
        peer.Clear();
        fx.Monitor().Clear();
        vxtest::cReportCapture reports;
        fx.Send(0, parameter, payload, peer.GetHandle());
        QVERIFY(reports.HasError(QStringLiteral("FXManager control parameters setting - NYI")));
        QVERIFY(reports.HasError(QString::asprintf("Method 0x%X, Length 0x%X", unsigned(parameter),
                                                   unsigned(payload.size()))));
        const bool listen = parameter == tManager::kListenParameter;
        const auto told = probe.ReceivedWithMethod(parameter);
        QCOMPARE(told.size(), listen ? std::size_t(1) : std::size_t(0));
        if (listen)
            QCOMPARE(std::vector<UBYTE>(told[0].GetPayloadPointer(0), told[0].GetPayloadPointer(0) + told[0].GetLength()),
                     passedOn);
        QCOMPARE(fx.Monitor().Count(0x1000), listen ? 1 : 0);
        const auto answered = peer.ReceivedWithMethod(parameter);
        QCOMPARE(answered.size(), listen ? std::size_t(0) : std::size_t(1));
        if (!listen) {
            QCOMPARE(inForce.size(), std::size_t(1));
            QCOMPARE(answered[0].GetLength(), inForce[0].GetLength());
            const UBYTE* answer = answered[0].GetPayloadPointer(0);
            QVERIFY(std::equal(answer, answer + answered[0].GetLength(), inForce[0].GetPayloadPointer(0)));
        }
        QCOMPARE(fx.Manager(0).GetStoredProgramType(), 35u);
        cRecordingProbe asker("Asker", 1);
        QCOMPARE(StoredStatus(fx, 0, asker).GetUWORD(1), UWORD(35));
    }

    // A mix past the table, from a peer or a scene, is stored as it comes and reported with "Value
    // Out of Range = %d"; no gains are written (the unit keeps the last). It is told as stored: to
    // the others, and not back to the writer of a value.
    void aMixPastTheTableIsStoredAndWritesNoGains_data()
    {
        QTest::addColumn<bool>("recall");
        QTest::addColumn<int>("mix");
        QTest::newRow("written 50") << false << 50;
        QTest::newRow("written 0xFFFF") << false << 0xFFFF;
        QTest::newRow("recalled 300") << true << 300;
        QTest::newRow("written 30") << false << 30;
        QTest::newRow("recalled 44") << true << 44;
    }
    void aMixPastTheTableIsStoredAndWritesNoGains()
    {
        QFETCH(bool, recall);
        QFETCH(int, mix);
        const bool past = mix > tManager::kMaxMix;
        cFXRig fx;
        fx.Load(0, 35);
        fx.Driver(0).SetBypassed(false);
        cRecordingProbe page("Page", 1);
        cRecordingProbe writer("Writer", 1);
        fx.mRig.Subscribe(fx.Manager(0), tManager::kMixParameter, page, 0x1000);
        fx.mRig.Subscribe(fx.Manager(0), tManager::kMixParameter, writer, 0x1000);
        page.Clear();
        writer.Clear();
        fx.mRig.mRecorder.ClearLog();
        vxtest::cReportCapture reports;
        if (recall)
            fx.Send(0, M_ALL_SET_CURRENT_STORE, StatusPayload(2, 35, "Delay", {}, UWORD(mix)));
        else
            fx.Send(0, tManager::kMixParameter, Word(UWORD(mix)), writer.GetHandle());
        QCOMPARE(int(fx.Manager(0).GetMix()), mix);
        QCOMPARE(Words(page, 0x1000), std::vector<UWORD> { UWORD(mix) });
        QCOMPARE(writer.Count(0x1000), recall ? 1 : 0);
        QCOMPARE(reports.HasError(QStringLiteral("Value Out of Range = %1").arg(mix)), past);
        QCOMPARE(reports.Errors().size(), past ? 1 : 0);
        QCOMPARE(fx.mRig.mRecorder.Writes().size(), past ? std::size_t(0) : std::size_t(2)); // wet and dry
        cRecordingProbe asker("Asker", 1);
        QCOMPARE(int(StoredStatus(fx, 0, asker).GetUWORD(70)), mix);
    }

    // Any payload on any method, with ticks between: nothing breaks, and every stored value stays
    // inside its slot's range.
    void randomPayloads()
    {
        cFXRig fx;
        cFXChannelsTypesHost* noMixers = nullptr;
        fx.Units().CreateChannelsTypes(noMixers);
        QRandomGenerator random(17);
        std::vector<UWORD> methods { M_ALL_SET_CURRENT_STORE, M_ALL_GET_CURRENT_STORE, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED };
        for (UWORD method = 0x1000; method <= 0x1064; ++method)
            methods.push_back(method);
        const UWORD targets[] = { fx.Manager(0).GetHandle(), fx.TapTempo().GetHandle(),
                                  fx.Units().GetChannelsTypes()->GetHandle() };
        for (int i = 0; i < 1500; ++i) {
            const UWORD method = methods[random.bounded(static_cast<int>(methods.size()))];
            std::vector<UBYTE> payload(static_cast<std::size_t>(random.bounded(130)));
            for (UBYTE& byte : payload)
                byte = static_cast<UBYTE>(random.bounded(256));
            if (!payload.empty() && (method == M_ALL_SET_CURRENT_STORE || method == 0x1064))
                payload[0] = static_cast<UBYTE>(random.bounded(1, 4));
            fx.mRig.Post(targets[random.bounded(3)], method, payload);
            if (i % 50 == 0)
                fx.Tick(random.bounded(200));
        }
        fx.Settle(200);
        const tManager& manager = fx.Manager(0);
        QVERIFY(manager.GetStoredProgramType() < 38);
        for (UBYTE slot = 0; slot < kFXParameterSlots; ++slot) {
            const sIFXDSPParameterType type = cFXProgramDefine::GetSlotParameterType(manager.GetStoredProgramType(), slot);
            QVERIFY(manager.GetStoredValue(slot) >= type.mMinimum && manager.GetStoredValue(slot) <= type.mMaximum);
        }
        QVERIFY(fx.TapTempo().GetPeriod() > 0);
    }
};

VX_TEST_CLASS(tst_FXManager)
} // namespace tst_fxmanager
#include "tst_fxmanager.moc"
