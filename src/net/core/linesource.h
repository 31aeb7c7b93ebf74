// Whose lines a thread raises, for the event log's bound of what the network can make this program
// log (cBaseEventLogger). A thread that carries out a connection's write (cWriterScope: the pump
// delivering its messages, and what follows from them) raises that connection's lines. Outside
// every write, a thread that works for a connection or a host opens a cLineSourceScope: a
// connection's own thread for its whole run (its greeting, its frames, its end), the pool while it
// answers a host's newcomer. Anything else is this program's own. Scopes nest; each thread has its
// own; the innermost writer scope comes before any line source scope.
#pragma once

#include "net/core/vxtypes.h"

#include <string>

struct sLineSource
{
    enum class eKind : UBYTE
    {
        OWN,       // this program's own lines
        UNIT_LINK, // this program's link to the unit it is connected to
        PEER,      // any other host: a peer that connected here, or a host this program was made to
                   // reach
    };
    eKind mKind = eKind::OWN;
    UWORD mConnection = kNoConnection; // none for a host's newcomer
    std::string mHost;                 // empty when not known
};

class cLineSourceScope
{
public:
    // The lines of a connection (`host` the host it goes to or comes from, as the thread knows it;
    // empty: as the connection rights know it), or, with kNoConnection, of a host that has no
    // connection yet.
    cLineSourceScope(UWORD connection, std::string host);
    ~cLineSourceScope();
    cLineSourceScope(const cLineSourceScope&) = delete;
    cLineSourceScope& operator=(const cLineSourceScope&) = delete;

    // Whose lines this thread raises now: the writer's connection (with its host as the connection
    // rights know it), else the innermost scope's, else this program's own. A connection is the
    // unit link while the connection rights count it as the link to the unit this program is
    // connected to.
    static sLineSource Current();

private:
    UWORD mConnection;
    std::string mHost;
    const cLineSourceScope* mOuter;
};
