// The stereo links of the 48 input channels: one flag per input pair, pair p being inputs 2p and
// 2p + 1 (non-zero: the pair is linked). A plain 24-byte record, copied and compared byte by byte.
#pragma once

#include "net/core/vxtypes.h"

struct sInputConfigurationSettings
{
    static constexpr int kNumberOfInputPairs = 24;

    UBYTE mStereoLinks[kNumberOfInputPairs] = {};

    bool operator==(const sInputConfigurationSettings& other) const = default;
};

static_assert(sizeof(sInputConfigurationSettings) == 24, "the record is 24 bytes");
