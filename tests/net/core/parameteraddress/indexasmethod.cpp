// Must not compile: a cParameterIndex made into a method (it reads as its plain number, which the
// method's own constructor would otherwise take).
#include "net/core/parameteraddress.h"

UWORD MethodFromAnIndex()
{
    return cParameterMethod(cParameterIndex(3)).Value();
}
