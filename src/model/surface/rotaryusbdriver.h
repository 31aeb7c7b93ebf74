// The surface's endless rotaries: the channel strip rotaries ("Control Surface Channel Rotary
// %02d", four functions chosen by the encoder function keys), the processing rotaries (preamp
// gain, HPF, gate and compressor threshold, PEQ gains, PEQ frequency/width and compressor
// ratio/gain, the last two with functions chosen by their shift switches) and the rotary beside
// the touch screen. Each is one or more continuous controllers named after the rotary; the
// hardware reports a signed number of detents per hardware rotary (0-47), and one detent moves a
// control by about 3/256 of its span. The rings of the processing rotaries are lit through the
// switch and LED driver.
//
// Deltas are written by the device side (any thread) and taken on the message pump, each by an
// atomic exchange. Everything else runs on the message pump.
#pragma once

#include "model/devices/usbdriverbase.h"
#include "model/surface/processingsurfacevisibility.h"
#include "net/core/continuouscontroller.h"
#include "net/core/continuouscontrollerdriver.h"
#include "net/core/netobject.h"

#include <array>
#include <atomic>
#include <memory>
#include <vector>

class cKivSurfaceHardwareDiscoveryBase;
class cRotaryUSBDriver;
class cSwitchLEDUSBDriver;
class cUSBManager;

// The step of one detent for a range: about 3/256 of the span, from 1 to 256.
UWORD GetRotaryStep(UWORD lower, UWORD upper);
// `value` moved by `delta` detents of `step`, kept within lower..upper (the sum in 32 bits).
UWORD MoveRotaryValue(UWORD value, int delta, UWORD step, UWORD lower, UWORD upper);
// How many of `count` ring LEDs a value lights.
UBYTE GetRotaryLEDs(UWORD value, UWORD lower, UWORD upper, UBYTE count);

// A single-function rotary.
class cRotaryDriver : public cContinuousControllerDriver
{
public:
    cRotaryDriver(const char* name, UWORD lower, UWORD upper, cRotaryUSBDriver& owner, UBYTE rotary, bool enabled,
                  UBYTE ledCount);
    ~cRotaryDriver() override;

    bool IsTouched() override { return false; }
    UWORD GetValue() override;
    void NewValue(UWORD value) override;
    void NewRange(UWORD lower, UWORD upper, bool rangeFlag) override;
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return mEnabled; }
    UWORD GetStep() const { return mStep; }

private:
    void UpdateLEDs();

    UBYTE mRotary;
    cRotaryUSBDriver& mOwner;
    // Within the range from the start: a value below it is one no write could leave.
    UWORD mValue;
    UWORD mStep;
    UBYTE mLEDCount;
    bool mEnabled;
};

class cMultiContinuousControllerDriver;

// One function of a multi-function rotary: "<rotary> - Child %02d".
class cMultiCCDriverChild : public cContinuousControllerDriver
{
public:
    cMultiCCDriverChild(const char* name, cMultiContinuousControllerDriver& parent, UBYTE index);
    ~cMultiCCDriverChild() override;

    bool IsTouched() override { return false; }
    UWORD GetValue() override;
    void NewValue(UWORD value) override;
    void NewRange(UWORD lower, UWORD upper, bool rangeFlag) override;

    // Moves the value by `delta` detents.
    void Move(int delta);
    UWORD GetStoredValue() const { return mValue; }
    // The value as reported: 0 at the lower end while the range flag is set.
    UWORD ReportedValue() const;
    UWORD GetStep() const { return mStep; }
    UBYTE mLEDCount = 0;

private:
    cMultiContinuousControllerDriver& mParent;
    UBYTE mIndex;
    UWORD mValue = 0;
    UWORD mStep = 1;
};

// A rotary whose function (child) is chosen by parameter 0x1000, linked from a selector object.
class cMultiContinuousControllerDriver : public cNetObject
{
public:
    cMultiContinuousControllerDriver(const char* name, UBYTE children, const char* selector, cRotaryUSBDriver& owner,
                                     UBYTE rotary);
    ~cMultiContinuousControllerDriver() override;

    void EntrypointMessage(cVXNetMessage& message) override;

    // A child index at or past the child count is ignored.
    void SetChildRange(UBYTE child, UWORD lower, UWORD upper, bool rangeFlag);
    void SetChildLEDCount(UBYTE child, UBYTE count);
    void SetChildEnabled(UBYTE child, bool on);
    bool IsChildEnabled(UBYTE child) const { return child < mEnabled.size() && mEnabled[child]; }
    UWORD GetChildValue(UBYTE child);
    void UpdateChildLEDs(UBYTE child);
    cMultiCCDriverChild* GetChild(UBYTE child) const { return child < mChildren.size() ? mChildren[child].get() : nullptr; }
    UBYTE GetSelectedChild() const { return mSelected; }

private:
    void LinkSelectorFrom(const char* selector);

    cRotaryUSBDriver& mOwner;
    UBYTE mRotary;
    UBYTE mSelected = 0;
    std::vector<std::unique_ptr<cMultiCCDriverChild>> mChildren;
    std::vector<bool> mEnabled;
};

// The delta controller that also tells (parameter 0x1005, one byte) whether anybody listens to its
// value (0x1000) or delta (0x1004), by the bus rule: once each time that turns.
class cContinuousControllerWithDeltaAndInformWatch : public cContinuousControllerWithDelta
{
public:
    static constexpr UWORD kNumberOfParameters = 6;
    static constexpr cParameterMethod M_WATCHED = MethodOf(cParameterIndex(5));

    cContinuousControllerWithDeltaAndInformWatch(const char* name, cContinuousControllerWithDeltaDriver* driver);
    ~cContinuousControllerWithDeltaAndInformWatch() override;
    void ActionTick() override;
    // A new subscriber of the watch flag is answered it, as of any value.
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod,
                         cParameterMethod parameterMethod) override;

private:
    bool mWatched = false;
};

// The rotary beside the touch screen: every detent is reported as a delta (even while disabled)
// and, when enabled, moves the value too.
class cRotaryWithDeltaAndInformWatchDriver : public cContinuousControllerWithDeltaDriver
{
public:
    cRotaryWithDeltaAndInformWatchDriver(const char* name, UWORD lower, UWORD upper, cRotaryUSBDriver& owner,
                                         UBYTE rotary, bool enabled);
    ~cRotaryWithDeltaAndInformWatchDriver() override;

    bool IsTouched() override { return false; }
    UWORD GetValue() override;
    void NewValue(UWORD value) override;
    void NewRange(UWORD lower, UWORD upper, bool rangeFlag) override;
    SWORD GetDelta() override;
    void NewDelta(SWORD) override {}

private:
    UBYTE mRotary;
    cRotaryUSBDriver& mOwner;
    SBYTE mKeptDelta = 0;
    // Within the range from the start, as for the single rotary.
    UWORD mValue;
    UWORD mStep;
    bool mEnabled;
};

class cRotaryUSBDriver : public cUSBDriverBase, public cProcessingRotaryEnables
{
public:
    static constexpr UBYTE kNumberOfHardwareRotaries = 48;
    static constexpr UBYTE kPriority = 32;
    static constexpr UBYTE kPollPeriod = 1;
    enum eHardwareRotary : UBYTE
    {
        ROTARY_PREAMP_GAIN = 20,
        ROTARY_HPF = 21,
        ROTARY_GATE_THRESHOLD = 22,
        ROTARY_COMP_RATIO_GAIN = 24,
        ROTARY_COMP_THRESHOLD = 25,
        ROTARY_PEQ_LF_GAIN = 28,
        ROTARY_PEQ_LM_GAIN = 29,
        ROTARY_PEQ_HM_GAIN = 30,
        ROTARY_PEQ_HF_GAIN = 31,
        ROTARY_PEQ_LF_FREQ_WIDTH = 32,
        ROTARY_PEQ_HF_FREQ_WIDTH = 35,
        ROTARY_TFT = 39,
    };
    // The hardware rotary of channel strip 0-27.
    static UBYTE GetStripRotary(UBYTE strip);

    // `switches` and `manager` may be null (no rings lit; no device).
    cRotaryUSBDriver(const cKivSurfaceHardwareDiscoveryBase& hardware, cUSBManager* manager,
                     cSwitchLEDUSBDriver* switches);
    ~cRotaryUSBDriver() override;

    bool USBSetup() override { return HasWork(); }
    bool HasWork() { return TakePollDue(); }
    void Service() override {}

    // The device side: detents moved on a hardware rotary (kept within a signed byte).
    void AddRotaryDelta(UBYTE rotary, int delta);
    SBYTE TakeRotaryDelta(UBYTE rotary);
    void ClearRotaryDelta(UBYTE rotary);
    virtual void SetRotaryLEDs(UBYTE rotary, UBYTE leds, UBYTE function);
    void SetRotaryLEDsOff(UBYTE rotary, UBYTE function) { SetRotaryLEDs(rotary, 255, function); }
    void SetSurfaceLocked(bool locked) { mSurfaceLocked = locked; }
    bool IsSurfaceLocked() const { return mSurfaceLocked; }

    // cProcessingRotaryEnables
    void EnablePEQRotaries(bool on) override;
    void EnablePEQLFWidth(bool on) override;
    void EnablePEQLFGain(bool on) override;
    void EnablePEQHFWidth(bool on) override;
    void EnablePEQHFGain(bool on) override;
    void EnablePreAmpRotary(bool on) override;
    void EnableHPFRotary(bool on) override;
    void EnableGateRotary(bool on) override;
    void EnableCompressorRotaries(bool on) override;

    UBYTE GetNumberOfStrips() const { return static_cast<UBYTE>(mChannelRotaries.size()); }
    cMultiContinuousControllerDriver* GetChannelRotary(UBYTE strip) const
    {
        return strip < mChannelRotaries.size() ? mChannelRotaries[strip].get() : nullptr;
    }
    cRotaryDriver* GetPEQGainRotary(UBYTE band) const { return band < 4 ? mPEQGain[band].get() : nullptr; }
    cMultiContinuousControllerDriver* GetPEQFreqWidthRotary(UBYTE band) const
    {
        return band < 4 ? mPEQFreqWidth[band].get() : nullptr;
    }
    cRotaryDriver* GetPreampGainRotary() const { return mPreampGain.get(); }
    cRotaryDriver* GetCompressorThresholdRotary() const { return mCompThreshold.get(); }
    cMultiContinuousControllerDriver* GetCompressorRatioGainRotary() const { return mCompRatioGain.get(); }
    cRotaryWithDeltaAndInformWatchDriver* GetTFTRotary() const { return mTFT.get(); }

private:
    cSwitchLEDUSBDriver* mSwitches;
    std::array<std::atomic<SBYTE>, kNumberOfHardwareRotaries> mDeltas {};
    bool mSurfaceLocked = false;
    std::vector<std::unique_ptr<cMultiContinuousControllerDriver>> mChannelRotaries;
    std::unique_ptr<cRotaryDriver> mPreampGain;
    std::unique_ptr<cRotaryDriver> mHPF;
    std::unique_ptr<cRotaryDriver> mGateThreshold;
    std::array<std::unique_ptr<cRotaryDriver>, 4> mPEQGain;
    std::array<std::unique_ptr<cMultiContinuousControllerDriver>, 4> mPEQFreqWidth;
    std::unique_ptr<cRotaryDriver> mCompThreshold;
    std::unique_ptr<cMultiContinuousControllerDriver> mCompRatioGain;
    std::unique_ptr<cRotaryWithDeltaAndInformWatchDriver> mTFT;
};
