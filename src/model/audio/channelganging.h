// "Channel Ganging": 8 gangs, each tying up to eight channels of one strip type together so that
// chosen attributes move together. For every gang it links the processing objects of the members
// to those of the gang's leader (its first member that qualifies) through two-way parameter links,
// and copies the leader's mixer settings (fader, mute, pans, routing) to the members once when the
// gang is made; the input and mix mixers ask it whether a channel is ganged, to move the members
// of a fader, mute, pan or routing change together.
//
// Parameters 0-7 (methods 0x1000-0x1007): gang 0-7 as 22 bytes: strip type (0 unused, 1 input,
// 2-5, 10, 11 the mix types; another is stored and reported when the gang is linked), the 8
// members (0-based channel, taken modulo 48 in an input gang, or mix number within the type; 255
// empty), the 13 attribute flags (0/1, any other byte read as on). Methods: 11 answers the status (version 1, then the
// 8 gangs, 177 bytes), 10 applies a status, 14 applies it unless the ganging's scene-safe or
// recall-filter flag is set.
//
// Links are made by name ("Compressor, Input Channel %02d", "Parametric EQ, %s Channel %02d %s",
// ...) with the system builder. A link whose object does not exist (yet) is dropped by the
// builder with a trace, so a missing processing object never holds up the builder's queue; the
// rest of the gang stays linked. Right channels of stereo-linked input pairs are never members: a
// written gang that names one is stored without it and informed as stored (to the writer too).
//
// While ganging is suspended (the editor mirrors a connected unit's ganging), no link is made or
// removed and the mixers are told nothing is ganged; gang writes are still stored.
//
// cChannelGangingMaster keeps the table in battery-backed memory: marker 0xAB2A, 8 gangs of 28
// bytes, marker 0x31CE; a wrong marker resets every gang (type 0, no members, only the fader and
// mute flags set). Everything runs on the message pump.
#pragma once

#include "model/audio/channelganginginterface.h"
#include "net/core/netobject.h"
#include "net/core/vxtypes.h"
#include "net/records/audiocoreobjectnames.h"
#include "net/records/inputconfigurationsettings.h"
#include "net/records/mixerconfigurationsettings.h"

#include <memory>

class cBatteryBackedSRAMManager;

class cChannelGangingBase : public cNetObject, public cChannelGangingInterface
{
public:
    static constexpr auto& kObjectName = sChannelGangingParameters::kObjectName;
    static constexpr UWORD kGangRecordSize = 1 + sChannelGang::kNumberOfMembers + sChannelGang::kNumberOfAttributes;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusSize = 1 + kNumberOfGangs * kGangRecordSize;
    static constexpr UBYTE kLink = 0;
    static constexpr UBYTE kUnlink = 255;
    static constexpr UBYTE kNumberOfInputs = 48;

    // `configuration` and `stereoLinks`: the box's current records, read again on every change.
    cChannelGangingBase(const sMixerConfigurationSettings* configuration, const sInputConfigurationSettings* stereoLinks);
    ~cChannelGangingBase() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    // --- cChannelGangingInterface ---------------------------------------------------------------
    bool IsInputChannelGanged(UBYTE channel) const override;
    UBYTE GetInputGangNumber(UBYTE channel) const override;
    bool IsMixChannelGanged(UBYTE bus) const override;
    UBYTE GetMixGangNumber(UBYTE bus) const override;
    const sChannelGang* GetGang(UBYTE gang) const override;
    void SetInputMixer(cInputMixer* mixer) override { mInputMixer = mixer; }
    void SetMixMixer(cMixMixer* mixer) override { mMixMixer = mixer; }

    // --- The remote parameter link of ganging ---------------------------------------------------
    bool IsGangingSuspended() const { return mSuspended; }
    void SetGangingSuspended(bool suspended) { mSuspended = suspended; }
    void RelinkAllGangs();
    void UnlinkAllGangs();

    // --- The audio core --------------------------------------------------------------------------
    // The mixer configuration changed: the copy is taken again and every mix gang linked again,
    // so members whose mixes now exist are tied in.
    void MixerConfigurationChanged();
    // The stereo links changed: input gangs lose the right channels of linked pairs.
    void InputConfigurationChanged();
    // The ganging's scene-safe and recall-filter flags (byte 7 of the general record).
    void SetSceneSafe(UBYTE flag) { mSceneSafe = flag; }
    void SetRecallFilter(UBYTE flag) { mRecallFilter = flag; }

    // Links (kLink) or unlinks (kUnlink) the members of a gang to its leader.
    void LinkGang(UBYTE gang, UBYTE unlink);

protected:
    // The table lives where the master puts it (battery-backed memory) or in the base's own array.
    void UseTable(sChannelGang* table) { mGangs = table; }
    static void ResetGang(sChannelGang& gang);

private:
    // Stores a gang written to its parameter and links it again; whether members were dropped (the
    // gang as stored is then told, to the writer of `cause` too).
    bool SetGang(UBYTE gang, const sChannelGang& record, const cVXNetMessage* cause);
    void SetStatus(const cVXNetMessage& message);
    void GetStatus(const cVXNetMessage& request);
    void LinkProcessing(UBYTE unlink, UBYTE gang, UBYTE leader, UBYTE member);
    void CopyMixerSettings(const sChannelGang& gang, UBYTE leader, UBYTE member);
    // Empties the member slots that are right channels of stereo-linked input pairs; whether any was.
    bool DropLinkedRightChannels(sChannelGang& gang) const;
    bool IsRightOfLinkedPair(UBYTE member) const;
    static sChannelGang ReadGang(const cVXNetMessage& message, UWORD offset);
    static void WriteGang(const sChannelGang& gang, UBYTE* bytes);
    static bool SameGang(const sChannelGang& a, const sChannelGang& b);
    // Tells the gang as stored by the bus's rule (cNetObject::InformValue).
    void InformGang(UBYTE gang, const cVXNetMessage* cause = nullptr);

    sChannelGang mOwnGangs[kNumberOfGangs];
    sChannelGang* mGangs = mOwnGangs;
    const sMixerConfigurationSettings* mCurrentConfiguration;
    sMixerConfigurationSettings mConfiguration;
    const sInputConfigurationSettings* mStereoLinks;
    cInputMixer* mInputMixer = nullptr;
    cMixMixer* mMixMixer = nullptr;
    UBYTE mSceneSafe = 0;
    UBYTE mRecallFilter = 0;
    bool mSuspended = false;
};

class cChannelGangingMaster : public cChannelGangingBase
{
public:
    static constexpr UWORD kStartMarker = 0xAB2A;
    static constexpr UWORD kEndMarker = 0x31CE;

    struct __attribute__((packed)) sState
    {
        UWORD mStartMarker;
        sChannelGang mGangs[kNumberOfGangs];
        UWORD mEndMarker;
    };

    cChannelGangingMaster(cBatteryBackedSRAMManager* sram, const sMixerConfigurationSettings* configuration,
                          const sInputConfigurationSettings* stereoLinks);
    ~cChannelGangingMaster() override;

private:
    sState* mState = nullptr;
    std::unique_ptr<sState> mOwnState;
};

static_assert(sizeof(cChannelGangingMaster::sState) == 228, "the battery-backed record");
