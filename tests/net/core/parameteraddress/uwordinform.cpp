// Must not compile: a UWORD index handed to PrepareInform, which wants the parameter's method.
#include "net/core/netobject.h"

namespace {
class cInformsWithAPlainNumber : public cNetObject
{
public:
    cInformsWithAPlainNumber() : cNetObject("a", 1, false, false) {}
    void Inform(cVXNetMessage& message)
    {
        const UWORD index = 0;
        PrepareInform(message, index, 2);
    }
};
} // namespace
