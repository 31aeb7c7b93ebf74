// Keeps one place of the code from flooding the event log. The place of an error is where it was
// reported (the "\t(<file>:<line>)" the error reporter appends), or its whole text when it names
// none. Every error is logged, repeats and errors of other texts alike, up to kMaxErrorsPerPlace
// of one place within a window of `windowMs` that opens with the place's first error; the further
// errors of that place within the window are only counted, and when the window is over (the next
// error of the place after it, or TakeFinished) one line tells how many were left out, with the
// first of them. Ordinary work never reports that many errors from one place; a damaged file of
// many rows or a peer repeating a bad message does, and leaves the stored history in the log.
// Not thread-safe: the logger guards it.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>

class cRepeatedErrorFilter
{
public:
    static constexpr qint64 kDefaultWindowMs = 60000;
    // Errors of one place logged within a window.
    static constexpr int kMaxErrorsPerPlace = 32;
    // Places counted at once; an error of a further place is logged unfiltered.
    static constexpr int kMaxPlaces = 256;

    explicit cRepeatedErrorFilter(qint64 windowMs = kDefaultWindowMs) : mWindowMs(windowMs) {}
    void SetWindow(qint64 windowMs) { mWindowMs = windowMs; }

    // The lines to log for an error arriving at `nowMs`: the summary of its place's finished
    // window (when errors were left out), then the error itself; nothing when its place has
    // logged kMaxErrorsPerPlace errors in the present window.
    QList<QByteArray> Offer(const QByteArray& text, qint64 nowMs);
    // Ends the windows that have passed at `nowMs` (every window with `all`); their summaries, in
    // the order the windows opened.
    QList<QByteArray> TakeFinished(qint64 nowMs, bool all = false);
    // Forgets every window without a summary (the log was cleared).
    void Clear() { mPlaces.clear(); }

    // The reporting place ("\t(<file>:<line>)"), or the whole text when it names none.
    static QByteArray PlaceOf(const QByteArray& text);
    static QByteArray Summary(const QByteArray& firstLeftOut, quint64 count);

private:
    struct sPlace
    {
        qint64 mStartMs = 0;
        int mLogged = 0;
        quint64 mLeftOut = 0;
        QByteArray mFirstLeftOut;
    };

    qint64 mWindowMs;
    QHash<QByteArray, sPlace> mPlaces;
};
