// The world the link kinds need, for their tests: a runtime without a pump (so that the system
// builder's queue keeps every command), the local discovery object with a chosen mixer and input
// configuration, the metering repeater, a local channel ganging object, and a console model for
// the kinds that follow the surface. Commands are read back from the builder's queue.
#pragma once

#include "console/metering/ostranemeteringrepeater.h"
#include "editor/links/linktesthelpers.h"
#include "editor/links/remoteparameterlinkmanager.h"
#include "model/audio/channelganging.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "net/identity/discovery.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"
#include "support/discoveredconfiguration.h"
#include "support/mixerconfigurations.h"
#include "support/nettesthelpers.h"

#include <QCryptographicHash>
#include <memory>
#include <vector>

namespace vxlinktest {

class cLinkKindWorld
{
public:
    explicit cLinkKindWorld(const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& inputs = {},
                            ULONG consoleID = 2)
    {
        mSurface.SetConsoleID(consoleID);
        cRemoteParameterLink::SetSurfaceHardwareDiscoverySource([this] { return &mSurface; });
        vxtest::SetDiscoveredConfiguration(mRuntime, mixer, inputs);
        cRegistryLocker locker;
        mRepeater = std::make_unique<cOstraneMeteringRepeater>();
        mGanging = std::make_unique<cChannelGangingBase>(&mMixer, &mInputs);
    }
    ~cLinkKindWorld()
    {
        cRemoteParameterLink::SetSurfaceHardwareDiscoverySource({});
        {
            cRegistryLocker locker;
            mGanging.reset();
            mRepeater.reset();
        }
        cDiscovery::DestroyInstance();
    }
    cLinkKindWorld(const cLinkKindWorld&) = delete;
    cLinkKindWorld& operator=(const cLinkKindWorld&) = delete;

    vxtest::cTestRuntime& Runtime() { return mRuntime; }
    cChannelGangingBase& Ganging() { return *mGanging; }

    // The commands in the builder's queue, in order.
    static std::vector<sParameterLinkingCommand> Queued() { return GetSystemBuilder()->GetQueuedCommands(); }

    // The commands that `link` adds to the queue in CreateLinks.
    static std::vector<sParameterLinkingCommand> CreateLinks(cRemoteParameterLink& link, const std::string& prefix,
                                                             bool master)
    {
        const std::size_t before = Queued().size();
        link.CreateLinks(prefix, master);
        std::vector<sParameterLinkingCommand> all = Queued();
        return std::vector<sParameterLinkingCommand>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    }

    // A manager with an object of every kind, served or waiting, in the manager's order.
    static std::unique_ptr<cRemoteParameterLinkManager> EveryKind()
    {
        std::vector<std::unique_ptr<cRemoteParameterLink>> links;
        for (int kind = 0; kind < kNumberOfListedLinkKinds; ++kind)
            links.push_back(cRemoteParameterLinkManager::CreateLinkKind(static_cast<eRemoteParameterLinkKind>(kind)));
        return std::make_unique<cRemoteParameterLinkManager>(
            std::move(links), cRemoteParameterLinkManager::CreateLinkKind(LINK_CHANNEL_GANGING));
    }

private:
    vxtest::cTestRuntime mRuntime;
    cKivSurfaceHardwareDiscoveryBase mSurface;
    sMixerConfigurationSettings mMixer {};
    sInputConfigurationSettings mInputs {};
    std::unique_ptr<cOstraneMeteringRepeater> mRepeater;
    std::unique_ptr<cChannelGangingBase> mGanging;
};

// One line of the golden file: kind, count, first and last command, and a checksum of all of them
// (the first 8 hex digits of the MD5 of their descriptions, one a line).
inline QString GoldenLine(const char* kind, const std::vector<sParameterLinkingCommand>& commands)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (const sParameterLinkingCommand& command : commands)
        hash.addData((Describe(command) + QLatin1Char('\n')).toLatin1());
    const QString first = commands.empty() ? QStringLiteral("-") : Describe(commands.front());
    const QString last = commands.empty() ? QStringLiteral("-") : Describe(commands.back());
    return QStringLiteral("%1 | %2 | %3 | %4 | %5")
        .arg(QString::fromLatin1(kind))
        .arg(commands.size())
        .arg(first, last, QString::fromLatin1(hash.result().toHex().left(8)));
}

} // namespace vxlinktest
