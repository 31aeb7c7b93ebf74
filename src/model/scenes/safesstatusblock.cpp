/*
 * Converts a complete flag set to and from the versioned block, section after section. No offsets
 * are stored, so the writer, the reader and the size sum must agree on the order and width of the
 * sections. SectionsOf gives the parts that depend on the version; SafesStatusBlockSize adds them
 * up, and ReadSafesStatusBlock checks the length against that sum before a cBlockReader walks the
 * bytes. FX sends and mix buses first go into temporary arrays, from which the two Map functions
 * place them under the current configuration. Writing produces the newest version only.
 */
#include "model/scenes/safesstatusblock.h"

#include "net/core/convert.h"
#include "net/core/errorreport.h"

#include <algorithm>

namespace {

// Record bytes in block order.
constexpr UBYTE kInputBlockOrder[13] = { 6, 7, 8, 9, 10, 0, 1, 2, 3, 11, 12, 4, 5 };
// A value is the byte's index in the record, its place in the table the position in the block:
// PEQ, record byte 6, comes first here. Writing and reading share the table, so a byte returns to
// its own item.
constexpr UBYTE kFXReturnBlockOrder[7] = { 6, 0, 1, 2, 3, 4, 5 };
constexpr UBYTE kMixBlockOrder[12] = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 9, 11 };
// General bytes present in a version-4 block.
constexpr UBYTE kGeneralVersion4[9] = { 0, 1, 2, 3, 4, 6, 7, 8, 9 };

constexpr int kConfigurationBytes = 9;
constexpr int kOldPreamps = 44;
constexpr int kOldStageBoxPreamps = 40;
constexpr int kFirstLocalPreamp = 48;

struct sBlockSections
{
    int mConfiguration;
    int mFXUnits;
    int mGeneral;
    int mSoftKeys;
    int mPreamps;
    int mMIDIStrips;
};

// Gives the sections whose size depends on the version, as item counts; 0 means that the version
// lacks the section. MIDI strips count as records here and take two bytes each.
sBlockSections SectionsOf(UBYTE version)
{
    sBlockSections s {};
    s.mConfiguration = version >= 2 ? kConfigurationBytes : 0;
    s.mFXUnits = version >= 4 ? kSafeFXUnits : 0;
    // Version 4 needs its own case because its nine bytes are not the first nine of the record:
    // they leave out byte 5.
    s.mGeneral = version >= 8 ? 12 : version >= 5 ? 10 : version == 4 ? 9 : 1;
    s.mSoftKeys = version >= 5 ? kSafeSoftKeys : version >= 3 ? 10 : 0;
    s.mPreamps = version >= 7 ? kSafePreamps : kOldPreamps;
    s.mMIDIStrips = version >= 6 ? kSafeMIDIStrips : 0;
    return s;
}

// Reads the block front to back.
class cBlockReader
{
public:
    explicit cBlockReader(const UBYTE* block)
        : mBlock(block)
    {
    }
    // Has no bounds check of its own; the block must already be known to hold its version's full
    // size. Each call moves on by one byte, so calls must follow block order.
    UBYTE Raw() { return mBlock[mOffset++]; }
    // A flag byte other than 0 or 1 reads as 1; such bytes are counted and reported once per block.
    UBYTE Flag()
    {
        const UBYTE value = Raw();
        if (value > 1)
            ++mBadFlags;
        return value != 0 ? 1 : 0;
    }
    UBYTE AnyNonZero() { return Raw() ? 1 : 0; }
    int BadFlags() const { return mBadFlags; }

private:
    const UBYTE* mBlock;
    std::size_t mOffset = 0;
    int mBadFlags = 0;
};

// Stored counts of a version-2 and later block.
struct sStoredCounts
{
    // The counts stay 0 for a version-1 block. The stereo counts are pairs, which MapMixBuses
    // doubles into buses, whereas mMains is already a number of buses.
    UBYTE mMonoGroups = 0;
    UBYTE mStereoGroups = 0;
    UBYTE mMonoAux = 0;
    UBYTE mStereoAux = 0;
    UBYTE mMonoMatrices = 0;
    UBYTE mStereoMatrices = 0;
    UBYTE mMains = 0;
    UBYTE mMonoFX = 0;
    UBYTE mStereoFX = 0;
};

// Matches sends by kind and by rank within the kind. With 2 mono and 3 stereo stored and 4 mono
// and 2 stereo current, sends 0 and 1 take stored 0 and 1, sends 2 and 3 are cleared, and sends 4
// and 5 take stored 2 and 3. Sends beyond the current total stay unassigned. With all counts 0,
// the configured sends are cleared.
void MapFXSends(const sFXSendSafeFlags (&stored)[kSafeFXSends], const sStoredCounts& counts,
                const sMixerConfigurationSettings& current, sSafesStatusBlockRead& result)
{
    const int mono = current.mNumberOfMonoFXSends;
    const int stereo = current.mNumberOfStereoFXSends;
    for (int j = 0; j < kSafeFXSends && j < mono + stereo; ++j) {
        int source = -1;
        if (j < mono) {
            if (j < counts.mMonoFX)
                source = j;
        } else {
            const int d = j - mono;
            if (d < counts.mStereoFX)
                source = counts.mMonoFX + d;
        }
        // The counts are raw bytes from the block and can point past the eight stored records;
        // such a send is cleared instead of reading outside the array.
        if (source >= 0 && source < kSafeFXSends)
            result.mFlags.mFXSends[j] = stored[source];
        else
            result.mFlags.mFXSends[j].Clear();
        result.mFXSendAssigned[j] = true;
    }
}

// Matches buses by category and by rank within it, so a bus keeps its flags when other categories
// grow or shrink. A bus without a stored counterpart is cleared and still marked assigned.
void MapMixBuses(const sMixChannelSafeFlags (&stored)[kSafeMixBuses], const sStoredCounts& counts,
                 const sMixerConfigurationSettings& current, sSafesStatusBlockRead& result)
{
    struct sCategory
    {
        int mCurrentBuses;
        int mStoredBuses;
        bool mPaired;
    };
    // The rows stand in bus order, with the mains before the matrices, unlike the order of the
    // counts in the block. Both running positions depend on this order.
    const sCategory categories[] = {
        { current.mNumberOfMonoGroups, counts.mMonoGroups, false },
        { 2 * current.mNumberOfStereoGroups, 2 * counts.mStereoGroups, true },
        { current.mNumberOfMonoAuxes, counts.mMonoAux, false },
        { 2 * current.mNumberOfStereoAuxes, 2 * counts.mStereoAux, true },
        { current.GetNumberOfMainMixChannels(), counts.mMains, true },
        { current.mNumberOfMonoMatrices, counts.mMonoMatrices, false },
        { 2 * current.mNumberOfStereoMatrices, 2 * counts.mStereoMatrices, true },
    };
    int bus = 0;
    int storedStart = 0;
    for (const sCategory& category : categories) {
        for (int p = 0; p < category.mCurrentBuses && bus < kSafeMixBuses; ++p, ++bus) {
            // The odd bus stays unassigned, but the loop still advances both counters, so later
            // categories keep their places.
            if (category.mPaired && p % 2 != 0)
                continue; // follows the even bus of its pair
            const int source = storedStart + p;
            if (p < category.mStoredBuses && source < kSafeMixBuses)
                result.mFlags.mMixes[bus] = stored[source];
            else
                result.mFlags.mMixes[bus].Clear();
            result.mMixAssigned[bus] = true;
        }
        // Advances by the stored size even if the current configuration has fewer buses. With 4
        // mono groups stored and no groups now, the first mono aux is bus 0 and reads stored bus
        // 4.
        storedStart += category.mStoredBuses;
    }
}

} // namespace

std::size_t SafesStatusBlockSize(UBYTE version)
{
    if (version < 1 || version > kSafesStatusBlockVersion)
        return 0;
    const sBlockSections s = SectionsOf(version);
    // Version 1, for example, gives 1 + 624 + 112 + 40 + 240 + 64 + 1 + 44 = 1126 bytes.
    return 1 + s.mConfiguration + kSafeInputs * sizeof(sInputChannelSafeFlags) + s.mFXUnits
        + kSafeFXReturnHalves * sizeof(sFXReturnSafeFlags) + kSafeFXSends * sizeof(sFXSendSafeFlags)
        + kSafeMixBuses * sizeof(sMixChannelSafeFlags) + kSafeDCAs * sizeof(sDCASafeFlags) + s.mGeneral + s.mSoftKeys
        + s.mPreamps + s.mMIDIStrips * sizeof(sMIDIStripSafeFlags);
}

void WriteSafesStatusBlock(const sSceneSafeFlagSet& flags, const sMixerConfigurationSettings& configuration,
                           UBYTE* block)
{
    UBYTE* out = block;
    *out++ = kSafesStatusBlockVersion;
    *out++ = configuration.mNumberOfMonoGroups;
    *out++ = configuration.mNumberOfStereoGroups;
    *out++ = configuration.mNumberOfMonoAuxes;
    *out++ = configuration.mNumberOfStereoAuxes;
    *out++ = configuration.mNumberOfMonoMatrices;
    *out++ = configuration.mNumberOfStereoMatrices;
    *out++ = configuration.GetNumberOfMainMixChannels();
    *out++ = configuration.mNumberOfMonoFXSends;
    *out++ = configuration.mNumberOfStereoFXSends;
    for (const sInputChannelSafeFlags& record : flags.mInputs) {
        for (UBYTE b : kInputBlockOrder)
            *out++ = record.Bytes()[b];
    }
    for (const sFXUnitSafeFlags& record : flags.mFXUnits)
        *out++ = record.mFXUnit;
    for (const sFXReturnSafeFlags& record : flags.mFXReturns) {
        for (UBYTE b : kFXReturnBlockOrder)
            *out++ = record.Bytes()[b];
    }
    for (const sFXSendSafeFlags& record : flags.mFXSends)
        out = std::copy_n(record.Bytes(), record.Size(), out);
    for (const sMixChannelSafeFlags& record : flags.mMixes) {
        for (UBYTE b : kMixBlockOrder)
            *out++ = record.Bytes()[b];
    }
    for (const sDCASafeFlags& record : flags.mDCAs)
        out = std::copy_n(record.Bytes(), record.Size(), out);
    out = std::copy_n(flags.mGeneral.Bytes(), flags.mGeneral.Size(), out);
    out = std::copy_n(flags.mSoftKeys.Bytes(), flags.mSoftKeys.Size(), out);
    out = std::copy_n(flags.mPreamps, kSafePreamps, out);
    for (const sMIDIStripSafeFlags& record : flags.mMIDIStrips)
        out = std::copy_n(record.Bytes(), record.Size(), out);
}

bool ReadSafesStatusBlock(const UBYTE* block, std::size_t length, const sMixerConfigurationSettings& current,
                          sSafesStatusBlockRead& result)
{
    if (!block || length < 1)
        return false;
    const UBYTE version = block[0];
    const std::size_t size = SafesStatusBlockSize(version);
    if (size == 0 || length < size)
        return false;

    // Resetting only after the checks leaves the caller's result untouched when a block is
    // refused. It also gives clear flags to the sections that an older version lacks.
    result = sSafesStatusBlockRead();
    result.mVersion = version;
    const sBlockSections sections = SectionsOf(version);
    cBlockReader in(block + 1);
    sSceneSafeFlagSet& flags = result.mFlags;

    sStoredCounts counts;
    if (sections.mConfiguration) {
        counts.mMonoGroups = in.Raw();
        counts.mStereoGroups = in.Raw();
        counts.mMonoAux = in.Raw();
        counts.mStereoAux = in.Raw();
        counts.mMonoMatrices = in.Raw();
        counts.mStereoMatrices = in.Raw();
        counts.mMains = in.Raw();
        counts.mMonoFX = in.Raw();
        counts.mStereoFX = in.Raw();
    }

    for (sInputChannelSafeFlags& record : flags.mInputs) {
        for (UBYTE b : kInputBlockOrder)
            record.Bytes()[b] = in.Flag();
    }
    for (int u = 0; u < sections.mFXUnits; ++u)
        flags.mFXUnits[u].mFXUnit = in.Flag();
    for (sFXReturnSafeFlags& record : flags.mFXReturns) {
        for (UBYTE b : kFXReturnBlockOrder)
            record.Bytes()[b] = in.Flag();
    }

    // Held apart from the result because the stored numbering follows the configuration in the
    // block, not the current one.
    sFXSendSafeFlags storedSends[kSafeFXSends];
    for (sFXSendSafeFlags& record : storedSends) {
        for (std::size_t b = 0; b < record.Size(); ++b)
            record.Bytes()[b] = in.AnyNonZero();
    }
    MapFXSends(storedSends, counts, current, result);

    sMixChannelSafeFlags storedMixes[kSafeMixBuses];
    for (sMixChannelSafeFlags& record : storedMixes) {
        for (UBYTE b : kMixBlockOrder)
            record.Bytes()[b] = in.Flag();
    }
    // Without stored counts there is nothing to map by, so each bus keeps its number and all 20
    // are assigned, odd buses of pairs included.
    if (version == 1) {
        std::copy_n(storedMixes, kSafeMixBuses, flags.mMixes);
        std::fill_n(result.mMixAssigned, kSafeMixBuses, true);
    } else {
        MapMixBuses(storedMixes, counts, current, result);
    }

    for (sDCASafeFlags& record : flags.mDCAs) {
        for (std::size_t b = 0; b < record.Size(); ++b)
            record.Bytes()[b] = in.Flag();
    }

    if (sections.mGeneral == 9) {
        for (UBYTE b : kGeneralVersion4)
            flags.mGeneral.Bytes()[b] = in.Flag();
    } else {
        // Versions 1 to 3 fill byte 0 only and versions 5 to 7 the first ten; the remaining bytes
        // stay 0.
        for (int b = 0; b < sections.mGeneral; ++b)
            flags.mGeneral.Bytes()[b] = in.Flag();
    }
    for (int k = 0; k < sections.mSoftKeys; ++k)
        flags.mSoftKeys.mKeys[k] = in.Flag();

    if (sections.mPreamps == kSafePreamps) {
        for (UBYTE& preamp : flags.mPreamps)
            preamp = in.Flag();
        std::fill_n(result.mPreampAssigned, kSafePreamps, true);
    } else {
        for (int i = 0; i < kOldStageBoxPreamps; ++i) {
            flags.mPreamps[i] = in.Flag();
            result.mPreampAssigned[i] = true;
        }
        // The last four old preamps are the local inputs, which now start at 48: stored 40 goes to
        // 48 and stored 43 to 51. Positions 40 to 43 are marked assigned with clear flags, while
        // 44 to 47 stay unassigned.
        for (int i = kOldStageBoxPreamps; i < kOldPreamps; ++i) {
            flags.mPreamps[kFirstLocalPreamp + i - kOldStageBoxPreamps] = in.Flag();
            result.mPreampAssigned[kFirstLocalPreamp + i - kOldStageBoxPreamps] = true;
            result.mPreampAssigned[i] = true; // cleared
        }
    }

    for (int s = 0; s < sections.mMIDIStrips; ++s) {
        flags.mMIDIStrips[s].mStrip = in.Flag();
        flags.mMIDIStrips[s].mNameColour = in.Flag();
    }
    // Comes after the last section so that the count covers the whole block; bad flag bytes do not
    // make the read fail.
    if (in.BadFlags() > 0)
        VX_REPORT_ERROR("Safes status block: %d flag bytes other than 0 or 1 read as 1", in.BadFlags());
    return true;
}
