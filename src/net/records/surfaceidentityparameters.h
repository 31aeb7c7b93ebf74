// The network names of two small surface objects whose users sit below the surface model, the one
// place they are written: "Kiv Surface Identification" (the surface's identity, which the surface
// discovery seeks) and "Surface Scene Select" (the relay between the scene-select soft keys and the
// patch intermediate, its parameters passed on unchanged). The surface
// objects derive from these tables; the discovery, the patch intermediate, the soft keys and the
// editor name them from here.
#pragma once

#include "net/core/netmethods.h"

struct sKivSurfaceIdentificationParameters
{
    static constexpr char kObjectName[] = "Kiv Surface Identification";
};

struct sSurfaceSceneSelectParameters
{
    static constexpr char kObjectName[] = "Surface Scene Select";
    // The relays, in the order of the patch intermediate's surface requests: recall the next
    // scene, step to the next, step to the previous, step to the next allocated scene.
    enum eParameter : UWORD {
        P_RECALL_NEXT = 0,
        P_STEP_NEXT = 1,
        P_STEP_PREVIOUS = 2,
        P_STEP_NEXT_ALLOCATED = 3,
        kNumberOfParameters = 4,
    };

    static constexpr cParameterMethod Method(eParameter parameter) { return MethodOf(parameter); }
};
