// What the shell tests share: a touch-screen dialog in the editor's host mode on a test runtime
// and the UI manager holder, with its own user-profile manager (user 1 active, with a password
// hash), a boot-failure code and a record of the surface locks.
#pragma once

#include "console/managers/uiuserprofilemanager.h"
#include "support/nettesthelpers.h"
#include "touchscreen/shell/shellseams.h"
#include "touchscreen/shell/userinterfacedialog.h"
#include "ui/framework/formholder.h"
#include "ui/images/imagemanager.h"
#include "ui/managers/kivuimanagerholder.h"

#include <QCoreApplication>
#include <QList>
#include <memory>

namespace shelltest {

inline constexpr ULONG kHash = 0x1234;

struct sHolderRun
{
    sHolderRun() { cKivUIManagerHolder::Instance(); }
    ~sHolderRun()
    {
        cKivUIManagerHolder::DestroyInstance();
        cImageManager::DestroyInstance();
    }
    vxtest::cTestRuntime mRuntime;
};

struct sDialogFixture
{
    explicit sDialogFixture(int bootFailureCode = 0, cFXRack* rack = nullptr,
                            int hostMode = cUserInterfaceDialog::kHostModeEditor)
    {
        ClearStandInCalls();
        cUserProfile profile;
        profile.SetName("Engineer");
        profile.SetPasswordHash(kHash);
        profile.SetActive(true);
        mUsers.SetUserProfile(1, profile);
        sUserInterfaceDialogServices services;
        services.mBootFailureCode = [bootFailureCode] { return bootFailureCode; };
        services.mSetSurfaceLocked = [this](bool locked) { mLocks << locked; };
        services.mUsers = &mUsers;
        services.mFXRack = rack;
        mDialog = std::make_unique<cUserInterfaceDialog>(hostMode, nullptr, services);
    }
    ~sDialogFixture() { mDialog.reset(); }

    void Start()
    {
        mDialog->InitialEnquiryComplete();
        mDialog->UserProfileInquiryComplete();
    }
    // Logs user 1 in and lets the queued end of the initial login run.
    void LogIn()
    {
        mUsers.LoginUser(1, kHash, nullptr);
        QCoreApplication::processEvents();
    }
    QString CurrentHolderName() const
    {
        cFormHolder* holder = mDialog->GetCurrentFormHolder();
        return holder != nullptr ? holder->objectName() : QString();
    }

    vxtest::cReportCapture mReports; // the managers' peers are missing
    sHolderRun mRun;
    cUIUserProfileManager mUsers { "" };
    QList<bool> mLocks;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
};

} // namespace shelltest
