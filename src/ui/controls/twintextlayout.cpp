/*
 * Measures two text displays as a pair and places them side by side on a common baseline.
 * SetDisplays wraps each display in a layout item; Qt then asks for sizes, which PairSize works
 * out, and calls setGeometry, which passes the rectangle to LayoutTwinTextDisplays. takeAt clears
 * an item but leaves the display pointer, so the item pointer decides whether a display still
 * takes part.
 */
#include "ui/controls/twintextlayout.h"

#include "net/core/errorreport.h"
#include "ui/controls/textdisplay.h"

#include <QWidgetItem>
#include <algorithm>
#include <utility>

cTwinTextLayout::cTwinTextLayout(QWidget* parent)
    : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
}

cTwinTextLayout::~cTwinTextLayout()
{
    // The layout owns the items; deleting a QWidgetItem leaves its widget alone.
    delete mFirstItem;
    delete mSecondItem;
}

void cTwinTextLayout::SetDisplays(cTextDisplay* first, cTextDisplay* second, cKivUIUtility::eAlignment alignment)
{
    delete mFirstItem;
    delete mSecondItem;
    mFirstDisplay = first;
    mSecondDisplay = second;
    mFirstItem = new QWidgetItem(first);
    mSecondItem = new QWidgetItem(second);
    mAlignment = alignment;
    invalidate();
}

void cTwinTextLayout::addItem(QLayoutItem*)
{
}

int cTwinTextLayout::count() const
{
    return (mFirstItem ? 1 : 0) + (mSecondItem ? 1 : 0);
}

QLayoutItem* cTwinTextLayout::itemAt(int index) const
{
    return index == 0 ? mFirstItem : index == 1 ? mSecondItem : nullptr;
}

QLayoutItem* cTwinTextLayout::takeAt(int index)
{
    QWidgetItem* item = nullptr;
    // The swap leaves null behind, so the caller owns the item and the destructor will not delete
    // it again. The second item keeps index 1 when the first is gone.
    if (index == 0)
        std::swap(item, mFirstItem);
    else if (index == 1)
        std::swap(item, mSecondItem);
    return item;
}

Qt::Orientations cTwinTextLayout::expandingDirections() const
{
    return {};
}

QSize cTwinTextLayout::PairSize(bool smallest) const
{
    // With no items and zero margins the result stays (-1, -1), an invalid QSize.
    QSize size(-1, -1);
    if (mFirstItem || mSecondItem) {
        // Only while a display is being deleted is one item missing; it then counts as nothing.
        // At its smallest a display that shrinks its text to its width takes the two thirds its
        // text shrinks to (LayoutTwinTextDisplays gives up no more).
        const auto width = [smallest](const QWidgetItem* item, const cTextDisplay* display) {
            if (!item)
                return QSize(0, 0);
            // Both the minimum and the hint start from this size. QWidgetItem reports 0 by 0 for a
            // hidden widget, so a hidden display normally takes no room.
            QSize own = item->minimumSize();
            // Rounded up: a width of 100 becomes 67.
            if (smallest && display->ShrinksToWidth())
                own.setWidth((own.width() * 2 + 2) / 3);
            return own;
        };
        const QSize first = width(mFirstItem, mFirstDisplay);
        const QSize second = width(mSecondItem, mSecondDisplay);
        size = QSize(first.width() + second.width(), qMax(first.height(), second.height()));
    }
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize cTwinTextLayout::minimumSize() const
{
    return PairSize(true);
}

QSize cTwinTextLayout::sizeHint() const
{
    return PairSize(false);
}

void cTwinTextLayout::setGeometry(const QRect& rect)
{
    // The base class stores the rectangle that geometry() returns.
    QLayout::setGeometry(rect);
    // A display whose item was taken may be in the middle of its destruction, so null is passed
    // and it is not touched.
    cKivUIUtility::LayoutTwinTextDisplays(rect, mFirstItem ? mFirstDisplay : nullptr,
                                          mSecondItem ? mSecondDisplay : nullptr, mAlignment);
}

// The twin-display routine of the UI utility lives beside the text display it measures.
void cKivUIUtility::LayoutTwinTextDisplays(QRect area, cTextDisplay* first, cTextDisplay* second,
                                           eAlignment alignment)
{
    const auto hint = [](const cTextDisplay* display) {
        return display ? display->sizeHint().expandedTo(QSize(-1, -1)) : QSize(-1, -1);
    };
    QSize firstSize = hint(first);
    QSize secondSize = hint(second);
    // Displays that shrink their text to their width give up width in proportion when the pair is
    // wider than the area, down to the two thirds their text shrinks to.
    const bool firstShrinks = first && first->ShrinksToWidth();
    const bool secondShrinks = second && second->ShrinksToWidth();
    const int shrinkable = (firstShrinks ? firstSize.width() : 0) + (secondShrinks ? secondSize.width() : 0);
    const int overflow = firstSize.width() + secondSize.width() - area.width();
    if (shrinkable > 0 && overflow > 0) {
        // With widths 80 and 40 in an area of 90, both shrinking, the overflow is 30 of 120, so
        // the scale is 0.75 and the widths become 60 and 30. If the first alone shrinks, the limit
        // of two thirds applies: it gets 53, and the pair stays 3 wider than the area.
        const double scale = std::max(2.0 / 3.0, double(shrinkable - overflow) / shrinkable);
        if (firstShrinks)
            firstSize.setWidth(int(firstSize.width() * scale));
        if (secondShrinks)
            secondSize.setWidth(int(secondSize.width() * scale));
    }
    const int firstAscent = first ? first->GetFontAscent() : 0;
    const int secondAscent = second ? second->GetFontAscent() : 0;

    // The first display's height alone decides the vertical centring.
    const int top = area.top() + (area.height() - firstSize.height()) / 2;
    int firstY = top;
    int secondY = top;
    // The display with the smaller ascent moves down by the difference: ascents of 20 and 12 put
    // the second 8 pixels lower, which lines up the baselines.
    if (firstAscent >= secondAscent)
        secondY = top + (firstAscent - secondAscent);
    else
        firstY = top + (secondAscent - firstAscent);

    const int pairWidth = firstSize.width() + secondSize.width();
    int firstX = 0;
    // A pair wider than the area sticks out on the right when aligned left, on both sides when
    // centred, and on the left when aligned right. An unknown alignment is reported and leaves x
    // at 0.
    switch (alignment) {
    case ALIGN_LEFT: firstX = area.left(); break;
    case ALIGN_CENTRE: firstX = area.left() + (area.width() - pairWidth) / 2; break;
    case ALIGN_RIGHT: firstX = area.left() + area.width() - pairWidth; break;
    default: VX_REPORT_ERROR("Unhandled enum value"); break;
    }
    if (first)
        first->setGeometry(QRect(QPoint(firstX, firstY), firstSize));
    if (second)
        second->setGeometry(QRect(QPoint(firstX + firstSize.width(), secondY), secondSize));
}
