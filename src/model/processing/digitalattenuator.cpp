/*
 * Keeps gain, polarity and mute in battery-backed memory and passes their combined effect to the
 * driver through UpdateDriver. A parameter message changes one value and is itself passed on to
 * the subscribers. Defaults and recalls go through Apply, which replaces all three values, writes
 * the driver once and informs each parameter.
 */
#include "model/processing/digitalattenuator.h"

#include "model/processing/digitalattenuatordriver.h"
#include "net/core/convert.h"

namespace {

// Lies below the driver's floor for both offsets it defines (3082 - 29685 = -26603 and 6164 -
// 29685 = -23521), so muting writes a word of 0 and not just a very small gain.
constexpr SWORD kAttenuatorMutedGain = -0x7FFF;

} // namespace

cDigitalAttenuator::cDigitalAttenuator(const char* name, cDigitalAttenuatorDriver* driver,
                                       cBatteryBackedSRAMManager* sramManager)
    : cProcessingBlock(name, kNumberOfParameters)
    , mDriver(driver)
    , mRecord(sramManager, name)
{
    mMarkers.AllocateFirst(mRecord);
    mRecord.Bind(mGain);
    mRecord.Bind(mPolarity);
    mRecord.Bind(mMute);
    mRecord.Bind(mSceneSafe);
    mMarkers.AllocateSecond(mRecord);
    // A valid record only has to reach the driver. Otherwise LoadDefaults sets the values and the
    // driver through Apply, and the markers are written last, so the record counts as valid only
    // once its values are in place.
    if (mMarkers.Check()) {
        UpdateDriver();
    } else {
        ClearFlags();
        LoadDefaults();
        mMarkers.Write();
    }
    SetRecallFilter(false);
}

cDigitalAttenuator::~cDigitalAttenuator()
{
    Unregister();
}

void cDigitalAttenuator::SetSceneSafe(bool safe)
{
    mSceneSafe = safe ? 1 : 0;
}

bool cDigitalAttenuator::IsSceneSafe() const
{
    return mSceneSafe != 0;
}

void cDigitalAttenuator::UpdateDriver()
{
    mDriver->SetGain(mMute ? kAttenuatorMutedGain : mGain.Get(), mPolarity);
}

// All three values are stored before the driver is called, so it gets one word for the finished
// state and none for a mixture of old and new.
void cDigitalAttenuator::Apply(SWORD gain, UBYTE polarity, UBYTE mute)
{
    mGain = gain;
    mPolarity = polarity;
    mMute = mute;
    UpdateDriver();
    InformAllUWORD(MethodOf(P_GAIN), SWORDToUWORD(gain));
    InformAllUBYTE(MethodOf(P_POLARITY), polarity);
    InformAllUBYTE(MethodOf(P_MUTE), mute);
}

void cDigitalAttenuator::LoadDefaults()
{
    // Written and informed even when the record already holds them: a fresh record is all zeros.
    Apply(0, 0, 0);
}

void cDigitalAttenuator::EntrypointMessage(cVXNetMessage& message)
{
    // Worked out as a signed int so that a method below the first parameter gives a negative index
    // and goes to the base class. After this test the index is valid for kRanges.
    const int parameter = static_cast<int>(message.GetMethod()) - kFirstParameterMethod;
    if (parameter < 0 || parameter >= kNumberOfParameters) {
        cProcessingBlock::EntrypointMessage(message);
        return;
    }
    if (!CheckParameterPayload(mObjectName, message, kRanges[parameter]))
        return;
    switch (parameter) {
    case P_GAIN:
        mGain = UWORDToSWORD(message.GetUWORD(0));
        // While muted the driver already holds the off word, and writing the gain now would change
        // nothing. The mute case calls UpdateDriver unconditionally, which picks up any gain or
        // polarity stored in the meantime.
        if (!mMute)
            UpdateDriver();
        break;
    case P_POLARITY:
        // Any non-zero byte becomes 1: a written 5 is stored, and told to subscribers, as 1.
        mPolarity = message.GetUBYTE(0) != 0 ? 1 : 0;
        message.SetUBYTE(mPolarity, 0); // passed on as kept
        if (!mMute)
            UpdateDriver();
        break;
    case P_MUTE:
        mMute = message.GetUBYTE(0);
        UpdateDriver();
        break;
    default:
        break;
    }
    InformValue(message, &message);
}

void cDigitalAttenuator::SetStatus(const cVXNetMessage& message)
{
    if (!HasPayload(message, 1))
        return;
    const UBYTE version = message.GetUBYTE(0);
    if (version != 1 && version != kStatusVersion) {
        ReportVersion("Mismatched version numbers", version);
        return;
    }
    // Version 1 has no mute byte: mute off.
    if (!HasPayload(message, version == 1 ? 4 : kStatusLength))
        return;
    // The gain fills bytes 1 and 2, polarity byte 3 and mute byte 4, which is why a version 1
    // record needs only four bytes.
    const SWORD gain = message.GetSWORD(1);
    const UBYTE polarity = GetRecordFlag(message, 3);
    const UBYTE mute = version == 1 ? 0 : GetRecordFlag(message, 4);
    // A recall that changes nothing ends here, with no driver write and no informs.
    if (gain == mGain && polarity == mPolarity && mute == mMute)
        return;
    Apply(gain, polarity, mute);
}

void cDigitalAttenuator::GetStatus(const cVXNetMessage& request)
{
    cVXNetMessage& reply = PrepareStatusReply(request, kStatusLength);
    reply.SetUBYTE(kStatusVersion, 0);
    // The record carries the gain as a signed word, whereas parameter messages carry it converted
    // by SWORDToUWORD; SetStatus reads it back in the same signed form.
    reply.SetSWORD(mGain, 1);
    reply.SetUBYTE(mPolarity, 3);
    reply.SetUBYTE(mMute, 4);
    SendPrepared();
}

void cDigitalAttenuator::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    switch (static_cast<int>(parameterMethod) - kFirstParameterMethod) {
    case P_GAIN: SendUWORD(connectionId, handle, informMethod, SWORDToUWORD(mGain)); break;
    case P_POLARITY: SendUBYTE(connectionId, handle, informMethod, mPolarity); break;
    case P_MUTE: SendUBYTE(connectionId, handle, informMethod, mMute); break;
    default: cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod); break;
    }
}
