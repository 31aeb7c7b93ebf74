/*
 * Copies and appends text within a fixed buffer and returns the full length wanted, so callers can
 * detect a cut.
 */
#include "net/core/stringutil.h"

#include <cstring>

namespace vx {

std::size_t strlcpy(char* destination, const char* source, std::size_t size)
{
    const std::size_t sourceLength = source ? std::strlen(source) : 0;
    if (size == 0 || !destination)
        return sourceLength;
    // With size 4 and "abcdef", 3 characters are copied and 6 is returned.
    const std::size_t copied = sourceLength < size - 1 ? sourceLength : size - 1;
    if (copied > 0)
        std::memcpy(destination, source, copied);
    destination[copied] = '\0';
    return sourceLength;
}

std::size_t strlcat(char* destination, const char* source, std::size_t size)
{
    const std::size_t sourceLength = source ? std::strlen(source) : 0;
    if (!destination)
        return sourceLength;
    // Only the first `size` bytes belong to the buffer: never look past them for the terminator.
    const char* end = static_cast<const char*>(std::memchr(destination, '\0', size));
    // Size 0 ends here too. Past this point the terminator lies within the buffer, so existing is
    // at most size - 1 and the room below cannot wrap.
    if (!end)
        return size + sourceLength;
    const std::size_t existing = static_cast<std::size_t>(end - destination);
    const std::size_t room = size - existing - 1;
    const std::size_t copied = sourceLength < room ? sourceLength : room;
    if (copied > 0)
        std::memcpy(destination + existing, source, copied);
    destination[existing + copied] = '\0';
    return existing + sourceLength;
}

} // namespace vx
