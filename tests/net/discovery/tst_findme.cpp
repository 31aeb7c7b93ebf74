/*
 * Checks over real UDP datagrams on loopback which requests cFindMe answers, where the answer goes
 * and which bytes it holds. Each test builds an answerer on port 0, so the system picks a free
 * port, and a cRequester then sends to the port that GetLocalPort returns. Answers are collected
 * while a QTRY macro or qWait runs the event loop, so a count read without such a wait can be too
 * low.
 */
#include "net/discovery/discoverytesthelpers.h"
#include "net/discovery/findme.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>
#include <QUdpSocket>

namespace tst_findme {

using discoverytest::Loopback;
using discoverytest::ReadDatagram;

// A finder stand-in on loopback: sends raw requests to the answerer and collects the answers.
class cRequester
{
public:
    cRequester()
    {
        mSocket.bind(Loopback(), 0);
        QObject::connect(&mSocket, &QUdpSocket::readyRead, [this] {
            QByteArray payload;
            QHostAddress sender;
            quint16 port = 0;
            // Drains the socket completely, since Qt does not emit readyRead again for datagrams
            // left unread.
            while (ReadDatagram(mSocket, payload, sender, port)) {
                mAnswers.append(payload);
                mAnswerPorts.append(port);
            }
        });
    }
    void Send(const QByteArray& payload, quint16 port) { mSocket.writeDatagram(payload, Loopback(), port); }

    QUdpSocket mSocket;
    QList<QByteArray> mAnswers;
    QList<quint16> mAnswerPorts;
};

class tst_FindMe : public QObject
{
    Q_OBJECT

private slots:
    void answersOnlyItsFindText_data();
    void answersOnlyItsFindText();
    void answersEachRequesterOnItsOwnPort();
    void setAnswerReplacesTheName();
    void overlongAnswerIsCutAndReported();
};

void tst_FindMe::answersOnlyItsFindText_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<bool>("answered");

    QTest::newRow("exact text") << QByteArray("Dravo Find") << true;
    // The explicit lengths keep embedded zero bytes, where a plain literal would end at the first
    // one. A request counts up to its first zero byte: "Dravo Find\0xy" matches, while a leading
    // zero byte leaves an empty text.
    QTest::newRow("trailing zero byte") << QByteArray("Dravo Find", 11) << true;
    QTest::newRow("zero byte then more") << QByteArray("Dravo Find\0xy", 13) << true;
    QTest::newRow("trailing blank") << QByteArray("Dravo Find ") << false;
    QTest::newRow("one byte short") << QByteArray("Dravo Fin") << false;
    QTest::newRow("other family") << QByteArray("Ostrane Stagebox Find") << false;
    QTest::newRow("other case") << QByteArray("dravo find") << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("zero byte first") << QByteArray("\0Dravo Find", 11) << false;
}

void tst_FindMe::answersOnlyItsFindText()
{
    QFETCH(QByteArray, request);
    QFETCH(bool, answered);

    cFindMe answerer("Dravo Find", "Unit A", nullptr, 0);
    QVERIFY(answerer.GetLocalPort() != 0);
    QCOMPARE(answerer.GetAnswer(), QByteArray("Unit A", 7));

    cRequester requester;
    requester.Send(request, answerer.GetLocalPort());
    // A matching request sent afterwards: its answer comes after any answer to the first one, so
    // once it is here the first request has been dealt with.
    requester.Send("Dravo Find", answerer.GetLocalPort());
    const int expected = answered ? 2 : 1;
    QTRY_COMPARE(requester.mAnswers.size(), expected);
    // A wrongly answered first request would satisfy the expected count of 1 with its own answer;
    // this wait lets the second answer arrive and fail the next check.
    QTest::qWait(20);
    QCOMPARE(requester.mAnswers.size(), expected);
    for (const QByteArray& answer : requester.mAnswers)
        QCOMPARE(answer, QByteArray("Unit A", 7));
    for (quint16 port : requester.mAnswerPorts)
        QCOMPARE(port, answerer.GetLocalPort());
}

void tst_FindMe::answersEachRequesterOnItsOwnPort()
{
    cFindMe answerer("Dravo Find", "Unit A", nullptr, 0);
    cRequester first;
    cRequester second;
    first.Send("Dravo Find", answerer.GetLocalPort());
    second.Send("Dravo Find", answerer.GetLocalPort());
    first.Send("Dravo Find", answerer.GetLocalPort());
    // Two requests and one request must give two answers and one, so an answer sent to the wrong
    // requester changes both counts.
    QTRY_COMPARE(first.mAnswers.size(), 2);
    QTRY_COMPARE(second.mAnswers.size(), 1);
    QTest::qWait(20);
    QCOMPARE(first.mAnswers.size(), 2);
    QCOMPARE(second.mAnswers.size(), 1);
}

void tst_FindMe::setAnswerReplacesTheName()
{
    cFindMe answerer("Dravo Find", "Unit A", nullptr, 0);
    cRequester requester;

    // Latin-1 on the wire: one byte per character, no UTF-8 sequences.
    answerer.SetAnswer(QString::fromLatin1("B\xFChne \xC4"));
    // Seven characters and the zero byte make 8 bytes; in UTF-8 the two umlauts would take two
    // bytes each and give 10.
    QCOMPARE(answerer.GetAnswer(), QByteArray("B\xFChne \xC4", 8));
    requester.Send("Dravo Find", answerer.GetLocalPort());
    QTRY_COMPARE(requester.mAnswers.size(), 1);
    QCOMPARE(requester.mAnswers.at(0), QByteArray("B\xFChne \xC4", 8));

    // A null name still gets an answer, made of the terminator alone.
    answerer.SetAnswer(QString());
    requester.Send("Dravo Find", answerer.GetLocalPort());
    QTRY_COMPARE(requester.mAnswers.size(), 2);
    QCOMPARE(requester.mAnswers.at(1), QByteArray(1, '\0'));
}

void tst_FindMe::overlongAnswerIsCutAndReported()
{
    // Must exist before the answerer, whose constructor already cuts the text and reports it.
    vxtest::cReportCapture reports;
    cFindMe answerer("Dravo Find", QString(300, QLatin1Char('n')), nullptr, 0);
    QCOMPARE(reports.CountErrors("Answer text of 300 characters"), 1);
    // The limit counts the text without its terminator, so the answer is kDiscoveryTextMaxBytes +
    // 1 bytes long.
    QByteArray expected(kDiscoveryTextMaxBytes, 'n');
    expected.append('\0');
    QCOMPARE(answerer.GetAnswer(), expected);

    cRequester requester;
    requester.Send("Dravo Find", answerer.GetLocalPort());
    QTRY_COMPARE(requester.mAnswers.size(), 1);
    QCOMPARE(requester.mAnswers.at(0), expected);
}

VX_TEST_CLASS(tst_FindMe)

} // namespace tst_findme

#include "tst_findme.moc"
