// The Setup page in both hosts: the groups and tabs each host has, the factory tab's marker, the
// page built on first selection, the screen states, the permissions and the release of hidden
// pages before a show recall.
#include "net/files/filemanager.h"
#include "net/services/ownfiles.h"
#include "net/services/datafolders.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "net/core/registryrouter.h"
#include "touchscreen/forms/audio/audiotestfixture.h"
#include "touchscreen/forms/audio/paflform.h"
#include "touchscreen/forms/control/brightnesssetupform.h"
#include "touchscreen/forms/control/midiform.h"
#include "touchscreen/forms/control/nameandcolourform.h"
#include "touchscreen/forms/setup/setupform.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/framework/touchscreenhost.h"
#include "ui/tabs/metatabwidget.h"
#include "ui/tabs/styledtab.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabbar.h"
#include "ui/tabs/tabgroup.h"
#include "ui/tabs/tabpane.h"
#include "ui/tabs/tabwidget.h"
#include "ui_setupform.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace tst_setupform {

// Tests cSetupForm through its tabs, its built pages and its current sub-form, under a fake host
// in console mode (0) or editor mode (1). Most tests make an sSetupFixture, which prepares the
// host, the objects the pages link to and a temporary USB folder before it builds the form, since
// the set of tabs is fixed at that moment. They then change tabs, screen states or permissions and
// read the result back through the fixture's label and page lists. The two tests that need an
// unusual USB setup make the form directly instead. Pages are built when first needed, so a null
// GetPage means not built or already released.
class cFakeHost : public cTouchScreenHostInterface
{
public:
    explicit cFakeHost(int mode)
        : mMode(mode)
    {
        SetTouchScreenHost(this);
    }
    ~cFakeHost() override { ClearTouchScreenHost(this); }
    int GetHostMode() const override { return mMode; }
    void SetBusy(bool busy) override { mBusy = busy; }

    int mMode;
    bool mBusy = false;
};

struct sSetupFixture
{
    explicit sSetupFixture(int hostMode, bool marker = false)
        : mHost(hostMode)
    {
        // The braces matter: the file object closes at the end of this block, so the marker is
        // complete on the drive before the form looks for it.
        if (marker) {
            QDir(mUSB.path()).mkpath(QFileInfo(GetFactorySetupMarkerFile()).path());
            QFile file(mUSB.path() + QLatin1Char('/') + GetFactorySetupMarkerFile());
            file.open(QIODevice::WriteOnly);
        }
        // The folder is set even without a marker, so those rows test a drive that lacks the file,
        // not a missing drive.
        cFileManager::Instance()->SetUSBPaths(mUSB.path(), mUSB.path());
        mPage = std::make_unique<cSetupForm>();
        mPage->resize(800, 560);
    }
    ~sSetupFixture()
    {
        // The form and its pages go before the USB paths are cleared, and before the members they
        // link to are destroyed.
        mPage.reset();
        cFileManager::Instance()->ClearUSBPaths();
    }

    Ui::cSetupForm& Ui() const { return *mPage->GetUi(); }
    // Lists just the visible tabs in the group's order. A tab hidden by a permission and a tab the
    // host never had look the same here; GetTab tells them apart, as it is null for the latter.
    QStringList VisibleLabels(const cTabGroup* group) const
    {
        QStringList labels;
        for (const cTab* tab : group->GetTabs())
            if (tab->IsVisible())
                labels << tab->GetLabel();
        return labels;
    }
    QStringList GroupLabels(int group) const { return VisibleLabels(mPage->GetMetaTab(group)->GetInnerGroup()); }
    QString CurrentLabel() const
    {
        const cTab* tab = Ui().mTabWidget->GetCurrentTab();
        return tab ? tab->GetLabel() : QString();
    }
    QString CurrentGroup() const
    {
        const cTab* tab = Ui().mMetaTabWidget->GetCurrentTab();
        return tab ? tab->GetLabel() : QString();
    }
    // Walks the tab numbers, so the names come in tab order and not in the order the pages were
    // built. Expected lists in the tests must follow that order.
    QStringList BuiltPages() const
    {
        QStringList pages;
        for (int tab = 0; tab < cSetupForm::TAB_COUNT; ++tab)
            if (mPage->GetPage(tab))
                pages << mPage->GetPage(tab)->objectName();
        return pages;
    }

    vxtest::cTestRuntime mRuntime;
    audiotest::sModelObjects mAudioObjects; // what the audio pages link to
    QTemporaryDir mUSB;
    cFakeHost mHost;
    // Last member, so it would be destroyed first even without the reset in the destructor.
    std::unique_ptr<cSetupForm> mPage;
};

class tst_SetupForm : public QObject
{
    Q_OBJECT

private slots:
    void BuiltShowingAudioWithPAFL()
    {
        sSetupFixture f(1);
        QCOMPARE(f.CurrentGroup(), QStringLiteral("Audio"));
        QCOMPARE(f.CurrentLabel(), QStringLiteral("PAFL"));
        // One page only: building the form makes the page of its selected tab and leaves the
        // others for later.
        QCOMPARE(f.BuiltPages(), QStringList { QStringLiteral("cPAFLForm") });
        QCOMPARE(f.mPage->GetCurrentSubForm(), f.mPage->GetPage(cSetupForm::TAB_PAFL));
        QCOMPARE(f.mPage->GetFirstHelpLink(), QStringLiteral("Setup"));
        QCOMPARE(f.mPage->GetSecondHelpLink(), QStringLiteral("AudioSetup"));
        QCOMPARE(f.mPage->objectName(), QStringLiteral("cSetupForm"));
        QCOMPARE(f.Ui().mMetaTabWidget->GetTabBar()->width(), 370);
        QCOMPARE(f.mPage->GetTab(cSetupForm::TAB_SHOW_MANAGER)->objectName(), QStringLiteral("Show Manager Tab"));
    }

    // The lists are compared whole, so a tab that is missing, added or out of order fails. The
    // first two rows differ only in the marker, which adds Factory Setup at the end of Config; the
    // console row adds the tabs that only a console has, such as Dimmer and Firmware.
    void TabsOfEachHost_data()
    {
        QTest::addColumn<int>("hostMode");
        QTest::addColumn<bool>("marker");
        QTest::addColumn<QStringList>("audio");
        QTest::addColumn<QStringList>("control");
        QTest::addColumn<QStringList>("config");
        QTest::addColumn<QStringList>("utility");
        QTest::newRow("editor") << 1 << false << QStringList { "PAFL", "Talkback", "SigGen", "AMM", "Audio Sync" }
                                << QStringList { "Strip Assign", "Name & Colour", "SoftKeys", "Surface Prefs", "MIDI" }
                                << QStringList { "Mixer Config", "Network" } << QStringList { "Diagnostics" };
        QTest::newRow("editor with marker") << 1 << true
                                            << QStringList { "PAFL", "Talkback", "SigGen", "AMM", "Audio Sync" }
                                            << QStringList { "Strip Assign", "Name & Colour", "SoftKeys",
                                                             "Surface Prefs", "MIDI" }
                                            << QStringList { "Mixer Config", "Network", "Factory Setup" }
                                            << QStringList { "Diagnostics" };
        QTest::newRow("console with marker")
            << 0 << true
            << QStringList { "PAFL", "Talkback", "SigGen", "AMM", "USB Audio", "Audio Sync", "I/O Port" }
            << QStringList { "Strip Assign", "Name & Colour", "SoftKeys", "Surface Prefs", "MIDI", "Dimmer" }
            << QStringList { "Mixer Config", "Network", "User Profiles", "Factory Setup" }
            << QStringList { "Diagnostics", "Date/Time", "Calibration", "Firmware" };
    }
    void TabsOfEachHost()
    {
        QFETCH(int, hostMode);
        QFETCH(bool, marker);
        QFETCH(QStringList, audio);
        QFETCH(QStringList, control);
        QFETCH(QStringList, config);
        QFETCH(QStringList, utility);
        sSetupFixture f(hostMode, marker);
        QCOMPARE(f.GroupLabels(cSetupForm::GROUP_AUDIO), audio);
        QCOMPARE(f.GroupLabels(cSetupForm::GROUP_CONTROL), control);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // argument in two. The Memory group has no column because it is the same in every row.
        QCOMPARE(f.GroupLabels(cSetupForm::GROUP_MEMORY), (QStringList { "Show Manager", "Library Manager" }));
        QCOMPARE(f.GroupLabels(cSetupForm::GROUP_CONFIG), config);
        QCOMPARE(f.GroupLabels(cSetupForm::GROUP_UTILITY), utility);
    }

    void MarkerAddedLaterAddsNothing()
    {
        sSetupFixture f(0);
        QDir(f.mUSB.path()).mkpath(QFileInfo(GetFactorySetupMarkerFile()).path());
        QFile file(f.mUSB.path() + QLatin1Char('/') + GetFactorySetupMarkerFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Changing the screen state makes the form act after the marker has appeared, which shows
        // that the tabs are not worked out again.
        f.mPage->SetScreenState(SCREEN_STATE_AMM);
        QVERIFY(!f.GroupLabels(cSetupForm::GROUP_CONFIG).contains("Factory Setup"));
        // Null and not merely hidden: the tab was never created.
        QCOMPARE(f.mPage->GetTab(cSetupForm::TAB_FACTORY_SETUP), nullptr);
    }

    // A marker reached through a link on the drive (the drive's folder, or the marker itself, a link
    // to one elsewhere) is not on the drive: no factory tab.
    void AMarkerBehindALinkAddsNoTab_data()
    {
        QTest::addColumn<bool>("folderLinked");
        QTest::newRow("the drive's folder a link") << true;
        QTest::newRow("the marker a link") << false;
    }
    void AMarkerBehindALinkAddsNoTab()
    {
        QFETCH(bool, folderLinked);
        QTemporaryDir usb;
        QTemporaryDir elsewhere;
        const QString marker = QFileInfo(GetFactorySetupMarkerFile()).fileName();
        // Opening the temporary for writing creates an empty file, and its destructor closes it at
        // the end of the statement. Only the file's existence matters to the test.
        QVERIFY(QFile(elsewhere.filePath(marker)).open(QIODevice::WriteOnly));
        const QString folder = usb.filePath(QFileInfo(GetFactorySetupMarkerFile()).path());
        if (folderLinked) {
            // The link takes the place of the folder itself, so the folder must not be made first.
            // In the other case the folder is real and only the file in it is a link.
            QVERIFY(QFile::link(elsewhere.path(), folder));
        } else {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QFile::link(elsewhere.filePath(marker), usb.filePath(GetFactorySetupMarkerFile())));
        }
        cFakeHost host(0);
        // Refusals noted by earlier tests are dropped here, so the list taken below holds only
        // what this test caused.
        ResetOwnFileRefusals();
        cFileManager::Instance()->SetUSBPaths(usb.path(), usb.path());
        {
            // The form lives in its own block, so it is gone before the refusals are read and the
            // USB paths are cleared.
            cSetupForm page;
            QCOMPARE(page.GetTab(cSetupForm::TAB_FACTORY_SETUP), nullptr);
        }
        // Looking for the marker tells nothing: the drive's probe says a linked folder, once.
        QCOMPARE(TakeOwnFileRefusals(), QStringList());
        cFileManager::Instance()->ClearUSBPaths();
    }

    void NoUSBFolderMeansNoFactoryTab()
    {
        // A marker in the working directory must not count when no USB drive folder is set.
        QTemporaryDir work;
        const QString previous = QDir::currentPath();
        // The marker's name is relative, so from here on it resolves inside this temporary folder.
        // A lookup that used the bare name, with no drive folder in front, would find the file
        // created below.
        QDir::setCurrent(work.path());
        QDir(work.path()).mkpath(QFileInfo(GetFactorySetupMarkerFile()).path());
        QFile(GetFactorySetupMarkerFile()).open(QIODevice::WriteOnly);
        cFakeHost host(0);
        cFileManager::Instance()->ClearUSBPaths();
        {
            cSetupForm page;
            QCOMPARE(page.GetTab(cSetupForm::TAB_FACTORY_SETUP), nullptr);
        }
        // The old directory is put back before the temporary one is deleted at the end of the
        // function, and so that later tests resolve relative paths as before.
        QDir::setCurrent(previous);
    }

    // States 0 and 1 lead to tabs only the console has, so in the editor they leave PAFL selected
    // without an error. States 3 and 4 also leave PAFL, but each must report one error as unknown.
    // State 5 selects AMM.
    void ScreenStates_data()
    {
        QTest::addColumn<int>("hostMode");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<int>("errors");
        QTest::newRow("editor usb audio") << 1 << 0 << "Audio" << "PAFL" << 0;
        QTest::newRow("editor dimmer") << 1 << 1 << "Audio" << "PAFL" << 0;
        QTest::newRow("editor diagnostics") << 1 << 2 << "Utility" << "Diagnostics" << 0;
        QTest::newRow("editor amm") << 1 << 5 << "Audio" << "AMM" << 0;
        QTest::newRow("editor 3") << 1 << 3 << "Audio" << "PAFL" << 1;
        QTest::newRow("editor 4") << 1 << 4 << "Audio" << "PAFL" << 1;
        QTest::newRow("console usb audio") << 0 << 0 << "Audio" << "USB Audio" << 0;
        QTest::newRow("console dimmer") << 0 << 1 << "Control" << "Dimmer" << 0;
        QTest::newRow("console diagnostics") << 0 << 2 << "Utility" << "Diagnostics" << 0;
    }
    void ScreenStates()
    {
        QFETCH(int, hostMode);
        QFETCH(int, state);
        QFETCH(QString, group);
        QFETCH(QString, tab);
        QFETCH(int, errors);
        sSetupFixture f(hostMode);
        // Capturing starts after the form is built, so only what SetScreenState reports is
        // counted.
        vxtest::cReportCapture reports;
        f.mPage->SetScreenState(static_cast<eScreenState>(state));
        QCOMPARE(f.CurrentGroup(), group);
        QCOMPARE(f.CurrentLabel(), tab);
        // The message is matched with its number: for state 3 only "Unknown screen state 3"
        // counts.
        QCOMPARE(reports.CountErrors(QStringLiteral("Unknown screen state %1").arg(state)), errors);
        // The shown tab's page is built and current.
        QCOMPARE(f.mPage->GetCurrentSubForm(), qobject_cast<cFormBase*>(f.Ui().mTabWidget->GetCurrentTab()->GetPage()));
    }

    void SelectingAGroupSetsItsHelpAndBuildsOnce()
    {
        sSetupFixture f(1);
        f.mPage->show();
        // A real click on the group's tab, where other tests call RequestTabChangeToTab, so the
        // way from the tab bar to the page is covered too. Index 1 is the Control group and index
        // 0 the Audio group.
        QTest::mouseClick(f.Ui().mMetaTabWidget->GetTabBar()->GetStyledTab(1), Qt::LeftButton);
        QCOMPARE(f.mPage->GetSecondHelpLink(), QStringLiteral("ControlSetup"));
        QCOMPARE(f.CurrentLabel(), QStringLiteral("Strip Assign"));
        QCOMPARE(f.BuiltPages(), (QStringList { "cPAFLForm", "cStripAssignmentsForm" }));
        // A QPointer turns null when its page is destroyed. If the page were deleted and built
        // again, the comparison below would fail even if the new one landed at the same address.
        const QPointer<cFormBase> built = f.mPage->GetPage(cSetupForm::TAB_STRIP_ASSIGN);
        QVERIFY(built);
        QTest::mouseClick(f.Ui().mMetaTabWidget->GetTabBar()->GetStyledTab(0), Qt::LeftButton);
        QTest::mouseClick(f.Ui().mMetaTabWidget->GetTabBar()->GetStyledTab(1), Qt::LeftButton);
        QCOMPARE(f.mPage->GetPage(cSetupForm::TAB_STRIP_ASSIGN), built.data());
        QCOMPARE(f.BuiltPages(), (QStringList { "cPAFLForm", "cStripAssignmentsForm" }));
        QCOMPARE(f.mPage->GetCurrentSubForm(), built.data());
    }

    void RefreshDimmerOnlyOnTheConsole()
    {
        {
            sSetupFixture f(1);
            // The editor has no dimmer tab, so the call must do nothing: no page is made.
            f.mPage->RefreshDimmer();
            QCOMPARE(f.mPage->GetPage(cSetupForm::TAB_DIMMER), nullptr);
        }
        sSetupFixture f(0);
        // The probe stands in for the object of this name and has to exist before the first
        // RefreshDimmer, which builds the page that links to it.
        vxtest::cRecordingProbe brightness("LED Brightness", 4); // what the dimmer page links to
        vxtest::cRecordingProbe resent("Resend Probe", 1);
        // The first call builds the dimmer page without selecting its tab, which is why the
        // current label is still PAFL below.
        f.mPage->RefreshDimmer();
        auto* dimmer = qobject_cast<cBrightnessSetupForm*>(f.mPage->GetPage(cSetupForm::TAB_DIMMER));
        QVERIFY(dimmer);
        QCOMPARE(f.CurrentLabel(), QStringLiteral("PAFL"));
        // Again with the page there: the touch-screen brightness is sent once more.
        f.mRuntime.Subscribe(*dimmer->GetTFTDriver()->GetNetObject(), 0x1000, resent, 0x1000);
        // Everything that the subscription and the new page have queued is delivered and then
        // cleared, so the count at the end covers the second RefreshDimmer alone.
        f.mRuntime.Drain();
        QCoreApplication::processEvents();
        resent.Clear();
        f.mPage->RefreshDimmer();
        f.mRuntime.Drain();
        QCOMPARE(f.mPage->GetPage(cSetupForm::TAB_DIMMER), dimmer);
        // Exactly one: zero would mean the brightness was not sent again, two that it was sent
        // twice. The pointer check before it rules out a send that came from a newly built page.
        QCOMPARE(resent.Count(0x1000), 1);
    }

    // The Control group's own pages are the real ones; a recall releases the hidden ones, the MIDI
    // page leaving its object name free for the next one.
    void ControlPages()
    {
        sSetupFixture f(1);
        f.mPage->show();
        f.Ui().mMetaTabWidget->RequestTabChangeToTab(f.mPage->GetMetaTab(cSetupForm::GROUP_CONTROL));
        QCOMPARE(f.GroupLabels(cSetupForm::GROUP_CONTROL),
                 (QStringList { "Strip Assign", "Name & Colour", "SoftKeys", "Surface Prefs", "MIDI" }));
        f.Ui().mTabWidget->RequestTabChangeToTab(f.mPage->GetTab(cSetupForm::TAB_NAME_AND_COLOUR));
        QVERIFY(qobject_cast<cNameAndColourForm*>(f.mPage->GetCurrentSubForm()));
        f.Ui().mTabWidget->RequestTabChangeToTab(f.mPage->GetTab(cSetupForm::TAB_MIDI));
        QVERIFY(qobject_cast<cMIDIForm*>(f.mPage->GetCurrentSubForm()));
        // The page's driver is registered under a fixed name while the page exists, so finding or
        // missing that name shows whether the page is really there.
        QVERIFY(GetRegistryRouter()->FindObject("MIDI Form Driver"));
        f.Ui().mTabWidget->RequestTabChangeToTab(f.mPage->GetTab(cSetupForm::TAB_SOFTKEYS));
        // The class is compared by name through the meta object, which needs no header of the
        // softkey page.
        QCOMPARE(QString::fromLatin1(f.mPage->GetCurrentSubForm()->metaObject()->className()),
                 QStringLiteral("cSoftkeySetupForm"));
        QVERIFY(GetRegistryRouter()->FindObject("SoftkeySetupForm Function Select Driver"));
        // Strip Assign becomes the shown page, so the name, MIDI and softkey pages are all hidden
        // when the release comes.
        f.Ui().mTabWidget->RequestTabChangeToTab(f.mPage->GetTab(cSetupForm::TAB_STRIP_ASSIGN));
        f.mPage->ReleaseHiddenPages();
        QCOMPARE(f.mPage->GetPage(cSetupForm::TAB_SOFTKEYS), nullptr);
        QCOMPARE(GetRegistryRouter()->FindObject("SoftkeySetupForm Function Select Driver"), nullptr);
        QCOMPARE(f.mPage->GetPage(cSetupForm::TAB_MIDI), nullptr);
        QCOMPARE(f.mPage->GetPage(cSetupForm::TAB_NAME_AND_COLOUR), nullptr);
        // Checked straight after the release, without processing events: the name must be free at
        // once, because the next MIDI page registers under the same one.
        QCOMPARE(GetRegistryRouter()->FindObject("MIDI Form Driver"), nullptr);
        f.Ui().mTabWidget->RequestTabChangeToTab(f.mPage->GetTab(cSetupForm::TAB_MIDI));
        QVERIFY(GetRegistryRouter()->FindObject("MIDI Form Driver"));
    }

    // The first argument tells whether the permission is granted. The Memory group has one tab for
    // each of two permissions, so it stays visible while either is granted and hides only when
    // both are gone.
    void PermissionsHideTheirTabs()
    {
        sSetupFixture f(1);
        cTab* memory = f.mPage->GetMetaTab(cSetupForm::GROUP_MEMORY);
        f.mPage->PermissionChanged(false, PERMISSION_SHOW_MANAGER);
        QVERIFY(!f.mPage->GetTab(cSetupForm::TAB_SHOW_MANAGER)->IsVisible());
        QVERIFY(memory->IsVisible());
        f.mPage->PermissionChanged(false, PERMISSION_LIBRARY_MANAGER);
        QVERIFY(!memory->IsVisible());
        f.mPage->PermissionChanged(true, PERMISSION_LIBRARY_MANAGER);
        QVERIFY(memory->IsVisible());

        f.mPage->PermissionChanged(false, PERMISSION_CONTROL_SETUP);
        // Only Strip Assign and Name & Colour depend on this permission; the other three tabs
        // stay.
        QCOMPARE(f.GroupLabels(cSetupForm::GROUP_CONTROL), (QStringList { "SoftKeys", "Surface Prefs", "MIDI" }));
        f.mPage->PermissionChanged(false, PERMISSION_CONFIGURATION);
        QCOMPARE(f.GroupLabels(cSetupForm::GROUP_CONFIG), QStringList());
        // These three permissions hide no tab here, so Audio keeps its five editor tabs and
        // Utility its one.
        for (eUserPermissions ignored : { PERMISSION_AUDIO_SETTINGS, PERMISSION_UTILITY, PERMISSION_SEL_KEYS })
            f.mPage->PermissionChanged(false, ignored);
        QCOMPARE(f.GroupLabels(cSetupForm::GROUP_AUDIO).size(), 5);
        QCOMPARE(f.GroupLabels(cSetupForm::GROUP_UTILITY), QStringList { "Diagnostics" });
    }

    // Losing the permission of the shown tab moves to another tab of the group and shows its page;
    // losing the shown group's last tabs moves to another group.
    void LosingTheShownTabsPermission()
    {
        sSetupFixture f(1);
        f.mPage->show();
        f.Ui().mMetaTabWidget->RequestTabChangeToTab(f.mPage->GetMetaTab(cSetupForm::GROUP_CONTROL));
        QCOMPARE(f.CurrentLabel(), QStringLiteral("Strip Assign"));
        f.mPage->PermissionChanged(false, PERMISSION_CONTROL_SETUP);
        QCOMPARE(f.CurrentGroup(), QStringLiteral("Control"));
        const cTab* shown = f.Ui().mTabWidget->GetCurrentTab();
        QVERIFY(shown && shown->IsVisible());
        // The test never chose this tab, so its page can only have been built by the move away
        // from the hidden one. Without that, the user would face an empty pane.
        QVERIFY(shown->GetPage() != nullptr);
        QCOMPARE(f.mPage->GetCurrentSubForm(), qobject_cast<cFormBase*>(shown->GetPage()));
        QVERIFY(f.mPage->GetCurrentSubForm()->isVisible());

        f.Ui().mMetaTabWidget->RequestTabChangeToTab(f.mPage->GetMetaTab(cSetupForm::GROUP_MEMORY));
        QCOMPARE(f.CurrentLabel(), QStringLiteral("Show Manager"));
        // After this first loss the Library Manager tab still keeps the group alive; the second
        // loss empties it and forces the change of group.
        f.mPage->PermissionChanged(false, PERMISSION_SHOW_MANAGER);
        f.mPage->PermissionChanged(false, PERMISSION_LIBRARY_MANAGER);
        // Which group comes next is left open; what counts is that it has a visible tab with its
        // page built and current.
        QVERIFY(f.CurrentGroup() != QStringLiteral("Memory"));
        shown = f.Ui().mTabWidget->GetCurrentTab();
        QVERIFY(shown && shown->IsVisible() && shown->GetPage() != nullptr);
        QCOMPARE(f.mPage->GetCurrentSubForm(), qobject_cast<cFormBase*>(shown->GetPage()));
    }

    void RecallReleasesHiddenPagesButTheKeptOnes()
    {
        sSetupFixture f(0);
        f.mPage->show();
        // Each state selects a console tab and so builds its page. With PAFL from the start and
        // Show Manager from the group change below, five pages exist before the release.
        for (eScreenState state : { SCREEN_STATE_USB_AUDIO, SCREEN_STATE_BRIGHTNESS, SCREEN_STATE_DIAGNOSTICS })
            f.mPage->SetScreenState(state);
        f.Ui().mMetaTabWidget->RequestTabChangeToTab(f.mPage->GetMetaTab(cSetupForm::GROUP_MEMORY));
        QCOMPARE(f.CurrentLabel(), QStringLiteral("Show Manager"));
        const QPointer<cFormBase> firstPAFL = f.mPage->GetPage(cSetupForm::TAB_PAFL);
        QVERIFY(!firstPAFL.isNull());
        f.mPage->ReleaseHiddenPages();
        // Null right after the call, with no events processed: the page is destroyed immediately,
        // not by a deferred delete.
        QVERIFY(firstPAFL.isNull());
        // Of the four that stay, Show Manager is the page being shown. The USB audio, brightness
        // and event log pages are hidden but kept through a recall.
        QCOMPARE(f.BuiltPages(),
                 (QStringList { "cUSBAudioManagerForm", "cBrightnessSetupForm", "cShowManagerForm", "cEventLogForm" }));
        f.Ui().mMetaTabWidget->RequestTabChangeToTab(f.mPage->GetMetaTab(cSetupForm::GROUP_AUDIO));
        // The group remembers its last selected tab, USB Audio from the first screen state, and
        // does not go back to its first one.
        QCOMPARE(f.CurrentLabel(), QStringLiteral("USB Audio"));
        f.Ui().mTabWidget->RequestTabChangeToTab(f.mPage->GetTab(cSetupForm::TAB_PAFL));
        QVERIFY(qobject_cast<cPAFLForm*>(f.mPage->GetPage(cSetupForm::TAB_PAFL)) != nullptr);
        QCOMPARE(f.mPage->GetCurrentSubForm(), f.mPage->GetPage(cSetupForm::TAB_PAFL));

        // Hidden as a whole, the page releases its current page too.
        f.mPage->hide();
        // Nothing in a hidden form is on show, so even the current page counts as hidden, and the
        // current sub-form must become null with it rather than point to a destroyed page.
        f.mPage->ReleaseHiddenPages();
        QCOMPARE(f.mPage->GetPage(cSetupForm::TAB_PAFL), nullptr);
        QCOMPARE(f.mPage->GetCurrentSubForm(), nullptr);
        // Shown again, it builds the page of its selected tab instead of showing an empty pane.
        f.mPage->show();
        // The release removed the page but not the tab's selection, and that selection tells the
        // form which page to build when it is shown.
        QCOMPARE(f.CurrentLabel(), QStringLiteral("PAFL"));
        cFormBase* rebuilt = f.mPage->GetPage(cSetupForm::TAB_PAFL);
        QVERIFY(qobject_cast<cPAFLForm*>(rebuilt) != nullptr);
        QCOMPARE(f.mPage->GetCurrentSubForm(), rebuilt);
        // The form's current sub-form and the pane's page are tracked separately, so both are
        // checked to be the rebuilt page.
        QCOMPARE(f.Ui().mTabWidget->GetPane()->GetCurrentPage(), rebuilt);
        QVERIFY(rebuilt->isVisible());
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its generated .moc has to be included at
// the end of this same file for the test to link.
VX_TEST_CLASS(tst_SetupForm)

} // namespace tst_setupform

#include "tst_setupform.moc"
