/*
 * Shows the front panel of one FX unit at a time, together with the FX library form, and makes
 * panels as they are needed. mFXPanels holds them by unit number and mCurrentFXUnit tells which is
 * current; an empty entry means the panel is made when it is next needed. Selecting an FX channel
 * moves the current unit, while a program change drops a hidden panel and refreshes or rebuilds a
 * visible one. DropPanel deletes panels under the registry lock.
 */
#include "fxpanels/page/fxunitform.h"

#include "console/channels/channel.h"
#include "console/fxunits/fxrack.h"
#include "console/fxunits/fxunit.h"
#include "fxpanels/anatomy/fxpanelanatomy.h"
#include "fxpanels/framework/fxcontrolunitbase.h"
#include "fxpanels/page/fxform.h"
#include "fxpanels/page/fxlibraryform.h"
#include "fxpanels/page/fxpanelfactory.h"
#include "net/core/registryrouter.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/tabs/tabbar.h"
#include "ui/tabs/tabcontrollerabstract.h"
#include "ui/utility/widgetutility.h"

#include <QPointer>

cFXUnitForm::cFXUnitForm(cTabControllerAbstractQWidget* tabs, const sFXPageServices* services)
    : cFormBase(nullptr)
    , mServices(services ? *services : sFXPageServices::FromHolder())
{
    SetHelpLinks(QStringLiteral("FX"));
    mFXRack = mServices.mBack.mRack;
    mCurrentFXUnit = 0;
    mFXLibraryForm = new cFXLibraryForm("FXForm", 145, 155, this, mServices);
    mFXLibraryForm->setGeometry(0, 355, 145, 155);
    AddSubForm(mFXLibraryForm);
    if (mFXRack)
        if (cFXUnit* unit = mFXRack->GetFXUnit(mCurrentFXUnit))
            CreateFXPanel(unit);
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    if (holder) {
        connect(holder, &cKivUIManagerHolder::ChannelChanged, this, &cFXUnitForm::ChangeChannel);
        // The signal reports only later changes, so the channel already selected is applied once
        // by hand.
        ChangeChannel(holder->GetSelectedChannel());
    }
    if (mFXRack) {
        for (UBYTE i = 0; i < 8; ++i)
            if (cFXUnit* unit = mFXRack->GetFXUnit(i))
                connect(unit, &cFXUnit::IFXDSPProgTypeChanged, this, &cFXUnitForm::IFXDSPProgTypeChanged);
    }
    mFXLibraryForm->SetFXUnit(mCurrentFXUnit);
    if (tabs)
        connect(tabs, &cTabControllerAbstractQWidget::TabChanged, this, &cFXUnitForm::TabChanged);
    connect(mFXLibraryForm, &cFXLibraryForm::LibraryPopupAreaResized, this, &cFXUnitForm::UpdateFXRack);
}

cFXUnitForm::~cFXUnitForm() = default;

// The unit's own number picks the entry, which is overwritten without deleting what was there.
// Callers therefore come here only with an empty entry.
cFXControlUnitBase* cFXUnitForm::CreateFXPanel(cFXUnit* unit)
{
    const int n = unit->GetUnitNumber();
    cFXControlUnitBase* panel = CreateFXControlUnit("FXUnitForm", this, unit, mServices.mImages);
    mFXPanels[std::size_t(n)] = panel;
    panel->hide();
    panel->setGeometry(kPanelRect);
    AddSubForm(panel);
    // A panel made while the form is already on the screen missed the form's own activation, so
    // the current one is activated here.
    if (n == mCurrentFXUnit && isVisible())
        panel->ActivateForm();
    return panel;
}

void cFXUnitForm::DropPanel(int n)
{
    // The panel's drivers go with it: no message may reach one of them half destroyed.
    cRegistryLocker lock;
    cFXControlUnitBase* panel = mFXPanels[std::size_t(n)];
    // The panel leaves the sub form list before it is deleted, and its entry is cleared
    // afterwards, so neither keeps a pointer to a deleted object. Callers check that the entry is
    // not null.
    RemoveSubForm(panel);
    delete panel;
    mFXPanels[std::size_t(n)] = nullptr;
}

void cFXUnitForm::ChangeChannel(cChannel* channel)
{
    if (!channel || !mFXRack)
        return;
    const eChannelSlotType kind = channel->GetSlotType();
    // Selecting a channel of another kind leaves the present unit and panel as they are.
    if (kind != SLOT_FX_SEND && kind != SLOT_FX_RETURN)
        return;
    // Two neighbouring slots share one unit: slot indices 4 and 5 both give unit 2.
    const UBYTE unitNumber = UBYTE(channel->GetSlotIndex() / 2);
    cFXUnit* unit = mFXRack->GetFXUnit(unitNumber);
    if (unitNumber >= 8 || !unit)
        return;
    if (cFXControlUnitBase* old = mFXPanels[mCurrentFXUnit])
        old->hide();
    mChannel = channel;
    mCurrentFXUnit = unitNumber;
    cFXControlUnitBase* panel = mFXPanels[unitNumber];
    if (!panel)
        panel = CreateFXPanel(unit);
    panel->show();
    SetCurrentSubForm(panel);
    mFXLibraryForm->SetFXUnit(unitNumber);
}

void cFXUnitForm::IFXDSPProgTypeChanged(cFXUnit* unit)
{
    if (!unit || unit->GetUnitNumber() >= 8)
        return;
    const int n = unit->GetUnitNumber();
    cFXControlUnitBase* panel = mFXPanels[std::size_t(n)];
    if (!panel)
        return;
    // A panel off the screen goes at once, of whatever type: the one made when it is next shown
    // starts afresh (a reverb in normal mode on its first page). A panel on the screen is rebuilt
    // once the new type can be made, or refreshed within its type.
    if (!panel->isVisible()) {
        DropPanel(n);
        return;
    }
    // This comparison only decides whether pictures are passed along. RebuildPanel compares again
    // when it runs, as the unit's type can have changed by then.
    const bool otherType = unit->GetFXTypeId() != panel->GetFXType();
    // Only a panel of another type has new pictures to read.
    cFXForm::WhenPanelCanBeMade(this, otherType ? mServices.mImages : nullptr, unit->GetFXTypeId(),
                                [this, n, alive = QPointer<cFXUnit>(unit)] {
                                    // QPointer becomes null when the unit is deleted, so a
                                    // callback that comes after that does nothing.
                                    if (alive)
                                        RebuildPanel(alive, n);
                                });
}

void cFXUnitForm::RebuildPanel(cFXUnit* unit, int n)
{
    // The entry is read afresh because time can have passed since the request; null means the
    // panel was dropped in between.
    cFXControlUnitBase* panel = mFXPanels[std::size_t(n)];
    if (!panel)
        return;
    cRegistryLocker lock;
    // Within one type the panel object is kept and only told of the new program, as when one
    // reverb replaces another.
    if (unit->GetFXTypeId() == panel->GetFXType()) {
        panel->ProgTypeChanged();
        // The plate's legends name the new program's parameters.
        if (panel->PrintsLegends())
            cFXPanelAnatomy::PrintPlateLegends(panel);
        return;
    }
    // Off the screen (hidden meanwhile, or the tab's page is not shown): made again when shown.
    const bool shown = panel->isVisible();
    // The visibility was read first because panel dangles after this call. DropPanel takes the
    // registry lock again while it is held here, so the lock must allow nesting on one thread.
    DropPanel(n);
    if (!shown)
        return;
    cFXControlUnitBase* rebuilt = CreateFXPanel(unit);
    if (n == mCurrentFXUnit) {
        rebuilt->show();
        SetCurrentSubForm(rebuilt);
    }
}

void cFXUnitForm::TabChanged()
{
    mFXLibraryForm->SetLibraryOpen(false);
}

void cFXUnitForm::UpdateFXRack()
{
    if (cFXControlUnitBase* panel = mFXPanels[mCurrentFXUnit])
        UpdateLater(panel);
}

// Replaces a panel that was dropped while hidden. It returns when one exists, so showEvent and
// ActivateForm can both call it without making two.
void cFXUnitForm::ShowCurrentPanel()
{
    if (mFXPanels[mCurrentFXUnit] || !mFXRack)
        return;
    if (cFXUnit* unit = mFXRack->GetFXUnit(mCurrentFXUnit)) {
        cFXControlUnitBase* panel = CreateFXPanel(unit);
        panel->show();
        SetCurrentSubForm(panel);
    }
}

void cFXUnitForm::showEvent(QShowEvent* event)
{
    cFormBase::showEvent(event);
    ShowCurrentPanel();
}

void cFXUnitForm::ActivateForm()
{
    // Comes before the base class call, so that a panel made here is already a sub form when the
    // form is activated.
    ShowCurrentPanel();
    cFormBase::ActivateForm();
    mFXLibraryForm->ActivateForm();
}

void cFXUnitForm::DeactivateForm()
{
    cFormBase::DeactivateForm();
    mFXLibraryForm->DeactivateForm();
}
