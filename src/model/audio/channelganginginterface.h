// What the mixers ask of channel ganging ("Channel Ganging", cChannelGangingBase): whether a
// channel is ganged, in which gang, and the gang's record, so that a fader, mute, pan or routing
// change moves the other members too. The input mixer and the mix mixer register themselves with
// it when they are built (the ganging copies a leader's settings to the members through them).
#pragma once

#include "model/audio/channelgangingparameters.h"
#include "net/core/vxtypes.h"

class cInputMixer;
class cMixMixer;

// One gang (28 bytes of battery-backed state, at any address).
struct __attribute__((packed)) sChannelGang
{
    static constexpr int kNumberOfMembers = 8;
    static constexpr int kNumberOfAttributes = 13;
    static constexpr UBYTE kEmptySlot = 255;

    // Attribute flags.
    enum eAttribute : UBYTE {
        GANG_TRIM = 0,
        GANG_ATTENUATOR = 1,
        GANG_HIGH_PASS = 2,
        GANG_GATE = 3,
        GANG_PARAMETRIC_EQ = 4,
        GANG_COMPRESSOR = 5,
        GANG_GRAPHIC_EQ = 6,
        GANG_SPARE = 7,
        GANG_DELAY = 8,
        GANG_FADER = 9,
        GANG_MUTE = 10,
        GANG_PANS = 11,
        GANG_ROUTING = 12,
    };

    // The eChannelStripType of the members (0 unused gang, 1 input, mix types 2-5, 10, 11).
    SLONG mChannelStripType = 0;
    // Channel numbers from 0 (the input channel, or the mix number within its type); 255 empty.
    UBYTE mMembers[kNumberOfMembers] = { 255, 255, 255, 255, 255, 255, 255, 255 };
    UBYTE mAttributes[kNumberOfAttributes] = {};
    UBYTE mPadding[3] = {};

    bool HasAttribute(eAttribute attribute) const { return mAttributes[attribute] != 0; }
};

static_assert(sizeof(sChannelGang) == 28 && alignof(sChannelGang) == 1);

class cChannelGangingInterface
{
public:
    static constexpr UBYTE kNumberOfGangs = sChannelGangingParameters::kNumberOfGangs;
    static constexpr SLONG kInputGangType = 1;

    virtual ~cChannelGangingInterface() = default;

    // False while ganging is suspended; else whether the channel is a member of an input gang.
    virtual bool IsInputChannelGanged(UBYTE channel) const = 0;
    // The first input gang that has the channel as member (0 with a report when none has).
    virtual UBYTE GetInputGangNumber(UBYTE channel) const = 0;
    // False while ganging is suspended; else whether the mix bus (its strip type and number within
    // the type) is a member of a gang of that type.
    virtual bool IsMixChannelGanged(UBYTE bus) const = 0;
    // The first gang of the bus's type that has it as member (0 with a report when none has).
    virtual UBYTE GetMixGangNumber(UBYTE bus) const = 0;
    // Gang 0-7, or null with a report.
    virtual const sChannelGang* GetGang(UBYTE gang) const = 0;
    // The mixers register themselves (and leave with null).
    virtual void SetInputMixer(cInputMixer* mixer) = 0;
    virtual void SetMixMixer(cMixMixer* mixer) = 0;
};
