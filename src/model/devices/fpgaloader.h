// Configures the FPGA of a console device with its image. The whole load runs inside the
// constructor: the owner creates the loader as a local object, reads IsSuccessful and lets it go
// (the destructor unregisters it from the USB manager).
//
// Register way: pulse the program register (0, then 1), wait until the ready register reads
// nonzero, step through the image in 512-byte blocks inside the manager's service pass, read the
// done register. Frame way: a program request frame, status requests until the answer's last
// byte has the ready bit, the block steps, a final status request whose done bit is the result.
// The image bytes themselves are not sent; only the stepping is kept.
//
// The wait for ready is bounded (kMaxReadyPolls register reads or status requests); a device that
// never gets ready ends the load with "FPGA - programming failed".
#pragma once

#include "model/devices/usbdriverbase.h"
#include "net/core/vxtypes.h"

class cFPGALoader : public cUSBDriverBase
{
public:
    static constexpr ULONG kBlockSize = 512;
    static constexpr int kMaxReadyPolls = 100;
    static constexpr UBYTE kPriority = 16;
    static constexpr UBYTE kProgramRequest = 0x11;
    static constexpr UBYTE kStatusRequest = 0x10;

    cFPGALoader(cUSBManager* manager, UBYTE deviceByte, const UBYTE* image, ULONG size,
                bool frameMode, UBYTE deviceAddress, UBYTE answerLength, UBYTE program,
                UBYTE ready, UBYTE done, UBYTE registerIndex);
    ~cFPGALoader() override;

    bool USBSetup() override;
    void Service() override;

    bool IsSuccessful() const { return mSuccess != 0; }
    UBYTE GetSuccessFlag() const { return mSuccess; }
    ULONG GetOffset() const { return mOffset; }
    ULONG GetRemaining() const { return mRemaining; }
    ULONG GetBlocksStepped() const { return mBlocksStepped; }
    UBYTE GetState() const { return mState; }
    UBYTE GetDeviceByte() const { return mDeviceByte; }
    const UBYTE* GetImage() const { return mImage; }

    // Writes a request frame of the frame way (exposed for tests of the layout): `frame` must hold
    // answer length + 10 bytes.
    int ComposeRequestFrame(UBYTE* frame, bool programRequest) const;

    // Sets the state directly (recovery and tests); a state outside 0-4 is reported on the next
    // step.
    void SetState(UBYTE state) { mState = state; }

private:
    void RunRegisterWay();
    void RunFrameWay();
    void StepBlock();
    void SendRequest(bool programRequest);
    UBYTE ReadAnswerStatus();

    UBYTE mDeviceByte;
    const UBYTE* mImage;
    ULONG mRemaining;
    bool mFrameMode;
    UBYTE mDeviceAddress;
    UBYTE mAnswerLength;
    UBYTE mProgram;
    UBYTE mReady;
    UBYTE mDone;
    UBYTE mRegisterIndex;

    UBYTE mFirstBlock = 1;
    ULONG mOffset = 0;
    UBYTE mSuccess = 0;
    UBYTE mState = 0;
    ULONG mBlocksStepped = 0;
    int mReadyPolls = 0;
};
