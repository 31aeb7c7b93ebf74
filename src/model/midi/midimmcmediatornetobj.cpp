/*
 * Turns presses of transport switches into MIDI Machine Control messages and keeps the device id
 * written into them. EntrypointMessage sorts incoming messages: a switch leads through
 * CommandOfSwitch to SendMMCCommand, a channel is stored by SetMIDIChannelNumber, and the rest
 * goes to the base class. The device id is the state the two paths share, so a channel change
 * affects commands sent after it.
 */
#include "model/midi/midimmcmediatornetobj.h"

#include "net/core/errorreport.h"

cMIDIMMCMediatorNetObj::cMIDIMMCMediatorNetObj(const char* name)
    : cDeviceNetObject(name, kNumberOfParameters, false)
{
    // Events: the transport switches' strobes and the MMC messages sent; the channel is a value.
    MarkParameterKinds({ { P_PLAY, kNumberOfSwitches }, { P_MMC_OUT } });
}

cMIDIMMCMediatorNetObj::~cMIDIMMCMediatorNetObj()
{
    Unregister();
}

UBYTE cMIDIMMCMediatorNetObj::CommandOfSwitch(cParameterIndex index)
{
    // Indexed by parameter number, so the order must follow P_PLAY to P_RECORD_STROBE; an index of
    // 6 or more gives 0.
    static constexpr UBYTE kCommands[kNumberOfSwitches] = { 0x02, 0x09, 0x01, 0x04, 0x05, 0x06 };
    return index < kNumberOfSwitches ? kCommands[index] : 0;
}

void cMIDIMMCMediatorNetObj::EntrypointMessage(cVXNetMessage& message)
{
    const cParameterMethod method(message.GetMethod());
    if (method >= kFirstParameterMethod && method < MethodOf(cParameterIndex(kNumberOfSwitches))) {
        if (!CheckParameterPayload(mObjectName, message, kSwitchRange))
            return;
        // A value of 0 sends no command, yet the switch message itself is still informed below.
        if (message.GetUBYTE(0) != 0)
            SendMMCCommand(CommandOfSwitch(IndexOf(method)));
        // A switch is a strobe, not a state: each press fires its command and is passed on.
        InformEvent(message);
        return;
    }
    switch (method) {
    case M_MIDI_MMC_MEDIATOR_OFF_NODE_MESSAGE:
        VX_REPORT_ERROR("EM - M_MIDI_MMC_MEDIATOR_OFF_NODE_MESSAGE should not come!");
        break;
    case kChannelMethod: {
        if (!CheckParameterPayload(mObjectName, message, kChannelRange))
            return;
        // Copied before the payload is overwritten, so that InformValue gets both the value as
        // written and the value as stored.
        const cVXNetMessage written(message);
        SetMIDIChannelNumber(message.GetUBYTE(0));
        message.SetUBYTE(mDeviceId, 0); // told as stored
        InformValue(message, &written);
        break;
    }
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cMIDIMMCMediatorNetObj::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod,
                                             cParameterMethod parameterMethod)
{
    // The reply has an empty payload for each parameter of this object, the channel included.
    if (parameterMethod >= kFirstParameterMethod && parameterMethod < MethodOf(cParameterIndex(kNumberOfParameters))) {
        SendTo(connectionId, handle, informMethod, nullptr, 0);
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
}

void cMIDIMMCMediatorNetObj::SetMIDIChannelNumber(UBYTE channel)
{
    if (channel > 15) {
        VX_REPORT_ERROR("MIDI Channel Out of range");
        channel = 0;
    }
    mDeviceId = channel;
}

void cMIDIMMCMediatorNetObj::SendMMCCommand(UBYTE command)
{
    // With device id 3, Stop goes out as F0 7F 03 06 01 F7.
    InformEvent(cParameterMethod(M_MIDI_MMC_MEDIATOR_OFF_NODE_MESSAGE), { 0xF0, 0x7F, mDeviceId, 0x06, command, 0xF7 });
}
