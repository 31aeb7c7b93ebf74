/*
 * Drives the device manager through a fake link, and the master node with its driver through a
 * scripted USB port, and checks the bytes that come out. In the manager tests a device frame goes
 * in through Deliver, the manager queues its answers, and Flush polls until they have been sent to
 * the link, where they are recorded. In the driver tests messages or direct calls change the
 * settings, then a service pass writes frames to the port and a tick informs subscribers. A frame
 * sent stays on the awaiting list until its confirmation arrives, so queue and list are checked
 * separately.
 */
#include "model/devices/analogueinputparameters.h"
#include "model/devices/quorldevicemanager.h"
#include "model/devices/quorlmasternode.h"
#include "model/devices/quorlmasternodedriver.h"
#include "model/devices/usbmanager.h"
#include "net/records/quorlmasternodeparameters.h"
#include "net/files/batterybackedsrammanager.h"
#include "support/devices/scriptedusbport.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace tst_quorl {

using vxtest::cRecordingProbe;
using vxtest::cReportCapture;
using vxtest::cScriptedUSBPort;

// Copies by length and not as a C string, since payloads contain zero bytes.
QByteArray Payload(const cVXNetMessage& message)
{
    return QByteArray(reinterpret_cast<const char*>(message.GetPayloadPointer(0)), message.GetLength());
}

// Adjacent literals are joined before this call, so callers can split a frame into its fields
// without changing its bytes.
QByteArray Hex(const char* hex)
{
    return QByteArray::fromHex(hex);
}

// Takes only the first mLength bytes of the frame buffer, so unused space behind them does not
// enter a comparison.
QByteArray Frame(const sQuorlMessage& message)
{
    return QByteArray(reinterpret_cast<const char*>(message.mFrame.data()), message.mLength);
}

// The port as the device manager sees it: links up, frames recorded.
class cFakeLink : public cQuorlLinkPort
{
public:
    void SendQuorlMessage(const sQuorlMessage& message) override { mSent.append(Frame(message)); }
    bool IsPortOpen() const override { return mOpen; }
    // Link 0 follows mLink0, link 2 is up and other links are down.
    bool IsLinkUp(int link) const override { return link == 0 ? mLink0 : link == 2; }
    UBYTE GetLinkMaskByte(int index) const override { return index == 0 ? 0x5A : 0; }
    UBYTE GetLinkConfiguration() const override { return 1; }
    // Gives each port its own value, for example 0x10A for port 10, so that words in a frame can
    // be told apart.
    UWORD GetPreampControlWord(UBYTE port) const override { return static_cast<UWORD>(0x100 + port); }
    void RequestLinkRead() override { ++mLinkReads; }
    // The bytes are copied, so the recorded address does not depend on the caller's buffer
    // afterwards.
    void SetLastConfiguredMAC(const UBYTE* mac) override { mLastMAC = QByteArray(reinterpret_cast<const char*>(mac), 6); }
    void DeviceStatusChanged(int slot) override { mChanged.append(slot); }

    bool mOpen = true;
    bool mLink0 = true;
    QList<QByteArray> mSent;
    int mLinkReads = 0;
    QByteArray mLastMAC;
    QList<int> mChanged;
};

// Hands a frame from a device to the manager as the port would: the length first, then the frame
// after the read request.
void Deliver(cQuorlDeviceManager& manager, const QByteArray& frame)
{
    // The data starts at index 1, which leaves room for a frame of at most 25 bytes.
    UBYTE buffer[26] = {};
    buffer[1] = static_cast<UBYTE>(frame.size());
    manager.Receive(buffer);
    // The manager has to be polled between the two receptions, because this is where it asks for
    // the frame whose length it was just given. A failed check returns from this helper only, so
    // the calling test runs on although it is marked as failed.
    QVERIFY(manager.SetupUSBMessageIfRequired(false)); // the read request
    std::fill(std::begin(buffer), std::end(buffer), UBYTE(0));
    std::copy(frame.begin(), frame.end(), buffer + 1);
    manager.Receive(buffer);
}

// Builds 14 bytes: four of header, six of MAC address, then type, firmware major and minor, and
// port. The leading 0x0d is the number of bytes that follow it, 13.
QByteArray DiscoveryReply(const QByteArray& mac, UBYTE type, UBYTE major, UBYTE minor, UBYTE port)
{
    QByteArray frame = Hex("0dff000c");
    frame += mac;
    frame += char(type);
    frame += char(major);
    frame += char(minor);
    frame += char(port);
    return frame;
}

// Sends everything queued; returns the commands of the frames sent.
QList<int> Flush(cQuorlDeviceManager& manager, cFakeLink& link)
{
    // Earlier frames are dropped first, so afterwards mSent holds just the frames of this call.
    link.mSent.clear();
    // The call in the condition does the work, and the loop ends when it returns false because
    // nothing is left to send.
    while (manager.SetupUSBMessageIfRequired(false)) {
    }
    // The command is byte 3 of a frame. A frame too short to have one is listed as -1, so it shows
    // up in a comparison and is not read past its end.
    QList<int> commands;
    for (const QByteArray& frame : link.mSent)
        commands.append(frame.size() > 3 ? UBYTE(frame[3]) : -1);
    return commands;
}

class tst_quorl : public QObject
{
    Q_OBJECT

private:
    // Holds the SRAM file of the settings test; the directory is removed together with the test
    // object.
    QTemporaryDir mDir;

private slots:
    // The slot depends on both type and port: type 1 lands in slot 1 on port 1 but in slot 3 on
    // port 2. Position is a value of its own, 2 for slot 3 and 0 in the other rows.
    void discoveryRepliesFindTheirSlot_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("position");
        QTest::newRow("stage box on the Quorl port") << 0 << 1 << 0 << 0;
        QTest::newRow("expander type 1 on the Quorl port") << 1 << 1 << 1 << 0;
        QTest::newRow("type 1 on the expander port") << 1 << 2 << 3 << 2;
        QTest::newRow("type 2 on the Quorl port") << 2 << 1 << 0 << 0;
    }

    void discoveryRepliesFindTheirSlot()
    {
        QFETCH(int, type);
        QFETCH(int, port);
        QFETCH(int, slot);
        QFETCH(int, position);
        cFakeLink link;
        cQuorlDeviceManager manager(&link);
        cReportCapture reports;
        // Firmware 1.37 is accepted as it is, so the configuration follows. With 1.36 the manager
        // would start an update instead.
        Deliver(manager, DiscoveryReply(Hex("001122334455"), UBYTE(type), 1, 37, UBYTE(port)));
        const sQuorlDeviceStatus device = manager.GetDeviceStatus(slot);
        QVERIFY(device.mPresent);
        QCOMPARE(int(device.mDeviceType), type);
        QCOMPARE(int(device.mAssignedId), slot);
        QCOMPARE(int(device.mPosition), position);
        // The status keeps the address in reverse byte order, while the link is given it in the
        // order of the frame.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(device.mMACAddress), 6), Hex("554433221100"));
        QCOMPARE(link.mChanged.first(), slot);
        QCOMPARE(link.mLastMAC, Hex("001122334455"));
        QVERIFY(reports.Events().join('\n').contains(
            QStringLiteral("%1, MAC Address: 00:11:22:33:44:55").arg(cQuorlDeviceManager::GetDeviceType(UBYTE(type)).mName)));
        // Assign ID first, then the configuration; the same MAC again is handled once.
        const QList<int> commands = Flush(manager, link);
        QCOMPARE(commands.first(), int(cQuorlDeviceManager::CMD_ASSIGN_ID));
        // 0x0a counts the ten bytes that follow, 01 is the first sequence number and 03 the
        // command. The MAC address as received and the assigned slot come after them.
        QCOMPARE(link.mSent.first(), Hex("0aff0103001122334455") + char(slot));
        QVERIFY(commands.contains(cQuorlDeviceManager::CMD_SET_DEVICE_CONFIG));
        Deliver(manager, DiscoveryReply(Hex("001122334455"), UBYTE(type), 1, 37, UBYTE(port)));
        // Nothing at all may be queued for the repeated reply, neither a new ID nor another
        // configuration.
        QVERIFY(Flush(manager, link).isEmpty());
    }

    void aSecondStageBoxIsRefusedAndOldFirmwareIsUpdated()
    {
        cFakeLink link;
        cQuorlDeviceManager manager(&link);
        cReportCapture reports;
        // Two boxes of type 0 report the same port with different MAC addresses, so the second is
        // a new device and not a repeated reply.
        Deliver(manager, DiscoveryReply(Hex("0a0000000001"), 0, 1, 37, 1));
        Deliver(manager, DiscoveryReply(Hex("0a0000000002"), 0, 1, 37, 1));
        QVERIFY(reports.HasError(QStringLiteral("Device Dravo-QN5307 cannot be plugged in here. Please consult "
                                                "documentation for valid system configurations.")));
        // The refused box must not be moved on to the next slot either.
        QVERIFY(!manager.GetDeviceStatus(1).mPresent);

        // Firmware 1.36: an update instead of the configuration.
        cQuorlDeviceManager fresh(&link);
        Deliver(fresh, DiscoveryReply(Hex("0b0000000003"), 0, 1, 36, 1));
        QVERIFY(fresh.IsUpdating());
        QCOMPARE(fresh.GetDeviceStatus(0).mFirmwareUpdateState, ULONG(1));
        // The ID is still assigned before the update starts; only the configuration is left out.
        QCOMPARE(Flush(fresh, link), (QList<int> { cQuorlDeviceManager::CMD_ASSIGN_ID,
                                                    cQuorlDeviceManager::CMD_ENTER_UPDATE_MODE }));
        const QByteArray enter = link.mSent.last();
        // Its confirmation starts the data at 0x40000, bit-reversed bytes of the device image.
        QByteArray confirmation = Hex("040000") + char(cQuorlDeviceManager::CMD_CONFIRMATION) + char(0);
        // Byte 2 is the sequence number. The confirmation has to carry that of the frame it
        // answers, otherwise it cannot be matched to the entry on the awaiting list.
        confirmation[2] = enter[2];
        Deliver(fresh, confirmation);
        QCOMPARE(fresh.GetKeepAlivePeriod(), UBYTE(1));
        QCOMPARE(fresh.GetAwaitingCount(), std::size_t(1)); // the Assign ID
        const QList<int> data = Flush(fresh, link);
        // Flush polls until the manager has nothing more to send, yet only two blocks go out with
        // most of the image still to come. The rest is held back while these two are unanswered.
        QCOMPARE(data, (QList<int> { cQuorlDeviceManager::CMD_UPDATE_DATA, cQuorlDeviceManager::CMD_UPDATE_DATA }));
        QCOMPARE(link.mSent.at(0).size(), 25);
        // Bytes 3 to 8 are the command, two further bytes and a three-byte address. The address
        // moves from 0x040000 to 0x040010, so a block carries 16 bytes: 3 + 6 + 16 makes the frame
        // size of 25.
        QCOMPARE(link.mSent.at(0).mid(3, 6), Hex("060002040000"));
        QCOMPARE(link.mSent.at(1).mid(3, 6), Hex("060002040010"));
        // Two blocks of 16 bytes have been taken from the image, which leaves 138432.
        QCOMPARE(fresh.GetUpdateBytesRemaining(), ULONG(138464 - 32));
    }

    // Sends 256 messages and notes the number each was given. Numbering starts at 1, so message
    // 254 gets 254, message 255 gets 0 and message 256 gets 1 again.
    void sequenceNumbersSkip255()
    {
        cFakeLink link;
        cQuorlDeviceManager manager(&link);
        QList<int> sequences;
        for (int i = 0; i < 256; ++i) {
            manager.SendSetDeviceConfig(0, 4, 0);
            // The flush at the end of each round empties the queue, so its front is the message
            // just added.
            QVERIFY(manager.GetQueue().size() == 1);
            sequences.append(manager.GetQueue().front().Sequence());
            Flush(manager, link);
        }
        QCOMPARE(sequences.first(), 1);
        QCOMPARE(sequences.at(253), 254);
        QCOMPARE(sequences.at(254), 0);
        QCOMPARE(sequences.at(255), 1);
    }

    // Queues 70 messages with a different second argument in each. The first 64 are taken and the
    // other six are refused with a report. Once sent, the 64 are unconfirmed and so all sit on the
    // awaiting list.
    void aQueueAndTheAwaitingListStayBounded()
    {
        cFakeLink link;
        cQuorlDeviceManager manager(&link);
        cReportCapture reports;
        for (int i = 0; i < 70; ++i)
            manager.SendSetDeviceConfig(UBYTE(i % 4), UBYTE(i), 0);
        QCOMPARE(manager.GetQueueSize(), std::size_t(64));
        QVERIFY(reports.HasError(QStringLiteral("mQuorlMessageQueue is full with 64 elements.")));
        Flush(manager, link);
        QCOMPARE(manager.GetAwaitingCount(), std::size_t(64));

        // Without a device nothing is queued.
        link.mOpen = false;
        // Both managers share the link, so it is marked closed before this one is built. The polls
        // pass true, unlike those in Flush, and still must neither send nor queue anything.
        cQuorlDeviceManager closed(&link);
        for (int poll = 0; poll < 30; ++poll)
            QVERIFY(!closed.SetupUSBMessageIfRequired(true));
        QCOMPARE(closed.GetQueueSize(), std::size_t(0));
    }

    // Each declared parameter answers a new subscriber with the value of its kind: one byte a
    // mask byte or the configuration, six a MAC address, four the link states and twenty a slot's
    // status; the last declared parameter is the node's last.
    void declaredParametersAreTheMasterNodes()
    {
        vxtest::cTestRuntime runtime;
        cScriptedUSBPort* port = nullptr;
        // MakeManager also hands back the scripted port through its second argument, so a test can
        // set register values and read the recorded frames.
        auto manager = cScriptedUSBPort::MakeManager("/dev/vx_usb_dsp", &port);
        cQuorlMasterNodeDriver driver(manager.get(), nullptr);
        cQuorlMasterNode& node = *driver.GetMasterNode();
        using declared = sQuorlMasterNodeParameters;
        QCOMPARE(QByteArray(node.GetObjectName()), QByteArray(declared::kObjectName));
        // Parameters are numbered from 0, so the count is one more than the last index.
        QCOMPARE(int(node.GetNumberOfParameters()), int(declared::P_LAST + 1));
        // Pairs each parameter index with the payload size expected for it, in ascending order, so
        // the last entry has to be P_LAST.
        QList<QPair<int, int>> sizes;
        for (int mask = 0; mask < declared::kNumberOfMaskBytes; ++mask)
            sizes.append({ declared::P_LINK_MASK_FIRST + mask, 1 });
        sizes.append({ declared::P_CONFIGURATION, 1 });
        sizes.append({ declared::P_QUORL_PORT_MAC, 6 });
        sizes.append({ declared::P_EXPANDER_PORT_MAC, 6 });
        sizes.append({ declared::P_LINK_STATES, 4 });
        for (int slot = 0; slot < declared::kNumberOfDeviceSlots; ++slot)
            sizes.append({ declared::P_DEVICE_STATUS_FIRST + slot, cQuorlMasterNode::kDeviceStatusLength });
        QCOMPARE(sizes.last().first, int(declared::P_LAST));
        cRecordingProbe late("Late", 12);
        for (const auto& [parameter, size] : sizes) {
            const auto method = static_cast<UWORD>(MethodOf(cParameterIndex(parameter)));
            // The last argument of 1 asks for the current value on subscription, so no write is
            // needed to see the size.
            runtime.Subscribe(node, method, late, method, 1);
            QCOMPARE(late.ReceivedWithMethod(method).size(), std::size_t(1));
            QCOMPARE(int(late.ReceivedWithMethod(method).at(0).GetLength()), size);
        }
    }

    // A report of the hardware that repeats the state the page holds tells it nothing.
    void aRepeatedReportIsNotToldAgain_data()
    {
        // The report number selects which Mark function is called. Both MAC rows use report 2,
        // because one call marks both addresses.
        QTest::addColumn<int>("report");
        QTest::addColumn<int>("parameter");
        QTest::newRow("device status") << 0 << int(sQuorlMasterNodeParameters::P_DEVICE_STATUS_FIRST + 1);
        QTest::newRow("link states") << 1 << int(sQuorlMasterNodeParameters::P_LINK_STATES);
        QTest::newRow("Quorl port MAC") << 2 << int(sQuorlMasterNodeParameters::P_QUORL_PORT_MAC);
        QTest::newRow("expander port MAC") << 2 << int(sQuorlMasterNodeParameters::P_EXPANDER_PORT_MAC);
    }

    void aRepeatedReportIsNotToldAgain()
    {
        QFETCH(int, report);
        QFETCH(int, parameter);
        vxtest::cTestRuntime runtime;
        cScriptedUSBPort* port = nullptr;
        auto manager = cScriptedUSBPort::MakeManager("/dev/vx_usb_dsp", &port);
        cQuorlMasterNodeDriver driver(manager.get(), nullptr);
        cQuorlMasterNode& node = *driver.GetMasterNode();
        cRecordingProbe page("Page", 12);
        const auto method = static_cast<UWORD>(MethodOf(cParameterIndex(parameter)));
        // The subscription itself delivers the value once, which gives the page the state that the
        // reports then repeat.
        runtime.Subscribe(node, method, page, method, 1);
        QCOMPARE(page.Count(method), 1);
        // Marking alone informs nobody; the tick does. Two rounds are run to see that neither the
        // first report nor a later one repeats the value.
        for (int pass = 0; pass < 2; ++pass) {
            if (report == 0)
                node.MarkDeviceChanged(1);
            else if (report == 1)
                node.MarkLinkStatesChanged();
            else
                node.MarkMACsChanged();
            runtime.TickPass();
        }
        // Still the one message from the subscription.
        QCOMPARE(page.Count(method), 1);
    }

    void theMasterNodeStoresItsSettings()
    {
        vxtest::cTestRuntime runtime;
        cBatteryBackedSRAMManager sram(mDir.filePath(QStringLiteral("MasterNode")), 64, false);
        cScriptedUSBPort* port = nullptr;
        auto manager = cScriptedUSBPort::MakeManager("/dev/vx_usb_dsp", &port);
        cQuorlMasterNodeDriver driver(manager.get(), &sram);
        cQuorlMasterNode& node = *driver.GetMasterNode();
        QCOMPARE(QByteArray(node.GetObjectName()), QByteArray("Quorl Master Node"));
        cRecordingProbe page("Page", 12);
        cRecordingProbe requester("Requester");
        // Subscribes without asking for the current value, so the first message on 0x1004 is the
        // one caused by the write below.
        runtime.Subscribe(node, 0x1004, page, 0x1004);
        runtime.Post(vxtest::MakeMessage(node.GetHandle(), M_ALL_GET_CURRENT_STORE, {}, requester.GetHandle()));
        runtime.Drain();
        // The first-use record: version 2, three mask bytes of 0 and configuration 1.
        QCOMPARE(Payload(requester.ReceivedWithMethod(M_REPLY_OK).at(0)), Hex("0200000001"));

        // A MAC address: informed as received (a longer payload cut to its six bytes, reported), stored
        // reversed and written to the port's flash.
        cReportCapture cutReports;
        runtime.Post(vxtest::MakeMessage(node.GetHandle(), 0x1004, { 1, 2, 3, 4, 5, 6, 7, 8 }));
        runtime.Drain();
        QCOMPARE(Payload(page.ReceivedWithMethod(0x1004).at(0)), Hex("010203040506"));
        QVERIFY(cutReports.HasError(QStringLiteral("parameter 0x1004 takes 6 bytes, got 8; cut")));
        QCOMPARE(driver.GetPortMACAddress(0), (std::array<UBYTE, 6> { 6, 5, 4, 3, 2, 1 }));
        cRecordingProbe late("Late", 12);
        runtime.Subscribe(node, 0x1004, late, 0x1004, 1);
        QCOMPARE(Payload(late.ReceivedWithMethod(0x1004).at(0)), Hex("060504030201"));
        // Drops what was recorded so far, so that index 0 is the first frame of the service pass.
        port->ClearRecords();
        manager->ServiceDrivers();
        const QList<QByteArray> frames = port->Frames();
        // Checked before the frames are read by index, since index 3 needs at least four of them.
        QVERIFY(frames.size() >= 4);
        // The first two bytes are the length of the whole frame: 0x000c is 12 here and 0x000d is
        // 13 in the next.
        QCOMPARE(frames.at(0), Hex("000c020000000213110080" "06"));
        QCOMPARE(frames.at(1), Hex("000d020000000313110080" "0100"));
        // This frame is 0x1a = 26 bytes long. The first 20 are compared, up to the end of the
        // changed address, which is in its stored, reversed order.
        QCOMPARE(frames.at(3).left(20), Hex("001a020000001013110080" "020000" "060504030201"));
        QCOMPARE(port->Pauses(), (std::vector<ULONG> { 5, 5, 5 }));
        // The MAC block is read again (zeros here) and informed at the next tick.
        page.Clear();
        runtime.TickPass();
        QCOMPARE(Payload(page.ReceivedWithMethod(0x1004).at(0)), Hex("000000000000"));

        // Version 1 changes mask byte 0 only; another version nothing; a short record nothing.
        cReportCapture reports;
        runtime.Post(vxtest::MakeMessage(node.GetHandle(), M_ALL_SET_CURRENT_STORE, { 2, 7, 8, 9, 0 }));
        // A version 1 record needs only its version and one mask byte, so two bytes are enough
        // here, while a version 2 record of four bytes is too short.
        runtime.Post(vxtest::MakeMessage(node.GetHandle(), M_ALL_SET_CURRENT_STORE, { 1, 0x11 }));
        runtime.Post(vxtest::MakeMessage(node.GetHandle(), M_ALL_SET_CURRENT_STORE, { 3, 0, 0, 0, 0 }));
        runtime.Post(vxtest::MakeMessage(node.GetHandle(), M_ALL_SET_CURRENT_STORE, { 2, 1, 1, 1 }));
        runtime.Drain();
        QVERIFY(reports.HasError(QStringLiteral("Mismatched version numbers")));
        // Mask byte 0 went from 7 to 0x11 with the version 1 record. Byte 1 still has the 8 of the
        // first record, so neither of the last two records was applied.
        QCOMPARE(node.GetMaskByte(0), UBYTE(0x11));
        QCOMPARE(node.GetMaskByte(1), UBYTE(8));
        QCOMPARE(node.GetConfigurationByte(), UBYTE(0));
        QCOMPARE(driver.GetLinkMaskByte(0), UBYTE(0x11));
        // The configuration byte is kept as it comes and handed to the driver (its devices take
        // it as their configuration item).
        runtime.Post(vxtest::MakeMessage(node.GetHandle(), M_ALL_SET_CURRENT_STORE, { 2, 0x11, 8, 9, 3 }));
        runtime.Drain();
        QCOMPARE(node.GetConfigurationByte(), UBYTE(3));
        QCOMPARE(driver.GetLinkConfiguration(), UBYTE(3));
        // Slot 2 is never filled.
        QCOMPARE(node.DeviceStatusBytes(2)[7], UBYTE(0));
    }

    void aPreampChangeSendsTheSettingsOfItsBank()
    {
        vxtest::cTestRuntime runtime;
        cScriptedUSBPort* port = nullptr;
        auto manager = cScriptedUSBPort::MakeManager("/dev/vx_usb_dsp", &port);
        port->SetDefaultRegisterValue(0xFF); // the port FPGA reports ready and done
        cQuorlMasterNodeDriver driver(manager.get(), nullptr);
        QVERIFY(driver.IsFPGAReady());
        // The 48 analogue inputs pushed their first-use settings: +27 dB, pad and phantom power off.
        QCOMPARE(driver.ControlWord(10), UWORD(0x0810));
        cAnalogueInput* input = driver.GetAnalogueInput(10);
        QVERIFY(input != nullptr);
        QCOMPARE(QString::fromLatin1(input->GetObjectName()), QStringLiteral("Remote Quorl Analogue Input, Number 11"));
        // Every input carries the declared name, and the declared count is the driver's.
        for (int index = 0; index < sAnalogueInputParameters::kNumberOfRemoteInputs; ++index) {
            char name[64];
            sAnalogueInputParameters::RemoteName(name, sizeof name, index);
            QVERIFY(driver.GetAnalogueInput(UBYTE(index)) != nullptr);
            QCOMPARE(QByteArray(driver.GetAnalogueInput(UBYTE(index))->GetObjectName()), QByteArray(name));
        }
        {
            vxtest::cReportCapture reports;
            // The remote inputs are 0 to 47, so 48 is the first index past the end.
            QVERIFY(driver.GetAnalogueInput(48) == nullptr);
            QVERIFY(reports.HasError(QStringLiteral("Invalid Port Number 48")));
        }

        // +28 dB on remote preamp 10 through its input: only the gain bits change; bank 1
        // (preamps 15 down to 8).
        driver.SetInputGain(10, 0x1C00);
        // The call goes to the driver, but the input has to hold the new gain too, or the two
        // would disagree: 0x1C00 / 256 = 28 dB.
        QCOMPARE(input->GetGain(), SWORD(0x1C00));
        QCOMPARE(driver.ControlWord(10), UWORD(0x0410));
        // The manager is reached only through the function passed in. It returns a copy of the
        // queue, so the frames can be examined after the call has ended.
        const std::deque<sQuorlMessage> queue = driver.WithDeviceManager([](cQuorlDeviceManager& devices) {
            return devices.GetQueue();
        });
        // Only the gain change is waiting; the first-use settings of the inputs left no message in
        // the queue.
        QCOMPARE(int(queue.size()), 1);
        const QByteArray frame = Frame(queue.front());
        // Three header bytes, the command, the bank and eight control words of two bytes: 5 + 16 =
        // 21.
        QCOMPARE(frame.size(), 21);
        QCOMPARE(UBYTE(frame[3]), UBYTE(cQuorlDeviceManager::CMD_MIC_PRE_SETTINGS));
        QCOMPARE(UBYTE(frame[4]), UBYTE(1));
        // The words run from preamp 15 down to 8, so preamp 10 is at position 15 - 10 = 5, the
        // sixth word. It holds the new 0x0410 while its neighbours keep 0x0810.
        QCOMPARE(frame.mid(5), Hex("0810081008100810" "0810" "0410" "08100810"));
        // The next service pass reads the port's MAC block and carries the message to the port in
        // a USB frame (a write request ends in AA); the reply is then read at its length + 1.
        port->ClearRecords();
        manager->ServiceDrivers();
        QCOMPARE(driver.GetState(), UBYTE(cQuorlMasterNodeDriver::STATE_PROTOCOL));
        // The wrapping adds ten bytes in front and one behind: 10 + 21 + 1 = 32, the 0x0020 at the
        // start.
        QCOMPARE(port->Frames(), QList<QByteArray> { Hex("00200200000016140400") + frame + Hex("aa") });
        QCOMPARE(driver.GetReadLength(), ULONG(22));

        // Pad and phantom power set their bits; another change of the bank rewrites the queued
        // message instead of adding one; ports above 47 are ignored; gains clamp to 0 .. +60 dB.
        driver.SetPad(10, true);
        driver.SetPhantomPower(10, true);
        // 0x0410 for the gain, plus 4 for the pad and 2 for phantom power.
        QCOMPARE(driver.ControlWord(10), UWORD(0x0416));
        QVERIFY(driver.GetPad(10) && driver.GetPhantomPower(10));
        driver.SetGain(48, 0);
        // The gain message left the queue with the service pass. The pad change queued a new one,
        // phantom power rewrote it, and port 48 added nothing.
        QCOMPARE(driver.WithDeviceManager([](cQuorlDeviceManager& devices) { return devices.GetQueueSize(); }),
                 std::size_t(1));
        // The low three bits of the given word survive: 7 stays 7 when a gain below 0 dB adds no
        // bits. The next two lines show +61 dB held to +60 dB and the half dB dropped.
        QCOMPARE(cQuorlMasterNodeDriver::ControlWordWithGain(7, -0x300), UWORD(7));
        QCOMPARE(cQuorlMasterNodeDriver::ControlWordWithGain(0, 0x3D00), UWORD(0x82A8));
        QCOMPARE(cQuorlMasterNodeDriver::ControlWordWithGain(0, 0x1B80), UWORD(0x0810));
    }

    // Uses a plain manager in place of the scripted one. Sixty ticks must leave the queue empty,
    // so messages cannot pile up while there is no device to take them.
    void withTheNullPortNothingIsQueued()
    {
        vxtest::cTestRuntime runtime;
        cUSBManager manager("/dev/vx_usb_dsp");
        cQuorlMasterNodeDriver driver(&manager, nullptr);
        for (int tick = 0; tick < 60; ++tick)
            manager.TimerTick();
        QCOMPARE(driver.WithDeviceManager([](cQuorlDeviceManager& devices) { return devices.GetQueueSize(); }),
                 std::size_t(0));
    }
};

VX_TEST_CLASS(tst_quorl)

} // namespace tst_quorl

#include "tst_quorl.moc"
