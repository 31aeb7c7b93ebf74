// The face of a gate for pages and parameter links: its six parameters in ordinary memory,
// linked both ways to the gate of its channel and one way to the stereo partner's gate.
#pragma once

#include "model/processing/mirrorintermediate.h"

class cGateIntermediate : public cMirrorIntermediate
{
public:
    // `secondBlock` may be null.
    cGateIntermediate(const char* name, const char* firstBlock, const char* secondBlock);
};
