// The rotary knob. It turns through a fixed sweep in whole steps (135 steps of 2 degrees from 45
// to 315 degrees by default; angles clockwise from straight down) and draws itself either as a
// shaded knob with a pointer, an optional value arc, a reference mark and an orange ring while
// attached to the external control, or from a rotary image record (backgrounds by state and a
// pointer image turned to the angle). Dragging with the left button turns it (the sweep in pixels
// for the whole range, an eighth with Ctrl). The knob image is built at the next paint (or geometry
// query) after its size, colour or images changed; the turned copy when the angle changes, at the
// next paint.
//
// Threads: SetPosition may come from the driver on the pump: it stores the position, the angle
// and the invalid flag (atomics) and repaints later.
#pragma once

#include "ui/controls/usercontrol.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <atomic>
#include <memory>

// A rotary's images and steps; owned by the caller and outliving every widget that uses it.
struct sRotaryImages
{
    QImage mNormalBackground;
    QImage mConnectedBackground;
    QImage mDisabledBackground;
    QImage mPointer;
    UWORD mStepCount = 135;
    UWORD mRestRotation = 225;
    UWORD mPointerLeft = 0;
    UWORD mPointerTop = 0;
    UWORD mStepSize = 2;
};

class cRotaryWidget : public cUserControl
{
    Q_OBJECT

public:
    explicit cRotaryWidget(QWidget* parent = nullptr);
    ~cRotaryWidget() override;

    void SetPosition(float position) override;
    void SetPositionFromUser(float position) override;
    void SetRotaryImage(const sRotaryImages* images, bool resizeToImage);
    // The picture record given, or null for a drawn knob.
    const sRotaryImages* GetRotaryImages() const { return mRotaryImages; }
    // 0 none, 1 from the start of the sweep to the pointer, 2 from the top to the pointer.
    void SetArcStyle(int style);
    void SetArcColour(const QColor& colour);
    // 80, 40, 35 or 20 pixels square for classes 0 to 3.
    void SetSizeClass(int sizeClass);
    void SetRotarySize(int width, int height);
    void SetMarkPosition(float position);
    virtual void RotaryHook() {}

    int GetAngle() const { return mAngle.load(); }
    int GetMarkAngle() const { return mMarkAngle; }
    QLineF GetMarkLine() const { return mMarkLine; }
    float GetRadius() const;
    float GetKnobLeft() const;
    float GetKnobTop() const;
    float GetPointerWidth() const;
    int GetArcStart() const { return mArcStart; }
    // The arc's span in sixteenths of a degree (negative: clockwise).
    int GetArcSpan() const { return (mStartAngle + mArcOffset - mAngle.load()) * 16; }
    bool IsArcOn() const { return mArcOn; }
    // The pictures made from a picture record (null before they are built): the background of
    // the normal state and the knob at rest; rotaries of one record and size hold the same.
    QPixmap GetBackgroundPixmap() const { return mBackgroundSet ? mBackgroundSet->mNormal : QPixmap(); }
    const QPixmap& GetKnobPixmap() const { return mKnobPixmap; }

    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override { return QSize(15, 15); }

signals:
    void RequestPixmapUpdate();

public slots:
    // Builds the knob image now (otherwise it is built at the next paint after a change).
    void CreateRotary();

protected:
    void timerEvent(QTimerEvent*) override {}
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ComputeGeometry();
    void InvalidateRotary();
    void EnsureRotary() const;
    void BuildRotary();
    void CreateDrawnRotary();
    void CreateImageRotary();
    void BuildTurnedPixmap();
    int AngleOf(float position) const;

    struct sBackgroundSet
    {
        QPixmap mNormal;
        QPixmap mConnected;
        QPixmap mDisabled;
    };

    QPoint mLastMousePosition;
    std::unique_ptr<sBackgroundSet> mBackgroundSet;
    const sRotaryImages* mRotaryImages = nullptr;
    UBYTE mStepSize = 2;
    UBYTE mStepCount = 135;
    std::atomic<int> mAngle { 45 };
    int mMarkAngle = 0;
    QLineF mMarkLine;
    float mPointerWidth = 3.0f;
    QPixmap mKnobPixmap;
    std::unique_ptr<QRadialGradient> mGloss;
    std::unique_ptr<QPainterPath> mOutlinePath;
    std::unique_ptr<QPainterPath> mRingPath;
    bool mRotaryValid = false;
    std::atomic<bool> mTurnedPixmapValid { false };
    QPixmap mTurnedPixmap;
    float mRadius = 0.0f;
    float mDiameter = 0.0f;
    QColor mColour { 70, 70, 70, 190 };
    float mKnobTop = 0.0f;
    float mKnobLeft = 0.0f;
    bool mArcOn = false;
    int mArcStart = 0;
    int mArcOffset = 0;
    QPoint mPressCursorPosition;
    int mSweep = 270;
    int mStartAngle = 45;
    int mEndAngle = 315;
};
