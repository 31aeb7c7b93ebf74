// The meter pixmaps of the graphics factory: gradients (level, stereo halves, three bands, solid
// and single-colour bars), scales with their labels, and gradients with their scales.
#include "net/core/errorreport.h"
#include "ui/constants/fonts.h"
#include "ui/graphics/graphicsfactory.h"
#include "ui/graphics/graphicsfactoryprivate.h"
#include "ui/utility/drawingutility.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <array>

using namespace graphicsfactory;

namespace {

// Fixed levels (1/256 dB) at which the level meter changes colour and the three-band meters
// change band.
constexpr int kPlus14Decibels = 3584;
// 3 * 256 = 768, just as 14 * 256 = 3584 above. For BAND_METER_ZERO_DB the lower change of band is
// at 0 instead.
constexpr int kPlus3Decibels = 768;

// The marks of a scale, in drawing order: level, text label and the label image of 7-pixel-wide
// scales (0 dB is a bar without label, drawn first).
struct sScaleMark
{
    // In 1/256 dB: 2560 is +10 dB and -15360 is -60 dB.
    int mLevel;
    // Written without a sign, so +10 and -10 dB share the text "10".
    const char* mText;
    // Used when the scale is exactly 7 pixels wide, in place of the text.
    const char* mImage;
};
constexpr std::array<sScaleMark, 5> kScaleMarks = { {
    { 2560, "10", ":/Meters/Meter_Scale_10_7x9.png" },
    { -2560, "10", ":/Meters/Meter_Scale_10_7x9.png" },
    { -5120, "20", ":/Meters/Meter_Scale_20_7x9.png" },
    { -10240, "40", ":/Meters/Meter_Scale_40_7x9.png" },
    { -15360, "60", ":/Meters/Meter_Scale_60_7x9.png" },
} };

// A level equal to a limit does not count, so a scale that ends at +10 dB has no mark on its very
// edge. Equal or reversed limits leave no marks at all.
bool StrictlyInside(int level, GAIN lower, GAIN upper)
{
    return level > lower && level < upper;
}

// The pixel offset of a level from the bottom of a meter, as the scale operations count it.
UWORD PixelsOf(int level, GAIN lower, GAIN upper, int height)
{
    // Callers subtract the result from the height to get a row, because rows count down from the
    // top.
    return static_cast<UWORD>(ScaleValueToPixels(level, lower, upper, height));
}

// The lit colours of the single-colour bars, bottom and top, and the alpha of their unlit form.
struct sBarColours
{
    // Goes to gradient position 0, which GetMeterGradient places at the top left corner; `mEnd`
    // goes to the bottom right.
    QColor mStart;
    QColor mEnd;
    int mUnlitAlpha;
};

// Yields nullopt for types drawn in another way. GetMeterGradient reads the result without testing
// it, so a new single-colour meter type needs its case here.
std::optional<sBarColours> BarColours(eWidgetType type)
{
    switch (type) {
    case RED_GRADIENT_METER:
    case RED_REDUCTION_METER:
        return sBarColours { QColor(180, 0, 0), QColor(255, 0, 0), 90 };
    case AMBER_GRADIENT_METER:
        return sBarColours { QColor(255, 190, 150), QColor(255, 255, 20), 60 };
    case PINK_GRADIENT_METER:
        return sBarColours { QColor(255, 80, 80), QColor(255, 100, 80), 60 };
    case GREY_GRADIENT_METER:
    case GREY_GRADIENT_METER_B:
    case GREY_REDUCTION_METER:
        return sBarColours { QColor(90, 90, 90), QColor(120, 120, 120), 90 };
    default:
        return std::nullopt;
    }
}

// Adds a stop only when its position lies inside the gradient.
void AddStop(QGradient* gradient, qreal position, const QColor& colour)
{
    // QGradient rejects positions outside 0 to 1 with a warning. A colour change that falls near
    // or past the end of a meter is simply left out.
    if (position >= 0 && position <= 1)
        gradient->setColorAt(position, colour);
}

// Three solid bands: top from row 0, middle below it, bottom from bottomStart; drawn, not kept.
QPixmap DrawThreeBands(QSize size, const QColor& bottom, const QColor& middle, const QColor& top, int topHeight,
                       int bottomStart, int middleHeight, int bottomHeight)
{
    // Starting from the bottom colour means that a meter whose upper bands have no height comes
    // out in one solid colour.
    QPixmap pixmap = FilledPixmap(size, bottom);
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    const int width = size.width();
    // A height of 0 means that the range does not reach the band.
    if (topHeight > 0)
        painter.fillRect(QRect(0, 0, width, topHeight), top);
    if (middleHeight > 0)
        painter.fillRect(QRect(0, topHeight, width, middleHeight), middle);
    if (bottomHeight > 0)
        painter.fillRect(QRect(0, bottomStart, width, bottomHeight), bottom);
    return pixmap;
}

// The gradient look and the scale look of a scaled meter's graphics type; nullopt for a type
// that is not a scaled one.
std::optional<std::pair<eGraphicsType, eGraphicsType>> ScaledLooks(eGraphicsType graphicsType)
{
    switch (graphicsType) {
    case GRAPHICS_SCALED_LIT:
        return std::pair { GRAPHICS_LIT, GRAPHICS_SCALE_LABELLED };
    case GRAPHICS_SCALED_LIT_TICKS:
        return std::pair { GRAPHICS_LIT, GRAPHICS_SCALE_TICKS };
    case GRAPHICS_SCALED_UNLIT:
        return std::pair { GRAPHICS_UNLIT, GRAPHICS_SCALE_LABELLED };
    case GRAPHICS_SCALED_UNLIT_TICKS:
        return std::pair { GRAPHICS_UNLIT, GRAPHICS_SCALE_TICKS };
    default:
        return std::nullopt;
    }
}

// An unknown type is reported but still gets a drawing, unlit with ticks. The callers run this
// inside their cached drawing, so the report comes when the picture is first made and not at each
// look-up.
std::pair<eGraphicsType, eGraphicsType> ScaledLooksOrReport(eGraphicsType graphicsType)
{
    if (const auto looks = ScaledLooks(graphicsType))
        return *looks;
    VX_REPORT_ERROR("Unhandled GraphicsType = %d", static_cast<int>(graphicsType));
    return { GRAPHICS_UNLIT, GRAPHICS_SCALE_TICKS };
}

// The gradient with the scale drawn over it.
QPixmap Compose(QSize size, const QPixmap& gradient, const QPixmap& scale)
{
    QPixmap pixmap = FilledPixmap(size);
    QPainter painter(&pixmap);
    // The scale must come second: its pixmap is transparent except for the marks, which darken the
    // gradient beneath them.
    painter.drawPixmap(0, 0, gradient);
    painter.drawPixmap(0, 0, scale);
    return pixmap;
}

// Both stereo operations test this before drawing, because they treat whatever is not the left
// side as the right one.
bool IsStereoSide(eStereoMeterSubType side)
{
    return side == LEFT_CHANNEL_METER || side == RIGHT_CHANNEL_METER;
}

} // namespace

QPixmap cGraphicsFactory::GetMeterGradient(QSize size, GAIN lower, GAIN upper, eWidgetType type, eGraphicsType look)
{
    // Handed on before a key is built, so these meters are cached once, under the three-band
    // operation.
    if (type == BAND_METER || type == BAND_METER_ZERO_DB)
        return GetThreeBandMeterGradient(size, lower, upper, type, look);
    // The lower limit is filed beside the span because equal spans can put the colours elsewhere:
    // -60 to +20 dB and -80 to 0 dB both span 80.
    const sGraphicsCacheKey key { OPERATION_METER_GRADIENT, size.width(), size.height(), type, SpanInDecibels(lower, upper), look, lower };
    return Cached(key, [&]() -> std::optional<QPixmap> {
        const bool unlit = look == GRAPHICS_UNLIT;
        // The two solid meters need neither range nor outline and return before any gradient is
        // set up.
        if (type == GREEN_METER)
            return FilledPixmap(size, unlit ? QColor(0, 112, 0) : QColor(0, 255, 0));
        if (type == RED_METER)
            return FilledPixmap(size, unlit ? QColor(112, 0, 0) : QColor(255, 0, 0));
        // Has to come before BarColours is read. Returning nullopt makes Cached hand out a null
        // pixmap and store nothing, so the error is reported again on the next call.
        if (type < 0 || type > kLastMeterWidgetType) {
            VX_REPORT_ERROR("cGraphicsFactory: trying to get a meter gradient for a non meter-type widget!");
            return std::nullopt;
        }
        const int width = size.width();
        const int height = size.height();
        // The gradient runs from corner to corner, so on a tall, narrow meter the colours change
        // almost straight down with a slight tilt.
        QLinearGradient gradient(0, 0, width, height);
        if (type == LEVEL_METER || type == STEREO_LEVEL_METER) {
            // The unlit look uses the same colours at low alpha over black: red at 60 comes out as
            // about (60, 0, 0).
            const int alpha = unlit ? 60 : 255;
            const QColor red(255, 0, 0, alpha);
            const QColor yellow(255, 255, 0, alpha);
            const QColor green(0, 255, 0, alpha);
            // Positions from the top of the +14 dB and +3 dB levels.
            const float r14 = height > 0 ? static_cast<float>(ScaleValueToPixels(kPlus14Decibels, lower, upper, height)) / height : 0;
            // Offsets count from the bottom while gradient positions count from the top, hence the
            // 1 - r below. The test for the height avoids a division by zero.
            const float r3 = height > 0 ? static_cast<float>(ScaleValueToPixels(kPlus3Decibels, lower, upper, height)) / height : 0;
            const float p14 = 1 - r14;
            const float p3 = 1 - r3;
            AddStop(&gradient, 0, red);
            // Red blends into yellow over a tenth of the meter around +14 dB, and yellow into
            // green over the tenth below +3 dB. If these levels lie 170 and 128 pixels up a meter
            // of 200, p14 is 0.15 and p3 is 0.36: red until 0.10, yellow from 0.20 to 0.36, green
            // from 0.46.
            AddStop(&gradient, p14 - 0.05f, red);
            AddStop(&gradient, p14 + 0.05f, yellow);
            AddStop(&gradient, p3, yellow);
            AddStop(&gradient, p3 + 0.1f, green);
            AddStop(&gradient, 1, green);
        } else {
            // Relies on BarColours knowing each type that passes the range check and is not
            // handled above.
            const sBarColours colours = *BarColours(type);
            const int alpha = unlit ? colours.mUnlitAlpha : 255;
            gradient.setColorAt(0, WithAlpha(colours.mStart, alpha));
            gradient.setColorAt(1, WithAlpha(colours.mEnd, alpha));
        }
        // This fill remains visible just at the corners, outside the rounded path.
        QPixmap pixmap = FilledPixmap(size, unlit ? COLOUR_80_80_80 : COLOUR_0_0_0_A0);
        QPainter painter(&pixmap);
        cDrawingUtility::SetHighQualityRenderHints(&painter);
        // Half a pixel larger than the pixmap on each side, so that the straight edges are fully
        // covered and just the corners are rounded.
        const QPainterPath path = RoundedRect(QRectF(-0.5, -0.5, width + 1, height + 1), 2);
        // The black base keeps the translucent unlit colours from mixing with the grey fill.
        painter.fillPath(path, COLOUR_0_0_0);
        painter.fillPath(path, gradient);
        painter.strokePath(path, SolidPen(COLOUR_0_0_0));
        return pixmap;
    });
}

// The side is part of the key because the two halves are different cuts of one picture. The
// gradient is fetched as STEREO_LEVEL_METER, so both halves change colour at the same rows.
QPixmap cGraphicsFactory::GetStereoMeterGradient(QSize size, GAIN lower, GAIN upper, eStereoMeterSubType side, eGraphicsType look)
{
    const sGraphicsCacheKey key { OPERATION_STEREO_METER_GRADIENT, size.width(), size.height(), STEREO_LEVEL_METER,
                                  SpanInDecibels(lower, upper), look, lower, side };
    // The drawing calls GetMeterGradient, which may add its own entry to the same cache. Cached
    // allows this because it does not use its look-up iterator again once the drawing has run.
    return Cached(key, [&]() -> std::optional<QPixmap> {
        if (!IsStereoSide(side)) {
            VX_REPORT_ERROR("Use LEFT_CHANNEL_METER or RIGHT_CHANNEL_METER for StereoMeterSubType in GetStereoMeterGradient()");
            return std::nullopt;
        }
        // The mono meter one pixel wider; each half loses its inner outline column.
        const QPixmap full = GetMeterGradient(QSize(size.width() + 1, size.height()), lower, upper, STEREO_LEVEL_METER, look);
        QPixmap pixmap = FilledPixmap(size, look == GRAPHICS_UNLIT ? COLOUR_80_80_80 : COLOUR_0_0_0_A0);
        QPainter painter(&pixmap);
        // The target is as large as the source, so nothing is scaled; the pixmap's edge does the
        // cutting. At width 6 the source has 7 columns: the left half shows 0 to 5, the right half
        // 1 to 6.
        painter.drawPixmap(QRect(side == LEFT_CHANNEL_METER ? 0 : -1, 0, size.width() + 1, size.height()), full);
        return pixmap;
    });
}

QPixmap cGraphicsFactory::GetThreeBandMeterGradient(QSize size, GAIN lower, GAIN upper, eWidgetType type, eGraphicsType look)
{
    const sGraphicsCacheKey key { OPERATION_THREE_BAND_METER_GRADIENT, size.width(), size.height(), type,
                                  SpanInDecibels(lower, upper), look, lower };
    return Cached(key, [&]() -> std::optional<QPixmap> {
        const int height = size.height();
        const int span = static_cast<int>(upper) - static_cast<int>(lower);
        // A meter without range has no bands above its bottom one.
        const double scale = span != 0 ? static_cast<double>(height) / span : 0;
        const int middleLevel = type == BAND_METER_ZERO_DB ? 0 : kPlus3Decibels;
        // Rows between the top of the meter and the level, negative when the range ends below it.
        // The clamp that follows turns a negative count into an empty band.
        const int fromTop14 = static_cast<int>(scale * (upper - kPlus14Decibels));
        const int fromTopMiddle = static_cast<int>(scale * (upper - middleLevel));
        // Counted from the bottom, like `yMiddle`, and held between 0 and the height.
        const int y14 = qMax(0, qMin(height, height - fromTop14));
        const int yMiddle = qMax(0, qMin(height, height - fromTopMiddle));
        const bool unlit = look == GRAPHICS_UNLIT;
        const QColor top = unlit ? QColor(112, 0, 0) : QColor(255, 0, 0);
        const QColor middle = unlit ? QColor(111, 112, 0) : QColor(255, 255, 0);
        const QColor bottom = unlit ? QColor(0, 112, 0) : QColor(0, 255, 0);
        // With -20 to +20 dB on 160 rows, a row is 64 units. The +14 dB level is 1536 / 64 = 24
        // rows from the top and +3 dB is 4352 / 64 = 68, so y14 is 136 and yMiddle 92. That gives
        // 24 red rows, 136 - 92 = 44 yellow ones and 92 green ones from row 68.
        return DrawThreeBands(size, bottom, middle, top, height - y14, height - yMiddle, y14 - yMiddle, yMiddle);
    });
}

// Adds a mark line, a plate and the text to the caller's path without painting. The text lies
// wholly on its plate, so the odd-even fill cuts the glyphs out of it.
void cGraphicsFactory::AddScaleLabel(QSize size, UWORD pixels, const QString& text, bool plateAbove, QPainterPath* path)
{
    const QFont& font = FD_ARIAL_8_BOLD.GetFont();
    const int ascent = FD_ARIAL_8_BOLD.GetAscent();
    const int descent = FD_ARIAL_8_BOLD.GetDescent();
    const int lineHeight = FD_ARIAL_8_BOLD.GetHeight();
    const int width = size.width();
    const int textX = width / 2 - QFontMetrics(font).horizontalAdvance(text) / 2;
    if (plateAbove) {
        // For height 100 and 40 pixels, y is 59: the plate ends at row 58, row 59 stays clear and
        // the line is row 60.
        const int y = size.height() - 1 - pixels;
        path->addRect(0, y - (lineHeight + 2), width, lineHeight + 2);
        path->addText(textX, y - (descent + 2), font, text);
        path->addRect(0, y + 1, width, 1);
        return;
    }
    // The mirrored layout: with the same numbers y is 60, the line is row 59, row 60 stays clear
    // and the plate starts at row 61.
    const int y = size.height() - pixels;
    path->addRect(0, y - 1, width, 1);
    path->addRect(0, y + 1, width, lineHeight + 2);
    // addText takes the baseline, so the ascent is added to the plate's top, plus one pixel of
    // margin.
    path->addText(textX, y + 1 + ascent + 1, font, text);
}

// Puts the text at both sides of the meter with a line between them. There is no plate here, so
// the glyphs are filled instead of cut out.
void cGraphicsFactory::AddReductionScaleLabel(QSize size, UWORD pixels, const QString& text, QPainterPath* path)
{
    const QFont& font = FD_ARIAL_8_BOLD.GetFont();
    const int y = size.height() - pixels;
    // Centres the text on the mark's row: with a height of 14, an ascent of 11 and a descent of 3
    // the baseline is y + 4, and the text spans y - 7 to y + 7.
    const int baseline = y + FD_ARIAL_8_BOLD.GetHeight() / 2 - FD_ARIAL_8_BOLD.GetDescent();
    path->addText(2, baseline, font, text);
    path->addText(size.width() - 14, baseline, font, text);
    // The line leaves 16 pixels at each side for the labels, so a width of 40 gives a line of 8.
    // It needs a width above 32.
    path->addRect(16, y, size.width() - 32, 1);
}

// Paints at once instead of adding to the path, so the image lies beneath whatever the path fills
// later. It is centred on the mark's row.
void cGraphicsFactory::DrawScaleLabelImage(QSize size, UWORD pixels, const QString& resourcePath, QPainter* painter)
{
    const QImage image(resourcePath);
    const int y = size.height() - pixels;
    painter->drawImage(0, y - image.height() / 2, image);
}

std::optional<QPixmap> cGraphicsFactory::DrawMeterScale(QSize size, GAIN lower, GAIN upper, eWidgetType type, eGraphicsType graphicsType)
{
    const int width = size.width();
    const int height = size.height();
    QPixmap pixmap = FilledPixmap(size);
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    // Everything is added to one odd-even path and filled once: where shapes overlap (a glyph on
    // its plate, the middle row of the 0 dB bar) the overlap stays clear.
    QPainterPath path;
    // The bar appears only if the range reaches both above and below 0 dB.
    if (upper / 256.0f > 0 && lower / 256.0f < 0) {
        const int y0 = height - PixelsOf(0, lower, upper, height);
        // Three rows high, with the second rectangle as a hole in the middle row that spares the
        // first and last column. This depends on the odd-even rule, the default of QPainterPath; a
        // winding fill would close the hole and the glyphs.
        path.addRect(0, y0 - 1, width, 3);
        path.addRect(1, y0, width - 2, 1);
    }
    if (graphicsType == GRAPHICS_SCALE_LABELLED) {
        switch (type) {
        case GREY_REDUCTION_METER:
        case RED_REDUCTION_METER:
            // Reduction scales are labelled at -10 and -20 dB alone, without the sign.
            AddReductionScaleLabel(size, PixelsOf(-2560, lower, upper, height), QStringLiteral("10"), &path);
            AddReductionScaleLabel(size, PixelsOf(-5120, lower, upper, height), QStringLiteral("20"), &path);
            break;
        case LEVEL_METER:
        case STEREO_LEVEL_METER:
        case RED_GRADIENT_METER:
        case GREY_GRADIENT_METER:
        case GREY_GRADIENT_METER_B: {
            // A narrower scale gets no labels but keeps its 0 dB bar, because the break still
            // leads to the fill below. GetStereoMeterScale asks for double width, so a half of 3
            // pixels arrives as 6 and passes, while one of 2 arrives as 4 and does not.
            const int minimumWidth = type == STEREO_LEVEL_METER ? 5 : 7;
            if (width < minimumWidth)
                break;
            // These two types have the label above its mark; the others have it below.
            const bool plateAbove = type == RED_GRADIENT_METER || type == GREY_GRADIENT_METER_B;
            for (const sScaleMark& mark : kScaleMarks) {
                if (!StrictlyInside(mark.mLevel, lower, upper))
                    continue;
                const UWORD pixels = PixelsOf(mark.mLevel, lower, upper, height);
                if (width == 7)
                    DrawScaleLabelImage(size, pixels, QString::fromLatin1(mark.mImage), &painter);
                else
                    AddScaleLabel(size, pixels, QString::fromLatin1(mark.mText), plateAbove, &path);
            }
            break;
        }
        default:
            VX_REPORT_ERROR("cGraphicsFactory: trying to get a meter scale for an unrecognised/non meter-type widget! %d",
                            static_cast<int>(type));
            // Makes GetMeterScale return a null pixmap and keeps the failure out of the cache.
            return std::nullopt;
        }
    } else {
        // Ticks are plain lines one row high, drawn for any widget type and at any width.
        for (const sScaleMark& mark : kScaleMarks)
            if (StrictlyInside(mark.mLevel, lower, upper))
                path.addRect(0, height - PixelsOf(mark.mLevel, lower, upper, height), width, 1);
    }
    // One fill gives all marks the same alpha. Filling them one by one would darken the overlaps
    // instead of clearing them.
    painter.fillPath(path, COLOUR_0_0_0_A150);
    // Ends painting before the pixmap goes into the returned optional, so no painter is active on
    // it while it is handed over.
    painter.end();
    return pixmap;
}

QPixmap cGraphicsFactory::GetMeterScale(QSize size, GAIN lower, GAIN upper, eWidgetType type, eGraphicsType graphicsType)
{
    const sGraphicsCacheKey key { OPERATION_METER_SCALE, size.width(), size.height(), type, SpanInDecibels(lower, upper),
                                  graphicsType, lower };
    // The look-up passes on DrawMeterScale's optional, so a scale that could not be drawn is tried
    // again on the next call.
    return Cached(key, [&] { return DrawMeterScale(size, lower, upper, type, graphicsType); });
}

QPixmap cGraphicsFactory::GetStereoMeterScale(QSize size, GAIN lower, GAIN upper, eStereoMeterSubType side, eWidgetType type,
                                              eGraphicsType graphicsType)
{
    const sGraphicsCacheKey key { OPERATION_STEREO_METER_SCALE, size.width(), size.height(), type, SpanInDecibels(lower, upper),
                                  graphicsType, lower, side };
    return Cached(key, [&]() -> std::optional<QPixmap> {
        if (!IsStereoSide(side)) {
            VX_REPORT_ERROR("Use LEFT_CHANNEL_METER or RIGHT_CHANNEL_METER for StereoMeterSubType in GetStereoMeterScale()");
            return std::nullopt;
        }
        // Both halves are cut from one scale drawn at double width.
        const QPixmap doubleScale = GetMeterScale(QSize(size.width() * 2, size.height()), lower, upper, type, graphicsType);
        QPixmap pixmap = FilledPixmap(size);
        QPainter painter(&pixmap);
        // At width 8 the scale is 16 wide: the left half takes columns 0 to 7 and the right half 8
        // to 15. A label centred on the whole is split between them and reads across the pair.
        painter.drawPixmap(QRect(0, 0, size.width(), size.height()), doubleScale,
                           QRect(side == LEFT_CHANNEL_METER ? 0 : size.width(), 0, size.width(), size.height()));
        return pixmap;
    });
}

QPixmap cGraphicsFactory::GetScaledMeter(QSize size, GAIN lower, GAIN upper, eWidgetType type, eGraphicsType graphicsType)
{
    const sGraphicsCacheKey key { OPERATION_SCALED_METER, size.width(), size.height(), type, SpanInDecibels(lower, upper),
                                  graphicsType, lower };
    return Cached(key, [&]() -> std::optional<QPixmap> {
        const auto [gradientLook, scaleLook] = ScaledLooksOrReport(graphicsType);
        // Each part comes from its own cache entry, so the lit and the unlit meter of one size and
        // range share a scale pixmap.
        return Compose(size, GetMeterGradient(size, lower, upper, type, gradientLook),
                       GetMeterScale(size, lower, upper, type, scaleLook));
    });
}

QPixmap cGraphicsFactory::GetScaledStereoMeter(QSize size, GAIN lower, GAIN upper, eStereoMeterSubType side, eWidgetType type,
                                               eGraphicsType graphicsType)
{
    // Filed under the widget type asked for: the scale's labels depend on it.
    const sGraphicsCacheKey key { OPERATION_SCALED_STEREO_METER, size.width(), size.height(), type, SpanInDecibels(lower, upper),
                                  graphicsType, lower, side };
    return Cached(key, [&]() -> std::optional<QPixmap> {
        const auto [gradientLook, scaleLook] = ScaledLooksOrReport(graphicsType);
        // The widget type goes to the scale alone; the gradient half is that of STEREO_LEVEL_METER
        // whatever the type.
        return Compose(size, GetStereoMeterGradient(size, lower, upper, side, gradientLook),
                       GetStereoMeterScale(size, lower, upper, side, type, scaleLook));
    });
}
