#include "model/processing/compressor.h"

#include "model/processing/coefficienttables.h"
#include "model/processing/compressordriver.h"
#include "model/processing/filterdesign.h"
#include "model/processing/ramps.h"
#include "net/core/coefflookup.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"

#include <algorithm>
#include <cmath>

namespace {

// Words of the compressor block.
enum eCompressorWord : UBYTE {
    kCompressorWordConstant0 = 0,
    kCompressorWordConstant3 = 3,
    kCompressorWordType4 = 4,
    kCompressorWordType5 = 5,
    kCompressorWordGain = 7,
    kCompressorWordKnee = 8, // 8, 9, 10
    kCompressorWordRatio = 11,
    kCompressorWordType12 = 12,
    kCompressorWordAttack = 15,
    kCompressorWordExponentialRelease = 16,
    kCompressorWordLinearRelease = 17,
    kCompressorWordType18 = 18,
    kCompressorWordConstant19 = 19,
    kCompressorWordThreshold = 22,
    kCompressorWordType23 = 23,
};

constexpr SLONG kCompressorConstant0 = 0x7EF011;
constexpr SLONG kCompressorConstant3 = 0x24;
constexpr SLONG kCompressorConstant19 = 0x600000;
constexpr SLONG kCompressorKneeOn[3] = { 0x4A1657, 0x6BC1D, 0x436410 };
constexpr SLONG kCompressorKneeOff[3] = { 0x7FFFFF, 0, 0 };
// The threshold word is the coefficient of threshold - 4623.
constexpr int kCompressorThresholdOffset = 4623;
// The make-up gain word: ln(10^((gain - 4608) / 5120)) / 16 as a fraction of 2^23.
constexpr double kCompressorGainOffset = 4608.0;
constexpr double kCompressorGainDecade = 5120.0;
constexpr double kCompressorGainScale = 0.0625;
constexpr SWORD kCompressorLevelOff = -32767;

struct sCompressorTypeWords
{
    SLONG mWord4;
    SLONG mWord5;
    SLONG mWord23;
    SLONG mWord12;
    UBYTE mZeroedRelease; // the release word of the other law
    SLONG mWord18;
    bool mLinearRelease;
    double mFixedAttack;  // seconds; 0 for the manual types
    double mFixedRelease;
};

constexpr sCompressorTypeWords kCompressorTypes[cCompressor::kLastType + 1] = {
    { 0, 0, 1, 0, kCompressorWordExponentialRelease, 0x600000, true, 0.0, 0.0 },
    { 0x14000, 0x12000, 1, 0, kCompressorWordLinearRelease, 0x100000, false, 0.0, 0.0 },
    { 0, 0, 1, 0x14000, kCompressorWordLinearRelease, 0, false, 0.004247, 0.273 },
    { 0, 0, 48, 0, kCompressorWordExponentialRelease, 0x200000, true, 0.001312, 0.131 },
    { 0x5000, 0x4000, 1, 0, kCompressorWordExponentialRelease, 0x600000, true, 0.0015, 0.13 },
    { 0x9000, 0x7000, 1, 0, kCompressorWordExponentialRelease, 0x600000, true, 0.0005, 0.08 },
};

UBYTE CompressorReleaseWord(const sCompressorTypeWords& type)
{
    return type.mLinearRelease ? kCompressorWordLinearRelease : kCompressorWordExponentialRelease;
}

ULONG CompressorReleaseCoefficient(const sCompressorTypeWords& type, UWORD releaseCode)
{
    const double seconds = UWORDToTime(releaseCode);
    return static_cast<ULONG>(type.mLinearRelease ? LinearReleaseSlopeWord(seconds)
                                                  : ExponentialRampWord(seconds, vxramp::kCompressorStep));
}

ULONG CompressorAttackCoefficient(UWORD attackCode)
{
    return static_cast<ULONG>(ExponentialRampWord(UWORDToTime(attackCode), vxramp::kCompressorStep));
}

} // namespace

cCompressor::cCompressor(const char* name, cCompressorDriver* driver, cBatteryBackedSRAMManager* sramManager)
    : cProcessingBlock(name, kNumberOfParameters)
    , mDriver(driver)
    , mRecord(sramManager, name)
{
    AllocateRecord();
    if (mMarkers.Check()) {
        UpdateDriver();
    } else {
        LoadDefaults();
        mMarkers.Write();
    }
}

cCompressor::~cCompressor()
{
    Unregister();
}

void cCompressor::AllocateRecord()
{
    mMarkers.AllocateFirst(mRecord);
    mRecord.Bind(mIn);
    mRecord.Bind(mGain);
    mRecord.Bind(mRelease);
    mRecord.Bind(mReleaseCoefficient);
    mRecord.Bind(mHoldCount);
    mRecord.Bind(mAttack);
    mRecord.Bind(mAttackCoefficient);
    mRecord.Bind(mRatio);
    mRecord.Bind(mThreshold);
    mRecord.Bind(mSoftKnee);
    mRecord.Bind(mType);
    mRecord.Bind(mWet);
    mRecord.Bind(mDry);
    mRecord.Bind(mParallel);
    mMarkers.AllocateSecond(mRecord);
}

SWORD cCompressor::ThresholdMinimum(ULONG type)
{
    return (type == COMPRESS_16T || type == COMPRESS_16VU) ? -kThresholdMaximum : 0;
}

SLONG cCompressor::GainWord(SWORD gain)
{
    const double exponent = (static_cast<double>(gain) - kCompressorGainOffset) / kCompressorGainDecade;
    return CoefficientToDSPWord(std::log(std::pow(10.0, exponent)) * kCompressorGainScale);
}

SLONG cCompressor::RatioWord(double ratio)
{
    return CoefficientToDSPWord((1.0 / ratio - 1.0) * 0.5);
}

SWORD cCompressor::ClampThreshold(SWORD threshold) const
{
    return std::clamp(threshold, ThresholdMinimum(mType), kThresholdMaximum);
}

bool cCompressor::IsRatioValid(UWORD ratio) const
{
    return (ratio >> 8) <= kLastRatioRow;
}

void cCompressor::LoadDefaults()
{
    mGain = 0;
    mAttack = kDefaultAttack;
    mAttackCoefficient = CompressorAttackCoefficient(kDefaultAttack);
    mRelease = kDefaultRelease;
    mHoldCount = RampStepCount(UWORDToTime(kDefaultRelease) * vxramp::kCompressorHoldShare, vxramp::kCompressorStep);
    mRatio = kDefaultRatio;
    mSoftKnee = 0;
    mThreshold = 0;
    mIn = 0;
    mType = kDefaultType;
    mReleaseCoefficient = CompressorReleaseCoefficient(kCompressorTypes[COMPRESS_MANUAL_RMS], kDefaultRelease);
    mWet = 0;
    mDry = kCompressorLevelOff;
    mParallel = 0;
    for (const auto parameter : { P_TYPE, P_GAIN, P_SOFT_KNEE, P_RATIO, P_ATTACK, P_RELEASE, P_THRESHOLD_RANGE,
                                  P_THRESHOLD, P_IN, P_WET, P_DRY, P_PARALLEL })
        InformCurrent(parameter);
    UpdateDriver();
}

void cCompressor::UpdateDriver()
{
    WritePathGains();
    WriteThreshold();
    WriteRatio(mRatio);
    WriteSoftKnee();
    WriteGain();
    SetAutoAttackReleaseHoldAndDelay(false);
}

void cCompressor::WritePathGains()
{
    if (!mIn)
        mDriver->WritePathGains(0, kCompressorLevelOff);
    else if (!mParallel)
        mDriver->WritePathGains(kCompressorLevelOff, 0);
    else
        mDriver->WritePathGains(mDry, mWet);
}

void cCompressor::WriteThreshold()
{
    const int level = std::max(static_cast<int>(mThreshold.Get()) - kCompressorThresholdOffset, -32767);
    mDriver->WriteWord(kCompressorWordThreshold, cCoeffLookup::Shared().GetCoefficient(static_cast<SWORD>(level)));
}

bool cCompressor::WriteRatio(UWORD ratio)
{
    const sCompressorRatio* table = CompressorRatioTable(mType);
    if (!table) {
        VX_REPORT_ERROR("mCompressType out of range = %d", static_cast<int>(mType.Get()));
        return false;
    }
    if (!IsRatioValid(ratio)) {
        VX_REPORT_ERROR("%s: ratio 0x%04X is past the %d rows of the ratio table", mObjectName, ratio,
                        kCompressorRatioRows);
        return false;
    }
    mDriver->WriteWord(kCompressorWordRatio, RatioWord(table[ratio >> 8].mRatio));
    return true;
}

void cCompressor::WriteSoftKnee()
{
    const SLONG* words = mSoftKnee ? kCompressorKneeOn : kCompressorKneeOff;
    for (UBYTE k = 0; k < 3; ++k)
        mDriver->WriteWord(static_cast<UBYTE>(kCompressorWordKnee + k), words[k]);
}

void cCompressor::WriteGain()
{
    mDriver->WriteWord(kCompressorWordGain, GainWord(mGain));
}

void cCompressor::SetRelease()
{
    switch (mType) {
    case COMPRESS_MANUAL_PEAK:
        mDriver->WriteWord(kCompressorWordExponentialRelease, 0);
        mReleaseCoefficient = CompressorReleaseCoefficient(kCompressorTypes[COMPRESS_MANUAL_PEAK], mRelease);
        mDriver->WriteWord(kCompressorWordLinearRelease, static_cast<SLONG>(mReleaseCoefficient.Get()));
        break;
    case COMPRESS_MANUAL_RMS:
        mDriver->WriteWord(kCompressorWordLinearRelease, 0);
        mReleaseCoefficient = CompressorReleaseCoefficient(kCompressorTypes[COMPRESS_MANUAL_RMS], mRelease);
        mDriver->WriteWord(kCompressorWordExponentialRelease, static_cast<SLONG>(mReleaseCoefficient.Get()));
        break;
    case COMPRESS_AUTO_SLOW_OPTO:
    case COMPRESS_AUTO_PUNCHBAG:
    case COMPRESS_16T:
    case COMPRESS_16VU:
        break; // the fixed times of these types stay in force
    default:
        VX_REPORT_ERROR("mCompressType out of range = %d", static_cast<int>(mType.Get()));
        break;
    }
}

void cCompressor::SetAutoAttackReleaseHoldAndDelay(bool recompute)
{
    const ULONG type = mType;
    if (type > kLastType) {
        VX_REPORT_ERROR("mCompressType out of range = %d", static_cast<int>(type));
        return;
    }
    const sCompressorTypeWords& words = kCompressorTypes[type];
    mDriver->WriteWord(kCompressorWordType4, words.mWord4);
    mDriver->WriteWord(kCompressorWordType5, words.mWord5);
    mDriver->WriteWord(kCompressorWordConstant0, kCompressorConstant0);
    mDriver->WriteWord(kCompressorWordConstant3, kCompressorConstant3);
    mDriver->WriteWord(kCompressorWordType23, words.mWord23);
    mDriver->WriteWord(kCompressorWordType12, words.mWord12);
    mDriver->WriteWord(words.mZeroedRelease, 0);
    mDriver->WriteWord(kCompressorWordType18, words.mWord18);
    mDriver->WriteWord(kCompressorWordConstant19, kCompressorConstant19);

    const UBYTE releaseWord = CompressorReleaseWord(words);
    const bool manual = type == COMPRESS_MANUAL_PEAK || type == COMPRESS_MANUAL_RMS;
    if (manual && recompute)
        mReleaseCoefficient = CompressorReleaseCoefficient(words, mRelease);
    if (manual || !recompute) {
        mDriver->WriteWord(releaseWord, static_cast<SLONG>(mReleaseCoefficient.Get()));
        mDriver->WriteWord(kCompressorWordAttack, static_cast<SLONG>(mAttackCoefficient.Get()));
        return;
    }
    mAttack = TimeToUWORD(words.mFixedAttack);
    mAttackCoefficient = CompressorAttackCoefficient(mAttack);
    mDriver->WriteWord(kCompressorWordAttack, static_cast<SLONG>(mAttackCoefficient.Get()));
    mRelease = TimeToUWORD(words.mFixedRelease);
    mReleaseCoefficient = CompressorReleaseCoefficient(words, mRelease);
    mDriver->WriteWord(releaseWord, static_cast<SLONG>(mReleaseCoefficient.Get()));
    InformCurrent(P_ATTACK);
    InformCurrent(P_RELEASE);
}

void cCompressor::InformRange()
{
    WriteRange(PrepareInform(MethodOf(P_THRESHOLD_RANGE), kRangeLength), SWORDToUWORD(ThresholdMinimum(mType)),
               SWORDToUWORD(kThresholdMaximum));
    InformPrepared();
}

void cCompressor::InformCurrent(cParameterIndex parameter, const cVXNetMessage* cause)
{
    const cParameterMethod method = MethodOf(parameter);
    switch (parameter) {
    case P_GAIN: InformAllUWORD(method, SWORDToUWORD(mGain), cause); break;
    case P_SOFT_KNEE: InformAllUBYTE(method, mSoftKnee, cause); break;
    case P_RATIO: InformAllUWORD(method, mRatio, cause); break;
    case P_ATTACK: InformAllUWORD(method, mAttack, cause); break;
    case P_RELEASE: InformAllUWORD(method, mRelease, cause); break;
    case P_THRESHOLD_RANGE: InformRange(); break;
    case P_THRESHOLD: InformAllUWORD(method, SWORDToUWORD(mThreshold), cause); break;
    case P_IN: InformAllUBYTE(method, mIn, cause); break;
    case P_TYPE: InformAllUBYTE(method, static_cast<UBYTE>(mType.Get()), cause); break;
    case P_WET: InformAllUWORD(method, SWORDToUWORD(mWet), cause); break;
    case P_DRY: InformAllUWORD(method, SWORDToUWORD(mDry), cause); break;
    case P_PARALLEL: InformAllUBYTE(method, mParallel, cause); break;
    default: break;
    }
}

void cCompressor::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method < kFirstParameterMethod || method >= MethodOf(cParameterIndex(kNumberOfParameters))
        || method == MethodOf(P_THRESHOLD_RANGE)) {
        cProcessingBlock::EntrypointMessage(message);
        return;
    }
    const cParameterIndex parameter = IndexOf(cParameterMethod(method));
    if (parameter == P_TYPE ? !HasPayload(message, 1) : !CheckParameterPayload(mObjectName, message, kRanges[parameter]))
        return;
    // A type is one byte from a control, two from a recall; a longer one is cut to two.
    if (parameter == P_TYPE && message.GetLength() > 2)
        CheckRecordPayload(mObjectName, message, 2, {});
    switch (parameter) {
    case P_GAIN:
        mGain = UWORDToSWORD(message.GetUWORD(0));
        WriteGain();
        break;
    case P_SOFT_KNEE:
        // The "16 VU" type has no soft knee.
        mSoftKnee = mType == COMPRESS_16VU ? 0 : message.GetUBYTE(0);
        WriteSoftKnee(); // refused on "16 VU": the writer's control snaps back
        break;
    case P_RATIO:
        mRatio = message.GetUWORD(0);
        WriteRatio(mRatio.Get());
        break;
    case P_ATTACK:
        mAttack = message.GetUWORD(0);
        mAttackCoefficient = CompressorAttackCoefficient(mAttack);
        mDriver->WriteWord(kCompressorWordAttack, static_cast<SLONG>(mAttackCoefficient.Get()));
        break;
    case P_RELEASE:
        mRelease = message.GetUWORD(0);
        SetRelease();
        break;
    case P_THRESHOLD:
        ThresholdMessage(message);
        return;
    case P_IN:
        mIn = message.GetUBYTE(0);
        WritePathGains();
        break;
    case P_TYPE:
        TypeMessage(message);
        return;
    case P_WET:
        mWet = UWORDToSWORD(message.GetUWORD(0));
        WritePathGains();
        break;
    case P_DRY:
        mDry = UWORDToSWORD(message.GetUWORD(0));
        WritePathGains();
        break;
    case P_PARALLEL:
        mParallel = message.GetUBYTE(0);
        WritePathGains();
        break;
    default:
        break;
    }
    // Told as stored: a level code that the block keeps as another (the two codes of "off") sends
    // the writer the kept one.
    InformCurrent(parameter, &message);
}

void cCompressor::ThresholdMessage(const cVXNetMessage& message)
{
    const SWORD threshold = UWORDToSWORD(message.GetUWORD(0));
    const SWORD clamped = ClampThreshold(threshold);
    mThreshold = clamped;
    WriteThreshold();
    if (clamped == threshold)
        InformValue(message, &message);
    else
        InformCurrent(P_THRESHOLD, &message); // its control snaps back
}

void cCompressor::TypeMessage(const cVXNetMessage& message)
{
    // Any type byte is stored; one past the last has no ratio table and no fixed times, so the
    // ratio and per-type words report it and write nothing (the DSP keeps the words it has).
    const UBYTE type = message.GetUBYTE(0);
    // One byte comes from a control; a recall informs two.
    const bool fromControl = message.GetLength() == 1;
    mType = type;
    const SWORD clamped = ClampThreshold(mThreshold);
    if (fromControl)
        InformRange();
    if (clamped != mThreshold) {
        mThreshold = clamped;
        WriteThreshold();
        if (fromControl)
            InformCurrent(P_THRESHOLD);
    }
    if (type == COMPRESS_16VU && mSoftKnee) {
        mSoftKnee = 0;
        if (fromControl)
            InformCurrent(P_SOFT_KNEE);
        WriteSoftKnee();
    }
    WriteRatio(mRatio);
    SetAutoAttackReleaseHoldAndDelay(true);
    InformValue(message, &message);
}

void cCompressor::SetStatus(const cVXNetMessage& message)
{
    if (!HasPayload(message, 1))
        return;
    const UBYTE version = message.GetUBYTE(0);
    if (version != 2 && version != kStatusVersion) {
        ReportVersion("Mismatched version numbers", version);
        return;
    }
    if (!HasPayload(message, kStatusLength))
        return;
    const UBYTE in = GetRecordFlag(message, 1);
    const SWORD wet = message.GetSWORD(2);
    const SWORD dry = message.GetSWORD(4);
    const UBYTE parallel = GetRecordFlag(message, 6);
    const SWORD gain = message.GetSWORD(7);
    const UWORD attack = message.GetUWORD(9);
    UWORD ratio = message.GetUWORD(15);
    const SWORD threshold = message.GetSWORD(17);
    UBYTE softKnee = GetRecordFlag(message, 19);
    const UWORD release = message.GetUWORD(20);
    const ULONG releaseCoefficient = message.GetULONG(22);
    const ULONG holdCount = message.GetULONG(26);
    // The type is stored as it comes, as a written one is.
    const ULONG type = message.GetUBYTE(30);
    if (!IsRatioValid(ratio)) {
        VX_REPORT_ERROR("%s: ratio 0x%04X is past the %d rows of the ratio table, 0x%04X kept", mObjectName, ratio,
                        kCompressorRatioRows, mRatio.Get());
        ratio = mRatio;
    }
    if (type == COMPRESS_16VU)
        softKnee = 0;

    if (in != mIn || wet != mWet || dry != mDry || parallel != mParallel) {
        mIn = in;
        mWet = wet;
        mDry = dry;
        mParallel = parallel;
        WritePathGains();
        for (const auto parameter : { P_IN, P_WET, P_DRY, P_PARALLEL })
            InformCurrent(parameter);
    }
    if (type != mType || ratio != mRatio || release != mRelease || attack != mAttack) {
        mType = type;
        mRatio = ratio;
        mRelease = release;
        mReleaseCoefficient = releaseCoefficient;
        mAttack = attack;
        mAttackCoefficient = CompressorAttackCoefficient(attack);
        mHoldCount = holdCount;
        WriteRatio(ratio);
        SetAutoAttackReleaseHoldAndDelay(true);
        // Two bytes: the receivers take it as a recall, not as a control's change.
        cVXNetMessage& typeMessage = PrepareInform(MethodOf(P_TYPE), 2);
        typeMessage.SetUBYTE(static_cast<UBYTE>(type), 0);
        typeMessage.SetUBYTE(1, 1);
        InformPrepared();
        for (const auto parameter : { P_RATIO, P_RELEASE, P_ATTACK })
            InformCurrent(parameter);
    }
    if (gain != mGain) {
        mGain = gain;
        WriteGain();
        InformCurrent(P_GAIN);
    }
    const SWORD clamped = ClampThreshold(threshold);
    InformRange();
    if (clamped != mThreshold) {
        mThreshold = clamped;
        WriteThreshold();
        InformCurrent(P_THRESHOLD);
    }
    if (softKnee != mSoftKnee) {
        mSoftKnee = softKnee;
        WriteSoftKnee();
        InformCurrent(P_SOFT_KNEE);
    }
}

void cCompressor::GetStatus(const cVXNetMessage& request)
{
    cVXNetMessage& reply = PrepareStatusReply(request, kStatusLength);
    reply.SetUBYTE(kStatusVersion, 0);
    reply.SetUBYTE(mIn, 1);
    reply.SetSWORD(mWet, 2);
    reply.SetSWORD(mDry, 4);
    reply.SetUBYTE(mParallel, 6);
    reply.SetSWORD(mGain, 7);
    reply.SetUWORD(mAttack, 9);
    reply.SetULONG(mAttackCoefficient, 11);
    reply.SetUWORD(mRatio, 15);
    reply.SetSWORD(mThreshold, 17);
    reply.SetUBYTE(mSoftKnee, 19);
    reply.SetUWORD(mRelease, 20);
    reply.SetULONG(mReleaseCoefficient, 22);
    reply.SetULONG(mHoldCount, 26);
    reply.SetUBYTE(static_cast<UBYTE>(mType.Get()), 30);
    SendPrepared();
}

void cCompressor::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    switch (static_cast<int>(parameterMethod) - kFirstParameterMethod) {
    case P_GAIN: SendUWORD(connectionId, handle, informMethod, SWORDToUWORD(mGain)); break;
    case P_SOFT_KNEE: SendUBYTE(connectionId, handle, informMethod, mSoftKnee); break;
    case P_RATIO: SendUWORD(connectionId, handle, informMethod, mRatio); break;
    case P_ATTACK: SendUWORD(connectionId, handle, informMethod, mAttack); break;
    case P_RELEASE: SendUWORD(connectionId, handle, informMethod, mRelease); break;
    case P_THRESHOLD_RANGE:
        WriteRange(PrepareReply(connectionId, handle, informMethod, kRangeLength),
                   SWORDToUWORD(ThresholdMinimum(mType)), SWORDToUWORD(kThresholdMaximum));
        SendPrepared();
        break;
    case P_THRESHOLD: SendUWORD(connectionId, handle, informMethod, SWORDToUWORD(mThreshold)); break;
    case P_IN: SendUBYTE(connectionId, handle, informMethod, mIn); break;
    case P_TYPE: SendUBYTE(connectionId, handle, informMethod, static_cast<UBYTE>(mType.Get())); break;
    case P_WET: SendUWORD(connectionId, handle, informMethod, SWORDToUWORD(mWet)); break;
    case P_DRY: SendUWORD(connectionId, handle, informMethod, SWORDToUWORD(mDry)); break;
    case P_PARALLEL: SendUBYTE(connectionId, handle, informMethod, mParallel); break;
    default: VX_REPORT_ERROR("UpdateNewObject method undefined"); break;
    }
}
