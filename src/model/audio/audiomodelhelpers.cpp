/*
 * Holds the common rules for telling parameter values, adding levels and turning gains into
 * coefficients or pan splits. InformWrite and cParameterInformer replace a level written as 1 by
 * 0, and their values go out through the object's InformValue. The level and pan functions keep no
 * state and work on their arguments alone.
 */
#include "model/audio/audiomodelhelpers.h"

#include "model/audio/levelramp.h"
#include "model/audio/panlookup.h"
#include "net/core/coefflookup.h"
#include "net/core/convert.h"
#include "net/core/netobject.h"

#include <algorithm>
#include <cstring>

void InformStoredValue(cNetObject& object, cParameterMethod method, const UBYTE* bytes, UWORD length,
                       const cVXNetMessage* cause)
{
    object.InformValue(method, bytes, length, cause);
}

bool IsLevelParameter(const sParameterRange& range)
{
    return range.mKind == kLevelParameter.mKind && range.mBytes == kLevelParameter.mBytes
           && range.mLowest == kLevelParameter.mLowest && range.mHighest == kLevelParameter.mHighest
           && range.mClamp == kLevelParameter.mClamp;
}

bool HeldAsOff(const cVXNetMessage& message, const sParameterRange& range)
{
    return IsLevelParameter(range) && message.GetLength() == 2 && message.GetUWORD(0) == 1;
}

void InformWrite(cNetObject& object, const cVXNetMessage& message, const sParameterRange& range)
{
    if (HeldAsOff(message, range)) {
        // The stored value is off, so subscribers get two zero bytes instead of the 0x0001 in the
        // message. Passing the message as cause still identifies the writer.
        const UBYTE off[2] = { 0, 0 };
        InformStoredValue(object, cParameterMethod(message.GetMethod()), off, 2, &message);
        return;
    }
    object.InformValue(message, &message);
}

void cParameterInformer::HeldValue(cParameterMethod method, const cVXNetMessage& received, const sParameterRange& range)
{
    if (HeldAsOff(received, range))
        Word(method, 0);
    else
        Bytes(method, received.GetPayloadPointer(0), received.GetLength());
}

void cParameterInformer::ChangedByte(cParameterMethod method, UBYTE before, UBYTE value)
{
    if (before != value)
        Byte(method, value);
}

void cParameterInformer::ChangedWord(cParameterMethod method, UWORD before, UWORD value)
{
    if (before != value)
        Word(method, value);
}

void cParameterInformer::ChangedLevel(cParameterMethod method, SWORD before, SWORD value)
{
    ChangedWord(method, SWORDToUWORD(before), SWORDToUWORD(value));
}

void cParameterInformer::Word(cParameterMethod method, UWORD value, const cVXNetMessage* cause)
{
    // Words travel high byte first, so 0x8001 is told as 0x80, 0x01.
    const UBYTE bytes[2] = { static_cast<UBYTE>(value >> 8), static_cast<UBYTE>(value) };
    Bytes(method, bytes, 2, cause);
}

void cParameterInformer::Level(cParameterMethod method, SWORD level, const cVXNetMessage* cause)
{
    Word(method, SWORDToUWORD(level), cause);
}

SWORD SumLevels(int a, int b)
{
    if (a == kLevelOff || b == kLevelOff)
        return kLevelOff;
    return static_cast<SWORD>(std::clamp(a + b, static_cast<int>(kLevelOff), 32767));
}

ULONG HeadroomCoefficient(SWORD gain, bool invert)
{
    // The floor also keeps the subtraction below in range: -26603 - 6164 is -32767, which still
    // fits a SWORD.
    if (gain < kMixCoefficientFloor)
        return 0;
    const SWORD level = static_cast<SWORD>(gain - kMixHeadroom);
    return static_cast<ULONG>(cCoeffLookup::Shared().GetCoefficient(level, invert ? 1 : 0, 0));
}

void SplitLCRPan(UWORD position256, GAIN& left, GAIN& centre, GAIN& right)
{
    constexpr UWORD kCentre256 = cPanLookup::kCentre << 8;
    // Dividing by 128 gives half positions. The exact centre takes the second branch, where the
    // right-hand split starts at 0 and the signal is all in the centre.
    const int q = position256 / 128;
    if (position256 < kCentre256) {
        cPanLookup::GetPanGains(left, centre, static_cast<UBYTE>(q));
        right = kLevelOff;
    } else {
        // The cap at 255 keeps an out-of-range position out of range. Without it position 165
        // would give 330 - 74 = 256, which wraps to 0 in the byte.
        cPanLookup::GetPanGains(centre, right, static_cast<UBYTE>(std::min(q - cPanLookup::kMaxPosition, 255)));
        left = kLevelOff;
    }
}
