/*
 * Keeps a control's range, span and flag, and carries values between the control and its
 * controller object. The constructor makes the controller under the registry lock and leaves it in
 * mAudioObject; posting and linking both start from that pointer and report an error when there is
 * none. Values and ranges leave as posted messages, links as queued commands that know the
 * controller by its object name. The delta variant reuses all of this with another controller
 * type.
 */
#include "net/core/continuouscontrollerdriver.h"

#include "net/core/continuouscontroller.h"
#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"

// The controller receives `this` before any derived constructor has run, so the pure virtuals have
// no implementation yet. The lock taken here ends with its block; code that builds a driver while
// the pump runs therefore needs its own registry lock until the most derived constructor has
// returned.
cContinuousControllerDriver::cContinuousControllerDriver(const char* name, UWORD lower, UWORD upper,
                                                         bool rangeFlag, bool create)
    : mLower(lower)
    , mUpper(upper)
    , mSpan(SpanOf(lower, upper))
    , mRangeFlag(rangeFlag)
{
    // A missing name is not reported here; the driver then simply has no controller, and
    // GetController() gives nullptr.
    if (create && name) {
        cRegistryLocker locker;
        mAudioObject = new cContinuousController(name, this, kContinuousControllerParameters);
    }
}

cContinuousControllerDriver::~cContinuousControllerDriver()
{
    // For a delta driver this is the second call, after the one in its own destructor, so
    // DestroyAudioObject() has to accept that nothing is left to destroy.
    DestroyAudioObject();
}

UWORD cContinuousControllerDriver::SpanOf(UWORD lower, UWORD upper)
{
    // Subtracting as int makes an inverted range negative instead of letting it wrap: 10 to 4
    // gives -6 and so a span of 1, while 0 to 65535 gives 65535, which still fits.
    const int span = static_cast<int>(upper) - static_cast<int>(lower);
    return span > 0 ? static_cast<UWORD>(span) : UWORD { 1 };
}

// mSpan is derived but stored, so it has to be renewed whenever a bound changes. An override that
// still wants the getters to show the new range must call this version.
void cContinuousControllerDriver::NewRange(UWORD lower, UWORD upper, bool rangeFlag)
{
    mLower = lower;
    mUpper = upper;
    mSpan = SpanOf(lower, upper);
    mRangeFlag = rangeFlag;
}

void cContinuousControllerDriver::NewFlag(bool flag)
{
    mFlag = flag;
}

cContinuousController* cContinuousControllerDriver::GetController() const
{
    // The cast gives nullptr both for a missing object and for one of another type, so callers
    // need a single test.
    return dynamic_cast<cContinuousController*>(mAudioObject);
}

void cContinuousControllerDriver::PostValue(UWORD value)
{
    if (cContinuousController* controller = GetController())
        controller->PostContinuousControllerValue(value);
    else
        VX_REPORT_ERROR("PostValue: the driver has no controller (value %d)", value);
}

void cContinuousControllerDriver::PostRangeAndValue(UWORD lower, UWORD upper, UWORD value)
{
    // The driver's own bounds and span stay as they are here; in this class only NewRange changes
    // them after construction.
    if (cContinuousController* controller = GetController())
        controller->PostContinuousControllerRangeAndValue(lower, upper, value);
    else
        VX_REPORT_ERROR("PostRangeAndValue: the driver has no controller (%d..%d, value %d)", lower, upper, value);
}

const char* cContinuousControllerDriver::OwnObjectNameForLink(const char* operation) const
{
    // The error is reported here once for the four link methods, which just skip their command on
    // nullptr.
    if (!mAudioObject) {
        VX_REPORT_ERROR("%s: the driver has no controller to link", operation);
        return nullptr;
    }
    return mAudioObject->GetObjectName();
}

void cContinuousControllerDriver::LinkValueTo(const char* destinationPath, cParameterMethod destinationMethod,
                                              UBYTE unlink, bool bothDirections)
{
    // The source comes first in the command, so the order of the two pairs sets the direction: the
    // own controller is the source here and the destination in LinkValueFrom.
    if (const char* own = OwnObjectNameForLink("LinkValueTo"))
        AddParameterLinkingCommand(own, M_CONTINUOUS_CONTROLLER_VALUE, destinationPath, destinationMethod,
                                   bothDirections, unlink, 1);
}

void cContinuousControllerDriver::LinkValueFrom(const char* sourcePath, cParameterMethod sourceMethod, UBYTE unlink,
                                                bool bothDirections)
{
    if (const char* own = OwnObjectNameForLink("LinkValueFrom"))
        AddParameterLinkingCommand(sourcePath, sourceMethod, own, M_CONTINUOUS_CONTROLLER_VALUE, bothDirections,
                                   unlink, 1);
}

void cContinuousControllerDriver::LinkRangeTo(const char* destinationPath, cParameterMethod destinationMethod,
                                              UBYTE unlink)
{
    // The fixed false makes a range link one-way, from source to destination; only value links can
    // be asked to run both ways.
    if (const char* own = OwnObjectNameForLink("LinkRangeTo"))
        AddParameterLinkingCommand(own, M_CONTINUOUS_CONTROLLER_RANGE, destinationPath, destinationMethod, false,
                                   unlink, 1);
}

void cContinuousControllerDriver::LinkRangeFrom(const char* sourcePath, cParameterMethod sourceMethod, UBYTE unlink)
{
    if (const char* own = OwnObjectNameForLink("LinkRangeFrom"))
        AddParameterLinkingCommand(sourcePath, sourceMethod, own, M_CONTINUOUS_CONTROLLER_RANGE, false, unlink, 1);
}

// The base is told not to create, since it would make a plain controller whose pointer the
// assignment below would then overwrite.
cContinuousControllerWithDeltaDriver::cContinuousControllerWithDeltaDriver(const char* name, UWORD lower,
                                                                           UWORD upper, bool rangeFlag,
                                                                           bool create)
    : cContinuousControllerDriver(name, lower, upper, rangeFlag, false)
{
    if (!create)
        return;
    if (!name) {
        VX_REPORT_ERROR("Continuous controller with delta: no name, no controller made");
        return;
    }
    cRegistryLocker locker;
    mAudioObject = new cContinuousControllerWithDelta(name, this, kContinuousControllerWithDeltaParameters);
}

cContinuousControllerWithDeltaDriver::~cContinuousControllerWithDeltaDriver()
{
    // Waiting for the base destructor would be too late: the controller could then still call a
    // driver whose delta part is gone.
    DestroyAudioObject();
}
