#include "model/fx/fxtesthelpers.h"
#include "net/core/convert.h"
#include "support/testregistry.h"

#include <QList>
#include <QPair>
#include <QTest>

namespace tst_fxrangerules {

using namespace vxfxtest;
using tManager = cFXManagerNetObject;
using tValues = QList<QPair<int, int>>;

constexpr UWORD Steps(int step)
{
    return static_cast<UWORD>(0x8000 + 16 * step);
}

// A unit holding `program` with the given slot values (others at 0, clamped), a probe subscribed
// to every slot's value and range as "others", and one as the sender of the change.
struct sRuleFixture
{
    sRuleFixture(int program, const tValues& initial)
    {
        std::vector<UWORD> values(48, 0);
        for (const auto& v : initial)
            values[static_cast<std::size_t>(v.first)] = static_cast<UWORD>(v.second);
        mFX.Send(0, M_ALL_SET_CURRENT_STORE, StatusPayload(2, static_cast<UWORD>(program), "Rules", values));
        for (UWORD slot = 0; slot < kFXParameterSlots; ++slot) {
            mFX.mRig.Subscribe(Manager(), tManager::kFirstValueParameter + slot, mOthers, 0x2000 + slot);
            mFX.mRig.Subscribe(Manager(), tManager::kFirstRangeParameter + slot, mOthers, 0x3000 + slot);
            mFX.mRig.Subscribe(Manager(), tManager::kFirstValueParameter + slot, mSender, 0x2000 + slot);
        }
    }
    tManager& Manager() const { return mFX.Manager(0); }
    void Set(int slot, UWORD value)
    {
        mOthers.Clear();
        mSender.Clear();
        mFX.Send(0, static_cast<UWORD>(tManager::kFirstValueParameter + slot), Word(value), mSender.GetHandle());
    }
    double Hertz(int slot) const { return UWORDToFrequency(Manager().GetStoredValue(static_cast<UBYTE>(slot))); }
    // The slots other than `own` that the others were told about (value and range, in that order).
    QList<int> Moved(int own) const
    {
        QList<int> moved;
        for (const cVXNetMessage& m : mOthers.Received()) {
            const int slot = m.GetMethod() - 0x3000;
            if (slot >= 0 && slot < 48 && slot != own) {
                moved.append(slot);
                const auto values = mOthers.ReceivedWithMethod(static_cast<UWORD>(0x2000 + slot));
                if (values.empty() || values.back().GetUWORD(0) != Manager().GetStoredValue(static_cast<UBYTE>(slot)))
                    return { -1 };
            }
        }
        return moved;
    }

    cFXRig mFX;
    cRecordingProbe mOthers { "Others", 1 };
    cRecordingProbe mSender { "Sender", 1 };
};

class tst_FXRangeRules : public QObject
{
    Q_OBJECT
private slots:
    void rules_data()
    {
        QTest::addColumn<int>("program");
        QTest::addColumn<tValues>("initial");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("value");
        QTest::addColumn<tValues>("expected");
        QTest::addColumn<bool>("corrected");
        QTest::addColumn<QList<int>>("moved");
        QTest::addColumn<int>("reports");
        // Gated verb: attack (slot 2), hold (3) and release (4) share 500 ms.
        QTest::newRow("attack lowered by the excess")
            << 14 << tValues { { 3, Steps(300) }, { 4, Steps(150) } } << 2 << int(Steps(100))
            << tValues { { 2, Steps(50) }, { 3, Steps(300) }, { 4, Steps(150) } } << true << QList<int> {} << 0;
        QTest::newRow("attack below the excess goes to 0")
            << 14 << tValues { { 3, Steps(300) }, { 4, Steps(250) } } << 2 << int(Steps(20))
            << tValues { { 2, Steps(0) }, { 3, Steps(300) }, { 4, Steps(250) } } << true << QList<int> {} << 2;
        QTest::newRow("release within the total")
            << 14 << tValues { { 2, Steps(100) }, { 3, Steps(100) } } << 4 << int(Steps(300))
            << tValues { { 4, Steps(300) } } << false << QList<int> {} << 0;
        QTest::newRow("hold clamped to its range first")
            << 14 << tValues {} << 3 << 0xA000
            << tValues { { 3, Steps(500) } } << true << QList<int> {} << 1;
        // Delay: tap 1 (slot 0) at 2000 ms is tempo 30, whose longest note is 8.
        QTest::newRow("tap 1 lowers both notes")
            << 35 << tValues { { 0, 500 }, { 11, Steps(14) }, { 12, Steps(9) } } << 0 << 2000
            << tValues { { 0, 2000 }, { 11, Steps(8) }, { 12, Steps(8) } } << false << QList<int> { 11, 12 } << 0;
        QTest::newRow("note above the longest")
            << 35 << tValues { { 0, 2000 } } << 12 << int(Steps(13))
            << tValues { { 12, Steps(8) } } << true << QList<int> {} << 0;
        QTest::newRow("note within the longest")
            << 35 << tValues { { 0, 2000 } } << 11 << int(Steps(8))
            << tValues { { 11, Steps(8) } } << false << QList<int> {} << 0;
        QTest::newRow("milliseconds mode sets quarter notes")
            << 35 << tValues { { 0, 500 }, { 11, Steps(3) }, { 12, Steps(7) }, { 13, Steps(1) } } << 13
            << int(Steps(0)) << tValues { { 11, 0x8070 }, { 12, 0x8070 } } << false << QList<int> { 11 } << 0;
        QTest::newRow("tap 2 changes nothing else")
            << 35 << tValues { { 0, 2000 }, { 11, Steps(8) } } << 1 << 2700
            << tValues { { 1, 2700 }, { 11, Steps(8) } } << false << QList<int> {} << 0;
        QTest::newRow("bucket brigade tap 1")
            << 34 << tValues { { 0, 500 }, { 14, Steps(12) }, { 15, Steps(3) } } << 0 << 1500
            << tValues { { 14, Steps(9) }, { 15, Steps(3) } } << false << QList<int> { 14 } << 0; // tempo 40
    }

    void rules()
    {
        QFETCH(int, program);
        QFETCH(tValues, initial);
        QFETCH(int, slot);
        QFETCH(int, value);
        QFETCH(tValues, expected);
        QFETCH(bool, corrected);
        QFETCH(QList<int>, moved);
        QFETCH(int, reports);
        sRuleFixture rule(program, initial);
        vxtest::cReportCapture capture;
        rule.Set(slot, static_cast<UWORD>(value));
        for (const auto& e : expected)
            QCOMPARE(int(rule.Manager().GetStoredValue(static_cast<UBYTE>(e.first))), e.second);
        // A correction of the changed slot goes back to the sender too.
        const auto back = rule.mSender.ReceivedWithMethod(static_cast<UWORD>(0x2000 + slot));
        QCOMPARE(!back.empty(), corrected);
        if (corrected)
            QCOMPARE(back.front().GetUWORD(0), rule.Manager().GetStoredValue(static_cast<UBYTE>(slot)));
        QCOMPARE(rule.Moved(slot), moved);
        QCOMPARE(capture.Errors().size(), reports);
        // A value outside its slot's range is clamped by the payload check, with its one report.
        if (reports == 1)
            QVERIFY(capture.HasError(QStringLiteral("parameter 0x%1 outside ").arg(0x1002 + slot, 0, 16))
                    && capture.HasError(QStringLiteral("; set to %1").arg(rule.Manager().GetStoredValue(UBYTE(slot)))));
        if (reports == 2) {
            QVERIFY(capture.HasError(QStringLiteral("GV Attack exceeding Gated Verb Total")));
            QVERIFY(capture.HasError(QStringLiteral("(Atk=20 Hld=300 Rel=250 ) time of 500ms.")));
        }
    }

    // Four-band compressor at 200 Hz, 1 kHz and 5 kHz: the middle to 3 kHz pushes the high one to
    // 2.414 x 3 kHz and settles just below 3 kHz; the low one stays.
    void crossoverMiddlePushesHigh()
    {
        sRuleFixture rule(29, { { 20, FrequencyToUWORD(200) }, { 21, FrequencyToUWORD(1000) },
                                { 22, FrequencyToUWORD(5000) } });
        const UWORD middle = FrequencyToUWORD(3000);
        rule.Set(21, middle);
        QCOMPARE(rule.Manager().GetStoredValue(22), FrequencyToUWORD(2.414 * UWORDToFrequency(middle)));
        QCOMPARE(rule.Manager().GetStoredValue(20), FrequencyToUWORD(200));
        QCOMPARE(rule.Manager().GetStoredValue(21), FrequencyToUWORD(0.414 * rule.Hertz(22)));
        QVERIFY(rule.Hertz(21) < 3000.0 && rule.Hertz(21) > 2990.0);
        QCOMPARE(rule.Moved(21), QList<int> { 22 });
        QCOMPARE(rule.mSender.Count(0x2000 + 21), 1);
    }

    // The middle crossover of a four-band compressor written to every code from 900 Hz down to
    // 500 Hz, each time below the low one's 2.414 distance: the low one gives way, and the middle
    // one, which did not have to move, is kept as written and not told back to its writer.
    void crossoverThatStaysIsKeptAsWritten()
    {
        sRuleFixture rule(29, { { 20, FrequencyToUWORD(400) }, { 21, FrequencyToUWORD(1000) },
                                { 22, FrequencyToUWORD(5000) } });
        int written = 0;
        QStringList rewritten;
        for (UWORD code = FrequencyToUWORD(900); code >= FrequencyToUWORD(500); --code) {
            const UWORD lowBefore = rule.Manager().GetStoredValue(20);
            rule.Set(21, code);
            ++written;
            QVERIFY(rule.Manager().GetStoredValue(20) != lowBefore);
            if (rule.Manager().GetStoredValue(21) != code || rule.mSender.Count(0x2000 + 21) != 0)
                rewritten << QString::number(code, 16);
        }
        QVERIFY(written > 500);
        QVERIFY2(rewritten.isEmpty(), qPrintable(rewritten.join(QLatin1Char(' '))));
    }

    void crossoverLimits_data()
    {
        QTest::addColumn<int>("program");
        QTest::addColumn<int>("slot");
        QTest::addColumn<double>("hertz");
        QTest::addColumn<bool>("ownMoves");
        // The low crossover so high that the others reach their maxima: it is pulled back.
        QTest::newRow("four bands, low far up") << 29 << 20 << 15000.0 << true;
        QTest::newRow("three bands, low far up") << 30 << 20 << 15000.0 << true;
        // Room below: the neighbours give way, the changed one stays.
        QTest::newRow("four bands, high far down") << 29 << 22 << 300.0 << false;
        QTest::newRow("four bands, middle down") << 29 << 21 << 300.0 << false;
        QTest::newRow("three bands, middle down") << 30 << 21 << 300.0 << false;
    }

    // Whatever moves, neighbours end at least 2.414 apart (within a code) and inside their
    // ranges.
    void crossoverLimits()
    {
        QFETCH(int, program);
        QFETCH(int, slot);
        QFETCH(double, hertz);
        QFETCH(bool, ownMoves);
        const bool four = program == 29;
        sRuleFixture rule(program, { { 20, FrequencyToUWORD(200) }, { 21, FrequencyToUWORD(1000) },
                                     { 22, FrequencyToUWORD(5000) } });
        rule.Set(slot, FrequencyToUWORD(hertz));
        const double tolerance = 1.001;
        QVERIFY(rule.Hertz(20) * 2.414 <= rule.Hertz(21) * tolerance);
        if (four)
            QVERIFY(rule.Hertz(21) * 2.414 <= rule.Hertz(22) * tolerance);
        for (int s = 20; s <= (four ? 22 : 21); ++s) {
            const sIFXDSPParameterType type = cFXProgramDefine::GetSlotParameterType(ULONG(program), UBYTE(s));
            const UWORD v = rule.Manager().GetStoredValue(UBYTE(s));
            QVERIFY(v >= type.mMinimum && v <= type.mMaximum);
        }
        // A changed crossover that had to give way is told to the sender as well.
        QCOMPARE(rule.mSender.Count(UWORD(0x2000 + slot)), ownMoves ? 1 : 0);
        QCOMPARE(rule.Manager().GetStoredValue(UBYTE(slot)) == FrequencyToUWORD(hertz), !ownMoves);
    }
};

VX_TEST_CLASS(tst_FXRangeRules)
} // namespace tst_fxrangerules
#include "tst_fxrangerules.moc"
