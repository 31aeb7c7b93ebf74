// The folder and file table: each function gives its path under the right base, folders end with
// the separator, and nothing lies outside the private home of the test.
#include "net/services/datafolders.h"
#include "net/services/datafilenames.h"
#include "net/services/editorversion.h"
#include "support/testregistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QMap>
#include <QFile>
#include <QTest>
#include <functional>

namespace tst_datafolders {

// The three per-user bases, from the environment the test runs in.
QString DocumentsBase()
{
    // The expected path is put together here from Qt's documents location, without calling the
    // functions under test. It ends with a slash, so a name can be appended directly.
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/Vessmark/Dravo Editor/");
}

// The variable is read on each call, so the result follows a test that moves the XDG folders for a
// while. With the variable unset the path would start at the file system's root, which is why
// initTestCase checks for it first.
QString VersionBase(const char* xdgVariable)
{
    return qEnvironmentVariable(xdgVariable) + QStringLiteral("/Vessmark/Dravo Editor ") + GetEditorVersionDigits()
        + QLatin1Char('/');
}

// The slots run in the order they are declared and share one process and one private home. Those
// that change the environment, the application names or the application folder put them back,
// because later slots compare against the same values.
class tst_DataFolders : public QObject
{
    Q_OBJECT

private slots:
    // Runs before all other slots, and when it fails Qt Test runs none of them. Without private
    // XDG folders the tests would work on the real folders of whoever runs them.
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariable("XDG_DATA_HOME").isEmpty(), "tests run with a private XDG tree");
        QVERIFY2(!qEnvironmentVariable("XDG_CACHE_HOME").isEmpty(), "tests run with a private XDG tree");
    }

    // The path functions are called while the rows are built, so each row holds a finished string
    // and paths() itself calls none of them.
    void paths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");

        // Data and PersistentData lie side by side below the versioned folder, while Temp goes
        // below the cache base.
        const QString data = VersionBase("XDG_DATA_HOME") + QStringLiteral("Data/");
        const QString persistent = VersionBase("XDG_DATA_HOME") + QStringLiteral("PersistentData/");
        const QString temp = VersionBase("XDG_CACHE_HOME") + QStringLiteral("Temp/");
        // Qt gives this path without a slash at the end, so it is added once here for all the rows
        // built on it.
        const QString app = QCoreApplication::applicationDirPath() + QLatin1Char('/');
        const QString docs = DocumentsBase();

        QTest::newRow("GetTempFolder") << GetTempFolder() << temp;
        // The Build function has to return the same path as its Get partner, so callers can use
        // either result; BuildDataFolder below is checked in the same way.
        QTest::newRow("BuildTempFolder") << BuildTempFolder() << temp;
        QTest::newRow("GetCopiedPatchFile") << GetCopiedPatchFile() << temp + "CopiedPatch.dat";
        QTest::newRow("GetCopiedPatchFilterFile") << GetCopiedPatchFilterFile() << temp + "CopiedPatchFilter.dat";
        QTest::newRow("GetTmpInterfacesFile") << GetTmpInterfacesFile() << temp + "tmpinterfaces";
        QTest::newRow("GetInterfacesFile") << GetInterfacesFile() << temp + "interfaces";
        QTest::newRow("GetEthUpFile") << GetEthUpFile() << temp + "eth_up";
        QTest::newRow("GetShutdownSuccessfulFile") << GetShutdownSuccessfulFile() << temp + "shutdown_successful";
        QTest::newRow("GetUpdateRequestedFile") << GetUpdateRequestedFile() << temp + "update_requested";

        // The documents base has no version digits in it, so the shows folder stays the same from
        // one editor version to the next, unlike Data and PersistentData.
        QTest::newRow("GetDocumentsFolder") << GetDocumentsFolder() << docs;
        QTest::newRow("GetShowsFolder") << GetShowsFolder() << docs + "Shows/";

        QTest::newRow("GetApplicationFolder") << GetApplicationFolder() << app;
        QTest::newRow("GetHelpFolder") << GetHelpFolder() << app + "Help/";
        QTest::newRow("GetHelpFolderPath") << GetHelpFolderPath() << app + "Help/";
        QTest::newRow("GetFactoryShowsFolder") << GetFactoryShowsFolder() << app + "Factory Shows/";
        // The factory library lies beside the program, the user's own library in the data folder:
        // both are called Library.dat and differ in the folder alone.
        QTest::newRow("GetFactoryLibraryFile") << GetFactoryLibraryFile() << app + "Factory Libraries/Library.dat";
        QTest::newRow("GetTranslationsFolder") << GetTranslationsFolder() << app + "Translations/";
        QTest::newRow("GetHelpManualFile") << GetHelpManualFile() << app + "Dravo Editor Help.pdf";

        QTest::newRow("GetDataFolder") << GetDataFolder() << data;
        QTest::newRow("BuildDataFolder") << BuildDataFolder() << data;
        QTest::newRow("GetUnitNameFile") << GetUnitNameFile() << data + "UnitName.dat";
        QTest::newRow("GetPreferencesFile") << GetPreferencesFile() << data + "Preferences/Preferences.dat";
        QTest::newRow("GetQuickNameFolder") << GetQuickNameFolder() << data + "QuickName/";
        QTest::newRow("GetMeteringViewsFolder") << GetMeteringViewsFolder() << data + "MeteringViews/";
        QTest::newRow("GetSRAMFolder") << GetSRAMFolder() << data + "SRAM/";
        QTest::newRow("GetFXSRAMFile") << GetFXSRAMFile() << data + "SRAM/FX SRAM";
        QTest::newRow("GetSurfaceSRAMFile") << GetSurfaceSRAMFile() << data + "SRAM/Surface SRAM";
        QTest::newRow("GetAudioCoreSRAMFile") << GetAudioCoreSRAMFile() << data + "SRAM/Audio Core SRAM";
        QTest::newRow("GetLanguageFile") << GetLanguageFile() << data + "Language.dat";
        QTest::newRow("GetLastShowRecalledFile") << GetLastShowRecalledFile() << data + "LastShowRecalled.dat";
        QTest::newRow("GetLibraryFile") << GetLibraryFile() << data + "Libraries/Library.dat";
        QTest::newRow("GetPatchesFolder") << GetPatchesFolder() << data + "Patches/";
        QTest::newRow("GetPatchMapFile") << GetPatchMapFile() << data + "Patches/PatchMap.dat";

        QTest::newRow("GetPersistentDataFolder") << GetPersistentDataFolder() << persistent;
        QTest::newRow("GetEventLogsFolder") << GetEventLogsFolder() << persistent + "EventLogs/";
        QTest::newRow("GetUserProfilesFolder") << GetUserProfilesFolder() << persistent + "UserProfiles/";

        // This marker lies directly in the home folder, outside the versioned tree, so it holds
        // for every editor version of the user.
        QTest::newRow("GetStackTraceWarnedFile") << GetStackTraceWarnedFile()
                                                 << QDir::homePath() + "/.stack_trace_user_warned";

        // The USB paths are relative, to be appended to the root of a drive. paths() therefore
        // leaves them out of its check against the home folder.
        QTest::newRow("GetUSBRootFolderName") << GetUSBRootFolderName() << QStringLiteral("VessmarkDravo/");
        QTest::newRow("GetUSBShowsFolder") << GetUSBShowsFolder() << QStringLiteral("VessmarkDravo/Shows/");
        QTest::newRow("GetUSBLibraryFile") << GetUSBLibraryFile() << QStringLiteral("VessmarkDravo/Libraries/Library.dat");
        QTest::newRow("GetUSBEventLogsFolder") << GetUSBEventLogsFolder() << QStringLiteral("VessmarkDravo/EventLogs/");
        QTest::newRow("GetUSBRecordFolder") << GetUSBRecordFolder() << QStringLiteral("VessmarkDravo/USBRecord/");
        QTest::newRow("GetUSBPlaybackFolder") << GetUSBPlaybackFolder() << QStringLiteral("VessmarkDravo/USBPlayback/");
        QTest::newRow("GetFactorySetupMarkerFile") << GetFactorySetupMarkerFile()
                                                   << QStringLiteral("VessmarkDravo/NightlyBenchPortMasks.cfg");
    }

    void paths()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(path, expected);
        // Per-user paths stay inside the private home of the test, never in the shared temporary
        // folder (the test home itself may lie anywhere, the build tree too).
        if (!QDir::isRelativePath(path) && !path.startsWith(QCoreApplication::applicationDirPath())) {
            // The slash after the home path matters: without it a home of /home/a would also
            // accept /home/ab.
            QVERIFY2(path.startsWith(QDir::homePath() + QLatin1Char('/')), qPrintable(path));
            // When the home itself lies in the temporary folder, say /tmp/home, every path in it
            // does so too. The second condition then lets the row pass instead of failing all of
            // them.
            QVERIFY2(!path.startsWith(QDir::tempPath() + QLatin1Char('/'))
                         || QDir::homePath().startsWith(QDir::tempPath() + QLatin1Char('/')),
                     qPrintable(path));
        }
    }

    // Each base folder made a link (to a folder outside the tree) is named; without links nothing is.
    void linkedBaseFoldersAreNamed_data()
    {
        // The first column is a key into the map of bases in the test below, so a new row needs an
        // entry there as well. An empty key means that no link is made.
        QTest::addColumn<QString>("linked"); // which base is a link: "data", "libraries", ...
        QTest::addColumn<QString>("named");  // the start of the one line expected ("" for none)
        QTest::newRow("none") << QString() << QString();
        QTest::newRow("data folder") << QStringLiteral("data") << QStringLiteral("The data folder ");
        // The versioned folder holds Data, Libraries and PersistentData, so a link there moves all
        // three. One line is still expected: it opens like the data folder's but gives the path of
        // the folder that is the link.
        QTest::newRow("the program's folder above it") << QStringLiteral("version")
                                                      << QStringLiteral("The data folder ");
        QTest::newRow("libraries folder") << QStringLiteral("libraries") << QStringLiteral("The libraries folder ");
        QTest::newRow("persistent data folder") << QStringLiteral("persistent")
                                                << QStringLiteral("The persistent data folder ");
        QTest::newRow("shows folder") << QStringLiteral("shows") << QStringLiteral("The shows folder ");
        QTest::newRow("temporary folder") << QStringLiteral("temp") << QStringLiteral("The temporary folder ");
    }

    // Builds a whole home in a temporary folder, turns one base into a link to a second temporary
    // folder and checks the single line LinkedBaseFolders gives for it. Both folders are deleted
    // when the function ends.
    void linkedBaseFoldersAreNamed()
    {
        QFETCH(QString, linked);
        QFETCH(QString, named);
        QTemporaryDir home;
        QTemporaryDir outside;
        QVERIFY(home.isValid() && outside.isValid());
        const QStringList variables { "HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DOCUMENTS_DIR" };
        // The old values are kept in the order of the names, because the loop that restores them
        // goes by index.
        QList<QByteArray> saved;
        for (const QString& variable : variables)
            saved << qgetenv(variable.toLatin1().constData());
        // encodeName turns the path into the bytes the file system uses, so a home with other than
        // ASCII letters survives the way through the environment.
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/data")));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(home.path() + QStringLiteral("/cache")));
        // On Linux Qt looks in the config folder for user-dirs.dirs, which may place the documents
        // elsewhere. The new one has no such file, so they fall back to Documents below the HOME
        // set above.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
        qunsetenv("XDG_DOCUMENTS_DIR");

        // The slash has to go before a path is used as the name of a link: for "x/Data/"
        // QFileInfo::path() gives "x/Data", not the folder above it.
        auto bare = [](const QString& folder) { return folder.endsWith(QLatin1Char('/')) ? folder.chopped(1) : folder; };
        const QString version = VersionBase("XDG_DATA_HOME");
        // Has to be filled after the variables are set, as each path is worked out from them at
        // this moment. QMap goes through its keys in sorted order, not in the order written here.
        const QMap<QString, QString> bases {
            { QStringLiteral("data"), bare(GetDataFolder()) },
            { QStringLiteral("version"), bare(version) },
            { QStringLiteral("libraries"), QFileInfo(GetLibraryFile()).path() },
            { QStringLiteral("persistent"), bare(GetPersistentDataFolder()) },
            { QStringLiteral("shows"), bare(GetShowsFolder()) },
            { QStringLiteral("temp"), bare(VersionBase("XDG_CACHE_HOME") + QStringLiteral("Temp")) },
        };
        // Real folders everywhere but the one made a link.
        for (auto it = bases.begin(); it != bases.end(); ++it)
            if (it.key() != linked && !(linked == QStringLiteral("version") && it.value().startsWith(version)))
                QVERIFY(QDir().mkpath(it.value()));
        // The parent must exist before a link can be made in it, and the name itself must be free.
        if (!linked.isEmpty()) {
            const QString link = bases.value(linked);
            QVERIFY(QDir().mkpath(QFileInfo(link).path()));
            // Making the other bases can already have created this one as a real folder: with
            // "data" linked, the libraries entry makes Data/Libraries and so Data too. QFile::link
            // fails on an existing name, so that folder is removed first.
            if (QFileInfo::exists(link))
                QVERIFY(QDir(link).removeRecursively());
            QVERIFY(QFile::link(outside.path(), link));
        }
        // The lines are fetched while the changed environment is still in force. The checks on
        // them come after it is restored, because a failing check returns at once and would leave
        // the later slots with the wrong home.
        const QStringList lines = LinkedBaseFolders();
        for (int i = 0; i < variables.size(); ++i)
            qputenv(variables[i].toLatin1().constData(), saved[i]);

        // The row without a link ends here, since there is no first line to look at.
        if (named.isEmpty()) {
            QVERIFY2(lines.isEmpty(), qPrintable(lines.join('\n')));
            return;
        }
        // The count is checked before first() is used, which must not be called on an empty list;
        // a wrong count leaves the function here.
        QCOMPARE(lines.size(), 1);
        // The line has to give both ends: for the data row "The data folder <home>/data/.../Data
        // is a link to <outside>". The path is expected without a slash at its end.
        QVERIFY2(lines.first().startsWith(named + bases.value(linked) + QStringLiteral(" is a link to ") + outside.path()),
                 qPrintable(lines.first()));
        QVERIFY(lines.first().endsWith(QStringLiteral("replace the link with a folder.")));
        // Nothing was made where the link points.
        QVERIFY(QDir(outside.path()).isEmpty());
    }

    // Goes through three states of one drive: nothing on it, a real folder, and a real folder
    // beside a linked one.
    void linkedUSBFoldersAreNamed()
    {
        QTemporaryDir drive;
        QTemporaryDir outside;
        QVERIFY(drive.isValid() && outside.isValid());
        // A drive without the editor's folder gives no line: what is missing does not count as a
        // link.
        QVERIFY(LinkedUSBFolders(drive.path()).isEmpty());
        QVERIFY(QDir().mkpath(drive.path() + QStringLiteral("/VessmarkDravo/Shows")));
        QVERIFY(LinkedUSBFolders(drive.path()).isEmpty());
        // Libraries becomes the link while Shows stays real, so exactly one line may come back.
        QVERIFY(QFile::link(outside.path(), drive.path() + QStringLiteral("/VessmarkDravo/Libraries")));
        const QStringList lines = LinkedUSBFolders(drive.path());
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().startsWith(QStringLiteral("The USB folder ") + drive.path()
                                         + QStringLiteral("/VessmarkDravo/Libraries is a link to ")));
    }

    void numberedNamesAreTheStoredOnes()
    {
        // The number follows the name without leading zeros, and in the profile name with a space.
        // Changed names would no longer match files already stored.
        QCOMPARE(DataFileNames::CustomMeteringFile(3), QStringLiteral("Custom3.dat"));
        QCOMPARE(DataFileNames::UserProfileName(2), QStringLiteral("User 2"));
        QCOMPARE(DataFileNames::PatchFile(12), QByteArray("Patch12.dat"));
        // The filter name is made from the patch's whole file name with Filter in front:
        // Patch300.dat gives FilterPatch300.dat.
        QCOMPARE(DataFileNames::PatchFilterFile(DataFileNames::PatchFile(300)), QByteArray("FilterPatch300.dat"));
    }

    void dataLocationIsThePlatformsOneForTheEditorsNames()
    {
        // What the platform derives once main has named the application object.
        const QString savedOrganisation = QCoreApplication::organizationName();
        // Both names belong to the whole process, so they are saved before
        // ApplyEditorApplicationNames() replaces them.
        const QString savedApplication = QCoreApplication::applicationName();
        ApplyEditorApplicationNames();
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Vessmark"));
        // Qt puts the organisation and application names into these two locations, so they have to
        // be read while the editor's names are set.
        const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        // The names go back before the comparisons, so a failure cannot leave them changed. The
        // path functions below are thus asked under the test program's own names and still have to
        // give the editor's folders.
        QCoreApplication::setOrganizationName(savedOrganisation);
        QCoreApplication::setApplicationName(savedApplication);

        QCOMPARE(GetDataFolder(), appData + QStringLiteral("/Data/"));
        QCOMPARE(GetPersistentDataFolder(), appData + QStringLiteral("/PersistentData/"));
        QCOMPARE(GetTempFolder(), cache + QStringLiteral("/Temp/"));
    }

    void temporaryFolderIsPrivate()
    {
        // The call comes first because it has to leave a folder behind: the next lines check that
        // the path exists as one and look at its rights.
        const QString folder = GetTempFolder();
        QFileInfo info(folder);
        QVERIFY(info.isDir());
        // The six rights of group and others. The owner's are left out of the mask, so the test
        // says nothing about them.
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
            | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(info.permissions() & others, QFile::Permissions());

        // Opened up by somebody: closed again on the next use.
        QVERIFY(QFile::setPermissions(folder, info.permissions() | QFile::ReadOther | QFile::ExeOther));
        // Called for its side effect, with the path thrown away: asking for a file in the
        // temporary folder has to take the rights of the others away again.
        GetCopiedPatchFile();
        // A new QFileInfo is needed here, since the one above may still hold the permissions it
        // read before the change.
        QCOMPARE(QFileInfo(folder).permissions() & others, QFile::Permissions());
    }

    // Asks for one path below each of the three bases and then expects none of the bases to exist.
    // This holds only while no earlier slot has made them in the private home, which is why the
    // link test works in a home of its own.
    void pathFunctionsCreateNoOtherFolder()
    {
        GetShowsFolder();
        GetPatchMapFile();
        GetEventLogsFolder();
        // The functions used in these checks are path functions too, so they must not make the
        // folder they are asked about.
        QVERIFY(!QFileInfo::exists(GetDocumentsFolder()));
        QVERIFY(!QFileInfo::exists(GetDataFolder()));
        QVERIFY(!QFileInfo::exists(GetPersistentDataFolder()));
    }

    void applicationFolderCanBeSet()
    {
        // Given without a slash at the end; the paths below show that one is added before the
        // name.
        SetApplicationFolder(QStringLiteral("/opt/dravo"));
        QCOMPARE(GetHelpFolder(), QStringLiteral("/opt/dravo/Help/"));
        QCOMPARE(GetHelpManualFile(), QStringLiteral("/opt/dravo/Dravo Editor Help.pdf"));
        // A null string brings back the folder of the program. The setting holds for the whole
        // process, so it is reset here for whatever runs afterwards.
        SetApplicationFolder(QString());
        QCOMPARE(GetApplicationFolder(), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    }
};

// The moc include at the end of the file supplies the meta-object through which Qt Test finds the
// private slots by name.
VX_TEST_CLASS(tst_DataFolders)

} // namespace tst_datafolders

#include "tst_datafolders.moc"
