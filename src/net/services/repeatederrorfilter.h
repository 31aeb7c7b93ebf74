// Keeps one kind of error from flooding the event log. The kind of an error is the place that
// reported it (the "\t(<file>:<line>)" the error reporter appends) together with its text, the
// counts and values in the text left out: "row 1 dropped" and "row 2 dropped" of one place are one
// kind, "an empty row" and "bad name or type" of that place are two. A number that says what
// happened stays: a hexadecimal one ("message 0x1000 ... refused" and "message 0x1001 ... refused"
// are two kinds) and one right after "method", "parameter" or "message". The first error of a kind is logged
// in full and opens a run of `windowMs`; errors of that kind within the run are only counted. When
// the run is over (the next error of the kind after the window, or TakeFinished), one line tells
// how many were left out, with the first one's text. One place keeps at most kMaxKindsPerPlace
// runs at once; errors of further kinds of that place within the window are counted together and
// summed up as errors of other texts.
// Not thread-safe: the logger guards it.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>

class cRepeatedErrorFilter
{
public:
    static constexpr qint64 kDefaultWindowMs = 60000;
    // Runs kept at once; an error of a further kind is logged unfiltered.
    static constexpr int kMaxRuns = 256;
    // Runs of one place kept at once (the rest of the place's kinds share one run).
    static constexpr int kMaxKindsPerPlace = 16;

    explicit cRepeatedErrorFilter(qint64 windowMs = kDefaultWindowMs) : mWindowMs(windowMs) {}
    void SetWindow(qint64 windowMs) { mWindowMs = windowMs; }

    // The lines to log for an error arriving at `nowMs`: the summary of the finished run of its
    // kind (when it had repeats), then the error itself; nothing when it repeats a running one.
    QList<QByteArray> Offer(const QByteArray& text, qint64 nowMs);
    // Ends the runs whose window has passed at `nowMs` (every run with `all`); their summaries.
    QList<QByteArray> TakeFinished(qint64 nowMs, bool all = false);
    // Forgets every run without a summary (the log was cleared).
    void Clear()
    {
        mRuns.clear();
        mKindsOfPlace.clear();
    }

    // The reporting place ("\t(<file>:<line>)"), or the whole text when it names none.
    static QByteArray PlaceOf(const QByteArray& text);
    // The place and the text with its counts and values left out.
    static QByteArray KindOf(const QByteArray& text);
    static QByteArray Summary(const QByteArray& firstText, quint64 repeats);
    static QByteArray OtherTextsSummary(const QByteArray& firstText, quint64 count);

private:
    struct sRun
    {
        QByteArray mFirstText;
        qint64 mStartMs = 0;
        quint64 mRepeats = 0;
        // The shared run of a place's further kinds (keyed by the place alone).
        bool mOtherTexts = false;
    };
    void Forget(const QByteArray& firstText, bool otherTexts);
    static QByteArray SummaryOf(const sRun& run);

    qint64 mWindowMs;
    QHash<QByteArray, sRun> mRuns;
    // Runs of each place (not counting the shared one).
    QHash<QByteArray, int> mKindsOfPlace;
};
