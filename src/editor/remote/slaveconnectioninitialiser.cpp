#include "editor/remote/slaveconnectioninitialiser.h"

#include "editor/remote/remoteconnectionmanager.h"

cSlaveConnectionInitialiser::cSlaveConnectionInitialiser(cRemoteConnectionManager* manager,
                                                         const std::string& pathPrefix)
    : cSeekObject(kObjectName, 0, false, 0)
    , mManager(manager)
{
    // No parameters: its reset request goes by method to the object it found.
    MarkParameterKinds();
    Seek((pathPrefix + kSoftControlsName).c_str());
}

cSlaveConnectionInitialiser::~cSlaveConnectionInitialiser()
{
    Unregister();
}

void cSlaveConnectionInitialiser::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    if (connectionId != kNoConnection && handle != kNoHandle) {
        cVXNetMessage& reset = PrepareReply(connectionId, handle, M_RESET_SOFT_CONTROLS, 1);
        reset.SetUBYTE(0, 0);
        SendNetMessage(reset);
    }
    mManager->SlaveInitialised();
}
