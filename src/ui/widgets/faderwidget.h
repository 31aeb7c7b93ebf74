// The vertical fader: a user control whose position, 0 (bottom) to 1 (top), is shown as a cap on a
// track and changed by dragging the cap (one pixel per pixel, an eighth with Control held). There
// is no jump-to-click: a press beside the cap moves nothing. The pictures come from the owned
// image data (cFaderImageData or a fader style).
//
// Threads: the driver calls SetPosition on the message pump; the position (in cUserControl), the
// cap offset and the pressed flag are atomics and SetPosition only repaints later.
// A fader with no travel (no taller than its cap and insets) ignores drags and keeps its cap at
// the top inset.
#pragma once

#include "net/core/vxtypes.h"
#include "ui/controls/usercontrol.h"

#include <QPoint>
#include <QRect>
#include <atomic>

class cFaderImageData;

class cFaderWidget : public cUserControl
{
    Q_OBJECT

public:
    explicit cFaderWidget(QWidget* parent = nullptr);
    ~cFaderWidget() override;

    void SetTravelGeometry(UBYTE capSize, UWORD capLeft, UWORD topInset, UWORD bottomInset);
    // Takes ownership; builds nothing (RequestRedraw does).
    void SetImageData(cFaderImageData* imageData);
    cFaderImageData* GetImageData() const { return mImageData; }
    void SetShowCapWhenDisabled(bool show) { mShowCapWhenDisabled = show; }
    bool GetShowCapWhenDisabled() const { return mShowCapWhenDisabled; }
    void RequestRedraw();

    UBYTE GetCapSize() const { return mCapSize; }
    UWORD GetTopInset() const { return mTopInset; }
    UWORD GetBottomInset() const { return mBottomInset; }
    int GetTravel() const { return mTravel.load(std::memory_order_relaxed); }
    int GetCapOffset() const { return mCapOffset.load(std::memory_order_relaxed); }
    bool IsPressed() const { return mPressed.load(std::memory_order_relaxed); }
    QRect GetCapRect() const;

    void SetPositionFromUser(float position) override;
    void SetPosition(float position) override;
    void SetStyleIndex(UBYTE index) override;

    // A hook for subclasses; nothing calls it.
    virtual void FaderHook() {}

signals:
    void RequestPixmapUpdate();

public slots:
    void UpdatePixmaps();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void RecalculateTravel();

    cFaderImageData* mImageData = nullptr;
    QPoint mLastMousePosition;
    QPoint mDragStartCursor;
    int mGrabOffset = 0;
    UBYTE mCapSize = 40;
    UWORD mCapLeft = 0;
    UWORD mTopInset = 0;
    UWORD mBottomInset = 0;
    std::atomic<int> mTravel { 40 };
    std::atomic<bool> mPressed { false };
    bool mShowCapWhenDisabled = false;
    std::atomic<int> mCapOffset { 40 };
};
