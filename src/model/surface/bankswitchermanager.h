// "Bank Switcher Manager": the one place on the surface that knows the selected channel, the mix
// the faders show, the rotary function of the strip rotaries, the two custom rotary settings, the
// layer links between the banks and the surface preferences the bank switchers follow. It owns
// the three bank switchers (left, middle, right; a bank the console model lacks has no strips) and
// the send-on-rotaries manager; the surface channels (every strip control) are handed to it.
//
// | parameter | payload                         | on arrival                                           |
// | 0         | UBYTE                           | informed unchanged                                   |
// | 1, 2, 3   | UBYTE                           | Sel follows PAFL, Mix follows input / mix PAFL       |
// | 4         | UBYTE                           | GEQ fader flip key (permission "GEQ")                |
// | 5         | type, number, channel index     | select the strip control of (type, number)           |
// | 6         | type, number, mix index         | the mix the faders show                              |
// | 7         | UBYTE                           | display mode of the alternative view                 |
// | 8         | any                             | clear every freeze                                   |
// | 9         | UBYTE                           | RTA option                                           |
// | 11        | UBYTE                           | alternative view                                     |
// | 13        | UBYTE                           | rotary function                                      |
// | 14, 15    | mode [, type, number]           | custom rotary 1 / 2 setting                          |
// | 16        | UBYTE                           | show-values flag                                     |
// | 17        | left, middle, right             | layer links                                          |
//
// Status (version 3, 17 bytes; versions 1 and 2 are still read): version, the three PAFL options,
// display mode, RTA option, show values, custom rotary 1 (mode, type, number), custom rotary 2,
// rotary function, layer links. Battery-backed state between the guard words 0xABCD and 0xFEAD.
//
// User permissions are asked through a check the application installs (all granted without one).
#pragma once

#include "model/surface/bankswitchermanagerparameters.h"
#include "model/surface/kt3900channelmapperdiscovery.h"
#include "model/surface/surfacetypes.h"
#include "net/core/netobject.h"
#include "net/core/parametercheck.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"
#include "net/records/channelstripkey.h"
#include "net/records/inputconfigurationsettings.h"
#include "net/records/mixerconfigurationsettings.h"
#include "net/records/userprofile.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class cBankSwitcher;
class cBatteryBackedSRAMManager;
class cChannelStripControl;
class cSendOnRotariesManager;
class cStageBoxDiscoveryObjectBase;
class cStripDisplayInterface;
class cStripLEDInterface;
class cSurfaceChannelsInterface;

class cBankSwitcherManager : public cNetObject, public cSurfaceSourceStrips, public sBankSwitcherManagerParameters
{
public:
    static constexpr UWORD kNumberOfParameters = 18;
    static constexpr UBYTE kStatusVersion = 3;
    static constexpr UWORD kStatusLength = 17;
    static constexpr UWORD kFirstGuard = 0xABCD;
    static constexpr UWORD kSecondGuard = 0xFEAD;
    // The surface preferences a peer writes: the follow options, the alternative view and each
    // bank's layer link are on for any byte but 0, stored as 1.
    static constexpr sParameterRange kFlagRange = sParameterRange::AnyFlag();
    // Stored as written, one byte of each: the relay byte, the display mode (0 number text, 1 level
    // text, 2 source label; the strips show the name for another), the RTA option, the show-values
    // flag and the rotary function (0 gain, 1 pan, 2 and 3 the custom rotaries; another is no
    // custom rotary to the strips, reported where they ask).
    static constexpr sParameterRange kByteRange = sParameterRange::Raw(1);
    // The current mix (type, number, mix index), stored as written: a type that is no mix selects
    // no strip's mix (the strips report it).
    static constexpr UWORD kCurrentMixBytes = 3;

    using tPermissionCheck = std::function<bool(eUserPermissions)>;

    cBankSwitcherManager(cStageBoxDiscoveryObjectBase* discovery, const cKivSurfaceHardwareDiscoveryBase& hardware,
                         cStripLEDInterface* leds, const std::vector<cStripDisplayInterface*>& displays,
                         cBatteryBackedSRAMManager* sram, cSurfaceChannelsInterface& channels);
    ~cBankSwitcherManager() override;

    // Once the strip controls exist: initialises the three banks, sets the default mix and selects
    // the unused strip.
    void Initialise();

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    void SetPermissionCheck(tPermissionCheck check) { mPermissionCheck = std::move(check); }
    bool UserHasPermission(eUserPermissions permission) const;

    // Selection and mix -----------------------------------------------------------------------
    // `cause`: the write that selected it, or null for a selection made here (a key, a recall).
    void SelectChannel(cChannelStripControl* control, const cVXNetMessage* cause = nullptr);
    cChannelStripControl* GetSelectedChannel() const { return mSelectedChannel; }
    void SetMix(eChannelStripType type, UBYTE number, UBYTE mixIndex, const cVXNetMessage* cause = nullptr);
    void SetDefaultMix();
    void RestoreDefaultMix();
    // A selection or a mix asked for by a key or a write: the one in place already is kept as it
    // is (set again, every strip would show it again, each value told once more), and only told,
    // by the bus's rule, to a writer that wrote it otherwise.
    void ChangeSelection(cChannelStripControl* control, const cVXNetMessage* cause = nullptr);
    void ChangeMix(eChannelStripType type, UBYTE number, UBYTE mixIndex, const cVXNetMessage* cause = nullptr);
    void ChangeToDefaultMix() { ChangeMix(mDefaultMix.mStripType, mDefaultMix.mStripNumber, 0); }
    sChannelStripKey GetCurrentMix() const { return mCurrentMix; }

    // Custom rotaries ------------------------------------------------------------------------
    eCustomRotaryMode GetCustomRotaryMode(eCustomRotaryId id) const;
    sChannelStripKey GetCustomRotaryChannelStripKey(eCustomRotaryId id) const;
    static eChannelRotaryFunction GetRotaryFunctionFromCustomID(eCustomRotaryId id);
    static eCustomRotaryId GetCustomIDFromRotaryFunction(eChannelRotaryFunction function);
    bool IsCustomRotaryActive(eCustomRotaryId id) const;
    // False (reported, nothing stored or told) for a bad id or a message shorter than its mode needs.
    bool NewCustomRotaryModeMessage(const cVXNetMessage& message, eCustomRotaryId id);
    void SendCustomRotaryModeMessage(cVXNetMessage& message, eCustomRotaryId id);
    // Tells the subscribers of parameter 14 or 15 the stored setting of custom rotary id.
    void InformCustomRotary(eCustomRotaryId id, const cVXNetMessage* cause = nullptr);
    void FillCustomRotaryModeMessage(cVXNetMessage& message, eCustomRotaryId id) const;

    // Status ------------------------------------------------------------------------------------
    void GetStatus(cVXNetMessage& message) const;
    void SetStatus(const cVXNetMessage& message);

    // Events from the surface root ----------------------------------------------------------
    // Bytes 4, 5 and 6 of a 12-byte general safes record: the flags of the three banks.
    void BankSceneSafeChanged(const UBYTE* record, std::size_t length);
    void BankRecallFilterChanged(const UBYTE* record, std::size_t length);
    // The surface channels have rebuilt their strip controls for a new mixer configuration.
    void MixerConfigurationChanged(bool flag, const std::function<void()>& rebuildStrips);
    void InputConfigurationChanged(const std::function<void()>& applyInputConfiguration);
    void RefreshAllBanks();
    void SendOnRotariesChanged(eChannelStripType type, UBYTE number);

    // cSurfaceSourceStrips: the channel mapper's patching changes, passed to the surface channels.
    void InputSourceChanged(UBYTE inputChannel, bool aboutToChange) override;
    void MixSourceChanged(UBYTE mix, bool aboutToChange) override;
    void RefreshInputStripSources() override;
    void RefreshMixStripSources() override;

    // Used by the bank switchers ------------------------------------------------------------
    void ApplyLayerLink(eBank bank);
    void ApplyLayerLinks();
    void SafesModeChanged(bool on);
    void FreezeModeEnded();

    // Reads ----------------------------------------------------------------------------------
    cBankSwitcher* GetBankSwitcher(eBank bank) const;
    cSendOnRotariesManager& GetSendOnRotariesManager() const { return *mSendOnRotaries; }
    cSurfaceChannelsInterface& GetSurfaceChannels() const { return mChannels; }
    eChannelRotaryFunction GetRotaryFunction() const;
    bool IsAlternativeView() const { return mAlternativeView != 0; }
    ULONG GetDisplayMode() const;
    bool GetShowValues() const;
    bool GetRTAOption() const;
    bool IsSafesMode() const { return mSafesMode != 0; }
    bool GetSelectFollowsPAFL() const;
    bool IsLayerLinked(eBank bank) const;
    const char* GetNamePrefix() const;
    const sMixerConfigurationSettings& GetMixerConfiguration() const;
    const sInputConfigurationSettings& GetInputConfiguration() const;
    const cKivSurfaceHardwareDiscoveryBase& GetHardware() const { return mHardware; }

private:
#pragma pack(push, 1)
    struct sState
    {
        UBYTE mFirstGuard[2];
        UBYTE mSelectFollowsPAFL;
        UBYTE mMixFollowsInputPAFL;
        UBYTE mMixFollowsMixPAFL;
        UBYTE mRelay;
        UBYTE mDisplayMode[4];
        UBYTE mRTAOption;
        UBYTE mCustomModes[8];
        UBYTE mCustomKeys[16];
        UBYTE mShowValues;
        UBYTE mRotaryFunction[4];
        UBYTE mLayerLinks[3];
        UBYTE mSecondGuard[2];
    };
#pragma pack(pop)

    void SetDefaults();
    // Stores an option and tells its subscribers, all but `cause`'s writer (cNetObject::InformValue).
    void SetOption(cParameterIndex index, bool on, const cVXNetMessage* cause = nullptr);
    UBYTE* OptionByte(cParameterIndex index) const;
    void CopyOptionsToBanks();
    void SetCustomRotary(eCustomRotaryId id, eCustomRotaryMode mode, sChannelStripKey key);
    // Tells the subscribers of a stored setting its value (cNetObject::InformValue: not the writer
    // of `cause`, nobody when it is the value last told).
    void InformStored(cParameterIndex index, const UBYTE* bytes, UWORD length, const cVXNetMessage* cause = nullptr);
    void InformSelectedChannel(const cVXNetMessage* cause = nullptr);
    void InformCurrentMix(const cVXNetMessage* cause = nullptr);
    void InformLayerLinks();
    // Depths of SelectChannel and SetMix calls under way (the surface may set either again).
    int mSelecting = 0;
    int mMixing = 0;
    void LinkManagerControls();
    std::vector<cBankSwitcher*> Banks() const;

    cStageBoxDiscoveryObjectBase* mDiscovery;
    const cKivSurfaceHardwareDiscoveryBase& mHardware;
    cSurfaceChannelsInterface& mChannels;
    std::unique_ptr<cSendOnRotariesManager> mSendOnRotaries;
    sState* mState = nullptr;
    std::unique_ptr<sState> mOwnState;
    std::array<std::unique_ptr<cBankSwitcher>, 3> mBanks;
    cChannelStripControl* mSelectedChannel = nullptr;
    sChannelStripKey mCurrentMix;
    UBYTE mCurrentMixIndex = 0;
    sChannelStripKey mDefaultMix;
    UBYTE mAlternativeView = 0;
    UBYTE mSafesMode = 0;
    UBYTE mConfigurationChange = 0;
    tPermissionCheck mPermissionCheck;
};
