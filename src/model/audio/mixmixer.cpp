/*
 * Computes the gains of the mix outputs and writes them to the DSPs. A flat array of records holds
 * each mix's settings, laid out by SetupAttribs as groups, auxes, mains, matrices and unused
 * records, and a stereo mix takes two neighbouring records, left first. Setters change a record
 * and its partner, then recompute the output gain, the crosspoints and the listen gains that
 * depend on them; the driver turns those into DSP memory writes. Timed recalls take the same path
 * from ActionTick through RampPass. The layout must be set up before a gain is computed, because
 * the record bounds and types decide which cell a mix feeds.
 */
#include "model/audio/mixmixer.h"

#include "model/audio/audiomodelhelpers.h"
#include "model/audio/channelganginginterface.h"
#include "model/audio/dcalevelsandmutes.h"
#include "model/audio/panlookup.h"
#include "model/devices/dspm5637x.h"
#include "model/devices/ostranedsps.h"
#include "net/core/coefflookup.h"
#include "net/core/errorreport.h"
#include "net/files/batterybackedsrammanager.h"

#include <algorithm>
#include <cstring>

namespace {

using eMixType = cMixMixer::eMixType;

// Scans the list from front to back; an empty list matches nothing.
bool MixTypeIn(SLONG type, std::initializer_list<SLONG> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

// The left and right records of a stereo group both count, so a caller that wants one record per
// group has to test for the left type itself.
bool MixIsGroupType(SLONG type)
{
    return MixTypeIn(type, { cMixMixer::MONO_GROUP_MIX, cMixMixer::STEREO_GROUP_LEFT_MIX,
                             cMixMixer::STEREO_GROUP_RIGHT_MIX });
}

// A range test, so it relies on the enum keeping the main types together, with MAIN_LEFT_MIX first
// and MAIN_MONO_SUM_MIX last. A type inserted between them becomes a main here.
bool MixIsMainType(SLONG type)
{
    return type >= cMixMixer::MAIN_LEFT_MIX && type <= cMixMixer::MAIN_MONO_SUM_MIX;
}

// The send fields of a record toward destination d: group sends (to auxes) or matrix sends.
UBYTE MixSendOn(const cMixMixer::sMixAttributes& r, bool matrix, UBYTE d)
{
    return matrix ? r.mMatrixSendOn[d] : r.mGroupSendOn[d];
}

UBYTE MixSendPreFade(const cMixMixer::sMixAttributes& r, bool matrix, UBYTE d)
{
    return matrix ? r.mMatrixPreFade[d] : r.mGroupPreFade[d];
}

// Returned by reference so that RampPass can step group and matrix sends with one loop; d is the
// record number of the destination, not a count of auxes or matrices.
sLevelRamp& MixSendLevel(cMixMixer::sMixAttributes& r, bool matrix, UBYTE d)
{
    return matrix ? r.mMatrixSendLevel[d] : r.mGroupSendLevel[d];
}

const sLevelRamp& MixSendLevel(const cMixMixer::sMixAttributes& r, bool matrix, UBYTE d)
{
    return matrix ? r.mMatrixSendLevel[d] : r.mGroupSendLevel[d];
}

sPanRamp& MixSendPan(cMixMixer::sMixAttributes& r, bool matrix, UBYTE d)
{
    return matrix ? r.mMatrixSendPan[d] : r.mGroupSendPan[d];
}

// Side 0 is left and any other value is right. The two gains of a stereo destination sit at
// different indices: the left one at its left record, the right one at the record after it.
SWORD MixSendPanGain(const cMixMixer::sMixAttributes& r, bool matrix, UBYTE side, UBYTE d)
{
    if (matrix)
        return side == 0 ? r.mMatrixPanLeftGain[d] : r.mMatrixPanRightGain[d];
    return side == 0 ? r.mGroupPanLeftGain[d] : r.mGroupPanRightGain[d];
}

void MixSetSendPanGain(cMixMixer::sMixAttributes& r, bool matrix, UBYTE side, UBYTE d, SWORD gain)
{
    if (matrix)
        (side == 0 ? r.mMatrixPanLeftGain[d] : r.mMatrixPanRightGain[d]) = gain;
    else
        (side == 0 ? r.mGroupPanLeftGain[d] : r.mGroupPanRightGain[d]) = gain;
}

// A send's gain: pre-fade the send level (and the pan gain of a stereo destination), post-fade
// the source's level on top, off when the source is muted.
SWORD MixSendGain(const cMixMixer::sMixAttributes& s, bool matrix, UBYTE d, SWORD level, int panSide)
{
    // Uses the current value of the ramp, not its target, so a send that is fading is heard where
    // the fade has got to.
    const SWORD send = MixSendLevel(s, matrix, d).mCurrent;
    SWORD gain = 0;
    if (MixSendPreFade(s, matrix, d) != 0) {
        gain = send;
    } else {
        // The mute stops only post-fade sends here. Group sends have already been refused for a
        // muted source in CalculateMixGain, so a muted mix can still be heard through a pre-fade
        // matrix send.
        if (s.mMute != 0)
            return kLevelOff;
        gain = SumLevels(level, send);
    }
    // A negative panSide means a mono destination, which has no pan gain. For a stereo one the
    // caller passes 0 or 1 together with the record of that same side.
    return panSide < 0 ? gain : SumLevels(gain, MixSendPanGain(s, matrix, static_cast<UBYTE>(panSide), d));
}

} // namespace

// --- sMixAttributes ------------------------------------------------------------------------------

void cMixMixer::sMixAttributes::Initialise(UBYTE mainMixMode)
{
    // Type and number are not set here. SetupAttribs writes them, and marks the stereo pairs
    // again, so it has to run after this before the record is used.
    mStereo = 0;
    mLeft = 0;
    mPadding1 = 0;
    // The send arrays have an entry for each record, whatever its type, because they are indexed
    // by destination record. Sends start switched on but with their level off, so raising the
    // level is enough to hear one.
    for (UBYTE d = 0; d < kNumberOfMixes; ++d) {
        mGroupSendOn[d] = 1;
        mGroupPreFade[d] = 0;
        mGroupSendLevel[d].Set(kLevelOff);
        mGroupPanLeftGain[d] = kDefaultPanGain;
        mGroupPanRightGain[d] = kDefaultPanGain;
        mGroupSendPan[d].Set(kCentrePan);
        mMatrixSendOn[d] = 1;
        mMatrixPreFade[d] = 0;
        mMatrixSendLevel[d].Set(kLevelOff);
        mMatrixPanLeftGain[d] = kDefaultPanGain;
        mMatrixPanRightGain[d] = kDefaultPanGain;
        mMatrixSendPan[d].Set(kCentrePan);
    }
    mMainAssign = 0;
    mMainMonoAssign = 0;
    mMute = 0;
    mPhase = 0;
    mFader.Set(kLevelOff);
    mMainLeftGain = kDefaultPanGain;
    mMainRightGain = kDefaultPanGain;
    mMainCentreGain = kLevelOff;
    mMainPan.Set(kCentrePan);
    mListen = 0;
    mMonitorFollow1 = 0;
    mMonitorFollow2 = 0;
    mPadding2 = 0;
    mListenLeftGain = 0;
    mListenRightGain = 0;
    std::memset(mDCAAssign, 0, sizeof mDCAAssign);
    // A balance gain is added to the level, so 0 changes nothing. Mono records keep this value,
    // which lets the output and listen sums include the balance without asking whether the mix is
    // stereo.
    mBalanceLeftGain = 0;
    mBalanceRightGain = 0;
    mBalance = kCentreBalance;
    mPadding3 = 0;
    // With a centre main, a centred mix starts wholly in the centre: left and right are off and
    // the centre gain is 0. This overrides the left and right defaults set above, so it must come
    // after them.
    if (mainMixMode == MAIN_MIX_LCR) {
        mMainLeftGain = kLevelOff;
        mMainRightGain = kLevelOff;
        mMainCentreGain = 0;
    }
}

// --- Driver --------------------------------------------------------------------------------------

cMixMixerDriver::cMixMixerDriver(cBatteryBackedSRAMManager* sram, cDCALevelsAndMutes* dcas,
                                 cChannelGangingInterface* gangs, const sMixerConfigurationSettings* configuration)
    : mCrosspointBase(cOstraneDSPs::GetEquateValue(kCrosspointEquate))
    , mOutputWordBase(cOstraneDSPs::GetEquateValue(kOutputWordEquate))
    , mListenGainsBase(cOstraneDSPs::GetEquateValue(kListenGainsEquate))
    , mOutputGainsBase(cOstraneDSPs::GetEquateValue(kOutputGainsEquate))
    , mMonitorTapLeft(cOstraneDSPs::GetEquateValue(kMonitorTapLeftEquate))
    , mMonitorTapRight(cOstraneDSPs::GetEquateValue(kMonitorTapRightEquate))
    , mConfiguration(configuration)
{
    // Stands in for a missing configuration, so that the rest of the class can dereference
    // mConfiguration without a test. The pointer is kept rather than the contents copied, so the
    // caller's object must outlive the driver.
    static const sMixerConfigurationSettings kNoConfiguration {};
    if (!mConfiguration)
        mConfiguration = &kNoConfiguration;
    const ULONG headroom = static_cast<ULONG>(cCoeffLookup::Shared().GetCoefficient(-kMixHeadroom));
    // Gives each output a zero gain and a headroom word before the mixer exists. Both are starting
    // values: the mixer's constructor then writes the real output gains and routes the outputs,
    // which replaces the output words.
    for (UBYTE mix = 0; mix < kNumberOfMixes; ++mix) {
        if (cDSPM5637x* dsp = DSPOfMix(mix)) {
            dsp->WriteULONGYMem(mOutputGainsBase + mix % kMixesPerDSP, 0);
            dsp->WriteULONGYMem(mOutputWordBase + mix % kMixesPerDSP, headroom);
        }
    }
    // The mixer's constructor calls back into this driver to write gains and routes, so the DSP
    // base addresses and the configuration pointer must already be in place at this point.
    mAudioObject = new cMixMixer(sram, this, mConfiguration, dcas, gangs);
}

cMixMixerDriver::~cMixMixerDriver()
{
    DestroyAudioObject();
}

cMixMixer* cMixMixerDriver::GetMixMixer() const
{
    // The cast holds because the constructor stores a cMixMixer in mAudioObject.
    return static_cast<cMixMixer*>(mAudioObject);
}

cDSPM5637x* cMixMixerDriver::DSPOfMix(UBYTE mix) const
{
    // Mixes are dealt out in blocks: mix / kMixesPerDSP picks the DSP and mix % kMixesPerDSP the
    // slot on it, so mix number kMixesPerDSP is slot 0 of the second DSP. The table entry may be
    // null, and so is the result for a mix out of range; callers test for both at once.
    return mix < kNumberOfMixes ? gDSPTable[kFirstDSP + mix / kMixesPerDSP] : nullptr;
}

void cMixMixerDriver::SetCrosspointGain(UBYTE row, UBYTE mix, SWORD gain, bool invert)
{
    // Crosspoints lie column by column: a slot owns kNumberOfRows consecutive words, one per row.
    // Row 3 of slot 2 is therefore at base + 3 + 2 * kNumberOfRows. The row test keeps a bad row
    // from landing in the next slot's column.
    if (cDSPM5637x* dsp = DSPOfMix(mix); dsp && row < cMixMixer::kNumberOfRows)
        dsp->WriteULONGYMem(mCrosspointBase + row + cMixMixer::kNumberOfRows * (mix % kMixesPerDSP),
                            HeadroomCoefficient(gain, invert));
}

void cMixMixerDriver::SetMixOutputGain(UBYTE mix, SWORD gain, bool invert)
{
    if (cDSPM5637x* dsp = DSPOfMix(mix))
        dsp->WriteULONGYMem(mOutputGainsBase + mix % kMixesPerDSP, HeadroomCoefficient(gain, invert));
}

void cMixMixerDriver::SetListenGain(UBYTE mix, UBYTE side, SWORD gain, bool invert)
{
    // The left gains of all slots come first, then the right gains, hence the offset of
    // kMixesPerDSP for side 1.
    if (cDSPM5637x* dsp = DSPOfMix(mix); dsp && side < 2)
        dsp->WriteULONGYMem(mListenGainsBase + mix % kMixesPerDSP + kMixesPerDSP * side,
                            HeadroomCoefficient(gain, invert));
}

// The channel only selects the DSP. The two tap words have no slot offset, so channels on the same
// DSP share them and the last call wins.
void cMixMixerDriver::SetMonitorTapGains(UBYTE channel, SWORD left, SWORD right)
{
    cDSPM5637x* dsp = DSPOfMix(channel);
    if (!dsp)
        return;
    dsp->WriteULONGYMem(mMonitorTapLeft, static_cast<ULONG>(cCoeffLookup::Shared().GetCoefficient(left)));
    dsp->WriteULONGYMem(mMonitorTapRight, static_cast<ULONG>(cCoeffLookup::Shared().GetCoefficient(right)));
}

// Points one output slot at a bus. The source and target go to X memory as addresses taken from
// the DSP equates, then the output word is written to both Y and X memory.
void cMixMixerDriver::RouteMixOutput(UBYTE mix, UBYTE sourceBus, bool direct)
{
    cDSPM5637x* dsp = DSPOfMix(mix);
    if (!dsp)
        return;
    const UBYTE slot = mix % kMixesPerDSP;
    dsp->WriteULONGXMem(cOstraneDSPs::GetEquateValue(kRouteSourceEquate) + slot,
                        cOstraneDSPs::GetEquateValue(kBusSourceEquate) + sourceBus);
    dsp->WriteULONGXMem(cOstraneDSPs::GetEquateValue(kRouteTargetEquate) + slot,
                        cOstraneDSPs::GetEquateValue(direct ? kDirectTargetEquate : kMixTargetEquate) + slot);
    dsp->WriteULONGYMem(mOutputWordBase + slot, kOutputWordRouted);
    dsp->WriteULONGXMem(mOutputWordBase + slot, kOutputWordRouted);
}

// The counterpart of RouteMixOutput: it writes the same four words, so nothing of an earlier route
// stays behind in the slot.
void cMixMixerDriver::DisableMixOutput(UBYTE mix)
{
    cDSPM5637x* dsp = DSPOfMix(mix);
    if (!dsp)
        return;
    const UBYTE slot = mix % kMixesPerDSP;
    dsp->WriteULONGXMem(cOstraneDSPs::GetEquateValue(kRouteSourceEquate) + slot,
                        cOstraneDSPs::GetEquateValue(kDisabledSourceEquate));
    dsp->WriteULONGXMem(cOstraneDSPs::GetEquateValue(kRouteTargetEquate) + slot,
                        cOstraneDSPs::GetEquateValue(kDisabledTargetEquate) + slot);
    dsp->WriteULONGYMem(mOutputWordBase + slot, 0);
    dsp->WriteULONGXMem(mOutputWordBase + slot, 0);
}

// Mix records and buses are numbered differently, because the FX sends have buses but no mix
// record. With 4 group records, 3 mono auxes, 2 mono FX sends and 1 stereo FX send, groups use
// buses 0 to 3, the auxes (mixes 4 to 6) buses 6 to 8, and mix 7 bus 11.
// GetMixBussNumberFromMixOutputNumberAndStereo applies the same offsets and must stay in step.
void cMixMixerDriver::SetupMixOutputs(const sMixerConfigurationSettings& c)
{
    int mix = 0;
    // The lambda advances the shared mix counter, so the three calls have to follow the record
    // order of SetupAttribs. The count is cut off at the last mix.
    auto route = [&](int count, int busOffset, bool direct) {
        for (int i = 0; i < count && mix < kNumberOfMixes; ++i, ++mix)
            RouteMixOutput(static_cast<UBYTE>(mix), static_cast<UBYTE>(mix + busOffset), direct);
    };
    route(c.mNumberOfMonoGroups + 2 * c.mNumberOfStereoGroups, 0, true);
    route(c.mNumberOfMonoAuxes, c.mNumberOfMonoFXSends, false);
    route(2 * c.mNumberOfStereoAuxes + c.GetNumberOfMainMixChannels(),
          c.mNumberOfMonoFXSends + 2 * c.mNumberOfStereoFXSends, false);
    for (; mix < kNumberOfMixes; ++mix)
        DisableMixOutput(static_cast<UBYTE>(mix));
}

// Reads the configuration through the stored pointer, so its owner must have updated it in place
// before this call. The outputs are routed first, then the mixer rebuilds its records and gains.
void cMixMixerDriver::NewMixerConfiguration()
{
    SetupMixOutputs(*mConfiguration);
    if (cMixMixer* mixer = GetMixMixer())
        mixer->NewMixerConfiguration();
}

// --- Construction --------------------------------------------------------------------------------

cMixMixer::cMixMixer(cBatteryBackedSRAMManager* sram, cMixMixerDriver* driver,
                     const sMixerConfigurationSettings* configuration, cDCALevelsAndMutes* dcas,
                     cChannelGangingInterface* gangs)
    : cNetObject(kObjectName, kNumberOfParameters, true, false)
    , mConfiguration(configuration)
    , mDriver(driver)
    , mDCAs(dcas)
    , mGangs(gangs)
{
    // Events: the commands that set a destination's group or matrix send on or pre-fade flag of
    // every mix (they hold nothing and answer no subscriber; each write acts again).
    MarkParameterKinds({ { IndexOf(kAllGroupSendOnBase), 4 * kNumberOfMixes } });
    static const sMixerConfigurationSettings kNoConfiguration {};
    if (!mConfiguration)
        mConfiguration = &kNoConfiguration;
    // The DCA object and the ganging object keep a pointer to this mixer from here on; the
    // destructor takes it back.
    if (mDCAs)
        mDCAs->SetMixMixer(this);
    if (mGangs)
        mGangs->SetMixMixer(this);

    bool fresh = false;
    // The records live in battery-backed memory between a start and an end marker. The fresh flag
    // tells whether they are new or kept from the previous run.
    mRecords = reinterpret_cast<sMixAttributes*>(AllocateMarkedRecords(
        sram, kNumberOfMixes * sizeof(sMixAttributes), kStartMarker, kEndMarker, mOwnState, fresh));
    // Kept records must not be initialised, since that would wipe the settings they carry over a
    // restart.
    if (fresh)
        InitialiseRecords();
    // A fade cut short by a restart goes on (the ramps are kept with the records).
    mRampRunning = !fresh;

    for (auto& side : mMainListenGains)
        std::fill(std::begin(side), std::end(side), kLevelOff);
    // The DCA levels start off, so a kept mix that is assigned to a DCA computes as off until
    // SetDCALevel has delivered that DCA's level.
    std::fill(std::begin(mDCALevels), std::end(mDCALevels), kLevelOff);
    for (auto& gains : mListenGains)
        gains[0] = gains[1] = kLevelOff;
    // Has to come before the gain passes below: it sets the types and the record bounds that they
    // loop over. On kept records it rewrites only the layout fields and the stereo groups' pan
    // position and gains.
    SetupAttribs();
    // SetCrosspointGain compares with this table and skips equal values, so the table needs
    // defined contents before the first update.
    for (auto& row : mMatrix)
        std::fill(std::begin(row), std::end(row), kLevelOff);
    // Matrices and unused records feed nothing, so the sources end at the first matrix record.
    for (UBYTE mix = 0; mix < mFirstMatrixRecord; ++mix)
        UpdateChannelCrosspoints(mix);
    for (UBYTE mix = 0; mix < kNumberOfMixes; ++mix)
        UpdateOutputGain(mix);
    if (mDriver)
        mDriver->SetupMixOutputs(*mConfiguration);
    QueueMainListenLinks();
}

cMixMixer::~cMixMixer()
{
    // Leaves the network first, then clears the two back pointers, so that neither object can call
    // into a mixer that is gone.
    Unregister();
    if (mDCAs)
        mDCAs->SetMixMixer(nullptr);
    if (mGangs)
        mGangs->SetMixMixer(nullptr);
}

void cMixMixer::InitialiseRecords()
{
    // The main mix mode is passed along because the default main gains depend on it.
    for (UBYTE mix = 0; mix < kNumberOfMixes; ++mix)
        mRecords[mix].Initialise(mConfiguration->mMainMixMode);
}

// --- Records -------------------------------------------------------------------------------------

const cMixMixer::sMixAttributes& cMixMixer::GetMixAttributes(UBYTE mix) const
{
    // A number out of range yields record 0 rather than an error, so a caller to whom the
    // difference matters has to check the number first.
    return mRecords[IsValidMix(mix) ? mix : 0];
}

SWORD cMixMixer::GetCrosspoint(UBYTE row, UBYTE mix) const
{
    // Reads the cached gain, which is the last one sent to the driver; anything out of range reads
    // as off.
    return row < kNumberOfRows && IsValidMix(mix) ? mMatrix[row][mix] : kLevelOff;
}

SWORD cMixMixer::GetListenGain(UBYTE mix, UBYTE side) const
{
    return IsValidMix(mix) && side < 2 ? mListenGains[mix][side] : kLevelOff;
}

bool cMixMixer::IsLeftOfPair(UBYTE mix) const
{
    // The first test also protects the array: mix + 1 is computed as an int, so even 255 fails it
    // instead of wrapping to 0. A true result therefore guarantees that record mix + 1 exists.
    return mix + 1 < kNumberOfMixes && mRecords[mix].mStereo != 0 && mRecords[mix].mLeft != 0;
}

bool cMixMixer::IsMainRecord(UBYTE mix) const
{
    return IsValidMix(mix) && MixIsMainType(mRecords[mix].mType);
}

cMixMixer::sMixAttributes* cMixMixer::Partner(UBYTE mix)
{
    // Null for a mono mix and also for the right record of a pair. Pairing works from left to
    // right only, so an edit addressed to a right record changes that record alone.
    return IsLeftOfPair(mix) ? &mRecords[mix + 1] : nullptr;
}

template <typename tStore>
void cMixMixer::ForRecordAndPartner(UBYTE mix, tStore store)
{
    // Used for settings that both sides of a pair must share. The gain code reads some of them
    // from the left record and some from each side's own, so the two may not drift apart.
    store(mRecords[mix]);
    if (sMixAttributes* partner = Partner(mix))
        store(*partner);
}

// Lays the mixes out in a fixed order and notes where each section starts. With 2 mono groups, 1
// stereo group, 3 mono auxes and L R mains, the groups take records 0 to 3, the auxes 4 to 6, the
// mains 7 and 8, and the matrices start at 9: mGroupRecords is 4, mFirstMainRecord 7 and
// mFirstMatrixRecord 9. Faders, sends and assignments in the records are left alone.
void cMixMixer::SetupAttribs()
{
    const sMixerConfigurationSettings& c = *mConfiguration;
    UBYTE record = 0;
    // Records beyond the array are dropped silently. The stereo marks are cleared because the
    // record may have been half of a pair in the previous layout.
    auto add = [&](eMixType type, int number) {
        if (record >= kNumberOfMixes)
            return;
        sMixAttributes& r = mRecords[record++];
        r.mType = type;
        r.mNumber = static_cast<UBYTE>(number);
        r.mStereo = 0;
        r.mLeft = 0;
    };
    // Adds both halves or neither, so a pair is never cut in two by the end of the array.
    auto addPair = [&](eMixType left, eMixType right, int number) {
        if (record + 2 > kNumberOfMixes)
            return;
        add(left, number);
        add(right, number);
        mRecords[record - 2].mStereo = 1;
        mRecords[record - 2].mLeft = 1;
        mRecords[record - 1].mStereo = 1;
    };
    for (int n = 0; n < c.mNumberOfMonoGroups; ++n)
        add(MONO_GROUP_MIX, n);
    for (int n = 0; n < c.mNumberOfStereoGroups; ++n) {
        addPair(STEREO_GROUP_LEFT_MIX, STEREO_GROUP_RIGHT_MIX, n);
        // The pair's balance gains follow the main pan at once.
        if (record >= 2 && mRecords[record - 2].mType == STEREO_GROUP_LEFT_MIX)
            SetMixMainPan(static_cast<UBYTE>(record - 2), mRecords[record - 2].mMainPan.mCurrent, true);
    }
    // Everything below this index is the input side for listening and DCA use; everything from it
    // on is the output side.
    mGroupRecords = record;
    for (int n = 0; n < c.mNumberOfMonoAuxes; ++n)
        add(MONO_AUX_MIX, n);
    for (int n = 0; n < c.mNumberOfStereoAuxes; ++n)
        addPair(STEREO_AUX_LEFT_MIX, STEREO_AUX_RIGHT_MIX, n);
    mFirstMainRecord = record;
    SetupMainsAttribs(record);
    mFirstMatrixRecord = record;
    for (int n = 0; n < c.mNumberOfMonoMatrices; ++n)
        add(MONO_MATRIX_MIX, n);
    for (int n = 0; n < c.mNumberOfStereoMatrices; ++n)
        addPair(STEREO_MATRIX_LEFT_MIX, STEREO_MATRIX_RIGHT_MIX, n);
    // The remaining records get a type that CalculateMixGain treats as off, both as source and as
    // destination.
    while (record < kNumberOfMixes)
        add(UNUSED_MIX, 0);
}

void cMixMixer::SetupMainsAttribs(UBYTE& record)
{
    // Indexed by the main mix mode, so the entries must follow the order of the mode constants.
    // The range check below keeps the index inside the table.
    static constexpr eMixType kThirdMain[] = { UNUSED_MIX, UNUSED_MIX, MAIN_MONO_SUM_MIX, MAIN_MONO_MIX,
                                               MAIN_CENTRE_MIX };
    const UBYTE mode = mConfiguration->mMainMixMode;
    if (mode == MAIN_MIX_NONE)
        return;
    if (mode > MAIN_MIX_LCR) {
        VX_REPORT_ERROR("Unknown Main Mix Mode");
        return;
    }
    // Every mode with a third main takes four records: left, right, the third main and one unused.
    // The matrices therefore start at the same record in all of these modes.
    const int count = mode == MAIN_MIX_LR ? 2 : 4;
    // The mains are added completely or not at all; on failure record is unchanged and the
    // matrices start where the mains would have been.
    if (record + count > kNumberOfMixes) {
        VX_REPORT_ERROR("%s: no records left for the mains", mObjectName);
        return;
    }
    const eMixType types[] = { MAIN_LEFT_MIX, MAIN_RIGHT_MIX, kThirdMain[mode], UNUSED_MIX };
    for (int i = 0; i < count; ++i) {
        sMixAttributes& r = mRecords[record++];
        r.mType = types[i];
        // Left and right share number 0, the third main gets 1 and the unused record 2.
        r.mNumber = static_cast<UBYTE>(i < 2 ? 0 : i - 1);
        r.mStereo = i < 2 ? 1 : 0;
        r.mLeft = i == 0 ? 1 : 0;
    }
}

// --- Gains ---------------------------------------------------------------------------------------

bool cMixMixer::IsMixDCAMuted(UBYTE mix) const
{
    if (!IsValidMix(mix))
        return false;
    // One muted DCA is enough, however many others the mix belongs to. The mix's own mute is not
    // looked at.
    for (UBYTE d = 0; d < kNumberOfDCAs; ++d)
        if (mRecords[mix].mDCAAssign[d] != 0 && mDCAMutes[d])
            return true;
    return false;
}

bool cMixMixer::IsMixListened(UBYTE mix) const
{
    if (!IsValidMix(mix))
        return false;
    if (mRecords[mix].mListen != 0)
        return true;
    // A mix counts as listened through a DCA as well, without its own listen flag being set.
    for (UBYTE d = 0; d < kNumberOfDCAs; ++d)
        if (mRecords[mix].mDCAAssign[d] != 0 && mDCAListens[d])
            return true;
    return false;
}

// The fader plus all assigned DCA levels. A fader at -500 with DCAs at 200 and -300 gives -600.
// The mix's own mute is not included, so callers that need it test mMute themselves.
SWORD cMixMixer::GetMixLevel(UBYTE mix) const
{
    if (!IsValidMix(mix))
        return kLevelOff;
    const sMixAttributes& r = mRecords[mix];
    const SWORD fader = r.mFader.mCurrent;
    if (fader == kLevelOff)
        return kLevelOff;
    int level = fader;
    for (UBYTE d = 0; d < kNumberOfDCAs; ++d) {
        if (r.mDCAAssign[d] == 0)
            continue;
        // Off is a state and not just a low number: adding another DCA's positive level to it
        // would bring the mix back, so one DCA that is off or muted ends the sum.
        if (mDCALevels[d] == kLevelOff || mDCAMutes[d])
            return kLevelOff;
        level += mDCALevels[d];
    }
    // The sum is made in an int and clamped at the end, so several DCAs can neither wrap the
    // 16-bit level nor be limited halfway through the addition.
    return static_cast<SWORD>(std::clamp(level, static_cast<int>(kLevelOff), 32767));
}

// Decides from the two record types whether a source feeds a destination at all, then adds the
// gains for that route; all other combinations are off. The level is passed in because
// UpdatePairCell and UpdateChannelCrosspoints use the left record's level for both halves of a
// pair.
SWORD cMixMixer::CalculateMixGain(UBYTE source, UBYTE destination, SWORD level) const
{
    if (!IsValidMix(source) || !IsValidMix(destination))
        return kLevelOff;
    const sMixAttributes& s = mRecords[source];
    const SLONG from = s.mType;
    const bool muted = s.mMute != 0;
    const bool stereo = s.mStereo != 0;
    const UBYTE d = destination;
    // Both halves of a stereo source land in the same mono destination, so each takes the
    // kStereoOnMono adjustment before they add up there.
    auto monoOfStereo = [stereo](SWORD gain) { return stereo ? SumLevels(gain, kStereoOnMono) : gain; };

    switch (mRecords[destination].mType) {
    case MONO_AUX_MIX:
        if (!MixIsGroupType(from) || s.mGroupSendOn[d] == 0 || muted)
            return kLevelOff;
        return MixSendGain(s, false, d, level, -1);
    case STEREO_AUX_LEFT_MIX:
    case STEREO_AUX_RIGHT_MIX: {
        const bool left = mRecords[destination].mType == STEREO_AUX_LEFT_MIX;
        // A stereo group feeds left to left and right to right; the crossed cells are off. A mono
        // group feeds both sides, each through its own pan gain.
        const bool sideOk = MixTypeIn(from, { MONO_GROUP_MIX, left ? STEREO_GROUP_LEFT_MIX : STEREO_GROUP_RIGHT_MIX });
        if (!sideOk || s.mGroupSendOn[d] == 0 || muted)
            return kLevelOff;
        return MixSendGain(s, false, d, level, left ? 0 : 1);
    }
    case MAIN_LEFT_MIX:
    case MAIN_RIGHT_MIX: {
        const bool left = mRecords[destination].mType == MAIN_LEFT_MIX;
        if (!MixTypeIn(from, { MONO_GROUP_MIX, left ? STEREO_GROUP_LEFT_MIX : STEREO_GROUP_RIGHT_MIX })
            || s.mMainAssign == 0 || muted)
            return kLevelOff;
        return SumLevels(level, left ? s.mMainLeftGain : s.mMainRightGain);
    }
    case MAIN_CENTRE_MIX:
        if (!MixIsGroupType(from) || s.mMainAssign == 0 || muted)
            return kLevelOff;
        return SumLevels(level, s.mMainCentreGain);
    case MAIN_MONO_MIX:
    case MAIN_MONO_SUM_MIX: {
        // The two kinds of mono main obey different switches: the separate mono main follows the
        // mix's mono assignment, the mono sum follows the ordinary main assignment.
        const bool own = mRecords[destination].mType == MAIN_MONO_MIX;
        if (!MixIsGroupType(from) || (own ? s.mMainMonoAssign : s.mMainAssign) == 0 || muted)
            return kLevelOff;
        return monoOfStereo(level);
    }
    case MONO_MATRIX_MIX:
        // Unlike the aux and main cases, the source's mute is not tested here. MixSendGain handles
        // it, which lets pre-fade matrix sends go on while the source is muted.
        if (!(MixIsGroupType(from) || MixTypeIn(from, { MONO_AUX_MIX, STEREO_AUX_LEFT_MIX, STEREO_AUX_RIGHT_MIX })
              || MixIsMainType(from))
            || s.mMatrixSendOn[d] == 0)
            return kLevelOff;
        return monoOfStereo(MixSendGain(s, true, d, level, -1));
    case STEREO_MATRIX_LEFT_MIX:
    case STEREO_MATRIX_RIGHT_MIX: {
        const bool left = mRecords[destination].mType == STEREO_MATRIX_LEFT_MIX;
        // The centre and mono mains are single sources, so they appear in both lists and are
        // placed by their send pan gains.
        const bool sideOk = left ? MixTypeIn(from, { MONO_GROUP_MIX, STEREO_GROUP_LEFT_MIX, MONO_AUX_MIX,
                                                     STEREO_AUX_LEFT_MIX, MAIN_LEFT_MIX, MAIN_CENTRE_MIX,
                                                     MAIN_MONO_MIX, MAIN_MONO_SUM_MIX })
                                 : MixTypeIn(from, { MONO_GROUP_MIX, STEREO_GROUP_RIGHT_MIX, MONO_AUX_MIX,
                                                     STEREO_AUX_RIGHT_MIX, MAIN_RIGHT_MIX, MAIN_CENTRE_MIX,
                                                     MAIN_MONO_MIX, MAIN_MONO_SUM_MIX });
        if (!sideOk || s.mMatrixSendOn[d] == 0)
            return kLevelOff;
        return MixSendGain(s, true, d, level, left ? 0 : 1);
    }
    default:
        return kLevelOff;
    }
}

SWORD cMixMixer::BalanceGain(UBYTE mix, UBYTE side) const
{
    return side == 0 ? mRecords[mix].mBalanceLeftGain : mRecords[mix].mBalanceRightGain;
}

// There are two ways onto the listen bus. With nothing listened the mains feed it by default;
// otherwise only listened mixes do. Disabled listen buses override both.
SWORD cMixMixer::CalculateListenGain(UBYTE mix, UBYTE side) const
{
    if (!IsValidMix(mix) || side > 1 || mListenBusesDisabled)
        return kLevelOff;
    const sMixAttributes& r = mRecords[mix];
    // The index into the main listen gains is the distance from the first main record, so it must
    // be checked against the mains in use as well as the size of the table.
    if (mNoListenActive) {
        // Nothing is listened: the mains feed the listen bus.
        const int main = mix - mFirstMainRecord;
        if (!IsMainRecord(mix) || main < 0 || main >= kNumberOfMains
            || main >= mConfiguration->GetNumberOfMainMixChannels() || r.mMute != 0)
            return kLevelOff;
        return SumLevels(SumLevels(mMainListenGains[side][main], GetMixLevel(mix)), BalanceGain(mix, side));
    }
    if (!IsMixListened(mix))
        return kLevelOff;
    // A mono mix feeds both sides. In a pair the left record feeds only side 0 and the right
    // record only side 1.
    const bool sideOk = r.mStereo == 0 || (side == 0) == (r.mLeft != 0);
    if (!sideOk)
        return kLevelOff;
    const bool afl = IsGroup(mix) ? mInputAFL : mOutputAFL;
    // Without AFL the listen is taken at gain 0, independent of the fader, the DCAs and the
    // balance. For that reason a level change does not refresh it.
    if (!afl)
        return 0;
    const SWORD listen = side == 0 ? r.mListenLeftGain : r.mListenRightGain;
    return SumLevels(SumLevels(listen, GetMixLevel(mix)), BalanceGain(mix, side));
}

// Converts a mix record to its row in the crosspoint matrix by skipping the FX send buses. With 2
// mono FX sends and 1 stereo one, mono aux record 4 is row 6 and a left main at record 7 is row
// 11; groups keep their own number. Only mixes that feed matrices have an answer, others report an
// error, so callers filter first.
bool cMixMixer::GetMixBussNumberFromMixOutputNumberAndStereo(UBYTE mix, UBYTE& bus, bool& stereoLeft) const
{
    const sMixerConfigurationSettings& c = *mConfiguration;
    const SLONG type = IsValidMix(mix) ? mRecords[mix].mType : UNUSED_MIX;
    stereoLeft = MixTypeIn(type, { STEREO_GROUP_LEFT_MIX, STEREO_AUX_LEFT_MIX, MAIN_LEFT_MIX });
    if (!FeedsMatrices(mix)) {
        VX_REPORT_ERROR("Can't mix these types to Matrix");
        return false;
    }
    int row = mix;
    if (type == MONO_AUX_MIX)
        row = mix + c.mNumberOfMonoFXSends;
    else if (!MixIsGroupType(type))
        row = mix + c.mNumberOfMonoFXSends + 2 * c.mNumberOfStereoFXSends;
    // A left record needs two rows, its own and the next one for the right side, so both must fit.
    if (row + (stereoLeft ? 1 : 0) >= kNumberOfBusRows) {
        VX_REPORT_ERROR("%s: mix %d has no bus row (row %d)", mObjectName, mix, row);
        return false;
    }
    bus = static_cast<UBYTE>(row);
    return true;
}

// --- Recomputation -------------------------------------------------------------------------------

void cMixMixer::SetCrosspointGain(UBYTE row, UBYTE column, SWORD gain, const cVXNetMessage* cause)
{
    // Unchanged gains stop here, which lets callers recompute whole rows freely without flooding
    // the DSPs and the network subscribers.
    if (row >= kNumberOfRows || !IsValidMix(column) || mMatrix[row][column] == gain)
        return;
    mMatrix[row][column] = gain;
    if (mDriver)
        mDriver->SetCrosspointGain(row, column, gain, false);
    // The parameter number follows the same order as the DSP memory: column times kNumberOfRows,
    // plus row.
    mInformer.Level(kCrosspointBase + kNumberOfRows * column + row, gain, cause);
}

// Updates one send, which covers one, two or four cells. Stereo into stereo sets the two straight
// cells and turns the two crossed ones off; mono into stereo spreads one row over two columns;
// stereo into mono puts two rows into one column.
void cMixMixer::UpdatePairCell(UBYTE source, UBYTE row, UBYTE destination, bool pair, bool stereoDestination)
{
    const SWORD level = GetMixLevel(source);
    // The next source, row and destination are used only if they exist; otherwise the send is
    // treated as mono on that end.
    pair = pair && source + 1 < kNumberOfMixes && row + 1 < kNumberOfRows;
    stereoDestination = stereoDestination && destination + 1 < kNumberOfMixes;
    const UBYTE nextSource = static_cast<UBYTE>(source + 1);
    const UBYTE nextRow = static_cast<UBYTE>(row + 1);
    const UBYTE nextDestination = static_cast<UBYTE>(destination + 1);
    SetCrosspointGain(row, destination, CalculateMixGain(source, destination, level));
    if (stereoDestination) {
        if (pair) {
            SetCrosspointGain(nextRow, nextDestination, CalculateMixGain(nextSource, nextDestination, level));
            SetCrosspointGain(nextRow, destination, kLevelOff);
            SetCrosspointGain(row, nextDestination, kLevelOff);
        } else {
            SetCrosspointGain(row, nextDestination, CalculateMixGain(source, nextDestination, level));
        }
    } else if (pair) {
        SetCrosspointGain(nextRow, destination, CalculateMixGain(nextSource, destination, level));
    }
}

void cMixMixer::UpdateGroupSendCrosspoint(UBYTE group, UBYTE aux)
{
    // The group's record number doubles as its row, since groups come first both as records and as
    // buses. A right record is refused because its left partner's update covers both.
    if (!IsValidMix(group) || !IsValidMix(aux) || !MixTypeIn(mRecords[group].mType, { MONO_GROUP_MIX, STEREO_GROUP_LEFT_MIX }))
        return;
    UpdatePairCell(group, group, aux, IsLeftOfPair(group), mRecords[aux].mType == STEREO_AUX_LEFT_MIX);
}

bool cMixMixer::FeedsMatrices(UBYTE mix) const
{
    const SLONG type = IsValidMix(mix) ? mRecords[mix].mType : UNUSED_MIX;
    return MixIsGroupType(type) || MixIsMainType(type)
        || MixTypeIn(type, { MONO_AUX_MIX, STEREO_AUX_LEFT_MIX, STEREO_AUX_RIGHT_MIX });
}

void cMixMixer::UpdateMatrixCrosspoint(UBYTE source, UBYTE matrix)
{
    UBYTE bus = 0;
    bool stereoLeft = false;
    // Every mix has its matrix sends; those of a mix that feeds no matrix (an FX send, a matrix, an
    // unused mix) are kept and have no crosspoint.
    if (!FeedsMatrices(source) || !IsValidMix(matrix) || !GetMixBussNumberFromMixOutputNumberAndStereo(source, bus, stereoLeft))
        return;
    // A right record called on its own is handled as a single source and updates only its own row.
    UpdatePairCell(source, bus, matrix, stereoLeft && IsLeftOfPair(source),
                   mRecords[matrix].mType == STEREO_MATRIX_LEFT_MIX);
}

// Recomputes all that depends on a mix's level. Call it for the left record of a pair, since that
// covers both; for a right record the first two parts match no type and only its listen gain is
// refreshed.
void cMixMixer::UpdateChannelCrosspoints(UBYTE mix)
{
    if (!IsValidMix(mix))
        return;
    const SLONG type = mRecords[mix].mType;
    const SWORD level = GetMixLevel(mix);
    // 1. Groups into the active mains and the auxes.
    if (type == MONO_GROUP_MIX || type == STEREO_GROUP_LEFT_MIX) {
        const int sources = type == STEREO_GROUP_LEFT_MIX && mix + 1 < kNumberOfMixes ? 2 : 1;
        const int mains = mConfiguration->GetNumberOfActiveMainMixChannels();
        for (int k = 0; k < sources; ++k) {
            const UBYTE source = static_cast<UBYTE>(mix + k);
            for (int main = 0; main < mains && mFirstMainRecord + main < kNumberOfMixes; ++main) {
                const UBYTE destination = static_cast<UBYTE>(mFirstMainRecord + main);
                SetCrosspointGain(source, destination, CalculateMixGain(source, destination, level));
            }
            // The auxes are the records between the groups and the mains. Right aux records are
            // visited as destinations of their own, so no pair handling is needed.
            for (UBYTE aux = mGroupRecords; aux < mFirstMainRecord; ++aux)
                SetCrosspointGain(source, aux, CalculateMixGain(source, aux, level));
        }
    }
    // 2. Sources of the matrices.
    const bool monoSource = MixTypeIn(type, { MONO_GROUP_MIX, MONO_AUX_MIX, MAIN_CENTRE_MIX, MAIN_MONO_MIX,
                                              MAIN_MONO_SUM_MIX });
    const bool stereoSource = MixTypeIn(type, { STEREO_GROUP_LEFT_MIX, STEREO_AUX_LEFT_MIX, MAIN_LEFT_MIX });
    UBYTE bus = 0;
    bool stereoLeft = false;
    // The type test in front keeps right records and matrices from reaching the lookup and its
    // error report.
    if ((monoSource || stereoSource) && GetMixBussNumberFromMixOutputNumberAndStereo(mix, bus, stereoLeft)) {
        const bool pair = stereoSource && mix + 1 < kNumberOfMixes;
        // The loop runs to the last record, past the matrices in use; unused destinations compute
        // as off and are dropped by SetCrosspointGain if they already were.
        for (UBYTE matrix = mFirstMatrixRecord; matrix < kNumberOfMixes; ++matrix) {
            SetCrosspointGain(bus, matrix, CalculateMixGain(mix, matrix, level));
            if (pair)
                SetCrosspointGain(static_cast<UBYTE>(bus + 1), matrix,
                                  CalculateMixGain(static_cast<UBYTE>(mix + 1), matrix, level));
        }
    }
    // 3. The listen gains, where they follow the level.
    auto listen = [this](UBYTE record) {
        const bool afl = IsGroup(record) ? mInputAFL : mOutputAFL;
        // The listen gain contains the level only after the fader, or when the mains feed the bus
        // by default. In the other cases recomputing it would give the same value.
        if ((afl && IsMixListened(record)) || (mNoListenActive && IsMainRecord(record)))
            UpdateListenGains(record);
    };
    listen(mix);
    if (IsLeftOfPair(mix))
        listen(static_cast<UBYTE>(mix + 1));
}

void cMixMixer::UpdateOutputGain(UBYTE mix)
{
    if (!IsValidMix(mix))
        return;
    const sMixAttributes& r = mRecords[mix];
    SWORD gain = kLevelOff;
    // The mix's own mute is applied here because GetMixLevel leaves it out; a DCA mute is already
    // part of that level.
    if (r.mMute == 0) {
        // A mono mix takes the right balance gain like a right record. It is 0 by default, so it
        // has no effect there.
        const bool leftOfPair = r.mStereo != 0 && r.mLeft != 0;
        gain = SumLevels(GetMixLevel(mix), leftOfPair ? r.mBalanceLeftGain : r.mBalanceRightGain);
    }
    if (mDriver)
        mDriver->SetMixOutputGain(mix, gain, false);
}

void cMixMixer::UpdateListenGains(UBYTE mix)
{
    if (!IsValidMix(mix))
        return;
    for (UBYTE side = 0; side < 2; ++side) {
        const SWORD gain = CalculateListenGain(mix, side);
        // Only changed gains go to the DSP, so the table must match what was last written; code
        // that turns a listen off directly updates both.
        if (mListenGains[mix][side] == gain)
            continue;
        mListenGains[mix][side] = gain;
        if (mDriver)
            mDriver->SetListenGain(mix, side, gain, false);
    }
}

void cMixMixer::UpdateAllListenGains()
{
    for (UBYTE mix = 0; mix < kNumberOfMixes; ++mix)
        UpdateListenGains(mix);
}

// Turns the pan position into the left, right and centre gains stored in the record. It writes no
// crosspoint: the caller recomputes those when they have to follow.
void cMixMixer::SetImageControlGains(UBYTE mix, bool pair)
{
    if (!IsValidMix(mix))
        return;
    const UBYTE mode = mConfiguration->mMainMixMode;
    if (mode > MAIN_MIX_LCR) {
        VX_REPORT_ERROR("Unknown Main Mix Mode");
        return;
    }
    if (mode == MAIN_MIX_NONE)
        return;
    // An L C R pair's centre is off.
    auto apply = [mode](sMixAttributes& r) { ApplyImageControlGains(r, mode, true); };
    apply(mRecords[mix]);
    if (pair && IsLeftOfPair(mix))
        apply(mRecords[mix + 1]);
}

// --- Setters -------------------------------------------------------------------------------------

void cMixMixer::SetMixLevel(UBYTE mix, SWORD level)
{
    if (!IsValidMix(mix) || mRecords[mix].mFader.mCurrent == level)
        return;
    ForRecordAndPartner(mix, [level](sMixAttributes& r) { r.mFader.Set(level); });
    UpdateOutputGain(mix);
    // The right output has its own gain word and needs its own update, whereas the crosspoint
    // update below covers both halves from the left record.
    if (IsLeftOfPair(mix))
        UpdateOutputGain(static_cast<UBYTE>(mix + 1));
    UpdateChannelCrosspoints(mix);
}

void cMixMixer::SetMixMute(UBYTE mix, bool mute)
{
    if (!IsValidMix(mix))
        return;
    // The flag is stored in both records before anything is computed, because each half's gains
    // test the mute of its own record.
    ForRecordAndPartner(mix, [mute](sMixAttributes& r) { r.mMute = mute ? 1 : 0; });
    UpdateOutputGain(mix);
    if (IsLeftOfPair(mix))
        UpdateOutputGain(static_cast<UBYTE>(mix + 1));
    UpdateChannelCrosspoints(mix);
}

void cMixMixer::SetMixMainAssignment(UBYTE mix, bool assigned)
{
    if (!IsValidMix(mix))
        return;
    ForRecordAndPartner(mix, [assigned](sMixAttributes& r) { r.mMainAssign = assigned ? 1 : 0; });
    // The main assignment affects the mains' crosspoints only, so the output gain stays as it is.
    UpdateChannelCrosspoints(mix);
}

void cMixMixer::SetMixMainMonoAssignment(UBYTE mix, bool assigned)
{
    if (!IsValidMix(mix))
        return;
    mRecords[mix].mMainMonoAssign = assigned ? 1 : 0;
    if (mRecords[mix].mType == STEREO_GROUP_LEFT_MIX && mix + 1 < kNumberOfMixes)
        mRecords[mix + 1].mMainMonoAssign = assigned ? 1 : 0;
    UpdateChannelCrosspoints(mix);
}

void cMixMixer::SetMixMainPan(UBYTE mix, UWORD position256, bool immediate)
{
    if (!IsValidMix(mix))
        return;
    ForRecordAndPartner(mix, [position256](sMixAttributes& r) { r.mMainPan.mTarget = position256; });
    // The immediate path changes only the position and the gains in the records. SetupAttribs
    // relies on this: it calls here during construction, before the crosspoint table has been
    // filled.
    if (immediate) {
        ForRecordAndPartner(mix, [position256](sMixAttributes& r) { r.mMainPan.mCurrent = position256; });
        SetImageControlGains(mix, IsLeftOfPair(mix));
    } else {
        // Only the addressed record's ramp is started. RampPass steps the left record and copies
        // its position to the partner, so a ramp of the partner's own is not needed.
        mRecords[mix].mMainPan.Start(gSceneCrossfadeTicks.load());
        mRampRunning = true;
    }
}

void cMixMixer::SetMixBalance(UBYTE mix, UBYTE position)
{
    if (!IsValidMix(mix))
        return;
    // A position past 74 is kept; the balance law reports it and leaves the gains.
    ForRecordAndPartner(mix, [position](sMixAttributes& r) { r.mBalance = position; });
    if (IsLeftOfPair(mix)) {
        // The gains are loaded before the call because the balance law leaves them untouched for a
        // position it rejects; the old values are then simply stored again.
        GAIN left = mRecords[mix].mBalanceLeftGain;
        GAIN right = mRecords[mix + 1].mBalanceRightGain;
        cPanLookup::GetBalanceGains(left, right, position);
        // The left gain belongs to the left record and the right gain to the right one, matching
        // what UpdateOutputGain and CalculateListenGain read.
        mRecords[mix].mBalanceLeftGain = left;
        mRecords[mix + 1].mBalanceRightGain = right;
    }
    // Covers both halves, as the balance is part of each one's output gain and of its listen gain.
    // For a mono mix the following record is merely computed again from its unchanged settings.
    for (int record = mix; record <= mix + 1 && record < kNumberOfMixes; ++record) {
        UpdateOutputGain(static_cast<UBYTE>(record));
        UpdateChannelCrosspoints(static_cast<UBYTE>(record));
    }
}

namespace {

// Whether a destination is the left record of a stereo destination of the send kind.
bool MixIsStereoDestination(SLONG type, bool matrix)
{
    // A right record gives false, so a send edit addressed to it touches that single destination.
    return type == (matrix ? cMixMixer::STEREO_MATRIX_LEFT_MIX : cMixMixer::STEREO_AUX_LEFT_MIX);
}

} // namespace

UBYTE cMixMixer::SendOnOf(const sMixAttributes& r, bool matrix, UBYTE d)
{
    return MixSendOn(r, matrix, d);
}

UBYTE cMixMixer::SendPreFadeOf(const sMixAttributes& r, bool matrix, UBYTE d)
{
    return MixSendPreFade(r, matrix, d);
}

bool cMixMixer::IsStereoDestination(SLONG type, bool matrix)
{
    return MixIsStereoDestination(type, matrix);
}

// The shared path of all send switches and levels. It stores the value for each source record and
// each side of the destination, up to four entries for stereo into stereo, and then updates the
// matching cells.
template <typename tStore>
void cMixMixer::SetSendField(UBYTE source, UBYTE destination, bool matrix, tStore store)
{
    if (!IsValidMix(source) || !IsValidMix(destination))
        return;
    // Both sides of a stereo destination.
    const bool both = MixIsStereoDestination(mRecords[destination].mType, matrix) && destination + 1 < kNumberOfMixes;
    // All entries are written before the crosspoint update, since UpdatePairCell reads both halves
    // of the source and both destinations in one go.
    ForRecordAndPartner(source, [&](sMixAttributes& r) {
        store(r, destination);
        if (both)
            store(r, static_cast<UBYTE>(destination + 1));
    });
    if (matrix)
        UpdateMatrixCrosspoint(source, destination);
    else
        UpdateGroupSendCrosspoint(source, destination);
}

void cMixMixer::SetGroupSendOn(UBYTE group, UBYTE aux, bool on)
{
    SetSendField(group, aux, false, [on](sMixAttributes& r, UBYTE d) { r.mGroupSendOn[d] = on ? 1 : 0; });
}

void cMixMixer::SetGroupSendPreFade(UBYTE group, UBYTE aux, bool preFade)
{
    SetSendField(group, aux, false, [preFade](sMixAttributes& r, UBYTE d) { r.mGroupPreFade[d] = preFade ? 1 : 0; });
}

void cMixMixer::SetGroupSendLevel(UBYTE group, UBYTE aux, SWORD level)
{
    SetSendField(group, aux, false, [level](sMixAttributes& r, UBYTE d) { r.mGroupSendLevel[d].Set(level); });
}

void cMixMixer::SetMatrixSendOn(UBYTE mix, UBYTE matrix, bool on)
{
    SetSendField(mix, matrix, true, [on](sMixAttributes& r, UBYTE d) { r.mMatrixSendOn[d] = on ? 1 : 0; });
}

void cMixMixer::SetMatrixSendPreFade(UBYTE mix, UBYTE matrix, bool preFade)
{
    SetSendField(mix, matrix, true, [preFade](sMixAttributes& r, UBYTE d) { r.mMatrixPreFade[d] = preFade ? 1 : 0; });
}

void cMixMixer::SetMatrixSendLevel(UBYTE mix, UBYTE matrix, SWORD level)
{
    SetSendField(mix, matrix, true, [level](sMixAttributes& r, UBYTE d) { r.mMatrixSendLevel[d].Set(level); });
}

void cMixMixer::SetGroupSendPan(UBYTE group, UBYTE aux, UWORD position256, bool immediate)
{
    if (!IsValidMix(group) || !IsValidMix(aux))
        return;
    // The position is kept at the given destination index only; the right side of a stereo aux
    // gets no position, just its gain from MixApplySendPanGains.
    ForRecordAndPartner(group, [&](sMixAttributes& r) { r.mGroupSendPan[aux].mTarget = position256; });
    if (immediate) {
        ForRecordAndPartner(group, [&](sMixAttributes& r) { r.mGroupSendPan[aux].mCurrent = position256; });
        ApplyGroupSendPan(group, aux);
    } else {
        // Starts the source record's ramp and wakes ActionTick. The gains and the crosspoint do
        // not change until RampPass takes the first step.
        mRecords[group].mGroupSendPan[aux].Start(gSceneCrossfadeTicks.load());
        mRampRunning = true;
    }
}

void cMixMixer::SetMatrixSendPan(UBYTE mix, UBYTE matrix, UWORD position256, bool immediate)
{
    if (!IsValidMix(mix) || !IsValidMix(matrix))
        return;
    // As with group sends, the target goes into both source records while only one ramp runs.
    ForRecordAndPartner(mix, [&](sMixAttributes& r) { r.mMatrixSendPan[matrix].mTarget = position256; });
    if (immediate) {
        ForRecordAndPartner(mix, [&](sMixAttributes& r) { r.mMatrixSendPan[matrix].mCurrent = position256; });
        ApplyMatrixSendPan(mix, matrix);
    } else {
        mRecords[mix].mMatrixSendPan[matrix].Start(gSceneCrossfadeTicks.load());
        mRampRunning = true;
    }
}

namespace {

// The pan gains of one send from its pan position: the balance law for a pair, the pan law for a
// mono source; the left gain at the destination's left index, the right gain at the next one.
void MixApplySendPanGains(cMixMixer::sMixAttributes& r, cMixMixer::sMixAttributes* partner, bool matrix, UBYTE d)
{
    // For a stereo destination at records 6 and 7, d is 6 and the right gain goes to index 7,
    // where CalculateMixGain looks for it. At the last record there is no next one and both gains
    // use d.
    const UBYTE right = static_cast<UBYTE>(d + 1 < cMixMixer::kNumberOfMixes ? d + 1 : d);
    // Start from the stored gains, so that a position the pan law does not accept can leave them
    // as they were.
    GAIN left = MixSendPanGain(r, matrix, 0, d);
    GAIN rightGain = MixSendPanGain(r, matrix, 1, right);
    const UBYTE position = MixSendPan(r, matrix, d).GetPosition();
    if (partner)
        cPanLookup::GetBalanceGains(left, rightGain, position);
    else
        cPanLookup::GetPanGains(left, rightGain, position);
    // Both halves of a pair get the same two gains, because each half's crosspoint reads the pan
    // gain from its own record.
    for (cMixMixer::sMixAttributes* record : { &r, partner }) {
        if (!record)
            continue;
        MixSetSendPanGain(*record, matrix, 0, d, left);
        MixSetSendPanGain(*record, matrix, 1, right, rightGain);
    }
}

} // namespace

void cMixMixer::ApplyGroupSendPan(UBYTE group, UBYTE aux)
{
    // The gains have to be in the records before the crosspoint is computed from them.
    MixApplySendPanGains(mRecords[group], Partner(group), false, aux);
    UpdateGroupSendCrosspoint(group, aux);
}

void cMixMixer::ApplyMatrixSendPan(UBYTE mix, UBYTE matrix)
{
    MixApplySendPanGains(mRecords[mix], Partner(mix), true, matrix);
    UpdateMatrixCrosspoint(mix, matrix);
}

void cMixMixer::SetMixDCAAssignment(UBYTE dca, UBYTE mix, bool member)
{
    if (dca >= kNumberOfDCAs || !IsValidMix(mix))
        return;
    const bool pair = IsLeftOfPair(mix);
    // The mute states are taken before the assignment is stored; read afterwards they would always
    // equal the new state and no change would be reported.
    const bool mutedBefore = IsMixDCAMuted(mix);
    const bool partnerMutedBefore = pair && IsMixDCAMuted(static_cast<UBYTE>(mix + 1));
    ForRecordAndPartner(mix, [dca, member](sMixAttributes& r) { r.mDCAAssign[dca] = member ? 1 : 0; });
    UpdateOutputGain(mix);
    if (pair)
        UpdateOutputGain(static_cast<UBYTE>(mix + 1));
    // The DCA mute a mix follows, told when it changed.
    if (IsMixDCAMuted(mix) != mutedBefore)
        InformDCAMuted(mix);
    if (pair && IsMixDCAMuted(static_cast<UBYTE>(mix + 1)) != partnerMutedBefore)
        InformDCAMuted(static_cast<UBYTE>(mix + 1));
    UpdateChannelCrosspoints(mix);
    // Joining or leaving a DCA that is being listened to changes which mixes are heard, so the
    // listen status has to be worked out again.
    if (mDCAListens[dca] && mDCAs)
        mDCAs->UpdatePAFLStatus(0, 0, 0);
}

void cMixMixer::SetMonitorFollow1(UBYTE mix, bool on)
{
    if (IsValidMix(mix))
        ForRecordAndPartner(mix, [on](sMixAttributes& r) { r.mMonitorFollow1 = on ? 1 : 0; });
}

void cMixMixer::SetMonitorFollow2(UBYTE mix, bool on)
{
    if (IsValidMix(mix))
        ForRecordAndPartner(mix, [on](sMixAttributes& r) { r.mMonitorFollow2 = on ? 1 : 0; });
}

void cMixMixer::SetMainListenGain(UBYTE side, UBYTE main, SWORD gain)
{
    if (side > 1 || main >= kNumberOfMains)
        return;
    // The gain is stored even for a main the present configuration lacks; only an existing main
    // has its listen gains recomputed.
    mMainListenGains[side][main] = gain;
    if (main < mConfiguration->GetNumberOfMainMixChannels() && mFirstMainRecord + main < kNumberOfMixes)
        UpdateListenGains(static_cast<UBYTE>(mFirstMainRecord + main));
}

// --- Listen --------------------------------------------------------------------------------------

void cMixMixer::SetMixPAFL(UBYTE mix, bool on)
{
    // Repeating the present state does nothing, so the DCA object is told of real changes only.
    if (!IsValidMix(mix) || (mRecords[mix].mListen != 0) == on)
        return;
    // The DCA object is told before the flag is stored. If it answered with ClearAllListens after
    // that, the new listen would be wiped out along with the old ones.
    if (on && mDCAs) {
        mDCAs->UpdateMonitorPAFL(mRecords[mix].mMonitorFollow1 != 0, mRecords[mix].mMonitorFollow2 != 0);
        if (IsGroup(mix)) {
            mDCAs->PAFLSelected(true);
        } else {
            // An output mix discards the suspended listens, so that a later restore does not bring
            // them back on top of the new choice.
            mDCAs->DiscardSuspendedPAFL();
            mDCAs->PAFLSelected(false);
        }
    }
    ForRecordAndPartner(mix, [on](sMixAttributes& r) { r.mListen = on ? 1 : 0; });
    // Comes after the flags are stored, so that IsInputSideListened and IsOutputSideListened
    // already answer with the new state.
    if (mDCAs)
        mDCAs->UpdatePAFLStatus(0, 0, 0);
    UpdateListenGains(mix);
    if (IsLeftOfPair(mix))
        UpdateListenGains(static_cast<UBYTE>(mix + 1));
}

// Silences the output-side listens and remembers them for RestorePAFL; the groups keep theirs. Do
// not call it twice in a row: the second call would save the flags the first one has cleared, and
// nothing would come back.
void cMixMixer::SuspendPAFL()
{
    mSuspended = true;
    for (UBYTE mix = mGroupRecords; mix < kNumberOfMixes; ++mix) {
        mSavedListens[mix] = mRecords[mix].mListen != 0;
        if (!mSavedListens[mix])
            continue;
        mRecords[mix].mListen = 0;
        mInformer.Flag(kListenBase + mix, false);
        // The gains are set to off directly instead of being computed, because a mix that is also
        // listened through a DCA would otherwise stay on the bus.
        for (UBYTE side = 0; side < 2; ++side) {
            if (mListenGains[mix][side] == kLevelOff)
                continue;
            mListenGains[mix][side] = kLevelOff;
            if (mDriver)
                mDriver->SetListenGain(mix, side, kLevelOff, false);
        }
    }
}

void cMixMixer::RestorePAFL()
{
    mSuspended = false;
    for (UBYTE mix = mGroupRecords; mix < kNumberOfMixes; ++mix) {
        // Each saved flag is used once and cleared. The listen flag is overwritten for every
        // output record, so calling this with nothing saved clears the output listens.
        const bool restored = mSavedListens[mix];
        mSavedListens[mix] = false;
        mRecords[mix].mListen = restored ? 1 : 0;
        if (!restored)
            continue;
        // Sets up the monitors for the mix before its listen gain is raised again.
        if (mDCAs)
            mDCAs->UpdateMonitorPAFL(mRecords[mix].mMonitorFollow1 != 0, mRecords[mix].mMonitorFollow2 != 0);
        mInformer.Flag(kListenBase + mix, true);
        UpdateListenGains(mix);
    }
}

void cMixMixer::ClearAllListens()
{
    // The DCA listens go first, so that no mix counts as listened through a DCA any more. Gains
    // are then forced off without computing them, including those of mains that fed the bus by
    // default; these return with the next listen update, for example from SetNoListenActive.
    std::fill(std::begin(mDCAListens), std::end(mDCAListens), false);
    for (UBYTE mix = 0; mix < kNumberOfMixes; ++mix) {
        if (mRecords[mix].mListen != 0) {
            mRecords[mix].mListen = 0;
            mInformer.Flag(kListenBase + mix, false);
        }
        for (UBYTE side = 0; side < 2; ++side) {
            if (mListenGains[mix][side] == kLevelOff)
                continue;
            mListenGains[mix][side] = kLevelOff;
            if (mDriver)
                mDriver->SetListenGain(mix, side, kLevelOff, false);
        }
    }
}

bool cMixMixer::IsInputSideListened() const
{
    // Only the group records are looked at, and a listen through a DCA counts as well as the mix's
    // own.
    for (UBYTE mix = 0; mix < mGroupRecords; ++mix)
        if (IsMixListened(mix))
            return true;
    return false;
}

bool cMixMixer::IsOutputSideListened() const
{
    for (UBYTE mix = mGroupRecords; mix < kNumberOfMixes; ++mix)
        if (IsMixListened(mix))
            return true;
    return false;
}

bool cMixMixer::IsDCAInUse(UBYTE dca) const
{
    if (dca >= kNumberOfDCAs)
        return false;
    // Looks at the groups only: a DCA that has nothing but auxes, mains or matrices assigned gives
    // false.
    for (UBYTE mix = 0; mix < mGroupRecords; ++mix)
        if (mRecords[mix].mDCAAssign[dca] != 0)
            return true;
    return false;
}

void cMixMixer::SetInputAFL(bool on)
{
    // The flag is stored first because CalculateListenGain reads it. Only groups follow this
    // switch; the other mixes follow SetOutputAFL.
    mInputAFL = on;
    for (UBYTE mix = 0; mix < mGroupRecords; ++mix)
        UpdateListenGains(mix);
}

void cMixMixer::SetOutputAFL(bool on)
{
    mOutputAFL = on;
    for (UBYTE mix = mGroupRecords; mix < kNumberOfMixes; ++mix)
        UpdateListenGains(mix);
}

void cMixMixer::SetNoListenActive(bool noListen)
{
    // Switches the default feed from the mains on or off, which can change the gain of any
    // listened mix or main, so all of them are recomputed.
    mNoListenActive = noListen;
    UpdateAllListenGains();
}

void cMixMixer::SetListenBusesDisabled(bool disabled)
{
    mListenBusesDisabled = disabled;
    UpdateAllListenGains();
}

void cMixMixer::SetMonitorTapGains(UBYTE channel, SWORD left, SWORD right)
{
    if (mDriver)
        mDriver->SetMonitorTapGains(channel, left, right);
}

// --- DCAs ----------------------------------------------------------------------------------------

void cMixMixer::SetDCALevel(UBYTE dca, SWORD level)
{
    if (dca >= kNumberOfDCAs)
        return;
    // Stored before the loop, as GetMixLevel reads it from there. Both halves of a pair carry the
    // assignment, so each is visited and gets its own output gain.
    mDCALevels[dca] = level;
    for (UBYTE mix = 0; mix < kNumberOfMixes; ++mix) {
        if (mRecords[mix].mDCAAssign[dca] == 0)
            continue;
        UpdateOutputGain(mix);
        UpdateChannelCrosspoints(mix);
    }
}

void cMixMixer::SetDCAMute(UBYTE dca, bool mute)
{
    if (dca >= kNumberOfDCAs)
        return;
    mDCAMutes[dca] = mute;
    for (UBYTE mix = 0; mix < kNumberOfMixes; ++mix) {
        if (mRecords[mix].mDCAAssign[dca] == 0)
            continue;
        UpdateOutputGain(mix);
        UpdateChannelCrosspoints(mix);
        // Sent for each assigned mix after the gains are updated, even if another muted DCA keeps
        // the mix silent.
        InformDCAMuted(mix);
    }
}

void cMixMixer::SetDCAListen(UBYTE dca, bool listen)
{
    if (dca >= kNumberOfDCAs)
        return;
    mDCAListens[dca] = listen;
    // A listen does not change levels, so outputs and crosspoints are left alone.
    for (UBYTE mix = 0; mix < kNumberOfMixes; ++mix)
        if (mRecords[mix].mDCAAssign[dca] != 0)
            UpdateListenGains(mix);
}

// --- Timed recall --------------------------------------------------------------------------------

void cMixMixer::ActionTick()
{
    // The countdown moves only while a ramp is running, because the first test ends the expression
    // otherwise. With a divider of 4, for example, every fourth tick would make a pass.
    if (!mRampRunning || --mRampCountdown > 0)
        return;
    mRampCountdown = kRampTickDivider;
    // A pass that finds nothing moving returns false and stops the work until a setter starts a
    // ramp again. After a restart with kept records, the first pass finds out whether a fade was
    // still under way.
    mRampRunning = RampPass();
}

// Moves every running ramp on by one step and recomputes each mix that moved. Returns whether
// there was anything to do, which keeps ActionTick going.
bool cMixMixer::RampPass()
{
    bool anything = false;
    for (UBYTE mix = 0; mix < kNumberOfMixes; ++mix) {
        sMixAttributes& r = mRecords[mix];
        // Right records are skipped because their left partner moves them; stepping them too would
        // run the pair at two different positions.
        if (r.mStereo != 0 && r.mLeft == 0)
            continue;
        sMixAttributes* partner = Partner(mix);
        bool moved = false;
        if (r.mFader.IsMoving()) {
            r.mFader.Step();
            // Copying the current value keeps the halves exactly equal, whatever the partner's own
            // ramp holds.
            if (partner)
                partner->mFader.mCurrent = r.mFader.mCurrent;
            moved = true;
        }
        if (r.mMainPan.IsMoving()) {
            r.mMainPan.Step();
            if (partner)
                partner->mMainPan.mCurrent = r.mMainPan.mCurrent;
            // The gains must follow the new position before the crosspoints are computed at the
            // end of the loop.
            SetImageControlGains(mix, partner != nullptr);
            mInformer.Position(kMainPanBase + mix, r.mMainPan.mCurrent);
            moved = true;
        }
        // Group sends (groups only), then matrix sends (every record).
        for (bool matrix : { false, true }) {
            // Matches the routing: only groups can feed the auxes, whereas a matrix send is kept
            // for each record.
            if (!matrix && !IsGroup(mix))
                continue;
            for (UBYTE d = 0; d < kNumberOfMixes; ++d) {
                sLevelRamp& level = MixSendLevel(r, matrix, d);
                if (level.IsMoving()) {
                    level.Step();
                    if (partner)
                        MixSendLevel(*partner, matrix, d).mCurrent = level.mCurrent;
                    moved = true;
                }
                sPanRamp& pan = MixSendPan(r, matrix, d);
                // A pan matters only toward a stereo destination and is kept at its left record,
                // so entries at other records are not stepped and do not keep the ramps alive.
                if (!MixIsStereoDestination(mRecords[d].mType, matrix) || !pan.IsMoving())
                    continue;
                pan.Step();
                if (partner)
                    MixSendPan(*partner, matrix, d).mCurrent = pan.mCurrent;
                // Two-dimensional numbering: each source mix has a block of kNumberOfMixes
                // parameters, one for each destination.
                const cParameterMethod method =
                    (matrix ? kMatrixSendPanBase : kGroupSendPanBase) + kNumberOfMixes * mix + d;
                if (matrix)
                    ApplyMatrixSendPan(mix, d);
                else
                    ApplyGroupSendPan(mix, d);
                mInformer.Position(method, pan.mCurrent);
                moved = true;
            }
        }
        // One update after all steps of the mix is enough for the faders and send levels, since it
        // reads every current value anew.
        if (moved) {
            UpdateOutputGain(mix);
            if (partner)
                UpdateOutputGain(static_cast<UBYTE>(mix + 1));
            UpdateChannelCrosspoints(mix);
            anything = true;
        }
    }
    return anything;
}

// --- New configuration ---------------------------------------------------------------------------

void cMixMixer::NewMixerConfiguration()
{
    // The new layout gives the same record number to a different mix, so old settings are dropped
    // rather than carried over to it.
    InitialiseRecords();
    std::fill(std::begin(mSavedListens), std::end(mSavedListens), false);
    mSuspended = false;
    mRampRunning = false;
    SetupAttribs();
    // All cells can simply be set to off: the fresh records have their faders off and every send
    // post-fade, so no source contributes. SetCrosspointGain skips the cells that were off
    // already.
    for (UBYTE column = 0; column < kNumberOfMixes; ++column)
        for (UBYTE row = 0; row < kNumberOfBusRows; ++row)
            SetCrosspointGain(row, column, kLevelOff);
    // Reports the whole state to subscribers once the records and crosspoints agree with the new
    // layout.
    InformAll();
    for (UBYTE mix = 0; mix < kNumberOfMixes; ++mix)
        UpdateOutputGain(mix);
}
