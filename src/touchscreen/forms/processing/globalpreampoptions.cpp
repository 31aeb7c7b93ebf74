/*
 * Releasing a button opens its confirmation popup, which is made on first need. The answer comes
 * back to ActionPopupResult, which tells the two questions apart by popup pointer and sets the
 * matching flag on the net object. ActionTick takes the flags and informs the object's own
 * parameters, and the links made in its constructor lead on to the manager. The page owns the net
 * object, and both creates and deletes it under the registry lock.
 */
#include "touchscreen/forms/processing/globalpreampoptions.h"

#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "net/records/preampoptionparameters.h"
#include "ui/constants/popupbuttons.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/framework/popupmessage.h"
#include "ui/switches/switchwidget.h"

namespace {

constexpr auto& kManagerName = sPreAmpOptionManagerParameters::kObjectName;
constexpr cParameterMethod kTrimOnSurfaceParameter = cGlobablPreAmpNetObject::kTrimOnSurfaceMethod;
constexpr cParameterMethod kPreampOnSurfaceParameter = cGlobablPreAmpNetObject::kPreampOnSurfaceMethod;
constexpr UWORD kAllToTrimMethod = sPreAmpOptionManagerParameters::kAllToTrim;
constexpr UWORD kAllToPreampMethod = sPreAmpOptionManagerParameters::kAllToPreamp;
constexpr int kWarningIcon = 0;

cSwitchWidget* MakeButton(QWidget* parent, QRect geometry, const QString& label)
{
    auto* button = new cSwitchWidget(parent);
    button->setGeometry(geometry);
    button->SetStyle(GREY_KEY_STYLE);
    button->SetMomentary(true);
    button->SetLabel(label, &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0, &FC_SWIS_BLKCN_12_128_128_128);
    return button;
}

} // namespace

cGlobablPreAmpNetObject::cGlobablPreAmpNetObject()
    : cNetObject("Global PreAmp Option", 2, true, false)
{
    // Both parameters are commands to the preamp option manager: each press acts again.
    MarkParameterKinds({ { IndexOf(kTrimOnSurfaceMethod), 2 } });
    AddParameterLinkingCommand(GetObjectName(), cParameterMethod(kTrimOnSurfaceParameter), kManagerName,
                               cParameterMethod(kAllToTrimMethod), false, 0, 0);
    AddParameterLinkingCommand(GetObjectName(), cParameterMethod(kPreampOnSurfaceParameter), kManagerName,
                               cParameterMethod(kAllToPreampMethod), false, 0, 0);
}

cGlobablPreAmpNetObject::~cGlobablPreAmpNetObject()
{
    // Done in this destructor because the flags and the ActionTick override still exist here; once
    // the body ends, virtual calls no longer reach this class.
    Unregister();
}

void cGlobablPreAmpNetObject::ActionTick()
{
    if (mTrimOnSurfaceRequested.exchange(false))
        Send(kTrimOnSurfaceParameter);
    if (mPreampOnSurfaceRequested.exchange(false))
        Send(kPreampOnSurfaceParameter);
}

void cGlobablPreAmpNetObject::Send(UWORD method)
{
    PrepareInform(mInformMessage, cParameterMethod(method), 1);
    // Both requests carry the same zero byte, so the method alone tells the manager which one was
    // made.
    mInformMessage.SetUBYTE(1, 0);
    InformEvent(mInformMessage);
}

cGlobalPreAmpOptions::cGlobalPreAmpOptions(QWidget* parent)
    : cFormBase(parent)
{
    mPreampOnSurfaceButton = MakeButton(this, QRect(30, 75, 150, 30), tr("Preamp on Surface"));
    mTrimOnSurfaceButton = MakeButton(this, QRect(30, 140, 150, 30), tr("Trim on Surface"));
    {
        // The lock spans the whole construction, in which the object adds its links, and ends with
        // this block before the signals are connected.
        cRegistryLocker locker;
        mGlobalPreAmpNetObject = new cGlobablPreAmpNetObject;
    }
    connect(mPreampOnSurfaceButton, &cSwitchWidget::Released, this, [this] { GetPreampOnSurfacePopup()->Display(); });
    connect(mTrimOnSurfaceButton, &cSwitchWidget::Released, this, [this] { GetTrimOnSurfacePopup()->Display(); });
}

cPopupMessage* cGlobalPreAmpOptions::GetPreampOnSurfacePopup()
{
    // The QPointer turns null if the popup is destroyed, so the next request builds a new one
    // instead of using a dangling pointer.
    if (!mPreampOnSurfacePopup)
        mPreampOnSurfacePopup =
            new cPopupMessage(this, tr("Preamp on Surface"), tr("Activate Preamp On Surface for all Input channels.\nContinue?"),
                              BUTTONS_YES_NO, kWarningIcon, true, true);
    return mPreampOnSurfacePopup.data();
}

cPopupMessage* cGlobalPreAmpOptions::GetTrimOnSurfacePopup()
{
    if (!mTrimOnSurfacePopup)
        mTrimOnSurfacePopup =
            new cPopupMessage(this, tr("Trim on Surface"), tr("Activate Trim On Surface for all Input channels.\nContinue?"),
                              BUTTONS_YES_NO, kWarningIcon, true, true);
    return mTrimOnSurfacePopup.data();
}

cGlobalPreAmpOptions::~cGlobalPreAmpOptions()
{
    // Held until the destructor's end, so the net object's Unregister() runs under it.
    cRegistryLocker locker;
    delete mGlobalPreAmpNetObject;
    mGlobalPreAmpNetObject = nullptr;
}

void cGlobalPreAmpOptions::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    // The null test matters: a popup not made yet is a null QPointer, so a null argument would
    // compare equal to it and set off a request nobody confirmed.
    if (result != MESSAGE_RESULT_POSITIVE || popup == nullptr)
        return;
    if (popup == mPreampOnSurfacePopup)
        mGlobalPreAmpNetObject->RequestPreampOnSurface();
    else if (popup == mTrimOnSurfacePopup)
        mGlobalPreAmpNetObject->RequestTrimOnSurface();
}
