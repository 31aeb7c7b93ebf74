/*
 * Computes which parameter carries the level of a metering point, and the next position of a meter
 * that follows a level. The general lookup first brings the number into the range of its type and
 * then applies the address rule of the type's group, handing input and mix types to their own
 * methods. Those two can also be called directly and then check only the type.
 */
#include "net/records/meteringutility.h"

#include "net/core/errorreport.h"

#include <algorithm>

namespace {

constexpr GAIN kAttackAtOnce = 0x7FFF;
constexpr GAIN kReleaseAtOnce = -0x7FFF;

// Offset within an effect block of the even number's point of types 31 to 40, and the step to the
// odd number's.
struct sEffectBlockPoint
{
    UWORD mOffset;
    UWORD mOddStep;
};

constexpr sEffectBlockPoint kEffectBlockPoints[10] = {
    { 0, 3 }, { 1, 3 }, { 2, 3 }, { 6, 2 }, { 7, 2 }, { 10, 2 }, { 11, 2 }, { 14, 2 }, { 15, 2 }, { 18, 1 },
};

} // namespace

UBYTE cMeteringUtility::GetMaximumTypeNumber(eMeterType type)
{
    if (type >= 1 && type <= 11)
        return 48;
    if (type >= 12 && type <= 23)
        return 20;
    if (type >= 24 && type <= 30)
        return 1;
    if (type >= 31 && type <= 48)
        return 8;
    if (type == 49 || type == 50)
        return 31;
    if (type == 51)
        return 1;
    return 0;
}

UWORD cMeteringUtility::GetParamPoint(eMeterType type, UBYTE number)
{
    // An unknown type has a maximum of 0, so any number is reported here and the type itself is
    // reported again at the end.
    const UBYTE maximum = GetMaximumTypeNumber(type);
    if (number >= maximum) {
        VX_REPORT_ERROR("TypeNumber out of range, eMeterType:%d,  TypeNumber:%d,  Max:%d", static_cast<int>(type),
                        number, maximum);
        number = 0;
    }
    const int t = type;
    const UWORD n = number;
    if (t >= 1 && t <= 11)
        return GetInputParamPoint(type, number);
    if (t >= 12 && t <= 23)
        return GetMixParamPoint(type, number);
    if (t >= 24 && t <= 30)
        return static_cast<UWORD>(kFirstSinglePoint + (t - 24));
    if (t >= 31 && t <= 40) {
        // Type 34, number 3 is the odd number of block 1: offset 6 + 20 + 2 = 28, which gives
        // 0x131D + 28 = 0x1339.
        const sEffectBlockPoint& point = kEffectBlockPoints[t - 31];
        return static_cast<UWORD>(kFirstEffectBlock + point.mOffset + kEffectBlockSize * (n / 2)
                                  + point.mOddStep * (n % 2));
    }
    // Here the eight types of one number lie side by side: type 42, number 2 is at 0x13AD + 1 + 16
    // = 0x13BE.
    if (t >= 41 && t <= 48)
        return static_cast<UWORD>(kFirstEffectMeterPoint + (t - 41) + 8 * n);
    if (t == 49)
        return static_cast<UWORD>(kFirstBandPointA + n);
    if (t == 50)
        return static_cast<UWORD>(kFirstBandPointB + n);
    if (t == kLastMeterType)
        return kLastSinglePoint;
    VX_REPORT_ERROR("Unhandled eMeterType:%d, TypeNumber:%d", t, number);
    return 0;
}

UWORD cMeteringUtility::GetParamPoint(const sMeterPoint& point)
{
    if (point.mMeterType == METER_TYPE_NONE)
        return 0;
    return GetParamPoint(point.mMeterType, point.mNumber);
}

UWORD cMeteringUtility::GetInputParamPoint(eMeterType type, UBYTE number)
{
    if (type < 1 || type > 11) {
        VX_REPORT_ERROR("Unhandled eMeterType:%d, InputChannel:%d", static_cast<int>(type), number);
        return 0;
    }
    return static_cast<UWORD>(FirstInputTypePoint(type) + number % 48);
}

UWORD cMeteringUtility::GetMixParamPoint(eMeterType type, UBYTE number)
{
    if (type < 12 || type > 23) {
        VX_REPORT_ERROR("Unhandled eMeterType:%d, MixOutput:%d", static_cast<int>(type), number);
        return 0;
    }
    // The number must be below 20, which GetParamPoint ensures; number 20 of type 12 would be
    // number 0 of type 13.
    return static_cast<UWORD>(FirstMixTypePoint(type) + number);
}

GAIN cMeteringUtility::ApplyBallistics(GAIN current, GAIN target, GAIN attack, GAIN release)
{
    const SLONG from = current;
    const SLONG to = target;
    // With attack 60 a meter goes from 100 to a target of 250 by way of 160 and 220. Equal values
    // take the release path, which returns the target.
    if (from < to) {
        if (attack == kAttackAtOnce)
            return target;
        return static_cast<GAIN>(std::min(from + attack, to));
    }
    if (release == kReleaseAtOnce)
        return target;
    return static_cast<GAIN>(std::max(from + release, to));
}
