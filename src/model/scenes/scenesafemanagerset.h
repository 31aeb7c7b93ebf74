// The scene safe manager instances of an engine, made in this order with the engine's SRAM
// manager (the order fixes where their flags sit in the SRAM file):
//   "Scene safe manager" (scene-safe mode), "Recall Filter manager" (recall-filter mode),
//   "Scenes Page Recall Filter manager" (neither mode, ticked), and for a moment
//   "TemporaryDefaultRecallFilterManager", which writes the data folder's DefaultSceneFilter.def
//   and goes again.
// The audio core device manager owns the set; it gives the first two to the DCA levels and mutes
// object, from which the mixers read their flags. Built and destroyed under the registry lock.
#pragma once

#include <memory>

class cBatteryBackedSRAMManager;
class cPatchManager;
class cSceneSafeManager;

class cSceneSafeManagerSet
{
public:
    explicit cSceneSafeManagerSet(cBatteryBackedSRAMManager* sram);
    ~cSceneSafeManagerSet();
    cSceneSafeManagerSet(const cSceneSafeManagerSet&) = delete;
    cSceneSafeManagerSet& operator=(const cSceneSafeManagerSet&) = delete;

    cSceneSafeManager* GetSceneSafeManager() const { return mSceneSafes.get(); }
    cSceneSafeManager* GetRecallFilterManager() const { return mRecallFilter.get(); }
    cSceneSafeManager* GetScenesPageRecallFilterManager() const { return mPageFilter.get(); }

    // Hands the patch manager to the scenes page's filter and the two filters to the patch
    // manager.
    void ConnectPatchManager(cPatchManager* patchManager);

    // Writes DefaultSceneFilter.def in the data folder (creating the folder) from the blocks of
    // a neither-mode instance; false (reported) when the file could not be written.
    static bool WriteDefaultRecallFilter(cSceneSafeManager& instance);

private:
    std::unique_ptr<cSceneSafeManager> mSceneSafes;
    std::unique_ptr<cSceneSafeManager> mRecallFilter;
    std::unique_ptr<cSceneSafeManager> mPageFilter;
};
