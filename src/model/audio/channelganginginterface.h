// What the mixers ask of channel ganging ("Channel Ganging"): whether a channel is ganged, in
// which gang, and the gang's record, so that a fader, mute, pan or routing change moves the other
// members too. The ganging master implements it; the input mixer registers itself with it when it
// is built.
//
// Seam: the ganging master is built with the mix side of the model; until then the audio core has
// none and no change is propagated.
#pragma once

#include "net/core/vxtypes.h"

class cInputMixer;

// One gang (28 bytes of battery-backed state).
struct sChannelGang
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

static_assert(sizeof(sChannelGang) == 28);

class cChannelGangingInterface
{
public:
    static constexpr UBYTE kNumberOfGangs = 8;
    static constexpr SLONG kInputGangType = 1;

    virtual ~cChannelGangingInterface() = default;

    // False while ganging is suspended; else whether the channel is a member of an input gang.
    virtual bool IsInputChannelGanged(UBYTE channel) const = 0;
    // The first input gang that has the channel as member (0 with a report when none has).
    virtual UBYTE GetInputGangNumber(UBYTE channel) const = 0;
    // Gang 0-7, or null with a report.
    virtual const sChannelGang* GetGang(UBYTE gang) const = 0;
    // The input mixer registers itself (and leaves with null).
    virtual void SetInputMixer(cInputMixer* mixer) = 0;
};
