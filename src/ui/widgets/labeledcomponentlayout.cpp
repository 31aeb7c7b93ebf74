/*
 * Arranges at most two layout items, a label and a component, one above the other. SetLabel and
 * SetComponent wrap widgets in items that the layout owns, and each change invalidates it so that
 * Qt asks for sizes again. LabelSize and ComponentSize feed both minimumSize and setGeometry, so
 * the space asked for and the space handed out follow the same numbers.
 */
#include "ui/widgets/labeledcomponentlayout.h"

#include <QWidgetItem>

namespace {

// Treats width and height separately: (-5, 12) becomes (-1, 12), so a negative size shows up as
// -1.
QSize NonNegativeOrMinusOne(QSize size)
{
    return QSize(size.width() < 0 ? -1 : size.width(), size.height() < 0 ? -1 : size.height());
}

} // namespace

cLabeledComponentLayout::cLabeledComponentLayout(int spacing, int labelPosition, QWidget* parent)
    : QLayout(parent)
    , mLabelPosition(labelPosition)
{
    setSpacing(spacing);
    setContentsMargins(0, 0, 0, 0);
}

cLabeledComponentLayout::~cLabeledComponentLayout()
{
    // Deleting a QWidgetItem leaves its widget alone; the widget belongs to its parent.
    delete mLabelItem;
    mLabelItem = nullptr;
    delete mComponentItem;
    mComponentItem = nullptr;
}

void cLabeledComponentLayout::SetLabel(QWidget* label)
{
    // A null label removes the present one, after which the component gets the whole content
    // height.
    delete mLabelItem;
    mLabelItem = label != nullptr ? new QWidgetItem(label) : nullptr;
    if (label != nullptr)
        addChildWidget(label);
    invalidate();
}

void cLabeledComponentLayout::SetComponent(QWidget* component)
{
    // Unlike SetLabel, null changes nothing here: the present component stays.
    if (component == nullptr)
        return;
    addChildWidget(component);
    addItem(new QWidgetItem(component));
}

void cLabeledComponentLayout::addItem(QLayoutItem* item)
{
    // There is one component slot, so a new item replaces and deletes the old one.
    delete mComponentItem;
    mComponentItem = item;
    invalidate();
}

Qt::Orientations cLabeledComponentLayout::expandingDirections() const
{
    return {};
}

QSize cLabeledComponentLayout::LabelSize() const
{
    return mLabelItem != nullptr ? NonNegativeOrMinusOne(mLabelItem->minimumSize()) : QSize(-1, -1);
}

QSize cLabeledComponentLayout::ComponentSize() const
{
    return mComponentItem != nullptr ? NonNegativeOrMinusOne(mComponentItem->sizeHint()) : QSize(-1, -1);
}

QSize cLabeledComponentLayout::minimumSize() const
{
    // With a 40x20 component, a 60x10 label, spacing 4 and no margins the result is 60x34.
    const QSize component = ComponentSize();
    const QSize label = LabelSize();
    int width = component.width();
    int height = component.height();
    if (mLabelItem != nullptr) {
        width = std::max(width, label.width());
        height += label.height() + spacing();
    }
    const QMargins margins = contentsMargins();
    return QSize(width + margins.left() + margins.right(), height + margins.top() + margins.bottom());
}

QSize cLabeledComponentLayout::sizeHint() const
{
    return minimumSize();
}

void cLabeledComponentLayout::setGeometry(const QRect& rectangle)
{
    QLayout::setGeometry(rectangle);
    const QRect content = rectangle.marginsRemoved(contentsMargins());
    const QSize label = LabelSize();
    if (mLabelItem != nullptr) {
        // A label of 60 in a content width of 100 starts 20 in; one that is too wide starts at the
        // left edge and runs over the right.
        const int x = content.width() > label.width() ? content.x() + (content.width() - label.width()) / 2 : content.x();
        const int y = mLabelPosition == 0 ? content.y() : content.y() + content.height() - label.height();
        mLabelItem->setGeometry(QRect(x, y, label.width(), label.height()));
    }
    if (mComponentItem != nullptr) {
        const QSize component = ComponentSize();
        // Height left for the component: 100 high with spacing 4 and a label of 10 leaves 86.
        const int room = mLabelItem != nullptr ? content.height() - (spacing() + label.height()) : content.height();
        const int y = (mLabelItem != nullptr && mLabelPosition == 0) ? content.y() + spacing() + label.height() : content.y();
        const Qt::Orientations expands = mComponentItem->expandingDirections();
        // Without the expanding flag the component keeps its hinted size and is centred in any
        // spare width.
        const int width = (expands & Qt::Horizontal) ? std::max(content.width(), component.width()) : component.width();
        const int height = (expands & Qt::Vertical) ? std::max(room, component.height()) : component.height();
        const int x = content.width() > width ? content.x() + (content.width() - width) / 2 : content.x();
        mComponentItem->setGeometry(QRect(x, y, width, height));
    }
}

QLayoutItem* cLabeledComponentLayout::itemAt(int index) const
{
    if (index == 0)
        return mLabelItem;
    if (index == 1)
        return mComponentItem;
    return nullptr;
}

QLayoutItem* cLabeledComponentLayout::takeAt(int index)
{
    QLayoutItem* item = nullptr;
    // The swap empties the slot and passes ownership to the caller, so the destructor cannot
    // delete the item a second time.
    if (index == 0)
        std::swap(item, mLabelItem);
    else if (index == 1)
        std::swap(item, mComponentItem);
    if (item != nullptr)
        invalidate();
    return item;
}

int cLabeledComponentLayout::count() const
{
    return (mLabelItem != nullptr ? 1 : 0) + (mComponentItem != nullptr ? 1 : 0);
}
