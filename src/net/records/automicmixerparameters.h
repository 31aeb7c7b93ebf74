// The network name and the parameters of "AutoMicMixer" (the automatic mic mixer of the 48 inputs),
// the one place they are written. cAutoMicMixer (model/audio) derives from this table; the scenes,
// the south toolbar, the mixer's pages and the editor's link name the values from here (the scenes
// sit below the audio core). The method is MethodOf(index) (net/core/parameteraddress.h); "+ input"
// marks a block of one parameter per input. The numbers are the wire's.
#pragma once

#include "net/core/parameteraddress.h"
#include "net/core/vxtypes.h"

struct sAutoMicMixerParameters
{
    static constexpr char kObjectName[] = "AutoMicMixer";
    static constexpr int kNumberOfInputs = 48;

    enum eParameter : UWORD
    {
        P_LEVELS = 0,
        P_GAINS = 1, // + input
        P_ON = 49,   // + input
        P_DEPTH = 97,
        P_HOLD = 98,
        P_NOM_ATTENUATION = 99,
        P_PRIORITIES = 100, // + input
        P_NOM_MODE = 148,
        P_HIGH_PASS = 149,
        P_LOW_PASS = 150,
        P_SOLO = 151,  // + input
        P_CHAIR = 199, // + input
        P_CHAIR_OVERRIDE = 247,
        P_ON_COUNT = 248,
        P_BEST_MIC_ON = 249,
        P_FADER_SET_POINTS = 250, // + input
        P_CHAIR_THRESHOLD = 298,
        P_GLOBAL_BYPASS = 299,
        P_FOLLOW_FADER = 300,
        P_MUTES = 301,        // + input
        P_FADER_LEVELS = 349, // + input
    };
};
