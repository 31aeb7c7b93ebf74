// Who may change the console's own data: local writers, this program's link to its unit and
// logins with the permission; every other connection is refused with one report naming it, and
// an id handed out again starts without the rights of its earlier connection.
#include "net/core/connectionrights.h"
#include "net/core/vxnetmessage.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_connectionrights {

constexpr UWORD kConnection = 7;
constexpr int kPermission = 3;
constexpr UWORD kMethod = 0x1002;

cVXNetMessage MessageFrom(UWORD connectionId)
{
    cVXNetMessage message(0);
    message.SetConnectionId(connectionId);
    message.SetMethod(kMethod);
    return message;
}

class tst_ConnectionRights : public QObject
{
    Q_OBJECT

private slots:
    void changesNeedTheUnitsLinkOrALoginWithTheRight_data()
    {
        QTest::addColumn<QString>("history"); // steps on kConnection, in order
        QTest::addColumn<int>("connection");
        QTest::addColumn<int>("permission");
        QTest::addColumn<QString>("refusal"); // empty: allowed
        const QString noLogin = QStringLiteral("refused: neither the unit's link nor logged in");
        QTest::newRow("local writer") << "incoming" << 0 << kPermission << QString();
        QTest::newRow("call within the program") << "incoming" << int(kNoConnection) << kPermission << QString();
        QTest::newRow("greeted peer") << "incoming" << int(kConnection) << kPermission << noLogin;
        QTest::newRow("greeted peer, profile change") << "incoming" << int(kConnection)
                                                      << cConnectionRights::kAdministratorOnly << noLogin;
        QTest::newRow("own link to the unit") << "outgoing" << int(kConnection) << kPermission << QString();
        QTest::newRow("own link, profile change") << "outgoing" << int(kConnection)
                                                  << cConnectionRights::kAdministratorOnly << QString();
        QTest::newRow("login with the permission") << "incoming,login 2 with" << int(kConnection) << kPermission
                                                   << QString();
        QTest::newRow("login without the permission")
            << "incoming,login 2 without" << int(kConnection) << kPermission
            << QStringLiteral("refused: logged in as user 2 without permission 3");
        QTest::newRow("administrator, profile change") << "incoming,login 0 with" << int(kConnection)
                                                       << cConnectionRights::kAdministratorOnly << QString();
        QTest::newRow("user 2, profile change")
            << "incoming,login 2 with" << int(kConnection) << cConnectionRights::kAdministratorOnly
            << QStringLiteral("refused: logged in as user 2, only the administrator may change it");
        QTest::newRow("own link that logs in stays the link") << "outgoing,login 2 without" << int(kConnection)
                                                              << kPermission << QString();
        QTest::newRow("login, closed, id handed to a peer") << "incoming,login 0 with,closed,incoming"
                                                            << int(kConnection) << kPermission << noLogin;
        QTest::newRow("own link, id handed to a peer") << "outgoing,closed,incoming" << int(kConnection)
                                                       << kPermission << noLogin;
        QTest::newRow("id past the table") << "incoming" << int(cConnectionRights::kMaxConnectionId + 1)
                                           << kPermission << QStringLiteral("neither the unit's link nor logged in");
    }

    void changesNeedTheUnitsLinkOrALoginWithTheRight()
    {
        QFETCH(QString, history);
        QFETCH(int, connection);
        QFETCH(int, permission);
        QFETCH(QString, refusal);
        cConnectionRights& rights = cConnectionRights::Instance();
        for (const QString& step : history.split(',')) {
            const QStringList words = step.split(' ');
            if (step == QLatin1String("incoming") || step == QLatin1String("outgoing"))
                rights.ConnectionOpened(kConnection, step == QLatin1String("outgoing"));
            else if (step == QLatin1String("closed"))
                rights.ConnectionClosed(kConnection);
            else
                rights.LoggedIn(kConnection, UWORD(words.at(1).toUInt()),
                                words.at(2) == QLatin1String("with") ? std::uint64_t(1) << kPermission : 0);
        }

        vxtest::cReportCapture reports;
        const bool allowed = rights.MayChange(MessageFrom(UWORD(connection)), "Keeper", permission);
        QCOMPARE(allowed, refusal.isEmpty());
        QCOMPARE(rights.Allows(UWORD(connection), permission), allowed);
        if (allowed) {
            QVERIFY2(reports.Errors().isEmpty(), qPrintable(reports.Errors().join('\n')));
        } else {
            QCOMPARE(reports.Errors().size(), 1);
            QVERIFY2(reports.Errors().first().contains(refusal), qPrintable(reports.Errors().first()));
            QVERIFY2(reports.Errors().first().contains(QStringLiteral("Keeper: message 0x1002 from connection %1 (").arg(connection)),
                     qPrintable(reports.Errors().first()));
        }
    }

    void kindFollowsTheTransportAndTheLogin()
    {
        cConnectionRights& rights = cConnectionRights::Instance();
        rights.ConnectionOpened(kConnection, true);
        QCOMPARE(rights.KindOf(kConnection), cConnectionRights::eKind::UNIT_LINK);
        rights.ConnectionOpened(kConnection, false);
        QCOMPARE(rights.KindOf(kConnection), cConnectionRights::eKind::NONE);
        rights.LoggedIn(kConnection, 0, 0);
        QCOMPARE(rights.KindOf(kConnection), cConnectionRights::eKind::LOGGED_IN);
        rights.ConnectionClosed(kConnection);
        QCOMPARE(rights.KindOf(kConnection), cConnectionRights::eKind::NONE);
        // Local writers are never entered.
        rights.LoggedIn(kLocalConnection, 2, 0);
        QVERIFY(rights.Allows(kLocalConnection, kPermission));
    }
};

VX_TEST_CLASS(tst_ConnectionRights)

} // namespace tst_connectionrights

#include "tst_connectionrights.moc"
