// The settings panel of the MADI option card, bound to "<prefix>MADI Set-up Option Card": the
// redundant link switch (parameter 2), the input routing of the card's 64 inputs in blocks of
// eight from link 1 or 2 (parameter 5, a bit mask, shown while the redundant link is off) and the
// aux BNC connector's mode (parameter 3: rows "In 1 Thru", "Out 1 Mirror" and "Word Clock Out" for
// the values 0, 1 and 3). A mask or mode from the model sets the buttons and the row without
// sending anything back. GUI thread only.
#pragma once

#include "model/devices/madioptioncardparameters.h"
#include "net/core/vxtypes.h"

#include <QList>
#include <QWidget>
#include <memory>

class cFormBase;
class cListboxControlDriverWrapper;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cSwitchWidgetDriver;

namespace Ui {
class cMADIOptionCardForm;
}

class cMADIOptionCardForm : public QWidget
{
    Q_OBJECT

public:
    static constexpr auto& kSetupObjectName = sMADIOptionCardParameters::kObjectName;
    static constexpr int kNumberOfRoutingButtons = 8;
    static constexpr int kNumberOfAuxRows = 3;

    cMADIOptionCardForm(cFormBase* ownerForm, QWidget* parent);
    ~cMADIOptionCardForm() override;

    Ui::cMADIOptionCardForm* GetUi() const { return mUi.get(); }
    const QList<cSwitchWidget*>& GetRoutingButtons() const { return mRoutingButtons; }
    cSwitchWidget* GetRoutingMaskSwitch() const { return mRoutingMaskSwitch; }
    cSwitchWidgetDriver* GetAuxModeDriver() const { return mAuxModeDriver; }
    // The aux BNC mode value of a list row; -1 for a row outside 0 to 2.
    static int AuxModeForRow(int row);

public slots:
    void RedundantLinkSwitchStateChanged(UBYTE state);
    void InputRoutingButtonsChanged();
    void InputRoutingDummySwitchStateChanged(UBYTE mask);
    void AuxBNCModeComboChanged(int row);
    void AuxBNCModeChanged();

private:
    std::unique_ptr<Ui::cMADIOptionCardForm> mUi;
    cFormBase* mOwnerForm = nullptr;
    cSwitchControlDriverWrapper* mRedundantLinkDriver = nullptr;
    QList<cSwitchWidget*> mRoutingButtons;
    cSwitchControlDriverWrapper* mRoutingMaskDriver = nullptr;
    cSwitchWidget* mRoutingMaskSwitch = nullptr;
    cListboxControlDriverWrapper* mAuxModeListDriver = nullptr;
    cSwitchWidgetDriver* mAuxModeDriver = nullptr;
};
