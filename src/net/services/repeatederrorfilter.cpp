#include "net/services/repeatederrorfilter.h"

QByteArray cRepeatedErrorFilter::KindOf(const QByteArray& text)
{
    const qsizetype place = text.lastIndexOf("\t(");
    return place >= 0 && text.endsWith(')') ? text.mid(place) : text;
}

QByteArray cRepeatedErrorFilter::Summary(const QByteArray& firstText, quint64 repeats)
{
    return "Error repeated " + QByteArray::number(repeats) + (repeats == 1 ? " more time: " : " more times: ")
        + firstText;
}

QList<QByteArray> cRepeatedErrorFilter::Offer(const QByteArray& text, qint64 nowMs)
{
    QList<QByteArray> lines;
    const QByteArray kind = KindOf(text);
    auto run = mRuns.find(kind);
    if (run != mRuns.end()) {
        if (nowMs - run->mStartMs < mWindowMs) {
            ++run->mRepeats;
            return lines;
        }
        if (run->mRepeats > 0)
            lines.append(Summary(run->mFirstText, run->mRepeats));
        *run = sRun { text, nowMs, 0 };
        lines.append(text);
        return lines;
    }
    if (mRuns.size() >= kMaxRuns)
        lines.append(TakeFinished(nowMs));
    if (mRuns.size() < kMaxRuns)
        mRuns.insert(kind, sRun { text, nowMs, 0 });
    lines.append(text);
    return lines;
}

QList<QByteArray> cRepeatedErrorFilter::TakeFinished(qint64 nowMs, bool all)
{
    QList<QByteArray> lines;
    for (auto run = mRuns.begin(); run != mRuns.end();) {
        if (all || nowMs - run->mStartMs >= mWindowMs) {
            if (run->mRepeats > 0)
                lines.append(Summary(run->mFirstText, run->mRepeats));
            run = mRuns.erase(run);
        } else {
            ++run;
        }
    }
    return lines;
}
