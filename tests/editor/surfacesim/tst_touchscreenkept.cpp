// The running editor program (in-process, with the surface window main.cpp registers) against the
// unit program: the user opens the touch-screen window with the Processing key, moves it, selects
// input 3 with its Sel key and opens the PEQ tab. Every rebuild of the window keeps that view: the
// connect, the disconnect, the restart of a show recalled on the unit while connected and the
// restart of a mixer configuration changed on the unit while connected. Each time the window is
// open at the same place, on the PEQ tab, with input 3 selected. Connected, the pages show the
// unit's name (the Home title, Setup > Network "Unit Name"), offline the editor's own.
//
// The same for the other pages (a table): a Setup group and tab, a Scenes tab, a Meters tab and
// an FX unit are what the window shows again after the connect, the disconnect, the second
// connect, a show recalled on the unit, a mixer configuration changed on the unit and one changed
// in the editor, each while connected, with both TFT key strips lit on the page's key; no error
// of the page choice is logged meanwhile.
#include "console/channels/channel.h"
#include "console/managers/uiunitnamemanager.h"
#include "editor/app/editorprogram.h"
#include "editor/app/editortesthelpers.h"
#include "editor/program/programseams.h"
#include "editor/remote/remoteendtoend.h"
#include "editor/surfacecontrols/channelbankwidget.h"
#include "editor/surfacesim/editorguidialog.h"
#include "editor/surfacesim/simchannelstripwidget.h"
#include "editor/surfacesim/tftbuttonsimform.h"
#include "editor/surfacesim/touchscreensimformwindow.h"
#include "net/core/systembuilder.h"
#include "support/mixerconfigurations.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"
#include "fxpanels/page/fxform.h"
#include "touchscreen/forms/processing/processingform.h"
#include "touchscreen/shell/menuhandlerbase.h"
#include "touchscreen/shell/userinterfacedialog.h"
#include "ui/controls/textdisplay.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchwidget.h"
#include "ui/framework/formholder.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabgroup.h"
#include "ui/tabs/tabbar.h"
#include "ui/tabs/tabwidget.h"
#include "ui_editorguidialog.h"
#include "ui_processingform.h"
#include "ui_simchannelstripwidget.h"

#include <QTest>

namespace tst_touchscreenkept {

using namespace vxremotetest;
using tManager = cRemoteConnectionManager;

const QPoint kPlace(131, 57);
const sChannelStripKey kInput3 { STRIP_INPUT, 2 };
const QString kEditorName = QStringLiteral("Dravo Editor");
const QString kUnitName = QStringLiteral("Dravo Unit");

// The Sel key of the left bank's third strip (input 3).
cSwitchWidget* ThirdSelKey(const cEditorGUIDialog* surface)
{
    for (cChannelBankWidget* bank : surface->GetBanks())
        if (bank->GetBank() == BANK_LEFT && bank->GetStrips().size() > 2)
            if (auto* strip = dynamic_cast<cSimChannelStripWidget*>(bank->GetStrips()[2]))
                return strip->GetUi()->mSelButton;
    return nullptr;
}

// The same once the surface has its touch-screen window and the key is enabled (else null).
cSwitchWidget* ReadyThirdSelKey(const cEditorGUIDialog* surface)
{
    if (!surface || !surface->GetTouchScreenWindow())
        return nullptr;
    cSwitchWidget* sel = ThirdSelKey(surface);
    // The keys reach the surface model through links the start makes: on a loaded machine a key
    // is drawn (and enabled) before the last of them is made, and a press then goes nowhere.
    if (GetSystemBuilder()->IsBusy())
        return nullptr;
    return sel && sel->isEnabled() ? sel : nullptr;
}

cProcessingForm* ProcessingPage(const cEditorGUIDialog* surface)
{
    return surface && surface->GetTouchScreenWindow() ? surface->GetTouchScreenWindow()->findChild<cProcessingForm*>()
                                                       : nullptr;
}

// What is not as the user left it ("" when all is), or the unit name the pages show when it is
// not `unitName`.
QString Difference(const cEditorGUIDialog* surface, const QString& unitName)
{
    const cTouchScreenSimFormWindow* window = surface ? surface->GetTouchScreenWindow() : nullptr;
    if (!window)
        return QStringLiteral("no touch-screen window");
    if (!window->isVisible())
        return QStringLiteral("the window is closed");
    if (window->pos() != kPlace)
        return QStringLiteral("the window is at %1,%2").arg(window->pos().x()).arg(window->pos().y());
    const cUserInterfaceDialog* dialog = window->GetUserInterfaceDialog();
    if (!dialog || dialog->GetCurrentTFTState() != TFT_PROCESSING)
        return QStringLiteral("not the processing page");
    const cChannel* selected = cKivUIManagerHolder::ExistingInstance()->GetSelectedChannel();
    if (!selected || !(selected->GetChannelStripKey() == kInput3))
        return QStringLiteral("input 3 is not selected");
    const cProcessingForm* page = ProcessingPage(surface);
    const cTab* tab = page ? page->GetLayout()->mTabWidget->GetCurrentTab() : nullptr;
    if (!tab || tab != page->GetTab(cProcessingForm::TAB_PEQ))
        return QStringLiteral("the tab is %1").arg(tab ? tab->GetLabel() : QStringLiteral("none"));
    const QString title = page->GetLayout()->mUnitNameLabel->GetText();
    const QString network = cKivUIManagerHolder::ExistingInstance()->GetUIUnitNameManager()->GetUnitName();
    if (title != unitName || network != unitName)
        return QStringLiteral("the pages name the unit \"%1\" and \"%2\"").arg(title, network);
    return QString();
}

// A page of the table: its TFT key, the tabs picked on it (the tab widget's object name and the
// tab's label, in the order they are picked) and the FX unit selected (-1: none).
struct sPage
{
    eTFTSwitchStates mKey = TFT_PROCESSING;
    QList<QPair<QString, QString>> mTabs;
    int mFXUnit = -1;
};

const QHash<QString, sPage>& Pages()
{
    static const QHash<QString, sPage> pages {
        { QStringLiteral("Setup > Memory"),
          { TFT_SETUP, { { "mMetaTabWidget", "Memory" }, { "mTabWidget", "Library Manager" } }, -1 } },
        { QStringLiteral("Setup > Config"),
          { TFT_SETUP, { { "mMetaTabWidget", "Config" }, { "mTabWidget", "Network" } }, -1 } },
        { QStringLiteral("Scenes"), { TFT_SCENES, { { "mTabWidget", "Scene Safes" } }, -1 } },
        { QStringLiteral("Meters"), { TFT_METERS, { { "mTabWidget", "Mix" } }, -1 } },
        { QStringLiteral("FX unit"), { TFT_FX, {}, 2 } },
    };
    return pages;
}

// The page of a TFT key in the window (null before the dialog has its pages).
cFormHolder* PageHolder(const cEditorGUIDialog* surface, eTFTSwitchStates key)
{
    const cTouchScreenSimFormWindow* window = surface ? surface->GetTouchScreenWindow() : nullptr;
    const cUserInterfaceDialog* dialog = window ? window->GetUserInterfaceDialog() : nullptr;
    if (!dialog || !dialog->GetMenuHandler(TFT_SETUP))
        return nullptr;
    cMenuHandlerBase* handler = dialog->GetMenuHandler(key);
    return handler ? handler->GetFormHolder() : nullptr;
}

// The tab widget of that name on the page whose shown group holds a tab of that label.
cTabControllerAbstractQWidget* TabWidgetWith(const QWidget* page, const QPair<QString, QString>& tab, cTab** found)
{
    for (cTabControllerAbstractQWidget* tabs : page->findChildren<cTabControllerAbstractQWidget*>(tab.first)) {
        if (!tabs->isVisibleTo(page) || !tabs->GetActiveGroup())
            continue;
        for (cTab* candidate : tabs->GetActiveGroup()->GetTabs())
            if (candidate->GetLabel() == tab.second && candidate->IsVisible()) {
                *found = candidate;
                return tabs;
            }
    }
    return nullptr;
}

// What is not as the user left it on `page` ("" when all is).
QString PageDifference(const cEditorGUIDialog* surface, const sPage& page)
{
    const cTouchScreenSimFormWindow* window = surface ? surface->GetTouchScreenWindow() : nullptr;
    if (!window)
        return QStringLiteral("no touch-screen window");
    if (!window->isVisible())
        return QStringLiteral("the window is closed");
    if (window->pos() != kPlace)
        return QStringLiteral("the window is at %1,%2").arg(window->pos().x()).arg(window->pos().y());
    const cUserInterfaceDialog* dialog = window->GetUserInterfaceDialog();
    const cFormHolder* holder = PageHolder(surface, page.mKey);
    if (!holder || dialog->GetCurrentTFTState() != page.mKey || dialog->GetCurrentFormHolder() != holder)
        return QStringLiteral("the page of TFT key %1 is not shown (key %2 is)").arg(page.mKey).arg(dialog->GetCurrentTFTState());
    const QList<cSwitchWidget*>& keys = surface->GetUi()->mTFTButtonSimForm->GetButtons();
    for (int key = 0; key < keys.size(); ++key)
        if ((keys[key]->GetState() != 0) != (key == page.mKey))
            return QStringLiteral("the surface's TFT key %1 is %2").arg(key).arg(keys[key]->GetState() ? "lit" : "dark");
    for (const QPair<QString, QString>& kept : page.mTabs) {
        cTab* tab = nullptr;
        const cTabControllerAbstractQWidget* tabs = TabWidgetWith(holder, kept, &tab);
        if (!tabs || tabs->GetCurrentTab() != tab)
            return QStringLiteral("the tab %1 is not current").arg(kept.second);
    }
    if (page.mFXUnit >= 0) {
        const cFXForm* fx = holder->findChild<cFXForm*>();
        if (!fx || fx->GetSelectedFXUnit() != page.mFXUnit)
            return QStringLiteral("FX unit %1 is not selected").arg(page.mFXUnit);
    }
    const cChannel* selected = cKivUIManagerHolder::ExistingInstance()->GetSelectedChannel();
    if (!selected || !(selected->GetChannelStripKey() == kInput3))
        return QStringLiteral("input 3 is not selected");
    return QString();
}

// Picks the page's tabs and FX unit; true once the page is as the row wants it.
bool PickPage(const cEditorGUIDialog* surface, const sPage& page)
{
    cFormHolder* holder = PageHolder(surface, page.mKey);
    if (!holder || surface->GetTouchScreenWindow()->GetUserInterfaceDialog()->GetCurrentFormHolder() != holder)
        return false;
    for (const QPair<QString, QString>& kept : page.mTabs) {
        cTab* tab = nullptr;
        cTabControllerAbstractQWidget* tabs = TabWidgetWith(holder, kept, &tab);
        if (!tabs)
            return false;
        if (tabs->GetCurrentTab() != tab) {
            tabs->RequestTabChangeToTab(tab);
            return false;
        }
    }
    if (page.mFXUnit >= 0) {
        cFXForm* fx = holder->findChild<cFXForm*>();
        if (!fx)
            return false;
        if (fx->GetSelectedFXUnit() != page.mFXUnit) {
            fx->SelectFXUnit(UBYTE(page.mFXUnit), true);
            return false;
        }
    }
    return PageDifference(surface, page).isEmpty();
}

// The rebuilds, in order: the first `kUnitEvents` come from connecting and from the unit.
const QStringList& Events()
{
    static const QStringList events { "connect",     "disconnect",          "second connect",
                                      "show recall", "mixer configuration", "mixer configuration in the editor" };
    return events;
}
constexpr int kUnitEvents = 5;

// Runs the program through the first `events` rebuilds; each goes on once `kept` (the event's
// name) holds after it: the connect, the disconnect, the second connect, a show recalled on the
// unit, a mixer configuration changed on the unit and one changed in the editor (each restart's
// run reconnects by itself). The program's result.
int RunEveryRebuild(cInProcessEditor& editor, vxunittest::cUnitProcess& unit, int events,
                    const std::function<bool(const QString&)>& kept)
{
    int done = 0;
    int runOfEvent = 1;
    return editor.Run([&](int& phase) {
        tManager* manager = tManager::ExistingInstance();
        const bool connected = cInProcessEditor::IsConnectedWithDialogShut();
        const QString& event = Events()[done];
        if (event == QStringLiteral("disconnect") ? manager->GetState() != tManager::IDLE_STATE : !connected)
            return;
        // A restart's event is seen in the run after it.
        if (editor.Program().GetRunCount() < runOfEvent)
            return;
        if (!kept(event))
            return;
        if (++done == events) {
            editor.Finish();
            return;
        }
        const QString& next = Events()[done];
        if (next == QStringLiteral("disconnect")) {
            manager->UserDisconnect();
        } else if (next == QStringLiteral("second connect")) {
            cInProcessEditor::ConnectAgainAsSlave();
        } else {
            runOfEvent = editor.Program().GetRunCount() + 1;
            if (next == QStringLiteral("show recall"))
                unit.Command("show-recall");
            else if (next == QStringLiteral("mixer configuration"))
                unit.Command("mixer-config "
                             + MixerConfigurationOption(MakeMixerConfiguration(2, 0, 4, 0, 4, 0, 1, 0, 1)).toLatin1());
            else // as the mixer configuration link does when the editor's own configuration changes
                manager->RestartForLocalMixerConfigChange();
        }
        phase = 3 + done;
    });
}

class tst_TouchScreenKept : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RegisterProgramSeams(eProgramSurfaceWindow::MAKE_SURFACE_WINDOW); }
    void everyRebuildKeepsPlacePageAndChannel();
    void everyRebuildKeepsTheOtherPages_data();
    void everyRebuildKeepsTheOtherPages();
};

void tst_TouchScreenKept::everyRebuildKeepsPlacePageAndChannel()
{
    vxtest::cTemporaryDataTree data;
    QVERIFY(data.IsValid());
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({}));
    cInProcessEditor editor(unit, QString());

    // Offline: the window opened with the Processing key and moved, input 3 selected, PEQ tab.
    int step = 0;
    editor.mConnectWhen = [&] {
        cEditorGUIDialog* surface = cEditorGUIDialog::Current();
        cSwitchWidget* sel = ReadyThirdSelKey(surface);
        if (!sel)
            return false;
        if (step == 0) {
            step = 1;
            QTest::mouseClick(surface->GetUi()->mTFTButtonSimForm->GetButtons()[TFT_PROCESSING], Qt::LeftButton);
            surface->GetTouchScreenWindow()->move(kPlace);
            QTest::mouseClick(sel, Qt::LeftButton);
            return false;
        }
        const cChannel* selected = cKivUIManagerHolder::ExistingInstance()->GetSelectedChannel();
        cProcessingForm* page = ProcessingPage(surface);
        if (!page || !selected || !(selected->GetChannelStripKey() == kInput3) || page->GetChannel() != selected)
            return false;
        page->ShowPEQTab();
        return Difference(surface, kEditorName).isEmpty();
    };

    QStringList seen;
    QString last;
    const auto kept = [&](const QString& when) {
        const QString name = when == QStringLiteral("disconnect") ? kEditorName : kUnitName;
        last = when + QStringLiteral(": ") + Difference(cEditorGUIDialog::Current(), name);
        if (!Difference(cEditorGUIDialog::Current(), name).isEmpty())
            return false;
        seen << when;
        return true;
    };
    const int result = RunEveryRebuild(editor, unit, kUnitEvents, kept);
    QVERIFY2(editor.Failures().isEmpty(), qPrintable(last + QLatin1Char('\n') + editor.FailureReport()));
    QCOMPARE(result, 0);
    QCOMPARE(editor.Program().GetRunCount(), 3);
    QCOMPARE(seen, Events().mid(0, kUnitEvents));
}

void tst_TouchScreenKept::everyRebuildKeepsTheOtherPages_data()
{
    QTest::addColumn<QString>("page");
    for (const char* page : { "Setup > Memory", "Setup > Config", "Scenes", "Meters", "FX unit" })
        QTest::newRow(page) << QString::fromLatin1(page);
}

void tst_TouchScreenKept::everyRebuildKeepsTheOtherPages()
{
    QFETCH(QString, page);
    const sPage wanted = Pages().value(page);
    vxtest::cTemporaryDataTree data;
    QVERIFY(data.IsValid());
    editortest::ClearEventLog();
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({}));
    cInProcessEditor editor(unit, QString());

    // Offline: input 3 selected with its Sel key, the window opened with the page's TFT key and
    // moved, the page's tabs (or FX unit) picked.
    int step = 0;
    editor.mConnectWhen = [&] {
        cEditorGUIDialog* surface = cEditorGUIDialog::Current();
        cSwitchWidget* sel = ReadyThirdSelKey(surface);
        if (!sel)
            return false;
        if (step == 0) {
            step = 1;
            QTest::mouseClick(sel, Qt::LeftButton);
            return false;
        }
        const cChannel* selected = cKivUIManagerHolder::ExistingInstance()->GetSelectedChannel();
        if (!selected || !(selected->GetChannelStripKey() == kInput3))
            return false;
        if (step == 1) {
            step = 2;
            QTest::mouseClick(surface->GetUi()->mTFTButtonSimForm->GetButtons()[wanted.mKey], Qt::LeftButton);
            surface->GetTouchScreenWindow()->move(kPlace);
            return false;
        }
        return PickPage(surface, wanted);
    };

    QStringList seen;
    QString last;
    const auto kept = [&](const QString& when) {
        const cEditorGUIDialog* surface = cEditorGUIDialog::Current();
        last = when + QStringLiteral(": ") + PageDifference(surface, wanted);
        if (!surface || surface->IsRestoringPage() || !PageDifference(surface, wanted).isEmpty())
            return false;
        seen << when;
        return true;
    };
    const int result = RunEveryRebuild(editor, unit, int(Events().size()), kept);
    QVERIFY2(editor.Failures().isEmpty(), qPrintable(last + QLatin1Char('\n') + editor.FailureReport()));
    QCOMPARE(result, 0);
    QCOMPARE(editor.Program().GetRunCount(), 4);
    QCOMPARE(seen, Events());
    const QStringList events = editortest::ReadEventLog();
    QCOMPARE(events.filter(QStringLiteral("TFT switch state")), QStringList());
}

VX_TEST_CLASS(tst_TouchScreenKept)

} // namespace tst_touchscreenkept

#include "tst_touchscreenkept.moc"
