/*
 * Checks the effect program catalogue served by cFXProgramDefine against an independent copy of
 * its contents. The slot layouts are kept in kProgramSlots as compact strings, which ParseSlots
 * and ParseRange expand into tables that programRows compares slot by slot with the class's
 * answers. The remaining tests cover the search for a slot by type and subtype, the conversion and
 * limiting of values, the ranges of fixed slots, and the fallbacks for indexes out of range. The
 * tests keep no state between them, so they can run in any order. A deliberate change to the
 * catalogue has to be made here as well, in the slot notation or in the parallel arrays of
 * programRows_data.
 */
#include "model/fx/fxprogramdefine.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QStringList>
#include <QTest>
#include <array>
#include <cstring>
#include <map>

namespace tst_fxprogramdefine {

using tSlots = std::array<sIFXCCParameter, kFXParameterSlots>;

// The slots of each program in the catalogue's own notation: "slot type[/subtype]" with "(V)" for
// a value carried by a mode-0 slot, "fixed V" for a fixed slot and "m2" for mode 2; "a-b" ranges
// of slots, types and subtypes step together.
const std::map<int, const char*> kProgramSlots = {
    { 2, "0 5 m2, 1 4, 2 1/9, 3 2, 4 3, 5 16 m2, 6 6 m2, 7 7/10 m2, 8 8 m2, 9 9 m2, 10 12/5 m2, 11 11/2 m2, "
         "12 12/6 m2, 13 11/3 m2, 14 10/7 m2, 15 10/8 m2, 16 18 m2, 17 19 m2, 18 13 m2, 19 15 m2, 20 14 m2, "
         "21 17 m2, 22 11/1 m2, 23 11/4 m2" },
    { 3, "0 5 m2, 1 4, 2 1/11, 3 2, 4 3, 5 16 m2, 6 6 m2, 7 7/12 m2, 8 0 m2, 9 9 m2, 10 12/5 m2, 11 11/2 m2, "
         "12 12/6 m2, 13 11/3 m2, 14 10/7 m2, 15 10/8 m2, 16 18 m2, 17 19 m2, 18 13 m2, 19 15 m2, 20 14 m2, "
         "21 17 m2, 22 11/1 m2, 23 11/4 m2" },
    { 4, "0 5 m2, 1 4, 2 1/13, 3 21, 4 3, 5 16 m2, 6 0 m2, 7 0 m2, 8 20 m2, 9 0 m2, 10 12/5 m2, 11 11/2 m2, "
         "12 12/6 m2, 13 11/3 m2, 14 10/7 m2, 15 10/8 m2, 16 18 m2, 17 19 m2, 18 13 m2, 19 15 m2, 20 14 m2, "
         "21 17 m2, 22 11/1 m2, 23 11/4 m2" },
    { 5, "0 5 m2, 1 4, 2 1/14, 3 2, 4 3, 5 16 m2, 6 6 m2, 7 7/15 m2, 8 0 m2, 9 9 m2, 10 12/5 m2, 11 11/2 m2, "
         "12 12/6 m2, 13 11/3 m2, 14 10/7 m2, 15 10/8 m2, 16 18 m2, 17 19 m2, 18 13 m2, 19 15 m2, 20 14 m2, "
         "21 17 m2, 22 11/1 m2, 23 11/4 m2" },
    { 6, "0 28 (0x29CB), 1 29 (0xDD2E), 2 30 (0xBDE9), 3 31 (0x8000), 4 25 (0x8000), 5 23 (0x8C80), 6 32, "
         "7 24 (0xA800), 8 26 (0x80F0), 9 27 (0x80F0), 10 22 fixed 0xDFA7" },
    { 7, "0 34 (0x8000), 1 35 (0x8000), 2 33/19 (0x8040), 3 39/16 (0x8060), 4 41/25 (0x8000), 5 42 (0x8100), "
         "6 44 fixed 0x8010, 8 36 fixed 0x8010, 9 37 fixed 0x8000, 10 43 fixed 0x8000, 11 40/22 (0x8010), 12 47" },
    { 8, "0 34 (0x8000), 1 35 (0x8000), 2 33/20 (0x8040), 3 39/17 (0x8060), 4 41/26 (0x8000), 5 38 (0x8000), "
         "6 44 fixed 0x8000, 8 36 (0x80E0), 9 37 (0x8100), 10 43 fixed 0x8010, 11 40/23 fixed 0x8070" },
    { 9, "0 34 fixed 0x8000, 1 35 fixed 0x8000, 2 33/21 fixed 0x8060, 3 39/18 (0x8060), 4 41/27 (0x8000), "
         "5 40/24 (0x8070), 6 38 (0x8000), 7 36 (0x80E0), 8 37 (0x8100), 9 43 fixed 0x8020, 10 44 fixed 0x8000" },
    { 10, "0 28 (0x29CB), 1 29 (0xDD2E), 2 30 (0xBDE9), 3 31 (0x8000), 4 25 (0x8000), 5 45 (0x7B60), 6 32, "
          "7 46 (0x8721), 8 26 (0x80F0), 9 27 (0x80F0)" },
    { 11, "0 34 fixed 0x8010, 1 35 fixed 0x8000, 2 33 fixed 0x8040, 3 43 fixed 0x8010, 10 36 fixed 0x80E0, "
          "11 37 fixed 0x7F00" },
    { 12, "0 34 fixed 0x8010, 1 35 fixed 0x8010, 2 33/29 (0x8040), 3 39/30 (0x8060), 4 41/26 fixed 0x8000, "
          "5 38 fixed 0x8010, 6 44 fixed 0x8000, 8 36 fixed 0x8050, 9 37 fixed 0x8300, 10 43 fixed 0x8010, "
          "11 40/28 fixed 0x8070" },
    { 13, "0 48, 1 50/31, 2 50/32, 3 49, 4 51" },
    { 14, "0 52, 1 53, 2 54, 3 55, 4 56, 5 57, 6 58, 7 60, 8 59" },
    { 15, "0 52, 1 61, 2 54, 3 55, 4 56, 5 57, 6 58, 7 60, 8 59, 9 53 fixed 0x8030" },
    { 16, "0 68 (0x8030), 1 35 (0x8000), 2 33/38 (0x8010), 7 42/33 (0x8010), 8 36 (0x8BA3), 9 37 (0x8000), "
          "12 62/34 (0x8060), 13 62/35 (0x8060), 14 63 (0x8000), 15 64 (0x9000), 16 67/36 fixed 0x7D00, "
          "17 67/37 fixed 0x8000, 18 65 fixed 0x29CB, 19 66 fixed 0xA162" },
    { 17, "0 69, 1 70, 2 71, 3 72, 4 73, 5-11 74/39-45, 12-18 75/47-53, 19 76, 20 77, 21 78, 22 79" },
    { 18, "0-47 90" },
    { 20, "0 28 (0x29CB), 1 29 (0xDD2E), 2 30 (0xBDE9), 3 31 (0x8000), 4 25 (0x8000), 5 91 (0x7B60), 6 32, "
          "7 92 (0x8721), 8 26 (0x80F0), 9 27 (0x80F0)" },
    { 21, "0 93/57, 1 94/57, 2 95/57, 3 93/58, 4 94/58, 5 95/58, 6 96, 7 97/57, 8 97/58" },
    { 25, "0 80/55, 1 81/55, 2 82/55, 3 80/56, 4 81/56, 5 82/56, 6 85, 7 88, 8 83/55 fixed 0x0000, "
          "9 83/56 fixed 0x0000, 10 84/55 fixed 0x8000, 11 84/56 fixed 0x8000, 12 86/55 fixed 0x8010, "
          "13 86/56 fixed 0x8010, 14 87/55 fixed 0x8000, 15 87/56 fixed 0x8000, 16 89/55 fixed 0x8000, "
          "17 89/56 fixed 0x8000" },
    { 26, "0 83/55, 1 83/56, 2 84/55, 3 84/56, 4 86/55, 5 86/56, 6 87/55, 7 87/56, 8 85, 9 88 fixed 0x8000, "
          "10 89/55, 11 89/56, 12 80/55, 13 80/56, 14 81/55 fixed 0x8000, 15 81/56 fixed 0x8000, "
          "16 82/55 fixed 0x8000, 17 82/56 fixed 0x8000" },
    { 27, "0-11 98-109" },
    { 28, "0-3 110/59-62, 4-7 111/59-62, 8-11 112/59-62, 12-15 113/59-62, 16-19 114/59-62, 20-23 115/59-62, "
          "24-27 116/59-62, 28-31 118/59-62, 32 117, 33 119, 34 120" },
    { 29, "0-3 121/63-66, 4-7 134/63-66, 8-11 124/63-66, 12-15 125/63-66, 16-19 130/63-66, 20 126, 21 127, "
          "22 128, 23 129, 24 135, 25 131, 26 132, 27 133, 28-31 122/63-66, 32-35 123/63-66" },
    { 30, "0 121/63, 1 121/64, 2 121/66, 4 134/63, 5 134/64, 6 134/66, 8 124/63, 9 124/64, 10 124/66, "
          "12 125/63, 13 125/64, 14 125/66, 16 130/63, 17 130/64, 18 130/66, 20 126, 21 127, 23 129, 24 135, "
          "25 131, 26 132, 27 133, 28 122/63, 29 122/64, 30 122/66, 32 123/63, 33 123/64, 34 123/66" },
    { 31, "0-5 136-141/67, 6-11 136-141/68, 12 142" },
    { 32, "0 156/69, 1 154/69, 2 155/69, 3 153/69, 6 156/70, 7 154/70, 8 155/70, 9 153/70, 12 157/71, "
          "13 158/71, 14 157/72, 15 158/72, 18 157/74, 19 158/74, 20 157/75, 21 158/75, 24 159/71, 25 160/71, "
          "26 159/72, 27 160/72, 28 159/73, 29 160/73, 30 159/74, 31 160/74, 32 159/75, 33 160/75, 34 159/76, "
          "35 160/76" },
    { 33, "0 147/79, 1 148/79, 2 147/80, 3 148/80, 4 147/81, 5 148/81, 6 147/82, 7 148/82, 8 147/83, "
          "9 148/83, 10 147/84, 11 148/84, 13 145/77, 14 150/77, 15 151/77, 16 152/77, 19 145/78, 20 150/78, "
          "21 151/78, 22 152/78" },
    { 34, "0 181/85, 1 181/86, 2 182, 3 183, 4 184, 5 185, 6 186, 7 187, 8 188, 10 191, 11 192/85, 12 192/86, "
          "13 190, 14 189/85, 15 189/86, 16 180, 17 193" },
    { 35, "0 194/87, 1 194/88, 2 195, 3 196, 4 197, 5 198, 6 199, 7 200, 8 201, 9 202, 10 180, 11 203/87, "
          "12 203/88, 13 204, 14 205" },
    { 36, "0-7 206-213" },
    { 37, "0 214, 1 215" },
};

// "a" or "a-b" as a first and a last number.
void ParseRange(const QString& text, int& first, int& last)
{
    // Splitting at the dash means that only non-negative numbers can be written. Base 0 lets the
    // prefix choose between decimal and hexadecimal. "5-11" gives 5 and 11, while "7" gives 7 for
    // both ends, which callers read as "no range".
    const QStringList parts = text.split(QLatin1Char('-'));
    first = parts[0].toInt(nullptr, 0);
    last = parts.size() > 1 ? parts[1].toInt(nullptr, 0) : first;
}

// Expands one program's notation into a full slot table. The separators are strict: a comma and
// one space between items, single spaces between words. Each item needs at least a slot and a
// type, because the first two words are read without a check. If two items name the same slot, the
// later one wins.
tSlots ParseSlots(const char* notation)
{
    // Slots that the notation leaves out keep this default value, and programRows expects the
    // catalogue to return an equal one for them. Gaps such as slot 7 of program 7 are therefore
    // tested too.
    tSlots table {};
    for (const QString& item : QString::fromLatin1(notation).split(QStringLiteral(", "))) {
        const QStringList words = item.split(QLatin1Char(' '));
        // The subtype bounds stay 0 when the type has no "/", so "3 2" means type 2 with subtype
        // 0.
        int slotFirst = 0, slotLast = 0, typeFirst = 0, typeLast = 0, subFirst = 0, subLast = 0;
        ParseRange(words[0], slotFirst, slotLast);
        const QStringList typeAndSub = words[1].split(QLatin1Char('/'));
        ParseRange(typeAndSub[0], typeFirst, typeLast);
        if (typeAndSub.size() > 1)
            ParseRange(typeAndSub[1], subFirst, subLast);
        // Declared inside the loop so that a mode or fixed value from one item can't leak into the
        // next. An item that names neither keeps the defaults of the structure.
        sIFXCCParameter parameter;
        // Words 0 and 1 were the slot and the type; what follows may be a mode word or a value.
        // "(0x29CB)" loses its parentheses and sets only the value, leaving the mode alone. "fixed
        // 0xDFA7" takes two rounds: the first sets mode 1, the second stores the value. A misspelt
        // mode word would be taken for a number and give the value 0.
        for (int w = 2; w < words.size(); ++w) {
            if (words[w] == QLatin1String("m2"))
                parameter.mMode = 2;
            else if (words[w] == QLatin1String("fixed"))
                parameter.mMode = 1;
            else
                parameter.mFixedValue = words[w].mid(words[w].startsWith(QLatin1Char('(')) ? 1 : 0).remove(')').toUInt(nullptr, 0);
        }
        // Both ends of the slot range are included, and one parameter object is reused, so the
        // whole range shares its mode and value while type and subtype are set anew for each slot.
        for (int slot = slotFirst; slot <= slotLast; ++slot) {
            const int step = slot - slotFirst;
            // Type and subtype advance with the slot only if they were written as ranges;
            // otherwise they stay constant. In "0-3 121/63-66", slot 2 has step 2 and becomes type
            // 121, subtype 65. In "6-11 136-141/68", slot 8 becomes type 138, subtype 68. The
            // ranges are not compared in length, so they must be written to match.
            parameter.mType = static_cast<ULONG>(typeLast > typeFirst ? typeFirst + step : typeFirst);
            parameter.mSubType = static_cast<ULONG>(subLast > subFirst ? subFirst + step : subFirst);
            // The index is not checked, so the notation must stay within slots 0 to 47.
            table[static_cast<std::size_t>(slot)] = parameter;
        }
    }
    return table;
}

// Text for the failure message of programRows, with the value in hexadecimal as in the notation,
// so that a mismatch can be looked up there directly.
QString Describe(const sIFXCCParameter& p)
{
    return QStringLiteral("%1/%2 mode %3 value 0x%4").arg(p.mType).arg(p.mSubType).arg(p.mMode).arg(p.mFixedValue, 0, 16);
}

// Qt Test runs the private slots as tests. Where a slot has a twin ending in _data, the twin's
// rows are fed to it one at a time, and the QFETCH names and types must match the columns declared
// there.
class tst_FXProgramDefine : public QObject
{
    Q_OBJECT
private slots:
    void programRows_data()
    {
        QTest::addColumn<int>("program");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("init");
        QTest::addColumn<int>("fxType");
        // This array and the three below are parallel and indexed by program number. Each needs 39
        // entries, so a new program means an entry at the same position in all four.
        const char* names[] = { "Empty Rack", "Bypass", "Classic", "Hall", "EMT", "Room", "TwoTapDelay", "Flanger",
                                "Chorus", "Doubler", "TwoTapDelaySubTs", "Tremolo", "Chorus", "Sub Harmonic Synth",
                                "GatedVerb", "GatedRes", "Phaser", "SpkrMatrix", "FX V3 Rack", "SDRAM Test",
                                "StereoDelay", "Deesser", "SDRAM Test V2", "SDRAM Test V3", "SDRAM Test V4",
                                "VocalShift", "PitchDoubler", "Rotator", "Dynamic EQ 4", "MultiBC Four",
                                "MultiBCThree", "Transient", "Overdrive", "Distortion", "Bucket Brigade", "Delay",
                                "Echo", "Dimension Chorus", "Mute" };
        const int code[] = { 0, 1, 2, 2, 2, 2, 3, 4, 4, 4, 5, 6, 7, 8, 9, 9, 10, 11, 0, 14,
                             18, 19, 15, 16, 17, 12, 13, 20, 22, 23, 24, 21, 25, 26, 27, 28, 29, 30, 0 };
        // Differs from the code index for programs 12, 13 and 14 only. Programs 14 and 15 share
        // code 9 but have initialisations 8 and 9, while program 12 shares initialisation 4 with
        // programs 7 to 9 but has its own code 7.
        const int init[] = { 0, 1, 2, 2, 2, 2, 3, 4, 4, 4, 5, 6, 4, 7, 8, 9, 10, 11, 0, 14,
                             18, 19, 15, 16, 17, 12, 13, 20, 22, 23, 24, 21, 25, 26, 27, 28, 29, 30, 0 };
        // Not in step with the program number: program 10 has effect type 7 and program 11 has
        // type 6.
        const int fxType[] = { 0, 0, 1, 1, 1, 1, 2, 3, 4, 5, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15,
                               22, 21, 16, 17, 18, 19, 20, 23, 25, 26, 27, 24, 28, 29, 30, 31, 32, 33, 0 };
        // The number in the row's tag keeps tags unique, since programs 8 and 12 are both named
        // "Chorus".
        for (int p = 0; p < 39; ++p)
            QTest::addRow("%d %s", p, names[p]) << p << QString::fromLatin1(names[p]) << code[p] << init[p] << fxType[p];
    }

    // Every row: name, code and initialisation, the effect type, and all 48 slots.
    void programRows()
    {
        QFETCH(int, program);
        QFETCH(QString, name);
        QFETCH(int, code);
        QFETCH(int, init);
        QFETCH(int, fxType);
        const ULONG type = static_cast<ULONG>(program);
        const sIFXProgramDefinition row = cFXProgramDefine::GetProgramDefinition(type);
        QCOMPARE(QString::fromLatin1(row.mName), name);
        // Program 38 is the exception: its row carries program type 0 instead of its own index.
        QCOMPARE(row.mProgramType, program == 38 ? 0u : type);
        QCOMPARE(int(cFXProgramDefine::GetProgramCodeIndex(type)), code);
        QCOMPARE(int(cFXProgramDefine::GetProgramInitIndex(type)), init);
        QCOMPARE(int(cFXProgramDefine::GetFXUnitType(type).mFXUnitType), fxType);

        // Programs without an entry in the notation (0, 1, 19, 22, 23, 24 and 38) are expected to
        // have 48 default slots, so a slot added to one of them by mistake fails here.
        const auto it = kProgramSlots.find(program);
        const tSlots expected = it == kProgramSlots.end() ? tSlots {} : ParseSlots(it->second);
        for (UWORD slot = 0; slot < kFXParameterSlots; ++slot) {
            const sIFXCCParameter actual = cFXProgramDefine::GetParameter(type, slot);
            // QFAIL leaves the function, so the first differing slot is the only one reported for
            // a program.
            if (!(actual == expected[slot]))
                QFAIL(qPrintable(QStringLiteral("slot %1: %2, expected %3")
                                     .arg(slot)
                                     .arg(Describe(actual), Describe(expected[slot]))));
        }
        // The extended page is the same as slots 24 to 47.
        const auto page = cFXProgramDefine::GetExtendedParameters(type);
        for (UWORD slot = 0; slot < kFXSlotsPerPage; ++slot)
            QVERIFY(page[slot] == expected[kFXSlotsPerPage + slot]);
        // 48 is the first index past the last slot and must give an empty parameter.
        QVERIFY(cFXProgramDefine::GetParameter(type, 48).IsEmpty());
    }

    void parameterIndex_data()
    {
        // The two rows that find nothing expect slot 0, which is also a valid answer, as "lowest
        // of 48 matches" shows. Only the found column tells the cases apart. In "missing subtype"
        // the program does have type 121, but with subtypes 63 to 66, so matching the type alone
        // is not enough.
        QTest::addColumn<int>("program");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("subType");
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("found");
        QTest::newRow("delay tap 2") << 35 << 194 << 88 << 1 << true;
        QTest::newRow("bucket brigade tap 2") << 34 << 181 << 86 << 1 << true;
        QTest::newRow("crossover low") << 29 << 126 << 0 << 20 << true;
        QTest::newRow("lowest of 48 matches") << 18 << 90 << 0 << 0 << true;
        QTest::newRow("extended page") << 29 << 123 << 66 << 35 << true;
        QTest::newRow("missing pair") << 35 << 126 << 0 << 0 << false;
        QTest::newRow("missing subtype") << 29 << 121 << 67 << 0 << false;
    }

    void parameterIndex()
    {
        QFETCH(int, program);
        QFETCH(int, type);
        QFETCH(int, subType);
        QFETCH(int, slot);
        QFETCH(bool, found);
        // Must exist before the lookups, since it collects the errors they report.
        vxtest::cReportCapture reports;
        QCOMPARE(int(cFXProgramDefine::GetParameterIndex(ULONG(program), ULONG(type), ULONG(subType))), slot);
        QCOMPARE(cFXProgramDefine::HasParameter(ULONG(program), ULONG(type), ULONG(subType)), found);
        // The count covers both calls above: a miss leaves exactly one report from the two
        // together, and a hit leaves none.
        QCOMPARE(reports.CountErrors(QStringLiteral("not matched")), found ? 0 : 1);
        if (!found) {
            // A copy of the row: the name is an array inside it.
            const sIFXDSPParameterType parameterType = cFXProgramDefine::GetParameterType(ULONG(type));
            // The subtype appears in upper-case hexadecimal without padding: 67 is expected as
            // "0x43".
            QVERIFY(reports.HasError(QString::asprintf("ParameterType %d: %s, SubType 0x%X not matched", type,
                                                       parameterType.mName, static_cast<unsigned>(subType))));
        }
    }

    void valuesAndRanges()
    {
        // 0x8000 stands for 0 dB and 32 units make one decibel: 0x8180 is 384 units above, hence
        // 12 dB. The result moves in half decibels of 16 units, and a part step is dropped towards
        // zero: 0x7FF8 is 8 units below and gives 0.0, not -0.5.
        QCOMPARE(cFXProgramDefine::ParameterValueToDB(0x8000), 0.0f);
        QCOMPARE(cFXProgramDefine::ParameterValueToDB(0x7FE0), -1.0f);
        QCOMPARE(cFXProgramDefine::ParameterValueToDB(0x8180), 12.0f);
        QCOMPARE(cFXProgramDefine::ParameterValueToDB(0x7FF0), -0.5f);
        QCOMPARE(cFXProgramDefine::ParameterValueToDB(0x7FF8), 0.0f);
        QCOMPARE(cFXProgramDefine::LimitValue(5, 5, 2700), UWORD(5));
        QCOMPARE(cFXProgramDefine::LimitValue(2701, 5, 2700), UWORD(2700));
        // The input is signed, so a negative value must end at the minimum and not wrap round to a
        // large unsigned number.
        QCOMPARE(cFXProgramDefine::LimitValue(-3, 5, 2700), UWORD(5));
        // A minimum above the maximum: the maximum above it, the minimum below.
        QCOMPARE(cFXProgramDefine::LimitValue(9, 8, 4), UWORD(4));
        QCOMPARE(cFXProgramDefine::LimitValue(3, 8, 4), UWORD(8));

        const sIFXDSPParameterType delay = cFXProgramDefine::GetParameterType(194);
        QCOMPARE(QString::fromLatin1(delay.mName), QStringLiteral("Delay"));
        QCOMPARE(delay.mMinimum, UWORD(5));
        QCOMPARE(delay.mMaximum, UWORD(2700));
        QCOMPARE(delay.mFormat, 2u);
        // The trailing space belongs to the stored name, and the comparison is exact.
        QCOMPARE(QString::fromLatin1(cFXProgramDefine::GetParameterType(93).mName), QStringLiteral("Reduction "));
        QCOMPARE(cFXProgramDefine::GetParameterType(215).mMaximum, UWORD(0x8010));
        QCOMPARE(cFXProgramDefine::GetSlotParameterType(35, 30).mType, 0u); // empty slot: "Null", 0-0
        // Each row must sit at the index equal to its own type number, so rows can't be reordered
        // or inserted without renumbering.
        for (ULONG type = 0; type < kNumberOfFXParameterTypes; ++type)
            QCOMPARE(cFXProgramDefine::GetParameterType(type).mType, type);

        int large = 0;
        for (ULONG type = 0; type < kNumberOfFXParameterTypes; ++type)
            large += cFXProgramDefine::IsLargeParameterType(type) ? 1 : 0;
        // Counting over the whole table catches a type wrongly added to the large ones, which the
        // two spot checks below would miss.
        QCOMPARE(large, 7);
        QVERIFY(cFXProgramDefine::IsLargeParameterType(181));
        QVERIFY(!cFXProgramDefine::IsLargeParameterType(189));
    }

    // A fixed slot holds one of its type's values, save the tremolo's pan depth, whose effect
    // sits below what the type offers the user, and the gated resonance's reflection pattern,
    // fixed one step past its type (the handler reads that step as the pulse pattern).
    void fixedValuesLieWithinTheirRange()
    {
        // Collects all values out of range before comparing, so a failure shows the complete list
        // instead of stopping at the first.
        QStringList outside;
        for (ULONG program = 0; program < kNumberOfFXProgramTypes; ++program)
            for (UWORD slot = 0; slot < kFXParameterSlots; ++slot) {
                const sIFXCCParameter parameter = cFXProgramDefine::GetParameter(program, slot);
                if (!parameter.IsFixed())
                    continue;
                const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(parameter.mType);
                // Both limits count as inside the range.
                if (parameter.mFixedValue < type.mMinimum || parameter.mFixedValue > type.mMaximum)
                    outside << QStringLiteral("program %1 slot %2: fixed 0x%3 outside 0x%4-0x%5")
                                   .arg(program)
                                   .arg(slot)
                                   .arg(parameter.mFixedValue, 0, 16)
                                   .arg(type.mMinimum, 0, 16)
                                   .arg(type.mMaximum, 0, 16);
            }
        // The list must match in full, including its order by program and then slot. It also fails
        // when one of the two exceptions moves into its range, so the entry must then be removed
        // here.
        QCOMPARE(outside, (QStringList { QStringLiteral("program 11 slot 11: fixed 0x7f00 outside 0x8000-0x9400"),
                                         QStringLiteral("program 15 slot 9: fixed 0x8030 outside 0x8000-0x8020") }));
    }

    void unitTypesAndBadInput()
    {
        // Effect types are looked up by program number, and their names are separate from the
        // program names: program 12 is "Chorus" as a program but "Symphonic" as a unit type.
        // Program 200 does not exist and falls back to the empty rack.
        QCOMPARE(QString::fromStdString(cFXProgramDefine::GetFXUnitType(12).mName), QStringLiteral("Symphonic"));
        QCOMPARE(QString::fromStdString(cFXProgramDefine::GetFXUnitType(1).mName), QStringLiteral("Empty Rack"));
        QCOMPARE(QString::fromStdString(cFXProgramDefine::GetFXUnitType(200).mName), QStringLiteral("Empty Rack"));

        // Created after the unit type lookups, so anything those report stays out of the count
        // below.
        vxtest::cReportCapture reports;
        QCOMPARE(QString::fromLatin1(cFXProgramDefine::GetProgramDefinition(39).mName), QStringLiteral("Mute"));
        QVERIFY(cFXProgramDefine::GetParameter(1000, 0).IsEmpty());
        QCOMPARE(cFXProgramDefine::GetParameterType(216).mType, 0u);
        // The three lookups above each use an index out of range and must leave three errors in
        // total. Their fallbacks differ: program 39 gives the "Mute" row, program 1000 an empty
        // parameter, and type 216 the row of type 0.
        QCOMPARE(reports.Errors().size(), 3);
    }
};

VX_TEST_CLASS(tst_FXProgramDefine)
} // namespace tst_fxprogramdefine
#include "tst_fxprogramdefine.moc"
