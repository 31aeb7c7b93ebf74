#include "editor/links/softkeyremoteparameterlink.h"

#include "net/core/errorreport.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"

void cSoftkeyRemoteParameterLink::LinkParameters(bool unlink)
{
    const cKivSurfaceHardwareDiscoveryBase* discovery = GetSurfaceHardwareDiscovery();
    if (!discovery) {
        VX_REPORT_ERROR("No surface hardware discovery: the soft keys are not linked");
        return;
    }
    const UWORD switches = discovery->GetNumberOfUserSwitches();
    const UWORD leds = discovery->GetNumberOfUserLEDs();
    sParameterLinkingCommand command = ObjectCommand(kObjectName, unlink);
    for (UWORD method = PARAMETER_BASE + 1 + switches + leds; method <= PARAMETER_BASE + 2 * switches + leds; ++method)
        QueueMethod(command, method);
    for (UWORD method = PARAMETER_BASE + 1 + 2 * switches + leds; method <= PARAMETER_BASE + 2 * switches + 2 * leds;
         ++method)
        QueueMethod(command, method);
}
