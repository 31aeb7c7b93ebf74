// The network names and the parameters of the analogue inputs (cAnalogueInput): the surface's four
// preamps and the remote-audio link's 48, the one place they are written. The inputs derive from
// this table and their drivers name them from here; the strips, the channel mapper, the channel
// selector, the sockets, the scenes and the editor's link do too. The method is MethodOf(index)
// (net/core/parameteraddress.h). The names and numbers are the wire's.
#pragma once

#include "net/core/parameteraddress.h"
#include "net/core/vxtypes.h"

#include <cstddef>
#include <cstdio>

struct sAnalogueInputParameters
{
    // Inputs 1 to 4 on the surface.
    static constexpr char kSurfaceNameFormat[] = "Surface Analogue Input, Number %02d";
    static constexpr int kNumberOfSurfaceInputs = 4;
    // Inputs 1 to 48 of the remote-audio link (another unit's carry that unit's prefix).
    static constexpr char kRemoteNameFormat[] = "Remote Quorl Analogue Input, Number %02d";
    static constexpr int kNumberOfRemoteInputs = 48;

    enum eParameter : UWORD
    {
        P_GAIN = 1,
        P_PHANTOM_POWER = 2,
        P_PAD = 3,
        P_FIRST = P_GAIN,
        P_LAST = P_PAD,
    };

    // `prefix`, then the name of input `index` (from 0) of `format` (one of the two above), into
    // `buffer` (cut to fit, always terminated).
    static void FormatName(char* buffer, std::size_t size, const char* format, int index, const char* prefix = "")
    {
        if (size == 0)
            return;
        const int written = std::snprintf(buffer, size, "%s", prefix);
        if (written >= 0 && static_cast<std::size_t>(written) < size)
            std::snprintf(buffer + written, size - static_cast<std::size_t>(written), format, index + 1);
    }
    static void SurfaceName(char* buffer, std::size_t size, int index)
    {
        FormatName(buffer, size, kSurfaceNameFormat, index);
    }
    static void RemoteName(char* buffer, std::size_t size, int index, const char* prefix = "")
    {
        FormatName(buffer, size, kRemoteNameFormat, index, prefix);
    }
};
