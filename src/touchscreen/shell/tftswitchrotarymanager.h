// The one keeper of the TFT menu switch state: seven switches with LEDs beside the touch screen
// (Processing, Meters, FX, I/O, Scenes, Ganging, Setup), exactly one of which is current. As the
// network object "TFT Switch Rotary Manager Name" it answers a new subscriber of parameter 0x1000
// with the current state (a change is told nobody on it), hears the surface's switch objects
// (methods 0x1001 + k), drives their LEDs (parameters 0x1008 + k) and, on a second press of Processing, tells "Bank Switcher Manager" (parameter
// 0x100F, three zero bytes); as a Qt object it tells the touch-screen dialog of every change
// through the queued TFTSwitchStateChanged.
//
// A surface press of the current switch returns to Processing; holding Setup for 50 action ticks
// (two seconds) ends on Setup and asks the dialog for screen state 1 (SetupTimerOnEventThread,
// queued to SetupTimer). On-screen presses (TFTSwitchChangedFromUI) switch LEDs and state without
// either of those.
//
// Threads: EntrypointMessage, ActionTick and UpdateNewObject run on the message pump with the
// registry lock held; the UI operations run on the GUI thread and take the lock around their LED
// informs. The state is atomic. A switch message without its byte is reported and dropped.
#pragma once

#include "model/surface/bankswitchermanagerparameters.h"
#include "net/core/netmethods.h"
#include "net/core/netobject.h"
#include "ui/constants/screenstates.h"

#include <QObject>
#include <atomic>

class cUserInterfaceDialog;

class cTFTSwitchRotaryManager : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr char kObjectName[] = "TFT Switch Rotary Manager Name";
    static constexpr auto& kBankSwitcherManagerName = sBankSwitcherManagerParameters::kObjectName;
    static constexpr UWORD kNumberOfParameters = 16;
    static constexpr cParameterMethod kStateMethod = MethodOf(cParameterIndex(0));
    static constexpr cParameterMethod kFirstSwitchMethod = MethodOf(cParameterIndex(1));
    static constexpr cParameterMethod kFirstLEDMethod = MethodOf(cParameterIndex(8));
    static constexpr cParameterMethod kProcessingAgainMethod = MethodOf(cParameterIndex(15));
    static constexpr cParameterMethod kBankSwitcherSelectMethod
        = MethodOf(sBankSwitcherManagerParameters::P_SELECTED_CHANNEL);
    static constexpr UWORD kSetupHoldTicks = 50;

    // The dialog may be null (no page is shown then; the state still runs).
    explicit cTFTSwitchRotaryManager(cUserInterfaceDialog* dialog);
    ~cTFTSwitchRotaryManager() override;

    eTFTSwitchStates GetTFTSwitchState() const { return mTFTSwitchState.load(); }
    // 0x1008 + state; a state outside 0 to 6 is reported and gives 0x1008.
    cParameterMethod GetLEDMethod(eTFTSwitchStates state) const;
    // A press and release made on screen.
    void TFTSwitchPressedFromUI(eTFTSwitchStates state);

    static const char* GetSwitchObjectName(int state);
    static const char* GetLEDObjectName(int state);

    void EntrypointMessage(cVXNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

signals:
    void TFTSwitchStateChanged(eTFTSwitchStates state);
    void SetupTimerOnEventThread();

public slots:
    void TFTSwitchChangedFromUI(eTFTSwitchStates state, bool pressed);
    void SetupTimer();

private:
    void QueueLinks();
    void SwitchChanged(int state, bool pressed);
    void SetCurrentLED(bool on);

    cVXNetMessage mOutMessage;
    std::atomic<eTFTSwitchStates> mTFTSwitchState { TFT_PROCESSING };
    cUserInterfaceDialog* mUserInterfaceDialog = nullptr;
    UWORD mSetupHoldTicks = 0;
    bool mSetupHeld = false;
};
