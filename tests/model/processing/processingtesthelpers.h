// Fixtures of the processing tests: the runtime, a battery-backed store in a temporary folder that
// can be reopened as at a restart, the 16 DSP access objects of gDSPTable on one DSP driver with
// the recorder attached, and readers of 24-bit words.
#pragma once

#include "model/devices/dspm5637x.h"
#include "model/devices/usbdriverdsp.h"
#include "model/devices/usbmanager.h"
#include "net/files/batterybackedsrammanager.h"
#include "support/devices/dsprecorder.h"
#include "support/nettesthelpers.h"

#include <QTemporaryDir>
#include <array>
#include <memory>
#include <vector>

namespace vxprocessingtest {

using vxtest::cDSPRecorder;
using vxtest::cRecordingProbe;
using vxtest::cReportCapture;
using vxtest::MakeMessage;

// A recorded 24-bit word as a signed value.
inline SLONG Signed24(ULONG word)
{
    word &= 0xFFFFFF;
    return (word & 0x800000) ? static_cast<SLONG>(word | 0xFF000000u) : static_cast<SLONG>(word);
}

class cProcessingRig
{
public:
    static constexpr ULONG kSRAMSize = 65536;

    cProcessingRig()
    {
        for (int i = 0; i < kNumberOfDSPs; ++i) {
            mDSPs[i] = std::make_unique<cDSPM5637x>(&mDriver, static_cast<UBYTE>(i));
            gDSPTable[i] = mDSPs[i].get();
        }
        OpenSRAM();
    }
    ~cProcessingRig()
    {
        for (int i = 0; i < kNumberOfDSPs; ++i)
            gDSPTable[i] = nullptr;
    }

    // Opens the store again, as at the next start (the previous manager must be unused by then).
    void OpenSRAM()
    {
        mSRAM.reset();
        const QString file = mFolder.filePath(QStringLiteral("Audio Core SRAM"));
        mSRAM = std::make_unique<cBatteryBackedSRAMManager>(file, kSRAMSize, false);
        mRecordStart = static_cast<UBYTE*>(mSRAM->AllocateBBSRAM(0));
    }

    cBatteryBackedSRAMManager* SRAM() const { return mSRAM.get(); }
    // The first byte of the first record allocated after OpenSRAM.
    UBYTE* RecordStart() const { return mRecordStart; }
    UWORD RecordWord(std::size_t offset) const
    {
        UWORD value = 0;
        std::memcpy(&value, mRecordStart + offset, sizeof value);
        return value;
    }
    cDSPM5637x* DSP(int number) const { return mDSPs[static_cast<std::size_t>(number)].get(); }

    // Delivers what is queued; a tick pass with the recorder's tick advanced first.
    void Drain() { mRuntime.Drain(); }
    void Tick()
    {
        mRecorder.AdvanceTick();
        mRuntime.TickPass();
    }
    void Post(UWORD destination, UWORD method, const std::vector<UBYTE>& payload, UWORD source = 0)
    {
        mRuntime.Post(MakeMessage(destination, method, payload, source));
        mRuntime.Drain();
    }
    void Subscribe(const cNetObject& source, UWORD parameterMethod, const cNetObject& subscriber, UWORD informMethod,
                   UBYTE sendCurrent = 0)
    {
        mRuntime.Subscribe(source, parameterMethod, subscriber, informMethod, sendCurrent);
    }

    SLONG X(int dsp, ULONG address) const { return Signed24(mRecorder.X(static_cast<UBYTE>(dsp), address)); }
    SLONG Y(int dsp, ULONG address) const { return Signed24(mRecorder.Y(static_cast<UBYTE>(dsp), address)); }
    std::vector<SLONG> XWords(int dsp, ULONG address, int count) const
    {
        std::vector<SLONG> words;
        for (int i = 0; i < count; ++i)
            words.push_back(X(dsp, address + static_cast<ULONG>(i)));
        return words;
    }

    vxtest::cTestRuntime mRuntime;
    QTemporaryDir mFolder;
    cUSBManager mManager { "/dev/vx_usb_dsp" };
    cUSBDriverDSP mDriver { &mManager };
    cDSPRecorder mRecorder { &mDriver };

private:
    std::array<std::unique_ptr<cDSPM5637x>, kNumberOfDSPs> mDSPs;
    std::unique_ptr<cBatteryBackedSRAMManager> mSRAM;
    UBYTE* mRecordStart = nullptr;
};

// The method of parameter `parameter`.
inline UWORD Method(UWORD parameter)
{
    return static_cast<UWORD>(MethodOf(cParameterIndex(parameter)));
}

// Asks a block for its status record on behalf of the probe (whose log is cleared first) and
// returns the answer (empty when none came).
inline cVXNetMessage RequestStatus(cProcessingRig& rig, const cNetObject& block, cRecordingProbe& probe)
{
    probe.Clear();
    rig.Post(block.GetHandle(), M_ALL_GET_CURRENT_STORE, {}, probe.GetHandle());
    const auto replies = probe.ReceivedWithMethod(M_REPLY_OK);
    return replies.empty() ? cVXNetMessage() : replies.back();
}

// Big-endian payload builders.
inline std::vector<UBYTE> Word(UWORD value)
{
    return { static_cast<UBYTE>(value >> 8), static_cast<UBYTE>(value) };
}
inline void AppendWord(std::vector<UBYTE>& bytes, UWORD value)
{
    bytes.push_back(static_cast<UBYTE>(value >> 8));
    bytes.push_back(static_cast<UBYTE>(value));
}
inline void AppendLong(std::vector<UBYTE>& bytes, ULONG value)
{
    AppendWord(bytes, static_cast<UWORD>(value >> 16));
    AppendWord(bytes, static_cast<UWORD>(value));
}
inline void Append24(std::vector<UBYTE>& bytes, SLONG value)
{
    const ULONG bits = static_cast<ULONG>(value);
    bytes.push_back(static_cast<UBYTE>(bits >> 16));
    bytes.push_back(static_cast<UBYTE>(bits >> 8));
    bytes.push_back(static_cast<UBYTE>(bits));
}

// The payloads of the messages with `method` a probe received, each as its UWORD at offset 0.
inline std::vector<UWORD> Words(const cRecordingProbe& probe, UWORD method)
{
    std::vector<UWORD> values;
    for (const cVXNetMessage& message : probe.ReceivedWithMethod(method))
        values.push_back(message.GetLength() >= 2 ? message.GetUWORD(0) : message.GetUBYTE(0));
    return values;
}

} // namespace vxprocessingtest
