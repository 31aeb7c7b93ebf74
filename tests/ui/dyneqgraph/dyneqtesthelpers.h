// Helpers of the dynamic EQ graph tests: a graph with a plain style and grid, a driver that
// records dragged frequencies, and meter messages delivered on the test router.
#pragma once

#include "net/core/registryrouter.h"
#include "net/core/vxnetmessage.h"
#include "support/nettesthelpers.h"
#include "ui/constants/fontdescriptor.h"
#include "ui/dyneqgraph/dyneqmeternetobject.h"
#include "ui/dyneqgraph/dyneqwidget.h"

#include <QFont>
#include <memory>
#include <utility>
#include <vector>

namespace dyneqtest {

class cRecordingFreqDriver : public iDynEQFreqDriver
{
public:
    void FrequencyDraged(int band, UWORD frequency) override { mDragged.emplace_back(band, frequency); }
    std::vector<std::pair<int, UWORD>> mDragged;
};

inline sGraphStyleData MakeStyle()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    const sFontDescriptor descriptor(font);
    return sGraphStyleData(descriptor, 2, 3, 1, 2, QColor(60, 60, 60), QColor(120, 120, 120), Qt::black, Qt::white);
}

inline const sGainFreqGraphLineDataWithLegend& Lines()
{
    static const UWORD kFrequencies[] = { 15307, 25939, 41491, 52123 };
    static const int kGains[] = { -12, -6, 6, 12 };
    static const UWORD kMajorFrequencies[] = { 36707 };
    static const int kMajorGains[] = { 0 };
    static const sGainFreqGraphLineData kLineData(kFrequencies, kGains, kMajorFrequencies, kMajorGains, 4, 4, 1, 1);
    static const sGraphAxisLabel kFrequencyLabels[] = { { 15307, QStringLiteral("40") },
                                                        { 36707, QStringLiteral("1k") } };
    static const sGraphAxisLabel kGainLabels[] = { { 12, QStringLiteral("+12") }, { -12, QStringLiteral("-12") } };
    static const sGainFreqGraphLineDataWithLegend kLines(&kLineData, kFrequencyLabels, kGainLabels, 2, 2);
    return kLines;
}

// A graph of the given size, sized and painted once.
struct sGraph
{
    sGraph(int width, int height, const char* meterName = "Test DynEQ 1 Meter Netobject")
        : mWidget(&mDriver, meterName, MakeStyle(), Lines())
    {
        mWidget.resize(width, height);
        mWidget.grab();
    }
    cDynEQBand* Band(int band) const { return mWidget.GetBand(band); }
    cRecordingFreqDriver mDriver;
    cDynEQWidget mWidget;
};

// One band message as the repeater sends it: a big-endian signed word.
inline void SendBandValue(vxtest::cTestRuntime& runtime, cDynEQMeterNetObject* meter, int band, SWORD value)
{
    const auto word = static_cast<UWORD>(value);
    runtime.Post(vxtest::MakeMessage(meter->GetHandle(), UWORD(0x100 + band), { UBYTE(word >> 8), UBYTE(word & 0xFF) }));
    runtime.Drain();
}

} // namespace dyneqtest
