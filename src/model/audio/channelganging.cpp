/*
 * Turns gang records into ties between mixer channels: a gang has a strip type, member slots and
 * attribute flags, and its first usable member leads the others. LinkGang picks that leader;
 * LinkProcessing then queues parameter links at the system builder, and CopyMixerSettings copies
 * what lives inside the input or mix mixer. Both work from the shared gang table, so a change must
 * unlink while the old record is still in the table, then store, then link again. Network writes,
 * whole-status loads and stereo link changes all follow that order. The base class holds the
 * logic, while the master puts the table into the state it gets from AllocateModelState.
 */
#include "model/audio/channelganging.h"

#include "model/audio/audiomodelhelpers.h"
#include "model/audio/inputmixer.h"
#include "model/audio/mixmixer.h"
#include "model/processing/channelprocessingnames.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/parametercheck.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "net/records/bustypewords.h"

#include <cstdio>
#include <cstring>

namespace {

// One parameter of a gang link and whether the leader's value is sent when the link is made.
struct sGangParameter
{
    // The same index is used on the leader's and the member's object, because both are of the same
    // kind; MethodOf turns it into the method that the link command carries.
    UBYTE mIndex;
    bool mSendCurrent;
};

// The objects tied for one attribute: the input channel's and the mix channel's name (either may
// be absent), and the parameters, in the order they are linked.
struct sGangLinkRow
{
    // The row is used only if the gang has this attribute. Two rows may carry the same attribute
    // when its settings are spread over two objects, as for the gate and its filter.
    sChannelGang::eAttribute mAttribute;
    const char* mInputName; // "%02d": the channel number from 1
    const char* mMixName;   // "%s Channel %02d %s": type word, number from 1, side word
    const sGangParameter* mParameters;
    int mCount;
};

// Trim and attenuator name the same object and differ only in the parameter, 0 here and 1 below,
// so each can be ganged without the other.
constexpr sGangParameter kGangTrim[] = { { 0, true } };
constexpr sGangParameter kGangAttenuator[] = { { 1, true } };
constexpr sGangParameter kGangHighPass[] = { { 0, true } };
constexpr sGangParameter kGangSideChain[] = { { 0, false }, { 1, true }, { 2, true } };
constexpr sGangParameter kGangGate[] = { { 0, true }, { 3, true }, { 1, true }, { 4, true }, { 2, true }, { 5, true } };
constexpr sGangParameter kGangEqualiser[] = { { 0, false }, { 1, true }, { 2, true } };
// The links are queued in this order, parameter 8 first. Parameter 5 is not in the list, so
// ganging the compressor does not tie it.
constexpr sGangParameter kGangCompressor[] = { { 8, true },  { 0, true },  { 1, true }, { 2, true },
                                               { 3, true },  { 4, true },  { 6, true }, { 7, true },
                                               { 9, true },  { 10, true }, { 11, true } };
constexpr sGangParameter kGangDelay[] = { { 0, true }, { 1, true } };

// The graphic EQ: the 28 band gains (7-34), then 0 and 3, all without the current value, then 2.
struct sGangGraphicEQ
{
    // Fills the table exactly: bands 7 to 34 take entries 0 to 27, and parameters 0, 3 and 2 take
    // entries 28 to 30. Another band or parameter needs a larger array and a new count in the
    // graphic EQ row of kGangLinkRows; as the object is constexpr, a write past the end does not
    // compile.
    constexpr sGangGraphicEQ()
    {
        int at = 0;
        for (UBYTE band = 7; band <= 34; ++band)
            mParameters[at++] = { band, false };
        mParameters[at++] = { 0, false };
        mParameters[at++] = { 3, false };
        mParameters[at++] = { 2, true };
    }
    sGangParameter mParameters[31] {};
};
constexpr sGangGraphicEQ kGangGraphicEQ;

// Deduces the count from the array, so a row built this way cannot disagree with the length of its
// parameter list.
template <std::size_t n>
constexpr sGangLinkRow GangRow(sChannelGang::eAttribute attribute, const char* input, const char* mix,
                               const sGangParameter (&parameters)[n])
{
    return { attribute, input, mix, parameters, static_cast<int>(n) };
}

// A null name means that this kind of strip has no such object and the row is passed over:
// high-pass and gate exist for inputs only, the graphic EQ for mixes only. Fader, mute, pans and
// routing have no row because CopyMixerSettings handles them.
const sGangLinkRow kGangLinkRows[] = {
    GangRow(sChannelGang::GANG_TRIM, sChannelProcessingNames::kInputAttenuator, sChannelProcessingNames::kMixAttenuator,
            kGangTrim),
    GangRow(sChannelGang::GANG_ATTENUATOR, sChannelProcessingNames::kInputAttenuator,
            sChannelProcessingNames::kMixAttenuator, kGangAttenuator),
    GangRow(sChannelGang::GANG_HIGH_PASS, sChannelProcessingNames::kInputHighpassFilter, nullptr, kGangHighPass),
    GangRow(sChannelGang::GANG_GATE, sChannelProcessingNames::kInputGateFilter, nullptr, kGangSideChain),
    GangRow(sChannelGang::GANG_GATE, sChannelProcessingNames::kInputGate, nullptr, kGangGate),
    GangRow(sChannelGang::GANG_PARAMETRIC_EQ, sChannelProcessingNames::kInputPEQ, sChannelProcessingNames::kMixPEQ,
            kGangEqualiser),
    GangRow(sChannelGang::GANG_COMPRESSOR, sChannelProcessingNames::kInputCompressorFilter, sChannelProcessingNames::kMixCompressorFilter,
            kGangSideChain),
    GangRow(sChannelGang::GANG_COMPRESSOR, sChannelProcessingNames::kInputCompressor, sChannelProcessingNames::kMixCompressor,
            kGangCompressor),
    { sChannelGang::GANG_GRAPHIC_EQ, nullptr, sChannelProcessingNames::kMixGEQ, kGangGraphicEQ.mParameters, 31 },
    GangRow(sChannelGang::GANG_DELAY, sChannelProcessingNames::kInputDelay, sChannelProcessingNames::kMixDelay, kGangDelay),
};

// The type word of a mix gang's objects, and whether the type is stereo (its objects are the
// "Left" ones); null for a type that cannot be ganged.
const char* GangMixTypeWord(SLONG type, bool& stereo)
{
    // Set before the switch, so the caller gets a defined value for every type, also when the
    // result is null.
    stereo = type == STRIP_STEREO_GROUP || type == STRIP_STEREO_AUX || type == STRIP_STEREO_MATRIX;
    switch (type) {
    case STRIP_MONO_GROUP:
        return sBusTypeWords::kMonoGroup;
    case STRIP_STEREO_GROUP:
        return sBusTypeWords::kStereoGroup;
    case STRIP_MONO_AUX:
        return sBusTypeWords::kMonoAux;
    case STRIP_STEREO_AUX:
        return sBusTypeWords::kStereoAux;
    case STRIP_MONO_MATRIX:
        return sBusTypeWords::kMonoMatrix;
    case STRIP_STEREO_MATRIX:
        return sBusTypeWords::kStereoMatrix;
    default:
        return nullptr;
    }
}

bool GangIsMixType(SLONG type)
{
    bool stereo = false;
    return GangMixTypeWord(type, stereo) != nullptr;
}

// A gang link whose object does not exist (yet) is dropped rather than retried, so that it cannot
// hold up the links queued after it.
void GangLinkNotFound(const sParameterLinkingCommand& command)
{
    VX_REPORT_TRACE("Channel Ganging: no link %s -> %s (0x%X): object not found", command.mSourcePath,
                    command.mDestinationPath, command.mSourceMethod);
}

// Queues one link or unlink command for a single parameter, with the same method at both ends.
// Without a system builder the command is reported and lost; nothing here tries again.
void QueueGangLink(const char* source, const char* destination, UWORD method, UBYTE unlink, bool sendCurrent)
{
    cSystemBuilder* builder = GetSystemBuilder();
    if (!builder) {
        VX_REPORT_ERROR("No system builder for link %s -> %s", source, destination);
        return;
    }
    sParameterLinkingCommand command = CreateParameterLinkingCommand(
        source, cParameterMethod(method), destination, cParameterMethod(method), true, unlink, sendCurrent ? 1 : 0);
    command.mCallBackFunction = &GangLinkNotFound;
    builder->AddLinkCommandToList(command, true);
}

} // namespace

// --- Construction --------------------------------------------------------------------------------

cChannelGangingBase::cChannelGangingBase(const sMixerConfigurationSettings* configuration,
                                         const sInputConfigurationSettings* stereoLinks)
    : cNetObject(kObjectName, sChannelGangingParameters::kNumberOfParameters, false, false)
    , mCurrentConfiguration(configuration)
    , mStereoLinks(stereoLinks)
{
    // The gang records are values; there are no events.
    MarkParameterKinds();
    // Links are worked out from this private copy, not from the live record. It changes only in
    // MixerConfigurationChanged, so a new mixer layout has no effect on ganging until that is
    // called.
    if (mCurrentConfiguration)
        mConfiguration = *mCurrentConfiguration;
    for (sChannelGang& gang : mOwnGangs)
        ResetGang(gang);
}

cChannelGangingBase::~cChannelGangingBase()
{
    Unregister();
}

// Makes a gang without members in which only fader and mute are ganged, so those two are what a
// new gang ties unless its flags are changed. The memset with the empty mark works because each
// slot is a single byte.
void cChannelGangingBase::ResetGang(sChannelGang& gang)
{
    gang.mChannelStripType = 0;
    std::memset(gang.mMembers, sChannelGang::kEmptySlot, sizeof gang.mMembers);
    std::memset(gang.mAttributes, 0, sizeof gang.mAttributes);
    std::memset(gang.mPadding, 0, sizeof gang.mPadding);
    gang.mAttributes[sChannelGang::GANG_FADER] = 1;
    gang.mAttributes[sChannelGang::GANG_MUTE] = 1;
}

cChannelGangingMaster::cChannelGangingMaster(cBatteryBackedSRAMManager* sram,
                                             const sMixerConfigurationSettings* configuration,
                                             const sInputConfigurationSettings* stereoLinks)
    : cChannelGangingBase(configuration, stereoLinks)
{
    mState = AllocateModelState(sram, mOwnState);
    // Both markers must match for the stored gangs to be kept; if either differs, every gang is
    // reset. The markers are written after the reset, as they vouch for the records between them.
    if (mState->mStartMarker != kStartMarker || mState->mEndMarker != kEndMarker) {
        for (sChannelGang& gang : mState->mGangs)
            ResetGang(gang);
        mState->mStartMarker = kStartMarker;
        mState->mEndMarker = kEndMarker;
    }
    // Done only after the marker check, so the base class never works on records that failed it.
    UseTable(mState->mGangs);
}

cChannelGangingMaster::~cChannelGangingMaster() = default;

// --- Queries -------------------------------------------------------------------------------------

const sChannelGang* cChannelGangingBase::GetGang(UBYTE gang) const
{
    if (gang >= kNumberOfGangs) {
        VX_REPORT_ERROR("GangNumber - out-of-bounds");
        return nullptr;
    }
    return &mGangs[gang];
}

// Finds the lowest-numbered input gang that holds the channel. The 0 returned for a channel
// without a gang is also a valid gang number, so ask IsInputChannelGanged first.
UBYTE cChannelGangingBase::GetInputGangNumber(UBYTE channel) const
{
    for (UBYTE g = 0; g < kNumberOfGangs; ++g) {
        if (mGangs[g].mChannelStripType != kInputGangType)
            continue;
        // Slots count modulo the number of inputs: with 48 inputs, slot value 50 stands for
        // channel 2. The empty mark has to be tested before that, or the modulo would turn it into
        // a real channel number.
        for (UBYTE member : mGangs[g].mMembers)
            if (member != sChannelGang::kEmptySlot && member % kNumberOfInputs == channel)
                return g;
    }
    VX_REPORT_ERROR("Channel is not in an input gang");
    return 0;
}

// Unlike GetInputGangNumber this looks at the suspension: while ganging is suspended no channel
// counts as ganged, though the records are kept.
bool cChannelGangingBase::IsInputChannelGanged(UBYTE channel) const
{
    if (mSuspended)
        return false;
    for (UBYTE g = 0; g < kNumberOfGangs; ++g) {
        if (mGangs[g].mChannelStripType != kInputGangType)
            continue;
        for (UBYTE member : mGangs[g].mMembers)
            if (member != sChannelGang::kEmptySlot && member % kNumberOfInputs == channel)
                return true;
    }
    return false;
}

UBYTE cChannelGangingBase::GetMixGangNumber(UBYTE bus) const
{
    const eChannelStripType type = mConfiguration.GetChannelStripTypeForBus(bus);
    const UBYTE number = mConfiguration.GetMixNumberForBus(bus);
    for (UBYTE g = 0; g < kNumberOfGangs; ++g) {
        // A bus without a strip type must not match the gangs that have no type either, hence the
        // test for STRIP_NONE.
        if (type == STRIP_NONE || mGangs[g].mChannelStripType != type)
            continue;
        for (UBYTE member : mGangs[g].mMembers)
            if (member == number)
                return g;
    }
    VX_REPORT_ERROR("Channel is not in an Mix gang");
    return 0;
}

bool cChannelGangingBase::IsMixChannelGanged(UBYTE bus) const
{
    if (mSuspended)
        return false;
    const eChannelStripType type = mConfiguration.GetChannelStripTypeForBus(bus);
    if (!GangIsMixType(type))
        return false;
    const UBYTE number = mConfiguration.GetMixNumberForBus(bus);
    for (UBYTE g = 0; g < kNumberOfGangs; ++g) {
        if (mGangs[g].mChannelStripType != type)
            continue;
        for (UBYTE member : mGangs[g].mMembers)
            if (member == number)
                return true;
    }
    return false;
}

// --- Linking ---------------------------------------------------------------------------------------

void cChannelGangingBase::LinkGang(UBYTE gang, UBYTE unlink)
{
    if (mSuspended || gang >= kNumberOfGangs)
        return;
    const sChannelGang record = mGangs[gang];
    const SLONG type = record.mChannelStripType;
    if (type == STRIP_NONE)
        return;
    const bool input = type == kInputGangType;
    int leader = -1;
    for (UBYTE slot : record.mMembers) {
        if (slot == sChannelGang::kEmptySlot)
            continue;
        const UBYTE member = input ? static_cast<UBYTE>(slot % kNumberOfInputs) : slot;
        // Members whose mix is not in the current layout are skipped before the leader is chosen,
        // so the leader is the first mix that exists, which need not be the first slot.
        if (GangIsMixType(type) && !mConfiguration.DoesMixChannelExist(static_cast<eChannelStripType>(type), member))
            continue;
        if (leader < 0) {
            leader = member;
            continue;
        }
        // LinkProcessing reads the record from the table again by gang number, so the table must
        // still hold the record that is being linked or unlinked.
        LinkProcessing(unlink, gang, static_cast<UBYTE>(leader), member);
        // Settings are copied only when linking. Unlinking leaves the member with the values it
        // has at that moment.
        if (unlink == kLink)
            CopyMixerSettings(record, static_cast<UBYTE>(leader), member);
    }
}

void cChannelGangingBase::LinkProcessing(UBYTE unlink, UBYTE gang, UBYTE leader, UBYTE member)
{
    const sChannelGang& record = mGangs[gang];
    const SLONG type = record.mChannelStripType;
    const bool input = type == kInputGangType;
    bool stereo = false;
    const char* typeWord = GangMixTypeWord(type, stereo);
    if (!input && !typeWord) {
        // Only chooses the wording of the report: a strip type that exists but cannot be ganged is
        // told apart from a number that is no strip type at all. Nothing is linked in either case.
        const bool known = type == STRIP_NONE || type == STRIP_MAIN_MC || type == STRIP_MAIN_LR
                           || (type >= STRIP_FX_RETURN && type <= STRIP_STEREO_IEM);
        if (known)
            VX_REPORT_ERROR("Channel type cannot be ganged mChannelStripType = %d", static_cast<int>(type));
        else
            VX_REPORT_ERROR("Unknown mChannelStripType = %d", static_cast<int>(type));
        return;
    }
    // A stereo mix is linked through its left object alone; a mono mix has no side word.
    const char* side = stereo ? "Left" : "";
    for (const sGangLinkRow& row : kGangLinkRows) {
        if (!record.HasAttribute(row.mAttribute))
            continue;
        const char* format = input ? row.mInputName : row.mMixName;
        if (!format)
            continue;
        char source[sParameterLinkingCommand::kPathSize];
        char destination[sParameterLinkingCommand::kPathSize];
        if (input) {
            // Members count from 0 but object names from 1, so leader 2 becomes number 03.
            std::snprintf(source, sizeof source, format, leader + 1);
            std::snprintf(destination, sizeof destination, format, member + 1);
        } else {
            std::snprintf(source, sizeof source, format, typeWord, leader + 1, side);
            std::snprintf(destination, sizeof destination, format, typeWord, member + 1, side);
        }
        for (int i = 0; i < row.mCount; ++i) {
            const sGangParameter& parameter = row.mParameters[i];
            QueueGangLink(source, destination, MethodOf(cParameterIndex(parameter.mIndex)), unlink,
                          parameter.mSendCurrent);
        }
    }
}

// Copies the leader's values inside the mixer object, as fader, mute, pans and routing are not
// objects of their own that could be linked by name. This happens once per call; without the mixer
// pointer it does nothing.
void cChannelGangingBase::CopyMixerSettings(const sChannelGang& gang, UBYTE leader, UBYTE member)
{
    const bool fader = gang.HasAttribute(sChannelGang::GANG_FADER);
    const bool mute = gang.HasAttribute(sChannelGang::GANG_MUTE);
    const bool pans = gang.HasAttribute(sChannelGang::GANG_PANS);
    const bool routing = gang.HasAttribute(sChannelGang::GANG_ROUTING);
    const SLONG type = gang.mChannelStripType;
    if (type == kInputGangType) {
        if (!mInputMixer)
            return;
        if (fader)
            mInputMixer->CopyChannelLevel(leader, member);
        if (mute)
            mInputMixer->CopyMute(leader, member);
        if (pans) {
            mInputMixer->CopyMainPan(leader, member);
            mInputMixer->CopySendPans(leader, member);
        }
        if (routing)
            mInputMixer->CopyRouting(leader, member);
        return;
    }
    if (!mMixMixer || !GangIsMixType(type))
        return;
    const auto stripType = static_cast<eChannelStripType>(type);
    // Turns type and member number into the mix mixer's own channel number. If either end has none
    // in the current layout, nothing is copied.
    const UBYTE from = mConfiguration.GetNumberOfMixChannel(stripType, leader);
    const UBYTE to = mConfiguration.GetNumberOfMixChannel(stripType, member);
    if (from == sMixerConfigurationSettings::kInvalidNumber || to == sMixerConfigurationSettings::kInvalidNumber)
        return;
    const bool group = type == STRIP_MONO_GROUP || type == STRIP_STEREO_GROUP;
    const bool matrix = type == STRIP_MONO_MATRIX || type == STRIP_STEREO_MATRIX;
    if (fader)
        mMixMixer->CopyMixLevel(from, to);
    if (mute)
        mMixMixer->CopyMixMute(from, to);
    if (pans) {
        // What is copied depends on the type: group send pans only between groups, and matrix
        // sends and their pans for every type but the matrices themselves.
        if (group)
            mMixMixer->CopyGroupSendPans(from, to);
        mMixMixer->CopyMixMainPan(from, to);
        if (!matrix)
            mMixMixer->CopyMatrixSendPans(from, to);
    }
    if (routing) {
        mMixMixer->CopyMixRouting(from, to);
        if (!matrix)
            mMixMixer->CopyMatrixSends(from, to);
    }
}

void cChannelGangingBase::RelinkAllGangs()
{
    for (UBYTE gang = 0; gang < kNumberOfGangs; ++gang)
        LinkGang(gang, kLink);
}

// LinkGang returns at once while ganging is suspended, so the links must be removed before the
// suspension is set, not after.
void cChannelGangingBase::UnlinkAllGangs()
{
    for (UBYTE gang = 0; gang < kNumberOfGangs; ++gang)
        LinkGang(gang, kUnlink);
}

// --- Stereo links and configuration ---------------------------------------------------------------

bool cChannelGangingBase::IsRightOfLinkedPair(UBYTE member) const
{
    const UBYTE channel = static_cast<UBYTE>(member % kNumberOfInputs);
    // The right channel of a pair has the odd number: channel 5 belongs to pair 2, since 5 / 2 is
    // 2. Without a stereo link record no channel counts as linked.
    return mStereoLinks && channel % 2 == 1 && mStereoLinks->mStereoLinks[channel / 2] != 0;
}

// Empties the slots in place, so the other members keep their positions. If the leader is dropped,
// the next usable slot leads at the following link. The result tells the caller that the record
// differs from what it passed in.
bool cChannelGangingBase::DropLinkedRightChannels(sChannelGang& gang) const
{
    if (gang.mChannelStripType != kInputGangType)
        return false;
    bool dropped = false;
    for (UBYTE& member : gang.mMembers) {
        if (member != sChannelGang::kEmptySlot && IsRightOfLinkedPair(member)) {
            member = sChannelGang::kEmptySlot;
            dropped = true;
        }
    }
    return dropped;
}

void cChannelGangingBase::MixerConfigurationChanged()
{
    // The copy must be refreshed before the loop, as LinkGang uses it to find out which mixes
    // exist. Input gangs are left alone because their links do not depend on the mix layout.
    if (mCurrentConfiguration)
        mConfiguration = *mCurrentConfiguration;
    for (UBYTE gang = 0; gang < kNumberOfGangs; ++gang)
        if (mGangs[gang].mChannelStripType != kInputGangType)
            LinkGang(gang, kLink);
}

void cChannelGangingBase::InputConfigurationChanged()
{
    for (UBYTE gang = 0; gang < kNumberOfGangs; ++gang) {
        if (mGangs[gang].mChannelStripType != kInputGangType)
            continue;
        // Unlinks with the old members first. Once a right channel has been dropped from the
        // table, its link to the leader could no longer be found and removed.
        LinkGang(gang, kUnlink);
        sChannelGang record = mGangs[gang];
        if (DropLinkedRightChannels(record)) {
            mGangs[gang] = record;
            InformGang(gang);
        }
        LinkGang(gang, kLink);
    }
}

// --- Records ---------------------------------------------------------------------------------------

sChannelGang cChannelGangingBase::ReadGang(const cVXNetMessage& message, UWORD offset)
{
    sChannelGang gang;
    gang.mChannelStripType = message.GetUBYTE(offset);
    for (int i = 0; i < sChannelGang::kNumberOfMembers; ++i)
        gang.mMembers[i] = message.GetUBYTE(static_cast<UWORD>(offset + 1 + i));
    for (int i = 0; i < sChannelGang::kNumberOfAttributes; ++i)
        gang.mAttributes[i] =
            UBYTEToBool(message.GetUBYTE(static_cast<UWORD>(offset + 1 + sChannelGang::kNumberOfMembers + i))) ? 1 : 0;
    return gang;
}

void cChannelGangingBase::WriteGang(const sChannelGang& gang, UBYTE* bytes)
{
    bytes[0] = static_cast<UBYTE>(gang.mChannelStripType);
    std::memcpy(bytes + 1, gang.mMembers, sChannelGang::kNumberOfMembers);
    for (int i = 0; i < sChannelGang::kNumberOfAttributes; ++i)
        bytes[1 + sChannelGang::kNumberOfMembers + i] = gang.mAttributes[i] != 0 ? 1 : 0;
}

// Compares the flags byte by byte, which works because ReadGang and ResetGang store them as 0 or 1
// only. The padding is left out, as it carries no setting.
bool cChannelGangingBase::SameGang(const sChannelGang& a, const sChannelGang& b)
{
    return a.mChannelStripType == b.mChannelStripType && std::memcmp(a.mMembers, b.mMembers, sizeof a.mMembers) == 0
           && std::memcmp(a.mAttributes, b.mAttributes, sizeof a.mAttributes) == 0;
}

void cChannelGangingBase::InformGang(UBYTE gang, const cVXNetMessage* cause)
{
    UBYTE bytes[kGangRecordSize];
    WriteGang(mGangs[gang], bytes);
    InformStoredValue(*this, cParameterMethod(sChannelGangingParameters::GangMethod(gang)), bytes, kGangRecordSize,
                      cause);
}

// Replaces one gang in the order unlink, store, link. The result is true if right channels of
// linked pairs were removed; subscribers have then been informed here already and the caller must
// not pass on the received record.
bool cChannelGangingBase::SetGang(UBYTE gang, const sChannelGang& record, const cVXNetMessage* cause)
{
    LinkGang(gang, kUnlink);
    sChannelGang stored = record;
    const bool dropped = DropLinkedRightChannels(stored);
    mGangs[gang] = stored;
    LinkGang(gang, kLink);
    // Every subscriber learns the gang as stored, the sender too (its record was not taken whole).
    if (dropped)
        InformGang(gang, cause);
    return dropped;
}

// --- Messages ------------------------------------------------------------------------------------

void cChannelGangingBase::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    switch (method) {
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        // Either flag is enough to make the object ignore this kind of recall, without a report;
        // the plain store method above is not held back by them.
        if (mSceneSafe == 0 && mRecallFilter == 0)
            SetStatus(message);
        return;
    default:
        break;
    }
    // Each gang is one parameter, so the methods from kFirstParameterMethod up to the last gang
    // are handled here and the rest go to the base class. The test also keeps the gang index
    // computed below inside the table.
    if (method < kFirstParameterMethod || method >= MethodOf(cParameterIndex(kNumberOfGangs))) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Strip type and members are taken as they come: an input gang takes its members modulo 48, a
    // mix gang skips members whose mix does not exist, and a type that cannot be ganged is reported
    // when the gang is linked. The attribute flags are read as bools (kept as 0 or 1); a short
    // record is refused and a long one cut before it is stored and passed on.
    constexpr UWORD kFlags = 1 + sChannelGang::kNumberOfMembers;
    constexpr sParameterRange kFlag = sParameterRange::Bool();
    // One entry for each attribute flag, 0 to 12; a further attribute needs its own entry here.
    if (!CheckRecordPayload(mObjectName, message, kGangRecordSize,
                            { { kFlags + 0, kFlag }, { kFlags + 1, kFlag }, { kFlags + 2, kFlag },
                              { kFlags + 3, kFlag }, { kFlags + 4, kFlag }, { kFlags + 5, kFlag },
                              { kFlags + 6, kFlag }, { kFlags + 7, kFlag }, { kFlags + 8, kFlag },
                              { kFlags + 9, kFlag }, { kFlags + 10, kFlag }, { kFlags + 11, kFlag },
                              { kFlags + 12, kFlag } }))
        return;
    // A record that lost members was informed as stored; the received one would show them again.
    if (!SetGang(static_cast<UBYTE>(method - kFirstParameterMethod), ReadGang(message, 0), &message))
        InformValue(message, &message);
}

void cChannelGangingBase::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    if (parameterMethod < kFirstParameterMethod || parameterMethod >= MethodOf(cParameterIndex(kNumberOfGangs))) {
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
    // A new subscriber gets the gang as stored, in the layout of a write, under the method it
    // asked to be informed with.
    cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, kGangRecordSize);
    WriteGang(mGangs[parameterMethod - kFirstParameterMethod], reply.GetPayloadPointer(0));
    SendNetMessage(reply);
}

void cChannelGangingBase::GetStatus(const cVXNetMessage& request)
{
    cVXNetMessage& reply = PrepareReply(request.GetConnectionId(), request.GetSource(), M_REPLY_OK, kStatusSize);
    reply.SetUBYTE(kStatusVersion, 0);
    // The version byte comes first, so gang g starts at 1 + g times the record size; SetStatus
    // reads from the same offsets.
    for (UBYTE gang = 0; gang < kNumberOfGangs; ++gang)
        WriteGang(mGangs[gang], reply.GetPayloadPointer(static_cast<UWORD>(1 + gang * kGangRecordSize)));
    SendNetMessage(reply);
}

void cChannelGangingBase::SetStatus(const cVXNetMessage& message)
{
    // The length is tested first, so that an empty message is refused before its version byte is
    // read.
    if (message.GetLength() < 1 || message.GetUBYTE(0) != kStatusVersion) {
        VX_REPORT_ERROR("Mismatched version numbers");
        return;
    }
    // A short status is refused before any gang is touched, so a load never stops halfway; bytes
    // beyond the needed size are ignored.
    if (message.GetLength() < kStatusSize) {
        VX_REPORT_ERROR("%s: status of %u bytes is short (%u needed); nothing applied", mObjectName,
                        message.GetLength(), kStatusSize);
        return;
    }
    // Each record is taken as a single write takes it (flags read as bools).
    sChannelGang records[kNumberOfGangs];
    bool changed[kNumberOfGangs] = {};
    // All changed gangs are unlinked before any new one is linked. If the pair 4 and 9 moves from
    // gang 3 to gang 1, a single pass would queue the new link of gang 1 first and then the unlink
    // of gang 3 for the same two channels.
    for (UBYTE gang = 0; gang < kNumberOfGangs; ++gang) {
        const UWORD offset = static_cast<UWORD>(1 + gang * kGangRecordSize);
        records[gang] = ReadGang(message, offset);
        // Dropped before the comparison, so a status that differs only in such right channels
        // counts as unchanged and its gang keeps its links.
        DropLinkedRightChannels(records[gang]);
        if (SameGang(records[gang], mGangs[gang]))
            continue;
        LinkGang(gang, kUnlink);
        changed[gang] = true;
    }
    for (UBYTE gang = 0; gang < kNumberOfGangs; ++gang) {
        if (!changed[gang])
            continue;
        // LinkGang reads the table, so the record is stored first; subscribers are then told what
        // was kept, not what was received.
        mGangs[gang] = records[gang];
        LinkGang(gang, kLink);
        InformGang(gang);
    }
}
