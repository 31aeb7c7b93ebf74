// The shared fonts: 18 families, 65 fonts and one font descriptor per font, in the order of the
// font table. A font is named FONT_ + family key + point size (+ LIGHT, DEMIBOLD or BOLD for a set
// weight, ITALIC for italic); its descriptor FD_ + the same. The families keep the names the pages
// ask for; the substitutes that stand in for them are in resources/fonts.csv.
//
// Fonts and descriptors are defined once (fonts.cpp) and constant-initialised; their QFont is made
// on first use (see fontdescriptor.h). Widgets hold pointers to the descriptors for their whole
// life; descriptors are never made at run time for shared use.
#pragma once

#include "ui/constants/fontdescriptor.h"

#include <QLatin1String>
#include <array>

// Font families, in definition order. "MS Shell Dlg 2" is the platform's dialog font.
inline constexpr QLatin1String FAMILY_ARIAL { "Arial" };
// A family of its own for the font table: forcings are looked up by the whole name, so what is
// forced on "Arial" does not reach "Arial Narrow". Changing a letter or the case of one of these
// strings would lose its forcing.
inline constexpr QLatin1String FAMILY_ARIAL_NARROW { "Arial Narrow" };
// "Bold" here, like "Black" in the next name, belongs to the family name and sets no weight. The
// weight of a font is a separate argument of cSharedFont.
inline constexpr QLatin1String FAMILY_ARIAL_ROUNDED { "Arial Rounded MT Bold" };
inline constexpr QLatin1String FAMILY_ARIAL_BLACK { "Arial Black" };
inline constexpr QLatin1String FAMILY_SHELL_DIALOG { "MS Shell Dlg 2" };
// The three Swis721 faces are told apart by family name and not by a stretch set on one family, so
// the font table can force a different weight or stretch on each.
inline constexpr QLatin1String FAMILY_SWIS_BLKCN { "Swis721 BlkCn BT" };
inline constexpr QLatin1String FAMILY_SWIS_LTCN { "Swis721 LtCn BT" };
inline constexpr QLatin1String FAMILY_SWIS_CN { "Swis721 Cn BT" };
// The key ERAS_TEE only serves the C++ names; the string is what reaches QFont and the forcing
// lookup. It shares nothing with "Eras Medium ITC" there, as the two strings differ.
inline constexpr QLatin1String FAMILY_ERAS_TEE { "ErasItcTEEMed" };
inline constexpr QLatin1String FAMILY_ERAS_MEDIUM { "Eras Medium ITC" };
// A QLatin1String is a pointer and a length into a literal, which lives as long as the program.
// That lets a cSharedFont keep it and still be constant-initialised; the QString is only made when
// the font is built.
inline constexpr QLatin1String FAMILY_HANDWRITING { "Handwriting" };
inline constexpr QLatin1String FAMILY_GOOD_TIMES { "Good Times" };
inline constexpr QLatin1String FAMILY_GF_ORDNER { "GF Ordner Inverted" };
inline constexpr QLatin1String FAMILY_MICROGRAMMA { "MicrogrammaDEEBolExt" };
inline constexpr QLatin1String FAMILY_DIGITAL7 { "Digital-7" };
// Forcings for "Digital-7" do not apply here, although that name is the beginning of this one.
inline constexpr QLatin1String FAMILY_DIGITAL7_MONO { "Digital-7 Mono" };
inline constexpr QLatin1String FAMILY_RAAVI { "Raavi" };
inline constexpr QLatin1String FAMILY_BRADLEY_HAND { "Bradley Hand ITC TT" };

// Fonts, in definition order.
extern const cSharedFont FONT_ARIAL_6_BOLD;
// Without extern, a const object at namespace scope would be private to each source file. With it,
// all users share one object, and so one QFont built once; cSharedFont cannot be copied.
extern const cSharedFont FONT_ARIAL_7_BOLD;
extern const cSharedFont FONT_ARIAL_8;
// The weight in a name is the one asked for. Were a weight forced on Arial, this font, the plain
// one and the bold one at 8 points would all be built with the forced weight, while GetWeight
// would still return the original request.
extern const cSharedFont FONT_ARIAL_8_DEMIBOLD;
extern const cSharedFont FONT_ARIAL_8_BOLD;
extern const cSharedFont FONT_ARIAL_9;
extern const cSharedFont FONT_ARIAL_9_BOLD;
extern const cSharedFont FONT_ARIAL_10;
extern const cSharedFont FONT_ARIAL_12;
extern const cSharedFont FONT_ARIAL_14_BOLD;
extern const cSharedFont FONT_ARIAL_20_BOLD;
extern const cSharedFont FONT_ARIAL_24_BOLD;
// Arial takes positions 0 to 11 of FONT_TABLE, so this font is at 12. A font inserted further up
// moves every later position, in both tables.
extern const cSharedFont FONT_ARIAL_NARROW_8_DEMIBOLD;
extern const cSharedFont FONT_ARIAL_NARROW_12_BOLD;
extern const cSharedFont FONT_ARIAL_ROUNDED_7;
extern const cSharedFont FONT_ARIAL_BLACK_10;
extern const cSharedFont FONT_SHELL_DIALOG_9;
extern const cSharedFont FONT_SHELL_DIALOG_11;
// This family fills positions 18 to 29. Sizes 7 to 16 are there without a gap, at position size +
// 11 (10 points is at 21); 20 and 24 points follow at 28 and 29, outside that pattern.
extern const cSharedFont FONT_SWIS_BLKCN_7;
extern const cSharedFont FONT_SWIS_BLKCN_8;
extern const cSharedFont FONT_SWIS_BLKCN_9;
extern const cSharedFont FONT_SWIS_BLKCN_10;
extern const cSharedFont FONT_SWIS_BLKCN_11;
extern const cSharedFont FONT_SWIS_BLKCN_12;
extern const cSharedFont FONT_SWIS_BLKCN_13;
extern const cSharedFont FONT_SWIS_BLKCN_14;
extern const cSharedFont FONT_SWIS_BLKCN_15;
extern const cSharedFont FONT_SWIS_BLKCN_16;
extern const cSharedFont FONT_SWIS_BLKCN_20;
extern const cSharedFont FONT_SWIS_BLKCN_24;
extern const cSharedFont FONT_SWIS_LTCN_11;
extern const cSharedFont FONT_SWIS_LTCN_12;
extern const cSharedFont FONT_SWIS_LTCN_13;
extern const cSharedFont FONT_SWIS_LTCN_14;
// The one font here named as italic. A weight forced on the family would replace the light one but
// leave the italic, since MakeSharedFamilyFont passes that flag through unchanged.
extern const cSharedFont FONT_SWIS_LTCN_14_LIGHT_ITALIC;
extern const cSharedFont FONT_SWIS_CN_6;
extern const cSharedFont FONT_SWIS_CN_7;
extern const cSharedFont FONT_SWIS_CN_8;
extern const cSharedFont FONT_SWIS_CN_9;
extern const cSharedFont FONT_SWIS_CN_10;
// The bold fonts come after all the plain ones of this family, so the sizes start again at 6.
// Arial is ordered the other way, by size first and weight second. There is no bold 9 to match the
// plain one.
extern const cSharedFont FONT_SWIS_CN_6_BOLD;
extern const cSharedFont FONT_SWIS_CN_7_BOLD;
extern const cSharedFont FONT_SWIS_CN_8_BOLD;
extern const cSharedFont FONT_SWIS_CN_10_BOLD;
extern const cSharedFont FONT_SWIS_CN_12_BOLD;
extern const cSharedFont FONT_ERAS_TEE_14;
// Smaller than the font before it for the same reason: fonts with a set weight follow the plain
// ones, whatever their size.
extern const cSharedFont FONT_ERAS_TEE_10_BOLD;
extern const cSharedFont FONT_ERAS_TEE_12_BOLD;
extern const cSharedFont FONT_ERAS_MEDIUM_10_BOLD;
extern const cSharedFont FONT_HANDWRITING_20;
extern const cSharedFont FONT_HANDWRITING_24;
extern const cSharedFont FONT_GOOD_TIMES_10;
extern const cSharedFont FONT_GOOD_TIMES_11;
extern const cSharedFont FONT_GF_ORDNER_9;
extern const cSharedFont FONT_GF_ORDNER_10;
extern const cSharedFont FONT_GF_ORDNER_13;
extern const cSharedFont FONT_MICROGRAMMA_10;
extern const cSharedFont FONT_DIGITAL7_12;
extern const cSharedFont FONT_DIGITAL7_13;
extern const cSharedFont FONT_DIGITAL7_20;
extern const cSharedFont FONT_DIGITAL7_MONO_36;
extern const cSharedFont FONT_RAAVI_7_BOLD;
extern const cSharedFont FONT_RAAVI_8_BOLD;
extern const cSharedFont FONT_BRADLEY_HAND_12_BOLD;
// The last font, at position 64. Adding one takes a declaration here, its descriptor below, an
// entry at the same position in both tables and a larger array size in each.
extern const cSharedFont FONT_BRADLEY_HAND_14_BOLD;

// Font descriptors, one per font, in the same order.
extern const sFontDescriptor FD_ARIAL_6_BOLD;
// A descriptor built from a shared font stores only that font's address, so it can be
// constant-initialised before any QFont exists. On first use it makes its own QFont from the
// shared one; the two are separate objects with the same settings.
extern const sFontDescriptor FD_ARIAL_7_BOLD;
extern const sFontDescriptor FD_ARIAL_8;
// Styles compare descriptors by address. A second descriptor made from the same font would count
// as a different font and would measure its metrics again, so use these objects and do not make
// equal ones.
extern const sFontDescriptor FD_ARIAL_8_DEMIBOLD;
extern const sFontDescriptor FD_ARIAL_8_BOLD;
extern const sFontDescriptor FD_ARIAL_9;
extern const sFontDescriptor FD_ARIAL_9_BOLD;
extern const sFontDescriptor FD_ARIAL_10;
extern const sFontDescriptor FD_ARIAL_12;
extern const sFontDescriptor FD_ARIAL_14_BOLD;
extern const sFontDescriptor FD_ARIAL_20_BOLD;
extern const sFontDescriptor FD_ARIAL_24_BOLD;
extern const sFontDescriptor FD_ARIAL_NARROW_8_DEMIBOLD;
extern const sFontDescriptor FD_ARIAL_NARROW_12_BOLD;
extern const sFontDescriptor FD_ARIAL_ROUNDED_7;
extern const sFontDescriptor FD_ARIAL_BLACK_10;
extern const sFontDescriptor FD_SHELL_DIALOG_9;
extern const sFontDescriptor FD_SHELL_DIALOG_11;
// Narrowing labels leaves these untouched: cFittedLabelStyles makes a descriptor of its own for
// the narrowed font, and the shared one keeps its width for its other users.
extern const sFontDescriptor FD_SWIS_BLKCN_7;
extern const sFontDescriptor FD_SWIS_BLKCN_8;
extern const sFontDescriptor FD_SWIS_BLKCN_9;
extern const sFontDescriptor FD_SWIS_BLKCN_10;
extern const sFontDescriptor FD_SWIS_BLKCN_11;
extern const sFontDescriptor FD_SWIS_BLKCN_12;
extern const sFontDescriptor FD_SWIS_BLKCN_13;
extern const sFontDescriptor FD_SWIS_BLKCN_14;
extern const sFontDescriptor FD_SWIS_BLKCN_15;
extern const sFontDescriptor FD_SWIS_BLKCN_16;
extern const sFontDescriptor FD_SWIS_BLKCN_20;
extern const sFontDescriptor FD_SWIS_BLKCN_24;
extern const sFontDescriptor FD_SWIS_LTCN_11;
extern const sFontDescriptor FD_SWIS_LTCN_12;
extern const sFontDescriptor FD_SWIS_LTCN_13;
extern const sFontDescriptor FD_SWIS_LTCN_14;
// The italic survives the step from font to descriptor because DescriptorFontFrom sets it for
// every source style other than normal.
extern const sFontDescriptor FD_SWIS_LTCN_14_LIGHT_ITALIC;
extern const sFontDescriptor FD_SWIS_CN_6;
extern const sFontDescriptor FD_SWIS_CN_7;
extern const sFontDescriptor FD_SWIS_CN_8;
extern const sFontDescriptor FD_SWIS_CN_9;
extern const sFontDescriptor FD_SWIS_CN_10;
extern const sFontDescriptor FD_SWIS_CN_6_BOLD;
extern const sFontDescriptor FD_SWIS_CN_7_BOLD;
extern const sFontDescriptor FD_SWIS_CN_8_BOLD;
extern const sFontDescriptor FD_SWIS_CN_10_BOLD;
extern const sFontDescriptor FD_SWIS_CN_12_BOLD;
extern const sFontDescriptor FD_ERAS_TEE_14;
extern const sFontDescriptor FD_ERAS_TEE_10_BOLD;
extern const sFontDescriptor FD_ERAS_TEE_12_BOLD;
extern const sFontDescriptor FD_ERAS_MEDIUM_10_BOLD;
extern const sFontDescriptor FD_HANDWRITING_20;
extern const sFontDescriptor FD_HANDWRITING_24;
extern const sFontDescriptor FD_GOOD_TIMES_10;
extern const sFontDescriptor FD_GOOD_TIMES_11;
extern const sFontDescriptor FD_GF_ORDNER_9;
extern const sFontDescriptor FD_GF_ORDNER_10;
extern const sFontDescriptor FD_GF_ORDNER_13;
extern const sFontDescriptor FD_MICROGRAMMA_10;
extern const sFontDescriptor FD_DIGITAL7_12;
extern const sFontDescriptor FD_DIGITAL7_13;
extern const sFontDescriptor FD_DIGITAL7_20;
extern const sFontDescriptor FD_DIGITAL7_MONO_36;
extern const sFontDescriptor FD_RAAVI_7_BOLD;
extern const sFontDescriptor FD_RAAVI_8_BOLD;
extern const sFontDescriptor FD_BRADLEY_HAND_12_BOLD;
// Each descriptor measures for itself, so asking this one for its height builds and measures only
// this font and leaves the others unbuilt.
extern const sFontDescriptor FD_BRADLEY_HAND_14_BOLD;

// Every font and every descriptor, in definition order (descriptor n belongs to font n).
inline constexpr std::array<const cSharedFont*, 65> FONT_TABLE = {
    &FONT_ARIAL_6_BOLD,
    &FONT_ARIAL_7_BOLD,
    &FONT_ARIAL_8,
    &FONT_ARIAL_8_DEMIBOLD,
    &FONT_ARIAL_8_BOLD,
    &FONT_ARIAL_9,
    &FONT_ARIAL_9_BOLD,
    &FONT_ARIAL_10,
    &FONT_ARIAL_12,
    &FONT_ARIAL_14_BOLD,
    &FONT_ARIAL_20_BOLD,
    &FONT_ARIAL_24_BOLD,
    &FONT_ARIAL_NARROW_8_DEMIBOLD,
    &FONT_ARIAL_NARROW_12_BOLD,
    &FONT_ARIAL_ROUNDED_7,
    &FONT_ARIAL_BLACK_10,
    &FONT_SHELL_DIALOG_9,
    &FONT_SHELL_DIALOG_11,
    &FONT_SWIS_BLKCN_7,
    &FONT_SWIS_BLKCN_8,
    &FONT_SWIS_BLKCN_9,
    &FONT_SWIS_BLKCN_10,
    &FONT_SWIS_BLKCN_11,
    &FONT_SWIS_BLKCN_12,
    &FONT_SWIS_BLKCN_13,
    &FONT_SWIS_BLKCN_14,
    &FONT_SWIS_BLKCN_15,
    &FONT_SWIS_BLKCN_16,
    &FONT_SWIS_BLKCN_20,
    &FONT_SWIS_BLKCN_24,
    &FONT_SWIS_LTCN_11,
    &FONT_SWIS_LTCN_12,
    &FONT_SWIS_LTCN_13,
    &FONT_SWIS_LTCN_14,
    &FONT_SWIS_LTCN_14_LIGHT_ITALIC,
    &FONT_SWIS_CN_6,
    &FONT_SWIS_CN_7,
    &FONT_SWIS_CN_8,
    &FONT_SWIS_CN_9,
    &FONT_SWIS_CN_10,
    &FONT_SWIS_CN_6_BOLD,
    &FONT_SWIS_CN_7_BOLD,
    &FONT_SWIS_CN_8_BOLD,
    &FONT_SWIS_CN_10_BOLD,
    &FONT_SWIS_CN_12_BOLD,
    &FONT_ERAS_TEE_14,
    &FONT_ERAS_TEE_10_BOLD,
    &FONT_ERAS_TEE_12_BOLD,
    &FONT_ERAS_MEDIUM_10_BOLD,
    &FONT_HANDWRITING_20,
    &FONT_HANDWRITING_24,
    &FONT_GOOD_TIMES_10,
    &FONT_GOOD_TIMES_11,
    &FONT_GF_ORDNER_9,
    &FONT_GF_ORDNER_10,
    &FONT_GF_ORDNER_13,
    &FONT_MICROGRAMMA_10,
    &FONT_DIGITAL7_12,
    &FONT_DIGITAL7_13,
    &FONT_DIGITAL7_20,
    &FONT_DIGITAL7_MONO_36,
    &FONT_RAAVI_7_BOLD,
    &FONT_RAAVI_8_BOLD,
    &FONT_BRADLEY_HAND_12_BOLD,
    &FONT_BRADLEY_HAND_14_BOLD,
};
// Runs in parallel with FONT_TABLE: position 18 is FD_SWIS_BLKCN_7 here and FONT_SWIS_BLKCN_7
// there. The compiler does not check this pairing, so keep the order the same by hand. More than
// 65 entries fail to compile, but fewer would leave null pointers at the end. Only addresses are
// stored, which is why the table can be constexpr although the objects are defined elsewhere.
inline constexpr std::array<const sFontDescriptor*, 65> FONT_DESCRIPTOR_TABLE = {
    &FD_ARIAL_6_BOLD,
    &FD_ARIAL_7_BOLD,
    &FD_ARIAL_8,
    &FD_ARIAL_8_DEMIBOLD,
    &FD_ARIAL_8_BOLD,
    &FD_ARIAL_9,
    &FD_ARIAL_9_BOLD,
    &FD_ARIAL_10,
    &FD_ARIAL_12,
    &FD_ARIAL_14_BOLD,
    &FD_ARIAL_20_BOLD,
    &FD_ARIAL_24_BOLD,
    &FD_ARIAL_NARROW_8_DEMIBOLD,
    &FD_ARIAL_NARROW_12_BOLD,
    &FD_ARIAL_ROUNDED_7,
    &FD_ARIAL_BLACK_10,
    &FD_SHELL_DIALOG_9,
    &FD_SHELL_DIALOG_11,
    &FD_SWIS_BLKCN_7,
    &FD_SWIS_BLKCN_8,
    &FD_SWIS_BLKCN_9,
    &FD_SWIS_BLKCN_10,
    &FD_SWIS_BLKCN_11,
    &FD_SWIS_BLKCN_12,
    &FD_SWIS_BLKCN_13,
    &FD_SWIS_BLKCN_14,
    &FD_SWIS_BLKCN_15,
    &FD_SWIS_BLKCN_16,
    &FD_SWIS_BLKCN_20,
    &FD_SWIS_BLKCN_24,
    &FD_SWIS_LTCN_11,
    &FD_SWIS_LTCN_12,
    &FD_SWIS_LTCN_13,
    &FD_SWIS_LTCN_14,
    &FD_SWIS_LTCN_14_LIGHT_ITALIC,
    &FD_SWIS_CN_6,
    &FD_SWIS_CN_7,
    &FD_SWIS_CN_8,
    &FD_SWIS_CN_9,
    &FD_SWIS_CN_10,
    &FD_SWIS_CN_6_BOLD,
    &FD_SWIS_CN_7_BOLD,
    &FD_SWIS_CN_8_BOLD,
    &FD_SWIS_CN_10_BOLD,
    &FD_SWIS_CN_12_BOLD,
    &FD_ERAS_TEE_14,
    &FD_ERAS_TEE_10_BOLD,
    &FD_ERAS_TEE_12_BOLD,
    &FD_ERAS_MEDIUM_10_BOLD,
    &FD_HANDWRITING_20,
    &FD_HANDWRITING_24,
    &FD_GOOD_TIMES_10,
    &FD_GOOD_TIMES_11,
    &FD_GF_ORDNER_9,
    &FD_GF_ORDNER_10,
    &FD_GF_ORDNER_13,
    &FD_MICROGRAMMA_10,
    &FD_DIGITAL7_12,
    &FD_DIGITAL7_13,
    &FD_DIGITAL7_20,
    &FD_DIGITAL7_MONO_36,
    &FD_RAAVI_7_BOLD,
    &FD_RAAVI_8_BOLD,
    &FD_BRADLEY_HAND_12_BOLD,
    &FD_BRADLEY_HAND_14_BOLD,
};
