/*
 * Steps through an FPGA image inside the USB manager's service passes and records whether the
 * device reported done. The constructor registers the loader and runs the register way or the
 * frame way. In the register way USBSetup only steps blocks, and the handshake lies around the
 * pass; in the frame way USBSetup acts on mState and Service moves it on. Both ways treat state 4
 * as the end, whether the load succeeded or not.
 */
#include "model/devices/fpgaloader.h"

#include "model/devices/usbmanager.h"
#include "net/core/errorreport.h"

#include <vector>

// `program`, `ready` and `done` are register numbers in the register way but bit masks in the
// frame way, so the two sets of values are not interchangeable. The image pointer is kept, not
// copied or freed.
cFPGALoader::cFPGALoader(cUSBManager* manager, UBYTE deviceByte, const UBYTE* image, ULONG size,
                         bool frameMode, UBYTE deviceAddress, UBYTE answerLength, UBYTE program,
                         UBYTE ready, UBYTE done, UBYTE registerIndex)
    : cUSBDriverBase(manager)
    , mDeviceByte(deviceByte)
    , mImage(image)
    , mRemaining(size)
    , mFrameMode(frameMode)
    , mDeviceAddress(deviceAddress)
    , mAnswerLength(answerLength)
    , mProgram(program)
    , mReady(ready)
    , mDone(done)
    , mRegisterIndex(registerIndex)
{
    // Registration comes before either way runs, because both depend on the manager's pass calling
    // back into USBSetup. Calls made during construction reach this class's overrides, not those
    // of a derived class.
    AddToManager(kPriority, 0);
    if (mFrameMode)
        RunFrameWay();
    else
        RunRegisterWay();
}

cFPGALoader::~cFPGALoader()
{
    RemoveFromManager();
}

void cFPGALoader::RunRegisterWay()
{
    if (!mUSBManager) {
        VX_REPORT_ERROR("FPGA - programming failed");
        return;
    }
    mUSBManager->WriteRegister(mProgram, 0);
    mUSBManager->WriteRegister(mProgram, 1);

    bool ready = false;
    // A pause follows each zero read, the last one included: a device that never gets ready costs
    // 100 reads and 100 pauses.
    for (int poll = 0; poll < kMaxReadyPolls; ++poll) {
        if (mUSBManager->ReadRegister(mReady) != 0) {
            ready = true;
            break;
        }
        mUSBManager->Pause(1);
    }
    if (!ready) {
        // Either of these two values alone makes USBSetup return false, so a later pass steps
        // nothing.
        mRemaining = 0;
        mState = 4;
        VX_REPORT_ERROR("FPGA - programming failed");
        return;
    }

    // USBSetup steps one block per call while bytes remain.
    ServiceUSBManager();

    // Read only after the pass has stepped the blocks; mSuccess stays 0 unless the register is
    // nonzero.
    if (mUSBManager->ReadRegister(mDone) != 0)
        mSuccess = 1;
    else
        VX_REPORT_ERROR("FPGA - programming failed");
    mState = 4;
}

void cFPGALoader::RunFrameWay()
{
    if (!mUSBManager) {
        VX_REPORT_ERROR("FPGA - programming failed");
        mState = 4;
        return;
    }
    ServiceUSBManager();
}

bool cFPGALoader::USBSetup()
{
    if (!mFrameMode) {
        if (mState == 4 || mRemaining == 0)
            return false;
        StepBlock();
        return true;
    }
    switch (mState) {
    case 0:
        if (mSuccess)
            return false;
        SendRequest(true);
        return true;
    case 1:
    case 3:
        if (mSuccess)
            return false;
        SendRequest(false);
        return true;
    case 2:
        if (mSuccess)
            return false;
        // True is returned even when no bytes remain: leaving state 2 is Service's job, not this
        // method's.
        if (mRemaining > 0)
            StepBlock();
        return true;
    case 4:
        return false;
    default:
        VX_REPORT_ERROR("Unknown state");
        return false;
    }
}

void cFPGALoader::Service()
{
    if (!mFrameMode)
        return;
    switch (mState) {
    case 0:
        mState = 1;
        break;
    case 1:
        // An answer that is too short reads as 0 and so counts as a miss; the hundredth miss ends
        // the load in state 4.
        if (ReadAnswerStatus() & mReady) {
            mState = 2;
        } else if (++mReadyPolls >= kMaxReadyPolls) {
            VX_REPORT_ERROR("FPGA - programming failed");
            mState = 4;
        }
        break;
    case 2:
        if (mRemaining == 0)
            mState = 3;
        break;
    case 3:
        mSuccess = (ReadAnswerStatus() & mDone) ? 1 : 0;
        mState = 4;
        break;
    case 4:
        break;
    default:
        VX_REPORT_ERROR("Unknown state");
        break;
    }
}

// Moves up to one block from mRemaining to mOffset. An image of 149516 bytes takes 293 steps, 292
// of 512 bytes and a last one of 12, and leaves mOffset at 149516.
void cFPGALoader::StepBlock()
{
    if (mRemaining == 0)
        return;
    // An image shorter than one block is stepped in one go (never below 0 bytes left).
    const ULONG step = mRemaining > kBlockSize ? kBlockSize : mRemaining;
    if (mFirstBlock) {
        mFirstBlock = 0;
        mOffset = step;
    } else {
        mOffset += step;
    }
    mRemaining -= step;
    ++mBlocksStepped;
}

// Answer length 2 gives 12 bytes: the eleven header bytes, then the last byte at index 11. Answer
// length 3 gives 13: index 11 stays 0 and the last byte is at index 12.
int cFPGALoader::ComposeRequestFrame(UBYTE* frame, bool programRequest) const
{
    const int length = mAnswerLength + 10;
    for (int i = 0; i < length; ++i)
        frame[i] = 0;
    // The fixed bytes that lie before the last one; with the answer lengths in use (2 and 3)
    // every field has its place.
    const UBYTE header[11] = {
        static_cast<UBYTE>((length >> 8) & 0xFF), static_cast<UBYTE>(length & 0xFF), 0x02, 0x00, 0x00, 0x00,
        mAnswerLength, mDeviceAddress, programRequest ? kProgramRequest : kStatusRequest, 0x00, mRegisterIndex,
    };
    for (int i = 0; i < 11 && i < length - 1; ++i)
        frame[i] = header[i];
    // The program mask goes out inverted, so 0x01 is sent as 0xFE; a status request sends all bits
    // set. The cast drops the upper bits that integer promotion adds.
    frame[length - 1] = programRequest ? static_cast<UBYTE>(~mProgram) : 0xFF;
    return length;
}

// Uses mUSBManager without a null check: with no manager RunFrameWay sets state 4, in which
// USBSetup sends nothing. A short write is reported but does not change the state.
void cFPGALoader::SendRequest(bool programRequest)
{
    std::vector<UBYTE> frame(static_cast<std::size_t>(mAnswerLength) + 10);
    const int length = ComposeRequestFrame(frame.data(), programRequest);
    const ULONG written = mUSBManager->WriteBytes(frame.data(), static_cast<ULONG>(length));
    if (written != static_cast<ULONG>(length)) {
        char error[256];
        mUSBManager->GetErrorText(error, sizeof error);
        VX_REPORT_ERROR("Error Tx File - %s", error);
    }
}

UBYTE cFPGALoader::ReadAnswerStatus()
{
    if (mAnswerLength == 0)
        return 0;
    std::vector<UBYTE> answer(mAnswerLength, 0);
    const ULONG read = mUSBManager->ReadBytes(answer.data(), mAnswerLength);
    // A short answer has no status byte: neither ready nor done.
    if (read < mAnswerLength)
        return 0;
    return answer[mAnswerLength - 1];
}
