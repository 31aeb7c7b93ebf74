// The shared colour palette: every page, popup, widget and surface window draws with these named
// colours. A name gives the red, green and blue channels in decimal, and _A with the alpha when the
// colour is not opaque (COLOUR_255_255_255_A220 is white at alpha 220), so one value has one name.
// The colours are compile-time constants: they exist before any code runs and never change, and
// any thread may read them. Styles and widgets keep pointers to them.
//
// Order: black and white, the opaque colours (mostly ascending by red, green, blue), then the
// translucent ones. The order means nothing at run time; PALETTE_TABLE lists every entry once.
#pragma once

#include <QColor>
#include <array>

// Defines each named colour once as an inline constexpr QColor, so the translation units that
// include the header share one object, and one address, per name. The opaque entries come first
// and the translucent ones second; the table at the end then gathers their addresses, so it has to
// follow the definitions it points to. Its size is written by hand: 93 opaque and 79 translucent
// entries make 172. A new colour therefore needs its definition, its place in the table and a
// larger count. Too small a count does not compile, while too large a one leaves null pointers at
// the end of the table.
inline constexpr QColor COLOUR_0_0_0 { 0, 0, 0 };
// Three arguments leave alpha at QColor's default of 255, which is why a name without an _A part
// is opaque.
inline constexpr QColor COLOUR_255_255_255 { 255, 255, 255 };
// The name spells out the value, so a different shade needs a new entry and not an edit here:
// changing the numbers would make the name untrue and recolour whatever refers to it.
inline constexpr QColor COLOUR_0_0_255 { 0, 0, 255 };
// QColor accepts channels from 0 to 255. A number outside that range still compiles but gives an
// invalid colour, so a typing slip here would not be caught at build time.
inline constexpr QColor COLOUR_0_20_128 { 0, 20, 128 };
inline constexpr QColor COLOUR_0_40_255 { 0, 40, 255 };
// Names are decimal while style sheets usually write hexadecimal: 0, 68, 85 is #004455, and the
// next entry, 0, 102, 127, is #00667f.
inline constexpr QColor COLOUR_0_68_85 { 0, 68, 85 };
inline constexpr QColor COLOUR_0_102_127 { 0, 102, 127 };
inline constexpr QColor COLOUR_0_147_69 { 0, 147, 69 };
inline constexpr QColor COLOUR_0_204_255 { 0, 204, 255 };
// Five steps of green below the next entry, so the two compare unequal even though they are hard
// to tell apart on a screen.
inline constexpr QColor COLOUR_0_250_0 { 0, 250, 0 };
inline constexpr QColor COLOUR_0_255_0 { 0, 255, 0 };
inline constexpr QColor COLOUR_0_255_255 { 0, 255, 255 };
// The sorting is by number and not by text: 3 stands before 10 here, and 100 comes after 95
// further down.
inline constexpr QColor COLOUR_3_3_3 { 3, 3, 3 };
inline constexpr QColor COLOUR_10_10_10 { 10, 10, 10 };
inline constexpr QColor COLOUR_15_15_15 { 15, 15, 15 };
inline constexpr QColor COLOUR_18_154_68 { 18, 154, 68 };
inline constexpr QColor COLOUR_20_20_20 { 20, 20, 20 };
inline constexpr QColor COLOUR_20_80_20 { 20, 80, 20 };
inline constexpr QColor COLOUR_20_224_20 { 20, 224, 20 };
inline constexpr QColor COLOUR_25_65_128 { 25, 65, 128 };
inline constexpr QColor COLOUR_27_68_27 { 27, 68, 27 };
inline constexpr QColor COLOUR_28_28_28 { 28, 28, 28 };
inline constexpr QColor COLOUR_30_30_30 { 30, 30, 30 };
inline constexpr QColor COLOUR_35_35_120 { 35, 35, 120 };
inline constexpr QColor COLOUR_37_37_37 { 37, 37, 37 };
// Not a neutral grey: blue is 2 higher than red and green, so it cannot be swapped for a grey with
// three equal channels without a slight change of tint.
inline constexpr QColor COLOUR_38_38_40 { 38, 38, 40 };
inline constexpr QColor COLOUR_40_40_40 { 40, 40, 40 };
inline constexpr QColor COLOUR_41_199_255 { 41, 199, 255 };
inline constexpr QColor COLOUR_45_45_45 { 45, 45, 45 };
inline constexpr QColor COLOUR_47_27_54 { 47, 27, 54 };
inline constexpr QColor COLOUR_48_247_2 { 48, 247, 2 };
inline constexpr QColor COLOUR_50_50_50 { 50, 50, 50 };
inline constexpr QColor COLOUR_50_130_255 { 50, 130, 255 };
inline constexpr QColor COLOUR_50_200_50 { 50, 200, 50 };
inline constexpr QColor COLOUR_50_255_50 { 50, 255, 50 };
// One step above COLOUR_50_50_50 but a value of its own: 51 / 255 is exactly 20 %, or #333333 in
// hexadecimal.
inline constexpr QColor COLOUR_51_51_51 { 51, 51, 51 };
inline constexpr QColor COLOUR_60_60_60 { 60, 60, 60 };
inline constexpr QColor COLOUR_68_68_68 { 68, 68, 68 };
inline constexpr QColor COLOUR_70_70_70 { 70, 70, 70 };
inline constexpr QColor COLOUR_70_172_66 { 70, 172, 66 };
inline constexpr QColor COLOUR_74_74_74 { 74, 74, 74 };
inline constexpr QColor COLOUR_76_76_76 { 76, 76, 76 };
inline constexpr QColor COLOUR_77_15_15 { 77, 15, 15 };
inline constexpr QColor COLOUR_80_80_80 { 80, 80, 80 };
// A grey that leans to blue, with channels rising from 81 to 93; the neutral COLOUR_85_85_85 after
// it is close in brightness but has no tint.
inline constexpr QColor COLOUR_81_90_93 { 81, 90, 93 };
inline constexpr QColor COLOUR_85_85_85 { 85, 85, 85 };
inline constexpr QColor COLOUR_90_90_90 { 90, 90, 90 };
inline constexpr QColor COLOUR_90_224_90 { 90, 224, 90 };
inline constexpr QColor COLOUR_95_95_95 { 95, 95, 95 };
inline constexpr QColor COLOUR_100_100_100 { 100, 100, 100 };
inline constexpr QColor COLOUR_108_186_64 { 108, 186, 64 };
inline constexpr QColor COLOUR_120_120_120 { 120, 120, 120 };
inline constexpr QColor COLOUR_120_200_90 { 120, 200, 90 };
// Dark red at half intensity, 128 of 255. COLOUR_132_0_0 below differs by only 4 steps of red, so
// check the digits when picking one of them.
inline constexpr QColor COLOUR_128_0_0 { 128, 0, 0 };
inline constexpr QColor COLOUR_128_128_128 { 128, 128, 128 };
inline constexpr QColor COLOUR_130_130_130 { 130, 130, 130 };
inline constexpr QColor COLOUR_131_194_63 { 131, 194, 63 };
inline constexpr QColor COLOUR_132_0_0 { 132, 0, 0 };
inline constexpr QColor COLOUR_138_251_132 { 138, 251, 132 };
inline constexpr QColor COLOUR_139_197_63 { 139, 197, 63 };
// Blue is 2 above the other channels, which makes this another slightly cool grey.
inline constexpr QColor COLOUR_143_143_145 { 143, 143, 145 };
inline constexpr QColor COLOUR_155_155_155 { 155, 155, 155 };
inline constexpr QColor COLOUR_159_255_255 { 159, 255, 255 };
inline constexpr QColor COLOUR_160_160_160 { 160, 160, 160 };
inline constexpr QColor COLOUR_165_174_189 { 165, 174, 189 };
inline constexpr QColor COLOUR_180_180_180 { 180, 180, 180 };
// This grey, COLOUR_190_190_190 and COLOUR_191_191_191 lie one step apart. They are separate
// objects, so a comparison by value or by address tells them apart.
inline constexpr QColor COLOUR_189_189_189 { 189, 189, 189 };
// Out of numeric order, as is the entry after it: a search by red value has to look here and not
// beside COLOUR_128_0_0. The table repeats this position.
inline constexpr QColor COLOUR_128_100_0 { 128, 100, 0 };
inline constexpr QColor COLOUR_181_166_138 { 181, 166, 138 };
inline constexpr QColor COLOUR_190_190_190 { 190, 190, 190 };
inline constexpr QColor COLOUR_191_191_191 { 191, 191, 191 };
inline constexpr QColor COLOUR_197_0_57 { 197, 0, 57 };
inline constexpr QColor COLOUR_200_50_50 { 200, 50, 50 };
inline constexpr QColor COLOUR_200_200_200 { 200, 200, 200 };
// 204 / 255 is exactly 80 %, #cccccc in hexadecimal.
inline constexpr QColor COLOUR_204_204_204 { 204, 204, 204 };
// Green is one step above red and blue, so this is not quite a neutral grey.
inline constexpr QColor COLOUR_206_207_206 { 206, 207, 206 };
inline constexpr QColor COLOUR_218_219_222 { 218, 219, 222 };
inline constexpr QColor COLOUR_225_200_0 { 225, 200, 0 };
inline constexpr QColor COLOUR_225_225_225 { 225, 225, 225 };
inline constexpr QColor COLOUR_230_230_230 { 230, 230, 230 };
inline constexpr QColor COLOUR_235_235_235 { 235, 235, 235 };
inline constexpr QColor COLOUR_239_235_239 { 239, 235, 239 };
inline constexpr QColor COLOUR_240_240_240 { 240, 240, 240 };
inline constexpr QColor COLOUR_246_247_250 { 246, 247, 250 };
inline constexpr QColor COLOUR_249_165_51 { 249, 165, 51 };
inline constexpr QColor COLOUR_255_0_0 { 255, 0, 0 };
inline constexpr QColor COLOUR_255_0_255 { 255, 0, 255 };
inline constexpr QColor COLOUR_255_26_43 { 255, 26, 43 };
// Green and blue are 51 here, but 50 in the translucent COLOUR_255_50_50 entries, so this is not
// their opaque counterpart.
inline constexpr QColor COLOUR_255_51_51 { 255, 51, 51 };
inline constexpr QColor COLOUR_255_165_0 { 255, 165, 0 };
inline constexpr QColor COLOUR_255_200_0 { 255, 200, 0 };
inline constexpr QColor COLOUR_255_255_0 { 255, 255, 0 };
// Last of the opaque colours although its red is only 35; it has index 92 in the table, and the
// translucent entries start at index 93.
inline constexpr QColor COLOUR_35_31_32 { 35, 31, 32 };

// Translucent colours.
inline constexpr QColor COLOUR_0_0_0_A0 { 0, 0, 0, 0 };
// From here the fourth argument is the alpha, from 0 (invisible) to 255 (opaque). With ordinary
// source-over painting, black at alpha 60 covers 60 / 255, about 24 %, so white beneath it drops
// from 255 to 195.
inline constexpr QColor COLOUR_0_0_0_A60 { 0, 0, 0, 60 };
// Only 4 alpha steps above the entry before it: white beneath it becomes 191 instead of 195.
inline constexpr QColor COLOUR_0_0_0_A64 { 0, 0, 0, 64 };
inline constexpr QColor COLOUR_0_0_0_A80 { 0, 0, 0, 80 };
inline constexpr QColor COLOUR_0_0_0_A100 { 0, 0, 0, 100 };
inline constexpr QColor COLOUR_0_0_0_A120 { 0, 0, 0, 120 };
// About half coverage: a grey of 200 beneath it becomes 200 * 127 / 255, about 100. Painting it
// twice over the same place covers about 75 %, so overlapping areas show darker than single ones.
inline constexpr QColor COLOUR_0_0_0_A128 { 0, 0, 0, 128 };
inline constexpr QColor COLOUR_0_0_0_A150 { 0, 0, 0, 150 };
inline constexpr QColor COLOUR_0_0_0_A180 { 0, 0, 0, 180 };
inline constexpr QColor COLOUR_0_0_0_A190 { 0, 0, 0, 190 };
inline constexpr QColor COLOUR_0_0_0_A200 { 0, 0, 0, 200 };
// The first 190 is the blue channel and the second the alpha. The next entry has full blue at the
// same alpha.
inline constexpr QColor COLOUR_0_0_190_A190 { 0, 0, 190, 190 };
inline constexpr QColor COLOUR_0_0_255_A190 { 0, 0, 255, 190 };
inline constexpr QColor COLOUR_0_255_0_A80 { 0, 255, 0, 80 };
inline constexpr QColor COLOUR_0_255_0_A190 { 0, 255, 0, 190 };
inline constexpr QColor COLOUR_0_255_255_A190 { 0, 255, 255, 190 };
inline constexpr QColor COLOUR_20_20_20_A130 { 20, 20, 20, 130 };
inline constexpr QColor COLOUR_20_20_20_A155 { 20, 20, 20, 155 };
inline constexpr QColor COLOUR_20_20_20_A180 { 20, 20, 20, 180 };
inline constexpr QColor COLOUR_20_80_20_A220 { 20, 80, 20, 220 };
// There is no opaque entry with these channels, so leaving off the _A part does not give a valid
// name.
inline constexpr QColor COLOUR_24_255_97_A100 { 24, 255, 97, 100 };
inline constexpr QColor COLOUR_28_28_28_A155 { 28, 28, 28, 155 };
inline constexpr QColor COLOUR_30_30_30_A220 { 30, 30, 30, 220 };
inline constexpr QColor COLOUR_32_32_32_A80 { 32, 32, 32, 80 };
inline constexpr QColor COLOUR_32_32_32_A90 { 32, 32, 32, 90 };
inline constexpr QColor COLOUR_35_35_35_A180 { 35, 35, 35, 180 };
inline constexpr QColor COLOUR_35_35_120_A200 { 35, 35, 120, 200 };
inline constexpr QColor COLOUR_40_40_40_A130 { 40, 40, 40, 130 };
inline constexpr QColor COLOUR_40_40_40_A150 { 40, 40, 40, 150 };
inline constexpr QColor COLOUR_40_40_40_A240 { 40, 40, 40, 240 };
inline constexpr QColor COLOUR_50_50_50_A180 { 50, 50, 50, 180 };
// The result depends on what lies beneath: over black this shows as about 39, over white as about
// 94.
inline constexpr QColor COLOUR_50_50_50_A200 { 50, 50, 50, 200 };
inline constexpr QColor COLOUR_50_255_50_A150 { 50, 255, 50, 150 };
inline constexpr QColor COLOUR_64_64_64_A128 { 64, 64, 64, 128 };
inline constexpr QColor COLOUR_70_70_70_A150 { 70, 70, 70, 150 };
inline constexpr QColor COLOUR_70_70_70_A190 { 70, 70, 70, 190 };
inline constexpr QColor COLOUR_70_70_70_A210 { 70, 70, 70, 210 };
inline constexpr QColor COLOUR_74_74_74_A180 { 74, 74, 74, 180 };
inline constexpr QColor COLOUR_80_80_80_A240 { 80, 80, 80, 240 };
inline constexpr QColor COLOUR_89_89_89_A180 { 89, 89, 89, 180 };
inline constexpr QColor COLOUR_90_90_90_A210 { 90, 90, 90, 210 };
// The channels are 96 and the alpha is 196, two numbers that are easily misread for each other.
inline constexpr QColor COLOUR_96_96_96_A196 { 96, 96, 96, 196 };
inline constexpr QColor COLOUR_100_100_100_A100 { 100, 100, 100, 100 };
inline constexpr QColor COLOUR_100_100_255_A128 { 100, 100, 255, 128 };
inline constexpr QColor COLOUR_120_200_90_A220 { 120, 200, 90, 220 };
// Red and alpha are both 128 here; the name keeps them apart by the _A before the last number.
inline constexpr QColor COLOUR_128_40_22_A128 { 128, 40, 22, 128 };
inline constexpr QColor COLOUR_150_0_0_A180 { 150, 0, 0, 180 };
inline constexpr QColor COLOUR_190_190_190_A190 { 190, 190, 190, 190 };
inline constexpr QColor COLOUR_191_191_191_A130 { 191, 191, 191, 130 };
// Light grey at about 20 % coverage: over black it shows as 200 * 50 / 255, about 39, so it looks
// dark there despite its light channels.
inline constexpr QColor COLOUR_200_200_200_A50 { 200, 200, 200, 50 };
inline constexpr QColor COLOUR_200_200_200_A80 { 200, 200, 200, 80 };
inline constexpr QColor COLOUR_200_200_200_A130 { 200, 200, 200, 130 };
inline constexpr QColor COLOUR_200_200_200_A180 { 200, 200, 200, 180 };
// QColor's comparison includes the alpha, so this equals neither COLOUR_255_0_0 nor the A190 entry
// after it, although the red, green and blue values are the same.
inline constexpr QColor COLOUR_255_0_0_A130 { 255, 0, 0, 130 };
inline constexpr QColor COLOUR_255_0_0_A190 { 255, 0, 0, 190 };
inline constexpr QColor COLOUR_255_0_255_A190 { 255, 0, 255, 190 };
inline constexpr QColor COLOUR_255_50_50_A150 { 255, 50, 50, 150 };
inline constexpr QColor COLOUR_255_50_50_A190 { 255, 50, 50, 190 };
inline constexpr QColor COLOUR_255_75_75_A220 { 255, 75, 75, 220 };
// Green is 128 here but 165 in the opaque orange COLOUR_255_165_0, so the two differ in hue as
// well as in alpha.
inline constexpr QColor COLOUR_255_128_0_A150 { 255, 128, 0, 150 };
// One amber at three strengths, here and in the next two entries: alphas 115, 140 and 200 cover
// about 45 %, 55 % and 78 %.
inline constexpr QColor COLOUR_255_200_0_A115 { 255, 200, 0, 115 };
inline constexpr QColor COLOUR_255_200_0_A140 { 255, 200, 0, 140 };
inline constexpr QColor COLOUR_255_200_0_A200 { 255, 200, 0, 200 };
inline constexpr QColor COLOUR_255_255_0_A80 { 255, 255, 0, 80 };
// In Qt's hexadecimal form the alpha comes first: this colour is #80ffff00.
inline constexpr QColor COLOUR_255_255_0_A128 { 255, 255, 0, 128 };
inline constexpr QColor COLOUR_255_255_0_A200 { 255, 255, 0, 200 };
// White over black shows as a grey equal to the alpha, so this one gives 10, 10, 10 there, the
// same as COLOUR_10_10_10, and the A220 entry at the end gives 220. Over white none of these white
// entries can be seen.
inline constexpr QColor COLOUR_255_255_255_A10 { 255, 255, 255, 10 };
inline constexpr QColor COLOUR_255_255_255_A20 { 255, 255, 255, 20 };
inline constexpr QColor COLOUR_255_255_255_A50 { 255, 255, 255, 50 };
inline constexpr QColor COLOUR_255_255_255_A60 { 255, 255, 255, 60 };
inline constexpr QColor COLOUR_255_255_255_A80 { 255, 255, 255, 80 };
inline constexpr QColor COLOUR_255_255_255_A90 { 255, 255, 255, 90 };
inline constexpr QColor COLOUR_255_255_255_A100 { 255, 255, 255, 100 };
inline constexpr QColor COLOUR_255_255_255_A140 { 255, 255, 255, 140 };
inline constexpr QColor COLOUR_255_255_255_A150 { 255, 255, 255, 150 };
inline constexpr QColor COLOUR_255_255_255_A180 { 255, 255, 255, 180 };
inline constexpr QColor COLOUR_255_255_255_A190 { 255, 255, 255, 190 };
inline constexpr QColor COLOUR_255_255_255_A200 { 255, 255, 255, 200 };
// The last entry, at index 171 of the table. A colour defined after it also has to be appended
// there to keep both in the same order.
inline constexpr QColor COLOUR_255_255_255_A220 { 255, 255, 255, 220 };

// Every palette entry, in definition order.
inline constexpr std::array<const QColor*, 172> PALETTE_TABLE = {
    &COLOUR_0_0_0, &COLOUR_255_255_255, &COLOUR_0_0_255, &COLOUR_0_20_128,
    &COLOUR_0_40_255, &COLOUR_0_68_85, &COLOUR_0_102_127, &COLOUR_0_147_69,
    &COLOUR_0_204_255, &COLOUR_0_250_0, &COLOUR_0_255_0, &COLOUR_0_255_255,
    &COLOUR_3_3_3, &COLOUR_10_10_10, &COLOUR_15_15_15, &COLOUR_18_154_68,
    &COLOUR_20_20_20, &COLOUR_20_80_20, &COLOUR_20_224_20, &COLOUR_25_65_128,
    &COLOUR_27_68_27, &COLOUR_28_28_28, &COLOUR_30_30_30, &COLOUR_35_35_120,
    &COLOUR_37_37_37, &COLOUR_38_38_40, &COLOUR_40_40_40, &COLOUR_41_199_255,
    &COLOUR_45_45_45, &COLOUR_47_27_54, &COLOUR_48_247_2, &COLOUR_50_50_50,
    &COLOUR_50_130_255, &COLOUR_50_200_50, &COLOUR_50_255_50, &COLOUR_51_51_51,
    &COLOUR_60_60_60, &COLOUR_68_68_68, &COLOUR_70_70_70, &COLOUR_70_172_66,
    &COLOUR_74_74_74, &COLOUR_76_76_76, &COLOUR_77_15_15, &COLOUR_80_80_80,
    &COLOUR_81_90_93, &COLOUR_85_85_85, &COLOUR_90_90_90, &COLOUR_90_224_90,
    &COLOUR_95_95_95, &COLOUR_100_100_100, &COLOUR_108_186_64, &COLOUR_120_120_120,
    &COLOUR_120_200_90, &COLOUR_128_0_0, &COLOUR_128_128_128, &COLOUR_130_130_130,
    &COLOUR_131_194_63, &COLOUR_132_0_0, &COLOUR_138_251_132, &COLOUR_139_197_63,
    &COLOUR_143_143_145, &COLOUR_155_155_155, &COLOUR_159_255_255, &COLOUR_160_160_160,
    &COLOUR_165_174_189, &COLOUR_180_180_180, &COLOUR_189_189_189, &COLOUR_128_100_0,
    &COLOUR_181_166_138, &COLOUR_190_190_190, &COLOUR_191_191_191, &COLOUR_197_0_57,
    &COLOUR_200_50_50, &COLOUR_200_200_200, &COLOUR_204_204_204, &COLOUR_206_207_206,
    &COLOUR_218_219_222, &COLOUR_225_200_0, &COLOUR_225_225_225, &COLOUR_230_230_230,
    &COLOUR_235_235_235, &COLOUR_239_235_239, &COLOUR_240_240_240, &COLOUR_246_247_250,
    &COLOUR_249_165_51, &COLOUR_255_0_0, &COLOUR_255_0_255, &COLOUR_255_26_43,
    &COLOUR_255_51_51, &COLOUR_255_165_0, &COLOUR_255_200_0, &COLOUR_255_255_0,
    &COLOUR_35_31_32, &COLOUR_0_0_0_A0, &COLOUR_0_0_0_A60, &COLOUR_0_0_0_A64,
    &COLOUR_0_0_0_A80, &COLOUR_0_0_0_A100, &COLOUR_0_0_0_A120, &COLOUR_0_0_0_A128,
    &COLOUR_0_0_0_A150, &COLOUR_0_0_0_A180, &COLOUR_0_0_0_A190, &COLOUR_0_0_0_A200,
    &COLOUR_0_0_190_A190, &COLOUR_0_0_255_A190, &COLOUR_0_255_0_A80, &COLOUR_0_255_0_A190,
    &COLOUR_0_255_255_A190, &COLOUR_20_20_20_A130, &COLOUR_20_20_20_A155, &COLOUR_20_20_20_A180,
    &COLOUR_20_80_20_A220, &COLOUR_24_255_97_A100, &COLOUR_28_28_28_A155, &COLOUR_30_30_30_A220,
    &COLOUR_32_32_32_A80, &COLOUR_32_32_32_A90, &COLOUR_35_35_35_A180, &COLOUR_35_35_120_A200,
    &COLOUR_40_40_40_A130, &COLOUR_40_40_40_A150, &COLOUR_40_40_40_A240, &COLOUR_50_50_50_A180,
    &COLOUR_50_50_50_A200, &COLOUR_50_255_50_A150, &COLOUR_64_64_64_A128, &COLOUR_70_70_70_A150,
    &COLOUR_70_70_70_A190, &COLOUR_70_70_70_A210, &COLOUR_74_74_74_A180, &COLOUR_80_80_80_A240,
    &COLOUR_89_89_89_A180, &COLOUR_90_90_90_A210, &COLOUR_96_96_96_A196, &COLOUR_100_100_100_A100,
    &COLOUR_100_100_255_A128, &COLOUR_120_200_90_A220, &COLOUR_128_40_22_A128, &COLOUR_150_0_0_A180,
    &COLOUR_190_190_190_A190, &COLOUR_191_191_191_A130, &COLOUR_200_200_200_A50, &COLOUR_200_200_200_A80,
    &COLOUR_200_200_200_A130, &COLOUR_200_200_200_A180, &COLOUR_255_0_0_A130, &COLOUR_255_0_0_A190,
    &COLOUR_255_0_255_A190, &COLOUR_255_50_50_A150, &COLOUR_255_50_50_A190, &COLOUR_255_75_75_A220,
    &COLOUR_255_128_0_A150, &COLOUR_255_200_0_A115, &COLOUR_255_200_0_A140, &COLOUR_255_200_0_A200,
    &COLOUR_255_255_0_A80, &COLOUR_255_255_0_A128, &COLOUR_255_255_0_A200, &COLOUR_255_255_255_A10,
    &COLOUR_255_255_255_A20, &COLOUR_255_255_255_A50, &COLOUR_255_255_255_A60, &COLOUR_255_255_255_A80,
    &COLOUR_255_255_255_A90, &COLOUR_255_255_255_A100, &COLOUR_255_255_255_A140, &COLOUR_255_255_255_A150,
    &COLOUR_255_255_255_A180, &COLOUR_255_255_255_A190, &COLOUR_255_255_255_A200, &COLOUR_255_255_255_A220,
};
