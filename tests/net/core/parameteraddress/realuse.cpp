// Compiles: a link names methods, a table's parameter names an index, and each turns into the
// other only through its conversion.
#include "net/core/parameteraddress.h"
#include "net/core/netobject.h"
#include "net/core/systembuilder.h"

namespace {
enum eParameter : UWORD { P_LEVEL = 0, P_MUTE = 1 };
enum eMethod : UWORD { kLevelMethod = 0x1000 };
void TakesIndex(cParameterIndex)
{
}
void TakesMethod(cParameterMethod)
{
}
} // namespace
// Lets the values of eMethod turn into a cParameterMethod. It stands outside the unnamed namespace
// because a specialization needs a namespace that encloses its template, and before the first use
// of kLevelMethod as a method.
template <> inline constexpr bool kMethodEnumeration<eMethod> = true;

namespace {

class cInformsAsTheTreeDoes : public cNetObject
{
public:
    cInformsAsTheTreeDoes() : cNetObject("a", 2, false, false) {}
    void Inform(cVXNetMessage& message) { PrepareInform(message, MethodOf(P_LEVEL), 2); }
    void InformByMethod(cVXNetMessage& message) { PrepareInform(message, cParameterMethod(kLevelMethod), 2); }
    bool HasSubscribers() const { return !InformList(P_MUTE)->empty() || !InformList(cParameterIndex(1))->empty(); }
};
} // namespace

void LinkAsTheTreeDoes()
{
    AddParameterLinkingCommand("a", MethodOf(P_LEVEL), "b", MethodOf(cParameterIndex(3)), true, 0, 1);
    TakesIndex(P_MUTE);
    TakesIndex(IndexOf(MethodOf(P_MUTE)));
    TakesIndex(cParameterIndex(P_MUTE));
    TakesMethod(kLevelMethod);
    TakesMethod(cParameterMethod(kLevelMethod));
    TakesMethod(cParameterMethod(UWORD(0x1001)));
    // A method plus a number is still taken as a method: 0x1001 + 1 gives 0x1002.
    TakesMethod(MethodOf(P_MUTE) + 1);
    // Checked while compiling, so both conversions must work in constant expressions. They differ
    // by 0x1000: index 1 is method 0x1001, method 0x1005 is index 5.
    static_assert(IndexOf(cParameterMethod(kLevelMethod)) == cParameterIndex(P_LEVEL));
    static_assert(MethodOf(P_MUTE).Value() == 0x1001);
    static_assert(IndexOf(cParameterMethod(0x1005)) == cParameterIndex(5));
}
