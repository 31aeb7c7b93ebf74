// The effect unit type table with its categories and traits, and the predefined value formats.
#include "net/records/fxunittype.h"
#include "net/records/valueformat.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QSet>
#include <QTest>
#include <algorithm>

namespace tst_fxunittype {

class tst_FXUnitType : public QObject
{
    Q_OBJECT

private slots:
    // Every type 0 to 33 has one row; the rows are not in type order.
    void tableHoldsEveryTypeOnce()
    {
        QSet<int> types;
        for (const sFXUnitType& row : FX_TYPE_TABLE)
            types.insert(row.mFXUnitType);
        QCOMPARE(types.size(), kNumberOfFXUnitTypes);
        QCOMPARE(*std::min_element(types.begin(), types.end()), 0);
        QCOMPARE(*std::max_element(types.begin(), types.end()), 33);
        QCOMPARE(FX_TYPE_TABLE[13].mFXUnitType, FX_UNIT_SDRAM_TEST);
    }

    void lookupsByType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("category");
        QTest::addColumn<int>("inputs");
        QTest::newRow("empty rack") << 0 << "Empty Rack" << "Empty Rack" << 2;
        QTest::newRow("tremelo") << 6 << "Tremelo" << "Empty Rack" << 2;
        QTest::newRow("symphonic") << 8 << "Symphonic" << "Symphonic" << 2;
        QTest::newRow("speaker matrix") << 13 << "Speaker Matrix" << "Speaker Matrix" << 7;
        QTest::newRow("fx v3 test") << 14 << "FX V3 Test" << "FX Version 3" << 8;
        QTest::newRow("vocal shift") << 19 << "Vocal Shift" << "Pitch Shift" << 2;
        QTest::newRow("pitch doubler") << 20 << "Pitch Doubler" << "Pitch Shift" << 2;
        QTest::newRow("de esser") << 21 << "De Esser" << "De-Esser" << 2;
        QTest::newRow("dimension chorus") << 33 << "Dimension Chorus" << "Dimension Chorus" << 2;
    }
    void lookupsByType()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QString, category);
        QFETCH(int, inputs);
        const sFXUnitType& row = FindFXUnitType(type);
        QCOMPARE(QString::fromStdString(row.mName), name);
        QCOMPARE(QString::fromStdString(row.mCategory), category);
        QCOMPARE(int(row.mTraits.mInputCount), inputs);
    }

    // Type 13 is the 18th row; only it and type 14 carry other traits than (0, 2, 2).
    void traitsOfTheTwoSpecialTypes()
    {
        QCOMPARE(FX_TYPE_TABLE[17].mFXUnitType, FX_UNIT_SPEAKER_MATRIX);
        QVERIFY(FX_TYPE_TABLE[17].mTraits == (sFXUnitTraits { 1, 3, 7 }));
        for (const sFXUnitType& row : FX_TYPE_TABLE) {
            if (row.mFXUnitType == FX_UNIT_SPEAKER_MATRIX)
                continue;
            const sFXUnitTraits expected = row.mFXUnitType == FX_UNIT_FX_V3_TEST ? FX_FIRMWARE_1_4_8 : FX_FIRMWARE_0_2_2;
            QVERIFY2(row.mTraits == expected, row.mName.c_str());
        }
    }

    void unknownTypeGivesTheEmptyRack()
    {
        vxtest::cReportCapture capture;
        QCOMPARE(FindFXUnitType(34).mFXUnitType, FX_UNIT_EMPTY_RACK);
        QCOMPARE(FindFXUnitType(-1).mName, std::string("Empty Rack"));
        QCOMPARE(capture.CountErrors(QStringLiteral("Unknown FX unit type")), 2);
    }

    // The FX library lists 20 categories; delays and distortion are not among them although
    // effect types of those categories exist.
    void categoryOrder()
    {
        QCOMPARE(FX_CATEGORY_ORDER.size(), std::size_t(20));
        QCOMPARE(FX_CATEGORY_ORDER.front(), FX_CATEGORY_REVERBS);
        QCOMPARE(FX_CATEGORY_ORDER.back(), FX_CATEGORY_EMPTY_RACK);
        for (const std::string& absent : { FX_CATEGORY_DELAYS, FX_CATEGORY_DISTORTION, FX_CATEGORY_SPEAKER_MATRIX,
                                           FX_CATEGORY_FX_VERSION_3, FX_CATEGORY_SDRAM_TEST })
            QVERIFY(std::find(FX_CATEGORY_ORDER.begin(), FX_CATEGORY_ORDER.end(), absent) == FX_CATEGORY_ORDER.end());
        QCOMPARE(FindFXUnitType(FX_UNIT_STEREO_DELAY).mCategory, FX_CATEGORY_DELAYS);
        QCOMPARE(FindFXUnitType(FX_UNIT_OVERDRIVE).mCategory, FX_CATEGORY_DISTORTION);
    }

    // 42 distinct formats; the two naming schemes name the same objects.
    void valueFormats()
    {
        QCOMPARE(std::size(CC_FORMAT_TABLE), std::size_t(42));
        int noSpace = 0;
        for (std::size_t i = 0; i < std::size(CC_FORMAT_TABLE); ++i) {
            noSpace += CC_FORMAT_TABLE[i]->mNoSpaceBeforeUnits ? 1 : 0;
            for (std::size_t j = i + 1; j < std::size(CC_FORMAT_TABLE); ++j)
                QVERIFY(!(*CC_FORMAT_TABLE[i] == *CC_FORMAT_TABLE[j]));
        }
        QCOMPARE(noSpace, 2);
        QCOMPARE(&kCCFormatNone, &CC_FORMAT_15_0);
        QCOMPARE(&kCCFormatMillisecondsCompact, &CC_FORMAT_18_0_COMPACT);
        QCOMPARE(kCCFormatTapTempo.mDisplayType, CC_DISPLAY_TAP_TEMPO);
        QCOMPARE(kCCFormatTapTempo.mDecimals, 3);
    }
};

VX_TEST_CLASS(tst_FXUnitType)

} // namespace tst_fxunittype

#include "tst_fxunittype.moc"
