// The insert page on the real router with the holder's channel model, sockets, FX rack and point
// manager, and a stand-in of "Channel Selector": IN and operating level through the selector, the
// assigned controls, Unassign, the staged selection kept and dropped, the permission, and the
// send and return selection (coupled "Rack FX", sockets, FX units, stereo checks, read-back).
#include "console/channels/channeltesthelpers.h"
#include "console/fxunits/fxrack.h"
#include "console/fxunits/fxunit.h"
#include "console/managers/uiuserprofilemanager.h"
#include "console/routing/audiorecievepoint.h"
#include "console/routing/audiosendpoint.h"
#include "console/sockets/socket.h"
#include "console/sockets/socketmanager.h"
#include "support/fakemodelobject.h"
#include "support/testregistry.h"
#include "touchscreen/processing/processingtesthelpers.h"
#include "support/uimanagerholderrun.h"
#include "touchscreen/forms/processing/insertform.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldatarepresenter.h"
#include "ui/controls/valuewidget.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/framework/popupmessage.h"
#include "ui/switches/switchwidget.h"
#include "ui_insertform.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <memory>

namespace tst_insertform {

// Inputs 1/2 linked: input slot 0 is stereo, slot 2 mono.
struct sPage
{
    // The engineer logs in before the form is made, so the page is built with the user's
    // permissions already in force. The final Deliver lets the form's first messages settle before
    // a test looks at it.
    explicit sPage(std::initializer_list<eUserPermissions> withheld = {})
    {
        processingtest::LogInEngineer(*mRun.mHolder->GetUIUserProfileManager(), withheld);
        mForm = std::make_unique<cInsertForm>(nullptr);
        Deliver();
    }
    // Deselects first and drops the form next, while the holder and its managers in mRun are still
    // alive.
    ~sPage()
    {
        mRun.mHolder->SetSelectedChannel(nullptr);
        mForm.reset();
    }
    const Ui_cInsertForm& Ui() const { return *mForm->GetLayout(); }
    cChannel* Input(int slot) const { return mRun.Channels()->GetInputChannels()[slot]; }
    // Selection goes through the holder, not the form, so the page learns of the channel as it
    // would in use. A channel of a kind it doesn't show therefore leaves it on its old one.
    void Select(cChannel* channel)
    {
        mRun.mHolder->SetSelectedChannel(channel);
        Deliver();
    }
    // One round is a tick pass followed by the Qt events it queued. A reaction can post something
    // new that needs a further round, such as a patch, its report and the page's read-back, hence
    // several rounds.
    void Deliver()
    {
        for (int i = 0; i < 4; ++i) {
            mRun.mRuntime.TickPass();
            QCoreApplication::processEvents();
        }
    }
    cAudioSendRecievePointManager* Points() const { return mRun.mHolder->GetAudioSendRecievePointManager(); }
    // The no-target and no-source points are real objects standing for "none". Tests compare
    // against these pointers, not against nullptr.
    cAudioRecievePoint* NoTarget() const { return Points()->GetNoTargetPoint(); }
    cAudioSendPoint* NoSource() const { return Points()->GetNoSourcePoint(); }
    // Sockets are indexed from 0 straight into the manager's lists, and the page's socket values
    // use the same index: value 3 is Output(3).
    cSocket* Output(int i) const { return mRun.mHolder->GetSocketManager()->mOutputSockets[i]; }
    cSocket* InputSocket(int i) const { return mRun.mHolder->GetSocketManager()->mInputSockets[i]; }
    // Positions count from 0, so Unit(1) is the rack's second unit. The cast keeps only the low
    // eight bits of the position.
    cFXUnit* Unit(int position) const { return mRun.mHolder->GetFXRack()->GetFXUnit(UBYTE(position)); }
    // Patches the channel directly, past the page, which then has to read the result back from the
    // patch report. The points come in the order left send, right send, left return, right return.
    void Patch(cChannel* channel, sChannelInsertTargetAndSourcePoints points)
    {
        channel->SetInserts(points);
        Deliver();
    }
    // A negative row leaves that list untouched, so a test can move one side and watch whether the
    // page moves the other. The send is set before the return when both are given.
    void SelectRows(int send, int ret)
    {
        if (send >= 0)
            Ui().mSendTargetSelect->SetSelectedIndex(send);
        if (ret >= 0)
            Ui().mReturnSourceSelect->SetSelectedIndex(ret);
        Deliver();
    }
    // Sets the value through its driver, which counts as a change from code and not as a turn by
    // the user. TurningTheSendUnitMovesTheReturn needs the widget itself for that reason.
    void SetValue(cUserControlDataRepresenter* driver, UWORD value)
    {
        driver->SetSelectedData(value);
        Deliver();
    }
    // The two buttons answer different questions: Cancel is enabled once a selection is staged,
    // Apply only when that selection can also be patched. Sockets 4 and 4 on a stereo send give
    // Cancel without Apply.
    bool ApplyEnabled() const { return Ui().mApplyButton->isEnabled(); }
    bool CancelEnabled() const { return Ui().mCancelButton->isEnabled(); }

    // Declared first so that it is already capturing while mRun builds the managers, and still
    // capturing while they are torn down.
    vxtest::cReportCapture mReports; // the managers' peers are missing
    // The linked pair at 0 makes input slot 0 stereo, with its partner reached through
    // GetStereoPartner. Tests of a mono insert use slot 2.
    vxtest::sUIManagerHolderRun mRun { 3, channeltest::StandardMixer(), channeltest::LinkedPairs({ 0 }) };
    // Parameters count from 0x1000, so 0x1011 of them end at 0x2010. That just covers the two used
    // here, 0x200F for IN and 0x2010 for the operating level.
    vxtest::cFakeModelObject mSelector { "Channel Selector", 0x1011 };
    // Declared last, so it goes before the selector and the managers it is linked to even without
    // the reset in the destructor.
    std::unique_ptr<cInsertForm> mForm;
};

// Each test makes its own sPage, so no patch, selection or login carries over from one to the
// next.
class tst_InsertForm : public QObject
{
    Q_OBJECT

private slots:
    void InAndOperatingLevelGoThroughTheSelector()
    {
        sPage page;
        page.Select(page.Input(2));
        // The parameter holds the bypass, not IN: 1 means bypassed. The switch takes state 1 but
        // shows 0, unlit, and the label gives the reason.
        page.mSelector.Send(0x200F, { 1 });
        page.Deliver();
        QCOMPARE(int(page.Ui().mInSwitch->GetState()), 1);
        QCOMPARE(int(page.Ui().mInSwitch->GetShownState()), 0);
        QCOMPARE(page.Ui().mInsertBypassedLabel->GetText(), QStringLiteral("Insert Bypassed"));
        // Forgets the 1 sent above, so the value read after the click can only come from the
        // switch.
        page.mSelector.Clear();
        QTest::mouseClick(page.Ui().mInSwitch, Qt::LeftButton);
        page.Deliver();
        // Clicking the unlit switch turns IN on, which goes out as bypass 0 and empties the label.
        QCOMPARE(page.mSelector.Value(0x200F), std::vector<UBYTE>({ 0 }));
        QCOMPARE(page.Ui().mInsertBypassedLabel->GetText(), QString());
        // One parameter drives both buttons: 1 lights High and leaves Low dark.
        page.mSelector.Send(0x2010, { 1 });
        page.Deliver();
        QCOMPARE(int(page.Ui().mOperatingLevelHighButton->GetShownState()), 1);
        QCOMPARE(int(page.Ui().mOperatingLevelLowButton->GetShownState()), 0);
    }

    void AssignedControlsAndUnassign()
    {
        sPage page;
        cChannel* input = page.Input(2);
        page.Select(input);
        // With nothing patched, the controls that act on an insert are hidden and Unassign is
        // disabled, while the operating level's caption stays visible.
        QVERIFY(page.Ui().mInSwitch->isHidden());
        QVERIFY(page.Ui().mInsertBypassedLabel->isHidden());
        QVERIFY(page.Ui().mOperatingLevelHighButton->isHidden());
        QVERIFY(!page.Ui().mUnassignSwitch->isEnabled());
        QVERIFY(!page.Ui().mOperatingLevelLabel->isHidden());
        // Patching only the return brings them back.
        page.Patch(input, { page.NoTarget(), page.NoTarget(), page.InputSocket(4)->GetSendPoint(), page.NoSource() });
        // Either side is enough to count as assigned: the send is still on the no-target point
        // here.
        QVERIFY(!page.Ui().mInSwitch->isHidden());
        QVERIFY(page.Ui().mUnassignSwitch->isEnabled());
        // The channel is mono, so the right send and right return stay on the points that stand
        // for none.
        page.Patch(input, { page.Output(3)->GetRecievePoint(), page.NoTarget(), page.InputSocket(4)->GetSendPoint(),
                            page.NoSource() });
        // "No" changes nothing, "Yes" unpatches send and return.
        page.mForm->ActionPopupResult(page.mForm->GetUnassignPopup(), MESSAGE_RESULT_NEGATIVE);
        page.Deliver();
        // The answer is handed straight to the page's handler with its own popup, so no popup has
        // to be displayed for this test.
        QCOMPARE(input->GetInsertReturnPoint()->GetSendPoint(), page.InputSocket(4)->GetSendPoint());
        page.mForm->ActionPopupResult(page.mForm->GetUnassignPopup(), MESSAGE_RESULT_POSITIVE);
        page.Deliver();
        QCOMPARE(input->GetInsertReturnPoint()->GetSendPoint(), page.NoSource());
        // An unassigned output may be left with no feeding point or with some other one. Either
        // will do, as long as it is no longer this channel's insert send.
        QVERIFY(!page.Output(3)->GetRecievePoint()->GetSendPoint()
                     || page.Output(3)->GetRecievePoint()->GetSendPoint() != input->GetInsertSendPoint());
        QVERIFY(!page.Ui().mUnassignSwitch->isEnabled());
        QCOMPARE(page.mForm->GetSendRow(), int(cInsertForm::SELECTION_UNASSIGNED));
        // The no-target point stands for none: it is not patched.
        QCOMPARE(page.mReports.CountErrors(QStringLiteral("Attempt to assign INVALID_TARGET")), 0);
    }

    // The "Unassign?" question comes with the first press of Unassign; the page comes up without it.
    void UnassignQuestionIsMadeWhenFirstPressed()
    {
        sPage page;
        cChannel* input = page.Input(2);
        page.Select(input);
        page.Patch(input, { page.Output(3)->GetRecievePoint(), page.NoTarget(), page.InputSocket(4)->GetSendPoint(),
                            page.NoSource() });
        // Searches the application's widgets for popups belonging to this form, which shows
        // whether one exists at all without asking the page for it.
        const auto questions = [&page] {
            QList<cPopupMessage*> made;
            for (QWidget* widget : QApplication::allWidgets())
                if (auto* popup = qobject_cast<cPopupMessage*>(widget); popup && popup->GetForm() == page.mForm.get())
                    made << popup;
            return made;
        };
        QVERIFY(questions().isEmpty());
        // Emitting the signal below would reach the page even from a disabled switch, so the
        // enabled state is checked on its own.
        QVERIFY(page.Ui().mUnassignSwitch->isEnabled());
        emit page.Ui().mUnassignSwitch->Released();
        const QList<cPopupMessage*> made = questions();
        QCOMPARE(made.size(), 1);
        QCOMPARE(made[0]->objectName(), QStringLiteral("Unassign?"));
        QVERIFY(made[0]->IsDisplayed());
        QCOMPARE(page.mForm->GetUnassignPopup(), made[0]);
        // Answers through the popup itself, which also covers its link to the page.
        // AssignedControlsAndUnassign calls the handler directly and skips that link.
        made[0]->ReportPositiveAction();
        page.Deliver();
        QCOMPARE(input->GetInsertReturnPoint()->GetSendPoint(), page.NoSource());
    }

    void StagedSelectionKeptAndDropped()
    {
        sPage page;
        cChannel* input = page.Input(2);
        page.Select(input);
        page.SelectRows(cInsertForm::SELECTION_SOCKETS, -1);
        // Staged only: the value lives in the page and nothing is patched until Apply.
        page.SetValue(page.mForm->GetSendLeftSocketDriver(), 5);
        QVERIFY(page.CancelEnabled());
        // Another kind of channel keeps the page and its staged selection.
        page.Select(page.mRun.Channels()->GetDCAChannels()[0]);
        QCOMPARE(page.mForm->GetChannel(), input);
        QCOMPARE(page.mForm->GetSendRow(), int(cInsertForm::SELECTION_SOCKETS));
        QCOMPARE(page.mForm->GetSendLeftValue(), UWORD(5));
        // A patch report of the shown channel drops it.
        page.Patch(input, { page.NoTarget(), page.NoTarget(), page.InputSocket(1)->GetSendPoint(), page.NoSource() });
        // Both rows now come from the reported patch: no target gives an unassigned send, and
        // input socket 1 gives the "Sockets" row with value 1. The staged 5 is gone, so there is
        // nothing left to apply or cancel.
        QCOMPARE(page.mForm->GetSendRow(), int(cInsertForm::SELECTION_UNASSIGNED));
        QCOMPARE(page.mForm->GetReturnRow(), int(cInsertForm::SELECTION_SOCKETS));
        QCOMPARE(page.mForm->GetReturnValue(), UWORD(1));
        QVERIFY(!page.CancelEnabled());
        QVERIFY(!page.ApplyEnabled());
    }

    void ThePartnersPatchReportDropsTheSelection()
    {
        sPage page;
        // Slot 0 is the left side of the linked pair. The page shows this channel, while the
        // report below comes from its partner.
        cChannel* pair = page.Input(0);
        page.Select(pair);
        page.SelectRows(cInsertForm::SELECTION_SOCKETS, -1);
        page.SetValue(page.mForm->GetSendLeftSocketDriver(), 6);
        QVERIFY(page.CancelEnabled());
        // Only the right side's send changes: its report counts for the pair.
        page.Points()->AssignSendPoint(page.Output(9)->GetRecievePoint(), pair->GetStereoPartner()->GetInsertSendPoint());
        page.Deliver();
        // The send row follows the left side, which is still unpatched, so it reads unassigned
        // although the right side now feeds output 9.
        QCOMPARE(page.mForm->GetSendRow(), int(cInsertForm::SELECTION_UNASSIGNED));
        // The right side's patch alone makes the pair count as assigned, which brings the IN
        // switch back.
        QVERIFY(!page.Ui().mInSwitch->isHidden());
    }

    void BlockedWithoutThePatchbayPermission_data()
    {
        QTest::addColumn<bool>("permitted");
        QTest::newRow("permitted") << true;
        QTest::newRow("withheld") << false;
    }

    void BlockedWithoutThePatchbayPermission()
    {
        QFETCH(bool, permitted);
        // Braces alone can't be an operand of the conditional operator, so both branches spell out
        // the list type. The empty list withholds nothing.
        sPage page(permitted ? std::initializer_list<eUserPermissions> {}
                             : std::initializer_list<eUserPermissions> { PERMISSION_OUTPUT_AND_FX_PATCHBAY });
        QCOMPARE(page.mForm->GetPermissionBlocker()->IsBlockingInput(), !permitted);
    }

    void RackFXIsCoupled()
    {
        sPage page;
        page.Select(page.Input(2));
        // Choosing "Rack FX" on one side takes the other along, as a unit is used for both send
        // and return.
        page.SelectRows(cInsertForm::SELECTION_RACK_FX, -1);
        QCOMPARE(page.mForm->GetReturnRow(), int(cInsertForm::SELECTION_RACK_FX));
        // Leaving "Rack FX" on the return doesn't copy the new row across: the send falls back to
        // unassigned, since sockets on one side say nothing about the other.
        page.SelectRows(-1, cInsertForm::SELECTION_SOCKETS);
        QCOMPARE(page.mForm->GetSendRow(), int(cInsertForm::SELECTION_UNASSIGNED));
        page.SelectRows(-1, cInsertForm::SELECTION_RACK_FX);
        QCOMPARE(page.mForm->GetSendRow(), int(cInsertForm::SELECTION_RACK_FX));
        // One value names the whole unit, so the caption changes and the right-hand value has no
        // use.
        QCOMPARE(page.Ui().mSendLeftSocketLabel->GetText(), QStringLiteral("FX Unit"));
        QVERIFY(page.Ui().mSendRightSocketValue->isHidden());
    }

    void MonoSendToASocket()
    {
        sPage page;
        page.Select(page.Input(2));
        page.SelectRows(cInsertForm::SELECTION_SOCKETS, -1);
        QCOMPARE(page.Ui().mSendLeftSocketLabel->GetText(), QStringLiteral("Socket"));
        QVERIFY(page.Ui().mSendRightSocketValue->isHidden());
        page.SetValue(page.mForm->GetSendLeftSocketDriver(), 3);
        // Turns the staged selection into points without patching them, so the mapping can be
        // checked before Apply.
        const sChannelInsertTargetAndSourcePoints points = page.mForm->CreateChannelInsertTargetAndSourcePoints();
        QCOMPARE(points.mLeftInsertSendTarget, page.Output(3)->GetRecievePoint());
        QCOMPARE(points.mRightInsertSendTarget, page.NoTarget());
        QCOMPARE(points.mLeftInsertReturnSource, page.NoSource());
        QCOMPARE(page.Ui().mSendLeftSocketDescription->GetText(), page.Output(3)->GetName());
        QVERIFY(page.ApplyEnabled());
        // Apply patches it; the read-back leaves nothing to apply.
        QTest::mouseClick(page.Ui().mApplyButton, Qt::LeftButton);
        // The patch report arrives during these rounds and the page reloads itself from it. The
        // rows below are thus what was really patched, not what was staged.
        page.Deliver();
        QCOMPARE(page.Output(3)->GetRecievePoint()->GetSendPoint(), page.Input(2)->GetInsertSendPoint());
        QCOMPARE(page.mForm->GetSendRow(), int(cInsertForm::SELECTION_SOCKETS));
        QCOMPARE(page.mForm->GetSendLeftValue(), UWORD(3));
        QVERIFY(!page.ApplyEnabled());
        QVERIFY(!page.CancelEnabled());
    }

    void MonoSendToAnFXUnit()
    {
        sPage page;
        page.Select(page.Input(2));
        page.SelectRows(cInsertForm::SELECTION_RACK_FX, -1);
        page.SetValue(page.mForm->GetSendLeftSocketDriver(), 1);
        // Set from code, the send does not move the return.
        QCOMPARE(page.mForm->GetReturnValue(), UWORD(0));
        const sChannelInsertTargetAndSourcePoints points = page.mForm->CreateChannelInsertTargetAndSourcePoints();
        // Even a mono channel takes both inputs of the unit, unlike a socket send, where the right
        // target stays on the no-target point.
        QCOMPARE(points.mLeftInsertSendTarget, page.Unit(1)->GetAudioRecievePoint(0));
        QCOMPARE(points.mRightInsertSendTarget, page.Unit(1)->GetAudioRecievePoint(1));
        // The send names unit 1 and the return still unit 0. That can be cancelled but not applied
        // until the return is set to 1 as well.
        QVERIFY(page.CancelEnabled());
        QVERIFY(!page.ApplyEnabled());
        page.SetValue(page.mForm->GetReturnSocketDriver(), 1);
        QVERIFY(page.ApplyEnabled());
        QCOMPARE(page.mForm->CreateChannelInsertTargetAndSourcePoints().mRightInsertReturnSource,
                 page.Unit(1)->GetAudioSendPoint(1));
    }

    // "Rack FX", unit 2: the lines under the unit read the long descriptions of what feeds its two
    // inputs and of what its two outputs feed (an FX return input reads "FX Return, <return
    // number> <name> <side>"), and a rename of that return shows at once.
    void RackFXLinesNameWhatFeedsAndIsFed()
    {
        sPage page;
        page.Select(page.Input(2));
        page.SelectRows(cInsertForm::SELECTION_RACK_FX, -1);
        page.SetValue(page.mForm->GetSendLeftSocketDriver(), 1);
        page.SetValue(page.mForm->GetReturnSocketDriver(), 1);
        cFXUnit* unit = page.Unit(1);
        // A unit input with nothing feeding it gives an empty string, which is also what the
        // page's line must then show.
        const auto fedBy = [](const cAudioRecievePoint* input) {
            return input->GetSendPoint() ? input->GetSendPoint()->GetDescription() : QString();
        };
        QCOMPARE(page.Ui().mSendLeftDescription->GetText(), fedBy(unit->GetAudioRecievePoint(0)));
        QCOMPARE(page.Ui().mSendLeftSecondDescription->GetText(), fedBy(unit->GetAudioRecievePoint(1)));
        const QList<cAudioRecievePoint*> left = unit->GetAudioSendPoint(0)->GetRecievePoints();
        const QList<cAudioRecievePoint*> right = unit->GetAudioSendPoint(1)->GetRecievePoints();
        // Stops the test here if an output feeds nothing, because first() must not be called on an
        // empty list.
        QVERIFY(!left.isEmpty() && !right.isEmpty());
        QCOMPARE(left.first()->GetTargetType(), TARGET_FX_RETURN_INPUTS);
        // Each FX return has two inputs, left and right, so halving the target number gives the
        // return. Targets 2 and 3 both belong to index 1, which the text shows as number 2.
        cChannel* fxReturn = page.mRun.Channels()->GetChannel(STRIP_FX_RETURN, left.first()->GetTargetNumber() / 2);
        QVERIFY(fxReturn);
        const QString number = QString::number(left.first()->GetTargetNumber() / 2 + 1);
        QCOMPARE(page.Ui().mReturnDescription->GetText(),
                 QStringLiteral("FX Return, %1 %2 Left").arg(number, fxReturn->GetName()));
        // Uses the number and name found from the left output, so this also requires both outputs
        // of the unit to feed the same return.
        QCOMPARE(page.Ui().mReturnSecondDescription->GetText(),
                 QStringLiteral("FX Return, %1 %2 Right").arg(number, fxReturn->GetName()));
        fxReturn->SetName(QStringLiteral("Plate"));
        page.Deliver();
        // Keeps running the event loop until the text matches or the time runs out, as the renamed
        // text may arrive after Deliver has finished.
        QTRY_COMPARE(page.Ui().mReturnDescription->GetText(), QStringLiteral("FX Return, %1 Plate Left").arg(number));
    }

    void StereoSendOnOneSocketTwice()
    {
        sPage page;
        page.Select(page.Input(0));
        page.SelectRows(cInsertForm::SELECTION_SOCKETS, -1);
        QCOMPARE(page.Ui().mSendLeftSocketLabel->GetText(), QStringLiteral("Left Socket"));
        QCOMPARE(page.Ui().mSendRightSocketLabel->GetText(), QStringLiteral("Right Socket"));
        // Both sides on socket 4 would put two sends on one output. The page keeps the selection
        // and shows the warning, but blocks Apply until the right side moves to 5.
        page.SetValue(page.mForm->GetSendLeftSocketDriver(), 4);
        page.SetValue(page.mForm->GetSendRightSocketDriver(), 4);
        QVERIFY(!page.Ui().mSendLeftSameAsRightLabel->isHidden());
        QVERIFY(!page.ApplyEnabled());
        QVERIFY(page.CancelEnabled());
        page.SetValue(page.mForm->GetSendRightSocketDriver(), 5);
        QVERIFY(page.Ui().mSendLeftSameAsRightLabel->isHidden());
        QVERIFY(page.ApplyEnabled());
        // Cancel reads the patch back.
        QTest::mouseClick(page.Ui().mCancelButton, Qt::LeftButton);
        page.Deliver();
        // Nothing was applied, so the patch read back is still empty and the send returns to
        // unassigned.
        QCOMPARE(page.mForm->GetSendRow(), int(cInsertForm::SELECTION_UNASSIGNED));
        QVERIFY(!page.CancelEnabled());
    }

    void StereoReturnOnTheLastSocket()
    {
        sPage page;
        cChannel* pair = page.Input(0);
        page.Select(pair);
        // The highest value the return can take: the list counts from 0, so its last index is its
        // size less one.
        const int last = int(page.mForm->GetReturnSocketList().size()) - 1;
        page.Patch(pair, { page.Output(0)->GetRecievePoint(), page.Output(1)->GetRecievePoint(),
                           page.InputSocket(last)->GetSendPoint(), page.NoSource() });
        QCOMPARE(page.mForm->GetReturnRow(), int(cInsertForm::SELECTION_SOCKETS));
        QCOMPARE(page.mForm->GetReturnValue(), UWORD(last));
        const sChannelInsertTargetAndSourcePoints points = page.mForm->CreateChannelInsertTargetAndSourcePoints();
        QCOMPARE(points.mLeftInsertReturnSource, page.InputSocket(last)->GetSendPoint());
        // The return has a single value, which names the left socket. No socket follows the last
        // one, so the right source stays on the no-source point and its description is empty.
        QCOMPARE(points.mRightInsertReturnSource, page.NoSource());
        QCOMPARE(page.Ui().mReturnSecondDescription->GetText(), QString());
        QVERIFY(page.mForm->GetFollowed(4) == nullptr);
        // Read back from the patch above, where the right send went to output 1.
        QCOMPARE(page.mForm->GetSendRightValue(), UWORD(1));
    }

    void TurningTheSendUnitMovesTheReturn()
    {
        sPage page;
        page.Select(page.Input(2));
        page.SelectRows(cInsertForm::SELECTION_RACK_FX, -1);
        // Real mouse events on the widget make this a turn by the user, which is what moves the
        // return. SetValue on the driver would leave it where it was.
        cValueWidget* unit = page.Ui().mSendLeftSocketValue;
        const QPointF start(10, 10);
        QMouseEvent press(QEvent::MouseButtonPress, start, unit->mapToGlobal(start), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(unit, &press);
        const QPointF moved(90, 10);
        // A move reports no button of its own but the left one as held, which makes it a drag: 80
        // pixels to the right from the press.
        QMouseEvent move(QEvent::MouseMove, moved, unit->mapToGlobal(moved), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(unit, &move);
        page.Deliver();
        const UWORD turned = page.mForm->GetSendLeftValue();
        // How far 80 pixels turn the value is up to the widget, so the test asks only that it left
        // 0 and compares the return with whatever it became.
        QVERIFY(turned > 0);
        // Checked before the release: the return follows while the value is still being turned.
        QCOMPARE(page.mForm->GetReturnValue(), turned);
        QMouseEvent release(QEvent::MouseButtonRelease, moved, unit->mapToGlobal(moved), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(unit, &release);
        page.Deliver();
        QVERIFY(page.ApplyEnabled());
        // Reading an FX patch back (Cancel) does not couple the return to the send.
        page.Patch(page.Input(2), { page.Unit(2)->GetAudioRecievePoint(0), page.Unit(2)->GetAudioRecievePoint(1),
                                    page.Unit(3)->GetAudioSendPoint(0), page.Unit(3)->GetAudioSendPoint(1) });
        // Send and return keep their different units, 2 and 3. If a read-back coupled them like a
        // turn does, the return would show 2 and misreport the patch.
        QCOMPARE(page.mForm->GetSendLeftValue(), UWORD(2));
        QCOMPARE(page.mForm->GetReturnValue(), UWORD(3));
    }
};

VX_TEST_CLASS(tst_InsertForm)

} // namespace tst_insertform

#include "tst_insertform.moc"
