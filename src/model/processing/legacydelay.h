// The legacy delay objects: "Input Delay" (48 channels), "Mix Delay" (20) and "PFL Delay" (2).
// They accept the scene records of an older format that held all delays of one kind in one
// record and pass the values on, by informing, through one-way links: units, temperature and the
// mute-while-changing flag to "Delay Settings", each channel's time and the common bypass to the
// delay blocks, whose safe and filter flags then decide whether they take them.
//
// Parameters (channels + 4, only ever informed): 0x1000 units, 0x1001 temperature, 0x1002 mute
// while changing, 0x1003 bypass of all channels, 0x1004 + j the time of channel j.
#pragma once

#include "net/core/parameteraddress.h"
#include "model/processing/processingobject.h"
#include "net/records/inputconfigurationsettings.h"
#include "net/records/mixerconfigurationsettings.h"

class cLegacyDelay : public cProcessingObject
{
public:
    enum eMethod : UWORD {
        M_UNITS = 0x1000,
        M_TEMPERATURE = 0x1001,
        M_MUTE_WHILE_CHANGING = 0x1002,
        M_BYPASS = 0x1003,
        M_FIRST_TIME = 0x1004,
    };

    cLegacyDelay(const char* name, UBYTE channels);
    ~cLegacyDelay() override;

    // M_ALL_SET_CURRENT_STORE and M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED read a legacy record;
    // everything else goes to cNetObject.
    void EntrypointMessage(cVXNetMessage& message) override;

    // Adds the links to the delay blocks, or removes them when `unlink` is set.
    virtual void LinkDelays(bool unlink);
    virtual void NewInputConfiguration(const sInputConfigurationSettings& configuration);
    virtual void NewMixerConfiguration(const sMixerConfigurationSettings& configuration);

    UBYTE GetNumberOfChannels() const { return mChannels; }

protected:
    // The three links to "Delay Settings": units, temperature and the kind's mute flag.
    void LinkSettings(cParameterMethod unitsMethod, cParameterMethod muteMethod);
    // Channel j to a delay block: its time and the common bypass.
    void LinkChannel(UBYTE channel, const char* block, bool unlink);

private:
    void SetStatus(cVXNetMessage& message);

    UBYTE mChannels;
};

template <> inline constexpr bool kMethodEnumeration<cLegacyDelay::eMethod> = true;

class cInputLegacyDelay : public cLegacyDelay
{
public:
    explicit cInputLegacyDelay(const sInputConfigurationSettings& configuration);
    // Channels 0 to 47 to "Delay, Input Channel %02d", skipping the second channel of every
    // stereo-linked pair (its intermediate keeps it in step).
    void LinkDelays(bool unlink) override;
    // Takes the new configuration and links again (links of the old one stay).
    void NewInputConfiguration(const sInputConfigurationSettings& configuration) override;

private:
    sInputConfigurationSettings mConfiguration;
};

class cMixLegacyDelay : public cLegacyDelay
{
public:
    explicit cMixLegacyDelay(const sMixerConfigurationSettings& configuration);
    // Walks the mixer configuration and links the first block of each mix.
    void LinkDelays(bool unlink) override;
    void NewMixerConfiguration(const sMixerConfigurationSettings& configuration) override;

private:
    sMixerConfigurationSettings mConfiguration;
};

class cPFLLegacyDelay : public cLegacyDelay
{
public:
    // Links its two channels to "PFL 01 Delay" and "PFL 02 Delay".
    cPFLLegacyDelay();
};
