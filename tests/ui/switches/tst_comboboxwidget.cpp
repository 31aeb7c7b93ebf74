// The combo box bound to a switch parameter on the real router: indices from the model, the
// user's choice on the next tick, relative steps from the external controller that stop at either
// end, and the list attaching itself to the external controller while open.
#include "net/core/switchobject.h"
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/switches/comboboxwidget.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_comboboxwidget {

using vxtest::cFakeModelObject;
using vxtest::cTestRuntime;

class cStubExternalManager : public cExternalControllerManagerBase
{
    Q_OBJECT

public:
    bool IsExternalControlAvailable() const override { return true; }
    const char* GetControllerObjectName() const override { return "Stub TFT Rotary"; }
};

// A list of `count` entries bound to "Stub Model" parameter 0x1000 through the driver "Stub Combo".
struct sComboFixture
{
    explicit sComboFixture(int count, cExternalControllerManagerBase* manager = nullptr)
    {
        for (int i = 0; i < count; ++i)
            mCombo.addItem(QStringLiteral("Entry %1").arg(i));
        mDriver = new cComboBoxSwitchDriverQObject(&mCombo, "Stub Combo", manager);
        mDriver->LinkFrom("Stub Model", MethodOf(cParameterIndex(0)), 0, 1);
        mRuntime.Drain();
    }
    ~sComboFixture() { delete mDriver; }

    // A relative step count sent to the switch object's secondary parameter.
    void Step(SWORD delta)
    {
        const UWORD value = UWORD(delta);
        mRuntime.Post(vxtest::MakeMessage(mDriver->GetSwitchObject()->GetHandle(), M_SWITCH_SECONDARY_VALUE,
                                          { UBYTE(value >> 8), UBYTE(value & 0xFF) }));
        mRuntime.Drain();
    }
    std::vector<UBYTE> LastSent() const
    {
        const std::vector<cVXNetMessage> received = mModel.Received(0x1000);
        return received.empty() ? std::vector<UBYTE>() : vxtest::PayloadOf(received.back());
    }

    cTestRuntime mRuntime;
    cFakeModelObject mModel { "Stub Model", 1 };
    cComboBoxWidget mCombo;
    cComboBoxSwitchDriverQObject* mDriver = nullptr;
};

class tst_ComboBoxWidget : public QObject
{
    Q_OBJECT

private slots:
    void ModelIndexAndUserChoice()
    {
        sComboFixture fixture(4);
        QCOMPARE(fixture.mCombo.objectName(), QStringLiteral("Stub Combo"));
        fixture.mModel.Send(0x1000, { 9 });
        fixture.mRuntime.Drain();
        QCOMPARE(fixture.mDriver->GetIndex(), UBYTE(3));
        QCOMPARE(fixture.mCombo.currentIndex(), 3);
        QCOMPARE(fixture.mDriver->GetPosition(), UWORD(3 * 256));

        fixture.mRuntime.TickPass();
        fixture.mModel.Clear();
        fixture.mCombo.setCurrentIndex(1);
        QCOMPARE(fixture.mModel.Count(0x1000), 0);
        fixture.mRuntime.TickPass();
        QCOMPARE(fixture.LastSent(), std::vector<UBYTE>({ 1 }));
        QCOMPARE(fixture.mDriver->GetPosition(), UWORD(256));
    }

    void RelativeStepsStopAtTheEnds()
    {
        {
            sComboFixture fixture(2);
            // Two entries: 3 / 256 of an entry per step, so 85 steps do not yet reach the second.
            fixture.Step(85);
            QCOMPARE(fixture.mDriver->GetIndex(), UBYTE(0));
            fixture.Step(1);
            QCOMPARE(fixture.mDriver->GetIndex(), UBYTE(1));
            fixture.Step(1000);
            QCOMPARE(fixture.mDriver->GetPosition(), UWORD(256));
            // No wind-up: one step back leaves the last entry at once.
            fixture.Step(-1);
            QCOMPARE(fixture.mDriver->GetIndex(), UBYTE(0));
            fixture.Step(-30000);
            QCOMPARE(fixture.mDriver->GetPosition(), UWORD(0));
            fixture.Step(86);
            QCOMPARE(fixture.mDriver->GetIndex(), UBYTE(1));
            QCOMPARE(fixture.mCombo.currentIndex(), 1);
        }
        sComboFixture many(100);
        many.Step(5);
        QCOMPARE(many.mDriver->GetIndex(), UBYTE(5));
        many.Step(-7);
        QCOMPARE(many.mDriver->GetIndex(), UBYTE(0));
    }

    void EmptyListAppliesNothing()
    {
        sComboFixture fixture(0);
        fixture.mModel.Send(0x1000, { 2 });
        fixture.mRuntime.Drain();
        fixture.Step(50);
        QCOMPARE(fixture.mDriver->GetIndex(), UBYTE(0));
        QCOMPARE(fixture.mDriver->GetPosition(), UWORD(0));
        QCOMPARE(fixture.mCombo.currentIndex(), -1);
    }

    void OpeningAttachesTheExternalController()
    {
        {
            cStubExternalManager manager;
            sComboFixture fixture(3, &manager);
            QSignalSpy connected(&manager, &cExternalControllerManagerBase::ConnectedToExternalControlSignal);
            QSignalSpy disconnected(&manager, &cExternalControllerManagerBase::DisconnectedFromExternalControlSignal);
            emit fixture.mCombo.UserControl(true);
            emit fixture.mCombo.UserControl(true);
            QCOMPARE(connected.count(), 1);
            QCOMPARE(manager.GetConnectedWidget(), &fixture.mCombo);
            QVERIFY(fixture.mCombo.IsConnectedToExternalControl());
            emit fixture.mCombo.UserControl(false);
            QCOMPARE(disconnected.count(), 1);
            QCOMPARE(manager.GetConnectedWidget(), nullptr);
            QVERIFY(!fixture.mCombo.IsConnectedToExternalControl());
        }
        // Without a manager the list never attaches.
        sComboFixture alone(3);
        emit alone.mCombo.UserControl(true);
        QVERIFY(!alone.mCombo.IsConnectedToExternalControl());
    }
};

VX_TEST_CLASS(tst_ComboBoxWidget)

} // namespace tst_comboboxwidget

#include "tst_comboboxwidget.moc"
