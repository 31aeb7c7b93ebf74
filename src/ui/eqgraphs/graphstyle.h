// What the EQ graphs draw with: the pen (solid, square caps, bevel joins), the colours the
// parametric and the response graph share, the two pi of their frequency maths, and the band
// labels of a 28-band graphic EQ.
#pragma once

#include <QColor>
#include <QPen>

inline QPen GraphPen(const QColor& colour, qreal width)
{
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

inline constexpr double kGraphTwoPi = 6.283185308;

inline constexpr QColor kGraphBackground(20, 20, 20, 180);
inline constexpr QColor kGraphLine(200, 200, 200, 130);
inline constexpr QColor kGraphLineFaint(200, 200, 200, 50);
inline constexpr QColor kGraphZeroLine(255, 255, 255, 200);
inline constexpr QColor kGraphLabel(189, 189, 189, 255);
inline constexpr QColor kGraphTotalOutline(255, 255, 0, 200);
inline constexpr QColor kGraphBypassedOutline(189, 189, 189, 255);

// The band frequency labels of a graphic EQ, band 1 first.
inline constexpr int kGraphicEQLabelCount = 28;
inline constexpr const char* kGraphicEQBandLabels[kGraphicEQLabelCount] = {
    "31",  "40",  "50",  "63",  "80",   "100", "125", "160", "200", "250", "315",  "400", "500", "630",
    "800", "1k",  "1k25", "1k6", "2k", "2k5", "3k15", "4k", "5k",  "6k3", "8k",  "10k",  "12k5", "16k",
};
