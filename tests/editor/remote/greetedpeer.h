// A greeted raw client on a program's object port, as any host on the network could be: it greets,
// finds objects by name and writes to them, and reads the answers it is sent.
#pragma once

#include "net/core/netmethods.h"
#include "net/core/vxtypes.h"
#include "support/childprocess.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QTcpSocket>

namespace vxremotetest {

inline QByteArray Word(UWORD word)
{
    QByteArray bytes;
    return bytes.append(char(word >> 8)).append(char(word & 0xFF));
}

// A library's key (name, location, type) and a library message (key, row count, rows) as the
// "Library Manager" takes them.
inline QByteArray LibraryKey(const QByteArray& name, int location, const QByteArray& type = "GATE")
{
    return name.leftJustified(19, '\0') + char(location) + type.leftJustified(13, '\0');
}
inline QByteArray LibraryPayload(const QByteArray& key, const QList<QByteArray>& rows)
{
    QByteArray bytes = key + char(rows.size());
    for (const QByteArray& row : rows)
        bytes += Word(UWORD(row.size())) + row;
    return bytes;
}

class cGreetedPeer
{
public:
    static constexpr UWORD kHandle = 0x0321;
    static constexpr int kWaitMs = 10000;

    explicit cGreetedPeer(quint16 port)
    {
        mSocket.connectToHost(QHostAddress::LocalHost, port);
        const QByteArray hello = QByteArray::fromHex("01030009");
        mSocket.write(QByteArray(1, char(0xE0)) + Word(UWORD(hello.size())) + hello + char(0xE7));
    }

    // A frame from `source` (a handle of the peer's own; kHandle unless given).
    static QByteArray ObjectFrame(UWORD destination, UWORD method, const QByteArray& payload, UWORD source = kHandle)
    {
        QByteArray frame(1, char(0xF0));
        frame += Word(0) + Word(destination) + Word(source) + Word(method) + Word(UWORD(payload.size()));
        return frame + payload + char(0xF7);
    }
    void Send(UWORD destination, UWORD method, const QByteArray& payload, UWORD source = kHandle)
    {
        mSocket.write(ObjectFrame(destination, method, payload, source));
    }
    // The handle the program's registry answers for the name (0 when none came).
    UWORD Find(const QByteArray& name)
    {
        StartFind(name);
        UWORD handle = 0;
        vxtest::WaitUntil([&] { return (handle = FoundHandle()) != 0 || mFindAnswered; }, kWaitMs);
        return handle;
    }
    // The same in two steps, for a caller that must not wait: the question, then the handle once
    // the answer is there (0 before, and when the name is not known). A program handles the
    // messages of one connection in order, so an answer also says the ones before it were handled.
    void StartFind(const QByteArray& name)
    {
        ClearAnswers();
        mFindAnswered = false;
        Send(0, M_REG_FIND_OBJECT, name + '\0');
    }
    UWORD FoundHandle()
    {
        Read();
        for (qsizetype i = 0; i < mReplies.size(); ++i) {
            if (mReplies.at(i).mSource != 0)
                continue;
            const sReply reply = mReplies.takeAt(i);
            mFindAnswered = true;
            if (reply.mMethod != M_REPLY_OK || reply.mPayload.size() < 2)
                return 0;
            return UWORD((quint8(reply.mPayload[0]) << 8) | quint8(reply.mPayload[1]));
        }
        return 0;
    }
    // Waits for an answer (M_REPLY_OK or M_REPLY_FAIL) from the handle; its method, 0 when none came.
    // Its payload is kept (LastAnswerPayload).
    UWORD WaitForAnswerFrom(UWORD source, int timeoutMs = kWaitMs)
    {
        UWORD method = 0;
        mLastAnswerPayload.clear();
        vxtest::WaitUntil(
            [&] {
                Read();
                for (qsizetype i = 0; i < mReplies.size(); ++i)
                    if (mReplies.at(i).mSource == source) {
                        const sReply reply = mReplies.takeAt(i);
                        method = reply.mMethod;
                        mLastAnswerPayload = reply.mPayload;
                        return true;
                    }
                return false;
            },
            timeoutMs);
        return method;
    }
    QByteArray LastAnswerPayload() const { return mLastAnswerPayload; }
    void ClearAnswers() { Read(), mReplies.clear(); }

private:
    struct sReply
    {
        UWORD mSource = 0;
        UWORD mMethod = 0;
        QByteArray mPayload;
    };
    // Collects the M_REPLY_OK and M_REPLY_FAIL frames; skips util frames and everything else.
    void Read()
    {
        mBuffer += mSocket.readAll();
        for (;;) {
            if (mBuffer.size() >= 3 && quint8(mBuffer[0]) == 0xE0) {
                const int end = 3 + ((quint8(mBuffer[1]) << 8) | quint8(mBuffer[2])) + 1;
                if (mBuffer.size() < end)
                    return;
                mBuffer.remove(0, end);
            } else if (mBuffer.size() >= 11 && quint8(mBuffer[0]) == 0xF0) {
                const int length = (quint8(mBuffer[9]) << 8) | quint8(mBuffer[10]);
                if (mBuffer.size() < 11 + length + 1)
                    return;
                const UWORD method = UWORD((quint8(mBuffer[7]) << 8) | quint8(mBuffer[8]));
                const UWORD source = UWORD((quint8(mBuffer[5]) << 8) | quint8(mBuffer[6]));
                if (method == M_REPLY_OK || method == M_REPLY_FAIL)
                    mReplies << sReply { source, method, mBuffer.mid(11, length) };
                mBuffer.remove(0, 11 + length + 1);
            } else if (!mBuffer.isEmpty() && quint8(mBuffer[0]) != 0xE0 && quint8(mBuffer[0]) != 0xF0) {
                mBuffer.remove(0, 1);
            } else {
                return;
            }
        }
    }

    QTcpSocket mSocket;
    QByteArray mBuffer;
    QList<sReply> mReplies;
    QByteArray mLastAnswerPayload;
    bool mFindAnswered = false;
};

} // namespace vxremotetest
