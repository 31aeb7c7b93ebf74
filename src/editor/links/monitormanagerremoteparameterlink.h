// Ties the monitor manager ("Monitor Manager"), parameter 0x1000, both ways without the present
// value.
#pragma once

#include "editor/links/remoteparameterlink.h"

class cMonitorManagerRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr char kObjectName[] = "Monitor Manager";

    void LinkParameters(bool unlink) override;
};
