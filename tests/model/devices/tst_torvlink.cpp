#include "model/devices/torvlink.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QByteArray>
#include <QTest>
#include <vector>

namespace tst_torvlink {

QByteArray LinkFrame(const cTorvLink& link)
{
    UBYTE frame[cTorvLink::kMaxFrameLength + 8];
    std::fill(std::begin(frame), std::end(frame), UBYTE(0xCC));
    const UBYTE length = link.BuildFrame(frame);
    // Nothing beyond the frame is written.
    for (int i = length; i < int(sizeof frame); ++i) {
        if (frame[i] != 0xCC)
            return QByteArray("overrun");
    }
    return QByteArray(reinterpret_cast<const char*>(frame), length);
}

void Parse(cTorvLink& link, const std::vector<UBYTE>& reply)
{
    // An exact-size heap copy, so that a read past the end would leave the buffer.
    std::vector<UBYTE> copy(reply);
    link.ParseReply(copy.data(), int(copy.size()));
}

// A chain of devices discovered one by one, as polling finds them.
void Discover(cTorvLink& link, const std::vector<UBYTE>& types)
{
    std::vector<UBYTE> reply { 0, 0 };
    for (UBYTE type : types) {
        std::vector<UBYTE> withNew(reply);
        withNew.push_back(type);
        Parse(link, withNew);
        reply.push_back(type);
        for (int i = 1; i < cTorvLink::AnswerLength(type); ++i)
            reply.push_back(0xFF); // answers are sent inverted: 0xFF is a zero answer
    }
}

class tst_torvlink : public QObject
{
    Q_OBJECT

private slots:
    void levelCodes_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("code");
        QTest::newRow("+10 dB") << 2560 << 1;
        QTest::newRow("0 dB") << 0 << 1;
        QTest::newRow("-3 dB") << -768 << 1;
        QTest::newRow("just below -3 dB") << -769 << 3;
        QTest::newRow("-15 dB") << -3840 << 3;
        QTest::newRow("just below -15 dB") << -3841 << 2;
        QTest::newRow("-48 dB") << -12288 << 2;
        QTest::newRow("just below -48 dB") << -12289 << 0;
        QTest::newRow("off") << -32767 << 0;
    }

    void levelCodes()
    {
        QFETCH(int, level);
        QFETCH(int, code);
        QCOMPARE(int(cTorvLink::LevelCode(SWORD(level))), code);
    }

    void levelsArePackedIntoTheCurrentDevicesBytes()
    {
        cTorvLink link(0, 3);
        Discover(link, { cTorvLink::kType4D });

        link.SetChannelLevel(2, -768);
        QCOMPARE(link.GetSlot(0).mLevelBytes[0], UBYTE(0x04)); // code 1 in bits 2-3
        link.SetChannelLevel(2, -769);
        QCOMPARE(link.GetSlot(0).mLevelBytes[0], UBYTE(0x0C)); // code 3
        link.SetChannelLevel(0, 0);
        QCOMPARE(link.GetSlot(0).mLevelBytes[0], UBYTE(0x4C)); // channel 0 in bits 6-7
        link.SetChannelLevel(7, -4000);
        QCOMPARE(link.GetSlot(0).mLevelBytes[1], UBYTE(0x02)); // channel 7 in bits 0-1
        QCOMPARE(link.GetSlot(0).mLevelBytes[0], UBYTE(0x4C));

        // A channel above 7 stores nothing and repacks byte 5 only.
        link.SetChannelLevel(9, 0);
        QCOMPARE(link.GetLevelCode(9), UBYTE(0));
        QCOMPARE(link.GetSlot(0).mLevelBytes[1], UBYTE(0x02));
        QCOMPARE(link.GetLevelCode(2), UBYTE(3));
        QCOMPARE(link.GetLinkId(), UBYTE(3));
    }

    void framesCarryOneCommandPerDevice_data()
    {
        QTest::addColumn<QByteArray>("types");
        QTest::addColumn<QByteArray>("frame");
        QTest::newRow("no device") << QByteArray() << QByteArray::fromHex("000000");
        // Levels: channel 0 code 1 -> byte 4 = 0x40 on the current (first 4D/7C) device.
        QTest::newRow("4D") << QByteArray::fromHex("4d") << QByteArray::fromHex("00006d400092");
        QTest::newRow("7C") << QByteArray::fromHex("7c") << QByteArray::fromHex("00006deeee400092");
        // Before a 4D or 7C joins, the levels go to device 0 whatever its type. 5A: answer 4 + 1
        // against command 3, the level bytes sent inverted and swapped.
        QTest::newRow("5A") << QByteArray::fromHex("5a") << QByteArray::fromHex("00000000a5ffbf");
        QTest::newRow("83") << QByteArray::fromHex("83") << QByteArray::fromHex("00004d004000b2");
        QTest::newRow("B2") << QByteArray::fromHex("b2") << QByteArray::fromHex("00004d00000000000000004000b2");
        // The first device's command ends the frame; the second one's stands before it.
        QTest::newRow("4D then 5A") << QByteArray::fromHex("4d5a") << QByteArray::fromHex("0000a5ffff6d400092");
        // Five devices: the frame is max(answers, commands) + 2 (no extra answer byte).
        QTest::newRow("five B2")
            << QByteArray::fromHex("b2b2b2b2b2")
            << (QByteArray::fromHex("0000") + QByteArray::fromHex("4d00000000000000000000b2").repeated(4)
                + QByteArray::fromHex("4d00000000000000004000b2"));
    }

    void framesCarryOneCommandPerDevice()
    {
        QFETCH(QByteArray, types);
        QFETCH(QByteArray, frame);
        cTorvLink link(1, 4);
        Discover(link, std::vector<UBYTE>(types.begin(), types.end()));
        QCOMPARE(int(link.GetDeviceCount()), int(types.size()));
        link.SetChannelLevel(0, 0);
        QCOMPARE(LinkFrame(link), frame);
        QVERIFY(frame.size() <= cTorvLink::kMaxFrameLength);
    }

    void repliesUpdateKnownDevicesAndFindNewOnes()
    {
        cTorvLink link(0, 3);
        Parse(link, { 0, 0, 0x4D });
        QCOMPARE(link.GetDeviceCount(), UBYTE(1));
        QCOMPARE(link.GetCurrentDevice(), UBYTE(0));

        // Device 0 answers 0x12 (sent inverted); a 5A joins behind it with a cleared answer.
        Parse(link, { 0, 0, 0x4D, UBYTE(~0x12), 0x5A });
        QCOMPARE(link.GetDeviceCount(), UBYTE(2));
        QCOMPARE(link.GetSlot(0).mAnswer[0], UBYTE(0x12));
        QCOMPARE(link.GetSlot(1).mType, UBYTE(0x5A));
        QCOMPARE(link.GetCurrentDevice(), UBYTE(0)); // a 5A never takes the levels

        // The 5A answers three bytes; a 7C joins and becomes the current device.
        Parse(link, { 0, 0, 0x4D, UBYTE(~0x12), 0x5A, UBYTE(~1), UBYTE(~2), UBYTE(~3), 0x7C });
        QCOMPARE(link.GetDeviceCount(), UBYTE(3));
        const sTorvLinkSlot fiveA = link.GetSlot(1);
        QCOMPARE(fiveA.mAnswer[0], UBYTE(1));
        QCOMPARE(fiveA.mAnswer[1], UBYTE(2));
        QCOMPARE(fiveA.mAnswer[2], UBYTE(3));
        QCOMPARE(link.GetCurrentDevice(), UBYTE(2));
        link.SetChannelLevel(4, 0);
        QCOMPARE(link.GetSlot(2).mLevelBytes[1], UBYTE(0x40));

        // A byte that is no device type where device 1 should be ends the chain there.
        Parse(link, { 0, 0, 0x4D, UBYTE(~0x12), 0x00, 0, 0, 0, 0x7C, 0 });
        QCOMPARE(link.GetDeviceCount(), UBYTE(1));
        for (int i = 1; i < cTorvLink::kMaxDevices; ++i)
            QCOMPARE(link.GetSlot(i).mType, sTorvLinkSlot::kUnused);
    }

    void aFullChainTakesNoSixthDevice()
    {
        cTorvLink link(0, 3);
        Discover(link, { 0x4D, 0x4D, 0x4D, 0x4D, 0x4D });
        QCOMPARE(link.GetDeviceCount(), UBYTE(5));
        Parse(link, { 0, 0, 0x4D, 0xFF, 0x4D, 0xFF, 0x4D, 0xFF, 0x4D, 0xFF, 0x4D, 0xFF, 0x4D });
        QCOMPARE(link.GetDeviceCount(), UBYTE(5));
    }

    void shortRepliesAreNotReadPastTheirEnd()
    {
        cTorvLink link(0, 3);
        Discover(link, { 0x4D, 0x5A });
        vxtest::cReportCapture reports;
        // The 5A's three answer bytes are cut off: it keeps its old answer.
        Parse(link, { 0, 0, 0x4D, UBYTE(~0x21), 0x5A, UBYTE(~9) });
        QCOMPARE(link.GetDeviceCount(), UBYTE(2));
        QCOMPARE(link.GetSlot(0).mAnswer[0], UBYTE(0x21));
        QCOMPARE(link.GetSlot(1).mAnswer[0], UBYTE(0));
        QVERIFY(reports.HasError(QStringLiteral("ends inside device 1")));

        // Nothing at all after the lead bytes: nothing changes.
        Parse(link, { 0, 0 });
        QCOMPARE(link.GetDeviceCount(), UBYTE(2));
        Parse(link, {});
        QCOMPARE(link.GetDeviceCount(), UBYTE(2));
    }
};

VX_TEST_CLASS(tst_torvlink)

} // namespace tst_torvlink

#include "tst_torvlink.moc"
