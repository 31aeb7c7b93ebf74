// The DSP board of the mix rack: 16 DSPs behind an FPGA on the audio core's USB device. The
// constructor checks the board FPGA, creates the DSP driver and the 16 access objects of
// gDSPTable, resets and starts the DSPs, writes their initial data and start-up words and checks
// that every DSP runs (up to five attempts). The board also holds the DSP equate table, from which
// every processing driver takes its DSP addresses.
//
// The board's control lines are byte registers of the USB device. The pauses of the start give
// the hardware time and are skipped while no device is open (cUSBManager::Pause).
#pragma once

#include "net/core/vxtypes.h"

#include <functional>

class cDSPM5637x;
class cUSBDriverDSP;
class cUSBManager;

class cOstraneDSPs
{
public:
    static constexpr UWORD kNumberOfEquates = 335;
    static constexpr int kMaxStartAttempts = 5;
    static constexpr ULONG kStartCheckAddress = 0x5C;
    static constexpr ULONG kStartCheckValue = 0x39;

    enum eStatus : ULONG {
        kStatusGood = 0,
        kStatusFPGANotProgrammed = 4,
        kStatusDSPsNotStarted = 6,
    };

    explicit cOstraneDSPs(cUSBManager* manager);
    ~cOstraneDSPs();
    cOstraneDSPs(const cOstraneDSPs&) = delete;
    cOstraneDSPs& operator=(const cOstraneDSPs&) = delete;

    // Called with the new DSP driver before the start writes anything to a DSP (tests attach
    // their observers here); an empty function removes the hook.
    using tDSPDriverHook = std::function<void(cUSBDriverDSP*)>;
    static void SetDSPDriverCreatedHook(tDSPDriverHook hook);

    // The value of a DSP equate; an index above 334 is reported and gives 0.
    static ULONG GetEquateValue(UWORD index);

    void SetBoardLines13And14();
    void ClearBoardLines13And14();
    void SetBoardLine12();
    void ClearBoardLine12();
    void PulseDSPControlLine();

    ULONG GetStatus() const { return mStatus; }
    cUSBDriverDSP* GetDSPDriver() const { return mDSPDriver; }
    // Start attempts that failed before the DSPs ran (5 when they never did).
    int GetFailedAttempts() const { return mFailedAttempts; }

private:
    void WriteRegister(UBYTE reg, UBYTE value);
    void Pause(ULONG milliseconds);
    bool StartAttempt();
    void WriteInitialData();
    void WriteStartupWords();
    void WriteFilterBank();
    void WriteX(UBYTE dsp, ULONG address, ULONG value);
    void WriteY(UBYTE dsp, ULONG address, ULONG value);

    ULONG mStatus = kStatusGood;
    cUSBManager* mUSBManager;
    cUSBDriverDSP* mDSPDriver = nullptr;
    // The access objects this board made (gDSPTable points at them while the board lives).
    cDSPM5637x* mDSPs[16] = {};
    int mFailedAttempts = 0;
};

// The board object, created and deleted by the engine container.
extern cOstraneDSPs* gOstraneDSPs;
