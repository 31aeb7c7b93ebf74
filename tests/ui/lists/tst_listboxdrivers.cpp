// The list box bound to the network through its wrapper, on the real router: the switch form (a
// state past the rows selects the last row and the next tick informs it, a cleared selection is
// 255, external-controller steps in 1/256 rows summed in 32 bits, rows past 256 neither told nor an error),
// the controller-delta form (value = position x 65535 rounded, a value selects its row), links by
// name, the external-controller requests, the order of teardown, and a pump driving states while
// the GUI taps the list.
#include "net/core/continuouscontroller.h"
#include "net/core/switchobject.h"
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/listboxccdeltadriver.h"
#include "ui/lists/listboxboxwidget.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/listboxswitchdriverqobject.h"
#include "ui/lists/liststesthelpers.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_listboxdrivers {

using liststest::sTextList;
using liststest::Word;
using vxtest::cFakeModelObject;
using vxtest::cRecordingProbe;
using vxtest::cReportCapture;
using vxtest::cTestRuntime;
using vxtest::MakeMessage;

class cTestExternalManager : public cExternalControllerManagerBase
{
    Q_OBJECT

public:
    // Installs itself for the length of a test and takes itself out again in the destructor, so
    // that no later test finds a manager that is gone.
    cTestExternalManager() { Install(this); }
    ~cTestExternalManager() override { Install(nullptr); }
    // Lets the attachment be tested with no control surface present.
    bool IsExternalControlAvailable() const override { return true; }
    const char* GetControllerObjectName() const override { return "Control Surface TFT Rotary"; }
    // Null when no widget is attached, as after the list toggles its connection off.
    QWidget* Attached() const { return GetConnectedWidget(); }
};

// A list of `rows` rows bound through a switch-form wrapper, with a probe subscribed to its state.
struct sSwitchBoundList
{
    // The wrapper needs the finished list, so mList must stay declared before mWrapper. The probe
    // is subscribed before the first pass, and what that pass may bring is cleared, so a test
    // counts just the changes it causes itself.
    sSwitchBoundList(cTestRuntime& runtime, int rows, cExternalControllerManagerBase* manager = nullptr)
        : mRuntime(runtime)
        , mList(rows)
        , mWrapper(new cListboxControlDriverWrapper(&mList.mList, "Mode List Driver", manager, LISTBOX_DRIVER_SWITCH))
    {
        runtime.Subscribe(*Switch(), M_SWITCH_STATE, mProbe, 0x1000);
        runtime.TickPass(); // the first poll only learns the state
        mProbe.Clear();
    }
    cNetObject* Switch() const { return mWrapper->GetSwitchDriver()->GetAudioObject(); }
    // Posts as another network object would and drains the queue before returning, so the
    // selection can be checked on the next line.
    void PostState(UBYTE state)
    {
        mRuntime.Post(MakeMessage(Switch()->GetHandle(), M_SWITCH_STATE, { state }));
        mRuntime.Drain();
    }
    void PostSteps(int steps)
    {
        // A signed count travels as a 16-bit word in two's complement: -30 is sent as 0xFFE2.
        // Counts must lie within -32768 to 32767.
        mRuntime.Post(MakeMessage(Switch()->GetHandle(), M_SWITCH_SECONDARY_VALUE, Word(UWORD(SWORD(steps)))));
        mRuntime.Drain();
    }
    // The states the next tick informs.
    std::vector<int> TickStates()
    {
        // Cleared first, so the result holds this one pass alone. An empty result means that the
        // switch had no change to tell.
        mProbe.Clear();
        mRuntime.TickPass();
        std::vector<int> states;
        for (const cVXNetMessage& message : mProbe.ReceivedWithMethod(0x1000))
            states.push_back(message.GetUBYTE(0));
        return states;
    }
    // Held by reference, so a test must declare its runtime before this struct.
    cTestRuntime& mRuntime;
    // Declared before mList, so it is destroyed after the list and its driver, which send to it.
    cRecordingProbe mProbe { "State Probe" };
    sTextList mList;
    // Not deleted here: the driver leaves the router when the list is destroyed, as
    // deletingTheListUnregistersTheDriverFirst checks.
    cListboxControlDriverWrapper* mWrapper;
};

class tst_ListboxDrivers : public QObject
{
    Q_OBJECT

private slots:
    void stateBeyondTheRowsSelectsTheLast()
    {
        cTestRuntime runtime;
        sSwitchBoundList bound(runtime, 5);
        QCOMPARE(bound.mList.mList.objectName(), QStringLiteral("Mode List Driver"));
        QCOMPARE(bound.mList.mList.GetViewport()->objectName(), QStringLiteral("Mode List Driver - ListboxBoxWidget"));
        QSignalSpy selected(&bound.mList.mList, &cListboxWidget::SelectedItemChanged);
        // The rows are 0 to 4, so state 7 is limited to 4. The next tick must tell 4, or the
        // sender would go on believing in 7.
        bound.PostState(7);
        QCOMPARE(bound.mList.mList.GetSelectedIndex(), 4);
        QCOMPARE(bound.TickStates(), std::vector<int>({ 4 }));
        QCOMPARE(selected.count(), 1);
        // The stored state again: no selection call, only the fine position.
        bound.PostState(4);
        QCOMPARE(selected.count(), 1);
        // The fine position counts 256 to a row, so row 4 stands at 1024.
        QCOMPARE(bound.mWrapper->GetSwitchDriver()->GetFinePosition(), UWORD(4 * 256));
        // The GUI's selection goes out on the next tick.
        bound.mList.mList.SelectIndex(1);
        QCOMPARE(bound.TickStates(), std::vector<int>({ 1 }));
        // Goes through the wrapper without the network, so no drain is needed before the selection
        // is read.
        bound.mWrapper->PostValue(3);
        QCOMPARE(bound.mList.mList.GetSelectedIndex(), 3);
    }

    void clearedSelectionIs255()
    {
        cTestRuntime runtime;
        sSwitchBoundList bound(runtime, 5);
        bound.mList.mList.SelectIndex(2);
        QCOMPARE(bound.TickStates(), std::vector<int>({ 2 }));
        // Removing the rows takes the selection with them. The state is one unsigned byte and
        // cannot hold -1, so 255 goes out in its place.
        bound.mList.mList.DeleteAllItems();
        QCOMPARE(bound.TickStates(), std::vector<int>({ 255 }));
        // A state for a list without rows selects nothing.
        bound.PostState(3);
        QCOMPARE(bound.mList.mList.GetSelectedIndex(), -1);
    }

    void externalControllerSteps_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("fine");
        // A step is worth 30 with 11 rows: 8 steps make 240, still row 0, and 9 make 270, past the
        // 256 at which row 1 begins.
        QTest::newRow("11 rows, 8 steps") << 11 << QList<int>(8, 1) << 0 << 240;
        QTest::newRow("11 rows, 9 steps") << 11 << QList<int>(9, 1) << 1 << 270;
        // With 3 rows a step is worth 6, so 43 steps make 258 and just reach row 1.
        QTest::newRow("3 rows, 43 steps") << 3 << QList<int>(43, 1) << 1 << 258;
        // Long lists move a whole row a step: 3 x 256 = 768.
        QTest::newRow("100 rows, one step a row") << 100 << QList<int>({ 1, 1, 1 }) << 3 << 768;
        // Limited to the start of the last row, 4 x 256 = 1024, and not to the end of it.
        QTest::newRow("past the last row") << 5 << QList<int>({ 50, 50 }) << 4 << 1024;
        QTest::newRow("below row 0") << 5 << QList<int>({ 2, -30 }) << 0 << 0;
        // 256 x 32767 does not fit 16 bits: summed in 32 and limited.
        QTest::newRow("largest count") << 100 << QList<int>({ 32767 }) << 99 << 99 * 256;
        // 5 steps lead to row 5; 256 x -32768 then goes far below zero and is limited to 0.
        QTest::newRow("smallest count") << 100 << QList<int>({ 5, -32768 }) << 0 << 0;
    }
    void externalControllerSteps()
    {
        QFETCH(int, rows);
        QFETCH(QList<int>, steps);
        QFETCH(int, row);
        QFETCH(int, fine);
        cTestRuntime runtime;
        sSwitchBoundList bound(runtime, rows);
        // Gives the steps a known start, row 0 at fine position 0.
        bound.mList.mList.SelectIndex(0);
        // One message for each entry, so the fractions of a row have to be kept from one message
        // to the next.
        for (int step : steps)
            bound.PostSteps(step);
        QCOMPARE(bound.mList.mList.GetSelectedIndex(), row);
        QCOMPARE(int(bound.mWrapper->GetSwitchDriver()->GetFinePosition()), fine);
        // Selection, fine position and switch state must agree; a switch left behind would inform
        // an old row.
        QCOMPARE(int(bound.mWrapper->GetSwitchDriver()->GetSwitchState()), row);
    }

    void rowsPast256AreNotToldAndNoError()
    {
        cTestRuntime runtime;
        cReportCapture reports;
        // 300 rows are more than a one-byte state can name. The capture above is already in place,
        // so a report made while binding would be seen too.
        sSwitchBoundList bound(runtime, 300);
        bound.mList.mList.SelectIndex(200);
        QCOMPARE(bound.TickStates(), std::vector<int>({ 200 }));
        bound.mList.mList.SelectIndex(299);
        // The list itself is not limited: row 299 is selected although the network hears nothing
        // of it.
        QCOMPARE(bound.mList.mList.GetSelectedIndex(), 299);
        QCOMPARE(reports.Errors(), QStringList());
        // Never wrapped to row 43.
        QCOMPARE(bound.TickStates(), std::vector<int>());
        // The switch keeps the last row it could tell.
        QCOMPARE(int(bound.mWrapper->GetSwitchDriver()->GetSwitchState()), 200);
        // Steps end at 255, the highest state, and not at the list's last row, 299.
        bound.PostSteps(1000);
        QCOMPARE(bound.mList.mList.GetSelectedIndex(), 255);
    }

    void controllerValueFollowsPosition()
    {
        cTestRuntime runtime;
        sTextList list(5);
        auto* wrapper = new cListboxControlDriverWrapper(&list.mList, "Delta List Driver", nullptr, LISTBOX_DRIVER_CC_DELTA);
        cListboxCCDeltaDriverQObject* driver = wrapper->GetDeltaDriver();
        // Stops the test here on null, before the driver is used below.
        QVERIFY(driver != nullptr);
        QCOMPARE(list.mList.GetViewport()->objectName(), QStringLiteral("Delta List Driver - ListboxBoxWidget"));
        list.mList.SelectIndex(1);
        // The position is the row over the last row's index: 1 / 4 = 0.25, and 16383.75 rounds to
        // 16384. The last row gives exactly 65535.
        QCOMPARE(driver->GetValue(), UWORD(16384)); // 0.25 x 65535 = 16383.75
        list.mList.SelectIndex(4);
        QCOMPARE(driver->GetValue(), UWORD(65535));
        QSignalSpy selected(&list.mList, &cListboxWidget::SelectedItemChanged);
        // 49151 / 65535 x 4 is 2.99998. Cutting off the fraction would select row 2 in place of 3.
        runtime.Post(MakeMessage(driver->GetController()->GetHandle(), M_CONTINUOUS_CONTROLLER_VALUE, Word(49151)));
        runtime.Drain();
        QCOMPARE(list.mList.GetSelectedIndex(), 3);
        // Runs the event loop while it waits, as the signal may come later than the selection
        // itself.
        QTRY_COMPARE(selected.count(), 1);
        // Between rows 1 and 2: the upper.
        driver->NewValue(20000);
        QCOMPARE(list.mList.GetSelectedIndex(), 2);
        // The touched flag is the drag scroll.
        QVERIFY(!driver->IsTouched());
    }

    // Both payloads mean row 2 of five: the switch takes the row number itself, and the controller
    // takes 7fff, as 32767 / 65535 x 4 is just under 2.
    void linkByName_data()
    {
        QTest::addColumn<int>("representation");
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("switch") << int(LISTBOX_DRIVER_SWITCH) << QByteArray(1, char(2));
        QTest::newRow("controller delta") << int(LISTBOX_DRIVER_CC_DELTA) << QByteArray::fromHex("7fff");
    }
    void linkByName()
    {
        QFETCH(int, representation);
        QFETCH(QByteArray, payload);
        cTestRuntime runtime;
        cFakeModelObject model("Model Mode", 4);
        // Set before the link is made and not changed later, so the list can get row 2 only
        // through linking.
        model.SetValue(0x1003, std::vector<UBYTE>(payload.cbegin(), payload.cend()));
        sTextList list(5);
        auto* wrapper = new cListboxControlDriverWrapper(&list.mList, "Linked List", nullptr, representation);
        wrapper->Link("Model Mode", MethodOf(cParameterIndex(3)), 0);
        runtime.Drain();
        QCOMPARE(list.mList.GetSelectedIndex(), 2);
    }

    void unknownRepresentationMakesNoDriver()
    {
        cTestRuntime runtime;
        sTextList list(5);
        // 7 is neither of the two representations. The wrapper must still be usable: Link and
        // PostValue below do nothing, and no object is registered under the name.
        auto* wrapper = new cListboxControlDriverWrapper(&list.mList, "Nothing", nullptr, 7);
        QCOMPARE(wrapper->GetSwitchDriver(), nullptr);
        QCOMPARE(wrapper->GetDeltaDriver(), nullptr);
        wrapper->Link("Anything", MethodOf(cParameterIndex(0)), 0);
        wrapper->PostValue(3);
        QCOMPARE(list.mList.GetSelectedIndex(), -1);
        QCOMPARE(runtime.Router().FindObject("Nothing"), nullptr);
    }

    void externalControllerRequests_data()
    {
        QTest::addColumn<int>("representation");
        QTest::newRow("switch") << int(LISTBOX_DRIVER_SWITCH);
        QTest::newRow("controller delta") << int(LISTBOX_DRIVER_CC_DELTA);
    }
    void externalControllerRequests()
    {
        QFETCH(int, representation);
        cTestRuntime runtime;
        // Declared before the list, so the manager is still there when an attached list is
        // destroyed.
        cTestExternalManager manager;
        sTextList list(5);
        new cListboxControlDriverWrapper(&list.mList, "Attached List", &manager, representation);
        // A press on a row asks for the attachment.
        liststest::Press(list.mList, QPoint(50, 10));
        QCOMPARE(manager.Attached(), &list.mList);
        QVERIFY(list.mList.IsConnectedToExternalControl());
        QVERIFY(list.mList.IsShownAsConnected());
        emit list.mList.ConnectionRequested(); // already attached: nothing
        QCOMPARE(manager.Attached(), &list.mList);
        // On an attached list the toggle detaches. The list's own flag and the manager's widget
        // must both change, or one would hold a connection that the other has given up.
        list.mList.PublicToggleConnection();
        QVERIFY(!list.mList.IsConnectedToExternalControl());
        QCOMPARE(manager.Attached(), nullptr);
    }

    void deletingTheListUnregistersTheDriverFirst_data()
    {
        QTest::addColumn<int>("representation");
        QTest::newRow("switch") << int(LISTBOX_DRIVER_SWITCH);
        QTest::newRow("controller delta") << int(LISTBOX_DRIVER_CC_DELTA);
    }
    void deletingTheListUnregistersTheDriverFirst()
    {
        QFETCH(int, representation);
        cTestRuntime runtime;
        // On the heap, so that the test picks the moment of deletion and can look at the router
        // afterwards.
        auto* list = new cListboxWidget;
        list->AddTextItems({ QStringLiteral("A"), QStringLiteral("B") });
        new cListboxControlDriverWrapper(list, "Short Lived List", nullptr, representation);
        QVERIFY(runtime.Router().FindObject("Short Lived List") != nullptr);
        int checks = 0;
        // Connected after the wrapper: runs after it on the first announcement.
        connect(list, &cUserControl::AboutToBeDeleted, list, [&]() {
            if (checks++ == 0) {
                QCOMPARE(runtime.Router().FindObject("Short Lived List"), nullptr);
                QCOMPARE(list->GetItemCount(), 2); // the list's members are still there
            }
        });
        delete list;
        // The announcement comes twice in one deletion, so a slot connected to it must bear a
        // second call. The lambda looks at the list on the first call alone.
        QCOMPARE(checks, 2);
        QCOMPARE(runtime.Router().FindObject("Short Lived List"), nullptr);
    }

    void pumpDrivesStatesWhileTheGuiTaps()
    {
        cTestRuntime runtime;
        sTextList list(20);
        list.mList.show();
        auto* wrapper = new cListboxControlDriverWrapper(&list.mList, "Busy List", nullptr, LISTBOX_DRIVER_SWITCH);
        auto* deltaList = new sTextList(20);
        auto* deltaWrapper =
            new cListboxControlDriverWrapper(&deltaList->mList, "Busy Delta List", nullptr, LISTBOX_DRIVER_CC_DELTA);
        // Both handles are read before the pump starts, so the loop posts plain numbers and does
        // not go through the drivers for them.
        const UWORD switchHandle = wrapper->GetSwitchDriver()->GetAudioObject()->GetHandle();
        const UWORD deltaHandle = deltaWrapper->GetDeltaDriver()->GetController()->GetHandle();
        runtime.StartPump();
        const int pitch = list.mList.GetRowPitch();
        for (int i = 0; i < 200; ++i) {
            // States run from 0 to 24 on 20 rows, so some lie past the end. The steps run from -3
            // to 3, and the largest controller value, 199 x 327 = 65073, still fits 16 bits.
            runtime.Post(MakeMessage(switchHandle, M_SWITCH_STATE, { UBYTE(i % 25) }));
            runtime.Post(MakeMessage(switchHandle, M_SWITCH_SECONDARY_VALUE, Word(UWORD(SWORD(i % 7 - 3)))));
            runtime.Post(MakeMessage(deltaHandle, M_CONTINUOUS_CONTROLLER_VALUE, Word(UWORD(i * 327))));
            const QPoint row(50, 4 + (i % 5) * pitch + pitch / 2);
            liststest::Press(list.mList, row);
            liststest::Release(list.mList, row);
            liststest::Press(deltaList->mList, row);
            liststest::Release(deltaList->mList, row);
            // Lets what the pump has queued for the GUI run between the taps, so that both sides
            // change the selection in turn.
            QCoreApplication::processEvents();
        }
        // The pump must have worked off its messages before it is stopped; the processEvents after
        // that delivers what it left for the GUI.
        QVERIFY(runtime.WaitUntilIdle());
        runtime.StopPump();
        QCoreApplication::processEvents();
        // The order of taps and messages differs from run to run, so no particular row can be
        // expected, just one that exists.
        QVERIFY(list.mList.IsValidIndex(list.mList.GetSelectedIndex()));
        QVERIFY(deltaList->mList.IsValidIndex(deltaList->mList.GetSelectedIndex()));
        // Settled: the switch reports what the list shows.
        list.mList.SelectIndex(6);
        QCoreApplication::processEvents();
        QCOMPARE(int(wrapper->GetSwitchDriver()->GetSwitchState()), 6);
        // Deleted while the runtime still exists, so its driver can leave the router.
        delete deltaList;
    }
};

VX_TEST_CLASS(tst_ListboxDrivers)
} // namespace tst_listboxdrivers
#include "tst_listboxdrivers.moc"
