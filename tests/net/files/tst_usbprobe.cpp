// The file manager's USB drive probe on a temporary folder standing in for the drive's mount
// point: presence follows the folder within the probe period, setting the paths reports the
// drive absent at once, without a path nothing is announced, and a drive whose own folders are
// links is not used (said once each time the link comes).
#include "net/files/filestesthelpers.h"
#include "net/services/ownfiles.h"
#include "support/testregistry.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace tst_usbprobe {

// The probe runs once a second: a change shows within this time.
constexpr int kUSBProbeWaitMs = 3 * cFileManager::kUSBProbeIntervalMs;
// What a change is awaited for in a loaded run (the wait ends as soon as it shows).
constexpr int kLoadedWaitMs = 10 * cFileManager::kUSBProbeIntervalMs;

class tst_USBProbe : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<vxfilestest::cTemporaryDataTree> mTree;

private slots:
    void init()
    {
        mTree = std::make_unique<vxfilestest::cTemporaryDataTree>();
        QVERIFY(mTree->IsValid());
    }

    void cleanup()
    {
        cFileManager::Instance()->ClearUSBPaths();
        mTree.reset();
        ResetOwnFileRefusals();
    }

    void withoutPathNothingIsAnnounced()
    {
        cFileManager* manager = cFileManager::Instance();
        QSignalSpy spy(manager, &cFileManager::USBHotplugChanged);
        // Even a folder that exists is not looked at without a probe path.
        QVERIFY(QDir().mkpath(mTree->Path() + QStringLiteral("/usb")));
        QTest::qWait(kUSBProbeWaitMs);
        QCOMPARE(spy.count(), 0);
        QVERIFY(!manager->IsUSBPresent());
        QVERIFY(manager->GetUSBFolder().isEmpty());
    }

    void presenceFollowsTheFolder()
    {
        cFileManager* manager = cFileManager::Instance();
        QSignalSpy spy(manager, &cFileManager::USBHotplugChanged);
        const QString usb = mTree->Path() + QStringLiteral("/usb");
        manager->SetUSBPaths(usb, usb);
        QCOMPARE(manager->GetUSBFolder(), usb + QLatin1Char('/'));
        QCOMPARE(spy.count(), 0);

        QVERIFY(QDir().mkpath(usb));
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, kUSBProbeWaitMs);
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        QVERIFY(manager->IsUSBPresent());

        QVERIFY(QDir(usb).removeRecursively());
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, kUSBProbeWaitMs);
        QCOMPARE(spy.at(1).at(0).toBool(), false);
        QVERIFY(!manager->IsUSBPresent());

        // No change, no signal.
        QTest::qWait(2 * cFileManager::kUSBProbeIntervalMs);
        QCOMPARE(spy.count(), 2);
    }

    void settingPathsWhilePresentReportsAbsentAtOnce()
    {
        cFileManager* manager = cFileManager::Instance();
        const QString first = mTree->Path() + QStringLiteral("/first");
        const QString second = mTree->Path() + QStringLiteral("/second");
        QVERIFY(QDir().mkpath(first));
        QVERIFY(QDir().mkpath(second));
        QSignalSpy spy(manager, &cFileManager::USBHotplugChanged);
        manager->SetUSBPaths(first, first);
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, kUSBProbeWaitMs);

        manager->SetUSBPaths(second, second + QLatin1Char('/'));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toBool(), false);
        QCOMPARE(manager->GetUSBFolder(), second + QLatin1Char('/'));
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 3, kUSBProbeWaitMs);
        QCOMPARE(spy.at(2).at(0).toBool(), true);

        // Cleared: absent at once, and the empty probe path never exists.
        manager->ClearUSBPaths();
        QCOMPARE(spy.count(), 4);
        QCOMPARE(spy.at(3).at(0).toBool(), false);
        QVERIFY(manager->GetUSBFolder().isEmpty());
        QTest::qWait(2 * cFileManager::kUSBProbeIntervalMs);
        QCOMPARE(spy.count(), 4);
    }

    void aLinkedFolderKeepsTheDriveFromUse_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("the drive's own folder") << "VessmarkDravo";
        QTest::newRow("its shows folder") << "VessmarkDravo/Shows";
        QTest::newRow("its libraries folder") << "VessmarkDravo/Libraries";
    }
    void aLinkedFolderKeepsTheDriveFromUse()
    {
        QFETCH(QString, folder);
        ResetOwnFileRefusals();
        cFileManager* manager = cFileManager::Instance();
        const QString usb = mTree->Path() + QStringLiteral("/usb");
        const QString outside = mTree->Path() + QStringLiteral("/outside");
        const QString linked = usb + QLatin1Char('/') + folder;
        QVERIFY(QDir().mkpath(usb + QStringLiteral("/VessmarkDravo/Shows")));
        QVERIFY(QDir().mkpath(usb + QStringLiteral("/VessmarkDravo/Libraries")));
        QVERIFY(QDir().mkpath(outside));
        const auto makeLink = [&] {
            return QFile::rename(linked, linked + QStringLiteral(".real")) && QFile::link(outside, linked);
        };
        const auto removeLink = [&] {
            return QFile::remove(linked) && QFile::rename(linked + QStringLiteral(".real"), linked);
        };
        QStringList said;
        const auto timesSaid = [&] {
            said += TakeOwnFileRefusals();
            return said.filter(QStringLiteral("The USB folder ") + linked + QStringLiteral(" is a link to ") + outside)
                .size();
        };

        // The drive comes with the link: it is never used, and that is said once.
        QVERIFY(makeLink());
        QSignalSpy spy(manager, &cFileManager::USBHotplugChanged);
        manager->SetUSBPaths(usb, usb);
        QTRY_COMPARE_WITH_TIMEOUT(timesSaid(), 1, kLoadedWaitMs);
        QTest::qWait(2 * cFileManager::kUSBProbeIntervalMs);
        QCOMPARE(timesSaid(), 1);
        QCOMPARE(spy.count(), 0);
        QVERIFY(!manager->IsUSBPresent());

        // Without the link it is used.
        QVERIFY(removeLink());
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, kLoadedWaitMs);
        QVERIFY(manager->IsUSBPresent());

        // The link comes while it is used: no longer used, and said again, once.
        QVERIFY(makeLink());
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, kLoadedWaitMs);
        QCOMPARE(spy.at(1).at(0).toBool(), false);
        QTest::qWait(2 * cFileManager::kUSBProbeIntervalMs);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(timesSaid(), 2);
        QVERIFY(said.last().endsWith(QStringLiteral("The USB drive %1/ is not used until then.").arg(usb)));
        QVERIFY(QDir(outside).isEmpty());
    }
};

VX_TEST_CLASS(tst_USBProbe)

} // namespace tst_usbprobe

#include "tst_usbprobe.moc"
