// Names of the simulated surface's network objects: printf-style formatting into a standard
// string, and the local unit's object-name prefix (empty in the editor).
#pragma once

#include <cstdio>
#include <string>

namespace surfacesim {

template <typename... tArgs>
std::string Format(const char* format, tArgs... args)
{
    char name[160];
    std::snprintf(name, sizeof name, format, args...);
    return name;
}

std::string LocalPrefix();

} // namespace surfacesim
