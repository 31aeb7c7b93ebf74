// The view of one physical fader strip of a bank: its bank switcher attaches to it the strip
// control of the channel the strip shows. The strip control tells the listener what the strip
// must show; the listener keeps what a late subscriber needs, drives the strip's display and LEDs
// and passes every value to its bank switcher, which informs the strip's parameters. The other way,
// the listener hands the strip's keys, fader and rotaries to the attached strip control.
//
// Not a network object; used on the message pump under the registry lock only.
#pragma once

#include "model/surface/surfacetypes.h"
#include "net/core/vxtypes.h"
#include "net/records/channelstriptype.h"

#include <cstddef>
#include <string>

class cBankSwitcher;
class cChannelStripControl;
class cStripDisplayInterface;
class cStripLEDInterface;

class cChannelListener
{
public:
    static constexpr UBYTE kTemporaryTextTicks = 25;
    static constexpr std::size_t kGainTextSize = 8;

    cChannelListener(cBankSwitcher& bankSwitcher, UBYTE strip, UBYTE surfaceStrip, cStripDisplayInterface* display,
                     UBYTE displayPosition, cStripLEDInterface* leds);
    virtual ~cChannelListener();
    cChannelListener(const cChannelListener&) = delete;
    cChannelListener& operator=(const cChannelListener&) = delete;

    // Setters called by the strip controls ------------------------------------------------------
    void SetGainRange(UWORD lower, UWORD upper);
    void SetGainValue(UWORD value);
    void SetPanRange(UWORD lower, UWORD upper);
    void SetPanValue(UWORD value);
    // The pan its own rotary moved to, as the control shows it, kept without a tell: the bank tells
    // it by the bus's rule, as the answer to the write that moved it.
    void HoldPanValue(UWORD value) { mPanValue = value; }
    void SetCustomRotaryRange(eCustomRotaryId id, UWORD lower, UWORD upper, bool levelType);
    void SetCustomRotaryValue(eCustomRotaryId id, UWORD value);
    void SetMute(bool on);
    void SetPAFL(bool on);
    void SetMixIndication(bool on);
    void SetMeter(UWORD level, bool reset);
    void SetPeak(UBYTE peak);
    void SetStripColour(UBYTE colour);
    void SetStereoIndicator(UBYTE on);
    void SetSafe(UBYTE on);
    void SetInDCAGroup(UBYTE on);
    void SetDCAMute(UBYTE on);
    void SetOn(UBYTE on);
    void SetPre(UBYTE on);
    void SetOnMode(int mode);
    void SetPrePostMode(int mode);
    void SetShortTypeLabel(eChannelStripType type);
    void SetChannelStripType(eChannelStripType type);
    void SetLowerDisplay(eLowerDisplayType type, UBYTE value);
    void SetStripText(const char* text);
    // Shows the text for 25 ticks, then the restore text.
    void SetTemporaryStripText(const char* text, const char* restoreText);
    void SetFaderPosition(UWORD position);
    // The fader-law position of the gain.
    void SetFaderGain(UWORD gain);

    // Texts and timers ------------------------------------------------------------------------
    // "-Inf " for 0, else "%5.1f" dB; a size below 6 is reported and nothing is written.
    static bool GainToString(UWORD gain, char* output, std::size_t size);
    void ShowGain(UWORD gain);
    void ShowTemporaryGain(UWORD gain, const char* restoreText);
    void RestoreStripText();
    void TickTextTimer();

    // The attached strip control ------------------------------------------------------------
    // Tells the attached control (if any) to drop this listener, then stores the new one.
    void SetStripControl(cChannelStripControl* control);
    void DetachStripControl() { SetStripControl(nullptr); }
    // Clears the attachment without telling anybody (for a strip control being destroyed).
    void ForgetStripControl(cChannelStripControl* control);
    cChannelStripControl* GetStripControl() const { return mStripControl; }

    // Forwarders to the attached control (nothing without one) --------------------------------
    void GainRotaryMoved(UWORD value);
    void PanRotaryMoved(UWORD value);
    void CustomRotaryMoved(eCustomRotaryId id, UWORD value);
    void CustomRotaryRangeReceived(eCustomRotaryId id, UWORD lower, UWORD upper, bool levelType);
    void FaderMoved(UWORD level);
    void FaderPositionMoved(UWORD position);
    void MutePressed(UBYTE state);
    void PAFLPressed(UBYTE state);
    void MixSwitchChanged(UBYTE state);
    void MixSwitchPressed();
    void TogglePre();
    void SafePressed(UBYTE state);

    // Reads -------------------------------------------------------------------------------------
    UWORD GetFaderGain() const;
    UBYTE GetStrip() const { return mStrip; }
    UBYTE GetSurfaceStrip() const { return mSurfaceStrip; }
    UWORD GetGainRangeLower() const { return mGainLower; }
    UWORD GetGainRangeUpper() const { return mGainUpper; }
    UWORD GetGainValue() const { return mGainValue; }
    UWORD GetPanRangeLower() const { return mPanLower; }
    UWORD GetPanRangeUpper() const { return mPanUpper; }
    UWORD GetPanValue() const { return mPanValue; }
    UWORD GetCustomRotaryValue(eCustomRotaryId id) const;
    UWORD GetCustomRotaryRangeLower(eCustomRotaryId id) const;
    UWORD GetCustomRotaryRangeUpper(eCustomRotaryId id) const;
    bool GetCustomRotaryRangeLevelType(eCustomRotaryId id) const;
    UBYTE GetPre() const { return mPre; }
    int GetPrePostMode() const { return mPrePostMode; }
    UBYTE GetOn() const { return mOn; }
    int GetOnMode() const { return mOnMode; }
    UBYTE GetInDCAGroup() const { return mInDCAGroup; }
    UBYTE GetSafe() const { return mSafe; }
    UBYTE GetMixIndication() const { return mMixIndication; }
    const std::string& GetStripText() const { return mStripText; }
    UBYTE GetPeak() const { return mPeak; }
    eLowerDisplayType GetLowerDisplayType() const { return mLowerDisplayType; }
    UBYTE GetStripColour() const { return static_cast<UBYTE>(mStripColour); }
    eChannelStripType GetChannelStripType() const { return mChannelStripType; }
    UBYTE GetTextTimer() const { return mTextTimer; }

private:
    static bool IsValidId(eCustomRotaryId id);
    void ShowText(const char* text);
    void SetIndicator(UBYTE indicator, UBYTE on);

    cBankSwitcher& mBankSwitcher;
    UBYTE mStrip;
    UBYTE mSurfaceStrip;
    cStripDisplayInterface* mDisplay;
    UBYTE mDisplayPosition;
    cStripLEDInterface* mLEDs;
    cChannelStripControl* mStripControl = nullptr;
    UBYTE mTextTimer = 0;
    UWORD mGainLower = 0;
    UWORD mGainUpper = 0xFFFF;
    UWORD mGainValue = 0;
    UWORD mPanLower = 0;
    UWORD mPanUpper = 0xFFFF;
    UWORD mPanValue = 0;
    UWORD mCustomValues[2] {};
    UWORD mCustomLowers[2] {};
    UWORD mCustomUppers[2] {};
    UBYTE mCustomLevelTypes[2] {};
    bool mHasRestoreText = false;
    std::string mRestoreText;
    UBYTE mPre = 0;
    int mPrePostMode = 2;
    UBYTE mOn = 0;
    int mOnMode = 2;
    UBYTE mInDCAGroup = 0;
    UBYTE mSafe = 0;
    UBYTE mMixIndication = 0;
    std::string mStripText;
    UBYTE mPeak = 0;
    eLowerDisplayType mLowerDisplayType = LOWER_DISPLAY_BLANK;
    int mStripColour = 0;
    eChannelStripType mChannelStripType = STRIP_NONE;
};
