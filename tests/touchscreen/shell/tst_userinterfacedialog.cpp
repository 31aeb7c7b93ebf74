// The touch-screen dialog in the editor's host mode: its frame and furniture, the start-up through
// the login page or the boot-failure page, the menu handlers' pages built once and released when
// hidden, the busy state with its parked TFT change, the screen states, the surface select
// switches, the FX page prepared for an FX send, and the late calls after the teardown.
#include "console/channels/channeltesthelpers.h"
#include "console/fxunits/fxrack.h"
#include "console/fxunits/fxunit.h"
#include "support/artworkfonts.h"
#include "support/testregistry.h"
#include "fxpanels/page/fxform.h"
#include "net/services/datafolders.h"
#include "touchscreen/forms/utility/eventlogform.h"
#include "touchscreen/shell/bootfailureform.h"
#include "ui/framework/formholder.h"
#include "ui/framework/popupmessage.h"
#include "touchscreen/shell/menuhandlers.h"
#include "touchscreen/shell/shelltesthelpers.h"
#include "touchscreen/shell/tftswitchrotarymanager.h"
#include "ui/controls/textdisplay.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchwidget.h"
#include "ui/switches/switchwidgetdriver.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabbar.h"
#include "ui/tabs/tabwidget.h"
#include "ui/toolbars/southtoolbar.h"
#include "ui/toolbars/warningnotificationbuttonwidget.h"
#include "ui/widgets/imagewidget.h"
#include "ui_bootfailureform.h"
#include "ui_eventlogform.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include "ui_eventlogform.h"

#include <QTest>

namespace tst_userinterfacedialog {

using shelltest::sDialogFixture;

int CountCalls(const QString& call)
{
    return int(GetStandInCalls().count(call));
}

class tst_UserInterfaceDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void EditorHostModeStartsWithTheLoginPage()
    {
        sDialogFixture f;
        cUserInterfaceDialog& dialog = *f.mDialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("cUserInterfaceDialog"));
        QCOMPARE(dialog.size(), QSize(800, 600));
        QCOMPARE(dialog.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(dialog.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Dravo Firmware UI"));
        QVERIFY(dialog.GetAvailableLocales().isEmpty());
        QCOMPARE(dialog.GetCurrentLocale(), QLocale());
        QCOMPARE(dialog.GetMainWidget()->objectName(), QStringLiteral("mMainWidget"));

        f.Start();
        // One entry so far: locked, because nobody is logged in. The login below adds the matching
        // false.
        QCOMPARE(f.mLocks, QList<bool>({ true }));
        QCOMPARE(dialog.GetSouthToolbar()->geometry(), QRect(5, 560, 790, 40));
        QCOMPARE(dialog.GetContextMenuButton()->geometry(), QRect(336, 545, 128, 51));
        QVERIFY(!dialog.GetContextMenuButton()->isEnabled());
        // The processing page comes first, then the login page over it.
        const QStringList calls = GetStandInCalls();
        // Only the first three calls are compared, so what the start logs after them is left open.
        QCOMPARE(calls.mid(0, 3), QStringList({ "cProcessingForm::created", "cProcessingForm::ActivateForm",
                                                "cProcessingForm::DeactivateForm" }));
        QCOMPARE(f.CurrentHolderName(), QStringLiteral("mLoginFormHolder"));
        // Until the login there is a single handler, the one for the login page; the seven of the
        // main pages replace it afterwards.
        QCOMPARE(dialog.GetMenuHandlers().size(), 1);
        auto* login = dynamic_cast<cLoginMenuHandler*>(dialog.GetMenuHandlers().first());
        QVERIFY(login != nullptr);
        QCOMPARE(reinterpret_cast<QWidget*>(login->GetLoginForm())->geometry(), QRect(5, 5, 790, 550));

        dialog.TFTSwitchStateChanged(TFT_IO);
        // With the login handler alone there is nothing to serve a TFT change, so even a valid
        // state (TFT_IO is 3) is reported as unknown and the login page stays.
        QCOMPARE(f.mReports.CountErrors("Unknown TFT switch state 3"), 1);
        QCOMPARE(f.CurrentHolderName(), QStringLiteral("mLoginFormHolder"));

        f.LogIn();
        QCOMPARE(f.CurrentHolderName(), QStringLiteral("mProcessingFormHolder"));
        QCOMPARE(dialog.GetCurrentTFTState(), TFT_PROCESSING);
        QCOMPARE(dialog.GetMenuHandlers().size(), 7);
        QCOMPARE(f.mLocks, QList<bool>({ true, false }));
        // The processing page made before the login is the one shown after it; logging in builds
        // no second one.
        QCOMPARE(CountCalls("cProcessingForm::created"), 1);

        // Every later first login after a logout is announced too; the dialog acts on the first.
        emit f.mUsers.InitialLogin();
        QCoreApplication::processEvents();
        // A repeated announcement must not add another set of handlers, nor move the user away
        // from the current page.
        QCOMPARE(dialog.GetMenuHandlers().size(), 7);
        QCOMPARE(f.CurrentHolderName(), QStringLiteral("mProcessingFormHolder"));
    }

    void LoggedInStartsTheMainPagesAtOnce()
    {
        sDialogFixture f;
        // Logged in before the start, so the dialog finds a user at once and goes straight to the
        // main pages.
        QVERIFY(f.mUsers.LoginUser(1, shelltest::kHash, nullptr));
        f.Start();
        QCOMPARE(f.CurrentHolderName(), QStringLiteral("mProcessingFormHolder"));
        QCOMPARE(f.mDialog->GetMenuHandlers().size(), 7);
        // The login handler is not among the seven, not even as the first.
        QVERIFY(dynamic_cast<cLoginMenuHandler*>(f.mDialog->GetMenuHandlers().first()) == nullptr);
    }

    void BootFailureShowsOnlyItsPage_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("reports");
        QTest::newRow("Quorl FPGA") << 5 << "Failed to program Quorl FPGA" << 0;
        // A code without a text of its own still gets a message on the page, and it is also
        // reported once; the known code 5 is shown without a report.
        QTest::newRow("unknown") << 8 << "Unhandled boot failure" << 1;
    }

    void BootFailureShowsOnlyItsPage()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(int, reports);
        // The boot code goes in through the fixture, and the end of the enquiry is then called
        // directly in place of f.Start(), so no user is involved.
        sDialogFixture f(code);
        f.mDialog->InitialEnquiryComplete();
        QCOMPARE(f.CurrentHolderName(), QStringLiteral("mBootFailureFormHolder"));
        cBootFailureForm* page = f.mDialog->GetBootFailureMenuHandler()->GetBootFailureForm();
        QCOMPARE(page->GetUi()->mBootStatusLabel->GetText(), text);
        QCOMPARE(f.mReports.CountErrors("Unhandled boot failure"), reports);
        const cTab* tab = page->GetUi()->mTabWidget->GetCurrentTab();
        QVERIFY(tab != nullptr);
        QCOMPARE(tab->GetLabel(), QStringLiteral("Diagnostics"));
        // The event log of a failed start offers no clearing and no rotary binding.
        auto* eventLog = qobject_cast<cEventLogForm*>(tab->GetPage());
        QVERIFY(eventLog != nullptr);
        // isHidden is true only for a widget hidden in its own right. The dialog is not shown
        // here, so a check with isVisible would pass for any button.
        QVERIFY(eventLog->GetLayout()->mClearLogsButton->isHidden());
        QVERIFY(eventLog->GetListWrapper() == nullptr);
        // No lock is announced either way, since a failed start never gets as far as a login.
        QVERIFY(f.mLocks.isEmpty());
        cSouthToolbar* toolbar = f.mDialog->GetSouthToolbar();
        QVERIFY(toolbar != nullptr);

        // A later enquiry end builds no second toolbar and no pages.
        f.mDialog->UserProfileInquiryComplete();
        QVERIFY(f.mDialog->GetMenuHandlers().isEmpty());
        QVERIFY(f.mDialog->GetProcessingMenuHandler() == nullptr);
        // The same pointer as before the call, and a search of the children finds just one, so the
        // toolbar was neither replaced nor doubled.
        QCOMPARE(f.mDialog->GetSouthToolbar(), toolbar);
        QCOMPARE(f.mDialog->findChildren<cSouthToolbar*>().size(), 1);
        QCOMPARE(CountCalls("cProcessingForm::created"), 0);

        // "No" to "Power Down?" changes nothing; "Yes" powers down once the answer has returned.
        page->GetPowerDownPopup()->Display();
        page->GetPowerDownPopup()->ReportNegativeAction();
        QCoreApplication::processEvents();
        QVERIFY(!f.mDialog->IsTornDown());
        page->GetPowerDownPopup()->Display();
        page->GetPowerDownPopup()->ReportPositiveAction();
        // The answer only queues the power-down. The popup belongs to the page that the teardown
        // deletes, so the deletion has to wait until the popup's own call has returned.
        QVERIFY(!f.mDialog->IsTornDown());
        QCoreApplication::processEvents();
        QVERIFY(f.mDialog->IsTornDown());
        // The one child left is the power-off message.
        QCOMPARE(f.mDialog->children().size(), 1);
    }

    void HandlersBuildOncePagesAndReleaseTheHidden()
    {
        sDialogFixture f;
        QVERIFY(f.mUsers.LoginUser(1, shelltest::kHash, nullptr));
        f.Start();
        cUserInterfaceDialog& dialog = *f.mDialog;
        cMenuHandlerBase* metering = dialog.GetMenuHandler(TFT_METERS);
        // Asking for the holder builds it the first time and returns the same one after that.
        QCOMPARE(metering->GetFormHolder(), metering->GetFormHolder());
        // A QPointer turns null when its page is deleted, which lets the checks below tell a
        // released page from a kept one without touching freed memory.
        QPointer<cFormBase> meters = metering->GetFormHolder()->GetPage();
        QVERIFY(meters);
        // The Meters key reaches the meters page itself.
        QCOMPARE(meters->objectName(), QStringLiteral("cParentMeteringForm"));
        QCOMPARE(meters->GetFirstHelpLink(), QStringLiteral("Meters"));

        // Visits the pages in turn and ends on the meters again, so that page is the current one
        // and the others are hidden when the release comes.
        for (eTFTSwitchStates state : { TFT_METERS, TFT_FX, TFT_IO, TFT_SCENES, TFT_GANGING, TFT_SETUP, TFT_METERS })
            dialog.TFTSwitchStateChanged(state);
        ClearStandInCalls();
        QPointer<cFormBase> scenes = dialog.GetMenuHandler(TFT_SCENES)->GetFormHolder()->GetPage();
        QPointer<cFormBase> ganging = dialog.GetMenuHandler(TFT_GANGING)->GetFormHolder()->GetPage();
        QVERIFY(ganging);
        // The Ganging key reaches the ganging page itself.
        QCOMPARE(ganging->objectName(), QStringLiteral("cGangingForm"));
        QVERIFY(scenes);
        // The Scenes key reaches the Scenes page itself.
        QCOMPARE(scenes->objectName(), QStringLiteral("cScenesTabForm"));
        QCOMPARE(scenes->GetFirstHelpLink(), QStringLiteral("Scenes"));
        // The dialog is never shown here (as in a hidden editor window): the current holder is
        // spared by identity.
        QVERIFY(!dialog.isVisible());
        dialog.ReleaseMemory();
        // Read directly after the call with no event loop between, so the release deletes at once
        // and not later.
        QVERIFY(scenes.isNull());
        const QStringList calls = GetStandInCalls();
        // The processing page is the exception among the hidden ones: it is asked to release its
        // memory but is not deleted, as the check further down confirms.
        QVERIFY(calls.contains("cProcessingForm::ReleaseMemory"));
        QVERIFY(calls.contains("cOutputsForm::deleted"));
        QVERIFY(ganging.isNull());
        // GetExistingFormHolder returns null for a missing page, while GetFormHolder would build
        // it and so spoil the check.
        QVERIFY(dialog.GetFXMenuHandler()->GetExistingFormHolder() == nullptr);
        // The meters page survives because its holder is the current one.
        QVERIFY(meters);
        QVERIFY(!calls.contains("cProcessingForm::deleted"));
        QCOMPARE(f.CurrentHolderName(), QStringLiteral("mMeteringFormHolder"));

        // A released page is built anew on its next visit.
        dialog.TFTSwitchStateChanged(TFT_FX);
        QVERIFY(dialog.GetFXMenuHandler()->GetExistingFormHolder() != nullptr);
    }

    // A show recall starting (as the holder passes it on) releases the pages as ReleaseMemory does.
    void AShowRecallStartingReleasesThePages()
    {
        sDialogFixture f;
        QVERIFY(f.mUsers.LoginUser(1, shelltest::kHash, nullptr));
        f.Start();
        f.mDialog->TFTSwitchStateChanged(TFT_SCENES);
        // Moves on to the meters, so the Scenes page is hidden and open to release; as the current
        // page it would be spared.
        f.mDialog->TFTSwitchStateChanged(TFT_METERS);
        QPointer<cFormBase> scenes = f.mDialog->GetMenuHandler(TFT_SCENES)->GetFormHolder()->GetPage();
        QVERIFY(scenes);
        ClearStandInCalls();
        emit cKivUIManagerHolder::Instance()->RecallingShow();
        // The signal is handled within the emit, so the page is already gone here without running
        // the event loop.
        QVERIFY(scenes.isNull());
        QVERIFY(GetStandInCalls().contains("cProcessingForm::ReleaseMemory"));
    }

    void BusyParksTheLastTFTChange()
    {
        sDialogFixture f;
        QVERIFY(f.mUsers.LoginUser(1, shelltest::kHash, nullptr));
        f.Start();
        cUserInterfaceDialog& dialog = *f.mDialog;
        ClearStandInCalls();
        dialog.SetBusy(true);
        dialog.TFTSwitchStateChanged(TFT_FX);
        // Replaces the parked FX change; only one change is remembered while the dialog is busy.
        dialog.TFTSwitchStateChanged(TFT_SCENES);
        // Neither change has moved the dialog yet.
        QCOMPARE(f.CurrentHolderName(), QStringLiteral("mProcessingFormHolder"));

        dialog.SetScreenState(SCREEN_STATE_BRIGHTNESS);
        dialog.SetScreenState(eScreenState(9));
        // Reaches the Setup page even while busy; in the editor's window it has no dimmer page.
        QCOMPARE(GetStandInCalls(), QStringList());
        QVERIFY(f.mDialog->GetMenuHandler(TFT_SETUP)->GetFormHolder() != nullptr);
        // State 9 is not reported while busy, although the same value is reported when the dialog
        // is idle.
        QCOMPARE(f.mReports.CountErrors("Unknown screen state"), 0);

        dialog.SetBusy(false);
        QCOMPARE(f.CurrentHolderName(), QStringLiteral("mScenesFormHolder"));
        QCOMPARE(dialog.GetCurrentTFTState(), TFT_SCENES);
        // The overwritten FX change was never carried out, not even in part: its page was not
        // built.
        QVERIFY(dialog.GetFXMenuHandler()->GetExistingFormHolder() == nullptr);
    }

    // The south toolbar's buttons, on the dialog itself: each lands on the page and view it names.
    void SouthToolbarButtonsReachTheirPages()
    {
        sDialogFixture f;
        QVERIFY(f.mUsers.LoginUser(1, shelltest::kHash, nullptr));
        f.Start();
        cSouthToolbar* toolbar = f.mDialog->GetSouthToolbar();
        QVERIFY(toolbar != nullptr);
        // Starts from a page that neither button leads to, so each check below sees a real change.
        f.mDialog->TFTSwitchStateChanged(TFT_SCENES);
        ClearStandInCalls();
        toolbar->AMMButtonPressed();
        // The change comes through the event loop; QTRY_COMPARE keeps running the loop until the
        // state matches or its time is up.
        QTRY_COMPARE(f.mDialog->GetCurrentTFTState(), TFT_SETUP);
        QCOMPARE(f.CurrentHolderName(), QStringLiteral("mSetupFormHolder"));
        toolbar->QuorlButtonPressed();
        QTRY_COMPARE(f.mDialog->GetCurrentTFTState(), TFT_PROCESSING);
        QCOMPARE(f.CurrentHolderName(), QStringLiteral("mProcessingFormHolder"));
        // Reaching the page is not enough: the button must also ask once for the view, passed on
        // as state 3.
        QCOMPARE(CountCalls("cProcessingForm::SetScreenState 3"), 1);
        QCOMPARE(f.mReports.CountErrors("Unknown screen state"), 0);
    }

    void ScreenStatesGoToTheirPages()
    {
        sDialogFixture f;
        QVERIFY(f.mUsers.LoginUser(1, shelltest::kHash, nullptr));
        f.Start();
        ClearStandInCalls();
        f.mDialog->SetScreenState(SCREEN_STATE_BRIGHTNESS);
        f.mDialog->SetScreenState(SCREEN_STATE_PROCESSING_HOME);
        f.mDialog->SetScreenState(SCREEN_STATE_USB_OUTPUTS);
        f.mDialog->SetScreenState(eScreenState(9));
        // The log shows where each state goes. Brightness leaves no entry, the home state reaches
        // the existing processing page as 3, and the USB outputs state first builds its page and
        // then passes 4. The unknown state 9 adds nothing.
        QCOMPARE(GetStandInCalls(),
                 QStringList({ "cProcessingForm::SetScreenState 3", "cOutputsForm::created",
                               "cOutputsForm::SetScreenState 4" }));
        QCOMPARE(f.mReports.CountErrors("Unknown screen state 9"), 1);
        // Screen states set up a page's view but do not bring that page to the front.
        QCOMPARE(f.CurrentHolderName(), QStringLiteral("mProcessingFormHolder"));
    }

    void SelectSwitchesJumpTheProcessingTabs_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("driver");
        QTest::addColumn<QString>("expected");
        // An empty expectation means that the press shows the current tab page but jumps to no
        // tab, because this kind of channel has none for that switch.
        QTest::newRow("gate with a mix") << int(SLOT_MIX) << 0 << 2 << QString();
        QTest::newRow("PEQ with an FX return") << int(SLOT_FX_RETURN) << 0 << 3 << "cProcessingForm::PEQ";
        // The same driver 0 leads to different tabs by channel: "Ext In" for a mix here, "Preamp"
        // for an input in the next row.
        QTest::newRow("gain with a mix") << int(SLOT_MIX) << 0 << 0 << "cProcessingForm::Ext In";
        QTest::newRow("gain with an input") << int(SLOT_INPUT) << 0 << 0 << "cProcessingForm::Preamp";
        QTest::newRow("routing with an FX send") << int(SLOT_FX_SEND) << 0 << 5 << "cProcessingForm::Routing";
        QTest::newRow("comp with an FX return") << int(SLOT_FX_RETURN) << 0 << 4 << QString();
    }

    void SelectSwitchesJumpTheProcessingTabs()
    {
        QFETCH(int, kind);
        QFETCH(int, slot);
        QFETCH(int, driver);
        QFETCH(QString, expected);
        // Declared before the dialog's fixture, so the channels outlive the dialog that is given
        // one of them.
        channeltest::sChannelFixture channels;
        sDialogFixture f;
        QVERIFY(f.mUsers.LoginUser(1, shelltest::kHash, nullptr));
        f.Start();
        f.mDialog->ChangeChannel(channels.Slot(eChannelSlotType(kind), slot));
        ClearStandInCalls();
        cSwitchWidgetDriver* sender = f.mDialog->GetSelectSwitchDriver(driver);
        // Sent before the press, so if a release did anything its calls would turn up in the list
        // compared below.
        emit sender->Pressed(0); // a release does nothing
        emit sender->Pressed(1);
        const QStringList calls = GetStandInCalls();
        // ShowCurrentTabPage comes first in both cases, and the jump, where there is one, follows
        // it. The lists are compared whole, so an extra call fails too.
        QCOMPARE(calls, expected.isEmpty() ? QStringList({ "cProcessingForm::ShowCurrentTabPage" })
                                           : QStringList({ "cProcessingForm::ShowCurrentTabPage", expected }));
        QCOMPARE(f.CurrentHolderName(), QStringLiteral("mProcessingFormHolder"));

        // Without a selected channel, and while a copy, paste or reset is pending, presses are ignored.
        f.mDialog->CopyPasteResetPendingChanged(eCopyPasteResetTask(1));
        // Cleared after the pending state is set, so only calls made by the presses can remain.
        ClearStandInCalls();
        emit sender->Pressed(1);
        f.mDialog->CopyPasteResetPendingChanged(eCopyPasteResetTask(0));
        // The pending task is lifted before the channel is taken away, so the two reasons to
        // ignore a press are tried one at a time.
        f.mDialog->ChangeChannel(nullptr);
        emit sender->Pressed(1);
        QVERIFY(GetStandInCalls().isEmpty());
    }

    void FXSendSelectsItsUnitOnTheFXPage_data()
    {
        QTest::addColumn<bool>("sendShort");
        QTest::newRow("send short") << true;
        QTest::newRow("send not short") << false;
    }

    void FXSendSelectsItsUnitOnTheFXPage()
    {
        QFETCH(bool, sendShort);
        channeltest::sChannelFixture channels;
        // Like the channels, the rack is declared before the dialog's fixture, which gets a
        // pointer to it, so it is destroyed after the dialog.
        cFXRack rack(&channels.mPoints);
        channels.mRuntime.Drain();
        if (sendShort) {
            channels.mPoints.Assign(TARGET_FX_UNIT_INPUTS, 8, SOURCE_FX_SENDS, 0);
            channels.mRuntime.Drain();
        }
        // Confirms the starting point before the dialog exists. If the assignment did not make
        // unit 2's send short, the checks below would be testing the wrong case.
        QCOMPARE(rack.GetFXUnit(2)->IsFXSendShort(), sendShort);
        sDialogFixture f(0, &rack);
        QVERIFY(f.mUsers.LoginUser(1, shelltest::kHash, nullptr));
        f.Start();
        ClearStandInCalls();
        f.mDialog->ChangeChannel(channels.Slot(SLOT_FX_SEND, 5));
        QCOMPARE(GetStandInCalls(), QStringList());
        // The page is prepared only for a short send. GetExistingFormHolder builds nothing, so
        // null really means that no page was made.
        QCOMPARE(f.mDialog->GetFXMenuHandler()->GetExistingFormHolder() != nullptr, sendShort);
        // Selecting slot 5 of the FX sends must choose unit 2, the unit checked above. GetFXForm
        // is called only in this case, as the page already exists then.
        if (sendShort)
            QCOMPARE(int(f.mDialog->GetFXMenuHandler()->GetFXForm()->GetSelectedFXUnit()), 2);
        // The FX page is made ready in the background; the user stays on the processing page and
        // the TFT state does not follow.
        QCOMPARE(f.CurrentHolderName(), QStringLiteral("mProcessingFormHolder"));
        QCOMPARE(f.mDialog->GetCurrentTFTState(), TFT_PROCESSING);
        if (sendShort) {
            QWidget* fxHolder = f.mDialog->GetFXMenuHandler()->GetExistingFormHolder();
            // Prepared after the login, the holder is already a child of the main widget, so it
            // has to be hidden explicitly or it could show up over the current page.
            QCOMPARE(fxHolder->parentWidget(), static_cast<QWidget*>(f.mDialog->GetMainWidget()));
            QVERIFY(fxHolder->isHidden());
        }
        // Destroys the dialog with its prepared page while the rack and the channels are still
        // alive.
        f.mDialog.reset();
    }

    void WarningButtonLeadsToTheDiagnostics()
    {
        sDialogFixture f;
        QVERIFY(f.mUsers.LoginUser(1, shelltest::kHash, nullptr));
        f.Start();
        auto* button = new cWarningNotificationButtonWidget(f.mDialog.get(), f.mDialog.get());
        button->setGeometry(700, 10, 40, 40);
        f.mDialog->show();
        // Raises the warning first, so the press below meets a button that has an error to lead
        // to.
        button->ErrorEventSlot();
        ClearStandInCalls();
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        QVERIFY(button->isHidden());
        // The manager's state is right at once, while the page follows through the event loop;
        // that is why the next check waits and this one does not.
        QCOMPARE(f.mDialog->GetTFTSwitchRotaryManager()->GetTFTSwitchState(), TFT_SETUP);
        QTRY_COMPARE(f.CurrentHolderName(), QStringLiteral("mSetupFormHolder"));
        QCOMPARE(f.mDialog->GetCurrentTFTState(), TFT_SETUP);
        // The Setup page alone would not be enough: the event log must have been built inside it.
        QVERIFY(f.mDialog->findChild<QWidget*>(QStringLiteral("cEventLogForm")) != nullptr);
    }

    // After a crash the dialog places its own warning (no page behind it); its OK takes it away.
    void RecoveryWarningClosesOnItsOkButton()
    {
        QDir().mkpath(GetEventLogsFolder());
        const QString dump = QDir(GetEventLogsFolder()).filePath(QStringLiteral("crash.dmp"));
        // An empty file will do, as the dialog is only to find a dump in the folder.
        QFile dumpFile(dump);
        QVERIFY(dumpFile.open(QIODevice::WriteOnly));
        dumpFile.close();
        // The marker file records that the warning was given. One left by an earlier run would
        // keep the popup away, so it is removed before the dialog starts.
        QFile::remove(GetStackTraceWarnedFile());
        {
            // The inner block ends the dialog before the files are cleaned up below.
            sDialogFixture f;
            QVERIFY(f.mUsers.LoginUser(1, shelltest::kHash, nullptr));
            f.Start();
            f.mDialog->show();
            QPointer<cPopupMessage> popup = f.mDialog->GetRecoveryPopup();
            QVERIFY(popup != nullptr);
            QVERIFY(popup->isVisible());
            auto* ok = popup->findChild<cSwitchWidget*>(QStringLiteral("OK Button"));
            QVERIFY(ok != nullptr);
            QTest::mouseClick(ok, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
            QVERIFY(f.mDialog->GetRecoveryPopup() == nullptr);
            // Closing may delete the popup or only hide it; both are accepted, and the QPointer
            // makes the question safe to ask.
            QVERIFY(popup.isNull() || !popup->isVisible());
        }
        QFile::remove(dump);
        // The test removed this file before the start, so finding it now shows that it was written
        // while the dialog ran.
        QVERIFY(QFile::exists(GetStackTraceWarnedFile()));
        // Leaves the folder without dump or marker, so neither affects a later test.
        QFile::remove(GetStackTraceWarnedFile());
    }

    void TearDownLeavesOnlyThePowerOffMessage()
    {
        sDialogFixture f;
        QVERIFY(f.mUsers.LoginUser(1, shelltest::kHash, nullptr));
        f.Start();
        // Fetched now because it is used after the teardown, when the press must find no handler
        // to act on.
        cSwitchWidgetDriver* gate = f.mDialog->GetSelectSwitchDriver(2);
        f.mDialog->ShutDown();
        // ShutDown returns with the children still in place; the teardown itself runs in the event
        // loop below.
        QVERIFY(f.mDialog->findChild<cSouthToolbar*>() != nullptr); // queued
        QCoreApplication::processEvents();
        QVERIFY(f.mDialog->IsTornDown());
        const QList<QObject*> children = f.mDialog->children();
        QCOMPARE(children.size(), 1);
        auto* message = qobject_cast<cTextDisplay*>(children.first());
        QVERIFY(message != nullptr);
        QCOMPARE(message->GetText(), QStringLiteral("It is now safe to power off your Dravo"));
        QCOMPARE(message->geometry(), QRect(0, 0, 800, 600));
        QCOMPARE(GetLiveStandInPageCount(), 0);

        // Late calls reach no deleted handler.
        f.mDialog->TFTSwitchStateChanged(TFT_FX);
        f.mDialog->SetScreenState(SCREEN_STATE_BRIGHTNESS);
        f.mDialog->ReleaseMemory();
        f.mDialog->InitialLoginComplete();
        f.mDialog->UserProfileInquiryComplete();
        f.mDialog->TFTSwitchPressedFromUI(TFT_SETUP);
        emit gate->Pressed(1);
        // None of the late calls may build a page or add a child: the message is still alone, and
        // the next check finds no live page.
        QCOMPARE(f.mDialog->children().size(), 1);
        QCOMPARE(GetLiveStandInPageCount(), 0);
    }

    // The dialog announces itself through the holder once its TFT switch/rotary manager exists;
    // its south toolbar is registered by then, for those who connect to it.
    void AnnouncesItselfThroughTheHolder()
    {
        sDialogFixture f;
        cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
        QVERIFY(holder != nullptr);
        // Counted instead of kept as a flag, so a second announcement would fail the test as well.
        int announced = 0;
        bool complete = false;
        QObject::connect(holder, &cKivUIManagerHolder::UserInterfaceDialogCreated, holder, [&] {
            // The holder is inspected inside the slot, because what matters is what listeners find
            // at that moment, not what is there once the start has finished.
            ++announced;
            complete = holder->GetTFTSwitchRotaryManager() == f.mDialog->GetTFTSwitchRotaryManager()
                       && holder->GetTFTSwitchRotaryManager() != nullptr
                       && holder->GetSouthToolbar() == f.mDialog->GetSouthToolbar();
        });
        f.Start();
        QCOMPARE(announced, 1);
        QVERIFY(complete);
    }

    void ADestroyedDialogsManagerLeavesTheHolder()
    {
        sDialogFixture f;
        QVERIFY(f.mUsers.LoginUser(1, shelltest::kHash, nullptr));
        f.Start();
        cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
        QVERIFY(holder != nullptr);
        QCOMPARE(holder->GetTFTSwitchRotaryManager(), f.mDialog->GetTFTSwitchRotaryManager());
        // Only the dialog goes; the rest of the fixture lives on, so the holder can still be
        // asked.
        f.mDialog.reset();
        // The holder keeps a plain pointer to ask for, so it must be cleared with the dialog or
        // later callers would receive a deleted manager.
        QVERIFY(holder->GetTFTSwitchRotaryManager() == nullptr);
    }

    void UnshownPagesDieWithTheDialog()
    {
        // Declared outside the block, so that it can still be read after the dialog is gone.
        QPointer<cFXForm> fxPage;
        {
            sDialogFixture f;
            // Started without a user, so the dialog waits at the login page.
            f.Start();
            // Still at the login: the FX page is made beside it and never shown.
            QVERIFY(f.mDialog->GetFXMenuHandler()->GetFormHolder()->parent() == nullptr);
            // Without a parent the holder is not covered by Qt's deletion of children, so the
            // dialog's side has to delete it itself; the check after the block proves that this
            // happens.
            fxPage = f.mDialog->GetFXMenuHandler()->GetFXForm();
            QVERIFY(fxPage);
            QCOMPARE(GetLiveStandInPageCount(), 1);
        }
        QVERIFY(fxPage.isNull());
        QCOMPARE(GetLiveStandInPageCount(), 0);
    }
};

VX_TEST_CLASS(tst_UserInterfaceDialog)

} // namespace tst_userinterfacedialog

#include "tst_userinterfacedialog.moc"
