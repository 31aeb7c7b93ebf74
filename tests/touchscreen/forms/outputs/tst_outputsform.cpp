// The "I/O" page on the real router with the holder's sockets and point manager, and stand-ins of
// "Quorl Master Node" and "Output Socket Polarity": tabs, help topics, screen states and monitor
// mode; selecting and deselecting sockets, the polarity and stereo link switches; stage boxes by
// model and position; the source assignment (reading a patch back, stereo checks, range
// corrections, Apply as one recorded batch and the refused batch); the type popup worked with the
// mouse on the page in a holder; the I/O list row.
#include "console/channels/channeltesthelpers.h"
#include "console/routing/audiorecievepoint.h"
#include "console/routing/audiosendpoint.h"
#include "console/routing/audiosendrecievepointmanager.h"
#include "console/sockets/socket.h"
#include "console/sockets/socketmanager.h"
#include "support/discoveredconfiguration.h"
#include "support/fakemodelobject.h"
#include "support/testregistry.h"
#include "support/uimanagerholderrun.h"
#include "touchscreen/forms/outputs/outputsform.h"
#include "touchscreen/forms/outputs/outputstesthelpers.h"
#include "touchscreen/processing/processingtesthelpers.h"
#include "touchscreen/setup/setuptesthelpers.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldatarepresenter.h"
#include "ui/framework/formholder.h"
#include "ui/framework/listselectionpopup.h"
#include "ui/lists/iolistitem.h"
#include "ui/lists/listboxwidget.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/routing/socketgroupwidget.h"
#include "ui/routing/socketwidget.h"
#include "ui/switches/radiobuttoncontainer.h"
#include "ui/switches/switchwidget.h"
#include "ui/switches/switchwidgetdriver.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabgroup.h"
#include "ui/tabs/tabwidget.h"
#include "ui_outputsform.h"
#include "ui_outputsformpopup.h"

#include <QTest>
#include <memory>

namespace tst_outputsform {

// Inputs 1/2 linked.
struct sPage
{
    sPage()
    {
        processingtest::LogInEngineer(*mRun.mHolder->GetUIUserProfileManager());
        mForm = std::make_unique<cOutputsForm>(nullptr);
        Deliver();
    }
    // The page goes first, while a holder it is shown in is whole.
    ~sPage()
    {
        mForm.reset();
        mHolder.reset();
    }
    // The page active in a holder on screen, as the shell shows it: its popups go on the holder's
    // layers.
    void ShowInHolder()
    {
        mHolder = std::make_unique<cFormHolder>(&mHost, mForm.get());
        mHolder->resize(800, 600);
        mHolder->ActivateForm();
        mHolder->show();
        Deliver();
    }
    // A left click at a point of a widget shown in the holder, given to whatever is on top there,
    // as the user's click would be. False when nothing of the holder is there.
    bool ClickOn(const QWidget* widget, QPoint point)
    {
        const QPoint at = widget->mapTo(mHolder.get(), point);
        QWidget* top = mHolder->childAt(at);
        if (top == nullptr)
            return false;
        QTest::mouseClick(top, Qt::LeftButton, Qt::NoModifier, top->mapFrom(mHolder.get(), at));
        Deliver();
        return true;
    }
    const Ui_cOutputsForm& Ui() const { return *mForm->GetLayout(); }
    void Deliver()
    {
        for (int i = 0; i < 4; ++i) {
            mRun.mRuntime.TickPass();
            QCoreApplication::processEvents();
        }
    }
    void ShowTab(int tab)
    {
        Ui().mTabWidget->RequestTabChangeToTab(mForm->GetTab(tab));
        Deliver();
    }
    void Touch(cSocketWidget* cell)
    {
        mForm->SocketWidgetTouched(cell, cell->IsSelected());
        Deliver();
    }
    cSocketWidget* Input(int tab, int i) const { return mForm->GetInputCells(tab)[i]; }
    cSocketWidget* Output(int tab, int i) const { return mForm->GetOutputCells(tab)[i]; }
    void SelectRow(int id)
    {
        const QList<cAbstractListItem*> rows = {};
        for (int row = 0; row < 32; ++row) {
            Ui().mSourceTypeSelect->SetSelectedIndex(row);
            auto* item = dynamic_cast<cIOListItem*>(Ui().mSourceTypeSelect->GetSelectedItem());
            if (item != nullptr && item->mItemId == id)
                break;
        }
        Deliver();
    }
    void SetStart(int value)
    {
        mForm->GetStartDriver()->SetSelectedData(UWORD(value));
        Deliver();
    }
    void SetEnd(int value)
    {
        mForm->GetStopDriver()->SetSelectedData(UWORD(value));
        Deliver();
    }
    int HighlightedCount() const { return int(mForm->GetHighlightedSockets().size()); }
    bool ApplyEnabled() const { return Ui().mApplyButton->isEnabled(); }
    QString Warning() const { return Ui().mStereoWarningTextField->GetText(); }
    QString GetInfoText() const { return mForm->GetInfoLayout()->mTextDisplay->GetText(); }
    cAudioSendRecievePointManager* Points() const { return mRun.mHolder->GetAudioSendRecievePointManager(); }
    void Patch(cSocket* socket, cAudioRecievePoint* target)
    {
        QList<cAudioSendRecievePointManager::sASRPMTask> tasks = socket->CreatePatchTasks(target);
        Points()->ActionTasks(tasks);
        Deliver();
    }
    void Feed(cSocket* socket, cAudioSendPoint* source)
    {
        QList<cAudioSendRecievePointManager::sASRPMTask> tasks { socket->CreateAssignTask(source) };
        Points()->ActionTasks(tasks);
        Deliver();
    }
    // Presses Apply and returns the task lists of the transactions it ran.
    QList<QList<cAudioSendRecievePointManager::sASRPMTask>> Apply()
    {
        QList<QList<cAudioSendRecievePointManager::sASRPMTask>> batches;
        Points()->SetBatchObserver([&batches](const QList<cAudioSendRecievePointManager::sASRPMTask>& tasks) {
            batches.append(tasks);
        });
        mForm->ApplyPressed();
        Points()->SetBatchObserver({});
        Deliver();
        return batches;
    }

    vxtest::cReportCapture mReports; // the managers' peers are missing
    vxtest::sUIManagerHolderRun mRun { 3, channeltest::StandardMixer(), channeltest::LinkedPairs({ 0 }) };
    vxtest::cFakeModelObject mMaster { "Quorl Master Node", 4 };
    vxtest::cFakeModelObject mPolarity { "Output Socket Polarity", 0x60 };
    vxtest::cFakeModelObject mRepeater { "Quorl Device Status Repeater", 0x30 };
    std::vector<std::unique_ptr<vxtest::cFakeModelObject>> mPreamps =
        outputstest::MakePreamps(*mRun.mHolder->GetSocketManager());
    std::unique_ptr<cOutputsForm> mForm;
    setuptest::cQuietHost mHost;
    std::unique_ptr<cFormHolder> mHolder;
};

class tst_OutputsForm : public QObject
{
    Q_OBJECT

private slots:
    // The port and monitor tabs' cells are made after the page (one tab a turn of the event
    // loop, or when the tab is shown or its cells asked for): every tab shows its cells, also one
    // chosen on a shown page before its cells were made.
    void everyTabShowsItsCells()
    {
        sPage page;
        page.mForm.reset();
        page.Deliver();
        page.mForm = std::make_unique<cOutputsForm>(nullptr);
        page.mForm->resize(800, 560);
        page.mForm->show();
        page.Ui().mTabWidget->RequestTabChangeToTab(page.mForm->GetTab(cOutputsForm::TAB_MONITOR));
        page.Deliver();
        QVERIFY(!page.mForm->GetOutputCells(cOutputsForm::TAB_MONITOR).isEmpty());
        for (int tab = cOutputsForm::NUMBER_OF_TABS - 1; tab >= 0; --tab) {
            if (!page.mForm->GetTab(tab)->IsVisible())
                continue;
            page.ShowTab(tab);
            for (cSocketWidget* cell : page.mForm->GetInputCells(tab) + page.mForm->GetOutputCells(tab))
                QVERIFY2(cell->isVisible(), qPrintable(QStringLiteral("tab %1").arg(tab)));
        }
    }

    void IOListRow()
    {
        const cIOListItem plain(QString(), 4);
        QCOMPARE(int(plain.mSourceType), 16);
        QCOMPARE(int(plain.mTargetType), 0);
        QCOMPARE(plain.GetDescription(), QString());
        const cIOListItem target(QStringLiteral("Aux"), TARGET_MONO_AUX_EXT_INPUTS, 4);
        QCOMPARE(int(target.mSourceType), 16);
        QCOMPARE(target.GetDescription(), QStringLiteral("Aux"));
    }

    void TabsHelpScreenStateAndMonitorMode()
    {
        sPage page;
        QCOMPARE(page.mForm->GetFirstHelpLink(), QStringLiteral("IO"));
        page.ShowTab(cOutputsForm::TAB_QUORL_EXPANDER);
        QCOMPARE(page.mForm->GetSecondHelpLink(), QStringLiteral("QuorlExpander"));
        QVERIFY(page.Ui().mAviomModeButton->isHidden());

        page.ShowTab(cOutputsForm::TAB_MONITOR);
        QVERIFY(!page.Ui().mAviomModeButton->isHidden());
        QCOMPARE(page.Ui().mAviomModeButton->geometry(), QRect(680, 350, 100, 35));
        QCOMPARE(page.Ui().mTzFourModeButton->geometry(), QRect(680, 390, 100, 35));
        page.mMaster.Send(0x1003, { 1 });
        page.Deliver();
        QCOMPARE(int(page.mForm->GetMonitorModeGroup()->GetSelectedButtonIndex()), 1);
        QCOMPARE(page.mForm->GetMonitorModeGroup()->GetSelectedButton(), page.Ui().mAviomModeButton);
        page.mMaster.Send(0x1003, { 0 });
        page.Deliver();
        QCOMPARE(page.mForm->GetMonitorModeGroup()->GetSelectedButton(), page.Ui().mTzFourModeButton);
        // A mode the user picks goes to the unit; one the unit reports is not sent back.
        QCOMPARE(page.mMaster.Count(0x1003), 0);
        page.mMaster.Clear();
        QTest::mouseClick(page.Ui().mAviomModeButton, Qt::LeftButton);
        page.Deliver();
        QCOMPARE(page.mForm->GetMonitorModeGroup()->GetSelectedButton(), page.Ui().mAviomModeButton);
        QCOMPARE(page.mMaster.Count(0x1003), 1);
        QCOMPARE(page.mMaster.Value(0x1003), std::vector<UBYTE> { 1 });

        page.mForm->SetScreenState(eScreenState(4));
        page.Deliver();
        QCOMPARE(page.Ui().mTabWidget->GetCurrentTab(), page.mForm->GetTab(cOutputsForm::TAB_SURFACE));
        QCOMPARE(page.mForm->GetTab(cOutputsForm::TAB_SURFACE)->GetLabel(), QStringLiteral("Surface\n/EXP"));
        QVERIFY(page.Ui().mAviomModeButton->isHidden());
        page.mForm->SetScreenState(eScreenState(5));
        QVERIFY(page.mReports.HasError(QStringLiteral("Unknown Screen State 5")));
        QCOMPARE(page.Ui().mTabWidget->GetCurrentTab(), page.mForm->GetTab(cOutputsForm::TAB_SURFACE));
    }

    void SecondTouchDeselects()
    {
        sPage page;
        cSocketWidget* cell = page.Output(cOutputsForm::TAB_QUORL, 2);
        page.Touch(cell);
        QCOMPARE(page.mForm->GetSelectedSocket(), cell);
        QVERIFY(cell->IsSelected());
        QVERIFY(page.Ui().mSourceTypeSelect->isEnabled());
        QVERIFY(!page.Ui().mPolaritySwitch->isHidden());
        page.Touch(cell);
        QCOMPARE(page.mForm->GetSelectedSocket(), nullptr);
        QVERIFY(!cell->IsSelected());
        QCOMPARE(page.Ui().mSourceTypeSelect->GetListbox() != nullptr, true);
        QVERIFY(page.Ui().mSourceTypeSelect->GetSelectedItem() == nullptr);
        for (QWidget* off : std::initializer_list<QWidget*> { page.Ui().mSourceTypeSelect, page.Ui().mSourceStartIndexValue,
                                                             page.Ui().mSourceStopIndexValue, page.Ui().mApplyButton,
                                                             page.Ui().mCancelButton })
            QVERIFY(!off->isEnabled());
        QVERIFY(page.Ui().mPolaritySwitch->isHidden());
        QVERIFY(page.Ui().mStereoLinkSwitch->isHidden());
    }

    void PolarityAndStereoLink()
    {
        sPage page;
        // A stage-box output: polarity only, linked to its parameter.
        cSocketWidget* output = page.Output(cOutputsForm::TAB_QUORL, 3);
        page.Touch(output);
        QVERIFY(!page.Ui().mPolaritySwitch->isHidden());
        QVERIFY(page.Ui().mStereoLinkSwitch->isHidden());
        const UWORD polarity = output->GetSocket()->GetPolarityParam();
        page.mPolarity.Send(polarity, { 1 });
        page.Deliver();
        QCOMPARE(int(page.Ui().mPolaritySwitch->GetState()), 1);
        // An input socket shows neither.
        page.Touch(page.Input(cOutputsForm::TAB_QUORL, 0));
        QVERIFY(page.Ui().mPolaritySwitch->isHidden());
        QVERIFY(page.Ui().mStereoLinkSwitch->isHidden());

        // A monitor output: both; the stereo link shows its pair bit and two presses restore the field.
        page.mMaster.SetValue(0x1000, { 0x05 });
        page.ShowTab(cOutputsForm::TAB_MONITOR);
        cSocketWidget* monitor = page.Output(cOutputsForm::TAB_MONITOR, 2); // port 2: pair bit 0x02
        page.Touch(monitor);
        QVERIFY(!page.Ui().mPolaritySwitch->isHidden());
        QVERIFY(!page.Ui().mStereoLinkSwitch->isHidden());
        QCOMPARE(int(page.Ui().mStereoLinkSwitch->GetState()), 0);
        page.Touch(page.Output(cOutputsForm::TAB_MONITOR, 0)); // port 0: pair bit 0x01
        QCOMPARE(int(page.Ui().mStereoLinkSwitch->GetState()), 1);
        page.mForm->StereoLinkSwitchPressed();
        page.Deliver();
        QCOMPARE(page.mMaster.Value(0x1000), std::vector<UBYTE>({ 0x04 }));
        QCOMPARE(int(page.Ui().mStereoLinkSwitch->GetState()), 0);
        page.mForm->StereoLinkSwitchPressed();
        page.Deliver();
        QCOMPARE(page.mMaster.Value(0x1000), std::vector<UBYTE>({ 0x05 }));
    }

    void StageBoxesByModelAndPosition()
    {
        sPage page;
        QVERIFY(!page.mForm->GetDeviceGroup(1)->IsDeviceConnected());
        // A QN39 reported at position 0 goes to the expander group and is stored at 1.
        page.mForm->DeviceIsConnectedChanged(true, 0);
        page.mForm->DeviceBoardIdChanged(1, 0);
        page.mForm->DevicePositionChanged(0, 0);
        QVERIFY(page.mForm->GetDeviceGroup(1)->IsDeviceConnected());
        QVERIFY(!page.mForm->GetDeviceGroup(0)->IsDeviceConnected());
        QCOMPARE(page.mForm->GetDeviceGroup(1)->GetDeviceName(), QStringLiteral("QN39"));
        QCOMPARE(int(page.mForm->GetDevicePosition(0)), 1);
        // A new position while connected moves it.
        page.mForm->DevicePositionChanged(2, 0);
        QVERIFY(!page.mForm->GetDeviceGroup(1)->IsDeviceConnected());
        QVERIFY(page.mForm->GetDeviceGroup(2)->IsDeviceConnected());
        // Disconnection clears it; an unknown model shows nothing.
        page.mForm->DeviceIsConnectedChanged(false, 0);
        QVERIFY(!page.mForm->GetDeviceGroup(2)->IsDeviceConnected());
        page.mForm->DevicePositionChanged(0, 1);
        QVERIFY(page.mReports.HasError(QStringLiteral("Unhandled device board id:255")));
        QVERIFY(!page.mForm->GetDeviceGroup(0)->IsDeviceConnected());
    }

    // An output fed by what the type list cannot show (an insert send): no row is taken over from
    // the socket selected before, and nothing can be applied until a row is chosen.
    void APatchWithoutARowOffersNoApply()
    {
        sPage page;
        cSocketWidget* insert = page.Output(cOutputsForm::TAB_QUORL, 1);
        cAudioSendPoint* send = page.Points()->GetSendPoint(SOURCE_INPUT_INSERT_SENDS, 0);
        page.Feed(insert->GetSocket(), send);
        page.Touch(page.Output(cOutputsForm::TAB_QUORL, 2));
        page.SelectRow(4); // mono aux
        page.Touch(insert);
        QCOMPARE(page.mForm->GetSelectedSocket(), insert);
        QCOMPARE(page.mForm->GetSelectedRow(), nullptr);
        QVERIFY(page.Ui().mSourceTypeSelect->GetSelectedItem() == nullptr);
        page.SetStart(3);
        QVERIFY(!page.ApplyEnabled());
        page.mForm->ApplyPressed();
        page.Deliver();
        QCOMPARE(insert->GetSocket()->GetRecievePoint()->GetSendPoint(), send);
        // Choosing a row offers it as for any socket.
        page.Touch(insert);
        page.Touch(insert);
        page.SelectRow(4);
        QVERIFY(page.mForm->GetSelectedRow() != nullptr);
        QCOMPARE(page.mForm->GetSelectedRow()->mItemId, 4);
        QVERIFY(page.ApplyEnabled());
    }

    // The type popup worked with the mouse as a user does: touch a socket, choose a row in the
    // popup, touch another socket (and then one of the other direction) and open the popup again:
    // it shows its rows where they can be tapped, and a tap on one chooses it.
    void TypePopupKeepsWorkingAfterAChoice()
    {
        sPage page;
        page.ShowInHolder();
        page.ShowTab(cOutputsForm::TAB_SURFACE);
        cListSelectionWidget* select = page.Ui().mSourceTypeSelect;
        cListboxWidget* list = select->GetListbox();
        struct sStep
        {
            cSocketWidget* mCell;
            int mRows;
            int mRow; // the row tapped
            int mId;  // its list id
        };
        const QList<sStep> steps {
            { page.Output(cOutputsForm::TAB_SURFACE, 0), 17, 4, 4 }, // mono aux
            { page.Output(cOutputsForm::TAB_SURFACE, 1), 17, 2, 2 }, // mono group
            { page.Input(cOutputsForm::TAB_SURFACE, 0), 15, 4, 4 },  // mono aux
            { page.Output(cOutputsForm::TAB_SURFACE, 2), 17, 3, 3 }, // stereo group
        };
        for (const sStep& step : steps) {
            QVERIFY(page.ClickOn(step.mCell, step.mCell->rect().center()));
            QCOMPARE(page.mForm->GetSelectedSocket(), step.mCell);
            QVERIFY(page.ClickOn(select, select->rect().center()));
            QVERIFY(select->GetPopup()->IsDisplayed());
            QCOMPARE(list->GetItemCount(), step.mRows);
            // The popup is laid out for its rows: it shows more than a handful of them.
            const int pitch = list->GetRowPitch();
            QVERIFY2(list->height() > 5 * pitch, qPrintable(QStringLiteral("list %1 high").arg(list->height())));
            const QPoint row(list->width() / 2, 4 + step.mRow * pitch + pitch / 2 - list->GetPixelsOffset());
            QVERIFY(list->rect().contains(row));
            QVERIFY(page.ClickOn(list, row));
            QVERIFY(!select->GetPopup()->IsDisplayed());
            QVERIFY(page.mForm->GetSelectedRow() != nullptr);
            QCOMPARE(page.mForm->GetSelectedRow()->mItemId, step.mId);
            QCOMPARE(select->GetDescriptionDisplay()->GetText(), page.mForm->GetSelectedRow()->GetDescription());
            QVERIFY(page.ApplyEnabled());
        }
        QCOMPARE(page.mReports.CountErrors(QStringLiteral("No abstract item found in list.")), 0);
    }

    void ReadsThePatchBack()
    {
        sPage page;
        // An output fed by main 2 (the mono/centre main) shows the "(M/C)" row at its first entry.
        cSocketWidget* output = page.Output(cOutputsForm::TAB_QUORL, 1);
        page.Feed(output->GetSocket(), page.Points()->GetSendPoint(SOURCE_MAIN_OUTPUTS, 2));
        page.Touch(output);
        QVERIFY(page.mForm->GetSelectedRow() != nullptr);
        QCOMPARE(page.mForm->GetSelectedRow()->mItemId, 9);
        QVERIFY(page.mForm->GetSelectedRow()->mText.contains(QStringLiteral("(M/C)")));
        QCOMPARE(page.mForm->GetStartIndex(), 0);
        QVERIFY(!page.ApplyEnabled());
        // Unassigning and then choosing the row again patches main 2.
        page.SelectRow(0);
        QVERIFY(page.ApplyEnabled());
        page.mForm->ApplyPressed();
        page.Deliver();
        QCOMPARE(output->GetSocket()->GetRecievePoint()->GetSendPoint(), page.Points()->GetNoSourcePoint());
        page.Touch(output);
        page.SelectRow(9);
        page.mForm->ApplyPressed();
        page.Deliver();
        QCOMPARE(output->GetSocket()->GetRecievePoint()->GetSendPoint(),
                 page.Points()->GetSendPoint(SOURCE_MAIN_OUTPUTS, 2));

        // An input feeding nothing shows "Unassigned".
        page.Touch(page.Input(cOutputsForm::TAB_QUORL, 5));
        QCOMPARE(page.mForm->GetSelectedRow()->mItemId, 0);
        QCOMPARE(page.mForm->GetSelectedRow()->GetDescription(), QStringLiteral("Unassigned"));
    }

    // A socket's patch read back, one row per location the page's list shows: the row of the
    // socket's kind and the number within that location in Start, with nothing to apply.
    void ReadsEachLocationBack_data()
    {
        QTest::addColumn<bool>("input"); // the selected socket is an input (its target is read)
        QTest::addColumn<QString>("location");
        QTest::addColumn<int>("number"); // within the location's list
        QTest::addColumn<int>("row");    // the list id
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("startText");
        QTest::newRow("input to Monitor Out 1") << true << "monitor" << 0 << 21 << 0 << "1";
        QTest::newRow("input to Monitor Out 40") << true << "monitor" << 39 << 21 << 39 << "40";
        QTest::newRow("input to I/O port out 3") << true << "I/O port" << 2 << 18 << 2 << "3";
        QTest::newRow("input to stage box output 2") << true << "stage box" << 1 << 12 << 1 << "2";
        QTest::newRow("output from stage box input 4") << false << "stage box" << 3 << 11 << 3 << "4";
        QTest::newRow("output from I/O port in 7") << false << "I/O port" << 6 << 17 << 6 << "7";
        QTest::newRow("output from USB in 2") << false << "USB" << 1 << 16 << 1 << "1 R";
    }
    void ReadsEachLocationBack()
    {
        QFETCH(bool, input);
        QFETCH(QString, location);
        QFETCH(int, number);
        QFETCH(int, row);
        QFETCH(int, start);
        QFETCH(QString, startText);
        sPage page;
        const cSocketManager& sockets = *page.mRun.mHolder->GetSocketManager();
        const QMap<QString, QList<cSocket*>> lists = input
            ? QMap<QString, QList<cSocket*>> { { "monitor", sockets.mMonitorOutputSockets },
                                               { "I/O port", sockets.mIOPortOutputSockets },
                                               { "stage box", sockets.mOutputSockets } }
            : QMap<QString, QList<cSocket*>> { { "stage box", sockets.mInputSockets },
                                               { "I/O port", sockets.mIOPortInputSockets },
                                               { "USB", sockets.mUSBInputSockets } };
        cSocket* other = lists.value(location).value(number);
        QVERIFY(other != nullptr);
        cSocketWidget* cell = input ? page.Input(cOutputsForm::TAB_QUORL, 5) : page.Output(cOutputsForm::TAB_QUORL, 5);
        if (input)
            page.Patch(cell->GetSocket(), other->GetRecievePoint());
        else
            page.Feed(cell->GetSocket(), other->GetSendPoint());
        page.Touch(cell);
        QCOMPARE(page.mForm->GetSelectedSocket(), cell);
        QVERIFY(page.mForm->GetSelectedRow() != nullptr);
        QCOMPARE(page.mForm->GetSelectedRow()->mItemId, row);
        QCOMPARE(page.mForm->GetStartIndex(), start);
        QCOMPARE(page.Ui().mSourceStartIndexValue->GetText().trimmed(), startText);
        QVERIFY(!page.ApplyEnabled());
        QVERIFY(!page.Ui().mCancelButton->isEnabled());
    }

    // An output fed by a source of a row's type beyond that row's range (the talkback and the
    // signal generator are utility outputs, as PAFL L and R): no row shows it, nothing can be
    // applied, and the INFO text names the source. PAFL R itself reads back as usual.
    void ASourceBeyondItsRowsRangeOffersNoApply_data()
    {
        QTest::addColumn<int>("number"); // of the utility outputs
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("shown"); // by the "PAFL" row
        QTest::newRow("PAFL R") << 1 << "PAFL - Right" << true;
        QTest::newRow("talkback") << 8 << "Talkback" << false;
        QTest::newRow("signal generator") << 9 << "SigGen" << false;
    }
    void ASourceBeyondItsRowsRangeOffersNoApply()
    {
        QFETCH(int, number);
        QFETCH(QString, source);
        QFETCH(bool, shown);
        sPage page;
        cSocketWidget* cell = page.Output(cOutputsForm::TAB_QUORL, 3);
        cAudioSendPoint* point = page.Points()->GetSendPoint(SOURCE_UTILITY_OUTPUTS, UBYTE(number));
        page.Feed(cell->GetSocket(), point);
        page.Touch(page.Output(cOutputsForm::TAB_QUORL, 2));
        page.SelectRow(19); // PAFL, as a row of the socket before
        page.Touch(cell);
        QCOMPARE(page.mForm->GetSelectedSocket(), cell);
        QCOMPARE(page.GetInfoText(), source);
        if (shown) {
            QVERIFY(page.mForm->GetSelectedRow() != nullptr);
            QCOMPARE(page.mForm->GetSelectedRow()->mItemId, 19);
            QCOMPARE(page.Ui().mSourceStartIndexValue->GetText().trimmed(), QStringLiteral("1 R"));
        } else {
            QCOMPARE(page.mForm->GetSelectedRow(), nullptr);
            QCOMPARE(page.Ui().mSourceTypeSelect->GetSelectedItem(), nullptr);
        }
        QVERIFY(!page.ApplyEnabled());
        QVERIFY(!page.Ui().mCancelButton->isEnabled());
        page.mForm->ApplyPressed();
        page.Deliver();
        QCOMPARE(cell->GetSocket()->GetRecievePoint()->GetSendPoint(), point);
    }

    void StereoChecks_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("highlighted");
        QTest::addColumn<bool>("valid");
        // Stereo aux for an input: two sockets per index, only from an odd-numbered (left) socket.
        QTest::newRow("stereo aux from socket 1") << 0 << 5 << 0 << 0 << 2 << true;
        QTest::newRow("stereo aux from socket 2") << 1 << 5 << 0 << 0 << 2 << false;
        // Inputs 1/2 linked: 1 L-1 R valid, 1 R-2 L and 1 L alone refused.
        QTest::newRow("input 1 L to 1 R") << 0 << 1 << 0 << 1 << 2 << true;
        QTest::newRow("input 1 R to 2 L") << 0 << 1 << 1 << 2 << 2 << false;
        QTest::newRow("input 1 L alone") << 0 << 1 << 0 << 0 << 1 << false;
        QTest::newRow("mono inputs 3 to 4") << 0 << 1 << 2 << 3 << 2 << true;
    }

    void StereoChecks()
    {
        QFETCH(int, cell);
        QFETCH(int, row);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, highlighted);
        QFETCH(bool, valid);
        sPage page;
        page.Touch(page.Input(cOutputsForm::TAB_QUORL, cell));
        page.SelectRow(row);
        page.SetStart(start);
        page.SetEnd(end);
        QCOMPARE(page.mForm->GetStartIndex(), start);
        QCOMPARE(page.mForm->GetStopIndex(), end);
        QCOMPARE(page.HighlightedCount(), highlighted);
        QCOMPARE(page.ApplyEnabled(), valid);
        QCOMPARE(page.Warning().isEmpty(), valid);
        if (!valid)
            QCOMPARE(page.Warning(), QStringLiteral("Stereo assignment only works over Odd(L)/Even(R) pair"));
    }

    // A change of the stereo links: the Input rows show the new L and R marks and the selection
    // (whose stereo checks were made under the old links) is given up.
    void FollowsTheStereoLinks()
    {
        sPage page;
        QCOMPARE(page.mForm->GetInputChannelList()->mTexts[0], QStringLiteral("1 L"));
        page.Touch(page.Input(cOutputsForm::TAB_QUORL, 0));
        page.SelectRow(1);
        QCOMPARE(page.mForm->GetStartDriver()->GetSelectedText(), QStringLiteral("1 L"));
        vxtest::SetDiscoveredConfiguration(page.mRun.mRuntime, channeltest::StandardMixer(),
                                           channeltest::LinkedPairs({ 1 }));
        page.mRun.mHolder->HandleInputConfigurationChange();
        page.Deliver();
        const sDataList* inputs = page.mForm->GetInputChannelList();
        QCOMPARE(inputs->mTexts[0], QStringLiteral("1"));
        QCOMPARE(inputs->mTexts[1], QStringLiteral("2"));
        QCOMPARE(inputs->mTexts[2], QStringLiteral("3 L"));
        QCOMPARE(inputs->mTexts[3], QStringLiteral("4 R"));
        QCOMPARE(page.mForm->GetSelectedSocket(), nullptr);
        QCOMPARE(page.HighlightedCount(), 0);
    }

    void RangeCorrectionsAndBatches()
    {
        sPage page;
        // End past the tab's last socket is pulled back (the Quorl tab has 12 outputs).
        cSocketWidget* output = page.Output(cOutputsForm::TAB_QUORL, 9);
        page.Touch(output);
        page.SelectRow(4); // mono aux
        page.SetEnd(5);
        QCOMPARE(page.mForm->GetStopIndex(), 2);
        QCOMPARE(page.HighlightedCount(), 3);
        QVERIFY(page.ApplyEnabled());
        // Start collapses the range to one index.
        page.SetStart(1);
        QCOMPARE(page.mForm->GetStopIndex(), 1);
        QCOMPARE(page.HighlightedCount(), 1);
        // A type change keeps the width from index 0.
        page.SetEnd(3);
        QCOMPARE(page.HighlightedCount(), 3);
        page.SelectRow(2); // mono group
        QCOMPARE(page.mForm->GetStartIndex(), 0);
        QCOMPARE(page.mForm->GetStopIndex(), 2);
        QCOMPARE(page.HighlightedCount(), 3);
        // Apply patches all three in one batch (one transaction) and clears the selection.
        QList<QList<cAudioSendRecievePointManager::sASRPMTask>> batches = page.Apply();
        QCOMPARE(page.mForm->GetSelectedSocket(), nullptr);
        QCOMPARE(batches.size(), 1);
        QCOMPARE(batches[0].size(), 3);
        for (int i = 0; i < 3; ++i) {
            cAudioRecievePoint* target = page.Output(cOutputsForm::TAB_QUORL, 9 + i)->GetSocket()->GetRecievePoint();
            QCOMPARE(batches[0][i].mRecievePoint, target);
            QCOMPARE(target->GetSendPoint(), page.Points()->GetSendPoint(SOURCE_MONO_GROUP_OUTPUTS, UBYTE(i)));
        }
        // "Unassigned" over a range unpatches them all, again in one batch.
        page.Touch(output);
        page.SelectRow(0);
        page.SetEnd(2);
        batches = page.Apply();
        QCOMPARE(batches.size(), 1);
        QCOMPARE(batches[0].size(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(page.Output(cOutputsForm::TAB_QUORL, 9 + i)->GetSocket()->GetRecievePoint()->GetSendPoint(),
                     page.Points()->GetNoSourcePoint());
    }

    void ApplyWaitsForACorrectedEnd()
    {
        sPage page;
        cSocketWidget* output = page.Output(cOutputsForm::TAB_QUORL, 9);
        cAudioSendPoint* before = output->GetSocket()->GetRecievePoint()->GetSendPoint();
        page.Touch(output);
        page.SelectRow(4);
        // An End past the last socket arrives; its correction is still on its way through the pump.
        page.mForm->SourceStopSelectedDataChanged(6);
        QVERIFY(!page.ApplyEnabled());
        page.mReports.Clear();
        QVERIFY(page.Apply().isEmpty());
        QVERIFY(page.mReports.HasError(QStringLiteral("Apply refused while the End value is being corrected")));
        QCOMPARE(output->GetSocket()->GetRecievePoint()->GetSendPoint(), before);
        QCOMPARE(page.mForm->GetSelectedSocket(), output);
        // Once End has settled Apply is offered again.
        page.Deliver();
        QCOMPARE(page.mForm->GetStopIndex(), 2);
        QVERIFY(page.ApplyEnabled());
    }
};

VX_TEST_CLASS(tst_OutputsForm)

} // namespace tst_outputsform
#include "tst_outputsform.moc"
