/*
 * Turns per-input records of assignments, sends, faders, pans, mutes and DCA memberships into a
 * matrix of crosspoint gains, one per input and row, and passes changed gains to the driver. Most
 * setters write the input's record and that of its stereo partner, then recompute the crosspoints
 * they touch. SetupBusAttribs has to type the rows first, because CalculateCrosspointGain picks
 * its rule by row type. SetStatus applies a whole stored state under the safes, and ActionTick
 * moves the values that fade. The matrix and the DCA levels, mutes and listens live in the object,
 * outside the kept records.
 */
#include "model/audio/mixer.h"

#include "model/audio/audiomodelhelpers.h"
#include "model/audio/dcalevelsandmutes.h"
#include "model/audio/panlookup.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/files/batterybackedsrammanager.h"

#include <algorithm>
#include <cstring>

namespace {

// Bytes of one mono and one stereo send record in a status.
constexpr int kMixerMonoSendBytes = 4;
// On, pre-fade and a level word make the 4 bytes of a mono send; the pan byte makes 5.
// StatusInputSize relies on these sizes, so they must change together with what GetStatus writes
// and applySend reads.
constexpr int kMixerStereoSendBytes = 5;
// Main assignment, main mono assignment, mute, fader (2), main pan, two monitor-follow flags, 16 DCAs.
constexpr int kMixerStatusFixedBytes = 24;

// The sender's counts in a status: mono groups, stereo groups, mono FX sends, stereo FX sends,
// mono auxes, stereo auxes.
enum eMixerStatusCount { STATUS_MG = 0, STATUS_SG, STATUS_MFX, STATUS_SFX, STATUS_MA, STATUS_SA };

// Centre, mono and mono-sum mains, mono groups and mono sends are neither left nor right types, so
// SideOk lets both sides of a pair feed them.
bool MixerIsLeftType(cMixer::eBusType type)
{
    return type == cMixer::STEREO_GROUP_LEFT_BUS || type == cMixer::STEREO_SEND_LEFT_BUS
           || type == cMixer::MAIN_LEFT_BUS || type == cMixer::LISTEN_LEFT_BUS;
}

bool MixerIsRightType(cMixer::eBusType type)
{
    return type == cMixer::STEREO_GROUP_RIGHT_BUS || type == cMixer::STEREO_SEND_RIGHT_BUS
           || type == cMixer::MAIN_RIGHT_BUS || type == cMixer::LISTEN_RIGHT_BUS;
}

// The rows of the status items for a configuration: the order of the bus rows.
struct sMixerStatusRows
{
    // The counts are copied, so the row numbers stay those of the configuration given here even if
    // the mixer's own configuration changes later.
    explicit sMixerStatusRows(const sMixerConfigurationSettings& c)
        : mMonoGroups(c.mNumberOfMonoGroups)
        , mStereoGroups(c.mNumberOfStereoGroups)
        , mMonoFX(c.mNumberOfMonoFXSends)
        , mStereoFX(c.mNumberOfStereoFXSends)
        , mMonoAux(c.mNumberOfMonoAuxes)
        , mStereoAux(c.mNumberOfStereoAuxes)
    {
    }
    int MonoGroup(int g) const { return g; }
    int StereoGroup(int s) const { return mMonoGroups + 2 * s; }
    // With 4 mono groups, 2 stereo groups, 2 mono FX sends, 3 mono auxes and 1 stereo FX send,
    // MonoFX(0) is 8, MonoAux(0) 10, StereoFX(0) 13 and StereoAux(0) 15. The chain has to follow
    // the order in which SetupBusAttribs places the rows, or a status would address the wrong bus.
    int MonoFX(int k) const { return mMonoGroups + 2 * mStereoGroups + k; }
    int MonoAux(int k) const { return MonoFX(mMonoFX) + k; }
    int StereoFX(int k) const { return MonoAux(mMonoAux) + 2 * k; }
    int StereoAux(int k) const { return StereoFX(mStereoFX) + 2 * k; }

    int mMonoGroups;
    int mStereoGroups;
    int mMonoFX;
    int mStereoFX;
    int mMonoAux;
    int mStereoAux;
};

// A negative row stands for an item this configuration does not have. A stereo item also needs the
// row after it, so it does not fit on the last bus row.
bool MixerRowFits(int row, bool stereo)
{
    return row >= 0 && row + (stereo ? 1 : 0) < cMixer::kNumberOfBusRows;
}

} // namespace

// --- cMixerDriver --------------------------------------------------------------------------------

cMixerDriver::cMixerDriver(const sMixerConfigurationSettings* currentConfiguration)
    : mCurrentConfiguration(currentConfiguration)
{
}

void cMixerDriver::NewMixerConfiguration()
{
    if (cMixer* mixer = GetMixer(); mixer && mCurrentConfiguration)
        mixer->NewMixerConfiguration(*mCurrentConfiguration);
}

cMixer* cMixerDriver::GetMixer() const
{
    // The cast gives null when no object is attached or when it is not a cMixer, so the result has
    // to be tested, as NewMixerConfiguration does.
    return dynamic_cast<cMixer*>(mAudioObject);
}

// --- sInputAttributes ------------------------------------------------------------------------------

void cMixer::sInputAttributes::SetDefaults()
{
    mStereo = 0;
    mLeft = 0;
    for (int b = 0; b < kNumberOfBusRows; ++b) {
        mBusAssign[b] = 0;
        // Sends start switched on but with their level off, so raising the level is enough to open
        // one. The main assignment works the same way: set, but silent behind a fader that is off.
        mSendOn[b] = 1;
        mSendPreFade[b] = 0;
        mSendLevel[b].Set(kLevelOff);
        mSendPanLeftGain[b] = -1024;
        mSendPanRightGain[b] = -1024;
        mSendPan[b].Set(kCentrePan);
    }
    mMainAssign = 1;
    mMainMonoAssign = 1;
    mMute = 0;
    mPadding1 = 0;
    mFader.Set(kLevelOff);
    mMainLeftGain = -1024;
    mMainRightGain = -1024;
    mMainCentreGain = kLevelOff;
    mMainPan.Set(kCentrePan);
    mListen = 0;
    mMonitorFollow1 = 0;
    mMonitorFollow2 = 0;
    mPadding2 = 0;
    mListenLeftGain = -1024;
    mListenRightGain = -1024;
    mStereoGroupLeftGain = -1024;
    mStereoGroupRightGain = -1024;
    for (UBYTE& member : mDCAAssign)
        member = 0;
    mTrim = 0;
}

void cMixer::sInputAttributes::Initialise(UBYTE mainMixMode)
{
    // The defaults already suit the left/right modes, so those cases change nothing. L C R moves
    // the main signal to the centre, with centre gain 0 and both sides off. In the default case,
    // which includes having no mains, the main assignment is cleared.
    SetDefaults();
    switch (mainMixMode) {
    case MAIN_MIX_LR:
    case MAIN_MIX_LR_MSUM:
    case MAIN_MIX_LR_M:
        break;
    case MAIN_MIX_LCR:
        mMainLeftGain = kLevelOff;
        mMainRightGain = kLevelOff;
        mMainCentreGain = 0;
        break;
    default:
        mMainAssign = 0;
        break;
    }
}

// --- Construction --------------------------------------------------------------------------------

cMixer::cMixer(const char* name, UWORD numberOfParameters, cBatteryBackedSRAMManager* sram, UBYTE numberOfInputs,
               cMixerDriver* driver, const sMixerConfigurationSettings& configuration, cDCALevelsAndMutes* dcas)
    : cNetObject(name, numberOfParameters, true, false)
    , mNumberOfInputs(numberOfInputs)
    , mConfiguration(configuration)
    , mDriver(driver)
    , mDCAs(dcas)
{
    // The records' parameters are values; a derived mixer adds its events.
    MarkParameterKinds();
    const std::size_t recordBytes = static_cast<std::size_t>(numberOfInputs) * sizeof(sInputAttributes);
    bool fresh = false;
    mRecords = reinterpret_cast<sInputAttributes*>(
        AllocateMarkedRecords(sram, recordBytes, kStartMarker, kEndMarker, mOwnState, fresh));
    // Records that were kept must not pass through here, as this would overwrite the stored mix
    // with defaults.
    if (fresh)
        InitialiseRecords();
    // The ramps are kept with the records: a fade cut short by a restart goes on from where it
    // stopped (the first pass finds what still moves), so no level or pan stays short of a target
    // that a recall of the same scene would no longer change.
    mRampRunning = !fresh;

    // DCA levels are not kept with the records. Until SetDCALevel supplies one, GetChannelLevel
    // reports any member of that DCA as off.
    std::fill(std::begin(mDCALevels), std::end(mDCALevels), kLevelOff);
    mMatrix.assign(static_cast<std::size_t>(kNumberOfRows) * numberOfInputs, kLevelOff);
    if (mDriver) {
        for (UBYTE channel : { 7, 15, 23, 31 })
            mDriver->SetMonitorTapGains(channel, kLevelOff, kLevelOff);
    }
    // This types the rows but computes no gains: the matrix stays off until a setter or
    // RecalculateAllCrosspoints fills it from the records.
    SetupBusAttribs();
}

cMixer::~cMixer()
{
    Unregister();
}

void cMixer::InitialiseRecords()
{
    for (UBYTE input = 0; input < mNumberOfInputs; ++input)
        mRecords[input].Initialise(mConfiguration.mMainMixMode);
}

void cMixer::EntrypointMessage(cVXNetMessage& message)
{
    cNetObject::EntrypointMessage(message);
}

// Gives the number of parameters each block spans. A block with 16 parameters per input and 32
// inputs spans 512; one with mPerInput 0 is not repeated per input and spans one parameter per bus
// row.
std::vector<cMixer::sParameterExtent> cMixer::ExtentsOf(const sParameterBlock* blocks, std::size_t count,
                                                       UBYTE inputs)
{
    std::vector<sParameterExtent> extents;
    for (std::size_t i = 0; i < count; ++i) {
        const UWORD perInput = blocks[i].mPerInput;
        extents.push_back({ blocks[i].mBase, static_cast<UWORD>(perInput > 0 ? perInput * inputs : kNumberOfBusRows) });
    }
    return extents;
}

// Finds the block a method falls in and splits its offset into input and item. With 16 items per
// input, offset 35 is input 2, item 3; with mPerInput 0 the offset itself is the item and the
// input stays 0. A null mBlock in the result means there is nothing to apply.
cMixer::sParameterPlace cMixer::FindParameterBlock(cVXNetMessage& message, const sParameterBlock* blocks,
                                                  std::size_t count) const
{
    sParameterPlace place;
    const UWORD method = message.GetMethod();
    // The loop keeps the last block whose base is not above the method, so the table has to be
    // sorted by rising mBase.
    for (std::size_t i = 0; i < count; ++i)
        if (method >= blocks[i].mBase)
            place.mBlock = &blocks[i];
    if (!place.mBlock)
        return place;
    // A refused payload looks to the caller just like a method below the first block, so one test
    // of mBlock covers both.
    if (!CheckParameterPayload(mObjectName, message, place.mBlock->mRange)) {
        place.mBlock = nullptr;
        return place;
    }
    const UWORD offset = static_cast<UWORD>(method - place.mBlock->mBase);
    const UWORD perInput = place.mBlock->mPerInput;
    place.mInput = static_cast<UBYTE>(perInput > 0 ? offset / perInput : 0);
    place.mItem = static_cast<UBYTE>(perInput > 0 ? offset % perInput : offset);
    // mWord is filled for two-byte parameters; for other sizes it is 0 and the value has to be
    // taken from the message.
    place.mWord = place.mBlock->mRange.mBytes == 2 ? message.GetUWORD(0) : 0;
    return place;
}

// Returns true when the method was a store method and has been dealt with, so the caller can go on
// to its parameters on false. The two set methods differ in the flag that tells SetStatus which
// safes to respect.
bool cMixer::HandleStoreMethod(const cVXNetMessage& message)
{
    switch (message.GetMethod()) {
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return true;
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message, true);
        return true;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(message, false);
        return true;
    default:
        return false;
    }
}

// --- Bus rows ------------------------------------------------------------------------------------

void cMixer::SetupBusAttribs()
{
    // Rows are handed out in a fixed order: mono groups, stereo groups, mono sends, stereo sends,
    // mains. Within the sends, FX come before auxes. sMixerStatusRows computes the same positions
    // by arithmetic, so a change of order here needs the same change there.
    UBYTE row = 0;
    bool overflow = false;
    auto place = [&](eBusType type) {
        if (row < kNumberOfBusRows)
            mBusTypes[row++] = type;
        else
            overflow = true;
    };
    auto placePair = [&](eBusType left, eBusType right) {
        // A pair is placed whole or left out, so a left row always has its right row directly
        // after it. The setters and the ramps count on that when they write row + 1.
        if (row + 1 < kNumberOfBusRows) {
            mBusTypes[row++] = left;
            mBusTypes[row++] = right;
        } else {
            overflow = true;
        }
    };
    for (int i = 0; i < mConfiguration.mNumberOfMonoGroups; ++i)
        place(MONO_GROUP_BUS);
    for (int i = 0; i < mConfiguration.mNumberOfStereoGroups; ++i)
        placePair(STEREO_GROUP_LEFT_BUS, STEREO_GROUP_RIGHT_BUS);
    for (int i = 0; i < mConfiguration.mNumberOfMonoFXSends + mConfiguration.mNumberOfMonoAuxes; ++i)
        place(MONO_SEND_BUS);
    for (int i = 0; i < mConfiguration.mNumberOfStereoFXSends + mConfiguration.mNumberOfStereoAuxes; ++i)
        placePair(STEREO_SEND_LEFT_BUS, STEREO_SEND_RIGHT_BUS);
    // The row counter goes in by reference and comes back past the mains, so the fill with
    // UNUSED_BUS starts behind them.
    SetupMainsAttribs(row);
    if (overflow)
        VX_REPORT_ERROR("%s: the mixer configuration needs more than %d bus rows; the rest is left out", mObjectName,
                        kNumberOfBusRows);
    for (; row < kNumberOfBusRows; ++row)
        mBusTypes[row] = UNUSED_BUS;
    // The listen rows have fixed numbers and don't depend on the configuration, so they are set
    // after the counted rows and the fill.
    mBusTypes[kListenLeftRow] = LISTEN_LEFT_BUS;
    mBusTypes[kListenRightRow] = LISTEN_RIGHT_BUS;
}

// Places the mains for the main mix mode. The three modes with a third main take four rows, the
// last one unused; plain left/right takes two and no mains takes none.
void cMixer::SetupMainsAttribs(UBYTE& row)
{
    static constexpr eBusType kLR[] = { MAIN_LEFT_BUS, MAIN_RIGHT_BUS };
    static constexpr eBusType kLRMsum[] = { MAIN_LEFT_BUS, MAIN_RIGHT_BUS, MAIN_MONO_SUM_BUS, UNUSED_BUS };
    static constexpr eBusType kLRM[] = { MAIN_LEFT_BUS, MAIN_RIGHT_BUS, MAIN_MONO_BUS, UNUSED_BUS };
    static constexpr eBusType kLCR[] = { MAIN_LEFT_BUS, MAIN_RIGHT_BUS, MAIN_CENTRE_BUS, UNUSED_BUS };
    const eBusType* rows = nullptr;
    int count = 0;
    switch (mConfiguration.mMainMixMode) {
    case MAIN_MIX_NONE:
        return;
    case MAIN_MIX_LR:
        rows = kLR;
        count = 2;
        break;
    case MAIN_MIX_LR_MSUM:
        rows = kLRMsum;
        count = 4;
        break;
    case MAIN_MIX_LR_M:
        rows = kLRM;
        count = 4;
        break;
    case MAIN_MIX_LCR:
        rows = kLCR;
        count = 4;
        break;
    default:
        VX_REPORT_ERROR("Unknown Main Mix Mode");
        return;
    }
    // The mains go in complete or not at all: with two rows left, a four-row mode places nothing
    // and row stays where it was.
    if (row + count > kNumberOfBusRows) {
        VX_REPORT_ERROR("%s: no bus rows left for the mains", mObjectName);
        return;
    }
    for (int i = 0; i < count; ++i)
        mBusTypes[row++] = rows[i];
}

// A row out of range answers UNUSED_BUS, so callers can test the type without checking the number
// first.
cMixer::eBusType cMixer::GetBusType(UBYTE row) const
{
    return row < kNumberOfRows ? mBusTypes[row] : UNUSED_BUS;
}

// --- Pairs -------------------------------------------------------------------------------------

bool cMixer::IsLeftOfPair(UBYTE input) const
{
    // The next input has to exist, which is why Partner can return the following record without a
    // check of its own.
    return input + 1 < mNumberOfInputs && mRecords[input].mStereo != 0 && mRecords[input].mLeft != 0;
}

bool cMixer::IsRightOfPair(UBYTE input) const
{
    // An input above 0 that is stereo but not marked left counts as a right side. The test for
    // input 0 keeps the callers' look at input - 1 in range.
    return input > 0 && input < mNumberOfInputs && mRecords[input].mStereo != 0 && mRecords[input].mLeft == 0;
}

cMixer::sInputAttributes* cMixer::Partner(UBYTE input)
{
    // Null for mono inputs and for right sides. A setter called with the left side therefore
    // writes both records, while one called with the right side writes that record alone.
    return IsLeftOfPair(input) ? &mRecords[input + 1] : nullptr;
}

const cMixer::sInputAttributes& cMixer::GetInputAttributes(UBYTE input) const
{
    // An input out of range gets the record of input 0, because a reference can't be empty.
    return mRecords[input < mNumberOfInputs ? input : 0];
}

SWORD cMixer::GetCrosspoint(UBYTE input, UBYTE row) const
{
    if (input >= mNumberOfInputs || row >= kNumberOfRows)
        return kLevelOff;
    // The matrix is stored row by row: with 32 inputs, row 2 and input 5 is element 69.
    return mMatrix[static_cast<std::size_t>(row) * mNumberOfInputs + input];
}

// --- Gains -------------------------------------------------------------------------------------

bool cMixer::IsChannelMuted(UBYTE input) const
{
    return input < mNumberOfInputs && mRecords[input].mMute != 0;
}

// One muted DCA among the memberships is enough, so releasing one of two muted DCAs leaves the
// channel muted.
bool cMixer::IsChannelDCAMuted(UBYTE input) const
{
    if (input >= mNumberOfInputs)
        return false;
    for (UBYTE d = 0; d < kNumberOfDCAs; ++d)
        if (mRecords[input].mDCAAssign[d] != 0 && mDCAMutes[d])
            return true;
    return false;
}

bool cMixer::IsChannelMutedOrDCAMuted(UBYTE input) const
{
    return IsChannelMuted(input) || IsChannelDCAMuted(input);
}

// A channel is listened either by its own flag or through a listened DCA it belongs to; clearing
// mListen alone may therefore leave it on the listen rows.
bool cMixer::IsChannelListened(UBYTE input) const
{
    if (input >= mNumberOfInputs)
        return false;
    if (mRecords[input].mListen != 0)
        return true;
    for (UBYTE d = 0; d < kNumberOfDCAs; ++d)
        if (mRecords[input].mDCAAssign[d] != 0 && mDCAListens[d])
            return true;
    return false;
}

// Adds the fader as it stands in a running fade, the levels of the assigned DCAs and the trim: a
// fader of -200, one DCA at -300 and a trim of 50 give -450. A fader that is off, or a member DCA
// that is off or muted, ends the sum at once, so no trim can lift the channel again. The sum is
// kept in an int and clamped before it goes back into an SWORD.
SWORD cMixer::GetChannelLevel(UBYTE input) const
{
    if (input >= mNumberOfInputs)
        return kLevelOff;
    const sInputAttributes& record = mRecords[input];
    const SWORD fader = record.mFader.mCurrent;
    if (fader == kLevelOff)
        return kLevelOff;
    int level = fader;
    for (UBYTE d = 0; d < kNumberOfDCAs; ++d) {
        if (record.mDCAAssign[d] == 0)
            continue;
        if (mDCALevels[d] == kLevelOff || mDCAMutes[d])
            return kLevelOff;
        level += mDCALevels[d];
    }
    level += record.mTrim;
    return static_cast<SWORD>(std::clamp(level, static_cast<int>(kLevelOff), 32767));
}

// Both sides of a pair run on the left side's level, so a right side has to ask for its
// neighbour's.
SWORD cMixer::GetPairLevel(UBYTE input) const
{
    return IsRightOfPair(input) ? GetChannelLevel(static_cast<UBYTE>(input - 1)) : GetChannelLevel(input);
}

// Decides whether a side of a pair may feed a row: the left side feeds left rows, the right side
// right rows, and both feed rows with no side. A mono input may feed any row.
bool cMixer::SideOk(UBYTE input, eBusType type) const
{
    const sInputAttributes& record = mRecords[input];
    if (record.mStereo == 0)
        return true;
    if (MixerIsLeftType(type))
        return record.mLeft != 0;
    if (MixerIsRightType(type))
        return record.mLeft == 0;
    return true;
}

// Works out a gain from the records without storing it. The caller supplies the channel level so
// that both sides of a pair can be computed from the left one. Per-row flags are read for group
// and send rows alone, which lie within the bus rows and so within the record's arrays.
SWORD cMixer::CalculateCrosspointGain(UBYTE input, UBYTE row, SWORD level) const
{
    if (input >= mNumberOfInputs || row >= kNumberOfRows)
        return kLevelOff;
    const sInputAttributes& r = mRecords[input];
    const eBusType type = mBusTypes[row];
    const bool stereo = r.mStereo != 0;
    const bool muted = r.mMute != 0;
    // Both sides of a stereo pair land on the same mono row, so each gets kStereoOnMonoRow added;
    // a mono input keeps its gain.
    auto monoRow = [stereo](SWORD gain) { return stereo ? SumLevels(gain, kStereoOnMonoRow) : gain; };

    switch (type) {
    case MONO_GROUP_BUS:
        if (r.mBusAssign[row] == 0 || muted)
            return kLevelOff;
        return monoRow(level);
    case STEREO_GROUP_LEFT_BUS:
    case STEREO_GROUP_RIGHT_BUS:
        if (!SideOk(input, type) || r.mBusAssign[row] == 0 || muted)
            return kLevelOff;
        return SumLevels(level, type == STEREO_GROUP_LEFT_BUS ? r.mStereoGroupLeftGain : r.mStereoGroupRightGain);
    case MONO_SEND_BUS: {
        // Sends need their own DCA mute test because a pre-fade send ignores the channel level.
        // Group and main rows get by without it: the level passed in is already off for a channel
        // with a muted DCA.
        if (r.mSendOn[row] == 0 || muted || IsChannelDCAMuted(input))
            return kLevelOff;
        const SWORD send = r.mSendLevel[row].mCurrent;
        return monoRow(r.mSendPreFade[row] != 0 ? send : SumLevels(level, send));
    }
    case STEREO_SEND_LEFT_BUS:
    case STEREO_SEND_RIGHT_BUS: {
        if (!SideOk(input, type) || r.mSendOn[row] == 0 || muted || IsChannelDCAMuted(input))
            return kLevelOff;
        const SWORD send = r.mSendLevel[row].mCurrent;
        const SWORD pan = type == STEREO_SEND_LEFT_BUS ? r.mSendPanLeftGain[row] : r.mSendPanRightGain[row];
        // Pre-fade leaves out the channel level, and with it fader, DCA levels and trim; the
        // send's own level and pan count either way.
        return r.mSendPreFade[row] != 0 ? SumLevels(send, pan) : SumLevels(SumLevels(level, send), pan);
    }
    case MAIN_LEFT_BUS:
    case MAIN_RIGHT_BUS:
        if (!SideOk(input, type) || r.mMainAssign == 0 || muted)
            return kLevelOff;
        return SumLevels(level, type == MAIN_LEFT_BUS ? r.mMainLeftGain : r.mMainRightGain);
    case MAIN_CENTRE_BUS:
        if (r.mMainAssign == 0 || muted)
            return kLevelOff;
        return SumLevels(level, r.mMainCentreGain);
    case MAIN_MONO_BUS:
        if (r.mMainMonoAssign == 0 || muted)
            return kLevelOff;
        return monoRow(level);
    case MAIN_MONO_SUM_BUS:
        if (r.mMainAssign == 0 || muted)
            return kLevelOff;
        return monoRow(level);
    case LISTEN_LEFT_BUS:
    case LISTEN_RIGHT_BUS:
        if (mListenBusesDisabled || !SideOk(input, type) || !IsChannelListened(input))
            return kLevelOff;
        // Without AFL the listen feed is taken at gain 0 whatever the fader, pan or mute say. With
        // AFL it follows the mute, the channel level and the listen gains.
        if (!mInputAFL)
            return 0;
        if (muted)
            return kLevelOff;
        return SumLevels(level, type == LISTEN_LEFT_BUS ? r.mListenLeftGain : r.mListenRightGain);
    default:
        return kLevelOff;
    }
}

bool cMixer::StoreCrosspointGain(UBYTE input, UBYTE row, SWORD gain)
{
    if (input >= mNumberOfInputs || row >= kNumberOfRows)
        return false;
    SWORD& stored = Crosspoint(input, row);
    // An unchanged gain stops here. That lets callers recompute whole channels freely: the driver
    // hears just about real changes, and the return value tells SetCrosspointGain whether to
    // inform.
    if (stored == gain)
        return false;
    stored = gain;
    if (mDriver)
        mDriver->SetCrosspointGain(input, row, gain, false);
    return true;
}

void cMixer::SetCrosspointGain(UBYTE input, UBYTE row, SWORD gain)
{
    if (StoreCrosspointGain(input, row, gain))
        InformCrosspointGain(input, row);
}

// Stores the gain and passes it to the driver like SetCrosspointGain, but sends no inform.
void cMixer::WriteCrosspointGain(UBYTE input, UBYTE row, SWORD gain)
{
    StoreCrosspointGain(input, row, gain);
}

// Recomputes one input on one row, widened to the partner, to the right row, or to both. Input and
// row must be the left ones of their pairs, since the widening goes upwards to input + 1 and row +
// 1.
void cMixer::UpdateCrosspoint(UBYTE input, UBYTE row, bool pair, bool stereoRow)
{
    if (input >= mNumberOfInputs || row >= kNumberOfRows)
        return;
    // Either widening is dropped at the edge of the matrix, so the calls that follow stay in
    // range.
    pair = pair && input + 1 < mNumberOfInputs;
    stereoRow = stereoRow && row + 1 < kNumberOfRows;
    const SWORD level = GetChannelLevel(input);
    SetCrosspointGain(input, row, CalculateCrosspointGain(input, row, level));
    const UBYTE next = static_cast<UBYTE>(input + 1);
    const UBYTE nextRow = static_cast<UBYTE>(row + 1);
    if (stereoRow) {
        if (pair) {
            SetCrosspointGain(next, nextRow, CalculateCrosspointGain(next, nextRow, level));
            // In a pair the left side feeds the left row and the right side the right row; the two
            // crossed points are held off so the sides don't mix.
            SetCrosspointGain(next, row, kLevelOff);
            SetCrosspointGain(input, nextRow, kLevelOff);
        } else {
            // A mono input feeds both rows, with the pan between them already in the left and
            // right gains.
            SetCrosspointGain(input, nextRow, CalculateCrosspointGain(input, nextRow, level));
        }
    } else if (pair) {
        SetCrosspointGain(next, row, CalculateCrosspointGain(next, row, level));
    }
}

// Recomputes an input on all rows, listen rows included, and its partner when it is a left side,
// using the left side's level for both. For a pair, call it with the left input: for a right side
// it would take that side's own level and leave the left untouched.
void cMixer::UpdateChannelCrosspoints(UBYTE input)
{
    if (input >= mNumberOfInputs)
        return;
    const SWORD level = GetChannelLevel(input);
    for (UBYTE row = 0; row < kNumberOfRows; ++row)
        SetCrosspointGain(input, row, CalculateCrosspointGain(input, row, level));
    if (IsLeftOfPair(input)) {
        const UBYTE partner = static_cast<UBYTE>(input + 1);
        for (UBYTE row = 0; row < kNumberOfRows; ++row)
            SetCrosspointGain(partner, row, CalculateCrosspointGain(partner, row, level));
    }
}

void cMixer::RecalculateAllCrosspoints()
{
    for (UBYTE input = 0; input < mNumberOfInputs; ++input) {
        const SWORD level = GetPairLevel(input);
        for (UBYTE row = 0; row < kNumberOfRows; ++row) {
            // Forgetting the stored gain first makes any gain that is not off count as changed, so
            // it goes to the driver and the subscribers again. A gain that comes out as off equals
            // the cleared value and is not sent.
            Crosspoint(input, row) = kLevelOff;
            SetCrosspointGain(input, row, CalculateCrosspointGain(input, row, level));
        }
    }
}

void cMixer::UpdateListenRows(UBYTE input)
{
    if (input >= mNumberOfInputs)
        return;
    // A right side is swapped for its left side, so either input of a pair leads to the same
    // result and both sides are refreshed.
    if (IsRightOfPair(input))
        input = static_cast<UBYTE>(input - 1);
    const SWORD level = GetChannelLevel(input);
    for (UBYTE row : { kListenLeftRow, kListenRightRow })
        SetCrosspointGain(input, row, CalculateCrosspointGain(input, row, level));
    if (IsLeftOfPair(input)) {
        const UBYTE partner = static_cast<UBYTE>(input + 1);
        for (UBYTE row : { kListenLeftRow, kListenRightRow })
            SetCrosspointGain(partner, row, CalculateCrosspointGain(partner, row, level));
    }
}

// --- Attribute setters -------------------------------------------------------------------------

template <typename tStore>
void cMixer::SetRowAttribute(UBYTE input, UBYTE row, eBusType leftType, tStore store)
{
    if (input >= mNumberOfInputs || row >= kNumberOfBusRows)
        return;
    // The attribute spreads to the next row if this row is the left one of the kind the caller
    // names. A right row matches no left type, so a call with one changes that row alone.
    const bool stereoRow = mBusTypes[row] == leftType && MixerRowFits(row, true);
    for (sInputAttributes* record : { &mRecords[input], Partner(input) }) {
        if (!record)
            continue;
        // For a left input 4 on stereo row 8 the value lands in four places: inputs 4 and 5, rows
        // 8 and 9. The copies let CalculateCrosspointGain read the record and row it is asked for
        // without looking up the pair.
        store(*record, row);
        if (stereoRow)
            store(*record, static_cast<UBYTE>(row + 1));
    }
    UpdateCrosspoint(input, row, IsLeftOfPair(input), stereoRow);
}

template <typename tStore>
void cMixer::SetInputAttribute(UBYTE input, bool recompute, tStore store)
{
    if (input >= mNumberOfInputs)
        return;
    // Both sides are written before anything is recomputed, because UpdateChannelCrosspoints reads
    // the partner's record too.
    for (sInputAttributes* record : { &mRecords[input], Partner(input) })
        if (record)
            store(*record);
    // Callers pass false when the value has no part in the bus gains, or when they refresh the
    // affected rows themselves, as SetChannelPAFL does.
    if (recompute)
        UpdateChannelCrosspoints(input);
}

void cMixer::SetBusAssignment(UBYTE input, UBYTE row, bool assigned)
{
    SetRowAttribute(input, row, STEREO_GROUP_LEFT_BUS,
                    [assigned](sInputAttributes& r, UBYTE at) { r.mBusAssign[at] = assigned ? 1 : 0; });
}

void cMixer::SetSendOn(UBYTE input, UBYTE row, bool on)
{
    SetRowAttribute(input, row, STEREO_SEND_LEFT_BUS, [on](sInputAttributes& r, UBYTE at) { r.mSendOn[at] = on ? 1 : 0; });
}

void cMixer::SetSendPreFade(UBYTE input, UBYTE row, bool preFade)
{
    SetRowAttribute(input, row, STEREO_SEND_LEFT_BUS,
                    [preFade](sInputAttributes& r, UBYTE at) { r.mSendPreFade[at] = preFade ? 1 : 0; });
}

void cMixer::SetSendLevel(UBYTE input, UBYTE row, SWORD level)
{
    SetRowAttribute(input, row, STEREO_SEND_LEFT_BUS, [level](sInputAttributes& r, UBYTE at) { r.mSendLevel[at].Set(level); });
}

// Takes a position in 1/256 steps and jumps to it or starts a fade. For a fade both sides get the
// new target, but only this input's ramp is started; RampPass copies the position reached to the
// partner.
void cMixer::SetSendPan(UBYTE input, UBYTE row, UWORD position256, bool immediate)
{
    if (input >= mNumberOfInputs || row >= kNumberOfBusRows)
        return;
    sInputAttributes* partner = Partner(input);
    mRecords[input].mSendPan[row].mTarget = position256;
    if (partner)
        partner->mSendPan[row].mTarget = position256;
    if (immediate) {
        mRecords[input].mSendPan[row].mCurrent = position256;
        if (partner)
            partner->mSendPan[row].mCurrent = position256;
        // The jump updates gains and crosspoints straight away; in a fade ApplySendPan does the
        // same after each step.
        ApplySendPan(input, row, partner != nullptr);
    } else {
        mRecords[input].mSendPan[row].Start(gSceneCrossfadeTicks.load());
        mRampRunning = true;
    }
}

// Turns the current pan position into gains and recomputes the crosspoints. A pair uses the
// balance law, as its sides are separate signals, and a mono input the pan law. The left gain is
// kept at the left row and the right gain at the row after it, where CalculateCrosspointGain looks
// for them.
void cMixer::ApplySendPan(UBYTE input, UBYTE row, bool pair)
{
    if (input >= mNumberOfInputs || row >= kNumberOfBusRows)
        return;
    sInputAttributes& record = mRecords[input];
    const UBYTE right = static_cast<UBYTE>(row + 1 < kNumberOfBusRows ? row + 1 : row);
    // The old gains are loaded first, so a position the pan law does not accept leaves them
    // standing rather than storing something undefined.
    GAIN left = record.mSendPanLeftGain[row];
    GAIN rightGain = record.mSendPanRightGain[right];
    if (pair)
        cPanLookup::GetBalanceGains(left, rightGain, record.mSendPan[row].GetPosition());
    else
        cPanLookup::GetPanGains(left, rightGain, record.mSendPan[row].GetPosition());
    record.mSendPanLeftGain[row] = left;
    record.mSendPanRightGain[right] = rightGain;
    if (sInputAttributes* partner = pair ? Partner(input) : nullptr) {
        partner->mSendPanLeftGain[row] = left;
        partner->mSendPanRightGain[right] = rightGain;
    }
    UpdateCrosspoint(input, row, pair && IsLeftOfPair(input),
                     mBusTypes[row] == STEREO_SEND_LEFT_BUS && MixerRowFits(row, true));
}

void cMixer::SetMainAssignment(UBYTE input, bool assigned)
{
    SetInputAttribute(input, true, [assigned](sInputAttributes& r) { r.mMainAssign = assigned ? 1 : 0; });
}

void cMixer::SetMainMonoAssignment(UBYTE input, bool assigned)
{
    SetInputAttribute(input, true, [assigned](sInputAttributes& r) { r.mMainMonoAssign = assigned ? 1 : 0; });
}

void cMixer::SetChannelMute(UBYTE input, bool mute)
{
    SetInputAttribute(input, true, [mute](sInputAttributes& r) { r.mMute = mute ? 1 : 0; });
}

void cMixer::SetChannelLevel(UBYTE input, SWORD level)
{
    SetInputAttribute(input, true, [level](sInputAttributes& r) { r.mFader.Set(level); });
}

// Sets the main pan at once or as a fade, as SetSendPan does for a send. The immediate form
// updates the image gains in the records but no crosspoints; SetStatus follows it with
// UpdateChannelCrosspoints, and another caller has to arrange the same for the pan to reach the
// buses.
void cMixer::SetMainPan(UBYTE input, UWORD position256, bool immediate)
{
    if (input >= mNumberOfInputs)
        return;
    sInputAttributes* partner = Partner(input);
    mRecords[input].mMainPan.mTarget = position256;
    if (partner)
        partner->mMainPan.mTarget = position256;
    if (immediate) {
        mRecords[input].mMainPan.mCurrent = position256;
        if (partner)
            partner->mMainPan.mCurrent = position256;
        SetImageControlGains(input, partner != nullptr);
    } else {
        mRecords[input].mMainPan.Start(gSceneCrossfadeTicks.load());
        mRampRunning = true;
    }
}

void cMixer::SetChannelTrim(UBYTE input, SWORD trim)
{
    if (input >= mNumberOfInputs)
        return;
    // The trim goes into this record alone. For a pair the left side's trim counts for both sides,
    // since both are computed from the left level.
    mRecords[input].mTrim = trim;
    UpdateChannelCrosspoints(input);
}

void cMixer::SetMonitorFollow1(UBYTE input, bool on)
{
    SetInputAttribute(input, false, [on](sInputAttributes& r) { r.mMonitorFollow1 = on ? 1 : 0; });
}

void cMixer::SetMonitorFollow2(UBYTE input, bool on)
{
    SetInputAttribute(input, false, [on](sInputAttributes& r) { r.mMonitorFollow2 = on ? 1 : 0; });
}

// A repeated value returns before mDCAs is told anything, so it hears about actual changes.
void cMixer::SetChannelPAFL(UBYTE input, bool on)
{
    if (input >= mNumberOfInputs || (mRecords[input].mListen != 0) == on)
        return;
    // Selecting is announced while mListen still has its old value; UpdatePAFLStatus comes after
    // the store, so it runs with the new flag in place.
    if (on && mDCAs) {
        mDCAs->PAFLSelected(true);
        mDCAs->UpdateMonitorPAFL(mRecords[input].mMonitorFollow1 != 0, mRecords[input].mMonitorFollow2 != 0);
    }
    SetInputAttribute(input, false, [on](sInputAttributes& r) { r.mListen = on ? 1 : 0; });
    if (mDCAs)
        mDCAs->UpdatePAFLStatus(0, 0, 0);
    // The listen flag affects the two listen rows and nothing else, so the store above skips the
    // full recompute.
    UpdateListenRows(input);
}

void cMixer::SetChannelDCAAssignment(UBYTE dca, UBYTE input, bool member)
{
    if (dca >= kNumberOfDCAs || input >= mNumberOfInputs)
        return;
    sInputAttributes* partner = Partner(input);
    // The mute state of both sides has to be read before the membership changes, or there would be
    // nothing to compare with when deciding whom to inform.
    const bool mutedBefore = IsChannelDCAMuted(input);
    const bool partnerMutedBefore = partner && IsChannelDCAMuted(static_cast<UBYTE>(input + 1));
    mRecords[input].mDCAAssign[dca] = member ? 1 : 0;
    if (partner)
        partner->mDCAAssign[dca] = member ? 1 : 0;
    UpdateChannelCrosspoints(input);
    // Joining or leaving a DCA that is being listened to can change which channels are listened,
    // so the PAFL status is refreshed as well.
    if (mDCAListens[dca] && mDCAs)
        mDCAs->UpdatePAFLStatus(0, 0, 0);
    // The DCA mute a channel follows, told when it changed.
    if (IsChannelDCAMuted(input) != mutedBefore)
        InformDCAMuted(input, !mutedBefore);
    if (partner && IsChannelDCAMuted(static_cast<UBYTE>(input + 1)) != partnerMutedBefore)
        InformDCAMuted(static_cast<UBYTE>(input + 1), !partnerMutedBefore);
}

// --- Image control gains -----------------------------------------------------------------------

void cMixer::SetImageControlGains(UBYTE input, bool pair)
{
    if (input >= mNumberOfInputs)
        return;
    const UBYTE mode = mConfiguration.mMainMixMode;
    // A mode beyond the known ones is reported and changes nothing; having no mains is a normal
    // case and returns quietly.
    if (mode > MAIN_MIX_LCR) {
        VX_REPORT_ERROR("Unknown Main Mix Mode");
        return;
    }
    if (mode == MAIN_MIX_NONE)
        return;
    // The stereo-group gains follow the listen gains; an L C R pair keeps its centre gain.
    auto apply = [mode](sInputAttributes& r) {
        // Gains are worked out per record, so the two sides of a pair can end up with different
        // ones. This changes the records alone; the buses follow at the next recompute of the
        // channel.
        ApplyImageControlGains(r, mode, false);
        r.mStereoGroupLeftGain = r.mListenLeftGain;
        r.mStereoGroupRightGain = r.mListenRightGain;
    };
    apply(mRecords[input]);
    if (pair && IsLeftOfPair(input))
        apply(mRecords[input + 1]);
}

// --- DCAs --------------------------------------------------------------------------------------

void cMixer::SetDCALevel(UBYTE dca, SWORD level)
{
    if (dca >= kNumberOfDCAs)
        return;
    mDCALevels[dca] = level;
    // Stores the level, then recomputes the members. Non-members don't read this DCA, so they are
    // passed over.
    for (UBYTE input = 0; input < mNumberOfInputs; ++input) {
        if (mRecords[input].mDCAAssign[dca] == 0)
            continue;
        // A right side whose left side is a member was recomputed with it.
        if (IsRightOfPair(input) && mRecords[input - 1].mDCAAssign[dca] != 0)
            continue;
        UpdateChannelCrosspoints(input);
    }
}

// The flag is stored before the loop because the level, the send rows and the informs below all
// read it back.
void cMixer::SetDCAMute(UBYTE dca, bool mute)
{
    if (dca >= kNumberOfDCAs)
        return;
    mDCAMutes[dca] = mute;
    for (UBYTE input = 0; input < mNumberOfInputs; ++input) {
        if (mRecords[input].mDCAAssign[dca] == 0)
            continue;
        if (!(IsRightOfPair(input) && mRecords[input - 1].mDCAAssign[dca] != 0))
            UpdateChannelCrosspoints(input);
        // The informed state covers all DCAs of the channel, so with a second muted DCA it stays
        // true when this one is released. It goes to each member, including a right side whose
        // recompute was skipped.
        InformDCAMuted(input, IsChannelDCAMuted(input));
    }
}

void cMixer::SetDCAListen(UBYTE dca, bool listen)
{
    if (dca >= kNumberOfDCAs)
        return;
    mDCAListens[dca] = listen;
    // For a pair both sides lead to the same listen rows; the second round finds the gains
    // unchanged and sends nothing.
    for (UBYTE input = 0; input < mNumberOfInputs; ++input)
        if (mRecords[input].mDCAAssign[dca] != 0)
            UpdateListenRows(input);
}

// Drops DCA listens and channel listens together, informing the channels that had their own flag
// set.
void cMixer::ClearAllListens()
{
    std::fill(std::begin(mDCAListens), std::end(mDCAListens), false);
    for (UBYTE input = 0; input < mNumberOfInputs; ++input) {
        if (mRecords[input].mListen == 0)
            continue;
        mRecords[input].mListen = 0;
        InformListen(input);
    }
    // The second loop runs over all inputs, since a channel may have been on the listen rows
    // through a DCA without having its own flag set. Rows that are already off cause no traffic.
    for (UBYTE input = 0; input < mNumberOfInputs; ++input) {
        SetCrosspointGain(input, kListenLeftRow, kLevelOff);
        SetCrosspointGain(input, kListenRightRow, kLevelOff);
    }
}

bool cMixer::IsDCAInUse(UBYTE dca) const
{
    if (dca >= kNumberOfDCAs)
        return false;
    for (UBYTE input = 0; input < mNumberOfInputs; ++input)
        if (mRecords[input].mDCAAssign[dca] != 0)
            return true;
    return false;
}

// A listened DCA counts only if some input belongs to it; with no members it puts nothing on the
// listen rows.
bool cMixer::IsAnyChannelListened() const
{
    for (UBYTE input = 0; input < mNumberOfInputs; ++input)
        if (mRecords[input].mListen != 0)
            return true;
    for (UBYTE dca = 0; dca < kNumberOfDCAs; ++dca)
        if (mDCAListens[dca] && IsDCAInUse(dca))
            return true;
    return false;
}

void cMixer::SetInputAFL(bool on)
{
    // The mode is stored first because the recompute reads it. Right sides are skipped, as
    // UpdateListenRows covers them with their left side.
    mInputAFL = on;
    for (UBYTE input = 0; input < mNumberOfInputs; ++input)
        if (!IsRightOfPair(input))
            UpdateListenRows(input);
}

// --- Monitor manager ---------------------------------------------------------------------------

void cMixer::SetMonitorTapGains(UBYTE channel, SWORD left, SWORD right)
{
    if (mDriver)
        mDriver->SetMonitorTapGains(channel, left, right);
}

void cMixer::SetListenBusesDisabled(bool disabled)
{
    // The flag has to be in place before any row is recomputed, as CalculateCrosspointGain keeps
    // the listen rows off while it is set. The listen flags themselves are untouched, so enabling
    // the buses brings back the channels that are still listened.
    mListenBusesDisabled = disabled;
    for (UBYTE input = 0; input < mNumberOfInputs; ++input) {
        if (disabled) {
            SetCrosspointGain(input, kListenLeftRow, kLevelOff);
            SetCrosspointGain(input, kListenRightRow, kLevelOff);
        } else if (!IsRightOfPair(input)) {
            UpdateListenRows(input);
        }
    }
}

// --- Informs -----------------------------------------------------------------------------------

void cMixer::InformListen(UBYTE input)
{
    InformFlag(GetListenParamBase() + input, mRecords[input].mListen != 0);
}

// --- New configuration ---------------------------------------------------------------------------

void cMixer::NewMixerConfiguration(const sMixerConfigurationSettings& configuration)
{
    // Starts the mixer over for a new layout: records back to defaults, crosspoints off, then new
    // row types, input configuration and informs. The gains are cleared before SetupBusAttribs
    // because a row number may stand for a different bus afterwards.
    mConfiguration = configuration;
    mRampRunning = false;
    for (UBYTE input = 0; input < mNumberOfInputs; ++input) {
        mRecords[input].Initialise(mConfiguration.mMainMixMode);
        for (UBYTE row = 0; row < kNumberOfRows; ++row) {
            // Written to the matrix and the driver directly, past the test for a change, so the
            // driver gets the off value even where the matrix already held it.
            Crosspoint(input, row) = kLevelOff;
            if (mDriver)
                mDriver->SetCrosspointGain(input, row, kLevelOff, false);
            InformCrosspointGain(input, row);
        }
    }
    SetupBusAttribs();
    ApplyInputConfiguration();
    InformAll();
}

// --- Timed recall --------------------------------------------------------------------------------

void cMixer::ActionTick()
{
    // Costs one test per tick while nothing fades. Otherwise one tick in kRampTickDivider runs a
    // pass, so fade speed depends on this divider as well as on the ticks given to Start.
    if (!mRampRunning)
        return;
    if (--mRampCountdown > 0)
        return;
    mRampCountdown = kRampTickDivider;
    // The pass that makes the last step still returns true; the one after it finds nothing moving
    // and stops the ramps.
    mRampRunning = RampPass();
}

// Moves each running fade one step and returns whether anything moved. Fader and send levels send
// no parameter inform here, because SetStatus already announced their targets; pans are informed
// step by step, as their target is not announced when a fade starts.
bool cMixer::RampPass()
{
    bool anything = false;
    for (UBYTE input = 0; input < mNumberOfInputs; ++input) {
        // A right side has no ramp of its own: its values are copied from the left side as that
        // one steps.
        if (IsRightOfPair(input))
            continue;
        sInputAttributes& r = mRecords[input];
        sInputAttributes* partner = Partner(input);
        bool moved = false;

        if (r.mFader.IsMoving()) {
            r.mFader.Step();
            if (partner)
                partner->mFader.mCurrent = r.mFader.mCurrent;
            moved = true;
        }
        if (r.mMainPan.IsMoving()) {
            r.mMainPan.Step();
            if (partner)
                partner->mMainPan.mCurrent = r.mMainPan.mCurrent;
            SetImageControlGains(input, partner != nullptr);
            InformPosition(GetMainPanParamBase() + input, r.mMainPan.mCurrent);
            moved = true;
        }
        for (UBYTE row = 0; row < kNumberOfBusRows; ++row) {
            const eBusType type = mBusTypes[row];
            // Only mono send rows and the left rows of stereo sends are looked at. The right row's
            // level is copied from its left row, so stepping it too would move it twice.
            if (type == MONO_SEND_BUS && r.mSendLevel[row].IsMoving()) {
                r.mSendLevel[row].Step();
                if (partner)
                    partner->mSendLevel[row].mCurrent = r.mSendLevel[row].mCurrent;
                moved = true;
            } else if (type == STEREO_SEND_LEFT_BUS && MixerRowFits(row, true)) {
                if (r.mSendLevel[row].IsMoving()) {
                    r.mSendLevel[row].Step();
                    const SWORD current = r.mSendLevel[row].mCurrent;
                    r.mSendLevel[row + 1].mCurrent = current;
                    if (partner) {
                        partner->mSendLevel[row].mCurrent = current;
                        partner->mSendLevel[row + 1].mCurrent = current;
                    }
                    moved = true;
                }
                if (r.mSendPan[row].IsMoving()) {
                    r.mSendPan[row].Step();
                    if (partner)
                        partner->mSendPan[row].mCurrent = r.mSendPan[row].mCurrent;
                    ApplySendPan(input, row, partner != nullptr);
                    InformPosition(GetSendPanParamBase() + input * kNumberOfBusRows + row, r.mSendPan[row].mCurrent);
                    moved = true;
                }
            }
        }
        // One recompute per input after all its values have moved, rather than one for each value.
        // It also carries the new image gains of the main pan to the buses.
        if (moved) {
            UpdateChannelCrosspoints(input);
            anything = true;
        }
    }
    return anything;
}

// --- Status --------------------------------------------------------------------------------------

int cMixer::StatusInputSize(const UBYTE counts[6])
{
    // Bytes one input takes for the given counts. With 4 mono groups, 2 stereo groups, 2 mono and
    // 1 stereo FX sends, 3 mono and 1 stereo aux: 4 + 2 + 4 * 5 + 5 * 2 + 24 = 60.
    return counts[STATUS_MG] + counts[STATUS_SG] + kMixerMonoSendBytes * (counts[STATUS_MFX] + counts[STATUS_MA])
           + kMixerStereoSendBytes * (counts[STATUS_SFX] + counts[STATUS_SA]) + kMixerStatusFixedBytes;
}

// Writes the version, the six counts and then one record per input. The counts let a receiver with
// another configuration step through the records. Field order and sizes have to match
// ApplyInputStatus and StatusInputSize exactly, as nothing in the stream marks where a field
// starts.
void cMixer::GetStatus(const cVXNetMessage& request)
{
    const UBYTE counts[6] = { mConfiguration.mNumberOfMonoGroups,   mConfiguration.mNumberOfStereoGroups,
                              mConfiguration.mNumberOfMonoFXSends,  mConfiguration.mNumberOfStereoFXSends,
                              mConfiguration.mNumberOfMonoAuxes,    mConfiguration.mNumberOfStereoAuxes };
    const long size = kStatusHeaderSize + static_cast<long>(mNumberOfInputs) * StatusInputSize(counts);
    // The size is computed as a long and tested before the cast, since a message length is a UWORD
    // and a larger size would wrap to a small one.
    if (size > 0xFFFF) {
        VX_REPORT_ERROR("%s: status of %ld bytes does not fit a message", mObjectName, size);
        return;
    }
    cVXNetMessage& reply = PrepareReply(request.GetConnectionId(), request.GetSource(), M_REPLY_OK,
                                        static_cast<UWORD>(size));
    UWORD at = 0;
    auto byte = [&](int value) { reply.SetUBYTE(static_cast<UBYTE>(value), at++); };
    auto word = [&](SWORD value) {
        reply.SetSWORD(value, at);
        at += 2;
    };
    byte(kStatusVersion);
    for (UBYTE count : counts)
        byte(count);

    const sMixerStatusRows rows(mConfiguration);
    for (UBYTE input = 0; input < mNumberOfInputs; ++input) {
        const sInputAttributes& r = mRecords[input];
        auto flagAt = [](const UBYTE* flags, int row) { return MixerRowFits(row, false) ? flags[row] != 0 : false; };
        auto monoSend = [&](int row) {
            // A send whose row lies outside the bus rows is still written, as off, so the record
            // keeps the length its counts promise.
            const bool fits = MixerRowFits(row, false);
            byte(fits && r.mSendOn[row] != 0);
            byte(fits && r.mSendPreFade[row] != 0);
            word(fits ? r.mSendLevel[row].mCurrent : kLevelOff);
        };
        auto stereoSend = [&](int row) {
            monoSend(row);
            byte(MixerRowFits(row, false) ? r.mSendPan[row].GetPosition() : cPanLookup::kCentre);
        };
        for (int g = 0; g < counts[STATUS_MG]; ++g)
            byte(flagAt(r.mBusAssign, rows.MonoGroup(g)));
        for (int s = 0; s < counts[STATUS_SG]; ++s)
            byte(flagAt(r.mBusAssign, rows.StereoGroup(s)));
        for (int k = 0; k < counts[STATUS_MFX]; ++k)
            monoSend(rows.MonoFX(k));
        // The records hold both kinds of mono send before the stereo ones, while the header lists
        // mono FX, stereo FX, mono aux, stereo aux. The reader has to follow each order in its
        // place.
        for (int k = 0; k < counts[STATUS_MA]; ++k)
            monoSend(rows.MonoAux(k));
        for (int k = 0; k < counts[STATUS_SFX]; ++k)
            stereoSend(rows.StereoFX(k));
        for (int k = 0; k < counts[STATUS_SA]; ++k)
            stereoSend(rows.StereoAux(k));
        byte(r.mMainAssign != 0);
        byte(r.mMainMonoAssign != 0);
        byte(r.mMute != 0);
        // A status taken during a fade holds the level reached so far, not the target.
        word(r.mFader.mCurrent);
        byte(r.mMainPan.GetPosition());
        byte(r.mMonitorFollow1 != 0);
        byte(r.mMonitorFollow2 != 0);
        for (UBYTE d = 0; d < kNumberOfDCAs; ++d)
            byte(r.mDCAAssign[d] != 0);
    }
    SendNetMessage(reply);
}

// Checks the message as a whole, then applies it input by input. Returns the offset just past the
// last input record, where a caller can read on, or 0 if the message was refused and nothing
// changed.
int cMixer::SetStatus(const cVXNetMessage& message, bool unconditional)
{
    if (message.GetLength() < 1) {
        VX_REPORT_ERROR("%s: empty status dropped", mObjectName);
        return 0;
    }
    if (message.GetUBYTE(0) != kStatusVersion) {
        VX_REPORT_ERROR("Version number mismatch");
        return 0;
    }
    if (message.GetLength() < kStatusHeaderSize) {
        VX_REPORT_ERROR("%s: status of %u bytes is too short for its header", mObjectName, message.GetLength());
        return 0;
    }
    UBYTE counts[6];
    for (int i = 0; i < 6; ++i)
        counts[i] = message.GetUBYTE(static_cast<UWORD>(1 + i));
    // The needed length comes from the sender's counts but this mixer's number of inputs, as the
    // header carries no input count. A longer message is accepted and the rest is left to the
    // caller.
    const long needed = kStatusHeaderSize + static_cast<long>(mNumberOfInputs) * StatusInputSize(counts);
    if (message.GetLength() < needed) {
        VX_REPORT_ERROR("%s: status of %u bytes is short: its counts need %ld; nothing applied", mObjectName,
                        message.GetLength(), needed);
        return 0;
    }

    sMixerRecallGuards guards;
    if (mDCAs)
        guards = mDCAs->GetRecallGuards(unconditional);
    const UWORD fade = gSceneCrossfadeTicks.load();
    int offset = kStatusHeaderSize;
    for (UBYTE input = 0; input < mNumberOfInputs; ++input) {
        // The flags that hold back parts of a record come from the store set or the recall set,
        // depending on which method brought the status.
        const sInputChannelSafeFlags flags = unconditional ? GetStoreFlags(input) : GetRecallFlags(input);
        ApplyInputStatus(input, message, offset, counts, flags, guards, fade);
        // A right side was recomputed with its left side.
        if (!IsRightOfPair(input))
            UpdateChannelCrosspoints(input);
    }
    return offset;
}

// Reads one input record and applies what differs from the stored values and is not held back by a
// safe. Each field is read before any decision to skip it, since offset has to end at the next
// record whatever is left out. Flags and levels are stored without a recompute; SetStatus does
// that once per channel or pair.
void cMixer::ApplyInputStatus(UBYTE input, const cVXNetMessage& message, int& offset, const UBYTE counts[6],
                              const sInputChannelSafeFlags& flags, const sMixerRecallGuards& guards, UWORD fade)
{
    auto readByte = [&]() { return message.GetUBYTE(static_cast<UWORD>(offset++)); };
    auto readFlag = [&]() { return UBYTEToBool(readByte()); };
    auto readWord = [&]() {
        const SWORD value = message.GetSWORD(static_cast<UWORD>(offset));
        offset += 2;
        return value;
    };

    // The record of a right side is read through but not applied: its values were set together
    // with the left side, from the left side's record.
    const bool apply = !IsRightOfPair(input);
    const bool routing = apply && flags.mRouting == 0;
    sInputAttributes& r = mRecords[input];
    sInputAttributes* partner = Partner(input);
    const sMixerStatusRows own(mConfiguration);
    const cParameterMethod sendLevelBase = GetSendLevelParamBase();
    auto rowMethod = [&](cParameterMethod base, int row) { return base + input * kNumberOfBusRows + row; };
    auto mixBus = [&](eChannelStripType type, int number) -> const sMixChannelSafeFlags* {
        // A bus outside the guard table yields null, which the callers treat as not guarded.
        const UBYTE bus = mConfiguration.GetNumberOfMixChannel(type, static_cast<UBYTE>(number));
        return bus < sMixerRecallGuards::kNumberOfMixBuses ? &guards.mMixBuses[bus] : nullptr;
    };

    // Flags of one or two rows; the inform names the first row.
    auto setRowFlag = [&](UBYTE* own, UBYTE* other, cParameterMethod base, int row, bool stereo, bool value) {
        // An equal value is neither stored nor informed, so recalling the same state again causes
        // no flag traffic.
        if ((own[row] != 0) == value)
            return;
        for (UBYTE* f : { own, other }) {
            if (!f)
                continue;
            f[row] = value ? 1 : 0;
            if (stereo)
                f[row + 1] = value ? 1 : 0;
        }
        InformFlag(rowMethod(base, row), value);
    };
    auto setSendLevel = [&](int row, bool stereo, SWORD level) {
        // The comparison is with the target, not the current level, so a recall of the level a
        // fade is already heading for does not restart it.
        if (r.mSendLevel[row].mTarget == level)
            return;
        for (sInputAttributes* record : { &r, partner }) {
            if (!record)
                continue;
            for (int k = 0; k <= (stereo ? 1 : 0); ++k) {
                record->mSendLevel[row + k].mTarget = level;
                if (fade == 0)
                    record->mSendLevel[row + k].mCurrent = level;
            }
        }
        // All copies have the new target by now, but the ramp runs on the left input's first row
        // alone; RampPass spreads its value. The target is informed at once, before the fade gets
        // there.
        if (fade != 0) {
            r.mSendLevel[row].Start(fade);
            mRampRunning = true;
        }
        InformLevel(rowMethod(sendLevelBase, row), level);
    };
    // A position past 74 is kept; the pan law reports it and leaves the gains.
    auto setSendPan = [&](int row, UBYTE position) {
        const UWORD position256 = static_cast<UWORD>(position << 8);
        if (r.mSendPan[row].mTarget == position256)
            return;
        // Position 37 becomes 9472 in 1/256 steps. A jump is informed here; a fade is informed by
        // RampPass as it moves.
        if (fade == 0) {
            SetSendPan(input, static_cast<UBYTE>(row), position256, true);
            InformPosition(rowMethod(GetSendPanParamBase(), row), position256);
        } else {
            SetSendPan(input, static_cast<UBYTE>(row), position256, false);
        }
    };
    // One send record of the status: on, pre-fade, level (and the pan of a stereo send).
    auto applySend = [&](int row, bool stereo, bool guarded, bool panGuarded, bool hasPan) {
        // All fields are taken from the message before the test below, as leaving early would
        // shift the rest of the record.
        const bool on = readFlag();
        const bool preFade = readFlag();
        const SWORD level = readWord();
        const UBYTE position = hasPan ? readByte() : 0;
        if (!routing || row < 0 || !MixerRowFits(row, stereo))
            return;
        UBYTE* partnerOn = partner ? partner->mSendOn : nullptr;
        UBYTE* partnerPre = partner ? partner->mSendPreFade : nullptr;
        if (!guarded) {
            setRowFlag(r.mSendOn, partnerOn, GetSendOnParamBase(), row, stereo, on);
            setRowFlag(r.mSendPreFade, partnerPre, GetPreFadeParamBase(), row, stereo, preFade);
            setSendLevel(row, stereo, level);
        }
        if (hasPan && !panGuarded)
            setSendPan(row, position);
    };

    // Groups.
    UBYTE* partnerAssign = partner ? partner->mBusAssign : nullptr;
    for (int g = 0; g < counts[STATUS_MG]; ++g) {
        const bool value = readFlag();
        // A sender may have more groups than this mixer. Its extra flags are read and dropped;
        // groups it does not have keep their present value.
        if (!routing || g >= own.mMonoGroups)
            continue;
        const sMixChannelSafeFlags* bus = mixBus(STRIP_MONO_GROUP, g);
        if (bus && bus->mRouting != 0)
            continue;
        setRowFlag(r.mBusAssign, partnerAssign, GetBusAssignParamBase(), own.MonoGroup(g), false, value);
    }
    for (int s = 0; s < counts[STATUS_SG]; ++s) {
        const bool value = readFlag();
        if (!routing || s >= own.mStereoGroups || !MixerRowFits(own.StereoGroup(s), true))
            continue;
        const sMixChannelSafeFlags* bus = mixBus(STRIP_STEREO_GROUP, s);
        if (bus && bus->mRouting != 0)
            continue;
        setRowFlag(r.mBusAssign, partnerAssign, GetBusAssignParamBase(), own.StereoGroup(s), true, value);
    }
    // Mono FX sends, mono auxes, stereo FX sends, stereo auxes.
    for (int k = 0; k < counts[STATUS_MFX]; ++k) {
        // A send beyond this configuration goes to applySend as row -1, which reads its bytes and
        // applies nothing. Mono sends carry no pan, so their pan guard has no effect.
        const bool known = k < own.mMonoFX;
        const bool guarded = known && k < sMixerRecallGuards::kNumberOfFXSends && guards.mFXSends[k].mRouting != 0;
        applySend(known ? own.MonoFX(k) : -1, false, guarded, true, false);
    }
    for (int k = 0; k < counts[STATUS_MA]; ++k) {
        const bool known = k < own.mMonoAux;
        const sMixChannelSafeFlags* bus = known ? mixBus(STRIP_MONO_AUX, k) : nullptr;
        applySend(known ? own.MonoAux(k) : -1, false, bus && bus->mRouting != 0, true, false);
    }
    for (int k = 0; k < counts[STATUS_SFX]; ++k) {
        const bool known = k < own.mStereoFX;
        // The FX guards are numbered with the mono sends first: with 2 mono FX sends, stereo send
        // 1 uses guard 3.
        const int record = own.mMonoFX + k;
        const bool guarded = known && record < sMixerRecallGuards::kNumberOfFXSends
                             && guards.mFXSends[record].mRouting != 0;
        applySend(known ? own.StereoFX(k) : -1, true, guarded, guarded, true);
    }
    for (int k = 0; k < counts[STATUS_SA]; ++k) {
        const bool known = k < own.mStereoAux;
        const sMixChannelSafeFlags* bus = known ? mixBus(STRIP_STEREO_AUX, k) : nullptr;
        // A stereo aux guards its pan separately from its routing, so a recall may move the pan
        // while on, pre-fade and level stay put. For stereo FX sends one guard covers both.
        applySend(known ? own.StereoAux(k) : -1, true, bus && bus->mRouting != 0, bus && bus->mPan != 0, true);
    }

    // Main assignments.
    const bool mainAssign = readFlag();
    const bool mainMono = readFlag();
    if (routing) {
        if ((r.mMainAssign != 0) != mainAssign) {
            for (sInputAttributes* record : { &r, partner })
                if (record)
                    record->mMainAssign = mainAssign ? 1 : 0;
            InformFlag(GetMainAssignParamBase() + input, mainAssign);
        }
        if ((r.mMainMonoAssign != 0) != mainMono) {
            for (sInputAttributes* record : { &r, partner })
                if (record)
                    record->mMainMonoAssign = mainMono ? 1 : 0;
            InformFlag(GetMainMonoAssignParamBase() + input, mainMono);
        }
    }

    // Mute, fader, main pan.
    const bool mute = readFlag();
    // The mute has its own safe and does not depend on the routing safe, as do the fader and the
    // main pan after it.
    if (apply && flags.mMute == 0 && (r.mMute != 0) != mute) {
        for (sInputAttributes* record : { &r, partner })
            if (record)
                record->mMute = mute ? 1 : 0;
        InformMute(input);
    }
    const SWORD fader = readWord();
    // Compared with the target for the same reason as the send levels. Without a fade the current
    // level jumps on both sides; with one, the left side's ramp runs and RampPass copies it.
    if (apply && flags.mLevel == 0 && r.mFader.mTarget != fader) {
        for (sInputAttributes* record : { &r, partner }) {
            if (!record)
                continue;
            record->mFader.mTarget = fader;
            if (fade == 0)
                record->mFader.mCurrent = fader;
        }
        if (fade != 0) {
            r.mFader.Start(fade);
            mRampRunning = true;
        }
        InformLevel(GetFaderParamBase() + input, fader);
    }
    const UBYTE mainPan = readByte();
    if (apply && flags.mPan == 0) {
        // The gains that go with a jump are computed in SetMainPan, and SetStatus brings them to
        // the crosspoints. During a fade the informs come from RampPass.
        if (r.mMainPan.mTarget != static_cast<UWORD>(mainPan << 8)) {
            const UWORD position256 = static_cast<UWORD>(mainPan << 8);
            SetMainPan(input, position256, fade == 0);
            if (fade == 0)
                InformPosition(GetMainPanParamBase() + input, position256);
        }
    }

    // Monitor-follow flags (routing).
    const bool follow1 = readFlag();
    const bool follow2 = readFlag();
    if (routing) {
        if ((r.mMonitorFollow1 != 0) != follow1) {
            SetMonitorFollow1(input, follow1);
            InformFlag(GetMonitorFollow1ParamBase() + input, follow1);
        }
        if ((r.mMonitorFollow2 != 0) != follow2) {
            SetMonitorFollow2(input, follow2);
            InformFlag(GetMonitorFollow2ParamBase() + input, follow2);
        }
    }

    // DCA memberships.
    bool dcaChanged = false;
    for (UBYTE d = 0; d < kNumberOfDCAs; ++d) {
        const bool member = readFlag();
        // The channel's own DCA safe blocks all memberships, the guard of a DCA just the one to
        // that DCA.
        if (!apply || flags.mDCA != 0 || guards.mDCAs[d].mAssigns != 0 || (r.mDCAAssign[d] != 0) == member)
            continue;
        for (sInputAttributes* record : { &r, partner })
            if (record)
                record->mDCAAssign[d] = member ? 1 : 0;
        InformFlag(GetDCAAssignParamBase() + input * kNumberOfDCAs + d, member);
        dcaChanged = true;
    }
    // The DCA mute is informed once after all memberships are in, since a state halfway through
    // the loop could already be outdated by the next DCA.
    if (dcaChanged) {
        InformDCAMuted(input, IsChannelDCAMuted(input));
        if (partner)
            InformDCAMuted(static_cast<UBYTE>(input + 1), IsChannelDCAMuted(static_cast<UBYTE>(input + 1)));
    }
}

// --- Remote setters ------------------------------------------------------------------------------

UBYTE cMixer::LeftOfPair(UBYTE input) const
{
    // Clearing the lowest bit takes 5 to 4 and leaves 4 as it is, which relies on stereo pairs
    // starting at an even index.
    return IsStereo(input) ? static_cast<UBYTE>(input & ~1) : input;
}

void cMixer::SetChannelLevelFromRemote(UBYTE input, UWORD level)
{
    if (input >= mNumberOfInputs)
        return;
    input = LeftOfPair(input);
    // Read after the move to the left side, so the old value belongs to the same input as the
    // write and the parameter number that is reported.
    const SWORD before = mRecords[input].mFader.mCurrent;
    SetChannelLevel(input, UWORDToSWORD(level));
    mChanges.ChangedWord(GetFaderParamBase() + input, SWORDToUWORD(before), level);
}

void cMixer::SetMuteFromRemote(UBYTE input, bool mute)
{
    if (input >= mNumberOfInputs)
        return;
    input = LeftOfPair(input);
    const bool before = IsChannelMuted(input);
    SetChannelMute(input, mute);
    // The state is read back and compared, so a remote write that repeats the mute sends no
    // inform.
    if (IsChannelMuted(input) != before)
        InformMute(input);
}

void cMixer::SetMainAssignmentFromRemote(UBYTE input, bool assigned)
{
    if (input >= mNumberOfInputs)
        return;
    input = LeftOfPair(input);
    const bool before = mRecords[input].mMainAssign != 0;
    SetMainAssignment(input, assigned);
    mChanges.ChangedFlag(GetMainAssignParamBase() + input, before, assigned);
}

void cMixer::SetSendLevelFromRemote(UBYTE input, UBYTE row, UWORD level)
{
    if (input >= mNumberOfInputs || row >= kNumberOfBusRows)
        return;
    input = LeftOfPair(input);
    // The old level is taken before the setter overwrites it, and converted back to the unsigned
    // wire form so that both values given to ChangedWord are in the same form.
    const SWORD before = mRecords[input].mSendLevel[row].mCurrent;
    SetSendLevel(input, row, UWORDToSWORD(level));
    mChanges.ChangedWord(GetSendLevelParamBase() + input * kNumberOfBusRows + row, SWORDToUWORD(before), level);
}

void cMixer::SetDCAAssignmentFromRemote(UBYTE dca, UBYTE input, bool member)
{
    if (input >= mNumberOfInputs || dca >= kNumberOfDCAs)
        return;
    const bool before = mRecords[input].mDCAAssign[dca] != 0;
    // The setter also recomputes the gains and informs a changed DCA mute; what remains here is to
    // report the membership itself.
    SetChannelDCAAssignment(dca, input, member);
    mChanges.ChangedFlag(GetDCAAssignParamBase() + input * kNumberOfDCAs + dca, before, member);
}
