// The surface model's view of one mixer channel (an input or input pair, group, aux, FX send,
// main, matrix, FX return, DCA, monitor or MIDI strip): a network object whose parameters are
// linked to the channel's model objects, so that it mirrors the channel, and that tells every
// channel listener attached to it (one per fader strip showing the channel) what to show. The
// other way, a listener hands the user's actions on the strip to the virtual operations below,
// and the strip control sends the new value on its own parameter to the linked model object.
//
// The strip classes of each channel type derive from it, add parameters above 33 and override
// the virtual operations; everything they do not handle comes here.
//
// | index | payload | meaning                         | index | payload | meaning                     |
// | 0     | UWORD   | level (fader)                   | 10    | bool    | muted by a DCA              |
// | 1, 2  | bool    | main / centre-main assignment   | 11    | bool    | scene safe of the channel   |
// | 3     | bool    | mute                            | 12-27 | bool    | assignment to DCA 1-16      |
// | 4     | UWORD   | pan 0-74 (37 centre)            | 28    | bool    | wedge assignment            |
// | 5, 6  | SWORD   | meter left or mono, right       | 29    | bool    | IEM assignment              |
// | 7, 8  | bool    | peak left or mono, right        | 30    | UWORD   | gain (the strip classes)    |
// | 9     | bool    | PAFL                            | 31    | text    | name (8 characters kept)    |
// |       |         |                                 | 32/33 | UBYTE   | colour / preamp scene safe  |
//
// Runs on the message pump, or under the registry lock while the surface is built.
#pragma once

#include "model/surface/surfacetypes.h"
#include "net/core/netobject.h"
#include "net/core/parametercheck.h"
#include "net/records/channelstriptype.h"
#include "net/records/mixerconfigurationsettings.h"

#include <string>
#include <vector>

class cBankSwitcherManager;
class cChannelListener;
class cStageBoxDiscoveryObjectBase;

class cChannelStripControl : public cNetObject
{
public:
    static constexpr UWORD kNumberOfBaseParameters = 34;
    static constexpr int kNameLength = 8;
    static constexpr SWORD kMeterFloor = -24576; // 0xA000
    static constexpr UWORD kPreampGainLower = 0x8500;
    static constexpr UWORD kPreampGainUpper = 0xBC00;
    static constexpr UWORD kTrimLower = 0x6800;
    static constexpr UWORD kTrimUpper = 0x9800;
    static constexpr UWORD kPanCentre = 37;
    static constexpr UWORD kPanMaximum = 74;
    // On and pre/post key modes: the key shows the send to the selected mix, the key is the
    // master of the strip's own selected mix, the key shows nothing.
    static constexpr int kKeyModeSend = 0;
    static constexpr int kKeyModeOwnMix = 1;
    static constexpr int kKeyModeNone = 2;
    // The short type label that shows nothing.
    static constexpr eChannelStripType kBlankTypeLabel = STRIP_MAIN_MC;

    enum eParameter : UWORD
    {
        P_LEVEL = 0,
        P_MAIN_ASSIGN = 1,
        P_CENTRE_ASSIGN = 2,
        P_MUTE = 3,
        P_PAN = 4,
        P_METER_LEFT = 5,
        P_METER_RIGHT = 6,
        P_PEAK_LEFT = 7,
        P_PEAK_RIGHT = 8,
        P_PAFL = 9,
        P_DCA_MUTE = 10,
        P_SAFE = 11,
        P_DCA_FIRST = 12,
        P_WEDGE = 28,
        P_IEM = 29,
        P_GAIN = 30,
        P_NAME = 31,
        P_COLOUR = 32,
        P_PREAMP_SAFE = 33,
    };

    // `discovery` gives the unit's name prefix and configurations (none: empty prefix, empty
    // configurations).
    cChannelStripControl(const char* name, UWORD numberOfParameters, bool inTickList, eChannelStripType type,
                         UBYTE number, cBankSwitcherManager* manager, cStageBoxDiscoveryObjectBase* discovery);
    ~cChannelStripControl() override;

    // What the base flags and the pan take from their links: flags read as bools (any byte but 0
    // is on, reported when not 1), the pan as it comes (the mixers keep 0 to 255; the display's
    // bar stops at its end); a long payload is cut. Null for the other base parameters, which are
    // only length-checked.
    static constexpr sParameterRange kFlagRange = sParameterRange::Bool();
    static constexpr sParameterRange kPanRange = sParameterRange::Raw(2);
    static const sParameterRange* BaseParameterRange(UWORD index);

    void EntrypointMessage(cVXNetMessage& message) override;

    // Virtual operations ------------------------------------------------------------------------
    // Attaches the listener and pushes everything the strip shows.
    virtual void Connect(cChannelListener* listener);
    virtual void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE mixIndex);
    virtual void RotaryFunctionChanged() {}
    virtual void CustomRotaryModeChanged(eCustomRotaryId) {}
    virtual void UpdateSourceLabel() {}
    virtual void GainRotaryMoved(UWORD, cChannelListener*) {}
    virtual void PanRotaryMoved(UWORD, cChannelListener*) {}
    virtual void CustomRotaryMoved(eCustomRotaryId, UWORD, cChannelListener*) {}
    virtual void CustomRotaryRangeReceived(eCustomRotaryId, UWORD, UWORD, bool, cChannelListener*) {}
    // The fader's level through the fader law.
    virtual void FaderMoved(UWORD, cChannelListener*) {}
    // The fader's raw position 0-255.
    virtual void FaderPositionMoved(UWORD, cChannelListener*) {}
    virtual void MutePressed(UBYTE state, cChannelListener* from);
    virtual void PAFLPressed(UBYTE state, cChannelListener* from);
    virtual void MixSwitchChanged(UBYTE state, cChannelListener* from);
    virtual void MixSwitchPressed(cChannelListener*) {}
    virtual void TogglePre() {}
    virtual void SafePressed(UBYTE state, cChannelListener* from);
    virtual void MainAssignChanged(const cVXNetMessage&) {}
    virtual std::string GetDisplayName() const;
    virtual bool HasPan() const { return true; }

    // Senders ---------------------------------------------------------------------------------
    void SetLevel(UWORD level);
    void SendPan(UWORD pan);
    void SetPan(UWORD pan) { SendPan(pan); }
    void SendGain(UWORD gain);
    void SetMainAssign(bool on);
    void SetCentreAssign(bool on);
    void SetWedgeAssign(bool on);
    void SetIEMAssign(bool on);
    void SetDCAAssignment(bool on, UBYTE dca);
    void ToggleMainAssign();
    void ToggleWedgeAssign();
    void ToggleIEMAssign();
    void ToggleDCAAssignment();
    // The on key while a DCA (permission "Assignments"), the wedge or the IEM (permission "Channel
    // Routing") is the selected mix: toggles that assignment. False for any other selection.
    bool ToggleMonitorOrDCAAssignment();

    // Reads -------------------------------------------------------------------------------------
    eChannelStripType GetStripType() const { return mStripType; }
    UBYTE GetStripNumber() const { return mStripNumber; }
    UBYTE GetFirstChannel() const { return mFirstChannel; }
    UBYTE GetChannelIndex() const { return mChannelIndex; }
    bool IsStereo() const { return mStereo; }
    bool IsSelectedMix() const { return mSelectedMix; }
    bool IsMuted() const { return mMute; }
    bool IsPAFL() const { return mPAFL; }
    bool IsDCAMuted() const { return mDCAMute; }
    bool IsPeak() const { return mPeak; }
    bool GetDCAAssignment(UBYTE dca) const { return dca < 16 && mDCAAssignments[dca]; }
    bool GetMainAssign() const { return mMainAssign; }
    bool GetCentreAssign() const { return mCentreAssign; }
    UWORD GetLevel() const { return mLevel; }
    UWORD GetPan() const { return mPan; }
    SWORD GetMeter() const { return mMeter; }
    const char* GetName() const { return mName; }
    const char* GetNumberText() const { return mNumberText; }
    const char* GetSourceLabel() const { return mSourceLabel; }
    const char* GetLevelText() const { return mLevelText; }
    bool GetSafeIndication() const { return mSafe && mPreampSafe; }
    const std::vector<cChannelListener*>& GetListeners() const { return mListeners; }
    eChannelStripType GetSendType(UBYTE send) const;
    eChannelStripType GetBusType(UBYTE bus) const;
    static void GetFXSendMixerName(UBYTE channel, char* out, std::size_t size);
    static void GetFXReturnMixerName(UBYTE channel, char* out, std::size_t size);

    // Listener fan-out: every listener, or every listener but `except` -----------------------
    void SetFaderGain(UWORD level, cChannelListener* except = nullptr);
    void SetMeter(SWORD level, bool reset, cChannelListener* except = nullptr);
    void SetPeak(bool peak, cChannelListener* except = nullptr);
    void SetStripColour(UBYTE colour, cChannelListener* except = nullptr);
    void SetStereoIndicator(bool on, cChannelListener* except = nullptr);
    void SetSafe(bool on, cChannelListener* except = nullptr);
    void SetDCAMute(bool on, cChannelListener* except = nullptr);
    void SetInDCAGroup(bool on, cChannelListener* except = nullptr);
    void SetShortTypeLabel(eChannelStripType type, cChannelListener* except = nullptr);
    void SetOn(bool on, cChannelListener* except = nullptr);
    void SetPre(bool on, cChannelListener* except = nullptr);
    void SetPrePostMode(int mode, cChannelListener* except = nullptr);
    void SetOnMode(int mode, cChannelListener* except = nullptr);
    void SetStripText(const char* text, cChannelListener* except = nullptr);
    void SetLowerDisplay(eLowerDisplayType type, UBYTE position, cChannelListener* except = nullptr);
    // The lower display on `only`, or on every listener when it is null.
    void ShowLowerDisplay(cChannelListener* only, eLowerDisplayType type, UBYTE position);
    void SetGainValue(UWORD value, cChannelListener* except = nullptr);
    void SetGainRange(UWORD lower, UWORD upper, cChannelListener* except = nullptr);
    void SetPanValue(UWORD value, cChannelListener* except = nullptr);
    void SetPAFL(bool on, cChannelListener* except = nullptr);
    void SetMute(bool on, cChannelListener* except = nullptr);
    void SetMixIndication(bool on, cChannelListener* except = nullptr);
    void SetFaderPosition(UWORD position, cChannelListener* except = nullptr);
    void SetCustomRotaryValue(eCustomRotaryId id, UWORD value, cChannelListener* except = nullptr);
    void SetCustomRotaryRange(eCustomRotaryId id, UWORD lower, UWORD upper, bool coarse,
                              cChannelListener* except = nullptr);

    // Custom rotaries ---------------------------------------------------------------------------
    void BroadcastCustomRotaryRange(eCustomRotaryId id, UWORD lower, UWORD upper, bool coarse);
    void BroadcastCustomRotaryValue(eCustomRotaryId id, cChannelListener* except, UWORD value);
    void SyncSendRotaries(eCustomRotaryId moved, UWORD value);
    void SyncCustomRotaries(eCustomRotaryId moved, eCustomRotaryMode mode, UWORD value);

    // Display -----------------------------------------------------------------------------------
    void UpdateNumberText();
    void RefreshDisplayName();
    // After the source label changed: the name lines again when they show the source labels.
    void RefreshShownSourceLabel();
    // The mix key LED of every listener again: the safe indication in safes mode, else the
    // selected-mix indication.
    void RefreshMixKeyLED();
    // "-Inf " for 0, else "%5.1f" dB (at least 6 bytes).
    static void FormatLevel(UWORD level, char* out, std::size_t size);
    void ShowGainValue(cChannelListener* listener, UWORD value);
    // The level as a temporary text on the listener that moved it, when values are shown.
    void ShowLevelTemporarily(cChannelListener* listener, UWORD level);
    void ShowPanValue(cChannelListener* listener, UWORD value);
    void ShowFrequencyValue(cChannelListener* listener, UWORD value);
    static UBYTE GetLowerDisplayPosition(UWORD lower, UWORD upper, UWORD value, bool coarse);
    void LinkPreampSafe(UBYTE preamp, bool remove);

    // The bank switcher manager, when it is made after the strip.
    void SetBankSwitcherManager(cBankSwitcherManager* manager) { mManager = manager; }

    // Drops the listener from the list (it attaches elsewhere or is destroyed).
    void RemoveListener(cChannelListener* listener);

protected:
    // Tell a value of the strip's own (a user's action on a strip showing it) by the bus's rule.
    void SendByte(UWORD index, UBYTE value);
    void SendWord(UWORD index, UWORD value);
    // A value of `length` bytes (TookFlag: a flag, held as 0 or 1) a linked object wrote and the
    // strip now holds, told as held by the bus's rule (not back to its writer when held as
    // written), so that what was last told is what the strip holds and a later change of the
    // strip's own back to the earlier value is told.
    void TookValue(const cVXNetMessage& write, UWORD length);
    void TookFlag(const cVXNetMessage& write);
    void RefreshSafeIndication();
    const sMixerConfigurationSettings& MixerConfiguration() const;
    const char* NamePrefix() const;
    bool ShowValues() const;
    // Queues (or with `unlink` removes) a link from parameter `sourceIndex` of the object named
    // `source` (after the unit's name prefix when `prefixed`) to parameter `index` of this strip.
    void LinkToStrip(const char* source, cParameterIndex sourceIndex, cParameterIndex index, bool bothWays,
                     bool currentValue, bool unlink, bool prefixed = true);
    // Every link the strip makes goes through here to the system builder.
    virtual void QueueLink(const char* sourcePath, UWORD sourceMethod, const char* destinationPath,
                           UWORD destinationMethod, bool bothWays, bool unlink, bool currentValue);
    // The other way: parameter `index` of this strip passed on one way to the named object.
    void LinkFromStrip(cParameterIndex index, const char* destination, cParameterIndex destinationIndex, bool unlink,
                       bool prefixed = true);

    cBankSwitcherManager* mManager;
    cStageBoxDiscoveryObjectBase* mDiscovery;
    eChannelStripType mStripType;
    UBYTE mStripNumber;
    UBYTE mFirstChannel = 0;
    UBYTE mChannelIndex = 0;
    eChannelStripType mCurrentMixChannelType = STRIP_NONE;
    UBYTE mMixNumber = 0;
    UBYTE mMixIndex = 0;
    int mColour = 0;
    bool mStereo = false;
    char mName[kNameLength + 1] {};
    char mNumberText[6] {};
    char mSourceLabel[6] {};
    char mLevelText[6] {};
    bool mFaderShowsLevel = true;
    UWORD mLevel = 0;
    bool mMainAssign = false;
    bool mCentreAssign = false;
    bool mMute = false;
    bool mSelectedMix = false;
    UWORD mPan = 0;
    bool mSafe = false;
    bool mPreampSafe = true;
    bool mPAFL = false;
    bool mDCAAssignments[16] {};
    bool mAnyDCAAssigned = false;
    bool mDCAMute = false;
    bool mWedgeAssign = false;
    bool mIEMAssign = false;
    UWORD mGain = 0;
    bool mPeak = false;
    bool mPeakLeft = false;
    bool mPeakRight = false;
    SWORD mMeter = kMeterFloor;
    SWORD mMeterLeft = kMeterFloor;
    bool mHasPreamp = false;
    bool mNoGainControl = true;

private:
    template <typename tCall>
    void ForEachListener(cChannelListener* except, tCall call);
    void RecomputeAnyDCA();

    std::vector<cChannelListener*> mListeners;
};
