// The "Channel Mapper" as the rest of the model sees it: the audio patch's source tables (which
// source feeds each input channel, insert return, mix bus input, output socket and effect input)
// with the mixer and input configurations they are read against, and the look-ups other objects
// make. Each table entry is an sAudioSource (type, number); unpatched is {16, 0}.
//
// A table lives in battery-backed memory, eight bytes an entry (32-bit type in the machine's byte
// order, the number, three padding bytes); on the network an entry travels as two bytes (type,
// number).
#pragma once

#include "net/core/netobject.h"
#include "net/records/audiosource.h"
#include "net/records/channelmapperparameters.h"
#include "net/records/channelstriptype.h"
#include "net/records/inputconfigurationsettings.h"
#include "net/records/mixerconfigurationsettings.h"

#include <array>

// A table of sources in battery-backed memory (or memory of the mapper's own).
class cAudioSourceTable
{
public:
    static constexpr std::size_t kEntryBytes = 8;

    void Attach(UBYTE* bytes, UBYTE entries)
    {
        mBytes = bytes;
        mEntries = entries;
    }
    UBYTE Size() const { return mEntries; }
    // Entry `index`; {16, 0} past the end.
    sAudioSource Get(UBYTE index) const;
    void Set(UBYTE index, const sAudioSource& source);

private:
    UBYTE* mBytes = nullptr;
    UBYTE mEntries = 0;
};

// The mapper's tables in the order of their battery-backed blocks.
enum eMapperTable : UBYTE
{
    MAPPER_INPUT_CHANNELS = 0,
    MAPPER_INPUT_INSERT_RETURNS,
    MAPPER_MIX_EXTERNAL_FIRST,                            // mono groups, then the other six mix types
    MAPPER_MIX_INSERT_FIRST = MAPPER_MIX_EXTERNAL_FIRST + 7,
    MAPPER_LOCAL_OUTPUTS = MAPPER_MIX_INSERT_FIRST + 7,
    MAPPER_WEDGE_INPUT,
    MAPPER_EFFECT_INPUTS,
    MAPPER_IEM_INPUTS,
    MAPPER_REMOTE_OUTPUTS,
    MAPPER_IO_PORT_OUTPUTS,
    kNumberOfMapperTables
};

// The mix types of the mix tables, in table order.
inline constexpr int kNumberOfMapperMixTypes = 7;

class cChannelMapperBase : public cNetObject, public sChannelMapperParameters
{
public:
    static constexpr UBYTE kNumberOfInputChannels = 48;
    static constexpr UBYTE kNumberOfMixBuses = 20;
    static constexpr UBYTE kMainEntries = 3;

    cChannelMapperBase(const char* name, UWORD numberOfParameters, bool inTickList);
    ~cChannelMapperBase() override;

    // The source of input channel 0-47; above 47 "ChannelNumber out-of-range" and {16, 0}.
    sAudioSource GetInputChannelSource(UBYTE channel) const;
    // The source patched to the external input of output bus `bus` (the number a stereo pair's
    // table holds for both sides); {16, 0} when there is none.
    sAudioSource GetExternalAudioSourceFromMixNumber(UBYTE bus) const;
    // Whether a mix source (types 8-14, 17-23) names a mix of the configuration.
    bool ValidateMixTypeAndNumber(const sAudioSource& source) const;
    // The output bus of a valid mix source (both sides counted for the stereo types).
    UBYTE GetNumberOfMixChannel(const sAudioSource& source) const;

    const cAudioSourceTable& GetTable(eMapperTable table) const { return mTables[table]; }
    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mMixerConfiguration; }
    const sInputConfigurationSettings& GetInputConfiguration() const { return mInputConfiguration; }

    // The strip type of mix table `type` (0-6) and the mix tables' sizes.
    static eChannelStripType MixTableStripType(int type);
    static UBYTE MixTableEntries(int type);
    static bool IsStereoMixTable(int type);
    // How many entries of mix table `type` the configuration uses.
    UBYTE ConfiguredMixEntries(int type) const;
    // The first output bus of entry `entry` of mix table `type` (255: none).
    UBYTE MixTableBus(int type, UBYTE entry) const;
    // The mix table and entry of output bus `bus`, and whether the bus is the right side of a pair;
    // false beyond the configured buses.
    bool FindMixTableEntry(UBYTE bus, int& type, UBYTE& entry, bool& right) const;

protected:
    std::array<cAudioSourceTable, kNumberOfMapperTables> mTables;
    sMixerConfigurationSettings mMixerConfiguration {};
    sInputConfigurationSettings mInputConfiguration {};
};
