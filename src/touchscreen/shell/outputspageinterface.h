// What the shell needs of the outputs ("I/O") page: the page itself (for its holder) and the
// screen state. The page lives in a higher library whose registration function sets the maker
// (SetOutputsPageMaker); without one the shell makes the outputs stand-in of shellseams.h.
// GUI thread only.
#pragma once

#include "ui/constants/screenstates.h"

#include <functional>

class cFormBase;

class cOutputsPageInterface
{
public:
    virtual ~cOutputsPageInterface();

    virtual cFormBase* GetPage() = 0;
    virtual void SetScreenState(eScreenState state) = 0;
};

// Makes the outputs page (no parent).
using tOutputsPageMaker = std::function<cOutputsPageInterface*()>;
// An empty maker brings the stand-in back.
void SetOutputsPageMaker(tOutputsPageMaker maker);
cOutputsPageInterface* MakeOutputsPage();
