// The effect programs' own work on one effect unit whose DSP commands go into the DSP driver's
// command ring (no device open: a full ring drops its oldest, as without a board): the constant
// initialisation of every program (the words written after its code), one parameter group
// recomputed (the echo's whole group, the transient designer's two channels, the gated reverb's
// envelope of 2 x 128 points), and the FX send mixer's DCA fan-out.
#include "bench/benchprogram.h"
#include "model/audio/fxsendmixer.h"
#include "model/devices/dspm5637x.h"
#include "model/devices/usbdriverdsp.h"
#include "model/devices/usbmanager.h"
#include "model/fx/fxeffecthandlers.h"
#include "model/fx/fxprogramhandlers.h"
#include "net/core/registryrouter.h"
#include "net/files/batterybackedsrammanager.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>

namespace bench_fxprograms {

struct sFXBenchRig
{
    sFXBenchRig()
    {
        CreateRegistryRouterAndSystemBuilder(1);
        sram = std::make_unique<cBatteryBackedSRAMManager>(folder.filePath(QStringLiteral("SRAM")), 0x10000, false);
        dsp = std::make_unique<cDSPM5637x>(&usbDriver, 12);
        driver = std::make_unique<cFXManagerDriver>(dsp.get(), 0, nullptr, sram.get());
    }
    ~sFXBenchRig()
    {
        driver.reset();
        sram.reset();
        DestroyRegistryRouterAndSystemBuilder();
    }

    QTemporaryDir folder;
    cUSBManager usbManager { "/dev/vx_usb_dsp" };
    cUSBDriverDSP usbDriver { &usbManager };
    std::unique_ptr<cDSPM5637x> dsp;
    std::unique_ptr<cBatteryBackedSRAMManager> sram;
    std::unique_ptr<cFXManagerDriver> driver;
};

// Loads a program into the rig's unit (through the manager's own load, on the steady clock).
void LoadProgram(sFXBenchRig& rig, UWORD program)
{
    cFXManagerNetObject& manager = *rig.driver->GetNetObject();
    cVXNetMessage status(cFXManagerNetObject::kStatusLengthV2);
    status.SetConnectionId(0);
    status.SetMethod(cFXManagerNetObject::kStatusParameter);
    status.SetUBYTE(2, 0);
    status.SetUWORD(program, 1);
    status.SetUWORD(22, cFXManagerNetObject::kStatusLengthV2 - 2);
    manager.EntrypointMessage(status);
    for (int tick = 0; tick < 100; ++tick) {
        manager.ActionTick();
        if (!manager.IsProgramChangePending() && manager.GetParameterState() == cFXManagerNetObject::IDLE
            && manager.GetLoadedProgramType() == program)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// All 31 constant initialisations, one after the other.
void BM_FXConstantInitialisations(benchmark::State& state)
{
    sFXBenchRig rig;
    for (auto _ : state)
        for (ULONG index = 0; index < kNumberOfFXInitialisations; ++index)
            FXInitialisation(index)->mConstIni(*rig.driver);
    state.SetItemsProcessed(state.iterations() * kNumberOfFXInitialisations);
}

// One parameter group recomputed by its processor (the slot of the first type given).
void ProcessGroup(benchmark::State& state, UWORD program, tFXParameterProcessor processor, ULONG type,
                  ULONG subType)
{
    sFXBenchRig rig;
    LoadProgram(rig, program);
    cFXManagerNetObject& manager = *rig.driver->GetNetObject();
    sIFXCCParameter parameter;
    parameter.mType = type;
    parameter.mSubType = subType;
    for (auto _ : state)
        processor(manager, parameter);
    state.SetItemsProcessed(state.iterations());
}

void BM_FXEchoGroup(benchmark::State& state)
{
    ProcessGroup(state, IFX_ECHO, ProcessEchoParameters, 207, 0);
}

void BM_FXTransientDesignerGroup(benchmark::State& state)
{
    ProcessGroup(state, IFX_TRANSIENT, ProcessTransientDesignerParameters, 137, 67);
}

void BM_FXGatedEnvelope(benchmark::State& state)
{
    ProcessGroup(state, IFX_GATED_VERB, ProcessGatedReverbParameters, 54, 0);
}

// A DCA level change reaching both sends of an FX send mixer (both members): two send gains and
// two listen gains written.
void BM_FXSendMixerDCALevel(benchmark::State& state)
{
    sFXBenchRig rig;
    cFXSendMixerDriver sends("FX Send Mixer 01", rig.sram.get(), nullptr, rig.dsp.get(), 0);
    cFXSendMixer& mixer = *sends.GetMixer();
    mixer.SetDCAAssignmentAndInform(3, 0, true);
    mixer.SetDCAAssignmentAndInform(3, 1, true);
    mixer.SetLevelAndInform(0, 0x8000);
    mixer.SetLevelAndInform(1, 0x8000);
    SWORD level = 0;
    for (auto _ : state) {
        mixer.SetDCALevel(3, level);
        level = static_cast<SWORD>(level == 0 ? -256 : 0);
    }
    state.SetItemsProcessed(state.iterations());
}

int Main(int argc, char** argv)
{
    BENCHMARK(BM_FXConstantInitialisations);
    BENCHMARK(BM_FXEchoGroup);
    BENCHMARK(BM_FXTransientDesignerGroup);
    BENCHMARK(BM_FXGatedEnvelope);
    BENCHMARK(BM_FXSendMixerDCALevel);
    return vxbench::RunBenchmarks(argc, argv);
}
VX_BENCH_MAIN(Main)

} // namespace bench_fxprograms
