// The device's side of the DSP transfer, for tests: registered as a driver on the USB manager,
// it takes frames off the DSP driver (BuildTransferFrame), plays the DSPs' side of the protocol
// and hands back replies (ParseTransferReply) whose read words come from a recorder's shadow
// memory, or from a responder the test installs. DSP reads then return stored values, and the
// frames and replies can be inspected.
#pragma once

#include "model/devices/usbdriverbase.h"
#include "net/core/vxtypes.h"
#include "support/devices/dsprecorder.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <functional>
#include <optional>

class cUSBDriverDSP;
class cUSBManager;

namespace vxtest {

class cDSPLoopback : public cUSBDriverBase
{
public:
    // Answers a read instead of the shadow when it returns a value.
    using tReadResponder = std::function<std::optional<ULONG>(UBYTE dsp, eDSPMemory memory, UWORD address)>;

    // Registers with the manager (priority 16, serviced on demand).
    cDSPLoopback(cUSBManager* manager, cUSBDriverDSP* driver, cDSPRecorder* recorder);
    ~cDSPLoopback() override;

    bool USBSetup() override;
    void Service() override;

    void SetReadResponder(tReadResponder responder);
    void SetRecordFrames(bool record);

    // Frames taken off the driver (58 bytes each) and the replies' slot areas (48 bytes each).
    QList<QByteArray> Frames() const;
    QList<QByteArray> Replies() const;
    int FrameCount() const;
    void ClearFrames();

private:
    enum class eState : UBYTE { Idle, ExpectData, ReadDue };
    struct sDSPState
    {
        eState mState = eState::Idle;
        eDSPMemory mMemory = eDSPMemory::Y;
        UWORD mAddress = 0;
    };

    mutable QMutex mTransferLock;
    cUSBDriverDSP* mDriver;
    cDSPRecorder* mRecorder;
    tReadResponder mResponder;
    bool mRecordFrames = true;
    UBYTE mFrame[58] {};
    sDSPState mDSPs[16];
    QList<QByteArray> mFrames;
    QList<QByteArray> mReplies;
    int mFrameCount = 0;
};

} // namespace vxtest
