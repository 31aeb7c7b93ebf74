// What the USB audio page tests share: a player that only keeps its state, a touch-screen host that
// records what the page asks of it, recorder programs that stand in for the console's recorder,
// and the page over the audio test holder with a temporary USB drive, free space and clock of the
// test's choosing.
#pragma once

#include "touchscreen/forms/audio/audiotestfixture.h"
#include "net/files/filemanager.h"
#include "touchscreen/forms/usbaudio/usbaudiomanagerform.h"
#include "touchscreen/forms/usbaudio/usbaudioplayer.h"
#include "ui/devicestatus/devicestatuswidget.h"
#include "ui/framework/formholder.h"
#include "ui/toolbars/southtoolbarhostinterface.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace usbaudiotest {

class cFakeUSBAudioPlayer : public cUSBAudioPlayer
{
public:
    QString GetCurrentSource() const override { return mSource; }
    void SetCurrentSource(const QString& path) override
    {
        mCalls << QStringLiteral("source ") + QFileInfo(path).fileName();
        mSource = path;
        mQueued.clear();
        SetState(USB_AUDIO_STOPPED);
    }
    void Enqueue(const QString& path) override { mQueued = path; }
    void ClearQueue() override { mQueued.clear(); }
    QString GetQueuedSource() const override { return mQueued; }
    void Play() override
    {
        mCalls << QStringLiteral("play");
        if (!mSource.isEmpty())
            SetState(USB_AUDIO_PLAYING);
    }
    void Pause() override
    {
        mCalls << QStringLiteral("pause");
        if (mState == USB_AUDIO_PLAYING)
            SetState(USB_AUDIO_PAUSED);
    }
    void Stop() override
    {
        mCalls << QStringLiteral("stop");
        if (mState != USB_AUDIO_ERROR)
            SetState(USB_AUDIO_STOPPED);
    }
    eUSBAudioPlayState GetState() const override { return mState; }
    qint64 GetPosition() const override { return 0; }
    qint64 GetDuration() const override { return 0; }
    void Seek(qint64) override {}

    void SetState(eUSBAudioPlayState state)
    {
        if (state == mState)
            return;
        const eUSBAudioPlayState old = mState;
        mState = state;
        emit StateChanged(state, old);
    }

    QStringList mCalls;
    QString mSource;
    QString mQueued;
    eUSBAudioPlayState mState = USB_AUDIO_STOPPED;
};

class cRecordingHost : public cSouthToolbarHostInterface
{
public:
    int GetHostMode() const override { return 0; }
    bool IsHomeScreenVisible() const override { return false; }
    void HelpButtonPressed() override {}
    void TFTSwitchPressedFromUI(eTFTSwitchStates key) override { mCalls << QStringLiteral("key %1").arg(int(key)); }
    void SetScreenState(eScreenState state) override { mCalls << QStringLiteral("state %1").arg(int(state)); }

    QStringList mCalls;
};

// The page over the holder, with the drive plugged in (the file manager's probe sees it within a
// second).
struct sRig : audiotest::sHolder, audiotest::sModelObjects
{
    // The surface's device-status list (outlives the page).
    cDeviceStatusWidget mStatusList { QStringLiteral("Surface"), nullptr };
    sRig()
    {
        mDrive = mFolder.path() + QStringLiteral("/usb/");
        QDir().mkpath(mDrive);
        cFileManager::Instance()->SetUSBPaths(mDrive, mDrive);
        QTRY_VERIFY_WITH_TIMEOUT(cFileManager::Instance()->IsUSBPresent(), 5000);
        mNow = QDateTime(QDate(2026, 1, 2), QTime(10, 0, 0));
    }
    ~sRig()
    {
        mFormHolder.reset(); // deletes the page
        mPage = nullptr;
    }

    // A recorder: `body` is the shell script's text after the first line.
    QString Recorder(const QString& name, const QByteArray& body)
    {
        const QString path = mFolder.path() + QLatin1Char('/') + name;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write("#!/bin/sh\n" + body);
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    // Begins the recording file (with a header's first bytes) and reports an overrun, then waits to
    // be ended.
    QString WritingRecorder()
    {
        return Recorder(QStringLiteral("writer"), "printf RIFF > \"$1\"\necho overrun >&2\nexec sleep 60\n");
    }
    QString SilentRecorder() { return Recorder(QStringLiteral("silent"), "exec sleep 60\n"); }

    cUSBAudioManagerForm* Make(const QString& recorder = QString())
    {
        sUSBAudioManagerServices services;
        mPlayer = new cFakeUSBAudioPlayer;
        services.mPlayer = mPlayer;
        services.mRecorderProgram = recorder.isEmpty() ? mFolder.path() + QStringLiteral("/none") : recorder;
        services.mCodecMarker = mFolder.path() + QStringLiteral("/remove_codecs");
        services.mFreeSpaceKiB = [this](const QString&) { return mFree; };
        services.mFreeFraction = [](const QString&) { return 0.5f; };
        services.mNow = [this] { return mNow; };
        services.mHost = &mHost;
        services.mStatusList = &mStatusList;
        // The tests run the start check and the recording tick themselves.
        services.mStartCheckMs = 3600 * 1000;
        services.mRecordTickMs = 3600 * 1000;
        mPage = new cUSBAudioManagerForm(nullptr, services);
        // The holder hosts the page's popups and keyboards.
        mFormHolder = std::make_unique<cFormHolder>(nullptr, mPage);
        mFormHolder->setFixedSize(800, 600);
        mFormHolder->ActivateForm();
        Deliver();
        return mPage;
    }
    // The page over a drive holding a.wav to d.wav; null when a file could not be written.
    cUSBAudioManagerForm* MakeOverFourFiles()
    {
        for (const char* name : { "a.wav", "b.wav", "c.wav", "d.wav" })
            if (!Write(QString::fromLatin1(name)))
                return nullptr;
        return Make();
    }
    bool Write(const QString& relative, int bytes = 4)
    {
        const QString path = mDrive + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(QByteArray(bytes, 'x')) == bytes;
    }
    // The page on screen.
    bool Show()
    {
        mFormHolder->show();
        return QTest::qWaitForWindowExposed(mFormHolder.get());
    }
    QStringList Listed() const
    {
        QStringList names;
        for (const QFileInfo& file : mPage->GetFileInfoList())
            names << file.absoluteFilePath().mid(mDrive.size());
        return names;
    }

    QTemporaryDir mFolder;
    QString mDrive;
    qint64 mFree = 1000000;
    QDateTime mNow;
    cRecordingHost mHost;
    cFakeUSBAudioPlayer* mPlayer = nullptr;
    cUSBAudioManagerForm* mPage = nullptr;
    std::unique_ptr<cFormHolder> mFormHolder;
};

} // namespace usbaudiotest
