/*
 * Computes a gain for each assigned input from a stream of level pairs and passes it to the input
 * mixer's trim through a parameter link. Settings live in a packed record, while gates, holds and
 * gains are running state. A levels message goes through Levels into GainSharing or NOMCalc, and
 * ReportGains then tells the gains that changed. Other writes pass through EntrypointMessage to
 * Parameter, which stores them, refreshes DSP memory where the setting matters there and informs
 * subscribers. SetStatus replaces the settings as a whole and restarts the running state, after
 * which the inputs on must be counted again.
 */
#include "model/audio/automicmixer.h"

#include "model/devices/dspm5637x.h"
#include "model/devices/ostranedsps.h"
#include "model/processing/filterdesign.h"
#include "net/core/coefflookup.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/systembuilder.h"
#include "net/files/markedrecords.h"
#include "net/records/inputconfigurationsettings.h"

#include <algorithm>
#include <cmath>

namespace {

// Offsets of the battery-backed record (357 bytes, the layout of the status record).
constexpr std::size_t kAmmOn = 0;
// Index of the one soloed input, or -1 for none. Zero means input 0, so a cleared record needs
// this word set explicitly.
constexpr std::size_t kAmmSolo = 48;
constexpr std::size_t kAmmNOMMode = 50;
constexpr std::size_t kAmmHighPass = 51;
constexpr std::size_t kAmmLowPass = 53;
constexpr std::size_t kAmmDepth = 55;
constexpr std::size_t kAmmHold = 57;
constexpr std::size_t kAmmNOMAttenuation = 59;
// One word per input, so 48 inputs take 96 bytes and the chairs start at 60 + 96 = 156. The fader
// levels at the end are laid out the same way: 261 + 96 = 357, the record size.
constexpr std::size_t kAmmPriorities = 60;
constexpr std::size_t kAmmChairs = 156;
constexpr std::size_t kAmmChairOverride = 204;
constexpr std::size_t kAmmChairCount = 206;
constexpr std::size_t kAmmBestMicOn = 208;
constexpr std::size_t kAmmChairThreshold = 209;
constexpr std::size_t kAmmGlobalBypass = 211;
constexpr std::size_t kAmmFollowFader = 212;
constexpr std::size_t kAmmMutes = 213;
constexpr std::size_t kAmmFaderLevels = 261;
constexpr std::size_t kAmmRecordBytes = 357;

constexpr UWORD kAmmSideChainFilterEquate = 180;
constexpr UWORD kAmmDetectorGainEquate = 252;
constexpr UWORD kAmmDetectorConstantEquate = 251;
// The fader set points always read 0 dB: a fader linked to one takes 0 dB.
constexpr UWORD kAmmSetPointZero = 0x8000;
constexpr int kAmmAttenuationChoices = 3;
// In steps of 1/256 dB this is -96 dB. It lies above the floor of HeadroomCoefficient, so a muted
// detector gets a very small coefficient rather than 0.
constexpr SWORD kAmmMutedDetector = -24576;
// As a signed word this is also -24576, or -96 dB: a fader written as off is stored for the
// detector at this level.
constexpr SWORD kAmmFaderOff = static_cast<SWORD>(0xA000);
constexpr double kAmmLowPassFloor = 40.0;
constexpr double kAmmFilterNormalisation = 2.0;

// Levels in 1/256 dB by step: step 5 is -10240, or -40 dB. The steps are uneven, so a level cannot
// be computed from the index.
constexpr SWORD kAmmChairThresholdTable[cAutoMicMixer::kChairThresholds] = {
    16384, -5120, -6400, -7680, -8704, -10240, -11520, -12800, -15360, -16384, -18432,
};

// The lower limit is -32767 and not -32768, so a very low computed level never turns into the
// value that means off.
SWORD AmmClampLevel(int level)
{
    return static_cast<SWORD>(std::clamp(level, -32767, 32767));
}

} // namespace

// An index outside the table gets entry 0, the highest threshold, which makes a chair hardest to
// open.
SWORD cAutoMicMixer::ChairThresholdLevel(int index)
{
    return index >= 0 && index < kChairThresholds ? kAmmChairThresholdTable[index] : kAmmChairThresholdTable[0];
}

namespace {

void AmmReportUnknownChoice(int choice)
{
    VX_REPORT_ERROR("Unhandled mAttenPerOpenMic: %d", choice);
}

} // namespace

// Attenuation for the number of open inputs, growing by about 3, 4.5 or 6 dB per doubling for
// choices 0, 1 and 2. With choice 0, two open inputs give -768 * 0.30103 * 10 / 3 = -770.6,
// truncated to -770, and four give -1541. One open input or none gives 0, which also keeps log10
// away from 0.
SWORD cAutoMicMixer::NOMAttenuation(int openInputs, int choice)
{
    if (openInputs <= 1)
        return 0;
    double factor = -768.0;
    switch (choice) {
    case 0: factor = -768.0; break;
    case 1: factor = -1152.0; break;
    case 2: factor = -1536.0; break;
    // An unknown choice is reported and leaves the factor at the -768 set above.
    default: AmmReportUnknownChoice(choice); break;
    }
    return static_cast<SWORD>(std::trunc(factor * std::log10(static_cast<double>(openInputs)) * 10.0 / 3.0));
}

// Takes over the stored record, or fills in defaults when it is new, then rebuilds the running
// state from it and asks for the links to the input mixer. The stereo-link table is kept as a
// pointer and read on every check, so it must outlive this object.
cAutoMicMixer::cAutoMicMixer(cBatteryBackedSRAMManager* sram, ULONG transferAddress,
                             const sInputConfigurationSettings* stereoLinks)
    : cNetObject(kObjectName, kNumberOfParameters, false, false)
    , mStereoLinks(stereoLinks)
    , mTransferAddress(transferAddress)
    , mSideChainTarget(cOstraneDSPs::GetEquateValue(kAmmSideChainFilterEquate))
    , mDetectorGainBase(cOstraneDSPs::GetEquateValue(kAmmDetectorGainEquate))
    , mDetectorConstantBase(cOstraneDSPs::GetEquateValue(kAmmDetectorConstantEquate))
{
    // Events: the stream of input levels the gains are computed from, and the fader set points,
    // which hold no value (each reads 0 dB, what a fader linked to it takes) and pass a write on to
    // the fader linked to them.
    MarkParameterKinds({ { P_LEVELS }, { P_FADER_SET_POINTS, kInputs } });
    bool fresh = false;
    mRecords = AllocateMarkedRecords(sram, kAmmRecordBytes, kStartMarker, kEndMarker, mOwnRecords, fresh);
    if (fresh) {
        std::fill(mRecords, mRecords + kAmmRecordBytes, 0);
        // No solo. The zero left by the fill would solo input 0.
        SetWord(kAmmSolo, -1);
        SetByte(kAmmNOMMode, 1);
        SetWord(kAmmHighPass, static_cast<SWORD>(10699));
        SetWord(kAmmLowPass, static_cast<SWORD>(56622));
        // Signed this is -10240, so closed inputs are held at -40 dB by default.
        SetWord(kAmmDepth, static_cast<SWORD>(0xD800));
        // Holds are stored as a quarter of the parameter value, so 75 is told as 300.
        SetWord(kAmmHold, 75);
        // Signed this is -2560: open inputs that are not chairs go down another 10 dB while a
        // chair is open.
        SetWord(kAmmChairOverride, static_cast<SWORD>(0xF600));
        SetByte(kAmmBestMicOn, 1);
        SetWord(kAmmChairThreshold, 5);
    }
    // Must come before the loop below, because it clears the count of inputs on and the last
    // microphone that the loop builds up.
    ResetRunningState();
    const bool bypass = Byte(kAmmGlobalBypass) != 0;
    for (int i = 0; i < kInputs; ++i) {
        // A stereo-linked input cannot be assigned, so a flag kept from before the link was made
        // is dropped here.
        if (IsOn(i) && IsInputLinked(i))
            SetByte(kAmmOn + static_cast<std::size_t>(i), 0);
        if (IsOn(i)) {
            mGains[static_cast<std::size_t>(i)] = bypass ? 0 : cCoeffLookup::kLevelOff;
            // Equal values mean nothing is reported yet. The first gain that differs is told by a
            // later ReportGains.
            mReportedGains[static_cast<std::size_t>(i)] = mGains[static_cast<std::size_t>(i)];
            ++mOnCount;
            // The lowest input that is on stands in as the last microphone until a gate closes.
            if (mLastMic < 0)
                mLastMic = i;
        }
        WriteDetectorGain(i);
    }
    for (int i = 0; i < kInputs; ++i) {
        // The gain parameter is linked to the input's trim in both directions, so a trim change
        // can come back as a write to P_GAINS. Parameter handles such a write separately from the
        // computed gain.
        AddModelParameterLinkingCommand(kObjectName, MethodOf(P_GAINS) + i, kInputMixerName,
                                        sInputMixerParameters::kTrimBase + i, true, 0, 1);
        LinkMuteAndFader(i, false);
    }
}

cAutoMicMixer::~cAutoMicMixer()
{
    Unregister();
}

// Words sit at odd offsets too, such as 51 and 261, so they are read through ReadRecordField and
// not through a SWORD pointer.
SWORD cAutoMicMixer::Word(std::size_t offset) const
{
    return ReadRecordField<SWORD>(mRecords, offset);
}

void cAutoMicMixer::SetWord(std::size_t offset, SWORD value)
{
    WriteRecordField<SWORD>(mRecords, offset, value);
}

// The range check lets callers pass any index. An input outside 0 to 47 counts as not on.
bool cAutoMicMixer::IsOn(int input) const
{
    return input >= 0 && input < kInputs && Byte(kAmmOn + static_cast<std::size_t>(input)) != 0;
}

int cAutoMicMixer::GetChairThresholdIndex() const
{
    return Word(kAmmChairThreshold);
}

// One table entry covers a pair: inputs 6 and 7 both read entry 3. Without a table no input counts
// as linked.
bool cAutoMicMixer::IsInputLinked(int input) const
{
    return mStereoLinks && mStereoLinks->mStereoLinks[input / 2] != 0;
}

// The input mixer's mute and fader are named first and this object's copies second, so with a
// one-way link the copies follow the mixer. WriteDetectorGain works from these copies.
void cAutoMicMixer::LinkMuteAndFader(int input, bool bothWays)
{
    const cParameterMethod mute = sInputMixerParameters::kMuteBase + input;
    const cParameterMethod fader = sInputMixerParameters::kFaderBase + input;
    AddModelParameterLinkingCommand(kInputMixerName, mute, kObjectName, MethodOf(P_MUTES) + input, bothWays, 0, 1);
    AddModelParameterLinkingCommand(kInputMixerName, fader, kObjectName, MethodOf(P_FADER_LEVELS) + input, bothWays, 0,
                                    1);
}

void cAutoMicMixer::LinkFader(int input)
{
    const cParameterMethod setPoint = MethodOf(P_FADER_SET_POINTS) + input;
    const cParameterMethod fader = sInputMixerParameters::kFaderBase + input;
    // The fader takes 0 dB at once, then follows the set point both ways.
    AddModelParameterLinkingCommand(kObjectName, setPoint, kInputMixerName, fader, false, 0, 1);
    AddModelParameterLinkingCommand(kObjectName, setPoint, kInputMixerName, fader, true, 0, 1);
}

// Stores the step and refreshes the cached level that GateUpdate compares with, so the two stay in
// agreement. An index outside the table is reported and changes neither.
bool cAutoMicMixer::StoreChairThreshold(int index)
{
    if (index < 0 || index >= kChairThresholds) {
        VX_REPORT_ERROR("%s: chair threshold index %d is outside 0-10; index %d kept", mObjectName, index,
                        GetChairThresholdIndex());
        return false;
    }
    SetWord(kAmmChairThreshold, static_cast<SWORD>(index));
    mChairThreshold = ChairThresholdLevel(index);
    return true;
}

void cAutoMicMixer::StoreNOMAttenuation(UBYTE choice)
{
    SetByte(kAmmNOMAttenuation, choice);
    // A newly stored choice may be reported again, even if the one before it was unknown and
    // already reported.
    mUnknownAttenuationReported = false;
}

// Gives the choice to compute with. An unknown one, such as 7, is reported once after it was
// stored and then counts as 0, while the record keeps 7. Without the flag each levels message in
// NOM mode would report it again.
int cAutoMicMixer::NOMAttenuationChoice()
{
    const int choice = Byte(kAmmNOMAttenuation);
    if (choice < kAmmAttenuationChoices)
        return choice;
    if (!mUnknownAttenuationReported)
        AmmReportUnknownChoice(choice);
    mUnknownAttenuationReported = true;
    return 0;
}

// --- DSP -------------------------------------------------------------------------------------

void cAutoMicMixer::WriteDetectorGain(int input)
{
    // Each DSP serves eight inputs: input 19 is slot 3 of DSP 2. A DSP missing from the table is
    // passed over.
    cDSPM5637x* dsp = gDSPTable[input / 8];
    if (!dsp)
        return;
    // A mute wins over the fader, and the fader counts only while following is switched on.
    // Otherwise the detector runs at 0 dB whatever the fader copy holds.
    SWORD level = 0;
    if (Byte(kAmmMutes + static_cast<std::size_t>(input)) != 0)
        level = kAmmMutedDetector;
    else if (Byte(kAmmFollowFader) != 0)
        level = Word(kAmmFaderLevels + 2 * static_cast<std::size_t>(input));
    dsp->WriteULONGYMem(mDetectorGainBase + static_cast<ULONG>(input % 8), HeadroomCoefficient(level, false));
}

void cAutoMicMixer::WriteDetectorConstants()
{
    for (int input = 0; input < kInputs; ++input) {
        cDSPM5637x* dsp = gDSPTable[input / 8];
        if (!dsp)
            continue;
        // Each input has a block of seven words, of which offsets 0, 1, 3 and 5 are written here.
        // Input 9 is slot 1 of DSP 1, so its block starts 7 words above the base.
        const ULONG base = mDetectorConstantBase + 7u * static_cast<ULONG>(input % 8);
        dsp->WriteULONGYMem(base, 0x369);
        dsp->WriteULONGYMem(base + 1, 0xDA6);
        dsp->WriteULONGYMem(base + 3, 0xDA6);
        dsp->WriteULONGYMem(base + 5, 0x4432);
    }
}

// Designs the high-pass and low-pass sections from the stored frequencies and sends both to every
// DSP present. The settings are shared by all inputs, so one pair of sections is computed for them
// all.
void cAutoMicMixer::WriteSideChainFilter()
{
    const double highPass = UWORDToFrequency(static_cast<UWORD>(Word(kAmmHighPass)));
    // A stored low-pass frequency below the floor is raised for the design only. The record, and
    // so the value told to subscribers, stays as written.
    const double lowPass = std::max(UWORDToFrequency(static_cast<UWORD>(Word(kAmmLowPass))), kAmmLowPassFloor);
    sFilterSection sections[2];
    CalculateSecondOrderHighPassCoeffs(vxfilter::kButterworthQ, highPass, kAmmFilterNormalisation, sections[0].mB0,
                                       sections[0].mB1, sections[0].mB2, sections[0].mA1, sections[0].mA2);
    CalculateSecondOrderLowPassCoeffs(vxfilter::kButterworthQ, lowPass, kAmmFilterNormalisation, sections[1].mB0,
                                      sections[1].mB1, sections[1].mB2, sections[1].mA1, sections[1].mA2);
    for (int s = 0; s < 2; ++s) {
        const sFilterSection& section = sections[s];
        // The words of a section go out in the order A2, A1, B2, B1, B0. mSideChainWords holds the
        // high-pass in words 0 to 4 and the low-pass in 5 to 9.
        const double outputs[5] = { section.mA2, section.mA1, section.mB2, section.mB1, section.mB0 };
        for (int k = 0; k < 5; ++k)
            mSideChainWords[static_cast<std::size_t>(5 * s + k)] = CoefficientToDSPWord(outputs[k]);
    }
    for (int number = 0; number < 6; ++number) {
        cDSPM5637x* dsp = gDSPTable[number];
        if (!dsp)
            continue;
        for (int s = 0; s < 2; ++s) {
            for (int k = 0; k < 5; ++k)
                dsp->WriteULONGXMem(mTransferAddress + 1 + static_cast<ULONG>(k),
                                    static_cast<ULONG>(mSideChainWords[static_cast<std::size_t>(5 * s + k)]));
            // The target address goes into the first transfer word only after the five
            // coefficients behind it are written. Both sections use the same transfer words, so
            // each must be finished before the next begins. The second section's target is 5 words
            // above the first.
            dsp->WriteULONGXMem(mTransferAddress, mSideChainTarget + 5u * static_cast<ULONG>(s));
        }
    }
}

// Returns gates, holds, levels and counters to their start and writes the filter and detector
// constants again. The gains are left alone, and the count of inputs on is zeroed, so the caller
// has to set both from the record afterwards.
void cAutoMicMixer::ResetRunningState()
{
    mOpen.fill(false);
    mHold.fill(0);
    mLevelA.fill(0);
    mLevelB.fill(0);
    mLastMic = -1;
    mLoudest = 0;
    mOpenChairs = 0;
    mSharingPhase = false;
    mOnCount = 0;
    // The index comes from the record and may be out of range, so it is put right in the record
    // itself. Later reads and informs then show the step in use.
    const int index = GetChairThresholdIndex();
    if (index < 0 || index >= kChairThresholds) {
        VX_REPORT_ERROR("%s: stored chair threshold index %d is outside 0-10; 5 used", mObjectName, index);
        SetWord(kAmmChairThreshold, 5);
    }
    mChairThreshold = ChairThresholdLevel(GetChairThresholdIndex());
    WriteSideChainFilter();
    WriteDetectorConstants();
}

// --- Algorithm -------------------------------------------------------------------------------

void cAutoMicMixer::ReportGains()
{
    // Tells only gains that differ from the ones last reported. Inputs that are not on are
    // skipped, so the 0 dB for an input being switched off has to be told by SetOn or SetStatus
    // directly.
    for (int i = 0; i < kInputs; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        if (!IsOn(i) || mGains[k] == mReportedGains[k])
            continue;
        mReportedGains[k] = mGains[k];
        mInformer.Level(MethodOf(P_GAINS) + i, mGains[k]);
    }
}

// While bypass is on, puts every input that is on at 0 dB and reports it. With bypass off it does
// nothing, and the gains stay put until the next levels message computes them.
void cAutoMicMixer::GlobalBypassRule()
{
    if (Byte(kAmmGlobalBypass) == 0)
        return;
    for (int i = 0; i < kInputs; ++i)
        if (IsOn(i))
            mGains[static_cast<std::size_t>(i)] = 0;
    ReportGains();
}

// Takes one levels message: 48 words of level A, then 48 words of level B. For input 3 these are
// at bytes 6 and 102. The levels are stored first, then the mode picks the algorithm, and the
// changed gains are reported last. In bypass the message is ignored, so the 0 dB gains stay.
void cAutoMicMixer::Levels(const cVXNetMessage& message)
{
    if (Byte(kAmmGlobalBypass) != 0)
        return;
    const bool nomMode = Byte(kAmmNOMMode) != 0;
    const bool bestMic = Byte(kAmmBestMicOn) != 0;
    for (int i = 0; i < kInputs; ++i) {
        if (!IsOn(i))
            continue;
        const std::size_t k = static_cast<std::size_t>(i);
        SWORD a = message.GetSWORD(static_cast<UWORD>(2 * i));
        SWORD b = message.GetSWORD(static_cast<UWORD>(2 * (kInputs + i)));
        // Off is replaced by the floor. The search for the loudest input starts at the same floor
        // and needs a higher level, so a silent input is never chosen.
        if (a == cCoeffLookup::kLevelOff)
            a = kLevelFloor;
        if (b == cCoeffLookup::kLevelOff)
            b = kLevelFloor;
        // Hysteresis of 2 dB in favour of the current loudest input. With that one at -5120, a
        // rival at -4736 counts as -5248 and loses, while one at -4352 counts as -4864 and takes
        // over. The lowered value is stored, so GateUpdate also compares it with the chair
        // threshold.
        if (nomMode && bestMic && i != mLoudest)
            b = AmmClampLevel(b - 512);
        mLevelA[k] = a;
        mLevelB[k] = b;
    }
    if (!nomMode) {
        GainSharing();
    } else {
        // Has to run before NOMCalc, because the gates opened there depend on mLoudest.
        if (bestMic) {
            int loudest = -1;
            SWORD highest = kLevelFloor;
            for (int i = 0; i < kInputs; ++i) {
                const std::size_t k = static_cast<std::size_t>(i);
                // Chairs do not compete, since they open by their own threshold. On equal levels
                // the lower input number wins.
                if (!IsOn(i) || Byte(kAmmChairs + k) != 0 || mLevelB[k] <= highest)
                    continue;
                highest = mLevelB[k];
                loudest = i;
            }
            // If no input rises above the floor, the previous loudest one is kept, so silence does
            // not move the choice.
            if (loudest >= 0)
                mLoudest = loudest;
        }
        NOMCalc();
    }
    ReportGains();
}

void cAutoMicMixer::GainSharing()
{
    // Only every second levels message is used: the first call sets the phase and returns, the
    // next one computes.
    if (!mSharingPhase) {
        mSharingPhase = true;
        return;
    }
    mSharingPhase = false;
    double sum = 0.0;
    for (int i = 0; i < kInputs; ++i) {
        if (!IsOn(i))
            continue;
        const std::size_t k = static_cast<std::size_t>(i);
        // The priority raises or lowers the level before sharing, so it shifts the input's part of
        // the total. The sum is written back to mLevelB, which the next levels message overwrites.
        mLevelB[k] = AmmClampLevel(mLevelB[k] + Word(kAmmPriorities + 2 * k));
        // The power sum uses whole decibels, truncated towards zero, while the gain below uses the
        // full level.
        const int decibels = mLevelB[k] / 256;
        const double amplitude = std::pow(10.0, 0.05 * decibels);
        sum += amplitude * amplitude;
    }
    // The sum stays 0 when no input is on, and the logarithm below needs a positive value.
    if (sum <= 0.0)
        return;
    // Level of the summed power, in 1/256 dB. Two inputs at -5120 (-20 dB) have amplitude 0.1 each
    // and sum to 0.02, a total of about -4349. Each then gets -5120 + 4349.4, truncated to -770,
    // or about 3 dB down.
    const double total = 20.0 * std::log10(std::sqrt(sum)) * 256.0;
    for (int i = 0; i < kInputs; ++i)
        if (IsOn(i))
            mGains[static_cast<std::size_t>(i)] = AmmClampLevel(static_cast<int>(std::trunc(mLevelB[static_cast<std::size_t>(i)] - total)));
}

// Opens and closes the gate of each input for one levels message and returns how many are open. It
// also counts the open chairs, which decide whether NOMCalc applies the override.
int cAutoMicMixer::GateUpdate()
{
    const bool bestMic = Byte(kAmmBestMicOn) != 0;
    const UWORD holdSetting = static_cast<UWORD>(Word(kAmmHold));
    mOpenChairs = 0;
    int open = 0;
    for (int i = 0; i < kInputs; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        if (!IsOn(i)) {
            // An input that is not on closes at once, without its hold and without becoming the
            // last microphone.
            mOpen[k] = false;
            continue;
        }
        const bool chair = Byte(kAmmChairs + k) != 0;
        // A chair opens on level B above its own threshold and needs neither kOpenThreshold nor to
        // be the loudest. Other inputs open on level A and, in best-mic mode, only as the loudest.
        const bool chairQualifies = chair && mLevelB[k] > mChairThreshold;
        const bool qualifies = !chair && mLevelA[k] >= kOpenThreshold && (!bestMic || i == mLoudest);
        if (chairQualifies) {
            mOpen[k] = true;
            mHold[k] = kChairHold;
        } else if (qualifies) {
            mOpen[k] = true;
            mHold[k] = holdSetting;
        } else if (mOpen[k]) {
            // The hold counts levels messages. With a hold of 2, an input that no longer qualifies
            // stays open for two more messages and closes on the third. One that qualifies again
            // in between gets its full hold back.
            if (mHold[k] != 0) {
                --mHold[k];
            } else {
                mOpen[k] = false;
                // The input that closes last is remembered for NOMCalc. If several close in one
                // pass, the highest numbered one remains.
                mLastMic = i;
            }
        }
        if (mOpen[k]) {
            ++open;
            if (chair)
                ++mOpenChairs;
        }
    }
    return open;
}

void cAutoMicMixer::NOMCalc()
{
    // The gates are updated even while an input is soloed, so holds keep running and the state is
    // current when the solo ends.
    const int open = GateUpdate();
    const SWORD nom = NOMAttenuation(open, NOMAttenuationChoice());
    // The override counts only while a chair is open. At 0 it leaves the sum for the other inputs
    // unchanged.
    const SWORD override = mOpenChairs > 0 ? Word(kAmmChairOverride) : 0;
    const SWORD solo = Word(kAmmSolo);
    // A solo replaces the whole calculation: the soloed input gets 0 dB and the others that are on
    // go off, not down to the depth. This range check also lets -1 and a stored index above 47
    // count as no solo.
    if (solo >= 0 && solo < kInputs) {
        for (int i = 0; i < kInputs; ++i)
            if (IsOn(i))
                mGains[static_cast<std::size_t>(i)] = i == solo ? 0 : cCoeffLookup::kLevelOff;
        return;
    }
    for (int i = 0; i < kInputs; ++i) {
        if (!IsOn(i))
            continue;
        const std::size_t k = static_cast<std::size_t>(i);
        // Closed inputs get the depth, open chairs the attenuation alone, and other open inputs
        // the attenuation plus the override. With -770 and -2560 the last is -3330, about -13 dB.
        // SumLevels gives off if the override is off.
        if (!mOpen[k])
            mGains[k] = Word(kAmmDepth);
        else if (Byte(kAmmChairs + k) != 0)
            mGains[k] = nom;
        else
            mGains[k] = SumLevels(nom, override);
    }
    // With no gate open, the last microphone stays up so that the mix does not fall to the depth
    // altogether. The attenuation for no open inputs is 0, so it gets 0 dB.
    if (open == 0 && mLastMic >= 0 && mLastMic < kInputs)
        mGains[static_cast<std::size_t>(mLastMic)] = nom;
}

// --- Assignment, solo and chair ------------------------------------------------------------------

void cAutoMicMixer::SetOn(int input, bool on)
{
    const std::size_t k = static_cast<std::size_t>(input);
    // Nothing to do when the state is unchanged. This also keeps mOnCount right when the same
    // value is written twice.
    if (on == IsOn(input))
        return;
    if (on) {
        // The first input switched on becomes the last microphone, so NOMCalc has one to keep up
        // before any gate has opened.
        if (mOnCount == 0)
            mLastMic = input;
        ++mOnCount;
        SetByte(kAmmOn + k, 1);
        mGains[k] = Byte(kAmmGlobalBypass) != 0 ? 0 : cCoeffLookup::kLevelOff;
        // Makes the reported gain differ from the new one, so the ReportGains call below is
        // certain to tell it. The flag must already be set, since inputs that are not on are
        // skipped there.
        mReportedGains[k] = static_cast<SWORD>(mGains[k] + 1);
        ReportGains();
        LinkFader(input);
        // The link has the fader take 0 dB, so the stored copy is set to match before
        // WriteDetectorGain reads it.
        SetWord(kAmmFaderLevels + 2 * k, 0);
        WriteDetectorGain(input);
        return;
    }
    // Cleared before the search below, so the input being switched off cannot be picked as the new
    // last microphone.
    SetByte(kAmmOn + k, 0);
    mOpen[k] = false;
    if (mLastMic == input) {
        mLastMic = -1;
        for (int i = 0; i < kInputs; ++i) {
            if (IsOn(i)) {
                mLastMic = i;
                break;
            }
        }
    }
    mOnCount = std::max(mOnCount - 1, 0);
    // The trim goes back to 0 dB, so an unassigned input is no longer turned down. It is told
    // directly, because ReportGains passes over inputs that are not on.
    mGains[k] = 0;
    mReportedGains[k] = 0;
    mInformer.Level(MethodOf(P_GAINS) + input, 0);
    // An input that is not on holds neither chair nor solo, so both are dropped and told.
    if (Byte(kAmmChairs + k) != 0) {
        SetByte(kAmmChairs + k, 0);
        mInformer.Byte(MethodOf(P_CHAIR) + input, 0);
    }
    if (Word(kAmmSolo) == input) {
        SetWord(kAmmSolo, -1);
        mInformer.Byte(MethodOf(P_SOLO) + input, 0);
    }
}

// One word holds the solo, so a new solo replaces the old one. Soloing input 7 while 3 is soloed
// stores 7 and tells input 3's flag as 0. Switching off an input that is not the soloed one
// changes nothing. The caller tells the written input's own flag.
void cAutoMicMixer::SetSolo(int input, bool on)
{
    const SWORD previous = Word(kAmmSolo);
    if (on) {
        SetWord(kAmmSolo, static_cast<SWORD>(input));
        if (previous >= 0 && previous < kInputs && previous != input)
            mInformer.Byte(MethodOf(P_SOLO) + previous, 0);
    } else if (previous == input) {
        SetWord(kAmmSolo, -1);
    }
}

void cAutoMicMixer::SetChair(int input, bool on)
{
    SetByte(kAmmChairs + static_cast<std::size_t>(input), BoolToUBYTE(on));
}

void cAutoMicMixer::StereoLinksChanged()
{
    for (int i = 0; i < kInputs; ++i) {
        // IsInputLinked reads the shared table, so the new links must already be in it when this
        // is called.
        if (IsOn(i) && IsInputLinked(i)) {
            SetOn(i, false);
            mInformer.Byte(MethodOf(P_ON) + i, 0);
        }
    }
    // SetOn changes the count without telling it, so it is told once here after all the inputs are
    // done.
    mInformer.Byte(MethodOf(P_ON_COUNT), static_cast<UBYTE>(mOnCount));
    for (int i = 0; i < kInputs; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        if (IsOn(i))
            mGains[k] = cCoeffLookup::kLevelOff;
        mReportedGains[k] = 0;
    }
    ReportGains();
}

// Gives the accepted width and range of each parameter. The tests depend on the order of the
// parameter indexes: each "less than" relies on the tests before it having taken the lower ones.
sParameterRange cAutoMicMixer::ParameterRange(UWORD index)
{
    using R = sParameterRange;
    if (index == P_LEVELS)
        return R::Raw(4 * kInputs);
    if (index < P_ON)
        return kLevelParameter; // the gains, as last reported
    if (index < P_DEPTH)
        return R::Bool(); // the inputs' on flags, read as bools
    // Single parameters are settled before the wider ranges below. P_DEPTH, P_HOLD and
    // P_NOM_ATTENUATION also lie below P_NOM_MODE and would otherwise be taken for priorities.
    switch (index) {
    case P_DEPTH: return kLevelParameter;
    case P_HOLD: return R::Raw(2);
    case P_NOM_ATTENUATION: return R::Raw(1); // an unknown choice is reported where it is used
    case P_NOM_MODE: return R::AnyFlag();
    case P_HIGH_PASS: return R::Raw(2);
    case P_LOW_PASS: return R::Raw(2);
    case P_CHAIR_OVERRIDE: return kLevelParameter;
    case P_ON_COUNT: return R::Raw(1);
    case P_BEST_MIC_ON: return R::AnyFlag();
    case P_CHAIR_THRESHOLD: return R::Raw(2); // a step outside the table is reported and kept
    case P_GLOBAL_BYPASS: return R::AnyFlag();
    case P_FOLLOW_FADER: return R::AnyFlag();
    default: break;
    }
    if (index < P_NOM_MODE)
        return kLevelParameter; // priorities
    if (index < P_CHAIR_OVERRIDE)
        return R::Bool(); // solo and chair, read as bools
    if (index >= P_FADER_SET_POINTS && index < P_CHAIR_THRESHOLD)
        return R::Raw(2);
    if (index < P_FADER_LEVELS)
        return R::AnyFlag(); // mutes
    return kLevelParameter;
}

// --- Messages --------------------------------------------------------------------------------

void cAutoMicMixer::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    switch (method) {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        // A scene safe or a recall filter makes only this conditional recall do nothing. The plain
        // store command above applies its status regardless.
        if (!mSceneSafe && !mRecallFilter)
            SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    default:
        break;
    }
    // Methods outside this object's own parameters go to the base class, so IndexOf is used only
    // on a method that has an index here.
    if (method < kFirstParameterMethod || method >= MethodOf(cParameterIndex(kNumberOfParameters))) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    Parameter(IndexOf(cParameterMethod(method)), message);
}

void cAutoMicMixer::Parameter(cParameterIndex index, cVXNetMessage& message)
{
    // A refused value (a chair threshold outside its indexes) is told its writer as kept by the bus.
    if (!CheckParameterPayload(mObjectName, message, ParameterRange(index)))
        return;
    // The payload check has already passed, so the message holds at least this width. A word is
    // read only where the parameter has two bytes or more.
    const UWORD width = ParameterRange(index).mBytes;
    const UBYTE byte = message.GetUBYTE(0);
    const UWORD word = width >= 2 ? message.GetUWORD(0) : 0;
    if (index == P_LEVELS) {
        Levels(message);
    } else if (index < P_ON) {
        // A write to a gain, for example from the linked trim, changes only the value taken as
        // last reported. The computed gain in mGains stays, so the next ReportGains tells it again
        // if the two differ.
        mReportedGains[static_cast<std::size_t>(index - P_GAINS)] = UWORDToSWORD(word);
    } else if (index < P_DEPTH) {
        const int input = index - P_ON;
        const bool on = UBYTEToBool(byte);
        // A stereo-linked input cannot be assigned: nothing is stored, and the flag is told as 0
        // with the write as cause. Switching off is accepted.
        if (on && IsInputLinked(input)) {
            mInformer.Byte(cParameterMethod(message.GetMethod()), 0, &message);
            return;
        }
        SetOn(input, on);
        // Told after every accepted on or off write, since SetOn leaves the count to its callers.
        mInformer.Byte(MethodOf(P_ON_COUNT), static_cast<UBYTE>(mOnCount));
    } else if (index == P_DEPTH) {
        SetWord(kAmmDepth, UWORDToSWORD(word));
    } else if (index == P_HOLD) {
        // Kept in steps of 4: the hold as kept is told, to its writer too when it wrote another.
        SetWord(kAmmHold, static_cast<SWORD>(word / 4));
        // A write of 301 is kept as 75 and told as 300. Even 65535 gives 16383, so the stored word
        // stays positive.
        mInformer.Word(cParameterMethod(message.GetMethod()), static_cast<UWORD>(Word(kAmmHold) * 4), &message);
        return;
    } else if (index == P_NOM_ATTENUATION) {
        StoreNOMAttenuation(byte);
    } else if (index < P_NOM_MODE) {
        SetWord(kAmmPriorities + 2u * (index - P_PRIORITIES), UWORDToSWORD(word));
    } else if (index == P_NOM_MODE) {
        SetByte(kAmmNOMMode, byte);
        WriteDetectorConstants();
    } else if (index == P_HIGH_PASS || index == P_LOW_PASS) {
        SetWord(index == P_HIGH_PASS ? kAmmHighPass : kAmmLowPass, static_cast<SWORD>(word));
        WriteSideChainFilter();
    } else if (index < P_CHAIR_OVERRIDE) {
        const bool solo = index < P_CHAIR;
        // Solo and chair share this branch, because their two runs of indexes lie side by side and
        // follow the same rule.
        const int input = index - (solo ? P_SOLO : P_CHAIR);
        const bool on = UBYTEToBool(byte);
        // Solo and chair need an input that is on. Otherwise nothing is stored and the flag is
        // told as 0, while switching off is accepted.
        if (on && !IsOn(input)) {
            mInformer.Byte(cParameterMethod(message.GetMethod()), 0, &message);
            return;
        }
        if (solo)
            SetSolo(input, on);
        else
            SetChair(input, on);
    } else if (index == P_CHAIR_OVERRIDE) {
        SetWord(kAmmChairOverride, UWORDToSWORD(word));
    } else if (index == P_BEST_MIC_ON) {
        SetByte(kAmmBestMicOn, byte);
    } else if (index == P_CHAIR_THRESHOLD) {
        // Kept as a step of the table: the step kept is told, to its writer too when it wrote another.
        StoreChairThreshold((static_cast<int>(word) - 0x8000) / 16);
        // Steps travel as 0x8000 plus 16 per step. 0x8070 is step 7, and so is 0x807F, which is
        // then told as 0x8070. After a refused index this tells the step that was kept.
        mInformer.Word(cParameterMethod(message.GetMethod()),
                       static_cast<UWORD>(0x8000 + 16 * GetChairThresholdIndex()), &message);
        return;
    } else if (index == P_GLOBAL_BYPASS) {
        SetByte(kAmmGlobalBypass, byte);
        GlobalBypassRule();
    } else if (index == P_FOLLOW_FADER) {
        SetByte(kAmmFollowFader, byte);
        // Following the fader affects every detector gain, so all 48 are written again, not only
        // those of inputs on.
        for (int i = 0; i < kInputs; ++i)
            WriteDetectorGain(i);
    } else if (index >= P_MUTES && index < P_FADER_LEVELS) {
        SetByte(kAmmMutes + static_cast<std::size_t>(index - P_MUTES), byte);
        WriteDetectorGain(index - P_MUTES);
    } else if (index >= P_FADER_LEVELS) {
        const SWORD level = UWORDToSWORD(word);
        // A fader at off is stored as -96 dB, the same level as a muted detector.
        SetWord(kAmmFaderLevels + 2u * (index - P_FADER_LEVELS), level == cCoeffLookup::kLevelOff ? kAmmFaderOff : level);
        WriteDetectorGain(index - P_FADER_LEVELS);
    } else if (index == P_ON_COUNT) {
        // Read only, counted from the inputs on (which travel themselves): a write leaves the count
        // as it is and is told nobody, neither passed on as a count this object does not hold nor
        // answered, so two linked counts that differ for a moment do not argue.
        return;
    }
    // The fader set points (0 dB) ignore a write and pass it on, as an event, to the other
    // subscribers: the fader linked to one follows a write from elsewhere.
    InformWrite(*this, message, ParameterRange(index));
}

// Applies a whole status: first the settings, then a fresh running state, then what follows from
// the assignments, and finally the informs. A short status ends before the bypass, and one below
// that length is refused before anything is stored.
void cAutoMicMixer::SetStatus(const cVXNetMessage& message)
{
    const UWORD length = message.GetLength();
    if (length < kShortStatusLength) {
        VX_REPORT_ERROR("%s: status of %u bytes is too short (%u or %u); nothing applied", mObjectName, length,
                        kShortStatusLength, kStatusLength);
        return;
    }
    const bool full = length >= kStatusLength;
    // 1.-2. The settings (stereo-linked inputs cannot be assigned).
    for (int i = 0; i < kInputs; ++i) {
        // The link check uses the current table, so a status saved before two inputs were linked
        // cannot assign them.
        const bool on = UBYTEToBool(message.GetUBYTE(static_cast<UWORD>(kAmmOn + i))) && !IsInputLinked(i);
        SetByte(kAmmOn + static_cast<std::size_t>(i), BoolToUBYTE(on));
    }
    // Flags are on for any byte but 0 and kept as 1, as a write keeps them.
    auto flagAt = [&message](std::size_t offset) { return BoolToUBYTE(message.GetUBYTE(static_cast<UWORD>(offset)) != 0); };
    // Stored as received. NOMCalc checks the range where the solo is used, and the loop further
    // down clears a solo on an input that is not on.
    SetWord(kAmmSolo, message.GetSWORD(kAmmSolo));
    SetByte(kAmmNOMMode, flagAt(kAmmNOMMode));
    SetWord(kAmmHighPass, message.GetSWORD(kAmmHighPass));
    SetWord(kAmmLowPass, message.GetSWORD(kAmmLowPass));
    SetWord(kAmmDepth, UWORDToSWORD(message.GetUWORD(kAmmDepth)));
    // The status carries the hold as the parameter does, so 300 is stored as 75.
    SetWord(kAmmHold, static_cast<SWORD>(message.GetUWORD(kAmmHold) / 4));
    StoreNOMAttenuation(message.GetUBYTE(kAmmNOMAttenuation));
    for (std::size_t i = 0; i < kInputs; ++i) {
        SetWord(kAmmPriorities + 2 * i, UWORDToSWORD(message.GetUWORD(static_cast<UWORD>(kAmmPriorities + 2 * i))));
        SetByte(kAmmChairs + i, flagAt(kAmmChairs + i));
    }
    SetWord(kAmmChairOverride, UWORDToSWORD(message.GetUWORD(kAmmChairOverride)));
    SetWord(kAmmChairCount, message.GetSWORD(kAmmChairCount));
    SetByte(kAmmBestMicOn, flagAt(kAmmBestMicOn));
    // Uses the same step form as the parameter. A value outside the table is reported and the
    // previous step stays.
    StoreChairThreshold((static_cast<int>(message.GetUWORD(kAmmChairThreshold)) - 0x8000) / 16);
    if (full) {
        SetByte(kAmmGlobalBypass, flagAt(kAmmGlobalBypass));
        SetByte(kAmmFollowFader, flagAt(kAmmFollowFader));
        for (std::size_t i = 0; i < kInputs; ++i) {
            SetByte(kAmmMutes + i, flagAt(kAmmMutes + i));
            SetWord(kAmmFaderLevels + 2 * i,
                    UWORDToSWORD(message.GetUWORD(static_cast<UWORD>(kAmmFaderLevels + 2 * i))));
        }
    } else {
        // A short status has no bypass, fader following, mutes or fader levels. The first two are
        // switched off, and the stored mutes and levels are left while their links are made again,
        // ending as the one-way link the constructor asks for.
        SetByte(kAmmGlobalBypass, 0);
        SetByte(kAmmFollowFader, 0);
        for (int i = 0; i < kInputs; ++i) {
            LinkMuteAndFader(i, true);
            LinkMuteAndFader(i, false);
        }
    }
    // 3. The running state starts again.
    ResetRunningState();
    // 4. Assignments, gains and detector gains.
    for (int i = 0; i < kInputs; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        if (IsOn(i)) {
            // ResetRunningState has set the count to 0 and the last microphone to -1, so both are
            // built up again from the flags just stored.
            ++mOnCount;
            if (mLastMic < 0)
                mLastMic = i;
            mGains[k] = cCoeffLookup::kLevelOff;
            mReportedGains[k] = 0;
        } else {
            mGains[k] = 0;
            mReportedGains[k] = 0;
            // Told directly, so the trim of an input the status leaves unassigned returns to 0 dB.
            mInformer.Level(MethodOf(P_GAINS) + i, 0);
            // Keeps the rule of SetOn that an input not on has neither chair nor solo.
            // InformSettings runs later and so tells the cleared flags.
            SetByte(kAmmChairs + k, 0);
            if (Word(kAmmSolo) == i)
                SetWord(kAmmSolo, -1);
        }
        WriteDetectorGain(i);
    }
    // The gains of the inputs on are reported by the next levels message (or the bypass rule):
    // until then the input mixer keeps the gains it has.
    GlobalBypassRule();
    // 5. Everything stored, informed.
    InformSettings();
}

// Tells the stored settings and the count of inputs on, in the same forms the parameters are
// written in. The gains are not among them, since ReportGains tells those.
void cAutoMicMixer::InformSettings()
{
    for (int i = 0; i < kInputs; ++i)
        mInformer.Flag(MethodOf(P_ON) + i, IsOn(i));
    // One word holds the solo, so at most one of these flags is told as 1.
    for (int i = 0; i < kInputs; ++i)
        mInformer.Flag(MethodOf(P_SOLO) + i, Word(kAmmSolo) == i);
    mInformer.Byte(MethodOf(P_NOM_MODE), Byte(kAmmNOMMode));
    mInformer.Word(MethodOf(P_HIGH_PASS), static_cast<UWORD>(Word(kAmmHighPass)));
    mInformer.Word(MethodOf(P_LOW_PASS), static_cast<UWORD>(Word(kAmmLowPass)));
    mInformer.Level(MethodOf(P_DEPTH), Word(kAmmDepth));
    mInformer.Word(MethodOf(P_HOLD), static_cast<UWORD>(Word(kAmmHold) * 4));
    mInformer.Byte(MethodOf(P_NOM_ATTENUATION), Byte(kAmmNOMAttenuation));
    for (int i = 0; i < kInputs; ++i)
        mInformer.Level(MethodOf(P_PRIORITIES) + i, Word(kAmmPriorities + 2u * static_cast<std::size_t>(i)));
    for (int i = 0; i < kInputs; ++i)
        mInformer.Byte(MethodOf(P_CHAIR) + i, Byte(kAmmChairs + static_cast<std::size_t>(i)));
    mInformer.Level(MethodOf(P_CHAIR_OVERRIDE), Word(kAmmChairOverride));
    mInformer.Byte(MethodOf(P_BEST_MIC_ON), Byte(kAmmBestMicOn));
    mInformer.Word(MethodOf(P_CHAIR_THRESHOLD), static_cast<UWORD>(0x8000 + 16 * GetChairThresholdIndex()));
    mInformer.Byte(MethodOf(P_ON_COUNT), static_cast<UBYTE>(mOnCount));
    mInformer.Byte(MethodOf(P_GLOBAL_BYPASS), Byte(kAmmGlobalBypass));
    mInformer.Byte(MethodOf(P_FOLLOW_FADER), Byte(kAmmFollowFader));
    for (int i = 0; i < kInputs; ++i)
        mInformer.Byte(MethodOf(P_MUTES) + i, Byte(kAmmMutes + static_cast<std::size_t>(i)));
    for (int i = 0; i < kInputs; ++i)
        mInformer.Level(MethodOf(P_FADER_LEVELS) + i, Word(kAmmFaderLevels + 2u * static_cast<std::size_t>(i)));
}

void cAutoMicMixer::GetStatus(const cVXNetMessage& request)
{
    // The reply has the full length, and the offsets of the record serve as the offsets of the
    // message.
    cVXNetMessage& reply = PrepareReply(request.GetConnectionId(), request.GetSource(), M_REPLY_OK, kStatusLength);
    for (std::size_t i = 0; i < kInputs; ++i) {
        reply.SetUBYTE(Byte(kAmmOn + i), static_cast<UWORD>(kAmmOn + i));
        reply.SetUWORD(SWORDToUWORD(Word(kAmmPriorities + 2 * i)), static_cast<UWORD>(kAmmPriorities + 2 * i));
        reply.SetUBYTE(Byte(kAmmChairs + i), static_cast<UWORD>(kAmmChairs + i));
        reply.SetUBYTE(Byte(kAmmMutes + i), static_cast<UWORD>(kAmmMutes + i));
        reply.SetUWORD(SWORDToUWORD(Word(kAmmFaderLevels + 2 * i)), static_cast<UWORD>(kAmmFaderLevels + 2 * i));
    }
    reply.SetSWORD(Word(kAmmSolo), kAmmSolo);
    reply.SetUBYTE(Byte(kAmmNOMMode), kAmmNOMMode);
    reply.SetSWORD(Word(kAmmHighPass), kAmmHighPass);
    reply.SetSWORD(Word(kAmmLowPass), kAmmLowPass);
    reply.SetUWORD(SWORDToUWORD(Word(kAmmDepth)), kAmmDepth);
    // Multiplied back, so that SetStatus, which divides by 4, gets the stored 75 again from 300.
    reply.SetUWORD(static_cast<UWORD>(Word(kAmmHold) * 4), kAmmHold);
    reply.SetUBYTE(Byte(kAmmNOMAttenuation), kAmmNOMAttenuation);
    reply.SetUWORD(SWORDToUWORD(Word(kAmmChairOverride)), kAmmChairOverride);
    reply.SetSWORD(Word(kAmmChairOverride), kAmmChairCount);
    reply.SetUBYTE(Byte(kAmmBestMicOn), kAmmBestMicOn);
    // The step goes back to its parameter form: step 5 becomes 0x8050, which SetStatus reads as 80
    // / 16 = 5.
    reply.SetUWORD(static_cast<UWORD>(0x8000 + 16 * GetChairThresholdIndex()), kAmmChairThreshold);
    reply.SetUBYTE(Byte(kAmmGlobalBypass), kAmmGlobalBypass);
    reply.SetUBYTE(Byte(kAmmFollowFader), kAmmFollowFader);
    SendNetMessage(reply);
}

// Sends a new subscriber the current value of one parameter. Values are converted as in
// InformSettings, so a subscriber sees the same form now and on later changes.
void cAutoMicMixer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    const cParameterIndex index = IndexOf(cParameterMethod(parameterMethod));
    // The levels stream below P_GAINS and the fader levels at the top are left to the base class.
    // The chain below covers the indexes in between.
    if (index < P_GAINS || index >= P_FADER_LEVELS) {
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
    // PrepareReply fills the object's single reply message, which is sent at once, before another
    // reply can overwrite it.
    auto sendByte = [&](UBYTE value) {
        PrepareReply(connectionId, handle, informMethod, 1).SetUBYTE(value, 0);
        SendNetMessage(mReplyMessage);
    };
    auto sendWord = [&](UWORD value) {
        PrepareReply(connectionId, handle, informMethod, 2).SetUWORD(value, 0);
        SendNetMessage(mReplyMessage);
    };
    // The first test that matches wins, so the order must follow the parameter indexes. A gain is
    // answered with the value last reported, which may be older than the one in mGains.
    if (index < P_ON)
        sendWord(SWORDToUWORD(mReportedGains[static_cast<std::size_t>(index - P_GAINS)]));
    else if (index < P_DEPTH)
        sendByte(BoolToUBYTE(IsOn(index - P_ON)));
    else if (index == P_DEPTH)
        sendWord(SWORDToUWORD(Word(kAmmDepth)));
    else if (index == P_HOLD)
        sendWord(static_cast<UWORD>(Word(kAmmHold) * 4));
    else if (index == P_NOM_ATTENUATION)
        sendByte(Byte(kAmmNOMAttenuation));
    else if (index < P_NOM_MODE)
        sendWord(SWORDToUWORD(Word(kAmmPriorities + 2u * static_cast<std::size_t>(index - P_PRIORITIES))));
    else if (index == P_NOM_MODE)
        sendByte(Byte(kAmmNOMMode));
    else if (index == P_HIGH_PASS || index == P_LOW_PASS)
        sendWord(static_cast<UWORD>(Word(index == P_HIGH_PASS ? kAmmHighPass : kAmmLowPass)));
    else if (index < P_CHAIR)
        sendByte(BoolToUBYTE(Word(kAmmSolo) == index - P_SOLO));
    else if (index < P_CHAIR_OVERRIDE)
        sendByte(Byte(kAmmChairs + static_cast<std::size_t>(index - P_CHAIR)));
    else if (index == P_CHAIR_OVERRIDE)
        sendWord(SWORDToUWORD(Word(kAmmChairOverride)));
    else if (index == P_ON_COUNT)
        sendByte(static_cast<UBYTE>(mOnCount));
    else if (index == P_BEST_MIC_ON)
        sendByte(Byte(kAmmBestMicOn));
    else if (index < P_CHAIR_THRESHOLD)
        sendWord(kAmmSetPointZero);
    else if (index == P_CHAIR_THRESHOLD)
        sendWord(static_cast<UWORD>(0x8000 + 16 * GetChairThresholdIndex()));
    else if (index == P_GLOBAL_BYPASS)
        sendByte(Byte(kAmmGlobalBypass));
    else if (index == P_FOLLOW_FADER)
        sendByte(Byte(kAmmFollowFader));
    else
        sendByte(Byte(kAmmMutes + static_cast<std::size_t>(index - P_MUTES)));
}
