/*
 * Turns switch presses from the surface and from the screen into one current menu state, and keeps
 * the LEDs and the dialog in step with it. Surface presses come in through EntrypointMessage() and
 * SwitchChanged(), screen presses through TFTSwitchChangedFromUI(); both put the old LED out,
 * light the new one, store the state and emit TFTSwitchStateChanged. ActionTick() measures how
 * long Setup is held. Queued signals carry the results from the message pump to the GUI thread.
 */
#include "touchscreen/shell/tftswitchrotarymanager.h"

#include "net/core/errorreport.h"
#include "net/core/ledobject.h"
#include "net/core/registryrouter.h"
#include "net/core/switchobject.h"
#include "net/core/systembuilder.h"
#include "touchscreen/shell/userinterfacedialog.h"
#include "ui/managers/kivuimanagerholder.h"

#include <array>

namespace {

// Indexed by switch state, as is kLEDNames: entry k belongs to switch method 0x1001 + k and LED
// parameter 0x1008 + k, so the order of both tables must follow eTFTSwitchStates.
constexpr std::array<const char*, kNumberOfTFTSwitchStates> kSwitchNames = {
    "Control Surface Processing Switch", "Control Surface Meters Switch", "Control Surface FX Switch",
    "Control Surface IO Switch",         "Control Surface Scenes Switch", "Control Surface Ganging Switch",
    "Control Surface Setup Switch",
};

constexpr std::array<const char*, kNumberOfTFTSwitchStates> kLEDNames = {
    "Control Surface Processing LED", "Control Surface Meters LED", "Control Surface FX LED",
    "Control Surface IO LED",         "Control Surface Scenes LED", "Control Surface Ganging LED",
    "Control Surface Setup LED",
};

bool IsValidState(int state)
{
    return state >= 0 && state < kNumberOfTFTSwitchStates;
}

} // namespace

cTFTSwitchRotaryManager::cTFTSwitchRotaryManager(cUserInterfaceDialog* dialog)
    : QObject(nullptr)
    , cNetObject(kObjectName, kNumberOfParameters, true, false)
    , mUserInterfaceDialog(dialog)
{
    // The TFT switches' presses and the request to select the processing channel again are
    // events; the state and the LEDs are values.
    MarkParameterKinds(
        { { IndexOf(kFirstSwitchMethod), kNumberOfTFTSwitchStates }, { IndexOf(kProcessingAgainMethod) } });
    qRegisterMetaType<eTFTSwitchStates>("eTFTSwitchStates");
    // Queued because the signal can be emitted on the message pump with the registry lock held;
    // the dialog then changes its page later, on its own thread.
    if (dialog != nullptr)
        connect(this, &cTFTSwitchRotaryManager::TFTSwitchStateChanged, dialog,
                &cUserInterfaceDialog::TFTSwitchStateChanged, Qt::QueuedConnection);
    QueueLinks();
    if (cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance())
        connect(holder, &cKivUIManagerHolder::TFTSwitchChanged, this, &cTFTSwitchRotaryManager::TFTSwitchChangedFromUI);
    connect(this, &cTFTSwitchRotaryManager::SetupTimerOnEventThread, this, &cTFTSwitchRotaryManager::SetupTimer,
            Qt::QueuedConnection);
}

cTFTSwitchRotaryManager::~cTFTSwitchRotaryManager()
{
    // Done first, while the members still exist, so that the network side no longer reaches an
    // object being taken apart.
    Unregister();
}

const char* cTFTSwitchRotaryManager::GetSwitchObjectName(int state)
{
    return IsValidState(state) ? kSwitchNames[std::size_t(state)] : nullptr;
}

const char* cTFTSwitchRotaryManager::GetLEDObjectName(int state)
{
    return IsValidState(state) ? kLEDNames[std::size_t(state)] : nullptr;
}

// Queues one link into this object for each switch, one out of it for each LED, and the one to the
// bank switcher. For k = 2 the FX switch drives method 0x1003 and parameter 0x100A drives the FX
// LED.
void cTFTSwitchRotaryManager::QueueLinks()
{
    // The surface's switch objects come with the surface model; a build without them gives the
    // links up instead of holding the builder.
    for (int k = 0; k < kNumberOfTFTSwitchStates; ++k)
        AddOptionalParameterLinkingCommand(kSwitchNames[std::size_t(k)], M_SWITCH_STATE, kObjectName,
                                           kFirstSwitchMethod + k, false, 0, 0);
    for (int k = 0; k < kNumberOfTFTSwitchStates; ++k)
        AddOptionalParameterLinkingCommand(kObjectName, kFirstLEDMethod + k, kLEDNames[std::size_t(k)], M_LED_STATE,
                                           false, 0, 1);
    AddOptionalParameterLinkingCommand(kObjectName, kProcessingAgainMethod, kBankSwitcherManagerName,
                                       kBankSwitcherSelectMethod, false, 0, 0);
}

cParameterMethod cTFTSwitchRotaryManager::GetLEDMethod(eTFTSwitchStates state) const
{
    if (!IsValidState(state)) {
        VX_REPORT_ERROR("Unhandled eTFTSwitchState %d", int(state));
        // The fallback is the Processing LED, so callers still get a valid parameter.
        return kFirstLEDMethod;
    }
    return kFirstLEDMethod + state;
}

// Acts on the LED of the state stored at the time of the call: SwitchChanged() and ActionTick()
// call it with false before they store a new state and with true afterwards.
void cTFTSwitchRotaryManager::SetCurrentLED(bool on)
{
    PrepareInform(mOutMessage, GetLEDMethod(mTFTSwitchState.load()), 1);
    mOutMessage.SetUBYTE(on ? 1 : 0, 0);
    InformValue(mOutMessage);
}

void cTFTSwitchRotaryManager::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method >= kFirstSwitchMethod && method < kFirstSwitchMethod + kNumberOfTFTSwitchStates) {
        if (!message.HasBytes(0, 1)) {
            VX_REPORT_ERROR("TFT switch message 0x%04X without its state byte", unsigned(method));
            return;
        }
        SwitchChanged(method - kFirstSwitchMethod, message.GetUBYTE(0) != 0);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

// Handles one surface switch edge. Only presses change the state; a release merely ends a running
// Setup hold. With Scenes current, pressing Scenes goes back to Processing, while pressing
// Processing twice keeps the state and informs the bank switcher.
void cTFTSwitchRotaryManager::SwitchChanged(int state, bool pressed)
{
    if (!pressed) {
        if (state == TFT_SETUP && mSetupHeld) {
            mSetupHeld = false;
            mSetupHoldTicks = 0;
        }
        return;
    }
    SetCurrentLED(false);
    // Any other press cancels a hold in progress, and a new Setup press starts counting from zero.
    mSetupHeld = (state == TFT_SETUP);
    mSetupHoldTicks = 0;
    if (state == mTFTSwitchState.load()) {
        if (state != TFT_PROCESSING) {
            state = TFT_PROCESSING;
        } else {
            PrepareInform(mOutMessage, kProcessingAgainMethod, 3);
            mOutMessage.SetUBYTE(0, 0);
            mOutMessage.SetUBYTE(0, 1);
            mOutMessage.SetUBYTE(0, 2);
            InformEvent(mOutMessage);
        }
    }
    mTFTSwitchState.store(eTFTSwitchStates(state));
    // Emitted even when Processing stays current, so the dialog shows that page again.
    emit TFTSwitchStateChanged(eTFTSwitchStates(state));
    SetCurrentLED(true);
}

void cTFTSwitchRotaryManager::ActionTick()
{
    if (!mSetupHeld)
        return;
    // The 50th tick with Setup still held passes this test; the 49 before it return here.
    if (++mSetupHoldTicks < kSetupHoldTicks)
        return;
    mSetupHeld = false;
    mSetupHoldTicks = 0;
    // Pressing Setup while it was current has already switched to Processing, so a long hold must
    // bring Setup back before the brightness state is requested.
    if (mTFTSwitchState.load() != TFT_SETUP) {
        SetCurrentLED(false);
        mTFTSwitchState.store(TFT_SETUP);
        emit TFTSwitchStateChanged(TFT_SETUP);
        SetCurrentLED(true);
    }
    emit SetupTimerOnEventThread();
}

void cTFTSwitchRotaryManager::TFTSwitchChangedFromUI(eTFTSwitchStates state, bool pressed)
{
    // A state outside the seven is refused before any LED changes.
    if (!IsValidState(state)) {
        VX_REPORT_ERROR("Unhandled eTFTSwitchState %d", int(state));
        return;
    }
    // The release half of a screen press ends here, and so does a press of the current key: on
    // screen it does not return to Processing.
    if (!pressed || state == mTFTSwitchState.load())
        return;
    {
        // The lock covers both LED informs and the store, so the pump cannot change the state
        // between them. It is released before the signal is emitted.
        cRegistryLocker locker;
        // Local messages are used here; mOutMessage serves the pump's methods.
        cVXNetMessage off;
        PrepareInform(off, GetLEDMethod(mTFTSwitchState.load()), 1);
        off.SetUBYTE(0, 0);
        cVXNetMessage on;
        PrepareInform(on, GetLEDMethod(state), 1);
        on.SetUBYTE(1, 0);
        InformValue(off);
        InformValue(on);
        mTFTSwitchState.store(state);
    }
    emit TFTSwitchStateChanged(state);
}

void cTFTSwitchRotaryManager::TFTSwitchPressedFromUI(eTFTSwitchStates state)
{
    TFTSwitchChangedFromUI(state, true);
    TFTSwitchChangedFromUI(state, false);
}

void cTFTSwitchRotaryManager::SetupTimer()
{
    if (mUserInterfaceDialog != nullptr)
        mUserInterfaceDialog->SetScreenState(SCREEN_STATE_BRIGHTNESS);
}

// Answers a new subscriber with the present value of one parameter. With Scenes (4) current,
// 0x1000 gives 4, LED parameter 0x100C gives 1 and the other LEDs give 0. Other parameters go to
// the base class.
void cTFTSwitchRotaryManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod,
                                              cParameterMethod parameterMethod)
{
    const eTFTSwitchStates state = mTFTSwitchState.load();
    UBYTE value = 0;
    if (parameterMethod == kStateMethod)
        value = UBYTE(state);
    else if (parameterMethod >= kFirstLEDMethod && parameterMethod < kFirstLEDMethod + kNumberOfTFTSwitchStates)
        value = (parameterMethod - kFirstLEDMethod == state) ? 1 : 0;
    else {
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
    mOutMessage.SetConnectionId(connectionId);
    mOutMessage.SetDestination(handle);
    mOutMessage.SetSource(GetHandle());
    mOutMessage.SetMethod(informMethod);
    mOutMessage.SetLength(1);
    mOutMessage.SetUBYTE(value, 0);
    SendNetMessage(mOutMessage);
}
