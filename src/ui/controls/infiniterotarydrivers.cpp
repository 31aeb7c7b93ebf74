/*
 * Joins an endless rotary to the network in two ways. Step messages go from the network object
 * through NewDelta straight to the rotary, while the bounded controller is read out: GetValue
 * takes the steps and the angle and derives a value from them. Value and angle are tied by
 * mAngleOffset, the angle that stands for the lower limit, so whatever sets the value or the range
 * must anchor it again.
 */
#include "ui/controls/infiniterotarydrivers.h"

#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "ui/controls/externalcontrollermanagerbase.h"

#include <algorithm>

cInfiniteRotaryControl::cInfiniteRotaryControl(QWidget* parent)
    : QWidget(parent)
{
}

cInfiniteRotaryControl::~cInfiniteRotaryControl() = default;

cInfiniteDeltaNetObject::cInfiniteDeltaNetObject(const char* name, cInfiniteDeltaDriver* driver)
    : cNetObject(name, 1, false, false)
    , mDriver(driver)
{
    // Its one parameter is a step count: each turn is told as it comes.
    MarkParameterKinds({ { IndexOf(kStepMethod) } });
}

cInfiniteDeltaNetObject::~cInfiniteDeltaNetObject()
{
    // Done here, while this class's EntrypointMessage is still the one a message would reach.
    Unregister();
}

void cInfiniteDeltaNetObject::EntrypointMessage(cVXNetMessage& message)
{
    if (message.GetMethod() != kStepMethod) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!message.HasBytes(0, 2)) {
        VX_REPORT_ERROR("\"%s\": step message of %d bytes", GetObjectName(), message.GetLength());
        return;
    }
    mDriver->NewDelta(message.GetSWORD(0));
}

cInfiniteDeltaDriver::cInfiniteDeltaDriver(const char* objectName)
{
    cRegistryLocker locker;
    mAudioObject = new cInfiniteDeltaNetObject(objectName, this);
}

cInfiniteDeltaDriver::~cInfiniteDeltaDriver()
{
    DestroyAudioObject();
}

cInfiniteDeltaDriverQObject::cInfiniteDeltaDriverQObject(cInfiniteRotaryControl* rotary, const char* objectName,
                                                         cExternalControllerManagerBase* manager)
    : QObject(rotary)
    , cInfiniteDeltaDriver(objectName)
    , mRotary(rotary)
    , mManager(manager)
{
    mRotary->setObjectName(QString::fromLatin1(objectName));
    // Read once at construction; a later change in availability does not reach the rotary.
    mRotary->SetTouchSuppressed(mManager && mManager->IsExternalControlAvailable());
    connect(mRotary, &cInfiniteRotaryControl::ToggleConnection, this, &cInfiniteDeltaDriverQObject::ToggleConnection);
    connect(mRotary, &cInfiniteRotaryControl::ConnectionRequested, this,
            &cInfiniteDeltaDriverQObject::ConnectionRequested);
    connect(mRotary, &cInfiniteRotaryControl::DisconnectionRequested, this,
            &cInfiniteDeltaDriverQObject::DisconnectionRequested);
}

cInfiniteDeltaDriverQObject::~cInfiniteDeltaDriverQObject()
{
    // As a child, the driver may be destroyed from within the rotary's own destruction, so the
    // manager only drops the pointer and sends the widget nothing.
    if (mManager)
        mManager->ForgetWidget(mRotary);
    // Needed here although the base destructor repeats it: after this destructor NewDelta is pure
    // virtual again and an arriving step would have no handler.
    DestroyAudioObject();
}

void cInfiniteDeltaDriverQObject::NewDelta(SWORD steps)
{
    mRotary->ApplyDelta(steps);
}

void cInfiniteDeltaDriverQObject::ToggleConnection()
{
    if (mRotary->IsConnectedToExternalControl())
        DisconnectionRequested();
    else
        ConnectionRequested();
}

void cInfiniteDeltaDriverQObject::ConnectionRequested()
{
    // A repeated request for an attached rotary is ignored. The range method is 0 because a step
    // count has no range to link.
    if (mManager && !mRotary->IsConnectedToExternalControl() && mAudioObject)
        mManager->ConnectWidget(mRotary, mAudioObject->GetObjectName(), cInfiniteDeltaNetObject::kStepMethod, 0,
                                cExternalControllerManagerBase::CONTROL_TYPE_DELTA);
}

void cInfiniteDeltaDriverQObject::DisconnectionRequested()
{
    if (mManager && mRotary->IsConnectedToExternalControl())
        mManager->DisconnectWidget(mRotary);
}

cInfiniteRotaryCCWithDeltaDriver::cInfiniteRotaryCCWithDeltaDriver(cInfiniteRotaryControl* rotary,
                                                                   const char* objectName)
    : cContinuousControllerWithDeltaDriver(objectName, 0, 255, false, true)
    , mRotary(rotary)
{
}

cInfiniteRotaryCCWithDeltaDriver::~cInfiniteRotaryCCWithDeltaDriver()
{
    DestroyAudioObject();
}

bool cInfiniteRotaryCCWithDeltaDriver::IsTouched()
{
    return mRotary->IsTouched();
}

// Picks the value from the angle and uses the sign of the steps to tell a normal turn from a wrap.
// With lower 0, span 255 and offset 0, angle 90 gives 0.25 * 255 + 0.5, cut to 64. Without steps
// the value stays, even if the angle has changed.
UWORD cInfiniteRotaryCCWithDeltaDriver::GetValue()
{
    mLastSteps = mRotary->TakeDelta();
    const int angle = mRotary->GetAngle();
    // The offset can lie outside 0 to 359 after Reanchor, so the first remainder may be negative;
    // the second one brings it into range.
    const double fraction = (((angle + 360 - mAngleOffset) % 360 + 360) % 360) / 360.0;
    const UWORD candidate = static_cast<UWORD>(GetLower() + static_cast<int>(fraction * GetSpan() + 0.5));
    if (mLastSteps < 0) {
        if (candidate > mCurrentValue) { // passed below the bottom: the bottom moves with the knob
            mCurrentValue = GetLower();
            mAngleOffset = angle;
        } else {
            mCurrentValue = candidate;
        }
    } else if (mLastSteps > 0) {
        if (candidate >= mCurrentValue) {
            mCurrentValue = candidate;
        } else { // passed above the top
            mCurrentValue = GetUpper();
            // One past the present angle, so that this angle reads as 359 degrees, just below the
            // top. Turning up from 359 to 0 with offset 0 drops the candidate from 254 to 0; the
            // value becomes 255 and the offset 1, and turning back lowers the value at once.
            mAngleOffset = (angle + 1) % 360;
        }
    }
    // With the range flag set the lower limit is reported as 0, while mCurrentValue keeps the real
    // limit for the comparisons above.
    return (GetRangeFlag() && mCurrentValue == GetLower()) ? UWORD { 0 } : mCurrentValue;
}

void cInfiniteRotaryCCWithDeltaDriver::NewValue(UWORD value)
{
    if (GetRangeFlag() && value == 0)
        value = GetLower();
    // The inner maximum keeps the bounds in order, which std::clamp requires, even if the upper
    // limit is below the lower.
    mCurrentValue = std::clamp(value, GetLower(), std::max(GetLower(), GetUpper()));
    Reanchor();
}

void cInfiniteRotaryCCWithDeltaDriver::NewRange(UWORD lower, UWORD upper, bool zeroAtBottom)
{
    // The base goes first because Reanchor reads the new lower limit and span.
    cContinuousControllerWithDeltaDriver::NewRange(lower, upper, zeroAtBottom);
    Reanchor();
}

void cInfiniteRotaryCCWithDeltaDriver::Reanchor()
{
    const int above = static_cast<int>(mCurrentValue) - static_cast<int>(GetLower());
    // Value 64 in a span of 255 stands for 90 degrees; with the knob at 10 the offset becomes -80,
    // and GetValue finds 64 again.
    mAngleOffset = mRotary->GetAngle() - static_cast<int>(static_cast<double>(above) / GetSpan() * 360.0);
}
