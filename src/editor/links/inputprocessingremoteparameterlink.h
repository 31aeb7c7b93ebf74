// Ties the processing of the 48 input channels. Channel by channel, in this order: the digital
// attenuator (0x1000 to 0x1002, then the channel's parameter 0x1000+n of "PreAmp Option Manager"),
// the high-pass filter, the side-chain filter of the gate, the gate, the parametric EQ, the
// side-chain filter of the compressor, the compressor (all but 0x1005), the insert, the two
// side-chain sources, the direct output and the delay. The EQ-shaped objects tie 0x1000 without the
// present value and 0x1001 and 0x1002 with it.
#pragma once

#include "editor/links/remoteparameterlink.h"
#include "net/records/preampoptionparameters.h"

class cInputProcessingRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr UBYTE kNumberOfChannels = 48;
    static constexpr auto& kPreampOptionManagerName = sPreAmpOptionManagerParameters::kObjectName;

    void LinkParameters(bool unlink) override;

private:
    void LinkChannel(UBYTE channel);
    sParameterLinkingCommand ChannelCommand(const char* format, UBYTE channel);

    UBYTE mUnlinking = 0;
};
