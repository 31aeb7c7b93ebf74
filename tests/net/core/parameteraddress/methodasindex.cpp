// Must not compile: a method made into an index (a cParameterMethod reads as its plain number, which
// the index's own constructor would otherwise take).
#include "net/core/parameteraddress.h"

namespace {
enum eParameter : UWORD { P_LEVEL = 0 };
}

UWORD IndexFromAMethod()
{
    return cParameterIndex(MethodOf(P_LEVEL)).Value();
}
