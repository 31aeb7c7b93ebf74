// The touch-screen list box: a vertical list of rows (cAbstractListItem) shown through an inner
// viewport (cListboxBoxWidget, which paints), scrolled by dragging with a kinetic fling, by the
// scroll handle, by the wheel and by centring on the selected row. One row can be selected. As a
// user control it can be bound to a network parameter (cListboxControlDriverWrapper) and to the
// external controller. cTextListItem is the plain text row.
//
// Geometry: the row pitch is the row font's height + 20; row i covers content y i * pitch to
// i * pitch + pitch - 1, of which the last 4 pixels are the gap to the next row. The viewport sits
// 4 pixels inside every edge and shows content y from the offset on.
//
// Gestures (left button only): a press marks the row under the finger, or takes the scroll handle;
// a move of more than 10 pixels inside the list (or any move that leaves it by up to 9 pixels)
// starts a drag scroll that follows the finger, sampling its speed (at most 10 samples, newest
// first; a pause over 200 ms forgets them); a release after 10 pixels or more of drag flings with
// the weighted mean speed, slowed by 3 pixels each 40 ms tick; a tap selects and centres the row
// (animated, 350 ms). The velocity samples are timed by an injectable clock.
//
// Threads: the drivers call SelectIndex and SetPosition on the message pump with the registry lock
// held. Those only write the selection (atomics), post a repaint and emit signals; a selection by
// position reaches SelectedItemChanged queued on the GUI thread. The pump also reads the row count
// (atomic). Everything else (the rows, painting, gestures) belongs to the GUI thread.
//
// Rows: the list does not own the rows it is given; rows made from texts have the list as their
// parent. Only DeleteAllItems, TrimToCount and DeleteItemByDescription delete rows. After
// RemoveItem or an add at the top the selection may name no row: every use of it checks
// IsValidIndex.
#pragma once

#include "ui/controls/listboxccdeltadriver.h"
#include "ui/lists/abstractlistitem.h"

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>

class QPropertyAnimation;
class QTimer;
class cListboxBoxWidget;
class cMonotonicClock;
struct sFontAndColour;

class cTextListItem : public cAbstractListItem
{
    Q_OBJECT

public:
    explicit cTextListItem(const QString& text, QObject* parent = nullptr);
    ~cTextListItem() override;

    QString GetDescription() const override { return mText; }

private:
    QString mText;
};

class cListboxWidget : public cListboxControl
{
    Q_OBJECT
    Q_PROPERTY(int mPixelsOffset READ GetPixelsOffset WRITE SetPixelsOffset)

public:
    static constexpr int kVerticalPadding = 4;
    static constexpr int kMaxVelocitySamples = 10;
    static constexpr int kDecelerationIntervalMs = 40;
    static constexpr int kCentringDurationMs = 350;

    explicit cListboxWidget(QWidget* parent = nullptr);
    ~cListboxWidget() override;

    // --- Rows (GUI thread).
    void AddItem(cAbstractListItem* item);
    void AddItemAndRefresh(cAbstractListItem* item);
    void AddItems(const QList<cAbstractListItem*>& items);
    void AddTextItem(const QString& text);
    void AddTextItemAndRefresh(const QString& text);
    void AddTextItems(const QStringList& texts);
    // The item when it was a row (not deleted), else null.
    cAbstractListItem* RemoveItem(cAbstractListItem* item);
    void RemoveAllItems();
    void DeleteAllItems();
    void TrimToCount(UWORD maximum, bool fromFront);
    void DeleteItemByDescription(const QString& text);
    bool ContainsItem(const cAbstractListItem* item) const;
    bool ContainsDescription(const QString& text) const;
    const QList<cAbstractListItem*>& GetItems() const { return mItems; }

    // --- Selection (SelectIndex and SetPosition also on the pump).
    int GetSelectedIndex() const { return mSelectedIndex.load(); }
    bool IsValidIndex(int index) const { return index >= 0 && index < GetItemCount(); }
    cAbstractListItem* GetSelectedItem() const;
    QString GetItemDescription(int index) const;
    QString GetSelectedItemDescription() const;
    // Clamps into the rows, selects and asks for centring (immediate or animated); always emits
    // SelectedItemChanged(changed).
    void SetSelectedIndex(int index, bool immediate);
    void SelectIndex(int index) { SetSelectedIndex(index, true); }
    void SelectItem(const cAbstractListItem* item);
    // A row chosen by the user: animated centring, then ItemClicked.
    void ClickRow(int row);
    void SetPositionFromUser(float position) override;
    // A network position selects the row it stands for: a row's own position (index / (rows - 1),
    // single precision, also after the 16-bit round trip of the controller value) selects that row,
    // a position strictly between two rows the upper one.
    void SetPosition(float position) override;
    // The row that a position stands for in a list of `rows` rows (-1 for no rows).
    static int RowForPosition(float position, int rows);

    // --- Look and behaviour.
    void SetFontAndColour(const sFontAndColour* style);
    const sFontAndColour* GetFontAndColour() const { return mTextStyle; }
    void SetAddAtTop(bool addAtTop) { mAddAtTop = addAtTop; }
    void SetRowPressDisabled(bool disabled) { mRowPressDisabled = disabled; }
    // The velocity samples' clock (not owned; null = the shared steady clock).
    void SetClock(const cMonotonicClock* clock);

    // --- Geometry.
    int RowAt(int y, bool invalidOutside, bool clampToLast) const;
    int ClampPixelsOffset();
    int ClampedPixelsOffset(int offset) const;
    int GetPixelsOffset() const { return mPixelsOffset; }
    // The property write: no clamping.
    void SetPixelsOffset(int offset);
    int GetMaxPixelsOffset() const { return mMaxPixelsOffset; }
    float GetScrollRatio() const { return mScrollRatio; }
    int GetContentHeight() const { return mContentHeight; }
    int GetRowPitch() const { return mRowPitch; }
    int GetItemCount() const { return mItemCount.load(); }
    int GetNumberOfRows() const override { return GetItemCount(); }
    int GetPressedIndex() const { return mPressedIndex.load(); }
    int GetVerticalPadding() const { return kVerticalPadding; }
    QRect GetRowContentRect() const;
    cListboxBoxWidget* GetViewport() const { return mViewport; }
    QPropertyAnimation* GetAnimation() const { return mAnimation; }
    QTimer* GetDecelerationTimer() const { return mDecelerationTimer; }
    double GetVelocity() const { return mVelocity; }
    int GetVelocitySampleCount() const { return static_cast<int>(mVelocitySamples.size()); }
    bool IsHandleDragging() const { return mHandleDragging; }
    bool IsCentringPending() const { return mCentringPending.load(); }

    void ClearPressedRow();
    void SampleVelocity(QPoint point);
    double EstimateVelocity() const;
    // Runs a pending centring (the viewport calls it at the start of each paint).
    void ApplyPendingCentring();

    void setObjectName(const QString& name) override;
    void RepaintLater() override;
    void Refresh() { RepaintLater(); }
    // Paints the viewport; subclasses draw over it (the base runs the viewport's own painting).
    virtual void PaintViewport(QPaintEvent* event);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void SelectedItemChanged(bool changed);
    void NetworkItemChanged(bool changed);
    void ItemClicked();
    void ListModified();
    void SelectedItemDescriptionChanged(QString description);

public slots:
    void UpdateList();
    void DecelerationTimeout();
    void ListItemDescriptionChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    QPoint GetLastPoint() const { return mLastPoint; }

private:
    void ConnectItem(cAbstractListItem* item);
    void DisconnectItem(cAbstractListItem* item);
    void ItemsChanged();
    void UpdateScrollRange();
    void RebuildPixmaps();
    void CentreOnRow(int row);
    void RepaintViewport();
    void StopFling();
    std::int64_t Now() const;

    cListboxBoxWidget* mViewport = nullptr;
    QList<cAbstractListItem*> mItems;
    QPixmap mBackground;
    int mContentHeight = -4;
    int mMaxPixelsOffset = 0;
    float mScrollRatio = 0.0f;
    int mPixelsOffset = 0;
    float mHandleDragRemainder = 0.0f;
    std::atomic<bool> mCentreImmediately { false };
    std::atomic<bool> mCentringPending { false };
    QPropertyAnimation* mAnimation = nullptr;
    int mRowPitch = 0;
    std::atomic<int> mSelectedIndex { -1 };
    std::atomic<int> mPressedIndex { -1 };
    std::atomic<int> mItemCount { 0 };
    QPoint mLastPoint;
    bool mHandleDragging = false;
    const sFontAndColour* mTextStyle = nullptr;
    bool mAddAtTop = false;
    bool mRowPressDisabled = false;
    QPoint mDragStartPoint;
    QPoint mSamplePoint;
    std::int64_t mSampleTime = 0;
    QList<double> mVelocitySamples;
    QTimer* mDecelerationTimer = nullptr;
    double mVelocity = 0.0;
    const cMonotonicClock* mClock = nullptr;
};
