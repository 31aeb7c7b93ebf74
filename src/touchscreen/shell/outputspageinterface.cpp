/*
 * Keeps one replaceable maker in a function-local static and calls it for each new page, falling
 * back to cOutputsFormStandIn while the maker is empty.
 */
#include "touchscreen/shell/outputspageinterface.h"

#include "touchscreen/shell/shellseams.h"

namespace {

tOutputsPageMaker& OutputsPageMaker()
{
    // Constructed on first use, so a maker set during static initialisation finds it ready.
    static tOutputsPageMaker maker;
    return maker;
}

} // namespace

cOutputsPageInterface::~cOutputsPageInterface() = default;

void SetOutputsPageMaker(tOutputsPageMaker maker)
{
    OutputsPageMaker() = std::move(maker);
}

cOutputsPageInterface* MakeOutputsPage()
{
    const tOutputsPageMaker& maker = OutputsPageMaker();
    if (maker)
        return maker();
    return new cOutputsFormStandIn(nullptr);
}
