// One band of the multiband compressor display: the cascade of its crossover sections, its
// make-up gain, threshold and ratio, and the per-point results the graphs draw. Each result has
// a dirty flag; the display's calculation steps recompute only what is marked.
#pragma once

#include "ui/fxgraphs/multibcompsplanepeqband.h"

#include <QColor>
#include <QMutex>

class cMultiBCompBand
{
public:
    cMultiBCompBand(const UBYTE* sectionIndices, UBYTE sectionCount, UBYTE bandIndex);
    virtual ~cMultiBCompBand() = default;

    // Each returns false for an unchanged value; a new one marks its step dirty.
    bool SetGain(double linearGain);
    bool SetThreshold(double thresholdDB);
    bool SetRatio(double ratioFactor);
    void SetColour(const QColor& colour);
    // Reallocates the four arrays (all zero); the dirty flags stay as they are.
    void SetNumPoints(UWORD count);
    // Marks the make-up step dirty under its mutex (a gain or band state change).
    void InvalidateMakeUp();

    double GetGain() const { return mGain; }
    double GetThreshold() const { return mThreshold; }
    double GetRatioFactor() const { return mRatioFactor; }
    UBYTE GetBandIndex() const { return mBandIndex; }
    const UBYTE* GetSectionIndices() const { return mSectionIndices; }
    UBYTE GetSectionCount() const { return mSectionCount; }
    UWORD GetNumPoints() const { return mNumPoints; }
    const QColor& GetColour() const { return mColour; }
    const QColor& GetFillColour() const { return mFillColour; }

    QMutex mGainMutex;
    QMutex mCompressionMutex;
    tMBCompComplex mFullScaleGain { 0.0, 0.0 };
    std::vector<tMBCompComplex> mResponse;
    std::vector<double> mCrossoverCurve;
    std::vector<tMBCompComplex> mMakeUpResponse;
    std::vector<tMBCompComplex> mCompressedResponse;
    bool mActive = false;
    bool mResponseDirty = true;
    bool mCrossoverCurveDirty = true;
    bool mMakeUpDirty = true;
    bool mFullScaleGainDirty = true;
    bool mCompressedDirty = true;

private:
    const UBYTE* mSectionIndices;
    UBYTE mSectionCount;
    UBYTE mBandIndex;
    double mGain = 1.0;
    double mThreshold = 0.0;
    double mRatioFactor = 0.0;
    UWORD mNumPoints = 0;
    QColor mColour;
    QColor mFillColour;
};
