#include "model/devices/signalgenerator.h"

#include "model/devices/dspm5637x.h"
#include "model/devices/ostranedsps.h"
#include "net/core/coefflookup.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/files/markedrecords.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace {

// Equates of the generator's DSP words.
constexpr UWORD kGeneratorSineLevelEquate = 197;
constexpr UWORD kGeneratorNoiseLevelEquate = 198;
constexpr UWORD kGeneratorOscillatorWord0Equate = 35;
constexpr UWORD kGeneratorOscillatorWord1Equate = 36;
constexpr UWORD kGeneratorOscillatorSineEquate = 37;
constexpr UWORD kGeneratorOscillatorCosineEquate = 38;
constexpr UWORD kGeneratorOscillatorStartEquate = 6;
constexpr UWORD kGeneratorFilterBlockEquate = 196;

// The records between the markers: type (4 bytes), frequency code, stored level, mute.
constexpr std::size_t kGeneratorType = 0;
constexpr std::size_t kGeneratorFrequency = 4;
constexpr std::size_t kGeneratorLevel = 6;
constexpr std::size_t kGeneratorMute = 8;
constexpr std::size_t kGeneratorRecordBytes = 9;

constexpr double kGeneratorSampleRate = 48000.0;
constexpr double kGeneratorTwoPi = 6.283185308;
constexpr double kGeneratorPi = 3.141592654;
constexpr double kGeneratorScale = 8388608.0;

// Two sections of b2, b1, -a2, -a1, b0, halved; the second a plain gain.
constexpr tSignalGeneratorFilterBlock kGeneratorWhiteNoise = {
    0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00400000,
    0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00040000,
};
constexpr tSignalGeneratorFilterBlock kGeneratorPinkNoise = {
    0xFFFF6EEB, 0x0000F121, 0x002738DB, 0x00188304, 0x00018237,
    0x00200EE0, 0xFFBC8CA5, 0xFFFD0ACA, 0x0006EDDB, 0x00236BD3,
};

// A DSP word, truncated toward zero; a value beyond the 32 bits saturates.
ULONG GeneratorWord(double value)
{
    const double word = std::trunc(value);
    if (std::isnan(word))
        return 0;
    if (word <= -2147483648.0)
        return static_cast<ULONG>(std::numeric_limits<SLONG>::min());
    if (word > 2147483647.0)
        return static_cast<ULONG>(std::numeric_limits<SLONG>::max());
    return static_cast<ULONG>(static_cast<SLONG>(word));
}

} // namespace

// --- Driver ----------------------------------------------------------------------------------

cSignalGeneratorDriver::cSignalGeneratorDriver(cBatteryBackedSRAMManager* sram)
    : mDSP(gDSPTable[kDSP])
    , mSineLevel(cOstraneDSPs::GetEquateValue(kGeneratorSineLevelEquate))
    , mNoiseLevel(cOstraneDSPs::GetEquateValue(kGeneratorNoiseLevelEquate))
    , mOscillatorWord0(cOstraneDSPs::GetEquateValue(kGeneratorOscillatorWord0Equate))
    , mOscillatorWord1(cOstraneDSPs::GetEquateValue(kGeneratorOscillatorWord1Equate))
    , mOscillatorSine(cOstraneDSPs::GetEquateValue(kGeneratorOscillatorSineEquate))
    , mOscillatorCosine(cOstraneDSPs::GetEquateValue(kGeneratorOscillatorCosineEquate))
    , mOscillatorStart(cOstraneDSPs::GetEquateValue(kGeneratorOscillatorStartEquate))
    , mFilterBlock(cOstraneDSPs::GetEquateValue(kGeneratorFilterBlockEquate))
{
    mManager = std::make_unique<cSignalGeneratorManager>(this, sram);
}

cSignalGeneratorDriver::~cSignalGeneratorDriver()
{
    mManager.reset();
}

void cSignalGeneratorDriver::WriteY(ULONG address, ULONG value)
{
    if (mDSP)
        mDSP->WriteULONGYMem(address, value);
}

void cSignalGeneratorDriver::WriteFilterBlock(const tSignalGeneratorFilterBlock& words)
{
    for (int i = 0; i < kSignalGeneratorFilterWords; ++i)
        WriteY(mFilterBlock + static_cast<ULONG>(i), words[static_cast<std::size_t>(i)]);
}

void cSignalGeneratorDriver::WriteOscillator(ULONG cosine, ULONG sine)
{
    WriteY(mOscillatorWord1, 0);
    WriteY(mOscillatorSine, sine);
    WriteY(mOscillatorCosine, cosine);
    WriteY(mOscillatorWord0, mOscillatorStart);
}

void cSignalGeneratorDriver::WriteLevels(ULONG sineLevel, ULONG noiseLevel)
{
    WriteY(mNoiseLevel, noiseLevel);
    WriteY(mSineLevel, sineLevel);
}

// --- Manager ---------------------------------------------------------------------------------

cSignalGeneratorManager::cSignalGeneratorManager(cSignalGeneratorDriver* driver, cBatteryBackedSRAMManager* sram)
    : cNetObject(kObjectName, kNumberOfParameters, false, false)
    , mDriver(driver)
{
    // Type, frequency, level and mute are values; there are no events.
    MarkParameterKinds();
    bool fresh = false;
    mRecords = AllocateMarkedRecords(sram, kGeneratorRecordBytes, kStartMarker, kEndMarker, mOwnRecords, fresh);
    if (fresh) {
        WriteRecordField<ULONG>(mRecords, kGeneratorType, SIGNAL_SINE);
        WriteRecordField<UWORD>(mRecords, kGeneratorFrequency, kDefaultFrequency);
        WriteRecordField<SWORD>(mRecords, kGeneratorLevel, kDefaultLevel);
        WriteRecordField<UBYTE>(mRecords, kGeneratorMute, 0);
    }
    OnSignalTypeChange();
    OnFrequencyChange();
    LevelStep();
    MuteStep();
}

cSignalGeneratorManager::~cSignalGeneratorManager()
{
    Unregister();
}

ULONG cSignalGeneratorManager::GetSignalType() const
{
    return ReadRecordField<ULONG>(mRecords, kGeneratorType);
}

UWORD cSignalGeneratorManager::GetFrequencyCode() const
{
    return ReadRecordField<UWORD>(mRecords, kGeneratorFrequency);
}

SWORD cSignalGeneratorManager::GetLevel() const
{
    return ReadRecordField<SWORD>(mRecords, kGeneratorLevel);
}

bool cSignalGeneratorManager::GetMute() const
{
    return ReadRecordField<UBYTE>(mRecords, kGeneratorMute) != 0;
}

UWORD cSignalGeneratorManager::LevelToNetwork(SWORD stored)
{
    return SWORDToUWORD(static_cast<SWORD>(std::min<int>(stored + kLevelOffset, 0x7FFF)));
}

SWORD cSignalGeneratorManager::LevelFromNetwork(UWORD value)
{
    const SWORD level = UWORDToSWORD(value);
    // Off stays off; a level so low that taking the offset off would wrap is off as well.
    if (level == cCoeffLookup::kLevelOff || level - kLevelOffset < cCoeffLookup::kLevelOff)
        return cCoeffLookup::kLevelOff;
    return static_cast<SWORD>(level - kLevelOffset);
}

void cSignalGeneratorManager::OscillatorWords(double hertz, ULONG& cosine, ULONG& sine)
{
    const double phase = kGeneratorTwoPi * hertz / kGeneratorSampleRate;
    sine = GeneratorWord(std::sin(phase) * kGeneratorScale);
    cosine = GeneratorWord(std::cos(phase) * kGeneratorScale);
}

tSignalGeneratorFilterBlock cSignalGeneratorManager::BandPassBlock(double hertz)
{
    const double g = std::pow(10.0, 1.95 - 0.5 * std::log10(hertz));
    const float w = static_cast<float>(kGeneratorTwoPi * hertz);
    const float k = static_cast<float>(w / std::tan(kGeneratorPi * hertz / kGeneratorSampleRate));
    const double c = std::bit_cast<float>(0x3E6ADD59u);
    const double wd = w;
    const double kd = k;
    const double d = 2.0 * (kd * kd + c * wd * kd + wd * wd);
    tSignalGeneratorFilterBlock block {};
    block[0] = GeneratorWord(-kGeneratorScale * c * wd * kd / d);
    block[1] = 0;
    block[2] = GeneratorWord(-kGeneratorScale * (kd * kd - c * wd * kd + wd * wd) / d);
    block[3] = GeneratorWord(kGeneratorScale * (2.0 * kd * kd - 2.0 * wd * wd) / d);
    block[4] = GeneratorWord(kGeneratorScale * c * wd * kd / d);
    block[9] = GeneratorWord(kGeneratorScale * g / 32.0);
    return block;
}

const tSignalGeneratorFilterBlock& cSignalGeneratorManager::WhiteNoiseBlock()
{
    return kGeneratorWhiteNoise;
}

const tSignalGeneratorFilterBlock& cSignalGeneratorManager::PinkNoiseBlock()
{
    return kGeneratorPinkNoise;
}

void cSignalGeneratorManager::LevelStep()
{
    if (GetMute())
        return;
    const ULONG level = static_cast<ULONG>(cCoeffLookup::Shared().GetCoefficient(GetLevel()));
    if (GetSignalType() == SIGNAL_SINE)
        mDriver->WriteLevels(level, 0);
    else
        mDriver->WriteLevels(0, level);
}

void cSignalGeneratorManager::MuteStep()
{
    if (GetMute())
        mDriver->WriteLevels(0, 0);
    else
        LevelStep();
}

void cSignalGeneratorManager::OnSignalTypeChange()
{
    LevelStep();
    const ULONG type = GetSignalType();
    switch (type) {
    case SIGNAL_SINE:
        OnFrequencyChange();
        break;
    case SIGNAL_WHITE_NOISE:
        mDriver->WriteFilterBlock(kGeneratorWhiteNoise);
        break;
    case SIGNAL_PINK_NOISE:
        mDriver->WriteFilterBlock(kGeneratorPinkNoise);
        break;
    case SIGNAL_BAND_PASS_NOISE:
        mDriver->WriteFilterBlock(BandPassBlock(UWORDToFrequency(GetFrequencyCode())));
        break;
    default:
        VX_REPORT_ERROR("Unknown SignalType = %d", static_cast<int>(type));
        break;
    }
}

void cSignalGeneratorManager::OnFrequencyChange()
{
    const ULONG type = GetSignalType();
    switch (type) {
    case SIGNAL_SINE: {
        ULONG cosine = 0;
        ULONG sine = 0;
        OscillatorWords(UWORDToFrequency(GetFrequencyCode()), cosine, sine);
        mDriver->WriteOscillator(cosine, sine);
        break;
    }
    case SIGNAL_WHITE_NOISE:
    case SIGNAL_PINK_NOISE:
        break;
    case SIGNAL_BAND_PASS_NOISE:
        mDriver->WriteFilterBlock(BandPassBlock(UWORDToFrequency(GetFrequencyCode())));
        break;
    default:
        VX_REPORT_ERROR("Unknown SignalType = %d", static_cast<int>(type));
        break;
    }
}

void cSignalGeneratorManager::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    switch (method) {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        VX_REPORT_ERROR("Signal Generator should not be store in a patch (because it's not mix config aware)");
        SetStatus(message);
        return;
    default:
        break;
    }
    const int index = static_cast<int>(method) - kFirstParameterMethod;
    if (index < 0 || index >= kNumberOfParameters) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!CheckParameterPayload(mObjectName, message, kRanges[index]))
        return;
    const UWORD before = NetworkValue(index);
    switch (index) {
    case P_SIGNAL_TYPE:
        WriteRecordField<ULONG>(mRecords, kGeneratorType, message.GetUBYTE(0));
        OnSignalTypeChange();
        break;
    case P_FREQUENCY:
        WriteRecordField<UWORD>(mRecords, kGeneratorFrequency, message.GetUWORD(0));
        OnFrequencyChange();
        break;
    case P_LEVEL:
        WriteRecordField<SWORD>(mRecords, kGeneratorLevel, LevelFromNetwork(message.GetUWORD(0)));
        LevelStep();
        break;
    default:
        WriteRecordField<UBYTE>(mRecords, kGeneratorMute, BoolToUBYTE(UBYTEToBool(message.GetUBYTE(0))));
        MuteStep();
        break;
    }
    InformSetting(index, before, &message);
}

UWORD cSignalGeneratorManager::NetworkValue(int parameter) const
{
    switch (parameter) {
    case P_SIGNAL_TYPE:
        return static_cast<UWORD>(GetSignalType() & 0xFF);
    case P_FREQUENCY:
        return GetFrequencyCode();
    case P_LEVEL:
        return LevelToNetwork(GetLevel());
    default:
        return BoolToUBYTE(GetMute());
    }
}

void cSignalGeneratorManager::InformSetting(int parameter, UWORD before, const cVXNetMessage* cause)
{
    const UWORD value = NetworkValue(parameter);
    const UWORD width = NetworkWidth(parameter);
    const bool takenAsWritten = cause
        && (width == 2 ? cause->GetUWORD(0) == value : cause->GetUBYTE(0) == static_cast<UBYTE>(value));
    if (value == before && (!cause || takenAsWritten))
        return;
    cVXNetMessage& inform = PrepareInform(mScratch, MethodOf(cParameterIndex(parameter)), width);
    if (width == 2)
        inform.SetUWORD(value, 0);
    else
        inform.SetUBYTE(static_cast<UBYTE>(value), 0);
    InformValue(inform, cause);
}

void cSignalGeneratorManager::SetStatus(const cVXNetMessage& message)
{
    if (message.GetLength() < 1 || message.GetUBYTE(0) != kStatusVersion) {
        VX_REPORT_ERROR("Mismatched version numbers");
        return;
    }
    if (message.GetLength() < kStatusLength) {
        VX_REPORT_ERROR("%s: status needs %u bytes, got %u", mObjectName, kStatusLength, message.GetLength());
        return;
    }
    UWORD before[kNumberOfParameters];
    for (int parameter = 0; parameter < kNumberOfParameters; ++parameter)
        before[parameter] = NetworkValue(parameter);
    WriteRecordField<ULONG>(mRecords, kGeneratorType, message.GetUBYTE(1));
    WriteRecordField<UWORD>(mRecords, kGeneratorFrequency, message.GetUWORD(2));
    WriteRecordField<SWORD>(mRecords, kGeneratorLevel, message.GetSWORD(4));
    WriteRecordField<UBYTE>(mRecords, kGeneratorMute, BoolToUBYTE(message.GetUBYTE(6) != 0));
    OnSignalTypeChange();
    MuteStep();
    OnFrequencyChange();
    // A status is a change of the generator's own: only the settings it changed are told.
    for (int parameter = 0; parameter < kNumberOfParameters; ++parameter)
        InformSetting(parameter, before[parameter], nullptr);
}

void cSignalGeneratorManager::GetStatus(const cVXNetMessage& request)
{
    cVXNetMessage& reply = PrepareReply(request.GetConnectionId(), request.GetSource(), M_REPLY_OK, kStatusLength);
    reply.SetUBYTE(kStatusVersion, 0);
    reply.SetUBYTE(static_cast<UBYTE>(GetSignalType()), 1);
    reply.SetUWORD(GetFrequencyCode(), 2);
    reply.SetSWORD(GetLevel(), 4);
    reply.SetUBYTE(BoolToUBYTE(GetMute()), 6);
    SendNetMessage(reply);
}

void cSignalGeneratorManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod,
                                              cParameterMethod parameterMethod)
{
    switch (static_cast<int>(parameterMethod) - kFirstParameterMethod) {
    case 0:
        PrepareReply(connectionId, handle, informMethod, 1).SetUBYTE(static_cast<UBYTE>(GetSignalType()), 0);
        break;
    case 1:
        PrepareReply(connectionId, handle, informMethod, 2).SetUWORD(GetFrequencyCode(), 0);
        break;
    case 2:
        PrepareReply(connectionId, handle, informMethod, 2).SetUWORD(LevelToNetwork(GetLevel()), 0);
        break;
    case 3:
        PrepareReply(connectionId, handle, informMethod, 1).SetUBYTE(BoolToUBYTE(GetMute()), 0);
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
    SendNetMessage(mReplyMessage);
}
