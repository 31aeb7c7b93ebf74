// The network names of single objects of the audio core, the one place they are written: objects of
// the shared processing kinds (a digital attenuator, a high-pass filter, the PEQ attributes), which
// the audio core builds under these names, and objects of their own class whose users sit below the
// audio core (the class takes its name from here). The scenes, the FX managers, the meters, the
// pages, the show archivers and the editor's links name them from here. The names are the wire's.
#pragma once

struct sAudioCoreObjectNames
{
    static constexpr char kTalkbackAttenuator[] = "Talkback Digital Attenuator";
    static constexpr char kExternalTalkAttenuator[] = "External Talk To PAFL Digital Attenuator";
    static constexpr char kTalkbackHighpassFilter[] = "Talkback Highpass Filter";
    static constexpr char kInputPEQAttributes[] = "Input Type PEQ Attributes";
    static constexpr char kMixPEQAttributes[] = "Mix Type PEQ Attributes";
    static constexpr char kChannelGanging[] = "Channel Ganging";
    static constexpr char kMonitorManager[] = "Monitor Manager";
    static constexpr char kGlobalMeteringSources[] = "Global Metering Sources";
    static constexpr char kMeteringSources[] = "Metering Sources";
    static constexpr char kTalkbackHighpassFilterIntermediate[] = "Talkback Highpass Filter - Intermediate";
};
