// Stand-ins of the model objects the routing page and its cells link to (the mixer objects that
// hold the routes and the 48 direct outputs), so that the links queued after them are carried
// out.
#pragma once

#include "support/fakemodelobject.h"

#include <memory>
#include <string>
#include <vector>

namespace routingtest {

inline std::vector<std::unique_ptr<vxtest::cFakeModelObject>> MakeMixers()
{
    std::vector<std::string> names { "Input Mixer", "Mix Mixer", "DCA Levels and Mutes", "Monitor Mixer" };
    for (int i = 1; i <= 2; ++i)
        names.push_back("FX Send Mixer 0" + std::to_string(i));
    for (int i = 1; i <= 4; ++i)
        names.push_back("FX Return Mixer 0" + std::to_string(i));
    for (int i = 1; i <= 48; ++i)
        names.push_back((i < 10 ? "Direct Output, Input Channel 0" : "Direct Output, Input Channel ") + std::to_string(i));
    std::vector<std::unique_ptr<vxtest::cFakeModelObject>> mixers;
    for (const std::string& name : names)
        mixers.push_back(std::make_unique<vxtest::cFakeModelObject>(
            name.c_str(), name.rfind("Direct Output", 0) == 0 ? UWORD(2) : UWORD(0x3800)));
    return mixers;
}

} // namespace routingtest
