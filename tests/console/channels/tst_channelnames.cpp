// What a channel names: its processing objects and intermediates, its mixer object and mute
// parameter, its meter points, its type texts, and its user name and colour following the key
// (signals, and no call after the channel went).
#include "console/channels/channeltesthelpers.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace tst_channelnames {

using channeltest::sChannelFixture;

// Every processing object name of a channel, "-" where it has none.
QStringList ProcessingNames(const cChannel& channel)
{
    // The sequence of getters is the column order of the expected lists in processingNames_data():
    // gate, highpass, gate SCF, parametric EQ, graphic EQ, delay, compressor SCF, compressor,
    // attenuator. Moving or adding a getter here means changing each row in the same way.
    const QString names[] = { channel.GetGateAudioObjectName(),    channel.GetHPFAudioObjectName(),
                              channel.GetGateSCFAudioObjectName(), channel.GetPEQAudioObjectName(),
                              channel.GetGEQAudioObjectName(),     channel.GetDelayAudioObjectName(),
                              channel.GetCompSCFAudioObjectName(), channel.GetCompAudioObjectName(),
                              channel.GetDigitalAttenuatorName() };
    QStringList list;
    // An empty name becomes "-" so that a missing object stays visible at its position in a
    // failure message, and so that processingNames() can count the missing ones.
    for (const QString& name : names)
        list << (name.isEmpty() ? QStringLiteral("-") : name);
    return list;
}

// The type is printed as its enum number, so "5,7" means type 5, number 7. The rows of
// meterPoints_data() hold these numbers as plain text, so renumbering the enum changes what they
// must say.
QString MeterText(const sMeterPoint& point)
{
    return QStringLiteral("%1,%2").arg(int(point.mMeterType)).arg(point.mNumber);
}

// A mixer that a test needs is built inside the test function, so each data row starts from fresh
// channels and names. Where a capture follows the fixture, it is made second so that it counts the
// reports of the getters and not those of building the mixer.
class tst_ChannelNames : public QObject
{
    Q_OBJECT

private slots:
    // Slots count from 0 and the names from 1, so input slot 4 is "Input Channel 05". The names
    // are compared to the last character, including commas: the highpass and attenuator names of
    // an input have none, while the attenuator name of a mix has one.
    void processingNames_data()
    {
        QTest::addColumn<int>("slotType");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("input 5") << int(SLOT_INPUT) << 4
                                 << QStringList { "Gate, Input Channel 05", "Highpass Filter Input Channel 05",
                                                  "SCF Gate, Input Channel 05", "Parametric EQ, Input Channel 05", "-",
                                                  "Delay, Input Channel 05", "SCF Comp, Input Channel 05",
                                                  "Compressor, Input Channel 05", "Digital Attenuator Input Channel 05" };
        // A stereo mix takes two neighbouring slots and both carry the number of the pair. Slot 5
        // is the right side of the second stereo group, hence "02 Right" and not a number derived
        // from the slot.
        QTest::newRow("stereo group 2 right")
            << int(SLOT_MIX) << 5
            << QStringList { "-", "-", "-", "Parametric EQ, Stereo Group Channel 02 Right",
                             "Graphic EQ, Stereo Group Channel 02 Right", "Mix Delay, Stereo Group Channel 02 Right",
                             "SCF Comp, Stereo Group Channel 02 Right", "Compressor, Stereo Group Channel 02 Right",
                             "Digital Attenuator, Stereo Group Channel 02 Right" };
        QTest::newRow("stereo main left")
            << int(SLOT_MIX) << 10
            << QStringList { "-", "-", "-", "Parametric EQ, Main Channel 01 Left", "Graphic EQ, Main Channel 01 Left",
                             "Mix Delay, Main Channel 01 Left", "SCF Comp, Main Channel 01 Left",
                             "Compressor, Main Channel 01 Left", "Digital Attenuator, Main Channel 01 Left" };
        // A mono strip has no side text, yet the space before it stays, so the expected names end
        // in a blank that must not be trimmed. Slot 12 is the mono main only because
        // processingNames() builds its mixer with MAIN_MIX_LR_M; it follows main left and right in
        // slots 10 and 11.
        QTest::newRow("mono main, mode 3")
            << int(SLOT_MIX) << 12
            << QStringList { "-", "-", "-", "Parametric EQ, Main Channel 03 ", "Graphic EQ, Main Channel 03 ",
                             "Mix Delay, Main Channel 03 ", "SCF Comp, Main Channel 03 ", "Compressor, Main Channel 03 ",
                             "Digital Attenuator, Main Channel 03 " };
        // FX sends and returns use two slots for each unit, so slot 2 is unit 2 / 2 = 1, shown as
        // 02. In the next row slot 5 is unit 5 / 2 = 2, right side, shown as "03 Right".
        QTest::newRow("mono FX send 2") << int(SLOT_FX_SEND) << 2
                                        << QStringList { "-", "-", "-", "-", "-", "Mix Delay, Mono FX Channel 02 ", "-",
                                                         "-", "-" };
        QTest::newRow("FX return 3 right") << int(SLOT_FX_RETURN) << 5
                                           << QStringList { "-", "-", "-", "Parametric EQ, FX Return 03 Right", "-", "-",
                                                            "-", "-", "-" };
        // Slot 19 lies past the last configured mix. The channel object still exists and can be
        // asked, but each of the nine getters has to answer with an empty name.
        QTest::newRow("no channel") << int(SLOT_MIX) << 19 << QStringList { "-", "-", "-", "-", "-", "-", "-", "-", "-" };
    }
    void processingNames()
    {
        QFETCH(int, slotType);
        QFETCH(int, slot);
        QFETCH(QStringList, names);
        sChannelFixture fixture(channeltest::StandardMixer(MAIN_MIX_LR_M));
        vxtest::cReportCapture capture;
        QCOMPARE(ProcessingNames(*fixture.Slot(eChannelSlotType(slotType), slot)), names);
        // A missing name has to be reported once and an existing one not at all. The mono FX send
        // has one name and eight dashes, so eight errors are expected. ProcessingNames() must have
        // run exactly once since the capture was made, or the count would double.
        QCOMPARE(capture.Errors().size(), int(names.count(QStringLiteral("-"))));
    }

    // The intermediates of the compressor are numbered by the mix slot; only inputs have a gate
    // intermediate; the names are the channel's for its life.
    void intermediates()
    {
        sChannelFixture fixture;
        vxtest::cReportCapture capture;
        cChannel* firstMix = fixture.Slot(SLOT_MIX, 0);
        // The raw pointer is kept and read again after a second call, so the text it points at has
        // to survive a repeated look-up.
        const char* name = firstMix->GetCompIntermediateName();
        QCOMPARE(QByteArray(name), QByteArray("Compressor, Mix Channel 01 - Intermediate"));
        QCOMPARE(firstMix->GetCompIntermediateName(), name);
        // Slot 9 is the right side of a stereo aux, but the intermediate ignores the kind of strip
        // and the side: it is simply 9 + 1 = 10.
        QCOMPARE(QByteArray(fixture.Slot(SLOT_MIX, 9)->GetCompIntermediateName()),
                 QByteArray("Compressor, Mix Channel 10 - Intermediate"));
        QCOMPARE(QByteArray(fixture.Slot(SLOT_INPUT, 11)->GetGateIntermediateName()),
                 QByteArray("Gate, Input Channel 12 - Intermediate"));
        QCOMPARE(QByteArray(fixture.Slot(SLOT_INPUT, 11)->GetCompIntermediateName()),
                 QByteArray("Compressor, Input Channel 12 - Intermediate"));
        // The valid look-ups must be silent, and this has to be checked before the two calls
        // below, which report on purpose.
        QVERIFY(capture.Errors().isEmpty());
        // A missing intermediate is a null pointer, not an empty text. The mix without a gate and
        // the DCA without a compressor add one report each, which gives the count of 2.
        QVERIFY(!firstMix->GetGateIntermediateName());
        QVERIFY(!fixture.Slot(SLOT_DCA, 0)->GetCompIntermediateName());
        QCOMPARE(capture.CountErrors("on an invalid channel!"), 2);
    }

    // Mixer objects of the FX strips are numbered in blocks. Send slot 6 belongs to mixer 02 and
    // return slot 13 to mixer 04, which fits four slots to a mixer: 6 / 4 = 1 and 13 / 4 = 3, each
    // plus one.
    void mixerObjectsAndMutes_data()
    {
        QTest::addColumn<int>("slotType");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QByteArray>("mixer");
        QTest::addColumn<int>("mute");
        QTest::newRow("input") << int(SLOT_INPUT) << 47 << QByteArray("Input Mixer") << 0x16BF;
        QTest::newRow("mix") << int(SLOT_MIX) << 19 << QByteArray("Mix Mixer") << 0x12BB;
        QTest::newRow("FX send 7") << int(SLOT_FX_SEND) << 6 << QByteArray("FX Send Mixer 02") << 0x1003;
        QTest::newRow("FX return 14") << int(SLOT_FX_RETURN) << 13 << QByteArray("FX Return Mixer 04") << 0x108D;
        QTest::newRow("DCA") << int(SLOT_DCA) << 2 << QByteArray("DCA Levels and Mutes") << 0x1012;
        // Both monitor strips share one mixer object, so only the mute parameter tells the wedge
        // from the IEM.
        QTest::newRow("wedge") << int(SLOT_MONITOR) << 0 << QByteArray("Monitor Mixer") << 0x1001;
        QTest::newRow("IEM") << int(SLOT_MONITOR) << 1 << QByteArray("Monitor Mixer") << 0x1003;
        // A MIDI strip has no mixer object and no mute. A QByteArray made from a null pointer
        // equals an empty one, so a null name satisfies this row.
        QTest::newRow("MIDI") << int(SLOT_MIDI) << 0 << QByteArray() << 0;
    }
    void mixerObjectsAndMutes()
    {
        QFETCH(int, slotType);
        QFETCH(int, slot);
        QFETCH(QByteArray, mixer);
        QFETCH(int, mute);
        sChannelFixture fixture;
        vxtest::cReportCapture capture;
        const cChannel* channel = fixture.Slot(eChannelSlotType(slotType), slot);
        QCOMPARE(QByteArray(channel->GetMixerName()), mixer);
        QCOMPARE(int(channel->GetMuteParam()), mute);
        // Comparing the two truth values checks both directions: the MIDI strip must report, and
        // no other row may produce this report.
        QCOMPARE(capture.HasError("Unhandled Type 6, Number 0"), slotType == SLOT_MIDI);
    }

    // The last column is the number of "0,0" entries in the row, because each getter without a
    // meter reports once. The main meter is the last entry and repeats one of the others: post
    // delay for an input, post fader and mute for a mix, the FX send point for a send, post EQ for
    // an FX return and PAFL for the IEM.
    void meterPoints_data()
    {
        QTest::addColumn<int>("slotType");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QStringList>("meters");
        QTest::addColumn<int>("reports");
        // PostDigitalAtten, PostPEQ, PostComp, PostDelay, PostGateSC, PostCompSC, GateGR, CompGR,
        // PostMixMatrix, PostGEQ, MixPostFaderMute, MixPostInsert, PAFL, FXSend,
        // FXReturnPreFadePreEQ, FXReturnPreFadePostEQ, Main
        QTest::newRow("input 8") << int(SLOT_INPUT) << 7
                                 << QStringList { "1,7", "2,7", "3,7", "5,7", "6,7", "7,7", "9,7", "10,7", "0,0", "0,0",
                                                  "0,0", "0,0", "0,0", "0,0", "0,0", "0,0", "5,7" }
                                 << 8;
        // The meters of a mix are numbered by its slot, so the right side of the first stereo aux
        // reads 9, although its strip number is 0.
        QTest::newRow("stereo aux right") << int(SLOT_MIX) << 9
                                          << QStringList { "12,9", "14,9", "16,9", "0,0", "0,0", "20,9", "0,0", "22,9",
                                                           "13,9", "15,9", "18,9", "19,9", "0,0", "0,0", "0,0", "0,0",
                                                           "18,9" }
                                          << 7;
        // A mono send meters the mono send point of its unit (its surface strip meters the left one).
        QTest::newRow("mono FX send 2") << int(SLOT_FX_SEND) << 2
                                        << QStringList { "0,0", "0,0", "0,0", "0,0", "0,0", "0,0", "0,0", "0,0", "0,0",
                                                         "0,0", "0,0", "0,0", "0,0", "33,1", "0,0", "0,0", "33,1" }
                                        << 15;
        // Slot 5 is the right side of the third unit, and the number is that of the unit: 5 / 2 =
        // 2.
        QTest::newRow("stereo FX send right") << int(SLOT_FX_SEND) << 5
                                              << QStringList { "0,0", "0,0", "0,0", "0,0", "0,0", "0,0", "0,0", "0,0",
                                                               "0,0", "0,0", "0,0", "0,0", "0,0", "32,2", "0,0", "0,0",
                                                               "32,2" }
                                              << 15;
        QTest::newRow("FX return 1 left") << int(SLOT_FX_RETURN) << 2
                                          << QStringList { "0,0", "38,1", "0,0", "0,0", "0,0", "0,0", "0,0", "0,0",
                                                           "0,0", "0,0", "0,0", "0,0", "0,0", "0,0", "34,1", "38,1",
                                                           "38,1" }
                                          << 13;
        QTest::newRow("IEM") << int(SLOT_MONITOR) << 1
                             << QStringList { "0,0", "0,0", "0,0", "0,0", "0,0", "0,0", "0,0", "0,0", "0,0", "0,0",
                                              "0,0", "0,0", "24,0", "0,0", "0,0", "0,0", "24,0" }
                             << 15;
        // A DCA carries no audio to meter, so even its main meter falls back and all 17 calls
        // report.
        QTest::newRow("DCA") << int(SLOT_DCA) << 0 << QStringList(17, QStringLiteral("0,0")) << 17;
    }
    void meterPoints()
    {
        QFETCH(int, slotType);
        QFETCH(int, slot);
        QFETCH(QStringList, meters);
        QFETCH(int, reports);
        sChannelFixture fixture;
        vxtest::cReportCapture capture;
        const cChannel& c = *fixture.Slot(eChannelSlotType(slotType), slot);
        // The order must match the list of meter names above the rows. Each getter is called once
        // here, since a second call on a strip without that meter would add a report and upset the
        // expected count.
        const sMeterPoint points[] = {
            c.GetPostDigitalAttenMeterPoint(), c.GetPostPEQMeterPoint(),          c.GetPostCompMeterPoint(),
            c.GetPostDelayMeterPoint(),        c.GetPostGateSCMeterPoint(),       c.GetPostCompSCMeterPoint(),
            c.GetGateGRMeterPoint(),           c.GetCompGRMeterPoint(),           c.GetPostMixMatrixMeterPoint(),
            c.GetPostGEQMeterPoint(),          c.GetMixPostFaderMuteMeterPoint(), c.GetMixPostInsertMeterPoint(),
            c.GetPAFLMeterPoint(),             c.GetFXSendMeterPoint(),           c.GetFXReturnPreFadePreEQMeterPoint(),
            c.GetFXReturnPreFadePostEQMeterPoint(), c.GetMainMeterPoint(),
        };
        QStringList texts;
        for (const sMeterPoint& point : points)
            texts << MeterText(point);
        QCOMPARE(texts, meters);
        QCOMPARE(capture.Errors().size(), reports);
        // The guard keeps first() from being called on an empty list, should a row expect no
        // reports. Only the wording of the first report is checked; the others are covered by the
        // count.
        if (reports)
            QVERIFY(capture.Errors().first().contains(" Meter for ChannelStripType: "));
    }

    void typeTexts()
    {
        vxtest::cReportCapture capture;
        // The flag selects the stereo wording. It matters for an input, which gives "St Ip" when
        // set; the stereo IEM and matrix types already carry the wording in their type.
        QCOMPARE(QByteArray(cChannel::GetChannelTypeName(STRIP_MONO_FX_SEND, false)), QByteArray("Mono FX"));
        QCOMPARE(QByteArray(cChannel::GetChannelTypeName(STRIP_STEREO_IEM, true)), QByteArray("Stereo IEM"));
        QCOMPARE(QByteArray(cChannel::GetChannelTypeShortName(STRIP_INPUT, true)), QByteArray("St Ip"));
        QCOMPARE(QByteArray(cChannel::GetChannelTypeShortName(STRIP_STEREO_MATRIX, true)), QByteArray("St Mtx"));
        // The short text accepts STRIP_NONE and answers without a report, whereas the full text
        // below treats the same type as unhandled and returns null.
        QCOMPARE(QByteArray(cChannel::GetChannelTypeShortName(STRIP_NONE, false)), QByteArray(""));
        QVERIFY(capture.Errors().isEmpty());
        QVERIFY(!cChannel::GetChannelTypeName(STRIP_NONE, false));
        // The cast makes a value that no strip type is expected to have, to reach the fall-back.
        // Its report carries the same text as the one of the full name, so the two add up to 2.
        QVERIFY(!cChannel::GetChannelTypeShortName(eChannelStripType(17), false));
        QCOMPARE(capture.CountErrors("Unhandled Channel Type in GetChannelTypeName"), 2);
    }

    // The channel's name and colour are its key's; changes from either side are signalled; a
    // reconfigured slot signals only what differs; a channel that went is no longer told.
    void namesAndColoursFollowTheKey()
    {
        sChannelFixture fixture;
        // In the standard mixer, slot 2 is the left side of stereo group 0, which is why the key {
        // STRIP_STEREO_GROUP, 0 } is used for it below.
        cChannel* slotTwo = fixture.Slot(SLOT_MIX, 2);
        QSignalSpy names(slotTwo, &cChannel::ChannelNameChanged);
        QSignalSpy colours(slotTwo, &cChannel::ChannelColourChanged);
        slotTwo->SetName(QStringLiteral("Drums"));
        QCOMPARE(fixture.mNames.GetName({ STRIP_STEREO_GROUP, 0 }), QStringLiteral("Drums"));
        QCOMPARE(names.count(), 1);
        QCOMPARE(names.at(0).at(0).toString(), QStringLiteral("Drums"));
        QCOMPARE(names.at(0).at(1).value<cChannel*>(), slotTwo);
        slotTwo->SetLCDBacklightColour(LCD_BACKLIGHT_GREEN);
        QCOMPARE(colours.count(), 1);
        QCOMPARE(colours.at(0).at(1).value<QColor>(), LCDBacklightQColor(LCD_BACKLIGHT_GREEN));
        QCOMPARE(slotTwo->GetColour(), LCDBacklightQColor(LCD_BACKLIGHT_GREEN));
        // This change enters through the name manager instead of the channel, and the channel must
        // pass it on just the same.
        fixture.mNames.SetName({ STRIP_STEREO_GROUP, 0 }, QStringLiteral("Kit"));
        QCOMPARE(names.count(), 2);

        // Slot 2 becomes mono group 2 (named "3" by default, uncoloured).
        fixture.Configure(vxtest::MakeMixerConfiguration(4, 0, 0, 0, 0, 0, MAIN_MIX_LR, 0, 0));
        // The new configuration reaches the mix channels through this call. The slot keeps its
        // cChannel object, so the spies stay connected, but its key changes. Name and colour both
        // differ from "Kit" and green, so each spy gains exactly one signal.
        fixture.mChannels->UpdateMixChannels();
        QCOMPARE(names.count(), 3);
        QCOMPARE(names.last().at(0).toString(), slotTwo->GetName());
        QCOMPARE(colours.count(), 2);
        // The slot has left this key, so renaming it must not reach the channel: the count stays
        // at 3.
        fixture.mNames.SetName({ STRIP_STEREO_GROUP, 0 }, QStringLiteral("Old"));
        QCOMPARE(names.count(), 3);

        // This channel belongs to the test and not to the channel manager, so it can be destroyed
        // while the name manager lives on.
        auto channel = std::make_unique<cChannel>(SLOT_DCA, 4, &fixture.mPoints, &fixture.mNames);
        QSignalSpy dcaNames(channel.get(), &cChannel::ChannelNameChanged);
        fixture.mNames.SetName({ STRIP_DCA, 4 }, QStringLiteral("Band"));
        QCOMPARE(dcaNames.count(), 1);
        channel.reset();
        // Nothing is compared after these two calls. The check is that they return: if the
        // destroyed channel were still registered for its key, the name manager would call into
        // freed memory.
        fixture.mNames.SetName({ STRIP_DCA, 4 }, QStringLiteral("Horns"));
        fixture.mNames.SetColour({ STRIP_DCA, 4 }, LCD_BACKLIGHT_RED);
    }
};

VX_TEST_CLASS(tst_ChannelNames)
} // namespace tst_channelnames
#include "tst_channelnames.moc"
