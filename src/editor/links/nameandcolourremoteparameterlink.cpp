#include "editor/links/nameandcolourremoteparameterlink.h"

const cNameAndColourRemoteParameterLink::sManager
    cNameAndColourRemoteParameterLink::kManagers[kNumberOfManagers] = {
        { "Input Channel Name Colour Manager", 48 },
        { "Mono Group Channel Name Colour Manager", 30 },
        { "Stereo Group Channel Name Colour Manager", 15 },
        { "Mono Aux Channel Name Colour Manager", 30 },
        { "Stereo Aux Channel Name Colour Manager", 15 },
        { "Mono FX Send Channel Name Colour Manager", 8 },
        { "Stereo FX Send Channel Name Colour Manager", 8 },
        { "Main Channel Name Colour Manager", 3 },
        { "Mono Matrix Channel Name Colour Manager", 20 },
        { "Stereo Matrix Channel Name Colour Manager", 10 },
        { "FX Return Channel Name Colour Manager", 8 },
        { "DCA Channel Name Colour Manager", 16 },
        { "Monitor Channel Name Colour Manager", 2 },
        { "MIDI Strip Name Colour Manager", 32 },
    };

void cNameAndColourRemoteParameterLink::LinkParameters(bool unlink)
{
    for (const sManager& manager : kManagers) {
        if (manager.mChannels == 0)
            continue;
        sParameterLinkingCommand command = ObjectCommand(manager.mObjectName, unlink);
        // The names, then the colours.
        QueueMethodRange(command, PARAMETER_BASE, static_cast<UWORD>(PARAMETER_BASE + 2 * manager.mChannels - 1));
    }
}
