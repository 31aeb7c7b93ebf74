// The channel strip a routing point belongs to: the key of the channel whose source or target it
// is, or the empty key for inputs and outputs of the hardware, buses, FX units and utilities.
//
// Sources: direct outputs and input insert sends {1, n}; group, aux and matrix outputs and
// insert sends {2, n}, {4, n}, {10, n} (mono) or {3, n/2}, {5, n/2}, {11, n/2} (stereo, sides
// interleaved); main outputs and insert sends {8, 2} for number 2, else {9, 0}; FX send bus n
// {6, n} below the configured mono FX count m, {7, n - m} below m plus the stereo count, else
// empty; wedge {14, 0}; IEM {15, 0}.
// Targets: channel inputs and input insert returns {1, n}; FX return inputs {12, n/2}; the
// insert returns and external inputs of groups, auxes and matrices {2..5, 10, 11, n} (left and
// right types of a stereo mix give the same key); main insert returns and external inputs as the
// main sources.
// Every other type, and a number not below the type's count, gives the empty key.
#pragma once

#include "net/records/audiosource.h"
#include "net/records/audiotarget.h"
#include "net/records/channelstripkey.h"
#include "net/records/mixerconfigurationsettings.h"

sChannelStripKey AudioSourceToChannelStripKey(eAudioSourceType type, UBYTE number,
                                              const sMixerConfigurationSettings& configuration);
sChannelStripKey AudioTargetToChannelStripKey(eAudioTargetType type, UBYTE number);
