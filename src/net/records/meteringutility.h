// Where each metering point's level is found and how a meter follows it. Every meter shows one
// point (meter type, number); the metering repeater ("Metering Repeater") carries the level of
// each point on a parameter of its own, and a meter links to that parameter (its "parameter
// point") and moves towards each new reading by its attack and release steps.
//
// | types    | numbers | parameter point                                                 |
// | 1 - 11   | 0 - 47  | 0x100D + 0x30 (t - 1) + n                                       |
// | 12 - 23  | 0 - 19  | 0x121D + 0x14 (t - 12) + n                                      |
// | 24 - 30  | 0       | 0x130D + (t - 24)                                               |
// | 31 - 40  | 0 - 7   | blocks of 20 points from 0x131D, one block per pair of numbers   |
// | 41 - 48  | 0 - 7   | 0x13AD + (t - 41) + 8 n                                         |
// | 49, 50   | 0 - 30  | 0x136E + n, 0x138D + n                                          |
// | 51       | 0       | 0x13ED                                                          |
//
// In a block of types 31 to 40 (numbers 2k and 2k + 1, block k at 0x131D + 20k) the even number
// takes offsets 0-2 (types 31-33), 6/7 (34/35), 10/11 (36/37), 14/15 (38/39) and 18 (40); the odd
// number offsets 3-5, 8/9, 12/13, 16/17 and 19. Pure functions: any thread.
#pragma once

#include "net/core/parameteraddress.h"
#include "net/core/vxtypes.h"
#include "net/records/metertype.h"

class cMeteringUtility
{
public:
    cMeteringUtility() = delete;

    static constexpr int kLastMeterType = 51;
    static constexpr cParameterMethod kFirstInputPoint = MethodOf(cParameterIndex(13));
    static constexpr cParameterMethod kFirstMixPoint = MethodOf(cParameterIndex(541));
    static constexpr cParameterMethod kFirstSinglePoint = MethodOf(cParameterIndex(781));
    static constexpr cParameterMethod kFirstEffectBlock = MethodOf(cParameterIndex(797));
    static constexpr UWORD kEffectBlockSize = 20;
    static constexpr cParameterMethod kFirstBandPointA = MethodOf(cParameterIndex(878));
    static constexpr cParameterMethod kFirstBandPointB = MethodOf(cParameterIndex(909));
    static constexpr cParameterMethod kFirstEffectMeterPoint = MethodOf(cParameterIndex(941));
    static constexpr cParameterMethod kLastSinglePoint = MethodOf(cParameterIndex(1005));
    static constexpr UWORD kInputTypeStride = 0x30;
    static constexpr UWORD kMixTypeStride = 0x14;

    // The point of number 0 of an input type (1 to 11) and of a mix type (12 to 23); the type's
    // numbers follow it. Unchecked: for tables of fixed types.
    static constexpr cParameterMethod FirstInputTypePoint(eMeterType type)
    {
        return kFirstInputPoint + kInputTypeStride * (type - 1);
    }
    static constexpr cParameterMethod FirstMixTypePoint(eMeterType type)
    {
        return kFirstMixPoint + kMixTypeStride * (type - 12);
    }

    // The numbers a type admits (0 for an unknown type).
    static UBYTE GetMaximumTypeNumber(eMeterType type);
    // The parameter point of (type, number). A number beyond the type's is reported and taken as
    // 0; an unknown type is reported and gives 0.
    static UWORD GetParamPoint(eMeterType type, UBYTE number);
    // 0 for type 0 (no meter), without a report; otherwise as above.
    static UWORD GetParamPoint(const sMeterPoint& point);
    // Types 1 to 11 (numbers taken modulo 48) and types 12 to 23; another type is reported and
    // gives 0.
    static UWORD GetInputParamPoint(eMeterType type, UBYTE number);
    static UWORD GetMixParamPoint(eMeterType type, UBYTE number);

    // One step of a meter from `current` towards `target`: up by `attack` (0x7FFF: at once), down
    // by `release`, a negative step (-0x7FFF: at once), never past the target.
    static GAIN ApplyBallistics(GAIN current, GAIN target, GAIN attack, GAIN release);
};
