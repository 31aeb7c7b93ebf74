// The compressor types of the compressor page's type list and the 41 ratio steps of its ratio
// field. A list row becomes a type through the type table and a type becomes a row by searching
// it; the ratio travels on the network as step x 256.
#pragma once

#include "model/processing/compresstype.h"
#include "ui/utility/kivuiutility.h"

#include "net/core/vxtypes.h"

#include <QString>

struct sCompressTypeRow
{
    eCompressType mType;
    const char* mName; // translated in the context "Compressor Types"
};

struct sCompressorRatioStep
{
    const char* mText;
    double mRatio;
};

namespace compressortypes {

inline constexpr int kNumberOfTypes = 6;
inline constexpr int kNumberOfRatioSteps = 41;
inline constexpr UWORD kRatioStepSize = 256;

extern const sCompressTypeRow kTypeTable[kNumberOfTypes];
extern const sCompressorRatioStep kRatioSteps[kNumberOfRatioSteps];

// The type of a list row; false for a row outside the table (-1 when nothing is selected).
bool TypeOfRow(int row, eCompressType* type);
// The first row of the type, or -1.
int RowOfType(int type);
// The translated name of a row ("" outside the table).
QString TypeName(int row);
// The ratio step a controller value stands for (value / 256, at most the last step).
int RatioStepOfValue(UWORD value);
QString RatioText(int step);
// The ratio steps as a data list: data i is step i, with its text (GUI thread, built on first use).
const sDataList* RatioDataList();

} // namespace compressortypes
