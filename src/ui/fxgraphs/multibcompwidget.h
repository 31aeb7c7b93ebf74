// The graph area of the three- and four-band compressor panels. Owns the crossover network's
// sections and the bands, the frequency point grid (one point per pixel column, 10 Hz to 20 kHz)
// and the pixel scales, lays out its two graphs (gain curve above, crossover below, split at three
// quarters) and offers one setter per effect parameter that changes the picture. Setters only
// store values and mark what is dirty; the graphs recompute while they paint. A crossover that
// comes closer than a factor of 2.414 to a neighbour is limited before it is shown.
#pragma once

#include "ui/fxgraphs/multibcompband.h"
#include "ui/fxgraphs/multibcompsplanepeqband.h"
#include "ui/meters/graphstyle.h"

#include <QMutex>
#include <QWidget>
#include <memory>
#include <vector>

class QPixmap;
class cMultiBCompCrossOverWidget;
class cMultiBCompOverallGainCurveWidget;

class cMultiBCompWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr UWORD kMinimumCode = 6091;  // 10 Hz
    static constexpr UWORD kMaximumCode = 56621; // 20 kHz
    // The band layout value that builds three bands; any other builds four.
    static constexpr int kThreeBandLayout = 1;

    cMultiBCompWidget(const char* meterObjectName, int bandLayout, const sGraphStyleData& style,
                      const sGainFreqGraphLineData& lines, QWidget* parent);
    ~cMultiBCompWidget() override;

    // Ratio index 0 to 52 of the effect's ratio parameter.
    void SetRatio(UBYTE band, UWORD ratioIndex);
    void SetGain(UBYTE band, double gainDB);
    // The threshold as the panel's level word: 1/256 dB with 4608 meaning 0 dB.
    void SetThreshold(UBYTE band, double value);
    void SetBandActive(UBYTE band, bool active);
    void SetSlopeMode(eMBCompSlopeMode mode);
    void SetBypass(bool bypass);
    // The crossover that changed and the current codes of all crossovers, low to high.
    void SetCrossoverFrequencies(UBYTE crossover, UWORD code0, UWORD code1);
    void SetCrossoverFrequencies(UBYTE crossover, UWORD code0, UWORD code1, UWORD code2);

    UBYTE GetBandCount() const { return mBandCount; }
    UBYTE GetSectionCount() const { return mSectionCount; }
    UWORD GetNumPoints() const { return mNumPoints; }
    cMultiBCompBand* GetBand(int band) const { return mBands[static_cast<std::size_t>(band)].get(); }
    cMultiBCompSPlanePEQBand* GetSection(int position) const
    {
        return mSections[static_cast<std::size_t>(position)].get();
    }
    eMBCompSlopeMode GetSlopeMode() const { return mSlopeMode; }
    double GetCrossoverPixelsPerDB() const { return mCrossoverPixelsPerDB; }
    double GetGainCurvePixelsPerDB() const { return mGainCurvePixelsPerDB; }
    cMultiBCompCrossOverWidget* GetCrossOverGraph() const { return mCrossOverGraph; }
    cMultiBCompOverallGainCurveWidget* GetGainCurveGraph() const { return mGainCurveGraph; }
    const std::vector<double>& GetOmega() const { return mOmega; }

    // Pixel mappings of the two graphs.
    double FrequencyCodeToX(UWORD code) const;
    double CrossoverGainToY(double levelDB) const;
    double GainCurveGainToY(double levelDB) const;

    // The calculation chain; each step does only what its flags mark.
    void UpdateSectionResponses();
    void UpdateCrossoverCurves();
    void UpdateGainCurves();

    // Fills a graph's background pixmap: the third style colour, the first set of grid lines in
    // the first colour, the second set over it in the second colour. crossover chooses the level
    // mapping.
    void DrawGraphBackground(QPixmap* pixmap, const QSize& size, const sGraphStyleData& style,
                             const sGainFreqGraphLineData& lines, bool crossover) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Kept for derived displays; nothing calls it.
    virtual void UpdateDisplay() {}

private:
    void LayoutGraphs();
    void UpdatePointFrequencies();
    void EvaluateSection(cMultiBCompSPlanePEQBand& section);
    void UpdateBandResponse(cMultiBCompBand& band);
    void UpdateBandCrossoverCurve(cMultiBCompBand& band);
    void UpdateBandMakeUp(cMultiBCompBand& band);
    void UpdateBandFullScaleGain(cMultiBCompBand& band);
    void UpdateBandCompressed(cMultiBCompBand& band);
    // Moves the changed crossover's four sections to the code and repaints.
    void MoveCrossover(UBYTE crossover, UWORD code);
    bool BandInRange(UBYTE band) const;

    UBYTE mSectionCount;
    UBYTE mBandCount;
    std::vector<std::unique_ptr<cMultiBCompSPlanePEQBand>> mSections;
    std::vector<std::unique_ptr<cMultiBCompBand>> mBands;
    QMutex mMutex; // the slope mode, the section frequencies and the sections' coefficient flags
    eMBCompSlopeMode mSlopeMode = kMBCompSlope6;
    cMultiBCompCrossOverWidget* mCrossOverGraph = nullptr;
    cMultiBCompOverallGainCurveWidget* mGainCurveGraph = nullptr;
    UWORD mNumPoints = 0;
    double mCrossoverPixelsPerDB = 1.0;
    double mGainCurvePixelsPerDB = 1.0;
    std::vector<double> mOmega;
    std::vector<double> mOmegaSquared;
};
