// The running editor program (in-process, with the surface window main.cpp registers) against the
// unit program: the user opens the touch-screen window with the Processing key, moves it, selects
// input 3 with its Sel key and opens the PEQ tab. Every rebuild of the window keeps that view: the
// connect, the disconnect, the restart of a show recalled on the unit while connected and the
// restart of a mixer configuration changed on the unit while connected. Each time the window is
// open at the same place, on the PEQ tab, with input 3 selected. Connected, the pages show the
// unit's name (the Home title, Setup > Network "Unit Name"), offline the editor's own.
#include "console/channels/channel.h"
#include "console/managers/uiunitnamemanager.h"
#include "editor/app/editorprogram.h"
#include "editor/program/programseams.h"
#include "editor/remote/remoteendtoend.h"
#include "editor/surfacecontrols/channelbankwidget.h"
#include "editor/surfacesim/editorguidialog.h"
#include "editor/surfacesim/simchannelstripwidget.h"
#include "editor/surfacesim/tftbuttonsimform.h"
#include "editor/surfacesim/touchscreensimformwindow.h"
#include "support/mixerconfigurations.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"
#include "touchscreen/forms/processing/processingform.h"
#include "touchscreen/shell/userinterfacedialog.h"
#include "ui/controls/textdisplay.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchwidget.h"
#include "ui/tabs/tab.h"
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

class tst_TouchScreenKept : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RegisterProgramSeams(eProgramSurfaceWindow::MAKE_SURFACE_WINDOW); }
    void everyRebuildKeepsPlacePageAndChannel();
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
        if (!surface || !surface->GetTouchScreenWindow())
            return false;
        cSwitchWidget* sel = ThirdSelKey(surface);
        if (!sel || !sel->isEnabled())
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
    const int result = editor.Run([&](int& phase) {
        tManager* manager = tManager::ExistingInstance();
        switch (phase) {
        case 3:
            if (!cInProcessEditor::IsConnectedWithDialogShut() || !kept(QStringLiteral("connect")))
                return;
            phase = 4;
            manager->UserDisconnect();
            return;
        case 4:
            if (manager->GetState() != tManager::IDLE_STATE || !kept(QStringLiteral("disconnect")))
                return;
            phase = 5;
            cInProcessEditor::ConnectAgainAsSlave();
            return;
        case 5:
            if (!cInProcessEditor::IsConnectedWithDialogShut() || !kept(QStringLiteral("second connect")))
                return;
            phase = 6;
            unit.Command("show-recall");
            return;
        case 10: // each restart's run reconnects by itself
            if (!cInProcessEditor::IsConnectedWithDialogShut())
                return;
            if (editor.Program().GetRunCount() == 2) {
                if (!kept(QStringLiteral("show recall")))
                    return;
                phase = 11;
                unit.Command("mixer-config "
                             + MixerConfigurationOption(MakeMixerConfiguration(2, 0, 4, 0, 4, 0, 1, 0, 1)).toLatin1());
                return;
            }
            if (!kept(QStringLiteral("mixer configuration")))
                return;
            phase = 12;
            editor.Finish();
            return;
        default:
            return;
        }
    });
    QVERIFY2(editor.Failures().isEmpty(), qPrintable(last + QLatin1Char('\n') + editor.FailureReport()));
    QCOMPARE(result, 0);
    QCOMPARE(editor.Program().GetRunCount(), 3);
    QCOMPARE(seen, QStringList({ "connect", "disconnect", "second connect", "show recall", "mixer configuration" }));
}

VX_TEST_CLASS(tst_TouchScreenKept)

} // namespace tst_touchscreenkept

#include "tst_touchscreenkept.moc"
