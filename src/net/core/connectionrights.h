// Who may change the console's own data over the network: its libraries at location 1, the mixer
// configuration, the stored scenes, the shows and the user profiles. Any host on the LAN can
// greet this program and write to its objects; such a write is taken only from
//   - a local writer (connection id 0, or none: a call within this program),
//   - this program's own link to the unit it is connected to (the connection it opened; the pool
//     marks it when it hands out the id), or
//   - a connection that logged in (an editor that registered with the "Editor Connection
//     Manager" after its login to this unit's Admin profile) whose profile holds the permission.
// Everything else is refused with one report that names the connection and its host. A change
// passed on (an intermediate, a mirror, a link) keeps the connection it came from: the protected
// object judges that writer, never the relay.
//
// The objects that keep such data ask MayChange before they take a write; the transport and the
// editor connection manager fill the table. An id handed out again starts with no rights. The
// table also keeps the host each connection goes to or comes from (the event log bounds what a
// host's connections make this program log by it); a closed connection's host stays until its id
// is handed out again, for the messages of it still to be handled.
//
// Threads: the table has its own lock; it is filled on the pool's thread and the pump and asked
// on the pump.
#pragma once

#include "net/core/vxtypes.h"

#include <QMutex>
#include <array>
#include <cstdint>
#include <string>

class cVXNetMessage;

class cConnectionRights
{
public:
    // Connection ids the table covers (the pool hands out 1 to 20); larger ones have no rights.
    static constexpr int kMaxConnectionId = 64;
    // The permission of a change only the administrator (user 0) may make: the user profiles.
    static constexpr int kAdministratorOnly = -1;
    static constexpr UWORD kAdministratorUserId = 0;

    enum class eKind : UBYTE
    {
        NONE,      // a greeted peer, nothing more
        UNIT_LINK, // this program's own connection to its unit
        LOGGED_IN, // a peer logged in with a user profile
    };

    static cConnectionRights& Instance();

    // The transport: an id was handed out (an outgoing one is this program's link to its unit;
    // `host` is the host it was opened to, or the peer's address for an accepted one), or its
    // connection is gone. Both forget any login of an earlier connection with the id.
    void ConnectionOpened(UWORD connectionId, bool ownUnitLink, const std::string& host = {});
    // From now on an outgoing connection counts as the unit's link only while it goes to the host
    // of the unit this program is connected to (SetUnitHost): a connection it opened to any other
    // host (a find on a "host/name" path a peer made it seek) has no rights. The editor program
    // asks for this at its start; without it every outgoing connection is the unit's link.
    void RestrictUnitLinksToUnitHost(bool restrict = true);
    // The host of the unit this program is connected to, or empty while it is connected to none.
    void SetUnitHost(const std::string& host);
    void ConnectionClosed(UWORD connectionId);
    // The login: the connection acts for user `userId` with these permissions (bit n for
    // permission n). A unit link stays a unit link.
    void LoggedIn(UWORD connectionId, UWORD userId, std::uint64_t permissions);

    eKind KindOf(UWORD connectionId) const;
    // Whether the connection is this program's link to the unit it is connected to (what a unit
    // link may change, see RestrictUnitLinksToUnitHost).
    bool IsUnitLink(UWORD connectionId) const;
    // The host the connection goes to or comes from (kept after it closed until the id is handed
    // out again); empty when none is known.
    std::string HostOf(UWORD connectionId) const;

    // Whether the message's writer may make a change that needs `permission` (an
    // eUserPermissions value, or kAdministratorOnly). The writer is the connection the change
    // came from however many objects passed it on (cVXNetMessage::GetWriterConnection; for a
    // local message, the writer this thread works for, cWriterScope). A refusal is reported once,
    // with the object's name, the method, the writer's connection and its host.
    bool MayChange(const cVXNetMessage& message, const char* objectName, int permission);
    // The same without a report.
    bool Allows(UWORD connectionId, int permission) const;
    // The connection whose write the message carries, as MayChange judges it: the connection it
    // came from through every relay, or for a local message the writer this thread works for;
    // kNoConnection or kLocalConnection for this program's own.
    static UWORD WriterOf(const cVXNetMessage& message);
    // Whether that writer is this program's own (no connection at all).
    static bool IsOwnWrite(const cVXNetMessage& message) { return IsLocal(WriterOf(message)); }

private:
    cConnectionRights() = default;
    static bool IsLocal(UWORD connectionId) { return connectionId == kLocalConnection || connectionId == kNoConnection; }

    struct sEntry
    {
        eKind mKind = eKind::NONE;
        UWORD mUserId = 0;
        std::uint64_t mPermissions = 0;
        std::string mHost; // the host the connection goes to or comes from
    };
    // With the lock held.
    bool IsUnitLinkLocked(const sEntry& entry) const;

    mutable QMutex mLock;
    std::array<sEntry, kMaxConnectionId + 1> mEntries {};
    bool mUnitLinksRestricted = false;
    std::string mUnitHost;
};
