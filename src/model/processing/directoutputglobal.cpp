/*
 * Holds one set of four settings in battery-backed memory and exposes them as network parameters.
 * The constructor binds the record, fills it with defaults when its markers fail, then links each
 * setting to the matching parameter of every direct output. Network messages and recalled status
 * records both store through Change, which drops a value already held; what differs is informed
 * onwards. The direct outputs are reached through the links, not called from here.
 */
#include "model/processing/directoutputglobal.h"

#include "model/processing/channelprocessingnames.h"
#include "model/processing/directoutput.h"
#include "net/core/systembuilder.h"

#include <cstdio>

cDirectOutputGlobal::cDirectOutputGlobal(cBatteryBackedSRAMManager* sramManager)
    : cProcessingBlock(kObjectName, kNumberOfParameters)
    , mRecord(sramManager, kObjectName)
{
    // The markers are allocated before and after the four values. Follow mute is bound ahead of
    // follow fader, the reverse of their parameter numbers and of their order in the status
    // record.
    mMarkers.AllocateFirst(mRecord);
    mRecord.Bind(mSource);
    mRecord.Bind(mFollowMute);
    mRecord.Bind(mFollowFader);
    mRecord.Bind(mCompensation);
    mMarkers.AllocateSecond(mRecord);
    // The defaults go in before the markers are written, so a start interrupted between the two
    // fails the check again and reloads them.
    if (!mMarkers.Check()) {
        LoadDefaults();
        mMarkers.Write();
    }
    char name[cNetObject::kMaxNameLength + 1];
    // Counted from 1 because the channel number goes into the object name. Four links a pass make
    // 192 in all.
    for (int channel = 1; channel <= kDirectOutputs; ++channel) {
        std::snprintf(name, sizeof name, sChannelProcessingNames::kInputDirectOutput, channel);
        AddModelParameterLinkingCommand(mObjectName, MethodOf(P_SOURCE), name, MethodOf(cDirectOutput::P_SOURCE), false,
                                        0, 1);
        // The two tables number their parameters differently: follow fader is 1 here but 2 in
        // cDirectOutput, where 1 is the level. Link by name, not by a shared index.
        AddModelParameterLinkingCommand(mObjectName, MethodOf(P_FOLLOW_FADER), name,
                                        MethodOf(cDirectOutput::P_FOLLOW_FADER), false, 0, 1);
        AddModelParameterLinkingCommand(mObjectName, MethodOf(P_FOLLOW_MUTE), name,
                                        MethodOf(cDirectOutput::P_FOLLOW_MUTE), false, 0, 1);
        AddModelParameterLinkingCommand(mObjectName, MethodOf(P_COMPENSATION), name,
                                        MethodOf(cDirectOutput::P_COMPENSATION), false, 0, 1);
    }
}

cDirectOutputGlobal::~cDirectOutputGlobal()
{
    // Done in this body because the record and its values are destroyed as soon as it ends.
    Unregister();
}

UBYTE cDirectOutputGlobal::GetValue(UWORD parameter) const
{
    switch (parameter) {
    // The source is stored as a ULONG but travels as one byte.
    case P_SOURCE: return static_cast<UBYTE>(mSource.Get());
    case P_FOLLOW_FADER: return mFollowFader;
    case P_FOLLOW_MUTE: return mFollowMute;
    case P_COMPENSATION: return mCompensation;
    default: return 0;
    }
}

bool cDirectOutputGlobal::Change(UWORD parameter, UBYTE value)
{
    // An unknown parameter reads as 0, so it returns here for value 0 and through the default case
    // below for other values; both report no change.
    if (value == GetValue(parameter))
        return false;
    switch (parameter) {
    case P_SOURCE: mSource = value; break;
    case P_FOLLOW_FADER: mFollowFader = value; break;
    case P_FOLLOW_MUTE: mFollowMute = value; break;
    case P_COMPENSATION: mCompensation = value; break;
    default: return false;
    }
    return true;
}

void cDirectOutputGlobal::Recall(UWORD parameter, UBYTE value)
{
    if (Change(parameter, value))
        InformAllUBYTE(MethodOf(cParameterIndex(parameter)), value);
}

void cDirectOutputGlobal::LoadDefaults()
{
    // Assigned directly rather than through Recall, so loading the defaults informs no subscriber
    // from here.
    mSource = cDirectOutput::kDefaultSource;
    mFollowMute = 0;
    mFollowFader = 0;
    mCompensation = 0;
}

void cDirectOutputGlobal::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method >= kFirstParameterMethod && method < MethodOf(cParameterIndex(kNumberOfParameters))) {
        const UWORD parameter = static_cast<UWORD>(method - kFirstParameterMethod);
        // The source point as it comes, a switch as a flag.
        const sParameterRange range = parameter == P_SOURCE ? sParameterRange::Raw(1) : sParameterRange::AnyFlag();
        if (!CheckParameterPayload(mObjectName, message, range))
            return;
        if (Change(parameter, message.GetUBYTE(0)))
            InformValue(message, &message);
        return;
    }
    // Sent straight to cNetObject, passing over the handling in cProcessingBlock that other
    // methods get.
    if (method == M_ALL_COPY_DEFAULT_TO_CURRENT_STORE) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    cProcessingBlock::EntrypointMessage(message);
}

void cDirectOutputGlobal::SetStatus(const cVXNetMessage& message)
{
    // Length is checked twice: one byte before the version can be read, then the full size that
    // version calls for. A record refused at either step changes nothing.
    if (!HasPayload(message, 1))
        return;
    const UBYTE version = message.GetUBYTE(0);
    if (version != 2 && version != kStatusVersion) {
        ReportVersion("Version number mismatch", version);
        return;
    }
    // Version 2 has no compensation byte: off.
    if (!HasPayload(message, version == 2 ? 4 : kStatusLength))
        return;
    Recall(P_SOURCE, message.GetUBYTE(1));
    Recall(P_FOLLOW_FADER, GetRecordFlag(message, 2));
    Recall(P_FOLLOW_MUTE, GetRecordFlag(message, 3));
    // A version 2 record ends at offset 3, so offset 4 is read for version 3 alone.
    Recall(P_COMPENSATION, version == 2 ? 0 : GetRecordFlag(message, 4));
}

void cDirectOutputGlobal::GetStatus(const cVXNetMessage& request)
{
    // The offsets mirror those SetStatus reads. A new field needs a place in both, a longer
    // kStatusLength and a new version number.
    cVXNetMessage& reply = PrepareStatusReply(request, kStatusLength);
    reply.SetUBYTE(kStatusVersion, 0);
    reply.SetUBYTE(GetValue(P_SOURCE), 1);
    reply.SetUBYTE(mFollowFader, 2);
    reply.SetUBYTE(mFollowMute, 3);
    reply.SetUBYTE(mCompensation, 4);
    SendPrepared();
}

void cDirectOutputGlobal::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    // Answers one connection with the current value. The range test comes first so that the
    // subtraction yields a valid parameter index.
    if (parameterMethod >= kFirstParameterMethod && parameterMethod < MethodOf(cParameterIndex(kNumberOfParameters)))
        SendUBYTE(connectionId, handle, informMethod, GetValue(static_cast<UWORD>(parameterMethod - kFirstParameterMethod)));
    else
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
}
