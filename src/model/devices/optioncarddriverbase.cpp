/*
 * Gives the card drivers their shared path to the USB manager: a frame is composed, written with a
 * check on the count, and answered into a buffer of fixed size. FPGA programming goes through a
 * loader that lives for one call. The passive drivers at the end use only that last step, from
 * their constructor.
 */
#include "model/devices/optioncarddriverbase.h"

#include "model/devices/fpgaimages.h"
#include "model/devices/fpgaloader.h"
#include "model/devices/usbmanager.h"
#include "net/core/errorreport.h"

namespace {

constexpr UBYTE kLoaderDeviceByte = 25;
// Decimal 22 is 0x16, the same address that the mini multi-out driver puts in its frames.
constexpr UBYTE kLoaderCardAddress = 22;

} // namespace

cOptionCardDriverBase::cOptionCardDriverBase(cUSBManager* manager, UBYTE flag)
    : cUSBDriverBase(manager)
    , mFlag(flag)
{
}

cOptionCardDriverBase::~cOptionCardDriverBase() = default;

void cOptionCardDriverBase::CreateNetObjects(cBatteryBackedSRAMManager&, const char*)
{
}

// The length covers header and data, while byte 6 counts from the sub-address on. Six data bytes
// give length 17, sent as 00 11, and a byte 6 of 7. Byte 6 can hold the count for at most 254 data
// bytes.
std::vector<UBYTE> cOptionCardDriverBase::ComposeFrame(UBYTE cardAddress, UBYTE operation, UBYTE subAddress,
                                                       const std::vector<UBYTE>& data)
{
    const std::size_t length = kHeaderLength + data.size();
    std::vector<UBYTE> frame { static_cast<UBYTE>(length >> 8),
                               static_cast<UBYTE>(length & 0xFF),
                               0x02,
                               0x00,
                               0x00,
                               0x00,
                               static_cast<UBYTE>(length - 10),
                               cardAddress,
                               operation,
                               0x00,
                               subAddress };
    frame.insert(frame.end(), data.begin(), data.end());
    return frame;
}

// Without a manager the count is taken as zero, so the frame is reported as a short write and the
// result is false.
bool cOptionCardDriverBase::WriteFrame(const std::vector<UBYTE>& frame, const char* errorText)
{
    const ULONG written = mUSBManager ? mUSBManager->WriteBytes(frame.data(), static_cast<ULONG>(frame.size())) : 0;
    if (written < frame.size()) {
        VX_REPORT_ERROR("%s", errorText);
        return false;
    }
    return true;
}

std::vector<UBYTE> cOptionCardDriverBase::ReadReply(ULONG count)
{
    // The buffer has its full size and is zeroed before the read, so callers may index anywhere
    // below `count` however much arrived.
    std::vector<UBYTE> reply(count, 0);
    if (mUSBManager && count > 0)
        mUSBManager->ReadBytes(reply.data(), count);
    return reply;
}

bool cOptionCardDriverBase::ProgramFPGA(const UBYTE* image, ULONG size, UBYTE answerLength)
{
    // The loader is given everything in its constructor; afterwards only its result is asked for,
    // and it ends with this call.
    cFPGALoader loader(mUSBManager, kLoaderDeviceByte, image, size, true, kLoaderCardAddress, answerLength, 1, 1, 2,
                       0);
    return loader.IsSuccessful();
}

// --- Passive drivers -------------------------------------------------------------------------

cPassiveOptionCardDriver::cPassiveOptionCardDriver(cUSBManager* manager, const UBYTE* image, ULONG imageSize)
    : cOptionCardDriverBase(manager, 0)
{
    if (image)
        ProgramFPGA(image, imageSize, 2);
}

cDanteOptionCardDriver::cDanteOptionCardDriver(cUSBManager* manager)
    : cPassiveOptionCardDriver(manager, gDanteCardFPGAImage, kSmallFPGAImageSize)
{
}

cWavesOptionCardDriver::cWavesOptionCardDriver(cUSBManager* manager)
    : cPassiveOptionCardDriver(manager, gWavesCardFPGAImage, kSmallFPGAImageSize)
{
}

// The null image makes the base constructor skip programming, so this driver sends nothing to the
// card.
cEthersoundOptionCardDriver::cEthersoundOptionCardDriver(cUSBManager* manager)
    : cPassiveOptionCardDriver(manager, nullptr, 0)
{
}
