// A link kind for the loss tests: it queues nothing and counts how often the connection manager
// creates the links and tells of a closed connection.
#pragma once

#include "editor/links/remoteparameterlink.h"
#include "editor/links/remoteparameterlinkmanager.h"

#include <atomic>
#include <memory>
#include <vector>

namespace vxremotetest {

class cCountingLinkKind : public cRemoteParameterLink
{
public:
    void CreateLinks(const std::string& pathPrefix, bool master) override
    {
        ++mCreated;
        cRemoteParameterLink::CreateLinks(pathPrefix, master);
    }
    void ConnectionClosed() override { ++mClosed; }
    void LinkParameters(bool) override {}

    std::atomic<int> mCreated { 0 };
    std::atomic<int> mClosed { 0 };
};

// A link manager with only the counting kind (as the kind served first); `kind` receives it.
inline std::unique_ptr<cRemoteParameterLinkManager> MakeCountingLinkManager(cCountingLinkKind*& kind)
{
    auto counting = std::make_unique<cCountingLinkKind>();
    kind = counting.get();
    return std::make_unique<cRemoteParameterLinkManager>(std::vector<std::unique_ptr<cRemoteParameterLink>>(),
                                                         std::move(counting));
}

} // namespace vxremotetest
