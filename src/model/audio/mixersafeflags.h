// Scene-safe and recall-filter flags as the mixers read them when they apply a stored status. The
// flag records are the scene memory's (safeflags.h); the mixers read the scene safes and the recall
// filter of the scene safe managers that the audio core gives to the DCA object.
#pragma once

#include "model/scenes/safeflags.h"

// The guards of one status application besides the inputs' own: every mix bus, FX send and DCA.
// Unconditional recalls (M_ALL_SET_CURRENT_STORE) use all-clear guards (the scene safe manager's
// working records, in which nothing is safe); conditional ones (M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED)
// the scene safes ORed with the recall filter.
struct sMixerRecallGuards
{
    static constexpr int kNumberOfMixBuses = 20;
    static constexpr int kNumberOfFXSends = 8;
    static constexpr int kNumberOfDCAs = 16;

    sMixChannelSafeFlags mMixBuses[kNumberOfMixBuses];
    sFXSendSafeFlags mFXSends[kNumberOfFXSends];
    sDCASafeFlags mDCAs[kNumberOfDCAs];
};
