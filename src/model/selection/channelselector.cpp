/*
 * Mirrors the processing values of inputs, FX returns and mixes, and presents those of the one
 * selected channel under a second set of methods. A table of families ties each channel-side block
 * to its selected parameter, and a lookup built from it turns a method back into family, type,
 * channel and value. A write from the channel side is stored and, for the selected channel, told
 * on the selected side; a write on the selected side goes the other way. A channel select tells
 * the new channel's values before the selection members change. Touches of processing controls
 * become select-PFL requests for that selection.
 */
#include "model/selection/channelselector.h"

#include "model/devices/analogueinput.h"
#include "model/processing/compressor.h"
#include "model/processing/digitalattenuator.h"
#include "model/processing/gate.h"
#include "net/core/errorreport.h"
#include "net/core/parametercheck.h"
#include "net/files/batterybackedsrammanager.h"
#include "net/records/monitormanagerparameters.h"
#include "net/records/audiocoreobjectnames.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

// One family of mirrored values: its channel-side base per channel type (0: the type has none),
// the selected parameter of its first value, the value width (0: the PEQ's widths) and how many
// consecutive values each channel has (PEQ 16, GEQ bands 28, else 1).
struct cChannelSelector::sFamily
{
    // Indexed by channel type 0 to 2, so a type has to be tested against OSTRANE_CHANNEL_MIX
    // before it is used here. An entry of 0 has to be tested for as well, because ChannelMethod
    // would still compute a method from it.
    UWORD mBase[3];
    UWORD mSelected;
    UBYTE mWidth;
    // Channel N starts at base + N * mValues on the channel side; the selected side has a single
    // run of this length.
    UBYTE mValues;
};

namespace {

using cs = sChannelSelectorParameters;

// Two words, high byte first, and a zero byte, as Range builds them.
constexpr UBYTE kRangeWidth = 5;
// A mark and not a length: ValueWidth then answers 5 bytes for the fourth value of each band and 2
// for the other three.
constexpr UBYTE kPEQWidths = 0;
constexpr cParameterMethod kPEQLowBandOption = cs::kPEQLowBandType;
constexpr cParameterMethod kPEQHighBandOption = cs::kPEQHighBandType;
// Each band of each mix holds these five until a curve record replaces them, so a mix selected
// before that still has a complete record to tell for every band.
constexpr SLONG kFlatCurve[5] = { 1048576, -1462576, 426621, 1462576, -426621 };
// One entry per PEQ band, paired by index with the upper array below: band 0 starts with the range
// 10699 to 26007.
constexpr UWORD kPEQRangeLower[4] = { 10699, 14420, 32098, 41314 };
constexpr UWORD kPEQRangeUpper[4] = { 26007, 36707, 54709, 56622 };
constexpr UWORD kCompressorRangeLower = 0x6E00;
constexpr UWORD kCompressorRangeUpper = 0x9200;

using sFamily = cChannelSelector::sFamily;

// Inputs / FX returns / mixes -> selected parameter.
constexpr sFamily kFamilies[] = {
    { { cs::kInputHPFFrequency, 0, 0 }, cs::kHPFFrequency, 2, 1 },
    { { cs::kInputHPFIn, 0, 0 }, cs::kHPFIn, 1, 1 },
    { { cs::kInputHPFType, 0, 0 }, cs::kHPFType, 1, 1 },
    { { cs::kInputPreAmpGain, 0, cs::kMixPreAmpGain }, cs::kPreAmpGain, 2, 1 },
    { { cs::kInputPhantomPower, 0, cs::kMixPhantomPower }, cs::kPhantomPower, 1, 1 },
    { { cs::kInputTrim, 0, cs::kMixTrim }, cs::kTrim, 2, 1 },
    { { cs::kInputPolarity, 0, cs::kMixPolarity }, cs::kPolarity, 1, 1 },
    { { cs::kInputPad, 0, cs::kMixPad }, cs::kPad, 1, 1 },
    { { cs::kInputGateSideChainHighPass, 0, 0 }, cs::kGateSideChainHighPass, 2, 1 },
    { { cs::kInputGateSideChainLowPass, 0, 0 }, cs::kGateSideChainLowPass, 2, 1 },
    { { cs::kInputGateAttack, 0, 0 }, cs::kGateAttack, 2, 1 },
    { { cs::kInputGateRelease, 0, 0 }, cs::kGateRelease, 2, 1 },
    { { cs::kInputGateThreshold, 0, 0 }, cs::kGateThreshold, 2, 1 },
    { { cs::kInputGateDepth, 0, 0 }, cs::kGateDepth, 2, 1 },
    { { cs::kInputGateHold, 0, 0 }, cs::kGateHold, 2, 1 },
    { { cs::kInputGateSideChainIn, 0, 0 }, cs::kGateSideChainIn, 1, 1 },
    { { cs::kInputGateIn, 0, 0 }, cs::kGateIn, 1, 1 },
    { { cs::kInputInsertIn, 0, cs::kMixInsertIn }, cs::kInsertIn, 1, 1 },
    { { cs::kInputInsertBypass, 0, cs::kMixInsertBypass }, cs::kInsertBypass, 1, 1 },
    { { cs::kInputInsertOperatingLevel, 0, cs::kMixInsertOperatingLevel }, cs::kInsertOperatingLevel, 1, 1 },
    { { cs::kInputPEQFirst, cs::kFXReturnPEQFirst, cs::kMixPEQFirst }, cs::kPEQFirst, kPEQWidths, 16 },
    { { cs::kInputPEQIn, cs::kFXReturnPEQIn, cs::kMixPEQIn }, cs::kPEQIn, 1, 1 },
    { { cs::kInputPEQLowBandType, cs::kFXReturnPEQLowBandType, cs::kMixPEQLowBandType }, cs::kPEQLowBandType, 1, 1 },
    { { cs::kInputPEQHighBandType, cs::kFXReturnPEQHighBandType, cs::kMixPEQHighBandType }, cs::kPEQHighBandType, 1, 1 },
    { { cs::kInputCompSideChainHighPass, 0, cs::kMixCompSideChainHighPass }, cs::kCompSideChainHighPass, 2, 1 },
    { { cs::kInputCompSideChainLowPass, 0, cs::kMixCompSideChainLowPass }, cs::kCompSideChainLowPass, 2, 1 },
    { { cs::kInputCompAttack, 0, cs::kMixCompAttack }, cs::kCompAttack, 2, 1 },
    { { cs::kInputCompRelease, 0, cs::kMixCompRelease }, cs::kCompRelease, 2, 1 },
    { { cs::kInputCompSideChainIn, 0, cs::kMixCompSideChainIn }, cs::kCompSideChainIn, 1, 1 },
    { { cs::kInputCompThreshold, 0, cs::kMixCompThreshold }, cs::kCompThreshold, 2, 1 },
    { { cs::kInputCompKnee, 0, cs::kMixCompKnee }, cs::kCompKnee, 1, 1 },
    { { cs::kInputCompRatio, 0, cs::kMixCompRatio }, cs::kCompRatio, 2, 1 },
    { { cs::kInputCompGainRange, 0, cs::kMixCompGainRange }, cs::kCompGainRange, kRangeWidth, 1 },
    { { cs::kInputCompGain, 0, cs::kMixCompGain }, cs::kCompGain, 2, 1 },
    { { cs::kInputCompIn, 0, cs::kMixCompIn }, cs::kCompIn, 1, 1 },
    { { cs::kInputCompType, 0, cs::kMixCompType }, cs::kCompType, 1, 1 },
    { { cs::kInputCompParallel, 0, cs::kMixCompParallel }, cs::kCompParallel, 1, 1 },
    { { cs::kInputCompDry, 0, cs::kMixCompDry }, cs::kCompDry, 2, 1 },
    { { cs::kInputCompWet, 0, cs::kMixCompWet }, cs::kCompWet, 2, 1 },
    { { 0, 0, cs::kMixGEQFirstBand }, cs::kGEQFirstBand, 2, 28 },
    { { 0, 0, cs::kMixGEQIn }, cs::kGEQIn, 1, 1 },
    { { 0, 0, cs::kMixGEQType }, cs::kGEQType, 1, 1 },
    { { 0, 0, cs::kMixGEQOption }, cs::kGEQOption, 1, 1 },
};

// The channels of a type (0 for a type without channels); cChannelSelector::ChannelCount too.
constexpr int ChannelsOfType(int type)
{
    // The counts bound the loops that build the lookup and the mirror. A type outside the three
    // answers 0, so every channel number then fails a test against the count.
    switch (type) {
    case OSTRANE_CHANNEL_INPUT: return cChannelSelector::kNumberOfInputs;
    case OSTRANE_CHANNEL_FX_RETURN: return cChannelSelector::kNumberOfFXReturns;
    case OSTRANE_CHANNEL_MIX: return cChannelSelector::kNumberOfMixes;
    default: return 0;
    }
}

// Every method of a family is one of the selector's parameters: the table below covers them all.
constexpr bool FamiliesWithinParameters()
{
    // Evaluated while compiling, because FamiliesOfMethods indexes its vector with these methods
    // and makes no bounds test of its own. The last method of a block is base + channels * values
    // - 1: 3 channels of 16 values would end at base + 47.
    const int first = cChannelSelector::kFirstMethod;
    const int last = cChannelSelector::kLastMethod;
    for (const sFamily& family : kFamilies) {
        for (int type = 0; type < 3; ++type)
            if (family.mBase[type] != 0
                && (family.mBase[type] < first || family.mBase[type] + ChannelsOfType(type) * family.mValues - 1 > last))
                return false;
        if (family.mSelected < first || family.mSelected + family.mValues - 1 > last)
            return false;
    }
    return true;
}
static_assert(FamiliesWithinParameters());
// The lookup keeps a family as index + 1 in one byte with 0 for none, so the table must not
// outgrow that byte.
static_assert(std::size(kFamilies) < 255);

// For each parameter, the family whose channel-side values hold it (with the channel type) and the
// family whose selected values hold it, as index + 1 (0: none); where two would, the first in the
// table. Every message to the selector is dispatched by its method, the links of the start included.
struct sFamilyOfMethod
{
    // Family 0 is stored as 1, so a reader tests for 0 first and then subtracts 1.
    UBYTE mChannel = 0;
    // Has a meaning only while mChannel is not 0, since 0 is also a valid type.
    UBYTE mType = 0;
    UBYTE mSelected = 0;
};

const std::vector<sFamilyOfMethod>& FamiliesOfMethods()
{
    // Built by the lambda on the first call and kept until the program ends. All selectors can
    // share it, as it depends on the constant table alone.
    static const std::vector<sFamilyOfMethod> table = [] {
        const int first = cChannelSelector::kFirstMethod;
        std::vector<sFamilyOfMethod> methods(cChannelSelector::kNumberOfParameters);
        for (std::size_t f = 0; f < std::size(kFamilies); ++f) {
            const sFamily& family = kFamilies[f];
            for (int type = 0; type < 3; ++type) {
                if (family.mBase[type] == 0)
                    continue;
                const int end = family.mBase[type] + ChannelsOfType(type) * family.mValues;
                for (int method = family.mBase[type]; method < end; ++method) {
                    sFamilyOfMethod& at = methods[static_cast<std::size_t>(method - first)];
                    if (at.mChannel == 0) {
                        at.mChannel = static_cast<UBYTE>(f + 1);
                        at.mType = static_cast<UBYTE>(type);
                    }
                }
            }
            for (int method = family.mSelected; method < family.mSelected + family.mValues; ++method) {
                sFamilyOfMethod& at = methods[static_cast<std::size_t>(method - first)];
                if (at.mSelected == 0)
                    at.mSelected = static_cast<UBYTE>(f + 1);
            }
        }
        return methods;
    }();
    return table;
}

// The families of a method (null outside the selector's parameters).
const sFamilyOfMethod* FamiliesOfMethod(UWORD method)
{
    // Tested before the subtraction below, so that the index cannot leave the vector at either
    // end.
    if (method < cChannelSelector::kFirstMethod || method > cChannelSelector::kLastMethod)
        return nullptr;
    return &FamiliesOfMethods()[method - cChannelSelector::kFirstMethod];
}

constexpr cParameterMethod kCompressorRange = cs::kCompGainRange;

// The range of the control and of the object a selected parameter stands for, of which a channel
// without a processing object holds the lowest end at the start. Values themselves are taken as
// they come, on either side (the channel's object checks them).
sParameterRange FirstValueRange(UWORD method, UBYTE width)
{
    // The labels are selected-side methods, whichever channel type the value belongs to. The PEQ
    // ranges and the compressor's range do not come through here, because the constructor fills
    // them with Range. Whatever is not listed gets a raw range of its width.
    switch (method) {
    case cs::kHPFIn:
    case cs::kPhantomPower:
    case cs::kPad:
    case cs::kGateSideChainIn:
    case cs::kGateIn:
    case cs::kInsertBypass:
    case cs::kPEQIn:
    case cs::kCompSideChainIn:
    case cs::kCompKnee:
    case cs::kCompIn:
    case cs::kCompParallel:
    case cs::kGEQIn: return sParameterRange::Bool(); // as the objects read them
    case cs::kPreAmpGain: return cAnalogueInput::kGainRange;
    case cs::kTrim: return cDigitalAttenuator::kTrimParameter;
    case cs::kGateAttack: return cGate::kRanges[cGate::P_ATTACK];
    case cs::kGateRelease: return cGate::kRanges[cGate::P_RELEASE];
    case cs::kGateThreshold: return cGate::kRanges[cGate::P_THRESHOLD];
    case cs::kGateDepth: return cGate::kRanges[cGate::P_DEPTH];
    case cs::kGateHold: return cGate::kRanges[cGate::P_HOLD];
    case cs::kCompRatio: return cCompressor::kRanges[cCompressor::P_RATIO];
    case cs::kCompType: return sParameterRange::Byte(0, static_cast<UWORD>(cCompressor::kLastType));
    default: return sParameterRange::Raw(width);
    }
}

// Selected parameters that only the selector sends.
bool IsOutputOnly(UWORD method)
{
    // Each of these also belongs to a family, so EntrypointMessage has to ask here before it looks
    // for the selected family; otherwise a subscriber's write would be stored and sent on to the
    // channel.
    return method == cs::kInsertIn || method == kCompressorRange || method == cs::PEQValue(0, cs::kPEQRange)
        || method == cs::PEQValue(1, cs::kPEQRange) || method == cs::PEQValue(2, cs::kPEQRange) || method == cs::PEQValue(3, cs::kPEQRange);
}

// Selected values still passed to the parameter's subscribers when the selected type lacks them.
bool InformedWhenDropped(UWORD method)
{
    // Two of the tests are spans of method numbers, so a parameter numbered between the ends is
    // included. A dropped write to a parameter outside these is refused instead, in SelectedValue.
    return (method >= cs::kPreAmpGain && method <= cs::kPolarity) || method == cs::kInsertBypass
        || method == cs::kInsertOperatingLevel || (method >= cs::kPEQFirst && method <= cs::kPEQIn);
}

// Told kind by kind across the four bands: widths, ranges, frequencies, gains, then the band types
// and the in switch. A value left out of this list would not be told on a new selection, and its
// subscribers would keep showing the previous channel's.
constexpr cParameterMethod kPEQOrder[] = { cs::PEQValue(0, cs::kPEQWidth),
                                           cs::PEQValue(1, cs::kPEQWidth),
                                           cs::PEQValue(2, cs::kPEQWidth),
                                           cs::PEQValue(3, cs::kPEQWidth),
                                           cs::PEQValue(0, cs::kPEQRange),
                                           cs::PEQValue(1, cs::kPEQRange),
                                           cs::PEQValue(2, cs::kPEQRange),
                                           cs::PEQValue(3, cs::kPEQRange),
                                           cs::PEQValue(0, cs::kPEQFrequency),
                                           cs::PEQValue(1, cs::kPEQFrequency),
                                           cs::PEQValue(2, cs::kPEQFrequency),
                                           cs::PEQValue(3, cs::kPEQFrequency),
                                           cs::PEQValue(0, cs::kPEQGain),
                                           cs::PEQValue(1, cs::kPEQGain),
                                           cs::PEQValue(2, cs::kPEQGain),
                                           cs::PEQValue(3, cs::kPEQGain),
                                           cs::kPEQLowBandType,
                                           cs::kPEQHighBandType,
                                           cs::kPEQIn };
// One list serves inputs and mixes, as every family named in it has a base for both.
constexpr cParameterMethod kCompressorOrder[] = { cs::kCompSideChainHighPass,
                                                  cs::kCompSideChainLowPass,
                                                  cs::kCompAttack,
                                                  cs::kCompRelease,
                                                  cs::kCompSideChainIn,
                                                  cs::kCompThreshold,
                                                  cs::kCompKnee,
                                                  cs::kCompRatio,
                                                  cs::kCompGainRange,
                                                  cs::kCompGain,
                                                  cs::kCompIn,
                                                  cs::kCompType,
                                                  cs::kCompParallel,
                                                  cs::kCompDry,
                                                  cs::kCompWet };
// For inputs alone: the gate families have no base for FX returns or mixes.
constexpr cParameterMethod kGateOrder[] = { cs::kGateSideChainHighPass,
                                            cs::kGateSideChainLowPass,
                                            cs::kGateAttack,
                                            cs::kGateRelease,
                                            cs::kGateThreshold,
                                            cs::kGateDepth,
                                            cs::kGateHold,
                                            cs::kGateSideChainIn,
                                            cs::kGateIn };
constexpr cParameterMethod kInsertOrder[] = { cs::kInsertIn, cs::kInsertBypass, cs::kInsertOperatingLevel };
constexpr cParameterMethod kInputPreAmpOrder[] = { cs::kPreAmpGain, cs::kPhantomPower, cs::kPad,   cs::kTrim,
                                                   cs::kPolarity,   cs::kHPFFrequency, cs::kHPFIn, cs::kHPFType };
// The input list without its three HPF values, for which the table gives mixes no base.
constexpr cParameterMethod kMixPreAmpOrder[] = { cs::kPreAmpGain, cs::kPhantomPower, cs::kPad, cs::kTrim,
                                                 cs::kPolarity };

UWORD ReadMarker(const UBYTE* bytes)
{
    // Copied bytewise, because the tail marker follows a single flag byte and may lie at an odd
    // address. The word is in native byte order, unlike the one that Word builds.
    UWORD value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

void WriteMarker(UBYTE* bytes, UWORD value)
{
    std::memcpy(bytes, &value, sizeof value);
}

QByteArray Word(UWORD value)
{
    // High byte first on every machine: 0x6E00 becomes 6E 00.
    QByteArray bytes(2, '\0');
    bytes[0] = static_cast<char>(value >> 8);
    bytes[1] = static_cast<char>(value & 0xFF);
    return bytes;
}

QByteArray Range(UWORD lower, UWORD upper)
{
    // Lower 10699 (0x29CB) and upper 26007 (0x6597) give the bytes 29 CB 65 97 00, which is
    // kRangeWidth long.
    QByteArray bytes = Word(lower) + Word(upper);
    bytes.append('\0');
    return bytes;
}

// The first value of `width` bytes a channel without a processing object holds: what the range
// makes of zero (its lowest end).
QByteArray LowestValue(const sParameterRange& range, UBYTE width)
{
    // The zeros stay when the range's kind and the width do not agree, so the result has the asked
    // width in every case.
    QByteArray bytes(width, '\0');
    if (range.mKind == sParameterRange::WORD && width == 2)
        bytes = Word(range.mLowest);
    else if (range.mKind == sParameterRange::BYTE && width == 1)
        bytes[0] = static_cast<char>(range.mLowest);
    return bytes;
}

} // namespace

cChannelSelector::cChannelSelector(const char* name, const char* prefix,
                                   const sMixerConfigurationSettings& mixerConfiguration,
                                   const sInputConfigurationSettings& inputConfiguration,
                                   const cChannelSourceLookup* channelMapper, tPreAmpOption preAmpOptions,
                                   cBatteryBackedSRAMManager* sram)
    : cNetObject(name, kNumberOfParameters, false, false)
    , mMixerConfiguration(mixerConfiguration)
    , mInputConfiguration(inputConfiguration)
    , mChannelMapper(channelMapper)
    , mPreAmpOptions(std::move(preAmpOptions))
    , mMirror(kNumberOfParameters)
    , mCurves(kNumberOfMixes)
{
    // Cut to the size of mPrefix, and empty for null.
    std::snprintf(mPrefix, sizeof mPrefix, "%s", prefix ? prefix : "");
    // Events: the mixes' GEQ curve records and refresh triggers that come in, and what goes out
    // of them, the notice of a selection and the select-PFL request.
    MarkParameterKinds({ { IndexOf(kMixGEQCurve), kNumberOfMixes },
                         { IndexOf(kMixGEQTrigger), kNumberOfMixes },
                         { IndexOf(kGEQCurve) },
                         { IndexOf(kGEQTrigger) },
                         { IndexOf(kSelectionChanged) },
                         { IndexOf(kSelectPFLPoint) } });

    // The mirror with its first values.
    for (const sFamily& family : kFamilies) {
        for (int type = 0; type < 3; ++type) {
            if (family.mBase[type] == 0)
                continue;
            for (UBYTE index = 0; index < ChannelCount(type); ++index) {
                for (int sub = 0; sub < family.mValues; ++sub) {
                    // Every method of every channel block gets a value of its full width here, so
                    // later code can tell or compare an entry without asking whether it was ever
                    // written. In the PEQ's block, value 7 is the range of band 1, as 7 % 4 is 3
                    // and 7 / 4 is 1.
                    QByteArray& value = mMirror[ChannelMethod(family, type, index, sub) - kFirstMethod];
                    if (family.mWidth == kPEQWidths && sub % 4 == 3)
                        value = Range(kPEQRangeLower[sub / 4], kPEQRangeUpper[sub / 4]);
                    else if (family.mSelected == kCompressorRange)
                        value = Range(kCompressorRangeLower, kCompressorRangeUpper);
                    else
                        value = LowestValue(
                            FirstValueRange(static_cast<UWORD>(family.mSelected + sub), ValueWidth(family, sub)),
                            ValueWidth(family, sub));
                }
            }
        }
    }
    for (auto& mix : mCurves)
        for (sCurve& curve : mix)
            std::copy(std::begin(kFlatCurve), std::end(kFlatCurve), curve.mCoefficients.begin());

    // The battery-backed flag between its markers.
    if (sram) {
        // The sizes and the order of these three requests fix where the flag lies, so changing
        // them would make the next start read other bytes as flag and markers.
        mHeadMarker = static_cast<UBYTE*>(sram->AllocateBBSRAM(2));
        mPFLOnSelectDisabled = static_cast<UBYTE*>(sram->AllocateBBSRAM(1));
        mTailMarker = static_cast<UBYTE*>(sram->AllocateBBSRAM(2));
    }
    // A single failed allocation moves all three to the object's own bytes, so the flag and its
    // markers are never split between two memories.
    if (!mHeadMarker || !mPFLOnSelectDisabled || !mTailMarker) {
        mHeadMarker = mOwnRecord.data();
        mPFLOnSelectDisabled = mOwnRecord.data() + 2;
        mTailMarker = mOwnRecord.data() + 3;
    }
    // One wrong marker is enough to discard the flag. It goes to 0, which leaves select-PFL
    // enabled, and both markers are written so that the next start accepts what battery-backed
    // memory holds from now on.
    if (ReadMarker(mHeadMarker) != kHeadMarker || ReadMarker(mTailMarker) != kTailMarker) {
        WriteMarker(mHeadMarker, kHeadMarker);
        WriteMarker(mTailMarker, kTailMarker);
        *mPFLOnSelectDisabled = 0;
    }

    char monitor[128];
    // The monitor manager is looked up by name under this selector's own prefix; select-PFL
    // requests reach its listen parameter through the link made below.
    std::snprintf(monitor, sizeof monitor, "%s%s", mPrefix, sMonitorManagerParameters::kObjectName);
    Link(mObjectName, kSelectPFLPoint, monitor, sMonitorManagerParameters::Method(sMonitorManagerParameters::P_LISTEN),
         false, 0, 0);
    CreateAllAssignments();
}

cChannelSelector::~cChannelSelector()
{
    // Done in the body, while the mirror and the curves still exist; the members are destroyed
    // only after it.
    Unregister();
}

std::vector<cChannelSelector::sFamilyExtent> cChannelSelector::FamilyExtents()
{
    std::vector<sFamilyExtent> extents;
    // Copied in table order with the bases of 0 included, so a caller has to skip those itself.
    for (const sFamily& family : kFamilies)
        extents.push_back({ { family.mBase[0], family.mBase[1], family.mBase[2] }, family.mSelected, family.mValues });
    return extents;
}

UBYTE cChannelSelector::ChannelCount(int type)
{
    return static_cast<UBYTE>(ChannelsOfType(type));
}

UBYTE cChannelSelector::ValueWidth(const sFamily& family, int sub)
{
    // The PEQ's values run in fours, one group per band, so values 3, 7, 11 and 15 are the
    // five-byte ranges.
    if (family.mWidth == kPEQWidths)
        return sub % 4 == 3 ? kRangeWidth : 2;
    return family.mWidth;
}

UWORD cChannelSelector::ChannelMethod(const sFamily& family, int type, UBYTE index, int sub)
{
    // In the PEQ's block with its 16 values per channel, channel 2 and value 5 give base + 37.
    // Nothing is tested here: the caller must bring a type that has a base and a channel within
    // its count.
    return static_cast<UWORD>(family.mBase[type] + family.mValues * index + sub);
}

const cChannelSelector::sFamily* cChannelSelector::FindChannelFamily(UWORD method, int& type, UBYTE& index, int& sub)
{
    // Undoes ChannelMethod: base + 37 in the PEQ's block is channel 37 / 16 = 2 and value 37 % 16
    // = 5. The three outputs are written only when a family is found.
    const sFamilyOfMethod* at = FamiliesOfMethod(method);
    if (!at || at->mChannel == 0)
        return nullptr;
    const sFamily& family = kFamilies[at->mChannel - 1];
    const UWORD base = family.mBase[at->mType];
    type = at->mType;
    index = static_cast<UBYTE>((method - base) / family.mValues);
    sub = (method - base) % family.mValues;
    return &family;
}

const cChannelSelector::sFamily* cChannelSelector::FindSelectedFamily(UWORD method, int& sub)
{
    const sFamilyOfMethod* at = FamiliesOfMethod(method);
    if (!at || at->mSelected == 0)
        return nullptr;
    const sFamily& family = kFamilies[at->mSelected - 1];
    // The distance from the family's first selected value: kPEQFirst + 12 gives 12, the first
    // value of the last band.
    sub = method - family.mSelected;
    return &family;
}

QByteArray cChannelSelector::GetMirrorValue(UWORD method) const
{
    // Empty for a method outside the parameters, and also for one inside them that is no channel's
    // value, because nothing ever fills that entry.
    if (method < kFirstMethod || method > kLastMethod)
        return {};
    return mMirror[method - kFirstMethod];
}

// --- Messages ----------------------------------------------------------------------------------

void cChannelSelector::EntrypointMessage(cVXNetMessage& message)
{
    // The order of the tests decides who takes a method. The read-only values also have a family,
    // so they must be caught before FindSelectedFamily, and only what none of the tests takes
    // reaches the base class.
    const UWORD method = message.GetMethod();
    if (method >= kMixGEQCurve && method < kMixGEQCurve + kNumberOfMixes) {
        CurveRecord(static_cast<UBYTE>(method - kMixGEQCurve), message);
        return;
    }
    if (method >= kMixGEQTrigger && method < kMixGEQTrigger + kNumberOfMixes) {
        const UBYTE mix = static_cast<UBYTE>(method - kMixGEQTrigger);
        // Passed on at once or dropped, and kept nowhere: a later selection of the mix sends a
        // trigger of its own after the curves.
        if (mSelectedType == OSTRANE_CHANNEL_MIX && mSelectedChannel == mix)
            InformBytes(kGEQTrigger, {});
        return;
    }
    int type = 0;
    UBYTE index = 0;
    int sub = 0;
    if (const sFamily* family = FindChannelFamily(method, type, index, sub)) {
        ChannelValue(*family, type, index, sub, message);
        return;
    }
    if (IsOutputOnly(method)) {
        // Told by the selector only: a write of another value than the one held is refused, and
        // its writer told the value held.
        QByteArray held;
        const QByteArray written(reinterpret_cast<const char*>(message.GetPayloadPointer(0)), message.GetLength());
        // Writing back exactly the held bytes passes without a message and changes nothing. A
        // parameter that the selected channel lacks has no held value, so a write to it is
        // refused.
        if (!SelectedAnswer(cParameterMethod(method), held) || held != written) {
            VX_REPORT_ERROR("%s: parameter 0x%X is read only; dropped", mObjectName, method);
            message.SetRefused();
        }
        return;
    }
    if (const sFamily* family = FindSelectedFamily(method, sub)) {
        SelectedValue(*family, sub, message);
        return;
    }
    switch (method) {
    case kChannelSelect:
        // Strip type, strip number and channel: a longer select is cut before it is passed on.
        if (message.GetLength() > 3)
            CheckRecordPayload(mObjectName, message, 3, {});
        ChannelSelectPressed(message);
        return;
    // The flag is only stored and told here. No request goes out, and SetSelectPFLPoint reads the
    // new setting at the next touch, release or selection.
    case kPFLOnSelectDisabled:
        if (message.GetLength() < 1) {
            VX_REPORT_ERROR("PFL on select disabled without a value");
            return;
        }
        CheckParameterPayload(mObjectName, message, sParameterRange::Raw(1));
        *mPFLOnSelectDisabled = message.GetUBYTE(0) != 0 ? 1 : 0;
        // The others are told the flag as stored.
        message.SetUBYTE(*mPFLOnSelectDisabled, 0);
        InformValue(message, &message);
        return;
    default:
        break;
    }
    // True also for a switch whose message was dropped, so a bad one does not go on to the base
    // class.
    if (SwitchMessage(message))
        return;
    cNetObject::EntrypointMessage(message);
}

// Takes a value reported for one channel, stores it in the mirror whether or not that channel is
// selected, and tells the selected side only when it is.
void cChannelSelector::ChannelValue(const sFamily& family, int type, UBYTE index, int sub, cVXNetMessage& message)
{
    // Mirrored as it comes, of its own width (a short value is refused, a long one cut).
    const UBYTE width = ValueWidth(family, sub);
    // A compressor tells a type that a recall set with a second byte (type, 1); the type is kept.
    const bool recalledType = family.mSelected == kCompType && message.GetLength() >= 2;
    // The two-byte type is checked as a record, because the check for a one-byte value would cut
    // the second byte off. The mirror still takes the first byte alone, since width is 1 for the
    // type.
    if (recalledType ? !CheckRecordPayload(mObjectName, message, 2, {})
                     : !CheckParameterPayload(mObjectName, message, sParameterRange::Raw(width)))
        return;
    const bool selected = type == mSelectedType && index == mSelectedChannel;
    // Runs once per pending refresh: the flag is cleared first, and only a gain that arrives for
    // the selected channel sets it off.
    if (family.mSelected == kPreAmpGain && mPreAmpRefreshPending && selected) {
        mPreAmpRefreshPending = false;
        InformKT3900ControlSurfacePreAmpControls(index, static_cast<eOstraneChannelType>(type));
    }
    const QByteArray value(reinterpret_cast<const char*>(message.GetPayloadPointer(0)), width);
    mMirror[message.GetMethod() - kFirstMethod] = value;
    // The channel-side parameter's own subscribers are not told: the processing object that wrote
    // it holds it, and a one-way follower (the right preamp of a linked input pair) follows only
    // what is set through the selection. The value last told there no longer holds for the
    // processing object, so the next value set through the selection is told whatever it is.
    ForgetToldValue(cParameterMethod(message.GetMethod()));
    // The offset within the channel's run is also the offset within the selected run, so value 5
    // of a PEQ is told as kPEQFirst + 5.
    if (selected)
        InformSelectedValue(cParameterMethod(static_cast<UWORD>(family.mSelected + sub)), value);
}

// Takes a value set on the selection and carries it to the channel: into the mirror, out under the
// channel's own method for whoever follows that, and then to the other subscribers of the selected
// parameter.
void cChannelSelector::SelectedValue(const sFamily& family, int sub, cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    // Taken as it comes, of its own width (a short value is refused, a long one cut): what is
    // stored and passed on to the other subscribers is what the check left.
    const UBYTE width = ValueWidth(family, sub);
    if (!CheckParameterPayload(mObjectName, message, sParameterRange::Raw(width)))
        return;
    const int type = mSelectedType;
    // The type is tested first because it indexes the three entries of mBase next; a type above
    // the mixes, as when no channel is selected, ends the test there.
    if (type > OSTRANE_CHANNEL_MIX || family.mBase[type] == 0 || mSelectedChannel >= ChannelCount(type)) {
        // Not taken: the writer shows a value nobody else was told, so the value last told no
        // longer holds for every subscriber (the bus drops it, and tells the next one to all).
        if (InformedWhenDropped(method))
            InformValue(message, &message);
        else
            message.SetRefused();
        return;
    }
    // The outer PEQ bands' first value is the band option's while the option is on.
    const sFamily* options = nullptr;
    int optionSub = 0;
    // With four values per band, + 12 is the first value of the last band. While that band's
    // option is not 0, the write is told to the other subscribers but neither stored nor sent to
    // the channel. Both option families have a base for all three types, so their lookup needs no
    // test.
    if (method == kPEQFirst || method == kPEQFirst + 12) {
        options = FindSelectedFamily(method == kPEQFirst ? kPEQLowBandOption : kPEQHighBandOption, optionSub);
        const QByteArray option = mMirror[ChannelMethod(*options, type, mSelectedChannel, 0) - kFirstMethod];
        if (!option.isEmpty() && option[0] != 0) {
            InformValue(message, &message);
            return;
        }
    }
    const QByteArray value(reinterpret_cast<const char*>(message.GetPayloadPointer(0)), width);
    const UWORD channelMethod = ChannelMethod(family, type, mSelectedChannel, sub);
    mMirror[channelMethod - kFirstMethod] = value;
    InformBytes(channelMethod, value);
    // Gain, phantom power and pad go with the input socket, so other channels fed from the same
    // socket get them too. Trim and polarity are left with the one channel.
    if (method == kPreAmpGain || method == kPhantomPower || method == kPad)
        ShareSocketValue(family, value);
    InformValue(message, &message);
}

// Copies a socket's new value into the mirror of every input and mix fed from it. Nobody is told:
// the copies show when such a channel is selected or a new subscriber asks for them. The family
// must have a base for both inputs and mixes, as the three that come here do, because neither base
// is tested.
void cChannelSelector::ShareSocketValue(const sFamily& family, const QByteArray& value)
{
    if (!mChannelMapper)
        return;
    const sAudioSource source = GetSelectedChannelSource();
    // A muted channel has no socket to share, and without this return it could pass its value to
    // other muted channels whose source compares equal.
    if (source.mSourceType == SOURCE_MUTED_CHANNEL)
        return;
    auto store = [&](const sAudioSource& shared) {
        for (UBYTE input = 0; input < kNumberOfInputs; ++input)
            if (mChannelMapper->GetInputChannelSource(input) == shared)
                mMirror[ChannelMethod(family, OSTRANE_CHANNEL_INPUT, input, 0) - kFirstMethod] = value;
        for (UBYTE mix = 0; mix < kNumberOfMixes; ++mix)
            if (mChannelMapper->GetExternalAudioSourceFromMixNumber(mix) == shared)
                mMirror[ChannelMethod(family, OSTRANE_CHANNEL_MIX, mix, 0) - kFirstMethod] = value;
    };
    store(source);
    // The right side of a stereo selection is taken to be on the next socket: with source number
    // 6, the value is stored for the channels on 6 and then for those on 7.
    if (mSelectedStereo) {
        sAudioSource right = source;
        ++right.mSourceNumber;
        store(right);
    }
}

void cChannelSelector::CurveRecord(UBYTE mix, const cVXNetMessage& message)
{
    // The band byte is followed by five coefficients of four bytes at offsets 1, 5, 9, 13 and 17.
    // A longer record is accepted and its extra bytes are ignored.
    if (message.GetLength() < kCurveRecordSize) {
        VX_REPORT_ERROR("Channel Selector: GEQ curve record of %u bytes dropped", message.GetLength());
        return;
    }
    const UBYTE band = message.GetUBYTE(0);
    // Tested because the band comes from the sender and indexes the curves directly; the mix was
    // derived from the method and is already in range.
    if (band >= kNumberOfGEQBands) {
        VX_REPORT_ERROR("Channel Selector: GEQ curve record for band %u dropped", band);
        return;
    }
    // Kept for every mix, selected or not, because a later selection tells its curves from here.
    // Only the selected mix's record is passed on now.
    sCurve& curve = mCurves[mix][band];
    for (int k = 0; k < 5; ++k)
        curve.mCoefficients[static_cast<std::size_t>(k)] = message.GetSLONG(static_cast<UWORD>(1 + 4 * k));
    if (mSelectedType == OSTRANE_CHANNEL_MIX && mSelectedChannel == mix)
        InformCurve(mix, band, nullptr);
}

void cChannelSelector::InformCurve(UBYTE mix, UBYTE band, cVXNetMessage* reply)
{
    // With a reply, the record goes to one new subscriber in the message that the caller prepared;
    // without one, it goes out to the subscribers through the scratch message. The layout is the
    // one CurveRecord reads. Mix and band index the curves untested, so the caller has to keep
    // both in range.
    cVXNetMessage& message = reply ? *reply : PrepareInform(mScratch, kGEQCurve, kCurveRecordSize);
    message.SetLength(kCurveRecordSize);
    message.SetUBYTE(band, 0);
    const sCurve& curve = mCurves[mix][band];
    for (int k = 0; k < 5; ++k)
        message.SetSLONG(curve.mCoefficients[static_cast<std::size_t>(k)], static_cast<UWORD>(1 + 4 * k));
    if (reply)
        SendNetMessage(message);
    else
        InformEvent(message); // one record of a band each: a stream of records, not one value
}

void cChannelSelector::InformBytes(UWORD method, const QByteArray& bytes)
{
    // Empty bytes make a message without payload, as the trigger and the selection notice use it.
    // Each call fills mScratch anew, so a reference to it must not be kept across two informs.
    cVXNetMessage& message = PrepareInform(mScratch, cParameterMethod(method), static_cast<UWORD>(bytes.size()));
    if (!bytes.isEmpty())
        std::memcpy(message.GetPayloadPointer(0), bytes.constData(), static_cast<std::size_t>(bytes.size()));
    InformValue(message);
}

void cChannelSelector::InformSelectedValue(cParameterMethod method, const QByteArray& bytes)
{
    cVXNetMessage& message = PrepareInform(mScratch, method, static_cast<UWORD>(bytes.size()));
    if (!bytes.isEmpty())
        std::memcpy(message.GetPayloadPointer(0), bytes.constData(), static_cast<std::size_t>(bytes.size()));
    InformValue(message);
}

// Tells one selected parameter with the value that the given channel holds in the mirror. Type and
// channel are arguments because, while a select is handled, the selection members still name the
// previous channel.
void cChannelSelector::InformSelected(cParameterMethod selected, int type, UBYTE channel)
{
    int sub = 0;
    const sFamily* family = FindSelectedFamily(selected, sub);
    // Leaves without a word when the type has no such value, so a list may name a parameter that
    // some channel type lacks.
    if (!family || type > OSTRANE_CHANNEL_MIX || family->mBase[type] == 0 || channel >= ChannelCount(type))
        return;
    // A new selection tells the values of the channel selected by the value rule: a subscriber
    // holds what it was last told (a write dropped for a channel without the value is refused, so
    // the bus tells its writer the next value whatever it is), so a value that the new channel
    // shares with the one before tells nobody.
    InformSelectedValue(selected, mMirror[ChannelMethod(*family, type, channel, sub) - kFirstMethod]);
}

// Sent as the first group of a new selection, and again from ChannelValue when a refresh is
// pending. Inputs and mixes have lists of their own; any other type is reported and tells nothing.
void cChannelSelector::InformKT3900ControlSurfacePreAmpControls(UBYTE channel, eOstraneChannelType type)
{
    if (type == OSTRANE_CHANNEL_INPUT) {
        for (const cParameterMethod selected : kInputPreAmpOrder)
            InformSelected(selected, type, channel);
    } else if (type == OSTRANE_CHANNEL_MIX) {
        for (const cParameterMethod selected : kMixPreAmpOrder)
            InformSelected(selected, type, channel);
    } else {
        VX_REPORT_ERROR("Bad channel type in InformKT3900ControlSurfacePreAmpControls");
    }
}

// Tells what a newly selected channel holds, group by group for its type. The channel must already
// have been tested against the count of its type, because InformCurve indexes the curves with it.
void cChannelSelector::InformSelectedChannelValues(UBYTE channel, eOstraneChannelType type)
{
    auto send = [&](const auto& order) {
        for (const cParameterMethod selected : order)
            InformSelected(selected, type, channel);
    };
    switch (type) {
    case OSTRANE_CHANNEL_INPUT:
        InformKT3900ControlSurfacePreAmpControls(channel, type);
        send(kGateOrder);
        send(kInsertOrder);
        send(kPEQOrder);
        send(kCompressorOrder);
        break;
    case OSTRANE_CHANNEL_FX_RETURN:
        send(kPEQOrder);
        break;
    case OSTRANE_CHANNEL_MIX:
        InformKT3900ControlSurfacePreAmpControls(channel, type);
        send(kPEQOrder);
        send(kCompressorOrder);
        // The band values go first, then one curve record per band, then the trigger. Sent any
        // earlier, the trigger would reach a subscriber that still held curves of the previous
        // mix.
        for (UWORD band = 0; band < kNumberOfGEQBands; ++band)
            InformSelected(kGEQFirstBand + band, type, channel);
        for (UBYTE band = 0; band < kNumberOfGEQBands; ++band)
            InformCurve(channel, band, nullptr);
        InformBytes(kGEQTrigger, {});
        InformSelected(kGEQIn, type, channel);
        InformSelected(kGEQType, type, channel);
        InformSelected(kGEQOption, type, channel);
        send(kInsertOrder);
        break;
    // With no channel, only the insert-in is told, as off. The other selected parameters keep the
    // value last told, and a write to one of them is not stored.
    default: InformSelectedValue(kInsertIn, QByteArray(1, '\0')); break;
    }
}

// Turns a pressed strip into a channel: the strip type gives the channel type, and the strip's
// number or index gives the channel. A strip type without a case below ends as no channel
// selected. The press itself is passed to the other subscribers last, after the values it brought.
void cChannelSelector::ChannelSelectPressed(const cVXNetMessage& message)
{
    if (message.GetLength() < 3) {
        VX_REPORT_ERROR("Channel select of %u bytes dropped", message.GetLength());
        return;
    }
    const UBYTE stripType = message.GetUBYTE(0);
    const UBYTE stripNumber = message.GetUBYTE(1);
    const UBYTE channelIndex = message.GetUBYTE(2);
    // Stored as received and before any range test, so a new subscriber is answered with the last
    // press even when that press selected nothing.
    mLastChannelSelect = { stripType, stripNumber, channelIndex };
    char text[256];
    std::snprintf(text, sizeof text, "Channel Select Pressed: Strip Type = %d, Channel Number = %d", stripType,
                  stripNumber);
    VX_REPORT_EVENT("%s", text);
    // Cleared on every press, so a bar set by an earlier wedge or IEM strip does not outlast it.
    mSelectPFLNotAllowed = false;

    eOstraneChannelType type = OSTRANE_CHANNEL_NONE;
    UBYTE channel = channelIndex;
    bool stereo = false;
    switch (stripType) {
    case STRIP_INPUT:
        type = OSTRANE_CHANNEL_INPUT;
        // The range test protects the link array, which has one entry for two inputs: inputs 6 and
        // 7 both read entry 3.
        stereo = channelIndex < kNumberOfInputs && mInputConfiguration.mStereoLinks[channelIndex / 2] != 0;
        break;
    case STRIP_MONO_GROUP:
    case STRIP_MONO_AUX:
    case STRIP_MAIN_MC:
    case STRIP_MONO_MATRIX:
        type = OSTRANE_CHANNEL_MIX;
        break;
    case STRIP_STEREO_GROUP:
    case STRIP_STEREO_AUX:
    case STRIP_MAIN_LR:
    case STRIP_STEREO_MATRIX:
        type = OSTRANE_CHANNEL_MIX;
        stereo = true;
        break;
    case STRIP_FX_RETURN:
        type = OSTRANE_CHANNEL_FX_RETURN;
        // An FX return is addressed by its strip number; the channel index of the message is not
        // used for it.
        channel = stripNumber;
        stereo = true;
        break;
    case STRIP_MONO_WEDGE:
    case STRIP_STEREO_IEM:
        // An index of 0xFF selects nothing and leaves select-PFL allowed. Any other index is taken
        // as the mix channel itself, which is why these two strip types are left out of the
        // translation below, and select-PFL is barred while the strip stays selected.
        if (channelIndex == 0xFF) {
            channel = 0;
        } else {
            type = OSTRANE_CHANNEL_MIX;
            stereo = stripType == STRIP_STEREO_IEM;
            mSelectPFLNotAllowed = true;
        }
        break;
    default:
        break;
    }
    // A mix is addressed by its mix channel (mono groups, stereo groups, mono auxes, stereo auxes,
    // mains, matrices), but a strip names an aux by its send bus, which also counts the FX sends:
    // the mix channel follows from the strip type and number instead.
    if (type == OSTRANE_CHANNEL_MIX && stripType != STRIP_MONO_WEDGE && stripType != STRIP_STEREO_IEM)
        channel = mMixerConfiguration.GetNumberOfMixChannel(static_cast<eChannelStripType>(stripType), stripNumber);
    // Comes after the translation, which produces the final mix number, and before the values are
    // told, which index the curves with it. A channel out of range becomes a selection of nothing,
    // and the stereo and PFL marks set for it are taken back.
    if (type != OSTRANE_CHANNEL_NONE && channel >= ChannelCount(type)) {
        VX_REPORT_ERROR("Channel select out of range: strip type %d, channel %d", stripType, channel);
        type = OSTRANE_CHANNEL_NONE;
        stereo = false;
        mSelectPFLNotAllowed = false;
    }

    // A new selection tells the values of the channel (InformSelected, each by the value rule) and
    // its mix's GEQ curve records; the channel already selected, selected again (a selection
    // written back as it is held), has nothing to tell again. With no channel selected the
    // insert-in's off goes by the value rule too.
    const bool reselected = type != OSTRANE_CHANNEL_NONE && type == mSelectedType && channel == mSelectedChannel
                            && stereo == mSelectedStereo;
    if (!reselected)
        InformSelectedChannelValues(channel, type);
    // Sent on every press, a repeated one included, and while the selection members still hold the
    // previous channel.
    InformBytes(kSelectionChanged, {});
    mSelectedChannel = channel;
    mSelectedType = type;
    mSelectedStereo = stereo;
    // Has to follow the three assignments, as the request is built from those members. When a
    // control is still touched while another strip is pressed, the PFL moves to the new channel at
    // the point last used.
    if (mProcessingControlTouched)
        SetSelectPFLPoint(1, mLastSelectPFLPoint);
    InformValue(message, &message);
}

// Sends a four-byte request while a control is touched and select-PFL is allowed, and a single 0
// byte in every other case, a release included.
void cChannelSelector::SetSelectPFLPoint(UBYTE touched, int point)
{
    // Remembered even when the request is held back, so that a later selection on which select-PFL
    // is allowed can still ask for it.
    mProcessingControlTouched = touched != 0;
    if (mSelectPFLNotAllowed || *mPFLOnSelectDisabled != 0 || touched == 0) {
        InformBytes(kSelectPFLPoint, QByteArray(1, '\0'));
    } else {
        QByteArray request(4, '\0');
        request[0] = static_cast<char>(point);
        request[1] = static_cast<char>(mSelectedType);
        request[2] = static_cast<char>(mSelectedChannel);
        // The last two bytes name the left and right channel: a stereo selection on channel 6
        // sends 6 and 7, a mono one sends 6 and 6.
        request[3] = static_cast<char>(mSelectedChannel + (mSelectedStereo ? 1 : 0));
        InformBytes(kSelectPFLPoint, request);
    }
    // Kept on a release and on a barred request as well, because ChannelSelectPressed repeats this
    // point for the next channel.
    mLastSelectPFLPoint = point;
}

// Handles the touch switches of the processing controls. The result says whether the method was a
// switch at all and not whether its message was accepted.
bool cChannelSelector::SwitchMessage(cVXNetMessage& message)
{
    struct sSwitch
    {
        UWORD mMethod;
        // The point handed to SetSelectPFLPoint; 0 for a switch that is only passed on and leaves
        // the PFL and the touched state alone.
        int mPoint;
        // A second parameter that is told the same touch; 0 for none.
        UWORD mNotification;
    };
    static constexpr sSwitch kSwitches[] = {
        { kHPFSelectSwitch, 1, 0 }, { kAnalogueGainSelect, 2, kAnalogueGainSelected }, { kTrimSelect, 3, kTrimSelected }, { kGateSideChainSelectSwitch, 4, 0 },
        { kGateSelectSwitch, 5, 0 }, { kPEQSelectSwitch, 6, 0 }, { kGEQSelectSwitch, 7, 0 }, { kCompSideChainSelectSwitch, 8, 0 }, { kCompSelectSwitch, 9, 0 },
        { kGainSelected, 0, 0 }, { kAnalogueGainSelected, 0, 0 }, { kTrimSelected, 0, 0 }, { kRoutingSelectSwitch, 0, 0 },
    };
    const UWORD method = message.GetMethod();
    // Kept out of the table, because what a gain touch stands for depends on the source of the
    // selected channel.
    if (method == kGainSelectSwitch) {
        GainSelect(message);
        return true;
    }
    for (const sSwitch& entry : kSwitches) {
        if (entry.mMethod != method)
            continue;
        if (message.GetLength() < 1) {
            VX_REPORT_ERROR("Channel Selector: switch 0x%X without a value", method);
            return true;
        }
        // A touch is one byte: any byte but 0 is touched, passed on as 1.
        if (!CheckParameterPayload(mObjectName, message, sParameterRange::AnyFlag()))
            return true;
        const UBYTE touched = message.GetUBYTE(0);
        // A trim select with the byte 5, traced: the check turns it into 1, point 3 is requested,
        // the other subscribers are told 1, and kTrimSelected is told 1 after them.
        if (entry.mPoint != 0)
            SetSelectPFLPoint(touched, entry.mPoint);
        InformValue(message, &message);
        if (entry.mNotification != 0)
            InformBytes(entry.mNotification, QByteArray(1, static_cast<char>(touched)));
        return true;
    }
    return false;
}

// Finds the value a selected parameter has at this moment, both for a new subscriber and for the
// test of writes to read-only values. False means that there is nothing to tell, and leaves the
// caller's bytes as they were.
bool cChannelSelector::SelectedAnswer(cParameterMethod method, QByteArray& bytes) const
{
    int sub = 0;
    const sFamily* family = FindSelectedFamily(method, sub);
    if (!family)
        return false;
    const int type = mSelectedType;
    // The type test protects the three entries of mBase, as in SelectedValue, and the channel test
    // keeps the method inside the family's block.
    if (type <= OSTRANE_CHANNEL_MIX && family->mBase[type] != 0 && mSelectedChannel < ChannelCount(type)) {
        bytes = mMirror[ChannelMethod(*family, type, mSelectedChannel, sub) - kFirstMethod];
        return true;
    }
    if (method == kInsertIn && type == OSTRANE_CHANNEL_NONE) {
        bytes = QByteArray(1, '\0'); // what a selection of no channel tells
        return true;
    }
    return false;
}

sAudioSource cChannelSelector::GetSelectedChannelSource() const
{
    // Without a mapper, and also for an FX return or no channel, the caller gets a
    // value-initialised source.
    if (!mChannelMapper)
        return {};
    if (mSelectedType == OSTRANE_CHANNEL_INPUT)
        return mChannelMapper->GetInputChannelSource(mSelectedChannel);
    if (mSelectedType == OSTRANE_CHANNEL_MIX)
        return mChannelMapper->GetExternalAudioSourceFromMixNumber(mSelectedChannel);
    return {};
}

bool cChannelSelector::IsSelectedGainAnalogue() const
{
    if (mSelectedType != OSTRANE_CHANNEL_INPUT)
        return true;
    // Only inputs have this option. With no option function, or a channel out of range, it counts
    // as 0, and only 1 makes the gain not analogue, so analogue is the answer in case of doubt.
    const UBYTE option = mSelectedChannel < kNumberOfInputs && mPreAmpOptions ? mPreAmpOptions(mSelectedChannel) : 0;
    return option != 1;
}

// Sorts a touch of the gain control by what feeds the selected channel: an analogue preamp, some
// other source, or none. It tests the length itself, as SwitchMessage hands the message over
// unchecked.
void cChannelSelector::GainSelect(const cVXNetMessage& message)
{
    if (message.GetLength() < 1) {
        VX_REPORT_ERROR("Channel Selector: gain select without a value");
        return;
    }
    // Any byte but 0 is touched, taken as 1, as on every other switch.
    const UBYTE touched = message.GetUBYTE(0) != 0 ? 1 : 0;
    const QByteArray value(1, static_cast<char>(touched));
    const sAudioSource source = GetSelectedChannelSource();
    const bool none = source.mSourceType == SOURCE_MUTED_CHANNEL;
    // Preamps are the local sockets 0 to 3 and the remote sockets 0 to 47. Local socket 4 already
    // falls outside and is treated as a source with trim only.
    const bool preamp = (source.mSourceType == SOURCE_LOCAL_INPUTS && source.mSourceNumber < 4)
        || (source.mSourceType == SOURCE_REMOTE_INPUTS && source.mSourceNumber < 48);
    // The trim point is requested first and followed by point 2 when the gain proves to be
    // analogue. The order matters, because the last call leaves the point that a later selection
    // repeats.
    SetSelectPFLPoint(touched, 3);
    // The analogue branch tells both select switches and the gain notice, another source tells the
    // trim pair, and a muted one only the gain switch. All go out through InformBytes and not
    // through SwitchMessage, so they raise no further select-PFL requests here.
    if (preamp && IsSelectedGainAnalogue()) {
        SetSelectPFLPoint(touched, 2);
        InformBytes(kAnalogueGainSelect, value);
        InformBytes(kTrimSelect, value);
        InformBytes(kGainSelected, value);
    } else if (!none) {
        InformBytes(kTrimSelect, value);
        InformBytes(kTrimSelected, value);
    } else {
        InformBytes(kGainSelectSwitch, value);
    }
}

// Answers one new subscriber with the value currently held. Channel-side methods are looked up
// before selected ones, as in EntrypointMessage, so both give a method the same meaning.
void cChannelSelector::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    const int type = mSelectedType;
    // The channel test keeps the curve replies below inside the array of mixes.
    const bool mix = type == OSTRANE_CHANNEL_MIX && mSelectedChannel < kNumberOfMixes;
    auto reply = [&](const QByteArray& bytes) {
        cVXNetMessage& message = PrepareReply(connectionId, handle, informMethod, static_cast<UWORD>(bytes.size()));
        if (!bytes.isEmpty())
            std::memcpy(message.GetPayloadPointer(0), bytes.constData(), static_cast<std::size_t>(bytes.size()));
        SendNetMessage(message);
    };
    int sub = 0;
    int channelType = 0;
    UBYTE channel = 0;
    if (FindChannelFamily(parameterMethod, channelType, channel, sub)) {
        reply(mMirror[parameterMethod - kFirstMethod]); // a channel's value as mirrored
        return;
    }
    if (FindSelectedFamily(parameterMethod, sub)) {
        QByteArray bytes;
        // A parameter that the selected channel lacks gets no answer; its new subscriber first
        // hears of it when a channel that has the value is selected.
        if (SelectedAnswer(parameterMethod, bytes))
            reply(bytes);
        return;
    }
    switch (parameterMethod) {
    case kGEQCurve:
        if (mix)
            for (UBYTE band = 0; band < kNumberOfGEQBands; ++band) {
                // Prepared again for each band, because every record goes out in the same reply
                // message.
                PrepareReply(connectionId, handle, informMethod, kCurveRecordSize);
                InformCurve(mSelectedChannel, band, &mReplyMessage);
            }
        return;
    case kGEQTrigger:
        if (mix)
            reply({});
        return;
    case kChannelSelect:
        reply(QByteArray(reinterpret_cast<const char*>(mLastChannelSelect.data()), 3));
        return;
    case kPFLOnSelectDisabled:
        // Brought to 0 or 1 here, as the byte may come from battery-backed memory, where the start
        // checks the markers and not the flag itself.
        reply(QByteArray(1, static_cast<char>(*mPFLOnSelectDisabled ? 1 : 0)));
        return;
    case kHPFSelectSwitch: VX_REPORT_ERROR("M_KT3900_HPF_SELECT_SWITCH NYI"); return;
    case kGateSideChainSelectSwitch: VX_REPORT_ERROR("M_KT3900_GATE_SC_SELECT_SWITCH NYI"); return;
    case kGateSelectSwitch: VX_REPORT_ERROR("M_KT3900_GATE_SELECT_SWITCH NYI"); return;
    case kCompSideChainSelectSwitch: VX_REPORT_ERROR("M_KT3900_COMP_SC_SELECT_SWITCH NYI"); return;
    case kCompSelectSwitch: VX_REPORT_ERROR("M_KT3900_COMP_SELECT_SWITCH NYI"); return;
    case kRoutingSelectSwitch: VX_REPORT_ERROR("M_KT3900_ROUTING_SELECT_SWITCH NYI"); return;
    case kGEQSelectSwitch: VX_REPORT_ERROR("M_VIRTUAL_GEQ_SELECT_SWITCH NYI"); return;
    case kGainSelectSwitch: VX_REPORT_ERROR("Gain select switch: no current value (not implemented)"); return;
    // These carry a touch or a request and no lasting value, so a new subscriber gets neither an
    // answer nor an error report and hears only the next one.
    case kAnalogueGainSelect:
    case kTrimSelect:
    case kPEQSelectSwitch:
    case kSelectPFLPoint:
        return;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
}
