// The face of an input or mix channel's delay for pages and parameter links: time (0x1000) and
// bypass (0x1001), linked both ways to the first block and one way, with its value sent at once,
// to the second block of a stereo pair.
#pragma once

#include "model/processing/mirrorintermediate.h"

class cDelayIntermediate : public cMirrorIntermediate
{
public:
    // `secondBlock` may be null; `longestTime`: the longest delay of the blocks' lines (samples),
    // the most a time write is clamped to.
    cDelayIntermediate(const char* name, const char* firstBlock, const char* secondBlock, UWORD longestTime);

protected:
    bool CheckWrite(UWORD parameter, cVXNetMessage& message) const override;

private:
    UWORD mLongestTime;
};
