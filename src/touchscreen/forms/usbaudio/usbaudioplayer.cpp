/*
 * Plays one source at a time through a playback object made by a separately loaded module, and
 * turns its callbacks into the page's states and signals. SetCurrentSource opens the file and
 * hands the playback a path that names the open descriptor. The transport calls and status
 * callbacks then go through FollowPlayer, which works out the state afresh, and SetState passes on
 * only real changes. Position reports drive the tick and the near-end warning; the end of the
 * media either starts the queued file or raises Finished.
 */
#include "touchscreen/forms/usbaudio/usbaudioplayer.h"

#include "net/core/errorreport.h"
#include "net/services/ownfiles.h"
#include "touchscreen/forms/usbaudioplayback/usbaudioplayback.h"

#include <QCoreApplication>
#include <QLibrary>

#include <unistd.h>
#include <utility>

namespace {

// The playback module's make function, from beside the program or else from the build's own
// folder (test programs live elsewhere); null when neither loads (reported once).
tCreateUSBAudioPlayback PlaybackMaker()
{
    // Initialised once per process, so a failed load is remembered: later players get null without
    // another try or report.
    static const tCreateUSBAudioPlayback maker = []() -> tCreateUSBAudioPlayback {
        const QString name = QString::fromLatin1(kUSBAudioPlaybackModule);
        QStringList reasons;
        static QLibrary library; // loaded for the rest of the program's life
        for (const QString& folder : { QCoreApplication::applicationDirPath(), QStringLiteral(VX_USB_AUDIO_PLAYBACK_DIR) }) {
            library.setFileName(folder + QLatin1Char('/') + name);
            if (library.load()) {
                // A library that loads but lacks the function counts as a failure too, and the
                // next folder is tried.
                if (auto function = reinterpret_cast<tCreateUSBAudioPlayback>(library.resolve(kCreateUSBAudioPlaybackFunction)))
                    return function;
                library.unload();
            }
            reasons << library.errorString();
        }
        const QByteArray reason = reasons.join(QStringLiteral("; ")).toLocal8Bit();
        VX_REPORT_ERROR("USB audio playback is not possible: %s could not be loaded (%s)", kUSBAudioPlaybackModule,
                        reason.constData());
        return nullptr;
    }();
    return maker;
}

} // namespace

cUSBAudioPlayer::cUSBAudioPlayer(QObject* parent)
    : QObject(parent)
{
}

cUSBAudioPlayer::~cUSBAudioPlayer() = default;

cMultimediaUSBAudioPlayer::cMultimediaUSBAudioPlayer(QObject* parent)
    : cUSBAudioPlayer(parent)
{
    const tCreateUSBAudioPlayback make = PlaybackMaker();
    if (!make)
        return;
    cUSBAudioPlayback::sListener listener;
    listener.mStateChanged = [this] { FollowPlayer(); };
    listener.mStatusChanged = [this] { MediaStatusChanged(); };
    listener.mPositionChanged = [this](qint64 position) { PositionChanged(position); };
    listener.mDurationChanged = [this](qint64 duration) { emit DurationChanged(duration); };
    mPlayback.reset(make(listener));
}

// mPlayback is declared before the strings its callbacks use, so default destruction would free it
// after them; hence the explicit reset. It also comes before the close, while the descriptor it
// may be reading is still open.
cMultimediaUSBAudioPlayer::~cMultimediaUSBAudioPlayer()
{
    // The playback (and its calls back) goes before the rest of the player.
    mPlayback.reset();
    CloseSourceFile();
}

void cMultimediaUSBAudioPlayer::CloseSourceFile()
{
    if (mSourceFile >= 0)
        ::close(mSourceFile);
    mSourceFile = -1;
}

void cMultimediaUSBAudioPlayer::SetCurrentSource(const QString& path)
{
    // The queue goes first, so `path` must not refer to mQueued itself.
    mQueued.clear();
    mSource = path;
    // With -1 here even a first report at position 0 raises a tick.
    mLastTickSecond = -1;
    mAboutToFinishSent = false;
    // The file is opened here, without following a link on the way from the drive, and the media
    // player reads that open file. The one played before is closed once the player has let it go.
    const int previous = std::exchange(mSourceFile, -1);
    mSourceRefused = false;
    if (!path.isEmpty()) {
        QString refusal;
        bool missing = false;
        mSourceFile = OpenOwnFileDescriptor(path, eOwnFileAccess::Read, &refusal, &missing);
        // An empty path leaves this false, so having no source reads as stopped and not as an
        // error.
        mSourceRefused = mSourceFile < 0;
        // A link refused is said by the open itself.
        if (mSourceRefused && !missing && !IsOwnFileRefusal(errno))
            VX_REPORT_ERROR("USB audio file not played: %s", qPrintable(refusal));
    }
    // A refused file still sets an empty source, which makes the playback drop the previous one
    // before its descriptor is closed below.
    if (mPlayback)
        mPlayback->SetSource(mSourceFile >= 0 ? OwnFileDescriptorPath(mSourceFile) : QString());
    if (previous >= 0)
        ::close(previous);
    FollowPlayer();
}

void cMultimediaUSBAudioPlayer::Play()
{
    if (mPlayback)
        mPlayback->Play();
    FollowPlayer();
}

void cMultimediaUSBAudioPlayer::Pause()
{
    if (mPlayback)
        mPlayback->Pause();
    FollowPlayer();
}

void cMultimediaUSBAudioPlayer::Stop()
{
    if (mPlayback)
        mPlayback->Stop();
    // Playing the same source again after a stop can then raise the warning once more.
    mAboutToFinishSent = false;
    FollowPlayer();
}

qint64 cMultimediaUSBAudioPlayer::GetPosition() const
{
    return mPlayback ? mPlayback->GetPosition() : 0;
}

qint64 cMultimediaUSBAudioPlayer::GetDuration() const
{
    return mPlayback ? mPlayback->GetDuration() : 0;
}

void cMultimediaUSBAudioPlayer::Seek(qint64 position)
{
    if (mPlayback)
        mPlayback->Seek(position);
}

void cMultimediaUSBAudioPlayer::FollowPlayer()
{
    using eStatus = cUSBAudioPlayback::eStatus;
    eUSBAudioPlayState state = USB_AUDIO_STOPPED;
    if (!mPlayback || mSourceRefused) {
        // Nothing can play: a source is in error, no source is stopped.
        state = mSource.isEmpty() ? USB_AUDIO_STOPPED : USB_AUDIO_ERROR;
        SetState(state);
        return;
    }
    const eStatus status = mPlayback->GetStatus();
    // An error outranks whatever the playback says it is doing.
    if (mPlayback->HasError() || status == eStatus::InvalidMedia) {
        state = USB_AUDIO_ERROR;
    } else {
        switch (mPlayback->GetPlayback()) {
        case cUSBAudioPlayback::ePlayback::Playing:
            // Loading and buffering show only while playing; a paused source stays paused whatever
            // its media status.
            if (status == eStatus::Loading)
                state = USB_AUDIO_LOADING;
            else if (status == eStatus::Stalled || status == eStatus::Buffering)
                state = USB_AUDIO_BUFFERING;
            else
                state = USB_AUDIO_PLAYING;
            break;
        case cUSBAudioPlayback::ePlayback::Paused:
            state = USB_AUDIO_PAUSED;
            break;
        case cUSBAudioPlayback::ePlayback::Stopped:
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
    // Stored before the signal, so that a slot calling GetState sees the new state.
    mState = state;
    emit StateChanged(state, old);
}

void cMultimediaUSBAudioPlayer::PositionChanged(qint64 position)
{
    // Reports at 1200, 1900 and 2050 ms give seconds 1, 1 and 2, so the first and last tick. A
    // seek backwards ticks as well, since any different second counts.
    const qint64 second = position / kTickIntervalMs;
    if (second != mLastTickSecond) {
        mLastTickSecond = second;
        emit Tick(position);
    }
    const qint64 duration = GetDuration();
    // For a 180000 ms file the warning comes at the first report from 178000 ms on. A duration of
    // 0 raises none.
    if (!mAboutToFinishSent && duration > 0 && duration - position <= kAboutToFinishMs) {
        mAboutToFinishSent = true;
        emit AboutToFinish();
    }
}

void cMultimediaUSBAudioPlayer::MediaStatusChanged()
{
    if (!mPlayback || mPlayback->GetStatus() != cUSBAudioPlayback::eStatus::EndOfMedia) {
        FollowPlayer();
        return;
    }
    // The end can arrive without a report inside the last two seconds. Warning now, before mQueued
    // is read, still lets a directly connected slot enqueue the next file.
    if (!mAboutToFinishSent) {
        mAboutToFinishSent = true;
        emit AboutToFinish();
    }
    // The queued file follows at once; without one the playback has finished.
    if (!mQueued.isEmpty()) {
        // A copy, because SetCurrentSource clears mQueued before it stores the path.
        const QString next = mQueued;
        SetCurrentSource(next);
        Play();
        return;
    }
    // The state is brought up to date first, so receivers of Finished read the current one.
    FollowPlayer();
    emit Finished();
}
