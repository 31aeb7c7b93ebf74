/*
 * Each setter stores the new value before it emits, so a slot that reads the tab sees the new
 * state. A visibility change also goes to the groups directly, after the signal, so that they can
 * pick another current tab.
 */
#include "ui/tabs/tab.h"

#include "ui/framework/formbase.h"
#include "ui/tabs/tabgroup.h"

cTab::cTab(const QString& label, QWidget* page, tLeaveCheck leaveCheck)
    : mLabel(label)
    , mPage(page)
    , mLeaveCheck(std::move(leaveCheck))
{
    setObjectName(label + QStringLiteral(" Tab"));
}

cTab::~cTab() = default;

void cTab::SetLabel(const QString& label)
{
    mLabel = label;
    emit LabelChanged(label);
}

void cTab::SetIcon(const QImage& icon)
{
    mIcon = icon;
    emit IconChanged(icon);
}

void cTab::SetVisible(bool visible)
{
    if (visible == mIsVisible)
        return;
    mIsVisible = visible;
    emit IsVisibleChanged(visible);
    // A group may change the current tab of another group through its controller: walk a copy.
    const QList<cTabGroup*> groups = mGroups;
    for (cTabGroup* group : groups)
        group->TabVisibilityChanged(this, visible);
}

bool cTab::CanLeave() const
{
    return mLeaveCheck ? mLeaveCheck() : true;
}

void cTab::AddToGroup(cTabGroup* group)
{
    mGroups.append(group);
}

void cTab::RemoveFromGroup(cTabGroup* group)
{
    // Drops a single entry, and the tab is gone once the list is empty: the caller must not touch
    // it afterwards.
    mGroups.removeOne(group);
    if (mGroups.isEmpty())
        delete this;
}

cTab* CreateFormTab(const QString& label, cFormBase* form)
{
    // The QPointer turns null when the form is destroyed, so the check then lets the tab go.
    QPointer<cFormBase> guardedForm(form);
    return new cTab(label, form, [guardedForm] { return guardedForm ? guardedForm->IsLeaveAllowed() : true; });
}
