// A custom metering layout: its file written and read (bad parts, a wrong version), the network
// form both ways (an overrun stores nothing, unknown types are left out) and a show recall that
// waits for the mixer configuration.
#include "console/show/custommeteringmanager.h"
#include "net/files/filemanager.h"
#include "net/services/datafolders.h"
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace tst_custommeteringmanager {

using vxtest::cRecordingProbe;
using vxtest::cReportCapture;

// A file that cannot be opened gives an empty array, just as an empty file does, so a comparison
// with non-empty content also proves that the file exists.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The QVERIFY returns from this helper alone: after a failed open the calling test is marked as
// failed but still runs on. It needs a void return type for that.
void WriteAll(const QString& path, const QByteArray& content)
{
    CreateFolderForFile(path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

QByteArray VersionLine(int version)
{
    return cFile::VersionLine(ULONG(version)).toLatin1() + '\n';
}

// The second row is empty on purpose: it shows that a row without keys survives both the file and
// the network form.
tCustomMeteringRows Layout()
{
    return { { { STRIP_INPUT, 0 }, { STRIP_INPUT, 1 } }, {} };
}

// Each test declares the data tree and the runtime before the manager, so that they outlive it and
// the folder is set up when the constructor reads its file. The index given to the constructor is
// one less than the number in the file name: 0 goes with Custom1.dat, 1 with Custom2.dat and 3
// with Custom4.dat.
class tst_CustomMeteringManager : public QObject
{
    Q_OBJECT

private slots:
    void saveStateWritesTheFileAndInforms()
    {
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        auto manager = std::make_unique<cCustomMeteringManager>("Custom Metering Manager Name 0", 0);
        // Without a stored file the layout is one empty row, not an empty list.
        QCOMPARE(manager->GetRows(), tCustomMeteringRows { {} });
        cRecordingProbe page("Custom Metering Page");
        runtime.Subscribe(*manager, 0x1000, page, 0x1000);
        // Drops whatever subscribing has delivered, so that the single message counted below comes
        // from SaveState.
        page.Clear();
        QSignalSpy changed(manager.get(), &cCustomMeteringManager::SavedStateHasChanged);
        manager->SaveState(Layout());
        runtime.Drain();
        // A key is written as type, comma, number and semicolon, and a newline ends each row. The
        // last newline is therefore the empty second row.
        QCOMPARE(ReadAll(GetMeteringViewsFolder() + QStringLiteral("Custom1.dat")), VersionLine(1) + "1,0;1,1;\n\n");
        QCOMPARE(changed.count(), 1);
        const std::vector<cVXNetMessage> informed = page.ReceivedWithMethod(0x1000);
        QCOMPARE(int(informed.size()), 1);
        // Two bytes for the row count, 2 + 2 * 3 for the first row with its two keys and 2 for the
        // key count of the empty row make 12.
        QCOMPARE(int(informed[0].GetLength()), 12);
        tCustomMeteringRows rows;
        QVERIFY(cCustomMeteringManager::UnpackRows(informed[0], rows));
        QCOMPARE(rows, Layout());
        // A new manager reads it back.
        {
            // The registry lock is held just while the manager is destroyed. The block ends before
            // a manager with the same name is made.
            cRegistryLocker locker;
            manager.reset();
        }
        cCustomMeteringManager again("Custom Metering Manager Name 0", 0);
        QCOMPARE(again.GetRows(), Layout());
    }

    void readingSkipsBadParts_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QStringList>("errors");
        QTest::addColumn<bool>("rewritten");
        // Of the four parts, "x" and "3,4,5" are reported, the empty one between the two
        // semicolons is skipped silently, and "1,2" is kept.
        QTest::newRow("bad parts") << VersionLine(1) + "x;1,2;;3,4,5;\n" << QStringLiteral("1.2")
                                   << QStringList { "Invalid channel (x) from file", "Invalid channel (3,4,5) from file" }
                                   << false;
        // A missing number after the comma reads as 0 and is not reported.
        QTest::newRow("type without number") << VersionLine(1) + "4,;\n" << QStringLiteral("4.0") << QStringList() << false;
        QTest::newRow("only the version") << VersionLine(1) << QStringLiteral("") << QStringList() << false;
        // The key in the file is dropped although it is well formed, and the file is replaced by a
        // version 1 file with one empty row, without an error.
        QTest::newRow("wrong version") << VersionLine(2) + "1,2;\n" << QStringLiteral("") << QStringList() << true;
    }
    void readingSkipsBadParts()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, rows);
        QFETCH(QStringList, errors);
        QFETCH(bool, rewritten);
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        const QString path = GetMeteringViewsFolder() + QStringLiteral("Custom2.dat");
        // The file has to be there, and the capture running, before the manager is made, because
        // reading and its reports happen in the constructor.
        WriteAll(path, content);
        cReportCapture reports;
        cCustomMeteringManager manager("Custom Metering Manager Name 1", 1);
        QStringList shown;
        for (const QList<sChannelStripKey>& row : manager.GetRows()) {
            QStringList keys;
            for (const sChannelStripKey& key : row)
                keys << QStringLiteral("%1.%2").arg(int(key.mStripType)).arg(key.mStripNumber);
            shown << keys.join(QLatin1Char(' '));
        }
        // Rows are joined with a bar and keys with a space, so an empty text stands for one empty
        // row as well as for no rows.
        QCOMPARE(shown.join(QLatin1Char('|')), rows);
        // Together with the loop below, the equal count rules out reports that the row does not
        // expect.
        QCOMPARE(reports.Errors().size(), errors.size());
        for (const QString& error : errors)
            QVERIFY2(reports.HasError(error), qPrintable(reports.Errors().join('\n')));
        QCOMPARE(ReadAll(path) == content, !rewritten);
        if (rewritten)
            QCOMPARE(ReadAll(path), VersionLine(1) + "\n");
    }

    // The payload is a 16-bit row count, then for each row a 16-bit key count and three bytes per
    // key: two for the type, one for the number, high byte first. So 000103 is type 1, number 3.
    void networkRows_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("keys");
        QTest::addColumn<QByteArray>("passedOn");
        // One row of two keys: input 3, and type 30 (unknown, left out, also for the other subscribers).
        QTest::newRow("unknown type left out") << QByteArray::fromHex("0001" "0002" "000103" "001e05") << true << 1
                                               << QByteArray::fromHex("0001" "0001" "000103");
        QTest::newRow("all keys known") << QByteArray::fromHex("0002" "0001" "000103" "0000") << true << 1
                                        << QByteArray::fromHex("0002" "0001" "000103" "0000");
        // Three keys would need nine bytes, but only three follow, so even the complete first key
        // is not taken.
        QTest::newRow("key count past the end") << QByteArray::fromHex("0001" "0003" "000103") << false << 0 << QByteArray();
        QTest::newRow("row count past the end") << QByteArray::fromHex("0002" "0000") << false << 0 << QByteArray();
        QTest::newRow("empty") << QByteArray() << false << 0 << QByteArray();
    }
    void networkRows()
    {
        QFETCH(QByteArray, payload);
        QFETCH(bool, taken);
        QFETCH(int, keys);
        QFETCH(QByteArray, passedOn);
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        cCustomMeteringManager manager("Custom Metering Manager Name 2", 2);
        cRecordingProbe other("Other Page");
        cRecordingProbe writer("Writing Page");
        runtime.Subscribe(manager, 0x1000, other, 0x1000);
        runtime.Subscribe(manager, 0x1000, writer, 0x1000);
        other.Clear();
        writer.Clear();
        cReportCapture reports;
        // The message carries the writer's handle as its sender, which is how the manager can tell
        // it from the other subscriber.
        runtime.Post(vxtest::MakeMessage(manager.GetHandle(), 0x1000, std::vector<UBYTE>(payload.begin(), payload.end()),
                                         writer.GetHandle()));
        runtime.Drain();
        QCOMPARE(other.Count(0x1000), taken ? 1 : 0);
        // The writer hears the rows back only when some of its keys were left out.
        QCOMPARE(writer.Count(0x1000), taken && passedOn != payload ? 1 : 0);
        // Guards the call to back(), which must not be made on an empty vector.
        if (writer.Count(0x1000) == 1)
            QCOMPARE(vxtest::PayloadOf(writer.ReceivedWithMethod(0x1000).back()),
                     std::vector<UBYTE>(passedOn.begin(), passedOn.end()));
        // A refused payload has to leave an error, and an accepted one none, even if unknown keys
        // were left out of it.
        QCOMPARE(reports.Errors().isEmpty(), taken);
        if (taken) {
            QCOMPARE(int(manager.GetRows().value(0).size()), keys);
            const std::vector<UBYTE> received = vxtest::PayloadOf(other.ReceivedWithMethod(0x1000).back());
            // The other subscriber gets the rows packed anew: with type 30 left out, the key count
            // goes down from 2 to 1.
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(received.data()), qsizetype(received.size())), passedOn);
        }
        else
            QCOMPARE(manager.GetRows(), tCustomMeteringRows { {} });
    }

    void showRecallWaitsForTheConfiguration_data()
    {
        QTest::addColumn<bool>("configurationChanges");
        QTest::newRow("same configuration") << false;
        QTest::newRow("configuration changes") << true;
    }
    void showRecallWaitsForTheConfiguration()
    {
        QFETCH(bool, configurationChanges);
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        QTemporaryDir show;
        WriteAll(show.path() + QStringLiteral("/Custom4.dat"), VersionLine(1) + "13,2;\n");
        cCustomMeteringManager manager("Custom Metering Manager Name 3", 3);
        QSignalSpy recalled(&manager, &cCustomMeteringManager::ShowRecalled);
        // The recall has to be begun before the show folder is set; the end of this test shows
        // that the folder alone restores nothing.
        manager.BeginShowRecall(configurationChanges);
        QVERIFY(manager.IsRecallingShow());
        manager.SetShowFolder(QDir(show.path()));
        // With an unchanged configuration the recall is complete as soon as the folder is set.
        // Otherwise the signal is held back until MixerConfigurationChanged.
        QCOMPARE(recalled.count(), configurationChanges ? 0 : 1);
        if (configurationChanges)
            manager.MixerConfigurationChanged();
        QCOMPARE(recalled.count(), 1);
        QVERIFY(!manager.IsRecallingShow());
        const tCustomMeteringRows expected { { { STRIP_DCA, 2 } } };
        QCOMPARE(manager.GetRows(), expected);
        // The show's layout became the stored one.
        QCOMPARE(ReadAll(GetMeteringViewsFolder() + QStringLiteral("Custom4.dat")), VersionLine(1) + "13,2;\n");
        // Without a recall only a report.
        cReportCapture reports;
        // The first recall has ended, so this call finds none running, and the signal count stays
        // at 1.
        manager.SetShowFolder(QDir(show.path()));
        QVERIFY(reports.HasError(QStringLiteral("RestoreFromShow called when no show recalling")));
        QCOMPARE(recalled.count(), 1);
    }
};

VX_TEST_CLASS(tst_CustomMeteringManager)

} // namespace tst_custommeteringmanager

#include "tst_custommeteringmanager.moc"
