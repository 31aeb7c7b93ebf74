/*
 * Checks the names that static lookups in cFXGUIIdentity give for parameters, programs, slopes and
 * attack/release types, with their fallbacks for unknown numbers. The last slot follows the
 * value-name tables from null through BuildLookupTables to DestroyLookupTables. Those tables are
 * static state shared by the process, whereas the other lookups are called here without building
 * anything.
 */
#include "model/fx/fxprogramdefine.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/fx/fxguiidentity.h"
#include "ui/utility/kivuiutility.h"

#include <QTest>

namespace tst_fxguiidentity {

class tst_FXGUIIdentity : public QObject
{
    Q_OBJECT
private slots:
    void parameterNames_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        // The expected names are put together from the type's own name, so these rows test the
        // prefix and not the wording of the type. Kind 0 adds no prefix.
        const QString type = cFXGUIIdentity::GetParameterTypeName(IFX_PARAM_NULL + 1);
        QTest::newRow("0: the type") << 0 << type;
        QTest::newRow("57: Ch1") << 57 << QStringLiteral("Ch1 ") + type;
        QTest::newRow("59 and 63: B 0") << 63 << QStringLiteral("B 0 ") + type;
        QTest::newRow("77: Left") << 77 << QStringLiteral("Left ") + type;
        QTest::newRow("1") << 1 << QStringLiteral("Ref Level");
        QTest::newRow("46") << 46 << QStringLiteral("SpkrMtrx Ch8 Dly");
        QTest::newRow("54") << 54 << QStringLiteral("SpkrMtrx Ch8 Mut");
        // There are two fallback texts, and they do not split at one limit: 89 and 200 are
        // "Unhandled" while 90, between them, is "Invalid".
        QTest::newRow("89") << 89 << QStringLiteral("Unhandled SubParam");
        QTest::newRow("90") << 90 << QStringLiteral("Invalid SubParam");
        QTest::newRow("200") << 200 << QStringLiteral("Unhandled SubParam");
    }
    void parameterNames()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QCOMPARE(cFXGUIIdentity::GetParameterName(IFX_PARAM_NULL + 1, ULONG(kind)), name);
    }

    void namesOfTypesProgramsAndModes()
    {
        vxtest::cReportCapture reports;
        QVERIFY(cFXGUIIdentity::GetParameterTypeName(IFX_PARAM_NULL + 1).size() <= 12);
        QVERIFY(cFXGUIIdentity::GetProgramName(IFX_HALL).size() <= 19);
        // The name is the program table's text cut to 19 characters. A shorter name passes through
        // whole, because left(19) then returns the full string.
        QCOMPARE(cFXGUIIdentity::GetProgramName(IFX_HALL), QString::fromLatin1(cFXProgramDefine::GetProgramName(IFX_HALL)).left(19));
        QCOMPARE(cFXGUIIdentity::GetMBCSlopeName(MBC_SLOPE_18), QStringLiteral("Slope 18"));
        QCOMPARE(cFXGUIIdentity::GetMBCSlopeName(eMBCompSlopeMode(3)), QStringLiteral("Unknown"));
        // An unknown slope gives both a placeholder name and exactly one report, so the capture
        // has to exist before the lookup runs.
        QCOMPARE(reports.CountErrors("Unhandled Mode: 3"), 1);
        QCOMPARE(cFXGUIIdentity::GetMBCompAttackReleaseType(2).mName, QStringLiteral("Auto Punch"));
        QCOMPARE(int(cFXGUIIdentity::GetMBCompAttackReleaseType(1).mManual), 1);
        QCOMPARE(cFXGUIIdentity::GetMBCompAttackReleaseType(6).mName, QStringLiteral("Unknown"));
        QVERIFY(reports.HasError("Unhandled attack/release type: 6"));
    }

    void valueNameLists()
    {
        // Holds only if nothing earlier in the process has left the tables built. The getters give
        // null until BuildLookupTables has run.
        QCOMPARE(cFXGUIIdentity::GetMBCRatioTable(), nullptr);
        cFXGUIIdentity::BuildLookupTables();
        const sDataList* shelf = cFXGUIIdentity::GetDynEQShelfWidthTable();
        const sDataList* bell = cFXGUIIdentity::GetDynEQBellWidthTable();
        const sDataList* ratios = cFXGUIIdentity::GetMBCRatioTable();
        QVERIFY(shelf && bell && ratios);
        // With 33 entries the last index is 32, which is why mTexts[32] is read below. The shelf
        // and bell lists are told apart by their first entry.
        QCOMPARE(int(shelf->mCount), 33);
        QCOMPARE(shelf->mTexts[0], QStringLiteral("Shelf"));
        QCOMPARE(bell->mTexts[0], QStringLiteral("2.25 oct"));
        QCOMPARE(shelf->mTexts[32], QStringLiteral("1/9 oct"));
        QCOMPARE(int(ratios->mCount), 53);
        QCOMPARE(ratios->mTexts[52], QStringLiteral("20 :1"));
        // The last of the 53 ratios has the value 52, which is its index, and not the 20 shown in
        // its text.
        QCOMPARE(int(ratios->mValues[52]), 52);
        cFXGUIIdentity::DestroyLookupTables();
        QCOMPARE(cFXGUIIdentity::GetDynEQShelfWidthTable(), nullptr);
    }
};

VX_TEST_CLASS(tst_FXGUIIdentity)
} // namespace tst_fxguiidentity
#include "tst_fxguiidentity.moc"
