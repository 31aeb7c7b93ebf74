// The strip control of a mono or stereo matrix: its mix channel, name and colour.
#pragma once

#include "model/surface/mixstrip.h"

class cStripMatrixChannel : public cMixStrip
{
public:
    static constexpr UWORD kNumberOfParameters = 135;

    cStripMatrixChannel(const char* name, eChannelStripType type, UBYTE number, cBankSwitcherManager* manager,
                        cStageBoxDiscoveryObjectBase* discovery, cChannelMapperDiscovery* mapper);
    ~cStripMatrixChannel() override;
};
