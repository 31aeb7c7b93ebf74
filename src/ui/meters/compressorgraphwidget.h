// A compressor's static transfer curve (output against input level on a square 92 dB grid) from
// its threshold, ratio, knee, make-up gain and type, with three draggable points: the threshold
// on the unity diagonal, the ratio at the right edge and the gain at the left edge.
//
// cCompressorGraphDriver is its network object (parameters 0x1000 to 0x1005: in, gain, threshold,
// ratio index, soft knee, type). It pushes received values into the widget on the message pump,
// and on each tick sends only the values the user has dragged and that changed, so a network
// value is never echoed. Values shared by the pump and the GUI thread are atomics.
#pragma once

#include "net/core/parameteraddress.h"
#include "net/core/netobject.h"
#include "net/core/vxtypes.h"

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QWidget>
#include <atomic>
#include <vector>

class cCompressorGraphWidget;

class cCompressorGraphDriver : public cNetObject
{
public:
    // The graph's parameters: in (one byte), make-up gain and threshold (offset binary, 1/256 dB),
    // ratio code, soft knee and type (one byte each).
    enum eMethod : UWORD { M_IN = 0x1000, M_GAIN, M_THRESHOLD, M_RATIO, M_SOFT_KNEE, M_TYPE };
    static constexpr UWORD kNumberOfParameters = IndexOf(cParameterMethod(UWORD(M_TYPE)), 1);

    cCompressorGraphDriver(const char* name, cCompressorGraphWidget* widget);
    ~cCompressorGraphDriver() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void ActionTick() override;
    // Applies the network values to the widget again.
    void RefreshWidget();

private:
    void InformWord(cParameterMethod method, UWORD value);

    cCompressorGraphWidget* mWidget;
    float mGain = 0;
    float mThreshold = 0;
    UWORD mRatioIndex = 0;
    bool mSoftKnee = false;
    int mCompressorType = 0;
};

template <> inline constexpr bool kMethodEnumeration<cCompressorGraphDriver::eMethod> = true;

class cCompressorGraphWidget : public QWidget
{
    Q_OBJECT

public:
    enum eCompDragPoint : int
    {
        DRAG_THRESHOLD = 0,
        DRAG_RATIO = 1,
        DRAG_GAIN = 2,
        DRAG_NONE = 4,
    };
    static constexpr UWORD kLastRatioIndex = 40;

    explicit cCompressorGraphWidget(QWidget* parent = nullptr);
    ~cCompressorGraphWidget() override;

    void Setup(const char* name);
    cCompressorGraphDriver* GetDriver() const { return mDriver; }

    // Any thread: store, mark the curve dirty and schedule a repaint.
    void SetGain(float gain);
    void SetThreshold(float threshold);
    void SetRatioIndex(UWORD index);
    void SetCompressorType(int type);
    void SetSoftKnee(bool softKnee);
    void SetBypassed(bool bypassed);
    void InvalidateCurve();

    float GetGain() const { return mGain.load(); }
    float GetThreshold() const { return mThreshold.load(); }
    UWORD GetRatioIndex() const { return mRatioIndex.load(); }
    bool IsGainUntouched() const { return mGainUntouched.load(); }
    bool IsThresholdUntouched() const { return mThresholdUntouched.load(); }
    bool IsRatioUntouched() const { return mRatioUntouched.load(); }
    eCompDragPoint GetCurrentDragPoint() const { return mCurrentDragPoint; }

    // The ratio of the type's table at the index (the last entry past the table).
    static float RatioFor(int type, UWORD index);
    // The output level (dB relative to the top of the range) of an input level, by the curve.
    static float TransferOutput(float inputDB, float threshold, float ratio, bool softKnee);
    // The ratio index a ratio point at `position` stands for.
    UBYTE GetRatioIndex(QPoint position) const;
    // The three control points (threshold, ratio, gain) in pixels.
    QPoint ControlPoint(eCompDragPoint point);
    const std::vector<float>& GetCurve();
    int GetSide() const { return mGraphWidth; }

signals:
    void DragPointSelected(cCompressorGraphWidget::eCompDragPoint point);

public slots:
    void ExternalSetCurrentDragpoint(cCompressorGraphWidget::eCompDragPoint point);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void RecalculateScale();
    void UpdateLineCalculation();
    void CreateBackground();
    void DrawTransferCurves(QPainter& painter);
    void DrawControlPoints(QPainter& painter);

    cCompressorGraphDriver* mDriver = nullptr;
    bool mIsSetUp = false;
    int mCurveXOffset = 0;
    int mCurveYOffset = 0;
    float mYPixelsPerDB = 0;
    float mXPixelsPerDB = 0;
    std::vector<float> mCurveY;
    std::atomic<bool> mCurveDirty { false };
    UWORD mGraphWidth = 0;
    UWORD mGraphHeight = 0;
    UWORD mLastX = 0;
    UWORD mLastY = 0;
    std::atomic<float> mGain { 0 };
    std::atomic<float> mThreshold { 0 };
    std::atomic<UWORD> mRatioIndex { 0 };
    std::atomic<bool> mSoftKnee { false };
    std::atomic<bool> mBypassed { false };
    std::atomic<int> mCompressorType { 0 };
    std::atomic<bool> mGainUntouched { true };
    std::atomic<bool> mThresholdUntouched { true };
    std::atomic<bool> mRatioUntouched { true };
    eCompDragPoint mCurrentDragPoint = DRAG_NONE;
    QPoint mControlPoints[3];
    QPoint mDragOffset;
    QPoint mLastDragPosition;
    QPixmap mBackground;
    bool mBackgroundDirty = true;
};

Q_DECLARE_METATYPE(cCompressorGraphWidget::eCompDragPoint)
