// The unit types and the identification texts they are told apart by, both ways.
#include "net/records/unittypes.h"
#include "support/testregistry.h"

#include <QTest>
#include <string>

namespace tst_unittypes {

class tst_UnitTypes : public QObject
{
    Q_OBJECT

private slots:
    void typeOfIdentification_data()
    {
        QTest::addColumn<QByteArray>("identification");
        QTest::addColumn<int>("type");
        QTest::newRow("stage box with version") << QByteArray("DravoStagebox V2.3a - Rev. 12") << 1;
        QTest::newRow("stage box alone") << QByteArray("DravoStagebox") << 1;
        QTest::newRow("50-strip surface") << QByteArray("Dravo50Surface V1.0 - Rev. 977") << 2;
        QTest::newRow("140-strip surface") << QByteArray("Dravo140Surface V1.20") << 3;
        QTest::newRow("family only") << QByteArray("Dravo V1.0") << 0;
        QTest::newRow("cut short") << QByteArray("Dravo50Surf") << 0;
        QTest::newRow("other case") << QByteArray("dravostagebox V1.0") << 0;
        QTest::newRow("text after a blank") << QByteArray(" DravoStagebox V1.0") << 0;
        QTest::newRow("empty") << QByteArray() << 0;
    }

    void typeOfIdentification()
    {
        QFETCH(QByteArray, identification);
        QFETCH(int, type);
        QCOMPARE(int(UnitTypeOfIdentification(identification.toStdString())), type);
    }

    // Each type's text names that type again; the family starts every text; unknown types have none.
    void textOfType()
    {
        QCOMPARE(std::size(kUnitTypeTexts), std::size_t(3));
        for (const sUnitTypeText& entry : kUnitTypeTexts) {
            const char* text = UnitTypeText(entry.mType);
            QVERIFY(text != nullptr);
            QCOMPARE(UnitTypeOfIdentification(text), entry.mType);
            QVERIFY(std::string(text).starts_with(kUnitFamilyText));
        }
        QCOMPARE(QByteArray(UnitTypeText(DISCOVERED_UNIT_STAGEBOX)), QByteArray("DravoStagebox"));
        QCOMPARE(QByteArray(UnitTypeText(DISCOVERED_UNIT_SURFACE_50)), QByteArray("Dravo50Surface"));
        QCOMPARE(QByteArray(UnitTypeText(DISCOVERED_UNIT_SURFACE_140)), QByteArray("Dravo140Surface"));
        QVERIFY(UnitTypeText(DISCOVERED_UNIT_UNKNOWN) == nullptr);
        QVERIFY(UnitTypeText(eDiscoveredUnitType(9)) == nullptr);
    }
};

VX_TEST_CLASS(tst_UnitTypes)

} // namespace tst_unittypes

#include "tst_unittypes.moc"
