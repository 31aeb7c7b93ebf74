// What the show's members reach of the services that the UI manager holder (a higher layer) makes
// and owns: the holder registers each service here when it makes it and takes it out before it
// deletes it: the preferences manager and the library manager (their archivers restore into them),
// the patch intermediate (the scene archiver stores and recalls scenes through it) and the custom
// metering managers (the metering views archiver hands them the show's views).
//
// Set and cleared on the GUI thread; read on the GUI thread.
#pragma once

#include <QList>

class cLibraryManager;
class cMeteringViewRecaller;
class cPatchIntermediate;
class cPreferencesManager;

class cShowMemberServices
{
public:
    cShowMemberServices() = delete;

    // The preferences manager of the run (not owned), or null.
    static void SetPreferencesManager(cPreferencesManager* manager);
    static cPreferencesManager* GetPreferencesManager();
    // The library manager of the run (not owned), or null.
    static void SetLibraryManager(cLibraryManager* manager);
    static cLibraryManager* GetLibraryManager();
    // The patch intermediate of the run (not owned), or null.
    static void SetPatchIntermediate(cPatchIntermediate* intermediate);
    static cPatchIntermediate* GetPatchIntermediate();
    // The four custom metering managers (not owned), in their index order; empty when none.
    static void SetMeteringViewRecallers(const QList<cMeteringViewRecaller*>& recallers);
    static QList<cMeteringViewRecaller*> GetMeteringViewRecallers();
};
