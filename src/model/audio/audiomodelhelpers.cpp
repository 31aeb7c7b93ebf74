#include "model/audio/audiomodelhelpers.h"

#include "model/audio/levelramp.h"
#include "model/audio/panlookup.h"
#include "net/core/coefflookup.h"
#include "net/core/convert.h"
#include "net/core/netobject.h"

#include <algorithm>
#include <cstring>

void InformEverySubscriber(cNetObject& object, cVXNetMessage& message, UWORD method, const UBYTE* bytes,
                           UWORD length)
{
    message.SetLength(length);
    message.SetConnectionId(kNoConnection);
    message.SetDestination(kNoHandle);
    message.SetSource(kNoHandle);
    message.SetMethod(method);
    for (UWORD i = 0; i < length; ++i)
        message.SetUBYTE(bytes[i], i);
    object.InformListMembers(message);
}

void InformStoredValue(cNetObject& object, UWORD method, const UBYTE* bytes, UWORD length, const cVXNetMessage* cause)
{
    cVXNetMessage message(length);
    message.SetMethod(method);
    for (UWORD i = 0; i < length; ++i)
        message.SetUBYTE(bytes[i], i);
    object.InformValue(message, cause);
}

void cParameterInformer::StoredByte(UWORD method, UBYTE value, const cVXNetMessage* cause)
{
    InformStoredValue(mObject, method, &value, 1, cause);
}

void cParameterInformer::StoredWord(UWORD method, UWORD value, const cVXNetMessage* cause)
{
    const UBYTE bytes[2] = { static_cast<UBYTE>(value >> 8), static_cast<UBYTE>(value) };
    InformStoredValue(mObject, method, bytes, 2, cause);
}

void cParameterInformer::ChangedByte(UWORD method, UBYTE before, UBYTE value)
{
    if (before != value)
        StoredByte(method, value);
}

void cParameterInformer::ChangedWord(UWORD method, UWORD before, UWORD value)
{
    if (before != value)
        StoredWord(method, value);
}

void cParameterInformer::ChangedLevel(UWORD method, SWORD before, SWORD value)
{
    ChangedWord(method, SWORDToUWORD(before), SWORDToUWORD(value));
}

void cParameterInformer::Word(UWORD method, UWORD value)
{
    const UBYTE bytes[2] = { static_cast<UBYTE>(value >> 8), static_cast<UBYTE>(value) };
    Bytes(method, bytes, 2);
}

void cParameterInformer::Level(UWORD method, SWORD level)
{
    Word(method, SWORDToUWORD(level));
}

SWORD SumLevels(int a, int b)
{
    if (a == kLevelOff || b == kLevelOff)
        return kLevelOff;
    return static_cast<SWORD>(std::clamp(a + b, static_cast<int>(kLevelOff), 32767));
}

ULONG HeadroomCoefficient(SWORD gain, bool invert)
{
    if (gain < kMixCoefficientFloor)
        return 0;
    const SWORD level = static_cast<SWORD>(gain - kMixHeadroom);
    return static_cast<ULONG>(cCoeffLookup::Shared().GetCoefficient(level, invert ? 1 : 0, 0));
}

void SplitLCRPan(UWORD position256, GAIN& left, GAIN& centre, GAIN& right)
{
    constexpr UWORD kCentre256 = cPanLookup::kCentre << 8;
    const int q = position256 / 128;
    if (position256 < kCentre256) {
        cPanLookup::GetPanGains(left, centre, static_cast<UBYTE>(q));
        right = kLevelOff;
    } else {
        cPanLookup::GetPanGains(centre, right, static_cast<UBYTE>(std::min(q - cPanLookup::kMaxPosition, 255)));
        left = kLevelOff;
    }
}
