/*
 * Converts control values of the dynamic EQ panel into band shape, ratio and threshold values,
 * using tables and plain arithmetic without stored state.
 */
#include "ui/dyneqgraph/dyneqpanelmath.h"

#include "model/fx/fxvaluelookups.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<int, cDynEQPanelMath::kWidthCount> kWidthQ = {
    148, 161, 179, 204, 230, 256, 281, 307, 320, 332, 345, 358, 371, 384, 396, 409, 422,
    455, 473, 493, 512, 549, 588, 667, 817, 960, 1116, 1280, 1475, 1817, 2215, 2560, 3077,
};


} // namespace

int cDynEQPanelMath::StateIndex(UWORD raw)
{
    // 0x8000 gives 0, 0x8010 gives 1 and 0x7FF0 gives -1.
    return (static_cast<int>(raw) - 0x8000) / 16;
}

sDynEQBandShape cDynEQPanelMath::WidthShape(int band, int widthIndex)
{
    const int index = std::clamp(widthIndex, 0, kWidthCount - 1);
    sDynEQBandShape shape;
    shape.mQ = kWidthQ[index];
    if (index == 0 && band == 0) {
        shape.mType = cDynEQBand::LowShelf;
    } else if (index == 0 && band == 3) {
        shape.mType = cDynEQBand::HighShelf;
    }
    return shape;
}

double cDynEQPanelMath::CutBoostG(int index)
{
    // The centre is 24, and the ratio table is read by distance from it: indices 0 and 48 both use
    // entry 24, with opposite signs.
    constexpr int kCentre = kCutBoostCount / 2;
    if (index < 0 || index >= kCutBoostCount) {
        index = 0;
    }
    if (index == kCentre) {
        return 0.0;
    }
    if (index < kCentre) {
        return 1.0 / fxlookup::kDynEQCutBoostRatio[kCentre - index] - 1.0;
    }
    return 1.0 - 1.0 / fxlookup::kDynEQCutBoostRatio[index - kCentre];
}

SWORD cDynEQPanelMath::ThresholdWord(int index)
{
    // The cast wraps at 16 bits: index 127 gives 32512, index 128 gives -32768.
    return static_cast<SWORD>(static_cast<UWORD>(index * 256));
}

double cDynEQPanelMath::ThresholdDBFS(int index)
{
    // Index 8 gives (2048 - 4608) / 256 = -10 dBFS.
    return (ThresholdWord(index) - 4608) * 0.00390625;
}
