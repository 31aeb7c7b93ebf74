// Ties the processing of every configured mix channel (digital attenuator, parametric and graphic
// EQ, compressor and its side-chain filter, delay, insert) and the send-source selectors, walking
// the mixer configuration copied from the local unit's discovery object when linking. A stereo
// channel's processing exists once, under "Left"; its selectors exist for both sides. FX sends have
// selectors only, matrices processing only. The kind only links: its unlink pass does nothing.
#pragma once

#include "editor/links/remoteparameterlink.h"
#include "net/records/mixerconfigurationsettings.h"

class cMixProcessingRemoteParameterLink : public cRemoteParameterLink
{
public:
    void LinkParameters(bool unlink) override;
    void LinkConfigurationParameters() override;

private:
    void LinkChannelProcessing(UBYTE index, const char* type, const char* side);
    void LinkSendSourceSelect(UBYTE index, const char* type, const char* side);
    // A stereo channel: its processing under "Left", its selectors on both sides.
    void LinkStereoChannel(UBYTE index, const char* type);
    sParameterLinkingCommand ChannelCommand(const char* format, UBYTE index, const char* type, const char* side);

    UBYTE mUnlinking = 0;
    sMixerConfigurationSettings mMixerConfiguration {};
};
