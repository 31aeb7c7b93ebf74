/*
 * Passes flags and default loads on to the stage's block and word writes on to the DSP, testing
 * for null each time, so a driver without a block or a board drops the call.
 */
#include "model/processing/processingdriver.h"

#include "model/devices/dspm5637x.h"
#include "model/processing/processingblock.h"

cProcessingDriver::cProcessingDriver(cDSPM5637x* dsp)
    : mDSP(dsp)
{
}

cProcessingDriver::~cProcessingDriver()
{
    DestroyAudioObject();
}

cProcessingBlock* cProcessingDriver::GetBlock() const
{
    // The cast is unchecked: whatever is held in mAudioObject must be a cProcessingBlock or null.
    return static_cast<cProcessingBlock*>(mAudioObject);
}

void cProcessingDriver::SetSceneSafe(bool safe)
{
    if (cProcessingBlock* block = GetBlock())
        block->SetSceneSafe(safe);
}

void cProcessingDriver::SetRecallFilter(bool filtered)
{
    if (cProcessingBlock* block = GetBlock())
        block->SetRecallFilter(filtered);
}

void cProcessingDriver::LoadDefaults()
{
    if (cProcessingBlock* block = GetBlock()) {
        block->ClearFlags();
        block->LoadDefaults();
    }
}

void cProcessingDriver::WriteX(ULONG address, SLONG word)
{
    if (cDSPM5637x* dsp = GetDSP())
        dsp->WriteULONGXMem(address, static_cast<ULONG>(word));
}

void cProcessingDriver::WriteY(ULONG address, SLONG word)
{
    if (cDSPM5637x* dsp = GetDSP())
        dsp->WriteULONGYMem(address, static_cast<ULONG>(word));
}

void cProcessingDriver::LoadSection(ULONG mailbox, ULONG destination, const SLONG words[5])
{
    for (ULONG k = 0; k < 5; ++k)
        WriteX(mailbox + 1 + k, words[k]);
    // Written any earlier, the address would make the DSP copy words left from the previous
    // section. With mailbox 0x100 the words go to 0x101 to 0x105, then the destination to 0x100.
    WriteX(mailbox, static_cast<SLONG>(destination));
}
