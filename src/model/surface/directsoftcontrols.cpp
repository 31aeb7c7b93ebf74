/*
 * Binds surface keys to the parameters they control: each control here links its own parameters to
 * a target object when it is constructed. SwitchChanged handles the key and sends on those
 * parameters, while EntrypointMessage takes what the target reports and sets the LED from it. The
 * controls that hold a state also update it and the LED at the press, without waiting for the
 * target to answer. The scene step and MIDI controls only send, and have no LED logic of their
 * own.
 */
#include "model/surface/directsoftcontrols.h"

#include "model/scenes/patchmanagerparameters.h"
#include "model/surface/softcontrolassignmenthelpers.h"
#include "model/surface/softsetting.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/records/midimanagerparameters.h"
#include "net/records/mixerparameters.h"
#include "net/records/surfaceidentityparameters.h"

namespace {

constexpr cParameterMethod kPatchManagerSceneMethod = sPatchManagerParameters::P_RECALL;
constexpr cParameterMethod kMIDIOutMethod = sMIDIManagerParameters::kMIDIDataMethod;

// The result is used without a null check, so the instance must exist before a control that
// resolves a channel is made.
cSoftControlAssignmentHelpers* Helpers()
{
    return cSoftControlAssignmentHelpers::Instance();
}

// Only reports a setting of the wrong kind; construction carries on with it.
void CheckFunction(const cSoftSetting* setting, std::initializer_list<eSoftFunction> expected)
{
    for (eSoftFunction function : expected)
        if (setting->GetFunction() == function)
            return;
    VX_REPORT_ERROR("mFunction = %d", int(setting->GetFunction()));
}

} // namespace

// Toggles.

cToggleSoftControl::cToggleSoftControl(const char* name, const cSoftSetting* setting, UWORD index,
                                       cSoftLEDCallback* callback, bool ledInverted)
    : cSoftControl(name, 1, false, setting, index, callback)
    , mChannel(ResolvedChannel())
    , mLEDInverted(ledInverted)
{
}

// Unregisters while the derived part of the object is still whole; the other destructors here do
// the same.
cToggleSoftControl::~cToggleSoftControl()
{
    Unregister();
}

// Parameter 0 serves both directions: the target's state comes in on it and a press goes out on
// it. With an empty name or method 0 no link is made, and the key then toggles just its own flag
// and LED.
void cToggleSoftControl::LinkTarget(const char* object, cParameterMethod method)
{
    if (object[0] != '\0' && method != 0)
        LinkFrom(object, method, 0, true, true);
}

void cToggleSoftControl::EntrypointMessage(cVXNetMessage& message)
{
    if (message.GetMethod() != kFirstParameterMethod) {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    if (!HasPayload(message, 1))
        return;
    mFlag = UBYTEToBool(message.GetUBYTE(0));
    TookFlag(message);
    // mFlag holds the target's value as it is; only the LED is inverted. For a SOFT_ON key the
    // flag is the mute, so muted (1) gives LED 0 and unmuted (0) gives LED 1.
    SetLEDState(mFlag != mLEDInverted ? 1 : 0);
}

void cToggleSoftControl::SwitchChanged(UBYTE state)
{
    if (state == 0)
        return;
    // The new state is worked out from the local copy, so the press sends an absolute value, not a
    // toggle request. That is why EntrypointMessage must keep mFlag in step with the target.
    mFlag = !mFlag;
    InformByte(0, BoolToUBYTE(mFlag));
    SetLEDState(mFlag != mLEDInverted ? 1 : 0);
}

// mChannel and the link made from it are fixed at construction, so a configuration change that
// affects them needs a new control. Input strips depend on the input configuration, the other
// types on the mixer configuration; exactly one of these two methods returns true.
bool cToggleSoftControl::RecreateOnMixerConfigurationChange() const
{
    return mChannel.mStripType != STRIP_INPUT;
}

bool cToggleSoftControl::RecreateOnInputConfigurationChange() const
{
    return mChannel.mStripType == STRIP_INPUT;
}

// On and mute keys share the same mute parameter and differ only in the inverted LED.
cMuteSoftControl::cMuteSoftControl(const char* name, const cSoftSetting* setting, UWORD index,
                                   cSoftLEDCallback* callback)
    : cToggleSoftControl(name, setting, index, callback, setting->GetFunction() == SOFT_ON)
{
    CheckFunction(setting, { SOFT_ON, SOFT_MUTE });
    char object[cSoftControlAssignmentHelpers::kNameSize];
    Helpers()->GetNetObjectName(object, mChannel);
    // An empty name means there is no object for the channel; 0 is then passed on, and LinkTarget
    // makes no link.
    LinkTarget(object, cParameterMethod(object[0] ? Helpers()->GetMuteParameter(mChannel) : 0));
}

cPAFLSoftControl::cPAFLSoftControl(const char* name, const cSoftSetting* setting, UWORD index,
                                   cSoftLEDCallback* callback)
    : cToggleSoftControl(name, setting, index, callback, false)
{
    CheckFunction(setting, { SOFT_PAFL });
    char object[cSoftControlAssignmentHelpers::kNameSize];
    Helpers()->GetNetObjectName(object, mChannel);
    LinkTarget(object, cParameterMethod(object[0] ? Helpers()->GetPAFLParameter(mChannel) : 0));
}

cTalkbackAssignSoftControl::cTalkbackAssignSoftControl(const char* name, const cSoftSetting* setting, UWORD index,
                                                       cSoftLEDCallback* callback)
    : cToggleSoftControl(name, setting, index, callback, false)
{
    CheckFunction(setting, { SOFT_TALKBACK_ASSIGN });
    char object[cSoftControlAssignmentHelpers::kNameSize];
    Helpers()->GetTalkbackAssignNetObjectName(object, mChannel);
    LinkTarget(object, cParameterMethod(Helpers()->GetTalkbackAssignParameter(mChannel)));
}

// Select and mix.

cSelectTargetSoftControl::cSelectTargetSoftControl(const char* name, const cSoftSetting* setting, UWORD index,
                                                   cSoftLEDCallback* callback, bool mix)
    : cSoftControl(name, 1, false, setting, index, callback)
    , mMix(mix)
    , mChannel(ResolvedChannel())
{
    CheckFunction(setting, { mix ? SOFT_MIX : SOFT_SEL });
    // The link does not depend on mChannel: it brings in whatever is selected, or the current mix,
    // and the control compares that with its own channel.
    LinkFrom(cSoftControl::kBankSwitcherManager,
             MethodOf(mix ? sBankSwitcherManagerParameters::P_CURRENT_MIX
                          : sBankSwitcherManagerParameters::P_SELECTED_CHANNEL),
             0, true, true);
}

cSelectTargetSoftControl::~cSelectTargetSoftControl()
{
    Unregister();
}

bool cSelectTargetSoftControl::Matches() const
{
    // Mixes are compared through the helper, selected channels directly by their key.
    return mMix ? Helpers()->IsSameMix(mChannel, mCurrent) : mCurrent == mChannel;
}

void cSelectTargetSoftControl::EntrypointMessage(cVXNetMessage& message)
{
    if (message.GetMethod() != kFirstParameterMethod) {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    if (!HasPayload(message, 2))
        return;
    mCurrent.mStripType = static_cast<eChannelStripType>(message.GetUBYTE(0));
    mCurrent.mStripNumber = message.GetUBYTE(1);
    TookValue(message, 3);
    SetLEDState(Matches() ? 1 : 0);
}

void cSelectTargetSoftControl::SwitchChanged(UBYTE state)
{
    if (state == 0)
        return;
    // Pressing a key that already matches undoes it: a mix key goes back to the default mix, a
    // select key sends an empty selection. A mix key whose own channel is the default mix
    // therefore stays lit.
    sChannelStripKey target = mChannel;
    if (Matches())
        target = mMix ? Helpers()->GetDefaultMix() : sChannelStripKey {};
    // A strip that does not exist in the present configuration is not selected. STRIP_NONE skips
    // the test, because clearing the selection must get through.
    if (target.mStripType != STRIP_NONE && !Helpers()->DoesChannelExist(target))
        return;
    // Set before the LED is refreshed, since Matches() compares against mCurrent.
    mCurrent = target;
    // The third byte is a channel number derived from the same target, by a different helper for
    // mixes than for selections.
    const UBYTE third = mMix ? Helpers()->GetMixChannelNumber(target) : Helpers()->GetSelectChannelNumber(target);
    const UBYTE bytes[3] = { UBYTE(target.mStripType), target.mStripNumber, third };
    InformBytes(0, bytes, 3);
    SetLEDState(Matches() ? 1 : 0);
}

// Resolving the channel again is enough here, without recreating the control, because no link was
// built from it. mCurrent still holds the last reported selection, so the LED can be corrected at
// once.
void cSelectTargetSoftControl::InputConfigurationChanged()
{
    mChannel = ResolvedChannel();
    SetLEDState(Matches() ? 1 : 0);
}

// PAFL clear.

cPAFLClearSoftControl::cPAFLClearSoftControl(const char* name, const cSoftSetting* setting, UWORD index,
                                             cSoftLEDCallback* callback)
    : cSoftControl(name, 2, false, setting, index, callback)
{
    // Events: the request to clear the listens.
    MarkParameterKinds({ { cParameterIndex(0) } });
    char dca[cSoftControlAssignmentHelpers::kNameSize];
    cSoftControlAssignmentHelpers::PrefixedName(dca, sDCALevelsAndMutesParameters::kObjectName);
    // State and request use separate parameters: 1 receives whether any listen is on, 0 sends the
    // clear request. Each is linked one way to its own parameter of the same object.
    LinkFrom(dca, MethodOf(cParameterIndex(sDCALevelsAndMutesParameters::kAnyListenParam)), 1, false, true);
    LinkTo(0, dca, MethodOf(cParameterIndex(sDCALevelsAndMutesParameters::kClearListensParam)));
}

cPAFLClearSoftControl::~cPAFLClearSoftControl()
{
    Unregister();
}

void cPAFLClearSoftControl::EntrypointMessage(cVXNetMessage& message)
{
    if (message.GetMethod() != MethodOf(cParameterIndex(1))) {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    if (HasPayload(message, 1))
        SetLEDState(UBYTEToBool(message.GetUBYTE(0)) ? 1 : 0);
}

void cPAFLClearSoftControl::SwitchChanged(UBYTE state)
{
    // The LED is left alone here; it changes when the linked object reports its listen state on
    // parameter 1.
    if (state != 0)
        InformByte(0, 1);
}

// Scene recall.

cSceneRecallSoftControl::cSceneRecallSoftControl(const char* name, const cSoftSetting* setting, UWORD index,
                                                 cSoftLEDCallback* callback)
    : cSoftControl(name, 1, false, setting, index, callback)
{
    // Events: the scene written is a recall request (the same scene again recalls again), though
    // the patch manager tells it the scene in force too.
    MarkParameterKinds({ { cParameterIndex(0) } });
    // With a setting of another class the cast gives null and mScene keeps its initial value.
    if (const auto* recall = dynamic_cast<const cSceneRecallSoftSetting*>(setting))
        mScene = recall->mScene;
    LinkFrom(sPatchManagerParameters::kObjectName, kPatchManagerSceneMethod, 0, true, true);
}

cSceneRecallSoftControl::~cSceneRecallSoftControl()
{
    Unregister();
}

void cSceneRecallSoftControl::EntrypointMessage(cVXNetMessage& message)
{
    if (message.GetMethod() != kFirstParameterMethod) {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    if (!HasPayload(message, 2))
        return;
    mCurrentScene = message.GetUWORD(0);
    // The LED follows the scene in force, so it goes out when a different scene is reported.
    SetLEDState(mCurrentScene == mScene ? 1 : 0);
}

void cSceneRecallSoftControl::SwitchChanged(UBYTE state)
{
    if (state == 0)
        return;
    // Sent on every press, even when mCurrentScene already equals mScene.
    InformWord(0, mScene);
    mCurrentScene = mScene;
    SetLEDState(1);
}

// Scene select and go.

cSceneSelectSoftControl::cSceneSelectSoftControl(const char* name, const cSoftSetting* setting, UWORD index,
                                                 cSoftLEDCallback* callback)
    : cSoftControl(name, 2, false, setting, index, callback)
{
    // Events: the pulses to the scene relays.
    MarkParameterKinds({ { cParameterIndex(0), 2 } });
    // When a callback is given, no relay is linked and no pulse order is set.
    if (callback)
        return;
    char relay[cSoftControlAssignmentHelpers::kNameSize];
    cSoftControlAssignmentHelpers::PrefixedName(relay, sSurfaceSceneSelectParameters::kObjectName);
    if (const auto* go = dynamic_cast<const cSceneGoSoftSetting*>(setting)) {
        using relays = sSurfaceSceneSelectParameters;
        // Parameter 0 steps to the next scene and parameter 1 recalls. mPulses lists the
        // parameters to fire in order, so { 0, 1 } steps before the recall and { 1, 0 } after it,
        // while { 1 } recalls without stepping.
        LinkTo(0, relay, relays::Method(relays::P_STEP_NEXT_ALLOCATED), true);
        LinkTo(1, relay, relays::Method(relays::P_RECALL_NEXT), true);
        if (go->mIncrementMode == INCREMENT_GO_ONLY)
            mPulses = { 1 };
        else if (go->mIncrementMode == INCREMENT_ADVANCE_THEN_GO)
            mPulses = { 0, 1 };
        else if (go->mIncrementMode == INCREMENT_GO_THEN_ADVANCE)
            mPulses = { 1, 0 };
    } else if (const auto* select = dynamic_cast<const cSceneSelectSoftSetting*>(setting)) {
        using relays = sSurfaceSceneSelectParameters;
        // Direction 0 steps forward; any other value steps back. Only parameter 0 is used in this
        // case.
        LinkTo(0, relay, relays::Method(select->mDirection == 0 ? relays::P_STEP_NEXT : relays::P_STEP_PREVIOUS), true);
        mPulses = { 0 };
    }
}

cSceneSelectSoftControl::~cSceneSelectSoftControl()
{
    Unregister();
}

void cSceneSelectSoftControl::EntrypointMessage(cVXNetMessage& message)
{
    // Both parameters are outgoing pulses, so anything that arrives on them is dropped instead of
    // reaching the base class.
    if (message.GetMethod() == kFirstParameterMethod || message.GetMethod() == MethodOf(cParameterIndex(1)))
        return;
    cSoftControl::EntrypointMessage(message);
}

void cSceneSelectSoftControl::SwitchChanged(UBYTE state)
{
    if (state == 0)
        return;
    // A pulse has no payload: its arrival alone is the request. The loop keeps the order set in
    // the constructor.
    for (UWORD parameter : mPulses)
        InformBytes(parameter, nullptr, 0);
}

// Custom MIDI.

cCustomMIDISoftControl::cCustomMIDISoftControl(const char* name, const cSoftSetting* setting, UWORD index,
                                               cSoftLEDCallback* callback)
    : cSoftControl(name, 1, false, setting, index, callback)
{
    // Events: the MIDI messages sent.
    MarkParameterKinds({ { cParameterIndex(0) } });
    // The bytes are copied into the control, so a later press does not need the setting.
    if (const auto* midi = dynamic_cast<const cCustomMIDISoftSetting*>(setting)) {
        mPress = midi->mPressMessage;
        mRelease = midi->mReleaseMessage;
    }
    char manager[cSoftControlAssignmentHelpers::kNameSize];
    cSoftControlAssignmentHelpers::PrefixedName(manager, sStageBoxMIDIManagerParameters::kObjectName);
    LinkTo(0, manager, kMIDIOutMethod);
}

cCustomMIDISoftControl::~cCustomMIDISoftControl()
{
    Unregister();
}

void cCustomMIDISoftControl::SwitchChanged(UBYTE state)
{
    // Unlike the other keys here, a release acts too and has its own message. An empty one sends
    // nothing, so a key with only a press message stays silent when let go.
    const std::vector<UBYTE>& bytes = state != 0 ? mPress : mRelease;
    if (!bytes.empty())
        InformBytes(0, bytes.data(), UWORD(bytes.size()));
}
