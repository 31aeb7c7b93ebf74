// The gate page of the processing page's "Gate" tab: the noise gate of the selected input channel
// (in/out, attack, hold, release, threshold, depth) and its side-chain filter, with the gate and
// side-chain filter graphs, the side-chain and gain-reduction meters, the gain-reduction histogram
// and the gate library. The widget tree is the layout gateform.ui.
//
// Every control, graph and meter state is linked once, at construction, to "Channel Selector"; a
// channel change only resets the meters, re-points the histogram and the library panel and
// re-applies the permission check. Only input channels have a gate: any other channel is ignored.
// GUI thread only.
#pragma once

#include "ui/framework/formbase.h"
#include "ui/meters/gategraphwidget.h"

#include <memory>
#include <string>

class Ui_cGateForm;
class cChannel;
class cPermissionBlockingWidget;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cUIUserProfileManager;
class cUserControlDriverWrapper;
class cValueWidget;

class cGateForm : public cFormBase
{
    Q_OBJECT

public:
    // `users` defaults to the UI manager holder's user-profile manager.
    explicit cGateForm(QWidget* parent = nullptr, cUIUserProfileManager* users = nullptr);
    ~cGateForm() override;

    const Ui_cGateForm* GetLayout() const { return mUi.get(); }
    cChannel* GetChannel() const { return mChannel; }
    cValueWidget* GetAttackWidget() const { return mAttackWidget; }
    cValueWidget* GetReleaseWidget() const { return mReleaseWidget; }
    cValueWidget* GetHoldWidget() const { return mHoldWidget; }
    cValueWidget* GetThresholdWidget() const { return mThresholdWidget; }
    cValueWidget* GetDepthWidget() const { return mDepthWidget; }
    cSwitchWidget* GetInOutSwitch() const { return mInOutSwitch; }
    cSwitchWidget* GetSelectSwitch() const { return mSelectSwitch; }
    cSwitchWidget* GetSideChainInOutSwitch() const { return mSideChainInOutSwitch; }
    cSwitchWidget* GetSideChainSelectSwitch() const { return mSideChainSelectSwitch; }
    cPermissionBlockingWidget* GetMainPanelBlocker() const { return mMainPanelBlocker; }
    cPermissionBlockingWidget* GetInOutPanelBlocker() const { return mInOutPanelBlocker; }

signals:
    void RequestGraphDragPointSelection(cGateGraphWidget::eGateDragPoint point);
    void RequestSideChainGraphBandSelection(UBYTE band);

public slots:
    void ChangeChannel(cChannel* channel);
    void GraphDragPointSelected(cGateGraphWidget::eGateDragPoint point);
    void GraphRepresentedTextFieldSelected(bool connected);
    void SideChainGraphBandSelected(SBYTE band);
    void SideChainGraphRepresentedTextFieldSelected(bool connected);

private:
    void CreateControls();
    void SetupSideChainGraph();
    void SetupGateGraph();
    void CreatePermissionBlockers(cUIUserProfileManager* users);
    void UpdatePermissionChecks();
    void LinkControls();

    std::unique_ptr<Ui_cGateForm> mUi;
    cChannel* mChannel = nullptr;
    std::string mSelectorName;
    cValueWidget* mAttackWidget = nullptr;
    cValueWidget* mReleaseWidget = nullptr;
    cValueWidget* mHoldWidget = nullptr;
    cValueWidget* mThresholdWidget = nullptr;
    cValueWidget* mDepthWidget = nullptr;
    cSwitchWidget* mInOutSwitch = nullptr;
    cSwitchWidget* mSelectSwitch = nullptr;
    cSwitchWidget* mSideChainInOutSwitch = nullptr;
    cSwitchWidget* mSideChainSelectSwitch = nullptr;
    cUserControlDriverWrapper* mAttackDriver = nullptr;
    cUserControlDriverWrapper* mReleaseDriver = nullptr;
    cUserControlDriverWrapper* mHoldDriver = nullptr;
    cUserControlDriverWrapper* mThresholdDriver = nullptr;
    cUserControlDriverWrapper* mDepthDriver = nullptr;
    cUserControlDriverWrapper* mSideChainLPFDriver = nullptr;
    cUserControlDriverWrapper* mSideChainHPFDriver = nullptr;
    cSwitchControlDriverWrapper* mInOutSwitchDriver = nullptr;
    cSwitchControlDriverWrapper* mSelectSwitchDriver = nullptr;
    cSwitchControlDriverWrapper* mSideChainInOutSwitchDriver = nullptr;
    cSwitchControlDriverWrapper* mSideChainSelectSwitchDriver = nullptr;
    cPermissionBlockingWidget* mMainPanelBlocker = nullptr;
    cPermissionBlockingWidget* mInOutPanelBlocker = nullptr;
};
