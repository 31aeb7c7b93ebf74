// The upper graph of the multiband compressor display: the level response of the whole effect,
// +18 dB at the top row to -26 dB at the bottom edge, as three curves summed over the bands with
// their phases: with the make-up gains (yellow), with the gain change a full-scale signal gets
// (grey), and with the gain reduction metered from the running effect; the area between the
// make-up and the metered curve is filled red. Owns the meter object of the bands.
#pragma once

#include "ui/meters/graphstyle.h"

#include <QPixmap>
#include <QWidget>
#include <atomic>
#include <memory>
#include <vector>

class cMultiBCompMeterNetObject;
class cMultiBCompWidget;

class cMultiBCompOverallGainCurveWidget : public QWidget
{
    Q_OBJECT

public:
    cMultiBCompOverallGainCurveWidget(cMultiBCompWidget* display, const sGraphStyleData& style,
                                      const sGainFreqGraphLineData& lines, const char* meterName, UBYTE bandCount);
    ~cMultiBCompOverallGainCurveWidget() override;

    void SetBypass(bool bypass);
    bool IsBypassed() const { return mBypass; }
    void InvalidateBackground();
    // From the meter object, on any thread: the live curve is recalculated at the next paint.
    void MeterChanged();
    // Reallocates the curves (zero) and the outline columns; the curve flags stay as they are.
    void SetNumPoints(UWORD count);

    // Marks set by the display's calculation steps.
    void InvalidateMakeUpCurve();
    void InvalidateFullScaleCurve();

    cMultiBCompMeterNetObject* GetMeter() const { return mMeter.get(); }
    UWORD GetNumPoints() const { return mNumPoints; }
    const std::vector<double>& GetMakeUpCurve() const { return mMakeUpCurve; }
    const std::vector<double>& GetLiveCurve() const { return mLiveCurve; }
    const std::vector<double>& GetFullScaleCurve() const { return mFullScaleCurve; }
    const std::vector<UWORD>& GetOutlineColumns() const { return mOutlineColumns; }
    bool IsLiveCurveDirty() const { return mLiveCurveDirty.load(); }
    // The three recalculations (each only when its curve is marked), as a paint runs them.
    void UpdateCurves();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateMakeUpCurve();
    void UpdateFullScaleCurve();
    void UpdateLiveCurve();
    void DrawCurve(QPainter& painter, const std::vector<double>& curve);
    void DrawGainReductionArea(QPainter& painter);

    cMultiBCompWidget* mDisplay;
    sGraphStyleData mStyle;
    sGainFreqGraphLineData mLines;
    std::unique_ptr<cMultiBCompMeterNetObject> mMeter;
    std::vector<double> mMakeUpCurve;
    std::vector<double> mLiveCurve;
    std::vector<double> mFullScaleCurve;
    UWORD mNumPoints = 0;
    std::vector<UWORD> mOutlineColumns;
    std::atomic<bool> mMakeUpCurveDirty { true };
    std::atomic<bool> mLiveCurveDirty { true };
    std::atomic<bool> mFullScaleCurveDirty { true };
    bool mBypass = false;
    QPixmap mBackground;
    bool mBackgroundDirty = true;
};
