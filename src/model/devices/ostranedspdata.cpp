/*
 * Holds constant tables and the lookups that choose among them. A DSP number is turned into a
 * group, and the group is the index of an X and a Y block. The returned pointers refer to static
 * data, so callers neither free nor change it, and each covers 128 words. The filter table stands
 * apart from the groups.
 */
#include "model/devices/ostranedspdata.h"

#include <array>

namespace {

using tOstraneBlock = std::array<ULONG, kOstraneInitialBlockWords>;

// The block is zeroed first and only four words are set. Being constexpr, it lets the tables below
// be built at compile time.
constexpr tOstraneBlock OstraneMakeXBlock(bool withProgramWords)
{
    tOstraneBlock block {};
    if (withProgramWords) {
        block[68] = 0x3065;
        block[69] = 0xBF7;
        block[70] = 0x100;
        block[93] = 0x39;
    }
    return block;
}

// The order must follow eOstraneDSPGroup, since the group value is the index; only the last entry,
// group D, goes without the program words.
constexpr tOstraneBlock kOstraneXBlocks[4] = {
    OstraneMakeXBlock(true),
    OstraneMakeXBlock(true),
    OstraneMakeXBlock(true),
    OstraneMakeXBlock(false),
};

constexpr tOstraneBlock kOstraneYBlocks[4] = {};

} // namespace

// Each test relies on the ones before it having failed: 5 gives A, 6 and 10 give B, 11 gives C,
// and 12 gives D.
eOstraneDSPGroup OstraneGroupOfDSP(UBYTE dspNumber)
{
    if (dspNumber <= 5)
        return kOstraneGroupA;
    if (dspNumber <= 10)
        return kOstraneGroupB;
    if (dspNumber == 11)
        return kOstraneGroupC;
    return kOstraneGroupD;
}

const ULONG* OstraneInitialXBlock(eOstraneDSPGroup group)
{
    // Any value above group D is brought down to it, which keeps the index within the four
    // entries.
    return kOstraneXBlocks[group > kOstraneGroupD ? kOstraneGroupD : group].data();
}

const ULONG* OstraneInitialYBlock(eOstraneDSPGroup group)
{
    return kOstraneYBlocks[group > kOstraneGroupD ? kOstraneGroupD : group].data();
}

// The feedback signs are already turned, so a section adds those products. In each row the third
// value is twice the first minus one, to rounding: for band 30, 2 x 0.309878406 - 1 =
// -0.380243188. The two must therefore change together. The middle value turns negative from band
// 28, where the centre passes 12 kHz, a quarter of the sample rate.
const double gOstraneThirdOctaveFilterBank[kOstraneFilterBands][3] = {
    { 0.000451175, 1.9990908, -0.999097651 },  // 0
    { 0.000563905, 1.998861487, -0.998872191 },  // 1
    { 0.000699147, 1.998585251, -0.998601705 },  // 2
    { 0.000901943, 1.998168724, -0.998196115 },  // 3
    { 0.001127174, 1.997702863, -0.997745652 },  // 4
    { 0.001419824, 1.997092442, -0.997160353 },  // 5
    { 0.001802261, 1.996286014, -0.996395478 },  // 6
    { 0.002251813, 1.995325415, -0.995496374 },  // 7
    { 0.002813185, 1.994106658, -0.99437363 },  // 8
    { 0.003598049, 1.992366845, -0.992803902 },  // 9
    { 0.00449353, 1.990330664, -0.99101294 },  // 10
    { 0.005610631, 1.987713909, -0.988778737 },  // 11
    { 0.007059142, 1.984193736, -0.985881717 },  // 12
    { 0.008947038, 1.979389443, -0.982105924 },  // 13
    { 0.011159007, 1.973447438, -0.977681987 },  // 14
    { 0.014020017, 1.965257886, -0.971959965 },  // 15
    { 0.017736817, 1.953763316, -0.964526366 },  // 16
    { 0.022074464, 1.939115654, -0.955851072 },  // 17
    { 0.02744419, 1.919124519, -0.94511162 },  // 18
    { 0.034866382, 1.888067935, -0.930267236 },  // 19
    { 0.043216482, 1.848319554, -0.913567037 },  // 20
    { 0.053462547, 1.792503111, -0.893074906 },  // 21
    { 0.066478046, 1.710299741, -0.867043908 },  // 22
    { 0.083007696, 1.587610689, -0.833984609 },  // 23
    { 0.101790491, 1.423622739, -0.796419019 },  // 24
    { 0.125224245, 1.18382348, -0.74955151 },  // 25
    { 0.154362031, 0.836504874, -0.691275939 },  // 26
    { 0.186727862, 0.400722465, -0.626544277 },  // 27
    { 0.221762688, -0.101935065, -0.556474623 },  // 28
    { 0.26730395, -0.731475728, -0.4653921 },  // 29
    { 0.309878406, -1.197433104, -0.380243188 },  // 30
};
