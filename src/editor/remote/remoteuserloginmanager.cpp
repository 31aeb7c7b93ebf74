/*
 * Fetches the unit's admin profile over a parameter link and checks a typed password against the
 * hash in it. CreateConnection queues the link, EntrypointMessage stores the profile that comes
 * back and emits AdminUserProfileReceived, and Authorise answers through AuthoriseResult, at once
 * or when the dialog finishes. Authorise has to follow the arrival of a profile, because until
 * then it compares with the blank one, whose empty password needs no dialog.
 */
#include "editor/remote/remoteuserloginmanager.h"

#include "editor/remote/remoteconnectiondialog.h"
#include "editor/remote/remotemessagehelpers.h"
#include "editor/remote/userlogindialog.h"
#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "net/records/passwordhash.h"

#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QMutexLocker>
#include <cstring>

cRemoteUserLoginManager::cRemoteUserLoginManager(QObject* parent)
    : QObject(parent)
    , cNetObject(kObjectName, 1, false, false)
{
    MarkParameterKinds();
    // Before a profile arrives: every permission, no name, the empty password (the blank
    // profile).
}

cRemoteUserLoginManager::~cRemoteUserLoginManager()
{
    // A dialog still open goes without a result.
    if (mDialog) {
        // Cuts off the finished handler first, so nothing the dialog emits while being deleted
        // reaches this half-destroyed object.
        mDialog->disconnect(this);
        delete mDialog;
    }
    cRegistryLocker locker;
    Unregister();
}

void cRemoteUserLoginManager::CreateConnection(const std::string& hostAddress, UBYTE unlink)
{
    sParameterLinkingCommand command;
    command.mSourceMethod = M_ADMIN_USER_PROFILE;
    command.mDestinationMethod = M_ADMIN_USER_PROFILE;
    RemoteCopyLinkPath(command.mSourcePath, hostAddress + "/" + kUserProfileManagerName,
                       "Source Path name truncated due to a possible buffer overflow");
    RemoteCopyLinkPath(command.mDestinationPath, GetObjectName(),
                       "Destination Path name truncated due to a possible buffer overflow");
    command.mSendCurrentValue = 1;
    command.mUnlink = unlink;
    RemoteQueueLinkCommand(command);
}

void cRemoteUserLoginManager::EntrypointMessage(cVXNetMessage& message)
{
    // No return here: the reply goes on to the base class below. A profile that arrives before
    // this reply is refused, as its source is not yet known.
    if (message.GetMethod() == M_OBJECT_ADD_TO_DELETE_LIST)
        mSources.Learn(message);
    if (message.GetMethod() != M_ADMIN_USER_PROFILE) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!mSources.Accept(mObjectName, "Admin user profile", message, false))
        return;
    // Parsed into a local, so a malformed message leaves the stored profile as it was.
    cUserProfile profile;
    if (!profile.FromMessage(message)) {
        VX_REPORT_ERROR("%s: Admin user profile of %u bytes dropped", mObjectName, message.GetLength());
        return;
    }
    {
        QMutexLocker locker(&mProfileLock);
        mAdminProfile = profile;
    }
    // Emitted after the lock is released, since a directly connected slot may call
    // GetAdminProfile, which takes the same lock.
    emit AdminUserProfileReceived();
}

cUserProfile cRemoteUserLoginManager::GetAdminProfile() const
{
    QMutexLocker locker(&mProfileLock);
    return mAdminProfile;
}

bool cRemoteUserLoginManager::HashTypedPassword(const QString& password, ULONG& hash)
{
    // The hash covers the Latin-1 bytes; another encoding would change it for accented letters.
    const QByteArray bytes = password.toLatin1();
    if (bytes.size() > kMaxPasswordLength) {
        VX_REPORT_ERROR("Password is too long!");
        return false;
    }
    hash = HashPassword(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return true;
}

void cRemoteUserLoginManager::Authorise()
{
    if (GetAdminProfile().GetPasswordHash() == GetBlankPasswordHash()) {
        emit AuthoriseResult(true);
        return;
    }

    if (mDialog) {
        mDialog->raise();
        return; // already asking
    }
    // Shown without an event loop of its own: each answer comes back through `finished`, and a
    // wrong password opens the dialog again. The dialog belongs to this object (deleted with it).
    auto* dialog = new cUserLoginDialog(nullptr);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->SetUserName(QString::fromLatin1(GetAdminProfile().GetName()));
    dialog->SetUserNameEnabled(false);
    dialog->ShowWrongCredential(false);
    mDialog = dialog;
    // Over the connect dialog the user pressed Connect in (it has no parent, so the window system
    // would place it anywhere).
    const QWidget* over = nullptr;
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<const cRemoteConnectionDialog*>(window) && window->isVisible())
            over = window;
    if (over) {
        // The size must be settled before centring: over a centre at x = 500, a dialog 300 wide
        // has its own centre at 149 and goes to 351.
        dialog->adjustSize();
        dialog->move(over->frameGeometry().center() - dialog->rect().center());
    }
    connect(dialog, &QDialog::finished, this, [this, dialog](int answer) {
        bool result = false;
        if (answer == QDialog::Accepted) {
            ULONG hash = 0;
            // An overlong password is treated like a wrong one. The dialog is reopened with
            // mDialog still set and this handler still connected, so the next answer comes here
            // again; the profile is read afresh each time.
            if (!HashTypedPassword(dialog->GetPassword(), hash) || hash != GetAdminProfile().GetPasswordHash()) {
                dialog->ShowWrongCredential(true);
                dialog->open();
                return;
            }
            dialog->ShowWrongCredential(false);
            result = true;
        }
        // Cleared before the signal, so a slot that calls Authorise again gets a new dialog.
        // Deletion is deferred because this runs inside the dialog's own signal.
        mDialog = nullptr;
        dialog->deleteLater();
        emit AuthoriseResult(result);
    });
    dialog->open();
}
