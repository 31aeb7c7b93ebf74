/*
 * Keeps the DCA values in one record, mState, and hands each change on to the registered mixers. A
 * network write is checked in EntrypointMessage, stored, pushed and then informed; SetStatus does
 * the same for a whole scene, but may leave the levels to ActionTick, which moves them step by
 * step. Listens need an order: PAFLSelected runs before a listen is stored, UpdatePAFLStatus after
 * it has been pushed, because the status is read back from the mixers. Since mixers can be
 * registered after construction, the constructor pushes nothing, and RefreshMixers brings them up
 * to date.
 */
#include "model/audio/dcalevelsandmutes.h"

#include "model/audio/audiomodelhelpers.h"
#include "model/audio/mixer.h"
#include "model/audio/mixermidireporter.h"
#include "model/scenes/scenesafemanager.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"

namespace {

// The 0 dB level as it stands on the wire: offset binary puts the signed level 0 at 0x8000.
constexpr UWORD kDCAZeroDB = 0x8000;
constexpr UWORD kDCAListenStatusLength = 4;

} // namespace

cDCALevelsAndMutes::cDCALevelsAndMutes(cBatteryBackedSRAMManager* sram)
    : cNetObject(kObjectName, kNumberOfParameters, true, false)
{
    // The one event: the command that clears every listen.
    MarkParameterKinds({ { kClearListensParam } });
    mState = AllocateModelState(sram, mOwnState);
    // Both ends of the record must match before its contents are believed; one wrong marker resets
    // all of it.
    if (mState->mStartMarker != kStartMarker || mState->mEndMarker != kEndMarker) {
        for (UBYTE dca = 0; dca < kNumberOfDCAs; ++dca) {
            mState->mLevels[dca].Set(0);
            mState->mMutes[dca] = 0;
            mState->mListens[dca] = 0;
            mState->mFaderToZero[dca] = 0;
        }
        mState->mAdditive = 0;
        mState->mInputAFL = 0;
        mState->mOutputAFL = 1;
        mState->mStartMarker = kStartMarker;
        mState->mEndMarker = kEndMarker;
    } else {
        // The ramps are kept with the levels: a fade cut short by a restart goes on from where it
        // stopped, so no DCA stays short of a target that a recall of the same scene would no
        // longer change.
        mRampRunning = true;
    }
}

cDCALevelsAndMutes::~cDCALevelsAndMutes()
{
    // Done here, while the members that the message handlers use still exist.
    Unregister();
}

// --- Registration ------------------------------------------------------------------------------

void cDCALevelsAndMutes::SetInputMixer(cMixer* mixer)
{
    mInputMixer = mixer;
}

void cDCALevelsAndMutes::SetFXReturnMixer(UBYTE index, cMixer* mixer)
{
    // An index past the slots is ignored.
    if (index < kNumberOfFXReturnMixers)
        mFXReturnMixers[index] = mixer;
}

void cDCALevelsAndMutes::SetFXSendMixer(UBYTE index, cDCAFXSendMixer* mixer)
{
    if (index < kNumberOfFXSendMixers)
        mFXSendMixers[index] = mixer;
}

void cDCALevelsAndMutes::SetMixMixer(cDCAMixMixer* mixer)
{
    mMixMixer = mixer;
}

void cDCALevelsAndMutes::SetMonitorMixer(cDCAMonitorMixer* mixer)
{
    mMonitorMixer = mixer;
}

void cDCALevelsAndMutes::SetSceneSafeManagers(const cSceneSafeManager* sceneSafes,
                                              const cSceneSafeManager* recallFilter)
{
    mSceneSafes = sceneSafes;
    mRecallFilter = recallFilter;
}

// --- Pushing to the mixers -----------------------------------------------------------------------

template <typename tStep>
void cDCALevelsAndMutes::ForEachMixer(tStep step)
{
    // Each mixer is handed on as a cDCAMixer, so one step serves all the kinds. Empty slots are
    // skipped, and the monitor mixer takes no part.
    if (mInputMixer)
        step(static_cast<cDCAMixer*>(mInputMixer));
    for (cMixer* mixer : mFXReturnMixers)
        if (mixer)
            step(static_cast<cDCAMixer*>(mixer));
    for (cDCAFXSendMixer* mixer : mFXSendMixers)
        if (mixer)
            step(static_cast<cDCAMixer*>(mixer));
    if (mMixMixer)
        step(static_cast<cDCAMixer*>(mMixMixer));
}

void cDCALevelsAndMutes::PushLevel(UBYTE dca)
{
    // The current level and not the target, so that the mixers follow a fade as it moves.
    const SWORD level = mState->mLevels[dca].mCurrent;
    ForEachMixer([dca, level](cDCAMixer* mixer) { mixer->SetDCALevel(dca, level); });
}

void cDCALevelsAndMutes::PushMute(UBYTE dca)
{
    const bool mute = mState->mMutes[dca] != 0;
    ForEachMixer([dca, mute](cDCAMixer* mixer) { mixer->SetDCAMute(dca, mute); });
}

void cDCALevelsAndMutes::PushListen(UBYTE dca)
{
    const bool listen = mState->mListens[dca] != 0;
    ForEachMixer([dca, listen](cDCAMixer* mixer) { mixer->SetDCAListen(dca, listen); });
}

void cDCALevelsAndMutes::PushInputAFL()
{
    const bool on = IsInputAFL();
    if (mInputMixer)
        mInputMixer->SetInputAFL(on);
    // The mix mixer has listens on both sides, so it gets this flag as well as the output one.
    if (mMixMixer)
        mMixMixer->SetInputAFL(on);
    for (cMixer* mixer : mFXReturnMixers)
        if (mixer)
            mixer->SetInputAFL(on);
}

void cDCALevelsAndMutes::PushOutputAFL()
{
    const bool on = IsOutputAFL();
    for (cDCAFXSendMixer* mixer : mFXSendMixers)
        if (mixer)
            mixer->SetOutputAFL(on);
    if (mMixMixer)
        mMixMixer->SetOutputAFL(on);
}

void cDCALevelsAndMutes::RefreshPFLTrim()
{
    if (mMonitorMixer)
        mMonitorMixer->RefreshPFLTrim();
}

void cDCALevelsAndMutes::RefreshMixers()
{
    for (UBYTE dca = 0; dca < kNumberOfDCAs; ++dca) {
        PushLevel(dca);
        PushMute(dca);
        PushListen(dca);
    }
    PushInputAFL();
    PushOutputAFL();
    // Comes last, because it asks the mixers which listens are on after the pushes above.
    UpdatePAFLStatus(0, 0, 0);
}

// --- Messages ------------------------------------------------------------------------------------

void cDCALevelsAndMutes::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    switch (method) {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message, true);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(message, false);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    default:
        break;
    }
    // The status methods were taken out above; whatever else lies outside the parameter range
    // belongs to the base class.
    if (method < kFirstParameterMethod || method >= MethodOf(cParameterIndex(kNumberOfParameters))) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const cParameterIndex index = IndexOf(cParameterMethod(method));
    if (index == kListenStatusParam || index == kOutputListenParam || index == kAnyListenParam) {
        // Written by this object only.
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Levels, and flags for every other parameter: the listens and the fader-to-zero flags are read
    // as bools, the mutes and the listen settings are on for any byte but 0.
    const bool readAsBool = (index >= kListenParam && index < kAdditiveParam) || index >= kFaderToZeroParam;
    // Index 20 (mute of DCA 4) accepts any byte, while index 35 (listen of DCA 3) and index 57
    // (fader to zero of DCA 2) are read as bools.
    const sParameterRange range = index < kMuteParam ? kLevelParameter
                                  : readAsBool       ? sParameterRange::Bool()
                                                     : sParameterRange::AnyFlag();
    // A payload that fails the check leaves the state, the mixers and the subscribers untouched.
    if (!CheckParameterPayload(mObjectName, message, range))
        return;

    // The branches rely on the parameter groups standing in rising order, each test needing only
    // the upper end of its group. Index 37 fails the tests against 16 and 32, passes the one
    // against 48 and becomes the listen of DCA 5.
    if (index < kMuteParam) {
        LevelMessage(message, static_cast<UBYTE>(index));
    } else if (index < kListenParam) {
        const UBYTE dca = static_cast<UBYTE>(index - kMuteParam);
        const bool mute = message.GetUBYTE(0) != 0;
        mState->mMutes[dca] = mute ? 1 : 0;
        PushMute(dca);
        if (mMIDIManager)
            mMIDIManager->SendDCAMute(dca, mute);
        InformValue(message, &message);
    } else if (index < kAdditiveParam) {
        ListenMessage(message, static_cast<UBYTE>(index - kListenParam));
    } else if (index == kAdditiveParam) {
        mState->mAdditive = message.GetUBYTE(0) != 0 ? 1 : 0;
        InformValue(message, &message);
    } else if (index == kClearListensParam) {
        // A zero byte clears nothing, yet is informed like any other.
        if (message.GetUBYTE(0) != 0) {
            ClearAllPAFL();
            // ClearAllPAFL does not touch the listen status, so it has to be worked out
            // afterwards.
            UpdatePAFLStatus(0, 0, 0);
        }
        // A command, not a value: told each time it comes.
        InformEvent(message);
    } else if (index == kInputAFLParam) {
        mState->mInputAFL = message.GetUBYTE(0) != 0 ? 1 : 0;
        PushInputAFL();
        // The flag helps decide whether the listen in force is pre-fade (see IsPFLActive), so the
        // trim is refreshed once the new value is stored.
        RefreshPFLTrim();
        InformValue(message, &message);
    } else if (index == kOutputAFLParam) {
        mState->mOutputAFL = message.GetUBYTE(0) != 0 ? 1 : 0;
        PushOutputAFL();
        RefreshPFLTrim();
        InformValue(message, &message);
    } else {
        FaderToZeroMessage(message, static_cast<UBYTE>(index - kFaderToZeroParam));
    }
}

void cDCALevelsAndMutes::LevelMessage(const cVXNetMessage& message, UBYTE dca)
{
    const UWORD level = message.GetUWORD(0);
    // Tested before anything is stored, so a refused level reaches neither the mixers nor the MIDI
    // manager.
    if (mState->mFaderToZero[dca] != 0) {
        // The DCA works as a mute group: the sender's control snaps back to 0 dB.
        mInformer.Word(MethodOf(kLevelParam) + dca, kDCAZeroDB, &message);
        return;
    }
    // The wire word is turned into a signed level: 0x8000 becomes 0 and 0x8100 becomes 256.
    mState->mLevels[dca].Set(UWORDToSWORD(level));
    PushLevel(dca);
    if (mMIDIManager)
        mMIDIManager->SendDCALevel(dca, level);
    InformWrite(*this, message, kLevelParameter);
}

void cDCALevelsAndMutes::ListenMessage(const cVXNetMessage& message, UBYTE dca)
{
    const bool listen = UBYTEToBool(message.GetUBYTE(0));
    // A repeated value skips the listen logic; otherwise switching on a listen that is already on
    // would clear the others again.
    if (listen != (mState->mListens[dca] != 0)) {
        const bool inputSide = HasInputSideMember(dca);
        // Must come before the new listen is stored: without additive mode it clears every DCA
        // listen, and would take this one with it. If DCA 2 is on and DCA 5 is switched on,
        // parameter 34 is informed as 0 first, and only then is DCA 5 set.
        if (listen)
            PAFLSelected(inputSide);
        mState->mListens[dca] = listen ? 1 : 0;
        PushListen(dca);
        // Needs the push above, since the status comes from what the mixers report and not from
        // mListens.
        UpdatePAFLStatus(0, 0, 0);
    }
    InformValue(message, &message);
}

void cDCALevelsAndMutes::FaderToZeroMessage(const cVXNetMessage& message, UBYTE dca)
{
    const bool on = UBYTEToBool(message.GetUBYTE(0));
    mState->mFaderToZero[dca] = on ? 1 : 0;
    // Switching the flag on brings the level to 0 dB at once and tells everyone, before the flag
    // itself is informed. Switching it off leaves the level where it is.
    if (on && mState->mLevels[dca].mCurrent != 0) {
        mState->mLevels[dca].Set(0);
        PushLevel(dca);
        if (mMIDIManager)
            mMIDIManager->SendDCALevel(dca, kDCAZeroDB);
        mInformer.Word(MethodOf(kLevelParam) + dca, kDCAZeroDB);
    }
    InformValue(message, &message);
}

void cDCALevelsAndMutes::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod,
                                         cParameterMethod parameterMethod)
{
    const cParameterIndex index = IndexOf(cParameterMethod(parameterMethod));
    // The clear command stores nothing, so there is no value to send for it.
    if (index >= kNumberOfParameters || index == kClearListensParam) {
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
    if (index < kMuteParam) {
        cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, 2);
        reply.SetUWORD(SWORDToUWORD(mState->mLevels[index].mCurrent), 0);
        SendNetMessage(reply);
        return;
    }
    // The one parameter with a four-byte value; it must be answered before the single-byte chain
    // below, which has no branch for it.
    if (index == kListenStatusParam) {
        cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, kDCAListenStatusLength);
        reply.SetUBYTE(mInputSideActive ? 1 : 0, 0);
        for (UWORD i = 1; i < kDCAListenStatusLength; ++i)
            reply.SetUBYTE(0, i);
        SendNetMessage(reply);
        return;
    }
    // Uses the same rising order as EntrypointMessage. Index 60 matches none of the named
    // parameters and ends in the last branch, as the fader-to-zero flag of DCA 5.
    UBYTE value = 0;
    if (index < kListenParam)
        value = mState->mMutes[index - kMuteParam];
    else if (index < kAdditiveParam)
        value = mState->mListens[index - kListenParam];
    else if (index == kAdditiveParam)
        value = mState->mAdditive;
    else if (index == kOutputListenParam)
        value = mOutputSideActive ? 1 : 0;
    else if (index == kAnyListenParam)
        value = (mInputSideActive || mOutputSideActive) ? 1 : 0;
    else if (index == kInputAFLParam)
        value = mState->mInputAFL;
    else if (index == kOutputAFLParam)
        value = mState->mOutputAFL;
    else
        value = mState->mFaderToZero[index - kFaderToZeroParam];
    cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, 1);
    reply.SetUBYTE(value != 0 ? 1 : 0, 0);
    SendNetMessage(reply);
}

// --- Direct operations ---------------------------------------------------------------------------

void cDCALevelsAndMutes::SetDCALevel(UBYTE dca, UWORD level)
{
    // Here a level refused by the fader-to-zero flag is dropped without an answer, unlike one that
    // comes as a message.
    if (dca >= kNumberOfDCAs || mState->mFaderToZero[dca] != 0)
        return;
    mState->mLevels[dca].Set(UWORDToSWORD(level));
    PushLevel(dca);
    // The MIDI manager is not told, so a level that came from it is not sent back to it.
    mInformer.Word(MethodOf(kLevelParam) + dca, level);
}

void cDCALevelsAndMutes::SetDCAMute(UBYTE dca, UBYTE mute)
{
    if (dca >= kNumberOfDCAs)
        return;
    mState->mMutes[dca] = mute != 0 ? 1 : 0;
    PushMute(dca);
    mInformer.Byte(MethodOf(kMuteParam) + dca, mute != 0 ? 1 : 0);
}

// --- Listen logic --------------------------------------------------------------------------------

bool cDCALevelsAndMutes::HasInputSideMember(UBYTE dca) const
{
    // One member is enough. The FX send mixers are not asked, so a DCA used only there counts as
    // output side.
    if (mInputMixer && mInputMixer->IsDCAInUse(dca))
        return true;
    for (cMixer* mixer : mFXReturnMixers)
        if (mixer && mixer->IsDCAInUse(dca))
            return true;
    return mMixMixer && mMixMixer->IsDCAInUse(dca);
}

void cDCALevelsAndMutes::PAFLSelected(bool inputSide)
{
    // The first input-side listen sets the output-side ones aside; mSuspended keeps later ones
    // from suspending again, until UpdatePAFLStatus restores them or DiscardSuspendedPAFL drops
    // them.
    if (!mSuspended && inputSide) {
        mSuspended = true;
        if (mMixMixer)
            mMixMixer->SuspendPAFL();
        for (cDCAFXSendMixer* mixer : mFXSendMixers)
            if (mixer)
                mixer->SuspendPAFL();
    }
    // Follows the suspension on purpose: were the listens cleared first, the mixers would have
    // none left to set aside for later.
    if (!IsAdditive())
        ClearAllPAFL();
}

void cDCALevelsAndMutes::ClearAllPAFL()
{
    for (UBYTE dca = 0; dca < kNumberOfDCAs; ++dca) {
        // Only DCAs whose listen was on are informed, so clearing an idle console sends no DCA
        // listen values.
        if (mState->mListens[dca] == 0)
            continue;
        mState->mListens[dca] = 0;
        mInformer.Byte(MethodOf(kListenParam) + dca, 0);
    }
    if (mInputMixer)
        mInputMixer->ClearAllListens();
    for (cMixer* mixer : mFXReturnMixers)
        if (mixer)
            mixer->ClearAllListens();
    for (cDCAFXSendMixer* mixer : mFXSendMixers)
        if (mixer)
            mixer->ClearAllListens();
    if (mMixMixer)
        mMixMixer->ClearAllListens();
}

void cDCALevelsAndMutes::UpdatePAFLStatus(UBYTE a, UBYTE b, UBYTE c)
{
    // Works in a fixed order: find the input side, bring back suspended listens if it is empty,
    // and only then look at the output side. If the last input listen goes off while a mix listen
    // is suspended, that one is restored and counted in the same call, giving input 0, output 1
    // and any 1.
    bool inputSide = mInputMixer && mInputMixer->IsAnyChannelListened();
    for (UBYTE i = 0; !inputSide && i < kNumberOfFXReturnMixers; ++i) {
        if (!mFXReturnMixers[i])
            break;
        inputSide = mFXReturnMixers[i]->IsAnyChannelListened();
    }
    if (!inputSide && mMixMixer)
        inputSide = mMixMixer->IsInputSideListened();

    if (!inputSide && mSuspended) {
        if (mMixMixer)
            mMixMixer->RestorePAFL();
        for (cDCAFXSendMixer* mixer : mFXSendMixers)
            if (mixer)
                mixer->RestorePAFL();
        mSuspended = false;
    }

    bool outputSide = mMixMixer && mMixMixer->IsOutputSideListened();
    for (cDCAFXSendMixer* mixer : mFXSendMixers)
        if (!outputSide && mixer)
            outputSide = mixer->IsAnyChannelListened();

    // Stored before the trim refresh at the end, because IsPFLActive decides from these two
    // fields. They also answer objects that link later.
    mInputSideActive = inputSide;
    mOutputSideActive = outputSide;
    // The caller's three bytes follow the input flag; the calls made in this class pass zeros.
    const UBYTE status[kDCAListenStatusLength] = { static_cast<UBYTE>(inputSide ? 1 : 0), a, b, c };
    mInformer.Bytes(MethodOf(kListenStatusParam), status, kDCAListenStatusLength);
    mInformer.Byte(MethodOf(kOutputListenParam), outputSide ? 1 : 0);
    mInformer.Byte(MethodOf(kAnyListenParam), (inputSide || outputSide) ? 1 : 0);
    if (mMixMixer)
        mMixMixer->SetNoListenActive(!(inputSide || outputSide));
    RefreshPFLTrim();
}

void cDCALevelsAndMutes::UpdateMonitorPAFL(bool first, bool second)
{
    if (mMonitorMixer)
        mMonitorMixer->UpdateMonitorPAFL(first, second);
}

bool cDCALevelsAndMutes::IsPFLActive() const
{
    // The input side takes precedence: with both sides active, input AFL on and output AFL off,
    // the answer is false, as the output setting is not looked at.
    if (mInputSideActive)
        return !IsInputAFL();
    return mOutputSideActive && !IsOutputAFL();
}

// --- Safe flags ----------------------------------------------------------------------------------

sMixerRecallGuards cDCALevelsAndMutes::GetRecallGuards(bool unconditional) const
{
    sMixerRecallGuards guards;
    if (unconditional)
        return guards;
    // The flags of both managers are ORed, so either one is enough to guard a value. They are read
    // anew on each call, and a manager that is not set adds nothing.
    for (const cSceneSafeManager* source : { mSceneSafes, mRecallFilter }) {
        if (!source)
            continue;
        for (UBYTE i = 0; i < sMixerRecallGuards::kNumberOfMixBuses; ++i)
            guards.mMixBuses[i] |= source->GetMixChannelFlags(i);
        for (UBYTE i = 0; i < sMixerRecallGuards::kNumberOfFXSends; ++i)
            guards.mFXSends[i] |= source->GetFXSendFlags(i);
        for (UBYTE i = 0; i < sMixerRecallGuards::kNumberOfDCAs; ++i)
            guards.mDCAs[i] |= source->GetDCAFlags(i);
    }
    return guards;
}

sInputChannelSafeFlags cDCALevelsAndMutes::GetInputRecallFlags(UBYTE input) const
{
    sInputChannelSafeFlags flags;
    for (const cSceneSafeManager* source : { mSceneSafes, mRecallFilter })
        if (source)
            flags |= source->GetInputChannelFlags(input);
    return flags;
}

sFXReturnSafeFlags cDCALevelsAndMutes::GetFXReturnRecallFlags(UBYTE channel) const
{
    sFXReturnSafeFlags flags;
    for (const cSceneSafeManager* source : { mSceneSafes, mRecallFilter })
        if (source)
            flags |= source->GetFXReturnFlags(channel);
    return flags;
}

// --- Status and timed recall ---------------------------------------------------------------------

void cDCALevelsAndMutes::GetStatus(const cVXNetMessage& request)
{
    // Each DCA takes four bytes after the version byte, so DCA 3 starts at byte 13, with its level
    // at 15 and 16. A status taken during a fade holds the level reached so far, not the target.
    cVXNetMessage& reply = PrepareReply(request.GetConnectionId(), request.GetSource(), M_REPLY_OK, kStatusSizeV2);
    reply.SetUBYTE(kStatusVersion, 0);
    UWORD at = 1;
    for (UBYTE dca = 0; dca < kNumberOfDCAs; ++dca) {
        reply.SetUBYTE(mState->mMutes[dca] != 0 ? 1 : 0, at);
        reply.SetUBYTE(mState->mFaderToZero[dca] != 0 ? 1 : 0, static_cast<UWORD>(at + 1));
        reply.SetSWORD(mState->mLevels[dca].mCurrent, static_cast<UWORD>(at + 2));
        at += 4;
    }
    SendNetMessage(reply);
}

void cDCALevelsAndMutes::SetStatus(const cVXNetMessage& message, bool unconditional)
{
    if (message.GetLength() < 1) {
        VX_REPORT_ERROR("%s: empty status dropped", mObjectName);
        return;
    }
    // The version comes first, because it decides how long the rest must be: 49 bytes for version
    // 1, 65 for version 2. Both checks are made before the loop, so a bad status is never applied
    // in part.
    const UBYTE version = message.GetUBYTE(0);
    if (version != 1 && version != 2) {
        VX_REPORT_ERROR("Version number mismatch, Version  = %d", version);
        return;
    }
    const UWORD needed = version == 1 ? kStatusSizeV1 : kStatusSizeV2;
    if (message.GetLength() < needed) {
        VX_REPORT_ERROR("%s: version %d status of %u bytes is short (%u needed); nothing applied", mObjectName,
                        version, message.GetLength(), needed);
        return;
    }
    const sMixerRecallGuards guards = GetRecallGuards(unconditional);
    // Read once, so that all the DCAs of one recall fade over the same length even if the setting
    // changes meanwhile.
    const UWORD fade = gSceneCrossfadeTicks.load();
    UWORD at = 1;
    for (UBYTE dca = 0; dca < kNumberOfDCAs; ++dca) {
        const sDCASafeFlags& flags = guards.mDCAs[dca];
        // All the bytes of a DCA are read before its guards are looked at; a guarded DCA that
        // skipped its bytes would shift the values of those after it.
        const bool mute = UBYTEToBool(message.GetUBYTE(at++));
        // Version 1 does not carry the flag, so such a status switches it off wherever the level
        // is not guarded.
        bool faderToZero = false;
        if (version == 2)
            faderToZero = UBYTEToBool(message.GetUBYTE(at++));
        const SWORD level = message.GetSWORD(at);
        at += 2;

        // The mute has a guard of its own: a DCA with a safe level can still have its mute
        // recalled.
        if (flags.mMute == 0 && mute != (mState->mMutes[dca] != 0)) {
            mState->mMutes[dca] = mute ? 1 : 0;
            PushMute(dca);
            mInformer.Byte(MethodOf(kMuteParam) + dca, mute ? 1 : 0);
        }
        // The level guard protects the fader-to-zero flag as well.
        if (flags.mLevel != 0)
            continue;
        if (faderToZero != (mState->mFaderToZero[dca] != 0)) {
            mState->mFaderToZero[dca] = faderToZero ? 1 : 0;
            mInformer.Byte(MethodOf(kFaderToZeroParam) + dca, faderToZero ? 1 : 0);
        }
        sLevelRamp& ramp = mState->mLevels[dca];
        // Compared with the target and not the current level, so recalling the same scene during a
        // fade does not start the fade over.
        if (level != ramp.mTarget) {
            ramp.mTarget = level;
            if (fade != 0) {
                ramp.Start(fade);
                mRampRunning = true;
            } else {
                // Without a crossfade, current and target become equal at once, which also ends a
                // fade still running from an earlier recall.
                ramp.mCurrent = level;
                PushLevel(dca);
            }
            mInformer.Word(MethodOf(kLevelParam) + dca, SWORDToUWORD(level));
        }
    }
}

void cDCALevelsAndMutes::ActionTick()
{
    // The countdown runs only while a ramp does, because the first test ends the condition. With a
    // divider of 4 it goes 3, 2, 1, 0, and the fourth tick does the work.
    if (!mRampRunning || --mRampCountdown > 0)
        return;
    mRampCountdown = kRampTickDivider;
    bool moved = false;
    for (UBYTE dca = 0; dca < kNumberOfDCAs; ++dca) {
        if (!mState->mLevels[dca].IsMoving())
            continue;
        mState->mLevels[dca].Step();
        PushLevel(dca);
        moved = true;
    }
    // After the last step this is still true; the next pass finds nothing moving and clears it. A
    // start with a kept record but no unfinished fade ends the same way.
    mRampRunning = moved;
}

SWORD cDCALevelsAndMutes::GetLevel(UBYTE dca) const
{
    // A DCA out of range reads as off and not as 0, which would mean 0 dB.
    return dca < kNumberOfDCAs ? mState->mLevels[dca].mCurrent : kLevelOff;
}

SWORD cDCALevelsAndMutes::GetTargetLevel(UBYTE dca) const
{
    return dca < kNumberOfDCAs ? mState->mLevels[dca].mTarget : kLevelOff;
}
