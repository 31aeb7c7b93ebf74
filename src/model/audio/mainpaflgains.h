// "Main PAFL Gains": the six gains with which the three main mixes feed the left and right sides
// of the listen bus. Parameters 0-2 are main 1-3 into the left side, 3-5 into the right side; each
// is a UWORD stored and reported as received and informed. The mix mixer takes them over parameter
// links; this object does nothing else with them.
//
// Methods 10 and 14 apply a status (no safes), 11 answers it: version 1, 13 bytes, for main 1 to 3
// the left gain then the right gain (BE16). Battery-backed: marker 0xCBCB, three left gains, three
// right gains, marker 0xBEBE; 0 on first use. Runs on the message pump.
#pragma once

#include "net/core/netobject.h"
#include "net/core/parametercheck.h"
#include "net/core/vxtypes.h"

#include <memory>

class cBatteryBackedSRAMManager;

class cMainPAFLGains : public cNetObject
{
public:
    static constexpr char kObjectName[] = "Main PAFL Gains";
    static constexpr UWORD kNumberOfParameters = 6;
    // What a gain accepts: any word, stored and reported as received.
    static constexpr sParameterRange kGainRange = sParameterRange::Raw(2);
    static constexpr UBYTE kNumberOfMains = 3;
    // Parameter indexes: main k into the left side, main k into the right side (+ k).
    static constexpr UWORD kLeftGainParam = 0;
    static constexpr UWORD kRightGainParam = kNumberOfMains;
    static constexpr UWORD kStartMarker = 0xCBCB;
    static constexpr UWORD kEndMarker = 0xBEBE;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusSize = 13;

    struct __attribute__((packed)) sState
    {
        UWORD mStartMarker;
        UWORD mLeft[kNumberOfMains];
        UWORD mRight[kNumberOfMains];
        UWORD mEndMarker;
    };

    explicit cMainPAFLGains(cBatteryBackedSRAMManager* sram);
    ~cMainPAFLGains() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    // Parameter 0-5 (left gains, then right gains).
    UWORD GetGain(UBYTE parameter) const;

private:
    void SetGain(UBYTE parameter, UWORD gain);
    void SetStatus(const cVXNetMessage& message);
    void GetStatus(const cVXNetMessage& request);
    void InformGain(UBYTE parameter);

    sState* mState = nullptr;
    std::unique_ptr<sState> mOwnState;
};

static_assert(sizeof(cMainPAFLGains::sState) == 16, "the battery-backed record");
