/*
 * Holds one on/off flag per mix and passes every change made by a message to the bank switcher
 * manager. A flag changes through a single parameter write or through a status, and both paths
 * meet in SetFlag, which stores the value and tells the manager; the calling path then informs the
 * bus. The flags sit in surface state memory with a marker word allocated on either side, and the
 * constructor decides by those markers whether the stored flags can be kept.
 */
#include "model/surface/sendonrotariesmanager.h"

#include "model/surface/bankswitchermanager.h"
#include "model/surface/surfacestate.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/parametercheck.h"

#include <cstring>
#include <iterator>
#include <string>

cSendOnRotariesManager::cSendOnRotariesManager(cBankSwitcherManager& manager, cBatteryBackedSRAMManager* sram)
    : cNetObject(kObjectName, kNumberOfParameters, false, false)
    , mManager(manager)
{
    // All values: one flag per mix.
    MarkParameterKinds();
    mMarkerA = AllocateSurfaceState(sram, 2, mOwnState);
    mFlags = AllocateSurfaceState(sram, kNumberOfFlags, mOwnState);
    mMarkerB = AllocateSurfaceState(sram, 2, mOwnState);
    // Both markers must match for the flags to be kept. The flags are cleared before the markers
    // are written, so a start cut short in between finds a wrong marker next time and clears
    // again. The manager is not told of the cleared flags.
    if (ReadStateWord(mMarkerA) != kMarkerA || ReadStateWord(mMarkerB) != kMarkerB) {
        std::memset(mFlags, 0, kNumberOfFlags);
        WriteStateWord(mMarkerA, kMarkerA);
        WriteStateWord(mMarkerB, kMarkerB);
    }
}

cSendOnRotariesManager::~cSendOnRotariesManager()
{
    // Unregisters while the flags and mOwnState still exist; the base destructor runs after these
    // members are gone.
    Unregister();
}

int cSendOnRotariesManager::FlagIndex(eChannelStripType type, UBYTE number)
{
    // The first flag of the group plus the number: mono matrix 3 is 45 + 3 = 48, while mono matrix
    // 20 is past the group's 20 flags and gives -1.
    for (const sGroup& group : kGroups) {
        if (group.mType == type)
            return number < group.mSize ? group.mFirst + number : -1;
    }
    return -1;
}

const cSendOnRotariesManager::sGroup* cSendOnRotariesManager::GroupOfFlag(int flag)
{
    // The groups follow each other without gaps from 0 to 90, so a flag in that range belongs to
    // exactly one group; flag 48 falls in 45-64, the mono matrices.
    for (const sGroup& group : kGroups) {
        if (flag >= group.mFirst && flag < group.mFirst + group.mSize)
            return &group;
    }
    return nullptr;
}

bool cSendOnRotariesManager::IsSendOnRotariesActive(eChannelStripType type, UBYTE number) const
{
    // A strip type without flags, or a number past its group, counts as off.
    const int flag = FlagIndex(type, number);
    return flag >= 0 && mFlags[flag] != 0;
}

// The flag must be 0 to 90, since neither the index nor the group pointer is checked here; both
// callers derive it from a checked range. The value is stored before the manager is told, so a
// query made from that call sees the new state.
void cSendOnRotariesManager::SetFlag(int flag, bool on)
{
    mFlags[flag] = on ? 1 : 0;
    const sGroup* group = GroupOfFlag(flag);
    mManager.SendOnRotariesChanged(group->mType, static_cast<UBYTE>(flag - group->mFirst));
}

void cSendOnRotariesManager::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method == M_ALL_SET_CURRENT_STORE || method == M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED) {
        SetStatus(message);
        return;
    }
    if (method == M_ALL_GET_CURRENT_STORE) {
        // The reply starts with length 0 because GetStatus sets the real length itself.
        cVXNetMessage& reply = PrepareReply(message.GetConnectionId(), message.GetSource(), M_REPLY_OK, 0);
        GetStatus(reply);
        SendNetMessage(reply);
        return;
    }
    if (method >= kFirstParameterMethod && method < MethodOf(cParameterIndex(kNumberOfFlags))) {
        // A flag is read as a bool (any byte but 0 is on, reported when not 1); a longer payload is
        // cut before the flag is passed on.
        if (!CheckParameterPayload(mObjectName, message, sParameterRange::Bool()))
            return;
        // The distance from the first parameter method is the flag index: 0x102E - 0x1000 = 46,
        // mono matrix 1. The manager is told even when the flag already had this value, unlike in
        // SetStatus.
        SetFlag(method - kFirstParameterMethod, message.GetUBYTE(0) != 0);
        InformValue(message, &message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cSendOnRotariesManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod,
                                             cParameterMethod parameterMethod)
{
    if (parameterMethod < kFirstParameterMethod || parameterMethod >= MethodOf(cParameterIndex(kNumberOfFlags))) {
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
    cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, 1);
    // One byte with the stored flag goes to the asking handle, under the inform method it named.
    reply.SetUBYTE(mFlags[parameterMethod - kFirstParameterMethod], 0);
    SendNetMessage(reply);
}

void cSendOnRotariesManager::GetStatus(cVXNetMessage& message) const
{
    // One version byte, six count bytes and 91 flags make the 98 bytes; a change to kGroups must
    // change kStatusLength too.
    message.SetLength(kStatusLength);
    UWORD offset = 0;
    message.SetUBYTE(kStatusVersion, offset++);
    for (const sGroup& group : kGroups) {
        message.SetUBYTE(group.mSize, offset++);
        for (UBYTE i = 0; i < group.mSize; ++i)
            message.SetUBYTE(mFlags[group.mFirst + i], offset++);
    }
}

void cSendOnRotariesManager::SetStatus(const cVXNetMessage& message)
{
    if (!message.HasBytes(0, 1) || message.GetUBYTE(0) != kStatusVersion) {
        VX_REPORT_ERROR("Version mismatch");
        return;
    }
    // A flag is on for any byte but 0, as a single write is. What the status could not apply is
    // told once, after the groups it could: groups whose count is larger than the group (skipped),
    // a status that ends inside a group.
    std::string tooBig;
    bool endsInsideAGroup = false;
    UWORD offset = 1;
    // A status that ends between two groups is accepted without a report, and the remaining groups
    // keep their flags.
    for (std::size_t index = 0; index < std::size(kGroups) && message.HasBytes(offset, 1); ++index) {
        const sGroup& group = kGroups[index];
        const UBYTE count = message.GetUBYTE(offset++);
        if (count > group.mSize) {
            tooBig += (tooBig.empty() ? "group " : ", group ") + std::to_string(index) + " count "
                      + std::to_string(count) + " (" + std::to_string(group.mSize) + " at most)";
            continue;
        }
        // The whole group is checked before its first flag is set, so a cut group changes nothing,
        // while groups already read stay applied. A count below the group's size sets that many
        // flags and leaves the rest.
        if (!message.HasBytes(offset, count)) {
            endsInsideAGroup = true;
            break;
        }
        for (UBYTE i = 0; i < count; ++i, ++offset) {
            const int flag = group.mFirst + i;
            const bool on = message.GetUBYTE(offset) != 0;
            // Flags that already match are passed over, so recalling an unchanged state causes no
            // calls to the manager and no informs.
            if ((mFlags[flag] != 0) == on)
                continue;
            SetFlag(flag, on);
            cVXNetMessage& inform = PrepareInform(mInformMessage, MethodOf(cParameterIndex(flag)), 1);
            inform.SetUBYTE(on ? 1 : 0, 0);
            InformValue(inform);
        }
    }
    if (tooBig.empty() && !endsInsideAGroup)
        return;
    std::string problems;
    if (!tooBig.empty())
        problems += "Message too big: " + tooBig + " skipped";
    if (endsInsideAGroup)
        problems += std::string(problems.empty() ? "" : "; ") + "ends inside a group";
    VX_REPORT_ERROR("%s: status: %s", mObjectName, problems.c_str());
}
