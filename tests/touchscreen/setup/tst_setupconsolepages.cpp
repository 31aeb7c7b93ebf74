// The Setup page's console-only tabs of the Config and Utility groups: on a console each makes its
// real page when first chosen; in the editor's window none of them exists.
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "touchscreen/forms/audio/audiotestfixture.h"
#include "touchscreen/forms/config/userprofilesform.h"
#include "touchscreen/forms/setup/setupform.h"
#include "touchscreen/forms/utility/calibrateform.h"
#include "touchscreen/forms/utility/datetimeform.h"
#include "touchscreen/forms/utility/firmwareupdateform.h"
#include "ui/framework/touchscreenhost.h"
#include "ui/tabs/metatabwidget.h"
#include "ui/tabs/tabwidget.h"
#include "ui_setupform.h"

#include <QTest>
#include <memory>

namespace tst_setupconsolepages {

// Builds a cSetupForm under a host whose mode is chosen by the test: 0 for the console, 1 for the
// editor's window. In mode 0, Show picks a group and a tab and returns the page made for that tab,
// which the test identifies by casting it to its real class. In mode 1 the same tabs must be
// absent altogether, so the test asks only for the tabs and never calls Show.
class cHost : public cTouchScreenHostInterface
{
public:
    explicit cHost(int mode)
        : mMode(mode)
    {
        SetTouchScreenHost(this);
    }
    ~cHost() override { ClearTouchScreenHost(this); }
    int GetHostMode() const override { return mMode; }
    void SetBusy(bool) override {}

    int mMode;
};

struct sSetup
{
    // The host's mode is set in the initializer list, before the form exists, because the form
    // decides which tabs to create while it is being built.
    explicit sSetup(int hostMode)
        : mHost(hostMode)
    {
        mPage = std::make_unique<cSetupForm>();
        mPage->resize(800, 560);
    }
    cFormBase* Show(int group, int tab)
    {
        mPage->GetUi()->mMetaTabWidget->RequestTabChangeToTab(mPage->GetMetaTab(group));
        mPage->GetUi()->mTabWidget->RequestTabChangeToTab(mPage->GetTab(tab));
        // Events already queued by the two tab changes are delivered before the page is read.
        QCoreApplication::processEvents();
        return mPage->GetPage(tab);
    }

    vxtest::cTestRuntime mRuntime;
    audiotest::sModelObjects mAudioObjects; // what the first page (PAFL) links to
    cHost mHost;
    // Declared last and so destroyed first, while the host, the audio objects and the runtime
    // still exist.
    std::unique_ptr<cSetupForm> mPage;
};

class tst_SetupConsolePages : public QObject
{
    Q_OBJECT

private slots:
    // A cast gives null both for a page that was not made and for one of another class, so each
    // check covers the two cases at once.
    void ConsoleMakesTheRealPages()
    {
        sSetup setup(0);
        cFormBase* profiles = setup.Show(cSetupForm::GROUP_CONFIG, cSetupForm::TAB_USER_PROFILES);
        QVERIFY(qobject_cast<cUserProfilesForm*>(profiles) != nullptr);
        QCOMPARE(setup.mPage->GetCurrentSubForm(), profiles);
        QVERIFY(qobject_cast<cDateTimeForm*>(setup.Show(cSetupForm::GROUP_UTILITY, cSetupForm::TAB_DATE_TIME)));
        QVERIFY(qobject_cast<cCalibrateForm*>(setup.Show(cSetupForm::GROUP_UTILITY, cSetupForm::TAB_CALIBRATION)));
        cFormBase* firmware = setup.Show(cSetupForm::GROUP_UTILITY, cSetupForm::TAB_FIRMWARE);
        QVERIFY(qobject_cast<cFirmwareUpdateForm*>(firmware) != nullptr);
        QCOMPARE(firmware->objectName(), QStringLiteral("cFirmwareUpdateForm"));
        // Shown again, the tab keeps its page.
        setup.Show(cSetupForm::GROUP_CONFIG, cSetupForm::TAB_USER_PROFILES);
        // Three Utility pages were shown in between; the same pointer shows that the first page
        // was neither replaced nor dropped.
        QCOMPARE(setup.mPage->GetPage(cSetupForm::TAB_USER_PROFILES), profiles);
    }

    void EditorWindowHasNone()
    {
        sSetup setup(1);
        for (int tab : { cSetupForm::TAB_USER_PROFILES, cSetupForm::TAB_DATE_TIME, cSetupForm::TAB_CALIBRATION,
                         cSetupForm::TAB_FIRMWARE })
            QCOMPARE(setup.mPage->GetTab(tab), nullptr);
    }
};

VX_TEST_CLASS(tst_SetupConsolePages)

} // namespace tst_setupconsolepages

#include "tst_setupconsolepages.moc"
