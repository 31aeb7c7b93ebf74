// Widget helpers, among them the deferred repaint.
//
// A widget whose state can change off the GUI thread (a driver setting a value on the message
// pump, a meter level, a switch state) never calls QWidget::update there: it calls UpdateLater or
// UpdateRectLater, which may be called from any thread, also while the registry lock is held.
// They look only at the widget's visibility and queue one update() of the area to the widget's
// own thread, with the widget as the context of the call: a widget deleted before the call runs
// gets nothing. A hidden widget, one whose updates are disabled and an empty area post nothing.
// Several pending updates of one widget are merged by Qt into one paint.
#pragma once

#include <QRect>

class QColor;
class QFont;
class QObject;
class QWidget;

void UpdateRectLater(QWidget* widget, const QRect& area);
// The whole widget, (0, 0) to (width - 1, height - 1).
void UpdateLater(QWidget* widget);

// Gives the widget a palette whose window brush is fully transparent black (all colour groups).
void SetTransparentBackground(QWidget* widget);
// Gives a page the look its plain Qt children inherit: text, window text and button text in
// `textColour`; window, base and button brushes fully transparent (all colour groups); and `font`
// when given. A palette and a font pass down to every child without the per-widget styling data a
// style sheet costs.
void SetPageLook(QWidget* page, const QColor& textColour, const QFont* font = nullptr);
// Deletes the object's children, the first remaining one each time, until none is left.
void DeleteChildObjects(QObject* object);

class cWidgetUtility
{
public:
    cWidgetUtility() = delete;

    // Diagnostic: reports "Invalid Object Path: Empty object name in path" for every object without
    // a name on the way from the topmost ancestor down to the object.
    static void PrintObjectParentPath(QObject* object);
};
