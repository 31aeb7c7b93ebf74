/*
 * Checks how a monitor selection is routed to the DSPs, and how the monitor mixer sets its levels,
 * mutes and listen trim. A test builds a rig, sends byte payloads as parameter messages, lets time
 * pass with Ticks() and compares the DSP words the recorder caught. A selection takes effect in
 * two steps: the old routing is muted and the listen feeds are held off at once, and the new
 * routing is written on the fourth tick, so tests look both before and after that wait.
 * sMonitorRig clears its logs after construction, so an empty write log means the tested message
 * wrote nothing.
 */
#include "model/audio/coretesthelpers.h"
#include "model/audio/fxmixer.h"
#include "model/audio/fxsendmixer.h"
#include "model/audio/inputmixer.h"
#include "model/audio/mixmixer.h"
#include "model/audio/mixsidetesthelpers.h"
#include "model/audio/monitormanager.h"
#include "model/audio/monitormixer.h"
#include "support/fakemodelobject.h"
#include "model/channels/channelmapper.h"
#include "net/core/coefflookup.h"
#include "support/testregistry.h"

#include <QTest>

#include <cstdio>

namespace tst_monitors {

using vxaudiotest::Level;
using vxaudiotest::MixCoefficient;
using vxaudiotest::MixMethod;
using vxaudiotest::sMixSideRig;
using vxtest::cReportCapture;
using vxtest::eDSPMemory;

// The two select words are in X memory and are read back with X(); the taps, monitor levels and
// listen trim are coefficients in Y memory, read with Y(). The right tap follows the left one, so
// a mix has its right tap at kMixTapLeft + 1.
constexpr ULONG kLeftSelect = 0x1078;
constexpr ULONG kRightSelect = 0x1079;
constexpr ULONG kMixTapLeft = 0x4BC;
constexpr ULONG kInputTapLeft = 0x550;
constexpr ULONG kMonitor1 = 0x94A;
constexpr ULONG kMonitor2 = 0x94B;
constexpr ULONG kListenTrim = 0x94C;

// Levels are signed words in steps of 1/256 dB: -1536 is -6 dB and -28160 is -110 dB. The cast is
// there because QCOMPARE wants the same type on both sides and the recorded words are compared as
// ULONG.
ULONG Coefficient(SWORD level)
{
    return static_cast<ULONG>(cCoeffLookup::Shared().GetCoefficient(level));
}

// The mix side with the monitor mixer on DSP 11 and the monitor manager (the channel mapper is
// there for the monitor mixer's talkback link).
struct sMonitorRig : sMixSideRig
{
    // The order of building matters: the mapper exists before the monitor mixer that links to it,
    // and the manager comes last because it is handed pointers to mixers that must exist by then.
    sMonitorRig()
    {
        mapper = std::make_unique<cChannelMapper>(nullptr, nullptr, nullptr, nullptr, nullptr);
        monitorMixer = std::make_unique<cMonitorMixerDriver>(gDSPTable[11], nullptr, dcas.get());
        // Every mixer the audio core builds: input, four FX return and four FX send mixers, mix.
        sMonitorMixers mixers;
        mixers.mInputMixer = &Input();
        // One pass puts the return and the send mixer of an index on the same DSP, 12 to 15 for
        // indexes 0 to 3. The names count from 01 while the index counts from 0.
        for (UBYTE index = 0; index < sMonitorMixers::kNumberOfFXMixers; ++index) {
            char name[32];
            std::snprintf(name, sizeof name, "FX Return Mixer %02d", index + 1);
            fxReturns[index] = std::make_unique<cFXMixerDriver>(name, nullptr, dcas.get(), gDSPTable[12 + index],
                                                                index, &configuration);
            std::snprintf(name, sizeof name, "FX Send Mixer %02d", index + 1);
            fxSends[index] = std::make_unique<cFXSendMixerDriver>(name, nullptr, dcas.get(), gDSPTable[12 + index],
                                                                  index);
            mixers.mFXReturnMixers[index] = fxReturns[index]->GetFXMixer();
            mixers.mFXSendMixers[index] = fxSends[index]->GetMixer();
        }
        mixers.mMixMixer = &Mix();
        manager = std::make_unique<cMonitorManagerDriver>(mixers);
        // Drain first, clear second: messages queued during construction would otherwise run
        // inside a test and leave writes there, and the tests that expect an empty log would fail.
        runtime.Drain();
        ClearLogs();
    }
    // Takes the objects down in the reverse order of their building. The manager goes first, since
    // it was given raw pointers to mixers owned by the drivers below it; the mapper goes last,
    // after the monitor mixer linked to it.
    ~sMonitorRig()
    {
        manager.reset();
        for (auto& driver : fxSends)
            driver.reset();
        for (auto& driver : fxReturns)
            driver.reset();
        monitorMixer.reset();
        mapper.reset();
    }
    // The first payload byte is the select type. In a channel selection bytes 2 and 3 are the left
    // and the right channel, in an FX selection byte 1 is the FX number, and { 0 } clears the
    // selection.
    void Select(const std::vector<UBYTE>& selection) { Send(*manager->GetMonitorManager(), kFirstParameterMethod, selection); }
    // Takes a parameter index and works out the method number itself, so callers pass
    // cMonitorMixer parameters and not message methods.
    void SendMonitor(UWORD index, const std::vector<UBYTE>& payload)
    {
        Send(*monitorMixer->GetMonitorMixer(), UWORD(MethodOf(cParameterIndex(index))), payload);
    }
    // Counts writes and does not read the word, because routing the same channel twice leaves the
    // same value there and only the count shows the second write.
    std::size_t SelectWrites(UBYTE dsp) { return rack.Recorder().WritesTo(dsp, eDSPMemory::X, kLeftSelect).size(); }

    std::unique_ptr<cChannelMapper> mapper;
    std::unique_ptr<cMonitorMixerDriver> monitorMixer;
    std::unique_ptr<cFXMixerDriver> fxReturns[sMonitorMixers::kNumberOfFXMixers];
    std::unique_ptr<cFXSendMixerDriver> fxSends[sMonitorMixers::kNumberOfFXMixers];
    std::unique_ptr<cMonitorManagerDriver> manager;
};

// Which of the audio core's mixers hold their listen feed off.
QList<bool> ListenHeldOff(const cAudioCoreDM& core)
{
    // The entries are the input mixer, then the return and the send mixer of an index in turn,
    // then the mix mixer: 1 + 4 x 2 + 1 = 10. A list to compare with must have that length, as
    // QCOMPARE also checks the size.
    QList<bool> held { core.GetInputMixer()->AreListenBusesDisabled() };
    for (UBYTE index = 0; index < sMonitorMixers::kNumberOfFXMixers; ++index) {
        held << core.GetFXMixerDriver(index)->GetFXMixer()->AreListenBusesDisabled();
        held << core.GetFXSendMixerDriver(index)->GetMixer()->AreListenBusesDisabled();
    }
    held << core.GetMixMixer()->AreListenBusesDisabled();
    return held;
}

// Each test builds its own rig, so no selection, level or log entry passes from one test to the
// next.
class tst_monitors : public QObject
{
    Q_OBJECT

private slots:
    void tapPoint2OfAMixChannelIsRoutedOnTheFourthTick()
    {
        sMonitorRig rig;
        rig.Select({ 2, 2, 5, 5 });
        // The tap is muted at once, every mixer holds its listen feed off.
        QCOMPARE(rig.rack.Recorder().Y(7, kMixTapLeft), ULONG(0));
        QVERIFY(rig.Input().AreListenBusesDisabled());
        rig.Ticks(3);
        // Three ticks are one short of the wait. Without this check a routing written too early
        // would pass, since the values read after the next tick would be the same.
        QCOMPARE(rig.SelectWrites(7), std::size_t(0));
        rig.Ticks(1);
        // Mix channel 5: DSP 7 (odd), index 1, base 132 (equate 74).
        QCOMPARE(rig.rack.Recorder().X(7, kLeftSelect), ULONG(133));
        QCOMPARE(rig.rack.Recorder().X(7, kRightSelect), ULONG(133));
        // The mix tap comes back at -3082, which is about -12 dB (3082 / 256), and not at 0 dB as
        // an input tap does.
        QCOMPARE(rig.rack.Recorder().Y(7, kMixTapLeft), Coefficient(-3082));
        QCOMPARE(rig.rack.Recorder().Y(7, kMixTapLeft + 1), Coefficient(-3082));
        QCOMPARE(rig.manager->GetMonitorManager()->GetState(), cMonitorManager::IDLE);
    }

    // Runs on the core rig and not on sMonitorRig, which wires the manager to its mixers by hand
    // and so could not show that the audio core does the same with its own.
    void everyMixerOfTheAudioCoreHoldsItsListenFeedOffWhileASourceIsSelected()
    {
        vxaudiotest::sCoreRig rig;
        cFXSendMixer& sends = *rig.core->GetFXSendMixerDriver(2)->GetMixer();
        // A send has a listen gain only with its level up and its listen switched on. The check of
        // heard makes sure of that; with a send that was off from the start, the later comparison
        // with kLevelOff would prove nothing.
        rig.Send(sends, cFXSendMixer::kLevelParam + 1, Level(0));
        rig.Send(sends, cFXSendMixer::kListenParam + 1, { 1 });
        const SWORD heard = sends.GetListenGain(1);
        QVERIFY(heard != cCoeffLookup::kLevelOff);
        const QList<bool> none(10, false);
        QCOMPARE(ListenHeldOff(*rig.core), none);
        // No tick is run in this test: the feeds are held off by the selection message itself, and
        // let go by the { 0 } message, without the wait that routing has.
        rig.Send(*rig.core->GetMonitorManager(), kFirstParameterMethod, { 1, 0, 4, 5 });
        QCOMPARE(ListenHeldOff(*rig.core), QList<bool>(10, true));
        QCOMPARE(sends.GetListenGain(1), cCoeffLookup::kLevelOff);
        rig.Send(*rig.core->GetMonitorManager(), kFirstParameterMethod, { 0 });
        QCOMPARE(ListenHeldOff(*rig.core), none);
        // The earlier gain returns without a new level or listen message, so holding the feed off
        // must leave the send's own settings as they were.
        QCOMPARE(sends.GetListenGain(1), heard);
    }

    void selectingTheSameChannelAgainMutesWaitsAndRoutesAgain()
    {
        sMonitorRig rig;
        rig.Select({ 1, 0, 9, 10 });
        rig.Ticks(4);
        // Input 9: DSP 1, indexes 1 and 2, base 208 (equate 66); the tap back at 0 dB.
        QCOMPARE(rig.rack.Recorder().X(1, kLeftSelect), ULONG(209));
        QCOMPARE(rig.rack.Recorder().X(1, kRightSelect), ULONG(210));
        QCOMPARE(rig.rack.Recorder().Y(1, kInputTapLeft), ULONG(0x7FFFFF));
        rig.Select({ 1, 0, 9, 10 });
        // Read before a tick has passed. Selecting the channel that is already routed is not
        // skipped as a repeat; it mutes the tap like a change of channel.
        QCOMPARE(rig.rack.Recorder().Y(1, kInputTapLeft), ULONG(0));
        rig.Ticks(2);
        // A selection while one is pending starts the wait again.
        rig.Select({ 1, 0, 9, 10 });
        rig.Ticks(3);
        // 2 + 3 = 5 ticks have passed since the second selection, enough to route it if its wait
        // had gone on. The count still at 1, from the first routing, shows that the third
        // selection began a new wait of four.
        QCOMPARE(rig.SelectWrites(1), std::size_t(1));
        rig.Ticks(1);
        // Three selections give two writes: the second was replaced by the third while it waited,
        // not queued behind it.
        QCOMPARE(rig.SelectWrites(1), std::size_t(2));
        QCOMPARE(rig.rack.Recorder().Y(1, kInputTapLeft), ULONG(0x7FFFFF));
    }

    void clearingTheSelectionMutesTheOldTapAndWritesNothingMore()
    {
        sMonitorRig rig;
        rig.Select({ 8, 2, 0, 1 });
        rig.Ticks(4);
        // Mix channel 0: DSP 6, tap point 8 on a mix channel is equate 85 (176).
        QCOMPARE(rig.rack.Recorder().X(6, kLeftSelect), ULONG(176));
        QCOMPARE(rig.rack.Recorder().X(6, kRightSelect), ULONG(177));
        // Drops the writes of the first routing, so the sweep over the 16 DSPs counts only what
        // clearing the selection causes.
        rig.ClearLogs();
        rig.Select({ 0 });
        QCOMPARE(rig.rack.Recorder().Y(6, kMixTapLeft), ULONG(0));
        // The listen feeds are let go with the message, before a tick has passed.
        QVERIFY(!rig.Input().AreListenBusesDisabled());
        // Eight ticks are twice the wait of a routing, so one started by the clearing message
        // would have shown by now.
        rig.Ticks(8);
        for (UBYTE dsp = 0; dsp < 16; ++dsp)
            QCOMPARE(rig.SelectWrites(dsp), std::size_t(0));
    }

    void anFXMonitorPointIsSwitchedOnAndOff()
    {
        sMonitorRig rig;
        // An FX selection is two bytes long, the type and the FX number. What is checked for it is
        // one coefficient, opened to full scale and closed to 0, and no select words.
        rig.Select({ 11, 3 });
        rig.Ticks(4);
        // FX 3: DSP 13, odd, equate 190 (0x890) + 1.
        QCOMPARE(rig.rack.Recorder().Y(13, 0x891), ULONG(0x7FFFFF));
        QCOMPARE(int(rig.manager->GetMonitorManager()->GetSelection().mChannelType), 5);
        rig.Select({ 0 });
        // Closing the point needs no tick, just as a channel tap is muted at once.
        QCOMPARE(rig.rack.Recorder().Y(13, 0x891), ULONG(0));
    }

    void aSelectionOutOfRangeIsReportedAndWritesNothing_data()
    {
        QTest::addColumn<QList<int>>("selection");
        QTest::addColumn<QString>("report");
        // The range rows use the first number past the end: 48 for inputs 0 to 47, 20 for mixes 0
        // to 19, 8 for FX 0 to 7. The byte named in the report tells which value was refused.
        QTest::newRow("input 48") << QList<int> { 1, 0, 48, 48 } << "value 48 at byte 2 of parameter 0x1000 outside 0 to 47";
        // The left channel is valid here, so this row passes only if the right one is checked on
        // its own.
        QTest::newRow("second input 48") << QList<int> { 1, 0, 3, 48 } << "value 48 at byte 3 of parameter 0x1000 outside 0 to 47";
        QTest::newRow("mix 20") << QList<int> { 2, 2, 20, 20 } << "value 20 at byte 2 of parameter 0x1000 outside 0 to 19";
        QTest::newRow("FX 8") << QList<int> { 10, 8 } << "value 8 at byte 1 of parameter 0x1000 outside 0 to 7";
        // The type decides the length needed: type 1 needs four bytes. An empty message has no
        // type to go by and is refused for lacking that one byte.
        QTest::newRow("a channel selection of 3 bytes") << QList<int> { 1, 0, 5 } << "needs 4 bytes, got 3; dropped";
        QTest::newRow("nothing") << QList<int> {} << "needs 1 bytes, got 0; dropped";
        QTest::newRow("select type 14") << QList<int> { 14, 0, 3, 3 } << "Unknown Monitor Select Type";
    }
    void aSelectionOutOfRangeIsReportedAndWritesNothing()
    {
        QFETCH(QList<int>, selection);
        QFETCH(QString, report);
        sMonitorRig rig;
        rig.Watch(*rig.manager->GetMonitorManager(), kFirstParameterMethod);
        std::vector<UBYTE> payload;
        for (int byte : selection)
            payload.push_back(UBYTE(byte));
        cReportCapture reports;
        rig.Select(payload);
        // One tick more than the wait, so a bad selection that was taken and merely delayed would
        // show in the write log.
        rig.Ticks(5);
        QVERIFY2(reports.HasError(report), qPrintable(reports.Errors().join('\n')));
        QVERIFY(rig.rack.Recorder().Writes().empty());
        QVERIFY(rig.watcher.Received().empty());
        // Type 0 is the state without a selection, which is what the rig starts with.
        QCOMPARE(int(rig.manager->GetMonitorManager()->GetSelection().mSelectType), 0);
        QVERIFY(!rig.Input().AreListenBusesDisabled());
    }

    // A select type above 13 is reported with the manager's own text and writes nothing: the
    // selection in force stays routed (its tap, its FX point, every mixer's listen feed held off),
    // is not replaced and nobody is told. The next selection undoes the one still in force.
    void anUnknownSelectTypeLeavesTheSelectionInForce_data()
    {
        QTest::addColumn<QList<int>>("previous");
        QTest::addColumn<int>("type");
        QTest::newRow("14 after tap 2 of mix 5") << QList<int> { 2, 2, 5, 5 } << 14;
        QTest::newRow("200 after tap 2 of mix 5") << QList<int> { 2, 2, 5, 5 } << 200;
        QTest::newRow("14 after FX point 11 of FX 3") << QList<int> { 11, 3 } << 14;
    }
    void anUnknownSelectTypeLeavesTheSelectionInForce()
    {
        QFETCH(QList<int>, previous);
        QFETCH(int, type);
        sMonitorRig rig;
        std::vector<UBYTE> first;
        for (int byte : previous)
            first.push_back(UBYTE(byte));
        rig.Select(first);
        rig.Ticks(4);
        // Picks the word to look at: for FX 3 its point on DSP 13, for mix channel 5 its left tap
        // on DSP 7. The rows use the types 11 and 2, on either side of the limit.
        const bool fx = previous.front() >= 10;
        QCOMPARE(fx ? rig.rack.Recorder().Y(13, 0x891) : rig.rack.Recorder().Y(7, kMixTapLeft),
                 fx ? ULONG(0x7FFFFF) : Coefficient(-3082));
        rig.Watch(*rig.manager->GetMonitorManager(), kFirstParameterMethod, true);
        // Clears the writes of the first routing; from here on the log must stay empty until the
        // selection is cleared at the end.
        rig.ClearLogs();
        cReportCapture reports;
        // The bytes after the type would make a valid channel selection, which leaves the type as
        // the only thing to refuse.
        rig.Select({ UBYTE(type), 0, 1, 1 });
        rig.Ticks(4);
        QCOMPARE(reports.CountErrors(QStringLiteral("Unknown Monitor Select Type")), 1);
        QCOMPARE(int(reports.Errors().size()), 1);
        QVERIFY(rig.rack.Recorder().Writes().empty());
        QCOMPARE(int(rig.manager->GetMonitorManager()->GetSelection().mSelectType), previous.front());
        QVERIFY(rig.Input().AreListenBusesDisabled());
        QVERIFY(rig.Mix().AreListenBusesDisabled());
        QVERIFY(rig.watcher.Received().empty());
        QVERIFY(rig.sender.Received().empty());
        // Still in force: clearing the selection mutes its tap or switches its FX point off.
        rig.Select({ 0 });
        // The log was empty before the clearing message, so the list { 0 } asks for exactly one
        // write to the FX point.
        if (fx)
            QCOMPARE(rig.rack.Recorder().WritesTo(13, eDSPMemory::Y, 0x891), std::vector<ULONG> { 0 });
        else
            QCOMPARE(rig.rack.Recorder().Y(7, kMixTapLeft), ULONG(0));
        QVERIFY(!rig.Input().AreListenBusesDisabled());
    }

    // The monitor levels and the PFL trim are taken as they come from a peer (above the top of a
    // fader, below the trim control's -24 dB): stored, written, told the others as written, the
    // writer nothing; a mute byte 2 is on, told as 1.
    void monitorValuesAreTakenAsTheyCome_data()
    {
        QTest::addColumn<int>("parameter");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("told");
        // A level travels with an offset of 0x8000 and is stored signed: 0x9000 - 0x8000 = 0x1000,
        // or 4096 / 256 = +16 dB. In the same way 0x6000 is stored as -0x2000, which is -32 dB.
        // The told column holds the form that travels.
        QTest::newRow("monitor 1 at +16 dB") << int(cMonitorMixer::MONITOR_1_LEVEL) << QByteArray::fromHex("9000")
                                             << 0x1000 << 0x9000;
        QTest::newRow("monitor 2 at the top word") << int(cMonitorMixer::MONITOR_2_LEVEL) << QByteArray::fromHex("ffff")
                                                   << 0x7FFF << 0xFFFF;
        QTest::newRow("PFL trim -32 dB") << int(cMonitorMixer::PFL_TRIM) << QByteArray::fromHex("6000") << -0x2000
                                         << 0x6000;
        QTest::newRow("PFL trim +6 dB") << int(cMonitorMixer::PFL_TRIM) << QByteArray::fromHex("8600") << 0x0600
                                        << 0x8600;
        QTest::newRow("monitor 1 mute 2") << int(cMonitorMixer::MONITOR_1_MUTE) << QByteArray(1, 2) << 1 << 1;
        QTest::newRow("dim 2") << int(cMonitorMixer::DIM_ON_TALKBACK) << QByteArray(1, 2) << 1 << 1;
    }
    void monitorValuesAreTakenAsTheyCome()
    {
        QFETCH(int, parameter);
        QFETCH(QByteArray, written);
        QFETCH(int, stored);
        QFETCH(int, told);
        sMonitorRig rig;
        cMonitorMixer& monitors = *rig.monitorMixer->GetMonitorMixer();
        const UWORD method = UWORD(MethodOf(cParameterIndex(UWORD(parameter))));
        rig.Watch(monitors, method, true);
        // An input listened with input AFL off: the PFL trim is in force.
        rig.Send(rig.Input(), cInputMixer::kListenBase + 3, { 1 });
        // The listen message above changes the DSP and may be told to subscribers, so the logs are
        // cleared before the write that is tested.
        rig.ClearLogs();
        cReportCapture reports;
        rig.SendMonitor(UWORD(parameter), std::vector<UBYTE>(written.begin(), written.end()));
        // Levels and the trim are two bytes long, the mute and dim flags one, so the payload's
        // size tells Informed() how to read the values.
        const bool word = written.size() == 2;
        QCOMPARE(rig.Informed(method, word), std::vector<UWORD> { UWORD(told) });
        QVERIFY(rig.sender.Received().empty());
        QVERIFY(reports.Errors().empty());
        switch (parameter) {
        case cMonitorMixer::MONITOR_1_LEVEL:
            QCOMPARE(int(monitors.GetMonitorLevel(0)), stored);
            QCOMPARE(rig.rack.Recorder().Y(11, kMonitor1), MixCoefficient(SWORD(stored)));
            break;
        case cMonitorMixer::MONITOR_2_LEVEL:
            QCOMPARE(int(monitors.GetMonitorLevel(1)), stored);
            QCOMPARE(rig.rack.Recorder().Y(11, kMonitor2), MixCoefficient(SWORD(stored)));
            break;
        // The trim is compared with Coefficient() and the monitor levels with MixCoefficient():
        // the two are scaled differently, even for the same level.
        case cMonitorMixer::PFL_TRIM:
            QCOMPARE(rig.rack.Recorder().Y(11, kListenTrim), Coefficient(SWORD(stored)));
            break;
        case cMonitorMixer::MONITOR_1_MUTE:
            QVERIFY(monitors.IsMonitorMuted(0));
            QCOMPARE(rig.rack.Recorder().Y(11, kMonitor1), ULONG(0));
            break;
        default:
            break;
        }
    }

    void aLongSelectionIsCutToItsType()
    {
        sMonitorRig rig;
        rig.Watch(*rig.manager->GetMonitorManager(), kFirstParameterMethod);
        cReportCapture reports;
        rig.Select({ 1, 0, 3, 4, 0xFF, 0xFF });
        rig.Select({ 11, 3, 0xFF });
        QCOMPARE(reports.CountErrors(QStringLiteral("parameter 0x1000 takes 4 bytes, got 6; cut")), 1);
        QCOMPARE(reports.CountErrors(QStringLiteral("parameter 0x1000 takes 2 bytes, got 3; cut")), 1);
        // No tick is run here, so subscribers are told when a selection is accepted and not when
        // it is routed. They get the cut payload, not the bytes that were sent.
        const std::vector<cVXNetMessage> seen = rig.watcher.Received();
        QCOMPARE(seen.size(), std::size_t(2));
        QCOMPARE(vxtest::PayloadOf(seen[0]), (std::vector<UBYTE> { 1, 0, 3, 4 }));
        QCOMPARE(vxtest::PayloadOf(seen[1]), (std::vector<UBYTE> { 11, 3 }));
    }

    void monitorLevelsAreWrittenBelowTheHeadroomAndMutedAsOff()
    {
        sMonitorRig rig;
        rig.SendMonitor(cMonitorMixer::MONITOR_1_LEVEL, Level(-28160)); // -110 dB
        // Looks at the last write and not at the memory word, so the 0 must come from this message
        // and cannot be left from before.
        QCOMPARE(rig.rack.Recorder().WritesTo(11, eDSPMemory::Y, kMonitor1).back(), ULONG(0));
        rig.SendMonitor(cMonitorMixer::MONITOR_1_LEVEL, Level(0));
        QCOMPARE(rig.rack.Recorder().Y(11, kMonitor1), MixCoefficient(0));
        rig.SendMonitor(cMonitorMixer::MONITOR_2_LEVEL, Level(-1536));
        rig.SendMonitor(cMonitorMixer::MONITOR_2_MUTE, { 1 });
        QCOMPARE(rig.rack.Recorder().Y(11, kMonitor2), ULONG(0));
        // A level change of a muted monitor is stored, not written.
        rig.SendMonitor(cMonitorMixer::MONITOR_2_LEVEL, Level(-512));
        QCOMPARE(rig.rack.Recorder().Y(11, kMonitor2), ULONG(0));
        rig.SendMonitor(cMonitorMixer::MONITOR_2_MUTE, { 0 });
        // Switching the mute off writes -512 (-2 dB), the level that came in during the mute, and
        // not the -1536 that was in force when the mute began.
        QCOMPARE(rig.rack.Recorder().Y(11, kMonitor2), MixCoefficient(-512));
    }

    void theListenTrimFollowsPreFadeListenAndDimsOnTalkback()
    {
        sMonitorRig rig;
        // The trim of -6 dB is kept although it has no effect yet; the checks further down find it
        // again once a pre-fade listen is on.
        rig.SendMonitor(cMonitorMixer::PFL_TRIM, Level(-1536));
        // No pre-fade listen: 0 dB.
        QCOMPARE(rig.rack.Recorder().Y(11, kListenTrim), ULONG(0x7FFFFF));
        rig.SendMonitor(cMonitorMixer::DIM_ON_TALKBACK, { 1 });
        rig.SendMonitor(cMonitorMixer::TALKBACK_ACTIVE, { 1 });
        // About a tenth of full scale 0x7FFFFF, which is -20 dB. The dim works without a pre-fade
        // listen and from 0 dB, as the trim is not in force yet.
        QCOMPARE(rig.rack.Recorder().Y(11, kListenTrim), ULONG(838859)); // -20 dB
        // An input listened with input AFL off is a pre-fade listen: the trim applies too.
        rig.Send(rig.Input(), cInputMixer::kListenBase + 3, { 1 });
        // Trim and dim add up in dB before the lookup: -1536 - 5120 = -6656, which is -26 dB.
        QCOMPARE(rig.rack.Recorder().Y(11, kListenTrim), Coefficient(-1536 - 5120));
        rig.SendMonitor(cMonitorMixer::TALKBACK_ACTIVE, { 0 });
        QCOMPARE(rig.rack.Recorder().Y(11, kListenTrim), Coefficient(-1536));
        // The talkback flag is linked from the channel mapper.
        QCOMPARE(rig.mapper->GetNumberOfInformListItems(cMonitorMixer::kTalkbackSourceMethod), UWORD(1));
    }

    void aListenedMixSwitchesTheMonitorsItFeeds()
    {
        sMonitorRig rig;
        const cMonitorMixer& monitors = *rig.monitorMixer->GetMonitorMixer();
        // Monitor 1 starts muted and monitor 2 open, the opposite of what the listened mix asks
        // for, so both mutes have to change. The watches follow after this, so this first write is
        // not among the values told.
        rig.SendMonitor(cMonitorMixer::MONITOR_1_MUTE, { 1 });
        rig.Watch(monitors, MethodOf(cParameterIndex(cMonitorMixer::MONITOR_1_MUTE)));
        rig.Watch(monitors, MethodOf(cParameterIndex(cMonitorMixer::MONITOR_2_MUTE)));
        // Mix 4 is set to feed monitor 1 only, and this must come before its listen: switching the
        // listen on is what opens the monitors with the flag and mutes those without.
        rig.SendMix(MixMethod(cMixMixer::kMonitorFollow1Base, 4), { 1 });
        rig.SendMix(MixMethod(cMixMixer::kListenBase, 4), { 1 });
        QVERIFY(!monitors.IsMonitorMuted(0));
        QVERIFY(monitors.IsMonitorMuted(1));
        // One value for each monitor: setting the follow flag alone told nothing, and the listen
        // told each change once.
        QCOMPARE(rig.Informed(MethodOf(cParameterIndex(cMonitorMixer::MONITOR_1_MUTE)), false), std::vector<UWORD> { 0 });
        QCOMPARE(rig.Informed(MethodOf(cParameterIndex(cMonitorMixer::MONITOR_2_MUTE)), false), std::vector<UWORD> { 1 });
        QCOMPARE(rig.rack.Recorder().Y(11, kMonitor2), ULONG(0));
        // Neither flag: nothing changes.
        rig.SendMix(MixMethod(cMixMixer::kListenBase, 5), { 1 });
        QVERIFY(!monitors.IsMonitorMuted(0) && monitors.IsMonitorMuted(1));
    }
};

VX_TEST_CLASS(tst_monitors)

} // namespace tst_monitors

#include "tst_monitors.moc"
