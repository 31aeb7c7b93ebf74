// The status of one remote-audio device (a stage box or an expander on the Quorl or expander port),
// as the link master node keeps it: 28 bytes, of which the first 27 are copied out.
#pragma once

#include "net/core/vxtypes.h"

struct sQuorlDeviceStatus
{
    static constexpr int kMACAddressLength = 6;
    static constexpr int kNumberOfStatusFlags = 6;
    static constexpr UBYTE kNoDevice = 0xFF;
    static constexpr UBYTE kNoPosition = 0xFF;

    UBYTE mMACAddress[kMACAddressLength] = {}; // stored last byte first
    bool mPresent = false;                     // connected
    UBYTE mDeviceType = kNoDevice;             // the board id
    UBYTE mAssignedId = 0;                     // the slot; the status repeater keeps the link number here
    UBYTE mPort = 0;                           // link type: 1 the Quorl port, 2 the expander port
    UBYTE mPosition = kNoPosition;             // 0, 1 on the Quorl port, 2 expander, 0xFF none
    ULONG mSilenceCounter = 0;
    ULONG mFirmwareUpdateState = 0; // 0 none, 1 updating, 2 finished, 3 failed
    bool mStatusFlag = false;       // bit 6 of the device's status byte: audio sync lock
    bool mStatusFlags[kNumberOfStatusFlags] = {}; // bits 0 to 5: quality-of-service flags
};

static_assert(sizeof(sQuorlDeviceStatus) == 28, "the device status record is 28 bytes");
