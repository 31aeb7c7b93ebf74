// The player behind the USB audio page: one current source, at most one queued file that follows
// it without a gap, play, pause and stop, a position tick every second while playing, a warning
// shortly before the current file ends and the end itself. States are the page's six player
// states (eUSBAudioPlayState: loading 0 to error 5).
//
// cUSBAudioPlayer is the interface the page talks to; cMultimediaUSBAudioPlayer plays through Qt
// Multimedia (a media player with an audio output) in the playback module it loads when first made
// (forms/usbaudioplayback). Without the module every source is in error, and the load's failure is
// reported once. A source is opened as the program's own files are (ownfiles.h: no link on the way
// from the drive is followed) and played from that open file; one that cannot be opened so is in
// error. Tests give the page a player of their own.
// GUI thread only.
#pragma once

#include "ui/toolbars/southtoolbar.h"

#include <QObject>
#include <QString>

#include <memory>

class cUSBAudioPlayback;

class cUSBAudioPlayer : public QObject
{
    Q_OBJECT

public:
    static constexpr int kTickIntervalMs = 1000;

    explicit cUSBAudioPlayer(QObject* parent = nullptr);
    ~cUSBAudioPlayer() override;

    // The absolute path of the current source; empty without one.
    virtual QString GetCurrentSource() const = 0;
    // Replaces the current source (and drops the queue); the player stops.
    virtual void SetCurrentSource(const QString& path) = 0;
    virtual void Enqueue(const QString& path) = 0;
    virtual void ClearQueue() = 0;
    virtual QString GetQueuedSource() const = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    virtual eUSBAudioPlayState GetState() const = 0;
    // Milliseconds from the start of the current source.
    virtual qint64 GetPosition() const = 0;
    virtual qint64 GetDuration() const = 0;
    virtual void Seek(qint64 position) = 0;

signals:
    void StateChanged(eUSBAudioPlayState state, eUSBAudioPlayState oldState);
    void Tick(qint64 position);
    void AboutToFinish();
    void Finished();
    void DurationChanged(qint64 duration);
};

class cMultimediaUSBAudioPlayer : public cUSBAudioPlayer
{
    Q_OBJECT

public:
    // How long before the end of a file AboutToFinish is raised.
    static constexpr qint64 kAboutToFinishMs = 2000;

    explicit cMultimediaUSBAudioPlayer(QObject* parent = nullptr);
    ~cMultimediaUSBAudioPlayer() override;

    QString GetCurrentSource() const override { return mSource; }
    void SetCurrentSource(const QString& path) override;
    void Enqueue(const QString& path) override { mQueued = path; }
    void ClearQueue() override { mQueued.clear(); }
    QString GetQueuedSource() const override { return mQueued; }
    void Play() override;
    void Pause() override;
    void Stop() override;
    eUSBAudioPlayState GetState() const override { return mState; }
    qint64 GetPosition() const override;
    qint64 GetDuration() const override;
    void Seek(qint64 position) override;

private:
    void FollowPlayer();
    void PositionChanged(qint64 position);
    void MediaStatusChanged();
    void SetState(eUSBAudioPlayState state);
    void CloseSourceFile();

    // Null when the playback module could not be loaded.
    std::unique_ptr<cUSBAudioPlayback> mPlayback;
    QString mSource;
    // The current source as opened (-1 without one, or when it could not be opened).
    int mSourceFile = -1;
    bool mSourceRefused = false;
    QString mQueued;
    eUSBAudioPlayState mState = USB_AUDIO_STOPPED;
    qint64 mLastTickSecond = -1;
    bool mAboutToFinishSent = false;
};
