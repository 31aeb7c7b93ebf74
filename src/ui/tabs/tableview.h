// A table that scrolls with a finger: dragging the content scrolls it (after the finger leaves a
// 30 by 30 dead zone around the press), and a flick keeps it scrolling on a 40 ms timer while the
// speed falls by a friction that eases off on every tick. A short tap reaches the item view's press
// handler as the release itself, where the finger was lifted (a delegate that acts on a release
// sees it); a tap during a fling only stops it. Tooltips are suppressed.
//
// Scrolling is measured in scroll-bar units (rows and columns): a drag across the whole view
// height scrolls 11.48 units, across the width 5.5 units, whatever the table's size. Drag speeds
// are sampled on an injectable clock (milliseconds); samples older than 65 ms are forgotten.
// GUI thread only.
#pragma once

#include "ui/tabs/kineticsamples.h"

#include <QPointF>
#include <QRect>
#include <QTableView>
#include <cstdint>

class QTimer;
class cMonotonicClock;

class cTableView : public QTableView
{
    Q_OBJECT

public:
    static constexpr int kDeadZoneHalfSize = 15;     // half of the 30 by 30 press area
    static constexpr int kTapDistance = 19;          // a release within this Manhattan distance is a tap
    static constexpr int kSampleGapMs = 65;          // a longer pause forgets the samples
    static constexpr double kMaximumSampleSpeed = 0.2; // units per millisecond
    static constexpr double kMaximumFlingSpeed = 3.0;  // units per tick
    static constexpr double kFrictionStart = 0.2;      // also the stop threshold
    static constexpr int kTickMs = 40;

    // The clock is not owned; null takes the shared steady clock.
    explicit cTableView(QWidget* parent = nullptr, const cMonotonicClock* clock = nullptr);
    ~cTableView() override;

    QPointF GetVelocity() const { return mVelocity; }
    QPointF GetScrollPosition() const { return mScrollPosition; }
    int GetVelocitySampleCount() const { return mVelocitySamples.Count(); }
    bool IsFlinging() const;
    QWidget* GetBlockedChild() const { return mBlockedChild; }

    bool eventFilter(QObject* object, QEvent* event) override;

public slots:
    void DecelerationTimeout();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    QPointF EstimateVelocity() const;
    void ApplyScrollPosition();
    // One axis of a fling tick: stops at the ends and below the threshold.
    static void DecelerateAxis(double& velocity, double& position, double friction, QScrollBar* bar);

    const cMonotonicClock& mClock;
    QPoint mPressPoint;
    QPoint mLastSamplePoint;
    std::int64_t mLastSampleTime = 0;
    QRect mPressArea;
    bool mDragging = false;
    QPointF mScrollPosition;
    cKineticSamples mVelocitySamples;
    QTimer* mDecelerationTimer = nullptr;
    QPointF mVelocity;
    QPointF mFriction;
    float mHorizontalScale = 1.0f;
    float mVerticalScale = 1.0f;
    QWidget* mBlockedChild = nullptr;
};
