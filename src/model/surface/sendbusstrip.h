// The part the input strip and the FX return strip share: a channel that sends to the 30 buses of
// the input mixer's send order (mono groups, stereo groups with two buses each, mono FX sends, mono
// auxes, stereo FX sends and stereo auxes with two each), with per bus a group assignment, a send
// on and pre flag, a send level and a send pan, and the on, pre and fader behaviour that follows
// the mix the surface has selected.
//
// | index      | meaning (per bus 0-29)              |
// | 34 + bus   | assigned to the group bus           |
// | 64 + bus   | send on                             |
// | 94 + bus   | send pre                            |
// | 124 + bus  | send level (GAIN)                   |
// | 154 + bus  | send pan (0-74)                     |
#pragma once

#include "model/surface/channelstripcontrol.h"

class cSendBusStrip : public cChannelStripControl
{
public:
    static constexpr UBYTE kNumberOfBuses = 30;
    static constexpr UWORD P_GROUP_FIRST = 34;
    static constexpr UWORD P_SEND_ON_FIRST = 64;
    static constexpr UWORD P_SEND_PRE_FIRST = 94;
    static constexpr UWORD P_SEND_LEVEL_FIRST = 124;
    static constexpr UWORD P_SEND_PAN_FIRST = 154;
    static constexpr UWORD kNumberOfSendParameters = 184;

    cSendBusStrip(const char* name, UWORD numberOfParameters, eChannelStripType type, UBYTE number,
                  cBankSwitcherManager* manager, cStageBoxDiscoveryObjectBase* discovery);
    ~cSendBusStrip() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void Connect(cChannelListener* listener) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE mixIndex) override;
    void FaderMoved(UWORD level, cChannelListener* from) override;
    void PanRotaryMoved(UWORD pan, cChannelListener* from) override;
    // The strip's on key: toggles the routing to the selected mix.
    void MixSwitchPressed(cChannelListener* from) override;
    void TogglePre() override;
    void MainAssignChanged(const cVXNetMessage& message) override;
    // The custom rotaries: mode 2 the send to the key's bus, mode 5 the send to the selected aux or
    // FX send; the input adds its own modes (1 direct output, 3 high-pass, 4 threshold).
    void CustomRotaryModeChanged(eCustomRotaryId id) override;
    void CustomRotaryMoved(eCustomRotaryId id, UWORD value, cChannelListener* from) override;
    // The lower display for the bank switcher manager's rotary function.
    void RotaryFunctionChanged() override;
    // The sends-on-rotaries state of the mix (type, number) changed.
    void SendOnRotariesChanged(eChannelStripType type, UBYTE number);

    // Setters and getters of the copy/paste/reset of mix assignments.
    void SetSendOn(UBYTE on, UBYTE bus);
    void SetGroupAssign(UBYTE on, UBYTE bus);
    void SetSendLevel(UWORD level, UBYTE bus);
    void SetSendPan(UWORD pan, UBYTE bus);
    UWORD GetSendLevel(UBYTE bus) const { return bus < kNumberOfBuses ? mSendLevel[bus] : 0; }
    UWORD GetSendPan(UBYTE bus) const { return bus < kNumberOfBuses ? mSendPan[bus] : 0; }
    UBYTE GetSendOn(UBYTE bus) const { return bus < kNumberOfBuses ? mSendOn[bus] : 0; }
    UBYTE GetSendPre(UBYTE bus) const { return bus < kNumberOfBuses ? mSendPre[bus] : 0; }
    UBYTE GetGroupAssign(UBYTE bus) const { return bus < kNumberOfBuses ? mGroupAssign[bus] : 0; }
    bool ShowsChannelPan() const;
    bool GetShownPan(UWORD& pan) const;

protected:
    // What a custom rotary controls in its mode: nothing (blank), a range without a value (mode 5
    // with no aux or FX send selected: the display is left), or a range and a value.
    enum eCustomState
    {
        CUSTOM_NONE,
        CUSTOM_RANGE_ONLY,
        CUSTOM_VALUE,
    };
    struct sCustomValue
    {
        UWORD mValue = 0;
        UWORD mLower = 0;
        UWORD mUpper = 0;
        bool mCoarse = false;
        eLowerDisplayType mType = LOWER_DISPLAY_BLANK;
        UWORD mIndex = 0; // the strip parameter a move sends
        bool mFrequency = false; // shown as a frequency (else as a level)
    };
    eCustomState GetCustomValue(eCustomRotaryId id, sCustomValue& value) const;
    // Modes 1, 3 and 4 of the input strip.
    virtual bool GetOwnCustomValue(eCustomRotaryMode, sCustomValue&) const { return false; }
    // Stores a value of the input's own modes moved on a custom rotary.
    virtual void StoreOwnValue(UWORD, UWORD) {}
    // The lower display for the rotary function on one listener (connecting it: a custom rotary
    // that shows nothing blanks it) or on every listener (`leave`: such a rotary leaves it).
    void ShowRotaryFunctionDisplay(cChannelListener* only, bool leave);
    // The gain function's lower display (the FX return has no gain: blank).
    virtual void ShowGainDisplay(cChannelListener* only) { ShowLowerDisplay(only, LOWER_DISPLAY_BLANK, 0); }
    // The lower display of custom rotary `id` (`leave`: a range-only mode leaves it as it is).
    void ShowCustomDisplay(cChannelListener* only, eCustomRotaryId id, bool leave);
    void ShowCustomRotary(cChannelListener* only, eCustomRotaryId id);
    // Parameter `index` changed to `value`: the custom rotaries that control it follow.
    void CustomValueChanged(UWORD index, UWORD value);
    eCustomRotaryMode CustomMode(eCustomRotaryId id) const;
    bool IsCustomFunction(eCustomRotaryId id) const;

    // Queues the send links for the buses of the mixer configuration: `group`, `level`, `on`, `pre`
    // and `pan` are the first source parameters of bus 0 in `mixer` (the channel's offset included).
    void LinkSends(const char* mixer, UWORD group, UWORD level, UWORD on, UWORD pre, UWORD pan, bool unlink);
    // The per-mix indicators for one listener (or every listener when null).
    void ShowMixState(cChannelListener* listener);
    bool SelectedIsSend() const;
    bool SendsOnRotariesActive() const;

    UWORD mSendLevel[kNumberOfBuses] {};
    UWORD mSendPan[kNumberOfBuses] {};
    UBYTE mSendOn[kNumberOfBuses] {};
    UBYTE mSendPre[kNumberOfBuses] {};
    UBYTE mGroupAssign[kNumberOfBuses] {};
};
