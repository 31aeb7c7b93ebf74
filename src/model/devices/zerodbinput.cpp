/*
 * Answers parameter messages from a constant table of values and widths. Both message methods turn
 * a method number into a table index and leave numbers outside the table to cNetObject.
 * EntrypointMessage corrects a differing value, while UpdateNewObject sends the fixed value to a
 * single connection.
 */
#include "model/devices/zerodbinput.h"

#include "net/core/errorreport.h"

namespace {

struct sZerodBValue
{
    UWORD mValue;
    UWORD mWidth;
};

// The row is the parameter index. The width decides the shortest payload accepted and whether one
// or two bytes are read and sent.
constexpr sZerodBValue kZerodBValues[cZerodBInput::kNumberOfParameters] = {
    { cZerodBInput::kFixedGain, 2 },
    { 0, 1 },
    { 1, 1 },
    { 0x8000, 2 },
};

} // namespace

cZerodBInput::cZerodBInput()
    : cNetObject(kObjectName, kNumberOfParameters, false, false)
{
    // The fixed settings are values; there are no events.
    MarkParameterKinds();
}

cZerodBInput::~cZerodBInput()
{
    Unregister();
}

UWORD cZerodBInput::FixedValue(UWORD index)
{
    return index < kNumberOfParameters ? kZerodBValues[index].mValue : 0;
}

UWORD cZerodBInput::ValueWidth(UWORD index)
{
    return index < kNumberOfParameters ? kZerodBValues[index].mWidth : 0;
}

void cZerodBInput::EntrypointMessage(cVXNetMessage& message)
{
    // Signed arithmetic, so a method below the first parameter gives a negative index and fails
    // the range test instead of wrapping to a large one.
    const int index = static_cast<int>(message.GetMethod()) - kFirstParameterMethod;
    if (index < 0 || index >= kNumberOfParameters) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const UWORD width = ValueWidth(static_cast<UWORD>(index));
    const UWORD fixed = FixedValue(static_cast<UWORD>(index));
    // Must come before the read below. A longer payload passes, and only its first one or two
    // bytes count.
    if (message.GetLength() < width) {
        VX_REPORT_ERROR("%s: method 0x%X needs %u bytes, got %u", mObjectName, message.GetMethod(), width,
                        message.GetLength());
        return;
    }
    const UWORD received = width == 2 ? message.GetUWORD(0) : message.GetUBYTE(0);
    // This also ends the exchange: a subscriber that sends the corrected value back causes no
    // further inform.
    if (received == fixed)
        return;
    // The writer is told the fixed value back (the others hold it already).
    cVXNetMessage& inform = PrepareInform(mScratch, cParameterMethod(message.GetMethod()), width);
    if (width == 2)
        inform.SetUWORD(fixed, 0);
    else
        inform.SetUBYTE(static_cast<UBYTE>(fixed), 0);
    InformValue(inform, &message);
}

void cZerodBInput::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    const int index = static_cast<int>(parameterMethod) - kFirstParameterMethod;
    if (index < 0 || index >= kNumberOfParameters) {
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
    const UWORD width = ValueWidth(static_cast<UWORD>(index));
    cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, width);
    if (width == 2)
        reply.SetUWORD(FixedValue(static_cast<UWORD>(index)), 0);
    else
        reply.SetUBYTE(static_cast<UBYTE>(FixedValue(static_cast<UWORD>(index))), 0);
    SendNetMessage(reply);
}
