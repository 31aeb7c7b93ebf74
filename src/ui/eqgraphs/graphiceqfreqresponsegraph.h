// The frequency response of a graphic EQ: one summed curve over a logarithmic axis (22.5 Hz to
// 22.5 kHz by default, +24 dB at the top, -30 dB at the bottom) from the biquad coefficients the
// model publishes per band, over a real-time analyser with one thin bar and LED per band. It is
// a graphic EQ display (driver "<name> GEQ Freq Response Graph": coefficients, bypass, redraw)
// and an analyser display (driver "<name> RTA Widget Driver": meters 2 upward are the bands).
//
// One plotted point per pixel column; a band update recomputes that band only and adjusts the
// total by difference. Three cached layers (grid, analyser bars, curves), each redrawn only when
// dirty; an analyser level repaints only its own bar in its layer.
//
// Threads: coefficients cross from the pump to the GUI thread as queued signals; analyser
// levels, the peak band and the bypass flag are atomics written on the pump and read when
// painting; repaints are posted (UpdateLater).
#pragma once

#include "net/core/vxtypes.h"
#include "ui/eqgraphs/graphiceqwidgetbase.h"
#include "ui/eqgraphs/rtawidgetbase.h"

#include <QPixmap>
#include <QRectF>
#include <QFont>
#include <QList>
#include <QPair>
#include <QRect>
#include <QWidget>
#include <array>
#include <atomic>
#include <complex>
#include <memory>
#include <optional>
#include <vector>

class cGraphicEQFreqResponseGraph : public QWidget, public cGraphicEQWidgetBase, public cRTAWidgetBase
{
    Q_OBJECT

public:
    static constexpr UBYTE kMaximumBands = 28;
    static constexpr UBYTE kFirstRTAMeter = 2;
    static constexpr GAIN kLowestRTALevel = -0x3000;
    static constexpr GAIN kRTAReleaseStep = -0x300;
    static constexpr int kCurveStartColumn = 18;
    static constexpr double kBlankBandDB = -80.0;

    explicit cGraphicEQFreqResponseGraph(QWidget* parent = nullptr);
    ~cGraphicEQFreqResponseGraph() override;

    // Once, after the widget has been laid out. Over 28 bands, 0 bands, a second call or names
    // too long for the two drivers are reported and refused.
    void Setup(const QString& name, UBYTE numberOfBands);
    // Every band's analyser level to minus infinity, to be taken unchanged when it next arrives.
    void ResetRTALevels();
    void SetSmallLabelFont(bool small);
    bool HasSmallLabelFont() const { return mSmallLabelFont; }
    // The band frequencies printed under the grid, left to right, each with the 25 x 10 rectangle
    // under its band line that its text is centred in.
    QList<QPair<int, QRect>> BandLabelPlaces() const;
    // The font the band frequencies are printed in: the label font, narrowed where the widest
    // would not fit between its neighbours' band lines with a pixel free at either side.
    QFont BandLabelFont() const;
    void SetMinimumFrequency(float hertz);
    void SetMaximumFrequency(float hertz);

    // cGraphicEQWidgetBase, on the pump.
    void SetObjectName(const char* name) override;
    void SetBypassed(bool bypassed) override;
    void SetGraphData(int band, SLONG b0, SLONG b1, SLONG b2, SLONG a1, SLONG a2) override;
    void RequestInvalidateGraph() override;
    // cRTAWidgetBase, on the pump.
    void NewMeterValue(UBYTE meter, GAIN level) override;
    void ShowPeakBand(UBYTE meter) override;
    void HidePeakBand(UBYTE meter) override;

    // For pages and tests.
    bool IsSetup() const { return mNumberOfBands > 0; }
    UBYTE GetNumberOfBands() const { return mNumberOfBands; }
    int GetNumberOfPoints() const { return mNumberOfPoints; }
    bool IsBypassed() const { return mBypassed.load(); }
    bool FillsSeparateCurves() const { return mFillSeparateCurves; }
    double GetBandResponseDB(int band, int point) const { return mBandResponseDB.at(std::size_t(band)).at(std::size_t(point)); }
    double GetTotalResponseDB(int point) const { return mTotalResponseDB.at(std::size_t(point)); }
    float GetTotalCurveY(int point) const { return mTotalCurveY.at(std::size_t(point)); }
    // The plotted frequency of a point.
    double GetPointFrequency(int point) const;
    GAIN GetRTALevel(int band) const { return mRTALevels[std::size_t(band)].load(); }
    QRectF GetRTABarRect(int band) const { return mRTABarRects.at(std::size_t(band)); }
    double FrequencyToX(double hertz) const;
    float GainToY(double dB) const;

    static double BandCentreFrequency(int band);

signals:
    void RequestBiQuadCalculation(int band, double b0, double b1, double b2, double a1, double a2);
    void RequestGraphRedraw();

public slots:
    void SetFillSeparateCurves(bool fill);
    void CalculateBiQuad(int band, double b0, double b1, double b2, double a1, double a2);
    void SetGraphIsDirty();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void RecalculateGraphData();
    void ComputeBand(int band);
    void LayoutRTABars();
    void DrawGrid();
    void DrawRTABars();
    void DrawCurves();
    void MarkBarDirty(int band);
    bool IsPeak(int band) const;

    QSize mComputedSize;
    int mNumberOfPoints = 0;
    int mGraphHeight = 0;
    float mPixelsPerDB = 1.0f;
    float mPixelsPerRTAStep = 0.0f;
    UBYTE mNumberOfBands = 0;
    QRectF mRTABarTemplate;
    QPixmap mRTALEDOffImage;
    QPixmap mRTALEDOnImage;
    std::vector<std::complex<double>> mPointZ;
    // The last coefficients of each band (b0, b1, b2, a1, a2), kept so that a new size or range
    // plots the bands again at once instead of showing them flat until they next change.
    std::vector<std::optional<std::array<double, 5>>> mBandCoefficients;
    std::vector<std::vector<float>> mBandCurveY;
    std::vector<float> mTotalCurveY;
    std::vector<std::vector<double>> mBandResponseDB;
    std::vector<double> mTotalResponseDB;
    std::unique_ptr<std::atomic<GAIN>[]> mRTALevels;
    std::unique_ptr<std::atomic<bool>[]> mRTALevelReceived;
    std::unique_ptr<std::atomic<bool>[]> mRTABarDirty;
    std::vector<QRectF> mRTABarRects;
    std::atomic<bool> mBypassed { false };
    QPixmap mGridPixmap;
    QPixmap mRTAPixmap;
    QPixmap mCurvePixmap;
    bool mGridDirty = false;
    std::atomic<bool> mRTADirty { false };
    bool mCurveDirty = false;
    bool mFillSeparateCurves = false;
    bool mSmallLabelFont = false;
    float mMinimumFrequency = 22.5f;
    float mMaximumFrequency = 22500.0f;
};
