/*
 * Splits packed meter frames into single metering points and derives from them the signal
 * indicators, the gain-reduction histories and a set of mirror points that follow the selected
 * channel. EntrypointMessage hands a frame to HandleFrame, which checks its length and passes it
 * to HandleLevels or HandleBandedFrame. HandleSelection sets the index and flags by which later
 * frames are mirrored. Levels only mark indicators as changed; the banded frame then runs
 * IndicatorPass, which tells the changes, and sends the end-of-frame pair. The small senders share
 * one outgoing message, so each must fill and send it before the next begins.
 */
#include "console/metering/ostranemeteringrepeater.h"

#include "net/records/meteringutility.h"

#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "net/records/channelstriptype.h"
#include "net/records/inputconfigurationsettings.h"

#include <QMutexLocker>
#include <algorithm>
#include <mutex>
#include <string>
#include <tuple>

namespace {

// A level in two bytes, then a state byte.
constexpr UWORD kLevelMessageLength = 3;
constexpr UWORD kShortLevelLength = 2;
constexpr UWORD kSelectionLength = 3;
constexpr UWORD kNumberOfBands = 31;
// 31 band maxima of two bytes each, then one byte for the loudest band: 63 bytes.
constexpr UWORD kSummaryLength = 2 * kNumberOfBands + 1;
constexpr UWORD kNumberOfEffectMeters = 64;
using meters = cMeteringUtility;
// The gain-reduction points kept in the history rings.
constexpr cParameterMethod kFirstGateGRPoint = meters::FirstInputTypePoint(METER_TYPE_INPUT_GATE_GAIN_REDUCTION);
constexpr cParameterMethod kFirstCompGRPoint = meters::FirstInputTypePoint(METER_TYPE_INPUT_COMPRESSOR_GAIN_REDUCTION);
constexpr cParameterMethod kFirstMixCompGRPoint = meters::FirstMixTypePoint(METER_TYPE_MIX_COMPRESSOR_GAIN_REDUCTION);
constexpr UWORD kNumberOfInputs = 48;
constexpr UWORD kNumberOfMixes = 20;

// Frame numbers (method - 0x1000).
enum eFrame : UWORD
{
    // The numbers index kFrameLayouts, and HandleLevels tests them as ranges: FRAME_INPUT_A to
    // FRAME_INPUT_GR may feed the input mirrors, FRAME_MIX_A to FRAME_MIX_D the mix mirrors.
    // Renumbering would break both.
    FRAME_INPUT_A = 0,
    FRAME_INPUT_B = 1,
    FRAME_INPUT_PRE = 2,
    FRAME_INPUT_POST = 3,
    FRAME_INPUT_GR = 4,
    FRAME_MIX_A = 5,
    FRAME_MIX_B = 6,
    FRAME_MIX_C = 7,
    FRAME_MIX_D = 8,
    FRAME_EFFECTS = 9,
    FRAME_BANDS = 10,
};

// Two neighbouring inputs share a link entry: inputs 6 and 7 both give pair 3. An index beyond the
// table, or no local unit, counts as not linked.
bool IsInputPairLinked(int input)
{
    const int pair = input / 2;
    if (pair >= sInputConfigurationSettings::kNumberOfInputPairs)
        return false;
    const cStageBoxDiscoveryObjectBase* unit = cDiscovery::Instance()->GetDiscoveryObject();
    return unit && unit->GetInputConfiguration().mStereoLinks[pair] != 0;
}

// The index S of a selected mix: its mix channel, the first output bus of the mix frames. The
// record's third byte is the strip's own index, which for an aux is its send bus (counting the FX
// sends): the mix channel follows from the strip type and number, as the channel selector works it
// out. Without the local unit's configuration the record's byte is taken.
UBYTE MixIndexOf(eChannelStripType type, UBYTE number, UBYTE stripIndex)
{
    const cStageBoxDiscoveryObjectBase* unit = cDiscovery::Instance()->GetDiscoveryObject();
    return unit ? unit->GetMixerConfiguration().GetNumberOfMixChannel(type, number) : stripIndex;
}

} // namespace

// One entry per frame number: how many two-byte levels the frame must hold and the metering point
// of the first; the others follow in sequence. A first point of 0 means that no points are sent.
// The banded frame has no entry, so FRAME_BANDS must not be used as an index here.
const cOstraneMeteringRepeater::sFrameLayout cOstraneMeteringRepeater::kFrameLayouts[kNumberOfFrames - 1] = {
    { 96, meters::FirstInputTypePoint(METER_TYPE_INPUT_POST_DIGITAL_ATTENUATOR) }, // types 1, 2
    { 96, meters::FirstInputTypePoint(METER_TYPE_INPUT_POST_COMPRESSOR) },         // types 3, 4
    { 96, meters::FirstInputTypePoint(METER_TYPE_INPUT_POST_DELAY) },              // types 5, 6
    { 96, 0 },                                                                     // mirrored only
    { 96, kFirstGateGRPoint },                                                     // types 9, 10
    { 88, meters::FirstInputTypePoint(eMeterType(11)) },                           // type 11, then 12, 13
    { 80, meters::FirstMixTypePoint(METER_TYPE_MIX_POST_PEQ) },                    // types 14 to 17
    { 80, meters::FirstMixTypePoint(METER_TYPE_MIX_POST_FADER) },                  // types 18 to 21
    { 56, kFirstMixCompGRPoint },                                                  // types 22 to 30 and on
    { 80, meters::kFirstEffectBlock },                                             // types 31 to 40
};

// While the ring fills, only the count grows; once full, the new value overwrites the oldest and
// mFirst moves on to the next oldest.
void cOstraneMeteringRepeater::sMeteringHistory::Push(GAIN value)
{
    const UWORD next = static_cast<UWORD>((mLast + 1) % kCapacity);
    mValues[next] = value;
    if (mCount == kCapacity)
        mFirst = static_cast<UWORD>((mFirst + 1) % kCapacity);
    else
        ++mCount;
    mLast = next;
}

// Oldest value first, starting at mFirst and wrapping at the end of the array.
std::vector<GAIN> cOstraneMeteringRepeater::sMeteringHistory::Values() const
{
    std::vector<GAIN> values;
    values.reserve(mCount);
    for (UWORD i = 0; i < mCount; ++i)
        values.push_back(mValues[(mFirst + i) % kCapacity]);
    return values;
}

cOstraneMeteringRepeater::cOstraneMeteringRepeater(const char* name)
    : cNetObject(name, kNumberOfParameters, false, false)
    , mLevelMessage(kLevelMessageLength)
    , mSummaryMessage(kSummaryLength)
{
    // Events: the streams of meter frames, everything before the selection (source frames,
    // metering points, banded summary, mirrors) and the end-of-frame pair; the selection and the
    // signal indicators are values.
    MarkParameterKinds(
        { { IndexOf(kFirstFrameMethod), IndexOf(kSelectionMethod).Value() }, { IndexOf(kEndOfFrameLevelMethod), 2 } });
    // These header fields stay the same for each summary, so they are set once; the source is
    // filled in at each send.
    mSummaryMessage.SetConnectionId(kNoConnection);
    mSummaryMessage.SetDestination(kNoHandle);
    mSummaryMessage.SetMethod(kBandedSummaryMethod);
}

cOstraneMeteringRepeater::~cOstraneMeteringRepeater()
{
    Unregister();
}

// Links each source frame to the method of the same number here, which lets EntrypointMessage
// recover the frame number by subtraction.
void cOstraneMeteringRepeater::LinkToMeteringSources(const char* prefix, UBYTE unlink, bool overUDP)
{
    const std::string sources = std::string(prefix ? prefix : "") + kMeteringSourcesName;
    for (UWORD i = 0; i < kNumberOfFrames; ++i)
        AddOptionalParameterLinkingCommand(sources.c_str(), kFirstFrameMethod + i, mObjectName, kFirstFrameMethod + i,
                                           false, unlink, 0, overUDP ? 0xFF : 0);
}

// Mix rings follow the 96 input rings: the compressor point of mix 3 gives 2 * 48 + 3 = 99. A
// point without a ring is reported and gives ring 0, so the result is always a valid index.
UWORD cOstraneMeteringRepeater::GetMeteringCacheIndex(UWORD point)
{
    // Rings 0-47 the inputs' gate, 48-95 their compressor gain reduction: one run of points.
    static_assert(kFirstCompGRPoint == kFirstGateGRPoint + kNumberOfInputs);
    if (point >= kFirstGateGRPoint && point < kFirstGateGRPoint + 2 * kNumberOfInputs)
        return static_cast<UWORD>(point - kFirstGateGRPoint);
    if (point >= kFirstMixCompGRPoint && point < kFirstMixCompGRPoint + kNumberOfMixes)
        return static_cast<UWORD>(2 * kNumberOfInputs + point - kFirstMixCompGRPoint);
    VX_REPORT_ERROR("Metering Cache does not exist for this MeterPoint!");
    return 0;
}

// Returns a copy taken under the history lock, so the caller can read it while new frames are
// pushed.
cOstraneMeteringRepeater::sMeteringHistory cOstraneMeteringRepeater::GetMeteringCache(UWORD point) const
{
    const UWORD index = GetMeteringCacheIndex(point);
    QMutexLocker locker(&mHistoryLock);
    return mHistories[index];
}

// An indicator is on for as long as its countdown runs; an index out of range reads as off.
bool cOstraneMeteringRepeater::IsIndicatorOn(UWORD indicator) const
{
    return indicator < kNumberOfIndicators && mIndicators[indicator].mCountdown != 0;
}

void cOstraneMeteringRepeater::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method >= kFirstFrameMethod && method < kFirstFrameMethod + kNumberOfFrames) {
        HandleFrame(message, static_cast<UWORD>(method - kFirstFrameMethod));
        return;
    }
    if (method == kSelectionMethod) {
        HandleSelection(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

// A new listener on an indicator gets its present state at once; otherwise it would hear nothing
// until the next change.
void cOstraneMeteringRepeater::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod,
                                               cParameterMethod parameterMethod)
{
    if (parameterMethod >= kFirstIndicatorMethod && parameterMethod < kFirstIndicatorMethod + kNumberOfIndicators) {
        cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, 1);
        reply.SetUBYTE(IsIndicatorOn(static_cast<UWORD>(parameterMethod - kFirstIndicatorMethod)) ? 1 : 0, 0);
        SendNetMessage(reply);
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
}

void cOstraneMeteringRepeater::HandleFrame(const cVXNetMessage& message, UWORD frame)
{
    // Two bytes a level: a frame of 96 values needs 192 bytes. A longer frame is accepted and its
    // tail ignored.
    const UWORD needed = frame == FRAME_BANDS ? kBandedFrameLength : static_cast<UWORD>(2 * kFrameLayouts[frame].mValues);
    if (message.GetLength() < needed) {
        // A unit sends 25 frames a second: one report per frame method.
        if (!mShortFrameReported[frame]) {
            mShortFrameReported[frame] = true;
            VX_REPORT_ERROR("Metering frame 0x%X of %u bytes dropped, %u expected", message.GetMethod(),
                            message.GetLength(), needed);
        }
        return;
    }

    // With too many messages waiting, the costly split into single points is skipped for this
    // frame. The steps below still run, so indicators go on counting down and the end of frame is
    // still told.
    if (GetNumberOfBufferedMessages() > kMaxBufferedMessages)
        ++mDroppedFrames;
    else if (frame == FRAME_BANDS)
        HandleBandedFrame(message);
    else
        HandleLevels(message, frame);

    if (frame == FRAME_MIX_C || frame == FRAME_MIX_D) {
        // Passed on as a frame of its own width, whatever came after it.
        if (message.GetLength() > needed) {
            cVXNetMessage frameOnly(message);
            frameOnly.SetLength(needed);
            InformEvent(frameOnly);
        } else {
            InformEvent(message);
        }
    }
    // The banded frame serves as the clock: each one that is long enough counts the indicators
    // down by one step and closes the set with the end-of-frame pair.
    if (frame == FRAME_BANDS) {
        IndicatorPass();
        SendLevel(kEndOfFrameLevelMethod, kLowestLevel, 1);
        SendByte(kEndOfFrameMethod, 0);
    }
}

void cOstraneMeteringRepeater::HandleLevels(const cVXNetMessage& message, UWORD frame)
{
    const sFrameLayout& layout = kFrameLayouts[frame];
    // These two flags cannot both be true, as their frame ranges do not overlap; the effects frame
    // feeds neither set of mirrors.
    const bool inputMirrors = mInputSelected && frame <= FRAME_INPUT_GR;
    const bool mixMirrors = mMixSelected && frame >= FRAME_MIX_A && frame <= FRAME_MIX_D;
    // The two sides of a stereo pair within this frame.
    GAIN left = kLowestLevel;
    GAIN right = kLowestLevel;

    // The frames that feed the history rings hold the history lock while they run.
    std::unique_lock<QMutex> historyLocker(mHistoryLock, std::defer_lock);
    if (frame == FRAME_INPUT_GR || frame == FRAME_MIX_D)
        historyLocker.lock();

    for (int i = 0; i < layout.mValues; ++i) {
        const GAIN v = message.GetSWORD(static_cast<UWORD>(2 * i));
        if (layout.mFirstPoint)
            SendLevel(cParameterMethod(layout.mFirstPoint) + i, v);

        switch (frame) {
        case FRAME_INPUT_A:
        case FRAME_INPUT_B:
            // The frame holds two runs of 48 levels, and both feed the same indicator: values 2
            // and 50 belong to input 2.
            TriggerAt(static_cast<UWORD>(kFirstInputIndicator + i % kNumberOfInputs), v);
            break;
        case FRAME_INPUT_GR:
            // The position in the frame is the ring number: 0 to 47 gate, 48 to 95 compressor, as
            // in GetMeteringCacheIndex.
            mHistories[static_cast<std::size_t>(i)].Push(v);
            break;
        case FRAME_MIX_A:
            // The first 48 levels feed no mix indicator. The other 40 are two runs of 20: value 70
            // gives (70 - 48) % 20, mix 2.
            if (i >= kNumberOfInputs)
                TriggerAt(static_cast<UWORD>(kFirstMixIndicator + (i - kNumberOfInputs) % kNumberOfMixes), v);
            break;
        case FRAME_MIX_B:
            TriggerAt(static_cast<UWORD>(kFirstMixIndicator + i % kNumberOfMixes), v);
            break;
        case FRAME_MIX_C:
            // Only the first two of the four runs of 20 feed the indicators.
            if (i < 2 * kNumberOfMixes)
                TriggerAt(static_cast<UWORD>(kFirstMixIndicator + i % kNumberOfMixes), v);
            break;
        case FRAME_MIX_D:
            // Values 40 to 42 feed the three indicators after those of the selected channel,
            // whatever is selected.
            if (i >= 40 && i <= 42)
                TriggerAt(static_cast<UWORD>(kIndicatorA + 3 + (i - 40)), v);
            if (i < kNumberOfMixes)
                mHistories[static_cast<std::size_t>(2 * kNumberOfInputs + i)].Push(v);
            break;
        case FRAME_EFFECTS:
            FeedEffectIndicators(i, v);
            break;
        default:
            break;
        }

        if (inputMirrors)
            MirrorInputLevel(frame, i, v, left, right);
        else if (mixMirrors)
            MirrorMixLevel(frame, i, v, left);
    }
}

// Called for each value of a frame, it acts only at `first` and, in stereo, at the value after it.
// Mono feeds the indicator straight away. Stereo keeps the first side until the second arrives and
// feeds the louder: with first = 4 and levels of -300 and -120 at 4 and 5, the indicator gets
// -120. This relies on the values being visited in rising order.
void cOstraneMeteringRepeater::MirrorPair(int i, int first, GAIN v, cParameterMethod firstPoint,
                                          cParameterMethod secondPoint, GAIN& kept, UWORD indicator)
{
    if (i == first) {
        SendLevel(firstPoint, v);
        if (mStereo)
            kept = v;
        else
            TriggerAt(indicator, v);
    } else if (mStereo && i == first + 1) {
        SendLevel(secondPoint, v);
        TriggerAt(indicator, std::max(kept, v));
    }
}

// Works as MirrorPair does, but also sends the louder side as a point of its own, and keeps the
// first side in mRememberedLevel, which a new selection resets.
void cOstraneMeteringRepeater::MirrorPostFader(int i, int first, GAIN v)
{
    const UWORD indicatorC = kIndicatorA + 2;
    if (i == first) {
        SendLevel(kMirrorPostFaderLeft, v);
        if (mStereo) {
            mRememberedLevel = v;
        } else {
            SendLevel(kMirrorPostFaderMax, v);
            TriggerAt(indicatorC, v);
        }
    } else if (mStereo && i == first + 1) {
        SendLevel(kMirrorPostFaderRight, v);
        const GAIN loudest = std::max(mRememberedLevel, v);
        SendLevel(kMirrorPostFaderMax, loudest);
        TriggerAt(indicatorC, loudest);
    }
}

// The second run of a frame starts 48 values on, so with input 10 selected it is read at 58, and
// at 59 for the stereo partner. `left` and `right` hold the first side of the two runs separately.
void cOstraneMeteringRepeater::MirrorInputLevel(UWORD frame, int i, GAIN v, GAIN& left, GAIN& right)
{
    const int s = mSelectedIndex;
    switch (frame) {
    case FRAME_INPUT_A:
        MirrorPair(i, s, v, kMirrorFirstLeft, kMirrorFirstRight, left, kIndicatorA);
        MirrorPair(i, s + kNumberOfInputs, v, kMirrorSecondLeft, kMirrorSecondRight, right, kIndicatorA + 1);
        break;
    case FRAME_INPUT_B:
        MirrorPostFader(i, s, v);
        break;
    case FRAME_INPUT_PRE:
        // The input's own indicator: the selected input when mono, its partner when stereo.
        MirrorPair(i, s, v, kMirrorPreLeft, kMirrorPreRight, left,
                   static_cast<UWORD>(kFirstInputIndicator + (s + (mStereo ? 1 : 0)) % kNumberOfInputs));
        // The second run yields one mirror point for both sides: mono sends its level as it is,
        // stereo waits for the partner and sends the louder.
        if (i == s + kNumberOfInputs) {
            if (mStereo)
                right = v;
            else
                SendLevel(kMirrorPreFader, v);
        } else if (mStereo && i == s + kNumberOfInputs + 1) {
            SendLevel(kMirrorPreFader, std::max(right, v));
        }
        break;
    case FRAME_INPUT_POST:
        if (i == s)
            SendLevel(kMirrorPostFader, v);
        break;
    case FRAME_INPUT_GR:
        if (i == s)
            SendLevel(kMirrorGateGR, v);
        else if (i == s + kNumberOfInputs)
            SendLevel(kMirrorCompGR, v);
        break;
    default:
        break;
    }
}

// Mix frames are made of runs of 20, except that the first 48 values of FRAME_MIX_A come before
// them. With mix 4 selected, FRAME_MIX_A is read at 52, FRAME_MIX_B at 4, 24 and 44, FRAME_MIX_C
// at 44 and FRAME_MIX_D at 4.
void cOstraneMeteringRepeater::MirrorMixLevel(UWORD frame, int i, GAIN v, GAIN& left)
{
    const int s = mSelectedIndex;
    switch (frame) {
    case FRAME_MIX_A:
        if (i == s + kNumberOfInputs)
            TriggerAt(kIndicatorA, v);
        break;
    case FRAME_MIX_B:
        MirrorPair(i, s, v, kMirrorSecondLeft, kMirrorSecondRight, left, kIndicatorA + 1);
        if (i == s + kNumberOfMixes)
            SendLevel(kMirrorThirdLeft, v);
        else if (mStereo && i == s + kNumberOfMixes + 1)
            SendLevel(kMirrorThirdRight, v);
        MirrorPostFader(i, s + 2 * kNumberOfMixes, v);
        break;
    case FRAME_MIX_C:
        if (i == s + 2 * kNumberOfMixes)
            SendLevel(kMirrorPostFader, v);
        break;
    case FRAME_MIX_D:
        if (i == s)
            SendLevel(kMirrorCompGR, v);
        break;
    default:
        break;
    }
}

// The 80 values are four blocks of 20, each feeding two send and two return indicators. Value 47
// is block 2, offset 7, so it feeds return indicator 4. Offsets without a case feed nothing.
void cOstraneMeteringRepeater::FeedEffectIndicators(int i, GAIN v)
{
    const int k = i / 20;
    const int offset = i % 20;
    switch (offset) {
    case 0:
    case 1:
        TriggerAt(static_cast<UWORD>(kFirstEffectSendIndicator + 2 * k), v);
        break;
    case 3:
    case 4:
        TriggerAt(static_cast<UWORD>(kFirstEffectSendIndicator + 2 * k + 1), v);
        break;
    case 6:
    case 7:
    case 14:
    case 15:
        TriggerAt(static_cast<UWORD>(kFirstEffectReturnIndicator + 2 * k), v);
        if (offset >= 14 && mEffectReturnSelected && mSelectedIndex / 2 == 2 * k)
            TriggerAt(kIndicatorA + 1, v);
        break;
    case 8:
    case 9:
    case 16:
    case 17:
        TriggerAt(static_cast<UWORD>(kFirstEffectReturnIndicator + 2 * k + 1), v);
        // Two selection indexes share one return: value 56 is block 2, offset 16, return 5, and it
        // also feeds the selected channel's indicator when the selected index is 10 or 11.
        if (offset >= 16 && mEffectReturnSelected && mSelectedIndex / 2 == 2 * k + 1)
            TriggerAt(kIndicatorA + 1, v);
        break;
    default:
        break;
    }
}

// Reads 31 levels of set A, 31 of set B, 64 effect meters and one last level, 127 in all. Band 3
// is found at byte 6 for A and byte 68 for B.
void cOstraneMeteringRepeater::HandleBandedFrame(const cVXNetMessage& message)
{
    GAIN loudest = kLowestLevel;
    UBYTE loudestBand = 0;
    for (UWORD band = 0; band < kNumberOfBands; ++band) {
        const GAIN a = message.GetSWORD(static_cast<UWORD>(2 * band));
        const GAIN b = message.GetSWORD(static_cast<UWORD>(2 * (kNumberOfBands + band)));
        SendShortLevel(cMeteringUtility::kFirstBandPointA + band, a);
        SendShortLevel(cMeteringUtility::kFirstBandPointB + band, b);
        const GAIN maximum = std::max(a, b);
        mSummaryMessage.SetSWORD(maximum, static_cast<UWORD>(2 * band));
        // A strict comparison, so the lowest of equally loud bands wins, and band 0 is given when
        // no band is above the lowest level.
        if (maximum > loudest) {
            loudest = maximum;
            loudestBand = static_cast<UBYTE>(band);
        }
    }
    SendByte(kLoudestBandMethod, loudestBand);
    mSummaryMessage.SetUBYTE(loudestBand, 2 * kNumberOfBands);
    mSummaryMessage.SetSource(GetHandle());
    InformEvent(mSummaryMessage);

    // The levels after the two band sets: 64 effect meters, then the last single point.
    const UWORD firstEffectMeter = 2 * kNumberOfBands;
    for (UWORD j = 0; j < kNumberOfEffectMeters; ++j)
        SendShortLevel(cMeteringUtility::kFirstEffectMeterPoint + j,
                       message.GetSWORD(static_cast<UWORD>(2 * (firstEffectMeter + j))));
    SendShortLevel(cMeteringUtility::kLastSinglePoint,
                   message.GetSWORD(static_cast<UWORD>(2 * (firstEffectMeter + kNumberOfEffectMeters))));
}

// The record holds the strip type, its number and its index, one byte each. From these come the
// index and flags that the mirror methods read on each later frame.
void cOstraneMeteringRepeater::HandleSelection(const cVXNetMessage& message)
{
    if (message.GetLength() < kSelectionLength) {
        VX_REPORT_ERROR("Selected channel of %u bytes dropped", message.GetLength());
        return;
    }
    const auto type = static_cast<eChannelStripType>(message.GetUBYTE(0));
    // The old selection is kept for the comparison below, because the fields are overwritten from
    // here on.
    const auto held = std::tuple(mSelectedIndex, mInputSelected, mEffectReturnSelected, mMixSelected, mStereo);
    mSelectedIndex = message.GetUBYTE(2);
    mInputSelected = type == STRIP_INPUT;
    mEffectReturnSelected = type == STRIP_FX_RETURN;
    switch (type) {
    case STRIP_INPUT:
        mMixSelected = false;
        // The link is looked up only when a selection arrives. The same record sent again after
        // the link has changed gives another mStereo and so counts as a new selection.
        mStereo = IsInputPairLinked(mSelectedIndex);
        break;
    case STRIP_MONO_GROUP:
    case STRIP_MONO_AUX:
    case STRIP_MAIN_MC:
    case STRIP_MONO_MATRIX:
    case STRIP_STEREO_GROUP:
    case STRIP_STEREO_AUX:
    case STRIP_MAIN_LR:
    case STRIP_STEREO_MATRIX:
        mSelectedIndex = MixIndexOf(type, message.GetUBYTE(1), mSelectedIndex);
        mMixSelected = true;
        mStereo = type == STRIP_STEREO_GROUP || type == STRIP_STEREO_AUX || type == STRIP_MAIN_LR
            || type == STRIP_STEREO_MATRIX;
        break;
    case STRIP_MONO_WEDGE:
    case STRIP_STEREO_IEM:
        // The monitors keep the record's index.
        mMixSelected = true;
        mStereo = type == STRIP_STEREO_IEM;
        break;
    case STRIP_FX_RETURN:
        mMixSelected = false;
        mStereo = true;
        break;
    default:
        mMixSelected = false;
        mStereo = false;
        break;
    }
    // The selection held again changes nothing: the mirrors keep their levels.
    if (mSelectionKnown
        && held == std::tuple(mSelectedIndex, mInputSelected, mEffectReturnSelected, mMixSelected, mStereo))
        return;
    // Until the first selection has been handled the comparison is skipped, so even one equal to
    // the initial values resets the mirrors.
    mSelectionKnown = true;

    // Clears what the previous channel left behind: no gain reduction, and the reset level for the
    // fader points, until the next frames bring new levels.
    SendLevel(kMirrorGateGR, 0, 1);
    SendLevel(kMirrorCompGR, 0, 1);
    SendLevel(kMirrorPreFader, kResetLevel, 1);
    SendLevel(kMirrorPostFader, kResetLevel, 1);
    SendLevel(kMirrorPostFaderMax, kResetLevel, 1);
    mRememberedLevel = kResetLevel;
    for (UWORD indicator = kIndicatorA; indicator < kIndicatorA + 3; ++indicator) {
        // Put out without waiting for the countdown, and marked so that the next pass tells them
        // as off. The following three indicators do not depend on the selection and are left
        // alone.
        mIndicators[indicator].mCountdown = 0;
        mIndicators[indicator].mSendPending = true;
    }
}

// Only the step from off to on needs telling; a trigger while the indicator is on just restarts
// the hold, so a steady signal causes no further messages.
void cOstraneMeteringRepeater::Trigger(UWORD indicator)
{
    sIndicator& state = mIndicators[indicator];
    if (state.mCountdown == 0)
        state.mSendPending = true;
    state.mCountdown = kIndicatorHold;
}

// The last two groups, eight sends and eight returns, are told in turn: send 0, return 0, send 1
// and so on.
void cOstraneMeteringRepeater::IndicatorPass()
{
    for (UWORD indicator = 0; indicator < kFirstEffectSendIndicator; ++indicator)
        PassIndicator(indicator);
    for (UWORD k = 0; k < 8; ++k) {
        PassIndicator(static_cast<UWORD>(kFirstEffectSendIndicator + k));
        PassIndicator(static_cast<UWORD>(kFirstEffectReturnIndicator + k));
    }
}

// Counts down first and tells afterwards, so an indicator that reaches zero is told as off in the
// same pass. With a hold of n, that is the n-th pass after the last trigger. Clearing mSendPending
// limits each change to one message.
void cOstraneMeteringRepeater::PassIndicator(UWORD indicator)
{
    sIndicator& state = mIndicators[indicator];
    if (state.mCountdown != 0) {
        --state.mCountdown;
        if (state.mCountdown == 0)
            state.mSendPending = true;
    }
    if (state.mSendPending) {
        TellIndicator(indicator, state.mCountdown != 0);
        state.mSendPending = false;
    }
}

// Sets the length anew each time, since the shared message may have been left at one or two bytes
// by another sender.
void cOstraneMeteringRepeater::SendLevel(cParameterMethod method, GAIN level, UBYTE state)
{
    cVXNetMessage& message = PrepareInform(mLevelMessage, method, kLevelMessageLength);
    message.SetSWORD(level, 0);
    message.SetUBYTE(state, 2);
    InformEvent(message);
}

void cOstraneMeteringRepeater::SendShortLevel(cParameterMethod method, GAIN level)
{
    PrepareInform(mLevelMessage, method, kShortLevelLength).SetSWORD(level, 0);
    InformEvent(mLevelMessage);
}

// Sent as a value, unlike the levels, to match the constructor's marking; there is no writer's
// message to compare with, hence the null.
void cOstraneMeteringRepeater::TellIndicator(UWORD indicator, bool on)
{
    PrepareInform(mLevelMessage, Indicator(indicator), 1).SetUBYTE(on ? 1 : 0, 0);
    InformValue(mLevelMessage, nullptr);
}

// For single-byte events: the loudest band and the end of a frame.
void cOstraneMeteringRepeater::SendByte(cParameterMethod method, UBYTE value)
{
    PrepareInform(mLevelMessage, method, 1).SetUBYTE(value, 0);
    InformEvent(mLevelMessage);
}
