// The frame builder and parser of a daisy chain of up to five small devices on a serial link (the
// mini multi-out option card drives two such chains). Each device of the chain is known by its
// type byte; the link keeps the device's last answer and the two level bytes that are sent to it.
//
// A request frame carries one command per known device, the first device's command last in the
// frame; the reply lists the devices from byte 2 on, each as its type byte followed by its answer
// (answer bytes sent inverted). A device type byte right after the last known device announces a
// new device at the end of the chain.
//
// The level codes of the eight channels go into the level bytes of the current device (the last
// device of type 0x4D or 0x7C that joined the chain).
#pragma once

#include "net/core/vxtypes.h"

struct sTorvLinkSlot
{
    static constexpr UBYTE kUnused = 0xFF;

    UBYTE mType = kUnused;   // byte 0: device type, 0xFF when the slot is unused
    UBYTE mAnswer[3] {};     // bytes 1-3: the device's last answer
    UBYTE mLevelBytes[2] {}; // bytes 4 and 5: the two level bytes sent to the device
    UBYTE mUnused[2] {};     // bytes 6 and 7
};

static_assert(sizeof(sTorvLinkSlot) == 8, "a link slot is eight bytes");

class cTorvLink
{
public:
    static constexpr int kMaxDevices = 5;
    static constexpr int kNumberOfChannels = 8;
    // The longest frame: five devices of type 0xB2 (5 x 12 command bytes) and the two lead bytes.
    static constexpr int kMaxFrameLength = 62;

    // Device types.
    static constexpr UBYTE kType4D = 0x4D;
    static constexpr UBYTE kType5A = 0x5A;
    static constexpr UBYTE kType7C = 0x7C;
    static constexpr UBYTE kType83 = 0x83;
    static constexpr UBYTE kTypeB2 = 0xB2;

    // Level codes of a channel.
    static constexpr UBYTE kLevelCodeOff = 0;       // below -48 dB
    static constexpr UBYTE kLevelCodeHigh = 1;      // -3 dB and above
    static constexpr UBYTE kLevelCodeLow = 2;       // -48 dB to -15 dB
    static constexpr UBYTE kLevelCodeMiddle = 3;    // -15 dB to -3 dB

    // All five devices unused, device count, current device and levels 0.
    cTorvLink(UBYTE linkNumber, UBYTE linkId);
    virtual ~cTorvLink() = default;

    // Stores the level code of a channel (0 to 7, level in 1/256 dB) and packs the four codes of
    // its group into the current device's level byte: byte 4 for channels 0-3, byte 5 for 4-7
    // (code of the group's first channel in bits 6-7). A channel above 7 stores nothing and only
    // repacks byte 5.
    void SetChannelLevel(UBYTE channel, SWORD level);

    // Writes the request frame into `frame` (at least kMaxFrameLength bytes) and returns its
    // length: 3 zero bytes with no device.
    UBYTE BuildFrame(UBYTE* frame) const;

    // Takes the devices' answers from a reply of `length` bytes. A reply that ends inside a known
    // device's record is reported; what it did hold is taken, nothing is read past its end.
    void ParseReply(const UBYTE* reply, int length);

    UBYTE GetLinkId() const { return mLinkId; }
    UBYTE GetLinkNumber() const { return mLinkNumber; }
    UBYTE GetDeviceCount() const { return mDeviceCount; }
    UBYTE GetCurrentDevice() const { return mCurrentDevice; }
    // A copy of a device slot; an unused slot for an index above 4.
    sTorvLinkSlot GetSlot(int index) const;
    // The stored level code of a channel (0 for a channel above 7).
    UBYTE GetLevelCode(UBYTE channel) const;

    // Answer and command lengths of a device type (0 for an unknown type).
    static int AnswerLength(UBYTE type);
    static int CommandLength(UBYTE type);
    static UBYTE LevelCode(SWORD level);

private:
    void PackLevelByte(int group);
    void EndChainAt(int index);

    ULONG mReserved = 0;
    UBYTE mDeviceCount = 0;
    sTorvLinkSlot mDevices[kMaxDevices];
    UBYTE mLinkNumber;
    UBYTE mCurrentDevice = 0;
    UBYTE mLinkId;
    UBYTE mLevels[kNumberOfChannels] {};
};
