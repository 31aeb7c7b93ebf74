/*
 * Binds match strings to identifiers and informs a value whenever one of them occurs in the fed
 * MIDI stream. A string message is trimmed to the bytes it holds, expanded and split into nibbles
 * by SetMatchPattern, then handed to the match manager. Stream bytes enter through
 * ProcessMIDIByte, pass a running status fixer of their own and reach the same manager, which
 * calls back MIDIMatchTriggered. Patterns, stream state and wildcard positions share one lock,
 * held through the callback as well.
 */
#include "model/midi/midistripmatcher.h"

#include "net/core/errorreport.h"

#include <QMutexLocker>
#include <algorithm>

cMIDIStripMatcher::cMIDIStripMatcher(const char* name)
    : cDeviceNetObject(name, kNumberOfParameters, false)
    , mMatchManager(this)
{
    // Events: a match seen in the stream, one per occurrence.
    MarkParameterKinds({ { IndexOf(kMatchedValueMethod), kNumberOfIdentifiers } });
}

cMIDIStripMatcher::~cMIDIStripMatcher()
{
    Unregister();
}

void cMIDIStripMatcher::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method >= kMatchStringMethod && method < kMatchStringMethod + kNumberOfIdentifiers) {
        // The count first, then the string it counts: a count past the payload is taken as far as
        // the payload holds (the count kept is what is there), bytes past the string are cut.
        if (message.GetLength() < 1) {
            CheckRecordPayload(mObjectName, message, 1, {});
            return;
        }
        const UWORD held = UWORD(message.GetLength() - 1);
        // A payload of 05 90 3C holds 2 string bytes, so its count is rewritten from 5 to 2 before
        // the string is stored and passed on.
        if (message.GetUBYTE(0) > held) {
            VX_REPORT_ERROR("%s: parameter 0x%X counts %u bytes, holds %u; taken as %u", mObjectName, method,
                            unsigned(message.GetUBYTE(0)), unsigned(held), unsigned(held));
            message.SetUBYTE(UBYTE(held), 0);
            message.SetClamped();
        }
        if (!CheckRecordPayload(mObjectName, message, UWORD(1 + message.GetUBYTE(0)), {}))
            return;
        SetMatchPattern(method - kMatchStringMethod, message);
        InformValue(message, &message);
        return;
    }
    if (method >= kMatchedValueMethod && method < kMatchedValueMethod + kNumberOfIdentifiers) {
        if (!CheckParameterPayload(mObjectName, message, sParameterRange::Raw(1)))
            return;
        InformEvent(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

std::vector<UBYTE> cMIDIStripMatcher::MatchStringOf(const cVXNetMessage& message)
{
    if (message.GetLength() == 0)
        return {};
    const std::size_t count = std::min<std::size_t>(message.GetUBYTE(0), message.GetLength() - 1u);
    const UBYTE* bytes = message.GetPayloadPointer(1);
    return std::vector<UBYTE>(bytes, bytes + count);
}

void cMIDIStripMatcher::SetMatchPattern(int identifier, const cVXNetMessage& message)
{
    QMutexLocker locker(&mMatchLock);
    // The old pattern goes first, because an empty new string adds nothing and would otherwise
    // leave the old one matching.
    mMatchManager.RemoveMIDIMatchIdentifier(identifier);

    std::vector<UBYTE> expanded;
    // A fresh fixer for each string keeps the running status of the live stream in mStreamFixer
    // undisturbed.
    cVariableMIDIRunningStatusFixer fixer;
    fixer.FixRunningStatus(MatchStringOf(message), expanded);

    sMIDIMatchByteListIdentifier pattern;
    pattern.mIdentifier = identifier;
    // Counted in the expanded string, since a match reports expanded bytes too: 90 3C 40 3E FF
    // expands to 90 3C 40 90 3E FF, which puts the wildcard at 5 instead of 4.
    int wildcard = -1;
    for (std::size_t i = 0; i < expanded.size(); ++i) {
        const UBYTE byte = expanded[i];
        if (fixer.IsVariableByte(byte)) {
            if (wildcard < 0)
                wildcard = static_cast<int>(i);
            // Each byte must give exactly two nibbles, high one first, so a wildcard byte takes
            // two wildcard nibbles and 3C becomes 3, then C.
            pattern.mNibbles.push_back({ 0, true });
            pattern.mNibbles.push_back({ 0, true });
        } else {
            pattern.mNibbles.push_back({ static_cast<UBYTE>(byte >> 4), false });
            pattern.mNibbles.push_back({ static_cast<UBYTE>(byte & 0x0F), false });
        }
    }
    mWildcardIndex[identifier] = wildcard;
    // An empty string binds nothing: it could never match.
    if (!pattern.mNibbles.empty())
        mMatchManager.AddMIDIMatchNibbleListIdentifierToTree(pattern);
}

void cMIDIStripMatcher::ProcessMIDIByte(UBYTE byte)
{
    // A match calls MIDIMatchTriggered from inside ProcessByte, and GetWildcardIndex then locks
    // again on the same thread, so the mutex has to be recursive.
    QMutexLocker locker(&mMatchLock);
    mStreamFixer.FixByte(byte, mFixed);
    for (UBYTE fixed : mFixed)
        mMatchManager.ProcessByte(fixed);
    // FixByte appends, so bytes left here would be fed a second time with the next call.
    mFixed.clear();
}

void cMIDIStripMatcher::MIDIMatchTriggered(int identifier, const std::vector<UBYTE>& bytes)
{
    const int index = GetWildcardIndex(identifier);
    if (index == -2 || identifier < 0 || identifier >= kNumberOfIdentifiers) {
        VX_REPORT_ERROR("Unknown Identifier %d", identifier);
        return;
    }
    // For the string B0 07 FF the index is 2, so a stream of B0 07 40 informs 40; an index of -1
    // gives 0.
    const UBYTE value = (index >= 0 && static_cast<std::size_t>(index) < bytes.size()) ? bytes[index] : 0;
    InformEvent(kMatchedValueMethod + identifier, &value, 1);
}

int cMIDIStripMatcher::GetWildcardIndex(int identifier) const
{
    QMutexLocker locker(&mMatchLock);
    // An identifier has an entry once SetMatchPattern has run for it, even with an empty string,
    // which stores -1.
    auto found = mWildcardIndex.find(identifier);
    return found == mWildcardIndex.end() ? -2 : found->second;
}
