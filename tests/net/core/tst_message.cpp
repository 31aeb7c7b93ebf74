/*
 * Checks the network message and the pools that lend it out. A message has header fields and a
 * payload accessed by byte offset; the tests fix its byte order, how its length relates to the
 * allocated buffer, what a copy takes over and how access past the length is refused. The pool
 * tests take messages with GetVXNetMessage, which picks the small or the large pool by length, and
 * give them back with ReturnVXNetMessage. A null result means that no message could be lent.
 */
#include "net/core/vxnetmessage.h"
#include "net/core/vxnetmessagepool.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>
#include <algorithm>
#include <cstring>
#include <vector>

namespace tst_message {

class tst_Message : public QObject
{
    Q_OBJECT
private slots:
    void payloadIsBigEndian()
    {
        cVXNetMessage message(8);
        message.SetUWORD(0x1234, 0);
        QCOMPARE(message.GetUBYTE(0), UBYTE(0x12));
        QCOMPARE(message.GetUBYTE(1), UBYTE(0x34));
        message.SetUBYTE(0xFF, 2);
        message.SetUBYTE(0xFE, 3);
        // The bytes 0xFF 0xFE form 0xFFFE, which is -2 as a signed 16-bit number.
        QCOMPARE(message.GetSWORD(2), SWORD(-2));
        message.SetULONG(0xA1B2C3D4u, 4);
        QCOMPARE(message.GetUBYTE(4), UBYTE(0xA1));
        QCOMPARE(message.GetUBYTE(7), UBYTE(0xD4));
        QCOMPARE(message.GetULONG(4), ULONG(0xA1B2C3D4u));
        message.SetSLONG(-5, 4);
        QCOMPARE(message.GetSLONG(4), SLONG(-5));
    }

    void setLengthKeepsOrReplacesBuffer()
    {
        cVXNetMessage message(4);
        message.SetUBYTE(7, 0);
        message.SetUBYTE(9, 1);
        // Kept to show that a shorter length reuses the same buffer: the address and the bytes
        // stay, and the allocated length remains 4.
        const UBYTE* before = message.GetPayloadPointer(0);
        message.SetLength(2);
        QCOMPARE(message.GetPayloadPointer(0), before);
        QCOMPARE(message.GetUBYTE(0), UBYTE(7));
        QCOMPARE(message.GetUBYTE(1), UBYTE(9));
        QCOMPARE(message.GetAllocatedLength(), UWORD(4));

        cVXNetMessage small(2);
        // 300 bytes do not fit into 2, so the buffer has to be replaced and the allocated length
        // grows with it.
        small.SetLength(300);
        QCOMPARE(small.GetLength(), UWORD(300));
        QCOMPARE(small.GetAllocatedLength(), UWORD(300));
    }

    void copyTakesHeaderAndPayload()
    {
        cVXNetMessage source(3);
        source.SetConnectionId(4);
        source.SetDestination(5);
        source.SetSource(6);
        source.SetMethod(0x1003);
        source.SetString("ab", 0);
        cVXNetMessage copy;
        copy.CopyFrom(source);
        QCOMPARE(copy.GetConnectionId(), UWORD(4));
        QCOMPARE(copy.GetDestination(), UWORD(5));
        QCOMPARE(copy.GetSource(), UWORD(6));
        QCOMPARE(copy.GetMethod(), UWORD(0x1003));
        QCOMPARE(copy.GetLength(), UWORD(3));
        // Three bytes are compared because the string's terminating zero is part of the payload;
        // "ab" fills the length of 3 exactly.
        QCOMPARE(std::memcmp(copy.GetPayloadPointer(0), "ab", 3), 0);

        cVXNetMessage empty;
        empty.SetMethod(9);
        // Copying from an empty message has to replace everything: the length drops to 0 and
        // connection 4 gives way to the default kNoConnection.
        copy.CopyFrom(empty);
        QCOMPARE(copy.GetLength(), UWORD(0));
        QCOMPARE(copy.GetMethod(), UWORD(9));
        QCOMPARE(copy.GetConnectionId(), kNoConnection);
    }

    // Payloads come from units over the network: nothing may read or write past the length.
    void accessesPastThePayloadAreRefused()
    {
        vxtest::cReportCapture capture;
        cVXNetMessage message(3);
        message.SetUBYTE(1, 0);
        message.SetUBYTE(2, 1);
        message.SetUBYTE(3, 2);
        // A word at offset 2 needs bytes 2 and 3, and the payload ends after byte 2. The whole
        // read is refused and gives 0, not half a value.
        QCOMPARE(message.GetUWORD(2), UWORD(0));
        QCOMPARE(message.GetULONG(0), ULONG(0));
        QCOMPARE(message.GetUBYTE(3), UBYTE(0));
        QCOMPARE(capture.CountErrors("Message read past payload"), 3);

        message.SetUWORD(0xFFFF, 2);
        message.SetString("toolong", 0);
        // Still 3, so neither refused write was done in part: the word would have put 0xFF here
        // and the string an 'o'.
        QCOMPARE(message.GetUBYTE(2), UBYTE(3));
        QCOMPARE(capture.CountErrors("Message write past payload"), 2);
        QVERIFY(message.GetPayloadPointer(4) == nullptr);
    }

    void stringReadStopsAtPayloadEnd()
    {
        cVXNetMessage message(4);
        std::memcpy(message.GetPayloadPointer(0), "abcd", 4); // no terminator
        char text[16];
        // The returned length does not count the terminator, which GetString adds to the buffer
        // even though the payload has none.
        QCOMPARE(message.GetString(0, text, sizeof text), std::size_t(4));
        QCOMPARE(QByteArray(text), QByteArray("abcd"));
        // A buffer of 3 holds two characters and the terminator, so "bcd" is cut to "bc".
        QCOMPARE(message.GetString(1, text, 3), std::size_t(2));
        QCOMPARE(QByteArray(text), QByteArray("bc"));
        QCOMPARE(message.GetString(9, text, sizeof text), std::size_t(0));
        QCOMPARE(QByteArray(text), QByteArray());
    }

    void poolChoiceBySize_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("payloadSize"); // 0: none
        QTest::newRow("empty") << 0 << 256;
        QTest::newRow("256") << 256 << 256;
        // One byte more than a small message holds, so the large pool has to serve it.
        QTest::newRow("257") << 257 << 15000;
        QTest::newRow("15000") << 15000 << 15000;
        QTest::newRow("15001") << 15001 << 0;
    }

    void poolChoiceBySize()
    {
        QFETCH(int, length);
        QFETCH(int, payloadSize);
        vxtest::cReportCapture capture;
        cVXNetMessagePool pools;
        sPooledVXNetMessage* message = pools.GetVXNetMessage(static_cast<UWORD>(length));
        if (payloadSize == 0) {
            QVERIFY(message == nullptr);
            QVERIFY(capture.HasError("Message too big for pools 15001"));
            return;
        }
        QVERIFY(message != nullptr);
        // The allocated length, unlike the requested one, tells which pool the message came from.
        QCOMPARE(int(message->mMessage.GetAllocatedLength()), payloadSize);
        pools.ReturnVXNetMessage(message);
    }

    void exhaustedSmallPoolDoesNotFallBack()
    {
        cVXNetMessagePool pools;
        std::vector<sPooledVXNetMessage*> taken;
        for (int i = 0; i < cVXNetMessagePool::kSmallCount; ++i)
            taken.push_back(pools.GetVXNetMessage(10));
        QVERIFY(taken.back() != nullptr);
        // The large pool could hold 10 bytes and is still full, as the next check shows, but small
        // requests must not drain it.
        QVERIFY(pools.GetVXNetMessage(10) == nullptr);
        QCOMPARE(pools.Large().GetFreeCount(), UWORD(cVXNetMessagePool::kLargeCount));

        // A returned message is the next one handed out.
        sPooledVXNetMessage* returned = taken[123];
        pools.ReturnVXNetMessage(returned);
        QCOMPARE(pools.GetVXNetMessage(1), returned);
    }

    void poolMakesMessagesAsTheyAreFirstTaken()
    {
        cVXNetMessagePool pools;
        // Nothing is made yet while all messages count as free, so the free count includes those
        // still to be made.
        QCOMPARE(pools.Small().GetMadeCount(), UWORD(0));
        QCOMPARE(pools.Small().GetFreeCount(), UWORD(cVXNetMessagePool::kSmallCount));
        std::vector<sPooledVXNetMessage*> taken;
        for (int i = 0; i < 3; ++i)
            taken.push_back(pools.GetVXNetMessage(10));
        QCOMPARE(pools.Small().GetMadeCount(), UWORD(3));
        QCOMPARE(pools.Small().GetFreeCount(), UWORD(cVXNetMessagePool::kSmallCount - 3));
        QCOMPARE(pools.Large().GetMadeCount(), UWORD(0));
        for (sPooledVXNetMessage* message : taken) {
            QVERIFY(message != nullptr);
            QCOMPARE(message->mMessage.GetAllocatedLength(), cVXNetMessagePool::kSmallPayload);
            // Finding each pointer once in the list proves that no message was lent twice.
            QCOMPARE(std::count(taken.begin(), taken.end(), message), 1);
        }

        // Returned messages are taken again before another is made.
        pools.ReturnVXNetMessage(taken[0]);
        pools.ReturnVXNetMessage(taken[2]);
        // Message 2 was returned last and therefore comes back first. The requested length, 200 or
        // 1, makes no difference within the small pool.
        QCOMPARE(pools.GetVXNetMessage(200), taken[2]);
        QCOMPARE(pools.GetVXNetMessage(1), taken[0]);
        QCOMPARE(pools.Small().GetMadeCount(), UWORD(3));
        // No returned message is left, so this request makes a new one; 256 is the longest length
        // the small pool serves.
        sPooledVXNetMessage* fourth = pools.GetVXNetMessage(256);
        QVERIFY(fourth != nullptr);
        QCOMPARE(std::count(taken.begin(), taken.end(), fourth), 0);
        QCOMPARE(pools.Small().GetMadeCount(), UWORD(4));
    }
};

VX_TEST_CLASS(tst_Message)

} // namespace tst_message

#include "tst_message.moc"
