// What every real-time analyser display shares: an interface mixed into the widget as a second
// base, which owns the analyser's network object ("<name> RTA Widget Driver") and keeps the peak
// band state, and that network object. The driver has meters + 3 parameters:
//   0x1000      one big-endian level per meter at byte 2m (as many as the payload holds), then
//               the peak band at byte 62 (when the payload reaches it)
//   0x1001      the peak band (byte 0)
//   0x1002      the show-peak-band flag (byte 0)
//   0x1003 + m  the level of meter m (big-endian word at byte 0)
// A peak band other than 255 (none) at or past the meter count is ignored.
//
// Threads: the driver's calls come on the message pump with the registry lock held; displays
// store and repaint later. The peak band members are atomics, so a display may read them while
// painting on the GUI thread.
#pragma once

#include "net/core/netobject.h"
#include "net/core/parameteraddress.h"
#include "net/core/vxtypes.h"

#include <QString>
#include <atomic>

class cRTAWidgetDriver;

class cRTAWidgetBase
{
public:
    static constexpr UBYTE kNoPeakBand = 255;

    cRTAWidgetBase() = default;
    // Deletes the driver, if any, under the registry lock.
    virtual ~cRTAWidgetBase();
    cRTAWidgetBase(const cRTAWidgetBase&) = delete;
    cRTAWidgetBase& operator=(const cRTAWidgetBase&) = delete;

    // The defaults only report.
    virtual void NewMeterValue(UBYTE meter, GAIN level);
    virtual void ShowPeakBand(UBYTE meter);
    virtual void HidePeakBand(UBYTE meter);

    // Creates "<name> RTA Widget Driver" under the registry lock; a composed name over 63
    // characters, or a second driver, is reported and nothing is created.
    void CreateDriver(const QString& name, UBYTE numberOfMeters);
    // Switching off unmarks the marked band and forgets it; switching on marks nothing.
    void SetShowPeakBand(bool shown);
    // While shown, a band other than the stored one unmarks the old and marks the new.
    void SetPeakBand(UBYTE band);

    bool IsPeakBandShown() const { return mPeakBandShown.load(std::memory_order_relaxed); }
    UBYTE GetPeakBand() const { return mPeakBand.load(std::memory_order_relaxed); }
    cRTAWidgetDriver* GetRTADriver() const { return mRTADriver; }

protected:
    // Deletes the driver under the registry lock. Displays call it first in their destructors,
    // so that no level reaches a half-destroyed display.
    void DestroyRTADriver();

private:
    cRTAWidgetDriver* mRTADriver = nullptr;
    std::atomic<bool> mPeakBandShown { false };
    std::atomic<UBYTE> mPeakBand { kNoPeakBand };
};

class cRTAWidgetDriver : public cNetObject
{
public:
    static constexpr cParameterMethod kLevelsMethod = MethodOf(cParameterIndex(0));
    static constexpr cParameterMethod kPeakBandMethod = MethodOf(cParameterIndex(1));
    static constexpr cParameterMethod kShowPeakBandMethod = MethodOf(cParameterIndex(2));
    static constexpr cParameterMethod kFirstMeterMethod = MethodOf(cParameterIndex(3));
    // The peak band's place in the combined levels message (after 31 levels).
    static constexpr UWORD kCombinedPeakBandOffset = 62;

    cRTAWidgetDriver(const char* name, UBYTE numberOfMeters, cRTAWidgetBase* widget);
    ~cRTAWidgetDriver() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    UBYTE GetNumberOfMeters() const { return mNumberOfMeters; }

private:
    void PassPeakBand(UBYTE band);

    UBYTE mNumberOfMeters;
    cRTAWidgetBase* mWidget;
};
