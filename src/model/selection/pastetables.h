// Which channel strip types take the copied settings of which in copy and paste: inputs and FX
// returns take each other's, every bus kind its own mono and stereo form, DCAs only DCAs. Block A
// (mix assignments copy and paste) is allowed for strip types 1-13 except the mains, block B (mix
// assignments reset) for 1-15.
#pragma once

#include "net/core/vxtypes.h"

// 1 when settings copied from strip type `source` may be pasted on `destination`; 0 for any type
// above 16.
UBYTE IsPasteCompatible(int source, int destination);
UBYTE CanPasteBlockA(int stripType);
UBYTE CanPasteBlockB(int stripType);
