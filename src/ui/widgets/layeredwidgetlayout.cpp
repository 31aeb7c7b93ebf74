/*
 * Keeps one list of entries per layer and mirrors their order into the stacking of the parent's
 * child widgets. Adding and removing change the lists and then call Restack, while the destroyed
 * signal brings widgets deleted elsewhere to WidgetDestroyed. The item of an entry wraps the
 * backdrop if it is modal and the widget itself otherwise, so stacking works on siblings under one
 * parent. The layout owns the items it holds, not the widgets.
 */
#include "ui/widgets/layeredwidgetlayout.h"

#include "net/core/errorreport.h"
#include "ui/widgets/colouredwidget.h"

#include <QWidgetItem>

cLayeredWidgetLayout::cLayeredWidgetLayout(const QRect& rectangle, QWidget* parent)
    : QLayout(parent)
    , mRectangle(rectangle)
{
    setSpacing(0);
    setContentsMargins(0, 0, 0, 0);
}

cLayeredWidgetLayout::~cLayeredWidgetLayout()
{
    for (auto& layer : mLayers) {
        for (const sEntry& entry : layer) {
            // Cuts the destroyed connection, so a widget that outlives the layout does not call
            // back into it.
            if (entry.mWidget != nullptr)
                disconnect(entry.mWidget, nullptr, this, nullptr);
            delete entry.mItem;
        }
        layer.clear();
    }
}

void cLayeredWidgetLayout::AddWidgetToLayer(const sLayeredWidgetDetail& detail)
{
    if (detail.mWidget == nullptr)
        return;
    if (detail.mLayer < 0 || detail.mLayer >= kLayerCount) {
        VX_REPORT_ERROR("Layer %d out of range for %s", detail.mLayer, qPrintable(detail.mWidget->objectName()));
        return;
    }
    QWidget* parent = parentWidget();
    auto& layer = mLayers[static_cast<size_t>(detail.mLayer)];
    if (detail.mModal) {
        auto* backdrop = new cColouredWidget(parent, QColor(155, 155, 155));
        backdrop->SetMouseEventsEnabled(true);
        backdrop->setGeometry(mRectangle);
        // As a child of the backdrop the widget is drawn above it and is raised, lowered and
        // hidden with it.
        detail.mWidget->setParent(backdrop);
        layer.append({ detail.mWidget, new QWidgetItem(backdrop), backdrop });
        Restack();
        // The slot is looked up by name at run time, so the widget may be of any class that
        // declares it.
        connect(backdrop, SIGNAL(Pressed(QPoint)), detail.mWidget, SLOT(ExternalCloseRequest(QPoint)));
        backdrop->SetAlpha(150);
        backdrop->show();
    } else {
        detail.mWidget->setParent(parent);
        layer.append({ detail.mWidget, new QWidgetItem(detail.mWidget), nullptr });
        Restack();
    }
    // The unique flag keeps a single connection when the same widget is added again.
    connect(detail.mWidget, &QObject::destroyed, this, &cLayeredWidgetLayout::WidgetDestroyed, Qt::UniqueConnection);
    // Coordinates count from the widget's parent. For a modal widget that is the backdrop: with a
    // rectangle starting at x = 10, a geometry at x = 5 lands at 15 in the layout's parent widget.
    detail.mWidget->setGeometry(detail.mGeometry);
    // setParent hides a widget, so it has to be shown again.
    detail.mWidget->show();
}

void cLayeredWidgetLayout::RemoveWidgetFromLayer(QWidget* widget)
{
    if (widget == nullptr)
        return;
    bool found = false;
    for (auto& layer : mLayers) {
        for (qsizetype k = 0; k < layer.size(); ++k) {
            if (layer[k].mWidget != widget)
                continue;
            const sEntry entry = layer.takeAt(k);
            found = true;
            if (entry.mBackdrop == nullptr) {
                widget->hide();
            } else {
                // Must come before the backdrop is deleted, which would otherwise delete the
                // widget as its child. The change of parent also hides the widget.
                widget->setParent(parentWidget());
                entry.mBackdrop->hide();
                delete entry.mBackdrop;
            }
            delete entry.mItem;
            Restack();
            // Ends the search of this layer only; the layers after it are still searched.
            break;
        }
    }
    if (found)
        disconnect(widget, &QObject::destroyed, this, &cLayeredWidgetLayout::WidgetDestroyed);
    invalidate();
}

void cLayeredWidgetLayout::WidgetDestroyed(QObject* object)
{
    // The widget is gone (only its QObject part is left): drop its entries without touching it.
    for (auto& layer : mLayers) {
        // Runs backwards, so taking an entry out does not shift the ones still to be checked.
        for (qsizetype k = layer.size() - 1; k >= 0; --k) {
            if (layer[k].mWidget != object)
                continue;
            const sEntry entry = layer.takeAt(k);
            if (entry.mBackdrop != nullptr) {
                entry.mBackdrop->hide();
                // The signal arrives from inside the destructor of the backdrop's child, so the
                // backdrop is deleted later from the event loop.
                entry.mBackdrop->deleteLater();
            }
            delete entry.mItem;
        }
    }
}

// Replaces the first entry of layer 0 with a widget that fills the rectangle. With null the old
// base goes and nothing takes its place.
void cLayeredWidgetLayout::SetBaseWidget(QWidget* widget)
{
    if (!mLayers[0].isEmpty())
        RemoveWidgetFromLayer(mLayers[0].first().mWidget);
    AddWidgetToLayer({ widget, mRectangle, 0, false });
}

// Searches upwards, so a widget held in several layers gives the lowest.
int cLayeredWidgetLayout::FindLayerOf(QWidget* widget) const
{
    for (int i = 0; i < kLayerCount; ++i) {
        for (const sEntry& entry : mLayers[static_cast<size_t>(i)]) {
            if (entry.mWidget == widget)
                return i;
        }
    }
    return -1;
}

cColouredWidget* cLayeredWidgetLayout::GetBackdropOf(QWidget* widget) const
{
    for (const auto& layer : mLayers) {
        for (const sEntry& entry : layer) {
            if (entry.mWidget == widget && entry.mBackdrop != nullptr)
                return entry.mBackdrop;
        }
    }
    return nullptr;
}

// Walks from the topmost entry down: the first widget is raised and each next one put directly
// under the one before. With A in layer 0 and B, C in layer 3, C is raised, B goes under C and A
// under B.
void cLayeredWidgetLayout::Restack()
{
    QWidget* above = nullptr;
    for (int i = kLayerCount - 1; i >= 0; --i) {
        const auto& layer = mLayers[static_cast<size_t>(i)];
        for (qsizetype k = layer.size() - 1; k >= 0; --k) {
            QWidget* widget = layer[k].mItem->widget();
            if (widget == nullptr)
                continue;
            if (above == nullptr)
                widget->raise();
            else
                widget->stackUnder(above);
            above = widget;
        }
    }
}

void cLayeredWidgetLayout::addItem(QLayoutItem* item)
{
    // Entries come only from AddWidgetToLayer; the item of a plain addWidget is dropped.
    delete item;
}

Qt::Orientations cLayeredWidgetLayout::expandingDirections() const
{
    return {};
}

QSize cLayeredWidgetLayout::minimumSize() const
{
    return mRectangle.size();
}

QSize cLayeredWidgetLayout::sizeHint() const
{
    return mRectangle.size();
}

int cLayeredWidgetLayout::count() const
{
    int total = 0;
    for (const auto& layer : mLayers)
        total += static_cast<int>(layer.size());
    return total;
}

// Numbers the entries through all layers from the bottom. With one entry in layer 0 and two in
// layer 3, index 2 becomes 1 after layer 0 and finds the second entry of layer 3.
QLayoutItem* cLayeredWidgetLayout::itemAt(int index) const
{
    if (index < 0)
        return nullptr;
    for (const auto& layer : mLayers) {
        if (index < layer.size())
            return layer[index].mItem;
        index -= static_cast<int>(layer.size());
    }
    return nullptr;
}

// Uses the numbering of itemAt. The caller becomes owner of the returned item, and the layout
// stops listening for the widget's destruction.
QLayoutItem* cLayeredWidgetLayout::takeAt(int index)
{
    if (index < 0)
        return nullptr;
    for (auto& layer : mLayers) {
        if (index < layer.size()) {
            const sEntry entry = layer.takeAt(index);
            if (entry.mWidget != nullptr)
                disconnect(entry.mWidget, &QObject::destroyed, this, &cLayeredWidgetLayout::WidgetDestroyed);
            return entry.mItem;
        }
        index -= static_cast<int>(layer.size());
    }
    return nullptr;
}
