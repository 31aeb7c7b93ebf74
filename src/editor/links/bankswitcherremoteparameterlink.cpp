/*
 * Queues one command per bank switcher, named by the surface hardware discovery, and then one for
 * their manager. Linking and unlinking take the same path and differ only in the flag passed on.
 */
#include "editor/links/bankswitcherremoteparameterlink.h"

#include "model/surface/bankswitcherparameters.h"
#include "net/core/errorreport.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"

void cBankSwitcherRemoteParameterLink::LinkParameters(bool unlink)
{
    const cKivSurfaceHardwareDiscoveryBase* discovery = GetSurfaceHardwareDiscovery();
    if (!discovery) {
        // Only the switchers depend on the discovery; the manager below is still linked without
        // it.
        VX_REPORT_ERROR("No surface hardware discovery: the bank switchers are not linked");
    } else {
        for (eBank bank : discovery->GetBankList()) {
            const std::string name = discovery->GetBankSwitcherName(bank);
            sParameterLinkingCommand command = ObjectCommand(name.c_str(), unlink);
            QueueMethod(command, MethodOf(sBankSwitcherParameters::P_ASSIGNMENTS));
        }
    }
    sParameterLinkingCommand command = ObjectCommand(kManagerName, unlink);
    // Two ranges and a single parameter, because the numbers between them, 0x1004 to 0x1006 and
    // 0x1008 to 0x100D, are not tied.
    QueueMethodRange(command, MethodOf(sBankSwitcherManagerParameters::P_SELECT_FOLLOWS_PAFL),
                     MethodOf(sBankSwitcherManagerParameters::P_MIX_FOLLOWS_MIX_PAFL));
    QueueMethod(command, MethodOf(sBankSwitcherManagerParameters::P_DISPLAY_MODE));
    QueueMethodRange(command, MethodOf(sBankSwitcherManagerParameters::P_CUSTOM_ROTARY_1),
                     MethodOf(sBankSwitcherManagerParameters::P_LAYER_LINKS));
}
