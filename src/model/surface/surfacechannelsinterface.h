// The holder of every strip control of the surface, as the bank switchers and their manager use
// it: look-ups by channel strip key and the broadcasts to every strip control. The surface
// channels with the strip classes of each channel type implement it.
#pragma once

#include "model/surface/surfacetypes.h"
#include "net/records/channelstriptype.h"
#include "net/core/vxtypes.h"

class cChannelStripControl;

class cSurfaceChannelsInterface
{
public:
    virtual ~cSurfaceChannelsInterface() = default;

    // The strip control of (type, number), or nullptr.
    virtual cChannelStripControl* GetChannel(eChannelStripType type, UBYTE number) = 0;
    // The stand-in for an unassigned or hidden strip (type 0, number 0); never null.
    virtual cChannelStripControl* GetUnusedChannel() = 0;

    // Stores the mix the faders show and tells every strip control (SelectMixChannel).
    virtual void SetCurrentMix(eChannelStripType type, UBYTE number, UBYTE mixIndex) = 0;
    virtual void RotaryFunctionChanged() = 0;
    virtual void CustomRotaryModeChanged(eCustomRotaryId id) = 0;
    // Every strip control shows its Mix indication again (safes mode changed, freeze mode ended).
    virtual void RefreshMixIndications() = 0;
    // Every strip control shows its name line again (alternative view changed).
    virtual void RefreshStripTexts() = 0;
    virtual void SendOnRotariesChanged(eChannelStripType type, UBYTE number) = 0;

    // Patching changes reported by the channel mapper, each before (true) and after (false) the
    // change: the gain links of the mix strips on output bus `bus`, or of input `input`.
    virtual void MixSourceChanged(UBYTE /*bus*/, bool /*aboutToChange*/) {}
    virtual void InputSourceChanged(UBYTE /*input*/, bool /*aboutToChange*/) {}
    // The source texts of the mix and monitor strips, or of the input strips, again.
    virtual void UpdateSourceTexts() {}
    virtual void UpdateInputSourceTexts() {}
};
