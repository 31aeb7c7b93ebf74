/*
 * Implements the common part of the strips that control a mix bus: it links the strip's parameters
 * to the mixer, meters, preamps and compressor, keeps a copy of the sends, pan and compressor
 * value, and shows them on the attached listeners. Incoming messages update the copies and
 * whatever display shows them; moves of faders, rotaries and keys take the other way, through the
 * setters to the linked objects. What the fader, keys and rotaries stand for depends on the
 * selected mix and the rotary modes. ShowMixState records the fader's meaning in mFaderShowsLevel,
 * which FaderMoved relies on.
 */
#include "model/surface/mixstrip.h"

#include "model/channels/channelmapper.h"
#include "model/devices/analogueinputparameters.h"
#include "model/processing/channelprocessingnames.h"
#include "model/scenes/scenesafeparameters.h"
#include "model/surface/bankswitchermanager.h"
#include "model/surface/channellistener.h"
#include "model/surface/sendonrotariesmanager.h"
#include "net/core/errorreport.h"
#include "net/core/netmethods.h"
#include "net/identity/channelmapperdiscovery.h"
#include "net/records/meteringrepeaterparameters.h"
#include "net/records/meteringutility.h"
#include "net/records/mixerparameters.h"

#include <cstdio>
#include <cstring>

using mixMixer = sMixMixerParameters;
using meters = sMeteringRepeaterParameters;

namespace {

// The repeater's meter point and signal indicator of mix `mix` (parameter indexes).
UWORD MixMeter(int mix)
{
    return IndexOf(cParameterMethod(cMeteringUtility::GetMixParamPoint(METER_TYPE_MIX_POST_FADER, UBYTE(mix))));
}
// Indicators of the mixes lie one after another, so the mix is simply added to the first one's
// index.
UWORD MixPeak(int mix)
{
    return IndexOf(cParameterMethod(meters::Indicator(meters::kFirstMixIndicator)), mix);
}

} // namespace

// Looks up the strip's first mix bus from its type and number; 255 means there is none and falls
// back to bus 0. A stereo strip covers that bus and the next. The label is only built here, not
// shown as UpdateSourceLabel does.
cMixStrip::cMixStrip(const char* name, UWORD numberOfParameters, eChannelStripType type, UBYTE number,
                     cBankSwitcherManager* manager, cStageBoxDiscoveryObjectBase* discovery,
                     cChannelMapperDiscovery* mapper)
    : cChannelStripControl(name, numberOfParameters, false, type, number, manager, discovery)
    , mMapper(mapper)
{
    const UBYTE bus = MixerConfiguration().GetNumberOfMixChannel(type, number);
    mMixBus = bus == 255 ? 0 : bus;
    mChannelIndex = mMixBus;
    mFirstChannel = mMixBus;
    mStereo = type == STRIP_STEREO_GROUP || type == STRIP_STEREO_AUX || type == STRIP_STEREO_FX_SEND
        || type == STRIP_MAIN_LR || type == STRIP_STEREO_MATRIX;
    std::snprintf(mNumberText, sizeof mNumberText, "%d", number + 1);
    BuildSourceLabel();
}

cMixStrip::~cMixStrip() = default;

// Without a manager there is no one to ask, and the answer is no.
bool cMixStrip::HasRoutingPermission() const
{
    return mManager && mManager->UserHasPermission(PERMISSION_CHANNEL_ROUTING);
}

// Makes or removes the strip's links; the same calls serve both, so a link added here is also
// removed here. The path and index must come out the same in both runs, which requires an
// unchanged mix bus and, for the preamp, an unchanged source.
void cMixStrip::CreateMixLinks(bool unlink)
{
    const UWORD m = mMixBus;
    constexpr const char* kMixMixer = mixMixer::kObjectName;
    LinkToStrip(kMixMixer, IndexOf(mixMixer::kFaderBase, m), P_LEVEL, true, true, unlink);
    LinkToStrip(kMixMixer, IndexOf(mixMixer::kMuteBase, m), P_MUTE, true, true, unlink);
    LinkToStrip(kMixMixer, IndexOf(mixMixer::kDCAMutedBase, m), P_DCA_MUTE, false, true, unlink);
    LinkToStrip(kMixMixer, IndexOf(mixMixer::kListenBase, m), P_PAFL, true, true, unlink);
    // The DCA assignments are stored in blocks of 20 mixes, one block per DCA: for mix 5 and the
    // third DCA (k = 2) the index is 5 + 40 = 45.
    for (UWORD k = 0; k < 16; ++k)
        LinkToStrip(kMixMixer, IndexOf(mixMixer::kDCAAssignBase, m + 20 * k), cParameterIndex(P_DCA_FIRST + k), true,
                    true, unlink);
    LinkToStrip(kMixMixer, IndexOf(mixMixer::kMonitorFollow1Base, m), P_WEDGE, true, true, unlink);
    LinkToStrip(kMixMixer, IndexOf(mixMixer::kMonitorFollow2Base, m), P_IEM, true, true, unlink);
    LinkToStrip(meters::kObjectName, cParameterIndex(MixMeter(m)), P_METER_LEFT, false, false, unlink, false);
    LinkToStrip(meters::kObjectName, cParameterIndex(MixPeak(m)), P_PEAK_LEFT, false, true, unlink, false);
    // The right side of a stereo mix is the next bus: a strip on bus 6 takes its left meter from
    // mix 6 and its right one from mix 7.
    if (mStereo) {
        LinkToStrip(meters::kObjectName, cParameterIndex(MixMeter(m + 1)), P_METER_RIGHT, false, false, unlink, false);
        LinkToStrip(meters::kObjectName, cParameterIndex(MixPeak(m + 1)), P_PEAK_RIGHT, false, true, unlink, false);
    }
    LinkToStrip(sSceneSafeManagerParameters::kSceneSafeManagerName,
                cParameterIndex(sSceneSafeManagerParameters::kMixParameters + m), P_SAFE, true, true, unlink);
    CreatePreAmpAssignments(unlink);
    if (mStripType != STRIP_MONO_FX_SEND && mStripType != STRIP_STEREO_FX_SEND) {
        // The engine numbers its intermediates by mix channel; an aux's channel index is its send bus.
        const std::string compressor =
            sChannelProcessingNames::MixIntermediateName(sChannelProcessingNames::kCompressorKind, mMixBus + 1);
        LinkToStrip(compressor.c_str(), cParameterIndex(0), P_COMPRESSOR, true, true, unlink);
    }
}

// Links the sends of this mix into the matrices. Matrix buses are numbered after the group, aux
// and main buses; FX sends are not counted. With 4 mono and 1 stereo groups, 4 mono and 1 stereo
// auxes and 3 main channels, the first matrix is bus 4 + 2 + 4 + 2 + 3 = 15.
void cMixStrip::CreateMatrixSendLinks(bool unlink)
{
    const sMixerConfigurationSettings& c = MixerConfiguration();
    const UWORD m = mMixBus;
    UWORD b = static_cast<UWORD>(c.mNumberOfMonoGroups + 2 * c.mNumberOfStereoGroups + c.mNumberOfMonoAuxes
                                 + 2 * c.mNumberOfStereoAuxes + c.GetNumberOfMainMixChannels());
    constexpr const char* kMixMixer = mixMixer::kObjectName;
    // Captures b by reference, so each call links the bus the loops have reached.
    auto link = [&](bool stereo) {
        // The strip has parameters and arrays for kNumberOfBuses sends only; matrices beyond that
        // get no link.
        if (b >= kNumberOfBuses)
            return;
        // Here each mix has a row of 20 buses, the other way round from the DCA blocks: mix 5 into
        // bus 15 is index 115. The strip's own parameter needs only the bus.
        LinkToStrip(kMixMixer, IndexOf(mixMixer::kMatrixSendLevelBase, 20 * m + b),
                    cParameterIndex(P_SEND_LEVEL_FIRST + b), true, true, unlink);
        LinkToStrip(kMixMixer, IndexOf(mixMixer::kMatrixSendOnBase, 20 * m + b), cParameterIndex(P_SEND_ON_FIRST + b),
                    true, true, unlink);
        LinkToStrip(kMixMixer, IndexOf(mixMixer::kMatrixPreFadeBase, 20 * m + b), cParameterIndex(P_SEND_PRE_FIRST + b),
                    true, true, unlink);
        // Only a stereo matrix has a pan to link.
        if (stereo)
            LinkToStrip(kMixMixer, IndexOf(mixMixer::kMatrixSendPanBase, 20 * m + b),
                        cParameterIndex(P_SEND_PAN_FIRST + b), true, true, unlink);
    };
    for (UBYTE i = 0; i < c.mNumberOfMonoMatrices; ++i, b += 1)
        link(false);
    // A stereo matrix takes two buses but is linked at its first one only, so b moves on by 2.
    for (UBYTE i = 0; i < c.mNumberOfStereoMatrices; ++i, b += 2)
        link(true);
}

// Links the gain rotary to whatever feeds the mix's external input: a preamp if the source has
// one, otherwise the attenuator of the mix. The source is looked up at each call, for removal too,
// so links have to be removed while the mapper still gives the old source. It also sets mHasPreamp
// and mNoGainControl, which decide the gain display and the permission needed.
void cMixStrip::CreatePreAmpAssignments(bool remove)
{
    // An FX send has no external input: its strip makes no mix-channel links, and its gain rotary
    // is linked to nothing (its channel index is a send bus, which may be another mix's bus number).
    if (IsFXSendStrip())
        return;
    // Cleared first, because only the muted case sets it and an earlier source may have left it
    // true.
    mNoGainControl = false;
    const UBYTE mix = SourceMixChannel();
    const sAudioSource source = mMapper ? mMapper->GetExternalAudioSourceFromMixNumber(mix) : sAudioSource {};
    char preamp[64] {};
    char second[64] {};
    bool prefixed = false;
    switch (source.mSourceType) {
    case SOURCE_LOCAL_INPUTS:
        // Only local inputs 0 to 3 have a preamp; a higher number is served by the attenuator
        // below.
        mHasPreamp = source.mSourceNumber <= 3;
        if (mHasPreamp) {
            sAnalogueInputParameters::SurfaceName(preamp, sizeof preamp, source.mSourceNumber);
            sAnalogueInputParameters::SurfaceName(second, sizeof second, source.mSourceNumber + 1);
            // Safe entries 0 to 47 belong to the remote preamps, so the local ones follow at 48:
            // local input 2 has entry 50.
            LinkPreampSafe(static_cast<UBYTE>(source.mSourceNumber + 48), remove);
        }
        break;
    case SOURCE_REMOTE_INPUTS:
        // Remote preamps are numbered 0 to 47 and use that number as their safe entry. Their
        // object name takes the name prefix, which local ones do without.
        mHasPreamp = source.mSourceNumber <= 47;
        if (mHasPreamp) {
            prefixed = true;
            sAnalogueInputParameters::RemoteName(preamp, sizeof preamp, source.mSourceNumber);
            sAnalogueInputParameters::RemoteName(second, sizeof second, source.mSourceNumber + 1);
            LinkPreampSafe(source.mSourceNumber, remove);
        }
        break;
    case SOURCE_MUTED_CHANNEL:
        mHasPreamp = false;
        // With no source there is nothing to adjust: no gain link is made, the range is left alone
        // and the display goes blank.
        mNoGainControl = true;
        return;
    default:
        if (source.mSourceType == SOURCE_IO_PORT_INPUTS || source.mSourceType == SOURCE_FX_UNIT_OUTPUTS
            || (source.mSourceType >= SOURCE_MONO_GROUP_OUTPUTS && source.mSourceType <= SOURCE_UTILITY_OUTPUTS))
            mHasPreamp = false;
        else
            VX_REPORT_ERROR("Invalid source type AudioSource.mSourceType = %d", int(source.mSourceType));
        break;
    }
    if (mHasPreamp) {
        LinkToStrip(preamp, sAnalogueInputParameters::P_GAIN, P_GAIN, true, true, remove, prefixed);
        // A stereo mix has a preamp for each side, so the one gain parameter is linked to the next
        // input's preamp as well. This path is put together by hand, so the prefix has to be added
        // here.
        if (mStereo) {
            char path[sParameterLinkingCommand::kPathSize];
            std::snprintf(path, sizeof path, "%s%s", prefixed ? NamePrefix() : "", second);
            QueueLink(mObjectName, MethodOf(P_GAIN), path, MethodOf(sAnalogueInputParameters::P_GAIN), true, remove,
                      false);
        }
    } else {
        // The attenuator is found by name, made of the bus type, the number counted from 1 and,
        // for a stereo mix, the left side. A missing type name becomes an empty text, because a
        // null pointer for %s is undefined.
        const char* busType = MixerConfiguration().GetBusTypeName(mix);
        char attenuator[96];
        std::snprintf(attenuator, sizeof attenuator, sChannelProcessingNames::kMixAttenuator, busType ? busType : "",
                      MixerConfiguration().GetMixNumberForBus(mix) + 1, mStereo ? "Left" : "");
        LinkToStrip(attenuator, cParameterIndex(0), P_GAIN, true, true, remove);
    }
    // The range follows the kind of gain just linked. A removal leaves it, as the next link sets
    // its own.
    if (!remove) {
        if (mHasPreamp)
            SetGainRange(kPreampGainLower, kPreampGainUpper);
        else
            SetGainRange(kTrimLower, kTrimUpper);
    }
}

// Names the bus whose external source counts for this strip. CreatePreAmpAssignments looks up this
// bus and SourcePatchChanged compares with it, so both go by the same number.
UBYTE cMixStrip::SourceMixChannel() const
{
    return mMixBus;
}

// Told of a patch change on any bus, with the flag choosing between removing and making links;
// only the strip's own bus touches them. The display is blanked when the strip has no gain control
// and the rotaries show gain.
void cMixStrip::SourcePatchChanged(UBYTE bus, bool remove)
{
    if (bus == SourceMixChannel())
        CreatePreAmpAssignments(remove);
    if (mNoGainControl && mManager && mManager->GetRotaryFunction() == ROTARY_FUNCTION_GAIN)
        SetLowerDisplay(LOWER_DISPLAY_BLANK, 0);
}

namespace {
constexpr eCustomRotaryId kCustomRotaries[] = { CUSTOM_ROTARY_1, CUSTOM_ROTARY_2 };

} // namespace

// Rebuilds the text and then shows it; BuildSourceLabel alone changes no display.
void cMixStrip::UpdateSourceLabel()
{
    BuildSourceLabel();
    RefreshShownSourceLabel();
}

// Looks for the first output socket fed by this strip and names it. Remote ports are searched
// before local outputs, so a mix patched to both shows the remote one. The placeholder written
// first stays if there is no mapper or no match. A stereo strip is searched by its left half,
// source number 2 * strip number, and gets a slash after the socket number.
void cMixStrip::BuildSourceLabel()
{
    std::snprintf(mSourceLabel, sizeof mSourceLabel, "NotAs");
    if (!mMapper)
        return;
    const sAudioSource wanted { cChannelMapper::GetSourceTypeForStripType(mStripType),
                                static_cast<UBYTE>(mStereo ? mStripNumber * 2 : mStripNumber) };
    // A strip whose source type is none (an FX send) feeds no socket: an unpatched socket's source
    // is none too, and is not its.
    if (wanted.mSourceType == SOURCE_MUTED_CHANNEL)
        return;
    const char* slash = mStereo ? "/" : "";
    const std::vector<sAudioSource>& ports = mMapper->GetSourceTable(cChannelMapperDiscovery::kRemotePortOutputsParameter);
    // Limited to 64 ports even if the table is longer, as the ranges below end there.
    for (std::size_t i = 0; i < ports.size() && i < 64; ++i) {
        if (!(ports[i] == wanted))
            continue;
        const int n = int(i);
        // Port indexes fall into four ranges, each counted from 1: 0 to 11 give S-1 to S-12, 12 to
        // 19 give E-1 to E-8, 20 to 59 give M-1 to M-40, and 60 to 63 give e-1 to e-4. Index 25,
        // for example, is M-6.
        if (n < 12)
            std::snprintf(mSourceLabel, sizeof mSourceLabel, "S-%d%s", n + 1, slash);
        else if (n < 20)
            std::snprintf(mSourceLabel, sizeof mSourceLabel, "E-%d%s", n - 11, slash);
        else if (n < 60)
            std::snprintf(mSourceLabel, sizeof mSourceLabel, "M-%d%s", n - 19, slash);
        else
            std::snprintf(mSourceLabel, sizeof mSourceLabel, "e-%d%s", n - 59, slash);
        return;
    }
    const std::vector<sAudioSource>& locals = mMapper->GetSourceTable(cChannelMapperDiscovery::kLocalOutputsParameter);
    for (std::size_t j = 0; j < locals.size() && j < 24; ++j) {
        // Local outputs 10 to 21 have no label. They are passed over rather than ending the
        // search, so a mix on output 12 and on output 22 is still found at 22.
        if (!(locals[j] == wanted) || (j >= 10 && j < 22))
            continue;
        // Outputs 0 to 9 are S-21 to S-30; the two that remain, 22 and 23, share one label without
        // a number or slash.
        if (j < 10)
            std::snprintf(mSourceLabel, sizeof mSourceLabel, "S-%d%s", int(j) + 21, slash);
        else
            std::snprintf(mSourceLabel, sizeof mSourceLabel, "USB");
        return;
    }
}

// Guards the send arrays, which have kNumberOfBuses entries. A bad bus is reported with the
// operation's name and the caller then does nothing or returns 0.
bool cMixStrip::BusValid(UBYTE bus, const char* what) const
{
    if (bus < kNumberOfBuses)
        return true;
    VX_REPORT_ERROR("%s: %s of bus %d out of range", mObjectName, what, int(bus));
    return false;
}

// Sends only a real change; the other send setters pass on equal values too. Neither this nor the
// others touch a display, which is left to the callers.
void cMixStrip::SetSendOn(bool on, UBYTE bus)
{
    if (!BusValid(bus, "send on") || mSendOn[bus] == on)
        return;
    mSendOn[bus] = on;
    SendByte(static_cast<UWORD>(P_SEND_ON_FIRST + bus), on ? 1 : 0);
}

void cMixStrip::SetSendPre(bool pre, UBYTE bus)
{
    if (!BusValid(bus, "send pre"))
        return;
    mSendPre[bus] = pre;
    SendByte(static_cast<UWORD>(P_SEND_PRE_FIRST + bus), pre ? 1 : 0);
}

// Stores the level before it is sent, so a read straight afterwards, such as by
// GetModeFiveSendLevel, gives the new value.
void cMixStrip::SetSendLevel(UWORD level, UBYTE bus)
{
    if (!BusValid(bus, "send level"))
        return;
    mSendLevel[bus] = level;
    SendWord(static_cast<UWORD>(P_SEND_LEVEL_FIRST + bus), level);
}

void cMixStrip::SetSendPan(UWORD pan, UBYTE bus)
{
    if (!BusValid(bus, "send pan"))
        return;
    mSendPan[bus] = pan;
    SendWord(static_cast<UWORD>(P_SEND_PAN_FIRST + bus), pan);
}

// The pan of the mix itself, as opposed to the pan of one of its matrix sends in SetSendPan.
void cMixStrip::SetMixPan(UWORD pan)
{
    mMixPan = pan;
    SendWord(P_MIX_PAN, pan);
}

void cMixStrip::SetCompressorValue(UWORD value)
{
    mCompressorValue = value;
    SendWord(P_COMPRESSOR, value);
}

// The bus test comes first, so an invalid bus reads as false without touching the array. The other
// getters do likewise and give false or 0.
bool cMixStrip::GetSendOn(UBYTE bus) const
{
    return BusValid(bus, "send on") && mSendOn[bus];
}

bool cMixStrip::GetSendPre(UBYTE bus) const
{
    return BusValid(bus, "send pre") && mSendPre[bus];
}

UWORD cMixStrip::GetSendLevel(UBYTE bus) const
{
    return BusValid(bus, "send level") ? mSendLevel[bus] : 0;
}

UWORD cMixStrip::GetSendPan(UBYTE bus) const
{
    return BusValid(bus, "send pan") ? mSendPan[bus] : 0;
}

// Takes values that arrive from the linked objects. Gain and the block from the first send flag to
// the compressor are handled here; methods outside go to cChannelStripControl. Each value is
// stored first and shown only if the selected mix or rotary mode displays it, so a later change of
// selection finds the stored value up to date.
void cMixStrip::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method == MethodOf(P_GAIN)) {
        // Checked before the read, so a message that is too short leaves the old gain in place.
        if (!message.HasBytes(0, 2)) {
            VX_REPORT_ERROR("%s: parameter %u too short (%u bytes)", mObjectName, unsigned(P_GAIN), message.GetLength());
            return;
        }
        mGain = message.GetUWORD(0);
        TookValue(message, 2);
        SetGainValue(mGain);
        if (RotaryFunction() == ROTARY_FUNCTION_GAIN)
            ShowGainDisplay(nullptr);
        return;
    }
    if (method < MethodOf(P_SEND_ON_FIRST) || method > MethodOf(P_COMPRESSOR)) {
        cChannelStripControl::EntrypointMessage(message);
        return;
    }
    const UWORD index = method - kFirstParameterMethod;
    // Indexes between the mix pan and the compressor hold none of the values kept here and go
    // straight to cNetObject, past the handling in cChannelStripControl.
    if (index > P_MIX_PAN && index < P_COMPRESSOR) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // The parameters lie in the order on, pre, level, pan, mix pan, compressor. Those before the
    // first level are one byte long, the rest are words, and the tests below split them in the
    // same order.
    const bool flag = index < P_SEND_LEVEL_FIRST;
    if (!message.HasBytes(0, flag ? 1 : 2)) {
        VX_REPORT_ERROR("%s: parameter %u too short (%u bytes)", mObjectName, index, message.GetLength());
        return;
    }
    if (flag)
        TookFlag(message);
    else
        TookValue(message, 2);
    UBYTE selected = 0;
    // True only if the selected mix is a matrix with a valid bus; selected is read only under this
    // condition.
    const bool matrixSelected = MixIsMatrix() && SelectedBus(selected);
    const bool panFunction = RotaryFunction() == ROTARY_FUNCTION_PAN;
    if (index < P_SEND_PRE_FIRST) {
        const UBYTE bus = static_cast<UBYTE>(index - P_SEND_ON_FIRST);
        mSendOn[bus] = message.GetUBYTE(0) != 0;
        // The lamp follows only if the bus also has the type of the selected mix.
        if (matrixSelected && bus == selected && GetBusType(bus) == mCurrentMixChannelType)
            SetOn(mSendOn[bus]);
    } else if (index < P_SEND_LEVEL_FIRST) {
        const UBYTE bus = static_cast<UBYTE>(index - P_SEND_PRE_FIRST);
        mSendPre[bus] = message.GetUBYTE(0) != 0;
        if (matrixSelected && bus == selected)
            SetPre(mSendPre[bus]);
    } else if (index < P_SEND_PAN_FIRST) {
        const UBYTE bus = static_cast<UBYTE>(index - P_SEND_LEVEL_FIRST);
        mSendLevel[bus] = message.GetUWORD(0);
        if (matrixSelected && bus == selected) {
            // While sends on rotaries is active for this matrix, the fader shows the strip's own
            // level, so a changed send must not move it. The rotaries in mode 5 show the send in
            // either case.
            if (!SendsOnRotariesActiveForMix()) {
                FormatLevel(mSendLevel[bus], mLevelText, sizeof mLevelText);
                SetFaderGain(mSendLevel[bus]);
            }
            if (!IsFXSendOrMatrixStrip())
                ShowModeFiveLevel(mSendLevel[bus]);
        }
    } else if (index < P_MIX_PAN) {
        const UBYTE bus = static_cast<UBYTE>(index - P_SEND_PAN_FIRST);
        mSendPan[bus] = message.GetUWORD(0);
        if (matrixSelected && bus == selected) {
            SetPanValue(mSendPan[bus]);
            if (panFunction)
                SetLowerDisplay(LOWER_DISPLAY_PAN, GetLowerDisplayPosition(0, kPanMaximum, mSendPan[bus], false));
        }
    } else if (index == P_MIX_PAN) {
        mMixPan = message.GetUWORD(0);
        // With a stereo matrix selected, the pan shown is that of the send and not that of the
        // mix, so the new value is only stored.
        if (mCurrentMixChannelType != STRIP_STEREO_MATRIX) {
            SetPanValue(mMixPan);
            if (panFunction)
                SetLowerDisplay(LOWER_DISPLAY_PAN, GetLowerDisplayPosition(0, kPanMaximum, mMixPan, false));
        }
    } else {
        mCompressorValue = message.GetUWORD(0);
        // An FX send strip keeps the value but has no compressor to show.
        if (IsFXSendStrip())
            return;
        // Both custom rotaries may be in mode 4 at once, so each is tested. The lower display
        // changes only for the one whose function is active.
        for (eCustomRotaryId id : kCustomRotaries) {
            if (CustomMode(id) != CUSTOM_ROTARY_MODE_4)
                continue;
            SetCustomRotaryValue(id, mCompressorValue);
            if (RotaryFunction() == cBankSwitcherManager::GetRotaryFunctionFromCustomID(id))
                SetLowerDisplay(LOWER_DISPLAY_COMPRESSOR,
                                GetLowerDisplayPosition(kCompressorLower, kCompressorUpper, mCompressorValue, false));
        }
    }
}

// Selection and state reads -----------------------------------------------------------------------

eChannelRotaryFunction cMixStrip::RotaryFunction() const
{
    // Without a manager the strip acts as if the rotaries controlled gain, and as if the custom
    // rotaries were in mode 0.
    return mManager ? mManager->GetRotaryFunction() : ROTARY_FUNCTION_GAIN;
}

eCustomRotaryMode cMixStrip::CustomMode(eCustomRotaryId id) const
{
    return mManager ? mManager->GetCustomRotaryMode(id) : CUSTOM_ROTARY_MODE_0;
}

// Groups need the preamp permission, the other mix types the one for external inputs. Without a
// manager it is refused.
bool cMixStrip::HasGainPermission() const
{
    const bool group = mStripType == STRIP_MONO_GROUP || mStripType == STRIP_STEREO_GROUP;
    return mManager && mManager->UserHasPermission(group ? PERMISSION_PREAMP : PERMISSION_EXT_IP);
}

// Asks about the mix now selected, so the answer changes with the selection as well as with the
// function being switched on or off.
bool cMixStrip::SendsOnRotariesActiveForMix() const
{
    return mManager && mManager->GetSendOnRotariesManager().IsSendOnRotariesActive(mCurrentMixChannelType, mMixNumber);
}

// Writes the bus only when it is valid; callers must not read it after false.
bool cMixStrip::SelectedBus(UBYTE& bus) const
{
    if (mMixIndex >= kNumberOfBuses)
        return false;
    bus = mMixIndex;
    return true;
}

// Says that there is no pan to show and leaves the argument alone. Callers then blank the pan
// display, and Connect gives the listener 0.
bool cMixStrip::GetShownPan(UWORD&) const
{
    return false;
}

// Gives the send level that a mode 5 rotary controls. There is none on FX send and matrix strips,
// or unless a matrix with a valid bus is selected; level is then left as it was.
bool cMixStrip::GetModeFiveSendLevel(UWORD& level) const
{
    UBYTE bus = 0;
    if (IsFXSendOrMatrixStrip() || !MixIsMatrix() || !SelectedBus(bus))
        return false;
    level = mSendLevel[bus];
    return true;
}

// Starts from an empty view, so only the two key modes differ from the defaults.
void cMixStrip::GetDefaultMixView(sMixView& view, int ownMode) const
{
    view = sMixView {};
    view.mOnMode = ownMode;
    view.mPreMode = ownMode;
}

// Gathers what the fader and the on and pre keys show for the selected mix, without showing it.
// The caller passes a fresh view, since some cases fill only part of it: with a DCA or monitor
// selected the fader fields stay at their defaults.
void cMixStrip::GetMixView(sMixView& view) const
{
    UBYTE bus = 0;
    switch (mCurrentMixChannelType) {
    case STRIP_MONO_MATRIX:
    case STRIP_STEREO_MATRIX: {
        const bool own = OwnMixSelected();
        const bool valid = SelectedBus(bus);
        view.mLabel = mCurrentMixChannelType;
        view.mOn = valid && mSendOn[bus];
        view.mOnMode = own ? kKeyModeOwnMix : kKeyModeSend;
        // The fader falls back to the strip's own level if sends on rotaries is active or if there
        // is no valid bus whose send it could show.
        view.mFaderShowsLevel = SendsOnRotariesActiveForMix() || !valid;
        view.mFader = valid ? mSendLevel[bus] : 0;
        view.mPre = valid && mSendPre[bus];
        view.mPreMode = own ? kKeyModeOwnMix : kKeyModeSend;
        break;
    }
    case STRIP_DCA:
    case STRIP_MONO_WEDGE:
    case STRIP_STEREO_IEM:
        view.mLabel = mCurrentMixChannelType;
        // For these the on key stands for an assignment: to the DCA given by the mix index, to the
        // wedge or to the IEM. They have no pre state, so the pre key gets no mode.
        view.mOn = mCurrentMixChannelType == STRIP_DCA ? GetDCAAssignment(mMixIndex)
            : mCurrentMixChannelType == STRIP_MONO_WEDGE ? mWedgeAssign
                                                         : mIEMAssign;
        view.mOnMode = kKeyModeSend;
        view.mPreMode = kKeyModeNone;
        break;
    default:
        GetDefaultMixView(view, mSelectedMix ? kKeyModeOwnMix : kKeyModeNone);
        break;
    }
}

// Shows the view on one listener, or on all of them if the pointer is null. Either way
// mFaderShowsLevel and the level text are updated for the strip, so that the next fader move is
// applied to the value the fader shows.
void cMixStrip::ShowMixState(cChannelListener* only)
{
    sMixView view;
    GetMixView(view);
    mFaderShowsLevel = view.mFaderShowsLevel;
    const UWORD fader = view.mFaderShowsLevel ? mLevel : view.mFader;
    FormatLevel(fader, mLevelText, sizeof mLevelText);
    auto show = [&](cChannelListener& l) {
        l.SetShortTypeLabel(view.mLabel);
        l.SetOn(view.mOn ? 1 : 0);
        l.SetOnMode(view.mOnMode);
        l.SetFaderGain(fader);
        l.SetPre(view.mPre ? 1 : 0);
        l.SetPrePostMode(view.mPreMode);
    };
    if (only) {
        show(*only);
        return;
    }
    for (cChannelListener* l : GetListeners())
        show(*l);
}

// Lower display and rotaries ---------------------------------------------------------------------

void cMixStrip::ShowGainDisplay(cChannelListener* only)
{
    if (mNoGainControl)
        ShowLowerDisplay(only, LOWER_DISPLAY_BLANK, 0);
    else if (!mHasPreamp)
        ShowLowerDisplay(only, LOWER_DISPLAY_TRIM, GetLowerDisplayPosition(kTrimLower, kTrimUpper, mGain, false));
    else if (HasGainPermission())
        ShowLowerDisplay(only, LOWER_DISPLAY_PREAMP_GAIN,
                         GetLowerDisplayPosition(kPreampGainLower, kPreampGainUpper, mGain, false));
    else
        ShowLowerDisplay(only, LOWER_DISPLAY_BLANK, 0);
}

// Works out what the lower display shows for a custom rotary. The type and position are set only
// if the result is true; on false the callers show a blank display.
bool cMixStrip::GetCustomRotaryDisplay(eCustomRotaryId id, eLowerDisplayType& type, UBYTE& position) const
{
    UWORD keyLevel = 0;
    switch (CustomMode(id)) {
    case CUSTOM_ROTARY_MODE_CHANNEL:
        if (!GetKeySendLevel(id, keyLevel))
            return false;
        type = LOWER_DISPLAY_SEND_LEVEL;
        position = GetLowerDisplayPosition(kSendLower, kSendUpper, keyLevel, true);
        return true;
    case CUSTOM_ROTARY_MODE_4:
        if (IsFXSendStrip())
            return false;
        type = LOWER_DISPLAY_COMPRESSOR;
        position = GetLowerDisplayPosition(kCompressorLower, kCompressorUpper, mCompressorValue, false);
        return true;
    case CUSTOM_ROTARY_MODE_5: {
        UWORD level = 0;
        if (!GetModeFiveSendLevel(level))
            return false;
        type = LOWER_DISPLAY_SEND_LEVEL;
        position = GetLowerDisplayPosition(kSendLower, kSendUpper, level, true);
        return true;
    }
    default:
        return false;
    }
}

// Redraws the lower display for the active rotary function, on one listener or, with null, on all.
// Gain and pan have their own rules; any other function is treated as a custom rotary.
void cMixStrip::ShowFunctionDisplay(cChannelListener* only)
{
    const eChannelRotaryFunction function = RotaryFunction();
    if (function == ROTARY_FUNCTION_GAIN) {
        ShowGainDisplay(only);
        return;
    }
    if (function == ROTARY_FUNCTION_PAN) {
        UWORD pan = 0;
        if (GetShownPan(pan))
            ShowLowerDisplay(only, LOWER_DISPLAY_PAN, GetLowerDisplayPosition(0, kPanMaximum + 1, pan, false));
        else
            ShowLowerDisplay(only, LOWER_DISPLAY_BLANK, 0);
        return;
    }
    eLowerDisplayType type = LOWER_DISPLAY_BLANK;
    UBYTE position = 0;
    if (GetCustomRotaryDisplay(cBankSwitcherManager::GetCustomIDFromRotaryFunction(function), type, position))
        ShowLowerDisplay(only, type, position);
    else
        ShowLowerDisplay(only, LOWER_DISPLAY_BLANK, 0);
}

// Sends range and value of one custom rotary to a single listener or, with null, to all. The range
// goes first, so that the value is taken on the scale it belongs to.
void cMixStrip::ShowCustomRotary(cChannelListener* only, eCustomRotaryId id)
{
    auto range = [&](UWORD lower, UWORD upper, bool coarse) {
        if (only)
            only->SetCustomRotaryRange(id, lower, upper, coarse);
        else
            SetCustomRotaryRange(id, lower, upper, coarse);
    };
    auto value = [&](UWORD v) {
        if (only)
            only->SetCustomRotaryValue(id, v);
        else
            SetCustomRotaryValue(id, v);
    };
    const eCustomRotaryMode mode = CustomMode(id);
    UWORD keyLevel = 0;
    if (mode == CUSTOM_ROTARY_MODE_CHANNEL && GetKeySendLevel(id, keyLevel)) {
        range(kSendLower, kSendUpper, true);
        value(keyLevel);
    } else if (mode == CUSTOM_ROTARY_MODE_4 && !IsFXSendStrip()) {
        range(kCompressorLower, kCompressorUpper, false);
        value(mCompressorValue);
    } else if (mode == CUSTOM_ROTARY_MODE_5) {
        UWORD level = 0;
        const bool has = GetModeFiveSendLevel(level);
        // Even without a level to show, a strip that could control a matrix send gets the range,
        // so it is already in place when a matrix is selected. FX send and matrix strips get
        // neither.
        if (has || !IsFXSendOrMatrixStrip())
            range(kSendLower, kSendUpper, true);
        if (has)
            value(level);
    }
}

// Carries a changed matrix send to each custom rotary in mode 5, and to the lower display if that
// rotary's function is active. It only shows the level; the caller has already stored it.
void cMixStrip::ShowModeFiveLevel(UWORD level)
{
    const eChannelRotaryFunction function = RotaryFunction();
    for (eCustomRotaryId id : kCustomRotaries) {
        if (CustomMode(id) != CUSTOM_ROTARY_MODE_5)
            continue;
        SetCustomRotaryValue(id, level);
        if (function == cBankSwitcherManager::GetRotaryFunctionFromCustomID(id))
            SetLowerDisplay(LOWER_DISPLAY_SEND_LEVEL, GetLowerDisplayPosition(kSendLower, kSendUpper, level, true));
    }
}

// Virtual operations ------------------------------------------------------------------------------

void cMixStrip::Connect(cChannelListener* listener)
{
    if (!listener)
        return;
    cChannelStripControl::Connect(listener);
    ShowFunctionDisplay(listener);
    listener->SetGainValue(mGain);
    UWORD pan = 0;
    listener->SetPanValue(GetShownPan(pan) ? pan : 0);
    for (eCustomRotaryId id : kCustomRotaries)
        ShowCustomRotary(listener, id);
    if (mCurrentMixChannelType > STRIP_STEREO_IEM)
        VX_REPORT_ERROR("Unknown mCurrentMixChannelType");
    else
        ShowMixState(listener);
    listener->SetStripText(GetDisplayName().c_str());
}

// Stores the selection through the base class before anything else, since the pan, send level and
// mix view read below all go by the current selection. Then it refreshes whatever depends on the
// mix: pan, the mode 5 rotaries, the fader and the keys.
void cMixStrip::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE mixIndex)
{
    cChannelStripControl::SelectMixChannel(type, number, mixIndex);
    const eChannelRotaryFunction function = RotaryFunction();
    UWORD pan = 0;
    const bool hasPan = GetShownPan(pan);
    if (hasPan)
        SetPanValue(pan);
    if (function == ROTARY_FUNCTION_PAN) {
        if (hasPan)
            SetLowerDisplay(LOWER_DISPLAY_PAN, GetLowerDisplayPosition(0, kPanMaximum + 1, pan, false));
        else
            SetLowerDisplay(LOWER_DISPLAY_BLANK, 0);
    }
    UWORD level = 0;
    const bool hasLevel = GetModeFiveSendLevel(level);
    for (eCustomRotaryId id : kCustomRotaries) {
        if (CustomMode(id) != CUSTOM_ROTARY_MODE_5)
            continue;
        if (hasLevel)
            SetCustomRotaryValue(id, level);
        // Without a level the display is blanked, for example on going from a matrix to a DCA. FX
        // send and matrix strips never have a mode 5 level here, so a change of mix leaves their
        // display alone.
        if (function != cBankSwitcherManager::GetRotaryFunctionFromCustomID(id) || (!hasLevel && IsFXSendOrMatrixStrip()))
            continue;
        if (hasLevel)
            SetLowerDisplay(LOWER_DISPLAY_SEND_LEVEL, GetLowerDisplayPosition(kSendLower, kSendUpper, level, true));
        else
            SetLowerDisplay(LOWER_DISPLAY_BLANK, 0);
    }
    if (type > STRIP_STEREO_IEM)
        VX_REPORT_ERROR("Unknown mCurrentMixChannelType");
    else
        ShowMixState(nullptr);
}

// An FX send strip is blank for every function, gain included, because its gain rotary is linked
// to nothing.
void cMixStrip::RotaryFunctionChanged()
{
    if (IsFXSendStrip()) {
        SetLowerDisplay(LOWER_DISPLAY_BLANK, 0);
        return;
    }
    const eChannelRotaryFunction function = RotaryFunction();
    UWORD level = 0;
    // Mode 5 without a selected matrix leaves the display as it is (a matrix strip blanks it).
    if ((function == ROTARY_FUNCTION_CUSTOM_1 || function == ROTARY_FUNCTION_CUSTOM_2)
        && CustomMode(cBankSwitcherManager::GetCustomIDFromRotaryFunction(function)) == CUSTOM_ROTARY_MODE_5
        && !GetModeFiveSendLevel(level) && !IsFXSendOrMatrixStrip())
        return;
    ShowFunctionDisplay(nullptr);
}

// The rotary itself is updated in any case. The lower display belongs to the active function, so
// it changes only if this rotary is the active one.
void cMixStrip::CustomRotaryModeChanged(eCustomRotaryId id)
{
    ShowCustomRotary(nullptr, id);
    if (RotaryFunction() != cBankSwitcherManager::GetRotaryFunctionFromCustomID(id))
        return;
    eLowerDisplayType type = LOWER_DISPLAY_BLANK;
    UBYTE position = 0;
    if (GetCustomRotaryDisplay(id, type, position))
        SetLowerDisplay(type, position);
    else
        SetLowerDisplay(LOWER_DISPLAY_BLANK, 0);
}

// A preamp needs the permission, and without it the move is dropped before anything is sent. A
// trim acts within the mix and is free to all users. The listener that moved is handed on to
// SetGainValue.
void cMixStrip::GainRotaryMoved(UWORD value, cChannelListener* from)
{
    if (mHasPreamp && !HasGainPermission())
        return;
    SetGainValue(value, from);
    SendGain(value);
    ShowGainDisplay(nullptr);
}

void cMixStrip::CustomRotaryMoved(eCustomRotaryId id, UWORD value, cChannelListener* from)
{
    SetCustomRotaryValue(id, value, from);
    ApplyCustomRotary(id, from, value);
}

// Applies a moved rotary by its mode: 4 sets the compressor, 5 the send to the selected matrix,
// and other modes do nothing. The setter comes first, then the display, then the other custom
// rotary in case it shows the same value.
void cMixStrip::ApplyCustomRotary(eCustomRotaryId id, cChannelListener* from, UWORD value)
{
    UBYTE bus = 0;
    switch (CustomMode(id)) {
    case CUSTOM_ROTARY_MODE_4:
        if (IsFXSendStrip())
            return;
        SetCompressorValue(value);
        SetLowerDisplay(LOWER_DISPLAY_COMPRESSOR, GetLowerDisplayPosition(kCompressorLower, kCompressorUpper, value, false));
        ShowGainValue(from, value);
        SyncCustomRotaries(id, CUSTOM_ROTARY_MODE_4, value);
        break;
    case CUSTOM_ROTARY_MODE_5:
        if (IsFXSendOrMatrixStrip() || !MixIsMatrix() || !SelectedBus(bus))
            return;
        SetSendLevel(value, bus);
        SetLowerDisplay(LOWER_DISPLAY_SEND_LEVEL, GetLowerDisplayPosition(kSendLower, kSendUpper, value, true));
        ShowGainValue(from, value);
        SyncSendRotaries(id, value);
        // The fader normally shows the same send, so it has to follow the rotary. With sends on
        // rotaries active it shows the strip's own level and stays.
        if (!SendsOnRotariesActiveForMix())
            SetFaderGain(value);
        break;
    default:
        break;
    }
}

// Goes by mFaderShowsLevel as last set by the display, not by a new query, so a move always
// changes the value the user sees on the fader. If the fader shows neither the own level nor a
// matrix send, the move is ignored and no display changes.
void cMixStrip::FaderMoved(UWORD level, cChannelListener* from)
{
    UBYTE bus = 0;
    if (mFaderShowsLevel) {
        SetLevel(level);
    } else if (MixIsMatrix() && !IsFXSendOrMatrixStrip() && SelectedBus(bus)) {
        SetSendLevel(level, bus);
        ShowModeFiveLevel(level);
    } else {
        return;
    }
    SetFaderGain(level, from);
    ShowLevelTemporarily(from, level);
}

// Switches the fader between the strip's own level and the send to the selected matrix. Changes
// for another mix are ignored, as this strip does not show it. The flag is set along with the new
// position; otherwise the next fader move would write to the wrong value.
void cMixStrip::SendOnRotariesChanged(eChannelStripType type, UBYTE number)
{
    UBYTE bus = 0;
    if (type != mCurrentMixChannelType || number != mMixNumber || !MixIsMatrix() || !SelectedBus(bus))
        return;
    mFaderShowsLevel = SendsOnRotariesActiveForMix();
    const UWORD fader = mFaderShowsLevel ? mLevel : mSendLevel[bus];
    FormatLevel(fader, mLevelText, sizeof mLevelText);
    SetFaderGain(fader);
}

// SetSendOn has already stored the new state when SetOn reads it, so the lamp gets the toggled
// value. The permission is checked by MatrixOrAssignmentKeyPressed, not here.
void cMixStrip::ToggleSendOn()
{
    UBYTE bus = 0;
    if (!SelectedBus(bus))
        return;
    SetSendOn(!mSendOn[bus], bus);
    SetOn(mSendOn[bus]);
}

// Works like ToggleSendOn for the pre flag, and has no permission check of its own either.
void cMixStrip::TogglePreOfSelectedMix()
{
    UBYTE bus = 0;
    if (!SelectedBus(bus))
        return;
    SetSendPre(!mSendPre[bus], bus);
    SetPre(mSendPre[bus]);
}

// With a matrix selected, the key counts as handled even if the strip type or a missing permission
// stops the toggle; otherwise it would go on to the monitor or DCA assignment.
bool cMixStrip::MatrixOrAssignmentKeyPressed()
{
    if (MixIsMatrix()) {
        if (!IsFXSendOrMatrixStrip() && HasRoutingPermission())
            ToggleSendOn();
        return true;
    }
    return ToggleMonitorOrDCAAssignment();
}
