// The network face of the mix mixer: parameters and their handlers (with gang propagation and
// the stage-box MIDI echo), the setters for all mixes at once, the copy operations of channel
// ganging, the setters of stage-box MIDI, the full inform, the answers to newly linked objects, the
// links from "Main PAFL Gains" and the status that scenes store and recall.
//
// Parameters: the blocks of sMixMixerParameters (net/records/mixerparameters.h); levels UWORD
// offset binary, flags UBYTE (0/1 through UBYTEToBool), pans and the balance UWORD positions 0-74.
// The group sends run from group m to aux record d, the main listens take main k into the left or
// right listen bus (from "Main PAFL Gains"), the muted-by-a-DCA flags are read only, the
// monitor-follow flags take any nonzero byte as on, and the four every-source blocks (group send
// on, matrix send on, group pre-fade, matrix pre-fade to d) are write only.
// Every write is informed to the other subscribers as the payload check left it. A payload shorter than its
// parameter needs, or a position above 255 (kept x 256), is reported and changes nothing; a position
// past 74 is kept, and the pan laws report it and leave their gains.
//
// Status (version 4, big-endian words): version; mono groups, stereo groups, mono auxes, stereo
// auxes, mono matrices, stereo matrices; mains (0 none, 1 LR, 3 the other modes); then the mixes in
// record order, a stereo mix once: groups, auxes, mains, matrices. A group has a 5-byte group send
// record per aux (on, pre-fade, level, pan), a group, aux or main a 5-byte matrix send record per
// matrix, and every mix 25 bytes: main assignment, main mono assignment, mute, fader, main pan,
// balance, two monitor-follow flags, 16 DCA memberships. Versions 3 (no main mono assignment) and
// 2 (neither that nor the balance, taken as the centre) are read too. A status is applied for the
// mixes both configurations have; the others are read and dropped.
#include "model/audio/mixmixer.h"

#include "model/audio/audiomodelhelpers.h"
#include "model/audio/channelganginginterface.h"
#include "model/audio/dcalevelsandmutes.h"
#include "model/audio/mainpaflgains.h"
#include "model/audio/mixermidireporter.h"
#include "model/audio/panlookup.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/systembuilder.h"

#include <vector>

namespace {

// StatusSize multiplies by this number, while GetStatus writes and SetStatus reads the five bytes
// one field at a time: two flag bytes, a two-byte level and a one-byte pan position. A change to
// the send record has to be made in all three together, or the length check no longer covers what
// the reader consumes.
constexpr int kMixSendRecordBytes = 5;

// One block of parameters: its first method, the entries, the payload bytes, and how an offset
// splits into the two indexes (a record and a destination, row or DCA).
struct sMixMixerBlock
{
    cParameterMethod mBase;
    // The methods mBase to mBase + mCount - 1 belong to the block. With two indexes this is the
    // product of both ranges, such as 20 records x 32 rows = 640 crosspoints or 16 DCAs x 20
    // records = 320 memberships.
    UWORD mCount;
    // Besides the payload check, mBytes of the range decides whether HandleParameter reads a word
    // and whether UpdateNewObject answers with one byte or two.
    sParameterRange mRange;
    UWORD mPerFirst; // entries per first index (1: one-dimensional)
};

// Levels and crosspoints as they come; pan positions and balances up to 255 (kept x 256 and as a
// byte; the pan laws report a position past 74); the main listen gains as "Main PAFL Gains" takes
// them (any word, as received); flags 0 or 1.
constexpr sParameterRange kListenGain = cMainPAFLGains::kGainRange;
constexpr sParameterRange kCrosspoint = kLevelParameter;
constexpr sParameterRange kPan = kPanParameter;
constexpr sParameterRange kLevel = kLevelParameter;
// Flags are read as bools; the monitor-follow flags are on for any byte but 0. The phase is not
// implemented: whatever byte is written is only reported, nothing is stored.
constexpr sParameterRange kFlag = sParameterRange::Bool();
constexpr sParameterRange kAnyFlag = sParameterRange::AnyFlag();
constexpr sParameterRange kPhase = sParameterRange::Raw(1);

// The counts add up to 4466, which is kNumberOfParameters, so adding or resizing a block means
// changing that constant too. mPerFirst must be the size of the second index: 32 rows for the
// crosspoints, 20 destinations for the sends, and 20 records for the DCA memberships, whose first
// index is the DCA. A wrong value here would make writes and answers land on another record
// without any error.
constexpr sMixMixerBlock kMixMixerBlocks[] = {
    { cMixMixer::kCrosspointBase, 640, kCrosspoint, 32 },       { cMixMixer::kFaderBase, 20, kLevel, 1 },
    { cMixMixer::kPhaseBase, 20, kPhase, 1 },              { cMixMixer::kMuteBase, 20, kFlag, 1 },
    { cMixMixer::kMainAssignBase, 20, kFlag, 1 },         { cMixMixer::kMainMonoAssignBase, 20, kFlag, 1 },
    { cMixMixer::kMainPanBase, 20, kPan, 1 },            { cMixMixer::kGroupSendOnBase, 400, kFlag, 20 },
    { cMixMixer::kGroupPreFadeBase, 400, kFlag, 20 },     { cMixMixer::kGroupSendLevelBase, 400, kLevel, 20 },
    { cMixMixer::kGroupSendPanBase, 400, kPan, 20 },     { cMixMixer::kMatrixSendOnBase, 400, kFlag, 20 },
    { cMixMixer::kMatrixPreFadeBase, 400, kFlag, 20 },    { cMixMixer::kMatrixSendLevelBase, 400, kLevel, 20 },
    { cMixMixer::kMatrixSendPanBase, 400, kPan, 20 },    { cMixMixer::kListenBase, 20, kFlag, 1 },
    { cMixMixer::kDCAAssignBase, 320, kFlag, 20 },        { cMixMixer::kMainListenLeftBase, 3, kListenGain, 1 },
    { cMixMixer::kMainListenRightBase, 3, kListenGain, 1 },     { cMixMixer::kDCAMutedBase, 20, kFlag, 1 },
    { cMixMixer::kMonitorFollow1Base, 20, kAnyFlag, 1 },  { cMixMixer::kMonitorFollow2Base, 20, kAnyFlag, 1 },
    { cMixMixer::kAllGroupSendOnBase, 20, kFlag, 1 },     { cMixMixer::kAllMatrixSendOnBase, 20, kFlag, 1 },
    { cMixMixer::kAllGroupPreFadeBase, 20, kFlag, 1 },    { cMixMixer::kAllMatrixPreFadeBase, 20, kFlag, 1 },
    { cMixMixer::kBalanceBase, 20, kPan, 1 },
};

} // namespace

std::vector<cMixMixer::sParameterExtent> cMixMixer::ParameterExtents()
{
    // Built from the table that also dispatches writes and answers, so the published extents
    // cannot drift from what the mixer handles.
    std::vector<sParameterExtent> extents;
    for (const sMixMixerBlock& block : kMixMixerBlocks)
        extents.push_back({ block.mBase, block.mCount });
    return extents;
}

namespace {

const sMixMixerBlock* MixMixerBlockOf(UWORD method)
{
    // The range is half open: a block of 20 entries takes offsets 0 to 19, and offset 20 is left
    // to whichever block starts there. A method outside every block gives null, which
    // EntrypointMessage and UpdateNewObject pass on to the base class.
    for (const sMixMixerBlock& block : kMixMixerBlocks)
        if (method >= block.mBase && method < block.mBase + block.mCount)
            return &block;
    return nullptr;
}

// The mixes of a status, in status order, each with the record it maps to (255: dropped).
enum eMixStatusKind { STATUS_MONO_GROUP, STATUS_STEREO_GROUP, STATUS_MONO_AUX, STATUS_STEREO_AUX, STATUS_MAIN,
                      STATUS_MONO_MATRIX, STATUS_STEREO_MATRIX };

// An entry is kept even for a mix that has no record here, because its bytes are still in the
// message and have to be read past to reach the next mix.
struct sMixStatusEntry
{
    eMixStatusKind mKind;
    UBYTE mRecord;
};

// The status counts in header order: mono groups, stereo groups, mono auxes, stereo auxes, mono
// matrices, stereo matrices, mains.
enum eMixStatusCount { COUNT_MG = 0, COUNT_SG, COUNT_MA, COUNT_SA, COUNT_MM, COUNT_SM, COUNT_MAINS };

// Lists the mixes in the order their bytes follow the status header, and finds for each the record
// in the given configuration. GetStatus and SetStatus both walk this list, which keeps the writer
// and the reader in step. The counts may come from a status stored under another configuration,
// while the records come from our own.
std::vector<sMixStatusEntry> MixStatusEntries(const UBYTE counts[7], const sMixerConfigurationSettings& own)
{
    std::vector<sMixStatusEntry> entries;
    auto add = [&](eMixStatusKind kind, int count, eChannelStripType type) {
        for (int n = 0; n < count; ++n) {
            // The n-th mix of a type maps to our own n-th mix of that type, not to the record
            // number it had when stored. Extra mixes in the status therefore end as kNoRecord, and
            // moved ones still find their place. Mains are looked up by position: entry 0 as the
            // LR strip, entry 1 as the MC strip, and entries from 2 on get no record from this
            // function.
            UBYTE record = cMixMixer::kNoRecord;
            if (type == STRIP_MAIN_LR)
                record = n == 0 ? own.GetNumberOfMixChannel(STRIP_MAIN_LR, 0)
                                : (n == 1 ? own.GetNumberOfMixChannel(STRIP_MAIN_MC, 2) : cMixMixer::kNoRecord);
            else
                record = own.GetNumberOfMixChannel(type, static_cast<UBYTE>(n));
            // Folds every out-of-range answer of the lookup into the one value 255, so callers
            // need a single comparison with kNumberOfMixes before they index mRecords.
            if (record >= cMixMixer::kNumberOfMixes)
                record = cMixMixer::kNoRecord;
            entries.push_back({ kind, record });
        }
    };
    // The calls follow the order of the mix bytes, which differs from the order of the header
    // counts: the mains count is the last one in the header, but the mains' data comes before the
    // matrices. Reordering these lines changes the stored format.
    add(STATUS_MONO_GROUP, counts[COUNT_MG], STRIP_MONO_GROUP);
    add(STATUS_STEREO_GROUP, counts[COUNT_SG], STRIP_STEREO_GROUP);
    add(STATUS_MONO_AUX, counts[COUNT_MA], STRIP_MONO_AUX);
    add(STATUS_STEREO_AUX, counts[COUNT_SA], STRIP_STEREO_AUX);
    add(STATUS_MAIN, counts[COUNT_MAINS], STRIP_MAIN_LR);
    add(STATUS_MONO_MATRIX, counts[COUNT_MM], STRIP_MONO_MATRIX);
    add(STATUS_STEREO_MATRIX, counts[COUNT_SM], STRIP_STEREO_MATRIX);
    return entries;
}

bool MixStatusIsGroup(eMixStatusKind kind)
{
    return kind == STATUS_MONO_GROUP || kind == STATUS_STEREO_GROUP;
}

bool MixStatusIsAux(eMixStatusKind kind)
{
    return kind == STATUS_MONO_AUX || kind == STATUS_STEREO_AUX;
}

bool MixStatusIsMatrix(eMixStatusKind kind)
{
    return kind == STATUS_MONO_MATRIX || kind == STATUS_STEREO_MATRIX;
}

int MixStatusTrailerBytes(UBYTE version)
{
    // 23 bytes are the main assignment, mute, a two-byte fader, the main pan, two monitor-follow
    // flags and 16 DCA memberships (1 + 1 + 2 + 1 + 2 + 16). Version 3 adds the balance for 24,
    // and version 4 adds the main mono assignment for 25. The reads of the trailer in SetStatus
    // test the same versions and must agree with this.
    return version == 4 ? 25 : (version == 3 ? 24 : 23);
}

} // namespace

// --- Informs -------------------------------------------------------------------------------------

void cMixMixer::InformMute(UBYTE mix)
{
    mInformer.Flag(kMuteBase + mix, mRecords[mix].mMute != 0);
}

// The flag is worked out on each call and not stored, so whoever changes a membership or a DCA
// mute has to call this afterwards for subscribers to see the result.
void cMixMixer::InformDCAMuted(UBYTE mix)
{
    mInformer.Flag(kDCAMutedBase + mix, IsMixDCAMuted(mix));
}

void cMixMixer::InformAll()
{
    for (UBYTE mix = 0; mix < kNumberOfMixes; ++mix) {
        const sMixAttributes& r = mRecords[mix];
        // Levels and pans go out at their current value, not their target, so an inform during a
        // timed recall shows where the fade has got to.
        mInformer.Level(kFaderBase + mix, r.mFader.mCurrent);
        mInformer.Flag(kMainAssignBase + mix, r.mMainAssign != 0);
        mInformer.Flag(kMuteBase + mix, r.mMute != 0);
        mInformer.Position(kMainPanBase + mix, r.mMainPan.mCurrent);
        mInformer.Flag(kListenBase + mix, r.mListen != 0);
        // This block is DCA-major, unlike the sends below: DCA 3 on mix 7 is kDCAAssignBase + 20 x
        // 3 + 7, offset 67.
        for (UBYTE dca = 0; dca < kNumberOfDCAs; ++dca)
            mInformer.Flag(kDCAAssignBase + kNumberOfMixes * dca + mix, r.mDCAAssign[dca] != 0);
        InformDCAMuted(mix);
        // Start of this source's 20 entries within a send block: record 3 begins at offset 60, and
        // its send to destination 12 is offset 72.
        const UWORD row = static_cast<UWORD>(kNumberOfMixes * mix);
        for (UBYTE d = 0; d < kNumberOfMixes; ++d) {
            mInformer.Flag(kMatrixSendOnBase + row + d, r.mMatrixSendOn[d] != 0);
            mInformer.Flag(kMatrixPreFadeBase + row + d, r.mMatrixPreFade[d] != 0);
            mInformer.Level(kMatrixSendLevelBase + row + d, r.mMatrixSendLevel[d].mCurrent);
            mInformer.Position(kMatrixSendPanBase + row + d, r.mMatrixSendPan[d].mCurrent);
        }
        for (UBYTE d = 0; d < kNumberOfMixes; ++d) {
            mInformer.Flag(kGroupSendOnBase + row + d, r.mGroupSendOn[d] != 0);
            mInformer.Flag(kGroupPreFadeBase + row + d, r.mGroupPreFade[d] != 0);
            mInformer.Level(kGroupSendLevelBase + row + d, r.mGroupSendLevel[d].mCurrent);
            mInformer.Position(kGroupSendPanBase + row + d, r.mGroupSendPan[d].mCurrent);
        }
    }
}

void cMixMixer::QueueMainListenLinks()
{
    // Gain parameter k of the left side is linked to main listen parameter k, and the loop below
    // does the same for the right side. A value arriving over such a link is handled in
    // HandleParameter like any other write and ends in SetMainListenGain.
    for (UBYTE main = 0; main < kNumberOfMains; ++main) {
        AddParameterLinkingCommand(cMainPAFLGains::kObjectName,
                                   MethodOf(cParameterIndex(cMainPAFLGains::kLeftGainParam)) + main, kObjectName,
                                   cParameterMethod(kMainListenLeftBase + main), false, 0, 1);
    }
    for (UBYTE main = 0; main < kNumberOfMains; ++main) {
        AddParameterLinkingCommand(cMainPAFLGains::kObjectName,
                                   MethodOf(cParameterIndex(cMainPAFLGains::kRightGainParam)) + main, kObjectName,
                                   cParameterMethod(kMainListenRightBase + main), false, 0, 1);
    }
}

// --- Parameters --------------------------------------------------------------------------------

void cMixMixer::EntrypointMessage(cVXNetMessage& message)
{
    // The store and recall messages are taken first because they are not parameters and have no
    // block in the table.
    switch (message.GetMethod()) {
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message, true);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(message, false);
        return;
    default:
        break;
    }
    const UWORD method = message.GetMethod();
    const sMixMixerBlock* block = MixMixerBlockOf(method);
    // The muted-by-DCA flags have a block so that they can be linked and answered, but a write to
    // them is handed to the base class here and never reaches HandleParameter.
    if (!block || block->mBase == kDCAMutedBase) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Has to come before HandleParameter, which reads the payload without looking at its length
    // and narrows positions to a byte or shifts them by 8 on the strength of this range check.
    if (!CheckParameterPayload(mObjectName, message, block->mRange))
        return;
    // A true result means the value was taken, and the write is then informed. False keeps it from
    // the other subscribers, as for the phase.
    if (HandleParameter(message))
        InformWrite(*this, message, block->mRange);
}

template <typename tApply>
void cMixMixer::ForEachGangMember(UBYTE mix, UBYTE attribute, tApply apply)
{
    // Without a ganging object, or for a mix in no gang, there is nothing to propagate; the caller
    // has already applied the value to the mix itself.
    if (!mGangs || !mGangs->IsMixChannelGanged(mix))
        return;
    const sChannelGang* gang = mGangs->GetGang(mGangs->GetMixGangNumber(mix));
    // A gang moves just the kinds of value it is set up for. A fader write in a gang without the
    // fader attribute stays with the written mix.
    if (!gang || !gang->HasAttribute(static_cast<sChannelGang::eAttribute>(attribute)))
        return;
    const auto type = static_cast<eChannelStripType>(gang->mChannelStripType);
    for (UBYTE slot : gang->mMembers) {
        if (slot == sChannelGang::kEmptySlot)
            continue;
        // Gang members are held as numbers within a strip type, not as record numbers, so they are
        // looked up in the current configuration each time. A member that this configuration does
        // not have gives a number past the records and is skipped.
        const UBYTE member = mConfiguration->GetNumberOfMixChannel(type, slot);
        // Leaving out the written mix avoids setting it twice and informing it both here and
        // through InformWrite.
        if (member >= kNumberOfMixes || member == mix)
            continue;
        apply(member);
    }
}

// Applies one checked parameter write. The method must belong to a block, since the lookup result
// is dereferenced without a test; EntrypointMessage has made sure of that. Each case calls the
// model operation, which recomputes the gains, then spreads the value to the gang and echoes it to
// stage-box MIDI where that applies.
bool cMixMixer::HandleParameter(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    const sMixMixerBlock& block = *MixMixerBlockOf(method);
    const UWORD offset = static_cast<UWORD>(method - block.mBase);
    // First and second index: (record, destination), (record, row), (DCA, record) or (record, -).
    const UBYTE first = static_cast<UBYTE>(offset / block.mPerFirst);
    // In the group send level block (20 per first index) offset 47 gives first 2 and second 7:
    // group 2 to aux record 7. In a one-dimensional block mPerFirst is 1, so first is the whole
    // offset and second is 0.
    const UBYTE second = static_cast<UBYTE>(offset % block.mPerFirst);
    // One-byte parameters leave this at 0, as their payload has no second byte to read.
    const UWORD word = block.mRange.mBytes == 2 ? message.GetUWORD(0) : 0;
    const UBYTE byte = message.GetUBYTE(0);
    const cParameterMethod base = block.mBase;
    // Method of the same parameter on another record: with second 7 in a block of 20, member 5 is
    // base + 107. It relies on the record being the first index, so the DCA memberships, where it
    // is the second, build their own method below.
    auto memberMethod = [&](UBYTE member) { return base + member * block.mPerFirst + second; };
    auto flag = [byte]() { return UBYTEToBool(byte); };
    // The value applied to the written mix, then to every other member of its gang (informed with
    // the received payload) when the gang moves this kind of value.
    auto applyGanged = [&](UBYTE mix, UBYTE attribute, auto set) {
        set(mix);
        // The members need an inform of their own because InformWrite covers just the method that
        // was written.
        ForEachGangMember(mix, attribute, [&](UBYTE member) {
            set(member);
            mInformer.HeldValue(memberMethod(member), message, block.mRange);
        });
    };

    switch (base) {
    case kCrosspointBase:
        // The parameter is indexed record first and row second, while the matrix takes the row
        // first, hence the swapped arguments. The message goes along as the cause, so the change
        // can be told as the result of this write.
        SetCrosspointGain(second, first, UWORDToSWORD(word), &message);
        return true;
    case kFaderBase: {
        const SWORD level = UWORDToSWORD(word);
        applyGanged(first, sChannelGang::GANG_FADER, [&](UBYTE mix) { SetMixLevel(mix, level); });
        // The echo carries the written mix alone; levels applied to gang members are not sent from
        // here.
        if (mMIDIManager)
            mMIDIManager->SendMixLevel(first, word);
        return true;
    }
    case kPhaseBase:
        // Not taken: its writer is told the phase kept, nobody else.
        VX_REPORT_ERROR("Mix Phase - NYI");
        mInformer.Byte(cParameterMethod(method), mRecords[first].mPhase, &message);
        return false;
    case kMuteBase: {
        const bool mute = flag();
        SetMixMute(first, mute);
        // Members are informed through InformMute, which reads the stored flag back, instead of
        // repeating the received payload as applyGanged does.
        ForEachGangMember(first, sChannelGang::GANG_MUTE, [&](UBYTE member) {
            SetMixMute(member, mute);
            InformMute(member);
        });
        if (mMIDIManager)
            mMIDIManager->SendMixMute(first, mute);
        return true;
    }
    case kMainAssignBase: {
        const bool value = flag();
        applyGanged(first, sChannelGang::GANG_ROUTING, [&](UBYTE mix) { SetMixMainAssignment(mix, value); });
        if (mMIDIManager)
            mMIDIManager->SendMixMainAssign(first, value);
        return true;
    }
    case kMainMonoAssignBase: {
        const bool value = flag();
        applyGanged(first, sChannelGang::GANG_ROUTING, [&](UBYTE mix) { SetMixMainMonoAssignment(mix, value); });
        return true;
    }
    case kMainPanBase: {
        // Puts the position into the upper byte, leaving 8 fraction bits for a fade: the centre,
        // 37, becomes 0x2500, which is kCentrePan. The payload check caps the position at 255, so
        // the shift loses no bits.
        const UWORD position256 = static_cast<UWORD>(word << 8);
        applyGanged(first, sChannelGang::GANG_PANS, [&](UBYTE mix) {
            SetMixMainPan(mix, position256, true);
            // SetMixMainPan changes the record and the image gains but not the crosspoints, so
            // without this call the new pan would not be heard in the mains.
            UpdateChannelCrosspoints(mix);
        });
        return true;
    }
    case kGroupSendOnBase:
    case kGroupPreFadeBase:
    case kMatrixSendOnBase:
    case kMatrixPreFadeBase: {
        const bool value = flag();
        applyGanged(first, sChannelGang::GANG_ROUTING, [&](UBYTE mix) {
            if (base == kGroupSendOnBase)
                SetGroupSendOn(mix, second, value);
            else if (base == kGroupPreFadeBase)
                SetGroupSendPreFade(mix, second, value);
            else if (base == kMatrixSendOnBase)
                SetMatrixSendOn(mix, second, value);
            else
                SetMatrixSendPreFade(mix, second, value);
        });
        return true;
    }
    case kGroupSendLevelBase:
    case kMatrixSendLevelBase: {
        const SWORD level = UWORDToSWORD(word);
        const bool group = base == kGroupSendLevelBase;
        applyGanged(first, sChannelGang::GANG_ROUTING, [&](UBYTE mix) {
            if (group)
                SetGroupSendLevel(mix, second, level);
            else
                SetMatrixSendLevel(mix, second, level);
        });
        // Group send levels are echoed to stage-box MIDI; matrix send levels share this code but
        // have no echo.
        if (group && mMIDIManager)
            mMIDIManager->SendMixSendLevel(first, second, word);
        return true;
    }
    case kGroupSendPanBase:
    case kMatrixSendPanBase: {
        const UWORD position256 = static_cast<UWORD>(word << 8);
        const bool group = base == kGroupSendPanBase;
        applyGanged(first, sChannelGang::GANG_PANS, [&](UBYTE mix) {
            if (group)
                SetGroupSendPan(mix, second, position256, true);
            else
                SetMatrixSendPan(mix, second, position256, true);
        });
        return true;
    }
    case kListenBase:
        SetMixPAFL(first, flag());
        return true;
    case kDCAAssignBase: {
        // DCA-major: the first index is the DCA, the second the mix.
        const bool value = flag();
        const UBYTE dca = first;
        const UBYTE mix = second;
        SetMixDCAAssignment(dca, mix, value);
        // Ganged through the mix, not the DCA: the members join or leave the same DCA as the
        // written mix.
        ForEachGangMember(mix, sChannelGang::GANG_ROUTING, [&](UBYTE member) {
            SetMixDCAAssignment(dca, member, value);
            mInformer.HeldValue(kDCAAssignBase + kNumberOfMixes * dca + member, message, block.mRange);
        });
        if (mMIDIManager)
            mMIDIManager->SendMixDCAAssign(mix, dca, value);
        return true;
    }
    case kMainListenLeftBase:
    case kMainListenRightBase:
        // Side 0 is the left listen bus and side 1 the right; the first index is the main, 0 to 2.
        SetMainListenGain(base == kMainListenLeftBase ? 0 : 1, first, UWORDToSWORD(word));
        return true;
    case kMonitorFollow1Base:
        SetMonitorFollow1(first, byte != 0);
        return true;
    case kMonitorFollow2Base:
        SetMonitorFollow2(first, byte != 0);
        return true;
    case kAllGroupSendOnBase:
    case kAllMatrixSendOnBase:
    case kAllGroupPreFadeBase:
    case kAllMatrixPreFadeBase:
        // Here the first index is the destination, since the write covers all sources. The setter
        // informs the individual sends it changes.
        SetForAllSources(base, first, flag());
        return true;
    case kBalanceBase:
        SetMixBalance(first, static_cast<UBYTE>(word));
        return true;
    default:
        return false;
    }
}

// Sets one flag of a destination in every source that can feed it, going directly to the model
// setters, so neither gangs nor the MIDI echo take part.
void cMixMixer::SetForAllSources(cParameterMethod allBase, UBYTE destination, bool value)
{
    const bool group = allBase == kAllGroupSendOnBase || allBase == kAllGroupPreFadeBase;
    const bool preFade = allBase == kAllGroupPreFadeBase || allBase == kAllMatrixPreFadeBase;
    // Records are ordered groups, auxes, mains, matrices. Group sends thus start from the records
    // below mGroupRecords, and matrix sends from all those below mFirstMatrixRecord.
    const UBYTE sources = group ? mGroupRecords : mFirstMatrixRecord;
    for (UBYTE mix = 0; mix < sources; ++mix) {
        const sMixAttributes& r = mRecords[mix];
        const UBYTE stored = group ? (preFade ? r.mGroupPreFade[destination] : r.mGroupSendOn[destination])
                                   : (preFade ? r.mMatrixPreFade[destination] : r.mMatrixSendOn[destination]);
        // Skips sources that already have the value, so they cause no recomputation and no inform.
        // It also settles stereo sources: if records 4 and 5 are a pair, setting 4 copies the flag
        // into 5, which is then found equal, and the pair is told once under its left record.
        if ((stored != 0) == value)
            continue;
        cParameterMethod base = kMatrixSendOnBase;
        if (group && preFade) {
            SetGroupSendPreFade(mix, destination, value);
            base = kGroupPreFadeBase;
        } else if (group) {
            SetGroupSendOn(mix, destination, value);
            base = kGroupSendOnBase;
        } else if (preFade) {
            SetMatrixSendPreFade(mix, destination, value);
            base = kMatrixPreFadeBase;
        } else {
            SetMatrixSendOn(mix, destination, value);
            base = kMatrixSendOnBase;
        }
        mInformer.Flag(base + kNumberOfMixes * mix + destination, value);
    }
}

void cMixMixer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    // Answers a newly linked object with the present value. The main listen gains and the four
    // every-source blocks are left to the base class: the first are fed by links from another
    // object, and the second are commands with no single stored value to report.
    const sMixMixerBlock* block = MixMixerBlockOf(parameterMethod);
    const UWORD base = block ? block->mBase : 0;
    if (!block || base == kMainListenLeftBase || base == kMainListenRightBase || base == kAllGroupSendOnBase
        || base == kAllMatrixSendOnBase || base == kAllGroupPreFadeBase || base == kAllMatrixPreFadeBase) {
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
    const UWORD offset = static_cast<UWORD>(parameterMethod - base);
    const UBYTE first = static_cast<UBYTE>(offset / block->mPerFirst);
    const UBYTE second = static_cast<UBYTE>(offset % block->mPerFirst);
    // The DCA block has the record as its second index. Using first there would read the wrong
    // mix, such as record 3 for DCA 3.
    const sMixAttributes& r = mRecords[base == kDCAAssignBase ? second : first];
    UWORD value = 0;
    if (base >= kGroupSendOnBase && base <= kMatrixSendPanBase) {
        // The send blocks: on, pre-fade, level and pan of the group sends, then of the matrix sends.
        const bool matrix = base >= kMatrixSendOnBase;
        // Relies on the eight send blocks following one another at equal distances, in the order
        // on, pre-fade, level, pan, first for groups and then for matrices. The division gives the
        // block number 0 to 7 and the remainder the field: the matrix levels are block 6, and 6 %
        // 4 = 2. Moving or resizing one of these blocks breaks the answers.
        switch ((base - kGroupSendOnBase) / (kGroupPreFadeBase - kGroupSendOnBase) % 4) {
        case 0:
            value = SendOnOf(r, matrix, second);
            break;
        case 1:
            value = SendPreFadeOf(r, matrix, second);
            break;
        case 2:
            value = SWORDToUWORD(matrix ? r.mMatrixSendLevel[second].mCurrent : r.mGroupSendLevel[second].mCurrent);
            break;
        default:
            value = matrix ? r.mMatrixSendPan[second].GetPosition() : r.mGroupSendPan[second].GetPosition();
            break;
        }
    }
    // For the send blocks no case matches here, and the value found above is kept.
    switch (base) {
    case kCrosspointBase:
        // Stored by row and then column, while the parameter counts by record and then row, so the
        // indexes are exchanged as in the write path.
        value = SWORDToUWORD(mMatrix[second][first]);
        break;
    case kFaderBase:
        value = SWORDToUWORD(r.mFader.mCurrent);
        break;
    case kPhaseBase:
        value = r.mPhase;
        break;
    case kMuteBase:
        value = r.mMute;
        break;
    case kMainAssignBase:
        value = r.mMainAssign;
        break;
    case kMainMonoAssignBase:
        value = r.mMainMonoAssign;
        break;
    case kMainPanBase:
        value = r.mMainPan.GetPosition();
        break;
    case kListenBase:
        value = r.mListen;
        break;
    case kDCAAssignBase:
        value = r.mDCAAssign[first];
        break;
    case kDCAMutedBase:
        value = IsMixDCAMuted(first) ? 1 : 0;
        break;
    case kMonitorFollow1Base:
        value = r.mMonitorFollow1;
        break;
    case kMonitorFollow2Base:
        value = r.mMonitorFollow2;
        break;
    case kBalanceBase:
        value = r.mBalance;
        break;
    default:
        break;
    }
    // The reply has the size the block declares, so the branch below has to write exactly that
    // many bytes: a byte for flags, a word for levels, pans and the balance.
    cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, block->mRange.mBytes);
    if (block->mRange.mBytes == 1)
        reply.SetUBYTE(static_cast<UBYTE>(value), 0);
    else
        reply.SetUWORD(value, 0);
    SendNetMessage(reply);
}

// --- Channel ganging -----------------------------------------------------------------------------

// A member follows its leader; only the member's values that change are told (by the bus's rule).

void cMixMixer::CopyMixLevel(UBYTE from, UBYTE to)
{
    if (!IsValidMix(from) || !IsValidMix(to))
        return;
    // Taken before the setter overwrites it; ChangedLevel needs the old value to decide whether
    // there is anything to tell. The other copies and the remote setters keep to the same order.
    const SWORD before = mRecords[to].mFader.mCurrent;
    const SWORD level = mRecords[from].mFader.mCurrent;
    SetMixLevel(to, level);
    mInformer.ChangedLevel(kFaderBase + to, before, level);
}

void cMixMixer::CopyMixMute(UBYTE from, UBYTE to)
{
    if (!IsValidMix(from) || !IsValidMix(to))
        return;
    const bool before = mRecords[to].mMute != 0;
    SetMixMute(to, mRecords[from].mMute != 0);
    mInformer.ChangedFlag(kMuteBase + to, before, mRecords[to].mMute != 0);
}

void cMixMixer::CopyMixMainPan(UBYTE from, UBYTE to)
{
    if (!IsValidMix(from) || !IsValidMix(to))
        return;
    const UWORD before = mRecords[to].mMainPan.mCurrent;
    const UWORD position256 = mRecords[from].mMainPan.mCurrent;
    SetMixMainPan(to, position256, true);
    // The pan setter leaves the crosspoints to its caller, as in the handler for a written pan.
    UpdateChannelCrosspoints(to);
    mInformer.ChangedPosition(kMainPanBase + to, before, position256);
}

void cMixMixer::CopyGroupSendPans(UBYTE from, UBYTE to)
{
    if (!IsValidMix(from) || !IsValidMix(to))
        return;
    for (UBYTE d = 0; d < kNumberOfMixes; d += 2) {
        const UWORD before = mRecords[to].mGroupSendPan[d].mCurrent;
        const UWORD position256 = mRecords[from].mGroupSendPan[d].mCurrent;
        SetGroupSendPan(to, d, position256, true);
        mInformer.ChangedPosition(kGroupSendPanBase + kNumberOfMixes * to + d, before, position256);
    }
}

void cMixMixer::CopyMatrixSendPans(UBYTE from, UBYTE to)
{
    if (!IsValidMix(from) || !IsValidMix(to))
        return;
    for (UBYTE d = mFirstMatrixRecord; d < kNumberOfMixes; d += 2) {
        const UWORD before = mRecords[to].mMatrixSendPan[d].mCurrent;
        const UWORD position256 = mRecords[from].mMatrixSendPan[d].mCurrent;
        SetMatrixSendPan(to, d, position256, true);
        mInformer.ChangedPosition(kMatrixSendPanBase + kNumberOfMixes * to + d, before, position256);
    }
}

void cMixMixer::CopyMatrixSends(UBYTE from, UBYTE to)
{
    if (!IsValidMix(from) || !IsValidMix(to))
        return;
    const sMixAttributes& leader = mRecords[from];
    // A copy of the whole record, not a reference. Setting a send to the left side of a stereo
    // matrix also stores it on the right side, so by the time the loop reaches d + 1 the live
    // record may already hold a new value, and the comparison would miss the change.
    const sMixAttributes before = mRecords[to];
    const UWORD row = static_cast<UWORD>(kNumberOfMixes * to);
    for (UBYTE d = mFirstMatrixRecord; d < kNumberOfMixes; ++d) {
        SetMatrixSendOn(to, d, leader.mMatrixSendOn[d] != 0);
        mInformer.ChangedFlag(kMatrixSendOnBase + row + d, before.mMatrixSendOn[d] != 0, leader.mMatrixSendOn[d] != 0);
        SetMatrixSendPreFade(to, d, leader.mMatrixPreFade[d] != 0);
        mInformer.ChangedFlag(kMatrixPreFadeBase + row + d, before.mMatrixPreFade[d] != 0,
                              leader.mMatrixPreFade[d] != 0);
        // The leader's current level is copied, so a member copied during a fade takes the value
        // reached so far, not the leader's target.
        const SWORD level = leader.mMatrixSendLevel[d].mCurrent;
        SetMatrixSendLevel(to, d, level);
        mInformer.ChangedLevel(kMatrixSendLevelBase + row + d, before.mMatrixSendLevel[d].mCurrent, level);
    }
}

// Copies what a gang moves as routing apart from the matrix sends: the main assignments, the group
// sends' on, pre-fade and level, and the DCA memberships. Matrix sends and pans have copy methods
// of their own.
void cMixMixer::CopyMixRouting(UBYTE from, UBYTE to)
{
    if (!IsValidMix(from) || !IsValidMix(to))
        return;
    const sMixAttributes& leader = mRecords[from];
    // Copied by value for the same reason as in CopyMatrixSends: the setters below may write both
    // sides of a stereo aux before the loop compares the second one.
    const sMixAttributes before = mRecords[to];
    SetMixMainAssignment(to, leader.mMainAssign != 0);
    mInformer.ChangedFlag(kMainAssignBase + to, before.mMainAssign != 0, leader.mMainAssign != 0);
    SetMixMainMonoAssignment(to, leader.mMainMonoAssign != 0);
    mInformer.ChangedFlag(kMainMonoAssignBase + to, before.mMainMonoAssign != 0, leader.mMainMonoAssign != 0);
    const UWORD row = static_cast<UWORD>(kNumberOfMixes * to);
    for (UBYTE d = 0; d < kNumberOfMixes; ++d) {
        SetGroupSendOn(to, d, leader.mGroupSendOn[d] != 0);
        mInformer.ChangedFlag(kGroupSendOnBase + row + d, before.mGroupSendOn[d] != 0, leader.mGroupSendOn[d] != 0);
        SetGroupSendPreFade(to, d, leader.mGroupPreFade[d] != 0);
        mInformer.ChangedFlag(kGroupPreFadeBase + row + d, before.mGroupPreFade[d] != 0, leader.mGroupPreFade[d] != 0);
        const SWORD level = leader.mGroupSendLevel[d].mCurrent;
        SetGroupSendLevel(to, d, level);
        mInformer.ChangedLevel(kGroupSendLevelBase + row + d, before.mGroupSendLevel[d].mCurrent, level);
    }
    // Comes after the sends but does not depend on them; each membership is set on its own and
    // told when it differs from the copy taken at the start.
    for (UBYTE dca = 0; dca < kNumberOfDCAs; ++dca) {
        SetMixDCAAssignment(dca, to, leader.mDCAAssign[dca] != 0);
        mInformer.ChangedFlag(kDCAAssignBase + kNumberOfMixes * dca + to, before.mDCAAssign[dca] != 0,
                              leader.mDCAAssign[dca] != 0);
    }
}

// --- Stage-box MIDI ------------------------------------------------------------------------------

void cMixMixer::SetMixLevelFromRemote(UBYTE mix, UWORD level)
{
    if (!IsValidMix(mix))
        return;
    // This path calls SetMixLevel directly and not HandleParameter, where the MIDI echo and the
    // gang propagation are, so a received level is not sent back to its origin from here.
    const SWORD before = mRecords[mix].mFader.mCurrent;
    SetMixLevel(mix, UWORDToSWORD(level));
    // Compared and told as the offset binary word that was received, with the old level converted
    // to the same form.
    mInformer.ChangedWord(kFaderBase + mix, SWORDToUWORD(before), level);
}

void cMixMixer::SetMixMuteFromRemote(UBYTE mix, bool mute)
{
    if (!IsValidMix(mix))
        return;
    const bool before = mRecords[mix].mMute != 0;
    SetMixMute(mix, mute);
    mInformer.ChangedFlag(kMuteBase + mix, before, mute);
}

void cMixMixer::SetMixMainAssignmentFromRemote(UBYTE mix, bool assigned)
{
    if (!IsValidMix(mix))
        return;
    const bool before = mRecords[mix].mMainAssign != 0;
    SetMixMainAssignment(mix, assigned);
    mInformer.ChangedFlag(kMainAssignBase + mix, before, assigned);
}

void cMixMixer::SetGroupSendLevelFromRemote(UBYTE group, UBYTE aux, UWORD level)
{
    if (!IsValidMix(group) || !IsValidMix(aux))
        return;
    const SWORD before = mRecords[group].mGroupSendLevel[aux].mCurrent;
    SetGroupSendLevel(group, aux, UWORDToSWORD(level));
    mInformer.ChangedWord(kGroupSendLevelBase + kNumberOfMixes * group + aux, SWORDToUWORD(before), level);
}

void cMixMixer::SetMixDCAAssignmentFromRemote(UBYTE dca, UBYTE mix, bool member)
{
    // The DCA indexes an array of 16 and the mix one of 20, so each needs its own limit before the
    // record is read.
    if (dca >= kNumberOfDCAs || !IsValidMix(mix))
        return;
    const bool before = mRecords[mix].mDCAAssign[dca] != 0;
    SetMixDCAAssignment(dca, mix, member);
    mInformer.ChangedFlag(kDCAAssignBase + kNumberOfMixes * dca + mix, before, member);
}

// --- Status --------------------------------------------------------------------------------------

long cMixMixer::StatusSize(const UBYTE counts[7], UBYTE version)
{
    // Example for version 4 with 4 mono groups, 4 mono auxes, one main and 2 mono matrices: 8
    // header bytes, 11 mixes x 25 = 275, and send records of 5 x (4 x 4 + 9 x 2) = 170, together
    // 453. In version 2 the trailers take 11 x 23 = 253, for 431 in all. A stereo mix counts once,
    // as in the status.
    const long groups = counts[COUNT_MG] + counts[COUNT_SG];
    const long auxes = counts[COUNT_MA] + counts[COUNT_SA];
    const long matrices = counts[COUNT_MM] + counts[COUNT_SM];
    const long mains = counts[COUNT_MAINS];
    return kStatusHeaderSize + MixStatusTrailerBytes(version) * (groups + auxes + mains + matrices)
           + kMixSendRecordBytes * (groups * auxes + (groups + auxes + mains) * matrices);
}

// Writes the status in one pass, sized beforehand by StatusSize. The bytes written below must add
// up to exactly that size, and their order must be the one SetStatus reads.
void cMixMixer::GetStatus(const cVXNetMessage& request)
{
    const sMixerConfigurationSettings& c = *mConfiguration;
    const UBYTE mode = c.mMainMixMode;
    const UBYTE counts[7] = { c.mNumberOfMonoGroups,   c.mNumberOfStereoGroups,   c.mNumberOfMonoAuxes,
                              c.mNumberOfStereoAuxes,  c.mNumberOfMonoMatrices,   c.mNumberOfStereoMatrices,
                              static_cast<UBYTE>(mode == MAIN_MIX_NONE ? 0 : (mode == MAIN_MIX_LR ? 1 : 3)) };
    const long size = StatusSize(counts, kStatusVersion);
    // The length of a message is a UWORD, and the cast further down would silently cut a larger
    // size to its lower 16 bits.
    if (size > 0xFFFF) {
        VX_REPORT_ERROR("%s: status of %ld bytes does not fit a message", mObjectName, size);
        return;
    }
    std::vector<sMixStatusEntry> entries = MixStatusEntries(counts, c);
    // The third main entry of the modes with mono mains is the record after the third main.
    for (std::size_t i = 0, main = 0; i < entries.size(); ++i) {
        // The counter advances just for mains, because && stops at the kind test for every other
        // entry. With the first main in record 12, the third main entry is then written from
        // record 15. The last test keeps the record inside the 20.
        if (entries[i].mKind == STATUS_MAIN && main++ == 2 && mFirstMainRecord + 3 < kNumberOfMixes)
            entries[i].mRecord = static_cast<UBYTE>(mFirstMainRecord + 3);
    }
    // Destination records in status order. Every source writes its send records in this order, and
    // SetStatus builds its two lists the same way.
    std::vector<UBYTE> auxes;
    std::vector<UBYTE> matrices;
    for (const sMixStatusEntry& entry : entries) {
        if (MixStatusIsAux(entry.mKind))
            auxes.push_back(entry.mRecord);
        else if (MixStatusIsMatrix(entry.mKind))
            matrices.push_back(entry.mRecord);
    }

    cVXNetMessage& reply =
        PrepareReply(request.GetConnectionId(), request.GetSource(), M_REPLY_OK, static_cast<UWORD>(size));
    UWORD at = 0;
    auto byte = [&](int value) { reply.SetUBYTE(static_cast<UBYTE>(value), at++); };
    auto word = [&](SWORD value) {
        reply.SetSWORD(value, at);
        at += 2;
    };
    byte(kStatusVersion);
    for (UBYTE count : counts)
        byte(count);
    for (const sMixStatusEntry& entry : entries) {
        // An entry without a record is written from record 0 instead of being left out. The counts
        // in the header have already promised its bytes, and omitting them would shift every mix
        // after it.
        const UBYTE mix = entry.mRecord < kNumberOfMixes ? entry.mRecord : 0;
        const sMixAttributes& r = mRecords[mix];
        auto sends = [&](const std::vector<UBYTE>& destinations, bool matrix) {
            for (UBYTE d : destinations) {
                // Same rule as for the source: a destination without a record still takes its five
                // bytes.
                const UBYTE at = d < kNumberOfMixes ? d : 0;
                byte(SendOnOf(r, matrix, at) != 0);
                byte(SendPreFadeOf(r, matrix, at) != 0);
                word(matrix ? r.mMatrixSendLevel[at].mCurrent : r.mGroupSendLevel[at].mCurrent);
                byte(matrix ? r.mMatrixSendPan[at].GetPosition() : r.mGroupSendPan[at].GetPosition());
            }
        };
        if (MixStatusIsGroup(entry.mKind))
            sends(auxes, false);
        // Groups, auxes and mains feed the matrices, so a group writes two runs of send records,
        // auxes and mains one, and a matrix goes straight to its trailer.
        if (!MixStatusIsMatrix(entry.mKind))
            sends(matrices, true);
        byte(r.mMainAssign != 0);
        byte(r.mMainMonoAssign != 0);
        byte(r.mMute != 0);
        word(r.mFader.mCurrent);
        byte(r.mMainPan.GetPosition());
        byte(r.mBalance);
        byte(r.mMonitorFollow1 != 0);
        byte(r.mMonitorFollow2 != 0);
        for (UBYTE dca = 0; dca < kNumberOfDCAs; ++dca)
            byte(r.mDCAAssign[dca] != 0);
    }
    SendNetMessage(reply);
}

// Validates the entire message first, then reads it mix by mix and stores whatever differs and is
// not held back by the guards, and at the end recomputes the gains. Reading and applying are kept
// apart throughout: bytes are consumed even when their value is dropped, as the format has no
// lengths or markers to find the next mix by.
void cMixMixer::SetStatus(const cVXNetMessage& message, bool unconditional)
{
    // The checks build on each other: one byte is needed to read the version, eight to read the
    // counts, and the counts then tell how long the rest must be.
    if (message.GetLength() < 1) {
        VX_REPORT_ERROR("%s: empty status dropped", mObjectName);
        return;
    }
    const UBYTE version = message.GetUBYTE(0);
    if (version < 2 || version > kStatusVersion) {
        VX_REPORT_ERROR("Version number mismatch");
        return;
    }
    if (message.GetLength() < kStatusHeaderSize) {
        VX_REPORT_ERROR("%s: status of %u bytes is too short for its header", mObjectName, message.GetLength());
        return;
    }
    UBYTE counts[7];
    for (int i = 0; i < 7; ++i)
        counts[i] = message.GetUBYTE(static_cast<UWORD>(1 + i));
    const long needed = StatusSize(counts, version);
    // This one test covers all the reads below, which do not check the length themselves. They
    // consume exactly StatusSize bytes for these counts and this version. A longer message is
    // accepted and its surplus ignored.
    if (message.GetLength() < needed) {
        VX_REPORT_ERROR("%s: status of %u bytes is short: its counts need %ld; nothing applied", mObjectName,
                        message.GetLength(), needed);
        return;
    }
    std::copy(std::begin(counts), std::end(counts), std::begin(mStatusCounts));

    sMixerRecallGuards guards;
    if (mDCAs)
        guards = mDCAs->GetRecallGuards(unconditional);
    // Read once, so that all levels and pans of this recall share one fade time even if the
    // setting changes meanwhile. Zero means jump to the new values.
    const UWORD fade = gSceneCrossfadeTicks.load();
    const std::vector<sMixStatusEntry> entries = MixStatusEntries(counts, *mConfiguration);
    std::vector<UBYTE> auxes;
    std::vector<UBYTE> matrices;
    for (const sMixStatusEntry& entry : entries) {
        if (MixStatusIsAux(entry.mKind))
            auxes.push_back(entry.mRecord);
        else if (MixStatusIsMatrix(entry.mKind))
            matrices.push_back(entry.mRecord);
    }

    int offset = kStatusHeaderSize;
    auto readByte = [&]() { return message.GetUBYTE(static_cast<UWORD>(offset++)); };
    auto readFlag = [&]() { return UBYTEToBool(readByte()); };
    auto readWord = [&]() {
        const SWORD value = message.GetSWORD(static_cast<UWORD>(offset));
        offset += 2;
        return value;
    };
    auto flagsOf = [&](UBYTE mix) -> const sMixChannelSafeFlags& { return guards.mMixBuses[mix]; };

    for (const sMixStatusEntry& entry : entries) {
        const UBYTE mix = entry.mRecord;
        const bool known = mix < kNumberOfMixes;
        // Set when the entry's record is the left side of a pair. The code below writes many
        // fields directly and so has to copy them into the right record itself, which the model
        // setters otherwise do.
        sMixAttributes* partner = known ? Partner(mix) : nullptr;
        auto both = [&](auto store) {
            store(mRecords[mix]);
            if (partner)
                store(*partner);
        };
        // A level: the target, then a fade from the current value or a jump.
        auto applyLevel = [&](sLevelRamp& own, auto partnerRamp, SWORD level, cParameterMethod method) {
            // Compared with the target and not the current value: recalling the same scene again
            // during its fade leaves the running fade alone instead of starting it over.
            if (own.mTarget == level)
                return;
            own.mTarget = level;
            if (partner)
                partnerRamp(*partner).mTarget = level;
            if (fade != 0) {
                own.Start(fade);
                // ActionTick moves ramps while this is set; without it the new target would be
                // stored but the level would stay where it is.
                mRampRunning = true;
            } else {
                own.mCurrent = level;
                if (partner)
                    partnerRamp(*partner).mCurrent = level;
            }
            // The level told is the target, also when the fade has only just started.
            mInformer.Level(method, level);
        };

        // 1.-2. The send records.
        auto applySends = [&](const std::vector<UBYTE>& destinations, bool matrix) {
            for (UBYTE d : destinations) {
                // All four fields are read before any test, so that a skipped send still moves the
                // offset on by five bytes.
                const bool on = readFlag();
                const bool preFade = readFlag();
                const SWORD level = readWord();
                const UBYTE position = readByte();
                // A routing guard on the source holds back the complete send record, its pan
                // included. A guard on the destination is looked at below, separately for routing
                // and for pan.
                if (!known || d >= kNumberOfMixes || flagsOf(mix).mRouting != 0)
                    continue;
                const UWORD row = static_cast<UWORD>(kNumberOfMixes * mix + d);
                const bool stereoDestination = IsStereoDestination(mRecords[d].mType, matrix);
                if (flagsOf(d).mRouting == 0) {
                    const cParameterMethod onBase = matrix ? kMatrixSendOnBase : kGroupSendOnBase;
                    const cParameterMethod preBase = matrix ? kMatrixPreFadeBase : kGroupPreFadeBase;
                    // On and pre-fade go through the setters, which also take care of partner
                    // records and stereo destinations, and are left alone when unchanged.
                    if ((SendOnOf(mRecords[mix], matrix, d) != 0) != on) {
                        if (matrix)
                            SetMatrixSendOn(mix, d, on);
                        else
                            SetGroupSendOn(mix, d, on);
                        mInformer.Flag(onBase + row, on);
                    }
                    if ((SendPreFadeOf(mRecords[mix], matrix, d) != 0) != preFade) {
                        if (matrix)
                            SetMatrixSendPreFade(mix, d, preFade);
                        else
                            SetGroupSendPreFade(mix, d, preFade);
                        mInformer.Flag(preBase + row, preFade);
                    }
                    // Levels bypass the setters because they may have to fade, so both sides of a
                    // stereo destination are given the level here. The second test keeps d + 1
                    // inside the arrays.
                    for (int k = 0; k <= (stereoDestination && d + 1 < kNumberOfMixes ? 1 : 0); ++k) {
                        const UBYTE at = static_cast<UBYTE>(d + k);
                        sLevelRamp& own = matrix ? mRecords[mix].mMatrixSendLevel[at] : mRecords[mix].mGroupSendLevel[at];
                        applyLevel(
                            own,
                            [&](sMixAttributes& r) -> sLevelRamp& {
                                return matrix ? r.mMatrixSendLevel[at] : r.mGroupSendLevel[at];
                            },
                            level, (matrix ? kMatrixSendLevelBase : kGroupSendLevelBase) + row);
                    }
                }
                // The pan has its own guard on the destination, so it can be recalled while the
                // destination's routing is held, and the other way round.
                if (flagsOf(d).mPan != 0)
                    continue;
                const UWORD position256 = static_cast<UWORD>(position << 8);
                const sPanRamp& pan = matrix ? mRecords[mix].mMatrixSendPan[d] : mRecords[mix].mGroupSendPan[d];
                if (pan.mTarget == position256)
                    continue;
                // With a fade the setter stores just the target and the ramp moves the pan;
                // without one it jumps and the new position is told at once.
                if (matrix)
                    SetMatrixSendPan(mix, d, position256, fade == 0);
                else
                    SetGroupSendPan(mix, d, position256, fade == 0);
                if (fade == 0)
                    mInformer.Position((matrix ? kMatrixSendPanBase : kGroupSendPanBase) + row, position256);
            }
        };
        if (MixStatusIsGroup(entry.mKind))
            applySends(auxes, false);
        if (!MixStatusIsMatrix(entry.mKind))
            applySends(matrices, true);

        // 3. The trailer.
        const bool mainAssign = readFlag();
        // For versions 2 and 3 no byte may be read here, since the next one in the message is
        // already the mute.
        const bool mainMono = version >= 4 ? readFlag() : false;
        const bool mute = readFlag();
        const SWORD fader = readWord();
        const UBYTE mainPan = readByte();
        // Version 2 has no balance byte; 37 is the middle of 0 to 74, so such a mix is recalled
        // balanced.
        const UBYTE balance = version >= 3 ? readByte() : kCentreBalance;
        const bool follow1 = readFlag();
        const bool follow2 = readFlag();
        bool dcas[kNumberOfDCAs];
        for (bool& member : dcas)
            member = readFlag();
        // Comes after the complete trailer has been read, so a mix this configuration lacks is
        // passed over without disturbing the next one.
        if (!known)
            continue;
        const sMixChannelSafeFlags& flags = flagsOf(mix);
        sMixAttributes& r = mRecords[mix];
        // Stores a changed flag in the record and its partner and tells it under the entry's own
        // record. It does not recompute gains; that is left to the end of the method.
        auto applyFlag = [&](UBYTE current, bool value, cParameterMethod method, auto store) {
            if ((current != 0) == value)
                return;
            both([&](sMixAttributes& record) { store(record); });
            mInformer.Flag(method, value);
        };
        if (flags.mRouting == 0) {
            applyFlag(r.mMainAssign, mainAssign, kMainAssignBase + mix,
                      [&](sMixAttributes& record) { record.mMainAssign = mainAssign ? 1 : 0; });
            // An older status says nothing about this assignment, so the present one is kept
            // rather than cleared by the false read above.
            if (version >= 4)
                applyFlag(r.mMainMonoAssign, mainMono, kMainMonoAssignBase + mix,
                          [&](sMixAttributes& record) { record.mMainMonoAssign = mainMono ? 1 : 0; });
            applyFlag(r.mMonitorFollow1, follow1, kMonitorFollow1Base + mix,
                      [&](sMixAttributes& record) { record.mMonitorFollow1 = follow1 ? 1 : 0; });
            applyFlag(r.mMonitorFollow2, follow2, kMonitorFollow2Base + mix,
                      [&](sMixAttributes& record) { record.mMonitorFollow2 = follow2 ? 1 : 0; });
        }
        if (flags.mMute == 0)
            applyFlag(r.mMute, mute, kMuteBase + mix, [&](sMixAttributes& record) { record.mMute = mute ? 1 : 0; });
        if (flags.mLevel == 0)
            applyLevel(
                r.mFader, [](sMixAttributes& record) -> sLevelRamp& { return record.mFader; }, fader, kFaderBase + mix);
        // The pan guard of a mix covers its balance as well as its main pan.
        if (flags.mPan == 0) {
            const UWORD position256 = static_cast<UWORD>(mainPan << 8);
            if (r.mMainPan.mTarget != position256) {
                SetMixMainPan(mix, position256, fade == 0);
                if (fade == 0)
                    mInformer.Position(kMainPanBase + mix, position256);
            }
            if (r.mBalance != balance) {
                SetMixBalance(mix, balance);
                mInformer.Word(kBalanceBase + mix, balance);
            }
        }
        bool dcaChanged = false;
        for (UBYTE dca = 0; dca < kNumberOfDCAs; ++dca) {
            // A membership is held back from two sides: by the mix's own DCA guard and by the
            // guard on the assignments of that DCA. An unchanged one is not told.
            if (flags.mDCA != 0 || guards.mDCAs[dca].mAssigns != 0 || (r.mDCAAssign[dca] != 0) == dcas[dca])
                continue;
            const bool member = dcas[dca];
            both([&](sMixAttributes& record) { record.mDCAAssign[dca] = member ? 1 : 0; });
            mInformer.Flag(kDCAAssignBase + kNumberOfMixes * dca + mix, member);
            dcaChanged = true;
        }
        // Told once after all 16 memberships are stored, since the flag depends on all of them
        // together. The right record is the one after the left and has a flag of its own.
        if (dcaChanged) {
            InformDCAMuted(mix);
            if (partner)
                InformDCAMuted(static_cast<UBYTE>(mix + 1));
        }
    }

    // 4. Everything recomputed once.
    for (UBYTE mix = 0; mix < mFirstMatrixRecord; ++mix)
        UpdateChannelCrosspoints(mix);
    // The output gains depend on the faders, mutes, balances and memberships stored above. Unlike
    // the crosspoints, which just the records in front of the matrices have as sources, they exist
    // for all 20 mixes.
    for (UBYTE mix = 0; mix < kNumberOfMixes; ++mix)
        UpdateOutputGain(mix);
    // Last, once the records hold their recalled state, so that the listen gains are worked out
    // from the new values and not from a half-applied scene.
    UpdateAllListenGains();
}
