// The program name a rack unit gives its FX manager (a library's Store New names the unit's
// program first): the manager takes it in its own field, whole up to its 18 characters and without
// an error line, and the unit shows what the manager keeps.
#include "fxpanels/anatomy/fxpanelfixture.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_fxunitprogramname {

using namespace vxpaneltest;

QString ManagerName(const cFXManagerNetObject& manager)
{
    char name[cFXManagerNetObject::kNameFieldLength] = {};
    manager.GetProgramName(name);
    return QString::fromLatin1(name);
}

class tst_FXUnitProgramName : public QObject
{
    Q_OBJECT
private slots:
    void nameReachesTheManagerWithoutAnError_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addRow("short") << QStringLiteral("Vocal Plate") << QStringLiteral("Vocal Plate");
        QTest::addRow("the field's 18 characters")
            << QStringLiteral("Eighteen chars ok!") << QStringLiteral("Eighteen chars ok!");
        QTest::addRow("longer, cut") << QStringLiteral("A name of twenty-five chs")
                                     << QStringLiteral("A name of twenty-f");
    }
    void nameReachesTheManagerWithoutAnError()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        cPanelFixture f(0, IFX_CLASSIC);
        vxtest::cReportCapture reports;
        f.Unit()->SetProgramName(typed);
        f.Settle();
        QCOMPARE(reports.Errors(), QStringList());
        QCOMPARE(ManagerName(f.Manager()), kept);
        QCOMPARE(f.Unit()->GetProgramName(), kept);
    }
};

VX_TEST_CLASS(tst_FXUnitProgramName)
} // namespace tst_fxunitprogramname
#include "tst_fxunitprogramname.moc"
