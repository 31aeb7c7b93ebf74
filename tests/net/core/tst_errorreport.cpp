/*
 * Checks where reported errors and events go and how their text is built. The tests report inside
 * CaptureStdout to get the console output, and a cReportCapture collects what reaches the log: an
 * error goes to both, an event to the log alone. The last test reports from four threads at once
 * and expects whole lines.
 */
#include "net/core/errorreport.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>
#include <QThread>

namespace tst_errorreport {

class tst_ErrorReport : public QObject
{
    Q_OBJECT
private slots:
    void errorLineOnConsoleAndEventLog()
    {
        vxtest::cReportCapture capture;
        const QByteArray out = vxtest::CaptureStdout([] {
            ReportError("VXNet/QT/TCPConnection", 156, "void f()",
                        "CONNECTION HELLO received with version: %d should be %d", 2, 3);
        });
        // Prefix, formatted text, a tab, then file and line; the function signature does not
        // appear. The console copy adds a newline that the logged one lacks.
        const QByteArray expected =
            "ERROR: CONNECTION HELLO received with version: 2 should be 3\t(VXNet/QT/TCPConnection:156)";
        QCOMPARE(out, expected + "\n");
        QCOMPARE(capture.Errors(), QStringList { QString::fromLatin1(expected) });
        QVERIFY(capture.Events().isEmpty());
    }

    void eventGoesOnlyToTheLog()
    {
        vxtest::cReportCapture capture;
        const QByteArray out = vxtest::CaptureStdout([] {
            ReportEvent("VXNet/QT/TCPConnection", 1, "", "Connection made to %s", "127.0.0.1");
        });
        QVERIFY(out.isEmpty());
        QCOMPARE(capture.Events(), QStringList { QStringLiteral("Connection made to 127.0.0.1") });
        QVERIFY(capture.Errors().isEmpty());
    }

    void longMessageIsCutToTheBuffer()
    {
        vxtest::cReportCapture capture;
        const QByteArray text(600, 'x');
        vxtest::CaptureStdout([&] { ReportError("f", 1, "", "%s", text.constData()); });
        const QString line = capture.Errors().value(0);
        // Of 600 characters 511 remain, and the cut hits the message alone: the prefix and the
        // place after the tab stay whole.
        QCOMPARE(line, QStringLiteral("ERROR: ") + QString(511, QLatin1Char('x')) + QStringLiteral("\t(f:1)"));
    }

    // Outside text with conversion characters is printed as it is, never interpreted.
    void outsideTextIsNeverTheFormat()
    {
        vxtest::cReportCapture capture;
        // Used as a format, this text would fetch arguments nobody passed, and %n would even write
        // through one.
        const char* unitName = "%s%n%x";
        vxtest::CaptureStdout([&] { VX_REPORT_ERROR("Unit %s", unitName); });
        QVERIFY(capture.Errors().value(0).startsWith(QStringLiteral("ERROR: Unit %s%n%x\t(")));
    }

    void linesFromThreadsNeverInterleave()
    {
        vxtest::cReportCapture capture; // keeps the "no logger" debug line off the console
        const QByteArray out = vxtest::CaptureStdout([] {
            QList<QThread*> threads;
            for (int t = 0; t < 4; ++t) {
                // t is captured by value because the loop changes it while the threads run.
                threads << QThread::create([t] {
                    for (int i = 0; i < 200; ++i)
                        ReportError("thread", t, "", "%s", QByteArray(100, char('a' + t)).constData());
                });
                threads.last()->start();
            }
            // The threads are joined inside the captured function, so that their last lines are
            // still captured.
            for (QThread* thread : threads) {
                thread->wait();
                delete thread;
            }
        });
        const QList<QByteArray> lines = out.split('\n');
        QCOMPARE(lines.size(), 801); // 800 lines and the empty rest after the last line end
        for (int i = 0; i < 800; ++i) {
            const QByteArray& line = lines[i];
            // Index 7 is the first character after "ERROR: " and names the writing thread: 'c'
            // means thread 2. Lines may come in any thread order, but each must be whole.
            const char c = line.at(7);
            QCOMPARE(line, "ERROR: " + QByteArray(100, c) + "\t(thread:" + QByteArray::number(c - 'a') + ")");
        }
    }
};

VX_TEST_CLASS(tst_ErrorReport)

} // namespace tst_errorreport

#include "tst_errorreport.moc"
