/*
 * Holds one polarity flag per output in battery-backed memory and tells the owner whenever one is
 * set. The flags form a single array indexed by parameter number, with local outputs first, then
 * remote, then IO port outputs. Network writes, defaults and recalled records all go through
 * SetFlag, so storage and owner stay in step; informing listeners is left to the caller. Reads by
 * output number go through the three Is...Inverted methods.
 */
#include "model/processing/outputpolarity.h"

#include "net/core/parametercheck.h"

cOutputPolarity::cOutputPolarity(cOutputPolarityOwner* owner, cBatteryBackedSRAMManager* sramManager)
    : cProcessingBlock(kObjectName, kNumberOfParameters)
    , mOwner(owner)
    , mRecord(sramManager, kObjectName)
{
    // The flags lie between the two markers, and the order of these calls fixes the layout in the
    // stored record, so changing it would misread existing memory.
    mMarkers.AllocateFirst(mRecord);
    mRecord.Bind(mFlags, kNumberOfParameters);
    mMarkers.AllocateSecond(mRecord);
    if (!mMarkers.Check()) {
        for (UWORD p = 0; p < kNumberOfParameters; ++p)
            mFlags[p] = 0;
        // Written after the flags are cleared, so a start interrupted in between finds the markers
        // still invalid and clears again.
        mMarkers.Write();
    }
}

cOutputPolarity::~cOutputPolarity()
{
    Unregister();
}

bool cOutputPolarity::Flag(UWORD parameter) const
{
    return parameter < kNumberOfParameters && mFlags[parameter] != 0;
}

bool cOutputPolarity::IsLocalInverted(UBYTE output) const
{
    return output < kLocalOutputs && Flag(output);
}

bool cOutputPolarity::IsRemoteInverted(UBYTE output) const
{
    // The limit per kind matters: a remote number that is too large could still be a valid
    // parameter and would return an IO port's flag.
    return output < kRemoteOutputs && Flag(static_cast<UWORD>(kFirstRemote + output));
}

bool cOutputPolarity::IsIOPortInverted(UBYTE output) const
{
    return output < kIOPortOutputs && Flag(static_cast<UWORD>(kFirstIOPort + output));
}

// Turns the parameter number back into a kind and an output number: kFirstRemote + 2 is reported
// as remote output 2. Without an owner the flag is still stored.
void cOutputPolarity::UpdateOwner(UWORD parameter)
{
    if (!mOwner)
        return;
    if (parameter < kFirstRemote)
        mOwner->UpdateLocalOutputPolarity(static_cast<UBYTE>(parameter));
    else if (parameter < kFirstIOPort)
        mOwner->UpdateRemoteOutputPolarity(static_cast<UBYTE>(parameter - kFirstRemote));
    else
        mOwner->UpdateIOPortOutputPolarity(static_cast<UBYTE>(parameter - kFirstIOPort));
}

// Expects a parameter in range, which all callers ensure. The flag is stored before the owner is
// told, so an owner that reads it back in the call sees the new value.
void cOutputPolarity::SetFlag(UWORD parameter, UBYTE value)
{
    mFlags[parameter] = value != 0 ? 1 : 0;
    UpdateOwner(parameter);
}

void cOutputPolarity::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method < kFirstParameterMethod || method >= MethodOf(cParameterIndex(kNumberOfParameters))) {
        cProcessingBlock::EntrypointMessage(message);
        return;
    }
    // One flag: any byte but 0 inverts, taken as 1.
    if (!CheckParameterPayload(mObjectName, message, sParameterRange::AnyFlag()))
        return;
    // An unchanged value is not filtered out: the owner is updated and listeners are informed
    // again.
    SetFlag(static_cast<UWORD>(method - kFirstParameterMethod), message.GetUBYTE(0));
    InformValue(message, &message);
}

void cOutputPolarity::LoadDefaults()
{
    for (UWORD p = 0; p < kNumberOfParameters; ++p) {
        // Outputs already at the default are passed over, so neither owner nor listeners hear
        // about them.
        if (!Flag(p))
            continue;
        SetFlag(p, 0);
        InformAllUBYTE(MethodOf(cParameterIndex(p)), 0);
    }
}

void cOutputPolarity::SetStatus(const cVXNetMessage& message)
{
    // The version is tested before the full length; a record of another version is ignored here
    // without touching a flag.
    if (!HasPayload(message, 1) || message.GetUBYTE(0) != kStatusVersion)
        return;
    if (!HasPayload(message, kStatusLength))
        return;
    for (UWORD p = 0; p < kNumberOfParameters; ++p) {
        const UBYTE value = GetRecordFlag(message, static_cast<UWORD>(1 + p));
        if (value == mFlags[p])
            continue;
        SetFlag(p, value);
        InformAllUBYTE(MethodOf(cParameterIndex(p)), value);
    }
}

void cOutputPolarity::GetStatus(const cVXNetMessage& request)
{
    // Same layout as SetStatus reads: the version at byte 0, the flag of parameter p at byte 1 +
    // p. SetUBYTE takes the value first and the position second.
    cVXNetMessage& reply = PrepareStatusReply(request, kStatusLength);
    reply.SetUBYTE(kStatusVersion, 0);
    for (UWORD p = 0; p < kNumberOfParameters; ++p)
        reply.SetUBYTE(mFlags[p], static_cast<UWORD>(1 + p));
    SendPrepared();
}

void cOutputPolarity::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    if (parameterMethod >= kFirstParameterMethod && parameterMethod < MethodOf(cParameterIndex(kNumberOfParameters)))
        SendUBYTE(connectionId, handle, informMethod, mFlags[parameterMethod - kFirstParameterMethod]);
    else
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
}
