// The shared font-and-colour styles: each pairs a shared font descriptor with an opaque palette
// colour and is named FC_ + the font name without FONT_ + _ + the colour name without COLOUR_
// (FC_SWIS_BLKCN_12_255_255_255 is FD_SWIS_BLKCN_12 in COLOUR_255_255_255). Compile-time pairs of
// two addresses. Widgets take them as const sFontAndColour*.
#pragma once

#include "ui/constants/fontdescriptor.h"
#include "ui/constants/fonts.h"
#include "ui/constants/palette.h"

#include <array>

// A style holds no font or colour of its own: an edit to FD_ARIAL_6_BOLD reaches both styles of
// this size, and an edit to COLOUR_0_0_0 reaches every style whose name ends in _0_0_0. The order
// inside the braces is fixed, descriptor first and colour second.
inline constexpr sFontAndColour FC_ARIAL_6_BOLD_0_0_0 { &FD_ARIAL_6_BOLD, &COLOUR_0_0_0 };
// Definition order decides the place in FONT_AND_COLOUR_TABLE, counted from 0, so this style is
// entry 1. A style inserted here needs its address at the same place in the table, and it moves
// the old entries 1 to 127 up by one, which would change the meaning of an index kept elsewhere.
inline constexpr sFontAndColour FC_ARIAL_6_BOLD_50_50_50 { &FD_ARIAL_6_BOLD, &COLOUR_50_50_50 };
// The size of the table is written out by hand and has to grow with each new style. With 129
// addresses and a size of 128 the table does not compile; with a size of 129 and 128 addresses it
// does compile, and the last entry is a null pointer.
inline constexpr sFontAndColour FC_ARIAL_7_BOLD_0_0_0 { &FD_ARIAL_7_BOLD, &COLOUR_0_0_0 };
inline constexpr sFontAndColour FC_ARIAL_7_BOLD_255_255_255 { &FD_ARIAL_7_BOLD, &COLOUR_255_255_255 };
inline constexpr sFontAndColour FC_ARIAL_7_BOLD_50_50_50 { &FD_ARIAL_7_BOLD, &COLOUR_50_50_50 };
// The usual order inside one font is black, white, then the other colours by rising components,
// which is why 50_50_50 stands before 255_255_0 here.
inline constexpr sFontAndColour FC_ARIAL_7_BOLD_255_255_0 { &FD_ARIAL_7_BOLD, &COLOUR_255_255_0 };
// A name is read from its end: the last three numbers are the colour and everything between FC_
// and them is the font. Here that leaves ARIAL_8_DEMIBOLD, so the 8 is a size and not part of the
// colour.
inline constexpr sFontAndColour FC_ARIAL_8_DEMIBOLD_0_0_0 { &FD_ARIAL_8_DEMIBOLD, &COLOUR_0_0_0 };
inline constexpr sFontAndColour FC_ARIAL_8_DEMIBOLD_255_255_255 { &FD_ARIAL_8_DEMIBOLD, &COLOUR_255_255_255 };
inline constexpr sFontAndColour FC_ARIAL_8_DEMIBOLD_50_50_50 { &FD_ARIAL_8_DEMIBOLD, &COLOUR_50_50_50 };
// The Arial sizes 9, 10 and 12 carry no weight word, unlike 6, 7 and 8, so going from size 8 to 9
// also changes from the DEMIBOLD descriptor to a plain one.
inline constexpr sFontAndColour FC_ARIAL_9_255_255_255 { &FD_ARIAL_9, &COLOUR_255_255_255 };
inline constexpr sFontAndColour FC_ARIAL_10_0_0_0 { &FD_ARIAL_10, &COLOUR_0_0_0 };
inline constexpr sFontAndColour FC_ARIAL_10_255_255_255 { &FD_ARIAL_10, &COLOUR_255_255_255 };
inline constexpr sFontAndColour FC_ARIAL_12_255_255_255 { &FD_ARIAL_12, &COLOUR_255_255_255 };
// Styles are sorted by family before size, so the sizes start again at 8 after the Arial 12 above.
inline constexpr sFontAndColour FC_ARIAL_NARROW_8_DEMIBOLD_255_255_255 { &FD_ARIAL_NARROW_8_DEMIBOLD, &COLOUR_255_255_255 };
inline constexpr sFontAndColour FC_ARIAL_NARROW_12_BOLD_50_50_50 { &FD_ARIAL_NARROW_12_BOLD, &COLOUR_50_50_50 };
// The near-white greys 225, 230 and 235 are separate palette colours. This is the one style that
// uses 235; the LTCN styles use 230 and several BLKCN and bold CN styles use 225, so an edit to
// one grey leaves the others as they are.
inline constexpr sFontAndColour FC_ARIAL_NARROW_12_BOLD_235_235_235 { &FD_ARIAL_NARROW_12_BOLD, &COLOUR_235_235_235 };
inline constexpr sFontAndColour FC_ARIAL_ROUNDED_7_0_0_0 { &FD_ARIAL_ROUNDED_7, &COLOUR_0_0_0 };
// BLACK belongs to the font name and says nothing about the text colour: the next style is also
// ARIAL_BLACK_10 and is paired with COLOUR_255_255_255.
inline constexpr sFontAndColour FC_ARIAL_BLACK_10_0_0_0 { &FD_ARIAL_BLACK_10, &COLOUR_0_0_0 };
inline constexpr sFontAndColour FC_ARIAL_BLACK_10_255_255_255 { &FD_ARIAL_BLACK_10, &COLOUR_255_255_255 };
inline constexpr sFontAndColour FC_SHELL_DIALOG_9_0_0_0 { &FD_SHELL_DIALOG_9, &COLOUR_0_0_0 };
inline constexpr sFontAndColour FC_SHELL_DIALOG_11_0_0_0 { &FD_SHELL_DIALOG_11, &COLOUR_0_0_0 };
// Start of the largest family, 54 of the 128 styles (table entries 21 to 74). Its sizes run from 7
// to 16 without a gap and then jump to 20 and 24.
inline constexpr sFontAndColour FC_SWIS_BLKCN_7_0_0_0 { &FD_SWIS_BLKCN_7, &COLOUR_0_0_0 };
inline constexpr sFontAndColour FC_SWIS_BLKCN_7_255_255_255 { &FD_SWIS_BLKCN_7, &COLOUR_255_255_255 };
// Two similar colours are in use in this family: 20_224_20 at sizes 7 and 9, and 50_200_50 at
// sizes 8, 12 and 14. Changing a text from size 7 to 8 therefore changes its shade as well, unless
// a new pair is defined.
inline constexpr sFontAndColour FC_SWIS_BLKCN_7_20_224_20 { &FD_SWIS_BLKCN_7, &COLOUR_20_224_20 };
inline constexpr sFontAndColour FC_SWIS_BLKCN_7_130_130_130 { &FD_SWIS_BLKCN_7, &COLOUR_130_130_130 };
inline constexpr sFontAndColour FC_SWIS_BLKCN_7_200_200_200 { &FD_SWIS_BLKCN_7, &COLOUR_200_200_200 };
// COLOUR_255_0_0 is shared with the DIGITAL7 styles of sizes 12 and 13, so a change to that
// palette entry shows in all three.
inline constexpr sFontAndColour FC_SWIS_BLKCN_7_255_0_0 { &FD_SWIS_BLKCN_7, &COLOUR_255_0_0 };
inline constexpr sFontAndColour FC_SWIS_BLKCN_7_255_255_0 { &FD_SWIS_BLKCN_7, &COLOUR_255_255_0 };
inline constexpr sFontAndColour FC_SWIS_BLKCN_8_0_0_0 { &FD_SWIS_BLKCN_8, &COLOUR_0_0_0 };
inline constexpr sFontAndColour FC_SWIS_BLKCN_8_255_255_255 { &FD_SWIS_BLKCN_8, &COLOUR_255_255_255 };
inline constexpr sFontAndColour FC_SWIS_BLKCN_8_50_200_50 { &FD_SWIS_BLKCN_8, &COLOUR_50_200_50 };
inline constexpr sFontAndColour FC_SWIS_BLKCN_8_128_128_128 { &FD_SWIS_BLKCN_8, &COLOUR_128_128_128 };
// The grey 200 is paired with sizes 7, 8, 9, 11 and 12 but not with 10, where the nearest greys
// are 180 (20 lower) and 225 (25 higher).
inline constexpr sFontAndColour FC_SWIS_BLKCN_8_200_200_200 { &FD_SWIS_BLKCN_8, &COLOUR_200_200_200 };
inline constexpr sFontAndColour FC_SWIS_BLKCN_9_0_0_0 { &FD_SWIS_BLKCN_9, &COLOUR_0_0_0 };
inline constexpr sFontAndColour FC_SWIS_BLKCN_9_255_255_255 { &FD_SWIS_BLKCN_9, &COLOUR_255_255_255 };
inline constexpr sFontAndColour FC_SWIS_BLKCN_9_20_224_20 { &FD_SWIS_BLKCN_9, &COLOUR_20_224_20 };
inline constexpr sFontAndColour FC_SWIS_BLKCN_9_128_128_128 { &FD_SWIS_BLKCN_9, &COLOUR_128_128_128 };
inline constexpr sFontAndColour FC_SWIS_BLKCN_9_200_200_200 { &FD_SWIS_BLKCN_9, &COLOUR_200_200_200 };
inline constexpr sFontAndColour FC_SWIS_BLKCN_10_0_0_0 { &FD_SWIS_BLKCN_10, &COLOUR_0_0_0 };
inline constexpr sFontAndColour FC_SWIS_BLKCN_10_255_255_255 { &FD_SWIS_BLKCN_10, &COLOUR_255_255_255 };
inline constexpr sFontAndColour FC_SWIS_BLKCN_10_80_80_80 { &FD_SWIS_BLKCN_10, &COLOUR_80_80_80 };
// The greys 128 and 130 both exist at this size and differ by only 2 in each component. They are
// still two palette colours and two table entries (41 and 42), so exchanging one for the other
// compiles and is hard to notice on screen.
inline constexpr sFontAndColour FC_SWIS_BLKCN_10_128_128_128 { &FD_SWIS_BLKCN_10, &COLOUR_128_128_128 };
inline constexpr sFontAndColour FC_SWIS_BLKCN_10_130_130_130 { &FD_SWIS_BLKCN_10, &COLOUR_130_130_130 };
inline constexpr sFontAndColour FC_SWIS_BLKCN_10_180_180_180 { &FD_SWIS_BLKCN_10, &COLOUR_180_180_180 };
// This name and the next begin with the same 225 and part at the second component, 200 against
// 225. The whole triple has to be compared when choosing between them.
inline constexpr sFontAndColour FC_SWIS_BLKCN_10_225_200_0 { &FD_SWIS_BLKCN_10, &COLOUR_225_200_0 };
inline constexpr sFontAndColour FC_SWIS_BLKCN_10_225_225_225 { &FD_SWIS_BLKCN_10, &COLOUR_225_225_225 };
inline constexpr sFontAndColour FC_SWIS_BLKCN_11_0_0_0 { &FD_SWIS_BLKCN_11, &COLOUR_0_0_0 };
inline constexpr sFontAndColour FC_SWIS_BLKCN_11_255_255_255 { &FD_SWIS_BLKCN_11, &COLOUR_255_255_255 };
// The grey 80 is paired with sizes 10, 11 and 12, so a text using it can move between these three
// without a new definition.
inline constexpr sFontAndColour FC_SWIS_BLKCN_11_80_80_80 { &FD_SWIS_BLKCN_11, &COLOUR_80_80_80 };
inline constexpr sFontAndColour FC_SWIS_BLKCN_11_200_200_200 { &FD_SWIS_BLKCN_11, &COLOUR_200_200_200 };
// Size 12 has eleven colours, more than any other descriptor here, and fills table entries 50 to
// 60. An edit to FD_SWIS_BLKCN_12 therefore reaches eleven styles at once.
inline constexpr sFontAndColour FC_SWIS_BLKCN_12_0_0_0 { &FD_SWIS_BLKCN_12, &COLOUR_0_0_0 };
inline constexpr sFontAndColour FC_SWIS_BLKCN_12_255_255_255 { &FD_SWIS_BLKCN_12, &COLOUR_255_255_255 };
inline constexpr sFontAndColour FC_SWIS_BLKCN_12_50_200_50 { &FD_SWIS_BLKCN_12, &COLOUR_50_200_50 };
inline constexpr sFontAndColour FC_SWIS_BLKCN_12_80_80_80 { &FD_SWIS_BLKCN_12, &COLOUR_80_80_80 };
inline constexpr sFontAndColour FC_SWIS_BLKCN_12_100_100_100 { &FD_SWIS_BLKCN_12, &COLOUR_100_100_100 };
inline constexpr sFontAndColour FC_SWIS_BLKCN_12_128_128_128 { &FD_SWIS_BLKCN_12, &COLOUR_128_128_128 };
inline constexpr sFontAndColour FC_SWIS_BLKCN_12_181_166_138 { &FD_SWIS_BLKCN_12, &COLOUR_181_166_138 };
// The same numbers as 50_200_50 with the first two components exchanged. Both exist at this size
// and have the same type, so the compiler cannot catch a mix-up.
inline constexpr sFontAndColour FC_SWIS_BLKCN_12_200_50_50 { &FD_SWIS_BLKCN_12, &COLOUR_200_50_50 };
inline constexpr sFontAndColour FC_SWIS_BLKCN_12_200_200_200 { &FD_SWIS_BLKCN_12, &COLOUR_200_200_200 };
inline constexpr sFontAndColour FC_SWIS_BLKCN_12_225_200_0 { &FD_SWIS_BLKCN_12, &COLOUR_225_200_0 };
inline constexpr sFontAndColour FC_SWIS_BLKCN_12_225_225_225 { &FD_SWIS_BLKCN_12, &COLOUR_225_225_225 };
// Sizes 13, 14 and 15 have no black style. The darkest colour paired with them is 30_30_30, and
// black comes back at size 16.
inline constexpr sFontAndColour FC_SWIS_BLKCN_13_255_255_255 { &FD_SWIS_BLKCN_13, &COLOUR_255_255_255 };
inline constexpr sFontAndColour FC_SWIS_BLKCN_13_30_30_30 { &FD_SWIS_BLKCN_13, &COLOUR_30_30_30 };
inline constexpr sFontAndColour FC_SWIS_BLKCN_13_225_200_0 { &FD_SWIS_BLKCN_13, &COLOUR_225_200_0 };
inline constexpr sFontAndColour FC_SWIS_BLKCN_13_225_225_225 { &FD_SWIS_BLKCN_13, &COLOUR_225_225_225 };
inline constexpr sFontAndColour FC_SWIS_BLKCN_14_255_255_255 { &FD_SWIS_BLKCN_14, &COLOUR_255_255_255 };
inline constexpr sFontAndColour FC_SWIS_BLKCN_14_30_30_30 { &FD_SWIS_BLKCN_14, &COLOUR_30_30_30 };
inline constexpr sFontAndColour FC_SWIS_BLKCN_14_50_200_50 { &FD_SWIS_BLKCN_14, &COLOUR_50_200_50 };
// The single style of size 15. A white text of this size would need its own definition and table
// entry, while sizes 14 and 16 already have one.
inline constexpr sFontAndColour FC_SWIS_BLKCN_15_30_30_30 { &FD_SWIS_BLKCN_15, &COLOUR_30_30_30 };
// Size 16 has both black and 30_30_30, so the choice between them is a real one here, unlike at
// sizes 13 to 15.
inline constexpr sFontAndColour FC_SWIS_BLKCN_16_0_0_0 { &FD_SWIS_BLKCN_16, &COLOUR_0_0_0 };
inline constexpr sFontAndColour FC_SWIS_BLKCN_16_255_255_255 { &FD_SWIS_BLKCN_16, &COLOUR_255_255_255 };
inline constexpr sFontAndColour FC_SWIS_BLKCN_16_30_30_30 { &FD_SWIS_BLKCN_16, &COLOUR_30_30_30 };
inline constexpr sFontAndColour FC_SWIS_BLKCN_16_180_180_180 { &FD_SWIS_BLKCN_16, &COLOUR_180_180_180 };
inline constexpr sFontAndColour FC_SWIS_BLKCN_20_255_255_255 { &FD_SWIS_BLKCN_20, &COLOUR_255_255_255 };
// Last of the BLKCN family, entry 74. Sizes 20 and 24 are paired with white alone.
inline constexpr sFontAndColour FC_SWIS_BLKCN_24_255_255_255 { &FD_SWIS_BLKCN_24, &COLOUR_255_255_255 };
// LTCN and BLKCN names differ in two letters but lead to different descriptors. COLOUR_230_230_230
// is used by four styles, all of them in this family: sizes 11, 12 and 14, and the light italic
// 14.
inline constexpr sFontAndColour FC_SWIS_LTCN_11_230_230_230 { &FD_SWIS_LTCN_11, &COLOUR_230_230_230 };
inline constexpr sFontAndColour FC_SWIS_LTCN_12_190_190_190 { &FD_SWIS_LTCN_12, &COLOUR_190_190_190 };
inline constexpr sFontAndColour FC_SWIS_LTCN_12_230_230_230 { &FD_SWIS_LTCN_12, &COLOUR_230_230_230 };
inline constexpr sFontAndColour FC_SWIS_LTCN_14_48_247_2 { &FD_SWIS_LTCN_14, &COLOUR_48_247_2 };
inline constexpr sFontAndColour FC_SWIS_LTCN_14_230_230_230 { &FD_SWIS_LTCN_14, &COLOUR_230_230_230 };
// Same size and colour as the style before it; only the descriptor differs. Because LIGHT_ITALIC
// is part of the descriptor's name, it stands between the size and the colour.
inline constexpr sFontAndColour FC_SWIS_LTCN_14_LIGHT_ITALIC_230_230_230 { &FD_SWIS_LTCN_14_LIGHT_ITALIC, &COLOUR_230_230_230 };
// The CN family comes in two runs: 13 styles without a weight word (entries 81 to 93), then 14
// bold ones (entries 94 to 107). A new style belongs in the run of its weight, not simply beside
// its size.
inline constexpr sFontAndColour FC_SWIS_CN_6_0_0_0 { &FD_SWIS_CN_6, &COLOUR_0_0_0 };
inline constexpr sFontAndColour FC_SWIS_CN_6_255_255_255 { &FD_SWIS_CN_6, &COLOUR_255_255_255 };
// Two close blues are used in this family: 41_199_255 at size 6, 0_204_255 at size 8, and both at
// size 9. Size 7 has neither.
inline constexpr sFontAndColour FC_SWIS_CN_6_41_199_255 { &FD_SWIS_CN_6, &COLOUR_41_199_255 };
inline constexpr sFontAndColour FC_SWIS_CN_7_0_0_0 { &FD_SWIS_CN_7, &COLOUR_0_0_0 };
inline constexpr sFontAndColour FC_SWIS_CN_7_255_255_255 { &FD_SWIS_CN_7, &COLOUR_255_255_255 };
inline constexpr sFontAndColour FC_SWIS_CN_8_0_0_0 { &FD_SWIS_CN_8, &COLOUR_0_0_0 };
inline constexpr sFontAndColour FC_SWIS_CN_8_255_255_255 { &FD_SWIS_CN_8, &COLOUR_255_255_255 };
inline constexpr sFontAndColour FC_SWIS_CN_8_0_204_255 { &FD_SWIS_CN_8, &COLOUR_0_204_255 };
inline constexpr sFontAndColour FC_SWIS_CN_9_0_0_0 { &FD_SWIS_CN_9, &COLOUR_0_0_0 };
inline constexpr sFontAndColour FC_SWIS_CN_9_255_255_255 { &FD_SWIS_CN_9, &COLOUR_255_255_255 };
inline constexpr sFontAndColour FC_SWIS_CN_9_0_204_255 { &FD_SWIS_CN_9, &COLOUR_0_204_255 };
inline constexpr sFontAndColour FC_SWIS_CN_9_41_199_255 { &FD_SWIS_CN_9, &COLOUR_41_199_255 };
inline constexpr sFontAndColour FC_SWIS_CN_10_255_255_255 { &FD_SWIS_CN_10, &COLOUR_255_255_255 };
// The sizes start again at 6 for the bold run, which skips 9 and 11. Making a size 9 text bold
// therefore takes a new descriptor and a new style, not only another name.
inline constexpr sFontAndColour FC_SWIS_CN_6_BOLD_255_255_255 { &FD_SWIS_CN_6_BOLD, &COLOUR_255_255_255 };
inline constexpr sFontAndColour FC_SWIS_CN_6_BOLD_225_225_225 { &FD_SWIS_CN_6_BOLD, &COLOUR_225_225_225 };
// The components are unequal, so this is a slightly tinted near-black and not a grey. It is paired
// with the bold sizes 6, 8 and 10; bold 7 has pure black instead, and bold 8 has both.
inline constexpr sFontAndColour FC_SWIS_CN_6_BOLD_35_31_32 { &FD_SWIS_CN_6_BOLD, &COLOUR_35_31_32 };
inline constexpr sFontAndColour FC_SWIS_CN_7_BOLD_0_0_0 { &FD_SWIS_CN_7_BOLD, &COLOUR_0_0_0 };
inline constexpr sFontAndColour FC_SWIS_CN_7_BOLD_255_255_255 { &FD_SWIS_CN_7_BOLD, &COLOUR_255_255_255 };
inline constexpr sFontAndColour FC_SWIS_CN_7_BOLD_225_225_225 { &FD_SWIS_CN_7_BOLD, &COLOUR_225_225_225 };
inline constexpr sFontAndColour FC_SWIS_CN_8_BOLD_0_0_0 { &FD_SWIS_CN_8_BOLD, &COLOUR_0_0_0 };
inline constexpr sFontAndColour FC_SWIS_CN_8_BOLD_255_255_255 { &FD_SWIS_CN_8_BOLD, &COLOUR_255_255_255 };
inline constexpr sFontAndColour FC_SWIS_CN_8_BOLD_225_225_225 { &FD_SWIS_CN_8_BOLD, &COLOUR_225_225_225 };
inline constexpr sFontAndColour FC_SWIS_CN_8_BOLD_35_31_32 { &FD_SWIS_CN_8_BOLD, &COLOUR_35_31_32 };
inline constexpr sFontAndColour FC_SWIS_CN_10_BOLD_255_255_255 { &FD_SWIS_CN_10_BOLD, &COLOUR_255_255_255 };
inline constexpr sFontAndColour FC_SWIS_CN_10_BOLD_225_225_225 { &FD_SWIS_CN_10_BOLD, &COLOUR_225_225_225 };
inline constexpr sFontAndColour FC_SWIS_CN_10_BOLD_35_31_32 { &FD_SWIS_CN_10_BOLD, &COLOUR_35_31_32 };
inline constexpr sFontAndColour FC_SWIS_CN_12_BOLD_255_255_255 { &FD_SWIS_CN_12_BOLD, &COLOUR_255_255_255 };
// Size 14 stands before 10 and 12 because styles without a weight word come before the bold ones,
// as in the CN family.
inline constexpr sFontAndColour FC_ERAS_TEE_14_0_0_0 { &FD_ERAS_TEE_14, &COLOUR_0_0_0 };
inline constexpr sFontAndColour FC_ERAS_TEE_10_BOLD_255_255_255 { &FD_ERAS_TEE_10_BOLD, &COLOUR_255_255_255 };
// COLOUR_206_207_206 is shared with the ERAS_MEDIUM style that follows, so the two change together
// although their fonts are different.
inline constexpr sFontAndColour FC_ERAS_TEE_12_BOLD_206_207_206 { &FD_ERAS_TEE_12_BOLD, &COLOUR_206_207_206 };
inline constexpr sFontAndColour FC_ERAS_MEDIUM_10_BOLD_206_207_206 { &FD_ERAS_MEDIUM_10_BOLD, &COLOUR_206_207_206 };
inline constexpr sFontAndColour FC_HANDWRITING_20_0_0_0 { &FD_HANDWRITING_20, &COLOUR_0_0_0 };
inline constexpr sFontAndColour FC_HANDWRITING_24_0_0_0 { &FD_HANDWRITING_24, &COLOUR_0_0_0 };
// Each of the two GOOD_TIMES sizes has a colour of its own, so using the other size also switches
// the colour.
inline constexpr sFontAndColour FC_GOOD_TIMES_10_255_26_43 { &FD_GOOD_TIMES_10, &COLOUR_255_26_43 };
inline constexpr sFontAndColour FC_GOOD_TIMES_11_0_250_0 { &FD_GOOD_TIMES_11, &COLOUR_0_250_0 };
inline constexpr sFontAndColour FC_GF_ORDNER_9_255_255_255 { &FD_GF_ORDNER_9, &COLOUR_255_255_255 };
inline constexpr sFontAndColour FC_GF_ORDNER_10_255_255_255 { &FD_GF_ORDNER_10, &COLOUR_255_255_255 };
inline constexpr sFontAndColour FC_GF_ORDNER_13_255_255_255 { &FD_GF_ORDNER_13, &COLOUR_255_255_255 };
inline constexpr sFontAndColour FC_MICROGRAMMA_10_239_235_239 { &FD_MICROGRAMMA_10, &COLOUR_239_235_239 };
// The 7 in DIGITAL7 is part of the family name; the size is the number after the underscore, here
// 12.
inline constexpr sFontAndColour FC_DIGITAL7_12_255_0_0 { &FD_DIGITAL7_12, &COLOUR_255_0_0 };
inline constexpr sFontAndColour FC_DIGITAL7_13_255_0_0 { &FD_DIGITAL7_13, &COLOUR_255_0_0 };
inline constexpr sFontAndColour FC_DIGITAL7_20_197_0_57 { &FD_DIGITAL7_20, &COLOUR_197_0_57 };
// DIGITAL7_MONO has its own descriptor, so an edit to the three DIGITAL7 ones above does not reach
// it. Its 36 is the largest size named among the styles.
inline constexpr sFontAndColour FC_DIGITAL7_MONO_36_0_204_255 { &FD_DIGITAL7_MONO_36, &COLOUR_0_204_255 };
// COLOUR_0_204_255 is used by five styles in three families: CN 8 and 9, DIGITAL7_MONO 36, and
// RAAVI 7 and 8.
inline constexpr sFontAndColour FC_RAAVI_7_BOLD_0_204_255 { &FD_RAAVI_7_BOLD, &COLOUR_0_204_255 };
inline constexpr sFontAndColour FC_RAAVI_8_BOLD_0_204_255 { &FD_RAAVI_8_BOLD, &COLOUR_0_204_255 };
inline constexpr sFontAndColour FC_BRADLEY_HAND_12_BOLD_0_0_0 { &FD_BRADLEY_HAND_12_BOLD, &COLOUR_0_0_0 };
// The last style, entry 127. A style added after this one, with its address at the end of the
// table, leaves every existing index unchanged.
inline constexpr sFontAndColour FC_BRADLEY_HAND_14_BOLD_0_0_0 { &FD_BRADLEY_HAND_14_BOLD, &COLOUR_0_0_0 };

// Every style, in definition order.
inline constexpr std::array<const sFontAndColour*, 128> FONT_AND_COLOUR_TABLE = {
    &FC_ARIAL_6_BOLD_0_0_0,
    &FC_ARIAL_6_BOLD_50_50_50,
    &FC_ARIAL_7_BOLD_0_0_0,
    &FC_ARIAL_7_BOLD_255_255_255,
    &FC_ARIAL_7_BOLD_50_50_50,
    &FC_ARIAL_7_BOLD_255_255_0,
    &FC_ARIAL_8_DEMIBOLD_0_0_0,
    &FC_ARIAL_8_DEMIBOLD_255_255_255,
    &FC_ARIAL_8_DEMIBOLD_50_50_50,
    &FC_ARIAL_9_255_255_255,
    &FC_ARIAL_10_0_0_0,
    &FC_ARIAL_10_255_255_255,
    &FC_ARIAL_12_255_255_255,
    &FC_ARIAL_NARROW_8_DEMIBOLD_255_255_255,
    &FC_ARIAL_NARROW_12_BOLD_50_50_50,
    &FC_ARIAL_NARROW_12_BOLD_235_235_235,
    &FC_ARIAL_ROUNDED_7_0_0_0,
    &FC_ARIAL_BLACK_10_0_0_0,
    &FC_ARIAL_BLACK_10_255_255_255,
    &FC_SHELL_DIALOG_9_0_0_0,
    &FC_SHELL_DIALOG_11_0_0_0,
    &FC_SWIS_BLKCN_7_0_0_0,
    &FC_SWIS_BLKCN_7_255_255_255,
    &FC_SWIS_BLKCN_7_20_224_20,
    &FC_SWIS_BLKCN_7_130_130_130,
    &FC_SWIS_BLKCN_7_200_200_200,
    &FC_SWIS_BLKCN_7_255_0_0,
    &FC_SWIS_BLKCN_7_255_255_0,
    &FC_SWIS_BLKCN_8_0_0_0,
    &FC_SWIS_BLKCN_8_255_255_255,
    &FC_SWIS_BLKCN_8_50_200_50,
    &FC_SWIS_BLKCN_8_128_128_128,
    &FC_SWIS_BLKCN_8_200_200_200,
    &FC_SWIS_BLKCN_9_0_0_0,
    &FC_SWIS_BLKCN_9_255_255_255,
    &FC_SWIS_BLKCN_9_20_224_20,
    &FC_SWIS_BLKCN_9_128_128_128,
    &FC_SWIS_BLKCN_9_200_200_200,
    &FC_SWIS_BLKCN_10_0_0_0,
    &FC_SWIS_BLKCN_10_255_255_255,
    &FC_SWIS_BLKCN_10_80_80_80,
    &FC_SWIS_BLKCN_10_128_128_128,
    &FC_SWIS_BLKCN_10_130_130_130,
    &FC_SWIS_BLKCN_10_180_180_180,
    &FC_SWIS_BLKCN_10_225_200_0,
    &FC_SWIS_BLKCN_10_225_225_225,
    &FC_SWIS_BLKCN_11_0_0_0,
    &FC_SWIS_BLKCN_11_255_255_255,
    &FC_SWIS_BLKCN_11_80_80_80,
    &FC_SWIS_BLKCN_11_200_200_200,
    &FC_SWIS_BLKCN_12_0_0_0,
    &FC_SWIS_BLKCN_12_255_255_255,
    &FC_SWIS_BLKCN_12_50_200_50,
    &FC_SWIS_BLKCN_12_80_80_80,
    &FC_SWIS_BLKCN_12_100_100_100,
    &FC_SWIS_BLKCN_12_128_128_128,
    &FC_SWIS_BLKCN_12_181_166_138,
    &FC_SWIS_BLKCN_12_200_50_50,
    &FC_SWIS_BLKCN_12_200_200_200,
    &FC_SWIS_BLKCN_12_225_200_0,
    &FC_SWIS_BLKCN_12_225_225_225,
    &FC_SWIS_BLKCN_13_255_255_255,
    &FC_SWIS_BLKCN_13_30_30_30,
    &FC_SWIS_BLKCN_13_225_200_0,
    &FC_SWIS_BLKCN_13_225_225_225,
    &FC_SWIS_BLKCN_14_255_255_255,
    &FC_SWIS_BLKCN_14_30_30_30,
    &FC_SWIS_BLKCN_14_50_200_50,
    &FC_SWIS_BLKCN_15_30_30_30,
    &FC_SWIS_BLKCN_16_0_0_0,
    &FC_SWIS_BLKCN_16_255_255_255,
    &FC_SWIS_BLKCN_16_30_30_30,
    &FC_SWIS_BLKCN_16_180_180_180,
    &FC_SWIS_BLKCN_20_255_255_255,
    &FC_SWIS_BLKCN_24_255_255_255,
    &FC_SWIS_LTCN_11_230_230_230,
    &FC_SWIS_LTCN_12_190_190_190,
    &FC_SWIS_LTCN_12_230_230_230,
    &FC_SWIS_LTCN_14_48_247_2,
    &FC_SWIS_LTCN_14_230_230_230,
    &FC_SWIS_LTCN_14_LIGHT_ITALIC_230_230_230,
    &FC_SWIS_CN_6_0_0_0,
    &FC_SWIS_CN_6_255_255_255,
    &FC_SWIS_CN_6_41_199_255,
    &FC_SWIS_CN_7_0_0_0,
    &FC_SWIS_CN_7_255_255_255,
    &FC_SWIS_CN_8_0_0_0,
    &FC_SWIS_CN_8_255_255_255,
    &FC_SWIS_CN_8_0_204_255,
    &FC_SWIS_CN_9_0_0_0,
    &FC_SWIS_CN_9_255_255_255,
    &FC_SWIS_CN_9_0_204_255,
    &FC_SWIS_CN_9_41_199_255,
    &FC_SWIS_CN_10_255_255_255,
    &FC_SWIS_CN_6_BOLD_255_255_255,
    &FC_SWIS_CN_6_BOLD_225_225_225,
    &FC_SWIS_CN_6_BOLD_35_31_32,
    &FC_SWIS_CN_7_BOLD_0_0_0,
    &FC_SWIS_CN_7_BOLD_255_255_255,
    &FC_SWIS_CN_7_BOLD_225_225_225,
    &FC_SWIS_CN_8_BOLD_0_0_0,
    &FC_SWIS_CN_8_BOLD_255_255_255,
    &FC_SWIS_CN_8_BOLD_225_225_225,
    &FC_SWIS_CN_8_BOLD_35_31_32,
    &FC_SWIS_CN_10_BOLD_255_255_255,
    &FC_SWIS_CN_10_BOLD_225_225_225,
    &FC_SWIS_CN_10_BOLD_35_31_32,
    &FC_SWIS_CN_12_BOLD_255_255_255,
    &FC_ERAS_TEE_14_0_0_0,
    &FC_ERAS_TEE_10_BOLD_255_255_255,
    &FC_ERAS_TEE_12_BOLD_206_207_206,
    &FC_ERAS_MEDIUM_10_BOLD_206_207_206,
    &FC_HANDWRITING_20_0_0_0,
    &FC_HANDWRITING_24_0_0_0,
    &FC_GOOD_TIMES_10_255_26_43,
    &FC_GOOD_TIMES_11_0_250_0,
    &FC_GF_ORDNER_9_255_255_255,
    &FC_GF_ORDNER_10_255_255_255,
    &FC_GF_ORDNER_13_255_255_255,
    &FC_MICROGRAMMA_10_239_235_239,
    &FC_DIGITAL7_12_255_0_0,
    &FC_DIGITAL7_13_255_0_0,
    &FC_DIGITAL7_20_197_0_57,
    &FC_DIGITAL7_MONO_36_0_204_255,
    &FC_RAAVI_7_BOLD_0_204_255,
    &FC_RAAVI_8_BOLD_0_204_255,
    &FC_BRADLEY_HAND_12_BOLD_0_0_0,
    &FC_BRADLEY_HAND_14_BOLD_0_0_0,
};
