// A tour of the touch-screen pages in the running editor program (run in-process with the seams
// main.cpp registers, the surface window among them, whose touch-screen window the tour drives;
// the surface window is pictured first): the TFT keys and the channel-selection toolbar are
// clicked as a user would, and each page the tour reaches must be the real page, shown.
// At every stop the help key must open that page's section of the help. Processing: Home with
// its Quick Start and Help tabs (no channel is selected at start), then the input tabs, then a
// mix's (overview and Ext In among them), with their context menus (the input's routing tab with
// its "DIR OUT SRC" menu); FX: unit 3 running each dynamics program, the memory-test and generic
// test panels, with the back panel and its outputs, and an FX return's "FX Unit" tab; Setup: every
// group, both Memory pages and the Control pages the editor has; I/O: the patch bay page; Scenes:
// every tab; Meters: every tab; Ganging: the gang page, its Mix members tab and another gang. On a
// real X display (VX_SCREENSHOT_DIR set) every stop is written as a picture under tour/.
#include "console/channels/routingmanager.h"
#include "editor/app/editormainwindow.h"
#include "editor/surfacecontrols/channelselectbutton.h"
#include "editor/surfacecontrols/channelselectionsouthtoolbar.h"
#include "editor/surfacesim/editorguidialog.h"
#include "editor/surfacesim/editorruntesthelpers.h"
#include "editor/surfacesim/pagetourstops.h"
#include "editor/surfacesim/tftbuttonsimform.h"
#include "editor/surfacesim/touchscreensimformwindow.h"
#include "editor/surfacesim/touchscreenwindowseams.h"
#include "fxpanels/dynamics/deessercontrolunit.h"
#include "fxpanels/dynamics/dynamiceq4controlunit.h"
#include "fxpanels/dynamics/transientdesignercontrolunit.h"
#include "fxpanels/multibandcomp/multibcompressorfourcontrolunit.h"
#include "fxpanels/multibandcomp/multibcompressorthreecontrolunit.h"
#include "fxpanels/page/fxform.h"
#include "fxpanels/page/fxunitform.h"
#include "fxpanels/panels/fxcontrolunitbackpanelbase.h"
#include "fxpanels/panels/fxtestpanels.h"
#include "fxpanels/panels/fxunitbutton.h"
#include "net/core/registryrouter.h"
#include "net/core/vxnetmessage.h"
#include "net/services/datafolders.h"
#include "net/services/editorsettings.h"
#include "support/testregistry.h"
#include "touchscreen/setup/setuptesthelpers.h"
#include "touchscreen/forms/control/midiform.h"
#include "touchscreen/forms/control/nameandcolourform.h"
#include "touchscreen/forms/dynamics/compressorform.h"
#include "touchscreen/forms/dynamics/gateform.h"
#include "touchscreen/forms/ganging/gangingform.h"
#include "touchscreen/forms/ganging/gangmemberassignmentform.h"
#include "touchscreen/forms/meters/parentmeteringform.h"
#include "touchscreen/forms/overview/compressoroverviewform.h"
#include "touchscreen/forms/overview/inputoverviewform.h"
#include "touchscreen/forms/processing/graphiceqform.h"
#include "touchscreen/forms/processing/inputdelayform.h"
#include "touchscreen/forms/processing/insertform.h"
#include "touchscreen/forms/processing/mixdelayform.h"
#include "touchscreen/forms/processing/parametricform.h"
#include "touchscreen/forms/processing/preampform.h"
#include "touchscreen/forms/outputs/outputsform.h"
#include "touchscreen/forms/processing/processingform.h"
#include "touchscreen/forms/routing/routingform.h"
#include "touchscreen/forms/scenes/scenesafesform.h"
#include "touchscreen/forms/scenes/scenesafestablemodel.h"
#include "touchscreen/forms/scenes/scenestabform.h"
#include "touchscreen/forms/setup/librarymanagerform.h"
#include "touchscreen/forms/setup/setupform.h"
#include "touchscreen/forms/setup/showmanagerform.h"
#include "touchscreen/shell/userinterfacedialog.h"
#include "ui/controls/fxmousewidgets.h"
#include "ui/controls/valuewidget.h"
#include "ui/framework/popupmessage.h"
#include "ui/controls/textdisplay.h"
#include "ui/lists/listboxwidget.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/routing/socketwidget.h"
#include "ui/switches/switchwidget.h"
#include "ui/strips/channelstripwidget.h"
#include "ui/tabs/styledtab.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabbar.h"
#include "ui/tabs/tabgroup.h"
#include "ui/tabs/tabwidget.h"
#include "ui_scenestabform.h"
#include "ui/toolbars/southtoolbarcontextmenu.h"
#include "ui/widgets/imagewidget.h"
#include "ui_channelselectionsouthtoolbar.h"
#include "ui_gangingform.h"
#include "ui_insertform.h"
#include "ui_routingform.h"
#include "ui_inputoverviewform.h"
#include "ui_parentmeteringform.h"
#include "ui_processingform.h"
#include "ui_librarymanagerform.h"
#include "ui_outputsform.h"
#include "ui_setupform.h"
#include "ui_showmanagerform.h"
#include "ui_touchscreensimformwindow.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <map>
#include <string>

namespace tst_editorpagetour {

using editorruntest::FindIn;

// The help section each stop's page opens its help at (Shoot checks it at every stop).
const std::map<QString, QString>& HelpSections()
{
    static const std::map<QString, QString> sections {
        { QStringLiteral("input-overview"), QStringLiteral("processing.html#Overview") },
        { QStringLiteral("input-preamp"), QStringLiteral("processing.html#Preamp") },
        { QStringLiteral("input-preamp-options"), QStringLiteral("processing.html#Preamp") },
        { QStringLiteral("input-gate"), QStringLiteral("processing.html#Gate") },
        { QStringLiteral("input-peq"), QStringLiteral("processing.html#PEQ") },
        { QStringLiteral("input-peq-options"), QStringLiteral("processing.html#PEQ") },
        { QStringLiteral("mix-peq"), QStringLiteral("processing.html#PEQ") },
        { QStringLiteral("input-comp"), QStringLiteral("processing.html#Compressor") },
        { QStringLiteral("mix-comp"), QStringLiteral("processing.html#Compressor") },
        { QStringLiteral("input-delay"), QStringLiteral("processing.html#Delay") },
        { QStringLiteral("input-delay-units"), QStringLiteral("processing.html#Delay") },
        { QStringLiteral("mix-delay"), QStringLiteral("processing.html#Delay") },
        { QStringLiteral("mix-delay-units"), QStringLiteral("processing.html#Delay") },
        { QStringLiteral("input-insert"), QStringLiteral("processing.html#Insert") },
        { QStringLiteral("mix-insert"), QStringLiteral("processing.html#Insert") },
        { QStringLiteral("input-routing"), QStringLiteral("processing.html#Routing") },
        { QStringLiteral("input-routing-dir-out-src"), QStringLiteral("processing.html#Routing") },
        { QStringLiteral("input-routing-aux"), QStringLiteral("processing.html#Routing") },
        { QStringLiteral("input-insert-rack-fx"), QStringLiteral("processing.html#Insert") },
        { QStringLiteral("input-routing-direct-out"), QStringLiteral("processing.html#Routing") },
        { QStringLiteral("mix-geq"), QStringLiteral("processing.html#GEQ") },
        { QStringLiteral("mix-overview"), QStringLiteral("processing.html#Overview") },
        { QStringLiteral("mix-ext-in"), QStringLiteral("processing.html#MixExtIn") },
        { QStringLiteral("home"), QStringLiteral("home.html#Home") },
        { QStringLiteral("home-quick-start"), QStringLiteral("quickstart.html#QuickStart") },
        { QStringLiteral("home-help"), QStringLiteral("metahelp.html#MetaHelp") },
        { QStringLiteral("fxreturn-fxunit"), QStringLiteral("processing.html#FXUnit") },
        { QStringLiteral("fx-deesser"), QStringLiteral("fx.html#FXFrontPanel") },
        { QStringLiteral("fx-transient"), QStringLiteral("fx.html#FXFrontPanel") },
        { QStringLiteral("fx-dynamiceq"), QStringLiteral("fx.html#FXFrontPanel") },
        { QStringLiteral("fx-dynamiceq-page2"), QStringLiteral("fx.html#FXFrontPanel") },
        { QStringLiteral("fx-dynamiceq-large-graph"), QStringLiteral("fx.html#FXFrontPanel") },
        { QStringLiteral("fx-multiband4"), QStringLiteral("fx.html#FXFrontPanel") },
        { QStringLiteral("fx-multiband4-large-graph"), QStringLiteral("fx.html#FXFrontPanel") },
        { QStringLiteral("fx-multiband4-link"), QStringLiteral("fx.html#FXFrontPanel") },
        { QStringLiteral("fx-multiband3"), QStringLiteral("fx.html#FXFrontPanel") },
        { QStringLiteral("fx-memorytest4"), QStringLiteral("fx.html") },
        { QStringLiteral("fx-testpanel"), QStringLiteral("fx.html") },
        { QStringLiteral("fx-testpanel-page2"), QStringLiteral("fx.html") },
        { QStringLiteral("fx-backpanel"), QStringLiteral("fx.html#FXBackPanel") },
        { QStringLiteral("fx-backpanel-outputs"), QStringLiteral("fx.html#FXBackPanel") },
        { QStringLiteral("setup-audio"), QStringLiteral("setup.html#PAFL") },
        { QStringLiteral("setup-audio-cPAFLForm"), QStringLiteral("setup.html#PAFL") },
        { QStringLiteral("setup-audio-cTalkbackAssignmentForm"), QStringLiteral("setup.html#Talkback") },
        { QStringLiteral("setup-audio-cSigGenAssignmentForm"), QStringLiteral("setup.html#SigGen") },
        { QStringLiteral("setup-audio-cAMMSetupForm"), QStringLiteral("setup.html#AMM") },
        { QStringLiteral("setup-audio-cAudioSyncForm"), QStringLiteral("setup.html#AudioSync") },
        { QStringLiteral("setup-control"), QStringLiteral("setup.html#StripAssignment") },
        { QStringLiteral("setup-control-cStripAssignmentsForm"), QStringLiteral("setup.html#StripAssignment") },
        { QStringLiteral("setup-namecolour"), QStringLiteral("setup.html#NameAndColour") },
        { QStringLiteral("setup-control-cNameAndColourForm"), QStringLiteral("setup.html#NameAndColour") },
        { QStringLiteral("setup-softkeys"), QStringLiteral("setup.html#Softkeys") },
        { QStringLiteral("setup-control-cSoftkeySetupForm"), QStringLiteral("setup.html#Softkeys") },
        { QStringLiteral("setup-control-cSurfacePreferencesForm"), QStringLiteral("setup.html#AltViewCustomRotary") },
        { QStringLiteral("setup-midi"), QStringLiteral("setup.html#MIDI") },
        { QStringLiteral("setup-control-cMIDIForm"), QStringLiteral("setup.html#MIDI") },
        { QStringLiteral("setup-memory"), QStringLiteral("setup.html#ShowManager") },
        { QStringLiteral("setup-shows"), QStringLiteral("setup.html#ShowManager") },
        { QStringLiteral("setup-memory-cShowManagerForm"), QStringLiteral("setup.html#ShowManager") },
        { QStringLiteral("setup-libraries"), QStringLiteral("setup.html#LibraryManager") },
        { QStringLiteral("setup-memory-cLibraryManagerForm"), QStringLiteral("setup.html#LibraryManager") },
        { QStringLiteral("setup-config"), QStringLiteral("setup.html#MixerConfig") },
        { QStringLiteral("setup-config-cMixerConfigForm"), QStringLiteral("setup.html#MixerConfig") },
        { QStringLiteral("setup-config-cNetworkForm"), QStringLiteral("setup.html#Network") },
        { QStringLiteral("setup-utility"), QStringLiteral("setup.html#EventLogs") },
        { QStringLiteral("setup-utility-cEventLogForm"), QStringLiteral("setup.html#EventLogs") },
        { QStringLiteral("io"), QStringLiteral("io.html#Quorl") },
        { QStringLiteral("io-socket"), QStringLiteral("io.html#Quorl") },
        { QStringLiteral("io-other-tab"), QStringLiteral("io.html#QuorlExpander") },
        { QStringLiteral("scenes-manager"), QStringLiteral("scenes.html#SceneManager") },
        { QStringLiteral("scenes-cuelist"), QStringLiteral("scenes.html#ScenePlaylistEditor") },
        { QStringLiteral("scene-safes"), QStringLiteral("scenes.html#SceneSafesManager") },
        { QStringLiteral("meters-inputs"), QStringLiteral("meters.html#InputMeters") },
        { QStringLiteral("meters-fx"), QStringLiteral("meters.html#FXMeters") },
        { QStringLiteral("meters-mix"), QStringLiteral("meters.html#MixMeters") },
        { QStringLiteral("meters-custom1"), QStringLiteral("meters.html#CustomMeters") },
        { QStringLiteral("meters-custom2"), QStringLiteral("meters.html#CustomMeters") },
        { QStringLiteral("meters-custom3"), QStringLiteral("meters.html#CustomMeters") },
        { QStringLiteral("meters-custom4"), QStringLiteral("meters.html#CustomMeters") },
        { QStringLiteral("meters-rta"), QStringLiteral("meters.html#RTA") },
        { QStringLiteral("ganging"), QStringLiteral("ganging.html#Gang") },
        { QStringLiteral("ganging-mix"), QStringLiteral("ganging.html#Gang") },
        { QStringLiteral("ganging-gang8"), QStringLiteral("ganging.html#Gang") },
    };
    return sections;
}

class tst_EditorPageTour : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { SetApplicationFolder(QString()); }
    void touchScreenPages();

private:
    void Tour();
    void PressTFTKey(eTFTSwitchStates state);
    void ProcessingTour();
    void FXTour();
    void FXUnitTab();
    void SetupTour();
    void IOTour();
    void ScenesTour();
    void MetersTour();
    void GangingTour();
    void ShowsOnBothSides(cShowManagerForm* page);
    // Shows a processing tab and checks the page it makes is of the expected class and shown.
    void ShowProcessingTab(cProcessingForm* form, cProcessingForm::eTab tab, cProcessingForm::ePage page,
                           const std::function<bool(QWidget*)>& isReal, const char* picture);
    // Opens a page's context menu from the south toolbar's button, pictures it and closes it.
    void OpenContextMenu(cSouthToolbarContextMenu* menu, const char* picture);
    void SelectToolbarChannel(cChannelSelectionSouthToolbar::eChannelGroup group, int button);
    void Shoot(const QString& name);

    QTemporaryDir mHome;
    cTouchScreenSimFormWindow* mWindow = nullptr;
    cUserInterfaceDialog* mDialog = nullptr;
};

void tst_EditorPageTour::initTestCase()
{
    // A home of the test's own: the shows written below and the settings never touch the user's.
    QVERIFY(editorruntest::UsePrivateHome(mHome));
    editorruntest::PrepareEditorRun(eProgramSurfaceWindow::MAKE_SURFACE_WINDOW);
    // The folder of the built program, with the help set and the factory data the build put there.
    SetApplicationFolder(QStringLiteral(VX_EDITOR_PROGRAM_FOLDER));
    // Shows on both sides of the show manager: two in the editor's folder, one on a USB drive.
    const QString usb = mHome.filePath(QStringLiteral("usb"));
    const QString usbShows = usb + QLatin1Char('/') + GetUSBRootFolderName() + QStringLiteral("/Shows/");
    QVERIFY(QDir().mkpath(GetShowsFolder()) && QDir().mkpath(usbShows));
    for (const QString& file : { GetShowsFolder() + QStringLiteral("Rehearsal.tar.bz2"),
                                 GetShowsFolder() + QStringLiteral("Gig.tar.bz2"),
                                 usbShows + QStringLiteral("Festival.tar.bz2") }) {
        QFile show(file);
        QVERIFY(show.open(QIODevice::WriteOnly) && show.write(QByteArray(2048, 'x')) == 2048);
    }
    // Libraries on both sides of the library manager, in the library file's form.
    const auto libraries = [](const QList<QByteArray>& names) {
        QByteArray text = "{START_VX_VERSION}1{END_VX_VERSION}\n";
        for (const QByteArray& name : names)
            text += "[Library]\n" + name + "\nGATE\n1,2,\n\n";
        return text;
    };
    const QString usbLibraries = usb + QLatin1Char('/') + GetUSBLibraryFile();
    QVERIFY(QDir().mkpath(QFileInfo(GetLibraryFile()).path()) && QDir().mkpath(QFileInfo(usbLibraries).path()));
    for (const auto& [file, text] : { std::pair { GetLibraryFile(), libraries({ "Vocal Gate", "Drum Gate" }) },
                                      std::pair { usbLibraries, libraries({ "Guest Gate" }) } }) {
        QFile library(file);
        QVERIFY(library.open(QIODevice::WriteOnly) && library.write(text) == text.size());
    }
    SetUSBDriveLocation(usb);
}

void tst_EditorPageTour::Shoot(const QString& name)
{
    // At every stop a menu key that offers nothing carries no caption of an earlier page's menu.
    if (mDialog && mDialog->GetContextMenuButton() && !mDialog->GetContextMenuButton()->isEnabled())
        QVERIFY2(mDialog->GetContextMenuButton()->GetLabelText().isEmpty(),
                 qPrintable(name + QStringLiteral(": ") + mDialog->GetContextMenuButton()->GetLabelText()));
    // The help key opens the section of the page shown.
    if (mDialog) {
        const auto section = HelpSections().find(name);
        QVERIFY2(section != HelpSections().end(), qPrintable(name + QStringLiteral(": no help section named for this stop")));
        const QString shown = editorruntest::HelpSectionOf(mDialog, QStringLiteral(VX_EDITOR_PROGRAM_FOLDER "/Help"));
        QVERIFY2(shown == section->second, qPrintable(name + QStringLiteral(": help at ") + shown + QStringLiteral(", not ")
                                                      + section->second + QStringLiteral(" (path ")
                                                      + mDialog->GetHelpPath().join(QLatin1Char('/')) + QLatin1Char(')')));
    }
    QVERIFY(editorruntest::SaveShot(mWindow, QStringLiteral("tour/%1.png").arg(name)));
}

void tst_EditorPageTour::PressTFTKey(eTFTSwitchStates state)
{
    QTest::mouseClick(mWindow->GetUi()->mTFTButtonSimForm->GetButtons()[state], Qt::LeftButton);
    QTRY_COMPARE(int(mDialog->GetCurrentTFTState()), int(state));
}

void tst_EditorPageTour::SelectToolbarChannel(cChannelSelectionSouthToolbar::eChannelGroup group, int button)
{
    auto* toolbar = FindIn<cChannelSelectionSouthToolbar>(mWindow);
    QVERIFY(toolbar);
    QTest::mouseClick(toolbar->GetGroupSwitch(group), Qt::LeftButton);
    QTRY_COMPARE(int(toolbar->GetCurrentGroup()), int(group));
    QVERIFY(int(toolbar->GetChannelButtons().size()) > button);
    cChannelSelectButton* pressed = toolbar->GetChannelButtons()[std::size_t(button)];
    // A press before the button's link to the bank switcher manager is made reaches nobody: on a
    // loaded machine the links come well after the toolbar shows.
    QTRY_VERIFY_WITH_TIMEOUT(
        [pressed] {
            cRegistryLocker locker;
            return pressed->GetNumberOfInformListItems(cChannelSelectButton::kSelectionMethod) > 0;
        }(),
        30000);
    QTest::mouseClick(pressed, Qt::LeftButton);
}

void tst_EditorPageTour::ShowProcessingTab(cProcessingForm* form, cProcessingForm::eTab tab,
                                           cProcessingForm::ePage page, const std::function<bool(QWidget*)>& isReal,
                                           const char* picture)
{
    cTab* shown = form->GetTab(tab);
    QVERIFY2(shown, picture);
    QTRY_VERIFY2(shown->IsVisible(), picture);
    form->GetLayout()->mTabWidget->RequestTabChangeToTab(shown);
    QTRY_VERIFY2(form->GetSubPage(page) && form->GetSubPage(page)->isVisible(), picture);
    QVERIFY2(isReal(form->GetSubPage(page)), picture);
    Shoot(QString::fromLatin1(picture));
}

void tst_EditorPageTour::OpenContextMenu(cSouthToolbarContextMenu* menu, const char* picture)
{
    QVERIFY2(menu, picture);
    cSwitchWidget* button = mDialog->GetContextMenuButton();
    QVERIFY2(button && button->isEnabled(), picture);
    QTest::mouseClick(button, Qt::LeftButton);
    // The picture shows the menu where its slide ends: fully open, the handle beside it.
    QTRY_VERIFY2(menu->IsOpen() && !menu->IsAnimating() && menu->isVisible(), picture);
    // Every value box of the menu holds its value with its unit (a disabled box hides it).
    for (cValueWidget* value : menu->findChildren<cValueWidget*>())
        if (value->isVisibleTo(menu))
            QTRY_VERIFY2(!value->GetTextDisplay()->GetText().isEmpty() && !value->GetUnitsTextDisplay()->GetText().trimmed().isEmpty(),
                         qPrintable(QStringLiteral("%1: %2 shows \"%3%4\"").arg(QLatin1String(picture), value->objectName(),
                                                                             value->GetTextDisplay()->GetText(),
                                                                             value->GetUnitsTextDisplay()->GetText())));
    Shoot(QString::fromLatin1(picture));
    menu->Close();
    QTRY_VERIFY2(menu->IsClosed(), picture);
}

void tst_EditorPageTour::ProcessingTour()
{
    PressTFTKey(TFT_PROCESSING);
    cProcessingForm* form = nullptr;
    QTRY_VERIFY((form = FindIn<cProcessingForm>(mWindow)) != nullptr);
    using P = cProcessingForm;
    // No channel is selected at start: the Processing key shows Home, with its Quick Start and
    // Help tabs.
    QTRY_VERIFY(form->GetSubPage(P::PAGE_HOME) && form->GetSubPage(P::PAGE_HOME)->isVisible());
    Shoot(QStringLiteral("home"));
    ShowProcessingTab(form, P::TAB_QUICK_START, P::PAGE_QUICK_START, [](QWidget* page) { return page != nullptr; },
                      "home-quick-start");
    ShowProcessingTab(form, P::TAB_HELP, P::PAGE_HELP, [](QWidget* page) { return page != nullptr; }, "home-help");
    ShowProcessingTab(form, P::TAB_HOME, P::PAGE_HOME, [](QWidget* page) { return page != nullptr; }, "home");
    if (QTest::currentTestFailed())
        return;
    SelectToolbarChannel(cChannelSelectionSouthToolbar::GROUP_INPUTS, 0);
    // The selection goes through the pump and back: give a loaded sanitizer run room.
    QTRY_VERIFY_WITH_TIMEOUT(form->GetChannel() != nullptr, 20000);
    // The Overview tab shows first; a press on a tile opens its stage's tab.
    QTRY_VERIFY(form->GetSubPage(P::PAGE_INPUT_OVERVIEW) && form->GetSubPage(P::PAGE_INPUT_OVERVIEW)->isVisible());
    auto* overview = dynamic_cast<cInputOverviewForm*>(form->GetSubPage(P::PAGE_INPUT_OVERVIEW));
    QVERIFY(overview);
    Shoot(QStringLiteral("input-overview"));
    QWidget* compressorTile = overview->GetLayout()->mCompressorOverview;
    QTest::mouseClick(compressorTile, Qt::LeftButton, {}, compressorTile->rect().center());
    QTRY_VERIFY(form->GetLayout()->mTabWidget->GetCurrentTab() == form->GetTab(P::TAB_COMP));
    const auto visit = [&](const pagetour::sProcessingStop& stop) {
        ShowProcessingTab(form, stop.mTab, stop.mPage, stop.mIsReal, stop.mPicture);
        if (QTest::currentTestFailed() || !stop.mMenu)
            return;
        OpenContextMenu(stop.mMenu(form->GetSubPage(stop.mPage)), stop.mMenuPicture);
    };
    for (const pagetour::sProcessingStop& stop : pagetour::InputStops()) {
        visit(stop);
        if (QTest::currentTestFailed())
            return;
    }

    // The routing page (the last stop) on its Aux tab (the mono auxes, then the stereo ones) and
    // its Direct Out tab.
    if (auto* routing = dynamic_cast<cRoutingForm*>(form->GetSubPage(P::PAGE_ROUTING)); routing && routing->isVisible()) {
        const std::pair<cTab*, const char*> tabs[] = { { routing->GetTab(ROUTING_AUX), "input-routing-aux" },
                                                       { routing->GetDirectOutTab(), "input-routing-direct-out" } };
        for (const auto& [tab, picture] : tabs) {
            QVERIFY2(tab, picture);
            routing->GetLayout()->mTabWidget->RequestTabChangeToTab(tab);
            QTRY_VERIFY2(tab->GetPage()->isVisible(), picture);
            Shoot(QString::fromLatin1(picture));
        }
    } else {
        QFAIL("the routing page is not the last input stop");
    }
    // The insert page with "Rack FX" chosen (staged, then cancelled): the lines under the FX unit
    // tell what feeds the unit's inputs and what its outputs feed.
    ShowProcessingTab(form, P::TAB_INSERT, P::PAGE_INSERT, &pagetour::Is<cInsertForm>, "input-insert");
    if (auto* insert = dynamic_cast<cInsertForm*>(form->GetSubPage(P::PAGE_INSERT))) {
        const Ui_cInsertForm& ui = *insert->GetLayout();
        ui.mSendTargetSelect->SetSelectedIndex(3);
        QTRY_VERIFY(!ui.mSendLeftDescription->GetText().isEmpty() && !ui.mReturnDescription->GetText().isEmpty());
        Shoot(QStringLiteral("input-insert-rack-fx"));
        QTest::mouseClick(ui.mCancelButton, Qt::LeftButton);
        QTRY_COMPARE(ui.mSendTargetSelect->GetSelectedIndex(), 0);
    }

    cChannel* input = form->GetChannel();
    SelectToolbarChannel(cChannelSelectionSouthToolbar::GROUP_MIX, 0);
    QTRY_VERIFY(form->GetChannel() != nullptr && form->GetChannel() != input);
    QCOMPARE(int(form->GetChannel()->GetSlotType()), int(SLOT_MIX));
    for (const pagetour::sProcessingStop& stop : pagetour::MixStops()) {
        visit(stop);
        if (QTest::currentTestFailed())
            return;
    }
}

void tst_EditorPageTour::FXTour()
{
    PressTFTKey(TFT_FX);
    cFXForm* form = nullptr;
    QTRY_VERIFY((form = FindIn<cFXForm>(mWindow)) != nullptr);
    constexpr int kUnit = pagetour::kFXUnit;
    QTest::mouseClick(form->GetUnitButton(kUnit), Qt::LeftButton);
    QTRY_COMPARE(int(form->GetSelectedFXUnit()), kUnit);

    // Pages and views a panel has beyond its first, pictured after it.
    const auto dynamicEQViews = [this](QWidget* panel) {
        auto* eq = dynamic_cast<cDynamicEQ4ControlUnit*>(panel);
        QTest::mouseClick(eq->GetPageButton(1), Qt::LeftButton);
        QTRY_VERIFY(eq->GetPageButton(1)->GetState() == 1);
        Shoot(QStringLiteral("fx-dynamiceq-page2"));
        QTest::mouseClick(eq->GetGraphToggle(), Qt::LeftButton);
        QTRY_VERIFY(eq->IsGraphLarge());
        QVERIFY(eq->GetLargeGraphBackdrop()->isVisible());
        Shoot(QStringLiteral("fx-dynamiceq-large-graph"));
    };
    // The four-band panel's large graph, then back to the small one in Link mode.
    const auto multibandViews = [this](QWidget* panel) {
        auto* bands = dynamic_cast<cMultiBCompressorControlUnitBase*>(panel);
        QTest::mouseClick(bands->GetGraphToggleArea(), Qt::LeftButton);
        QTRY_VERIFY(bands->GetLargeGraphBackground()->isVisible());
        Shoot(QStringLiteral("fx-multiband4-large-graph"));
        QTest::mouseClick(bands->GetGraphToggleArea(), Qt::LeftButton);
        QTRY_VERIFY(!bands->GetLargeGraphBackground()->isVisible());
        QTest::mouseClick(bands->GetLinkButton(), Qt::LeftButton, {}, QPoint(2, 2));
        QTRY_COMPARE(bands->GetEditMode(), int(cMultiBCompressorControlUnitBase::EDIT_LINK));
        QVERIFY(bands->GetBand(0).mLinkLabel->isVisible());
        Shoot(QStringLiteral("fx-multiband4-link"));
    };
    const auto testPanelPage2 = [this](QWidget* panel) {
        auto* test = dynamic_cast<cTestFXControlUnit*>(panel);
        QTest::mouseClick(test->GetPageSwitch(1), Qt::LeftButton);
        QTRY_VERIFY(test->GetParamPage(1)->isVisible() && !test->GetParamPage(0)->isVisible());
        Shoot(QStringLiteral("fx-testpanel-page2"));
    };
    const std::map<std::string, std::function<void(QWidget*)>> more {
        { "fx-dynamiceq", dynamicEQViews },
        { "fx-multiband4", multibandViews },
        { "fx-testpanel", testPanelPage2 },
    };
    for (const pagetour::sFXStop& program : pagetour::FXStops()) {
        QVERIFY2(pagetour::LoadProgram(kUnit, program.mProgram), program.mPicture);
        QTRY_VERIFY2_WITH_TIMEOUT(program.mIsPanel(form->GetFrontPanel(kUnit))
                                      && form->GetShownPanel() == form->GetFrontPanel(kUnit),
                                  program.mPicture, 15000);
        QVERIFY(form->GetShownPanel()->isVisible());
        Shoot(QString::fromLatin1(program.mPicture));
        if (const auto views = more.find(program.mPicture); views != more.end())
            views->second(form->GetShownPanel());
        if (QTest::currentTestFailed())
            return;
    }
    QTest::mouseClick(form->GetBackPanelButton(), Qt::LeftButton);
    QTRY_VERIFY(form->IsShowingBackPanel() && form->GetShownPanel() == form->GetBackPanel(kUnit));
    QVERIFY(form->GetShownPanel()->isVisible());
    Shoot(QStringLiteral("fx-backpanel"));
    cFXControlUnitBackPanelBase* back = form->GetBackPanel(kUnit);
    QTest::mouseClick(back->GetViewOutputsButton(), Qt::LeftButton);
    QTRY_VERIFY(back->GetOutputsBackdrop()->isVisible());
    Shoot(QStringLiteral("fx-backpanel-outputs"));
    QTest::mouseClick(form->GetFrontPanelButton(), Qt::LeftButton);
    QTRY_VERIFY(!form->IsShowingBackPanel());
}

// An FX return's "FX Unit" tab shows the panel of the unit that feeds it.
void tst_EditorPageTour::FXUnitTab()
{
    PressTFTKey(TFT_PROCESSING);
    cProcessingForm* form = FindIn<cProcessingForm>(mWindow);
    QVERIFY(form);
    auto* toolbar = FindIn<cChannelSelectionSouthToolbar>(mWindow);
    QVERIFY(toolbar);
    // The FX group's "Return" layer: FX return 3 is unit 3's.
    QTest::mouseClick(toolbar->GetGroupSwitch(cChannelSelectionSouthToolbar::GROUP_FX), Qt::LeftButton);
    QTest::mouseClick(toolbar->GetUi()->mBankSwitchB, Qt::LeftButton);
    QTRY_COMPARE(int(toolbar->GetCurrentLayer()), 1);
    const std::vector<sChannelStripKey> keys = toolbar->GetChannelStripKeys(cChannelSelectionSouthToolbar::GROUP_FX, 1);
    int button = -1;
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i].mStripType == STRIP_FX_RETURN && keys[i].mStripNumber == 2)
            button = int(i);
    QVERIFY2(button >= 0, "no return of unit 3 on the FX group's Return layer");
    QTest::mouseClick(toolbar->GetChannelButtons()[std::size_t(button)], Qt::LeftButton);
    QTRY_VERIFY(form->GetChannel() != nullptr && form->GetChannel()->GetSlotType() == SLOT_FX_RETURN);
    using P = cProcessingForm;
    ShowProcessingTab(
        form, P::TAB_FX_UNIT, P::PAGE_FX_UNIT,
        [](QWidget* page) { return dynamic_cast<cFXUnitForm*>(page) != nullptr; }, "fxreturn-fxunit");
    auto* page = dynamic_cast<cFXUnitForm*>(form->GetSubPage(P::PAGE_FX_UNIT));
    QTRY_COMPARE(int(page->GetCurrentFXUnit()), 2);
    QTRY_VERIFY(page->GetFXPanel(2) && page->GetFXPanel(2)->isVisible());
    QVERIFY(dynamic_cast<cTestFXControlUnit*>(page->GetFXPanel(2)));
    Shoot(QStringLiteral("fxreturn-fxunit"));
}

// The editor's shows and the USB drive's, sorted, one selected on each side; a side's buttons are
// enabled only with a row selected there, and drawn apart from disabled ones.
void tst_EditorPageTour::ShowsOnBothSides(cShowManagerForm* page)
{
    QVERIFY(page);
    Ui::cShowManagerForm& ui = *page->GetUi();
    const auto rows = setuptest::Rows;
    QTRY_VERIFY(rows(ui.mSBCShowsList).contains(QStringLiteral("Gig"))
                && rows(ui.mSBCShowsList).contains(QStringLiteral("Rehearsal")));
    QTRY_COMPARE(rows(ui.mUSBShowsList), QStringList { QStringLiteral("Festival") });
    QVERIFY(rows(ui.mSBCShowsList).indexOf(QStringLiteral("Gig")) < rows(ui.mSBCShowsList).indexOf(QStringLiteral("Rehearsal")));
    ui.mUSBShowsList->SetSelectedIndex(0, true);
    page->ShowListSelectedItemChanged();
    QTRY_VERIFY(ui.mUSBRecallButton->isEnabled());
    QVERIFY(!ui.mSBCRecallButton->isEnabled());
    // Probe: the USB side's Recall (enabled) is drawn apart from the unit side's (nothing selected).
    if (!qEnvironmentVariable("VX_SCREENSHOT_DIR").isEmpty()) {
        QTest::qWait(200);
        const QImage shot = mWindow->grab().toImage();
        const auto centre = [this](QWidget* widget) { return widget->mapTo(mWindow, widget->rect().center()); };
        QVERIFY(shot.pixel(centre(ui.mUSBRecallButton)) != shot.pixel(centre(ui.mSBCRecallButton)));
    }
    ui.mSBCShowsList->SetSelectedIndex(int(rows(ui.mSBCShowsList).indexOf(QStringLiteral("Gig"))), true);
    page->ShowListSelectedItemChanged();
    QTRY_VERIFY(ui.mSBCRecallButton->isEnabled());
}

void tst_EditorPageTour::SetupTour()
{
    PressTFTKey(TFT_SETUP);
    cSetupForm* form = nullptr;
    QTRY_VERIFY((form = FindIn<cSetupForm>(mWindow)) != nullptr);
    const auto& kGroups = pagetour::kSetupGroups;
    for (int group = 0; group < cSetupForm::GROUP_COUNT; ++group) {
        cTab* meta = form->GetMetaTab(group);
        QVERIFY(meta);
        form->GetUi()->mMetaTabWidget->RequestTabChangeToTab(meta);
        QTRY_COMPARE(form->GetUi()->mMetaTabWidget->GetCurrentTab(), meta);
        Shoot(QStringLiteral("setup-%1").arg(QString::fromLatin1(kGroups[group])));
    }
    for (const pagetour::sSetupStop& page : pagetour::SetupStops()) {
        form->GetUi()->mMetaTabWidget->RequestTabChangeToTab(form->GetMetaTab(page.mGroup));
        cTab* tab = form->GetTab(page.mTab);
        QVERIFY2(tab && tab->IsVisible(), page.mPicture);
        form->GetUi()->mTabWidget->RequestTabChangeToTab(tab);
        QTRY_VERIFY2(form->GetPage(page.mTab) && form->GetPage(page.mTab)->isVisible(), page.mPicture);
        QVERIFY2(page.mIsReal(form->GetPage(page.mTab)), page.mPicture);
        if (page.mTab == cSetupForm::TAB_SHOW_MANAGER)
            ShowsOnBothSides(dynamic_cast<cShowManagerForm*>(form->GetPage(page.mTab)));
        if (page.mTab == cSetupForm::TAB_LIBRARY_MANAGER) {
            Ui::cLibraryManagerForm& ui = *dynamic_cast<cLibraryManagerForm*>(form->GetPage(page.mTab))->GetUi();
            QTRY_COMPARE(ui.mSBCLibrariesList->GetItemCount(), 2);
            QTRY_COMPARE(ui.mUSBLibrariesList->GetItemCount(), 1);
        }
        Shoot(QString::fromLatin1(page.mPicture));
    }
    // Probe: the selected group's tab (Control, the last page's) is drawn apart from another group's.
    if (!qEnvironmentVariable("VX_SCREENSHOT_DIR").isEmpty()) {
        QTest::qWait(200);
        const QImage shot = mWindow->grab().toImage();
        cTabBar* bar = form->GetUi()->mMetaTabWidget->GetTabBar();
        QWidget* selected = bar->GetStyledTab(cSetupForm::GROUP_CONTROL);
        QWidget* other = bar->GetStyledTab(cSetupForm::GROUP_AUDIO);
        QVERIFY(selected && other);
        QVERIFY(shot.pixel(selected->mapTo(mWindow, QPoint(selected->width() / 2, 4)))
                != shot.pixel(other->mapTo(mWindow, QPoint(other->width() / 2, 4))));
    }
    // The editor has no touch-screen dimmer.
    QVERIFY(!form->GetTab(cSetupForm::TAB_DIMMER) || !form->GetTab(cSetupForm::TAB_DIMMER)->IsVisible());
    // Every page of every group the editor shows, as a user opens them one after the other.
    for (int group = 0; group < cSetupForm::GROUP_COUNT; ++group) {
        form->GetUi()->mMetaTabWidget->RequestTabChangeToTab(form->GetMetaTab(group));
        QTRY_COMPARE(form->GetUi()->mMetaTabWidget->GetCurrentTab(), form->GetMetaTab(group));
        for (int tab = 0; tab < cSetupForm::TAB_COUNT; ++tab) {
            cTab* shown = form->GetTab(tab);
            if (!shown || !shown->IsVisible())
                continue;
            form->GetUi()->mTabWidget->RequestTabChangeToTab(shown);
            const QByteArray what = QByteArray(kGroups[group]) + " tab " + QByteArray::number(tab);
            QTRY_VERIFY2(form->GetCurrentSubForm() && form->GetCurrentSubForm()->isVisible(), what.constData());
            Shoot(QStringLiteral("setup-%1-%2")
                      .arg(QString::fromLatin1(kGroups[group]),
                           QString::fromLatin1(form->GetCurrentSubForm()->metaObject()->className())));
        }
    }
}

void tst_EditorPageTour::Tour()
{
    // The program as main.cpp makes it: the surface window, its strips in their banks, and the
    // surface's own touch-screen window, the one the tour drives.
    cEditorGUIDialog* surface = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((surface = cEditorGUIDialog::Current()) != nullptr, 20000);
    QTRY_VERIFY_WITH_TIMEOUT((mWindow = surface->GetTouchScreenWindow()) != nullptr, 20000);
    surface->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(surface));
    QVERIFY(!surface->GetBanks().isEmpty());
    QVERIFY(editorruntest::SaveShot(surface, QStringLiteral("tour/surface.png")));
    mWindow->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(mWindow));
    mDialog = mWindow->GetUserInterfaceDialog();
    QVERIFY(mDialog);
    ProcessingTour();
    if (QTest::currentTestFailed())
        return;
    FXTour();
    if (QTest::currentTestFailed())
        return;
    FXUnitTab();
    if (QTest::currentTestFailed())
        return;
    SetupTour();
    if (QTest::currentTestFailed())
        return;
    IOTour();
    if (QTest::currentTestFailed())
        return;
    ScenesTour();
    if (QTest::currentTestFailed())
        return;
    MetersTour();
    if (QTest::currentTestFailed())
        return;
    GangingTour();
}

// Every tab of the Scenes page, each page listing what it must. The safes page reads the sources
// of inputs from the engine's own channel mapper: input 1's Preamp cell applies (it stays empty
// without a mapper).
void tst_EditorPageTour::ScenesTour()
{
    PressTFTKey(TFT_SCENES);
    cScenesTabForm* form = nullptr;
    QTRY_VERIFY((form = FindIn<cScenesTabForm>(mWindow)) != nullptr);
    for (const pagetour::sSceneStop& stop : pagetour::SceneStops()) {
        cTab* tab = (form->*stop.mTab)();
        QVERIFY2(tab && tab->IsVisible(), stop.mPicture);
        form->GetLayout()->mTabWidget->RequestTabChangeToTab(tab);
        QTRY_VERIFY2(stop.mPage(form) && stop.mPage(form)->isVisible(), stop.mPicture);
        QTRY_VERIFY2(stop.mShowsContent(stop.mPage(form)), stop.mPicture);
        if (tab == form->GetSceneSafesTab()) {
            const cSceneSafesTableModel* model = form->GetSceneSafesForm()->GetTableModel();
            QTRY_VERIFY(model->data(model->index(0, cSceneSafesTableModel::kPreampColumn)).isValid());
        }
        Shoot(QString::fromLatin1(stop.mPicture));
    }
}

// Every tab of the meters page, in the order of its tabs.
void tst_EditorPageTour::MetersTour()
{
    PressTFTKey(TFT_METERS);
    cParentMeteringForm* form = nullptr;
    QTRY_VERIFY((form = FindIn<cParentMeteringForm>(mWindow)) != nullptr && form->isVisible());
    QCOMPARE(form->GetTabGroup()->GetTabCount(), int(pagetour::MeterStops().size()));
    for (const pagetour::sMeterStop& stop : pagetour::MeterStops()) {
        cTab* tab = form->GetTabGroup()->GetTabs().at(stop.mTab);
        QVERIFY2(tab->IsVisible(), stop.mPicture);
        form->GetLayout()->mTabWidget->RequestTabChangeToTab(tab);
        QTRY_VERIFY2(tab->GetPage() && tab->GetPage()->isVisible() && form->GetCurrentSubForm() == tab->GetPage(),
                     stop.mPicture);
        QTRY_VERIFY2(stop.mIsReal(tab->GetPage()), stop.mPicture);
        Shoot(QString::fromLatin1(stop.mPicture));
    }
}

// The gang page opens on gang 1, with the inputs to choose its members from.
void tst_EditorPageTour::GangingTour()
{
    PressTFTKey(TFT_GANGING);
    cGangingForm* form = nullptr;
    QTRY_VERIFY((form = FindIn<cGangingForm>(mWindow)) != nullptr && form->isVisible());
    QCOMPARE(int(form->GetCurrentGang()), 0);
    cGangMemberAssignmentForm* members = form->GetLayout()->mMemberAssignmentForm;
    QTRY_VERIFY(members->GetStrip({ STRIP_INPUT, UBYTE(0) }) != nullptr);
    QVERIFY(members->isVisible() && members->GetInputsFrame()->isVisible());
    Shoot(QStringLiteral("ganging"));
    // The members' Mix tab shows the mixes to choose from.
    auto* mixTab = members->findChild<cTab*>(QStringLiteral("Mix Tab"));
    QVERIFY(mixTab);
    members->GetTabWidget()->RequestTabChangeToTab(mixTab);
    QTRY_VERIFY(members->GetMixFrame()->isVisible() && !members->GetInputsFrame()->isVisible());
    QVERIFY(!members->GetMixFrame()->findChildren<cChannelStripWidget*>().isEmpty());
    Shoot(QStringLiteral("ganging-mix"));
    // Another gang's tab, pressed as a user does.
    QWidget* lastGang = form->GetLayout()->mTabBar->GetStyledTab(cGangingForm::kNumberOfGangs - 1);
    QVERIFY(lastGang && lastGang->isVisible());
    QTest::mouseClick(lastGang, Qt::LeftButton, {}, lastGang->rect().center());
    QTRY_COMPARE(int(form->GetCurrentGang()), cGangingForm::kNumberOfGangs - 1);
    Shoot(QStringLiteral("ganging-gang8"));
}

void tst_EditorPageTour::IOTour()
{
    PressTFTKey(TFT_IO);
    cOutputsForm* form = nullptr;
    QTRY_VERIFY((form = FindIn<cOutputsForm>(mWindow)) != nullptr);
    QTRY_VERIFY(form->isVisible());
    Shoot(QStringLiteral("io"));
    // A socket chosen on the shown tab, then another tab: the choice is dropped.
    int tab = 0;
    while (tab < cOutputsForm::NUMBER_OF_TABS && form->GetTab(tab) != form->GetTabGroup()->GetCurrentTab())
        ++tab;
    QVERIFY(tab < cOutputsForm::NUMBER_OF_TABS);
    cSocketWidget* cell = nullptr;
    for (cSocketWidget* candidate : form->GetInputCells(tab) + form->GetOutputCells(tab))
        if (!cell && candidate->isVisible())
            cell = candidate;
    QVERIFY(cell);
    QTest::mouseClick(cell, Qt::LeftButton);
    QTRY_VERIFY(cell->IsSelected());
    Shoot(QStringLiteral("io-socket"));
    int other = 0;
    while (other < cOutputsForm::NUMBER_OF_TABS && (other == tab || !form->GetTab(other)->IsVisible()))
        ++other;
    QVERIFY(other < cOutputsForm::NUMBER_OF_TABS);
    form->GetLayout()->mTabWidget->RequestTabChangeToTab(form->GetTab(other));
    QTRY_COMPARE(form->GetTabGroup()->GetCurrentTab(), form->GetTab(other));
    QVERIFY(!cell->IsSelected());
    Shoot(QStringLiteral("io-other-tab"));
}

void tst_EditorPageTour::touchScreenPages()
{
    QVERIFY(editorruntest::RunEditorWith([this](cEditorProgram&) { Tour(); }));
    // Nothing a user can do in the tour is a fault: its event log holds no error, not even for the
    // program the tour loads itself, which has no logo of its own.
    const QStringList errors = editorruntest::EventLogErrors();
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
}

VX_TEST_CLASS(tst_EditorPageTour)
} // namespace tst_editorpagetour
#include "tst_editorpagetour.moc"
