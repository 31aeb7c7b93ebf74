// "Delay Settings": the display units of each kind of delay, the air temperature used to turn
// distances into times, and per kind the flag that makes every delay of that kind mute its
// output while it changes (linked to each delay's parameter 2). Kept in battery-backed memory;
// every message is stored and informed. The model only stores the units; the pages convert. A
// mute flag, written or recalled, is on for any byte but 0 and is kept and passed on as 1.
#pragma once

#include "net/core/parameteraddress.h"
#include "model/processing/processingobject.h"
#include "model/processing/sramrecord.h"
#include "net/core/parametercheck.h"

class cBatteryBackedSRAMManager;

class cDelaySettings : public cProcessingObject
{
public:
    static constexpr const char* kObjectName = "Delay Settings";
    enum eMethod : UWORD {
        M_INPUT_UNITS = 0x1000,
        M_INPUT_MUTE_WHILE_CHANGING = 0x1001,
        M_MIX_UNITS = 0x1002,
        M_MIX_MUTE_WHILE_CHANGING = 0x1003,
        M_PFL_UNITS = 0x1004,
        M_PFL_MUTE_WHILE_CHANGING = 0x1005,
        M_TEMPERATURE = 0x1006,
    };
    static constexpr UWORD kNumberOfParameters = 7;
    static constexpr UWORD kFirstMarker = 0xD66A;
    static constexpr UWORD kSecondMarker = 0x76FE;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusLength = 9;
    static constexpr UWORD kDefaultTemperature = 0x9400; // 20 degrees, offset binary in 1/256 degree
    // What the parameters accept: units and the temperature as they come (the pages offer
    // milliseconds, metres, feet and samples, and -20 to +40 degrees, and convert), flags on for
    // any byte but 0.
    static constexpr sParameterRange kRanges[kNumberOfParameters] = {
        sParameterRange::Raw(1),
        sParameterRange::Bool(),
        sParameterRange::Raw(1),
        sParameterRange::Bool(),
        sParameterRange::Raw(1),
        sParameterRange::Bool(),
        sParameterRange::Raw(2),
    };

    explicit cDelaySettings(cBatteryBackedSRAMManager* sramManager);
    ~cDelaySettings() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;
    void LoadDefaults();

    // The value of a parameter (0 to 6).
    UWORD GetValue(UWORD parameter) const;

private:
    void SetValue(UWORD parameter, UWORD value);

    cSRAMRecord mRecord;
    cSRAMMarkers mMarkers { kFirstMarker, kSecondMarker };
    cSRAMValue<ULONG> mInputUnits;
    cSRAMValue<UBYTE> mInputMute;
    cSRAMValue<ULONG> mMixUnits;
    cSRAMValue<UBYTE> mMixMute;
    cSRAMValue<ULONG> mPFLUnits;
    cSRAMValue<UBYTE> mPFLMute;
    cSRAMValue<UWORD> mTemperature;
};

template <> inline constexpr bool kMethodEnumeration<cDelaySettings::eMethod> = true;
