// The links of the channel selector's channel-side parameters with the processing objects of every
// channel, remade for the preamps and digital attenuators when the configurations or sources change.
// The processing objects are linked as optional objects: a program that does not build one of them
// gives that link up instead of holding the builder's queue.
#include "model/selection/channelselector.h"

#include "model/channels/insertparameters.h"
#include "model/devices/analogueinputparameters.h"
#include "model/processing/channelprocessingnames.h"
#include "model/processing/compressorparameters.h"
#include "model/processing/digitalattenuatorparameters.h"
#include "model/processing/directoutputparameters.h"
#include "model/processing/gateparameters.h"
#include "model/processing/graphiceqparameters.h"
#include "model/processing/highpassfilterparameters.h"
#include "model/processing/parametriceqparameters.h"
#include "net/core/errorreport.h"
#include "net/core/systembuilder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Builds the commands that tie each input, FX return and mix parameter of the selector to the
// matching method of a processing object. CreateAllAssignments() starts the walk: the input, FX
// return and mix loops pick the channels, the Create...Assignments() methods form object names and
// parameter numbers, and everything ends in Link(). Channel indexes count from 0, while the
// numbers put into object names count from 1. Names and numbers come from mInputConfiguration,
// mMixerConfiguration and mChannelMapper as they stand at the call, so links must be undone before
// that state changes and made again after it. For mixes this is split between
// SetMixerConfiguration() and a later RelinkMixChannels().
constexpr int kNameSize = 128;

using hpfParameters = sHighPassFilterParameters;
using gateParameters = sGateParameters;
using compParameters = sCompressorParameters;
using peqParameters = sParametricEqIntermediateParameters;
using geqParameters = sGraphicEqParameters;
using insertParameters = sInsertParameters;
using attenParameters = sDigitalAttenuatorParameters;

// The method of `parameter` of band `band` of a channel EQ.
constexpr UWORD ChannelBand(peqParameters::eBandParameter parameter, UBYTE band)
{
    // The band count is fixed to that of the channel EQ, so this must not be used for an EQ object
    // with another number of bands.
    return peqParameters::BandMethod(peqParameters::kChannelBands, parameter, band);
}

// One row of a link table: a method of the processing object and the first parameter numbers of
// the input and mix families it goes with. The channel index is added to the chosen base when the
// link is made.
struct sObjectLink
{
    UWORD mObjectMethod;
    UWORD mInputBase;
    UWORD mMixBase;
    // False for a value that only the object reports, so that a write on the selector's side is
    // not carried back to it.
    bool mBothDirections;
};

} // namespace

using names = sChannelProcessingNames;

// The common end of all links. An unlink of 0 makes the link and the callers pass 0xFF to undo it.
// An undo has to give the same names and methods as the link it removes, which is why the callers
// run the same code for both.
void cChannelSelector::Link(const char* source, cParameterMethod sourceMethod, const char* destination,
                            cParameterMethod destinationMethod, bool bothDirections, UBYTE unlink, UBYTE sendCurrent)
{
    AddOptionalParameterLinkingCommand(source, sourceMethod, destination, destinationMethod, bothDirections, unlink,
                                       sendCurrent);
}

// Puts the processing object at the source end and this selector at the destination end. It passes
// 0 for unlink, so it can only make links; the preamp and attenuator code, which must also undo
// them, calls Link() directly.
void cChannelSelector::LinkFromObject(const char* object, cParameterMethod objectMethod,
                                      cParameterMethod selectorMethod, bool bothDirections, UBYTE sendCurrent)
{
    Link(object, objectMethod, mObjectName, selectorMethod, bothDirections, 0, sendCurrent);
}

void cChannelSelector::CreateAllAssignments()
{
    // The 0 asks for links to be made, not undone.
    CreateInputAssignments(0);
    CreateFXReturnAssignments();
    CreateMixAssignments();
    // The mix preamps need their own pass because they are linked per bus, including the right bus
    // of a stereo mix, while CreateMixAssignments() visits only the first bus of each channel.
    CreateMixPreAmpAssignments(0);
}

// Walks the inputs channel by channel, taking a linked pair as one step. With unlink set, only the
// preamp and attenuator links are walked, since the other helpers have no way to undo theirs.
void cChannelSelector::CreateInputAssignments(UBYTE unlink)
{
    UBYTE n = 0;
    while (n < kNumberOfInputs) {
        // One flag serves two inputs: inputs 4 and 5 both read entry 2. A pair can be found stereo
        // only at its even input, because a stereo step skips the odd one and a mono pair reads
        // the same zero flag twice.
        const bool stereo = mInputConfiguration.mStereoLinks[n / 2] != 0;
        CreateStageBoxPreAmpAssignments(OSTRANE_CHANNEL_INPUT, n, stereo, false, unlink);
        CreateStageBoxDAttenAssignments(n, OSTRANE_CHANNEL_INPUT, unlink);
        if (!unlink) {
            CreateHPFAssignments(n);
            CreateGateAssignments(n);
            CreateInsertAssignments(OSTRANE_CHANNEL_INPUT, n);
            CreatePEQAssignments(OSTRANE_CHANNEL_INPUT, n);
            CreateCompressorAssignments(OSTRANE_CHANNEL_INPUT, n);
        }
        if (stereo) {
            // The right input of a pair gets preamp links alone; its attenuator, filter, dynamics,
            // insert and EQ values are those of the left input. With pair 0 linked, input 0 gets
            // the full set, input 1 only this call, and the walk goes on at input 2.
            CreateStageBoxPreAmpAssignments(OSTRANE_CHANNEL_INPUT, static_cast<UBYTE>(n + 1), true, true, unlink);
            n = static_cast<UBYTE>(n + 2);
        } else {
            ++n;
        }
    }
}

void cChannelSelector::CreateFXReturnAssignments()
{
    // FX returns have an EQ family only, so nothing else is linked for them.
    for (UBYTE n = 0; n < kNumberOfFXReturns; ++n)
        CreatePEQAssignments(OSTRANE_CHANNEL_FX_RETURN, n);
}

// Turns the channel counts of the mixer configuration into bus numbers and links each mix channel
// at its first bus.
void cChannelSelector::CreateMixAssignments()
{
    // Marks the commands queued below as belonging to the mix group, so that
    // SetMixerConfiguration() can drop those still waiting when the layout changes again.
    const cLinkingGroupScope group(kMixLinkGroup);
    const sMixerConfigurationSettings& c = mMixerConfiguration;
    UBYTE bus = 0;
    // The running bus is captured by reference, so each call carries on where the last one
    // stopped. The bus test ends the walk at the last mix even if the counts add up to more.
    auto channels = [&](int count, int buses) {
        for (int i = 0; i < count && bus < kNumberOfMixes; ++i) {
            CreateMixChannelAssignments(bus);
            bus = static_cast<UBYTE>(bus + buses);
        }
    };
    // The order of these calls is the bus order and must agree with the numbering that
    // mMixerConfiguration uses. With 3 mono groups, 1 stereo group and 2 mono auxes, the groups
    // start at buses 0, 1, 2 and 3, and the auxes at 5 and 6.
    channels(c.mNumberOfMonoGroups, 1);
    channels(c.mNumberOfStereoGroups, 2);
    channels(c.mNumberOfMonoAuxes, 1);
    channels(c.mNumberOfStereoAuxes, 2);
    // Mode 0 has no main mix and takes no buses, mode 1 has one stereo channel on 2 buses, and any
    // other mode has two stereo channels on 4 buses. The matrices after it move up accordingly.
    channels(c.mMainMixMode == 0 ? 0 : c.mMainMixMode == 1 ? 1 : 2, 2);
    channels(c.mNumberOfMonoMatrices, 1);
    channels(c.mNumberOfStereoMatrices, 2);
}

void cChannelSelector::CreateMixChannelAssignments(UBYTE mix)
{
    // An index past the families would give the parameter number of another family, so it is
    // reported and nothing is linked.
    if (mix >= kNumberOfMixes) {
        VX_REPORT_ERROR("Mix channel %d out of range", mix);
        return;
    }
    CreateStageBoxDAttenAssignments(mix, OSTRANE_CHANNEL_MIX, 0);
    CreatePEQAssignments(OSTRANE_CHANNEL_MIX, mix);
    CreateCompressorAssignments(OSTRANE_CHANNEL_MIX, mix);
    CreateGEQAssignments(mix);
    CreateInsertAssignments(OSTRANE_CHANNEL_MIX, mix);
}

// Links the high-pass filter of one input. Only inputs have these families, so there is no channel
// type to choose by.
void cChannelSelector::CreateHPFAssignments(UBYTE input)
{
    const std::string object = mPrefix + names::InputIntermediateName(names::kInputHighpassFilter, input + 1);
    const char* name = object.c_str();
    LinkFromObject(name, hpfParameters::Method(hpfParameters::P_FREQUENCY),
                   cParameterMethod(kInputHPFFrequency + input));
    LinkFromObject(name, hpfParameters::Method(hpfParameters::P_BYPASS), cParameterMethod(kInputHPFIn + input));
    LinkFromObject(name, hpfParameters::Method(hpfParameters::P_TYPE), cParameterMethod(kInputHPFType + input));
}

// An input's gate is two objects: the gate itself and the filter in its side chain. The side
// chain's values are methods of an EQ object, which is why they use peqParameters.
void cChannelSelector::CreateGateAssignments(UBYTE input)
{
    const std::string gateObject = mPrefix + names::InputIntermediateName(names::kInputGate, input + 1);
    const std::string sideChainObject = mPrefix + names::InputIntermediateName(names::kInputGateFilter, input + 1);
    const char* gate = gateObject.c_str();
    const char* sideChain = sideChainObject.c_str();
    LinkFromObject(sideChain, cParameterMethod(peqParameters::kSideChainHighPass),
                   cParameterMethod(kInputGateSideChainHighPass + input));
    LinkFromObject(sideChain, cParameterMethod(peqParameters::kSideChainLowPass),
                   cParameterMethod(kInputGateSideChainLowPass + input));
    // Each row pairs a gate method with the first number of its input family; the input index is
    // added in the loop.
    static constexpr UWORD kGate[][2] = { { gateParameters::Method(gateParameters::P_ATTACK), kInputGateAttack },
                                          { gateParameters::Method(gateParameters::P_RELEASE), kInputGateRelease },
                                          { gateParameters::Method(gateParameters::P_THRESHOLD), kInputGateThreshold },
                                          { gateParameters::Method(gateParameters::P_DEPTH), kInputGateDepth },
                                          { gateParameters::Method(gateParameters::P_HOLD), kInputGateHold } };
    for (const auto& link : kGate)
        LinkFromObject(gate, cParameterMethod(link[0]), cParameterMethod(link[1] + input));
    // The side chain's in switch is tied to the bypass method of the filter object, whereas the
    // gate has a parameter of its own for being in.
    LinkFromObject(sideChain, peqParameters::M_BYPASS, cParameterMethod(kInputGateSideChainIn + input));
    LinkFromObject(gate, gateParameters::Method(gateParameters::P_IN), cParameterMethod(kInputGateIn + input));
}

// Serves inputs and mixes. Any type other than input is taken as a mix, so it must not be called
// for an FX return.
void cChannelSelector::CreateInsertAssignments(eOstraneChannelType type, UBYTE index)
{
    const bool input = type == OSTRANE_CHANNEL_INPUT;
    const std::string object = mPrefix
        + (input ? names::InputIntermediateName(names::kInputInsert, index + 1)
                 : names::MixIntermediateName(names::kInsertKind, index + 1));
    const char* name = object.c_str();
    // These three tables are read with the same k, so their entries must stay in the same order:
    // assigned, bypass, level.
    static constexpr UWORD kInputBases[] = { kInputInsertIn, kInputInsertBypass, kInputInsertOperatingLevel };
    static constexpr UWORD kMixBases[] = { kMixInsertIn, kMixInsertBypass, kMixInsertOperatingLevel };
    static constexpr insertParameters::eParameter kInsert[] = { insertParameters::P_ASSIGNED, insertParameters::P_BYPASS,
                                                                insertParameters::P_LEVEL };
    for (int k = 0; k < 3; ++k)
        LinkFromObject(name, insertParameters::Method(kInsert[k]),
                       cParameterMethod((input ? kInputBases : kMixBases)[k] + index));
}

// Links the four values of each band, then the types of the two outer bands and the EQ's in
// switch.
void cChannelSelector::CreatePEQAssignments(eOstraneChannelType type, UBYTE index)
{
    // These tables are indexed by the channel type itself, so their order must follow the
    // enumeration: input, FX return, mix.
    static constexpr UWORD kBands[] = { kInputPEQFirst, kFXReturnPEQFirst, kMixPEQFirst };
    static constexpr UWORD kLowOption[] = { kInputPEQLowBandType, kFXReturnPEQLowBandType, kMixPEQLowBandType };
    static constexpr UWORD kHighOption[] = { kInputPEQHighBandType, kFXReturnPEQHighBandType, kMixPEQHighBandType };
    static constexpr UWORD kIn[] = { kInputPEQIn, kFXReturnPEQIn, kMixPEQIn };
    // Must come before the tables are used, as a larger type would read past their three entries.
    if (type > OSTRANE_CHANNEL_MIX)
        return;
    const std::string object = mPrefix
        + (type == OSTRANE_CHANNEL_INPUT ? names::InputIntermediateName(names::kInputPEQ, index + 1)
           : type == OSTRANE_CHANNEL_MIX ? names::MixIntermediateName(names::kPEQKind, index + 1)
                                         : names::FXReturnPEQIntermediateName(index + 1));
    const char* name = object.c_str();
    for (UBYTE b = 0; b < peqParameters::kChannelBands; ++b) {
        // Each channel owns 16 numbers, four bands of four values. For input 3, band 2, the start
        // is 0x13C0 + 48 + 8 = 0x13F8, and its gain is at 0x13FA.
        const UWORD c = static_cast<UWORD>(kBands[type] + 16 * index + kPEQValuesPerBand * b);
        LinkFromObject(name, cParameterMethod(ChannelBand(peqParameters::BAND_WIDTH, b)),
                       cParameterMethod(c + kPEQWidth));
        // The range is linked one way, from the EQ to the selector, unlike the band's other
        // values.
        LinkFromObject(name, cParameterMethod(ChannelBand(peqParameters::BAND_FREQUENCY_RANGE, b)),
                       cParameterMethod(c + kPEQRange), false);
        LinkFromObject(name, cParameterMethod(ChannelBand(peqParameters::BAND_FREQUENCY, b)),
                       cParameterMethod(c + kPEQFrequency));
        LinkFromObject(name, cParameterMethod(ChannelBand(peqParameters::BAND_GAIN, b)),
                       cParameterMethod(c + kPEQGain));
    }
    // Only the lowest and the highest band have a type parameter on the selector's side. These sit
    // in families of their own with one number per channel, so the plain index is added and not 16
    // times it.
    LinkFromObject(name, cParameterMethod(ChannelBand(peqParameters::BAND_TYPE, 0)),
                   cParameterMethod(kLowOption[type] + index));
    LinkFromObject(name, cParameterMethod(ChannelBand(peqParameters::BAND_TYPE, peqParameters::kChannelBands - 1)),
                   cParameterMethod(kHighOption[type] + index));
    LinkFromObject(name, peqParameters::M_BYPASS, cParameterMethod(kIn[type] + index));
}

// Links a compressor and its side-chain filter, two separate objects, from a single table that
// holds both the input and the mix bases. Any type other than input is taken as a mix.
void cChannelSelector::CreateCompressorAssignments(eOstraneChannelType type, UBYTE index)
{
    // Side-chain filter (true) or compressor, object parameter, input and mix parameter bases.
    static constexpr struct
    {
        // Chooses which of the two objects the row's method belongs to. The method numbers of the
        // two kinds of object are unrelated, so a wrong flag would link another parameter.
        bool mSideChain;
        sObjectLink mLink;
    } kLinks[] = {
        { true, { peqParameters::kSideChainHighPass, kInputCompSideChainHighPass, kMixCompSideChainHighPass, true } },
        { true, { peqParameters::kSideChainLowPass, kInputCompSideChainLowPass, kMixCompSideChainLowPass, true } },
        { false, { compParameters::Method(compParameters::P_ATTACK), kInputCompAttack, kMixCompAttack, true } },
        { false, { compParameters::Method(compParameters::P_RELEASE), kInputCompRelease, kMixCompRelease, true } },
        { false, { compParameters::Method(compParameters::P_GAIN), kInputCompThreshold, kMixCompThreshold, true } },
        { false, { compParameters::Method(compParameters::P_RATIO), kInputCompRatio, kMixCompRatio, true } },
        { false, { compParameters::Method(compParameters::P_THRESHOLD_RANGE), kInputCompGainRange, kMixCompGainRange, false } },
        { false, { compParameters::Method(compParameters::P_THRESHOLD), kInputCompGain, kMixCompGain, true } },
        { true, { peqParameters::M_BYPASS, kInputCompSideChainIn, kMixCompSideChainIn, true } },
        { false, { compParameters::Method(compParameters::P_IN), kInputCompIn, kMixCompIn, true } },
        { false, { compParameters::Method(compParameters::P_SOFT_KNEE), kInputCompKnee, kMixCompKnee, true } },
        { false, { compParameters::Method(compParameters::P_TYPE), kInputCompType, kMixCompType, true } },
        { false, { compParameters::Method(compParameters::P_PARALLEL), kInputCompParallel, kMixCompParallel, true } },
        { false, { compParameters::Method(compParameters::P_DRY), kInputCompDry, kMixCompDry, true } },
        { false, { compParameters::Method(compParameters::P_WET), kInputCompWet, kMixCompWet, true } },
    };
    // The type is settled once here; it then selects both object names and, in the loop, the
    // column of bases. The pairs follow the table and not the names: P_GAIN goes with the
    // Threshold families and P_THRESHOLD with the Gain families.
    const bool input = type == OSTRANE_CHANNEL_INPUT;
    const std::string compressorObject = mPrefix
        + (input ? names::InputIntermediateName(names::kInputCompressor, index + 1)
                 : names::MixIntermediateName(names::kCompressorKind, index + 1));
    const std::string sideChainObject = mPrefix
        + (input ? names::InputIntermediateName(names::kInputCompressorFilter, index + 1)
                 : names::MixIntermediateName(names::kCompressorFilterKind, index + 1));
    const char* compressor = compressorObject.c_str();
    const char* sideChain = sideChainObject.c_str();
    for (const auto& entry : kLinks)
        LinkFromObject(entry.mSideChain ? sideChain : compressor, cParameterMethod(entry.mLink.mObjectMethod),
                       cParameterMethod((input ? entry.mLink.mInputBase : entry.mLink.mMixBase) + index),
                       entry.mLink.mBothDirections);
}

// Links the graphic EQ of one mix: a run of consecutive band gains, then one number per mix for
// each remaining value.
void cChannelSelector::CreateGEQAssignments(UBYTE mix)
{
    const std::string object = mPrefix + names::MixIntermediateName(names::kGEQKind, mix + 1);
    const char* name = object.c_str();
    // The gains of a mix lie together, 28 numbers per mix. Band 5 of mix 2 is at 0x1D60 + 56 + 5 =
    // 0x1D9D.
    for (int k = 0; k < kNumberOfGEQBands; ++k)
        LinkFromObject(name, cParameterMethod(geqParameters::M_FIRST_USER_GAIN + k),
                       cParameterMethod(kMixGEQFirstBand + kNumberOfGEQBands * mix + k));
    LinkFromObject(name, geqParameters::M_IN, cParameterMethod(kMixGEQIn + mix));
    LinkFromObject(name, geqParameters::M_TYPE, cParameterMethod(kMixGEQType + mix));
    LinkFromObject(name, geqParameters::M_NARROW_CUTS, cParameterMethod(kMixGEQOption + mix));
    LinkFromObject(name, geqParameters::M_COEFFICIENTS, cParameterMethod(kMixGEQCurve + mix));
    // The final 0 keeps the present value from being sent when the link is made, so that linking
    // alone does not pass for a change of the EQ.
    LinkFromObject(name, geqParameters::M_CHANGED, cParameterMethod(kMixGEQTrigger + mix), true, 0);
}

// Makes or undoes the trim and polarity links of one input or mix. FX returns have neither family,
// so their type is reported as an error and nothing is linked.
void cChannelSelector::CreateStageBoxDAttenAssignments(UBYTE channel, eOstraneChannelType type, UBYTE unlink)
{
    char name[kNameSize];
    UWORD trim = 0;
    UWORD polarity = 0;
    if (type == OSTRANE_CHANNEL_INPUT) {
        std::snprintf(name, sizeof name, "%s%s", mPrefix, names::InputName(names::kInputAttenuator, channel + 1).c_str());
        trim = kInputTrim;
        polarity = kInputPolarity;
    } else if (type == OSTRANE_CHANNEL_MIX) {
        // A mix attenuator is named by bus type, number within that type and side, all taken from
        // the mixer configuration. The name is therefore valid only for the configuration in force
        // at the call. A missing type name becomes an empty string, as printing a null pointer
        // with %s is undefined.
        const char* typeName = mMixerConfiguration.GetBusTypeName(channel);
        std::snprintf(name, sizeof name, sChannelProcessingNames::kMixAttenuator, typeName ? typeName : "",
                      mMixerConfiguration.GetMixNumberForBus(channel) + 1, mMixerConfiguration.GetBusSideName(channel));
        trim = kMixTrim;
        polarity = kMixPolarity;
    } else {
        VX_REPORT_ERROR("Invalid channelType");
        return;
    }
    Link(name, attenParameters::Method(attenParameters::P_GAIN), mObjectName, cParameterMethod(trim + channel), true,
         unlink, 0xFF);
    Link(name, attenParameters::Method(attenParameters::P_POLARITY), mObjectName, cParameterMethod(polarity + channel),
         true, unlink, 0xFF);
}

// Makes or undoes the preamp links of every mix output, both sides of a stereo mix included.
void cChannelSelector::CreateMixPreAmpAssignments(UBYTE unlink)
{
    // Unlinks stay out of the group: a link already made is undone even when the configuration
    // changes again before the builder reaches it.
    const cLinkingGroupScope group(unlink ? 0 : kMixLinkGroup);
    // The cap keeps the bus within the mix families, whatever number of outputs the configuration
    // gives.
    const UBYTE outputs = std::min<UBYTE>(mMixerConfiguration.GetNumberOfMixOutputs(), kNumberOfMixes);
    for (UBYTE bus = 0; bus < outputs; ++bus)
        CreateMixBusPreAmpAssignments(bus, unlink);
}

void cChannelSelector::CreateMixBusPreAmpAssignments(UBYTE bus, UBYTE unlink)
{
    // A stereo mix may start at an odd bus (after an odd count of mono mixes): its side is the
    // bus's place in the pair, not the bus number's lowest bit.
    const char* side = mMixerConfiguration.GetBusSideName(bus);
    CreateStageBoxPreAmpAssignments(OSTRANE_CHANNEL_MIX, bus, mMixerConfiguration.IsBusStereo(bus),
                                    side && std::strcmp(side, "Right") == 0, unlink);
}

// Makes or undoes the preamp links of a single input. To move an input to another source, the undo
// must run while the mapper still gives the old source, because the preamp's name is worked out
// anew at each call.
void cChannelSelector::CreateInputPreAmpAssignments(UBYTE input, UBYTE unlink)
{
    if (input >= kNumberOfInputs) {
        VX_REPORT_ERROR("Input %d out of range", input);
        return;
    }
    // An odd input is passed as the right one even when its pair is not linked; the side counts
    // only together with stereo.
    CreateStageBoxPreAmpAssignments(OSTRANE_CHANNEL_INPUT, input, mInputConfiguration.mStereoLinks[input / 2] != 0,
                                    (input & 1) != 0, unlink);
}

// Finds the preamp that feeds a channel and links its gain, phantom power and pad. The left or
// mono channel is linked both ways with the selector, while a stereo right channel only receives
// the values kept at the left one.
void cChannelSelector::CreateStageBoxPreAmpAssignments(eOstraneChannelType type, UBYTE channel, bool stereo, bool right,
                                                       UBYTE unlink)
{
    sAudioSource source;
    UWORD gain = 0;
    UWORD phantom = 0;
    UWORD pad = 0;
    if (type == OSTRANE_CHANNEL_INPUT && channel < kNumberOfInputs) {
        source = mChannelMapper ? mChannelMapper->GetInputChannelSource(channel) : sAudioSource {};
        gain = kInputPreAmpGain;
        phantom = kInputPhantomPower;
        pad = kInputPad;
    } else if (type == OSTRANE_CHANNEL_MIX && channel < kNumberOfMixes) {
        source = mChannelMapper ? mChannelMapper->GetExternalAudioSourceFromMixNumber(channel) : sAudioSource {};
        gain = kMixPreAmpGain;
        phantom = kMixPhantomPower;
        pad = kMixPad;
    } else {
        VX_REPORT_ERROR("Bad channel type in CreateStageBoxPreAmpAssignments");
        return;
    }
    // A stereo pair's values live at its left channel: for an input the even one of the pair, for
    // a mix its first bus, which may be odd.
    UBYTE index = stereo ? static_cast<UBYTE>(channel & ~1) : channel;
    if (type == OSTRANE_CHANNEL_MIX && stereo)
        index = right ? static_cast<UBYTE>(channel - 1) : channel;
    // The right bus of a stereo mix takes the input after the one the mapper returns: a source
    // number of 6 gives preamp 6 for the left bus and 7 for the right.
    const int number = source.mSourceNumber + (type == OSTRANE_CHANNEL_MIX && stereo && right ? 1 : 0);
    // Starts empty, and stays so when the source has no preamp to control, such as a local input
    // numbered 4 or higher. The empty name then skips all the linking below.
    char name[kNameSize] = {};
    if (source.mSourceType == SOURCE_LOCAL_INPUTS && number < 4)
        sAnalogueInputParameters::SurfaceName(name, sizeof name, number);
    else if (source.mSourceType == SOURCE_REMOTE_INPUTS)
        sAnalogueInputParameters::RemoteName(name, sizeof name, number);
    if (name[0] != '\0') {
        // Gain, phantom power and pad, in the same order as kPreamp below; the loop reads both
        // lists with one index.
        const UWORD selector[] = { static_cast<UWORD>(gain + index), static_cast<UWORD>(phantom + index),
                                   static_cast<UWORD>(pad + index) };
        for (int k = 0; k < 3; ++k) {
            using preampParameters = sAnalogueInputParameters;
            constexpr preampParameters::eParameter kPreamp[] = { preampParameters::P_GAIN,
                                                                 preampParameters::P_PHANTOM_POWER, preampParameters::P_PAD };
            const cParameterMethod preamp = MethodOf(kPreamp[k]);
            // The right preamp follows the selector's shared value one way. If it could answer
            // back, the two preamps of a pair would both write the same parameter. No value is
            // sent at linking either, whereas the left or mono preamp sends its own.
            if (stereo && right)
                Link(mObjectName, cParameterMethod(selector[k]), name, preamp, false, unlink, 0);
            else
                Link(name, preamp, mObjectName, cParameterMethod(selector[k]), true, unlink, 0xFF);
        }
        if (type == OSTRANE_CHANNEL_INPUT) {
            char directOutput[kNameSize];
            // The direct output is named by the channel itself and not by the shared index, so the
            // right input of a pair passes its own preamp's gain to its own direct output.
            std::snprintf(directOutput, sizeof directOutput, sChannelProcessingNames::kInputDirectOutput, channel + 1);
            Link(name, MethodOf(sAnalogueInputParameters::P_GAIN), directOutput, sDirectOutputParameters::M_PREAMP_GAIN,
                 false, unlink, 0xFF);
        }
    }
    // Set on linking only, and also when no preamp was found, because the selected channel may
    // just have lost the one it had.
    if (!unlink && channel == mSelectedChannel && type == mSelectedType)
        mPreAmpRefreshPending = true;
}

// The undo has to walk the pairs as they were when the links were made, so it runs before the new
// configuration is stored. The second walk then links by the new pairs.
void cChannelSelector::SetInputConfiguration(const sInputConfigurationSettings& configuration)
{
    CreateInputAssignments(0xFF);
    mInputConfiguration = configuration;
    CreateInputAssignments(0);
}

// Undoes the mix preamp links and stores the new layout, but makes no links; RelinkMixChannels()
// must follow for the mixes to be linked again.
void cChannelSelector::SetMixerConfiguration(const sMixerConfigurationSettings& configuration)
{
    // Links still waiting for the old layout are dropped first, so that they are not made after
    // the undo commands queued next. Those commands are outside the group and survive a further
    // call.
    DropQueuedLinkingCommands(kMixLinkGroup);
    CreateMixPreAmpAssignments(0xFF);
    mMixerConfiguration = configuration;
}

// Second half of a mixer configuration change. It reads the stored configuration, so it must run
// after SetMixerConfiguration().
void cChannelSelector::RelinkMixChannels()
{
    CreateMixPreAmpAssignments(0);
    CreateMixAssignments();
}
