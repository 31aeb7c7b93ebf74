/*
 * Answers lookups over constant tables that describe effect programs: their names and indexes, the
 * parameters in their slots, and the range of each parameter type. A program type picks a row, a
 * slot number picks an entry in that row or in a second page that a few programs have, and the
 * entry's type number picks a row of the parameter type table. The tables are indexed by position,
 * so row n has to describe type n. No method keeps state between calls, so they can be called in
 * any order. Input out of range gives a neutral result, in some methods with an error report.
 */
#include "model/fx/fxprogramdefine.h"

#include "net/core/errorreport.h"

namespace {

// The programs, by type, and the "Mute" row. Slots as {type, subtype, mode, fixed value}.
const sIFXProgramDefinition kFXProgramDefinitions[kNumberOfFXProgramRows] = {
    { 0, "Empty Rack", 0, 0, {} },
    { 1, "Bypass", 1, 1, {} },
    { 2, "Classic", 2, 2, {
        { 5, 0, 2, 0x0000 }, // 0
        { 4, 0, 0, 0x0000 }, // 1
        { 1, 9, 0, 0x0000 }, // 2
        { 2, 0, 0, 0x0000 }, // 3
        { 3, 0, 0, 0x0000 }, // 4
        { 16, 0, 2, 0x0000 }, // 5
        { 6, 0, 2, 0x0000 }, // 6
        { 7, 10, 2, 0x0000 }, // 7
        { 8, 0, 2, 0x0000 }, // 8
        { 9, 0, 2, 0x0000 }, // 9
        { 12, 5, 2, 0x0000 }, // 10
        { 11, 2, 2, 0x0000 }, // 11
        { 12, 6, 2, 0x0000 }, // 12
        { 11, 3, 2, 0x0000 }, // 13
        { 10, 7, 2, 0x0000 }, // 14
        { 10, 8, 2, 0x0000 }, // 15
        { 18, 0, 2, 0x0000 }, // 16
        { 19, 0, 2, 0x0000 }, // 17
        { 13, 0, 2, 0x0000 }, // 18
        { 15, 0, 2, 0x0000 }, // 19
        { 14, 0, 2, 0x0000 }, // 20
        { 17, 0, 2, 0x0000 }, // 21
        { 11, 1, 2, 0x0000 }, // 22
        { 11, 4, 2, 0x0000 }, // 23
    } },
    { 3, "Hall", 2, 2, {
        { 5, 0, 2, 0x0000 }, // 0
        { 4, 0, 0, 0x0000 }, // 1
        { 1, 11, 0, 0x0000 }, // 2
        { 2, 0, 0, 0x0000 }, // 3
        { 3, 0, 0, 0x0000 }, // 4
        { 16, 0, 2, 0x0000 }, // 5
        { 6, 0, 2, 0x0000 }, // 6
        { 7, 12, 2, 0x0000 }, // 7
        { 0, 0, 2, 0x0000 }, // 8
        { 9, 0, 2, 0x0000 }, // 9
        { 12, 5, 2, 0x0000 }, // 10
        { 11, 2, 2, 0x0000 }, // 11
        { 12, 6, 2, 0x0000 }, // 12
        { 11, 3, 2, 0x0000 }, // 13
        { 10, 7, 2, 0x0000 }, // 14
        { 10, 8, 2, 0x0000 }, // 15
        { 18, 0, 2, 0x0000 }, // 16
        { 19, 0, 2, 0x0000 }, // 17
        { 13, 0, 2, 0x0000 }, // 18
        { 15, 0, 2, 0x0000 }, // 19
        { 14, 0, 2, 0x0000 }, // 20
        { 17, 0, 2, 0x0000 }, // 21
        { 11, 1, 2, 0x0000 }, // 22
        { 11, 4, 2, 0x0000 }, // 23
    } },
    { 4, "EMT", 2, 2, {
        { 5, 0, 2, 0x0000 }, // 0
        { 4, 0, 0, 0x0000 }, // 1
        { 1, 13, 0, 0x0000 }, // 2
        { 21, 0, 0, 0x0000 }, // 3
        { 3, 0, 0, 0x0000 }, // 4
        { 16, 0, 2, 0x0000 }, // 5
        { 0, 0, 2, 0x0000 }, // 6
        { 0, 0, 2, 0x0000 }, // 7
        { 20, 0, 2, 0x0000 }, // 8
        { 0, 0, 2, 0x0000 }, // 9
        { 12, 5, 2, 0x0000 }, // 10
        { 11, 2, 2, 0x0000 }, // 11
        { 12, 6, 2, 0x0000 }, // 12
        { 11, 3, 2, 0x0000 }, // 13
        { 10, 7, 2, 0x0000 }, // 14
        { 10, 8, 2, 0x0000 }, // 15
        { 18, 0, 2, 0x0000 }, // 16
        { 19, 0, 2, 0x0000 }, // 17
        { 13, 0, 2, 0x0000 }, // 18
        { 15, 0, 2, 0x0000 }, // 19
        { 14, 0, 2, 0x0000 }, // 20
        { 17, 0, 2, 0x0000 }, // 21
        { 11, 1, 2, 0x0000 }, // 22
        { 11, 4, 2, 0x0000 }, // 23
    } },
    { 5, "Room", 2, 2, {
        { 5, 0, 2, 0x0000 }, // 0
        { 4, 0, 0, 0x0000 }, // 1
        { 1, 14, 0, 0x0000 }, // 2
        { 2, 0, 0, 0x0000 }, // 3
        { 3, 0, 0, 0x0000 }, // 4
        { 16, 0, 2, 0x0000 }, // 5
        { 6, 0, 2, 0x0000 }, // 6
        { 7, 15, 2, 0x0000 }, // 7
        { 0, 0, 2, 0x0000 }, // 8
        { 9, 0, 2, 0x0000 }, // 9
        { 12, 5, 2, 0x0000 }, // 10
        { 11, 2, 2, 0x0000 }, // 11
        { 12, 6, 2, 0x0000 }, // 12
        { 11, 3, 2, 0x0000 }, // 13
        { 10, 7, 2, 0x0000 }, // 14
        { 10, 8, 2, 0x0000 }, // 15
        { 18, 0, 2, 0x0000 }, // 16
        { 19, 0, 2, 0x0000 }, // 17
        { 13, 0, 2, 0x0000 }, // 18
        { 15, 0, 2, 0x0000 }, // 19
        { 14, 0, 2, 0x0000 }, // 20
        { 17, 0, 2, 0x0000 }, // 21
        { 11, 1, 2, 0x0000 }, // 22
        { 11, 4, 2, 0x0000 }, // 23
    } },
    { 6, "TwoTapDelay", 3, 3, {
        { 28, 0, 0, 0x29CB }, // 0
        { 29, 0, 0, 0xDD2E }, // 1
        { 30, 0, 0, 0xBDE9 }, // 2
        { 31, 0, 0, 0x8000 }, // 3
        { 25, 0, 0, 0x8000 }, // 4
        { 23, 0, 0, 0x8C80 }, // 5
        { 32, 0, 0, 0x0000 }, // 6
        { 24, 0, 0, 0xA800 }, // 7
        { 26, 0, 0, 0x80F0 }, // 8
        { 27, 0, 0, 0x80F0 }, // 9
        { 22, 0, 1, 0xDFA7 }, // 10
    } },
    { 7, "Flanger", 4, 4, {
        { 34, 0, 0, 0x8000 }, // 0
        { 35, 0, 0, 0x8000 }, // 1
        { 33, 19, 0, 0x8040 }, // 2
        { 39, 16, 0, 0x8060 }, // 3
        { 41, 25, 0, 0x8000 }, // 4
        { 42, 0, 0, 0x8100 }, // 5
        { 44, 0, 1, 0x8010 }, // 6
        {}, // 7
        { 36, 0, 1, 0x8010 }, // 8
        { 37, 0, 1, 0x8000 }, // 9
        { 43, 0, 1, 0x8000 }, // 10
        { 40, 22, 0, 0x8010 }, // 11
        { 47, 0, 0, 0x0000 }, // 12
    } },
    { 8, "Chorus", 4, 4, {
        { 34, 0, 0, 0x8000 }, // 0
        { 35, 0, 0, 0x8000 }, // 1
        { 33, 20, 0, 0x8040 }, // 2
        { 39, 17, 0, 0x8060 }, // 3
        { 41, 26, 0, 0x8000 }, // 4
        { 38, 0, 0, 0x8000 }, // 5
        { 44, 0, 1, 0x8000 }, // 6
        {}, // 7
        { 36, 0, 0, 0x80E0 }, // 8
        { 37, 0, 0, 0x8100 }, // 9
        { 43, 0, 1, 0x8010 }, // 10
        { 40, 23, 1, 0x8070 }, // 11
    } },
    { 9, "Doubler", 4, 4, {
        { 34, 0, 1, 0x8000 }, // 0
        { 35, 0, 1, 0x8000 }, // 1
        { 33, 21, 1, 0x8060 }, // 2
        { 39, 18, 0, 0x8060 }, // 3
        { 41, 27, 0, 0x8000 }, // 4
        { 40, 24, 0, 0x8070 }, // 5
        { 38, 0, 0, 0x8000 }, // 6
        { 36, 0, 0, 0x80E0 }, // 7
        { 37, 0, 0, 0x8100 }, // 8
        { 43, 0, 1, 0x8020 }, // 9
        { 44, 0, 1, 0x8000 }, // 10
    } },
    { 10, "TwoTapDelaySubTs", 5, 5, {
        { 28, 0, 0, 0x29CB }, // 0
        { 29, 0, 0, 0xDD2E }, // 1
        { 30, 0, 0, 0xBDE9 }, // 2
        { 31, 0, 0, 0x8000 }, // 3
        { 25, 0, 0, 0x8000 }, // 4
        { 45, 0, 0, 0x7B60 }, // 5
        { 32, 0, 0, 0x0000 }, // 6
        { 46, 0, 0, 0x8721 }, // 7
        { 26, 0, 0, 0x80F0 }, // 8
        { 27, 0, 0, 0x80F0 }, // 9
    } },
    { 11, "Tremolo", 6, 6, {
        { 34, 0, 1, 0x8010 }, // 0
        { 35, 0, 1, 0x8000 }, // 1
        { 33, 0, 1, 0x8040 }, // 2
        { 43, 0, 1, 0x8010 }, // 3
        {}, // 4
        {}, // 5
        {}, // 6
        {}, // 7
        {}, // 8
        {}, // 9
        { 36, 0, 1, 0x80E0 }, // 10
        { 37, 0, 1, 0x7F00 }, // 11
    } },
    { 12, "Chorus", 7, 4, {
        { 34, 0, 1, 0x8010 }, // 0
        { 35, 0, 1, 0x8010 }, // 1
        { 33, 29, 0, 0x8040 }, // 2
        { 39, 30, 0, 0x8060 }, // 3
        { 41, 26, 1, 0x8000 }, // 4
        { 38, 0, 1, 0x8010 }, // 5
        { 44, 0, 1, 0x8000 }, // 6
        {}, // 7
        { 36, 0, 1, 0x8050 }, // 8
        { 37, 0, 1, 0x8300 }, // 9
        { 43, 0, 1, 0x8010 }, // 10
        { 40, 28, 1, 0x8070 }, // 11
    } },
    { 13, "Sub Harmonic Synth", 8, 7, {
        { 48, 0, 0, 0x0000 }, // 0
        { 50, 31, 0, 0x0000 }, // 1
        { 50, 32, 0, 0x0000 }, // 2
        { 49, 0, 0, 0x0000 }, // 3
        { 51, 0, 0, 0x0000 }, // 4
    } },
    { 14, "GatedVerb", 9, 8, {
        { 52, 0, 0, 0x0000 }, // 0
        { 53, 0, 0, 0x0000 }, // 1
        { 54, 0, 0, 0x0000 }, // 2
        { 55, 0, 0, 0x0000 }, // 3
        { 56, 0, 0, 0x0000 }, // 4
        { 57, 0, 0, 0x0000 }, // 5
        { 58, 0, 0, 0x0000 }, // 6
        { 60, 0, 0, 0x0000 }, // 7
        { 59, 0, 0, 0x0000 }, // 8
    } },
    { 15, "GatedRes", 9, 9, {
        { 52, 0, 0, 0x0000 }, // 0
        { 61, 0, 0, 0x0000 }, // 1
        { 54, 0, 0, 0x0000 }, // 2
        { 55, 0, 0, 0x0000 }, // 3
        { 56, 0, 0, 0x0000 }, // 4
        { 57, 0, 0, 0x0000 }, // 5
        { 58, 0, 0, 0x0000 }, // 6
        { 60, 0, 0, 0x0000 }, // 7
        { 59, 0, 0, 0x0000 }, // 8
        // Step 3, past the pattern parameter's range: the handler reads it as the pulse pattern.
        { 53, 0, 1, 0x8030 }, // 9
    } },
    { 16, "Phaser", 10, 10, {
        { 68, 0, 0, 0x8030 }, // 0
        { 35, 0, 0, 0x8000 }, // 1
        { 33, 38, 0, 0x8010 }, // 2
        {}, // 3
        {}, // 4
        {}, // 5
        {}, // 6
        { 42, 33, 0, 0x8010 }, // 7
        { 36, 0, 0, 0x8BA3 }, // 8
        { 37, 0, 0, 0x8000 }, // 9
        {}, // 10
        {}, // 11
        { 62, 34, 0, 0x8060 }, // 12
        { 62, 35, 0, 0x8060 }, // 13
        { 63, 0, 0, 0x8000 }, // 14
        { 64, 0, 0, 0x9000 }, // 15
        { 67, 36, 1, 0x7D00 }, // 16
        { 67, 37, 1, 0x8000 }, // 17
        { 65, 0, 1, 0x29CB }, // 18
        { 66, 0, 1, 0xA162 }, // 19
    } },
    { 17, "SpkrMatrix", 11, 11, {
        { 69, 0, 0, 0x0000 }, // 0
        { 70, 0, 0, 0x0000 }, // 1
        { 71, 0, 0, 0x0000 }, // 2
        { 72, 0, 0, 0x0000 }, // 3
        { 73, 0, 0, 0x0000 }, // 4
        { 74, 39, 0, 0x0000 }, // 5
        { 74, 40, 0, 0x0000 }, // 6
        { 74, 41, 0, 0x0000 }, // 7
        { 74, 42, 0, 0x0000 }, // 8
        { 74, 43, 0, 0x0000 }, // 9
        { 74, 44, 0, 0x0000 }, // 10
        { 74, 45, 0, 0x0000 }, // 11
        { 75, 47, 0, 0x0000 }, // 12
        { 75, 48, 0, 0x0000 }, // 13
        { 75, 49, 0, 0x0000 }, // 14
        { 75, 50, 0, 0x0000 }, // 15
        { 75, 51, 0, 0x0000 }, // 16
        { 75, 52, 0, 0x0000 }, // 17
        { 75, 53, 0, 0x0000 }, // 18
        { 76, 0, 0, 0x0000 }, // 19
        { 77, 0, 0, 0x0000 }, // 20
        { 78, 0, 0, 0x0000 }, // 21
        { 79, 0, 0, 0x0000 }, // 22
    } },
    { 18, "FX V3 Rack", 0, 0, {
        { 90, 0, 0, 0x0000 }, // 0
        { 90, 0, 0, 0x0000 }, // 1
        { 90, 0, 0, 0x0000 }, // 2
        { 90, 0, 0, 0x0000 }, // 3
        { 90, 0, 0, 0x0000 }, // 4
        { 90, 0, 0, 0x0000 }, // 5
        { 90, 0, 0, 0x0000 }, // 6
        { 90, 0, 0, 0x0000 }, // 7
        { 90, 0, 0, 0x0000 }, // 8
        { 90, 0, 0, 0x0000 }, // 9
        { 90, 0, 0, 0x0000 }, // 10
        { 90, 0, 0, 0x0000 }, // 11
        { 90, 0, 0, 0x0000 }, // 12
        { 90, 0, 0, 0x0000 }, // 13
        { 90, 0, 0, 0x0000 }, // 14
        { 90, 0, 0, 0x0000 }, // 15
        { 90, 0, 0, 0x0000 }, // 16
        { 90, 0, 0, 0x0000 }, // 17
        { 90, 0, 0, 0x0000 }, // 18
        { 90, 0, 0, 0x0000 }, // 19
        { 90, 0, 0, 0x0000 }, // 20
        { 90, 0, 0, 0x0000 }, // 21
        { 90, 0, 0, 0x0000 }, // 22
        { 90, 0, 0, 0x0000 }, // 23
    } },
    { 19, "SDRAM Test", 14, 14, {} },
    { 20, "StereoDelay", 18, 18, {
        { 28, 0, 0, 0x29CB }, // 0
        { 29, 0, 0, 0xDD2E }, // 1
        { 30, 0, 0, 0xBDE9 }, // 2
        { 31, 0, 0, 0x8000 }, // 3
        { 25, 0, 0, 0x8000 }, // 4
        { 91, 0, 0, 0x7B60 }, // 5
        { 32, 0, 0, 0x0000 }, // 6
        { 92, 0, 0, 0x8721 }, // 7
        { 26, 0, 0, 0x80F0 }, // 8
        { 27, 0, 0, 0x80F0 }, // 9
    } },
    { 21, "Deesser", 19, 19, {
        { 93, 57, 0, 0x0000 }, // 0
        { 94, 57, 0, 0x0000 }, // 1
        { 95, 57, 0, 0x0000 }, // 2
        { 93, 58, 0, 0x0000 }, // 3
        { 94, 58, 0, 0x0000 }, // 4
        { 95, 58, 0, 0x0000 }, // 5
        { 96, 0, 0, 0x0000 }, // 6
        { 97, 57, 0, 0x0000 }, // 7
        { 97, 58, 0, 0x0000 }, // 8
    } },
    { 22, "SDRAM Test V2", 15, 15, {} },
    { 23, "SDRAM Test V3", 16, 16, {} },
    { 24, "SDRAM Test V4", 17, 17, {} },
    { 25, "VocalShift", 12, 12, {
        { 80, 55, 0, 0x0000 }, // 0
        { 81, 55, 0, 0x0000 }, // 1
        { 82, 55, 0, 0x0000 }, // 2
        { 80, 56, 0, 0x0000 }, // 3
        { 81, 56, 0, 0x0000 }, // 4
        { 82, 56, 0, 0x0000 }, // 5
        { 85, 0, 0, 0x0000 }, // 6
        { 88, 0, 0, 0x0000 }, // 7
        { 83, 55, 1, 0x0000 }, // 8
        { 83, 56, 1, 0x0000 }, // 9
        { 84, 55, 1, 0x8000 }, // 10
        { 84, 56, 1, 0x8000 }, // 11
        { 86, 55, 1, 0x8010 }, // 12
        { 86, 56, 1, 0x8010 }, // 13
        { 87, 55, 1, 0x8000 }, // 14
        { 87, 56, 1, 0x8000 }, // 15
        { 89, 55, 1, 0x8000 }, // 16
        { 89, 56, 1, 0x8000 }, // 17
    } },
    { 26, "PitchDoubler", 13, 13, {
        { 83, 55, 0, 0x0000 }, // 0
        { 83, 56, 0, 0x0000 }, // 1
        { 84, 55, 0, 0x0000 }, // 2
        { 84, 56, 0, 0x0000 }, // 3
        { 86, 55, 0, 0x0000 }, // 4
        { 86, 56, 0, 0x0000 }, // 5
        { 87, 55, 0, 0x0000 }, // 6
        { 87, 56, 0, 0x0000 }, // 7
        { 85, 0, 0, 0x0000 }, // 8
        { 88, 0, 1, 0x8000 }, // 9
        { 89, 55, 0, 0x0000 }, // 10
        { 89, 56, 0, 0x0000 }, // 11
        { 80, 55, 0, 0x0000 }, // 12
        { 80, 56, 0, 0x0000 }, // 13
        { 81, 55, 1, 0x8000 }, // 14
        { 81, 56, 1, 0x8000 }, // 15
        { 82, 55, 1, 0x8000 }, // 16
        { 82, 56, 1, 0x8000 }, // 17
    } },
    { 27, "Rotator", 20, 20, {
        { 98, 0, 0, 0x0000 }, // 0
        { 99, 0, 0, 0x0000 }, // 1
        { 100, 0, 0, 0x0000 }, // 2
        { 101, 0, 0, 0x0000 }, // 3
        { 102, 0, 0, 0x0000 }, // 4
        { 103, 0, 0, 0x0000 }, // 5
        { 104, 0, 0, 0x0000 }, // 6
        { 105, 0, 0, 0x0000 }, // 7
        { 106, 0, 0, 0x0000 }, // 8
        { 107, 0, 0, 0x0000 }, // 9
        { 108, 0, 0, 0x0000 }, // 10
        { 109, 0, 0, 0x0000 }, // 11
    } },
    { 28, "Dynamic EQ 4", 22, 22, {
        { 110, 59, 0, 0x0000 }, // 0
        { 110, 60, 0, 0x0000 }, // 1
        { 110, 61, 0, 0x0000 }, // 2
        { 110, 62, 0, 0x0000 }, // 3
        { 111, 59, 0, 0x0000 }, // 4
        { 111, 60, 0, 0x0000 }, // 5
        { 111, 61, 0, 0x0000 }, // 6
        { 111, 62, 0, 0x0000 }, // 7
        { 112, 59, 0, 0x0000 }, // 8
        { 112, 60, 0, 0x0000 }, // 9
        { 112, 61, 0, 0x0000 }, // 10
        { 112, 62, 0, 0x0000 }, // 11
        { 113, 59, 0, 0x0000 }, // 12
        { 113, 60, 0, 0x0000 }, // 13
        { 113, 61, 0, 0x0000 }, // 14
        { 113, 62, 0, 0x0000 }, // 15
        { 114, 59, 0, 0x0000 }, // 16
        { 114, 60, 0, 0x0000 }, // 17
        { 114, 61, 0, 0x0000 }, // 18
        { 114, 62, 0, 0x0000 }, // 19
        { 115, 59, 0, 0x0000 }, // 20
        { 115, 60, 0, 0x0000 }, // 21
        { 115, 61, 0, 0x0000 }, // 22
        { 115, 62, 0, 0x0000 }, // 23
    } },
    { 29, "MultiBC Four", 23, 23, {
        { 121, 63, 0, 0x0000 }, // 0
        { 121, 64, 0, 0x0000 }, // 1
        { 121, 65, 0, 0x0000 }, // 2
        { 121, 66, 0, 0x0000 }, // 3
        { 134, 63, 0, 0x0000 }, // 4
        { 134, 64, 0, 0x0000 }, // 5
        { 134, 65, 0, 0x0000 }, // 6
        { 134, 66, 0, 0x0000 }, // 7
        { 124, 63, 0, 0x0000 }, // 8
        { 124, 64, 0, 0x0000 }, // 9
        { 124, 65, 0, 0x0000 }, // 10
        { 124, 66, 0, 0x0000 }, // 11
        { 125, 63, 0, 0x0000 }, // 12
        { 125, 64, 0, 0x0000 }, // 13
        { 125, 65, 0, 0x0000 }, // 14
        { 125, 66, 0, 0x0000 }, // 15
        { 130, 63, 0, 0x0000 }, // 16
        { 130, 64, 0, 0x0000 }, // 17
        { 130, 65, 0, 0x0000 }, // 18
        { 130, 66, 0, 0x0000 }, // 19
        { 126, 0, 0, 0x0000 }, // 20
        { 127, 0, 0, 0x0000 }, // 21
        { 128, 0, 0, 0x0000 }, // 22
        { 129, 0, 0, 0x0000 }, // 23
    } },
    { 30, "MultiBCThree", 24, 24, {
        { 121, 63, 0, 0x0000 }, // 0
        { 121, 64, 0, 0x0000 }, // 1
        { 121, 66, 0, 0x0000 }, // 2
        {}, // 3
        { 134, 63, 0, 0x0000 }, // 4
        { 134, 64, 0, 0x0000 }, // 5
        { 134, 66, 0, 0x0000 }, // 6
        {}, // 7
        { 124, 63, 0, 0x0000 }, // 8
        { 124, 64, 0, 0x0000 }, // 9
        { 124, 66, 0, 0x0000 }, // 10
        {}, // 11
        { 125, 63, 0, 0x0000 }, // 12
        { 125, 64, 0, 0x0000 }, // 13
        { 125, 66, 0, 0x0000 }, // 14
        {}, // 15
        { 130, 63, 0, 0x0000 }, // 16
        { 130, 64, 0, 0x0000 }, // 17
        { 130, 66, 0, 0x0000 }, // 18
        {}, // 19
        { 126, 0, 0, 0x0000 }, // 20
        { 127, 0, 0, 0x0000 }, // 21
        {}, // 22
        { 129, 0, 0, 0x0000 }, // 23
    } },
    { 31, "Transient", 21, 21, {
        { 136, 67, 0, 0x0000 }, // 0
        { 137, 67, 0, 0x0000 }, // 1
        { 138, 67, 0, 0x0000 }, // 2
        { 139, 67, 0, 0x0000 }, // 3
        { 140, 67, 0, 0x0000 }, // 4
        { 141, 67, 0, 0x0000 }, // 5
        { 136, 68, 0, 0x0000 }, // 6
        { 137, 68, 0, 0x0000 }, // 7
        { 138, 68, 0, 0x0000 }, // 8
        { 139, 68, 0, 0x0000 }, // 9
        { 140, 68, 0, 0x0000 }, // 10
        { 141, 68, 0, 0x0000 }, // 11
        { 142, 0, 0, 0x0000 }, // 12
    } },
    { 32, "Overdrive", 25, 25, {
        { 156, 69, 0, 0x0000 }, // 0
        { 154, 69, 0, 0x0000 }, // 1
        { 155, 69, 0, 0x0000 }, // 2
        { 153, 69, 0, 0x0000 }, // 3
        {}, // 4
        {}, // 5
        { 156, 70, 0, 0x0000 }, // 6
        { 154, 70, 0, 0x0000 }, // 7
        { 155, 70, 0, 0x0000 }, // 8
        { 153, 70, 0, 0x0000 }, // 9
        {}, // 10
        {}, // 11
        { 157, 71, 0, 0x0000 }, // 12
        { 158, 71, 0, 0x0000 }, // 13
        { 157, 72, 0, 0x0000 }, // 14
        { 158, 72, 0, 0x0000 }, // 15
        {}, // 16
        {}, // 17
        { 157, 74, 0, 0x0000 }, // 18
        { 158, 74, 0, 0x0000 }, // 19
        { 157, 75, 0, 0x0000 }, // 20
        { 158, 75, 0, 0x0000 }, // 21
    } },
    { 33, "Distortion", 26, 26, {
        { 147, 79, 0, 0x0000 }, // 0
        { 148, 79, 0, 0x0000 }, // 1
        { 147, 80, 0, 0x0000 }, // 2
        { 148, 80, 0, 0x0000 }, // 3
        { 147, 81, 0, 0x0000 }, // 4
        { 148, 81, 0, 0x0000 }, // 5
        { 147, 82, 0, 0x0000 }, // 6
        { 148, 82, 0, 0x0000 }, // 7
        { 147, 83, 0, 0x0000 }, // 8
        { 148, 83, 0, 0x0000 }, // 9
        { 147, 84, 0, 0x0000 }, // 10
        { 148, 84, 0, 0x0000 }, // 11
        {}, // 12
        { 145, 77, 0, 0x0000 }, // 13
        { 150, 77, 0, 0x0000 }, // 14
        { 151, 77, 0, 0x0000 }, // 15
        { 152, 77, 0, 0x0000 }, // 16
        {}, // 17
        {}, // 18
        { 145, 78, 0, 0x0000 }, // 19
        { 150, 78, 0, 0x0000 }, // 20
        { 151, 78, 0, 0x0000 }, // 21
        { 152, 78, 0, 0x0000 }, // 22
    } },
    { 34, "Bucket Brigade", 27, 27, {
        { 181, 85, 0, 0x0000 }, // 0
        { 181, 86, 0, 0x0000 }, // 1
        { 182, 0, 0, 0x0000 }, // 2
        { 183, 0, 0, 0x0000 }, // 3
        { 184, 0, 0, 0x0000 }, // 4
        { 185, 0, 0, 0x0000 }, // 5
        { 186, 0, 0, 0x0000 }, // 6
        { 187, 0, 0, 0x0000 }, // 7
        { 188, 0, 0, 0x0000 }, // 8
        {}, // 9
        { 191, 0, 0, 0x0000 }, // 10
        { 192, 85, 0, 0x0000 }, // 11
        { 192, 86, 0, 0x0000 }, // 12
        { 190, 0, 0, 0x0000 }, // 13
        { 189, 85, 0, 0x0000 }, // 14
        { 189, 86, 0, 0x0000 }, // 15
        { 180, 0, 0, 0x0000 }, // 16
        { 193, 0, 0, 0x0000 }, // 17
    } },
    { 35, "Delay", 28, 28, {
        { 194, 87, 0, 0x0000 }, // 0
        { 194, 88, 0, 0x0000 }, // 1
        { 195, 0, 0, 0x0000 }, // 2
        { 196, 0, 0, 0x0000 }, // 3
        { 197, 0, 0, 0x0000 }, // 4
        { 198, 0, 0, 0x0000 }, // 5
        { 199, 0, 0, 0x0000 }, // 6
        { 200, 0, 0, 0x0000 }, // 7
        { 201, 0, 0, 0x0000 }, // 8
        { 202, 0, 0, 0x0000 }, // 9
        { 180, 0, 0, 0x0000 }, // 10
        { 203, 87, 0, 0x0000 }, // 11
        { 203, 88, 0, 0x0000 }, // 12
        { 204, 0, 0, 0x0000 }, // 13
        { 205, 0, 0, 0x0000 }, // 14
    } },
    { 36, "Echo", 29, 29, {
        { 206, 0, 0, 0x0000 }, // 0
        { 207, 0, 0, 0x0000 }, // 1
        { 208, 0, 0, 0x0000 }, // 2
        { 209, 0, 0, 0x0000 }, // 3
        { 210, 0, 0, 0x0000 }, // 4
        { 211, 0, 0, 0x0000 }, // 5
        { 212, 0, 0, 0x0000 }, // 6
        { 213, 0, 0, 0x0000 }, // 7
    } },
    { 37, "Dimension Chorus", 30, 30, {
        { 214, 0, 0, 0x0000 }, // 0
        { 215, 0, 0, 0x0000 }, // 1
    } },
    { 0, "Mute", 0, 0, {} },
};

// Index 0 here is slot 24, so the trailing numbers go on from the first page and index 23 is slot
// 47. The 24 entries are identical, type 90 with subtype 0, as they are on the first page of row
// 18. A search by type and subtype therefore stops at slot 0 and can't tell these slots apart;
// they have to be addressed by slot number.
const sIFXCCParameter kFXExtendedPage18[kFXSlotsPerPage] = {
    { 90, 0, 0, 0x0000 }, // 24
    { 90, 0, 0, 0x0000 }, // 25
    { 90, 0, 0, 0x0000 }, // 26
    { 90, 0, 0, 0x0000 }, // 27
    { 90, 0, 0, 0x0000 }, // 28
    { 90, 0, 0, 0x0000 }, // 29
    { 90, 0, 0, 0x0000 }, // 30
    { 90, 0, 0, 0x0000 }, // 31
    { 90, 0, 0, 0x0000 }, // 32
    { 90, 0, 0, 0x0000 }, // 33
    { 90, 0, 0, 0x0000 }, // 34
    { 90, 0, 0, 0x0000 }, // 35
    { 90, 0, 0, 0x0000 }, // 36
    { 90, 0, 0, 0x0000 }, // 37
    { 90, 0, 0, 0x0000 }, // 38
    { 90, 0, 0, 0x0000 }, // 39
    { 90, 0, 0, 0x0000 }, // 40
    { 90, 0, 0, 0x0000 }, // 41
    { 90, 0, 0, 0x0000 }, // 42
    { 90, 0, 0, 0x0000 }, // 43
    { 90, 0, 0, 0x0000 }, // 44
    { 90, 0, 0, 0x0000 }, // 45
    { 90, 0, 0, 0x0000 }, // 46
    { 90, 0, 0, 0x0000 }, // 47
};
// Carries on the grouping of row 28's first page, four slots per type for the subtypes 59 to 62,
// so type 116 fills slots 24 to 27 and type 118 fills slots 28 to 31. Slots 32 to 34 hold entries
// with subtype 0. The language initialises the array elements after the last listed one as if {}
// were written for them, so slot 35 onwards reads as unused.
const sIFXCCParameter kFXExtendedPage28[kFXSlotsPerPage] = {
    { 116, 59, 0, 0x0000 }, // 24
    { 116, 60, 0, 0x0000 }, // 25
    { 116, 61, 0, 0x0000 }, // 26
    { 116, 62, 0, 0x0000 }, // 27
    { 118, 59, 0, 0x0000 }, // 28
    { 118, 60, 0, 0x0000 }, // 29
    { 118, 61, 0, 0x0000 }, // 30
    { 118, 62, 0, 0x0000 }, // 31
    { 117, 0, 0, 0x0000 }, // 32
    { 119, 0, 0, 0x0000 }, // 33
    { 120, 0, 0, 0x0000 }, // 34
};
// Four entries with subtype 0 come first, then types 122 and 123 over the subtypes 63 to 66. The
// slot within a group is the group's start plus the subtype less 63: type 123 with subtype 65 is
// 32 + 2, slot 34. The short initialiser leaves slots 36 to 47 empty.
const sIFXCCParameter kFXExtendedPage29[kFXSlotsPerPage] = {
    { 135, 0, 0, 0x0000 }, // 24
    { 131, 0, 0, 0x0000 }, // 25
    { 132, 0, 0, 0x0000 }, // 26
    { 133, 0, 0, 0x0000 }, // 27
    { 122, 63, 0, 0x0000 }, // 28
    { 122, 64, 0, 0x0000 }, // 29
    { 122, 65, 0, 0x0000 }, // 30
    { 122, 66, 0, 0x0000 }, // 31
    { 123, 63, 0, 0x0000 }, // 32
    { 123, 64, 0, 0x0000 }, // 33
    { 123, 65, 0, 0x0000 }, // 34
    { 123, 66, 0, 0x0000 }, // 35
};
// Has the layout of the page for row 29 without subtype 65, which row 30's first page leaves out
// as well. The empty entry at slot 31 keeps the type 123 group starting at slot 32 in both pages.
// Subtype 66 still moves up one place: with type 122 it is slot 30 here but slot 31 for row 29, so
// a slot number found for one program must not be reused for the other.
const sIFXCCParameter kFXExtendedPage30[kFXSlotsPerPage] = {
    { 135, 0, 0, 0x0000 }, // 24
    { 131, 0, 0, 0x0000 }, // 25
    { 132, 0, 0, 0x0000 }, // 26
    { 133, 0, 0, 0x0000 }, // 27
    { 122, 63, 0, 0x0000 }, // 28
    { 122, 64, 0, 0x0000 }, // 29
    { 122, 66, 0, 0x0000 }, // 30
    {}, // 31
    { 123, 63, 0, 0x0000 }, // 32
    { 123, 64, 0, 0x0000 }, // 33
    { 123, 66, 0, 0x0000 }, // 34
};
// Types 159 and 160 alternate, one pair for each subtype from 71 to 76, so the pair for subtype s
// starts at slot 24 + 2 * (s - 71); subtype 73 gives slots 28 and 29. The first page of row 32
// pairs types 157 and 158 with subtypes 71, 72, 74 and 75. A subtype alone is therefore no key: 71
// occurs with types 157, 158, 159 and 160.
const sIFXCCParameter kFXExtendedPage32[kFXSlotsPerPage] = {
    { 159, 71, 0, 0x0000 }, // 24
    { 160, 71, 0, 0x0000 }, // 25
    { 159, 72, 0, 0x0000 }, // 26
    { 160, 72, 0, 0x0000 }, // 27
    { 159, 73, 0, 0x0000 }, // 28
    { 160, 73, 0, 0x0000 }, // 29
    { 159, 74, 0, 0x0000 }, // 30
    { 160, 74, 0, 0x0000 }, // 31
    { 159, 75, 0, 0x0000 }, // 32
    { 160, 75, 0, 0x0000 }, // 33
    { 159, 76, 0, 0x0000 }, // 34
    { 160, 76, 0, 0x0000 }, // 35
};

// The parameter types: {type, name, minimum, maximum, value format}.
const sIFXDSPParameterType kFXParameterTypes[kNumberOfFXParameterTypes] = {
    { 0, "Null", 0x0000, 0x0000, 0 },
    { 1, "Predelay", 0x8000, 0x8AA0, 6 },
    { 2, "Decay Time", 0x745E, 0xA2E9, 10 },
    { 3, "HF Decay", 0xA162, 0xDD2E, 13 },
    { 4, "HF Cut", 0xA162, 0xDD2E, 13 },
    { 5, "LF Cut", 0x29AA, 0x7797, 15 },
    { 6, "Diffusion", 0x8000, 0x8140, 4 },
    { 7, "Size", 0x8010, 0x80A0, 4 },
    { 8, "Shape", 0x8010, 0x8140, 4 },
    { 9, "Ref Detail", 0x8000, 0x8140, 4 },
    { 10, "Diffusion", 0x8000, 0x8140, 4 },
    { 11, "Level", 0x5800, 0x8000, 19 },
    { 12, "Echo Time", 0x8140, 0x8AA0, 6 },
    { 13, "LF Decay", 0x7F60, 0x8050, 5 },
    { 14, "Colour", 0x7F60, 0x8050, 5 },
    { 15, "LF XOver", 0x29CB, 0x8F63, 13 },
    { 16, "HF Slope", 0x8010, 0x80A0, 5 },
    { 17, "Colour Freq", 0x7D62, 0xD5B5, 13 },
    { 18, "Mod Depth", 0x8010, 0x8140, 4 },
    { 19, "Mod Speed", 0x8010, 0x8140, 4 },
    { 20, "Decay Delay", 0x8000, 0x8280, 4 },
    { 21, "Decay Time", 0x8260, 0x9AD6, 10 },
    { 22, "InputAlias", 0x8F63, 0xDFA7, 13 },
    { 23, "Delay Left", 0x8050, 0xAA80, 6 },
    { 24, "Delay Right", 0x8050, 0xAA80, 6 },
    { 25, "Delay Mode", 0x8000, 0x8010, 4 },
    { 26, "Delay Regen", 0x8010, 0x8140, 4 },
    { 27, "Delay Width", 0x8010, 0x8140, 4 },
    { 28, "DelayInHPF", 0x29CB, 0xC562, 13 },
    { 29, "DelayInLPF", 0x7797, 0xDD2E, 13 },
    { 30, "DlyDampFreq", 0x8F63, 0xDD2E, 13 },
    { 31, "DlyDampSlpe", 0x8010, 0x80A0, 4 },
    { 32, "DlyLink", 0x8000, 0x8010, 4 },
    { 33, "ModLFOSpeed", 0x8010, 0x8140, 4 },
    { 34, "ModLFOSelct", 0x8000, 0x8040, 4 },
    { 35, "ModLFOPhase", 0x8000, 0x8010, 4 },
    { 36, "ModPanSpeed", 0x8010, 0x8140, 4 },
    { 37, "ModPanDepth", 0x8000, 0x9400, 20 },
    { 38, "ModMltVoice", 0x8000, 0x8010, 4 },
    { 39, "Mod Depth", 0x8010, 0x8140, 4 },
    { 40, "ModPredelay", 0x8010, 0x8140, 4 },
    { 41, "Mod Width", 0x8000, 0x8140, 4 },
    { 42, "Mod Regen", 0x8010, 0x8140, 4 },
    { 43, "Mod Mode", 0x8000, 0x8030, 4 },
    { 44, "Mod Type", 0x8000, 0x8010, 4 },
    { 45, "Delay Left", 0x5616, 0x8EBF, 11 },
    { 46, "Delay Right", 0x5616, 0x8EBF, 11 },
    { 47, "Manual LFO", 0x0000, 0x0100, 22 },
    { 48, "IP Bell  G", 0x7FA0, 0x80C0, 4 },
    { 49, "Harmonic F", 0x4797, 0x61DB, 13 },
    { 50, "SubHarmLev", 0x8010, 0x8140, 4 },
    { 51, "SubHarmPh", 0x8000, 0x8010, 4 },
    { 52, "GVPredelay", 0x8000, 0x8AA0, 6 },
    { 53, "GV Ref Patt", 0x8000, 0x8020, 4 },
    { 54, "GV Attack", 0x8000, 0x9F40, 6 },
    { 55, "GV Hold", 0x8000, 0x9F40, 6 },
    { 56, "GV Release", 0x8000, 0x9F40, 6 },
    { 57, "GV Width", 0x8000, 0x8020, 4 },
    { 58, "GV Diffn", 0x8000, 0x80A0, 4 },
    { 59, "GV HF Cut", 0x7797, 0xDD2E, 13 },
    { 60, "GV LF Cut", 0x29AA, 0xBDE9, 13 },
    { 61, "GR Freq", 0x8000, 0x8640, 4 },
    { 62, "PhaserFltrs", 0x8010, 0x8060, 4 },
    { 63, "PhaserDepth", 0x8000, 0xA000, 4 },
    { 64, "PhasrOffSet", 0x8030, 0x9680, 4 },
    { 65, "HPF Freq", 0x29CB, 0xC1EB, 13 },
    { 66, "LPF Freq", 0x7797, 0xD3EB, 13 },
    { 67, "DistortGain", 0x7100, 0x8000, 18 },
    { 68, "PhasrLFOSel", 0x8000, 0x8030, 4 },
    { 69, "SpkMatInput", 0x8000, 0x8020, 4 },
    { 70, "SpkrMatCoef", 0x8000, 0x8020, 4 },
    { 71, "HPFFreqLR", 0x2253, 0xDD2E, 14 },
    { 72, "HPFFreqSub", 0x2253, 0xDD2E, 14 },
    { 73, "LPF Freq", 0x2253, 0xDD2E, 16 },
    { 74, "SpkMatDly", 0x0000, 0x0FFF, 23 },
    { 75, "SpkMatMutes", 0x8000, 0x8010, 4 },
    { 76, "SpkMatXover", 0x8000, 0x8010, 4 },
    { 77, "SpkMXoLRHig", 0x8000, 0x8050, 4 },
    { 78, "SpkMXoSuHig", 0x8000, 0x8050, 4 },
    { 79, "SpkMXoSuLow", 0x8000, 0x8050, 4 },
    { 80, "Cents", 0x7F9C, 0x8064, 8 },
    { 81, "Semitones", 0x7F40, 0x80C0, 7 },
    { 82, "Octave", 0x7FF0, 0x8010, 4 },
    { 83, "Delay", 0x0000, 0x04B0, 23 },
    { 84, "Level", 0x0000, 0x8000, 21 },
    { 85, "Width", 0x8010, 0x8140, 4 },
    { 86, "LFO Speed", 0x8010, 0x8140, 4 },
    { 87, "LFO Depth", 0x8000, 0x8640, 4 },
    { 88, "Link", 0x8000, 0x8010, 4 },
    { 89, "Mod On", 0x8000, 0x8010, 4 },
    { 90, "TestParamLG", 0x0000, 0xFDE8, 1 },
    { 91, "Delay Left ", 0x5616, 0x95AD, 11 },
    { 92, "Delay Right", 0x5616, 0x95AD, 11 },
    { 93, "Reduction ", 0x8000, 0x8280, 4 },
    { 94, "LPF Freq", 0xABE9, 0xC562, 17 },
    { 95, "Response", 0x8010, 0x8140, 4 },
    { 96, "Link", 0x8000, 0x8010, 4 },
    { 97, "Listen", 0x8000, 0x8010, 4 },
    { 98, "Speed", 0x8010, 0x8140, 4 },
    { 99, "Mains Freq", 0x8000, 0x8010, 4 },
    { 100, "Mains Depth", 0x8010, 0x8140, 4 },
    { 101, "Balance", 0x8000, 0x8280, 4 },
    { 102, "Back Panel", 0x8000, 0x8010, 4 },
    { 103, "Width", 0x8010, 0x8140, 4 },
    { 104, "Deflectors", 0x8000, 0x8010, 4 },
    { 105, "Microphones", 0x8010, 0x8030, 4 },
    { 106, "Mic. Sep", 0x8010, 0xFFF0, 4 },
    { 107, "Motor STOP", 0x8000, 0x8010, 4 },
    { 108, "Drive", 0xB520, 0xBE80, 4 },
    { 109, "Drive By", 0x8000, 0x8010, 4 },
    { 110, "Width", 0x8000, 0x8200, 4 },
    { 111, "Frequency", 0x3BCB, 0xDA71, 13 },
    { 112, "Cut/Boost", 0x8000, 0x8300, 4 },
    { 113, "Threshold", 0x7CE0, 0x8120, 4 },
    { 114, "Above/Below", 0x8000, 0x8010, 4 },
    { 115, "Release", 0x8000, 0x8010, 4 },
    { 116, "Band In", 0x8000, 0x8010, 4 },
    { 117, "Bypass", 0x8000, 0x8010, 4 },
    { 118, "Listen", 0x8000, 0x8010, 4 },
    { 119, "Dyn EQ Trim", 0x7E80, 0x8180, 9 },
    { 120, "SideChain", 0x8000, 0x8010, 4 },
    { 121, "Threshold", 0x7D20, 0x8120, 4 },
    { 122, "Attack", 0x39A7, 0x7F79, 12 },
    { 123, "Release", 0x6D5C, 0x92A5, 12 },
    { 124, "Gain", 0x7F40, 0x8240, 9 },
    { 125, "Ratio", 0x8000, 0x8340, 4 },
    { 126, "Freq 0", 0x29CB, 0xDA71, 13 },
    { 127, "Freq 1", 0x29CB, 0xDA71, 13 },
    { 128, "Freq 2", 0x29CB, 0xDA71, 13 },
    { 129, "Slope", 0x8000, 0x8020, 4 },
    { 130, "Listen", 0x8000, 0x8010, 4 },
    { 131, "Type", 0x8000, 0x8050, 4 },
    { 132, "Soft Knee", 0x8000, 0x8010, 4 },
    { 133, "Bypass", 0x8000, 0x8010, 4 },
    { 134, "Band In", 0x8000, 0x8010, 4 },
    { 135, "Trim", 0x7E80, 0x8180, 9 },
    { 136, "Pre Gain", 0x7F10, 0x80F0, 4 },
    { 137, "Attack", 0x7F10, 0x80F0, 4 },
    { 138, "Sustain", 0x7E80, 0x8180, 4 },
    { 139, "Output Gain", 0x7F10, 0x80F0, 4 },
    { 140, "In", 0x8000, 0x8010, 4 },
    { 141, "Tran/Cont", 0x8000, 0x8010, 4 },
    { 142, "Stereo Link", 0x8000, 0x8010, 4 },
    { 143, "LPF Freq", 0x7D62, 0xDD2E, 13 },
    { 144, "Threshold", 0x5000, 0x8000, 21 },
    { 145, "Mode", 0x0000, 0x0003, 1 },
    { 146, "Asym", 0x0000, 0x0064, 1 },
    { 147, "Em.Freq", 0x4DCB, 0xC562, 13 },
    { 148, "Em.Gain", 0x7100, 0x8F00, 21 },
    { 149, "Makeup", 0x8000, 0xB000, 21 },
    { 150, "Distort", 0x0000, 0x0001, 1 },
    { 151, "Shelf Freq", 0x8F63, 0xDD2E, 13 },
    { 152, "Shelf Att.", 0x7400, 0x8000, 21 },
    { 153, "Drive", 0x6200, 0x8000, 21 },
    { 154, "Bias", 0x4A00, 0x7400, 21 },
    { 155, "Asym", 0x0000, 0x0001, 1 },
    { 156, "Bypass", 0x0000, 0x0001, 1 },
    { 157, "Freq", 0x4DCB, 0xC562, 13 },
    { 158, "Gain", 0x7100, 0x8F00, 21 },
    { 159, "Freq", 0x4DCB, 0xC562, 13 },
    { 160, "Gain", 0x7100, 0x8F00, 21 },
    { 161, "HF Thresh", 0x5C00, 0x7700, 21 },
    { 162, "HF Freq", 0x8F63, 0xCFEA, 13 },
    { 163, "Excite D", 0x0000, 0x000A, 1 },
    { 164, "Excite F", 0x8997, 0xBDE9, 13 },
    { 165, "Quant", 0x0000, 0x0017, 1 },
    { 166, "Sag", 0x0000, 0x8000, 21 },
    { 167, "Angel Freq", 0x5396, 0xD5B5, 13 },
    { 168, "Stage1 Driv", 0x0000, 0x000A, 1 },
    { 169, "Stage1 Freq", 0x5396, 0xD5B5, 13 },
    { 170, "Stage2 Driv", 0x0000, 0x000A, 1 },
    { 171, "Stage2 Freq", 0x5396, 0xD5B5, 13 },
    { 172, "Stage3 Driv", 0x0000, 0x000A, 1 },
    { 173, "Stage3 Freq", 0x5396, 0xD5B5, 13 },
    { 174, "S1 Boost", 0x7400, 0x8000, 21 },
    { 175, "S1 Recover", 0x6800, 0x8000, 21 },
    { 176, "S2 Boost", 0x7400, 0x8000, 21 },
    { 177, "S2 Recover", 0x6800, 0x8000, 21 },
    { 178, "S3 Boost", 0x7400, 0x8000, 21 },
    { 179, "S3 Recover", 0x0000, 0x8000, 21 },
    { 180, "LockGlobal", 0x8000, 0x8010, 4 },
    { 181, "Delay V1", 0x0005, 0x0A8C, 3 },
    { 182, "Delay Regen", 0x8010, 0x81B0, 4 },
    { 183, "Delay Width", 0x8010, 0x8140, 4 },
    { 184, "DlyLink", 0x8000, 0x8010, 4 },
    { 185, "DelayInHPF", 0x29CB, 0xC562, 13 },
    { 186, "DelayInLPF", 0x7797, 0xDD2E, 13 },
    { 187, "HF DampFreq", 0x8F63, 0xDD2E, 13 },
    { 188, "LF DampFreq", 0x29CB, 0xC562, 13 },
    { 189, "Note V1", 0x8000, 0x80E0, 4 },
    { 190, "BPM/MS MODE", 0x8000, 0x8010, 4 },
    { 191, "DistMode", 0x8000, 0x8010, 4 },
    { 192, "EQ Mode", 0x8000, 0x8020, 4 },
    { 193, "NoteMode", 0x8000, 0x8010, 4 },
    { 194, "Delay", 0x0005, 0x0A8C, 2 },
    { 195, "Delay Mode", 0x8000, 0x8010, 4 },
    { 196, "Delay Regen", 0x8010, 0x8140, 4 },
    { 197, "Delay Width", 0x8010, 0x8140, 4 },
    { 198, "DelayInHPF", 0x29CB, 0xC562, 13 },
    { 199, "DelayInLPF", 0x7797, 0xDD2E, 13 },
    { 200, "DlyDampFreq", 0x8F63, 0xDD2E, 13 },
    { 201, "DlyDampSlpe", 0x8010, 0x80A0, 4 },
    { 202, "DlyLink", 0x8000, 0x8010, 4 },
    { 203, "Note", 0x8000, 0x80E0, 4 },
    { 204, "BPM/MS MODE", 0x8000, 0x8010, 4 },
    { 205, "NoteMode", 0x8000, 0x8010, 4 },
    { 206, "Input Gain", 0x7F10, 0x80F0, 4 },
    { 207, "Repeat Rate", 0x8000, 0x8640, 4 },
    { 208, "Mode Select", 0x8010, 0x8070, 4 },
    { 209, "Intensity", 0x8010, 0x8200, 4 },
    { 210, "Bass", 0x8000, 0x80A0, 4 },
    { 211, "Treble", 0x8000, 0x80A0, 4 },
    { 212, "Echo Volume", 0x7F10, 0x80F0, 4 },
    { 213, "Noise", 0x8000, 0x8010, 4 },
    { 214, "Mode", 0x8000, 0x8080, 4 },
    { 215, "Ins/SdRtn", 0x8000, 0x8010, 4 },
};

// The effect unit type of each program row.
constexpr eFXUnitType kFXProgramUnitTypes[kNumberOfFXProgramRows] = {
    FX_UNIT_EMPTY_RACK,           FX_UNIT_EMPTY_RACK,        FX_UNIT_SMR,
    FX_UNIT_SMR,                  FX_UNIT_SMR,               FX_UNIT_SMR,
    FX_UNIT_DIGITAL_DELAY,        FX_UNIT_FLANGER,           FX_UNIT_CHORUS,
    FX_UNIT_DOUBLER,              FX_UNIT_TWO_TAP_DIGITAL_DELAY, FX_UNIT_TREMELO,
    FX_UNIT_SYMPHONIC,            FX_UNIT_SUB_HARMONIC_SYNTH, FX_UNIT_GATED_VERB,
    FX_UNIT_GATED_RESONATOR,      FX_UNIT_PHASER,            FX_UNIT_SPEAKER_MATRIX,
    FX_UNIT_FX_V3_TEST,           FX_UNIT_SDRAM_TEST,        FX_UNIT_STEREO_DELAY,
    FX_UNIT_DE_ESSER,             FX_UNIT_SDRAM_TEST_V2,     FX_UNIT_SDRAM_TEST_V3,
    FX_UNIT_SDRAM_TEST_V4,        FX_UNIT_VOCAL_SHIFT,       FX_UNIT_PITCH_DOUBLER,
    FX_UNIT_ROTATOR,              FX_UNIT_DYNAMIC_EQ4,       FX_UNIT_MULTI_BAND_COMP_FOUR,
    FX_UNIT_MULTI_BAND_COMP_THREE, FX_UNIT_TRANSIENT,        FX_UNIT_OVERDRIVE,
    FX_UNIT_DISTORTION,           FX_UNIT_BUCKET_BRIGADE,    FX_UNIT_STEREO_TAP_DELAY,
    FX_UNIT_ECHO,                 FX_UNIT_DIMENSION_CHORUS,  FX_UNIT_EMPTY_RACK,
};

// Picks the second page of slots for the programs that have one and gives null for the rest. Null
// is an ordinary answer here: an unknown program type gets it too, without a report, so callers
// test the pointer before they index it. A program that gains a second page needs its own case, or
// its slots from 24 up go on reading as empty. The pointer leads to a constant array of
// kFXSlotsPerPage entries that lives as long as the process, so it stays valid and must not be
// freed.
const sIFXCCParameter* ExtendedPage(ULONG programType)
{
    switch (programType) {
    case IFX_FX_V3_RACK:
        return kFXExtendedPage18;
    case IFX_DYNAMIC_EQ4:
        return kFXExtendedPage28;
    case IFX_MULTIBC_FOUR:
        return kFXExtendedPage29;
    case IFX_MULTIBC_THREE:
        return kFXExtendedPage30;
    case IFX_OVERDRIVE:
        return kFXExtendedPage32;
    // Covers programs whose parameters fit on the first page as well as numbers that name no
    // program; the two can't be told apart from the result.
    default:
        return nullptr;
    }
}

// The row of a program type; an unknown type is reported and gives the empty "Mute" row.
const sIFXProgramDefinition& ProgramRow(ULONG programType)
{
    // The type is used directly as the index, so the rows must stay in type order; a row inserted
    // in the middle would give the programs behind it the wrong data. The bound counts rows and
    // not program types, so IFX_MUTE itself passes this test and is not reported.
    if (programType < kNumberOfFXProgramRows)
        return kFXProgramDefinitions[programType];
    VX_REPORT_ERROR("IFX program type %u out of range", programType);
    // Returning a real row lets callers read fields and slots through the reference without a
    // check of their own. This row holds 0 for the type and for both indexes, just as "Empty Rack"
    // does, so of the values in the row only the name tells the two apart.
    return kFXProgramDefinitions[IFX_MUTE];
}

} // namespace

// Hands out a copy of the table row, so a caller can change its copy without touching the table.
// The row covers the first page of slots only; for a program such as 28, whose parameters run on
// past slot 23, GetExtendedParameters supplies the rest. For an unknown type the copy is the
// "Mute" row, so the type number inside it is 0 and not the number that was asked for.
sIFXProgramDefinition cFXProgramDefine::GetProgramDefinition(ULONG programType)
{
    return ProgramRow(programType);
}

// Several programs can share a code index, so it can't be turned back into a program type: rows 2
// to 5 carry the same pair of indexes, 2 and 2. An unknown type gives 0 after the report. "Empty
// Rack" and "FX V3 Rack" hold 0 as well, so 0 alone does not show that the lookup failed.
ULONG cFXProgramDefine::GetProgramCodeIndex(ULONG programType)
{
    return ProgramRow(programType).mCodeIndex;
}

// Kept apart from the code index because the two need not be equal. In rows 12, 13 and 14 the
// pairs are 7 and 4, 8 and 7, and 9 and 8; in the other rows both values match. Code that needs
// one of them must not use the other in its place. Unknown types are handled as in
// GetProgramCodeIndex, with a report and the result 0.
ULONG cFXProgramDefine::GetProgramInitIndex(ULONG programType)
{
    return ProgramRow(programType).mInitIndex;
}

// Returns the second page by value, with element 0 standing for slot 24. A program without such a
// page and an unknown program type both give a full page of empty entries, and neither is
// reported, because this path asks ExtendedPage and never goes through ProgramRow. A caller that
// must notice a bad type has to check it by other means.
std::array<sIFXCCParameter, kFXSlotsPerPage> cFXProgramDefine::GetExtendedParameters(ULONG programType)
{
    // The braces empty the whole page up front. Without them the entries could be left
    // indeterminate when no second page exists, since the loop below is then skipped.
    std::array<sIFXCCParameter, kFXSlotsPerPage> page {};
    // Reads a full page without a length check, which holds because the second-page tables are
    // declared with kFXSlotsPerPage elements; entries they don't list are copied as empty ones.
    if (const sIFXCCParameter* extended = ExtendedPage(programType))
        for (UWORD i = 0; i < kFXSlotsPerPage; ++i)
            page[i] = extended[i];
    return page;
}

// Joins the two pages into one run of slot numbers, so callers need not know where a page ends.
// For program 32 and slot 28 the first test fails, the second passes, and index 28 - 24 = 4 of the
// second page gives type 159 with subtype 73. The searches by type, GetParameterIndex and
// HasParameter, and the lookup in GetSlotParameterType are built on this method, so a change to
// the slot numbering here reaches them too.
sIFXCCParameter cFXProgramDefine::GetParameter(ULONG programType, UWORD slot)
{
    // Only this branch goes through ProgramRow, so an unknown program type is reported for slots 0
    // to 23 and quietly gives an empty entry for higher slots.
    if (slot < kFXSlotsPerPage)
        return ProgramRow(programType).mSlots[slot];
    // This bound keeps the subtraction below inside the second page. It relies on
    // kFXParameterSlots being no more than two pages; a larger value would read past the end of
    // the array.
    if (slot < kFXParameterSlots)
        if (const sIFXCCParameter* extended = ExtendedPage(programType))
            return extended[slot - kFXSlotsPerPage];
    // Reached for a slot number beyond both pages and for a second-page slot of a program that has
    // no second page. Neither case is reported, so the result looks just like an unused slot
    // within a program, such as slot 7 of program 7.
    return {};
}

// Gives the name, limits and value format of a parameter type, as a copy. A number past the table
// is reported and answered with the "Null" row, whose minimum and maximum are both 0x0000, so
// limiting a value to that range always gives 0. Names are not unique, for example types 6 and 10
// are both "Diffusion", so code should compare type numbers and not names.
sIFXDSPParameterType cFXProgramDefine::GetParameterType(ULONG parameterType)
{
    // The number is the row index, so a new parameter type has to be added at the position equal
    // to its number.
    if (parameterType < kNumberOfFXParameterTypes)
        return kFXParameterTypes[parameterType];
    VX_REPORT_ERROR("IFX parameter type %u out of range", parameterType);
    // "Null" is also what an unused slot of type 0 resolves to, so after a bad number only the
    // report shows that something went wrong.
    return kFXParameterTypes[IFX_PARAM_NULL];
}

// Goes from a slot to the description of its parameter in two lookups. Program 7, slot 5 holds
// type 42, which gives "Mod Regen" with the limits 0x8010 to 0x8140. Program 3, slot 8 has type 0
// and gives "Null". The limits belong to the type alone and are not applied to the slot's fixed
// value: slot 9 of program 15 holds 0x8030, while its type 53 ends at 0x8020.
sIFXDSPParameterType cFXProgramDefine::GetSlotParameterType(ULONG programType, UWORD slot)
{
    return GetParameterType(GetParameter(programType, slot).mType);
}

// Finds the slot by trying them in order and comparing both type and subtype; the mode and the
// fixed value play no part. The search is needed because the same parameter sits in different
// places in different programs: type 80 with subtype 55 is slot 0 in program 25 but slot 12 in
// program 26. If nothing matches, the failure is reported and the result is 0, which is also a
// real slot, so a caller that is not sure the parameter exists should ask HasParameter first.
UBYTE cFXProgramDefine::GetParameterIndex(ULONG programType, ULONG parameterType, ULONG subType)
{
    // Runs over both pages, so parameters past slot 23 are found as well: type 120 with subtype 0
    // in program 28 gives slot 34. With an unknown program type, each first-page slot that is
    // tried produces its own report from ProgramRow.
    for (UWORD slot = 0; slot < kFXParameterSlots; ++slot) {
        const sIFXCCParameter parameter = GetParameter(programType, slot);
        // The subtype has to match too, since one type can fill several slots: in program 2, type
        // 11 appears with subtypes 2, 3, 1 and 4 in slots 11, 13, 22 and 23. When the same pair
        // occurs more than once, the lowest slot wins.
        if (parameter.mType == parameterType && parameter.mSubType == subType)
            return static_cast<UBYTE>(slot);
    }
    // The requested type comes from the caller and may lie outside the table, so it is checked
    // before it is used as an index, and "?" stands in for the name. Reading the table directly
    // also avoids the second report that GetParameterType would make for such a number.
    const char* name = parameterType < kNumberOfFXParameterTypes ? kFXParameterTypes[parameterType].mName : "?";
    VX_REPORT_ERROR("IFX GetParameterIndex(...) ParameterType %d: %s, SubType 0x%X not matched",
                    static_cast<int>(parameterType), name, subType);
    // The result can't be told apart from a true match in slot 0. In program 2, for example, type
    // 5 with subtype 0 really is in slot 0.
    return 0;
}

// Runs the same search as GetParameterIndex but treats a missing parameter as a normal answer and
// does not report it, which makes it the right test before asking for a slot. Both values must
// match: program 8 has type 33 with subtype 20, so asking it for type 33 with subtype 29, which
// program 12 uses, gives false. The two searches have to keep the same rule for a match, or this
// method could promise a slot that the other does not find.
bool cFXProgramDefine::HasParameter(ULONG programType, ULONG parameterType, ULONG subType)
{
    // GetParameter still goes through ProgramRow for the first page, so an unknown program type is
    // reported here even though a missing parameter is not.
    for (UWORD slot = 0; slot < kFXParameterSlots; ++slot) {
        const sIFXCCParameter parameter = GetParameter(programType, slot);
        if (parameter.mType == parameterType && parameter.mSubType == subType)
            return true;
    }
    return false;
}

// Decides by an explicit list and not by the limits in the type table. A wide range alone does not
// make a type large: type 106 runs from 0x8010 to 0xFFF0 and still gives false. A new type
// therefore counts as not large until it gets a case here. The answer depends on the type alone,
// so it is the same in whichever program or slot the type is used.
bool cFXProgramDefine::IsLargeParameterType(ULONG parameterType)
{
    switch (parameterType) {
    case IFX_PARAM_HPF_FREQ_LR:
    case IFX_PARAM_HPF_FREQ_SUB:
    case IFX_PARAM_LPF_FREQ_SUB:
    case IFX_PARAM_SPK_MAT_DLY:
    case IFX_PARAM_TEST_PARAM_LG:
    case IFX_PARAM_DELAY_V1:
    case IFX_PARAM_DELAY:
        return true;
    // Numbers outside the type table end up here as well and give false without a report.
    default:
        return false;
    }
}

// Reads the value as an offset from 0x8000, with 16 counts to a step and half a decibel to a step.
// 0x8120 is 288 above the centre, which makes 18 steps and 9.0; 0x7CE0 is 800 below it, which
// makes -50 steps and -25.0. The value is not limited first, so 0x0000 gives -1024.0. Only
// parameters coded on this scale give a meaningful result.
float cFXProgramDefine::ParameterValueToDB(UWORD value)
{
    // Integer division truncates toward zero.
    const int steps = (static_cast<int>(value) - 32768) / 16;
    // The step count is already whole, so the result is an exact multiple of 0.5. Counts short of
    // a full step are dropped towards the centre on both sides: 0x8008 and 0x7FF8 both give 0.0.
    return static_cast<float>(steps) * 0.5f;
}

// Takes a long so that a sum or difference worked out by the caller can arrive outside the UWORD
// range and be limited before it is narrowed. Converting to UWORD first would wrap it round and
// could turn a value below the range into a large one. With limits 0x8000 and 0x8140, the value -5
// gives 0x8000, 0x8010 stays as it is and 0x9000 gives 0x8140. The minimum must not be above the
// maximum; if it is, the result is one of the two limits and never the value itself.
UWORD cFXProgramDefine::LimitValue(long value, UWORD minimum, UWORD maximum)
{
    if (value > maximum)
        return maximum;
    // Given ordered limits, a value that gets this far is above the minimum and no higher than the
    // maximum, so the cast can't lose anything.
    if (value > minimum)
        return static_cast<UWORD>(value);
    // Also taken when the value equals the minimum, where returning the limit and returning the
    // value come to the same thing.
    return minimum;
}

// Maps the program type to its effect unit and returns the record found for that unit. The mapping
// is many to one: programs 2 to 5 share FX_UNIT_SMR, and "Bypass" shares the empty rack with
// program 0. Programs with the same name can differ, though, as 8 and 12 are both "Chorus" but map
// to FX_UNIT_CHORUS and FX_UNIT_SYMPHONIC.
sFXUnitType cFXProgramDefine::GetFXUnitType(ULONG programType)
{
    // Unlike ProgramRow, this bound uses the number of program types, and a number beyond it
    // becomes the empty rack without a report. The "Mute" row's entry in the table is the empty
    // rack too, so that row gives the same unit whether it is read from the table or caught by the
    // bound. The unit table is indexed like the program table, so a new program needs its entry at
    // the same position in both.
    const eFXUnitType type = programType < kNumberOfFXProgramTypes ? kFXProgramUnitTypes[programType]
                                                                   : FX_UNIT_EMPTY_RACK;
    return FindFXUnitType(type);
}

// The name comes from the constant table, so the pointer stays valid for the life of the process
// and the caller must not free it. An unknown type gives "Mute" after the report. Names can
// repeat, as "Chorus" does for types 8 and 12, so a name can be shown to a user but can't be used
// to find the program type again.
const char* cFXProgramDefine::GetProgramName(ULONG programType)
{
    return ProgramRow(programType).mName;
}
