// Fixtures of the parameter-link tests: a recorder of the commands the kinds queue, and a text
// form of a command for comparisons.
#pragma once

#include "editor/links/remoteparameterlink.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace vxlinktest {

// Records every command queued while it exists.
class cCommandRecorder
{
public:
    cCommandRecorder()
    {
        cRemoteParameterLink::SetCommandObserver(
            [this](const sParameterLinkingCommand& command) { mCommands.push_back(command); });
    }
    ~cCommandRecorder() { cRemoteParameterLink::SetCommandObserver({}); }
    cCommandRecorder(const cCommandRecorder&) = delete;
    cCommandRecorder& operator=(const cCommandRecorder&) = delete;

    const std::vector<sParameterLinkingCommand>& Commands() const { return mCommands; }
    void Clear() { mCommands.clear(); }

private:
    std::vector<sParameterLinkingCommand> mCommands;
};

// "source:method -> destination:method send unlink udp both", methods in hex.
inline QString Describe(const sParameterLinkingCommand& command)
{
    return QStringLiteral("%1:%2 -> %3:%4 s%5 u%6 p%7 b%8")
        .arg(QString::fromLatin1(command.mSourcePath))
        .arg(command.mSourceMethod, 0, 16)
        .arg(QString::fromLatin1(command.mDestinationPath))
        .arg(command.mDestinationMethod, 0, 16)
        .arg(command.mSendCurrentValue)
        .arg(command.mUnlink)
        .arg(command.mUDP)
        .arg(command.mBothDirections);
}

inline QStringList Describe(const std::vector<sParameterLinkingCommand>& commands)
{
    QStringList result;
    for (const sParameterLinkingCommand& command : commands)
        result << Describe(command);
    return result;
}

} // namespace vxlinktest
