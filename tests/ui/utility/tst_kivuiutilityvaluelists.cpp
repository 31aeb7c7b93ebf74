// The prebuilt value lists: channel numbers, pairs and halves, socket runs, FX unit lists, PEQ
// widths and delay times; the input lists follow the stereo pairing of the inputs; records keep
// their addresses until the release, after which every accessor gives null.
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/utility/kivuiutility.h"
#include "ui/utility/uiutilitytesthelpers.h"

#include <QTest>

namespace tst_kivuiutilityvaluelists {

using uiutilitytest::cLocalUnitConfiguration;

// Nothing is checked here: the list must not be null and the item must be filled. mCount is not
// the measure for that, as the list of type 0 has a count of 0 and its item 0 is still read.
QString TextOf(const sDataList* list, int item)
{
    return list->mTexts[item];
}

int ValueOf(const sDataList* list, int item)
{
    return list->mValues[item];
}

// The first `count` items as "value:text" entries.
QStringList ItemsOf(const sDataList* list, int count)
{
    QStringList items;
    for (int i = 0; i < count; ++i)
        items << QStringLiteral("%1:%2").arg(list->mValues[i]).arg(list->mTexts[i]);
    return items;
}

class tst_KivUIUtilityValueLists : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test function and each data row, so a list
    // pointer must not be kept from one row to the next.
    void init() { cKivUIUtility::BuildValueLists(); }
    void cleanup() { cKivUIUtility::ReleaseValueLists(); }

    void channelNumberLists_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("firstValue");
        QTest::addColumn<QString>("firstText");
        QTest::newRow("none") << 0 << 0 << 0 << "1";
        QTest::newRow("input") << 1 << 48 << 0 << "1";
        QTest::newRow("mono group") << 2 << 20 << 0 << "1";
        QTest::newRow("stereo matrix") << 11 << 10 << 0 << "1";
        // The value is the strip number, which is 2 for the mono/centre main, and the text is one
        // higher. A list that began at 0 here would select a different strip number.
        QTest::newRow("mono/centre main") << 8 << 1 << 2 << "3";
        QTest::newRow("left/right main") << 9 << 1 << 0 << "1";
        QTest::newRow("dca") << 13 << 16 << 0 << "1";
        QTest::newRow("midi") << 16 << 32 << 0 << "1";
    }
    void channelNumberLists()
    {
        QFETCH(int, type);
        QFETCH(int, count);
        QFETCH(int, firstValue);
        QFETCH(QString, firstText);
        const sDataList* list = cKivUIUtility::GetChannelNumberList(static_cast<eChannelStripType>(type));
        QVERIFY(list);
        // The cast gives both sides the same type, which QCOMPARE requires.
        QCOMPARE(int(list->mCount), count);
        QCOMPARE(ValueOf(list, 0), firstValue);
        QCOMPARE(TextOf(list, 0), firstText);
        QCOMPARE(TextOf(cKivUIUtility::GetChannelNumberList(STRIP_MIDI), 31), QStringLiteral("32"));
    }

    void channelNumberListOutsideTheTypes()
    {
        vxtest::cReportCapture capture;
        QVERIFY(cKivUIUtility::GetChannelNumberList(static_cast<eChannelStripType>(17)) == nullptr);
        QVERIFY(cKivUIUtility::GetChannelNumberList(static_cast<eChannelStripType>(-1)) == nullptr);
        QCOMPARE(capture.CountErrors(QStringLiteral("Unhandled ChannelStripType")), 2);
    }

    void numberLists()
    {
        // The value is the zero-based first channel of the pair and the text names both channels
        // counted from 1, so item 1 gives value 2 and "3/4".
        QCOMPARE(ItemsOf(cKivUIUtility::GetStereoPairNumberList(), 2), (QStringList { "0:1/2", "2:3/4" }));
        QCOMPARE(TextOf(cKivUIUtility::GetStereoPairNumberList(), 31), QStringLiteral("63/64"));
        // Here the value is the item itself. The text is item / 2 + 1, with L for even and R for
        // odd items: 63 gives "32 R".
        QCOMPARE(ItemsOf(cKivUIUtility::GetLeftRightNumberList(), 3), (QStringList { "0:1 L", "1:1 R", "2:2 L" }));
        QCOMPARE(TextOf(cKivUIUtility::GetLeftRightNumberList(), 63), QStringLiteral("32 R"));
        QCOMPARE(int(cKivUIUtility::GetMonoNumberList()->mCount), 64);
        QCOMPARE(TextOf(cKivUIUtility::GetMonoNumberList(), 63), QStringLiteral("64"));
        QCOMPARE(TextOf(cKivUIUtility::GetFXUnitNumberList(), 7), QStringLiteral("8"));
        const sDataList* widths = cKivUIUtility::GetPEQWidthList();
        QCOMPARE(int(widths->mCount), 25);
        QCOMPARE(ItemsOf(widths, 1), QStringList { "0:1.5" });
        QCOMPARE(TextOf(widths, 10), QStringLiteral("3/4"));
        QCOMPARE(TextOf(widths, 24), QStringLiteral("1/9"));
    }

    // Values run on, texts restart at each run; the fifth input run reads 41 to 48.
    void socketLists()
    {
        const sDataList* inputs = cKivUIUtility::GetStageBoxInputSocketList();
        QCOMPARE(int(inputs->mCount), 56);
        // The first run has 24 sockets: value 23 reads 24, and value 24 starts again at 1.
        QCOMPARE(ItemsOf(inputs, 56).mid(23, 3), (QStringList { "23:24", "24:1", "25:2" }));
        QCOMPARE(ItemsOf(inputs, 56).mid(32, 1), QStringList { "32:9" });
        // Counting on from item 24 would give 48 - 24 + 1 = 25. The last run reads 41 instead and
        // reaches 48 at item 55.
        QCOMPARE(ItemsOf(inputs, 56).mid(48, 1), QStringList { "48:41" });
        QCOMPARE(TextOf(inputs, 55), QStringLiteral("48"));
        const sDataList* inputPairs = cKivUIUtility::GetStageBoxInputSocketPairList();
        QCOMPARE(int(inputPairs->mCount), 28);
        // A pair's value is the index of its first socket in the single list, so item 12 has the
        // value 24. The first run has an even length, so no pair spans its end.
        QCOMPARE(ItemsOf(inputPairs, 28).mid(11, 2), (QStringList { "22:23/24", "24:1/2" }));
        QCOMPARE(ItemsOf(inputPairs, 28).last(), QStringLiteral("54:47/48"));
        const sDataList* outputs = cKivUIUtility::GetStageBoxOutputSocketList();
        QCOMPARE(int(outputs->mCount), 34);
        // The text starts again at 1 after 20 sockets and jumps from 4 to 21 at value 24. From
        // there item 33 reads 21 + 9 = 30.
        QCOMPARE(ItemsOf(outputs, 34).mid(20, 5), (QStringList { "20:1", "21:2", "22:3", "23:4", "24:21" }));
        QCOMPARE(TextOf(outputs, 33), QStringLiteral("30"));
        const sDataList* outputPairs = cKivUIUtility::GetStageBoxOutputSocketPairList();
        QCOMPARE(int(outputPairs->mCount), 17);
        QCOMPARE(ItemsOf(outputPairs, 17).mid(10, 3), (QStringList { "20:1/2", "22:3/4", "24:21/22" }));
        QCOMPARE(ItemsOf(outputPairs, 17).last(), QStringLiteral("32:29/30"));
    }

    void fxUnitLists()
    {
        // Inputs come four to a unit, outputs eight. Item 5 is unit 5 / 4 + 1 = 2 and input 5 % 4
        // + 1 = 2; output item 63 is unit 63 / 8 + 1 = 8.
        QCOMPARE(TextOf(cKivUIUtility::GetFXUnitInputList(), 5), QStringLiteral("FX Unit 2\nIP 2"));
        QCOMPARE(TextOf(cKivUIUtility::GetFXUnitOutputList(), 63), QStringLiteral("FX Unit 8\nOP 8"));
        const sDataList* pairs = cKivUIUtility::GetFXUnitOutputPairList();
        QCOMPARE(ItemsOf(pairs, 32).mid(3, 2), (QStringList { "6:FX Unit 1\nOP 7/8", "8:FX Unit 2\nOP 1/2" }));
        QCOMPARE(ItemsOf(pairs, 32).last(), QStringLiteral("62:FX Unit 8\nOP 7/8"));
    }

    void delayTimes_data()
    {
        // Items are tenths of a second and values 256ths, cut to whole numbers: item 1 is 25.6 and
        // gives 25, item 599 is 15334.4 and gives 15334.
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << 0 << "0.0 s";
        QTest::newRow("1") << 1 << 25 << "0.1 s";
        QTest::newRow("5") << 5 << 128 << "0.5 s";
        QTest::newRow("10") << 10 << 256 << "1.0 s";
        QTest::newRow("599") << 599 << 15334 << "59.9 s";
        // From one minute on the text is split: item 1505 is 150.5 s and reads "2 m 30.5 s".
        QTest::newRow("600") << 600 << 15360 << "1 m 0.0 s";
        QTest::newRow("1505") << 1505 << 38528 << "2 m 30.5 s";
        QTest::newRow("2400") << 2400 << 61440 << "4 m 0.0 s";
    }
    void delayTimes()
    {
        QFETCH(int, item);
        QFETCH(int, value);
        QFETCH(QString, text);
        const sDataList* list = cKivUIUtility::GetDelayTimeList();
        // Both ends count, 0 and 2400, hence 2401.
        QCOMPARE(int(list->mCount), 2401);
        QCOMPARE(ValueOf(list, item), value);
        QCOMPARE(TextOf(list, item), text);
    }

    // Pairs 0 and 1 stereo, the rest mono.
    void inputListsFollowTheStereoPairs()
    {
        cLocalUnitConfiguration unit;
        unit.SetStereoInputPairs({ 0, 1 });
        // Both pointers are taken before the refresh and read after it, so the refresh has to
        // rewrite the records in place.
        const sDataList* inputs = cKivUIUtility::GetChannelNumberList(STRIP_INPUT);
        const sDataList* monoInputs = cKivUIUtility::GetMonoInputChannelList();
        cKivUIUtility::RefreshInputValueLists();
        QCOMPARE(cKivUIUtility::GetChannelNumberList(STRIP_INPUT), inputs);
        QCOMPARE(ItemsOf(inputs, 6), (QStringList { "0:1/2", "1:1/2", "2:3/4", "3:3/4", "4:5", "5:6" }));
        // The mono list keeps an item for every input. Inputs 0 to 3 have no mono input before
        // them, so they take the next one, value 4.
        QCOMPARE(ItemsOf(monoInputs, 6), (QStringList { "4:5", "4:5", "4:5", "4:5", "4:5", "5:6" }));

        // Pair 0 mono, pair 1 stereo: the stereo inputs show the mono input before them.
        unit.SetStereoInputPairs({ 1 });
        cKivUIUtility::RefreshInputValueLists();
        QCOMPARE(ItemsOf(monoInputs, 4), (QStringList { "0:1", "1:2", "1:2", "1:2" }));
        QCOMPARE(ItemsOf(inputs, 4), (QStringList { "0:1", "1:2", "2:3/4", "3:3/4" }));
    }

    void allInputsStereoLeaveNoMonos()
    {
        cLocalUnitConfiguration unit;
        unit.SetStereoInputPairs({ 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23 });
        cKivUIUtility::RefreshInputValueLists();
        const sDataList* monoInputs = cKivUIUtility::GetMonoInputChannelList();
        // The count stays at 48 with no mono input left. Value 0 is then a filler that equals the
        // value of the first input, so only the text shows that there is nothing to choose.
        QCOMPARE(int(monoInputs->mCount), 48);
        for (int i = 0; i < 48; ++i) {
            QCOMPARE(ValueOf(monoInputs, i), 0);
            QCOMPARE(TextOf(monoInputs, i), QStringLiteral("No Monos"));
            QVERIFY(TextOf(cKivUIUtility::GetChannelNumberList(STRIP_INPUT), i).contains(QLatin1Char('/')));
        }
    }

    // Building again keeps the records a control may hold.
    void rebuildKeepsTheRecords()
    {
        const sDataList* delays = cKivUIUtility::GetDelayTimeList();
        const sDataList* dca = cKivUIUtility::GetChannelNumberList(STRIP_DCA);
        cKivUIUtility::BuildValueLists();
        QCOMPARE(cKivUIUtility::GetDelayTimeList(), delays);
        QCOMPARE(cKivUIUtility::GetChannelNumberList(STRIP_DCA), dca);
        // init() has already built the lists, so this was a second build over filled records. A
        // count still at 16 shows that items are written over, not appended.
        QCOMPARE(int(dca->mCount), 16);
    }

    void releaseClearsEveryList()
    {
        cKivUIUtility::ReleaseValueLists();
        for (int type = 0; type <= STRIP_MIDI; ++type)
            QVERIFY(cKivUIUtility::GetChannelNumberList(static_cast<eChannelStripType>(type)) == nullptr);
        for (const sDataList* list :
             { cKivUIUtility::GetMonoNumberList(), cKivUIUtility::GetStereoPairNumberList(),
               cKivUIUtility::GetLeftRightNumberList(), cKivUIUtility::GetStageBoxInputSocketList(),
               cKivUIUtility::GetStageBoxInputSocketPairList(), cKivUIUtility::GetStageBoxOutputSocketList(),
               cKivUIUtility::GetStageBoxOutputSocketPairList(), cKivUIUtility::GetFXUnitNumberList(),
               cKivUIUtility::GetFXUnitInputList(), cKivUIUtility::GetFXUnitOutputList(),
               cKivUIUtility::GetFXUnitOutputPairList(), cKivUIUtility::GetMonoInputChannelList(),
               cKivUIUtility::GetPEQWidthList(), cKivUIUtility::GetDelayTimeList() })
            QVERIFY(list == nullptr);
        // Releasing must also work with nothing left to release; cleanup() does it once more after
        // this.
        cKivUIUtility::ReleaseValueLists();
    }
};

VX_TEST_CLASS(tst_KivUIUtilityValueLists)

} // namespace tst_kivuiutilityvaluelists

#include "tst_kivuiutilityvaluelists.moc"
