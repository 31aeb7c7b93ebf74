// The bar meter: follows one metering point, moves towards each received level by its attack and
// release steps, turns the level into a bar length (a linear dB scale or LED steps) and draws
// itself from the graphics factory's pixmaps for its type, size and range, or from a caller's own
// pair of images. The bar is a cBasicMeterWidget inside a border of 0 or 1 pixel.
//
// Meter types: 0 level (stereo halves possible), 1 gain reduction, 2 effect output from own
// images, 3 effect tap, 4 plain, 5 effect cut, 6 effect boost.
//
// A meter asked to (SetPicturesWhenShown) leaves its pixmaps alone while it is not visible and
// fetches them when it is shown or painted: a meter set up before its page is laid out, or kept
// hidden (the right half of a mono pair), then makes no pictures at sizes it never shows.
//
// Threads: NewMeterValue and NewMeterState run on the message pump; everything else on the GUI
// thread. The range, the factors, the bar length and the LED table are read by the pump while the
// GUI thread may change them: both sides take mScaleMutex, so a level is never converted with a
// half-changed scale.
#pragma once

#include "net/core/parameteraddress.h"
#include "ui/meters/meterwidgetbase.h"
#include "net/records/metertype.h"

#include <QImage>
#include <QMutex>
#include <QWidget>
#include <atomic>
#include <string>

// A caller's own images: unlit first, lit second. The caller keeps them alive.
struct sMeterImages
{
    QImage mOffImage;
    QImage mOnImage;
};

class cMeterWidget : public QWidget, public cMeterWidgetBase
{
    Q_OBJECT
    Q_PROPERTY(int MeterLevel READ GetLevel)

public:
    explicit cMeterWidget(QWidget* parent = nullptr);
    ~cMeterWidget() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    virtual void Setup(const char* name, GAIN minGain, GAIN maxGain, int meterType, const sMeterImages* images,
                       GAIN attackStep, GAIN releaseStep);
    void NewMeterValue(GAIN level) override;
    void NewMeterState(bool state) override;

    void Link(const char* objectName, cParameterMethod parameterMethod, UBYTE remove) override;

    // LED-step mode: `thresholds` (rising, at least stepCount entries, kept by the caller) and
    // the painter's alignment. A null table with a count is refused.
    void SetLEDStepThresholds(UBYTE stepCount, const GAIN* thresholds, int alignment);
    void SetAlignment(int alignment);
    void SetStereoRole(int role);
    void SetHideScale(bool hide);
    void SetShowScaleLabels(bool show);
    void SetAttackStep(GAIN step) { mAttackStep.store(step); }
    void SetReleaseStep(GAIN step) { mReleaseStep.store(step); }
    void ResetLevel();
    void ResetLevelAndRefresh();
    int GetLevel() const { return mLevel.load(); }
    bool GetMeterState() const { return mMeterState.load(); }
    void SetScale();

    cBasicMeterWidget* GetInnerMeter() const { return mInnerMeter; }
    int GetBorderWidth() const { return mBorderWidth; }
    const QPixmap& GetBackground() const { return mBackground; }
    void SetPicturesWhenShown(bool whenShown) { mPicturesWhenShown = whenShown; }
    // Whether a change of size or look waits for the meter to be shown or painted.
    bool ArePicturesPending() const { return mPicturesPending; }

signals:
    void RequestPixmapUpdate();

public slots:
    virtual void UpdatePixmaps();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FetchPictures();
    void RefreshLevelInPixels();
    int LevelToPixels(GAIN level);
    void GetPixmapsFromGraphicsFactory();
    void BuildPixmapsFromImages();
    GAIN ResetLevelOfType() const;

    cBasicMeterWidget* mInnerMeter;
    int mBorderWidth = 1;
    bool mSetUp = false;

    // The scale: guarded by mScaleMutex (GUI thread writes, pump reads).
    QMutex mScaleMutex;
    bool mLEDStepMode = false;
    UBYTE mLEDStepCount = 12;
    const GAIN* mLEDThresholds = nullptr;
    float mPixelsPerLEDStep = 0;
    float mPixelsPerGainUnit = 0;
    int mMaxPixels;
    GAIN mMaxGain = 0;
    GAIN mMinGain = 0;

    int mStereoRole = 2;
    std::atomic<bool> mHaveLevel { false };
    std::atomic<GAIN> mLevel { kMeterMinusInfinity };
    std::atomic<GAIN> mAttackStep { 0 };
    std::atomic<GAIN> mReleaseStep { 0 };
    const sMeterImages* mImages = nullptr;
    int mMeterType = 0;
    bool mShowScale = true;
    bool mTickOnlyScale = true;
    std::atomic<bool> mMeterState { true };
    QPixmap mBackground;
    bool mPicturesWhenShown = false;
    bool mPicturesPending = false;
};
