// The show members on their own: the files of the mixer configuration, MIDI and preferences
// members and how they read them back, and the frame of the members that fetch a model object's
// store by message (seek failed, refusal, stray answers).
#include "console/show/archiverrestorerseekobjectbase.h"
#include "console/show/libraryarchiverrestorer.h"
#include "console/show/midisettingsarchiverrestorer.h"
#include "console/show/mixconfigurationarchiverrestorer.h"
#include "console/show/preferencesarchiverrestorer.h"
#include "console/show/quicknamearchiverrestorer.h"
#include "console/show/quicknamemanager.h"
#include "console/show/showtesthelpers.h"
#include "net/files/preferencesmanager.h"
#include "net/services/datafilenames.h"
#include "net/services/datafolders.h"
#include "support/testregistry.h"

#include <QMutex>
#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <memory>

namespace tst_showmembers {

using vxshowtest::cShowFixture;
using vxshowtest::ReadAll;
using vxshowtest::VersionLine;
using vxshowtest::WriteAll;

// A model object with a store: answers M_ALL_GET_CURRENT_STORE with its store, or refuses it.
class cStoreModel : public cNetObject
{
public:
    // Keeps its own copy of the store bytes that a request for the store is answered with. The
    // name is the one a seek looks for, so a member under test has to be given the same text.
    cStoreModel(const char* name, const QByteArray& store)
        : cNetObject(name, 1, false, false)
        , mStore(store)
    {
    }
    // Unregisters in this destructor, while mStore, mSet and the override of EntrypointMessage
    // still exist. Left to the base class destructor, it would run after they are gone.
    ~cStoreModel() override { Unregister(); }

    // Handles the two store messages itself and hands the rest to cNetObject. Messages may be
    // delivered on another thread than the test's, which is why mRefuse is atomic and mSet has a
    // lock.
    void EntrypointMessage(cVXNetMessage& message) override
    {
        if (message.GetMethod() == M_ALL_GET_CURRENT_STORE) {
            // A refusal is a reply without payload, so the length is 0 whatever mStore holds.
            // Otherwise the reply has one payload byte for each store byte.
            cVXNetMessage& reply = PrepareReply(message.GetConnectionId(), message.GetSource(),
                                                mRefuse ? M_REPLY_FAIL : M_REPLY_OK,
                                                static_cast<UWORD>(mRefuse ? 0 : mStore.size()));
            // The loop is skipped for a refusal, as that reply was prepared with no room for store
            // bytes.
            for (qsizetype i = 0; !mRefuse && i < mStore.size(); ++i)
                reply.SetUBYTE(static_cast<UBYTE>(mStore.at(i)), static_cast<UWORD>(i));
            SendNetMessage(reply);
            return;
        }
        // Records what a recall sends. The QByteArray constructor with pointer and length copies
        // the bytes, so mSet stays valid once the message is gone.
        if (message.GetMethod() == M_ALL_SET_CURRENT_STORE) {
            QMutexLocker locker(&mSetLock);
            mSet = QByteArray(reinterpret_cast<const char*>(message.GetPayloadPointer(0)), message.GetLength());
            return;
        }
        cNetObject::EntrypointMessage(message);
    }

    // Returns a copy made under the lock, so the test can poll it in WaitFor while a message
    // replaces mSet.
    QByteArray Set() const
    {
        QMutexLocker locker(&mSetLock);
        return mSet;
    }

    // Const, so it can be read without a lock while messages are answered. mRefuse beside it is
    // changed by the test between two saves.
    const QByteArray mStore;
    std::atomic<bool> mRefuse { false };

private:
    mutable QMutex mSetLock; // guards mSet
    QByteArray mSet;
};

// A member of the seek kind: the store as one line of decimal bytes, each followed by a comma.
class cStoreMember : public cArchiverRestorerSeekObjectBase
{
    Q_OBJECT

public:
    cStoreMember(QObject* parent, const char* model)
        : cArchiverRestorerSeekObjectBase(parent, "Store Archiver Restorer", model)
    {
    }
    // Only sends the request. The file is written later, in ArchiveReplyReceived, when the answer
    // comes, so a test has to wait for ArchiveComplete before it reads the file.
    void Archive(QDir folder) override { RequestStore(folder, M_ALL_GET_CURRENT_STORE); }
    // Ignores the folder and the show version and sends two fixed bytes, 1 and 2. This lets a test
    // see that a recall reached the model object without any file being there.
    void Restore(QDir, UBYTE) override { SendToModelObject(M_ALL_SET_CURRENT_STORE, QByteArray("\x01\x02", 2)); }

protected:
    // Turns the reply into the file's text and returns whether it could be written. The bytes 01
    // 00 FF become "1,0,255," and a line end; an empty store would give a line with nothing on it.
    bool ArchiveReplyReceived(const cVXNetMessage& reply, const QDir& folder) override
    {
        QByteArray line;
        for (UWORD i = 0; i < reply.GetLength(); ++i)
            line += QByteArray::number(reply.GetUBYTE(i)) + ",";
        return WriteAll(folder.filePath("Store/Store.dat"), line + "\n");
    }
};

// The member of the mixer configuration ("MixConfig") or of the MIDI setting ("MIDI").
std::unique_ptr<cArchiverRestorerBase> PlainMemberOf(const QString& section)
{
    if (section == QLatin1String("MixConfig"))
        return std::make_unique<cMixConfigurationArchiverRestorer>(nullptr);
    // A section other than "MixConfig" ends here, so a new data row with another name would
    // silently test the MIDI member.
    return std::make_unique<cMIDISettingsArchiverRestorer>(nullptr);
}

// The members under test are made without a parent, so a test owns them, either on the stack, in a
// unique_ptr or as raw pointers it deletes itself. The fixture and the show folder are new for
// each data row.
class tst_ShowMembers : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<cShowFixture> mFixture;
    // The folder that stands for the show. It is empty at the start of a test, so a file found in
    // it was put there by the test or by the member.
    std::unique_ptr<QTemporaryDir> mShow;

    QDir Folder() const { return QDir(mShow->path()); }
    // Reads the live MIDI setting under the registry lock; SetMIDISetting changes it under the
    // same lock. Tests go through this pair instead of using Discovery() directly.
    UBYTE MIDISetting()
    {
        cRegistryLocker locker;
        return cShowFixture::Discovery()->GetValue();
    }
    void SetMIDISetting(UBYTE value)
    {
        cRegistryLocker locker;
        cShowFixture::Discovery()->SetValue(value);
    }

private slots:
    // Qt Test calls this before each test function and each of its data rows, so one row's files
    // and settings in the fixture don't reach the next.
    void init()
    {
        mFixture = std::make_unique<cShowFixture>();
        QVERIFY(mFixture->IsValid());
        mShow = std::make_unique<QTemporaryDir>();
    }
    void cleanup()
    {
        // The reverse of the order in init: the show folder goes first, the fixture last.
        mShow.reset();
        mFixture.reset();
    }

    void mixerConfigurationIsWrittenAsTenLinesAndReadBack()
    {
        // Nine values make ten lines, since the file starts with its version, 1. The values then
        // follow in the order of the struct: 2, 1, 0, 2, 4, 2, 1, 1, 2.
        const sMixerConfigurationSettings configuration { 2, 1, 0, 2, 4, 2, 1, 1, 2 };
        mFixture->SetDiscoveryConfiguration(configuration);
        cMixConfigurationArchiverRestorer member(nullptr);
        member.Archive(Folder());
        QCOMPARE(ReadAll(Folder().filePath("MixConfig/MixConfig.dat")), QByteArray("1\n2\n1\n0\n2\n4\n2\n1\n1\n2\n"));
        // Starts as false so that the check below proves the member set it. The test of unreadable
        // files starts it as true for the same reason.
        bool read = false;
        QVERIFY(member.ReadMixerConfiguration(Folder(), &read) == configuration);
        QVERIFY(read);
        // Restoring is the manager's business: the member's own Restore changes nothing.
        member.Restore(Folder(), 8);
        QCOMPARE(ReadAll(Folder().filePath("MixConfig/MixConfig.dat")), QByteArray("1\n2\n1\n0\n2\n4\n2\n1\n1\n2\n"));
    }

    void unreadableMixerConfigurationIsAllZero_data()
    {
        QTest::addColumn<QByteArray>("file");
        // The same lines as a good file but for the first, so the version alone makes it
        // unreadable.
        QTest::newRow("version 2") << QByteArray("2\n2\n1\n0\n2\n4\n2\n1\n1\n2\n");
        // An empty value means that no file is written at all, not that an empty one is. The
        // member reports it with the same words as a wrong version.
        QTest::newRow("missing") << QByteArray();
    }
    void unreadableMixerConfigurationIsAllZero()
    {
        QFETCH(QByteArray, file);
        if (!file.isEmpty())
            QVERIFY(WriteAll(Folder().filePath("MixConfig/MixConfig.dat"), file));
        vxtest::cReportCapture reports;
        cMixConfigurationArchiverRestorer member(nullptr);
        bool read = true;
        // A failed read gives a configuration of zeros, which could also be a real value. The
        // caller has to look at the flag to tell them apart.
        QVERIFY(member.ReadMixerConfiguration(Folder(), &read) == sMixerConfigurationSettings {});
        QVERIFY(!read);
        QVERIFY(reports.HasError("Invalid Version Number"));
    }

    // A file where the member's folder should be: the member cannot write its piece.
    void aMemberThatCannotWriteItsFileFailsTheSave_data()
    {
        QTest::addColumn<QString>("section");
        QTest::newRow("mixer configuration") << QStringLiteral("MixConfig");
        QTest::newRow("MIDI setting") << QStringLiteral("MIDI");
    }
    void aMemberThatCannotWriteItsFileFailsTheSave()
    {
        QFETCH(QString, section);
        // A plain file takes the name of the section's folder, so a path such as
        // MixConfig/MixConfig.dat can't be created below it.
        QVERIFY(WriteAll(Folder().filePath(section), "not a folder"));
        std::unique_ptr<cArchiverRestorerBase> member = PlainMemberOf(section);
        vxtest::cReportCapture reports;
        member->Archive(Folder());
        QVERIFY(reports.HasError("Could not get file"));
        // The two answers are separate: WasArchiveSuccessful is true here although nothing was
        // written, and the lost piece shows in HasArchiveFailed. Code that decides whether a show
        // is complete must ask the second one.
        QVERIFY(member->WasArchiveSuccessful());
        QVERIFY(member->HasArchiveFailed());
        // The next save starts clean.
        member->ClearArchiveFailure();
        // The file in the way has to go before the second save, which can then create the folder.
        QVERIFY(QFile::remove(Folder().filePath(section)));
        member->Archive(Folder());
        QVERIFY(!member->HasArchiveFailed());
    }

    // A disk that does not take the member's file (full): the save fails instead of holding an
    // empty or cut file.
    void aMemberWhoseFileTheDiskDoesNotTakeFailsTheSave()
    {
        QFETCH(QString, section);
        std::unique_ptr<cArchiverRestorerBase> member = PlainMemberOf(section);
        vxtest::cReportCapture reports;
        {
            // A limit of 0 bytes on file size, in force for this block only. The save after it has
            // to be able to write again.
            const vxtest::cFileSizeLimit full(0);
            member->Archive(Folder());
        }
        QVERIFY(member->WasArchiveSuccessful());
        QVERIFY2(member->HasArchiveFailed(), qPrintable(reports.Errors().join('\n')));
        QVERIFY(reports.HasError("Cannot write: "));
        member->ClearArchiveFailure();
        member->Archive(Folder());
        QVERIFY(!member->HasArchiveFailed());
    }
    // Qt Test finds a test's rows by the name with "_data" added, so this forwards to the rows
    // shared with the test above.
    void aMemberWhoseFileTheDiskDoesNotTakeFailsTheSave_data() { aMemberThatCannotWriteItsFileFailsTheSave_data(); }

    // A member that copies one of the program's own files into the show copies it the one way: a
    // link in its place is not followed, and the save fails instead of lacking the file.
    void aMemberWhoseOwnFileIsALinkFailsTheSave_data()
    {
        QTest::addColumn<QString>("section");
        QTest::newRow("libraries") << QStringLiteral("Libraries");
        QTest::newRow("preferences") << QStringLiteral("Preferences");
        QTest::newRow("quick names") << QStringLiteral("QuickName");
    }
    void aMemberWhoseOwnFileIsALinkFailsTheSave()
    {
        QFETCH(QString, section);
        std::unique_ptr<cArchiverRestorerBase> member;
        QString ownFile;
        if (section == QLatin1String("Libraries")) {
            member = std::make_unique<cLibraryArchiverRestorer>(nullptr);
            ownFile = GetLibraryFile();
        } else if (section == QLatin1String("Preferences")) {
            member = std::make_unique<cPreferencesArchiverRestorer>(nullptr);
            ownFile = GetPreferencesFile();
        } else {
            // The result is dropped; the call is there so that the manager exists before the
            // member is made.
            cQuickNameManager::Instance();
            member = std::make_unique<cQuickNameArchiverRestorer>(nullptr);
            ownFile = GetQuickNameFolder() + QLatin1String(DataFileNames::kChannelQuickName);
        }
        QVERIFY(QDir().mkpath(QFileInfo(ownFile).path()));
        // The program's own file may or may not exist where the test runs. Its content is kept in
        // memory so it can be put back.
        const bool hadFile = QFileInfo::exists(ownFile);
        const QByteArray kept = hadFile ? ReadAll(ownFile) : QByteArray();
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath("Other.dat");
        QVERIFY(WriteAll(target, "someone else's file\n"));
        // QFile::link fails if the link's name is already taken, so the own file is removed first.
        QFile::remove(ownFile);
        QVERIFY(QFile::link(target, ownFile));

        vxtest::cReportCapture reports;
        member->Archive(Folder());
        // The outcome is collected in variables and checked further down. A failing QVERIFY leaves
        // the function at once, and here it would leave the link in place of the program's own
        // file.
        const bool failed = member->HasArchiveFailed();
        const QStringList copied = QDir(Folder().filePath(section)).entryList(QDir::Files);
        QByteArray copiedContent;
        for (const QString& name : copied)
            copiedContent += ReadAll(Folder().filePath(section + QLatin1Char('/') + name));

        // Removes the link itself. Writing without this step would go through the link and change
        // the target. If there was no file before, a small one is written so that the second save
        // has something to copy.
        QVERIFY(QFile::remove(ownFile));
        QVERIFY(WriteAll(ownFile, hadFile ? kept : QByteArray("kept\n")));
        QVERIFY2(failed, qPrintable(reports.Errors().join('\n')));
        QVERIFY(!copiedContent.contains("someone else's file"));

        // The plain file is copied, and the next save succeeds.
        member->ClearArchiveFailure();
        // Clears the folder, so that the single file counted below comes from the second save.
        // removeRecursively deletes the folder too, hence the mkpath.
        QVERIFY(Folder().removeRecursively());
        QVERIFY(QDir().mkpath(Folder().path()));
        member->Archive(Folder());
        QVERIFY2(!member->HasArchiveFailed(), qPrintable(reports.Errors().join('\n')));
        const QStringList written = QDir(Folder().filePath(section)).entryList(QDir::Files);
        QCOMPARE(written.size(), 1);
        QCOMPARE(ReadAll(Folder().filePath(section + QLatin1Char('/') + written.first())), ReadAll(ownFile));
        // The file was made by this test in that case, so it is taken away again.
        if (!hadFile)
            QFile::remove(ownFile);
    }

    void midiSettingIsWrittenWithItsVersion()
    {
        SetMIDISetting(5);
        cMIDISettingsArchiverRestorer member(nullptr);
        member.Archive(Folder());
        QCOMPARE(ReadAll(Folder().filePath("MIDI/MIDISettings.dat")), VersionLine(1) + "5\n");
    }

    void midiSettingIsRestoredCutToAByte_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("expected");
        // The setting is 9 before the recall, so an expected 9 means that the file was ignored. Of
        // 300 the low byte is kept: 300 - 256 = 44. Text that is no number counts as 0 and does
        // replace the setting.
        QTest::newRow("value") << VersionLine(1) + "7\n" << 7;
        QTest::newRow("above a byte") << VersionLine(1) + "300\n" << 44;
        QTest::newRow("no number") << VersionLine(1) + "abc\n" << 0;
        QTest::newRow("version 2 ignored") << VersionLine(2) + "7\n" << 9;
        QTest::newRow("no version line ignored") << QByteArray("7\n") << 9;
        QTest::newRow("missing file ignored") << QByteArray() << 9;
    }
    void midiSettingIsRestoredCutToAByte()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, expected);
        SetMIDISetting(9);
        if (!file.isEmpty())
            QVERIFY(WriteAll(Folder().filePath("MIDI/MIDISettings.dat"), file));
        vxtest::cReportCapture reports;
        cMIDISettingsArchiverRestorer member(nullptr);
        member.Restore(Folder(), 8);
        QCOMPARE(int(MIDISetting()), expected);
        // Files that are ignored are ignored without a report, so the list must be empty for each
        // row.
        QCOMPARE(vxshowtest::ErrorsBesidesSeeks(reports), QStringList());
    }

    void preferencesRestoreAnnouncesWhatChanged()
    {
        cPreferencesManager* preferences = vxshowtest::cTestShowServices::Existing()->GetPreferencesManager();
        cPreferencesArchiverRestorer member(nullptr);
        member.Archive(Folder());
        QCOMPARE(ReadAll(Folder().filePath("Preferences/Preferences.dat")), ReadAll(GetPreferencesFile()));
        // The spies stay connected to the end and are not cleared, so the counts below cover the
        // setters as well as the recalls. Recalling a file equal to the current preferences gives
        // no signal.
        QSignalSpy curves(preferences, &cPreferencesManager::FillPEQGraphSeparateCurvesPrefChange);
        QSignalSpy sync(preferences, &cPreferencesManager::SyncStripAssignsLayersWithSurfacePrefChange);
        member.Restore(Folder(), 8);
        QCOMPARE(curves.count() + sync.count(), 0);

        // Both preferences are moved away from what the show holds, which gives the second recall
        // something to bring back.
        preferences->SetFillPEQGraphSeparateCurves(!preferences->GetFillPEQGraphSeparateCurves());
        preferences->SetSyncStripAssignsLayersWithSurface(!preferences->GetSyncStripAssignsLayersWithSurface());
        member.Restore(Folder(), 8);
        QCOMPARE(curves.count(), 1);
        QCOMPARE(sync.count(), 1);
        QCOMPARE(ReadAll(GetPreferencesFile()), ReadAll(Folder().filePath("Preferences/Preferences.dat")));
    }

    void showWithoutPreferencesResetsThem()
    {
        cPreferencesManager* preferences = vxshowtest::cTestShowServices::Existing()->GetPreferencesManager();
        // Both values are set against the outcome: the reset turns the separate curves on again,
        // so they start off, while the peak band starts on and must stay on.
        preferences->SetShowRTAPeakBand(true);
        preferences->SetFillPEQGraphSeparateCurves(false);
        vxtest::cReportCapture reports;
        cPreferencesArchiverRestorer member(nullptr);
        member.Restore(Folder(), 8);
        QVERIFY(reports.Events().join('\n').contains("Saved preferences file invalid or missing. Resetting."));
        QVERIFY(preferences->GetFillPEQGraphSeparateCurves());
        QVERIFY(preferences->GetShowRTAPeakBand()); // preference 3 keeps its value
        QVERIFY(ReadAll(GetPreferencesFile()).startsWith(VersionLine(4)));
    }

    void preferencesAreNotRestoredWithoutAManager()
    {
        // Takes the services and with them the preferences manager away. The file written next has
        // the current version, so the report must come from the absent manager and not from a bad
        // file.
        vxshowtest::cTestShowServices::Destroy();
        QVERIFY(WriteAll(Folder().filePath("Preferences/Preferences.dat"), VersionLine(4) + "true\n"));
        vxtest::cReportCapture reports;
        cPreferencesArchiverRestorer member(nullptr);
        member.Restore(Folder(), 8);
        QVERIFY(reports.HasError("No preferences manager"));
    }

    void seekMemberWritesTheStoreWhenItArrives()
    {
        cStoreModel* model = nullptr;
        cStoreMember* member = nullptr;
        {
            // Both objects are made under the registry lock, and the model is there before the
            // member that looks for it by name.
            cRegistryLocker locker;
            // The length is given because the second byte is 0, at which a plain C string would
            // end. 255 checks that bytes are written as unsigned numbers.
            model = new cStoreModel("Store Model", QByteArray("\x01\x00\xFF", 3));
            member = new cStoreMember(nullptr, "Store Model");
        }
        QVERIFY(vxshowtest::WaitFor([&] { return member->IsFound(); }));
        QCOMPARE(member->GetFoundHandle(), model->GetHandle());
        // Connected before the save starts, since the answer may arrive before this thread gets to
        // wait for it.
        QSignalSpy complete(member, &cArchiverRestorerBase::ArchiveComplete);
        member->Archive(Folder());
        QVERIFY(vxshowtest::WaitFor([&] { return complete.count() == 1; }));
        QVERIFY(member->WasArchiveSuccessful());
        QVERIFY(!member->HasArchiveFailed());
        QCOMPARE(member->GetState(), 1);
        QCOMPARE(ReadAll(Folder().filePath("Store/Store.dat")), QByteArray("1,0,255,\n"));

        // A refusal ends the step without a file, and the show is not saved without it.
        model->mRefuse = true;
        // The file of the first save has to go, or the check that a refusal writes none would find
        // it.
        QFile::remove(Folder().filePath("Store/Store.dat"));
        vxtest::cReportCapture reports;
        // (The pump may finish the step before this thread looks: only its end is checked.)
        member->Archive(Folder());
        QVERIFY(vxshowtest::WaitFor([&] { return complete.count() == 2; }));
        QVERIFY(member->WasArchiveSuccessful());
        QVERIFY(reports.HasError("Archive Failure"));
        QVERIFY(member->HasArchiveFailed());
        QVERIFY(!QFile::exists(Folder().filePath("Store/Store.dat")));

        // An answer nobody asked for, or from another object, is dropped.
        mFixture->Runtime().Post(vxtest::MakeMessage(member->GetHandle(), M_REPLY_OK, { 7 }, model->GetHandle()));
        QVERIFY(vxshowtest::WaitFor([&] { return reports.HasError("unexpected answer"); }));
        QCOMPARE(complete.count(), 2);

        // A failed seek answer changes nothing found before.
        member->FoundObject("Store Model", kNoConnection, kNoHandle);
        QVERIFY(member->IsFound());
        member->Restore(Folder(), 8);
        QVERIFY(vxshowtest::WaitFor([&] { return model->Set() == QByteArray("\x01\x02", 2); }));
        cRegistryLocker locker;
        delete member;
        delete model;
    }

    void seekMemberWithoutItsModelObjectEndsAtOnce()
    {
        vxtest::cReportCapture reports;
        cStoreMember* member = nullptr;
        {
            cRegistryLocker locker;
            member = new cStoreMember(nullptr, "Missing Model");
        }
        // Waits until the seek has been answered with a failure. A save before that would test a
        // pending seek instead of a failed one.
        QVERIFY(vxshowtest::WaitFor([&] { return reports.HasError("M_REPLY_FAIL, in State 0"); }));
        QSignalSpy complete(member, &cArchiverRestorerBase::ArchiveComplete);
        member->Archive(Folder());
        // The step is over when Archive returns, with no wait. An absent model object is not a
        // failed save, unlike an object that is there and refuses.
        QVERIFY(member->WasArchiveSuccessful());
        QVERIFY(!member->HasArchiveFailed());
        // The text holds the full class name with its namespace, so renaming either one means
        // changing it here.
        QVERIFY(reports.HasError("tst_showmembers::cStoreMember::Seek Failed / Incomplete."));
        member->Restore(Folder(), 8);
        QVERIFY(reports.HasError("model object never found, nothing restored"));
        // Leaves time for a late signal, which would show in the count below.
        QTest::qWait(20);
        QCOMPARE(complete.count(), 0);
        QCOMPARE(member->GetState(), 0);
        cRegistryLocker locker;
        delete member;
    }
};

VX_TEST_CLASS(tst_ShowMembers)

} // namespace tst_showmembers

#include "tst_showmembers.moc"
