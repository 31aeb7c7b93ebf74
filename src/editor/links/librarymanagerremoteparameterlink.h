// Ties the preset library manager ("Library Manager"): 0x1000 to 0x1003 both ways without the
// present values, then 0x1004 one way (source to destination) with it.
#pragma once

#include "console/libraries/librarymanager.h"
#include "editor/links/remoteparameterlink.h"

class cLibraryManagerRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr auto& kObjectName = cLibraryManager::kObjectName;

    void LinkParameters(bool unlink) override;
};
