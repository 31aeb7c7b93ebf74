// The "Quorl MAC Address" object between the model and the factory set-up page.
#include "net/identity/quorlmacaddressnetobject.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_quorlmacaddressnetobject {

using vxtest::cRecordingProbe;

class cRecordingPage : public cQuorlMACAddressReceiver
{
public:
    void ReceiveMACAddress(int link, sMACAddress address) override
    {
        mLinks << link;
        mAddresses.push_back(address);
    }
    void ReceiveMonitorsPortMode(bool mode) override { mModes << mode; }

    QList<int> mLinks;
    std::vector<sMACAddress> mAddresses;
    QList<bool> mModes;
};

class tst_QuorlMACAddressNetObject : public QObject
{
    Q_OBJECT

private slots:
    void receivedValuesReachThePage()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture capture;
        cRecordingPage page;
        cQuorlMACAddressNetObject object(&page);
        QCOMPARE(QByteArray(object.GetObjectName()), QByteArray("Quorl MAC Address"));
        runtime.Post(vxtest::MakeMessage(object.GetHandle(), 0x1000, { 0x00, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F }));
        runtime.Post(vxtest::MakeMessage(object.GetHandle(), 0x1001, { 1, 2, 3, 4, 5, 6 }));
        runtime.Post(vxtest::MakeMessage(object.GetHandle(), 0x1002, { 1 }));
        runtime.Post(vxtest::MakeMessage(object.GetHandle(), 0x1002, { 0 }));
        // Short messages are dropped.
        runtime.Post(vxtest::MakeMessage(object.GetHandle(), 0x1001, { 1, 2, 3, 4, 5 }));
        runtime.Post(vxtest::MakeMessage(object.GetHandle(), 0x1002, {}));
        runtime.Drain();

        QCOMPARE(page.mLinks, (QList<int> { 0, 1 }));
        QCOMPARE(page.mAddresses[0].mAddress[1], UBYTE(0x1B));
        QCOMPARE(page.mAddresses[0].mAddress[5], UBYTE(0x5F));
        QCOMPARE(page.mAddresses[1].mAddress[0], UBYTE(1));
        QCOMPARE(page.mModes, (QList<bool> { true, false }));
        QCOMPARE(capture.CountErrors("MAC address message of 5 bytes dropped"), 1);
        QCOMPARE(capture.CountErrors("Empty monitors-port mode message dropped"), 1);
    }

    void informsGoToSubscribers()
    {
        vxtest::cTestRuntime runtime;
        cQuorlMACAddressNetObject object(nullptr);
        cRecordingProbe model("Model", 3);
        for (UWORD method : { UWORD(0x1000), UWORD(0x1001), UWORD(0x1002) })
            runtime.Post(vxtest::MakeSubscription(object.GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST, 0, model.GetHandle(),
                                                  method, method));
        runtime.Drain();
        sMACAddress address;
        for (int i = 0; i < sMACAddress::kLength; ++i)
            address.mAddress[i] = static_cast<UBYTE>(0xA0 + i);
        object.InformMACAddress(true, address);
        object.InformMonitorsPortMode(true);
        runtime.Drain();
        QCOMPARE(model.Count(0x1000), 0);
        const auto second = model.ReceivedWithMethod(0x1001);
        QCOMPARE(second.size(), std::size_t(1));
        QCOMPARE(second[0].GetLength(), UWORD(6));
        for (UWORD i = 0; i < 6; ++i)
            QCOMPARE(second[0].GetUBYTE(i), UBYTE(0xA0 + i));
        QCOMPARE(model.ReceivedWithMethod(0x1002).at(0).GetUBYTE(0), UBYTE(1));
        // Without an owner received values are dropped quietly.
        runtime.Post(vxtest::MakeMessage(object.GetHandle(), 0x1000, { 1, 2, 3, 4, 5, 6 }));
        runtime.Drain();
    }
};

VX_TEST_CLASS(tst_QuorlMACAddressNetObject)

} // namespace tst_quorlmacaddressnetobject

#include "tst_quorlmacaddressnetobject.moc"
