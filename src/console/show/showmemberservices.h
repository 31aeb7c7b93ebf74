// What the show's members reach of the services that the UI manager holder (a higher layer) makes
// and owns: the holder registers each service here when it makes it and takes it out before it
// deletes it. Only the preferences manager so far (the preferences archiver restores into it).
//
// Set and cleared on the GUI thread; read on the GUI thread.
#pragma once

class cPreferencesManager;

class cShowMemberServices
{
public:
    cShowMemberServices() = delete;

    // The preferences manager of the run (not owned), or null.
    static void SetPreferencesManager(cPreferencesManager* manager);
    static cPreferencesManager* GetPreferencesManager();
};
