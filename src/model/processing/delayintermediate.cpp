/*
 * Presents the time and bypass of one or two delay blocks as a single object. The constructor
 * links both blocks over the same short parameter list. A time write is then checked against a
 * limit given at construction, and the rest is left to the base class and its table.
 */
#include "model/processing/delayintermediate.h"

#include "model/processing/delay.h"

namespace {

constexpr cMirrorIntermediate::sParameter kDelayIntermediateParameters[cDelay::kNumberOfParameters] = {
    { cMirrorIntermediate::MIRROR_WORD, 0, sParameterRange::Raw(2) }, // time: see CheckWrite
    { cMirrorIntermediate::MIRROR_BOOL, 0, sParameterRange::Bool() },
    { cMirrorIntermediate::MIRROR_NONE, 0, {} },
    { cMirrorIntermediate::MIRROR_NONE, 0, {} },
    { cMirrorIntermediate::MIRROR_NONE, 0, {} },
};

constexpr UWORD kDelayIntermediateOrder[] = { cDelay::P_TIME, cDelay::P_BYPASS };

} // namespace

cDelayIntermediate::cDelayIntermediate(const char* name, const char* firstBlock, const char* secondBlock,
                                       UWORD longestTime)
    : cMirrorIntermediate(name, kDelayIntermediateParameters, cDelay::kNumberOfParameters)
    , mLongestTime(longestTime)
{
    LinkFirstBlock(firstBlock, kDelayIntermediateOrder, std::size(kDelayIntermediateOrder));
    if (secondBlock)
        LinkSecondBlock(secondBlock, kDelayIntermediateOrder, std::size(kDelayIntermediateOrder), true);
}

bool cDelayIntermediate::CheckWrite(UWORD parameter, cVXNetMessage& message) const
{
    // Time is checked here because its upper limit differs from object to object, while the
    // constant table can only hold a plain two-byte range for it.
    if (parameter != cDelay::P_TIME)
        return cMirrorIntermediate::CheckWrite(parameter, message);
    return CheckParameterPayload(mObjectName, message, sParameterRange::ClampedWord(0, mLongestTime));
}
