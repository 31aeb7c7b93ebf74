// The running editor program (in-process, with the surface window main.cpp registers): the
// right-click menus of the surface window are made with it, before the touch screen exists. A
// "Copy Parametric EQ" from the processing section's menu on a selected input shows the copy on the
// touch screen's south toolbar status line, and the line is empty again a second after it.
#include "editor/app/kivapplication.h"
#include "editor/surfacecontrols/channelbankwidget.h"
#include "editor/surfacesim/editorguidialog.h"
#include "editor/surfacesim/editorruntesthelpers.h"
#include "editor/surfacesim/processingsimform.h"
#include "editor/surfacesim/simchannelstripwidget.h"
#include "net/core/systembuilder.h"
#include "net/services/datafolders.h"
#include "support/testregistry.h"
#include "ui/controls/textdisplay.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/rightclick/copypasteresetrightclick.h"
#include "ui/switches/switchwidget.h"
#include "ui/toolbars/southtoolbar.h"
#include "ui_editorguidialog.h"
#include "ui_simchannelstripwidget.h"
#include "ui_southtoolbar.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

namespace tst_editorrightclickstatus {

class tst_EditorRightClickStatus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { SetApplicationFolder(QString()); }
    void copyStatusClearsASecondLater();

private:
    void Drive();

    QTemporaryDir mHome;
};

void tst_EditorRightClickStatus::initTestCase()
{
    QVERIFY(editorruntest::UsePrivateHome(mHome));
    editorruntest::PrepareEditorRun(eProgramSurfaceWindow::MAKE_SURFACE_WINDOW);
    SetApplicationFolder(QStringLiteral(VX_EDITOR_PROGRAM_FOLDER));
}

void tst_EditorRightClickStatus::Drive()
{
    cEditorGUIDialog* surface = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((surface = cEditorGUIDialog::Current()) != nullptr, 20000);
    cProcessingSimForm* section = surface->GetUi()->mProcessingForm;
    QVERIFY(section);
    cCopyPasteResetRightClick* peq = nullptr;
    for (cCopyPasteResetRightClick* rightClick : section->GetRightClicks())
        if (rightClick->GetTarget() == COPY_PASTE_RESET_TARGET_PEQ)
            peq = rightClick;
    QVERIFY(peq);
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    QVERIFY(holder);
    QTRY_VERIFY_WITH_TIMEOUT(surface->GetTouchScreenWindow() != nullptr && holder->GetSouthToolbar() != nullptr, 20000);
    cTextDisplay* status = holder->GetSouthToolbar()->GetUi()->mStatusTextDisplay;

    // Once the start-up enquiries are through the section is linked and its menus hold the
    // application's action object; input 1's Sel key on the left bank then has them work on input 1.
    QTRY_VERIFY_WITH_TIMEOUT(section->GetVisibilityManager() != nullptr, 20000);
    cChannelBankWidget* left = nullptr;
    for (cChannelBankWidget* bank : surface->GetBanks())
        if (bank->GetBank() == BANK_LEFT)
            left = bank;
    QVERIFY(left && !left->GetStrips().isEmpty());
    auto* strip = dynamic_cast<cSimChannelStripWidget*>(left->GetStrips()[0]);
    QVERIFY(strip);
    // The strip's keys act once their links to the surface model are made.
    cSwitchWidget* sel = strip->GetUi()->mSelButton;
    QTRY_VERIFY_WITH_TIMEOUT(sel->isEnabled() && !GetSystemBuilder()->IsBusy()
                                 && GetSystemBuilder()->GetQueuedCommands().empty(),
                             20000);
    QTest::mouseClick(sel, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(holder->GetSelectedChannel() != nullptr, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(int(peq->GetChannelKey().mStripType), int(STRIP_INPUT), 20000);

    QMenu menu;
    peq->FillContextMenu(menu);
    QAction* copy = nullptr;
    for (QAction* action : menu.actions())
        if (action->text() == QStringLiteral("Copy Parametric EQ"))
            copy = action;
    QStringList texts;
    for (QAction* action : menu.actions())
        texts << action->text() + (action->isEnabled() ? "" : " (off)");
    QVERIFY2(copy && copy->isEnabled(), qPrintable(texts.join(", ")));
    copy->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!status->GetText().isEmpty(), 10000);
    QVERIFY(status->isVisibleTo(holder->GetSouthToolbar()));
    QTRY_VERIFY_WITH_TIMEOUT(status->GetText().isEmpty(), 10000);
    QVERIFY(!status->isVisibleTo(holder->GetSouthToolbar()));
}

void tst_EditorRightClickStatus::copyStatusClearsASecondLater()
{
    QVERIFY(editorruntest::RunEditorWith([this](cEditorProgram&) { Drive(); }));
}

VX_TEST_CLASS(tst_EditorRightClickStatus)
} // namespace tst_editorrightclickstatus
#include "tst_editorrightclickstatus.moc"
