// How well a widget's caption reads on what lies behind it: the contrast ratio (relative
// luminance, 1 to 21) between the caption's colour and the widget drawn without the caption,
// pixel by pixel under the pixels the caption paints; the ratio that nine in ten of those pixels
// reach (a caption half on a lamp and half on a dark face reads badly, however bright the lamp).
// A caption that paints nothing gives 0.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

namespace vxtest {

inline double RelativeLuminance(const QColor& colour)
{
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

inline double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `caption` is a child of `widget` drawn in `colour`; it is hidden for a moment to see the ground.
inline double CaptionContrast(QWidget* widget, QWidget* caption, const QColor& colour)
{
    const QImage with = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const bool shown = caption->isVisible();
    caption->hide();
    const QImage without = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    caption->setVisible(shown);
    std::vector<double> ratios;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            const QColor ground = without.pixelColor(x, y);
            if (std::abs(with.pixelColor(x, y).lightness() - ground.lightness()) >= 24)
                ratios.push_back(ContrastRatio(colour, ground));
        }
    if (ratios.empty())
        return 0;
    const auto tenth = ratios.begin() + std::ptrdiff_t(ratios.size() / 10);
    std::nth_element(ratios.begin(), tenth, ratios.end());
    return *tenth;
}

} // namespace vxtest
