// Keeps the network from pushing the history out of the event log. The lines raised for a
// connection (sLineSource: while the program carries out its write, and on its own thread: made,
// greeted, ended) are bounded by where they come from, whichever place of the code raises them:
// - the link to the unit this program is connected to, per connection: up to kMaxLinesPerWindow
//   within a window of `windowMs` that opens with its first line;
// - any other host (a peer), by its address, all its connections together, the connections it
//   opened and closed before included: the window's bound too, and beyond it an allowance that
//   lasts: kMaxLinesPerHost lines at once, growing back by one line a window; and all peers
//   together an allowance of kMaxPeerLines at once, growing back by two lines a window. Up to
//   kMaxHosts hosts are kept apart; the lines of further hosts are bounded as those of one.
// The lines left out are only counted, and when a window is over (the source's next line after
// it, or TakeFinished) one line tells how many: "N more lines from connection C not logged",
// "... from host H ...", "... from other hosts ...".
//
// A source that raised more than the window's bound keeps only counting through the next window,
// and so on while it goes on (one line a window in all); a window in which it raised no more than
// the bound gives it the bound again. A peer that keeps to the bound of every window still gets
// no more than its allowance: one host, whatever it does, makes the log take kMaxLinesPerHost
// lines and then two a window (one its own, one the count of what was left out).
//
// Not thread-safe: the logger guards it.
#pragma once

#include "net/core/linesource.h"
#include "net/core/vxtypes.h"

#include <QByteArray>
#include <QHash>
#include <QList>

class cConnectionLineBound
{
public:
    static constexpr qint64 kDefaultWindowMs = 60000;
    // Lines of one source logged within a window.
    static constexpr int kMaxLinesPerWindow = 200;
    // A peer host's allowance at once, and all peers' together.
    static constexpr int kMaxLinesPerHost = 200;
    static constexpr int kMaxPeerLines = 400;
    // Peer hosts kept apart.
    static constexpr int kMaxHosts = 8;

    // The line that tells what a finished window left out; an error when any line left out was one.
    struct sSummary
    {
        QByteArray mText;
        bool mError = false;

        bool operator==(const sSummary& other) const = default;
    };

    explicit cConnectionLineBound(qint64 windowMs = kDefaultWindowMs);
    void SetWindow(qint64 windowMs) { mWindowMs = windowMs; }

    // Whether a line (an error or not) of `source` (not this program's own) raised at `nowMs` is
    // logged. The summary of the source's finished window, when it left lines out, is appended to
    // `summaries` first.
    bool Offer(const sLineSource& source, bool error, qint64 nowMs, QList<sSummary>& summaries);
    // Ends the windows that have passed at `nowMs` (every window with `all`); their summaries, in
    // the order the windows opened.
    QList<sSummary> TakeFinished(qint64 nowMs, bool all = false);
    // Forgets every window and allowance without a summary (the log was cleared).
    void Clear();

    // "N more line(s) from <who> not logged".
    static QByteArray Summary(const QByteArray& who, quint64 count);

private:
    struct sWindow
    {
        qint64 mStartMs = 0;
        // Lines raised, logged and left out in this window.
        quint64 mRaised = 0;
        int mLogged = 0;
        quint64 mLeftOut = 0;
        bool mErrorLeftOut = false;
        // Counting only: the window before raised more than the bound.
        bool mMuted = false;
    };
    // Lines that may be logged, growing back by `perWindow` a window up to `most`.
    struct sAllowance
    {
        int mLines = 0;
        qint64 mSinceMs = 0;

        // Grown back to `nowMs`; whether it is whole again.
        bool Grow(qint64 nowMs, qint64 windowMs, int perWindow, int most);
    };

    // Who a source's lines are told as: "connection C" for the unit link, "host H" for a peer kept
    // apart, "other hosts" for the rest; the host's allowance, for a peer.
    QByteArray Who(const sLineSource& source, qint64 nowMs, sAllowance*& allowance);
    // Ends a window: its summary (when lines were left out) to `summaries`. True when its source
    // keeps counting only through its next window.
    static bool EndWindow(const QByteArray& who, const sWindow& window, QList<sSummary>& summaries);

    qint64 mWindowMs;
    QHash<QByteArray, sWindow> mWindows;
    QHash<QByteArray, sAllowance> mHosts;
    sAllowance mPeers;
};
