// A noise gate's static transfer curve on the square dB grid of the dynamics graphs: unity gain
// above the threshold, the signal lowered by the depth below it. The user drags the threshold
// point along the unity diagonal and the depth point below it; at depth 0 both lie on top of
// each other and a press takes both.
//
// cGateGraphDriver (parameters 0x1000 in, 0x1001 depth, 0x1002 threshold) pushes received values
// into the widget on the message pump and sends only dragged, changed values on each tick.
#pragma once

#include "net/core/parameteraddress.h"
#include "net/core/netobject.h"
#include "net/core/vxtypes.h"

#include <QPixmap>
#include <QPoint>
#include <QWidget>
#include <atomic>

class cGateGraphWidget;

class cGateGraphDriver : public cNetObject
{
public:
    // The graph's parameters: in (one byte), depth and threshold (offset binary, 1/256 dB).
    enum eMethod : UWORD { M_IN = 0x1000, M_DEPTH, M_THRESHOLD };

    cGateGraphDriver(const char* name, cGateGraphWidget* widget);
    ~cGateGraphDriver() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void ActionTick() override;
    void RefreshWidget();

private:
    cGateGraphWidget* mWidget;
    float mDepth = 0;
    float mThreshold = 0;
};

template <> inline constexpr bool kMethodEnumeration<cGateGraphDriver::eMethod> = true;

class cGateGraphWidget : public QWidget
{
    Q_OBJECT

public:
    enum eGateDragPoint : int
    {
        DRAG_DEPTH = 0,
        DRAG_THRESHOLD = 1,
        DRAG_BOTH = 3,
        DRAG_NONE = 4,
    };

    explicit cGateGraphWidget(QWidget* parent = nullptr);
    ~cGateGraphWidget() override;

    void Setup(const char* name);
    cGateGraphDriver* GetDriver() const { return mDriver; }

    // Any thread: clamps the depth to 0 .. 60 and the threshold to -72 .. 12 dB, stores both.
    void SetValues(float depth, float threshold);
    void SetBypassed(bool bypassed);

    float GetDepth() const { return mDepth.load(); }
    float GetThreshold() const { return mThreshold.load(); }
    bool IsDepthUntouched() const { return mDepthUntouched.load(); }
    bool IsThresholdUntouched() const { return mThresholdUntouched.load(); }
    eGateDragPoint GetCurrentDragPoint() const { return mCurrentDragPoint; }
    QPoint ControlPoint(eGateDragPoint point) const;
    // The y of each column of the transfer curve.
    std::vector<float> CurvePoints() const;

signals:
    void DragPointSelected(cGateGraphWidget::eGateDragPoint point);

public slots:
    void ExternalSetCurrentDragpoint(cGateGraphWidget::eGateDragPoint point);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void RecalculateScale();
    eGateDragPoint GetNearestDragPoint(QPoint mouse);

    cGateGraphDriver* mDriver = nullptr;
    bool mIsSetUp = false;
    float mYPixelsPerDB = 0;
    float mXPixelsPerDB = 0;
    float mDiagonalSlope = 1;
    UWORD mGraphWidth = 0;
    UWORD mGraphHeight = 0;
    UWORD mLastX = 0;
    UWORD mLastY = 0;
    std::atomic<float> mDepth { 0 };
    std::atomic<float> mThreshold { 0 };
    float mDepthAtPress = 0;
    std::atomic<bool> mBypassed { false };
    std::atomic<bool> mDepthUntouched { true };
    std::atomic<bool> mThresholdUntouched { true };
    eGateDragPoint mCurrentDragPoint = DRAG_NONE;
    QPoint mDragOffset;
    QPoint mLastDragPosition;
    QPoint mControlPoints[2];
    QPixmap mBackground;
    bool mBackgroundDirty = true;
};

Q_DECLARE_METATYPE(cGateGraphWidget::eGateDragPoint)
