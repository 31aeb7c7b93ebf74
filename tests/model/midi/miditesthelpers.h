// Fixtures of the MIDI tests: a transport that hands the manager scripted input and records what it
// transmits, and the bytes of recorded messages.
#pragma once

#include "model/midi/abstractmidisendreceiver.h"
#include "net/core/vxnetmessage.h"
#include "support/nettesthelpers.h"

#include <QByteArray>
#include <QList>
#include <algorithm>
#include <cstring>
#include <vector>

namespace vxmiditest {

class cFakeMIDITransport : public cAbstractMIDISendReceiver
{
public:
    UWORD Read(UBYTE* buffer) override
    {
        const int count = std::min<int>(static_cast<int>(mInput.size()), kReadBufferSize);
        std::memcpy(buffer, mInput.constData(), static_cast<std::size_t>(count));
        mInput.remove(0, count);
        ++mReads;
        return static_cast<UWORD>(count);
    }
    void Send(const UBYTE* bytes, UWORD length) override
    {
        mSent.append(reinterpret_cast<const char*>(bytes), length);
    }

    void Receive(const QByteArray& bytes) { mInput.append(bytes); }

    QByteArray mInput;
    QByteArray mSent;
    int mReads = 0;
};

inline QByteArray Bytes(const cVXNetMessage& message)
{
    return QByteArray(reinterpret_cast<const char*>(message.GetPayloadPointer(0)), message.GetLength());
}

// The payloads of the messages a probe received with `method`, one entry a message.
inline QList<QByteArray> Payloads(const vxtest::cRecordingProbe& probe, UWORD method)
{
    QList<QByteArray> payloads;
    for (const cVXNetMessage& message : probe.ReceivedWithMethod(method))
        payloads << Bytes(message);
    return payloads;
}

inline std::vector<UBYTE> Vector(const QByteArray& bytes)
{
    return std::vector<UBYTE>(bytes.begin(), bytes.end());
}

} // namespace vxmiditest
