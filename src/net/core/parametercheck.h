// What one network parameter accepts, as its object declares it in its parameter table, and the
// check a written value passes before the object stores it and informs its other subscribers.
// A payload shorter than the parameter is refused; a longer one is cut to the parameter's bytes; a
// flag read as on for any byte other than 0 is stored and passed on as 1 (one read as a bool
// reports a byte other than 0 or 1 as the conversion to bool does); a value outside its range is
// clamped to the nearest end (the value a page of the object would have set) or refused, as the
// range says. A message that is clamped, cut or refused gets one report, with the object's name
// and the method. The message is changed in place, so whatever is stored and passed on is what the
// check left; a clamped message is marked clamped and a refused one refused (cVXNetMessage), so
// that the writer of either is told the value the object holds.
#pragma once

#include "net/core/vxnetmessage.h"
#include "net/core/vxtypes.h"

#include <cstddef>
#include <initializer_list>

struct sParameterRange
{
    enum eKind : UBYTE
    {
        RAW,      // any value of mBytes bytes
        FLAG,     // one byte, 0 or 1
        WORD,     // an unsigned big-endian word within mLowest to mHighest
        BYTE,     // one byte within mLowest to mHighest
        BOOL,     // one byte, on for any value but 0, taken as 1; 2 to 255 reported as UBYTEToBool does
        ANY_FLAG, // one byte, on for any value but 0, taken as 1 without a report
    };
    eKind mKind = RAW;
    UWORD mBytes = 0;
    UWORD mLowest = 0;
    UWORD mHighest = 0xFFFF;
    bool mClamp = false; // out of range: clamped (true) or refused (false)

    static constexpr sParameterRange Raw(UWORD bytes) { return { RAW, bytes, 0, 0xFFFF, false }; }
    // A byte whose only values are 0 and 1, another refused. A flag that its object reads as on
    // for any byte but 0 takes Bool or AnyFlag.
    static constexpr sParameterRange Flag() { return { FLAG, 1, 0, 1, false }; }
    // A flag read through UBYTEToBool.
    static constexpr sParameterRange Bool() { return { BOOL, 1, 0, 1, false }; }
    // A flag whose object takes any non-zero byte as on, without a word.
    static constexpr sParameterRange AnyFlag() { return { ANY_FLAG, 1, 0, 1, false }; }
    // A level or gain as an offset-binary word (0x8000 = 0 dB, 0 and 1 off): any word is a level,
    // taken as it comes; the sums it enters saturate in a wider integer.
    static constexpr sParameterRange Level() { return { WORD, 2, 0, 0xFFFF, false }; }
    static constexpr sParameterRange ClampedWord(UWORD lowest, UWORD highest) { return { WORD, 2, lowest, highest, true }; }
    static constexpr sParameterRange Word(UWORD lowest, UWORD highest) { return { WORD, 2, lowest, highest, false }; }
    static constexpr sParameterRange Byte(UWORD lowest, UWORD highest) { return { BYTE, 1, lowest, highest, false }; }
    static constexpr sParameterRange ClampedByte(UWORD lowest, UWORD highest) { return { BYTE, 1, lowest, highest, true }; }
};

// False when the message is refused (reported; nothing is to be stored or passed on).
bool CheckParameterPayload(const char* objectName, cVXNetMessage& message, const sParameterRange& range);

// One value inside a record parameter: its byte offset and what it accepts (a flag, BYTE or WORD).
struct sRecordField
{
    UWORD mOffset;
    sParameterRange mRange;
};

// The same check for a parameter that carries a record of `bytes` bytes: a shorter payload is
// refused, a longer one cut, and each field is checked as above (a field outside its range refuses
// the whole record, or is clamped where its range says so; a flag is taken as 0 or 1). One report
// per message.
bool CheckRecordPayload(const char* objectName, cVXNetMessage& message, UWORD bytes,
                        std::initializer_list<sRecordField> fields);

// Names (channel, unit, scene, show, library and the like) are drawn and written to files as they
// are, so they hold printable Latin-1 characters only: none below 0x20, not 0x7F, none of 0x80 to
// 0x9F. The text is `length` bytes or ends at a NUL before that.
bool IsPrintableName(const char* text, std::size_t length);

// The check for a name parameter of `bytes` bytes (its text, ended by a NUL or by the field's
// end): an empty payload is refused, a longer one cut, a shorter one filled with NULs to the
// field's width, and a name with a control character (a line break, an escape sequence) is
// refused rather than cleaned, so that nothing keeps or passes on a name its writer did not
// send. A field that keeps its NUL holds `characters` (fewer than `bytes`): a longer name is cut
// to them and the rest of the field filled with NULs. A name cut to the field (not bytes past
// its NUL) was not taken as written, and the message is marked clamped, so that its writer is
// told the name kept. One report per message.
bool CheckNamePayload(const char* objectName, cVXNetMessage& message, UWORD bytes, UWORD characters);
inline bool CheckNamePayload(const char* objectName, cVXNetMessage& message, UWORD bytes)
{
    return CheckNamePayload(objectName, message, bytes, bytes);
}
