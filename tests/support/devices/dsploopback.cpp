/*
 * Plays the DSPs' end of the transfer: USBSetup fetches a frame from the driver into mFrame, and
 * Service decodes its slots, builds a reply and passes it back to the driver. Each DSP has a small
 * state machine that persists between frames, because a read or a write spans two of them. The
 * lock covers the responder, the recording switch, the recorded lists and the count, but not
 * mFrame or the DSP states.
 */
#include "support/devices/dsploopback.h"

#include "model/devices/usbdriverdsp.h"
#include "model/devices/usbmanager.h"

#include <QMutexLocker>

namespace vxtest {

cDSPLoopback::cDSPLoopback(cUSBManager* manager, cUSBDriverDSP* driver, cDSPRecorder* recorder)
    : cUSBDriverBase(manager)
    , mDriver(driver)
    , mRecorder(recorder)
{
    AddToManager(cUSBDriverDSP::kPriority, 0);
}

cDSPLoopback::~cDSPLoopback()
{
    RemoveFromManager();
}

bool cDSPLoopback::USBSetup()
{
    return mDriver && mDriver->BuildTransferFrame(mFrame);
}

void cDSPLoopback::Service()
{
    UBYTE reply[cUSBDriverDSP::kSlotAreaLength] {};
    tReadResponder responder;
    {
        // Copied under the lock and called after it is released, so a responder may itself call
        // the locking methods here.
        QMutexLocker locker(&mTransferLock);
        responder = mResponder;
    }
    for (UBYTE dsp = 0; dsp < cUSBDriverDSP::kNumberOfDSPs; ++dsp) {
        const int offset = cUSBDriverDSP::SlotOffset(dsp);
        const UBYTE* slot = mFrame + cUSBDriverDSP::kSlotAreaOffset + offset;
        // Slots hold 24-bit words, high byte first: 12 34 56 gives 0x123456.
        const ULONG word = (static_cast<ULONG>(slot[0]) << 16) | (static_cast<ULONG>(slot[1]) << 8) | slot[2];
        sDSPState& state = mDSPs[dsp];
        // Answers a read command from an earlier frame. The state returns to Idle before the
        // checks below, so this frame's word can already be the next command.
        if (state.mState == eState::ReadDue) {
            std::optional<ULONG> value;
            if (responder)
                value = responder(dsp, state.mMemory, state.mAddress);
            if (!value && mRecorder)
                value = mRecorder->Word(dsp, state.mMemory, state.mAddress);
            const ULONG answer = value.value_or(0) & kDSPWordMask;
            reply[offset] = static_cast<UBYTE>(answer >> 16);
            reply[offset + 1] = static_cast<UBYTE>(answer >> 8);
            reply[offset + 2] = static_cast<UBYTE>(answer);
            state.mState = eState::Idle;
        }
        // Tested before the valid bit, since a data word may have that bit set and would be taken
        // for a command.
        if (state.mState == eState::ExpectData) {
            // The data word of a write: the recorder has stored it when it was queued.
            state.mState = eState::Idle;
        } else if (word & kDSPCommandValid) {
            state.mMemory = DSPMemoryOfCommand(word);
            state.mAddress = static_cast<UWORD>(word & kDSPCommandAddressMask);
            state.mState = (word & kDSPCommandRead) ? eState::ReadDue : eState::ExpectData;
        }
    }
    {
        QMutexLocker locker(&mTransferLock);
        // Counts frames even while recording is off, so it can exceed the length of the lists.
        ++mFrameCount;
        if (mRecordFrames) {
            mFrames.append(QByteArray(reinterpret_cast<const char*>(mFrame), cUSBDriverDSP::kFrameLength));
            mReplies.append(QByteArray(reinterpret_cast<const char*>(reply), cUSBDriverDSP::kSlotAreaLength));
        }
    }
    for (UBYTE dsp = 0; dsp < cUSBDriverDSP::kNumberOfDSPs; ++dsp)
        mDriver->ParseTransferReply(dsp, reply);
}

void cDSPLoopback::SetReadResponder(tReadResponder responder)
{
    QMutexLocker locker(&mTransferLock);
    mResponder = std::move(responder);
}

void cDSPLoopback::SetRecordFrames(bool record)
{
    QMutexLocker locker(&mTransferLock);
    mRecordFrames = record;
}

QList<QByteArray> cDSPLoopback::Frames() const
{
    QMutexLocker locker(&mTransferLock);
    return mFrames;
}

QList<QByteArray> cDSPLoopback::Replies() const
{
    QMutexLocker locker(&mTransferLock);
    return mReplies;
}

int cDSPLoopback::FrameCount() const
{
    QMutexLocker locker(&mTransferLock);
    return mFrameCount;
}

void cDSPLoopback::ClearFrames()
{
    QMutexLocker locker(&mTransferLock);
    // The DSP states stay, so a pending read is still answered in the next frame.
    mFrames.clear();
    mReplies.clear();
    mFrameCount = 0;
}

} // namespace vxtest
