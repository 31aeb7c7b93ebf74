#include "model/processing/coefficienttables.h"
#include "model/processing/filterdesign.h"
#include "model/processing/parametriceq.h"
#include "model/processing/parametriceqdriver.h"
#include "model/processing/parametriceqintermediate.h"
#include "model/processing/peqattributesnetobject.h"
#include "model/processing/processingtesthelpers.h"
#include "net/core/convert.h"
#include "support/testregistry.h"

#include <QTest>
#include <memory>

namespace tst_parametriceq {

using namespace vxprocessingtest;
using tBand = cParametricEqIntermediate::eBandParameter;

constexpr int kDSP = 0;
constexpr ULONG kMailbox = 0xB00;
constexpr int kSlot = 2;
constexpr ULONG kDestination = 0x8F0 + 20 * kSlot;
constexpr const char* kBlockName = "Parametric EQ, Input Channel 03";
constexpr const char* kIntermediateName = "Parametric EQ, Input Channel 03 - Intermediate";
constexpr const char* kAttributesName = "Input Type PEQ Attributes";
constexpr UWORD k1kHz = 36707;

// The DSP words b0, b1, b2, a1, a2 of a section.
std::vector<SLONG> SectionWords(const sFilterSection& s)
{
    return { CoefficientToDSPWord(s.mB0), CoefficientToDSPWord(s.mB1), CoefficientToDSPWord(s.mB2),
             CoefficientToDSPWord(s.mA1), CoefficientToDSPWord(s.mA2) };
}

std::vector<SLONG> BandWords(const sPEQBand& band)
{
    return std::vector<SLONG>(band.mWords, band.mWords + 5);
}

struct sEQFixture
{
    sEQFixture(cProcessingRig& rig, UBYTE bands, bool withIntermediate = true, bool fullRange = false)
        : mRig(rig)
    {
        mAttributes = std::make_unique<cPEQAttributesNetObject>(kAttributesName, rig.SRAM(), fullRange);
        mDriver = std::make_unique<cParametricEQDriver>(kBlockName, bands, rig.DSP(kDSP), kMailbox, kDestination,
                                                        rig.SRAM());
        if (withIntermediate) {
            mIntermediate = std::make_unique<cParametricEqIntermediate>(kIntermediateName, bands, kBlockName, nullptr,
                                                                        8.0, false, true, kAttributesName);
            rig.Drain();
        }
    }
    ~sEQFixture()
    {
        mIntermediate.reset();
        mDriver.reset();
    }
    cParametricEQ& EQ() const { return *mDriver->GetEQ(); }
    void SetBand(tBand parameter, UBYTE band, const std::vector<UBYTE>& payload)
    {
        mRig.Post(mIntermediate->GetHandle(), mIntermediate->BandMethod(parameter, band), payload);
    }
    // The band as the DSP holds it, in the block's order b0, b1, b2, a1, a2.
    std::vector<SLONG> DSPBand(int band) const
    {
        const auto w = mRig.XWords(kDSP, kDestination + 5 * static_cast<ULONG>(band), 5);
        return { w[4], w[3], w[2], w[1], w[0] };
    }

    cProcessingRig& mRig;
    std::unique_ptr<cPEQAttributesNetObject> mAttributes;
    std::unique_ptr<cParametricEQDriver> mDriver;
    std::unique_ptr<cParametricEqIntermediate> mIntermediate;
};

class tst_ParametricEQ : public QObject
{
    Q_OBJECT
private slots:
    void freshBlocksHoldFlatDefaults_data()
    {
        QTest::addColumn<int>("bands");
        QTest::addColumn<int>("bypass");
        QTest::addColumn<std::vector<int>>("types");
        QTest::addColumn<std::vector<int>>("frequencies");
        QTest::newRow("4 bands") << 4 << 0 << std::vector<int> { 0, 0, 0, 0 }
                                 << std::vector<int> { 18327, 26007, 42798, 52014 };
        QTest::newRow("2 bands") << 2 << 1 << std::vector<int> { 4, 3 } << std::vector<int> { 16791, 56622 };
        QTest::newRow("1 band") << 1 << 1 << std::vector<int> { 4 } << std::vector<int> { 21398 };
        QTest::newRow("8 bands") << 8 << 0 << std::vector<int> { 1, 0, 0, 0, 0, 0, 0, 2 }
                                 << std::vector<int> { 18327, 26007, 42798, 42798, 42798, 42798, 42798, 49643 };
    }

    void freshBlocksHoldFlatDefaults()
    {
        QFETCH(int, bands);
        QFETCH(int, bypass);
        QFETCH(std::vector<int>, types);
        QFETCH(std::vector<int>, frequencies);
        cProcessingRig rig;
        sEQFixture eq(rig, static_cast<UBYTE>(bands), false);
        QCOMPARE(int(eq.EQ().GetBypass()), bypass);
        for (int b = 0; b < bands; ++b) {
            const sPEQBand band = eq.EQ().GetBand(static_cast<UBYTE>(b));
            QCOMPARE(int(band.mType), types[static_cast<std::size_t>(b)]);
            QCOMPARE(int(band.mFrequency), frequencies[static_cast<std::size_t>(b)]);
            QCOMPARE(band.mWidth, UWORD(2688));
            QCOMPARE(band.mGain, SWORD(0));
            // A flat section: b1 = -a1, b2 = -a2, and in the DSP.
            QCOMPARE(band.mWords[1], -band.mWords[3]);
            QCOMPARE(band.mWords[2], -band.mWords[4]);
            QCOMPARE(eq.DSPBand(b), BandWords(band));
        }
        QCOMPARE(eq.EQ().GetBand(0).mWords[0], bands > 2 ? SLONG(0x100000) : SLONG(0x400000));
    }

    void bandSetsAndBypass()
    {
        cProcessingRig rig;
        sEQFixture eq(rig, 4, false);
        cReportCapture reports;
        std::vector<UBYTE> set { 4 };
        for (int i = 0; i < 28; ++i)
            set.push_back(static_cast<UBYTE>(i));
        rig.Post(eq.EQ().GetHandle(), MethodOf(cParameterIndex(cParametricEQ::P_BAND_SET)), set);
        QVERIFY(reports.HasError(QStringLiteral("Parametric EQ Band number out-of-range = 4")));
        set[0] = 3;
        rig.Post(eq.EQ().GetHandle(), MethodOf(cParameterIndex(cParametricEQ::P_BAND_SET)), set);
        QCOMPARE(eq.EQ().GetBand(3).mWords[0], SLONG(0x00010203));
        QCOMPARE(eq.DSPBand(3)[0], SLONG(0x010203)); // the low 24 bits reach the DSP
        rig.mRecorder.ClearLog();
        rig.Post(eq.EQ().GetHandle(), MethodOf(cParameterIndex(cParametricEQ::P_BYPASS)), { 1 });
        QCOMPARE(int(eq.EQ().GetBypass()), 1);
        QVERIFY(rig.mRecorder.Writes().empty());
    }

    // A band set and all bands are writes of the bands (a band set one of many, all bands the whole
    // state as a recall writes it): each is passed on whenever it changes what the block holds,
    // though it is the one told last, while the bypass, a value, is told once. Written again
    // after a band set moved a band, all bands must reach the intermediate, and a band set again
    // after all bands moved its band.
    void writesArePassedOnByTheirKind_data()
    {
        QTest::addColumn<std::vector<int>>("writes");
        QTest::addColumn<int>("checked");
        QTest::addColumn<int>("told");
        QTest::newRow("band set twice") << std::vector<int> { cParametricEQ::P_BAND_SET, cParametricEQ::P_BAND_SET }
                                        << int(cParametricEQ::P_BAND_SET) << 1;
        QTest::newRow("band set around all bands")
            << std::vector<int> { cParametricEQ::P_BAND_SET, cParametricEQ::P_ALL_BANDS, cParametricEQ::P_BAND_SET }
            << int(cParametricEQ::P_BAND_SET) << 2;
        QTest::newRow("all bands around a band set")
            << std::vector<int> { cParametricEQ::P_ALL_BANDS, cParametricEQ::P_BAND_SET, cParametricEQ::P_ALL_BANDS }
            << int(cParametricEQ::P_ALL_BANDS) << 2;
        QTest::newRow("bypass twice") << std::vector<int> { cParametricEQ::P_BYPASS, cParametricEQ::P_BYPASS }
                                      << int(cParametricEQ::P_BYPASS) << 1;
    }

    void writesArePassedOnByTheirKind()
    {
        QFETCH(std::vector<int>, writes);
        QFETCH(int, checked);
        QFETCH(int, told);
        cProcessingRig rig;
        sEQFixture eq(rig, 4, false);
        cRecordingProbe writer("PEQ Writer", 3);
        cRecordingProbe page("PEQ Page", 3);
        for (UWORD parameter = 0; parameter < cParametricEQ::kNumberOfParameters; ++parameter)
            rig.Subscribe(eq.EQ(), Method(parameter), page, Method(parameter));
        // Band 3 as the band set writes it, and every band flat with band 3 as it was.
        std::vector<UBYTE> set { 3 };
        for (int i = 0; i < 28; ++i)
            set.push_back(static_cast<UBYTE>(i));
        std::vector<UBYTE> all;
        for (int b = 0; b < 4; ++b)
            for (int i = 0; i < 28; ++i)
                all.push_back(static_cast<UBYTE>(0x40 + i));
        all.push_back(0);
        for (const int parameter : writes) {
            const std::vector<UBYTE>& payload = parameter == cParametricEQ::P_BAND_SET    ? set
                                                : parameter == cParametricEQ::P_ALL_BANDS ? all
                                                                                          : std::vector<UBYTE> { 1 };
            rig.Post(eq.EQ().GetHandle(), Method(static_cast<UWORD>(parameter)), payload, writer.GetHandle());
        }
        QCOMPARE(page.Count(Method(static_cast<UWORD>(checked))), told);
        QCOMPARE(writer.Received().size(), std::size_t(0));
    }

    // A band value a peer or a page writes is stored as written and used, whatever range the pages
    // offer: told the others once and not back to its writer. Only the gain is held within +-15 dB,
    // and the writer is told the gain kept; the bell shape flag is kept as 1 for any byte but 0. A
    // type the filters have no section for is kept and reported when the band is computed; nothing
    // is sent, so the block keeps its words.
    void bandValuesAreTakenAsWritten_data()
    {
        QTest::addColumn<int>("parameter");
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("writerTold");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("report");
        QTest::newRow("band 0 at 1 kHz, full range off")
            << int(tBand::BAND_FREQUENCY) << 0 << int(k1kHz) << int(k1kHz) << false << true << QString();
        QTest::newRow("band 3 at 20 Hz") << int(tBand::BAND_FREQUENCY) << 3 << 10699 << 10699 << false << true
                                         << QString();
        QTest::newRow("a bell wider than the page offers")
            << int(tBand::BAND_WIDTH) << 1 << 4000 << 4000 << false << true << QString();
        // The bell shape is a flag: on for any byte but 0, kept and passed on as 1.
        QTest::newRow("bell shape byte 2") << int(tBand::BAND_BELL_SHAPE) << 2 << 2 << 1 << false << true
                                           << QString();
        QTest::newRow("type 9") << int(tBand::BAND_TYPE) << 1 << 9 << 9 << false << false
                                << QStringLiteral("Unknown filter type!!");
        QTest::newRow("gain +20 dB") << int(tBand::BAND_GAIN) << 1 << int(SWORDToUWORD(5120))
                                     << int(SWORDToUWORD(3840)) << true << true
                                     << QStringLiteral("outside 28928 to 36608; set to 36608");
    }
    void bandValuesAreTakenAsWritten()
    {
        QFETCH(int, parameter);
        QFETCH(int, band);
        QFETCH(int, written);
        QFETCH(int, stored);
        QFETCH(bool, writerTold);
        QFETCH(bool, sent);
        QFETCH(QString, report);
        cProcessingRig rig;
        sEQFixture eq(rig, 4);
        QVERIFY(!eq.mIntermediate->GetAllowFullRange());
        const auto kind = static_cast<tBand>(parameter);
        const auto b = static_cast<UBYTE>(band);
        const UWORD method = eq.mIntermediate->BandMethod(kind, b);
        cRecordingProbe page("PEQ Page", 60);
        cRecordingProbe writer("PEQ Peer", 60);
        rig.Subscribe(*eq.mIntermediate, method, page, method);
        rig.Subscribe(*eq.mIntermediate, method, writer, method);
        auto held = [&](const sPEQBand& values) {
            switch (kind) {
            case tBand::BAND_GAIN: return int(SWORDToUWORD(values.mGain));
            case tBand::BAND_FREQUENCY: return int(values.mFrequency);
            case tBand::BAND_WIDTH: return int(values.mWidth);
            case tBand::BAND_TYPE: return int(values.mType);
            default: return int(values.mBellShape);
            }
        };
        const std::vector<SLONG> before = eq.DSPBand(band);
        const int blockBefore = held(eq.EQ().GetBand(b));
        const bool byte = kind == tBand::BAND_TYPE || kind == tBand::BAND_BELL_SHAPE;
        cReportCapture reports;
        rig.Post(eq.mIntermediate->GetHandle(), method,
                 byte ? std::vector<UBYTE> { static_cast<UBYTE>(written) } : Word(static_cast<UWORD>(written)),
                 writer.GetHandle());
        QCOMPARE(held(eq.mIntermediate->GetBand(b)), stored);
        QCOMPARE(Words(page, method), std::vector<UWORD> { static_cast<UWORD>(stored) });
        QCOMPARE(Words(writer, method),
                 writerTold ? std::vector<UWORD> { static_cast<UWORD>(stored) } : std::vector<UWORD> {});
        // The block holds what was sent and the DSP its section; a band not sent leaves both.
        QCOMPARE(held(eq.EQ().GetBand(b)), sent ? stored : blockBefore);
        if (!sent)
            QCOMPARE(eq.DSPBand(band), before);
        if (report.isEmpty())
            QVERIFY2(reports.Errors().isEmpty(), qPrintable(reports.Errors().join(QLatin1Char('\n'))));
        else
            QVERIFY(reports.HasError(report));
    }

    // All bands and a recall set the bypass with the bands, and tell it when they change it: a
    // write that later puts it back as it was (a peer's, after a recall) is a change, told to the
    // others.
    void theBypassAWholeWriteChangesIsTold_data()
    {
        QTest::addColumn<bool>("recall");
        QTest::newRow("all bands") << false;
        QTest::newRow("recall") << true;
    }
    void theBypassAWholeWriteChangesIsTold()
    {
        QFETCH(bool, recall);
        cProcessingRig rig;
        sEQFixture eq(rig, 4, false);
        const UWORD bypass = Method(cParametricEQ::P_BYPASS);
        cRecordingProbe page("PEQ Page", 3);
        cRecordingProbe writer("PEQ Writer", 3);
        rig.Subscribe(eq.EQ(), bypass, page, bypass);
        rig.Subscribe(eq.EQ(), bypass, writer, bypass);
        // The fresh block (every band at its default, not bypassed) as all bands and as a record.
        QCOMPARE(int(eq.EQ().GetBypass()), 0);
        cVXNetMessage all;
        all.SetLength(eq.EQ().AllBandsLength());
        for (UBYTE b = 0; b < 4; ++b)
            eq.EQ().GetBand(b).Write(all, static_cast<UWORD>(sPEQBand::kLength * b));
        all.SetUBYTE(0, static_cast<UWORD>(sPEQBand::kLength * 4));
        cVXNetMessage record = RequestStatus(rig, eq.EQ(), page);
        QCOMPARE(int(record.GetLength()), int(eq.EQ().StatusLength()));

        rig.Post(eq.EQ().GetHandle(), bypass, { 1 }, writer.GetHandle());
        page.Clear();
        writer.Clear();
        if (recall) {
            record.SetConnectionId(0);
            record.SetDestination(eq.EQ().GetHandle());
            record.SetMethod(M_ALL_SET_CURRENT_STORE);
            rig.mRuntime.Post(record);
            rig.Drain();
        } else {
            rig.Post(eq.EQ().GetHandle(), Method(cParametricEQ::P_ALL_BANDS),
                     std::vector<UBYTE>(all.GetPayloadPointer(0), all.GetPayloadPointer(0) + all.GetLength()),
                     writer.GetHandle());
        }
        rig.Post(eq.EQ().GetHandle(), bypass, { 1 }, writer.GetHandle());
        QCOMPARE(Words(page, bypass), (std::vector<UWORD> { 0, 1 }));
        // The writer hears what a recall changed, never what it wrote itself (all bands, a bypass).
        QCOMPARE(Words(writer, bypass), recall ? std::vector<UWORD> { 0 } : std::vector<UWORD> {});
    }

    // All bands written to the intermediate (by a peer's intermediate, as its first block tells
    // them) sets the bypass and every band at once: each part it changes is told the others once,
    // the blocks the bypass too, and its writer nothing, since it holds what it wrote; a part left
    // as it was is told nobody.
    void allBandsTellsThePartsItChanges_data()
    {
        QTest::addColumn<int>("bypass");
        QTest::addColumn<bool>("gainMoved");
        QTest::newRow("nothing changed") << 0 << false;
        QTest::newRow("the bypass") << 1 << false;
        QTest::newRow("a gain") << 0 << true;
        QTest::newRow("both") << 1 << true;
    }
    void allBandsTellsThePartsItChanges()
    {
        QFETCH(int, bypass);
        QFETCH(bool, gainMoved);
        cProcessingRig rig;
        sEQFixture eq(rig, 4);
        cParametricEqIntermediate& intermediate = *eq.mIntermediate;
        QVERIFY(intermediate.IsInitialised());
        QCOMPARE(intermediate.GetBypass(), false);
        const UWORD pageBypass = cParametricEqIntermediate::M_BYPASS;
        const UWORD gain = intermediate.BandMethod(tBand::BAND_GAIN, 2);
        const UWORD width = intermediate.BandMethod(tBand::BAND_WIDTH, 2);
        cRecordingProbe page("PEQ Page", 400);
        cRecordingProbe writer("PEQ Peer", 400);
        for (const UWORD method : { pageBypass, gain, width }) {
            rig.Subscribe(intermediate, method, page, method, 1);
            rig.Subscribe(intermediate, method, writer, method, 1);
        }
        page.Clear();
        writer.Clear();
        // The bands as the intermediate holds them, band 2 at +3 dB when it moves.
        cVXNetMessage all;
        all.SetLength(eq.EQ().AllBandsLength());
        for (UBYTE b = 0; b < 4; ++b) {
            sPEQBand band = intermediate.GetBand(b);
            if (b == 2 && gainMoved)
                band.mGain = 768;
            band.Write(all, static_cast<UWORD>(sPEQBand::kLength * b));
        }
        all.SetUBYTE(static_cast<UBYTE>(bypass), static_cast<UWORD>(sPEQBand::kLength * 4));
        rig.Post(intermediate.GetHandle(), cParametricEqIntermediate::M_ALL_BANDS,
                 std::vector<UBYTE>(all.GetPayloadPointer(0), all.GetPayloadPointer(0) + all.GetLength()),
                 writer.GetHandle());
        QCOMPARE(intermediate.GetBypass(), bypass != 0);
        QCOMPARE(int(eq.EQ().GetBypass()), bypass);
        QCOMPARE(Words(page, pageBypass), bypass ? std::vector<UWORD> { 1 } : std::vector<UWORD> {});
        QCOMPARE(Words(page, gain), gainMoved ? std::vector<UWORD> { SWORDToUWORD(768) } : std::vector<UWORD> {});
        QCOMPARE(Words(page, width), std::vector<UWORD> {});
        QCOMPARE(writer.Received().size(), std::size_t(0));
    }

    // The block's bypass byte is a flag, whichever way it comes: the bypass parameter, all bands and
    // a recalled record alike; any byte but 0 bypasses and is stored and told the others as 1 (not
    // back to its writer).
    void aBypassByteIsStoredAsAFlag_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("the bypass") << QStringLiteral("bypass");
        QTest::newRow("all bands") << QStringLiteral("all");
        QTest::newRow("a recall") << QStringLiteral("recall");
    }
    void aBypassByteIsStoredAsAFlag()
    {
        QFETCH(QString, path);
        constexpr UBYTE kByte = 2;
        cProcessingRig rig;
        sEQFixture eq(rig, 4, false);
        const UWORD bypass = Method(cParametricEQ::P_BYPASS);
        cRecordingProbe page("PEQ Page", 3);
        cRecordingProbe writer("PEQ Writer", 3);
        rig.Subscribe(eq.EQ(), bypass, page, bypass);
        rig.Subscribe(eq.EQ(), bypass, writer, bypass);
        cReportCapture reports;
        if (path == QLatin1String("bypass")) {
            rig.Post(eq.EQ().GetHandle(), bypass, { kByte }, writer.GetHandle());
        } else if (path == QLatin1String("all")) {
            cVXNetMessage all;
            all.SetLength(eq.EQ().AllBandsLength());
            for (UBYTE b = 0; b < 4; ++b)
                eq.EQ().GetBand(b).Write(all, static_cast<UWORD>(sPEQBand::kLength * b));
            all.SetUBYTE(kByte, static_cast<UWORD>(sPEQBand::kLength * 4));
            rig.Post(eq.EQ().GetHandle(), Method(cParametricEQ::P_ALL_BANDS),
                     std::vector<UBYTE>(all.GetPayloadPointer(0), all.GetPayloadPointer(0) + all.GetLength()),
                     writer.GetHandle());
        } else {
            cRecordingProbe reader("PEQ Reader", 3);
            cVXNetMessage record = RequestStatus(rig, eq.EQ(), reader);
            record.SetUBYTE(kByte, static_cast<UWORD>(record.GetLength() - 1));
            rig.Post(eq.EQ().GetHandle(), M_ALL_SET_CURRENT_STORE,
                     std::vector<UBYTE>(record.GetPayloadPointer(0), record.GetPayloadPointer(0) + record.GetLength()));
        }
        QCOMPARE(int(eq.EQ().GetBypass()), 1);
        QCOMPARE(Words(page, bypass), std::vector<UWORD> { 1 });
        QCOMPARE(writer.Count(bypass), path == QLatin1String("recall") ? 1 : 0);
        QCOMPARE(reports.Errors(), QStringList());
    }

    void statusRecord()
    {
        cProcessingRig rig;
        sEQFixture eq(rig, 4, false);
        cRecordingProbe probe("EQ Probe", 3);
        cVXNetMessage record = RequestStatus(rig, eq.EQ(), probe);
        QCOMPARE(int(record.GetLength()), 94);
        // Recall a record with band 2 changed: only that band is loaded, both lists are informed.
        SetDSPWord24(record, -5, 1 + 23 * 2);
        record.SetSWORD(512, 1 + 23 * 2 + 15);
        rig.Subscribe(eq.EQ(), MethodOf(cParameterIndex(cParametricEQ::P_ALL_BANDS)), probe, MethodOf(cParameterIndex(1)));
        rig.mRecorder.ClearLog();
        record.SetConnectionId(0);
        record.SetDestination(eq.EQ().GetHandle());
        record.SetMethod(M_ALL_SET_CURRENT_STORE);
        rig.mRuntime.Post(record);
        rig.Drain();
        QCOMPARE(eq.EQ().GetBand(2).mWords[0], SLONG(-5));
        QCOMPARE(eq.EQ().GetBand(2).mGain, SWORD(512));
        QCOMPARE(int(rig.mRecorder.WritesTo(kDSP, vxtest::eDSPMemory::X, kMailbox).size()), 1);
        QCOMPARE(probe.Count(MethodOf(cParameterIndex(1))), 1);
        cReportCapture reports;
        record.SetUBYTE(2, 0);
        rig.mRuntime.Post(record);
        rig.Drain();
        QVERIFY(reports.HasError(QStringLiteral("PEQ - Mismatch version numbers")));
    }

    void driverDefaultsClearTheFlags()
    {
        cProcessingRig rig;
        sEQFixture eq(rig, 2, false);
        eq.mDriver->SetSceneSafe(true);
        eq.mDriver->SetRecallFilter(true);
        rig.Post(eq.EQ().GetHandle(), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
        QVERIFY(eq.EQ().IsGuarded());
        eq.mDriver->LoadDefaults();
        QVERIFY(!eq.EQ().IsGuarded());
    }

    // The intermediate is filled from the block when linked; a band change designs the band and
    // sends it; +20 dB is used as +15 dB.
    void gainIsLimitedTo15dB()
    {
        cProcessingRig rig;
        sEQFixture eq(rig, 4);
        QVERIFY(eq.mIntermediate->IsInitialised());
        QCOMPARE(eq.mIntermediate->GetBand(1).mFrequency, UWORD(26007));
        eq.SetBand(tBand::BAND_GAIN, 1, Word(SWORDToUWORD(5120)));
        QCOMPARE(eq.EQ().GetBand(1).mGain, SWORD(3840));
        const std::vector<SLONG> at20 = eq.DSPBand(1);
        // Width code 2688 with graphic-style bells: width table entry 10 (q 1.903).
        sFilterSection s;
        CalculateGraphicEQBandCoeffs(15.0, UWORDToFrequency(26007), 10, 8.0, s.mB0, s.mB1, s.mB2, s.mA1, s.mA2);
        QCOMPARE(at20, SectionWords(s));
        eq.SetBand(tBand::BAND_GAIN, 1, Word(SWORDToUWORD(3840)));
        QCOMPARE(eq.DSPBand(1), at20);
    }

    void lowPassIsRaisedTo40Hz()
    {
        cProcessingRig rig;
        sEQFixture eq(rig, 4);
        eq.SetBand(tBand::BAND_TYPE, 0, { PEQ_LOW_PASS });
        eq.SetBand(tBand::BAND_FREQUENCY, 0, Word(10699)); // 20 Hz
        sFilterSection s;
        CalculateSecondOrderLowPassCoeffs(vxfilter::kButterworthQ, 40.0, 8.0, s.mB0, s.mB1, s.mB2, s.mA1, s.mA2);
        QCOMPARE(eq.DSPBand(0), SectionWords(s));
        QCOMPARE(eq.EQ().GetBand(0).mFrequency, UWORD(10699));
        // A high-pass band is not raised.
        eq.SetBand(tBand::BAND_TYPE, 0, { PEQ_HIGH_PASS });
        CalculateSecondOrderHighPassCoeffs(vxfilter::kButterworthQ, UWORDToFrequency(10699), 8.0, s.mB0, s.mB1, s.mB2,
                                           s.mA1, s.mA2);
        QCOMPARE(eq.DSPBand(0), SectionWords(s));
    }

    void withdrawingFullRangeClampsTheBands()
    {
        cProcessingRig rig;
        sEQFixture eq(rig, 4, true, true);
        QVERIFY(eq.mIntermediate->GetAllowFullRange());
        eq.SetBand(tBand::BAND_FREQUENCY, 0, Word(k1kHz));
        QCOMPARE(eq.EQ().GetBand(0).mFrequency, k1kHz);
        cRecordingProbe page("EQ Page", 40);
        rig.Subscribe(*eq.mIntermediate, eq.mIntermediate->BandMethod(tBand::BAND_FREQUENCY, 0), page, 0x1001);
        rig.Subscribe(*eq.mIntermediate, eq.mIntermediate->BandMethod(tBand::BAND_FREQUENCY_RANGE, 0), page, 0x1002);
        rig.Post(eq.mAttributes->GetHandle(), kFirstParameterMethod, { 0 });
        QVERIFY(!eq.mIntermediate->GetAllowFullRange());
        QCOMPARE(Words(page, 0x1001), std::vector<UWORD> { 26007 });
        const auto ranges = page.ReceivedWithMethod(0x1002);
        QCOMPARE(int(ranges.size()), 1);
        QCOMPARE(ranges[0].GetUWORD(0), UWORD(10699));
        QCOMPARE(ranges[0].GetUWORD(2), UWORD(26007));
        QCOMPARE(eq.EQ().GetBand(0).mFrequency, UWORD(26007));
        sFilterSection s;
        CalculateGraphicEQBandCoeffs(0.0, UWORDToFrequency(26007), 10, 8.0, s.mB0, s.mB1, s.mB2, s.mA1, s.mA2);
        QCOMPARE(eq.DSPBand(0), SectionWords(s));
    }

    void bypassSendsFlatBandsOfEachType()
    {
        cProcessingRig rig;
        sEQFixture eq(rig, 4);
        eq.SetBand(tBand::BAND_BELL_SHAPE, 2, { 1 });
        eq.SetBand(tBand::BAND_GAIN, 2, Word(SWORDToUWORD(1536)));
        eq.SetBand(tBand::BAND_TYPE, 3, { PEQ_HIGH_SHELF });
        eq.SetBand(tBand::BAND_GAIN, 3, Word(SWORDToUWORD(-1536)));
        sFilterSection s;
        CalculatePeakingEQCoeffs(6.0, UWORDToFrequency(42798), 10.5, 8.0, s.mB0, s.mB1, s.mB2, s.mA1, s.mA2);
        QCOMPARE(eq.DSPBand(2), SectionWords(s)); // the symmetric form, q = width
        rig.Post(eq.mIntermediate->GetHandle(), cParametricEqIntermediate::M_BYPASS, { 1 });
        QCOMPARE(int(eq.EQ().GetBypass()), 1);
        for (int b = 0; b < 4; ++b) {
            const std::vector<SLONG> words = eq.DSPBand(b);
            QCOMPARE(words[1], -words[3]);
            QCOMPARE(words[2], -words[4]);
        }
        // A bell keeps its graphic-style flat form, the symmetric flag notwithstanding.
        CalculateGraphicEQBandCoeffs(0.0, UWORDToFrequency(42798), 10, 8.0, s.mB0, s.mB1, s.mB2, s.mA1, s.mA2);
        QCOMPARE(eq.DSPBand(2), SectionWords(s));
        QCOMPARE(eq.EQ().GetBand(2).mGain, SWORD(1536));
    }

    // A notch band computes nothing: reported, not sent; the block keeps its words.
    void notchSendsNothing()
    {
        cProcessingRig rig;
        sEQFixture eq(rig, 4);
        cReportCapture reports;
        const std::vector<SLONG> before = eq.DSPBand(1);
        eq.SetBand(tBand::BAND_TYPE, 1, { PEQ_NOTCH });
        QVERIFY(reports.HasError(QStringLiteral("notch")));
        QCOMPARE(eq.DSPBand(1), before);
        QCOMPARE(int(eq.EQ().GetBand(1).mType), int(PEQ_BELL));
        // A width of 0 with a proportional bell has no section (it would divide by zero): it is
        // kept, reported and not sent.
        cParametricEqIntermediate plain("Plain EQ - Intermediate", 4, kBlockName, nullptr, 8.0, false, false, nullptr);
        rig.Drain();
        rig.Post(plain.GetHandle(), plain.BandMethod(tBand::BAND_WIDTH, 0), Word(0));
        QCOMPARE(int(plain.GetBand(0).mWidth), 0);
        QVERIFY(reports.HasError(QStringLiteral("cannot be computed")));
        QCOMPARE(int(eq.EQ().GetBand(0).mWidth), 2688);
    }

    void bandValuesBeforeInitialisationAreDropped()
    {
        cProcessingRig rig;
        sEQFixture eq(rig, 2, false);
        cParametricEqIntermediate early("SCF Gate, Input Channel 03 - Intermediate", 2, kBlockName, nullptr, 2.0,
                                        false, true, nullptr);
        // Delivered before the links have brought the block's values.
        rig.mRuntime.Post(MakeMessage(early.GetHandle(), early.BandMethod(tBand::BAND_GAIN, 0), Word(0x8100)));
        rig.Drain();
        QVERIFY(early.IsInitialised());
        QCOMPARE(early.GetBand(0).mGain, SWORD(0));
        QCOMPARE(eq.EQ().GetBand(0).mGain, SWORD(0));
        QCOMPARE(early.GetBand(1).mFrequency, UWORD(56622));
    }

    void ranges()
    {
        UWORD lower = 0;
        UWORD upper = 0;
        QVERIFY(cParametricEqIntermediate::GetWidthRange(PEQ_NOTCH, true, lower, upper));
        QCOMPARE(upper, UWORD(896));
        QVERIFY(cParametricEqIntermediate::GetWidthRange(PEQ_BELL, true, lower, upper));
        QCOMPARE(upper, UWORD(3968));
        QVERIFY(cParametricEqIntermediate::GetWidthRange(PEQ_BELL, false, lower, upper));
        QCOMPARE(lower, UWORD(128));
        QCOMPARE(cParametricEqIntermediate::GetFrequencyRangesUpper(2, 1), UWORD(56622));
        QCOMPARE(cParametricEqIntermediate::GetFrequencyRangesLower(8, 5), UWORD(36707));
        cReportCapture reports;
        QCOMPARE(cParametricEqIntermediate::GetFrequencyRangesLower(5, 0), UWORD(0));
        QVERIFY(reports.HasError(QStringLiteral("Unknown number of bands")));
        QVERIFY(!cParametricEqIntermediate::GetWidthRange(6, true, lower, upper));
    }
};

VX_TEST_CLASS(tst_ParametricEQ)
} // namespace tst_parametriceq
#include "tst_parametriceq.moc"
