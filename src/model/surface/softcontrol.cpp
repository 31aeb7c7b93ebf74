/*
 * Provides what the soft key and soft LED controls have in common, and the factory that picks the
 * class for a setting. A switch state goes through SetSwitchState to the control's own
 * SwitchChanged, and the Inform functions tell the resulting parameter value to the bus. Values
 * written by a linked target are told again through TookValue or TookFlag, and SetLEDState passes
 * a changed LED state to the callback. Links are queued by object name and parameter method.
 */
#include "model/surface/softcontrol.h"

#include "model/surface/directsoftcontrols.h"
#include "model/surface/levelsoftcontrol.h"
#include "model/surface/paflcombosoftcontrol.h"
#include "model/surface/softcontrolassignmenthelpers.h"
#include "model/surface/softsetting.h"
#include "model/surface/taptemposoftcontrol.h"
#include "net/core/errorreport.h"
#include "net/core/systembuilder.h"

#include <algorithm>
#include <cstdio>

// The setting must not be null. It is cloned because the caller's may be short-lived, as the local
// one in CreateSoftControl is. A null callback makes a switch control.
cSoftControl::cSoftControl(const char* name, UWORD numberOfParameters, bool inTickList, const cSoftSetting* setting,
                           UWORD index, cSoftLEDCallback* callback)
    : cNetObject(name, numberOfParameters, inTickList, false)
    , mIndex(index)
    , mLEDCallback(callback)
    , mSetting(setting->Clone())
{
    // Values unless a control class marks its events.
    MarkParameterKinds();
}

cSoftControl::~cSoftControl()
{
    Unregister();
    // The callback is used once more here if the LED is lit, so it must outlive the control.
    SetLEDState(0);
}

void cSoftControl::SetSwitchState(UBYTE state)
{
    // Stored first, so that SwitchChanged can already read the new state. A repeated state is
    // passed on as well.
    mSwitchState = state;
    SwitchChanged(state);
}

void cSoftControl::SetLEDState(UBYTE state)
{
    // The state starts at 0, so a first call with 0 does not reach the callback. Without a
    // callback the stored state stays 0.
    if (!mLEDCallback || state == mLEDState)
        return;
    mLEDCallback->SetLEDState(mIndex, state != 0);
    mLEDState = state;
}

void cSoftControl::LinkFrom(const char* object, cParameterMethod method, UWORD parameter, bool bothWays,
                            bool sendCurrent, bool unlink)
{
    AddOptionalParameterLinkingCommand(object, method, mObjectName, MethodOf(cParameterIndex(parameter)), bothWays,
                                       unlink ? 1 : 0, sendCurrent ? 1 : 0);
}

void cSoftControl::LinkTo(UWORD parameter, const char* object, cParameterMethod method, bool bothWays, bool unlink)
{
    // The last argument is fixed at 0: unlike LinkFrom, this link cannot ask for the current value
    // to be sent.
    AddOptionalParameterLinkingCommand(mObjectName, MethodOf(cParameterIndex(parameter)), object, method, bothWays,
                                       unlink ? 1 : 0, 0);
}

void cSoftControl::InformBytes(UWORD parameter, const UBYTE* bytes, UWORD length)
{
    cVXNetMessage& message = PrepareInform(mInformMessage, MethodOf(cParameterIndex(parameter)), length);
    for (UWORD i = 0; i < length; ++i)
        message.SetUBYTE(bytes[i], i);
    InformValue(message);
}

void cSoftControl::TookValue(const cVXNetMessage& write, UWORD length)
{
    // The shorter of the two lengths is told, so a 4-byte write to a 2-byte value tells 2 bytes
    // and a 1-byte write is not read past its end. The method is taken from the write, which must
    // therefore address the control's own parameter.
    InformValue(cParameterMethod(write.GetMethod()), write.GetPayloadPointer(0), std::min(length, write.GetLength()),
                &write);
}

void cSoftControl::TookFlag(const cVXNetMessage& write)
{
    // The write must carry at least one byte, as the length is not checked here. A byte of 5 is
    // told as 1.
    const UBYTE held = write.GetUBYTE(0) != 0 ? 1 : 0;
    InformValue(cParameterMethod(write.GetMethod()), &held, 1, &write);
}

void cSoftControl::InformByte(UWORD parameter, UBYTE value)
{
    InformBytes(parameter, &value, 1);
}

void cSoftControl::InformWord(UWORD parameter, UWORD value)
{
    // High byte first, whatever the host's byte order: 0x1234 becomes 0x12, 0x34.
    const UBYTE bytes[2] = { UBYTE(value >> 8), UBYTE(value & 0xFF) };
    InformBytes(parameter, bytes, 2);
}

bool cSoftControl::HasPayload(const cVXNetMessage& message, UWORD length) const
{
    // A longer payload passes; the extra bytes are left to the caller.
    if (message.GetLength() >= length)
        return true;
    VX_REPORT_ERROR("%s: method 0x%X needs %d bytes, got %d", mObjectName, message.GetMethod(), length,
                    message.GetLength());
    return false;
}

sChannelStripKey cSoftControl::ResolvedChannel() const
{
    // A setting that is not channel based gives a default key. The stereo link is looked up on
    // each call, so the answer follows the current input configuration.
    const auto* channel = dynamic_cast<const cChannelBasedSoftSetting*>(mSetting.get());
    return channel ? cSoftControlAssignmentHelpers::Instance()->ResolveStereoLinkedChannel(channel->mChannel)
                   : sChannelStripKey {};
}

cSoftControl* CreateSoftControl(const cSoftSetting* setting, UWORD index, cSoftLEDCallback* callback)
{
    // Stands in for a null setting. It lives until the return, which is long enough because the
    // control clones it.
    const cUnusedSoftSetting unused;
    if (!setting)
        setting = &unused;
    char name[cNetObject::kMaxNameLength + 1];
    const int id = setting->GetFunction();
    // A name that does not fit is cut at the buffer's size.
    std::snprintf(name, sizeof name, "Soft %s Control %d : Function ID %d", callback ? "LED" : "Switch", index, id);
    switch (id) {
    // Ids that share a class can still be told apart there, since the setting passed along carries
    // its function id.
    case SOFT_ON:
    case SOFT_MUTE:
        return new cMuteSoftControl(name, setting, index, callback);
    case SOFT_SEL:
        return new cSelSoftControl(name, setting, index, callback);
    case SOFT_MIX:
        return new cMixSoftControl(name, setting, index, callback);
    case SOFT_PAFL:
        return new cPAFLSoftControl(name, setting, index, callback);
    case SOFT_SEL_MIX_PAFL:
    case SOFT_SEL_MIX_PAFL_SCENE:
        return new cPAFLComboSoftControl(name, setting, index, callback);
    case SOFT_LEVEL_UP:
    case SOFT_LEVEL_DOWN:
    case SOFT_SEND_LEVEL_UP:
    case SOFT_SEND_LEVEL_DOWN:
        return new cLevelSoftControl(name, setting, index, callback);
    case SOFT_TALKBACK_ASSIGN:
        return new cTalkbackAssignSoftControl(name, setting, index, callback);
    case SOFT_TAP_TEMPO_UNVERSIONED:
    case SOFT_TAP_TEMPO:
        return new cTapTempoSoftControl(name, setting, index, callback);
    case SOFT_SCENE_RECALL:
        return new cSceneRecallSoftControl(name, setting, index, callback);
    case SOFT_CUSTOM_MIDI_UNVERSIONED:
    case SOFT_CUSTOM_MIDI:
        return new cCustomMIDISoftControl(name, setting, index, callback);
    case SOFT_PAFL_CLEAR:
        return new cPAFLClearSoftControl(name, setting, index, callback);
    case SOFT_SCENE_GO_UNVERSIONED:
    case SOFT_SCENE_SELECT:
    case SOFT_SCENE_GO:
        return new cSceneSelectSoftControl(name, setting, index, callback);
    // An unknown id gets the unused control, so the caller receives an object for any id.
    default:
        return new cUnusedSoftControl(name, setting, index, callback);
    }
}
