/*
 * Turns a position into a number of filled rows, counted from the widget's bottom edge, and paints
 * one picture on each side of that line. SetPixmaps fixes the range, SetPosition maps into it, and
 * SetFillHeight stores the result and asks for a repaint of the changed band. The band is worked
 * out from copies of the widget's size, refreshed on each resize.
 */
#include "ui/meters/usercontrolmeter.h"

#include "ui/utility/widgetutility.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

cUserControlMeter::cUserControlMeter(QWidget* parent)
    : cUserControl(parent)
{
    mWidth.store(width());
    mHeight.store(height());
}

cUserControlMeter::~cUserControlMeter()
{
    EmitAboutToBeDeleted();
}

void cUserControlMeter::SetPixmaps(const QPixmap& empty, const QPixmap& full, int top, int bottom)
{
    mEmptyPixmap = empty;
    mFullPixmap = full;
    const int highest = full.height() - top;
    mHighestFill.store(highest);
    mLowestFill.store(bottom);
    mTravel.store(highest - bottom);
}

void cUserControlMeter::SetPosition(float position)
{
    StorePosition(position);
    const int lowest = mLowestFill.load();
    const int highest = mHighestFill.load();
    int height;
    // The negated test also sends NaN to the lowest fill.
    if (!(position > 0.0f)) {
        height = lowest;
    } else if (position >= 1.0f) {
        height = highest;
    } else {
        // With a full picture of 100 rows, top 10 and bottom 5, the travel is 85, and position 0.5
        // gives 47.5, cut to 47 rows.
        height = int(double(position) * double(mTravel.load()) + double(lowest));
        if (height < 0)
            height = lowest;
        else if (height > highest)
            height = highest;
    }
    SetFillHeight(height);
}

void cUserControlMeter::SetPositionFromUser(float position)
{
    StorePositionFromUser(position);
}

void cUserControlMeter::SetFillHeight(int height)
{
    const int old = mFillHeight.exchange(height);
    if (old == height)
        return;
    const int lo = std::min(old, height);
    const int hi = std::max(old, height);
    const int h = mHeight.load();
    // With h = 100, a change from 47 to 60 repaints rows 40 to 53. QRect counts both corners as
    // inside, so the band reaches one row past the changed ones.
    UpdateRectLater(this, QRect(QPoint(0, h - hi), QPoint(mWidth.load() - 1, h - lo)));
}

void cUserControlMeter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (GetStyleIndex() != 0) {
        painter.drawPixmap(0, 0, mEmptyPixmap);
        return;
    }
    const int w = SWORD(width());
    const int h = SWORD(height());
    const int fill = SWORD(mFillHeight.load());
    const int empty = h - fill;
    if (empty != 0) {
        const QRect rect(0, 0, w, empty);
        painter.drawPixmap(rect, mEmptyPixmap, rect);
    }
    if (fill != 0) {
        const QRect rect(0, empty, w, fill);
        painter.drawPixmap(rect, mFullPixmap, rect);
    }
}

void cUserControlMeter::resizeEvent(QResizeEvent*)
{
    mWidth.store(width());
    mHeight.store(height());
}
