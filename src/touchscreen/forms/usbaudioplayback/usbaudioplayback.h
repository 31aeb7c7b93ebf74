// The USB audio page's playback through Qt Multimedia, in a module of its own
// (libvxusbaudioplayback.so) that the page's player loads when it is first made: linked to the
// program, Qt Multimedia and its twenty-odd libraries were loaded and bound at every start, before
// the first window. The module and the program share this header only: a class with no meta-object
// and one C function that makes it.
//
// GUI thread only; the listener's functions are called from the media player's signals.
#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

class cUSBAudioPlayback
{
public:
    // The media player's facts the page's states are made from (QMediaPlayer's own enums are not
    // part of the program).
    enum class eStatus { Other, Loading, Stalled, Buffering, EndOfMedia, InvalidMedia };
    enum class ePlayback { Stopped, Playing, Paused };

    struct sListener
    {
        // The playback state changed or an error occurred.
        std::function<void()> mStateChanged;
        std::function<void()> mStatusChanged;
        std::function<void(qint64 position)> mPositionChanged;
        std::function<void(qint64 duration)> mDurationChanged;
    };

    virtual ~cUSBAudioPlayback() = default;

    // An empty path clears the source.
    virtual void SetSource(const QString& path) = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    virtual qint64 GetPosition() const = 0;
    virtual qint64 GetDuration() const = 0;
    virtual void Seek(qint64 position) = 0;
    virtual bool HasError() const = 0;
    virtual eStatus GetStatus() const = 0;
    virtual ePlayback GetPlayback() const = 0;
};

// The module's file name, and the C function in it that makes a playback (owned by the caller).
inline constexpr char kUSBAudioPlaybackModule[] = "libvxusbaudioplayback.so";
inline constexpr char kCreateUSBAudioPlaybackFunction[] = "vxCreateUSBAudioPlayback";
using tCreateUSBAudioPlayback = cUSBAudioPlayback* (*)(const cUSBAudioPlayback::sListener& listener);
