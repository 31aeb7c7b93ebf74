#include "model/processing/compressorintermediate.h"

#include "model/processing/compressor.h"
#include "net/core/convert.h"

namespace {

// Kept as received until the first block's values arrive.
constexpr cMirrorIntermediate::sParameter kCompressorIntermediateParameters[cCompressor::kNumberOfParameters] = {
    { cMirrorIntermediate::MIRROR_WORD, 0 },        // gain
    { cMirrorIntermediate::MIRROR_BOOL, 0 },        // soft knee
    { cMirrorIntermediate::MIRROR_WORD, 256 },      // ratio
    { cMirrorIntermediate::MIRROR_WORD, 0 },        // attack
    { cMirrorIntermediate::MIRROR_WORD, 0 },        // release
    { cMirrorIntermediate::MIRROR_INFORM_ONLY, 0 }, // threshold range
    { cMirrorIntermediate::MIRROR_WORD, 0 },        // threshold
    { cMirrorIntermediate::MIRROR_BOOL, 1 },        // in
    { cMirrorIntermediate::MIRROR_BYTE, cCompressor::kDefaultType },
    { cMirrorIntermediate::MIRROR_WORD, 0 },        // wet
    { cMirrorIntermediate::MIRROR_WORD, 0 },        // dry
    { cMirrorIntermediate::MIRROR_BOOL, 0 },        // parallel
};

constexpr UWORD kCompressorIntermediateFirstOrder[] = {
    cCompressor::P_TYPE,    cCompressor::P_GAIN,    cCompressor::P_SOFT_KNEE,       cCompressor::P_RATIO,
    cCompressor::P_ATTACK,  cCompressor::P_RELEASE, cCompressor::P_THRESHOLD_RANGE, cCompressor::P_THRESHOLD,
    cCompressor::P_IN,      cCompressor::P_WET,     cCompressor::P_DRY,             cCompressor::P_PARALLEL,
};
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

void cCompressorIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod,
                                              UWORD parameterMethod)
{
    if (parameterMethod != PARAMETER_BASE + cCompressor::P_THRESHOLD_RANGE) {
        cMirrorIntermediate::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
    const ULONG type = GetValue(cCompressor::P_TYPE);
    WriteRange(PrepareReply(connectionId, handle, informMethod, kRangeLength),
               SWORDToUWORD(cCompressor::ThresholdMinimum(type)), SWORDToUWORD(cCompressor::kThresholdMaximum));
    SendPrepared();
}
