// The strip control base of every mix channel (groups, auxes, FX sends, mains, matrices): links
// the strip to its mix channel in the mix mixer (level, mute, DCA mute, PAFL, DCA, wedge and IEM
// assignments), to the metering repeater and to the scene safe manager; moves the channel level
// from the fader.
//
// It also holds the mix's sends to every output bus (on 34 + b, pre 54 + b, level 74 + b, pan
// 94 + b, b below 20; only the matrix buses are linked), the mix pan (114) and the compressor value
// (134); follows the source patched to the mix's external input for its gain (a preamp or the
// digital attenuator) and builds the short label of the socket the mix is patched to.
//
// The views: with a matrix selected the faders, on and pre keys show the mix's send to it (the
// faders keep the channel level while sends on rotaries is active for that matrix); with a DCA,
// the wedge or the IEM selected the on key shows the assignment. The strip rotaries show the gain
// (preamp gain 0x8500-0xBC00 or trim 0x6800-0x9800), the pan, or a custom rotary: mode 4 the
// compressor threshold (0x5200-0x9200), mode 5 the send level to the selected matrix
// (0x5800-0x8A00, coarse). The strip classes add their own selections through GetMixView,
// GetShownPan and GetModeFiveSendLevel.
#pragma once

#include "model/surface/channelstripcontrol.h"

class cChannelMapperDiscovery;

class cMixStrip : public cChannelStripControl
{
public:
    cMixStrip(const char* name, UWORD numberOfParameters, eChannelStripType type, UBYTE number,
              cBankSwitcherManager* manager, cStageBoxDiscoveryObjectBase* discovery, cChannelMapperDiscovery* mapper);
    ~cMixStrip() override;

    // What the on key, the pre key and the fader show for the selected mix.
    struct sMixView
    {
        eChannelStripType mLabel = kBlankTypeLabel;
        bool mOn = false;
        int mOnMode = kKeyModeNone;
        bool mFaderShowsLevel = true;
        UWORD mFader = 0; // the send level shown while the fader does not show the channel level
        bool mPre = false;
        int mPreMode = kKeyModeNone;
    };

    void Connect(cChannelListener* listener) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE mixIndex) override;
    void RotaryFunctionChanged() override;
    void CustomRotaryModeChanged(eCustomRotaryId id) override;
    void GainRotaryMoved(UWORD value, cChannelListener* from) override;
    void CustomRotaryMoved(eCustomRotaryId id, UWORD value, cChannelListener* from) override;
    // The channel level, or the send level to the selected matrix while the faders show it.
    void FaderMoved(UWORD level, cChannelListener* from) override;
    // The pan the strip shows for the selected mix, if any (none here).
    virtual bool GetShownPan(UWORD& pan) const;
    // The sends-on-rotaries state of the mix (type, number) changed.
    virtual void SendOnRotariesChanged(eChannelStripType type, UBYTE number);
    // The send level that custom rotaries in mode 5 control for the selected mix, if any: here the
    // send to a selected matrix (not on FX send and matrix strips).
    virtual bool GetModeFiveSendLevel(UWORD& level) const;
    // The send level a custom rotary in mode 2 controls (its key's mix), if any: none here.
    virtual bool GetKeySendLevel(eCustomRotaryId, UWORD&) const { return false; }
    // mode 4 sets the compressor threshold, mode 5 the send level to the selected matrix.
    void ApplyCustomRotary(eCustomRotaryId id, cChannelListener* from, UWORD value);
    // The key operations of a selected matrix.
    void ToggleSendOn();
    void TogglePreOfSelectedMix();
    bool IsStereoMatrixShown() const { return mCurrentMixChannelType == STRIP_STEREO_MATRIX; }
    UWORD GetGain() const { return mGain; }
    // The mix bus number of the channel (output-bus numbering).
    UBYTE GetMixNumber() const { return mMixBus; }

    static constexpr UBYTE kNumberOfBuses = 20;
    // Ranges of the custom rotaries: mode 4 the compressor threshold, mode 5 a send level.
    static constexpr UWORD kCompressorLower = 0x5200;
    static constexpr UWORD kCompressorUpper = 0x9200;
    static constexpr UWORD kSendLower = 0x5800;
    static constexpr UWORD kSendUpper = 0x8A00;
    enum eMixParameter : UWORD
    {
        P_SEND_ON_FIRST = 34,
        P_SEND_PRE_FIRST = 54,
        P_SEND_LEVEL_FIRST = 74,
        P_SEND_PAN_FIRST = 94,
        P_MIX_PAN = 114,
        P_COMPRESSOR = 134,
    };
    static constexpr UWORD kNumberOfMixStripParameters = P_COMPRESSOR + 1;

    void EntrypointMessage(cVXNetMessage& message) override;
    // The output socket the mix is patched to, shown at once on name lines that show it; "NotAs"
    // when none is, and always for an FX send (it is no mix an output socket takes).
    void UpdateSourceLabel() override;

    void CreateMixLinks(bool unlink = false);
    void CreateMatrixSendLinks(bool unlink = false);
    // Links the gain to the preamp or trim of the source patched to this mix; an FX send strip's
    // gain is linked to nothing.
    void CreatePreAmpAssignments(bool remove);
    // The patching of output bus `bus` changed: relinks the gain when it is this mix.
    void SourcePatchChanged(UBYTE bus, bool remove);
    // The output bus the channel mapper and the trim name give this mix: its mix channel (an aux's
    // channel index is its send bus, which also counts the FX sends).
    UBYTE SourceMixChannel() const;
    bool HasPreamp() const { return mHasPreamp; }
    bool HasGainControl() const { return !mNoGainControl; }

    // Senders and readers of the send tables; a bus of 20 or more is reported and ignored (0).
    void SetSendOn(bool on, UBYTE bus);
    void SetSendPre(bool pre, UBYTE bus);
    void SetSendLevel(UWORD level, UBYTE bus);
    void SetSendPan(UWORD pan, UBYTE bus);
    void SetMixPan(UWORD pan);
    void SetCompressorValue(UWORD value);
    bool GetSendOn(UBYTE bus) const;
    bool GetSendPre(UBYTE bus) const;
    UWORD GetSendLevel(UBYTE bus) const;
    UWORD GetSendPan(UBYTE bus) const;
    UWORD GetMixPan() const { return mMixPan; }
    UWORD GetCompressorValue() const { return mCompressorValue; }

protected:
    // The label only (also at construction, before any listener).
    void BuildSourceLabel();
    // The view of the selected mix: a matrix, DCA, wedge or IEM here; any other mix shows the
    // channel level with the keys in own-mix mode on the selected strip, else showing nothing.
    virtual void GetMixView(sMixView& view) const;
    void GetDefaultMixView(sMixView& view, int ownMode) const;
    // Pushes the mix view to one listener (or every listener when null).
    void ShowMixState(cChannelListener* only);
    // The lower display of the rotary function, and of the gain, for one listener or all.
    void ShowFunctionDisplay(cChannelListener* only);
    void ShowGainDisplay(cChannelListener* only);
    // The lower display of custom rotary `id`; false when it shows nothing.
    bool GetCustomRotaryDisplay(eCustomRotaryId id, eLowerDisplayType& type, UBYTE& position) const;
    // Range and value of custom rotary `id` for one listener (or every listener when null).
    void ShowCustomRotary(cChannelListener* only, eCustomRotaryId id);
    // A new send level to the selected mix: mode-5 rotaries follow, and the lower display when
    // the rotary function is one of them.
    void ShowModeFiveLevel(UWORD level);
    // The on key of a selected matrix, DCA, wedge or IEM; false for another selection.
    bool MatrixOrAssignmentKeyPressed();
    eChannelRotaryFunction RotaryFunction() const;
    eCustomRotaryMode CustomMode(eCustomRotaryId id) const;
    bool HasGainPermission() const;
    bool SendsOnRotariesActiveForMix() const;
    bool MixIsMatrix() const
    {
        return mCurrentMixChannelType == STRIP_MONO_MATRIX || mCurrentMixChannelType == STRIP_STEREO_MATRIX;
    }
    bool IsFXSendStrip() const { return mStripType == STRIP_MONO_FX_SEND || mStripType == STRIP_STEREO_FX_SEND; }
    bool IsFXSendOrMatrixStrip() const
    {
        return IsFXSendStrip() || mStripType == STRIP_MONO_MATRIX || mStripType == STRIP_STEREO_MATRIX;
    }
    // The selected mix's entry of the send tables (past the tables: none).
    bool SelectedBus(UBYTE& bus) const;

    // Its own mix is the selected one.
    bool OwnMixSelected() const
    {
        return mCurrentMixChannelType == mStripType && mMixNumber == mStripNumber;
    }
    bool HasRoutingPermission() const;

    bool BusValid(UBYTE bus, const char* what) const;

    cChannelMapperDiscovery* mMapper;
    UBYTE mMixBus = 0;
    UWORD mSendLevel[kNumberOfBuses] {};
    UWORD mSendPan[kNumberOfBuses] {};
    bool mSendOn[kNumberOfBuses] {};
    bool mSendPre[kNumberOfBuses] {};
    UWORD mMixPan = 0;
    UWORD mCompressorValue = 0;
};
