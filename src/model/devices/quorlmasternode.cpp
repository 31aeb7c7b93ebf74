#include "model/devices/quorlmasternode.h"

#include "model/devices/quorlmasternodedriver.h"
#include "net/core/errorreport.h"
#include "net/core/parametercheck.h"

#include <algorithm>

cQuorlMasterNode::cQuorlMasterNode(cBatteryBackedSRAMManager* sram, cQuorlMasterNodeDriver* driver)
    : cDeviceNetObject(kObjectName, P_LAST + 1, true)
    , mDriver(driver)
    , mRegion(sram, 4, kStartMarker, kEndMarker)
{
    // Settings, addresses, link states and device status are values (each answers a new
    // subscriber); there are no events.
    MarkParameterKinds();
    if (mRegion.IsFresh()) {
        for (std::size_t i = 0; i < 3; ++i)
            mRegion.Set<UBYTE>(i, 0);
        mRegion.Set<UBYTE>(3, 1);
    }
    PushAll();
}

cQuorlMasterNode::~cQuorlMasterNode()
{
    Unregister();
}

void cQuorlMasterNode::PushAll()
{
    if (!mDriver)
        return;
    for (int i = 0; i < kNumberOfMaskBytes; ++i)
        mDriver->SetLinkMaskByte(i, GetMaskByte(i));
    mDriver->SetLinkConfigurationByte(GetConfigurationByte());
}

void cQuorlMasterNode::InformSettings()
{
    for (UWORD i = P_LINK_MASK_FIRST; i <= P_CONFIGURATION; ++i)
        InformAll(MethodOf(cParameterIndex(i)), { mRegion.Get<UBYTE>(i) });
}

void cQuorlMasterNode::MarkDeviceChanged(int slot)
{
    if (slot >= 0 && slot < kNumberOfDeviceSlots)
        mDeviceChanged[static_cast<std::size_t>(slot)].store(true);
}

std::array<UBYTE, 4> cQuorlMasterNode::LinkFlags() const
{
    std::array<UBYTE, 4> flags {};
    for (int link = 0; link < 4; ++link)
        flags[static_cast<std::size_t>(link)] = mDriver && mDriver->GetLinkState(link) ? 1 : 0;
    return flags;
}

std::array<UBYTE, cQuorlMasterNode::kDeviceStatusLength> cQuorlMasterNode::DeviceStatusBytes(int slot) const
{
    const sQuorlDeviceStatus device = mDriver ? mDriver->GetDeviceStatus(slot) : sQuorlDeviceStatus {};
    std::array<UBYTE, kDeviceStatusLength> bytes {};
    bytes[0] = static_cast<UBYTE>(slot);
    for (int i = 0; i < 6; ++i)
        bytes[static_cast<std::size_t>(1 + i)] = device.mMACAddress[5 - i];
    bytes[7] = device.mPresent ? 1 : 0;
    bytes[8] = device.mDeviceType;
    bytes[9] = device.mAssignedId;
    bytes[10] = device.mPort;
    bytes[11] = device.mPosition;
    bytes[12] = static_cast<UBYTE>(device.mFirmwareUpdateState & 0xFF);
    bytes[13] = device.mStatusFlag ? 1 : 0;
    for (int i = 0; i < sQuorlDeviceStatus::kNumberOfStatusFlags; ++i)
        bytes[static_cast<std::size_t>(14 + i)] = device.mStatusFlags[i] ? 1 : 0;
    return bytes;
}

void cQuorlMasterNode::InformMAC(int port)
{
    const std::array<UBYTE, 6> mac = mDriver ? mDriver->GetPortMACAddress(port) : std::array<UBYTE, 6> {};
    InformAll(MethodOf(P_QUORL_PORT_MAC) + port, mac.data(), 6);
}

void cQuorlMasterNode::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    switch (method) {
    case MethodOf(P_LINK_MASK_FIRST):
    case MethodOf(P_LINK_MASK_FIRST) + 1:
    case MethodOf(P_LINK_MASK_FIRST) + 2: {
        if (!CheckParameterPayload(kObjectName, message, kMaskRange))
            return;
        const std::size_t index = IndexOf(cParameterMethod(method)) - P_LINK_MASK_FIRST;
        mRegion.Set<UBYTE>(index, message.GetUBYTE(0));
        PushAll();
        InformAll(cParameterMethod(method), { GetMaskByte(static_cast<int>(index)) }, &message);
        break;
    }
    case MethodOf(P_CONFIGURATION):
        if (!CheckParameterPayload(kObjectName, message, kConfigurationRange))
            return;
        mRegion.Set<UBYTE>(3, message.GetUBYTE(0));
        if (mDriver)
            mDriver->SetLinkConfigurationByte(message.GetUBYTE(0));
        InformAll(MethodOf(P_CONFIGURATION), { GetConfigurationByte() }, &message);
        break;
    case MethodOf(P_QUORL_PORT_MAC):
    case MethodOf(P_EXPANDER_PORT_MAC): {
        if (!CheckParameterPayload(kObjectName, message, kMACRange))
            return;
        UBYTE mac[6];
        for (int i = 0; i < 6; ++i)
            mac[i] = message.GetUBYTE(static_cast<UWORD>(5 - i));
        if (mDriver)
            mDriver->SetPortMACAddress(IndexOf(cParameterMethod(method)) - P_QUORL_PORT_MAC, mac);
        // The others are told the address in the order it was written.
        InformValue(message, &message);
        break;
    }
    case M_ALL_GET_CURRENT_STORE:
        ReplyOK(message, { kStatusVersion, GetMaskByte(0), GetMaskByte(1), GetMaskByte(2), GetConfigurationByte() });
        break;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        for (std::size_t i = 0; i < 3; ++i)
            mRegion.Set<UBYTE>(i, 0);
        mRegion.Set<UBYTE>(3, 1);
        PushAll();
        InformSettings();
        break;
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        break;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mSceneSafe && !mRecallFilter)
            SetStatus(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cQuorlMasterNode::SetStatus(cVXNetMessage& message)
{
    if (!HasPayload(message, 1))
        return;
    const UBYTE version = message.GetUBYTE(0);
    if (version == 1) {
        if (!CheckRecordPayload(kObjectName, message, 2, {}))
            return;
        if (message.GetUBYTE(1) != GetMaskByte(0)) {
            mRegion.Set<UBYTE>(0, message.GetUBYTE(1));
            PushAll();
            InformAll(MethodOf(P_LINK_MASK_FIRST), { GetMaskByte(0) });
        }
        return;
    }
    if (version != kStatusVersion) {
        VX_REPORT_ERROR("Mismatched version numbers");
        return;
    }
    if (!CheckRecordPayload(kObjectName, message, 5, { { 4, kConfigurationRange } }))
        return;
    bool changed = false;
    for (std::size_t i = 0; i < 4; ++i) {
        const UBYTE value = message.GetUBYTE(static_cast<UWORD>(i + 1));
        changed = changed || mRegion.Get<UBYTE>(i) != value;
        mRegion.Set<UBYTE>(i, value);
    }
    if (changed) {
        PushAll();
        InformSettings();
    }
}

void cQuorlMasterNode::ActionTick()
{
    for (int slot = 0; slot < 4; ++slot) {
        if (mDeviceChanged[static_cast<std::size_t>(slot)].exchange(false)) {
            const auto bytes = DeviceStatusBytes(slot);
            InformAll(MethodOf(P_DEVICE_STATUS_FIRST) + slot, bytes.data(), kDeviceStatusLength);
        }
    }
    if (mLinkStatesChanged.exchange(false)) {
        const auto flags = LinkFlags();
        InformAll(MethodOf(P_LINK_STATES), flags.data(), 4);
    }
    if (mMACsChanged.exchange(false)) {
        InformMAC(0);
        InformMAC(1);
    }
}

void cQuorlMasterNode::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    const int parameter = IndexOf(cParameterMethod(parameterMethod));
    if (parameter >= P_LINK_MASK_FIRST && parameter <= P_CONFIGURATION) {
        SendTo(connectionId, handle, informMethod, { mRegion.Get<UBYTE>(static_cast<std::size_t>(parameter)) });
    } else if (parameter == P_QUORL_PORT_MAC || parameter == P_EXPANDER_PORT_MAC) {
        const std::array<UBYTE, 6> mac =
            mDriver ? mDriver->GetPortMACAddress(parameter - P_QUORL_PORT_MAC) : std::array<UBYTE, 6> {};
        SendTo(connectionId, handle, informMethod, mac.data(), 6);
    } else if (parameter == P_LINK_STATES) {
        const auto flags = LinkFlags();
        SendTo(connectionId, handle, informMethod, flags.data(), 4);
    } else if (parameter >= P_DEVICE_STATUS_FIRST && parameter <= P_LAST) {
        const auto bytes = DeviceStatusBytes(parameter - P_DEVICE_STATUS_FIRST);
        SendTo(connectionId, handle, informMethod, bytes.data(), kDeviceStatusLength);
    } else {
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
    }
}
