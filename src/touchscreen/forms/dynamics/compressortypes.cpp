/*
 * Answers lookups on two constant tables, compressor types and ratio steps, whose row order is the
 * numbering callers use. Type lookups go from row to type or name and back from type to row. A
 * controller value is reduced to a step, and the step then picks the text. The data list is filled
 * through the same text lookup, so both always show the same strings.
 */
#include "touchscreen/forms/dynamics/compressortypes.h"

#include <QCoreApplication>

namespace compressortypes {

const sCompressTypeRow kTypeTable[kNumberOfTypes] = {
    { COMPRESS_MANUAL_PEAK, QT_TRANSLATE_NOOP("Compressor Types", "Manual Peak") },
    { COMPRESS_MANUAL_RMS, QT_TRANSLATE_NOOP("Compressor Types", "Manual RMS") },
    { COMPRESS_AUTO_SLOW_OPTO, QT_TRANSLATE_NOOP("Compressor Types", "Auto Slow Opto") },
    { COMPRESS_AUTO_PUNCHBAG, QT_TRANSLATE_NOOP("Compressor Types", "Auto Punchbag") },
    { COMPRESS_16T, QT_TRANSLATE_NOOP("Compressor Types", "16T") },
    { COMPRESS_16VU, QT_TRANSLATE_NOOP("Compressor Types", "16 VU") },
};

// The position in this table is the step number, so inserting or reordering entries changes what
// an existing controller value means. The text is shortened while the number keeps the exact
// ratio: step 17 reads "2.3 : 1" but holds 2.25.
const sCompressorRatioStep kRatioSteps[kNumberOfRatioSteps] = {
    { "1  : 1", 1.0 },     { "1.03 : 1", 1.025 }, { "1.05 : 1", 1.05 }, { "1.07 : 1", 1.075 }, { "1.1 : 1", 1.1 },
    { "1.15 : 1", 1.15 },  { "1.2 : 1", 1.2 },    { "1.25 : 1", 1.25 }, { "1.3 : 1", 1.3 },    { "1.35 : 1", 1.35 },
    { "1.4 : 1", 1.4 },    { "1.5 : 1", 1.5 },    { "1.6 : 1", 1.6 },   { "1.7 : 1", 1.7 },    { "1.8 : 1", 1.8 },
    { "1.9 : 1", 1.9 },    { "2 : 1", 2.0 },      { "2.3 : 1", 2.25 },  { "2.5 : 1", 2.5 },    { "2.7 : 1", 2.75 },
    { "3 : 1", 3.0 },      { "3.3 : 1", 3.25 },   { "3.5 : 1", 3.5 },   { "3.7 : 1", 3.75 },   { "4 : 1", 4.0 },
    { "4.3 : 1", 4.25 },   { "4.5 : 1", 4.5 },    { "4.7 : 1", 4.75 },  { "5 : 1", 5.0 },      { "5.3 : 1", 5.25 },
    { "5.5 : 1", 5.5 },    { "5.7 : 1", 5.75 },   { "6 : 1", 6.0 },     { "7 : 1", 7.0 },      { "8 : 1", 8.0 },
    { "10 : 1", 10.0 },    { "12 : 1", 12.0 },    { "16 : 1", 16.0 },   { "20 : 1", 20.0 },    { "40 : 1", 40.0 },
    { "Infinity", 60.0 },
};

bool TypeOfRow(int row, eCompressType* type)
{
    if (row < 0 || row >= kNumberOfTypes)
        return false;
    *type = kTypeTable[row].mType;
    return true;
}

int RowOfType(int type)
{
    for (int row = 0; row < kNumberOfTypes; ++row) {
        if (kTypeTable[row].mType == type)
            return row;
    }
    return -1;
}

QString TypeName(int row)
{
    if (row < 0 || row >= kNumberOfTypes)
        return QString();
    // The table only marks its names for translation; the lookup happens on each call, so a
    // translator installed later takes effect.
    return QCoreApplication::translate("Compressor Types", kTypeTable[row].mName);
}

int RatioStepOfValue(UWORD value)
{
    // Integer division drops the remainder: 2560 to 2815 all give step 10, "1.4 : 1". The largest
    // UWORD, 65535, gives 255 and is held at step 40, "Infinity".
    const int step = value / kRatioStepSize;
    return step < kNumberOfRatioSteps ? step : kNumberOfRatioSteps - 1;
}

QString RatioText(int step)
{
    if (step < 0 || step >= kNumberOfRatioSteps)
        return QString();
    return QString::fromLatin1(kRatioSteps[step].mText);
}

const sDataList* RatioDataList()
{
    static const struct sRatioList
    {
        sRatioList()
        {
            for (int step = 0; step < kNumberOfRatioSteps; ++step) {
                mValues[step] = UWORD(step);
                mTexts[step] = RatioText(step);
            }
            // The list refers to the arrays beside it, so they must be filled and must live as
            // long as it does; the static object ensures both.
            mList = { mValues, mTexts, UWORD(kNumberOfRatioSteps) };
        }
        UWORD mValues[kNumberOfRatioSteps];
        QString mTexts[kNumberOfRatioSteps];
        sDataList mList;
    } ratios;
    return &ratios.mList;
}

} // namespace compressortypes
