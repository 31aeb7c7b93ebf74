// What copy, paste and reset need to know about channels: whether a channel exists in the current
// configuration, whether it is stereo, which source feeds it and whether that source is a preamp,
// and the network object name (without unit prefix) of each processing block of a channel. The
// configurations are read from the local unit's discovery object at each call.
//
// A process-wide helper: Instance makes it on first use, the surface model points it at the
// channel source look-up (SetChannelMapper) and DestroyInstance ends it. Until the look-up is set,
// inputs and mixes read as having no source.
#pragma once

#include "model/selection/channelsourcelookup.h"
#include "net/records/channelstripkey.h"

#include <QMutex>

enum eCopyPasteResetDataType : int
{
    CPR_DATA_NONE = 0,
    CPR_DATA_PREAMP = 1,
    CPR_DATA_DIGITAL_ATTENUATOR = 2,
    CPR_DATA_HPF = 3,
    CPR_DATA_GATE = 4,
    CPR_DATA_GATE_SCF = 5,
    CPR_DATA_PEQ = 6,
    CPR_DATA_GEQ = 7,
    CPR_DATA_COMPRESSOR = 8,
    CPR_DATA_COMPRESSOR_SCF = 9,
    CPR_DATA_DELAY = 10,
    CPR_DATA_DIRECT_OUT = 11,
    CPR_DATA_MIX_ASSIGNMENTS = 12,
    CPR_DATA_MIDI_STRIP = 13,
};

class cCopyPasteResetHelpers
{
public:
    // Buffers handed to the name functions hold at least this many bytes.
    static constexpr int kNameSize = 64;

    static cCopyPasteResetHelpers* Instance();
    static void DestroyInstance();

    void SetChannelMapper(const cChannelSourceLookup* mapper) { mChannelMapper = mapper; }
    const cChannelSourceLookup* GetChannelMapper() const { return mChannelMapper; }

    bool ChannelExists(sChannelStripKey key) const;
    bool IsStereoChannel(sChannelStripKey key) const;
    sAudioSource GetChannelAudioSource(sChannelStripKey key) const;
    bool HasPreamp(sChannelStripKey key) const;
    static const char* GetMixTypeName(eChannelStripType type);

    // Each fills `name` (kNameSize bytes) and returns true, or writes "" and returns false.
    bool GetDataNetObjectName(eCopyPasteResetDataType dataType, sChannelStripKey key, bool right, char* name) const;
    bool GetPreampNetObjectName(sChannelStripKey key, bool right, char* name) const;
    static bool GetDigitalAttenuatorNetObjectName(sChannelStripKey key, bool right, char* name);
    static bool GetHPFNetObjectName(sChannelStripKey key, char* name);
    static bool GetGateNetObjectName(sChannelStripKey key, char* name);
    static bool GetGateSCNetObjectName(sChannelStripKey key, char* name);
    static bool GetPEQNetObjectName(sChannelStripKey key, bool right, char* name);
    static bool GetGEQNetObjectName(sChannelStripKey key, bool right, char* name);
    static bool GetCompressorNetObjectName(sChannelStripKey key, bool right, char* name);
    static bool GetCompressorSCNetObjectName(sChannelStripKey key, bool right, char* name);
    static bool GetDelayNetObjectName(sChannelStripKey key, bool right, char* name);
    static bool GetDirectOutNetObjectName(sChannelStripKey key, bool right, char* name);
    static bool GetMixAssignmentsNetObjectName(char* name);
    static bool GetMIDIStripNetObjectName(sChannelStripKey key, char* name);

private:
    cCopyPasteResetHelpers() = default;

    const cChannelSourceLookup* mChannelMapper = nullptr;
};
