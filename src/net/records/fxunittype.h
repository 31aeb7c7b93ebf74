// The effect types an FX unit can run: the effect categories with the order in which the FX
// library lists them, the unit traits of each type and the table of the 34 effect unit types.
// The effects model (the program catalogue hands out copies of these rows), the FX panels and the
// FX libraries all read the one table, so it lives with the shared records.
//
// Every constant is built before the first use in any translation unit that includes this header
// (inline variables are initialised in the order they are defined, ahead of the definitions that
// follow them), and never changes afterwards. Rows are looked up by type number (FindFXUnitType),
// never by position: the table is not in type order.
#pragma once

#include "net/core/vxtypes.h"

#include <array>
#include <string>

// The effect unit types; the FX panels, images and libraries switch on them.
enum eFXUnitType : int
{
    FX_UNIT_EMPTY_RACK = 0,
    FX_UNIT_SMR = 1,
    FX_UNIT_DIGITAL_DELAY = 2,
    FX_UNIT_FLANGER = 3,
    FX_UNIT_CHORUS = 4,
    FX_UNIT_DOUBLER = 5,
    FX_UNIT_TREMELO = 6,
    FX_UNIT_TWO_TAP_DIGITAL_DELAY = 7,
    FX_UNIT_SYMPHONIC = 8,
    FX_UNIT_SUB_HARMONIC_SYNTH = 9,
    FX_UNIT_GATED_VERB = 10,
    FX_UNIT_GATED_RESONATOR = 11,
    FX_UNIT_PHASER = 12,
    FX_UNIT_SPEAKER_MATRIX = 13,
    FX_UNIT_FX_V3_TEST = 14,
    FX_UNIT_SDRAM_TEST = 15,
    FX_UNIT_SDRAM_TEST_V2 = 16,
    FX_UNIT_SDRAM_TEST_V3 = 17,
    FX_UNIT_SDRAM_TEST_V4 = 18,
    FX_UNIT_VOCAL_SHIFT = 19,
    FX_UNIT_PITCH_DOUBLER = 20,
    FX_UNIT_DE_ESSER = 21,
    FX_UNIT_STEREO_DELAY = 22,
    FX_UNIT_ROTATOR = 23,
    FX_UNIT_TRANSIENT = 24,
    FX_UNIT_DYNAMIC_EQ4 = 25,
    FX_UNIT_MULTI_BAND_COMP_FOUR = 26,
    FX_UNIT_MULTI_BAND_COMP_THREE = 27,
    FX_UNIT_OVERDRIVE = 28,
    FX_UNIT_DISTORTION = 29,
    FX_UNIT_BUCKET_BRIGADE = 30,
    FX_UNIT_STEREO_TAP_DELAY = 31,
    FX_UNIT_ECHO = 32,
    FX_UNIT_DIMENSION_CHORUS = 33,
};

inline constexpr int kNumberOfFXUnitTypes = 34;

// How an effect type uses its FX unit, three bytes passed by value.
struct sFXUnitTraits
{
    UBYTE mUnitFlag = 0;    // 0 or 1; the unit keeps it while the type is loaded (derived parameters)
    UBYTE mSecondCount = 2; // 2, 3 or 4; carried with the row, read by nothing
    UBYTE mInputCount = 2;  // effect inputs in use; inputs at or above it are "Unavailable"

    constexpr bool operator==(const sFXUnitTraits& other) const = default;
};

// The seven trait triples of the shared set (named after their three bytes).
inline constexpr sFXUnitTraits FX_FIRMWARE_0_2_2 { 0, 2, 2 };
inline constexpr sFXUnitTraits FX_FIRMWARE_1_3_5 { 1, 3, 5 };
inline constexpr sFXUnitTraits FX_FIRMWARE_1_3_8 { 1, 3, 8 };
inline constexpr sFXUnitTraits FX_FIRMWARE_1_4_4 { 1, 4, 4 };
inline constexpr sFXUnitTraits FX_FIRMWARE_1_2_6 { 1, 2, 6 };
inline constexpr sFXUnitTraits FX_FIRMWARE_1_3_7 { 1, 3, 7 };
inline constexpr sFXUnitTraits FX_FIRMWARE_1_4_8 { 1, 4, 8 };

// The effect category names.
inline const std::string FX_CATEGORY_REVERBS = "Reverbs";
inline const std::string FX_CATEGORY_DELAYS = "Delays";
inline const std::string FX_CATEGORY_ADT = "ADT";
inline const std::string FX_CATEGORY_CHORUS = "Chorus";
inline const std::string FX_CATEGORY_FLANGE = "Flange";
inline const std::string FX_CATEGORY_PHASER = "Phaser";
inline const std::string FX_CATEGORY_SYMPHONIC = "Symphonic";
inline const std::string FX_CATEGORY_SUB_HARMONICS = "Sub Harmonics";
inline const std::string FX_CATEGORY_GATED_VERB = "Gated Verb";
inline const std::string FX_CATEGORY_SPEAKER_MATRIX = "Speaker Matrix";
inline const std::string FX_CATEGORY_FX_VERSION_3 = "FX Version 3";
inline const std::string FX_CATEGORY_EMPTY_RACK = "Empty Rack";
inline const std::string FX_CATEGORY_SDRAM_TEST = "SDRAM Test";
inline const std::string FX_CATEGORY_SDRAM_TEST_V2 = "SDRAM Test V2";
inline const std::string FX_CATEGORY_SDRAM_TEST_V3 = "SDRAM Test V3";
inline const std::string FX_CATEGORY_SDRAM_TEST_V4 = "SDRAM Test V4";
inline const std::string FX_CATEGORY_PITCH_SHIFT = "Pitch Shift";
inline const std::string FX_CATEGORY_DE_ESSER = "De-Esser";
inline const std::string FX_CATEGORY_ROTARY_SPEAKER = "Rotary Speaker";
inline const std::string FX_CATEGORY_TRANSIENT_CONTROLLER = "Transient Controller";
inline const std::string FX_CATEGORY_DYNAMIC_EQ = "Dynamic EQ";
inline const std::string FX_CATEGORY_MULTI_BAND_COMP_3 = "Multi Band Comp 3";
inline const std::string FX_CATEGORY_MULTI_BAND_COMP_4 = "Multi Band Comp 4";
inline const std::string FX_CATEGORY_DISTORTION = "Distortion";
inline const std::string FX_CATEGORY_BUCKET_BRIGADE = "Bucket Brigade";
inline const std::string FX_CATEGORY_STEREO_TAP_DELAY = "Stereo Tap Delay";
inline const std::string FX_CATEGORY_ECHO = "Echo";
inline const std::string FX_CATEGORY_DIMENSION_CHORUS = "Dimension Chorus";

// The order in which the FX library lists the categories. Delays, distortion, the speaker matrix,
// FX version 3 and the SDRAM tests are not listed, although effect types of them exist.
inline const std::array<std::string, 20> FX_CATEGORY_ORDER = {
    FX_CATEGORY_REVERBS,         FX_CATEGORY_STEREO_TAP_DELAY, FX_CATEGORY_BUCKET_BRIGADE,
    FX_CATEGORY_ECHO,            FX_CATEGORY_ADT,              FX_CATEGORY_CHORUS,
    FX_CATEGORY_FLANGE,          FX_CATEGORY_PHASER,           FX_CATEGORY_SYMPHONIC,
    FX_CATEGORY_SUB_HARMONICS,   FX_CATEGORY_GATED_VERB,       FX_CATEGORY_PITCH_SHIFT,
    FX_CATEGORY_ROTARY_SPEAKER,  FX_CATEGORY_DE_ESSER,         FX_CATEGORY_DYNAMIC_EQ,
    FX_CATEGORY_MULTI_BAND_COMP_3, FX_CATEGORY_MULTI_BAND_COMP_4, FX_CATEGORY_TRANSIENT_CONTROLLER,
    FX_CATEGORY_DIMENSION_CHORUS, FX_CATEGORY_EMPTY_RACK,
};

// One row of the effect unit type table; copied and returned by value.
struct sFXUnitType
{
    std::string mName;
    eFXUnitType mFXUnitType = FX_UNIT_EMPTY_RACK;
    std::string mCategory;
    sFXUnitTraits mTraits;

    bool operator==(const sFXUnitType& other) const = default;
};

// The effect unit types, in the shared order (not type order).
inline const std::array<sFXUnitType, kNumberOfFXUnitTypes> FX_TYPE_TABLE = { {
    { "Empty Rack", FX_UNIT_EMPTY_RACK, FX_CATEGORY_EMPTY_RACK, FX_FIRMWARE_0_2_2 },
    { "SMR", FX_UNIT_SMR, FX_CATEGORY_REVERBS, FX_FIRMWARE_0_2_2 },
    { "Digital Delay", FX_UNIT_DIGITAL_DELAY, FX_CATEGORY_DELAYS, FX_FIRMWARE_0_2_2 },
    { "Flanger", FX_UNIT_FLANGER, FX_CATEGORY_FLANGE, FX_FIRMWARE_0_2_2 },
    { "Chorus", FX_UNIT_CHORUS, FX_CATEGORY_CHORUS, FX_FIRMWARE_0_2_2 },
    { "Doubler", FX_UNIT_DOUBLER, FX_CATEGORY_ADT, FX_FIRMWARE_0_2_2 },
    { "Tremelo", FX_UNIT_TREMELO, FX_CATEGORY_EMPTY_RACK, FX_FIRMWARE_0_2_2 },
    { "2Tap Digital Delay", FX_UNIT_TWO_TAP_DIGITAL_DELAY, FX_CATEGORY_DELAYS, FX_FIRMWARE_0_2_2 },
    { "Symphonic", FX_UNIT_SYMPHONIC, FX_CATEGORY_SYMPHONIC, FX_FIRMWARE_0_2_2 },
    { "Sub Harmonic Synth", FX_UNIT_SUB_HARMONIC_SYNTH, FX_CATEGORY_SUB_HARMONICS, FX_FIRMWARE_0_2_2 },
    { "Gated Verb", FX_UNIT_GATED_VERB, FX_CATEGORY_GATED_VERB, FX_FIRMWARE_0_2_2 },
    { "Gated Resonator", FX_UNIT_GATED_RESONATOR, FX_CATEGORY_GATED_VERB, FX_FIRMWARE_0_2_2 },
    { "Phaser", FX_UNIT_PHASER, FX_CATEGORY_PHASER, FX_FIRMWARE_0_2_2 },
    { "SDRAM test", FX_UNIT_SDRAM_TEST, FX_CATEGORY_SDRAM_TEST, FX_FIRMWARE_0_2_2 },
    { "SDRAM test v2", FX_UNIT_SDRAM_TEST_V2, FX_CATEGORY_SDRAM_TEST_V2, FX_FIRMWARE_0_2_2 },
    { "SDRAM test v3", FX_UNIT_SDRAM_TEST_V3, FX_CATEGORY_SDRAM_TEST_V3, FX_FIRMWARE_0_2_2 },
    { "SDRAM test v4", FX_UNIT_SDRAM_TEST_V4, FX_CATEGORY_SDRAM_TEST_V4, FX_FIRMWARE_0_2_2 },
    { "Speaker Matrix", FX_UNIT_SPEAKER_MATRIX, FX_CATEGORY_SPEAKER_MATRIX, FX_FIRMWARE_1_3_7 },
    { "Vocal Shift", FX_UNIT_VOCAL_SHIFT, FX_CATEGORY_PITCH_SHIFT, FX_FIRMWARE_0_2_2 },
    { "Pitch Doubler", FX_UNIT_PITCH_DOUBLER, FX_CATEGORY_PITCH_SHIFT, FX_FIRMWARE_0_2_2 },
    { "FX V3 Test", FX_UNIT_FX_V3_TEST, FX_CATEGORY_FX_VERSION_3, FX_FIRMWARE_1_4_8 },
    { "De Esser", FX_UNIT_DE_ESSER, FX_CATEGORY_DE_ESSER, FX_FIRMWARE_0_2_2 },
    { "Stereo Delay", FX_UNIT_STEREO_DELAY, FX_CATEGORY_DELAYS, FX_FIRMWARE_0_2_2 },
    { "Rotator", FX_UNIT_ROTATOR, FX_CATEGORY_ROTARY_SPEAKER, FX_FIRMWARE_0_2_2 },
    { "Transient", FX_UNIT_TRANSIENT, FX_CATEGORY_TRANSIENT_CONTROLLER, FX_FIRMWARE_0_2_2 },
    { "Dynamic EQ4", FX_UNIT_DYNAMIC_EQ4, FX_CATEGORY_DYNAMIC_EQ, FX_FIRMWARE_0_2_2 },
    { "Multi Band Comp Four", FX_UNIT_MULTI_BAND_COMP_FOUR, FX_CATEGORY_MULTI_BAND_COMP_4, FX_FIRMWARE_0_2_2 },
    { "Multi Band Comp Three", FX_UNIT_MULTI_BAND_COMP_THREE, FX_CATEGORY_MULTI_BAND_COMP_3, FX_FIRMWARE_0_2_2 },
    { "Overdrive", FX_UNIT_OVERDRIVE, FX_CATEGORY_DISTORTION, FX_FIRMWARE_0_2_2 },
    { "Distortion", FX_UNIT_DISTORTION, FX_CATEGORY_DISTORTION, FX_FIRMWARE_0_2_2 },
    { "Bucket Brigade", FX_UNIT_BUCKET_BRIGADE, FX_CATEGORY_BUCKET_BRIGADE, FX_FIRMWARE_0_2_2 },
    { "Stereo Tap Delay", FX_UNIT_STEREO_TAP_DELAY, FX_CATEGORY_STEREO_TAP_DELAY, FX_FIRMWARE_0_2_2 },
    { "Echo", FX_UNIT_ECHO, FX_CATEGORY_ECHO, FX_FIRMWARE_0_2_2 },
    { "Dimension Chorus", FX_UNIT_DIMENSION_CHORUS, FX_CATEGORY_DIMENSION_CHORUS, FX_FIRMWARE_0_2_2 },
} };

// The row of a type; a type outside 0 to 33 is reported and gives the "Empty Rack" row.
const sFXUnitType& FindFXUnitType(int type);
