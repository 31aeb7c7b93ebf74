// Which parameters of the identity objects are events and which are values, as their peers see it:
// a request the factory page makes twice reaches the master node twice, a value set twice to the
// same is told once, and a value set back after a linked object changed it is told again (the
// unit's name and a row of its channel mapper, set, are requests to the unit told each time).
#include "net/identity/quorlmacaddressnetobject.h"
#include "net/identity/unitstageboxdiscoveryobject.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_identityparameterkinds {

using vxtest::cRecordingProbe;

enum eCase
{
    MAC_ADDRESS_SUBMITTED,
    MONITORS_PORT_MODE_PRESSED,
    DISCOVERY_VALUE_SET,
    DISCOVERY_VALUE_SET_BACK,
    UNIT_NAME_SET,
    UNIT_NAME_SET_BACK,
    TALKBACK_ROW_SET,
    TALKBACK_ROW_SET_BACK,
};

class tst_IdentityParameterKinds : public QObject
{
    Q_OBJECT

private slots:
    // The same payload twice: an event is passed on each time, a value told once. A value a
    // linked object changed in between (the peer's own write, not told back to it) is told again
    // when the object sets it back.
    void samePayloadTwice_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("event");
        QTest::addColumn<int>("told");
        QTest::newRow("MAC address submitted twice") << int(MAC_ADDRESS_SUBMITTED) << true << 2;
        QTest::newRow("monitors-port mode pressed twice") << int(MONITORS_PORT_MODE_PRESSED) << true << 2;
        QTest::newRow("discovery value set twice") << int(DISCOVERY_VALUE_SET) << false << 1;
        QTest::newRow("discovery value set back after the peer's change")
            << int(DISCOVERY_VALUE_SET_BACK) << false << 2;
        QTest::newRow("unit name set twice") << int(UNIT_NAME_SET) << false << 2;
        QTest::newRow("unit name set back after the peer's change") << int(UNIT_NAME_SET_BACK) << false << 2;
        QTest::newRow("talkback row set twice") << int(TALKBACK_ROW_SET) << false << 2;
        QTest::newRow("talkback row set back after the peer's change") << int(TALKBACK_ROW_SET_BACK) << false << 2;
    }
    void samePayloadTwice()
    {
        QFETCH(int, which);
        QFETCH(bool, event);
        QFETCH(int, told);
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture reports; // the discovery object finds no identification here
        cQuorlMACAddressNetObject page(nullptr);
        cUnitStageBoxDiscoveryObject discovery("Box Discovery", "", nullptr);
        cRecordingProbe peer("Peer", 1);
        runtime.Drain();

        const bool onPage = which == MAC_ADDRESS_SUBMITTED || which == MONITORS_PORT_MODE_PRESSED;
        const cNetObject& object = onPage ? static_cast<const cNetObject&>(page) : discovery;
        const UWORD method = which == MAC_ADDRESS_SUBMITTED ? UWORD(cQuorlMACAddressNetObject::kFirstPortMethod)
                             : which == MONITORS_PORT_MODE_PRESSED
                                 ? UWORD(cQuorlMACAddressNetObject::kMonitorsPortModeMethod)
                             : which == DISCOVERY_VALUE_SET || which == DISCOVERY_VALUE_SET_BACK
                                 ? UWORD(cDiscoveryObjectBase::kValueMethod)
                             : which == UNIT_NAME_SET || which == UNIT_NAME_SET_BACK
                                 ? UWORD(cDiscoveryObjectBase::kUnitNameMethod)
                                 : UWORD(cStageBoxDiscoveryObjectBase::kRowAMethod + 2);
        QVERIFY(object.HasParameterKinds());
        QCOMPARE(object.IsEventParameter(IndexOf(cParameterMethod(method))), event);
        runtime.Subscribe(object, method, peer, method);
        runtime.Drain();
        peer.Clear();

        sMACAddress address;
        for (int i = 0; i < sMACAddress::kLength; ++i)
            address.mAddress[i] = static_cast<UBYTE>(0x10 + i);
        const auto set = [&] {
            switch (which) {
            case MAC_ADDRESS_SUBMITTED: page.InformMACAddress(false, address); break;
            case MONITORS_PORT_MODE_PRESSED: page.InformMonitorsPortMode(true); break;
            case DISCOVERY_VALUE_SET:
            case DISCOVERY_VALUE_SET_BACK: discovery.SetValue(7); break;
            case UNIT_NAME_SET:
            case UNIT_NAME_SET_BACK: discovery.SetUnitName("Desk"); break;
            default: discovery.SetRowAValue(2, 1); break;
            }
            runtime.Drain();
        };
        set();
        if (which == DISCOVERY_VALUE_SET_BACK || which == TALKBACK_ROW_SET_BACK) {
            runtime.Post(vxtest::MakeMessage(discovery.GetHandle(), method, { 0 }, peer.GetHandle()));
            runtime.Drain();
        }
        if (which == UNIT_NAME_SET_BACK) {
            runtime.Post(vxtest::MakeMessage(discovery.GetHandle(), method, { 'R', 'a', 'c', 'k' }, peer.GetHandle()));
            runtime.Drain();
            QCOMPARE(QByteArray(discovery.GetUnitName()), QByteArray("Rack"));
        }
        set();

        const auto received = peer.ReceivedWithMethod(method);
        QCOMPARE(int(received.size()), told);
        std::vector<UBYTE> expected { 1 };
        if (which == MAC_ADDRESS_SUBMITTED)
            expected.assign(address.mAddress, address.mAddress + 6);
        else if (which == DISCOVERY_VALUE_SET || which == DISCOVERY_VALUE_SET_BACK)
            expected = { 7 };
        else if (which == UNIT_NAME_SET || which == UNIT_NAME_SET_BACK)
            expected = { 'D', 'e', 's', 'k', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 0 };
        for (const cVXNetMessage& message : received)
            QCOMPARE(
                std::vector<UBYTE>(message.GetPayloadPointer(0), message.GetPayloadPointer(0) + message.GetLength()),
                expected);
    }
};

VX_TEST_CLASS(tst_IdentityParameterKinds)

} // namespace tst_identityparameterkinds

#include "tst_identityparameterkinds.moc"
