// The show, preferences and play-list services of a run, made and kept the way the UI manager
// holder will: the show manager first (its ShowRecalled reloads the play list), then the
// preferences manager and the play-list manager; destroyed in the holder's order, the quick-name
// manager last.
//
// This small holder is the seam of the UI manager holder, which does not exist yet: the editor's
// default seams make it when the start-up enquiries are complete and destroy it with the UI
// managers; the holder takes these members over when it lands, and this class goes.
//
// Made and destroyed on the GUI thread; ExistingInstance may be read from any thread.
#pragma once

class cPreferencesManager;
class cScenePlaylistManager;
class cShowManager;

class cShowServices
{
public:
    // Makes the services of the run (once; a second call reports and returns the first). With
    // `linkToEditorConnectionManager` (the holder's mode 0) the show manager's recall state is
    // linked to the local "Editor Connection Manager".
    static cShowServices* Create(bool linkToEditorConnectionManager);
    static cShowServices* ExistingInstance();
    static void DestroyInstance();
    // The preferences manager of the run, or null.
    static cPreferencesManager* GetPreferencesManagerOfRun();

    cShowManager* GetShowManager() const { return mShowManager; }
    cPreferencesManager* GetPreferencesManager() const { return mPreferencesManager; }
    cScenePlaylistManager* GetScenePlaylistManager() const { return mScenePlaylistManager; }

    cShowServices(const cShowServices&) = delete;
    cShowServices& operator=(const cShowServices&) = delete;

private:
    explicit cShowServices(bool linkToEditorConnectionManager);
    ~cShowServices();

    cShowManager* mShowManager = nullptr;
    cPreferencesManager* mPreferencesManager = nullptr;
    cScenePlaylistManager* mScenePlaylistManager = nullptr;
};
