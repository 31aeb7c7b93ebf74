#include "touchscreen/shell/processingpageinterface.h"

#include "touchscreen/shell/shellseams.h"

namespace {

tProcessingPageMaker& ProcessingPageMaker()
{
    static tProcessingPageMaker maker;
    return maker;
}

} // namespace

cProcessingPageInterface::~cProcessingPageInterface() = default;

void SetProcessingPageMaker(tProcessingPageMaker maker)
{
    ProcessingPageMaker() = std::move(maker);
}

cProcessingPageInterface* MakeProcessingPage(cUserInterfaceDialog* dialog)
{
    const tProcessingPageMaker& maker = ProcessingPageMaker();
    if (maker)
        return maker(dialog);
    return new cProcessingFormStandIn(nullptr);
}
