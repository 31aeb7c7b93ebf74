// What the automatic mic mixer pages share: the mixer object's name, its parameter methods and the
// one-way link that ties a page's driver to a mixer parameter.
//
// GUI thread only.
#pragma once

#include "net/core/vxtypes.h"

#include <QByteArray>

class QObject;

namespace amm {

inline constexpr int kNumberOfInputs = 48;
// Inputs shown side by side in the channel area.
inline constexpr int kShownInputs = 8;
inline constexpr UWORD kControllerValue = 0x1000;

// Parameter p of the mixer object is method 0x1000 + p.
inline constexpr UWORD Method(int parameter) { return UWORD(0x1000 + parameter); }
inline constexpr int kGain = 1;       // + input: the gain the mixer applies
inline constexpr int kOn = 49;        // + input
inline constexpr int kDepth = 97;
inline constexpr int kHold = 98;
inline constexpr int kNOMAttenuation = 99;
inline constexpr int kPriority = 100; // + input
inline constexpr int kNOMMode = 148;
inline constexpr int kHPF = 149;
inline constexpr int kLPF = 150;
inline constexpr int kSolo = 151;     // + input
inline constexpr int kChair = 199;    // + input
inline constexpr int kChairOverride = 247;
inline constexpr int kBestMic = 249;
inline constexpr int kChairThreshold = 298;
inline constexpr int kBypass = 299;
inline constexpr int kFollowFader = 300;
inline constexpr int kMute = 301;     // + input

// The unit's name prefix followed by "AutoMicMixer".
QByteArray MixerObjectName();
// A driver name with the input number put in place of its "%d".
QByteArray DriverName(const char* format, int input);
// Queues the link from the mixer parameter to the driver object's controller value, one way, the
// mixer's value sent at once.
void LinkFromMixer(const QByteArray& mixer, int parameter, const char* driverObject);

} // namespace amm
