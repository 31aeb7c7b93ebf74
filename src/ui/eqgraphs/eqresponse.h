// Frequency responses of the EQ graphs: the parametric band types (bell, shelves, 12 dB per
// octave low- and high-pass) and the preamp high-pass slopes. Pure functions: the graphs call
// them once per pixel column when a band has changed.
#pragma once

#include "net/core/vxtypes.h"

#include <complex>

// The EQ band types carried by the parametric EQ's type parameters.
enum eEQBandType : UBYTE
{
    kEQTypeBell = 0,
    kEQTypeLowShelf = 1,
    kEQTypeHighShelf = 2,
    kEQTypeLowPass = 3,
    kEQTypeHighPass = 4,
};

// Q of a band width: the high byte indexes the width list (1.5 octaves at 0 to 1/9 octave at
// 24); an index above 24 uses the narrowest entry.
double PEQWidthToQ(UWORD width);

// H(w) = (N0 - N2 w^2 + j N1 w) / (D0 - D2 w^2 + j D1 w) for one EQ band.
struct sEQBandCoefficients
{
    double mN0 = 1.0;
    double mN1 = 0.0;
    double mN2 = 0.0;
    double mD0 = 1.0;
    double mD1 = 0.0;
    double mD2 = 0.0;
};

// The coefficients of a band of the given type (any type above 4 is a bell), frequency code,
// gain in 1/256 dB and width.
sEQBandCoefficients EQBandCoefficients(UBYTE type, UWORD frequencyCode, SWORD gain, UWORD width);
// The band's response in dB at angular frequency omega (rad/s); -80 where it is 0.
double EQBandResponseDB(const sEQBandCoefficients& coefficients, double omega, double omegaSquared);

// The preamp high-pass response at omega for a filter type (0 12 dB/oct Butterworth, 1 18 dB
// Butterworth, 2 24 dB Butterworth, 3 18 dB Bessel; any other value as 0) and cut-off frequency
// code; in dB, -80 where it is 0.
std::complex<double> HPFResponse(int filterType, double cutOffOmega, double omega);
double HPFResponseDB(int filterType, UWORD frequencyCode, double omega);

// 20 log10 of a magnitude, -80 for 0.
double MagnitudeToDB(double magnitude);

// Angular frequency of a frequency code, as the graphs use it.
double FrequencyCodeToOmega(UWORD code);
