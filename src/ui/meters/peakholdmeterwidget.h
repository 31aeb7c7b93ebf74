// The peak-hold meter: a narrow vertical bar that rises from the bottom edge with a one-pixel
// marker at the highest recent value. The marker holds its value for a number of later values
// (25 after Setup) and then drops straight to the current one; the bar follows the level after
// the attack and release steps. The analyser display builds one per band and channel and marks
// its loudest band by switching the band's meters to their highlight colours.
//
// The meter paints a bordered background; the bar and the marker are painted by an inner
// painter placed one pixel inside it. Pictures come from the graphics factory: the amber
// gradient normally, the pink one while highlighted, each lit and unlit.
//
// Threads: NewMeterValue and SetHighlighted (the analyser's driver) run on the message pump; the
// rest on the GUI thread. The level, the held peak, the hold counter and the scale are written by
// both (an evaluation runs on each value and on reset, resize and hold-time changes), so they are
// guarded by mEvaluationMutex; the painter reads its bar height, peak row, link and highlight
// flags as atomics. Pictures change only on the GUI thread.
#pragma once

#include "net/core/parameteraddress.h"
#include "ui/meters/meterwidgetbase.h"

#include <QMutex>
#include <QPixmap>
#include <QWidget>
#include <atomic>

class cInnerPeakHoldMeterWidget : public cBasicMeterWidget
{
public:
    explicit cInnerPeakHoldMeterWidget(QWidget* parent);

    // Stores both and repaints later only the rows between the old and new values; nothing when
    // neither changed. Any thread.
    void SetBarAndPeak(int barPixels, int peakRow);
    int GetPeakRow() const { return mPeakRow.load(std::memory_order_relaxed); }
    void SetHighlighted(bool on) { mHighlighted.store(on); }
    bool IsHighlighted() const { return mHighlighted.load(); }

    // The two pairs of pictures (GUI thread).
    QPixmap mNormalLit;
    QPixmap mNormalUnlit;
    QPixmap mHighlightLit;
    QPixmap mHighlightUnlit;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The height and width as the pump reads them.
    std::atomic<int> mHeight { 0 };
    std::atomic<int> mWidth { 0 };
    std::atomic<int> mPeakRow { 0 };
    std::atomic<bool> mHighlighted { false };
};

class cPeakHoldMeterWidget : public QWidget, public cMeterWidgetBase
{
    Q_OBJECT
    Q_PROPERTY(int MeterLevel READ GetLevel)

public:
    explicit cPeakHoldMeterWidget(QWidget* parent = nullptr);
    ~cPeakHoldMeterWidget() override;

    QSize sizeHint() const override { return QSize(2, 3); }
    QSize minimumSizeHint() const override { return QSize(2, 3); }

    virtual void Setup(const char* name, GAIN bottom, GAIN top, int meterType, GAIN attackStep, GAIN releaseStep);
    void NewMeterValue(GAIN level) override;
    void Link(const char* objectName, cParameterMethod parameterMethod, UBYTE remove) override;
    // An empty hook for subclasses.
    virtual void PeakHoldHook() {}

    void ResetLevel();
    // Any thread (the analyser's driver calls it on the pump).
    void SetHighlighted(bool on);
    bool IsHighlighted() const { return mInner->IsHighlighted(); }
    void SetHoldTime(UBYTE values);
    void SetScale();
    void SetAttackStep(GAIN step) { mAttackStep.store(step); }
    void SetReleaseStep(GAIN step) { mReleaseStep.store(step); }

    int GetLevel() const { return mLevel.load(); }
    GAIN GetBottomLevel() const { return mBottom; }
    GAIN GetTopLevel() const { return mTop; }
    int GetBorderWidth() const { return mBorderWidth; }
    cInnerPeakHoldMeterWidget* GetInnerMeter() const { return mInner; }

signals:
    void RequestPixmapUpdate();

public slots:
    virtual void UpdatePixmaps();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The held-peak rule for one incoming value; caller holds mEvaluationMutex.
    void EvaluateLocked(GAIN incoming);
    int LevelToPixelsLocked(GAIN level) const;

    cInnerPeakHoldMeterWidget* mInner;
    int mBorderWidth = 1;
    std::atomic<bool> mSetUp { false };

    QMutex mEvaluationMutex; // guards the hold state, the has-level flag and the scale below
    bool mHaveLevel = false;
    UBYTE mHoldTime = 0;
    GAIN mHeldPeak = kMeterMinusInfinity;
    UBYTE mHoldCounter = 0;
    int mPeakRow = 0;
    float mPixelsPerUnit = 0;
    int mMaxPixels = 0;
    GAIN mTop = 0;
    GAIN mBottom = 0;

    std::atomic<GAIN> mLevel { kMeterMinusInfinity };
    std::atomic<GAIN> mAttackStep { 0 };
    std::atomic<GAIN> mReleaseStep { 0 };
    int mMeterType = 0;
    QPixmap mBackground;
};
