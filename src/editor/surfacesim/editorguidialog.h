// The surface window: the editor's picture of the console's control surface, placed inside the
// main window. It builds, from the console model, the banks of simulated strips (the 12-strip left
// bank in the first holder, the further 8-strip banks in the second, one shown at a time under the
// "Bank 2" / "Bank 3" keys of the larger console), the processing section, the rotary function
// select, the soft keys (10, or 14 on the larger console), the TFT panel with the mini home screen
// and the small TFT key strip, the LCD panels, the alternative-view key and the talk key. When the
// application's start-up enquiries are complete it links the banks and the alternative-view key
// and makes the touch-screen window, which it owns: a click on a small TFT key shows that
// window on the state, and the connection steps take the window down and make it anew around a
// connection. A strip's lit Sel key is announced here (SurfaceSelButtonPressedSignal).
//
// GUI thread.
#pragma once

#include "editor/remote/remoteconnectionmanager.h"
#include "model/devices/clocksourceparameters.h"
#include "model/surface/bankswitchermanagerparameters.h"
#include "net/core/netmethods.h"
#include "net/core/vxtypes.h"
#include "ui/constants/screenstates.h"

#include <QList>
#include <QString>
#include <QPointer>
#include <QWidget>
#include <memory>

namespace Ui {
class cEditorGUIDialog;
}
class cChannelBankWidget;
class cRadioButtonContainer;
class cSwitchControlDriverWrapper;
class cSwitchWidgetDriver;
class cTouchScreenSimFormWindow;

class cEditorGUIDialog : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 1008;
    static constexpr int kHeight = 710;
    static constexpr int kPanelLineY = 227;
    static constexpr char kAltViewSwitchName[] = "Editor GUI Alt View Switch";
    static constexpr char kSyncLockDriverName[] = "Sync Lock Editor Dummy Driver";
    static constexpr auto& kSyncLockSourceName = sPLLLockedSourceParameters::kObjectName;
    static constexpr auto& kBankSwitcherManagerName = sBankSwitcherManagerParameters::kObjectName;
    static constexpr cParameterMethod kAltViewMethod = MethodOf(sBankSwitcherManagerParameters::P_ALTERNATIVE_VIEW);

    explicit cEditorGUIDialog(QWidget* parent);
    ~cEditorGUIDialog() override;

    // The surface window of the run (the last one made that still exists), or null.
    static cEditorGUIDialog* Current();

    // The window is made anew around a connection (the local model is rebuilt meanwhile): it is
    // deleted without a close and the new one stays hidden until a TFT key or the warning button
    // shows it, where the user's last close left it.
    void CreateTouchScreenWindow();
    void DestroyTouchScreenWindow();
    // A strip's Sel key was switched on.
    void SurfaceSelButtonPressed();

    Ui::cEditorGUIDialog* GetUi() const { return mUi.get(); }
    const QList<cChannelBankWidget*>& GetBanks() const { return mBanks; }
    const QList<cChannelBankWidget*>& GetSwitchableBanks() const { return mSwitchableBanks; }
    cTouchScreenSimFormWindow* GetTouchScreenWindow() const { return mTouchScreenWindow; }
    cRadioButtonContainer* GetBankSwitches() const { return mBankSwitches; }
    cSwitchWidgetDriver* GetSyncLockDriver() const { return mSyncLockDummyDriver; }

signals:
    void SurfaceSelButtonPressedSignal();

public slots:
    void SelectedBankSwitchChanged(UBYTE index);
    void AllEnquiriesComplete();
    void UserInterfaceDialogCreated();
    void TouchScreenWindowClosed();
    void TFTSwitchStateChanged(eTFTSwitchStates state);
    void ConnectionStateChanged(cRemoteConnectionManager::eState state);

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SetupLooks();
    void CreateBanks();
    void SetupBankSwitching();

    std::unique_ptr<Ui::cEditorGUIDialog> mUi;
    QList<cChannelBankWidget*> mBanks;
    QList<cChannelBankWidget*> mSwitchableBanks;
    cTouchScreenSimFormWindow* mTouchScreenWindow = nullptr;
    cSwitchControlDriverWrapper* mAltViewDriverWrapper = nullptr;
    cSwitchWidgetDriver* mSyncLockDummyDriver = nullptr;
    cRadioButtonContainer* mBankSwitches = nullptr;
};
