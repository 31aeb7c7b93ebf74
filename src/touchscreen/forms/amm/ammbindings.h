// What the automatic mic mixer pages share: the mixer object's name, its parameter methods and the
// one-way link that ties a page's driver to a mixer parameter.
//
// GUI thread only.
#pragma once

#include "net/core/continuouscontroller.h"
#include "net/core/netmethods.h"
#include "net/core/switchobject.h"
#include "net/core/vxtypes.h"
#include "net/records/automicmixerparameters.h"

#include <QByteArray>

class QObject;

namespace amm {

inline constexpr int kNumberOfInputs = sAutoMicMixerParameters::kNumberOfInputs;
// Inputs shown side by side in the channel area.
inline constexpr int kShownInputs = 8;
// The first method of a binding's driver: a switch's state or a control's value.
inline constexpr cParameterMethod kControllerValue = M_SWITCH_STATE;
static_assert(kControllerValue == M_CONTINUOUS_CONTROLLER_VALUE);

// Parameter p of the mixer object is method MethodOf(p).
inline constexpr cParameterMethod Method(int parameter)
{
    return MethodOf(cParameterIndex(parameter));
}
using tMixer = sAutoMicMixerParameters;
inline constexpr int kGain = tMixer::P_GAINS; // + input: the gain the mixer applies
inline constexpr int kOn = tMixer::P_ON;      // + input
inline constexpr int kDepth = tMixer::P_DEPTH;
inline constexpr int kHold = tMixer::P_HOLD;
inline constexpr int kNOMAttenuation = tMixer::P_NOM_ATTENUATION;
inline constexpr int kPriority = tMixer::P_PRIORITIES; // + input
inline constexpr int kNOMMode = tMixer::P_NOM_MODE;
inline constexpr int kHPF = tMixer::P_HIGH_PASS;
inline constexpr int kLPF = tMixer::P_LOW_PASS;
inline constexpr int kSolo = tMixer::P_SOLO;   // + input
inline constexpr int kChair = tMixer::P_CHAIR; // + input
inline constexpr int kChairOverride = tMixer::P_CHAIR_OVERRIDE;
inline constexpr int kBestMic = tMixer::P_BEST_MIC_ON;
inline constexpr int kChairThreshold = tMixer::P_CHAIR_THRESHOLD;
inline constexpr int kBypass = tMixer::P_GLOBAL_BYPASS;
inline constexpr int kFollowFader = tMixer::P_FOLLOW_FADER;
inline constexpr int kMute = tMixer::P_MUTES; // + input

// The unit's name prefix followed by "AutoMicMixer".
QByteArray MixerObjectName();
// A driver name with the input number put in place of its "%d".
QByteArray DriverName(const char* format, int input);
// Queues the link from the mixer parameter to the driver object's controller value, one way, the
// mixer's value sent at once.
void LinkFromMixer(const QByteArray& mixer, int parameter, const char* driverObject);

} // namespace amm
