// How the dynamic EQ panel turns its controls' values into the graph's settings: the state index
// of a linear-offset parameter word, the band shape of a width index (shelves at the outer bands'
// widest setting, bells otherwise, with the Q table), the ratio value G of a cut/boost index and
// the threshold in dBFS of a threshold index. Pure functions; indices outside the tables are held
// to the tables' ends, so no table is ever read outside.
#pragma once

#include "net/core/vxtypes.h"
#include "ui/dyneqgraph/dyneqband.h"

struct sDynEQBandShape
{
    cDynEQBand::eDynEQBandType mType = cDynEQBand::Bell;
    int mQ = 256; // Q x 256
};

class cDynEQPanelMath
{
public:
    cDynEQPanelMath() = delete;

    static constexpr int kWidthCount = 33;
    static constexpr int kCutBoostCount = 49;

    // (raw - 0x8000) / 16, truncated toward zero.
    static int StateIndex(UWORD raw);
    // Band 0 at width 0 is a low shelf, band 3 at width 0 a high shelf; everything else a bell.
    static sDynEQBandShape WidthShape(int band, int widthIndex);
    // -0.96 at index 0, 0 at 24, +0.96 at 48; below 0 is held at 0; above 48 gives index 0's value.
    static double CutBoostG(int index);
    // The threshold word i x 256 (16 bits) less the +18 dB offset: index - 18 dBFS.
    static SWORD ThresholdWord(int index);
    static double ThresholdDBFS(int index);
};
