// The strip control of one stereo FX return, "Surface Strip, FX Return Channel %02d": the send-bus
// model of an input without preamp, direct output, dynamics or source text, linked to the FX
// return mixer that serves it (two stereo returns to a mixer).
#pragma once

#include "model/surface/sendbusstrip.h"

class cStripFXReturnChannel : public cSendBusStrip
{
public:
    static constexpr UWORD kNumberOfParameters = 184;

    cStripFXReturnChannel(const char* name, UBYTE number, cBankSwitcherManager* manager,
                          cStageBoxDiscoveryObjectBase* discovery);
    ~cStripFXReturnChannel() override;

    void CreateAssignments(bool unlink);
};
