// The network name and the parameters of the engine's "MIDI Manager", the one place they are
// written. Every MIDI manager (cMIDIManager, model/midi) has the base methods; the engine's own
// (cStageBoxMIDIManager) adds the selection and the tempo. The managers derive from these tables;
// the engine, the stage-box discovery, the surface, the MIDI page and the editor's link name the
// values from here (the discovery sits below model). The numbers are the wire's methods.
#pragma once

#include "net/core/netmethods.h"
#include "net/core/vxtypes.h"

struct sMIDIManagerParameters
{
    static constexpr UWORD kNumberOfBaseParameters = 4;
    static constexpr UWORD kSceneMethod = PARAMETER_BASE + 0;
    static constexpr UWORD kChannelMethod = PARAMETER_BASE + 1;
    static constexpr UWORD kMIDIDataMethod = PARAMETER_BASE + 2;
    static constexpr UWORD kBaseMIDIDataMethod = PARAMETER_BASE + 3;
};

struct sStageBoxMIDIManagerParameters
{
    static constexpr char kObjectName[] = "MIDI Manager";
    static constexpr UWORD kSelectionMethod = PARAMETER_BASE + sMIDIManagerParameters::kNumberOfBaseParameters;
    static constexpr UWORD kTempoMethod = kSelectionMethod + 1;
    static constexpr UWORD kLastMethod = kTempoMethod;
};
