#include "net/files/userprofilemanager.h"

#include "net/core/connectionrights.h"
#include "net/core/errorreport.h"
#include "net/files/filemanager.h"
#include "net/files/storenotice.h"
#include "net/services/datafilenames.h"
#include "net/services/datafolders.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QStringConverter>
#include <QFileInfo>
#include <QTextStream>

namespace {

constexpr auto& kUserProfileManagerObjectName = sUserProfileManagerParameters::kObjectName;

// A name or comment goes on one line: a line break inside it would shift every later line.
QString UserProfileManagerLineText(const char* text)
{
    QString line = QString::fromLatin1(text);
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

} // namespace

cUserProfileManager::cUserProfileManager()
    : cNetObject(kUserProfileManagerObjectName, kNumberOfUsers, false, false)
{
    // The ten profiles are values: no events.
    MarkParameterKinds();
    mProfiles[kAdminUserId].MakeAdminProfile();

    const QString folder = GetUserProfilesFolder();
    // A link in place of the folder is removed itself: its target is someone else's folder and
    // is never emptied or written.
    const QString entry = QDir::cleanPath(folder);
    if (QFileInfo(entry).isSymLink()) {
        if (!QFile::remove(entry))
            VX_REPORT_ERROR("Unable to remove the link %s", entry.toLocal8Bit().constData());
    } else {
        RemoveAllButProfileFiles(folder);
    }

    // Every start begins with the default profiles. The folder then holds the ten default files
    // and nothing else; a file that already holds its default (the start before changed nothing)
    // is kept as it is rather than written and synced to disk again (WriteWholeFile).
    for (UWORD id = 0; id < kNumberOfUsers; ++id)
        StoreAndWriteDefault(id);
    for (UWORD id = 0; id < kNumberOfUsers; ++id)
        LoadUserProfile(id);
}

void cUserProfileManager::RemoveAllButProfileFiles(const QString& folder)
{
    QDir profiles(folder);
    if (!profiles.exists())
        return;
    QStringList keep;
    for (UWORD id = 0; id < kNumberOfUsers; ++id)
        keep << QFileInfo(GetUserProfileFileName(id)).fileName();
    bool removed = true;
    const QFileInfoList entries
        = profiles.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& info : entries) {
        const QString path = info.filePath();
        if (keep.contains(info.fileName()) && IsPlainFile(path))
            continue;
        if (info.isDir() && !info.isSymLink())
            removed = QDir(path).removeRecursively() && removed;
        else
            removed = QFile::remove(path) && removed;
    }
    if (!removed)
        VX_REPORT_ERROR("Unable to remove directory: %s", folder.toLocal8Bit().constData());
}

cUserProfileManager::~cUserProfileManager()
{
    Unregister();
}

QString cUserProfileManager::GetUserProfileFileName(UWORD id)
{
    QString name;
    if (id == kAdminUserId)
        name = QStringLiteral("Admin");
    else
        name = QString::fromLatin1(DataFileNames::kUserProfileName).arg(id + 1, 3, 10, QLatin1Char('0'));
    QString path = GetUserProfilesFolder() + name + QLatin1Char('.')
        + QString::fromLatin1(DataFileNames::kUserProfileExtension);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

cUserProfile cUserProfileManager::GetDefaultUserProfile(UWORD id)
{
    cUserProfile profile;
    if (id == kAdminUserId) {
        profile.MakeAdminProfile();
    } else {
        const QByteArray name = DataFileNames::UserProfileName(id + 1).toLatin1();
        profile.SetName(name.constData());
        profile.SetActive(false);
    }
    return profile;
}

void cUserProfileManager::SetUserProfile(const cUserProfile& profile, UWORD id)
{
    if (id >= kNumberOfUsers) {
        VX_REPORT_ERROR("Invalid User ID %d", static_cast<int>(id));
        return;
    }
    QMutexLocker locker(&mProfilesLock);
    if (id == kAdminUserId) {
        cUserProfile& admin = mProfiles[kAdminUserId];
        admin.SetPasswordHash(profile.GetPasswordHash());
        admin.SetLoginScene(profile.GetLoginScene());
        admin.SetComment(profile.GetComment());
    } else {
        mProfiles[id] = profile;
    }
}

cUserProfile cUserProfileManager::GetUserProfile(UWORD id) const
{
    if (id >= kNumberOfUsers) {
        VX_REPORT_ERROR("Invalid User ID %d", static_cast<int>(id));
        return cUserProfile();
    }
    QMutexLocker locker(&mProfilesLock);
    return mProfiles[id];
}

bool cUserProfileManager::ReadUserProfile(const QString& path, cUserProfile& profile)
{
    cFileManager* manager = cFileManager::Instance();
    cFile* file = manager->GetFile(sFileDef { path, false }, this);
    if (!file) {
        VX_REPORT_ERROR("User Profile file is NULL");
        return false;
    }

    QTextStream& stream = file->GetTextStream();
    stream.seek(0);
    bool ok = false;
    // Only the low byte of the number counts; text that is no number reads as 0.
    const UBYTE version = static_cast<UBYTE>(stream.readLine().toUInt(&ok) & 0xFF);
    if (version < 1 || version > kProfileFileVersion) {
        VX_REPORT_ERROR("Bad version number %d. User profile file is corrupt", static_cast<int>(version));
        manager->ReleaseFile(file, this);
        return false;
    }

    const QByteArray name = stream.readLine().left(cUserProfile::kMaxNameLength).toLatin1();
    profile.SetName(name.constData());

    const ULONG hash = stream.readLine().toUInt(&ok);
    profile.SetPasswordHash(ok ? hash : 0);

    const qlonglong active = stream.readLine().toLongLong(&ok);
    profile.SetActive(ok && active != 0);

    const QByteArray comment = stream.readLine().left(cUserProfile::kMaxCommentLength).toLatin1();
    profile.SetComment(comment.constData());

    const UWORD scene = stream.readLine().toUShort(&ok);
    profile.SetLoginScene(ok ? scene : 0);

    for (int i = 0; i < cUserProfile::kNumberOfPermissions; ++i) {
        const QString line = stream.readLine();
        bool granted = true;
        if (!line.isEmpty()) {
            const qlonglong value = line.toLongLong(&ok);
            granted = ok && value != 0;
        }
        profile.SetPermission(granted, static_cast<eUserPermissions>(i));
    }

    manager->ReleaseFile(file, this);
    return true;
}

QByteArray cUserProfileManager::ProfileFileContent(const cUserProfile& profile)
{
    QByteArray content;
    QTextStream out(&content, QIODevice::WriteOnly);
    out.setEncoding(QStringConverter::Latin1);
    out << static_cast<int>(kProfileFileVersion) << '\n';
    out << UserProfileManagerLineText(profile.GetName()) << '\n';
    out << profile.GetPasswordHash() << '\n';
    out << (profile.IsActive() ? 1 : 0) << '\n';
    out << UserProfileManagerLineText(profile.GetComment()) << '\n';
    out << profile.GetLoginScene() << '\n';
    for (int i = 0; i < cUserProfile::kNumberOfPermissions; ++i)
        out << (profile.HasPermission(static_cast<eUserPermissions>(i)) ? 1 : 0) << '\n';
    out.flush();
    return content;
}

bool cUserProfileManager::WriteUserProfile(const QString& path, const cUserProfile& profile)
{
    cFileManager* manager = cFileManager::Instance();
    cFile* file = manager->GetFile(sFileDef { path, false }, this);
    if (!file)
        return false;

    // The file keeps the previous profile when the disk does not take the new one (reported).
    const bool written = file->ReplaceContent(ProfileFileContent(profile));
    manager->ReleaseFile(file, this);
    return written;
}

void cUserProfileManager::ResetAdminProfile()
{
    QFile::remove(GetUserProfileFileName(kAdminUserId));
    VX_REPORT_EVENT("Admin User Profile reset");
}

void cUserProfileManager::StoreAndWriteDefault(UWORD id)
{
    const cUserProfile profile = GetDefaultUserProfile(id);
    WriteUserProfile(GetUserProfileFileName(id), profile);
    QMutexLocker locker(&mProfilesLock);
    mProfiles[id] = profile;
}

void cUserProfileManager::LoadUserProfile(UWORD id)
{
    cUserProfile profile;
    if (ReadUserProfile(GetUserProfileFileName(id), profile))
        SetUserProfile(profile, id);
    else
        StoreAndWriteDefault(id);
}

void cUserProfileManager::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method < kFirstProfileMethod || method >= kFirstProfileMethod + kNumberOfUsers) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const UWORD id = static_cast<UWORD>(method - kFirstProfileMethod);
    // Profiles (and with them the passwords and permissions) change only by the unit's link or
    // the administrator's login.
    if (!cConnectionRights::Instance().MayChange(message, kObjectName, cConnectionRights::kAdministratorOnly))
        return;

    if (message.GetLength() < cUserProfile::kMessageOverhead) {
        VX_REPORT_ERROR("User profile message for user %d too short: %u bytes", static_cast<int>(id),
                        static_cast<unsigned>(message.GetLength()));
        return;
    }
    cUserProfile profile;
    if (!profile.FromMessage(message))
        return;

    SetUserProfile(profile, id);
    const cUserProfile stored = GetUserProfile(id);
    if (!WriteUserProfile(GetUserProfileFileName(id), stored))
        cStoreNotice::Say(QStringLiteral("User Profile Not Stored"),
                          QStringLiteral("The user profile %1 could not be written to the disk (full or read only): "
                                         "the change is kept until the editor ends.")
                              .arg(QString::fromLatin1(stored.GetName())));

    // The subscribers hear what was stored (for the administrator, its kept name, active flag and
    // permissions); the sender only when that is not what it wrote.
    cVXNetMessage inform;
    stored.ToMessage(inform);
    inform.SetMethod(method);
    InformValue(inform, &message);
}

void cUserProfileManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod,
                                          cParameterMethod parameterMethod)
{
    if (parameterMethod < kFirstProfileMethod || parameterMethod >= kFirstProfileMethod + kNumberOfUsers) {
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
    const UWORD id = static_cast<UWORD>(parameterMethod - kFirstProfileMethod);
    cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, 0);
    GetUserProfile(id).ToMessage(reply);
    SendNetMessage(reply);
}
