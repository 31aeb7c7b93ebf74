#include "model/devices/clocksourceselector.h"

#include "net/core/errorreport.h"
#include "net/core/parametercheck.h"

namespace {

// The clock code of the option card's clock, by card type.
constexpr UBYTE kCardClockCodes[cClockSourceSelectorDriver::kNumberOfCardTypes] = { 0, 0, 2, 3, 3, 0, 0, 0,
                                                                                     2, 3, 3, 3, 3, 0, 3, 0 };

} // namespace

// --- cClockSourceSelector --------------------------------------------------------------------

cClockSourceSelector::cClockSourceSelector(cBatteryBackedSRAMManager* sram, cClockSourceSelectorDriver* driver)
    : cDeviceNetObject(kObjectName, 1, false)
    , mDriver(driver)
    , mRegion(sram, sizeof(ULONG), kStartMarker, kEndMarker)
{
    // The selected source is a value; there are no events.
    MarkParameterKinds();
    if (mRegion.IsFresh())
        mRegion.Set<ULONG>(0, CLOCK_SOURCE_INTERNAL);
    if (mDriver)
        mDriver->SetClockSource(GetClockSource());
}

cClockSourceSelector::~cClockSourceSelector()
{
    Unregister();
}

void cClockSourceSelector::StoreSource(ULONG source)
{
    mRegion.Set<ULONG>(0, source);
    if (mDriver)
        mDriver->SetClockSource(source);
}

void cClockSourceSelector::EntrypointMessage(cVXNetMessage& message)
{
    switch (message.GetMethod()) {
    case kFirstParameterMethod:
        // Any byte is stored and passed to the driver, which reports a source it does not know and
        // selects the box's own clock.
        if (!CheckParameterPayload(mObjectName, message, sParameterRange::Raw(1)))
            return;
        StoreSource(message.GetUBYTE(0));
        InformAll(kFirstParameterMethod, { static_cast<UBYTE>(GetClockSource()) }, &message);
        break;
    case M_ALL_SET_CURRENT_STORE: {
        if (!HasPayload(message, 1))
            return;
        if (message.GetUBYTE(0) != kStatusVersion) {
            VX_REPORT_ERROR("PEQ - Mismatch version numbers");
            return;
        }
        if (!HasPayload(message, 2))
            return;
        const ULONG source = message.GetUBYTE(1);
        if (source == GetClockSource())
            return;
        StoreSource(source);
        InformAll(kFirstParameterMethod, { static_cast<UBYTE>(source) });
        break;
    }
    case M_ALL_GET_CURRENT_STORE:
        ReplyOK(message, { kStatusVersion, static_cast<UBYTE>(GetClockSource()) });
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cClockSourceSelector::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    if (parameterMethod == kFirstParameterMethod) {
        SendTo(connectionId, handle, informMethod, { static_cast<UBYTE>(GetClockSource()) });
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
}

// --- cPLLStatusDriver ------------------------------------------------------------------------

cPLLStatusDriver::cPLLStatusDriver(cClockSourceSelectorDriver* clockDriver)
    : cSwitchBaseDriver(kObjectName)
    , mClockDriver(clockDriver)
{
}

cPLLStatusDriver::~cPLLStatusDriver()
{
    DestroyAudioObject();
}

// --- cClockSourceSelectorDriver --------------------------------------------------------------

cClockSourceSelectorDriver::cClockSourceSelectorDriver(cUSBManager* manager, cBatteryBackedSRAMManager* sram,
                                                       UBYTE optionCardType)
    : cUSBDriverBase(manager)
    , mOptionCardType(optionCardType)
{
    mSelector = std::make_unique<cClockSourceSelector>(sram, this);
    mPLLStatus = std::make_unique<cPLLStatusDriver>(this);
    AddToManager(kPriority, kPollPeriod);
}

cClockSourceSelectorDriver::~cClockSourceSelectorDriver()
{
    RemoveFromManager();
    mPLLStatus.reset();
    mSelector.reset();
}

bool cClockSourceSelectorDriver::USBSetup()
{
    // The code would be programmed here; no hardware takes it.
    return mPending.exchange(0) != 0;
}

void cClockSourceSelectorDriver::SetClockSource(ULONG source)
{
    mClockCode.store(GetClockSourceUBYTEFromEnum(source));
    mPending.store(1);
}

UBYTE cClockSourceSelectorDriver::GetClockSourceUBYTEFromEnum(ULONG source) const
{
    switch (source) {
    case CLOCK_SOURCE_INTERNAL:
        return 0;
    case CLOCK_SOURCE_OPTION_CARD:
        return mOptionCardType < kNumberOfCardTypes ? kCardClockCodes[mOptionCardType] : 0;
    default:
        VX_REPORT_ERROR("Invalid eClockSource");
        return 0;
    }
}
