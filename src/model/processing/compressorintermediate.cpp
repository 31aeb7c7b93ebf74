/*
 * Keeps a copy of a compressor's parameters and ties it to one block or to a stereo pair. A table
 * gives the kind, starting value and range of each parameter, and two lists give the order in
 * which they are linked to the first and the second block. Writes pass through CheckWrite, which
 * treats the levels and the type apart from the rest. The threshold range has no kept value, so it
 * is worked out from the kept type when a subscriber needs it.
 */
#include "model/processing/compressorintermediate.h"

#include "model/processing/compressor.h"
#include "net/core/convert.h"

namespace {

// Kept as received until the first block's values arrive.
constexpr cMirrorIntermediate::sParameter kCompressorIntermediateParameters[cCompressor::kNumberOfParameters] = {
    { cMirrorIntermediate::MIRROR_WORD, 0, cCompressor::kRanges[cCompressor::P_GAIN] },
    { cMirrorIntermediate::MIRROR_BOOL, 0, cCompressor::kRanges[cCompressor::P_SOFT_KNEE] },
    { cMirrorIntermediate::MIRROR_WORD, 256, cCompressor::kRanges[cCompressor::P_RATIO] },
    { cMirrorIntermediate::MIRROR_WORD, 0, cCompressor::kRanges[cCompressor::P_ATTACK] },
    { cMirrorIntermediate::MIRROR_WORD, 0, cCompressor::kRanges[cCompressor::P_RELEASE] },
    { cMirrorIntermediate::MIRROR_INFORM_ONLY, 0, cCompressor::kRanges[cCompressor::P_THRESHOLD_RANGE] },
    { cMirrorIntermediate::MIRROR_WORD, 0, cCompressor::kRanges[cCompressor::P_THRESHOLD] },
    { cMirrorIntermediate::MIRROR_BOOL, 1, cCompressor::kRanges[cCompressor::P_IN] },
    { cMirrorIntermediate::MIRROR_BYTE, cCompressor::kDefaultType, cCompressor::kRanges[cCompressor::P_TYPE] },
    { cMirrorIntermediate::MIRROR_WORD, 0, cCompressor::kRanges[cCompressor::P_WET] },
    { cMirrorIntermediate::MIRROR_WORD, 0, cCompressor::kRanges[cCompressor::P_DRY] },
    { cMirrorIntermediate::MIRROR_BOOL, 0, cCompressor::kRanges[cCompressor::P_PARALLEL] },
};

// The type stands ahead of the threshold and its range because both depend on it: types 4 and 5
// reach down to -4608 and the others stop at 0, so the block would clamp a threshold of -2000 to 0
// if it still had another type.
constexpr UWORD kCompressorIntermediateFirstOrder[] = {
    cCompressor::P_TYPE,    cCompressor::P_GAIN,    cCompressor::P_SOFT_KNEE,       cCompressor::P_RATIO,
    cCompressor::P_ATTACK,  cCompressor::P_RELEASE, cCompressor::P_THRESHOLD_RANGE, cCompressor::P_THRESHOLD,
    cCompressor::P_IN,      cCompressor::P_WET,     cCompressor::P_DRY,             cCompressor::P_PARALLEL,
};
// The same order without the threshold range, which is read only and so gives a second block
// nothing to take over.
constexpr UWORD kCompressorIntermediateSecondOrder[] = {
    cCompressor::P_TYPE,    cCompressor::P_GAIN,      cCompressor::P_SOFT_KNEE, cCompressor::P_RATIO,
    cCompressor::P_ATTACK,  cCompressor::P_RELEASE,   cCompressor::P_THRESHOLD, cCompressor::P_IN,
    cCompressor::P_WET,     cCompressor::P_DRY,       cCompressor::P_PARALLEL,
};

} // namespace

cCompressorIntermediate::cCompressorIntermediate(const char* name, const char* firstBlock, const char* secondBlock)
    : cMirrorIntermediate(name, kCompressorIntermediateParameters, cCompressor::kNumberOfParameters)
{
    LinkFirstBlock(firstBlock, kCompressorIntermediateFirstOrder, std::size(kCompressorIntermediateFirstOrder),
                   cCompressor::P_THRESHOLD_RANGE);
    if (secondBlock)
        LinkSecondBlock(secondBlock, kCompressorIntermediateSecondOrder, std::size(kCompressorIntermediateSecondOrder),
                        false);
}

bool cCompressorIntermediate::CheckWrite(UWORD parameter, cVXNetMessage& message) const
{
    if (parameter == cCompressor::P_GAIN || parameter == cCompressor::P_WET || parameter == cCompressor::P_DRY) {
        // The base check has to pass first: the step after it reads a whole word from the payload
        // and writes it back into the same message, so the caller goes on with the changed code.
        if (!cMirrorIntermediate::CheckWrite(parameter, message))
            return false;
        // Kept as the block keeps it: both codes of "off" (0x0000 and 0x0001) are the one code 0x0000.
        message.SetUWORD(SWORDToUWORD(UWORDToSWORD(message.GetUWORD(0))), 0);
        return true;
    }
    if (parameter != cCompressor::P_TYPE)
        return cMirrorIntermediate::CheckWrite(parameter, message);
    // Any type byte, as the block stores it: one from a control, two from a recall.
    if (message.GetLength() <= 1)
        return CheckParameterPayload(mObjectName, message, sParameterRange::Raw(1));
    // Reached with two bytes or more; an empty message or a single byte has gone to the one-byte
    // check above.
    return CheckRecordPayload(mObjectName, message, 2, {});
}

void cCompressorIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod,
                                              cParameterMethod parameterMethod)
{
    if (parameterMethod != MethodOf(cCompressor::P_THRESHOLD_RANGE)) {
        cMirrorIntermediate::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
    // With type 4 kept, the reply spans -4608 to 4608; with type 1 it spans 0 to 4608. The block
    // itself is not asked.
    const ULONG type = GetValue(cCompressor::P_TYPE);
    WriteRange(PrepareReply(connectionId, handle, informMethod, kRangeLength),
               SWORDToUWORD(cCompressor::ThresholdMinimum(type)), SWORDToUWORD(cCompressor::kThresholdMaximum));
    SendPrepared();
}
