// What the tests of the restarting utility pages share: the UI managers on the real router (the
// user profile manager and the firmware texts), logging in a user without one permission, and a
// touch-screen host that records restart and language requests instead of acting on them.
#pragma once

#include "console/managers/uiuserprofilemanager.h"
#include "support/mixerconfigurations.h"
#include "support/temporarydatatree.h"
#include "support/uimanagerholderrun.h"
#include "touchscreen/forms/config/configtesthelpers.h"
#include "ui/constants/namedtexts.h"
#include "ui/framework/formholder.h"
#include "ui/framework/popupmessage.h"
#include "ui/framework/touchscreenhost.h"

#include <QLocale>
#include <QTest>
#include <memory>

namespace utilitytest {

class cRecordingHost : public cTouchScreenHostInterface
{
public:
    explicit cRecordingHost(sInterfaceLanguages languages = {})
        : mLanguages(std::move(languages))
    {
        SetTouchScreenHost(this);
    }
    ~cRecordingHost() override { ClearTouchScreenHost(this); }
    int GetHostMode() const override { return 0; }
    void SetBusy(bool) override {}
    void RestartSystem() override { ++mRestarts; }
    sInterfaceLanguages GetInterfaceLanguages() const override { return mLanguages; }
    void ChangeLanguage(const QLocale& locale) override { mLanguageChanges << locale; }

    sInterfaceLanguages mLanguages;
    int mRestarts = 0;
    QList<QLocale> mLanguageChanges;
};

struct sManagers
{
    sManagers() { Deliver(); }
    cUIUserProfileManager* Users() const { return mManagers.mHolder->GetUIUserProfileManager(); }
    void Deliver() { configtest::Deliver(mManagers.mRuntime); }
    // Logs in user 4, active without a password, holding every permission but `withheld`.
    void LogInWithout(eUserPermissions withheld)
    {
        cUserProfile profile;
        profile.SetActive(true);
        profile.SetPermission(false, withheld);
        Users()->SetUserProfile(4, profile);
        QVERIFY(Users()->LoginUser(4, EMPTY_PASSWORD_HASH, nullptr));
        Deliver();
    }

    // Answers the popup as its Yes (positive) or No button would, then lets the answer settle.
    void Answer(cPopupMessage* popup, eMessageResult result)
    {
        if (result == MESSAGE_RESULT_POSITIVE)
            popup->ReportPositiveAction();
        else
            popup->ReportNegativeAction();
        Deliver();
    }

    vxtest::cTemporaryDataTree mTree;
    vxtest::sUIManagerHolderRun mManagers { 1, vxtest::MakeMixerConfiguration(4, 2, 2, 2, 4, 2, MAIN_MIX_LR, 1, 0) };
};

// Shows the page in a holder on the screen, active.
inline std::unique_ptr<cFormHolder> ShowPage(cFormBase* page)
{
    auto holder = std::make_unique<cFormHolder>(nullptr, page);
    holder->resize(800, 600);
    holder->show();
    if (!QTest::qWaitForWindowExposed(holder.get()))
        qWarning("The page's holder was not exposed");
    holder->ActivateForm();
    return holder;
}

} // namespace utilitytest
