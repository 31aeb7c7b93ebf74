// The user-control base, shown with a minimal control: the position property, the external
// control requests under each flag, the attachment slots and looks, show and hide from another
// thread, and the repeated deletion notice.
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/controls/controlstesthelpers.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <thread>

namespace tst_usercontrol {

// The counts of the three request signals of a control.
struct sRequests
{
    explicit sRequests(cUserControl& control)
        : mToggle(&control, &cUserControl::ToggleConnection)
        , mConnect(&control, &cUserControl::ConnectionRequested)
        , mDisconnect(&control, &cUserControl::DisconnectionRequested)
    {
    }
    QList<int> Counts() const { return { int(mToggle.count()), int(mConnect.count()), int(mDisconnect.count()) }; }

    QSignalSpy mToggle;
    QSignalSpy mConnect;
    QSignalSpy mDisconnect;
};

class tst_UserControl : public QObject
{
    Q_OBJECT

private slots:
    void positionProperty_data()
    {
        QTest::addColumn<float>("position");
        QTest::addColumn<int>("property");
        QTest::newRow("0") << 0.0f << 0;
        QTest::newRow("0.001") << 0.001f << 0;
        QTest::newRow("0.002") << 0.002f << 1;
        QTest::newRow("0.5") << 0.5f << 128;
        QTest::newRow("0.998") << 0.998f << 254;
        QTest::newRow("0.999") << 0.999f << 255;
        QTest::newRow("1") << 1.0f << 255;
    }
    void positionProperty()
    {
        QFETCH(float, position);
        QFETCH(int, property);
        controlstest::cTestControl control;
        QCOMPARE(control.property("Position").toInt(), 0);
        QCOMPARE(control.property("ControlConnected").toBool(), false);
        control.SetPosition(position);
        QCOMPARE(control.property("Position").toInt(), property);
    }

    // A user's move reports the position only when it changed.
    void positionFromUser()
    {
        controlstest::cTestControl control;
        QSignalSpy changes(&control, &cUserControl::PositionChanged);
        control.SetPositionFromUser(0.25f);
        control.SetPositionFromUser(0.25f);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0).at(0).toFloat(), 0.25f);
        control.SetPosition(0.75f); // from the network: silent
        QCOMPARE(changes.count(), 1);
        QCOMPARE(control.GetPosition(), 0.75f);
    }

    // Requests by availability, the disabled flag and connect-only; counts are toggle, connect,
    // disconnect.
    void requests_data()
    {
        QTest::addColumn<bool>("available");
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<bool>("connectOnly");
        QTest::addColumn<bool>("attached");
        QTest::addColumn<QList<int>>("counts");
        QTest::newRow("unavailable") << false << false << false << false << QList<int> { 0, 0, 0 };
        QTest::newRow("available") << true << false << false << false << QList<int> { 1, 1, 1 };
        QTest::newRow("disabled") << true << true << false << false << QList<int> { 0, 0, 1 };
        QTest::newRow("connect only, detached") << true << false << true << false << QList<int> { 1, 1, 1 };
        QTest::newRow("connect only, attached") << true << false << true << true << QList<int> { 0, 1, 1 };
    }
    void requests()
    {
        QFETCH(bool, available);
        QFETCH(bool, disabled);
        QFETCH(bool, connectOnly);
        QFETCH(bool, attached);
        QFETCH(QList<int>, counts);
        controlstest::cTestExternalControllerManager manager(available);
        controlstest::cTestControl control;
        QCOMPARE(control.IsExternalControlAvailable(), available);
        if (attached)
            control.ConnectedToExternalControl();
        control.SetConnectOnly(connectOnly);
        sRequests requests(control);
        control.SetExternalControlDisabled(disabled);
        control.PublicToggleConnection();
        control.PublicRequestConnection();
        control.PublicRequestDisconnection();
        QCOMPARE(requests.Counts(), counts);
    }

    // Disabling asks to detach only an attached control.
    void disablingDetaches()
    {
        controlstest::cTestExternalControllerManager manager(true);
        controlstest::cTestControl control;
        sRequests requests(control);
        control.SetExternalControlDisabled(true);
        control.SetExternalControlDisabled(false);
        QCOMPARE(requests.mDisconnect.count(), 0);
        control.ConnectedToExternalControl();
        control.SetExternalControlDisabled(false);
        QCOMPARE(requests.mDisconnect.count(), 0);
        control.SetExternalControlDisabled(true);
        QCOMPARE(requests.mDisconnect.count(), 1);
    }

    // The attachment slots act once per change; the look can be set alone.
    void attachmentAndLook()
    {
        controlstest::cTestControl control;
        QSignalSpy changes(&control, &cUserControl::ConnectionChanged);
        control.ConnectedToExternalControl();
        control.ConnectedToExternalControl();
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0).at(0).toBool(), true);
        QCOMPARE(control.mRepaints, 1);
        QVERIFY(control.IsShownAsConnected());
        QCOMPARE(control.property("ControlConnected").toBool(), true);

        control.DisplayAsConnectedToExternalControl(); // already shown so
        QCOMPARE(control.mRepaints, 1);
        control.DisconnectedFromExternalControl();
        control.DisconnectedFromExternalControl();
        QCOMPARE(changes.count(), 2);
        QCOMPARE(control.mRepaints, 2);
        QVERIFY(!control.IsShownAsConnected());

        control.DisplayAsConnectedToExternalControl(); // a page shows the look without attaching
        QVERIFY(control.IsShownAsConnected());
        QVERIFY(!control.IsConnectedToExternalControl());
        QCOMPARE(changes.count(), 2);
    }

    // What a press means: adjust unless it toggles; a driver sets the toggle flag.
    void pressFlags()
    {
        controlstest::cTestControl control;
        QCOMPARE(control.GetDriverRepresentation(), eControlRepresentation::LINEAR);
        control.SetToggleConnectionOnPress(true);
        QVERIFY(!control.IsAlwaysAdjustOnPress());
        control.SetAlwaysAdjustOnPress(true);
        QVERIFY(control.IsToggleConnectionOnPress() && control.IsAlwaysAdjustOnPress());
        control.SetStyleIndex(3);
        QCOMPARE(int(control.GetStyleIndex()), 3);
        QCOMPARE(control.mRepaints, 1);
        // Generated layouts name controls through the base pointer.
        static_cast<cUserControl&>(control).setObjectName(QStringLiteral("Gain"));
        QCOMPARE(control.objectName(), QStringLiteral("Gain"));
        QCOMPARE(control.mChildName, QStringLiteral("Gain ValueTextDisplay"));
    }

    void noTextDisplayIsReported()
    {
        vxtest::cReportCapture capture;
        controlstest::cTestControl control;
        QCOMPARE(control.GetTextDisplay(), nullptr);
        QCOMPARE(capture.CountErrors(QStringLiteral("GetTextDisplay was not overloaded")), 1);
    }

    // Visibility managers show and hide controls from the pump: queued to the GUI thread.
    void showAndHideFromAnotherThread()
    {
        QWidget window;
        auto* control = new controlstest::cTestControl(&window);
        window.show();
        std::thread([control] { control->PublicRequestHide(); }).join();
        QVERIFY(control->isVisible());
        QTRY_VERIFY(!control->isVisible());
        control->PublicRequestShow();
        QTRY_VERIFY(control->isVisible());
    }

    // Each class level announces the deletion: receivers see it more than once.
    void deletionIsAnnouncedByEveryLevel()
    {
        auto control = std::make_unique<controlstest::cTestControl>();
        int notices = 0;
        connect(control.get(), &cUserControl::AboutToBeDeleted, this, [&notices] { ++notices; }, Qt::DirectConnection);
        control.reset();
        QCOMPARE(notices, 2);
    }
};

VX_TEST_CLASS(tst_UserControl)
} // namespace tst_usercontrol
#include "tst_usercontrol.moc"
