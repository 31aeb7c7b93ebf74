// The channel manager and the channels' configuration: the slots of a configuration with their
// keys, sides and partners, look-ups by key and type, input pairs with their number texts, the
// stereo link of inputs and mixes, the right PAFL following the left, and configuration changes
// (a stereo mix on an odd bus included).
#include "console/channels/channeltesthelpers.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_channelmanager {

using channeltest::Pair;
using channeltest::sChannelFixture;

QList<int> SlotsOf(const QList<cChannel*>& channels)
{
    QList<int> slotIndices;
    for (const cChannel* channel : channels)
        slotIndices << (channel ? channel->GetSlotIndex() : -1);
    return slotIndices;
}

class tst_ChannelManager : public QObject
{
    Q_OBJECT

private slots:
    // 150 channels; a stereo group is found as its left slot with the right as partner; the
    // configuration has no mono main; both FX send types list every active FX send; the slots
    // beyond the configured buses carry no channel and are not active.
    void slotsOfAConfiguration()
    {
        sChannelFixture fixture;
        cChannelManager& manager = *fixture.mChannels;
        const int total = int(manager.GetInputChannels().size() + manager.GetMixChannels().size()
                              + manager.GetFXSendChannels().size() + manager.GetFXReturnChannels().size()
                              + manager.GetDCAChannels().size() + manager.GetMonitorChannels().size()
                              + manager.GetMIDIChannels().size());
        QCOMPARE(total, 150);

        cChannel* group = manager.GetChannel(STRIP_STEREO_GROUP, 0);
        QCOMPARE(group->GetSlotType(), SLOT_MIX);
        QCOMPARE(int(group->GetSlotIndex()), 2);
        QVERIFY(group->IsFirstOfPair());
        QCOMPARE(group->GetStereoPartner(), manager.GetMixChannels()[3]);
        QVERIFY(!manager.GetMixChannels()[3]->IsFirstOfPair());
        QCOMPARE(manager.GetChannel({ STRIP_STEREO_GROUP, 1 }), manager.GetMixChannels()[4]);

        QVERIFY(!manager.GetChannel(STRIP_MAIN_MC, 0));
        QVERIFY(!manager.GetChannel(STRIP_MAIN_MC, 2));
        QCOMPARE(manager.GetChannels(STRIP_MONO_FX_SEND), manager.GetChannels(STRIP_STEREO_FX_SEND));
        QCOMPARE(SlotsOf(manager.GetChannels(STRIP_MONO_FX_SEND)), (QList<int> { 0, 2, 4 }));

        for (int slot = 16; slot < 20; ++slot) {
            QCOMPARE(manager.GetMixChannels()[slot]->GetChannelStripKey(), sChannelStripKey {});
            QVERIFY(!manager.GetActiveMixChannels().contains(manager.GetMixChannels()[slot]));
        }
        QCOMPARE(SlotsOf(manager.GetActiveMixChannels()), (QList<int> { 0, 1, 2, 4, 6, 7, 8, 10, 12, 13, 14 }));
        QCOMPARE(SlotsOf(manager.GetChannels(STRIP_STEREO_GROUP)), (QList<int> { 2, 4 }));
        QCOMPARE(SlotsOf(manager.GetChannels({ { STRIP_DCA, 3 }, { STRIP_MONO_AUX, 5 }, { STRIP_MIDI, 31 } })),
                 (QList<int> { 3, -1, 31 }));
        QCOMPARE(manager.GetActiveInputChannels().size(), 48);
        QCOMPARE(manager.GetChannel(STRIP_STEREO_IEM, 0), manager.GetMonitorChannels()[1]);
    }

    void slotKeys_data()
    {
        QTest::addColumn<int>("slotType");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("mainMode");
        QTest::addColumn<int>("stripType");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("stereo");
        QTest::addColumn<bool>("first");
        QTest::addColumn<int>("bus");
        QTest::newRow("mono group") << int(SLOT_MIX) << 1 << 1 << int(STRIP_MONO_GROUP) << 1 << false << true << 1;
        QTest::newRow("stereo group right") << int(SLOT_MIX) << 5 << 1 << int(STRIP_STEREO_GROUP) << 1 << true << false << 4;
        QTest::newRow("mono aux") << int(SLOT_MIX) << 6 << 1 << int(STRIP_MONO_AUX) << 0 << false << true << 8;
        QTest::newRow("stereo aux") << int(SLOT_MIX) << 8 << 1 << int(STRIP_STEREO_AUX) << 0 << true << true << 12;
        QTest::newRow("main left") << int(SLOT_MIX) << 10 << 1 << int(STRIP_MAIN_LR) << 0 << true << true << 14;
        QTest::newRow("main right") << int(SLOT_MIX) << 11 << 1 << int(STRIP_MAIN_LR) << 0 << true << false << 14;
        QTest::newRow("matrix keeps bus 0") << int(SLOT_MIX) << 13 << 1 << int(STRIP_MONO_MATRIX) << 1 << false << true << 0;
        QTest::newRow("mono main, mode 3") << int(SLOT_MIX) << 12 << 3 << int(STRIP_MAIN_MC) << 2 << false << true << 16;
        QTest::newRow("fourth main slot") << int(SLOT_MIX) << 13 << 3 << int(STRIP_NONE) << 0 << false << true << 0;
        QTest::newRow("beyond the buses") << int(SLOT_MIX) << 19 << 1 << int(STRIP_NONE) << 0 << false << true << 0;
        QTest::newRow("mono FX") << int(SLOT_FX_SEND) << 2 << 1 << int(STRIP_MONO_FX_SEND) << 1 << false << true << 7;
        QTest::newRow("odd slot of mono FX") << int(SLOT_FX_SEND) << 3 << 1 << int(STRIP_NONE) << 0 << false << true << 0;
        QTest::newRow("stereo FX right") << int(SLOT_FX_SEND) << 5 << 1 << int(STRIP_STEREO_FX_SEND) << 0 << true << false << 10;
        QTest::newRow("FX send beyond") << int(SLOT_FX_SEND) << 6 << 1 << int(STRIP_NONE) << 0 << false << true << 0;
        QTest::newRow("FX return right") << int(SLOT_FX_RETURN) << 7 << 1 << int(STRIP_FX_RETURN) << 3 << true << false << 0;
        QTest::newRow("DCA") << int(SLOT_DCA) << 15 << 1 << int(STRIP_DCA) << 15 << false << true << 0;
        QTest::newRow("wedge") << int(SLOT_MONITOR) << 0 << 1 << int(STRIP_MONO_WEDGE) << 0 << false << true << 0;
        QTest::newRow("IEM always first") << int(SLOT_MONITOR) << 1 << 1 << int(STRIP_STEREO_IEM) << 0 << true << true << 0;
        QTest::newRow("MIDI") << int(SLOT_MIDI) << 31 << 1 << int(STRIP_MIDI) << 31 << false << true << 0;
    }
    void slotKeys()
    {
        QFETCH(int, slotType);
        QFETCH(int, slot);
        QFETCH(int, mainMode);
        QFETCH(int, stripType);
        QFETCH(int, number);
        QFETCH(bool, stereo);
        QFETCH(bool, first);
        QFETCH(int, bus);
        sChannelFixture fixture(channeltest::StandardMixer(UBYTE(mainMode)));
        const cChannel* channel = fixture.Slot(eChannelSlotType(slotType), slot);
        QCOMPARE(int(channel->GetSlotType()), slotType);
        QCOMPARE(channel->GetChannelStripKey(), (sChannelStripKey { eChannelStripType(stripType), UBYTE(number) }));
        QCOMPARE(channel->IsStereo(), stereo);
        QCOMPARE(channel->IsFirstOfPair(), first);
        QCOMPARE(int(channel->GetBusNumber()), bus);
        QCOMPARE(int(channel->GetMixNumber()), slotType == SLOT_MIX ? slot : 255);
        if (stripType != STRIP_NONE && first)
            QCOMPARE(fixture.mChannels->GetChannel(channel->GetChannelStripKey()), channel);
    }

    // Linking input pair 2 makes slots 4 and 5 one stereo pair with one number text, told by both;
    // unlinking gives each its own number again.
    void inputPairs()
    {
        sChannelFixture fixture;
        cChannel* left = fixture.Channel(STRIP_INPUT, 4);
        cChannel* right = fixture.Channel(STRIP_INPUT, 5);
        QVERIFY(!left->GetStereoPartner());
        QCOMPARE(right->GetNumberString(), QStringLiteral("6"));
        QSignalSpy leftNumber(left, &cChannel::ChannelNumberStringChanged);
        QSignalSpy rightNumber(right, &cChannel::ChannelNumberStringChanged);

        fixture.Configure(channeltest::StandardMixer(), channeltest::LinkedPairs({ 2 }));
        fixture.mChannels->UpdateInputChannels();
        QVERIFY(left->IsStereo() && right->IsStereo());
        QVERIFY(left->IsFirstOfPair());
        QVERIFY(!right->IsFirstOfPair());
        QCOMPARE(left->GetStereoPartner(), right);
        QCOMPARE(leftNumber.count(), 1);
        QCOMPARE(rightNumber.count(), 1);
        QCOMPARE(leftNumber.at(0).at(0).toString(), QStringLiteral("5/6"));
        QCOMPARE(rightNumber.at(0).at(0).toString(), QStringLiteral("5/6"));
        QCOMPARE(QByteArray(right->GetChannelTypeName()), QByteArray("St Input"));
        QCOMPARE(fixture.mChannels->GetActiveInputChannels().size(), 47);
        QVERIFY(!fixture.mChannels->GetChannels(STRIP_INPUT).contains(right));

        fixture.Configure(channeltest::StandardMixer(), {});
        fixture.mChannels->UpdateInputChannels();
        QCOMPARE(leftNumber.last().at(0).toString(), QStringLiteral("5"));
        QCOMPARE(rightNumber.last().at(0).toString(), QStringLiteral("6"));
        QVERIFY(!right->IsStereo());
        QVERIFY(right->IsFirstOfPair());

        QList<int> all;
        for (int pair = 0; pair < 24; ++pair)
            all << pair;
        sInputConfigurationSettings linked;
        for (int pair : all)
            linked.mStereoLinks[pair] = 1;
        fixture.Configure(channeltest::StandardMixer(), linked);
        fixture.mChannels->UpdateInputChannels();
        QCOMPARE(fixture.mChannels->GetActiveInputChannels().size(), 24);
    }

    // The right side of a linked input pair follows its left within the transaction that patched
    // the left; patching the right directly is undone; the signal generator and nothing are
    // mirrored unchanged; the insert returns follow too.
    void stereoLinkOfInputs()
    {
        sChannelFixture fixture(channeltest::StandardMixer(), channeltest::LinkedPairs({ 2 }));
        cAudioSendRecievePointManager& points = fixture.mPoints;
        QSignalSpy rightStart(fixture.Channel(STRIP_INPUT, 5), &cChannel::ChannelStartRecievePointUpdated);

        points.Assign(TARGET_CHANNEL_INPUTS, 4, SOURCE_LOCAL_INPUTS, 6);
        QCOMPARE(fixture.SourceOf(TARGET_CHANNEL_INPUTS, 5), Pair(SOURCE_LOCAL_INPUTS, 7));
        QCOMPARE(rightStart.count(), 1);

        points.Assign(TARGET_CHANNEL_INPUTS, 5, SOURCE_REMOTE_INPUTS, 3);
        QCOMPARE(fixture.SourceOf(TARGET_CHANNEL_INPUTS, 5), Pair(SOURCE_LOCAL_INPUTS, 7));

        points.Assign(TARGET_CHANNEL_INPUTS, 4, SOURCE_UTILITY_OUTPUTS, 9);
        QCOMPARE(fixture.SourceOf(TARGET_CHANNEL_INPUTS, 5), Pair(SOURCE_UTILITY_OUTPUTS, 9));
        points.UnassignTarget(TARGET_CHANNEL_INPUTS, 4);
        QCOMPARE(fixture.SourceOf(TARGET_CHANNEL_INPUTS, 5), Pair(SOURCE_MUTED_CHANNEL, 0));

        // A left side on the last source of its type leaves the right muted, without a loop.
        points.Assign(TARGET_CHANNEL_INPUTS, 4, SOURCE_LOCAL_INPUTS, 47);
        QCOMPARE(fixture.SourceOf(TARGET_CHANNEL_INPUTS, 5), Pair(SOURCE_MUTED_CHANNEL, 0));

        fixture.Channel(STRIP_INPUT, 4)->SetInputSources(fixture.Source(SOURCE_REMOTE_INPUTS, 10), nullptr);
        QCOMPARE(fixture.SourceOf(TARGET_CHANNEL_INPUTS, 4), Pair(SOURCE_REMOTE_INPUTS, 10));
        QCOMPARE(fixture.SourceOf(TARGET_CHANNEL_INPUTS, 5), Pair(SOURCE_REMOTE_INPUTS, 11));

        points.Assign(TARGET_INPUT_INSERT_RETURNS, 4, SOURCE_FX_UNIT_OUTPUTS, 0);
        QCOMPARE(fixture.SourceOf(TARGET_INPUT_INSERT_RETURNS, 5), Pair(SOURCE_FX_UNIT_OUTPUTS, 1));
        // Mono inputs are left alone.
        points.Assign(TARGET_CHANNEL_INPUTS, 6, SOURCE_LOCAL_INPUTS, 2);
        QCOMPARE(fixture.SourceOf(TARGET_CHANNEL_INPUTS, 7), Pair(SOURCE_MUTED_CHANNEL, 0));
    }

    // The right PAFL target takes the left's source (not the next one); the channel-start of a
    // stereo group's right side follows its left.
    void paflAndMixesFollowTheLeft()
    {
        sChannelFixture fixture;
        fixture.mPoints.Assign(TARGET_PAFL, 0, SOURCE_UTILITY_OUTPUTS, 0);
        QCOMPARE(fixture.SourceOf(TARGET_PAFL, 1), Pair(SOURCE_UTILITY_OUTPUTS, 0));
        fixture.mPoints.Assign(TARGET_PAFL, 1, SOURCE_LOCAL_INPUTS, 0);
        QCOMPARE(fixture.SourceOf(TARGET_PAFL, 1), Pair(SOURCE_UTILITY_OUTPUTS, 0));

        fixture.mPoints.Assign(TARGET_STEREO_GROUP_EXT_INPUTS_LEFT, 1, SOURCE_REMOTE_INPUTS, 20);
        QCOMPARE(fixture.SourceOf(TARGET_STEREO_GROUP_EXT_INPUTS_RIGHT, 1), Pair(SOURCE_REMOTE_INPUTS, 21));
        fixture.mPoints.Assign(TARGET_MAIN_INSERT_RETURNS, 0, SOURCE_IO_PORT_INPUTS, 4);
        QCOMPARE(fixture.SourceOf(TARGET_MAIN_INSERT_RETURNS, 1), Pair(SOURCE_IO_PORT_INPUTS, 5));
    }

    // After a mixer configuration change every mix and FX send slot carries its new channel; one
    // mono group puts the stereo group on buses 1 and 2, paired by its buses (left on the odd
    // bus) and stereo-linked; a slot left without a mix keeps its object with the empty key.
    void mixerConfigurationChange()
    {
        sChannelFixture fixture;
        cChannelManager& manager = *fixture.mChannels;
        cChannel* slotOne = manager.GetMixChannels()[1];
        cChannel* slotTwo = manager.GetMixChannels()[2];
        cChannel* slotFive = manager.GetMixChannels()[5];
        QSignalSpy slotTwoNumber(slotTwo, &cChannel::ChannelNumberStringChanged);

        fixture.Configure(vxtest::MakeMixerConfiguration(1, 1, 1, 0, 0, 0, MAIN_MIX_LR, 0, 0));
        manager.UpdateMixChannels();
        QCOMPARE(slotOne->GetChannelStripKey(), (sChannelStripKey { STRIP_STEREO_GROUP, 0 }));
        QCOMPARE(slotTwo->GetChannelStripKey(), (sChannelStripKey { STRIP_STEREO_GROUP, 0 }));
        QVERIFY(slotOne->IsFirstOfPair());
        QVERIFY(!slotTwo->IsFirstOfPair());
        QCOMPARE(slotOne->GetStereoPartner(), slotTwo);
        QCOMPARE(slotTwo->GetStereoPartner(), slotOne);
        QCOMPARE(manager.GetChannel(STRIP_STEREO_GROUP, 0), slotOne);
        QCOMPARE(slotTwoNumber.count(), 0); // stereo group 0 before and after
        QCOMPARE(slotFive->GetChannelStripKey(), sChannelStripKey {});
        QVERIFY(!slotFive->IsStereo());
        QVERIFY(!manager.GetActiveMixChannels().contains(slotFive));
        QCOMPARE(SlotsOf(manager.GetActiveMixChannels()), (QList<int> { 0, 1, 3 }));
        QCOMPARE(SlotsOf(manager.GetChannels(STRIP_MONO_FX_SEND)), (QList<int> { 0 }));
        QVERIFY(!manager.GetChannel(STRIP_MONO_FX_SEND, 1));

        fixture.mPoints.Assign(TARGET_STEREO_GROUP_EXT_INPUTS_LEFT, 0, SOURCE_LOCAL_INPUTS, 2);
        QCOMPARE(fixture.SourceOf(TARGET_STEREO_GROUP_EXT_INPUTS_RIGHT, 0), Pair(SOURCE_LOCAL_INPUTS, 3));
        QCOMPARE(slotTwo->GetChannelStart(), fixture.Target(TARGET_STEREO_GROUP_EXT_INPUTS_RIGHT, 0));
    }

    // Unknown types are reported; numbers beyond a type's channels give null.
    void badLookUps()
    {
        sChannelFixture fixture;
        vxtest::cReportCapture capture;
        QVERIFY(!fixture.mChannels->GetChannel(eChannelStripType(17), 0));
        QVERIFY(fixture.mChannels->GetChannels(STRIP_NONE).isEmpty());
        QCOMPARE(capture.CountErrors("Asking for unknown channel type - "), 2);
        QVERIFY(!fixture.mChannels->GetChannel(STRIP_NONE, 0));
        QVERIFY(!fixture.mChannels->GetChannel(STRIP_INPUT, 48));
        QVERIFY(!fixture.mChannels->GetChannel(STRIP_FX_RETURN, 8));
        QVERIFY(!fixture.mChannels->GetChannel(STRIP_DCA, 16));
        QVERIFY(!fixture.mChannels->GetChannel(STRIP_MIDI, 32));
        QVERIFY(!fixture.mChannels->GetChannel(STRIP_STEREO_FX_SEND, 1));
    }
};

VX_TEST_CLASS(tst_ChannelManager)
} // namespace tst_channelmanager
#include "tst_channelmanager.moc"
