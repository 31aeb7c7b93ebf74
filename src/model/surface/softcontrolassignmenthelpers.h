// What the soft controls look up about channels: the mixer object and parameters of a channel, the
// stereo-link resolution of inputs, whether a channel exists, select and mix numbers, the default
// mix and the FX unit objects. One per process; it keeps copies of the mixer and input
// configurations, which the soft control manager updates before it tells the controls.
//
// Mixer objects (behind the local name prefix): inputs "Input Mixer" (level 0x1600 + ch, mute
// 0x1690 + ch, PAFL 0x16F0 + ch, send level 0x2800 + 30ch + bus), mixes 2-11 "Mix Mixer" (level
// 0x1280 + m, mute 0x12A8 + m, PAFL 0x1F78 + m, m the mix slot). FX returns, DCAs and the monitor
// mixes have no mixer object here yet: they report "Unsupported channel type" and give no link.
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/channelstripkey.h"
#include "net/records/inputconfigurationsettings.h"
#include "net/records/mixerconfigurationsettings.h"

#include <QMutex>

class cSoftControlAssignmentHelpers
{
public:
    static constexpr int kNameSize = 128;

    static cSoftControlAssignmentHelpers* Instance();

    void SetMixerConfiguration(const sMixerConfigurationSettings& configuration);
    void SetInputConfiguration(const sInputConfigurationSettings& configuration);
    sMixerConfigurationSettings GetMixerConfiguration() const;

    sChannelStripKey ResolveStereoLinkedChannel(sChannelStripKey key) const;
    // The prefixed name of the channel's mixer object, empty when there is none.
    void GetNetObjectName(char* out, sChannelStripKey key) const;
    UWORD GetMuteParameter(sChannelStripKey key) const;
    UWORD GetPAFLParameter(sChannelStripKey key) const;
    UWORD GetGainParameter(sChannelStripKey key) const;
    bool IsSendGainConfigurationValid(sChannelStripKey channel, sChannelStripKey mix) const;
    UWORD GetSendGainParameter(sChannelStripKey channel, sChannelStripKey mix) const;
    void GetTalkbackAssignNetObjectName(char* out, sChannelStripKey key) const;
    UWORD GetTalkbackAssignParameter(sChannelStripKey key) const;
    bool DoesChannelExist(sChannelStripKey key) const;
    UBYTE GetSelectChannelNumber(sChannelStripKey key) const;
    UBYTE GetMixChannelNumber(sChannelStripKey key) const;
    bool IsSameMix(sChannelStripKey a, sChannelStripKey b) const;
    sChannelStripKey GetDefaultMix() const;
    // "FX Manager %02d" with unit + 1 behind the prefix; a unit of 8 or more is reported and the
    // output is left as it is.
    void GetFXUnitNetObjectName(char* out, UBYTE unit) const;
    // The tap meters come with the metering utility of the user interface; none here (0).
    UWORD GetTapDelayMeterParameter(ULONG programType, UBYTE unit, bool first) const;

    // The local unit's name prefix followed by `name`.
    static void PrefixedName(char* out, const char* name);

private:
    bool IsMixType(eChannelStripType type) const { return type >= STRIP_MONO_GROUP && type <= STRIP_STEREO_MATRIX; }

    mutable QMutex mConfigurationLock; // guards the two configurations
    sMixerConfigurationSettings mMixerConfiguration;
    sInputConfigurationSettings mInputConfiguration;
};
