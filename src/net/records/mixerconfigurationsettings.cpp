/*
 * Holds how many groups, auxes, FX sends, matrices and mains a mixer has, and derives the bus
 * layout from these counts. Two numberings exist and must not be mixed: the output buses include
 * the matrices but no FX sends, the send buses include the FX sends but no matrices.
 * MixerConfigurationFindBus turns an output bus into its block, and the bus queries build on it;
 * GetNumberOfMixChannel goes the other way. The counts travel as a binary message or as text,
 * whose field orders differ. Reading either one does not judge the counts; IsValid does that
 * separately.
 */
#include "net/records/mixerconfigurationsettings.h"

#include "net/core/errorreport.h"
#include "net/core/vxnetmessage.h"
#include "net/records/bustypewords.h"

#include <QString>
#include <QTextStream>

namespace {

// One block of the output-bus numbering and where a bus falls in it.
struct sMixerConfigurationBusPlace
{
    eChannelStripType mType = STRIP_NONE; // STRIP_NONE beyond the last block
    int mOffset = 0;                      // bus offset inside its block
    bool mStereoBlock = false;
};

// Walks the output blocks in order until the bus falls inside one. With 3 mono and 2 stereo
// groups, bus 5 passes the mono block (0 to 2) and lands in the stereo block (3 to 6) at offset 2,
// the left side of stereo group 1.
sMixerConfigurationBusPlace MixerConfigurationFindBus(const sMixerConfigurationSettings& config, int bus)
{
    struct sBlock
    {
        eChannelStripType mType;
        // Counts buses, not channels, so a stereo channel contributes two.
        int mBuses;
        bool mStereo;
    };
    const int mainSlots = config.GetNumberOfMainMixChannels();
    // This order is the output-bus numbering itself. GetNumberOfMixChannel spells out the same
    // order as sums, so the two must change together.
    const sBlock blocks[] = {
        {STRIP_MONO_GROUP, config.mNumberOfMonoGroups, false},
        {STRIP_STEREO_GROUP, 2 * config.mNumberOfStereoGroups, true},
        {STRIP_MONO_AUX, config.mNumberOfMonoAuxes, false},
        {STRIP_STEREO_AUX, 2 * config.mNumberOfStereoAuxes, true},
        {STRIP_MAIN_LR, mainSlots, false}, // the main block; its types are decided per slot
        {STRIP_MONO_MATRIX, config.mNumberOfMonoMatrices, false},
        {STRIP_STEREO_MATRIX, 2 * config.mNumberOfStereoMatrices, true},
    };
    sMixerConfigurationBusPlace place;
    int start = 0;
    for (const sBlock& block : blocks) {
        // The bus is never below start here, so an empty block cannot match and is passed over.
        if (bus < start + block.mBuses) {
            place.mOffset = bus - start;
            if (block.mType == STRIP_MAIN_LR) {
                // The first two slots are the LR pair, the others the mono or centre mains.
                place.mType = place.mOffset < 2 ? STRIP_MAIN_LR : STRIP_MAIN_MC;
                place.mStereoBlock = place.mOffset < 2;
            } else {
                place.mType = block.mType;
                place.mStereoBlock = block.mStereo;
            }
            return place;
        }
        start += block.mBuses;
    }
    return place;
}

// Both tables are indexed by the main mix mode. From mode 2 on the main block takes four output
// slots while three of them count as active, so the matrices start at the same bus in modes 2, 3
// and 4.
constexpr UBYTE kMixerConfigurationMainSlots[] = {0, 2, 4, 4, 4};
constexpr UBYTE kMixerConfigurationActiveMains[] = {0, 2, 3, 3, 3};

} // namespace

// Counts channels, not buses: a stereo pair is one, and so is the LR main. Wedge and in-ear types
// give kInvalidNumber quietly, while FX sends fall to the default and are reported.
UBYTE sMixerConfigurationSettings::GetNumberOfChannels(eChannelStripType type) const
{
    switch (type) {
    case STRIP_MONO_GROUP:
        return mNumberOfMonoGroups;
    case STRIP_STEREO_GROUP:
        return mNumberOfStereoGroups;
    case STRIP_MONO_AUX:
        return mNumberOfMonoAuxes;
    case STRIP_STEREO_AUX:
        return mNumberOfStereoAuxes;
    case STRIP_MAIN_MC:
        // Relies on the order of the mode values: every mode above MAIN_MIX_LR has the additional
        // main.
        return mMainMixMode > MAIN_MIX_LR ? 1 : 0;
    case STRIP_MAIN_LR:
        return mMainMixMode != MAIN_MIX_NONE ? 1 : 0;
    case STRIP_MONO_MATRIX:
        return mNumberOfMonoMatrices;
    case STRIP_STEREO_MATRIX:
        return mNumberOfStereoMatrices;
    case STRIP_MONO_WEDGE:
    case STRIP_STEREO_IEM:
        return kInvalidNumber;
    default:
        VX_REPORT_ERROR("Not Valid Function for this type of channel: %d", static_cast<int>(type));
        return kInvalidNumber;
    }
}

UBYTE sMixerConfigurationSettings::GetNumberOfMainMixChannels(int mode) const
{
    // An unknown mode gives 0 slots, so the mains then take no room in the bus sums that use this
    // number.
    if (mode < 0 || mode > MAIN_MIX_LCR) {
        VX_REPORT_ERROR("Unknown Main Mix Mode");
        return 0;
    }
    return kMixerConfigurationMainSlots[mode];
}

UBYTE sMixerConfigurationSettings::GetNumberOfActiveMainMixChannels() const
{
    // The mode is an unsigned byte, so only the upper end needs a check before it indexes the
    // table.
    if (mMainMixMode > MAIN_MIX_LCR) {
        VX_REPORT_ERROR("Unknown Main Mix Mode");
        return 0;
    }
    return kMixerConfigurationActiveMains[mMainMixMode];
}

bool sMixerConfigurationSettings::DoesMixChannelExist(eChannelStripType type, UBYTE number) const
{
    switch (type) {
    case STRIP_MONO_GROUP:
        return number < mNumberOfMonoGroups;
    case STRIP_STEREO_GROUP:
        return number < mNumberOfStereoGroups;
    case STRIP_MONO_AUX:
        return number < mNumberOfMonoAuxes;
    case STRIP_STEREO_AUX:
        return number < mNumberOfStereoAuxes;
    case STRIP_MONO_FX_SEND:
        return number < mNumberOfMonoFXSends;
    case STRIP_STEREO_FX_SEND:
        return number < mNumberOfStereoFXSends;
    case STRIP_MONO_MATRIX:
        return number < mNumberOfMonoMatrices;
    case STRIP_STEREO_MATRIX:
        return number < mNumberOfStereoMatrices;
    case STRIP_MAIN_MC:
        // The number is the slot within the main block, where 0 and 1 are the LR pair. Slot 3 has
        // a bus but does not count as a channel here.
        return number == 2 && mMainMixMode > MAIN_MIX_LR;
    case STRIP_MAIN_LR:
        // The number is ignored, as there is a single LR main.
        return mMainMixMode != MAIN_MIX_NONE;
    case STRIP_NONE:
    case STRIP_MONO_WEDGE:
    case STRIP_STEREO_IEM:
        return false;
    default:
        VX_REPORT_ERROR("Checking Mix exists for unhandled type %d", static_cast<int>(type));
        return false;
    }
}

// Counts send buses: FX sends are in, matrices are out. With 2 mono groups, 1 stereo group, 4 mono
// FX sends, 2 mono auxes and 2 main slots this is 2 + 4 + 2 + 2 + 2 = 12.
UBYTE sMixerConfigurationSettings::GetNumberOfMixBuses() const
{
    const int buses = mNumberOfMonoGroups + mNumberOfMonoFXSends + mNumberOfMonoAuxes
                      + 2 * (mNumberOfStereoGroups + mNumberOfStereoFXSends + mNumberOfStereoAuxes)
                      + GetNumberOfMainMixChannels();
    return static_cast<UBYTE>(buses);
}

// Counts output buses: matrices are in, FX sends are out. The example above with 1 stereo matrix
// added gives 2 + 2 + 2 * (1 + 1) + 2 = 10.
UBYTE sMixerConfigurationSettings::GetNumberOfMixOutputs() const
{
    const int outputs = mNumberOfMonoGroups + mNumberOfMonoAuxes + mNumberOfMonoMatrices
                        + 2 * (mNumberOfStereoGroups + mNumberOfStereoAuxes + mNumberOfStereoMatrices)
                        + GetNumberOfMainMixChannels();
    return static_cast<UBYTE>(outputs);
}

eChannelStripType sMixerConfigurationSettings::GetChannelStripTypeForBus(UBYTE bus) const
{
    return MixerConfigurationFindBus(*this, bus).mType;
}

// Both buses of a stereo pair give the same number, since the offset is halved: offsets 2 and 3
// are both channel 1. A bus beyond the last block also gives 0, so ask for its type first to tell
// it from a real channel 0.
UBYTE sMixerConfigurationSettings::GetMixNumberForBus(UBYTE bus) const
{
    const sMixerConfigurationBusPlace place = MixerConfigurationFindBus(*this, bus);
    switch (place.mType) {
    case STRIP_NONE:
        return 0;
    case STRIP_MAIN_LR:
        return 0;
    case STRIP_MAIN_MC:
        return static_cast<UBYTE>(place.mOffset); // slots 2 and 3
    default:
        return static_cast<UBYTE>(place.mStereoBlock ? place.mOffset / 2 : place.mOffset);
    }
}

// Gives the output bus of a channel, and for a stereo channel that of its left side; the right
// side is the next one. With 3 mono groups, 2 stereo groups and 4 mono auxes, stereo aux 0 is at 3
// + 4 + 2 * 2 = 11. A number beyond the configured count gives kInvalidNumber.
UBYTE sMixerConfigurationSettings::GetNumberOfMixChannel(eChannelStripType type, UBYTE number) const
{
    const int mainSlots = GetNumberOfMainMixChannels();
    const int mg = mNumberOfMonoGroups;
    const int sg = mNumberOfStereoGroups;
    const int ma = mNumberOfMonoAuxes;
    const int sa = mNumberOfStereoAuxes;
    const int mm = mNumberOfMonoMatrices;
    int count = 0;
    int bus = 0;
    switch (type) {
    case STRIP_MONO_GROUP:
        count = mg;
        bus = number;
        break;
    case STRIP_STEREO_GROUP:
        count = sg;
        bus = mg + 2 * number;
        break;
    case STRIP_MONO_AUX:
        count = ma;
        bus = mg + 2 * sg + number;
        break;
    case STRIP_STEREO_AUX:
        count = sa;
        bus = mg + ma + 2 * (sg + number);
        break;
    case STRIP_MAIN_MC:
    case STRIP_MAIN_LR:
        // Both main types are addressed by slot, so the additional main is number 2, as
        // GetMixNumberForBus returns it.
        count = mainSlots;
        bus = mg + ma + 2 * (sg + sa) + number;
        break;
    case STRIP_MONO_MATRIX:
        count = mm;
        bus = mg + ma + 2 * (sg + sa) + mainSlots + number;
        break;
    case STRIP_STEREO_MATRIX:
        count = mNumberOfStereoMatrices;
        bus = mg + ma + mm + 2 * (sg + sa + number) + mainSlots;
        break;
    case STRIP_MONO_FX_SEND:
    case STRIP_STEREO_FX_SEND:
    case STRIP_MONO_WEDGE:
    case STRIP_STEREO_IEM:
        return kInvalidNumber;
    default:
        VX_REPORT_ERROR("Not Valid Function for this type of channel");
        return kInvalidNumber;
    }
    if (number >= count)
        return kInvalidNumber;
    return static_cast<UBYTE>(bus);
}

bool sMixerConfigurationSettings::IsBusStereo(UBYTE bus) const
{
    // Main slots 2 and 3 have the type STRIP_MAIN_MC and therefore count as mono.
    switch (GetChannelStripTypeForBus(bus)) {
    case STRIP_STEREO_GROUP:
    case STRIP_STEREO_AUX:
    case STRIP_MAIN_LR:
    case STRIP_STEREO_MATRIX:
        return true;
    default:
        return false;
    }
}

// Null for a bus beyond the last block. The FX send, wedge and in-ear cases are not reached from
// an output bus, because no block has these types.
const char* sMixerConfigurationSettings::GetBusTypeName(UBYTE bus) const
{
    switch (GetChannelStripTypeForBus(bus)) {
    case STRIP_MONO_GROUP:
        return sBusTypeWords::kMonoGroup;
    case STRIP_STEREO_GROUP:
        return sBusTypeWords::kStereoGroup;
    case STRIP_MONO_AUX:
        return sBusTypeWords::kMonoAux;
    case STRIP_STEREO_AUX:
        return sBusTypeWords::kStereoAux;
    case STRIP_MONO_FX_SEND:
        return sBusTypeWords::kMonoFX;
    case STRIP_STEREO_FX_SEND:
        return sBusTypeWords::kStereoFX;
    case STRIP_MAIN_MC:
    case STRIP_MAIN_LR:
        return "Main";
    case STRIP_MONO_MATRIX:
        return sBusTypeWords::kMonoMatrix;
    case STRIP_STEREO_MATRIX:
        return sBusTypeWords::kStereoMatrix;
    case STRIP_MONO_WEDGE:
        return sBusTypeWords::kMonoWedge;
    case STRIP_STEREO_IEM:
        return sBusTypeWords::kStereoIEM;
    default:
        return nullptr;
    }
}

// Null means that the bus does not exist, an empty text that it is mono; callers must tell the two
// apart.
const char* sMixerConfigurationSettings::GetBusSideName(UBYTE bus) const
{
    const sMixerConfigurationBusPlace place = MixerConfigurationFindBus(*this, bus);
    if (place.mType == STRIP_NONE)
        return nullptr;
    if (!place.mStereoBlock)
        return "";
    // The side follows the bus's place inside its pair, which also holds for a pair that starts
    // at an odd bus number (an odd count of mono buses before it).
    return place.mOffset % 2 == 0 ? "Left" : "Right";
}

// Works in the send-bus numbering: mono groups, stereo groups, mono FX sends, mono auxes, stereo
// FX sends, stereo auxes, mains. With 3 mono groups, 2 stereo groups and 4 mono FX sends, mono aux
// 0 is send bus 3 + 4 + 4 = 11, whereas its output bus is 7. The number is not compared with the
// configured count; DoesMixChannelExist answers that.
UBYTE sMixerConfigurationSettings::GetBusNumberForMix(eChannelStripType type, UBYTE number) const
{
    const int mg = mNumberOfMonoGroups;
    const int sg = mNumberOfStereoGroups;
    const int mfx = mNumberOfMonoFXSends;
    const int sfx = mNumberOfStereoFXSends;
    const int ma = mNumberOfMonoAuxes;
    const int sa = mNumberOfStereoAuxes;
    int bus = 0;
    switch (type) {
    case STRIP_MONO_GROUP:
        bus = number;
        break;
    case STRIP_STEREO_GROUP:
        bus = mg + 2 * number;
        break;
    case STRIP_MONO_FX_SEND:
        bus = mg + 2 * sg + number;
        break;
    case STRIP_MONO_AUX:
        bus = mg + 2 * sg + mfx + number;
        break;
    case STRIP_STEREO_FX_SEND:
        bus = mg + 2 * sg + mfx + ma + 2 * number;
        break;
    case STRIP_STEREO_AUX:
        bus = mg + 2 * (sg + sfx) + mfx + ma + 2 * number;
        break;
    case STRIP_MAIN_MC:
    case STRIP_MAIN_LR:
        bus = mg + 2 * (sg + sfx + sa) + mfx + ma + number;
        break;
    // Matrices end here too, since they have no send bus.
    default:
        VX_REPORT_ERROR("Asked for a bus for an invalid channel strip type: %d", static_cast<int>(type));
        return 0;
    }
    return static_cast<UBYTE>(bus);
}

// The sums are repeated in int because the counting methods return a UBYTE, in which a large total
// would wrap: 200 mono groups and 100 mono auxes make 300 but would come back as 44.
bool sMixerConfigurationSettings::IsValid() const
{
    const int mainSlots = GetNumberOfMainMixChannels();
    // Counts the sends themselves, so a stereo send is one here but takes two of the send buses
    // below.
    const int fxSends = mNumberOfMonoFXSends + mNumberOfStereoFXSends;
    const int sendBuses = mNumberOfMonoGroups + mNumberOfMonoFXSends + mNumberOfMonoAuxes
                          + 2 * (mNumberOfStereoGroups + mNumberOfStereoFXSends + mNumberOfStereoAuxes)
                          + mainSlots;
    const int outputs = mNumberOfMonoGroups + mNumberOfMonoAuxes + mNumberOfMonoMatrices
                        + 2 * (mNumberOfStereoGroups + mNumberOfStereoAuxes + mNumberOfStereoMatrices)
                        + mainSlots;
    return fxSends <= kMaxFXSends && sendBuses <= kMaxSendBuses && outputs <= kMaxMixOutputs;
}

int sMixerConfigurationSettings::UnpackMessage(const cVXNetMessage& message)
{
    // The length is checked before the first field is written, so a short message leaves the
    // settings as they were.
    if (!message.HasBytes(0, kMessageSize)) {
        VX_REPORT_ERROR("Mixer configuration message too short: %u bytes", message.GetLength());
        return 0;
    }
    // The byte positions are the wire format and must stay the same as in PackMessage.
    mNumberOfMonoGroups = message.GetUBYTE(0);
    mNumberOfStereoGroups = message.GetUBYTE(1);
    mNumberOfMonoFXSends = message.GetUBYTE(2);
    mNumberOfStereoFXSends = message.GetUBYTE(3);
    mNumberOfMonoAuxes = message.GetUBYTE(4);
    mNumberOfStereoAuxes = message.GetUBYTE(5);
    mNumberOfMonoMatrices = message.GetUBYTE(6);
    mNumberOfStereoMatrices = message.GetUBYTE(7);
    mMainMixMode = message.GetUBYTE(8);
    return kMessageSize;
}

// Returns the offset just behind the record, so that more data can follow it. When the record does
// not fit, the message is untouched and the offset comes back unchanged, which is how a caller can
// notice it.
UWORD sMixerConfigurationSettings::PackMessage(cVXNetMessage& message, UWORD offset) const
{
    if (!message.HasBytes(offset, kMessageSize)) {
        VX_REPORT_ERROR("Mixer configuration does not fit into the message: offset %u, length %u",
                        offset, message.GetLength());
        return offset;
    }
    message.SetUBYTE(mNumberOfMonoGroups, offset);
    message.SetUBYTE(mNumberOfStereoGroups, offset + 1);
    message.SetUBYTE(mNumberOfMonoFXSends, offset + 2);
    message.SetUBYTE(mNumberOfStereoFXSends, offset + 3);
    message.SetUBYTE(mNumberOfMonoAuxes, offset + 4);
    message.SetUBYTE(mNumberOfStereoAuxes, offset + 5);
    message.SetUBYTE(mNumberOfMonoMatrices, offset + 6);
    message.SetUBYTE(mNumberOfStereoMatrices, offset + 7);
    message.SetUBYTE(mMainMixMode, offset + 8);
    return static_cast<UWORD>(offset + kMessageSize);
}

void sMixerConfigurationSettings::ToMessage(cVXNetMessage& message) const
{
    // The length must be set first, because PackMessage writes only into room that the message
    // already has.
    message.SetLength(kMessageSize);
    PackMessage(message, 0);
}

void sMixerConfigurationSettings::WriteToText(QTextStream& stream) const
{
    stream << static_cast<unsigned>(kTextVersion) << '\n';
    // The text order is not the wire order: the main mix mode comes seventh, and the stereo
    // matrices come before the mono ones. ReadFromText lists its fields in the same order.
    const UBYTE values[] = {mNumberOfMonoGroups,    mNumberOfStereoGroups,  mNumberOfMonoFXSends,
                            mNumberOfStereoFXSends, mNumberOfMonoAuxes,     mNumberOfStereoAuxes,
                            mMainMixMode,           mNumberOfStereoMatrices, mNumberOfMonoMatrices};
    for (UBYTE value : values)
        stream << static_cast<unsigned>(value) << '\n';
    // QTextStream buffers its output; the flush hands the text to the target before this method
    // returns.
    stream.flush();
}

// The result tells only whether the version matched. With another version the fields keep their
// values and the rest of the stream is left unread.
bool sMixerConfigurationSettings::ReadFromText(QTextStream& stream)
{
    // A line that is not a number reads as 0 (toInt gives 0 on failure).
    const int version = stream.readLine().trimmed().toInt();
    if (static_cast<UBYTE>(version) != kTextVersion) {
        VX_REPORT_ERROR("Invalid Version Number");
        return false;
    }
    UBYTE* const fields[] = {&mNumberOfMonoGroups,    &mNumberOfStereoGroups,  &mNumberOfMonoFXSends,
                             &mNumberOfStereoFXSends, &mNumberOfMonoAuxes,     &mNumberOfStereoAuxes,
                             &mMainMixMode,           &mNumberOfStereoMatrices, &mNumberOfMonoMatrices};
    // Lines missing at the end also read as 0, and a number too large for a byte keeps its low
    // eight bits: 257 becomes 1.
    for (UBYTE* field : fields)
        *field = static_cast<UBYTE>(stream.readLine().trimmed().toInt());
    return true;
}
