// The face of a compressor for pages and parameter links: the compressor's 12 parameters in
// ordinary memory, linked both ways to the first block (its current values arrive at once) and
// one way to the second block of a stereo pair. The threshold range (parameter 5) is not kept:
// a new subscriber gets the range of the stored type, as the block computes it.
#pragma once

#include "model/processing/mirrorintermediate.h"

class cCompressorIntermediate : public cMirrorIntermediate
{
public:
    // `secondBlock` may be null (a mono channel).
    cCompressorIntermediate(const char* name, const char* firstBlock, const char* secondBlock);

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

protected:
    // The type: one byte from a control, two from a recall (passed on as they came); a type past
    // the last is refused. A level (make-up gain, wet, dry) is kept in the block's code.
    bool CheckWrite(UWORD parameter, cVXNetMessage& message) const override;
};
