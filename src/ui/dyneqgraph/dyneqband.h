// One band of the dynamic EQ as its response graph sees it: the filter (type, centre or corner
// frequency, Q), the dynamics (threshold, ratio, above or below), the band's limits in parameter
// and pixel units, its handle, its per-column response and curves, its colours and the flags that
// say what must be recomputed. The graph (cDynEQWidget) creates, sizes, computes and draws its
// bands; a band only keeps state and asks its owner for coordinate conversions.
//
// Threads: the frequency, the handle and the gain-dirty flag are each guarded by their own mutex
// (panel setters and the graph's paint may meet on them); everything else is GUI-thread only.
#pragma once

#include "net/core/vxtypes.h"

#include <QColor>
#include <QRect>
#include <complex>
#include <mutex>
#include <vector>

class cDynEQWidget;

class cDynEQBand
{
public:
    enum eDynEQBandType : int
    {
        Bell = 0,
        LowShelf = 1,
        HighShelf = 2,
    };

    cDynEQBand(cDynEQWidget* owner, int index);
    virtual ~cDynEQBand();
    cDynEQBand(const cDynEQBand&) = delete;
    cDynEQBand& operator=(const cDynEQBand&) = delete;

    // Gains are Q8.8 dB (3840 = +15 dB).
    void SetLimits(UWORD minFrequency, UWORD maxFrequency, SWORD minGain, SWORD maxGain);
    void UpdateLimitPixels();
    void SetColours(const QColor& main, const QColor& dark, const QColor& fill);
    // Clamped into the band's limits; recomputing and repainting is the caller's business.
    void SetFrequency(UWORD code);
    void SetType(eDynEQBandType type);
    // Re-allocates the per-column arrays for a new graph width and puts the handle back on the
    // band's frequency and range gain.
    void SetSampleCount(int count);
    void SetHandleX(double x, bool clamp);
    void SetHandleY(double y);
    QRect GetHandleRect();
    void MarkGainDirty();

    int GetIndex() const { return mIndex; }
    bool IsInitialised() const { return mInitialised; }
    UWORD GetFrequency();
    UWORD GetMinFrequency() const { return mMinFrequency; }
    UWORD GetMaxFrequency() const { return mMaxFrequency; }
    double GetMinGain() const { return mMinGain; }
    double GetMaxGain() const { return mMaxGain; }
    int GetXMin() const { return mXMin; }
    int GetXMax() const { return mXMax; }
    int GetYTop() const { return mYTop; }
    int GetYBottom() const { return mYBottom; }
    bool IsAbove() const { return mAbove; }
    double GetRatioG() const { return mRatioG; }
    double GetThreshdBFS() const { return mThreshdBFS; }
    double GetRangeGain() const { return mRangeGain; }
    SWORD GetLiveGain() const { return mLiveGain; }
    int GetQ() const { return mQ; }
    eDynEQBandType GetType() const { return mType; }
    int GetSampleCount() const { return mSampleCount; }
    const std::vector<std::complex<double>>& GetResponse() const { return mResponse; }
    const std::vector<double>& GetLiveCurve() const { return mLiveCurve; }
    const std::vector<double>& GetRangeCurve() const { return mRangeCurve; }
    double GetHandleX();
    double GetHandleY();
    const QColor& GetMainColour() const { return mMainColour; }
    const QColor& GetDarkColour() const { return mDarkColour; }
    const QColor& GetFillColour() const { return mFillColour; }
    bool IsGainDirty();
    bool IsResponseDirty() const { return mResponseDirty; }
    bool IsRangeCurveDirty() const { return mRangeCurveDirty; }
    bool IsActive() const { return mActive; }

private:
    friend class cDynEQWidget;

    // The caller holds mHandleMutex.
    void ClampHandle();

    cDynEQWidget* mOwner;
    int mIndex;
    bool mInitialised = false;
    std::mutex mGainMutex;      // mGainDirty
    std::mutex mFrequencyMutex; // mFrequency
    std::mutex mHandleMutex;    // mHandleX, mHandleY
    UWORD mMinFrequency = 0;
    UWORD mMaxFrequency = 0;
    double mMinGain = 0.0;
    double mMaxGain = 0.0;
    int mXMin = 0;
    int mXMax = 0;
    int mYTop = 0;
    int mYBottom = 0;
    bool mAbove = false;
    double mRatioG = 0.0;
    double mThreshdBFS = 0.0;
    double mRangeGain = 0.0;
    SWORD mLiveGain = 0;
    UWORD mFrequency = 36707; // 1 kHz
    int mQ = 1;               // Q x 256
    eDynEQBandType mType = Bell;
    std::vector<std::complex<double>> mResponse;
    int mSampleCount = 0;
    std::vector<double> mLiveCurve;
    std::vector<double> mRangeCurve;
    double mHandleX = 0.0;
    double mHandleY = 0.0;
    QColor mMainColour { 255, 0, 0, 255 };
    QColor mDarkColour { 255, 0, 0, 255 };
    QColor mFillColour { 255, 0, 0, 255 };
    bool mGainDirty = true;
    bool mResponseDirty = true;
    bool mRangeCurveDirty = true;
    bool mActive = false;
};
