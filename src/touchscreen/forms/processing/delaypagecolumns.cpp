/*
 * Builds the tabs and columns of a delay page and shows which delay field the external control
 * edits. The tabs come first, as a column is created on a tab page. The returned structs are plain
 * sets of pointers and delete nothing. Marking takes two calls: CanMarkDelayField tells whether it
 * is allowed, and MarkDelayField does it without checking again.
 */
#include "touchscreen/forms/processing/delaypagecolumns.h"

#include "console/channels/channel.h"
#include "console/managers/uiuserprofilemanager.h"
#include "net/core/errorreport.h"
#include "touchscreen/forms/delayunits/delayunitsform.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/constants/uitranslators.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/valuewidget.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/framework/formbase.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "ui/switches/switchwidget.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabgroup.h"
#include "ui/tabs/tabwidget.h"
#include "ui/tabs/tabwidgetstyle.h"
#include "ui/toolbars/southtoolbarcontextmenu.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui/widgets/styledpanel.h"

#include <QGridLayout>

sDelayTabs CreateDelayTabs(cFormBase* page, cTabWidget* tabWidget, const QStringList& labels, int gridMargin,
                           int horizontalSpacing)
{
    sDelayTabs tabs;
    tabs.mGroup = new cTabGroup;
    // Grids and tabs are appended together, so index i in both lists belongs to labels[i]. An
    // empty label list still gives a group, with no tabs in it.
    for (const QString& label : labels) {
        auto* tabPage = new QWidget(page);
        auto* grid = new QGridLayout(tabPage);
        grid->setContentsMargins(gridMargin, gridMargin, gridMargin, gridMargin);
        grid->setHorizontalSpacing(horizontalSpacing);
        grid->setVerticalSpacing(0);
        auto* tab = new cTab(label, tabPage);
        tab->setObjectName(label + QStringLiteral(" Tab"));
        tab->SetVisible(true);
        tabs.mGrids.append(grid);
        tabs.mTabs.append(tab);
        tabs.mGroup->AddTab(tab);
    }
    tabWidget->SetupWithOwnTabBar(40, 0, &kJoinedRowTabStyle);
    tabWidget->AddTabGroup(tabs.mGroup);
    return tabs;
}

// Creates the controls with their drivers, then the blockers, then the labelled cell. `channel`
// must not be null, as its name is read and its signal connected.
sDelayColumn CreateDelayColumn(cFormBase* page, QWidget* tabPage, const QString& header, cChannel* channel,
                               const char* fieldDriverName, const char* bypassDriverName, UWORD upper,
                               eUserPermissions permission)
{
    const sFontAndColour* white = &FC_SWIS_BLKCN_12_255_255_255;
    sDelayColumn column;
    column.mField = new cValueWidget(tabPage);
    column.mField->Setup(white, 1);
    column.mField->SetTextLayout(cKivUIUtility::ALIGN_CENTRE, 0);
    column.mField->setFixedSize(90, 60);
    // The field starts in the format of the first entry of the units table, whatever units the
    // page uses; changing them is up to the caller, through mDelayWrapper.
    column.mDelayWrapper =
        new cUserControlDriverWrapper(kDelayUnitsTable[0].mFormat, column.mField, fieldDriverName, 0, upper, 0,
                                      cExternalControllerManagerBase::GetInstalled(), eControlRepresentation::DELTA);
    column.mField->ConnectValueInterpreter(column.mDelayWrapper->GetValueInterpreter());

    column.mBypass = new cSwitchWidget(tabPage);
    column.mBypass->SetStyle(RED_LATCH_KEY_STYLE);
    column.mBypass->SetLabel(cUICommonTr::tr("Bypass", "Processing control"), white, &FC_SWIS_BLKCN_12_0_0_0,
                             &FC_SWIS_BLKCN_12_128_128_128);
    column.mBypass->setFixedSize(90, 40);
    column.mBypassWrapper = new cSwitchControlDriverWrapper(column.mBypass, bypassDriverName);

    // The field and the switch each get their own blocker for the same permission. The column
    // keeps no pointer to either.
    new cPermissionBlockingWidget(column.mField, page, permission);
    new cPermissionBlockingWidget(column.mBypass, page, permission);

    column.mHeaderDisplay = new cTextDisplay(header, white, nullptr);
    column.mNameDisplay = new cTextDisplay(channel->GetName(), white, nullptr);
    // Two nested components make the cell: header and name form the inner one, which is then
    // joined with the field. The bypass switch is not part of mCell, so the caller has to place it
    // separately.
    auto* inner = new cLabeledComponent(column.mHeaderDisplay, column.mNameDisplay, nullptr);
    column.mCell = new cLabeledComponent(inner, column.mField, tabPage);
    // The name is read once above, and this keeps it current. Qt drops the connection when the
    // channel or the display is destroyed.
    QObject::connect(channel, &cChannel::ChannelNameChanged, column.mNameDisplay, &cTextDisplay::TextChanged);
    return column;
}

bool CanMarkDelayField(const cFormBase* page, const cSouthToolbarContextMenu* menu, eUserPermissions permission)
{
    if (!page->IsActive())
        return false;
    // A null menu counts as closed.
    if (menu != nullptr && (menu->IsOpening() || menu->IsOpen()))
        return false;
    // A missing holder is treated like a missing user profile manager: no permission is asked for
    // and marking is allowed.
    const cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    const cUIUserProfileManager* users = holder != nullptr ? holder->GetUIUserProfileManager() : nullptr;
    return users == nullptr || users->CurrentUserHasPermission(permission);
}

// `selected` must not be null, as both paths call it.
void MarkDelayField(const QList<cValueWidget*>& fields, cValueWidget* selected)
{
    const cExternalControllerManagerBase* manager = cExternalControllerManagerBase::GetInstalled();
    if (manager != nullptr && manager->IsConnectOnSelectEnabled()) {
        // Here the field only asks for a connection; the marks of the other fields are not
        // touched.
        selected->PublicRequestConnection();
        return;
    }
    for (cValueWidget* field : fields)
        field->DisconnectedFromExternalControl();
    // Has to follow the loop: `fields` may contain `selected`, and the loop would otherwise detach
    // it again.
    selected->ConnectedToExternalControl();
}
