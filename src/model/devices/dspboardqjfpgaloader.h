// The loader of the DSP board's FPGA: the board needs nothing loaded here, so it finishes at
// construction with success. It never registers with the USB manager.
#pragma once

#include "model/devices/usbdriverbase.h"

class cDSPBoardQJFPGALoader : public cUSBDriverBase
{
public:
    explicit cDSPBoardQJFPGALoader(cUSBManager* manager);

    bool USBSetup() override;

    UBYTE GetStatus() const { return mStatus; }
    UBYTE GetSuccess() const { return mSuccess; }
    bool IsSuccessful() const { return mSuccess != 0; }

private:
    UBYTE mStatus = 0;
    UBYTE mSuccess = 1;
};
