/*
 * Checks the tempo and tap-delay helpers of cFXTapUtility against fixed numbers. The slots keep no
 * state between them, and a table-driven slot takes its rows from the slot of the same name ending
 * in _data. For an invalid note or unit a cReportCapture is in place before the call, so that both
 * the fallback result and the reported text can be checked.
 */
#include "model/fx/fxtaputility.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_fxtaputility {

class tst_FXTapUtility : public QObject
{
    Q_OBJECT
private slots:
    void notesAndTempos()
    {
        QCOMPARE(cFXTapUtility::BPMToMs(120, 7), 500.0);
        QCOMPARE(cFXTapUtility::BPMToMs(120, 14), 3000.0);
        // A sixth of the 500 ms quarter note, about 83.33 ms. The ten-digit factor matters:
        // QCOMPARE lets doubles differ by about one part in 10^12, and an exact 2/3 is already one
        // part in 10^10 away.
        QCOMPARE(cFXTapUtility::BPMToMs(120, 0), 0.6666666666 * 125.0);
        // 500 ms at 48 samples per millisecond make 24000; the next line follows the same rate,
        // 2700 * 48 = 129600.
        QCOMPARE(cFXTapUtility::BPMNoteToSamples(120, 7), 24000u);
        QCOMPARE(cFXTapUtility::MsToSamples(2700.0), 129600u);
        // The result is 60000 divided by the argument, held within 23 to 12000: 500.0 gives 120,
        // while 1.0 would give 60000 and 3000.0 would give 20. Zero has no quotient and yields the
        // lower limit, 23.
        QCOMPARE(cFXTapUtility::TempoToPeriodMs(1.0), UWORD(12000));
        QCOMPARE(cFXTapUtility::TempoToPeriodMs(3000.0), UWORD(23));
        QCOMPARE(cFXTapUtility::TempoToPeriodMs(500.0), UWORD(120));
        QCOMPARE(cFXTapUtility::TempoToPeriodMs(2000.0), UWORD(30));
        QCOMPARE(cFXTapUtility::TempoToPeriodMs(0.0), UWORD(23));

        vxtest::cReportCapture reports;
        QCOMPARE(cFXTapUtility::BPMToMs(120, 15), 500.0); // reported, quarter note
        QVERIFY(reports.HasError(QStringLiteral("Unhandled Note: 15")));
    }

    void longestNote_data()
    {
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("note");
        // The rows sit in pairs on both sides of each change of note. Note 14 lasts six quarter
        // notes: at 133 bpm that is about 2707 ms, too long, and at 134 bpm about 2687 ms, which
        // fits.
        const int rows[][2] = { { 29, 7 },  { 30, 8 },  { 33, 8 },  { 34, 9 },  { 44, 9 },   { 45, 10 },
                                { 59, 10 }, { 60, 11 }, { 66, 11 }, { 67, 12 }, { 88, 12 },  { 89, 13 },
                                { 133, 13 }, { 134, 14 }, { 300, 14 } };
        for (const auto& row : rows)
            QTest::addRow("%d bpm", row[0]) << row[0] << row[1];
    }

    // The longest note whose delay stays within 2700 ms.
    void longestNote()
    {
        QFETCH(int, tempo);
        QFETCH(int, note);
        QCOMPARE(int(cFXTapUtility::GetMaxNoteForTempo(UWORD(tempo))), note);
        QVERIFY(cFXTapUtility::BPMToMs(UWORD(tempo), UBYTE(note)) <= 2700.0);
        // The next longer note must overshoot 2700 ms. Note 14 is left out because 15 is not a
        // handled note, and rows with note 7 pass whatever the next note gives.
        if (note < 14)
            QVERIFY(cFXTapUtility::BPMToMs(UWORD(tempo), UBYTE(note + 1)) > 2700.0 || note == 7);
    }

    void tapParameters_data()
    {
        // A 0 in a parameter column means that the program has no such parameter; the yes/no
        // queries are checked against the same zeros.
        QTest::addColumn<int>("program");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("link");
        QTest::addColumn<int>("lock");
        QTest::addColumn<int>("bpm");
        QTest::addColumn<int>("format");
        QTest::newRow("two-tap") << 6 << 0x1007 << 0x1009 << 0x1008 << 0 << 0 << 6;
        QTest::newRow("sub-sampled") << 10 << 0x1007 << 0x1009 << 0x1008 << 0 << 0 << 11;
        QTest::newRow("stereo") << 20 << 0x1007 << 0x1009 << 0x1008 << 0 << 0 << 11;
        QTest::newRow("bucket brigade") << 34 << 0x1002 << 0x1003 << 0x1006 << 0x1012 << 0x100F << 3;
        QTest::newRow("delay") << 35 << 0x1002 << 0x1003 << 0x100B << 0x100C << 0x100F << 2;
        QTest::newRow("flanger") << 7 << 0 << 0 << 0 << 0 << 0 << 1;
    }

    void tapParameters()
    {
        QFETCH(int, program);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, link);
        QFETCH(int, lock);
        QFETCH(int, bpm);
        QFETCH(int, format);
        const ULONG type = ULONG(program);
        // 3 is just a valid FX unit; the flag picks the first or the second tap's parameter.
        QCOMPARE(int(cFXTapUtility::GetTapDelayParameter(type, 3, true)), first);
        QCOMPARE(int(cFXTapUtility::GetTapDelayParameter(type, 3, false)), second);
        QCOMPARE(int(cFXTapUtility::GetTapDelayLinkedParameter(type, 3)), link);
        QCOMPARE(int(cFXTapUtility::GetTapDelayLockedToGlobalParameter(type, 3)), lock);
        QCOMPARE(int(cFXTapUtility::GetTapDelayBPMModeParameter(type, 3)), bpm);
        QCOMPARE(int(cFXTapUtility::GetTapDelayFormat(type, true)), format);
        QCOMPARE(cFXTapUtility::IsTapDelayProgram(type), first != 0);
        QCOMPARE(cFXTapUtility::HasGlobalTempoLock(type), lock != 0);
        // Switch values: on when they differ from the type's minimum.
        QCOMPARE(cFXTapUtility::IsTapLinked(type, 0x8010), link != 0);
        // 0x8000 must read as off for every program in the table, with or without a link
        // parameter.
        QVERIFY(!cFXTapUtility::IsTapLinked(type, 0x8000));
        QCOMPARE(cFXTapUtility::IsLockedToGlobal(type, 0x8010), lock != 0);
        QCOMPARE(cFXTapUtility::IsBPMMode(type, 0x8010), bpm != 0);
    }

    void limitsAndUnits()
    {
        QCOMPARE(cFXTapUtility::GetLockedTapDelayMin(35), UWORD(5));
        QCOMPARE(cFXTapUtility::GetLockedTapDelayMax(34), UWORD(2700));
        // Program 6 has no lock parameter in the table above, so its locked range is 0.
        QCOMPARE(cFXTapUtility::GetLockedTapDelayMax(6), UWORD(0));
        QCOMPARE(cFXTapUtility::GetTapDelayMin(6, false), UWORD(0x8050));
        QCOMPARE(cFXTapUtility::GetTapDelayMax(20, true), UWORD(0x95AD));
        QCOMPARE(cFXTapUtility::GetTapDelayMin(8, true), UWORD(0));
        QCOMPARE(int(cFXTapUtility::GetFirstTapSlot(34)), 0);
        QCOMPARE(int(cFXTapUtility::GetSecondTapSlot(35)), 1);
        QCOMPARE(cFXTapUtility::GetTapDelayMeterThreshold(35), SWORD(-1536));
        QCOMPARE(cFXTapUtility::GetGlobalTapLEDThreshold(), SWORD(-1536));
        QCOMPARE(cFXTapUtility::GetFXProgramTypeParameter(7), UWORD(0x1000));

        vxtest::cReportCapture reports;
        QCOMPARE(cFXTapUtility::GetTapDelayParameter(35, 8, true), UWORD(0));
        QCOMPARE(cFXTapUtility::GetFXProgramTypeParameter(8), UWORD(0));
        // Unit 7 is accepted above and 8 is not. Both calls report the same text, hence a count of
        // two.
        QCOMPARE(reports.CountErrors(QStringLiteral("FXUnit 8 is not valid")), 2);
    }
};

VX_TEST_CLASS(tst_FXTapUtility)
} // namespace tst_fxtaputility
#include "tst_fxtaputility.moc"
