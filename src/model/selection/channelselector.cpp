#include "model/selection/channelselector.h"

#include "net/core/errorreport.h"
#include "net/files/batterybackedsrammanager.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

// One family of mirrored values: its channel-side base per channel type (0: the type has none),
// the selected parameter of its first value, the value width (0: the PEQ's widths) and how many
// consecutive values each channel has (PEQ 16, GEQ bands 28, else 1).
struct cChannelSelector::sFamily
{
    UWORD mBase[3];
    UWORD mSelected;
    UBYTE mWidth;
    UBYTE mValues;
};

namespace {

constexpr UBYTE kRangeWidth = 5;
constexpr UBYTE kPEQWidths = 0;
constexpr UWORD kPEQLowBandOption = 0x2023;
constexpr UWORD kPEQHighBandOption = 0x2024;
constexpr SLONG kFlatCurve[5] = { 1048576, -1462576, 426621, 1462576, -426621 };
constexpr UWORD kPEQRangeLower[4] = { 10699, 14420, 32098, 41314 };
constexpr UWORD kPEQRangeUpper[4] = { 26007, 36707, 54709, 56622 };
constexpr UWORD kCompressorRangeLower = 0x6E00;
constexpr UWORD kCompressorRangeUpper = 0x9200;

using sFamily = cChannelSelector::sFamily;

// Inputs / FX returns / mixes -> selected parameter.
constexpr sFamily kFamilies[] = {
    { { 0x1000, 0, 0 }, 0x1FF4, 2, 1 },           // HPF frequency
    { { 0x1030, 0, 0 }, 0x1FF5, 1, 1 },           // HPF in
    { { 0x1060, 0, 0 }, 0x1FF7, 1, 1 },           // HPF 0x1003
    { { 0x1090, 0, 0x205D }, 0x1FF8, 2, 1 },      // preamp gain
    { { 0x10C0, 0, 0x2071 }, 0x1FFA, 1, 1 },      // phantom power
    { { 0x10F0, 0, 0x2085 }, 0x1FF9, 2, 1 },      // trim
    { { 0x1120, 0, 0x2099 }, 0x1FFC, 1, 1 },      // polarity
    { { 0x1150, 0, 0x20AD }, 0x1FFB, 1, 1 },      // pad
    { { 0x1180, 0, 0 }, 0x2003, 2, 1 },           // gate side-chain filter
    { { 0x11B0, 0, 0 }, 0x2004, 2, 1 },
    { { 0x11E0, 0, 0 }, 0x2005, 2, 1 },           // gate
    { { 0x1210, 0, 0 }, 0x2006, 2, 1 },
    { { 0x1240, 0, 0 }, 0x2007, 2, 1 },           // gate threshold
    { { 0x1270, 0, 0 }, 0x2008, 2, 1 },
    { { 0x12A0, 0, 0 }, 0x2009, 2, 1 },
    { { 0x12D0, 0, 0 }, 0x200A, 1, 1 },           // gate side-chain filter in
    { { 0x1300, 0, 0 }, 0x200C, 1, 1 },           // gate in
    { { 0x1330, 0, 0x20C1 }, 0x200E, 1, 1 },      // insert
    { { 0x1360, 0, 0x20D5 }, 0x200F, 1, 1 },
    { { 0x1390, 0, 0x20E9 }, 0x2010, 1, 1 },
    { { 0x13C0, 0x16F0, 0x1778 }, 0x2011, kPEQWidths, 16 }, // PEQ bands
    { { 0x16C0, 0x1770, 0x18B8 }, 0x2021, 1, 1 }, // PEQ in
    { { 0x18CC, 0x192C, 0x193C }, 0x2023, 1, 1 }, // PEQ low band option
    { { 0x18FC, 0x1934, 0x1950 }, 0x2024, 1, 1 }, // PEQ high band option
    { { 0x1964, 0, 0x1C34 }, 0x2025, 2, 1 },      // compressor side-chain filter
    { { 0x1994, 0, 0x1C48 }, 0x2026, 2, 1 },
    { { 0x19C4, 0, 0x1C5C }, 0x2027, 2, 1 },      // compressor
    { { 0x19F4, 0, 0x1C70 }, 0x2028, 2, 1 },
    { { 0x1A24, 0, 0x1C84 }, 0x2029, 1, 1 },
    { { 0x1A54, 0, 0x1C98 }, 0x202B, 2, 1 },      // threshold
    { { 0x1A84, 0, 0x1CAC }, 0x202C, 1, 1 },
    { { 0x1AB4, 0, 0x1CC0 }, 0x202D, 2, 1 },      // ratio
    { { 0x1AE4, 0, 0x1CD4 }, 0x202F, kRangeWidth, 1 }, // gain range
    { { 0x1B14, 0, 0x1CE8 }, 0x202E, 2, 1 },      // gain
    { { 0x1B44, 0, 0x1CFC }, 0x2030, 1, 1 },      // in
    { { 0x1B74, 0, 0x1D10 }, 0x2031, 1, 1 },
    { { 0x1BA4, 0, 0x1D24 }, 0x2033, 1, 1 },
    { { 0x1BD4, 0, 0x1D38 }, 0x2034, 2, 1 },
    { { 0x1C04, 0, 0x1D4C }, 0x2035, 2, 1 },
    { { 0, 0, 0x1D60 }, 0x2037, 2, 28 },          // GEQ band gains
    { { 0, 0, 0x1F90 }, 0x2053, 1, 1 },           // GEQ switches
    { { 0, 0, 0x1FA4 }, 0x2054, 1, 1 },
    { { 0, 0, 0x1FB8 }, 0x2055, 1, 1 },
};

constexpr UWORD kCompressorRange = 0x202F;

// Selected parameters that only the selector sends.
bool IsOutputOnly(UWORD method)
{
    return method == 0x200E || method == kCompressorRange || method == 0x2014 || method == 0x2018
        || method == 0x201C || method == 0x2020;
}

// Selected values still passed to the parameter's subscribers when the selected type lacks them.
bool InformedWhenDropped(UWORD method)
{
    return (method >= 0x1FF8 && method <= 0x1FFC) || method == 0x200F || method == 0x2010
        || (method >= 0x2011 && method <= 0x2021);
}

constexpr UWORD kPEQOrder[] = { 0x2011, 0x2015, 0x2019, 0x201D, 0x2014, 0x2018, 0x201C, 0x2020, 0x2012, 0x2016,
                                0x201A, 0x201E, 0x2013, 0x2017, 0x201B, 0x201F, 0x2023, 0x2024, 0x2021 };
constexpr UWORD kCompressorOrder[] = { 0x2025, 0x2026, 0x2027, 0x2028, 0x2029, 0x202B, 0x202C, 0x202D,
                                       0x202F, 0x202E, 0x2030, 0x2031, 0x2033, 0x2034, 0x2035 };
constexpr UWORD kGateOrder[] = { 0x2003, 0x2004, 0x2005, 0x2006, 0x2007, 0x2008, 0x2009, 0x200A, 0x200C };
constexpr UWORD kInsertOrder[] = { 0x200E, 0x200F, 0x2010 };
constexpr UWORD kInputPreAmpOrder[] = { 0x1FF8, 0x1FFA, 0x1FFB, 0x1FF9, 0x1FFC, 0x1FF4, 0x1FF5, 0x1FF7 };
constexpr UWORD kMixPreAmpOrder[] = { 0x1FF8, 0x1FFA, 0x1FFB, 0x1FF9, 0x1FFC };

UWORD ReadMarker(const UBYTE* bytes)
{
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
    QByteArray bytes(2, '\0');
    bytes[0] = static_cast<char>(value >> 8);
    bytes[1] = static_cast<char>(value & 0xFF);
    return bytes;
}

QByteArray Range(UWORD lower, UWORD upper)
{
    QByteArray bytes = Word(lower) + Word(upper);
    bytes.append('\0');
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
    std::snprintf(mPrefix, sizeof mPrefix, "%s", prefix ? prefix : "");

    // The mirror with its first values.
    for (const sFamily& family : kFamilies) {
        for (int type = 0; type < 3; ++type) {
            if (family.mBase[type] == 0)
                continue;
            for (UBYTE index = 0; index < ChannelCount(type); ++index) {
                for (int sub = 0; sub < family.mValues; ++sub) {
                    QByteArray& value = mMirror[ChannelMethod(family, type, index, sub) - kFirstMethod];
                    if (family.mWidth == kPEQWidths && sub % 4 == 3)
                        value = Range(kPEQRangeLower[sub / 4], kPEQRangeUpper[sub / 4]);
                    else if (family.mSelected == kCompressorRange)
                        value = Range(kCompressorRangeLower, kCompressorRangeUpper);
                    else
                        value = QByteArray(ValueWidth(family, sub), '\0');
                }
            }
        }
    }
    for (auto& mix : mCurves)
        for (sCurve& curve : mix)
            std::copy(std::begin(kFlatCurve), std::end(kFlatCurve), curve.mCoefficients.begin());

    // The battery-backed flag between its markers.
    if (sram) {
        mHeadMarker = static_cast<UBYTE*>(sram->AllocateBBSRAM(2));
        mPFLOnSelectDisabled = static_cast<UBYTE*>(sram->AllocateBBSRAM(1));
        mTailMarker = static_cast<UBYTE*>(sram->AllocateBBSRAM(2));
    }
    if (!mHeadMarker || !mPFLOnSelectDisabled || !mTailMarker) {
        mHeadMarker = mOwnRecord.data();
        mPFLOnSelectDisabled = mOwnRecord.data() + 2;
        mTailMarker = mOwnRecord.data() + 3;
    }
    if (ReadMarker(mHeadMarker) != kHeadMarker || ReadMarker(mTailMarker) != kTailMarker) {
        WriteMarker(mHeadMarker, kHeadMarker);
        WriteMarker(mTailMarker, kTailMarker);
        *mPFLOnSelectDisabled = 0;
    }

    char monitor[128];
    std::snprintf(monitor, sizeof monitor, "%sMonitor Manager", mPrefix);
    Link(mObjectName, kSelectPFLPoint, monitor, 0x1000, false, 0, 0);
    CreateAllAssignments();
}

cChannelSelector::~cChannelSelector()
{
    Unregister();
}

UBYTE cChannelSelector::ChannelCount(int type)
{
    switch (type) {
    case OSTRANE_CHANNEL_INPUT: return kNumberOfInputs;
    case OSTRANE_CHANNEL_FX_RETURN: return kNumberOfFXReturns;
    case OSTRANE_CHANNEL_MIX: return kNumberOfMixes;
    default: return 0;
    }
}

UBYTE cChannelSelector::ValueWidth(const sFamily& family, int sub)
{
    if (family.mWidth == kPEQWidths)
        return sub % 4 == 3 ? kRangeWidth : 2;
    return family.mWidth;
}

UWORD cChannelSelector::ChannelMethod(const sFamily& family, int type, UBYTE index, int sub)
{
    return static_cast<UWORD>(family.mBase[type] + family.mValues * index + sub);
}

const cChannelSelector::sFamily* cChannelSelector::FindChannelFamily(UWORD method, int& type, UBYTE& index, int& sub)
{
    for (const sFamily& family : kFamilies) {
        for (int t = 0; t < 3; ++t) {
            const UWORD base = family.mBase[t];
            const int count = ChannelCount(t) * family.mValues;
            if (base != 0 && method >= base && method < base + count) {
                type = t;
                index = static_cast<UBYTE>((method - base) / family.mValues);
                sub = (method - base) % family.mValues;
                return &family;
            }
        }
    }
    return nullptr;
}

const cChannelSelector::sFamily* cChannelSelector::FindSelectedFamily(UWORD method, int& sub)
{
    for (const sFamily& family : kFamilies) {
        if (method >= family.mSelected && method < family.mSelected + family.mValues) {
            sub = method - family.mSelected;
            return &family;
        }
    }
    return nullptr;
}

QByteArray cChannelSelector::GetMirrorValue(UWORD method) const
{
    if (method < kFirstMethod || method > kLastMethod)
        return {};
    return mMirror[method - kFirstMethod];
}

// --- Messages ----------------------------------------------------------------------------------

void cChannelSelector::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method >= kMixGEQCurve && method < kMixGEQCurve + kNumberOfMixes) {
        CurveRecord(static_cast<UBYTE>(method - kMixGEQCurve), message);
        return;
    }
    if (method >= kMixGEQTrigger && method < kMixGEQTrigger + kNumberOfMixes) {
        const UBYTE mix = static_cast<UBYTE>(method - kMixGEQTrigger);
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
    if (!IsOutputOnly(method)) {
        if (const sFamily* family = FindSelectedFamily(method, sub)) {
            SelectedValue(*family, sub, message);
            return;
        }
    }
    switch (method) {
    case kChannelSelect:
        ChannelSelectPressed(message);
        return;
    case kPFLOnSelectDisabled:
        if (message.GetLength() < 1) {
            VX_REPORT_ERROR("PFL on select disabled without a value");
            return;
        }
        *mPFLOnSelectDisabled = message.GetUBYTE(0) != 0 ? 1 : 0;
        InformListMembers(message);
        return;
    default:
        break;
    }
    if (SwitchMessage(message))
        return;
    cNetObject::EntrypointMessage(message);
}

void cChannelSelector::ChannelValue(const sFamily& family, int type, UBYTE index, int sub, const cVXNetMessage& message)
{
    const UBYTE width = ValueWidth(family, sub);
    if (message.GetLength() < width) {
        VX_REPORT_ERROR("Channel Selector: %u bytes for method 0x%X, %u expected", message.GetLength(),
                        message.GetMethod(), width);
        return;
    }
    const bool selected = type == mSelectedType && index == mSelectedChannel;
    if (family.mSelected == kPreAmpGain && mPreAmpRefreshPending && selected) {
        mPreAmpRefreshPending = false;
        InformKT3900ControlSurfacePreAmpControls(index, static_cast<eOstraneChannelType>(type));
    }
    const QByteArray value(reinterpret_cast<const char*>(message.GetPayloadPointer(0)), width);
    mMirror[message.GetMethod() - kFirstMethod] = value;
    if (selected)
        InformBytes(static_cast<UWORD>(family.mSelected + sub), value);
}

void cChannelSelector::SelectedValue(const sFamily& family, int sub, cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    // A short value is refused as a whole: it is neither stored nor passed on to the other subscribers.
    const UBYTE width = ValueWidth(family, sub);
    if (message.GetLength() < width) {
        VX_REPORT_ERROR("Channel Selector: %u bytes for method 0x%X, %u expected", message.GetLength(), method, width);
        return;
    }
    const int type = mSelectedType;
    if (type > OSTRANE_CHANNEL_MIX || family.mBase[type] == 0 || mSelectedChannel >= ChannelCount(type)) {
        if (InformedWhenDropped(method))
            InformListMembers(message);
        return;
    }
    // The outer PEQ bands' first value is the band option's while the option is on.
    const sFamily* options = nullptr;
    int optionSub = 0;
    if (method == kPEQFirst || method == kPEQFirst + 12) {
        options = FindSelectedFamily(method == kPEQFirst ? kPEQLowBandOption : kPEQHighBandOption, optionSub);
        const QByteArray option = mMirror[ChannelMethod(*options, type, mSelectedChannel, 0) - kFirstMethod];
        if (!option.isEmpty() && option[0] != 0) {
            InformListMembers(message);
            return;
        }
    }
    const QByteArray value(reinterpret_cast<const char*>(message.GetPayloadPointer(0)), width);
    const UWORD channelMethod = ChannelMethod(family, type, mSelectedChannel, sub);
    mMirror[channelMethod - kFirstMethod] = value;
    InformBytes(channelMethod, value);
    if (method == kPreAmpGain || method == kPhantomPower || method == kPad)
        ShareSocketValue(family, value);
    InformListMembers(message);
}

void cChannelSelector::ShareSocketValue(const sFamily& family, const QByteArray& value)
{
    if (!mChannelMapper)
        return;
    const sAudioSource source = GetSelectedChannelSource();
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
    if (mSelectedStereo) {
        sAudioSource right = source;
        ++right.mSourceNumber;
        store(right);
    }
}

void cChannelSelector::CurveRecord(UBYTE mix, const cVXNetMessage& message)
{
    if (message.GetLength() < kCurveRecordSize) {
        VX_REPORT_ERROR("Channel Selector: GEQ curve record of %u bytes dropped", message.GetLength());
        return;
    }
    const UBYTE band = message.GetUBYTE(0);
    if (band >= kNumberOfGEQBands) {
        VX_REPORT_ERROR("Channel Selector: GEQ curve record for band %u dropped", band);
        return;
    }
    sCurve& curve = mCurves[mix][band];
    for (int k = 0; k < 5; ++k)
        curve.mCoefficients[static_cast<std::size_t>(k)] = message.GetSLONG(static_cast<UWORD>(1 + 4 * k));
    if (mSelectedType == OSTRANE_CHANNEL_MIX && mSelectedChannel == mix)
        InformCurve(mix, band, nullptr);
}

void cChannelSelector::InformCurve(UBYTE mix, UBYTE band, cVXNetMessage* reply)
{
    cVXNetMessage& message = reply ? *reply : PrepareInform(mScratch, kGEQCurve, kCurveRecordSize);
    message.SetLength(kCurveRecordSize);
    message.SetUBYTE(band, 0);
    const sCurve& curve = mCurves[mix][band];
    for (int k = 0; k < 5; ++k)
        message.SetSLONG(curve.mCoefficients[static_cast<std::size_t>(k)], static_cast<UWORD>(1 + 4 * k));
    if (reply)
        SendNetMessage(message);
    else
        InformListMembers(message);
}

void cChannelSelector::InformBytes(UWORD method, const QByteArray& bytes)
{
    cVXNetMessage& message = PrepareInform(mScratch, method, static_cast<UWORD>(bytes.size()));
    if (!bytes.isEmpty())
        std::memcpy(message.GetPayloadPointer(0), bytes.constData(), static_cast<std::size_t>(bytes.size()));
    InformListMembers(message);
}

void cChannelSelector::InformSelected(UWORD selected, int type, UBYTE channel)
{
    int sub = 0;
    const sFamily* family = FindSelectedFamily(selected, sub);
    if (!family || type > OSTRANE_CHANNEL_MIX || family->mBase[type] == 0 || channel >= ChannelCount(type))
        return;
    InformBytes(selected, mMirror[ChannelMethod(*family, type, channel, sub) - kFirstMethod]);
}

void cChannelSelector::InformKT3900ControlSurfacePreAmpControls(UBYTE channel, eOstraneChannelType type)
{
    if (type == OSTRANE_CHANNEL_INPUT) {
        for (UWORD selected : kInputPreAmpOrder)
            InformSelected(selected, type, channel);
    } else if (type == OSTRANE_CHANNEL_MIX) {
        for (UWORD selected : kMixPreAmpOrder)
            InformSelected(selected, type, channel);
    } else {
        VX_REPORT_ERROR("Bad channel type in InformKT3900ControlSurfacePreAmpControls");
    }
}

void cChannelSelector::InformSelectedChannelValues(UBYTE channel, eOstraneChannelType type)
{
    auto send = [&](const auto& order) {
        for (UWORD selected : order)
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
        for (UWORD band = 0; band < kNumberOfGEQBands; ++band)
            InformSelected(static_cast<UWORD>(0x2037 + band), type, channel);
        for (UBYTE band = 0; band < kNumberOfGEQBands; ++band)
            InformCurve(channel, band, nullptr);
        InformBytes(kGEQTrigger, {});
        InformSelected(0x2053, type, channel);
        InformSelected(0x2054, type, channel);
        InformSelected(0x2055, type, channel);
        send(kInsertOrder);
        break;
    default:
        InformBytes(kInsertIn, QByteArray(1, '\0'));
        break;
    }
}

void cChannelSelector::ChannelSelectPressed(const cVXNetMessage& message)
{
    if (message.GetLength() < 3) {
        VX_REPORT_ERROR("Channel select of %u bytes dropped", message.GetLength());
        return;
    }
    const UBYTE stripType = message.GetUBYTE(0);
    const UBYTE stripNumber = message.GetUBYTE(1);
    const UBYTE channelIndex = message.GetUBYTE(2);
    mLastChannelSelect = { stripType, stripNumber, channelIndex };
    char text[256];
    std::snprintf(text, sizeof text, "Channel Select Pressed: Strip Type = %d, Channel Number = %d", stripType,
                  stripNumber);
    VX_REPORT_EVENT("%s", text);
    mSelectPFLNotAllowed = false;

    eOstraneChannelType type = OSTRANE_CHANNEL_NONE;
    UBYTE channel = channelIndex;
    bool stereo = false;
    switch (stripType) {
    case STRIP_INPUT:
        type = OSTRANE_CHANNEL_INPUT;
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
        channel = stripNumber;
        stereo = true;
        break;
    case STRIP_MONO_WEDGE:
    case STRIP_STEREO_IEM:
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
    if (type != OSTRANE_CHANNEL_NONE && channel >= ChannelCount(type)) {
        VX_REPORT_ERROR("Channel select out of range: strip type %d, channel %d", stripType, channel);
        type = OSTRANE_CHANNEL_NONE;
        stereo = false;
        mSelectPFLNotAllowed = false;
    }

    InformSelectedChannelValues(channel, type);
    InformBytes(kSelectionChanged, {});
    mSelectedChannel = channel;
    mSelectedType = type;
    mSelectedStereo = stereo;
    if (mProcessingControlTouched)
        SetSelectPFLPoint(1, mLastSelectPFLPoint);
    InformListMembers(message);
}

void cChannelSelector::SetSelectPFLPoint(UBYTE touched, int point)
{
    mProcessingControlTouched = touched != 0;
    if (mSelectPFLNotAllowed || *mPFLOnSelectDisabled != 0 || touched == 0) {
        InformBytes(kSelectPFLPoint, QByteArray(1, '\0'));
    } else {
        QByteArray request(4, '\0');
        request[0] = static_cast<char>(point);
        request[1] = static_cast<char>(mSelectedType);
        request[2] = static_cast<char>(mSelectedChannel);
        request[3] = static_cast<char>(mSelectedChannel + (mSelectedStereo ? 1 : 0));
        InformBytes(kSelectPFLPoint, request);
    }
    mLastSelectPFLPoint = point;
}

bool cChannelSelector::SwitchMessage(cVXNetMessage& message)
{
    struct sSwitch
    {
        UWORD mMethod;
        int mPoint;
        UWORD mNotification;
    };
    static constexpr sSwitch kSwitches[] = {
        { 0x1FF6, 1, 0 }, { kAnalogueGainSelect, 2, 0x2001 }, { kTrimSelect, 3, 0x2002 }, { 0x200B, 4, 0 },
        { 0x200D, 5, 0 }, { 0x2022, 6, 0 }, { 0x205C, 7, 0 }, { 0x202A, 8, 0 }, { 0x2032, 9, 0 },
        { 0x2000, 0, 0 }, { 0x2001, 0, 0 }, { 0x2002, 0, 0 }, { 0x2036, 0, 0 },
    };
    const UWORD method = message.GetMethod();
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
        const UBYTE touched = message.GetUBYTE(0);
        if (entry.mPoint != 0)
            SetSelectPFLPoint(touched, entry.mPoint);
        InformListMembers(message);
        if (entry.mNotification != 0)
            InformBytes(entry.mNotification, QByteArray(1, static_cast<char>(touched)));
        return true;
    }
    return false;
}

sAudioSource cChannelSelector::GetSelectedChannelSource() const
{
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
    const UBYTE option = mSelectedChannel < kNumberOfInputs && mPreAmpOptions ? mPreAmpOptions(mSelectedChannel) : 0;
    return option != 1;
}

void cChannelSelector::GainSelect(const cVXNetMessage& message)
{
    if (message.GetLength() < 1) {
        VX_REPORT_ERROR("Channel Selector: gain select without a value");
        return;
    }
    const UBYTE touched = message.GetUBYTE(0);
    const QByteArray value(1, static_cast<char>(touched));
    const sAudioSource source = GetSelectedChannelSource();
    const bool none = source.mSourceType == SOURCE_MUTED_CHANNEL;
    const bool preamp = (source.mSourceType == SOURCE_LOCAL_INPUTS && source.mSourceNumber < 4)
        || (source.mSourceType == SOURCE_REMOTE_INPUTS && source.mSourceNumber < 48);
    SetSelectPFLPoint(touched, 3);
    if (preamp && IsSelectedGainAnalogue()) {
        SetSelectPFLPoint(touched, 2);
        InformBytes(kAnalogueGainSelect, value);
        InformBytes(kTrimSelect, value);
        InformBytes(0x2000, value);
    } else if (!none) {
        InformBytes(kTrimSelect, value);
        InformBytes(0x2002, value);
    } else {
        InformBytes(kGainSelectSwitch, value);
    }
}

void cChannelSelector::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, UWORD parameterMethod)
{
    const int type = mSelectedType;
    const bool mix = type == OSTRANE_CHANNEL_MIX && mSelectedChannel < kNumberOfMixes;
    auto reply = [&](const QByteArray& bytes) {
        cVXNetMessage& message = PrepareReply(connectionId, handle, informMethod, static_cast<UWORD>(bytes.size()));
        if (!bytes.isEmpty())
            std::memcpy(message.GetPayloadPointer(0), bytes.constData(), static_cast<std::size_t>(bytes.size()));
        SendNetMessage(message);
    };
    int sub = 0;
    if (const sFamily* family = FindSelectedFamily(parameterMethod, sub)) {
        if (type <= OSTRANE_CHANNEL_MIX && family->mBase[type] != 0 && mSelectedChannel < ChannelCount(type))
            reply(mMirror[ChannelMethod(*family, type, mSelectedChannel, sub) - kFirstMethod]);
        return;
    }
    switch (parameterMethod) {
    case kGEQCurve:
        if (mix)
            for (UBYTE band = 0; band < kNumberOfGEQBands; ++band) {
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
        reply(QByteArray(1, static_cast<char>(*mPFLOnSelectDisabled ? 1 : 0)));
        return;
    case 0x1FF6: VX_REPORT_ERROR("M_KT3900_HPF_SELECT_SWITCH NYI"); return;
    case 0x200B: VX_REPORT_ERROR("M_KT3900_GATE_SC_SELECT_SWITCH NYI"); return;
    case 0x200D: VX_REPORT_ERROR("M_KT3900_GATE_SELECT_SWITCH NYI"); return;
    case 0x202A: VX_REPORT_ERROR("M_KT3900_COMP_SC_SELECT_SWITCH NYI"); return;
    case 0x2032: VX_REPORT_ERROR("M_KT3900_COMP_SELECT_SWITCH NYI"); return;
    case 0x2036: VX_REPORT_ERROR("M_KT3900_ROUTING_SELECT_SWITCH NYI"); return;
    case 0x205C: VX_REPORT_ERROR("M_VIRTUAL_GEQ_SELECT_SWITCH NYI"); return;
    case kGainSelectSwitch: VX_REPORT_ERROR("Gain select switch: no current value (not implemented)"); return;
    case kAnalogueGainSelect:
    case kTrimSelect:
    case 0x2022:
    case kSelectPFLPoint:
        return;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
}
