// The "USB Audio" page of the Setup page's Audio group (console only): the audio files of the USB
// drive on the left with Delete and Rename, the player top right (back, stop, play, pause,
// forward, seek bar, position, the two USB playback sockets) and the recorder bottom right (record
// button, free space, elapsed and remaining time, status, the two USB record sockets with their
// meters). Its options menu holds play-next-track, repeat-current-track and which files are shown
// (all, the playback folder, the record folder).
//
// Playback goes through a cUSBAudioPlayer; recording runs the recorder program as a child process
// with the recording file's path as its only argument (never through a shell) and watches the
// drive's free space. The page reports its player state, recorder state and disk-space state to
// the south toolbar.
//
// Free space is counted in KiB: 187.5 KiB a second is 48 kHz 16-bit stereo, the reserve of 3750
// KiB is 20 s of it. The low and empty warnings are raised only while recording.
//
// Everything the page makes, opens, lists, removes or renames below the drive is reached from the
// drive folder without following a link, as the program's own files are (ownfiles.h): a folder of
// the drive swapped for a link between two probes of the file manager leads nowhere else. Links on
// the drive are not listed, so a link loop cannot hang the scan either. The page opens (makes or
// empties) the recording file itself and hands the recorder a path that names that open file, so
// that the recorder writes exactly there, whatever becomes of the folders meanwhile; the recording
// has begun once the recorder has written to it. Typed
// names (rename and record) lose their spaces to "_" and are refused when they hold a path
// separator or "..". A recorder that has not ended 30 s after it was asked to is killed; one that
// ends by itself ends the recording. Delete and Rename act on the file they were opened for.
//
// The drive, its folder and hot-plug come from the file manager; the preferences from the UI
// manager holder. Player, recorder program, codec marker, free space, clock and timer periods can
// be given (tests). GUI thread only.
#pragma once

#include "net/records/metertype.h"
#include "ui/framework/formbase.h"
#include "ui/tabs/usbaudiofilelistwidgetpainter.h"
#include "ui/toolbars/southtoolbar.h"

#include <QDateTime>
#include <QFileInfo>
#include <QList>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class cAudioRecievePoint;
class cAudioSendPoint;
class cKeyboardForm;
class cListboxControlDriverWrapper;
class cMeterWidget;
class cPopupMessage;
class cPreferencesManager;
class cRadioButtonContainer;
class cSouthToolbarContextMenu;
class cSouthToolbarHostInterface;
class cSwitchWidget;
class cUSBAudioPlayer;
class cDeviceStatusWidget;

namespace Ui {
class cUSBAudioManagerForm;
}

struct sUSBAudioManagerServices
{
    // Taken over by the page; null: the Qt Multimedia player.
    cUSBAudioPlayer* mPlayer = nullptr;
    QString mRecorderProgram = QStringLiteral("/home/ubuntu/Util/vx-arecord");
    // While this file exists, mp3 and m4a files are not listed.
    QString mCodecMarker = QStringLiteral("/home/ubuntu/.remove_codecs");
    // KiB free on the volume of a folder; null: the file system's.
    std::function<qint64(const QString&)> mFreeSpaceKiB;
    // Free part of the volume, 0 to 1; null: the file system's.
    std::function<float(const QString&)> mFreeFraction;
    // Null: the system clock.
    std::function<QDateTime()> mNow;
    // The touch-screen dialog; null: the page's window when it is the dialog.
    cSouthToolbarHostInterface* mHost = nullptr;
    // The device-status list that takes the low-space note; null: the home screen's surface list.
    cDeviceStatusWidget* mStatusList = nullptr;
    int mStartCheckMs = 100;
    int mRecordTickMs = 1000;
};

class cUSBAudioManagerForm : public cFormBase, public cUSBAudioFileStates
{
    Q_OBJECT

public:
    static constexpr int kStartChecks = 10;
    static constexpr int kDiskCheckTicks = 10;
    static constexpr int kLongestRecordingS = 10800;
    static constexpr qint64 kFreeSpaceReserve = 3750;
    static constexpr double kFreeSpacePerSecond = 187.5;
    static constexpr qint64 kLowThreshold = 56249;
    static constexpr qint64 kEmptyThreshold = 3749;
    static constexpr int kStopWaitMs = 30000;
    static constexpr int kNameLength = 15;

    explicit cUSBAudioManagerForm(QWidget* parent = nullptr, const sUSBAudioManagerServices& services = {});
    ~cUSBAudioManagerForm() override;

    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    // cUSBAudioFileStates: what the file rows show.
    QString GetRecordingFile() const override { return GetRecordingFilePath(); }
    QString GetPlayingFile() const override { return GetPlayingFilePath(); }
    QString GetPausedFile() const override { return GetPausedFilePath(); }
    QString GetRecordingFilePath() const;
    QString GetPlayingFilePath() const;
    QString GetPausedFilePath() const;

    // The meter point of a record source: the channel's main meter (its right-hand partner for the
    // right side of a stereo pair), (24, 0) and (25, 0) for utility sources 0 and 1, else none.
    static sMeterPoint GetSourceMeterPoint(const cAudioSendPoint* point);

    // Files.
    void RefreshUSBAudioFileList();
    // Renames the file that the rename keyboard was opened for (the selected file then).
    void RenameSelectedFile(QString name);
    const QList<QFileInfo>& GetFileInfoList() const { return mFileInfoList; }
    QString GetListRootPath() const { return mListRootPath; }

    // Recording.
    void StartRecording(QString name);
    void PerformRecord();
    // Stops the recorder without waiting for it; the page follows when it has ended.
    void StopRecording();
    void UpdateDiskSpace(bool notify);
    // The start check (until the file appears) and the recording tick; the page's timers call them.
    void RecordStartCheck();
    void RecordTick();
    bool IsRecording() const;
    QString GetRecordFilePath() const { return mRecordFilePath; }
    qint64 GetFreeSpace() const { return mFreeSpace; }
    eUSBAudioDiskSpace GetDiskSpaceState() const { return mDiskSpaceState; }

    // For tests and the editor's probes.
    Ui::cUSBAudioManagerForm* GetUi() const { return mUi.get(); }
    cUSBAudioPlayer* GetPlayer() const { return mPlayer; }
    QProcess* GetRecordProcess() const { return mRecordProcess; }
    cKeyboardForm* GetRenameKeyboard() const { return mRenameKeyboard; }
    cKeyboardForm* GetRecordKeyboard() const { return mRecordKeyboard; }
    cPopupMessage* GetDisplayedPopup() const;
    cSouthToolbarContextMenu* GetOptionsMenu() const { return mOptionsMenu; }
    cSwitchWidget* GetPlayNextTrackSwitch() const { return mPlayNextTrackSwitch; }
    cSwitchWidget* GetRepeatTrackSwitch() const { return mRepeatTrackSwitch; }
    cSwitchWidget* GetShowAllFilesSwitch() const { return mShowAllFilesSwitch; }
    cSwitchWidget* GetShowPlaybackFilesSwitch() const { return mShowPlaybackFilesSwitch; }
    cSwitchWidget* GetShowRecordedFilesSwitch() const { return mShowRecordedFilesSwitch; }
    int GetCurrentTrackIndex() const { return mCurrentTrackIndex; }

signals:
    void PlayingUSBAudioStateChange(eUSBAudioPlayState state);
    void RecordingUSBAudioStateChange(QProcess::ProcessState state);
    void RecordingUSBAudioDiskSpaceStateChange(eUSBAudioDiskSpace state);
    void UpdateList();

public slots:
    void BackButtonPressed();
    void StopButtonPressed();
    void PlayButtonPressed();
    void PauseButtonPressed();
    void ForwardButtonPressed();
    void RecordButtonPressed();
    void DeleteButtonPressed();
    void ReNameButtonPressed();
    void SelectedUSBAudioFileChanged();
    void USBHotplugChanged(bool present);
    void KeyboardResult(cKeyboardForm* keyboard, eMessageResult result);
    void PlayerStateChanged(eUSBAudioPlayState state, eUSBAudioPlayState oldState);
    void Tick(qint64 time);
    void PlaybackAboutToFinish();
    void PlaybackFinished();
    void AutoPlayNextTrackChanged(UBYTE value);
    void AutoRepeatCurrentTrackSwitchChanged(UBYTE value);
    void SelectedDisplayButtonChanged(cSwitchWidget* button);
    void PreferencesChanged();
    void LeftSendPointHasChanged(cAudioRecievePoint* point);
    void RightSendPointHasChanged(cAudioRecievePoint* point);
    void PlaybackAssignPressed();
    void RecordAssignPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void RecorderFinished();
    // A recording over: the state told, the file list refreshed (the file shows).
    void RecordingEnded();
    void SetupWidgets();
    void CreatePlayer();
    void CreateOptionsMenu();
    void SelectShownFilesOption();
    void MakeConnections();
    void CreatePopups();
    void SetupPlaybackDestination();
    void SetupRecordSource();
    void PlayTrack(int index);
    void EnqueueTrack(int index);
    void UpdateTransportButtons();
    void SetTransportEnabled(bool on);
    void SetFileButtonsEnabled(bool on);
    // `compressed`: mp3 and m4a files are listed (no codec marker; asked once per scan).
    void ScanFolder(const QString& path, bool compressed);
    QString SelectedFilePath() const;
    bool IsFileInUse(const QString& path) const;
    // The selected file's path; empty without one, or with the file-in-use popup while it is in use.
    QString SelectedFileToChange() const;
    void DeleteAskedFile();
    void OpenKeyboard(cKeyboardForm*& keyboard, const QString& text);
    void LinkSourceMeter(cMeterWidget* meter, cAudioRecievePoint* point);
    void AssignPressed();
    void KillTimer(int& id);
    void ReportDiskSpaceState(eUSBAudioDiskSpace state);
    // The folder the show-files preferences name; none when none is set.
    std::optional<QString> ShownFolder() const;
    QString DriveFolder() const;
    QString RecordFolder() const;
    QString PlaybackFolder() const;
    // Makes the playback folder (and the drive's folders above it) when missing.
    void MakePlaybackFolder();
    // Closes the recording file and its folder; `unused` removes the file when the recorder never
    // wrote to it (and it is still the one the page made).
    void CloseRecordFile(bool unused);
    QDateTime Now() const;
    static QString FormatTime(qint64 seconds);
    static bool IsSafeName(const QString& name);

    sUSBAudioManagerServices mServices;
    std::unique_ptr<Ui::cUSBAudioManagerForm> mUi;
    cPreferencesManager* mPreferences = nullptr;
    cUSBAudioPlayer* mPlayer = nullptr;
    int mCurrentTrackIndex = 0;
    QProcess* mRecordProcess = nullptr;
    QString mRecordFilePath;
    // While a recording runs or starts: the record folder and the recording file as the page opened
    // them (-1 otherwise).
    int mRecordFolder = -1;
    int mRecordFile = -1;
    QDateTime mRecordStartTime;
    qint64 mFreeSpace = 0;
    eUSBAudioDiskSpace mDiskSpaceState = USB_AUDIO_DISK_SPACE_OK;
    int mRecordStartTimerId = 0;
    // Counts recordings started; set while a stopped recorder is still ending.
    quint64 mRecordStarts = 0;
    bool mStoppingRecorder = false;
    int mRecordStartAttempts = 0;
    int mRecordTimerId = 0;
    int mRecordTickCount = 0;
    QList<QFileInfo> mFileInfoList;
    // Beside each entry of mFileInfoList: its size and time as the scan found them.
    struct sListedFileDetails
    {
        qint64 mSize = 0;
        QDateTime mModified;
    };
    QList<sListedFileDetails> mFileDetails;
    QList<cUSBAudioFileListWidgetPainter*> mFileListItems;
    QString mListRootPath;
    // The files that the delete question and the rename keyboard were opened for.
    QString mDeletePath;
    QString mRenamePath;
    bool mListFollowQueued = false;
    cKeyboardForm* mRenameKeyboard = nullptr;
    cKeyboardForm* mRecordKeyboard = nullptr;
    cPopupMessage* mRenameErrorPopup = nullptr;
    cPopupMessage* mDeletePopup = nullptr;
    cPopupMessage* mOverwritePopup = nullptr;
    cPopupMessage* mNoSpacePopup = nullptr;
    cPopupMessage* mFileInUsePopup = nullptr;
    cPopupMessage* mEmptyNamePopup = nullptr;
    QList<QPointer<cPopupMessage>> mPopups;
    cSouthToolbarContextMenu* mOptionsMenu = nullptr;
    cSwitchWidget* mPlayNextTrackSwitch = nullptr;
    cSwitchWidget* mRepeatTrackSwitch = nullptr;
    cSwitchWidget* mShowAllFilesSwitch = nullptr;
    cSwitchWidget* mShowPlaybackFilesSwitch = nullptr;
    cSwitchWidget* mShowRecordedFilesSwitch = nullptr;
    cRadioButtonContainer* mShowFilesGroup = nullptr;
    cListboxControlDriverWrapper* mListboxDriverWrapper = nullptr;
    cAudioRecievePoint* mLeftRecordPoint = nullptr;
    cAudioRecievePoint* mRightRecordPoint = nullptr;
};
