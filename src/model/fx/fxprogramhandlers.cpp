#include "model/fx/fxprogramhandlers.h"

#include "model/fx/fxmanagerdriver.h"
#include "model/fx/fxmanagernetobject.h"
#include "model/fx/fxprogramdefine.h"

namespace {

constexpr sFXPEQBand kFlat {};

// The equaliser presets, eight bands each; a band not given is kFlat.
constexpr sFXPEQBand kReverbPresets[kFXPresetBands] = {
    { 0x8000, 0x8F63, 256, 1 }, { 0x8000, 0x8F63, 512, 0 }, { 0x8000, 0x8F63, 256, 2 }, { 0x8000, 0x8F63, 256, 5 },
    { 0x8000, 0x8F63, 256, 4 }, kFlat, kFlat, kFlat,
};
constexpr sFXPEQBand kTwoTapDelayPresets[kFXPresetBands] = {
    { 0x8000, 0xDFA7, 256, 3 }, { 0x8000, 0x29CB, 256, 4 }, { 0x8000, 0xDFA7, 256, 3 }, { 0x8000, 0xCFEA, 256, 2 },
    kFlat, kFlat, kFlat, kFlat,
};
constexpr sFXPEQBand kModulationPresets[kFXPresetBands] = {
    kFlat, kFlat, kFlat, kFlat, kFlat, kFlat, kFlat, kFlat,
};
constexpr sFXPEQBand kSubSampledDelayPresets[kFXPresetBands] = {
    { 0x8000, 0x29CB, 256, 4 }, { 0x8000, 0xDFA7, 256, 3 }, { 0x8000, 0xCDA7, 212, 6 }, { 0x8000, 0xCFEA, 256, 2 },
    { 0x8000, 0xD1FE, 212, 6 }, kFlat, kFlat, kFlat,
};
constexpr sFXPEQBand kSubHarmonicPresets[kFXPresetBands] = {
    { 0x8300, 0x4DCB, 768, 0 }, { 0x8000, 0x3D10, 256, 4 }, { 0x8000, 0x5853, 256, 3 }, { 0x8000, 0x29CB, 256, 4 },
    { 0x8000, 0x3BCB, 256, 3 }, { 0x8000, 0x3A76, 256, 4 }, { 0x8000, 0x4797, 256, 3 }, kFlat,
};
constexpr sFXPEQBand kGatedReverbPresets[kFXPresetBands] = {
    { 0x8000, 0x29CB, 256, 4 }, { 0x8000, 0xDFA7, 256, 3 }, kFlat, kFlat, kFlat, kFlat, kFlat, kFlat,
};
constexpr sFXPEQBand kPhaserPresets[kFXPresetBands] = {
    { 0x8000, 0xC562, 181, 7 }, { 0x8000, 0x29CB, 181, 8 }, { 0x8000, 0xA162, 128, 7 }, kFlat,
    kFlat, kFlat, kFlat, kFlat,
};
constexpr sFXPEQBand kPitchPresets[kFXPresetBands] = {
    { 0x8000, 0x821E, 181, 7 }, { 0x8000, 0x821E, 181, 7 }, { 0x8000, 0x821E, 181, 7 }, { 0x8000, 0x821E, 181, 7 },
    kFlat, kFlat, kFlat, kFlat,
};
constexpr sFXPEQBand kStereoDelayPresets[kFXPresetBands] = {
    { 0x8000, 0x29CB, 256, 4 }, { 0x8000, 0xDFA7, 256, 3 }, { 0x8000, 0xCFEA, 256, 2 }, kFlat,
    kFlat, kFlat, kFlat, kFlat,
};
constexpr sFXPEQBand kDeesserPresets[kFXPresetBands] = {
    { 0x8000, 0x8F63, 181, 7 }, { 0x8000, 0xCFEA, 181, 7 }, { 0x8000, 0x8F63, 181, 7 }, { 0x8000, 0xCFEA, 181, 7 },
    kFlat, kFlat, kFlat, kFlat,
};
constexpr sFXPEQBand kRotaryPresets[kFXPresetBands] = {
    { 0x7100, 0xB92E, 256, 2 },  { 0x8300, 0xB92E, 340, 0 }, { 0x8600, 0xC562, 340, 0 },
    { 0x7100, 0xC1EB, 2329, 0 }, { 0x8600, 0x5853, 2329, 0 }, { 0x8000, 0xB92E, 256, 7 },
    { 0x8000, 0x8997, 128, 8 },  { 0x8000, 0x8997, 128, 7 },
};
constexpr sFXPEQBand kOverdrivePresets[kFXPresetBands] = {
    { 0x8000, 0x8F63, 640, 0 }, { 0x8000, 0x8F63, 640, 0 }, { 0x8000, 0x8F63, 640, 0 }, { 0x8000, 0x8F63, 640, 0 },
    { 0x8000, 0xBDE9, 181, 7 }, { 0x8000, 0x8F63, 640, 0 }, { 0x8000, 0xBDE9, 181, 7 }, { 0x8000, 0x8F63, 640, 0 },
};
constexpr sFXPEQBand kDistortionPresets[kFXPresetBands] = {
    { 0x8000, 0x8F63, 640, 0 }, { 0x8000, 0x8F63, 640, 0 }, { 0x8000, 0x8F63, 640, 0 }, { 0x8000, 0x8F63, 640, 0 },
    { 0x8000, 0x8F63, 640, 0 }, { 0x8000, 0x8F63, 640, 0 }, { 0x8000, 0x8F63, 384, 2 }, { 0x8000, 0x8F63, 384, 2 },
};
constexpr sFXPEQBand kBucketBrigadePresets[kFXPresetBands] = {
    { 0x8000, 0x29CB, 256, 4 }, { 0x8000, 0xDFA7, 256, 3 }, { 0x8000, 0xCFEA, 256, 2 }, { 0x8000, 0x29CB, 256, 1 },
    kFlat, kFlat, kFlat, kFlat,
};
constexpr sFXPEQBand kDelayPresets[kFXPresetBands] = {
    { 0x8000, 0x29CB, 256, 4 }, { 0x8000, 0xDFA7, 256, 3 }, { 0x8000, 0xCFEA, 256, 2 }, kFlat,
    kFlat, kFlat, kFlat, kFlat,
};
constexpr sFXPEQBand kEchoPresets[kFXPresetBands] = {
    { 0x8000, 0xB92E, 256, 2 }, { 0x8000, 0x7D62, 256, 1 }, { 0x8000, 0x701E, 256, 16 }, { 0x8000, 0x29CB, 256, 5 },
    { 0x8400, 0x4DCB, 97, 0 },  { 0x7D00, 0xA162, 256, 0 }, { 0x8400, 0x6597, 40, 0 },  kFlat,
};
constexpr sFXPEQBand kDimensionPresets[kFXPresetBands] = {
    { 0x8000, 0x5396, 192, 0 }, { 0x8000, 0x5396, 192, 0 }, { 0x8000, 0x4A54, 256, 8 }, { 0x8000, 0x4A54, 256, 8 },
    { 0x8000, 0xD3EB, 256, 3 }, { 0x8000, 0xD3EB, 256, 3 }, kFlat, kFlat,
};

// The empty and bypass programs: the program flag word only.
void EmptyConstIni(cFXManagerDriver& driver)
{
    driver.WriteX(driver.GetProgramFlagAddr(), 0);
}

// The programs whose initialisation comes with their handlers.
void PendingConstIni(cFXManagerDriver&) {}

const sFXInitialisation kFXInitialisations[kNumberOfFXInitialisations] = {
    { "Empty", nullptr, false, EmptyConstIni },
    { "Bypass", nullptr, false, EmptyConstIni },
    { "Reverb", kReverbPresets, false, PendingConstIni },
    { "StdDelay", kTwoTapDelayPresets, false, PendingConstIni },
    { "StdMod", kModulationPresets, false, PendingConstIni },
    { "StdDelaySubTs", kSubSampledDelayPresets, false, PendingConstIni },
    { "Tremolo", nullptr, false, PendingConstIni },
    { "SubHarmonicSynth", kSubHarmonicPresets, false, PendingConstIni },
    { "GatedReverb", kGatedReverbPresets, true, PendingConstIni },
    { "GatedResonance", kGatedReverbPresets, true, PendingConstIni },
    { "Phaser", kPhaserPresets, false, PendingConstIni },
    { "SpkrMatrix", nullptr, false, PendingConstIni },
    { "VocalShift", kPitchPresets, false, PendingConstIni },
    { "PitchDoubler", kPitchPresets, false, PendingConstIni },
    { "SDRAMTest", nullptr, false, PendingConstIni },
    { "SDRAMTestV2", nullptr, false, PendingConstIni },
    { "SDRAMTestV3", nullptr, false, PendingConstIni },
    { "SDRAMTestV4", nullptr, false, PendingConstIni },
    { "StereoDelay", kStereoDelayPresets, false, PendingConstIni },
    { "Deesser", kDeesserPresets, false, PendingConstIni },
    { "RotarySpeaker", kRotaryPresets, false, PendingConstIni },
    { "TransientDesigner", nullptr, false, PendingConstIni },
    { "DynamicEQ4", nullptr, false, PendingConstIni },
    { "MultiBCompFour", nullptr, false, PendingConstIni },
    { "MultiBCompThree", nullptr, false, PendingConstIni },
    { "Overdrive", kOverdrivePresets, false, PendingConstIni },
    { "Distortion", kDistortionPresets, false, PendingConstIni },
    { "BBDelay", kBucketBrigadePresets, false, PendingConstIni },
    { "Delay", kDelayPresets, false, PendingConstIni },
    { "Echo", kEchoPresets, false, PendingConstIni },
    { "Dimension", kDimensionPresets, false, PendingConstIni },
};

// The processors that come with their handlers: the slot is taken as processed.
void PendingProcessor(cFXManagerNetObject& manager, const sIFXCCParameter& parameter)
{
    manager.ClearParameterPending(parameter.mType, parameter.mSubType);
}

} // namespace

const sFXInitialisation* FXInitialisation(ULONG index)
{
    return index < kNumberOfFXInitialisations ? &kFXInitialisations[index] : nullptr;
}

tFXParameterProcessor FXParameterProcessor(ULONG programType, bool& known)
{
    known = programType < kNumberOfFXProgramTypes;
    if (!known)
        return nullptr;
    switch (programType) {
    case IFX_EMPTY_RACK:
    case IFX_BYPASS:
    case IFX_FX_V3_RACK:
    case IFX_SDRAM_TEST:
    case IFX_SDRAM_TEST_V2:
    case IFX_SDRAM_TEST_V3:
    case IFX_SDRAM_TEST_V4:
        return nullptr;
    default:
        return PendingProcessor;
    }
}
