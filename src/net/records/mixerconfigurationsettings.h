// The mix-bus configuration of a console: how many mono and stereo groups, FX sends, auxes and
// matrices it runs and which main mix mode. A plain nine-byte record passed by value; copying,
// assignment and comparison work byte by byte.
//
// Two bus numberings derive from it:
// - the output buses (no FX sends): mono groups, stereo groups (two buses each), mono auxes,
//   stereo auxes (two each), the main bus slots (0, 2 or 4), mono matrices, stereo matrices
//   (two each); see GetChannelStripTypeForBus, GetMixNumberForBus, GetNumberOfMixChannel;
// - the mixes of the audio engine (FX sends included, no matrices): mono groups, stereo groups,
//   mono FX sends, mono auxes, stereo FX sends, stereo auxes, mains; see GetBusNumberForMix.
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/channelstripkey.h"

#include <QMetaType>

class cVXNetMessage;
class QTextStream;

enum eMainMixMode : UBYTE
{
    MAIN_MIX_NONE = 0,     // "None"
    MAIN_MIX_LR = 1,       // "LR"
    MAIN_MIX_LR_MSUM = 2,  // "LR+Msum"
    MAIN_MIX_LR_M = 3,     // "LR+M"
    MAIN_MIX_LCR = 4,      // "L C R"
};

struct sMixerConfigurationSettings
{
    static constexpr int kMessageSize = 9;
    static constexpr UBYTE kTextVersion = 1;
    static constexpr UBYTE kInvalidNumber = 255;
    static constexpr int kMaxFXSends = 8;
    static constexpr int kMaxSendBuses = 30;
    static constexpr int kMaxMixOutputs = 20;

    // Record bytes 0 to 8, in this order.
    UBYTE mNumberOfMonoGroups = 0;      // MG
    UBYTE mNumberOfStereoGroups = 0;    // SG
    UBYTE mNumberOfMonoFXSends = 0;     // MFx
    UBYTE mNumberOfStereoFXSends = 0;   // SFx
    UBYTE mNumberOfMonoAuxes = 0;       // MA
    UBYTE mNumberOfStereoAuxes = 0;     // SA
    UBYTE mMainMixMode = MAIN_MIX_NONE; // MC, an eMainMixMode
    UBYTE mNumberOfStereoMatrices = 0;  // SM
    UBYTE mNumberOfMonoMatrices = 0;    // MM

    bool operator==(const sMixerConfigurationSettings& other) const = default;

    // Counts ----------------------------------------------------------------------------------
    // Channels of a type (groups, auxes, mains, matrices); 255 for wedge and IEM, 255 with a
    // report for any other type.
    UBYTE GetNumberOfChannels(eChannelStripType type) const;
    // Main bus slots of a mode: 0, 2, 4, 4, 4; another mode reports and gives 0.
    UBYTE GetNumberOfMainMixChannels(int mode) const;
    UBYTE GetNumberOfMainMixChannels() const { return GetNumberOfMainMixChannels(mMainMixMode); }
    // Main channels in use for the current mode: 0, 2, 3, 3, 3.
    UBYTE GetNumberOfActiveMainMixChannels() const;
    bool DoesMixChannelExist(eChannelStripType type, UBYTE number) const;
    // Send buses of the engine: MG + MFx + MA + 2 (SG + SFx + SA) + main bus slots.
    UBYTE GetNumberOfMixBuses() const;
    // Output buses: MG + MA + MM + 2 (SG + SA + SM) + main bus slots.
    UBYTE GetNumberOfMixOutputs() const;

    // Output-bus numbering --------------------------------------------------------------------
    // STRIP_NONE for a bus beyond the last block.
    eChannelStripType GetChannelStripTypeForBus(UBYTE bus) const;
    UBYTE GetMixNumberForBus(UBYTE bus) const;
    // First output bus of a mix; 255 when it does not exist.
    UBYTE GetNumberOfMixChannel(eChannelStripType type, UBYTE number) const;
    bool IsBusStereo(UBYTE bus) const;
    // "Mono Group" ... "Stereo Matrix"; nullptr beyond the last block.
    const char* GetBusTypeName(UBYTE bus) const;
    // "Left" or "Right" for a bus of a stereo mix, "" for a mono one, nullptr beyond the last block.
    const char* GetBusSideName(UBYTE bus) const;

    // Engine mix numbering --------------------------------------------------------------------
    UBYTE GetBusNumberForMix(eChannelStripType type, UBYTE number) const;

    // Overloads for a channel strip key.
    bool DoesMixChannelExist(sChannelStripKey key) const { return DoesMixChannelExist(key.mStripType, key.mStripNumber); }
    UBYTE GetNumberOfMixChannel(sChannelStripKey key) const
    {
        return GetNumberOfMixChannel(key.mStripType, key.mStripNumber);
    }
    UBYTE GetBusNumberForMix(sChannelStripKey key) const { return GetBusNumberForMix(key.mStripType, key.mStripNumber); }

    // At most 8 FX sends, 30 send buses and 20 output buses.
    bool IsValid() const;

    // Message form: MG, SG, MFx, SFx, MA, SA, MM, SM, MC ------------------------------------
    // Reads the nine bytes from payload offset 0 and returns 9. A payload shorter than nine bytes
    // is reported and refused: the record stays as it was and the result is 0.
    int UnpackMessage(const cVXNetMessage& message);
    // Writes the nine bytes at the offset and returns the offset after them. When they do not
    // fit into the payload nothing is written (reported) and the offset comes back unchanged.
    UWORD PackMessage(cVXNetMessage& message, UWORD offset) const;
    // Sets the payload length to nine and packs at offset 0.
    void ToMessage(cVXNetMessage& message) const;

    // Text form: the version line "1", then the nine bytes in record order, one decimal number
    // a line -------------------------------------------------------------------------------------
    void WriteToText(QTextStream& stream) const;
    // Reads the version line and, for version 1, the nine values; another version is reported
    // ("Invalid Version Number") and leaves the record unchanged (result false). A line that is
    // not a number reads as 0.
    bool ReadFromText(QTextStream& stream);
};

static_assert(sizeof(sMixerConfigurationSettings) == 9, "the record is nine bytes");

Q_DECLARE_METATYPE(sMixerConfigurationSettings)
