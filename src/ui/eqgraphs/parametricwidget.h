// The touch-screen graph of a parametric EQ: on a logarithmic axis from 20 Hz to 20 kHz, each
// band's response, their sum and optionally the preamp high-pass curve, with a handle per band
// that a touch drags (frequency left and right, gain up and down). Band values arrive from the
// pump through the parametric driver (setters) and are read back on its tick (getters); they
// are atomics, so the pump and the GUI thread never block each other. One point per pixel column.
#pragma once

#include "ui/eqgraphs/hpfband.h"
#include "ui/eqgraphs/parametricwidgetdriver.h"

#include <QLinearGradient>
#include <QPixmap>
#include <QWidget>
#include <atomic>
#include <memory>
#include <vector>

// Layouts: 1 (and any unlisted value) four bands with the high-pass band, 2 four bands, 3 a
// side-chain high-pass and low-pass, 4 the high-pass band alone, 5 one high-pass band.
enum ePEQModes
{
    kPEQModeChannel = 1,
    kPEQModeEffect = 2,
    kPEQModeSideChain = 3,
    kPEQModePreamp = 4,
    kPEQModeTalkback = 5,
};

class cParametricWidget;

// One EQ band of the graph.
struct cPEQBand
{
    explicit cPEQBand(cParametricWidget* owner) : mOwner(owner) {}

    void SetAllowedTypes(const UBYTE* types, UBYTE count);
    void SetType(UBYTE type);

    cParametricWidget* mOwner;
    bool mReady = false;
    std::atomic<UWORD> mFrequencyRangeMin {0};
    std::atomic<UWORD> mFrequencyRangeMax {0};
    double mGainRangeMin = 0.0;
    double mGainRangeMax = 0.0;
    int mMinX = 0;
    int mMaxX = 0;
    int mMinY = 0;
    int mMaxY = 0;
    std::atomic<SWORD> mGain {0};
    std::atomic<UWORD> mFrequency {0};
    std::atomic<UWORD> mQ {0};
    std::atomic<UBYTE> mEQType {0};
    std::atomic<bool> mHasGain {true};
    UBYTE mTypeIndex = 0;
    UBYTE mTypeCount = 1;
    const UBYTE* mAllowedTypes = nullptr;
    std::vector<double> mResponseDB;
    std::vector<float> mCurveY;
    std::atomic<int> mHandleX {0};
    std::atomic<int> mHandleY {0};
    QColor mColour;
    std::atomic<bool> mDirty {true};
};

class cParametricWidget : public QWidget, public cParametricBandGraph
{
    Q_OBJECT

public:
    static constexpr int kNoBand = -2;
    static constexpr int kHPFBandIndex = -1;

    explicit cParametricWidget(QWidget* parent = nullptr);
    ~cParametricWidget() override;

    void Setup(const char* netObjectName, int mode, const char* hpfObjectName);

    // cParametricBandGraph: setters on the pump, getters on the driver's tick.
    void SetGraphObjectName(const char* name) override;
    void SetBypassed(bool bypassed) override;
    void SetGain(UBYTE band, SWORD gain) override;
    void SetFreq(UBYTE band, UWORD frequency) override;
    void SetQ(UBYTE band, UWORD q) override;
    void SetEQType(UBYTE band, UBYTE type) override;
    void SetFreqRange(UBYTE band, UWORD minimum, UWORD maximum) override;
    SWORD GetGraphGain(UBYTE band) const override;
    UWORD GetGraphFreq(UBYTE band) const override;
    UWORD GetGraphQ(UBYTE band) const override;
    UBYTE GetEQType(UBYTE band) const override;
    UWORD GetFreqRangeMin(UBYTE band) const override;
    UWORD GetFreqRangeMax(UBYTE band) const override;

    cHPFBand* GetPreampHPFBand();
    void SetAlternateGridColour(bool alternate);
    void SetDecadeLabelsOnly(bool decadesOnly);
    bool IsDecadeLabelsOnly() const { return mDecadeLabelsOnly; }

    // Mappings shared with the high-pass band.
    double FrequencyToX(UWORD code) const;
    float GainToY(double dB) const;
    int ZeroRow() const;
    UWORD XToFrequencyCode(int x) const;
    int NumberOfPoints() const { return mNumberOfPoints; }
    int MaximumDB() const { return mMaximumDB; }
    double PixelsPerDB() const { return mPixelsPerDB; }
    const std::vector<double>& Omega() const { return mOmega; }
    const std::vector<double>& TotalResponseDB() const { return mTotalResponseDB; }

    // For pages and tests.
    int NumberOfBands() const { return int(mBands.size()); }
    const cPEQBand* Band(int band) const { return mBands.at(std::size_t(band)).get(); }
    int SelectedBand() const { return mSelectedBand; }
    cParametricWidgetDriver* ParametricDriver() const { return mParametricDriver.get(); }
    cHPFWidgetDriver* HPFDriver() const { return mHPFDriver.get(); }
    bool IsBypassed() const { return mBypassed; }
    bool FillsSeparateCurves() const { return mFillSeparateCurves; }
    // Computes the dirty responses and the sum as the paint would.
    void ComputeResponses();
    // The vertical fill of a band's curve: its colour at alpha 100, dark at the ends, light midway.
    static QLinearGradient CurveGradient(QColor colour, int x, qreal fromY, qreal toY);

signals:
    void BypassSignal();
    void PEQBandSelected(SBYTE band);
    void HPFBandSelected();

public slots:
    void ExternalSelectPEQBand(UBYTE band);
    void ExternalSelectHPFBand();
    void ExternalResetSelectedBand();
    void BypassEvent();
    void SetFillSeparateCurves(bool separate);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    cPEQBand* CheckedBand(UBYTE band) const;
    template <typename T, typename Read>
    T BandValue(UBYTE index, Read read) const;
    void AddBand(const UBYTE* types, UBYTE count, UWORD minCode, UWORD maxCode, double minDB, double maxDB,
                 QColor colour);
    void UpdateGeometry();
    void ResizeBand(cPEQBand& band);
    void ComputeBand(cPEQBand& band);
    void DrawGrid();
    void DrawBandCurve(QPainter& painter, const cPEQBand& band) const;
    void DrawTotalCurve(QPainter& painter, bool filled) const;
    void DrawZeroLine(QPainter& painter) const;
    void SelectBand(int band, bool announce);

    std::unique_ptr<cParametricWidgetDriver> mParametricDriver;
    std::unique_ptr<cHPFWidgetDriver> mHPFDriver;
    bool mIsSetup = false;
    double mMinimumFrequency = 20.0;
    double mMaximumFrequency = 20000.0;
    int mNumberOfPoints = 0;
    int mGraphHeight = 0;
    double mPixelsPerDB = 1.0;
    std::vector<std::unique_ptr<cPEQBand>> mBands;
    int mSelectedBand = kNoBand;
    std::unique_ptr<cHPFBand> mHPFBand;
    std::vector<double> mOmega;
    std::vector<double> mOmegaSquared;
    std::vector<double> mTotalResponseDB;
    std::vector<float> mTotalCurveY;
    std::atomic<bool> mTotalDirty {true};
    UWORD mMinimumFrequencyCode;
    UWORD mMaximumFrequencyCode;
    int mMinimumDB = -20;
    int mMaximumDB = 20;
    std::atomic<bool> mBypassed {false};
    QPixmap mGridPixmap;
    bool mGridDirty = true;
    bool mFillSeparateCurves = false;
    bool mDecadeLabelsOnly = false;
    bool mFilterGrid = false;
    bool mAlternateGridColour = false;
    int mDragOffsetX = 0;
    int mDragOffsetY = 0;
};
