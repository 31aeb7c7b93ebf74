// An indicator drawn from a set of prepared images, one per level step: each received level picks
// the image of the highest step whose threshold it reaches (no ballistics), and only a change of
// step repaints. Effect panels use it for small level lamps.
#pragma once

#include "net/core/parameteraddress.h"
#include "ui/meters/meterwidgetbase.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <atomic>
#include <vector>

// Image i is shown at step i; image 0 is the resting image. Threshold i (1 ... step count) is the
// lowest level of step i; threshold 0 is the level taken while reset or unlinked.
struct sMultiLEDImages
{
    // A set of at least one image; 0 images is refused (the set stays empty, GetStepCount 0).
    explicit sMultiLEDImages(UBYTE numberOfImages);
    virtual ~sMultiLEDImages() = default;

    // An index past the set is refused.
    void SetImage(const QImage& image, GAIN threshold, UBYTE index);
    // 0 below threshold 1; else the largest n whose thresholds 1 ... n all lie at or below the level.
    UBYTE GetStepForLevel(GAIN level) const;
    UBYTE GetStepCount() const { return mStepCount; }
    bool IsEmpty() const { return mPixmaps.empty(); }

    std::vector<QPixmap> mPixmaps;
    std::vector<GAIN> mThresholds;
    UBYTE mStepCount = 0;
};

class cMultiLEDWidget : public QWidget, public cMeterWidgetBase
{
    Q_OBJECT
    Q_PROPERTY(int MeterLevel READ GetLevel)

public:
    explicit cMultiLEDWidget(QWidget* parent = nullptr);
    ~cMultiLEDWidget() override;

    QSize sizeHint() const override { return QSize(5, 5); }
    QSize minimumSizeHint() const override { return QSize(5, 5); }

    // The set stays with its owner; a missing or empty set is refused.
    virtual void Setup(const char* name, sMultiLEDImages* images, bool fixedSize);
    void NewMeterValue(GAIN level) override;
    void Link(const char* objectName, cParameterMethod parameterMethod, UBYTE remove) override;

    int GetLevel() const { return mLevel.load(); }
    UBYTE GetStep() const { return mStep.load(); }
    bool IsUnlinked() const { return mUnlinked.load(); }
    void SetFixedSizeAndPolicy(int width, int height);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateStep(bool force);

    sMultiLEDImages* mImages = nullptr;
    std::atomic<GAIN> mLevel { kMeterMinusInfinity };
    std::atomic<UBYTE> mStep { 0 };
    std::atomic<bool> mUnlinked { true };
};
