// The driver of a digital attenuator: creates and owns the cDigitalAttenuator and writes its gain
// word (Y memory). The word is the linear value of gain - o - 3082 (1/256 dB), o the attenuator's
// gain offset: 3082 for input channels and the talk paths, 6164 for mixes, so the word lies 24.08
// or 36.12 dB below the set gain; gains below o - 29685 give 0.
#pragma once

#include "model/processing/processingdriver.h"

class cBatteryBackedSRAMManager;
class cDigitalAttenuator;

class cDigitalAttenuatorDriver : public cProcessingDriver
{
public:
    static constexpr SWORD kInputOffset = 3082;
    static constexpr SWORD kMixOffset = 6164;

    cDigitalAttenuatorDriver(const char* name, cDSPM5637x* dsp, ULONG address, cBatteryBackedSRAMManager* sramManager,
                             SWORD gainOffset);

    cDigitalAttenuator* GetAttenuator() const;
    void SetGain(SWORD gain, UBYTE polarity);
    // Without the floor and without polarity: the channel mapper's mute (-64 dB) while it
    // re-patches a mix output; cDigitalAttenuator::UpdateDriver writes the block's state again.
    void SetTemporaryGain(SWORD gain);
    void SetUnityGain();

private:
    SLONG Word(int level, UBYTE polarity) const;

    ULONG mAddress;
    SWORD mGainOffset;
};
