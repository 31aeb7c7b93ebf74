// A whole-model scene recall of the mixing core through the real router: the status of every input
// (assignments, sends, fader, mute, pan, DCA memberships) to "Input Mixer", of every mix (group and
// matrix sends, main assignment, fader, mute, pan, balance, DCA memberships) to "Mix Mixer", the 16
// DCA levels and mutes to "DCA Levels and Mutes" and the listen gains to "Main PAFL Gains",
// delivered by the message pump, with every crosspoint, fader, mute and DCA parameter followed by a
// subscriber (as the parameter links and the surface follow them). Two scenes alternate, so every recall changes every
// crosspoint; the recall is done when the pump has delivered everything it caused.
#include "bench/benchprogram.h"
#include "model/audio/audiocoredm.h"
#include "model/audio/dcalevelsandmutes.h"
#include "model/audio/inputmixer.h"
#include "model/audio/mainpaflgains.h"
#include "model/audio/mixmixer.h"
#include "model/devices/dspm5637x.h"
#include "model/devices/usbdriverdsp.h"
#include "model/devices/usbmanager.h"
#include "net/core/netobject.h"
#include "net/core/registryrouter.h"
#include "net/core/syscallthread.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace bench_mixerrecall {

// Counts the informs it receives.
class cRecallSubscriber : public cNetObject
{
public:
    // Has no parameters of its own; it only receives.
    cRecallSubscriber()
        : cNetObject("Recall Subscriber", 0, false, false)
    {
    }
    // Unregisters while this class's EntrypointMessage is still in place; once this destructor has
    // ended, a virtual call would reach the base version.
    ~cRecallSubscriber() override { Unregister(); }
    void EntrypointMessage(cVXNetMessage& message) override
    {
        // Methods below the first parameter method go to the base class uncounted, so the count
        // holds parameter informs alone.
        if (message.GetMethod() >= kFirstParameterMethod)
            mReceived.fetch_add(1, std::memory_order_relaxed);
        else
            cNetObject::EntrypointMessage(message);
    }
    // Atomic because the pump thread adds to it while the benchmark thread reads it.
    std::atomic<long> mReceived { 0 };
};

cVXNetMessage RecallMessage(UWORD destination, const std::vector<UBYTE>& payload)
{
    // The length is a UWORD, so a payload must stay below 65536 bytes.
    cVXNetMessage message(static_cast<UWORD>(payload.size()));
    message.SetConnectionId(kLocalConnection);
    message.SetDestination(destination);
    message.SetSource(0);
    message.SetMethod(M_ALL_SET_CURRENT_STORE);
    for (std::size_t i = 0; i < payload.size(); ++i)
        message.SetUBYTE(payload[i], static_cast<UWORD>(i));
    return message;
}

void PutWord(std::vector<UBYTE>& bytes, SWORD value)
{
    // High byte first: -1536 is 0xFA00 and goes out as FA, 00.
    bytes.push_back(static_cast<UBYTE>(static_cast<UWORD>(value) >> 8));
    bytes.push_back(static_cast<UBYTE>(value));
}

// The input mixer's status of one of two scenes for a configuration.
std::vector<UBYTE> InputScene(const sMixerConfigurationSettings& c, bool second)
{
    // The header gives the version and the counts that the loops below use, in this order. Header
    // and body must come from the same configuration, or the body's length no longer fits the
    // counts.
    std::vector<UBYTE> bytes { cMixer::kStatusVersion,       c.mNumberOfMonoGroups,  c.mNumberOfStereoGroups,
                               c.mNumberOfMonoFXSends,       c.mNumberOfStereoFXSends, c.mNumberOfMonoAuxes,
                               c.mNumberOfStereoAuxes };
    for (int input = 0; input < cInputMixer::kNumberOfInputs; ++input) {
        // Written as 1 in both scenes; the sends that follow carry the difference.
        for (int g = 0; g < c.mNumberOfMonoGroups + c.mNumberOfStereoGroups; ++g)
            bytes.push_back(1);
        // Four bytes for each mono send: a constant 1, a flag that differs between the scenes, and
        // a word. FX sends come before auxes, but as all get equal values one loop serves both.
        for (int s = 0; s < c.mNumberOfMonoFXSends + c.mNumberOfMonoAuxes; ++s) {
            bytes.insert(bytes.end(), { 1, static_cast<UBYTE>(second ? 1 : 0) });
            PutWord(bytes, second ? -1536 : 0);
        }
        // Stereo sends take five bytes, the mono layout plus one byte that is 37 or 20.
        for (int s = 0; s < c.mNumberOfStereoFXSends + c.mNumberOfStereoAuxes; ++s) {
            bytes.insert(bytes.end(), { 1, static_cast<UBYTE>(second ? 1 : 0) });
            PutWord(bytes, second ? -1536 : 0);
            bytes.push_back(second ? 20 : 37);
        }
        // The third byte is set only in the second scene, for inputs 0, 5, 10 and so on.
        bytes.insert(bytes.end(), { 1, 1, static_cast<UBYTE>(second && input % 5 == 0 ? 1 : 0) });
        PutWord(bytes, second ? -2560 : 0);
        bytes.insert(bytes.end(), { static_cast<UBYTE>(second ? 50 : 37), 0, 0 });
        // Puts each input in exactly one DCA and moves it to the next in the second scene: with 16
        // DCAs, input 3 goes from DCA 3 to 4, and input 15 from 15 round to 0.
        for (int dca = 0; dca < cDCALevelsAndMutes::kNumberOfDCAs; ++dca)
            bytes.push_back((input + (second ? 1 : 0)) % cDCALevelsAndMutes::kNumberOfDCAs == dca ? 1 : 0);
    }
    return bytes;
}

// The mix mixer's status (version 4) of one of two scenes: every group sends to every aux, every
// group, aux and main to every matrix.
std::vector<UBYTE> MixScene(const sMixerConfigurationSettings& c, bool second)
{
    const int groups = c.mNumberOfMonoGroups + c.mNumberOfStereoGroups;
    const int auxes = c.mNumberOfMonoAuxes + c.mNumberOfStereoAuxes;
    // No main mix, one for LR, and three for any other mode. The result is also written to the
    // header, so the loop below and the header agree.
    const int mains = c.mMainMixMode == MAIN_MIX_NONE ? 0 : (c.mMainMixMode == MAIN_MIX_LR ? 1 : 3);
    const int matrices = c.mNumberOfMonoMatrices + c.mNumberOfStereoMatrices;
    std::vector<UBYTE> bytes { cMixMixer::kStatusVersion, c.mNumberOfMonoGroups,   c.mNumberOfStereoGroups,
                               c.mNumberOfMonoAuxes,      c.mNumberOfStereoAuxes,  c.mNumberOfMonoMatrices,
                               c.mNumberOfStereoMatrices, static_cast<UBYTE>(mains) };
    // Appends one five-byte crosspoint to the captured vector; the mix loop decides how often it
    // is called.
    auto send = [&]() {
        bytes.insert(bytes.end(), { 1, static_cast<UBYTE>(second ? 1 : 0) });
        PutWord(bytes, second ? -1536 : 0);
        bytes.push_back(second ? 20 : 37);
    };
    // The index runs through groups, auxes, mains and matrices in that order, and its range
    // decides which sends are written. With 1 group, 9 auxes, 1 main and 1 matrix, the group
    // writes 9 aux sends, and the first 11 mixes write one matrix send each: 20 crosspoints.
    // Matrices send nowhere.
    for (int mix = 0; mix < groups + auxes + mains + matrices; ++mix) {
        if (mix < groups)
            for (int aux = 0; aux < auxes; ++aux)
                send();
        if (mix < groups + auxes + mains)
            for (int matrix = 0; matrix < matrices; ++matrix)
                send();
        bytes.insert(bytes.end(), { 1, 0, static_cast<UBYTE>(second && mix % 4 == 0 ? 1 : 0) });
        PutWord(bytes, second ? -2560 : 0);
        bytes.insert(bytes.end(), { static_cast<UBYTE>(second ? 50 : 37), static_cast<UBYTE>(second ? 30 : 37), 0, 0 });
        // The same rotation as for the inputs: one DCA per mix, shifted by one in the second
        // scene.
        for (int dca = 0; dca < cDCALevelsAndMutes::kNumberOfDCAs; ++dca)
            bytes.push_back((mix + (second ? 1 : 0)) % cDCALevelsAndMutes::kNumberOfDCAs == dca ? 1 : 0);
    }
    return bytes;
}

std::vector<UBYTE> DCAScene(bool second)
{
    std::vector<UBYTE> bytes { cDCALevelsAndMutes::kStatusVersion };
    for (int dca = 0; dca < cDCALevelsAndMutes::kNumberOfDCAs; ++dca) {
        // Only DCA 15 has its flag set, and only in the second scene, where the rotation in
        // InputScene makes inputs 14, 30 and so on its members. All levels change between the
        // scenes.
        bytes.insert(bytes.end(), { static_cast<UBYTE>(second && dca == 15 ? 1 : 0), 0 });
        PutWord(bytes, second ? -768 : 0);
    }
    return bytes;
}

std::vector<UBYTE> PAFLScene(bool second)
{
    std::vector<UBYTE> bytes { cMainPAFLGains::kStatusVersion };
    // Two words for each main, all of them different in the other scene.
    for (int gain = 0; gain < 2 * cMainPAFLGains::kNumberOfMains; ++gain)
        PutWord(bytes, second ? 0x7000 : 0x6000);
    return bytes;
}

// The recall is over when the ring is empty while the pump holds no delivery (the registry lock).
void WaitForRecall(cRegistryRouter* router)
{
    for (;;) {
        // An empty ring alone is not enough: the pump may have taken the last message and still be
        // delivering it, which can post more. So the ring is checked again under the lock. Needs a
        // running pump, as nothing here empties the ring.
        while (!router->IsRingEmpty())
            std::this_thread::yield();
        // Released at the end of each round, so the pump can go on if the second check finds new
        // messages.
        cRegistryLocker locker;
        if (router->IsRingEmpty())
            return;
    }
}

void Subscribe(cRegistryRouter* router, const cNetObject& source, UWORD parameterMethod, const cNetObject& subscriber)
{
    cVXNetMessage subscribe(10);
    subscribe.SetConnectionId(kLocalConnection);
    subscribe.SetDestination(source.GetHandle());
    subscribe.SetSource(subscriber.GetHandle());
    subscribe.SetMethod(M_OBJECT_ADD_TO_INFORM_LIST);
    subscribe.SetUWORD(kLocalConnection, 0);
    subscribe.SetUWORD(subscriber.GetHandle(), 2);
    // Offset 4 is the method the subscriber is informed with, offset 6 the parameter followed at
    // the source. Both are the same here, so informs arrive with parameter methods and are
    // counted.
    subscribe.SetUWORD(parameterMethod, 4);
    subscribe.SetUWORD(parameterMethod, 6);
    subscribe.SetUBYTE(0, 8);
    subscribe.SetUBYTE(0, 9);
    // Only posts; the subscription takes effect when the source gets the message.
    router->PostNetMessage(subscribe);
}

void BM_WholeModelRecall(benchmark::State& state)
{
    // The audio core writes its default recall filter into the data folder: a temporary one.
    QTemporaryDir data;
    // Must be set before the core is made. The directory object is declared first, so it outlives
    // everything that writes there.
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    CreateRegistryRouterAndSystemBuilder(1);
    cRegistryRouter* router = GetRegistryRouter();

    // The DSPs of the mix rack on a device-less DSP driver.
    auto usb = std::make_unique<cUSBManager>("/dev/vx_usb_dsp");
    auto dspDriver = std::make_unique<cUSBDriverDSP>(usb.get());
    std::vector<std::unique_ptr<cDSPM5637x>> dsps;
    for (UBYTE n = 0; n < kNumberOfDSPs; ++n) {
        dsps.push_back(std::make_unique<cDSPM5637x>(dspDriver.get(), n));
        // The global table holds plain pointers; the vector owns the DSPs, so the table has to be
        // cleared before the vector is.
        gDSPTable[n] = dsps.back().get();
    }

    // The console's default configuration: 1 stereo group, 8 mono FX sends, 6 mono and 3 stereo
    // auxes, main LR, 1 stereo matrix.
    sMixerConfigurationSettings configuration;
    // The core gets this structure by address and the scene builders read the same one, so the
    // counts in the payloads match the mixers.
    configuration.mNumberOfStereoGroups = 1;
    configuration.mNumberOfMonoFXSends = 8;
    configuration.mNumberOfMonoAuxes = 6;
    configuration.mNumberOfStereoAuxes = 3;
    configuration.mMainMixMode = MAIN_MIX_LR;
    configuration.mNumberOfStereoMatrices = 1;
    sInputConfigurationSettings links;
    std::unique_ptr<cAudioCoreDM> core;
    auto subscriber = std::make_unique<cRecallSubscriber>();
    {
        cRegistryLocker locker;
        core = std::make_unique<cAudioCoreDM>(usb.get(), nullptr, nullptr, nullptr, &configuration, &links);
        const cInputMixer& mixer = *core->GetInputMixer();
        // Takes every method from the crosspoint base up to the fader base, so it relies on the
        // crosspoints lying directly before the faders.
        for (UWORD method = cInputMixer::kCrosspointBase; method < cInputMixer::kFaderBase; ++method)
            Subscribe(router, mixer, method, *subscriber);
        for (UBYTE input = 0; input < cInputMixer::kNumberOfInputs; ++input) {
            Subscribe(router, mixer, static_cast<UWORD>(cInputMixer::kFaderBase + input), *subscriber);
            Subscribe(router, mixer, static_cast<UWORD>(cInputMixer::kMuteBase + input), *subscriber);
            Subscribe(router, mixer, static_cast<UWORD>(cInputMixer::kDCAMutedBase + input), *subscriber);
        }
        const cMixMixer& mixes = *core->GetMixMixer();
        for (UWORD method = cMixMixer::kCrosspointBase; method < cMixMixer::kFaderBase; ++method)
            Subscribe(router, mixes, method, *subscriber);
        for (UBYTE mix = 0; mix < cMixMixer::kNumberOfMixes; ++mix) {
            Subscribe(router, mixes, static_cast<UWORD>(cMixMixer::kFaderBase + mix), *subscriber);
            Subscribe(router, mixes, static_cast<UWORD>(cMixMixer::kMuteBase + mix), *subscriber);
            Subscribe(router, mixes, static_cast<UWORD>(cMixMixer::kDCAMutedBase + mix), *subscriber);
        }
        // Twice the number of DCAs, to cover a level and a mute for each; MethodOf turns the index
        // into a method number.
        for (UWORD index = 0; index < 2 * cDCALevelsAndMutes::kNumberOfDCAs; ++index)
            Subscribe(router, *core->GetDCALevelsAndMutes(), static_cast<UWORD>(MethodOf(cParameterIndex(index))), *subscriber);
        // The pump isn't started yet, so this thread delivers the subscriptions. They are all
        // posted before this call and have to fit in the message buffers together.
        router->ProcessMessageBuffer();
    }

    // Built before the loop so that composing payloads isn't measured. The messages keep the
    // handles of the core's objects and are of use only while the core lives.
    const cVXNetMessage scenes[2][4] = {
        { RecallMessage(core->GetInputMixer()->GetHandle(), InputScene(configuration, false)),
          RecallMessage(core->GetMixMixer()->GetHandle(), MixScene(configuration, false)),
          RecallMessage(core->GetDCALevelsAndMutes()->GetHandle(), DCAScene(false)),
          RecallMessage(core->GetMainPAFLGains()->GetHandle(), PAFLScene(false)) },
        { RecallMessage(core->GetInputMixer()->GetHandle(), InputScene(configuration, true)),
          RecallMessage(core->GetMixMixer()->GetHandle(), MixScene(configuration, true)),
          RecallMessage(core->GetDCALevelsAndMutes()->GetHandle(), DCAScene(true)),
          RecallMessage(core->GetMainPAFLGains()->GetHandle(), PAFLScene(true)) },
    };

    cSyscallThread pump;
    pump.Start();
    int scene = 0;
    long messages = 0;
    long crosspoints = 0;
    for (auto _ : state) {
        const long before = subscriber->mReceived.load();
        for (const cVXNetMessage& message : scenes[scene])
            router->PostNetMessage(message);
        // Returns only when the informs are in too, so the difference taken next belongs to this
        // recall alone.
        WaitForRecall(router);
        const long informed = subscriber->mReceived.load() - before;
        // The four recall messages plus the informs: 1000 informs count as 1004. Other messages
        // the objects exchange are not included.
        messages += 4 + informed;
        crosspoints += informed;
        // Switches between 0 and 1, so the next recall brings other values than those just set.
        scene ^= 1;
    }
    // Stopped before the teardown, so no delivery runs while the objects go.
    pump.Stop();
    state.SetItemsProcessed(messages);
    state.counters["messages/recall"] = benchmark::Counter(double(messages) / double(state.iterations()));
    state.counters["informs/recall"] = benchmark::Counter(double(crosspoints) / double(state.iterations()));

    {
        cRegistryLocker locker;
        // The core goes first, as it was given the USB manager and is the source the subscriber
        // follows.
        core.reset();
        subscriber.reset();
    }
    // Cleared before the DSPs are deleted, so the global table doesn't keep dangling pointers.
    for (cDSPM5637x*& dsp : gDSPTable)
        dsp = nullptr;
    dsps.clear();
    // Reverse order of making: the DSPs hold the driver's pointer and the driver the manager's.
    dspDriver.reset();
    usb.reset();
    DestroyRegistryRouterAndSystemBuilder();
}

int Main(int argc, char** argv)
{
    // Real time, because the deliveries run on the pump thread and the benchmark thread's CPU time
    // would not show them.
    BENCHMARK(BM_WholeModelRecall)->Unit(benchmark::kMillisecond)->UseRealTime();
    return vxbench::RunBenchmarks(argc, argv);
}
VX_BENCH_MAIN(Main)

} // namespace bench_mixerrecall
