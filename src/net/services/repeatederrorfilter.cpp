#include "net/services/repeatederrorfilter.h"

#include <algorithm>
#include <utility>
#include <vector>

QByteArray cRepeatedErrorFilter::PlaceOf(const QByteArray& text)
{
    const qsizetype place = text.lastIndexOf("\t(");
    return place >= 0 && text.endsWith(')') ? text.mid(place) : text;
}

QByteArray cRepeatedErrorFilter::Summary(const QByteArray& firstLeftOut, quint64 count)
{
    return QByteArray::number(count) + (count == 1 ? " more error" : " more errors")
        + " from the same place left out, the first: " + firstLeftOut;
}

QList<QByteArray> cRepeatedErrorFilter::Offer(const QByteArray& text, qint64 nowMs)
{
    QList<QByteArray> lines;
    const QByteArray place = PlaceOf(text);
    auto found = mPlaces.find(place);
    if (found != mPlaces.end() && nowMs - found->mStartMs >= mWindowMs) {
        if (found->mLeftOut > 0)
            lines.append(Summary(found->mFirstLeftOut, found->mLeftOut));
        mPlaces.erase(found);
        found = mPlaces.end();
    }
    if (found == mPlaces.end()) {
        if (mPlaces.size() >= kMaxPlaces)
            lines.append(TakeFinished(nowMs));
        if (mPlaces.size() < kMaxPlaces)
            mPlaces.insert(place, sPlace { nowMs, 1, 0, {} });
        lines.append(text);
        return lines;
    }
    if (found->mLogged < kMaxErrorsPerPlace) {
        ++found->mLogged;
        lines.append(text);
    } else if (found->mLeftOut++ == 0) {
        found->mFirstLeftOut = text;
    }
    return lines;
}

QList<QByteArray> cRepeatedErrorFilter::TakeFinished(qint64 nowMs, bool all)
{
    std::vector<std::pair<qint64, QByteArray>> finished;
    for (auto place = mPlaces.begin(); place != mPlaces.end();) {
        if (all || nowMs - place->mStartMs >= mWindowMs) {
            if (place->mLeftOut > 0)
                finished.emplace_back(place->mStartMs, Summary(place->mFirstLeftOut, place->mLeftOut));
            place = mPlaces.erase(place);
        } else {
            ++place;
        }
    }
    std::stable_sort(finished.begin(), finished.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first || (a.first == b.first && a.second < b.second); });
    QList<QByteArray> lines;
    for (auto& [start, line] : finished)
        lines.append(std::move(line));
    return lines;
}
