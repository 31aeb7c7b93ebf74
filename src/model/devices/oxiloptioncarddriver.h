// The driver of the network-audio (OXIL) option card, card address 0x17. After its FPGA is
// programmed it reads the card's MAC address, writes the configuration and reads the status;
// setting a MAC address programs it into the card first. Each step is one frame and one reply,
// run by a small state machine in the USB manager's service passes:
//
//   2 read MAC address -> 8 write configuration -> 9 read status (while none was read)
//   3 -> 6 -> (10 ms) 4 -> 7 write MAC address -> (10 ms) 5 -> 2 ...   (a new MAC address)
//
// The set-up object ("OXIL Option Card Status. Option Card") calls the setters on the message
// pump; they only store values and mark work under the state mutex.
#pragma once

#include "model/devices/optioncarddriverbase.h"

#include <array>
#include <memory>

class cOXILOptionCardStatus;

struct sOXILCardStatus
{
    UBYTE s0 = 0;
    UBYTE s1 = 0;
    UBYTE s2 = 0;
    UBYTE s3 = 0;
    ULONG s4 = 0; // 24 bits
    UWORD s5 = 0;
    ULONG s6 = 0; // 24 bits
};

class cOXILOptionCardDriver : public cOptionCardDriverWithSetup<cOXILOptionCardDriver, cOXILOptionCardStatus>
{
public:
    static constexpr UBYTE kCardAddress = 0x17;
    static constexpr int kMACReplyLength = 11;
    static constexpr int kStatusReplyLength = 17;

    enum eState : UBYTE {
        STATE_IDLE = 0,
        STATE_READ_MAC = 2,
        STATE_MAC_PREPARE = 3,
        STATE_MAC_ERASE_DONE = 4,
        STATE_MAC_COMMIT = 5,
        STATE_MAC_ERASE = 6,
        STATE_WRITE_MAC = 7,
        STATE_WRITE_CONFIGURATION = 8,
        STATE_READ_STATUS = 9,
    };

    explicit cOXILOptionCardDriver(cUSBManager* manager);
    ~cOXILOptionCardDriver() override;

    bool USBSetup() override;
    void Service() override;
    cOXILOptionCardStatus* GetStatusObject() const { return GetSetup(); }

    void SetConfigBits0To1(UBYTE value);
    void SetConfigBits2To3(UBYTE value);
    void SetConfigBit4(bool on);
    void SetConfigBit5(UBYTE value);
    void SetConfigBit6(UBYTE value);
    void SetRedundancyEnable(bool on);
    void SetInputRouting(UBYTE routing);
    // The first four address bytes in `first`, the last two in `last`, each in memory order.
    // Starts programming the address into the card and has the set-up object publish it.
    void SetMACAddress(ULONG first, UWORD last);
    // The last status read; asks the card for a fresh one.
    sOXILCardStatus GetStatus();

    UBYTE GetConfiguration() const;
    UBYTE GetInputRouting() const;
    std::array<UBYTE, 6> GetMACAddress() const;
    UBYTE GetState() const;
    bool IsStatusValid() const;

private:
    void StoreConfigBits(UBYTE mask, UBYTE bits);
    std::vector<UBYTE> FrameOfState(UBYTE state) const;
    bool UpdateHardwareSetup();
    void UpdateHardwareReturn();

    UBYTE mConfiguration = 0;
    UBYTE mInputRouting = 0;
    std::array<UBYTE, 6> mMACAddress {};
    sOXILCardStatus mStatus;
    UBYTE mState = STATE_IDLE;
    bool mPending = false;
    bool mAwaitingReply = false;
    bool mStatusValid = false;
};
