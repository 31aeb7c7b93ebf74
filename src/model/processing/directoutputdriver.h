// The driver of an input channel's direct output: creates and owns the cDirectOutput and writes
// its source tap (X equate 235 + n: the address of the chosen point for the channel's slot n)
// and its level (Y equate 125 + n).
#pragma once

#include "model/processing/processingdriver.h"

class cBatteryBackedSRAMManager;
struct sInputConfigurationSettings;
class cDirectOutput;

// The points of an input channel a direct output can take its signal from (an
// eInputChannelSourcePoint, 0 to 7).
inline constexpr UBYTE kNumberOfInputChannelSourcePoints = 8;

class cDirectOutputDriver : public cProcessingDriver
{
public:
    // `index`: the channel's slot on its DSP (0 to 7); `channel`: the input channel from 0.
    // `stereoLinks`: see cDirectOutput.
    cDirectOutputDriver(const char* name, cDSPM5637x* dsp, UBYTE index, UBYTE channel,
                        cBatteryBackedSRAMManager* sramManager, const sInputConfigurationSettings* stereoLinks);

    cDirectOutput* GetDirectOutput() const;
    // An unknown point is reported and the last point (7) is used.
    void SetSource(UBYTE point);
    // The coefficient of level - 3072 (12 dB of headroom); 0 when that falls below off.
    void SetLevel(SWORD level);
    // The input configuration changed: the block checks its stereo link again.
    void InputConfigurationChanged();

private:
    UBYTE mIndex;
};
