// "FX Global Tap Tempo": the console-wide tap tempo as a period in milliseconds, kept
// in battery-backed memory and written, as a count of samples at 48 kHz, into two words of the
// main mixing DSP. The FX managers follow it with their tempo-locked delays; the tap-tempo key of
// the surface sets it.
//
// Parameters: 0x1000 the period (UWORD; a write is held to 5 to 2700 ms without a word), 0x1001 a
// stored tempo flag (UBYTE, on for any byte but 0, not used by the engine). Status (scene store):
// UWORD period (stored as it comes), UBYTE flag.
#pragma once

#include "model/fx/fxglobaltaptempoparameters.h"
#include "model/fx/fxtaputility.h"
#include "model/processing/processingobject.h"
#include "model/processing/sramrecord.h"
#include "net/core/parametercheck.h"

class cBatteryBackedSRAMManager;
class cDSPM5637x;

class cFXGlobalTapTempo : public cProcessingObject, public sFXGlobalTapTempoParameters
{
public:
    static constexpr UWORD kDefaultPeriodMs = 500;
    static constexpr UWORD kStatusLength = 3;
    static constexpr UWORD kFirstMarker = 0x4261;
    static constexpr UWORD kSecondMarker = 0x6529;
    // The DSP equates of the two tempo words.
    static constexpr UWORD kTempoEquates[2] = { 218, 219 };

    // `dsp` is the main mixing DSP (null: nothing is written).
    cFXGlobalTapTempo(cDSPM5637x* dsp, const char* name, cBatteryBackedSRAMManager* sram);
    ~cFXGlobalTapTempo() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    UWORD GetPeriod() const { return mPeriod.Get(); }
    bool GetFlag() const { return mFlag.Get() != 0; }
    void SetSceneSafe(bool safe) { mSceneSafe = safe; }
    void SetRecallFiltered(bool filtered) { mRecallFiltered = filtered; }
    // A tempo measured from MIDI clock; it changes nothing in this system.
    void SetTempoFromMIDI(UWORD beatsPerMinute);
    void WriteTempoToDSP();

private:
    void SetStatus(cVXNetMessage& message);
    // The period kept within the tap range, 5 to 2700 ms.
    static UWORD LimitPeriod(UWORD period);
    void SetPeriod(cVXNetMessage& message);

    cDSPM5637x* mDSP;
    bool mSceneSafe = false;
    bool mRecallFiltered = false;
    cSRAMRecord mRecord;
    cSRAMMarkers mMarkers { kFirstMarker, kSecondMarker };
    cSRAMValue<UWORD> mPeriod;
    cSRAMValue<UBYTE> mFlag;
};
