/*
 * Exercises the identification object of a stagebox through messages, and checks what it answers,
 * what it tells subscribers, what it passes to the audio core and what it leaves on disk. The rig
 * owns a temporary data tree, a message runtime, an SRAM manager, the identification and two
 * probes; a test posts from the sender probe, drains the runtime and then reads the probes and the
 * files. State that must outlive a restart sits in the SRAM file and the unit name file, so tests
 * tear the objects down and build them again over the same tree. A fake audio core records the
 * previous settings it is handed, and data functions supply rows for the tests that share their
 * name.
 */
#include "model/audio/audiocoredminterface.h"
#include "model/engine/enginetesthelpers.h"
#include "model/engine/torvidentification.h"
#include "net/files/batterybackedsrammanager.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>
#include <cstring>
#include <memory>
#include <vector>

namespace tst_torvidentification {

using vxtest::cRecordingProbe;
using vxtest::cReportCapture;

constexpr UWORD kIdentificationConfigurationParameter = 0x1003;

// What the identification asks of the audio core.
class cFakeAudioCore : public cAudioCoreDMInterface
{
public:
    // The previous settings are copied on arrival, so a test can count the calls and compare the
    // old values after the message has been handled.
    void ApplyMixerConfigurationChange(const sMixerConfigurationSettings& old) override { mOldConfigurations.push_back(old); }
    void ApplyStereoLinkChange(const sInputConfigurationSettings& old) override { mOldLinks.push_back(old); }
    void InitialiseSafes() override { ++mSafes; }

    std::vector<sMixerConfigurationSettings> mOldConfigurations;
    std::vector<sInputConfigurationSettings> mOldLinks;
    int mSafes = 0;
};

std::vector<UBYTE> Bytes(const char* text, int length)
{
    // The length is passed in instead of being measured, so no terminator is added and a zero
    // inside the text would be kept.
    return std::vector<UBYTE>(text, text + length);
}

// An identification on its own SRAM file in a temporary data tree, with a probe that sends to it.
struct sIdentificationRig
{
    // Members are constructed before this body runs, so the data tree and the runtime already
    // exist when Build opens the SRAM file and creates the probes.
    sIdentificationRig() { Build(); }
    ~sIdentificationRig() { Teardown(); }

    // The order matters: the identification is given a raw pointer to the SRAM manager, so the
    // manager has to exist first. The file has 0x80000 bytes, of which the identification uses the
    // first 37.
    void Build()
    {
        sram = std::make_unique<cBatteryBackedSRAMManager>(SRAMPath(), 0x80000, false);
        identification = std::make_unique<cTorvIdentification>(nullptr, sram.get(), nullptr);
        sender = std::make_unique<cRecordingProbe>("Identification Sender", 8);
        watcher = std::make_unique<cRecordingProbe>("Identification Watcher", 8);
    }
    // Releases in the reverse order of Build, so the identification is gone before the SRAM
    // manager it points to. Tests also call this alone to edit the SRAM file while no manager is
    // using it; calling it again from the destructor is harmless because reset on an empty pointer
    // does nothing.
    void Teardown()
    {
        watcher.reset();
        sender.reset();
        identification.reset();
        sram.reset();
    }
    // Stands for a restart: the tree and the runtime stay, so the new objects find the files the
    // old ones left. The probes are new as well, so earlier subscriptions and recorded messages
    // are lost.
    void Rebuild()
    {
        Teardown();
        Build();
    }
    static QString SRAMPath() { return GetAudioCoreSRAMFile(); }

    void Send(UWORD method, const std::vector<UBYTE>& payload)
    {
        // The sender's handle is the source of the message, which decides where replies go and who
        // counts as the writer of a change. Draining before returning lets a test check the
        // results on the next line.
        runtime.Post(vxtest::MakeMessage(identification->GetHandle(), method, payload, sender->GetHandle()));
        runtime.Drain();
    }
    // The watcher (and, when asked, the sender) follows a parameter under the same method.
    void Watch(UWORD parameter, bool senderToo = false)
    {
        runtime.Subscribe(*identification, parameter, *watcher, parameter);
        if (senderToo)
            runtime.Subscribe(*identification, parameter, *sender, parameter);
        // Clearing after subscribing drops anything the subscription itself delivered, so later
        // counts cover just what the test causes.
        watcher->Clear();
        sender->Clear();
    }

    // Declared first and therefore destroyed last: the files must outlast the objects that use
    // them.
    vxenginetest::cTemporaryDataTree tree;
    vxtest::cTestRuntime runtime;
    std::unique_ptr<cBatteryBackedSRAMManager> sram;
    std::unique_ptr<cTorvIdentification> identification;
    std::unique_ptr<cRecordingProbe> sender;
    std::unique_ptr<cRecordingProbe> watcher;
};

// The configuration of the edge case: 1 MG, 1 SG, 0 MFx, 0 SFx, 2 MA, 2 SA, main mode 1, 0 SM,
// 2 MM, in message order (MG SG MFx SFx MA SA MM SM MC) with the flag byte.
std::vector<UBYTE> EdgeConfigurationMessage(UBYTE flag)
{
    return { 1, 1, 0, 0, 2, 2, 2, 0, 1, flag };
}

QByteArray Payload(const cVXNetMessage& message)
{
    // Takes the full length of the message, so comparisons also cover padding, terminators and
    // single zero bytes.
    return QByteArray(reinterpret_cast<const char*>(message.GetPayloadPointer(0)), message.GetLength());
}

class tst_torvidentification : public QObject
{
    Q_OBJECT

private slots:
    // Pins the stored layout byte by byte, since a stored file must still be readable after the
    // code changes. Offsets: first marker 0 to 1, mixer configuration 2 to 10, stereo links 11 to
    // 34, second marker 35 to 36.
    void freshSRAMHoldsTheDefaultsBetweenItsMarkers()
    {
        sIdentificationRig rig;
        QCOMPARE(rig.sram->GetAllocatedSize(), std::size_t(cTorvIdentification::kSRAMSize));
        // 2 + 9 + 24 + 2 bytes: two markers around the configuration record and the link table.
        QCOMPARE(cTorvIdentification::kSRAMSize, 37);

        // The regions lie at the start of the file, in this order.
        const QByteArray file = vxenginetest::ReadAll(sIdentificationRig::SRAMPath());
        QCOMPARE(file.size(), 524288);
        UWORD first = 0;
        UWORD second = 0;
        std::memcpy(&first, file.constData(), 2);
        std::memcpy(&second, file.constData() + 35, 2);
        QCOMPARE(first, UWORD(0x62D3));
        QCOMPARE(second, UWORD(0x122D));
        // The default record in stored order: no mono and one stereo group, eight mono FX sends,
        // no stereo ones, six mono and three stereo auxes, main mode 1, one stereo matrix, no mono
        // matrix.
        QCOMPARE(file.mid(2, 9), QByteArray::fromHex("000108000603010100"));
        QByteArray links(24, '\0');
        links[22] = 1;
        links[23] = 1;
        QCOMPARE(file.mid(11, 24), links);
        QVERIFY(rig.identification->IsInputPairLinked(22));
        QVERIFY(rig.identification->IsInputPairLinked(23));
        QVERIFY(!rig.identification->IsInputPairLinked(21));
        // The table has entries 0 to 23, so 24 is one past its end and has to be answered with
        // false.
        QVERIFY(!rig.identification->IsInputPairLinked(24));
    }

    // Shows both sides of the marker check: with intact markers the stored values win, and one
    // wrong marker discards the configuration and the links together.
    void storedStateIsFoundAgainAndBrokenMarkersRestoreTheDefaults()
    {
        sIdentificationRig rig;
        rig.Send(cTorvIdentification::M_SET_MIXER_CONFIGURATION, EdgeConfigurationMessage(0));
        // All 24 pairs are linked because the default leaves pair 0 unlinked; finding pair 0
        // linked after the rebuild proves the table came from the file.
        std::vector<UBYTE> links(24, 1);
        rig.Send(cTorvIdentification::M_SET_STEREO_LINKS, links);

        rig.Rebuild();
        const sMixerConfigurationSettings stored = rig.identification->GetMixerConfiguration();
        QCOMPARE(stored.mNumberOfMonoMatrices, UBYTE(2));
        QCOMPARE(stored.mNumberOfMonoAuxes, UBYTE(2));
        QVERIFY(rig.identification->IsInputPairLinked(0));

        // A second marker that is wrong: everything goes back to the defaults.
        rig.Teardown();
        QByteArray file = vxenginetest::ReadAll(sIdentificationRig::SRAMPath());
        // Flips one bit in the last byte of the second marker. The first marker and all the data
        // stay intact, so a check of the first marker alone would let this pass.
        file[36] = char(file[36] ^ 0x40);
        QVERIFY(vxenginetest::WriteAll(sIdentificationRig::SRAMPath(), file));
        rig.Build();
        QVERIFY(rig.identification->GetMixerConfiguration() == cTorvIdentification::DefaultMixerConfiguration());
        QVERIFY(rig.identification->GetInputConfiguration() == cTorvIdentification::DefaultInputConfiguration());
    }

    // With both markers right, the configuration is still checked by itself: a bad one is replaced
    // by the default while the link table next to it survives.
    void anInvalidStoredConfigurationIsReplaced()
    {
        sIdentificationRig rig;
        rig.Teardown();
        QByteArray file = vxenginetest::ReadAll(sIdentificationRig::SRAMPath());
        // Offset 2 is where the record starts and its third byte is the mono FX count, so this is
        // file byte 4, which held 8.
        file[2 + 2] = 9; // nine mono FX sends: more than 8
        file[11] = 1;    // the link table is kept
        QVERIFY(vxenginetest::WriteAll(sIdentificationRig::SRAMPath(), file));
        // The capture has to exist before Build, because the error is reported while the
        // identification is being constructed.
        cReportCapture reports;
        rig.Build();
        QVERIFY(reports.HasError(QStringLiteral("stored mixer configuration is not valid")));
        QVERIFY(rig.identification->GetMixerConfiguration() == cTorvIdentification::DefaultMixerConfiguration());
        // Pair 0 is unlinked by default, so a linked pair 0 shows that the table was not reset
        // along with the configuration.
        QVERIFY(rig.identification->IsInputPairLinked(0));
    }

    void identificationRequestsAreAnswered()
    {
        sIdentificationRig rig;
        // Asked once before a version text is set and once after, to see both the built-in version
        // and its replacement.
        rig.Send(cTorvIdentification::M_SEND_STATUS, {});
        rig.identification->SetVersionText("V1.0 - Rev. 7");
        rig.Send(cTorvIdentification::M_SEND_STATUS, {});
        rig.Send(cTorvIdentification::M_GET_BOX_TYPE, {});

        const std::vector<cVXNetMessage> replies = rig.sender->ReceivedWithMethod(M_REPLY_OK);
        QCOMPARE(int(replies.size()), 3);
        // The length of 19 is 18 characters plus the terminating zero, which is part of the reply;
        // the longer text below has 27 characters and so 28 bytes.
        QCOMPARE(Payload(replies[0]), QByteArray("DravoStagebox V1.0", 19));
        QCOMPARE(Payload(replies[1]), QByteArray("DravoStagebox V1.0 - Rev. 7", 28));
        QCOMPARE(Payload(replies[2]), QByteArray(1, '\0'));
        QCOMPARE(replies[0].GetSource(), rig.identification->GetHandle());
    }

    void namesAreTrimmedStoredAndInformed_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QByteArray>("name");
        // Whether the name was cut: its sender is then told the name as stored.
        QTest::addColumn<bool>("cut");
        QTest::newRow("five letters, eleven blanks") << QByteArray("Abcde           ") << QByteArray("Abcde") << false;
        QTest::newRow("sixteen characters")
            << QByteArray("Stage_Box-Left01") << QByteArray("Stage_Box-Left01") << false;
        // The explicit length keeps the zero in the payload. These are 17 bytes, but the name ends
        // at the zero after 16 characters and its blanks are then trimmed, so it does not count as
        // cut.
        QTest::newRow("padded with a terminator")
            << QByteArray("FOH Rack        \0", 17) << QByteArray("FOH Rack") << false;
        QTest::newRow("short and terminated") << QByteArray("Bob\0", 4) << QByteArray("Bob") << false;
        // Nineteen characters, A to S, of which the first sixteen, A to P, are kept.
        QTest::newRow("longer than sixteen")
            << QByteArray("ABCDEFGHIJKLMNOPQRS") << QByteArray("ABCDEFGHIJKLMNOP") << true;
        QTest::newRow("inner blanks kept") << QByteArray("Mon  Rack  ") << QByteArray("Mon  Rack") << false;
    }

    // Follows one accepted name to its four places: the getter, the name file, the subscribers and
    // the next start.
    void namesAreTrimmedStoredAndInformed()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QByteArray, name);
        QFETCH(bool, cut);
        sIdentificationRig rig;
        rig.Watch(cTorvIdentification::M_NAME, true);
        rig.Send(cTorvIdentification::M_NAME, std::vector<UBYTE>(payload.begin(), payload.end()));

        QCOMPARE(QByteArray(rig.identification->GetName()), name);
        // The file holds the bare name without padding or terminator, unlike the inform, which is
        // filled with zeros to 16 bytes.
        QCOMPARE(vxenginetest::ReadAll(GetUnitNameFile()), name);
        // The sender is not told its own change unless its name was cut; the watcher gets the
        // stored name.
        const QByteArray stored = name + QByteArray(16 - name.size(), '\0');
        const std::vector<cVXNetMessage> told = rig.sender->ReceivedWithMethod(cTorvIdentification::M_NAME);
        QCOMPARE(int(told.size()), cut ? 1 : 0);
        if (cut)
            QCOMPARE(Payload(told.front()), stored);
        const std::vector<cVXNetMessage> informs = rig.watcher->ReceivedWithMethod(cTorvIdentification::M_NAME);
        QCOMPARE(int(informs.size()), 1);
        QCOMPARE(Payload(informs.front()), stored);

        // The next start takes the saved name.
        rig.Rebuild();
        QCOMPARE(QByteArray(rig.identification->GetName()), name);
    }

    // An empty payload has an error of its own, while blanks or a leading terminator arrive as
    // data and are refused because no name is left after trimming.
    void unacceptableNamesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty") << QByteArray() << QStringLiteral("empty name message dropped");
        QTest::newRow("blanks only") << QByteArray("                ") << QStringLiteral("not accepted");
        QTest::newRow("leading terminator") << QByteArray("\0Name", 5) << QStringLiteral("not accepted");
        QTest::newRow("slash") << QByteArray("Bad/Name") << QStringLiteral("not accepted");
        QTest::newRow("line break") << QByteArray("Two\nLines") << QStringLiteral("not accepted");
    }

    void unacceptableNamesChangeNothing()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QString, error);
        sIdentificationRig rig;
        rig.Watch(cTorvIdentification::M_NAME, true);
        // A known name is set first, so that keeping it can be told apart from falling back to the
        // default name.
        rig.Send(cTorvIdentification::M_NAME, Bytes("Keep", 4));
        // Accepting that first name informed the watcher, so both probes are emptied before the
        // refused message is sent.
        rig.watcher->Clear();
        rig.sender->Clear();
        cReportCapture reports;
        rig.Send(cTorvIdentification::M_NAME, std::vector<UBYTE>(payload.begin(), payload.end()));

        QVERIFY(reports.HasError(error));
        QCOMPARE(QByteArray(rig.identification->GetName()), QByteArray("Keep"));
        QCOMPARE(vxenginetest::ReadAll(GetUnitNameFile()), QByteArray("Keep"));
        QVERIFY(rig.watcher->Received().empty());
        // A writer that follows the name (a rename page) is told the name kept; an empty message
        // names nothing and is only dropped.
        const std::vector<cVXNetMessage> told = rig.sender->ReceivedWithMethod(cTorvIdentification::M_NAME);
        QCOMPARE(int(told.size()), payload.isEmpty() ? 0 : 1);
        if (!told.empty())
            QCOMPARE(Payload(told.front()), QByteArray("Keep").leftJustified(16, '\0'));
    }

    // The last column says whether the file must be written at start. That depends on its bytes
    // and not on whether its name was usable: a good first line followed by more text, or by CR
    // LF, is taken and still rewritten to the bare name.
    void theUnitNameFileIsReadAtStart_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("rewritten");
        QTest::newRow("no file") << false << QByteArray() << QByteArray("Dravo Editor") << true;
        QTest::newRow("empty first line") << true << QByteArray("\nSecond") << QByteArray("Dravo Editor") << true;
        // A name of seventeen characters in the file is replaced by the default, whereas a message
        // with a name that long is cut to sixteen.
        QTest::newRow("seventeen characters") << true << QByteArray("ABCDEFGHIJKLMNOPQ") << QByteArray("Dravo Editor")
                                              << true;
        QTest::newRow("outside the set") << true << QByteArray("Stage!") << QByteArray("Dravo Editor") << true;
        QTest::newRow("good line") << true << QByteArray("Stage Left\nmore") << QByteArray("Stage Left") << true;
        QTest::newRow("CR LF") << true << QByteArray("Rack 2\r\n") << QByteArray("Rack 2") << true;
        QTest::newRow("sixteen characters") << true << QByteArray("0123456789ABCDEF") << QByteArray("0123456789ABCDEF")
                                            << false;
        QTest::newRow("the name as stored") << true << QByteArray("Stage Left") << QByteArray("Stage Left") << false;
        QTest::newRow("the default as stored") << true << QByteArray("Dravo Editor") << QByteArray("Dravo Editor")
                                               << false;
    }

    void theUnitNameFileIsReadAtStart()
    {
        QFETCH(bool, exists);
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, name);
        QFETCH(bool, rewritten);
        // The parts are set up here without the rig, because the rig constructs the identification
        // at once and the name file has to be in place before that.
        vxenginetest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        if (exists)
            QVERIFY(vxenginetest::WriteAll(GetUnitNameFile(), content));
        // Taken before the identification is constructed. The comparison at the end relies on
        // saving putting a new file in place, which changes the inode even if the content were
        // equal.
        const quint64 inode = vxtest::InodeOf(GetUnitNameFile());
        cBatteryBackedSRAMManager sram(GetAudioCoreSRAMFile(), 0x80000, false);
        {
            // The inner scope ends the identification before the file is checked and while the
            // SRAM manager it points to is still alive.
            cTorvIdentification identification(nullptr, &sram, nullptr);
            QCOMPARE(QByteArray(identification.GetName()), name);
        }
        // The file holds the name in use: written when it did not already, left alone when it did
        // (no rewrite and sync at every start).
        QCOMPARE(vxenginetest::ReadAll(GetUnitNameFile()), name);
        QCOMPARE(vxtest::InodeOf(GetUnitNameFile()) != inode, rewritten);
    }

    // One accepted change must reach the SRAM file, the log, the subscribers and the audio core,
    // once each; sending the same values again must reach none of them.
    void aNewConfigurationIsStoredLoggedInformedAndAppliedOnce()
    {
        sIdentificationRig rig;
        cFakeAudioCore audioCore;
        rig.identification->SetAudioCoreDM(&audioCore);
        rig.Watch(kIdentificationConfigurationParameter, true);
        cReportCapture reports;

        rig.Send(cTorvIdentification::M_SET_MIXER_CONFIGURATION, EdgeConfigurationMessage(1));

        const sMixerConfigurationSettings stored = rig.identification->GetMixerConfiguration();
        // The settings structure is compared as raw bytes, since its nine bytes are stored in the
        // SRAM file exactly as they lie in memory.
        const QByteArray record(reinterpret_cast<const char*>(&stored), 9);
        // The stored record swaps two fields against the message. The message ends with mono
        // matrices 2, stereo matrices 0, main mode 1 and the flag; the record ends with main mode
        // 01, stereo matrices 00, mono matrices 02, and has no flag.
        QCOMPARE(record, QByteArray::fromHex("010100000202010002"));
        QCOMPARE(vxenginetest::ReadAll(sIdentificationRig::SRAMPath()).mid(2, 9), record);
        QCOMPARE(reports.Events().filter(QStringLiteral("New Mixer Configuration: MG = 1, SG = 1, MFx = 0, SFx = 0, "
                                                        "MA = 2, SA = 2, MC = 1, MM = 2, SM = 0"))
                     .size(),
                 1);
        const std::vector<cVXNetMessage> informs = rig.watcher->ReceivedWithMethod(kIdentificationConfigurationParameter);
        QCOMPARE(int(informs.size()), 1);
        // Subscribers get the message order again, with the flag of 1 that the sender passed as
        // the last byte.
        QCOMPARE(Payload(informs.front()), QByteArray::fromHex("01010000020202000101"));
        // The sender subscribed too: it hears that its configuration is in force.
        QCOMPARE(rig.sender->Count(kIdentificationConfigurationParameter), 1);
        // The core receives the configuration that was in force before the change, here the
        // default.
        QCOMPARE(int(audioCore.mOldConfigurations.size()), 1);
        QVERIFY(audioCore.mOldConfigurations.front() == cTorvIdentification::DefaultMixerConfiguration());

        // The same configuration again changes nothing.
        reports.Clear();
        // The flag is now 0 where it was 1 before. The message still counts as the same
        // configuration, so the flag takes no part in the comparison.
        rig.Send(cTorvIdentification::M_SET_MIXER_CONFIGURATION, EdgeConfigurationMessage(0));
        // The watcher was not cleared, so a count of 1 means that no second inform came.
        QCOMPARE(rig.watcher->Count(kIdentificationConfigurationParameter), 1);
        QCOMPARE(int(audioCore.mOldConfigurations.size()), 1);
        QVERIFY(reports.Events().isEmpty());
        QVERIFY(reports.Errors().isEmpty());
    }

    // Each row breaks one limit with ten bytes of correct length, so the refusal comes from the
    // values and not from the size.
    void invalidConfigurationsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("message"); // MG SG MFx SFx MA SA MM SM MC flag
        QTest::newRow("nine FX sends") << QByteArray::fromHex("00000900000000000100");
        QTest::newRow("31 send buses") << QByteArray::fromHex("000000080d0000000100");
        // The seventh byte, 0x13, asks for 19 mono matrices, together with main mode 1.
        QTest::newRow("21 mix outputs") << QByteArray::fromHex("00000000000013000100");
        QTest::newRow("main mode 5") << QByteArray::fromHex("00010000000000000500");
    }

    void invalidConfigurationsAreRefused()
    {
        QFETCH(QByteArray, message);
        sIdentificationRig rig;
        cFakeAudioCore audioCore;
        rig.identification->SetAudioCoreDM(&audioCore);
        rig.Watch(kIdentificationConfigurationParameter);
        // The whole file is kept for comparison, so a write to any region would be noticed, not
        // just one to the configuration record.
        const QByteArray before = vxenginetest::ReadAll(sIdentificationRig::SRAMPath());
        cReportCapture reports;

        rig.Send(cTorvIdentification::M_SET_MIXER_CONFIGURATION, std::vector<UBYTE>(message.begin(), message.end()));

        QCOMPARE(reports.CountErrors(QStringLiteral("Not a valid mixer configuration")), 1);
        QVERIFY(reports.Events().isEmpty());
        QVERIFY(rig.watcher->Received().empty());
        QVERIFY(audioCore.mOldConfigurations.empty());
        QCOMPARE(vxenginetest::ReadAll(sIdentificationRig::SRAMPath()), before);
    }

    // Each length is one byte below what the message needs: 10 for a configuration with its flag,
    // 24 for the links, 1 for the peer byte.
    void shortMessagesAreDropped_data()
    {
        QTest::addColumn<UWORD>("method");
        QTest::addColumn<int>("length");
        QTest::addColumn<UWORD>("parameter");
        QTest::addColumn<QString>("error");
        QTest::newRow("configuration of 9 bytes")
            << cTorvIdentification::M_SET_MIXER_CONFIGURATION << 9 << UWORD(cTorvIdentification::M_MIXER_CONFIGURATION)
            << QStringLiteral("mixer configuration message of 9 bytes dropped");
        QTest::newRow("links of 23 bytes")
            << cTorvIdentification::M_SET_STEREO_LINKS << 23 << UWORD(cTorvIdentification::M_STEREO_LINKS)
            << QStringLiteral("stereo-link message of 23 bytes dropped");
        QTest::newRow("empty peer byte") << UWORD(cTorvIdentification::M_PEER_BYTE) << 0
                                         << UWORD(cTorvIdentification::M_PEER_BYTE)
                                         << QStringLiteral("empty parameter 0 message dropped");
    }

    void shortMessagesAreDropped()
    {
        QFETCH(UWORD, method);
        QFETCH(int, length);
        QFETCH(UWORD, parameter);
        QFETCH(QString, error);
        sIdentificationRig rig;
        cFakeAudioCore audioCore;
        rig.identification->SetAudioCoreDM(&audioCore);
        rig.Watch(parameter);
        const QByteArray before = vxenginetest::ReadAll(sIdentificationRig::SRAMPath());
        cReportCapture reports;
        // The payload is filled with ones, which differ from the defaults, so a message applied in
        // part would show up in the getters or in the file.
        rig.Send(method, std::vector<UBYTE>(std::size_t(length), 1));

        QCOMPARE(reports.CountErrors(error), 1);
        QVERIFY(rig.watcher->Received().empty());
        QVERIFY(audioCore.mOldConfigurations.empty());
        QVERIFY(audioCore.mOldLinks.empty());
        QCOMPARE(rig.identification->GetPeerByte(), UBYTE(0));
        QCOMPARE(vxenginetest::ReadAll(sIdentificationRig::SRAMPath()), before);
    }

    // The command replaces the whole table instead of merging with it: pairs 0 and 5 become
    // linked, and pairs 22 and 23, linked by default, become unlinked.
    void stereoLinksAreStoredInformedAndApplied()
    {
        sIdentificationRig rig;
        cFakeAudioCore audioCore;
        rig.identification->SetAudioCoreDM(&audioCore);
        rig.Watch(cTorvIdentification::M_STEREO_LINKS, true);
        std::vector<UBYTE> links(24, 0);
        links[0] = 1;
        links[5] = 1;
        rig.Send(cTorvIdentification::M_SET_STEREO_LINKS, links);
        // The sender of the command is not told back the table it sent.
        QCOMPARE(rig.sender->Count(cTorvIdentification::M_STEREO_LINKS), 0);

        QVERIFY(rig.identification->IsInputPairLinked(0));
        QVERIFY(rig.identification->IsInputPairLinked(5));
        QVERIFY(!rig.identification->IsInputPairLinked(22));
        const QByteArray expected(reinterpret_cast<const char*>(links.data()), 24);
        // The link table starts at offset 11, after the 2 marker bytes and the 9 configuration
        // bytes, with one byte for each of the 24 pairs.
        QCOMPARE(vxenginetest::ReadAll(sIdentificationRig::SRAMPath()).mid(11, 24), expected);
        const std::vector<cVXNetMessage> informs = rig.watcher->ReceivedWithMethod(cTorvIdentification::M_STEREO_LINKS);
        QCOMPARE(int(informs.size()), 1);
        QCOMPARE(Payload(informs.front()), expected);
        QCOMPARE(int(audioCore.mOldLinks.size()), 1);
        QVERIFY(audioCore.mOldLinks.front() == cTorvIdentification::DefaultInputConfiguration());

        // The same table again tells nobody.
        rig.watcher->Clear();
        rig.Send(cTorvIdentification::M_SET_STEREO_LINKS, links);
        QCOMPARE(rig.watcher->Count(cTorvIdentification::M_STEREO_LINKS), 0);
        QCOMPARE(rig.sender->Count(cTorvIdentification::M_STEREO_LINKS), 0);
    }

    // A subscriber must not have to wait for the next change: each of the six parameters sends its
    // present value on subscription, whether it was set by a message or is still at its default.
    void newSubscribersGetTheCurrentValues()
    {
        sIdentificationRig rig;
        rig.Send(cTorvIdentification::M_NAME, Bytes("Rack", 4));
        rig.Send(cTorvIdentification::M_PEER_BYTE, { 7 });
        // The parameter number also serves as the method of the inform, so each value can be
        // picked out of the watcher's messages by its number.
        for (UWORD parameter = 0x1000; parameter <= 0x1005; ++parameter)
            rig.runtime.Subscribe(*rig.identification, parameter, *rig.watcher, parameter, 1);

        QCOMPARE(Payload(rig.watcher->ReceivedWithMethod(0x1000).at(0)), QByteArray(1, 7));
        QCOMPARE(Payload(rig.watcher->ReceivedWithMethod(0x1001).at(0)), QByteArray(1, 0));
        // The name is always informed as 16 bytes: 4 letters and 12 zeros here.
        QCOMPARE(Payload(rig.watcher->ReceivedWithMethod(0x1002).at(0)), QByteArray("Rack") + QByteArray(12, '\0'));
        // Configuration in message order, flag 0.
        QCOMPARE(Payload(rig.watcher->ReceivedWithMethod(0x1003).at(0)), QByteArray::fromHex("00010800060300010100"));
        QByteArray links(24, '\0');
        links[22] = 1;
        links[23] = 1;
        QCOMPARE(Payload(rig.watcher->ReceivedWithMethod(0x1004).at(0)), links);
        QCOMPARE(Payload(rig.watcher->ReceivedWithMethod(0x1005).at(0)), QByteArray(1, 0));

        // The audio core arrives: parameter 5 says so.
        rig.watcher->Clear();
        cFakeAudioCore audioCore;
        rig.identification->SetAudioCoreDM(&audioCore);
        // The core is set by a direct call and not through Send, so the informs it causes have to
        // be delivered here.
        rig.runtime.Drain();
        QCOMPARE(Payload(rig.watcher->ReceivedWithMethod(0x1005).at(0)), QByteArray(1, 1));
    }

    // The count is polled on tick passes through a counter function, and subscribers hear of it
    // when it differs from the last value seen.
    void theConnectionCountFollowsTheTransport()
    {
        // Being static, it can be read by the lambda without a capture, and the test can change
        // what the counter returns between passes.
        static UBYTE connections = 0;
        cTorvBoxIdentificationBase::SetNetworkConnectionCounter([] { return connections; });
        sIdentificationRig rig;
        rig.Watch(cTorvIdentification::M_CONNECTIONS);

        // The counter still returns 0, the value the identification starts with, so this pass must
        // stay silent.
        rig.runtime.TickPass();
        QVERIFY(rig.watcher->Received().empty());
        connections = 3;
        // The first pass sees the step from 0 to 3 and informs; the second sees 3 again, so one
        // message in total is expected.
        rig.runtime.TickPass();
        rig.runtime.TickPass();
        const std::vector<cVXNetMessage> informs = rig.watcher->ReceivedWithMethod(cTorvIdentification::M_CONNECTIONS);
        QCOMPARE(int(informs.size()), 1);
        QCOMPARE(Payload(informs.front()), QByteArray(1, 3));
        QCOMPARE(rig.identification->GetConnectionCount(), UBYTE(3));
        // The counter belongs to the class and not to one object, so it is taken out again to keep
        // it from reaching later tests.
        cTorvBoxIdentificationBase::SetNetworkConnectionCounter(nullptr);
    }
};

// The class with Q_OBJECT is declared in a source file, so its generated moc code has to be
// included here, after the class definition.
VX_TEST_CLASS(tst_torvidentification)

} // namespace tst_torvidentification

#include "tst_torvidentification.moc"
