// The answerer of a unit: listens on the discovery port and answers every datagram whose text
// (up to its first zero byte, or whole) equals its find text with the answer text in Latin-1 and
// one zero byte, sent to the source address and port of the request. Other datagrams are dropped.
//
// Lives on the thread that makes it and answers in that thread's event loop. SetAnswer may be
// called from any thread (the engine container passes a new unit name whenever it changes).
#pragma once

#include "net/discovery/unit.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>

class QUdpSocket;

class cFindMe : public QObject
{
    Q_OBJECT
public:
    // Binds to any local IPv4 address and `port` (the discovery port in the product; tests pass 0
    // for a port chosen by the system and read it with GetLocalPort). A failed bind is not
    // reported: the answerer then answers nothing.
    cFindMe(const QString& findText, const QString& answerText, QObject* parent = nullptr,
            quint16 port = kUnitDiscoveryPort);
    ~cFindMe() override;

    cFindMe(const cFindMe&) = delete;
    cFindMe& operator=(const cFindMe&) = delete;

    // Replaces the answer: the text in Latin-1 (at most 255 bytes) and one zero byte.
    void SetAnswer(const QString& answerText);

    const QString& GetFindText() const { return mFindText; }
    // The answer bytes, terminator included.
    QByteArray GetAnswer() const;
    // The bound port (0 when binding failed).
    quint16 GetLocalPort() const;

public slots:
    void UDPRead();

private:
    QString mFindText;
    QByteArray mFindBytes;
    mutable QMutex mAnswerLock; // guards mAnswer
    QByteArray mAnswer;
    QUdpSocket* mSocket;
};
