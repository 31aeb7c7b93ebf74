/*
 * Keeps a set of gain words in a marker-framed record and serves them over the net, one parameter
 * at a time or together as a status. EntrypointMessage sorts the traffic: store methods go to
 * SetStatus and GetStatus, parameter methods pass a payload check and reach SetGain, and the rest
 * falls through to cNetObject. GetGain and SetGain share one index mapping, so writes, first
 * values for new subscribers and informs agree on which gain a number means.
 */
#include "model/audio/mainpaflgains.h"

#include "model/audio/audiomodelhelpers.h"
#include "net/core/errorreport.h"

cMainPAFLGains::cMainPAFLGains(cBatteryBackedSRAMManager* sram)
    : cNetObject(kObjectName, kNumberOfParameters, false, false)
{
    // The six gains are values; there are no events.
    MarkParameterKinds();
    mState = AllocateModelState(sram, mOwnState);
    // One wrong marker is enough to clear the gains. They are zeroed before the markers are
    // written, so matching markers stand for gains that are already in place.
    if (mState->mStartMarker != kStartMarker || mState->mEndMarker != kEndMarker) {
        for (UBYTE main = 0; main < kNumberOfMains; ++main) {
            mState->mLeft[main] = 0;
            mState->mRight[main] = 0;
        }
        mState->mStartMarker = kStartMarker;
        mState->mEndMarker = kEndMarker;
    }
}

cMainPAFLGains::~cMainPAFLGains()
{
    Unregister();
}

// Indexes 0 to 2 read the left gains and 3 to 5 the right ones, so parameter 4 gives mRight[1].
// From 6 on the result is 0, which a caller can't tell from a stored 0.
UWORD cMainPAFLGains::GetGain(UBYTE parameter) const
{
    if (parameter < kNumberOfMains)
        return mState->mLeft[parameter];
    if (parameter < 2 * kNumberOfMains)
        return mState->mRight[parameter - kNumberOfMains];
    return 0;
}

void cMainPAFLGains::SetGain(UBYTE parameter, UWORD gain)
{
    if (parameter < kNumberOfMains)
        mState->mLeft[parameter] = gain;
    else if (parameter < 2 * kNumberOfMains)
        mState->mRight[parameter - kNumberOfMains] = gain;
}

void cMainPAFLGains::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    switch (method) {
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    default:
        break;
    }
    // The upper bound is the method one past the last parameter, so the subtraction further down
    // stays within 0 to 5 and fits a UBYTE.
    if (method < kFirstParameterMethod || method >= MethodOf(cParameterIndex(kNumberOfParameters))) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!CheckParameterPayload(mObjectName, message, kGainRange))
        return;
    SetGain(static_cast<UBYTE>(method - kFirstParameterMethod), message.GetUWORD(0));
    InformValue(message, &message);
}

void cMainPAFLGains::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    if (parameterMethod < kFirstParameterMethod || parameterMethod >= MethodOf(cParameterIndex(kNumberOfParameters))) {
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
    cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, 2);
    reply.SetUWORD(GetGain(static_cast<UBYTE>(parameterMethod - kFirstParameterMethod)), 0);
    SendNetMessage(reply);
}

void cMainPAFLGains::InformGain(UBYTE parameter)
{
    const UWORD gain = GetGain(parameter);
    // High byte first whatever the processor's byte order: 0x1234 goes out as 0x12, 0x34.
    const UBYTE bytes[2] = { static_cast<UBYTE>(gain >> 8), static_cast<UBYTE>(gain) };
    InformStoredValue(*this, MethodOf(cParameterIndex(parameter)), bytes, 2);
}

void cMainPAFLGains::SetStatus(const cVXNetMessage& message)
{
    // The length test comes first so that the version byte of an empty message is not read.
    if (message.GetLength() < 1 || message.GetUBYTE(0) != kStatusVersion) {
        VX_REPORT_ERROR("Version number mismatch");
        return;
    }
    if (message.GetLength() < kStatusSize) {
        VX_REPORT_ERROR("%s: status of %u bytes is short (%u needed); nothing applied", mObjectName,
                        message.GetLength(), kStatusSize);
        return;
    }
    // Main index 1 has its left gain at byte 5 and its right gain at byte 7; the last word ends at
    // byte 12, which fills kStatusSize.
    for (UBYTE main = 0; main < kNumberOfMains; ++main) {
        mState->mLeft[main] = message.GetUWORD(static_cast<UWORD>(1 + 4 * main));
        mState->mRight[main] = message.GetUWORD(static_cast<UWORD>(3 + 4 * main));
    }
    // Informs wait until the whole set is stored, so GetGain already returns new values for both
    // sides when the first one goes out.
    for (UBYTE main = 0; main < kNumberOfMains; ++main) {
        InformGain(main);
        InformGain(static_cast<UBYTE>(main + kNumberOfMains));
    }
}

void cMainPAFLGains::GetStatus(const cVXNetMessage& request)
{
    cVXNetMessage& reply = PrepareReply(request.GetConnectionId(), request.GetSource(), M_REPLY_OK, kStatusSize);
    reply.SetUBYTE(kStatusVersion, 0);
    for (UBYTE main = 0; main < kNumberOfMains; ++main) {
        reply.SetUWORD(mState->mLeft[main], static_cast<UWORD>(1 + 4 * main));
        reply.SetUWORD(mState->mRight[main], static_cast<UWORD>(3 + 4 * main));
    }
    SendNetMessage(reply);
}
