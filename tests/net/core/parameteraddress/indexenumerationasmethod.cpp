// Must not compile: an index enumeration made into a method.
#include "net/core/parameteraddress.h"

namespace {
enum eParameter : UWORD { P_LEVEL = 0 };
}

UWORD MethodFromAnIndexEnumeration()
{
    return cParameterMethod(P_LEVEL).Value();
}
