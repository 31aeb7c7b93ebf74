/*
 * Translates a routing point of the patch into the key of its channel strip, with one function for
 * sources and one for targets. Both first turn away a number outside the type's count, so the
 * switch that follows sees valid numbers only, and then group the types that share a kind of
 * strip. Sources also need the mixer configuration, because its counts decide which FX send buses
 * are mono and which are stereo.
 */
#include "net/records/audiostripkeys.h"

namespace {

// Serves sources and targets alike; numbers 0 and 1, left and right, share the one stereo strip.
sChannelStripKey MainStripKey(UBYTE number)
{
    return number == 2 ? sChannelStripKey { STRIP_MAIN_MC, 2 } : sChannelStripKey { STRIP_MAIN_LR, 0 };
}

// Mono sends take the lowest bus numbers and stereo sends follow. With 2 mono and 3 stereo sends,
// bus 1 gives mono strip 1, bus 4 gives stereo strip 2 and bus 5 gives the empty key.
sChannelStripKey FXSendStripKey(UBYTE number, const sMixerConfigurationSettings& configuration)
{
    const int mono = configuration.mNumberOfMonoFXSends;
    const int stereo = configuration.mNumberOfStereoFXSends;
    if (number < mono)
        return { STRIP_MONO_FX_SEND, number };
    if (number < mono + stereo)
        return { STRIP_STEREO_FX_SEND, static_cast<UBYTE>(number - mono) };
    return {};
}

} // namespace

sChannelStripKey AudioSourceToChannelStripKey(eAudioSourceType type, UBYTE number,
                                              const sMixerConfigurationSettings& configuration)
{
    // Also stops a type above 29, whose count is 0.
    if (number >= AudioSourceCount(type))
        return {};
    // Used only by the stereo mix types: numbers 6 and 7 both give channel 3.
    const UBYTE pair = static_cast<UBYTE>(number / 2);
    switch (type) {
    case SOURCE_DIRECT_OUTPUTS:
    case SOURCE_INPUT_INSERT_SENDS:
        return { STRIP_INPUT, number };
    case SOURCE_MONO_GROUP_OUTPUTS:
    case SOURCE_MONO_GROUP_INSERT_SENDS:
        return { STRIP_MONO_GROUP, number };
    case SOURCE_STEREO_GROUP_OUTPUTS:
    case SOURCE_STEREO_GROUP_INSERT_SENDS:
        return { STRIP_STEREO_GROUP, pair };
    case SOURCE_MONO_AUX_OUTPUTS:
    case SOURCE_MONO_AUX_INSERT_SENDS:
        return { STRIP_MONO_AUX, number };
    case SOURCE_STEREO_AUX_OUTPUTS:
    case SOURCE_STEREO_AUX_INSERT_SENDS:
        return { STRIP_STEREO_AUX, pair };
    case SOURCE_MAIN_OUTPUTS:
    case SOURCE_MAIN_INSERT_SENDS:
        return MainStripKey(number);
    case SOURCE_MONO_MATRIX_OUTPUTS:
    case SOURCE_MONO_MATRIX_INSERT_SENDS:
        return { STRIP_MONO_MATRIX, number };
    case SOURCE_STEREO_MATRIX_OUTPUTS:
    case SOURCE_STEREO_MATRIX_INSERT_SENDS:
        return { STRIP_STEREO_MATRIX, pair };
    case SOURCE_FX_SENDS:
        return FXSendStripKey(number, configuration);
    case SOURCE_WEDGE:
        return { STRIP_MONO_WEDGE, 0 };
    case SOURCE_IEM:
        return { STRIP_STEREO_IEM, 0 };
    default:
        return {};
    }
}

sChannelStripKey AudioTargetToChannelStripKey(eAudioTargetType type, UBYTE number)
{
    if (number >= AudioTargetCount(type))
        return {};
    switch (type) {
    case TARGET_CHANNEL_INPUTS:
    case TARGET_INPUT_INSERT_RETURNS:
        return { STRIP_INPUT, number };
    case TARGET_FX_RETURN_INPUTS:
        // Both sides share this one target type, so 14 and 15 give return 7.
        return { STRIP_FX_RETURN, static_cast<UBYTE>(number / 2) };
    case TARGET_MONO_GROUP_INSERT_RETURNS:
    case TARGET_MONO_GROUP_EXT_INPUTS:
        return { STRIP_MONO_GROUP, number };
    case TARGET_STEREO_GROUP_INSERT_RETURNS_LEFT:
    case TARGET_STEREO_GROUP_INSERT_RETURNS_RIGHT:
    case TARGET_STEREO_GROUP_EXT_INPUTS_LEFT:
    case TARGET_STEREO_GROUP_EXT_INPUTS_RIGHT:
        // The side is in the type here, so the number must not be halved as it is for stereo
        // sources.
        return { STRIP_STEREO_GROUP, number };
    case TARGET_MONO_AUX_INSERT_RETURNS:
    case TARGET_MONO_AUX_EXT_INPUTS:
        return { STRIP_MONO_AUX, number };
    case TARGET_STEREO_AUX_INSERT_RETURNS_LEFT:
    case TARGET_STEREO_AUX_INSERT_RETURNS_RIGHT:
    case TARGET_STEREO_AUX_EXT_INPUTS_LEFT:
    case TARGET_STEREO_AUX_EXT_INPUTS_RIGHT:
        return { STRIP_STEREO_AUX, number };
    case TARGET_MAIN_INSERT_RETURNS:
    case TARGET_MAIN_EXT_INPUTS:
        return MainStripKey(number);
    case TARGET_MONO_MATRIX_INSERT_RETURNS:
    case TARGET_MONO_MATRIX_EXT_INPUTS:
        return { STRIP_MONO_MATRIX, number };
    case TARGET_STEREO_MATRIX_INSERT_RETURNS_LEFT:
    case TARGET_STEREO_MATRIX_INSERT_RETURNS_RIGHT:
    case TARGET_STEREO_MATRIX_EXT_INPUTS_LEFT:
    case TARGET_STEREO_MATRIX_EXT_INPUTS_RIGHT:
        return { STRIP_STEREO_MATRIX, number };
    default:
        return {};
    }
}
