// "Kiv Surface User Identification": the surface's user identification. It remembers the
// logged-in user in the surface store (between the markers 0xF21E and 0xEFE0; a stored id above 9
// counts as 0), and on a login that changes the user it recalls the user's login scene through
// "Patch Manager" parameter 0, logs "<name> logged in" and tells the surface root.
#pragma once

#include "model/scenes/patchmanagerparameters.h"
#include "model/surface/useridentification.h"
#include "net/files/userprofilemanagerparameters.h"

class cBatteryBackedSRAMManager;

// What the user identification tells its owner (the surface root).
class cSurfaceUserListener
{
public:
    virtual void UserChanged() = 0;

protected:
    ~cSurfaceUserListener() = default;
};

class cKivSurfaceUserIdentification : public cUserIdentification
{
public:
    static constexpr char kObjectName[] = "Kiv Surface User Identification";
    static constexpr auto& kProfileSource = sUserProfileManagerParameters::kObjectName;
    static constexpr auto& kPatchManager = sPatchManagerParameters::kObjectName;
    static constexpr UWORD kNumberOfParameters = 13;
    static constexpr UWORD kLeadingMarker = 0xF21E;
    static constexpr UWORD kTrailingMarker = 0xEFE0;

    // Neither pointer is owned; either may be null (no store: the user is not remembered).
    cKivSurfaceUserIdentification(cSurfaceUserListener* root, cBatteryBackedSRAMManager* sram);
    ~cKivSurfaceUserIdentification() override;

protected:
    UWORD GetStoredUserID() override;
    void StoreUserID(UWORD id) override;
    void UserLoggedIn(UWORD id) override;

private:
#pragma pack(push, 1)
    struct sStore
    {
        UBYTE mLeadingMarker[2];
        UBYTE mUserID[2];
        UBYTE mTrailingMarker[2];
    };
#pragma pack(pop)

    cSurfaceUserListener* mRoot;
    sStore* mStore = nullptr;
    sStore mOwnStore {};
};
