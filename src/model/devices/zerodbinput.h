// "Zero dB Mic-Pre": a network object with fixed values that holds a preamp at fixed settings
// while a source without a preamp of its own takes its place (the channel mapper links it to the
// preamp for a moment). Its parameters never change:
//   0x1000  gain            UWORD 0x9900 (+25 dB)
//   0x1001  phantom power   UBYTE 0 (off)
//   0x1002  pad             UBYTE 1 (on)
//   0x1003  (not linked)    UWORD 0x8000
// A message that carries another value is answered by informing the fixed value to every
// subscriber; one that carries the fixed value is dropped. A new subscriber gets the fixed value.
//
// The gain is 0x9900 both ways, so a newly linked preamp and one corrected after a change agree.
#pragma once

#include "net/core/netobject.h"

class cZerodBInput : public cNetObject
{
public:
    static constexpr char kObjectName[] = "Zero dB Mic-Pre";
    static constexpr UWORD kNumberOfParameters = 4;
    static constexpr UWORD kFixedGain = 0x9900;

    cZerodBInput();
    ~cZerodBInput() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    // The fixed value of parameter `index` and its width (1 or 2 bytes).
    static UWORD FixedValue(UWORD index);
    static UWORD ValueWidth(UWORD index);

private:
    cVXNetMessage mScratch;
};
