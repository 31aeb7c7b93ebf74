// Must not compile: a parameter's method handed where its index is wanted.
#include "net/core/parameteraddress.h"

namespace {
enum eParameter : UWORD { P_LEVEL = 0 };
void TakesIndex(cParameterIndex)
{
}
} // namespace

void IndexWithAMethod()
{
    TakesIndex(MethodOf(P_LEVEL));
}
