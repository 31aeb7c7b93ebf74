/*
 * Runs the page that selects the audio clock source and shows whether audio sync is locked. The
 * constructor puts a list and an LED into the placeholders of the generated layout, gives each a
 * driver and then links both drivers to prefixed unit objects. After that the drivers do the work,
 * the lock state reaching the LED through a signal. A blocking widget ties the whole page to the
 * audio settings permission.
 */
#include "touchscreen/forms/audio/audiosyncform.h"

#include "model/devices/clocksourceparameters.h"
#include "touchscreen/forms/audio/audiopagehelpers.h"
#include "ui/constants/styles.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/leddrivers.h"
#include "ui/framework/listselectionpopup.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/images/iconimages.h"
#include "ui/images/imagemanager.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui/widgets/ledwidget.h"
#include "ui_audiosyncform.h"

cAudioSyncForm::cAudioSyncForm(QWidget* parent)
    : cFormBase(parent)
    , mUi(new Ui_cAudioSyncForm)
{
    SetHelpLinks(QStringLiteral("AudioSync"));
    mUi->setupUi(this);

    mClockSourceList = new cListSelectionWidget(static_cast<cFormBase*>(this));
    mClockSourceList->CreatePopup(this);
    if (mClockSourceList->GetPopup() != nullptr)
        mClockSourceList->GetPopup()->SetHelpLinks(QStringLiteral("ClockSourceSelect"));
    // The order of the calls fixes the indexes: 0 is Internal, 1 is the option card.
    mClockSourceList->AddTextItem(tr("Internal"), false);
    mClockSourceList->AddTextItem(tr("Slave Option Card"), false);
    // Selected before the driver exists, so this initial choice cannot go out through it as a
    // user's change.
    mClockSourceList->SetSelectedIndex(0);
    mUi->mClockSourceSelect->Setup(tr("Audio Clock Source"), &FC_SWIS_BLKCN_12_255_255_255, mClockSourceList, 2, 0);
    mClockSourceDriver = new cListboxControlDriverWrapper(mClockSourceList->GetListbox(), "Audio Sync Source Select",
                                                          cExternalControllerManagerBase::GetInstalled(), 0);

    mSyncLockLED = new cLEDWidget(nullptr);
    const sImagePair& icons = cImageManager::Instance()->GetIconImages().GetTickCrossImages();
    // Copied into a member because SetImage is given its address; a local would be gone once the
    // constructor returns.
    mSyncLockImages = { icons.mFirst, icons.mSecond };
    mSyncLockLED->SetImage(&mSyncLockImages, true);
    mUi->mSyncLockIcon->Setup(tr("Audio Sync Lock"), &FC_SWIS_BLKCN_12_255_255_255, mSyncLockLED, 13, 0);
    mSyncLockDriver = new cLEDDriverQObject("Audio Sync Lock Icon LED", this);
    // Connected before the driver is linked below, so that no state it reports from then on is
    // missed.
    connect(mSyncLockDriver, &cLEDDriverQObject::StateChanged, mSyncLockLED, qOverload<UBYTE>(&cLEDWidget::SetLED));

    mClockSourceDriver->Link(audiopage::PrefixedNameReported(sAudioClockSourceParameters::kObjectName).constData(), sAudioClockSourceParameters::kSourceParameter,
                             0);
    mSyncLockDriver->Link(audiopage::PrefixedNameReported(sPLLLockedSourceParameters::kObjectName).constData(), sPLLLockedSourceParameters::kLockedParameter, 0);

    new cPermissionBlockingWidget(this, this, PERMISSION_AUDIO_SETTINGS);
}

cAudioSyncForm::~cAudioSyncForm()
{
    // Frees only the generated struct of pointers; the widgets it names are children of the form,
    // and QWidget's destructor deletes them afterwards.
    delete mUi;
    mUi = nullptr;
}

// Gives the captioned component rather than the list inside it; the pointer is valid only while
// the form exists.
QWidget* cAudioSyncForm::GetClockSourceComponent() const
{
    return mUi->mClockSourceSelect;
}

QWidget* cAudioSyncForm::GetSyncLockComponent() const
{
    return mUi->mSyncLockIcon;
}
