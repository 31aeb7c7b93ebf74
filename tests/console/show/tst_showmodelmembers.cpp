// The show members that keep model state: the members that fetch a model object's whole store, the
// PAFL, preamp option and talkback members with their live copies, against stand-ins of the model
// objects under their names; and a save and recall through the show manager with all of them.
#include "console/show/paflsettingsarchiverrestorer.h"
#include "console/show/preampoptionarchiverrestorer.h"
#include "console/show/showdiscovery.h"
#include "console/show/showtesthelpers.h"
#include "console/show/storelinearchiverrestorer.h"
#include "net/core/registryrouter.h"
#include "net/core/vxnetmessage.h"
#include "net/records/userprofile.h"
#include "support/nettesthelpers.h"
#include "support/writerkinds.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <memory>
#include <vector>

namespace tst_showmodelmembers {

using vxshowtest::Bytes;
using vxshowtest::cModelStandIn;
using vxshowtest::cShowFixture;
using vxshowtest::Flag;
using vxshowtest::gStoresTaken;
using vxshowtest::Word;
using vxshowtest::ReadAll;
using vxshowtest::VersionLine;
using vxshowtest::WaitFor;
using vxshowtest::WriteAll;

// The model objects of the PAFL, preamp option and talkback members.
struct sLinkedModels
{
    sLinkedModels()
    {
        cRegistryLocker locker;
        const QByteArray prefix = ShowDiscoveryNamePrefix();
        mExternalTalk = Make(prefix + "External Talk To PAFL Digital Attenuator", 3);
        mDCA = Make(prefix + "DCA Levels and Mutes", 0x37);
        // This object has no prefix in its name, unlike the others. Its store is 17 bytes: the
        // first of 17 zeros is replaced by 3.
        mBankSwitcher = Make("Bank Switcher Manager", 9, QByteArray(17, '\0').replace(0, 1, "\3"));
        mChannelMapper = Make(prefix + "Channel Mapper", 0x64);
        mMonitor = Make(prefix + "Monitor Mixer", 6);
        mDelay1 = Make(prefix + "PFL 01 Delay", 1);
        mDelay2 = Make(prefix + "PFL 02 Delay", 1);
        mMainGains = Make(prefix + "Main PAFL Gains", 6);
        mSelector = Make(prefix + "Channel Selector", 0x105B);
        mTalkback = Make(prefix + "Talkback Settings", 1);
        mTalkbackAttenuator = Make(prefix + "Talkback Digital Attenuator", 1);
        mPreAmp = Make(prefix + "PreAmp Option Manager", 48);
        // From here on the objects also get a store, since they are saved as a whole. The recall
        // of each is checked in showRoundTripThroughTheManager.
        mClockSource = Make(prefix + "Audio Clock Source", 1, Bytes({ 1, 0 }));
        mInputPEQ = Make(prefix + "Input Type PEQ Attributes", 1, Bytes({ 1, 0 }));
        mMixPEQ = Make(prefix + "Mix Type PEQ Attributes", 1, Bytes({ 1, 0 }));
        mSceneSafes = Make(prefix + "Scene safe manager", 1, Bytes({ 8, 0, 0, 0 }));
        mSignalGenerator = Make(prefix + "Signal Generator Manager", 1, Bytes({ 1, 0, 0, 0, 0, 0, 0 }));
    }
    ~sLinkedModels()
    {
        cRegistryLocker locker;
        mModels.clear();
    }
    // The stand-in whose name ends with `name`, or null.
    cModelStandIn* Find(const QByteArray& name) const
    {
        // Compares the end of the name, so callers can leave out the prefix. The first match in
        // the order of creation wins, so a short ending shared by two objects would give the
        // earlier one.
        for (const std::unique_ptr<cModelStandIn>& standIn : mModels)
            if (QByteArray(standIn->GetObjectName()).endsWith(name))
                return standIn.get();
        return nullptr;
    }
    cModelStandIn* Make(const QByteArray& name, UWORD parameters, const QByteArray& store = QByteArray())
    {
        mModels.push_back(std::make_unique<cModelStandIn>(name, parameters, store));
        return mModels.back().get();
    }

    std::vector<std::unique_ptr<cModelStandIn>> mModels;
    cModelStandIn* mExternalTalk = nullptr;
    cModelStandIn* mDCA = nullptr;
    cModelStandIn* mBankSwitcher = nullptr;
    cModelStandIn* mChannelMapper = nullptr;
    cModelStandIn* mMonitor = nullptr;
    cModelStandIn* mDelay1 = nullptr;
    cModelStandIn* mDelay2 = nullptr;
    cModelStandIn* mMainGains = nullptr;
    cModelStandIn* mSelector = nullptr;
    cModelStandIn* mTalkback = nullptr;
    cModelStandIn* mTalkbackAttenuator = nullptr;
    cModelStandIn* mPreAmp = nullptr;
    cModelStandIn* mClockSource = nullptr;
    cModelStandIn* mInputPEQ = nullptr;
    cModelStandIn* mMixPEQ = nullptr;
    cModelStandIn* mSceneSafes = nullptr;
    cModelStandIn* mSignalGenerator = nullptr;
};

// Looks through the show manager's members for the first of the given type. It returns null if the
// manager has none, so callers check the result before use.
template <typename tMember>
tMember* FindMember()
{
    for (cArchiverRestorerBase* member : cShowFixture::Manager().GetArchiverRestorers()) {
        if (tMember* found = qobject_cast<tMember*>(member))
            return found;
    }
    return nullptr;
}

// Whether the model object subscribed to the member's parameter: the link has been made.
bool Linked(const cNetObject& member, UWORD method)
{
    // The lock is taken anew for each look and let go in between. Held around the whole wait, it
    // could keep the subscription that is waited for from being made. False means that the wait
    // ran out.
    return WaitFor([&] {
        cRegistryLocker locker;
        return member.GetNumberOfInformListItems(cParameterMethod(method)) > 0;
    });
}

class tst_ShowModelMembers : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<cShowFixture> mFixture;
    std::unique_ptr<QTemporaryDir> mShow;

    QDir Folder() const { return QDir(mShow->path()); }
    // Reads a file of the show by its path in the show folder, such as "Talkback/Talkback.dat".
    QByteArray Section(const char* path) const { return ReadAll(Folder().filePath(QLatin1String(path))); }

    // Makes a member without a parent under the registry lock. The arguments are passed by value,
    // so for a C string only the pointer is copied and the text has to outlive the call.
    template <typename tMember, typename... tArguments>
    std::unique_ptr<tMember> MakeMember(tArguments... arguments)
    {
        cRegistryLocker locker;
        return std::make_unique<tMember>(nullptr, arguments...);
    }
    // The section `member` of a show the mirror saves now.
    QByteArray Saved(cMirrorArchiverRestorer& mirror, const QByteArray& member) const
    {
        // Saves again on every call and reads the file at once, as a mirror writes from its own
        // copies and not from a later answer. That makes it fit for polling in WaitFor. "Talkback"
        // gives the file Talkback/Talkback.dat.
        mirror.Archive(Folder());
        return ReadAll(Folder().filePath(QString::fromLatin1(member + '/' + member + ".dat")));
    }
    // The mirror member that keeps the section `member` ("PAFLSettings", "PreAmpOption", "Talkback").
    std::unique_ptr<cMirrorArchiverRestorer> MakeMirror(const QByteArray& member)
    {
        if (member == "PAFLSettings")
            return MakeMember<cPAFLSettingsArchiverRestorer>();
        if (member == "PreAmpOption")
            return MakeMember<cPreAmpOptionArchiverRestorer>();
        // Any name but the two above gives the talkback member, so a misspelled section in a data
        // row ends up here.
        return MakeMember<cTalkbackArchiverRestorer>();
    }
    template <typename tMember>
    void DeleteMember(std::unique_ptr<tMember>& member)
    {
        // Deletes the member while the lock is held. A unique_ptr left to the end of its scope
        // would delete it without the lock.
        cRegistryLocker locker;
        member.reset();
    }

private slots:
    void init()
    {
        mFixture = std::make_unique<cShowFixture>(false);
        QVERIFY(mFixture->IsValid());
        mShow = std::make_unique<QTemporaryDir>();
    }
    void cleanup()
    {
        mShow.reset();
        mFixture.reset();
    }

    // Each member that keeps a store: the file it writes and the store its recall sends back.
    void storeIsWrittenAsOneLineAndSentBack_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<QByteArray>("store");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("line");
        // The expected line is the store's bytes as decimal numbers with a comma after each, the
        // last one included.
        QTest::newRow("clock source 1") << QByteArray("Audio Clock Source") << Bytes({ 1, 1 })
                                        << "AudioClockSource/AudioClockSource.dat" << QByteArray("1,1,");
        QTest::newRow("input PEQ full range") << QByteArray("Input Type PEQ Attributes") << Bytes({ 1, 1 })
                                              << "PEQAttributes/Input Type PEQ Attributes.dat" << QByteArray("1,1,");
        QTest::newRow("mix PEQ") << QByteArray("Mix Type PEQ Attributes") << Bytes({ 1, 0 })
                                 << "PEQAttributes/Mix Type PEQ Attributes.dat" << QByteArray("1,0,");
        QTest::newRow("scene safes") << QByteArray("Scene safe manager") << Bytes({ 8, 0, 255 })
                                     << "SceneSafes/SceneSafes.dat" << QByteArray("8,0,255,");
        // The store is 3 followed by sixteen bytes of 2, which gives "3," and sixteen times "2,".
        QTest::newRow("bank switcher") << QByteArray("Bank Switcher Manager")
                                       << QByteArray(17, '\2').replace(0, 1, "\3") << "BankSwitcher/BankSwitcher.dat"
                                       << QByteArray("3,") + QByteArray("2,").repeated(16);
        // Bytes are written one by one and not joined to words: 0x03 and 0xE8 become 3 and 232,
        // and 0x80 becomes 128.
        QTest::newRow("signal generator") << QByteArray("Signal Generator Manager")
                                          << Bytes({ 1, 2, 0x03, 0xE8, 0x80, 0, 1 })
                                          << "SignalGenerator/SignalGenerator.dat" << QByteArray("1,2,3,232,128,0,1,");
    }
    void storeIsWrittenAsOneLineAndSentBack()
    {
        QFETCH(QByteArray, model);
        QFETCH(QByteArray, store);
        QFETCH(QString, file);
        QFETCH(QByteArray, line);
        const bool bankSwitcher = model == "Bank Switcher Manager";
        const bool signalGenerator = model == "Signal Generator Manager";
        const QByteArray name = (bankSwitcher ? QByteArray() : ShowDiscoveryNamePrefix()) + model;
        std::unique_ptr<cModelStandIn> standIn;
        {
            cRegistryLocker locker;
            // Nine parameters reach up to 0x1008, the method that the recall of the bank switcher
            // is expected to send.
            standIn = std::make_unique<cModelStandIn>(name, 9, store);
        }
        std::unique_ptr<cStoreLineArchiverRestorer> member;
        {
            cRegistryLocker locker;
            const char* prefix = nullptr;
            // Holds the text that prefix points to. It has to live until the constructors below
            // have run; taking constData() of a temporary in a statement of its own would leave a
            // dangling pointer.
            const QByteArray localPrefix = ShowDiscoveryNamePrefix();
            prefix = localPrefix.constData();
            if (model == "Audio Clock Source")
                member = std::make_unique<cAudioClockSourceArchiverRestorer>(nullptr, prefix);
            else if (model == "Input Type PEQ Attributes")
                member = std::make_unique<cPEQAttributesArchiverRestorer>(
                    nullptr, prefix, cPEQAttributesArchiverRestorer::kInputObjectName, model.constData());
            else if (model == "Mix Type PEQ Attributes")
                member = std::make_unique<cPEQAttributesArchiverRestorer>(
                    nullptr, prefix, cPEQAttributesArchiverRestorer::kMixObjectName, model.constData());
            else if (model == "Scene safe manager")
                member = std::make_unique<cSceneSafesArchiverRestorer>(nullptr, prefix);
            else if (bankSwitcher)
                member = std::make_unique<cBankSwitcherManagerArchiverRestorer>(nullptr);
            else
                member = std::make_unique<cSignalGeneratorArchiverRestorer>(nullptr, prefix);
        }
        // A save before the model object is found would end at once without a file, as
        // memberWithoutItsModelObjectSavesAndRecallsNothing shows.
        QVERIFY(WaitFor([&] { return member->IsFound(); }));
        // Turns on flag 4 alone, so that a flag saved or recalled in the wrong place shows up.
        for (int flag = 0; flag < kShowDiscoveryFlagCount; ++flag)
            ShowDiscoverySetSignalGeneratorFlag(flag, flag == 4);

        QSignalSpy archived(member.get(), &cArchiverRestorerBase::ArchiveComplete);
        member->Archive(Folder());
        // wait() sees only signals that come after it is called. If the answer was faster, it runs
        // out and returns false, and the count tells that the signal had already come.
        QVERIFY(archived.wait(5000) || archived.count() == 1);
        QVERIFY(member->WasArchiveSuccessful());
        QByteArray expected = VersionLine(1) + line + "\n";
        // The signal generator's file goes on after the store with one line for each flag. The
        // other members end with the store line.
        if (signalGenerator) {
            for (int flag = 0; flag < kShowDiscoveryFlagCount; ++flag)
                expected += flag == 4 ? "true\n" : "false\n";
        }
        QCOMPARE(ReadAll(Folder().filePath(file)), expected);

        // Clears the flags, flag 4 among them, so that its value after the recall can only come
        // from the file.
        for (int flag = 0; flag < kShowDiscoveryFlagCount; ++flag)
            ShowDiscoverySetSignalGeneratorFlag(flag, false);
        member->Restore(Folder(), 8);
        QVERIFY(WaitFor([&] { return !standIn->Taken().isEmpty(); }));
        // The list must hold exactly one store, equal to the one saved; a store sent twice would
        // fail here too.
        QCOMPARE(standIn->Taken(), QList<QByteArray>({ store }));
        // The recall of this member sends a further message, 0x1008, besides the store.
        if (bankSwitcher)
            QVERIFY(WaitFor([&] { return standIn->Received().contains(0x1008); }));
        if (signalGenerator) {
            for (int flag = 0; flag < kShowDiscoveryFlagCount; ++flag)
                QCOMPARE(ShowDiscoverySignalGeneratorFlag(flag), flag == 4);
        }
        DeleteMember(member);
        cRegistryLocker locker;
        standIn.reset();
    }

    // What a recall sends for the lines it may find, and what it refuses.
    void storeRecallReadsTheLineAsBytes_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QString>("report");
        // The numbers are cut to their low 8 bits: 256 becomes 0 and -1 becomes 255. A part that
        // is no number becomes 0 and still takes its place, so four parts give four bytes.
        QTest::newRow("cut to 8 bits, no number is 0") << VersionLine(1) + "1,256,-1,x,\n" << Bytes({ 1, 0, 255, 0 })
                                                        << QString();
        // A number counts only once its comma is read, so "1,1" gives the single byte 1.
        QTest::newRow("no final comma loses the last") << VersionLine(1) + "1,1\n" << Bytes({ 1 }) << QString();
        // A line that is there but empty is a store of no bytes and is sent. In the last row the
        // line itself is absent, and the recall is refused.
        QTest::newRow("empty line, empty store") << VersionLine(1) + "\n" << QByteArray() << QString();
        // "-" marks that nothing may be sent. An empty value can't serve for that, as it stands
        // for the empty store of the row above.
        QTest::newRow("version 2") << VersionLine(2) + "1,1,\n" << QByteArray("-") << "Invalid Version";
        QTest::newRow("no version line") << QByteArray("1,1,\n") << QByteArray("-") << "Invalid Version";
        QTest::newRow("missing") << QByteArray() << QByteArray("-") << "Invalid Version";
        QTest::newRow("no store line") << VersionLine(1) << QByteArray("-") << "holds no store";
    }
    void storeRecallReadsTheLineAsBytes()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, sent);
        QFETCH(QString, report);
        std::unique_ptr<cModelStandIn> standIn;
        {
            cRegistryLocker locker;
            standIn = std::make_unique<cModelStandIn>(ShowDiscoveryNamePrefix() + "Audio Clock Source", 1);
        }
        // The temporary prefix lives to the end of this whole statement, so its text is still
        // there while the member is constructed.
        auto member = MakeMember<cAudioClockSourceArchiverRestorer>(ShowDiscoveryNamePrefix().constData());
        QVERIFY(WaitFor([&] { return member->IsFound(); }));
        if (!file.isEmpty())
            QVERIFY(WriteAll(Folder().filePath("AudioClockSource/AudioClockSource.dat"), file));
        vxtest::cReportCapture reports;
        member->Restore(Folder(), 8);
        // Lets the posted messages be handled first. Without it, an empty Taken() could just mean
        // that the store has not arrived yet.
        QVERIFY(mFixture->Runtime().WaitUntilIdle());
        if (sent == "-") {
            QCOMPARE(standIn->Taken(), QList<QByteArray>());
            QVERIFY2(reports.HasError(report), qPrintable(reports.Errors().join('\n')));
        } else {
            QVERIFY(WaitFor([&] { return !standIn->Taken().isEmpty(); }));
            QCOMPARE(standIn->Taken(), QList<QByteArray>({ sent }));
        }
        DeleteMember(member);
        cRegistryLocker locker;
        standIn.reset();
    }

    void memberWithoutItsModelObjectSavesAndRecallsNothing()
    {
        vxtest::cReportCapture reports;
        auto member = MakeMember<cBankSwitcherManagerArchiverRestorer>();
        // Waits for the failed answer to the seek, so that the save below meets a member that has
        // looked and found nothing.
        QVERIFY(WaitFor([&] { return reports.HasError("M_REPLY_FAIL, in State 0"); }));
        QSignalSpy archived(member.get(), &cArchiverRestorerBase::ArchiveComplete);
        member->Archive(Folder());
        QVERIFY(member->WasArchiveSuccessful());
        QVERIFY(reports.HasError("cBankSwitcherManagerArchiverRestorer::Seek Failed / Incomplete."));
        QVERIFY(!QFile::exists(Folder().filePath("BankSwitcher/BankSwitcher.dat")));
        // A readable file of version 1 is put in place, so the recall is turned down for the
        // absent model object and not for the file.
        QVERIFY(WriteAll(Folder().filePath("BankSwitcher/BankSwitcher.dat"), VersionLine(1) + "3,0,\n"));
        member->Restore(Folder(), 8);
        QVERIFY(reports.HasError("model object never found"));
        // The save ended inside the call to Archive, without the signal. Code that waits for
        // ArchiveComplete has to ask WasArchiveSuccessful first.
        QCOMPARE(archived.count(), 0);
        DeleteMember(member);
    }

    void paflSettingsAllOffWriteEightFalseNineZerosAndFalse()
    {
        sLinkedModels models;
        auto member = MakeMember<cPAFLSettingsArchiverRestorer>();
        // The flag checked here is the last field of the saved line. The test takes its
        // subscription as the sign that the links are made.
        QVERIFY(Linked(*member, cPAFLSettingsArchiverRestorer::M_DISABLE_PFL_ON_SEL));
        member->Archive(Folder());
        // The version has a line of its own; the eighteen fields share the second one: eight
        // flags, nine numbers and a last flag.
        QCOMPARE(Section("PAFLSettings/PAFLSettings.dat"),
                 VersionLine(3) + QByteArray("false,").repeated(8) + QByteArray("0,").repeated(9) + "false,\n");
        DeleteMember(member);
    }

    // Every value comes from its model parameter, goes into the file and back to the model.
    void paflSettingsFollowTheModelAndRoundTrip()
    {
        sLinkedModels models;
        // SetValue gives the models their state before the member exists, so these values must
        // reach it through the link. Changes made later go through Change.
        models.mExternalTalk->SetValue(0x1002, Flag(true));
        models.mExternalTalk->SetValue(0x1000, Word(0x7000));
        models.mDCA->SetValue(0x1030, Flag(true));
        models.mDCA->SetValue(0x1036, Flag(true));
        models.mBankSwitcher->SetValue(0x1001, Flag(true));
        models.mChannelMapper->SetValue(0x1063, Flag(true));
        models.mMonitor->SetValue(0x1004, Word(0x7800));
        models.mDelay1->SetValue(0x1000, Word(8188));
        // Six different values, 0x5800 to 0x5805, so that gains that change places are noticed in
        // the file.
        for (UWORD gain = 0; gain < 6; ++gain)
            models.mMainGains->SetValue(0x1000 + gain, Word(0x5800 + gain));
        models.mSelector->SetValue(0x205A, Flag(true));
        auto member = MakeMember<cPAFLSettingsArchiverRestorer>();
        QVERIFY(Linked(*member, cPAFLSettingsArchiverRestorer::M_DISABLE_PFL_ON_SEL));
        // A later change in the model reaches the copy.
        models.mDCA->Change(0x1035, Flag(true));
        // Linked only tells that a subscription exists. The save has to wait until the change
        // itself has reached the member's copy.
        QVERIFY(WaitFor([&] { return member->GetValue(cPAFLSettingsArchiverRestorer::M_INPUT_AFL) == 1; }));
        member->Archive(Folder());
        const QByteArray saved = Section("PAFLSettings/PAFLSettings.dat");
        // The numbers are decimal: 28672 is 0x7000 and 30720 is 0x7800. The six gains are not in
        // the order of their methods: 22528, 22531, 22529, 22532, 22530, 22533 are gains 0, 3, 1,
        // 4, 2, 5.
        QCOMPARE(saved, VersionLine(3) + "true,true,true,true,false,false,true,true,28672,30720,8188,"
                                         "22528,22531,22529,22532,22530,22533,true,\n");

        // Recalls a file with everything off first. Without it, the models would still hold the
        // saved values and the second recall would prove nothing.
        QVERIFY(WriteAll(Folder().filePath("PAFLSettings/PAFLSettings.dat"),
                         VersionLine(3) + QByteArray("false,").repeated(8) + QByteArray("0,").repeated(9) + "false,\n"));
        member->Restore(Folder(), 8);
        // Waits for the last field of the line to reach its model and then compares the others
        // directly, which counts on the fields being sent in the order of the line.
        QVERIFY(WaitFor([&] { return models.mSelector->Value(0x205A) == Flag(false); }));
        QCOMPARE(models.mDCA->Value(0x1030), Flag(false));
        QCOMPARE(models.mMainGains->Value(0x1005), Word(0));
        QVERIFY(WriteAll(Folder().filePath("PAFLSettings/PAFLSettings.dat"), saved));
        member->Restore(Folder(), 8);
        QVERIFY(WaitFor([&] { return models.mSelector->Value(0x205A) == Flag(true); }));
        QCOMPARE(models.mExternalTalk->Value(0x1000), Word(0x7000));
        QCOMPARE(models.mBankSwitcher->Value(0x1001), Flag(true));
        QCOMPARE(models.mBankSwitcher->Value(0x1002), Flag(false));
        QCOMPARE(models.mMonitor->Value(0x1004), Word(0x7800));
        // The test set only the first delay object. The file has one delay field, and its recall
        // goes to both objects.
        QCOMPARE(models.mDelay2->Value(0x1000), Word(8188));
        QCOMPARE(models.mMainGains->Value(0x1004), Word(0x5804));
        member->Archive(Folder());
        QCOMPARE(Section("PAFLSettings/PAFLSettings.dat"), saved);
        DeleteMember(member);
    }

    void paflSettingsOlderAndBrokenFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("pflDelay");
        QTest::addColumn<bool>("disablePFLOnSel");
        QTest::addColumn<QString>("report");
        // Ten fields shared by the rows: eight flags and two numbers. The eighth is "True" with a
        // capital letter, which a check below expects to be read as false.
        const QByteArray head = "true,false,false,false,false,false,false,True,1,2,";
        // The older lines have two more numbers, 11 and 12, before the delay, so 300 is the 13th
        // field here and would be the 11th in version 3.
        QTest::newRow("version 2: delay from the 13th part")
            << VersionLine(2) + head + "11,12,300,4,5,6,7,8,9,true,\n" << 300 << true << QString();
        // Version 1 has no field for the last flag. It is recalled as off, although the model had
        // it on.
        QTest::newRow("version 1: no last field")
            << VersionLine(1) + head + "11,12,300,4,5,6,7,8,9,\n" << 300 << false << QString();
        // A line with too few fields changes nothing and is reported with the count that was
        // found.
        QTest::newRow("5 fields") << VersionLine(3) + "true,true,true,true,true,\n" << 99 << true
                                  << "5 fields";
        // The line would be a full one for version 3, so the version alone stops it. Like a
        // missing file, it is passed over without a report.
        QTest::newRow("version 4") << VersionLine(4) + head + "300,4,5,6,7,8,9,false,\n" << 99 << true << QString();
        QTest::newRow("missing") << QByteArray() << 99 << true << QString();
    }
    void paflSettingsOlderAndBrokenFiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, pflDelay);
        QFETCH(bool, disablePFLOnSel);
        QFETCH(QString, report);
        sLinkedModels models;
        // 99 and true are the values before the recall. A row that expects them says that the file
        // was not applied.
        models.mDelay1->SetValue(0x1000, Word(99));
        models.mSelector->SetValue(0x205A, Flag(true));
        auto member = MakeMember<cPAFLSettingsArchiverRestorer>();
        QVERIFY(Linked(*member, cPAFLSettingsArchiverRestorer::M_DISABLE_PFL_ON_SEL));
        // The copy must hold the model's value before the recall. If it came later, it could
        // replace the value just recalled.
        QVERIFY(WaitFor([&] { return member->GetValue(cPAFLSettingsArchiverRestorer::M_PFL_DELAY) == 99; }));
        if (!file.isEmpty())
            QVERIFY(WriteAll(Folder().filePath("PAFLSettings/PAFLSettings.dat"), file));
        vxtest::cReportCapture reports;
        member->Restore(Folder(), 8);
        QVERIFY(mFixture->Runtime().WaitUntilIdle());
        QCOMPARE(models.mDelay1->Value(0x1000), Word(UWORD(pflDelay)));
        // The second delay object was left at 0. An ignored file leaves it there, while a recalled
        // delay reaches both objects.
        QCOMPARE(models.mDelay2->Value(0x1000), Word(UWORD(pflDelay == 99 ? 0 : pflDelay)));
        QCOMPARE(models.mSelector->Value(0x205A), Flag(disablePFLOnSel));
        QCOMPARE(member->GetValue(cPAFLSettingsArchiverRestorer::M_PFL_DELAY), UWORD(pflDelay));
        if (pflDelay != 99)
            QCOMPARE(models.mBankSwitcher->Value(0x1001), Flag(false)); // "True" is not true
        if (report.isEmpty())
            QCOMPARE(reports.Errors(), QStringList());
        else
            QVERIFY2(reports.HasError(report), qPrintable(reports.Errors().join('\n')));
        DeleteMember(member);
    }

    void talkbackFlagsArePassedOnAsStored()
    {
        auto talkback = MakeMember<cTalkbackArchiverRestorer>();
        const UWORD latching = cTalkbackArchiverRestorer::M_LATCHING;
        // The probe stands for a subscriber of the latching flag. The wait and the count after it
        // leave out any message that comes from subscribing.
        vxtest::cRecordingProbe& probe = mFixture->Subscribe(*talkback, latching, "Latching Switch");
        QVERIFY(mFixture->Runtime().WaitUntilIdle());
        const int before = probe.Count(latching);
        cVXNetMessage message(2);
        message.SetConnectionId(kLocalConnection);
        message.SetDestination(talkback->GetHandle());
        message.SetMethod(latching);
        // Sends two bytes, 5 and 7. The subscriber must get one byte, 1: any value but 0 is on,
        // and the second byte is not passed on.
        message.SetUBYTE(5, 0);
        message.SetUBYTE(7, 1);
        mFixture->Runtime().Post(message);
        QVERIFY(WaitFor([&] { return probe.Count(latching) > before; }));
        const cVXNetMessage passedOn = probe.ReceivedWithMethod(latching).back();
        QCOMPARE(int(passedOn.GetLength()), 1);
        QCOMPARE(int(passedOn.GetUBYTE(0)), 1);
        QVERIFY(talkback->GetLatching());
        DeleteMember(talkback);
    }

    // A mirror holds what its model holds. A change of the model object reaches the copy and what
    // a show stores, whoever the model changed for; a value written to the mirror itself is taken
    // only from a writer with the show manager's right; anyone else is refused with one report and
    // changes nothing a show stores.
    void aMirrorTakesOnlyItsModelsValuesOrARightfulWriters_data()
    {
        QTest::addColumn<QByteArray>("member");
        QTest::addColumn<int>("method");
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<int>("modelMethod");
        QTest::addColumn<QByteArray>("modelValue");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QString>("writer");
        QTest::addColumn<bool>("taken");
        // Each call adds a row for every kind of writer and fills the last two columns, the writer
        // and whether its value is taken. The model's value and the written one differ, so a value
        // that was taken shows in the saved file.
        vxtest::AddRowForEveryWriter("PAFL input AFL", QByteArray("PAFLSettings"), int(cPAFLSettingsArchiverRestorer::M_INPUT_AFL),
                                     QByteArray("DCA Levels and Mutes"), 0x1035, Flag(true), Flag(false));
        vxtest::AddRowForEveryWriter("PFL trim", QByteArray("PAFLSettings"), int(cPAFLSettingsArchiverRestorer::M_PFL_TRIM),
                                     QByteArray("Monitor Mixer"), 0x1004, Word(0x7000), Word(0x1234));
        vxtest::AddRowForEveryWriter("preamp option", QByteArray("PreAmpOption"), 0x1002,
                                     QByteArray("PreAmp Option Manager"), 0x1002, Flag(true), Flag(false));
        vxtest::AddRowForEveryWriter("talkback attenuator", QByteArray("Talkback"),
                                     int(cTalkbackArchiverRestorer::M_ATTENUATOR),
                                     QByteArray("Talkback Digital Attenuator"), 0x1000, Word(0x7000), Word(0x1234));
    }
    void aMirrorTakesOnlyItsModelsValuesOrARightfulWriters()
    {
        QFETCH(QByteArray, member);
        QFETCH(int, method);
        QFETCH(QByteArray, model);
        QFETCH(int, modelMethod);
        QFETCH(QByteArray, modelValue);
        QFETCH(QByteArray, written);
        QFETCH(QString, writer);
        QFETCH(bool, taken);
        constexpr UWORD kConnection = 9;
        sLinkedModels models;
        cModelStandIn* linked = models.Find(model);
        QVERIFY(linked);
        // Held by its base type, so that one test body serves the three mirrors; MakeMirror picks
        // the class by the section's name.
        std::unique_ptr<cMirrorArchiverRestorer> mirror = MakeMirror(member);
        QVERIFY(Linked(*mirror, UWORD(method)));
        QVERIFY(mFixture->Runtime().WaitUntilIdle());
        auto saved = [&] { return Saved(*mirror, member); };
        // The state before the change. The model's value must differ from it, or the wait below
        // would never see a new file.
        const QByteArray atStart = saved();
        // Sets up the kind of writer for this row on connection 9, together with the right that a
        // writer needs here.
        vxtest::cWriterOfKind kind(writer, kConnection, PERMISSION_SHOW_MANAGER);

        // The model changed by that writer (a peer's write to the model object, passed on).
        {
            // The model's change is made on behalf of the writer's connection, or of none if the
            // writer is local. The mirror must follow the model in both cases, even where the same
            // writer would be refused at the mirror.
            const cWriterScope scope(kind.Connection() == kLocalConnection ? kNoConnection : kConnection);
            linked->Change(UWORD(modelMethod), modelValue);
        }
        QVERIFY(WaitFor([&] { return saved() != atStart; }));
        const QByteArray followingTheModel = saved();

        vxtest::cReportCapture reports;
        // The same writer now writes to the mirror directly. The message carries the connection of
        // its kind, by which the mirror judges it.
        mFixture->Runtime().Post(vxtest::MakeMessage(mirror->GetHandle(), UWORD(method), std::vector<UBYTE>(written.begin(), written.end()),
                                                     0x33, kind.Connection()));
        QVERIFY(mFixture->Runtime().WaitUntilIdle());
        // If the file differs from the one that followed the model, the value was taken. This
        // looks at what a show would store, not just at the live copy.
        QCOMPARE(saved() != followingTheModel, taken);
        // The text that a refusal must contain: the mirror's name, the method in upper-case hex
        // and the connection, such as "message 0x1002 from connection 9".
        const QString naming = QStringLiteral("%1: message 0x%2 from connection %3")
                                   .arg(QString::fromLatin1(mirror->GetObjectName()),
                                        QString::number(method, 16).toUpper(), QString::number(kConnection));
        const QString mismatch = vxtest::RefusalMismatch(reports.Errors(), taken, naming);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        DeleteMember(mirror);
    }

    // A peer refused at a mirror that subscribes to the parameter it wrote is told the value the
    // copy keeps, the model's, with the one report of its refusal and no other.
    void aRefusedWriterIsToldTheValueTheMirrorKeeps_data()
    {
        QTest::addColumn<QByteArray>("member");
        QTest::addColumn<int>("method");
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<int>("modelMethod");
        QTest::addColumn<QByteArray>("modelValue");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("PAFL input AFL") << QByteArray("PAFLSettings") << int(cPAFLSettingsArchiverRestorer::M_INPUT_AFL)
                                        << QByteArray("DCA Levels and Mutes") << 0x1035 << Flag(true) << Flag(false);
        QTest::newRow("PFL trim") << QByteArray("PAFLSettings") << int(cPAFLSettingsArchiverRestorer::M_PFL_TRIM)
                                  << QByteArray("Monitor Mixer") << 0x1004 << Word(0x7000) << Word(0x1234);
        QTest::newRow("preamp option") << QByteArray("PreAmpOption") << 0x1002 << QByteArray("PreAmp Option Manager")
                                       << 0x1002 << Flag(true) << Flag(false);
        QTest::newRow("talkback attenuator") << QByteArray("Talkback") << int(cTalkbackArchiverRestorer::M_ATTENUATOR)
                                             << QByteArray("Talkback Digital Attenuator") << 0x1000 << Word(0x7000)
                                             << Word(0x1234);
    }
    void aRefusedWriterIsToldTheValueTheMirrorKeeps()
    {
        QFETCH(QByteArray, member);
        QFETCH(int, method);
        QFETCH(QByteArray, model);
        QFETCH(int, modelMethod);
        QFETCH(QByteArray, modelValue);
        QFETCH(QByteArray, written);
        constexpr UWORD kPeer = 9;
        // The handle and method under which the peer wants to be told. The method is its own
        // number and differs from the mirror's, so the check below shows that the answer goes to
        // the subscription.
        constexpr UWORD kPeerHandle = 0x33;
        constexpr UWORD kPeerMethod = 0x1234;
        sLinkedModels models;
        cModelStandIn* linked = models.Find(model);
        QVERIFY(linked);
        std::unique_ptr<cMirrorArchiverRestorer> mirror = MakeMirror(member);
        QVERIFY(Linked(*mirror, UWORD(method)));
        // Made before the peer subscribes, so that what is sent to the peer's connection is
        // recorded and can be looked at.
        vxtest::cPeerRecordingTransport transport;
        const vxtest::cWriterOfKind peer(QStringLiteral("peer"), kPeer, PERMISSION_SHOW_MANAGER);
        // Subscribes the peer to the parameter it will write: a change of `method` at the mirror
        // is to be sent to the peer as kPeerMethod.
        mFixture->Runtime().Post(vxtest::MakeSubscription(mirror->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST, kPeer,
                                                          kPeerHandle, kPeerMethod, UWORD(method)));
        QVERIFY(mFixture->Runtime().WaitUntilIdle());
        auto saved = [&] { return Saved(*mirror, member); };
        const QByteArray atStart = saved();
        linked->Change(UWORD(modelMethod), modelValue);
        QVERIFY(WaitFor([&] { return saved() != atStart; }));
        const QByteArray followingTheModel = saved();
        // Drops what the subscription and the model's change have sent. The one message counted
        // below is then the answer to the refused write.
        transport.Clear();
        vxtest::cReportCapture reports;

        mFixture->Runtime().Post(vxtest::MakeMessage(mirror->GetHandle(), UWORD(method),
                                                     std::vector<UBYTE>(written.begin(), written.end()), kPeerHandle, kPeer));
        QVERIFY(mFixture->Runtime().WaitUntilIdle());
        QCOMPARE(saved(), followingTheModel);
        const std::vector<cVXNetMessage> told = transport.SentTo(kPeer, kPeerHandle);
        // Exactly one message: none would leave the peer with the value it tried to write, and the
        // check of its payload shows that it carries the model's value instead.
        QCOMPARE(told.size(), std::size_t(1));
        QCOMPARE(told.front().GetMethod(), kPeerMethod);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(told.front().GetPayloadPointer(0)), told.front().GetLength()),
                 modelValue);
        // Telling the peer the kept value must not cause a second report.
        QCOMPARE(reports.Errors().size(), 1);
        QVERIFY2(reports.Errors().first().contains(QLatin1String(" refused")), qPrintable(reports.Errors().first()));
        DeleteMember(mirror);
    }

    void paflSettingsShortMessagesAreIgnored()
    {
        auto member = MakeMember<cPAFLSettingsArchiverRestorer>();
        vxtest::cReportCapture reports;
        // Three messages without any payload. Each must be reported once and leave the copy alone,
        // not be read past its end.
        for (const UWORD method : { UWORD(0x1000), UWORD(0x1001), UWORD(0x1013) }) {
            cVXNetMessage message(0);
            message.SetConnectionId(kLocalConnection);
            message.SetDestination(member->GetHandle());
            message.SetMethod(method);
            mFixture->Runtime().Post(message);
        }
        QVERIFY(mFixture->Runtime().WaitUntilIdle());
        QCOMPARE(reports.CountErrors("payload bytes ignored"), 3);
        QCOMPARE(member->GetValue(MethodOf(cParameterIndex(0x01))), UWORD(0));
        DeleteMember(member);
    }

    void preampOptionsAndTalkbackRoundTrip()
    {
        sLinkedModels models;
        models.mPreAmp->SetValue(0x1002, Flag(true));
        models.mMonitor->SetValue(0x1005, Flag(true));
        // 0x7123 is written to the file as the decimal number 28963.
        models.mTalkbackAttenuator->SetValue(0x1000, Word(0x7123));
        auto preamps = MakeMember<cPreAmpOptionArchiverRestorer>();
        auto talkback = MakeMember<cTalkbackArchiverRestorer>();
        // 0x102F is the last of the 48 preamp flags, which are the methods 0x1000 to 0x102F. Its
        // subscription is taken as the sign that the others are made too.
        QVERIFY(Linked(*preamps, 0x102F));
        QVERIFY(Linked(*talkback, cTalkbackArchiverRestorer::M_ATTENUATOR));
        // A subscription alone doesn't mean that the value has arrived, and the save writes the
        // copy and not the model.
        QVERIFY(WaitFor([&] { return talkback->GetAttenuator() == 0x7123; }));
        ShowDiscoverySetTalkbackFlag(7, true);
        preamps->Archive(Folder());
        talkback->Archive(Folder());
        QByteArray preampFile = VersionLine(1);
        // One line for each of the 48 inputs. Input 2 is on, since method 0x1002 is 0x1000 + 2.
        for (int input = 0; input < 48; ++input)
            preampFile += input == 2 ? "true\n" : "false\n";
        QCOMPARE(Section("PreAmpOption/PreAmpOption.dat"), preampFile);
        QByteArray talkbackFile = VersionLine(2);
        // Twenty flag lines come first, with flag 7 on. Then follow latching, the flag from the
        // monitor mixer's 0x1005 and the attenuator.
        for (int flag = 0; flag < 20; ++flag)
            talkbackFile += flag == 7 ? "true\n" : "false\n";
        // Latching stays at its start value: the stand-in pushed two zero bytes, read as off.
        QCOMPARE(Section("Talkback/Talkback.dat"), talkbackFile + "false\ntrue\n28963\n");

        // Moves three of the saved values away, in the models and in the flag, and waits until the
        // copies have followed. The recall then has to change them back.
        models.mPreAmp->Change(0x1002, Flag(false));
        models.mTalkbackAttenuator->Change(0x1000, Word(1));
        ShowDiscoverySetTalkbackFlag(7, false);
        QVERIFY(WaitFor([&] { return talkback->GetAttenuator() == 1 && !preamps->GetFlag(2); }));
        preamps->Restore(Folder(), 8);
        talkback->Restore(Folder(), 8);
        // The talkback member is recalled second, so once its attenuator has arrived the preamp
        // value is compared without a wait of its own.
        QVERIFY(WaitFor([&] { return models.mTalkbackAttenuator->Value(0x1000) == Word(0x7123); }));
        QCOMPARE(models.mPreAmp->Value(0x1002), Flag(true));
        QCOMPARE(models.mMonitor->Value(0x1005), Flag(true));
        QVERIFY(ShowDiscoveryTalkbackFlag(7));
        DeleteMember(talkback);
        DeleteMember(preamps);
    }

    // A show saved and recalled through the show manager brings every value back, and the show is
    // announced once, after the stores were taken.
    void showRoundTripThroughTheManager()
    {
        sLinkedModels models;
        // The model objects exist before the services and their members are made, so the members
        // can find them by name.
        vxshowtest::cTestShowServices::Create();
        auto* pafl = FindMember<cPAFLSettingsArchiverRestorer>();
        auto* preamps = FindMember<cPreAmpOptionArchiverRestorer>();
        auto* talkback = FindMember<cTalkbackArchiverRestorer>();
        // FindMember gives null if the manager lacks a member. The waits below use the pointers
        // directly, so this check has to come first.
        QVERIFY(pafl && preamps && talkback);
        QVERIFY(Linked(*pafl, cPAFLSettingsArchiverRestorer::M_DISABLE_PFL_ON_SEL));
        QVERIFY(Linked(*preamps, 0x102F));
        QVERIFY(Linked(*talkback, cTalkbackArchiverRestorer::M_ATTENUATOR));
        QVERIFY(WaitFor([] { return FindMember<cSignalGeneratorArchiverRestorer>()->IsFound(); }));

        // The objects that are saved as a whole store. The list saved below has the same order,
        // which the comparison by index at the end relies on.
        const QList<cModelStandIn*> stores = { models.mClockSource, models.mInputPEQ, models.mMixPEQ,
                                               models.mSceneSafes, models.mSignalGenerator, models.mBankSwitcher };
        QList<QByteArray> saved;
        for (cModelStandIn* model : stores) {
            QByteArray store = model->Store();
            // Leaves the first byte as it is and gives the others the pattern 1, 0, 1. The store
            // 8, 0, 0, 0 becomes 8, 1, 0, 1, so a lost or shifted byte is noticed.
            for (qsizetype i = 1; i < store.size(); ++i)
                store[i] = char(i % 2);
            model->SetStore(store);
            saved << store;
        }
        models.mDCA->Change(0x1035, Flag(true));
        models.mMainGains->Change(0x1004, Word(0x7777));
        models.mPreAmp->Change(0x1010, Flag(true));
        models.mTalkbackAttenuator->Change(0x1000, Word(0x6000));
        ShowDiscoverySetTalkbackFlag(19, true);
        ShowDiscoverySetSignalGeneratorFlag(0, true);
        // The save writes the copies, so they must have caught up. Method 0x1010 is preamp flag
        // 16, and the main gain 0x1004 is the member's own parameter 0x10.
        QVERIFY(WaitFor([&] {
            return talkback->GetAttenuator() == 0x6000 && preamps->GetFlag(16)
                   && pafl->GetValue(MethodOf(cParameterIndex(0x10))) == 0x7777
                   && pafl->GetValue(MethodOf(cParameterIndex(0x03))) == 1;
        }));
        QVERIFY(mFixture->Save("Round"));

        // Sets the stores to zeros, the first byte included, so that what the models take on the
        // recall has to come from the show.
        for (cModelStandIn* model : stores)
            model->SetStore(QByteArray(model->Store().size(), '\0'));
        models.mDCA->Change(0x1035, Flag(false));
        models.mMainGains->Change(0x1004, Word(0));
        models.mPreAmp->Change(0x1010, Flag(false));
        models.mTalkbackAttenuator->Change(0x1000, Word(1));
        ShowDiscoverySetTalkbackFlag(19, false);
        ShowDiscoverySetSignalGeneratorFlag(0, false);
        // Waits for the old values to be gone from these copies. A change that arrived during the
        // recall could cover the recalled value.
        QVERIFY(WaitFor([&] { return talkback->GetAttenuator() == 1 && !preamps->GetFlag(16); }));

        // Stays -1 if the show is not announced, which no count of taken stores can be below or
        // equal to, so the order check would fail.
        int takenAtRecalled = -1;
        // The lambda refers to a local variable. This object is declared after that variable and
        // so destroyed before it, and the connection ends with it.
        QObject context;
        connect(&cShowFixture::Manager(), &cShowManager::ShowRecalled, &context,
                [&] { takenAtRecalled = gStoresTaken.load(); });
        int recalled = 0;
        QCOMPARE(mFixture->Recall(mFixture->UnitShow("Round"), &recalled), int(cShowManager::RECALL_STARTED));
        // The show must be announced once, not once for each member.
        QCOMPARE(recalled, 1);
        for (int i = 0; i < stores.size(); ++i) {
            QCOMPARE(stores.at(i)->Taken(), QList<QByteArray>({ saved.at(i) }));
            // TakenAt() is the running number at which the store was taken. If it is no higher
            // than the count noted at the announcement, the store was taken before the show was
            // announced.
            QVERIFY(stores.at(i)->TakenAt() <= takenAtRecalled);
        }
        QCOMPARE(models.mDCA->Value(0x1035), Flag(true));
        QCOMPARE(models.mMainGains->Value(0x1004), Word(0x7777));
        QCOMPARE(models.mPreAmp->Value(0x1010), Flag(true));
        QCOMPARE(models.mTalkbackAttenuator->Value(0x1000), Word(0x6000));
        QVERIFY(ShowDiscoveryTalkbackFlag(19));
        QVERIFY(ShowDiscoverySignalGeneratorFlag(0));
        vxshowtest::cTestShowServices::Destroy();
    }

    void preampOptionAndTalkbackFiles_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("showVersion");
        QTest::addColumn<QString>("report");
        QTest::addColumn<int>("attenuator");
        // The twenty flag lines that each talkback file starts with, all off.
        QByteArray flags;
        for (int flag = 0; flag < 20; ++flag)
            flags += "false\n";
        // A show of version 5 may lack the preamp file without a report. From the next row, with
        // version 6, its absence is reported.
        QTest::newRow("preamps: show 5 without a file") << "PreAmpOption" << QByteArray() << 5 << QString() << 0x7123;
        QTest::newRow("preamps: show 6 without a file")
            << "PreAmpOption" << QByteArray() << 6 << "Could not find Preamp Options File" << 0x7123;
        QTest::newRow("preamps: version 2") << "PreAmpOption" << VersionLine(2) + "true\n" << 8
                                            << "Invalid PreAmpOption Version" << 0x7123;
        // The version line doesn't count among the 48 lines: the file has one flag, so the report
        // says 1 of 48.
        QTest::newRow("preamps: short file") << "PreAmpOption" << VersionLine(1) + "true\n" << 8
                                             << "ends after 1 of 48 lines" << 0x7123;
        // Version 1 ends after the flags. Latching and the attenuator get fixed values instead, on
        // and 0x8000, and this is not an error.
        QTest::newRow("talkback: version 1 defaults") << "Talkback" << VersionLine(1) + flags << 8 << QString()
                                                      << 0x8000;
        // The number is cut to its low 16 bits: 70000 - 65536 = 4464.
        QTest::newRow("talkback: cut to 16 bits") << "Talkback" << VersionLine(2) + flags + "true\nfalse\n70000\n"
                                                  << 8 << QString() << 4464;
        QTest::newRow("talkback: version 3") << "Talkback" << VersionLine(3) + flags + "true\nfalse\n1\n" << 8
                                             << "Invalid Talkback Version" << 0x7123;
        QTest::newRow("talkback: missing") << "Talkback" << QByteArray() << 8 << "Invalid Talkback Version" << 0x7123;
    }
    void preampOptionAndTalkbackFiles()
    {
        QFETCH(QString, section);
        QFETCH(QByteArray, file);
        QFETCH(int, showVersion);
        QFETCH(QString, report);
        QFETCH(int, attenuator);
        sLinkedModels models;
        models.mPreAmp->SetValue(0x1000, Flag(true));
        // 0x7123 is the attenuator before the recall, so rows that expect it say that the recall
        // left the attenuator alone.
        models.mTalkbackAttenuator->SetValue(0x1000, Word(0x7123));
        auto preamps = MakeMember<cPreAmpOptionArchiverRestorer>();
        auto talkback = MakeMember<cTalkbackArchiverRestorer>();
        QVERIFY(Linked(*preamps, 0x102F));
        QVERIFY(Linked(*talkback, cTalkbackArchiverRestorer::M_ATTENUATOR));
        if (!file.isEmpty())
            QVERIFY(WriteAll(Folder().filePath(section + "/" + section + ".dat"), file));
        vxtest::cReportCapture reports;
        // Only the member of the row's section is recalled. The checks below look at both models,
        // so the other member must leave its own untouched.
        if (section == "Talkback")
            talkback->Restore(Folder(), UBYTE(showVersion));
        else
            preamps->Restore(Folder(), UBYTE(showVersion));
        QVERIFY(mFixture->Runtime().WaitUntilIdle());
        QCOMPARE(models.mPreAmp->Value(0x1000), Flag(true));
        QCOMPARE(models.mTalkbackAttenuator->Value(0x1000), Word(UWORD(attenuator)));
        // 0x8000 is expected in the version 1 row alone, where latching must reach its model
        // object as on.
        if (attenuator == 0x8000)
            QCOMPARE(models.mTalkback->Value(0x1000), Flag(true));
        if (report.isEmpty())
            QCOMPARE(reports.Errors(), QStringList());
        else
            QVERIFY2(reports.HasError(report), qPrintable(reports.Errors().join('\n')));
        DeleteMember(talkback);
        DeleteMember(preamps);
    }
};

VX_TEST_CLASS(tst_ShowModelMembers)
} // namespace tst_showmodelmembers
#include "tst_showmodelmembers.moc"
