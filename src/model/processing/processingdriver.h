// The driver of a processing stage: it owns the stage's block network object (its audio object)
// and knows where the stage lives in DSP memory, and turns what the block hands it into writes of
// 24-bit words through the stage's DSP access object. The channel holders create one per channel
// and stage and forward the scene-safe and recall-filter flags and the load-defaults request.
#pragma once

#include "net/core/audiodriver.h"
#include "net/core/vxtypes.h"

class cDSPM5637x;
class cProcessingBlock;

class cProcessingDriver : public cAudioDriver
{
public:
    // `dsp` may be null (no DSP board): nothing is written then.
    explicit cProcessingDriver(cDSPM5637x* dsp);
    // Destroys the block first.
    ~cProcessingDriver() override;

    void SetSceneSafe(bool safe);
    void SetRecallFilter(bool filtered);
    // Clears both flags of the block, then loads its defaults.
    virtual void LoadDefaults();

    cProcessingBlock* GetBlock() const;

    void WriteX(ULONG address, SLONG word);
    void WriteY(ULONG address, SLONG word);
    // One filter section through the coefficient mailbox: the five words (already in the DSP's
    // order) to X mailbox + 1 to + 5, then the destination address to X mailbox itself, which
    // makes the DSP copy them; the address always goes last.
    void LoadSection(ULONG mailbox, ULONG destination, const SLONG words[5]);

protected:
    // The DSP the stage lives on; null while there is none.
    virtual cDSPM5637x* GetDSP() const { return mDSP; }

private:
    cDSPM5637x* mDSP;
};
