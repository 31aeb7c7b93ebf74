// The intermediate of a processing stage that only mirrors its block (compressor, gate, delay):
// the face that pages and parameter links bind to. It keeps the values it receives in ordinary
// memory, informs every change on, and is linked both ways to the block of its channel and one
// way to the block of the stereo partner, so that one control moves both halves of a pair. A
// write passes the shared payload check with the block's own range before it is kept and passed on.
#pragma once

#include "model/processing/processingobject.h"
#include "net/core/parametercheck.h"

#include <vector>

class cMirrorIntermediate : public cProcessingObject
{
public:
    enum eKind : UBYTE {
        MIRROR_NONE = 0,        // not handled here: the base class answers
        MIRROR_WORD = 1,        // kept as the UWORD received
        MIRROR_BYTE = 2,        // kept as the byte received
        MIRROR_BOOL = 3,        // kept as a bool (UBYTEToBool)
        MIRROR_INFORM_ONLY = 4, // informed on, not kept (read-only values of the block)
    };
    struct sParameter
    {
        eKind mKind;
        UWORD mDefault;
        sParameterRange mRange; // what a write accepts: the block's own range
    };

    // `parameters` has one entry per parameter; the table must outlive the object.
    cMirrorIntermediate(const char* name, const sParameter* parameters, UWORD numberOfParameters);
    ~cMirrorIntermediate() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    UWORD GetValue(UWORD parameter) const;

protected:
    // The shared payload check of a write of `parameter` with the table's range; false: refused.
    virtual bool CheckWrite(UWORD parameter, cVXNetMessage& message) const;
    // Links the first block's parameters in `order` to the same parameters here, both ways with the
    // block's value sent at once; the read-only `blockToIntermediate` parameter one way only.
    void LinkFirstBlock(const char* block, const UWORD* order, int count, int blockToIntermediate = -1);
    // Links the parameters in `order` from here to the second block, one way.
    void LinkSecondBlock(const char* block, const UWORD* order, int count, bool sendCurrent);

private:
    const sParameter* mParameters;
    std::vector<UWORD> mValues;
};
