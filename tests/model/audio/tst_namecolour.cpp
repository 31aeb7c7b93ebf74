/*
 * Checks how channel names, channel colours and the two global meter types are stored, told to
 * subscribers, recalled from store records and kept over a restart. sObjectRig sends messages as
 * one probe, the writer, and listens with a second one, so a test can tell what the writer hears
 * from what others hear. Names come first in a manager's parameters and colours follow: with 16
 * channels, parameter 3 is the name of channel 3 and parameter 16 + 4 the colour of channel 4. The
 * expected first values follow from the constructor arguments and the channel number, so changing
 * a constructor call changes the expectations.
 */
#include "model/audio/meteringsourcesglobal.h"
#include "model/audio/namecolourmanager.h"
#include "net/files/batterybackedsrammanager.h"
#include "net/services/datafolders.h"
#include "support/nettesthelpers.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"

#include <QTest>
#include <cstring>

namespace tst_namecolour {

using vxtest::cRecordingProbe;
using vxtest::cReportCapture;

// The + 1 takes the closing NUL along, as a name is sent as a C string. strlen stops at the first
// NUL, so a payload with bytes after it has to be built in another way.
std::vector<UBYTE> Text(const char* text)
{
    return std::vector<UBYTE>(text, text + std::strlen(text) + 1);
}

// Copies by length and not up to a NUL, so padding counts in a comparison. This is why expected
// names are written with an explicit size, such as 9 for eight characters and the NUL.
QByteArray Payload(const cVXNetMessage& message)
{
    return QByteArray(reinterpret_cast<const char*>(message.GetPayloadPointer(0)), message.GetLength());
}

// One object on the router with a sender and a watcher of its parameters.
struct sObjectRig
{
    // The sender's handle goes into the message as its origin, which is how the writer can be left
    // out when a change is told. Drain then delivers the message and its consequences before the
    // caller checks them.
    void Send(const cNetObject& to, UWORD method, const std::vector<UBYTE>& payload)
    {
        runtime.Post(vxtest::MakeMessage(to.GetHandle(), method, payload, sender.GetHandle()));
        runtime.Drain();
    }
    // The watcher gets its messages under the number of the method it watches, so they can be
    // looked up by that same number.
    void Watch(const cNetObject& object, UWORD method) { runtime.Subscribe(object, method, watcher, method); }
    // A store record of a manager of `channels` channels with every name and colour given.
    static std::vector<UBYTE> Record(int channels, const char* name, UBYTE colour, UBYTE version = 2)
    {
        // The layout is a version byte, nine bytes for each name, then one byte for each colour.
        // For 48 channels that makes 1 + 480 = 481 bytes, with the colours from offset 1 + 9 x 48
        // = 433 on.
        std::vector<UBYTE> record(std::size_t(1 + 10 * channels), 0);
        record[0] = version;
        for (int channel = 0; channel < channels; ++channel) {
            // strncpy writes at most eight characters, and the vector is filled with zeros, so the
            // ninth byte of a name stays NUL even when the name is cut.
            std::strncpy(reinterpret_cast<char*>(&record[std::size_t(1 + 9 * channel)]), name, 8);
            record[std::size_t(1 + 9 * channels + channel)] = colour;
        }
        return record;
    }

    // Declared before the probes, so the runtime exists before them and is destroyed after them.
    vxtest::cTestRuntime runtime;
    cRecordingProbe sender { "Sender", 0x200 };
    cRecordingProbe watcher { "Watcher", 0x200 };
};

class tst_namecolour : public QObject
{
    Q_OBJECT

private slots:
    void freshMemoryNamesTheChannelsByNumberAndARestartKeepsTheNames()
    {
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        // Each pass is one run of the console on the same file: both objects are destroyed at the
        // end of the pass, the name manager before the memory it uses, and the second pass reads
        // what the first one set.
        for (int run = 0; run < 2; ++run) {
            cBatteryBackedSRAMManager sram(GetAudioCoreSRAMFile(), 0x1000, false);
            cNameColourManager inputs("Input Channel Name Colour Manager", 48, 2, "", &sram, 1);
            QCOMPARE(QByteArray(inputs.GetName(47)), QByteArray("48"));
            // Without stored data a channel is named by its number counted from 1, so index 1 is
            // "2", and has the colour given to the constructor, here 2.
            QCOMPARE(QByteArray(inputs.GetName(1)), run == 0 ? QByteArray("2") : QByteArray("Kick"));
            QCOMPARE(int(inputs.GetColour(0)), run == 0 ? 2 : 7);
            QCOMPARE(QByteArray(inputs.GetName(0)), QByteArray("1"));
            // Index 48 is one past the last channel and gives a null pointer, not an empty name.
            QVERIFY(!inputs.GetName(48));
            // Set after the checks, so the first pass sees fresh memory and the second one "Kick"
            // and 7. Channel 0 keeps its name and gets a new colour, which shows that the two are
            // stored separately.
            inputs.SetName(1, "Kick");
            inputs.SetColour(0, 7);
        }
    }

    void aNameIsStoredAsEightCharactersAndInformedAsStored()
    {
        sObjectRig rig;
        cNameColourManager dcas("DCA Channel Name Colour Manager", 16, 1, "", nullptr, 1);
        rig.Watch(dcas, MethodOf(cParameterIndex(3)));
        rig.Send(dcas, MethodOf(cParameterIndex(3)), Text("Backing Vox"));
        // The cut is by count alone: the eighth character is the space, and it is kept.
        QCOMPARE(QByteArray(dcas.GetName(3)), QByteArray("Backing "));
        const std::vector<cVXNetMessage> informed = rig.watcher.ReceivedWithMethod(MethodOf(cParameterIndex(3)));
        QCOMPARE(int(informed.size()), 1);
        // What is told is always the full nine-byte field of this name: eight characters and the
        // NUL, not the twelve bytes sent.
        QCOMPARE(Payload(informed[0]), QByteArray("Backing \0", 9));
        // A name without its NUL, and one shorter than its buffer, end where the payload ends.
        rig.Send(dcas, MethodOf(cParameterIndex(4)), { 'V', 'o', 'x' });
        QCOMPARE(QByteArray(dcas.GetName(4)), QByteArray("Vox"));
        // Colours are bytes; an empty message is refused.
        cReportCapture reports;
        // Method numbers run on with the parameter index, so the method of parameter 16 plus 4 is
        // the colour of channel 4.
        rig.Send(dcas, MethodOf(cParameterIndex(16)) + 4, {});
        QVERIFY(reports.HasError(QStringLiteral("empty message")));
        rig.Send(dcas, MethodOf(cParameterIndex(16)) + 4, { 5 });
        QCOMPARE(int(dcas.GetColour(4)), 5);
    }

    // A colour is stored as it comes, from a peer or in a store record, also a number the palette
    // has no colour for: told the other subscribers (a recall tells everybody), the writer nothing.
    void aColourIsStoredAsItComes_data()
    {
        QTest::addColumn<bool>("recall");
        QTest::addColumn<int>("colour");
        // The colour at the start is 1, the constructor's value, and no row uses it: writing the
        // colour already there would be no change to tell.
        QTest::newRow("write 9") << false << 9;
        QTest::newRow("write 255") << false << 255;
        QTest::newRow("write 3") << false << 3;
        QTest::newRow("recall 9") << true << 9;
        QTest::newRow("recall 255") << true << 255;
    }
    void aColourIsStoredAsItComes()
    {
        QFETCH(bool, recall);
        QFETCH(int, colour);
        sObjectRig rig;
        cNameColourManager dcas("DCA Channel Name Colour Manager", 16, 1, "", nullptr, 1);
        const UWORD method = MethodOf(cParameterIndex(16)) + 2;
        rig.Watch(dcas, method);
        // The writer subscribes as well. Without this its count of 0 after a write would only mean
        // that it had not asked.
        rig.runtime.Subscribe(dcas, method, rig.sender, method);
        cReportCapture reports;
        if (recall)
            rig.Send(dcas, M_ALL_SET_CURRENT_STORE, sObjectRig::Record(16, "Scene", UBYTE(colour)));
        else
            rig.Send(dcas, method, { UBYTE(colour) });
        QCOMPARE(int(dcas.GetColour(2)), colour);
        // char(255) and the byte 255 have the same bits, so the comparison holds whether char is
        // signed or not.
        QCOMPARE(Payload(rig.watcher.ReceivedWithMethod(method).at(0)), QByteArray(1, char(colour)));
        QCOMPARE(rig.watcher.Count(method), 1);
        QCOMPARE(rig.sender.Count(method), recall ? 1 : 0);
        QVERIFY(reports.Errors().empty());
        // A new link is answered the stored number.
        cRecordingProbe link("Link", 0x200);
        // The last argument asks for the present value at once, so the new link gets an answer
        // without a change taking place.
        rig.runtime.Subscribe(dcas, method, link, method, 1);
        QCOMPARE(Payload(link.ReceivedWithMethod(method).at(0)), QByteArray(1, char(colour)));
    }

    // A name with a control character (from a peer, a page or a store record) is refused with a
    // report: the channel keeps its name and nobody is told the refused one.
    void aNameWithAControlCharacterIsRefused_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("start of heading") << QByteArray("\x01Kick");
        // The literal is split because a hex escape takes in all hex digits that follow: "\x02ck"
        // would read the c as part of the number. The other rows go on with a character that is no
        // hex digit.
        QTest::newRow("start of text") << QByteArray("Ki\x02" "ck");
        QTest::newRow("line feed") << QByteArray("Kick\nSn");
        QTest::newRow("carriage return") << QByteArray("Kick\r");
        QTest::newRow("escape sequence") << QByteArray("\x1b[31mRed");
        QTest::newRow("delete") << QByteArray("Kick\x7f");
        QTest::newRow("latin-1 control") << QByteArray("Kick\x85");
    }
    void aNameWithAControlCharacterIsRefused()
    {
        QFETCH(QByteArray, name);
        sObjectRig rig;
        cNameColourManager inputs("Input Channel Name Colour Manager", 48, 2, "", nullptr, 1);
        rig.Watch(inputs, MethodOf(cParameterIndex(5)));
        cReportCapture reports;
        rig.Send(inputs, MethodOf(cParameterIndex(5)), Text(name.constData()));
        QCOMPARE(QByteArray(inputs.GetName(5)), QByteArray("6"));
        QVERIFY(!inputs.SetName(5, name.constData()));
        // This record has the refused name in all 48 channels, and a valid colour beside it.
        rig.Send(inputs, M_ALL_SET_CURRENT_STORE, sObjectRig::Record(48, name.constData(), 1));
        QCOMPARE(QByteArray(inputs.GetName(5)), QByteArray("6"));
        QCOMPARE(rig.watcher.Count(MethodOf(cParameterIndex(5))), 0);
        // Message, SetName and record are three ways in, and the total is 3. The record therefore
        // does not add a report for each of its 48 refused names.
        QCOMPARE(reports.CountErrors(QStringLiteral("control character")), 3);
        // Latin-1 letters are names like any other.
        rig.Send(inputs, MethodOf(cParameterIndex(5)), Text("Ch\xe9ur"));
        // 0xE9 lies above the range 0x80 to 0x9F of the Latin-1 control characters, where the
        // refused 0x85 is. A check for plain ASCII would wrongly refuse it.
        QCOMPARE(QByteArray(inputs.GetName(5)), QByteArray("Ch\xe9ur"));
        QCOMPARE(rig.watcher.Count(MethodOf(cParameterIndex(5))), 1);
    }

    // The writer of a name is told it back only when it was not kept as written: cut to eight
    // characters (told as kept), or refused (answered the name kept); another subscriber is told a
    // name that changed, once.
    void aNameWriterIsToldWhatWasKeptIfItDiffers_data()
    {
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QByteArray>("writerHears"); // empty: nothing
        QTest::addColumn<int>("othersTold");
        QTest::newRow("cut") << QByteArray("Backing Vox", 12) << QByteArray("Backing \0", 9) << 1;
        // Eight characters without a NUL fit exactly, so nothing is cut and the writer hears
        // nothing.
        QTest::newRow("eight characters") << QByteArray("Drum Kit", 8) << QByteArray() << 1;
        QTest::newRow("without its NUL") << QByteArray("Vox") << QByteArray() << 1;
        // The name ends at the first NUL. The bytes after it are not part of the name, so leaving
        // them out does not count as a cut.
        QTest::newRow("bytes after its NUL") << QByteArray("Vox\0Kick\0", 9) << QByteArray() << 1;
        // The refused name is answered with the kept one, "6" for channel 5, padded with NULs to
        // nine bytes. Others hear nothing because nothing changed.
        QTest::newRow("control character") << QByteArray("Kick\nSn", 8) << QByteArray("6\0\0\0\0\0\0\0\0", 9) << 0;
    }
    void aNameWriterIsToldWhatWasKeptIfItDiffers()
    {
        QFETCH(QByteArray, written);
        QFETCH(QByteArray, writerHears);
        QFETCH(int, othersTold);
        sObjectRig rig;
        cNameColourManager inputs("Input Channel Name Colour Manager", 48, 2, "", nullptr, 1);
        const UWORD method = MethodOf(cParameterIndex(5));
        // Both answered the name, as a page and a peer's link are.
        rig.runtime.Subscribe(inputs, method, rig.watcher, method, 1);
        rig.runtime.Subscribe(inputs, method, rig.sender, method, 1);
        // Both subscriptions were answered with the present name. These answers are cleared, or
        // the counts below would be one too high.
        rig.sender.Clear();
        rig.watcher.Clear();
        cReportCapture reports;
        // Copied byte by byte and not through Text(), which would stop at the first NUL and add
        // one where the row has none.
        rig.Send(inputs, method, std::vector<UBYTE>(written.begin(), written.end()));
        const std::vector<cVXNetMessage> toWriter = rig.sender.ReceivedWithMethod(method);
        QCOMPARE(int(toWriter.size()), writerHears.isEmpty() ? 0 : 1);
        if (!toWriter.empty())
            QCOMPARE(Payload(toWriter[0]), writerHears);
        QCOMPARE(rig.watcher.Count(method), othersTold);
    }

    void setNameInformsOnlyAChange()
    {
        sObjectRig rig;
        cNameColourManager monitors("Monitor Channel Name Colour Manager", 2, 1, "", nullptr, 1);
        rig.Watch(monitors, MethodOf(cParameterIndex(0)));
        QVERIFY(monitors.SetName(0, "Wedge"));
        // False means that nothing was changed: once because the name is the same, and once
        // because index 2 is past the two channels.
        QVERIFY(!monitors.SetName(0, "Wedge"));
        QVERIFY(!monitors.SetName(2, "IEM"));
        // SetName is called directly and not through rig.Send, so the test has to deliver the
        // queued messages itself before counting them.
        rig.runtime.Drain();
        QCOMPARE(rig.watcher.Count(MethodOf(cParameterIndex(0))), 1);
    }

    void aRecallHonoursTheFlagsOnlyWhenConditional()
    {
        sObjectRig rig;
        cNameColourManager inputs("Input Channel Name Colour Manager", 48, 2, "", nullptr, 1);
        // Two different flags on two channels: either one alone is enough to keep a channel out of
        // a conditional recall.
        inputs.SetSceneSafe(3, 1);
        inputs.SetRecallFilter(5, 1);
        inputs.SetSceneSafe(48, 1); // past the count: ignored
        rig.Watch(inputs, MethodOf(cParameterIndex(3)));
        rig.Send(inputs, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, sObjectRig::Record(48, "Scene", 6));
        QCOMPARE(QByteArray(inputs.GetName(3)), QByteArray("4"));
        QCOMPARE(QByteArray(inputs.GetName(5)), QByteArray("6"));
        // The flag covers the colour too: channel 3 keeps its first colour 2, where the record has
        // 6.
        QCOMPARE(int(inputs.GetColour(3)), 2);
        QCOMPARE(QByteArray(inputs.GetName(4)), QByteArray("Scene"));
        QCOMPARE(int(inputs.GetColour(47)), 6);
        QCOMPARE(rig.watcher.Count(MethodOf(cParameterIndex(3))), 0);

        rig.Send(inputs, M_ALL_SET_CURRENT_STORE, sObjectRig::Record(48, "Scene", 6));
        // The same record without the condition goes over the flag, and the watcher is told for
        // the first time.
        QCOMPARE(QByteArray(inputs.GetName(3)), QByteArray("Scene"));
        QCOMPARE(rig.watcher.Count(MethodOf(cParameterIndex(3))), 1);
        // The recall passes over the flag but does not clear it, so the next conditional recall
        // would leave channel 3 alone again.
        QVERIFY(inputs.IsSceneSafe(3));

        // The store record round-trips.
        rig.Send(inputs, M_ALL_GET_CURRENT_STORE, {});
        const cVXNetMessage answer = rig.sender.ReceivedWithMethod(M_REPLY_OK).at(0);
        const std::vector<UBYTE> record = sObjectRig::Record(48, "Scene", 6);
        // After the unconditional recall all 48 channels hold "Scene" and 6, so the answer must
        // equal a freshly built record in each of its 481 bytes, the version 2 and the padding
        // included.
        QCOMPARE(Payload(answer), QByteArray(reinterpret_cast<const char*>(record.data()), int(record.size())));
    }

    void aBadStoreRecordIsReportedAndChangesNothing()
    {
        sObjectRig rig;
        cNameColourManager mains("Main Channel Name Colour Manager", 3, 3, "", nullptr, 1);
        cReportCapture reports;
        // The record is complete and differs only in its version, 1 where 2 is accepted, so the
        // version alone must lead to the refusal.
        rig.Send(mains, M_ALL_SET_CURRENT_STORE, sObjectRig::Record(3, "Old", 1, 1));
        QVERIFY(reports.HasError(QStringLiteral("Bad version number in NameColourManager message, Version = 1")));
        std::vector<UBYTE> shortRecord = sObjectRig::Record(3, "Short", 1);
        // Takes one byte off the 31 of a three-channel record, the colour of the last channel. The
        // names are all still there, so a name left unchanged shows that the length is checked
        // before a value is stored.
        shortRecord.pop_back();
        rig.Send(mains, M_ALL_SET_CURRENT_STORE, shortRecord);
        QVERIFY(reports.HasError(QStringLiteral("is short")));
        QCOMPARE(QByteArray(mains.GetName(0)), QByteArray("1"));
        QCOMPARE(int(mains.GetColour(2)), 3);
    }

    void aLinkGetsTheNameOrTheColour()
    {
        sObjectRig rig;
        cNameColourManager returns("FX Return Channel Name Colour Manager", 8, 2, "", nullptr, 1);
        rig.runtime.Subscribe(returns, MethodOf(cParameterIndex(7)), rig.watcher, MethodOf(cParameterIndex(7)), 1);
        // With eight channels the names are parameters 0 to 7 and the colours 8 to 15. Method 8
        // plus 7 is therefore parameter 15, the colour of channel 7, and it is looked up by that
        // number below.
        rig.runtime.Subscribe(returns, MethodOf(cParameterIndex(8)) + 7, rig.watcher, MethodOf(cParameterIndex(8)) + 7, 1);
        QCOMPARE(Payload(rig.watcher.ReceivedWithMethod(MethodOf(cParameterIndex(7))).at(0)), QByteArray("8\0\0\0\0\0\0\0\0", 9));
        QCOMPARE(Payload(rig.watcher.ReceivedWithMethod(MethodOf(cParameterIndex(15))).at(0)), QByteArray(1, 2));
    }

    void theGlobalMeteringSourcesKeepTwoTypes()
    {
        sObjectRig rig;
        vxtest::cTemporaryDataTree tree;
        {
            // The inner scope ends the first run: sources and memory are destroyed before the same
            // file is opened again below.
            cBatteryBackedSRAMManager sram(GetAudioCoreSRAMFile(), 0x100, false);
            cMeteringSourcesGlobal sources(&sram);
            QCOMPARE(int(sources.GetMeterType(0)), 5);
            QCOMPARE(int(sources.GetMeterType(1)), 18);
            rig.Watch(sources, MethodOf(cParameterIndex(0)));
            rig.Watch(sources, MethodOf(cParameterIndex(1)));
            // The record is a version byte 1 and the two types. These are the types already in
            // force, so nobody is told although the record is taken.
            rig.Send(sources, M_ALL_SET_CURRENT_STORE, { 1, 5, 18 });
            QCOMPARE(rig.watcher.Count(MethodOf(cParameterIndex(0))) + rig.watcher.Count(MethodOf(cParameterIndex(1))), 0);
            // Only the second type differs, 20 for 18, so only its subscriber hears of it.
            rig.Send(sources, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, { 1, 5, 20 });
            QCOMPARE(rig.watcher.Count(MethodOf(cParameterIndex(0))), 0);
            QCOMPARE(rig.watcher.Count(MethodOf(cParameterIndex(1))), 1);
            cReportCapture reports;
            rig.Send(sources, M_ALL_SET_CURRENT_STORE, { 2, 1, 1 });
            QVERIFY(reports.HasError(QStringLiteral("Metering sources global version mismatch")));
            QCOMPARE(int(sources.GetMeterType(0)), 5);
            // Writes a type after the refused record, so the restart has one value from a message,
            // 2, and one from a recall, 20, to bring back.
            rig.Send(sources, MethodOf(cParameterIndex(0)), { 2 });
        }
        // The types survive a restart.
        cBatteryBackedSRAMManager again(GetAudioCoreSRAMFile(), 0x100, false);
        cMeteringSourcesGlobal restarted(&again);
        QCOMPARE(int(restarted.GetMeterType(0)), 2);
        QCOMPARE(int(restarted.GetMeterType(1)), 20);
    }

    // The model does not check the meter types: a type of either location, from a peer or in a
    // store record, is stored as it comes (one of the other location's or none of the tables'),
    // the two of a record each on its own; each changed type is told the others (a recall tells
    // everybody), the writer nothing.
    void meterTypesAreStoredAsTheyCome_data()
    {
        QTest::addColumn<bool>("recall");
        // The first byte means two things: in a write it picks the location and so the method, in
        // a recall it is the record's version and must be 1.
        QTest::addColumn<QList<int>>("bytes"); // the payload of the write (location 0, then 1) or the record
        QTest::addColumn<int>("type0");
        QTest::addColumn<int>("type1");
        QTest::newRow("write location 0 type 24") << false << QList<int> { 0, 24 } << 24 << 18;
        QTest::newRow("write location 1 type 9") << false << QList<int> { 1, 9 } << 5 << 9;
        QTest::newRow("write location 0 type 255") << false << QList<int> { 0, 255 } << 255 << 18;
        QTest::newRow("recall 24 and 20") << true << QList<int> { 1, 24, 20 } << 24 << 20;
        QTest::newRow("recall 12 and 3") << true << QList<int> { 1, 12, 3 } << 12 << 3;
    }
    void meterTypesAreStoredAsTheyCome()
    {
        QFETCH(bool, recall);
        QFETCH(QList<int>, bytes);
        QFETCH(int, type0);
        QFETCH(int, type1);
        sObjectRig rig;
        cMeteringSourcesGlobal sources(nullptr);
        const UWORD methods[2] = { MethodOf(cParameterIndex(0)), MethodOf(cParameterIndex(1)) };
        // Writer and watcher both subscribe to both locations, so a wrong message about the
        // location that was not written would be counted too.
        for (UWORD method : methods) {
            rig.Watch(sources, method);
            rig.runtime.Subscribe(sources, method, rig.sender, method);
        }
        cReportCapture reports;
        if (recall)
            rig.Send(sources, M_ALL_SET_CURRENT_STORE, { UBYTE(bytes[0]), UBYTE(bytes[1]), UBYTE(bytes[2]) });
        else
            rig.Send(sources, methods[bytes[0]], { UBYTE(bytes[1]) });
        QCOMPARE(int(sources.GetMeterType(0)), type0);
        QCOMPARE(int(sources.GetMeterType(1)), type1);
        const int expected[2] = { type0, type1 };
        // The types in force without stored data. A location is expected to be told only if its
        // type differs from these: writing 24 to location 0 tells about 0 and leaves 1 silent.
        const int firstUse[2] = { 5, 18 };
        for (int location = 0; location < 2; ++location) {
            const bool changed = expected[location] != firstUse[location];
            QCOMPARE(rig.watcher.Count(methods[location]), changed ? 1 : 0);
            if (changed)
                QCOMPARE(Payload(rig.watcher.ReceivedWithMethod(methods[location]).at(0)),
                         QByteArray(1, char(expected[location])));
            // The writer hears a change only when it comes from a recall; after its own write the
            // count must be 0.
            QCOMPARE(rig.sender.Count(methods[location]), recall && changed ? 1 : 0);
        }
        QVERIFY(reports.Errors().empty());
    }
};

VX_TEST_CLASS(tst_namecolour)

} // namespace tst_namecolour

#include "tst_namecolour.moc"
