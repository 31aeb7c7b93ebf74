// The message form of an editor's connection request: written and read back, and records that
// are cut short or lack a terminator.
#include "net/core/vxnetmessage.h"
#include "net/session/editorconnectionrequest.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_editorconnectionrequest {

// Pins the wire layout: editor name and host name, each closed by a zero byte, then connection id
// and handle as two-byte words, high byte first. Reading and writing return the offset just past
// the record, or 0 on refusal; a record takes at least 6 bytes, so 0 can't be mistaken for
// success.
class tst_EditorConnectionRequest : public QObject
{
    Q_OBJECT

private slots:
    void defaultRecord()
    {
        const sEditorConnectionRequest request;
        QVERIFY(request.mEditorName.empty());
        QVERIFY(request.mHostName.empty());
        QCOMPARE(request.mConnectionId, UWORD(0xFFFF));
        QCOMPARE(request.mHandle, UWORD(0xFFFF));
        // Even with both names empty, the two terminators and the two words remain: 1 + 1 + 2 + 2
        // = 6.
        QCOMPARE(request.GetMessageLength(), std::size_t(6));
    }

    void writesAndReadsBack()
    {
        sEditorConnectionRequest request { "FOH Editor", "10.0.0.7", 3, 0x1234 };
        QCOMPARE(request.GetMessageLength(), std::size_t(10 + 8 + 6));
        cVXNetMessage message(static_cast<UWORD>(request.GetMessageLength() + 2));
        // The result is an end offset, not a byte count: start 2 plus 24 record bytes gives 26.
        QCOMPARE(request.WriteToMessage(message, 2), UWORD(26));
        const QByteArray bytes(reinterpret_cast<const char*>(message.GetPayloadPointer(2)), 24);
        // The literal is split after the first zero because "\010" would be read as one octal
        // escape. The explicit 24 keeps the embedded zeros from ending the array early.
        QCOMPARE(bytes, QByteArray("FOH Editor\0" "10.0.0.7\0" "\x00\x03\x12\x34", 24));

        sEditorConnectionRequest back;
        QCOMPARE(back.ReadFromMessage(message, 2), UWORD(26));
        QCOMPARE(back, request);
    }

    void refusesWhatDoesNotFit_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("name without terminator") << QByteArray("Editor");
        QTest::newRow("host without terminator") << QByteArray("Editor\0host", 11);
        QTest::newRow("one word missing") << QByteArray("Editor\0host\0\x00\x01", 14);
        // Four bytes of names and a whole connection id leave a single byte for the handle.
        QTest::newRow("half a word missing") << QByteArray("E\0h\0\x00\x01\x00", 7);
    }

    void refusesWhatDoesNotFit()
    {
        QFETCH(QByteArray, payload);
        vxtest::cReportCapture capture;
        cVXNetMessage message(static_cast<UWORD>(payload.size()));
        for (int i = 0; i < payload.size(); ++i)
            message.SetUBYTE(static_cast<UBYTE>(payload[i]), static_cast<UWORD>(i));
        // Filled in beforehand, so that a refused read which had already stored some fields would
        // show in the comparison.
        sEditorConnectionRequest record { "kept", "kept too", 1, 2 };
        const sEditorConnectionRequest before = record;
        QCOMPARE(record.ReadFromMessage(message, 0), UWORD(0));
        QCOMPARE(record, before);
        QCOMPARE(capture.Errors().size(), 1);

        // Writing into a payload that is one byte too short writes nothing.
        cVXNetMessage small(static_cast<UWORD>(before.GetMessageLength() - 1));
        for (UWORD i = 0; i < small.GetLength(); ++i)
            small.SetUBYTE(0xAA, i);
        QCOMPARE(before.WriteToMessage(small, 0), UWORD(0));
        // The record needs 4 + 8 + 6 = 18 bytes and gets 17; a write begun before the length check
        // would have replaced this filler with 'k'.
        QCOMPARE(small.GetUBYTE(0), UBYTE(0xAA));
    }
};

VX_TEST_CLASS(tst_EditorConnectionRequest)

} // namespace tst_editorconnectionrequest

#include "tst_editorconnectionrequest.moc"
