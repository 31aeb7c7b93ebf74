// The response graph of the four-band dynamic EQ. Over a cached frequency/gain grid it draws for
// every band the range curve (the response the band reaches at the end of its dynamic range), the
// live curve (the response at the metered gain, filled down to the 0 dB line) and a ring handle
// at the band's frequency and range gain. Dragging a handle sideways changes the band's frequency
// and reports it through iDynEQFreqDriver; every other setting comes from the panel's setters.
//
// The frequency axis is linear in the frequency code from 20 Hz (x = 0) to 20 kHz (x = width), the
// gain axis +16 dB (y = 0) to -16 dB (y = height). Setters only mark what changed and post a
// deferred repaint; the paint recomputes what is marked, band by band. GUI thread only, except
// the meter object's message handling.
#pragma once

#include "net/core/vxtypes.h"
#include "ui/dyneqgraph/dyneqband.h"
#include "ui/meters/graphstyle.h"

#include <QPixmap>
#include <QWidget>
#include <memory>
#include <vector>

class cDynEQMeterNetObject;

class iDynEQFreqDriver
{
public:
    virtual ~iDynEQFreqDriver() = default;
    virtual void FrequencyDraged(int band, UWORD frequency) = 0;
};

class cDynEQWidget : public QWidget
{
    Q_OBJECT

public:
    cDynEQWidget(iDynEQFreqDriver* driver, const char* meterName, const sGraphStyleData& style,
                 const sGainFreqGraphLineDataWithLegend& lines, QWidget* parent = nullptr);
    ~cDynEQWidget() override;

    // Band numbers 0 to 3; others are reported and ignored. A Q (x 256) of 0 or less is refused.
    void SetEQTypeAndQ(int band, cDynEQBand::eDynEQBandType type, int q);
    void SetFreq(int band, UWORD code);
    void SetThreshdBFS(int band, double dBFS);
    void SetRatioG(int band, double g);
    void SetAboveBelow(int band, bool above);
    void SetBypass(bool bypassed);
    void SetBandActive(int band, bool active);
    void BandChanged(int band, bool repaint);

    double FreqToX(UWORD code) const;
    double DBToY(double dB) const;
    UWORD XToFreq(double x) const;
    UWORD HandleToFreq(cDynEQBand* band) const;

    cDynEQBand* GetBand(int band) const;
    cDynEQBand* GetSelected() const { return mSelected; }
    cDynEQMeterNetObject* GetMeter() const { return mMeter; }
    bool IsBypassed() const { return mBypassed; }
    double GetPixelsPerdB() const { return mPixelsPerdB; }
    double GetZeroY() const { return mZeroY; }
    int GetPlotLeft() const { return mPlotLeft; }

    static const QColor kInactiveLineColour;
    static const QColor kInactiveFillColour;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool IsBandValid(int band) const { return band >= 0 && band < mNumBands; }
    void UpdateGeometry();
    void RebuildBackground();
    void ComputeResponse(cDynEQBand* band);
    void ComputeCurve(const cDynEQBand* band, double gain, std::vector<double>* curve) const;
    void ComputeLiveCurve(cDynEQBand* band);
    void ComputeRangeCurve(cDynEQBand* band);
    void UpdateRangeGain(cDynEQBand* band);
    void DrawRangeLine(QPainter* painter, cDynEQBand* band) const;
    void DrawLiveFill(QPainter* painter, cDynEQBand* band) const;

    iDynEQFreqDriver* mDriver;
    sGraphStyleData mStyle;
    sGainFreqGraphLineDataWithLegend mLines;
    cDynEQMeterNetObject* mMeter = nullptr;
    UBYTE mNumBands = 4;
    double mMinHz = 20.0;
    double mMaxHz = 20000.0;
    int mWidth = 0;
    int mHeight = 0;
    double mPixelsPerdB = 0.0;
    int mPlotLeft = 0;
    double mZeroY = 0.0;
    std::vector<std::unique_ptr<cDynEQBand>> mBands;
    cDynEQBand* mSelected = nullptr;
    std::vector<double> mOmega;
    std::vector<double> mOmegaSquared;
    std::vector<int> mFillX;
    UWORD mFillCount = 0;
    UWORD mMinCode = 0;
    UWORD mMaxCode = 0;
    double mMindB = -16.0;
    double mMaxdB = 16.0;
    QPixmap mBackground;
    bool mBackgroundDirty = true;
    double mGrabDX = 0.0;
    bool mBypassed = false;
};
