// How a gain-over-frequency graph of the effect panels is dressed: the label font with its
// measured metrics, four spacings and four colours (sGraphStyleData); the grid lines
// (sGainFreqGraphLineData); and the axis labels (sGainFreqGraphLineDataWithLegend). Frequencies
// are log frequency codes, gains whole decibels. Widgets keep their own copies; the line and label
// tables are constants of the panels and are never owned.
#pragma once

#include "net/core/vxtypes.h"

#include <QColor>
#include <QFont>
#include <QString>

struct sFontDescriptor;

struct sGraphStyleData
{
    sGraphStyleData(const sFontDescriptor& font, int labelLeftMargin, int labelGap, int gridLabelGap,
                    int bottomMargin, const QColor& minorLine, const QColor& majorLine, const QColor& background,
                    const QColor& label);
    // Deep: the copy owns a font of its own (none when the source has none).
    sGraphStyleData(const sGraphStyleData& other);
    // Assignment would have to replace the owned font; styles are never assigned.
    sGraphStyleData& operator=(const sGraphStyleData&) = delete;
    virtual ~sGraphStyleData();

    // Measures the font once (ascent, descent, their sum + 1) when the metrics are not valid yet.
    void EnsureMetrics();

    QFont* mFont = nullptr; // owned
    bool mMetricsValid = false;
    int mAscent = 0;
    int mDescent = 0;
    int mTextHeight = 0;
    int mLabelLeftMargin = 0;
    int mLabelGap = 0;
    int mGridLabelGap = 0;
    int mBottomMargin = 0;
    QColor mMinorLineColour;
    QColor mMajorLineColour;
    QColor mBackgroundColour;
    QColor mLabelColour;
};

struct sGainFreqGraphLineData
{
    sGainFreqGraphLineData(const UWORD* frequencyLines, const int* gainLines, const UWORD* majorFrequencyLines,
                           const int* majorGainLines, int frequencyLineCount, int gainLineCount,
                           int majorFrequencyLineCount, int majorGainLineCount);
    sGainFreqGraphLineData(const sGainFreqGraphLineData&) = default;
    virtual ~sGainFreqGraphLineData() = default;

    const UWORD* mFrequencyLines;
    const int* mGainLines;
    const UWORD* mMajorFrequencyLines;
    const int* mMajorGainLines;
    int mFrequencyLineCount;
    int mGainLineCount;
    int mMajorFrequencyLineCount;
    int mMajorGainLineCount;
};

struct sGraphAxisLabel
{
    int mValue = 0; // a frequency code or a gain in dB
    QString mText;
};

struct sGainFreqGraphLineDataWithLegend
{
    sGainFreqGraphLineDataWithLegend(const sGainFreqGraphLineData* lineData, const sGraphAxisLabel* frequencyLabels,
                                     const sGraphAxisLabel* gainLabels, int frequencyLabelCount, int gainLabelCount);
    sGainFreqGraphLineDataWithLegend(const sGainFreqGraphLineDataWithLegend&) = default;
    virtual ~sGainFreqGraphLineDataWithLegend() = default;

    const sGainFreqGraphLineData* mLineData;
    const sGraphAxisLabel* mFrequencyLabels;
    const sGraphAxisLabel* mGainLabels;
    int mFrequencyLabelCount;
    int mGainLabelCount;
};
