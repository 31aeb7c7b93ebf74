// The face of an input channel's high-pass filter for pages and parameter links, and the part
// that computes it: from frequency, slope type and bypass it designs the two sections and sends
// them as the packed value (parameter 0) to the filter of its channel and of the stereo partner.
//
// Parameters: 0 packed value (exchanged with the blocks), 1 bypass (UBYTE), 2 frequency code
// (UWORD), 3 slope type (UBYTE).
//
// Slope types (f the frequency; the q values as the console uses them):
//   0  A: second order, q 0.707106781187           B: flat
//   1  A: first order                              B: second order, q 1.0
//   2  A: second order, q 0.541196100146           B: second order, q 1.306562964876
//   3  A: first order at f / 1.32267579991         B: second order at f / 1.44761713315, q 0.691046625825
// Bypassed, both sections are flat (a 0 dB proportional peaking section, q 0.7071, at f). From the
// network the slope type and the frequency are stored as received (a type outside 0 to 3 is
// reported when the sections are computed, and nothing is sent), a bypass is on for any byte but 0.
#pragma once

#include "model/processing/highpassfilter.h"
#include "model/processing/highpassfilterparameters.h"
#include "model/processing/processingobject.h"
#include "net/core/parametercheck.h"

class cHighPassFilterIntermediate : public cProcessingObject, public sHighPassFilterParameters
{
public:
    static constexpr ULONG kLastType = sHighPassFilterState::kLastType;
    // What the frequency takes from the network: any code, stored as received (the filter's
    // controls offer 20 Hz to 2 kHz).
    static constexpr sParameterRange kFrequencyRange = sParameterRange::Raw(2);

    // `secondBlock` may be null.
    cHighPassFilterIntermediate(const char* name, const char* firstBlock, const char* secondBlock);
    ~cHighPassFilterIntermediate() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    // The ten words (section A then B, each a2, a1, b2, b1, b0) of a filter; false (reported)
    // for an unknown slope type or a section that cannot be computed.
    static bool ComputeWords(UWORD frequency, ULONG type, bool bypass, SLONG words[10]);

    UWORD GetFrequency() const { return mFrequency; }
    ULONG GetType() const { return mType; }
    bool GetBypass() const { return mBypass; }

private:
    void PackedMessage(const cVXNetMessage& message);
    void Recompute();

    UWORD mFrequency = 0;
    ULONG mType = 0;
    bool mBypass = true;
};
