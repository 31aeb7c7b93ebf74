// What the soft controls look up about channels: the mixer object and parameters of a channel, the
// stereo-link resolution of inputs, whether a channel exists, select and mix numbers, the default
// mix and the FX unit objects. One per process; it keeps copies of the mixer and input
// configurations, which the soft control manager updates before it tells the controls.
//
// Mixer objects and parameters (level, mute and PAFL bases plus the channel's offset): the input,
// mix and FX return mixers' faders, mutes and listens, the FX send mixers' levels, mutes and
// listens, the DCAs' levels, mutes and listens, and the monitor mixer's mutes (a wedge or IEM has
// no level and no PAFL); the names and numbers are those of net/records/mixerparameters.h.
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/channelstripkey.h"
#include "net/records/inputconfigurationsettings.h"
#include "net/records/mixerconfigurationsettings.h"
#include "net/records/mixerparameters.h"

#include <QMutex>
#include <string>

class cSoftControlAssignmentHelpers
{
public:
    static constexpr int kNameSize = 128;

    // The shared instance; a new one takes its copies of the configurations from the local unit's
    // discovery object. The soft control manager destroys it with itself, so the next manager
    // (a restart, a new surface) starts from the configurations then in force.
    static cSoftControlAssignmentHelpers* Instance();
    static void DestroyInstance();

    void SetMixerConfiguration(const sMixerConfigurationSettings& configuration);
    void SetInputConfiguration(const sInputConfigurationSettings& configuration);
    // Copy the configurations from the local unit's discovery object (when there is one).
    void UpdateMixerConfiguration();
    void UpdateInputConfiguration();
    sMixerConfigurationSettings GetMixerConfiguration() const;

    // The first input of a stereo-linked pair (input - 1 for the odd side), else the input; inputs
    // of 48 or more come back unchanged.
    UBYTE GetFirstChannelOfPair(UBYTE input) const;
    sChannelStripKey ResolveStereoLinkedChannel(sChannelStripKey key) const;
    // The offset added to a parameter base of the channel's type.
    UWORD GetChannelParameterOffset(sChannelStripKey key) const;
    // The name of the channel's mixer object, empty when there is none.
    std::string NetObjectName(sChannelStripKey key) const;
    void GetNetObjectName(char* out, sChannelStripKey key) const;
    // The source's mixer object when the send is valid, else empty.
    std::string SendGainNetObjectName(sChannelStripKey channel, sChannelStripKey mix) const;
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
    // The metering parameter point of the first or second tap meter of a tap-delay program on
    // unit 0-7; 0 for other programs (a unit above 7 is reported).
    UWORD GetTapDelayMeterParameter(ULONG programType, UBYTE unit, bool first) const;

    // The local unit's name prefix followed by `name`.
    static void PrefixedName(char* out, const char* name);

private:
    enum eParameterKind
    {
        KIND_MUTE,
        KIND_PAFL,
        KIND_GAIN,
    };
    UWORD ChannelParameter(sChannelStripKey key, eParameterKind kind) const;
    // Groups, auxes, mains and matrices: the mixes of the "Mix Mixer".
    static bool IsBusType(eChannelStripType type)
    {
        return IsMixTypeValue(type) && type != STRIP_MONO_FX_SEND && type != STRIP_STEREO_FX_SEND;
    }
    static bool IsMixTypeValue(eChannelStripType type) { return type >= STRIP_MONO_GROUP && type <= STRIP_STEREO_MATRIX; }
    bool IsMixType(eChannelStripType type) const { return type >= STRIP_MONO_GROUP && type <= STRIP_STEREO_MATRIX; }

    mutable QMutex mConfigurationLock; // guards the two configurations
    sMixerConfigurationSettings mMixerConfiguration;
    sInputConfigurationSettings mInputConfiguration;
};
