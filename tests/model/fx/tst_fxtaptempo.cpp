/*
 * Exercises the global tap tempo and the channel type switches by posting messages to them in a
 * simulated rig, then checking what they keep, what they write to the DSPs and whom they tell.
 * Probes subscribed to a parameter stand in for other clients, and a probe whose handle goes along
 * with a post plays the writer, so echoes and corrections can be told apart. A locked delay
 * program shows the tempo reaching an effect unit, which takes engine ticks. Switches meant for
 * the mixers end up in a recording host.
 */
#include "model/fx/fxchannelstypes.h"
#include "model/fx/fxtaputility.h"
#include "model/fx/fxtesthelpers.h"
#include "net/core/coefflookup.h"
#include "support/testregistry.h"

#include <QTest>
#include <cstring>

namespace tst_fxtaptempo {

using namespace vxfxtest;
using vxtest::eDSPMemory;
using tManager = cFXManagerNetObject;

// Records the return and send switches the channel types pass on.
class cMixerHost : public cFXChannelsTypesHost
{
public:
    void EnableFXReturn(UBYTE unit, bool enabled) override { mCalls.push_back({ 'R', unit, enabled }); }
    void EnableFXSend(UBYTE unit, bool enabled) override { mCalls.push_back({ 'S', unit, enabled }); }
    void EnableFXUnit(UBYTE unit, bool enabled) override { mCalls.push_back({ 'U', unit, enabled }); }

    // One call as received: 'R' for a return, 'S' for a send, 'U' for a unit, with the unit index
    // and the state asked for.
    struct sCall
    {
        char mKind;
        UBYTE mUnit;
        bool mEnabled;
        // Compares all three members, so a single check covers kind, unit and state.
        bool operator==(const sCall&) const = default;
    };
    // Kept in order of arrival; the test relies on both the order and the total.
    std::vector<sCall> mCalls;
};

// Expected gain words come from the shared lookup, so the checks can name a level instead of a raw
// word. The cast matches the recorder's ULONG values.
ULONG Coefficient(GAIN level)
{
    return static_cast<ULONG>(cCoeffLookup::Shared().GetCoefficient(level));
}

// Each test builds its own rig, so no period, flag or log carries over from one to the next. Slots
// with a _data partner run once per row.
class tst_FXTapTempo : public QObject
{
    Q_OBJECT
private slots:
    void periodIsLimitedAndWritten()
    {
        cFXRig fx;
        cFXGlobalTapTempo& tempo = fx.TapTempo();
        QCOMPARE(QString::fromLatin1(tempo.GetObjectName()), QStringLiteral("FX Global Tap Tempo"));
        QCOMPARE(tempo.GetPeriod(), UWORD(500));
        // The default period is already in the DSP before anything is posted. The word counts
        // samples at 48 per millisecond: 500 x 48 = 24000.
        QCOMPARE(fx.mRig.mRecorder.Y(kMixingDSP, 4608), 24000u);
        cRecordingProbe sender("Sender", 1);
        cRecordingProbe other("Other", 1);
        fx.mRig.Subscribe(tempo, cFXGlobalTapTempo::kPeriodParameter, sender, 0x1000);
        fx.mRig.Subscribe(tempo, cFXGlobalTapTempo::kPeriodParameter, other, 0x1000);

        // Held to the tap range without a word.
        vxtest::cReportCapture reports;
        // 3000 is cut to 2700. Because the kept value differs from the written one, the writer
        // hears of it as well as the other subscriber.
        fx.mRig.Post(tempo.GetHandle(), 0x1000, Word(3000), sender.GetHandle());
        QCOMPARE(reports.Errors(), QStringList());
        QCOMPARE(tempo.GetPeriod(), UWORD(2700));
        QCOMPARE(Words(sender, 0x1000), std::vector<UWORD> { 2700 });
        QCOMPARE(Words(other, 0x1000), std::vector<UWORD> { 2700 });
        QCOMPARE(fx.mRig.mRecorder.Y(kMixingDSP, 4608), 129600u);
        // Both words, 4608 and 4609, carry the same count: 2700 x 48 = 129600.
        QCOMPARE(fx.mRig.mRecorder.Y(kMixingDSP, 4609), 129600u);

        // The stored value again: nothing is sent or written. A period clamped to the one held
        // changes nothing either, but its writer is told what is kept, and no one else.
        fx.mRig.mRecorder.ClearLog();
        fx.mRig.Post(tempo.GetHandle(), 0x1000, Word(2700), sender.GetHandle());
        QCOMPARE(sender.Count(0x1000), 1);
        // 4000 is cut to 2700, which is already held. The writer gets a second 2700 because its
        // own idea of the value is wrong, while the other probe stays at one message and the DSP
        // log stays empty.
        fx.mRig.Post(tempo.GetHandle(), 0x1000, Word(4000), sender.GetHandle());
        QCOMPARE(Words(sender, 0x1000), (std::vector<UWORD> { 2700, 2700 }));
        QCOMPARE(other.Count(0x1000), 1);
        QVERIFY(fx.mRig.mRecorder.Writes().empty());
        // The lower end of the range: 0 becomes 5, a real change, so both probes are told.
        fx.mRig.Post(tempo.GetHandle(), 0x1000, Word(0), sender.GetHandle());
        QCOMPARE(tempo.GetPeriod(), UWORD(5));
        QCOMPARE(Words(sender, 0x1000), (std::vector<UWORD> { 2700, 2700, 5 }));
        QCOMPARE(reports.Errors(), QStringList());

        // A value in range goes to the others only.
        fx.mRig.Post(tempo.GetHandle(), 0x1000, Word(1000), sender.GetHandle());
        // Still three, since 1000 was kept exactly as written. The other probe's list lacks the
        // repeated 2700, which went to the writer alone.
        QCOMPARE(sender.Count(0x1000), 3);
        QCOMPARE(Words(other, 0x1000), (std::vector<UWORD> { 2700, 5, 1000 }));
        QCOMPARE(fx.mRig.mRecorder.Y(kMixingDSP, 4609), 48000u);
    }

    void storedAcrossRestarts()
    {
        cFXRig fx;
        fx.mRig.Post(fx.TapTempo().GetHandle(), 0x1000, Word(750));
        fx.mRig.Post(fx.TapTempo().GetHandle(), 0x1001, { 1 });
        fx.Restart();
        QCOMPARE(fx.TapTempo().GetPeriod(), UWORD(750));
        QVERIFY(fx.TapTempo().GetFlag());
        // The tap tempo's record is the first of the store: spoil its first marker.
        fx.mRig.RecordStart()[0] ^= 0xFF;
        // With its marker spoiled the record is not taken over, so the object comes up with its
        // defaults, 500 ms and the flag off, instead of the 750 and true seen after the first
        // restart.
        fx.Restart();
        QCOMPARE(fx.TapTempo().GetPeriod(), UWORD(500));
        QVERIFY(!fx.TapTempo().GetFlag());
    }

    void statusAndSafes()
    {
        cFXRig fx;
        cFXGlobalTapTempo& tempo = fx.TapTempo();
        cRecordingProbe probe("Probe", 1);
        // The payload is the period, high byte first, then the flag: 0x03E8 is 1000. The status
        // reply below has the same three-byte layout.
        fx.mRig.Post(tempo.GetHandle(), M_ALL_SET_CURRENT_STORE, { 0x03, 0xE8, 1 });
        QCOMPARE(tempo.GetPeriod(), UWORD(1000));
        const cVXNetMessage status = RequestStatus(fx.mRig, tempo, probe);
        QCOMPARE(status.GetLength(), UWORD(3));
        QCOMPARE(status.GetUWORD(0), UWORD(1000));
        QCOMPARE(int(status.GetUBYTE(2)), 1);
        tempo.SetSceneSafe(true);
        // 0x01F4 is 500. The scene safe makes the object ignore this message; the same bytes are
        // sent again once the safe is off, which shows that nothing else held them back.
        fx.mRig.Post(tempo.GetHandle(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, { 0x01, 0xF4, 0 });
        QCOMPARE(tempo.GetPeriod(), UWORD(1000));
        tempo.SetSceneSafe(false);
        fx.mRig.Post(tempo.GetHandle(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, { 0x01, 0xF4, 0 });
        QCOMPARE(tempo.GetPeriod(), UWORD(500));
        // Short payloads change nothing.
        vxtest::cReportCapture reports;
        // One byte where a period and a flag are due, then half a period, then no flag at all:
        // each is refused with a report of its own, hence three.
        fx.mRig.Post(tempo.GetHandle(), M_ALL_SET_CURRENT_STORE, { 0x01 });
        fx.mRig.Post(tempo.GetHandle(), 0x1000, { 0x01 });
        fx.mRig.Post(tempo.GetHandle(), 0x1001, {});
        QCOMPARE(tempo.GetPeriod(), UWORD(500));
        QCOMPARE(reports.CountErrors(QStringLiteral("needs")), 3);
    }

    // A recalled period is stored as it comes, without a word: in the DSP, in the stored status and
    // in what the subscribers are told.
    void aRecalledPeriodIsStoredAsItComes_data()
    {
        // The limits for a written period are 5 and 2700, so 4 and 2701 lie just outside them. A
        // recall, unlike a write to the period parameter, does not apply those limits.
        QTest::addColumn<int>("received");
        QTest::newRow("zero") << 0;
        QTest::newRow("below") << 4;
        QTest::newRow("above") << 2701;
        QTest::newRow("largest") << 0xFFFF;
        QTest::newRow("in range") << 1000;
    }

    void aRecalledPeriodIsStoredAsItComes()
    {
        QFETCH(int, received);
        cFXRig fx;
        cFXGlobalTapTempo& tempo = fx.TapTempo();
        cRecordingProbe probe("Probe", 1);
        fx.mRig.Subscribe(tempo, cFXGlobalTapTempo::kPeriodParameter, probe, 0x1000);
        // Drops whatever came before, so that the list checked below holds only what the recall
        // caused.
        probe.Clear();
        vxtest::cReportCapture reports;
        const UWORD word = static_cast<UWORD>(received);
        // Split high byte first: 2701 is 0x0A8D and goes out as 0x0A, 0x8D. The last byte is the
        // flag.
        fx.mRig.Post(tempo.GetHandle(), M_ALL_SET_CURRENT_STORE, { UBYTE(word >> 8), UBYTE(word & 0xFF), 0 });
        QCOMPARE(int(tempo.GetPeriod()), received);
        QCOMPARE(Words(probe, 0x1000), std::vector<UWORD> { word });
        QCOMPARE(fx.mRig.mRecorder.Y(kMixingDSP, 4608), cFXTapUtility::MsToSamples(word));
        cRecordingProbe asker("Asker", 1);
        QCOMPARE(int(RequestStatus(fx.mRig, tempo, asker).GetUWORD(0)), received);
        QCOMPARE(reports.Errors(), QStringList());
    }

    // A delay locked to the global tempo takes the period into both taps and tells everyone.
    void lockedDelayFollowsTempo()
    {
        // Slots 0 and 1 are the two taps in milliseconds and slot 10 is the lock, where 0x8010 is
        // on and 0x8000 is off.
        cFXRig fx;
        std::vector<UWORD> values(48, 0x8000);
        values[0] = 1000;
        values[1] = 1000;
        fx.Load(0, 35, values);
        // Switching the lock on takes the global tempo into both taps on the next tick.
        fx.Send(0, tManager::kFirstValueParameter + 10, Word(0x8010));
        fx.Tick();
        QCOMPARE(fx.Manager(0).GetStoredValue(0), UWORD(500));
        QCOMPARE(fx.Manager(0).GetStoredValue(1), UWORD(500));
        // A recall of the program with the lock on follows the tempo as well.
        values[0] = 2000;
        values[10] = 0x8010;
        // (The delay's time crossfade of the lock change runs first: the recall waits for it.)
        fx.Send(0, M_ALL_SET_CURRENT_STORE, StatusPayload(2, 35, "Delay", values));
        for (int tick = 0; tick < 6; ++tick)
            fx.Tick();
        // The recall asked for 2000, but with the lock on the global 500 wins.
        QCOMPARE(fx.Manager(0).GetStoredValue(0), UWORD(500));
        cRecordingProbe probe("Probe", 1);
        fx.mRig.Subscribe(fx.Manager(0), tManager::kFirstValueParameter, probe, 0x1000);
        fx.mRig.Subscribe(fx.Manager(0), tManager::kFirstValueParameter + 1, probe, 0x1001);
        fx.mRig.Post(fx.TapTempo().GetHandle(), 0x1000, Word(600));
        for (int tick = 0; tick < 6; ++tick)
            fx.Tick();
        // Exactly one message per tap, although six ticks have passed: the period is taken over
        // once, not sent again on every tick.
        QCOMPARE(Words(probe, 0x1000), std::vector<UWORD> { 600 });
        QCOMPARE(Words(probe, 0x1001), std::vector<UWORD> { 600 });
        // Unlocked: the tempo no longer reaches it.
        fx.Send(0, tManager::kFirstValueParameter + 10, Word(0x8000));
        // Lets the unlocking finish before the tempo changes; the tap then stays at 600 while the
        // tempo goes to 700.
        fx.Settle();
        fx.mRig.Post(fx.TapTempo().GetHandle(), 0x1000, Word(700));
        fx.Settle();
        QCOMPARE(fx.Manager(0).GetStoredValue(0), UWORD(600));
    }

    void channelTypesSwitchUnits()
    {
        cFXRig fx;
        cMixerHost mixers;
        fx.Units().CreateChannelsTypes(&mixers);
        cFXChannelsTypes& types = *fx.Units().GetChannelsTypes();
        QCOMPARE(QString::fromLatin1(types.GetObjectName()), QStringLiteral("FX Channels Types Name"));
        cDSPRecorder& recorder = fx.mRig.mRecorder;
        // Bypassed: wet off, dry unity; a mix change writes nothing.
        QCOMPARE(recorder.Y(13, 1712), 0u);
        QCOMPARE(recorder.Y(13, 1713), 0x7FFFFFu);
        recorder.ClearLog();
        // The mix is stored even though nothing is written; switching the unit on below brings it
        // into effect.
        fx.Send(3, tManager::kMixParameter, Word(10));
        QVERIFY(recorder.Writes().empty());

        fx.mRig.Post(types.GetHandle(), cFXChannelsTypes::kUnitParameter + 3, { 1 });
        QVERIFY(!fx.Driver(3).IsBypassed());
        // Unit 3 is on DSP 13, with its wet gain at 1712 and its dry gain at 1713. The stored mix
        // of 10 gives -409 wet and -3584 dry, each written once.
        QCOMPARE(recorder.WritesTo(13, eDSPMemory::Y, 1712), std::vector<ULONG> { Coefficient(-409) });
        QCOMPARE(recorder.WritesTo(13, eDSPMemory::Y, 1713), std::vector<ULONG> { Coefficient(-3584) });
        // A mix of 0 is fully wet: wet at unity, dry off. Bypassing afterwards swaps the two
        // again, whatever the mix.
        fx.Send(3, tManager::kMixParameter, Word(0));
        QCOMPARE(recorder.Y(13, 1712), 0x7FFFFFu);
        QCOMPARE(recorder.Y(13, 1713), 0u);
        fx.mRig.Post(types.GetHandle(), cFXChannelsTypes::kUnitParameter + 3, { 0 });
        QCOMPARE(recorder.Y(13, 1712), 0u);
        QCOMPARE(recorder.Y(13, 1713), 0x7FFFFFu);

        fx.mRig.Post(types.GetHandle(), cFXChannelsTypes::kReturnParameter + 6, { 1 });
        fx.mRig.Post(types.GetHandle(), cFXChannelsTypes::kSendParameter + 1, { 1 });
        // Only the return and the send count. Switching unit 3 on and off above reached its driver
        // without any call to this host.
        QCOMPARE(mixers.mCalls.size(), std::size_t(2));
        QVERIFY((mixers.mCalls[0] == cMixerHost::sCall { 'R', 6, true }));
        QVERIFY((mixers.mCalls[1] == cMixerHost::sCall { 'S', 1, true }));
        QVERIFY(types.IsReturnEnabled(6));

        cRecordingProbe probe("Probe", 1);
        // The final 1 asks for the current value at once, so the probe is answered without a
        // further change.
        fx.mRig.Subscribe(types, cFXChannelsTypes::kSendParameter + 1, probe, 0x1000, 1);
        QCOMPARE(Words(probe, 0x1000), std::vector<UWORD> { 1 });
        vxtest::cReportCapture reports;
        fx.mRig.Post(types.GetHandle(), cFXChannelsTypes::kUnitParameter + 7, {});
        QVERIFY(!types.IsUnitEnabled(7));
        QCOMPARE(reports.CountErrors(QStringLiteral("needs 1 bytes")), 1);
    }

    // A switch byte other than 0 or 1 is read as the bool it converts to: on, kept and passed on
    // as 1 (with the conversion's report), not refused.
    void aFlagOfTwoIsOn_data()
    {
        QTest::addColumn<bool>("tempo");
        QTest::addColumn<UWORD>("method");
        QTest::newRow("channel types, return 3") << false << UWORD(cFXChannelsTypes::kReturnParameter + 3);
        QTest::newRow("channel types, send 5") << false << UWORD(cFXChannelsTypes::kSendParameter + 5);
        QTest::newRow("channel types, unit 0") << false << UWORD(cFXChannelsTypes::kUnitParameter + 0);
        QTest::newRow("global tap tempo flag") << true << UWORD(cFXGlobalTapTempo::kFlagParameter);
    }
    void aFlagOfTwoIsOn()
    {
        QFETCH(bool, tempo);
        QFETCH(UWORD, method);
        cFXRig fx;
        cMixerHost mixers;
        fx.Units().CreateChannelsTypes(&mixers);
        cFXChannelsTypes& types = *fx.Units().GetChannelsTypes();
        // Both objects are cast to their common base because the two branches of the conditional
        // must have one type.
        cNetObject& object = tempo ? static_cast<cNetObject&>(fx.TapTempo()) : static_cast<cNetObject&>(types);
        cRecordingProbe writer("Writer", 1);
        cRecordingProbe other("Other", 1);
        fx.mRig.Subscribe(object, method, writer, 0x1000);
        fx.mRig.Subscribe(object, method, other, 0x1000);
        vxtest::cReportCapture reports;
        fx.mRig.Post(object.GetHandle(), method, { 2 }, writer.GetHandle());
        QCOMPARE(reports.CountErrors(QStringLiteral("dropped")), 0);
        QCOMPARE(Words(other, 0x1000), std::vector<UWORD> { 1 });
        // Although 2 is kept as 1, the writer is not told: this does not count as a correction,
        // unlike a clamped period.
        QCOMPARE(writer.Count(0x1000), 0);
        // Returns, sends and units follow one another in blocks of eight, so the remainder is the
        // unit: send 5 is offset 13, and 13 % 8 = 5. The tempo row does not use the result.
        const int unit = (method - cFXChannelsTypes::kReturnParameter) % 8;
        if (tempo)
            QVERIFY(fx.TapTempo().GetFlag());
        else if (method < cFXChannelsTypes::kSendParameter)
            QVERIFY(types.IsReturnEnabled(UBYTE(unit)));
        else if (method < cFXChannelsTypes::kUnitParameter)
            QVERIFY(types.IsSendEnabled(UBYTE(unit)));
        else
            QVERIFY(types.IsUnitEnabled(UBYTE(unit)) && !fx.Driver(unit).IsBypassed());
        // A new subscriber is answered the flag as kept.
        cRecordingProbe reader("Reader", 1);
        fx.mRig.Subscribe(object, method, reader, 0x1000, 1);
        QCOMPARE(Words(reader, 0x1000), std::vector<UWORD> { 1 });
    }
};

// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included below, after
// the complete class.
VX_TEST_CLASS(tst_FXTapTempo)
} // namespace tst_fxtaptempo
#include "tst_fxtaptempo.moc"
