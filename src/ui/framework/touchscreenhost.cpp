/*
 * Keeps one global pointer to the registered host and passes requests on to it, with a fixed
 * answer when there is none. The host is not owned, so it has to be cleared here before it is
 * destroyed.
 */
#include "ui/framework/touchscreenhost.h"

namespace {

cTouchScreenHostInterface* gTouchScreenHost = nullptr;

} // namespace

cTouchScreenHostInterface::~cTouchScreenHostInterface() = default;

cTouchScreenHostInterface* GetTouchScreenHost()
{
    return gTouchScreenHost;
}

void SetTouchScreenHost(cTouchScreenHostInterface* host)
{
    gTouchScreenHost = host;
}

void ClearTouchScreenHost(cTouchScreenHostInterface* host)
{
    // A host that goes after another has registered must not remove its successor.
    if (gTouchScreenHost == host)
        gTouchScreenHost = nullptr;
}

int GetTouchScreenHostMode()
{
    return gTouchScreenHost != nullptr ? gTouchScreenHost->GetHostMode() : 0;
}

void SetTouchScreenHostBusy(bool busy)
{
    if (gTouchScreenHost != nullptr)
        gTouchScreenHost->SetBusy(busy);
}

bool RequestTouchScreenHostRestart()
{
    if (gTouchScreenHost == nullptr)
        return false;
    gTouchScreenHost->RestartSBC();
    return true;
}

bool RequestTouchScreenHostSystemRestart()
{
    if (gTouchScreenHost == nullptr)
        return false;
    gTouchScreenHost->RestartSystem();
    return true;
}
