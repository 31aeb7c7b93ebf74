/*
 * Reads texts from messages, fills and queues linking commands, and decides whether a message came
 * from an object that a watcher is linked to. A watcher hands its subscription replies to Learn
 * first, since unit messages are accepted only once such a reply has given the unit's connection
 * and handle. The editor's own object needs no such step: it is looked up by name for each
 * message.
 */
#include "editor/remote/remotemessagehelpers.h"

#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"

#include <algorithm>
#include <cstring>

std::string RemoteMessageText(const cVXNetMessage& message, UWORD offset)
{
    if (offset >= message.GetLength())
        return {};
    const std::size_t length = message.StringLength(offset);
    const UBYTE* bytes = message.GetPayloadPointer(offset);
    return bytes ? std::string(reinterpret_cast<const char*>(bytes), length) : std::string();
}

void RemoteCopyLinkPath(char (&field)[sParameterLinkingCommand::kPathSize], const std::string& path,
                        const char* report)
{
    constexpr std::size_t kLongest = sParameterLinkingCommand::kPathSize - 1;
    // With the 128-byte field, a path of 127 characters is reported yet copied whole, while one of
    // 130 is reported and loses its last three.
    if (path.size() >= kLongest)
        VX_REPORT_ERROR("%s", report);
    const std::size_t length = std::min(path.size(), kLongest);
    std::memcpy(field, path.data(), length);
    field[length] = '\0';
}

void RemoteQueueLinkCommand(const sParameterLinkingCommand& command)
{
    cSystemBuilder* builder = GetSystemBuilder();
    if (!builder) {
        VX_REPORT_ERROR("No system builder for the link %s -> %s", command.mSourcePath, command.mDestinationPath);
        return;
    }
    builder->AddLinkCommandToList(command, command.mBothDirections != 0);
}

void cWatchedLinkSources::Learn(const cVXNetMessage& reply)
{
    // A reply over the local connection comes from the editor's own object and must not replace
    // the unit's pair; a later remote reply does replace it.
    if (reply.GetMethod() != M_OBJECT_ADD_TO_DELETE_LIST || reply.GetConnectionId() == kLocalConnection)
        return;
    mUnitConnection = reply.GetConnectionId();
    mUnitHandle = reply.GetSource();
}

bool cWatchedLinkSources::IsLocal(const cVXNetMessage& message) const
{
    if (message.GetConnectionId() != kLocalConnection)
        return false;
    const cRegistryRouter* router = GetRegistryRouter();
    const cNetObject* object = router ? router->FindObject(mObjectName) : nullptr;
    return object && object->GetHandle() == message.GetSource();
}

bool cWatchedLinkSources::IsUnit(const cVXNetMessage& message) const
{
    // Both have to match, because the same handle on another connection means another object.
    return message.GetConnectionId() != kLocalConnection && message.GetConnectionId() == mUnitConnection
        && message.GetSource() == mUnitHandle;
}

bool cWatchedLinkSources::Accept(const char* watcher, const char* what, const cVXNetMessage& message,
                                 bool local) const
{
    if (local ? IsLocal(message) : IsUnit(message))
        return true;
    VX_REPORT_ERROR("%s: %s from connection %u, handle %u refused: not the watched %s%s", watcher, what,
                    message.GetConnectionId(), message.GetSource(), local ? "" : "unit's ", mObjectName);
    return false;
}
