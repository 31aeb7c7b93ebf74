// The console model from the setting Setup/ConsoleID, and the bank layout of each model.
#include "net/identity/kivsurfacehardwarediscovery.h"
#include "net/services/editorsettings.h"
#include "net/services/editorversion.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QSettings>
#include <QTest>

namespace tst_surfacehardwarediscovery {

int gSurfaceHardwareHookCalls = 0;
cKivSurfaceHardwareDiscovery* gSurfaceHardwareHookDriver = nullptr;

void SurfaceHardwareTestHook(cUSBManager*, cKivSurfaceHardwareDiscovery* driver)
{
    ++gSurfaceHardwareHookCalls;
    gSurfaceHardwareHookDriver = driver;
}

class tst_SurfaceHardwareDiscovery : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QSettings store(QString::fromLatin1(kEditorOrganisationName), GetEditorApplicationName());
        store.clear();
    }

    void consoleFromSetting_data()
    {
        QTest::addColumn<QVariant>("setting");
        QTest::addColumn<int>("consoleID");
        QTest::addColumn<int>("banks");
        QTest::addColumn<int>("strips");
        QTest::addColumn<int>("middleStrips");
        QTest::addColumn<int>("middleOffset");
        QTest::addColumn<int>("rightOffset");
        QTest::addColumn<int>("userKeys");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("hardwareCode");

        QTest::newRow("140") << QVariant(3) << 3 << 3 << 28 << 8 << 20 << 12 << 14 << "Dravo-140" << 0x56;
        QTest::newRow("50") << QVariant(2) << 2 << 2 << 20 << 0 << 0 << 12 << 10 << "Dravo-50" << 0x55;
        QTest::newRow("absent") << QVariant() << 2 << 2 << 20 << 0 << 0 << 12 << 10 << "Dravo-50" << 0x55;
        QTest::newRow("other value") << QVariant(7) << 2 << 2 << 20 << 0 << 0 << 12 << 10 << "Dravo-50" << 0x55;
    }

    void consoleFromSetting()
    {
        QFETCH(QVariant, setting);
        QFETCH(int, consoleID);
        QFETCH(int, banks);
        QFETCH(int, strips);
        QFETCH(int, middleStrips);
        QFETCH(int, middleOffset);
        QFETCH(int, rightOffset);
        QFETCH(int, userKeys);
        QFETCH(QString, name);
        QFETCH(int, hardwareCode);
        if (setting.isValid())
            SetConsoleID(setting.toInt());
        vxtest::cReportCapture capture;

        cKivSurfaceHardwareDiscovery discovery(nullptr);
        QCOMPARE(int(discovery.GetConsoleID()), consoleID);
        QCOMPARE(int(discovery.GetHardwareIDCode()), hardwareCode);
        QCOMPARE(int(discovery.GetNumberOfBanks()), banks);
        QCOMPARE(int(discovery.GetBankList().size()), banks);
        QCOMPARE(int(discovery.GetTotalNumberOfStrips()), strips);
        QCOMPARE(int(discovery.GetNumberOfStripsForBank(BANK_LEFT)), 12);
        QCOMPARE(int(discovery.GetNumberOfStripsForBank(BANK_MIDDLE)), middleStrips);
        QCOMPARE(int(discovery.GetNumberOfStripsForBank(BANK_RIGHT)), 8);
        QCOMPARE(int(discovery.GetStripOffsetForBank(BANK_LEFT)), 0);
        QCOMPARE(int(discovery.GetStripOffsetForBank(BANK_MIDDLE)), middleOffset);
        QCOMPARE(int(discovery.GetStripOffsetForBank(BANK_RIGHT)), rightOffset);
        QCOMPARE(int(discovery.GetNumberOfUserSwitches()), userKeys);
        QCOMPARE(int(discovery.GetNumberOfUserLEDs()), userKeys);
        QCOMPARE(QString::fromStdString(discovery.GetConsoleString()), name);
        QCOMPARE(int(discovery.GetAllBanks().size()), 3);
        // A value that names no console model is said (once), and the 50-strip console is used.
        if (setting == QVariant(7))
            QCOMPARE(capture.Errors(), QStringList { capture.Errors().value(0) });
        if (setting == QVariant(7))
            QVERIFY(capture.HasError(QStringLiteral("Console ID 7 in the settings is not a console model (2 or 3)")));
        else
            QVERIFY(capture.Errors().isEmpty());
    }

    void bankOrderAndSwitcherNames()
    {
        SetConsoleID(3);
        cKivSurfaceHardwareDiscovery discovery;
        QCOMPARE(discovery.GetBankList(), (QList<eBank> { BANK_LEFT, BANK_MIDDLE, BANK_RIGHT }));
        QCOMPARE(discovery.GetBankSwitcherName(BANK_LEFT), std::string("Channel Left Bank Switcher"));
        QCOMPARE(discovery.GetBankSwitcherName(BANK_MIDDLE), std::string("Channel Middle Bank Switcher"));
        QCOMPARE(discovery.GetBankSwitcherName(BANK_RIGHT), std::string("Channel Right Bank Switcher"));
        SetConsoleID(2);
        cKivSurfaceHardwareDiscovery smaller;
        QCOMPARE(smaller.GetBankList(), (QList<eBank> { BANK_LEFT, BANK_RIGHT }));
    }

    void unknownBanksAndIdsAreReported()
    {
        vxtest::cReportCapture capture;
        cKivSurfaceHardwareDiscoveryBase base;
        base.SetConsoleID(7);
        QCOMPARE(int(base.GetNumberOfStripsForBank(static_cast<eBank>(3))), 0);
        QCOMPARE(capture.CountErrors("Unknown Bank 3"), 1);
        QCOMPARE(int(base.GetStripOffsetForBank(static_cast<eBank>(-1))), 0);
        QCOMPARE(base.GetBankSwitcherName(static_cast<eBank>(5)), std::string());
        QCOMPARE(capture.CountErrors("Unknown Bank"), 3);
        QCOMPARE(base.GetBankList(), (QList<eBank> { BANK_LEFT, BANK_RIGHT }));
        QCOMPARE(capture.CountErrors("Unknown Console ID"), 1);
        QCOMPARE(base.GetConsoleString(), std::string());
        QCOMPARE(capture.CountErrors("Unknown console ID 7"), 1);
        QCOMPARE(int(base.GetNumberOfUserSwitches()), 0);
        QCOMPARE(int(base.GetNumberOfUserLEDs()), 0);
    }

    // A USB manager is handed to the registration hook of the driver layer; none, no call.
    void usbManagerGoesToTheRegistrationHook()
    {
        gSurfaceHardwareHookCalls = 0;
        cKivSurfaceHardwareDiscovery::SetRegistrationHook(&SurfaceHardwareTestHook);
        {
            cKivSurfaceHardwareDiscovery withoutManager(nullptr);
            QCOMPARE(gSurfaceHardwareHookCalls, 0);
            int fakeManager = 0;
            cKivSurfaceHardwareDiscovery withManager(reinterpret_cast<cUSBManager*>(&fakeManager));
            QCOMPARE(gSurfaceHardwareHookCalls, 1);
            QCOMPARE(gSurfaceHardwareHookDriver, &withManager);
            QCOMPARE(int(withManager.GetHardwareIDCode()), 0x55);
            QVERIFY(withManager.USBSetup());
            withManager.Service();
            QVERIFY(withManager.IsPollDue());
            QVERIFY(!withManager.USBSetup());
        }
        cKivSurfaceHardwareDiscovery::SetRegistrationHook(nullptr);
    }
};

VX_TEST_CLASS(tst_SurfaceHardwareDiscovery)

} // namespace tst_surfacehardwarediscovery

#include "tst_surfacehardwarediscovery.moc"
