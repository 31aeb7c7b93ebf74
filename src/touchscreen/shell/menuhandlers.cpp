/*
 * Creates the pages behind the menu switches, the login and the boot failure screen, and gives the
 * dialog their holders. A request for a holder or a page state first tests mFormHolder, a QPointer
 * that turns null when the holder is destroyed, and builds a new page and holder if it is. The
 * page pointers are plain and do not clear themselves, so they may be used only after that test.
 * Releasing memory either deletes the hidden holder with its page, so that the next request
 * rebuilds both, or trims sub-pages and keeps the holder.
 */
#include "touchscreen/shell/menuhandlers.h"

#include "fxpanels/page/fxform.h"
#include "touchscreen/forms/ganging/gangingform.h"
#include "touchscreen/forms/meters/parentmeteringform.h"
#include "touchscreen/forms/scenes/scenestabform.h"
#include "touchscreen/forms/setup/setupform.h"
#include "touchscreen/login/loginform.h"
#include "touchscreen/shell/bootfailureform.h"
#include "touchscreen/shell/outputspageinterface.h"
#include "touchscreen/shell/processingpageinterface.h"
#include "touchscreen/shell/shellseams.h"
#include "touchscreen/shell/userinterfacedialog.h"
#include "ui/framework/formholder.h"

#include <functional>

namespace {

// The handlers that make their holder on first use and free it whole when it is not on screen.
template <class tPage>
cFormHolder* HolderOnFirstUse(QPointer<cFormHolder>& holder, const std::function<cFormHolder*(cFormBase*)>& make)
{
    // The result of make is not needed: MakeFormHolder stores the new holder in mFormHolder, which
    // this reference names, so the return below sees it.
    if (holder == nullptr)
        make(new tPage(nullptr));
    return holder;
}

} // namespace

cProcessingMenuHandler::cProcessingMenuHandler(cUserInterfaceDialog* dialog)
    : cMenuHandlerBase(dialog)
{
}

void cProcessingMenuHandler::CreateFormHolder()
{
    mProcessingForm = MakeProcessingPage(mUserInterfaceDialog);
    MakeFormHolder(mProcessingForm->GetPage(), "mProcessingFormHolder");
}

cFormHolder* cProcessingMenuHandler::GetFormHolder()
{
    // A new page is returned as built; only an existing one has its current tab shown again, as
    // ReleaseMemory may have dropped that tab's page while the holder stayed.
    if (mFormHolder == nullptr)
        CreateFormHolder();
    else if (mProcessingForm != nullptr)
        mProcessingForm->ShowCurrentTabPage();
    return mFormHolder;
}

void cProcessingMenuHandler::ReleaseMemory()
{
    // The holder is tested too, because mProcessingForm keeps its old value if the holder is
    // destroyed elsewhere.
    if (mProcessingForm != nullptr && mFormHolder != nullptr)
        mProcessingForm->ReleaseMemory();
}

void cProcessingMenuHandler::SetScreenState(eScreenState state)
{
    // The state can be set before the page has ever been shown; the page is built here but not put
    // on screen.
    if (mFormHolder == nullptr)
        CreateFormHolder();
    mProcessingForm->SetScreenState(state);
}

cMeteringMenuHandler::cMeteringMenuHandler(cUserInterfaceDialog* dialog)
    : cMenuHandlerBase(dialog)
{
}

cFormHolder* cMeteringMenuHandler::GetFormHolder()
{
    return HolderOnFirstUse<cParentMeteringForm>(
        mFormHolder, [this](cFormBase* page) { return MakeFormHolder(page, "mMeteringFormHolder"); });
}

void cMeteringMenuHandler::ReleaseMemory()
{
    ReleaseHiddenFormHolder();
}

cFXMenuHandler::cFXMenuHandler(cUserInterfaceDialog* dialog)
    : cMenuHandlerBase(dialog)
{
}

void cFXMenuHandler::CreateFormHolder()
{
    sFXPageServices services = sFXPageServices::FromHolder();
    // A rack supplied by the dialog replaces the one from the default services; with none, the
    // default stays. The dialog is used without a null check, so this handler needs a real one.
    if (cFXRack* rack = GetUserInterfaceDialog()->GetServices().mFXRack)
        services.mBack.mRack = rack;
    mFXForm = new cFXForm(nullptr, &services);
    MakeFormHolder(mFXForm, "mFXFormHolder");
}

cFormHolder* cFXMenuHandler::GetFormHolder()
{
    if (mFormHolder == nullptr)
        CreateFormHolder();
    return mFormHolder;
}

cFXForm* cFXMenuHandler::GetFXForm()
{
    // Building the holder also sets mFXForm, so page and holder always come from the same
    // CreateFormHolder call.
    if (mFormHolder == nullptr)
        CreateFormHolder();
    return mFXForm;
}

void cFXMenuHandler::ReleaseMemory()
{
    // The page dies with its holder, so its pointer is cleared only when the holder was really
    // deleted. If the page is on screen the call returns false and the pointer stays valid.
    if (ReleaseHiddenFormHolder())
        mFXForm = nullptr;
}

cOutputsMenuHandler::cOutputsMenuHandler(cUserInterfaceDialog* dialog)
    : cMenuHandlerBase(dialog)
{
}

void cOutputsMenuHandler::CreateFormHolder()
{
    mOutputsForm = MakeOutputsPage();
    MakeFormHolder(mOutputsForm->GetPage(), "mOutputsFormHolder");
}

cFormHolder* cOutputsMenuHandler::GetFormHolder()
{
    if (mFormHolder == nullptr)
        CreateFormHolder();
    return mFormHolder;
}

void cOutputsMenuHandler::ReleaseMemory()
{
    // As with the FX page, the pointer is dropped only after the holder and page have gone.
    if (ReleaseHiddenFormHolder())
        mOutputsForm = nullptr;
}

void cOutputsMenuHandler::SetScreenState(eScreenState state)
{
    if (mFormHolder == nullptr)
        CreateFormHolder();
    mOutputsForm->SetScreenState(state);
}

cScenesMenuHandler::cScenesMenuHandler(cUserInterfaceDialog* dialog)
    : cMenuHandlerBase(dialog)
{
}

cFormHolder* cScenesMenuHandler::GetFormHolder()
{
    return HolderOnFirstUse<cScenesTabForm>(
        mFormHolder, [this](cFormBase* page) { return MakeFormHolder(page, "mScenesFormHolder"); });
}

void cScenesMenuHandler::ReleaseMemory()
{
    ReleaseHiddenFormHolder();
}

cGangingMenuHandler::cGangingMenuHandler(cUserInterfaceDialog* dialog)
    : cMenuHandlerBase(dialog)
{
}

cFormHolder* cGangingMenuHandler::GetFormHolder()
{
    return HolderOnFirstUse<cGangingForm>(
        mFormHolder, [this](cFormBase* page) { return MakeFormHolder(page, "mGangingFormHolder"); });
}

void cGangingMenuHandler::ReleaseMemory()
{
    ReleaseHiddenFormHolder();
}

cSetupMenuHandler::cSetupMenuHandler(cUserInterfaceDialog* dialog)
    : cMenuHandlerBase(dialog)
{
}

void cSetupMenuHandler::CreateFormHolder()
{
    mSetupForm = new cSetupForm(nullptr);
    MakeFormHolder(mSetupForm, "mSetupFormHolder");
}

cFormHolder* cSetupMenuHandler::GetFormHolder()
{
    if (mFormHolder == nullptr)
        CreateFormHolder();
    return mFormHolder;
}

void cSetupMenuHandler::ReleaseMemory()
{
    // Unlike the handlers that free everything, this keeps the setup page and its holder, so
    // mSetupForm remains usable afterwards.
    if (mSetupForm != nullptr && mFormHolder != nullptr)
        mSetupForm->ReleaseHiddenPages();
}

void cSetupMenuHandler::SetScreenState(eScreenState state)
{
    if (mFormHolder == nullptr)
        CreateFormHolder();
    mSetupForm->SetScreenState(state);
}

void cSetupMenuHandler::PrepareBrightnessPage()
{
    if (mFormHolder == nullptr)
        CreateFormHolder();
    // Only refreshes the dimmer; choosing the screen state is a separate SetScreenState call.
    mSetupForm->RefreshDimmer();
}

cLoginMenuHandler::cLoginMenuHandler(cUserInterfaceDialog* dialog)
    : cMenuHandlerBase(dialog)
{
    // Built at once, so GetLoginForm and GetWrapperPage return real pages straight after
    // construction.
    CreateFormHolder();
}

void cLoginMenuHandler::CreateFormHolder()
{
    mWrapperPage = new cFormBase(nullptr);
    mWrapperPage->SetHelpLinks(QStringLiteral("InitialLogin"));
    // The login form is a child of the wrapper and is deleted with it. A null dialog gives it a
    // null user manager.
    mLoginForm = new cLoginForm(true, mWrapperPage,
                                mUserInterfaceDialog != nullptr ? mUserInterfaceDialog->Users() : nullptr);
    // Placed by hand inside the wrapper: it spans x 5 to 795 and y 5 to 555.
    mLoginForm->setGeometry(5, 5, 790, 550);
    mWrapperPage->AddSubForm(mLoginForm);
    MakeFormHolder(mWrapperPage, "mLoginFormHolder");
}

cFormHolder* cLoginMenuHandler::GetFormHolder()
{
    if (mFormHolder == nullptr)
        CreateFormHolder();
    return mFormHolder;
}

cBootFailureMenuHandler::cBootFailureMenuHandler(cUserInterfaceDialog* dialog, int reason)
    : cMenuHandlerBase(dialog)
    , mReason(reason)
{
    // mReason is already set by the initialiser list, which the page needs as it is built here.
    CreateFormHolder();
}

void cBootFailureMenuHandler::CreateFormHolder()
{
    mBootFailureForm = new cBootFailureForm(mReason, nullptr);
    MakeFormHolder(mBootFailureForm, "mBootFailureFormHolder");
}

cFormHolder* cBootFailureMenuHandler::GetFormHolder()
{
    // True only if the holder made in the constructor has since been destroyed; the page is then
    // rebuilt with the same reason.
    if (mFormHolder == nullptr)
        CreateFormHolder();
    return mFormHolder;
}
