// The file side of the USB audio page: the drive scan, the selected file's details, Delete and
// Rename.
#include "touchscreen/forms/usbaudio/usbaudiomanagerform.h"

#include "net/core/errorreport.h"
#include "net/files/filemanager.h"
#include "net/files/preferencesmanager.h"
#include "net/identity/diskutilities.h"
#include "net/services/datafolders.h"
#include "net/services/ownfiles.h"
#include "touchscreen/forms/usbaudio/usbaudioplayer.h"
#include "ui/keyboards/keyboardform.h"
#include "ui/constants/pageconstants.h"
#include "ui/framework/popupmessage.h"
#include "ui/lists/listboxwidget.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/styledpanel.h"
#include "ui_usbaudiomanagerform.h"

#include <QDir>
#include <QFile>

namespace {

constexpr UBYTE kFilesTitleHeight = 32;

} // namespace

QString cUSBAudioManagerForm::RecordFolder() const
{
    return DriveFolder() + GetUSBRecordFolder();
}

QString cUSBAudioManagerForm::PlaybackFolder() const
{
    return DriveFolder() + GetUSBPlaybackFolder();
}

void cUSBAudioManagerForm::MakePlaybackFolder()
{
    // Made from the drive, folder by folder, never through a link.
    QString refusal;
    // Failure is only reported: the refresh that follows in SelectedDisplayButtonChanged still
    // runs and lists whatever it can reach.
    if (MakeOwnFolder(PlaybackFolder(), &refusal))
        SyncFileSystem();
    else
        VX_REPORT_ERROR("USB playback folder not made: %s", qPrintable(refusal));
}

// The flags are tested in a fixed order, so "all" wins over "playback" and "playback" over
// "recorded" if more than one is set. Without preferences the whole drive is shown. No value means
// that no flag is set, which the refresh reports; an empty path is a different case and is passed
// over silently.
std::optional<QString> cUSBAudioManagerForm::ShownFolder() const
{
    if (mPreferences == nullptr || mPreferences->GetShowAllUSBAudioFiles())
        return DriveFolder();
    if (mPreferences->GetShowPlaybackUSBAudioFiles())
        return PlaybackFolder();
    if (mPreferences->GetShowRecordedUSBAudioFiles())
        return RecordFolder();
    return std::nullopt;
}

// Rebuilds the list from the drive. The rows of the widget, mFileListItems, mFileInfoList and
// mFileDetails share one index, so they are emptied together and filled in the same order.
void cUSBAudioManagerForm::RefreshUSBAudioFileList()
{
    // The widget lets go of its rows before the painters are deleted, as the form deletes them
    // itself and the widget must not be left pointing at them.
    mUi->mUSBAudioFilesList->RemoveAllItems();
    qDeleteAll(mFileListItems);
    mFileListItems.clear();
    mFileInfoList.clear();
    mFileDetails.clear();
    const bool present = cFileManager::Instance()->IsUSBPresent();
    if (present) {
        const std::optional<QString> root = ShownFolder();
        if (!root) {
            VX_REPORT_ERROR("Unhandled RefreshUSBAudioFileList");
        } else {
            // Kept because SelectedUSBAudioFileChanged cuts this root off the paths it shows.
            mListRootPath = *root;
            if (!mListRootPath.isEmpty())
                ScanFolder(mListRootPath, !QFile::exists(mServices.mCodecMarker));
        }
    }
    // The player's file keeps its row for Forward, Back and play-next when rows before it came or
    // went (the queued file, once play-next has moved on to it).
    const QString current =
        mPlayer->GetQueuedSource().isEmpty() ? mPlayer->GetCurrentSource() : mPlayer->GetQueuedSource();
    // If the player's file was in row 3 and a file above it has gone, the index becomes 2. With no
    // player file, or one that is no longer listed, the index stays as it was.
    for (qsizetype row = 0; !current.isEmpty() && row < mFileInfoList.size(); ++row) {
        if (mFileInfoList[row].absoluteFilePath() == current) {
            mCurrentTrackIndex = int(row);
            break;
        }
    }
    // One painter per scanned file, made once the scan is complete, so that a row number picks the
    // matching file in every list.
    for (const QFileInfo& file : std::as_const(mFileInfoList))
        mFileListItems.append(new cUSBAudioFileListWidgetPainter(file, this));
    for (cUSBAudioFileListWidgetPainter* item : std::as_const(mFileListItems))
        mUi->mUSBAudioFilesList->AddItem(item);
    mUi->mUSBAudioFilesList->UpdateList();
    mUi->mUSBAudioFilesPanel->SetTitle(present ? tr("USB Audio Files") : tr("USB - Unplugged"), kFilesTitleHeight,
                                       Qt::Horizontal, Qt::AlignHCenter);
    mUi->mUSBAudioFilesPanel->update();
}

// Walks the folder depth first and appends to the lists without clearing them; the caller empties
// them first. `compressed` adds mp3 and m4a to the wav and flac files and is handed down unchanged
// to the subfolders.
void cUSBAudioManagerForm::ScanFolder(const QString& path, bool compressed)
{
    // Each folder is reached from the drive without following a link, and links are not listed: what
    // is listed, played, removed or renamed lies on the drive, and a link back up the tree cannot make
    // the scan endless.
    QList<sOwnFolderEntry> entries;
    QString refusal;
    bool missing = false;
    // A folder that does not exist counts as empty and is not reported. Other refusals are
    // reported, and either way the files already found in other folders stay listed.
    if (!ListOwnFolder(path, &entries, &refusal, &missing)) {
        if (!missing)
            VX_REPORT_ERROR("USB audio files not listed: %s", qPrintable(refusal));
        return;
    }
    const QString folder = QDir::cleanPath(path) + QLatin1Char('/');
    const QString recording = GetRecordingFilePath();
    for (const sOwnFolderEntry& entry : std::as_const(entries)) {
        const QString entryPath = folder + entry.mName;
        if (entry.mKind == sOwnFolderEntry::eKind::Folder) {
            ScanFolder(entryPath, compressed);
            continue;
        }
        if (entry.mKind != sOwnFolderEntry::eKind::File)
            continue;
        // The suffix is the text after the last dot, so "take.1.wav" gives "wav". The comparison
        // is case-sensitive.
        const QString suffix = QFileInfo(entry.mName).suffix();
        const bool audio = suffix == QLatin1String("wav") || suffix == QLatin1String("flac")
                           || (compressed && (suffix == QLatin1String("mp3") || suffix == QLatin1String("m4a")));
        // The file being recorded is left out of the list for as long as the recording runs.
        if (audio && entryPath != recording) {
            // Both lists grow together, or the details shown would belong to another file.
            mFileInfoList.append(QFileInfo(entryPath));
            mFileDetails.append({ entry.mSize, entry.mModified });
        }
    }
}

void cUSBAudioManagerForm::SelectedDisplayButtonChanged(cSwitchWidget* button)
{
    if (mPreferences != nullptr) {
        const bool all = button == mShowAllFilesSwitch;
        const bool playback = button == mShowPlaybackFilesSwitch;
        const bool recorded = button == mShowRecordedFilesSwitch;
        // A switch that is none of the three changes neither the preferences nor the list.
        if (!all && !playback && !recorded)
            return;
        mPreferences->SetShowAllUSBAudioFiles(all);
        mPreferences->SetShowPlaybackUSBAudioFiles(playback);
        mPreferences->SetShowRecordedUSBAudioFiles(recorded);
        // Made before the refresh, so that the scan finds the folder on a drive that did not have
        // it yet.
        if (playback && cFileManager::Instance()->IsUSBPresent())
            MakePlaybackFolder();
    }
    RefreshUSBAudioFileList();
    mUi->mUSBAudioFilesList->SelectIndex(mCurrentTrackIndex - 1);
}

QString cUSBAudioManagerForm::SelectedFilePath() const
{
    const int index = mUi->mUSBAudioFilesList->GetSelectedIndex();
    // The index is checked against the scanned files, and an empty path tells the callers that
    // nothing usable is selected.
    if (index < 0 || index >= mFileInfoList.size())
        return QString();
    return mFileInfoList[index].absoluteFilePath();
}

void cUSBAudioManagerForm::SelectedUSBAudioFileChanged()
{
    Ui::cUSBAudioManagerForm& ui = *mUi;
    const int index = ui.mUSBAudioFilesList->GetSelectedIndex();
    const bool valid = index >= 0 && index < mFileInfoList.size();
    if (valid) {
        const QFileInfo& file = mFileInfoList[index];
        // Size and time as the scan found them on the drive.
        const sListedFileDetails& details = mFileDetails[index];
        // Shows the path relative to the scanned folder: with a root of 10 characters the text
        // starts at the eleventh.
        ui.mPlaybackFilePath->setText(tr("Path: ") + file.absoluteFilePath().mid(mListRootPath.size()));
        ui.mPlaybackFileSize->setText(tr("Size: ") + QString::number(details.mSize / 1024) + QLatin1Char(' ') +
                                      tr("KB"));
        // "AP" switches the hours to the 12-hour clock: 14:05:09 on 5 March 2024 reads "05.03.24
        // 02:05:09PM".
        ui.mPlaybackDateTime->setText(tr("Last Modified: ") +
                                      details.mModified.toString(QStringLiteral("dd.MM.yy  hh:mm:ssAP")));
    } else {
        ui.mPlaybackFilePath->setText(tr("Path: "));
        ui.mPlaybackFileSize->setText(tr("Size: "));
        ui.mPlaybackDateTime->setText(tr("Last Modified: "));
    }
    SetTransportEnabled(valid);
    SetFileButtonsEnabled(valid);
}

// Compares the paths as text, so `path` has to be spelled as the recorder and the player give
// theirs. The callers rule out an empty path first.
bool cUSBAudioManagerForm::IsFileInUse(const QString& path) const
{
    return path == GetRecordingFilePath() || path == GetPlayingFilePath();
}

// An empty result means either that nothing is selected or that the file is in use; in the second
// case the popup is already up, so callers just stop.
QString cUSBAudioManagerForm::SelectedFileToChange() const
{
    const QString path = SelectedFilePath();
    if (!path.isEmpty() && IsFileInUse(path)) {
        mFileInUsePopup->Display();
        return QString();
    }
    return path;
}

void cUSBAudioManagerForm::DeleteButtonPressed()
{
    // Remembered here for DeleteAskedFile, which runs once the question has been answered.
    mDeletePath = SelectedFileToChange();
    if (mDeletePath.isEmpty())
        return;
    mUi->mUSBAudioFilesList->PublicRequestDisconnection();
    mDeletePopup->Display();
}

void cUSBAudioManagerForm::DeleteAskedFile()
{
    // The file the question named: the selection may have moved on meanwhile (play-next moves it
    // when a track ends), and the file may have started playing.
    const QString path = mDeletePath;
    // Cleared before any check, so one question can remove at most one file and a repeated call
    // does nothing.
    mDeletePath.clear();
    if (path.isEmpty())
        return;
    if (IsFileInUse(path)) {
        mFileInUsePopup->Display();
        return;
    }
    // Removed from its folder as reached from the drive: a folder on the way swapped for a link
    // since the list was read is not followed.
    QString refusal;
    if (!RemoveOwnFile(path, &refusal)) {
        VX_REPORT_ERROR("Error Removing USB Audio File");
        VX_REPORT_TRACE("%s", qPrintable(refusal));
    }
    // Read again after a failed removal too, so the list shows what is really on the drive.
    RefreshUSBAudioFileList();
    mUi->mUSBAudioFilesList->SelectIndex(-1);
    UpdateDiskSpace(false);
}

// The pointer is taken by reference: the first use creates the keyboard in the caller's member and
// connects it once, and later uses only replace the text, so a result is not delivered twice.
void cUSBAudioManagerForm::OpenKeyboard(cKeyboardForm*& keyboard, const QString& text)
{
    if (keyboard == nullptr) {
        keyboard = new cKeyboardForm(text, kKeyboardButtonsApplyCancel, CHARSET_ALPHANUMERIC, kNameLength, this);
        connect(keyboard, &cKeyboardForm::KeyboardResult, this, &cUSBAudioManagerForm::KeyboardResult);
    } else {
        keyboard->SetText(text);
    }
    mUi->mUSBAudioFilesList->PublicRequestDisconnection();
    // A keyboard that is already open just gets the new text.
    if (!keyboard->IsOpen())
        keyboard->Open(kKeyboardRect, this, false);
}

void cUSBAudioManagerForm::ReNameButtonPressed()
{
    const QString path = SelectedFileToChange();
    if (path.isEmpty())
        return;
    mRenamePath = path;
    // Only the part before the first dot is offered for editing, "take" for "take.wav";
    // RenameSelectedFile puts the suffix back.
    OpenKeyboard(mRenameKeyboard, QFileInfo(path).baseName());
}

void cUSBAudioManagerForm::KeyboardResult(cKeyboardForm* keyboard, eMessageResult result)
{
    if (keyboard != nullptr && (keyboard == mRenameKeyboard || keyboard == mRecordKeyboard)) {
        // Result 0 accepts the text and result 2 closes the keyboard without using it. Which
        // keyboard sent it decides between renaming and recording.
        if (result == 0 && keyboard == mRenameKeyboard)
            RenameSelectedFile(keyboard->GetText());
        else if (result == 0)
            StartRecording(keyboard->GetText());
        else if (result == 2 && keyboard->IsOpen())
            keyboard->Close();
        // Giving up forgets the file; on acceptance RenameSelectedFile clears the path itself.
        if (result == 2 && keyboard == mRenameKeyboard)
            mRenamePath.clear();
    }
    UpdateTransportButtons();
}

// Refuses both kinds of slash and any double dot, so that the name joined to the folder still
// names an entry of that same folder. "a..b" is refused as well, while a single dot is allowed.
bool cUSBAudioManagerForm::IsSafeName(const QString& name)
{
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QLatin1String(".."));
}

void cUSBAudioManagerForm::RenameSelectedFile(QString name)
{
    if (mRenameKeyboard != nullptr && mRenameKeyboard->IsOpen())
        mRenameKeyboard->Close();
    // The file the keyboard was opened for, whatever is selected now.
    const QString path = mRenamePath;
    // Used up whatever happens next, so another try has to start from the Rename button.
    mRenamePath.clear();
    if (name.isEmpty() || path.isEmpty())
        return;
    if (IsFileInUse(path)) {
        mFileInUsePopup->Display();
        return;
    }
    if (!IsSafeName(name)) {
        mRenameErrorPopup->Display();
        return;
    }
    // For "take.wav", entering "my song" gives "my_song" here and "my_song.wav" below.
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    const QFileInfo file(path);
    // The file keeps its type: entering "take.mp3" for a wav file gives "take.mp3.wav".
    if (QFileInfo(name).suffix() != file.suffix())
        name += QLatin1Char('.') + file.suffix();
    // A name that comes out unchanged touches neither the drive nor the list.
    if (name != file.fileName()) {
        // Within its folder as reached from the drive (never through a link); a file of the new name
        // stays.
        QString refusal;
        if (!RenameOwnFile(path, file.absolutePath() + QLatin1Char('/') + name, false, &refusal)) {
            VX_REPORT_TRACE("USB audio file not renamed: %s", qPrintable(refusal));
            mRenameErrorPopup->Display();
        }
        SyncFileSystem();
        RefreshUSBAudioFileList();
    }
}
