/*
 * Stores the settings of one band and marks the results that depend on them as out of date.
 * Nothing is calculated here: gain leads to the make-up flag, threshold and ratio to the
 * full-scale gain flag.
 */
#include "ui/fxgraphs/multibcompband.h"

#include <QMutexLocker>

cMultiBCompBand::cMultiBCompBand(const UBYTE* sectionIndices, UBYTE sectionCount, UBYTE bandIndex)
    : mSectionIndices(sectionIndices)
    , mSectionCount(sectionCount)
    , mBandIndex(bandIndex)
{
}

bool cMultiBCompBand::SetGain(double linearGain)
{
    if (linearGain == mGain)
        return false;
    mGain = linearGain;
    // Marked after the gain is stored, so a step that finds the flag set under the mutex also sees
    // the new gain.
    InvalidateMakeUp();
    return true;
}

void cMultiBCompBand::InvalidateMakeUp()
{
    QMutexLocker locker(&mGainMutex);
    mMakeUpDirty = true;
}

bool cMultiBCompBand::SetThreshold(double thresholdDB)
{
    if (thresholdDB == mThreshold)
        return false;
    mThreshold = thresholdDB;
    QMutexLocker locker(&mCompressionMutex);
    mFullScaleGainDirty = true;
    return true;
}

bool cMultiBCompBand::SetRatio(double ratioFactor)
{
    if (ratioFactor == mRatioFactor)
        return false;
    mRatioFactor = ratioFactor;
    QMutexLocker locker(&mCompressionMutex);
    mFullScaleGainDirty = true;
    return true;
}

void cMultiBCompBand::SetColour(const QColor& colour)
{
    mColour = colour;
    // The fill is the same colour at alpha 120 of 255, so overlapping bands show through each
    // other.
    mFillColour = QColor(colour.red(), colour.green(), colour.blue(), 120);
}

void cMultiBCompBand::SetNumPoints(UWORD count)
{
    mNumPoints = count;
    mResponse.assign(count, tMBCompComplex(0.0, 0.0));
    mCrossoverCurve.assign(count, 0.0);
    mMakeUpResponse.assign(count, tMBCompComplex(0.0, 0.0));
    mCompressedResponse.assign(count, tMBCompComplex(0.0, 0.0));
}
