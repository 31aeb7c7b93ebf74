/*
 * Holds a single services object per run in a process-wide slot. Create fills the slot, the static
 * getters read it, and DestroyInstance empties it and deletes the object, which in turn owns and
 * deletes the three managers.
 */
#include "console/show/showservices.h"

#include "console/show/quicknamemanager.h"
#include "console/show/showmanager.h"
#include "net/core/errorreport.h"
#include "net/core/processinstance.h"
#include "net/files/preferencesmanager.h"
#include "net/files/sceneplaylistmanager.h"

namespace {

vx::cProcessInstance<cShowServices> gShowServices;

} // namespace

cShowServices* cShowServices::Create(bool linkToEditorConnectionManager)
{
    if (cShowServices* existing = gShowServices.ExistingInstance()) {
        VX_REPORT_ERROR("Show services made twice");
        return existing;
    }
    return gShowServices.Instance([linkToEditorConnectionManager] { return new cShowServices(linkToEditorConnectionManager); });
}

cShowServices* cShowServices::ExistingInstance()
{
    return gShowServices.ExistingInstance();
}

void cShowServices::DestroyInstance()
{
    delete gShowServices.Take();
}

cPreferencesManager* cShowServices::GetPreferencesManagerOfRun()
{
    cShowServices* services = gShowServices.ExistingInstance();
    return services ? services->mPreferencesManager : nullptr;
}

cShowServices::cShowServices(bool linkToEditorConnectionManager)
{
    mShowManager = new cShowManager(nullptr);
    // The play-list manager is made further down, so a recall signalled before then finds the
    // pointer null and reloads nothing. The show manager is also the context object, so the
    // connection ends when the destructor deletes it.
    QObject::connect(mShowManager, &cShowManager::ShowRecalled, mShowManager, [this] {
        if (mScenePlaylistManager)
            mScenePlaylistManager->ReloadPlaylist();
    });
    if (linkToEditorConnectionManager)
        mShowManager->LinkToEditorConnectionManager();
    mPreferencesManager = new cPreferencesManager(nullptr);
    mScenePlaylistManager = new cScenePlaylistManager(nullptr);
}

cShowServices::~cShowServices()
{
    // The show manager goes first, which cuts the recall connection before the play-list manager
    // used by its lambda is deleted.
    delete mShowManager;
    mShowManager = nullptr;
    delete mScenePlaylistManager;
    mScenePlaylistManager = nullptr;
    delete mPreferencesManager;
    mPreferencesManager = nullptr;
    cQuickNameManager::DestroyInstance();
}
