/*
 * Holds the state of one EQ band and converts its limits and handle to pixels through the owning
 * graph. The setters store values; SetType and SetSampleCount also tell the owner that the
 * response must be computed again. Sizing comes first: SetSampleCount allocates the arrays,
 * refreshes the pixel limits and marks the band initialised. Frequency, handle and gain flag are
 * each read and written under their own mutex.
 */
#include "ui/dyneqgraph/dyneqband.h"

#include "ui/dyneqgraph/dyneqwidget.h"
#include "ui/utility/widgetutility.h"

#include <algorithm>

cDynEQBand::cDynEQBand(cDynEQWidget* owner, int index)
    : mOwner(owner)
    , mIndex(index)
{
}

cDynEQBand::~cDynEQBand() = default;

void cDynEQBand::SetLimits(UWORD minFrequency, UWORD maxFrequency, SWORD minGain, SWORD maxGain)
{
    mMinFrequency = minFrequency;
    mMaxFrequency = maxFrequency;
    // The factor is 1/256, which turns Q8.8 into dB: 3840 becomes 15.0.
    mMinGain = minGain * 0.00390625;
    mMaxGain = maxGain * 0.00390625;
    UpdateLimitPixels();
}

// The pixel limits depend on the owner's current size, so they go stale on a resize until
// SetSampleCount calls this again. Pixel y grows downwards, so the highest gain gives the top
// edge.
void cDynEQBand::UpdateLimitPixels()
{
    mXMin = static_cast<int>(mOwner->FreqToX(mMinFrequency));
    mXMax = static_cast<int>(mOwner->FreqToX(mMaxFrequency));
    mYTop = static_cast<int>(mOwner->DBToY(mMaxGain));
    mYBottom = static_cast<int>(mOwner->DBToY(mMinGain));
}

void cDynEQBand::SetColours(const QColor& main, const QColor& dark, const QColor& fill)
{
    mMainColour = main;
    mDarkColour = dark;
    mFillColour = fill;
    UpdateLater(mOwner);
}

void cDynEQBand::SetFrequency(UWORD code)
{
    const UWORD clamped = code < mMinFrequency ? mMinFrequency : (code > mMaxFrequency ? mMaxFrequency : code);
    std::lock_guard<std::mutex> lock(mFrequencyMutex);
    mFrequency = clamped;
}

UWORD cDynEQBand::GetFrequency()
{
    std::lock_guard<std::mutex> lock(mFrequencyMutex);
    return mFrequency;
}

void cDynEQBand::SetType(eDynEQBandType type)
{
    mType = type;
    // Before the first sizing there is nothing to recompute, and the response flag starts out
    // dirty, so the type is picked up anyway.
    if (mInitialised) {
        mOwner->BandChanged(mIndex, true);
    }
}

void cDynEQBand::SetSampleCount(int count)
{
    count = std::max(count, 0);
    mSampleCount = count;
    // Both curves start as a flat line at 0 dB until the graph computes them.
    const double y0 = static_cast<int>(mOwner->DBToY(0.0));
    mResponse.assign(static_cast<size_t>(count), std::complex<double>(0.0, 0.0));
    mLiveCurve.assign(static_cast<size_t>(count), y0);
    mRangeCurve.assign(static_cast<size_t>(count), y0);
    UpdateLimitPixels();
    // Worked out before the handle lock is taken, so the frequency mutex inside GetFrequency is
    // not held together with the handle mutex.
    const double handleX = mOwner->FreqToX(GetFrequency());
    const double handleY = mOwner->DBToY(mRangeGain);
    {
        std::lock_guard<std::mutex> lock(mHandleMutex);
        mHandleX = handleX;
        mHandleY = handleY;
        ClampHandle();
    }
    mInitialised = true;
    mOwner->BandChanged(mIndex, true);
}

void cDynEQBand::SetHandleX(double x, bool clamp)
{
    std::lock_guard<std::mutex> lock(mHandleMutex);
    mHandleX = x;
    if (clamp) {
        ClampHandle();
    }
}

void cDynEQBand::SetHandleY(double y)
{
    std::lock_guard<std::mutex> lock(mHandleMutex);
    mHandleY = y;
}

double cDynEQBand::GetHandleX()
{
    std::lock_guard<std::mutex> lock(mHandleMutex);
    return mHandleX;
}

double cDynEQBand::GetHandleY()
{
    std::lock_guard<std::mutex> lock(mHandleMutex);
    return mHandleY;
}

// Relies on mYTop being the smaller y value. The limits are whole pixels, so a clamped handle
// lands on a pixel edge.
void cDynEQBand::ClampHandle()
{
    if (mHandleX > mXMax) {
        mHandleX = mXMax;
    } else if (mHandleX < mXMin) {
        mHandleX = mXMin;
    }
    if (mHandleY > mYBottom) {
        mHandleY = mYBottom;
    } else if (mHandleY < mYTop) {
        mHandleY = mYTop;
    }
}

QRect cDynEQBand::GetHandleRect()
{
    std::lock_guard<std::mutex> lock(mHandleMutex);
    // A 12 pixel square around the handle: a handle at (100, 50) gives a left top corner of (94,
    // 44).
    return QRect(static_cast<int>(mHandleX - 6.0), static_cast<int>(mHandleY - 6.0), 12, 12);
}

void cDynEQBand::MarkGainDirty()
{
    std::lock_guard<std::mutex> lock(mGainMutex);
    mGainDirty = true;
}

bool cDynEQBand::IsGainDirty()
{
    std::lock_guard<std::mutex> lock(mGainMutex);
    return mGainDirty;
}
