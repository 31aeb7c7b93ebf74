#include "model/fx/fxconversions.h"
#include "model/fx/fxtaputility.h"
#include "model/fx/fxtesthelpers.h"
#include "net/core/coefflookup.h"
#include "net/core/convert.h"
#include "support/testregistry.h"

#include <QTest>
#include <cmath>

namespace tst_fxparameterframe {

using namespace vxfxtest;
using vxtest::eDSPMemory;
using tManager = cFXManagerNetObject;

// The delay program's words of its two taps (unit 0): pointers A, B, crossfade, feedback pointers
// and the feedback selection.
constexpr ULONG kP = 512;
constexpr ULONG kC = 2048;

// What the test processor saw: the parameter types in the order processed, with the tick.
struct sProcessed
{
    ULONG mType;
    ULONG mTick;
};
std::vector<sProcessed> gProcessed;
const cDSPRecorder* gRecorder = nullptr;
cFXManagerDriver* gDriver = nullptr;

// A processor for the tap-tempo delay built on the crossfade of the frame: both taps from their
// millisecond values; the other types are only taken.
void DelayTimes(tManager& manager, const sIFXCCParameter& parameter)
{
    gProcessed.push_back({ parameter.mType, gRecorder->Tick() });
    if (parameter.mType != IFX_PARAM_DELAY) {
        manager.ClearParameterPending(parameter.mType, parameter.mSubType);
        return;
    }
    sFXDelayCrossfade crossfade;
    crossfade.mTaps[0] = { cFXTapUtility::MsToSamples(manager.GetParameterValue(194, 87)), true, kP + 1, kP + 2, kC + 0,
                           { kP + 8, kP + 9 }, 2 };
    crossfade.mTaps[1] = { cFXTapUtility::MsToSamples(manager.GetParameterValue(194, 88)), true, kP + 4, kP + 5, kC + 1,
                           { kP + 10, kP + 11 }, 2 };
    crossfade.mFeedbackSelect[0] = kC + 4;
    crossfade.mFeedbackSelect[1] = kC + 5;
    crossfade.mDelayModeOn = FXSwitchOn(manager.GetParameterValue(195, 0));
    if (gDriver->RunDelayCrossfade(crossfade)) {
        manager.ClearParameterPending(194, 87);
        manager.ClearParameterPending(194, 88);
    }
}

// A processor that forgets to take its slot.
void Forgetful(tManager&, const sIFXCCParameter&) {}

class tst_FXParameterFrame : public QObject
{
    Q_OBJECT
private slots:
    void init() { gProcessed.clear(); }

    // A delay time changed while idle crossfades over three ticks (A, then B, then the tail) and
    // holds back every other parameter; during a load it is written at once.
    void delayCrossfade()
    {
        cFXRig fx;
        fx.Settle();
        cDSPRecorder& recorder = fx.mRig.mRecorder;
        gRecorder = &recorder;
        gDriver = &fx.Driver(0);
        fx.Manager(0).SetParameterProcessor(IFX_DELAY, DelayTimes);
        recorder.ClearLog();
        fx.Load(0, IFX_DELAY, { 1000, 2000, 0x8000 });
        // The program's constants first, then the lengths written once.
        QCOMPARE(recorder.WritesTo(12, eDSPMemory::Y, kP + 1), (std::vector<ULONG> { 768, 48000 }));
        QCOMPARE(recorder.WritesTo(12, eDSPMemory::Y, kP + 2), (std::vector<ULONG> { 4096, 48000 }));
        QCOMPARE(recorder.WritesTo(12, eDSPMemory::Y, kP + 5), (std::vector<ULONG> { 0x6000, 96000 }));
        QCOMPARE(recorder.WritesTo(12, eDSPMemory::Y, kC + 0), (std::vector<ULONG> { 0, 0, 0 })); // cleared, then set
        QCOMPARE(recorder.Y(12, kC + 4), 0u); // mode off: the right tap is longer, word 5 feeds back
        QCOMPARE(recorder.Y(12, kC + 5), 0x7FFFFFu);

        recorder.ClearLog();
        gProcessed.clear();
        fx.Send(0, tManager::kFirstValueParameter + 0, Word(500));
        fx.Send(0, tManager::kFirstValueParameter + 3, Word(0x8050)); // Delay Regen
        fx.Tick();
        QCOMPARE(recorder.WritesTo(12, eDSPMemory::Y, kP + 1), std::vector<ULONG> { 24000 });
        QCOMPARE(recorder.WritesTo(12, eDSPMemory::Y, kC + 0), std::vector<ULONG> { 0x7FFFFF });
        QVERIFY(recorder.WritesTo(12, eDSPMemory::Y, kP + 2).empty());
        QCOMPARE(fx.Manager(0).GetParameterState(), tManager::PARAMETER_CHANGING);
        fx.Tick();
        QCOMPARE(recorder.WritesTo(12, eDSPMemory::Y, kP + 2), std::vector<ULONG> { 24000 });
        QCOMPARE(recorder.WritesTo(12, eDSPMemory::Y, kC + 0), (std::vector<ULONG> { 0x7FFFFF, 0 }));
        QVERIFY(recorder.WritesTo(12, eDSPMemory::Y, kP + 8).empty());
        fx.Tick();
        QCOMPARE(recorder.WritesTo(12, eDSPMemory::Y, kP + 8), std::vector<ULONG> { 24000 });
        QCOMPARE(recorder.WritesTo(12, eDSPMemory::Y, kP + 9), std::vector<ULONG> { 24000 });
        QCOMPARE(fx.Manager(0).GetParameterState(), tManager::IDLE);
        QVERIFY(fx.Manager(0).IsParameterPending(3));
        fx.Tick();
        QVERIFY(!fx.Manager(0).IsParameterPending(3));
        // The order: three ticks of the delay, then the regeneration on the fourth.
        QCOMPARE(gProcessed.size(), std::size_t(4));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(gProcessed[std::size_t(i)].mType, ULONG(IFX_PARAM_DELAY));
        QCOMPARE(gProcessed[3].mType, 196u);
        QCOMPARE(gProcessed[3].mTick - gProcessed[0].mTick, 3u);
        // The tap of the right channel kept its pointers (unchanged length, rewritten).
        QCOMPARE(recorder.Y(12, kP + 4), 96000u);
        QCOMPARE(recorder.Y(12, kC + 4), 0u);
        QCOMPARE(recorder.Y(12, kC + 5), 0x7FFFFFu);
    }

    void rampStates()
    {
        cFXRig fx;
        fx.Settle();
        cFXManagerDriver& driver = fx.Driver(2);
        QCOMPARE(driver.NewOffsetRampState(), RAMP_STATE_FIRST);
        QCOMPARE(fx.Manager(2).GetParameterState(), tManager::PARAMETER_CHANGING);
        QCOMPARE(driver.NewOffsetRampState(), RAMP_STATE_SECOND);
        QCOMPARE(driver.NewOffsetRampState(), RAMP_STATE_FINISH);
        QCOMPARE(driver.NewOffsetRampState(), RAMP_STATE_FINISH);
        fx.Manager(2).FinishParameterChange();
        QCOMPARE(fx.Manager(2).GetParameterState(), tManager::IDLE);
        fx.Send(2, tManager::kStatusParameter, StatusPayload(2, 6));
        fx.Tick();
        QCOMPARE(driver.NewOffsetRampState(), RAMP_STATE_IMMEDIATE);
    }

    // The reverb wait: mute and wait 160 ms on the engine's clock, then go on; the end unmutes.
    void reverbWait()
    {
        cFXRig fx;
        fx.Settle();
        cFXManagerDriver& driver = fx.Driver(1);
        QVERIFY(driver.ParameterStateMachineIsWaiting());
        QCOMPARE(fx.mRig.mRecorder.Y(12, 1701), 0u);
        fx.mClock.Advance(159);
        QVERIFY(driver.ParameterStateMachineIsWaiting());
        fx.mClock.Advance(1);
        QVERIFY(!driver.ParameterStateMachineIsWaiting());
        fx.Manager(1).EndParameterChange();
        QCOMPARE(fx.Manager(1).GetParameterState(), tManager::IDLE);
        QCOMPARE(fx.mRig.mRecorder.Y(12, 1701), 0x7FFFFFu);
    }

    void fixedSlotsAndForgottenFlags()
    {
        cFXRig fx;
        fx.Manager(0).SetParameterProcessor(IFX_TWO_TAP_DELAY, Forgetful);
        vxtest::cReportCapture reports;
        fx.Load(0, IFX_TWO_TAP_DELAY, std::vector<UWORD>(11, 0x9000));
        // Slot 10 is fixed: its own value, whatever is stored.
        QCOMPARE(fx.Manager(0).GetStoredValue(10), UWORD(0x9000));
        QCOMPARE(fx.Manager(0).GetParameterValue(IFX_PARAM_INPUT_ALIAS, 0), UWORD(0xDFA7));
        // Each slot the processor left pending was reported once and cleared.
        QVERIFY(reports.HasError(QStringLiteral(
            "mParameterPendingChange not invalidated, PROGRAM_LOADING, Index: 9  Type: 27, SubType: 0")));
        QCOMPARE(reports.CountErrors(QStringLiteral("not invalidated")), 6); // slots 4 to 9
        fx.Send(0, tManager::kFirstValueParameter + 8, Word(0x8020));
        fx.Tick();
        QVERIFY(reports.HasError(QStringLiteral("not invalidated, IDLE, Index: 8  Type: 26")));
        QVERIFY(!fx.Manager(0).IsParameterPending(8));
        QCOMPARE(int(fx.Manager(0).GetParameterSubType(IFX_PARAM_INPUT_ALIAS)), 0);
        QCOMPARE(int(fx.Manager(0).GetParameterSubType(180)), int(IFX_SUB_NOT_FOUND));
    }

    void listenRequests()
    {
        cFXRig fx;
        for (int tick = 0; tick < 5; ++tick)
            fx.Tick(); // the system builder makes the link to the monitor manager
        fx.Monitor().Clear();
        fx.Manager(6).SendListenRequest(FXListenCode({ false, true, true, false }));
        fx.Manager(6).SendListenRequest(FXListenCode({ false, false }, 12));
        fx.Manager(6).SendListenRequest(FXListenCode({ true, false }, 12));
        // A request: made again, it goes again.
        fx.Manager(6).SendListenRequest(FXListenCode({ true, false }, 12));
        fx.mRig.Drain();
        const auto requests = fx.Monitor().ReceivedWithMethod(0x1000);
        QCOMPARE(requests.size(), std::size_t(4));
        QCOMPARE(requests[0].GetLength(), UWORD(2));
        QCOMPARE(int(requests[0].GetUBYTE(0)), 11);
        QCOMPARE(int(requests[0].GetUBYTE(1)), 6);
        QCOMPARE(requests[1].GetLength(), UWORD(1));
        QCOMPARE(int(requests[1].GetUBYTE(0)), 0);
        QCOMPARE(int(requests[2].GetUBYTE(0)), 12);
        QCOMPARE(int(requests[3].GetUBYTE(0)), 12);
        QCOMPARE(int(requests[3].GetUBYTE(1)), 6);
    }

    void conversions()
    {
        QCOMPARE(FXStep(32752), -1);
        QCOMPARE(FXStep(32753), 0);
        QCOMPARE(FXStep(32767), 0);
        QCOMPARE(FXStep(0x8010), 1);
        QVERIFY(!FXSwitchOn(0x8000));
        QVERIFY(FXSwitchOn(0x8010));
        QCOMPARE(FXSecondsToSamples(0.5), 24000u);
        const double s = static_cast<float>(std::sin(2.0 * M_PI / 48000.0));
        QCOMPARE(FXOscillatorCoefficient(1.0), ULONG(std::trunc(s * 8388608.0)) - 1);
        QCOMPARE(FXCompressorThresholdWord(18), 0u);
        QCOMPARE(FXCompressorThresholdWord(8), static_cast<ULONG>(SLONG(std::trunc(std::log(std::pow(10.0, -0.5)) * 0.0625 * 8388608.0))));
        QCOMPARE(FXTrimCoefficient(FXStepValue(24)),
                 static_cast<ULONG>(cCoeffLookup::Shared().GetCoefficient(3072 - 3082)));
        QCOMPARE(FXTrimCoefficient(FXStepValue(24), kFXBandGainOffset),
                 static_cast<ULONG>(cCoeffLookup::Shared().GetCoefficient(3072 - 4623)));
        QCOMPARE(FXExponentialTimeConstant(0), 0x7FFFFFu);
        QCOMPARE(FXRatioTimeConstant(0), 0x7FFFFFu);
        const UWORD tenMs = TimeToUWORD(0.01);
        QCOMPARE(FXRatioTimeConstant(tenMs),
                 ULONG(std::trunc(5.996315346338659e-6 / UWORDToTime(tenMs) * 8388608.0)));
        QCOMPARE(FXExponentialTimeConstant(tenMs),
                 ULONG(std::trunc((1.0 - std::exp(-(1.0 / 12000.0) / UWORDToTime(tenMs))) * 8388608.0)));
        QCOMPARE(FXGainWord(-32767), 0u);
        QCOMPARE(FXGainWord(0), 0x7FFFFFu);
    }

    // The unit's window: the standard pointer table, delay lines, oscillators and addresses.
    void driverWindow()
    {
        cFXRig fx;
        cDSPRecorder& recorder = fx.mRig.mRecorder;
        recorder.ClearLog();
        fx.Driver(1).WriteStandardPointerTable();
        QCOMPARE(recorder.WritesTo(12, eDSPMemory::X, 3), std::vector<ULONG> { 0 });
        QCOMPARE(recorder.Words(12, eDSPMemory::X, 624, 13),
                 (std::vector<ULONG> { 1, 2480, 8192, 0x6000, 0x8000, 3328, 3520, 6144, 0x8000, 0, 0, 0, 0 }));
        fx.Driver(6).WriteDelayLineDescriptor(2100, 173, fx.Driver(6).GetSDRAMBase2());
        QCOMPARE(recorder.Words(15, eDSPMemory::Y, 2100, 3), (std::vector<ULONG> { 0x4001, 173, 0xE0000 }));
        fx.Driver(6).StartOscillator(2200, 2048);
        QCOMPARE(recorder.Words(15, eDSPMemory::Y, 2200, 2), (std::vector<ULONG> { 0x200000, 2048 }));
        QCOMPARE(recorder.Words(15, eDSPMemory::X, 2200, 2), (std::vector<ULONG> { 0x200000, 2048 }));
        QCOMPARE(fx.Driver(5).GetSDRAMBase1(), 0x80000u);
        QCOMPARE(fx.Driver(5).GetSDRAMBase2(), 0xA0000u);
        QCOMPARE(fx.Driver(5).GetRunBit(), 2u);
        QCOMPARE(fx.Driver(4).GetSDRAMBase1(), 0x40000u);
        QCOMPARE(fx.Driver(4).GetRunBit(), 1u);
        QCOMPARE(fx.Driver(7).GetSDRAMBase2(), 0x120000u);
        QCOMPARE(fx.Driver(3).GetDynBandBase(), 1408u);
        QCOMPARE(fx.Driver(3).GetProgramBase(), 3072u);
        QCOMPARE(fx.Driver(3).GetLoadAddr(), 88u);
    }
};

VX_TEST_CLASS(tst_FXParameterFrame)
} // namespace tst_fxparameterframe
#include "tst_fxparameterframe.moc"
