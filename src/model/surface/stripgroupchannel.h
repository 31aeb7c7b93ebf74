// The strip control of a mono or stereo group: its mix channel, main assignments, pan, name and
// colour, the assignment of each input (0x87 + i) and FX return (0xB7 + f) to the group, and the
// group's sends to the auxes (per aux mix bus a: on 0xC7 + a, pre 0xE5 + a, level 0x103 + a, pan
// 0x121 + a). With an input or FX return selected the on key shows and switches its assignment;
// with an aux selected the keys and the fader show the group's send to it (the fader keeps the
// group level while sends on rotaries is active for that aux); with its own mix selected the on
// key assigns or removes every input and FX return at once.
#pragma once

#include "model/surface/mixstrip.h"

class cStripGroupChannel : public cMixStrip
{
public:
    static constexpr UWORD kNumberOfParameters = 319;
    static constexpr UWORD P_INPUT_ASSIGN = 0x87;
    static constexpr UWORD P_FX_RETURN_ASSIGN = 0xB7;
    static constexpr UWORD P_AUX_ON = 0xC7;
    static constexpr UWORD P_AUX_PRE = 0xE5;
    static constexpr UWORD P_AUX_LEVEL = 0x103;
    static constexpr UWORD P_AUX_PAN = 0x121;
    static constexpr UWORD kInputs = 48;
    static constexpr UWORD kFXReturns = 16;
    static constexpr UWORD kBuses = 30;

    cStripGroupChannel(const char* name, eChannelStripType type, UBYTE number, cBankSwitcherManager* manager,
                       cStageBoxDiscoveryObjectBase* discovery, cChannelMapperDiscovery* mapper);
    ~cStripGroupChannel() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void MixSwitchPressed(cChannelListener* from) override;
    void TogglePre() override;
    void FaderMoved(UWORD level, cChannelListener* from) override;
    void PanRotaryMoved(UWORD pan, cChannelListener* from) override;
    void CustomRotaryMoved(eCustomRotaryId id, UWORD value, cChannelListener* from) override;
    void MainAssignChanged(const cVXNetMessage& message) override;
    bool HasPan() const override { return ShowsChannelPan(); }
    bool GetShownPan(UWORD& pan) const override;
    bool GetModeFiveSendLevel(UWORD& level) const override;
    bool GetKeySendLevel(eCustomRotaryId id, UWORD& level) const override;
    void SendOnRotariesChanged(eChannelStripType type, UBYTE number) override;

    // The channel pan is shown with no mix, an input, group, main or FX return selected.
    bool ShowsChannelPan() const;
    void SetInputAssign(UBYTE input, bool on);
    void SetFXReturnAssign(UBYTE channel, bool on);
    bool GetInputAssign(UBYTE input) const { return input < kInputs && mInputAssign[input]; }
    bool GetFXReturnAssign(UBYTE channel) const { return channel < kFXReturns && mFXReturnAssign[channel]; }
    UWORD GetAuxSendLevel(UBYTE bus) const { return bus < kBuses ? mAuxLevel[bus] : 0; }
    bool GetAuxSendOn(UBYTE bus) const { return bus < kBuses && mAuxOn[bus]; }
    bool GetAuxSendPre(UBYTE bus) const { return bus < kBuses && mAuxPre[bus]; }
    UWORD GetAuxSendPan(UBYTE bus) const { return bus < kBuses ? mAuxPan[bus] : 0; }

protected:
    void GetMixView(sMixView& view) const override;

private:
    // The mix bus of the selected aux (the selection's bus is in the input send numbering).
    bool SelectedAux(UBYTE& bus) const;
    // The mix bus of the aux on custom rotary `id`'s key.
    bool KeyAux(eCustomRotaryId id, UBYTE& bus) const;
    // The send to aux `bus` changed: the custom rotaries on it (mode 2 on its key, mode 5 while it
    // is selected) follow.
    void AuxSendChanged(UBYTE bus, UWORD level);
    bool MainAssignShown() const;

    bool mInputAssign[kInputs] {};
    bool mFXReturnAssign[kFXReturns] {};
    bool mAuxOn[kBuses] {};
    bool mAuxPre[kBuses] {};
    UWORD mAuxLevel[kBuses] {};
    UWORD mAuxPan[kBuses] {};
    bool mAllState = true;
};
