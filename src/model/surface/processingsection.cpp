/*
 * Builds the channel selector on the given drivers and discoveries and deletes it with the
 * section, while the rotary driver stays the caller's.
 */
#include "model/surface/processingsection.h"

cProcessingSection::cProcessingSection(cRotaryUSBDriver& rotaries, cSwitchLEDUSBDriver* switches,
                                       const cChannelMapperDiscovery* mapper, const cPreAmpOptionDiscovery* options)
    : mRotaries(rotaries)
    , mSelector(std::make_unique<cChannelSelectorLite>(cChannelSelectorLite::kObjectName, switches, &mRotaries, mapper,
                                                       options))
{
}

cProcessingSection::~cProcessingSection() = default;
