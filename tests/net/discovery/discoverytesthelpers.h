// Helpers of the discovery tests: a scripted unit on loopback that answers find texts with fixed
// payloads (or stays silent) and counts the requests it received, and a readable form of sUnit
// for failure messages. Everything here binds and sends on 127.0.0.1 only.
#pragma once

#include "net/discovery/unit.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QTest>
#include <QUdpSocket>

namespace discoverytest {

// Long enough that a finder's own timer never fires during a test: ticks are driven by hand.
inline constexpr int kManualTickMs = 3600 * 1000;
// A quick tick for the tests that let the timer run.
inline constexpr int kFastTickMs = 50;

inline QHostAddress Loopback()
{
    return QHostAddress(QHostAddress::LocalHost);
}

inline sUnit MakeUnit(const QString& address, const QString& name, const QString& findText)
{
    return sUnit { QHostAddress(address), name, findText };
}

// Reads the next pending datagram of `socket`; false when there is none (or reading fails).
inline bool ReadDatagram(QUdpSocket& socket, QByteArray& payload, QHostAddress& sender, quint16& port)
{
    if (!socket.hasPendingDatagrams())
        return false;
    payload.resize(qsizetype(socket.pendingDatagramSize()));
    const qint64 read = socket.readDatagram(payload.data(), payload.size(), &sender, &port);
    if (read < 0)
        return false;
    payload.truncate(qsizetype(read));
    return true;
}

// A stand-in unit on 127.0.0.1 and a port of its own. Every received request is recorded; a
// request whose whole payload is a scripted find text is answered with that text's payload.
class cScriptedUnit
{
public:
    cScriptedUnit()
    {
        mSocket.bind(Loopback(), 0);
        QObject::connect(&mSocket, &QUdpSocket::readyRead, [this] { Read(); });
    }

    quint16 Port() const { return mSocket.localPort(); }
    void Answer(const QByteArray& findText, const QByteArray& payload) { mAnswers.insert(findText, payload); }
    void SetSilent(bool silent) { mSilent = silent; }
    const QList<QByteArray>& Requests() const { return mRequests; }
    QList<quint16> RequestPorts() const { return mRequestPorts; }

private:
    void Read()
    {
        QByteArray payload;
        QHostAddress sender;
        quint16 port = 0;
        while (ReadDatagram(mSocket, payload, sender, port)) {
            mRequests.append(payload);
            mRequestPorts.append(port);
            const auto answer = mAnswers.constFind(payload);
            if (!mSilent && answer != mAnswers.constEnd())
                mSocket.writeDatagram(answer.value(), sender, port);
        }
    }

    QUdpSocket mSocket;
    QHash<QByteArray, QByteArray> mAnswers;
    QList<QByteArray> mRequests;
    QList<quint16> mRequestPorts;
    bool mSilent = false;
};

// The sUnit carried by each emission a QSignalSpy recorded.
template <typename Spy>
QList<sUnit> UnitsOf(const Spy& spy)
{
    QList<sUnit> units;
    for (const QList<QVariant>& arguments : spy)
        units.append(arguments.at(0).template value<sUnit>());
    return units;
}

} // namespace discoverytest

// Readable sUnit values in QCOMPARE failure messages.
inline char* toString(const sUnit& unit)
{
    return QTest::toString(QStringLiteral("{%1, \"%2\", \"%3\"}")
                               .arg(unit.mAddress.toString(), unit.mUnitName, unit.mFindText));
}
