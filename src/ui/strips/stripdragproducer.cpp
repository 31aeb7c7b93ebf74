/*
 * Turns presses on strips into a selection and the selection into a drag. SourceObjectTouched
 * decides whether a press selects, cancels or starts a drag; StartDrag then packs the keys, shows
 * the picture and stays in the executor until the drag ends, after which it clears the selection.
 * A drop consumer must be set first, since presses are ignored without one. Its drag-in-progress
 * flag keeps presses and focus loss from changing the selection while a drag runs. The payload
 * functions write and read the byte pairs that carry the keys.
 */
#include "ui/strips/stripdragproducer.h"

#include "net/core/errorreport.h"
#include "ui/constants/styles.h"
#include "ui/strips/channelstripwidget.h"
#include "ui/strips/stripdropconsumer.h"
#include "ui/switches/switchwidget.h"
#include "ui/utility/drawingutility.h"
#include "ui/utility/widgetutility.h"
#include "ui/widgets/imagewidget.h"

#include <QApplication>
#include <QCursor>
#include <QDataStream>
#include <QDrag>
#include <QMimeData>
#include <QPainter>
#include <QTimer>
#include <algorithm>

namespace {

cStripDragProducer::DragExecutor& Executor()
{
    // One executor shared by all producers, created empty on first use; StartDrag takes empty to
    // mean QDrag::exec.
    static cStripDragProducer::DragExecutor executor;
    return executor;
}

} // namespace

QByteArray EncodeStripDragPayload(const QList<sChannelStripKey>& keys)
{
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    for (const sChannelStripKey& key : keys)
        stream << qint8(key.mStripType) << qint8(key.mStripNumber);
    return payload;
}

QList<sChannelStripKey> DecodeStripDragPayload(const QByteArray& payload)
{
    QList<sChannelStripKey> keys;
    if (payload.size() % 2 != 0)
        VX_REPORT_ERROR("Strip drag payload of %d bytes: the odd last byte is dropped", int(payload.size()));
    // A drag counts at most 255 strips; a longer payload (from another program) is cut there
    // rather than filling the layout with rows of strips.
    qsizetype end = payload.size();
    if (end / 2 > kMaximumDraggedStrips) {
        VX_REPORT_ERROR("Strip drag payload of %d keys: only the first %d are taken", int(end / 2),
                        kMaximumDraggedStrips);
        end = qsizetype(kMaximumDraggedStrips) * 2;
    }
    // The bound i + 1 < end leaves out an odd last byte: 5 bytes give pairs at 0 and 2. The cut to
    // 255 pairs came earlier, so skipped pairs use up places too: 256 pairs with an unknown type
    // in the first give 254 keys.
    for (qsizetype i = 0; i + 1 < end; i += 2) {
        // The unsigned cast matters for the range check: byte 0xFF becomes 255 and is refused,
        // where a signed char could pass as -1.
        const auto type = static_cast<UBYTE>(payload.at(i));
        if (type > STRIP_MIDI) {
            VX_REPORT_ERROR("Strip drag payload with unknown strip type %d", int(type));
            continue;
        }
        keys.append({ static_cast<eChannelStripType>(type), static_cast<UBYTE>(payload.at(i + 1)) });
    }
    return keys;
}

UBYTE CountStripDragPayload(qsizetype bytes)
{
    // Capped before the cast, because 300 pairs would otherwise wrap to 44. Types are not looked
    // at, so the count can exceed the number of keys the decoder returns.
    return UBYTE(std::min<qsizetype>(bytes / 2, kMaximumDraggedStrips));
}

cStripDragProducer::cStripDragProducer(UBYTE dragMode, QWidget* parent)
    : QWidget(parent)
    , mMimeType(QString::fromLatin1(kChannelStripKeyMimeType))
    , mDragMode(dragMode)
{
    // The widget must be able to take focus, or focusOutEvent would never come to drop the
    // selection.
    setFocusPolicy(Qt::ClickFocus);
}

cStripDragProducer::~cStripDragProducer()
{
    // The picture is a child of a window, not of this producer, so it does not go away with the
    // producer's own children.
    delete mDragRepresenter;
}

void cStripDragProducer::SetDragExecutor(const DragExecutor& executor)
{
    Executor() = executor;
}

void cStripDragProducer::SetDropConsumer(cStripDropConsumer* consumer)
{
    // The old connections go first, so a replaced consumer hears no more of this producer and
    // setting the same one again does not deliver each signal twice.
    if (mDropConsumer) {
        disconnect(this, &cStripDragProducer::DragSelectionChanged, mDropConsumer,
                   &cStripDropConsumer::DragSelectionChanged);
        disconnect(this, &cStripDragProducer::ReportDragOperationAboutToStart, mDropConsumer,
                   &cStripDropConsumer::DragOperationAboutToStart);
        disconnect(this, &cStripDragProducer::ReportDragOperationCompleted, mDropConsumer,
                   &cStripDropConsumer::DragOperationCompleted);
    }
    mDropConsumer = consumer;
    if (!consumer)
        return;
    connect(this, &cStripDragProducer::DragSelectionChanged, consumer, &cStripDropConsumer::DragSelectionChanged);
    connect(this, &cStripDragProducer::ReportDragOperationAboutToStart, consumer,
            &cStripDropConsumer::DragOperationAboutToStart);
    connect(this, &cStripDragProducer::ReportDragOperationCompleted, consumer,
            &cStripDropConsumer::DragOperationCompleted);
}

void cStripDragProducer::SetBlockSelectSwitch(cSwitchWidget* blockSwitch)
{
    mBlockSelectSwitch = blockSwitch;
    if (blockSwitch)
        connect(blockSwitch, &cSwitchWidget::StateChangedSignal, this, &cStripDragProducer::BlockSelectModeChanged);
}

QList<cChannelStripWidget*> cStripDragProducer::GetSelection() const
{
    QList<cChannelStripWidget*> strips;
    for (const QPointer<cChannelStripWidget>& strip : mSelection)
        if (strip)
            strips.append(strip.data());
    return strips;
}

QList<sChannelStripKey> cStripDragProducer::GetSelectedKeys() const
{
    QList<sChannelStripKey> keys;
    for (const cChannelStripWidget* strip : GetSelection())
        keys.append(strip->GetKey());
    return keys;
}

bool cStripDragProducer::IsConsumerDragging() const
{
    return mDropConsumer && mDropConsumer->IsDragInProgress();
}

bool cStripDragProducer::InBlockMode() const
{
    return mBlockSelectAvailable && mBlockSelectSwitch && mBlockSelectSwitch->GetState() != 0;
}

void cStripDragProducer::EmitSelectionSize()
{
    // Held at 255 before the cast, since a selection of 256 would wrap to 0 and look empty to the
    // receiver.
    emit DragSelectionChanged(UBYTE(std::min<qsizetype>(GetSelection().size(), 255)));
}

void cStripDragProducer::HighlightSelection()
{
    for (cChannelStripWidget* strip : GetSelection())
        strip->SetSelected(true);
}

void cStripDragProducer::UnhighlightSelection()
{
    for (cChannelStripWidget* strip : GetSelection())
        strip->SetSelected(false);
}

void cStripDragProducer::ClearSelection()
{
    // Does not touch the highlight. Highlighted strips must be unhighlighted before this call,
    // because afterwards the producer no longer knows them.
    mSelection.clear();
    mBlockComplete = false;
}

void cStripDragProducer::SourceObjectTouched(cChannelStripWidget* strip, QPoint position)
{
    if (!strip || mDragMode == 0 || mDragDisabled || !mDropConsumer || IsConsumerDragging())
        return;
    switch (strip->GetDropAction()) {
    case Qt::MoveAction:
        mSelection.append(strip);
        EmitSelectionSize();
        StartDrag(position);
        return;
    case Qt::CopyAction:
        break;
    default:
        EmitSelectionSize();
        return;
    }
    if (!InBlockMode()) {
        mSelection.append(strip);
        HighlightSelection();
        EmitSelectionSize();
        StartDrag(position);
        return;
    }
    // In block mode the first press sets the anchor and the second, on another strip, completes
    // the block through GetBlock. A press inside the complete block drags it, and one outside
    // drops it. Pressing the anchor again before the block is complete cancels the selection. For
    // example, pressing strip 3 and then strip 7 selects what GetBlock(3, 7) returns, and a third
    // press on one of those starts the drag.
    const QList<cChannelStripWidget*> selection = GetSelection();
    if (mBlockComplete) {
        if (selection.contains(strip)) {
            HighlightSelection();
            EmitSelectionSize();
            StartDrag(position);
        } else {
            UnhighlightSelection();
            ClearSelection();
            emit DragSelectionChanged(0);
        }
    } else if (selection.isEmpty()) {
        mSelection = { strip };
        strip->SetSelected(true);
        emit DragSelectionChanged(1);
    } else if (selection.first() == strip) {
        UnhighlightSelection();
        ClearSelection();
        emit DragSelectionChanged(0);
    } else {
        // The anchor's highlight is removed while it is still in the selection, since an
        // overridden GetBlock need not return it.
        UnhighlightSelection();
        mSelection.clear();
        for (cChannelStripWidget* member : GetBlock(selection.first(), strip))
            mSelection.append(member);
        mBlockComplete = true;
        HighlightSelection();
        EmitSelectionSize();
    }
}

void cStripDragProducer::StartDrag(QPoint hotSpot)
{
    const QList<cChannelStripWidget*> selection = GetSelection();
    if (selection.isEmpty() || !mDropConsumer)
        return;
    // The executor may run a nested event loop in which the consumer can be deleted, so it is held
    // by a guarded pointer and checked again before the flag is reset.
    QPointer<cStripDropConsumer> consumer = mDropConsumer;
    consumer->SetDragInProgress(true);
    const Qt::DropAction requested = selection.last()->GetDropAction();

    auto* data = new QMimeData;
    data->setData(mMimeType, EncodeStripDragPayload(GetSelectedKeys()));
    // Guarded as well, because the drag object may already be gone when the executor returns. The
    // drag owns the mime data.
    QPointer<QDrag> drag = new QDrag(this);
    drag->setMimeData(data);

    QWidget* window = QApplication::activeWindow() ? QApplication::activeWindow() : this->window();
    mDragRepresenter = new cImageWidget(window);
    // The picture lies under the pointer and would otherwise take the mouse events meant for the
    // widgets beneath it.
    mDragRepresenter->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Must be set before the picture is built, because BuildDragPixmap adds the badge band to it.
    // A press at (10, 20) stays so for one strip and becomes (10, 50) for a block.
    mHotSpotOffset = hotSpot;
    mLastDragPixmap = selection.size() == 1 ? GetStripPixmap(selection.first()) : BuildDragPixmap();
    mDragRepresenter->SetPixmap(mLastDragPixmap, cImageWidget::SCALE_FIXED_SIZE);
    RepositionDragRepresenter();
    mDragRepresenter->show();
    QTimer timer;
    connect(&timer, &QTimer::timeout, this, &cStripDragProducer::RepositionDragRepresenter);
    timer.start(kRepresenterInterval);

    emit ReportDragOperationAboutToStart(requested, UBYTE(std::min<qsizetype>(selection.size(), 255)));
    const Qt::DropAction result = Executor() ? Executor()(drag, requested) : drag->exec(requested);
    if (drag)
        drag->deleteLater();

    timer.stop();
    delete mDragRepresenter;
    mDragRepresenter = nullptr;
    if (requested == Qt::CopyAction)
        UnhighlightSelection();
    // The selection is cleared after this signal, so its receivers can still read which strips
    // were dragged. The progress flag falls last, which keeps a focus loss during this clean-up
    // from interfering.
    emit ReportDragOperationCompleted(requested, result);
    ClearSelection();
    if (consumer)
        consumer->SetDragInProgress(false);
}

void cStripDragProducer::RepositionDragRepresenter()
{
    if (!mDragRepresenter || !mDragRepresenter->parentWidget())
        return;
    // The pointer position is converted to the parent's coordinates. With the pointer at (300,
    // 200) there and an offset of (10, 20), the picture moves to (290, 180), so the grabbed spot
    // stays under the pointer.
    mDragRepresenter->move(mDragRepresenter->parentWidget()->mapFromGlobal(QCursor::pos()) - mHotSpotOffset);
}

QPixmap cStripDragProducer::GetStripPixmap(const cChannelStripWidget* strip)
{
    cChannelStripWidget clone(*strip);
    // The clone needs the original's current size, or the picture and the hot spot taken from the
    // press would not match.
    clone.setFixedSize(strip->size());
    SetTransparentBackground(&clone);
    return clone.grab();
}

QPixmap cStripDragProducer::BuildDragPixmap()
{
    const QList<cChannelStripWidget*> selection = GetSelection();
    if (selection.isEmpty())
        return {};
    const int layers = int(std::min<qsizetype>(selection.size(), kMaximumLayers));
    const int w = selection.first()->width();
    const int h = selection.first()->height();
    const int spread = kLayerOffset * (layers - 1);
    // Sized from the first strip. Six strips of 29 by 200 give 4 layers and a spread of 9, so the
    // canvas is 38 by 239.
    QPixmap canvas(w + spread, h + kBadgeBandHeight + spread);
    canvas.fill(QColor(0, 0, 0, 0));
    QPainter painter(&canvas);
    // Drawn from back to front, so the first strip ends up on top at full opacity. With four
    // layers the opacities are 0.25, 0.5, 0.75 and 1.
    for (int i = layers - 1; i >= 0; --i) {
        painter.setOpacity(0.25 * (4 - i));
        painter.drawPixmap(kLayerOffset * i, kBadgeBandHeight + kLayerOffset * i, GetStripPixmap(selection.at(i)));
    }
    painter.setOpacity(1.0);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    painter.setPen(QPen(QColor(255, 255, 255, 220), 2));
    painter.setBrush(kBadgeColour);
    const int cx = (w - 1) / 2;
    const int cy = 14;
    painter.drawEllipse(QRect(QPoint(cx - 12, cy - 12), QPoint(cx + 11, cy + 11)));
    painter.setFont(FC_SWIS_BLKCN_12_255_255_255.GetFont());
    painter.setPen(FC_SWIS_BLKCN_12_255_255_255.GetTextColour());
    // The badge shows the whole count, also when fewer layers are drawn: six strips show 6 over
    // four layers.
    painter.drawText(QRect(0, 0, w, kBadgeBandHeight), Qt::AlignCenter, QString::number(selection.size()));
    painter.end();
    // The strips start below the badge band, so the hot spot moves down with them. This adds up
    // over repeated calls, so the offset has to be set afresh before each one.
    mHotSpotOffset.ry() += kBadgeBandHeight;
    return canvas;
}

QList<cChannelStripWidget*> cStripDragProducer::GetBlock(cChannelStripWidget* anchor, cChannelStripWidget* touched)
{
    VX_REPORT_ERROR("Must subclass cStripDragProducer to define block select functionality. Check with "
                    "mBlockSelectAvailable.");
    // The fallback block is just the two ends. Whatever an override returns becomes the selection,
    // and its order becomes the payload order.
    return { anchor, touched };
}

void cStripDragProducer::BlockSelectModeChanged(UBYTE state)
{
    // Turning block mode off discards a half-made or complete block. Turning it on keeps the
    // selection and just announces its size again.
    if (state == 0) {
        UnhighlightSelection();
        ClearSelection();
    }
    EmitSelectionSize();
}

void cStripDragProducer::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // Focus can move away while a drag runs, and StartDrag still needs the selection then to
    // remove the highlight.
    if (IsConsumerDragging())
        return;
    UnhighlightSelection();
    ClearSelection();
    emit DragSelectionChanged(0);
}
