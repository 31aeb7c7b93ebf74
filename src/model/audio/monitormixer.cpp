/*
 * Keeps the two monitor levels and mutes, the listen trim and the talkback dimming, and turns them
 * into coefficients in one DSP. Network messages and the DCA object's calls both change the same
 * record behind mState; WriteMonitor and RefreshPFLTrim then work out the output from that record
 * and hand it to the driver. The driver owns the mixer and only converts and writes. The talkback
 * flag alone lives outside the record, so it starts as off at each construction.
 */
#include "model/audio/monitormixer.h"

#include "model/audio/audiomodelhelpers.h"
#include "model/audio/dcalevelsandmutes.h"
#include "model/audio/levelramp.h"
#include "model/devices/dspm5637x.h"
#include "model/devices/ostranedsps.h"
#include "net/core/coefflookup.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/systembuilder.h"

// Indexed by parameter number, so the order must be that of eParameter. EntrypointMessage also
// reads the kind from here to decide whether a payload is a level word or a flag byte.
const sParameterRange cMonitorMixer::kRanges[kNumberOfParameters] = {
    kLevelParameter, sParameterRange::AnyFlag(), kLevelParameter, sParameterRange::AnyFlag(),
    kLevelParameter, sParameterRange::AnyFlag(), sParameterRange::AnyFlag(),
};

// --- Driver --------------------------------------------------------------------------------------

cMonitorMixerDriver::cMonitorMixerDriver(cDSPM5637x* dsp, cBatteryBackedSRAMManager* sram, cDCALevelsAndMutes* dcas)
    : mDSP(dsp)
    , mKeptAddress(cOstraneDSPs::GetEquateValue(kKeptEquate))
    , mMonitorAddresses { cOstraneDSPs::GetEquateValue(kMonitor1Equate), cOstraneDSPs::GetEquateValue(kMonitor2Equate) }
    , mListenTrimAddress(cOstraneDSPs::GetEquateValue(kListenTrimEquate))
{
    // Created in the body, after the addresses are set, because the mixer's constructor already
    // writes the levels and the trim through this driver.
    mMixer = std::make_unique<cMonitorMixer>(this, sram, dcas);
}

cMonitorMixerDriver::~cMonitorMixerDriver() = default;

// Rewrites the monitor levels only; the listen trim is left as it was last written.
void cMonitorMixerDriver::Refresh()
{
    if (mMixer)
        mMixer->WriteMonitorLevels();
}

void cMonitorMixerDriver::WriteMonitorLevel(UBYTE monitor, SWORD level)
{
    // The index test guards the two-entry address array. The level goes through the headroom
    // conversion, unlike the listen trim, which is converted as it stands.
    if (mDSP && monitor < 2)
        mDSP->WriteULONGYMem(mMonitorAddresses[monitor], HeadroomCoefficient(level, false));
}

void cMonitorMixerDriver::WriteListenTrim(SWORD trim)
{
    if (mDSP)
        mDSP->WriteULONGYMem(mListenTrimAddress, static_cast<ULONG>(cCoeffLookup::Shared().GetCoefficient(trim)));
}

// --- Mixer ---------------------------------------------------------------------------------------

cMonitorMixer::cMonitorMixer(cMonitorMixerDriver* driver, cBatteryBackedSRAMManager* sram, cDCALevelsAndMutes* dcas)
    : cNetObject(kObjectName, kNumberOfParameters, false, false)
    , mDriver(driver)
    , mDCAs(dcas)
{
    // Levels, mutes, the trim and the talkback flags are values; there are no events.
    MarkParameterKinds();
    mState = AllocateModelState(sram, mOwnState);
    // Both markers must match, otherwise the whole record is reset. A level of 0 means 0 dB, not
    // silence, so a reset leaves both monitors open.
    if (mState->mStartMarker != kStartMarker || mState->mEndMarker != kEndMarker) {
        mState->mMonitor1Level = 0;
        mState->mMonitor1Mute = 0;
        mState->mMonitor2Level = 0;
        mState->mMonitor2Mute = 0;
        mState->mPFLTrim = 0;
        mState->mDimOnTalkback = 0;
        mState->mStartMarker = kStartMarker;
        mState->mEndMarker = kEndMarker;
    }
    // Registered only once mState is valid, since the calls the DCA object can make on this mixer
    // read the record.
    if (mDCAs)
        mDCAs->SetMonitorMixer(this);
    WriteMonitorLevels();
    RefreshPFLTrim();
    // The talkback state arrives as an ordinary message for TALKBACK_ACTIVE and is handled in
    // EntrypointMessage like the other parameters.
    AddParameterLinkingCommand(kTalkbackSource, kTalkbackSourceMethod, kObjectName,
                               MethodOf(cParameterIndex(kTalkbackActiveParameter)), false, 0, 1);
}

cMonitorMixer::~cMonitorMixer()
{
    Unregister();
    // The DCA object must not be left with a pointer to a mixer that is gone.
    if (mDCAs)
        mDCAs->SetMonitorMixer(nullptr);
}

SWORD cMonitorMixer::GetMonitorLevel(UBYTE monitor) const
{
    return monitor == 0 ? mState->mMonitor1Level : mState->mMonitor2Level;
}

bool cMonitorMixer::IsMonitorMuted(UBYTE monitor) const
{
    return (monitor == 0 ? mState->mMonitor1Mute : mState->mMonitor2Mute) != 0;
}

void cMonitorMixer::WriteMonitor(UBYTE monitor)
{
    // A mute replaces the level only on its way to the DSP; the stored level is untouched and
    // comes back when the mute is lifted.
    if (mDriver)
        mDriver->WriteMonitorLevel(monitor, IsMonitorMuted(monitor) ? kLevelOff : GetMonitorLevel(monitor));
}

void cMonitorMixer::WriteMonitorLevels()
{
    WriteMonitor(0);
    WriteMonitor(1);
}

// Has to run after a change to any of its inputs: the stored trim, the pre-fade listen state, the
// dim flag or the talkback flag. With a trim of -1280 (-5 dB) and a pre-fade listen active,
// dimming gives -6400 (-25 dB). Dimming also applies without a pre-fade listen, starting from 0
// dB.
void cMonitorMixer::RefreshPFLTrim()
{
    int trim = mDCAs && mDCAs->IsPFLActive() ? mState->mPFLTrim : 0;
    if (mState->mDimOnTalkback != 0 && mTalkbackActive)
        trim = SumLevels(trim, -kTalkbackDim);
    if (mDriver)
        mDriver->WriteListenTrim(static_cast<SWORD>(trim));
}

// Serves changes that come from the DCA object, where there is no incoming message to pass on. An
// unchanged mute is neither written nor informed.
void cMonitorMixer::ChangeMonitorMute(UBYTE monitor, bool mute)
{
    if (IsMonitorMuted(monitor) == mute)
        return;
    (monitor == 0 ? mState->mMonitor1Mute : mState->mMonitor2Mute) = mute ? 1 : 0;
    WriteMonitor(monitor);
    const UBYTE value = mute ? 1 : 0;
    const UWORD method = MethodOf(monitor == 0 ? MONITOR_1_MUTE : MONITOR_2_MUTE);
    InformStoredValue(*this, cParameterMethod(method), &value, 1);
}

// With one flag set, that monitor is opened and the other muted; with both set, both are opened.
// With neither set, the mutes stay as they are, so the end of a listen does not bring back earlier
// ones.
void cMonitorMixer::UpdateMonitorPAFL(bool first, bool second)
{
    if (!first && !second)
        return;
    ChangeMonitorMute(0, !first);
    ChangeMonitorMute(1, !second);
}

void cMonitorMixer::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    // Caught before the range test, which would hand these methods to the base class.
    if (method == M_ALL_SET_CURRENT_STORE || method == M_ALL_GET_CURRENT_STORE
        || method == M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED)
        return;
    // Also keeps the index into kRanges below within the table.
    if (method < kFirstParameterMethod || method >= MethodOf(cParameterIndex(kNumberOfParameters))) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const auto parameter = static_cast<eParameter>(method - kFirstParameterMethod);
    if (!CheckParameterPayload(mObjectName, message, kRanges[parameter]))
        return;
    const bool level = kRanges[parameter].mKind == sParameterRange::WORD;
    const SWORD value = level ? UWORDToSWORD(message.GetUWORD(0)) : 0;
    const bool flag = !level && message.GetUBYTE(0) != 0;
    switch (parameter) {
    case MONITOR_1_LEVEL:
        mState->mMonitor1Level = value;
        // While muted, a new level is only stored; writing it would open the output. The unmute
        // writes it later.
        if (!IsMonitorMuted(0))
            WriteMonitor(0);
        break;
    case MONITOR_1_MUTE:
        mState->mMonitor1Mute = flag ? 1 : 0;
        WriteMonitor(0);
        break;
    case MONITOR_2_LEVEL:
        mState->mMonitor2Level = value;
        if (!IsMonitorMuted(1))
            WriteMonitor(1);
        break;
    case MONITOR_2_MUTE:
        mState->mMonitor2Mute = flag ? 1 : 0;
        WriteMonitor(1);
        break;
    case PFL_TRIM:
        mState->mPFLTrim = value;
        RefreshPFLTrim();
        break;
    case DIM_ON_TALKBACK:
        mState->mDimOnTalkback = flag ? 1 : 0;
        RefreshPFLTrim();
        break;
    case TALKBACK_ACTIVE:
        mTalkbackActive = flag;
        RefreshPFLTrim();
        break;
    }
    // Passed on even when the value is the one already held, unlike ChangeMonitorMute.
    InformValue(message, &message);
}

void cMonitorMixer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    // Signed, so that a method below the first parameter turns negative and is caught by the next
    // test.
    const int parameter = static_cast<int>(parameterMethod) - kFirstParameterMethod;
    // The talkback flag is not answered from here; it goes to the base class with the methods out
    // of range.
    if (parameter < 0 || parameter >= TALKBACK_ACTIVE) {
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
    if (parameter == MONITOR_1_LEVEL || parameter == MONITOR_2_LEVEL || parameter == PFL_TRIM) {
        const SWORD level = parameter == PFL_TRIM ? mState->mPFLTrim : GetMonitorLevel(parameter == MONITOR_1_LEVEL ? 0 : 1);
        cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, 2);
        reply.SetUWORD(SWORDToUWORD(level), 0);
        SendNetMessage(reply);
        return;
    }
    // Levels have returned above and talkback is excluded, so what is left is the two mutes or the
    // dim flag, which is the default.
    UBYTE value = mState->mDimOnTalkback;
    if (parameter == MONITOR_1_MUTE)
        value = mState->mMonitor1Mute;
    else if (parameter == MONITOR_2_MUTE)
        value = mState->mMonitor2Mute;
    cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, 1);
    reply.SetUBYTE(value, 0);
    SendNetMessage(reply);
}
