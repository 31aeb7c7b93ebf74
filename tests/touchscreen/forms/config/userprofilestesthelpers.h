// What the tests of the user profiles and permissions pages share: the UI managers on the real
// router with the real "UI User Profile Manager", a patch manager for the scene rows, logging in
// and the user profiles page in a form holder.
#pragma once

#include "console/managers/uiuserprofilemanager.h"
#include "support/mixerconfigurations.h"
#include "support/temporarydatatree.h"
#include "support/uimanagerholderrun.h"
#include "touchscreen/forms/config/configtesthelpers.h"
#include "touchscreen/forms/config/userprofilesform.h"
#include "ui/constants/namedtexts.h"
#include "ui/framework/formholder.h"
#include "ui/lists/listboxwidget.h"
#include "ui_userprofilesform.h"
#include "ui/utility/kivuiutility.h"

#include <QTest>
#include <memory>

namespace userprofilestest {

inline constexpr UWORD kNobody = cUIUserProfileManager::kLoggedOutId;

struct sUsers
{
    sUsers() { Deliver(); }
    cUIUserProfileManager* Manager() const { return mManagers.mHolder->GetUIUserProfileManager(); }
    cUserProfile Profile(UWORD id) const { return Manager()->GetUserProfile(id); }
    void Deliver() { configtest::Deliver(mManagers.mRuntime); }
    // Gives `id` the password (an empty text: none) and makes it active.
    void SetPassword(UWORD id, const QString& password)
    {
        cUserProfile profile = Profile(id);
        profile.SetPasswordHash(cKivUIUtility::EncryptPassword(password));
        profile.SetActive(true);
        Manager()->SetUserProfile(id, profile);
    }
    // Logs `id` in (kNobody: stays logged out); the user must be active with no password.
    void LogIn(UWORD id)
    {
        if (id != kNobody) {
            SetPassword(id, QString());
            QVERIFY(Manager()->LoginUser(id, EMPTY_PASSWORD_HASH, nullptr));
        }
        Deliver();
    }

    vxtest::cTemporaryDataTree mTree;
    vxtest::sUIManagerHolderRun mManagers { 1, vxtest::MakeMixerConfiguration(4, 2, 2, 2, 4, 2, MAIN_MIX_LR, 1, 0) };
    configtest::cPatchManagerStub mPatches;
};

struct sProfilesPage
{
    explicit sProfilesPage(sUsers& users)
        : mUsers(users)
    {
        mPage = new cUserProfilesForm(nullptr);
        mHolder = std::make_unique<cFormHolder>(nullptr, mPage);
        mHolder->resize(800, 600);
        mHolder->ActivateForm();
        mUsers.Deliver();
    }
    const Ui_cUserProfilesForm* Ui() const { return mPage->GetLayout(); }
    void Select(int row)
    {
        Ui()->mUserProfileSelect->SelectIndex(row);
        mUsers.Deliver();
    }

    sUsers& mUsers;
    cUserProfilesForm* mPage = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

} // namespace userprofilestest
