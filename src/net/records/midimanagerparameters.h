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
    static constexpr cParameterMethod kSceneMethod = MethodOf(cParameterIndex(0));
    static constexpr cParameterMethod kChannelMethod = MethodOf(cParameterIndex(1));
    static constexpr cParameterMethod kMIDIDataMethod = MethodOf(cParameterIndex(2));
    static constexpr cParameterMethod kBaseMIDIDataMethod = MethodOf(cParameterIndex(3));
};

struct sStageBoxMIDIManagerParameters
{
    static constexpr char kObjectName[] = "MIDI Manager";
    static constexpr cParameterMethod kSelectionMethod
        = MethodOf(cParameterIndex(sMIDIManagerParameters::kNumberOfBaseParameters));
    static constexpr cParameterMethod kTempoMethod = kSelectionMethod + 1;
    static constexpr cParameterMethod kLastMethod = kTempoMethod;
};
