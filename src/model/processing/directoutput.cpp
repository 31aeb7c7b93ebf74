/*
 * Works out the level of a direct output from its stored level, the channel's fader and its mute,
 * and hands the result to the driver. Message handlers change one of these inputs and call
 * UpdateLevel, which computes the result afresh. Fader and mute arrive over parameter links that
 * LinkInputMixer makes and InputConfigurationChanged moves when the pair's stereo link changes.
 * Only the level is in battery-backed memory and in the status record; source, switches and fader
 * state start from their member defaults.
 */
#include "model/processing/directoutput.h"

#include "model/processing/directoutputdriver.h"
#include "net/core/convert.h"
#include "net/core/systembuilder.h"
#include "net/records/inputconfigurationsettings.h"
#include "net/records/mixerparameters.h"

#include <algorithm>

namespace {

constexpr int kDirectOutputOff = -32767;

} // namespace

cDirectOutput::cDirectOutput(const char* name, cDirectOutputDriver* driver, UBYTE channel,
                             cBatteryBackedSRAMManager* sramManager, const sInputConfigurationSettings* stereoLinks)
    : cProcessingBlock(name, kNumberOfParameters)
    , mDriver(driver)
    , mChannel(channel)
    , mRecord(sramManager, name)
    , mStereoLinks(stereoLinks)
{
    mMarkers.AllocateFirst(mRecord);
    mRecord.Bind(mLevel);
    mMarkers.AllocateSecond(mRecord);
    // Either branch ends in UpdateLevel while mMuted and mFollowMute still have their initial
    // true, so the driver starts at off until a mute value arrives that says otherwise.
    if (mMarkers.Check()) {
        UpdateLevel();
    } else {
        ClearFlags();
        LoadDefaults();
        mMarkers.Write();
    }
    mDriver->SetSource(mSource);
    // Must come before LinkInputMixer, which picks the channel to link from this flag.
    mPairLinked = ReadPairLinked();
    LinkInputMixer(false);
    SetRecallFilter(false);
    mCompensation = false;
    mLastPreampGain = 0;
    mFirstPreampValue = true;
}

cDirectOutput::~cDirectOutput()
{
    Unregister();
}

bool cDirectOutput::ReadPairLinked() const
{
    // Channels 0 and 1 form pair 0, channels 2 and 3 pair 1. With no record, or a pair beyond its
    // table, the channel counts as mono.
    const UBYTE pair = mChannel / 2;
    if (!mStereoLinks || pair >= sInputConfigurationSettings::kNumberOfInputPairs)
        return false;
    return mStereoLinks->mStereoLinks[pair] != 0;
}

// Makes or removes the fader and mute links. The source channel depends on mPairLinked: channel 5
// uses channel 4 when linked and itself when not. A removal therefore has to run with the flag as
// it was when the links were made.
void cDirectOutput::LinkInputMixer(bool unlink)
{
    // A stereo-linked pair follows its first channel.
    const UWORD channel = mPairLinked ? static_cast<UWORD>(mChannel & ~1u) : mChannel;
    // A new link asks for the current value, so mFader and mMuted are brought up to date at once;
    // a removal asks for none.
    const UBYTE remove = unlink ? 1 : 0;
    const UBYTE sendCurrent = unlink ? 0 : 1;
    using mixer = sInputMixerParameters;
    AddModelParameterLinkingCommand(mixer::kObjectName, mixer::kFaderBase + channel, mObjectName,
                                    cParameterMethod(M_FADER), false, remove, sendCurrent);
    AddModelParameterLinkingCommand(mixer::kObjectName, mixer::kMuteBase + channel, mObjectName,
                                    cParameterMethod(M_MUTE), false, remove, sendCurrent);
}

void cDirectOutput::InputConfigurationChanged()
{
    const bool linked = ReadPairLinked();
    if (linked == mPairLinked)
        return;
    // The old links go while mPairLinked still has its old value. For channel 5 becoming linked,
    // this removes the links to channel 5 and then makes those to channel 4; setting the flag
    // first would aim the removal at channel 4.
    LinkInputMixer(true);
    mPairLinked = linked;
    LinkInputMixer(false);
}

void cDirectOutput::UpdateLevel()
{
    // Mute takes precedence over the fader, and a level that is off stays off whatever the fader
    // says. Otherwise the two add: -2560 with a fader of -1280 gives -3840, or -15 dB. The sum is
    // an int because two SWORD values can exceed the range, and it is limited at both ends before
    // the cast.
    int level = mLevel;
    if (mFollowMute && mMuted) {
        level = kDirectOutputOff;
    } else if (mFollowFader && level != kDirectOutputOff) {
        // Off when the fader is off or the sum falls below off.
        level = mFader == kDirectOutputOff ? kDirectOutputOff : std::max(level + mFader, kDirectOutputOff);
        level = std::min(level, 32767);
    }
    mOutputLevel = static_cast<SWORD>(level);
    mDriver->SetLevel(mOutputLevel);
}

void cDirectOutput::PreampGain(SWORD gain)
{
    // The first gain to arrive only sets the reference. The initial 0 is not a real preamp gain,
    // and compensating against it would shift the stored level at start-up.
    if (mFirstPreampValue) {
        mFirstPreampValue = false;
    } else if (mCompensation) {
        // Moves the level by the opposite of the gain change: from 2560 to 5120, a level of 0
        // becomes -2560. The new level is stored and informed like a written one.
        const int level = std::clamp(mLevel + mLastPreampGain - gain, int(kLowestLevel), int(kHighestLevel));
        mLevel = static_cast<SWORD>(level);
        InformAllUWORD(MethodOf(P_LEVEL), SWORDToUWORD(mLevel));
        UpdateLevel();
    }
    // Remembered even with compensation off, so that switching it on later counts changes from the
    // present gain.
    mLastPreampGain = gain;
}

void cDirectOutput::LoadDefaults()
{
    // Resets only the level, to 0 dB; source, follow switches and compensation keep their values.
    mLevel = 0;
    UpdateLevel();
    InformAllUWORD(MethodOf(P_LEVEL), SWORDToUWORD(0));
}

void cDirectOutput::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    const bool isWord = method == MethodOf(P_LEVEL) || method == M_FADER || method == M_PREAMP_GAIN;
    // This first switch only sorts out foreign methods and checks the payload, so that the second
    // can read its bytes without further tests.
    switch (method) {
    case MethodOf(P_SOURCE):
    case MethodOf(P_LEVEL):
    case MethodOf(P_FOLLOW_FADER):
    case MethodOf(P_FOLLOW_MUTE):
    case MethodOf(P_COMPENSATION):
    case M_FADER:
    case M_MUTE:
    case M_PREAMP_GAIN:
        // The channel's own parameters have their ranges; the fader, mute and preamp gain come from
        // the links of the channel's own objects.
        if (method < kFirstParameterMethod ? !HasPayload(message, isWord ? 2 : 1)
                                    : !CheckParameterPayload(mObjectName, message, kRanges[method - kFirstParameterMethod]))
            return;
        break;
    default:
        cProcessingBlock::EntrypointMessage(message);
        return;
    }
    switch (method) {
    case MethodOf(P_SOURCE):
        mSource = message.GetUBYTE(0);
        mDriver->SetSource(mSource);
        InformValue(message, &message);
        break;
    case MethodOf(P_LEVEL):
        mLevel = UWORDToSWORD(message.GetUWORD(0));
        UpdateLevel();
        // Told as stored: the two codes of "off" are kept as one.
        InformAllUWORD(MethodOf(P_LEVEL), SWORDToUWORD(mLevel), &message);
        break;
    case MethodOf(P_FOLLOW_FADER):
        // Takes effect at once, using the fader value last received.
        mFollowFader = message.GetUBYTE(0) != 0;
        UpdateLevel();
        break;
    case MethodOf(P_FOLLOW_MUTE):
        mFollowMute = message.GetUBYTE(0) != 0;
        UpdateLevel();
        break;
    case MethodOf(P_COMPENSATION):
        // Leaves the level alone; only gain changes that arrive afterwards move it.
        mCompensation = message.GetUBYTE(0) != 0;
        break;
    case M_FADER:
        // Stored even when the fader is not followed, so that turning the switch on finds the
        // latest value. The mute below is handled the same way.
        mFader = UWORDToSWORD(message.GetUWORD(0));
        if (mFollowFader)
            UpdateLevel();
        break;
    case M_MUTE:
        mMuted = UBYTEToBool(message.GetUBYTE(0));
        if (mFollowMute)
            UpdateLevel();
        break;
    case M_PREAMP_GAIN:
        PreampGain(UWORDToSWORD(message.GetUWORD(0)));
        break;
    default:
        break;
    }
}

void cDirectOutput::SetStatus(const cVXNetMessage& message)
{
    if (!HasPayload(message, 1))
        return;
    const UBYTE version = message.GetUBYTE(0);
    if (version != kStatusVersion) {
        ReportVersion("Direct output version mismatch", version);
        return;
    }
    if (!HasPayload(message, kStatusLength))
        return;
    const SWORD level = message.GetSWORD(1);
    // Recalling the level already held writes nothing and informs nobody.
    if (level == mLevel)
        return;
    mLevel = level;
    UpdateLevel();
    InformAllUWORD(MethodOf(P_LEVEL), SWORDToUWORD(level));
}

void cDirectOutput::GetStatus(const cVXNetMessage& request)
{
    cVXNetMessage& reply = PrepareStatusReply(request, kStatusLength);
    reply.SetUBYTE(kStatusVersion, 0);
    reply.SetSWORD(mLevel, 1);
    SendPrepared();
}

void cDirectOutput::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    // Signed arithmetic makes the block's own methods, such as 0x100, negative, so they fall to
    // the base class along with unknown ones.
    switch (static_cast<int>(parameterMethod) - kFirstParameterMethod) {
    case P_SOURCE: SendUBYTE(connectionId, handle, informMethod, mSource); break;
    case P_LEVEL: SendUWORD(connectionId, handle, informMethod, SWORDToUWORD(mLevel)); break;
    case P_FOLLOW_FADER: SendUBYTE(connectionId, handle, informMethod, BoolToUBYTE(mFollowFader)); break;
    case P_FOLLOW_MUTE: SendUBYTE(connectionId, handle, informMethod, BoolToUBYTE(mFollowMute)); break;
    case P_COMPENSATION: SendUBYTE(connectionId, handle, informMethod, BoolToUBYTE(mCompensation)); break;
    default: cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod); break;
    }
}
