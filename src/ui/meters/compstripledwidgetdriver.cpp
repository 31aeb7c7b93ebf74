/*
 * Turns each received level into a count of lit LEDs. A value first passes through the ballistic
 * level, and the smoothed result, not the raw value, is compared with the thresholds.
 */
#include "ui/meters/compstripledwidgetdriver.h"

#include "net/core/errorreport.h"
#include "ui/widgets/ledwidget.h"

#include <algorithm>

cCompStripLEDWidgetDriver::cCompStripLEDWidgetDriver(cLEDWidget* const* leds, UBYTE count, const GAIN* thresholds,
                                                     int thresholdCount, const char* name, QObject* parent)
    : QObject(parent)
    , mThresholds(thresholds)
    , mThresholdCount(thresholds ? std::max(thresholdCount, 0) : 0)
{
    if (leds)
        mLEDs.assign(leds, leds + count);
    else if (count)
        VX_REPORT_ERROR("%s: %d LEDs without their list", name, count);
    // Entry 0 is unused, so 8 LEDs need 9 entries.
    if (mThresholdCount < int(mLEDs.size()) + 1 && !mLEDs.empty())
        VX_REPORT_ERROR("%s: %d thresholds for %d LEDs; the LEDs without one stay dark", name, mThresholdCount,
                        int(mLEDs.size()));
    // Comes after the LED list and thresholds are set, so that a value arriving through the object
    // finds them ready.
    CreateNetObject(name);
    setObjectName(QString::fromLatin1(name));
}

cCompStripLEDWidgetDriver::~cCompStripLEDWidgetDriver()
{
    // Done here and not left to the base class, whose destructor runs after the level and LED list
    // are gone.
    DestroyAudioObject();
}

void cCompStripLEDWidgetDriver::NewMeterValue(GAIN level)
{
    mLevel.Apply(level);
    UpdateLEDs();
}

void cCompStripLEDWidgetDriver::Link(const char* objectName, cParameterMethod parameterMethod, UBYTE remove)
{
    AddLevelLink(objectName, parameterMethod, remove);
}

// With thresholds { unused, -100, 0, 100 } and three LEDs, level 0 gives 2, since a level equal to
// a threshold reaches it; level -101 gives 0.
int cCompStripLEDWidgetDriver::LitCount(GAIN level) const
{
    const int n = int(mLEDs.size());
    // The thresholds t[1] .. t[last] that the table holds.
    const int last = std::min(n, mThresholdCount - 1);
    // A null table has count 0, which makes last -1, so this test returns before the table is
    // read.
    if (last < 1 || level < mThresholds[1])
        return 0;
    int k = 2;
    while (k <= last && mThresholds[k] <= level)
        ++k;
    return k - 1;
}

void cCompStripLEDWidgetDriver::UpdateLEDs()
{
    if (mLEDs.empty())
        return;
    const int lit = LitCount(mLevel.Get());
    // A null entry is skipped but keeps its position in the row.
    for (int i = 0; i < int(mLEDs.size()); ++i)
        if (mLEDs[i])
            mLEDs[i]->SetLED(i < lit);
}
