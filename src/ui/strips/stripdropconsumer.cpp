/*
 * Filters the drag events of watched widgets into virtual calls and follows the start and end
 * signals of the producers. The start signal records its sender as the current source, which drag
 * events without a source are compared with, and the end signal clears it. A drop on a watched
 * widget is decoded from its payload, while a copy drag that ends ignored is finished from the
 * producer's selected keys instead.
 */
#include "ui/strips/stripdropconsumer.h"

#include "net/core/errorreport.h"
#include "ui/strips/channelstripwidget.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>

cStripDropConsumer::cStripDropConsumer(UBYTE dragMode, QWidget* parent)
    : cStripDragProducer(dragMode, parent)
{
    // Its own drags report back to the slots below, which recognise them by sender() being this
    // object.
    SetDropConsumer(this);
}

cStripDropConsumer::~cStripDropConsumer() = default;

void cStripDropConsumer::WatchDropTarget(QWidget* widget)
{
    // Both calls are needed: Qt delivers drag events only to widgets that accept drops, and the
    // filter then handles them before the widget does.
    widget->setAcceptDrops(true);
    widget->installEventFilter(this);
}

bool cStripDropConsumer::IsFromOtherSource(const QDropEvent* event) const
{
    if (const QObject* source = event->source())
        return source != this;
    // With no drag recorded the pointer is null, which differs from this, so the answer is true.
    return mCurrentDragSource.data() != this;
}

bool cStripDropConsumer::HasPayload(const QDropEvent* event) const
{
    return event->mimeData() && event->mimeData()->hasFormat(mMimeType);
}

UBYTE cStripDropConsumer::NumberOfDraggedObjects(QDragMoveEvent* event)
{
    if (!HasPayload(event)) {
        VX_REPORT_ERROR("Unrecognised DragObject!");
        return 0;
    }
    // The count comes from the byte size alone, so no keys are decoded on each drag move.
    return CountStripDragPayload(event->mimeData()->data(mMimeType).size());
}

void cStripDropConsumer::HandleDrop(QDropEvent* event)
{
    DropStrips(DecodeStripDragPayload(event->mimeData()->data(mMimeType)));
}

bool cStripDropConsumer::eventFilter(QObject* watched, QEvent* event)
{
    // While refusing, a drag enter is ignored here, and the other drag events go on to the base
    // filter.
    const bool refusing = GetDragMode() == 0 || IsDragDisabled();
    switch (event->type()) {
    case QEvent::DragEnter: {
        auto* enter = static_cast<QDragEnterEvent*>(event);
        if (refusing || !HasPayload(enter)) {
            enter->ignore();
            return true;
        }
        const QPoint at = enter->position().toPoint();
        DragEntered(watched, at.x(), at.y(), IsFromOtherSource(enter), NumberOfDraggedObjects(enter));
        enter->acceptProposedAction();
        return true;
    }
    case QEvent::DragMove: {
        if (refusing)
            break;
        auto* move = static_cast<QDragMoveEvent*>(event);
        if (!HasPayload(move)) {
            move->ignore();
            return true;
        }
        const QPoint at = move->position().toPoint();
        DragMoved(watched, at.x(), at.y(), IsFromOtherSource(move), NumberOfDraggedObjects(move));
        move->acceptProposedAction();
        return true;
    }
    case QEvent::DragLeave:
        if (refusing)
            break;
        DragLeft(watched);
        event->accept();
        return true;
    case QEvent::Drop: {
        if (refusing)
            break;
        auto* drop = static_cast<QDropEvent*>(event);
        if (!HasPayload(drop)) {
            drop->ignore();
            return true;
        }
        HandleDrop(drop);
        drop->acceptProposedAction();
        return true;
    }
    default:
        break;
    }
    return cStripDragProducer::eventFilter(watched, event);
}

void cStripDropConsumer::DragSelectionChanged(UBYTE size)
{
    DragSelectionSizeChanged(size);
}

void cStripDropConsumer::DragOperationAboutToStart(Qt::DropAction requested, UBYTE count)
{
    // sender() is null when the slot is called directly rather than by a signal; such a call
    // counts as another source.
    QObject* source = sender();
    mCurrentDragSource = source;
    if (source != this && requested == Qt::CopyAction) {
        ExternalDragAboutToStart(count);
    } else if (source == this && requested == Qt::MoveAction) {
        const QList<cChannelStripWidget*> selection = GetSelection();
        if (!selection.isEmpty())
            InternalDragAboutToStart(selection.first());
    } else {
        VX_REPORT_ERROR("Unhandled Qt::DropAction RequestedAction");
    }
    // Sent for an unhandled combination too, so listeners still see a start before the matching
    // end.
    emit ReportDragOperationInProgress(true, requested);
}

void cStripDropConsumer::DragOperationCompleted(Qt::DropAction requested, Qt::DropAction result)
{
    QObject* source = sender();
    // Cleared before the result is looked at, so the early returns below leave no stale source
    // behind.
    mCurrentDragSource = nullptr;
    emit ReportDragOperationInProgress(false, result);
    // Any other result means a drop target accepted the drag, so nothing is left to finish here.
    if (result != Qt::IgnoreAction)
        return;
    if (source != this && requested == Qt::CopyAction) {
        auto* producer = qobject_cast<cStripDragProducer*>(source);
        if (!producer) {
            VX_REPORT_ERROR("Unhandled DragProducer");
            return;
        }
        // An ignored copy can still land: DropStrips places the keys if the target slot is still
        // shown and not cancelled.
        DropStrips(producer->GetSelectedKeys());
    } else if (source == this && requested == Qt::MoveAction) {
        InternalDragCompleted();
    } else {
        VX_REPORT_ERROR("Unhandled Qt::DropAction RequestedAction");
    }
}
