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
#include "net/records/channelstripkey.h"
#include "ui/constants/screenstates.h"

#include <QElapsedTimer>
#include <QList>
#include <QPair>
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

    // The window is made anew around a connection (the local model is rebuilt meanwhile): one that
    // was open opens again, and the channel selected before is selected again when the rebuild
    // left nothing selected.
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
    // The rebuilt window is still taking the page it showed before.
    bool IsRestoringPage() const;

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
    void RestoreAfterRebuild();
    // Takes the kept page again once the dialog has its pages, then the page's kept tabs (and FX
    // unit) once the page shows them; polls, and gives up after a while or when another page is
    // chosen meanwhile.
    void RestorePage();

    std::unique_ptr<Ui::cEditorGUIDialog> mUi;
    QList<cChannelBankWidget*> mBanks;
    QList<cChannelBankWidget*> mSwitchableBanks;
    cTouchScreenSimFormWindow* mTouchScreenWindow = nullptr;
    cSwitchControlDriverWrapper* mAltViewDriverWrapper = nullptr;
    cSwitchWidgetDriver* mSyncLockDummyDriver = nullptr;
    cRadioButtonContainer* mBankSwitches = nullptr;
    // The page the rebuilt window takes again.
    struct sKeptPage
    {
        bool mPending = false;
        bool mStateTaken = false;
        eTFTSwitchStates mState = TFT_PROCESSING;
        QList<QPair<QString, QString>> mTabs;
        int mFXUnit = -1;
        QElapsedTimer mClock;
    };
    sKeptPage mKeptPage;
    static constexpr int kPageRestoreLimitMs = 10000;
    static constexpr int kPageRestorePollMs = 20;
};
