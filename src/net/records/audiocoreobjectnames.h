// The network names of the audio core's single objects of the shared processing kinds (a digital
// attenuator, a high-pass filter, the PEQ attributes), the one place they are written. The audio
// core builds them under these names; the scenes, the audio and processing pages, the show
// archivers and the editor's links name them from here. Their parameters are their kind's. The
// names are the wire's.
#pragma once

struct sAudioCoreObjectNames
{
    static constexpr char kTalkbackAttenuator[] = "Talkback Digital Attenuator";
    static constexpr char kExternalTalkAttenuator[] = "External Talk To PAFL Digital Attenuator";
    static constexpr char kTalkbackHighpassFilter[] = "Talkback Highpass Filter";
    static constexpr char kInputPEQAttributes[] = "Input Type PEQ Attributes";
    static constexpr char kMixPEQAttributes[] = "Mix Type PEQ Attributes";
};
