// The record side of the USB audio page: the free-space watch and the recorder child process.
#include "touchscreen/forms/usbaudio/usbaudiomanagerform.h"

#include "net/core/errorreport.h"
#include "net/files/filemanager.h"
#include "net/identity/diskutilities.h"
#include "net/services/ownfiles.h"
#include "ui/keyboards/keyboardform.h"
#include "ui/devicestatus/devicestatuswidget.h"
#include "ui/framework/popupmessage.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchwidget.h"
#include "ui/toolbars/southtoolbarhostinterface.h"
#include "ui_usbaudiomanagerform.h"

#include <QFile>
#include <QProgressBar>
#include <QTimer>
#include <QTimerEvent>
#include <cmath>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The surface's list on the home screen, where the console's device notes go.
cDeviceStatusWidget* HomeScreenStatusList()
{
    const cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    return holder ? holder->GetSurfaceStatusList() : nullptr;
}

} // namespace

QDateTime cUSBAudioManagerForm::Now() const
{
    return mServices.mNow ? mServices.mNow() : QDateTime::currentDateTime();
}

void cUSBAudioManagerForm::KillTimer(int& id)
{
    if (id != 0)
        killTimer(id);
    id = 0;
}

bool cUSBAudioManagerForm::IsRecording() const
{
    return mRecordProcess != nullptr && mRecordProcess->state() != QProcess::NotRunning;
}

void cUSBAudioManagerForm::UpdateDiskSpace(bool notify)
{
    if (!cFileManager::Instance()->IsUSBPresent()) {
        mUi->mUSBFreeSpaceProgressBar->setValue(0);
        return;
    }
    const QString folder = DriveFolder();
    mFreeSpace = mServices.mFreeSpaceKiB ? mServices.mFreeSpaceKiB(folder) : GetFreeDiskSpace(folder) / 1024;
    if (notify) {
        eUSBAudioDiskSpace state = USB_AUDIO_DISK_SPACE_OK;
        if (mFreeSpace <= kEmptyThreshold)
            state = USB_AUDIO_DISK_SPACE_EMPTY;
        else if (mFreeSpace <= kLowThreshold)
            state = USB_AUDIO_DISK_SPACE_LOW;
        if (state != mDiskSpaceState)
            ReportDiskSpaceState(state);
    }
    const float fraction = mServices.mFreeFraction ? mServices.mFreeFraction(folder) : GetFreeDiskSpaceFraction(folder);
    mUi->mUSBFreeSpaceProgressBar->setValue(int(fraction * 100));
}

void cUSBAudioManagerForm::ReportDiskSpaceState(eUSBAudioDiskSpace state)
{
    mDiskSpaceState = state;
    switch (state) {
    case USB_AUDIO_DISK_SPACE_OK:
        mUi->mRecordTimeRemaining->setStyleSheet(QString());
        break;
    case USB_AUDIO_DISK_SPACE_LOW: {
        mUi->mRecordTimeRemaining->setStyleSheet(QStringLiteral("QLabel { color : red; }"));
        // A note in the device-status list; the dialog is told that a notification waits.
        if (cDeviceStatusWidget* list = mServices.mStatusList ? mServices.mStatusList : HomeScreenStatusList())
            list->AddNotification(QStringLiteral("USB Record - Disk Space Low"), DEVICE_STATUS_INFORMATION, false);
        QObject* dialog = window();
        if (dialog != nullptr && dialog != this &&
            dialog->metaObject()->indexOfSignal("NotificationReported()") >= 0)
            QMetaObject::invokeMethod(dialog, "NotificationReported");
        VX_REPORT_EVENT("USB Record - Disk Space Low");
        break;
    }
    case USB_AUDIO_DISK_SPACE_EMPTY:
        VX_REPORT_ERROR("USB Record - Disk Space Empty");
        break;
    }
    emit RecordingUSBAudioDiskSpaceStateChange(state);
}

void cUSBAudioManagerForm::RecordButtonPressed()
{
#ifndef Q_OS_LINUX
    VX_REPORT_ERROR("Record Support only on Linux");
    UpdateTransportButtons();
    return;
#else
    if (IsRecording() || mRecordStartTimerId != 0) {
        StopRecording();
    } else if (cFileManager::Instance()->IsUSBPresent()) {
        OpenKeyboard(mRecordKeyboard, QString());
    }
    UpdateTransportButtons();
#endif
}

void cUSBAudioManagerForm::StartRecording(QString name)
{
    if (mRecordKeyboard != nullptr && mRecordKeyboard->IsOpen())
        mRecordKeyboard->Close();
    if (name.isEmpty()) {
        mEmptyNamePopup->Display();
        return;
    }
    if (!IsSafeName(name)) {
        VX_REPORT_ERROR("USB Record name refused: %s", qPrintable(name));
        return;
    }
    // The drive may have gone while the name was typed: its folder is then the bare mount point,
    // where nothing is made.
    if (!cFileManager::Instance()->IsUSBPresent()) {
        VX_REPORT_ERROR("USB Key removed During Record");
        return;
    }
    // Only the typed name loses its spaces: a drive folder with a space in it stays as it is.
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    if (QFileInfo(name).suffix() != QLatin1String("wav"))
        name += QStringLiteral(".wav");
    const QString folder = RecordFolder();
    // Made from the drive, never through a link (a refusal is said by the walk; PerformRecord then
    // reports that nothing can be recorded).
    MakeOwnFolder(folder);
    mRecordFilePath = folder + name;
    if (OwnEntryKind(mRecordFilePath)) {
        mUi->mUSBAudioFilesList->PublicRequestDisconnection();
        mOverwritePopup->Display();
    } else {
        PerformRecord();
    }
}

void cUSBAudioManagerForm::PerformRecord()
{
    if (!QFile::exists(mServices.mRecorderProgram)) {
        VX_REPORT_ERROR("No Platform Record Support");
        return;
    }
    if (!cFileManager::Instance()->IsUSBPresent()) {
        VX_REPORT_ERROR("USB Key removed During Record");
        return;
    }
    if (mRecordProcess->state() != QProcess::NotRunning)
        return;
    // The page makes (or empties) the recording file itself, relative to the record folder as
    // reached from the drive, and the recorder writes into that open file: no link on the way, and
    // none put in place of a folder or the file meanwhile, can turn the recording elsewhere.
    CloseRecordFile(false);
    QString refusal;
    mRecordFolder = OpenOwnFolderDescriptor(QFileInfo(mRecordFilePath).path(), true, &refusal);
    if (mRecordFolder >= 0)
        mRecordFile = OpenOwnFileAt(mRecordFolder, mRecordFilePath, eOwnFileAccess::ReplaceInFolder, &refusal);
    if (mRecordFile < 0) {
        VX_REPORT_ERROR("File could not be recorded");
        VX_REPORT_TRACE("%s", qPrintable(refusal));
        CloseRecordFile(false);
        return;
    }
    mUi->mRecordingStatus->setText(tr("Recording: ") + QFileInfo(mRecordFilePath).fileName());
    // The program and its one argument, the path that names the open file, go to the process as
    // they are, never through a shell.
    ++mRecordStarts;
    HandOwnFileToChild(*mRecordProcess, mRecordFile);
    mRecordProcess->start(mServices.mRecorderProgram, { OwnFileDescriptorPath(mRecordFile) }, QIODevice::ReadWrite);
    mRecordStartAttempts = 0;
    KillTimer(mRecordStartTimerId);
    mRecordStartTimerId = startTimer(mServices.mStartCheckMs);
}

void cUSBAudioManagerForm::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != 0 && event->timerId() == mRecordStartTimerId)
        RecordStartCheck();
    else if (event->timerId() != 0 && event->timerId() == mRecordTimerId)
        RecordTick();
    else
        VX_REPORT_ERROR("Unknown Timer - Timer Event");
}

void cUSBAudioManagerForm::CloseRecordFile(bool unused)
{
    if (unused && mRecordFolder >= 0 && mRecordFile >= 0) {
        struct stat status {};
        if (::fstat(mRecordFile, &status) == 0 && status.st_size == 0)
            RemoveOwnFileAtIfSame(mRecordFolder, mRecordFilePath, mRecordFile);
    }
    for (int* descriptor : { &mRecordFile, &mRecordFolder }) {
        if (*descriptor >= 0)
            ::close(*descriptor);
        *descriptor = -1;
    }
}

void cUSBAudioManagerForm::RecordStartCheck()
{
    // The file is the page's from the start: the recording has begun once the recorder has written
    // to it (a recorder begins its file with the format's header).
    struct stat status {};
    if (mRecordFile >= 0 && ::fstat(mRecordFile, &status) == 0 && status.st_size > 0) {
        mRecordStartTime = Now();
        KillTimer(mRecordTimerId);
        mRecordTimerId = startTimer(mServices.mRecordTickMs);
        mRecordTickCount = 0;
        KillTimer(mRecordStartTimerId);
        UpdateTransportButtons();
        emit RecordingUSBAudioStateChange(QProcess::Running);
        return;
    }
    if (++mRecordStartAttempts >= kStartChecks) {
        VX_REPORT_ERROR("File could not be recorded");
        KillTimer(mRecordStartTimerId);
        // Nothing was recorded: the empty file the page made goes.
        CloseRecordFile(true);
        StopRecording();
    }
}


void cUSBAudioManagerForm::RecordTick()
{
    const qint64 elapsed = mRecordStartTime.secsTo(Now());
    const QString elapsedText = FormatTime(elapsed);
    mUi->mRecordingTime->setText(tr("Elapsed: ") + elapsedText);
    const QByteArray errors = mRecordProcess->readAllStandardError();
    if (errors.contains("overrun"))
        VX_REPORT_ERROR("USB Record Buffer Overrun Detected at %s", qPrintable(elapsedText));
    const qint64 bySpace = qint64(std::trunc(double(mFreeSpace - kFreeSpaceReserve) / kFreeSpacePerSecond));
    const qint64 remaining = qMin<qint64>(kLongestRecordingS - elapsed, bySpace);
    if (remaining < 1) {
        mUi->mRecordTimeRemaining->setText(tr("Remaining: ") + QStringLiteral("00:00:00"));
        StopRecording();
        return;
    }
    mUi->mRecordTimeRemaining->setText(tr("Remaining: ") + FormatTime(remaining));
    if (++mRecordTickCount >= kDiskCheckTicks) {
        mRecordTickCount = 0;
        UpdateDiskSpace(true);
        if (mDiskSpaceState == USB_AUDIO_DISK_SPACE_EMPTY) {
            StopRecording();
            mNoSpacePopup->Display();
            UpdateTransportButtons();
        }
    }
}

void cUSBAudioManagerForm::StopRecording()
{
    KillTimer(mRecordStartTimerId);
    KillTimer(mRecordTimerId);
    mUi->mRecordingStatus->clear();
    mUi->mRecordingTime->clear();
    mUi->mRecordTimeRemaining->clear();
    mUi->mStartStopRecording->SetState(0);
    if (mRecordProcess->state() == QProcess::NotRunning) {
        RecordingEnded();
        return;
    }
    // The recorder ends its file on the terminate; the page goes on once it has ended, without
    // waiting for it. A recorder that does not end in time is killed, so that nothing writes on
    // unseen (not a later recording of the same process).
    mStoppingRecorder = true;
    mRecordProcess->terminate();
    QTimer::singleShot(kStopWaitMs, this, [this, start = mRecordStarts] {
        if (start == mRecordStarts && mRecordProcess->state() != QProcess::NotRunning)
            mRecordProcess->kill();
    });
}

void cUSBAudioManagerForm::RecorderFinished()
{
    if (mStoppingRecorder) {
        mStoppingRecorder = false;
        RecordingEnded();
        return;
    }
    // The recorder ended without being asked (its device failed, it crashed): the recording is
    // over, so the timers, the labels, the Record button and the toolbar must not go on showing one.
    VX_REPORT_ERROR("USB Record ended by the recorder (exit code %d)", mRecordProcess->exitCode());
    StopRecording();
}

void cUSBAudioManagerForm::RecordingEnded()
{
    CloseRecordFile(false);
    emit RecordingUSBAudioStateChange(QProcess::NotRunning);
    UpdateTransportButtons();
    RefreshUSBAudioFileList();
}
