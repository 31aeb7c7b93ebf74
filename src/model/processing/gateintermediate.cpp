/*
 * Describes the gate's six parameters to cMirrorIntermediate and links them to one or two gate
 * blocks by name.
 */
#include "model/processing/gateintermediate.h"

#include "model/processing/gate.h"

namespace {

// Rows stand in eParameter order, so depth, index 3, comes before release; each takes its range
// from the gate's own table, so both accept the same payloads.
constexpr cMirrorIntermediate::sParameter kGateIntermediateParameters[cGate::kNumberOfParameters] = {
    { cMirrorIntermediate::MIRROR_WORD, 0, cGate::kRanges[cGate::P_THRESHOLD] },
    { cMirrorIntermediate::MIRROR_WORD, 0, cGate::kRanges[cGate::P_ATTACK] },
    { cMirrorIntermediate::MIRROR_WORD, 0, cGate::kRanges[cGate::P_HOLD] },
    { cMirrorIntermediate::MIRROR_WORD, 0, cGate::kRanges[cGate::P_DEPTH] },
    { cMirrorIntermediate::MIRROR_WORD, 0, cGate::kRanges[cGate::P_RELEASE] },
    { cMirrorIntermediate::MIRROR_BOOL, 1, cGate::kRanges[cGate::P_IN] },
};

// Runs through indexes 0, 3, 1, 4, 2, 5, unlike the table above, and serves both links.
constexpr UWORD kGateIntermediateOrder[] = { cGate::P_THRESHOLD, cGate::P_DEPTH, cGate::P_ATTACK,
                                             cGate::P_RELEASE,   cGate::P_HOLD,  cGate::P_IN };

} // namespace

cGateIntermediate::cGateIntermediate(const char* name, const char* firstBlock, const char* secondBlock)
    : cMirrorIntermediate(name, kGateIntermediateParameters, cGate::kNumberOfParameters)
{
    LinkFirstBlock(firstBlock, kGateIntermediateOrder, std::size(kGateIntermediateOrder));
    // A null name leaves the gate linked to its own channel only.
    if (secondBlock)
        LinkSecondBlock(secondBlock, kGateIntermediateOrder, std::size(kGateIntermediateOrder), false);
}
