// Conversions between the 8- and 16-bit codes carried in messages and booleans, signed levels,
// times and frequencies. All are pure functions.
#pragma once

#include "net/core/vxtypes.h"

// 1 for true, 0 for false.
UBYTE BoolToUBYTE(bool value);
// 0 gives false, 1 true; any other byte is reported and read as true.
bool UBYTEToBool(UBYTE value);

// Offset binary to signed: code - 0x8000, except that 0 (like 1) gives -32767, the "off" level.
SWORD UWORDToSWORD(UWORD code);
// Signed to offset binary: value + 0x8000 (modulo 2^16), except that -32767 ("off") gives 0.
UWORD SWORDToUWORD(SWORD value);

// Time code: 0 is 0 s; code 1 is 1 us, each further code 11/65536 of a decade longer.
// Times that fall outside the code range give the nearest end (0 or 0xFFFF).
UWORD TimeToUWORD(double seconds);
double UWORDToTime(UWORD code);

// Frequency code: 4,608 steps per octave, code 0 is 4 Hz. Frequencies outside the code range
// give the nearest end (0 or 0xFFFF).
UWORD FrequencyToUWORD(double hertz);
double UWORDToFrequency(UWORD code);
