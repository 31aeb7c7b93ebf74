/*
 * Checks how one raw block of meter words becomes sorted meter values, and how those become levels
 * sent to subscribers. Raw words enter through SortMeterBlock or as a reply queued on a scripted
 * USB port; results are read back with GetMeterValue and GetLevel or from the messages a probe
 * records. The data-driven tests pin the index rules and the default level lookup. That lookup is
 * a static setting shared by the sources, so the test that replaces it resets it at its end.
 */
#include "model/devices/ostranemeteringdriver.h"
#include "model/devices/ostranemeteringsources.h"
#include "model/devices/usbmanager.h"
#include "support/devices/scriptedusbport.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>
#include <memory>
#include <vector>

namespace tst_metering {

using vxtest::cRecordingProbe;
using vxtest::cReportCapture;
using vxtest::cScriptedUSBPort;
using vxtest::cTestRuntime;
using vxtest::MakeMessage;

// Raw word i of a test block: distinct and recognisable.
ULONG RawWord(int i)
{
    // The step of 4 makes a division by 4 exact and keeps the results distinct: word 1024 is
    // 0x2000 and its quarter 0x800. No word is 0, so a meter that reads 0 was not filled from the
    // block.
    return 0x1000 + ULONG(i) * 4;
}

std::vector<ULONG> RawBlock()
{
    std::vector<ULONG> raw(cOstraneMeteringDriver::kRawBlockWords);
    for (int i = 0; i < int(raw.size()); ++i)
        raw[std::size_t(i)] = RawWord(i);
    return raw;
}

// Levels for tests: the meter value (already shifted right by 6) as the level.
SWORD MeteringTestLookup(ULONG value)
{
    // The mask keeps 15 bits, so the cast to a signed word cannot turn negative.
    return SWORD(value & 0x7FFF);
}

std::vector<SWORD> Levels(const cVXNetMessage& message)
{
    std::vector<SWORD> levels;
    // A level takes two bytes; an odd last byte is ignored and an empty message gives no levels.
    for (UWORD offset = 0; offset + 1 < message.GetLength(); offset += 2)
        levels.push_back(message.GetSWORD(offset));
    return levels;
}

class tst_metering : public QObject
{
    Q_OBJECT

private slots:
    void sortingRules_data()
    {
        QTest::addColumn<int>("meter");
        QTest::addColumn<ULONG>("value");
        // M[48g + 8k + j] = R[128g + k + 16j], divided by 4 for g 8-10.
        QTest::newRow("first") << 0 << RawWord(0);
        // With g 1, k 2, j 3 this is meter 67, taken from raw word 128 + 2 + 48 = 178.
        QTest::newRow("g1 k2 j3") << 48 + 16 + 3 << RawWord(128 + 2 + 48);
        QTest::newRow("g7 k5 j7") << 48 * 7 + 40 + 7 << RawWord(128 * 7 + 5 + 112);
        QTest::newRow("g8 divided") << 48 * 8 << RawWord(1024) / 4;
        // Meter 527 is 48 * 10 + 40 + 7, the last of this range; the next rule starts at 528.
        QTest::newRow("g10 k5 j7 divided") << 527 << RawWord(1280 + 5 + 112) / 4;
        // M[528 + 20g + 4k + j] = R[6 + 64g + k + 16j], divided by 4 for g 10-11.
        QTest::newRow("528") << 528 << RawWord(6);
        QTest::newRow("g9 k4 j3") << 528 + 180 + 16 + 3 << RawWord(6 + 576 + 4 + 48);
        QTest::newRow("g10 divided") << 528 + 200 << RawWord(6 + 640) / 4;
        // Meter 767 is g 11, k 4, j 3, the end of its range, read from raw word 762.
        QTest::newRow("767 divided") << 767 << RawWord(6 + 704 + 4 + 48) / 4;
        // M[768 + i] = R[11 + 16i]
        QTest::newRow("768") << 768 << RawWord(11);
        QTest::newRow("783") << 783 << RawWord(11 + 240);
        // M[784 + 20c + i] = R[12 + c + 16i]
        QTest::newRow("784") << 784 << RawWord(12);
        QTest::newRow("c3 i19") << 784 + 60 + 19 << RawWord(15 + 304);
        // M[864 + i] = R[267 + 16i]
        QTest::newRow("864") << 864 << RawWord(267);
        QTest::newRow("925") << 925 << RawWord(267 + 976);
        // M[926 + 16c + i] = R[332 + c + 16i]
        QTest::newRow("926") << 926 << RawWord(332);
        QTest::newRow("989") << 989 << RawWord(335 + 240);
        QTest::newRow("990") << 990 << RawWord(1259);
        // Meters 991 to 1086 can be asked for but no raw word feeds them, so they stay 0 after a
        // sort; from 1087 on the index itself is refused with 0.
        QTest::newRow("991 never written") << 991 << ULONG(0);
        QTest::newRow("1086 never written") << 1086 << ULONG(0);
        QTest::newRow("1087 out of range") << 1087 << ULONG(0);
        QTest::newRow("65535 out of range") << 65535 << ULONG(0);
    }

    void sortingRules()
    {
        QFETCH(int, meter);
        QFETCH(ULONG, value);
        cTestRuntime runtime;
        cOstraneMeteringDriver driver("Metering Sources", nullptr);
        const std::vector<ULONG> raw = RawBlock();
        driver.SortMeterBlock(raw.data());
        QCOMPARE(driver.GetMeterValue(UWORD(meter)), value);
    }

    // 0x7FFFFF has 23 bits set. Divided by 4 it is 0x1FFFFF, so group 9 loses its two lowest bits
    // while the same word in group 1 comes through whole.
    void dividedGroupsLoseTwoBits()
    {
        cTestRuntime runtime;
        cOstraneMeteringDriver driver("Metering Sources", nullptr);
        std::vector<ULONG> raw(cOstraneMeteringDriver::kRawBlockWords, 0);
        raw[128 * 9 + 1 + 16 * 2] = 0x7FFFFF; // g 9, k 1, j 2
        raw[128 * 1 + 1 + 16 * 2] = 0x7FFFFF; // g 1, k 1, j 2
        driver.SortMeterBlock(raw.data());
        QCOMPARE(driver.GetMeterValue(48 * 9 + 8 + 2), ULONG(0x1FFFFF));
        QCOMPARE(driver.GetMeterValue(48 * 1 + 8 + 2), ULONG(0x7FFFFF));
    }

    void serviceReadsOneBlockFromTheDevice()
    {
        cTestRuntime runtime;
        cScriptedUSBPort* port = nullptr;
        auto manager = cScriptedUSBPort::MakeManager("/dev/vx_usb_dsp", &port);
        cOstraneMeteringDriver driver("Metering Sources", manager.get());
        // Not registered until polling starts.
        QCOMPARE(manager->GetDriverCount(), UBYTE(0));
        // StartPolling is what registers the driver with the manager, here in slot 0, so a reply
        // queued before it would have no reader.
        driver.StartPolling();
        QCOMPARE(manager->GetSlot(0).mPriority, UBYTE(17));
        QCOMPARE(manager->GetSlot(0).mPollPeriod, UBYTE(1));

        const std::vector<ULONG> raw = RawBlock();
        port->QueueReply(QByteArray(reinterpret_cast<const char*>(raw.data()), int(raw.size() * sizeof(ULONG))));
        manager->TimerTick();
        QCOMPARE(port->ReadCalls(), 1);
        QCOMPARE(driver.GetMeterValue(990), RawWord(1259));

        // A short block is reported and keeps the meters.
        cReportCapture reports;
        // 100 bytes cannot fill a block, which reaches at least to word 1259. The values of the
        // block before must survive, so meter 990 is compared again.
        port->QueueReply(QByteArray(100, '\x7f'));
        manager->TimerTick();
        QCOMPARE(reports.CountErrors("short meter block"), 1);
        QCOMPARE(driver.GetMeterValue(990), RawWord(1259));
        // Nothing due between ticks: no read.
        manager->ServiceDrivers();
        // The two reads are the good block and the short one; servicing without a tick in between
        // adds none.
        QCOMPARE(port->ReadCalls(), 2);
    }

    void ticksPublishTwelveBlocks()
    {
        cTestRuntime runtime;
        // Set before the driver exists. The inner scope then destroys driver and probe before the
        // lookup is reset.
        cOstraneMeteringSources::SetLevelLookup(&MeteringTestLookup);
        {
            cOstraneMeteringDriver driver("Metering Sources", nullptr);
            cRecordingProbe probe("Meter Probe");
            cOstraneMeteringSources& sources = *driver.GetMeteringSources();
            for (UWORD block = 0; block < 12; ++block)
                runtime.Subscribe(sources, UWORD(0x1000 + block), probe, UWORD(0x500 + block));

            std::vector<ULONG> raw(cOstraneMeteringDriver::kRawBlockWords, 0);
            // Word i holds i << 6, so after the shift by 6 an undivided meter's level is the
            // number of the raw word it came from.
            for (int i = 0; i < int(raw.size()); ++i)
                raw[std::size_t(i)] = ULONG(i) << 6;
            driver.SortMeterBlock(raw.data());
            runtime.TickPass();

            // Each first level is the one before plus its size, such as 480 + 88 = 568, and the
            // last run, 864 + 127, ends after level 990. Block 11 has no first level because it is
            // put together from two other blocks.
            const int sizes[12] = { 96, 96, 96, 96, 96, 88, 80, 80, 56, 80, 127, 96 };
            const int firsts[11] = { 0, 96, 192, 288, 384, 480, 568, 648, 728, 784, 864 };
            std::vector<std::vector<SWORD>> blocks;
            for (int block = 0; block < 12; ++block) {
                const auto received = probe.ReceivedWithMethod(UWORD(0x500 + block));
                QCOMPARE(int(received.size()), 1);
                blocks.push_back(Levels(received[0]));
                QCOMPARE(int(blocks.back().size()), sizes[block]);
            }
            for (int block = 0; block < 11; ++block) {
                for (int i = 0; i < sizes[block]; ++i)
                    QCOMPARE(blocks[std::size_t(block)][std::size_t(i)], sources.GetLevel(UWORD(firsts[block] + i)));
            }
            // Block 11: levels 144-191 then 336-383, the second halves of blocks 1 and 3.
            const std::vector<SWORD>& combined = blocks[11];
            QVERIFY(std::equal(combined.begin(), combined.begin() + 48, blocks[1].begin() + 48));
            QVERIFY(std::equal(combined.begin() + 48, combined.end(), blocks[3].begin() + 48));
            // The levels come from the meters through the lookup.
            QCOMPARE(sources.GetLevel(990), SWORD(1259));
            // Level 384 is in divided group 8: 1024 << 6 is 65536, a quarter of it 16384, and
            // shifted right by 6 that is 256.
            QCOMPARE(sources.GetLevel(48 * 8), SWORD((1024 << 6) / 4 >> 6));

            // Every tick sends all twelve, changed or not.
            runtime.TickPass();
            QCOMPARE(probe.Count(0x500), 2);
            QCOMPARE(probe.Count(0x50B), 2);
        }
        cOstraneMeteringSources::SetLevelLookup(nullptr);
    }

    void enableSwitchesPublishing()
    {
        cTestRuntime runtime;
        cOstraneMeteringDriver driver("Metering Sources", nullptr);
        cRecordingProbe probe("Meter Probe");
        cOstraneMeteringSources& sources = *driver.GetMeteringSources();
        runtime.Subscribe(sources, 0x1000, probe, 0x600);
        QCOMPARE(sources.GetLevel(0), SWORD(-32767));

        // Method 0x100C follows the twelve block methods 0x1000 to 0x100B. A 0 switches publishing
        // off, so the tick below sends nothing although the probe is subscribed.
        runtime.Post(MakeMessage(sources.GetHandle(), 0x100C, { 0 }));
        runtime.Drain();
        runtime.TickPass();
        QCOMPARE(probe.Count(0x600), 0);
        QVERIFY(!sources.IsEnabled());

        // A short message is reported and changes nothing.
        cReportCapture reports;
        runtime.Post(MakeMessage(sources.GetHandle(), 0x100C, {}));
        runtime.Drain();
        QCOMPARE(reports.CountErrors("too short"), 1);
        QVERIFY(!sources.IsEnabled());

        // A value other than 1 switches publishing on as well, and the next tick sends the block
        // again.
        runtime.Post(MakeMessage(sources.GetHandle(), 0x100C, { 5 }));
        runtime.Drain();
        runtime.TickPass();
        QCOMPARE(probe.Count(0x600), 1);
        // Nothing metered yet: every level is off.
        const std::vector<SWORD> levels = Levels(probe.ReceivedWithMethod(0x600).front());
        QCOMPARE(levels, std::vector<SWORD>(96, SWORD(-32767)));
    }

    void defaultLevelLookup_data()
    {
        QTest::addColumn<ULONG>("value");
        QTest::addColumn<int>("level");
        // The lookup is flat at both ends: 0 and 1 both give the off level -32767, and 0x7FFF and
        // above give 0.
        QTest::newRow("zero is off") << ULONG(0) << -32767;
        QTest::newRow("one is off") << ULONG(1) << -32767;
        QTest::newRow("above 0x7FFF is full scale") << ULONG(0x8000) << 0;
        QTest::newRow("half scale") << ULONG(0x4000) << -1541;
        QTest::newRow("top entry") << ULONG(0x7FFF) << 0;
    }

    void defaultLevelLookup()
    {
        QFETCH(ULONG, value);
        QFETCH(int, level);
        QCOMPARE(int(cOstraneMeteringSources::DefaultLevelLookup(value)), level);
    }
};

VX_TEST_CLASS(tst_metering)

} // namespace tst_metering

#include "tst_metering.moc"
