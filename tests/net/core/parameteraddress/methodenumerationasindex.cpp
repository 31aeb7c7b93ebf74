// Must not compile: a value of a method enumeration made into an index.
#include "net/core/parameteraddress.h"

namespace {
enum eMethod : UWORD { kLevelMethod = 0x1000 };
}
template <> inline constexpr bool kMethodEnumeration<eMethod> = true;

UWORD IndexFromAMethodEnumeration()
{
    return cParameterIndex(kLevelMethod).Value();
}
