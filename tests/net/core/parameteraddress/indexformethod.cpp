// Must not compile: a parameter's index handed to a link that wants its method.
#include "net/core/systembuilder.h"

namespace {
enum eParameter : UWORD { P_LEVEL = 0 };
}

void LinkWithAnIndex()
{
    AddParameterLinkingCommand("a", P_LEVEL, "b", MethodOf(P_LEVEL), true, 0, 1);
}
