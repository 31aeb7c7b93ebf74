/*
 * Keeps process-wide pointers to services that are made elsewhere. Each setter replaces what its
 * getter returns, which is null or an empty list until the first call. Nothing is deleted here.
 */
#include "console/show/showmemberservices.h"

#include <atomic>

namespace {

// Atomic access keeps each pointer whole but does not keep its object alive, so the owner must
// store null before deleting the service.
std::atomic<cPreferencesManager*> gShowMemberPreferencesManager { nullptr };
std::atomic<cLibraryManager*> gShowMemberLibraryManager { nullptr };
std::atomic<cPatchIntermediate*> gShowMemberPatchIntermediate { nullptr };
// Set and read on the GUI thread only.
QList<cMeteringViewRecaller*> gShowMemberMeteringViewRecallers;

} // namespace

void cShowMemberServices::SetPreferencesManager(cPreferencesManager* manager)
{
    gShowMemberPreferencesManager.store(manager);
}

cPreferencesManager* cShowMemberServices::GetPreferencesManager()
{
    return gShowMemberPreferencesManager.load();
}

void cShowMemberServices::SetLibraryManager(cLibraryManager* manager)
{
    gShowMemberLibraryManager.store(manager);
}

cLibraryManager* cShowMemberServices::GetLibraryManager()
{
    return gShowMemberLibraryManager.load();
}

void cShowMemberServices::SetPatchIntermediate(cPatchIntermediate* intermediate)
{
    gShowMemberPatchIntermediate.store(intermediate);
}

cPatchIntermediate* cShowMemberServices::GetPatchIntermediate()
{
    return gShowMemberPatchIntermediate.load();
}

void cShowMemberServices::SetMeteringViewRecallers(const QList<cMeteringViewRecaller*>& recallers)
{
    gShowMemberMeteringViewRecallers = recallers;
}

QList<cMeteringViewRecaller*> cShowMemberServices::GetMeteringViewRecallers()
{
    // The caller gets its own list, which a later set leaves unchanged, but the pointers in it are
    // shared.
    return gShowMemberMeteringViewRecallers;
}
