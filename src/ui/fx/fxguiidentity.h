// Display texts of the effect panels that the program tables do not carry in screen form: the
// names of parameter types, programs and program slots, the multiband compressor's slope modes and
// attack/release types, and the value-name lists of the dynamic EQ widths and the multiband ratios.
// Static only; the UI manager holder builds the lists when it is made and destroys them with it
// (GUI thread).
#pragma once

#include "net/core/vxtypes.h"

#include "net/records/valueformat.h"
#include "net/records/valueinterpretation.h"

#include <QString>

struct sDataList;

// The multiband compressor's slope modes.
enum eMBCompSlopeMode : int
{
    MBC_SLOPE_6 = 0,
    MBC_SLOPE_18 = 1,
    MBC_SLOPE_24 = 2,
};

struct sMBCompAttackReleaseType
{
    UBYTE mType = 0;
    UBYTE mManual = 0; // 1 when the panel's manual attack and release settings apply
    QString mName;
};

class cFXGUIIdentity
{
public:
    cFXGUIIdentity() = delete;

    static constexpr int kNumberOfWidths = 33;
    static constexpr int kNumberOfRatios = 53;
    static constexpr int kNumberOfAttackReleaseTypes = 6;

    // The 12-character name of a parameter type (trailing blanks kept); a type past the table is
    // reported and gives the "Null" type's name.
    static QString GetParameterTypeName(ULONG type);
    // The first 19 characters of a program's name; an undefined program is reported and gives the
    // empty program's name.
    static QString GetProgramName(ULONG program);
    // A program slot's label: the type name (kind 0), a channel or band label before it (55 to 88),
    // the sub-parameter's own text (1 to 54, 89, 90), "Unhandled SubParam" from 91.
    static QString GetParameterName(ULONG type, ULONG kind);
    // What a user reads for a parameter type on a panel: a word or two in place of an abbreviated
    // table name ("Input HPF" for "DelayInHPF"), else the table name without its padding.
    static QString GetParameterTypeCaption(ULONG type);
    // What a user reads for a program slot on its panel: the type's caption after the channel or band
    // word of a composed kind (bands counted from 1: "Band 1 Band In"), the words of a sub-parameter
    // without the program's name ("Depth" on the flanger), else GetParameterName without padding.
    static QString GetParameterCaption(ULONG type, ULONG kind);
    // The value and units texts of a slot's value as a user reads it: through the step table the
    // effect handlers use for the parameter (a rate in Hz, a depth in ms, a level in dB) where it
    // has one, else through the value format of its type.
    static sValueAndUnitsText GetValueTexts(ULONG type, ULONG kind, UWORD value, const sVXCCFormat& format,
                                            double exponent);
    // "Slope 6", "Slope 18", "Slope 24"; any other mode is reported and gives "Unknown".
    static QString GetMBCSlopeName(eMBCompSlopeMode mode);
    // Type 0 to 5; a type above is reported and gives a manual record named "Unknown".
    static sMBCompAttackReleaseType GetMBCompAttackReleaseType(UBYTE type);

    // The value-name lists (null before BuildLookupTables and after DestroyLookupTables).
    static const sDataList* GetDynEQBellWidthTable();
    static const sDataList* GetDynEQShelfWidthTable();
    static const sDataList* GetMBCRatioTable();
    static void BuildLookupTables();
    static void DestroyLookupTables();
};
