// The hold flag of the unit's "Editor Connection Manager" (parameter 0: while 1, editors' requests
// wait) against greeted peers on the unit program's object port: a peer that never logged in
// cannot set it, neither by writing it nor through the show manager's recall state, which is
// linked to it, and an editor that asks after it is accepted at once. The unit's own hold and a logged-in peer's hold and release requests as
// before.
#include "editor/remote/greetedpeer.h"
#include "editor/unit/unitprocess.h"
#include "net/core/netmethods.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_editorhold {

using vxremotetest::cGreetedPeer;
using vxremotetest::Word;
using vxunittest::cUnitProcess;

constexpr int kWaitMs = 10000;
constexpr UWORD kRequestConnection = 0x100;
constexpr UWORD kRegisterEditor = 0x101;
constexpr UWORD kHold = 0x1000;
const char kManager[] = "Editor Connection Manager";

class tst_EditorHold : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(mUnit.Start({}));
        // A subscriber of the unit's own to the hold flag tells when a hold of the unit is in force
        // (UnitHolds). It is linked once it tells a change: the hold is set and ended until then.
        mUnit.Command(QByteArray("watch ") + QByteArray(kManager).replace(' ', '_') + " 1000");
        bool linked = false;
        for (int i = 0; i < 20 && !linked; ++i) {
            mUnit.Command("hold 1");
            mUnit.Command("hold 0");
            linked = mUnit.WaitForLine(HoldTold(false), 1000);
        }
        QVERIFY(linked);
    }
    void cleanupTestCase() { mUnit.Command("quit"); }

    void peerWithoutALoginHoldsNoEditor_data()
    {
        QTest::addColumn<QByteArray>("object");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("written") << QByteArray(kManager)
                                 << QStringLiteral("Editor Connection Manager: message 0x1000 from connection ");
        // The show manager's recall state holds the requests through its link to the flag.
        QTest::newRow("through the show manager") << QByteArray("Show Manager Net Object")
                                                  << QStringLiteral("Show Recall State cannot be set");
    }
    void peerWithoutALoginHoldsNoEditor()
    {
        QFETCH(QByteArray, object);
        QFETCH(QString, refusal);
        {
            cGreetedPeer stranger(mUnit.Port());
            const UWORD handle = stranger.Find(object);
            QVERIFY(handle != 0);
            const int reports = mUnit.CountLines(refusal);
            stranger.Send(handle, kHold, QByteArray(1, char(1)));
            QVERIFY(mUnit.WaitForLine(refusal, kWaitMs, reports + 1));
            const QString refused = mUnit.LinesWith(refusal).last();
            QVERIFY2(!refused.contains(QStringLiteral("Editor Connection Manager"))
                         || refused.contains(QStringLiteral("(127.0.0.1) refused: neither the unit's link nor logged in")),
                     qPrintable(refused));
        }
        // An editor that asks now is accepted at once.
        cGreetedPeer editor(mUnit.Port());
        const UWORD manager = editor.Find(kManager);
        QVERIFY(manager != 0);
        editor.Send(manager, kRegisterEditor, {});
        editor.Send(manager, kRequestConnection, QByteArray("Test Editor") + '\0');
        QCOMPARE(editor.WaitForAnswerFrom(manager), UWORD(M_REPLY_OK));
    }

    // The unit's own pages hold and release the requests, and so does a peer that logged in (an
    // editor registers its connection after its login).
    void unitAndLoggedInPeerHoldAndRelease_data()
    {
        QTest::addColumn<bool>("byUnit");
        QTest::newRow("the unit") << true;
        QTest::newRow("a logged-in peer") << false;
    }
    void unitAndLoggedInPeerHoldAndRelease()
    {
        QFETCH(bool, byUnit);
        cGreetedPeer holder(mUnit.Port());
        const UWORD holding = holder.Find(kManager);
        QVERIFY(holding != 0);
        holder.Send(holding, kRegisterEditor, {});
        auto hold = [&](bool on) {
            if (byUnit)
                return UnitHolds(on);
            holder.Send(holding, kHold, QByteArray(1, char(on ? 1 : 0)));
            return true;
        };
        const int refusals = mUnit.CountLines(QStringLiteral(" refused: "));
        QVERIFY(hold(true));
        // The hold is in force once the holder's next message has been handled.
        QVERIFY(holder.Find(kManager) != 0);

        cGreetedPeer editor(mUnit.Port());
        const UWORD manager = editor.Find(kManager);
        QVERIFY(manager != 0);
        const QString held = QStringLiteral("Editor Connection Manager: held \"Held Editor\"");
        editor.Send(manager, kRequestConnection, QByteArray("Held Editor") + '\0');
        QVERIFY(mUnit.WaitForLine(held, kWaitMs, mUnit.CountLines(held) + 1));
        QCOMPARE(editor.WaitForAnswerFrom(manager, 500), UWORD(0));
        QVERIFY(hold(false));
        QCOMPARE(editor.WaitForAnswerFrom(manager), UWORD(M_REPLY_OK));
        QCOMPARE(mUnit.CountLines(QStringLiteral(" refused: ")), refusals);
    }

    // A hold lasts while its holder's connection does: a logged-in peer that holds and leaves
    // releases the requests (the waiting editor is accepted); the unit's own hold stays when a
    // peer leaves.
    void aHoldEndsWithItsHoldersConnection_data()
    {
        QTest::addColumn<bool>("byUnit");
        QTest::newRow("a logged-in peer's") << false;
        QTest::newRow("the unit's") << true;
    }
    void aHoldEndsWithItsHoldersConnection()
    {
        QFETCH(bool, byUnit);
        const QString held = QStringLiteral("Editor Connection Manager: held \"Waiting Editor\"");
        cGreetedPeer editor(mUnit.Port());
        const UWORD manager = editor.Find(kManager);
        QVERIFY(manager != 0);
        const QString gone = QStringLiteral("DISCONNECTED ");
        int gones = 0;
        {
            cGreetedPeer holder(mUnit.Port());
            const UWORD holding = holder.Find(kManager);
            QVERIFY(holding != 0);
            holder.Send(holding, kRegisterEditor, {});
            if (byUnit)
                QVERIFY(UnitHolds(true));
            else
                holder.Send(holding, kHold, QByteArray(1, char(1)));
            QVERIFY(holder.Find(kManager) != 0);
            const int helds = mUnit.CountLines(held);
            editor.Send(manager, kRequestConnection, QByteArray("Waiting Editor") + '\0');
            QVERIFY(mUnit.WaitForLine(held, kWaitMs, helds + 1));
            gones = mUnit.CountLines(gone);
        }
        QVERIFY(mUnit.WaitForLine(gone, kWaitMs, gones + 1));
        if (byUnit) {
            // Still held once the unit has seen the peer go.
            QCOMPARE(editor.WaitForAnswerFrom(manager, 500), UWORD(0));
            QVERIFY(UnitHolds(false));
        }
        QCOMPARE(editor.WaitForAnswerFrom(manager), UWORD(M_REPLY_OK));
    }

private:
    // The line of the flag's subscriber for a hold set or ended.
    static QString HoldTold(bool on)
    {
        return QStringLiteral("VALUE %1 0x1000 %2 ").arg(QLatin1String(kManager), on ? "01" : "00");
    }
    // The unit's own pages set or end the hold. The command comes through the unit's standard
    // input, beside the peers' messages: the hold is in force once the flag's subscriber is told.
    bool UnitHolds(bool on)
    {
        const int told = mUnit.CountLines(HoldTold(on));
        mUnit.Command(on ? "hold 1" : "hold 0");
        return mUnit.WaitForLine(HoldTold(on), kWaitMs, told + 1);
    }

    cUnitProcess mUnit;
};

VX_TEST_CLASS(tst_EditorHold)

} // namespace tst_editorhold

#include "tst_editorhold.moc"
