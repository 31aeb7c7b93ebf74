// What the benchmarks of linked objects share: a stand-in of a model object that answers a new
// subscriber with no current value (the links' cost without the model's answers), and running the
// router until the system builder is idle. Header-only.
#pragma once

#include "net/core/netobject.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"

#include <string>

namespace vxbench {

class cLinkStandIn : public cNetObject
{
public:
    cLinkStandIn(const std::string& name, UWORD numberOfParameters)
        : cNetObject(name.c_str(), numberOfParameters, false, false)
    {
    }
    ~cLinkStandIn() override { Unregister(); }
    void UpdateNewObject(UWORD, UWORD, UWORD, cParameterMethod) override {}
};

inline void DrainUntilIdle()
{
    cRegistryRouter* router = GetRegistryRouter();
    for (int rounds = 0; rounds < 1000000; ++rounds) {
        if (router->IsRingEmpty() && !GetSystemBuilder()->IsBusy())
            return;
        router->ProcessMessageBuffer();
    }
}

} // namespace vxbench
