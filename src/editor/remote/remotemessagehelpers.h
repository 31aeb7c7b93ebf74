// Small helpers shared by the connection steps: reading a text out of a message that came from a
// unit, copying a path into a linking command field with the length rule of the links, and telling
// whether a message to a watcher came from the object it watches.
#pragma once

#include "net/core/systembuilder.h"
#include "net/core/vxnetmessage.h"

#include <string>

// The zero-terminated text at `offset`, ending at the terminator or at the payload end.
std::string RemoteMessageText(const cVXNetMessage& message, UWORD offset);

// Copies `path` into a 128-character field of a linking command. A path of 127 characters or
// more is reported with `report` and only its first 127 characters are copied; the field always
// ends with a zero.
void RemoteCopyLinkPath(char (&field)[sParameterLinkingCommand::kPathSize], const std::string& path,
                        const char* report);

// Queues a linking command with the system builder of the run (reported when there is none).
void RemoteQueueLinkCommand(const sParameterLinkingCommand& command);

// The two objects a watcher of the connection (the show-recall and mixer-configuration watchers)
// is linked to: the editor's own object of a name (connection 0) and the unit's object of the same
// name, known by the reply its subscription brought (M_OBJECT_ADD_TO_DELETE_LIST comes from the
// source's handle on the connection the link runs over). What restarts the program is taken only
// from these two: a message of another object or of another connection (a stray or misrouted
// write, a peer on the editor's own server) is refused with one report.
class cWatchedLinkSources
{
public:
    explicit cWatchedLinkSources(const char* objectName)
        : mObjectName(objectName)
    {
    }
    // Learns the unit's object from a subscription reply that came over a connection.
    void Learn(const cVXNetMessage& reply);
    // Whether the message came from the editor's own object (connection 0, its handle).
    bool IsLocal(const cVXNetMessage& message) const;
    // Whether it came from the unit's object over the link's connection.
    bool IsUnit(const cVXNetMessage& message) const;
    // IsLocal or IsUnit as asked; otherwise reports "<watcher>: <what> from connection <id>, handle
    // <handle> refused: not the watched <object>" and answers false.
    bool Accept(const char* watcher, const char* what, const cVXNetMessage& message, bool local) const;

private:
    const char* mObjectName;
    UWORD mUnitConnection = 0xFFFF;
    UWORD mUnitHandle = 0xFFFF;
};
