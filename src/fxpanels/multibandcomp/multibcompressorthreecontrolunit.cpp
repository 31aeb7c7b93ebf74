/*
 * Ties the shared multiband panel to the three-band program through a constant layout table and
 * slots that each forward fixed numbers to one base method. The point to watch is the band
 * numbering: slot names carry the program band (0, 1, 3), while the base methods take the panel
 * band (0, 1, 2). A slot named Band3 therefore passes 2. No state is kept here.
 */
#include "fxpanels/multibandcomp/multibcompressorthreecontrolunit.h"


// The arrays are sized for four bands, so the last element of each, and the third crossover
// position, is only filler. The filler 0 in the program bands looks like a real band:
// GetProgramBand(3) would return 0, which is LF. Loops over these arrays must stop at the band
// count 3, or 2 for crossovers.
const cMultiBCompressorControlUnitBase::sLayout cMultiBCompressorThreeControlUnit::kLayout = {
    kFXType,
    IFX_MULTIBC_THREE,
    "FXMBCThree",
    "MultiBCompThreeFXUnitBackground.png",
    3,
    1,
    { 0, 1, 3, 0 },
    { "LFAttackBox.png", "MFAttackBox.png", "HFAttackBox.png", nullptr },
    { 177, 359, 542, 0 },
    { 139, 320, 501, 0 },
    { 267, 448, 0 },
};

cMultiBCompressorThreeControlUnit::cMultiBCompressorThreeControlUnit(const char* namePrefix, QWidget* parent, cFXUnit* unit)
    : cMultiBCompressorControlUnitBase(namePrefix, parent, unit, kLayout)
{
}

cMultiBCompressorThreeControlUnit::~cMultiBCompressorThreeControlUnit() = default;

void cMultiBCompressorThreeControlUnit::LFBandSelected()
{
    SelectBand(0);
}

void cMultiBCompressorThreeControlUnit::MFBandSelected()
{
    SelectBand(1);
}

// HF is the third panel band, hence 2; the table turns it into program band 3.
void cMultiBCompressorThreeControlUnit::HFBandSelected()
{
    SelectBand(2);
}

void cMultiBCompressorThreeControlUnit::BlockBand0()
{
    BlockBand(0);
}

void cMultiBCompressorThreeControlUnit::BlockBand1()
{
    BlockBand(1);
}

void cMultiBCompressorThreeControlUnit::BlockBand3()
{
    BlockBand(2);
}

void cMultiBCompressorThreeControlUnit::Band0ThresholdChanged()
{
    BandThresholdChanged(0);
}

void cMultiBCompressorThreeControlUnit::Band1ThresholdChanged()
{
    BandThresholdChanged(1);
}

// Panel band 2 gives parameter slot 0 + 2 = 2 for this threshold. Passing the 3 of the name would
// index the unused last element of the band arrays.
void cMultiBCompressorThreeControlUnit::Band3ThresholdChanged()
{
    BandThresholdChanged(2);
}

void cMultiBCompressorThreeControlUnit::Band0FrequencyChanged()
{
    CrossoverChanged(0);
}

// Crossovers are numbered on their own, without the gap of the program bands: 1 is the one between
// MF and HF, at x 448.
void cMultiBCompressorThreeControlUnit::Band1FrequencyChanged()
{
    CrossoverChanged(1);
}

void cMultiBCompressorThreeControlUnit::Band0GainChanged()
{
    BandGainChanged(0);
}

void cMultiBCompressorThreeControlUnit::Band1GainChanged()
{
    BandGainChanged(1);
}

void cMultiBCompressorThreeControlUnit::Band3GainChanged()
{
    BandGainChanged(2);
}

void cMultiBCompressorThreeControlUnit::Band0RatioChanged()
{
    BandRatioChanged(0);
}

void cMultiBCompressorThreeControlUnit::Band1RatioChanged()
{
    BandRatioChanged(1);
}

void cMultiBCompressorThreeControlUnit::Band3RatioChanged()
{
    BandRatioChanged(2);
}

void cMultiBCompressorThreeControlUnit::Band0AttackPressed()
{
    SelectParameter(KIND_ATTACK, 0);
}

void cMultiBCompressorThreeControlUnit::Band1AttackPressed()
{
    SelectParameter(KIND_ATTACK, 1);
}

// The same step from 3 to 2 applies to the press slots: attack of HF is parameter slot 28 + 2 =
// 30, its release 32 + 2 = 34.
void cMultiBCompressorThreeControlUnit::Band3AttackPressed()
{
    SelectParameter(KIND_ATTACK, 2);
}

void cMultiBCompressorThreeControlUnit::Band0ReleasePressed()
{
    SelectParameter(KIND_RELEASE, 0);
}

void cMultiBCompressorThreeControlUnit::Band1ReleasePressed()
{
    SelectParameter(KIND_RELEASE, 1);
}

void cMultiBCompressorThreeControlUnit::Band3ReleasePressed()
{
    SelectParameter(KIND_RELEASE, 2);
}

void cMultiBCompressorThreeControlUnit::Band0GainPressed()
{
    SelectParameter(KIND_GAIN, 0);
}

void cMultiBCompressorThreeControlUnit::Band1GainPressed()
{
    SelectParameter(KIND_GAIN, 1);
}

void cMultiBCompressorThreeControlUnit::Band3GainPressed()
{
    SelectParameter(KIND_GAIN, 2);
}

void cMultiBCompressorThreeControlUnit::Band0ThresholdPressed()
{
    SelectParameter(KIND_THRESHOLD, 0);
}

void cMultiBCompressorThreeControlUnit::Band1ThresholdPressed()
{
    SelectParameter(KIND_THRESHOLD, 1);
}

void cMultiBCompressorThreeControlUnit::Band3ThresholdPressed()
{
    SelectParameter(KIND_THRESHOLD, 2);
}

void cMultiBCompressorThreeControlUnit::Band0RatioPressed()
{
    SelectParameter(KIND_RATIO, 0);
}

void cMultiBCompressorThreeControlUnit::Band1RatioPressed()
{
    SelectParameter(KIND_RATIO, 1);
}

void cMultiBCompressorThreeControlUnit::Band3RatioPressed()
{
    SelectParameter(KIND_RATIO, 2);
}
