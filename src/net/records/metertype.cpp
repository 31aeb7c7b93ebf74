/*
 * Finds the right-hand partner of a metering point, either by moving to the next number or by
 * changing the type.
 */
#include "net/records/metertype.h"

#include "net/core/errorreport.h"

sMeterPoint sMeterPoint::GetRHSMeterPoint() const
{
    const int type = mMeterType;
    // These types number both sides of a pair in sequence: input 6 of type 3 is answered with
    // input 7 of type 3.
    if ((type >= 1 && type <= 5) || type == 8 || (type >= 12 && type <= 19))
        return sMeterPoint { mMeterType, UBYTE(mNumber + 1) };
    int right = 0;
    switch (type) {
    case METER_TYPE_STEREO_MONITOR_PAFL_LEFT:
        right = METER_TYPE_STEREO_MONITOR_PAFL_RIGHT;
        break;
    case 29:
        right = 30;
        break;
    case METER_TYPE_FX_SEND_LEFT:
    // The mono send shares its right-hand point with the left send: 31 and 33 both lead to 32.
    case METER_TYPE_MONO_FX_SEND:
        right = METER_TYPE_FX_SEND_RIGHT;
        break;
    case METER_TYPE_FX_RETURN_PRE_EQ_LEFT:
        right = METER_TYPE_FX_RETURN_PRE_EQ_RIGHT;
        break;
    case METER_TYPE_FX_TAP_1:
        right = METER_TYPE_FX_TAP_2;
        break;
    case METER_TYPE_FX_RETURN_POST_EQ_LEFT:
        right = METER_TYPE_FX_RETURN_POST_EQ_RIGHT;
        break;
    case METER_TYPE_ANALYSER_LEFT:
        right = METER_TYPE_ANALYSER_RIGHT;
        break;
    default:
        // Right-hand types such as 25 or 32 also end here.
        VX_REPORT_ERROR("Cant create a RHS Meter point for eMeterType:%d,  TypeNumber:%d", type, mNumber);
        return sMeterPoint {};
    }
    return sMeterPoint { static_cast<eMeterType>(right), mNumber };
}
