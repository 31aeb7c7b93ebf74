// The surface's processing section as the surface root makes it: "Control Surface Channel
// Selector Lite" with its visibility manager, whose hardware actuator drives the switch/LED driver
// and the rotary driver (which the root builds with the hardware, before the selector). The root
// hands the selector to the channel mapper discovery (GetSourceSelector) and passes on the preamp
// option changes and the user's permissions.
#pragma once

#include "model/surface/channelselectorlite.h"
#include "model/surface/rotaryusbdriver.h"

#include <functional>
#include <memory>

class cProcessingSection
{
public:
    using tPermissionCheck = std::function<bool(eUserPermissions)>;

    // The selector lite over the given rotary driver (its actuator hides every group); the
    // driver outlives the section.
    cProcessingSection(cRotaryUSBDriver& rotaries, cSwitchLEDUSBDriver* switches, const cChannelMapperDiscovery* mapper,
                       const cPreAmpOptionDiscovery* options);
    ~cProcessingSection();

    // The preamp option of `input` changed: the selector refreshes when it shows that input.
    void PreAmpOptionChanged(UBYTE input) { mSelector->InputSourceChanged(input); }
    cSurfaceSourceSelector* GetSourceSelector() const { return mSelector.get(); }
    // The processing controls shown for the user's permissions.
    void SetPermissionCheck(const tPermissionCheck& check) { mSelector->GetVisibilityManager().SetPermissionCheck(check); }
    // Another user logged in: the controls follow the new user's permissions at once.
    void UserChanged() { mSelector->Refresh(); }

    cRotaryUSBDriver& GetRotaryDriver() const { return mRotaries; }
    cChannelSelectorLite& GetSelector() const { return *mSelector; }

private:
    cRotaryUSBDriver& mRotaries;
    std::unique_ptr<cChannelSelectorLite> mSelector;
};
