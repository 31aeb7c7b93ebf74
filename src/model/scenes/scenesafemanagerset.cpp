/*
 * Builds the managers in member order, has a short-lived fourth instance write the default filter
 * file while the constructor runs, and later makes the page filter, the recall filter and the
 * patch manager known to each other.
 */
#include "model/scenes/scenesafemanagerset.h"

#include "model/scenes/patchmanager.h"
#include "model/scenes/scenesafemanager.h"
#include "net/core/errorreport.h"
#include "net/files/filemanager.h"
#include "net/services/datafilenames.h"
#include "net/services/datafolders.h"

#include <QBuffer>
#include <QDir>

cSceneSafeManagerSet::cSceneSafeManagerSet(cBatteryBackedSRAMManager* sram)
    : mSceneSafes(std::make_unique<cSceneSafeManager>(cSceneSafeManager::kSceneSafeManagerName, sram, 1, 0, false))
    , mRecallFilter(std::make_unique<cSceneSafeManager>(cSceneSafeManager::kRecallFilterManagerName, sram, 0, 1, false))
    , mPageFilter(
          std::make_unique<cSceneSafeManager>(cSceneSafeManager::kScenesPageRecallFilterManagerName, sram, 0, 0, true))
{
    // Takes its SRAM after the three members, which are already built when the body runs; made
    // earlier, it would shift their places.
    cSceneSafeManager temporary(cSceneSafeManager::kTemporaryDefaultRecallFilterManagerName, sram, 0, 0, false);
    WriteDefaultRecallFilter(temporary);
}

cSceneSafeManagerSet::~cSceneSafeManagerSet() = default;

void cSceneSafeManagerSet::ConnectPatchManager(cPatchManager* patchManager)
{
    // Null is handed on too, which the page filter reports.
    mPageFilter->SetPatchManager(patchManager);
    if (patchManager)
        patchManager->SetRecallFilters(mRecallFilter.get(), mPageFilter.get());
}

bool cSceneSafeManagerSet::WriteDefaultRecallFilter(cSceneSafeManager& instance)
{
    const QString folder = GetDataFolder();
    QDir().mkpath(folder);
    // Collected in memory first: when the status block comes out short, the || stops before the
    // file is touched.
    QBuffer content;
    content.open(QIODevice::WriteOnly);
    // The file is the same at nearly every start: one that already holds these bytes is kept.
    if (!instance.WriteToFile(&content)
        || !WriteWholeFile(folder + QLatin1String(DataFileNames::kDefaultSceneFilter), content.data())) {
        VX_REPORT_ERROR("Failed to write %s", DataFileNames::kDefaultSceneFilter);
        return false;
    }
    return true;
}
