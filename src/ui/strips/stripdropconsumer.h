// The abstract receiving end of strip drag and drop. It is a strip drag producer and its own drop
// consumer; other producers may be pointed at it. It watches the widgets strips may be dropped on
// (WatchDropTarget), turns their drag events into its virtual operations, decodes dropped payloads
// into keys, and interprets the start and end of every drag its producers report: a copy drag of
// another producer, a move drag of its own strips. The strip layout manager implements the virtual
// operations.
//
// While a drag of any linked producer runs, the drag-in-progress flag is set: producers then ignore
// touches and keep their selection on focus loss. A drag's source is the producer that reported
// its start; a drag from another program has none and counts as from another source. GUI thread.
#pragma once

#include "ui/strips/stripdragproducer.h"

class QDragMoveEvent;
class QDropEvent;

class cStripDropConsumer : public cStripDragProducer
{
    Q_OBJECT

public:
    cStripDropConsumer(UBYTE dragMode, QWidget* parent = nullptr);
    ~cStripDropConsumer() override;

    void WatchDropTarget(QWidget* widget);
    bool IsFromOtherSource(const QDropEvent* event) const;
    void HandleDrop(QDropEvent* event);

    bool IsDragInProgress() const { return mDragInProgress; }
    void SetDragInProgress(bool inProgress) { mDragInProgress = inProgress; }

    virtual UBYTE NumberOfDraggedObjects(QDragMoveEvent* event);
    virtual void DropStrips(QList<sChannelStripKey> keys) = 0;
    virtual void DragSelectionSizeChanged(UBYTE count) = 0;
    virtual void ExternalDragAboutToStart(UBYTE count) = 0;
    virtual void InternalDragAboutToStart(cChannelStripWidget* strip) = 0;
    virtual void InternalDragCompleted() = 0;
    virtual void DragEntered(QObject* watched, int x, int y, bool fromOtherSource, UBYTE count) = 0;
    virtual void DragMoved(QObject* watched, int x, int y, bool fromOtherSource, UBYTE count) = 0;
    virtual void DragLeft(QObject* watched) = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void ReportDragOperationInProgress(bool inProgress, Qt::DropAction action);

public slots:
    void DragSelectionChanged(UBYTE size);
    void DragOperationAboutToStart(Qt::DropAction requested, UBYTE count);
    void DragOperationCompleted(Qt::DropAction requested, Qt::DropAction result);

private:
    bool HasPayload(const QDropEvent* event) const;

    bool mDragInProgress = false;
    // The producer of the drag that runs (reported by its start), for drag events without a source.
    QPointer<QObject> mCurrentDragSource;
};
