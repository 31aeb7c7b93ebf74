// Switches bound to the model on the real router: a switch linked to a stub model object shows its
// value at once, sends a press within one tick and shows the model's changes on the GUI thread;
// deleting it unregisters its object before anything else; a driver without control keeps the
// state itself and signals every value and every change.
#include "net/core/netmethods.h"
#include "net/core/registryrouter.h"
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/constants/styles.h"
#include "ui/controls/textdisplay.h"
#include "ui/switches/radiobuttoncontainer.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "ui/switches/switchestesthelpers.h"
#include "ui/switches/switchwidget.h"
#include "ui/switches/switchwidgetdriver.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <atomic>

namespace tst_switchbinding {

using vxtest::cFakeModelObject;
using vxtest::cTestRuntime;
using vxtest::MakeMessage;

std::vector<UBYTE> LastReceived(const cFakeModelObject& model, UWORD method)
{
    const std::vector<cVXNetMessage> received = model.Received(method);
    return received.empty() ? std::vector<UBYTE>() : vxtest::PayloadOf(received.back());
}

class tst_SwitchBinding : public QObject
{
    Q_OBJECT

private slots:
    void boundSwitchFollowsAndSends()
    {
        cTestRuntime runtime;
        cFakeModelObject model("Control Surface Copy Switch", 1);
        model.SetValue(0x1000, { 1 });
        cSwitchWidget widget;
        widget.resize(40, 20);
        auto* wrapper = new cSwitchControlDriverWrapper(&widget, "Copy Key");
        QCOMPARE(wrapper->parent(), &widget);
        QCOMPARE(widget.objectName(), QStringLiteral("Copy Key"));
        QVERIFY(wrapper->GetNetObject());
        QCOMPARE(runtime.Router().FindObject("Copy Key"), wrapper->GetNetObject());

        wrapper->Link("Control Surface Copy Switch", MethodOf(cParameterIndex(0)), 0, 1);
        runtime.Drain();
        QCOMPARE(widget.GetState(), UBYTE(1));
        runtime.TickPass();
        QCOMPARE(model.Count(0x1000), 0);

        switchestest::Press(&widget);
        switchestest::Release(&widget);
        QCOMPARE(widget.GetState(), UBYTE(0));
        runtime.TickPass();
        QCOMPARE(model.Count(0x1000), 1);
        QCOMPARE(LastReceived(model, 0x1000), std::vector<UBYTE>({ 0 }));
        runtime.TickPass();
        QCOMPARE(model.Count(0x1000), 1);

        // A value the switch refuses: it keeps its state and sends it back on the next tick.
        QSignalSpy pressed(wrapper, &cSwitchControlDriverWrapper::Pressed);
        model.Send(0x1000, { 5 });
        runtime.Drain();
        QCOMPARE(widget.GetState(), UBYTE(0));
        runtime.TickPass();
        QCOMPARE(LastReceived(model, 0x1000), std::vector<UBYTE>({ 0 }));
        QTRY_COMPARE(pressed.count(), 1);
    }

    // With a running pump: the state is set there, the label and picture change on the GUI thread.
    void changesShowOnTheGuiThread()
    {
        cTestRuntime runtime;
        cSwitchWidget widget;
        widget.resize(60, 30);
        widget.SetLabel(QStringLiteral("OFF"), QStringLiteral("ON"), &FC_SWIS_BLKCN_12_255_255_255,
                        &FC_SWIS_BLKCN_12_0_0_0);
        cSwitchControlDriverWrapper wrapper(&widget, "Talk Key");
        std::atomic<int> offGuiThread { 0 };
        QThread* gui = QThread::currentThread();
        connect(widget.GetLabel(), &cTextDisplay::UpdateVisuals, this,
                [&] { offGuiThread += QThread::currentThread() != gui; }, Qt::DirectConnection);
        QSignalSpy pressed(&wrapper, &cSwitchControlDriverWrapper::Pressed);
        const UWORD handle = wrapper.GetNetObject()->GetHandle();
        runtime.StartPump();
        runtime.Post(MakeMessage(handle, 0x1000, { 1 }));
        QVERIFY(runtime.WaitUntilIdle());
        QCOMPARE(widget.GetState(), UBYTE(1));
        QTRY_COMPARE(widget.GetLabel()->GetText(), QStringLiteral("ON"));
        QTRY_COMPARE(pressed.count(), 1);
        runtime.StopPump();
        QCOMPARE(offGuiThread.load(), 0);
    }

    // The driver and its object go at the first announcement, before the switch's members.
    void deletingTheSwitchUnregistersFirst()
    {
        cTestRuntime runtime;
        auto* widget = new cSwitchWidget;
        auto* wrapper = new cSwitchControlDriverWrapper(widget, "Paste Key");
        const UWORD handle = wrapper->GetNetObject()->GetHandle();
        int announcements = 0;
        bool registeredAtAnnouncement = true;
        connect(widget, &cSwitchControlWidget::AboutToBeDeleted, this, [&] {
            if (++announcements == 1)
                registeredAtAnnouncement = runtime.Router().FindObject("Paste Key") != nullptr;
        }, Qt::DirectConnection);
        delete widget;
        QCOMPARE(announcements, 2);
        QVERIFY(!registeredAtAnnouncement);
        QVERIFY(!runtime.Router().FindObject("Paste Key"));
        runtime.Post(MakeMessage(handle, 0x1000, { 1 }));
        runtime.Drain();
    }

    void driverWithoutControl()
    {
        cTestRuntime runtime;
        cFakeModelObject model("Control Surface Reset Switch", 1);
        cSwitchWidgetDriver* driver;
        {
            cRegistryLocker locker;
            driver = new cSwitchWidgetDriver("Reset Follower", nullptr, nullptr);
        }
        QSignalSpy pressed(driver, &cSwitchWidgetDriver::Pressed);
        QSignalSpy changed(driver, &cSwitchWidgetDriver::StateChanged);
        driver->LinkFrom("Control Surface Reset Switch", MethodOf(cParameterIndex(0)), 0, 0);
        runtime.Drain();
        runtime.TickPass();
        model.Send(0x1000, { 1 });
        runtime.Drain();
        model.Send(0x1000, { 1 });
        runtime.Drain();
        QCOMPARE(pressed.count(), 2);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(driver->GetSwitchState(), UBYTE(1));
        runtime.TickPass();
        QCOMPARE(model.Count(0x1000), 0);
        {
            cRegistryLocker locker;
            delete driver;
        }
        QVERIFY(!runtime.Router().FindObject("Reset Follower"));

        // A null name makes no object.
        cRegistryLocker locker;
        cSwitchWidgetDriver unnamed(nullptr, nullptr, nullptr);
        QVERIFY(!unnamed.GetSwitchObject());
    }

    // The radio group bound like a switch: a model value selects, a press is sent.
    void boundRadioGroup()
    {
        cTestRuntime runtime;
        cFakeModelObject model("Bank Select", 1);
        model.SetValue(0x1000, { 2 });
        QWidget page;
        cRadioButtonContainer group;
        cSwitchWidget buttons[3] = { cSwitchWidget(&page), cSwitchWidget(&page), cSwitchWidget(&page) };
        for (cSwitchWidget& button : buttons) {
            button.resize(40, 20);
            group.AddButton(&button);
        }
        cSwitchControlDriverWrapper wrapper(&group, "Bank Buttons");
        QCOMPARE(group.objectName(), QStringLiteral("Bank Buttons"));
        wrapper.Link("Bank Select", MethodOf(cParameterIndex(0)), 0, 1);
        runtime.Drain();
        QCOMPARE(group.GetSelectedButton(), &buttons[2]);
        runtime.TickPass();
        switchestest::Press(&buttons[1]);
        runtime.TickPass();
        QCOMPARE(LastReceived(model, 0x1000), std::vector<UBYTE>({ 1 }));
    }
};

VX_TEST_CLASS(tst_SwitchBinding)
} // namespace tst_switchbinding
#include "tst_switchbinding.moc"
