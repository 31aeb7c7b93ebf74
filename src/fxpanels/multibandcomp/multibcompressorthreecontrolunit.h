// The front panel of the three-band multiband compressor (program "MultiBCThree", FX type 27):
// bands LF, MF and HF, which are program bands 0, 1 and 3 (slots, meter points and names) and
// panel bands 0, 1 and 2 (band panels and the display); two crossovers.
#pragma once

#include "fxpanels/multibandcomp/multibcompressorcontrolunitbase.h"
#include "net/records/fxunittype.h"

class cMultiBCompressorThreeControlUnit : public cMultiBCompressorControlUnitBase
{
    Q_OBJECT
public:
    // The FX type id (DSP program type) the panel serves and the program (unit type) it edits.
    static constexpr int kFXType = FX_UNIT_MULTI_BAND_COMP_THREE;
    static constexpr ULONG kProgram = 30;

    cMultiBCompressorThreeControlUnit(const char* namePrefix, QWidget* parent, cFXUnit* unit);
    ~cMultiBCompressorThreeControlUnit() override;

public slots:
    void LFBandSelected();
    void MFBandSelected();
    void HFBandSelected();
    void BlockBand0();
    void BlockBand1();
    void BlockBand3();
    void Band0ThresholdChanged();
    void Band1ThresholdChanged();
    void Band3ThresholdChanged();
    void Band0FrequencyChanged();
    void Band1FrequencyChanged();
    void Band0GainChanged();
    void Band1GainChanged();
    void Band3GainChanged();
    void Band0RatioChanged();
    void Band1RatioChanged();
    void Band3RatioChanged();
    void Band0AttackPressed();
    void Band1AttackPressed();
    void Band3AttackPressed();
    void Band0ReleasePressed();
    void Band1ReleasePressed();
    void Band3ReleasePressed();
    void Band0GainPressed();
    void Band1GainPressed();
    void Band3GainPressed();
    void Band0ThresholdPressed();
    void Band1ThresholdPressed();
    void Band3ThresholdPressed();
    void Band0RatioPressed();
    void Band1RatioPressed();
    void Band3RatioPressed();

private:
    static const sLayout kLayout;
};
