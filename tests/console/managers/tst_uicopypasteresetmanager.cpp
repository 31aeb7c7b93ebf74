// The UI copy/paste/reset status against a fake switch interpreter and a fake channel
// copy/paste/reset manager on the real router: status texts of armed, completed and failed tasks,
// commands queued and sent on the tick.
#include "console/managers/managertesthelpers.h"
#include "console/managers/uicopypasteresetmanager.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_uicopypasteresetmanager {

using Manager = cUICopyPasteResetManager;

// The spies come after the manager because they need its address. They are built before the
// constructor body runs, so signals raised by the first Drain are recorded too.
struct sStatusFixture
{
    sStatusFixture() { mRuntime.mRuntime.Drain(); }

    // Drains before returning, so a caller can check the outcome on its next line. The task
    // travels as a single byte: 2 is paste and 0 disarms.
    void Arm(UBYTE task)
    {
        mInterpreter.Send(0x101C, { task });
        mRuntime.mRuntime.Drain();
    }
    // Plays the channel manager's answer: 0x1003 reports a completed task as { task, target },
    // 0x1004 a failure as one code byte.
    void Report(UWORD method, const std::vector<UBYTE>& payload)
    {
        mChannels.Send(method, payload);
        mRuntime.mRuntime.Drain();
    }
    // The check keeps last() off an empty list. The result is empty both when no text came and
    // when an empty text came, so tests that expect silence compare the number of signals instead.
    QString LastStatus() const { return mStatus.isEmpty() ? QString() : mStatus.last().at(0).toString(); }

    managertest::sManagerRuntime mRuntime;
    vxtest::cFakeModelObject mInterpreter { "Copy Paste Reset Switch Interpreter", 0x1D };
    vxtest::cFakeModelObject mChannels { "Copy Paste Reset Manager", 5 };
    Manager mManager;
    QSignalSpy mStatus { &mManager, &Manager::StatusStringChanged };
    QSignalSpy mPending { &mManager, &Manager::TaskPendingChanged };
};

class tst_UICopyPasteResetManager : public QObject
{
    Q_OBJECT

private slots:
    void statusTexts()
    {
        sStatusFixture fixture;
        vxtest::cReportCapture capture;
        // Before any task message, completions and failures are shown.
        fixture.Report(0x1004, { 5 });
        QCOMPARE(fixture.LastStatus(), QStringLiteral("Cannot reset this"));

        fixture.Arm(2);
        QCOMPARE(fixture.mPending.last().at(0).value<eCopyPasteResetTask>(), COPY_PASTE_RESET_TASK_PASTE);
        QCOMPARE(fixture.LastStatus(), QStringLiteral("Paste..."));
        QCOMPARE(fixture.mManager.GetPendingTask(), COPY_PASTE_RESET_TASK_PASTE);
        // The text comes from the message, not from the armed task: paste is armed, yet task 1
        // with target 11 reads as a copy of the compressor.
        fixture.Report(0x1003, { 1, 11 });
        QCOMPARE(fixture.LastStatus(), QStringLiteral("Copied Compressor"));
        fixture.Report(0x1004, { 3 });
        QCOMPARE(fixture.LastStatus(), QStringLiteral("Cannot paste here"));
        // Failure code 2 gives no text even while a task is armed. The count is compared because
        // it also catches a repeat of the same text.
        const int shown = int(fixture.mStatus.size());
        fixture.Report(0x1004, { 2 });
        QCOMPARE(int(fixture.mStatus.size()), shown);
        // Task 3 is known and target 13 is not: the error is reported and the text still goes out,
        // with nothing after "Reset ".
        fixture.Report(0x1003, { 3, 13 });
        QVERIFY(capture.HasError("Unknown target 13"));
        QCOMPARE(fixture.LastStatus(), QStringLiteral("Reset "));

        // Disarmed: an empty text, then completions and failures are ignored.
        fixture.Arm(0);
        QCOMPARE(fixture.LastStatus(), QString());
        // Taken after disarming, since the empty text is itself a signal and must not count
        // against the silence that follows.
        const int idle = int(fixture.mStatus.size());
        fixture.Report(0x1003, { 1, 1 });
        fixture.Report(0x1004, { 1 });
        QCOMPARE(int(fixture.mStatus.size()), idle);

        // One byte cannot hold both task and target. The error appears although nothing is armed,
        // so the length is checked in that state too.
        fixture.Report(0x1003, { 1 });
        QVERIFY(capture.HasError("Completed copy/paste/reset task of 1 bytes dropped"));
    }

    // Commands go out in queue order in one tick, each on its task's parameter; task 4 is refused.
    void commands()
    {
        sStatusFixture fixture;
        vxtest::cReportCapture capture;
        // The payload is the target, then the key's type and number: gate 7, input 1, strip 9
        // makes { 7, 1, 9 }. The task is not in it but picks the method, 0x1000 for copy and
        // 0x1002 for reset.
        fixture.mManager.PerformCommand({ COPY_PASTE_RESET_TASK_COPY, COPY_PASTE_RESET_TARGET_GATE, { STRIP_INPUT, 9 } });
        fixture.mManager.PerformCommand({ COPY_PASTE_RESET_TASK_RESET, COPY_PASTE_RESET_TARGET_PEQ, { STRIP_MONO_AUX, 2 } });
        fixture.mManager.PerformCommand({ eCopyPasteResetTask(4), COPY_PASTE_RESET_TARGET_PEQ, { STRIP_INPUT, 1 } });
        // The refusal comes at the call, before a tick, and leaves the two commands already queued
        // in place.
        QVERIFY(capture.HasError("4 is not a valid task"));
        // A task without a parameter of its own gives 0 instead of a method.
        QCOMPARE(Manager::GetMethodFromTask(eCopyPasteResetTask(0)), UWORD(0));
        fixture.mRuntime.mRuntime.TickPass();
        const std::vector<cVXNetMessage> received = fixture.mChannels.Received();
        QCOMPARE(int(received.size()), 2);
        QCOMPARE(received[0].GetMethod(), UWORD(0x1000));
        QCOMPARE(vxtest::PayloadOf(received[0]), (std::vector<UBYTE> { 7, 1, 9 }));
        QCOMPARE(received[1].GetMethod(), UWORD(0x1002));
        QCOMPARE(vxtest::PayloadOf(received[1]), (std::vector<UBYTE> { 9, 4, 2 }));
        // The first tick emptied the queue, so the total stays at two.
        fixture.mRuntime.mRuntime.TickPass();
        QCOMPARE(int(fixture.mChannels.Received().size()), 2);
    }

    // A command is an event: the same copy asked for again goes out again.
    void theSameCommandTwiceGoesOutTwice()
    {
        sStatusFixture fixture;
        const sUICopyPasteResetCommand copy { COPY_PASTE_RESET_TASK_COPY,
                                              COPY_PASTE_RESET_TARGET_GATE,
                                              { STRIP_INPUT, 9 } };
        fixture.mManager.PerformCommand(copy);
        fixture.mRuntime.mRuntime.TickPass();
        fixture.mManager.PerformCommand(copy);
        fixture.mRuntime.mRuntime.TickPass();
        // Nothing was cleared between the ticks, so both messages are in this list and index 1 is
        // the second. Skipping values equal to the last one sent, as suits a setting, would lose
        // it.
        const std::vector<cVXNetMessage> received = fixture.mChannels.Received();
        QCOMPARE(int(received.size()), 2);
        QCOMPARE(received[1].GetMethod(), UWORD(0x1000));
        QCOMPARE(vxtest::PayloadOf(received[1]), vxtest::PayloadOf(received[0]));
    }
};

VX_TEST_CLASS(tst_UICopyPasteResetManager)
} // namespace tst_uicopypasteresetmanager
#include "tst_uicopypasteresetmanager.moc"
