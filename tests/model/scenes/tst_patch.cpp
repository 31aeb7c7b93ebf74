/*
 * Exercises cPatch through its three byte forms: the file image, the network messages and the
 * named records inside its data area. The helper builds raw images by hand, so parsing is checked
 * against a fixed layout and not just against the class's own writer. The tests build their own
 * patch and share no state. Within a test the order of calls matters, since later steps reuse the
 * message, the offset or the records left by earlier ones.
 */
#include "model/scenes/patch.h"
#include "model/scenes/scenetesthelpers.h"
#include "net/core/vxnetmessage.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QTest>
#include <memory>

namespace tst_patch {

using vxscenetest::Long;
using vxscenetest::Word;

// A file image: version, 14 name bytes, 300 description bytes, then `rest`.
QByteArray Image(char version, const QByteArray& name, const QByteArray& rest)
{
    QByteArray image(1, version);
    // Pads short names and cuts long ones, so the description starts at byte 15 and `rest` at byte
    // 315 whatever the name.
    image += name.leftJustified(14, '\0', true);
    image += QByteArray(300, '\0');
    return image + rest;
}

class tst_Patch : public QObject
{
    Q_OBJECT
private slots:
    // Version 1 has no crossfade field: its `rest` starts with the 4-byte data length, where
    // version 2 puts the 2-byte crossfade time first.
    void aVersionOneFileReadsWithoutCrossfadeAndWritesBackAsVersionTwo()
    {
        // The explicit size is needed because the data starts with a zero byte, at which a plain C
        // string would end.
        const QByteArray data("\x00\x05" "Obj\0\0" "\x07", 7);
        const auto patch = std::make_unique<cPatch>();
        // A value other than zero beforehand, so the 0 below shows that parsing resets the time.
        patch->mCrossfadeTime = 999;
        patch->ParseFileImage(Image(1, "Old", Long(7) + data));
        QCOMPARE(patch->mCrossfadeTime, UWORD(0));
        QCOMPARE(patch->mDataLength, ULONG(7));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(patch->mData), 7), data);
        QCOMPARE(QByteArray::fromStdString(patch->GetName()), QByteArray("Old"));

        const QByteArray image = patch->FileImage();
        // The version 2 header is 1 + 14 + 300 + 2 + 4 = 321 bytes: crossfade time at 315, data
        // length at 317, data from 321.
        QCOMPARE(image.size(), 321 + 7);
        QCOMPARE(image[0], char(2));
        QCOMPARE(image.mid(315, 2), Word(0));
        QCOMPARE(image.mid(317, 4), Long(7));
        QCOMPARE(image.mid(321), data);
    }

    // The name fills all 14 bytes of its field and leaves no room for a terminator, so reading it
    // back must stop at the field's size.
    void aFourteenCharacterNameSurvivesWithoutItsNul()
    {
        const auto patch = std::make_unique<cPatch>();
        patch->SetName("FourteenChars!");
        patch->mCrossfadeTime = 384;
        QBuffer file;
        file.open(QIODevice::ReadWrite);
        QVERIFY(patch->Serialize(file));
        // Writing leaves the buffer's position at the end; reading has to start at the first byte
        // again.
        file.seek(0);
        const auto back = std::make_unique<cPatch>();
        back->Deserialize(file);
        QCOMPARE(QByteArray::fromStdString(back->GetName()), QByteArray("FourteenChars!"));
        QCOMPARE(back->mCrossfadeTime, UWORD(384));
        QVERIFY(back->NameIs("FourteenChars!"));
    }

    void unknownVersionsLeaveThePatchAlone_data()
    {
        QTest::addColumn<char>("version");
        QTest::addColumn<int>("reports");
        QTest::newRow("0: silently") << char(0) << 0;
        QTest::newRow("3: reported") << char(3) << 1;
    }
    void unknownVersionsLeaveThePatchAlone()
    {
        QFETCH(char, version);
        QFETCH(int, reports);
        vxtest::cReportCapture capture;
        const auto patch = std::make_unique<cPatch>();
        patch->SetName("Kept");
        patch->mDataLength = 3;
        // The bytes after the version form a complete version 2 body, so a parse that went ahead
        // would rename the patch and set its length to 0.
        patch->ParseFileImage(Image(version, "Other", Word(5) + Long(0)));
        QVERIFY(patch->NameIs("Kept"));
        QCOMPARE(patch->mDataLength, ULONG(3));
        QCOMPARE(capture.CountErrors(QStringLiteral("Unrecognised Version: 3")), reports);
        // The total is compared too, so that version 0 passes only if nothing else is reported.
        QCOMPARE(capture.Errors().size(), reports);
    }

    void oversizedAndTruncatedFilesStayInsideTheDataArea()
    {
        // A length of 200,000 with that many bytes present: cut to the data area.
        vxtest::cReportCapture capture;
        const auto patch = std::make_unique<cPatch>();
        patch->ParseFileImage(Image(2, "Big", Word(0) + Long(200000) + QByteArray(200000, '\x5A')));
        QCOMPARE(patch->mDataLength, cPatch::kDataSize);
        QCOMPARE(patch->mData[cPatch::kDataSize - 1], UBYTE(0x5A));
        QCOMPARE(capture.Errors().size(), 1);
        QCOMPARE(patch->FileImage().size(), 321 + int(cPatch::kDataSize));

        // Cut short inside the description: what is there, zeros for the rest, no data.
        const QByteArray shortImage = Image(2, "Short", {}).left(100);
        // The patch still holds the full data area from above, so a length of 0 shows that the old
        // length does not survive a short file.
        patch->ParseFileImage(shortImage);
        QVERIFY(patch->NameIs("Short"));
        QCOMPARE(patch->mDataLength, ULONG(0));
    }

    void messagesCarryTheHeaderAndBoundedSlices()
    {
        const auto patch = std::make_unique<cPatch>();
        patch->SetName("Scene 3");
        patch->mCrossfadeTime = 0x0102;
        patch->mDataLength = 40000;
        cVXNetMessage message;
        patch->PackHeaderIntoMessage(message);
        // 14 + 300 + 2 + 4 bytes: name, description, crossfade time and data length add up to 320.
        QCOMPARE(message.GetLength(), UWORD(320));
        const auto copy = std::make_unique<cPatch>();
        QVERIFY(copy->UnpackHeaderFromMessage(message));
        QCOMPARE(copy->mDataLength, ULONG(40000));
        QCOMPARE(copy->mCrossfadeTime, UWORD(0x0102));

        ULONG offset = 0;
        QList<int> slices;
        while (offset < patch->mDataLength) {
            // The call moves `offset` on by the bytes it packed; the loop ends only because of
            // that.
            patch->PackDataIntoMessage(message, offset);
            slices << message.GetLength();
        }
        QCOMPARE(slices, (QList<int> { 15000, 15000, 10000 }));

        // Appending past the data area is refused and copies nothing.
        ULONG at = cPatch::kDataSize - 10;
        // Ten bytes are left behind `at`, so eleven are one too many.
        message.SetLength(11);
        QVERIFY(!copy->AppendDataFromMessage(message, at));
        QCOMPARE(at, cPatch::kDataSize - 10);
        // One byte less than the 320-byte header.
        message.SetLength(319);
        QVERIFY(!copy->UnpackHeaderFromMessage(message));
    }

    void recordsAreWalkedAddedAndRemovedByName()
    {
        const auto patch = std::make_unique<cPatch>();
        const UBYTE status[] = { 1, 2, 3 };
        const UBYTE keys[] = { 9 };
        QVERIFY(patch->AppendRecord("Embedded Scene Recall", nullptr, 0, status, 3));
        QVERIFY(patch->AppendRecord("Mixer", keys, 1, status, 3));
        QVERIFY(patch->AppendRecord("Embedded Scene Recall", nullptr, 0, status, 1));
        QCOMPARE(patch->CountRecordsNamed("Embedded Scene Recall"), 2);
        sPatchRecordView record;
        QVERIFY(patch->FindRecord("Mixer", record));
        // Name characters, 2 more bytes, keys and status; the record's own 2-byte length field is
        // not counted.
        QCOMPARE(record.mLength, UWORD(5 + 2 + 1 + 3));
        QCOMPARE(record.mKeyCount, UBYTE(1));
        QCOMPARE(record.mStatusLength, UWORD(3));

        patch->KeepOnlyRecordsNamed("Embedded Scene Recall");
        QCOMPARE(patch->CountRecordsNamed("Mixer"), 0);
        QVERIFY(patch->RemoveRecordNamed("Embedded Scene Recall", 1));
        // The second argument acts as a 0-based occurrence: with one record left there is no
        // number 1.
        QVERIFY(!patch->RemoveRecordNamed("Embedded Scene Recall", 1));
        QCOMPARE(patch->CountRecordsNamed("Embedded Scene Recall"), 1);

        // A record never ends beyond byte 129,023.
        std::vector<UBYTE> big(60000, 0);
        QVERIFY(patch->AppendRecord("Big", nullptr, 0, big.data(), big.size()));
        QVERIFY(patch->AppendRecord("Big", nullptr, 0, big.data(), big.size()));
        // What the status may still take: less 2 for the length field and 5 for "Big" (3
        // characters + 2), with no keys.
        const std::size_t rest = cPatch::kMaxRecordsEnd - patch->mDataLength - 2 - 5;
        // One byte over is tried first; the refusal must leave the length unchanged for the exact
        // fit to succeed next.
        QVERIFY(!patch->AppendRecord("Big", nullptr, 0, big.data(), rest + 1));
        QVERIFY(patch->AppendRecord("Big", nullptr, 0, big.data(), rest));
        QCOMPARE(patch->mDataLength, cPatch::kMaxRecordsEnd);

        // A corrupt length ends the walk instead of reading past the data.
        patch->mData[0] = 0xFF;
        QCOMPARE(patch->CountRecordsNamed("Big"), 0);
    }
};

VX_TEST_CLASS(tst_Patch)

} // namespace tst_patch

#include "tst_patch.moc"
