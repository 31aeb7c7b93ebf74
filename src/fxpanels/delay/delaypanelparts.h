// What the delay and pitch panels share: the tap measurement of a tap button (a first press arms
// it, each later press measures the gap from the press before), the LED-step meters on the unit's
// tap meter points, and the controls tied to the console-wide tap tempo.
//
// Gaps are taken in 64 bits: a gap below 0 (the clock went back) or above 65,535 ms only stores
// the press, as the first press does.
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/metertype.h"

#include <QByteArray>
#include <optional>

class cFXControlUnitBase;
class cMeterWidget;
class cUserControl;
class cUserControlDriverWrapper;
struct sMeterImages;

struct sTapState
{
    bool mArmed = false;
    qint64 mTime = 0;
};

class cDelayPanelParts
{
public:
    cDelayPanelParts() = delete;

    // The gap longer than any tap.
    static constexpr qint64 kLongestGapMs = 65535;
    // Time codes up to this much above the top code still set the top delay.
    static constexpr double kTimeCodeTapTolerance = 1.013;
    // The tap LEDs light from -6 dB.
    static constexpr GAIN kTapLEDThresholds[1] = { -1536 };

    // A press at `time` (ms since the epoch) on a tap of plain milliseconds from min to max: the
    // delay to write, if any. Gaps below 1.2 x max write max.
    static std::optional<UWORD> MillisecondTap(sTapState& state, qint64 time, UWORD min, UWORD max);
    // The same for a tap of logarithmic time codes (TimeToUWORD): codes up to 1.013 x max write max.
    static std::optional<UWORD> TimeCodeTap(sTapState& state, qint64 time, UWORD min, UWORD max);
    // The time code of a positive time in seconds, before narrowing (TimeToUWORD's formula).
    static double TimeCode(double seconds);

    // An LED-step meter on the panel named "<form> FXUnit <unit> <side> Tap Meter", range bottom to
    // 0, linked to the unit's meter point of the type. The thresholds and pictures are kept by the
    // caller.
    static cMeterWidget* CreateTapMeter(cFXControlUnitBase* panel, const char* side, eMeterType type,
                                        const GAIN* thresholds, UBYTE steps, GAIN bottom, GAIN attack, GAIN release,
                                        const sMeterImages* images);

    // "<discovery prefix>FX Global Tap Tempo".
    static QByteArray GlobalTapTempoName();
    // A delta driver "<form> FXUnit <unit> AltControl <number>" of the format, bounds 5 to 2700,
    // linked (value only) to the global tap tempo's parameter 0.
    static cUserControlDriverWrapper* BindGlobalTapTempo(cFXControlUnitBase* panel, cUserControl* control, int number,
                                                         int format);
};
