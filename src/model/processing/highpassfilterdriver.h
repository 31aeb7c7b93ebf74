// The driver of an input channel's high-pass filter: creates and owns the cHighPassFilter and
// loads its two sections through the DSP's coefficient mailbox (X memory): section A to the
// destination, section B to destination + 5. For input slot s the channel holder gives the
// destination X 0x800 + 10 s and the mailbox X 0xB00.
#pragma once

#include "model/processing/processingdriver.h"

class cBatteryBackedSRAMManager;
class cHighPassFilter;

class cHighPassFilterDriver : public cProcessingDriver
{
public:
    cHighPassFilterDriver(const char* name, cDSPM5637x* dsp, ULONG mailbox, ULONG destination,
                          cBatteryBackedSRAMManager* sramManager);

    cHighPassFilter* GetFilter() const;
    // Ten words, section A then B, each a2, a1, b2, b1, b0.
    void LoadSections(const SLONG words[10]);

private:
    ULONG mMailbox;
    ULONG mDestination;
};
