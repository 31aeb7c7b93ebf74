// Small helpers shared by the connection steps: reading a text out of a message that came from a
// unit, and copying a path into a linking command field with the length rule of the links.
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
