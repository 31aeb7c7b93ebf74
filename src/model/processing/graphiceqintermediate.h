// The part of a mix channel's graphic equaliser that thinks: it holds the band gains the user
// sets, corrects them for the overlap of neighbouring bands (combinational gain reduction),
// designs one peaking biquad per band and streams each band's gain and words to the blocks of
// the channel (both halves of a stereo mix), at most five bands per action tick.
//
// Parameters (n = 28 bands):
//   0x1000 in                     0x1001 flatten command      0x1002 long form (from the block)
//   0x1003 GEQ type               0x1004 narrow cuts          0x1005 band coefficients (output)
//   0x1006 change notification (output; sent when a change has fully reached the blocks)
//   0x1007 + b user gain          0x1007 + n + b band record, exchanged with the blocks
//   0x1007 + 2n + b corrected gain (output)                   0x1007 + 3n + b centre frequency
#pragma once

#include "model/processing/coefficienttables.h"
#include "model/processing/graphiceqparameters.h"
#include "model/processing/processingobject.h"
#include "net/core/parametercheck.h"

#include <array>

class cGraphicEqIntermediate : public cProcessingObject, public sGraphicEqParameters
{
public:
    // What a user gain takes from the network: any gain, as the model does not limit gains (the
    // band faders offer -12 dB to +12 dB). A type is kept as it comes (one past the last is
    // reported when the gains are corrected, as Constant-Q). In and narrow cuts are the page's
    // switches: on for any byte but 0.
    static constexpr sParameterRange kUserGainRange = sParameterRange::Raw(2);
    static constexpr sParameterRange kInRange = sParameterRange::Bool();
    static constexpr sParameterRange kNarrowCutsRange = sParameterRange::Bool();

    static constexpr int kBands = kGraphicEQBands;
    static constexpr int kBandsPerTick = 5;
    static constexpr cParameterMethod kBandRecordMethod = cParameterMethod(M_FIRST_USER_GAIN) + kBands;
    static constexpr cParameterMethod kCorrectedGainMethod = cParameterMethod(M_FIRST_USER_GAIN) + 2 * kBands;
    static constexpr cParameterMethod kCentreFrequencyMethod = cParameterMethod(M_FIRST_USER_GAIN) + 3 * kBands;

    // Only 28 bands exist: another count is reported and 28 are made. `secondBlock` may be null.
    cGraphicEqIntermediate(const char* name, int bands, const char* firstBlock, const char* secondBlock);
    ~cGraphicEqIntermediate() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;
    void ActionTick() override;

    // The corrected gains (dB) from the user gains, the GEQ type and narrow cuts; marks the bands
    // whose corrected gain moved by at least 1/256 dB.
    void ModifyGainsForCombinationalGainReduction();
    // The words of one band from a corrected gain in dB (b0, b1, b2, -a1, -a2 as in the block).
    sGraphicEQ24BitBandCoeffs Bell(double gain, UBYTE band) const;
    // Sends up to five dirty bands (coefficients, and the band records when `toBlocks`); true when
    // nothing is left pending.
    bool SendDirtyBands(bool toBlocks);

    float GetCorrectedGain(UBYTE band) const { return mBands[band].mCorrected; }
    UWORD GetUserGain(UBYTE band) const { return mBands[band].mUserGain; }
    ULONG GetType() const { return mType; }

private:
    struct sBand
    {
        UWORD mUserGain = 0x8000;
        float mCorrected = 0.0f;
        bool mCut = false;
        eGEQBellType mBellType = GEQ_BELL_CONSTANT_Q;
        UBYTE mProfile = 0;
        float mLastSent = 0.0f;
        bool mDirty = false;
    };

    void ChooseBellTypes();
    float ApproxTotalBandError(UBYTE band, UBYTE range) const;
    void InformCorrectedGains();
    void InformChanged();
    void InformBand(cParameterMethod method, UBYTE band, UWORD leadingWord, bool withBandNumber,
                    const sGraphicEQ24BitBandCoeffs& words);
    void BandRecordMessage(const cVXNetMessage& message, UBYTE band);
    void LongFormMessage(const cVXNetMessage& message);
    // Tells the long form of what the blocks now hold: the in switch, the type, and every band's
    // user gain with the words designed here.
    void InformDesignedLongForm();
    void Flatten();
    void MarkDirty(bool (*which)(const sBand&));

    std::array<sBand, kBands> mBands;
    UBYTE mCursor = 0;
    bool mRecompute = false;
    bool mChanged = false;
    // A long form came in: once its bands have all gone to the blocks, the long form of them is
    // told, so that what the blocks' long-form subscribers were told is what the blocks hold.
    bool mLongFormPending = false;
    UBYTE mIn = 0;
    ULONG mType = GEQ_CONSTANT_Q;
    bool mNarrowCuts = false;
};
