// The delay programs (two-tap, two-tap with sub-sampling, stereo, tap-tempo, bucket-brigade) and
// the tape echo.
#include "model/fx/fxeffecthandlers.h"
#include "model/fx/fxvaluelookups.h"
#include "model/fx/fxtaputility.h"
#include "net/core/coefflookup.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// The longest tap the tap-tempo and bucket-brigade lines hold (2700 ms).
constexpr ULONG kLongestTap = 129600;
// Sub-sampling: factor 1 up to this offset, 2 up to twice it.
constexpr ULONG kSubSampleLimit = 32640;
// Twice kSubSampleLimit, so that an offset divided by its factor stays within the same range:
// 65280 / 2 = 32640.
constexpr ULONG kSubSampleMax = 65280;

// The regeneration levels are shared with the panels.
using fxlookup::kRegeneration;

// The values must keep their order and stay contiguous within the tap-tempo, bucket-brigade and
// echo groups. The processors accept those groups by comparing with the first and last value, and
// DelayChange loops over the tap-tempo range to clear its pending flags.
enum eDelayType : ULONG
{
    DL_DELAY_LEFT = 23,
    DL_DELAY_RIGHT = 24,
    DL_DELAY_MODE = 25,
    DL_DELAY_REGEN = 26,
    DL_DELAY_WIDTH = 27,
    DL_DLY_LINK = 32,
    DL_SUB_TS_LEFT = 45,
    DL_SUB_TS_RIGHT = 46,
    DL_STEREO_LEFT = 91,
    DL_STEREO_RIGHT = 92,
    DL_LOCK_GLOBAL = 180,
    DL_BB_DELAY = 181,
    DL_BB_REGEN = 182,
    DL_BB_WIDTH = 183,
    DL_BB_LINK = 184,
    DL_BB_IN_HPF = 185,
    DL_BB_IN_LPF = 186,
    DL_BB_HF_DAMP = 187,
    DL_BB_LF_DAMP = 188,
    DL_BB_NOTE = 189,
    DL_BB_BPM_MODE = 190,
    DL_BB_DIST_MODE = 191,
    DL_BB_EQ_MODE = 192,
    DL_BB_NOTE_MODE = 193,
    DL_TAP_DELAY = 194,
    DL_TAP_MODE = 195,
    DL_TAP_REGEN = 196,
    DL_TAP_WIDTH = 197,
    DL_TAP_IN_HPF = 198,
    DL_TAP_IN_LPF = 199,
    DL_TAP_DAMP_FREQ = 200,
    DL_TAP_DAMP_SLOPE = 201,
    DL_TAP_LINK = 202,
    DL_TAP_NOTE = 203,
    DL_TAP_BPM_MODE = 204,
    DL_TAP_NOTE_MODE = 205,
    DL_ECHO_INPUT_GAIN = 206,
    DL_ECHO_REPEAT_RATE = 207,
    DL_ECHO_MODE_SELECT = 208,
    DL_ECHO_INTENSITY = 209,
    DL_ECHO_BASS = 210,
    DL_ECHO_TREBLE = 211,
    DL_ECHO_VOLUME = 212,
    DL_ECHO_NOISE = 213,
};

// The step is an index into the shared table and not a level in itself; the table entry is what
// goes through the gain conversion. The two-tap, stereo, tap-tempo and bucket-brigade delays come
// through here, so equal steps give them equal words.
ULONG RegenerationWord(int step)
{
    return FXGainWord(FXTableEntry(kRegeneration, step));
}


// Used where the parameter carries a coded time, which has to be decoded to seconds first. The
// plain two-tap delay does not use it, since its parameter is a step that is multiplied by 48.
ULONG TimeCodeSamples(UWORD code)
{
    return FXSecondsToSamples(UWORDToTime(code));
}

// A tap of a tempo-lockable delay: the note of the tempo given by the tap's delay value in BPM
// mode, else the delay value in milliseconds.
ULONG TapSamples(UWORD delay, UWORD note, bool bpmMode)
{
    // Outside BPM mode the note has no influence, whatever value it holds.
    if (!bpmMode)
        return cFXTapUtility::MsToSamples(delay);
    // In BPM mode the same delay parameter is read as a tempo, so it has to become a period in
    // milliseconds before the note can scale it.
    const UWORD tempo = cFXTapUtility::TempoToPeriodMs(delay);
    const int step = FXStep(note);
    // A negative step is raised to 0 before the cast, because -1 as a UBYTE would become 255.
    return cFXTapUtility::MsToSamples(cFXTapUtility::BPMToMs(tempo, static_cast<UBYTE>(step < 0 ? 0 : step)));
}

// Turns the word numbers of one program's layout into addresses, so that RunDelayCrossfade can
// work on a tap without knowing which program it belongs to. The arguments a and b are P words
// that both end up holding the tap's length, and crossfade is a C word.
sFXDelayCrossfadeTap CrossfadeTap(const cFXWords& w, ULONG length, ULONG a, ULONG b, ULONG crossfade)
{
    sFXDelayCrossfadeTap tap;
    tap.mLength = length;
    tap.mPointerA = w.PAddr(a);
    tap.mPointerB = w.PAddr(b);
    tap.mCrossfadeWord = w.CAddr(crossfade);
    return tap;
}

// For layouts that hold a tap's length in two more adjacent P words, starting at first. The stereo
// and tap-tempo delays need this; the plain two-tap delay has no such words and does not call it.
void AddFeedbackPointers(const cFXWords& w, sFXDelayCrossfadeTap& tap, ULONG first)
{
    tap.mFeedbackPointers[0] = w.PAddr(first);
    tap.mFeedbackPointers[1] = w.PAddr(first + 1);
    tap.mFeedbackPointerCount = 2;
}

// C words 4 and 5 sit at the same place in the two-tap, stereo and tap-tempo layouts, so they are
// fixed here. The sub-sampling delay keeps its pair in words 7 and 8 and has its own function.
void SetFeedbackSelect(const cFXWords& w, sFXDelayCrossfade& crossfade, bool delayModeOn)
{
    crossfade.mFeedbackSelect[0] = w.CAddr(4);
    crossfade.mFeedbackSelect[1] = w.CAddr(5);
    crossfade.mDelayModeOn = delayModeOn;
}

// Called once a time change has been carried through. Clearing earlier would lose the mark that
// the change still has to be completed.
void ClearAll(const cFXWords& w, std::initializer_list<std::pair<ULONG, ULONG>> slotWords)
{
    for (const auto& [type, subType] : slotWords)
        w.Manager().ClearParameterPending(type, subType);
}

// --- Two-tap delay --------------------------------------------------------------------------

void StdDelayTimeChange(const cFXWords& w)
{
    cFXManagerNetObject& m = w.Manager();
    // The step counts milliseconds at 48 samples each, so 500 gives 24000. Negative steps become 0
    // first, since converting them to ULONG would give a huge length.
    const ULONG left = static_cast<ULONG>(std::max(0, FXStep(m.GetParameterValue(DL_DELAY_LEFT, 0)))) * 48;
    const bool linked = FXSwitchOn(m.GetParameterValue(DL_DLY_LINK, 0));
    // With the link on, the right tap copies the left length and its own parameter is not read.
    const ULONG right =
        linked ? left : static_cast<ULONG>(std::max(0, FXStep(m.GetParameterValue(DL_DELAY_RIGHT, 0)))) * 48;
    sFXDelayCrossfade crossfade;
    crossfade.mTaps[0] = CrossfadeTap(w, left, 0, 1, 0);
    crossfade.mTaps[1] = CrossfadeTap(w, right, 2, 3, 1);
    SetFeedbackSelect(w, crossfade, FXSwitchOn(m.GetParameterValue(DL_DELAY_MODE, 0)));
    // The pending flags are cleared only when the crossfade reports that it is done. Until then
    // they stay set, for the link and mode as well as for the two times.
    if (w.Driver().RunDelayCrossfade(crossfade))
        ClearAll(w, { { DL_DELAY_LEFT, 0 }, { DL_DELAY_RIGHT, 0 }, { DL_DELAY_MODE, 0 }, { DL_DLY_LINK, 0 } });
}

// --- Two-tap delay with sub-sampling ---------------------------------------------------------

void SubTsSelectFeedback(const cFXWords& w, ULONG o, ULONG d, bool delayModeOn)
{
    // Both words are cleared before one is set, so exactly one of them is at full scale
    // afterwards.
    w.C(7, 0);
    w.C(8, 0);
    // Delay mode on picks the shorter tap, off the longer one. With o = 4800 and d = 9600, on sets
    // word 7 and off sets word 8. Equal offsets set word 8 in both modes, as neither comparison is
    // strictly true.
    const bool first = delayModeOn ? o < d : d < o;
    w.C(first ? 7 : 8, kFXWordFullScale);
}

// P word 5 holds the factor, and C words 0 and 1 are switches for factor 1 and factor 2. Another
// factor would leave both switches at 0, so callers bring the rate into the range 1 to 2 first.
void SubTsRouting(const cFXWords& w, UBYTE rate)
{
    w.P(5, rate);
    w.C(0, rate == 1 ? kFXWordFullScale : 0);
    w.C(1, rate == 2 ? kFXWordFullScale : 0);
}

void StdDelaySubTsTime(const cFXWords& w)
{
    // One time change is spread over several calls, with the driver's ramp state telling which
    // step is due. The first and second steps return early; only the finish step and the unramped
    // default reach the common tail that updates the remaining words and clears the pending flags.
    cFXManagerNetObject& m = w.Manager();
    cFXManagerDriver& driver = w.Driver();
    const bool linked = FXSwitchOn(m.GetParameterValue(DL_DLY_LINK, 0));
    const bool delayModeOn = FXSwitchOn(m.GetParameterValue(DL_DELAY_MODE, 0));
    const ULONG o = TimeCodeSamples(m.GetParameterValue(DL_SUB_TS_LEFT, 0));
    const ULONG d = linked ? o : TimeCodeSamples(m.GetParameterValue(DL_SUB_TS_RIGHT, 0));
    // Both taps run at one factor, so the longer one decides. Offsets of 20000 and 40000 need
    // factor 2 and are written as 10000 and 20000.
    const ULONG longest = linked ? o : std::max(o, d);
    UBYTE needed = longest <= kSubSampleLimit ? 1 : 2;
    if (longest > kSubSampleMax) {
        VX_REPORT_ERROR("Out of bounds Delay Offset %d", static_cast<int>(longest));
        needed = 2;
    }
    // In the first step this is still the old factor, which is compared with the needed one. In
    // the later steps it is the factor that the first step stored.
    UBYTE rate = driver.GetSubSampleRate();
    switch (driver.NewOffsetRampState()) {
    case RAMP_STATE_FIRST:
        // With the factor unchanged, only one pointer of each tap moves in this step, words 0 and
        // 2, together with full scale in crossfade words 3 and 4. Pointers 1 and 3 keep the old
        // offsets until the second step.
        if (needed == rate) {
            driver.SetRateChangePending(false);
            w.P(0, o / rate);
            w.P(2, d / rate);
            w.C(3, kFXWordFullScale);
            w.C(4, kFXWordFullScale);
        } else {
            // A new factor cannot be faded to, as it changes the routing and the meaning of the
            // offsets together. This step only mutes, stores the factor and marks the change; the
            // pointers follow in the second step.
            driver.SetRateChangePending(true);
            driver.MuteOutput();
            driver.SetSubSampleRate(needed);
        }
        return;
    case RAMP_STATE_SECOND:
        // The factor divides the offsets below, so 0 must not get through, and a value above 2 has
        // no routing switch.
        if (rate == 0 || rate > 2) // a factor the first step never set
            rate = needed;
        // The program is halted before the routing and pointers are replaced, so it does not run
        // with the old factor on the new offsets. It starts again in the finish step.
        if (driver.IsRateChangePending()) {
            w.StopRunning();
            SubTsRouting(w, rate);
            w.P(0, o / rate);
            w.P(2, d / rate);
            w.CYX(3, kFXWordFullScale);
            w.CYX(4, kFXWordFullScale);
        }
        // Now the other pointer of each tap gets the new offset and the crossfade words go back to
        // 0. This restores the resting state, with both pointers of a tap equal, from which the
        // next change can start.
        w.P(1, o / rate);
        w.P(3, d / rate);
        w.C(3, 0);
        w.C(4, 0);
        return;
    case RAMP_STATE_FINISH:
        if (rate == 0 || rate > 2)
            rate = needed;
        // The pending mark is what tells this step that the second one stopped the program, so the
        // restart belongs to this branch only. FinishParameterChange below runs for both kinds of
        // change.
        if (driver.IsRateChangePending()) {
            driver.SetRateChangePending(false);
            m.EndParameterChange();
            w.StartRunning();
        }
        m.FinishParameterChange();
        break;
    // No ramp is in progress, so the factor, the routing and both pointers of each tap are written
    // in one go, ending in the same resting state as a completed ramp.
    default:
        rate = needed;
        driver.SetSubSampleRate(rate);
        SubTsRouting(w, rate);
        w.P(0, o / rate);
        w.P(1, o / rate);
        w.P(2, d / rate);
        w.P(3, d / rate);
        w.C(3, 0);
        w.C(4, 0);
        break;
    }
    // Words 6 to 9 hold each offset twice. They are reached only from the finish step and the
    // default, so they keep the old offsets while a ramp is still under way.
    w.P(6, o / rate);
    w.P(7, o / rate);
    w.P(8, d / rate);
    w.P(9, d / rate);
    SubTsSelectFeedback(w, o, d, delayModeOn);
    ClearAll(w, { { DL_SUB_TS_LEFT, 0 }, { DL_SUB_TS_RIGHT, 0 }, { DL_DELAY_MODE, 0 }, { DL_DLY_LINK, 0 } });
}

// --- Stereo delay ------------------------------------------------------------------------------

void StereoDelayTimeChange(const cFXWords& w)
{
    cFXManagerNetObject& m = w.Manager();
    const ULONG left = TimeCodeSamples(m.GetParameterValue(DL_STEREO_LEFT, 0));
    const bool linked = FXSwitchOn(m.GetParameterValue(DL_DLY_LINK, 0));
    const ULONG right = linked ? left : TimeCodeSamples(m.GetParameterValue(DL_STEREO_RIGHT, 0));
    sFXDelayCrossfade crossfade;
    // The pointer pairs are words 1, 2 and 4, 5 because words 0 and 3 hold the memory bases set by
    // DelayConstants. The feedback copies of the two lengths begin at words 8 and 10.
    crossfade.mTaps[0] = CrossfadeTap(w, left, 1, 2, 0);
    crossfade.mTaps[1] = CrossfadeTap(w, right, 4, 5, 1);
    AddFeedbackPointers(w, crossfade.mTaps[0], 8);
    AddFeedbackPointers(w, crossfade.mTaps[1], 10);
    SetFeedbackSelect(w, crossfade, FXSwitchOn(m.GetParameterValue(DL_DELAY_MODE, 0)));
    if (w.Driver().RunDelayCrossfade(crossfade))
        ClearAll(w, { { DL_STEREO_LEFT, 0 }, { DL_STEREO_RIGHT, 0 }, { DL_DELAY_MODE, 0 }, { DL_DLY_LINK, 0 } });
}

void DelayConstants(const cFXWords& w)
{
    w.ProgramFlag(0);
    w.TList(0, { w.Parity(), w.Driver().GetYAuxBase(), 0, 0, 0, w.Buffer(3), w.Buffer(4), 0, 0, 0, 0, 0, 0 });
    const ULONG base1 = w.Driver().GetSDRAMBase1();
    const ULONG base2 = w.Driver().GetSDRAMBase2();
    // Words 0, 3, 6 and 7 are memory bases. Words 1, 2, 4 and 5 are the tap pointers and 8 to 11
    // the feedback pointers, so these positions must match the numbers used in
    // StereoDelayTimeChange.
    w.PList(0, { base1, 768, 4096, base2, 2816, 0x6000, base1, base2, 4096, 4096, 0x6000, 0x6000 });
    w.CList(0, { 0, 0, kFXWordFullScale, 0, 0, 0, 0 });
}

// --- Tap-tempo delay -----------------------------------------------------------------------------

void DelayChange(const cFXWords& w)
{
    // Any tap-tempo parameter leads to a full rewrite. Filters, width and regeneration are set
    // before the crossfade is run, so they take effect whether or not it completes in this call.
    cFXManagerNetObject& m = w.Manager();
    m.SetPEQFreq(0, m.GetParameterValue(DL_TAP_IN_HPF, 0));
    m.SetPEQFreq(1, m.GetParameterValue(DL_TAP_IN_LPF, 0));
    m.SetPEQFreq(2, m.GetParameterValue(DL_TAP_DAMP_FREQ, 0));
    // The slope step becomes a cut at 256 units per dB: step 6 gives -1536, which is -6 dB.
    m.SetPEQGain(2, SWORDToUWORD(static_cast<SWORD>(-256 * FXStep(m.GetParameterValue(DL_TAP_DAMP_SLOPE, 0)))));
    FXWriteWidth(w, FXStep(m.GetParameterValue(DL_TAP_WIDTH, 0)), 2, 3);
    w.C(6, RegenerationWord(FXStep(m.GetParameterValue(DL_TAP_REGEN, 0))));

    const bool bpm = FXSwitchOn(m.GetParameterValue(DL_TAP_BPM_MODE, 0));
    const ULONG tap1 = TapSamples(m.GetParameterValue(DL_TAP_DELAY, IFX_SUB_DELAY_TAP_1),
                                  m.GetParameterValue(DL_TAP_NOTE, IFX_SUB_DELAY_TAP_1), bpm);
    // The link copies the finished length, so tap 2's own delay and note are ignored. BPM mode is
    // a single switch for both taps.
    const ULONG tap2 = FXSwitchOn(m.GetParameterValue(DL_TAP_LINK, 0))
                           ? tap1
                           : TapSamples(m.GetParameterValue(DL_TAP_DELAY, IFX_SUB_DELAY_TAP_2),
                                        m.GetParameterValue(DL_TAP_NOTE, IFX_SUB_DELAY_TAP_2), bpm);
    sFXDelayCrossfade crossfade;
    crossfade.mTaps[0] = CrossfadeTap(w, tap1, 1, 2, 0);
    crossfade.mTaps[1] = CrossfadeTap(w, tap2, 4, 5, 1);
    // A tap longer than the line is flagged as not to be written. The check is made per tap, so a
    // too long tap 2 does not hold back tap 1.
    crossfade.mTaps[0].mWrite = tap1 <= kLongestTap;
    crossfade.mTaps[1].mWrite = tap2 <= kLongestTap;
    AddFeedbackPointers(w, crossfade.mTaps[0], 8);
    AddFeedbackPointers(w, crossfade.mTaps[1], 10);
    SetFeedbackSelect(w, crossfade, FXSwitchOn(m.GetParameterValue(DL_TAP_MODE, 0)));
    if (!w.Driver().RunDelayCrossfade(crossfade))
        return;
    // Delay and note exist once per tap and have two pending flags each; the other types in the
    // range use subtype 0. DL_TAP_NOTE_MODE lies just beyond the loop and is not cleared here.
    for (ULONG type = DL_TAP_DELAY; type <= DL_TAP_BPM_MODE; ++type) {
        if (type == DL_TAP_DELAY || type == DL_TAP_NOTE) {
            m.ClearParameterPending(type, IFX_SUB_DELAY_TAP_1);
            m.ClearParameterPending(type, IFX_SUB_DELAY_TAP_2);
        } else {
            m.ClearParameterPending(type, 0);
        }
    }
}

// --- Bucket brigade -----------------------------------------------------------------------------

void BBEqualiserMode(cFXManagerNetObject& m, UBYTE band, int step, bool highSide)
{
    // Gains are in 1/256 dB, so step 0 gives about -0.19 dB and step 1 -0.75 dB, on the filter
    // type for the given side. Step 2 changes the filter type and sets 0x8000, which is 0 dB.
    // Another step leaves the band as it was.
    switch (step) {
    case 0:
    case 1:
        m.SetPEQType(band, highSide ? 2 : 1);
        m.SetPEQGain(band, SWORDToUWORD(static_cast<SWORD>(step == 0 ? -48 : -192)));
        break;
    case 2:
        m.SetPEQType(band, highSide ? 3 : 4);
        m.SetPEQGain(band, 0x8000);
        break;
    default:
        break;
    }
}

// Handles a change of any bucket-brigade parameter by taking and writing them all. Unlike the
// other delays it does not use the driver's crossfade; the new lengths are written directly.
void BBDelayChange(const cFXWords& w)
{
    cFXManagerNetObject& m = w.Manager();
    m.SetPEQFreq(0, w.Take(DL_BB_IN_HPF));
    m.SetPEQFreq(1, w.Take(DL_BB_IN_LPF));
    m.SetPEQFreq(2, w.Take(DL_BB_HF_DAMP));
    m.SetPEQFreq(3, w.Take(DL_BB_LF_DAMP));
    // The tap subtypes of the EQ mode stand for filter bands here: tap 1 sets band 3, which has
    // the LF damping frequency, and tap 2 sets band 2, which has the HF damping frequency.
    BBEqualiserMode(m, 3, w.TakeStep(DL_BB_EQ_MODE, IFX_SUB_BB_TAP_1), false);
    BBEqualiserMode(m, 2, w.TakeStep(DL_BB_EQ_MODE, IFX_SUB_BB_TAP_2), true);
    FXWriteWidth(w, w.TakeStep(DL_BB_WIDTH), 3, 4);
    w.C(2, RegenerationWord(w.TakeStep(DL_BB_REGEN)));

    const bool bpm = w.TakeSwitch(DL_BB_BPM_MODE);
    // Both taps' values are taken before the link is looked at, so tap 2's parameters are consumed
    // even when the link makes them unused.
    const UWORD delay1 = w.Take(DL_BB_DELAY, IFX_SUB_BB_TAP_1);
    const UWORD delay2 = w.Take(DL_BB_DELAY, IFX_SUB_BB_TAP_2);
    const UWORD note1 = w.Take(DL_BB_NOTE, IFX_SUB_BB_TAP_1);
    const UWORD note2 = w.Take(DL_BB_NOTE, IFX_SUB_BB_TAP_2);
    const ULONG k = TapSamples(delay1, note1, bpm);
    const ULONG l = w.TakeSwitch(DL_BB_LINK) ? k : TapSamples(delay2, note2, bpm);
    // A length beyond the line is not written, and the pointer keeps its previous value.
    if (k <= kLongestTap)
        w.P(0, k);
    if (l <= kLongestTap)
        w.P(3, l);
    w.P(18, k);
    w.P(19, k);
    w.P(20, l);
    w.P(21, l);
    // One of the two words ends at full scale: word 0 when the second tap is strictly shorter,
    // else word 1. Equal lengths, as with the link on, choose word 1.
    w.C(0, 0);
    w.C(1, 0);
    w.C(l < k ? 0 : 1, kFXWordFullScale);
    const int distMode = w.TakeStep(DL_BB_DIST_MODE);
    // The two fractions are a matched pair whose product is the same in both modes: 0.4 x 0.3125 =
    // 0.8 x 0.15625 = 0.125. Changing one alone would break that balance. Other modes leave both
    // words untouched.
    if (distMode == 0 || distMode == 1) {
        w.C(5, FXFractionWord(distMode == 0 ? 0.4 : 0.8));
        w.C(6, FXFractionWord(distMode == 0 ? 0.3125 : 0.15625));
    }
}

// --- Echo ----------------------------------------------------------------------------------------

constexpr UWORD kEchoHeadGains[11] = { 0x8000, 0x8000, 0x8000, 0x8100, 0x8100, 0x8100,
                                       0x8100, 0x8200, 0x8200, 0x8300, 0x8300 };
using fxlookup::kEchoToneGains;
// Indexed by mode - 1, with one column per head: rows 0 to 2 play one head at full level, rows 3
// to 5 two heads at 0.8, and row 6 all three at 0.8.
constexpr float kEchoHeadLevels[7][3] = {
    { 1.0f, 0, 0 }, { 0, 1.0f, 0 }, { 0, 0, 1.0f }, { 0.8f, 0.8f, 0 }, { 0, 0.8f, 0.8f }, { 0.8f, 0, 0.8f },
    { 0.8f, 0.8f, 0.8f },
};
using fxlookup::kEchoIntensity;
// 2^23 - 1, the largest positive value of a signed 24-bit word.
constexpr double kEchoFullScale = 8388607.0;

// Truncates towards zero, so 0.5 gives 4194303. The detour through SLONG keeps negative values
// defined, since converting a negative floating-point number straight to unsigned is not. Nothing
// is clamped, so the value should lie between -1 and 1.
ULONG EchoWord(double value)
{
    return static_cast<ULONG>(static_cast<SLONG>(std::trunc(value * kEchoFullScale)));
}

// 48 x the head's milliseconds, truncated and taken as 16-bit.
ULONG EchoHead(float ms)
{
    return static_cast<ULONG>(48 * static_cast<SWORD>(static_cast<int>(std::trunc(ms))));
}

void EchoChange(const cFXWords& w)
{
    cFXManagerNetObject& m = w.Manager();
    // The clamp is needed for more than the formulas: r / 10 indexes the 11 entries of
    // kEchoHeadGains, and 100 reaches the last one.
    const int r = std::clamp(w.TakeStep(DL_ECHO_REPEAT_RATE), 0, 100);
    // x runs from -100 at the lowest repeat rate to 0 at the highest, so the constants in the
    // formulas below are the values at the highest rate.
    const float x = static_cast<float>(r - 100);
    // The frequency rises with the repeat rate, from 1500 Hz at 0 to 7000 Hz at 100.
    m.SetPEQFreq(3, FrequencyToUWORD(55.0 * r + 1500.0));
    m.SetPEQFreq(2, FrequencyToUWORD(200.0));
    // The same gain goes to bands 4 and 6 and moves in steps of ten: a rate of 95 uses entry 9,
    // 0x8300, which is +3 dB at 256 units per dB.
    m.SetPEQGain(4, kEchoHeadGains[r / 10]);
    m.SetPEQGain(6, kEchoHeadGains[r / 10]);
    m.SetPEQGain(0, FXTableEntry(kEchoToneGains, w.TakeStep(DL_ECHO_BASS)));
    m.SetPEQGain(1, FXTableEntry(kEchoToneGains, w.TakeStep(DL_ECHO_TREBLE)));

    // At the highest rate the heads sit at 60, 117 and 176 ms, giving 2880, 5616 and 8448 samples.
    // At rate 0 they move out to about 165, 324 and 487 ms.
    w.P(0, EchoHead(60.0f - 1.05f * x));
    w.P(3, EchoHead(117.0f - 2.07f * x));
    w.P(6, EchoHead(176.0f - 3.11f * x));
    const std::uint64_t rate = 42800872ull * static_cast<std::uint64_t>(r) + 15360000ull;
    w.P(10, static_cast<ULONG>(rate & 0xFFFFFFFFull));
    w.P(11, 17458);
    // A one-pole smoothing coefficient with a time constant of 480 samples, or 10 ms at 48 samples
    // per ms. It comes to 17458, the same value that word 11 gets as a constant.
    w.P(12, EchoWord(1.0 - std::exp(-1.0 / 480.0)));
    w.P(13, 0);

    const int mode = w.TakeStep(DL_ECHO_MODE_SELECT);
    // A mode outside 1 to 7 sets all three head levels to 0 and does not touch the table.
    for (ULONG head = 0; head < 3; ++head)
        w.C(head, mode >= 1 && mode <= 7 ? EchoWord(kEchoHeadLevels[mode - 1][head]) : 0);
    const float intensity = FXTableEntry(kEchoIntensity, w.TakeStep(DL_ECHO_INTENSITY));
    // The table entry is a level in dB. The divisor is 10^(12/20), so +12 dB would give full scale
    // and 0 dB gives about 0.25.
    w.C(3, EchoWord(std::pow(10.0, intensity / 20.0) / 3.9810717));
    w.C(4, EchoWord(FXTransientGainMap(w.TakeStep(DL_ECHO_INPUT_GAIN))));
    w.C(5, EchoWord(FXTransientGainMap(w.TakeStep(DL_ECHO_VOLUME))));
    const bool noise = w.TakeSwitch(DL_ECHO_NOISE);
    w.C(6, noise ? 0 : kFXWordFullScale);
    w.C(7, noise ? kFXWordFullScale : 0);
    // Runs against the repeat rate: 0.8 at rate 0 down to 0.5 at rate 100.
    w.C(15, EchoWord(0.5f - 0.003f * x));
    w.C(17, 0xD675);
}

// The pointer table common to the bucket-brigade delay and the echo, whose constant
// initialisations both begin with it.
void TapLinePointerTable(const cFXWords& w)
{
    w.ProgramFlag(0);
    w.TList(0, { w.Parity(), w.Driver().GetYAuxBase(), 0, w.Buffer(2), 0, w.Buffer(3), w.Buffer(4), w.Buffer(5),
                 w.Buffer(6), 0, 0, 0, 0 });
}

} // namespace

// --- Constant initialisations ---------------------------------------------------------------------

void StdDelayConstIni(cFXManagerDriver& driver)
{
    const cFXWords w(driver);
    driver.WriteStandardPointerTable();
    // These are starting values for the two pointer pairs that StdDelayTimeChange crossfades
    // later. In the C list, word 4 at full scale and word 5 at 0 preset the feedback choice, and
    // word 6 starts the regeneration at 0.
    w.PList(0, { 768, 4096, 2816, 0x6000 });
    w.CList(0, { 0, 0, kFXWordFullScale, 0, kFXWordFullScale, 0, 0 });
}

void StdDelaySubTsConstIni(cFXManagerDriver& driver)
{
    const cFXWords w(driver);
    driver.WriteStandardPointerTable();
    // The same four pointers as in the plain two-tap delay, with word 5 starting at sub-sampling
    // factor 1. The level words sit three places higher than there, because words 0 to 4 hold the
    // routing switches and crossfades.
    w.PList(0, { 768, 4096, 2816, 0x6000, 1, 1 });
    w.CList(0, { 0, 0, 0, 0, 0, kFXWordFullScale, 0, kFXWordFullScale, 0, 0 });
}

void StereoDelayConstIni(cFXManagerDriver& driver)
{
    DelayConstants(cFXWords(driver));
}

void BBDelayConstIni(cFXManagerDriver& driver)
{
    const cFXWords w(driver);
    TapLinePointerTable(w);
    const ULONG base1 = driver.GetSDRAMBase1();
    const ULONG base2 = driver.GetSDRAMBase2();
    // The descriptors stand three words apart, at 0 and 3, so the list below starts at word 6.
    // BBDelayChange later writes the tap lengths into the first word of each.
    driver.WriteDelayLineDescriptor(w.PAddr(0), 173, base1);
    driver.WriteDelayLineDescriptor(w.PAddr(3), 173, base2);
    w.PList(6, { 2465202, static_cast<ULONG>(-8), 8, 0xFFD730E8, 0x100000, 466033, 2941255, static_cast<ULONG>(-8), 8,
                 4001890, base1, base2, 0x4001, 0, 0x4001, 0 });
    w.CList(0, { 0, 0, 0, 0, 0, 0x100000, 0x100000 });
}

void EchoConstIni(cFXManagerDriver& driver)
{
    const cFXWords w(driver);
    TapLinePointerTable(w);
    const ULONG base1 = driver.GetSDRAMBase1();
    for (ULONG line = 0; line < 3; ++line)
        driver.WriteDelayLineDescriptor(w.PAddr(3 * line), 116, base1);
    // Three descriptors of three words fill 0 to 8, so this list starts at 9. Words 10 to 13 are
    // only starting values, which EchoChange replaces.
    w.PList(9, { base1, 480000, 17458, 17458, kFXWordFullScale, 11243, 896, 11243, 0, kFXWordFullScale, 0, kFXWordFullScale });
    // Starts with the first head alone at full level and with word 6 of the noise pair set, the
    // state that EchoChange writes for noise off.
    w.CList(0, { kFXWordFullScale, 0, 0, 0, 0, 0, kFXWordFullScale, 0, 0, 629145, 52428, static_cast<ULONG>(-471859), 0 });
    // The list above ends at word 12. The oscillators start at words 13 and 16, and word 15
    // between them is a level that EchoChange updates with the repeat rate.
    driver.StartOscillator(w.CAddr(13), 11243);
    w.C(15, kFXWordFullScale);
    driver.StartOscillator(w.CAddr(16), 2048);
}

// --- Processors ---------------------------------------------------------------------------------

namespace {

// The regeneration and width of the two-tap delays (their words differ); false for other types.
bool TwoTapLevels(const cFXWords& w, ULONG type, ULONG regenerationWord, ULONG widthWord)
{
    // A true result tells the caller that the parameter has been dealt with, so it must neither
    // report nor drop it.
    if (type == DL_DELAY_REGEN) {
        w.C(regenerationWord, RegenerationWord(w.TakeStep(DL_DELAY_REGEN)));
        return true;
    }
    if (type == DL_DELAY_WIDTH) {
        FXWriteWidth(w, w.TakeStep(DL_DELAY_WIDTH), widthWord, widthWord + 1);
        return true;
    }
    return false;
}

} // namespace

void ProcessStdDelayParameters(cFXManagerNetObject& manager, const sIFXCCParameter& parameter)
{
    const cFXWords w(manager);
    switch (parameter.mType) {
    case DL_DELAY_LEFT:
    case DL_DELAY_RIGHT:
    case DL_DELAY_MODE:
    case DL_DLY_LINK:
        StdDelayTimeChange(w);
        break;
    default:
        // Regeneration is word 6 and width is words 2 and 3 in this layout, as preset by
        // StdDelayConstIni.
        if (TwoTapLevels(w, parameter.mType, 6, 2))
            break;
        VX_REPORT_ERROR("no std delay params handled: param type 0x%X", parameter.mType);
        w.Drop(parameter);
        break;
    }
}

void ProcessStdDelaySubTsParameters(cFXManagerNetObject& manager, const sIFXCCParameter& parameter)
{
    const cFXWords w(manager);
    switch (parameter.mType) {
    case DL_DELAY_MODE:
    case DL_DLY_LINK:
    case DL_SUB_TS_LEFT:
    case DL_SUB_TS_RIGHT:
        StdDelaySubTsTime(w);
        break;
    default:
        // The sub-sampling layout has regeneration in word 9 and width in words 5 and 6.
        if (TwoTapLevels(w, parameter.mType, 9, 5))
            break;
        VX_REPORT_ERROR("no std delay Sub Ts params handled: param type 0x%X", parameter.mType);
        w.Drop(parameter);
        break;
    }
}

void ProcessStereoDelayParameters(cFXManagerNetObject& manager, const sIFXCCParameter& parameter)
{
    const cFXWords w(manager);
    switch (parameter.mType) {
    case DL_DELAY_MODE:
    case DL_DLY_LINK:
    case DL_STEREO_RIGHT:
        StereoDelayTimeChange(w);
        break;
    // A new left time also writes the regeneration again. It is read from the stored value and not
    // taken, as it is not the parameter being handled here.
    case DL_STEREO_LEFT:
        StereoDelayTimeChange(w);
        w.C(6, RegenerationWord(FXStep(manager.GetParameterValue(DL_DELAY_REGEN, 0))));
        break;
    default:
        if (TwoTapLevels(w, parameter.mType, 6, 2))
            break;
        w.Drop(parameter); // taken by the manager's equaliser or not used
        break;
    }
}

void ProcessDelayParameters(cFXManagerNetObject& manager, const sIFXCCParameter& parameter)
{
    const cFXWords w(manager);
    // DelayChange reads the whole group by itself, so only the type's range matters here and the
    // subtype is not looked at.
    if (parameter.mType >= DL_TAP_DELAY && parameter.mType <= DL_TAP_BPM_MODE)
        DelayChange(w);
    else
        w.Drop(parameter); // the lock and note mode belong to the tap tempo
}

void ProcessBBDelayParameters(cFXManagerNetObject& manager, const sIFXCCParameter& parameter)
{
    const cFXWords w(manager);
    if (parameter.mType >= DL_BB_DELAY && parameter.mType <= DL_BB_EQ_MODE) {
        BBDelayChange(w);
        return;
    }
    // The lock and the note mode are expected here although this program has no use for them, so
    // they are dropped without an error report.
    if (parameter.mType != DL_LOCK_GLOBAL && parameter.mType != DL_BB_NOTE_MODE)
        VX_REPORT_ERROR("No BBDelay parameters handled: param type 0x%X", parameter.mType);
    w.Drop(parameter);
}

void ProcessEchoParameters(cFXManagerNetObject& manager, const sIFXCCParameter& parameter)
{
    const cFXWords w(manager);
    if (parameter.mType >= DL_ECHO_INPUT_GAIN && parameter.mType <= DL_ECHO_NOISE) {
        EchoChange(w);
        return;
    }
    VX_REPORT_ERROR("No Echo parameters handled: param type 0x%X", parameter.mType);
    w.Drop(parameter);
}
