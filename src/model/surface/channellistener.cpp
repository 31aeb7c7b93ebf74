/*
 * Carries one strip's state between its attached strip control on one side and the bank switcher,
 * display and LEDs on the other. A typical setter keeps the value, drives the display or LEDs if
 * there are any, then hands the value to the bank switcher. Key, fader and rotary moves run the
 * other way and are dropped while no control is attached. Three numbers address the same strip and
 * must not be mixed up: mStrip at the bank switcher, mSurfaceStrip at the LEDs and
 * mDisplayPosition at the display. Strip texts also run through a tick countdown that replaces a
 * temporary text when it ends.
 */
#include "model/surface/channellistener.h"

#include "model/surface/bankswitcher.h"
#include "model/surface/channelstripcontrol.h"
#include "model/surface/stripdisplayinterface.h"
#include "net/core/errorreport.h"

#include <cstdio>

namespace {

// Text lines of the strip's display: SetChannelStripType writes the first, ShowText the second and
// SetShortTypeLabel the third, so none overwrites another.
constexpr UBYTE kLineType = 0;
constexpr UBYTE kLineName = 1;
constexpr UBYTE kLineMixLabel = 2;

// Indicator numbers as the display's SetIndicator takes them. DCA mute has no entry because it
// goes through SetDCAMute on the display.
enum eIndicator : UBYTE
{
    INDICATOR_STEREO = 0,
    INDICATOR_SAFE = 1,
    INDICATOR_IN_DCA_GROUP = 2,
    INDICATOR_ON = 3,
    INDICATOR_PRE = 4,
};

// Types without a case, such as STRIP_MAIN_LR or STRIP_MIDI, give an empty text and not null, so
// the display gets a valid string for any type.
const char* ShortTypeLabel(eChannelStripType type)
{
    switch (type) {
    case STRIP_INPUT: return "Ip";
    case STRIP_MONO_GROUP: case STRIP_STEREO_GROUP: return "Grp";
    case STRIP_MONO_AUX: case STRIP_STEREO_AUX: return "Aux";
    case STRIP_MONO_FX_SEND: case STRIP_STEREO_FX_SEND: return "FX";
    case STRIP_MONO_MATRIX: case STRIP_STEREO_MATRIX: return "Mtx";
    case STRIP_FX_RETURN: return "FXR";
    case STRIP_DCA: return "DCA";
    case STRIP_MONO_WEDGE: return "Wdg";
    case STRIP_STEREO_IEM: return "IEM";
    default: return "";
    }
}

// Names just the types whose long label differs and leaves the rest to ShortTypeLabel:
// STRIP_FX_RETURN gives "FXRet" here and "FXR" there, while STRIP_DCA gives "DCA" from both.
const char* LongTypeLabel(eChannelStripType type)
{
    switch (type) {
    case STRIP_MAIN_MC: case STRIP_MAIN_LR: return "Main";
    case STRIP_FX_RETURN: return "FXRet";
    case STRIP_MONO_WEDGE: case STRIP_STEREO_IEM: return "PAFL";
    case STRIP_MIDI: return "MIDI";
    default: return ShortTypeLabel(type);
    }
}

} // namespace

// The display and the LEDs may be null, and each use checks for it. The bank switcher is held by
// reference, so it must outlive the listener.
cChannelListener::cChannelListener(cBankSwitcher& bankSwitcher, UBYTE strip, UBYTE surfaceStrip,
                                   cStripDisplayInterface* display, UBYTE displayPosition, cStripLEDInterface* leds)
    : mBankSwitcher(bankSwitcher)
    , mStrip(strip)
    , mSurfaceStrip(surfaceStrip)
    , mDisplay(display)
    , mDisplayPosition(displayPosition)
    , mLEDs(leds)
{
}

cChannelListener::~cChannelListener()
{
    // Makes the attached control drop this listener, so that it is not left with a pointer to a
    // destroyed object.
    DetachStripControl();
}

void cChannelListener::SetGainRange(UWORD lower, UWORD upper)
{
    // Stored before the tell, so a read made while the bank informs its subscribers already finds
    // the new range.
    mGainLower = lower;
    mGainUpper = upper;
    mBankSwitcher.InformStripRange(cBankSwitcher::P_GAIN_RANGE, mStrip, lower, upper, 0);
}

void cChannelListener::SetGainValue(UWORD value)
{
    mGainValue = value;
    mBankSwitcher.InformStripWord(cBankSwitcher::P_GAIN_VALUE, mStrip, value);
}

void cChannelListener::SetPanRange(UWORD lower, UWORD upper)
{
    mPanLower = lower;
    mPanUpper = upper;
    mBankSwitcher.InformStripRange(cBankSwitcher::P_PAN_RANGE, mStrip, lower, upper, 0);
}

void cChannelListener::SetPanValue(UWORD value)
{
    mPanValue = value;
    mBankSwitcher.InformStripWord(cBankSwitcher::P_PAN_VALUE, mStrip, value);
}

// Guards the two-element custom rotary arrays, which the id indexes directly, so every custom
// rotary setter and getter asks here first. After a bad id is reported, the setters change nothing
// and the getters return 0 or false.
bool cChannelListener::IsValidId(eCustomRotaryId id)
{
    if (id == CUSTOM_ROTARY_1 || id == CUSTOM_ROTARY_2)
        return true;
    VX_REPORT_ERROR("Unknown Custom Rotary ID: %d", static_cast<int>(id));
    return false;
}

void cChannelListener::SetCustomRotaryRange(eCustomRotaryId id, UWORD lower, UWORD upper, bool levelType)
{
    if (!IsValidId(id))
        return;
    mCustomLowers[id] = lower;
    mCustomUppers[id] = upper;
    mCustomLevelTypes[id] = levelType ? 1 : 0;
    mBankSwitcher.UpdateCustomRotaryRange(id, mStrip, lower, upper, levelType);
}

void cChannelListener::SetCustomRotaryValue(eCustomRotaryId id, UWORD value)
{
    if (!IsValidId(id))
        return;
    mCustomValues[id] = value;
    mBankSwitcher.UpdateCustomRotaryValue(id, mStrip, value);
}

UWORD cChannelListener::GetCustomRotaryValue(eCustomRotaryId id) const
{
    return IsValidId(id) ? mCustomValues[id] : 0;
}

UWORD cChannelListener::GetCustomRotaryRangeLower(eCustomRotaryId id) const
{
    return IsValidId(id) ? mCustomLowers[id] : 0;
}

UWORD cChannelListener::GetCustomRotaryRangeUpper(eCustomRotaryId id) const
{
    return IsValidId(id) ? mCustomUppers[id] : 0;
}

bool cChannelListener::GetCustomRotaryRangeLevelType(eCustomRotaryId id) const
{
    return IsValidId(id) && mCustomLevelTypes[id] != 0;
}

void cChannelListener::SetMute(bool on)
{
    // Mute, like PAFL and DCA mute, is passed on without a copy, so the listener has no getter for
    // it.
    mBankSwitcher.InformStripByte(cBankSwitcher::P_MUTE, mStrip, on ? 1 : 0);
}

void cChannelListener::SetPAFL(bool on)
{
    mBankSwitcher.InformStripByte(cBankSwitcher::P_PAFL, mStrip, on ? 1 : 0);
}

void cChannelListener::SetMixIndication(bool on)
{
    // ShowMixKey gets the strip but not the state, so the flag has to be set first for
    // GetMixIndication to be current during the call.
    mMixIndication = on ? 1 : 0;
    mBankSwitcher.ShowMixKey(mStrip);
}

void cChannelListener::SetMeter(UWORD level, bool reset)
{
    mBankSwitcher.InformStripMeter(mStrip, level, reset ? 1 : 0);
}

void cChannelListener::SetPeak(UBYTE peak)
{
    // The LED is written even when the peak is unchanged; only the tell to the bank is limited to
    // changes. A second 1 in a row reaches the LED and stops there.
    if (mLEDs)
        mLEDs->SetStripPeakLED(mSurfaceStrip, peak);
    if (peak == mPeak)
        return;
    mPeak = peak;
    mBankSwitcher.InformStripByte(cBankSwitcher::P_PEAK, mStrip, peak);
}

void cChannelListener::SetStripColour(UBYTE colour)
{
    mStripColour = colour;
    if (mLEDs)
        mLEDs->SetStripColour(mSurfaceStrip, colour);
    mBankSwitcher.InformStripByte(cBankSwitcher::P_COLOUR, mStrip, colour);
}

void cChannelListener::SetIndicator(UBYTE indicator, UBYTE on)
{
    if (mDisplay)
        mDisplay->SetIndicator(mDisplayPosition, indicator, on != 0);
}

void cChannelListener::SetStereoIndicator(UBYTE on)
{
    SetIndicator(INDICATOR_STEREO, on);
}

void cChannelListener::SetSafe(UBYTE on)
{
    mSafe = on;
    SetIndicator(INDICATOR_SAFE, on);
    mBankSwitcher.InformStripByte(cBankSwitcher::P_SAFE, mStrip, on);
}

void cChannelListener::SetInDCAGroup(UBYTE on)
{
    mInDCAGroup = on;
    SetIndicator(INDICATOR_IN_DCA_GROUP, on);
    mBankSwitcher.InformStripByte(cBankSwitcher::P_IN_DCA_GROUP, mStrip, on);
}

void cChannelListener::SetDCAMute(UBYTE on)
{
    if (mDisplay)
        mDisplay->SetDCAMute(mDisplayPosition, on != 0);
    mBankSwitcher.InformStripByte(cBankSwitcher::P_DCA_MUTE, mStrip, on);
}

void cChannelListener::SetOn(UBYTE on)
{
    mOn = on;
    SetIndicator(INDICATOR_ON, on);
    mBankSwitcher.InformStripByte(cBankSwitcher::P_ON, mStrip, on);
}

void cChannelListener::SetPre(UBYTE on)
{
    mPre = on;
    SetIndicator(INDICATOR_PRE, on);
    mBankSwitcher.InformStripByte(cBankSwitcher::P_PRE, mStrip, on);
}

void cChannelListener::SetOnMode(int mode)
{
    // Held as an int but told as one byte, so a mode has to lie within 0 to 255 to arrive whole.
    mOnMode = mode;
    mBankSwitcher.InformStripByte(cBankSwitcher::P_ON_MODE, mStrip, static_cast<UBYTE>(mode));
}

void cChannelListener::SetPrePostMode(int mode)
{
    mPrePostMode = mode;
    mBankSwitcher.InformStripByte(cBankSwitcher::P_PRE_POST_MODE, mStrip, static_cast<UBYTE>(mode));
}

void cChannelListener::SetShortTypeLabel(eChannelStripType type)
{
    if (mDisplay)
        mDisplay->SetText(mDisplayPosition, kLineMixLabel, ShortTypeLabel(type));
}

void cChannelListener::SetChannelStripType(eChannelStripType type)
{
    mChannelStripType = type;
    if (mDisplay)
        mDisplay->SetText(mDisplayPosition, kLineType, LongTypeLabel(type));
    mBankSwitcher.InformStripByte(cBankSwitcher::P_TYPE, mStrip, static_cast<UBYTE>(type));
}

void cChannelListener::SetLowerDisplay(eLowerDisplayType type, UBYTE value)
{
    // The value goes to the display alone; only the type is held and told. The range test below
    // relies on the drawable types lying together between LOWER_DISPLAY_PREAMP_GAIN and
    // LOWER_DISPLAY_COMPRESSOR.
    if (type == LOWER_DISPLAY_BLANK) {
        if (mDisplay)
            mDisplay->ClearLowerDisplay(mDisplayPosition);
    } else if (type >= LOWER_DISPLAY_PREAMP_GAIN && type <= LOWER_DISPLAY_COMPRESSOR) {
        if (mDisplay)
            mDisplay->DrawLowerDisplay(mDisplayPosition, type, value);
    } else {
        VX_REPORT_ERROR("Unknown LowerDisplayType");
    }
    mLowerDisplayType = type;
    mBankSwitcher.InformStripByte(cBankSwitcher::P_LOWER_DISPLAY, mStrip, static_cast<UBYTE>(type));
}

void cChannelListener::ShowText(const char* text)
{
    // Null becomes an empty text. Copying first means the bank and the display read from
    // mStripText and not from the caller's buffer, which for ShowGain is a local array.
    mStripText = text ? text : "";
    mBankSwitcher.InformStripText(mStrip, mStripText.c_str());
    if (mDisplay)
        mDisplay->SetText(mDisplayPosition, kLineName, mStripText.c_str());
}

void cChannelListener::SetStripText(const char* text)
{
    // Drops a pending restore before the new text is shown. Otherwise a countdown started by
    // SetTemporaryStripText would later overwrite this lasting text.
    mHasRestoreText = false;
    mRestoreText.clear();
    mTextTimer = 0;
    ShowText(text);
}

void cChannelListener::SetTemporaryStripText(const char* text, const char* restoreText)
{
    // The flag keeps a null restore text apart from an empty one: after null the control's display
    // name comes back, while an empty text is restored as it is. A second temporary text restarts
    // the countdown and replaces the restore text.
    mHasRestoreText = restoreText != nullptr;
    mRestoreText = restoreText ? restoreText : "";
    mTextTimer = kTemporaryTextTicks;
    ShowText(text);
}

void cChannelListener::SetFaderPosition(UWORD position)
{
    mBankSwitcher.SetFaderPosition(mStrip, position);
}

void cChannelListener::SetFaderGain(UWORD gain)
{
    // The bank turns the gain into a position. The listener holds no fader value of its own, which
    // is why GetFaderGain asks the bank too.
    mBankSwitcher.SetFaderPositionFromGain(mStrip, gain);
}

bool cChannelListener::GainToString(UWORD gain, char* output, std::size_t size)
{
    if (!output || size < 6) {
        VX_REPORT_ERROR("OutputSize too small");
        return false;
    }
    // Gain counts 256 steps to the dB with 0 dB at 0x8000: 0x8A00 gives (35328 - 32768) / 256 =
    // 10.0, and 0x7400 gives -12.0. Zero is taken out first because the formula would show it as
    // -128.0.
    if (gain == 0)
        std::snprintf(output, size, "-Inf ");
    else
        std::snprintf(output, size, "%5.1f", (static_cast<int>(gain) - 0x8000) / 256.0);
    return true;
}

void cChannelListener::ShowGain(UWORD gain)
{
    // The longest result, "-128.0" for a gain of 1, takes 7 bytes with its closing null and fits
    // in the 8.
    char text[kGainTextSize];
    if (GainToString(gain, text, sizeof text))
        SetStripText(text);
}

void cChannelListener::ShowTemporaryGain(UWORD gain, const char* restoreText)
{
    char text[kGainTextSize];
    if (GainToString(gain, text, sizeof text))
        SetTemporaryStripText(text, restoreText);
}

// Prefers the restore text, then the attached control's display name. With neither, the text on
// show stays.
void cChannelListener::RestoreStripText()
{
    if (mHasRestoreText) {
        // The copy is needed: SetStripText clears mRestoreText before it shows the text, so a
        // pointer into that member would no longer hold the words.
        const std::string restore = mRestoreText;
        SetStripText(restore.c_str());
    } else if (mStripControl) {
        SetStripText(mStripControl->GetDisplayName().c_str());
    }
}

void cChannelListener::TickTextTimer()
{
    // Zero means no countdown is running. A temporary text starts it at 25, so the 25th tick takes
    // it from 1 to 0 and restores; later ticks stop here.
    if (mTextTimer == 0)
        return;
    if (--mTextTimer == 0)
        RestoreStripText();
}

void cChannelListener::SetStripControl(cChannelStripControl* control)
{
    // Attaching the same control again must not remove the listener from it, hence the second
    // test. The new control is not told here.
    if (mStripControl && mStripControl != control)
        mStripControl->RemoveListener(this);
    mStripControl = control;
}

void cChannelListener::ForgetStripControl(cChannelStripControl* control)
{
    // The comparison keeps a late call from a former control from cutting the attachment to its
    // successor.
    if (mStripControl == control)
        mStripControl = nullptr;
}

UWORD cChannelListener::GetFaderGain() const
{
    return mBankSwitcher.GetFaderGain(mStrip);
}

void cChannelListener::GainRotaryMoved(UWORD value)
{
    // The control gets this listener with the value, so it can tell which of its listeners the
    // move came from.
    if (mStripControl)
        mStripControl->GainRotaryMoved(value, this);
}

void cChannelListener::PanRotaryMoved(UWORD value)
{
    if (mStripControl)
        mStripControl->PanRotaryMoved(value, this);
}

void cChannelListener::CustomRotaryMoved(eCustomRotaryId id, UWORD value)
{
    if (mStripControl)
        mStripControl->CustomRotaryMoved(id, value, this);
}

void cChannelListener::CustomRotaryRangeReceived(eCustomRotaryId id, UWORD lower, UWORD upper, bool levelType)
{
    if (mStripControl)
        mStripControl->CustomRotaryRangeReceived(id, lower, upper, levelType, this);
}

void cChannelListener::FaderMoved(UWORD level)
{
    if (mStripControl)
        mStripControl->FaderMoved(level, this);
}

void cChannelListener::FaderPositionMoved(UWORD position)
{
    if (mStripControl)
        mStripControl->FaderPositionMoved(position, this);
}

void cChannelListener::MutePressed(UBYTE state)
{
    if (mStripControl)
        mStripControl->MutePressed(state, this);
}

void cChannelListener::PAFLPressed(UBYTE state)
{
    if (mStripControl)
        mStripControl->PAFLPressed(state, this);
}

void cChannelListener::MixSwitchChanged(UBYTE state)
{
    if (mStripControl)
        mStripControl->MixSwitchChanged(state, this);
}

void cChannelListener::MixSwitchPressed()
{
    if (mStripControl)
        mStripControl->MixSwitchPressed(this);
}

void cChannelListener::TogglePre()
{
    // The one forwarder that does not name this listener to the control.
    if (mStripControl)
        mStripControl->TogglePre();
}

void cChannelListener::SafePressed(UBYTE state)
{
    if (mStripControl)
        mStripControl->SafePressed(state, this);
}
