// The front panel of the four-band multiband compressor (program "MultiBC Four", FX type 26):
// bands LF, LM, HM and HF (program bands 0 to 3), three crossovers. The band-numbered slots are
// the panel's own names for the shared band operations.
#pragma once

#include "fxpanels/multibandcomp/multibcompressorcontrolunitbase.h"
#include "net/records/fxunittype.h"

class cMultiBCompressorFourControlUnit : public cMultiBCompressorControlUnitBase
{
    Q_OBJECT
public:
    // The FX type id (DSP program type) the panel serves and the program (unit type) it edits.
    static constexpr int kFXType = FX_UNIT_MULTI_BAND_COMP_FOUR;
    static constexpr ULONG kProgram = 29;

    cMultiBCompressorFourControlUnit(const char* namePrefix, QWidget* parent, cFXUnit* unit);
    ~cMultiBCompressorFourControlUnit() override;

public slots:
    void LFBandSelected();
    void LMBandSelected();
    void HMBandSelected();
    void HFBandSelected();
    void BlockBand0();
    void BlockBand1();
    void BlockBand2();
    void BlockBand3();
    void Band0ThresholdChanged();
    void Band1ThresholdChanged();
    void Band2ThresholdChanged();
    void Band3ThresholdChanged();
    void Band0FrequencyChanged();
    void Band1FrequencyChanged();
    void Band2FrequencyChanged();
    void Band0GainChanged();
    void Band1GainChanged();
    void Band2GainChanged();
    void Band3GainChanged();
    void Band0RatioChanged();
    void Band1RatioChanged();
    void Band2RatioChanged();
    void Band3RatioChanged();
    void Band0AttackPressed();
    void Band1AttackPressed();
    void Band2AttackPressed();
    void Band3AttackPressed();
    void Band0ReleasePressed();
    void Band1ReleasePressed();
    void Band2ReleasePressed();
    void Band3ReleasePressed();
    void Band0GainPressed();
    void Band1GainPressed();
    void Band2GainPressed();
    void Band3GainPressed();
    void Band0ThresholdPressed();
    void Band1ThresholdPressed();
    void Band2ThresholdPressed();
    void Band3ThresholdPressed();
    void Band0RatioPressed();
    void Band1RatioPressed();
    void Band2RatioPressed();
    void Band3RatioPressed();

private:
    static const sLayout kLayout;
};
