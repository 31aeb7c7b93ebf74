// Ties the channel names and colours: the 14 name and colour managers of
// net/records/namecolourparameters.h, each with the names of its c channels (0x1000 to 0x1000+c-1)
// and then their colours (0x1000+c to 0x1000+2c-1). The counts are the most channels a type can
// have, whatever the mixer configuration.
#pragma once

#include "editor/links/remoteparameterlink.h"

class cNameAndColourRemoteParameterLink : public cRemoteParameterLink
{
public:
    void LinkParameters(bool unlink) override;
};
