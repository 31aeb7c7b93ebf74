// The surface's channel mapper, "Channel Mapper Discovery": turns the unit's source changes into
// refreshes of the strips (through the bank switcher manager's side, cSurfaceSourceStrips) and of
// the processing section's channel selector (cSurfaceSourceSelector, set once the selector
// exists).
//
// Set 0 (an input channel's source): the input's strip is told before (true) and after (false)
// the change, the selector after it. Set 4 (a mix's external input): the same for the mix's output
// bus, and for the next bus too when the mix is stereo (a stereo main arrives as type 8 and is
// taken as type 9). Sets 1-3, 5 and 6 change nothing here; a higher set is reported.
#pragma once

#include "net/identity/channelmapperdiscovery.h"

// What the strips need to hear of source changes (the bank switcher manager's part).
class cSurfaceSourceStrips
{
public:
    virtual ~cSurfaceSourceStrips() = default;
    virtual void InputSourceChanged(UBYTE inputChannel, bool aboutToChange) = 0;
    virtual void MixSourceChanged(UBYTE mix, bool aboutToChange) = 0;
    virtual void RefreshInputStripSources() = 0;
    virtual void RefreshMixStripSources() = 0;
};

// What the channel selector needs to hear: it refreshes when it shows that input or a mix.
class cSurfaceSourceSelector
{
public:
    virtual ~cSurfaceSourceSelector() = default;
    virtual void InputSourceChanged(UBYTE inputChannel) = 0;
    virtual void MixSourceChanged(UBYTE mix) = 0;
};

class cKT3900ChannelMapperDiscovery : public cChannelMapperDiscovery
{
public:
    static constexpr char kObjectName[] = "Channel Mapper Discovery";
    enum ePatchEvent : UBYTE
    {
        PATCH_EVENT_INPUT_SOURCE = 0,
        PATCH_EVENT_MIX_SOURCE = 4,
        PATCH_EVENT_LAST = 6,
    };

    // The strips may be null (nothing is told then).
    cKT3900ChannelMapperDiscovery(const char* name, cStageBoxDiscoveryObjectBase* discovery,
                                  cSurfaceSourceStrips* strips);
    ~cKT3900ChannelMapperDiscovery() override;

    void SourceTableMessage(UBYTE parameter, const cVXNetMessage& message) override;
    void AboutToChangeSource(UBYTE set, const sAudioSource* table, UBYTE index, eChannelStripType type) override;
    void HaveChangedSource(UBYTE set, const sAudioSource* table, UBYTE index, eChannelStripType type) override;

    void SetChannelSelector(cSurfaceSourceSelector* selector) { mSelector = selector; }
    // Take the unit's current mixer or input configuration.
    void UpdateMixerConfiguration();
    void UpdateInputConfiguration();

private:
    void SourceChanged(UBYTE set, UBYTE index, eChannelStripType type, bool aboutToChange);

    cSurfaceSourceStrips* mStrips;
    cSurfaceSourceSelector* mSelector = nullptr;
};
