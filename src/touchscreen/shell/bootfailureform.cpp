/*
 * Builds the labels, buttons, popups and tabs once, in the constructor, and after that only reacts
 * to presses. A press displays the matching popup and changes nothing else. The answer comes back
 * through ActionPopupResult, which compares the popup pointer with the two members to choose
 * between restart and shutdown. The action itself belongs to the cUserInterfaceDialog that hosts
 * the page, looked up through the form holder when the answer arrives.
 */
#include "touchscreen/shell/bootfailureform.h"
#include "touchscreen/forms/utility/eventlogform.h"
#include "touchscreen/forms/utility/firmwareupdateform.h"

#include "net/core/errorreport.h"
#include "touchscreen/shell/shellseams.h"
#include "touchscreen/shell/userinterfacedialog.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/constants/uitranslators.h"
#include "ui/framework/formholder.h"
#include "ui/framework/popupmessage.h"
#include "ui/tabs/tabbar.h"
#include "ui/tabs/tabgroup.h"
#include "ui/tabs/tabwidgetstyle.h"
#include "ui_bootfailureform.h"

#include <QCoreApplication>

namespace {

// "Retry" and "Power Down": momentary buttons with white, black and grey labels.
void SetUpButton(cSwitchWidget* button, const QString& label)
{
    button->SetStyle(GREY_KEY_STYLE);
    button->SetLabel(label, &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0, &FC_SWIS_BLKCN_12_128_128_128);
}

} // namespace

cBootFailureForm::cBootFailureForm(int reason, QWidget* parent)
    : cFormBase(parent)
    , mUi(new Ui::cBootFailureForm)
{
    SetHelpLinks(QStringLiteral("BootFailure"));
    mUi->setupUi(this);
    mUi->mNorthToolbar->SetTitle(tr("Boot Failure", "Page title"));

    // The bounds must match the cases of GetReasonText. If a case 8 were added there alone, the
    // page would show its text and still report an error here. An unknown reason does not stop the
    // construction, so the page comes up with its buttons and tabs all the same.
    if (reason < 1 || reason > 7)
        VX_REPORT_ERROR("Unhandled boot failure");
    mUi->mBootStatusLabel->SetFontAndColour(&FC_SWIS_BLKCN_16_180_180_180);
    mUi->mBootStatusLabel->SetText(GetReasonText(reason));

    SetUpButton(mUi->mRetryButton, cUICommonTr::tr("Retry", "Button label"));
    connect(mUi->mRetryButton, &cSwitchWidget::Released, this, &cBootFailureForm::RetryButtonClicked);
    SetUpButton(mUi->mPowerDownButton, cUICommonTr::tr("Power Down", "Button label"));
    connect(mUi->mPowerDownButton, &cSwitchWidget::Released, this, &cBootFailureForm::PowerDownButtonClicked);

    mRetryPopup = new cPopupMessage(this, cUICommonTr::tr("Retry?"),
                                    QCoreApplication::translate("Common Popup Messages",
                                                                "This will restart the desk.\nContinue?"),
                                    BUTTONS_YES_NO, 4, true, true);
    mPowerDownPopup = new cPopupMessage(this, cUICommonTr::tr("Power Down?"),
                                        QCoreApplication::translate("Common Popup Messages",
                                                                    "Shut down the desk.\nContinue?"),
                                        BUTTONS_YES_NO, 4, true, true);

    // Both forms are made without a parent and registered with AddSubForm before they go into a
    // tab. The group must hold its tabs before the tab widget is given it and told to show it.
    auto* group = new cTabGroup;
    auto* eventLog = new cEventLogForm(nullptr, nullptr, true);
    AddSubForm(eventLog);
    group->AddNewTab(tr("Diagnostics", "Tab label"), eventLog);
    auto* firmware = new cFirmwareUpdateForm(nullptr);
    AddSubForm(firmware);
    group->AddNewTab(tr("Firmware", "Tab label"), firmware);
    mUi->mTabWidget->SetupWithOwnTabBar(40, 0, &kJoinedRowTabStyle);
    mUi->mTabWidget->AddTabGroup(group);
    mUi->mTabWidget->ShowTabGroup(group);
}

cBootFailureForm::~cBootFailureForm()
{
    delete mUi;
}

QString cBootFailureForm::GetReasonText(int reason)
{
    switch (reason) {
    case 1:
        return QStringLiteral("Failed to connect to DSP board");
    case 2:
        return QStringLiteral("Failed to connect to motor faders");
    case 3:
        return QStringLiteral("Failed to connect to surface processing board");
    case 4:
        return QStringLiteral("Failed to program QJ FPGA");
    case 5:
        return QStringLiteral("Failed to program Quorl FPGA");
    case 6:
        return QStringLiteral("Failed to program DSPs");
    case 7:
        return QStringLiteral("USB audio link failure");
    default:
        return QStringLiteral("Unhandled boot failure");
    }
}

void cBootFailureForm::RetryButtonClicked()
{
    mRetryPopup->Display();
}

void cBootFailureForm::PowerDownButtonClicked()
{
    mPowerDownPopup->Display();
}

void cBootFailureForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    // Any answer but the positive one ends here, so dismissing a question leaves the desk as it
    // was.
    if (result != MESSAGE_RESULT_POSITIVE)
        return;
    cFormHolder* holder = GetFormHolder();
    // The cast gives null when the host is some other kind of dialog, and a page without a holder
    // has no dialog at all. In both cases the answer is dropped.
    auto* dialog = holder != nullptr ? dynamic_cast<cUserInterfaceDialog*>(holder->GetDialog()) : nullptr;
    if (dialog == nullptr)
        return;
    if (popup == mRetryPopup)
        dialog->Restart();
    else if (popup == mPowerDownPopup)
        dialog->ShutDown();
}
