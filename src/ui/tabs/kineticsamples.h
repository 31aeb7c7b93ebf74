// The drag speeds a kinetic widget keeps for its fling: at most ten, newest first, and their
// weighted mean scaled to one fling tick. Each widget brings its own weights.
#pragma once

#include <QList>
#include <QPointF>
#include <array>

class cKineticSamples
{
public:
    static constexpr int kMaximumSamples = 10;
    using tWeights = std::array<double, kMaximumSamples>;

    void Clear() { mSamples.clear(); }
    // Puts the sample first and drops the oldest beyond ten.
    void Add(QPointF sample)
    {
        mSamples.prepend(sample);
        if (mSamples.size() > kMaximumSamples)
            mSamples.removeLast();
    }
    int Count() const { return static_cast<int>(mSamples.size()); }

    // The mean of the samples under the first Count() weights, times the tick in milliseconds;
    // (0, 0) without samples.
    QPointF Estimate(const tWeights& weights, int tickMs) const
    {
        if (mSamples.isEmpty())
            return QPointF(0, 0);
        QPointF sum;
        double weightSum = 0;
        for (int index = 0; index < Count(); ++index) {
            sum += mSamples[index] * weights[index];
            weightSum += weights[index];
        }
        return sum / weightSum * tickMs;
    }

private:
    QList<QPointF> mSamples;
};
