// Fixtures of the effects engine tests: the processing rig (runtime, battery-backed store that can
// be reopened as at a restart, the DSP access objects with the recorder) with the effect units of
// the engine built on it (tap tempo on DSP 11, units on DSPs 12 to 15), a clock the test moves,
// and the "Monitor Manager" the FX managers link their listen requests to.
#pragma once

#include "model/fx/fxglobaltaptempo.h"
#include "model/fx/fxmanagerdriver.h"
#include "model/fx/fxmanagernetobject.h"
#include "model/fx/fxunitset.h"
#include "model/processing/processingtesthelpers.h"
#include "support/devices/dsploopback.h"
#include "support/manualclock.h"

#include <memory>
#include <string>
#include <vector>

namespace vxfxtest {

using namespace vxprocessingtest;
using vxtest::cManualClock;

constexpr int kMixingDSP = 11;
constexpr int kTickMs = 40;

// The DSP of unit u.
constexpr int UnitDSP(int unit)
{
    return 12 + unit / 2;
}

// A status message of a version with a program, a name, the 48 values and a mix.
inline std::vector<UBYTE> StatusPayload(UBYTE version, UWORD program, const char* name = "Test",
                                        const std::vector<UWORD>& values = {}, UWORD mix = 22)
{
    std::vector<UBYTE> bytes { version };
    AppendWord(bytes, program);
    const std::string text = std::string(name).substr(0, 18);
    for (std::size_t i = 0; i < 19; ++i)
        bytes.push_back(i < text.size() ? static_cast<UBYTE>(text[i]) : 0);
    const auto value = [&values](std::size_t slot) { return slot < values.size() ? values[slot] : UWORD(0); };
    for (std::size_t slot = 0; slot < 24; ++slot)
        AppendWord(bytes, value(slot));
    if (version >= 2)
        AppendWord(bytes, mix);
    if (version == 3)
        for (std::size_t slot = 24; slot < 48; ++slot)
            AppendWord(bytes, value(slot));
    return bytes;
}

class cFXRig
{
public:
    explicit cFXRig(bool loopback = false)
    {
        if (loopback)
            mLoopback = std::make_unique<vxtest::cDSPLoopback>(&mRig.mManager, &mRig.mDriver, &mRig.mRecorder);
        mMonitor = std::make_unique<cRecordingProbe>("Monitor Manager");
        Build();
    }
    ~cFXRig()
    {
        mUnits.reset();
        mMonitor.reset();
        mLoopback.reset();
    }

    // The units again on the reopened store, as at the next start.
    void Restart()
    {
        mUnits.reset();
        mRig.OpenSRAM();
        Build();
    }

    cFXUnitSet& Units() const { return *mUnits; }
    cFXManagerDriver& Driver(int unit) const { return *mUnits->GetDriver(static_cast<UBYTE>(unit)); }
    cFXManagerNetObject& Manager(int unit) const { return *Driver(unit).GetNetObject(); }
    cFXGlobalTapTempo& TapTempo() const { return *mUnits->GetTapTempo(); }
    cRecordingProbe& Monitor() const { return *mMonitor; }

    // One action tick, `ms` after the last.
    void Tick(int ms = kTickMs)
    {
        mClock.Advance(ms);
        mRig.Tick();
    }
    // Ticks until every unit is idle with no program change left (at most `limit` ticks); the
    // number of ticks taken.
    int Settle(int limit = 100)
    {
        for (int ticks = 1; ticks <= limit; ++ticks) {
            Tick();
            if (AllIdle())
                return ticks;
        }
        return -1;
    }
    bool AllIdle() const
    {
        for (int unit = 0; unit < 8; ++unit)
            if (Manager(unit).GetParameterState() != cFXManagerNetObject::IDLE || Manager(unit).IsProgramChangePending())
                return false;
        return true;
    }
    // Sends a parameter or status to a unit's manager from `source`, and delivers it.
    void Send(int unit, UWORD method, const std::vector<UBYTE>& payload, UWORD source = 0)
    {
        mRig.Post(Manager(unit).GetHandle(), method, payload, source);
    }
    // Loads a program through a status and settles.
    void Load(int unit, UWORD program, const std::vector<UWORD>& values = {})
    {
        Send(unit, cFXManagerNetObject::kStatusParameter, StatusPayload(2, program, "Test", values));
        Settle();
    }

    cProcessingRig mRig;
    cManualClock mClock;

private:
    void Build()
    {
        const std::array<cDSPM5637x*, 4> effectDSPs { mRig.DSP(12), mRig.DSP(13), mRig.DSP(14), mRig.DSP(15) };
        mUnits = std::make_unique<cFXUnitSet>(mRig.SRAM(), mRig.DSP(kMixingDSP), effectDSPs, &mClock);
        mRig.Drain();
    }

    std::unique_ptr<vxtest::cDSPLoopback> mLoopback;
    std::unique_ptr<cRecordingProbe> mMonitor;
    std::unique_ptr<cFXUnitSet> mUnits;
};

} // namespace vxfxtest
