// Must not compile: a parameter's index handed to an inform that wants its method.
#include "net/core/netobject.h"

namespace {
enum eParameter : UWORD { P_LEVEL = 0 };

class cInformsWithAnIndex : public cNetObject
{
public:
    cInformsWithAnIndex() : cNetObject("a", 1, false, false) {}
    void Inform(cVXNetMessage& message) { PrepareInform(message, P_LEVEL, 2); }
};
} // namespace
