// Resets the soft controls of the side whose settings are about to be replaced: seeks
// "Surface Soft Controls" under a path prefix (empty: the editor's own, connecting as slave; the
// unit's host address and "/": the unit's, connecting as master) and writes false to its
// parameter 0, on which the soft-control manager rebuilds every soft control from its stored
// soft settings. A missing object is not an error: the step succeeds without sending.
//
// Made and deleted by the connection manager on the GUI thread under the registry lock; its
// answer arrives on the message pump.
#pragma once

#include "net/core/seekobject.h"
#include "net/records/surfacesoftcontrolsparameters.h"

#include <string>

class cRemoteConnectionManager;

class cSlaveConnectionInitialiser : public cSeekObject
{
public:
    static constexpr char kObjectName[] = "Slave Connection Initialiser";
    static constexpr auto& kSoftControlsName = sSurfaceSoftControlsParameters::kObjectName;
    static constexpr UWORD M_RESET_SOFT_CONTROLS = 0x1000;

    cSlaveConnectionInitialiser(cRemoteConnectionManager* manager, const std::string& pathPrefix);
    ~cSlaveConnectionInitialiser() override;

    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;

private:
    cRemoteConnectionManager* mManager;
};
