// The Setup page reaches the configuration and utility pages: "Mixer Config", "Network" and, with the
// factory marker on the USB drive, "Factory Setup" in the Config group, "Diagnostics" in the Utility
// group and by screen state 2; each tab's page is made once and becomes the current sub-form.
#include "net/files/filemanager.h"
#include "net/services/datafolders.h"
#include "support/nettesthelpers.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"
#include "touchscreen/forms/setup/setupform.h"
#include "ui/constants/screenstates.h"
#include "ui/framework/touchscreenhost.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/tabs/metatabwidget.h"
#include "ui/tabs/tabbar.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabwidget.h"
#include "ui_setupform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace tst_setupconfigpages {

// Drives a cSetupForm in host mode 1 and checks that choosing a tab shows the expected page,
// identified by its object name. Every test builds its own sSetup, which creates the marker file
// in a temporary USB folder, gives that folder to the file manager and then makes the form. Open
// picks a group, then a tab in it, and returns the current sub-form, so a test can compare pages
// by pointer. The host registers itself in its constructor and withdraws in its destructor, and
// the fixture holds it so that it is in place for the form's whole life.
class cEditorHost : public cTouchScreenHostInterface
{
public:
    cEditorHost() { SetTouchScreenHost(this); }
    ~cEditorHost() override { ClearTouchScreenHost(this); }
    int GetHostMode() const override { return 1; }
    void SetBusy(bool) override {}
};

struct sSetup
{
    sSetup()
    {
        // The marker's name carries a folder part, which has to exist first: opening a file for
        // writing creates the file but not its folder.
        QDir(mUSB.path()).mkpath(QFileInfo(GetFactorySetupMarkerFile()).path());
        QFile marker(mUSB.path() + QLatin1Char('/') + GetFactorySetupMarkerFile());
        marker.open(QIODevice::WriteOnly);
        marker.close();
        cFileManager::Instance()->SetUSBPaths(mUSB.path(), mUSB.path());
        // Made last, because the form looks for the marker while it is being built; a marker
        // written after this would give no factory tab.
        mPage = std::make_unique<cSetupForm>();
        mPage->resize(800, 560);
    }
    ~sSetup()
    {
        // The form goes first, while the USB paths, the host and the runtime it was built on are
        // still there.
        mPage.reset();
        cFileManager::Instance()->ClearUSBPaths();
        cKivUIManagerHolder::DestroyInstance();
    }
    // Selects the group's tab of that label and answers the page it shows.
    QWidget* Open(int group, int tab)
    {
        mPage->GetUi()->mMetaTabWidget->RequestTabChangeToTab(mPage->GetMetaTab(group));
        mPage->GetUi()->mTabWidget->RequestTabChangeToTab(mPage->GetTab(tab));
        return mPage->GetCurrentSubForm();
    }

    vxtest::cTemporaryDataTree mTree;
    vxtest::cTestRuntime mRuntime;
    QTemporaryDir mUSB;
    cEditorHost mHost;
    std::unique_ptr<cSetupForm> mPage;
};

class tst_SetupConfigPages : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs ReachesEachPage once for each row. The enum values are cast to int because a
    // row's value must have exactly its column's type; a plain string literal is stored as a
    // QString.
    void ReachesEachPage_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("page");
        QTest::newRow("Mixer Config") << int(cSetupForm::GROUP_CONFIG) << int(cSetupForm::TAB_MIXER_CONFIG)
                                      << "cMixerConfigForm";
        QTest::newRow("Network") << int(cSetupForm::GROUP_CONFIG) << int(cSetupForm::TAB_NETWORK) << "cNetworkForm";
        QTest::newRow("Factory Setup") << int(cSetupForm::GROUP_CONFIG) << int(cSetupForm::TAB_FACTORY_SETUP)
                                       << "cFactorySetupForm";
        QTest::newRow("Diagnostics") << int(cSetupForm::GROUP_UTILITY) << int(cSetupForm::TAB_DIAGNOSTICS)
                                     << "cEventLogForm";
    }
    void ReachesEachPage()
    {
        QFETCH(int, group);
        QFETCH(int, tab);
        QFETCH(QString, page);
        sSetup setup;
        QVERIFY(setup.mPage->GetTab(tab) != nullptr);
        QWidget* shown = setup.Open(group, tab);
        QVERIFY(shown != nullptr);
        QCOMPARE(shown->objectName(), page);
        QCOMPARE(setup.mPage->GetPage(tab), shown);
        // Shown again, the same page.
        setup.Open(cSetupForm::GROUP_AUDIO, cSetupForm::TAB_PAFL);
        // The step to PAFL makes another page current, so an equal pointer here means the tab kept
        // its page rather than made a second one.
        QCOMPARE(setup.Open(group, tab), shown);
    }

    void DiagnosticsByScreenState()
    {
        sSetup setup;
        setup.mPage->show();
        setup.mPage->SetScreenState(SCREEN_STATE_DIAGNOSTICS);
        QVERIFY(setup.mPage->GetPage(cSetupForm::TAB_DIAGNOSTICS) != nullptr);
        QCOMPARE(setup.mPage->GetCurrentSubForm()->objectName(), QStringLiteral("cEventLogForm"));
    }
};

VX_TEST_CLASS(tst_SetupConfigPages)

} // namespace tst_setupconfigpages

#include "tst_setupconfigpages.moc"
