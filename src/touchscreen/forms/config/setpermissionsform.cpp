#include "touchscreen/forms/config/setpermissionsform.h"

#include "console/managers/userpermissiongroups.h"
#include "net/core/errorreport.h"
#include "touchscreen/forms/config/permissionlistitem.h"
#include "ui/constants/styles.h"
#include "ui/constants/uitranslators.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/framework/formbase.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabwidgetstyle.h"
#include "ui/utility/kivuiutility.h"
#include "ui_setpermissionsform.h"

namespace setpermissionsform {

void SetUpButton(cSwitchWidget* button, eSwitchStyle style)
{
    button->SetStyle(style);
}

void LabelButton(cSwitchWidget* button, const QString& text)
{
    button->SetLabel(text, &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0, &FC_SWIS_BLKCN_12_128_128_128);
}

} // namespace setpermissionsform

cSetPermissionsForm::cSetPermissionsForm(const cUserProfile& profile, QWidget* parent)
    : QWidget(parent)
    , mUi(std::make_unique<Ui_cSetPermissionsForm>())
{
    SetupWidgets();
    ConnectSignals();
    LoadUserProfile(profile);
}

cSetPermissionsForm::~cSetPermissionsForm() = default;

void cSetPermissionsForm::SetupWidgets()
{
    using namespace setpermissionsform;
    mUi->setupUi(this);
    mUi->mMainPanel->SetStyle(3, true);
    mUi->mMainPanel->SetCornerRadius(7);

    mUi->mTabBar->SetStyle(&kJoinedRowTabStyle);
    for (int group = 0; group < kNumberOfPermissionGroups; ++group) {
        const QString label = cUserPermissionGroups::GetPermissionGroupName(eUserPermissionGroups(group));
        auto* tab = new cTab(label, nullptr);
        tab->setParent(mUi->mTabBar);
        tab->setObjectName(label + QStringLiteral(" Tab"));
        mUi->mTabBar->AddTab(tab);
    }
    mUi->mTabBar->SetSelectedTab(0);

    mUi->mTabPanel->SetStyle(10, true);
    mUi->mDetailsPanel->SetStyle(3, true);
    mUi->mDetailsTextDisplay->SetFontAndColour(&FC_SWIS_BLKCN_12_255_255_255);
    mUi->mDetailsTextDisplay->SetAlignment(Qt::AlignLeft); // the text stands at the top of its panel
    mUi->mDetailsTextDisplay->SetText(QString());

    mUi->mActiveButton->SetStyle(GREEN_LATCH_KEY_STYLE);
    mUi->mActiveButton->SetLabel(cUICommonTr::tr("Disabled", "Button label"), cUICommonTr::tr("Enabled", "Button label"),
                                 &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0,
                                 &FC_SWIS_BLKCN_12_128_128_128);
    SetUpButton(mUi->mEnableAllButton, GREY_KEY_STYLE);
    LabelButton(mUi->mEnableAllButton, cUICommonTr::tr("Enable All", "Button label"));
    SetUpButton(mUi->mDisableAllButton, GREY_KEY_STYLE);
    LabelButton(mUi->mDisableAllButton, cUICommonTr::tr("Disable All", "Button label"));
    SetUpButton(mUi->mApplyButton, GREEN_KEY_STYLE);
    LabelButton(mUi->mApplyButton, cUICommonTr::tr("Apply", "Button label"));
    SetUpButton(mUi->mCancelButton, RED_KEY_STYLE);
    LabelButton(mUi->mCancelButton, cUICommonTr::tr("Cancel", "Button label"));

    mListDriver = new cListboxControlDriverWrapper(mUi->mPermissionsSelect, kListDriverName,
                                                   cExternalControllerManagerBase::GetInstalled(), 1);
    mListDriver->setParent(mUi->mPermissionsSelect);
}

void cSetPermissionsForm::ConnectSignals()
{
    connect(mUi->mTabBar, &cTabBar::TabSelected, this, &cSetPermissionsForm::TabChanged);
    connect(mUi->mPermissionsSelect, &cListboxWidget::SelectedItemChanged, this,
            &cSetPermissionsForm::PermissionSelectionChanged);
    connect(mUi->mActiveButton, &cSwitchWidget::StateChangedSignal, this,
            &cSetPermissionsForm::ActiveButtonStateChanged);
    connect(mUi->mEnableAllButton, &cSwitchWidget::Released, this, &cSetPermissionsForm::EnableAllPressed);
    connect(mUi->mDisableAllButton, &cSwitchWidget::Released, this, &cSetPermissionsForm::DisableAllPressed);
    connect(mUi->mApplyButton, &cSwitchWidget::Released, this, &cSetPermissionsForm::ApplyButtonPressed);
    connect(mUi->mCancelButton, &cSwitchWidget::Released, this, &cSetPermissionsForm::CancelButtonPressed);
    TabChanged(0);
    mUi->mPermissionsSelect->SelectIndex(0);
}

void cSetPermissionsForm::TabChanged(UBYTE group)
{
    if (group >= kNumberOfPermissionGroups)
        return;
    mUi->mTabBar->SetSelectedTab(group);
    mCurrentGroup = group;
    FillPermissionList();
}

void cSetPermissionsForm::FillPermissionList()
{
    mSelectedRow = nullptr;
    mFilling = true;
    mUi->mPermissionsSelect->DeleteAllItems();
    const QList<eUserPermissions> permissions =
        cUserPermissionGroups::GetPermissionListForGroup(eUserPermissionGroups(mCurrentGroup));
    for (eUserPermissions permission : permissions) {
        auto* row = new cPermissionListItem(permission, mWorkingProfile.HasPermission(permission),
                                            mModificationsEnabled, mUi->mPermissionsSelect);
        connect(this, &cSetPermissionsForm::PermissionStateChanged, row, &cPermissionListItem::PermissionStateChanged);
        connect(this, &cSetPermissionsForm::ModificationsEnabledChanged, row,
                &cPermissionListItem::ModificationsEnabledChanged);
        connect(row, &cPermissionListItem::UserChangedPermission, this, &cSetPermissionsForm::UserChangedPermission);
        mUi->mPermissionsSelect->AddItem(row);
    }
    mUi->mPermissionsSelect->UpdateList();
    mFilling = false;
    mUi->mPermissionsSelect->SelectIndex(0);
    PermissionSelectionChanged();
}

void cSetPermissionsForm::PermissionSelectionChanged()
{
    if (mFilling)
        return;
    cListboxWidget* list = mUi->mPermissionsSelect;
    auto* row = list->IsValidIndex(list->GetSelectedIndex())
                    ? qobject_cast<cPermissionListItem*>(list->GetSelectedItem())
                    : nullptr;
    if (row == nullptr) {
        mSelectedRow = nullptr;
        VX_REPORT_ERROR("Selected list item is NULL");
        return;
    }
    mSelectedRow = row;
    mSelectedPermission = row->GetPermission();
    mUi->mActiveButton->SetState(row->IsGranted() ? 1 : 0);
    mUi->mDetailsTextDisplay->SetText(cKivUIUtility::GetUserPermissionDescription(mSelectedPermission));
}

void cSetPermissionsForm::UserChangedPermission(eUserPermissions permission, bool granted)
{
    if (mSelectedRow != nullptr && permission == mSelectedPermission)
        mUi->mActiveButton->SetState(granted ? 1 : 0);
    mWorkingProfile.SetPermission(granted, permission);
}

void cSetPermissionsForm::ActiveButtonStateChanged(UBYTE state)
{
    if (mSelectedRow == nullptr || !mModificationsEnabled)
        return;
    mSelectedRow->PermissionStateChanged(mSelectedRow->GetPermission(), state != 0);
    mWorkingProfile.SetPermission(state != 0, mSelectedRow->GetPermission());
}

void cSetPermissionsForm::SetAllShown(bool granted)
{
    if (!mModificationsEnabled)
        return;
    for (cAbstractListItem* item : mUi->mPermissionsSelect->GetItems()) {
        if (auto* row = qobject_cast<cPermissionListItem*>(item)) {
            row->PermissionStateChanged(row->GetPermission(), granted);
            mWorkingProfile.SetPermission(granted, row->GetPermission());
        }
    }
    if (mSelectedRow != nullptr)
        mUi->mActiveButton->SetState(mSelectedRow->IsGranted() ? 1 : 0);
}

void cSetPermissionsForm::EnableAllPressed()
{
    SetAllShown(true);
}

void cSetPermissionsForm::DisableAllPressed()
{
    SetAllShown(false);
}

void cSetPermissionsForm::SetPermissionState(bool granted, eUserPermissions permission)
{
    if (mWorkingProfile.HasPermission(permission) != granted) {
        mWorkingProfile.SetPermission(granted, permission);
        emit PermissionStateChanged(permission, granted);
    }
    if (mSelectedRow != nullptr && permission == mSelectedPermission)
        mUi->mActiveButton->SetState(granted ? 1 : 0);
}

void cSetPermissionsForm::LoadUserProfile(const cUserProfile& profile)
{
    for (int permission = 0; permission < cUserProfile::kNumberOfPermissions; ++permission) {
        const auto value = eUserPermissions(permission);
        SetPermissionState(profile.HasPermission(value), value);
    }
    mWorkingProfile = profile;
}

void cSetPermissionsForm::SetModificationsEnabled(bool enabled)
{
    if (enabled == mModificationsEnabled)
        return;
    mModificationsEnabled = enabled;
    mUi->mActiveButton->setEnabled(enabled);
    mUi->mEnableAllButton->setEnabled(enabled);
    mUi->mDisableAllButton->setEnabled(enabled);
    mUi->mApplyButton->setVisible(enabled);
    mUi->mCancelButton->SetLabelText(enabled ? cUICommonTr::tr("Cancel", "Button label")
                                             : cUICommonTr::tr("Close", "Button label"));
    emit ModificationsEnabledChanged(enabled);
}

void cSetPermissionsForm::ExternalCloseRequest(QPoint point)
{
    static_cast<void>(point);
}

void cSetPermissionsForm::Leave()
{
    mParentForm->RemoveFromLocalLayer(this);
}

void cSetPermissionsForm::ApplyButtonPressed()
{
    if (mParentForm == nullptr)
        return;
    Leave();
    emit Applied();
}

void cSetPermissionsForm::CancelButtonPressed()
{
    if (mParentForm == nullptr)
        return;
    Leave();
    emit Cancelled();
}
