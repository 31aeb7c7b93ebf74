#include "model/fx/fxmanagernetobject.h"

#include "net/records/monitormanagerparameters.h"
#include "model/devices/ostranedsps.h"
#include "model/fx/fxcodeimages.h"
#include "model/fx/fxconversions.h"
#include "model/fx/fxglobaltaptempo.h"
#include "model/fx/fxmanagerdriver.h"
#include "model/fx/fxtaputility.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/systembuilder.h"
#include "net/records/audiocoreobjectnames.h"

#include <algorithm>
#include <cstring>

namespace {

// The load claims of the eight units, shared by their FX managers (all on the message pump). A
// unit of 0-1 does not stop and load while one of 2-3 holds a claim, and the other way round;
// likewise 4-5 and 6-7.
bool gFXLoadClaims[cFXManagerDriver::kNumberOfUnits] = {};
constexpr UBYTE kFXClaimPartnerA[cFXManagerDriver::kNumberOfUnits] = { 2, 2, 0, 0, 6, 6, 4, 4 };
constexpr UBYTE kFXClaimPartnerB[cFXManagerDriver::kNumberOfUnits] = { 3, 3, 1, 1, 7, 7, 5, 5 };

// Wet gains (1/256 dB) of the mixes 0 to 44; the dry gain of mix m is entry 44 - m.
constexpr GAIN kFXWetDryGains[cFXManagerNetObject::kMaxMix + 1] = {
    0,     -25,   -51,   -102,  -128,  -204,  -256,  -307,  -332,  -358,  -409,  -460,  -512,  -563,   -614,
    -665,  -716,  -768,  -793,  -832,  -896,  -960,  -1024, -1088, -1152, -1280, -1536, -1792, -2048,  -2304,
    -2560, -2816, -3072, -3328, -3584, -3840, -4096, -4352, -4608, -4864, -5120, -5632, -6144, -7680, -32767,
};

constexpr UWORD kFXStatusNameOffset = 3;
constexpr UWORD kFXStatusFirstPageOffset = 22;
constexpr UWORD kFXStatusMixOffset = 70;
constexpr UWORD kFXStatusSecondPageOffset = 72;
constexpr const char* kFXEmptyName = "Empty Rack";
constexpr const char* kFXMonitorManager = sMonitorManagerParameters::kObjectName;

} // namespace

cFXManagerNetObject::cFXManagerNetObject(const char* name, cFXManagerDriver* driver, cDSPM5637x* dsp, UBYTE unit,
                                         cFXGlobalTapTempo* tapTempo, cBatteryBackedSRAMManager* sram)
    : cProcessingObject(name, kNumberOfParameters, true)
    , mDriver(driver)
    , mGlobalTapTempoObject(tapTempo)
    , mFXNum(unit)
    , mDSP(dsp)
    , mRecord(sram, name)
{
    // The listen request is an event, told each time it is made; the rest are values.
    MarkParameterKinds({ { IndexOf(kListenParameter) } });
    mMarkers.AllocateFirst(mRecord);
    mRecord.Bind(mProgramType);
    mRecord.Bind(mValues, kFXParameterSlots);
    mRecord.Bind(mName, kNameFieldLength);
    mRecord.Bind(mMix);
    mRecord.Bind(mStatusVersion);
    mMarkers.AllocateSecond(mRecord);
    if (!mMarkers.Check()) {
        ResetRecord();
        mMarkers.Write();
    }
    // A record whose markers survived but whose fields cannot be right is taken as far as it goes.
    if (mProgramType.Get() >= kNumberOfFXProgramTypes) {
        VX_REPORT_ERROR("%s: stored program type %u out of range, empty rack used", mObjectName, mProgramType.Get());
        mProgramType = static_cast<ULONG>(IFX_EMPTY_RACK);
    }
    if (mStatusVersion.Get() < 1 || mStatusVersion.Get() > 3)
        mStatusVersion = kDefaultStatusVersion;
    mName[kNameFieldLength - 1] = '\0';
    for (UBYTE slot = 0; slot < kFXParameterSlots; ++slot)
        ClampToRange(slot);

    mGlobalTapTempo = mGlobalTapTempoObject ? mGlobalTapTempoObject->GetPeriod() : 0;
    std::fill(std::begin(mParameterChanged), std::end(mParameterChanged), true);

    const ULONG bandBase = cOstraneDSPs::GetEquateValue(kPEQBandEquates[mFXNum & 1]);
    mPEQTransferAddr = cOstraneDSPs::GetEquateValue(kPEQTransferEquate);
    for (UBYTE band = 0; band < kNumberOfPEQBands; ++band) {
        mPEQBandAddress[band] = bandBase + 5u * band;
        mPEQBands[band] = sFXPEQBand { 0x8000, 0x8F63, 617, 0 };
        UpdatePEQBand(band);
    }

    AddParameterLinkingCommand(mObjectName, kListenParameter, kFXMonitorManager,
                               sMonitorManagerParameters::Method(sMonitorManagerParameters::P_LISTEN), false, 0, 0);
    // The driver is still bypassed: the gains take effect when the unit is enabled.
    UpdateWetDry();
}

cFXManagerNetObject::~cFXManagerNetObject()
{
    Unregister();
    if (mFXNum < cFXManagerDriver::kNumberOfUnits)
        gFXLoadClaims[mFXNum] = false;
}

void cFXManagerNetObject::ResetRecord()
{
    mProgramType = static_cast<ULONG>(IFX_EMPTY_RACK);
    mStatusVersion = kDefaultStatusVersion;
    for (UWORD i = 0; i < kNameFieldLength; ++i)
        mName[i] = '\0';
    for (std::size_t i = 0; kFXEmptyName[i] != '\0'; ++i)
        mName[i] = kFXEmptyName[i];
    for (UBYTE slot = 0; slot < kFXParameterSlots; ++slot)
        mValues[slot] = UWORD(0);
    mMix = UWORD(kDefaultMix);
}

bool cFXManagerNetObject::HoldsLoadClaim(UBYTE unit)
{
    return unit < cFXManagerDriver::kNumberOfUnits && gFXLoadClaims[unit];
}

UWORD cFXManagerNetObject::GetStoredValue(UBYTE slot) const
{
    return slot < kFXParameterSlots ? mValues[slot].Get() : 0;
}

void cFXManagerNetObject::GetProgramName(char name[kNameFieldLength]) const
{
    for (UWORD i = 0; i < kNameFieldLength; ++i)
        name[i] = mName[i].Get();
    name[kNameFieldLength - 1] = '\0';
}

// Messages ---------------------------------------------------------------------------------------

void cFXManagerNetObject::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    switch (method) {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message, nullptr);
        return;
    case M_ALL_GET_CURRENT_STORE:
        WriteStatus(PrepareStatusReply(message, StatusLength()));
        SendPrepared();
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mSceneSafe && !mRecallFiltered)
            SetStatus(message, nullptr);
        return;
    case kStatusParameter:
        SetStatus(message, &message);
        return;
    case kNameParameter:
        SetName(message);
        return;
    case kMixParameter:
        SetMix(message);
        return;
    default:
        break;
    }
    if (method >= kFirstValueParameter && method < kFirstValueParameter + kFXParameterSlots) {
        SetSlotValue(static_cast<UBYTE>(method - kFirstValueParameter), message);
    } else if (method >= kFirstParameterMethod && method <= kStatusParameter) {
        // The program type, the ranges and the listen request are not set by a message: a write is
        // reported. A listen request is passed on unchanged (to "Monitor Manager" through its link).
        // A program type or a range is not: every subscriber would show a program or a range the
        // unit does not run. Its writer is told the program type or range in force instead, as
        // the writer of any value not taken is.
        VX_REPORT_ERROR("FXManager control parameters setting - NYI");
        VX_REPORT_ERROR("Method 0x%X, Length 0x%X", method, message.GetLength());
        // A listen request is {code, unit} or {0}: a longer payload is cut to its two bytes.
        if (method != kListenParameter) {
            if (!HoldsWritten(message))
                message.SetRefused();
        }
        else if (CheckRecordPayload(mObjectName, message, std::min<UWORD>(std::max<UWORD>(message.GetLength(), 1), 2), {}))
            InformEvent(message);
    } else {
        cNetObject::EntrypointMessage(message);
    }
}

sParameterRange cFXManagerNetObject::GetSlotRange(UBYTE slot) const
{
    const ULONG program = mProgramType.Get();
    const sIFXDSPParameterType type = cFXProgramDefine::GetSlotParameterType(program, slot);
    UWORD lowest = type.mMinimum;
    UWORD highest = std::max(type.mMinimum, type.mMaximum);
    // The panels post a fixed slot's own value to it. A program may fix a slot below or above
    // what its type offers the user (the tremolo's pan depth): that value is no fault of the
    // sender and is taken without a report; the range rules then keep the stored value within
    // the type's range as for any other value.
    const sIFXCCParameter parameter = cFXProgramDefine::GetParameter(program, slot);
    if (parameter.IsFixed()) {
        const UWORD fixed = static_cast<UWORD>(parameter.mFixedValue & 0xFFFF);
        lowest = std::min(lowest, fixed);
        highest = std::max(highest, fixed);
    }
    return sParameterRange::ClampedWord(lowest, highest);
}

// A value that was clamped, by its range or by a rule of the program, goes back to the sender as
// well, so that its control shows what is kept (also when what is kept is the value held). A write
// of the value already kept is told to nobody: everyone was told that value when it was stored (a
// link that hands a recalled value on after the status would otherwise have it told to the others
// a second time). The mix and the name follow the same rule.
void cFXManagerNetObject::SetSlotValue(UBYTE slot, cVXNetMessage& message)
{
    const UWORD sent = message.GetLength() >= 2 ? message.GetUWORD(0) : 0;
    if (!CheckParameterPayload(mObjectName, message, GetSlotRange(slot)))
        return;
    StoreValue(slot, message.GetUWORD(0));
    if (ForceParameterIntoRange(slot))
        message.SetUWORD(mValues[slot].Get(), 0);
    InformWrittenWord(message, sent);
}

void cFXManagerNetObject::SetMix(cVXNetMessage& message)
{
    const UWORD sent = message.GetLength() >= 2 ? message.GetUWORD(0) : 0;
    // Any mix is stored; one past the table is reported when its gains are looked up, and none
    // are written.
    if (!CheckParameterPayload(mObjectName, message, sParameterRange::Raw(2)))
        return;
    mMix = message.GetUWORD(0);
    UpdateWetDry();
    InformWrittenWord(message, sent);
}

void cFXManagerNetObject::SetName(cVXNetMessage& message)
{
    if (!CheckNamePayload(mObjectName, message, kNameFieldLength, kNameLength))
        return;
    char name[kNameFieldLength] = {};
    message.GetString(0, name, sizeof name);
    cVXNetMessage written(message);
    // A name cut to its field was not taken as written.
    written.SetClamped(message.WasClamped());
    for (UWORD i = 0; i < kNameFieldLength; ++i) {
        mName[i] = name[i];
        // The others are told the name as stored, with its terminator.
        message.SetUBYTE(static_cast<UBYTE>(name[i]), i);
    }
    InformValue(message, &written);
}

void cFXManagerNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    if (parameterMethod >= kFirstValueParameter && parameterMethod < kFirstValueParameter + kFXParameterSlots) {
        SendUWORD(connectionId, handle, informMethod, mValues[parameterMethod - kFirstValueParameter].Get());
        return;
    }
    if (parameterMethod >= kFirstRangeParameter && parameterMethod < kFirstRangeParameter + kFXParameterSlots) {
        WriteSlotRange(PrepareReply(connectionId, handle, informMethod, kRangeLength),
                       static_cast<UBYTE>(parameterMethod - kFirstRangeParameter));
        SendPrepared();
        return;
    }
    switch (parameterMethod) {
    case kProgramTypeParameter:
        SendUWORD(connectionId, handle, informMethod, static_cast<UWORD>(mProgramType.Get()));
        break;
    case kNameParameter: {
        char name[kNameFieldLength];
        GetProgramName(name);
        SendValue(connectionId, handle, informMethod, reinterpret_cast<const UBYTE*>(name), kNameFieldLength);
        break;
    }
    case kMixParameter:
        SendUWORD(connectionId, handle, informMethod, mMix.Get());
        break;
    case kStatusParameter:
        WriteStatus(PrepareReply(connectionId, handle, informMethod, StatusLength()));
        SendPrepared();
        break;
    default:
        VX_REPORT_ERROR("IFX Method %X undefined at this level", parameterMethod.Value());
        break;
    }
}

// Status -----------------------------------------------------------------------------------------

UWORD cFXManagerNetObject::StatusLength() const
{
    return mStatusVersion.Get() == 3 ? kStatusLengthV3 : kStatusLengthV2;
}

void cFXManagerNetObject::WriteStatus(cVXNetMessage& message) const
{
    message.SetUBYTE(mStatusVersion.Get(), 0);
    message.SetUWORD(static_cast<UWORD>(mProgramType.Get()), 1);
    char name[kNameFieldLength];
    GetProgramName(name);
    for (UWORD i = 0; i < kNameFieldLength; ++i)
        message.SetUBYTE(static_cast<UBYTE>(name[i]), static_cast<UWORD>(kFXStatusNameOffset + i));
    for (UBYTE slot = 0; slot < kFXSlotsPerPage; ++slot)
        message.SetUWORD(mValues[slot].Get(), static_cast<UWORD>(kFXStatusFirstPageOffset + 2 * slot));
    message.SetUWORD(mMix.Get(), kFXStatusMixOffset);
    if (message.GetLength() >= kStatusLengthV3)
        for (UBYTE slot = kFXSlotsPerPage; slot < kFXParameterSlots; ++slot)
            message.SetUWORD(mValues[slot].Get(),
                             static_cast<UWORD>(kFXStatusSecondPageOffset + 2 * (slot - kFXSlotsPerPage)));
}

void cFXManagerNetObject::SetStatus(const cVXNetMessage& message, const cVXNetMessage* cause)
{
    if (!HasPayload(message, 1))
        return;
    const UBYTE version = message.GetUBYTE(0);
    if (version < 1 || version > 3) {
        VX_REPORT_ERROR("SetStatus unhandled version number: %d", version);
        return;
    }
    // The whole layout of the version must be there before anything is applied.
    const UWORD needed = version == 1 ? kStatusLengthV1 : version == 2 ? kStatusLengthV2 : kStatusLengthV3;
    if (!HasPayload(message, needed))
        return;

    // A status that brings what is held changes nothing (the values it is made of may have been
    // told one by one since the status was last told).
    bool asHeld = false;
    if (version == mStatusVersion.Get() && needed == StatusLength()) {
        cVXNetMessage held(needed);
        WriteStatus(held);
        asHeld = std::memcmp(held.GetPayloadPointer(0), message.GetPayloadPointer(0), needed) == 0;
    }

    mStatusVersion = version;
    ULONG program = message.GetUWORD(1);
    if (program >= kNumberOfFXProgramTypes) {
        mStatusVersion = kDefaultStatusVersion;
        program = IFX_EMPTY_RACK;
    }
    if (program != mProgramType.Get())
        mProgramChangePending = true;
    mProgramType = program;

    char name[kNameFieldLength] = {};
    message.GetString(kFXStatusNameOffset, name, sizeof name);
    if (IsPrintableName(name, sizeof name)) {
        for (UWORD i = 0; i < kNameFieldLength; ++i)
            mName[i] = name[i];
    } else {
        VX_REPORT_ERROR("%s: program name in the status holds a control character; the name is kept", mObjectName);
    }

    const auto take = [this](UBYTE slot, UWORD value) {
        if (mProgramChangePending) {
            mValues[slot] = value;
            mParameterChanged[slot] = true;
        } else {
            StoreValue(slot, value);
        }
    };
    for (UBYTE slot = 0; slot < kFXSlotsPerPage; ++slot)
        take(slot, message.GetUWORD(static_cast<UWORD>(kFXStatusFirstPageOffset + 2 * slot)));

    // The layout follows the version the message has (a version-1 status has no mix).
    if (version == 1) {
        mMix = UWORD(kDefaultMix);
        mStatusVersion = kDefaultStatusVersion;
    } else {
        mMix = message.GetUWORD(kFXStatusMixOffset);
    }
    UpdateWetDry();

    for (UBYTE slot = kFXSlotsPerPage; slot < kFXParameterSlots; ++slot) {
        const UWORD value = version == 3
                                ? message.GetUWORD(static_cast<UWORD>(kFXStatusSecondPageOffset
                                                                      + 2 * (slot - kFXSlotsPerPage)))
                                : 0;
        take(slot, value);
    }
    for (UBYTE slot = 0; slot < kFXParameterSlots; ++slot)
        ClampToRange(slot);

    // A delay locked to the global tempo follows it on the next tick.
    if (cFXTapUtility::HasGlobalTempoLock(program)) {
        const UBYTE lock = cFXProgramDefine::GetParameterIndex(program, IFX_PARAM_LOCK_GLOBAL, 0);
        if (FXSwitchOn(mValues[lock].Get()))
            mParameterChanged[lock] = true;
    }

    // The status and every value it holds are told by the bus's rule: a value the recall left as
    // it was is told nobody, and the writer of a status (`cause`) is told a part only when it was
    // not kept as the status said it (a value clamped, a name cut); what the status does not
    // carry (the ranges, the second page of an older version) it is taken to know.
    const auto tell = [&](cVXNetMessage& value, const UBYTE* written, UWORD length) {
        if (!cause) {
            InformValue(value, nullptr);
            return;
        }
        cVXNetMessage part(*cause);
        part.SetMethod(value.GetMethod());
        part.SetLength(length);
        std::memcpy(part.GetPayloadPointer(0), written, length);
        InformValue(value, &part);
    };
    const auto tellKept = [&](cVXNetMessage& value) { tell(value, value.GetPayloadPointer(0), value.GetLength()); };
    const auto tellWord = [&](cVXNetMessage& value, UWORD offset) {
        tell(value, message.GetPayloadPointer(offset), 2);
    };
    // The status itself is told as the unit now holds it (its version, length, program, name and
    // clamped values), the one it answers: a version-1 status or one naming an unknown program is
    // kept as a version-2 record of 72 bytes.
    cVXNetMessage& status = PrepareStatusInform(kStatusParameter, StatusLength());
    WriteStatus(status);
    if (!asHeld)
        InformValue(status, cause);
    cVXNetMessage& type = PrepareStatusInform(kProgramTypeParameter, 2);
    type.SetUWORD(static_cast<UWORD>(program), 0);
    tellWord(type, 1);
    cVXNetMessage& nameMessage = PrepareStatusInform(kNameParameter, kNameFieldLength);
    GetProgramName(name);
    for (UWORD i = 0; i < kNameFieldLength; ++i)
        nameMessage.SetUBYTE(static_cast<UBYTE>(name[i]), i);
    tell(nameMessage, message.GetPayloadPointer(kFXStatusNameOffset), kNameFieldLength);
    for (UBYTE slot = 0; slot < kFXParameterSlots; ++slot) {
        WriteSlotRange(PrepareStatusInform(kFirstRangeParameter + slot, kRangeLength), slot);
        tellKept(mStatusInform);
        cVXNetMessage& value = PrepareStatusInform(kFirstValueParameter + slot, 2);
        value.SetUWORD(mValues[slot].Get(), 0);
        if (slot < kFXSlotsPerPage)
            tellWord(value, static_cast<UWORD>(kFXStatusFirstPageOffset + 2 * slot));
        else if (version == 3)
            tellWord(value, static_cast<UWORD>(kFXStatusSecondPageOffset + 2 * (slot - kFXSlotsPerPage)));
        else
            tellKept(value);
    }
    cVXNetMessage& mix = PrepareStatusInform(kMixParameter, 2);
    mix.SetUWORD(mMix.Get(), 0);
    if (version == 1)
        tellKept(mix);
    else
        tellWord(mix, kFXStatusMixOffset);
}

cVXNetMessage& cFXManagerNetObject::PrepareStatusInform(cParameterMethod method, UWORD length)
{
    mStatusInform.SetConnectionId(kNoConnection);
    mStatusInform.SetSource(GetHandle());
    mStatusInform.SetDestination(kNoHandle);
    mStatusInform.SetMethod(method);
    mStatusInform.SetLength(length);
    return mStatusInform;
}

bool cFXManagerNetObject::HoldsWritten(const cVXNetMessage& message) const
{
    const UWORD method = message.GetMethod();
    cVXNetMessage held(method == kProgramTypeParameter ? 2 : kRangeLength);
    if (method == kProgramTypeParameter)
        held.SetUWORD(static_cast<UWORD>(mProgramType.Get()), 0);
    else
        WriteSlotRange(held, static_cast<UBYTE>(method - kFirstRangeParameter));
    return message.GetLength() == held.GetLength()
           && std::memcmp(message.GetPayloadPointer(0), held.GetPayloadPointer(0), held.GetLength()) == 0;
}

void cFXManagerNetObject::WriteSlotRange(cVXNetMessage& message, UBYTE slot) const
{
    const sIFXDSPParameterType type = cFXProgramDefine::GetSlotParameterType(mProgramType.Get(), slot);
    ::WriteRange(message, type.mMinimum, type.mMaximum);
}

bool cFXManagerNetObject::StoreValue(UBYTE slot, UWORD value)
{
    if (mValues[slot].Get() == value)
        return false;
    mValues[slot] = value;
    mParameterChanged[slot] = true;
    return true;
}

bool cFXManagerNetObject::ClampToRange(UBYTE slot)
{
    const sIFXDSPParameterType type = cFXProgramDefine::GetSlotParameterType(mProgramType.Get(), slot);
    return StoreValue(slot, cFXProgramDefine::LimitValue(mValues[slot].Get(), type.mMinimum, type.mMaximum));
}

void cFXManagerNetObject::InformSlotRangeAndValue(UBYTE slot)
{
    WriteSlotRange(PrepareStatusInform(kFirstRangeParameter + slot, kRangeLength), slot);
    InformValue(mStatusInform, nullptr);
    PrepareStatusInform(kFirstValueParameter + slot, 2).SetUWORD(mValues[slot].Get(), 0);
    InformValue(mStatusInform, nullptr);
}

// Wet and dry ------------------------------------------------------------------------------------

bool cFXManagerNetObject::GetWetDryGains(GAIN& wet, GAIN& dry, UWORD mix) const
{
    if (mix > kMaxMix) {
        VX_REPORT_ERROR("Value Out of Range = %d", mix);
        return false;
    }
    wet = kFXWetDryGains[mix];
    dry = kFXWetDryGains[kMaxMix - mix];
    return true;
}

void cFXManagerNetObject::UpdateWetDry()
{
    GAIN wet = 0;
    GAIN dry = 0;
    if (GetWetDryGains(wet, dry, mMix.Get()))
        mDriver->SetWetDryGains(wet, dry);
}

// Processing -------------------------------------------------------------------------------------

void cFXManagerNetObject::ActionTick()
{
    switch (mParameterState) {
    case PROGRAM_LOADING:
        LoadFXDSPProgram();
        break;
    case PARAMETER_CHANGING:
        ProcessFXParameter(mChangingSlot);
        break;
    case IDLE:
        if (mProgramChangePending) {
            mLoadedProgramType = mProgramType.Get();
            std::fill(std::begin(mParameterChanged), std::end(mParameterChanged), true);
            CollectChanges();
            LoadFXDSPProgram();
            mProgramChangePending = false;
            break;
        }
        TapTempoSync();
        CollectChanges();
        for (UBYTE slot = 0; slot < kFXParameterSlots; ++slot) {
            if (!mParameterPendingChange[slot])
                continue;
            ProcessFXParameter(slot);
            if (mParameterState == PARAMETER_CHANGING) {
                mChangingSlot = slot;
                break;
            }
        }
        break;
    }
}

void cFXManagerNetObject::CollectChanges()
{
    for (UBYTE slot = 0; slot < kFXParameterSlots; ++slot) {
        if (!mParameterChanged[slot])
            continue;
        mParameterChanged[slot] = false;
        if (cFXProgramDefine::GetParameter(mLoadedProgramType, slot).IsEmpty()) {
            mParameterPendingChange[slot] = false;
            continue;
        }
        mParameterPendingChange[slot] = true;
        mPendingValue[slot] = mValues[slot].Get();
    }
}

void cFXManagerNetObject::TapTempoSync()
{
    const UWORD period = mGlobalTapTempoObject ? mGlobalTapTempoObject->GetPeriod() : mGlobalTapTempo;
    const bool tempoChanged = period != mGlobalTapTempo;
    mGlobalTapTempo = period;

    const ULONG program = mActiveProgramTypeIndex;
    if (!cFXTapUtility::HasGlobalTempoLock(program))
        return;
    const UBYTE lock = cFXProgramDefine::GetParameterIndex(program, IFX_PARAM_LOCK_GLOBAL, 0);
    if (!FXSwitchOn(mValues[lock].Get()) || (!mParameterChanged[lock] && !tempoChanged))
        return;
    const UWORD delay = cFXProgramDefine::LimitValue(period, cFXTapUtility::kMinDelayMs, cFXTapUtility::kMaxDelayMs);
    const UBYTE first = cFXTapUtility::GetFirstTapSlot(program);
    if (StoreValue(first, delay)) {
        ForceParameterIntoRange(first);
        InformAllUWORD(kFirstValueParameter + first, mValues[first].Get());
    }
    const UBYTE second = cFXTapUtility::GetSecondTapSlot(program);
    if (StoreValue(second, delay))
        InformAllUWORD(kFirstValueParameter + second, delay);
}

void cFXManagerNetObject::LoadFXDSPProgram()
{
    if (mParameterState == IDLE) {
        mParameterState = PROGRAM_LOADING;
        mLoadStartMs = mDriver->NowMs();
        mCodeLoadState = 1;
        mDriver->MuteOutput();
    }
    const std::int64_t elapsed = mDriver->NowMs() - mLoadStartMs;
    switch (mCodeLoadState) {
    case 1:
        if (elapsed < kMuteWaitMs)
            return;
        if (gFXLoadClaims[kFXClaimPartnerA[mFXNum]] || gFXLoadClaims[kFXClaimPartnerB[mFXNum]])
            return; // a unit of the partner pair is loading: next tick
        gFXLoadClaims[mFXNum] = true;
        mDriver->StopUnit();
        mDriver->ClearDSPBlocks();
        mCodeLoadState = 2;
        mLoadStartMs = mDriver->NowMs();
        break;
    case 2:
        if (elapsed < kStopWaitMs)
            return;
        CompleteLoadFXDSPProgram();
        mCodeLoadState = 0;
        break;
    default:
        VX_REPORT_ERROR("mCodeLoadState: %d  is an invalid state", static_cast<int>(mCodeLoadState));
        break;
    }
}

void cFXManagerNetObject::CompleteLoadFXDSPProgram()
{
    if (mLoadedProgramType != mActiveProgramTypeIndex) {
        mActiveProgramTypeIndex = mLoadedProgramType;
        ULONG code = cFXProgramDefine::GetProgramCodeIndex(mActiveProgramTypeIndex);
        if (code >= kNumberOfFXCodeImages) {
            VX_REPORT_ERROR("mFXNum %d Code = %d out of range)", mFXNum, static_cast<int>(code));
            code = 0;
        }
        if (code == 5)
            mDriver->ResetSubSampling();
        mDriver->WriteProgramCode(FXCodeImage(code), mDriver->GetProgramBase(), kFXCodeImageWords);
    }
    RunInitialisation();
    for (UBYTE slot = 0; slot < kFXParameterSlots; ++slot)
        if (mParameterPendingChange[slot])
            ProcessFXParameter(slot);
    mDriver->UnmuteOutput();
    mDriver->StartUnit();
    gFXLoadClaims[mFXNum] = false;
    mParameterState = IDLE;
}

void cFXManagerNetObject::RunInitialisation()
{
    const ULONG index = cFXProgramDefine::GetProgramInitIndex(mActiveProgramTypeIndex);
    const sFXInitialisation* initialisation = FXInitialisation(index);
    if (!initialisation) {
        VX_REPORT_ERROR("mFXNum %d Code = %d out of range)", mFXNum, static_cast<int>(index));
        return;
    }
    if (initialisation->mPresets) {
        if (initialisation->mTwoBandsOnly) {
            LoadPEQBand(initialisation->mPresets, 0);
            LoadPEQBand(initialisation->mPresets, 1);
        } else {
            LoadPEQBands8(initialisation->mPresets);
        }
    }
    initialisation->mConstIni(*mDriver);
}

void cFXManagerNetObject::ProcessFXParameter(UBYTE slot)
{
    if (slot >= kFXParameterSlots)
        return;
    const sIFXCCParameter parameter = cFXProgramDefine::GetParameter(mActiveProgramTypeIndex, slot);
    const UWORD value = parameter.IsFixed() ? static_cast<UWORD>(parameter.mFixedValue) : mPendingValue[slot];
    if (ProcessPEQParameter(parameter.mType, value)) {
        mParameterPendingChange[slot] = false;
    } else {
        bool known = false;
        tFXParameterProcessor processor = FXParameterProcessor(mActiveProgramTypeIndex, known);
        if (known && mProcessorOverride[mActiveProgramTypeIndex])
            processor = mProcessorOverride[mActiveProgramTypeIndex];
        if (!known)
            VX_REPORT_ERROR("FX %d, mActiveProgramTypeIndex %d not handled", mFXNum,
                            static_cast<int>(mActiveProgramTypeIndex));
        else if (processor)
            processor(*this, parameter);
        else
            mParameterPendingChange[slot] = false;
    }

    if (!mParameterPendingChange[slot])
        return;
    switch (mParameterState) {
    case IDLE:
        mParameterPendingChange[slot] = false;
        VX_REPORT_ERROR("mParameterPendingChange not invalidated, IDLE, Index: %d  Type: %d, SubType: %d", slot,
                        static_cast<int>(parameter.mType), static_cast<int>(parameter.mSubType));
        break;
    case PROGRAM_LOADING:
        mParameterPendingChange[slot] = false;
        VX_REPORT_ERROR("mParameterPendingChange not invalidated, PROGRAM_LOADING, Index: %d  Type: %d, SubType: %d",
                        slot, static_cast<int>(parameter.mType), static_cast<int>(parameter.mSubType));
        break;
    case PARAMETER_CHANGING:
        break; // the slot goes on next tick
    default:
        VX_REPORT_ERROR("Unhandled State: %d", static_cast<int>(mParameterState));
        break;
    }
}

bool cFXManagerNetObject::ProcessPEQParameter(ULONG type, UWORD value)
{
    const ULONG active = mActiveProgramTypeIndex;
    // Step values as negated (or plain) gains in whole decibels, in 16-bit arithmetic.
    const UWORD times16 = static_cast<UWORD>(value * 16u);
    const UWORD cut = SWORDToUWORD(static_cast<SWORD>(static_cast<UWORD>(0u - times16)));
    switch (type) {
    case IFX_PARAM_NULL:
    case IFX_PARAM_TEST_PARAM_LG:
        return true;
    case IFX_PARAM_HF_DECAY:
    case IFX_PARAM_LPF_FREQ:
        SetPEQFreq(2, value);
        return true;
    case IFX_PARAM_HF_CUT:
        SetPEQFreq(3, value);
        return true;
    case IFX_PARAM_LF_CUT:
        if (value <= 10698) { // off
            SetPEQGain(4, 0x8000);
            SetPEQType(4, 0);
        } else {
            SetPEQFreq(4, value);
            SetPEQType(4, 4);
        }
        return true;
    case IFX_PARAM_LF_XOVER:
    case IFX_PARAM_GV_LF_CUT:
        SetPEQFreq(0, value);
        return true;
    case IFX_PARAM_HF_SLOPE:
        SetPEQGain(2, cut);
        return true;
    case IFX_PARAM_COLOUR_FREQ:
    case IFX_PARAM_GV_HF_CUT:
    case IFX_PARAM_HPF_FREQ:
        SetPEQFreq(1, value);
        return true;
    case IFX_PARAM_INPUT_ALIAS:
        SetPEQFreq(active == IFX_TWO_TAP_DELAY_SUB_TS ? 2 : 0, value);
        return true;
    case IFX_PARAM_DELAY_IN_HPF:
        SetPEQFreq(active == IFX_TWO_TAP_DELAY ? 1 : 0, value);
        return true;
    case IFX_PARAM_DELAY_IN_LPF:
        SetPEQFreq(active == IFX_TWO_TAP_DELAY ? 2 : 1, value);
        return true;
    case IFX_PARAM_DLY_DAMP_FREQ:
        SetPEQFreq(active == IFX_STEREO_DELAY ? 2 : 3, value);
        return true;
    case IFX_PARAM_DLY_DAMP_SLOPE:
        SetPEQGain(active == IFX_STEREO_DELAY ? 2 : 3, cut);
        return true;
    case IFX_PARAM_IP_BELL_GAIN:
        SetPEQGain(0, SWORDToUWORD(static_cast<SWORD>(times16)));
        return true;
    case IFX_PARAM_HARMONIC_FREQ:
        SetPEQFreq(6, value);
        return true;
    default:
        return false;
    }
}

UWORD cFXManagerNetObject::GetParameterValue(ULONG type, ULONG subType) const
{
    const UBYTE slot = cFXProgramDefine::GetParameterIndex(mActiveProgramTypeIndex, type, subType);
    const sIFXCCParameter parameter = cFXProgramDefine::GetParameter(mActiveProgramTypeIndex, slot);
    return parameter.IsFixed() ? static_cast<UWORD>(parameter.mFixedValue) : mPendingValue[slot];
}

void cFXManagerNetObject::ClearParameterPending(ULONG type, ULONG subType)
{
    mParameterPendingChange[cFXProgramDefine::GetParameterIndex(mActiveProgramTypeIndex, type, subType)] = false;
}

ULONG cFXManagerNetObject::GetParameterSubType(ULONG type) const
{
    for (UBYTE slot = 0; slot < kFXParameterSlots; ++slot) {
        const sIFXCCParameter parameter = cFXProgramDefine::GetParameter(mActiveProgramTypeIndex, slot);
        if (parameter.mType == type)
            return parameter.mSubType;
    }
    VX_REPORT_ERROR("SubType not found");
    return IFX_SUB_NOT_FOUND;
}

// A request to the listen bus, told each time it is made.
void cFXManagerNetObject::SendListenRequest(UBYTE code)
{
    const bool listened = code >= 10 && code <= 13;
    cVXNetMessage request(2);
    cNetObject::PrepareInform(request, kListenParameter, listened ? 2 : 1);
    request.SetUBYTE(listened ? code : 0, 0);
    if (listened)
        request.SetUBYTE(mFXNum, 1);
    InformEvent(request);
}

void cFXManagerNetObject::BeginParameterChange()
{
    if (mParameterState == IDLE)
        mParameterState = PARAMETER_CHANGING;
}

void cFXManagerNetObject::FinishParameterChange()
{
    if (mParameterState == PARAMETER_CHANGING)
        mParameterState = IDLE;
}

void cFXManagerNetObject::EndParameterChange()
{
    if (mParameterState != PARAMETER_CHANGING)
        return;
    mParameterState = IDLE;
    mDriver->UnmuteOutput();
}

void cFXManagerNetObject::SetParameterProcessor(ULONG programType, tFXParameterProcessor processor)
{
    if (programType < kNumberOfFXProgramTypes)
        mProcessorOverride[programType] = processor;
    else
        VX_REPORT_ERROR("%s: program type %u has no processor", mObjectName, programType);
}
