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
