#include "net/files/sceneplaylistmanager.h"

#include "net/core/errorreport.h"
#include "net/files/filemanager.h"
#include "net/services/datafilenames.h"
#include "net/services/datafolders.h"
#include "net/services/ownfiles.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr char kScenePlaylistExtension[] = ".cue";
// A play list file holds at most 1 + 2 x 500 meaningful bytes; anything far beyond that is not a
// play list, and is not read whole into memory.
constexpr qint64 kScenePlaylistReadLimit = 1 << 20;

bool ScenePlaylistReadFile(const QString& path, QByteArray& bytes)
{
    QFile file;
    if (!OpenOwnFile(file, path, eOwnFileAccess::Read))
        return false;
    bytes = file.read(kScenePlaylistReadLimit);
    return true;
}

bool ScenePlaylistWriteFile(const QString& path, const QByteArray& bytes, QString* why = nullptr)
{
    CreateFolderForFile(path);
    QString reason;
    if (!WriteWholeFile(path, bytes, &reason)) {
        VX_REPORT_ERROR("Could not write play list file: %s - %s", path.toLocal8Bit().constData(),
                        reason.toLocal8Bit().constData());
        if (why)
            *why = reason;
        return false;
    }
    return true;
}

// A name handed over in the local 8-bit encoding, as paths are given to the system.
QString ScenePlaylistName(const char* name)
{
    return QFile::decodeName(name ? name : "");
}

void ScenePlaylistSay(QString* reason, const QString& text)
{
    if (reason)
        *reason = text;
}

} // namespace

cScenePlaylistManager::cScenePlaylistManager(QObject* parent)
    : QObject(parent)
{
    mPlaylist.fill(kEmptyEntry);
    ReloadPlaylist();
}

cScenePlaylistManager::~cScenePlaylistManager() = default;

QString cScenePlaylistManager::GetCuelistFile()
{
    return GetPatchesFolder() + QString::fromLatin1(DataFileNames::kCuelist);
}

bool cScenePlaylistManager::IsValidPlaylistName(const QString& name)
{
    // Only what would name another folder: dots inside a name ("Intro...", "Set 2..3") stay in it.
    return IsOwnFileName(name);
}

bool cScenePlaylistManager::IsPlaylistFileName(const QString& fileName)
{
    return IsValidPlaylistName(fileName) && !fileName.contains(QChar::ReplacementCharacter);
}

bool cScenePlaylistManager::CheckName(const QString& name)
{
    if (IsValidPlaylistName(name))
        return true;
    VX_REPORT_ERROR("Invalid play list name: \"%s\"", name.toLocal8Bit().constData());
    return false;
}

QByteArray cScenePlaylistManager::EncodePlaylist(const std::array<UWORD, kPlaylistLength>& playlist)
{
    QByteArray bytes;
    bytes.reserve(1 + 2 * kPlaylistLength);
    bytes.append(static_cast<char>(kFormatByte));
    for (UWORD entry : playlist) {
        if (entry == kEmptyEntry)
            continue;
        bytes.append(static_cast<char>(entry & 0xFF));
        bytes.append(static_cast<char>(entry >> 8));
    }
    return bytes;
}

bool cScenePlaylistManager::DecodePlaylist(const QByteArray& bytes, std::array<UWORD, kPlaylistLength>& playlist)
{
    playlist.fill(kEmptyEntry);
    if (bytes.isEmpty() || static_cast<UBYTE>(bytes.at(0)) != kFormatByte)
        return false;

    // Whole entries only: an odd last byte is half an entry and is dropped.
    std::size_t position = 0;
    for (qsizetype offset = 1; offset + 1 < bytes.size() && position < playlist.size(); offset += 2) {
        const UWORD entry = static_cast<UWORD>(static_cast<UBYTE>(bytes.at(offset))
                                               | (static_cast<UBYTE>(bytes.at(offset + 1)) << 8));
        if (entry <= kHighestSceneIndex)
            playlist[position++] = entry;
    }
    return true;
}

void cScenePlaylistManager::ReloadPlaylist()
{
    mPlaylist.fill(kEmptyEntry);
    const QString path = GetCuelistFile();
    QByteArray bytes;
    if (QFile::exists(path) && ScenePlaylistReadFile(path, bytes)) {
        if (!DecodePlaylist(bytes, mPlaylist))
            VX_REPORT_ERROR("Play list file is corrupt, the play list is empty: %s", path.toLocal8Bit().constData());
    }
    emit PlaylistChanged();
}

bool cScenePlaylistManager::SavePlaylist()
{
    return ScenePlaylistWriteFile(GetCuelistFile(), EncodePlaylist(mPlaylist));
}

void cScenePlaylistManager::CommitPlaylist()
{
    SavePlaylist();
    emit PlaylistChanged();
}

bool cScenePlaylistManager::SavePlaylistAs(const char* name, QString* reason)
{
    const QString playlistName = ScenePlaylistName(name);
    if (!CheckName(playlistName)) {
        ScenePlaylistSay(reason, QStringLiteral("\"%1\" cannot name a file: \".\" and \"..\" alone, \"/\", \"\\\" and "
                                                "control characters are not taken")
                                     .arg(playlistName));
        return false;
    }

    // The copy replaces the target only once it is complete; a list that cannot be read or written
    // leaves an existing target and the current name alone.
    const QString target = GetPatchesFolder() + playlistName + QLatin1String(kScenePlaylistExtension);
    QByteArray bytes;
    if (!ScenePlaylistReadFile(GetCuelistFile(), bytes)) {
        VX_REPORT_ERROR("Could not read the current play list; \"%s\" is not saved",
                        playlistName.toLocal8Bit().constData());
        ScenePlaylistSay(reason, QStringLiteral("the current cue list could not be read"));
        return false;
    }
    if (!ScenePlaylistWriteFile(target, bytes, reason))
        return false;

    mPlaylistName = playlistName;
    emit PlaylistChanged();
    return true;
}

bool cScenePlaylistManager::LoadPlaylist(const char* fileName)
{
    const QString file = ScenePlaylistName(fileName);
    if (!CheckName(file))
        return false;

    const QLatin1String extension(kScenePlaylistExtension);
    mPlaylistName = file.endsWith(extension, Qt::CaseSensitive) ? file.chopped(extension.size()) : file;

    const QString source = GetPatchesFolder() + file;
    QByteArray bytes;
    if (!QFile::exists(source) || !ScenePlaylistReadFile(source, bytes))
        return true;
    ScenePlaylistWriteFile(GetCuelistFile(), bytes);
    ReloadPlaylist();
    return true;
}

bool cScenePlaylistManager::DeletePlaylist(const char* fileName)
{
    const QString file = ScenePlaylistName(fileName);
    if (!CheckName(file))
        return false;

    // Removed from the patches folder as opened (a link on the way is not followed).
    RemoveOwnFile(GetPatchesFolder() + file);

    // The list's name is the file's without its ".cue", dots inside and all ("Set 2..3.cue" is
    // the list "Set 2..3", as a load names it).
    const QLatin1String extension(kScenePlaylistExtension);
    const QString baseName = file.endsWith(extension, Qt::CaseSensitive) ? file.chopped(extension.size()) : file;
    if (mPlaylistName == baseName) {
        mPlaylistName.clear();
        emit PlaylistChanged();
    }
    return true;
}

bool cScenePlaylistManager::DoesPlaylistExist(const QString& name) const
{
    if (!CheckName(name))
        return false;
    return QFile::exists(GetPatchesFolder() + name + QLatin1String(kScenePlaylistExtension));
}
