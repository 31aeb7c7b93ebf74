// The PEQ attributes of one channel type ("Input Type PEQ Attributes", "Mix Type PEQ
// Attributes"): one persistent flag, parameter 0, that lets the equalisers of that type use the
// full frequency range. It answers the store methods (10 and 14 alike: it has no safe flags).
#pragma once

#include "model/processing/peqattributesparameters.h"
#include "model/processing/processingobject.h"
#include "model/processing/sramrecord.h"
#include "net/core/parametercheck.h"

class cBatteryBackedSRAMManager;

class cPEQAttributesNetObject : public cProcessingObject, public sPEQAttributesParameters
{
public:
    static constexpr UWORD kFirstMarker = 0xC011;
    static constexpr UWORD kSecondMarker = 0xABBA;
    static constexpr UBYTE kStatusVersion = 1;
    // The full-range flag, written alone (parameter 0) or as byte 1 of the store record.
    static constexpr sParameterRange kFullRangeFlag = sParameterRange::AnyFlag();

    cPEQAttributesNetObject(const char* name, cBatteryBackedSRAMManager* sramManager, bool defaultFlag);
    ~cPEQAttributesNetObject() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    bool GetFullRange() const { return mFullRange != 0; }

private:
    void SetFlag(bool fullRange);

    bool mDefault;
    cSRAMRecord mRecord;
    cSRAMMarkers mMarkers { kFirstMarker, kSecondMarker };
    cSRAMValue<UBYTE> mFullRange;
};
