// The network names of the channels' processing objects, the one place they are written. The input
// channels, the mix channels and the audio core build their objects and intermediates under these
// names; the ganging, the scenes, copy and paste, the channel selector, the surface strips, the
// pages and the editor's links name them from here. The names are the wire's.
#pragma once

#include "net/core/stringutil.h"

#include <cstdio>
#include <string>

struct sChannelProcessingNames
{
    // An input channel's objects: the format takes the input's number, from 1.
    static constexpr char kInputAttenuator[] = "Digital Attenuator Input Channel %02d";
    static constexpr char kInputHighpassFilter[] = "Highpass Filter Input Channel %02d";
    static constexpr char kInputGateFilter[] = "SCF Gate, Input Channel %02d";
    static constexpr char kInputGate[] = "Gate, Input Channel %02d";
    static constexpr char kInputPEQ[] = "Parametric EQ, Input Channel %02d";
    static constexpr char kInputCompressorFilter[] = "SCF Comp, Input Channel %02d";
    static constexpr char kInputCompressor[] = "Compressor, Input Channel %02d";
    static constexpr char kInputDirectOutput[] = "Direct Output, Input Channel %02d";
    static constexpr char kInputInsert[] = "Insert, Input Channel %02d";
    static constexpr char kInputGateKey[] = "Gate side chain source, Input Channel %02d";
    static constexpr char kInputCompressorKey[] = "Compressor side chain source, Input Channel %02d";
    static constexpr char kInputDelay[] = "Delay, Input Channel %02d";

    // A mix bus's objects: the format takes the bus's type word, its number from 1 and its side
    // word ("Left", "Right", or empty for a mono bus).
    static constexpr char kMixAttenuator[] = "Digital Attenuator, %s Channel %02d %s";
    static constexpr char kMixPEQ[] = "Parametric EQ, %s Channel %02d %s";
    static constexpr char kMixGEQ[] = "Graphic EQ, %s Channel %02d %s";
    static constexpr char kMixCompressorFilter[] = "SCF Comp, %s Channel %02d %s";
    static constexpr char kMixCompressor[] = "Compressor, %s Channel %02d %s";
    static constexpr char kMixInsert[] = "Insert, %s Channel %02d %s";
    static constexpr char kMixDelay[] = "Mix Delay, %s Channel %02d %s";
    // A send slot's source select: the format takes the bus's type word ("Unused" for a slot no bus
    // uses), its number from 1 and its side word.
    static constexpr char kSendSourceSelect[] = "Send Source Select, %s %02d %s";
    // The mix bus's key source: the format takes the mix slot, from 1.
    static constexpr char kMixCompressorKey[] = "Compressor side chain source, Mix Channel %02d";

    // An FX return's equaliser: the format takes the return's number from 1 and the side word.
    static constexpr char kFXReturnPEQ[] = "Parametric EQ, FX Return %02d %s";
    static constexpr char kFXReturnPEQIntermediate[] = "Parametric EQ, FX Return %02d - Intermediate";

    // The shared delay objects of all inputs and of all mix buses (stored and recalled whole).
    static constexpr char kSharedInputDelay[] = "Input Delay";
    static constexpr char kSharedMixDelay[] = "Mix Delay";
    // A PFL bus's delay: the format takes the bus's number, from 1.
    static constexpr char kPFLDelayFormat[] = "PFL %02d Delay";

    // The intermediates. An input's is named after its (left) input's object with the suffix; a mix
    // bus's after the kind and the mix slot (from 1).
    static constexpr char kIntermediateSuffix[] = " - Intermediate";
    static constexpr char kMixIntermediate[] = "%s, Mix Channel %02d - Intermediate";
    static constexpr char kPEQKind[] = "Parametric EQ";
    static constexpr char kCompressorFilterKind[] = "SCF Comp";
    static constexpr char kGEQKind[] = "Graphic EQ";
    static constexpr char kCompressorKind[] = "Compressor";
    static constexpr char kInsertKind[] = "Insert";
    static constexpr char kDelayKind[] = "Delay";

    static constexpr int kNameSize = 96;

    // `format` is one of the formats above that take one number.
    static std::string Numbered(const char* format, int number) { return vx::NumberedName(format, number); }

    // `format` is one of the input formats above.
    static std::string InputName(const char* format, int input) { return Numbered(format, input); }

    static std::string InputIntermediateName(const char* format, int input)
    {
        return InputName(format, input) + kIntermediateSuffix;
    }

    // `format` is one of the mix formats above; a null type or side is empty.
    static std::string MixName(const char* format, const char* type, int number, const char* side)
    {
        char name[kNameSize];
        std::snprintf(name, sizeof name, format, type ? type : "", number, side ? side : "");
        return name;
    }

    // `kind` is one of the kind words above.
    static std::string MixIntermediateName(const char* kind, int slot)
    {
        char name[kNameSize];
        std::snprintf(name, sizeof name, kMixIntermediate, kind, slot);
        return name;
    }

    static std::string FXReturnPEQName(int fxReturn, const char* side)
    {
        char name[kNameSize];
        std::snprintf(name, sizeof name, kFXReturnPEQ, fxReturn, side);
        return name;
    }

    static std::string FXReturnPEQIntermediateName(int fxReturn)
    {
        return vx::NumberedName(kFXReturnPEQIntermediate, fxReturn);
    }
};
