/*
 * Queues repaints, gives widgets palettes and fonts that their children inherit, deletes child
 * objects and reports unnamed objects. UpdateLater goes through UpdateRectLater, so both apply the
 * same checks before posting. The helpers keep no state, and a null widget or object makes them do
 * nothing.
 */
#include "ui/utility/widgetutility.h"

#include "net/core/errorreport.h"
#include "ui/constants/palette.h"

#include <QMetaObject>
#include <QPalette>
#include <QWidget>
#include <vector>

void UpdateRectLater(QWidget* widget, const QRect& area)
{
    if (!widget || !widget->isVisible() || !widget->updatesEnabled())
        return;
    // QRect's edges are inclusive: a widget of width 0 gives right = -1 and is dropped, while a
    // one-pixel area has left equal to right and passes.
    if (area.left() > area.right() || area.top() > area.bottom())
        return;
    // The area is captured by value because the call runs after this function has returned.
    QMetaObject::invokeMethod(widget, [widget, area] { widget->update(area); }, Qt::QueuedConnection);
}

void UpdateLater(QWidget* widget)
{
    if (widget)
        UpdateRectLater(widget, QRect(0, 0, widget->width(), widget->height()));
}

void SetTransparentBackground(QWidget* widget)
{
    if (!widget)
        return;
    QPalette palette = widget->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(COLOUR_0_0_0_A0));
    widget->setPalette(palette);
}

void SetPageLook(QWidget* page, const QColor& textColour, const QFont* font)
{
    if (!page)
        return;
    QPalette palette = page->palette();
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        palette.setBrush(QPalette::All, role, QBrush(textColour));
    for (QPalette::ColorRole role : { QPalette::Window, QPalette::Base, QPalette::Button })
        palette.setBrush(QPalette::All, role, QBrush(COLOUR_0_0_0_A0));
    page->setPalette(palette);
    if (font)
        page->setFont(*font);
}

void DeleteChildObjects(QObject* object)
{
    if (!object)
        return;
    // A deleted child takes itself out of the list, and its destructor may delete siblings too, so
    // the list is read afresh each time instead of being iterated.
    while (!object->children().isEmpty())
        delete object->children().first();
}

void cWidgetUtility::PrintObjectParentPath(QObject* object)
{
    std::vector<QObject*> path;
    for (QObject* step = object; step; step = step->parent())
        path.push_back(step);
    for (auto it = path.rbegin(); it != path.rend(); ++it)
        if ((*it)->objectName().isEmpty())
            VX_REPORT_ERROR("Invalid Object Path: Empty object name in path");
}
