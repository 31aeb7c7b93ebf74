// What the channel mapper needs of the objects around it, as interfaces that those objects
// implement (so the mapper does not depend on the layers above it).
#pragma once

#include "net/core/vxtypes.h"

// The audio core: the inserts whose returns the mapper patches, and the mix attenuators it mutes
// while it switches the source of a mix bus.
class cChannelMapperHost
{
public:
    virtual ~cChannelMapperHost() = default;
    virtual void ActivateInputInsertIntermediate(UBYTE input) = 0;
    virtual void DeactivateInputInsertIntermediate(UBYTE input) = 0;
    virtual void ActivateMixInsertIntermediate(UBYTE bus) = 0;
    virtual void DeactivateMixInsertIntermediate(UBYTE bus) = 0;
    // Writes `gain` (1/256 dB) to the DSP of mix bus `bus`'s attenuator, leaving its parameters.
    virtual void WriteMixAttenuatorGain(UBYTE bus, SWORD gain) = 0;
    // The attenuator writes its own state again.
    virtual void RewriteMixAttenuator(UBYTE bus) = 0;
};

// The channel selector of the routing model, which follows the preamp of each channel: told before
// (`before` true) and after a channel's or a mix bus's source changes. It registers itself with the
// mapper when it is made.
class cChannelMapperSelector
{
public:
    virtual ~cChannelMapperSelector() = default;
    virtual void CreateInputPreAmpAssignments(UBYTE channel, bool before) = 0;
    virtual void CreateMixPreAmpAssignments(UBYTE bus, bool before) = 0;
};
