// The whole editor program in this process against the unit program: the connect dialog's error
// boxes open over the dialog (and, once the dialog has closed, over the main window) with the
// system's own texts, and the box of a lost connection offers OK only: the editor stays offline
// until the user connects again.
#include "editor/remote/remoteconnectiondialog.h"
#include "editor/remote/remoteendtoend.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

namespace tst_editorconnecterrors {

using namespace vxremotetest;
using tManager = cRemoteConnectionManager;

// One box as the user met it.
struct sBoxSeen
{
    QString mTitle;
    QString mText;
    QStringList mButtons;
    bool mOverItsWindow = false;
};

class tst_EditorConnectErrors : public QObject
{
    Q_OBJECT

private slots:
    void refusedConnectsSayWhyOverTheDialog_data();
    void refusedConnectsSayWhyOverTheDialog();
    void lostConnectionBoxOffersOKOnly();
};

// Records each box and whether it opened over `anchor` (the connect dialog while shown, else the
// main window); the watcher then closes it.
void WatchBoxes(cInProcessEditor& editor, QList<sBoxSeen>& seen)
{
    editor.Watcher().SetHandler([&seen, &editor](QDialog* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        if (!box)
            return false;
        const cRemoteConnectionDialog* connect = GetRemoteConnectionDialog();
        const QWidget* anchor = connect && connect->isVisible() ? static_cast<const QWidget*>(connect)
                                                                 : editor.Program().GetMainWindow();
        sBoxSeen one { box->windowTitle(), box->text(), {}, anchor->frameGeometry().contains(box->frameGeometry().center()) };
        for (QAbstractButton* button : box->buttons())
            one.mButtons << button->text().remove(QLatin1Char('&'));
        seen << one;
        return false;
    });
}

// Away from the middle of the screen, where a box without a place of its own would open.
void MoveDialogAside()
{
    if (cRemoteConnectionDialog* dialog = GetRemoteConnectionDialog())
        dialog->move(0, 0);
}

void tst_EditorConnectErrors::refusedConnectsSayWhyOverTheDialog_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("text");
    QTest::newRow("other firmware version")
        << QStringList({ "--version-text", "V2.3" })
        << QStringLiteral("Invalid version. Dravo must be running a V1.0 firmware version");
    QTest::newRow("unit refuses editors")
        << QStringList({ "--refuse-editors" })
        << QStringLiteral("Unit rejected connection");
}

void tst_EditorConnectErrors::refusedConnectsSayWhyOverTheDialog()
{
    QFETCH(QStringList, options);
    QFETCH(QString, text);
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start(options));
    cInProcessEditor editor(unit, QString());
    QList<sBoxSeen> seen;
    WatchBoxes(editor, seen);
    editor.mOnDialogShown = MoveDialogAside;

    const int result = editor.Run([&](int& phase) {
        if (phase == 3 && !seen.isEmpty() && tManager::ExistingInstance()->GetState() == tManager::IDLE_STATE) {
            phase = 4;
            editor.Finish();
        }
    });
    QVERIFY2(editor.Failures().isEmpty(), qPrintable(editor.FailureReport()));
    QCOMPARE(result, 0);
    QCOMPARE(seen.size(), 1);
    QVERIFY(seen[0].mOverItsWindow);
    QCOMPARE(seen[0].mTitle, QStringLiteral("Could not connect"));
    QCOMPARE(seen[0].mText, text);
}

void tst_EditorConnectErrors::lostConnectionBoxOffersOKOnly()
{
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({}));
    cInProcessEditor editor(unit, QString());
    QList<sBoxSeen> seen;
    WatchBoxes(editor, seen);
    editor.mOnDialogShown = MoveDialogAside;

    const int result = editor.Run([&](int& phase) {
        switch (phase) {
        case 3: // connected: the unit closes the editor's connection
            if (!cInProcessEditor::IsConnectedWithDialogShut())
                return;
            phase = 4;
            unit.Command("disconnect 127.0.0.1");
            return;
        case 4: // the box is answered and the editor is offline
            if (seen.isEmpty() || tManager::ExistingInstance()->GetState() != tManager::IDLE_STATE
                || QApplication::activeModalWidget())
                return;
            phase = 5;
            editor.Finish();
            return;
        default:
            return;
        }
    });
    QVERIFY2(editor.Failures().isEmpty(), qPrintable(editor.FailureReport()));
    QCOMPARE(result, 0);
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].mTitle, QStringLiteral("Disconnected"));
    QCOMPARE(seen[0].mText, QStringLiteral("Lost communication to unit"));
    QCOMPARE(seen[0].mButtons, QStringList({ "OK" }));
    QVERIFY(seen[0].mOverItsWindow);
    QCOMPARE(unit.CountLines(QStringLiteral("Editor Connection Manager: request 0x100")), 1);
}

VX_TEST_CLASS(tst_EditorConnectErrors)

} // namespace tst_editorconnecterrors

#include "tst_editorconnecterrors.moc"
