// "Surface Scene Select": a relay between the scene-select soft keys of the surface and the patch
// intermediate. A message on one of its four parameters (0x1000-0x1003) is passed on unchanged to
// that parameter's subscribers (the sender excluded); it keeps no values.
#pragma once

#include "net/core/netobject.h"
#include "net/records/surfaceidentityparameters.h"

class cSceneSelectNetObject : public cNetObject, public sSurfaceSceneSelectParameters
{
public:

    cSceneSelectNetObject();
    ~cSceneSelectNetObject() override;

    void EntrypointMessage(cVXNetMessage& message) override;
};
