// "Global Direct Outputs": the source point, follow-fader, follow-mute and compensation settings
// that all 48 direct outputs share, kept in battery-backed memory and linked to each
// "Direct Output, Input Channel %02d". A parameter message is stored and informed only when it
// changes the value; a source point is taken as it comes (one past the last is reported by each
// direct output's driver, which taps the last), a switch is on for any byte but 0 and is kept and
// passed on as 1, written or recalled. The audio core device manager sets the scene-safe and
// recall-filter flags; method 12 is not answered.
#pragma once

#include "model/processing/directoutputglobalparameters.h"
#include "model/processing/processingblock.h"
#include "model/processing/directoutputdriver.h"
#include "model/processing/sramrecord.h"
#include "net/core/parametercheck.h"

class cBatteryBackedSRAMManager;

class cDirectOutputGlobal : public cProcessingBlock, public sDirectOutputGlobalParameters
{
public:
    static constexpr UWORD kNumberOfParameters = P_LAST + 1;
    static constexpr UWORD kFirstMarker = 0x987D;
    static constexpr UWORD kSecondMarker = 0xAB94;
    static constexpr UBYTE kStatusVersion = 3;
    static constexpr UWORD kStatusLength = 5;
    static constexpr int kDirectOutputs = 48;

    explicit cDirectOutputGlobal(cBatteryBackedSRAMManager* sramManager);
    ~cDirectOutputGlobal() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;
    // The first-use values: source point 2, the three flags off.
    void LoadDefaults() override;

    UBYTE GetValue(UWORD parameter) const;

protected:
    void SetStatus(const cVXNetMessage& message) override;
    void GetStatus(const cVXNetMessage& request) override;

private:
    // Stores the value; false when it was already held.
    bool Change(UWORD parameter, UBYTE value);
    // Stores the value and informs every subscriber when it differs.
    void Recall(UWORD parameter, UBYTE value);

    cSRAMRecord mRecord;
    cSRAMMarkers mMarkers { kFirstMarker, kSecondMarker };
    cSRAMValue<ULONG> mSource;
    cSRAMValue<UBYTE> mFollowMute;
    cSRAMValue<UBYTE> mFollowFader;
    cSRAMValue<UBYTE> mCompensation;
};
