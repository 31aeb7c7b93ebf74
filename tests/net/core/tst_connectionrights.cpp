// Who may change the console's own data: local writers, this program's link to its unit and
// logins with the permission; every other connection is refused with one report naming it, and
// an id handed out again starts without the rights of its earlier connection. A change that other
// objects pass on to the keeper of such data is judged by the connection it came from, however it
// travels.
#include "net/core/connectionrights.h"
#include "net/core/vxnetmessage.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "support/writerkinds.h"

#include <QTest>
#include <memory>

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

constexpr UWORD kValue = kFirstParameterMethod;

// Keeps data that needs kPermission: takes a write of its parameter only when the rights allow it.
class cKeeper : public cNetObject
{
public:
    cKeeper()
        : cNetObject("Keeper", 1, false, false)
    {
    }
    ~cKeeper() override { Unregister(); }
    void EntrypointMessage(cVXNetMessage& message) override
    {
        if (message.GetMethod() != kValue) {
            cNetObject::EntrypointMessage(message);
            return;
        }
        if (cConnectionRights::Instance().MayChange(message, GetObjectName(), kPermission))
            ++mTaken;
    }
    int mTaken = 0;
};

// Passes a write of its parameter on to the keeper in one of the ways model objects do.
class cRelay : public cNetObject
{
public:
    enum eWay
    {
        PASSES_IT_ON,    // informs its subscribers with the message as it came
        TELLS_ITS_VALUE, // makes its own message of the value it keeps and informs with it
        CALLS_DIRECTLY,  // hands a message of its own to the keeper within the handler
    };
    cRelay(const char* name, eWay way, cKeeper* keeper)
        : cNetObject(name, 1, false, false)
        , mWay(way)
        , mKeeper(keeper)
    {
    }
    ~cRelay() override { Unregister(); }
    void EntrypointMessage(cVXNetMessage& message) override
    {
        if (message.GetMethod() != kValue) {
            cNetObject::EntrypointMessage(message);
            return;
        }
        mValue = message.GetLength() >= 2 ? message.GetUWORD(0) : 0;
        switch (mWay) {
        case PASSES_IT_ON:
            InformEvent(message);
            break;
        case TELLS_ITS_VALUE:
            TellValue(&message);
            break;
        case CALLS_DIRECTLY: {
            cVXNetMessage own = vxtest::MakeMessage(mKeeper->GetHandle(), kValue, { 0, UBYTE(mValue) }, GetHandle());
            mKeeper->EntrypointMessage(own);
            break;
        }
        }
    }
    // A change of the relay's own (no writer): told as the value it now keeps.
    void TellValue(const cVXNetMessage* cause = nullptr)
    {
        cVXNetMessage& value = PrepareInform(mOwn, cParameterMethod(kValue), 2);
        value.SetUWORD(mValue, 0);
        InformValue(value, cause);
    }
    UWORD mValue = 0;

private:
    eWay mWay;
    cKeeper* mKeeper;
    cVXNetMessage mOwn;
};

// A keeper behind one or two relays of one way, all on the test's router.
struct sRelayRig
{
    sRelayRig(cRelay::eWay way, int relays)
    {
        mKeeper = std::make_unique<cKeeper>();
        mLast = std::make_unique<cRelay>("Relay B", way, mKeeper.get());
        mRuntime.Subscribe(*mLast, kValue, *mKeeper, kValue);
        if (relays > 1) {
            mFirst = std::make_unique<cRelay>("Relay A", cRelay::PASSES_IT_ON, nullptr);
            mRuntime.Subscribe(*mFirst, kValue, *mLast, kValue);
        }
    }
    ~sRelayRig()
    {
        mFirst.reset();
        mLast.reset();
        mKeeper.reset();
    }
    cRelay& Entry() const { return mFirst ? *mFirst : *mLast; }
    // A write of `value` to the first relay from `connection` (0: a local writer).
    void Write(UWORD connection, UBYTE value)
    {
        mRuntime.Post(vxtest::MakeMessage(Entry().GetHandle(), kValue, { 0, value }, 0x2F, connection));
        mRuntime.Drain();
    }

    vxtest::cTestRuntime mRuntime;
    std::unique_ptr<cKeeper> mKeeper;
    std::unique_ptr<cRelay> mLast;
    std::unique_ptr<cRelay> mFirst;
};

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

    // Each way a change reaches the keeper through other objects, from each kind of writer: the
    // writer's rights decide, never the relay's (which is local).
    void relayedChangesAreJudgedByTheirWriter_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<int>("relays");
        QTest::addColumn<QString>("writer"); // local, peer, login with, login without, unit link
        QTest::addColumn<bool>("taken");
        const struct
        {
            const char* mName;
            cRelay::eWay mWay;
            int mRelays;
        } ways[] = {
            { "passed on", cRelay::PASSES_IT_ON, 1 },
            { "told as the relay's value", cRelay::TELLS_ITS_VALUE, 1 },
            { "handed over within the handler", cRelay::CALLS_DIRECTLY, 1 },
            { "through two relays", cRelay::TELLS_ITS_VALUE, 2 },
        };
        for (const auto& way : ways)
            vxtest::AddRowForEveryWriter(way.mName, int(way.mWay), way.mRelays);
    }

    void relayedChangesAreJudgedByTheirWriter()
    {
        QFETCH(int, way);
        QFETCH(int, relays);
        QFETCH(QString, writer);
        QFETCH(bool, taken);
        const vxtest::cWriterOfKind writing(writer, kConnection, kPermission);
        sRelayRig rig(cRelay::eWay(way), relays);
        vxtest::cReportCapture reports;

        rig.Write(writing.Connection(), 20);
        QCOMPARE(rig.mLast->mValue, UWORD(20));
        QCOMPARE(rig.mKeeper->mTaken, taken ? 1 : 0);
        // One report when refused, about the keeper and the writer's connection.
        const QString mismatch = vxtest::RefusalMismatch(
            reports.Errors(), taken, QStringLiteral("Keeper: message 0x1000 from connection %1 (").arg(kConnection));
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

        // The relay's own change afterwards has no writer: taken whatever came before.
        rig.mLast->mValue = 30;
        rig.mLast->TellValue();
        rig.mRuntime.Drain();
        QCOMPARE(rig.mKeeper->mTaken, taken ? 2 : 1);
    }

    // The kind, and the host the connection comes from: kept through the login and after the
    // close (for its messages still to be handled), replaced when the id is handed out again.
    void kindFollowsTheTransportAndTheLogin()
    {
        cConnectionRights& rights = cConnectionRights::Instance();
        rights.ConnectionOpened(kConnection, true, "10.0.0.9");
        QCOMPARE(rights.KindOf(kConnection), cConnectionRights::eKind::UNIT_LINK);
        QCOMPARE(rights.HostOf(kConnection), std::string("10.0.0.9"));
        rights.ConnectionOpened(kConnection, false, "192.0.2.4");
        QCOMPARE(rights.KindOf(kConnection), cConnectionRights::eKind::NONE);
        QCOMPARE(rights.HostOf(kConnection), std::string("192.0.2.4"));
        rights.LoggedIn(kConnection, 0, 0);
        QCOMPARE(rights.KindOf(kConnection), cConnectionRights::eKind::LOGGED_IN);
        QCOMPARE(rights.HostOf(kConnection), std::string("192.0.2.4"));
        rights.ConnectionClosed(kConnection);
        QCOMPARE(rights.KindOf(kConnection), cConnectionRights::eKind::NONE);
        QCOMPARE(rights.HostOf(kConnection), std::string("192.0.2.4"));
        rights.ConnectionOpened(kConnection, false);
        QCOMPARE(rights.HostOf(kConnection), std::string());
        // Local writers are never entered.
        rights.LoggedIn(kLocalConnection, 2, 0);
        QVERIFY(rights.Allows(kLocalConnection, kPermission));
    }

    // Where unit links are restricted (the editor), a connection this program opened is the unit's
    // link only while it goes to the unit it is connected to: one opened to another host (a find on
    // a "host/name" path that a peer made it seek) changes nothing, even when it still counts as
    // outgoing; unrestricted (the unit program), every outgoing connection is a unit link.
    void anOutgoingConnectionIsTheUnitsLinkOnlyToTheUnit_data()
    {
        QTest::addColumn<bool>("restricted");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("unrestricted") << false << QString() << QStringLiteral("10.0.0.9") << true;
        QTest::newRow("restricted, to the unit") << true << QStringLiteral("127.0.0.2") << QStringLiteral("127.0.0.2") << true;
        QTest::newRow("restricted, to another host") << true << QStringLiteral("127.0.0.2") << QStringLiteral("127.0.0.3") << false;
        QTest::newRow("restricted, not connected") << true << QString() << QStringLiteral("127.0.0.3") << false;
        QTest::newRow("restricted, no host named") << true << QStringLiteral("127.0.0.2") << QString() << false;
    }
    void anOutgoingConnectionIsTheUnitsLinkOnlyToTheUnit()
    {
        QFETCH(bool, restricted);
        QFETCH(QString, unit);
        QFETCH(QString, host);
        QFETCH(bool, allowed);
        cConnectionRights& rights = cConnectionRights::Instance();
        rights.RestrictUnitLinksToUnitHost(restricted);
        rights.SetUnitHost(unit.toStdString());
        rights.ConnectionOpened(kConnection, true, host.toStdString());
        QCOMPARE(rights.Allows(kConnection, kPermission), allowed);
        QCOMPARE(rights.IsUnitLink(kConnection), allowed);
        // The unit host named later makes that connection the link (a reconnect to the same unit).
        rights.SetUnitHost(host.toStdString());
        QCOMPARE(rights.Allows(kConnection, kPermission), !host.isEmpty());
        QCOMPARE(rights.IsUnitLink(kConnection), !host.isEmpty());
        rights.ConnectionClosed(kConnection);
        QVERIFY(!rights.Allows(kConnection, kPermission));
        QVERIFY(!rights.IsUnitLink(kConnection));
        rights.SetUnitHost({});
        rights.RestrictUnitLinksToUnitHost(false);
    }
};

VX_TEST_CLASS(tst_ConnectionRights)

} // namespace tst_connectionrights

#include "tst_connectionrights.moc"
