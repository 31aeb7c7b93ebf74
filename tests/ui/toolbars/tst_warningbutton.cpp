// The warning button: errors logged on a worker thread show it (once shown, it stays), a press
// takes the dialog to the setup page's diagnostics and hides it; a button that finds its dialog at
// each press reaches the one in force, and without one a press only hides it.
#include "net/services/baseeventlogger.h"
#include "support/testregistry.h"
#include "ui/images/imagemanager.h"
#include "ui/toolbars/toolbartesthelpers.h"
#include "ui/toolbars/warningnotificationbuttonwidget.h"

#include <QTest>
#include <thread>

namespace tst_warningbutton {

using toolbartest::cRecordingDialog;

void Tap(cSwitchWidget* button)
{
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

class tst_WarningButton : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { cImageManager::DestroyInstance(); }

    void ErrorsFromAWorkerShowItAndAPressGoesToDiagnostics()
    {
        cBaseEventLogger logger; // not started: only its signal is used
        cRecordingDialog dialog;
        auto* button = new cWarningNotificationButtonWidget(&dialog, &dialog, &logger);
        button->setGeometry(10, 10, 40, 40);
        dialog.show();
        QVERIFY(button->isHidden());

        std::thread worker([&logger] {
            for (int i = 0; i < 20; ++i)
                emit logger.ErrorEventOccurred(sTraceEvent {});
        });
        worker.join();
        QTRY_VERIFY(button->isVisible());

        Tap(button);
        QCOMPARE(dialog.mCalls, QStringList({ "TFT 6", "screen 2" }));
        QVERIFY(button->isHidden());

        // An error after the press shows it again.
        emit logger.ErrorEventOccurred(sTraceEvent {});
        QTRY_VERIFY(button->isVisible());
    }

    // A button that finds its dialog at each press (the editor's, rebuilt at every connect):
    // while there is none a press only hides it; then each press reaches the dialog in force.
    void APressReachesTheDialogInForce()
    {
        cBaseEventLogger logger;
        QWidget parent;
        auto* button = new cWarningNotificationButtonWidget(&parent, nullptr, &logger);
        cSouthToolbarHostInterface* current = nullptr;
        button->SetHostFinder([&current] { return current; });
        button->setGeometry(0, 0, 40, 40);
        parent.show();
        button->ErrorEventSlot();
        Tap(button);
        QVERIFY(button->isHidden());

        cRecordingDialog first;
        cRecordingDialog second;
        for (cRecordingDialog* dialog : { &first, &second }) {
            current = dialog;
            button->ErrorEventSlot();
            QVERIFY(button->isVisible());
            Tap(button);
            QVERIFY(button->isHidden());
        }
        QCOMPARE(first.mCalls, QStringList({ "TFT 6", "screen 2" }));
        QCOMPARE(second.mCalls, QStringList({ "TFT 6", "screen 2" }));
    }
};

VX_TEST_CLASS(tst_WarningButton)

} // namespace tst_warningbutton

#include "tst_warningbutton.moc"
