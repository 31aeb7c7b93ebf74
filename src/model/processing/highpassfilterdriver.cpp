/*
 * Creates the filter block and loads its ten words as two sections of five, the second at the
 * destination plus 5.
 */
#include "model/processing/highpassfilterdriver.h"

#include "model/processing/highpassfilter.h"

cHighPassFilterDriver::cHighPassFilterDriver(const char* name, cDSPM5637x* dsp, ULONG mailbox, ULONG destination,
                                             cBatteryBackedSRAMManager* sramManager)
    : cProcessingDriver(dsp)
    , mMailbox(mailbox)
    , mDestination(destination)
{
    // The filter's constructor already calls LoadSections, so the mailbox and destination must be
    // set before it runs.
    mAudioObject = new cHighPassFilter(name, this, sramManager);
}

cHighPassFilter* cHighPassFilterDriver::GetFilter() const
{
    return static_cast<cHighPassFilter*>(mAudioObject);
}

void cHighPassFilterDriver::LoadSections(const SLONG words[10])
{
    LoadSection(mMailbox, mDestination, words);
    LoadSection(mMailbox, mDestination + 5, words + 5);
}
