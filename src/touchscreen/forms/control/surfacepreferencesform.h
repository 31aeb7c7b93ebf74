// The surface preferences page of the Setup page's Control group: the functions of the two custom
// rotaries (edited on the page, stored in the "UI Custom Rotary Manager" on Apply), the alt view
// mode and the parameter values on the strip LCDs (bound to parameters 7 and 16 of the surface's
// "Bank Switcher Manager", written at once) and the layer link of each bank (set at once through
// the "UI Bank Switcher Manager"). Edits of the rotaries stay on the page until Apply, Cancel or a
// change of the same rotary made elsewhere. GUI thread only.
#pragma once

#include "console/managers/uicustomrotarymanager.h"
#include "model/surface/bankswitchermanagerparameters.h"
#include "net/core/netmethods.h"
#include "net/core/vxtypes.h"
#include "ui/framework/formbase.h"

class Ui_cSurfacePreferencesForm;
class cCustomRotarySelectWidget;
class cListboxControlDriverWrapper;
class cSwitchControlDriverWrapper;

class cSurfacePreferencesForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr auto& kBankSwitcherManagerName = sBankSwitcherManagerParameters::kObjectName;
    static constexpr cParameterMethod kAltViewMethod = MethodOf(sBankSwitcherManagerParameters::P_DISPLAY_MODE);
    static constexpr cParameterMethod kParameterOnLCDMethod = MethodOf(sBankSwitcherManagerParameters::P_SHOW_VALUES);

    explicit cSurfacePreferencesForm(QWidget* parent);
    ~cSurfacePreferencesForm() override;

    const Ui_cSurfacePreferencesForm* GetLayout() const { return mUi; }
    cCustomRotarySelectWidget* GetCustomRotarySelect(int id) const
    {
        return id == 0 ? mCustomRotary1Select : id == 1 ? mCustomRotary2Select : nullptr;
    }
    cListboxControlDriverWrapper* GetAltViewSelectDriver() const { return mAltViewSelectDriver; }
    cSwitchControlDriverWrapper* GetParameterOnLCDSwitchDriver() const { return mParameterOnLCDSwitchDriver; }
    bool HasPendingChanges() const;

public slots:
    void ApplyChanges();
    void ResetChanges();
    void SelectionChanged();
    void SelectionValidityChanged();
    void CustomRotarySettingChanged(eCustomRotaryId id, sCustomRotarySetting setting);
    void LeftBankLinkSwitchStateChanged(UBYTE state);
    void MiddleBankLinkSwitchStateChanged(UBYTE state);
    void RightBankLinkSwitchStateChanged(UBYTE state);
    void LayerLinkChanged(UBYTE bank, bool linked);

private:
    void CreateUI();
    void LinkDrivers(UBYTE remove);
    void MakeConnections();
    void UpdatePendingChanges();
    void UpdateSelectionValidity();
    void UpdateApplyResetButtons();
    void SetBankLayerLink(UBYTE bank, bool linked);

    Ui_cSurfacePreferencesForm* mUi = nullptr;
    cListboxControlDriverWrapper* mAltViewSelectDriver = nullptr;
    cSwitchControlDriverWrapper* mParameterOnLCDSwitchDriver = nullptr;
    cCustomRotarySelectWidget* mCustomRotary1Select = nullptr;
    cCustomRotarySelectWidget* mCustomRotary2Select = nullptr;
    bool mChangesPending = false;
    bool mSelectionsValid = true;
};
