// The writers the rights of the console's own data tell apart, for tables of changes that reach a
// protected object through other objects: a local writer, a greeted peer without a login, a login
// with or without the permission, and this program's link to its unit. A fixture of one case gives
// a connection the rights of its writer and takes them back at the end.
#pragma once

#include "net/core/connectionrights.h"
#include "net/core/vxtypes.h"

#include <QString>
#include <QStringList>
#include <QTest>
#include <cstdint>

namespace vxtest {

struct sWriterKind
{
    const char* mName;
    bool mTaken; // whether a change that needs the permission is taken from it
};

inline constexpr sWriterKind kWriterKinds[] = {
    { "local", true }, { "peer", false }, { "login with", true }, { "login without", false }, { "unit link", true },
};

// Adds a row "<relay>, <writer>" for every writer kind: the given columns, then the writer's name
// (a QString column) and whether its change is taken (a bool column).
template <typename... tColumns>
void AddRowForEveryWriter(const char* relay, const tColumns&... columns)
{
    for (const sWriterKind& writer : kWriterKinds)
        ((QTest::addRow("%s, %s", relay, writer.mName) << ... << columns)
         << QString::fromLatin1(writer.mName) << writer.mTaken);
}

// What is wrong with the refusals among `errors` for a change that was `taken` or not: none when
// taken, else exactly one that holds `naming` (the protected object, the method, the writer's
// connection). Empty when all is right.
inline QString RefusalMismatch(const QStringList& errors, bool taken, const QString& naming)
{
    const QStringList refusals = errors.filter(QStringLiteral(" refused"));
    if (taken)
        return refusals.isEmpty() ? QString() : QStringLiteral("refused though taken: ") + refusals.join('\n');
    if (refusals.size() != 1)
        return QStringLiteral("%1 refusals, one expected: ").arg(refusals.size()) + refusals.join('\n');
    return refusals.first().contains(naming)
               ? QString()
               : QStringLiteral("the refusal does not name \"%1\": %2").arg(naming, refusals.first());
}

class cWriterOfKind
{
public:
    // `connection` gets the rights of the writer kind named `kind`; a login is user `userId`'s,
    // with or without `permission` (for kAdministratorOnly the user alone decides: no bit).
    cWriterOfKind(const QString& kind, UWORD connection, int permission, UWORD userId = 2)
        : mConnection(connection)
        , mLocal(kind == QLatin1String("local"))
    {
        cConnectionRights& rights = cConnectionRights::Instance();
        rights.ConnectionOpened(connection, kind == QLatin1String("unit link"));
        const bool withBit = kind.endsWith(QLatin1String("with")) && permission >= 0;
        if (kind.startsWith(QLatin1String("login")))
            rights.LoggedIn(connection, userId, withBit ? std::uint64_t(1) << permission : 0);
    }
    ~cWriterOfKind() { cConnectionRights::Instance().ConnectionClosed(mConnection); }
    cWriterOfKind(const cWriterOfKind&) = delete;
    cWriterOfKind& operator=(const cWriterOfKind&) = delete;

    // The connection id the writer's messages carry (0 for the local writer).
    UWORD Connection() const { return mLocal ? kLocalConnection : mConnection; }

private:
    UWORD mConnection;
    bool mLocal;
};

} // namespace vxtest
