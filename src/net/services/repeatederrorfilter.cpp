#include "net/services/repeatederrorfilter.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// The key of a place's shared run: no kind starts with this byte (texts hold no control bytes).
constexpr char kOtherTextsMark = '\x01';

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsHexDigit(char c)
{
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A hexadecimal number ("0x1002") starts at `at`: it names a method, a parameter or an address.
bool IsHexNumber(const QByteArray& text, qsizetype at)
{
    return text.at(at) == '0' && at + 2 < text.size() && (text.at(at + 1) == 'x' || text.at(at + 1) == 'X')
           && IsHexDigit(text.at(at + 2));
}

// The number at `at` comes right after the word "method", "parameter" or "message" (a colon and
// spaces between allowed): it names which one.
bool FollowsNamingWord(const QByteArray& text, qsizetype at)
{
    qsizetype end = at;
    while (end > 0 && (text.at(end - 1) == ' ' || text.at(end - 1) == ':'))
        --end;
    if (end == at)
        return false;
    for (const char* word : { "method", "parameter", "message" }) {
        const qsizetype length = qsizetype(std::strlen(word));
        if (end >= length && text.mid(end - length, length).compare(word, Qt::CaseInsensitive) == 0
            && (end == length || !std::isalpha(static_cast<unsigned char>(text.at(end - length - 1)))))
            return true;
    }
    return false;
}

} // namespace

QByteArray cRepeatedErrorFilter::PlaceOf(const QByteArray& text)
{
    const qsizetype place = text.lastIndexOf("\t(");
    return place >= 0 && text.endsWith(')') ? text.mid(place) : text;
}

QByteArray cRepeatedErrorFilter::KindOf(const QByteArray& text)
{
    const QByteArray place = PlaceOf(text);
    const QByteArray message = place.size() == text.size() ? text : text.left(text.size() - place.size());
    QByteArray kind = place;
    kind.reserve(place.size() + message.size() + 1);
    kind.append('\n');
    // Counts, sizes and values are left out; a number that names the method or parameter stays,
    // so that the refusals of two methods of one place are two kinds.
    for (qsizetype i = 0; i < message.size();) {
        const char c = message.at(i);
        const bool startsNumber = IsDigit(c) && (i == 0 || !IsDigit(message.at(i - 1)));
        if (!startsNumber) {
            kind.append(c);
            ++i;
            continue;
        }
        const bool hex = IsHexNumber(message, i);
        qsizetype end = hex ? i + 2 : i;
        while (end < message.size() && (hex ? IsHexDigit(message.at(end)) : IsDigit(message.at(end))))
            ++end;
        if (hex || FollowsNamingWord(message, i))
            kind.append(message.mid(i, end - i));
        else
            kind.append('#');
        i = end;
    }
    return kind;
}

QByteArray cRepeatedErrorFilter::Summary(const QByteArray& firstText, quint64 repeats)
{
    return "Error repeated " + QByteArray::number(repeats) + (repeats == 1 ? " more time: " : " more times: ")
        + firstText;
}

QByteArray cRepeatedErrorFilter::OtherTextsSummary(const QByteArray& firstText, quint64 count)
{
    return QByteArray::number(count) + (count == 1 ? " more error" : " more errors")
        + " of other texts from the same place left out, the first: " + firstText;
}

QByteArray cRepeatedErrorFilter::SummaryOf(const sRun& run)
{
    return run.mOtherTexts ? OtherTextsSummary(run.mFirstText, run.mRepeats) : Summary(run.mFirstText, run.mRepeats);
}

void cRepeatedErrorFilter::Forget(const QByteArray& firstText, bool otherTexts)
{
    if (otherTexts)
        return;
    auto kinds = mKindsOfPlace.find(PlaceOf(firstText));
    if (kinds != mKindsOfPlace.end() && --*kinds <= 0)
        mKindsOfPlace.erase(kinds);
}

QList<QByteArray> cRepeatedErrorFilter::Offer(const QByteArray& text, qint64 nowMs)
{
    QList<QByteArray> lines;
    QByteArray kind = KindOf(text);
    auto run = mRuns.find(kind);
    if (run == mRuns.end() && mKindsOfPlace.value(PlaceOf(text)) >= kMaxKindsPerPlace) {
        // The place has many kinds running: this one shares the place's run of other texts, which
        // logs nothing until its summary (the count and the first text).
        kind = kOtherTextsMark + PlaceOf(text);
        run = mRuns.find(kind);
        if (run == mRuns.end()) {
            if (mRuns.size() < kMaxRuns) {
                mRuns.insert(kind, sRun { text, nowMs, 1, true });
                return lines;
            }
            lines.append(text);
            return lines;
        }
    }
    if (run != mRuns.end()) {
        if (nowMs - run->mStartMs < mWindowMs) {
            ++run->mRepeats;
            return lines;
        }
        if (run->mRepeats > 0)
            lines.append(SummaryOf(*run));
        if (run->mOtherTexts) {
            // Over: the error starts a run of its own kind when the place has room again.
            mRuns.erase(run);
            lines.append(Offer(text, nowMs));
            return lines;
        }
        *run = sRun { text, nowMs, 0, false };
        lines.append(text);
        return lines;
    }
    if (mRuns.size() >= kMaxRuns)
        lines.append(TakeFinished(nowMs));
    if (mRuns.size() < kMaxRuns) {
        mRuns.insert(kind, sRun { text, nowMs, 0, false });
        mKindsOfPlace[PlaceOf(text)] += 1;
    }
    lines.append(text);
    return lines;
}

QList<QByteArray> cRepeatedErrorFilter::TakeFinished(qint64 nowMs, bool all)
{
    // The summaries in the order their runs started.
    std::vector<std::pair<qint64, QByteArray>> finished;
    for (auto run = mRuns.begin(); run != mRuns.end();) {
        if (all || nowMs - run->mStartMs >= mWindowMs) {
            if (run->mRepeats > 0)
                finished.emplace_back(run->mStartMs, SummaryOf(*run));
            Forget(run->mFirstText, run->mOtherTexts);
            run = mRuns.erase(run);
        } else {
            ++run;
        }
    }
    std::stable_sort(finished.begin(), finished.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first || (a.first == b.first && a.second < b.second); });
    QList<QByteArray> lines;
    for (auto& [start, line] : finished)
        lines.append(std::move(line));
    return lines;
}
