/*
 * Exercises a high-pass filter block from a posted parameter or recalled record down to the ten
 * coefficient words that land in DSP memory. The fixture's driver owns the filter, and four of the
 * tests add an intermediate, tied to that filter by its object name. The intermediate turns
 * frequency, type and bypass into two sections of five words and sends them to the filter, whose
 * driver writes them through the mailbox. A packed value or a recall goes straight to the filter
 * with its words ready made, and the intermediate then takes over the changed fields without
 * computing. Each test builds its own rig, and one with an intermediate drains the rig before
 * posting, so that the link exists by then.
 */
#include "model/processing/highpassfilter.h"
#include "model/processing/highpassfilterdriver.h"
#include "model/processing/highpassfilterintermediate.h"
#include "model/processing/processingtesthelpers.h"
#include "net/core/convert.h"
#include "support/devices/dsprecorder.h"
#include "support/testregistry.h"

#include <QTest>
#include <memory>

namespace tst_highpassfilter {

using namespace vxprocessingtest;
using vxtest::eDSPMemory;

// Counted from 0 the channel is 12, and with eight channels to a DSP 12 / 8 = 1 gives the DSP and
// 12 % 8 = 4 the slot.
constexpr int kSlot = 4; // input channel 13 sits on DSP 1, slot 4
constexpr int kDSP = 1;
constexpr ULONG kMailbox = 0xB00;
// A filter takes ten words, so slot 4 starts at 0x800 + 40 = 0x828: section A fills 0x828 to 0x82C
// and section B starts at 0x82D.
constexpr ULONG kDestination = 0x800 + 10 * kSlot;
constexpr UWORD kFrequency100 = 21398; // 99.987 Hz, the code of the default frequency

// Words 0 and 2, and words 1 and 3, are equal and opposite, so the section passes the signal
// unchanged; 4194304 is 2^22, half of the 24-bit full scale. These fixed words belong to a fresh
// filter and to a version 1 recall. They are not the flat section computed for the default
// frequency, which starts -3945196, 8138802, so the two can't be exchanged.
const std::vector<SLONG> kLiteralFlat { -3974806, 8168543, 3974806, -8168543, 4194304 };

struct sFilterFixture
{
    // The fixture keeps a reference to the rig and hands the driver the rig's DSP and SRAM, so the
    // rig must be declared before the fixture and outlive it.
    explicit sFilterFixture(cProcessingRig& rig)
        : mRig(rig)
        , mDriver(std::make_unique<cHighPassFilterDriver>("Highpass Filter Input Channel 13", rig.DSP(kDSP), kMailbox,
                                                          kDestination, rig.SRAM()))
    {
    }
    cHighPassFilter& Filter() const { return *mDriver->GetFilter(); }
    // Both section readers take the words from the rig's DSP memory, not from the filter's state,
    // so a comparison also covers the driver's transfer.
    std::vector<SLONG> SectionA() const { return mRig.XWords(kDSP, kDestination, 5); }
    std::vector<SLONG> SectionB() const { return mRig.XWords(kDSP, kDestination + 5, 5); }

    cProcessingRig& mRig;
    std::unique_ptr<cHighPassFilterDriver> mDriver;
};

// Reads exactly five words, one section; the caller passes the start of a ten-word array for
// section A and that start + 5 for section B.
std::vector<SLONG> ToVector(const SLONG* words)
{
    return std::vector<SLONG>(words, words + 5);
}

class tst_HighPassFilter : public QObject
{
    Q_OBJECT
private slots:
    // No intermediate exists here, so the words come from the filter's own defaults, and state and
    // DSP memory must agree on them.
    void freshFilterIsBypassedAndFlat()
    {
        cProcessingRig rig;
        sFilterFixture filter(rig);
        const sHighPassFilterState state = filter.Filter().GetState();
        QCOMPARE(state.mFrequency, kFrequency100);
        QCOMPARE(int(state.mType), 0);
        QCOMPARE(int(state.mBypass), 1);
        QCOMPARE(ToVector(state.mWords), kLiteralFlat);
        QCOMPARE(ToVector(state.mWords + 5), kLiteralFlat);
        QCOMPARE(filter.SectionA(), kLiteralFlat);
        QCOMPARE(filter.SectionB(), kLiteralFlat);
        // Through the mailbox: five data words, then the address, for each section.
        std::vector<UWORD> addresses;
        // The log also holds entries flagged as having arrived by way of the mailbox; leaving them
        // out keeps the direct writes to the mailbox words themselves. Their order matters: the
        // five data words have to be in place before the address word at 0xB00 is written.
        for (const auto& write : rig.mRecorder.Writes())
            if (!write.mViaMailbox)
                addresses.push_back(write.mAddress);
        const std::vector<UWORD> expected { 0xB01, 0xB02, 0xB03, 0xB04, 0xB05, 0xB00,
                                            0xB01, 0xB02, 0xB03, 0xB04, 0xB05, 0xB00 };
        QCOMPARE(addresses, expected);
        QCOMPARE(rig.mRecorder.WritesTo(kDSP, eDSPMemory::X, kMailbox),
                 (std::vector<ULONG> { kDestination, kDestination + 5 }));
        QCOMPARE(rig.RecordWord(0), UWORD(0xB2B1));
        QCOMPARE(rig.RecordWord(2 + 40 + 4), UWORD(0xDCBA));
    }

    // The sections of each slope type at the default frequency code (99.987 Hz), computed from
    // the filter formulas by an independent double-precision script (type 0's section B is the
    // flat section at that frequency); at exactly 100 Hz type 0's
    // section A is -4117373, 8310965, 4155660, -8311321, 4155660 (tst_filterdesign).
    void slopeTypes_data()
    {
        // Qt Test runs slopeTypes once for each row here. The column types must match the QFETCH
        // types below exactly.
        QTest::addColumn<int>("type");
        QTest::addColumn<std::vector<SLONG>>("sectionA");
        QTest::addColumn<std::vector<SLONG>>("sectionB");
        QTest::newRow("type 0") << 0 << std::vector<SLONG> { -4117383, 8310975, 4155665, -8311331, 4155665 }
                                << std::vector<SLONG> { -3945196, 8138802, 3945196, -8138802, 4194304 };
        // In types 1 and 3 words 0 and 2 of section A are zero and words 3 and 4 are opposite: a
        // first-order section, paired with a second-order one in section B. Types 0 and 2 have
        // their second-order terms in section A too.
        QTest::newRow("type 1") << 1 << std::vector<SLONG> { 0, 4139764, 0, -4167034, 4167034 }
                                << std::vector<SLONG> { -4139766, 8333356, 4166856, -8333713, 4166856 };
        QTest::newRow("type 2") << 2 << std::vector<SLONG> { -4094084, 8287678, 4144016, -8288033, 4144016 }
                                << std::vector<SLONG> { -4152499, 8346088, 4173222, -8346445, 4173222 };
        QTest::newRow("type 3") << 3 << std::vector<SLONG> { 0, 4153004, 0, -4173654, 4173654 }
                                << std::vector<SLONG> { -4139785, 8333749, 4166959, -8333919, 4166959 };
    }

    void slopeTypes()
    {
        QFETCH(int, type);
        QFETCH(std::vector<SLONG>, sectionA);
        QFETCH(std::vector<SLONG>, sectionB);
        cProcessingRig rig;
        sFilterFixture filter(rig);
        cHighPassFilterIntermediate intermediate("Highpass Filter Input Channel 13 - Intermediate",
                                                 "Highpass Filter Input Channel 13", nullptr);
        // Delivers the pending messages that link the intermediate to the filter; the two checks
        // after it show that the filter's stored frequency and bypass have arrived.
        rig.Drain();
        QCOMPARE(intermediate.GetFrequency(), kFrequency100);
        QVERIFY(intermediate.GetBypass());
        // The type is set while the filter is still bypassed, and bypass goes off last, so the
        // sections read below are the ones sent by that second post.
        rig.Post(intermediate.GetHandle(), MethodOf(cParameterIndex(cHighPassFilterIntermediate::P_TYPE)),
                 { static_cast<UBYTE>(type) });
        rig.Post(intermediate.GetHandle(), MethodOf(cParameterIndex(cHighPassFilterIntermediate::P_BYPASS)), { 0 });
        QCOMPARE(filter.SectionA(), sectionA);
        QCOMPARE(filter.SectionB(), sectionB);
        QCOMPARE(int(filter.Filter().GetState().mBypass), 0);
    }

    // Bypass does not freeze the words: the flat section still depends on the frequency, so a
    // change at 400 Hz sends new words that cancel out just as the old ones did.
    void bypassedFrequencyChangeSendsFlatSections()
    {
        cProcessingRig rig;
        sFilterFixture filter(rig);
        cHighPassFilterIntermediate intermediate("Highpass Filter Input Channel 13 - Intermediate",
                                                 "Highpass Filter Input Channel 13", nullptr);
        rig.Drain();
        const UWORD frequency = FrequencyToUWORD(400.0);
        rig.Post(intermediate.GetHandle(), MethodOf(cParameterIndex(cHighPassFilterIntermediate::P_FREQUENCY)), Word(frequency));
        SLONG words[10];
        // The array is not initialised, so the result has to be checked before the words are used.
        QVERIFY(cHighPassFilterIntermediate::ComputeWords(frequency, 0, true, words));
        QCOMPARE(filter.SectionA(), ToVector(words));
        QCOMPARE(filter.SectionB(), ToVector(words + 5));
        // Without this check a filter that had kept its fixed start words could go unnoticed if
        // the computed words happened to equal them.
        QVERIFY(filter.SectionA() != kLiteralFlat);
        QCOMPARE(filter.Filter().GetState().mFrequency, frequency);
    }

    // A slope type is stored as it comes, on the intermediate (a page's or a peer's write), in the
    // block's packed value (a peer's write) and in a recalled record, and told the intermediate's
    // other subscribers, never its writer. The intermediate has no sections for a type above 3:
    // it reports "Unknown filter type!!" and sends nothing, so the block keeps its words.
    void anUnknownTypeIsKeptAndReported_data()
    {
        // The path picks the branch taken in the test; the types 4, 5 and 255 are the first two
        // values past the known range and the largest a byte can hold.
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("type");
        QTest::newRow("written to the intermediate") << QStringLiteral("intermediate") << 4;
        QTest::newRow("in the block's packed value") << QStringLiteral("packed") << 5;
        QTest::newRow("in a recalled record") << QStringLiteral("record") << 255;
    }
    void anUnknownTypeIsKeptAndReported()
    {
        QFETCH(QString, path);
        QFETCH(int, type);
        cProcessingRig rig;
        sFilterFixture filter(rig);
        cHighPassFilterIntermediate intermediate("Highpass Filter Input Channel 13 - Intermediate",
                                                 "Highpass Filter Input Channel 13", nullptr);
        rig.Drain();
        const UWORD typeMethod = MethodOf(cParameterIndex(cHighPassFilterIntermediate::P_TYPE));
        cRecordingProbe page("Filter Page", 4);
        cRecordingProbe writer("Filter Writer", 4);
        rig.Subscribe(intermediate, typeMethod, page, typeMethod);
        rig.Subscribe(intermediate, typeMethod, writer, typeMethod);
        cReportCapture reports;
        // Construction and linking have already written to the DSP; the log is emptied so that the
        // check for no writes covers this one post.
        rig.mRecorder.ClearLog();
        const bool onIntermediate = path == QLatin1String("intermediate");
        if (onIntermediate) {
            rig.Post(intermediate.GetHandle(), typeMethod, { static_cast<UBYTE>(type) }, writer.GetHandle());
        } else if (path == QLatin1String("packed")) {
            // Starts from the current state and changes the type alone, so the packed value
            // carries valid words and the same frequency and bypass.
            sHighPassFilterState state = filter.Filter().GetState();
            state.mType = static_cast<UBYTE>(type);
            cVXNetMessage packed;
            packed.SetLength(sHighPassFilterState::kLength);
            state.ToMessage(packed);
            rig.Post(filter.Filter().GetHandle(), kFirstParameterMethod,
                     std::vector<UBYTE>(packed.GetPayloadPointer(0), packed.GetPayloadPointer(0) + packed.GetLength()),
                     writer.GetHandle());
        } else {
            cRecordingProbe reader("Record Reader", 1);
            cVXNetMessage record = RequestStatus(rig, filter.Filter(), reader);
            // Byte 33 of the record is the type: the version at 0, ten words of three bytes from 1
            // (1 + 30 = 31), then the frequency at 31 and 32.
            record.SetUBYTE(static_cast<UBYTE>(type), 33);
            rig.Post(filter.Filter().GetHandle(), M_ALL_SET_CURRENT_STORE,
                     std::vector<UBYTE>(record.GetPayloadPointer(0), record.GetPayloadPointer(0) + record.GetLength()));
        }
        QCOMPARE(intermediate.GetType(), ULONG(type));
        // Written to the intermediate, the type stays there, since nothing is sent on and the
        // filter keeps type 0. On the other two paths the filter itself took it.
        QCOMPARE(int(filter.Filter().GetState().mType), onIntermediate ? 0 : type);
        QCOMPARE(Words(page, typeMethod), std::vector<UWORD> { static_cast<UWORD>(type) });
        // The writer of the intermediate is not told back; a writer of the block hears the
        // intermediate as any other subscriber does.
        QCOMPARE(writer.Count(typeMethod), onIntermediate ? 0 : 1);
        if (onIntermediate) {
            QVERIFY(reports.HasError(QStringLiteral("Unknown filter type!!")));
            QCOMPARE(reports.Errors().size(), 1);
            QVERIFY(rig.mRecorder.Writes().empty());
        } else {
            // The words came with the packed value or the record, so the intermediate computes
            // nothing from the unknown type and has nothing to report.
            QCOMPARE(reports.Errors(), QStringList());
        }
    }

    void packedValueInformsOnlyChangedFields()
    {
        cProcessingRig rig;
        sFilterFixture filter(rig);
        cHighPassFilterIntermediate intermediate("Highpass Filter Input Channel 13 - Intermediate",
                                                 "Highpass Filter Input Channel 13", nullptr);
        rig.Drain();
        cRecordingProbe page("Filter Page", 4);
        for (UWORD p = 1; p <= 3; ++p)
            rig.Subscribe(intermediate, MethodOf(cParameterIndex(p)), page, MethodOf(cParameterIndex(p)));
        // Drops whatever subscribing has brought in, so that the list below starts with the
        // recall.
        page.Clear();
        // A recall of another frequency and bypass off, same type.
        std::vector<UBYTE> record(cHighPassFilter::kStatusLength, 0);
        // Version 2. 30000 is 0x7530, stored high byte first as 0x75 and 0x30. The bytes left at
        // zero stand for zero coefficient words, type 0 and bypass off.
        record[0] = 2;
        record[31] = 30000 >> 8;
        record[32] = 30000 & 0xFF;
        rig.Post(filter.Filter().GetHandle(), M_ALL_SET_CURRENT_STORE, record);
        std::vector<UWORD> methods;
        // Keeps parameter messages alone, in the order they came in, as other traffic would spoil
        // the exact comparison. The unchanged type must be missing from the list.
        for (const cVXNetMessage& received : page.Received())
            if (received.GetMethod() >= kFirstParameterMethod)
                methods.push_back(received.GetMethod());
        QCOMPARE(methods, (std::vector<UWORD> { MethodOf(cParameterIndex(2)), MethodOf(cParameterIndex(1)) }));
        QCOMPARE(intermediate.GetFrequency(), UWORD(30000));
        QVERIFY(!intermediate.GetBypass());
        // The record's zero words reached the DSP; nothing was recomputed.
        QCOMPARE(filter.SectionA(), (std::vector<SLONG>(5, 0)));
    }

    void version1RecordTurnsToType0()
    {
        cProcessingRig rig;
        sFilterFixture filter(rig);
        // A version 1 record has 25 bytes: the version, one section of five 24-bit words at 1 to
        // 15, the frequency at 18 and 19, and the bypass at 24.
        std::vector<UBYTE> record { 1 };
        for (SLONG word : { 11, 12, 13, 14, 15 })
            Append24(record, word);
        record.push_back(0); // offsets 16 and 17 are not read
        record.push_back(0);
        AppendWord(record, 20000);
        record.push_back(0); // offsets 20-23 are not read
        record.push_back(0);
        record.push_back(0);
        record.push_back(0);
        record.push_back(0); // bypass
        rig.Post(filter.Filter().GetHandle(), M_ALL_SET_CURRENT_STORE, record);
        const sHighPassFilterState state = filter.Filter().GetState();
        // The old record holds its words in the opposite order, so 11 to 15 come out as 15 to 11.
        // It has no second section and no type, so section B becomes the fixed flat one and the
        // type 0.
        QCOMPARE(ToVector(state.mWords), (std::vector<SLONG> { 15, 14, 13, 12, 11 }));
        QCOMPARE(ToVector(state.mWords + 5), kLiteralFlat);
        QCOMPARE(int(state.mType), 0);
        QCOMPARE(state.mFrequency, UWORD(20000));
        QCOMPARE(filter.SectionA(), (std::vector<SLONG> { 15, 14, 13, 12, 11 }));
        cReportCapture reports;
        rig.Post(filter.Filter().GetHandle(), M_ALL_SET_CURRENT_STORE, { 3, 0, 0 });
        QVERIFY(reports.HasError(QStringLiteral("Unknown version")));
        // Three bytes are too few for a version 2 record, whose frequency lies at 31 and 32; the
        // stored 20000 must survive this and the unknown version before it.
        rig.Post(filter.Filter().GetHandle(), M_ALL_SET_CURRENT_STORE, { 2, 0, 0 });
        QCOMPARE(filter.Filter().GetState().mFrequency, UWORD(20000));
    }
};

VX_TEST_CLASS(tst_HighPassFilter)
} // namespace tst_highpassfilter
#include "tst_highpassfilter.moc"
