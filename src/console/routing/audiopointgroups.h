// The groups of point types that the owners of points (channels, FX units, sockets) look for among
// their points: where a channel's signal starts, where its insert returns and where its insert
// send leaves.
#pragma once

#include "net/records/audiosource.h"
#include "net/records/audiotarget.h"

// Channel inputs, FX return inputs and the external inputs of the mixes (14 to 23).
constexpr bool IsChannelStartTarget(eAudioTargetType type)
{
    return type == TARGET_CHANNEL_INPUTS || type == TARGET_FX_RETURN_INPUTS
        || (type >= TARGET_MONO_GROUP_EXT_INPUTS && type <= TARGET_STEREO_MATRIX_EXT_INPUTS_RIGHT);
}

// Input insert returns and the insert returns of the mixes (4 to 13).
constexpr bool IsInsertReturnTarget(eAudioTargetType type)
{
    return type == TARGET_INPUT_INSERT_RETURNS
        || (type >= TARGET_MONO_GROUP_INSERT_RETURNS && type <= TARGET_STEREO_MATRIX_INSERT_RETURNS_RIGHT);
}

// Input insert sends and the insert sends of the mixes (17 to 23).
constexpr bool IsInsertSendSource(eAudioSourceType type)
{
    return type == SOURCE_INPUT_INSERT_SENDS
        || (type >= SOURCE_MONO_GROUP_INSERT_SENDS && type <= SOURCE_STEREO_MATRIX_INSERT_SENDS);
}
