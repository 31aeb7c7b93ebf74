// dravo-driven-editor: the whole editor program (cEditorProgram with every seam the program's
// main registers: the surface window, the touch screen and its pages) as a child process of a test,
// pointed at a unit program on loopback and driven through its standard input the way a user works
// it: the connect dialog and its buttons, the Scenes page's rows and buttons, the show manager. Two
// of them make two editors on one unit, each with the home the test gives it (HOME, XDG_*): its own
// settings, data folders, scenes and shows.
//
// Options:
//   --unit-port N        the unit's TCP port of object connections
//   --discovery-port N   the unit's discovery answerer (the connect dialog lists the unit from it)
//   --password TEXT      what the Login dialog is answered with (default: none)
//
// Standard output, one line each, flushed:
//   SERVER <port>            the port of this editor's own object server (first; any peer on the
//                            network could reach it)
//   READY                    the first run shows its surface window and the touch screen is made
//   RUN <n>                  each run the program starts (a restart is a new run)
//   CONNECTED, NOT CONNECTED each time the connection manager enters or leaves its connected state
//                            (connected: with the connect dialog shut)
//   DIALOG <title>: <text>   a message box the program showed (a "Warning" is answered Yes, the
//                            "Login" with the password; any other is left to the test)
//   DONE <command>           a command carried out (what it started may still be under way)
//   SCENES <rows>            the Scenes page's rows that carry a name or a tick, "<row text>|<1 with
//                            the tick, else 0>", separated by ";" ("8)  Scene 8|1;9)  Scene 9|0")
//   CURRENT <text>           the touch screen's bottom bar: the current scene's title and name
//   SHOW STORED <archive>, SHOW NOT STORED   the answer of the show manager to store-show
//   SHOW RECALLED <name>, SHOW NOT RECALLED <text>   the end of a recall-show that started and was
//                            not cut short by a restart (<text>: what the show manager page says)
//   POPUP <title>: <text>    each time a touch-screen popup is shown (a refusal or failure that
//                            arrives after its command's DONE, a question, a notice); the lines of
//                            its text joined by " / "
//   NOTICE <text>            each text the main window's restart notice shows ("Show recalled,
//                            reconnecting...", then how the reconnection or the recall ended)
//   ERROR: ...               the error reporter's lines
// Standard input, one command a line, carried out one after the other:
//   connect slave|master     the surface window's Connection key, then the dialog's button once the
//                            unit is listed
//   disconnect               the connection ended by the user
//   store N, recall N, delete N, copy N, paste N
//                            the Scenes page (opened with its TFT key) with row N selected, and the
//                            button pressed; a confirmation is answered Yes
//   scenes, current          print the lines above
//   shot FILE                the touch screen's window, on the Scenes page, saved as a picture
//   store-show NAME          a show of the unit's list stored under the name, as the show manager
//                            page stores a new show
//   recall-show NAME         the show of that name recalled, as the page recalls it
//   rename NAME              the unit renamed on Setup > Config > Network (opened with the Setup
//                            TFT key): the name key pressed, the name typed, the keyboard's Return
//   exit                     File > Exit of the main window (its "Warning" while connected is
//                            answered Yes, as any Warning); the program ends as that ends its run
//   quit
#include "console/show/showmanager.h"
#include "editor/app/editormainwindow.h"
#include "editor/app/editornotificationwidget.h"
#include "editor/app/editorprogram.h"
#include "editor/app/kivapplication.h"
#include "editor/app/restartrecord.h"
#include "editor/program/programseams.h"
#include "editor/remote/remoteconnectiondialog.h"
#include "editor/remote/remoteconnectionmanager.h"
#include "editor/remote/remoteconnectionseams.h"
#include "editor/surfacesim/editorguidialog.h"
#include "editor/surfacesim/tftbuttonsimform.h"
#include "editor/surfacesim/touchscreensimformwindow.h"
#include "model/scenes/patchintermediate.h"
#include "net/discovery/multiunitfinder.h"
#include "net/services/editorsettings.h"
#include "net/services/editorversion.h"
#include "support/consolelines.h"
#include "support/freeport.h"
#include "support/stdinlines.h"
#include "touchscreen/forms/config/networkform.h"
#include "touchscreen/forms/scenes/scenesform.h"
#include "touchscreen/forms/setup/setupform.h"
#include "touchscreen/forms/setup/showmanagerform.h"
#include "touchscreen/shell/menuhandlerbase.h"
#include "touchscreen/shell/userinterfacedialog.h"
#include "ui/framework/formholder.h"
#include "ui/keyboards/keyboardform.h"
#include "ui/controls/textdisplay.h"
#include "ui/framework/popupmessage.h"
#include "ui/lists/listboxwidget.h"
#include "ui/lists/scenelistwidgetpainter.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchwidget.h"
#include "ui/tabs/metatabwidget.h"
#include "ui/tabs/tabbar.h"
#include "ui/tabs/tabwidget.h"
#include "ui/toolbars/sceneindicationpanel.h"
#include "ui_editorguidialog.h"
#include "ui_networkform.h"
#include "ui_sceneindicationpanel.h"
#include "ui_scenesform.h"
#include "ui_setupform.h"
#include "ui_touchscreensimformwindow.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>

namespace {

using vxtest::PrintLine;
using tManager = cRemoteConnectionManager;

// What the command under way waits for (said once when it waits long).
QByteArray gWaitingFor;

// The first widget under `root` of the class (or one derived from it).
template <typename tWidget>
tWidget* FindIn(QWidget* root)
{
    if (!root)
        return nullptr;
    for (QWidget* widget : root->findChildren<QWidget*>())
        if (auto* found = dynamic_cast<tWidget*>(widget))
            return found;
    return nullptr;
}

// A press and release of the left button in the widget's middle, as the mouse gives them, from
// the event loop: what the click opens may run a loop of its own (a dialog's), in which the
// commands go on.
void Click(QWidget* widget)
{
    QTimer::singleShot(0, widget, [widget] {
        const QPointF at = QRectF(widget->rect()).center();
        const QPointF global = widget->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &release);
    });
}

cTouchScreenSimFormWindow* TouchScreenWindow()
{
    const cEditorGUIDialog* surface = cEditorGUIDialog::Current();
    return surface ? surface->GetTouchScreenWindow() : nullptr;
}

cPatchIntermediate* Patches()
{
    const cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    return holder ? holder->GetPatchIntermediate() : nullptr;
}

bool IsConnected()
{
    const cRemoteConnectionDialog* dialog = GetRemoteConnectionDialog();
    const tManager* manager = tManager::ExistingInstance();
    return manager && manager->GetState() == tManager::CONNECTED_STATE && !(dialog && dialog->isVisible());
}

bool IsUnitListed()
{
    const cKivApplication* application = cKivApplication::ExistingInstance();
    const cMultiUnitFinder* finder = application ? application->GetMultiUnitFinder() : nullptr;
    return finder && !finder->GetFoundUnitsByFindText(QString::fromLatin1(cRemoteConnectionDialog::kFindText)).isEmpty();
}

// The Scenes page shown on the touch screen (opened with its TFT key); null until it is.
cScenesForm* ShownScenesPage()
{
    cTouchScreenSimFormWindow* window = TouchScreenWindow();
    if (!window || !window->GetUserInterfaceDialog())
        return nullptr;
    cScenesForm* page = FindIn<cScenesForm>(window);
    if (page && page->isVisible())
        return page;
    window->showNormal();
    if (cEditorGUIDialog* surface = cEditorGUIDialog::Current())
        Click(surface->GetUi()->mTFTButtonSimForm->GetButtons()[TFT_SCENES]);
    return nullptr;
}

QByteArray SceneRows()
{
    cTouchScreenSimFormWindow* window = TouchScreenWindow();
    const cScenesForm* page = FindIn<cScenesForm>(window);
    if (!page)
        return "(no page)";
    QStringList rows;
    for (cAbstractListItem* item : page->GetLayout()->mSceneList->GetItems()) {
        const auto* row = qobject_cast<const cSceneListWidgetPainter*>(item);
        if (!row)
            continue;
        const QString text = row->GetDescription();
        const bool stored = row->IsStored();
        if (stored || !text.endsWith(QLatin1String(")  ")))
            rows << text + (stored ? QStringLiteral("|1") : QStringLiteral("|0"));
    }
    return rows.join(QLatin1Char(';')).toLatin1();
}

QByteArray CurrentSceneShown()
{
    cTouchScreenSimFormWindow* window = TouchScreenWindow();
    if (!window)
        return {};
    for (const cSceneIndicationPanel* panel : window->findChildren<cSceneIndicationPanel*>())
        if (!panel->IsCompact())
            return (panel->GetUi()->mCurrentSceneTitle->GetText() + QLatin1Char(' ')
                    + panel->GetUi()->mCurrentSceneLabel->GetText())
                .toLatin1();
    return {};
}

// The commands, carried out one after the other: each is a step function called every 20 ms
// until it says it is done.
class cDriver : public QObject
{
public:
    using tStep = std::function<bool()>;

    cDriver(const cEditorProgram& program, QString password)
        : mProgram(program)
        , mPassword(std::move(password))
    {
        mTimer.setInterval(20);
        connect(&mTimer, &QTimer::timeout, this, [this] { Poll(); });
        mTimer.start();
    }

    void Command(const QByteArray& line)
    {
        const QList<QByteArray> words = line.split(' ');
        const QByteArray command = words.value(0);
        const QByteArray argument = line.mid(command.size() + 1);
        if (command == "quit") {
            QCoreApplication::exit(0);
        } else if (command == "exit") {
            Queue(line, [this] {
                if (cEditorMainWindow* window = mProgram.GetMainWindow())
                    for (QAction* action : window->findChildren<QAction*>())
                        if (action->text() == QStringLiteral("E&xit")) {
                            // From the event loop: the question's own loop runs the commands on.
                            QTimer::singleShot(0, action, &QAction::trigger);
                            return true;
                        }
                PrintLine("FAILED exit: no File > Exit");
                return true;
            });
        } else if (command == "connect" && (argument == "slave" || argument == "master")) {
            Queue(line, ConnectStep(mProgram, argument == "master"));
        } else if (command == "disconnect") {
            Queue(line, [] {
                if (tManager* manager = tManager::ExistingInstance())
                    manager->UserDisconnect();
                return true;
            });
        } else if ((command == "store" || command == "recall" || command == "delete" || command == "copy"
                    || command == "paste")
                   && argument.toUInt() >= 1 && argument.toUInt() <= cScenesForm::kNumberOfScenes) {
            Queue(line, SceneStep(command, static_cast<UWORD>(argument.toUInt())));
        } else if (command == "scenes") {
            Queue(line, [] {
                gWaitingFor = "the Scenes page";
                if (!ShownScenesPage())
                    return false;
                PrintLine("SCENES " + SceneRows());
                return true;
            });
        } else if (command == "current") {
            Queue(line, [] {
                PrintLine("CURRENT " + CurrentSceneShown());
                return true;
            });
        } else if (command == "shot" && !argument.isEmpty()) {
            Queue(line, [argument] {
                gWaitingFor = "the Scenes page";
                if (!ShownScenesPage())
                    return false;
                if (!TouchScreenWindow()->grab().save(QString::fromLocal8Bit(argument)))
                    PrintLine("FAILED shot " + argument);
                return true;
            });
        } else if (command == "crossfade" && words.size() == 3 && words[1].toUInt() >= 1
                   && words[1].toUInt() <= cScenesForm::kNumberOfScenes) {
            // "crossfade N T": this editor's own change of scene N's crossfade time to T, written to
            // the scene bar's intermediate as its controls write it.
            const UWORD scene = static_cast<UWORD>(words[1].toUInt());
            const UWORD time = static_cast<UWORD>(words[2].toUInt());
            Queue(line, [scene, time] {
                gWaitingFor = "the patch intermediate";
                cPatchIntermediate* patches = Patches();
                if (!patches || patches->IsBusy())
                    return false;
                cVXNetMessage write(4);
                write.SetConnectionId(kLocalConnection);
                write.SetDestination(patches->GetHandle());
                write.SetMethod(cPatchIntermediate::P_CROSSFADE_TIME);
                write.SetUWORD(scene, 0);
                write.SetUWORD(time, 2);
                SendNetMessage(write);
                return true;
            });
        } else if (command == "crossfades" && argument.toUInt() >= 1 && argument.toUInt() <= cScenesForm::kNumberOfScenes) {
            // "crossfades N": the crossfade time of scene N the scene pages show ("CROSSFADES N T").
            const UWORD scene = static_cast<UWORD>(argument.toUInt());
            Queue(line, [scene] {
                gWaitingFor = "the patch intermediate";
                const cPatchIntermediate* patches = Patches();
                if (!patches)
                    return false;
                PrintLine("CROSSFADES " + QByteArray::number(scene) + ' '
                          + QByteArray::number(patches->GetPatchCrossfadeTime(scene)));
                return true;
            });
        } else if (command == "store-show" && !argument.isEmpty()) {
            Queue(line, StoreShowStep(QString::fromLatin1(argument)));
        } else if (command == "recall-show" && !argument.isEmpty()) {
            Queue(line, RecallShowStep(QString::fromLatin1(argument)));
        } else if (command == "rename" && !argument.isEmpty()) {
            Queue(line, RenameStep(QString::fromLatin1(argument)));
        } else {
            PrintLine("BADCOMMAND " + line);
        }
    }

private:
    struct sTask
    {
        QByteArray mLine;
        tStep mStep;
    };

    void Queue(const QByteArray& line, tStep step) { mTasks.push_back({ line, std::move(step) }); }

    void Poll()
    {
        AnswerDialogs();
        SayNotices();
        const bool connected = IsConnected();
        if (connected != mConnected) {
            mConnected = connected;
            PrintLine(connected ? "CONNECTED" : "NOT CONNECTED");
        }
        if (mTasks.empty())
            return;
        if (mTasks.front().mStep()) {
            PrintLine("DONE " + mTasks.front().mLine);
            mTasks.pop_front();
            mPollsOfTask = 0;
            gWaitingFor.clear();
        } else if (++mPollsOfTask == kLongWaitPolls) {
            PrintLine("WAITING " + mTasks.front().mLine + ": " + gWaitingFor);
        }
    }

    // The warnings are answered Yes (the editor's scenes replaced, the unit's settings replaced);
    // the Login with the password.
    void AnswerDialogs()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || dialog == mLastDialog
            || dialog->objectName() == QStringLiteral("cRemoteConnectionDialog"))
            return;
        mLastDialog = dialog;
        auto* box = qobject_cast<QMessageBox*>(dialog);
        PrintLine("DIALOG " + dialog->windowTitle().toLatin1() + ": " + (box ? box->text().toLatin1() : QByteArray()));
        if (box && box->windowTitle() == QStringLiteral("Warning") && box->button(QMessageBox::Yes)) {
            Click(box->button(QMessageBox::Yes));
        } else if (dialog->windowTitle() == QStringLiteral("Login")) {
            if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("mPasswordEdit")))
                edit->setText(mPassword);
            QTimer::singleShot(0, dialog, &QDialog::accept);
        }
    }

    // Every popup of the touch screen as it is shown, and every text of the restart notice: what
    // arrives after the command that caused it has said DONE (a store the console refused, a scene
    // that could not be read, a recall that failed) is seen as a line like the rest.
    void SayNotices()
    {
        QList<QPointer<cPopupMessage>> displayed;
        if (cTouchScreenSimFormWindow* window = TouchScreenWindow())
            for (cPopupMessage* popup : window->findChildren<cPopupMessage*>()) {
                if (!popup->IsDisplayed())
                    continue;
                displayed << popup;
                if (!mPopupsSaid.contains(popup))
                    PrintLine("POPUP " + popup->GetTitle().toLatin1() + ": "
                              + popup->GetMessage().split(QLatin1Char('\n')).join(QStringLiteral(" / ")).toLatin1());
            }
        mPopupsSaid = displayed;
        const cEditorMainWindow* window = mProgram.GetMainWindow();
        const cEditorNotificationWidget* notice = window ? window->GetNotificationWidget() : nullptr;
        const QString text = notice && notice->isVisible() ? notice->GetDisplayedText() : QString();
        if (text != mNoticeSaid && !text.isEmpty())
            PrintLine("NOTICE " + text.toLatin1());
        mNoticeSaid = text;
    }

    static tStep ConnectStep(const cEditorProgram& program, bool master)
    {
        auto step = std::make_shared<int>(0);
        return [step, master, &program] {
            cRemoteConnectionDialog* dialog = GetRemoteConnectionDialog();
            if (*step == 0) {
                gWaitingFor = "the unit listed";
                if (!IsUnitListed() || tManager::ExistingInstance() == nullptr)
                    return false;
                if (cEditorMainWindow* window = program.GetMainWindow()) {
                    QWidget* home = window->findChild<QWidget*>(QStringLiteral("mMiniHomeScreen"));
                    if (auto* key = home ? home->findChild<cSwitchWidget*>(QStringLiteral("mConnectSwitch")) : nullptr)
                        Click(key);
                    else if (cRemoteConnectionDialog* made = MakeRemoteConnectionDialog())
                        made->open();
                }
                *step = 1;
                return false;
            }
            gWaitingFor = "the connect dialog";
            if (!dialog || !dialog->isVisible())
                return false;
            Click(dialog->findChild<QPushButton*>(master ? QStringLiteral("mConnectAsMasterButton")
                                                         : QStringLiteral("mConnectAsSlaveButton")));
            return true;
        };
    }

    static cSwitchWidget* SceneButton(const Ui_cScenesForm* ui, const QByteArray& command)
    {
        if (command == "store")
            return ui->mStoreButton;
        if (command == "recall")
            return ui->mRecallButton;
        if (command == "delete")
            return ui->mDeleteButton;
        if (command == "copy")
            return ui->mCopyButton;
        return ui->mPasteButton;
    }

    static tStep SceneStep(const QByteArray& command, UWORD scene)
    {
        auto step = std::make_shared<int>(0);
        return [step, command, scene] {
            cScenesForm* page = ShownScenesPage();
            const cPatchIntermediate* patches = Patches();
            gWaitingFor = !page ? "the Scenes page" : !patches ? "the patch intermediate" : "the scene store's answers";
            if (!page || !patches || patches->IsBusy())
                return false;
            cSwitchWidget* button = SceneButton(page->GetLayout(), command);
            if (*step == 0) {
                gWaitingFor = "the button";
                if (!button->isEnabled())
                    return false;
                page->GetLayout()->mSceneList->SelectIndex(scene - 1);
                if (page->GetSelectedScene() != scene)
                    return false;
                Click(button);
                *step = 1;
                return false;
            }
            // A confirmation the press opened (on the touch screen's layers, the page's) is
            // answered Yes.
            for (cPopupMessage* popup : TouchScreenWindow()->findChildren<cPopupMessage*>())
                if (popup->IsDisplayed() && popup->GetForm() == page)
                    QTimer::singleShot(0, popup, &cPopupMessage::ReportPositiveAction);
            return true;
        };
    }

    static cShowManager* Shows()
    {
        const cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
        return holder ? holder->GetShowManager() : nullptr;
    }

    tStep StoreShowStep(const QString& name)
    {
        return [this, name] {
            cShowManager* shows = Shows();
            if (!shows || shows->IsBusy())
                return false;
            auto answered = std::make_shared<bool>(false);
            auto say = [shows, name, answered](bool stored) {
                if (*answered)
                    return;
                *answered = true;
                const cShow* show = stored ? shows->FindShow(SHOW_LOCATION_UNIT, name) : nullptr;
                PrintLine(show ? "SHOW STORED " + show->GetFile().absoluteFilePath().toLocal8Bit()
                               : QByteArray("SHOW NOT STORED"));
            };
            connect(shows, &cShowManager::ShowArchived, this, [say] { say(true); }, Qt::SingleShotConnection);
            connect(shows, &cShowManager::ShowArchiveFailed, this, [say] { say(false); }, Qt::SingleShotConnection);
            if (!shows->ArchiveShow(name, SHOW_LOCATION_UNIT))
                say(false);
            return true;
        };
    }

    tStep RecallShowStep(const QString& name)
    {
        return [this, name] {
            cShowManager* shows = Shows();
            if (!shows || shows->IsBusy())
                return false;
            const cShow* show = shows->FindShow(SHOW_LOCATION_UNIT, name);
            if (!show) {
                PrintLine("FAILED recall-show " + name.toLatin1() + ": no such show");
                return true;
            }
            const cShow recalled = *show;
            // Its end, once: the show manager goes with a restart (a recall while connected), and
            // the connections with it.
            auto recalledConnection = std::make_shared<QMetaObject::Connection>();
            auto failedConnection = std::make_shared<QMetaObject::Connection>();
            auto ended = [recalledConnection, failedConnection](const QByteArray& line) {
                QObject::disconnect(*recalledConnection);
                QObject::disconnect(*failedConnection);
                PrintLine(line);
            };
            *recalledConnection = connect(shows, &cShowManager::ShowRecalled, this, [ended](const QString& recalledName) {
                ended("SHOW RECALLED " + recalledName.toLatin1());
            });
            *failedConnection = connect(shows, &cShowManager::ShowRecallFailed, this, [ended, shows] {
                ended("SHOW NOT RECALLED " + cShowManagerForm::RecallFailedText(shows->GetRecallResult()).toLatin1());
            });
            const int result = shows->RecallShow(recalled);
            if (result != cShowManager::RECALL_STARTED) {
                QObject::disconnect(*recalledConnection);
                QObject::disconnect(*failedConnection);
                PrintLine("FAILED recall-show " + name.toLatin1() + ": " + QByteArray::number(result));
            }
            return true;
        };
    }

    // Setup > Config > Network on the touch screen, opened with the Setup key: the name key pressed,
    // the name typed on its keyboard and Return pressed.
    static tStep RenameStep(const QString& name)
    {
        auto step = std::make_shared<int>(0);
        return [step, name] {
            cTouchScreenSimFormWindow* window = TouchScreenWindow();
            cUserInterfaceDialog* dialog = window ? window->GetUserInterfaceDialog() : nullptr;
            cMenuHandlerBase* handler = dialog ? dialog->GetMenuHandler(TFT_SETUP) : nullptr;
            gWaitingFor = "the Setup page";
            if (!handler)
                return false;
            if (*step == 0) {
                window->showNormal();
                if (cEditorGUIDialog* surface = cEditorGUIDialog::Current())
                    Click(surface->GetUi()->mTFTButtonSimForm->GetButtons()[TFT_SETUP]);
                *step = 1;
                return false;
            }
            auto* setup = qobject_cast<cSetupForm*>(handler->GetFormHolder()->GetPage());
            if (dialog->GetCurrentFormHolder() != handler->GetFormHolder() || !setup)
                return false;
            auto* page = qobject_cast<cNetworkForm*>(setup->GetCurrentSubForm());
            gWaitingFor = "the Network page";
            if (!page || !page->isVisible()) {
                setup->GetUi()->mMetaTabWidget->RequestTabChangeToTab(setup->GetMetaTab(cSetupForm::GROUP_CONFIG));
                setup->GetUi()->mTabWidget->RequestTabChangeToTab(setup->GetTab(cSetupForm::TAB_NETWORK));
                return false;
            }
            cKeyboardForm* keyboard = page->GetUnitNameKeyboard();
            if (*step == 1) {
                Click(page->GetLayout()->mUnitNameEdit);
                *step = 2;
                return false;
            }
            gWaitingFor = "the unit name keyboard";
            if (!keyboard->isVisible())
                return false;
            keyboard->SetText(name);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(keyboard, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(keyboard, &release);
            return true;
        };
    }

    const cEditorProgram& mProgram;
    QString mPassword;
    QTimer mTimer;
    static constexpr int kLongWaitPolls = 250; // 5 s
    std::deque<sTask> mTasks;
    int mPollsOfTask = 0;
    QPointer<QDialog> mLastDialog;
    bool mConnected = false;
    QList<QPointer<cPopupMessage>> mPopupsSaid;
    QString mNoticeSaid;
};

} // namespace

int main(int argc, char** argv)
{
    cEditorProgram::SetBootTime(QDateTime::currentMSecsSinceEpoch());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption unitPortOption("unit-port", "the unit's TCP port", "port");
    const QCommandLineOption discoveryPortOption("discovery-port", "the unit's discovery answerer", "port");
    const QCommandLineOption passwordOption("password", "the Login dialog's answer", "text", QString());
    parser.addOptions({ unitPortOption, discoveryPortOption, passwordOption });
    if (!parser.parse(application.arguments()) || !parser.isSet(unitPortOption) || !parser.isSet(discoveryPortOption)) {
        PrintLine("BADOPTION " + parser.errorText().toLocal8Bit());
        return 2;
    }

    // A start as on a fresh machine: no console question, no restart pending, the unit reached on
    // the test's ports and this editor's own server on a free one.
    QSettings(QString::fromLatin1(kEditorOrganisationName), GetEditorApplicationName()).clear();
    SetAskConsoleIDOnStart(false);
    GetRestartRecord().Reset();
    qputenv("VX_TCP_PORT", parser.value(unitPortOption).toLatin1());
    const QByteArray serverPort = QByteArray::number(vxtest::FreeLoopbackPort());
    qputenv("VX_TCP_SERVER_PORT", serverPort);
    PrintLine("SERVER " + serverPort);
    qputenv("VX_DISCOVERY_DESTINATION", "127.0.0.1");
    qputenv("VX_DISCOVERY_PORT", parser.value(discoveryPortOption).toLatin1());
    RegisterProgramSeams(eProgramSurfaceWindow::MAKE_SURFACE_WINDOW);

    cEditorProgram program;
    cDriver driver(program, parser.value(passwordOption));
    vxtest::cStdinLines input([&driver](const QByteArray& line) { driver.Command(line); });
    bool ready = false;
    QTimer readiness;
    readiness.setInterval(20);
    QObject::connect(&readiness, &QTimer::timeout, &program, [&] {
        if (ready || !TouchScreenWindow() || !TouchScreenWindow()->GetUserInterfaceDialog() || !Patches())
            return;
        ready = true;
        readiness.stop();
        PrintLine("READY");
    });
    QObject::connect(&program, &cEditorProgram::RunStarted, &program, [&](int run) {
        PrintLine("RUN " + QByteArray::number(run));
        if (!ready)
            readiness.start();
    });
    return program.Run();
}
