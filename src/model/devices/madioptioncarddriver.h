// The driver of the MADI option card (card address 0x16). It keeps the card's five settings and
// their packed configuration byte and runs its set-up / status exchange in the service passes:
// state 0 (set-up) until the first answer, then state 1 (status) for good. The exchange touches no
// device: the card's frames are composed for whoever drives a real card (ComposeSetupFrame,
// ComposeStatusFrame) but neither written nor answered, and the status reads as zero.
//
// Packed byte: (A & 3) | ((B << 2) & 0x04) | ((C << 3) & 0x18) | ((D << 5) & 0x20).
#pragma once

#include "model/devices/optioncarddriverbase.h"

#include <array>
#include <memory>

class cMADIOptionCardStatus;

class cMADIOptionCardDriver : public cOptionCardDriverWithSetup<cMADIOptionCardDriver, cMADIOptionCardStatus>
{
public:
    static constexpr UBYTE kCardAddress = 0x16;

    explicit cMADIOptionCardDriver(cUSBManager* manager);
    ~cMADIOptionCardDriver() override;

    bool USBSetup() override;
    void Service() override;
    // Asks the USB manager to service its drivers now.
    void InitialiseDriver() override;
    cMADIOptionCardStatus* GetStatusObject() const { return GetSetup(); }

    void SetConfigBits0To1(ULONG value); // field A
    void SetRedundantLink(UBYTE value);  // field B
    void SetAuxBNCMode(ULONG value);     // field C
    void SetConfigBit5(ULONG value);     // field D
    void SetInputRouting(UBYTE value);   // field E
    // The three status bytes last read; asks for a fresh status.
    std::array<UBYTE, 3> GetStatus();

    UBYTE GetPackedConfiguration() const;
    UBYTE GetInputRouting() const;
    UBYTE GetState() const;
    bool IsStatusValid() const;
    std::vector<UBYTE> ComposeSetupFrame() const;
    std::vector<UBYTE> ComposeStatusFrame() const;

    static UBYTE Pack(ULONG a, UBYTE b, ULONG c, ULONG d);

private:
    void Repack();

    ULONG mFieldA = 0;
    UBYTE mFieldB = 1;
    ULONG mFieldC = 3;
    ULONG mFieldD = 0;
    UBYTE mFieldE = 0;
    UBYTE mPacked = 0;
    std::array<UBYTE, 3> mStatus {};
    UBYTE mState = 0;
    bool mPending = false;
    bool mAwaitingReply = false;
    bool mStatusValid = false;
};
