#include "model/devices/oxiloptioncardstatus.h"

#include "model/devices/oxiloptioncarddriver.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/parametercheck.h"

#include <cstring>
#include <iterator>

cOXILOptionCardStatus::cOXILOptionCardStatus(cBatteryBackedSRAMManager& sram, cOXILOptionCardDriver* driver)
    : cOptionCardSetupObject(kObjectName, NUMBER_OF_PARAMETERS, true)
    , mDriver(driver)
    , mRegion(&sram, 6, kStartMarker, kEndMarker)
{
    // The one event: the card status block, published every period and answered to nobody.
    MarkParameterKinds({ { P_CARD_STATUS } });
    if (mRegion.IsFresh()) {
        mRegion.Set<UBYTE>(kCardFlag, 0);
        mRegion.Set<UBYTE>(kRedundancy, 1);
        mRegion.Set<ULONG>(kRoutingMode, OXIL_INPUTS_FROM_LINK_1);
    }
    if (mDriver) {
        mDriver->SetConfigBit4(GetCardFlag());
        mDriver->SetRedundancyEnable(GetRedundancyEnable());
    }
    FlushInputRoutingToDriver();
}

cOXILOptionCardStatus::~cOXILOptionCardStatus()
{
    Unregister();
}

void cOXILOptionCardStatus::StoreCardFlag(bool on)
{
    mRegion.Set<UBYTE>(kCardFlag, on ? 1 : 0);
    if (mDriver)
        mDriver->SetConfigBit4(on);
}

void cOXILOptionCardStatus::StoreRedundancy(bool on)
{
    mRegion.Set<UBYTE>(kRedundancy, on ? 1 : 0);
    if (mDriver)
        mDriver->SetRedundancyEnable(on);
}

void cOXILOptionCardStatus::SetInputRoutingMode(ULONG mode)
{
    if (mode > OXIL_INPUTS_SPLIT_OVER_LINKS) {
        VX_REPORT_ERROR("Invalid Input Routing Mode: %d", int(mode));
        return;
    }
    mRegion.Set<ULONG>(kRoutingMode, mode);
    FlushInputRoutingToDriver();
}

void cOXILOptionCardStatus::FlushInputRoutingToDriver()
{
    const ULONG mode = GetInputRoutingMode();
    if (mode > OXIL_INPUTS_SPLIT_OVER_LINKS) {
        VX_REPORT_ERROR("Invalid Input Routing Mode: %d", int(mode));
        return;
    }
    if (mDriver)
        mDriver->SetInputRouting(mode == OXIL_INPUTS_FROM_LINK_1 ? 0x00 : 0xF0);
}

void cOXILOptionCardStatus::PublishMACAddress(const std::array<UBYTE, 6>& address)
{
    InformAll(Method(P_MAC_ADDRESS), address.data(), static_cast<UWORD>(address.size()));
}

void cOXILOptionCardStatus::ParameterMessage(cVXNetMessage& message)
{
    const UWORD parameter = message.GetMethod() - kFirstParameterMethod;
    // What each written parameter accepts; the card status block (1) is only published. The card
    // flag and the redundancy enable are on for any byte but 0.
    static constexpr sParameterRange kRanges[] = {
        sParameterRange::AnyFlag(),
        sParameterRange::Raw(0),
        sParameterRange::Raw(6),
        sParameterRange::AnyFlag(),
        sParameterRange::Raw(1), // a mode past the last is reported and the mode stays
    };
    static_assert(std::size(kRanges) == NUMBER_OF_PARAMETERS);
    if (parameter != P_CARD_STATUS && parameter < std::size(kRanges)
        && !CheckParameterPayload(kObjectName, message, kRanges[parameter]))
        return;
    // A setting is told as stored, by the bus rule; the card status written is passed on.
    const cParameterMethod method(message.GetMethod());
    switch (parameter) {
    case P_CARD_FLAG:
        StoreCardFlag(message.GetUBYTE(0) != 0);
        InformAll(method, { BoolToUBYTE(GetCardFlag()) }, &message);
        break;
    case P_CARD_STATUS: InformEvent(message); break;
    case P_MAC_ADDRESS: {
        ULONG first = 0;
        UWORD last = 0;
        std::memcpy(&first, message.GetPayloadPointer(0), 4);
        std::memcpy(&last, message.GetPayloadPointer(4), 2);
        if (mDriver)
            mDriver->SetMACAddress(first, last);
        InformValue(message, &message);
        break;
    }
    case P_REDUNDANCY_ENABLE:
        StoreRedundancy(message.GetUBYTE(0) != 0);
        InformAll(method, { BoolToUBYTE(GetRedundancyEnable()) }, &message);
        break;
    case P_INPUT_ROUTING_MODE:
        SetInputRoutingMode(message.GetUBYTE(0));
        InformAll(method, { static_cast<UBYTE>(GetInputRoutingMode()) }, &message);
        break;
    default: break;
    }
}

void cOXILOptionCardStatus::SetStatus(const cVXNetMessage& message)
{
    if (!HasPayload(message, 1))
        return;
    const UBYTE version = message.GetUBYTE(0);
    if (version < 1 || version > 3) {
        VX_REPORT_ERROR("%s", kVersionError);
        return;
    }
    const UWORD needed = version == 1 ? 2 : version == 2 ? 3 : 4;
    if (!HasPayload(message, needed))
        return;
    StoreCardFlag(UBYTEToBool(message.GetUBYTE(1)));
    InformAll(Method(P_CARD_FLAG), { BoolToUBYTE(GetCardFlag()) });
    if (version == 1)
        return;
    StoreRedundancy(UBYTEToBool(message.GetUBYTE(2)));
    InformAll(Method(P_REDUNDANCY_ENABLE), { BoolToUBYTE(GetRedundancyEnable()) });
    // A record's mode is stored as it comes; one past the last reaches no driver, reported (the
    // driver keeps its routing), and the record written back carries it as 1.
    if (version == 3)
        mRegion.Set<ULONG>(kRoutingMode, message.GetUBYTE(3));
    else
        mRegion.Set<ULONG>(kRoutingMode,
                           GetRedundancyEnable() ? OXIL_INPUTS_FROM_LINK_1 : OXIL_INPUTS_SPLIT_OVER_LINKS);
    FlushInputRoutingToDriver();
    InformAll(Method(P_INPUT_ROUTING_MODE), { static_cast<UBYTE>(GetInputRoutingMode()) });
}

std::vector<UBYTE> cOXILOptionCardStatus::GetStatusRecord() const
{
    return { kStatusVersion, BoolToUBYTE(GetCardFlag()), BoolToUBYTE(GetRedundancyEnable()),
             static_cast<UBYTE>(GetInputRoutingMode() != 0 ? 1 : 0) };
}

void cOXILOptionCardStatus::ActionTick()
{
    if (!StatusIsDue(kStatusPeriod) || !mDriver)
        return;
    const sOXILCardStatus status = mDriver->GetStatus();
    const UBYTE block[kStatusBlockLength] = { 1,
                                              status.s0,
                                              status.s1,
                                              status.s2,
                                              status.s3,
                                              static_cast<UBYTE>(status.s4 >> 24),
                                              static_cast<UBYTE>(status.s4 >> 16),
                                              static_cast<UBYTE>(status.s4 >> 8),
                                              static_cast<UBYTE>(status.s4),
                                              static_cast<UBYTE>(status.s5 >> 8),
                                              static_cast<UBYTE>(status.s5),
                                              static_cast<UBYTE>(status.s6 >> 24),
                                              static_cast<UBYTE>(status.s6 >> 16),
                                              static_cast<UBYTE>(status.s6 >> 8),
                                              static_cast<UBYTE>(status.s6) };
    // Published each period whether or not it changed: no subscriber is answered with it.
    InformEvent(Method(P_CARD_STATUS), block, kStatusBlockLength);
}

void cOXILOptionCardStatus::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod,
                                            cParameterMethod parameterMethod)
{
    switch (parameterMethod) {
    case Method(P_CARD_FLAG):
        SendTo(connectionId, handle, informMethod, { BoolToUBYTE(GetCardFlag()) });
        break;
    case Method(P_MAC_ADDRESS): {
        const std::array<UBYTE, 6> address = mDriver ? mDriver->GetMACAddress() : std::array<UBYTE, 6> {};
        SendTo(connectionId, handle, informMethod, address.data(), static_cast<UWORD>(address.size()));
        break;
    }
    case Method(P_REDUNDANCY_ENABLE):
        SendTo(connectionId, handle, informMethod, { BoolToUBYTE(GetRedundancyEnable()) });
        break;
    case Method(P_INPUT_ROUTING_MODE):
        SendTo(connectionId, handle, informMethod, { static_cast<UBYTE>(GetInputRoutingMode()) });
        break;
    default:
        VX_REPORT_ERROR("No matching method at this level.");
        break;
    }
}
