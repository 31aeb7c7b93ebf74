/*
 * Keeps a channel strip's group assigns and its send on, pre, level and pan for each bus, and
 * shows the part belonging to the currently selected mix on the strip's switch, fader, pan and
 * custom rotaries. Changes arrive two ways: as network messages through EntrypointMessage, and as
 * surface actions, which store the value, send it out and refresh the other controls showing it.
 * The selection (mCurrentMixChannelType, mMixNumber, mMixIndex) decides what a control means, so
 * mMixIndex is checked against kNumberOfBuses before it indexes an array. mFaderShowsLevel records
 * whether the fader stands for the channel level or the selected send.
 */
#include "model/surface/sendbusstrip.h"

#include "model/audio/audiomodelhelpers.h"
#include "model/surface/bankswitchermanager.h"
#include "model/surface/channellistener.h"
#include "model/surface/sendonrotariesmanager.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/parametercheck.h"

cSendBusStrip::cSendBusStrip(const char* name, UWORD numberOfParameters, eChannelStripType type, UBYTE number,
                             cBankSwitcherManager* manager, cStageBoxDiscoveryObjectBase* discovery)
    : cChannelStripControl(name, numberOfParameters, false, type, number, manager, discovery)
{
}

cSendBusStrip::~cSendBusStrip() = default;

// Walks the buses in one fixed order: mono groups, stereo groups, mono sends, stereo sends. The
// counter runs on from loop to loop, so the order and the strides settle which mixer parameter
// meets which strip parameter. With 4 mono and 2 stereo groups, the mono groups take buses 0-3,
// the stereo ones 4 and 6, and the sends start at 8. The same walk serves linking and unlinking,
// so the configuration must be the same for both if the pairs are to match.
void cSendBusStrip::LinkSends(const char* mixer, UWORD group, UWORD level, UWORD on, UWORD pre, UWORD pan,
                              bool unlink)
{
    const sMixerConfigurationSettings& c = MixerConfiguration();
    UBYTE bus = 0;
    for (UBYTE i = 0; i < c.mNumberOfMonoGroups && bus < kNumberOfBuses; ++i, ++bus)
        LinkToStrip(mixer, cParameterIndex(group + bus), cParameterIndex(P_GROUP_FIRST + bus), true, true, unlink);
    for (UBYTE i = 0; i < c.mNumberOfStereoGroups && bus < kNumberOfBuses; ++i, bus = static_cast<UBYTE>(bus + 2))
        LinkToStrip(mixer, cParameterIndex(group + bus), cParameterIndex(P_GROUP_FIRST + bus), true, true, unlink);
    // The four arguments are the mixer's first parameters of each kind; adding b gives the
    // parameter of that bus on both sides. Pan is linked for stereo sends alone, as a mono send
    // has nothing to pan between.
    auto sends = [&](UBYTE b, bool stereo) {
        LinkToStrip(mixer, cParameterIndex(level + b), cParameterIndex(P_SEND_LEVEL_FIRST + b), true, true, unlink);
        LinkToStrip(mixer, cParameterIndex(on + b), cParameterIndex(P_SEND_ON_FIRST + b), true, true, unlink);
        LinkToStrip(mixer, cParameterIndex(pre + b), cParameterIndex(P_SEND_PRE_FIRST + b), true, true, unlink);
        if (stereo)
            LinkToStrip(mixer, cParameterIndex(pan + b), cParameterIndex(P_SEND_PAN_FIRST + b), true, true, unlink);
    };
    // The FX sends and auxes are counted together, because both use the same parameter blocks and
    // just need consecutive buses.
    for (int i = 0; i < c.mNumberOfMonoFXSends + c.mNumberOfMonoAuxes && bus < kNumberOfBuses; ++i, ++bus)
        sends(bus, false);
    // A stereo send takes two buses and is linked through the first; it is left out if its second
    // bus would fall past the end.
    for (int i = 0; i < c.mNumberOfStereoFXSends + c.mNumberOfStereoAuxes && bus + 1 < kNumberOfBuses;
         ++i, bus = static_cast<UBYTE>(bus + 2))
        sends(bus, true);
}

// Relies on the aux and FX send types standing next to each other in eChannelStripType. A type
// inserted between them would count as a send here but would need its own case in the switches
// below. A true result also guarantees that mMixIndex is a valid index into the send arrays.
bool cSendBusStrip::SelectedIsSend() const
{
    return mCurrentMixChannelType >= STRIP_MONO_AUX && mCurrentMixChannelType <= STRIP_STEREO_FX_SEND
        && mMixIndex < kNumberOfBuses;
}

bool cSendBusStrip::SendsOnRotariesActive() const
{
    return mManager && mManager->GetSendOnRotariesManager().IsSendOnRotariesActive(mCurrentMixChannelType, mMixNumber);
}

// Tells whether the pan rotary works on the channel's own pan for the selected mix. The stereo
// sends are absent because they have a pan of their own, which GetShownPan picks; the remaining
// types have no pan to show.
bool cSendBusStrip::ShowsChannelPan() const
{
    switch (mCurrentMixChannelType) {
    case STRIP_NONE:
    case STRIP_INPUT:
    case STRIP_STEREO_GROUP:
    case STRIP_MAIN_MC:
    case STRIP_MAIN_LR:
    case STRIP_FX_RETURN:
        return true;
    default:
        return false;
    }
}

// On false, pan is left as it was, so a caller must either initialise it or not use it.
bool cSendBusStrip::GetShownPan(UWORD& pan) const
{
    if (ShowsChannelPan()) {
        pan = mPan;
        return true;
    }
    if ((mCurrentMixChannelType == STRIP_STEREO_AUX || mCurrentMixChannelType == STRIP_STEREO_FX_SEND)
        && mMixIndex < kNumberOfBuses) {
        pan = mSendPan[mMixIndex];
        return true;
    }
    return false;
}

// Works out the switch, pre and fader state once, then gives it to one listener, or to every
// listener when `only` is null. Even for a single listener it refreshes mFaderShowsLevel, which
// FaderMoved later uses to decide where a movement goes.
void cSendBusStrip::ShowMixState(cChannelListener* only)
{
    const eChannelStripType type = mCurrentMixChannelType;
    // An index past the buses falls back to bus 0, so that the array reads below stay in bounds
    // even for types that have no bus.
    const UBYTE bus = mMixIndex < kNumberOfBuses ? mMixIndex : 0;
    bool label = false;
    bool on = false;
    int onMode = kKeyModeNone;
    bool pre = false;
    int preMode = kKeyModeNone;
    mFaderShowsLevel = true;
    switch (type) {
    case STRIP_INPUT:
    case STRIP_MAIN_LR:
    case STRIP_FX_RETURN:
        on = mMainAssign;
        onMode = kKeyModeSend;
        break;
    case STRIP_MONO_GROUP:
    case STRIP_STEREO_GROUP:
        label = true;
        on = mGroupAssign[bus] != 0;
        onMode = kKeyModeSend;
        break;
    case STRIP_MONO_AUX:
    case STRIP_STEREO_AUX:
    case STRIP_MONO_FX_SEND:
    case STRIP_STEREO_FX_SEND:
        label = true;
        on = mSendOn[bus] != 0;
        onMode = kKeyModeSend;
        // The fader takes the send level unless the sends of this mix are on the rotaries; then it
        // goes back to the channel level.
        mFaderShowsLevel = SendsOnRotariesActive();
        pre = mSendPre[bus] != 0;
        preMode = kKeyModeSend;
        break;
    case STRIP_MAIN_MC:
        // With a separate centre in the main mix, this strip stands for the centre assign; in the
        // other modes it stands for the main assign.
        on = MixerConfiguration().mMainMixMode == MAIN_MIX_LR_M ? mCentreAssign : mMainAssign;
        onMode = kKeyModeSend;
        break;
    case STRIP_DCA:
        label = true;
        on = GetDCAAssignment(bus);
        onMode = kKeyModeSend;
        break;
    case STRIP_MONO_WEDGE:
        label = true;
        on = mWedgeAssign;
        onMode = kKeyModeSend;
        break;
    case STRIP_STEREO_IEM:
        label = true;
        on = mIEMAssign;
        onMode = kKeyModeSend;
        break;
    default:
        break;
    }
    const UWORD fader = mFaderShowsLevel ? mLevel : mSendLevel[bus];
    auto show = [&](cChannelListener& l) {
        l.SetShortTypeLabel(label ? type : kBlankTypeLabel);
        l.SetOn(on ? 1 : 0);
        l.SetOnMode(onMode);
        l.SetFaderGain(fader);
        l.SetPre(pre ? 1 : 0);
        l.SetPrePostMode(preMode);
    };
    if (only) {
        show(*only);
        return;
    }
    for (cChannelListener* l : GetListeners())
        show(*l);
}

// Brings a newly attached listener up to date with the present state; the helpers are given the
// listener so that the others are not written again. An unknown mix type is reported and just the
// mix state is skipped: the pan, the custom rotaries and the strip text are still set.
void cSendBusStrip::Connect(cChannelListener* listener)
{
    if (!listener)
        return;
    cChannelStripControl::Connect(listener);
    ShowRotaryFunctionDisplay(listener, false);
    UWORD pan = 0;
    listener->SetPanValue(GetShownPan(pan) ? pan : 0);
    for (eCustomRotaryId id : { CUSTOM_ROTARY_1, CUSTOM_ROTARY_2 })
        ShowCustomRotary(listener, id);
    if (mCurrentMixChannelType > STRIP_STEREO_IEM)
        VX_REPORT_ERROR("Unknown mCurrentMixChannelType");
    else
        ShowMixState(listener);
    listener->SetStripText(GetDisplayName().c_str());
}

// The base class call has to come first, since everything after it reads the selection members and
// not the arguments.
void cSendBusStrip::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE mixIndex)
{
    cChannelStripControl::SelectMixChannel(type, number, mixIndex);
    UWORD pan = 0;
    if (GetShownPan(pan))
        SetPanValue(pan);
    if (mManager && mManager->GetRotaryFunction() == ROTARY_FUNCTION_PAN) {
        if (GetShownPan(pan))
            SetLowerDisplay(LOWER_DISPLAY_PAN, GetLowerDisplayPosition(0, kPanMaximum + 1, pan, false));
        else
            SetLowerDisplay(LOWER_DISPLAY_BLANK, 0);
    }
    for (eCustomRotaryId id : { CUSTOM_ROTARY_1, CUSTOM_ROTARY_2 }) {
        // CUSTOM_ROTARY_MODE_5 follows the selected mix, so it is the one mode whose value changes
        // with the selection.
        if (CustomMode(id) != CUSTOM_ROTARY_MODE_5)
            continue;
        // When the new mix is not a send, the rotary keeps its last value, and the display is
        // blanked because `leave` is false.
        if (SelectedIsSend())
            SetCustomRotaryValue(id, mSendLevel[mMixIndex]);
        if (IsCustomFunction(id))
            ShowCustomDisplay(nullptr, id, false);
    }
    if (type <= STRIP_STEREO_IEM)
        ShowMixState(nullptr);
}

// Acts only when the change concerns the mix shown now. Both type and number must match, as
// numbers repeat between types.
void cSendBusStrip::SendOnRotariesChanged(eChannelStripType type, UBYTE number)
{
    if (type != mCurrentMixChannelType || number != mMixNumber || !SelectedIsSend())
        return;
    mFaderShowsLevel = SendsOnRotariesActive();
    SetFaderGain(mFaderShowsLevel ? mLevel : mSendLevel[mMixIndex]);
}

// The fader writes whatever it currently shows, so the test must agree with the choice made in
// ShowMixState.
void cSendBusStrip::FaderMoved(UWORD level, cChannelListener* from)
{
    if (mFaderShowsLevel || !SelectedIsSend()) {
        SetLevel(level);
    } else {
        SetSendLevel(level, mMixIndex);
        // A custom rotary may be bound to this same send, and SetSendLevel does not update the
        // rotaries.
        CustomValueChanged(static_cast<UWORD>(P_SEND_LEVEL_FIRST + mMixIndex), level);
    }
    SetFaderGain(level, from);
    ShowLevelTemporarily(from, level);
}

// The rotary position is passed on before the selection is examined, so it is updated even when
// the selected mix has no pan; in that case nothing is sent and the display stays as it is.
void cSendBusStrip::PanRotaryMoved(UWORD pan, cChannelListener* from)
{
    SetPanValue(pan, from);
    if (ShowsChannelPan())
        SendPan(pan);
    else if ((mCurrentMixChannelType == STRIP_STEREO_AUX || mCurrentMixChannelType == STRIP_STEREO_FX_SEND)
             && mMixIndex < kNumberOfBuses)
        SetSendPan(pan, mMixIndex);
    else
        return;
    SetLowerDisplay(LOWER_DISPLAY_PAN, GetLowerDisplayPosition(0, kPanMaximum, pan, false));
    if (from)
        ShowPanValue(from, pan);
}

void cSendBusStrip::MixSwitchPressed(cChannelListener*)
{
    // Without a manager there is no permission, so the main, group and send switches then do
    // nothing.
    const bool routing = mManager && mManager->UserHasPermission(PERMISSION_CHANNEL_ROUTING);
    const UBYTE bus = mMixIndex;
    switch (mCurrentMixChannelType) {
    case STRIP_INPUT:
    case STRIP_MAIN_MC:
    case STRIP_MAIN_LR:
    case STRIP_FX_RETURN:
        if (routing)
            ToggleMainAssign();
        break;
    case STRIP_MONO_GROUP:
    case STRIP_STEREO_GROUP:
        if (routing && bus < kNumberOfBuses) {
            // The toggle goes through the setter, and the lamp is then set from the stored flag,
            // so it shows what the strip holds.
            SetGroupAssign(mGroupAssign[bus] ? 0 : 1, bus);
            SetOn(mGroupAssign[bus] != 0);
        }
        break;
    case STRIP_MONO_AUX:
    case STRIP_STEREO_AUX:
    case STRIP_MONO_FX_SEND:
    case STRIP_STEREO_FX_SEND:
        if (routing && bus < kNumberOfBuses) {
            SetSendOn(mSendOn[bus] ? 0 : 1, bus);
            SetOn(mSendOn[bus] != 0);
        }
        break;
    default:
        ToggleMonitorOrDCAAssignment();
        break;
    }
}

void cSendBusStrip::TogglePre()
{
    if (!SelectedIsSend() || !mManager || !mManager->UserHasPermission(PERMISSION_CHANNEL_ROUTING))
        return;
    const UBYTE bus = mMixIndex;
    mSendPre[bus] = mSendPre[bus] ? 0 : 1;
    SendByte(static_cast<UWORD>(P_SEND_PRE_FIRST + bus), mSendPre[bus]);
    SetPre(mSendPre[bus] != 0);
}

// The message serves only to tell which of the two assigns changed; the state shown comes from the
// members, so they must be stored before this is called.
void cSendBusStrip::MainAssignChanged(const cVXNetMessage& message)
{
    const bool second = message.GetMethod() == MethodOf(P_CENTRE_ASSIGN);
    const bool centreMode = MixerConfiguration().mMainMixMode == MAIN_MIX_LR_M;
    switch (mCurrentMixChannelType) {
    case STRIP_MAIN_MC:
        // The strip follows one assign and ignores the other. In LR_M mode a centre message gives
        // true == true and updates the switch, while a main message gives true == false and is
        // ignored; in other modes it is the reverse.
        if (centreMode == second)
            SetOn(second ? mCentreAssign : mMainAssign);
        break;
    case STRIP_INPUT:
    case STRIP_MAIN_LR:
    case STRIP_FX_RETURN:
        if (!second)
            SetOn(mMainAssign);
        break;
    default:
        break;
    }
}

// An unchanged flag is not sent again. The comparison works because flags are held as exactly 0 or
// 1.
void cSendBusStrip::SetSendOn(UBYTE on, UBYTE bus)
{
    if (bus >= kNumberOfBuses || mSendOn[bus] == on)
        return;
    mSendOn[bus] = on;
    SendByte(static_cast<UWORD>(P_SEND_ON_FIRST + bus), on);
}

void cSendBusStrip::SetGroupAssign(UBYTE on, UBYTE bus)
{
    if (bus >= kNumberOfBuses || mGroupAssign[bus] == on)
        return;
    mGroupAssign[bus] = on;
    SendByte(static_cast<UWORD>(P_GROUP_FIRST + bus), on);
}

// Unlike the flags, a level is sent even when it equals the one held.
void cSendBusStrip::SetSendLevel(UWORD level, UBYTE bus)
{
    if (bus >= kNumberOfBuses)
        return;
    mSendLevel[bus] = level;
    SendWord(static_cast<UWORD>(P_SEND_LEVEL_FIRST + bus), level);
}

void cSendBusStrip::SetSendPan(UWORD pan, UBYTE bus)
{
    if (bus >= kNumberOfBuses)
        return;
    mSendPan[bus] = pan;
    SendWord(static_cast<UWORD>(P_SEND_PAN_FIRST + bus), pan);
}

// Handles the group and send parameters and leaves the others to the base class. The blocks must
// keep the order group, on, pre, level, pan, because the chain of comparisons below tells them
// apart by upper bound alone.
void cSendBusStrip::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method < MethodOf(cParameterIndex(P_GROUP_FIRST))
        || method >= MethodOf(cParameterIndex(kNumberOfSendParameters))) {
        cChannelStripControl::EntrypointMessage(message);
        return;
    }
    const UWORD index = method - kFirstParameterMethod;
    // Levels and pans are two-byte words; the assign, on and pre blocks before them are single
    // bytes. The length is checked before any payload is read.
    const bool word = index >= P_SEND_LEVEL_FIRST;
    if (!message.HasBytes(0, word ? 2 : 1)) {
        VX_REPORT_ERROR("%s: parameter %u too short (%u bytes)", mObjectName, index, message.GetLength());
        return;
    }
    // A send level is held as the mixer it is linked to holds it (any word, 1 held as off): one
    // the mixer would not take as written is not passed on, and its writer alone is told the
    // level kept, so that the mixer's answer tells nobody a level again.
    const bool sendLevel = index >= P_SEND_LEVEL_FIRST && index < P_SEND_PAN_FIRST;
    if (sendLevel && !CheckParameterPayload(mObjectName, message, kLevelParameter))
        return;
    if (sendLevel)
        InformWrite(*this, message, kLevelParameter);
    else if (word)
        TookValue(message, 2);
    else
        TookFlag(message);
    // Each block holds kNumberOfBuses parameters, so the remainder is the bus whatever the block.
    // If there were 24 buses, offset 29 would be bus 5 of the second block.
    const bool selected = [&] {
        const UBYTE bus = static_cast<UBYTE>((index - P_GROUP_FIRST) % kNumberOfBuses);
        return bus == mMixIndex;
    }();
    if (index < P_SEND_ON_FIRST) {
        const UBYTE bus = static_cast<UBYTE>(index - P_GROUP_FIRST);
        // Any incoming byte is reduced to 0 or 1, the form the setters compare against.
        mGroupAssign[bus] = UBYTEToBool(message.GetUBYTE(0)) ? 1 : 0;
        // Besides matching the selected index, the bus must be configured as the selected kind of
        // group before its flag reaches the switch.
        if (selected && (mCurrentMixChannelType == STRIP_MONO_GROUP || mCurrentMixChannelType == STRIP_STEREO_GROUP)
            && GetBusType(bus) == mCurrentMixChannelType)
            SetOn(mGroupAssign[bus] != 0);
    } else if (index < P_SEND_PRE_FIRST) {
        const UBYTE bus = static_cast<UBYTE>(index - P_SEND_ON_FIRST);
        mSendOn[bus] = UBYTEToBool(message.GetUBYTE(0)) ? 1 : 0;
        if (selected && SelectedIsSend())
            SetOn(mSendOn[bus] != 0);
    } else if (index < P_SEND_LEVEL_FIRST) {
        const UBYTE bus = static_cast<UBYTE>(index - P_SEND_PRE_FIRST);
        mSendPre[bus] = UBYTEToBool(message.GetUBYTE(0)) ? 1 : 0;
        if (selected && SelectedIsSend())
            SetPre(mSendPre[bus] != 0);
    } else if (index < P_SEND_PAN_FIRST) {
        const UBYTE bus = static_cast<UBYTE>(index - P_SEND_LEVEL_FIRST);
        // A written 1 is stored as 0, and that 0, not the raw word, goes on to the fader and the
        // custom rotaries.
        mSendLevel[bus] = HeldAsOff(message, kLevelParameter) ? 0 : message.GetUWORD(0);
        if (selected && SelectedIsSend() && !mFaderShowsLevel)
            SetFaderGain(mSendLevel[bus]);
        // Called for every bus, not just the selected one, because a custom rotary can be bound to
        // a fixed send.
        CustomValueChanged(index, mSendLevel[bus]);
    } else {
        const UBYTE bus = static_cast<UBYTE>(index - P_SEND_PAN_FIRST);
        mSendPan[bus] = message.GetUWORD(0);
        // The pan of an unselected bus is stored without touching the rotary; it is shown once
        // that mix is selected.
        if (selected && (mCurrentMixChannelType == STRIP_STEREO_AUX || mCurrentMixChannelType == STRIP_STEREO_FX_SEND)) {
            SetPanValue(mSendPan[bus]);
            if (mManager && mManager->GetRotaryFunction() == ROTARY_FUNCTION_PAN)
                SetLowerDisplay(LOWER_DISPLAY_PAN, GetLowerDisplayPosition(0, kPanMaximum, mSendPan[bus], false));
        }
    }
}

// Custom rotaries ---------------------------------------------------------------------------------

eCustomRotaryMode cSendBusStrip::CustomMode(eCustomRotaryId id) const
{
    return mManager ? mManager->GetCustomRotaryMode(id) : CUSTOM_ROTARY_MODE_0;
}

bool cSendBusStrip::IsCustomFunction(eCustomRotaryId id) const
{
    return mManager && mManager->GetRotaryFunction() == cBankSwitcherManager::GetRotaryFunctionFromCustomID(id);
}

// Finds what a custom rotary controls at this moment. CUSTOM_VALUE fills in everything, with
// mIndex naming the parameter to send; CUSTOM_RANGE_ONLY gives a range but no usable value or
// index; on CUSTOM_NONE the contents of `value` must not be used. Nothing is cached, so callers
// ask again whenever the mode or the selection may have changed.
cSendBusStrip::eCustomState cSendBusStrip::GetCustomValue(eCustomRotaryId id, sCustomValue& value) const
{
    constexpr UWORD kLevelLower = 0x5800;
    constexpr UWORD kLevelUpper = 0x8A00;
    const eCustomRotaryMode mode = CustomMode(id);
    auto send = [&](UBYTE bus) {
        value = { mSendLevel[bus], kLevelLower, kLevelUpper, true, LOWER_DISPLAY_SEND_LEVEL,
                  static_cast<UWORD>(P_SEND_LEVEL_FIRST + bus), false };
    };
    switch (mode) {
    case CUSTOM_ROTARY_MODE_CHANNEL: {
        // The bus comes from the mix key assigned to the rotary, not from the selected mix, so
        // this rotary stays on one send while the selection moves.
        const UBYTE bus = MixerConfiguration().GetBusNumberForMix(mManager->GetCustomRotaryChannelStripKey(id));
        if (bus >= kNumberOfBuses)
            return CUSTOM_NONE;
        send(bus);
        return CUSTOM_VALUE;
    }
    case CUSTOM_ROTARY_MODE_5:
        // With no send selected the range is still handed out, so the rotary is set up before a
        // send is chosen; the 0 value and 0 index are placeholders.
        if (!SelectedIsSend()) {
            value = { 0, kLevelLower, kLevelUpper, true, LOWER_DISPLAY_SEND_LEVEL, 0, false };
            return CUSTOM_RANGE_ONLY;
        }
        send(mMixIndex);
        return CUSTOM_VALUE;
    case CUSTOM_ROTARY_MODE_1:
    case CUSTOM_ROTARY_MODE_3:
    case CUSTOM_ROTARY_MODE_4:
        return GetOwnCustomValue(mode, value) ? CUSTOM_VALUE : CUSTOM_NONE;
    default:
        return CUSTOM_NONE;
    }
}

void cSendBusStrip::RotaryFunctionChanged()
{
    ShowRotaryFunctionDisplay(nullptr, true);
}

// A null `only` addresses all listeners. `leave` matters just for the custom functions and is
// passed through to ShowCustomDisplay.
void cSendBusStrip::ShowRotaryFunctionDisplay(cChannelListener* only, bool leave)
{
    if (!mManager)
        return;
    const eChannelRotaryFunction function = mManager->GetRotaryFunction();
    if (function == ROTARY_FUNCTION_GAIN) {
        ShowGainDisplay(only);
    } else if (function == ROTARY_FUNCTION_PAN) {
        UWORD pan = 0;
        if (GetShownPan(pan))
            ShowLowerDisplay(only, LOWER_DISPLAY_PAN, GetLowerDisplayPosition(0, kPanMaximum + 1, pan, false));
        else
            ShowLowerDisplay(only, LOWER_DISPLAY_BLANK, 0);
    } else {
        ShowCustomDisplay(only, cBankSwitcherManager::GetCustomIDFromRotaryFunction(function), leave);
    }
}

void cSendBusStrip::ShowCustomDisplay(cChannelListener* only, eCustomRotaryId id, bool leave)
{
    sCustomValue value;
    const eCustomState state = GetCustomValue(id, value);
    // With `leave` set, a rotary that has a range but no value keeps the display as it stands;
    // without it the display is blanked. Changes of function or mode leave it, while a new
    // selection or a new listener blanks it.
    if (state == CUSTOM_RANGE_ONLY && leave)
        return;
    const eLowerDisplayType type = state == CUSTOM_VALUE ? value.mType : LOWER_DISPLAY_BLANK;
    const UBYTE position =
        state == CUSTOM_VALUE ? GetLowerDisplayPosition(value.mLower, value.mUpper, value.mValue, value.mCoarse) : 0;
    ShowLowerDisplay(only, type, position);
}

void cSendBusStrip::ShowCustomRotary(cChannelListener* only, eCustomRotaryId id)
{
    sCustomValue value;
    const eCustomState state = GetCustomValue(id, value);
    if (state == CUSTOM_NONE)
        return;
    if (only)
        only->SetCustomRotaryRange(id, value.mLower, value.mUpper, value.mCoarse);
    else
        SetCustomRotaryRange(id, value.mLower, value.mUpper, value.mCoarse);
    // A range without a value stops here, so the placeholder 0 never reaches the rotary.
    if (state != CUSTOM_VALUE)
        return;
    if (only)
        only->SetCustomRotaryValue(id, value.mValue);
    else
        SetCustomRotaryValue(id, value.mValue);
}

void cSendBusStrip::CustomRotaryModeChanged(eCustomRotaryId id)
{
    ShowCustomRotary(nullptr, id);
    if (IsCustomFunction(id))
        ShowCustomDisplay(nullptr, id, true);
}

// Refreshes each custom rotary bound to the changed parameter; both are updated if both are bound
// to it. The state is tested before the index, since mIndex means something only with
// CUSTOM_VALUE.
void cSendBusStrip::CustomValueChanged(UWORD index, UWORD value)
{
    for (eCustomRotaryId id : { CUSTOM_ROTARY_1, CUSTOM_ROTARY_2 }) {
        sCustomValue custom;
        if (GetCustomValue(id, custom) != CUSTOM_VALUE || custom.mIndex != index)
            continue;
        SetCustomRotaryValue(id, value);
        if (IsCustomFunction(id))
            SetLowerDisplay(custom.mType, GetLowerDisplayPosition(custom.mLower, custom.mUpper, value, custom.mCoarse));
    }
}

// A movement is dropped unless the rotary has a value to control. The new value is stored locally
// before it is sent, so the later GetCustomValue calls already see it.
void cSendBusStrip::CustomRotaryMoved(eCustomRotaryId id, UWORD value, cChannelListener* from)
{
    sCustomValue custom;
    if (GetCustomValue(id, custom) != CUSTOM_VALUE)
        return;
    SetCustomRotaryValue(id, value, from);
    // The index tells a send level from one of the strip's own values. An index of
    // P_SEND_LEVEL_FIRST + 3 is stored in mSendLevel[3]; one outside the level block goes to
    // StoreOwnValue.
    const bool send = custom.mIndex >= P_SEND_LEVEL_FIRST && custom.mIndex < P_SEND_PAN_FIRST;
    if (send)
        mSendLevel[custom.mIndex - P_SEND_LEVEL_FIRST] = value;
    else
        StoreOwnValue(custom.mIndex, value);
    SendWord(custom.mIndex, value);
    SetLowerDisplay(custom.mType, GetLowerDisplayPosition(custom.mLower, custom.mUpper, value, custom.mCoarse));
    if (custom.mFrequency)
        ShowFrequencyValue(from, value);
    else
        ShowGainValue(from, value);
    // The other rotary follows when it controls the same value.
    for (eCustomRotaryId other : { CUSTOM_ROTARY_1, CUSTOM_ROTARY_2 }) {
        // The comparison is by parameter index, so two rotaries in different modes still match,
        // for instance one fixed to a send and one following the selected mix when that mix is the
        // same send.
        sCustomValue same;
        if (other != id && GetCustomValue(other, same) == CUSTOM_VALUE && same.mIndex == custom.mIndex)
            SetCustomRotaryValue(other, value);
    }
    // The faders follow the selected send.
    if (send && SelectedIsSend() && custom.mIndex == P_SEND_LEVEL_FIRST + mMixIndex && !SendsOnRotariesActive())
        SetFaderGain(value);
}
