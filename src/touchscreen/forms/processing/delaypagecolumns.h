// What the input and mix delay pages share: the tabbed grid pages, one delay column (channel type
// and number over the channel name over the delay field, a "Bypass" switch under it, both guarded by
// the delay permission), the units and temperature the page keeps for its fields, and the marking
// of the selected channel's field as the one the external control edits.
//
// GUI thread only.
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/userprofile.h"
#include "net/records/valueformat.h"
#include "touchscreen/forms/delayunits/delayunitsmenu.h"

#include <QList>
#include <QString>
#include <QStringList>

class QGridLayout;
class QWidget;
class cChannel;
class cFormBase;
class cLabeledComponent;
class cSouthToolbarContextMenu;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTab;
class cTabGroup;
class cTabWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;

struct sDelayColumn
{
    cLabeledComponent* mCell = nullptr;
    cTextDisplay* mHeaderDisplay = nullptr;
    cTextDisplay* mNameDisplay = nullptr;
    cValueWidget* mField = nullptr;
    cUserControlDriverWrapper* mDelayWrapper = nullptr;
    cSwitchWidget* mBypass = nullptr;
    cSwitchControlDriverWrapper* mBypassWrapper = nullptr;
};

// The tab pages of a delay page: one page widget (child of `page`) with a grid per label, the tabs
// named after their labels with " Tab", one group holding them in order, the tab widget set up
// with its own 40-pixel bar in the joined row style. The tab widget owns the group.
struct sDelayTabs
{
    QList<QGridLayout*> mGrids;
    QList<cTab*> mTabs;
    cTabGroup* mGroup = nullptr;
};
sDelayTabs CreateDelayTabs(cFormBase* page, cTabWidget* tabWidget, const QStringList& labels, int gridMargin,
                           int horizontalSpacing);

// One column on `tabPage`: the field in the white 12-point style (90 x 60, value and units centred),
// its delta driver named `fieldDriverName` over 0 to `upper` in milliseconds, the bypass switch
// (style 35, 90 x 40) named `bypassDriverName`, the header cell following the channel's renames,
// and a permission blocker over the field and one over the switch.
sDelayColumn CreateDelayColumn(cFormBase* page, QWidget* tabPage, const QString& header, cChannel* channel,
                               const char* fieldDriverName, const char* bypassDriverName, UWORD upper,
                               eUserPermissions permission);

// Whether the delay page may mark a field now: active, its context menu neither opening nor open,
// and the logged-in user holding `permission` (no user-profile manager: permitted).
bool CanMarkDelayField(const cFormBase* page, const cSouthToolbarContextMenu* menu, eUserPermissions permission);

// Attaches `selected` when the external controller connects on select; otherwise shows every field
// as detached and then `selected` as attached, so exactly one field shows as attached.
void MarkDelayField(const QList<cValueWidget*>& fields, cValueWidget* selected);
