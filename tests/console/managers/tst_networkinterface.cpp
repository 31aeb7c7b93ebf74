// "Network Interface": the interfaces file written and read back, static and DHCP, the temporary
// file rewritten whole (replaced, never written through into another file its name stands for), a
// missing interfaces file, the link state and the one object.
#include "console/managers/networkinterface.h"
#include "net/services/datafolders.h"
#include "support/nettesthelpers.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <unistd.h>

namespace tst_networkinterface {

using vxtest::cReportCapture;

// A file that can't be opened reads as empty, the same as an existing empty file, so a test that
// must tell the two apart asks QFile::exists().
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces any earlier content. A failed QVERIFY returns from this helper only: the failure is
// recorded, but the calling test runs on. The file is closed on return, so the content is on disk
// before the next step reads it.
void WriteAll(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Expected byte for byte at the start of each written file. It holds "auto eth0" but not "iface
// eth0", so the latter can be counted to find repeated interface sections.
constexpr char kHeader[] = "# This file describes the network interfaces available on your system\n"
                           "# and how to activate them. For more information, see interfaces(5).\n"
                           "# The loopback network interface\nauto lo\niface lo inet loopback\n"
                           "# The primary network interface\nauto eth0\n";

// Each test sets up the data tree and runtime, puts the interfaces file into the wanted state and
// only then calls Instance(), because the object reads that file when it is created.
// DestroyInstance() at the end makes the next Instance() start from the file again instead of from
// values left in memory.
class tst_NetworkInterface : public QObject
{
    Q_OBJECT

private slots:
    void staticAddressWithNullMaskAndGateway()
    {
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        WriteAll(GetInterfacesFile(), "");
        cNetworkInterface* network = cNetworkInterface::Instance();
        // With false as the last argument the setter only changes the value in memory; the file is
        // written by WriteFile() below.
        network->SetIPAddress(QHostAddress(QStringLiteral("192.168.1.1")), false);
        network->SetDHCP(false, false);
        QVERIFY(network->WriteFile());
        // Netmask and gateway were never set, so their keywords stay, each followed by a space and
        // no value.
        QCOMPARE(ReadAll(GetTmpInterfacesFile()),
                 QByteArray(kHeader) + "iface eth0 inet static\naddress 192.168.1.1\nnetmask \ngateway \n");
        // Twice: one copy.
        QVERIFY(network->WriteFile());
        QCOMPARE(ReadAll(GetTmpInterfacesFile()).count("iface eth0"), 1);
        cNetworkInterface::DestroyInstance();
    }

    // The temporary file is replaced whole: a second name of another file at its place (a hard
    // link) leaves that file as it was.
    void theTemporaryFileIsReplacedNotWrittenThrough()
    {
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        WriteAll(GetInterfacesFile(), "");
        // In the same folder as the temporary file, since a hard link can't cross file systems.
        const QString other = QFileInfo(GetTmpInterfacesFile()).path() + QStringLiteral("/other.txt");
        WriteAll(other, "kept\n");
        // link() fails if the new name already exists, so the name has to be free first.
        QFile::remove(GetTmpInterfacesFile());
        QCOMPARE(::link(QFile::encodeName(other).constData(), QFile::encodeName(GetTmpInterfacesFile()).constData()), 0);
        cNetworkInterface* network = cNetworkInterface::Instance();
        network->SetDHCP(true, false);
        QVERIFY(network->WriteFile());
        // Both names stood for one file, so opening the temporary name and truncating it would
        // have changed this content too.
        QCOMPARE(ReadAll(other), QByteArray("kept\n"));
        QVERIFY(ReadAll(GetTmpInterfacesFile()).startsWith(kHeader));
        cNetworkInterface::DestroyInstance();
    }

    void dhcpKeepsTheAddressesAsComments()
    {
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        WriteAll(GetInterfacesFile(), "");
        cNetworkInterface* network = cNetworkInterface::Instance();
        network->SetIPAddress(QHostAddress(QStringLiteral("10.0.0.7")), false);
        network->SetNetmask(QHostAddress(QStringLiteral("255.255.255.0")), false);
        network->SetGateway(QHostAddress(QStringLiteral("10.0.0.1")), false);
        // True as the last argument writes the file at once, with the three addresses set before
        // it; there is no WriteFile() call here.
        network->SetDHCP(true, true);
        const QByteArray written = ReadAll(GetTmpInterfacesFile());
        QVERIFY(written.endsWith("iface eth0 inet dhcp\n#address 10.0.0.7\n#netmask 255.255.255.0\n#gateway 10.0.0.1\n"));
        cNetworkInterface::DestroyInstance();

        // Read back as the interfaces file by a new object.
        WriteAll(GetInterfacesFile(), written);
        // The old object is gone, so these values can only come from the file: the addresses are
        // read even from lines starting with "#".
        network = cNetworkInterface::Instance();
        QVERIFY(network->IsDHCP());
        QVERIFY(!network->HasReadFailed());
        QCOMPARE(network->GetIPAddress(), QHostAddress(QStringLiteral("10.0.0.7")));
        QCOMPARE(network->GetNetmask(), QHostAddress(QStringLiteral("255.255.255.0")));
        QCOMPARE(network->GetGateway(), QHostAddress(QStringLiteral("10.0.0.1")));
        cNetworkInterface::DestroyInstance();
        // A line with both keywords: static wins; a line without digits gives the null address.
        WriteAll(GetInterfacesFile(), "iface eth0 inet static dhcp\naddress none\n");
        network = cNetworkInterface::Instance();
        QVERIFY(!network->IsDHCP());
        QVERIFY(network->GetIPAddress().isNull());
        cNetworkInterface::DestroyInstance();
    }

    void missingInterfacesFileSetsReadFailed()
    {
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        QFile::remove(GetInterfacesFile());
        // Has to exist before Instance(), as the error is reported while the object is being
        // created.
        cReportCapture reports;
        cNetworkInterface* network = cNetworkInterface::Instance();
        QVERIFY(network->HasReadFailed());
        QVERIFY(reports.HasError(QStringLiteral("Could not get file")));
        QVERIFY(network->GetIPAddress().isNull());
        QVERIFY(!network->IsDHCP());
        // The failed read must not leave an empty interfaces file behind.
        QVERIFY(!QFile::exists(GetInterfacesFile()));
        network->ClearReadFailed();
        QVERIFY(!network->HasReadFailed());
        cNetworkInterface::DestroyInstance();
        // A second call with no object left must do nothing.
        cNetworkInterface::DestroyInstance();
        // ExistingInstance() looks without creating; Instance() would make a new object here.
        QVERIFY(cNetworkInterface::ExistingInstance() == nullptr);
    }

    void linkState_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("up");
        // Count and fill character: one zero byte. A "\0" literal would give an empty array, which
        // is the third row's case.
        QTest::newRow("0") << QByteArray(1, '\0') << false;
        QTest::newRow("1") << QByteArray(1, '\1') << true;
        // Without a byte to read the state stays as it was, and a new object starts with the link
        // down.
        QTest::newRow("empty: kept") << QByteArray() << false;
    }
    void linkState()
    {
        QFETCH(QByteArray, payload);
        QFETCH(bool, up);
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        cNetworkInterface* network = cNetworkInterface::Instance();
        // Method 0x1000 carries the link state in its payload byte. Post() only queues the
        // message; Drain() has it handled before the check.
        runtime.Post(vxtest::MakeMessage(network->GetHandle(), 0x1000,
                                         std::vector<UBYTE>(payload.begin(), payload.end())));
        runtime.Drain();
        QCOMPARE(network->IsLinkUp(), up);
        cNetworkInterface::DestroyInstance();
    }
};

VX_TEST_CLASS(tst_NetworkInterface)

} // namespace tst_networkinterface

#include "tst_networkinterface.moc"
