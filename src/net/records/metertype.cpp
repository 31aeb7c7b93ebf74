#include "net/records/metertype.h"

#include "net/core/errorreport.h"

sMeterPoint sMeterPoint::GetRHSMeterPoint() const
{
    const int type = mMeterType;
    if ((type >= 1 && type <= 5) || type == 8 || (type >= 12 && type <= 19))
        return sMeterPoint { mMeterType, UBYTE(mNumber + 1) };
    int right = 0;
    switch (type) {
    case 24:
        right = 25;
        break;
    case 29:
        right = 30;
        break;
    case 31:
    case 33:
        right = 32;
        break;
    case 34:
        right = 35;
        break;
    case 36:
        right = 37;
        break;
    case 38:
        right = 39;
        break;
    case 49:
        right = 50;
        break;
    default:
        VX_REPORT_ERROR("Cant create a RHS Meter point for eMeterType:%d,  TypeNumber:%d", type, mNumber);
        return sMeterPoint {};
    }
    return sMeterPoint { static_cast<eMeterType>(right), mNumber };
}
