// The link kinds against their tables: what the manager queues with every kind in place, the
// direction rules of the master flag (and the commands that never turn round), the kinds that
// follow the mixer and input configurations, the ganging kind's suspension, and a golden file of
// every kind's commands for two configurations.
#include "editor/links/linkkindfixture.h"
#include "editor/links/linkkindsgolden.h"
#include "model/surface/bankswitcherparameters.h"
#include "net/records/surfacesoftcontrolsparameters.h"
#include "support/testregistry.h"

#include <QFile>
#include <QTest>
#include <algorithm>
#include <map>
#include <set>

namespace tst_parameterlinkkinds {

using vxlinktest::cLinkKindWorld;
using vxlinktest::Describe;
using vxtest::MakeMixerConfiguration;

// Takes only a vector, so a test can pass a braced pair of iterators and have the sub-range built
// in the call, as the check of the first four input processing commands does.
QStringList DescribeAll(const std::vector<sParameterLinkingCommand>& commands)
{
    return vxlinktest::Describe(commands);
}

// The commands of one kind, made alone with the given prefix and flag.
std::vector<sParameterLinkingCommand> KindCommands(eRemoteParameterLinkKind kind, bool master = false,
                                                   const std::string& prefix = "192.168.1.1/")
{
    // The kind is made without a manager, so the result holds no commands of other kinds. A
    // cLinkKindWorld must already exist, because the kinds read the configuration it sets up.
    std::unique_ptr<cRemoteParameterLink> link = cRemoteParameterLinkManager::CreateLinkKind(kind);
    return cLinkKindWorld::CreateLinks(*link, prefix, master);
}

// Turns the C string into a QString so that comparisons are made on the text and not on pointers.
QString Path(const char* path)
{
    return QString::fromLatin1(path);
}

// Keeps the commands whose destination is exactly the given name, in queue order. A bare object
// name finds the commands that end at the local side; in a master connection most destinations
// carry the unit's prefix and would not match.
std::vector<sParameterLinkingCommand> OfObject(const std::vector<sParameterLinkingCommand>& commands,
                                               const QString& object)
{
    std::vector<sParameterLinkingCommand> result;
    for (const sParameterLinkingCommand& command : commands)
        if (Path(command.mDestinationPath) == object)
            result.push_back(command);
    return result;
}

// Lists the source methods in queue order with duplicates kept, so comparing the list checks order
// and count as well as content. The destination methods are not looked at.
QList<int> Methods(const std::vector<sParameterLinkingCommand>& commands)
{
    QList<int> methods;
    for (const sParameterLinkingCommand& command : commands)
        methods << command.mSourceMethod;
    return methods;
}

// Each test builds its own cLinkKindWorld, and the queue it reads back keeps growing while that
// world is in use, so tests that act twice note the size first and look only at what follows. In
// the calls of MakeMixerConfiguration the row names give the positions: first MG, second SG, fifth
// MA, sixth SA, seventh the main mode and ninth MM.
class tst_ParameterLinkKinds : public QObject
{
    Q_OBJECT

private slots:
    void managerQueuesGangingThenTheListInOrder()
    {
        cLinkKindWorld world(MakeMixerConfiguration(2, 1, 0, 0, 0, 0, 1, 0, 0));
        auto manager = cLinkKindWorld::EveryKind();
        manager->CreateLinks("192.168.1.1/", false);
        const std::vector<sParameterLinkingCommand> queued = cLinkKindWorld::Queued();

        // The ganging kind ties eight methods, 0x1000 to 0x1007, and must come before the listed
        // kinds. The checks at indices 8 and 9 rely on exactly eight commands here.
        for (int i = 0; i < 8; ++i)
            QCOMPARE(Describe(queued[i]), QStringLiteral("192.168.1.1/Channel Ganging:%1 -> Channel Ganging:%1 s1 u0 p0 b1")
                                              .arg(0x1000 + i, 0, 16));
        QCOMPARE(Describe(queued[8]), QStringLiteral("192.168.1.1/Input Type PEQ Attributes:1000 -> Input Type PEQ "
                                                     "Attributes:1000 s1 u0 p0 b1"));
        QCOMPARE(Path(queued[9].mDestinationPath), QStringLiteral("Mix Type PEQ Attributes"));

        // The name and colour managers: 2 x (48+30+15+30+15+8+8+3+20+10+8+16+2+32).
        int names = 0;
        for (const sParameterLinkingCommand& command : queued)
            names += Path(command.mDestinationPath).endsWith(QStringLiteral("Name Colour Manager")) ? 1 : 0;
        // The bracket adds up to 245, and each channel has two commands, which gives 490.
        QCOMPARE(names, 490);
        // Three main channels with two commands each give these six methods, the 3 in the sum
        // above.
        QCOMPARE(Methods(OfObject(queued, QStringLiteral("Main Channel Name Colour Manager"))),
                 (QList<int> { 0x1000, 0x1001, 0x1002, 0x1003, 0x1004, 0x1005 }));

        // The gate's methods are expected in the order of its table, which is not ascending.
        // Sorting the table would fail here even though the same parameters would be linked.
        const QList<int> gate = Methods(OfObject(queued, QStringLiteral("Gate, Input Channel 05")));
        QCOMPARE(gate, (QList<int> { 0x1005, 0x1000, 0x1003, 0x1001, 0x1004, 0x1002 }));

        // Every command of one connection links; the ganging kind is served once.
        QVERIFY(std::all_of(queued.begin(), queued.end(), [](const sParameterLinkingCommand& c) { return c.mUnlink == 0; }));
    }

    // Connects the same manager twice, first as slave and then as master, and compares the two
    // halves of the queue command by command. A command either has its two paths exchanged or is
    // unchanged, and the unchanged ones must be exactly the expected list.
    void masterSwapsEverythingButTheUnitsOwnStatuses()
    {
        cLinkKindWorld world(MakeMixerConfiguration(2, 1, 1, 1, 1, 1, 2, 1, 1));
        auto manager = cLinkKindWorld::EveryKind();
        manager->CreateLinks("192.168.1.1/", false);
        const std::vector<sParameterLinkingCommand> slave = cLinkKindWorld::Queued();
        manager->CreateLinks("192.168.1.1/", true);
        const std::vector<sParameterLinkingCommand> all = cLinkKindWorld::Queued();
        // Command i of the slave pass is paired with command slave.size() + i of the master pass.
        // A failed QCOMPARE leaves the test, so the loop below cannot index past the end when the
        // sizes differ.
        QCOMPARE(all.size(), 2 * slave.size());

        QStringList kept;
        for (std::size_t i = 0; i < slave.size(); ++i) {
            const sParameterLinkingCommand& s = slave[i];
            const sParameterLinkingCommand& m = all[slave.size() + i];
            QCOMPARE(m.mSourceMethod, s.mSourceMethod);
            QCOMPARE(m.mSendCurrentValue, s.mSendCurrentValue);
            QCOMPARE(m.mBothDirections, s.mBothDirections);
            QCOMPARE(m.mUDP, s.mUDP);
            QVERIFY(Path(s.mSourcePath).startsWith(QStringLiteral("192.168.1.1/")));
            // Every slave command has the unit as its source, so an equal source path in the
            // master pass means the command was not turned round. Its destination must then be
            // equal too.
            if (Path(m.mSourcePath) == Path(s.mSourcePath)) {
                QCOMPARE(Path(m.mDestinationPath), Path(s.mDestinationPath));
                kept << QStringLiteral("%1 %2").arg(Path(s.mDestinationPath)).arg(s.mSourceMethod, 0, 16);
            } else {
                QCOMPARE(Path(m.mSourcePath), Path(s.mDestinationPath));
                QCOMPARE(Path(m.mDestinationPath), Path(s.mSourcePath));
            }
        }
        // The list comes to 2 + 4 + 11 = 17 entries. Both lists are sorted because this one is not
        // built in queue order; duplicates still count, so a status tied twice would fail.
        QStringList expected { QStringLiteral("PLL Locked Source 1000"), QStringLiteral("AutoMicMixer 1000") };
        for (int i = 0; i < 4; ++i)
            expected << QStringLiteral("Quorl Device Status Repeater %1").arg(0x1000 + i, 0, 16);
        for (int i = 0; i < 11; ++i)
            expected << QStringLiteral("Metering Repeater %1").arg(0x1000 + i, 0, 16);
        kept.sort();
        expected.sort();
        QCOMPARE(kept, expected);

        // The meters: one way, over UDP, no present value; the automatic mic mixer's status one way.
        for (const sParameterLinkingCommand& command : OfObject(slave, QStringLiteral("Metering Repeater"))) {
            // The UDP flag is compared as the whole byte 0xFF; a command with the value 1 would
            // not pass.
            QCOMPARE(command.mUDP, UBYTE(0xFF));
            QCOMPARE(command.mBothDirections, UBYTE(0));
            QCOMPARE(command.mSendCurrentValue, UBYTE(0));
            QCOMPARE(Path(command.mSourcePath), QStringLiteral("192.168.1.1/Metering Sources"));
        }
        // The status is the thirteenth command of this object, so adding or removing a command
        // ahead of it in the table moves this index.
        const sParameterLinkingCommand status = OfObject(slave, QStringLiteral("AutoMicMixer"))[12];
        QCOMPARE(Describe(status), QStringLiteral("192.168.1.1/AutoMicMixer:1000 -> AutoMicMixer:1000 s0 u0 p0 b0"));
        // The last Library Manager command is one way as well, yet it is missing from the list of
        // kept commands above, so it does turn round for a master. Being one way and having a
        // fixed direction are separate properties.
        const auto library = OfObject(slave, QStringLiteral("Library Manager"));
        QCOMPARE(Describe(library.back()), QStringLiteral("192.168.1.1/Library Manager:1004 -> Library Manager:1004 s1 u0 p0 b0"));
    }

    void inputProcessingChannelsInOrder()
    {
        cLinkKindWorld world(MakeMixerConfiguration(0, 0, 0, 0, 0, 0, 1, 0, 0));
        const auto commands = KindCommands(LINK_INPUT_PROCESSING);
        // The commands run channel by channel, not object type by object type: the three
        // attenuator methods of channel 01 are followed by its pre-amp option, and the very last
        // command belongs to the delay of channel 48.
        QCOMPARE(DescribeAll({ commands.begin(), commands.begin() + 4 }),
                 (QStringList { QStringLiteral("192.168.1.1/Digital Attenuator Input Channel 01:1000 -> Digital "
                                               "Attenuator Input Channel 01:1000 s1 u0 p0 b1"),
                                QStringLiteral("192.168.1.1/Digital Attenuator Input Channel 01:1001 -> Digital "
                                               "Attenuator Input Channel 01:1001 s1 u0 p0 b1"),
                                QStringLiteral("192.168.1.1/Digital Attenuator Input Channel 01:1002 -> Digital "
                                               "Attenuator Input Channel 01:1002 s1 u0 p0 b1"),
                                QStringLiteral("192.168.1.1/PreAmp Option Manager:1000 -> PreAmp Option "
                                               "Manager:1000 s1 u0 p0 b1") }));
        QCOMPARE(Describe(commands.back()),
                 QStringLiteral("192.168.1.1/Delay, Input Channel 48:1001 -> Delay, Input Channel 48:1001 s1 u0 p0 b1"));
        // 48 x (3 + 1 + 1 + 3 + 6 + 3 + 3 + 11 + 2 + 2 + 1 + 2).
        QCOMPARE(commands.size(), std::size_t(48 * 38));
        // Exactly one equaliser command goes without its present value, and it is the first one.
        // The count searches for " s0 " with its blanks, so it depends on the text form that
        // Describe writes.
        const auto eq = OfObject(commands, QStringLiteral("Parametric EQ, Input Channel 07"));
        QCOMPARE(DescribeAll(eq).join(QLatin1Char(',')).count(QStringLiteral(" s0 ")), 1);
        QCOMPARE(eq.front().mSendCurrentValue, UBYTE(0));
        // These are the 11 compressor commands of the sum above, in table order.
        QCOMPARE(Methods(OfObject(commands, QStringLiteral("Compressor, Input Channel 12"))),
                 (QList<int> { 0x1008, 0x1007, 0x1000, 0x1001, 0x1002, 0x1006, 0x1003, 0x1004, 0x1009, 0x100A, 0x100B }));

        // The equalisers of the effect returns belong to a kind of their own with only three
        // methods, but follow the same rule: the first is sent without its value, the others with
        // it.
        const auto peq = OfObject(KindCommands(LINK_FX_RETURN_PEQ), QStringLiteral("Parametric EQ, FX Return 03 Right"));
        QCOMPARE(Methods(peq), (QList<int> { 0x1000, 0x1001, 0x1002 }));
        QCOMPARE(peq[0].mSendCurrentValue, UBYTE(0));
        QCOMPARE(peq[1].mSendCurrentValue, UBYTE(1));
        QCOMPARE(peq[2].mSendCurrentValue, UBYTE(1));
    }

    // Each user key accounts for two commands, so 10 keys give 20 methods from 0x1015 to 0x1028
    // and 14 keys give 28 from 0x101D to 0x1038. The first method moves with the model, so it
    // cannot be a constant.
    void softKeysFollowTheConsoleModel_data()
    {
        QTest::addColumn<int>("consoleID");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::newRow("50 strips, 10 keys") << 2 << 0x1015 << 20;
        QTest::newRow("140 strips, 14 keys") << 3 << 0x101D << 28;
        QTest::newRow("no user keys") << 7 << 0 << 0;
    }

    void softKeysFollowTheConsoleModel()
    {
        QFETCH(int, consoleID);
        QFETCH(int, first);
        QFETCH(int, count);
        cLinkKindWorld world(MakeMixerConfiguration(0, 0, 0, 0, 0, 0, 1, 0, 0), {}, static_cast<ULONG>(consoleID));
        // A console without user keys must give an empty list; the loop below then does nothing
        // and the size is the whole check.
        const QList<int> methods = Methods(KindCommands(LINK_SOFTKEY));
        QCOMPARE(methods.size(), count);
        for (int i = 0; i < count; ++i)
            QCOMPARE(methods[i], first + i);
        // The bank switchers are checked for every model, including the one without user keys. The
        // call to front() needs the kind to queue at least one command.
        const auto banks = KindCommands(LINK_BANK_SWITCHER);
        QCOMPARE(Path(banks.front().mDestinationPath), QStringLiteral("Channel Left Bank Switcher"));
    }

    // A stereo bus is listed by the first of its two numbers. MG 2, SG 1 gives 0 and 1 for the
    // mono groups and 2 for the stereo group; 3 is left out, so the next bus is 4.
    void mixMixerFollowsTheConfiguration_data()
    {
        QTest::addColumn<sMixerConfigurationSettings>("configuration");
        QTest::addColumn<QList<int>>("buses");
        QTest::addColumn<int>("auxSends"); // commands of the group-to-aux pass
        QTest::addColumn<int>("firstAuxSend");
        QTest::addColumn<QList<int>>("matrixSends"); // 0x1938 + 20s + t of each pair, in order
        QTest::newRow("MG 2, SG 1, mode 1") << MakeMixerConfiguration(2, 1, 0, 0, 0, 0, 1, 0, 0) << QList<int> { 0, 1, 2, 4 }
                                            << 0 << 0 << QList<int> {};
        QTest::newRow("MG 1, MA 2, SA 1") << MakeMixerConfiguration(1, 0, 0, 0, 2, 1, 0, 0, 0) << QList<int> { 0, 1, 2, 3 }
                                          << 16 << 0x12F9 << QList<int> {};
        // Sources 0 and 2 each feed target 4, which gives 0x1938 + 4 = 0x193C and 0x1938 + 40 + 4
        // = 0x1964.
        QTest::newRow("mode 2, MM 1") << MakeMixerConfiguration(0, 0, 0, 0, 0, 0, 2, 0, 1) << QList<int> { 0, 2, 4 } << 0
                                      << 0 << QList<int> { 0x1938 + 0 + 4, 0x1938 + 40 + 4 };
    }

    void mixMixerFollowsTheConfiguration()
    {
        QFETCH(sMixerConfigurationSettings, configuration);
        QFETCH(QList<int>, buses);
        QFETCH(int, auxSends);
        QFETCH(int, firstAuxSend);
        QFETCH(QList<int>, matrixSends);
        cLinkKindWorld world(configuration);
        // The link is held here instead of going through KindCommands because the unlink pass at
        // the end has to run on the object that made the links.
        auto link = cRemoteParameterLinkManager::CreateLinkKind(LINK_MIX_MIXER);
        const QList<int> methods = Methods(cLinkKindWorld::CreateLinks(*link, "192.168.1.1/", false));
        // Each bus has 25 commands and each matrix pair 4. The three rows come to 100, 100 + 16 =
        // 116 and 75 + 2 x 4 = 83.
        QCOMPARE(methods.size(), 25 * buses.size() + auxSends + 4 * matrixSends.size());
        // The first, seventh and last command of each block of 25 are sampled. The bus number is
        // added to the base method, so bus 4 starts its block with 0x1284.
        for (int i = 0; i < buses.size(); ++i) {
            QCOMPARE(methods[25 * i], 0x1280 + buses[i]);
            QCOMPARE(methods[25 * i + 6], 0x1F8C + buses[i]);
            QCOMPARE(methods[25 * i + 24], 0x215E + buses[i]);
        }
        // Both kinds of sends are looked up directly behind the bus blocks. That holds because no
        // row has group-to-aux and matrix sends together; a new row with both would need a
        // different offset for one of them.
        const int sends = 25 * static_cast<int>(buses.size());
        // Without such sends this index can lie one past the end of the list, as it does in the
        // first row, so it is read only when the row expects some.
        if (auxSends)
            QCOMPARE(methods[sends], firstAuxSend);
        for (int i = 0; i < matrixSends.size(); ++i)
            QCOMPARE(methods[sends + 4 * i], matrixSends[i]);

        // The unlink pass queues the same commands with the unlink flag.
        const std::size_t before = cLinkKindWorld::Queued().size();
        link->UnlinkConfigurationParameters();
        const auto unlinks = cLinkKindWorld::Queued();
        QCOMPARE(static_cast<int>(unlinks.size() - before), static_cast<int>(methods.size()));
        QCOMPARE(unlinks.back().mUnlink, UBYTE(1));
    }

    // Checks the object names and their order for one mono group, one stereo group and the mains.
    // The names are the keys by which objects are found, so every character counts.
    void mixProcessingNames()
    {
        cLinkKindWorld world(MakeMixerConfiguration(1, 1, 0, 0, 0, 0, 1, 0, 0));
        const auto commands = KindCommands(LINK_MIX_PROCESSING);
        QStringList objects;
        // Joins each run of commands to the same object into one entry. An object visited again
        // later would appear twice. The test for an empty list comes first because last() must not
        // be called on one.
        for (const sParameterLinkingCommand& command : commands)
            if (objects.isEmpty() || objects.last() != Path(command.mDestinationPath))
                objects << Path(command.mDestinationPath);
        // The mono names end in a blank that belongs to the name, and the send source names leave
        // out the word Channel. Trimming or unifying these strings would make the comparison fail.
        QCOMPARE(objects.mid(0, 8), (QStringList { QStringLiteral("Digital Attenuator, Mono Group Channel 01 "),
                                                   QStringLiteral("Parametric EQ, Mono Group Channel 01 "),
                                                   QStringLiteral("Graphic EQ, Mono Group Channel 01 "),
                                                   QStringLiteral("Compressor, Mono Group Channel 01 "),
                                                   QStringLiteral("SCF Comp, Mono Group Channel 01 "),
                                                   QStringLiteral("Mix Delay, Mono Group Channel 01 "),
                                                   QStringLiteral("Insert, Mono Group Channel 01 "),
                                                   QStringLiteral("Send Source Select, Mono Group 01 ") }));
        // For a stereo bus the compressor is tied on the left side only, while the send source
        // select is tied on both sides.
        QVERIFY(objects.contains(QStringLiteral("Compressor, Stereo Group Channel 01 Left")));
        QVERIFY(!objects.contains(QStringLiteral("Compressor, Stereo Group Channel 01 Right")));
        QVERIFY(objects.contains(QStringLiteral("Send Source Select, Stereo Group 01 Right")));
        QCOMPARE(objects.last(), QStringLiteral("Send Source Select, Main 01 Right"));
    }

    void inputMixerSkipsTheRightInputOfLinkedPairs()
    {
        // Input pair 0 stereo-linked: input 1 (number 02) is left out entirely.
        sInputConfigurationSettings inputs;
        inputs.mStereoLinks[0] = 1;
        cLinkKindWorld world(MakeMixerConfiguration(1, 1, 0, 0, 0, 0, 1, 0, 0), inputs);
        const QList<int> mixer = Methods(KindCommands(LINK_INPUT_MIXER));
        // 47 of the 48 inputs remain, with 159 commands each. Input n starts at method 0x1600 + n,
        // so 0x1601 is the one that must be missing.
        QCOMPARE(mixer.size(), 47 * 159);
        QVERIFY(mixer.contains(0x1600));
        QVERIFY(!mixer.contains(0x1601));
        QVERIFY(mixer.contains(0x1602));
    }

    // Pairs 0 and 1 linked at connect; then pair 0 is split and pair 2 joined: input 1 (number 02) is
    // linked alone, input 3 stays left out, input 5 keeps its links.
    void inputMixerLinksTheRightInputOfASplitPair()
    {
        sInputConfigurationSettings inputs;
        inputs.mStereoLinks[0] = 1;
        inputs.mStereoLinks[1] = 1;
        const sMixerConfigurationSettings mixes = MakeMixerConfiguration(1, 1, 0, 0, 0, 0, 1, 0, 0);
        cLinkKindWorld world(mixes, inputs);
        std::unique_ptr<cRemoteParameterLink> link = cRemoteParameterLinkManager::CreateLinkKind(LINK_INPUT_MIXER);
        // Pairs 0 and 1 hold inputs 0 to 3, so inputs 1 and 3 are left out and 46 inputs remain.
        QCOMPARE(Methods(cLinkKindWorld::CreateLinks(*link, "192.168.1.1/", false)).size(), 46 * 159);

        inputs.mStereoLinks[0] = 0;
        inputs.mStereoLinks[2] = 1;
        // The new configuration has to be in place before the link is told, since
        // InputConfigurationChanged takes no arguments and the link must look the pairs up itself.
        vxtest::SetDiscoveredConfiguration(world.Runtime(), mixes, inputs);
        const std::size_t before = cLinkKindWorld::Queued().size();
        link->InputConfigurationChanged();
        const std::vector<sParameterLinkingCommand> all = cLinkKindWorld::Queued();
        const QList<int> added = Methods({ all.begin() + static_cast<std::ptrdiff_t>(before), all.end() });
        // One input's worth of commands is added and nothing else. The exact size also rules out
        // unlink commands for input 5, whose pair has just been joined.
        QCOMPARE(added.size(), 159);
        QVERIFY(added.contains(0x1601));
        QVERIFY(added.contains(0x36A1));
        QVERIFY(!added.contains(0x1603));
        QVERIFY(!added.contains(0x1605));
        // The late commands carry the prefix and direction given at connection, so the link has to
        // remember both from CreateLinks.
        QCOMPARE(Describe(all.back()), QStringLiteral("192.168.1.1/Input Mixer:36a1 -> Input Mixer:36a1 s1 u0 p0 b1"));

        // Told again with nothing new: nothing more.
        link->InputConfigurationChanged();
        QCOMPARE(cLinkKindWorld::Queued().size(), all.size());
    }

    // Each main has two gains whose methods lie three apart: 0x1000 with 0x1003, 0x1001 with
    // 0x1004, and 0x1002 with 0x1005 for the centre, which comes last. Two mains give four
    // commands, three give six, and mode 0 gives none.
    void paflMainGainsByMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("gains");
        QTest::newRow("none") << 0 << QList<int> {};
        QTest::newRow("LR") << 1 << QList<int> { 0x1000, 0x1003, 0x1001, 0x1004 };
        QTest::newRow("L C R") << 4 << QList<int> { 0x1000, 0x1003, 0x1001, 0x1004, 0x1002, 0x1005 };
    }

    void paflMainGainsByMode()
    {
        QFETCH(int, mode);
        QFETCH(QList<int>, gains);
        cLinkKindWorld world(MakeMixerConfiguration(0, 0, 0, 0, 0, 0, static_cast<UBYTE>(mode), 0, 0));
        const auto commands = KindCommands(LINK_PAFL_SETTINGS);
        QCOMPARE(Methods(OfObject(commands, QStringLiteral("Main PAFL Gains"))), gains);
        // The channel selector's command leads in every mode, even when there are no main gains to
        // tie.
        QCOMPARE(Describe(commands.front()),
                 QStringLiteral("192.168.1.1/Channel Selector:205a -> Channel Selector:205a s1 u0 p0 b1"));
    }

    void gangingIsSuspendedWhileConnected()
    {
        cLinkKindWorld world(MakeMixerConfiguration(0, 0, 0, 0, 0, 0, 1, 0, 0));
        // Gang 0 ties inputs 1 and 2 with every attribute.
        std::vector<UBYTE> gang(cChannelGangingBase::kGangRecordSize, 1);
        // Bytes 1 to 8 are the member slots and hold input numbers counted from 0, so the first
        // two become 0 and 1; 255 marks a slot without a member. The other bytes keep the 1 they
        // were filled with.
        for (int i = 1; i <= 8; ++i)
            gang[i] = i <= 2 ? UBYTE(i - 1) : UBYTE(255);
        // The gang is set by a message, so the runtime must be drained before the ganging object
        // can be asked about it. The queue size is noted only after that, to leave out whatever
        // was queued up to then.
        world.Runtime().Post(vxtest::MakeMessage(world.Ganging().GetHandle(), kFirstParameterMethod, gang));
        world.Runtime().Drain();
        QVERIFY(world.Ganging().IsInputChannelGanged(1));
        const std::size_t settled = cLinkKindWorld::Queued().size();

        auto link = cRemoteParameterLinkManager::CreateLinkKind(LINK_CHANNEL_GANGING);
        link->CreateLinks("192.168.1.1/", false);
        QVERIFY(world.Ganging().IsGangingSuspended());
        // With n local gang links, connecting queues n unlink commands and then the eight ganging
        // commands, so the ganging starts eight from the end. The size check makes sure that n is
        // at least one.
        std::vector<sParameterLinkingCommand> queued = cLinkKindWorld::Queued();
        // The local gang links are removed first, then the unit's ganging is tied.
        QVERIFY(queued.size() > settled + 8);
        QVERIFY(queued[settled].mUnlink != 0);
        QCOMPARE(Path(queued[queued.size() - 8].mDestinationPath), QStringLiteral("Channel Ganging"));

        const std::size_t connected = queued.size();
        // Closing the connection ends the suspension and must queue n link commands again and no
        // unlinks; the subtraction of 8 below takes the unit's own ganging out of the count.
        link->ConnectionClosed();
        QVERIFY(!world.Ganging().IsGangingSuspended());
        queued = cLinkKindWorld::Queued();
        QVERIFY(queued.size() > connected);
        for (std::size_t i = connected; i < queued.size(); ++i)
            QCOMPARE(queued[i].mUnlink, UBYTE(0));
        // Every gang link removed at connection is made again.
        QCOMPARE(queued.size() - connected, connected - settled - 8);
    }

    // What a slave connect replaces, read from the kinds without tying anything: the local side of
    // every command a master connect queues with its value (settings outside the scenes among
    // them); never the unit's status (tied from the unit in both modes) nor what is tied without
    // its value (events). The local ganging goes on as it was.
    void sharedLocalParametersAreWhatAMasterConnectSendsWithItsValue()
    {
        cLinkKindWorld world(MakeMixerConfiguration(2, 1, 1, 1, 1, 1, 2, 1, 1));
        const std::size_t before = cLinkKindWorld::Queued().size();
        // The recorder watches the commands by a second route beside the queue. It stays installed
        // to the end of the test, so its emptiness has to be checked before the real connection
        // below queues anything.
        vxlinktest::cCommandRecorder recorder;
        const std::map<std::string, std::vector<UWORD>> shared = cRemoteParameterLinkManager::SharedLocalParameters();
        QCOMPARE(cLinkKindWorld::Queued().size(), before);
        QVERIFY(recorder.Commands().empty());
        QVERIFY(!world.Ganging().IsGangingSuspended());

        // The same as a master connect queues.
        std::map<std::string, std::set<UWORD>> expected;
        std::unique_ptr<cRemoteParameterLinkManager> kinds = cLinkKindWorld::EveryKind();
        // Taken after the kinds are made, so that only the commands of the connection itself are
        // examined.
        const std::size_t settled = cLinkKindWorld::Queued().size();
        kinds->CreateLinks("10.0.0.1/", true);
        const std::vector<sParameterLinkingCommand> queued = cLinkKindWorld::Queued();
        for (std::size_t i = settled; i < queued.size(); ++i) {
            const sParameterLinkingCommand& command = queued[i];
            // Three conditions pick the expected entries: the command links, it sends its value,
            // and its source lacks the unit's prefix, which makes it local. Statuses drop out here
            // because their source stays on the unit even for a master.
            if (!command.mUnlink && command.mSendCurrentValue && !QByteArray(command.mSourcePath).startsWith("10.0.0.1/"))
                expected[command.mSourcePath].insert(command.mSourceMethod);
        }
        // Turned into sets because the order of the methods, and any repeats, do not matter for
        // this comparison.
        std::map<std::string, std::set<UWORD>> found;
        for (const auto& [name, methods] : shared)
            found[name] = std::set<UWORD>(methods.begin(), methods.end());
        QVERIFY(found == expected);

        // Uses find and not the index operator, which would insert an empty entry for an unknown
        // name and so upset the later checks that an object is absent.
        const auto holds = [&found](const char* name, UWORD method) {
            const auto entry = found.find(name);
            return entry != found.end() && entry->second.count(method) > 0;
        };
        QVERIFY(holds("Talkback Settings", kFirstParameterMethod));
        QVERIFY(holds("Channel Selector", 0x205A));
        // One object can be shared in part: the bank assignments are included, but the layer is
        // not.
        QVERIFY(holds("Channel Left Bank Switcher", MethodOf(cParameterIndex(sBankSwitcherParameters::P_ASSIGNMENTS))));
        QVERIFY(!holds("Channel Left Bank Switcher", MethodOf(cParameterIndex(sBankSwitcherParameters::P_LAYER))));
        // The soft keys' settings, never their presses.
        const cKivSurfaceHardwareDiscoveryBase* surface = cRemoteParameterLink::GetSurfaceHardwareDiscovery();
        // The pointer is tested before use, and at least one user switch is required because the
        // checks below ask for switch 0.
        QVERIFY(surface && surface->GetNumberOfUserSwitches() > 0);
        const UWORD switches = surface->GetNumberOfUserSwitches();
        // The method of a switch setting depends on how many switches and LEDs the surface has, so
        // it is worked out from the surface in use.
        QVERIFY(holds(sSurfaceSoftControlsParameters::kObjectName,
                      sSoftControlsLayout::SwitchSettingMethod(switches, surface->GetNumberOfUserLEDs(), 0)));
        QVERIFY(!holds(sSurfaceSoftControlsParameters::kObjectName, sSoftControlsLayout::SwitchStateMethod(0)));
        QVERIFY(found.count("PLL Locked Source") == 0);
        QVERIFY(found.count("Quorl Device Status Repeater") == 0);
        QVERIFY(found.count("MIDI MMC Mediator") == 0);
    }

    // The second column selects which of the two stored sets of lines belongs to the
    // configuration, so it must stay matched to its row.
    void goldenFile_data()
    {
        QTest::addColumn<sMixerConfigurationSettings>("configuration");
        QTest::addColumn<int>("golden");
        QTest::newRow("MG 2, SG 1, mode 1") << MakeMixerConfiguration(2, 1, 0, 0, 0, 0, 1, 0, 0) << 0;
        QTest::newRow("mode 2, MM 1") << MakeMixerConfiguration(0, 0, 0, 0, 0, 0, 2, 0, 1) << 1;
    }

    void goldenFile()
    {
        QFETCH(sMixerConfigurationSettings, configuration);
        QFETCH(int, golden);
        cLinkKindWorld world(configuration);
        QStringList lines;
        // Writes one line for each kind, made alone as a slave with the default prefix, so a
        // changed table alters only the line of its own kind.
        auto add = [&lines](eRemoteParameterLinkKind kind) {
            lines << vxlinktest::GoldenLine(cRemoteParameterLinkManager::GetLinkKindName(kind), KindCommands(kind));
        };
        // The ganging kind is added by name because the loop covers just the listed kinds. It goes
        // first, as it does in the manager's queue.
        add(LINK_CHANNEL_GANGING);
        for (int kind = 0; kind < kNumberOfListedLinkKinds; ++kind)
            add(static_cast<eRemoteParameterLinkKind>(kind));
        // VX_LINK_GOLDEN=<file> writes the lines (to make the golden file again after a deliberate
        // change of a table; check the changed lines by hand before taking them).
        const QByteArray out = qgetenv("VX_LINK_GOLDEN");
        // The row's number is appended to the file name, so the two configurations do not
        // overwrite each other: a value of "lines" gives "lines0" and "lines1". The writing comes
        // before the comparison because a mismatch ends the test; the comparison still runs
        // afterwards, so a changed table fails even while its lines are written.
        if (!out.isEmpty()) {
            QFile file(QString::fromLocal8Bit(out) + QString::number(golden));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
            file.write(lines.join(QLatin1Char('\n')).toLatin1() + '\n');
        }
        const QStringList expected = vxlinktest::LinkKindsGolden(golden);
        // The sizes are compared first, so the loop cannot read past the end of the stored lines.
        QCOMPARE(lines.size(), expected.size());
        for (int i = 0; i < lines.size(); ++i)
            QCOMPARE(lines[i], expected[i]);
    }
};

// The class is declared in a source file and uses Q_OBJECT, so the moc output has to be included
// at the end of this same file.
VX_TEST_CLASS(tst_ParameterLinkKinds)

} // namespace tst_parameterlinkkinds

#include "tst_parameterlinkkinds.moc"
