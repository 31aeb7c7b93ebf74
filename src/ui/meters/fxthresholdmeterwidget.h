// The dynamics effect panels' small band meters, both drawn from two pictures of the whole scale
// (unlit above the level, lit from the bottom up to it) and fed by one entry of the metering
// repeater:
// - cFXThresholdMeterWidget (15 x 73): a bar in a three-pixel bevelled frame, with two arrows
//   pointing from the edges at the threshold (the value given, less 4608, on the meter's scale);
// - cFXThresholdFocusedMeterWidget (4 x 34): a bare bar showing the level less the threshold.
// The first level after construction, a link or a reset shows at once; later ones rise at once
// and fall by at most 768 per value.
//
// Threads: levels arrive on the pump (NewMeterValue); the threshold, links, resizing and painting
// belong to the GUI thread. Level, lit height and threshold are atomics and the pump only posts
// deferred repaints. A scale whose two ends are equal is refused (reported): it lights nothing.
#pragma once

#include "net/core/parameteraddress.h"
#include "ui/meters/ballisticlevel.h"
#include "ui/meters/meterwidgetbase.h"

#include <QPixmap>
#include <QWidget>
#include <atomic>

class cFXThresholdMeterBase : public QWidget, public cMeterWidgetBase
{
    Q_OBJECT
public:
    ~cFXThresholdMeterBase() override;

    void NewMeterValue(GAIN level) override;
    // A non-zero flag removes the link and resets the level.
    void Link(const char* objectName, cParameterMethod parameterMethod, UBYTE flag) override;
    void ResetLevel();
    void SetAttackStep(GAIN step) { mLevel.SetAttackStep(step); }
    void SetReleaseStep(GAIN step) { mLevel.SetReleaseStep(step); }

    GAIN GetLevel() const { return mLevel.Get(); }
    int GetLitHeight() const { return mLitHeight.load(); }
    GAIN GetThreshold() const { return mThreshold.load(); }
    bool IsUnlinked() const { return mUnlinked.load(); }
    const QPixmap& GetUnlitPixmap() const { return mUnlitPixmap; }
    const QPixmap& GetLitPixmap() const { return mLitPixmap; }
    // A hook for subclasses; nothing calls it.
    virtual void ThresholdMeterHook() {}

protected:
    cFXThresholdMeterBase(const char* name, GAIN minLevel, GAIN maxLevel, QSize size, int widgetType, QWidget* parent);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // The level the bar shows (the threshold meter's own, the focused meter's less the threshold).
    virtual int DisplayedLevel(int level) const = 0;
    // The geometry step's extra work (markers, frame) and the marker painting.
    virtual void UpdateGeometry() {}
    virtual void PaintOverlay(QPainter&) {}
    // The columns a level change repaints.
    virtual QRect LevelColumns() const { return QRect(0, 0, width(), 1); }

    void UpdateLitHeight();
    void Geometry();

    std::atomic<GAIN> mThreshold { 0 };
    cBallisticLevel mLevel { 0x7FFF, -768 };
    std::atomic<int> mLitHeight { 0 };
    float mPixelsPerUnit = 0;
    QPixmap mUnlitPixmap;
    QPixmap mLitPixmap;
    const GAIN mMaxLevel;
    const GAIN mMinLevel;
    const int mWidgetType;
    std::atomic<bool> mUnlinked { true };
};

class cFXThresholdMeterWidget : public cFXThresholdMeterBase
{
    Q_OBJECT
public:
    static constexpr GAIN kThresholdOffset = 4608;

    cFXThresholdMeterWidget(const char* name, GAIN minLevel, GAIN maxLevel, QWidget* parent = nullptr);
    ~cFXThresholdMeterWidget() override;

    // The value less 4608 is the marker's level.
    void SetThreshold(GAIN value);
    int GetMarkerLeftX() const { return mMarkerLeftX; }
    int GetMarkerRightX() const { return mMarkerRightX; }
    int GetMarkerY() const { return mMarkerY; }

protected:
    int DisplayedLevel(int level) const override { return level; }
    void UpdateGeometry() override;
    void PaintOverlay(QPainter& painter) override;
    QRect LevelColumns() const override { return QRect(3, 0, qMax(0, width() - 6), 1); }

private:
    void DrawFrame(QPixmap& pixmap) const;

    int mMarkerLeftX = 0;
    int mMarkerRightX = 0;
    int mMarkerY = 0;
};

class cFXThresholdFocusedMeterWidget : public cFXThresholdMeterBase
{
    Q_OBJECT
public:
    cFXThresholdFocusedMeterWidget(const char* name, GAIN minLevel, GAIN maxLevel, QWidget* parent = nullptr);
    ~cFXThresholdFocusedMeterWidget() override;

    // Each level is shown less this value.
    void SetThreshold(GAIN value);

protected:
    int DisplayedLevel(int level) const override { return level - mThreshold.load(); }
};
