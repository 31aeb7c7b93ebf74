#include "net/services/connectionlinebound.h"

#include <algorithm>
#include <utility>
#include <vector>

QByteArray cConnectionLineBound::Summary(UWORD connection, quint64 count)
{
    return QByteArray::number(count) + (count == 1 ? " more line" : " more lines") + " from connection "
        + QByteArray::number(connection) + " not logged";
}

bool cConnectionLineBound::EndWindow(UWORD connection, const sWindow& window, QList<sSummary>& summaries)
{
    if (window.mLeftOut > 0)
        summaries.append(sSummary { Summary(connection, window.mLeftOut), window.mErrorLeftOut });
    return window.mRaised > static_cast<quint64>(kMaxLinesPerWindow);
}

bool cConnectionLineBound::Offer(UWORD connection, bool error, qint64 nowMs, QList<sSummary>& summaries)
{
    auto found = mConnections.find(connection);
    if (found == mConnections.end()) {
        found = mConnections.insert(connection, sWindow { nowMs });
    } else if (nowMs - found->mStartMs >= mWindowMs) {
        const bool muted = EndWindow(connection, *found, summaries);
        *found = sWindow { nowMs };
        found->mMuted = muted;
    }
    ++found->mRaised;
    if (!found->mMuted && found->mLogged < kMaxLinesPerWindow) {
        ++found->mLogged;
        return true;
    }
    ++found->mLeftOut;
    found->mErrorLeftOut = found->mErrorLeftOut || error;
    return false;
}

QList<cConnectionLineBound::sSummary> cConnectionLineBound::TakeFinished(qint64 nowMs, bool all)
{
    std::vector<std::pair<std::pair<qint64, UWORD>, sSummary>> finished;
    for (auto window = mConnections.begin(); window != mConnections.end();) {
        if (!all && nowMs - window->mStartMs < mWindowMs) {
            ++window;
            continue;
        }
        QList<sSummary> summary;
        const bool muted = EndWindow(window.key(), *window, summary);
        for (sSummary& line : summary)
            finished.emplace_back(std::pair(window->mStartMs, window.key()), std::move(line));
        if (muted && !all) {
            // Still flooding: the next window counts only, from now on.
            *window = sWindow { nowMs };
            window->mMuted = true;
            ++window;
        } else {
            window = mConnections.erase(window);
        }
    }
    std::sort(finished.begin(), finished.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<sSummary> lines;
    for (auto& [when, line] : finished)
        lines.append(std::move(line));
    return lines;
}
