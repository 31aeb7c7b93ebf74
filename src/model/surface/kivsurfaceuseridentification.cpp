#include "model/surface/kivsurfaceuseridentification.h"

#include "model/surface/storemarker.h"
#include "model/surface/surfacelinkqueue.h"
#include "net/core/errorreport.h"
#include "net/files/batterybackedsrammanager.h"

cKivSurfaceUserIdentification::cKivSurfaceUserIdentification(cSurfaceUserListener* root, cBatteryBackedSRAMManager* sram)
    : cUserIdentification(kObjectName, kProfileSource, kNumberOfParameters)
    , mRoot(root)
{
    // Events: the login scene, a recall request.
    MarkParameterKinds({ { IndexOf(kLoginSceneMethod) } });
    if (sram)
        mStore = static_cast<sStore*>(sram->AllocateBBSRAM(sizeof(sStore)));
    if (!mStore)
        mStore = &mOwnStore;
    if (ReadStoreMarker(mStore->mLeadingMarker) != kLeadingMarker
        || ReadStoreMarker(mStore->mTrailingMarker) != kTrailingMarker) {
        WriteStoreMarker(mStore->mLeadingMarker, kLeadingMarker);
        WriteStoreMarker(mStore->mTrailingMarker, kTrailingMarker);
        WriteStoreMarker(mStore->mUserID, 0);
    }
    QueueSurfaceLink(
        { kPatchManager, sPatchManagerParameters::P_RECALL, GetObjectName(), kLoginSceneMethod, true, 0, 0 });
}

cKivSurfaceUserIdentification::~cKivSurfaceUserIdentification()
{
    Unregister();
}

UWORD cKivSurfaceUserIdentification::GetStoredUserID()
{
    const UWORD id = ReadStoreMarker(mStore->mUserID);
    // Anything but a user id (a store written by something else) counts as the first user.
    return id < kNumberOfUsers ? id : 0;
}

void cKivSurfaceUserIdentification::StoreUserID(UWORD id)
{
    WriteStoreMarker(mStore->mUserID, id);
}

void cKivSurfaceUserIdentification::UserLoggedIn(UWORD id)
{
    const cUserProfile profile = GetProfile(id);
    if (profile.GetLoginScene() != 0) {
        // A recall request, not a value: each login recalls, the same scene again too.
        cVXNetMessage message;
        PrepareInform(message, kLoginSceneMethod, 2).SetUWORD(profile.GetLoginScene(), 0);
        InformEvent(message);
    }
    VX_REPORT_EVENT("%s logged in", profile.GetName());
    if (mRoot)
        mRoot->UserChanged();
}
