// The FTP client against a loopback FTP server (pyftpdlib from the Debian package
// python3-pyftpdlib, started on a free port on 127.0.0.1 with anonymous write access): queued
// downloads run before a queued upload and TransferQueueEmpty follows the last transfer; failures
// are reported and the queue goes on; nothing happens before a connection.
#include "editor/external/ftpclient.h"
#include "support/freeport.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace tst_ftpclient {

// Runs cFTPClient against a real server process and compares files byte for byte on both sides.
// Each test fills a served folder, starts cLoopbackFTPServer on it, connects, queues transfers and
// lets the event loop run until TransferQueueEmpty arrives. Start returns only when the port
// accepts connections, so it must succeed before ConnectToHost is called. Errors are read from a
// report capture, and the whole class is skipped when this interpreter cannot import the server
// module.
constexpr char kPython[] = "/usr/bin/python3";

// False when the file cannot be opened or takes fewer bytes than given. An existing file is
// replaced, and the destructor closes it before the caller goes on.
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A missing file and an empty one both give an empty array, so a test that cares about the
// difference has to check for existence as well.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The same size and seed give the same bytes on each run, so a failure can be repeated. The values
// span 0 to 255, line ends included, so a transfer that converts text would change them. Size 0
// gives an empty array.
QByteArray RandomBytes(int size, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    return bytes;
}

// The loopback FTP server of one test, serving `folder`.
class cLoopbackFTPServer
{
public:
    // Blocks until the interpreter exits. A failed import gives a non-zero exit code, and an
    // interpreter that cannot start or crashes gives a negative result, so each of these counts as
    // not available.
    static bool IsAvailable()
    {
        return QProcess::execute(QString::fromLatin1(kPython), { QStringLiteral("-c"), QStringLiteral("import pyftpdlib") })
            == 0;
    }

    // True once a test connection succeeds. False when the process does not start within 5
    // seconds, ends early, or still refuses after 100 attempts; with up to 100 ms for a connection
    // and a 50 ms pause each, that is about 15 seconds at most.
    bool Start(const QString& folder)
    {
        mPort = vxtest::FreeLoopbackPort();
        mProcess.setProcessChannelMode(QProcess::MergedChannels);
        // -i and -p bind the server to the loopback address and the chosen port, -d sets the
        // folder it serves, and -w lets the anonymous user write, which the upload needs.
        mProcess.start(QString::fromLatin1(kPython), { QStringLiteral("-m"), QStringLiteral("pyftpdlib"),
                                                       QStringLiteral("-i"), QStringLiteral("127.0.0.1"),
                                                       QStringLiteral("-p"), QString::number(mPort),
                                                       QStringLiteral("-d"), folder, QStringLiteral("-w") });
        if (!mProcess.waitForStarted(5000))
            return false;
        // Ready once it accepts connections.
        for (int attempt = 0; attempt < 100; ++attempt) {
            // A fresh socket for each attempt, so a refused one leaves no state behind. The
            // successful one closes on return; it only proves that the server listens.
            QTcpSocket socket;
            socket.connectToHost(QHostAddress(QHostAddress::LocalHost), mPort);
            if (socket.waitForConnected(100))
                return true;
            // A server that has already exited, for example because the port was taken, will never
            // accept, so the remaining attempts are dropped.
            if (mProcess.state() != QProcess::Running)
                return false;
            QTest::qWait(50);
        }
        return false;
    }
    ~cLoopbackFTPServer()
    {
        // The tests declare the server after their folders and before the client, so the client
        // goes first, then the server, then the folder it serves. Waiting for the end keeps the
        // process from using that folder while it is removed.
        mProcess.kill();
        mProcess.waitForFinished(5000);
    }
    // Zero until Start has chosen a port.
    quint16 Port() const { return mPort; }

private:
    QProcess mProcess;
    quint16 mPort = 0;
};

class tst_FTPClient : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the tests, and a skip here skips all of them.
    void initTestCase()
    {
        if (!cLoopbackFTPServer::IsAvailable())
            QSKIP("python3-pyftpdlib is not installed (scripts/setup.sh installs it): no loopback FTP server");
    }

    void downloadsRunBeforeTheUploadThenTheQueueIsEmpty()
    {
        QTemporaryDir served;
        QTemporaryDir local;
        // The sizes cover different cases: a large file, a small one, an empty one and an upload.
        // Different seeds make sure that content delivered under the wrong name is noticed.
        const QByteArray a = RandomBytes(300000, 1);
        const QByteArray b = RandomBytes(1000, 2);
        const QByteArray c = RandomBytes(0, 3);
        const QByteArray up = RandomBytes(50000, 4);
        QVERIFY(WriteFile(served.filePath(QStringLiteral("a.bin")), a));
        QVERIFY(WriteFile(served.filePath(QStringLiteral("b.bin")), b));
        QVERIFY(WriteFile(served.filePath(QStringLiteral("c.bin")), c));
        QVERIFY(WriteFile(local.filePath(QStringLiteral("up.bin")), up));
        cLoopbackFTPServer server;
        QVERIFY(server.Start(served.path()));

        cFTPClient client;
        QVERIFY(client.IsNetworkSessionOpen());
        // Before any connection nothing happens.
        client.QueueGet(QStringLiteral("a.bin"), local.filePath(QStringLiteral("early.bin")));
        // The early request is dropped, not kept for later: otherwise a second "get a.bin" would
        // turn up in the list of started transfers once the client connects.
        QVERIFY(!client.IsTransferring());
        // Not even an empty local file may be left by the dropped request.
        QVERIFY(!QFile::exists(local.filePath(QStringLiteral("early.bin"))));

        QStringList started;
        // Notes each transfer as it begins, with its direction, so the order can be compared with
        // the order of queueing.
        connect(&client, &cFTPClient::TransferStarted, this,
                [&started](const QString& name, bool upload) { started << (upload ? "put " : "get ") + name; });
        // The spies are set before connecting so that no signal is missed.
        QSignalSpy empty(&client, &cFTPClient::TransferQueueEmpty);
        QSignalSpy progress(&client, &cFTPClient::DataTransferProgress);
        // Anonymous: no user.
        client.ConnectToHost(QStringLiteral("127.0.0.1"), QString(), QString(), server.Port());
        client.QueueGet(QStringLiteral("a.bin"), local.filePath(QStringLiteral("a.bin")));
        // True straight after queueing, before the event loop has run, so a caller can rely on it
        // without waiting.
        QVERIFY(client.IsTransferring());
        // Queued second but expected last: the queueing order a, up, b, c has to run as a, b, c,
        // up.
        client.QueuePut(local.filePath(QStringLiteral("up.bin")), QStringLiteral("up.bin"));
        client.QueueGet(QStringLiteral("b.bin"), local.filePath(QStringLiteral("b.bin")));
        client.QueueGet(QStringLiteral("c.bin"), local.filePath(QStringLiteral("c.bin")));
        // Runs the event loop until the signal comes, for at most 20 seconds. The count of one
        // then shows that the queue was not called empty between the downloads and the upload.
        QVERIFY(empty.wait(20000));
        QCOMPARE(empty.count(), 1);
        QCOMPARE(started, (QStringList { QStringLiteral("get a.bin"), QStringLiteral("get b.bin"),
                                         QStringLiteral("get c.bin"), QStringLiteral("put up.bin") }));
        QVERIFY(!client.IsTransferring());
        QCOMPARE(ReadFile(local.filePath(QStringLiteral("a.bin"))), a);
        QCOMPARE(ReadFile(local.filePath(QStringLiteral("b.bin"))), b);
        // ReadFile alone could not tell an empty download from one that never made its file.
        QVERIFY(QFile::exists(local.filePath(QStringLiteral("c.bin"))));
        QCOMPARE(ReadFile(local.filePath(QStringLiteral("c.bin"))), c);
        QCOMPARE(ReadFile(served.filePath(QStringLiteral("up.bin"))), up);
        QVERIFY(progress.count() > 0);

        // Asked for only after the queue has emptied, so the uploaded file has to be in the list
        // too.
        QSignalSpy listed(&client, &cFTPClient::DirectoryListReady);
        client.RequestDirectoryList();
        QVERIFY(listed.wait(10000));
        QStringList names = client.GetDirectoryList();
        // Sorted because the order in which the server lists its files is not part of the test.
        names.sort();
        QCOMPARE(names, (QStringList { QStringLiteral("a.bin"), QStringLiteral("b.bin"), QStringLiteral("c.bin"),
                                       QStringLiteral("up.bin") }));
    }

    void failuresAreReportedAndTheQueueGoesOn()
    {
        QTemporaryDir served;
        QTemporaryDir local;
        QVERIFY(WriteFile(served.filePath(QStringLiteral("b.bin")), "bee"));
        cLoopbackFTPServer server;
        QVERIFY(server.Start(served.path()));
        // Created before the client so that it sees each error the client reports.
        vxtest::cReportCapture capture;

        cFTPClient client;
        QSignalSpy empty(&client, &cFTPClient::TransferQueueEmpty);
        client.ConnectToHost(QStringLiteral("127.0.0.1"), QString(), QString(), server.Port());
        // The failing download goes first, so the arrival of b.bin proves that the queue went on
        // after it.
        client.QueueGet(QStringLiteral("missing.bin"), local.filePath(QStringLiteral("missing.bin")));
        client.QueueGet(QStringLiteral("b.bin"), local.filePath(QStringLiteral("b.bin")));
        QVERIFY(empty.wait(20000));
        QVERIFY(capture.HasError(QStringLiteral("Failed to download file missing.bin")));
        // A failed download must not leave an empty or partial file that looks like a result.
        QVERIFY(!QFile::exists(local.filePath(QStringLiteral("missing.bin"))));
        QCOMPARE(ReadFile(local.filePath(QStringLiteral("b.bin"))), QByteArray("bee"));

        // A remote name that could carry a command is refused; a local file that cannot be made too.
        client.QueueGet(QStringLiteral("b.bin\r\nDELE b.bin"), local.filePath(QStringLiteral("x.bin")));
        // FTP commands end at a line break, so this name would reach the server as a RETR followed
        // by a separate DELE. The check that b.bin is still served, further down, confirms that no
        // delete took place.
        QVERIFY(capture.HasError(QStringLiteral("the remote name is empty or holds control characters")));
        client.QueueGet(QStringLiteral("b.bin"), local.filePath(QStringLiteral("no/such/folder/b.bin")));
        QVERIFY(capture.HasError(QStringLiteral("Failed to create file")));
        // Both requests were refused inside the call, so nothing is queued or running.
        QVERIFY(!client.IsTransferring());
        QVERIFY(QFile::exists(served.filePath(QStringLiteral("b.bin"))));

        // No server on a port: reported with the host.
        cFTPClient unreachable;
        // A client of its own, with a named user and a password, so that the search of the reports
        // below has something to look for. The port is a free one with no server started on it.
        unreachable.ConnectToHost(QStringLiteral("127.0.0.1"), QStringLiteral("user"), QStringLiteral("secret"),
                                  vxtest::FreeLoopbackPort());
        // The connection fails later, from the event loop, so the error is polled for instead of
        // checked at once.
        QTRY_VERIFY_WITH_TIMEOUT(capture.HasError(QStringLiteral("Could not connect to FTP server at host 127.0.0.1")),
                                 15000);
        // The password never reaches the reports.
        for (const QString& line : capture.Errors())
            QVERIFY(!line.contains(QStringLiteral("secret")));
    }
};

VX_TEST_CLASS(tst_FTPClient)

} // namespace tst_ftpclient

#include "tst_ftpclient.moc"
