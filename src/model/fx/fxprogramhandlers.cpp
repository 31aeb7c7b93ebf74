/*
 * Answers two look-ups for the FX manager from constant tables: an initialisation number gives
 * equaliser presets plus a routine that writes fixed words, and a program type gives the function
 * that handles a changed slot. The two are numbered independently, so program type 20 has its
 * processor in row 20 but is not thereby tied to initialisation 20. Both tables are indexed by
 * position alone, so inserting or reordering a row silently changes what every later number
 * selects. Nothing here is modified at run time, and the functions reached through the tables work
 * on the driver or manager passed to them.
 */
#include "model/fx/fxprogramhandlers.h"

#include "model/fx/fxeffecthandlers.h"
#include "model/fx/fxmanagerdriver.h"
#include "model/fx/fxmanagernetobject.h"
#include "model/fx/fxprogramdefine.h"

namespace {

// Takes every value from the member defaults of sFXPEQBand: gain 0x8000 is 0 dB, width 256 is 1.0,
// type 0. Changing those defaults changes every table below that uses it.
constexpr sFXPEQBand kFlat {};

// The equaliser presets, eight bands each; a band not given is kFlat.
constexpr sFXPEQBand kReverbPresets[kFXPresetBands] = {
    { 0x8000, 0x8F63, 256, 1 }, { 0x8000, 0x8F63, 512, 0 }, { 0x8000, 0x8F63, 256, 2 }, { 0x8000, 0x8F63, 256, 5 },
    { 0x8000, 0x8F63, 256, 4 }, kFlat, kFlat, kFlat,
};
// Bands 0 and 2 hold the same setting; band position matters, so repeats are written out and not
// merged.
constexpr sFXPEQBand kTwoTapDelayPresets[kFXPresetBands] = {
    { 0x8000, 0xDFA7, 256, 3 }, { 0x8000, 0x29CB, 256, 4 }, { 0x8000, 0xDFA7, 256, 3 }, { 0x8000, 0xCFEA, 256, 2 },
    kFlat, kFlat, kFlat, kFlat,
};
// Eight flat bands are not the same as a null preset pointer: with this table flat settings are
// loaded, with null no presets are.
constexpr sFXPEQBand kModulationPresets[kFXPresetBands] = {
    kFlat, kFlat, kFlat, kFlat, kFlat, kFlat, kFlat, kFlat,
};
// Not interchangeable with the two tap table: band 0 is type 4 here and type 3 there, and band 1
// the reverse. Width 212 is 212 / 256, about 0.83.
constexpr sFXPEQBand kSubSampledDelayPresets[kFXPresetBands] = {
    { 0x8000, 0x29CB, 256, 4 }, { 0x8000, 0xDFA7, 256, 3 }, { 0x8000, 0xCDA7, 212, 6 }, { 0x8000, 0xCFEA, 256, 2 },
    { 0x8000, 0xD1FE, 212, 6 }, kFlat, kFlat, kFlat,
};
// Only band 0 has gain: 0x8300 - 0x8000 = 768, and 768 / 256 = +3 dB. Its width, also 768, is 3.0.
constexpr sFXPEQBand kSubHarmonicPresets[kFXPresetBands] = {
    { 0x8300, 0x4DCB, 768, 0 }, { 0x8000, 0x3D10, 256, 4 }, { 0x8000, 0x5853, 256, 3 }, { 0x8000, 0x29CB, 256, 4 },
    { 0x8000, 0x3BCB, 256, 3 }, { 0x8000, 0x3A76, 256, 4 }, { 0x8000, 0x4797, 256, 3 }, kFlat,
};
// Shared by both gated initialisations, which load just bands 0 and 1; a setting placed in a later
// band would have no effect there.
constexpr sFXPEQBand kGatedReverbPresets[kFXPresetBands] = {
    { 0x8000, 0x29CB, 256, 4 }, { 0x8000, 0xDFA7, 256, 3 }, kFlat, kFlat, kFlat, kFlat, kFlat, kFlat,
};
// Width 181 is 181 / 256, about 0.707, and 128 is 0.5.
constexpr sFXPEQBand kPhaserPresets[kFXPresetBands] = {
    { 0x8000, 0xC562, 181, 7 }, { 0x8000, 0x29CB, 181, 8 }, { 0x8000, 0xA162, 128, 7 }, kFlat,
    kFlat, kFlat, kFlat, kFlat,
};
// Serves both the VocalShift and PitchDoubler rows, so an edit reaches both.
constexpr sFXPEQBand kPitchPresets[kFXPresetBands] = {
    { 0x8000, 0x821E, 181, 7 }, { 0x8000, 0x821E, 181, 7 }, { 0x8000, 0x821E, 181, 7 }, { 0x8000, 0x821E, 181, 7 },
    kFlat, kFlat, kFlat, kFlat,
};
// Holds the same values as kDelayPresets, but as a separate table: a change meant for both must be
// made twice.
constexpr sFXPEQBand kStereoDelayPresets[kFXPresetBands] = {
    { 0x8000, 0x29CB, 256, 4 }, { 0x8000, 0xDFA7, 256, 3 }, { 0x8000, 0xCFEA, 256, 2 }, kFlat,
    kFlat, kFlat, kFlat, kFlat,
};
constexpr sFXPEQBand kDeesserPresets[kFXPresetBands] = {
    { 0x8000, 0x8F63, 181, 7 }, { 0x8000, 0xCFEA, 181, 7 }, { 0x8000, 0x8F63, 181, 7 }, { 0x8000, 0xCFEA, 181, 7 },
    kFlat, kFlat, kFlat, kFlat,
};
// Gains go both ways from 0x8000: 0x7100 is -3840 / 256 = -15 dB, 0x8600 is +6 dB. Width 2329 is
// about 9.1.
constexpr sFXPEQBand kRotaryPresets[kFXPresetBands] = {
    { 0x7100, 0xB92E, 256, 2 },  { 0x8300, 0xB92E, 340, 0 }, { 0x8600, 0xC562, 340, 0 },
    { 0x7100, 0xC1EB, 2329, 0 }, { 0x8600, 0x5853, 2329, 0 }, { 0x8000, 0xB92E, 256, 7 },
    { 0x8000, 0x8997, 128, 8 },  { 0x8000, 0x8997, 128, 7 },
};
// The type 0 bands here differ from kFlat in width alone: 640 / 256 = 2.5.
constexpr sFXPEQBand kOverdrivePresets[kFXPresetBands] = {
    { 0x8000, 0x8F63, 640, 0 }, { 0x8000, 0x8F63, 640, 0 }, { 0x8000, 0x8F63, 640, 0 }, { 0x8000, 0x8F63, 640, 0 },
    { 0x8000, 0xBDE9, 181, 7 }, { 0x8000, 0x8F63, 640, 0 }, { 0x8000, 0xBDE9, 181, 7 }, { 0x8000, 0x8F63, 640, 0 },
};
constexpr sFXPEQBand kDistortionPresets[kFXPresetBands] = {
    { 0x8000, 0x8F63, 640, 0 }, { 0x8000, 0x8F63, 640, 0 }, { 0x8000, 0x8F63, 640, 0 }, { 0x8000, 0x8F63, 640, 0 },
    { 0x8000, 0x8F63, 640, 0 }, { 0x8000, 0x8F63, 640, 0 }, { 0x8000, 0x8F63, 384, 2 }, { 0x8000, 0x8F63, 384, 2 },
};
// The first three bands match the delay tables; the fourth adds a type 1 band.
constexpr sFXPEQBand kBucketBrigadePresets[kFXPresetBands] = {
    { 0x8000, 0x29CB, 256, 4 }, { 0x8000, 0xDFA7, 256, 3 }, { 0x8000, 0xCFEA, 256, 2 }, { 0x8000, 0x29CB, 256, 1 },
    kFlat, kFlat, kFlat, kFlat,
};
constexpr sFXPEQBand kDelayPresets[kFXPresetBands] = {
    { 0x8000, 0x29CB, 256, 4 }, { 0x8000, 0xDFA7, 256, 3 }, { 0x8000, 0xCFEA, 256, 2 }, kFlat,
    kFlat, kFlat, kFlat, kFlat,
};
// Gain 0x7D00 is -768 / 256 = -3 dB and 0x8400 is +4 dB. Type 16 in band 2 is the highest filter
// type allowed.
constexpr sFXPEQBand kEchoPresets[kFXPresetBands] = {
    { 0x8000, 0xB92E, 256, 2 }, { 0x8000, 0x7D62, 256, 1 }, { 0x8000, 0x701E, 256, 16 }, { 0x8000, 0x29CB, 256, 5 },
    { 0x8400, 0x4DCB, 97, 0 },  { 0x7D00, 0xA162, 256, 0 }, { 0x8400, 0x6597, 40, 0 },  kFlat,
};
// Bands come in equal pairs, 0 with 1, 2 with 3 and 4 with 5; change both of a pair to keep them
// matched.
constexpr sFXPEQBand kDimensionPresets[kFXPresetBands] = {
    { 0x8000, 0x5396, 192, 0 }, { 0x8000, 0x5396, 192, 0 }, { 0x8000, 0x4A54, 256, 8 }, { 0x8000, 0x4A54, 256, 8 },
    { 0x8000, 0xD3EB, 256, 3 }, { 0x8000, 0xD3EB, 256, 3 }, kFlat, kFlat,
};

// The empty and bypass programs: the program flag word only.
void EmptyConstIni(cFXManagerDriver& driver)
{
    // The address is asked of the driver at each call, so no fixed address is kept here.
    driver.WriteX(driver.GetProgramFlagAddr(), 0);
}

// A preset pointer carries no length, so each table must have all kFXPresetBands entries. Some
// rows share a routine, such as StereoDelay and Delay; it receives only the driver and is not told
// which row it runs for. A row left out at the end would still compile, leaving a null routine.
const sFXInitialisation kFXInitialisations[kNumberOfFXInitialisations] = {
    { "Empty", nullptr, false, EmptyConstIni },
    { "Bypass", nullptr, false, EmptyConstIni },
    { "Reverb", kReverbPresets, false, ReverbConstIni },
    { "StdDelay", kTwoTapDelayPresets, false, StdDelayConstIni },
    { "StdMod", kModulationPresets, false, ModulationConstIni },
    { "StdDelaySubTs", kSubSampledDelayPresets, false, StdDelaySubTsConstIni },
    { "Tremolo", nullptr, false, TremoloConstIni },
    { "SubHarmonicSynth", kSubHarmonicPresets, false, SubHarmonicConstIni },
    { "GatedReverb", kGatedReverbPresets, true, GatedVerbConstIni },
    { "GatedResonance", kGatedReverbPresets, true, GatedResConstIni },
    { "Phaser", kPhaserPresets, false, PhaserConstIni },
    { "SpkrMatrix", nullptr, false, SpkrMatrixConstIni },
    { "VocalShift", kPitchPresets, false, PitchShiftConstIni },
    { "PitchDoubler", kPitchPresets, false, PitchShiftConstIni },
    { "SDRAMTest", nullptr, false, SDRAMTestConstIni },
    { "SDRAMTestV2", nullptr, false, SDRAMTestV2ConstIni },
    { "SDRAMTestV3", nullptr, false, SDRAMTestV3ConstIni },
    { "SDRAMTestV4", nullptr, false, SDRAMTestV4ConstIni },
    { "StereoDelay", kStereoDelayPresets, false, StereoDelayConstIni },
    { "Deesser", kDeesserPresets, false, DeEsserConstIni },
    { "RotarySpeaker", kRotaryPresets, false, RotaryConstIni },
    { "TransientDesigner", nullptr, false, TransientDesignerConstIni },
    { "DynamicEQ4", nullptr, false, DynEQConstIni },
    { "MultiBCompFour", nullptr, false, MultiBCompConstIni },
    { "MultiBCompThree", nullptr, false, MultiBCompConstIni },
    { "Overdrive", kOverdrivePresets, false, OverdriveConstIni },
    { "Distortion", kDistortionPresets, false, DistortionConstIni },
    { "BBDelay", kBucketBrigadePresets, false, BBDelayConstIni },
    { "Delay", kDelayPresets, false, StereoDelayConstIni },
    { "Echo", kEchoPresets, false, EchoConstIni },
    { "Dimension", kDimensionPresets, false, DimensionConstIni },
};

// The parameter processor of each program type (0 to 37); null: the program has none.
const tFXParameterProcessor kFXProcessors[kNumberOfFXProgramTypes] = {
    nullptr,                            // 0 Empty Rack
    nullptr,                            // 1 Bypass
    ProcessReverbParameters,            // 2 Classic
    ProcessReverbParameters,            // 3 Hall
    ProcessReverbParameters,            // 4 EMT
    ProcessReverbParameters,            // 5 Room
    ProcessStdDelayParameters,          // 6 TwoTapDelay
    ProcessStdModParameters,            // 7 Flanger
    ProcessStdModParameters,            // 8 Chorus
    ProcessStdModParameters,            // 9 Doubler
    ProcessStdDelaySubTsParameters,     // 10 TwoTapDelaySubTs
    ProcessStdModParameters,            // 11 Tremolo
    ProcessStdModParameters,            // 12 Chorus
    ProcessSubHarmonicSynthParameters,  // 13 Sub Harmonic Synth
    ProcessGatedReverbParameters,       // 14 GatedVerb
    ProcessGatedReverbParameters,       // 15 GatedRes
    ProcessStdModParameters,            // 16 Phaser
    ProcessSpkrMatrixParameters,        // 17 SpkrMatrix
    nullptr,                            // 18 FX V3 Rack
    nullptr,                            // 19 SDRAM Test
    ProcessStereoDelayParameters,       // 20 StereoDelay
    ProcessDeesserParameters,           // 21 Deesser
    nullptr,                            // 22 SDRAM Test V2
    nullptr,                            // 23 SDRAM Test V3
    nullptr,                            // 24 SDRAM Test V4
    ProcessPitchShiftParameters,        // 25 VocalShift
    ProcessPitchShiftParameters,        // 26 PitchDoubler
    ProcessRotarySpeakerParameters,     // 27 Rotator
    ProcessDynamicEQ4Parameters,        // 28 Dynamic EQ 4
    ProcessMultiBCompFourParameters,    // 29 MultiBC Four
    ProcessMultiBCompThreeParameters,   // 30 MultiBCThree
    ProcessTransientDesignerParameters, // 31 Transient
    ProcessOverdriveParameters,         // 32 Overdrive
    ProcessDistortionParameters,        // 33 Distortion
    ProcessBBDelayParameters,           // 34 Bucket Brigade
    ProcessDelayParameters,             // 35 Delay
    ProcessEchoParameters,              // 36 Echo
    ProcessDimensionParameters,         // 37 Dimension Chorus
};

} // namespace

// The result points into the constant table: it stays valid for the whole run and must not be
// freed.
const sFXInitialisation* FXInitialisation(ULONG index)
{
    // The index is unsigned, so a negative number converted to it becomes huge and also gives
    // null.
    return index < kNumberOfFXInitialisations ? &kFXInitialisations[index] : nullptr;
}

// A null result has two meanings, which `known` separates: type 18 gives null with `known` true,
// type 38 (Mute) gives null with `known` false.
tFXParameterProcessor FXParameterProcessor(ULONG programType, bool& known)
{
    // Set before any return, so the caller's variable is written on both paths. The bound is the
    // 38 program types, not the 39 rows that include Mute, because the processor table has no Mute
    // entry.
    known = programType < kNumberOfFXProgramTypes;
    if (!known)
        return nullptr;
    // May still be null for a known type, so test the pointer before calling it.
    return kFXProcessors[programType];
}
