// The strip control of a mono or stereo group: its mix channel, main assignments, pan, name and
// colour, and the assignment of each input to the group (parameters 0x87 + input).
#pragma once

#include "model/surface/mixstrip.h"

class cStripGroupChannel : public cMixStrip
{
public:
    static constexpr UWORD kNumberOfParameters = 319;
    static constexpr UWORD P_INPUT_ASSIGN = 0x87;

    cStripGroupChannel(const char* name, eChannelStripType type, UBYTE number, cBankSwitcherManager* manager,
                       cStageBoxDiscoveryObjectBase* discovery, cChannelMapperDiscovery* mapper);
    ~cStripGroupChannel() override;
};
