// "MIDI MMC Mediator": turns six transport switches into MIDI Machine Control commands. A value of
// 1 on Play, Pause, Stop, Fast forward, Rewind or Record strobe informs the 6-byte SysEx
// F0 7F <device id> 06 <command> F7 on parameter 6, which the engine links to the MIDI manager's
// MIDI data; the device id is the MIDI channel the MIDI manager informs on parameter 7.
//
// Parameters: 0 Play (02), 1 Pause (09), 2 Stop (01), 3 Fast forward (04), 4 Rewind (05),
// 5 Record strobe (06), 6 the MMC output (never received), 7 the MIDI channel / device id (0-15).
// A written switch takes 0 or 1 and a written channel 0 to 15; other values are refused (reported,
// not stored, not passed on), a longer payload is cut to its byte.
#pragma once

#include "model/devices/devicenetobject.h"
#include "model/midi/midimmcmediatorparameters.h"
#include "net/core/parameteraddress.h"
#include "net/core/parametercheck.h"

class cMIDIMMCMediatorNetObj : public cDeviceNetObject, public sMIDIMMCMediatorParameters
{
public:
    static constexpr UWORD kNumberOfParameters = 8;
    static constexpr UWORD kNumberOfSwitches = 6;
    static constexpr cParameterMethod M_MIDI_MMC_MEDIATOR_OFF_NODE_MESSAGE = MethodOf(P_MMC_OUT);
    static constexpr cParameterMethod kChannelMethod = MethodOf(P_CHANNEL);
    // A switch fires for any byte but 0; a channel above 15 is reported and taken as 0.
    static constexpr sParameterRange kSwitchRange = sParameterRange::AnyFlag();
    static constexpr sParameterRange kChannelRange = sParameterRange::Raw(1);

    explicit cMIDIMMCMediatorNetObj(const char* name = kObjectName);
    ~cMIDIMMCMediatorNetObj() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    // Above 15 reports and stores 0 (a written channel above 15 is refused before it gets here).
    void SetMIDIChannelNumber(UBYTE channel);
    UBYTE GetDeviceId() const { return mDeviceId; }
    // The MMC command of switch i (0-5).
    static UBYTE CommandOfSwitch(cParameterIndex index);

private:
    void SendMMCCommand(UBYTE command);

    UBYTE mDeviceId = 0;
};
