// Ties the monitor manager ("Monitor Manager"), parameter 0x1000, both ways without the present
// value.
#pragma once

#include "editor/links/remoteparameterlink.h"
#include "net/records/audiocoreobjectnames.h"

class cMonitorManagerRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr auto& kObjectName = sAudioCoreObjectNames::kMonitorManager;

    void LinkParameters(bool unlink) override;
};
