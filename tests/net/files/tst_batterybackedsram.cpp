// Battery-backed state on real files: two starts of a program keep a region's bytes, new files
// are zeros of the exact size, short files are grown (keeping their bytes) instead of faulting,
// failures fall back to memory, and a request past the end never gets an address outside a
// buffer.
#include "net/files/batterybackedsrammanager.h"
#include "net/files/filestesthelpers.h"
#include "net/files/markedrecords.h"
#include "support/nopermissionoverride.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <memory>

namespace tst_batterybackedsram {

constexpr ULONG kAudioCoreSRAMSize = 524288;

bool AllZero(const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const UBYTE*>(data);
    return std::all_of(bytes, bytes + size, [](UBYTE b) { return b == 0; });
}

class tst_BatteryBackedSRAM : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<vxfilestest::cTemporaryDataTree> mTree;

    static QString RunProbe(const QString& mode)
    {
        QProcess probe;
        probe.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/vxsramprobe"));
        probe.setArguments({ mode });
        probe.start();
        if (!probe.waitForFinished(60000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
            return QStringLiteral("probe failed: ") + probe.errorString() + QString::fromLocal8Bit(probe.readAllStandardError());
        return QString::fromLatin1(probe.readAllStandardOutput()).trimmed();
    }

private slots:
    void init()
    {
        mTree = std::make_unique<vxfilestest::cTemporaryDataTree>();
        QVERIFY(mTree->IsValid());
    }

    void cleanup() { mTree.reset(); }

    void twoStartsOfAProgramKeepTheBytes()
    {
        const QString file = GetAudioCoreSRAMFile();
        QVERIFY(file.endsWith(QStringLiteral("/SRAM/Audio Core SRAM")));
        QVERIFY(!QFileInfo::exists(GetSRAMFolder()));

        // Run 1 takes 1, 2, 3 and 15,600 bytes and writes 0xAB into the third region; run 2 makes
        // the same requests and finds the bytes there.
        QCOMPARE(RunProbe(QStringLiteral("write")), QString());
        QCOMPARE(QFileInfo(file).size(), qint64(kAudioCoreSRAMSize));
        const QByteArray bytes = vxfilestest::ReadAll(file);
        QCOMPARE(bytes.mid(0, 7), QByteArray("\x00\x00\x00\xab\xab\xab\x00", 7));
        QCOMPARE(RunProbe(QStringLiteral("read")), QStringLiteral("ab ab ab"));
        QCOMPARE(QFileInfo(file).size(), qint64(kAudioCoreSRAMSize));
    }

    void newFileIsZerosOfExactlyTheSize()
    {
        const QString file = GetSurfaceSRAMFile();
        {
            cBatteryBackedSRAMManager store(file, 262144, false);
            QVERIFY(store.IsMapped());
            void* region = store.AllocateBBSRAM(15600);
            QVERIFY(AllZero(region, 15600));
            QVERIFY(store.Contains(region));
        }
        QCOMPARE(QFileInfo(file).size(), qint64(262144));
    }

    void existingFileIsNeitherClearedNorResizedUnlessAsked()
    {
        const QString file = GetSRAMFolder() + QStringLiteral("test");
        QByteArray content(600, '\x11');
        content.append(QByteArray(100, '\x22'));
        QVERIFY(vxfilestest::WriteAll(file, content));
        {
            // Longer than the store: its first 600 bytes are mapped, the rest is left alone.
            cBatteryBackedSRAMManager store(file, 600, false);
            QVERIFY(store.IsMapped());
            auto* region = static_cast<UBYTE*>(store.AllocateBBSRAM(600));
            QCOMPARE(region[0], UBYTE(0x11));
            QCOMPARE(region[599], UBYTE(0x11));
            region[0] = 0x33;
        }
        QByteArray after = vxfilestest::ReadAll(file);
        QCOMPARE(after.size(), 700);
        QCOMPARE(after.at(0), '\x33');
        QCOMPARE(after.mid(600), QByteArray(100, '\x22'));

        {
            cBatteryBackedSRAMManager store(file, 600, true);
            QVERIFY(AllZero(store.AllocateBBSRAM(600), 600));
        }
        after = vxfilestest::ReadAll(file);
        QCOMPARE(after.left(600), QByteArray(600, '\0'));
        QCOMPARE(after.mid(600), QByteArray(100, '\x22'));
    }

    void shortFileIsGrownKeepingItsBytes()
    {
        const QString file = GetAudioCoreSRAMFile();
        QVERIFY(vxfilestest::WriteAll(file, QByteArray(1000, '\x5a')));
        vxtest::cReportCapture reports;
        {
            cBatteryBackedSRAMManager store(file, kAudioCoreSRAMSize, false);
            QVERIFY(store.IsMapped());
            QVERIFY(reports.HasError(QStringLiteral("SRAM File too short")));
            auto* kept = static_cast<UBYTE*>(store.AllocateBBSRAM(1000));
            QCOMPARE(kept[0], UBYTE(0x5a));
            QCOMPARE(kept[999], UBYTE(0x5a));
            // Beyond the old end: zeros, readable and writable without a fault.
            auto* grown = static_cast<UBYTE*>(store.AllocateBBSRAM(kAudioCoreSRAMSize - 1000));
            QVERIFY(AllZero(grown, kAudioCoreSRAMSize - 1000));
            grown[kAudioCoreSRAMSize - 1001] = 0x77;
        }
        const QByteArray after = vxfilestest::ReadAll(file);
        QCOMPARE(after.size(), int(kAudioCoreSRAMSize));
        QCOMPARE(after.left(1000), QByteArray(1000, '\x5a'));
        QCOMPARE(after.at(after.size() - 1), '\x77');
    }

    void exactFitSucceedsAndOverrunIsServedFromScratch()
    {
        vxtest::cReportCapture reports;
        cBatteryBackedSRAMManager store(GetSRAMFolder() + QStringLiteral("small"), 16, false);
        auto* first = static_cast<UBYTE*>(store.AllocateBBSRAM(10));
        // A request of 0 bytes returns the next free address and takes nothing.
        QCOMPARE(static_cast<UBYTE*>(store.AllocateBBSRAM(0)), first + 10);
        auto* last = static_cast<UBYTE*>(store.AllocateBBSRAM(6));
        QCOMPARE(last, first + 10);
        QVERIFY(store.Contains(last + 5));
        QCOMPARE(reports.Errors().size(), 0);

        // One byte more: reported with both lines, and served from memory outside the store.
        auto* over = static_cast<UBYTE*>(store.AllocateBBSRAM(1));
        QVERIFY(over);
        QVERIFY(!store.Contains(over));
        QCOMPARE(*over, UBYTE(0));
        *over = 0xFF;
        QCOMPARE(reports.CountErrors(QStringLiteral("Alloccation out of range. Size = 1")), 1);
        QCOMPARE(reports.CountErrors(QStringLiteral("mSizeOfSRAM = 10")), 1);

        // Every later request fails too, even one that would have fitted before.
        auto* later = static_cast<UBYTE*>(store.AllocateBBSRAM(0));
        QVERIFY(!store.Contains(later));
        QCOMPARE(reports.CountErrors(QStringLiteral("Alloccation out of range")), 2);
        QCOMPARE(first[0], UBYTE(0));
    }

    // Saved state that is not valid (a damaged or foreign file, a 2 GB file of zeros) is reset
    // by its owners: said once per store, with the file; a new file is reset without a word.
    void invalidSavedStateIsReportedWhenReset_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("random bytes") << QStringLiteral("random");
        QTest::newRow("2 GB of zeros") << QStringLiteral("huge");
        QTest::newRow("new file") << QStringLiteral("new");
    }
    void invalidSavedStateIsReportedWhenReset()
    {
        QFETCH(QString, kind);
        const QString file = GetSRAMFolder() + QStringLiteral("settings");
        if (kind == QStringLiteral("random")) {
            QByteArray bytes(4096, Qt::Uninitialized);
            for (int i = 0; i < bytes.size(); ++i)
                bytes[i] = char((i * 7919 + 13) & 0xFF);
            QVERIFY(vxfilestest::WriteAll(file, bytes));
        } else if (kind == QStringLiteral("huge")) {
            QVERIFY(vxfilestest::WriteAll(file, QByteArray()));
            QFile huge(file);
            QVERIFY(huge.open(QIODevice::ReadWrite) && huge.resize(qint64(2) * 1024 * 1024 * 1024));
        }
        vxtest::cReportCapture reports;
        cBatteryBackedSRAMManager store(file, 4096, false);
        std::unique_ptr<UBYTE[]> own;
        bool fresh = false;
        for (int owner = 0; owner < 3; ++owner) {
            AllocateMarkedRecords(&store, 100, 0x1234, 0x5678, own, fresh);
            QVERIFY(fresh);
        }
        const QString reset = QStringLiteral("The saved settings in ") + file + QStringLiteral(" are not valid");
        QCOMPARE(reports.CountErrors(reset), kind == QStringLiteral("new") ? 0 : 1);
        QCOMPARE(reports.CountErrors(QStringLiteral("SRAM File too long")), kind == QStringLiteral("huge") ? 1 : 0);
    }

    // A file that can be read but not written (a read-only data folder): the saved state is read
    // into memory, said once; nothing is written to the file.
    void readOnlyFileIsReadIntoMemory()
    {
        const QString file = GetSRAMFolder() + QStringLiteral("settings");
        const QByteArray saved = QByteArray(10, '\x42') + QByteArray(4086, '\0');
        QVERIFY(vxfilestest::WriteAll(file, saved));
        const QString folder = QFileInfo(file).absolutePath();
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        vxtest::cReportCapture reports;
        bool mapped = true;
        QByteArray read;
        {
            vxtest::cNoPermissionOverride obeyPermissions;
            cBatteryBackedSRAMManager store(file, 4096, false);
            mapped = store.IsMapped();
            auto* region = static_cast<UBYTE*>(store.AllocateBBSRAM(4096));
            read = QByteArray(reinterpret_cast<const char*>(region), 10);
            region[0] = 0x99; // memory only
        }
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(!mapped);
        QCOMPARE(read, QByteArray(10, '\x42'));
        QCOMPARE(reports.CountErrors(QStringLiteral("SRAM File cannot be written, the saved settings are read from it")), 1);
        QCOMPARE(vxfilestest::ReadAll(file), saved);
    }

    void unusableFileFallsBackToZeroedMemory_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("report");
        // A regular file stands where the folder should be: the store's file cannot be created.
        QTest::newRow("open fails") << QStringLiteral("blocker/SRAM") << QStringLiteral("Could not create SRAM File");
        // A device in place of the file is never opened (it could not be sized or mapped).
        QTest::newRow("a device") << QStringLiteral("/dev/null") << QStringLiteral("is not a plain file");
    }

    void unusableFileFallsBackToZeroedMemory()
    {
        QFETCH(QString, file);
        QFETCH(QString, report);
        if (!file.startsWith(QLatin1Char('/'))) {
            QVERIFY(vxfilestest::WriteAll(GetDataFolder() + QStringLiteral("blocker"), "not a folder"));
            file = GetDataFolder() + file;
        }
        vxtest::cReportCapture reports;
        cBatteryBackedSRAMManager store(file, 4096, false);
        QVERIFY(!store.IsMapped());
        QVERIFY(reports.HasError(report));
        QVERIFY(reports.HasError(QStringLiteral("SRAM kept in memory only")));

        // The whole size is there, zeroed and writable.
        auto* region = static_cast<UBYTE*>(store.AllocateBBSRAM(4096));
        QVERIFY(store.Contains(region));
        QVERIFY(AllZero(region, 4096));
        region[4095] = 1;
    }
};

VX_TEST_CLASS(tst_BatteryBackedSRAM)

} // namespace tst_batterybackedsram

#include "tst_batterybackedsram.moc"
