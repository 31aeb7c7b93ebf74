#include "model/devices/madioptioncardstatus.h"

#include "model/devices/madioptioncarddriver.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/parametercheck.h"

#include <iterator>

namespace {

// Offsets of the settings in the battery-backed record.
constexpr std::size_t kFieldA = 0;    // ULONG
constexpr std::size_t kRedundant = 4; // UBYTE
constexpr std::size_t kAuxBNC = 5;    // ULONG
constexpr std::size_t kFieldD = 9;    // ULONG
constexpr std::size_t kRouting = 13;  // UBYTE
constexpr std::size_t kRecordSize = 14;

ULONG AuxBNCMode(ULONG mode)
{
    return mode == 2 ? 3 : mode;
}

} // namespace

cMADIOptionCardStatus::cMADIOptionCardStatus(cBatteryBackedSRAMManager& sram, cMADIOptionCardDriver* driver)
    : cOptionCardSetupObject(kObjectName, NUMBER_OF_PARAMETERS, true)
    , mDriver(driver)
    , mRegion(&sram, kRecordSize, kStartMarker, kEndMarker)
{
    // The one event: the card status, published every period and answered to nobody.
    MarkParameterKinds({ { P_CARD_STATUS } });
    if (mRegion.IsFresh()) {
        mRegion.Set<ULONG>(kFieldA, 0);
        mRegion.Set<UBYTE>(kRedundant, 1);
        mRegion.Set<ULONG>(kAuxBNC, 3);
        mRegion.Set<ULONG>(kFieldD, 0);
        mRegion.Set<UBYTE>(kRouting, 0);
    }
    mRegion.Set<ULONG>(kAuxBNC, AuxBNCMode(mRegion.Get<ULONG>(kAuxBNC)));
    if (mDriver) {
        mDriver->SetConfigBits0To1(mRegion.Get<ULONG>(kFieldA));
        mDriver->SetRedundantLink(mRegion.Get<UBYTE>(kRedundant));
        mDriver->SetAuxBNCMode(mRegion.Get<ULONG>(kAuxBNC));
        mDriver->SetConfigBit5(mRegion.Get<ULONG>(kFieldD));
        mDriver->SetInputRouting(mRegion.Get<UBYTE>(kRouting));
    }
}

cMADIOptionCardStatus::~cMADIOptionCardStatus()
{
    Unregister();
}

UBYTE cMADIOptionCardStatus::GetSetting(UWORD parameter) const
{
    switch (parameter) {
    case P_FIELD_A:
        return static_cast<UBYTE>(mRegion.Get<ULONG>(kFieldA));
    case P_REDUNDANT_LINK:
        return mRegion.Get<UBYTE>(kRedundant);
    case P_AUX_BNC_MODE:
        return static_cast<UBYTE>(mRegion.Get<ULONG>(kAuxBNC));
    case P_FIELD_D:
        return static_cast<UBYTE>(mRegion.Get<ULONG>(kFieldD));
    case P_INPUT_ROUTING:
        return mRegion.Get<UBYTE>(kRouting);
    default:
        return 0;
    }
}

UBYTE cMADIOptionCardStatus::StoreSetting(UWORD parameter, UBYTE value)
{
    switch (parameter) {
    case P_FIELD_A:
        mRegion.Set<ULONG>(kFieldA, value);
        if (mDriver)
            mDriver->SetConfigBits0To1(value);
        break;
    case P_REDUNDANT_LINK:
        value = BoolToUBYTE(value != 0);
        mRegion.Set<UBYTE>(kRedundant, value);
        if (mDriver)
            mDriver->SetRedundantLink(value);
        break;
    case P_AUX_BNC_MODE:
        value = static_cast<UBYTE>(AuxBNCMode(value));
        mRegion.Set<ULONG>(kAuxBNC, value);
        if (mDriver)
            mDriver->SetAuxBNCMode(value);
        break;
    case P_FIELD_D:
        mRegion.Set<ULONG>(kFieldD, value);
        if (mDriver)
            mDriver->SetConfigBit5(value);
        break;
    case P_INPUT_ROUTING:
        mRegion.Set<UBYTE>(kRouting, value);
        if (mDriver)
            mDriver->SetInputRouting(value);
        break;
    default:
        break;
    }
    return value;
}

void cMADIOptionCardStatus::ParameterMessage(cVXNetMessage& message)
{
    const UWORD parameter = message.GetMethod() - kFirstParameterMethod;
    // Every setting is one byte stored as it comes: the driver packs field A's two bits, the aux
    // BNC mode's two and field D's one into the card's configuration byte; an aux BNC mode of 2 is
    // taken as 3; the routing is a mask of eight input blocks; the redundant link is stored as 0
    // or 1.
    if (parameter == P_CARD_STATUS) {
        // The card status is published by this object; a written one is passed on only in the
        // form the object publishes (version 1 and the three status bytes).
        if (!CheckRecordPayload(kObjectName, message, 4,
                                { { 0, sParameterRange::Byte(kStatusVersion, kStatusVersion) } }))
            return;
        InformEvent(message);
        return;
    }
    if (!CheckParameterPayload(kObjectName, message, sParameterRange::Raw(1)))
        return;
    // The setting as stored (an aux BNC mode of 2 is 3): its writer is told when it differs.
    InformAll(cParameterMethod(message.GetMethod()), { StoreSetting(parameter, message.GetUBYTE(0)) }, &message);
}

void cMADIOptionCardStatus::SetStatus(const cVXNetMessage& message)
{
    if (!HasPayload(message, 1))
        return;
    if (message.GetUBYTE(0) != kStatusVersion) {
        VX_REPORT_ERROR("%s", kVersionError);
        return;
    }
    if (!HasPayload(message, 6))
        return;
    for (UWORD parameter = kFirstSetting; parameter <= kLastSetting; ++parameter) {
        UBYTE value = message.GetUBYTE(parameter);
        if (parameter == P_REDUNDANT_LINK)
            value = BoolToUBYTE(UBYTEToBool(value));
        InformAll(MethodOf(cParameterIndex(parameter)), { StoreSetting(parameter, value) });
    }
}

std::vector<UBYTE> cMADIOptionCardStatus::GetStatusRecord() const
{
    return { kStatusVersion,        GetSetting(P_FIELD_A), GetSetting(P_REDUNDANT_LINK), GetSetting(P_AUX_BNC_MODE),
             GetSetting(P_FIELD_D), GetSetting(P_INPUT_ROUTING) };
}

void cMADIOptionCardStatus::ActionTick()
{
    if (!StatusIsDue(kStatusPeriod) || !mDriver)
        return;
    const std::array<UBYTE, 3> status = mDriver->GetStatus();
    // Published each period whether or not it changed: no subscriber is answered with it.
    InformEvent(Method(P_CARD_STATUS), { kStatusVersion, status[0], status[1], status[2] });
}

void cMADIOptionCardStatus::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod,
                                            cParameterMethod parameterMethod)
{
    if (parameterMethod >= MethodOf(cParameterIndex(kFirstSetting))
        && parameterMethod <= MethodOf(cParameterIndex(kLastSetting))) {
        SendTo(connectionId, handle, informMethod, { GetSetting(parameterMethod - kFirstParameterMethod) });
        return;
    }
    VX_REPORT_ERROR("No matching method at this level.");
}
