// The preferences manager on a real "Preferences.dat": a missing or outdated file is reset and
// rewritten at the current version, version 3 has no ninth line, only "true" reads as true, and a
// file read announces exactly the preferences it changed.
#include "net/files/filestesthelpers.h"
#include "net/files/preferencesmanager.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace tst_preferencesmanager {

using tPreferenceValues = QList<bool>;

// Collects the nine getters in the order of the file's lines, so index 0 is the first line after
// the version line. FileText() and kResetValues rely on this order: moving a getter here shifts
// the expectations.
tPreferenceValues Values(const cPreferencesManager& manager)
{
    return { manager.GetUSBAudioAutoPlayNextTrack(),    manager.GetFillPEQGraphSeparateCurves(),
             manager.GetShowRTAPeakBand(),              manager.GetUSBAudioAutoRepeatCurrentTrack(),
             manager.GetShowAllUSBAudioFiles(),         manager.GetShowPlaybackUSBAudioFiles(),
             manager.GetShowRecordedUSBAudioFiles(),    manager.GetSyncStripAssignsLayersWithSurface(),
             manager.GetSceneEditingConfirmation() };
}

// A negative version leaves the version line out. The number of values sets the number of lines,
// so eight values build a version 3 file and nine a version 4 file.
QByteArray FileText(int version, const tPreferenceValues& values)
{
    QByteArray text = version >= 0 ? "{START_VX_VERSION}" + QByteArray::number(version) + "{END_VX_VERSION}\n" : "";
    for (bool value : values)
        text += value ? "true\n" : "false\n";
    return text;
}

// True are index 1 (separate curves), index 4 (show all files) and index 7 (layer sync).
const tPreferenceValues kResetValues { false, true, false, false, true, false, false, true, false };

class tst_PreferencesManager : public QObject
{
    Q_OBJECT

private:
    // Made anew by init() before each test function and each data row, so no preferences file is
    // carried over.
    std::unique_ptr<vxfilestest::cTemporaryDataTree> mTree;

private slots:
    void init()
    {
        mTree = std::make_unique<vxfilestest::cTemporaryDataTree>();
        QVERIFY(mTree->IsValid());
    }

    // Runs after the test's local objects are gone. A manager saves when it is destroyed, so the
    // tree has to outlive it.
    void cleanup() { mTree.reset(); }

    void missingFileIsCreatedAtTheCurrentVersionWithDefaults()
    {
        const QString path = GetPreferencesFile();
        QVERIFY(!QFileInfo::exists(path));
        vxtest::cReportCapture reports;
        {
            cPreferencesManager manager;
            // Nothing has been called on the manager yet: resetting and saving happen in its
            // constructor.
            QCOMPARE(Values(manager), kResetValues);
            QCOMPARE(vxfilestest::ReadAll(path), FileText(4, kResetValues));
            QVERIFY(reports.Events().join(QLatin1Char('\n'))
                        .contains(QStringLiteral("Saved preferences file invalid or missing. Resetting.")));
        }
        // The whole file is replaced on every save: nothing else is left in the folder.
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files), QStringList { QStringLiteral("Preferences.dat") });
        // Compared again because the manager's destruction has saved once more since the check
        // inside the block.
        QCOMPARE(vxfilestest::ReadAll(path), FileText(4, kResetValues));
    }

    void versionThreeHasNoNinthLine()
    {
        const QString path = GetPreferencesFile();
        const tPreferenceValues eight { true, false, true, true, false, true, false, false };
        QVERIFY(vxfilestest::WriteAll(path, FileText(3, eight)));
        {
            cPreferencesManager manager;
            QCOMPARE(Values(manager), eight + tPreferenceValues { false });
            // Read, not rewritten...
            QCOMPARE(vxfilestest::ReadAll(path), FileText(3, eight));
        }
        // ...until the manager goes, which saves version 4.
        QCOMPARE(vxfilestest::ReadAll(path), FileText(4, eight + tPreferenceValues { false }));
    }

    void outdatedOrUnversionedFilesAreReset_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Differs from kResetValues in six of nine places, so a value taken over from the old file
        // would show.
        const tPreferenceValues allTrue(9, true);
        QTest::newRow("version 2") << FileText(2, allTrue);
        QTest::newRow("no version line") << FileText(-1, allTrue);
        // Only the space before the line break differs from a valid version 4 line, and that is
        // enough for a reset.
        QTest::newRow("malformed version line") << ("{START_VX_VERSION}4{END_VX_VERSION} \n" + FileText(-1, allTrue));
        QTest::newRow("empty") << QByteArray();
    }

    void outdatedOrUnversionedFilesAreReset()
    {
        QFETCH(QByteArray, content);
        QVERIFY(vxfilestest::WriteAll(GetPreferencesFile(), content));
        vxtest::cReportCapture reports;
        cPreferencesManager manager;
        QCOMPARE(Values(manager), kResetValues);
        QCOMPARE(vxfilestest::ReadAll(GetPreferencesFile()), FileText(4, kResetValues));
        QVERIFY(reports.Events().join(QLatin1Char('\n')).contains(QStringLiteral("Resetting.")));
    }

    void onlyTrueReadsAsTrue()
    {
        QVERIFY(vxfilestest::WriteAll(GetPreferencesFile(),
                                      "{START_VX_VERSION}4{END_VX_VERSION}\nTrue\n1\ntrue \ntrue\r\n"));
        cPreferencesManager manager;
        // Only the fourth line counts, as its CR LF is a plain line end; the third has a trailing
        // space. The five absent lines read as false and not as reset values: indexes 4 and 7 are
        // false here but true after a reset.
        QCOMPARE(Values(manager), (tPreferenceValues { false, false, false, true, false, false, false, false, false }));
    }

    void aFileReadAnnouncesWhatItChanged()
    {
        cPreferencesManager manager;
        // The spies are connected after construction, so whatever the constructor does is not
        // counted.
        QSignalSpy track(&manager, &cPreferencesManager::USBAudioTrackPrefChange);
        QSignalSpy curves(&manager, &cPreferencesManager::FillPEQGraphSeparateCurvesPrefChange);
        QSignalSpy rta(&manager, &cPreferencesManager::ShowRTAPeakBandPrefChange);
        QSignalSpy sync(&manager, &cPreferencesManager::SyncStripAssignsLayersWithSurfacePrefChange);
        QSignalSpy confirmation(&manager, &cPreferencesManager::SceneEditingConifmrationChange);

        // A show's copy of the file, held by its restorer: preferences 1, 5, 3 and 9 change.
        const QString showCopy = mTree->Path() + QStringLiteral("/Show/Preferences/Preferences.dat");
        tPreferenceValues changed = kResetValues;
        // Indexes are one below the preference numbers: 0, 4, 2 and 8 are each flipped against
        // kResetValues.
        changed[0] = true;
        changed[4] = false;
        changed[2] = true;
        changed[8] = true;
        QVERIFY(vxfilestest::WriteAll(showCopy, FileText(4, changed)));
        int restorer = 0;
        cFile* file = cFileManager::Instance()->GetFile(sFileDef { showCopy, false }, &restorer);
        QVERIFY(file);
        // The manager only borrows the file: the restorer obtained it and releases it afterwards.
        manager.RestoreFromFile(file);
        cFileManager::Instance()->ReleaseFile(file, &restorer);

        // Preferences 1 and 5 share this signal, with one emission each. Together with one for the
        // peak band and one for the confirmation, that makes the 4 in the later sum.
        QCOMPARE(track.count(), 2);
        QCOMPARE(rta.count(), 1);
        QCOMPARE(rta.at(0).at(0).toBool(), true);
        QCOMPARE(confirmation.count(), 1);
        QCOMPARE(confirmation.at(0).at(0).value<UBYTE>(), UBYTE(1));
        QCOMPARE(curves.count(), 0);
        QCOMPARE(sync.count(), 0);
        QCOMPARE(Values(manager), changed);
        QCOMPARE(vxfilestest::ReadAll(GetPreferencesFile()), FileText(4, changed));

        // The same values again: nothing is announced.
        file = cFileManager::Instance()->GetFile(sFileDef { showCopy, false }, &restorer);
        manager.RestoreFromFile(file);
        cFileManager::Instance()->ReleaseFile(file, &restorer);
        QCOMPARE(track.count() + rta.count() + confirmation.count() + curves.count() + sync.count(), 4);
        // A null file is accepted; the call just has to return, as nothing is compared after it.
        manager.RestoreFromFile(nullptr);
    }

    void settersSaveAtOnceWithoutSignals()
    {
        cPreferencesManager manager;
        QSignalSpy track(&manager, &cPreferencesManager::USBAudioTrackPrefChange);
        QSignalSpy confirmation(&manager, &cPreferencesManager::SceneEditingConifmrationChange);
        const QString path = GetPreferencesFile();

        // The same value still rewrites the file.
        QVERIFY(QFile::remove(path));
        // This preference is already true after the reset. With the file removed first, its
        // reappearance proves that the setter saves even without a change.
        manager.SetShowAllUSBAudioFiles(true);
        QCOMPARE(vxfilestest::ReadAll(path), FileText(4, kResetValues));

        manager.SetUSBAudioAutoRepeatCurrentTrack(true);
        manager.SetShowRTAPeakBand(true);
        vxtest::cReportCapture reports;
        manager.SetSceneEditingConifmration(2);
        // 2 is neither 0 nor 1: the conversion is reported, yet the preference becomes true, and
        // true is what gets saved.
        QVERIFY(reports.HasError(QStringLiteral("Bad conversion to boolean for UBYTE with value 0x2")));
        QVERIFY(manager.GetSceneEditingConfirmation());
        tPreferenceValues expected = kResetValues;
        expected[3] = true;
        expected[2] = true;
        expected[8] = true;
        QCOMPARE(vxfilestest::ReadAll(path), FileText(4, expected));
        QCOMPARE(track.count(), 0);
        QCOMPARE(confirmation.count(), 0);
    }

    void heldFileIsNotOverwritten()
    {
        // While another requester holds the preferences file, no file is handed out: the
        // manager reports it and keeps its values false.
        int other = 0;
        cFile* held = cFileManager::Instance()->GetFile(sFileDef { GetPreferencesFile(), false }, &other);
        QVERIFY(held);
        vxtest::cReportCapture reports;
        {
            cPreferencesManager manager;
            QVERIFY(reports.HasError(QStringLiteral("Error Opening Preferences File")));
            // Had the defaults been applied, indexes 1, 4 and 7 would be true; without a file
            // there is neither a load nor a reset.
            QCOMPARE(Values(manager), tPreferenceValues(9, false));
        }
        // Checked after the manager is gone, so it covers both the constructor and the save on
        // destruction.
        QCOMPARE(held->Size(), qint64(0));
        cFileManager::Instance()->ReleaseFile(held, &other);
    }
};

VX_TEST_CLASS(tst_PreferencesManager)

} // namespace tst_preferencesmanager

#include "tst_preferencesmanager.moc"
