// The motorised faders of the strips: one "Control Surface Motor Fader %02d" controller per strip
// (range 0-255), the position each fader is to be moved to, the faders waiting to be moved, and a
// calibration record per fader in the battery-backed store (markers 0x1669 and 0x1426) that the
// calibration page fills in five steps. No motor board is opened here: positions are stored and
// marked, the service step transfers nothing (tests read the sets through the accessors).
//
// Threads: positions arrive on the message pump, the surface lock from the GUI thread, and the USB
// manager's service pass asks HasWork on its own thread; one mutex guards the positions, the
// three fader sets, the lock and the calibration state.
#pragma once

#include "net/files/markedrecords.h"
#include "model/devices/usbdriverbase.h"
#include "net/core/continuouscontrollerdriver.h"
#include "net/core/vxtypes.h"

#include <array>
#include <memory>
#include <mutex>
#include <vector>

class cBatteryBackedSRAMManager;
class cKivSurfaceHardwareDiscoveryBase;
class cMotorFaderUSBDriver;

// One fader's controller: reports the position last set from the network and passes new values on.
class cMotorFaderDriver : public cContinuousControllerDriver
{
public:
    cMotorFaderDriver(const char* name, cMotorFaderUSBDriver* usbDriver, UBYTE fader);
    ~cMotorFaderDriver() override;

    bool IsTouched() override { return false; }
    UWORD GetValue() override;
    void NewValue(UWORD value) override;

private:
    cMotorFaderUSBDriver* mUSBDriver;
    UBYTE mFader;
};

class cMotorFaderUSBDriver : public cUSBDriverBase
{
public:
    static constexpr int kMaxFaders = 32;
    static constexpr int kRecordSize = 8;
    static constexpr UWORD kStartMarker = 0x1669;
    static constexpr UWORD kEndMarker = 0x1426;
    static constexpr UBYTE kDriverPriority = 32;
    using tRecord = std::array<UBYTE, kRecordSize>;
    // +10 dB raw, 0 dB raw and scale, GEQ line raw and scale, -30 dB raw and scale, -inf raw.
    static constexpr tRecord kDefaultRecord = { 0xFF, 0xC4, 0xC4, 0x7C, 0x7C, 0x3E, 0x3E, 0x00 };

    cMotorFaderUSBDriver(const cKivSurfaceHardwareDiscoveryBase* discovery, cUSBManager* manager,
                         cBatteryBackedSRAMManager* sram);
    ~cMotorFaderUSBDriver() override;

    // False while the poll is not due or the surface is locked; otherwise latches the pending
    // positions (raw positions while calibrating) into the send set.
    bool USBSetup() override { return HasWork(); }
    bool HasWork();

    UBYTE GetNumberOfFaders() const { return mNumberOfFaders; }
    UBYTE GetFaderPosition(UBYTE fader) const;
    void SetFaderPosition(UBYTE fader, UBYTE position);
    UBYTE GetRawFaderPosition(UBYTE fader) const;
    void SetRawFaderPosition(UBYTE fader, UBYTE position);

    bool IsSendPending(UBYTE fader) const;
    bool IsPositionPending(UBYTE fader) const;
    bool IsRawPositionPending(UBYTE fader) const;
    bool IsFaderInSet(UBYTE fader, ULONG set) const;
    void SetPositionPending(UBYTE fader, bool pending);
    void SetRawPositionPending(UBYTE fader, bool pending);
    ULONG GetPendingPositions() const;
    ULONG GetPendingRawPositions() const;
    ULONG GetSendSet() const;

    // Unlocking marks every fader to be moved again.
    void SetSurfaceLocked(bool locked);
    bool IsCalibrating() const;

    void BeginCalibration();
    // Point 0 (+10 dB), 1 (0 dB), 2 (GEQ line), 3 (-30 dB), 4 (-inf); any other stores nothing.
    void CaptureCalibrationPoint(int point);
    void RestoreCalibration();
    void EndCalibration();

    tRecord GetCalibrationRecord(UBYTE fader) const;
    cMotorFaderDriver* GetFaderDriver(UBYTE fader) const;

    void SetTuning(int index, ULONG value);
    ULONG GetTuning(int index) const;

private:
    bool IsValid(UBYTE fader) const { return fader < mNumberOfFaders; }
    static void SetBit(ULONG& set, UBYTE fader, bool on);
    void WriteRecord(UBYTE fader, const tRecord& record);

    UBYTE mNumberOfFaders = 0;
    cMarkedSRAMRegion mRegion;
    // guards the positions, the fader sets, the lock flag and the calibration mode
    mutable std::mutex mPositionLock;
    std::array<UBYTE, kMaxFaders> mPositions {};
    std::array<UBYTE, kMaxFaders> mRawPositions {};
    ULONG mPendingPositions = 0;
    ULONG mPendingRawPositions = 0;
    ULONG mSendSet = 0;
    bool mCalibrating = false;
    bool mSurfaceLocked = false;
    std::array<tRecord, kMaxFaders> mKeptRecords {};
    std::array<ULONG, 4> mTuning = { 220, 4, 30, 2 };
    std::vector<std::unique_ptr<cMotorFaderDriver>> mFaders;
};
