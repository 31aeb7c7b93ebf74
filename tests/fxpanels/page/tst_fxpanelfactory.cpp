// The FX panel factory: the panel class of every FX type of the record (0 to 33) and of types
// beyond it, the generic test panel for types without a panel of their own, and the "Parameters"
// blocker on every panel but the empty rack's; each panel leaves the registry clean.
#include "fxpanels/framework/fxcontrolunitbase.h"
#include "fxpanels/page/fxpanelfactory.h"
#include "fxpanels/panels/fxpanelstesthelpers.h"
#include "fxpanels/panels/fxtestpanels.h"
#include "net/records/userprofile.h"
#include "support/artworkfonts.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/framework/permissionblockingwidget.h"

#include <QTest>
#include <memory>

namespace tst_fxpanelfactory {

// The panel's class (the memory-test panels carry no meta-object of their own).
QString ClassName(cFXControlUnitBase* panel)
{
    if (dynamic_cast<cSDRAMTestV2FXControlUnit*>(panel))
        return QStringLiteral("cSDRAMTestV2FXControlUnit");
    if (dynamic_cast<cSDRAMTestV3FXControlUnit*>(panel))
        return QStringLiteral("cSDRAMTestV3FXControlUnit");
    if (dynamic_cast<cSDRAMTestV4FXControlUnit*>(panel))
        return QStringLiteral("cSDRAMTestV4FXControlUnit");
    if (dynamic_cast<cSDRAMTestFXControlUnit*>(panel))
        return QStringLiteral("cSDRAMTestFXControlUnit");
    return QString::fromLatin1(panel->metaObject()->className());
}

class TestFXPanelFactory : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void panelClassOfEveryType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("panelClass");
        const char* const classes[] = {
            "cNullFXControlUnit",             "cSMR1FXControlUnit",             "cTestFXControlUnit",
            "cModulatorFlangerControlUnit",   "cModulatorChorusControlUnit",    "cModulatorDoublerControlUnit",
            "cTestFXControlUnit",             "cDigitalDelaySubTsControlUnit",  "cModulatorSymphonicControlUnit",
            "cSubHarmonicFXControlUnit",      "cGatedVerbControlUnit",          "cTestFXControlUnit",
            "cModulatorPhaserControlUnit",    "cTestFXControlUnit",             "cTestFXControlUnit",
            "cSDRAMTestFXControlUnit",        "cSDRAMTestV2FXControlUnit",      "cSDRAMTestV3FXControlUnit",
            "cSDRAMTestV4FXControlUnit",      "cVocalShifterControlUnit",       "cPitchDoublerControlUnit",
            "cDeEsserControlUnit",            "cStereoDelayControlUnit",        "cRotarySpeakerControlUnit",
            "cTransientDesignerControlUnit",  "cDynamicEQ4ControlUnit",         "cMultiBCompressorFourControlUnit",
            "cMultiBCompressorThreeControlUnit", "cTestFXControlUnit",          "cTestFXControlUnit",
            "cBucketBrigadeControlUnit",      "cStereoBeatDelayControlUnit",    "cEchoControlUnit",
            "cDimensionControlUnit",          "cTestFXControlUnit",             "cTestFXControlUnit",
        };
        for (int type = 0; type < int(std::size(classes)); ++type)
            QTest::addRow("type %d", type) << type << QString::fromLatin1(classes[type]);
    }

    void panelClassOfEveryType()
    {
        QFETCH(int, type);
        QFETCH(QString, panelClass);
        fxpaneltest::sRackFixture rack;
        std::unique_ptr<cFXControlUnitBase> panel(
            CreateFXControlUnitOfType(type, "FXForm", nullptr, rack.Unit(0), &rack.mImages));
        QCOMPARE(ClassName(panel.get()), panelClass);
        QCOMPARE(panel->size(), QSize(790, 272));
        const auto blockers = panel->findChildren<cPermissionBlockingWidget*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(blockers.size(), type == 0 ? 0 : 1);
        if (type != 0)
            QCOMPARE(int(blockers.first()->GetPermission()), int(PERMISSION_FX_PARAMETERS));
        // A panel's network objects leave the registry before they are destroyed.
        vxtest::cReportCapture reports;
        panel.reset();
        QCOMPARE(reports.CountErrors(QStringLiteral("should have been unregistered")), 0);
    }

    void unitsRecordChoosesThePanel()
    {
        fxpaneltest::sRackFixture rack;
        rack.LoadProgram(IFX_HALL);
        std::unique_ptr<cFXControlUnitBase> hall(CreateFXControlUnit("FXForm", nullptr, rack.Unit(0), &rack.mImages));
        QCOMPARE(hall->metaObject()->className(), "cSMR1FXControlUnit");
        QCOMPARE(hall->GetFXType(), int(FX_UNIT_SMR));
        rack.LoadProgram(IFX_CLASSIC);
        std::unique_ptr<cFXControlUnitBase> classic(
            CreateFXControlUnit("FXForm", nullptr, rack.Unit(0), &rack.mImages));
        QCOMPARE(classic->metaObject()->className(), "cSMR1FXControlUnit");
        rack.Deliver();
    }
};

VX_TEST_CLASS(TestFXPanelFactory)
} // namespace tst_fxpanelfactory
#include "tst_fxpanelfactory.moc"
