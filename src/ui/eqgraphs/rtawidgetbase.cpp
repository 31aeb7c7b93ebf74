/*
 * Receives the analyser's network messages and turns them into calls on a display, remembering
 * which band is marked. The driver's EntrypointMessage checks the length, picks the message apart
 * and passes the values to the cRTAWidgetBase it was made for. That class stores the band and the
 * shown flag and has the display mark or unmark through its virtual methods.
 */
#include "ui/eqgraphs/rtawidgetbase.h"

#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"

#include <QByteArray>

cRTAWidgetBase::~cRTAWidgetBase()
{
    DestroyRTADriver();
}

void cRTAWidgetBase::DestroyRTADriver()
{
    cRegistryLocker lock;
    delete mRTADriver;
    mRTADriver = nullptr;
}

void cRTAWidgetBase::NewMeterValue(UBYTE, GAIN)
{
    VX_REPORT_ERROR("cRTAWidgetBase::NewMeterValue() not implemented! Override in subclass");
}

void cRTAWidgetBase::ShowPeakBand(UBYTE)
{
    VX_REPORT_ERROR("cRTAWidgetBase::ShowPeakBand() not implemented! Override in subclass");
}

void cRTAWidgetBase::HidePeakBand(UBYTE)
{
    VX_REPORT_ERROR("cRTAWidgetBase::HidePeakBand() not implemented! Override in subclass");
}

void cRTAWidgetBase::CreateDriver(const QString& name, UBYTE numberOfMeters)
{
    // The limit counts encoded bytes: the suffix takes 18, so at a limit of 63 the display's name
    // may have 45.
    const QByteArray driverName = name.toLocal8Bit() + " RTA Widget Driver";
    if (driverName.size() > cNetObject::kMaxNameLength) {
        VX_REPORT_ERROR("Analyser driver name \"%s\" is longer than %d characters", driverName.constData(),
                        cNetObject::kMaxNameLength);
        return;
    }
    cRegistryLocker lock;
    if (mRTADriver) {
        VX_REPORT_ERROR("Analyser display \"%s\" already has a driver", driverName.constData());
        return;
    }
    mRTADriver = new cRTAWidgetDriver(driverName.constData(), numberOfMeters, this);
}

void cRTAWidgetBase::SetShowPeakBand(bool shown)
{
    if (shown == mPeakBandShown.load())
        return;
    mPeakBandShown = shown;
    const UBYTE band = mPeakBand.load();
    if (band == kNoPeakBand)
        return;
    if (shown) {
        ShowPeakBand(band);
    } else {
        // Unmark before forgetting: a display may read GetPeakBand in HidePeakBand, and cRTAWidget
        // does nothing there once it is 255.
        HidePeakBand(band);
        mPeakBand = kNoPeakBand;
    }
}

void cRTAWidgetBase::SetPeakBand(UBYTE band)
{
    const UBYTE old = mPeakBand.load();
    if (band == old || !mPeakBandShown.load())
        return;
    // Going from 5 to 7 hides 5 while 5 is still stored, stores 7, then shows 7. While marking is
    // off nothing is stored, so switching it on finds 255 and waits for the next band.
    HidePeakBand(old);
    mPeakBand = band;
    ShowPeakBand(band);
}

// Three fixed parameters plus one per meter, so 31 meters give 34.
cRTAWidgetDriver::cRTAWidgetDriver(const char* name, UBYTE numberOfMeters, cRTAWidgetBase* widget)
    : cNetObject(name, UWORD(numberOfMeters + 3), false, false)
    , mNumberOfMeters(numberOfMeters)
    , mWidget(widget)
{
    // The analyser's frames, its peak band and the single levels are a stream of readings.
    MarkParameterKinds({ { IndexOf(kLevelsMethod), 2 } });
    if (numberOfMeters > 0)
        MarkParameterKinds({ { IndexOf(kFirstMeterMethod), numberOfMeters } });
}

cRTAWidgetDriver::~cRTAWidgetDriver()
{
    Unregister();
}

void cRTAWidgetDriver::PassPeakBand(UBYTE band)
{
    // With 31 meters, 0 to 30 and 255 go on; 31 to 254 are dropped and the earlier mark stays.
    if (band != cRTAWidgetBase::kNoPeakBand && band >= mNumberOfMeters)
        return;
    mWidget->SetPeakBand(band);
}

void cRTAWidgetDriver::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    const UWORD length = message.GetLength();
    if (method == kLevelsMethod) {
        // The unit sends the whole analyser frame: 31 levels and the peak band at byte 62.
        if (length <= kCombinedPeakBandOffset) {
            VX_REPORT_ERROR("\"%s\": analyser frame of %u bytes dropped (needs %u)", GetObjectName(), length,
                            kCombinedPeakBandOffset + 1U);
            return;
        }
        // Each level takes two bytes, so meter 30 reads bytes 60 and 61, and the second test stops
        // the loop short of the peak band at 62 even with more meters.
        for (UBYTE meter = 0; meter < mNumberOfMeters && 2 * meter + 2 <= kCombinedPeakBandOffset; ++meter)
            mWidget->NewMeterValue(meter, message.GetSWORD(UWORD(2 * meter)));
        PassPeakBand(message.GetUBYTE(kCombinedPeakBandOffset));
        return;
    }
    if (method == kPeakBandMethod || method == kShowPeakBandMethod) {
        if (length < 1) {
            VX_REPORT_ERROR("\"%s\": method %X without its byte", GetObjectName(), method);
            return;
        }
        if (method == kPeakBandMethod)
            PassPeakBand(message.GetUBYTE(0));
        else
            mWidget->SetShowPeakBand(UBYTEToBool(message.GetUBYTE(0)));
        return;
    }
    // With 31 meters the single levels cover 0x1003 to 0x1021.
    if (method >= kFirstMeterMethod && method < kFirstMeterMethod + mNumberOfMeters) {
        if (length < 2) {
            VX_REPORT_ERROR("\"%s\": level of %d bytes", GetObjectName(), length);
            return;
        }
        mWidget->NewMeterValue(UBYTE(method - kFirstMeterMethod), message.GetSWORD(0));
        return;
    }
    cNetObject::EntrypointMessage(message);
}
