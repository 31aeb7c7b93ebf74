// The compressor's types as the compressor block and its pages number them (a compressor's
// parameter 8, one byte, carries one).
#pragma once

#include "net/core/vxtypes.h"

enum eCompressType : UBYTE
{
    COMPRESS_MANUAL_PEAK = 0,    // "Manual Peak"
    COMPRESS_MANUAL_RMS = 1,     // "Manual RMS"
    COMPRESS_AUTO_SLOW_OPTO = 2, // "Auto Slow Opto"
    COMPRESS_AUTO_PUNCHBAG = 3,  // "Auto Punchbag"
    COMPRESS_16T = 4,            // "16T"
    COMPRESS_16VU = 5,           // "16 VU"
};
