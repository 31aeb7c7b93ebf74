// The page of the selected mix channel's 28-band graphic EQ: band faders, the response plot with
// its analyser overlay, the post-GEQ output meter, the in/out, select and fader-flip switches, the
// GEQ type list and the GEQ library panel. Every control is linked once, at construction, to the
// relay parameters of "Channel Selector", which always stands for the selected channel; a channel
// change only resets the meters, sets mono or stereo, points the library at the channel's GEQ and
// re-evaluates the permission blockers. Channels of other kinds are ignored.
//
// GUI thread; the type notification (GEQTypeChanged) arrives on the message pump and reaches the
// faders through a queued call.
#pragma once

#include "ui/eqgraphs/graphiceqtypedriver.h"
#include "ui/framework/formbase.h"

class cChannel;
class cListboxControlDriverWrapper;
class cListSelectionWidget;
class cPermissionBlockingWidget;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class Ui_cGraphicEQForm;

class cGraphicEQForm : public cFormBase, public cGraphicEQTypeDriver
{
    Q_OBJECT

public:
    static constexpr UBYTE kNumberOfBands = 28;

    // `hostMode` 1 (the editor's window) hides the fader-flip switch; its link is made all the same.
    explicit cGraphicEQForm(QWidget* parent = nullptr, int hostMode = 0);
    ~cGraphicEQForm() override;

    // Message pump: the fader style follows the type on the GUI thread.
    void GEQTypeChanged(eGEQType type) override;

    const Ui_cGraphicEQForm* GetLayout() const { return mUi; }
    cChannel* GetChannel() const { return mChannel; }
    cSwitchWidget* GetInOutSwitch() const { return mInOutSwitch; }
    cSwitchWidget* GetSelectSwitch() const { return mSelectSwitchWidget; }
    cSwitchWidget* GetFaderFlipSwitch() const { return mFaderFlipSwitchWidget; }
    cListSelectionWidget* GetTypeList() const { return mTypeList; }
    cPermissionBlockingWidget* GetMainPanelBlocker() const { return mMainPanelBlocker; }
    cPermissionBlockingWidget* GetInOutPanelBlocker() const { return mInOutPanelBlocker; }

public slots:
    void ChangeChannel(cChannel* channel);
    void FillCurvesSwitchStateChanged(UBYTE state);

private slots:
    void ApplyGEQType(int type);

private:
    void CreateControls(int hostMode);
    void LinkControls();
    void UpdatePermissions();

    cChannel* mChannel = nullptr;
    cSwitchControlDriverWrapper* mInOutSwitchWrapper = nullptr;
    cSwitchControlDriverWrapper* mSelectSwitchWrapper = nullptr;
    cSwitchControlDriverWrapper* mFaderFlipSwitchWrapper = nullptr;
    cListboxControlDriverWrapper* mGEQTypeComboWrapper = nullptr;
    cPermissionBlockingWidget* mMainPanelBlocker = nullptr;
    cPermissionBlockingWidget* mInOutPanelBlocker = nullptr;
    Ui_cGraphicEQForm* mUi = nullptr;
    cSwitchWidget* mInOutSwitch = nullptr;
    cSwitchWidget* mSelectSwitchWidget = nullptr;
    cSwitchWidget* mFaderFlipSwitchWidget = nullptr;
    cListSelectionWidget* mTypeList = nullptr;
};
