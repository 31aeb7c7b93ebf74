// The UI firmware versions object against a fake "Firmware Versions Master" on the test router:
// the texts before and after linking, payloads with and without their NUL, other methods, the help
// version file, and texts replaced on the pump while the GUI thread reads them.
#include "net/files/uifirmwareversions.h"
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"

#include <QFile>
#include <QTest>
#include <atomic>
#include <thread>

namespace tst_uifirmwareversions {

using vxtest::MakeMessage;

std::vector<UBYTE> Bytes(const QByteArray& text)
{
    return std::vector<UBYTE>(text.begin(), text.end());
}

class tst_UIFirmwareVersions : public QObject
{
    Q_OBJECT

private slots:
    void TextsFillAfterLinking()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cFakeModelObject master("Firmware Versions Master", 4);
        master.SetValue(0x1000, Bytes(QByteArray("V1.40\0junk", 10)));
        master.SetValue(0x1001, Bytes("S2.1"));
        master.SetValue(0x1002, Bytes(QByteArray("D3\0", 3)));
        master.SetValue(0x1003, Bytes("M\xE9"));
        cUIFirmwareVersions versions;
        QCOMPARE(QByteArray(versions.GetObjectName()), QByteArray("UI Firmware Versions"));
        QVERIFY(versions.GetFirmwareVersion().isEmpty());
        QCOMPARE(versions.GetOperatingSystemVersion(), QStringLiteral("Operating System version unavailable"));
        QCOMPARE(versions.GetHelpSetVersion(), GetHelpVersion());
        runtime.Drain();
        QCOMPARE(versions.GetFirmwareVersion(), QStringLiteral("V1.40"));
        QCOMPARE(versions.GetSurfaceBoardDriverVersion(), QStringLiteral("S2.1")); // no NUL: up to the end
        QCOMPARE(versions.GetDSPBoardDriverVersion(), QStringLiteral("D3"));
        QCOMPARE(versions.GetMotorFaderDriverVersion(), QStringLiteral("M\u00E9")); // Latin-1

        // An empty payload empties the text; method 0x1004 goes to the base, which reports it.
        runtime.Post(MakeMessage(versions.GetHandle(), 0x1001, {}));
        vxtest::cReportCapture reports;
        runtime.Post(MakeMessage(versions.GetHandle(), 0x1004, Bytes("X9")));
        runtime.Drain();
        QVERIFY(versions.GetSurfaceBoardDriverVersion().isEmpty());
        QVERIFY(reports.HasError(QStringLiteral("Unknown Method: 1004")));
        QCOMPARE(versions.GetFirmwareVersion(), QStringLiteral("V1.40"));
    }

    void HelpVersionFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("version");
        QTest::newRow("two lines") << QByteArray("Help 2.3\nsecond\n") << QStringLiteral("Help 2.3\n");
        QTest::newRow("no line break") << QByteArray("Help 2.4") << QStringLiteral("Help 2.4");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("NUL") << QByteArray("Help\0 2.5\n", 10) << QStringLiteral("Help");
    }
    void HelpVersionFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, version);
        vxtest::cTemporaryDataTree tree;
        const QString path = tree.Path() + QStringLiteral("/Version.txt");
        QCOMPARE(ReadHelpVersion(path), QStringLiteral("Help version unavailable"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        QCOMPARE(ReadHelpVersion(path), version);
    }

    // Texts replaced on the pump while the GUI thread reads them (a data race would show under the
    // thread sanitizer; here every text read is one of the two whole texts).
    void ReadersNeverSeeAHalfReplacedText()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cFakeModelObject master("Firmware Versions Master", 4);
        cUIFirmwareVersions versions;
        runtime.Drain();
        runtime.StartPump();
        const QString first = QStringLiteral("V1.00-AAAAAAAAAAAAAAAAAAAAAAAA");
        const QString second = QStringLiteral("V2.00-BBBBBBBBBBBBBBBBBBBBBBBB");
        std::atomic<bool> done { false };
        std::thread writer([&] {
            for (int i = 0; i < 500; ++i)
                runtime.Post(MakeMessage(versions.GetHandle(), 0x1000, Bytes((i % 2 ? second : first).toLatin1())));
            done = true;
        });
        int reads = 0;
        while (!done.load() || reads < 100) {
            const QString text = versions.GetFirmwareVersion();
            QVERIFY(text.isEmpty() || text == first || text == second);
            ++reads;
        }
        writer.join();
        // The flood may have filled the pump's ring and lost its last message: the final text is
        // sent again once the ring is empty.
        QVERIFY(runtime.WaitUntilIdle());
        runtime.Post(MakeMessage(versions.GetHandle(), 0x1000, Bytes(second.toLatin1())));
        QTRY_COMPARE(versions.GetFirmwareVersion(), second);
        runtime.StopPump();
    }
};

VX_TEST_CLASS(tst_UIFirmwareVersions)
} // namespace tst_uifirmwareversions
#include "tst_uifirmwareversions.moc"
