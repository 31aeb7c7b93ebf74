// The network name and the parameters of "PreAmp Option Manager" (what each input channel's gain
// control drives), the one place they are written. cPreAmpOptionManager (model/devices) derives
// from this table; the option discovery, the input strips, the preamp pages, the show archiver and
// the editor's link name the values from here (the discovery sits below model). The numbers are the
// wire's.
#pragma once

#include "net/core/parameteraddress.h"
#include "net/core/vxtypes.h"

struct sPreAmpOptionManagerParameters
{
    static constexpr char kObjectName[] = "PreAmp Option Manager";

    // Parameter i (the method MethodOf(i)) is the option of input channel i + 1: 0 the
    // channel's preamp, 1 its digital trim.
    static constexpr UWORD kNumberOfInputs = 48;
    // Methods that take a non-zero byte: every option at 0 becomes 1, or every option at 1 becomes 0.
    static constexpr UWORD kAllToTrim = 0x100;
    static constexpr UWORD kAllToPreamp = 0x101;
};
