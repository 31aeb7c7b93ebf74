// What the DCA object ("DCA Levels and Mutes") asks of the mixers it pushes DCA values and listen
// changes to. The input mixer and the four FX return mixers are mixers of the crosspoint base
// (cMixer); the mix mixer, the four FX send mixers and the monitor mixer implement the interfaces
// below and register with the DCA object when they are built (each may be absent: the DCA object
// skips what is missing). Everything is called on the message pump.
//
// Seam: the FX send mixers are built with the effects of the model; they implement
// cDCAFXSendMixer when they arrive (the mix mixer and the monitor mixer implement theirs).
#pragma once

#include "net/core/vxtypes.h"

// Every mixer that applies DCAs to its channels.
class cDCAMixer
{
public:
    virtual ~cDCAMixer() = default;

    // Stores the DCA's level (1/256 dB) and recomputes its member channels.
    virtual void SetDCALevel(UBYTE dca, SWORD level) = 0;
    virtual void SetDCAMute(UBYTE dca, bool mute) = 0;
    virtual void SetDCAListen(UBYTE dca, bool listen) = 0;
    // Switches off (and informs 0 for) every listened channel and DCA copy; listen feeds off.
    virtual void ClearAllListens() = 0;
};

// The mix mixer: groups first (its input side of the listen system), then every other mix.
class cDCAMixMixer : public cDCAMixer
{
public:
    virtual bool IsInputSideListened() const = 0;
    virtual bool IsOutputSideListened() const = 0;
    // Whether a group belongs to the DCA.
    virtual bool IsDCAInUse(UBYTE dca) const = 0;
    virtual void SetInputAFL(bool on) = 0;
    virtual void SetOutputAFL(bool on) = 0;
    // Saves each output-side listen flag and switches the listened ones off (informed 0).
    virtual void SuspendPAFL() = 0;
    // Puts the saved flags back (informed 1, each restored one's monitor-follow flags passed on).
    virtual void RestorePAFL() = 0;
    virtual void SetNoListenActive(bool noListen) = 0;
};

// An FX send mixer (two FX sends).
class cDCAFXSendMixer : public cDCAMixer
{
public:
    virtual bool IsAnyChannelListened() const = 0;
    virtual void SetOutputAFL(bool on) = 0;
    virtual void SuspendPAFL() = 0;
    virtual void RestorePAFL() = 0;
    // The monitor manager: while a monitor source is selected the listen feed is held off.
    virtual void SetListenBusesDisabled(bool disabled) = 0;
};

// The monitor mixer.
class cDCAMonitorMixer
{
public:
    virtual ~cDCAMonitorMixer() = default;

    // The two monitor-follow flags of a channel whose listen came on (or was restored).
    virtual void UpdateMonitorPAFL(bool first, bool second) = 0;
    // Recomputes and writes the listen trim (after every listen status or AFL change).
    virtual void RefreshPFLTrim() = 0;
};
