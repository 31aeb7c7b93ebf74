// The printed words of a dark picture (a plate, a skin, a frame): the pixels within an area that
// are lighter than the median of their own row by more than a margin. A gradient, grain and darker
// specks are no ink; a word printed light is.
#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <algorithm>

namespace vxtest {

inline int PrintedInk(const QImage& picture, const QRect& area, int margin = 20)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const QRect inside = area & image.rect();
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        QList<int> row;
        for (int x = 0; x < image.width(); ++x)
            row << qGray(image.pixel(x, y));
        std::nth_element(row.begin(), row.begin() + row.size() / 2, row.end());
        const int ground = row[row.size() / 2];
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += qGray(image.pixel(x, y)) > ground + margin ? 1 : 0;
    }
    return count;
}

} // namespace vxtest
