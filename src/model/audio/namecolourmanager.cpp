/*
 * Holds a name and a colour for each channel of one group and serves them as network parameters,
 * names first and colours after them. Both live in one marked block, so a whole-store reply can
 * copy them out directly. Single changes arrive through EntrypointMessage or the setters, and
 * whole stores through SetStatus, which can skip channels flagged as scene safe or recall
 * filtered. Names go in through StoreName, which keeps them terminated and padded with zeros.
 */
#include "model/audio/namecolourmanager.h"

#include "model/audio/audiomodelhelpers.h"
#include "net/core/errorreport.h"
#include "net/core/parametercheck.h"
#include "net/files/batterybackedsrammanager.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

// Twice as many parameters as channels: with 16 channels, 0-15 are the names and 16-31 the
// colours. The safe and filter flags are not part of the stored block and start cleared.
cNameColourManager::cNameColourManager(const char* name, UBYTE channels, UBYTE defaultColour, const char* baseName,
                                       cBatteryBackedSRAMManager* sram, UBYTE firstNumber)
    : cNetObject(name, static_cast<UWORD>(2 * channels), false, false)
    , mChannels(channels)
    , mSceneSafe(channels, 0)
    , mRecallFilter(channels, 0)
{
    // Names and colours are values; there are no events.
    MarkParameterKinds();
    bool fresh = false;
    mNames = AllocateMarkedRecords(sram, static_cast<std::size_t>(channels) * (kNameSize + 1), kStartMarker, kEndMarker,
                                   mOwnState, fresh);
    // The colours have no allocation of their own; they follow the last name in the same block,
    // one byte per channel.
    mColours = mNames + static_cast<std::size_t>(channels) * kNameSize;
    // Defaults are the base name and a running number: "Ch" with a first number of 1 gives Ch1,
    // Ch2 and so on. A null base name leaves just the number, and a result too long for the buffer
    // is cut. Clearing the buffer first matters because the whole buffer is sent, including what
    // follows the NUL.
    if (fresh) {
        for (UBYTE channel = 0; channel < channels; ++channel) {
            char* buffer = NameBuffer(channel);
            std::memset(buffer, 0, kNameSize);
            std::snprintf(buffer, kNameSize, "%s%d", baseName ? baseName : "", firstNumber + channel);
            mColours[channel] = defaultColour;
        }
    }
    // Whatever the file held, every name ends inside its buffer.
    for (UBYTE channel = 0; channel < channels; ++channel)
        NameBuffer(channel)[kNameLength] = '\0';
}

cNameColourManager::~cNameColourManager()
{
    Unregister();
}

// Points into the live buffer, so the text changes with the next stored name; null for a channel
// out of range.
const char* cNameColourManager::GetName(UBYTE channel) const
{
    return channel < mChannels ? NameBuffer(channel) : nullptr;
}

UBYTE cNameColourManager::GetColour(UBYTE channel) const
{
    return channel < mChannels ? mColours[channel] : 0;
}

// The flag is only kept here; it takes effect when SetStatus is told to honour the flags.
void cNameColourManager::SetSceneSafe(UBYTE channel, UBYTE flag)
{
    if (channel < mChannels)
        mSceneSafe[channel] = flag;
}

void cNameColourManager::SetRecallFilter(UBYTE channel, UBYTE flag)
{
    if (channel < mChannels)
        mRecallFilter[channel] = flag;
}

// The caller must have checked the channel. False means either refused or unchanged, so callers
// that report bad names test the text themselves first. The text needs no NUL: with "Kick" and 3
// bytes available, "Kic" is stored.
bool cNameColourManager::StoreName(UBYTE channel, const char* text, std::size_t available)
{
    // A name with a control character is not taken (the callers report it).
    if (!IsPrintableName(text, std::min<std::size_t>(available, kNameLength)))
        return false;
    // Built in a zeroed copy, so no remains of a longer old name stay behind the NUL.
    char name[kNameSize] = {};
    for (std::size_t i = 0; i < kNameLength && i < available && text[i] != '\0'; ++i)
        name[i] = text[i];
    char* buffer = NameBuffer(channel);
    // Compared before copying, so that a name already held is not informed again.
    if (std::strncmp(buffer, name, kNameLength) == 0)
        return false;
    std::memcpy(buffer, name, kNameSize);
    return true;
}

// For changes made inside the program; it informs subscribers only when the stored text really
// changes. A name beyond eight characters is cut without a report.
bool cNameColourManager::SetName(UBYTE channel, const char* name)
{
    if (channel >= mChannels || !name)
        return false;
    if (!IsPrintableName(name, kNameLength)) {
        VX_REPORT_ERROR("%s: name for channel %u holds a control character; the name is kept", mObjectName,
                        channel + 1);
        return false;
    }
    if (!StoreName(channel, name, kNameLength))
        return false;
    InformName(channel);
    return true;
}

bool cNameColourManager::SetColour(UBYTE channel, UBYTE colour)
{
    if (channel >= mChannels || mColours[channel] == colour)
        return false;
    mColours[channel] = colour;
    InformColour(channel);
    return true;
}

void cNameColourManager::InformName(UBYTE channel)
{
    InformStoredValue(*this, MethodOf(cParameterIndex(channel)), reinterpret_cast<const UBYTE*>(NameBuffer(channel)),
                      kNameSize);
}

void cNameColourManager::InformColour(UBYTE channel)
{
    // Colours are numbered after all the names: with 16 channels, the colour of channel index 3 is
    // parameter 19.
    InformStoredValue(*this, MethodOf(cParameterIndex(mChannels)) + channel, &mColours[channel], 1);
}

void cNameColourManager::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    // The store methods cover every channel at once and lie outside the parameter range, so they
    // are taken out before the range test.
    switch (method) {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message, false);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(message, true);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    default:
        break;
    }
    if (method < kFirstParameterMethod || method >= MethodOf(cParameterIndex(2 * mChannels))) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const UWORD index = static_cast<UWORD>(method - kFirstParameterMethod);
    if (message.GetLength() < 1) {
        VX_REPORT_ERROR("%s: empty message for parameter %u dropped", mObjectName, index);
        return;
    }
    if (index < mChannels) {
        const UBYTE channel = static_cast<UBYTE>(index);
        // A name with a control character is refused (its writer is answered the name kept); a
        // longer one is cut to eight characters and its writer told what was kept.
        if (!CheckNamePayload(mObjectName, message, kNameSize, kNameLength))
            return;
        // StoreName rather than SetName, because the message itself is passed on below and SetName
        // would inform a second time. The result is not needed: the message goes on even when the
        // name is unchanged.
        StoreName(channel, reinterpret_cast<const char*>(message.GetPayloadPointer(0)), message.GetLength());
        // The others see what is stored: at most eight characters and the NUL (a name followed by
        // other bytes after its NUL is the same name).
        std::memcpy(message.GetPayloadPointer(0), NameBuffer(channel), kNameSize);
    } else {
        // A colour is stored as it comes: the pages and the surface show a number they have no
        // colour for as off.
        if (!CheckParameterPayload(mObjectName, message, sParameterRange::Raw(1)))
            return;
        // Written directly for the same reason: SetColour would add its own inform.
        mColours[index - mChannels] = message.GetUBYTE(0);
    }
    InformValue(message, &message);
}

void cNameColourManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    if (parameterMethod < kFirstParameterMethod || parameterMethod >= MethodOf(cParameterIndex(2 * mChannels))) {
        VX_REPORT_ERROR("Method undefined at this level");
        return;
    }
    const UWORD index = static_cast<UWORD>(parameterMethod - kFirstParameterMethod);
    if (index < mChannels) {
        cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, kNameSize);
        std::memcpy(reply.GetPayloadPointer(0), NameBuffer(static_cast<UBYTE>(index)), kNameSize);
        SendNetMessage(reply);
        return;
    }
    cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, 1);
    reply.SetUBYTE(mColours[index - mChannels], 0);
    SendNetMessage(reply);
}

// Expects a version byte, then all names, then all colours, as GetStatus sends them. Only channels
// whose name or colour changes are informed.
void cNameColourManager::SetStatus(const cVXNetMessage& message, bool honourFlags)
{
    if (message.GetLength() < 1 || message.GetUBYTE(0) != kStatusVersion) {
        VX_REPORT_ERROR("Bad version number in NameColourManager message, Version = %d",
                        message.GetLength() < 1 ? -1 : message.GetUBYTE(0));
        return;
    }
    const std::size_t needed = 1 + static_cast<std::size_t>(mChannels) * (kNameSize + 1);
    // The full length is checked before the first channel is touched, so a short record cannot
    // leave some channels new and others old. A longer record is accepted and its extra bytes are
    // ignored.
    if (message.GetLength() < needed) {
        VX_REPORT_ERROR("%s: store record of %u bytes is short (%zu needed); nothing applied", mObjectName,
                        message.GetLength(), needed);
        return;
    }
    // Either flag is enough to keep a channel's name and colour, but only for the method that
    // honours them; the plain set overwrites flagged channels too.
    auto guarded = [&](UBYTE channel) {
        return honourFlags && (mSceneSafe[channel] != 0 || mRecallFilter[channel] != 0);
    };
    int badNames = 0;
    for (UBYTE channel = 0; channel < mChannels; ++channel) {
        if (guarded(channel))
            continue;
        const auto* slot = reinterpret_cast<const char*>(message.GetPayloadPointer(static_cast<UWORD>(1 + channel * kNameSize)));
        // Tested here because a false from StoreName would not tell a bad name from an unchanged
        // one. Bad names are counted and reported once, after the loop.
        if (!IsPrintableName(slot, kNameLength))
            ++badNames;
        else if (StoreName(channel, slot, kNameSize))
            InformName(channel);
    }
    if (badNames > 0)
        VX_REPORT_ERROR("%s: store record with %d names holding a control character; those channels keep theirs",
                        mObjectName, badNames);
    const UWORD colours = static_cast<UWORD>(1 + mChannels * kNameSize);
    // A channel whose name was refused still takes its colour from the record.
    for (UBYTE channel = 0; channel < mChannels; ++channel)
        if (!guarded(channel))
            SetColour(channel, message.GetUBYTE(static_cast<UWORD>(colours + channel)));
}

// Sends every channel whatever its flags, in the layout SetStatus reads, and to the requester
// only. A change to the layout or the version byte has to be made in both methods.
void cNameColourManager::GetStatus(const cVXNetMessage& request)
{
    const UWORD size = static_cast<UWORD>(1 + mChannels * (kNameSize + 1));
    cVXNetMessage& reply = PrepareReply(request.GetConnectionId(), request.GetSource(), M_REPLY_OK, size);
    reply.SetUBYTE(kStatusVersion, 0);
    std::memcpy(reply.GetPayloadPointer(1), mNames, static_cast<std::size_t>(mChannels) * kNameSize);
    std::memcpy(reply.GetPayloadPointer(static_cast<UWORD>(1 + mChannels * kNameSize)), mColours, mChannels);
    SendNetMessage(reply);
}
