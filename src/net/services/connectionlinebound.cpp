/*
 * Decides line by line whether a network source may still write to the event log, and tells
 * afterwards how many lines it lost. Offer() names the source through Who(), opens or renews the
 * window kept under that name, then spends from the host's allowance and the one shared by peers;
 * the unit link has a window only. TakeFinished() closes the windows of sources that have fallen
 * silent and drops host entries no longer needed. Both end windows through EndWindow() and must be
 * given times of the same clock.
 */
#include "net/services/connectionlinebound.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Cannot clash with a host kept apart, whose key begins with "host ".
const QByteArray kOtherHosts = QByteArrayLiteral("other hosts");

} // namespace

cConnectionLineBound::cConnectionLineBound(qint64 windowMs)
    : mWindowMs(windowMs)
{
    Clear();
}

void cConnectionLineBound::Clear()
{
    mWindows.clear();
    mHosts.clear();
    // The start time 0 does no harm: the next Grow() moves a whole allowance's time to now before
    // a line is spent.
    mPeers = sAllowance { kMaxPeerLines, 0 };
}

QByteArray cConnectionLineBound::Summary(const QByteArray& who, quint64 count)
{
    return QByteArray::number(count) + (count == 1 ? " more line" : " more lines") + " from " + who + " not logged";
}

// Adds whole steps only and keeps the rest of the time for later. With a 60000 ms window and 2
// lines a window the step is 30000 ms: 75000 ms after mSinceMs an empty allowance gets 2 lines,
// and mSinceMs moves on by 60000, leaving 15000 ms towards the next line.
bool cConnectionLineBound::sAllowance::Grow(qint64 nowMs, qint64 windowMs, int perWindow, int most)
{
    const qint64 step = std::max<qint64>(1, windowMs / perWindow);
    if (mLines < most && nowMs - mSinceMs >= step) {
        const qint64 grown = (nowMs - mSinceMs) / step;
        mLines = static_cast<int>(std::min<qint64>(most, mLines + grown));
        mSinceMs += grown * step;
    }
    if (mLines < most)
        return false;
    // While whole, the time moves along, so growth counts from about the first line spent and idle
    // time is not saved up.
    mSinceMs = nowMs;
    return true;
}

// `allowance` points into mHosts, so it holds only until that table changes; Offer() uses it up
// before then. It stays null for the unit link.
QByteArray cConnectionLineBound::Who(const sLineSource& source, qint64 nowMs, sAllowance*& allowance)
{
    allowance = nullptr;
    if (source.mKind == sLineSource::eKind::UNIT_LINK)
        return "connection " + QByteArray::number(source.mConnection);
    QByteArray who = source.mHost.empty() ? kOtherHosts : "host " + QByteArray::fromStdString(source.mHost);
    if (who != kOtherHosts && !mHosts.contains(who)) {
        // The shared entry does not take one of the kMaxHosts places.
        const auto kept = [this] { return mHosts.size() - (mHosts.contains(kOtherHosts) ? 1 : 0); };
        if (kept() >= kMaxHosts) {
            // Room from the hosts whose allowance has grown whole again: they start afresh anyway.
            for (auto host = mHosts.begin(); host != mHosts.end();) {
                if (host.key() != kOtherHosts && host->Grow(nowMs, mWindowMs, 1, kMaxLinesPerHost))
                    host = mHosts.erase(host);
                else
                    ++host;
            }
        }
        if (kept() >= kMaxHosts)
            who = kOtherHosts;
    }
    auto found = mHosts.find(who);
    if (found == mHosts.end())
        found = mHosts.insert(who, sAllowance { kMaxLinesPerHost, nowMs });
    allowance = &*found;
    return who;
}

// The bound is judged by lines raised, not logged: 200 raised in a window frees the next one, 201
// mutes it.
bool cConnectionLineBound::EndWindow(const QByteArray& who, const sWindow& window, QList<sSummary>& summaries)
{
    if (window.mLeftOut > 0)
        summaries.append(sSummary { Summary(who, window.mLeftOut), window.mErrorLeftOut });
    return window.mRaised > static_cast<quint64>(kMaxLinesPerWindow);
}

bool cConnectionLineBound::Offer(const sLineSource& source, bool error, qint64 nowMs, QList<sSummary>& summaries)
{
    sAllowance* allowance = nullptr;
    const QByteArray who = Who(source, nowMs, allowance);
    auto found = mWindows.find(who);
    if (found == mWindows.end()) {
        found = mWindows.insert(who, sWindow { nowMs });
    } else if (nowMs - found->mStartMs >= mWindowMs) {
        // The old window must be ended before it is overwritten, as its counts make the summary
        // and the verdict for the next.
        const bool muted = EndWindow(who, *found, summaries);
        *found = sWindow { nowMs };
        found->mMuted = muted;
    }
    // Muted lines count too, which is what keeps a lasting flood muted.
    ++found->mRaised;
    bool logged = !found->mMuted && found->mLogged < kMaxLinesPerWindow;
    if (logged && allowance) {
        allowance->Grow(nowMs, mWindowMs, 1, kMaxLinesPerHost);
        mPeers.Grow(nowMs, mWindowMs, 2, kMaxPeerLines);
        // Both allowances must have a line left, and then both pay; a refused line costs neither.
        logged = allowance->mLines > 0 && mPeers.mLines > 0;
        if (logged) {
            --allowance->mLines;
            --mPeers.mLines;
        }
    }
    if (logged) {
        ++found->mLogged;
        return true;
    }
    ++found->mLeftOut;
    found->mErrorLeftOut = found->mErrorLeftOut || error;
    return false;
}

QList<cConnectionLineBound::sSummary> cConnectionLineBound::TakeFinished(qint64 nowMs, bool all)
{
    std::vector<std::pair<std::pair<qint64, QByteArray>, sSummary>> finished;
    for (auto window = mWindows.begin(); window != mWindows.end();) {
        if (!all && nowMs - window->mStartMs < mWindowMs) {
            ++window;
            continue;
        }
        QList<sSummary> summary;
        const bool muted = EndWindow(window.key(), *window, summary);
        for (sSummary& line : summary)
            finished.emplace_back(std::pair(window->mStartMs, window.key()), std::move(line));
        // If the source has gone quiet, this muted window ends with nothing raised, gives no
        // summary and is erased.
        if (muted && !all) {
            // Still flooding: the next window counts only, from now on.
            *window = sWindow { nowMs };
            window->mMuted = true;
            ++window;
        } else {
            window = mWindows.erase(window);
        }
    }
    // A host whose allowance has grown whole again starts afresh: it is forgotten.
    for (auto host = mHosts.begin(); host != mHosts.end();) {
        // Runs after the windows are ended, so a host whose window was just erased can go in the
        // same call. A host with an open window stays.
        if (!mWindows.contains(host.key()) && host->Grow(nowMs, mWindowMs, 1, kMaxLinesPerHost))
            host = mHosts.erase(host);
        else
            ++host;
    }
    // The hash has no useful order; windows opened at the same time are ordered by name.
    std::sort(finished.begin(), finished.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<sSummary> lines;
    for (auto& [when, line] : finished)
        lines.append(std::move(line));
    return lines;
}
