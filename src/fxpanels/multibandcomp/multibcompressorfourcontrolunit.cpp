/*
 * Ties the shared multiband panel to the four-band program. A constant table gives the base class
 * the program, pictures and positions, and each slot below passes a fixed band or crossover
 * number, for presses together with a parameter kind, to one protected base method. No state is
 * kept here, so what a slot does is settled in the base class. Bands run from 0 (LF) to 3 (HF) and
 * crossovers from 0 to 2.
 */
#include "fxpanels/multibandcomp/multibcompressorfourcontrolunit.h"


// The entries are positional and must keep the order of sLayout; two swapped entries of one type
// still compile. Index 2 means HM in each band array: program band 2, HMAttackBox.png, select area
// at x 431, column at x 394. Crossover 0 at x 210 lies between the columns at 100 and 247.
const cMultiBCompressorControlUnitBase::sLayout cMultiBCompressorFourControlUnit::kLayout = {
    kFXType,
    IFX_MULTIBC_FOUR,
    "FXMBCFour",
    "MultiBCompFourFXUnitBackground.png",
    4,
    0,
    { 0, 1, 2, 3 },
    { "LFAttackBox.png", "LMAttackBox.png", "HMAttackBox.png", "HFAttackBox.png" },
    { 138, 285, 431, 578 },
    { 100, 247, 394, 541 },
    { 210, 357, 503 },
};

// The base holds its layout by value in mLayout, so each panel works on its own copy of the table.
cMultiBCompressorFourControlUnit::cMultiBCompressorFourControlUnit(const char* namePrefix, QWidget* parent, cFXUnit* unit)
    : cMultiBCompressorControlUnitBase(namePrefix, parent, unit, kLayout)
{
}

cMultiBCompressorFourControlUnit::~cMultiBCompressorFourControlUnit() = default;

void cMultiBCompressorFourControlUnit::LFBandSelected()
{
    SelectBand(0);
}

void cMultiBCompressorFourControlUnit::LMBandSelected()
{
    SelectBand(1);
}

void cMultiBCompressorFourControlUnit::HMBandSelected()
{
    SelectBand(2);
}

void cMultiBCompressorFourControlUnit::HFBandSelected()
{
    SelectBand(3);
}

void cMultiBCompressorFourControlUnit::BlockBand0()
{
    BlockBand(0);
}

void cMultiBCompressorFourControlUnit::BlockBand1()
{
    BlockBand(1);
}

void cMultiBCompressorFourControlUnit::BlockBand2()
{
    BlockBand(2);
}

void cMultiBCompressorFourControlUnit::BlockBand3()
{
    BlockBand(3);
}

// The number passed is the panel band, which is added to the base of a parameter's slots: for band
// 1 the threshold is slot 0 + 1 = 1, the gain 8 + 1 = 9 and the ratio 12 + 1 = 13.
void cMultiBCompressorFourControlUnit::Band0ThresholdChanged()
{
    BandThresholdChanged(0);
}

void cMultiBCompressorFourControlUnit::Band1ThresholdChanged()
{
    BandThresholdChanged(1);
}

void cMultiBCompressorFourControlUnit::Band2ThresholdChanged()
{
    BandThresholdChanged(2);
}

void cMultiBCompressorFourControlUnit::Band3ThresholdChanged()
{
    BandThresholdChanged(3);
}

// The frequency slots count crossovers, not bands: 0 is LF to LM, 1 is LM to HM, 2 is HM to HF.
// They use parameter slots 20 to 22, and 23 already belongs to the slope.
void cMultiBCompressorFourControlUnit::Band0FrequencyChanged()
{
    CrossoverChanged(0);
}

void cMultiBCompressorFourControlUnit::Band1FrequencyChanged()
{
    CrossoverChanged(1);
}

void cMultiBCompressorFourControlUnit::Band2FrequencyChanged()
{
    CrossoverChanged(2);
}

void cMultiBCompressorFourControlUnit::Band0GainChanged()
{
    BandGainChanged(0);
}

void cMultiBCompressorFourControlUnit::Band1GainChanged()
{
    BandGainChanged(1);
}

void cMultiBCompressorFourControlUnit::Band2GainChanged()
{
    BandGainChanged(2);
}

void cMultiBCompressorFourControlUnit::Band3GainChanged()
{
    BandGainChanged(3);
}

void cMultiBCompressorFourControlUnit::Band0RatioChanged()
{
    BandRatioChanged(0);
}

void cMultiBCompressorFourControlUnit::Band1RatioChanged()
{
    BandRatioChanged(1);
}

void cMultiBCompressorFourControlUnit::Band2RatioChanged()
{
    BandRatioChanged(2);
}

void cMultiBCompressorFourControlUnit::Band3RatioChanged()
{
    BandRatioChanged(3);
}

// A press passes kind and band together, because the base keeps one selected parameter for the
// whole panel. A wrong kind here would make Link or Relative edit another parameter on all bands.
void cMultiBCompressorFourControlUnit::Band0AttackPressed()
{
    SelectParameter(KIND_ATTACK, 0);
}

void cMultiBCompressorFourControlUnit::Band1AttackPressed()
{
    SelectParameter(KIND_ATTACK, 1);
}

void cMultiBCompressorFourControlUnit::Band2AttackPressed()
{
    SelectParameter(KIND_ATTACK, 2);
}

void cMultiBCompressorFourControlUnit::Band3AttackPressed()
{
    SelectParameter(KIND_ATTACK, 3);
}

void cMultiBCompressorFourControlUnit::Band0ReleasePressed()
{
    SelectParameter(KIND_RELEASE, 0);
}

void cMultiBCompressorFourControlUnit::Band1ReleasePressed()
{
    SelectParameter(KIND_RELEASE, 1);
}

void cMultiBCompressorFourControlUnit::Band2ReleasePressed()
{
    SelectParameter(KIND_RELEASE, 2);
}

void cMultiBCompressorFourControlUnit::Band3ReleasePressed()
{
    SelectParameter(KIND_RELEASE, 3);
}

void cMultiBCompressorFourControlUnit::Band0GainPressed()
{
    SelectParameter(KIND_GAIN, 0);
}

void cMultiBCompressorFourControlUnit::Band1GainPressed()
{
    SelectParameter(KIND_GAIN, 1);
}

void cMultiBCompressorFourControlUnit::Band2GainPressed()
{
    SelectParameter(KIND_GAIN, 2);
}

void cMultiBCompressorFourControlUnit::Band3GainPressed()
{
    SelectParameter(KIND_GAIN, 3);
}

void cMultiBCompressorFourControlUnit::Band0ThresholdPressed()
{
    SelectParameter(KIND_THRESHOLD, 0);
}

void cMultiBCompressorFourControlUnit::Band1ThresholdPressed()
{
    SelectParameter(KIND_THRESHOLD, 1);
}

void cMultiBCompressorFourControlUnit::Band2ThresholdPressed()
{
    SelectParameter(KIND_THRESHOLD, 2);
}

void cMultiBCompressorFourControlUnit::Band3ThresholdPressed()
{
    SelectParameter(KIND_THRESHOLD, 3);
}

void cMultiBCompressorFourControlUnit::Band0RatioPressed()
{
    SelectParameter(KIND_RATIO, 0);
}

void cMultiBCompressorFourControlUnit::Band1RatioPressed()
{
    SelectParameter(KIND_RATIO, 1);
}

void cMultiBCompressorFourControlUnit::Band2RatioPressed()
{
    SelectParameter(KIND_RATIO, 2);
}

void cMultiBCompressorFourControlUnit::Band3RatioPressed()
{
    SelectParameter(KIND_RATIO, 3);
}
