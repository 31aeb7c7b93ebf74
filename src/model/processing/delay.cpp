/*
 * Holds a channel's delay time and bypass and brings them to the DSP in steps driven by the action
 * tick. A control, a recall, an old scene or the defaults all end in SetTime and SetBypass, which
 * store the new value at once, flag it and restart a small state machine. ActionTick then mutes
 * the output if asked, waits, writes the delay and restores the gain. Messages therefore never
 * write to the DSP themselves, and the stored value can be ahead of what is heard.
 */
#include "model/processing/delay.h"

#include "model/processing/delaydriver.h"
#include "model/processing/delaysettings.h"
#include "net/core/convert.h"
#include "net/core/systembuilder.h"

#include <algorithm>

cDelay::cDelay(const char* name, cDelayDriver* driver, UWORD settingsFlagMethod, cBatteryBackedSRAMManager* sramManager)
    : cProcessingBlock(name, kNumberOfParameters, true)
    , mDriver(driver)
    , mRecord(sramManager, name)
{
    // The first ticks write the restored delay.
    mMarkers.AllocateFirst(mRecord);
    // The values are bound between the two markers, and the order of these calls belongs to the
    // record's layout, so changing it would misread memory saved earlier.
    mRecord.Bind(mTime);
    mRecord.Bind(mBypass);
    mMarkers.AllocateSecond(mRecord);
    if (!mMarkers.Check()) {
        // If the memory already holds zeros, the setters return early, but mTimeChanged and mState
        // start out as a pending change, so the DSP is still written. The markers are written only
        // once the values are valid.
        LoadDefaults();
        mMarkers.Write();
    }
    AddModelParameterLinkingCommand(cDelaySettings::kObjectName, cParameterMethod(settingsFlagMethod), mObjectName,
                                    MethodOf(P_MUTE_WHILE_CHANGING), true, 0, 1);
}

cDelay::~cDelay()
{
    Unregister();
}

// A further change starts the full wait again, even from APPLY, so a steady stream of changes is
// applied only when it pauses.
void cDelay::StartChange()
{
    mState = PENDING;
    mCountdown = kMuteTicks;
}

void cDelay::SetTime(UWORD time)
{
    // Repeating the current value must not start a change, or the output would be muted for
    // nothing.
    if (time == mTime)
        return;
    mTime = time;
    mTimeChanged = true;
    StartChange();
}

void cDelay::SetBypass(UBYTE bypass)
{
    if (bypass == mBypass)
        return;
    mBypass = bypass;
    mBypassChanged = true;
    StartChange();
}

void cDelay::ActionTick()
{
    if (!mTimeChanged && !mBypassChanged)
        return;
    switch (mState) {
    case PENDING:
        if (!mMuteWhileChanging) {
            mState = APPLY;
            break;
        }
        // The countdown runs 3, 2, 1, 0 over three ticks: the first sends the mute, the third
        // moves on to APPLY, and the fourth writes the delay.
        if (mCountdown == kMuteTicks)
            mDriver->SetOutputGain(cDelayDriver::kMutedGain);
        if (mCountdown > 0)
            --mCountdown;
        if (mCountdown == 0)
            mState = APPLY;
        break;
    case APPLY:
        mTimeChanged = false;
        mBypassChanged = false;
        mState = IDLE;
        // One write serves both flags, and it comes before the gain is restored so that the jump
        // in delay stays under the mute. The gain is restored even if no mute was sent, which also
        // covers the flag being switched off halfway.
        mDriver->SetDelay(mBypass ? 0 : mTime.Get());
        mDriver->RestoreOutputGain();
        break;
    case IDLE:
        break;
    }
}

void cDelay::LoadDefaults()
{
    SetBypass(0);
    InformAllUBYTE(MethodOf(P_BYPASS), 0);
    SetTime(0);
    InformAllUWORD(MethodOf(P_TIME), 0);
}

UWORD cDelay::LongestDelay() const
{
    return mDriver ? mDriver->GetLongestDelay() : static_cast<UWORD>(cDelayDriver::kLongestLine - 1);
}

sParameterRange cDelay::GetRange(UWORD parameter) const
{
    switch (parameter) {
    case P_TIME:
    case P_LEGACY_TIME:
        // A time of 5000 is thus held to 4094 on an input channel but kept on a mix or PFL output,
        // whose limit is 8188.
        return sParameterRange::ClampedWord(0, LongestDelay());
    default:
        return sParameterRange::Bool();
    }
}

void cDelay::EntrypointMessage(cVXNetMessage& message)
{
    // The subtraction is signed, so a method below the first parameter turns negative and goes to
    // the base class.
    const int parameter = static_cast<int>(message.GetMethod()) - kFirstParameterMethod;
    if (parameter < 0 || parameter >= kNumberOfParameters) {
        cProcessingBlock::EntrypointMessage(message);
        return;
    }
    if ((parameter == P_LEGACY_TIME || parameter == P_LEGACY_BYPASS) && IsGuarded())
        return;
    if (!CheckParameterPayload(mObjectName, message, GetRange(static_cast<UWORD>(parameter))))
        return;
    switch (parameter) {
    case P_TIME:
        SetTime(message.GetUWORD(0));
        break;
    case P_BYPASS:
        SetBypass(message.GetUBYTE(0));
        break;
    case P_MUTE_WHILE_CHANGING:
        mMuteWhileChanging = message.GetUBYTE(0) != 0;
        break;
    case P_LEGACY_TIME:
        SetTime(message.GetUWORD(0));
        // Subscribers follow the current parameter, so an old-format write is announced under that
        // method and skips the common inform at the end.
        InformAllUWORD(MethodOf(P_TIME), mTime);
        return;
    case P_LEGACY_BYPASS:
        SetBypass(message.GetUBYTE(0));
        InformAllUBYTE(MethodOf(P_BYPASS), mBypass);
        return;
    default:
        break;
    }
    InformValue(message, &message);
}

void cDelay::SetStatus(const cVXNetMessage& message)
{
    if (!HasPayload(message, 1))
        return;
    const UBYTE version = message.GetUBYTE(0);
    if (version > kStatusVersion) {
        ReportVersion("Invalid version number", version);
        return;
    }
    if (version < kStatusVersion || !HasPayload(message, kStatusLength))
        return; // older records carry nothing this block reads
    // A recalled time is held to the lines as a written one is: a longer one would write past them.
    SetTime(std::min(message.GetUWORD(1), LongestDelay()));
    // The stored time is announced, not the recalled one, so subscribers see the limited value.
    InformAllUWORD(MethodOf(P_TIME), mTime);
    SetBypass(GetRecordFlag(message, 3));
    InformAllUBYTE(MethodOf(P_BYPASS), mBypass);
}

void cDelay::GetStatus(const cVXNetMessage& request)
{
    cVXNetMessage& reply = PrepareStatusReply(request, kStatusLength);
    reply.SetUBYTE(kStatusVersion, 0);
    reply.SetUWORD(mTime, 1);
    reply.SetUBYTE(mBypass, 3);
    SendPrepared();
}

void cDelay::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    switch (static_cast<int>(parameterMethod) - kFirstParameterMethod) {
    case P_TIME: SendUWORD(connectionId, handle, informMethod, mTime); break;
    case P_BYPASS: SendUBYTE(connectionId, handle, informMethod, mBypass); break;
    case P_MUTE_WHILE_CHANGING: SendUBYTE(connectionId, handle, informMethod, BoolToUBYTE(mMuteWhileChanging)); break;
    default: cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod); break;
    }
}
