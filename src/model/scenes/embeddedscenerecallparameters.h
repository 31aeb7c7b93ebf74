// The network name of "Embedded Scene Recall" (the scene recalls a scene carries for other units)
// and the unit texts its records use, the one place they are written. cEmbeddedPatchRecall derives
// from this table; the scene records, the recall workers and searchers and the recall page name them
// from here. The texts are the wire's.
#pragma once

#include "net/core/vxtypes.h"

struct sEmbeddedSceneRecallParameters
{
    static constexpr char kObjectName[] = "Embedded Scene Recall";
    static constexpr UWORD M_SET_EMBEDDED_RECALL = 256;
    // The unit a record names when it recalls on this unit, and this unit's own name.
    static constexpr char kLocalUnitName[] = "Local Unit";
    static constexpr char kMyUnitName[] = "My Dravo";
};
