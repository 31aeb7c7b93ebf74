// One bank of fader strips of the surface ("Channel Left Bank Switcher", "Channel Middle Bank
// Switcher", "Channel Right Bank Switcher"): which channel each strip shows. Every strip has one
// stored assignment per layer (four layers), the bank has a current layer, and a strip can be
// frozen on one layer so that it keeps its channel when the layer changes. Every strip has a
// channel listener, to which the bank attaches the strip control of the channel it shows; all
// that a strip shows or does travels through the bank's parameters (blocks of 28, one slot per
// strip), which are linked by name to the surface's controls and drivers.
//
// The section keys (assign, pre/post, copy, paste, reset, freeze in layers, safes), the strip keys
// with their user permissions, the fader snap while Reset is held, and the GEQ fader flip (the
// bank's faders as the graphic EQ bands of the selected channel) are handled here as well.
//
// Battery-backed state, in this order: guard word 0xC0ED, layers x strips stored assignments (8
// bytes each: the strip type as a 32-bit little-endian value, the number, three bytes of padding;
// layer-major), one frozen layer per strip (255: follows the current layer), guard word 0xBABE.
//
// Status (version 1): version, strip count, then layers x strips pairs (type, number), layer-major.
// Everything runs on the message pump under the registry lock.
#pragma once

#include "model/surface/bankswitcherparameters.h"
#include "model/surface/surfacetypes.h"
#include "net/core/netobject.h"
#include "net/core/parametercheck.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"
#include "net/records/channelstripkey.h"

#include <array>
#include <memory>
#include <vector>

class cBankSwitcherManager;
class cBatteryBackedSRAMManager;
class cChannelListener;
class cChannelStripControl;
class cStripDisplayInterface;
class cStripLEDInterface;
class cSurfaceChannelsInterface;

class cBankSwitcher : public cNetObject, public sBankSwitcherParameters
{
public:
    static constexpr UWORD kNumberOfParameters = 881;
    static constexpr UBYTE kMaxStrips = 28;
    static constexpr UBYTE kNumberOfLayers = 4;
    static constexpr UBYTE kFollowsLayer = 255;
    static constexpr UWORD kFirstGuard = 0xC0ED;
    static constexpr UWORD kSecondGuard = 0xBABE;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr int kNumberOfGEQBands = 28;
    static constexpr UWORD kGEQZeroDB = 0x8000;
    static constexpr UWORD kGEQFlipFloor = 29696; // -12 dB at fader position 0
    static constexpr UBYTE kGEQResetPosition = 127;
    static constexpr int kRTAMessageLength = 63;
    // What a peer may write: assignment pairs are stored as they come (a key that names no strip
    // control binds the unused strip and stays stored); a band gain is stored as it comes, and a
    // gain past the flipped fader's +-12 dB puts that fader at its end while the strip text shows
    // the gain.
    static constexpr sParameterRange kGEQBandGainRange = sParameterRange::Raw(2);

    cBankSwitcher(const char* name, cBankSwitcherManager& manager, cStripLEDInterface* leds, eBank bank,
                  const std::vector<cStripDisplayInterface*>& displays, cBatteryBackedSRAMManager* sram, UBYTE strips,
                  UBYTE stripOffset, UBYTE layers, cSurfaceChannelsInterface& channels, ULONG consoleID);
    ~cBankSwitcher() override;

    // Writes the factory assignments when the stored state was not valid, links the section
    // controls, binds the strips, informs the assignments and links the GEQ bands.
    void Initialise();

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;
    // Layer peak indications (every tick) and the listeners' text timers.
    void ActionTick() override;

    // Called by the manager --------------------------------------------------------------------
    void SelectedChannelChanged(cChannelStripControl* control);
    void FollowLayer(UBYTE layer);
    void Rebind();
    void ClearAllFreezes();
    void ClearBoundControls();
    // Which strips a (re)binding connects again to the control they show: every one (a refresh,
    // the way a strip shows its control may have changed), or only those whose control changed.
    enum class eReattach
    {
        kAll,
        kChangedOnly,
    };
    void BindStripControls(eReattach reattach = eReattach::kAll);
    void ApplyStripAssignments(eReattach reattach = eReattach::kAll);
    void GEQFlipPressed();
    void RefreshGEQFlip();
    void SetSelectFollowsPAFL(bool on) { mSelectFollowsPAFL = on; }
    void SetMixFollowsInputPAFL(bool on) { mMixFollowsInputPAFL = on; }
    void SetMixFollowsMixPAFL(bool on) { mMixFollowsMixPAFL = on; }
    void SetSceneSafe(UBYTE flag) { mSceneSafe = flag; }
    void SetRecallFilter(UBYTE flag) { mRecallFilter = flag; }

    // Called by the listeners: each informs the strip's parameter (base + strip) ---------------
    void InformStripByte(UWORD base, UBYTE strip, UBYTE value);
    void InformStripWord(UWORD base, UBYTE strip, UWORD value);
    void InformStripRange(UWORD base, UBYTE strip, UWORD lower, UWORD upper, UBYTE levelType);
    void InformStripMeter(UBYTE strip, UWORD level, UBYTE flag);
    void InformStripText(UBYTE strip, const char* text);
    void UpdateCustomRotaryValue(eCustomRotaryId id, UBYTE strip, UWORD value);
    void UpdateCustomRotaryRange(eCustomRotaryId id, UBYTE strip, UWORD lower, UWORD upper, bool levelType);
    // Stores the position and informs only when it changed.
    void SetFaderPosition(UBYTE strip, UWORD position);
    void SetFaderPositionFromGain(UBYTE strip, UWORD gain);
    UWORD GetFaderGain(UBYTE strip) const;
    // Stores the indication and always informs.
    void SetSelectIndication(UBYTE strip, UBYTE value);
    // Tells what strip's mix key shows (MixKeyOf), as a new subscriber is answered it.
    void ShowMixKey(UBYTE strip);

    // Status and assignments -----------------------------------------------------------------
    bool PackVisibleChannelStripSettingsMessage(cVXNetMessage& message) const;
    void GetStatus(cVXNetMessage& message) const;
    void SetStatus(const cVXNetMessage& message);

    // Reads ------------------------------------------------------------------------------------
    eBank GetBank() const { return mBank; }
    UBYTE GetNumberOfStrips() const { return mNumberOfStrips; }
    UBYTE GetStripOffset() const { return mStripOffset; }
    UBYTE GetLayer() const { return mCurrentLayer; }
    bool IsStripFrozen(UBYTE strip) const;
    UBYTE GetFrozenLayer(UBYTE strip) const;
    sChannelStripKey GetAssignment(UBYTE layer, UBYTE strip) const;
    cChannelStripControl* GetVisibleControl(UBYTE strip) const;
    cChannelListener* GetListener(UBYTE strip) const;
    UWORD GetStoredFaderPosition(UBYTE strip) const;
    UBYTE GetSelectIndication(UBYTE strip) const;
    // What strip's mix key shows: its frozen flag in freeze mode, else the mix indication its
    // listener was given by the control it shows (the selected mix, or the safe in safes mode).
    UBYTE MixKeyOf(UBYTE strip) const;
    UBYTE GetFlipPage() const { return mFlipPage; }
    UWORD GetBandGain(int band) const;
    bool IsFreezeMode() const { return mFreezeMode; }
    bool IsSafesMode() const { return mSafesMode; }
    bool IsHidden(const cChannelStripControl* control) const;
    // 1 when a strip of `layer` shows a control at its peak.
    UBYTE LayerPeakOf(UBYTE layer) const;
    // The GEQ band strip s shows on the current page, or -1.
    int GetBandOfStrip(UBYTE strip) const;

private:
    struct sPageRange
    {
        int mFirst = 0;
        int mLast = 0;
        bool IsEmpty() const { return mFirst == 0 && mLast == 0; }
    };

    // Persistent entries.
    UBYTE* Entry(UBYTE layer, UBYTE strip) const;
    void StoreAssignment(UBYTE layer, UBYTE strip, sChannelStripKey key);
    bool GuardsValid() const;
    void SetDefaultAssignments();

    UBYTE EffectiveLayer(UBYTE strip) const;
    cChannelStripControl* BoundControl(UBYTE layer, UBYTE strip) const;
    void AttachStrip(cChannelStripControl* control, UBYTE strip, eReattach reattach = eReattach::kAll);
    bool IsSelectedChannel(const cChannelStripControl* control) const;
    UBYTE SelectIndicationOf(UBYTE strip) const;
    void RecomputeSelectIndications();
    bool IsCopyPasteReset() const { return mCopy || mPaste || mReset; }

    void SetLayer(UBYTE layer);
    void SetStripFrozen(UBYTE strip, bool on);
    void UnfreezeStrip(UBYTE strip);
    void UnfreezeAllStrips();
    void InformFrozenAsMix();
    void InformVisible();
    void InformAssignments();
    void SetStripAssignments(cVXNetMessage& message);
    // False, with one report, when a (type, number) pair of `pairs` from `offset` is out of range.
    void FXUseChanged(bool isReturn, UBYTE n, UBYTE value);

    void SectionKey(UWORD index, bool on);
    void RequestClearAllSafes();
    void ProcessFaderPosition(UBYTE strip, UWORD position);
    void ProcessSelectSwitch(UBYTE strip, UBYTE value);
    void ProcessMixSwitch(UBYTE strip, UBYTE value);
    void ProcessPAFLSwitch(UBYTE strip, UBYTE value);
    void StripMessage(UWORD index, const cVXNetMessage& message);
    // Tells the value strip parameter base + strip holds after `write` was taken, by the bus's rule.
    void TellHeldKeyValue(UWORD base, UBYTE strip, const cVXNetMessage& write);

    // GEQ fader flip.
    void SetFlipRanges(ULONG consoleID);
    sPageRange CurrentPage() const;
    static UWORD GainOfFlipPosition(UWORD position);
    static UBYTE FlipPositionOfGain(UWORD gain);
    static bool IsBandAtZeroDB(UWORD gain);
    static bool HasGEQ(const cChannelStripControl* control);
    bool IsKeptStrip(UBYTE strip) const { return mBank == BANK_RIGHT && strip == kKeptStrip; }
    void CycleGEQFlip();
    void EnterGEQFlip();
    void ExitGEQFlip();
    void RestartGEQFlip(cChannelStripControl* control);
    void ShowGEQBand(UBYTE strip);
    void ShowChangedBandGain(UBYTE strip, int band);
    void ResetGEQBand(UBYTE strip);
    void GEQBandGainChanged(int band, UWORD gain);
    void ProcessGEQMeters(const cVXNetMessage& message);
    void LinkSectionControls();
    void LinkChannelSelectorGEQ();

    void Inform(UWORD index, const UBYTE* bytes, UWORD length);
    void InformByte(UWORD index, UBYTE value) { Inform(index, &value, 1); }
    void InformWord(UWORD index, UWORD value);

    static constexpr UBYTE kKeptStrip = 7;

    cBankSwitcherManager& mManager;
    cStripLEDInterface* mLEDs;
    eBank mBank;
    UBYTE mNumberOfStrips;
    UBYTE mStripOffset;
    UBYTE mNumberOfLayers;
    cSurfaceChannelsInterface& mChannels;
    ULONG mConsoleID;

    // Battery-backed (or owned, without a store).
    UBYTE* mFirstGuard = nullptr;
    UBYTE* mAssignments = nullptr;
    UBYTE* mFrozenLayers = nullptr;
    UBYTE* mSecondGuard = nullptr;
    std::vector<std::unique_ptr<UBYTE[]>> mOwnState;

    UBYTE mCurrentLayer = 0;
    std::vector<cChannelStripControl*> mBound;   // layer-major
    std::vector<cChannelStripControl*> mVisible; // per strip
    std::vector<std::unique_ptr<cChannelListener>> mListeners;
    std::vector<UWORD> mFaderPositions;
    std::vector<UBYTE> mSelectIndications;
    cChannelStripControl* mSelectedChannel = nullptr;

    bool mLeftAssign = false;
    bool mMiddleAssign = false;
    bool mLeftPrePost = false;
    bool mMiddlePrePost = false;
    bool mAssignMode = false;
    bool mPrePostMode = false;
    bool mCopy = false;
    bool mPaste = false;
    bool mReset = false;
    bool mFreezeMode = false;
    bool mSafesMode = false;
    bool mSelectFollowsPAFL = false;
    bool mMixFollowsInputPAFL = false;
    bool mMixFollowsMixPAFL = false;

    UBYTE mFlipPage = 0;
    std::array<UWORD, kNumberOfGEQBands> mBandGains {};
    sPageRange mPages[2];
    UBYTE mMeterReset = 0;

    std::array<UBYTE, 8> mFXReturnInUse {};
    std::array<UBYTE, 8> mFXSendInUse {};
    UBYTE mSceneSafe = 0;
    UBYTE mRecallFilter = 0;
    // The parameter write being taken (null otherwise): the cause of what is told meanwhile.
    const cVXNetMessage* mCause = nullptr;
};
