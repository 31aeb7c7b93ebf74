// A multiband compressor display as the panels make it, without grid lines, on a black
// background, so that pixel probes see only the bands and curves.
#pragma once

#include "ui/constants/fontdescriptor.h"
#include "ui/fxgraphs/multibcompwidget.h"
#include "ui/meters/graphstyle.h"

#include <QFont>
#include <memory>

namespace vxmultibcomptest {

inline const sGraphStyleData& PlainStyle()
{
    static const sGraphStyleData kStyle(sFontDescriptor(QFont(QStringLiteral("DejaVu Sans"))), 0, 0, 0, 0,
                                        QColor(60, 60, 60), QColor(90, 90, 90), Qt::black, Qt::white);
    return kStyle;
}

inline const sGainFreqGraphLineData& NoLines()
{
    static const sGainFreqGraphLineData kLines(nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
    return kLines;
}

inline std::unique_ptr<cMultiBCompWidget> MakeDisplay(int bandLayout, int width, int height,
                                                      const char* meterName = "Test MultiBandComp4 1 Meter Netobject")
{
    auto display = std::make_unique<cMultiBCompWidget>(meterName, bandLayout, PlainStyle(), NoLines(), nullptr);
    display->resize(width, height);
    display->show(); // a hidden widget gets its resize (the layout) only when shown
    return display;
}

} // namespace vxmultibcomptest
