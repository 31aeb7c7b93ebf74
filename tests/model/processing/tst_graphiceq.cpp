#include "model/processing/coefficienttables.h"
#include "model/processing/graphiceq.h"
#include "model/processing/graphiceqdriver.h"
#include "model/processing/graphiceqintermediate.h"
#include "model/processing/processingtesthelpers.h"
#include "net/core/convert.h"
#include "support/testregistry.h"

#include <QTest>
#include <cmath>
#include <memory>

namespace tst_graphiceq {

using namespace vxprocessingtest;

constexpr int kDSP = 7; // mixes 4 to 7
constexpr ULONG kMailbox = 0xB00;
constexpr const char* kLeft = "Graphic EQ, Stereo Aux Channel 01 Left";
constexpr const char* kRight = "Graphic EQ, Stereo Aux Channel 01 Right";
constexpr const char* kIntermediateName = "Graphic EQ, Mix Channel 05 - Intermediate";
constexpr int kBands = kGraphicEQBands;
constexpr UWORD kUserGain = cGraphicEqIntermediate::M_FIRST_USER_GAIN;

ULONG BandBase(int slot)
{
    return 0x8A0 + 140 * static_cast<ULONG>(slot);
}

ULONG InGain(int slot)
{
    return 0x420 + 2 * static_cast<ULONG>(slot);
}

UWORD GainCode(double dB)
{
    return SWORDToUWORD(static_cast<SWORD>(dB * 256.0));
}

// What a probe was told on `method`, as payloads.
std::vector<std::vector<UBYTE>> Payloads(const cRecordingProbe& probe, UWORD method)
{
    std::vector<std::vector<UBYTE>> payloads;
    for (const cVXNetMessage& message : probe.ReceivedWithMethod(method))
        payloads.emplace_back(message.GetPayloadPointer(0), message.GetPayloadPointer(0) + message.GetLength());
    return payloads;
}

struct sGEQFixture
{
    explicit sGEQFixture(cProcessingRig& rig, bool withIntermediate = true)
        : mRig(rig)
    {
        mLeft = std::make_unique<cGraphicEqDriver>(kLeft, kBands, rig.DSP(kDSP), kMailbox, BandBase(0), InGain(0),
                                                   rig.SRAM());
        mRight = std::make_unique<cGraphicEqDriver>(kRight, kBands, rig.DSP(kDSP), kMailbox, BandBase(1), InGain(1),
                                                    rig.SRAM());
        if (withIntermediate) {
            mIntermediate = std::make_unique<cGraphicEqIntermediate>(kIntermediateName, kBands, kLeft, kRight);
            rig.Drain();
            // Loading the first block's long form designs every band; the bands it leaves pending
            // reach the blocks on the following ticks.
            for (int tick = 0; tick < 6; ++tick)
                rig.Tick();
        }
    }
    ~sGEQFixture()
    {
        mIntermediate.reset();
        mRight.reset();
        mLeft.reset();
    }
    cGraphicEq& Left() const { return *mLeft->GetGraphicEq(); }
    cGraphicEq& Right() const { return *mRight->GetGraphicEq(); }
    void Send(UWORD method, const std::vector<UBYTE>& payload)
    {
        mRig.Post(mIntermediate->GetHandle(), method, payload);
    }
    // A band's words as the DSP holds them, in the block's order.
    std::vector<SLONG> DSPBand(int slot, int band) const
    {
        const auto w = mRig.XWords(kDSP, BandBase(slot) + 5 * static_cast<ULONG>(band), 5);
        return { w[4], w[3], w[2], w[1], w[0] };
    }

    cProcessingRig& mRig;
    std::unique_ptr<cGraphicEqDriver> mLeft;
    std::unique_ptr<cGraphicEqDriver> mRight;
    std::unique_ptr<cGraphicEqIntermediate> mIntermediate;
};

std::vector<SLONG> ToVector(const sGraphicEQ24BitBandCoeffs& words)
{
    return std::vector<SLONG>(words.mWords, words.mWords + 5);
}

class tst_GraphicEQ : public QObject
{
    Q_OBJECT
private slots:
    void freshBlockIsFlatAndOut()
    {
        cProcessingRig rig;
        sGEQFixture geq(rig, false);
        for (UBYTE b = 0; b < kBands; ++b) {
            QCOMPARE(geq.Left().GetGain(b), UWORD(0x8000));
            QCOMPARE(geq.Left().GetCoefficients(b), kGraphicEQFlatBand);
        }
        QCOMPARE(geq.DSPBand(0, 27), ToVector(kGraphicEQFlatBand));
        QVERIFY(!geq.Left().GetIn());
        QCOMPARE(int(geq.Left().GetType()), 0);
        QVERIFY(!geq.Left().IsSceneSafe());
        QCOMPARE(rig.RecordWord(0), UWORD(0x3571));
        QCOMPARE(rig.RecordWord(2 + 560 + 56 + 3), UWORD(0x2186));
        // Out: in gain 0, bypass gain full scale; in: the other way round.
        QCOMPARE(rig.Y(kDSP, InGain(0)), SLONG(0));
        QCOMPARE(rig.Y(kDSP, InGain(0) + 1), SLONG(0x7FFFFF));
        rig.Post(geq.Left().GetHandle(), cGraphicEq::M_IN, { 1 });
        QCOMPARE(rig.Y(kDSP, InGain(0)), SLONG(0x7FFFFF));
        QCOMPARE(rig.Y(kDSP, InGain(0) + 1), SLONG(0));
    }

    // Band 10 alone at +6 dB: the corrected gains of the three correction profiles.
    void correctionOfNeighbours_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("band9");
        QTest::addColumn<double>("band10");
        QTest::addColumn<double>("band11");
        QTest::addColumn<double>("tolerance");
        QTest::newRow("Constant-Q") << 0 << -5.0 / 256 << 6.0 << -5.0 / 256 << 1e-9;
        QTest::newRow("Proportional-Q") << 1 << -0.56 << 6.09 << -0.56 << 0.01;
        QTest::newRow("Digi-GEQ") << 2 << -1.21 << 6.16 << -1.23 << 0.01;
    }

    void correctionOfNeighbours()
    {
        QFETCH(int, type);
        QFETCH(double, band9);
        QFETCH(double, band10);
        QFETCH(double, band11);
        QFETCH(double, tolerance);
        cProcessingRig rig;
        sGEQFixture geq(rig);
        geq.Send(cGraphicEqIntermediate::M_TYPE, { static_cast<UBYTE>(type) });
        geq.Send(kUserGain + 10, Word(GainCode(6.0)));
        rig.Tick();
        const cGraphicEqIntermediate& intermediate = *geq.mIntermediate;
        QVERIFY(std::fabs(intermediate.GetCorrectedGain(9) - band9) <= tolerance);
        QVERIFY(std::fabs(intermediate.GetCorrectedGain(10) - band10) <= tolerance);
        QVERIFY(std::fabs(intermediate.GetCorrectedGain(11) - band11) <= tolerance);
        if (type == 0) {
            for (UBYTE b : { 0, 5, 8, 12, 20, 27 })
                QCOMPARE(intermediate.GetCorrectedGain(b), 0.0f);
        } else {
            QVERIFY(intermediate.GetCorrectedGain(8) < 0.0f); // smaller cuts further out
            QVERIFY(intermediate.GetCorrectedGain(8) > intermediate.GetCorrectedGain(9));
        }
        // Every corrected gain is a whole number of 1/256 dB.
        for (UBYTE b = 0; b < kBands; ++b) {
            const double steps = intermediate.GetCorrectedGain(b) * 256.0;
            QCOMPARE(steps, std::trunc(steps));
        }
    }

    // A full change of all 28 bands reaches both blocks within six ticks, five bands a tick, and
    // the change is notified only after the last.
    void fullChangeStreamsFiveBandsATick()
    {
        cProcessingRig rig;
        sGEQFixture geq(rig);
        cRecordingProbe page("GEQ Page", 119);
        rig.Subscribe(*geq.mIntermediate, cGraphicEqIntermediate::M_CHANGED, page, cGraphicEqIntermediate::M_CHANGED);
        rig.Subscribe(geq.Right(), cGraphicEq::M_FIRST_BAND + 27, page, 0x1000);
        for (UWORD b = 0; b < kBands; ++b)
            geq.Send(static_cast<UWORD>(kUserGain + b), Word(GainCode(b % 2 ? 3.0 : -4.0)));
        std::vector<int> written;
        for (int tick = 1; tick <= 7; ++tick) {
            rig.Tick();
            int bands = 0;
            for (UBYTE b = 0; b < kBands; ++b)
                bands += geq.Right().GetGain(b) != 0x8000 ? 1 : 0;
            written.push_back(bands);
            QCOMPARE(page.Count(cGraphicEqIntermediate::M_CHANGED), tick >= 6 ? 1 : 0);
        }
        QCOMPARE(written, (std::vector<int> { 5, 10, 15, 20, 25, 28, 28 }));
        // Both halves hold the same bands, in the DSP as well.
        for (UBYTE b = 0; b < kBands; ++b) {
            QCOMPARE(geq.Left().GetCoefficients(b), geq.Right().GetCoefficients(b));
            QCOMPARE(geq.DSPBand(1, b), ToVector(geq.Right().GetCoefficients(b)));
            const float corrected = geq.mIntermediate->GetCorrectedGain(b);
            QCOMPARE(geq.Right().GetCoefficients(b), geq.mIntermediate->Bell(corrected, b));
        }
        QCOMPARE(geq.Left().GetGain(1), GainCode(3.0));
    }

    void flatBandsAndNarrowCuts()
    {
        cProcessingRig rig;
        sGEQFixture geq(rig);
        cGraphicEqIntermediate& intermediate = *geq.mIntermediate;
        // At 0 dB numerator and denominator are equal.
        for (UBYTE b : { 0, 13, 27 }) {
            const sGraphicEQ24BitBandCoeffs flat = intermediate.Bell(0.0, b);
            QCOMPARE(flat.mWords[0], SLONG(0x100000));
            QCOMPARE(flat.mWords[3], -flat.mWords[1]);
            QVERIFY(std::abs(flat.mWords[4] + flat.mWords[2]) <= 1);
        }
        geq.Send(kUserGain + 4, Word(GainCode(-6.0)));
        geq.Send(kUserGain + 20, Word(GainCode(6.0)));
        rig.Tick();
        const sGraphicEQ24BitBandCoeffs cut = geq.Left().GetCoefficients(4);
        const sGraphicEQ24BitBandCoeffs boost = geq.Left().GetCoefficients(20);
        geq.Send(cGraphicEqIntermediate::M_NARROW_CUTS, { 1 });
        rig.Tick();
        rig.Tick();
        QVERIFY(!(geq.Left().GetCoefficients(4) == cut));
        QCOMPARE(geq.Left().GetCoefficients(20), boost);
        // Half the bandwidth: the cut narrows, its depth at the centre stays.
        QVERIFY(std::abs(geq.Left().GetCoefficients(4).mWords[1]) > 0);
    }

    void hybridUsesTwoBellTypes()
    {
        cProcessingRig rig;
        sGEQFixture geq(rig);
        geq.Send(cGraphicEqIntermediate::M_TYPE, { GEQ_HYBRID });
        geq.Send(kUserGain + 4, Word(GainCode(-6.0)));
        geq.Send(kUserGain + 20, Word(GainCode(6.0)));
        rig.Tick();
        const float cut = geq.mIntermediate->GetCorrectedGain(4);
        const float boost = geq.mIntermediate->GetCorrectedGain(20);
        rig.Post(geq.mIntermediate->GetHandle(), cGraphicEqIntermediate::M_TYPE, { GEQ_CONSTANT_Q });
        rig.Tick();
        // The cut band behaves as Constant-Q, the boosted band does not.
        QCOMPARE(geq.mIntermediate->GetCorrectedGain(4), cut);
        QVERIFY(geq.mIntermediate->GetCorrectedGain(20) != boost);
    }

    void flattenAndLongForm()
    {
        cProcessingRig rig;
        sGEQFixture geq(rig);
        geq.Send(kUserGain + 7, Word(GainCode(9.0)));
        rig.Tick();
        QCOMPARE(geq.Right().GetGain(7), GainCode(9.0));
        geq.Send(cGraphicEqIntermediate::M_FLATTEN, { 1 });
        QCOMPARE(geq.Left().GetGain(7), UWORD(0x8000));
        QCOMPARE(geq.Right().GetGain(7), UWORD(0x8000));
        QCOMPARE(geq.mIntermediate->GetUserGain(7), UWORD(0x8000));
        const sGraphicEQ24BitBandCoeffs flat = geq.Left().GetCoefficients(7);
        QCOMPARE(flat.mWords[0], SLONG(0x100000));
        QCOMPARE(flat.mWords[3], -flat.mWords[1]);
        // A recall on the first block reaches the intermediate through the long form.
        std::vector<UBYTE> record { 2 };
        for (int b = 0; b < kBands; ++b) {
            AppendWord(record, b == 3 ? GainCode(-2.0) : UWORD(0x8000));
            for (int k = 0; k < 5; ++k)
                Append24(record, kGraphicEQFlatBand.mWords[k]);
        }
        record.push_back(1);
        record.push_back(GEQ_DIGI);
        rig.Post(geq.Left().GetHandle(), M_ALL_SET_CURRENT_STORE, record);
        QCOMPARE(geq.mIntermediate->GetUserGain(3), GainCode(-2.0));
        QCOMPARE(geq.mIntermediate->GetType(), ULONG(GEQ_DIGI));
        QVERIFY(geq.mIntermediate->GetCorrectedGain(3) < 0.0f);
        QVERIFY(geq.Right().GetIn());
        QCOMPARE(int(geq.Right().GetType()), int(GEQ_DIGI));
        // Until the next tick the blocks hold the recalled words; the ticks stream every band,
        // designed from the corrected gains, to both blocks, five a tick.
        QCOMPARE(geq.Left().GetCoefficients(3), kGraphicEQFlatBand);
        for (int tick = 0; tick < 6; ++tick)
            rig.Tick();
        for (UBYTE b = 0; b < kBands; ++b) {
            QCOMPARE(geq.Left().GetCoefficients(b), geq.mIntermediate->Bell(geq.mIntermediate->GetCorrectedGain(b), b));
            QCOMPARE(geq.Right().GetCoefficients(b), geq.Left().GetCoefficients(b));
        }
    }

    // A long form, from a recall or written to the block, reaches the intermediate before the
    // bands it designs from it are told: the change notice, on which a graph redraws from the
    // coefficients told, follows the last of them, once.
    void aLongFormIsNoticedOnceItsBandsAreTold_data()
    {
        QTest::addColumn<bool>("recall");
        QTest::newRow("recall") << true;
        QTest::newRow("long form") << false;
    }
    void aLongFormIsNoticedOnceItsBandsAreTold()
    {
        QFETCH(bool, recall);
        cProcessingRig rig;
        sGEQFixture geq(rig);
        cRecordingProbe page("GEQ Page", 119);
        const UWORD coefficients = cGraphicEqIntermediate::M_COEFFICIENTS;
        const UWORD changed = cGraphicEqIntermediate::M_CHANGED;
        rig.Subscribe(*geq.mIntermediate, coefficients, page, coefficients);
        rig.Subscribe(*geq.mIntermediate, changed, page, changed);
        // In, Digi-GEQ, band 3 cut by 2 dB and every band's words flat, as a record and a long form.
        std::vector<UBYTE> record { 2 };
        std::vector<UBYTE> longForm { 1, GEQ_DIGI };
        for (int b = 0; b < kBands; ++b) {
            const UWORD gain = b == 3 ? GainCode(-2.0) : UWORD(0x8000);
            AppendWord(record, gain);
            AppendWord(longForm, gain);
            for (const SLONG word : kGraphicEQFlatBand.mWords) {
                Append24(record, word);
                AppendLong(longForm, static_cast<ULONG>(word));
            }
        }
        record.push_back(1);
        record.push_back(GEQ_DIGI);
        if (recall)
            rig.Post(geq.Left().GetHandle(), M_ALL_SET_CURRENT_STORE, record);
        else
            rig.Post(geq.Left().GetHandle(), cGraphicEq::M_LONG_FORM, longForm);
        QCOMPARE(geq.mIntermediate->GetUserGain(3), GainCode(-2.0));
        QCOMPARE(page.Count(changed), 0);
        for (int tick = 0; tick < 7; ++tick)
            rig.Tick();
        QCOMPARE(page.Count(coefficients), kBands);
        QCOMPARE(page.Count(changed), 1);
        QCOMPARE(page.Received().back().GetMethod(), changed);
    }

    // The long form a flatten tells is a write of every band: a second flatten reaches the blocks
    // though its long form is the one told before, when a gain has moved in between.
    void aSecondFlattenReachesTheBlocks()
    {
        cProcessingRig rig;
        sGEQFixture geq(rig);
        for (int round = 0; round < 2; ++round) {
            geq.Send(kUserGain + 7, Word(GainCode(9.0)));
            rig.Tick();
            QCOMPARE(geq.Left().GetGain(7), GainCode(9.0));
            geq.Send(cGraphicEqIntermediate::M_FLATTEN, { 1 });
            QCOMPARE(geq.Left().GetGain(7), UWORD(0x8000));
            QCOMPARE(geq.Right().GetGain(7), UWORD(0x8000));
        }
    }

    // A long form written to a block is told to its subscribers as the block stored it (the in
    // byte as 0 or 1), not as the writer sent it; its writer hears it only when it was kept
    // otherwise than written.
    void longFormIsToldAsStored_data()
    {
        QTest::addColumn<UBYTE>("fill");
        QTest::addColumn<UBYTE>("in");
        QTest::newRow("618 bytes of 0xEE") << UBYTE(0xEE) << UBYTE(0xEE);
        QTest::newRow("in as 2") << UBYTE(0x00) << UBYTE(0x02);
        QTest::newRow("in as 1") << UBYTE(0x11) << UBYTE(0x01);
    }
    void longFormIsToldAsStored()
    {
        QFETCH(UBYTE, fill);
        QFETCH(UBYTE, in);
        cProcessingRig rig;
        sGEQFixture geq(rig, false);
        cRecordingProbe page("GEQ Page", 1);
        cRecordingProbe writer("GEQ Writer", 1);
        rig.Subscribe(geq.Left(), cGraphicEq::M_LONG_FORM, page, 0x1000);
        rig.Subscribe(geq.Left(), cGraphicEq::M_LONG_FORM, writer, 0x1000);
        page.Clear();
        std::vector<UBYTE> written(geq.Left().LongFormLength(), fill);
        QCOMPARE(written.size(), std::size_t(618));
        written[0] = in;
        rig.Post(geq.Left().GetHandle(), cGraphicEq::M_LONG_FORM, written, writer.GetHandle());

        // What the block holds now, in the long form's layout.
        std::vector<UBYTE> stored { UBYTE(geq.Left().GetIn() ? 1 : 0), geq.Left().GetType() };
        for (UBYTE b = 0; b < kBands; ++b) {
            AppendWord(stored, geq.Left().GetGain(b));
            for (const SLONG word : geq.Left().GetCoefficients(b).mWords)
                for (int shift = 24; shift >= 0; shift -= 8)
                    stored.push_back(static_cast<UBYTE>(static_cast<ULONG>(word) >> shift));
        }
        QCOMPARE(stored[0], UBYTE(1));
        QCOMPARE(stored[2], fill);
        const std::vector<cVXNetMessage> told = page.ReceivedWithMethod(0x1000);
        QCOMPARE(told.size(), std::size_t(1));
        const UBYTE* payload = told.front().GetPayloadPointer(0);
        QCOMPARE(std::vector<UBYTE>(payload, payload + told.front().GetLength()), stored);
        QCOMPARE(writer.Count(0x1000), stored == written ? 0 : 1);
    }

    // What the subscribers of a block's long form are told last is what the block answers once a
    // long form written to it has settled: the intermediate has designed its bands again (from
    // gains far past the faders' range here) and their words are not the ones written.
    void aSettledLongFormIsWhatWasToldLast()
    {
        cProcessingRig rig;
        sGEQFixture geq(rig);
        cRecordingProbe writer("GEQ Writer", 1);
        cRecordingProbe other("GEQ Other", 1);
        rig.Subscribe(geq.Left(), cGraphicEq::M_LONG_FORM, writer, 0x1000, 1);
        rig.Subscribe(geq.Left(), cGraphicEq::M_LONG_FORM, other, 0x1000, 1);
        writer.Clear();
        other.Clear();
        const std::vector<UBYTE> written(geq.Left().LongFormLength(), 0xEE);
        rig.Post(geq.Left().GetHandle(), cGraphicEq::M_LONG_FORM, written, writer.GetHandle());
        for (int tick = 0; tick < 10; ++tick)
            rig.Tick();
        cRecordingProbe reader("GEQ Reader", 1);
        rig.Subscribe(geq.Left(), cGraphicEq::M_LONG_FORM, reader, 0x1000, 1);
        const auto bytes = [](const cVXNetMessage& m) {
            return std::vector<UBYTE>(m.GetPayloadPointer(0), m.GetPayloadPointer(0) + m.GetLength());
        };
        const std::vector<UBYTE> answered = bytes(reader.ReceivedWithMethod(0x1000).back());
        QVERIFY(!other.ReceivedWithMethod(0x1000).empty());
        QCOMPARE(bytes(other.ReceivedWithMethod(0x1000).back()), answered);
        QCOMPARE(bytes(writer.ReceivedWithMethod(0x1000).back()), answered);
    }

    // A long form and a recall set the in switch, the type and the bands at once, and tell each
    // part they changed: a write that later puts a part back as it was (a peer switching the EQ in
    // again after a recall) is a change, told to the others.
    void aPartAWholeWriteChangesIsTold_data()
    {
        QTest::addColumn<bool>("recall");
        QTest::addColumn<UWORD>("method");
        QTest::addColumn<std::vector<UBYTE>>("held");
        std::vector<UBYTE> band;
        AppendWord(band, GainCode(3.0));
        for (ULONG word = 1; word <= 5; ++word)
            AppendLong(band, word);
        for (const bool recall : { false, true }) {
            const char* by = recall ? "recall" : "long form";
            QTest::addRow("in, %s", by) << recall << UWORD(cGraphicEq::M_IN) << std::vector<UBYTE> { 1 };
            QTest::addRow("type, %s", by) << recall << UWORD(cGraphicEq::M_TYPE) << std::vector<UBYTE> { GEQ_DIGI };
            QTest::addRow("band 5, %s", by) << recall << UWORD(cGraphicEq::M_FIRST_BAND + 5) << band;
        }
    }
    void aPartAWholeWriteChangesIsTold()
    {
        QFETCH(bool, recall);
        QFETCH(UWORD, method);
        QFETCH(std::vector<UBYTE>, held);
        cProcessingRig rig;
        sGEQFixture geq(rig, false);
        cRecordingProbe page("GEQ Page", 1);
        cRecordingProbe writer("GEQ Writer", 1);
        rig.Subscribe(geq.Left(), method, page, method);
        rig.Subscribe(geq.Left(), method, writer, method);
        // The fresh block's state (out, Constant-Q, every band flat) as a long form and as a record.
        std::vector<UBYTE> longForm { 0, GEQ_CONSTANT_Q };
        std::vector<UBYTE> record { cGraphicEq::kStatusVersion };
        for (int b = 0; b < kBands; ++b) {
            AppendWord(longForm, cGraphicEq::kFlatGain);
            AppendWord(record, cGraphicEq::kFlatGain);
            for (const SLONG word : kGraphicEQFlatBand.mWords) {
                AppendLong(longForm, static_cast<ULONG>(word));
                Append24(record, word);
            }
        }
        record.push_back(0);
        record.push_back(GEQ_CONSTANT_Q);
        cRecordingProbe reader("GEQ Reader", 1);
        rig.Subscribe(geq.Left(), method, reader, method, 1);
        const std::vector<std::vector<UBYTE>> fresh = Payloads(reader, method);
        QCOMPARE(fresh.size(), std::size_t(1));
        QVERIFY(fresh.front() != held);

        rig.Post(geq.Left().GetHandle(), method, held, writer.GetHandle());
        page.Clear();
        writer.Clear();
        if (recall)
            rig.Post(geq.Left().GetHandle(), M_ALL_SET_CURRENT_STORE, record);
        else
            rig.Post(geq.Left().GetHandle(), cGraphicEq::M_LONG_FORM, longForm, writer.GetHandle());
        rig.Post(geq.Left().GetHandle(), method, held, writer.GetHandle());
        QCOMPARE(Payloads(page, method), (std::vector<std::vector<UBYTE>> { fresh.front(), held }));
        // The writer hears what a recall changed, never what it wrote itself (a long form, a part).
        QCOMPARE(Payloads(writer, method), recall ? fresh : std::vector<std::vector<UBYTE>> {});
    }

    // A GEQ type is stored as it comes: written to the intermediate (a page), to the first block (a
    // peer) or recalled into it, it reaches both blocks and the intermediate and is told the others,
    // never its writer. The intermediate has no profile for a type above 3: it reports
    // "Unhandled GEQType(%d)" and corrects as Constant-Q does.
    void anUnknownTypeIsKeptAndCorrectsAsConstantQ_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("written to the intermediate") << QStringLiteral("intermediate");
        QTest::newRow("written to the first block") << QStringLiteral("block");
        QTest::newRow("recalled into the first block") << QStringLiteral("record");
    }
    void anUnknownTypeIsKeptAndCorrectsAsConstantQ()
    {
        QFETCH(QString, path);
        constexpr UBYTE kType = 7;
        cProcessingRig rig;
        sGEQFixture geq(rig);
        geq.Send(kUserGain + 10, Word(GainCode(6.0)));
        for (int tick = 0; tick < 6; ++tick)
            rig.Tick();
        const float constantQ = geq.mIntermediate->GetCorrectedGain(9);
        cNetObject& target = path == QLatin1String("intermediate") ? static_cast<cNetObject&>(*geq.mIntermediate)
                                                                   : static_cast<cNetObject&>(geq.Left());
        const UWORD type = cGraphicEqIntermediate::M_TYPE;
        cRecordingProbe page("GEQ Page", 200);
        cRecordingProbe writer("GEQ Writer", 200);
        rig.Subscribe(*geq.mIntermediate, type, page, type);
        rig.Subscribe(target, type, writer, type);
        cReportCapture reports;
        if (path == QLatin1String("record")) {
            cRecordingProbe reader("GEQ Reader", 1);
            cVXNetMessage record = RequestStatus(rig, geq.Left(), reader);
            record.SetUBYTE(kType, static_cast<UWORD>(1 + 17 * kBands + 1));
            rig.Post(geq.Left().GetHandle(), M_ALL_SET_CURRENT_STORE,
                     std::vector<UBYTE>(record.GetPayloadPointer(0), record.GetPayloadPointer(0) + record.GetLength()));
        } else {
            rig.Post(target.GetHandle(), type, { kType }, writer.GetHandle());
        }
        for (int tick = 0; tick < 6; ++tick)
            rig.Tick();
        QCOMPARE(int(geq.mIntermediate->GetType()), int(kType));
        QCOMPARE(int(geq.Left().GetType()), int(kType));
        QCOMPARE(int(geq.Right().GetType()), int(kType));
        QCOMPARE(Words(page, type), std::vector<UWORD> { kType });
        QCOMPARE(writer.Count(type), path == QLatin1String("record") ? 1 : 0);
        QVERIFY(reports.HasError(QStringLiteral("Unhandled GEQType(7)")));
        QCOMPARE(geq.mIntermediate->GetCorrectedGain(9), constantQ);
    }

    void storeRecordsAndFlags()
    {
        cProcessingRig rig;
        sGEQFixture geq(rig, false);
        std::vector<UBYTE> record { 1 };
        for (int b = 0; b < kBands; ++b) {
            AppendWord(record, GainCode(1.0));
            for (int k = 0; k < 5; ++k)
                Append24(record, -k);
        }
        record.push_back(1);
        rig.Post(geq.Left().GetHandle(), M_ALL_SET_CURRENT_STORE, { 2, 0, 0 });
        QCOMPARE(geq.Left().GetGain(0), UWORD(0x8000));
        rig.Post(geq.Left().GetHandle(), cGraphicEq::M_TYPE, { GEQ_HYBRID });
        rig.Post(geq.Left().GetHandle(), M_ALL_SET_CURRENT_STORE, record);
        QCOMPARE(geq.Left().GetGain(0), GainCode(1.0));
        QCOMPARE(geq.Left().GetCoefficients(0).mWords[4], SLONG(-4));
        QCOMPARE(geq.DSPBand(0, 0)[4], SLONG(-4));
        QCOMPARE(int(geq.Left().GetType()), 0); // version 1 reads as type 0
        // Method 12 keeps the type; method 14 is ignored while safe; the safe flag is kept.
        rig.Post(geq.Left().GetHandle(), cGraphicEq::M_TYPE, { GEQ_DIGI });
        rig.Post(geq.Left().GetHandle(), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
        QCOMPARE(int(geq.Left().GetType()), int(GEQ_DIGI));
        QCOMPARE(geq.Left().GetGain(0), UWORD(0x8000));
        geq.mLeft->SetSceneSafe(true);
        rig.Post(geq.Left().GetHandle(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, record);
        QCOMPARE(geq.Left().GetGain(0), UWORD(0x8000));
        geq.mRight.reset();
        geq.mLeft.reset();
        rig.OpenSRAM();
        geq.mLeft = std::make_unique<cGraphicEqDriver>(kLeft, kBands, rig.DSP(kDSP), kMailbox, BandBase(0), InGain(0),
                                                       rig.SRAM());
        QVERIFY(geq.Left().IsSceneSafe());
        QCOMPARE(int(geq.Left().GetType()), int(GEQ_DIGI));
        geq.mLeft->LoadDefaults();
        QVERIFY(!geq.Left().IsSceneSafe());
        QCOMPARE(int(geq.Left().GetType()), 0);
        cReportCapture reports;
        rig.Post(geq.Left().GetHandle(), M_ALL_SET_CURRENT_STORE, { 3 });
        QVERIFY(reports.HasError(QStringLiteral("Version number mismatch")));
    }
};

VX_TEST_CLASS(tst_GraphicEQ)
} // namespace tst_graphiceq
#include "tst_graphiceq.moc"
