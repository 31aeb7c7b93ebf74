// "Global Metering Sources": which kind of metering point (an eMeterType number) the console's
// meters show at each of two meter locations. Parameter P_INPUT_TYPE is location 0, P_MIX_TYPE location 1,
// one byte each, taken as it comes (see kTypeRange). Methods 10 and 14 apply a store record
// (there are no safes), 11 answers it: version 1, then the two types (3 bytes). A record whose
// types equal the stored ones informs nothing; each changed type is informed to every subscriber.
//
// Battery-backed: marker 0xA55A, the two types (ULONG each), marker 0x12AB; a wrong marker gives
// types 5 and 18 and informs nothing. Runs on the message pump.
#pragma once

#include "model/audio/meteringsourcesglobalparameters.h"
#include "net/core/netobject.h"
#include "net/core/parametercheck.h"
#include "net/core/vxtypes.h"
#include "net/records/metertype.h"

#include <memory>

class cBatteryBackedSRAMManager;

class cMeteringSourcesGlobal : public cNetObject, public sMeteringSourcesGlobalParameters
{
public:
    static constexpr UBYTE kNumberOfLocations = kNumberOfParameters;
    static constexpr UWORD kStartMarker = 0xA55A;
    static constexpr UWORD kEndMarker = 0x12AB;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusSize = 1 + kNumberOfLocations;
    static constexpr ULONG kFirstUseTypes[kNumberOfLocations] = { METER_TYPE_INPUT_POST_DELAY, METER_TYPE_MIX_POST_FADER };
    // A location takes any type byte, written or in a store record: the model does not check the
    // types (the meters that follow a location look a type up and report one they do not know).
    static constexpr sParameterRange kTypeRange = sParameterRange::Raw(1);

    struct __attribute__((packed)) sState
    {
        UWORD mStartMarker;
        ULONG mTypes[kNumberOfLocations];
        UWORD mEndMarker;
    };

    explicit cMeteringSourcesGlobal(cBatteryBackedSRAMManager* sram);
    ~cMeteringSourcesGlobal() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    UBYTE GetMeterType(UBYTE location) const;

private:
    void SetStatus(cVXNetMessage& message);
    void GetStatus(const cVXNetMessage& request);

    sState* mState = nullptr;
    std::unique_ptr<sState> mOwnState;
};

static_assert(sizeof(cMeteringSourcesGlobal::sState) == 12, "the battery-backed record");
