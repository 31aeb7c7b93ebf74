/*
 * Stores audio sources in byte tables and converts between table entries, mix sources and output
 * bus numbers under the current mixer configuration. One constant table of strip types and sizes
 * drives the conversions from entry to bus and from bus to entry; a separate calculation turns a
 * mix source into its bus. The byte tables stay empty until memory is attached to them, and
 * reading one before that gives the unpatched source. Results depend on the configuration copy
 * held at the time of the call, so a bus number should not be kept across a configuration change.
 */
#include "model/channels/channelmapperbase.h"

#include "net/core/errorreport.h"

#include <algorithm>
#include <cstring>

namespace {

// One row per mix type; in a stereo row an entry stands for a left and right pair, so 10 entries
// cover 20 buses.
struct sMapperMixTable
{
    eChannelStripType mStripType;
    UBYTE mEntries;
    bool mStereo;
};

// The row order is fixed: the index is added to MAPPER_MIX_EXTERNAL_FIRST to pick a table, and
// FindMixTableEntry relies on the mains being row 4.
constexpr sMapperMixTable kMapperMixTables[kNumberOfMapperMixTypes] = {
    { STRIP_MONO_GROUP, 20, false },  { STRIP_STEREO_GROUP, 10, true }, { STRIP_MONO_AUX, 20, false },
    { STRIP_STEREO_AUX, 10, true },   { STRIP_MAIN_LR, 3, false },      { STRIP_MONO_MATRIX, 20, false },
    { STRIP_STEREO_MATRIX, 10, true },
};

} // namespace

sAudioSource cAudioSourceTable::Get(UBYTE index) const
{
    if (!mBytes || index >= mEntries)
        return {};
    ULONG type = 0;
    // Copied bytewise because the memory is a plain byte pointer with no promised alignment. Entry
    // 3 starts at byte 24: the type is in 24-27, the number in 28.
    std::memcpy(&type, mBytes + index * kEntryBytes, sizeof type);
    return { static_cast<eAudioSourceType>(type), mBytes[index * kEntryBytes + sizeof type] };
}

void cAudioSourceTable::Set(UBYTE index, const sAudioSource& source)
{
    // A write past the end or to an unattached table is dropped silently, so the caller gets no
    // sign of it.
    if (!mBytes || index >= mEntries)
        return;
    const ULONG type = source.mSourceType;
    UBYTE* entry = mBytes + index * kEntryBytes;
    std::memcpy(entry, &type, sizeof type);
    entry[sizeof type] = source.mSourceNumber;
    // Clearing the padding gives equal sources equal bytes, whatever the memory held before.
    std::memset(entry + sizeof type + 1, 0, kEntryBytes - sizeof type - 1);
}

cChannelMapperBase::cChannelMapperBase(const char* name, UWORD numberOfParameters, bool inTickList)
    : cNetObject(name, numberOfParameters, inTickList, false)
{
    // Events: the two clear-talkback commands.
    MarkParameterKinds({ { P_CLEAR_TALKBACK }, { P_CLEAR_TALKBACK_INFORMING } });
}

cChannelMapperBase::~cChannelMapperBase()
{
    Unregister();
}

eChannelStripType cChannelMapperBase::MixTableStripType(int type)
{
    return type >= 0 && type < kNumberOfMapperMixTypes ? kMapperMixTables[type].mStripType : STRIP_NONE;
}

UBYTE cChannelMapperBase::MixTableEntries(int type)
{
    return type >= 0 && type < kNumberOfMapperMixTypes ? kMapperMixTables[type].mEntries : 0;
}

bool cChannelMapperBase::IsStereoMixTable(int type)
{
    return type >= 0 && type < kNumberOfMapperMixTypes && kMapperMixTables[type].mStereo;
}

UBYTE cChannelMapperBase::ConfiguredMixEntries(int type) const
{
    const sMixerConfigurationSettings& c = mMixerConfiguration;
    int count = 0;
    switch (MixTableStripType(type)) {
    case STRIP_MONO_GROUP: count = c.mNumberOfMonoGroups; break;
    case STRIP_STEREO_GROUP: count = c.mNumberOfStereoGroups; break;
    case STRIP_MONO_AUX: count = c.mNumberOfMonoAuxes; break;
    case STRIP_STEREO_AUX: count = c.mNumberOfStereoAuxes; break;
    // A main mix mode above MAIN_MIX_LCR leaves the mains without usable entries.
    case STRIP_MAIN_LR: count = c.mMainMixMode <= MAIN_MIX_LCR ? c.GetNumberOfActiveMainMixChannels() : 0; break;
    case STRIP_MONO_MATRIX: count = c.mNumberOfMonoMatrices; break;
    case STRIP_STEREO_MATRIX: count = c.mNumberOfStereoMatrices; break;
    default: break;
    }
    // The table size caps the configured count, so 24 configured mono auxes would count as 20. An
    // invalid type gives 0.
    return static_cast<UBYTE>(std::min<int>(count, MixTableEntries(type)));
}

UBYTE cChannelMapperBase::MixTableBus(int type, UBYTE entry) const
{
    // Entries beyond the configured count exist in the table but have no bus; without this check
    // they would be given one belonging to another mix.
    if (entry >= ConfiguredMixEntries(type))
        return sMixerConfigurationSettings::kInvalidNumber;
    const UBYTE bus = mMixerConfiguration.GetNumberOfMixChannel(MixTableStripType(type), entry);
    return bus < kNumberOfMixBuses ? bus : sMixerConfigurationSettings::kInvalidNumber;
}

// The outputs are meaningful only when this returns true: some failing paths leave them untouched,
// others have already written them.
bool cChannelMapperBase::FindMixTableEntry(UBYTE bus, int& type, UBYTE& entry, bool& right) const
{
    if (bus >= mMixerConfiguration.GetNumberOfMixOutputs() || bus >= kNumberOfMixBuses)
        return false;
    const eChannelStripType strip = mMixerConfiguration.GetChannelStripTypeForBus(bus);
    right = false;
    // Handled ahead of the search because STRIP_MAIN_MC has no row of its own. With the first main
    // on bus 14, bus 16 gives entry 2.
    if (strip == STRIP_MAIN_LR || strip == STRIP_MAIN_MC) {
        // The mains are three entries of their own: left, right, the mono or centre main.
        type = 4;
        const UBYTE firstMain = mMixerConfiguration.GetNumberOfMixChannel(STRIP_MAIN_LR, 0);
        entry = static_cast<UBYTE>(bus - firstMain);
        // The subtraction is narrowed to a byte, so a bus below the first main wraps to a large
        // entry and is rejected here too. Entry 3 fails without a report, higher ones with one.
        if (entry >= kMainEntries) {
            if (entry > kMainEntries)
                VX_REPORT_ERROR("Invalid Number: ChannelStripType = %d, ChannelTypeNumber = %d,  MixNumber = %d",
                                static_cast<int>(strip), entry, bus);
            return false;
        }
        return true;
    }
    for (int t = 0; t < kNumberOfMapperMixTypes; ++t) {
        if (kMapperMixTables[t].mStripType != strip)
            continue;
        type = t;
        entry = mMixerConfiguration.GetMixNumberForBus(bus);
        const char* side = mMixerConfiguration.GetBusSideName(bus);
        // The side name may be null, hence the test before the comparison; mono rows never report
        // a right side.
        right = kMapperMixTables[t].mStereo && side && std::strcmp(side, "Right") == 0;
        return entry < kMapperMixTables[t].mEntries;
    }
    return false;
}

sAudioSource cChannelMapperBase::GetInputChannelSource(UBYTE channel) const
{
    // The table would return the unpatched source by itself; this check adds the error report.
    if (channel >= kNumberOfInputChannels) {
        VX_REPORT_ERROR("ChannelNumber out-of-range");
        return {};
    }
    return mTables[MAPPER_INPUT_CHANNELS].Get(channel);
}

sAudioSource cChannelMapperBase::GetExternalAudioSourceFromMixNumber(UBYTE bus) const
{
    int type = 0;
    UBYTE entry = 0;
    bool right = false;
    // The side is found but not passed on, so a caller that needs the right channel of a pair must
    // work out the side itself.
    if (!FindMixTableEntry(bus, type, entry, right))
        return {};
    return mTables[MAPPER_MIX_EXTERNAL_FIRST + type].Get(entry);
}

bool cChannelMapperBase::ValidateMixTypeAndNumber(const sAudioSource& source) const
{
    const sMixerConfigurationSettings& c = mMixerConfiguration;
    const int n = source.mSourceNumber;
    switch (source.mSourceType) {
    case SOURCE_MONO_GROUP_OUTPUTS:
    case SOURCE_MONO_GROUP_INSERT_SENDS:
        return n < c.mNumberOfMonoGroups;
    case SOURCE_STEREO_GROUP_OUTPUTS:
    case SOURCE_STEREO_GROUP_INSERT_SENDS:
        // Stereo sources are numbered by side, two to a pair: with 3 stereo groups, 5 / 2 = 2 is
        // accepted and 6 / 2 = 3 is refused.
        return n / 2 < c.mNumberOfStereoGroups;
    case SOURCE_MONO_AUX_OUTPUTS:
    case SOURCE_MONO_AUX_INSERT_SENDS:
        return n < c.mNumberOfMonoAuxes;
    case SOURCE_STEREO_AUX_OUTPUTS:
    case SOURCE_STEREO_AUX_INSERT_SENDS:
        return n / 2 < c.mNumberOfStereoAuxes;
    case SOURCE_MAIN_OUTPUTS:
    case SOURCE_MAIN_INSERT_SENDS:
        return c.mMainMixMode <= MAIN_MIX_LCR && n < c.GetNumberOfActiveMainMixChannels();
    case SOURCE_MONO_MATRIX_OUTPUTS:
    case SOURCE_MONO_MATRIX_INSERT_SENDS:
        return n < c.mNumberOfMonoMatrices;
    case SOURCE_STEREO_MATRIX_OUTPUTS:
    case SOURCE_STEREO_MATRIX_INSERT_SENDS:
        return n / 2 < c.mNumberOfStereoMatrices;
    case SOURCE_WEDGE:
    case SOURCE_RESERVED_27:
    case SOURCE_RESERVED_28:
    // These types are refused quietly, while types outside the listed ones are also reported.
    case SOURCE_IEM:
        return false;
    default:
        VX_REPORT_ERROR("Not Valid Function for this type of channel");
        return false;
    }
}

// Expects a source that ValidateMixTypeAndNumber accepts. The number is not checked here: with 4
// mono groups, mono group number 4 would give bus 4, which belongs to the stereo groups.
UBYTE cChannelMapperBase::GetNumberOfMixChannel(const sAudioSource& source) const
{
    const sMixerConfigurationSettings& c = mMixerConfiguration;
    const int n = source.mSourceNumber;
    const int monoGroups = c.mNumberOfMonoGroups;
    // Unlike the offsets below, this already includes the source number, so its case adds nothing
    // more.
    const int stereoGroups = monoGroups + n;
    // Each offset is the previous one plus the buses before it, stereo types counting double. With
    // 4 mono groups, 2 stereo groups and 4 mono auxes, mono auxes start at 8 and stereo auxes at
    // 12, so stereo aux number 1 is bus 13.
    const int monoAux = monoGroups + 2 * c.mNumberOfStereoGroups;
    const int stereoAux = monoAux + c.mNumberOfMonoAuxes;
    const int mains = stereoAux + 2 * c.mNumberOfStereoAuxes;
    const int monoMatrices = mains + c.GetNumberOfMainMixChannels();
    const int stereoMatrices = monoMatrices + c.mNumberOfMonoMatrices;
    int bus = 0;
    switch (source.mSourceType) {
    case SOURCE_MONO_GROUP_OUTPUTS:
    case SOURCE_MONO_GROUP_INSERT_SENDS: bus = n; break;
    case SOURCE_STEREO_GROUP_OUTPUTS:
    case SOURCE_STEREO_GROUP_INSERT_SENDS: bus = stereoGroups; break;
    case SOURCE_MONO_AUX_OUTPUTS:
    case SOURCE_MONO_AUX_INSERT_SENDS: bus = monoAux + n; break;
    case SOURCE_STEREO_AUX_OUTPUTS:
    case SOURCE_STEREO_AUX_INSERT_SENDS: bus = stereoAux + n; break;
    case SOURCE_MAIN_OUTPUTS:
    case SOURCE_MAIN_INSERT_SENDS: bus = mains + n; break;
    case SOURCE_MONO_MATRIX_OUTPUTS:
    case SOURCE_MONO_MATRIX_INSERT_SENDS: bus = monoMatrices + n; break;
    case SOURCE_STEREO_MATRIX_OUTPUTS:
    case SOURCE_STEREO_MATRIX_INSERT_SENDS: bus = stereoMatrices + n; break;
    default:
        VX_REPORT_ERROR("Not Valid Function for this type of channel");
        // Bus 0 is also a valid result, so the return value alone does not reveal an unsuitable
        // type.
        return 0;
    }
    // Limits the sum before narrowing: 263 becomes 255 instead of wrapping to bus 7.
    return static_cast<UBYTE>(std::clamp(bus, 0, 255));
}
