// An LED whose brightness follows a level: one of a fixed number of pre-rendered frames, from
// the unlit picture (frame 0) to the unlit picture with the lit one over it (the last frame).
// Frame i between them blends the lit picture in at alpha (i / n)^2 x 255, so the brightness
// grows with the square of the level's share of the range. The level maps linearly onto the
// frames: (level - bottom) / ((top - bottom) / n), truncated.
//
// sPulsingLEDImages is built once per picture pair and shared by any number of LEDs (read only
// after construction).
//
// Threads: NewMeterValue runs on the message pump, the rest on the GUI thread. The level and
// the frame are changed by both (values; unlink), under mLevelMutex; painting reads the frame
// and the unlinked flag as atomics.
#pragma once

#include "net/core/parameteraddress.h"
#include "ui/meters/meterwidgetbase.h"

#include <QImage>
#include <QMutex>
#include <QPixmap>
#include <QWidget>
#include <atomic>
#include <vector>

struct sPulsingLEDImages
{
    // The two pictures have the same size; at least one frame.
    sPulsingLEDImages(const QImage& unlit, const QImage& lit, UWORD frameCount);
    sPulsingLEDImages(const sPulsingLEDImages& other) = default;
    sPulsingLEDImages& operator=(const sPulsingLEDImages&) = delete;
    virtual ~sPulsingLEDImages();

    // The alpha at which frame i of n blends the lit picture in.
    static int BlendAlpha(int frame, int frameCount);

    std::vector<QPixmap> mFrames;
    UWORD mFrameCount;
};

class cPulsingLEDWidget : public QWidget, public cMeterWidgetBase
{
    Q_OBJECT
    Q_PROPERTY(int MeterLevel READ GetLevel)

public:
    explicit cPulsingLEDWidget(QWidget* parent = nullptr);
    ~cPulsingLEDWidget() override;

    QSize sizeHint() const override { return QSize(5, 5); }
    QSize minimumSizeHint() const override { return QSize(5, 5); }

    // The frame set is not owned and must outlive the LED.
    virtual void Setup(const char* name, GAIN bottom, GAIN top, sPulsingLEDImages* frameSet, bool fixedSize);
    void NewMeterValue(GAIN level) override;
    void Link(const char* objectName, cParameterMethod parameterMethod, UBYTE remove) override;
    // An empty hook for subclasses.
    virtual void PulsingLEDHook() {}

    int GetLevel() const { return mLevel.load(); }
    UWORD GetFrame() const { return mFrame.load(); }
    bool IsUnlinked() const { return mUnlinked.load(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Caller holds mLevelMutex.
    void SelectFrameLocked(bool force);

    sPulsingLEDImages* mFrameSet = nullptr;
    QMutex mLevelMutex; // guards the level and frame updates and the range
    std::atomic<GAIN> mLevel { kMeterMinusInfinity };
    std::atomic<UWORD> mFrame { 0 };
    GAIN mTop = 0;
    GAIN mBottom = 0;
    double mStep = 0;
    std::atomic<bool> mUnlinked { true };
};
