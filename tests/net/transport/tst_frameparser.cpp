// The framing layer: frames the encoder writes come back intact however the stream is cut, bad
// frames are dropped with a report and the parser finds the next frame, and random or truncated
// streams never crash it or make it read outside its buffers.
#include "net/transport/connectionbase.h"
#include "net/transport/transporttesthelpers.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QRandomGenerator>
#include <QTest>

namespace tst_frameparser {

class cParserProbe : public cConnectionBase
{
public:
    void SendVXNetMessage(const cVXNetMessage&) override {}
    void SendUtilMessage(const UBYTE*, UWORD) override {}
    void VXNetMessageReceived(cVXNetMessage& message) override { mMessages.push_back(message); }
    void UtilMessageReceived(const UBYTE*, UWORD) override {}
    void UtilFrameReceived(const UBYTE* payload, UWORD length) override
    {
        mUtil.push_back(QByteArray(reinterpret_cast<const char*>(payload), length));
    }
    void Feed(const QByteArray& bytes, int piece)
    {
        for (qsizetype at = 0; at < bytes.size(); at += piece)
            MessageReceived(reinterpret_cast<const UBYTE*>(bytes.constData()) + at,
                            static_cast<ULONG>(std::min<qsizetype>(piece, bytes.size() - at)));
    }
    void Feed(const QByteArray& bytes) { Feed(bytes, static_cast<int>(std::max<qsizetype>(bytes.size(), 1))); }

    std::vector<cVXNetMessage> mMessages;
    std::vector<QByteArray> mUtil;
};

cVXNetMessage TestMessage(UWORD length, UWORD seed)
{
    cVXNetMessage message(length);
    message.SetConnectionId(static_cast<UWORD>(0x0100 + seed));
    message.SetDestination(static_cast<UWORD>(0x0200 + seed));
    message.SetSource(static_cast<UWORD>(0x0300 + seed));
    message.SetMethod(static_cast<UWORD>(0x1000 + seed));
    for (UWORD i = 0; i < length; ++i)
        message.SetUBYTE(static_cast<UBYTE>(i * 7 + seed), i);
    return message;
}

QByteArray EncodedFrame(const cVXNetMessage& message)
{
    cParserProbe encoder;
    const ULONG size = encoder.BuildVXNetFrame(message);
    return QByteArray(reinterpret_cast<const char*>(encoder.GetSendBuffer()), static_cast<qsizetype>(size));
}

QByteArray EncodedUtil(const QByteArray& payload)
{
    QByteArray frame(payload.size() + 4, Qt::Uninitialized);
    cConnectionBase::WriteUtilFrame(reinterpret_cast<const UBYTE*>(payload.constData()),
                                    static_cast<UWORD>(payload.size()), reinterpret_cast<UBYTE*>(frame.data()));
    return frame;
}

bool SameMessage(const cVXNetMessage& a, const cVXNetMessage& b)
{
    if (a.GetConnectionId() != b.GetConnectionId() || a.GetDestination() != b.GetDestination()
        || a.GetSource() != b.GetSource() || a.GetMethod() != b.GetMethod() || a.GetLength() != b.GetLength())
        return false;
    return a.GetLength() == 0 || std::memcmp(a.GetPayloadPointer(0), b.GetPayloadPointer(0), a.GetLength()) == 0;
}

// Longer than any frame: after it the parser waits for a start byte whatever its state was.
const QByteArray kFrameWindowFiller(65535 + 12, '\0');

class tst_FrameParser : public QObject
{
    Q_OBJECT

private slots:
    void encoderWritesTheWireLayout()
    {
        cVXNetMessage message(2);
        message.SetConnectionId(3);
        message.SetDestination(0x0102);
        message.SetSource(0x0A0B);
        message.SetMethod(0x1000);
        message.SetUWORD(0x1234, 0);
        QCOMPARE(vxtransporttest::Hex(EncodedFrame(message)), QByteArray("F0 00 03 01 02 0A 0B 10 00 00 02 12 34 F7"));
        QCOMPARE(vxtransporttest::Hex(EncodedUtil(QByteArray::fromHex("0103c350"))),
                 QByteArray("E0 00 04 01 03 C3 50 E7"));
    }

    void framesSurviveAnySplit_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("piece");
        for (int length : { 0, 1, 2, 300, 15000, 65535 })
            for (int piece : { 1, 3, 11, 256, 1 << 20 })
                QTest::addRow("payload %d in pieces of %d", length, piece) << length << piece;
    }

    void framesSurviveAnySplit()
    {
        QFETCH(int, length);
        QFETCH(int, piece);
        const cVXNetMessage first = TestMessage(static_cast<UWORD>(length), 1);
        const cVXNetMessage second = TestMessage(2, 2);
        const QByteArray util = QByteArray::fromHex("0203c351");
        // Noise between frames is dropped and counted.
        const QByteArray stream = EncodedFrame(first) + "\x11\x22" + EncodedUtil(util) + EncodedFrame(second);

        cParserProbe parser;
        vxtest::cReportCapture reports;
        parser.Feed(stream, piece);

        QCOMPARE(parser.mMessages.size(), std::size_t(2));
        QVERIFY(SameMessage(parser.mMessages[0], first));
        QVERIFY(SameMessage(parser.mMessages[1], second));
        QCOMPARE(parser.mUtil.size(), std::size_t(1));
        QCOMPARE(parser.mUtil[0], util);
        QCOMPARE(parser.GetDiscardedCount(), UWORD(2));
        QCOMPARE(parser.GetReceivedCount(), ULONG(2));
        QVERIFY(reports.Errors().isEmpty());
    }

    // A wrong end byte drops the frame with a report; that byte is examined again, so a frame
    // that starts exactly there is received.
    void wrongEndByteRescansFromThatByte_data()
    {
        QTest::addColumn<bool>("util");
        QTest::addColumn<QString>("report");
        QTest::newRow("object frame") << false << "Invalid VXNetMessage Data Packet! - No message delimiter mConnectionId = 65535";
        QTest::newRow("util frame") << true << "Invalid Util Data Packet! - No message delimiter, mConnectionId = 65535";
    }

    void wrongEndByteRescansFromThatByte()
    {
        QFETCH(bool, util);
        QFETCH(QString, report);
        QByteArray broken = util ? EncodedUtil("BYE") : EncodedFrame(TestMessage(4, 5));
        broken.chop(1); // the next frame's start byte takes the end byte's place
        const cVXNetMessage next = TestMessage(3, 6);

        cParserProbe parser;
        vxtest::cReportCapture reports;
        parser.Feed(broken + EncodedFrame(next), 1);

        QCOMPARE(parser.mMessages.size(), std::size_t(1));
        QVERIFY(SameMessage(parser.mMessages[0], next));
        QVERIFY(parser.mUtil.empty());
        QCOMPARE(reports.CountErrors(report), 1);
    }

    // A frame cut anywhere and never completed swallows what follows up to its declared length;
    // once that window has passed, the next frame arrives intact and nothing false was delivered.
    void truncatedFrameThenNextFrame_data()
    {
        QTest::addColumn<bool>("util");
        QTest::addColumn<int>("cut");
        for (int cut : { 1, 2, 5, 10, 11, 40, 299 })
            QTest::addRow("object frame cut after %d", cut) << false << cut;
        for (int cut : { 1, 2, 3, 100 })
            QTest::addRow("util frame cut after %d", cut) << true << cut;
    }

    void truncatedFrameThenNextFrame()
    {
        QFETCH(bool, util);
        QFETCH(int, cut);
        const QByteArray whole = util ? EncodedUtil(QByteArray(200, 'u')) : EncodedFrame(TestMessage(300, 7));
        const cVXNetMessage next = TestMessage(5, 8);

        cParserProbe parser;
        vxtest::cReportCapture reports;
        parser.Feed(whole.left(cut) + kFrameWindowFiller + EncodedFrame(next), 97);

        QCOMPARE(parser.mMessages.size(), std::size_t(1));
        QVERIFY(SameMessage(parser.mMessages[0], next));
        QVERIFY(parser.mUtil.empty());
        QCOMPARE(reports.Errors().size(), 1);
    }

    // A million random chunks of random bytes with valid frames among them: no crash (run it under
    // the sanitizer build as well), reports for the broken frames, and afterwards the parser
    // still takes frames.
    void randomChunksNeverBreakTheParser()
    {
        QRandomGenerator random(20240611);
        cParserProbe parser;
        vxtest::cReportCapture reports;
        const QByteArray valid = EncodedFrame(TestMessage(4, 9));
        QByteArray chunk;
        const QByteArray console = vxtest::CaptureStdout([&] {
            for (int i = 0; i < 1000000; ++i) {
                if (i % 1000 == 0) {
                    parser.Feed(valid);
                    continue;
                }
                chunk.resize(1 + random.bounded(64));
                // Bias towards the frame bytes, so that frames start and end often.
                for (char& byte : chunk) {
                    const quint32 pick = random.bounded(16);
                    byte = pick == 0 ? char(0xF0) : pick == 1 ? char(0xE0) : pick == 2 ? char(0xF7)
                         : pick == 3 ? char(0xE7) : pick < 8 ? char(0) : char(random.bounded(256));
                }
                parser.Feed(chunk);
            }
        });
        QVERIFY(console.contains("No message delimiter"));
        QVERIFY(parser.GetReceivedCount() > 0);
        QVERIFY(!reports.Errors().isEmpty());

        const std::size_t before = parser.mMessages.size();
        const cVXNetMessage probe = TestMessage(6, 10);
        parser.Feed(kFrameWindowFiller + EncodedFrame(probe), 1000);
        QCOMPARE(parser.mMessages.size(), before + 1);
        QVERIFY(SameMessage(parser.mMessages.back(), probe));
    }
};

VX_TEST_CLASS(tst_FrameParser)

} // namespace tst_frameparser

#include "tst_frameparser.moc"
