// Whether a library or show row of a page's list shows its name whole: the row as the page paints
// it against the row box with the name drawn uncut in the list's row font, at full width or
// narrowed.
#pragma once

#include "ui/constants/fontdescriptor.h"
#include "ui/graphics/graphicsfactory.h"
#include "ui/lists/listboxboxwidget.h"
#include "ui/lists/listboxwidget.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <cstdlib>

namespace liststest {

// A row of a list drawn as one with no icon: the viewport's fill, the row box, and the name in the
// name column (30 pixels in, up to 10 short of the row's end) in the list's row font at `stretch`
// percent of its width, not clipped, and a library type, if any, in italics at the row's end (70 to
// 11 pixels short of it, aligned right). Rows stand 12 pixels short of the viewport's width (the
// scroll strip) and one pitch apart; the box leaves 2 pixels before the strip and 4 below.
inline QImage UncutNameRow(const cListboxWidget& list, const QString& name, int stretch, const QString& type = {})
{
    const int pitch = list.GetRowPitch();
    const QSize rowSize(list.GetViewport()->width() - 12, pitch);
    QImage image(rowSize, QImage::Format_ARGB32);
    image.fill(QColor(80, 80, 80));
    QPainter painter(&image);
    painter.drawPixmap(0, 0, cGraphicsFactory::Instance()->GetListboxRowBox(QSize(rowSize.width() - 2, pitch - 4)));
    QFont font = list.GetFontAndColour()->GetFont();
    font.setStretch(stretch);
    painter.setFont(font);
    painter.setPen(QColor(189, 189, 189));
    painter.drawText(QRect(QPoint(30, 0), QPoint(rowSize.width() - 11, pitch - 1)),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, name);
    if (!type.isEmpty()) {
        QFont italic = list.GetFontAndColour()->GetFont();
        italic.setItalic(true);
        painter.setFont(italic);
        painter.drawText(QRect(QPoint(rowSize.width() - 71, 0), QPoint(rowSize.width() - 12, pitch - 1)),
                         Qt::AlignRight | Qt::AlignVCenter, type);
    }
    return image;
}

inline bool SamePixels(const QImage& a, const QImage& b, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            if (std::abs(p.red() - q.red()) > 2 || std::abs(p.green() - q.green()) > 2 || std::abs(p.blue() - q.blue()) > 2)
                return false;
        }
    return true;
}

// The width, in percent of the row font's, at which the list's row `row` shows its whole name: the
// page's row, right of the icon column, equals the uncut name drawn at that width (with the row's
// library type, where the list shows one), and that name's ink lies inside the name column. 0 when no width gives the page's pixels (a name cut at the
// column's end, or one drawn elsewhere or in another font) or the uncut name at that width runs out
// of its column. The list must be shown, with the row unselected and whole in the viewport (0
// otherwise).
inline int WholeNameWidth(cListboxWidget& list, int row, const QString& type = {})
{
    const int pitch = list.GetRowPitch();
    const int top = row * pitch - list.GetPixelsOffset();
    if (row < 0 || row >= list.GetItems().size() || top < 0 || top + pitch > list.GetViewport()->height())
        return 0;
    const QString name = list.GetItems().at(row)->GetDescription();
    const QImage page = list.GetViewport()
                            ->grab(QRect(0, top, list.GetViewport()->width() - 12, pitch))
                            .toImage()
                            .convertToFormat(QImage::Format_ARGB32);
    const QImage ground = UncutNameRow(list, QString(), 100);
    const QRect compared(28, 0, page.width() - 28, page.height());
    const int columnRight = page.width() - 11;
    for (int stretch = 100; stretch > 0; --stretch) {
        if (!SamePixels(page, UncutNameRow(list, name, stretch, type), compared))
            continue;
        const QImage uncut = UncutNameRow(list, name, stretch);
        for (int y = 0; y < uncut.height(); ++y)
            for (int x = 0; x < uncut.width(); ++x)
                if (uncut.pixel(x, y) != ground.pixel(x, y) && (x < 30 || x > columnRight))
                    return 0;
        return stretch;
    }
    return 0;
}

} // namespace liststest
