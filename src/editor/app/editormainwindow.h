// The editor's one top-level window, made once by the program entry and kept across every
// restart: the menu bar (preferences, USB drive, exit, about, manual), the content widget that
// hosts the simulated console surface, the stored window position, the question before closing
// while connected, and the full-window notice of a restart's reason.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <functional>

namespace Ui {
class cEditorMainWindow;
}

class QAction;
class cEditorNotificationWidget;
class cPreferencesDialog;
class cUSBDriveDialog;
class QMessageBox;

class cEditorMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // Hands a document to the desktop's viewer and calls `done` (in `context`'s thread, never after
    // `context` is gone) with whether a viewer took it.
    using tDocumentOpener =
        std::function<void(const QString& file, QObject* context, const std::function<void(bool opened)>& done)>;

    static constexpr int kWidth = 1008;
    static constexpr int kHeight = 730;
    static constexpr int kContentHeight = 709;

    // When the menu bar and the window icon are made: with the window (Now), or by AddMenus once
    // the window has been shown (the program's first frame: a menu bar measures its texts and
    // makes its style's icons, which loads the fonts and the picture format plugins).
    enum class eMenus { Now, Later };

    explicit cEditorMainWindow(QWidget* parent = nullptr, eMenus menus = eMenus::Now);
    ~cEditorMainWindow() override;

    // Makes the menu bar (File, Help) and sets the window icon; the second call does
    // nothing.
    void AddMenus();

    QWidget* GetContentWidget() const { return mContentWidget; }
    cEditorNotificationWidget* GetNotificationWidget() const { return mNotificationWidget; }
    QAction* GetPreferencesAction() const { return mPreferencesAction; }
    QAction* GetUSBDriveAction() const { return mUSBDriveAction; }
    QAction* GetExitAction() const { return mExitAction; }
    QAction* GetAboutAction() const { return mAboutAction; }
    QAction* GetManualAction() const { return mManualAction; }
    // Made on first use; null before.
    cPreferencesDialog* GetPreferencesDialog() const { return mPreferencesDialog; }
    cUSBDriveDialog* GetUSBDriveDialog() const { return mUSBDriveDialog; }
    // The notice that says where the manual is, while it is open; null otherwise.
    QMessageBox* GetManualNotice() const;
    // The desktop's viewer by default (xdg-open, reporting its exit status).
    void SetDocumentOpener(tDocumentOpener opener) { mDocumentOpener = std::move(opener); }
    // Opens `file` in the desktop's viewer; when it is missing or no viewer takes it, a notice says
    // where the manual is (or belongs).
    void OpenManualFile(const QString& file);

    // At the start of each run: the title becomes the running console model's name followed by
    // " Editor Surface", and the run's connection manager reports its states to the window and
    // its notice.
    void PrepareForRun();
    // The title of the console model the program runs (the set-up's console, before the
    // application exists), as PrepareForRun sets it.
    void ShowConsoleTitle();
    // After a teardown with a restart reason: shows the notice for reasons 2 to 5 and, for every
    // reason, queues the end of the event loop that the program entry runs next.
    void ShowRestartReason(int reason);
    // The show the restart was to recall was not recalled: the notice says `failure` in place of
    // "Show recalled" and goes on following the reconnection.
    void ShowRecallFailed(const QString& failure);

public slots:
    void OpenPreferencesDialog();
    void OpenUSBDialog();
    void OpenAboutDialog();
    void OpenHelpManual();
    void InvokeLaterQuitEventLoop();
    void QuitEventLoop();
    void ConnectionStateChanged(int state);

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // While connected, closing asks first; the window closes when the answer is Yes.
    void AskBeforeClosing();
    void ShowManualNotice(const QString& text);

    Ui::cEditorMainWindow* mUi;
    QAction* mPreferencesAction = nullptr;
    QAction* mUSBDriveAction = nullptr;
    QAction* mExitAction = nullptr;
    QAction* mAboutAction = nullptr;
    QAction* mManualAction = nullptr;
    cPreferencesDialog* mPreferencesDialog = nullptr;
    cUSBDriveDialog* mUSBDriveDialog = nullptr;
    QWidget* mContentWidget = nullptr;
    cEditorNotificationWidget* mNotificationWidget = nullptr;
    bool mConnectionAttemptSeen = false;
    QString mAboutTitle;
    QString mAboutText;
    QPointer<QMessageBox> mAboutBox;
    QPointer<QMessageBox> mCloseQuestion;
    QPointer<QMessageBox> mManualNotice;
    tDocumentOpener mDocumentOpener;
    bool mCloseConfirmed = false;
    bool mMenusAdded = false;
};
