/*
 * Turns movement of the surface's hardware rotaries into control values and sends the matching LED
 * counts to the switch and LED driver. Movement comes in through AddRotaryDelta as signed counts,
 * held per hardware rotary until a control's value is read; the read takes the counts, scales them
 * by a step derived from the control's range and clamps the result. A rotary with several
 * functions keeps one child value per function, and only the selected child takes the counts. The
 * touch-screen rotary hands out the raw movement as well as a value. The Enable functions at the
 * end decide which processing rotaries respond and light up.
 */
#include "model/surface/rotaryusbdriver.h"

#include "model/surface/surfacecontrolnames.h"
#include "model/surface/switchledusbdriver.h"
#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"

#include <algorithm>
#include <cstdio>

// The step for one count is 3/256 of the span, rounded, so about 85 counts cross a range. 0x6800
// to 0x9800 spans 12288 and gives 144; 0 to 74 gives 0.87, rounded to 1. An empty or reversed
// range counts as a span of 1 and also gives 1, so a count always moves something. Spans above
// about 21800 are held at 256 and need more counts.
UWORD GetRotaryStep(UWORD lower, UWORD upper)
{
    const int span = upper > lower ? upper - lower : 1;
    const int step = static_cast<int>(span * 3 / 256.0 + 0.5);
    return static_cast<UWORD>(std::clamp(step, 1, 256));
}

UWORD MoveRotaryValue(UWORD value, int delta, UWORD step, UWORD lower, UWORD upper)
{
    // Worked out in a signed type wider than the value, so that a turn down past 0 goes negative
    // and is caught by the lower limit instead of wrapping to a high value. With step 144 and
    // lower limit 26624, one count down from 26624 gives 26480 and returns 26624.
    const long moved = static_cast<long>(value) + static_cast<long>(delta) * step;
    if (moved > upper)
        return upper;
    if (moved < lower)
        return lower;
    return static_cast<UWORD>(moved);
}

// Scales the value to a number of lit LEDs, rounding down, so the last LED lights only at the
// upper limit. With 15 LEDs over 0x8500 to 0xBC00, the midpoint 0xA080 gives 15 * 7040 / 14080 =
// 7. A value of 0 lights none, whatever the range.
UBYTE GetRotaryLEDs(UWORD value, UWORD lower, UWORD upper, UBYTE count)
{
    if (value == 0 || lower == upper || value < lower)
        return 0;
    if (value >= upper)
        return count;
    // The checks above leave lower <= value < upper, so the divisor is never 0.
    return static_cast<UBYTE>(count * (value - lower) / (upper - lower));
}

// Single rotary -------------------------------------------------------------------------------------

cRotaryDriver::cRotaryDriver(const char* name, UWORD lower, UWORD upper, cRotaryUSBDriver& owner, UBYTE rotary,
                             bool enabled, UBYTE ledCount)
    : cContinuousControllerDriver(name, lower, upper, false)
    , mRotary(rotary)
    , mOwner(owner)
    , mValue(lower)
    , mStep(GetRotaryStep(lower, upper))
    , mLEDCount(ledCount)
    , mEnabled(enabled)
{
    // Reaches the owner while the owner may still be under construction; this needs only its
    // switch driver pointer, which is set before any rotary is made.
    if (mEnabled)
        UpdateLEDs();
}

cRotaryDriver::~cRotaryDriver()
{
    // Done here and not left to a base destructor, where virtual calls would no longer reach this
    // class's overrides.
    DestroyAudioObject();
}

// Reading has a side effect: it uses up the pending counts, so a second read straight after
// returns the same value. While disabled the counts are left pending, and SetEnabled discards
// them.
UWORD cRotaryDriver::GetValue()
{
    if (mEnabled) {
        const SBYTE delta = mOwner.TakeRotaryDelta(mRotary);
        if (delta != 0) {
            mValue = MoveRotaryValue(mValue, delta, mStep, GetLower(), GetUpper());
            UpdateLEDs();
        }
    }
    // With the range flag set, the bottom of the range is reported as 0. NewValue clamps a written
    // 0 up to the lower limit, so such a 0 reads back as 0.
    return GetRangeFlag() && mValue == GetLower() ? 0 : mValue;
}

void cRotaryDriver::NewValue(UWORD value)
{
    // std::clamp is undefined when its upper bound is below its lower one; the max turns a
    // reversed range into the single value at the lower limit.
    mValue = std::clamp(value, GetLower(), std::max(GetLower(), GetUpper()));
    if (mEnabled)
        UpdateLEDs();
}

void cRotaryDriver::NewRange(UWORD lower, UWORD upper, bool rangeFlag)
{
    cContinuousControllerDriver::NewRange(lower, upper, rangeFlag);
    // The step depends on the span, so it has to be renewed with each range or the feel of the
    // rotary would stay that of the old one.
    mStep = GetRotaryStep(lower, upper);
}

void cRotaryDriver::SetEnabled(bool enabled)
{
    mEnabled = enabled;
    // Cleared on every call, so turns made while the rotary was disabled do not make the value
    // jump at the first read after enabling.
    mOwner.ClearRotaryDelta(mRotary);
    if (enabled)
        UpdateLEDs();
    else
        mOwner.SetRotaryLEDsOff(mRotary, 0);
}

void cRotaryDriver::UpdateLEDs()
{
    if (mLEDCount == 0 || !mEnabled)
        return;
    mOwner.SetRotaryLEDs(mRotary, GetRotaryLEDs(mValue, GetLower(), GetUpper(), mLEDCount), 0);
}

// Multi-function rotary -----------------------------------------------------------------------------

cMultiCCDriverChild::cMultiCCDriverChild(const char* name, cMultiContinuousControllerDriver& parent, UBYTE index)
    : cContinuousControllerDriver(name, 0, 0xFFFF, false)
    , mParent(parent)
    , mIndex(index)
{
}

cMultiCCDriverChild::~cMultiCCDriverChild()
{
    DestroyAudioObject();
}

// The children share one encoder, so the parent decides whether this child may take its counts.
UWORD cMultiCCDriverChild::GetValue()
{
    return mParent.GetChildValue(mIndex);
}

UWORD cMultiCCDriverChild::ReportedValue() const
{
    return GetRangeFlag() && mValue == GetLower() ? 0 : mValue;
}

void cMultiCCDriverChild::NewValue(UWORD value)
{
    mValue = std::clamp(value, GetLower(), std::max(GetLower(), GetUpper()));
    mParent.UpdateChildLEDs(mIndex);
}

void cMultiCCDriverChild::NewRange(UWORD lower, UWORD upper, bool rangeFlag)
{
    cContinuousControllerDriver::NewRange(lower, upper, rangeFlag);
    // Equal or reversed limits give the smallest step.
    mStep = lower < upper ? GetRotaryStep(lower, upper) : 1;
    // The value stays within the range, as a write would leave it.
    mValue = std::clamp(mValue, lower, std::max(lower, upper));
}

// Changes the stored value only; GetChildValue refreshes the LEDs afterwards.
void cMultiCCDriverChild::Move(int delta)
{
    mValue = MoveRotaryValue(mValue, delta, mStep, GetLower(), GetUpper());
}

cMultiContinuousControllerDriver::cMultiContinuousControllerDriver(const char* name, UBYTE children,
                                                                   const char* selector, cRotaryUSBDriver& owner,
                                                                   UBYTE rotary)
    : cNetObject(name, 1, false, false)
    , mOwner(owner)
    , mRotary(rotary)
    , mEnabled(children, true)
{
    // A value: the function chosen.
    MarkParameterKinds();
    // Names count from 1 and indexes from 0: the first child is named with 1 and is chosen by
    // selection 0.
    for (UBYTE i = 0; i < children; ++i) {
        mChildren.push_back(
            std::make_unique<cMultiCCDriverChild>(sSurfaceControlNames::RotaryChild(name, i + 1).c_str(), *this, i));
    }
    LinkSelectorFrom(selector);
}

cMultiContinuousControllerDriver::~cMultiContinuousControllerDriver()
{
    // The children go first, since each holds a reference to this object and calls into it when
    // read or written.
    mChildren.clear();
    Unregister();
}

// Feeds the selector's parameter 0 into this object's parameter 0. For the channel rotaries the
// selector is the encoder function switch group, whose parameter 0 is its selected index, so key
// index 2 selects child 2.
void cMultiContinuousControllerDriver::LinkSelectorFrom(const char* selector)
{
    AddOptionalParameterLinkingCommand(selector, MethodOf(cParameterIndex(0)), mObjectName,
                                       MethodOf(cParameterIndex(0)), false, 0, 1);
}

void cMultiContinuousControllerDriver::EntrypointMessage(cVXNetMessage& message)
{
    if (message.GetMethod() != kFirstParameterMethod) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!message.HasBytes(0, 1)) {
        VX_REPORT_ERROR("%s: empty function selection", mObjectName);
        return;
    }
    // Stored without a range check: a number past the last child matches no child, so none takes
    // the encoder's counts until a valid selection arrives.
    mSelected = message.GetUBYTE(0);
}

void cMultiContinuousControllerDriver::SetChildRange(UBYTE child, UWORD lower, UWORD upper, bool rangeFlag)
{
    if (child < mChildren.size())
        mChildren[child]->NewRange(lower, upper, rangeFlag);
}

void cMultiContinuousControllerDriver::SetChildLEDCount(UBYTE child, UBYTE count)
{
    if (child < mChildren.size())
        mChildren[child]->mLEDCount = count;
}

// Unlike cRotaryDriver::SetEnabled this need not clear pending counts, because GetChildValue takes
// them for the selected child even when it is disabled.
void cMultiContinuousControllerDriver::SetChildEnabled(UBYTE child, bool on)
{
    if (child >= mChildren.size())
        return;
    mEnabled[child] = on;
    if (on)
        UpdateChildLEDs(child);
    else
        mOwner.SetRotaryLEDsOff(mRotary, child);
}

// Children that are not selected return their stored value and leave the encoder alone; otherwise
// whichever was read first would steal the counts meant for the selected one.
UWORD cMultiContinuousControllerDriver::GetChildValue(UBYTE child)
{
    if (child >= mChildren.size())
        return 0;
    cMultiCCDriverChild& c = *mChildren[child];
    if (child == mSelected) {
        // Taken before the enabled check, so turning a disabled function is discarded rather than
        // saved up for later.
        const SBYTE delta = mOwner.TakeRotaryDelta(mRotary);
        if (mEnabled[child] && delta != 0) {
            c.Move(delta);
            UpdateChildLEDs(child);
        }
    }
    return c.ReportedValue();
}

// The child index goes along as the function number, so the LED driver can tell the functions of
// one rotary apart. A width child with 4 LEDs over 0 to 0x1880 shows 2 at 0x0C40.
void cMultiContinuousControllerDriver::UpdateChildLEDs(UBYTE child)
{
    if (child >= mChildren.size())
        return;
    const cMultiCCDriverChild& c = *mChildren[child];
    if (c.mLEDCount == 0 || !mEnabled[child])
        return;
    mOwner.SetRotaryLEDs(mRotary, GetRotaryLEDs(c.GetStoredValue(), c.GetLower(), c.GetUpper(), UBYTE(c.mLEDCount)),
                         child);
}

// Touch-screen rotary ---------------------------------------------------------------------------------

cContinuousControllerWithDeltaAndInformWatch::cContinuousControllerWithDeltaAndInformWatch(
    const char* name, cContinuousControllerWithDeltaDriver* driver)
    : cContinuousControllerWithDelta(name, driver, kNumberOfParameters)
{
    // The watch flag is a value; the delta stays the base's event.
    MarkParameterKinds();
}

cContinuousControllerWithDeltaAndInformWatch::~cContinuousControllerWithDeltaAndInformWatch() = default;

// Compares the subscriber lists on each tick and tells only a change between none and some.
// Subscribers to the value or the delta count; those to the watch flag itself do not.
void cContinuousControllerWithDeltaAndInformWatch::ActionTick()
{
    cContinuousControllerWithDelta::ActionTick();
    // Whether anybody listens, not how many: a subscriber more or less tells nothing.
    const bool watched = GetNumberOfInformListItems(M_CONTINUOUS_CONTROLLER_VALUE) != 0
                         || GetNumberOfInformListItems(M_CONTINUOUS_CONTROLLER_DELTA) != 0;
    if (watched == mWatched)
        return;
    mWatched = watched;
    cVXNetMessage message;
    PrepareInform(message, M_WATCHED, 1).SetUBYTE(watched ? 1 : 0, 0);
    InformValue(message);
}

// A new subscriber to the watch flag gets its current state at once, since ActionTick speaks only
// when it changes.
void cContinuousControllerWithDeltaAndInformWatch::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod,
                                                                   cParameterMethod parameterMethod)
{
    if (parameterMethod != M_WATCHED) {
        cContinuousControllerWithDelta::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
    cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, 1);
    reply.SetUBYTE(mWatched ? 1 : 0, 0);
    SendNetMessage(reply);
}

cRotaryWithDeltaAndInformWatchDriver::cRotaryWithDeltaAndInformWatchDriver(const char* name, UWORD lower,
                                                                           UWORD upper, cRotaryUSBDriver& owner,
                                                                           UBYTE rotary, bool enabled)
    : cContinuousControllerWithDeltaDriver(name, lower, upper, false, false)
    , mRotary(rotary)
    , mOwner(owner)
    , mValue(lower)
    , mStep(GetRotaryStep(lower, upper))
    , mEnabled(enabled)
{
    // Held to the end of the constructor, so the audio object is both made and stored under the
    // registry lock.
    cRegistryLocker locker;
    mAudioObject = new cContinuousControllerWithDeltaAndInformWatch(name, this);
}

cRotaryWithDeltaAndInformWatchDriver::~cRotaryWithDeltaAndInformWatchDriver()
{
    DestroyAudioObject();
}

// Takes the counts and keeps a copy for GetValue, which never reads the encoder itself. GetDelta
// must therefore be called before GetValue, or the value stands still. It hands out movement even
// when the rotary is disabled.
SWORD cRotaryWithDeltaAndInformWatchDriver::GetDelta()
{
    mKeptDelta = mOwner.TakeRotaryDelta(mRotary);
    return mKeptDelta;
}

UWORD cRotaryWithDeltaAndInformWatchDriver::GetValue()
{
    if (mEnabled && mKeptDelta != 0) {
        mValue = MoveRotaryValue(mValue, mKeptDelta, mStep, GetLower(), GetUpper());
        // Reset so that one movement is applied once: 3 counts at step 209 add 627, and a further
        // GetValue without a new GetDelta adds nothing.
        mKeptDelta = 0;
    }
    return GetRangeFlag() && mValue == GetLower() ? 0 : mValue;
}

void cRotaryWithDeltaAndInformWatchDriver::NewValue(UWORD value)
{
    mValue = std::clamp(value, GetLower(), std::max(GetLower(), GetUpper()));
}

void cRotaryWithDeltaAndInformWatchDriver::NewRange(UWORD lower, UWORD upper, bool rangeFlag)
{
    cContinuousControllerWithDeltaDriver::NewRange(lower, upper, rangeFlag);
    mStep = GetRotaryStep(lower, upper);
}

// USB driver --------------------------------------------------------------------------------------------

namespace {

// Hardware rotary for each strip, both from 0. Within each group of four the numbers run backwards
// (strip 0 is rotary 3, strip 3 is rotary 0), and after strip 19 they jump to the forties, past
// the PEQ rotaries at 28 to 35.
constexpr UBYTE kStripRotaries[28] = { 3,  2,  1,  0,  7,  6,  5,  4,  11, 10, 9,  8,  15, 14,
                                       13, 12, 19, 18, 17, 16, 43, 42, 41, 40, 47, 46, 45, 44 };

// One PEQ band: the word put into its control names, its two hardware rotaries and the limits of
// its frequency. The gain and width limits are the same for the four bands and are set in the
// constructor.
struct sPEQBand
{
    const char* mBand;
    UBYTE mGainRotary;
    UBYTE mFreqWidthRotary;
    UWORD mFreqLower;
    UWORD mFreqUpper;
};

constexpr sPEQBand kPEQBands[4] = {
    { "LF", 28, 32,
      0x29CB, 0x6597 },
    { "LM", 29, 33,
      0x3854, 0x8F63 },
    { "HM", 30, 34,
      0x7D62, 0xD5B5 },
    { "HF", 31, 35,
      0xA162, 0xDD2E },
};

// Indexes into kPEQBands and the PEQ rotary arrays built from it, so they must follow the table's
// order.
constexpr UBYTE kLF = 0;
constexpr UBYTE kLM = 1;
constexpr UBYTE kHM = 2;
constexpr UBYTE kHF = 3;

} // namespace

// A strip of 28 or more gives 0, which is also strip 3's rotary, so the result is meaningful only
// for strips below 28.
UBYTE cRotaryUSBDriver::GetStripRotary(UBYTE strip)
{
    return strip < 28 ? kStripRotaries[strip] : 0;
}

cRotaryUSBDriver::cRotaryUSBDriver(const cKivSurfaceHardwareDiscoveryBase& hardware, cUSBManager* manager,
                                   cSwitchLEDUSBDriver* switches)
    : cUSBDriverBase(manager)
    , mSwitches(switches)
{
    // Capped at the size of the strip table, which is indexed directly below.
    const UBYTE strips = std::min<UBYTE>(hardware.GetTotalNumberOfStrips(), 28);
    for (UBYTE s = 0; s < strips; ++s) {
        char name[64];
        std::snprintf(name, sizeof name, sSurfaceControlNames::kChannelRotaryFormat, s + 1);
        auto rotary = std::make_unique<cMultiContinuousControllerDriver>(
            name, 4, sSurfaceControlNames::kEncoderFunctionSwitchManager, *this, kStripRotaries[s]);
        // One range for each encoder function. Children 2 and 3 have the range flag set and so
        // report 0 at 0x5800.
        rotary->SetChildRange(0, 0x6800, 0x9800, false);
        rotary->SetChildRange(1, 0, 74, false);
        rotary->SetChildRange(2, 0x5800, 0x8A00, true);
        rotary->SetChildRange(3, 0x5800, 0x8A00, true);
        mChannelRotaries.push_back(std::move(rotary));
    }
    // The single processing rotaries start disabled and dark until an Enable function turns them
    // on; the children of the multi-function ones start enabled.
    mPreampGain = std::make_unique<cRotaryDriver>(sSurfaceControlNames::kPreampGainRotary, 0x8500, 0xBC00, *this,
                                                  ROTARY_PREAMP_GAIN, false, 15);
    mHPF = std::make_unique<cRotaryDriver>(sSurfaceControlNames::kHPFRotary, 0x29CB, 0xA162, *this, ROTARY_HPF, false, 15);
    mGateThreshold = std::make_unique<cRotaryDriver>(sSurfaceControlNames::kGateThresholdRotary, 0x3800, 0x8C00, *this,
                                                     ROTARY_GATE_THRESHOLD, false, 15);
    for (UBYTE b = 0; b < 4; ++b)
        mPEQGain[b] = std::make_unique<cRotaryDriver>(
            sSurfaceControlNames::Worded(sSurfaceControlNames::kPEQGainRotaryFormat, kPEQBands[b].mBand).c_str(), 0x7100, 0x8F00, *this,
                                                      kPEQBands[b].mGainRotary, false, 15);
    for (UBYTE b = 0; b < 4; ++b) {
        const sPEQBand& band = kPEQBands[b];
        const std::string freqWidth =
            sSurfaceControlNames::Worded(sSurfaceControlNames::kPEQFreqWidthRotaryFormat, band.mBand);
        const std::string selector = sSurfaceControlNames::Worded(sSurfaceControlNames::kPEQShiftSwitchFormat, band.mBand);
        mPEQFreqWidth[b] = std::make_unique<cMultiContinuousControllerDriver>(freqWidth.c_str(), 2, selector.c_str(),
                                                                              *this, band.mFreqWidthRotary);
        // Child 0 is the frequency and child 1 the width, which the band's shift switch selects.
        // Each has its own LED count because they share one rotary but not one scale.
        mPEQFreqWidth[b]->SetChildLEDCount(0, 15);
        mPEQFreqWidth[b]->SetChildLEDCount(1, 4);
        mPEQFreqWidth[b]->SetChildRange(0, band.mFreqLower, band.mFreqUpper, false);
        mPEQFreqWidth[b]->SetChildRange(1, 0, 0x1880, false);
    }
    mCompThreshold = std::make_unique<cRotaryDriver>(sSurfaceControlNames::kCompThresholdRotary, 0x5200, 0x9200, *this,
                                                     ROTARY_COMP_THRESHOLD, false, 15);
    mCompRatioGain = std::make_unique<cMultiContinuousControllerDriver>(
        sSurfaceControlNames::kCompRatioGainRotary, 2, sSurfaceControlNames::kCompRatioGainShiftSwitch, *this,
        ROTARY_COMP_RATIO_GAIN);
    mCompRatioGain->SetChildLEDCount(0, 15);
    mCompRatioGain->SetChildLEDCount(1, 11);
    mCompRatioGain->SetChildRange(0, 0, 0x2880, false);
    mCompRatioGain->SetChildRange(1, 0x6E00, 0x9200, false);
    mTFT = std::make_unique<cRotaryWithDeltaAndInformWatchDriver>(sSurfaceControlNames::kTFTRotary, 0x39A7, 0x7F77, *this,
                                                                  ROTARY_TFT, true);
    // Joins the manager only now, when all the rotaries exist.
    AddToManager(kPriority, kPollPeriod);
    SetPollDue();
    ServiceUSBManager();
    // Drops anything counted so far, so every control starts from its initial value.
    for (std::atomic<SBYTE>& delta : mDeltas)
        delta.store(0);
}

cRotaryUSBDriver::~cRotaryUSBDriver()
{
    // Done before the members are destroyed, so the manager has let go of this driver by the time
    // its rotaries disappear.
    RemoveFromManager();
}

void cRotaryUSBDriver::AddRotaryDelta(UBYTE rotary, int delta)
{
    if (rotary >= kNumberOfHardwareRotaries)
        return;
    std::atomic<SBYTE>& pending = mDeltas[rotary];
    SBYTE current = pending.load();
    SBYTE next;
    // Adds without a lock and saturates instead of wrapping: 120 pending plus 20 gives 127, where
    // a wrapped byte would reverse the direction. If another thread changed the counter, the
    // failed exchange reloads current and the sum is redone.
    do {
        next = static_cast<SBYTE>(std::clamp(current + delta, -128, 127));
    } while (!pending.compare_exchange_weak(current, next));
}

SBYTE cRotaryUSBDriver::TakeRotaryDelta(UBYTE rotary)
{
    // Reading and zeroing are one atomic step, so a count added in between cannot be lost.
    return rotary < kNumberOfHardwareRotaries ? mDeltas[rotary].exchange(0) : 0;
}

void cRotaryUSBDriver::ClearRotaryDelta(UBYTE rotary)
{
    if (rotary < kNumberOfHardwareRotaries)
        mDeltas[rotary].store(0);
}

void cRotaryUSBDriver::SetRotaryLEDs(UBYTE rotary, UBYTE leds, UBYTE function)
{
    if (mSwitches)
        mSwitches->SetProcessingRotaryLEDs(rotary, leds, function);
}

void cRotaryUSBDriver::EnablePreAmpRotary(bool on)
{
    mPreampGain->SetEnabled(on);
}

void cRotaryUSBDriver::EnableHPFRotary(bool on)
{
    mHPF->SetEnabled(on);
}

void cRotaryUSBDriver::EnableGateRotary(bool on)
{
    mGateThreshold->SetEnabled(on);
}

void cRotaryUSBDriver::EnableCompressorRotaries(bool on)
{
    mCompThreshold->SetEnabled(on);
    mCompRatioGain->SetChildEnabled(0, on);
    mCompRatioGain->SetChildEnabled(1, on);
}

void cRotaryUSBDriver::EnablePEQLFGain(bool on)
{
    mPEQGain[kLF]->SetEnabled(on);
}

void cRotaryUSBDriver::EnablePEQHFGain(bool on)
{
    mPEQGain[kHF]->SetEnabled(on);
}

// Touches the width function only; the same rotary's frequency belongs to EnablePEQRotaries.
void cRotaryUSBDriver::EnablePEQLFWidth(bool on)
{
    mPEQFreqWidth[kLF]->SetChildEnabled(1, on);
}

void cRotaryUSBDriver::EnablePEQHFWidth(bool on)
{
    mPEQFreqWidth[kHF]->SetChildEnabled(1, on);
}

// Turning on covers the two middle bands and every band's frequency, but leaves LF and HF gain and
// width to their own functions, as these depend on the band type. Turning off includes those four
// too, so they must be enabled after such a call, not before.
void cRotaryUSBDriver::EnablePEQRotaries(bool on)
{
    if (!on) {
        mPEQGain[kLF]->SetEnabled(false);
        mPEQGain[kHF]->SetEnabled(false);
    }
    mPEQGain[kLM]->SetEnabled(on);
    mPEQGain[kHM]->SetEnabled(on);
    for (auto& rotary : mPEQFreqWidth)
        rotary->SetChildEnabled(0, on);
    mPEQFreqWidth[kLM]->SetChildEnabled(1, on);
    mPEQFreqWidth[kHM]->SetChildEnabled(1, on);
    if (!on) {
        mPEQFreqWidth[kLF]->SetChildEnabled(1, false);
        mPEQFreqWidth[kHF]->SetChildEnabled(1, false);
    }
}
