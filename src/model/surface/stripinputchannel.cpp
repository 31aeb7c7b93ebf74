/*
 * Runs the surface strip of an input channel by linking strip parameters to the mixer, safes,
 * names, meters and processing objects, then storing, showing and answering the values that
 * arrive. Links are made and undone by the same two routines, called with a flag, so the state
 * that chose the links must still be unchanged when they are undone. The fixed links depend on the
 * stereo flag and are made at construction; the gain links also depend on the channel's source and
 * the preamp option, and are made later, when a source is reported. Messages for gain and the four
 * parameters of this class are handled here, the others by the send-bus base.
 */
#include "model/surface/stripinputchannel.h"

#include "model/devices/analogueinputparameters.h"
#include "model/processing/compressorparameters.h"
#include "model/processing/digitalattenuatorparameters.h"
#include "model/processing/directoutputparameters.h"
#include "model/processing/highpassfilterparameters.h"
#include "model/processing/channelprocessingnames.h"
#include "model/scenes/scenesafeparameters.h"
#include "model/surface/bankswitchermanager.h"
#include "model/surface/channellistener.h"
#include "net/core/errorreport.h"
#include "net/core/netmethods.h"
#include "net/identity/channelmapperdiscovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "net/records/meteringrepeaterparameters.h"
#include "net/records/meteringutility.h"
#include "net/records/mixerparameters.h"
#include "net/records/namecolourparameters.h"
#include "net/records/preampoptionparameters.h"

#include <cstdio>
#include <optional>

using inputMixer = sInputMixerParameters;

namespace {

constexpr const char* kInputStripMixer = inputMixer::kObjectName;
constexpr const char* kInputStripSafes = sSceneSafeManagerParameters::kSceneSafeManagerName;
constexpr const sNameColourManagerName& kInputStripNames = sNameColourManagerParameters::kInput;
constexpr const char* kInputStripMeters = sMeteringRepeaterParameters::kObjectName;
constexpr auto& kInputStripPreampOptions = sPreAmpOptionManagerParameters::kObjectName;

// The repeater's meter point and signal indicator of input `input` (parameter indexes).
UWORD InputMeter(int input)
{
    return IndexOf(
        cParameterMethod(cMeteringUtility::GetInputParamPoint(METER_TYPE_INPUT_POST_COMPRESSOR, UBYTE(input))));
}
// The indicators lie one after another from the first input's, so input 3 gives the first index
// plus 3.
UWORD InputPeak(int input)
{
    using meters = sMeteringRepeaterParameters;
    return IndexOf(cParameterMethod(meters::Indicator(meters::kFirstInputIndicator)), input);
}

} // namespace

// The channel indexes and the stereo flag must be set before the texts and links, which are built
// from them. Stereo links are held per pair: number 5 reads pair 2, and 50 wraps to 2 and reads
// pair 1. Without a discovery object the strip starts as mono. No gain link is made here; that
// waits for ReassignPreAmp or SourceChanged.
cStripInputChannel::cStripInputChannel(const char* name, UBYTE number, cBankSwitcherManager* manager,
                                       cStageBoxDiscoveryObjectBase* discovery, cChannelMapperDiscovery* mapper)
    : cSendBusStrip(name, kNumberOfParameters, STRIP_INPUT, number, manager, discovery)
    , mMapper(mapper)
{
    mFirstChannel = number;
    mChannelIndex = number;
    const UBYTE pair = static_cast<UBYTE>((number % 48) / 2);
    mStereo = discovery && discovery->GetInputConfiguration().mStereoLinks[pair] != 0;
    UpdateStereoNumberText();
    UpdateSourceLabel();
    CreateAssignments(false);
}

cStripInputChannel::~cStripInputChannel() = default;

// Channel numbers are shown counting from 1: index 4 gives "5", or "5/6" when stereo. In stereo
// each number is reduced to its last two digits to keep the text short.
void cStripInputChannel::UpdateStereoNumberText()
{
    if (mStereo)
        std::snprintf(mNumberText, sizeof mNumberText, "%d/%d", (mChannelIndex + 1) % 100, (mChannelIndex + 2) % 100);
    else
        std::snprintf(mNumberText, sizeof mNumberText, "%d", mChannelIndex + 1);
}

// Makes the links that do not depend on the source, or undoes them when unlink is true. Both
// directions run the same list, so mChannelIndex and mStereo must hold the values they had when
// the links were made; otherwise some links would stay behind. A link added here is thereby undone
// as well.
void cStripInputChannel::CreateAssignments(bool unlink)
{
    const UWORD ch = mChannelIndex;
    LinkToStrip(kInputStripMixer, IndexOf(inputMixer::kFaderBase, ch), P_LEVEL, true, true, unlink);
    LinkToStrip(kInputStripMixer, IndexOf(inputMixer::kMainAssignBase, ch), P_MAIN_ASSIGN, true, true, unlink);
    LinkToStrip(kInputStripMixer, IndexOf(inputMixer::kMainMonoAssignBase, ch), P_CENTRE_ASSIGN, true, true, unlink);
    LinkToStrip(kInputStripMixer, IndexOf(inputMixer::kMuteBase, ch), P_MUTE, true, true, unlink);
    LinkToStrip(kInputStripMixer, IndexOf(inputMixer::kDCAMutedBase, ch), P_DCA_MUTE, false, true,
                unlink);
    LinkToStrip(kInputStripMixer, IndexOf(inputMixer::kMainPanBase, ch), P_PAN, true, true, unlink);
    LinkToStrip(kInputStripMixer, IndexOf(inputMixer::kListenBase, ch), P_PAFL, true, true, unlink);
    // The send parameters are stored channel by channel, one entry per bus, so this is the offset
    // of the channel's first bus within each of the five send blocks.
    const UWORD sends = static_cast<UWORD>(ch * kNumberOfBuses);
    LinkSends(kInputStripMixer, IndexOf(inputMixer::kBusAssignBase, sends),
              IndexOf(inputMixer::kSendLevelBase, sends), IndexOf(inputMixer::kSendOnBase, sends),
              IndexOf(inputMixer::kPreFadeBase, sends),
              IndexOf(inputMixer::kSendPanBase, sends), unlink);
    // Each channel has 16 consecutive DCA entries: channel 3 with k = 2 uses offset 3 * 16 + 2 =
    // 50, linked to strip parameter P_DCA_FIRST + 2.
    for (UWORD k = 0; k < 16; ++k)
        LinkToStrip(kInputStripMixer, IndexOf(inputMixer::kDCAAssignBase, ch * 16 + k),
                    cParameterIndex(P_DCA_FIRST + k), true, true, unlink);
    LinkToStrip(kInputStripMixer, IndexOf(inputMixer::kMonitorFollow1Base, ch), P_WEDGE, true, true,
                unlink);
    LinkToStrip(kInputStripMixer, IndexOf(inputMixer::kMonitorFollow2Base, ch), P_IEM, true, true,
                unlink);
    LinkToStrip(kInputStripSafes, cParameterIndex(sSceneSafeManagerParameters::kInputParameters + ch), P_SAFE, true,
                true, unlink);
    LinkToStrip(kInputStripNames.mObjectName, cParameterIndex(kInputStripNames.NameParameter(ch)), P_NAME, false, true,
                unlink);
    LinkToStrip(kInputStripNames.mObjectName, cParameterIndex(kInputStripNames.ColourParameter(ch)), P_COLOUR, false,
                true, unlink);
    LinkToStrip(kInputStripMeters, cParameterIndex(InputMeter(ch)), P_METER_LEFT, false, false, unlink, false);
    LinkToStrip(kInputStripMeters, cParameterIndex(InputPeak(ch)), P_PEAK_LEFT, false, true, unlink, false);
    // The right-hand meter and peak come from the second input of the pair and are linked only in
    // stereo. An unlink run after mStereo was cleared would skip them.
    if (mStereo) {
        LinkToStrip(kInputStripMeters, cParameterIndex(InputMeter(ch + 1)), P_METER_RIGHT, false, false, unlink, false);
        LinkToStrip(kInputStripMeters, cParameterIndex(InputPeak(ch + 1)), P_PEAK_RIGHT, false, true, unlink, false);
    }
    LinkToStrip(kInputStripPreampOptions, cParameterIndex(ch), cParameterIndex(P_PREAMP_OPTION), false, true, unlink);
    char object[64];
    // Processing objects are named counting from 1, so channel index 4 uses number 5 here and, in
    // stereo, number 6 for the second output below.
    std::snprintf(object, sizeof object, sChannelProcessingNames::kInputDirectOutput, ch + 1);
    LinkToStrip(object, sDirectOutputParameters::P_LEVEL, cParameterIndex(P_DIRECT_OUTPUT), true, true, unlink);
    // The second channel's direct output is tied to the same strip parameter, so one level serves
    // both channels of the pair.
    if (mStereo) {
        std::snprintf(object, sizeof object, sChannelProcessingNames::kInputDirectOutput, ch + 2);
        LinkFromStrip(cParameterIndex(P_DIRECT_OUTPUT), object, sDirectOutputParameters::P_LEVEL, unlink);
    }
    using names = sChannelProcessingNames;
    LinkToStrip(names::InputIntermediateName(names::kInputCompressor, ch + 1).c_str(), sCompressorParameters::P_GAIN,
                cParameterIndex(P_THRESHOLD), true, true, unlink);
    LinkToStrip(names::InputIntermediateName(names::kInputHighpassFilter, ch + 1).c_str(),
                sHighPassFilterParameters::P_FREQUENCY, cParameterIndex(P_HIGH_PASS), true, true, unlink);
}

// Without a mapper this yields a default source, so callers such as the label need no check of
// their own.
sAudioSource cStripInputChannel::Source() const
{
    return mMapper ? mMapper->GetInputChannelSource(mChannelIndex) : sAudioSource {};
}

// Makes or undoes the gain links, choosing between an analogue preamp and the channel's digital
// attenuator. The choice rests on the source and on mPreampOption, so an unlink must run while
// mPreampOption still has the value used for linking. Calling it with unlink true is meant for a
// strip whose mPreampLinked is set, since mLinkedSource is valid only then.
void cStripInputChannel::CreatePreAmpAssignments(bool unlink)
{
    if (!mMapper)
        return; // no channel mapper yet: the gain stays unlinked
    // An unlink undoes the links made for the source they were made for: the mapper may hold the
    // new source already (a source reported after the change), and the links of the old one would
    // stay, the gain then linked to two objects of different ranges that clamp each other's value.
    const sAudioSource source = unlink ? mLinkedSource : Source();
    // Both flags are worked out afresh on each call, also on an unlink, where they describe the
    // old source until the next link call.
    mNoGainControl = false;
    mHasPreamp = false;
    char preamp[64] {};
    char second[64] {};
    int safeSocket = -1;
    switch (source.mSourceType) {
    case SOURCE_LOCAL_INPUTS:
        // Only local sources 0 to 3 with preamp option 0 use a preamp. Other local sources, or
        // another option, leave mHasPreamp false and fall through to the digital attenuator below.
        if (source.mSourceNumber <= 3 && mPreampOption == 0) {
            mHasPreamp = true;
            sAnalogueInputParameters::SurfaceName(preamp, sizeof preamp, source.mSourceNumber);
            sAnalogueInputParameters::SurfaceName(second, sizeof second, source.mSourceNumber + 1);
            // The preamp safes number the remote sockets 0 to 47 and the local ones after them, so
            // local source 2 has safe 50.
            safeSocket = source.mSourceNumber + 48;
        }
        break;
    case SOURCE_REMOTE_INPUTS:
        // The same rule for remote sources, with 48 sockets. Here the socket number is the safe
        // number too, and the object names also need NamePrefix().
        if (source.mSourceNumber <= 47 && mPreampOption == 0) {
            mHasPreamp = true;
            sAnalogueInputParameters::RemoteName(preamp, sizeof preamp, source.mSourceNumber, NamePrefix());
            sAnalogueInputParameters::RemoteName(second, sizeof second, source.mSourceNumber + 1, NamePrefix());
            safeSocket = source.mSourceNumber;
        }
        break;
    // These sources have no preamp. The first two get the digital attenuator; a muted channel is
    // caught after the switch.
    case SOURCE_IO_PORT_INPUTS:
    case SOURCE_UTILITY_OUTPUTS:
    case SOURCE_MUTED_CHANNEL:
        break;
    default:
        if (source.mSourceType == SOURCE_MUTED_CHANNEL)
            break;
        // Outputs of the desk used as a source, and type 24, are accepted and get the digital
        // attenuator. A type outside these is reported and leaves the strip without gain control,
        // with no link made.
        if (!((source.mSourceType >= SOURCE_MONO_GROUP_OUTPUTS && source.mSourceType <= SOURCE_UTILITY_OUTPUTS)
              || source.mSourceType == 24)) {
            VX_REPORT_ERROR("Invalid source type AudioSource.mSourceType = %d", int(source.mSourceType));
            mNoGainControl = true;
            return;
        }
        break;
    }
    // A muted channel has nothing to adjust, so it returns before any link is made. mPreampLinked
    // then stays as it was, which is false once the old links have been undone, and so a later
    // change has nothing to unlink.
    if (source.mSourceType == SOURCE_MUTED_CHANNEL) {
        mNoGainControl = true;
        return;
    }
    if (mHasPreamp) {
        // In stereo the one strip gain is linked to the preamps of two neighbouring sockets:
        // remote source 6 uses sockets 6 and 7. The preamp safe is linked for the first socket
        // only.
        LinkToStrip(preamp, sAnalogueInputParameters::P_GAIN, P_GAIN, true, true, unlink, false);
        if (mStereo)
            LinkFromStrip(P_GAIN, second, sAnalogueInputParameters::P_GAIN, unlink, false);
        LinkPreampSafe(static_cast<UBYTE>(safeSocket), unlink);
    } else {
        // The attenuator is named after the channel and not the source, so two sources without a
        // preamp lead to the same object.
        char attenuator[64];
        std::snprintf(attenuator, sizeof attenuator, sChannelProcessingNames::kInputAttenuator, mChannelIndex + 1);
        LinkToStrip(attenuator, sDigitalAttenuatorParameters::P_GAIN, P_GAIN, true, true, unlink);
    }
    // Reached only when links were really made or undone. The source is kept so that a later
    // unlink names the same objects even if the mapper has moved on.
    mPreampLinked = !unlink;
    mLinkedSource = source;
    // Preamp gain and digital trim have different limits, so the range follows the kind of object
    // just linked. An unlink leaves the range alone, as the next link sets it.
    if (!unlink)
        SetGainRange(mHasPreamp ? kPreampGainLower : kTrimLower, mHasPreamp ? kPreampGainUpper : kTrimUpper);
}

void cStripInputChannel::ReassignPreAmp()
{
    // The same source again (a source table told unchanged) keeps the links: made again, the
    // preamp's new subscription would have the bus forget the gain it last told, and its answer
    // tell that gain to everybody again.
    if (mPreampLinked && Source() == mLinkedSource)
        return;
    // The old links go first, found through mLinkedSource, so the gain is never tied to the old
    // and new objects together. A strip with no gain links yet goes straight to making them.
    if (mPreampLinked)
        CreatePreAmpAssignments(true);
    CreatePreAmpAssignments(false);
    // If the new source has no gain control while the rotaries are on gain, the display would
    // still show the old gain, so it is blanked.
    if (mManager && mManager->GetRotaryFunction() == ROTARY_FUNCTION_GAIN && mNoGainControl)
        SetLowerDisplay(LOWER_DISPLAY_BLANK, 0);
}

// Works as a pair of calls around a change in the mapper. The first undoes the links, the second
// makes them from what Source() then reports. Unlike ReassignPreAmp, the second call does not
// compare sources and does not unlink, so it relies on the first having done so.
void cStripInputChannel::SourceChanged(bool aboutToChange)
{
    if (aboutToChange) {
        // With no links in place there is nothing to undo; this is the case for a muted source,
        // for example.
        if (mPreampLinked)
            CreatePreAmpAssignments(true);
        return;
    }
    CreatePreAmpAssignments(false);
    if (mManager && mManager->GetRotaryFunction() == ROTARY_FUNCTION_GAIN && mNoGainControl)
        SetLowerDisplay(LOWER_DISPLAY_BLANK, 0);
}

// Does nothing when the pair's stereo state is the same, so links are not remade for a change that
// concerns other pairs.
void cStripInputChannel::InputConfigurationChanged()
{
    const UBYTE pair = static_cast<UBYTE>((mChannelIndex % 48) / 2);
    const bool stereo = mDiscovery && mDiscovery->GetInputConfiguration().mStereoLinks[pair] != 0;
    if (stereo == mStereo)
        return;
    // Noted before the unlink, which clears mPreampLinked; without it the gain links would not be
    // made again below.
    const bool preamp = mPreampLinked;
    if (preamp)
        CreatePreAmpAssignments(true);
    // The order matters: everything is undone under the old mStereo, then the flag changes, then
    // everything is made under the new one. Going from stereo to mono with the flag changed first
    // would leave the second channel's meter, peak, direct output and preamp linked.
    CreateAssignments(true);
    mStereo = stereo;
    CreateAssignments(false);
    if (preamp)
        CreatePreAmpAssignments(false);
    // The indicator, the number and the label's slash all depend on mStereo, so they are refreshed
    // after it has changed.
    SetStereoIndicator(mStereo);
    UpdateStereoNumberText();
    UpdateSourceLabel();
}

void cStripInputChannel::ShowGainDisplay(cChannelListener* only)
{
    if (!mManager || mManager->GetRotaryFunction() != ROTARY_FUNCTION_GAIN)
        return;
    // A preamp gain is hidden from a user without the preamp permission, while a digital trim
    // stays visible. The position is taken from mGain within the range of the linked object.
    if (mNoGainControl || (mHasPreamp && !mManager->UserHasPermission(PERMISSION_PREAMP)))
        ShowLowerDisplay(only, LOWER_DISPLAY_BLANK, 0);
    else if (mHasPreamp)
        ShowLowerDisplay(only, LOWER_DISPLAY_PREAMP_GAIN,
                         GetLowerDisplayPosition(kPreampGainLower, kPreampGainUpper, mGain, false));
    else
        ShowLowerDisplay(only, LOWER_DISPLAY_TRIM, GetLowerDisplayPosition(kTrimLower, kTrimUpper, mGain, false));
}

void cStripInputChannel::GainRotaryMoved(UWORD gain, cChannelListener* from)
{
    // Without the permission the turn is dropped before the value, the linked object or the
    // display is touched.
    if (!mManager || !mManager->UserHasPermission(PERMISSION_PREAMP))
        return;
    // The strip takes the new gain and sends it on, then the display is set from the gain just
    // dialled, within the preamp or the trim range.
    SetGainValue(gain, from);
    SendGain(gain);
    if (mNoGainControl)
        SetLowerDisplay(LOWER_DISPLAY_BLANK, 0);
    else if (mHasPreamp)
        SetLowerDisplay(LOWER_DISPLAY_PREAMP_GAIN, GetLowerDisplayPosition(kPreampGainLower, kPreampGainUpper, gain, false));
    else
        SetLowerDisplay(LOWER_DISPLAY_TRIM, GetLowerDisplayPosition(kTrimLower, kTrimUpper, gain, false));
}

// Takes the gain and parameters 184 to 187 and leaves other methods to the base class. The length
// is checked before anything is stored, so a message that is too short is reported and changes
// nothing.
void cStripInputChannel::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    const bool own = method == MethodOf(P_GAIN)
        || (method >= MethodOf(cParameterIndex(P_DIRECT_OUTPUT)) && method <= MethodOf(cParameterIndex(P_HIGH_PASS)));
    if (!own) {
        cSendBusStrip::EntrypointMessage(message);
        return;
    }
    const UWORD index = method - kFirstParameterMethod;
    // The preamp option is a single byte; the other parameters handled here are two-byte words.
    if (!message.HasBytes(0, index == P_PREAMP_OPTION ? 1 : 2)) {
        VX_REPORT_ERROR("%s: parameter %u too short (%u bytes)", mObjectName, index, message.GetLength());
        return;
    }
    TookValue(message, index == P_PREAMP_OPTION ? 1 : 2);
    switch (index) {
    case P_GAIN:
        // The value is stored before ShowGainDisplay, which works out its position from mGain.
        mGain = message.GetUWORD(0);
        SetGainValue(mGain);
        ShowGainDisplay(nullptr);
        break;
    case P_DIRECT_OUTPUT:
    case P_THRESHOLD:
    case P_HIGH_PASS:
        // The value is stored first and then announced, so whatever reads it back during the
        // announcement gets the new one.
        StoreOwnValue(index, message.GetUWORD(0));
        CustomValueChanged(index, message.GetUWORD(0));
        break;
    case P_PREAMP_OPTION: {
        // The gain links are made again only for another option: a new link subscribes the
        // preamp to the strip without a value, so the bus forgets the gain and the preamp safe it
        // last told, and the preamp's answer would tell them again to everybody.
        const bool linked = mPreampLinked && message.GetUBYTE(0) != mPreampOption;
        // The unlink must come before mPreampOption changes, because the option decides which
        // object was linked. Going from 0 to 1 on remote source 5, the preamp is unlinked under 0
        // and the attenuator linked under 1; with the option stored first, the unlink would name
        // the attenuator and the preamp link would stay.
        if (linked)
            CreatePreAmpAssignments(true);
        mPreampOption = message.GetUBYTE(0);
        if (linked)
            CreatePreAmpAssignments(false);
        SetStripText(GetDisplayName().c_str());
        break;
    }
    default: break;
    }
}

// Looks up the held value by parameter index and replies with it. At most one of flag and word is
// filled: flag for one-byte values, word for two-byte ones. If neither is filled, as for meters,
// peaks, name and colour, the base class handles the subscription.
void cStripInputChannel::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod,
                                         cParameterMethod parameterMethod)
{
    const int index = static_cast<int>(parameterMethod) - kFirstParameterMethod;
    std::optional<UBYTE> flag;
    std::optional<UWORD> word;
    // Turns a parameter index into a bus number within its block: P_SEND_ON_FIRST + 4 is bus 4.
    // The range tests below keep the index at or above the block's start, so the result does not
    // go negative.
    const auto bus = [&](int first) { return static_cast<UBYTE>(index - first); };
    if (index == P_LEVEL)
        word = mLevel;
    else if (index == P_PAN)
        word = mPan;
    else if (index == P_GAIN)
        word = mGain;
    else if (index == P_DIRECT_OUTPUT)
        word = mDirectOutput;
    else if (index == P_THRESHOLD)
        word = mThreshold;
    else if (index == P_HIGH_PASS)
        word = mHighPass;
    else if (index == P_PREAMP_OPTION)
        flag = mPreampOption;
    else if (index >= P_DCA_FIRST && index < P_DCA_FIRST + 16)
        flag = mDCAAssignments[index - P_DCA_FIRST] ? 1 : 0;
    else if (index >= P_GROUP_FIRST && index < P_SEND_ON_FIRST)
        flag = GetGroupAssign(bus(P_GROUP_FIRST));
    else if (index >= P_SEND_ON_FIRST && index < P_SEND_PRE_FIRST)
        flag = GetSendOn(bus(P_SEND_ON_FIRST));
    else if (index >= P_SEND_PRE_FIRST && index < P_SEND_LEVEL_FIRST)
        flag = GetSendPre(bus(P_SEND_PRE_FIRST));
    else if (index >= P_SEND_LEVEL_FIRST && index < P_SEND_PAN_FIRST)
        word = GetSendLevel(bus(P_SEND_LEVEL_FIRST));
    else if (index >= P_SEND_PAN_FIRST && index < kNumberOfSendParameters)
        word = GetSendPan(bus(P_SEND_PAN_FIRST));
    else {
        // Points at the member behind a single switch parameter. It stays null for an index not
        // listed, which leaves flag empty and passes the request to the base class.
        const bool* held = nullptr;
        switch (index) {
        case P_MAIN_ASSIGN: held = &mMainAssign; break;
        case P_CENTRE_ASSIGN: held = &mCentreAssign; break;
        case P_MUTE: held = &mMute; break;
        case P_PAFL: held = &mPAFL; break;
        case P_DCA_MUTE: held = &mDCAMute; break;
        case P_SAFE: held = &mSafe; break;
        case P_WEDGE: held = &mWedgeAssign; break;
        case P_IEM: held = &mIEMAssign; break;
        case P_PREAMP_SAFE: held = &mPreampSafe; break;
        default: break;
        }
        if (held)
            flag = *held ? 1 : 0;
    }
    if (!flag && !word) {
        cSendBusStrip::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
    // The reply length must match the kind of value: one byte for a flag, two for a word, as
    // EntrypointMessage expects for the parameters it takes.
    cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, flag ? 1 : 2);
    if (flag)
        reply.SetUBYTE(*flag, 0);
    else
        reply.SetUWORD(*word, 0);
    SendNetMessage(reply);
}

// Describes the value this strip itself offers on a custom rotary: direct output in mode 1,
// high-pass in mode 3 and threshold in mode 4, each with its current value, limits, display and
// parameter index. Other modes return false and leave value untouched.
bool cStripInputChannel::GetOwnCustomValue(eCustomRotaryMode mode, sCustomValue& value) const
{
    switch (mode) {
    case CUSTOM_ROTARY_MODE_1:
        value = { mDirectOutput, 0x5800, 0x8A00, true, LOWER_DISPLAY_SEND_LEVEL, P_DIRECT_OUTPUT, false };
        return true;
    case CUSTOM_ROTARY_MODE_3:
        value = { mHighPass, kHighPassLower, kHighPassUpper, false, LOWER_DISPLAY_COMPRESSOR, P_HIGH_PASS, true };
        return true;
    case CUSTOM_ROTARY_MODE_4:
        value = { mThreshold, 0x5200, 0x9200, false, LOWER_DISPLAY_COMPRESSOR, P_THRESHOLD, false };
        return true;
    default:
        return false;
    }
}

// Only stores; EntrypointMessage calls CustomValueChanged itself afterwards. Indexes other than
// these three are ignored.
void cStripInputChannel::StoreOwnValue(UWORD index, UWORD value)
{
    switch (index) {
    case P_DIRECT_OUTPUT: mDirectOutput = value; break;
    case P_THRESHOLD: mThreshold = value; break;
    case P_HIGH_PASS: mHighPass = value; break;
    default: break;
    }
}

// Builds the text from the source type and number, and from mStereo for the slash, so it has to
// run again when any of them changes.
void cStripInputChannel::UpdateSourceLabel()
{
    const sAudioSource source = Source();
    const int n = source.mSourceNumber;
    const char* slash = mStereo ? "/" : "";
    // Five spaces are the default, so a type or number without a text, such as a remote source of
    // 48 or more, shows as blank.
    char text[16] = "     ";
    switch (source.mSourceType) {
    case SOURCE_LOCAL_INPUTS:
        if (n < 8)
            std::snprintf(text, sizeof text, "L-%d%s", n + 41, slash);
        else
            std::snprintf(text, sizeof text, "USB");
        break;
    case SOURCE_REMOTE_INPUTS:
        // The remote sources fall into ranges with their own numbering: 0 to 23 give S-1 to S-24,
        // 24 to 31 give E-1 to E-8, 32 to 39 give e-1 to e-8, and 40 to 47 go on with E-9 to E-16.
        if (n < 24)
            std::snprintf(text, sizeof text, "S-%d%s", n + 1, slash);
        else if (n < 32)
            std::snprintf(text, sizeof text, "E-%d%s", n - 23, slash);
        else if (n < 40)
            std::snprintf(text, sizeof text, "e-%d%s", n - 31, slash);
        else if (n < 48)
            std::snprintf(text, sizeof text, "E-%d%s", n - 31, slash);
        break;
    case SOURCE_IO_PORT_INPUTS:
        std::snprintf(text, sizeof text, "P-%d%s", n + 1, slash);
        break;
    case SOURCE_MONO_GROUP_OUTPUTS: std::snprintf(text, sizeof text, "Gp%d", n + 1); break;
    // Stereo outputs take two source numbers each, so they are halved: source 2 or 3 is the second
    // stereo group, "sGp2". Stereo auxes and matrices follow the same rule.
    case SOURCE_STEREO_GROUP_OUTPUTS: std::snprintf(text, sizeof text, "sGp%d", n / 2 + 1); break;
    case SOURCE_MONO_AUX_OUTPUTS: std::snprintf(text, sizeof text, "Au%d", n + 1); break;
    case SOURCE_STEREO_AUX_OUTPUTS: std::snprintf(text, sizeof text, "sAu%d", n / 2 + 1); break;
    case SOURCE_MAIN_OUTPUTS:
        // Source 2 is "M/C" whether or not the strip is stereo. Sources 0 and 1 read "LR" on a
        // stereo strip, otherwise "L" and "R".
        if (n == 2)
            std::snprintf(text, sizeof text, "M/C");
        else if (n < 2)
            std::snprintf(text, sizeof text, "%s", mStereo ? "LR" : n == 0 ? "L" : "R");
        break;
    case SOURCE_MONO_MATRIX_OUTPUTS: std::snprintf(text, sizeof text, "Mx%d", n + 1); break;
    case SOURCE_STEREO_MATRIX_OUTPUTS: std::snprintf(text, sizeof text, "sMx%d", n / 2 + 1); break;
    case SOURCE_UTILITY_OUTPUTS:
        if (n == 9)
            std::snprintf(text, sizeof text, "SigGn");
        break;
    case SOURCE_MUTED_CHANNEL: std::snprintf(text, sizeof text, "NotAs"); break;
    // Eight source numbers belong to each FX unit, so sources 8 to 15 all show as "FX-2".
    case SOURCE_FX_UNIT_OUTPUTS: std::snprintf(text, sizeof text, "FX-%d%s", n / 8 + 1, slash); break;
    default: break;
    }
    // The label is cut to five characters: port source 99 on a stereo strip gives "P-100/", shown
    // as "P-100". The stored label is complete before the shown one is refreshed.
    std::snprintf(mSourceLabel, sizeof mSourceLabel, "%.5s", text);
    RefreshShownSourceLabel();
}
