/*
 * Holds the style and line tables that graphs draw from. The style object owns its font and gets
 * the text metrics either from the font descriptor at construction or later through EnsureMetrics.
 * The two line data types only keep pointers to tables that belong to someone else.
 */
#include "ui/meters/graphstyle.h"

#include "ui/constants/fontdescriptor.h"

#include <QFontMetrics>

sGraphStyleData::sGraphStyleData(const sFontDescriptor& font, int labelLeftMargin, int labelGap, int gridLabelGap,
                                 int bottomMargin, const QColor& minorLine, const QColor& majorLine,
                                 const QColor& background, const QColor& label)
    : mFont(new QFont(font.GetFont()))
    , mLabelLeftMargin(labelLeftMargin)
    , mLabelGap(labelGap)
    , mGridLabelGap(gridLabelGap)
    , mBottomMargin(bottomMargin)
    , mMinorLineColour(minorLine)
    , mMajorLineColour(majorLine)
    , mBackgroundColour(background)
    , mLabelColour(label)
{
    // Without valid metrics in the descriptor, EnsureMetrics has to run before the text height is
    // used. An ascent of 9 and a descent of 2 give a height of 12.
    if (font.AreMetricsValid()) {
        mMetricsValid = true;
        mAscent = font.GetAscent();
        mDescent = font.GetDescent();
        mTextHeight = mAscent + mDescent + 1;
    }
}

// Makes its own QFont, because each destructor deletes its font; sharing the pointer would delete
// it twice.
sGraphStyleData::sGraphStyleData(const sGraphStyleData& other)
    : mFont(other.mFont ? new QFont(*other.mFont) : nullptr)
    , mMetricsValid(other.mMetricsValid)
    , mAscent(other.mAscent)
    , mDescent(other.mDescent)
    , mTextHeight(other.mTextHeight)
    , mLabelLeftMargin(other.mLabelLeftMargin)
    , mLabelGap(other.mLabelGap)
    , mGridLabelGap(other.mGridLabelGap)
    , mBottomMargin(other.mBottomMargin)
    , mMinorLineColour(other.mMinorLineColour)
    , mMajorLineColour(other.mMajorLineColour)
    , mBackgroundColour(other.mBackgroundColour)
    , mLabelColour(other.mLabelColour)
{
}

sGraphStyleData::~sGraphStyleData()
{
    delete mFont;
}

// Measures the font at most once. Without a font it returns with the metrics still marked invalid.
void sGraphStyleData::EnsureMetrics()
{
    if (mMetricsValid || !mFont)
        return;
    const QFontMetrics metrics(*mFont);
    mAscent = metrics.ascent();
    mDescent = metrics.descent();
    mTextHeight = mAscent + mDescent + 1;
    mMetricsValid = true;
}

// The arrays are not copied and must outlive this object. Nothing here checks a count against its
// array, and the four counts are all plain ints, so swapped arguments compile without complaint.
sGainFreqGraphLineData::sGainFreqGraphLineData(const UWORD* frequencyLines, const int* gainLines,
                                               const UWORD* majorFrequencyLines, const int* majorGainLines,
                                               int frequencyLineCount, int gainLineCount, int majorFrequencyLineCount,
                                               int majorGainLineCount)
    : mFrequencyLines(frequencyLines)
    , mGainLines(gainLines)
    , mMajorFrequencyLines(majorFrequencyLines)
    , mMajorGainLines(majorGainLines)
    , mFrequencyLineCount(frequencyLineCount)
    , mGainLineCount(gainLineCount)
    , mMajorFrequencyLineCount(majorFrequencyLineCount)
    , mMajorGainLineCount(majorGainLineCount)
{
}

// The line data and label arrays are likewise kept by pointer and must stay alive as long as this
// object is used.
sGainFreqGraphLineDataWithLegend::sGainFreqGraphLineDataWithLegend(const sGainFreqGraphLineData* lineData,
                                                                   const sGraphAxisLabel* frequencyLabels,
                                                                   const sGraphAxisLabel* gainLabels,
                                                                   int frequencyLabelCount, int gainLabelCount)
    : mLineData(lineData)
    , mFrequencyLabels(frequencyLabels)
    , mGainLabels(gainLabels)
    , mFrequencyLabelCount(frequencyLabelCount)
    , mGainLabelCount(gainLabelCount)
{
}
