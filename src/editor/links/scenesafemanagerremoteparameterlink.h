// Ties the scene safes ("Scene safe manager"), parameters 0x1030 to 0x12A7, 0x12B8 to 0x1327,
// 0x1330 to 0x1357, 0x136C to 0x145B and 0x146C to 0x1559, queued channel by channel (each
// channel's safes of every kind together), both ways with the present values.
#pragma once

#include "editor/links/remoteparameterlink.h"

class cSceneSafeManagerRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr char kObjectName[] = "Scene safe manager";

    void LinkParameters(bool unlink) override;
};
