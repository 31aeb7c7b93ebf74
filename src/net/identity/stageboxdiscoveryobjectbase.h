// The discovery object of a mix rack ("Torv Box Identification"): after the identification it
// mirrors the unit's mixer configuration, its input configuration and two rows of 20 channel
// mapper values (talkback and signal-generator assignments), and ties its one-byte value to the
// unit's MIDI setting.
//
// Parameters: 0 the one-byte value; 1 the unit name; 2 the mixer configuration and a flag byte
// (10 bytes); 3 the input configuration (24 bytes); 4 the link trigger (1 byte); 5 to 24 row A;
// 25 to 44 row B (1 byte each).
//
// The first mixer configuration completes the identification (IdentificationComplete); a later
// one that differs from the stored one is a change (MixerConfigurationReceived). Input
// configurations that differ are passed on only after the first mixer configuration. What the unit
// sends (the configurations, the rows) is stored and told to the other subscribers by the bus
// rule; the same again changes and tells nothing.
#pragma once

#include "net/core/parameteraddress.h"
#include "net/identity/discoveryobjectbase.h"
#include "net/records/inputconfigurationsettings.h"
#include "net/records/mixerconfigurationsettings.h"

class cStageBoxDiscoveryObjectBase : public cDiscoveryObjectBase
{
public:
    static constexpr UWORD kNumberOfParameters = 45;
    static constexpr int kRowLength = 20;
    static constexpr UWORD kMixerConfigurationRequestMethod = 0x102;
    static constexpr UWORD kInputConfigurationRequestMethod = 0x103;
    static constexpr cParameterMethod kMixerConfigurationMethod = MethodOf(cParameterIndex(2));
    static constexpr cParameterMethod kInputConfigurationMethod = MethodOf(cParameterIndex(3));
    static constexpr cParameterMethod kLinkTriggerMethod = MethodOf(cParameterIndex(4));
    static constexpr cParameterMethod kRowAMethod = MethodOf(cParameterIndex(5));
    static constexpr cParameterMethod kRowBMethod = MethodOf(cParameterIndex(25));
    // The mixer configuration and its flag byte.
    static constexpr UWORD kMixerConfigurationMessageLength = sMixerConfigurationSettings::kMessageSize + 1;

    cStageBoxDiscoveryObjectBase(const char* name, const char* namePrefix, bool inTickList, bool seekNow);
    ~cStageBoxDiscoveryObjectBase() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;
    void NameReceived(const cVXNetMessage& message) override;

    virtual void MixerConfigurationReceived() = 0;
    virtual void InputConfigurationReceived() = 0;
    virtual void IdentificationComplete() = 0;

    // Asks the unit to take a configuration (method 0x102, nine bytes and a zero byte). The stored
    // copy changes only when the unit reports its new configuration.
    void SendMixerConfiguration(const sMixerConfigurationSettings& configuration);
    // Asks the unit to take an input configuration (method 0x103) when it differs from the stored one.
    void SendInputConfiguration(const sInputConfigurationSettings& configuration);
    // Rows A and B: store the value (index 0 to 19) and tell it to every subscriber of its
    // parameter, unchanged too (a request to the unit's channel mapper).
    void SetRowAValue(UBYTE index, UBYTE value);
    void SetRowBValue(UBYTE index, UBYTE value);
    UBYTE GetRowAValue(UBYTE index) const { return index < kRowLength ? mRowA[index] : 0; }
    UBYTE GetRowBValue(UBYTE index) const { return index < kRowLength ? mRowB[index] : 0; }

    // Links parameter 5 of the identification object (the link trigger) to parameter 4.
    void LinkTrigger();
    // Links the configurations, the channel mapper rows and the MIDI setting of the unit.
    void LinkAll();

    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mMixerConfiguration; }
    UBYTE GetMixerConfigurationFlag() const { return mMixerConfigurationFlag; }
    const sInputConfigurationSettings& GetInputConfiguration() const { return mInputConfiguration; }
    UBYTE GetMainMixMode() const { return mMixerConfiguration.mMainMixMode; }
    bool IsWaitingForFirstConfiguration() const { return mFirstConfiguration; }

protected:
    void FinishIdentification(const cVXNetMessage& reply) override;

private:
    void MixerConfigurationMessage(const cVXNetMessage& message);
    void InputConfigurationMessage(const cVXNetMessage& message);
    void SetRowValue(UBYTE* row, cParameterMethod baseMethod, UBYTE index, UBYTE value);
    // Parameter 2 as stored, into the first kMixerConfigurationMessageLength bytes of `into`: the
    // configuration in its message form and the flag byte (a subscriber's answer, a tell).
    void PackMixerConfiguration(cVXNetMessage& into) const;

    bool mFirstConfiguration = true;
    sMixerConfigurationSettings mMixerConfiguration {};
    UBYTE mMixerConfigurationFlag = 0;
    sInputConfigurationSettings mInputConfiguration {};
    UBYTE mRowA[kRowLength] {};
    UBYTE mRowB[kRowLength] {};
};
