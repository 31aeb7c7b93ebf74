// Bounded copies of NUL-terminated texts into fixed-size buffers (name fields, paths, report
// texts). glibc has no strlcpy/strlcat, so these live in the project namespace. Also the one way
// the name tables build a numbered object name from its format.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace vx {

// Copies at most size - 1 characters of `source` into `destination` and terminates it whenever
// size is not 0. Returns the length of `source`: a result >= size means the text was cut.
// A null source counts as an empty text.
std::size_t strlcpy(char* destination, const char* source, std::size_t size);

// Appends `source` to the text already in `destination`, keeping the whole result (terminator
// included) within size bytes and terminating it when there is room. Returns the length the
// result would have had: the length of the existing text (size when it is not terminated within
// size bytes) plus the length of `source`. A null source counts as an empty text.
std::size_t strlcat(char* destination, const char* source, std::size_t size);

// The name that `format`, a format taking one int ("FX Manager %02d"), gives for `number`.
inline std::string NumberedName(const char* format, int number)
{
    char name[128];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

} // namespace vx
