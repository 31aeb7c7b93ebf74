/*
 * Checks the byte forms a soft setting takes: packed in a net message, stored in a battery-backed
 * slot, and read back by cSoftSettingFactory. The small helpers turn byte lists into messages or
 * settings, and settings into byte lists, so a test compares plain bytes. Two tests run over
 * tables of rows, one for blank settings and one for written forms that pass CheckPackedSetting
 * before they are read. The other two build settings by hand to cover byte order, old layouts,
 * copies and bad input. Report captures show which errors the readers raised on the way.
 */
#include "model/surface/softsetting.h"
#include "net/core/vxnetmessage.h"
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>

#include <memory>
#include <vector>

namespace tst_softsetting {

using Bytes = std::vector<UBYTE>;
using vxtest::cReportCapture;

// Puts each byte at its own index, with no check of the form, so a test can also build truncated,
// overlong or empty payloads.
cVXNetMessage Message(const Bytes& bytes)
{
    cVXNetMessage message(static_cast<UWORD>(bytes.size()));
    for (std::size_t i = 0; i < bytes.size(); ++i)
        message.SetUBYTE(bytes[i], static_cast<UWORD>(i));
    return message;
}

// The bytes Pack() appends to an empty message. Tests compare settings through this form, as it
// shows the id, the version and the field order in one value.
Bytes Packed(const cSoftSetting& setting)
{
    cVXNetMessage message;
    setting.Pack(message);
    return vxtest::PayloadOf(message);
}

// Fills the slot with 0xEE before writing. A byte that WriteToBBSRAM leaves alone then shows up as
// 0xEE, so comparing with Padded() also proves that the rest of the slot is cleared to 0.
Bytes Stored(const cSoftSetting& setting)
{
    Bytes slot(cSoftSetting::kSlotSize, 0xEE);
    UWORD offset = 0;
    setting.WriteToBBSRAM(slot.data(), offset, cSoftSetting::kSlotSize);
    return slot;
}

// Takes ownership of the object the factory returns. The result is null for an empty message, so a
// test may dereference it only for a form of at least one byte. CheckPackedSetting is not called
// here, so the reader meets the bytes uncut.
std::unique_ptr<cSoftSetting> FromBytes(const Bytes& bytes)
{
    return std::unique_ptr<cSoftSetting>(cSoftSettingFactory::CreateSoftSettingFromMessage(Message(bytes)));
}

// Expected slot contents: the given stored bytes, then zeros up to kSlotSize.
Bytes Padded(Bytes bytes)
{
    bytes.resize(cSoftSetting::kSlotSize, 0);
    return bytes;
}

class tst_softsetting : public QObject
{
    Q_OBJECT

private slots:
    // Every id: the blank setting's packed form, and the same through a message and the store.
    void blankSettingsRoundTrip_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QList<int>>("values");
        QTest::newRow("unused") << 0 << QList<int> { 0 };
        QTest::newRow("mute") << 2 << QList<int> { 2, 0, 0 };
        QTest::newRow("combo 6") << 6 << QList<int> { 6, 0, 0, 0 };
        QTest::newRow("level") << 7 << QList<int> { 7, 0, 0, 0, 0, 0, 0 };
        QTest::newRow("send level") << 10 << QList<int> { 10, 0, 0, 0, 0, 0, 0, 0, 0 };
        // The first packed byte is not the id asked for in each row: the blank settings of ids 12,
        // 14 and 16 pack in the forms of 21, 20 and 19. The tap tempo of id 12 still differs from
        // that of id 21 in its second byte, 0 instead of 1.
        QTest::newRow("tap 12") << 12 << QList<int> { 21, 0, 0, 1 };
        QTest::newRow("recall") << 13 << QList<int> { 13, 0, 0 };
        QTest::newRow("midi 14") << 14 << QList<int> { 20, 1, 0, 0 };
        QTest::newRow("pafl clear") << 15 << QList<int> { 15 };
        QTest::newRow("go 16") << 16 << QList<int> { 19, 1, 0 };
        QTest::newRow("select") << 17 << QList<int> { 17, 0 };
        QTest::newRow("combo 18") << 18 << QList<int> { 18, 0, 0, 0, 0, 0 };
        QTest::newRow("go") << 19 << QList<int> { 19, 1, 0 };
        QTest::newRow("midi") << 20 << QList<int> { 20, 1, 0, 0 };
        QTest::newRow("tap") << 21 << QList<int> { 21, 1, 0, 1 };
    }
    void blankSettingsRoundTrip()
    {
        QFETCH(int, id);
        QFETCH(QList<int>, values);
        const Bytes packed(values.begin(), values.end());
        std::unique_ptr<cSoftSetting> blank(cSoftSettingFactory::CreateBlankSoftSetting(id));
        QCOMPARE(Packed(*blank), packed);
        // GetPackedSize must agree with what Pack() really wrote; for the blank level setting that
        // is 7 bytes.
        QCOMPARE(blank->GetPackedSize(), UWORD(packed.size()));
        std::unique_ptr<cSoftSetting> read = FromBytes(packed);
        QCOMPARE(Packed(*read), packed);
        // The setting goes on from the message reader into the slot and out again, so a field lost
        // by either reader or by the slot writer shows in the last packed form.
        const Bytes slot = Stored(*read);
        std::unique_ptr<cSoftSetting> restored(cSoftSettingFactory::CreateSoftSettingFromBBSRAM(slot.data()));
        QCOMPARE(Packed(*restored), packed);
        // (A copy of the old combination form is the current one, tested below.)
        std::unique_ptr<cSoftSetting> copy(read->Clone());
        if (id != SOFT_SEL_MIX_PAFL)
            QCOMPARE(Packed(*copy), packed);
        // What the program packs passes the check of a written setting unchanged.
        cReportCapture reports;
        cVXNetMessage written = Message(packed);
        // The check may cut the message it is given, so the payload is compared again afterwards.
        QVERIFY(cSoftSettingFactory::CheckPackedSetting("Soft Keys", written));
        QCOMPARE(vxtest::PayloadOf(written), packed);
        QCOMPARE(cSoftSettingFactory::PackedFormBytes(written, 0), UWORD(packed.size()));
        QVERIFY(reports.Errors().isEmpty());
    }

    // A written setting (a peer's) is taken as it comes, as the soft control manager takes it (the
    // check, the setting read from the message, its copy): only a form too short to read is refused;
    // a long one is cut; every value is kept, with the readers' own reports and fallbacks.
    void writtenSettingsAreTakenAsTheyCome_data()
    {
        QTest::addColumn<QList<int>>("written");
        QTest::addColumn<QList<int>>("stored"); // empty: refused
        QTest::addColumn<QStringList>("reports");
        // The old form has no global flag. Reading 12, 3, 1 and copying gives 21, 0, 3, 1: the
        // flag is put in as 0, and the unit 3 and the first-delay byte 1 move up one place.
        QTest::newRow("old tap 12") << QList<int> { 12, 3, 1 } << QList<int> { 21, 0, 3, 1 } << QStringList();
        // The old form holds one string without a version. The copy gains version 1 behind the id
        // and a closing 0, the length of an empty release string.
        QTest::newRow("old MIDI 14") << QList<int> { 14, 2, 0x90, 0x40 } << QList<int> { 20, 1, 2, 0x90, 0x40, 0 }
                                     << QStringList();
        QTest::newRow("old go 16") << QList<int> { 16, 5 } << QList<int> { 19, 1, 2 } << QStringList();
        // Id, version, length 1 with its byte, and length 1 with its byte make 6 bytes; the
        // seventh, 0xAA, is cut.
        QTest::newRow("MIDI long") << QList<int> { 20, 1, 1, 0x90, 1, 0x80, 0xAA } << QList<int> { 20, 1, 1, 0x90, 1, 0x80 }
                                   << QStringList { "takes 6 bytes, got 7; cut" };
        QTest::newRow("level above the top") << QList<int> { 7, 1, 0, 0xFF, 0xFF, 0x80, 0 }
                                             << QList<int> { 7, 1, 0, 0xFF, 0xFF, 0x80, 0 } << QStringList();
        QTest::newRow("empty") << QList<int> {} << QList<int> {} << QStringList { "needs 1 bytes, got 0; dropped" };
        QTest::newRow("function 22") << QList<int> { 22 } << QList<int> { 22 }
                                     << QStringList { "Unknown Softkey function: 22", "mFunction = 22" };
        QTest::newRow("send to type 17") << QList<int> { 9, 1, 0, 0, 0, 0x80, 0, 17, 0 }
                                         << QList<int> { 9, 1, 0, 0, 0, 0x80, 0, 17, 0 } << QStringList();
        QTest::newRow("combo type 3") << QList<int> { 18, 1, 0, 3, 0, 1 } << QList<int> { 18, 1, 0, 3, 0, 1 }
                                      << QStringList();
        // Scene 501 is 0x01F5, hence the bytes 1 and 0xF5. It is reported, yet kept.
        QTest::newRow("scene 501") << QList<int> { 13, 1, 0xF5 } << QList<int> { 13, 1, 0xF5 }
                                   << QStringList { "Scene exceeds maximum" };
        // A scene select's direction: 0 the next scene, any other byte the previous one.
        QTest::newRow("select 2") << QList<int> { 17, 2 } << QList<int> { 17, 2 } << QStringList();
        // With version 2 the form ends behind the version byte, so the mode byte 1 is cut first.
        // The reader then reports the version and leaves the mode at 0, and the copy packs as
        // version 1.
        QTest::newRow("go version 2") << QList<int> { 19, 2, 1 } << QList<int> { 19, 1, 0 }
                                      << QStringList { "takes 2 bytes, got 3; cut", "Invalid Version: 2" };
        QTest::newRow("go mode 3") << QList<int> { 19, 1, 3 } << QList<int> { 19, 1, 3 } << QStringList();
        QTest::newRow("tap FX unit 9") << QList<int> { 21, 0, 9, 1 } << QList<int> { 21, 0, 9, 1 } << QStringList();
        // The tap tempo's bools: any byte but 0 is true, reported as the conversion to bool reports it.
        QTest::newRow("tap global 2") << QList<int> { 21, 2, 0, 1 } << QList<int> { 21, 1, 0, 1 }
                                      << QStringList { "Bad conversion to boolean for UBYTE with value 0x2" };
        QTest::newRow("old tap first delay 5") << QList<int> { 12, 3, 5 } << QList<int> { 21, 0, 3, 1 }
                                               << QStringList { "Bad conversion to boolean for UBYTE with value 0x5" };
        QTest::newRow("release string 16") << QList<int> { 20, 1, 0, 16 } << QList<int> { 20, 1, 0, 0 }
                                           << QStringList { "Length 16 greater max allowed MIDI string length" };
        // A press length of 16 ends the form at the length byte, which makes 3 bytes, and the
        // fourth is cut. Both strings come out empty.
        QTest::newRow("press string 16") << QList<int> { 20, 1, 16, 0x90 } << QList<int> { 20, 1, 0, 0 }
                                         << QStringList { "takes 3 bytes, got 4; cut",
                                                          "Length 16 greater max allowed MIDI string length" };
        // The length 2 asks for two press bytes and then a release length: 3 + 2 + 1 = 6 bytes.
        // With 4 present the form cannot be read and is refused.
        QTest::newRow("MIDI ends inside") << QList<int> { 20, 1, 2, 0x90 } << QList<int> {}
                                          << QStringList { "needs 6 bytes, got 4; dropped" };
    }
    void writtenSettingsAreTakenAsTheyCome()
    {
        QFETCH(QList<int>, written);
        QFETCH(QList<int>, stored);
        QFETCH(QStringList, reports);
        // Started before the check, so the reports of the check, of the reading and of the copy
        // are counted together.
        cReportCapture capture;
        cVXNetMessage message = Message(Bytes(written.begin(), written.end()));
        QCOMPARE(cSoftSettingFactory::CheckPackedSetting("Soft Keys", message), !stored.isEmpty());
        if (!stored.isEmpty()) {
            std::unique_ptr<cSoftSetting> read(cSoftSettingFactory::CreateSoftSettingFromMessage(message));
            // The copy is what gets compared, not the setting read, because copying is the step
            // that brings an old form to the current one.
            std::unique_ptr<cSoftSetting> copy(read->Clone());
            QCOMPARE(Packed(*copy), Bytes(stored.begin(), stored.end()));
        }
        const QStringList errors = capture.Errors();
        // Compared in three steps for a readable failure: too few reports print the whole list, a
        // missing text is named, and the last comparison catches any report the row did not
        // expect.
        QVERIFY2(errors.size() >= reports.size(), qPrintable(errors.join('|')));
        for (const QString& report : reports)
            QVERIFY2(capture.HasError(report), qPrintable(report + " in " + errors.join('|')));
        QCOMPARE(errors.size(), reports.size());
    }

    // Pins down exact bytes for settings built by constructor and for the old ids 6, 12, 14 and
    // 16, both as read and after Clone().
    void formsAndOldLayouts()
    {
        // Level range: little-endian stored, big-endian packed.
        const cLevelSoftSetting level(SOFT_LEVEL_UP, { STRIP_INPUT, 3 }, 0x5800, 0x8000);
        QCOMPARE(Packed(level), (Bytes { 7, 1, 3, 0x58, 0x00, 0x80, 0x00 }));
        QCOMPARE(Stored(level), Padded({ 7, 1, 3, 0x00, 0x58, 0x00, 0x80 }));
        // Differs from the first setting in the upper level alone, 0x8100 against 0x8000, so the
        // comparison has to include that field.
        const cLevelSoftSetting other(SOFT_LEVEL_UP, { STRIP_INPUT, 3 }, 0x5800, 0x8100);
        QVERIFY(level != other);

        // Custom MIDI of two 15-byte strings: 34 packed bytes, 33 stored, the last slot byte 0.
        const Bytes fifteen(15, 0x90);
        const cCustomMIDISoftSetting midi(fifteen, fifteen);
        // Id, version, two length bytes and two strings of 15: 1 + 1 + 2 + 30 = 34.
        QCOMPARE(Packed(midi).size(), std::size_t(34));
        const Bytes slot = Stored(midi);
        // Index 32 is the 33rd and last stored byte, the end of the release string.
        QCOMPARE(slot[32], UBYTE(0x90));
        QCOMPARE(slot[33], UBYTE(0));

        // Old layouts.
        QCOMPARE(Packed(*std::unique_ptr<cSoftSetting>(FromBytes({ 16, 5 })->Clone())), (Bytes { 19, 1, 2 }));
        QCOMPARE(Packed(*FromBytes({ 16, 0 })), (Bytes { 19, 1, 0 }));
        std::unique_ptr<cSoftSetting> tap = FromBytes({ 12, 3, 1 });
        // The cast relies on the reader making a cTapTempoSoftSetting for the old id 12 as well.
        QCOMPARE(static_cast<cTapTempoSoftSetting*>(tap.get())->mGlobal, false);
        QCOMPARE(Packed(*std::unique_ptr<cSoftSetting>(tap->Clone())), (Bytes { 21, 0, 3, 1 }));
        std::unique_ptr<cSoftSetting> oldMidi = FromBytes({ 14, 2, 0x90, 0x40 });
        QCOMPARE(Packed(*oldMidi), (Bytes { 20, 1, 2, 0x90, 0x40, 0 }));
        // The packed id and the function id can differ: this copy packs as 20, yet GetFunction()
        // still gives the unversioned function. Code that switches on the function has to handle
        // both.
        QCOMPARE(std::unique_ptr<cSoftSetting>(oldMidi->Clone())->GetFunction(), SOFT_CUSTOM_MIDI_UNVERSIONED);

        // PAFL combination: id 6 has no scene; its copy is id 18 with no scene; they compare equal.
        const cPAFLComboSoftSetting old({ STRIP_INPUT, 4 }, PAFL_COMBO_MIX_ONLY);
        QCOMPARE(Packed(old), (Bytes { 6, 1, 4, 1 }));
        std::unique_ptr<cSoftSetting> copy(old.Clone());
        // The two added bytes 0xFF 0xFF stand for no scene.
        QCOMPARE(Packed(*copy), (Bytes { 18, 1, 4, 1, 0xFF, 0xFF }));
        QVERIFY(old == *copy);
    }

    void badInput()
    {
        cReportCapture reports;
        // An unknown id still gives an object, with the function SOFT_UNUSED. That differs from
        // reading an unknown id out of a message, where 22 is kept.
        std::unique_ptr<cSoftSetting> unknown(cSoftSettingFactory::CreateBlankSoftSetting(22));
        QVERIFY(reports.HasError("Unknown Softkey function: 22"));
        QCOMPARE(unknown->GetFunction(), SOFT_UNUSED);

        reports.Clear();
        const cSceneRecallSoftSetting recall(501);
        QVERIFY(reports.HasError("Scene exceeds maximum"));
        QCOMPARE(recall.mScene, UWORD(501));

        // A version above 1 stops the reading behind the version byte.
        cVXNetMessage go = Message({ 19, 2, 1, 0xAA });
        UWORD offset = 0;
        std::unique_ptr<cSoftSetting> read(cSoftSettingFactory::CreateSoftSettingFromMessage(go, offset));
        QVERIFY(reports.HasError("Invalid Version: 2"));
        QCOMPARE(offset, UWORD(2));

        // Too long a string and a truncated message: reported, nothing read past the payload.
        reports.Clear();
        // A length of 16 is refused as a whole: the press string stays empty instead of being
        // filled with the two bytes that follow.
        std::unique_ptr<cSoftSetting> longMidi = FromBytes({ 20, 1, 16, 1, 2 });
        QVERIFY(reports.HasError("Length 16 greater max allowed MIDI string length"));
        QVERIFY(static_cast<cCustomMIDISoftSetting*>(longMidi.get())->mPressMessage.empty());
        std::unique_ptr<cSoftSetting> shortLevel = FromBytes({ 7, 1 });
        QVERIFY(reports.HasError("too short"));
        // A truncated form still gives a setting of its function; an empty message, which has not
        // even an id, gives null.
        QCOMPARE(shortLevel->GetFunction(), SOFT_LEVEL_UP);
        QVERIFY(!cSoftSettingFactory::CreateSoftSettingFromMessage(Message({})));

        // One string that is too long empties the other too: the release string here has a valid
        // single byte and is dropped all the same.
        const cCustomMIDISoftSetting tooLong(Bytes(16, 1), Bytes { 1 });
        QVERIFY(reports.HasError("Press length 16 greater max allowed MIDI string length"));
        QVERIFY(tooLong.mReleaseMessage.empty());
    }
};

VX_TEST_CLASS(tst_softsetting)

} // namespace tst_softsetting

#include "tst_softsetting.moc"
