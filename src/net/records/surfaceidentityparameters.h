// The network names of two small surface objects whose users sit below the surface model, the one
// place they are written: "Kiv Surface Identification" (the surface's identity, which the surface
// discovery seeks) and "Surface Scene Select" (the relay between the scene-select soft keys and the
// patch intermediate, parameters 0 to kSceneSelectParameters - 1 passed on unchanged). The surface
// objects derive from these tables; the discovery, the patch intermediate, the soft keys and the
// editor name them from here.
#pragma once

#include "net/core/vxtypes.h"

struct sKivSurfaceIdentificationParameters
{
    static constexpr char kObjectName[] = "Kiv Surface Identification";
};

struct sSurfaceSceneSelectParameters
{
    static constexpr char kObjectName[] = "Surface Scene Select";
    static constexpr UWORD kNumberOfParameters = 4;
};
