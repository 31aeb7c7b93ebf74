// The MIDI page on the real router and system builder, with a stand-in "MIDI Manager" and the real
// "MIDI MMC Mediator": the channel held back until Apply, Cancel, reports of the manager replacing an
// edit, refused channels and payloads, what a new subscriber of the field's parameter gets, the
// transport reaching the mediator, and the permission blocking the channel only.
#include "model/midi/midimmcmediatornetobj.h"
#include "net/core/registryrouter.h"
#include "net/records/userprofile.h"
#include "support/artworkfonts.h"
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "touchscreen/forms/control/controltesthelpers.h"
#include "touchscreen/forms/control/midiform.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/valuewidget.h"
#include "ui/framework/formholder.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/styledpanel.h"
#include "ui_midiform.h"

#include <QTest>
#include <memory>

namespace tst_midiform {

using vxtest::MakeMessage;
using vxtest::PayloadOf;

// The page over a manager holding channel 5 (0-based 4) and the mediator, whose MMC output a
// probe records.
struct sPage
{
    // The manager gets its channel and the probe its subscription before the page is made, so the
    // page finds channel 4 on starting and shows it as 5, and no output of the mediator is missed.
    sPage()
    {
        mManager.SetValue(cMIDIForm::kManagerChannelMethod, { 4 });
        mRuntime.Subscribe(mMediator, cMIDIMMCMediatorNetObj::M_MIDI_MMC_MEDIATOR_OFF_NODE_MESSAGE, mOutput, 0x1000);
        mPage = new cMIDIForm(nullptr);
        mHolder = std::make_unique<cFormHolder>(nullptr, mPage);
        mHolder->resize(800, 600);
        mHolder->ActivateForm();
        Deliver();
    }
    void Deliver() { controltest::Deliver(mRuntime); }
    const Ui_cMIDIForm& Ui() const { return *mPage->GetLayout(); }
    // Surrounding blanks in the field's text are dropped, so the tests compare the digits alone.
    QString Field() const { return mPage->GetChannelField()->GetText().simplified(); }
    // The Apply button's state stands for an edit that differs from the applied channel.
    bool Dirty() const { return Ui().mApplyButton->isEnabled(); }
    // The user moves the field to the channel (1 to 16).
    void Edit(UWORD channel)
    {
        // The value goes through the field's driver as a movement of the control would, counted
        // from 1; the page keeps it counted from 0, so 7 is held as 6.
        mPage->GetChannelDriver()->PostContinuousControllerValue(channel);
        Deliver();
    }
    // Posts straight to the page's handle, past the field and the manager, so payloads that
    // neither of them would send can be tried.
    void ToPage(UWORD method, const std::vector<UBYTE>& payload)
    {
        mRuntime.Post(MakeMessage(mPage->GetHandle(), method, payload));
        Deliver();
    }

    // Declared first and so destroyed last: the manager, the mediator, the probe and the page all
    // need it while they live.
    vxtest::cTestRuntime mRuntime;
    vxtest::cFakeModelObject mManager { "MIDI Manager", 3 };
    cMIDIMMCMediatorNetObj mMediator;
    vxtest::cRecordingProbe mOutput { "MMC Output Probe", 1 };
    // Not an owning pointer: the page goes with mHolder, and this must not be used after the
    // holder is reset.
    cMIDIForm* mPage = nullptr;
    // Declared last so that the page is destroyed first, while the objects it talks to still
    // exist.
    std::unique_ptr<cFormHolder> mHolder;
};

class tst_MIDIForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void ChannelHeldBackUntilApply()
    {
        sPage page;
        QCOMPARE(page.mPage->objectName(), QStringLiteral("cMIDIForm"));
        QCOMPARE(page.mPage->GetFirstHelpLink(), QStringLiteral("MIDI"));
        QCOMPARE(GetRegistryRouter()->FindObject("MIDI Form Driver"), static_cast<cNetObject*>(page.mPage));
        QCOMPARE(page.Ui().mMIDIControlsPanel->GetTitle(), QStringLiteral("MIDI Controls"));
        QCOMPARE(page.Field(), QStringLiteral("5"));
        QVERIFY(!page.Dirty());
        QVERIFY(!page.Ui().mCancelButton->isEnabled());

        page.Edit(7);
        QCOMPARE(page.mPage->GetEditedChannel(), UBYTE(6));
        QVERIFY(page.Dirty());
        QVERIFY(page.Ui().mCancelButton->isEnabled());
        // Moving back to 5, the applied channel, clears the edit: the page compares the values and
        // does not merely remember that the field was touched.
        page.Edit(5);
        QVERIFY(!page.Dirty());
        // Two edits have been made by now and the manager must have heard of neither.
        QCOMPARE(page.mManager.Count(cMIDIForm::kManagerChannelMethod), 0);

        page.Edit(7);
        QTest::mouseClick(page.Ui().mApplyButton, Qt::LeftButton);
        page.Deliver();
        const std::vector<cVXNetMessage> applied = page.mManager.Received(cMIDIForm::kManagerChannelMethod);
        QCOMPARE(int(applied.size()), 1);
        // The manager takes one byte counted from 0, so channel 7 goes out as 6.
        QCOMPARE(PayloadOf(applied.front()), std::vector<UBYTE> { 6 });
        QVERIFY(!page.Dirty());
        QCOMPARE(page.mPage->GetAppliedChannel(), UBYTE(6));
        QCOMPARE(page.Field(), QStringLiteral("7"));
    }

    // Covers the two ways an edit is lost: the user cancels it, or the manager reports a channel
    // of its own.
    void CancelAndManagerReports()
    {
        sPage page;
        vxtest::cRecordingProbe field("Field Probe", 1);
        page.mRuntime.Subscribe(*page.mPage, cMIDIForm::kFieldChannelMethod, field, 0x1000);
        page.Edit(7);
        // Drops what the subscription and the edit sent, so the single message counted below comes
        // from Cancel.
        field.Clear();
        QTest::mouseClick(page.Ui().mCancelButton, Qt::LeftButton);
        page.Deliver();
        QCOMPARE(int(field.ReceivedWithMethod(0x1000).size()), 1);
        // The field's parameter is two bytes, high byte first and counted from 1: 00 05 is the
        // applied channel 4, sent again so that the field moves back.
        QCOMPARE(PayloadOf(field.ReceivedWithMethod(0x1000).front()), (std::vector<UBYTE> { 0x00, 0x05 }));
        QCOMPARE(page.Field(), QStringLiteral("5"));
        QVERIFY(!page.Dirty());

        // A channel the manager reports replaces an edit.
        page.Edit(9);
        QVERIFY(page.Dirty());
        // Channel 11 of the manager shows as 12 and becomes the applied channel too, so nothing is
        // left to apply.
        page.mManager.Send(cMIDIForm::kManagerChannelMethod, { 11 });
        page.Deliver();
        QCOMPARE(page.Field(), QStringLiteral("12"));
        QCOMPARE(page.mPage->GetAppliedChannel(), UBYTE(11));
        QVERIFY(!page.Dirty());
    }

    // Method 0x1000 takes the field's two bytes, from 1 to 16, and 0x1001 the manager's single
    // byte, from 0 to 15. The rows sit just outside these ranges or are too short.
    void RefusedMessages_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<std::vector<UBYTE>>("payload");
        QTest::addColumn<QString>("report");
        QTest::newRow("channel 0") << 0x1000 << std::vector<UBYTE> { 0, 0 } << "MIDI channel out of range";
        QTest::newRow("channel 17") << 0x1000 << std::vector<UBYTE> { 0, 17 } << "MIDI channel out of range";
        // The value 7 would be a good channel; the message is refused for its length alone.
        QTest::newRow("one byte") << 0x1000 << std::vector<UBYTE> { 7 } << "MIDI channel message too short (1 bytes)";
        QTest::newRow("empty manager channel") << 0x1001 << std::vector<UBYTE> {}
                                               << "MIDI Manager channel message is empty";
        // 16 is a valid number for the field but one too many here, where the last channel is 15.
        QTest::newRow("manager channel 16") << 0x1001 << std::vector<UBYTE> { 16 }
                                            << "MIDI Manager channel 16 out of range";
        QTest::newRow("off node") << 0x1002 << std::vector<UBYTE> { 1 }
                                  << "M_MIDI_FORM_OFF_NODE_MESSAGE not implemented";
    }
    void RefusedMessages()
    {
        QFETCH(int, method);
        QFETCH(std::vector<UBYTE>, payload);
        QFETCH(QString, report);
        sPage page;
        // The edit makes the two channels differ, 6 edited and 4 applied, so a refused message
        // that changed either of them, or copied one over the other, would show.
        page.Edit(7);
        // Made after the edit, so that only reports from the refused message are counted.
        vxtest::cReportCapture reports;
        page.ToPage(UWORD(method), payload);
        QCOMPARE(reports.CountErrors(report), 1);
        QCOMPARE(page.mPage->GetEditedChannel(), UBYTE(6));
        QCOMPARE(page.mPage->GetAppliedChannel(), UBYTE(4));
        QVERIFY(page.Dirty());
    }

    // A new subscriber of the field's parameter gets the edited channel, not the applied one.
    void NewSubscriberGetsTheEdit()
    {
        sPage page;
        page.Edit(9);
        vxtest::cRecordingProbe late("Late Probe", 1);
        page.mRuntime.Subscribe(*page.mPage, cMIDIForm::kFieldChannelMethod, late, 0x1000, 1);
        // The last message received counts. 00 09 is the edit; the applied channel would have come
        // as 00 05.
        QCOMPARE(PayloadOf(late.ReceivedWithMethod(0x1000).back()), (std::vector<UBYTE> { 0x00, 0x09 }));
    }

    // Play on channel 1 makes the mediator send one MMC play; without the Control Setup
    // permission the channel is blocked and the transport still works.
    void TransportAndPermission()
    {
        sPage page;
        // Channel 1 counted from 0; it becomes the third byte of the MMC message checked below.
        page.mMediator.SetMIDIChannelNumber(0);
        // Press and release are delivered separately, and one message is expected in all, so the
        // release must not send a second play.
        QTest::mousePress(page.Ui().mPlayButton, Qt::LeftButton);
        page.Deliver();
        QTest::mouseRelease(page.Ui().mPlayButton, Qt::LeftButton);
        page.Deliver();
        const std::vector<cVXNetMessage> sent = page.mOutput.ReceivedWithMethod(0x1000);
        QCOMPARE(int(sent.size()), 1);
        // An MMC command is a universal real-time system exclusive message: F0 7F, the device
        // number, 06 for an MMC command, the command itself (02 is play), and F7 to end it.
        QCOMPARE(PayloadOf(sent.front()), (std::vector<UBYTE> { 0xF0, 0x7F, 0x00, 0x06, 0x02, 0xF7 }));

        const QList<cPermissionBlockingWidget*> blockers = page.mPage->findChildren<cPermissionBlockingWidget*>();
        QCOMPARE(blockers.size(), 3);
        for (cPermissionBlockingWidget* blocker : blockers) {
            QCOMPARE(blocker->GetPermission(), PERMISSION_CONTROL_SETUP);
            // Each blocker is told directly that the permission is gone, so the test needs no user
            // profile to log in.
            blocker->PermissionChanged(false, PERMISSION_CONTROL_SETUP);
            QVERIFY(blocker->IsBlockingInput());
        }
        // Removes the play message, so that the stop is counted by itself.
        page.mOutput.Clear();
        QTest::mousePress(page.Ui().mStopButton, Qt::LeftButton);
        page.Deliver();
        QTest::mouseRelease(page.Ui().mStopButton, Qt::LeftButton);
        page.Deliver();
        QCOMPARE(int(page.mOutput.ReceivedWithMethod(0x1000).size()), 1);
        // The fifth byte is the command, and 01 is stop. It arrives although all the blockers are
        // blocking, so none of them covers the transport buttons.
        QCOMPARE(PayloadOf(page.mOutput.ReceivedWithMethod(0x1000).front())[4], UBYTE(0x01));
    }

    // The page leaves the name free when it goes, so that the next page can take it.
    void MadeAgain()
    {
        sPage page;
        // Resetting the holder destroys the page with it, and the name must be free at once,
        // before any further delivery.
        page.mHolder.reset();
        QCOMPARE(GetRegistryRouter()->FindObject("MIDI Form Driver"), nullptr);
        // Made without a holder and declared after the fixture, so it is destroyed before the
        // runtime it uses.
        auto next = std::make_unique<cMIDIForm>(nullptr);
        page.Deliver();
        QCOMPARE(GetRegistryRouter()->FindObject("MIDI Form Driver"), static_cast<cNetObject*>(next.get()));
        // The manager still holds channel 4, so the new page starts from it and shows 5 with no
        // help from the old page.
        QCOMPARE(next->GetChannelField()->GetText().simplified(), QStringLiteral("5"));
    }
};

VX_TEST_CLASS(tst_MIDIForm)

} // namespace tst_midiform

#include "tst_midiform.moc"
