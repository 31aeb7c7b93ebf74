// The equaliser bands of an FX manager: twelve biquad sections whose coefficients are computed
// here and handed to the effect DSP through the transfer area in X memory.
#include "model/fx/fxmanagernetobject.h"

#include "model/devices/dspm5637x.h"
#include "model/processing/filterdesign.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"

#include <algorithm>

namespace {

// The Q of the fixed-Q sections.
constexpr double kFXButterworthQ = 0.707106781187;
// Gains are limited to +-15 dB (1/256 dB).
constexpr int kFXPEQGainLimit = 3840;
// Low-pass sections below 40 Hz are raised to 40 Hz.
constexpr double kFXLowestLowPass = 40.0;

} // namespace

// The five results are written straight into the caller's array through the references c1 to c5.
// Gain matters to types 0 to 2 alone, and width to types 0, 6 to 9, 12 and 13; the other types
// ignore what the band stores there. An unknown type returns false with the array untouched.
bool cFXManagerNetObject::CalculateFXPEQCoeffs(ULONG type, double gain, double frequency, double width,
                                               double coefficients[5])
{
    double& c1 = coefficients[0];
    double& c2 = coefficients[1];
    double& c3 = coefficients[2];
    double& c4 = coefficients[3];
    double& c5 = coefficients[4];
    // Types 3, 5, 6, 7 and 16 use this raised value. Types 11 and 12 take the frequency as given,
    // so 20 Hz becomes 40 Hz in type 6 but stays 20 Hz in type 12.
    const double raised = std::max(frequency, kFXLowestLowPass);
    const double zero = 0.0;
    switch (type) {
    case 0:
        CalculateProportionalPeakingEQCoeffs(gain, frequency, width, 8.0, c1, c2, c3, c4, c5);
        break;
    case 1:
        CalculateLowShelfCoeffs(gain, frequency, 8.0, c1, c2, c3, c4, c5);
        break;
    case 2:
        CalculateHighShelfCoeffs(gain, frequency, 8.0, c1, c2, c3, c4, c5);
        break;
    case 3:
        CalculateSecondOrderLowPassCoeffs(kFXButterworthQ, raised, 8.0, c1, c2, c3, c4, c5);
        break;
    case 4:
        CalculateSecondOrderHighPassCoeffs(kFXButterworthQ, frequency, 8.0, c1, c2, c3, c4, c5);
        break;
    case 5:
        CalculateFirstOrderLowPassCoeffs(raised, 8.0, c1, c2, c3, c4, c5);
        break;
    case 6:
        CalculateSecondOrderLowPassCoeffs(width, raised, 8.0, c1, c2, c3, c4, c5);
        break;
    case 7:
        CalculateSecondOrderLowPassCoeffs(width, raised, 2.0, c1, c2, c3, c4, c5);
        break;
    case 8:
        CalculateSecondOrderHighPassCoeffs(width, frequency, 2.0, c1, c2, c3, c4, c5);
        break;
    // The band's own gain is replaced by 0 dB, which makes this peak flat whatever gain is stored.
    // Tables use type 9 to switch a band off.
    case 9:
        CalculateProportionalPeakingEQCoeffs(zero, frequency, width, 2.0, c1, c2, c3, c4, c5);
        break;
    case 10:
        CalculateFirstOrderHighPassCoeffs(frequency, 2.0, c1, c2, c3, c4, c5);
        break;
    case 11:
        CalculateFirstOrderLowPassCoeffs(frequency, 2.0, c1, c2, c3, c4, c5);
        break;
    case 12:
        CalculateSecondOrderLowPassCoeffs(width, frequency, 2.0, c1, c2, c3, c4, c5);
        break;
    case 13:
        CalculateSecondOrderAllPassCoeffs(width, frequency, c1, c2, c3, c4, c5);
        break;
    case 14:
        CalculateFirstOrderInvertingAllPassCoeffs(frequency, c1, c2, c3, c4, c5);
        break;
    case 15:
        CalculateFirstOrderAllPassCoeffs(frequency, c1, c2, c3, c4, c5);
        break;
    case 16:
        CalculateFirstOrderHighPassCoeffs(raised, 8.0, c1, c2, c3, c4, c5);
        break;
    default:
        VX_REPORT_ERROR("Unknown filter type!!");
        return false;
    }
    return true;
}

// The field text serves the report alone. Setters call this before they index mPEQBands, since
// UpdatePEQBand does no check of its own.
bool cFXManagerNetObject::CheckBand(UBYTE band, const char* field) const
{
    if (band < kNumberOfPEQBands)
        return true;
    VX_REPORT_ERROR("PEQ (%s) Band %d out of range", field, band);
    return false;
}

// The raw word is stored unclamped, and it stays stored even if the update that follows finds no
// usable section. GetPEQBand therefore returns what was set, not what the DSP runs.
void cFXManagerNetObject::SetPEQGain(UBYTE band, UWORD gain)
{
    if (!CheckBand(band, "Gain"))
        return;
    mPEQBands[band].mGain = gain;
    UpdatePEQBand(band);
}

void cFXManagerNetObject::SetPEQFreq(UBYTE band, UWORD frequency)
{
    if (!CheckBand(band, "Freq"))
        return;
    mPEQBands[band].mFrequency = frequency;
    UpdatePEQBand(band);
}

void cFXManagerNetObject::SetPEQQ(UBYTE band, UWORD width)
{
    if (!CheckBand(band, "Q"))
        return;
    mPEQBands[band].mWidth = width;
    UpdatePEQBand(band);
}

void cFXManagerNetObject::SetPEQType(UBYTE band, ULONG type)
{
    if (!CheckBand(band, "Type"))
        return;
    mPEQBands[band].mType = type;
    UpdatePEQBand(band);
}

// The table is indexed by the band number itself: band 5 reads table[5], so the table must reach
// that far. Each setter recomputes the section, and the type comes last, so the first three
// updates still use the old type.
void cFXManagerNetObject::LoadPEQBand(const sFXPEQBand table[], UBYTE band)
{
    if (!table || !CheckBand(band, "Load"))
        return;
    SetPEQGain(band, table[band].mGain);
    SetPEQFreq(band, table[band].mFrequency);
    SetPEQQ(band, table[band].mWidth);
    SetPEQType(band, table[band].mType);
}

void cFXManagerNetObject::LoadPEQBands8(const sFXPEQBand table[])
{
    for (UBYTE band = 0; band < kFXPresetBands; ++band)
        LoadPEQBand(table, band);
}

// An out-of-range band yields a value-initialised one without a report.
sFXPEQBand cFXManagerNetObject::GetPEQBand(UBYTE band) const
{
    return band < kNumberOfPEQBands ? mPEQBands[band] : sFXPEQBand {};
}

ULONG cFXManagerNetObject::GetPEQBandAddress(UBYTE band) const
{
    return band < kNumberOfPEQBands ? mPEQBandAddress[band] : 0;
}

void cFXManagerNetObject::UpdatePEQBand(UBYTE band)
{
    const sFXPEQBand& setting = mPEQBands[band];
    // After the conversion to signed, a level of 5000 is cut to 3840, which gives 15 dB; -2560
    // gives -10 dB.
    const int level = std::clamp(static_cast<int>(UWORDToSWORD(setting.mGain)), -kFXPEQGainLimit, kFXPEQGainLimit);
    const double gain = level / 256.0;
    // Width is in 1/256 steps: 181 is a Q of about 0.707.
    const double width = setting.mWidth / 256.0;
    const double frequency = UWORDToFrequency(setting.mFrequency);
    double c[5] = {};
    if (!CalculateFXPEQCoeffs(setting.mType, gain, frequency, width, c))
        return;
    // A section that fails this test is not sent, so this call leaves the DSP words of the band as
    // they are.
    if (!IsFiniteSection(c[0], c[1], c[2], c[3], c[4])) {
        VX_REPORT_ERROR("%s: PEQ band %d gives no filter (type %u, width %u)", mObjectName, band, setting.mType,
                        setting.mWidth);
        return;
    }
    if (!mDSP)
        return;
    // c5 first, c1 last, then the band's address, which makes the DSP take the five words.
    for (int i = 0; i < 5; ++i)
        mDSP->WriteULONGXMem(mPEQTransferAddr + 1 + static_cast<ULONG>(i),
                             static_cast<ULONG>(CoefficientToDSPWord(c[4 - i])));
    // All bands share these six transfer words, so the address has to follow the five
    // coefficients; sent earlier, it could make the DSP take the previous band's words.
    mDSP->WriteULONGXMem(mPEQTransferAddr, mPEQBandAddress[band]);
}
