// The whole editor program in this process, connected to the unit program, as a user works: the
// FX return fader moved on the unit (the level the console's own pages write), a scene that changes a
// compressor's type recalled on the unit, a show recalled on
// the unit while connected (the editor restarts and reconnects), then Disconnect. Neither program
// writes an error line (nor the editor the DSP ring report of a start without devices), and the
// unit logs both closes of the editor's connection as orderly ones.
#include "editor/app/editorprogram.h"
#include "editor/remote/remoteconnectionmanager.h"
#include "editor/remote/remoteendtoend.h"
#include "editor/unit/unitprocess.h"
#include "support/nettesthelpers.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"

#include <QAction>
#include <QMessageBox>
#include <QTest>

namespace tst_connectedlogclean {

using namespace vxremotetest;
using tManager = cRemoteConnectionManager;

class tst_ConnectedLogClean : public QObject
{
    Q_OBJECT

private slots:
    void faderShowRecallAndDisconnectLogNoError();
    void exitWhileConnectedEndsWithAnOrderlyClose();
};

void tst_ConnectedLogClean::faderShowRecallAndDisconnectLogNoError()
{
    vxtest::cTemporaryDataTree data;
    QVERIFY(data.IsValid());
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({}));
    cInProcessEditor editor(unit, QString());
    int result = -1;
    int waited = 0;
    const QByteArray output = vxtest::CaptureStdout([&] {
        result = editor.Run([&](int& phase) {
            switch (phase) {
            case 3:
                if (!cInProcessEditor::IsConnectedWithDialogShut())
                    return;
                phase = 4;
                // The first return's fader to a level whose first byte is 0x71, as the unit's page sets it.
                unit.Command("set FX_Return_Mixer_01 1080 7100");
                return;
            case 4: // the level has reached the editor (half a second), then a scene that holds
                    // another type for input 40's compressor is stored, the type set back and the
                    // scene recalled (a recall tells the type with its second byte), each step
                    // after the one before has gone through
                if (++waited < 25)
                    return;
                waited = 0;
                phase = 5;
                unit.Command("set Compressor,_Input_Channel_40_-_Intermediate 1008 02");
                unit.Command("store-all 7");
                return;
            case 5:
            case 6:
            case 7:
                if (++waited < 25)
                    return;
                waited = 0;
                unit.Command(phase == 5   ? "set Compressor,_Input_Channel_40_-_Intermediate 1008 00"
                             : phase == 6 ? "recall 7"
                                          : "show-recall");
                ++phase;
                return;
            case 10: // the restart's run reconnects by itself
                if (!cInProcessEditor::IsConnectedWithDialogShut())
                    return;
                waited = 0;
                phase = 11;
                return;
            case 11:
                if (++waited < 25)
                    return;
                phase = 12;
                tManager::ExistingInstance()->UserDisconnect();
                return;
            case 12:
                if (tManager::ExistingInstance()->GetState() != tManager::IDLE_STATE
                    || unit.CountLines(QStringLiteral("DISCONNECTED")) < 2)
                    return;
                phase = 13;
                editor.Finish();
                return;
            default:
                return;
            }
        });
    });
    QVERIFY2(editor.Failures().isEmpty(), qPrintable(editor.FailureReport()));
    QCOMPARE(result, 0);
    QCOMPARE(editor.Program().GetRunCount(), 2);
    const QStringList editorErrors = vxtest::ErrorLines(output, "command ring full");
    QVERIFY2(editorErrors.isEmpty(), qPrintable(editorErrors.mid(0, 10).join(QLatin1Char('\n'))));
    const QStringList unitErrors = unit.LinesWith(QStringLiteral("ERROR:"));
    QVERIFY2(unitErrors.isEmpty(), qPrintable(unitErrors.mid(0, 10).join(QLatin1Char('\n'))));
    // The restart's close and the Disconnect: both orderly (error flag 0).
    const QStringList closes = unit.LinesWith(QStringLiteral("DISCONNECTED"));
    QCOMPARE(closes.size(), 2);
    for (const QString& close : closes)
        QVERIFY2(close.endsWith(QStringLiteral(" 0")), qPrintable(closes.join(QLatin1Char('\n'))));
}

// File > Exit while connected asks first; Yes ends the program's run (no restart), the unit logs
// the editor's close as an orderly one and neither program writes an error line.
void tst_ConnectedLogClean::exitWhileConnectedEndsWithAnOrderlyClose()
{
    vxtest::cTemporaryDataTree data;
    QVERIFY(data.IsValid());
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({}));
    cInProcessEditor editor(unit, QString());
    int result = -1;
    bool asked = false;
    const QByteArray output = vxtest::CaptureStdout([&] {
        result = editor.Run([&](int& phase) {
            if (phase != 3 || !cInProcessEditor::IsConnectedWithDialogShut())
                return;
            phase = 4;
            editor.Watcher().SetOneShot(QStringLiteral("Warning"), [&](QDialog* dialog) {
                auto* box = qobject_cast<QMessageBox*>(dialog);
                asked = box && box->text().startsWith(QStringLiteral("Editor is currently connected"));
                if (box && box->button(QMessageBox::Yes))
                    QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
                else if (dialog)
                    dialog->reject();
            });
            for (QAction* action : editor.Program().GetMainWindow()->findChildren<QAction*>())
                if (action->text() == QStringLiteral("E&xit"))
                    action->trigger();
        });
    });
    QVERIFY2(editor.Failures().isEmpty(), qPrintable(editor.FailureReport()));
    QVERIFY(asked);
    QCOMPARE(result, 0);
    QCOMPARE(editor.Program().GetRunCount(), 1);
    QVERIFY(unit.WaitForLine(QStringLiteral("DISCONNECTED"), 10000));
    const QStringList closes = unit.LinesWith(QStringLiteral("DISCONNECTED"));
    QCOMPARE(closes.size(), 1);
    QVERIFY2(closes.front().endsWith(QStringLiteral(" 0")), qPrintable(closes.front()));
    const QStringList editorErrors = vxtest::ErrorLines(output, "command ring full");
    QVERIFY2(editorErrors.isEmpty(), qPrintable(editorErrors.mid(0, 10).join(QLatin1Char('\n'))));
    const QStringList unitErrors = unit.LinesWith(QStringLiteral("ERROR:"));
    QVERIFY2(unitErrors.isEmpty(), qPrintable(unitErrors.mid(0, 10).join(QLatin1Char('\n'))));
}

VX_TEST_CLASS(tst_ConnectedLogClean)

} // namespace tst_connectedlogclean

#include "tst_connectedlogclean.moc"
