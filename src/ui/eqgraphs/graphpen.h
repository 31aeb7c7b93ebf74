// The pen of the EQ graphs and the fader bank scale: solid, square caps, bevel joins.
#pragma once

#include <QColor>
#include <QPen>

inline QPen GraphPen(const QColor& colour, qreal width)
{
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}
