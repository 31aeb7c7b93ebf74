// The library file: row lines, the layout the manager writes, what it reads back from files it did
// not write (duplicates, damaged sections, other versions, a missing last line end), that a file
// it cannot read whole is kept before it is rewritten, and that names cannot make up sections.
#include "console/libraries/librarytesthelpers.h"
#include "support/nopermissionoverride.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace tst_libraryfile {

using vxlibrarytest::cLibraryFixture;
using vxlibrarytest::Key;
using vxlibrarytest::Row;
using vxlibrarytest::VersionLine;

class tst_LibraryFile : public QObject
{
    Q_OBJECT

private slots:
    void parseRow_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<tLibraryRow>("row");
        QTest::newRow("written form") << "1,0,ff,1a," << true << Row({ 1, 0, 255, 26 });
        QTest::newRow("low eight bits") << "1ff," << true << Row({ 255 });
        QTest::newRow("negative") << "-1," << true << Row({ 255 });
        QTest::newRow("no final comma") << "1,2" << true << Row({ 1 });
        QTest::newRow("empty entry") << "1,,2," << false << tLibraryRow();
        QTest::newRow("not hexadecimal") << "1,g," << false << tLibraryRow();
    }
    void parseRow()
    {
        QFETCH(QString, line);
        QFETCH(bool, ok);
        QFETCH(tLibraryRow, row);
        tLibraryRow parsed;
        QCOMPARE(sLibrary::ParseRow(line, parsed), ok);
        if (ok)
            QCOMPARE(parsed, row);
    }

    void writtenFileReadsBack()
    {
        cLibraryFixture fixture;
        const QByteArray file = VersionLine(1) + "[Library]\n[Library]\nGATE\n1,0,ff,1a,\n7,\n\n"
                                + "[Library]\nEmpty\nInput\n\n" + "[Library]\n[Library]\nCOMP\n2,\n\n";
        QVERIFY(vxtest::WriteAll(GetLibraryFile(), file));
        cLibraryManager& manager = fixture.Manager();
        QCOMPARE(manager.GetCopyOfLibraryDataList(Key("[Library]")), (tLibraryRows { Row({ 1, 0, 255, 26 }), Row({ 7 }) }));
        QCOMPARE(manager.GetCopyOfLibraryDataList(Key("Empty", LIBRARY_LOCATION_INTERNAL, LIBRARY_TYPE_INPUT)), tLibraryRows());
        QCOMPARE(manager.GetNumberOfLibraries(LIBRARY_LOCATION_INTERNAL), 3);
        // A rewrite gives the same text back.
        QCOMPARE(manager.RenameLibrary(Key("Empty", LIBRARY_LOCATION_INTERNAL, LIBRARY_TYPE_INPUT), "Empty"),
                 cLibraryManager::LIBRARY_COPY_NOT_UNIQUE);
        manager.DeleteLibrary(Key("Nothing"));
        QCOMPARE(manager.CopyLibrary(Key("[Library]"), LIBRARY_LOCATION_INTERNAL), cLibraryManager::LIBRARY_COPY_NOT_UNIQUE);
        QCOMPARE(manager.RenameLibrary(Key("[Library]", LIBRARY_LOCATION_INTERNAL, LIBRARY_TYPE_COMP), "Two"),
                 cLibraryManager::LIBRARY_COPY_DONE);
        QCOMPARE(cLibraryFixture::InternalFile(), QByteArray(file).replace("[Library]\n[Library]\nCOMP", "[Library]\nTwo\nCOMP"));
        QVERIFY(!QFile::exists(GetLibraryFile() + ".unreadable"));
    }

    void filesItDidNotWrite_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("report");
        QTest::addColumn<bool>("kept");
        QTest::newRow("duplicate key") << VersionLine(1) + "[Library]\nA\nGATE\n1,\n\n[Library]\nA\nGATE\n2,\n\n"
                                              "[Library]\nA\nCOMP\n3,\n\n"
                                       << QStringList { "A", "A" }
                                       << "Library not unique. Name: \"A\"  Loc: 1  Type: \"GATE\"" << true;
        QTest::newRow("damaged section") << VersionLine(1) + "[Library]\nBad\nGATE\n1,x,\n\n[Library]\nGood\nGATE\n1,\n\n"
                                         << QStringList { "Good" } << "Error DeSerializing Library" << true;
        QTest::newRow("version 2") << VersionLine(2) + "[Library]\nNew\nGATE\n1,\n\n" << QStringList()
                                   << "has version 2" << true;
        QTest::newRow("no version line") << QByteArray("[Library]\nOld\nGATE\n1,\n\n") << QStringList()
                                         << "has no version line" << true;
        QTest::newRow("version 0") << VersionLine(0) + "[Library]\nZero\nGATE\n1,\n\n" << QStringList { "Zero" } << QString()
                                   << false;
        QTest::newRow("no last line end") << VersionLine(1) + "[Library]\nEnd\nGATE\n1,\n2," << QStringList { "End" }
                                          << QString() << false;
    }
    void filesItDidNotWrite()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, names);
        QFETCH(QString, report);
        QFETCH(bool, kept);
        cLibraryFixture fixture;
        QVERIFY(vxtest::WriteAll(GetLibraryFile(), file));
        vxtest::cReportCapture reports;
        cLibraryManager& manager = fixture.Manager();
        QList<cLibraryManager::sLibraryKey> keys;
        manager.GetLibraryKeys(&keys, LIBRARY_LOCATION_INTERNAL);
        QStringList loaded;
        for (const auto& key : keys)
            loaded << key.mName;
        QCOMPARE(loaded, names);
        if (!report.isEmpty())
            QVERIFY2(reports.HasError(report), qPrintable(reports.Errors().join('\n')));
        // Nothing rewritten at load; a file not read whole is kept before the next rewrite.
        QCOMPARE(cLibraryFixture::InternalFile(), file);
        QCOMPARE(QFile::exists(GetLibraryFile() + ".unreadable"), kept);
        if (kept) {
            manager.DeleteLibrary(keys.value(0));
            fixture.Restart();
            QCOMPARE(vxtest::ReadAll(GetLibraryFile() + ".unreadable"), file);
        }
        if (names == QStringList { "End" })
            QCOMPARE(manager.GetCopyOfLibraryDataList(keys.at(0)), (tLibraryRows { Row({ 1 }), Row({ 2 }) }));
    }

    // A library file that is a link is refused, and the copy kept of a file not read is not made
    // through it: nothing of where the link leads lands in the data folder.
    void aLinkedLibraryFileIsNotCopied()
    {
        cLibraryFixture fixture;
        QTemporaryDir elsewhere;
        const QByteArray other = VersionLine(1) + "[Library]\nSecret\nGATE\n1,\n\n";
        QVERIFY(vxtest::WriteAll(elsewhere.filePath("Other.dat"), other));
        QVERIFY(QDir().mkpath(QFileInfo(GetLibraryFile()).path()));
        QFile::remove(GetLibraryFile());
        QVERIFY(QFile::link(elsewhere.filePath("Other.dat"), GetLibraryFile()));
        vxtest::cReportCapture reports;
        cLibraryManager& manager = fixture.Manager();
        QList<cLibraryManager::sLibraryKey> keys;
        manager.GetLibraryKeys(&keys, LIBRARY_LOCATION_INTERNAL);
        const QStringList kept = QFileInfo(GetLibraryFile()).dir().entryList({ "*.unreadable*" }, QDir::Files);
        QByteArray copied;
        for (const QString& name : kept)
            copied += vxtest::ReadAll(QFileInfo(GetLibraryFile()).dir().filePath(name));
        QVERIFY(QFile::remove(GetLibraryFile()));
        QVERIFY(keys.isEmpty());
        QVERIFY(!copied.contains("Secret"));
        QVERIFY2(reports.HasError("is a link"), qPrintable(reports.Errors().join('\n')));
    }

    // A name or type with a control character is refused as a peer's would be (a unit refuses
    // it at connect): that library is not listed, the report names the file and its line, the
    // libraries around it are read, and the file is kept before its next rewrite.
    void controlCharactersInNamesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ESC in the name") << QByteArray("Red\x1b[31m") << QByteArray("GATE") << 8 << "Red\\x1B[31m";
        QTest::newRow("BEL in the name") << QByteArray("Bell\x07") << QByteArray("COMP") << 8 << "Bell\\x07";
        QTest::newRow("TAB in the name") << QByteArray("Tab\tbed") << QByteArray("PEQ") << 8 << "Tab\\x09bed";
        QTest::newRow("DEL in the name") << QByteArray("Del\x7f") << QByteArray("GEQ") << 8 << "Del\\x7F";
        QTest::newRow("C1 control in the type") << QByteArray("Typed") << QByteArray("FX\x85") << 9 << "FX\\x85";
    }
    void controlCharactersInNamesAreRefused()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, type);
        QFETCH(int, line);
        QFETCH(QString, shown);
        cLibraryFixture fixture;
        const QByteArray file = VersionLine(1) + "[Library]\nBefore\nGATE\n1,\n\n" + "[Library]\n" + name + "\n" + type
                                + "\n2,\n\n" + "[Library]\nAfter\nGATE\n3,\n\n";
        QVERIFY(vxtest::WriteAll(GetLibraryFile(), file));
        vxtest::cReportCapture reports;
        cLibraryManager& manager = fixture.Manager();
        QList<cLibraryManager::sLibraryKey> keys;
        manager.GetLibraryKeys(&keys, LIBRARY_LOCATION_INTERNAL);
        QCOMPARE(keys, (QList<cLibraryManager::sLibraryKey> { Key("Before"), Key("After") }));
        QCOMPARE(manager.GetCopyOfLibraryDataList(Key("After")), tLibraryRows { Row({ 3 }) });
        const QString report = QStringLiteral("the library at line %1").arg(line);
        QVERIFY2(reports.CountErrors(report) == 1, qPrintable(reports.Errors().join('\n')));
        QVERIFY(reports.HasError(shown));
        QVERIFY(reports.HasError(QStringLiteral("(in %1)").arg(GetLibraryFile())));
        // No control character reaches the log (the reporter's own tab before the source place aside).
        for (const QString& error : reports.Errors())
            for (const QChar c : error.left(error.lastIndexOf(QLatin1Char('\t'))))
                QVERIFY2(c.unicode() >= 0x20 && (c.unicode() < 0x7F || c.unicode() >= 0xA0), qPrintable(error));
        // Nothing rewritten at load; a rewrite keeps the file as it was beside it.
        QCOMPARE(cLibraryFixture::InternalFile(), file);
        manager.DeleteLibrary(Key("Before"));
        QCOMPARE(vxtest::ReadAll(GetLibraryFile() + ".unreadable"), file);
    }

    // Files built to harm load within bounds: names and types are cut to what a key holds, at most
    // kMaxLibrariesPerFile libraries and kMaxLibraryRows rows are kept, and each kind of problem is
    // reported once however often it comes up.
    void hostileFilesLoadWithinBounds_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<qint64>("grownTo");
        QTest::addColumn<int>("libraries");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("report");
        const QByteArray head = VersionLine(1);
        QTest::newRow("huge name") << head + "[Library]\n" + QByteArray(1000000, 'N') + "\nGATE\n1,\n\n" << qint64(0) << 1
                                   << QString(kMaxLibraryNameLength, 'N') << 1 << QString();
        QTest::newRow("huge type") << head + "[Library]\nA\n" + QByteArray(1000000, 'T') + "\n1,\n\n" << qint64(0) << 1
                                   << "A" << 1 << QString();
        QByteArray many = head;
        QByteArray same = head;
        for (int i = 0; i < 100000; ++i) {
            many += "[Library]\nL" + QByteArray::number(i) + "\nGATE\n1,\n\n";
            same += "[Library]\nSame\nGATE\n1,\n\n";
        }
        QTest::newRow("100,000 libraries") << many << qint64(0) << cLibraryManager::kMaxLibrariesPerFile << "L0" << 1
                                           << QString("More than %1 libraries").arg(cLibraryManager::kMaxLibrariesPerFile);
        QTest::newRow("100,000 equal keys") << same << qint64(0) << 1 << "Same" << 1 << "Library not unique";
        QByteArray rows = head + "[Library]\nRows\nGATE\n";
        for (int i = 0; i < 100000; ++i)
            rows += "1,\n";
        QTest::newRow("100,000 rows") << rows + "\n" << qint64(0) << 1 << "Rows" << kMaxLibraryRows << "row dropped";
        QByteArray longRow;
        for (int i = 0; i < 200000; ++i)
            longRow += "1,";
        QTest::newRow("row line too long") << head + "[Library]\nLong\nGATE\n" + longRow + "\n\n[Library]\nGood\nGATE\n1,\n\n"
                                           << qint64(0) << 1 << "Good" << 1 << "Error DeSerializing Library";
        QTest::newRow("file too large") << head + "[Library]\nBig\nGATE\n1,\n\n" << cLibraryManager::kMaxLibraryFileSize + 1
                                        << 0 << QString() << 0 << "not read";
    }
    void hostileFilesLoadWithinBounds()
    {
        QFETCH(QByteArray, file);
        QFETCH(qint64, grownTo);
        QFETCH(int, libraries);
        QFETCH(QString, firstName);
        QFETCH(int, rows);
        QFETCH(QString, report);
        cLibraryFixture fixture;
        QVERIFY(vxtest::WriteAll(GetLibraryFile(), file));
        if (grownTo > 0)
            QVERIFY(QFile::resize(GetLibraryFile(), grownTo));
        vxtest::cReportCapture reports;
        cLibraryManager& manager = fixture.Manager();
        QList<cLibraryManager::sLibraryKey> keys;
        manager.GetLibraryKeys(&keys, LIBRARY_LOCATION_INTERNAL);
        QCOMPARE(keys.size(), libraries);
        if (libraries > 0) {
            QCOMPARE(keys.at(0).mName, firstName);
            QVERIFY(keys.at(0).mType.size() <= kMaxLibraryTypeLength);
            QCOMPARE(manager.GetCopyOfLibraryDataList(keys.at(0)).size(), rows);
        }
        if (!report.isEmpty()) {
            QVERIFY2(reports.CountErrors(report) == 1, qPrintable(reports.Errors().join('\n').left(2000)));
            QVERIFY(reports.Errors().size() <= 3);
        }
    }

    void emptyFileGetsVersionLine()
    {
        cLibraryFixture fixture;
        QVERIFY(vxtest::WriteAll(GetLibraryFile(), QByteArray()));
        fixture.Manager();
        QCOMPARE(cLibraryFixture::InternalFile(), VersionLine(1));
        // No factory file is made in the program folder.
        QVERIFY(!QFile::exists(GetFactoryLibraryFile()));
    }

    void namesCannotMakeUpSections()
    {
        cLibraryFixture fixture;
        QVERIFY(vxtest::WriteAll(GetLibraryFile(), VersionLine(1) + "[Library]\nPlain\nGATE\n1,\n\n"));
        QVERIFY(vxtest::WriteAll(GetFactoryLibraryFile(), QByteArray()));
        cLibraryManager& manager = fixture.Manager();
        QCOMPARE(manager.RenameLibrary(Key("Plain"), "Evil\n\n[Library]\r\nInjected"), cLibraryManager::LIBRARY_COPY_DONE);
        manager.CreateLibrary(Key("Typed", LIBRARY_LOCATION_INTERNAL, "GATE\n\n[Library]"), {}, nullptr);
        // The type was kept with its line ends made spaces (found under that key).
        QCOMPARE(manager.CopyLibrary(Key("Typed", LIBRARY_LOCATION_INTERNAL, "GATE  [Library]"), LIBRARY_LOCATION_INTERNAL),
                 cLibraryManager::LIBRARY_COPY_NOT_UNIQUE);
        fixture.Restart();
        QList<cLibraryManager::sLibraryKey> keys;
        fixture.Manager().GetLibraryKeys(&keys, LIBRARY_LOCATION_INTERNAL);
        QCOMPARE(keys, QList<cLibraryManager::sLibraryKey> { Key("Evil  [Library]  Injected") });
    }

    // The factory libraries come with the program: their file is opened read-only and never
    // written, so a copy into the factory location is refused and the file stays as it is.
    void theFactoryFileIsNeverWritten()
    {
        cLibraryFixture fixture;
        const QByteArray factory = VersionLine(1) + "[Library]\nFactory\nGATE\n1,\n\n";
        QVERIFY(vxtest::WriteAll(GetFactoryLibraryFile(), factory));
        QVERIFY(vxtest::WriteAll(GetLibraryFile(), VersionLine(1) + "[Library]\nMine\nGATE\n1,\n\n"));
        cLibraryManager& manager = fixture.Manager();
        QCOMPARE(manager.GetNumberOfLibraries(LIBRARY_LOCATION_FACTORY), 1);
        vxtest::cReportCapture reports;
        QCOMPARE(manager.CopyLibrary(Key("Mine"), LIBRARY_LOCATION_FACTORY), cLibraryManager::LIBRARY_COPY_NOT_WRITTEN);
        QVERIFY(reports.HasError(QStringLiteral("Read-only file, not written")));
        QCOMPARE(vxtest::ReadAll(GetFactoryLibraryFile()), factory);
        fixture.Restart();
        QCOMPARE(fixture.Manager().GetNumberOfLibraries(LIBRARY_LOCATION_FACTORY), 1);
    }

    void failedWriteKeepsOldFile()
    {
        cLibraryFixture fixture;
        const QByteArray file = VersionLine(1) + "[Library]\nKeep\nGATE\n1,\n\n[Library]\nNext\nGATE\n2,\n\n";
        QVERIFY(vxtest::WriteAll(GetLibraryFile(), file));
        cLibraryManager& manager = fixture.Manager();
        // The folder cannot take a new file: the rewrite fails and the old file stays whole.
        const QString folder = QFileInfo(GetLibraryFile()).absolutePath();
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        vxtest::cReportCapture reports;
        {
            vxtest::cNoPermissionOverride obeyPermissions;
            manager.DeleteLibrary(Key("Keep"));
        }
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(reports.HasError("not written"));
        QCOMPARE(cLibraryFixture::InternalFile(), file);
        // The library is still offered, at its place: as the file that a restart reads holds it.
        QList<cLibraryManager::sLibraryKey> keys;
        manager.GetLibraryKeys(&keys, LIBRARY_LOCATION_INTERNAL);
        QCOMPARE(keys, (QList<cLibraryManager::sLibraryKey> { Key("Keep"), Key("Next") }));
        QCOMPARE(manager.GetCopyOfLibraryDataList(Key("Keep")).size(), 1);
        fixture.Restart();
        QList<cLibraryManager::sLibraryKey> restarted;
        fixture.Manager().GetLibraryKeys(&restarted, LIBRARY_LOCATION_INTERNAL);
        QCOMPARE(restarted, keys);
    }
};

VX_TEST_CLASS(tst_LibraryFile)
} // namespace tst_libraryfile
#include "tst_libraryfile.moc"
