// The key (side-chain) source of a gate or compressor: the channel itself (index 255) or another
// channel of the same DSP (0-7 for input channels, 0-3 for mix channels), mono or as a stereo pair;
// a source on the right channel of a linked pair keys from the pair's left channel. The driver
// writes the two select words of its channel (X memory at select base + 2 x own index, + 1); the
// select object ("Gate side chain source, Input Channel NN", "Compressor side chain source, ...")
// keeps the choice in battery-backed memory and writes it again at every start.
//
// Parameter 0x1000: two bytes, source index and select switch (0/1). For an input compressor the
// switch picks the tap of "Post Ins Ret" (0) or "Post PEQ" (1, the default); the other selectors
// have one tap for both. Store methods 10, 11, 14 (status: version 1, source, switch) and 12 (the
// channel itself, switch 1).
//
// The stereo link of a source is looked up when the routing is computed; a later change of the
// link does not re-route until the next change or reset.
#pragma once

#include "model/processing/processingblock.h"
#include "model/processing/processingdriver.h"
#include "model/processing/sramrecord.h"

class cBatteryBackedSRAMManager;
class cSideChainSelectDriver;
struct sInputConfigurationSettings;
struct sMixerConfigurationSettings;

enum eSideChainKind : UBYTE
{
    SIDE_CHAIN_INPUT = 0,
    SIDE_CHAIN_MIX = 2,
};

class cSideChainSelect : public cProcessingBlock
{
public:
    static constexpr UWORD kFirstMarker = 0x0123;
    static constexpr UWORD kSecondMarker = 0x3210;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusLength = 3;
    static constexpr UBYTE kOwnChannel = 255;

    cSideChainSelect(const char* name, cSideChainSelectDriver* driver, UBYTE ownIndex, UBYTE firstChannel,
                     UBYTE kind, cBatteryBackedSRAMManager* sramManager);
    ~cSideChainSelect() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    void SetSceneSafe(bool safe) override;
    bool IsSceneSafe() const override;
    // The channel itself and switch 1, routed and told to the subscribers.
    void LoadDefaults() override;

    // Computes and writes the routing of the stored source and switch. A source index outside the
    // channels of the DSP is reported and the routing stays as it was.
    void RefreshSource();
    // Whether `source` names the channel itself or a channel of this DSP.
    bool IsValidSource(UBYTE source) const;

    UBYTE GetSource() const { return mSource; }
    bool GetSwitch() const { return mSwitch != 0; }

protected:
    void SetStatus(const cVXNetMessage& message) override;
    void GetStatus(const cVXNetMessage& request) override;

private:
    // Stores and routes; false (nothing changed) for an invalid source.
    bool Apply(UBYTE source, bool selectSwitch);
    // Tells the kept source and switch by the bus's rule; `cause` is the write that led to it.
    void InformSource(const cVXNetMessage* cause = nullptr);

    cSideChainSelectDriver* mDriver;
    UBYTE mOwnIndex;
    UBYTE mFirstChannel;
    UBYTE mKind;
    cSRAMRecord mRecord;
    cSRAMMarkers mMarkers { kFirstMarker, kSecondMarker };
    cSRAMValue<UBYTE> mSource;
    cSRAMValue<UBYTE> mSceneSafe;
    cSRAMValue<UBYTE> mSwitch;
};

class cSideChainSelectDriver : public cProcessingDriver
{
public:
    // `stereoLinks` (inputs) and `configuration` (mixes) decide whether a source is a stereo pair;
    // either may be null (mono).
    cSideChainSelectDriver(const char* name, cDSPM5637x* dsp, UBYTE ownIndex, UBYTE firstChannel, UBYTE kind,
                           ULONG selectBase, ULONG tapSwitch0, ULONG tapSwitch1,
                           cBatteryBackedSRAMManager* sramManager, const sInputConfigurationSettings* stereoLinks,
                           const sMixerConfigurationSettings* configuration);
    ~cSideChainSelectDriver() override;

    cSideChainSelect* GetSelect() const;

    // Writes the two select words of channel `ownIndex`.
    void SetSource(UBYTE ownIndex, UBYTE source, bool stereo, bool selectSwitch);
    // Whether channel `channel` (input) or mix bus `channel` (mix) belongs to a stereo pair.
    bool IsStereo(UBYTE kind, UBYTE channel) const;

    void SetSceneSafe(UBYTE safe);
    void SetRecallFilter(UBYTE filtered);
    // Both flags clear, then the defaults (informed).
    void ResetProcessing();

private:
    ULONG mSelectBase;
    ULONG mTaps[2];
    const sInputConfigurationSettings* mStereoLinks;
    const sMixerConfigurationSettings* mConfiguration;
};
