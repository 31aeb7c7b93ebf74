// The printed words of a dark picture (a plate, a skin, a frame): the pixels within an area that
// are lighter than the median of their own row by more than a margin. A gradient, grain and darker
// specks are no ink; a word printed light is.
#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <utility>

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

// Whether an area of a picture is one flat colour: a display window drawn under a text, which carries
// no word of the picture's own.
inline bool IsFlat(const QImage& picture, const QRect& area)
{
    const QRect inside = area & picture.rect();
    if (inside.isEmpty())
        return false;
    const QRgb first = picture.pixel(inside.topLeft());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (picture.pixel(x, y) != first)
                return false;
    return true;
}

// The pixels that differ between two pictures of one widget, outside the given areas (a control's
// own picture, a graph that follows it): a text that something printed or changed elsewhere.
inline QList<QPoint> ChangedOutside(const QImage& before, const QImage& after, const QList<QRect>& areas)
{
    const QImage a = before.convertToFormat(QImage::Format_ARGB32);
    const QImage b = after.convertToFormat(QImage::Format_ARGB32);
    QList<QPoint> changed;
    if (a.size() != b.size())
        return { QPoint(-1, -1) };
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)
                && std::none_of(areas.begin(), areas.end(), [x, y](const QRect& r) { return r.contains(x, y); }))
                changed << QPoint(x, y);
    return changed;
}

// The first and last columns a picture drawn on a transparent ground inks ({width, -1} for none).
inline std::pair<int, int> InkedColumns(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return { left, right };
}

} // namespace vxtest
