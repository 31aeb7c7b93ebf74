/*
 * Holds the state of one mixer strip and keeps the network parameters and the listeners that show
 * the strip in step. A write enters at EntrypointMessage, where it is checked, told onwards,
 * stored and then fanned out through the Set... functions. Key presses take the other way: the
 * value is stored, sent with SendByte or SendWord and shown, where wanted leaving out the listener
 * it came from. A new listener is brought up to date by Connect and must be dropped with
 * RemoveListener before it is destroyed. The manager, which supplies view modes and permissions,
 * and the discovery object, which supplies configuration and name prefix, may both be null.
 */
#include "model/surface/channelstripcontrol.h"

#include "model/scenes/scenesafeparameters.h"
#include "model/surface/bankswitchermanager.h"
#include "model/surface/channellistener.h"
#include "model/surface/faderlaw.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/parametercheck.h"
#include "net/core/systembuilder.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "net/records/mixerparameters.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kSceneSafeManagerName = sSceneSafeManagerParameters::kSceneSafeManagerName;
// Method of the first preamp safe; LinkPreampSafe adds the preamp's number to it, so the safes
// must lie one after another in preamp order.
constexpr cParameterMethod kSceneSafePreampMethod
    = MethodOf(cParameterIndex(sSceneSafeManagerParameters::kPreampParameters));

// A flag that passed its check: 0 or 1.
bool ToBool(const cVXNetMessage& message)
{
    // Reads the first byte without looking at the length, so the payload must have passed
    // CheckParameterPayload before.
    return message.GetUBYTE(0) != 0;
}

} // namespace

// The parameter count is raised to at least kNumberOfBaseParameters, so the indices that
// EntrypointMessage handles exist even when a strip class asks for fewer.
cChannelStripControl::cChannelStripControl(const char* name, UWORD numberOfParameters, bool inTickList,
                                           eChannelStripType type, UBYTE number, cBankSwitcherManager* manager,
                                           cStageBoxDiscoveryObjectBase* discovery)
    : cNetObject(name, std::max<UWORD>(numberOfParameters, kNumberOfBaseParameters), inTickList, false)
    , mManager(manager)
    , mDiscovery(discovery)
    , mStripType(type)
    , mStripNumber(number)
{
    // Events: the meter frames; the strip classes add theirs.
    MarkParameterKinds({ { P_METER_LEFT, 2 } });
}

cChannelStripControl::~cChannelStripControl()
{
    Unregister();
    // The listeners were handed this object's address in Connect and have to let go of it here.
    // The list itself is walked, not a copy, so ForgetStripControl must not lead back to
    // RemoveListener, which would erase from the list during the walk.
    for (cChannelListener* listener : mListeners)
        listener->ForgetStripControl(this);
    mListeners.clear();
}

const sMixerConfigurationSettings& cChannelStripControl::MixerConfiguration() const
{
    // Static because a reference is returned, which must outlive the call. With no discovery
    // object the callers thus read a value-initialised configuration and need no null check of
    // their own.
    static const sMixerConfigurationSettings kNone {};
    return mDiscovery ? mDiscovery->GetMixerConfiguration() : kNone;
}

const char* cChannelStripControl::NamePrefix() const
{
    return mDiscovery ? mDiscovery->GetNamePrefix() : "";
}

bool cChannelStripControl::ShowValues() const
{
    return mManager && mManager->GetShowValues();
}

// Calls `call` for the listeners in the order they connected, leaving out `except`; null leaves
// out nobody. A listener that an earlier call removed is still in the copy and is still called, so
// it must stay alive until the walk ends. One added during the walk is not called.
template <typename tCall>
void cChannelStripControl::ForEachListener(cChannelListener* except, tCall call)
{
    // A call may make a listener leave: walk a copy.
    const std::vector<cChannelListener*> listeners = mListeners;
    for (cChannelListener* listener : listeners) {
        if (listener != except)
            call(*listener);
    }
}

// Null means that there is no range to check and EntrypointMessage checks just the length.
// Whatever is not named here counts as a flag, so a new base parameter of another kind needs its
// own case. EntrypointMessage recognises flags by the address of kFlagRange, so a copy with the
// same contents would not do.
const sParameterRange* cChannelStripControl::BaseParameterRange(UWORD index)
{
    switch (index) {
    case P_LEVEL:
    case P_METER_LEFT:
    case P_METER_RIGHT:
    case P_GAIN:
    case P_NAME:
    case P_COLOUR:
        return nullptr;
    case P_PAN:
        return &kPanRange;
    default:
        return &kFlagRange; // assignments, mute, peaks, PAFL, DCA mute and assignments, safes
    }
}

void cChannelStripControl::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    // Methods outside the base parameters, below the first or from kNumberOfBaseParameters on, go
    // to cNetObject unchecked. Past this point the index lies between 0 and
    // kNumberOfBaseParameters - 1.
    if (method < kFirstParameterMethod || method >= MethodOf(cParameterIndex(kNumberOfBaseParameters))) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const UWORD index = method - kFirstParameterMethod;
    if (const sParameterRange* range = BaseParameterRange(index)) {
        if (!CheckParameterPayload(mObjectName, message, *range))
            return;
    } else {
        // Levels, meters and the gain are words (the meters come with the repeater's state byte),
        // the colour a byte, the name a text.
        const UWORD needed = index == P_NAME ? 0 : index == P_COLOUR ? 1 : 2;
        // The reads in the switch rely on this length. A name may be empty, since it needs no
        // bytes.
        if (!message.HasBytes(0, needed)) {
            VX_REPORT_ERROR("%s: parameter %u too short (%u bytes)", mObjectName, index, message.GetLength());
            return;
        }
    }
    // Held as it came (the gain is the strip classes', the name and colour only come in): told
    // before what it sets off tells anything.
    if (index == P_LEVEL || index == P_PAN)
        TookValue(message, 2);
    else if (BaseParameterRange(index) == &kFlagRange)
        TookFlag(message);
    switch (index) {
    case P_LEVEL:
        mLevel = message.GetUWORD(0);
        // The level is held in either case, but reaches the faders only while they show the level.
        if (mFaderShowsLevel) {
            // Display mode 1 shows the level as the strip's text. The text is made from the new
            // level here, because GetDisplayName takes it from the first listener's fader gain,
            // which this write reaches only with SetFaderGain below.
            if (mManager && mManager->IsAlternativeView() && mManager->GetDisplayMode() == 1) {
                FormatLevel(mLevel, mLevelText, sizeof mLevelText);
                SetStripText(mLevelText);
            }
            SetFaderGain(mLevel);
        }
        break;
    case P_MAIN_ASSIGN:
    case P_CENTRE_ASSIGN:
        (index == P_MAIN_ASSIGN ? mMainAssign : mCentreAssign) = ToBool(message);
        MainAssignChanged(message);
        break;
    case P_MUTE:
        mMute = ToBool(message);
        SetMute(mMute);
        break;
    case P_PAN:
        mPan = message.GetUWORD(0);
        // A strip without a pan keeps the value but shows nothing. The lower display follows only
        // while the rotaries are set to pan, as it serves other functions too.
        if (HasPan()) {
            SetPanValue(mPan);
            if (mManager && mManager->GetRotaryFunction() == ROTARY_FUNCTION_PAN)
                SetLowerDisplay(LOWER_DISPLAY_PAN, GetLowerDisplayPosition(0, kPanMaximum, mPan, false));
        }
        break;
    case P_METER_LEFT:
        // On a stereo strip the left frame is just kept; the right frame then shows the larger of
        // the two. Left -300 followed by right -120 gives one update, with -120. A right frame
        // without a new left one is compared with the left value held from before.
        if (mStereo) {
            mMeterLeft = message.GetSWORD(0);
        } else {
            mMeter = message.GetSWORD(0);
            SetMeter(mMeter, false);
        }
        break;
    case P_METER_RIGHT:
        mMeter = std::max(message.GetSWORD(0), mMeterLeft);
        SetMeter(mMeter, false);
        break;
    case P_PEAK_LEFT:
    case P_PEAK_RIGHT:
        (index == P_PEAK_LEFT ? mPeakLeft : mPeakRight) = ToBool(message);
        // One peak light stands for both sides, so it goes out only when neither side peaks.
        mPeak = mPeakLeft || mPeakRight;
        SetPeak(mPeak);
        break;
    case P_PAFL:
        mPAFL = ToBool(message);
        SetPAFL(mPAFL);
        break;
    case P_DCA_MUTE:
        mDCAMute = ToBool(message);
        SetDCAMute(mDCAMute);
        break;
    case P_SAFE:
        mSafe = ToBool(message);
        RefreshSafeIndication();
        break;
    case P_WEDGE:
        mWedgeAssign = ToBool(message);
        // The listeners' on state belongs to the mix selected at the moment. The wedge assignment
        // is therefore held whatever is selected, but shown only while a wedge is; the IEM and DCA
        // assignments below work alike.
        if (mCurrentMixChannelType == STRIP_MONO_WEDGE)
            SetOn(mWedgeAssign);
        break;
    case P_IEM:
        mIEMAssign = ToBool(message);
        if (mCurrentMixChannelType == STRIP_STEREO_IEM)
            SetOn(mIEMAssign);
        break;
    // Only the length of the gain has been checked here; mGain is not touched and nothing is
    // shown.
    case P_GAIN: cNetObject::EntrypointMessage(message); return;
    case P_NAME: {
        // Zeroed, so the bytes after a short name are zero when the whole of mName is overwritten.
        // mName must not be larger than this buffer, as the copy takes its size from mName.
        char name[kNameLength + 1] {};
        message.GetString(0, name, sizeof name);
        std::memcpy(mName, name, sizeof mName);
        // Goes through GetDisplayName, so in the alternative view the new name is held while the
        // number, level or source label stays on show.
        SetStripText(GetDisplayName().c_str());
        break;
    }
    case P_COLOUR:
        mColour = message.GetUBYTE(0);
        SetStripColour(static_cast<UBYTE>(mColour));
        break;
    case P_PREAMP_SAFE:
        mPreampSafe = ToBool(message);
        RefreshSafeIndication();
        break;
    default: { // the DCA assignments
        // The index is a DCA's because the other base parameters have cases of their own:
        // P_DCA_FIRST + 3 sets entry 3. A new base parameter without a case would end up here and
        // index mDCAAssignments.
        const UBYTE dca = static_cast<UBYTE>(index - P_DCA_FIRST);
        mDCAAssignments[dca] = ToBool(message);
        if (mCurrentMixChannelType == STRIP_DCA && dca == mMixIndex)
            SetOn(mDCAAssignments[dca]);
        RecomputeAnyDCA();
        break;
    }
    }
}

// Has to follow each change of mDCAAssignments, since mAnyDCAAssigned is kept separately and
// handed to new listeners by Connect.
void cChannelStripControl::RecomputeAnyDCA()
{
    mAnyDCAAssigned = std::any_of(std::begin(mDCAAssignments), std::end(mDCAAssignments), [](bool on) { return on; });
    SetInDCAGroup(mAnyDCAAssigned);
}

// The mix keys have two uses: in safes mode they show the safe, otherwise whether this strip is
// the selected mix. A change of a safe must therefore refresh both the safe light and the keys.
void cChannelStripControl::RefreshSafeIndication()
{
    const bool indication = GetSafeIndication();
    SetSafe(indication);
    SetMixIndication(mManager && mManager->IsSafesMode() ? indication : mSelectedMix);
}

// Virtual operations ----------------------------------------------------------------------------

void cChannelStripControl::Connect(cChannelListener* listener)
{
    if (!listener)
        return;
    listener->SetStripControl(this);
    // Connecting the same listener again does not enter it twice, which would double its updates,
    // but does send it the whole state once more.
    if (std::find(mListeners.begin(), mListeners.end(), listener) == mListeners.end())
        mListeners.push_back(listener);
    listener->SetStripColour(static_cast<UBYTE>(mColour));
    listener->SetMute(mMute);
    listener->SetPAFL(mPAFL);
    listener->SetStereoIndicator(mStereo ? 1 : 0);
    listener->SetChannelStripType(mStripType);
    listener->SetInDCAGroup(mAnyDCAAssigned ? 1 : 0);
    listener->SetDCAMute(mDCAMute ? 1 : 0);
    const bool safe = GetSafeIndication();
    listener->SetSafe(safe ? 1 : 0);
    // In safes mode the mix keys show the safe, and neither meter nor peak is sent. Outside it the
    // held meter value goes out with the reset flag set, unlike the running frames from
    // EntrypointMessage.
    if (mManager && mManager->IsSafesMode()) {
        listener->SetMixIndication(safe);
    } else {
        listener->SetMixIndication(mSelectedMix);
        listener->SetMeter(static_cast<UWORD>(mMeter), true);
        listener->SetPeak(mPeak ? 1 : 0);
    }
    // With a preamp the gain control covers the preamp gain, without one the digital trim. The
    // range goes out before the value, so the value arrives under the range it belongs to.
    if (mHasPreamp)
        listener->SetGainRange(kPreampGainLower, kPreampGainUpper);
    else
        listener->SetGainRange(kTrimLower, kTrimUpper);
    listener->SetGainValue(mGain);
    listener->SetPanRange(0, kPanMaximum);
}

void cChannelStripControl::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE mixIndex)
{
    mCurrentMixChannelType = type;
    mMixNumber = number;
    // For a DCA this is the entry of mDCAAssignments that the on key stands for, used by
    // EntrypointMessage and ToggleDCAAssignment.
    mMixIndex = mixIndex;
    if (type == STRIP_MAIN_MC || type == STRIP_MAIN_LR) {
        // In LR+M mode the two mains are separate mixes and only the strip of the selected type is
        // marked. In the other modes they count as one: selecting STRIP_MAIN_MC also marks the
        // STRIP_MAIN_LR strip. The number plays no part for the mains.
        if (MixerConfiguration().mMainMixMode == MAIN_MIX_LR_M)
            mSelectedMix = mStripType == type;
        else
            mSelectedMix = mStripType == STRIP_MAIN_MC || mStripType == STRIP_MAIN_LR;
    } else {
        // Type and number must both match, since strips of different types can have the same
        // number.
        mSelectedMix = mStripType == type && mStripNumber == number;
    }
    SetMixIndication(mSelectedMix);
}

// Any nonzero state counts as pressed and goes out as 1. The new state is held before it is sent
// and then shown to the listeners other than `from`; with a null `from` it is shown to all of
// them. PAFLPressed works the same way.
void cChannelStripControl::MutePressed(UBYTE state, cChannelListener* from)
{
    mMute = state != 0;
    SendByte(P_MUTE, mMute ? 1 : 0);
    SetMute(mMute, from);
}

void cChannelStripControl::PAFLPressed(UBYTE state, cChannelListener* from)
{
    mPAFL = state != 0;
    SendByte(P_PAFL, mPAFL ? 1 : 0);
    SetPAFL(mPAFL, from);
}

// Changes just what the other listeners show: nothing is stored or sent, so the next refresh of
// the mix keys replaces it.
void cChannelStripControl::MixSwitchChanged(UBYTE state, cChannelListener* from)
{
    SetMixIndication(state != 0, from);
}

void cChannelStripControl::SafePressed(UBYTE state, cChannelListener*)
{
    mSafe = state != 0;
    SendByte(P_SAFE, mSafe ? 1 : 0);
    // One key works both safes on a strip with a preamp, and both parameters are sent, so that the
    // preamp's linked safe follows the channel's.
    if (mHasPreamp) {
        mPreampSafe = mSafe;
        SendByte(P_PREAMP_SAFE, mSafe ? 1 : 0);
    }
    SetSafe(mSafe);
    // In safes mode the mix keys show the safe, on every strip that shows the control, the one
    // pressed too (what its bank holds for the key; the bank tells no writer what it wrote).
    SetMixIndication(mManager && mManager->IsSafesMode() ? mSafe : mSelectedMix);
}

std::string cChannelStripControl::GetDisplayName() const
{
    if (!mManager || !mManager->IsAlternativeView())
        return mName;
    switch (mManager->GetDisplayMode()) {
    case 0:
        return mNumberText;
    case 1: {
        // The level shown is the first listener's fader gain, not mLevel, so with no listener
        // there is nothing to read and the name stands in.
        if (mListeners.empty())
            return mName;
        char text[6];
        FormatLevel(mListeners.front()->GetFaderGain(), text, sizeof text);
        return text;
    }
    case 2:
        return mSourceLabel;
    default:
        return mName;
    }
}

// Senders ---------------------------------------------------------------------------------------

void cChannelStripControl::SendByte(UWORD index, UBYTE value)
{
    // The one mInformMessage is filled anew for each send, so the reference must not be kept
    // beyond this function. SendWord shares the same message.
    cVXNetMessage& message = PrepareInform(mInformMessage, MethodOf(cParameterIndex(index)), 1);
    message.SetUBYTE(value, 0);
    InformValue(message);
}

void cChannelStripControl::SendWord(UWORD index, UWORD value)
{
    cVXNetMessage& message = PrepareInform(mInformMessage, MethodOf(cParameterIndex(index)), 2);
    message.SetUWORD(value, 0);
    InformValue(message);
}

// For a value that came in by a write: the write is passed on as the cause, which SendByte and
// SendWord leave out for changes made on this side. Exactly `length` bytes of the payload go out,
// so the caller must have checked that they are there; anything after them is left behind.
void cChannelStripControl::TookValue(const cVXNetMessage& write, UWORD length)
{
    InformValue(cParameterMethod(write.GetMethod()), write.GetPayloadPointer(0), length, &write);
}

// Tells 0 or 1, the form in which the flag is held, rather than the byte as it came.
void cChannelStripControl::TookFlag(const cVXNetMessage& write)
{
    const UBYTE held = write.GetUBYTE(0) != 0 ? 1 : 0;
    InformValue(cParameterMethod(write.GetMethod()), &held, 1, &write);
}

// Stores and sends, but tells no listener, and neither do SendPan and SendGain. The caller shows
// the value itself and can so leave out the listener whose control was moved.
void cChannelStripControl::SetLevel(UWORD level)
{
    mLevel = level;
    SendWord(P_LEVEL, level);
}

void cChannelStripControl::SendPan(UWORD pan)
{
    mPan = pan;
    SendWord(P_PAN, pan);
}

void cChannelStripControl::SendGain(UWORD gain)
{
    mGain = gain;
    SendWord(P_GAIN, gain);
}

// An unchanged assignment sends nothing. The on keys are not updated here but by the Toggle
// functions, because the assignment may belong to a mix that is not the selected one. The centre,
// wedge and IEM setters follow the same pattern.
void cChannelStripControl::SetMainAssign(bool on)
{
    if (mMainAssign == on)
        return;
    mMainAssign = on;
    SendByte(P_MAIN_ASSIGN, on ? 1 : 0);
}

void cChannelStripControl::SetCentreAssign(bool on)
{
    if (mCentreAssign == on)
        return;
    mCentreAssign = on;
    SendByte(P_CENTRE_ASSIGN, on ? 1 : 0);
}

void cChannelStripControl::SetWedgeAssign(bool on)
{
    if (mWedgeAssign == on)
        return;
    mWedgeAssign = on;
    SendByte(P_WEDGE, on ? 1 : 0);
}

void cChannelStripControl::SetIEMAssign(bool on)
{
    if (mIEMAssign == on)
        return;
    mIEMAssign = on;
    SendByte(P_IEM, on ? 1 : 0);
}

void cChannelStripControl::SetDCAAssignment(bool on, UBYTE dca)
{
    // The bound is tested first, so that the array is not read with an index past its 16 entries.
    if (dca >= 16 || mDCAAssignments[dca] == on)
        return;
    mDCAAssignments[dca] = on;
    SendByte(static_cast<UWORD>(P_DCA_FIRST + dca), on ? 1 : 0);
    RecomputeAnyDCA();
}

void cChannelStripControl::ToggleMainAssign()
{
    // Only in LR+M mode with the centre selected does the key work on the centre assignment. In
    // the other modes the main assignment serves both main types, as the two count as one mix in
    // SelectMixChannel.
    if (MixerConfiguration().mMainMixMode == MAIN_MIX_LR_M && mCurrentMixChannelType == STRIP_MAIN_MC) {
        SetCentreAssign(!mCentreAssign);
        SetOn(mCentreAssign);
    } else {
        SetMainAssign(!mMainAssign);
        SetOn(mMainAssign);
    }
}

void cChannelStripControl::ToggleWedgeAssign()
{
    SetWedgeAssign(!mWedgeAssign);
    SetOn(mWedgeAssign);
}

void cChannelStripControl::ToggleIEMAssign()
{
    SetIEMAssign(!mIEMAssign);
    SetOn(mIEMAssign);
}

void cChannelStripControl::ToggleDCAAssignment()
{
    // SetDCAAssignment has this test too, but the array is already read here to form its argument,
    // and again for SetOn.
    if (mMixIndex >= 16)
        return;
    SetDCAAssignment(!mDCAAssignments[mMixIndex], mMixIndex);
    SetOn(mDCAAssignments[mMixIndex]);
}

// True means that the selected mix is a DCA, wedge or IEM and has been dealt with, also when the
// user lacks the permission and nothing was toggled; false leaves the press to the caller. DCAs
// need the assignments permission, wedges and IEMs the channel routing one. Without a manager no
// permission is given.
bool cChannelStripControl::ToggleMonitorOrDCAAssignment()
{
    const bool routing = mManager && mManager->UserHasPermission(PERMISSION_CHANNEL_ROUTING);
    switch (mCurrentMixChannelType) {
    case STRIP_DCA:
        if (mManager && mManager->UserHasPermission(PERMISSION_ASSIGNMENTS))
            ToggleDCAAssignment();
        return true;
    case STRIP_MONO_WEDGE:
        if (routing)
            ToggleWedgeAssign();
        return true;
    case STRIP_STEREO_IEM:
        if (routing)
            ToggleIEMAssign();
        return true;
    default:
        return false;
    }
}

void cChannelStripControl::ShowLevelTemporarily(cChannelListener* listener, UWORD level)
{
    if (!listener || !ShowValues())
        return;
    char text[8];
    FormatLevel(level, text, sizeof text);
    // The second text is the strip's regular one, taken now, so it fits the view in force at this
    // moment.
    listener->SetTemporaryStripText(text, GetDisplayName().c_str());
}

// Reads -----------------------------------------------------------------------------------------

eChannelStripType cChannelStripControl::GetSendType(UBYTE send) const
{
    // `send` counts buses from the first group on, and stereo buses count twice. The order is mono
    // groups, stereo groups, mono FX sends, mono auxes, stereo FX sends, stereo auxes. With 4, 2,
    // 2, 4 and 1 of the first five, send 15 becomes 7 after the groups, 5 after the mono FX sends
    // and 1 after the mono auxes, which is below 2: a stereo FX send. `send` must not be a group's
    // number, as the subtraction is done in an unsigned byte.
    const sMixerConfigurationSettings& c = MixerConfiguration();
    UBYTE s = static_cast<UBYTE>(send - c.mNumberOfMonoGroups - 2 * c.mNumberOfStereoGroups);
    if (s < c.mNumberOfMonoFXSends)
        return STRIP_MONO_FX_SEND;
    s = static_cast<UBYTE>(s - c.mNumberOfMonoFXSends);
    if (s < c.mNumberOfMonoAuxes)
        return STRIP_MONO_AUX;
    s = static_cast<UBYTE>(s - c.mNumberOfMonoAuxes);
    if (s < 2 * c.mNumberOfStereoFXSends)
        return STRIP_STEREO_FX_SEND;
    return STRIP_STEREO_AUX;
}

eChannelStripType cChannelStripControl::GetBusType(UBYTE bus) const
{
    return MixerConfiguration().GetChannelStripTypeForBus(bus);
}

void cChannelStripControl::GetFXSendMixerName(UBYTE channel, char* out, std::size_t size)
{
    // Two channels share a send mixer and mixers are numbered from 1: channels 0 and 1 give 1,
    // channel 5 gives 3.
    std::snprintf(out, size, sFXSendMixerParameters::kObjectNameFormat, channel / 2 + 1);
}

void cChannelStripControl::GetFXReturnMixerName(UBYTE channel, char* out, std::size_t size)
{
    // Here four channels share a mixer, so channels 0 to 3 give 1 and channel 5 gives 2.
    std::snprintf(out, size, sFXReturnMixerParameters::kObjectNameFormat, channel / 4 + 1);
}

// Listener fan-out ------------------------------------------------------------------------------

void cChannelStripControl::SetFaderGain(UWORD level, cChannelListener* except)
{
    ForEachListener(except, [&](cChannelListener& l) { l.SetFaderGain(level); });
}

void cChannelStripControl::SetMeter(SWORD level, bool reset, cChannelListener* except)
{
    // The signed level travels as the same 16 bits in a UWORD: -256 goes out as 0xFF00, and the
    // receiver has to read it as signed again.
    ForEachListener(except, [&](cChannelListener& l) { l.SetMeter(static_cast<UWORD>(level), reset); });
}

void cChannelStripControl::SetPeak(bool peak, cChannelListener* except)
{
    ForEachListener(except, [&](cChannelListener& l) { l.SetPeak(peak ? 1 : 0); });
}

void cChannelStripControl::SetStripColour(UBYTE colour, cChannelListener* except)
{
    ForEachListener(except, [&](cChannelListener& l) { l.SetStripColour(colour); });
}

void cChannelStripControl::SetStereoIndicator(bool on, cChannelListener* except)
{
    ForEachListener(except, [&](cChannelListener& l) { l.SetStereoIndicator(on ? 1 : 0); });
}

void cChannelStripControl::SetSafe(bool on, cChannelListener* except)
{
    ForEachListener(except, [&](cChannelListener& l) { l.SetSafe(on ? 1 : 0); });
}

void cChannelStripControl::SetDCAMute(bool on, cChannelListener* except)
{
    ForEachListener(except, [&](cChannelListener& l) { l.SetDCAMute(on ? 1 : 0); });
}

void cChannelStripControl::SetInDCAGroup(bool on, cChannelListener* except)
{
    ForEachListener(except, [&](cChannelListener& l) { l.SetInDCAGroup(on ? 1 : 0); });
}

void cChannelStripControl::SetShortTypeLabel(eChannelStripType type, cChannelListener* except)
{
    ForEachListener(except, [&](cChannelListener& l) { l.SetShortTypeLabel(type); });
}

void cChannelStripControl::SetOn(bool on, cChannelListener* except)
{
    ForEachListener(except, [&](cChannelListener& l) { l.SetOn(on ? 1 : 0); });
}

void cChannelStripControl::SetPre(bool on, cChannelListener* except)
{
    ForEachListener(except, [&](cChannelListener& l) { l.SetPre(on ? 1 : 0); });
}

void cChannelStripControl::SetPrePostMode(int mode, cChannelListener* except)
{
    ForEachListener(except, [&](cChannelListener& l) { l.SetPrePostMode(mode); });
}

void cChannelStripControl::SetOnMode(int mode, cChannelListener* except)
{
    ForEachListener(except, [&](cChannelListener& l) { l.SetOnMode(mode); });
}

void cChannelStripControl::SetStripText(const char* text, cChannelListener* except)
{
    ForEachListener(except, [&](cChannelListener& l) { l.SetStripText(text); });
}

void cChannelStripControl::SetLowerDisplay(eLowerDisplayType type, UBYTE position, cChannelListener* except)
{
    ForEachListener(except, [&](cChannelListener& l) { l.SetLowerDisplay(type, position); });
}

void cChannelStripControl::ShowLowerDisplay(cChannelListener* only, eLowerDisplayType type, UBYTE position)
{
    // A given listener alone is updated; null means that all of them are.
    if (only)
        only->SetLowerDisplay(type, position);
    else
        SetLowerDisplay(type, position);
}

void cChannelStripControl::SetGainValue(UWORD value, cChannelListener* except)
{
    ForEachListener(except, [&](cChannelListener& l) { l.SetGainValue(value); });
}

void cChannelStripControl::SetGainRange(UWORD lower, UWORD upper, cChannelListener* except)
{
    ForEachListener(except, [&](cChannelListener& l) { l.SetGainRange(lower, upper); });
}

void cChannelStripControl::SetPanValue(UWORD value, cChannelListener* except)
{
    ForEachListener(except, [&](cChannelListener& l) { l.SetPanValue(value); });
    // The listener whose rotary moved holds the pan too, told by its bank.
    if (except)
        except->HoldPanValue(value);
}

void cChannelStripControl::SetPAFL(bool on, cChannelListener* except)
{
    ForEachListener(except, [&](cChannelListener& l) { l.SetPAFL(on); });
}

void cChannelStripControl::SetMute(bool on, cChannelListener* except)
{
    ForEachListener(except, [&](cChannelListener& l) { l.SetMute(on); });
}

void cChannelStripControl::SetMixIndication(bool on, cChannelListener* except)
{
    ForEachListener(except, [&](cChannelListener& l) { l.SetMixIndication(on); });
}

void cChannelStripControl::SetFaderPosition(UWORD position, cChannelListener* except)
{
    ForEachListener(except, [&](cChannelListener& l) { l.SetFaderPosition(position); });
}

void cChannelStripControl::SetCustomRotaryValue(eCustomRotaryId id, UWORD value, cChannelListener* except)
{
    ForEachListener(except, [&](cChannelListener& l) { l.SetCustomRotaryValue(id, value); });
}

void cChannelStripControl::SetCustomRotaryRange(eCustomRotaryId id, UWORD lower, UWORD upper, bool coarse,
                                                cChannelListener* except)
{
    ForEachListener(except, [&](cChannelListener& l) { l.SetCustomRotaryRange(id, lower, upper, coarse); });
}

// Custom rotaries -------------------------------------------------------------------------------

void cChannelStripControl::BroadcastCustomRotaryRange(eCustomRotaryId id, UWORD lower, UWORD upper, bool coarse)
{
    SetCustomRotaryRange(id, lower, upper, coarse);
}

void cChannelStripControl::BroadcastCustomRotaryValue(eCustomRotaryId id, cChannelListener* except, UWORD value)
{
    SetCustomRotaryValue(id, value, except);
}

void cChannelStripControl::SyncSendRotaries(eCustomRotaryId moved, UWORD value)
{
    if (!mManager)
        return;
    // Brings the other custom rotary into line when it is in mode 5. The mode of the moved rotary
    // is not looked at, so the caller must know that `value` is one the other may show.
    for (eCustomRotaryId other : { CUSTOM_ROTARY_1, CUSTOM_ROTARY_2 }) {
        if (other != moved && mManager->GetCustomRotaryMode(other) == CUSTOM_ROTARY_MODE_5)
            SetCustomRotaryValue(other, value);
    }
}

void cChannelStripControl::SyncCustomRotaries(eCustomRotaryId moved, eCustomRotaryMode mode, UWORD value)
{
    if (!mManager)
        return;
    for (eCustomRotaryId other : { CUSTOM_ROTARY_1, CUSTOM_ROTARY_2 }) {
        if (other == moved || mManager->GetCustomRotaryMode(other) != mode)
            continue;
        // Two rotaries in channel mode can be set to different strips, so the same mode is not
        // enough: their strip keys must match as well, or one strip's value would appear on the
        // other's rotary.
        if (mode == CUSTOM_ROTARY_MODE_CHANNEL
            && !(mManager->GetCustomRotaryChannelStripKey(other) == mManager->GetCustomRotaryChannelStripKey(moved)))
            continue;
        SetCustomRotaryValue(other, value);
    }
}

// Display ---------------------------------------------------------------------------------------

void cChannelStripControl::UpdateNumberText()
{
    char text[16];
    // Numbers are held from 0 and shown from 1. A stereo input names both its channels:
    // mFirstChannel 8 gives "9/10". At most five characters are kept.
    if (mStripType == STRIP_INPUT && mStereo)
        std::snprintf(text, sizeof text, "%d/%d", mFirstChannel + 1, mFirstChannel + 2);
    else
        std::snprintf(text, sizeof text, "%d", mStripNumber + 1);
    std::snprintf(mNumberText, sizeof mNumberText, "%.5s", text);
    RefreshDisplayName();
}

void cChannelStripControl::RefreshDisplayName()
{
    SetStripText(GetDisplayName().c_str());
}

void cChannelStripControl::RefreshShownSourceLabel()
{
    // The source label is on show only in display mode 2 of the alternative view; elsewhere a new
    // label would just send the same text again. mSourceLabel must be set before the call.
    if (mManager && mManager->IsAlternativeView() && mManager->GetDisplayMode() == 2)
        RefreshDisplayName();
}

void cChannelStripControl::FormatLevel(UWORD level, char* out, std::size_t size)
{
    // 0 stands for off and is not converted. Otherwise 0x8000 is 0.0 and 256 steps make 1.0, so
    // 0x7600 gives "-10.0".
    if (level == 0)
        std::snprintf(out, size, "-Inf ");
    else
        std::snprintf(out, size, "%5.1f", (static_cast<int>(level) - 0x8000) / 256.0);
}

void cChannelStripControl::ShowGainValue(cChannelListener* listener, UWORD value)
{
    if (!listener || !ShowValues())
        return;
    char text[16];
    if (value == 0) {
        std::snprintf(text, sizeof text, "-Inf ");
    } else {
        // Cut to a tenth towards zero, not rounded as in FormatLevel: 0x8133 is 1.199 and shows
        // 1.1 here, 1.2 there.
        double x = std::trunc((static_cast<int>(value) - 0x8000) / 256.0 * 10.0) / 10.0;
        // After the cut this catches -0.1 and negative zero, which would print as "-0.0". 0x7FDA
        // is about -0.148, is cut to -0.1 and shows as 0.0.
        if (x > -0.2 && x < 0.1)
            x = 0.0;
        std::snprintf(text, sizeof text, "%5.1f", x);
    }
    listener->SetTemporaryStripText(text, GetDisplayName().c_str());
}

void cChannelStripControl::ShowPanValue(cChannelListener* listener, UWORD value)
{
    if (!listener || !ShowValues())
        return;
    char text[16];
    // Shows the side and the distance from the centre, five characters wide for distances below
    // 100: seven steps above the centre gives "R   7".
    if (value > kPanCentre)
        std::snprintf(text, sizeof text, "R  %2u", static_cast<unsigned>(value - kPanCentre));
    else if (value == kPanCentre)
        std::snprintf(text, sizeof text, "    0");
    else
        std::snprintf(text, sizeof text, "L  %2u", static_cast<unsigned>(kPanCentre - value));
    listener->SetTemporaryStripText(text, GetDisplayName().c_str());
}

void cChannelStripControl::ShowFrequencyValue(cChannelListener* listener, UWORD value)
{
    if (!listener || !ShowValues())
        return;
    const double x = UWORDToFrequency(value);
    char text[16];
    // The precision falls as the number grows, to keep the text short: 63.25 gives "63.3", 250.4
    // gives "250" and 1234 gives "1.23k". The floor with 0.5 added rounds halves up before
    // printing.
    if (x >= 1000.0)
        std::snprintf(text, sizeof text, "%.2fk", std::floor(x / 1000.0 * 100.0 + 0.5) / 100.0);
    else if (x >= 100.0)
        std::snprintf(text, sizeof text, "%d", static_cast<int>(std::lround(x)));
    else
        std::snprintf(text, sizeof text, "%.1f", std::floor(x * 10.0 + 0.5) / 10.0);
    listener->SetTemporaryStripText(text, GetDisplayName().c_str());
}

UBYTE cChannelStripControl::GetLowerDisplayPosition(UWORD lower, UWORD upper, UWORD value, bool coarse)
{
    // Coarse clears the low four bits, so 0x1237 counts as 0x1230. This can bring the value below
    // `lower`, which the next test turns into position 0.
    if (coarse)
        value = static_cast<UWORD>(value & ~0x000F);
    if (value < lower || upper < lower)
        return 0;
    // Spreads the range over 15 positions, 0 to 14. The added 1 keeps the upper end inside the
    // last one and the divisor above zero when both ends are equal: for 0 to 100, value 50 gives 7
    // and 100 gives 14.85, cut to 14. The limit of 14 below is for values above `upper`.
    const double span = static_cast<double>(upper) - lower + 1.0;
    const int position = static_cast<int>((value - lower) / span * 15.0);
    return static_cast<UBYTE>(std::min(position, 14));
}

void cChannelStripControl::LinkPreampSafe(UBYTE preamp, bool remove)
{
    // The strip counts as preamp safe from here until a value comes over the link, which is asked
    // for the current one.
    mPreampSafe = true;
    RefreshSafeIndication();
    // The preamp safes are the local scene safe manager's, named without the unit prefix.
    const char* path = kSceneSafeManagerName;
    QueueLink(path, static_cast<UWORD>(kSceneSafePreampMethod + preamp), mObjectName, MethodOf(P_PREAMP_SAFE), true,
              remove, true);
    // A stereo strip has two neighbouring preamps but one safe. The first is linked both ways; the
    // second just follows this strip, so its own value does not come back. Preamp 4 uses safes 4
    // and 5.
    if (mStereo)
        QueueLink(mObjectName, MethodOf(P_PREAMP_SAFE), path, static_cast<UWORD>(kSceneSafePreampMethod + 1 + preamp),
                  false, remove, false);
}

void cChannelStripControl::LinkToStrip(const char* source, cParameterIndex sourceIndex, cParameterIndex index,
                                       bool bothWays, bool currentValue, bool unlink, bool prefixed)
{
    // The prefix is put in front for objects named per unit and left out when `prefixed` is false.
    // A path longer than the command's field is cut to fit.
    char path[sParameterLinkingCommand::kPathSize];
    std::snprintf(path, sizeof path, "%s%s", prefixed ? NamePrefix() : "", source);
    QueueLink(path, MethodOf(sourceIndex), mObjectName, MethodOf(index), bothWays, unlink, currentValue);
}

void cChannelStripControl::QueueLink(const char* sourcePath, UWORD sourceMethod, const char* destinationPath,
                                     UWORD destinationMethod, bool bothWays, bool unlink, bool currentValue)
{
    AddOptionalParameterLinkingCommand(sourcePath, cParameterMethod(sourceMethod), destinationPath,
                                       cParameterMethod(destinationMethod), bothWays, unlink ? 1 : 0,
                                       currentValue ? 1 : 0);
}

// The counterpart of LinkToStrip, with this strip as the source. It runs one way and does not ask
// for the current value.
void cChannelStripControl::LinkFromStrip(cParameterIndex index, const char* destination,
                                         cParameterIndex destinationIndex, bool unlink, bool prefixed)
{
    char path[sParameterLinkingCommand::kPathSize];
    std::snprintf(path, sizeof path, "%s%s", prefixed ? NamePrefix() : "", destination);
    QueueLink(mObjectName, MethodOf(index), path, MethodOf(destinationIndex), false, unlink, false);
}

// Makes the same choice as RefreshSafeIndication but leaves the safe light alone, for when what
// the keys show has changed and the safe has not.
void cChannelStripControl::RefreshMixKeyLED()
{
    SetMixIndication(mManager && mManager->IsSafesMode() ? GetSafeIndication() : mSelectedMix);
}

// A listener that is not connected is ignored. The listener is not told, so its own pointer to
// this strip is left as it was. It may be called from within a fan-out, as ForEachListener walks a
// copy.
void cChannelStripControl::RemoveListener(cChannelListener* listener)
{
    auto it = std::find(mListeners.begin(), mListeners.end(), listener);
    if (it != mListeners.end())
        mListeners.erase(it);
}
