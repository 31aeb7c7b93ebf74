/*
 * Serves discovery requests from one UDP socket: its readyRead signal runs UDPRead, which compares
 * the text of a datagram with find bytes converted once in the constructor. The answer is kept
 * ready to send and has a lock because it can be replaced from another thread.
 */
#include "net/discovery/findme.h"

#include <QMutexLocker>
#include <QUdpSocket>

cFindMe::cFindMe(const QString& findText, const QString& answerText, QObject* parent, quint16 port)
    : QObject(parent)
    , mFindText(findText)
    , mFindBytes(DiscoveryTextToLatin1(findText, "Find text"))
    , mSocket(new QUdpSocket(this))
{
    SetAnswer(answerText);
    connect(mSocket, &QUdpSocket::readyRead, this, &cFindMe::UDPRead);
    mSocket->bind(QHostAddress(QHostAddress::AnyIPv4), port);
}

cFindMe::~cFindMe()
{
    // The socket is a child and outlives this destructor's body; cutting its signals first keeps
    // UDPRead from running on a partly destroyed object.
    disconnect(mSocket, nullptr, this, nullptr);
    mSocket->close();
}

void cFindMe::SetAnswer(const QString& answerText)
{
    // Converted before the lock is taken, which then covers only the assignment.
    QByteArray answer = DiscoveryTextToLatin1(answerText, "Answer text");
    answer.append('\0');
    QMutexLocker lock(&mAnswerLock);
    mAnswer = answer;
}

QByteArray cFindMe::GetAnswer() const
{
    QMutexLocker lock(&mAnswerLock);
    return mAnswer;
}

quint16 cFindMe::GetLocalPort() const
{
    return mSocket->localPort();
}

void cFindMe::UDPRead()
{
    // One readyRead may stand for several datagrams, so the queue is emptied each time.
    while (mSocket->hasPendingDatagrams()) {
        const qint64 size = mSocket->pendingDatagramSize();
        if (size < 0)
            break;
        // An empty datagram has size 0 and is still read below, which takes it off the queue.
        QByteArray payload(qsizetype(size), '\0');
        QHostAddress sender;
        quint16 senderPort = 0;
        const qint64 read = mSocket->readDatagram(payload.data(), size, &sender, &senderPort);
        if (read < 0)
            break;
        payload.truncate(qsizetype(read));

        if (DiscoveryTextOfPayload(payload) != mFindBytes)
            continue;
        // GetAnswer returns a copy made under the lock, so a SetAnswer meanwhile cannot alter the
        // bytes being sent.
        mSocket->writeDatagram(GetAnswer(), sender, senderPort);
    }
}
