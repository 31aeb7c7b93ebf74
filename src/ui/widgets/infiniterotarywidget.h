// A knob without end stops. A left-button drag turns it by whole steps (one per pixel: right or
// up forward, left or down back) of the image record's step size in degrees; the angle wraps at
// 360. Every applied step count goes to the registered delta listeners, which turn it into a
// relative change of a parameter; the endless-rotary drivers poll the angle and TakeDelta. While
// dragging the pointer is hidden and comes back where the drag began.
//
// The artwork is an image record owned by the effect image store: base pictures off (not
// attached), on (attached to the external controller) and a disabled overlay, and the knob picture
// that turns. The bases are rendered once per size, the knob once per record; an angle change
// only turns the knob again at the next paint.
//
// Threads: ApplyDelta may run on the message pump (a delta driver): the angle and the flags are
// atomics, repaints are deferred, and the listeners are called on a copy of the list taken under
// the lock, so a listener may add or remove listeners (itself among them) from DeltaChanged.
// Everything else runs on the GUI thread.
#pragma once

#include "ui/controls/infiniterotarydrivers.h"
#include "ui/controls/rotarywidget.h"

#include <QList>
#include <QMutex>
#include <QPixmap>
#include <QPoint>
#include <atomic>
#include <memory>

class cInfiniteRotaryWidget;

// Told of every step count applied to a rotary it listens to (also of 0).
class cDeltaChangeListener
{
public:
    virtual void DeltaChanged(cInfiniteRotaryWidget* rotary, short steps) = 0;

protected:
    ~cDeltaChangeListener() = default;
};

class cInfiniteRotaryWidget : public cInfiniteRotaryControl
{
    Q_OBJECT

public:
    // With a record the pictures are built at once; resize-to-image fixes the widget to the off
    // base's size. Without one the widget paints nothing and a drag turns it by no step.
    cInfiniteRotaryWidget(const sRotaryImages* images, bool resizeToImage, QWidget* parent = nullptr);
    explicit cInfiniteRotaryWidget(QWidget* parent = nullptr);
    ~cInfiniteRotaryWidget() override;

    void SetImages(const sRotaryImages* images, bool resizeToImage);
    const sRotaryImages* GetImages() const { return mImages; }

    int GetAngle() const override { return mAngle.load(); }
    SWORD TakeDelta() override { return mPendingDelta.exchange(0); }
    void ApplyDelta(SWORD steps) override;
    void SetTouchSuppressed(bool suppressed) override { SetMouseDragDisabled(suppressed); }
    bool IsTouched() const override { return mDragging.load(); }
    bool IsConnectedToExternalControl() const override { return mExternalControlConnected.load(); }

    void SetMouseDragDisabled(bool disabled) { mMouseDragDisabled = disabled; }
    bool IsMouseDragDisabled() const { return mMouseDragDisabled; }
    // Null and already-listed listeners are not added.
    void AddDeltaListener(cDeltaChangeListener* listener);
    void RemoveDeltaListener(cDeltaChangeListener* listener);
    int GetNumberOfDeltaListeners() const;

    void SetExternalControlDisabled(bool disabled);
    void RequestToggleConnection();
    void RequestConnection();
    void RequestDisconnection();

    // Where the turned knob is drawn, and its size.
    QPointF GetKnobPosition() const { return QPointF(mKnobX, mKnobY); }
    float GetKnobDiameter() const { return mDiameter; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // A hook for subclasses; nothing calls it.
    virtual void InfiniteRotaryHook() {}

signals:
    void RequestPixmapUpdate();
    void PositionChanged(float angle);

public slots:
    void ConnectedToExternalControl() override;
    void DisconnectedFromExternalControl() override;
    void CreateRotary();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct sBasePixmaps
    {
        QPixmap mOff;
        QPixmap mOn;
        QPixmap mDisabled;
    };

    void Initialise();
    void ComputeGeometryWithoutImages();
    QPixmap RenderBase(const QImage& image) const;
    void RenderTurnedKnob();

    std::unique_ptr<sBasePixmaps> mBasePixmaps;
    std::atomic<SWORD> mPendingDelta { 0 };
    const sRotaryImages* mImages = nullptr;
    std::atomic<int> mAngle { 0 };
    QPixmap mKnobPixmap;
    std::atomic<bool> mTurnedKnobValid { false };
    QPixmap mTurnedKnobPixmap;
    QList<cDeltaChangeListener*> mDeltaListeners;
    mutable QMutex mListenersMutex;
    std::atomic<bool> mDragging { false }; // read by the drivers on the pump
    std::atomic<bool> mExternalControlConnected { false };
    bool mExternalControlDisabled = false;
    std::atomic<bool> mMouseDragDisabled { false };
    bool mExternalControlEnabled = false;
    QPoint mLastMousePosition;
    QPoint mPressCursorPosition;
    float mRadius = 0.0f;
    float mDiameter = 0.0f;
    float mKnobY = 0.0f;
    float mKnobX = 0.0f;
};
