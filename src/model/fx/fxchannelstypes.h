// "FX Channels Types Name": for each of the eight effect units, whether its FX return channel, its
// FX send and the unit itself are in service. Every switch starts off, so each unit starts
// bypassed with its return and send silent until the effect rack's model sets them. A change is
// passed on through the object's host (the audio core): returns to the FX return mixers, sends to
// the FX send mixers, units to their drivers (bypassed while off).
//
// Parameters, one byte 0 or 1 each: 0x1000 + u return of unit u, 0x1008 + u send, 0x1010 + u unit.
#pragma once

#include "model/processing/processingobject.h"
#include "net/core/parameteraddress.h"

// What the FX channel types object asks of its owner.
class cFXChannelsTypesHost
{
public:
    virtual ~cFXChannelsTypesHost() = default;
    virtual void EnableFXReturn(UBYTE unit, bool enabled) = 0;
    virtual void EnableFXSend(UBYTE unit, bool enabled) = 0;
    virtual void EnableFXUnit(UBYTE unit, bool enabled) = 0;
};

class cFXChannelsTypes : public cProcessingObject
{
public:
    static constexpr char kObjectName[] = "FX Channels Types Name";
    static constexpr UBYTE kNumberOfUnits = 8;
    static constexpr cParameterMethod kReturnParameter = MethodOf(cParameterIndex(0));
    static constexpr cParameterMethod kSendParameter = MethodOf(cParameterIndex(8));
    static constexpr cParameterMethod kUnitParameter = MethodOf(cParameterIndex(16));
    static constexpr UWORD kNumberOfParameters = 24;

    explicit cFXChannelsTypes(cFXChannelsTypesHost* host, const char* name = kObjectName);
    ~cFXChannelsTypes() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    bool IsReturnEnabled(UBYTE unit) const { return unit < kNumberOfUnits && mSwitches[unit]; }
    bool IsSendEnabled(UBYTE unit) const { return unit < kNumberOfUnits && mSwitches[kNumberOfUnits + unit]; }
    bool IsUnitEnabled(UBYTE unit) const { return unit < kNumberOfUnits && mSwitches[2 * kNumberOfUnits + unit]; }

private:
    cFXChannelsTypesHost* mHost;
    bool mSwitches[kNumberOfParameters] = {};
};
