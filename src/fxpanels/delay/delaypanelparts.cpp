/*
 * Turns the press times of a tap button into delay values, and builds the tap meters and global
 * tempo bindings that several panels need. A caller keeps one sTapState per button and passes it
 * with each press; Gap updates it and yields the time since the press before, which MillisecondTap
 * or TimeCodeTap checks and converts. The result is returned, not written, so posting it to a
 * driver is the caller's job.
 */
#include "fxpanels/delay/delaypanelparts.h"

#include "console/fxunits/fxunit.h"
#include "fxpanels/framework/fxcontrolunitbase.h"
#include "fxpanels/framework/fxmeternames.h"
#include "model/fx/fxglobaltaptempoparameters.h"
#include "model/fx/fxtaputility.h"
#include "net/core/registryrouter.h"
#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "net/records/valueformat.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/meters/meterwidget.h"

#include <cmath>

namespace {

// Counts from 1 for use in names; 0 stands for a panel without a unit.
int UnitNumber(const cFXControlUnitBase* panel)
{
    return panel->GetFXUnit() ? panel->GetFXUnit()->GetUnitNumber() + 1 : 0;
}

QString FormName(const cFXControlUnitBase* panel)
{
    return QString::fromLatin1(panel->GetFormName() ? panel->GetFormName() : "");
}

// The gap of a press from the one before, stored as the new one; none for a first press and for a
// gap outside 0 to 65,535 ms.
std::optional<qint64> Gap(sTapState& state, qint64 time)
{
    // The old state is read before the new press replaces it. A rejected gap still stores its
    // press, so measuring resumes at once: presses at 1000, 1500, 71500 and 72000 ms give nothing,
    // 500, nothing (70000 is too long) and 500.
    const bool armed = state.mArmed;
    const qint64 before = state.mTime;
    state.mArmed = true;
    state.mTime = time;
    if (!armed)
        return std::nullopt;
    const qint64 gap = time - before;
    if (gap < 0 || gap > cDelayPanelParts::kLongestGapMs)
        return std::nullopt;
    return gap;
}

} // namespace

std::optional<UWORD> cDelayPanelParts::MillisecondTap(sTapState& state, qint64 time, UWORD min, UWORD max)
{
    const std::optional<qint64> gap = Gap(state, time);
    if (!gap)
        return std::nullopt;
    qint64 interval = *gap;
    // Below 1.2 x max, compared exactly (with max 2700: 2701 to 3239 ms).
    if (interval > max && interval * 5 < qint64(max) * 6)
        interval = max;
    // Apart from the band just above max, a value out of range is dropped, not clamped. With 5 to
    // 2700, gaps of 4 and 3240 ms both write nothing.
    if (interval < min || interval > max)
        return std::nullopt;
    return UWORD(interval);
}

// Counts the decades above one microsecond, with 11 decades spread over 65536 codes, then adds 1
// and truncates. For 1 ms that is 3 decades, 17873.45 + 1, so code 17874; for 1 s it is 6 decades
// and code 35747. The time must be above 0 for the logarithm to exist.
double cDelayPanelParts::TimeCode(double seconds)
{
    return std::trunc(std::log10(seconds / 0.000001) / (11.0 / 65536.0) + 1.0);
}

std::optional<UWORD> cDelayPanelParts::TimeCodeTap(sTapState& state, qint64 time, UWORD min, UWORD max)
{
    const std::optional<qint64> gap = Gap(state, time);
    // Two presses in the same millisecond give a gap of 0, which has no logarithm.
    if (!gap || *gap <= 0)
        return std::nullopt;
    double code = TimeCode(double(*gap) / 1000.0);
    // The tolerance applies to the code, not the time, and so reaches further than 1.3 percent
    // suggests. With a top code of 35747 (1 s), codes up to 36211 are accepted, which is a gap of
    // about 1.2 s.
    if (code > max && double(max) * kTimeCodeTapTolerance >= code)
        code = max;
    if (code < min || code > max)
        return std::nullopt;
    return UWORD(code);
}

cMeterWidget* cDelayPanelParts::CreateTapMeter(cFXControlUnitBase* panel, const char* side, eMeterType type,
                                               const GAIN* thresholds, UBYTE steps, GAIN bottom, GAIN attack,
                                               GAIN release, const sMeterImages* images)
{
    auto* meter = new cMeterWidget(panel);
    meter->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    meter->SetLEDStepThresholds(steps, thresholds, 0);
    const QByteArray name =
        sFXMeterNames::TapMeter(panel->GetFormName(), UnitNumber(panel), side);
    // The meter point counts units from 0, while the name above counts from 1: the first unit is
    // "1" in the name and index 0 here.
    const UBYTE index = panel->GetFXUnit() ? panel->GetFXUnit()->GetUnitNumber() : 0;
    cRegistryLocker locker;
    meter->Setup(name.constData(), bottom, 0, 0, images, attack, release);
    meter->LinkToMeterPoint(sMeterPoint { type, index }, 0);
    return meter;
}

QByteArray cDelayPanelParts::GlobalTapTempoName()
{
    // Without a discovery object the name has no prefix. It is built anew on each call and so uses
    // the prefix of that moment.
    const cStageBoxDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetDiscoveryObject();
    return QByteArray(discovery ? discovery->GetNamePrefix() : "") + sFXGlobalTapTempoParameters::kObjectName;
}

cUserControlDriverWrapper* cDelayPanelParts::BindGlobalTapTempo(cFXControlUnitBase* panel, cUserControl* control,
                                                                int number, int format)
{
    const QByteArray name =
        QStringLiteral("%1 FXUnit %2 AltControl %3").arg(FormName(panel)).arg(UnitNumber(panel)).arg(number).toLatin1();
    auto* wrapper = new cUserControlDriverWrapper(GetCCFormat(format), control, name.constData(),
                                                  cFXTapUtility::GetMinDelayTime(), cFXTapUtility::GetMaxDelayTime(), 0,
                                                  cExternalControllerManagerBase::GetInstalled(),
                                                  eControlRepresentation::DELTA);
    // The temporary name lives until the end of this statement, long enough for the call to read
    // it.
    wrapper->Link(GlobalTapTempoName().constData(), sFXGlobalTapTempoParameters::kPeriodParameter, 0);
    return wrapper;
}
