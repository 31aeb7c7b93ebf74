// What the scene safe managers push into the audio core device manager: every flag record of a
// channel or console item, whole, each time one of its flags changes. The scene-safe instance
// calls the ...SceneSafeChanged operations, the recall-filter instance the ...RecallFilterChanged
// ones; the audio core hands the items to the objects that honour them (processing objects,
// name and colour managers, send source selects, FX managers, preamp managers). For the first
// input of a stereo-linked pair and the first bus of a stereo pair it applies the record to the
// partner too. The audio core device manager implements this interface.
#pragma once

#include "model/scenes/safeflags.h"
#include "net/core/vxtypes.h"

class cSceneSafeAudioConsumer
{
public:
    virtual ~cSceneSafeAudioConsumer() = default;

    virtual void InputChannelSceneSafeChanged(UBYTE input, const sInputChannelSafeFlags& flags) = 0;
    virtual void InputChannelRecallFilterChanged(UBYTE input, const sInputChannelSafeFlags& flags) = 0;
    virtual void MixChannelSceneSafeChanged(UBYTE bus, const sMixChannelSafeFlags& flags) = 0;
    virtual void MixChannelRecallFilterChanged(UBYTE bus, const sMixChannelSafeFlags& flags) = 0;
    virtual void FXReturnSceneSafeChanged(UBYTE half, const sFXReturnSafeFlags& flags) = 0;
    virtual void FXReturnRecallFilterChanged(UBYTE half, const sFXReturnSafeFlags& flags) = 0;
    virtual void FXSendSceneSafeChanged(UBYTE send, const sFXSendSafeFlags& flags) = 0;
    virtual void FXSendRecallFilterChanged(UBYTE send, const sFXSendSafeFlags& flags) = 0;
    virtual void FXUnitSceneSafeChanged(UBYTE unit, const sFXUnitSafeFlags& flags) = 0;
    virtual void FXUnitRecallFilterChanged(UBYTE unit, const sFXUnitSafeFlags& flags) = 0;
    virtual void DCASceneSafeChanged(UBYTE dca, const sDCASafeFlags& flags) = 0;
    virtual void DCARecallFilterChanged(UBYTE dca, const sDCASafeFlags& flags) = 0;
    // Bytes 0-3 and 7-11 of the general record (4-6 go to the surface).
    virtual void GeneralSceneSafeChanged(const sGeneralSafeFlags& flags) = 0;
    virtual void GeneralRecallFilterChanged(const sGeneralSafeFlags& flags) = 0;
    // Preamps 0-47 are the stage-box inputs, 48-51 the local inputs.
    virtual void PreampSceneSafeChanged(UBYTE preamp, bool safe) = 0;
    virtual void PreampRecallFilterChanged(UBYTE preamp, bool filtered) = 0;
};
