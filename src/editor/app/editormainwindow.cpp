/*
 * Runs the editor's main window: its menus, dialogs, restart notice, manual opening and guarded
 * closing. Dialogs are opened without nested event loops, so results come back through signals and
 * callbacks, and QPointer members tell whether a self-deleting box is still open. The remote
 * connection manager reports states through the callback set in PrepareForRun; these drive the
 * notice that ShowRestartReason puts up. Closing passes through closeEvent, which either accepts
 * or asks first and is entered again after a Yes.
 */
#include "editor/app/editormainwindow.h"

#include "editor/app/connectionstates.h"
#include "editor/app/editorbuildinfo.h"
#include "editor/app/editornotificationwidget.h"
#include "editor/app/editorseams.h"
#include "editor/app/kivapplication.h"
#include "editor/app/preferencesdialog.h"
#include "editor/app/restartrecord.h"
#include "editor/app/usbdrivedialog.h"
#include "net/identity/kivsurfacehardwarediscovery.h"
#include "net/services/datafolders.h"
#include "net/services/editorsettings.h"
#include "net/services/editorversion.h"
#include "ui_editormainwindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QLinearGradient>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>

#include <utility>

namespace {

// The desktop's viewer through xdg-open, whose exit status says whether a program took the file
// (the desktop services report only that xdg-open started); without xdg-open, the desktop services.
void OpenWithDesktop(const QString& file, QObject* context, const std::function<void(bool)>& done)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        // On this path done runs before the function returns; with xdg-open it runs later, from
        // the event loop.
        done(QDesktopServices::openUrl(QUrl::fromLocalFile(file)));
        return;
    }
    // The context is both the parent of the process and the receiver of its signals, so once it is
    // destroyed done is no longer called.
    auto* process = new QProcess(context);
    QObject::connect(process, &QProcess::finished, context, [process, done](int code, QProcess::ExitStatus status) {
        process->deleteLater();
        // A viewer counts as found only on a normal exit with code 0; a crash or an exit code of 3
        // reports false.
        done(status == QProcess::NormalExit && code == 0);
    });
    QObject::connect(process, &QProcess::errorOccurred, context, [process, done](QProcess::ProcessError error) {
        // A process that fails to start never emits finished, so this case must be answered here.
        // Other errors, such as a crash, are followed by finished, and answering them here too
        // would call done twice.
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        done(false);
    });
    process->start(opener, { file });
}

} // namespace

cEditorMainWindow::cEditorMainWindow(QWidget* parent, eMenus menus)
    : QMainWindow(parent,
                  Qt::Window | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                      | Qt::CustomizeWindowHint)
    , mUi(new Ui::cEditorMainWindow)
    , mDocumentOpener(OpenWithDesktop)
{
    mUi->setupUi(this);
    // The content takes 709 of the 730 pixels, which leaves 21 for the menu bar.
    setFixedSize(kWidth, kHeight);
    setWindowTitle(QLatin1String(kEditorProductName) + QStringLiteral(" Surface"));

    if (HasSurfaceWindowPosition()) {
        const QPoint position = GetSurfaceWindowPosition();
        // A stored position is used only if it lies in the usable area of a present screen. If the
        // window was last on a monitor that is now unplugged, screenAt returns null and the
        // default placement stands.
        const QScreen* screen = QGuiApplication::screenAt(position);
        if (screen && screen->availableGeometry().contains(position))
            move(position);
    }

    // The actions are made here even when the menus come later, so their getters never return
    // null. Their shortcuts take effect once AddMenus has put them in a menu.
    mPreferencesAction = new QAction(tr("&Preferences"), this);
    mPreferencesAction->setShortcut(QKeySequence::Preferences);
    connect(mPreferencesAction, &QAction::triggered, this, &cEditorMainWindow::OpenPreferencesDialog);
    mUSBDriveAction = new QAction(tr("&USB Drive"), this);
    connect(mUSBDriveAction, &QAction::triggered, this, &cEditorMainWindow::OpenUSBDialog);
    mExitAction = new QAction(tr("E&xit"), this);
    mExitAction->setShortcut(QKeySequence::Close);
    // Exit goes through close(), so it meets the same question as the window's close button.
    connect(mExitAction, &QAction::triggered, this, &QWidget::close);
    mAboutAction = new QAction(tr("&About"), this);
    connect(mAboutAction, &QAction::triggered, this, &cEditorMainWindow::OpenAboutDialog);
    mManualAction = new QAction(tr("&Manual"), this);
    connect(mManualAction, &QAction::triggered, this, &cEditorMainWindow::OpenHelpManual);

    if (menus == eMenus::Now)
        AddMenus();

    mContentWidget = new QWidget(mUi->mCentralWidget);
    mContentWidget->setObjectName(QStringLiteral("mContentWidget"));
    mContentWidget->setGeometry(0, 0, kWidth, kContentHeight);
    mNotificationWidget = new cEditorNotificationWidget(mUi->mCentralWidget);
    // Over the whole surface until OK or the second connection attempt.
    mNotificationWidget->setGeometry(0, 0, kWidth, kContentHeight);
    mNotificationWidget->hide();
    // Both widgets are siblings in the central widget, so stacking order alone makes the notice
    // cover the content.
    mContentWidget->stackUnder(mNotificationWidget);
}

cEditorMainWindow::~cEditorMainWindow()
{
    // Frees only the struct of pointers; the widgets it points to belong to the window and are
    // deleted as its children.
    delete mUi;
}

void cEditorMainWindow::AddMenus()
{
    // Sets the flag and tests its old value in one step, so a second call adds no duplicate menus.
    if (std::exchange(mMenusAdded, true))
        return;
    setWindowIcon(QIcon(QStringLiteral(":/Resources/Logos/Icon.svg")));
    menuBar()->setObjectName(QStringLiteral("mMenuBar"));
    QMenu* fileMenu = menuBar()->addMenu(tr("&File"));
    fileMenu->addAction(mPreferencesAction);
    fileMenu->addAction(mUSBDriveAction);
    fileMenu->addSeparator();
    fileMenu->addAction(mExitAction);
    QMenu* helpMenu = menuBar()->addMenu(tr("&Help"));
    helpMenu->addAction(mAboutAction);
    helpMenu->addAction(mManualAction);
}

void cEditorMainWindow::ShowConsoleTitle()
{
    const cKivApplication* application = cKivApplication::ExistingInstance();
    // Without an application, a temporary discovery object supplies the console name.
    const QString console = application ? application->GetConsoleString()
                                        : QString::fromStdString(cKivSurfaceHardwareDiscovery(nullptr).GetConsoleString());
    setWindowTitle(console + QStringLiteral(" Editor Surface"));
}

void cEditorMainWindow::PrepareForRun()
{
    ShowConsoleTitle();
    cEditorSeams::Get().CreateRemoteConnectionManager(this, [this](int state) {
        // The notice sees each state first; the window's own handler may then hide it.
        mNotificationWidget->ConnectionStateChanged(state);
        ConnectionStateChanged(state);
    });
}

void cEditorMainWindow::ShowRestartReason(int reason)
{
    // Restarts the count of connection attempts, so that the first attempt after this restart
    // leaves the notice up.
    mConnectionAttemptSeen = false;
    QString text;
    if (reason == RESTART_REASON_LOCAL_MIXER_CONFIGURATION_CHANGED || reason == RESTART_REASON_UNIT_MIXER_CONFIGURATION_CHANGED)
        text = QStringLiteral("Mixer configuration changed");
    else if (reason == RESTART_REASON_LOCAL_SHOW_RECALLED || reason == RESTART_REASON_UNIT_SHOW_RECALLED)
        text = QStringLiteral("Show recalled");
    // Other reasons leave the text empty and show no notice, but the loop is still ended below.
    if (!text.isEmpty()) {
        mNotificationWidget->SetReasonText(text);
        mNotificationWidget->SetOKButtonVisible(false);
        mNotificationWidget->show();
    }
    // Queued because the loop to be ended has not started yet, and exit() has no effect without a
    // running loop.
    QMetaObject::invokeMethod(this, &cEditorMainWindow::InvokeLaterQuitEventLoop, Qt::QueuedConnection);
}

void cEditorMainWindow::ShowRecallFailed(const QString& failure)
{
    // Leaves mConnectionAttemptSeen alone: if one attempt has already been seen, the next one
    // hides this text too.
    mNotificationWidget->SetReasonText(failure);
    mNotificationWidget->SetOKButtonVisible(false);
    mNotificationWidget->show();
}

void cEditorMainWindow::OpenPreferencesDialog()
{
    // The pointer is never reset, so the dialog must not delete itself on closing. The USB dialog
    // follows the same rule.
    if (!mPreferencesDialog)
        mPreferencesDialog = new cPreferencesDialog(this);
    mPreferencesDialog->open();
}

void cEditorMainWindow::OpenUSBDialog()
{
    if (!mUSBDriveDialog)
        mUSBDriveDialog = new cUSBDriveDialog(this);
    mUSBDriveDialog->open();
}

void cEditorMainWindow::OpenAboutDialog()
{
    if (mAboutTitle.isEmpty()) {
        const QString product = QLatin1String(kEditorProductName);
        const QString organisation = QLatin1String(kEditorOrganisationName);
        mAboutTitle = QStringLiteral("About ") + product;
        mAboutText = product + QLatin1Char(' ') + GetEditorVersionAndRevisionText()
            + QStringLiteral("\n\nCopyright (C) %1. All rights reserved.\n"
                             "This program is provided for use with %1 consoles only.")
                  .arg(organisation);
    }
    // Opened without an event loop of its own; a second call shows the box already open.
    if (!mAboutBox) {
        mAboutBox = new QMessageBox(QMessageBox::NoIcon, mAboutTitle, mAboutText, QMessageBox::Ok);
        // The window has no icon until AddMenus has run; the box then goes without a picture.
        if (!windowIcon().isNull())
            mAboutBox->setIconPixmap(windowIcon().pixmap(64, 64));
        // Closing deletes the box and clears the QPointer, so the next call builds a new one.
        mAboutBox->setAttribute(Qt::WA_DeleteOnClose);
        mAboutBox->open();
    }
    mAboutBox->raise();
    mAboutBox->activateWindow();
}

void cEditorMainWindow::OpenHelpManual()
{
    OpenManualFile(GetHelpManualFile());
}

void cEditorMainWindow::OpenManualFile(const QString& file)
{
    const QString shown = QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
    // A directory at this path counts as missing too. The notice shows the absolute path, so a
    // relative one is still findable.
    if (!QFileInfo(file).isFile()) {
        ShowManualNotice(tr("The manual is missing. It belongs at:\n\n%1").arg(shown));
        return;
    }
    // The opener can be replaced and may answer late, so the callback checks that the window still
    // exists.
    QPointer<cEditorMainWindow> self(this);
    mDocumentOpener(file, this, [self, shown](bool opened) {
        if (!opened && self)
            self->ShowManualNotice(tr("No program on this computer opened the manual (a PDF file). "
                                      "Open it with a PDF viewer; it is at:\n\n%1")
                                       .arg(shown));
    });
}

QMessageBox* cEditorMainWindow::GetManualNotice() const
{
    return mManualNotice;
}

void cEditorMainWindow::ShowManualNotice(const QString& text)
{
    // Opened without an event loop of its own; a second notice replaces the text of the first.
    if (!mManualNotice) {
        mManualNotice = new QMessageBox(QMessageBox::Information, tr("Manual"), QString(), QMessageBox::Ok, this);
        mManualNotice->setAttribute(Qt::WA_DeleteOnClose);
        // Lets the user select and copy the path from the notice.
        mManualNotice->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    mManualNotice->setText(text);
    mManualNotice->open();
    mManualNotice->raise();
}

void cEditorMainWindow::InvokeLaterQuitEventLoop()
{
    // Queued a second time, so events already waiting when this runs are delivered before the loop
    // ends.
    QMetaObject::invokeMethod(this, &cEditorMainWindow::QuitEventLoop, Qt::QueuedConnection);
}

void cEditorMainWindow::QuitEventLoop()
{
    // Ends the loop without closing any window (a quit would close the windows first).
    QCoreApplication::exit(0);
}

void cEditorMainWindow::ConnectionStateChanged(int state)
{
    // Only the start of an attempt counts. For states 1, 14, 1 the first 1 sets the flag, 14 is
    // ignored and the second 1 hides the notice. The flag stays set, so later attempts hide it as
    // well until ShowRestartReason clears it.
    if (state != kConnectionConnectingToHostState)
        return;
    if (mConnectionAttemptSeen)
        mNotificationWidget->hide();
    mConnectionAttemptSeen = true;
}

void cEditorMainWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QLinearGradient gradient(0, 0, 0, 1);
    // Coordinates from 0 to 1 span the filled rectangle, so the grey runs from 65 at the top to 22
    // at the bottom at whatever height.
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, QColor(65, 65, 65));
    gradient.setColorAt(1, QColor(22, 22, 22));
    painter.fillRect(rect(), gradient);
}

void cEditorMainWindow::closeEvent(QCloseEvent* event)
{
    // Reading the confirmation also clears it, so one Yes covers one close only.
    const bool confirmed = std::exchange(mCloseConfirmed, false);
    if (!confirmed && !cEditorSeams::Get().IsRemoteConnectionIdle()) {
        // The event has to be answered now, but the user's reply comes later, so this close is
        // refused and a new one is started after a Yes.
        event->ignore();
        AskBeforeClosing();
        return;
    }
    if (cKivApplication* application = cKivApplication::ExistingInstance())
        application->CloseEditorGUIDialog();
    event->accept();
    // Saved only when the close is accepted. pos() and move() both include the window frame, so
    // the position does not drift between runs.
    SetSurfaceWindowPosition(pos());
}

void cEditorMainWindow::AskBeforeClosing()
{
    // Closing again while the question is open brings it forward instead of stacking a second one.
    if (mCloseQuestion) {
        mCloseQuestion->raise();
        return;
    }
    auto* question = new QMessageBox(
        QMessageBox::Warning, QStringLiteral("Warning"),
        QStringLiteral("Editor is currently connected, are you sure you want to exit the application?"),
        QMessageBox::Yes | QMessageBox::No, this);
    // Pressing Enter straight away keeps the editor open.
    question->setDefaultButton(QMessageBox::No);
    question->setAttribute(Qt::WA_DeleteOnClose);
    connect(question, &QMessageBox::finished, this, [this, question] {
        // Anything other than the Yes button leaves the window open.
        if (question->clickedButton() != question->button(QMessageBox::Yes))
            return;
        // close() calls closeEvent before it returns, and that uses up the flag. It is cleared
        // again afterwards in case closeEvent was not reached, so no later close can skip the
        // question.
        mCloseConfirmed = true;
        close();
        mCloseConfirmed = false;
    });
    mCloseQuestion = question;
    question->open();
}
