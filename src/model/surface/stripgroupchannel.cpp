/*
 * Controls a group mix from one strip: which inputs and FX returns feed it, and its own sends to
 * the auxes, matrices and main mix. The constructor links those mixer parameters;
 * EntrypointMessage then copies incoming values into the tables and refreshes the controls showing
 * them. Key, fader and rotary moves take the opposite path, storing a value, sending it and
 * updating the surface. The mix currently selected decides what the on key, fader and pan stand
 * for, with SelectedAux translating that selection into an aux table index. Matrix selections and
 * unclaimed parameters fall through to cMixStrip.
 */
#include "model/surface/stripgroupchannel.h"

#include "model/surface/bankswitchermanager.h"
#include "model/surface/sendonrotariesmanager.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/netmethods.h"
#include "net/records/mixerparameters.h"
#include "net/records/namecolourparameters.h"

#include <cstdio>

using inputMixer = sInputMixerParameters;
using mixMixer = sMixMixerParameters;
using fxReturnMixer = sFXReturnMixerParameters;

namespace {

constexpr const char* kGroupMixMixer = mixMixer::kObjectName;

} // namespace

cStripGroupChannel::cStripGroupChannel(const char* name, eChannelStripType type, UBYTE number,
                                       cBankSwitcherManager* manager, cStageBoxDiscoveryObjectBase* discovery,
                                       cChannelMapperDiscovery* mapper)
    : cMixStrip(name, kNumberOfParameters, type, number, manager, discovery, mapper)
{
    CreateMixLinks(false);
    CreateMatrixSendLinks(false);
    const UWORD m = mMixBus;
    LinkToStrip(kGroupMixMixer, IndexOf(mixMixer::kMainAssignBase, m), P_MAIN_ASSIGN, true, true, false);
    LinkToStrip(kGroupMixMixer, IndexOf(mixMixer::kMainMonoAssignBase, m), P_CENTRE_ASSIGN, true, true, false);
    LinkToStrip(kGroupMixMixer, IndexOf(mixMixer::kMainPanBase, m), P_PAN, true, true, false);
    // The input mixer's assign table holds 30 buses per input, so input 2 into bus 4 is entry 64.
    for (UWORD i = 0; i < kInputs; ++i)
        LinkToStrip(inputMixer::kObjectName, IndexOf(inputMixer::kBusAssignBase, 30 * i + m),
                    cParameterIndex(P_INPUT_ASSIGN + i), true, true, false);
    for (UWORD k = 0; k < 8; ++k) {
        char mixer[32];
        std::snprintf(mixer, sizeof mixer, fxReturnMixer::kObjectNameFormat, k / 2 + 1);
        // Eight stereo returns sit two to a mixer, the second starting at channel 2, hence 2 * 30
        // = 60. Return k = 3 uses mixer 2, offset 60, and strip entry 6; odd entries get no link
        // because the first channel speaks for the pair.
        const UWORD o = k % 2 ? 60 : 0;
        LinkToStrip(mixer, IndexOf(fxReturnMixer::kBusAssignBase, o + m), cParameterIndex(P_FX_RETURN_ASSIGN + 2 * k),
                    true, true, false);
    }
    const sMixerConfigurationSettings& c = MixerConfiguration();
    auto aux = [&](UBYTE a, bool stereo) {
        // A bus beyond the strip's aux tables is left unlinked, as its indexes would run into the
        // next parameter block.
        if (a >= kBuses)
            return;
        // Group sends are stored 20 auxes per group bus: bus 3 to aux 5 is entry 65.
        LinkToStrip(kGroupMixMixer, IndexOf(mixMixer::kGroupSendLevelBase, 20 * m + a),
                    cParameterIndex(P_AUX_LEVEL + a), true, true, false);
        LinkToStrip(kGroupMixMixer, IndexOf(mixMixer::kGroupSendOnBase, 20 * m + a), cParameterIndex(P_AUX_ON + a),
                    true, true, false);
        LinkToStrip(kGroupMixMixer, IndexOf(mixMixer::kGroupPreFadeBase, 20 * m + a), cParameterIndex(P_AUX_PRE + a),
                    true, true, false);
        if (stereo)
            LinkToStrip(kGroupMixMixer, IndexOf(mixMixer::kGroupSendPanBase, 20 * m + a),
                        cParameterIndex(P_AUX_PAN + a), true, true, false);
    };
    // Links are made just for auxes in the current configuration, and pan just for the stereo
    // ones.
    for (UBYTE n = 0; n < c.mNumberOfMonoAuxes; ++n)
        aux(c.GetNumberOfMixChannel(STRIP_MONO_AUX, n), false);
    for (UBYTE n = 0; n < c.mNumberOfStereoAuxes; ++n)
        aux(c.GetNumberOfMixChannel(STRIP_STEREO_AUX, n), true);
    const bool stereo = type == STRIP_STEREO_GROUP;
    const sNameColourManagerName& names = stereo ? sNameColourManagerParameters::kStereoGroup : sNameColourManagerParameters::kMonoGroup;
    LinkToStrip(names.mObjectName, cParameterIndex(names.NameParameter(number)), P_NAME, false, true, false);
    LinkToStrip(names.mObjectName, cParameterIndex(names.ColourParameter(number)), P_COLOUR, false, true, false);
}

cStripGroupChannel::~cStripGroupChannel() = default;

// The mix index counts the FX sends ahead of the auxes, so they are subtracted here, a stereo FX
// send taking two places. With 2 mono and 1 stereo FX sends, index 7 is aux bus 5 for a mono aux
// and bus 3 for a stereo one. On false, bus is left untouched.
bool cStripGroupChannel::SelectedAux(UBYTE& bus) const
{
    const sMixerConfigurationSettings& c = MixerConfiguration();
    // Held as int so that a subtraction below zero is caught by the range check instead of
    // wrapping to a large bus number.
    int a = mMixIndex;
    if (mCurrentMixChannelType == STRIP_MONO_AUX)
        a -= c.mNumberOfMonoFXSends;
    else if (mCurrentMixChannelType == STRIP_STEREO_AUX)
        a -= c.mNumberOfMonoFXSends + 2 * c.mNumberOfStereoFXSends;
    else
        return false;
    if (a < 0 || a >= kBuses)
        return false;
    bus = static_cast<UBYTE>(a);
    return true;
}

// Finds the aux a custom rotary is permanently assigned to, independent of the selected mix. It
// fails without a manager, outside channel mode, or when the assigned strip is not an aux.
bool cStripGroupChannel::KeyAux(eCustomRotaryId id, UBYTE& bus) const
{
    if (!mManager || CustomMode(id) != CUSTOM_ROTARY_MODE_CHANNEL)
        return false;
    const sChannelStripKey key = mManager->GetCustomRotaryChannelStripKey(id);
    if (key.mStripType != STRIP_MONO_AUX && key.mStripType != STRIP_STEREO_AUX)
        return false;
    const UBYTE a = MixerConfiguration().GetNumberOfMixChannel(key.mStripType, key.mStripNumber);
    if (a >= kBuses)
        return false;
    bus = a;
    return true;
}

bool cStripGroupChannel::GetKeySendLevel(eCustomRotaryId id, UWORD& level) const
{
    UBYTE a = 0;
    if (!KeyAux(id, a))
        return false;
    level = mAuxLevel[a];
    return true;
}

// Brings the custom rotaries in line with a send level that changed elsewhere; it neither stores
// nor sends the level. A rotary follows if its key names this aux, or if it is in mode 5 while
// this aux is selected.
void cStripGroupChannel::AuxSendChanged(UBYTE bus, UWORD level)
{
    UBYTE selected = 0;
    for (eCustomRotaryId id : { CUSTOM_ROTARY_1, CUSTOM_ROTARY_2 }) {
        UBYTE a = 0;
        const bool onKey = KeyAux(id, a) && a == bus;
        const bool onSelected = CustomMode(id) == CUSTOM_ROTARY_MODE_5 && SelectedAux(selected) && selected == bus;
        if (!onKey && !onSelected)
            continue;
        SetCustomRotaryValue(id, level);
        // The strip has one lower display, so it is redrawn just when the active rotary function
        // is that of the matching rotary.
        if (RotaryFunction() == cBankSwitcherManager::GetRotaryFunctionFromCustomID(id))
            SetLowerDisplay(LOWER_DISPLAY_SEND_LEVEL, GetLowerDisplayPosition(kSendLower, kSendUpper, level, true));
    }
}

// Tells whether the pan control works the group's own pan. For the other selections it is a send
// pan or has no use.
bool cStripGroupChannel::ShowsChannelPan() const
{
    switch (mCurrentMixChannelType) {
    case STRIP_NONE:
    case STRIP_INPUT:
    case STRIP_MONO_GROUP:
    case STRIP_STEREO_GROUP:
    case STRIP_MAIN_MC:
    case STRIP_MAIN_LR:
    case STRIP_FX_RETURN:
        return true;
    default:
        return false;
    }
}

bool cStripGroupChannel::GetShownPan(UWORD& pan) const
{
    UBYTE a = 0;
    if (ShowsChannelPan()) {
        pan = mPan;
        return true;
    }
    if (mCurrentMixChannelType == STRIP_STEREO_AUX && SelectedAux(a)) {
        pan = mAuxPan[a];
        return true;
    }
    if (mCurrentMixChannelType == STRIP_STEREO_MATRIX && mMixIndex < kNumberOfBuses) {
        pan = mSendPan[mMixIndex];
        return true;
    }
    // Mono auxes and mono matrices end here: their sends have no pan to show, and the caller's
    // variable is not written.
    return false;
}

bool cStripGroupChannel::GetModeFiveSendLevel(UWORD& level) const
{
    UBYTE a = 0;
    if (SelectedAux(a)) {
        level = mAuxLevel[a];
        return true;
    }
    return cMixStrip::GetModeFiveSendLevel(level);
}

bool cStripGroupChannel::MainAssignShown() const
{
    // In LR+M mode the mono main mix has an assign of its own; in other modes the MC strip shows
    // the ordinary main assign.
    if (mCurrentMixChannelType == STRIP_MAIN_MC && MixerConfiguration().mMainMixMode == MAIN_MIX_LR_M)
        return mCentreAssign;
    return mMainAssign;
}

void cStripGroupChannel::GetMixView(sMixView& view) const
{
    UBYTE a = 0;
    switch (mCurrentMixChannelType) {
    case STRIP_NONE:
        GetDefaultMixView(view, kKeyModeNone);
        break;
    case STRIP_INPUT:
    case STRIP_FX_RETURN:
        GetDefaultMixView(view, kKeyModeNone);
        view.mLabel = mCurrentMixChannelType;
        // Here the selected strip is a source, so the on key tells whether it feeds this group,
        // not whether the group feeds it.
        view.mOn = mCurrentMixChannelType == STRIP_INPUT ? GetInputAssign(mMixIndex) : GetFXReturnAssign(mMixIndex);
        view.mOnMode = kKeyModeSend;
        break;
    case STRIP_MONO_GROUP:
    case STRIP_STEREO_GROUP:
    case STRIP_MONO_FX_SEND:
    case STRIP_STEREO_FX_SEND:
        GetDefaultMixView(view, kKeyModeNone);
        view.mOnMode = mSelectedMix ? kKeyModeOwnMix : kKeyModeNone;
        break;
    case STRIP_MONO_AUX:
    case STRIP_STEREO_AUX:
        GetDefaultMixView(view, kKeyModeSend);
        view.mLabel = mCurrentMixChannelType;
        if (SelectedAux(a)) {
            view.mOn = mAuxOn[a];
            view.mPre = mAuxPre[a];
            // With sends on rotaries active the fader stays on the group's own level; otherwise it
            // carries the aux send.
            view.mFaderShowsLevel = SendsOnRotariesActiveForMix();
            view.mFader = mAuxLevel[a];
        }
        break;
    case STRIP_MAIN_MC:
    case STRIP_MAIN_LR:
        GetDefaultMixView(view, kKeyModeNone);
        view.mOn = MainAssignShown();
        view.mOnMode = kKeyModeSend;
        break;
    default:
        cMixStrip::GetMixView(view);
        break;
    }
}

void cStripGroupChannel::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    // Parameters below the input assigns, or past the end of this strip's list, belong to the base
    // class.
    if (method < MethodOf(cParameterIndex(P_INPUT_ASSIGN))
        || method >= MethodOf(cParameterIndex(kNumberOfParameters))) {
        cMixStrip::EntrypointMessage(message);
        return;
    }
    const UWORD index = method - kFirstParameterMethod;
    // Parameter blocks run in ascending order, one-byte flags first and two-byte levels and pans
    // last. Both this test and the chain of comparisons below depend on that order.
    const bool word = index >= P_AUX_LEVEL;
    // Checked before anything is read, so a short message is reported and changes no table.
    if (!message.HasBytes(0, word ? 2 : 1)) {
        VX_REPORT_ERROR("%s: parameter %u too short", mObjectName, index);
        return;
    }
    if (word)
        TookValue(message, 2);
    else
        TookFlag(message);
    UBYTE a = 0;
    const bool aux = SelectedAux(a);
    if (index < P_FX_RETURN_ASSIGN) {
        const UBYTE i = static_cast<UBYTE>(index - P_INPUT_ASSIGN);
        mInputAssign[i] = UBYTEToBool(message.GetUBYTE(0));
        // The table is updated for whatever input the message names, but the on key belongs to the
        // selected one and must not follow the rest.
        if (mCurrentMixChannelType == STRIP_INPUT && mMixIndex == i)
            SetOn(mInputAssign[i]);
    } else if (index < P_AUX_ON) {
        const UBYTE f = static_cast<UBYTE>(index - P_FX_RETURN_ASSIGN);
        if (f >= kFXReturns)
            return;
        mFXReturnAssign[f] = UBYTEToBool(message.GetUBYTE(0));
        if (mCurrentMixChannelType == STRIP_FX_RETURN && mMixIndex == f)
            SetOn(mFXReturnAssign[f]);
    } else if (index < P_AUX_PRE) {
        const UBYTE b = static_cast<UBYTE>(index - P_AUX_ON);
        mAuxOn[b] = UBYTEToBool(message.GetUBYTE(0));
        if (aux && a == b)
            SetOn(mAuxOn[b]);
    } else if (index < P_AUX_LEVEL) {
        const UBYTE b = static_cast<UBYTE>(index - P_AUX_PRE);
        mAuxPre[b] = UBYTEToBool(message.GetUBYTE(0));
        if (aux && a == b)
            SetPre(mAuxPre[b]);
    } else if (index < P_AUX_PAN) {
        const UBYTE b = static_cast<UBYTE>(index - P_AUX_LEVEL);
        mAuxLevel[b] = message.GetUWORD(0);
        if (aux && a == b && !SendsOnRotariesActiveForMix())
            SetFaderGain(mAuxLevel[b]);
        // Called even when another mix is selected, because a custom rotary can be assigned to
        // this aux by its key.
        AuxSendChanged(b, mAuxLevel[b]);
    } else {
        const UBYTE b = static_cast<UBYTE>(index - P_AUX_PAN);
        mAuxPan[b] = message.GetUWORD(0);
        if (aux && a == b && mCurrentMixChannelType == STRIP_STEREO_AUX) {
            SetPanValue(mAuxPan[b]);
            if (RotaryFunction() == ROTARY_FUNCTION_PAN)
                SetLowerDisplay(LOWER_DISPLAY_PAN, GetLowerDisplayPosition(0, kPanMaximum, mAuxPan[b], false));
        }
    }
}

// Works from the stored flags, not the message. Under other selections the on key stands for
// something else and must not be overwritten.
void cStripGroupChannel::MainAssignChanged(const cVXNetMessage&)
{
    switch (mCurrentMixChannelType) {
    case STRIP_NONE:
    case STRIP_MAIN_LR:
    case STRIP_MAIN_MC:
        SetOn(MainAssignShown());
        break;
    default:
        break;
    }
}

// An unchanged assign sends nothing, so a switch of all inputs costs messages just for those that
// differ. The on key is left to the caller.
void cStripGroupChannel::SetInputAssign(UBYTE input, bool on)
{
    if (input >= kInputs || mInputAssign[input] == on)
        return;
    mInputAssign[input] = on;
    SendByte(static_cast<UWORD>(P_INPUT_ASSIGN + input), on ? 1 : 0);
}

void cStripGroupChannel::SetFXReturnAssign(UBYTE channel, bool on)
{
    if (channel >= kFXReturns || mFXReturnAssign[channel] == on)
        return;
    mFXReturnAssign[channel] = on;
    SendByte(static_cast<UWORD>(P_FX_RETURN_ASSIGN + channel), on ? 1 : 0);
}

void cStripGroupChannel::MixSwitchPressed(cChannelListener*)
{
    UBYTE a = 0;
    switch (mCurrentMixChannelType) {
    case STRIP_MONO_GROUP:
    case STRIP_STEREO_GROUP:
        if (OwnMixSelected() && HasRoutingPermission()) {
            // With its own mix selected, the key sets all sources to one state and flips that
            // state for the next press. FX returns go in steps of two because the even channel
            // stands for the pair.
            for (UBYTE i = 0; i < kInputs; ++i)
                SetInputAssign(i, mAllState);
            for (UBYTE f = 0; f < kFXReturns; f = static_cast<UBYTE>(f + 2))
                SetFXReturnAssign(f, mAllState);
            mAllState = !mAllState;
        }
        break;
    case STRIP_INPUT:
        if (HasRoutingPermission() && mMixIndex < kInputs) {
            SetInputAssign(mMixIndex, !mInputAssign[mMixIndex]);
            // The setter has already flipped the table entry, so this shows the new state.
            SetOn(mInputAssign[mMixIndex]);
        }
        break;
    case STRIP_FX_RETURN:
        if (HasRoutingPermission() && mMixIndex < kFXReturns) {
            SetFXReturnAssign(mMixIndex, !mFXReturnAssign[mMixIndex]);
            SetOn(mFXReturnAssign[mMixIndex]);
        }
        break;
    case STRIP_MONO_AUX:
    case STRIP_STEREO_AUX:
        if (HasRoutingPermission() && SelectedAux(a)) {
            mAuxOn[a] = !mAuxOn[a];
            SendByte(static_cast<UWORD>(P_AUX_ON + a), mAuxOn[a] ? 1 : 0);
            SetOn(mAuxOn[a]);
        }
        break;
    case STRIP_MAIN_LR:
    case STRIP_MAIN_MC:
        if (HasRoutingPermission())
            ToggleMainAssign();
        break;
    default:
        MatrixOrAssignmentKeyPressed();
        break;
    }
}

void cStripGroupChannel::TogglePre()
{
    if (!HasRoutingPermission())
        return;
    UBYTE a = 0;
    // Aux and matrix selections have a pre key to toggle; with anything else selected the press
    // does nothing.
    if (SelectedAux(a)) {
        mAuxPre[a] = !mAuxPre[a];
        SendByte(static_cast<UWORD>(P_AUX_PRE + a), mAuxPre[a] ? 1 : 0);
        SetPre(mAuxPre[a]);
    } else if (MixIsMatrix()) {
        TogglePreOfSelectedMix();
    }
}

void cStripGroupChannel::FaderMoved(UWORD level, cChannelListener* from)
{
    UBYTE a = 0;
    // The base handles the move when the fader is on the group's own level or no aux is selected.
    // Past this point the move is a send level.
    if (mFaderShowsLevel || !SelectedAux(a)) {
        cMixStrip::FaderMoved(level, from);
        return;
    }
    mAuxLevel[a] = level;
    SendWord(static_cast<UWORD>(P_AUX_LEVEL + a), level);
    AuxSendChanged(a, level);
    SetFaderGain(level, from);
    ShowLevelTemporarily(from, level);
}

void cStripGroupChannel::PanRotaryMoved(UWORD pan, cChannelListener* from)
{
    // Done before the selection is examined, so the pan value is set even where the move controls
    // nothing and the display part is skipped.
    SetPanValue(pan, from);
    UBYTE a = 0;
    if (ShowsChannelPan()) {
        SendPan(pan);
    } else if (mCurrentMixChannelType == STRIP_STEREO_AUX && SelectedAux(a)) {
        mAuxPan[a] = pan;
        SendWord(static_cast<UWORD>(P_AUX_PAN + a), pan);
    } else if (mCurrentMixChannelType == STRIP_STEREO_MATRIX && mMixIndex < kNumberOfBuses) {
        SetSendPan(pan, mMixIndex);
    } else {
        return;
    }
    SetLowerDisplay(LOWER_DISPLAY_PAN, GetLowerDisplayPosition(0, kPanMaximum, pan, false));
    ShowPanValue(from, pan);
}

void cStripGroupChannel::CustomRotaryMoved(eCustomRotaryId id, UWORD value, cChannelListener* from)
{
    UBYTE a = 0;
    const eCustomRotaryMode mode = CustomMode(id);
    // KeyAux needs channel mode, so the two cases exclude each other and a holds the bus of
    // whichever one applied.
    const bool send = (mode == CUSTOM_ROTARY_MODE_5 && SelectedAux(a)) || KeyAux(id, a);
    if (!send) {
        // A rotary in channel mode without an aux key, or in mode 1, does nothing here; other
        // modes go to the base.
        if (mode != CUSTOM_ROTARY_MODE_CHANNEL && mode != CUSTOM_ROTARY_MODE_1)
            cMixStrip::CustomRotaryMoved(id, value, from);
        return;
    }
    SetCustomRotaryValue(id, value, from);
    mAuxLevel[a] = value;
    SendWord(static_cast<UWORD>(P_AUX_LEVEL + a), value);
    SetLowerDisplay(LOWER_DISPLAY_SEND_LEVEL, GetLowerDisplayPosition(kSendLower, kSendUpper, value, true));
    ShowGainValue(from, value);
    // The other rotary follows when it controls the same send.
    for (eCustomRotaryId other : { CUSTOM_ROTARY_1, CUSTOM_ROTARY_2 }) {
        UBYTE b = 0;
        UBYTE selected = 0;
        // The turned rotary was already set above together with its listener, which is why this
        // loop is used and not AuxSendChanged, which would set it again.
        if (other == id)
            continue;
        if ((KeyAux(other, b) && b == a)
            || (CustomMode(other) == CUSTOM_ROTARY_MODE_5 && SelectedAux(selected) && selected == a))
            SetCustomRotaryValue(other, value);
    }
    UBYTE selected = 0;
    // The fader shows the same send if this aux is also selected and the sends are not on the
    // rotaries, so it has to move along.
    if (SelectedAux(selected) && selected == a && !SendsOnRotariesActiveForMix())
        SetFaderGain(value);
}

void cStripGroupChannel::SendOnRotariesChanged(eChannelStripType type, UBYTE number)
{
    UBYTE a = 0;
    // A change for another mix, or while no aux is selected, is left to the base.
    if (type != mCurrentMixChannelType || number != mMixNumber || !SelectedAux(a)) {
        cMixStrip::SendOnRotariesChanged(type, number);
        return;
    }
    mFaderShowsLevel = SendsOnRotariesActiveForMix();
    // The fader changes meaning at this moment, so it is moved at once to the value it now stands
    // for: the group's level when sends go to the rotaries, the aux send when they return.
    SetFaderGain(mFaderShowsLevel ? mLevel : mAuxLevel[a]);
}
