// Fetches the identification texts of the unit's "Torv Box Identification" and "Kiv Surface
// Identification" objects for the identity checks of the connection manager: it seeks the object
// on the unit, asks it with method 0x100 and hands the text of the reply to the manager (the Torv
// Box's to CheckTorvBoxID, the surface's to HardwareIDReceived). A missing object, or one that
// answers M_REPLY_FAIL, ends the attempt through IdentificationFailed.
//
// Made and deleted by the connection manager on the GUI thread under the registry lock; its
// messages arrive on the message pump.
#pragma once

#include "net/core/seekobject.h"
#include "net/records/surfaceidentityparameters.h"
#include "net/records/torvidentificationparameters.h"

#include <string>

class cRemoteConnectionManager;

class cKivSurfaceIdentificationDiscovery : public cSeekObject
{
public:
    static constexpr char kObjectName[] = "Kiv Surface Identification Discovery";
    static constexpr auto& kTorvBoxIdentificationName = sTorvIdentificationParameters::kObjectName;
    static constexpr auto& kSurfaceIdentificationName = sKivSurfaceIdentificationParameters::kObjectName;
    // Asks an identification object for its text; it answers M_REPLY_OK with the text.
    static constexpr UWORD M_GET_IDENTIFICATION = 0x100;

    // Stores the address and at once seeks the unit's Torv Box identification.
    cKivSurfaceIdentificationDiscovery(cRemoteConnectionManager* manager, const std::string& hostAddress);
    ~cKivSurfaceIdentificationDiscovery() override;

    void SeekTorvBoxIdentification();
    // Called when the Torv Box's text passed its check.
    void SeekSurfaceIdentification();

    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;
    void EntrypointMessage(cVXNetMessage& message) override;

private:
    cRemoteConnectionManager* mManager;
    std::string mHostAddress;
    bool mSeekingTorvBox = false;
    bool mAwaitingTorvBox = false;
    bool mSeekingSurface = false;
    bool mAwaitingSurface = false;
    UWORD mTargetConnectionId = kNoConnection;
    UWORD mTargetHandle = kNoHandle;
};
