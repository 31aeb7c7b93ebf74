// The widget base of everything channel strips are dragged from: frames of source strips and the
// strip layouts (which are drop consumers and producers at once). Strips report presses with
// Touched, connected to SourceObjectTouched. The producer keeps the drag selection (one strip, or a
// block chosen with the block-select switch where mBlockSelectAvailable), highlights it, starts a
// drag whose payload lists the selected strips' keys, shows a picture of the dragged strips that
// follows the pointer, and tells its drop consumer when a drag starts and when it has ended.
//
// Payload "application/x-channelstripkey": one pair of bytes (strip type, strip number) per dragged
// strip, in selection order; no header. Readers take only whole pairs (a trailing odd byte is
// reported and dropped) and refuse types above 16, since drops may come from any program.
//
// The drag itself runs through the drag executor (QDrag::exec by default, a nested event loop);
// tests install their own to deliver the drag events and choose the result. Selections hold
// guarded pointers: a strip deleted while selected drops out. GUI thread only.
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/channelstripkey.h"

#include <QByteArray>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QDrag;
class QTimer;
class cChannelStripWidget;
class cImageWidget;
class cStripDropConsumer;
class cSwitchWidget;

// The most strips one drag carries.
constexpr int kMaximumDraggedStrips = 255;
// The payload of the keys, two bytes a key.
QByteArray EncodeStripDragPayload(const QList<sChannelStripKey>& keys);
// The keys of a payload: whole pairs only (an odd last byte is reported and dropped); a pair whose
// type is above the last strip type is reported and skipped; keys past kMaximumDraggedStrips are
// reported and dropped.
QList<sChannelStripKey> DecodeStripDragPayload(const QByteArray& payload);
// The number of strips a payload of `bytes` bytes carries: whole pairs, held at 255.
UBYTE CountStripDragPayload(qsizetype bytes);

class cStripDragProducer : public QWidget
{
    Q_OBJECT

public:
    // Runs the drag with only the requested action offered and returns the action it ended with.
    using DragExecutor = std::function<Qt::DropAction(QDrag* drag, Qt::DropAction requested)>;

    static constexpr int kBadgeBandHeight = 30;
    static constexpr int kLayerOffset = 3;
    static constexpr int kMaximumLayers = 4;
    static constexpr int kRepresenterInterval = 40;
    static inline const QColor kBadgeColour { 255, 75, 75, 220 };

    cStripDragProducer(UBYTE dragMode, QWidget* parent = nullptr);
    ~cStripDragProducer() override;

    // Replaces the drag executor of every producer; an empty function restores QDrag::exec.
    static void SetDragExecutor(const DragExecutor& executor);

    void SetDropConsumer(cStripDropConsumer* consumer);
    cStripDropConsumer* GetDropConsumer() const { return mDropConsumer; }
    void SetBlockSelectSwitch(cSwitchWidget* blockSwitch);
    void SetDragDisabled(bool disabled) { mDragDisabled = disabled; }
    bool IsDragDisabled() const { return mDragDisabled; }
    UBYTE GetDragMode() const { return mDragMode; }
    bool IsBlockComplete() const { return mBlockComplete; }

    QList<sChannelStripKey> GetSelectedKeys() const;
    // The selected strips still alive, in selection order.
    QList<cChannelStripWidget*> GetSelection() const;
    // The picture of the last drag (kept for inspection once the drag has ended).
    const QPixmap& GetLastDragPixmap() const { return mLastDragPixmap; }
    QPoint GetHotSpotOffset() const { return mHotSpotOffset; }
    cImageWidget* GetDragRepresenter() const { return mDragRepresenter; }

    // The picture of one strip, grabbed from a transparent clone of it.
    static QPixmap GetStripPixmap(const cChannelStripWidget* strip);
    // The stacked picture of two or more strips with the count badge.
    QPixmap BuildDragPixmap();

    // Block selection; this class has none and reports so.
    virtual QList<cChannelStripWidget*> GetBlock(cChannelStripWidget* anchor, cChannelStripWidget* touched);

signals:
    void DragSelectionChanged(UBYTE size);
    void ReportDragOperationAboutToStart(Qt::DropAction requested, UBYTE count);
    void ReportDragOperationCompleted(Qt::DropAction requested, Qt::DropAction result);

public slots:
    void SourceObjectTouched(cChannelStripWidget* strip, QPoint position);
    void BlockSelectModeChanged(UBYTE state);
    void RepositionDragRepresenter();

protected:
    void focusOutEvent(QFocusEvent* event) override;

    void UnhighlightSelection();
    void HighlightSelection();
    void ClearSelection();
    void EmitSelectionSize();

    bool mBlockSelectAvailable = false;
    QString mMimeType;

private:
    void StartDrag(QPoint hotSpot);
    bool IsConsumerDragging() const;
    bool InBlockMode() const;

    UBYTE mDragMode;
    bool mDragDisabled = false;
    cStripDropConsumer* mDropConsumer = nullptr;
    QPointer<cSwitchWidget> mBlockSelectSwitch;
    bool mBlockComplete = false;
    QList<QPointer<cChannelStripWidget>> mSelection;
    cImageWidget* mDragRepresenter = nullptr;
    QPoint mHotSpotOffset;
    QPixmap mLastDragPixmap;
};
