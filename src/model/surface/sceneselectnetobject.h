// "Surface Scene Select": a relay between the scene-select soft keys of the surface and the patch
// intermediate. A message on one of its four parameters (0x1000-0x1003) is passed on to that
// parameter's subscribers (the sender excluded); it keeps no values. The keys send pulses, messages
// with no payload: a payload is cut off (one report) before the pulse is passed on.
#pragma once

#include "net/core/netobject.h"
#include "net/core/parametercheck.h"
#include "net/records/surfaceidentityparameters.h"

class cSceneSelectNetObject : public cNetObject, public sSurfaceSceneSelectParameters
{
public:
    static constexpr sParameterRange kPulseRange = sParameterRange::Raw(0);

    cSceneSelectNetObject();
    ~cSceneSelectNetObject() override;

    void EntrypointMessage(cVXNetMessage& message) override;
};
