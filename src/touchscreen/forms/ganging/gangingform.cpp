/*
 * Edits one gang at a time on a page of gang tabs, with a driver per gang holding the record
 * shared with the model. SelectGang copies a driver's record into the member and attribute forms,
 * edits stay in those forms, and Apply writes them back to the driver, while Cancel simply loads
 * the record again. Leaving a tab with unapplied edits parks the wanted tab until the popup is
 * answered. Records arriving from the model refresh the tab highlight and, for the gang on show,
 * the forms.
 */
#include "touchscreen/forms/ganging/gangingform.h"

#include "console/managers/uiuserprofilemanager.h"
#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "touchscreen/forms/ganging/gangattributeassignmentform.h"
#include "touchscreen/forms/ganging/gangdriverqobject.h"
#include "touchscreen/forms/ganging/gangmemberassignmentform.h"
#include "ui/constants/popupbuttons.h"
#include "ui/constants/styles.h"
#include "ui/controls/textdisplay.h"
#include "ui/framework/blockingwidget.h"
#include "ui/framework/popupmessage.h"
#include "ui/images/iconimages.h"
#include "ui/images/imagemanager.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/strips/channelstripwidget.h"
#include "ui/switches/switchwidget.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabbar.h"
#include "ui/toolbars/northtoolbar.h"
#include "ui/widgets/imagewidget.h"
#include "ui/widgets/styledpanel.h"
#include "ui_gangingform.h"

#include <QCoreApplication>

namespace {

constexpr int kNumberOfPermissions = 40;

void SetButton(cSwitchWidget* button, int style, const char* label)
{
    button->SetStyle(eSwitchStyle(style));
    button->SetLabel(QCoreApplication::translate("cUICommonTr", label, "Button label"), &FC_SWIS_BLKCN_12_255_255_255,
                     &FC_SWIS_BLKCN_12_0_0_0, &FC_SWIS_BLKCN_12_128_128_128);
    // Starts disabled; UpdateApplyResetButtons enables it once there is something to apply or to
    // discard.
    button->setEnabled(false);
}

void SetNotice(cImageWidget* icon, cTextDisplay* label, const QString& text)
{
    icon->SetImage(cImageManager::Instance()->GetIconImages().GetWarning22x22(), cImageWidget::SCALE_FIXED_SIZE);
    label->SetFontAndColour(&FC_SWIS_BLKCN_12_255_255_255);
    label->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->SetText(text);
}

void SetPanel(cStyledPanel* panel, const QString& title)
{
    panel->SetStyle(8, true);
    panel->SetTitle(title, 40, Qt::Vertical, Qt::AlignHCenter);
}

} // namespace

cGangingForm::cGangingForm(QWidget* parent)
    : cFormBase(parent)
    , mUi(new Ui_cGangingForm)
{
    SetHelpLinks(QStringLiteral("Ganging"));
    mUi->setupUi(this);

    mUi->mNorthToolbar->SetTitle(tr("Ganging", "Page title"));
    mUi->mTabBar->SetStyle(&kTabStyle);
    for (int gang = 0; gang < kNumberOfGangs; ++gang) {
        // Labels count from 1 while indexes count from 0: gang 0 is shown as "Gang 1".
        auto* tab = new cTab(tr("Gang %1", "%1:Gang number").arg(gang + 1), nullptr);
        tab->setParent(this);
        tab->setObjectName(tab->GetLabel() + QLatin1String(" Tab"));
        mUi->mTabBar->AddTab(tab);
    }
    SetPanel(mUi->mMembersPanel, tr("Members"));
    SetNotice(mUi->mGangFullIcon, mUi->mGangFullLabel, tr("Gang is full"));
    mUi->mGangFullFrame->hide();
    connect(mUi->mMemberAssignmentForm, &cGangMemberAssignmentForm::InformGangIsFull, mUi->mGangFullFrame,
            &QWidget::setVisible);
    SetNotice(mUi->mGangHasHiddenMembersIcon, mUi->mGangHasHiddenMembersLabel,
              tr("This gang contains channels which are not part of the current\nmixer config - pressing Apply will "
                 "remove them from the gang"));
    mUi->mGangHasHiddenMembersFrame->hide();
    connect(mUi->mMemberAssignmentForm, &cGangMemberAssignmentForm::InformGangHasHiddenMembers,
            mUi->mGangHasHiddenMembersFrame, &QWidget::setVisible);
    SetPanel(mUi->mAttributesPanel, tr("Attributes"));

    mAttributeBlockingWidget = new cBlockingWidget(mUi->mAttributeAssignmentForm, this);
    mAttributeBlockingWidget->SetBlocking(false);
    SetButton(mUi->mApplyButton, 29, "Apply");
    SetButton(mUi->mResetButton, 30, "Cancel");

    mUnsavedChangesPopup = new cPopupMessage(this, tr("Unsaved Changes"),
                                             tr("Settings for this gang have not been applied.\nApply now?"),
                                             BUTTONS_APPLY_DISCARD_CANCEL, 0, true, true, this);
    mBlockedTabIndex = kNoBlockedTab;

    {
        // The drivers must be constructed under the registry lock. They get no QObject parent, so
        // the destructor of this form has to delete them.
        cRegistryLocker lock;
        for (int gang = 0; gang < kNumberOfGangs; ++gang) {
            mGangDrivers[std::size_t(gang)] = new cGangDriverQObject(UBYTE(gang), nullptr);
            // The driver emits on the pump thread and this form lives on the GUI thread, so Qt's
            // automatic connection queues the call and the slot may touch widgets.
            connect(mGangDrivers[std::size_t(gang)], &cGangDriverQObject::ReceivedNewGangSettings, this,
                    &cGangingForm::ExternalStateChange);
        }
    }
    mUi->mMemberAssignmentForm->SetParentForm(this);
    connect(mUi->mMemberAssignmentForm, &cGangMemberAssignmentForm::StateChanged, this,
            &cGangingForm::InternalStateChange);
    connect(mUi->mAttributeAssignmentForm, &cGangAttributeAssignmentForm::StateChanged, this,
            &cGangingForm::InternalStateChange);
    // Connected before the first SelectGang below, so a strip type reported while that gang loads
    // already decides which attribute switches are visible.
    connect(mUi->mMemberAssignmentForm, &cGangMemberAssignmentForm::GangChannelStripTypeChanged,
            mUi->mAttributeAssignmentForm, &cGangAttributeAssignmentForm::SetGangChannelStripType);
    connect(mUi->mTabBar, &cTabBar::TabSelected, this, &cGangingForm::GangTabSelected);
    connect(mUi->mApplyButton, &cSwitchWidget::Released, this, &cGangingForm::ApplyButtonPressed);
    connect(mUi->mResetButton, &cSwitchWidget::Released, this, &cGangingForm::ResetButtonPressed);

    // A driver the model has not answered yet reports no members; its tab is corrected in
    // ExternalStateChange when the record comes in.
    for (int gang = 0; gang < kNumberOfGangs; ++gang)
        HighlightTab(UBYTE(gang), !mGangDrivers[std::size_t(gang)]->GetMembers().isEmpty());
    mUi->mTabBar->SetSelectedTab(0);
    SelectGang(0);

    if (cUIUserProfileManager* users = cKivUIManagerHolder::Instance()->GetUIUserProfileManager()) {
        connect(users, &cUIUserProfileManager::PermissionChanged, this, &cGangingForm::PermissionChanged);
        // The signal tells only of later changes, so the present state is fed through the same
        // slot once. PermissionChanged ignores all but the two ganging permissions.
        for (int p = 0; p < kNumberOfPermissions; ++p)
            PermissionChanged(users->CurrentUserHasPermission(eUserPermissions(p)), eUserPermissions(p));
    }
}

cGangingForm::~cGangingForm()
{
    delete mUi;
    mUi = nullptr;
    // Held until the loop below is done, because each driver unregisters itself in its destructor.
    cRegistryLocker lock;
    for (cGangDriverQObject*& driver : mGangDrivers) {
        delete driver;
        driver = nullptr;
    }
}

QList<sChannelStripKey> cGangingForm::GetGangMembers(UBYTE gang) const
{
    const cGangDriverQObject* driver = GetGangDriver(gang);
    return driver ? driver->GetMembers() : QList<sChannelStripKey> {};
}

void cGangingForm::HighlightTab(UBYTE gang, bool hasMembers)
{
    mUi->mTabBar->SetTabHighlighted(gang, hasMembers);
}

bool cGangingForm::MembersDiffer() const
{
    const cGangMemberAssignmentForm* members = mUi->mMemberAssignmentForm;
    return members->GetCurrentMembers() != members->GetAppliedMembers();
}

bool cGangingForm::AttributesDiffer() const
{
    const cGangAttributeAssignmentForm* attributes = mUi->mAttributeAssignmentForm;
    return attributes->GetCurrentAttributes() != attributes->GetAppliedAttributes();
}

bool cGangingForm::HasUnappliedChanges() const
{
    return MembersDiffer() || AttributesDiffer();
}

bool cGangingForm::CanApply() const
{
    // Hidden members count as something to apply, since applying removes them from the gang. With
    // no edits but a hidden member, Apply is enabled and Cancel is not, as there is no edit to
    // discard.
    return HasUnappliedChanges() || mUi->mMemberAssignmentForm->HasHiddenMembers();
}

void cGangingForm::UpdateApplyResetButtons()
{
    mUi->mApplyButton->setEnabled(CanApply());
    mUi->mResetButton->setEnabled(HasUnappliedChanges());
}

void cGangingForm::SelectGang(UBYTE gang)
{
    cGangDriverQObject* driver = GetGangDriver(gang);
    if (!driver)
        return;
    // Set before the forms load, so that a slot running during the load already sees the new gang.
    // Loading overwrites the current and applied attributes, so edits not yet applied are lost;
    // callers that want to keep them must ask first.
    mCurrentGang = gang;
    mUi->mMemberAssignmentForm->LoadMembers(driver->GetMembers());
    mUi->mAttributeAssignmentForm->LoadAttributes(driver->GetAttributes());
    UpdateApplyResetButtons();
    // Comes after LoadMembers because it reads the strip type from the member form.
    UpdateAttributeBlocking();
}

void cGangingForm::GangTabSelected(UBYTE TabIndex)
{
    if (TabIndex >= kNumberOfGangs)
        return;
    // Only real edits hold the change back; hidden members alone do not. With edits on gang 0,
    // choosing tab 3 stores 3 and shows the popup, and gang 0 stays loaded until the answer comes.
    if (HasUnappliedChanges()) {
        mBlockedTabIndex = TabIndex;
        mUnsavedChangesPopup->Display();
        return;
    }
    mUi->mTabBar->SetSelectedTab(TabIndex);
    SelectGang(TabIndex);
}

void cGangingForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    switch (result) {
    case MESSAGE_RESULT_POSITIVE:
        if (popup == mUnsavedChangesPopup) {
            // Must come before the tab change: Apply writes to the driver of mCurrentGang, which
            // the tab change replaces. The other way round, the edits would already be overwritten
            // by the new gang's record.
            ApplyButtonPressed();
            PerformBlockedTabChange();
        }
        break;
    case MESSAGE_RESULT_NEGATIVE:
        if (popup == mUnsavedChangesPopup) {
            ResetButtonPressed();
            PerformBlockedTabChange();
        }
        break;
    default:
        // Any other answer drops the waiting tab and leaves the edits as they are on the current
        // gang.
        mBlockedTabIndex = kNoBlockedTab;
        break;
    }
}

void cGangingForm::PerformBlockedTabChange()
{
    // Reached only after a positive or negative answer to the unsaved changes popup, so a tab
    // should be waiting; without one there is no valid gang index to select.
    if (mBlockedTabIndex == kNoBlockedTab) {
        VX_REPORT_ERROR("No blocked tab change to resume!");
        return;
    }
    const UBYTE gang = mBlockedTabIndex;
    mUi->mTabBar->SetSelectedTab(gang);
    SelectGang(gang);
    mBlockedTabIndex = kNoBlockedTab;
}

void cGangingForm::ApplyButtonPressed()
{
    cGangMemberAssignmentForm* members = mUi->mMemberAssignmentForm;
    cGangAttributeAssignmentForm* attributes = mUi->mAttributeAssignmentForm;
    cGangDriverQObject* driver = GetGangDriver(mCurrentGang);
    // Both decisions are taken before anything is stored, since SetAppliedMembers and
    // SetAppliedAttributes below change what the comparisons return.
    const bool applyMembers = MembersDiffer() || members->HasHiddenMembers();
    const bool applyAttributes = AttributesDiffer();
    const cGangAttributeAssignmentForm::tAttributes current = attributes->GetCurrentAttributes();
    if (applyMembers) {
        const QList<sChannelStripKey> keys = members->GetMembersToApply();
        // One call for both parts, so that the driver cannot send a record with just one of them
        // changed.
        if (applyAttributes)
            driver->SetMembersAndAttributes(keys, current);
        else
            driver->SetMembers(keys);
        HighlightTab(mCurrentGang, !keys.isEmpty());
        // The list given to the driver also becomes the applied one, so later edits are compared
        // with what was really stored.
        members->SetAppliedMembers(keys);
        mUi->mGangHasHiddenMembersFrame->hide();
    } else if (applyAttributes) {
        // The members in the driver's record are left untouched.
        driver->SetAttributes(current);
    }
    if (applyAttributes)
        attributes->SetAppliedAttributes(current);
    UpdateApplyResetButtons();
}

void cGangingForm::ResetButtonPressed()
{
    // Reloads from the driver rather than from the forms' applied copies, so the page shows the
    // latest record the driver holds, whether applied here or received from the model.
    SelectGang(mCurrentGang);
}

void cGangingForm::InternalStateChange()
{
    UpdateApplyResetButtons();
}

void cGangingForm::ExternalStateChange()
{
    auto* driver = qobject_cast<cGangDriverQObject*>(sender());
    if (!driver) {
        VX_REPORT_ERROR("Received gang change from non-cGangDriverQObject. This should not happen.");
        return;
    }
    const UBYTE gang = driver->GetGangIndex();
    // The tab is updated for whichever gang changed, but the forms reload only for the gang on
    // show. A record for gang 2 while gang 0 is open changes one tab and leaves the edits on gang
    // 0 alone.
    HighlightTab(gang, !driver->GetMembers().isEmpty());
    if (gang == mCurrentGang)
        SelectGang(gang);
}

void cGangingForm::PermissionChanged(bool allowed, eUserPermissions permission)
{
    if (permission == PERMISSION_INPUT_GANGING)
        mInputGangingAllowed = allowed;
    else if (permission == PERMISSION_MIX_GANGING)
        mMixGangingAllowed = allowed;
    else
        return;
    // Applied at once, so a permission change takes effect on the open gang without selecting it
    // again.
    UpdateAttributeBlocking();
}

void cGangingForm::UpdateAttributeBlocking()
{
    const int type = int(mUi->mMemberAssignmentForm->GetGangChannelStripType());
    bool blocking = false;
    // Types 1 to 3 depend on the input ganging permission; 4, 5 and 8 to 11 on the mix one. Type 2
    // without the input permission is blocked whatever the mix permission says. Types outside
    // these ranges, including 0 for an empty gang, are not blocked.
    if (type >= 1 && type <= 3)
        blocking = !mInputGangingAllowed;
    else if (type == 4 || type == 5 || (type >= 8 && type <= 11))
        blocking = !mMixGangingAllowed;
    mAttributeBlockingWidget->SetBlocking(blocking);
}

bool cGangingForm::IsChannelInOtherGang(const sChannelStripKey& key)
{
    for (int gang = 0; gang < kNumberOfGangs; ++gang) {
        // The gang on show is skipped, as a channel already in it is no conflict. The check reads
        // the drivers' records, which include applied changes that have not been sent yet.
        if (gang == mCurrentGang || !mGangDrivers[std::size_t(gang)]->IsChannelInGang(key))
            continue;
        // The previous notice is deleted first, so repeated attempts do not pile up popups. The
        // search ends at the first gang found; a match at index 4 is announced as gang 5.
        delete mChannelInGangPopup;
        mChannelInGangPopup = new cPopupMessage(
            this, tr("Channel Already In Gang"), tr("This channel is already part of gang %1", "%1:Gang number").arg(gang + 1),
            BUTTONS_OK, 0, true, true, this);
        mChannelInGangPopup->Display();
        return true;
    }
    return false;
}
