// The surface root's second phase on the 140-strip console (id 3) with a full mixer
// configuration: the user identification, the bank switcher manager with every strip, the
// channel mapper discovery, the soft controls and the copy/paste/reset managers are made and
// their links queued, then the system builder carries every link out. The model objects the
// links name stand in as plain network objects; the surface controls are the root's own.
#include "bench/benchprogram.h"
#include "bench/linkstandins.h"
#include "model/surface/kivsurface.h"
#include "net/core/netobject.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "net/records/mixerconfigurationsettings.h"
#include "net/services/editorsettings.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace bench_surfaceroot {

using vxbench::DrainUntilIdle;

// Stand-ins of the model objects the links address.
class cStandIn : public vxbench::cLinkStandIn
{
public:
    explicit cStandIn(const std::string& name)
        : cLinkStandIn(name, 0x2700)
    {
    }
};

// MG 2, SG 1, MFx 2, SFx 2, MA 4, SA 2, L C R mains, SM 1, MM 2: 22 send buses, 20 outputs.
sMixerConfigurationSettings FullConfiguration()
{
    sMixerConfigurationSettings configuration;
    configuration.mNumberOfMonoGroups = 2;
    configuration.mNumberOfStereoGroups = 1;
    configuration.mNumberOfMonoFXSends = 2;
    configuration.mNumberOfStereoFXSends = 2;
    configuration.mNumberOfMonoAuxes = 4;
    configuration.mNumberOfStereoAuxes = 2;
    configuration.mMainMixMode = MAIN_MIX_LCR;
    configuration.mNumberOfStereoMatrices = 1;
    configuration.mNumberOfMonoMatrices = 2;
    return configuration;
}

struct sBenchWorld
{
    sBenchWorld()
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(mDir.path() + QStringLiteral("/data")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(mDir.path() + QStringLiteral("/config")));
        SetConsoleID(3);
        CreateRegistryRouterAndSystemBuilder(1);
        cDiscovery::Instance()->Create("", nullptr);
        cRegistryLocker locker;
        for (const char* name :
             { "Channel Mapper", "PreAmp Option Manager", "Input Mixer", "Mix Mixer", "Monitor Mixer",
               "FX Return Mixer 01", "FX Return Mixer 02", "FX Return Mixer 03", "FX Return Mixer 04",
               "FX Send Mixer 01", "FX Send Mixer 02", "FX Send Mixer 03", "FX Send Mixer 04", "DCA Levels and Mutes",
               "Input Channel Name Colour Manager", "Metering Repeater", "Scene safe manager", "MIDI Manager",
               "MIDI Strip Matcher", "Channel Selector", "User Profile Manager", "Patch Manager" })
            mStandIns.push_back(std::make_unique<cStandIn>(name));
        cStageBoxDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetDiscoveryObject();
        cVXNetMessage mixer(cStageBoxDiscoveryObjectBase::kMixerConfigurationMessageLength);
        FullConfiguration().PackMessage(mixer, 0);
        mixer.SetMethod(cStageBoxDiscoveryObjectBase::kMixerConfigurationMethod);
        discovery->EntrypointMessage(mixer);
    }
    ~sBenchWorld()
    {
        {
            cRegistryLocker locker;
            mStandIns.clear();
        }
        cDiscovery::DestroyInstance();
        DestroyRegistryRouterAndSystemBuilder();
    }

    QTemporaryDir mDir;
    std::vector<std::unique_ptr<cStandIn>> mStandIns;
};

void BM_SurfacePhase2Console140(benchmark::State& state)
{
    sBenchWorld world;
    if (!FullConfiguration().IsValid()) {
        state.SkipWithError("configuration not valid");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<cKivSurface> surface;
        {
            cRegistryLocker locker;
            surface = std::make_unique<cKivSurface>();
        }
        DrainUntilIdle();
        const int before = GetSystemBuilder()->GetProcessedCount();
        state.ResumeTiming();

        {
            cRegistryLocker locker;
            surface->InitialEnquiryComplete();
        }
        DrainUntilIdle();

        state.PauseTiming();
        state.counters["links"] = GetSystemBuilder()->GetProcessedCount() - before;
        {
            cRegistryLocker locker;
            surface.reset();
        }
        DrainUntilIdle();
        state.ResumeTiming();
    }
}

int Main(int argc, char** argv)
{
    BENCHMARK(BM_SurfacePhase2Console140)->Unit(benchmark::kMillisecond)->Iterations(5);
    return vxbench::RunBenchmarks(argc, argv);
}
VX_BENCH_MAIN(Main)

} // namespace bench_surfaceroot
