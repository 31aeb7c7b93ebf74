/*
 * Reads the numbers of user switches and LEDs from the surface hardware discovery and queues one
 * setting per switch, then one per LED.
 */
#include "editor/links/softkeyremoteparameterlink.h"

#include "net/core/errorreport.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"

void cSoftkeyRemoteParameterLink::LinkParameters(bool unlink)
{
    const cKivSurfaceHardwareDiscoveryBase* discovery = GetSurfaceHardwareDiscovery();
    // Without the counts no method can be worked out, so nothing is queued.
    if (!discovery) {
        VX_REPORT_ERROR("No surface hardware discovery: the soft keys are not linked");
        return;
    }
    const UWORD switches = discovery->GetNumberOfUserSwitches();
    const UWORD leds = discovery->GetNumberOfUserLEDs();
    sParameterLinkingCommand command = ObjectCommand(kObjectName, unlink);
    // With 2 switches and 1 LED the switch settings are 0x1004 and 0x1005, the LED setting 0x1006.
    for (UWORD i = 0; i < switches; ++i)
        QueueMethod(command, cParameterMethod(sSoftControlsLayout::SwitchSettingMethod(switches, leds, i)));
    for (UWORD j = 0; j < leds; ++j)
        QueueMethod(command, cParameterMethod(sSoftControlsLayout::LEDSettingMethod(switches, leds, j)));
}
