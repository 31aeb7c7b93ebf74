/*
 * Keeps a copy of the match string set for an identifier beside the base class's matching, and
 * sends that copy to a newly linked subscriber. SetMatchPattern stores it, and UpdateNewObject and
 * GetMatchString read it, all three under mMatchLock.
 */
#include "model/midi/mastermidistripmatcher.h"

#include <QMutexLocker>

cMasterMIDIStripMatcher::cMasterMIDIStripMatcher(const char* name)
    : cMIDIStripMatcher(name)
{
}

cMasterMIDIStripMatcher::~cMasterMIDIStripMatcher() = default;

void cMasterMIDIStripMatcher::SetMatchPattern(int identifier, const cVXNetMessage& message)
{
    QMutexLocker locker(&mMatchLock);
    mMatchStrings[identifier] = MatchStringOf(message);
    cMIDIStripMatcher::SetMatchPattern(identifier, message);
}

void cMasterMIDIStripMatcher::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod,
                                              cParameterMethod parameterMethod)
{
    if (parameterMethod < kMatchStringMethod || parameterMethod >= kMatchStringMethod + kNumberOfIdentifiers) {
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
    std::vector<UBYTE> payload;
    {
        QMutexLocker locker(&mMatchLock);
        // The look-up adds an empty entry for an identifier never set, so the payload is then the
        // single count byte 0.
        const std::vector<UBYTE>& string = mMatchStrings[parameterMethod - kMatchStringMethod];
        payload.reserve(string.size() + 1);
        payload.push_back(static_cast<UBYTE>(string.size()));
        payload.insert(payload.end(), string.begin(), string.end());
    }
    // Sent from the local copy after the locker's scope has ended, so the send does not run under
    // this locker.
    SendTo(connectionId, handle, informMethod, payload.data(), static_cast<UWORD>(payload.size()));
}

std::vector<UBYTE> cMasterMIDIStripMatcher::GetMatchString(int identifier) const
{
    QMutexLocker locker(&mMatchLock);
    auto found = mMatchStrings.find(identifier);
    return found == mMatchStrings.end() ? std::vector<UBYTE>() : found->second;
}
