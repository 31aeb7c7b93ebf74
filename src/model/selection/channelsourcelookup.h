// What the channel selector and the copy/paste/reset helpers read of the audio patch: the source
// patched to each input channel and to each mix bus's external input. The channel mapper of the
// model (or the surface's mirror of it, cChannelMapperDiscovery) answers through
// cChannelSourceLookupOf, so this library does not depend on which of them a program builds.
#pragma once

#include "net/records/audiosource.h"

class cChannelSourceLookup
{
public:
    virtual ~cChannelSourceLookup() = default;
    // The source of input channel 0-47 (type 16 beyond, or when nothing is patched).
    virtual sAudioSource GetInputChannelSource(UBYTE channel) const = 0;
    // The source patched to the external input of output bus `bus` (type 16 when none).
    virtual sAudioSource GetExternalAudioSourceFromMixNumber(UBYTE bus) const = 0;
};

// Adapts any object with those two look-ups (not owned; it must outlive the adapter).
template <typename tMapper>
class cChannelSourceLookupOf : public cChannelSourceLookup
{
public:
    explicit cChannelSourceLookupOf(const tMapper* mapper)
        : mMapper(mapper)
    {
    }
    sAudioSource GetInputChannelSource(UBYTE channel) const override
    {
        return mMapper ? mMapper->GetInputChannelSource(channel) : sAudioSource {};
    }
    sAudioSource GetExternalAudioSourceFromMixNumber(UBYTE bus) const override
    {
        return mMapper ? mMapper->GetExternalAudioSourceFromMixNumber(bus) : sAudioSource {};
    }

private:
    const tMapper* mMapper;
};
