// What the shell needs of the processing page: the page itself (for its holder), the current tab's
// page on re-entry, the screen state, the memory release and the tab jumps of the surface's select
// switches. The page lives in a higher library that registers its maker when it is loaded
// (SetProcessingPageMaker); without one the shell makes the processing stand-in of shellseams.h.
// GUI thread only.
#pragma once

#include "ui/constants/screenstates.h"

#include <functional>

class cFormBase;
class cUserInterfaceDialog;

class cProcessingPageInterface
{
public:
    virtual ~cProcessingPageInterface();

    virtual cFormBase* GetPage() = 0;
    virtual void ShowCurrentTabPage() = 0;
    virtual void SetScreenState(eScreenState state) = 0;
    virtual void ReleaseMemory() = 0;
    // The tab jumps of the surface's select switches; each does nothing for a channel without the tab.
    virtual void ShowPreampTab() = 0;
    virtual void ShowExtInTab() = 0;
    virtual void ShowGateTab() = 0;
    virtual void ShowPEQTab() = 0;
    virtual void ShowCompTab() = 0;
    virtual void ShowRoutingTab() = 0;
};

// Makes the processing page (no parent) for the dialog that hosts it.
using tProcessingPageMaker = std::function<cProcessingPageInterface*(cUserInterfaceDialog* dialog)>;
// An empty maker brings the stand-in back.
void SetProcessingPageMaker(tProcessingPageMaker maker);
cProcessingPageInterface* MakeProcessingPage(cUserInterfaceDialog* dialog);
