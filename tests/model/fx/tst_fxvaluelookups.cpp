// What a step of a stepped effect parameter means to a user: the value of the handlers' own tables
// in its unit, for the program its sub-parameter names, checked against the tables' printed values.
#include "model/fx/fxvaluelookups.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_fxvaluelookups {

constexpr UWORD Step(int steps)
{
    return static_cast<UWORD>(0x8000 + 16 * steps);
}

class tst_FXValueLookups : public QObject
{
    Q_OBJECT
private slots:
    void stepsReadInTheirUnits_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("subType");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("text");
        // LFO rates by program: the flanger's, the choruses' and the phaser's tables differ.
        QTest::newRow("flanger speed") << 33 << 19 << 4 << "0.15 Hz";
        QTest::newRow("chorus speed") << 33 << 20 << 4 << "0.15 Hz";
        QTest::newRow("chorus 12 speed") << 33 << 29 << 20 << "0.80 Hz";
        QTest::newRow("phaser fastest") << 33 << 38 << 20 << "10.0 Hz";
        QTest::newRow("pan speed") << 36 << 0 << 13 << "1.00 Hz";
        QTest::newRow("rotor fastest") << 98 << 0 << 20 << "6.66 Hz";
        QTest::newRow("pitch LFO") << 86 << 55 << 10 << "1.00 Hz";
        // Depths and predelays are samples at 48 kHz.
        QTest::newRow("flanger depth") << 39 << 16 << 20 << "12.00 ms";
        QTest::newRow("doubler predelay") << 40 << 24 << 1 << "10.00 ms";
        // Levels in 1/256 dB; the table's off reads "Off".
        QTest::newRow("regen lowest") << 42 << 0 << 1 << "Off";
        QTest::newRow("regen highest") << 42 << 0 << 20 << "-0.8 dB";
        QTest::newRow("sub level top") << 50 << 31 << 20 << "0.0 dB";
        QTest::newRow("delay regen") << 26 << 0 << 22 << "0.0 dB";
        QTest::newRow("bucket brigade regen") << 182 << 0 << 27 << "2.5 dB";
        QTest::newRow("de-esser reduction") << 93 << 57 << 40 << "-24.0 dB";
        // The transient designer's and the echo's gain map: unity at step 0, about a dB a step.
        QTest::newRow("pre gain unity") << 136 << 67 << 0 << "0.0 dB";
        QTest::newRow("pre gain top") << 136 << 67 << 15 << "15.0 dB";
        QTest::newRow("echo volume down") << 212 << 0 << -1 << "-0.9 dB";
        // Equaliser gains of a dB a step, boosting or cutting.
        QTest::newRow("input bell") << 48 << 0 << -6 << "-6 dB";
        QTest::newRow("damping slope") << 201 << 0 << 3 << "-3 dB";
        // The echo's tone and intensity tables.
        QTest::newRow("echo bass lowest") << 210 << 0 << 0 << "-10.0 dB";
        QTest::newRow("echo treble flat") << 211 << 0 << 5 << "0.0 dB";
        QTest::newRow("echo intensity") << 209 << 0 << 18 << "-1.8 dB";
        // Modulation widths: a millisecond a step, the first two steps each program's own.
        QTest::newRow("flanger width step 1") << 41 << 25 << 1 << "0.69 ms";
        QTest::newRow("chorus width step 1") << 41 << 26 << 1 << "10.00 ms";
        QTest::newRow("doubler width step 0") << 41 << 27 << 0 << "3.00 ms";
        QTest::newRow("doubler width step 7") << 41 << 27 << 7 << "7.00 ms";
        // The dynamic equaliser's threshold (18 dB below the step) and cut/boost ratio.
        QTest::newRow("dyn EQ threshold lowest") << 113 << 59 << -50 << "-68 dB";
        QTest::newRow("dyn EQ threshold top") << 113 << 62 << 18 << "0 dB";
        QTest::newRow("dyn EQ full cut") << 112 << 59 << 0 << "-25.0:1";
        QTest::newRow("dyn EQ slight cut") << 112 << 60 << 23 << "-1.04:1";
        QTest::newRow("dyn EQ flat") << 112 << 61 << 24 << "1.00:1";
        QTest::newRow("dyn EQ boost") << 112 << 62 << 37 << "+2.00:1";
        QTest::newRow("dyn EQ past the range") << 112 << 59 << 49 << "-25.0:1";
        // The multiband compressors' threshold (18 dB below the step, as the dynamic EQ's) and ratio.
        QTest::newRow("multiband threshold lowest") << 121 << 63 << -46 << "-64 dB";
        QTest::newRow("multiband threshold top") << 121 << 66 << 18 << "0 dB";
        QTest::newRow("multiband gain lowest") << 124 << 63 << -12 << "-6.0 dB";
        QTest::newRow("multiband gain highest") << 124 << 66 << 36 << "18.0 dB";
        QTest::newRow("multiband trim half dB") << 135 << 0 << -3 << "-1.5 dB";
        QTest::newRow("multiband ratio flat") << 125 << 63 << 0 << "1.00:1";
        QTest::newRow("multiband ratio 2.5") << 125 << 64 << 27 << "2.50:1";
        QTest::newRow("multiband ratio highest") << 125 << 66 << 52 << "20.0:1";
        // A step past a table reads as its last entry.
        QTest::newRow("past the table") << 33 << 19 << 40 << "4.00 Hz";
    }
    void stepsReadInTheirUnits()
    {
        QFETCH(int, type);
        QFETCH(int, subType);
        QFETCH(int, step);
        QFETCH(QString, text);
        const fxlookup::sStepLookup lookup = fxlookup::FindStepLookup(ULONG(type), ULONG(subType));
        QVERIFY(lookup.IsValid());
        const fxlookup::sStepTexts texts = fxlookup::StepTexts(lookup, Step(step));
        QCOMPARE(QString::fromStdString(texts.mValue + texts.mUnits), text);
    }

    // A parameter the tables do not serve has no lookup: its value format says all there is.
    void othersHaveNone()
    {
        QVERIFY(!fxlookup::FindStepLookup(33, 90).IsValid()); // an LFO speed of no known program
        QVERIFY(!fxlookup::FindStepLookup(40, 22).IsValid()); // the flanger's three predelays
        QVERIFY(!fxlookup::FindStepLookup(2, 0).IsValid());   // a reverb decay time (a log code)
        QVERIFY(fxlookup::StepTexts(fxlookup::sStepLookup {}, Step(3)).mValue.empty());
    }
};

VX_TEST_CLASS(tst_FXValueLookups)
} // namespace tst_fxvaluelookups
#include "tst_fxvaluelookups.moc"
