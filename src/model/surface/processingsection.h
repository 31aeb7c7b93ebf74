// The surface's processing section as the surface root makes it: the rotary driver on the
// processing device and "Control Surface Channel Selector Lite" with its visibility manager,
// whose hardware actuator drives the switch/LED driver and the rotary driver. The root hands the
// selector to the channel mapper discovery (GetSourceSelector) and passes on the surface lock, the
// preamp option changes and the user's permissions.
#pragma once

#include "model/surface/channelselectorlite.h"
#include "model/surface/rotaryusbdriver.h"

#include <functional>
#include <memory>

class cProcessingSection
{
public:
    using tPermissionCheck = std::function<bool(eUserPermissions)>;

    // The rotary driver first, then the selector lite (its actuator hides every group).
    cProcessingSection(const cKivSurfaceHardwareDiscoveryBase& hardware, cUSBManager* processingDevice,
                       cSwitchLEDUSBDriver* switches, const cChannelMapperDiscovery* mapper,
                       const cPreAmpOptionDiscovery* options);
    ~cProcessingSection();

    void SetSurfaceLocked(UBYTE locked) { mRotaries->SetSurfaceLocked(locked != 0); }
    // The preamp option of `input` changed: the selector refreshes when it shows that input.
    void PreAmpOptionChanged(UBYTE input) { mSelector->InputSourceChanged(input); }
    cSurfaceSourceSelector* GetSourceSelector() const { return mSelector.get(); }
    // The processing controls shown for the user's permissions.
    void SetPermissionCheck(const tPermissionCheck& check) { mSelector->GetVisibilityManager().SetPermissionCheck(check); }

    cRotaryUSBDriver& GetRotaryDriver() const { return *mRotaries; }
    cChannelSelectorLite& GetSelector() const { return *mSelector; }

private:
    std::unique_ptr<cRotaryUSBDriver> mRotaries;
    std::unique_ptr<cChannelSelectorLite> mSelector;
};
