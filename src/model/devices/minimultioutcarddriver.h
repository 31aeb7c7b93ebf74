// The driver of the mini multi-out option card (card address 0x16): a configuration frame with the
// Aviom pair mask and six fixed 4-bit settings, then, once the card has answered it, the traffic of
// its two serial links, one frame per poll period, alternating between link 0 (sub-address 2) and
// link 1 (sub-address 3).
#pragma once

#include "model/devices/optioncarddriverbase.h"
#include "model/devices/torvlink.h"

#include <memory>

class cMiniMultiOutput;

class cMiniMultiOutCardDriver : public cOptionCardDriverWithSetup<cMiniMultiOutCardDriver, cMiniMultiOutput>
{
public:
    static constexpr UBYTE kCardAddress = 0x16;
    static constexpr int kStatusReplyLength = 7;
    static constexpr int kMaxLinkMessage = 256;

    explicit cMiniMultiOutCardDriver(cUSBManager* manager);
    ~cMiniMultiOutCardDriver() override;

    bool USBSetup() override;
    void Service() override;
    cMiniMultiOutput* GetOutputObject() const { return GetSetup(); }

    // Stores the mask with its two nibbles swapped and sends the configuration again.
    void SetAviomMask(UBYTE mask);

    UBYTE GetAviomByte() const;
    bool IsStatusValid() const;
    int GetCurrentLink() const;
    const cTorvLink& GetLink(int index) const { return index == 0 ? mLinks[0] : mLinks[1]; }

private:
    UBYTE mSettings[6] = { 0, 0, 0, 15, 15, 13 };
    UBYTE mAviomByte = 0;
    UBYTE mSpare = 0;
    bool mConfigurationPending = false;
    bool mAwaitingStatus = false;
    bool mStatusValid = false;
    cTorvLink mLinks[2];
    int mCurrentLink = 0;
    ULONG mExpectedReplyLength = 0;
};
