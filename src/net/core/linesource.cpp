/*
 * Finds out on whose behalf the current thread is working. Scopes form a stack per thread through
 * mOuter; Current() asks the writer scope first and turns to the innermost line source only if
 * that names nobody.
 */
#include "net/core/linesource.h"

#include "net/core/connectionrights.h"
#include "net/core/vxnetmessage.h"

#include <utility>

namespace {

thread_local const cLineSourceScope* tLineSource = nullptr;

bool IsConnection(UWORD connection)
{
    return connection != kNoConnection && connection != kLocalConnection;
}

} // namespace

cLineSourceScope::cLineSourceScope(UWORD connection, std::string host)
    : mConnection(connection)
    , mHost(std::move(host))
    , mOuter(tLineSource)
{
    tLineSource = this;
}

cLineSourceScope::~cLineSourceScope()
{
    // Scopes must end in reverse order on the thread that made them, or tLineSource would point to
    // a destroyed one.
    tLineSource = mOuter;
}

sLineSource cLineSourceScope::Current()
{
    const cConnectionRights& rights = cConnectionRights::Instance();
    const UWORD writer = cWriterScope::Current();
    if (IsConnection(writer)) {
        if (rights.IsUnitLink(writer))
            return { sLineSource::eKind::UNIT_LINK, writer, rights.HostOf(writer) };
        return { sLineSource::eKind::PEER, writer, rights.HostOf(writer) };
    }
    // A local writer hides any open scope.
    if (writer == kLocalConnection || !tLineSource)
        return {};
    const UWORD connection = IsConnection(tLineSource->mConnection) ? tLineSource->mConnection : kNoConnection;
    std::string host = tLineSource->mHost;
    // A host given to the scope wins; the lookup only fills an empty one.
    if (host.empty() && connection != kNoConnection)
        host = rights.HostOf(connection);
    if (connection != kNoConnection && rights.IsUnitLink(connection))
        return { sLineSource::eKind::UNIT_LINK, connection, std::move(host) };
    return { sLineSource::eKind::PEER, connection, std::move(host) };
}
