#include "model/fx/fxcodeimages.h"
#include "model/fx/fxtesthelpers.h"
#include "support/testregistry.h"

#include <QTest>
#include <algorithm>

namespace tst_fxprogramload {

using namespace vxfxtest;
using vxtest::eDSPMemory;
using vxtest::sDSPWrite;
using tManager = cFXManagerNetObject;

constexpr ULONG kRunFlags = 512;
constexpr ULONG kOutputGainEven = 1700;

// Positions in the write log of the writes that match.
std::vector<std::size_t> Find(const std::vector<sDSPWrite>& log, int dsp, eDSPMemory memory, ULONG address)
{
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < log.size(); ++i)
        if (log[i].mDSP == dsp && log[i].mMemory == memory && log[i].mAddress == address && !log[i].mViaMailbox)
            found.push_back(i);
    return found;
}

std::vector<std::size_t> FindP(const std::vector<sDSPWrite>& log, int dsp)
{
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < log.size(); ++i)
        if (log[i].mDSP == dsp && log[i].mMemory == eDSPMemory::P)
            found.push_back(i);
    return found;
}

class tst_FXProgramLoad : public QObject
{
    Q_OBJECT
private slots:
    // The whole load of one program: mute, 120 ms, stop and clear, 80 ms, code, constants, pending
    // parameters, unmute and start.
    void loadSequence()
    {
        cFXRig fx;
        QVERIFY(fx.Settle() > 0);
        cDSPRecorder& recorder = fx.mRig.mRecorder;
        recorder.ClearLog();
        fx.Send(0, tManager::kStatusParameter, StatusPayload(2, 35, "Delay"));

        fx.Tick();
        const ULONG first = recorder.Tick();
        QCOMPARE(recorder.WritesTo(12, eDSPMemory::Y, kOutputGainEven), std::vector<ULONG> { 0 });
        QCOMPARE(fx.Manager(0).GetParameterState(), tManager::PROGRAM_LOADING);
        fx.Tick();
        fx.Tick();
        QVERIFY(FindP(recorder.Writes(), 12).empty());
        QVERIFY(Find(recorder.Writes(), 12, eDSPMemory::X, kRunFlags).empty());

        fx.Tick(); // 120 ms after the first tick: stop and clear
        auto log = recorder.Writes();
        const auto stops = Find(log, 12, eDSPMemory::X, kRunFlags);
        QCOMPARE(stops.size(), std::size_t(1));
        QCOMPARE(log[stops[0]].mValue & 1u, 0u);
        QCOMPARE(recorder.WritesTo(12, eDSPMemory::X, 87), std::vector<ULONG> { 0x40000 });
        for (ULONG i = 0; i < 144; ++i) {
            QCOMPARE(recorder.WritesTo(12, eDSPMemory::Y, 2048 + i), std::vector<ULONG> { 0 });
            QCOMPARE(recorder.WritesTo(12, eDSPMemory::X, 2048 + i), std::vector<ULONG> { 0 });
            QCOMPARE(recorder.WritesTo(12, eDSPMemory::Y, 2336 + i), std::vector<ULONG> { 0 });
        }
        QVERIFY(recorder.WritesTo(12, eDSPMemory::Y, 2048 + 144).empty());
        QVERIFY(FindP(log, 12).empty());
        const ULONG stopTick = log[stops[0]].mTick;
        QCOMPARE(stopTick - first, 3u);

        fx.Tick();
        QVERIFY(FindP(recorder.Writes(), 12).empty());
        fx.Tick(); // 80 ms after the stop
        log = recorder.Writes();
        const auto code = FindP(log, 12);
        QCOMPARE(code.size(), std::size_t(kFXCodeImageWords));
        for (std::size_t k = 0; k < code.size(); ++k) {
            QCOMPARE(ULONG(log[code[k]].mAddress), 2048u + ULONG(k));
            QCOMPARE(log[code[k]].mValue, FXCodeImageWord(28, ULONG(k)));
        }
        QCOMPARE(log[code.front()].mTick - stopTick, 2u);
        // The delay's equaliser presets after the code: eight bands, four writes each; then its
        // parameters set the input and damping filters (bands 0 to 2 again).
        const auto bands = Find(log, 12, eDSPMemory::X, 0xB00);
        QCOMPARE(bands.size(), std::size_t(32 + 4));
        QVERIFY(bands.front() > code.back());
        // Unmuted and started last.
        const auto gains = Find(log, 12, eDSPMemory::Y, kOutputGainEven);
        QCOMPARE(log[gains.back()].mValue, 0x7FFFFFu);
        QVERIFY(gains.back() > bands.back());
        const auto starts = Find(log, 12, eDSPMemory::X, kRunFlags);
        QCOMPARE(starts.size(), std::size_t(2));
        QCOMPARE(log[starts.back()].mValue & 1u, 1u);
        QVERIFY(starts.back() > gains.back());
        QCOMPARE(fx.Manager(0).GetParameterState(), tManager::IDLE);
        QCOMPARE(fx.Manager(0).GetActiveProgramType(), 35u);
        for (UBYTE slot = 0; slot < kFXParameterSlots; ++slot)
            QVERIFY(!fx.Manager(0).IsParameterPending(slot));
        // The other units wrote nothing.
        for (int dsp = 13; dsp <= 15; ++dsp)
            QVERIFY(recorder.WritesOn(static_cast<UBYTE>(dsp)).empty());
    }

    // An odd unit uses its own half: code from 3072, run bit 2, output word 1701, window 0x80000.
    void oddUnitLoad()
    {
        cFXRig fx;
        fx.Settle();
        cDSPRecorder& recorder = fx.mRig.mRecorder;
        recorder.ClearLog();
        fx.Load(5, 36);
        QCOMPARE(recorder.P(14, 3072), FXCodeImageWord(29, 0));
        QCOMPARE(recorder.P(14, 3072 + 1023), FXCodeImageWord(29, 1023));
        QCOMPARE(recorder.WritesTo(14, eDSPMemory::X, 88), std::vector<ULONG> { 0x80000 });
        QCOMPARE(recorder.WritesTo(14, eDSPMemory::Y, 1701), (std::vector<ULONG> { 0, 0x7FFFFF }));
        QVERIFY(recorder.P(14, 2048) == 0);
    }

    // Units 0 and 2 (claim partners) load one after the other; 0 and 1 at the same time.
    void loadClaims()
    {
        cFXRig fx(true);
        fx.Settle();
        cDSPRecorder& recorder = fx.mRig.mRecorder;
        recorder.ClearLog();
        fx.Send(0, tManager::kStatusParameter, StatusPayload(2, 7));
        fx.Send(1, tManager::kStatusParameter, StatusPayload(2, 20));
        fx.Send(2, tManager::kStatusParameter, StatusPayload(2, 35));
        bool overlapped = false;
        for (int tick = 0; tick < 30 && !fx.AllIdle(); ++tick) {
            fx.Tick();
            QVERIFY(!(tManager::HoldsLoadClaim(0) && tManager::HoldsLoadClaim(2)));
            overlapped = overlapped || (tManager::HoldsLoadClaim(0) && tManager::HoldsLoadClaim(1));
        }
        QVERIFY(fx.AllIdle());
        QVERIFY(overlapped);
        const auto log = recorder.Writes();
        const auto codeDSP12 = FindP(log, 12);
        const auto codeDSP13 = FindP(log, 13);
        QCOMPARE(codeDSP12.size(), std::size_t(2 * kFXCodeImageWords));
        QCOMPARE(codeDSP13.size(), std::size_t(kFXCodeImageWords));
        // Unit 2 stopped only after unit 0's code was in.
        const auto stopsDSP13 = Find(log, 13, eDSPMemory::X, kRunFlags);
        QVERIFY(stopsDSP13.front() > codeDSP12.back());
        // Units 0 and 1 both stopped before either wrote code, and both run again.
        const auto runDSP12 = Find(log, 12, eDSPMemory::X, kRunFlags);
        QVERIFY(runDSP12[1] < codeDSP12.front());
        QCOMPARE(log[runDSP12[1]].mValue, 0u);
        QCOMPARE(recorder.X(12, kRunFlags), 3u);
        QCOMPARE(recorder.X(13, kRunFlags), 3u);
    }

    // The waits are measured on the engine's clock: without time passing a load never goes on,
    // and it completes once 200 ms have passed, however few the ticks.
    void waitsFollowTheClock()
    {
        cFXRig fx;
        fx.Settle();
        fx.Send(0, tManager::kStatusParameter, StatusPayload(2, 16));
        for (int tick = 0; tick < 20; ++tick)
            fx.Tick(0);
        QCOMPARE(fx.Manager(0).GetParameterState(), tManager::PROGRAM_LOADING);
        QCOMPARE(fx.mRig.mRecorder.Y(12, kOutputGainEven), 0u);
        fx.Tick(150);
        fx.Tick(150);
        QCOMPARE(fx.Manager(0).GetParameterState(), tManager::IDLE);
        QCOMPARE(fx.mRig.mRecorder.Y(12, kOutputGainEven), 0x7FFFFFu);
    }

    // The stored program is loaded again at the next start.
    void restartLoadsStoredProgram()
    {
        cFXRig fx;
        fx.Load(3, 7);
        fx.Restart();
        fx.mRig.mRecorder.ClearAll();
        fx.Settle();
        QCOMPARE(fx.Manager(3).GetActiveProgramType(), 7u);
        QCOMPARE(fx.mRig.mRecorder.P(13, 3072), FXCodeImageWord(4, 0));
        fx.mRig.mRecorder.ClearLog();
        // Another program with the same code image: the code is written again.
        fx.Send(3, M_ALL_SET_CURRENT_STORE, StatusPayload(2, 8));
        fx.Settle();
        QCOMPARE(FindP(fx.mRig.mRecorder.Writes(), 13).size(), std::size_t(kFXCodeImageWords));
        fx.mRig.mRecorder.ClearLog();
        std::vector<UBYTE> same = StatusPayload(2, 8);
        same[22] = 0x80; // a value changes, the program does not
        fx.Send(3, M_ALL_SET_CURRENT_STORE, same);
        fx.Settle();
        // Only a value changed: no load, no mute.
        QVERIFY(FindP(fx.mRig.mRecorder.Writes(), 13).empty());
        QVERIFY(fx.mRig.mRecorder.WritesTo(13, eDSPMemory::Y, 1701).empty());
    }
};

VX_TEST_CLASS(tst_FXProgramLoad)
} // namespace tst_fxprogramload
#include "tst_fxprogramload.moc"
