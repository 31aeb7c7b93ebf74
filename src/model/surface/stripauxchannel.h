// The strip control of an aux (mono or stereo) or an FX send (mono or stereo): the sends of every
// input, FX return and group into this mix, and the master on and pre keys that switch all of them
// while the mix itself is selected.
//
// | index        | meaning (i input 0-47, f FX return channel 0-15, g group mix bus 0-29) |
// | 0x87 + i     | input send on      | 0x147 + f | FX return send on | 0x187 + g | group send on    |
// | 0xB7 + i     | input send pre     | 0x157 + f | FX return send pre| 0x1A5 + g | group send pre   |
// | 0xE7 + i     | input send level   | 0x167 + f | FX return level   | 0x1C3 + g | group send level |
// | 0x117 + i    | input send pan     | 0x177 + f | FX return pan     | 0x1E1 + g | group send pan   |
#pragma once

#include "model/surface/mixstrip.h"

class cStripAuxChannel : public cMixStrip
{
public:
    static constexpr UWORD kNumberOfParameters = 511;
    static constexpr UWORD P_INPUT_ON = 0x87;
    static constexpr UWORD P_INPUT_PRE = 0xB7;
    static constexpr UWORD P_INPUT_LEVEL = 0xE7;
    static constexpr UWORD P_INPUT_PAN = 0x117;
    static constexpr UWORD P_FX_RETURN_ON = 0x147;
    static constexpr UWORD P_FX_RETURN_PRE = 0x157;
    static constexpr UWORD P_FX_RETURN_LEVEL = 0x167;
    static constexpr UWORD P_FX_RETURN_PAN = 0x177;
    static constexpr UWORD P_GROUP_ON = 0x187;
    static constexpr UWORD P_GROUP_PRE = 0x1A5;
    static constexpr UWORD P_GROUP_LEVEL = 0x1C3;
    static constexpr UWORD P_GROUP_PAN = 0x1E1;
    static constexpr UWORD kInputs = 48;
    static constexpr UWORD kFXReturns = 16;
    static constexpr UWORD kGroups = 30;

    cStripAuxChannel(const char* name, eChannelStripType type, UBYTE number, cBankSwitcherManager* manager,
                     cStageBoxDiscoveryObjectBase* discovery, cChannelMapperDiscovery* mapper, bool fxSend);
    ~cStripAuxChannel() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void MixSwitchPressed(cChannelListener* from) override;
    void TogglePre() override;
    void FaderMoved(UWORD level, cChannelListener* from) override;
    void PanRotaryMoved(UWORD pan, cChannelListener* from) override;
    void CustomRotaryMoved(eCustomRotaryId id, UWORD value, cChannelListener* from) override;
    bool GetShownPan(UWORD& pan) const override;
    bool GetModeFiveSendLevel(UWORD& level) const override;

    bool IsFXSend() const { return mFXSend; }
    UBYTE GetFXChannelNumber() const;
    UBYTE GetInputSendOn(UBYTE input) const { return input < kInputs ? mInputOn[input] : 0; }
    UWORD GetInputSendLevel(UBYTE input) const { return input < kInputs ? mInputLevel[input] : 0; }
    UWORD GetInputSendPan(UBYTE input) const { return input < kInputs ? mInputPan[input] : 0; }
    // The sends of the groups into this mix, by group mix bus, as the mixer told them (the pan of
    // every aux, mono ones too).
    UBYTE GetGroupSendOn(UBYTE group) const { return group < kGroups ? mGroupOn[group] : 0; }
    UWORD GetGroupSendLevel(UBYTE group) const { return group < kGroups ? mGroupLevel[group] : 0; }
    UWORD GetGroupSendPan(UBYTE group) const { return group < kGroups ? mGroupPan[group] : 0; }
    // Each stores the send and tells the mixer (a group beyond the 30 buses is ignored).
    void SetGroupSendOn(UBYTE group, bool on);
    void SetGroupSendLevel(UBYTE group, UWORD level);
    void SetGroupSendPan(UBYTE group, UWORD pan);
    UBYTE GetAllOnState() const { return mAllOn; }

protected:
    void GetMixView(sMixView& view) const override;

private:
    // The send of the selected input, group or FX return into this mix: its tables' entries and
    // parameter indexes.
    struct sSelectedSend
    {
        UBYTE* mOn;
        UBYTE* mPre;
        UWORD* mLevel;
        UWORD* mPan;
        UWORD mLevelIndex;
        UWORD mPanIndex;
    };
    bool GetSelectedSend(sSelectedSend& send) const;
    bool OwnSendsOnRotaries() const;
    void CreateAssignments();
    // Every send on (or pre) flag to `value`, each sent.
    void SetAllSends(bool pre, UBYTE value);

    bool mFXSend;
    UBYTE mFXChannel = 0;
    UBYTE mSendBus = 0;
    UBYTE mInputOn[kInputs] {};
    UBYTE mInputPre[kInputs] {};
    UBYTE mFXReturnOn[kFXReturns] {};
    UBYTE mFXReturnPre[kFXReturns] {};
    UBYTE mGroupOn[kGroups] {};
    UBYTE mGroupPre[kGroups] {};
    UWORD mInputLevel[kInputs];
    UWORD mInputPan[kInputs] {};
    UWORD mFXReturnLevel[kFXReturns];
    UWORD mFXReturnPan[kFXReturns] {};
    UWORD mGroupLevel[kGroups];
    UWORD mGroupPan[kGroups] {};
    UBYTE mAllOn = 0;
    UBYTE mAllPre = 1;
};
