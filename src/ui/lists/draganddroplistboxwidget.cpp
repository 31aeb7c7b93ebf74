/*
 * Lets a row be dragged out of one list and shows where it would land in another. On the source
 * side, the press point is kept, a wide enough sideways move starts RunDrag, and the row travels
 * as two bytes. On the target side, AcceptsDrag checks the payload on enter and again on drop,
 * while mDropRow holds the insertion position that PaintViewport draws as a marker. That position
 * lasts from drag enter until leave or drop, and the drop itself is left to the listener.
 */
#include "ui/lists/draganddroplistboxwidget.h"

#include "ui/lists/listboxboxwidget.h"
#include "ui/utility/widgetutility.h"

#include <QDrag>
#include <QPointer>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <cstdlib>

namespace {

const QString kDragMimeType = QStringLiteral("text/plain");
const QColor kDropMarkerColour(255, 0, 0, 200);

} // namespace

cDragAndDropListboxWidgetListener::~cDragAndDropListboxWidgetListener() = default;

cDragAndDropListboxWidget::cDragAndDropListboxWidget(QWidget* parent)
    : cListboxWidget(parent)
{
    setAcceptDrops(true);
}

cDragAndDropListboxWidget::~cDragAndDropListboxWidget() = default;

void cDragAndDropListboxWidget::SetDropRow(int row)
{
    // Drag moves arrive in a stream, so the viewport is repainted only when the marker really
    // changes place.
    if (row == mDropRow)
        return;
    mDropRow = row;
    UpdateLater(GetViewport());
}

void cDragAndDropListboxWidget::SetOffsetAndSelectIndex(int index, int pixelsOffset)
{
    // SetPixelsOffset stores the value as given, so the clamp that follows is what brings a stale
    // or oversized offset back into the scroll range.
    SetPixelsOffset(pixelsOffset);
    ClampPixelsOffset();
    SelectIndex(index);
}

QByteArray cDragAndDropListboxWidget::EncodeRow(int row)
{
    // Row 300 is 0x012C and travels as the bytes 0x01 and 0x2C; DecodeDroppedRow puts them
    // together again as 1 * 256 + 44.
    const UWORD value = static_cast<UWORD>(row);
    QByteArray bytes;
    bytes.append(static_cast<char>(value >> 8));
    bytes.append(static_cast<char>(value & 0xFF));
    return bytes;
}

int cDragAndDropListboxWidget::DecodeDroppedRow(const QDropEvent* event, const QObject* source)
{
    const auto* list = qobject_cast<const cDragAndDropListboxWidget*>(source);
    if (event == nullptr || event->mimeData() == nullptr || list == nullptr)
        return -1;
    const QByteArray bytes = event->mimeData()->data(kDragMimeType);
    if (bytes.size() != 2)
        return -1;
    // The bytes are made unsigned before they are joined: where char is signed, a low byte of 200
    // would otherwise widen to -56 and spoil the row.
    const int row = (static_cast<UBYTE>(bytes.at(0)) << 8) | static_cast<UBYTE>(bytes.at(1));
    return list->IsValidIndex(row) ? row : -1;
}

const QObject* cDragAndDropListboxWidget::DragSource(const QDropEvent* event) const
{
    return event->source();
}

bool cDragAndDropListboxWidget::AcceptsDrag(const QDropEvent* event) const
{
    const QObject* source = DragSource(event);
    return source != this && DecodeDroppedRow(event, source) >= 0;
}

int cDragAndDropListboxWidget::DropPositionAt(int y) const
{
    // Adding half a row turns "the row under the pointer" into "the nearest boundary". With a
    // pitch of 40 and no scrolling, y = 10 gives 0 (before the first row) and y = 30 gives 1
    // (after it). Below the last row the result is the row count, which means append; an empty
    // list gives -1 and so shows no marker.
    return RowAt(y + GetRowPitch() / 2, false, false);
}

void cDragAndDropListboxWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Both the sideways distance and the dragged row are later taken from this point, not from
    // where the pointer has moved to.
    mPressPoint = event->position().toPoint();
    cListboxWidget::mousePressEvent(event);
}

void cDragAndDropListboxWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    cListboxWidget::mouseReleaseEvent(event);
}

void cDragAndDropListboxWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const int x = static_cast<int>(event->position().x());
    // Only x counts: after a press at x = 100, the pointer must reach 126 or 74 to start a drag.
    if (mDragEnabled && std::abs(x - mPressPoint.x()) > kDragStartDistance && GetItemCount() > 0) {
        // With no pressed row left, a release that still reaches this list after the drag does not
        // click a row.
        ClearPressedRow();
        // The drag runs its own event loop: the page may have taken the list down by the time it ends.
        const QPointer<cDragAndDropListboxWidget> self(this);
        // Clamping to the last row means a press below the rows drags the last one; the item count
        // checked above rules out -1.
        RunDrag(RowAt(mPressPoint.y(), false, true));
        if (self.isNull())
            return;
    }
    cListboxWidget::mouseMoveEvent(event);
}

void cDragAndDropListboxWidget::RunDrag(int row)
{
    auto* drag = new QDrag(this);
    auto* mime = new QMimeData;
    mime->setData(kDragMimeType, EncodeRow(row));
    drag->setMimeData(mime);
    drag->setDragCursor(QPixmap(), Qt::CopyAction);
    drag->exec(Qt::CopyAction);
}

void cDragAndDropListboxWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (!AcceptsDrag(event)) {
        event->ignore();
        return;
    }
    // An enter event that is ignored gets no drag moves from Qt, so dragMoveEvent can move the
    // marker without checking the payload again.
    event->acceptProposedAction();
    SetDropRow(DropPositionAt(static_cast<int>(event->position().y())));
}

void cDragAndDropListboxWidget::dragMoveEvent(QDragMoveEvent* event)
{
    SetDropRow(DropPositionAt(static_cast<int>(event->position().y())));
}

void cDragAndDropListboxWidget::dragLeaveEvent(QDragLeaveEvent*)
{
    SetDropRow(-1);
}

void cDragAndDropListboxWidget::dropEvent(QDropEvent* event)
{
    if (mDropListener == nullptr || !AcceptsDrag(event)) {
        event->ignore();
        SetDropRow(-1);
        return;
    }
    event->accept();
    // The marker is reset only after this call, so the listener can still read the insertion
    // position from GetDropRow.
    mDropListener->ItemDropped(this, event);
    SetDropRow(-1);
}

void cDragAndDropListboxWidget::PaintViewport(QPaintEvent* event)
{
    // The rows are painted first so that the marker lies on top of them.
    cListboxWidget::PaintViewport(event);
    if (mDropRow == -1)
        return;
    cListboxBoxWidget* viewport = GetViewport();
    // The marker straddles the boundary: row 2 at pitch 40 and offset 30 gives 80 - 30 - 6 = 44,
    // so it covers y 44 to 51. The lower limit keeps it partly visible when the boundary is
    // scrolled off the top.
    const int y = std::max(mDropRow * GetRowPitch() - GetPixelsOffset() - kMarkerOffset, -kMarkerOffset);
    QPainter painter(viewport);
    // Both corners of the rectangle are inclusive, hence the - 1; the right edge at width - 13
    // stops just short of the 12-pixel scroll strip.
    painter.fillRect(QRect(QPoint(0, y), QPoint(viewport->width() - 13, y + kMarkerHeight - 1)), kDropMarkerColour);
}
