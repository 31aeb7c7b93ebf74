#include "model/processing/delayintermediate.h"

#include "model/processing/delay.h"

namespace {

constexpr cMirrorIntermediate::sParameter kDelayIntermediateParameters[cDelay::kNumberOfParameters] = {
    { cMirrorIntermediate::MIRROR_WORD, 0 },
    { cMirrorIntermediate::MIRROR_BOOL, 0 },
    { cMirrorIntermediate::MIRROR_NONE, 0 },
    { cMirrorIntermediate::MIRROR_NONE, 0 },
    { cMirrorIntermediate::MIRROR_NONE, 0 },
};

constexpr UWORD kDelayIntermediateOrder[] = { cDelay::P_TIME, cDelay::P_BYPASS };

} // namespace

cDelayIntermediate::cDelayIntermediate(const char* name, const char* firstBlock, const char* secondBlock)
    : cMirrorIntermediate(name, kDelayIntermediateParameters, cDelay::kNumberOfParameters)
{
    LinkFirstBlock(firstBlock, kDelayIntermediateOrder, std::size(kDelayIntermediateOrder));
    if (secondBlock)
        LinkSecondBlock(secondBlock, kDelayIntermediateOrder, std::size(kDelayIntermediateOrder), true);
}
