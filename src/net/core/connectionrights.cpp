/*
 * Decides whether the connection behind a message may change protected data. ConnectionOpened,
 * LoggedIn and ConnectionClosed write a table indexed by connection id, and Allows turns an entry
 * into a yes or no. MayChange puts these together: it finds the writer, asks Allows and on a
 * refusal reports why. Table and unit host settings share one mutex, which each public method
 * takes for itself, so none of them may be called with it held.
 */
#include "net/core/connectionrights.h"

#include "net/core/errorreport.h"
#include "net/core/networktransport.h"
#include "net/core/vxnetmessage.h"

#include <QMutexLocker>

cConnectionRights& cConnectionRights::Instance()
{
    // A function-local static is constructed on the first call, and the language makes that safe
    // when several threads arrive at once.
    static cConnectionRights rights;
    return rights;
}

void cConnectionRights::ConnectionOpened(UWORD connectionId, bool ownUnitLink, const std::string& host)
{
    // The table has 65 entries, ids 0 to 64, so this check has to come before the index is used.
    // Local writers get no entry, because Allows answers for them without the table.
    if (connectionId > kMaxConnectionId || IsLocal(connectionId))
        return;
    QMutexLocker locker(&mLock);
    // The whole entry is replaced, so a user id or permissions left by an earlier connection
    // cannot carry over to this one.
    mEntries[connectionId] = sEntry { ownUnitLink ? eKind::UNIT_LINK : eKind::NONE, 0, 0, host };
}

void cConnectionRights::RestrictUnitLinksToUnitHost(bool restrict)
{
    QMutexLocker locker(&mLock);
    mUnitLinksRestricted = restrict;
}

void cConnectionRights::SetUnitHost(const std::string& host)
{
    QMutexLocker locker(&mLock);
    mUnitHost = host;
}

void cConnectionRights::ConnectionClosed(UWORD connectionId)
{
    if (connectionId > kMaxConnectionId || IsLocal(connectionId))
        return;
    QMutexLocker locker(&mLock);
    sEntry& entry = mEntries[connectionId];
    // The right side is built completely before it is assigned, so the host is moved out and back
    // in while kind, user and permissions are reset.
    entry = sEntry { eKind::NONE, 0, 0, std::move(entry.mHost) };
}

void cConnectionRights::LoggedIn(UWORD connectionId, UWORD userId, std::uint64_t permissions)
{
    if (connectionId > kMaxConnectionId || IsLocal(connectionId))
        return;
    QMutexLocker locker(&mLock);
    sEntry& entry = mEntries[connectionId];
    if (entry.mKind == eKind::UNIT_LINK)
        return;
    entry = sEntry { eKind::LOGGED_IN, userId, permissions, std::move(entry.mHost) };
}

cConnectionRights::eKind cConnectionRights::KindOf(UWORD connectionId) const
{
    if (connectionId > kMaxConnectionId || IsLocal(connectionId))
        return eKind::NONE;
    QMutexLocker locker(&mLock);
    return mEntries[connectionId].mKind;
}

bool cConnectionRights::IsUnitLinkLocked(const sEntry& entry) const
{
    // Worked out at each question, so a new unit host takes effect at once for links already open.
    // The empty test matters: without it, a link stored with no host would equal a unit host that
    // is not set.
    return entry.mKind == eKind::UNIT_LINK && (!mUnitLinksRestricted || (!mUnitHost.empty() && entry.mHost == mUnitHost));
}

bool cConnectionRights::IsUnitLink(UWORD connectionId) const
{
    if (connectionId > kMaxConnectionId || IsLocal(connectionId))
        return false;
    QMutexLocker locker(&mLock);
    return IsUnitLinkLocked(mEntries[connectionId]);
}

std::string cConnectionRights::HostOf(UWORD connectionId) const
{
    if (connectionId > kMaxConnectionId || IsLocal(connectionId))
        return {};
    QMutexLocker locker(&mLock);
    return mEntries[connectionId].mHost;
}

bool cConnectionRights::Allows(UWORD connectionId, int permission) const
{
    if (IsLocal(connectionId))
        return true;
    if (connectionId > kMaxConnectionId)
        return false;
    QMutexLocker locker(&mLock);
    const sEntry& entry = mEntries[connectionId];
    switch (entry.mKind) {
    case eKind::UNIT_LINK:
        return IsUnitLinkLocked(entry);
    case eKind::LOGGED_IN:
        // Tested before the shift below, as -1 is no bit number. Here the user id alone decides
        // and the permission bits are not looked at.
        if (permission == kAdministratorOnly)
            return entry.mUserId == kAdministratorUserId;
        // Permissions 0x08 allow permission 3, since 0x08 >> 3 is 1, while 0x04 gives 0. The range
        // test comes first because shifting a 64-bit value by a negative count or by 64 and more
        // is undefined.
        return permission >= 0 && permission < 64 && (entry.mPermissions >> permission) & 1u;
    case eKind::NONE:
        break;
    }
    return false;
}

UWORD cConnectionRights::WriterOf(const cVXNetMessage& message)
{
    // The writer, not the relay: a change an intermediate, a mirror or a link passes on is judged
    // by the connection it came from, and so is one made here while this thread works for it.
    const UWORD connectionId = message.GetWriterConnection();
    return IsLocal(connectionId) ? cWriterScope::Current() : connectionId;
}

bool cConnectionRights::MayChange(const cVXNetMessage& message, const char* objectName, int permission)
{
    const UWORD connectionId = WriterOf(message);
    if (Allows(connectionId, permission))
        return true;
    char host[64] = "";
    // Asked before mLock is taken, so the table's lock is not held across a call into the
    // transport.
    if (cNetworkTransport* transport = GetNetworkTransport())
        transport->GetHostNameOfConnection(connectionId, host, static_cast<int>(sizeof host));
    sEntry entry;
    // Copied so that the report is written without the lock. An id beyond the table keeps the
    // default entry of kind NONE and gets the first report, as does a unit link refused for its
    // host.
    if (connectionId <= kMaxConnectionId) {
        QMutexLocker locker(&mLock);
        entry = mEntries[connectionId];
    }
    const unsigned id = connectionId;
    const unsigned method = message.GetMethod();
    // The reason: a peer with no login at all, or a login whose profile lacks the permission.
    if (entry.mKind != eKind::LOGGED_IN)
        VX_REPORT_ERROR("%s: message 0x%04X from connection %u (%s) refused: neither the unit's link nor logged in",
                        objectName, method, id, host);
    else if (permission == kAdministratorOnly)
        VX_REPORT_ERROR("%s: message 0x%04X from connection %u (%s) refused: logged in as user %u, only the "
                        "administrator may change it",
                        objectName, method, id, host, static_cast<unsigned>(entry.mUserId));
    else
        VX_REPORT_ERROR("%s: message 0x%04X from connection %u (%s) refused: logged in as user %u without "
                        "permission %d",
                        objectName, method, id, host, static_cast<unsigned>(entry.mUserId), permission);
    return false;
}
