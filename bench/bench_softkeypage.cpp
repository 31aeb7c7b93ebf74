// The soft-key setup page of the 14-key console: building it (the function list, the 14 key rows,
// the ten option panels with their drivers and the two scene lists of 500 and 501 rows) and
// deleting it again, and showing a setting of each of the 16 functions of the list after an unused
// one, so that every round selects the function and sets its panels. Nothing is linked to the
// page's drivers, so the figures are the page's own cost (offscreen).
#include "bench/benchprogram.h"
#include "bench/offscreenmain.h"
#include "console/managers/uisoftcontrolmanager.h"
#include "net/core/registryrouter.h"
#include "touchscreen/forms/softkeys/softkeysetupform.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/utility/kivuiutility.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace bench_softkeypage {

struct sBenchPage
{
    sBenchPage()
    {
        CreateRegistryRouterAndSystemBuilder(1);
        cKivUIUtility::BuildValueLists();
        cRegistryLocker locker;
        mManager = std::make_unique<cUISoftControlManager>(cUISoftControlManager::kObjectName,
                                                           cUISoftControlManager::kSurfaceSoftControlsName, 14, 14);
    }
    ~sBenchPage()
    {
        {
            cRegistryLocker locker;
            mManager.reset();
        }
        DestroyRegistryRouterAndSystemBuilder();
    }
    std::unique_ptr<cUISoftControlManager> mManager;
};

// One setting of each function of the list, in row order.
std::vector<std::unique_ptr<cSoftSetting>> SettingsOfEachRow()
{
    const sChannelStripKey input { STRIP_INPUT, 4 };
    std::vector<std::unique_ptr<cSoftSetting>> settings;
    settings.emplace_back(new cUnusedSoftSetting);
    settings.emplace_back(new cChannelBasedSoftSetting(SOFT_ON, input));
    settings.emplace_back(new cChannelBasedSoftSetting(SOFT_SEL, input));
    settings.emplace_back(new cChannelBasedSoftSetting(SOFT_MIX, input));
    settings.emplace_back(new cChannelBasedSoftSetting(SOFT_PAFL, input));
    settings.emplace_back(new cPAFLClearSoftSetting);
    settings.emplace_back(new cPAFLComboSoftSetting(input, PAFL_COMBO_SELECT_ONLY, 250));
    settings.emplace_back(new cSceneRecallSoftSetting(499));
    settings.emplace_back(new cSceneSelectSoftSetting(1));
    settings.emplace_back(new cTapTempoSoftSetting(false, 3, true));
    settings.emplace_back(new cCustomMIDISoftSetting({ 0x90, 0x3C, 0x7F }, { 0x80, 0x3C, 0x00 }));
    settings.emplace_back(new cChannelBasedSoftSetting(SOFT_TALKBACK_ASSIGN, { STRIP_MONO_AUX, 1 }));
    settings.emplace_back(new cLevelSoftSetting(SOFT_LEVEL_UP, input, 0, 0x8000));
    settings.emplace_back(new cLevelSoftSetting(SOFT_LEVEL_DOWN, input, 0, 0x8000));
    settings.emplace_back(new cSendLevelSoftSetting(SOFT_SEND_LEVEL_UP, input, { STRIP_MONO_AUX, 2 }, 0, 0x8000));
    settings.emplace_back(new cSendLevelSoftSetting(SOFT_SEND_LEVEL_DOWN, input, { STRIP_MONO_AUX, 2 }, 0, 0x8000));
    return settings;
}

void BM_SoftkeyPageBuild(benchmark::State& state)
{
    sBenchPage bench;
    for (auto _ : state) {
        auto page = std::make_unique<cSoftkeySetupForm>(nullptr, bench.mManager.get());
        benchmark::DoNotOptimize(page.get());
        page.reset();
    }
}

// Argument: the row of the function list.
void BM_SoftkeyPageLoadFunction(benchmark::State& state)
{
    sBenchPage bench;
    cSoftkeySetupForm page(nullptr, bench.mManager.get());
    const auto settings = SettingsOfEachRow();
    const cSoftSetting* setting = settings[std::size_t(state.range(0))].get();
    const cUnusedSoftSetting unused;
    for (auto _ : state) {
        page.SetUIFromSoftkeySetting(&unused);
        page.SetUIFromSoftkeySetting(setting);
    }
    state.SetLabel(page.GetFunctionList()->GetSelectedItemText().toStdString());
}

int Main(int argc, char** argv)
{
    BENCHMARK(BM_SoftkeyPageBuild)->Unit(benchmark::kMillisecond)->Iterations(20);
    BENCHMARK(BM_SoftkeyPageLoadFunction)->DenseRange(0, 15)->Unit(benchmark::kMicrosecond);
    return RunOffscreenBenchmarks<QApplication>(argc, argv);
}
VX_BENCH_MAIN(Main)

} // namespace bench_softkeypage
