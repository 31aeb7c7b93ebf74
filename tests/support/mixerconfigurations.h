// Mixer configurations for tests, written in record order. Header-only: tests that use it link the
// shared-records library.
#pragma once

#include "net/records/mixerconfigurationsettings.h"

namespace vxtest {

inline sMixerConfigurationSettings MakeMixerConfiguration(UBYTE monoGroups, UBYTE stereoGroups, UBYTE monoFX,
                                                          UBYTE stereoFX, UBYTE monoAuxes, UBYTE stereoAuxes,
                                                          UBYTE mainMode, UBYTE stereoMatrices = 0,
                                                          UBYTE monoMatrices = 0)
{
    sMixerConfigurationSettings configuration;
    configuration.mNumberOfMonoGroups = monoGroups;
    configuration.mNumberOfStereoGroups = stereoGroups;
    configuration.mNumberOfMonoFXSends = monoFX;
    configuration.mNumberOfStereoFXSends = stereoFX;
    configuration.mNumberOfMonoAuxes = monoAuxes;
    configuration.mNumberOfStereoAuxes = stereoAuxes;
    configuration.mMainMixMode = mainMode;
    configuration.mNumberOfStereoMatrices = stereoMatrices;
    configuration.mNumberOfMonoMatrices = monoMatrices;
    return configuration;
}

} // namespace vxtest
