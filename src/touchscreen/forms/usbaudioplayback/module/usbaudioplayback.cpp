/*
 * Puts a QMediaPlayer and its audio output behind the plain cUSBAudioPlayback interface. Commands
 * go straight to the player, and its signals come back through the listener's functions. The state
 * and status functions carry no values, so whoever receives them reads the new facts through
 * GetPlayback, GetStatus and HasError. Position and duration are passed along with their calls.
 */
#include "touchscreen/forms/usbaudioplayback/usbaudioplayback.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QObject>
#include <QUrl>

namespace {

class cMediaPlayback final : public cUSBAudioPlayback
{
public:
    explicit cMediaPlayback(const sListener& listener)
        : mListener(listener)
    {
        mPlayer.setAudioOutput(&mOutput);
        // State changes and errors share one listener function, so the receiver has to ask
        // HasError to tell them apart. The player is also the context object of each connection,
        // which lets the destructor cut them all with a single disconnect.
        QObject::connect(&mPlayer, &QMediaPlayer::playbackStateChanged, &mPlayer, [this] { Call(mListener.mStateChanged); });
        QObject::connect(&mPlayer, &QMediaPlayer::errorOccurred, &mPlayer, [this] { Call(mListener.mStateChanged); });
        QObject::connect(&mPlayer, &QMediaPlayer::mediaStatusChanged, &mPlayer, [this] { Call(mListener.mStatusChanged); });
        QObject::connect(&mPlayer, &QMediaPlayer::positionChanged, &mPlayer, [this](qint64 position) {
            if (mListener.mPositionChanged)
                mListener.mPositionChanged(position);
        });
        QObject::connect(&mPlayer, &QMediaPlayer::durationChanged, &mPlayer, [this](qint64 duration) {
            if (mListener.mDurationChanged)
                mListener.mDurationChanged(duration);
        });
    }

    // Nothing is called back while the player goes.
    ~cMediaPlayback() override { mPlayer.disconnect(&mPlayer); }

    void SetSource(const QString& path) override { mPlayer.setSource(path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path)); }
    void Play() override { mPlayer.play(); }
    void Pause() override { mPlayer.pause(); }
    void Stop() override { mPlayer.stop(); }
    qint64 GetPosition() const override { return mPlayer.position(); }
    qint64 GetDuration() const override { return mPlayer.duration(); }
    // Positions and durations are in milliseconds, as QMediaPlayer counts them: 90000 is a minute
    // and a half.
    void Seek(qint64 position) override { mPlayer.setPosition(position); }
    bool HasError() const override { return mPlayer.error() != QMediaPlayer::NoError; }

    eStatus GetStatus() const override
    {
        switch (mPlayer.mediaStatus()) {
        case QMediaPlayer::LoadingMedia:
            return eStatus::Loading;
        case QMediaPlayer::StalledMedia:
            return eStatus::Stalled;
        case QMediaPlayer::BufferingMedia:
            return eStatus::Buffering;
        case QMediaPlayer::EndOfMedia:
            return eStatus::EndOfMedia;
        case QMediaPlayer::InvalidMedia:
            return eStatus::InvalidMedia;
        // NoMedia, LoadedMedia and BufferedMedia end up here.
        default:
            return eStatus::Other;
        }
    }

    ePlayback GetPlayback() const override
    {
        switch (mPlayer.playbackState()) {
        case QMediaPlayer::PlayingState:
            return ePlayback::Playing;
        case QMediaPlayer::PausedState:
            return ePlayback::Paused;
        default:
            return ePlayback::Stopped;
        }
    }

private:
    static void Call(const std::function<void()>& function)
    {
        if (function)
            function();
    }

    // A copy, so the caller's struct may go after construction; whatever its functions capture
    // must outlive this object.
    sListener mListener;
    // Declared before the player so that it is destroyed after it: setAudioOutput takes no
    // ownership, and the player must not outlive its output.
    QAudioOutput mOutput;
    QMediaPlayer mPlayer;
};

} // namespace

// C linkage keeps the name unmangled, so it can be looked up as kCreateUSBAudioPlaybackFunction. A
// lookup by name checks no types: a change of signature here must be made in
// tCreateUSBAudioPlayback as well.
extern "C" Q_DECL_EXPORT cUSBAudioPlayback* vxCreateUSBAudioPlayback(const cUSBAudioPlayback::sListener& listener)
{
    return new cMediaPlayback(listener);
}
