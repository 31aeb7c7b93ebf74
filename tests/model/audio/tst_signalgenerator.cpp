#include "model/audio/coretesthelpers.h"
#include "model/devices/ostranedsps.h"
#include "model/devices/signalgenerator.h"
#include "net/core/coefflookup.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_signalgenerator {

using vxaudiotest::sCoreRig;
using vxtest::cReportCapture;

constexpr UBYTE kGeneratorDSP = 11;

UWORD Method(UWORD parameter)
{
    return static_cast<UWORD>(MethodOf(cParameterIndex(parameter)));
}

ULONG Equate(UWORD index)
{
    return cOstraneDSPs::GetEquateValue(index);
}

struct sGeneratorRig : sCoreRig
{
    cSignalGeneratorManager& Manager() { return *core->GetSignalGenerator()->GetManager(); }
    ULONG Y(ULONG address) { return rack.Recorder().Y(kGeneratorDSP, address); }
    std::vector<UWORD> YWrites()
    {
        std::vector<UWORD> addresses;
        for (const vxtest::sDSPWrite& write : rack.Recorder().WritesOn(kGeneratorDSP))
            if (write.mMemory == vxtest::eDSPMemory::Y)
                addresses.push_back(write.mAddress);
        return addresses;
    }
};

ULONG Coefficient(SWORD level)
{
    return static_cast<ULONG>(cCoeffLookup::Shared().GetCoefficient(level)) & 0xFFFFFF;
}

class tst_signalgenerator : public QObject
{
    Q_OBJECT

private slots:
    void theFirstUseIsA440HzSineAtMinus30dB()
    {
        sGeneratorRig rig;
        QCOMPARE(Equate(37), ULONG(0x46));
        QCOMPARE(Equate(38), ULONG(0x47));
        QCOMPARE(rig.Y(0x46), ULONG(482917));
        QCOMPARE(rig.Y(0x47), ULONG(8374696));
        QCOMPARE(rig.Y(Equate(36)), ULONG(0));
        QCOMPARE(rig.Y(Equate(35)), Equate(6));
        QCOMPARE(rig.Y(Equate(197)), Coefficient(-0x1E00));
        QCOMPARE(rig.Y(Equate(198)), ULONG(0));
    }

    void anOffLevelIsStoredAsOffAndReportedWithTheOffset()
    {
        sGeneratorRig rig;
        rig.Watch(rig.Manager(), Method(2));
        rig.Send(rig.Manager(), Method(2), vxaudiotest::Word(0));
        QCOMPARE(int(rig.Manager().GetLevel()), int(static_cast<SWORD>(0x8001)));
        QCOMPARE(rig.Y(Equate(197)), ULONG(0));
        vxtest::cRecordingProbe reader("Level Reader");
        rig.runtime.Subscribe(rig.Manager(), Method(2), reader, Method(2), 1);
        QCOMPARE(int(reader.ReceivedWithMethod(Method(2)).at(0).GetUWORD(0)), 0x1E0B);
    }

    void typesWriteTheirLevelsBeforeTheirBlock()
    {
        sGeneratorRig rig;
        rig.rack.Recorder().ClearLog();
        rig.Send(rig.Manager(), Method(0), { 2 }); // pink noise
        std::vector<UWORD> expected = { UWORD(Equate(198)), UWORD(Equate(197)) };
        for (UWORD k = 0; k < 10; ++k)
            expected.push_back(static_cast<UWORD>(Equate(196) + k));
        QCOMPARE(rig.YWrites(), expected);
        QCOMPARE(rig.Y(Equate(198)), Coefficient(-0x1E00));
        QCOMPARE(rig.Y(Equate(197)), ULONG(0));
        QCOMPARE(rig.Y(Equate(196)), ULONG(0xFFFF6EEB));

        // A new frequency on a noise without a centre writes nothing but is kept and informed.
        rig.Watch(rig.Manager(), Method(1));
        rig.rack.Recorder().ClearLog();
        rig.Send(rig.Manager(), Method(1), vxaudiotest::Word(0x8000));
        QVERIFY(rig.YWrites().empty());
        QCOMPARE(int(rig.Manager().GetFrequencyCode()), 0x8000);
        QCOMPARE(rig.watcher.ReceivedWithMethod(Method(1)).size(), std::size_t(1));

        // Mute writes both levels 0; unmuting writes the level of the type again.
        rig.Send(rig.Manager(), Method(3), { 1 });
        QCOMPARE(rig.Y(Equate(198)), ULONG(0));
        rig.Send(rig.Manager(), Method(3), { 0 });
        QCOMPARE(rig.Y(Equate(198)), Coefficient(-0x1E00));

        // A type past band-pass noise is taken: the level step runs (the levels of a noise), then
        // the type is reported as unknown and no block is written.
        cReportCapture reports;
        rig.rack.Recorder().ClearLog();
        rig.Send(rig.Manager(), Method(0), { 7 });
        QCOMPARE(int(rig.Manager().GetSignalType()), 7);
        QCOMPARE(reports.Errors().size(), 1);
        QVERIFY(reports.HasError("Unknown SignalType = 7"));
        QCOMPARE(rig.YWrites(), (std::vector<UWORD> { UWORD(Equate(198)), UWORD(Equate(197)) }));
    }

    // A write is passed on by the bus's rule: the others hear the stored value once, the writer
    // only when its value was not stored as written, nobody when the setting did not change.
    void writesAreToldOnceAndNotBackToTheirWriter_data()
    {
        QTest::addColumn<int>("parameter");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<UWORD>("stored");
        QTest::newRow("type") << 0 << QByteArray::fromHex("01") << UWORD(1);
        QTest::newRow("frequency") << 1 << QByteArray::fromHex("8000") << UWORD(0x8000);
        QTest::newRow("level") << 2 << QByteArray::fromHex("7000") << UWORD(0x7000);
        QTest::newRow("mute") << 3 << QByteArray::fromHex("01") << UWORD(1);
        // Stored as off, which is told with the offset: the writer hears the stored value.
        QTest::newRow("level off") << 2 << QByteArray::fromHex("0000") << UWORD(0x1E0B);
        // No range: a type past band-pass noise, frequencies and levels beyond the settings page.
        QTest::newRow("type 7") << 0 << QByteArray::fromHex("07") << UWORD(7);
        QTest::newRow("frequency 30 kHz") << 1 << QByteArray::fromHex("e7a4") << UWORD(0xE7A4);
        QTest::newRow("frequency 7 Hz") << 1 << QByteArray::fromHex("1000") << UWORD(0x1000);
        QTest::newRow("level +32 dB") << 2 << QByteArray::fromHex("a000") << UWORD(0xA000);
        QTest::newRow("level at the top") << 2 << QByteArray::fromHex("ffff") << UWORD(0xFFFF);
        // Below the offset a level is off (it would wrap otherwise).
        QTest::newRow("level under the offset") << 2 << QByteArray::fromHex("1000") << UWORD(0x1E0B);
    }

    void writesAreToldOnceAndNotBackToTheirWriter()
    {
        QFETCH(int, parameter);
        QFETCH(QByteArray, written);
        QFETCH(UWORD, stored);
        sGeneratorRig rig;
        const UWORD method = Method(UWORD(parameter));
        rig.Watch(rig.Manager(), method);
        rig.runtime.Subscribe(rig.Manager(), method, rig.sender, method);
        rig.sender.Clear();
        const std::vector<UBYTE> payload(written.begin(), written.end());
        const bool word = written.size() == 2;
        auto told = [&](const vxtest::cRecordingProbe& probe) {
            std::vector<UWORD> values;
            for (const cVXNetMessage& message : probe.ReceivedWithMethod(method))
                values.push_back(word ? message.GetUWORD(0) : message.GetUBYTE(0));
            return values;
        };
        const bool asWritten = (word ? UWORD(UBYTE(written[0]) << 8 | UBYTE(written[1])) : UWORD(UBYTE(written[0]))) == stored;
        rig.Send(rig.Manager(), method, payload);
        QCOMPARE(told(rig.watcher), std::vector<UWORD> { stored });
        QCOMPARE(told(rig.sender), asWritten ? std::vector<UWORD>() : std::vector<UWORD> { stored });

        // The same write again changes nothing: the others are not told again.
        rig.watcher.Clear();
        rig.sender.Clear();
        rig.Send(rig.Manager(), method, payload);
        QVERIFY(told(rig.watcher).empty());
        QCOMPARE(told(rig.sender), asWritten ? std::vector<UWORD>() : std::vector<UWORD> { stored });
    }

    // The mute is read as a bool: a byte 2 mutes, is told to the others as 1 and reported as the
    // conversion to bool reports it; a following 0 is a change.
    void aMuteByteTwoMutes()
    {
        sGeneratorRig rig;
        const UWORD method = Method(3);
        rig.Send(rig.Manager(), method, { 0 });
        rig.Watch(rig.Manager(), method);
        vxtest::cReportCapture reports;
        rig.Send(rig.Manager(), method, { 2 });
        QVERIFY(rig.Manager().GetMute());
        auto told = rig.watcher.ReceivedWithMethod(method);
        QCOMPARE(told.size(), std::size_t(1));
        QCOMPARE(int(told[0].GetUBYTE(0)), 1);
        QCOMPARE(reports.CountErrors(QStringLiteral("Bad conversion to boolean for UBYTE with value 0x2")), 1);
        rig.Send(rig.Manager(), method, { 0 });
        QVERIFY(!rig.Manager().GetMute());
        told = rig.watcher.ReceivedWithMethod(method);
        QCOMPARE(told.size(), std::size_t(2));
        QCOMPARE(int(told[1].GetUBYTE(0)), 0);
    }

    // A status tells the settings it changes, each once, and nothing of those it leaves.
    void aStatusTellsOnlyTheSettingsItChanges()
    {
        sGeneratorRig rig;
        for (UWORD parameter = 0; parameter < cSignalGeneratorManager::kNumberOfParameters; ++parameter)
            rig.runtime.Subscribe(rig.Manager(), Method(parameter), rig.watcher, Method(parameter));
        rig.watcher.Clear();
        rig.sender.Clear();
        rig.Send(rig.Manager(), M_ALL_GET_CURRENT_STORE, {});
        const cVXNetMessage current = rig.sender.ReceivedWithMethod(M_REPLY_OK).at(0);
        std::vector<UBYTE> status(current.GetPayloadPointer(0), current.GetPayloadPointer(0) + current.GetLength());
        rig.Send(rig.Manager(), M_ALL_SET_CURRENT_STORE, status);
        QVERIFY(rig.watcher.Received().empty());

        status[6] = 1; // muted, the rest as it is
        rig.Send(rig.Manager(), M_ALL_SET_CURRENT_STORE, status);
        QVERIFY(rig.Manager().GetMute());
        const std::vector<cVXNetMessage> informed = rig.watcher.Received();
        QCOMPARE(informed.size(), std::size_t(1));
        QCOMPARE(int(informed[0].GetMethod()), int(Method(3)));
        QCOMPARE(int(informed[0].GetUBYTE(0)), 1);
    }

    void statusesAreAppliedAndARecallIsReported()
    {
        sGeneratorRig rig;
        cReportCapture reports;
        rig.Send(rig.Manager(), M_ALL_SET_CURRENT_STORE, { 2, 1, 0x7A, 0x11, 0xE2, 0x00, 0 });
        QVERIFY(reports.HasError("Mismatched version numbers"));
        QCOMPARE(int(rig.Manager().GetSignalType()), 0);

        rig.Send(rig.Manager(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, { 1, 1, 0x7A, 0x11, 0xEC, 0x00, 0 });
        QVERIFY(reports.HasError("Signal Generator should not be store in a patch"));
        QCOMPARE(int(rig.Manager().GetSignalType()), 1);
        QCOMPARE(int(rig.Manager().GetLevel()), int(static_cast<SWORD>(0xEC00)));
        QCOMPARE(rig.Y(Equate(196) + 4), ULONG(0x00400000));
        QCOMPARE(rig.Y(Equate(198)), Coefficient(static_cast<SWORD>(0xEC00)));

        rig.sender.Clear();
        rig.Send(rig.Manager(), M_ALL_GET_CURRENT_STORE, {});
        const auto replies = rig.sender.ReceivedWithMethod(M_REPLY_OK);
        QCOMPARE(replies.size(), std::size_t(1));
        const UBYTE* bytes = replies[0].GetPayloadPointer(0);
        QCOMPARE(std::vector<UBYTE>(bytes, bytes + replies[0].GetLength()),
                 std::vector<UBYTE>({ 1, 1, 0x7A, 0x11, 0xEC, 0x00, 0 }));
    }
};

VX_TEST_CLASS(tst_signalgenerator)

} // namespace tst_signalgenerator

#include "tst_signalgenerator.moc"
