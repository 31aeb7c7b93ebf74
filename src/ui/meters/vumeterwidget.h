// The needle meter drawn from pre-rendered frames: each frame shows the needle at one position
// and stands for one level (sVUMeterFrameLevels). The meter moves its level towards each value
// by its attack and release steps and shows the frame whose level matches: the frame with that
// level, else the first one above it.
//
// sVUMeterImages is a frame set: the pictures, their resource names and the level table. The
// image collection that owns a set builds it once and shares it between meters; a frame is
// loaded from its name the first time it is shown (GUI thread only). A set can also be rendered
// from a background, a needle and an overlay, and saved as "<prefix>_<n>.png" files, n from 1.
//
// Ballistics types: 0 rests at frame 0 and adds the level offset to each value; 1 rests at the
// last frame and takes values as they come.
//
// Threads: NewMeterValue runs on the message pump, the rest on the GUI thread. The level, the
// has-level flag and the frame are changed by both (values; reset, position and unlink), under
// mLevelMutex; painting reads the frame as an atomic.
#pragma once

#include "net/core/parameteraddress.h"
#include "ui/meters/meterwidgetbase.h"

#include <QMutex>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>
#include <atomic>
#include <vector>

struct sVUMeterFrameLevels
{
    constexpr sVUMeterFrameLevels(const GAIN* levels, UBYTE lastFrame)
        : mLevels(levels)
        , mLastFrame(lastFrame)
    {
    }

    // The frame of a level: the last frame at or above its level, else the frame whose level
    // equals it, else the first frame above it.
    UBYTE FindFrame(GAIN level) const;

    const GAIN* mLevels;  // mLastFrame + 1 strictly rising levels, frame 0 first
    UBYTE mLastFrame;
};

struct sVUMeterImages
{
    // Frames loaded from the names when first shown.
    sVUMeterImages(UWORD frameCount, const sVUMeterFrameLevels* levels, const QString* names);
    // Every frame rendered now: the needle turned about the pivot by startAngle + i x angleStep
    // (kept within startAngle .. endAngle), squashed by needleSquash rows, between the background
    // and the overlay, and cropped.
    sVUMeterImages(UWORD frameCount, const sVUMeterFrameLevels* levels, const QPixmap& background,
                   const QPixmap& needle, const QPixmap& overlay, double startAngle, double endAngle,
                   double angleStep, float pivotX, float pivotY, int needleX, int needleY, int needleSquash,
                   const QRect& crop);
    sVUMeterImages(const sVUMeterImages& other) = default;
    sVUMeterImages& operator=(const sVUMeterImages&) = delete;
    virtual ~sVUMeterImages();

    // Writes frame i as prefix + "_" + (i + 1) + ".png"; each file reported as saved or failed.
    void SaveAll(const QString& prefix) const;
    // The background with the overlay over it, as prefix + "VUBackground.png".
    static void SaveBackground(const QString& prefix, const QPixmap* background, const QPixmap* overlay);

    // The frame's picture, loaded from its name while it is still empty (GUI thread).
    const QPixmap& GetFrame(UWORD frame);

    std::vector<QPixmap> mFrames;
    std::vector<QString> mNames; // empty for a rendered set
    UWORD mFrameCount;
    const sVUMeterFrameLevels* mFrameLevels;
};

class cVUMeterWidget : public QWidget, public cMeterWidgetBase
{
    Q_OBJECT
    Q_PROPERTY(int MeterLevel READ GetLevel)

public:
    explicit cVUMeterWidget(QWidget* parent = nullptr);
    ~cVUMeterWidget() override;

    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override { return QSize(5, 5); }

    // The set is not owned and must outlive the meter.
    virtual void Setup(const char* name, sVUMeterImages* frameSet, bool fixedSize, GAIN attackStep, GAIN releaseStep,
                       GAIN levelOffset);
    void NewMeterValue(GAIN level) override;
    void Link(const char* objectName, cParameterMethod parameterMethod, UBYTE remove) override;
    // An empty hook for subclasses.
    virtual void VUMeterHook() {}

    void SetMeterType(int type);
    void SetAttackStep(GAIN step) { mAttackStep.store(step); }
    void SetReleaseStep(GAIN step) { mReleaseStep.store(step); }

    int GetLevel() const { return mLevel.load(); }
    UWORD GetFrame() const { return mFrame.load(); }
    int GetMeterType() const { return mMeterType.load(); }
    GAIN GetAttackStep() const { return mAttackStep.load(); }
    GAIN GetReleaseStep() const { return mReleaseStep.load(); }

public slots:
    // Back to the type's rest position, the next value taken as it comes; no repaint.
    void ResetMeterBallistics();
    // Sweeps the needle: 0 the first frame, 1 the last.
    void PositionChanged(float position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Caller holds mLevelMutex.
    void UpdateFrameLocked(bool force);
    void RestAtFrameLocked(UWORD frame);

    sVUMeterImages* mFrameSet = nullptr;
    std::atomic<UWORD> mFrame { 0 };
    std::atomic<GAIN> mAttackStep { 0 };
    std::atomic<GAIN> mReleaseStep { 0 };
    std::atomic<GAIN> mLevelOffset { 0 };
    QMutex mLevelMutex; // guards the has-level flag and the level and frame updates
    bool mHaveLevel = false;
    std::atomic<GAIN> mLevel { kMeterMinusInfinity };
    std::atomic<int> mMeterType { 0 };
};
