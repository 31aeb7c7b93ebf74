/*
 * Holds the gain, pad and phantom power of one analogue input port in a small marked record and
 * passes changes to the port's driver. The Store methods write the record first and then the
 * driver; the Set methods, the defaults and the parameter messages add the inform. Getters read
 * the record directly, so replies and informs show what is kept. The driver base at the end
 * forwards calls by port number to the input object, which calls the driver back to set the
 * hardware.
 */
#include "model/devices/analogueinput.h"

#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/files/markedrecords.h"

namespace {

// The records between the two markers: gain (2 bytes), pad, phantom power.
constexpr std::size_t kAnalogueInputGain = 0;
// Gain fills bytes 0 and 1, so pad starts at 2 and phantom power at 3, four bytes in all. Moving a
// field would make records already in memory read back wrongly.
constexpr std::size_t kAnalogueInputPad = 2;
constexpr std::size_t kAnalogueInputPhantom = 3;
constexpr std::size_t kAnalogueInputRecordBytes = 4;

} // namespace

cAnalogueInput::cAnalogueInput(cBatteryBackedSRAMManager* sram, cAnalogueInputDriverBase* driver, UBYTE port,
                               const char* name)
    : cNetObject(name, kNumberOfParameters, false, false)
    , mDriver(driver)
    , mPort(port)
{
    // Gain, phantom power and pad are values; there are no events.
    MarkParameterKinds();
    bool fresh = false;
    mRecords = AllocateMarkedRecords(sram, kAnalogueInputRecordBytes, kStartMarker, kEndMarker, mOwnRecords, fresh);
    // Defaults are written only to a fresh record; otherwise the kept settings survive and are
    // sent to the driver below.
    if (fresh) {
        WriteRecordField<SWORD>(mRecords, kAnalogueInputGain, kDefaultGain);
        WriteRecordField<UBYTE>(mRecords, kAnalogueInputPad, 0);
        WriteRecordField<UBYTE>(mRecords, kAnalogueInputPhantom, 0);
    }
    // The driver may be null; the settings are then still kept and informed, but no hardware is
    // set. With a driver, all three are sent at construction so that the port matches the record
    // from the start.
    if (mDriver) {
        mDriver->SetGain(mPort, GetGain());
        mDriver->SetPad(mPort, GetPad());
        mDriver->SetPhantomPower(mPort, GetPhantomPower());
    }
}

cAnalogueInput::~cAnalogueInput()
{
    // Done in the body, before the members and the base class are destroyed.
    Unregister();
}

SWORD cAnalogueInput::GetGain() const
{
    // Read by byte offset from the record each time; there is no second copy that could differ
    // from it.
    return ReadRecordField<SWORD>(mRecords, kAnalogueInputGain);
}

bool cAnalogueInput::GetPad() const
{
    return ReadRecordField<UBYTE>(mRecords, kAnalogueInputPad) != 0;
}

bool cAnalogueInput::GetPhantomPower() const
{
    return ReadRecordField<UBYTE>(mRecords, kAnalogueInputPhantom) != 0;
}

// Keeps the value as given, without limiting it, and informs nobody; callers add the inform
// themselves.
void cAnalogueInput::StoreGain(SWORD gain)
{
    WriteRecordField<SWORD>(mRecords, kAnalogueInputGain, gain);
    if (mDriver)
        mDriver->SetGain(mPort, gain);
}

void cAnalogueInput::StorePad(bool pad)
{
    WriteRecordField<UBYTE>(mRecords, kAnalogueInputPad, BoolToUBYTE(pad));
    if (mDriver)
        mDriver->SetPad(mPort, pad);
}

void cAnalogueInput::StorePhantomPower(bool on)
{
    WriteRecordField<UBYTE>(mRecords, kAnalogueInputPhantom, BoolToUBYTE(on));
    if (mDriver)
        mDriver->SetPhantomPower(mPort, on);
}

void cAnalogueInput::InformGain(const cVXNetMessage* cause)
{
    // The parameter carries the gain as an unsigned word, whereas the status carries it signed, so
    // the two payloads are not interchangeable.
    PrepareInform(mScratch, MethodOf(P_GAIN), 2).SetUWORD(SWORDToUWORD(GetGain()), 0);
    InformValue(mScratch, cause);
}

// Shared by pad and phantom power, which both travel as one byte of 0 or 1.
void cAnalogueInput::InformFlag(cParameterIndex parameter, bool value, const cVXNetMessage* cause)
{
    PrepareInform(mScratch, MethodOf(parameter), 1).SetUBYTE(BoolToUBYTE(value), 0);
    InformValue(mScratch, cause);
}

// For changes that do not come from a parameter message: the inform has no causing message.
// SetStatus and the driver base come through here.
void cAnalogueInput::SetGain(SWORD gain)
{
    StoreGain(gain);
    InformGain();
}

void cAnalogueInput::SetPad(bool pad)
{
    StorePad(pad);
    InformFlag(P_PAD, pad);
}

void cAnalogueInput::SetPhantomPower(bool on)
{
    StorePhantomPower(on);
    InformFlag(P_PHANTOM_POWER, on);
}

void cAnalogueInput::LoadDefaults()
{
    // All three settings are stored and sent to the driver before the first inform, so none of the
    // old values is left when a subscriber hears of the change.
    StoreGain(kDefaultGain);
    StorePad(false);
    StorePhantomPower(false);
    InformGain();
    InformFlag(P_PAD, false);
    InformFlag(P_PHANTOM_POWER, false);
}

void cAnalogueInput::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    switch (method) {
    case MethodOf(P_GAIN):
    case MethodOf(P_PHANTOM_POWER):
    case MethodOf(P_PAD): {
        const bool gain = method == MethodOf(P_GAIN);
        // Gain takes two raw bytes, with any bit pattern accepted; the two flags take a boolean.
        if (!CheckParameterPayload(mObjectName, message, gain ? sParameterRange::Raw(2) : sParameterRange::Bool()))
            return;
        if (gain) {
            // The word is offset by 0x8000: 0x8000 means gain 0, 0 means -32768 and 0xFFFF means
            // 32767. The subtraction is done in int, so it cannot wrap before the cast.
            StoreGain(static_cast<SWORD>(message.GetUWORD(0) - 0x8000));
            InformGain(&message);
        } else if (method == MethodOf(P_PHANTOM_POWER)) {
            StorePhantomPower(message.GetUBYTE(0) != 0);
            InformFlag(P_PHANTOM_POWER, GetPhantomPower(), &message);
        } else {
            StorePad(message.GetUBYTE(0) != 0);
            InformFlag(P_PAD, GetPad(), &message);
        }
        return;
    }
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        LoadDefaults();
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        // Either flag alone blocks this recall. The plain M_ALL_SET_CURRENT_STORE above ignores
        // both, and so do parameter writes and defaults.
        if (!mSceneSafe && !mRecallFilter)
            SetStatus(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cAnalogueInput::SetStatus(const cVXNetMessage& message)
{
    // The version byte must exist before it can be read; the full length is checked only once the
    // version is known to match.
    if (message.GetLength() < 1) {
        VX_REPORT_ERROR("%s: empty status", mObjectName);
        return;
    }
    if (message.GetUBYTE(0) != kStatusVersion) {
        VX_REPORT_ERROR("Mismatched version numbers");
        return;
    }
    if (message.GetLength() < kStatusLength) {
        VX_REPORT_ERROR("%s: status needs %u bytes, got %u", mObjectName, kStatusLength, message.GetLength());
        return;
    }
    // Layout: version in byte 0, signed gain in bytes 1 and 2, pad in 3, phantom power in 4.
    // GetStatus writes the same layout, so its reply can be sent back as a recall.
    const SWORD gain = message.GetSWORD(1);
    const bool pad = message.GetUBYTE(3) != 0;
    const bool phantom = message.GetUBYTE(4) != 0;
    // Each setting is compared on its own: a recall that differs only in pad causes one driver
    // call and one inform, and leaves gain and phantom power untouched.
    if (gain != GetGain())
        SetGain(gain);
    if (pad != GetPad())
        SetPad(pad);
    if (phantom != GetPhantomPower())
        SetPhantomPower(phantom);
}

void cAnalogueInput::GetStatus(const cVXNetMessage& request)
{
    cVXNetMessage& reply = PrepareReply(request.GetConnectionId(), request.GetSource(), M_REPLY_OK, kStatusLength);
    reply.SetUBYTE(kStatusVersion, 0);
    reply.SetSWORD(GetGain(), 1);
    reply.SetUBYTE(BoolToUBYTE(GetPad()), 3);
    reply.SetUBYTE(BoolToUBYTE(GetPhantomPower()), 4);
    SendNetMessage(reply);
}

void cAnalogueInput::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    switch (parameterMethod) {
    case MethodOf(P_GAIN):
        // Gain goes out in the same unsigned form as in InformGain. The cases only fill
        // mReplyMessage; the send after the switch is common to them.
        PrepareReply(connectionId, handle, informMethod, 2).SetUWORD(SWORDToUWORD(GetGain()), 0);
        break;
    case MethodOf(P_PHANTOM_POWER):
        PrepareReply(connectionId, handle, informMethod, 1).SetUBYTE(BoolToUBYTE(GetPhantomPower()), 0);
        break;
    case MethodOf(P_PAD):
        PrepareReply(connectionId, handle, informMethod, 1).SetUBYTE(BoolToUBYTE(GetPad()), 0);
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        // Returns before the common send, since no reply was prepared here for this parameter.
        return;
    }
    SendNetMessage(mReplyMessage);
}

// --- Driver base ------------------------------------------------------------------------------

bool cAnalogueInputDriverBase::GetPad(UBYTE port) const
{
    const cAnalogueInput* input = GetAnalogueInput(port);
    // A port without an input object reads as off, which a caller cannot tell from a pad that is
    // switched off.
    return input && input->GetPad();
}

bool cAnalogueInputDriverBase::GetPhantomPower(UBYTE port) const
{
    const cAnalogueInput* input = GetAnalogueInput(port);
    return input && input->GetPhantomPower();
}

void cAnalogueInputDriverBase::SetInputGain(UBYTE port, SWORD gain)
{
    // Goes through the input object, so the gain is also kept and informed; the driver's own
    // SetGain is what that object calls in turn to set the hardware. A port without an input
    // object is ignored.
    if (cAnalogueInput* input = GetAnalogueInput(port))
        input->SetGain(gain);
}

void cAnalogueInputDriverBase::SetInputPad(UBYTE port, bool pad)
{
    if (cAnalogueInput* input = GetAnalogueInput(port))
        input->SetPad(pad);
}

void cAnalogueInputDriverBase::SetInputPhantomPower(UBYTE port, bool on)
{
    if (cAnalogueInput* input = GetAnalogueInput(port))
        input->SetPhantomPower(on);
}

void cAnalogueInputDriverBase::SetSceneSafe(UBYTE port, bool safe)
{
    // Sets only the flag that the guarded recall consults; the current gain, pad and phantom power
    // stay as they are.
    if (cAnalogueInput* input = GetAnalogueInput(port))
        input->SetSceneSafe(safe);
}

void cAnalogueInputDriverBase::SetRecallFilter(UBYTE port, bool filtered)
{
    if (cAnalogueInput* input = GetAnalogueInput(port))
        input->SetRecallFilter(filtered);
}
