// The menu handlers of the touch-screen dialog, one per TFT menu switch (processing, metering, FX,
// outputs, scenes, ganging, setup), and those of the initial login and of the boot-failure screen.
//
// | handler          | page                 | holder name              | ReleaseMemory                      |
// | processing       | cProcessingForm      | "mProcessingFormHolder"  | the page's hidden sub-pages        |
// | metering         | cParentMeteringForm  | "mMeteringFormHolder"    | holder and page when not on screen |
// | FX               | cFXForm              | "mFXFormHolder"          | holder and page when not on screen |
// | outputs          | cOutputsForm         | "mOutputsFormHolder"     | holder and page when not on screen |
// | scenes           | cScenesTabForm       | "mScenesFormHolder"      | holder and page when not on screen |
// | ganging          | cGangingForm         | "mGangingFormHolder"     | holder and page when not on screen |
// | setup            | cSetupForm           | "mSetupFormHolder"       | the page's hidden sub-pages        |
// | login            | cLoginForm in a page | "mLoginFormHolder"       | nothing                            |
// | boot failure     | cBootFailureForm     | "mBootFailureFormHolder" | nothing                            |
//
// Pages are made without a parent on first use (the login and boot-failure pages at once, in the
// handler's constructor). GUI thread only.
#pragma once

#include "touchscreen/shell/menuhandlerbase.h"
#include "ui/constants/screenstates.h"

class cBootFailureForm;
class cFXForm;
class cLoginForm;
class cOutputsPageInterface;
class cProcessingPageInterface;
class cSetupForm;

class cProcessingMenuHandler : public cMenuHandlerBase
{
public:
    explicit cProcessingMenuHandler(cUserInterfaceDialog* dialog);

    // An existing page first rebuilds its current tab's page (a release may have taken it).
    cFormHolder* GetFormHolder() override;
    void ReleaseMemory() override;
    void SetScreenState(eScreenState state);
    cProcessingPageInterface* GetProcessingForm() const { return mProcessingForm; }

private:
    void CreateFormHolder();
    cProcessingPageInterface* mProcessingForm = nullptr;
};

class cMeteringMenuHandler : public cMenuHandlerBase
{
public:
    explicit cMeteringMenuHandler(cUserInterfaceDialog* dialog);
    cFormHolder* GetFormHolder() override;
    void ReleaseMemory() override;
};

class cFXMenuHandler : public cMenuHandlerBase
{
public:
    explicit cFXMenuHandler(cUserInterfaceDialog* dialog);
    cFormHolder* GetFormHolder() override;
    void ReleaseMemory() override;
    // The FX page, made with its holder on first use.
    cFXForm* GetFXForm();

private:
    void CreateFormHolder();
    cFXForm* mFXForm = nullptr;
};

class cOutputsMenuHandler : public cMenuHandlerBase
{
public:
    explicit cOutputsMenuHandler(cUserInterfaceDialog* dialog);
    cFormHolder* GetFormHolder() override;
    void ReleaseMemory() override;
    void SetScreenState(eScreenState state);

private:
    void CreateFormHolder();
    cOutputsPageInterface* mOutputsForm = nullptr;
};

class cScenesMenuHandler : public cMenuHandlerBase
{
public:
    explicit cScenesMenuHandler(cUserInterfaceDialog* dialog);
    cFormHolder* GetFormHolder() override;
    void ReleaseMemory() override;
};

class cGangingMenuHandler : public cMenuHandlerBase
{
public:
    explicit cGangingMenuHandler(cUserInterfaceDialog* dialog);
    cFormHolder* GetFormHolder() override;
    void ReleaseMemory() override;
};

class cSetupMenuHandler : public cMenuHandlerBase
{
public:
    explicit cSetupMenuHandler(cUserInterfaceDialog* dialog);
    cFormHolder* GetFormHolder() override;
    void ReleaseMemory() override;
    void SetScreenState(eScreenState state);
    // The brightness shortcut (screen state 1).
    void PrepareBrightnessPage();

private:
    void CreateFormHolder();
    cSetupForm* mSetupForm = nullptr;
};

// The initial login: a wrapper page (help "InitialLogin") holding the login page at (5, 5),
// 790 x 550, as its sub-page.
class cLoginMenuHandler : public cMenuHandlerBase
{
public:
    explicit cLoginMenuHandler(cUserInterfaceDialog* dialog);
    cFormHolder* GetFormHolder() override;
    cFormBase* GetWrapperPage() const { return mWrapperPage; }
    cLoginForm* GetLoginForm() const { return mLoginForm; }

private:
    void CreateFormHolder();
    cFormBase* mWrapperPage = nullptr;
    cLoginForm* mLoginForm = nullptr;
};

class cBootFailureMenuHandler : public cMenuHandlerBase
{
public:
    // `reason`: the unit's boot-failure code.
    cBootFailureMenuHandler(cUserInterfaceDialog* dialog, int reason);
    cFormHolder* GetFormHolder() override;
    cBootFailureForm* GetBootFailureForm() const { return mBootFailureForm; }

private:
    void CreateFormHolder();
    int mReason = 0;
    cBootFailureForm* mBootFailureForm = nullptr;
};
