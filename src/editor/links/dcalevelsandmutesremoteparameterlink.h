// Ties the DCAs ("DCA Levels and Mutes"): for each of the 16 DCAs its 0x1000+d, 0x1010+d, 0x1020+d
// and 0x1037+d, then 0x1030, both ways with the present values; 0x1031 to 0x1036 stay local.
#pragma once

#include "editor/links/remoteparameterlink.h"

class cDCALevelsAndMutesRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr char kObjectName[] = "DCA Levels and Mutes";
    static constexpr UBYTE kNumberOfDCAs = 16;

    void LinkParameters(bool unlink) override;
};
