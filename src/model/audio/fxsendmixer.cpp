/*
 * Controls two stereo FX sends: their levels, mutes, listens and DCA memberships, and the DSP
 * gains that follow from them. Network writes, DCA pushes, recalled statuses and fade ticks change
 * the stored state first; the send and listen gains are then worked out afresh from it and passed
 * to the driver, which turns them into coefficient words for both channels of the send. The driver
 * keeps its own enable flag per send and overrides the gain of a disabled one. SetStatus starts a
 * fade and ActionTick carries it on, so fades move only while ticks arrive.
 */
#include "model/audio/fxsendmixer.h"

#include "model/audio/audiomodelhelpers.h"
#include "model/audio/dcalevelsandmutes.h"
#include "model/audio/mixermidireporter.h"
#include "model/audio/mixersafeflags.h"
#include "model/devices/dspm5637x.h"
#include "model/devices/ostranedsps.h"
#include "net/core/coefflookup.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/netmethods.h"

#include <algorithm>

// --- Driver ----------------------------------------------------------------------------------------

cFXSendMixerDriver::cFXSendMixerDriver(const char* name, cBatteryBackedSRAMManager* sram, cDCALevelsAndMutes* dcas,
                                       cDSPM5637x* dsp, UBYTE index)
    : mDSP(dsp)
    , mSendGainBase(cOstraneDSPs::GetEquateValue(kSendGainEquate))
    , mListenGainBase(cOstraneDSPs::GetEquateValue(kListenGainEquate))
{
    // The mixer writes its first gains from its own constructor through this driver, so the two
    // base addresses and the enable flags must be ready by now.
    mAudioObject = new cFXSendMixer(name, this, sram, dcas, index);
}

cFXSendMixerDriver::~cFXSendMixerDriver()
{
    // Done here and not left to the base, because the mixer holds a pointer to this driver.
    DestroyAudioObject();
}

cFXSendMixer* cFXSendMixerDriver::GetMixer() const
{
    return static_cast<cFXSendMixer*>(mAudioObject);
}

void cFXSendMixerDriver::Write(ULONG address, ULONG value)
{
    // Without a DSP the write is dropped, while the mixer's state still follows each change.
    if (mDSP)
        mDSP->WriteULONGYMem(address, value);
}

// Channels are counted across both sends, two to each: channel 3 is the second channel of send 1.
void cFXSendMixerDriver::WriteSendGain(UBYTE channel, SWORD gain, UBYTE polarity)
{
    if (channel >= 2 * kNumberOfSends)
        return;
    const bool enabled = mSendEnabled[channel / 2];
    // A disabled send gets the fixed disabled coefficient whatever gain was asked for. Level
    // changes made meanwhile stay in the mixer and are heard once the send is enabled again.
    const ULONG word = enabled ? HeadroomCoefficient(gain, polarity != 0)
                               : static_cast<ULONG>(cCoeffLookup::Shared().GetCoefficient(kDisabledSendGain));
    Write(mSendGainBase + channel, word);
}

void cFXSendMixerDriver::WriteListenGain(UBYTE channel, SWORD gain, UBYTE polarity)
{
    if (channel >= 2 * kNumberOfSends)
        return;
    ULONG word = HeadroomCoefficient(gain, polarity != 0);
    // Unlike the send gain, the listen gain of a disabled send is replaced only from the
    // coefficient floor upwards. A gain below the floor keeps its own coefficient, so a listen
    // that is off is not lifted to the disabled gain.
    if (!mSendEnabled[channel / 2] && gain >= kMixCoefficientFloor)
        word = static_cast<ULONG>(cCoeffLookup::Shared().GetCoefficient(kDisabledSendGain));
    Write(mListenGainBase + channel, word);
}

void cFXSendMixerDriver::SetSendEnabled(UBYTE send, bool enabled)
{
    if (send >= kNumberOfSends) {
        VX_REPORT_ERROR("FX send %d out of range", send);
        return;
    }
    if (mSendEnabled[send] == enabled)
        return;
    // Set before any gain is written, because both write methods read the flag to choose the word.
    mSendEnabled[send] = enabled;
    cFXSendMixer* mixer = GetMixer();
    if (enabled && mixer) {
        mixer->UpdateSendGain(send);
    } else if (!enabled) {
        // Switching off needs nothing from the mixer: the same word goes to both channels, at
        // offsets 2 and 3 for send 1.
        const ULONG word = static_cast<ULONG>(cCoeffLookup::Shared().GetCoefficient(kDisabledSendGain));
        Write(mSendGainBase + 2u * send, word);
        Write(mSendGainBase + 2u * send + 1u, word);
    }
    // The listen word depends on the enable flag too, so it is rewritten in both directions.
    if (mixer)
        mixer->UpdateListenGain(send);
}

// --- Mixer -----------------------------------------------------------------------------------------

cFXSendMixer::cFXSendMixer(const char* name, cFXSendMixerDriver* driver, cBatteryBackedSRAMManager* sram,
                           cDCALevelsAndMutes* dcas, UBYTE index)
    : cNetObject(name, kNumberOfParameters, true, false)
    , mIndex(index)
    , mDCAs(dcas)
    , mDriver(driver)
{
    // Levels, mutes, listens, memberships and options are values; there are no events.
    MarkParameterKinds();
    if (mDCAs)
        mDCAs->SetFXSendMixer(mIndex, this);
    mState = AllocateModelState(sram, mOwnState);
    // The two markers tell a state that was filled earlier from memory that never held one. If
    // either differs, nothing in it is relied on and the whole state is reset.
    if (mState->mFirstMarker != kFirstMarker || mState->mSecondMarker != kSecondMarker)
        SetDefaults();
    // With its copies of the DCA levels off, a send that belongs to a DCA stays silent until the
    // DCA object has pushed a real level.
    std::fill(std::begin(mDCALevels), std::end(mDCALevels), kLevelOff);
    for (UBYTE send = 0; send < kNumberOfSends; ++send) {
        // A level left moving by a fade cut short by a restart lands at its target.
        sLevelRamp level = mState->mLevels[send];
        level.Set(level.mTarget);
        mState->mLevels[send] = level;
        UpdateSendGain(send);
        UpdateListenGain(send);
    }
}

cFXSendMixer::~cFXSendMixer()
{
    // Withdrawn first, so that the DCA object no longer holds a pointer to this mixer when the
    // rest is torn down.
    if (mDCAs)
        mDCAs->SetFXSendMixer(mIndex, nullptr);
    Unregister();
}

void cFXSendMixer::SetDefaults()
{
    // Zeroing suits the mutes, listens, options and memberships, but a level of 0 would be 0 dB.
    // The levels are therefore set to off explicitly.
    sState defaults {};
    for (sLevelRamp& level : defaults.mLevels)
        level.Set(kLevelOff);
    // The markers are part of the same state, so a later start that finds this memory intact keeps
    // its settings.
    defaults.mFirstMarker = kFirstMarker;
    defaults.mSecondMarker = kSecondMarker;
    *mState = defaults;
}

// --- Gains -------------------------------------------------------------------------------------------

SWORD cFXSendMixer::GetLevel(UBYTE send) const
{
    // An index out of range reads as off, so a wrong send number yields silence and not a stray
    // gain.
    return send < kNumberOfSends ? mState->mLevels[send].mCurrent : kLevelOff;
}

// Where a running fade will end. It differs from GetLevel only while the level is moving.
SWORD cFXSendMixer::GetTargetLevel(UBYTE send) const
{
    return send < kNumberOfSends ? mState->mLevels[send].mTarget : kLevelOff;
}

bool cFXSendMixer::IsDCAMember(UBYTE send, UBYTE dca) const
{
    return send < kNumberOfSends && dca < kNumberOfDCAs && mState->mDCAs[send][dca] != 0;
}

// One muted member DCA is enough. The result is derived and held nowhere, so whatever changes a
// membership or a DCA mute has to inform it again.
bool cFXSendMixer::IsMutedByDCA(UBYTE send) const
{
    for (UBYTE dca = 0; dca < kNumberOfDCAs; ++dca)
        if (IsDCAMember(send, dca) && mDCAMutes[dca])
            return true;
    return false;
}

// The send's own level combined with the level of each DCA it belongs to; its own mute is left to
// GetSendGain. Levels are in dB, so combining means adding: -1280 (-5 dB) with one DCA at -512 (-2
// dB) gives -1792 (-7 dB).
SWORD cFXSendMixer::GetEffectiveSendGain(UBYTE send) const
{
    SWORD gain = GetLevel(send);
    // Off is a special value and not a very low level, so it is tested and never summed. Otherwise
    // a DCA with a positive level could raise a send that is off.
    if (gain == kLevelOff)
        return kLevelOff;
    for (UBYTE dca = 0; dca < kNumberOfDCAs; ++dca) {
        if (!IsDCAMember(send, dca))
            continue;
        // One member DCA that is off or muted silences the send, whatever the others are set to.
        if (mDCALevels[dca] == kLevelOff || mDCAMutes[dca])
            return kLevelOff;
        gain = SumLevels(gain, mDCALevels[dca]);
    }
    return gain;
}

SWORD cFXSendMixer::GetSendGain(UBYTE send) const
{
    return IsMuted(send) ? kLevelOff : GetEffectiveSendGain(send);
}

// A send is listened by its own flag or through any listened DCA it belongs to.
bool cFXSendMixer::IsSendListened(UBYTE send) const
{
    if (IsListened(send))
        return true;
    for (UBYTE dca = 0; dca < kNumberOfDCAs; ++dca)
        if (mDCAListens[dca] && IsDCAMember(send, dca))
            return true;
    return false;
}

// Before-fade listen is a fixed 0, which is unity and ignores level and mute; after-fade listen
// takes the send gain. A muted send that is listened therefore gives 0 in the first case and off
// in the second.
SWORD cFXSendMixer::GetListenGain(UBYTE send) const
{
    if (mListenSuppressed || !IsSendListened(send))
        return kLevelOff;
    if (!mAfterFadeListen)
        return 0;
    return GetSendGain(send);
}

void cFXSendMixer::UpdateSendGain(UBYTE send)
{
    if (!mDriver || send >= kNumberOfSends)
        return;
    const SWORD gain = GetSendGain(send);
    // Both channels get the same gain with normal polarity. Send 1 drives channels 2 and 3.
    mDriver->WriteSendGain(static_cast<UBYTE>(2 * send), gain, 0);
    mDriver->WriteSendGain(static_cast<UBYTE>(2 * send + 1), gain, 0);
}

void cFXSendMixer::UpdateListenGain(UBYTE send)
{
    if (!mDriver || send >= kNumberOfSends)
        return;
    const SWORD gain = GetListenGain(send);
    mDriver->WriteListenGain(static_cast<UBYTE>(2 * send), gain, 0);
    mDriver->WriteListenGain(static_cast<UBYTE>(2 * send + 1), gain, 0);
}

// The send gain, and the listen gain when it follows the send (after-fade listen) or always.
void cFXSendMixer::UpdateGains(UBYTE send, bool listenAlways)
{
    UpdateSendGain(send);
    // A before-fade listen gain takes nothing from level, mute or DCA level, so it needs no
    // rewrite when only those change.
    if (listenAlways || mAfterFadeListen)
        UpdateListenGain(send);
}

// --- Setters -------------------------------------------------------------------------------------------

void cFXSendMixer::InformDCAMuted(UBYTE send)
{
    mInformer.Flag(kDCAMutedParam + send, IsMutedByDCA(send));
}

// Jumps to the level and so ends a fade of this send. There is no index check here: the callers
// must pass a send below kNumberOfSends.
void cFXSendMixer::SetLevel(UBYTE send, SWORD level)
{
    sLevelRamp ramp = mState->mLevels[send];
    ramp.Set(level);
    mState->mLevels[send] = ramp;
    UpdateGains(send, false);
}

void cFXSendMixer::SetMute(UBYTE send, bool mute, bool reportToMIDI)
{
    mState->mMutes[send] = mute ? 1 : 0;
    UpdateGains(send, false);
    // MIDI numbers the sends across all the mixers: send 1 of mixer 1 is number 3.
    if (reportToMIDI && mMIDIReporter)
        mMIDIReporter->SendFXSendMute(static_cast<UBYTE>(2 * mIndex + send), mute);
}

void cFXSendMixer::SetListen(UBYTE send, bool on)
{
    // An unchanged flag returns early, so repeating a listen does not clear the others again.
    if (IsListened(send) == on)
        return;
    // All this comes before the new flag is stored. PAFLSelected may clear the listens that are
    // on, this mixer's among them, and would take the new one with it.
    if (on && mDCAs) {
        mDCAs->UpdateMonitorPAFL(mState->mOption1[send] != 0, mState->mOption2[send] != 0);
        mDCAs->PAFLSelected(false); // other listens go unless listens add up
        mDCAs->DiscardSuspendedPAFL();
    }
    mState->mListens[send] = on ? 1 : 0;
    // Called once the flag is stored, so that a status worked out from IsAnyChannelListened
    // already counts this send.
    if (mDCAs)
        mDCAs->UpdatePAFLStatus(0, 0, 0);
    UpdateListenGain(send);
}

void cFXSendMixer::SetDCAMembership(UBYTE dca, UBYTE send, bool member)
{
    mState->mDCAs[send][dca] = member ? 1 : 0;
    InformDCAMuted(send);
    // The listen gain is rewritten in any case, because joining or leaving a listened DCA can
    // switch the listen itself, even before the fade.
    UpdateGains(send, true);
}

void cFXSendMixer::SetLevelAndInform(UBYTE send, UWORD level)
{
    // The range is checked here because the setter indexes the state with the number as given.
    if (send >= kNumberOfSends)
        return;
    SetLevel(send, UWORDToSWORD(level));
    mInformer.Word(kLevelParam + send, level);
}

void cFXSendMixer::SetMuteAndInform(UBYTE send, bool mute)
{
    if (send >= kNumberOfSends)
        return;
    SetMute(send, mute, true);
    mInformer.Byte(kMuteParam + send, mute ? 1 : 0);
}

void cFXSendMixer::SetDCAAssignmentAndInform(UBYTE dca, UBYTE send, bool member)
{
    if (send >= kNumberOfSends || dca >= kNumberOfDCAs)
        return;
    SetDCAMembership(dca, send, member);
    // The parameters run DCA by DCA with two sends each, while the state is indexed by send first:
    // DCA 5 with send 1 is parameter 11 of the block.
    mInformer.Byte(kDCAParam + 2 * dca + send, member ? 1 : 0);
}

// --- The DCA object ------------------------------------------------------------------------------------

void cFXSendMixer::SetDCALevel(UBYTE dca, SWORD level)
{
    if (dca >= kNumberOfDCAs)
        return;
    // Kept even when no send belongs to the DCA, so that one joining later takes on the right
    // level at once.
    mDCALevels[dca] = level;
    for (UBYTE send = 0; send < kNumberOfSends; ++send)
        if (IsDCAMember(send, dca))
            UpdateGains(send, false);
}

void cFXSendMixer::SetDCAMute(UBYTE dca, bool mute)
{
    if (dca >= kNumberOfDCAs)
        return;
    mDCAMutes[dca] = mute;
    for (UBYTE send = 0; send < kNumberOfSends; ++send) {
        if (!IsDCAMember(send, dca))
            continue;
        UpdateGains(send, false);
        // The flag is derived again and not copied from `mute`: a send released by this DCA may
        // still be muted by another.
        InformDCAMuted(send);
    }
}

void cFXSendMixer::SetDCAListen(UBYTE dca, bool listen)
{
    if (dca >= kNumberOfDCAs)
        return;
    mDCAListens[dca] = listen;
    // Both sends are rewritten without a membership test; one outside the DCA just gets the same
    // gain again.
    for (UBYTE send = 0; send < kNumberOfSends; ++send)
        UpdateListenGain(send);
}

void cFXSendMixer::SetOutputAFL(bool on)
{
    mAfterFadeListen = on;
    for (UBYTE send = 0; send < kNumberOfSends; ++send)
        UpdateListenGain(send);
}

void cFXSendMixer::SetListenBusesDisabled(bool disabled)
{
    // Held apart from the listen flags, which stay as they are. The listens are thus heard again
    // as soon as the hold is lifted.
    mListenSuppressed = disabled;
    for (UBYTE send = 0; send < kNumberOfSends; ++send)
        UpdateListenGain(send);
}

void cFXSendMixer::SuspendPAFL()
{
    for (UBYTE send = 0; send < kNumberOfSends; ++send) {
        // Saved for both sends, off ones included, so that nothing from an earlier suspend is left
        // over for RestorePAFL. DCA listens are not touched, and a send listened through one stays
        // in the feed.
        mSavedListens[send] = IsListened(send);
        if (!mSavedListens[send])
            continue;
        // Cleared before the gain is worked out, since GetListenGain looks at the flag.
        mState->mListens[send] = 0;
        mInformer.Byte(kListenParam + send, 0);
        UpdateListenGain(send);
    }
}

void cFXSendMixer::RestorePAFL()
{
    for (UBYTE send = 0; send < kNumberOfSends; ++send) {
        mState->mListens[send] = mSavedListens[send] ? 1 : 0;
        if (!mSavedListens[send])
            continue;
        // A restored listen passes its two options on just as SetListen does when a listen is
        // switched on.
        if (mDCAs)
            mDCAs->UpdateMonitorPAFL(mState->mOption1[send] != 0, mState->mOption2[send] != 0);
        mInformer.Byte(kListenParam + send, 1);
        UpdateListenGain(send);
    }
}

void cFXSendMixer::ClearAllListens()
{
    // The DCA copies must go first. If one were still set, the gain update below would find its
    // member sends listened and keep them in the feed.
    std::fill(std::begin(mDCAListens), std::end(mDCAListens), false);
    for (UBYTE send = 0; send < kNumberOfSends; ++send) {
        if (IsListened(send)) {
            mState->mListens[send] = 0;
            mInformer.Byte(kListenParam + send, 0);
        }
        // Runs for a send whose own flag was off as well, because it may have been listened
        // through a DCA.
        UpdateListenGain(send);
    }
}

bool cFXSendMixer::IsAnyChannelListened() const
{
    for (UBYTE send = 0; send < kNumberOfSends; ++send)
        if (IsSendListened(send))
            return true;
    return false;
}

// --- Network ---------------------------------------------------------------------------------------------

void cFXSendMixer::EntrypointMessage(cVXNetMessage& message)
{
    // The two set methods share SetStatus and differ only in whether the recall guards are asked
    // for unconditionally.
    const UWORD method = message.GetMethod();
    switch (method) {
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message, true);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(message, false);
        return;
    default:
        break;
    }
    // The muted-by-a-DCA parameters lie between the two ranges and are left out, as they are
    // derived and cannot be written.
    const bool known = (method >= kLevelParam && method < kDCAMutedParam) ||
                       (method >= kOption1Param && method < kOption2Param + kNumberOfSends);
    if (!known) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Levels, flags read as bools, and the options (on for any byte but 0); a flag or an option is
    // kept and passed on as 0 or 1.
    const bool option = method >= kOption1Param;
    // Picking the range by comparison works because the blocks lie in ascending order, as does the
    // chain of tests below. A block moved out of order would get the wrong payload check.
    const sParameterRange range = method < kMuteParam ? kLevelParameter
                                  : option            ? sParameterRange::AnyFlag()
                                                      : sParameterRange::Bool();
    // A payload that fails the check leaves the state as it was, and nothing is informed.
    if (!CheckParameterPayload(mObjectName, message, range))
        return;
    if (method < kMuteParam) {
        const UBYTE send = static_cast<UBYTE>(method - kLevelParam);
        const UWORD level = message.GetUWORD(0);
        SetLevel(send, UWORDToSWORD(level));
        if (mMIDIReporter)
            mMIDIReporter->SendFXSendLevel(static_cast<UBYTE>(2 * mIndex + send), level);
    } else if (method < kListenParam) {
        SetMute(static_cast<UBYTE>(method - kMuteParam), UBYTEToBool(message.GetUBYTE(0)), true);
    } else if (method < kDCAParam) {
        SetListen(static_cast<UBYTE>(method - kListenParam), UBYTEToBool(message.GetUBYTE(0)));
    } else if (method < kDCAMutedParam) {
        // Even offsets are send 0 and odd ones send 1: offset 11 is DCA 5, send 1.
        const UBYTE dca = static_cast<UBYTE>((method - kDCAParam) / 2);
        const UBYTE send = static_cast<UBYTE>((method - kDCAParam) % 2);
        const bool member = UBYTEToBool(message.GetUBYTE(0));
        SetDCAMembership(dca, send, member);
        if (mMIDIReporter)
            mMIDIReporter->SendFXSendDCAAssign(static_cast<UBYTE>(2 * mIndex + send), dca, member);
    } else if (method < kOption2Param) {
        // The options change no gain. They are only stored here and are passed on when the listen
        // of this send next comes on or is restored.
        mState->mOption1[method - kOption1Param] = message.GetUBYTE(0) != 0 ? 1 : 0;
    } else {
        mState->mOption2[method - kOption2Param] = message.GetUBYTE(0) != 0 ? 1 : 0;
    }
    // Reached by every applied write, after the state has taken the value.
    InformWrite(*this, message, range);
}

void cFXSendMixer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    const UWORD m = parameterMethod;
    auto reply = [&](UWORD value, UWORD length) {
        cVXNetMessage& message = PrepareReply(connectionId, handle, informMethod, length);
        if (length == 1)
            message.SetUBYTE(static_cast<UBYTE>(value), 0);
        else
            message.SetUWORD(value, 0);
        SendNetMessage(message);
    };
    // The tests follow the block order, and each block ends where the next begins. The
    // muted-by-a-DCA flags can be read here although they cannot be written.
    if (m >= kLevelParam && m < kMuteParam)
        reply(SWORDToUWORD(GetLevel(static_cast<UBYTE>(m - kLevelParam))), 2);
    else if (m >= kMuteParam && m < kListenParam)
        reply(IsMuted(static_cast<UBYTE>(m - kMuteParam)) ? 1 : 0, 1);
    else if (m >= kListenParam && m < kDCAParam)
        reply(IsListened(static_cast<UBYTE>(m - kListenParam)) ? 1 : 0, 1);
    else if (m >= kDCAParam && m < kDCAMutedParam)
        reply(IsDCAMember(static_cast<UBYTE>((m - kDCAParam) % 2), static_cast<UBYTE>((m - kDCAParam) / 2)) ? 1 : 0, 1);
    else if (m >= kDCAMutedParam && m < kOption1Param)
        reply(IsMutedByDCA(static_cast<UBYTE>(m - kDCAMutedParam)) ? 1 : 0, 1);
    else if (m >= kOption1Param && m < kOption2Param)
        reply(mState->mOption1[m - kOption1Param], 1);
    else if (m >= kOption2Param && m < kOption2Param + kNumberOfSends)
        reply(mState->mOption2[m - kOption2Param], 1);
    else
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
}

// Moves running fades on by one step every kRampTickDivider ticks. Nothing is informed here,
// because SetStatus has already sent the final level.
void cFXSendMixer::ActionTick()
{
    // While no fade runs a tick ends here, without looking at the sends.
    if (!mRamping)
        return;
    if (--mTickDivider > 0)
        return;
    mTickDivider = kRampTickDivider;
    bool moved = false;
    for (UBYTE send = 0; send < kNumberOfSends; ++send) {
        sLevelRamp ramp = mState->mLevels[send];
        if (!ramp.IsMoving())
            continue;
        ramp.Step();
        mState->mLevels[send] = ramp;
        moved = true;
        UpdateGains(send, false);
    }
    // The pass that makes the last step still counts as moving; the next one finds nothing to step
    // and clears the flag.
    mRamping = moved;
}

// --- Status ----------------------------------------------------------------------------------------------

void cFXSendMixer::GetStatus(const cVXNetMessage& request)
{
    // Layout: one version byte, then a record for each send with a two-byte level, the mute, the
    // two options and one byte for each DCA. SetStatus reads the same offsets, so both must change
    // together. Listens are not part of it, and a recall leaves them alone.
    cVXNetMessage& reply = PrepareReply(request.GetConnectionId(), request.GetSource(), M_REPLY_OK, kStatusLength);
    reply.SetUBYTE(kStatusVersion, 0);
    for (UBYTE send = 0; send < kNumberOfSends; ++send) {
        const UWORD base = static_cast<UWORD>(1 + kStatusSendSize * send);
        // The level as it stands now: a status asked for during a fade holds the value reached so
        // far.
        reply.SetSWORD(GetLevel(send), base);
        reply.SetUBYTE(mState->mMutes[send], static_cast<UWORD>(base + 2));
        reply.SetUBYTE(mState->mOption1[send], static_cast<UWORD>(base + 3));
        reply.SetUBYTE(mState->mOption2[send], static_cast<UWORD>(base + 4));
        for (UBYTE dca = 0; dca < kNumberOfDCAs; ++dca)
            reply.SetUBYTE(mState->mDCAs[send][dca], static_cast<UWORD>(base + 5 + dca));
    }
    SendNetMessage(reply);
}

void cFXSendMixer::SetStatus(const cVXNetMessage& message, bool unconditional)
{
    // The length is tested first, so that an empty message is refused before its version byte is
    // read.
    if (message.GetLength() < 1 || message.GetUBYTE(0) != kStatusVersion) {
        VX_REPORT_ERROR("Mismatched version numbers");
        return;
    }
    // This one test covers the fixed offsets read below, so a short status is refused whole and
    // never applied in part.
    if (message.GetLength() < kStatusLength) {
        VX_REPORT_ERROR("%s: status of %d bytes, %d needed", mObjectName, message.GetLength(), kStatusLength);
        return;
    }
    // Without a DCA object the default guards apply, even for a conditional recall.
    const sMixerRecallGuards guards = mDCAs ? mDCAs->GetRecallGuards(unconditional) : sMixerRecallGuards {};
    for (UBYTE send = 0; send < kNumberOfSends; ++send) {
        const UWORD base = static_cast<UWORD>(1 + kStatusSendSize * send);
        // The guards number the sends across the mixers: send 1 of mixer 3 is record 7. A number
        // beyond the table gets default flags.
        const std::size_t record = static_cast<std::size_t>(2 * mIndex + send);
        const sFXSendSafeFlags flags =
            record < std::size(guards.mFXSends) ? guards.mFXSends[record] : sFXSendSafeFlags {};

        const SWORD level = message.GetSWORD(base);
        sLevelRamp ramp = mState->mLevels[send];
        // Compared with the target and not the current level, so recalling the same level during a
        // fade lets that fade run on undisturbed.
        if (level != ramp.mTarget && !flags.mLevel) {
            ramp.mTarget = level;
            const UWORD fade = gSceneCrossfadeTicks.load();
            if (fade != 0) {
                // The target is already in place, since Start is given only the length. The flag
                // then wakes ActionTick.
                ramp.Start(fade);
                mRamping = true;
            } else {
                ramp.Set(level);
            }
            mState->mLevels[send] = ramp;
            // The final level is informed at once, even when the fade towards it has only begun.
            mInformer.Word(kLevelParam + send, SWORDToUWORD(level));
        }
        // Any byte but 0 counts as on. Reducing it to 0 or 1 lets it be compared with the stored
        // flag and keeps other values out of the state.
        const UBYTE mute = message.GetUBYTE(static_cast<UWORD>(base + 2)) != 0 ? 1 : 0;
        if (mute != mState->mMutes[send] && !flags.mMute) {
            mState->mMutes[send] = mute;
            mInformer.Byte(kMuteParam + send, mute);
        }
        const UBYTE option1 = message.GetUBYTE(static_cast<UWORD>(base + 3)) != 0 ? 1 : 0;
        // Both options come under the routing flag of the send.
        if (option1 != mState->mOption1[send] && !flags.mRouting) {
            mState->mOption1[send] = option1;
            mInformer.Byte(kOption1Param + send, option1);
        }
        const UBYTE option2 = message.GetUBYTE(static_cast<UWORD>(base + 4)) != 0 ? 1 : 0;
        if (option2 != mState->mOption2[send] && !flags.mRouting) {
            mState->mOption2[send] = option2;
            mInformer.Byte(kOption2Param + send, option2);
        }
        for (UBYTE dca = 0; dca < kNumberOfDCAs; ++dca) {
            const UBYTE member = message.GetUBYTE(static_cast<UWORD>(base + 5 + dca)) != 0 ? 1 : 0;
            // A membership can be held back from two sides: by the safe flag of the send and by
            // the assigns guard of the DCA itself.
            if (member == mState->mDCAs[send][dca] || flags.mDCA || guards.mDCAs[dca].mAssigns)
                continue;
            mState->mDCAs[send][dca] = member;
            mInformer.Byte(kDCAParam + 2 * dca + send, member);
            // Joining or leaving a muted DCA can change the derived mute, so it is sent again with
            // each changed membership.
            InformDCAMuted(send);
        }
        // Written once per send, after all its fields are in, so no gain from a half-applied
        // status reaches the DSP. With a fade just started this still uses the old level;
        // ActionTick moves it from there.
        UpdateSendGain(send);
        UpdateListenGain(send);
    }
}
