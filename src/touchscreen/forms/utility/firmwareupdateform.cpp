/*
 * Fills the version page in the constructor and then waits for two events. Releasing the button
 * opens a Yes/No popup, whose answer comes back to ActionPopupResult; a Yes there creates the
 * marker file and then asks the host for a restart. The version texts are copied into their
 * displays while the page is made, so a later change in the holder does not reach an existing
 * page.
 */
#include "touchscreen/forms/utility/firmwareupdateform.h"

#include "net/core/errorreport.h"
#include "net/files/uifirmwareversions.h"
#include "net/services/datafolders.h"
#include "net/services/ownfiles.h"
#include "touchscreen/forms/utility/utilitypageservices.h"
#include "ui/constants/styles.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/framework/popupmessage.h"
#include "ui/framework/touchscreenhost.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui_firmwareupdateform.h"

#include <QCoreApplication>
#include <QFile>

cFirmwareUpdateForm::cFirmwareUpdateForm(QWidget* parent, std::optional<bool> bootFailure)
    : cFormBase(parent)
    , mUi(std::make_unique<Ui_cFirmwareUpdateForm>())
{
    SetHelpLinks(QStringLiteral("FirmwareUpdate"));
    mUi->setupUi(this);

    const std::pair<cTextDisplay*, QString> labels[] = {
        { mUi->mFirmwareLabel, tr("Firmware:") },
        { mUi->mSurfaceLabel, tr("Surface Board Driver:") },
        { mUi->mDSPLabel, tr("DSP Board Driver:") },
        { mUi->mMotorFaderLabel, tr("Motor Fader Driver:") },
        { mUi->mHelpLabel, tr("Help Set:") },
        { mUi->mOperatingSystemLabel, tr("Operating System:") },
    };
    for (const auto& [label, text] : labels) {
        label->SetFontAndColour(&FC_SWIS_BLKCN_16_180_180_180);
        label->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->SetText(text);
    }

    // Both the holder and its version object can be null. The page is still built then, with empty
    // version texts, except that the help set's version comes from GetHelpVersion() instead.
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    const cUIFirmwareVersions* versions = holder != nullptr ? holder->GetUIFirmwareVersions() : nullptr;
    const std::pair<cTextDisplay*, QString> values[] = {
        { mUi->mFirmwareVersion, versions != nullptr ? versions->GetFirmwareVersion() : QString() },
        { mUi->mSurfaceVersion, versions != nullptr ? versions->GetSurfaceBoardDriverVersion() : QString() },
        { mUi->mDSPVersion, versions != nullptr ? versions->GetDSPBoardDriverVersion() : QString() },
        { mUi->mMotorFaderVersion, versions != nullptr ? versions->GetMotorFaderDriverVersion() : QString() },
        { mUi->mHelpVersion, versions != nullptr ? versions->GetHelpSetVersion() : GetHelpVersion() },
        { mUi->mOperatingSystemVersion, versions != nullptr ? versions->GetOperatingSystemVersion() : QString() },
    };
    for (const auto& [display, text] : values) {
        display->SetFontAndColour(&FC_SWIS_BLKCN_16_255_255_255);
        display->SetText(text);
    }

    mUi->mUpdateButton->SetStyle(GREY_KEY_STYLE);
    mUi->mUpdateButton->SetLabel(tr("Update"), &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0,
                                 &FC_SWIS_BLKCN_12_128_128_128);
    connect(mUi->mUpdateButton, &cSwitchWidget::Released, this, &cFirmwareUpdateForm::UpdateButtonClicked);

    // An explicit `bootFailure` wins, but the argument of value_or is evaluated either way, so the
    // discovery object is asked even when the caller has given the answer. With a boot failure no
    // blocker is made and the pointer stays null.
    if (!bootFailure.value_or(DiscoveryReportsBootFailure()))
        mPermissionBlocker = new cPermissionBlockingWidget(mUi->mUpdateButton, this, PERMISSION_UTILITY);

    mUpdatePopup = new cPopupMessage(
        this, tr("Firmware Update"),
        QCoreApplication::translate("Common Popup Messages", "This will restart the desk.\nContinue?"), BUTTONS_YES_NO,
        4, true, true);
}

cFirmwareUpdateForm::~cFirmwareUpdateForm() = default;

void cFirmwareUpdateForm::UpdateButtonClicked()
{
    mUpdatePopup->Display();
}

void cFirmwareUpdateForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    // A No, or an answer from another popup, ends here with nothing written.
    if (popup != mUpdatePopup || result != MESSAGE_RESULT_POSITIVE)
        return;
    const QString path = GetUpdateRequestedFile();
    QFile marker;
    // Opening the file is enough to create it; its presence is the message, so nothing is written
    // into it. The return on failure comes before the restart request because a restart without
    // the marker would bring no update.
    if (!OpenOwnFile(marker, path, eOwnFileAccess::Replace)) {
        VX_REPORT_ERROR("Couldn't create the update marker %s", qPrintable(path));
        return;
    }
    // Closed before the restart is requested, so this page no longer holds the file open when the
    // system goes down.
    marker.close();
    RequestTouchScreenHostSystemRestart();
}
