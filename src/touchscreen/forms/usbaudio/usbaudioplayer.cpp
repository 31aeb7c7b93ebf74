#include "touchscreen/forms/usbaudio/usbaudioplayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

cUSBAudioPlayer::cUSBAudioPlayer(QObject* parent)
    : QObject(parent)
{
}

cUSBAudioPlayer::~cUSBAudioPlayer() = default;

cMultimediaUSBAudioPlayer::cMultimediaUSBAudioPlayer(QObject* parent)
    : cUSBAudioPlayer(parent)
    , mPlayer(new QMediaPlayer(this))
    , mOutput(new QAudioOutput(this))
{
    mPlayer->setAudioOutput(mOutput);
    connect(mPlayer, &QMediaPlayer::playbackStateChanged, this, &cMultimediaUSBAudioPlayer::FollowPlayer);
    connect(mPlayer, &QMediaPlayer::mediaStatusChanged, this, &cMultimediaUSBAudioPlayer::MediaStatusChanged);
    connect(mPlayer, &QMediaPlayer::errorOccurred, this, &cMultimediaUSBAudioPlayer::FollowPlayer);
    connect(mPlayer, &QMediaPlayer::positionChanged, this, &cMultimediaUSBAudioPlayer::PositionChanged);
    connect(mPlayer, &QMediaPlayer::durationChanged, this, &cUSBAudioPlayer::DurationChanged);
}

cMultimediaUSBAudioPlayer::~cMultimediaUSBAudioPlayer()
{
    mPlayer->disconnect(this);
}

void cMultimediaUSBAudioPlayer::SetCurrentSource(const QString& path)
{
    mQueued.clear();
    mSource = path;
    mLastTickSecond = -1;
    mAboutToFinishSent = false;
    mPlayer->setSource(path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path));
    FollowPlayer();
}

void cMultimediaUSBAudioPlayer::Play()
{
    mPlayer->play();
    FollowPlayer();
}

void cMultimediaUSBAudioPlayer::Pause()
{
    mPlayer->pause();
    FollowPlayer();
}

void cMultimediaUSBAudioPlayer::Stop()
{
    mPlayer->stop();
    mAboutToFinishSent = false;
    FollowPlayer();
}

qint64 cMultimediaUSBAudioPlayer::GetPosition() const
{
    return mPlayer->position();
}

qint64 cMultimediaUSBAudioPlayer::GetDuration() const
{
    return mPlayer->duration();
}

void cMultimediaUSBAudioPlayer::Seek(qint64 position)
{
    mPlayer->setPosition(position);
}

void cMultimediaUSBAudioPlayer::FollowPlayer()
{
    const QMediaPlayer::MediaStatus status = mPlayer->mediaStatus();
    eUSBAudioPlayState state = USB_AUDIO_STOPPED;
    if (mPlayer->error() != QMediaPlayer::NoError || status == QMediaPlayer::InvalidMedia) {
        state = USB_AUDIO_ERROR;
    } else {
        switch (mPlayer->playbackState()) {
        case QMediaPlayer::PlayingState:
            if (status == QMediaPlayer::LoadingMedia)
                state = USB_AUDIO_LOADING;
            else if (status == QMediaPlayer::StalledMedia || status == QMediaPlayer::BufferingMedia)
                state = USB_AUDIO_BUFFERING;
            else
                state = USB_AUDIO_PLAYING;
            break;
        case QMediaPlayer::PausedState:
            state = USB_AUDIO_PAUSED;
            break;
        case QMediaPlayer::StoppedState:
            state = USB_AUDIO_STOPPED;
            break;
        }
    }
    SetState(state);
}

void cMultimediaUSBAudioPlayer::SetState(eUSBAudioPlayState state)
{
    if (state == mState)
        return;
    const eUSBAudioPlayState old = mState;
    mState = state;
    emit StateChanged(state, old);
}

void cMultimediaUSBAudioPlayer::PositionChanged(qint64 position)
{
    const qint64 second = position / kTickIntervalMs;
    if (second != mLastTickSecond) {
        mLastTickSecond = second;
        emit Tick(position);
    }
    const qint64 duration = mPlayer->duration();
    if (!mAboutToFinishSent && duration > 0 && duration - position <= kAboutToFinishMs) {
        mAboutToFinishSent = true;
        emit AboutToFinish();
    }
}

void cMultimediaUSBAudioPlayer::MediaStatusChanged()
{
    if (mPlayer->mediaStatus() != QMediaPlayer::EndOfMedia) {
        FollowPlayer();
        return;
    }
    if (!mAboutToFinishSent) {
        mAboutToFinishSent = true;
        emit AboutToFinish();
    }
    // The queued file follows at once; without one the playback has finished.
    if (!mQueued.isEmpty()) {
        const QString next = mQueued;
        SetCurrentSource(next);
        Play();
        return;
    }
    FollowPlayer();
    emit Finished();
}
