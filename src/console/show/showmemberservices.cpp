#include "console/show/showmemberservices.h"

#include <atomic>

namespace {

std::atomic<cPreferencesManager*> gShowMemberPreferencesManager { nullptr };

} // namespace

void cShowMemberServices::SetPreferencesManager(cPreferencesManager* manager)
{
    gShowMemberPreferencesManager.store(manager);
}

cPreferencesManager* cShowMemberServices::GetPreferencesManager()
{
    return gShowMemberPreferencesManager.load();
}
