// The network name and the parameters of "Output Socket Polarity" (one polarity-invert flag per
// physical output), the one place they are written. cOutputPolarity derives from this table; the
// sockets, the scenes, the routing widgets, the outputs page and the editor's link name the values
// from here. Parameter k (the method MethodOf(k)) is one byte, 1 = invert. The numbers are
// the wire's.
#pragma once

#include "net/core/parameteraddress.h"
#include "net/core/vxtypes.h"

struct sOutputPolarityParameters
{
    static constexpr char kObjectName[] = "Output Socket Polarity";
    static constexpr UBYTE kLocalOutputs = 24;
    static constexpr UBYTE kRemoteOutputs = 64;
    static constexpr UBYTE kIOPortOutputs = 64;
    static constexpr UWORD kNumberOfParameters = kLocalOutputs + kRemoteOutputs + kIOPortOutputs;
    // The first parameter of each block: the local outputs, the remote-audio port's, the I/O port's.
    static constexpr UWORD kFirstLocal = 0;
    static constexpr UWORD kFirstRemote = kLocalOutputs;
    static constexpr UWORD kFirstIOPort = kLocalOutputs + kRemoteOutputs;
};
