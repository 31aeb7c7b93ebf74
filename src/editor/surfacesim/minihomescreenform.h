// The mini home screen: the small status panel at the left of the surface window's TFT panel. Three
// stacked panels show the connection to a unit ("Status:" with "Offline", "Connecting...", "Online"
// or "Disconnecting...", and while online the unit's name and address beside a "Connection" button
// that opens the connect dialog), the console model, the program's version, the logged-in user, the
// last recalled show and scene, and at the bottom the current mix, the scene sequence and the
// warning button. Apart from opening the connect dialog it only displays.
//
// The "Connection" button runs the program's one connect dialog, so that a connection error is
// shown once and the reconnect after a restart is served once; a host without that dialog gets one
// of the form's own on the first release.
//
// GUI thread. The connection manager, the user-profile manager, the show manager and the patch
// intermediate may signal from the message pump: every connection is automatic, so those slots
// run queued on the GUI thread.
#pragma once

#include "editor/remote/remoteconnectionmanager.h"
#include "net/core/vxtypes.h"
#include "ui/widgets/colouredwidget.h"

#include <QPointer>
#include <QString>
#include <memory>

class cRemoteConnectionDialog;
class cUIUserProfileManager;
class cWarningNotificationButtonWidget;

namespace Ui {
class cMiniHomeScreenForm;
}

class cMiniHomeScreenForm : public cColouredWidget
{
    Q_OBJECT
public:
    static constexpr int kPanelStyle = 3;
    static constexpr int kConnectSwitchStyle = 34;

    // `manager` defaults to the running connection manager; without one the form shows "Offline"
    // and the "Connection" button does nothing.
    explicit cMiniHomeScreenForm(QWidget* parent = nullptr, cRemoteConnectionManager* manager = nullptr);
    ~cMiniHomeScreenForm() override;

    Ui::cMiniHomeScreenForm* GetUi() const { return mUi.get(); }
    cWarningNotificationButtonWidget* GetWarningNotificationButton() const { return mWarningButton; }
    // The dialog a release of "Connection" runs, once made (the program's, made on its first
    // opening, else the form's own; may be null).
    cRemoteConnectionDialog* GetConnectionDialog() const;

public slots:
    // Runs the connect dialog modally; its result is not used.
    void ConnectionButtonPressed();
    void ConnectionStateChanged(cRemoteConnectionManager::eState state);
    // Fills the user, show and scene lines and follows their changes (once).
    void AllEnquiriesComplete();
    void CurrentUserChanged(UWORD id);
    void UserProfileChanged(UWORD id);
    // A recall of scene 0 leaves the last scene line as it is.
    void PatchRecalled(QString name, UWORD number);

private:
    void SetUpConnectionPanel();
    void SetUpSystemStatusPanel();
    void SetUpSouthPanel();
    void ShowCurrentUserName();

    std::unique_ptr<Ui::cMiniHomeScreenForm> mUi;
    QPointer<cRemoteConnectionManager> mManager;
    QPointer<cRemoteConnectionDialog> mOwnConnectionDialog;
    QPointer<cUIUserProfileManager> mUsers;
    cWarningNotificationButtonWidget* mWarningButton = nullptr;
    bool mFollowingEnquiries = false;
};
