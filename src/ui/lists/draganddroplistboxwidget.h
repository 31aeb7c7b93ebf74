// A list box whose rows can be dragged sideways out of the list and dropped into another such
// list: a horizontal move of more than 25 pixels from the press starts the drag (vertical moves
// keep scrolling). The payload is a "text/plain" entry of exactly two bytes, the dragged row, high
// byte first. A target list shows a red marker at the row boundary nearest the pointer and hands
// drops to its listener, which inserts the row into its own model and rebuilds its list. A list
// takes no drops of its own rows, and only drops from this program's drag-and-drop lists with a
// two-byte payload that names a row of the source list; an empty list starts no drag.
#pragma once

#include "ui/lists/listboxwidget.h"

#include <QPoint>

class QDropEvent;
class cDragAndDropListboxWidget;

class cDragAndDropListboxWidgetListener
{
public:
    virtual ~cDragAndDropListboxWidgetListener();

    virtual void ItemDropped(cDragAndDropListboxWidget* list, QDropEvent* event) = 0;
};

class cDragAndDropListboxWidget : public cListboxWidget
{
    Q_OBJECT

public:
    static constexpr int kDragStartDistance = 25;
    static constexpr int kMarkerHeight = 8;
    static constexpr int kMarkerOffset = 6;

    explicit cDragAndDropListboxWidget(QWidget* parent = nullptr);
    ~cDragAndDropListboxWidget() override;

    void SetDragEnabled(bool enabled) { mDragEnabled = enabled; }
    bool IsDragEnabled() const { return mDragEnabled; }
    // Not owned.
    void SetDropListener(cDragAndDropListboxWidgetListener* listener) { mDropListener = listener; }
    void SetDropRow(int row);
    int GetDropRow() const { return mDropRow; }
    void SetOffsetAndSelectIndex(int index, int pixelsOffset);
    QPoint GetPressPoint() const { return mPressPoint; }

    // The two payload bytes of a row, high byte first.
    static QByteArray EncodeRow(int row);
    // The row a drop from `source` carries: -1 unless the source is a drag-and-drop list and the
    // drop holds exactly two bytes of "text/plain" that name one of the source list's rows.
    static int DecodeDroppedRow(const QDropEvent* event, const QObject* source);

    void PaintViewport(QPaintEvent* event) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    // Runs the drag of a row (blocking until drop or cancel); a hook so that tests can see it.
    virtual void RunDrag(int row);
    // Where a drag comes from (the event's source); a hook for tests, which have no real drag.
    virtual const QObject* DragSource(const QDropEvent* event) const;

private:
    bool AcceptsDrag(const QDropEvent* event) const;
    int DropPositionAt(int y) const;

    QPoint mPressPoint;
    cDragAndDropListboxWidgetListener* mDropListener = nullptr;
    bool mDragEnabled = false;
    int mDropRow = -1;
};
