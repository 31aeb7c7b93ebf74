// What the strip assignments page's tests share: the page of a console model in a form holder on
// the UI managers (real "UI Bank Switcher Manager" and preferences manager in a temporary data
// tree), stand-ins of the middle and right bank switchers, another listener of the manager, and
// the builder's messages delivered while the page waits for the builder.
#pragma once

#include "console/managers/uibankswitchermanager.h"
#include "net/files/preferencesmanager.h"
#include "support/fakemodelobject.h"
#include "support/temporarydatatree.h"
#include "support/uimanagerholderrun.h"
#include "touchscreen/forms/control/controltesthelpers.h"
#include "touchscreen/forms/control/stripassignmentsform.h"
#include "ui/framework/formholder.h"
#include "ui/strips/striplayoutmanager.h"
#include "ui/strips/striplayoutrow.h"
#include "ui/switches/radiobuttoncontainer.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabbar.h"
#include "ui/tabs/tabgroup.h"
#include "ui/tabs/tabwidget.h"
#include "ui_stripassignmentsform.h"

#include <memory>

namespace stripassigntest {

using Events = QList<sUIStripAssignmentEvent>;

inline sChannelStripKey Key(eChannelStripType type, int number)
{
    return { type, UBYTE(number) };
}

inline sMixerConfigurationSettings Mixer()
{
    sMixerConfigurationSettings mixer;
    mixer.mNumberOfMonoGroups = 2;
    mixer.mNumberOfMonoAuxes = 4;
    mixer.mNumberOfStereoAuxes = 2;
    return mixer;
}

// Another listener of the manager, as the surface window would be.
struct sListener : cBankConfigurationChangeListener
{
    void BankConfigurationChanged(QList<sUIStripAssignmentEvent> events) override { mCalls.append(events); }
    QList<Events> mCalls;
};

// The page of a console model in a holder, the builder's messages delivered while it waits.
struct sPage
{
    // Without `shown` the test makes its own page.
    explicit sPage(int consoleID = 2, bool shown = true)
        : mRun(consoleID, Mixer())
    {
        cStripAssignmentsForm::SetBuilderIdleCheck([this] {
            Deliver();
            return true;
        });
        Manager()->AddBankConfigurationChangeListener(&mOther);
        if (!shown)
            return;
        mPage = new cStripAssignmentsForm(nullptr);
        mHolder = std::make_unique<cFormHolder>(nullptr, mPage);
        mHolder->resize(800, 520);
        mHolder->ActivateForm();
        mHolder->show();
        Deliver();
    }
    ~sPage()
    {
        mHolder.reset();
        Manager()->RemoveBankConfigurationChangeListener(&mOther);
        cStripAssignmentsForm::SetBuilderIdleCheck({});
    }
    void Deliver() { controltest::Deliver(mRun.mRuntime); }
    const Ui_cStripAssignmentsForm& Ui() const { return *mPage->GetLayout(); }
    cUIBankSwitcherManager* Manager() const { return mRun.mHolder->GetUIBankSwitcherManager(); }
    cPreferencesManager* Preferences() const { return mRun.mHolder->GetPreferencesManager(); }
    cStripLayoutManager* Grid(eBank bank) const { return mPage->GetStripLayoutManagerForBank(bank); }
    sChannelStripKey Shown(eBank bank, int layer, int strip) const
    {
        return Grid(bank)->GetStripKeys().value(layer).value(strip);
    }
    void ShowBank(int index)
    {
        const QList<cTab*>& tabs = mPage->GetDestinationGroup()->GetTabs();
        Ui().mDestinationTabWidget->RequestTabChangeToTab(tabs.at(index));
        Deliver();
    }
    void Layer(int layer)
    {
        mPage->GetLayerGroup()->SetSelectedButtonIndex(UBYTE(layer));
        Deliver();
    }
    int SelectedLayer() const { return mPage->GetLayerGroup()->GetSelectedButtonIndex(); }
    // A drag of `keys` hovering slot `slot` of a layer of the current bank, then dropped.
    void Hover(eBank bank, int layer, int slot, int count)
    {
        cStripLayoutManager* grid = Grid(bank);
        grid->ShowAt(grid->GetRows().at(layer), UBYTE(slot), true, UBYTE(count));
    }
    void Drop(eBank bank, int layer, int slot, const QList<sChannelStripKey>& keys)
    {
        Hover(bank, layer, slot, int(keys.size()));
        Grid(bank)->DropStrips(keys);
        Deliver();
    }
    bool Warns(QWidget* frame) const { return !frame->isHidden(); }

    vxtest::cTemporaryDataTree mTree;
    vxtest::sUIManagerHolderRun mRun;
    vxtest::cFakeModelObject mMiddleSwitcher { "Channel Middle Bank Switcher", 0x400 };
    vxtest::cFakeModelObject mRightSwitcher { "Channel Right Bank Switcher", 0x400 };
    sListener mOther;
    cStripAssignmentsForm* mPage = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

} // namespace stripassigntest
