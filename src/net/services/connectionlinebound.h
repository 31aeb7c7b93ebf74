// Keeps any one connection from pushing the history out of the event log. The lines raised while
// the program carries out a connection's write (the router's delivery of its messages and what
// follows from them, see cWriterScope) are that connection's, whichever place of the code raises
// them: up to kMaxLinesPerWindow of them are logged within a window of `windowMs` that opens with
// its first line; the further ones are only counted, and when the window is over (the
// connection's next line after it, or TakeFinished) one line "N more lines from connection C not
// logged" tells how many.
//
// A connection that raised more than the bound in a window keeps only counting through the next
// window, and so on while it goes on (one line a window in all); a window in which it raised no
// more than the bound gives it its bound again. What a connection has raised outlives it: a peer
// that connects again under the same id does not start afresh.
//
// Not thread-safe: the logger guards it.
#pragma once

#include "net/core/vxtypes.h"

#include <QByteArray>
#include <QHash>
#include <QList>

class cConnectionLineBound
{
public:
    static constexpr qint64 kDefaultWindowMs = 60000;
    // Lines of one connection logged within a window.
    static constexpr int kMaxLinesPerWindow = 200;

    // The line that tells what a finished window left out; an error when any line left out was one.
    struct sSummary
    {
        QByteArray mText;
        bool mError = false;

        bool operator==(const sSummary& other) const = default;
    };

    explicit cConnectionLineBound(qint64 windowMs = kDefaultWindowMs) : mWindowMs(windowMs) {}
    void SetWindow(qint64 windowMs) { mWindowMs = windowMs; }

    // Whether a line (an error or not) that connection `connection` raised at `nowMs` is logged.
    // The summary of the connection's finished window, when it left lines out, is appended to
    // `summaries` first.
    bool Offer(UWORD connection, bool error, qint64 nowMs, QList<sSummary>& summaries);
    // Ends the windows that have passed at `nowMs` (every window with `all`); their summaries, in
    // the order the windows opened.
    QList<sSummary> TakeFinished(qint64 nowMs, bool all = false);
    // Forgets every window without a summary (the log was cleared).
    void Clear() { mConnections.clear(); }

    static QByteArray Summary(UWORD connection, quint64 count);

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

    // Ends the connection's window: its summary (when lines were left out) to `summaries`. True
    // when the connection keeps counting only through its next window.
    static bool EndWindow(UWORD connection, const sWindow& window, QList<sSummary>& summaries);

    qint64 mWindowMs;
    QHash<UWORD, sWindow> mConnections;
};
