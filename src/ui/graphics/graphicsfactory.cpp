// The factory object, its cache, and the pixmaps of tabs, list boxes, meter backgrounds, value
// boxes, scroll handles, frames and tab panes.
#include "ui/graphics/graphicsfactory.h"

#include "net/core/errorreport.h"
#include "net/core/processinstance.h"
#include "resources/artworkresources.h"
#include "ui/graphics/graphicsfactoryprivate.h"
#include "ui/utility/drawingutility.h"

#include <QHashFunctions>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

using namespace graphicsfactory;

namespace {

vx::cProcessInstance<cGraphicsFactory> gGraphicsFactory;

// The corners and placement of a tab, by widget type and sub type.
struct sTabGeometry
{
    int mRadius = 0;
    bool mTopLeft = false;
    bool mTopRight = false;
    bool mBottomLeft = false;
    bool mBottomRight = false;
    int mExtraWidth = 0;
    QPoint mShift;
};

// Answers nothing for a widget type that isn't a tab or for an unknown sub type, which
// GetTabBackground() reports and rejects. A hanging tab has one shape for every sub type. With a
// width of 70, a middle tab's outline spans 0 to 70 and is shifted to -1 to 69: with tabs set side
// by side, its left border falls on the last column of the tab before it, while its own right
// border stays in its last column.
std::optional<sTabGeometry> TabGeometry(eWidgetType type, eTabSubType subType)
{
    if (type == HANGING_TAB)
        return sTabGeometry { 10, false, false, true, true, 0, QPoint(0, -1) };
    if (type != TAB)
        return std::nullopt;
    switch (subType) {
    case TAB_MIDDLE:
        return sTabGeometry { 5, false, false, false, false, 1, QPoint(-1, 0) };
    case TAB_FIRST:
        return sTabGeometry { 5, true, false, false, false, 0, QPoint(0, 0) };
    case TAB_LAST:
        return sTabGeometry { 5, false, true, false, false, 1, QPoint(-1, 0) };
    case TAB_ONLY:
        return sTabGeometry { 5, true, true, false, false, 0, QPoint(0, 0) };
    }
    return std::nullopt;
}

} // namespace

// Mixes every field that operator== compares. A field added to the key but not here would still
// give right lookups, since equal keys keep equal hashes, but keys differing only in it would
// collide.
size_t qHash(const sGraphicsCacheKey& key, size_t seed)
{
    return qHashMulti(seed, key.mOperation, key.mWidth, key.mHeight, key.mWidgetType, key.mSubType, key.mGraphicsType,
                      key.mLower, key.mSide);
}

// Packs in unsigned arithmetic and converts at the end. Opaque orange (255, 165, 0, 255) becomes
// 0xFF00A5FF, which as an int is -16734721, so a negative key is normal. Colours with equal 8-bit
// channels share a key.
int ColourToKey(const QColor& colour)
{
    const quint32 packed = static_cast<quint32>(colour.red()) | (static_cast<quint32>(colour.green()) << 8)
        | (static_cast<quint32>(colour.blue()) << 16) | (static_cast<quint32>(colour.alpha()) << 24);
    return static_cast<int>(packed);
}

cGraphicsFactory* cGraphicsFactory::Instance()
{
    return gGraphicsFactory.Instance([] {
        // The scale label images come from the resources.
        InitArtworkResources();
        return new cGraphicsFactory;
    });
}

cGraphicsFactory* cGraphicsFactory::ExistingInstance()
{
    return gGraphicsFactory.ExistingInstance();
}

// Pixmaps already handed out stay valid, since each copy shares ownership of its data; pointers
// from Instance() don't.
void cGraphicsFactory::DestroyInstance()
{
    gGraphicsFactory.DestroyInstance();
}

cGraphicsFactory::~cGraphicsFactory() = default;

// Files the request under size, type, sub type and look, then draws only if the cache has no
// answer. The checks stand inside the lambda, so a repeated good request skips them. Returning
// nullopt there rejects the request before a pixmap is made and leaves the cache unchanged.
QPixmap cGraphicsFactory::GetTabBackground(QSize size, eWidgetType type, eTabSubType subType, eGraphicsType look)
{
    const sGraphicsCacheKey key { OPERATION_TAB_BACKGROUND, size.width(), size.height(), type, subType, look };
    return Cached(key, [&]() -> std::optional<QPixmap> {
        const std::optional<sTabGeometry> geometry = TabGeometry(type, subType);
        if (!geometry) {
            VX_REPORT_ERROR("Tab type not recognised!");
            return std::nullopt;
        }
        if (look != GRAPHICS_LIT && look != GRAPHICS_UNLIT) {
            VX_REPORT_ERROR("Unrecognised eGraphicsType");
            return std::nullopt;
        }
        // The outline's bottom (or, hanging, its top) lies half a pixel outside the pixmap, so the
        // tab stays open toward its pane; middle and last tabs reach one pixel to the left so that
        // neighbours share one border line.
        QPainterPath path;
        // The two-point QRect includes both corners: for 70 x 26 with no extra width it runs from
        // (0, 0) to (69, 26), and row 26 lies just below the last pixel row, 25. A hanging tab is
        // shifted up by one, so its bottom comes back to 25 and its top leaves at -1.
        cDrawingUtility::AddRoundedRectPath(&path, QRect(QPoint(0, 0), QPoint(size.width() - 1 + geometry->mExtraWidth, size.height())),
                                            geometry->mRadius, geometry->mTopLeft, geometry->mTopRight, geometry->mBottomLeft,
                                            geometry->mBottomRight);
        path.translate(geometry->mShift);

        QPixmap pixmap = FilledPixmap(size);
        QPainter painter(&pixmap);
        cDrawingUtility::SetHighQualityRenderHints(&painter);
        QLinearGradient gradient = VerticalGradient(size);
        if (look == GRAPHICS_LIT) {
            gradient.setColorAt(0, COLOUR_120_200_90);
            gradient.setColorAt(0.7, COLOUR_20_80_20);
            gradient.setColorAt(1, COLOUR_20_80_20);
        } else {
            cDrawingUtility::SetShadedGradientColours(&gradient, COLOUR_70_70_70);
        }
        painter.setPen(SolidPen(COLOUR_0_0_0));
        painter.setBrush(gradient);
        painter.drawPath(path);
        return pixmap;
    });
}

QPixmap cGraphicsFactory::GetListboxRowBox(QSize size)
{
    const sGraphicsCacheKey key { OPERATION_LISTBOX_ROW_BOX, size.width(), size.height(), LISTBOX_ROW, 0, GRAPHICS_UNLIT };
    return Cached(key, [&]() -> std::optional<QPixmap> {
        QPixmap pixmap = FilledPixmap(size);
        QPainter painter(&pixmap);
        cDrawingUtility::SetHighQualityRenderHints(&painter);
        QLinearGradient gradient(0, size.height() / 2, size.width(), size.height() / 2);
        cDrawingUtility::SetDarkGlowGradientColours(&gradient);
        painter.fillPath(RoundedRect(QRectF(0, 0, size.width(), size.height()), 5), gradient);
        // The 2-pixel line is centred on a path 3 pixels in, so it covers 2 to 4 pixels from the
        // edge and leaves a 2-pixel rim of the glow outside it.
        painter.strokePath(RoundedRect(QRectF(3, 3, size.width() - 6, size.height() - 6), 3), SolidPen(COLOUR_189_189_189, 2));
        return pixmap;
    });
}

QPixmap cGraphicsFactory::GetListboxItemOverlay(QSize size, eGraphicsType look)
{
    const sGraphicsCacheKey key { OPERATION_LISTBOX_ITEM_OVERLAY, size.width(), size.height(), LISTBOX_ITEM_OVERLAY, 0, look };
    return Cached(key, [&]() -> std::optional<QPixmap> {
        // The colour is settled before a pixmap is made, so a look outside these three leaves
        // early and its nullopt keeps nothing. The fill is translucent, letting whatever lies
        // under the overlay show through.
        QColor colour;
        switch (look) {
        case GRAPHICS_LIT:
            colour = WithAlpha(COLOUR_255_165_0, 128);
            break;
        case GRAPHICS_UNLIT:
            colour = COLOUR_100_100_255_A128;
            break;
        case GRAPHICS_HIGHLIGHT:
            colour = COLOUR_255_255_0_A128;
            break;
        default:
            VX_REPORT_ERROR("Unhandled GraphicsType");
            return std::nullopt;
        }
        QPixmap pixmap = FilledPixmap(size);
        QPainter painter(&pixmap);
        cDrawingUtility::SetHighQualityRenderHints(&painter);
        painter.fillPath(RoundedRect(QRectF(0, 0, size.width(), size.height()), 5), colour);
        return pixmap;
    });
}

QPixmap cGraphicsFactory::GetMeterBorderedBackground(QSize size, eWidgetType type)
{
    const sGraphicsCacheKey key { OPERATION_METER_BACKGROUND, size.width(), size.height(), type, 0, GRAPHICS_BACKGROUND };
    return Cached(key, [&]() -> std::optional<QPixmap> {
        QPixmap pixmap = FilledPixmap(size);
        QPainter painter(&pixmap);
        cDrawingUtility::SetHighQualityRenderHints(&painter);
        painter.setPen(SolidPen(COLOUR_0_0_0));
        painter.setBrush(COLOUR_0_0_0);
        // Insetting by half a pixel centres a one-pixel line on the border pixels: at width 14 the
        // outline runs from 0.5 to 13.5, and the line fills the first and last columns without
        // blurring.
        painter.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 2, 2);
        return pixmap;
    });
}

// Cuts its half out of a box from GetMeterBorderedBackground(), called while this request's own
// lambda is running. The wide box becomes a cache entry of its own, shared by both sides, so
// Cached() must not hold a reference into the hash across the draw call, as an insertion can move
// the entries. For a size not seen before, the first side stores two pixmaps and the second side
// one more.
QPixmap cGraphicsFactory::GetStereoMeterBorderedBackground(QSize size, eStereoMeterSubType side, eWidgetType type)
{
    const sGraphicsCacheKey key { OPERATION_STEREO_METER_BACKGROUND, size.width(), size.height(), type, side, GRAPHICS_BACKGROUND };
    return Cached(key, [&]() -> std::optional<QPixmap> {
        if (side != LEFT_CHANNEL_METER && side != RIGHT_CHANNEL_METER) {
            VX_REPORT_ERROR("Use LEFT_CHANNEL_METER or RIGHT_CHANNEL_METER for StereoMeterSubType in GetStereoMeterBorderedBackground()");
            return std::nullopt;
        }
        // One box a pixel wider, cut so that the two halves side by side read as one box.
        const QPixmap full = GetMeterBorderedBackground(QSize(size.width() + 1, size.height()), STEREO_LEVEL_METER);
        QPixmap pixmap = FilledPixmap(size);
        QPainter painter(&pixmap);
        // For a width of 10 the box is 11 wide: the left half shows its columns 0 to 9 and loses
        // the right border; the right half is moved by -1, shows columns 1 to 10 and loses the
        // left border.
        painter.drawPixmap(QRect(side == LEFT_CHANNEL_METER ? 0 : -1, 0, size.width() + 1, size.height()), full);
        return pixmap;
    });
}

QPixmap cGraphicsFactory::GetValueBoxBackground(QSize size, int look)
{
    const sGraphicsCacheKey key { OPERATION_VALUE_BOX, size.width(), size.height(), VALUE_BOX, 0, look };
    return Cached(key, [&]() -> std::optional<QPixmap> {
        QColor outline;
        QColor firstFill;
        switch (look) {
        case 0:
            outline = COLOUR_255_165_0;
            firstFill = COLOUR_255_165_0;
            break;
        case 1:
            outline = COLOUR_189_189_189;
            firstFill = COLOUR_40_40_40;
            break;
        case 2:
            outline = COLOUR_160_160_160;
            firstFill = COLOUR_0_0_0_A120;
            break;
        default:
            break;
        }
        // One pixel in, so the 2-pixel outline just fits: at width 80 the path runs from 1 to 79
        // and the line covers 0 to 80.
        const QPainterPath path = RoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), 5);
        QPixmap pixmap = FilledPixmap(size);
        QPainter painter(&pixmap);
        cDrawingUtility::SetHighQualityRenderHints(&painter);
        if (firstFill.isValid())
            painter.fillPath(path, firstFill);
        painter.setPen(SolidPen(outline, 2));
        // The second brush is translucent, so firstFill has to be painted before it to shine
        // through. The dimmed look 2 takes a flat tint in place of the vertical shading.
        if (look == 2) {
            painter.setBrush(COLOUR_64_64_64_A128);
        } else {
            QLinearGradient shading = VerticalGradient(size);
            shading.setColorAt(0, COLOUR_74_74_74_A180);
            shading.setColorAt(0.6, COLOUR_0_0_0_A180);
            shading.setColorAt(1, COLOUR_0_0_0_A180);
            painter.setBrush(shading);
        }
        painter.drawPath(path);
        return pixmap;
    });
}

QPixmap cGraphicsFactory::GetScrollHandle(QSize size)
{
    const sGraphicsCacheKey key { OPERATION_SCROLL_HANDLE, size.width(), size.height(), SCROLL_HANDLE, 0, GRAPHICS_UNLIT };
    return Cached(key, [&]() -> std::optional<QPixmap> {
        const QPainterPath path = RoundedRect(QRectF(0, 0, size.width(), size.height()), 5);
        QPixmap pixmap = FilledPixmap(size);
        QPainter painter(&pixmap);
        cDrawingUtility::SetHighQualityRenderHints(&painter);
        QLinearGradient gradient = VerticalGradient(size);
        cDrawingUtility::SetScrollHandleGradientColours(&gradient);
        painter.fillPath(path, gradient);
        // The path lies on the pixmap's edge here, so only the inner half of the line falls
        // inside; GetListboxBackground() insets its path by half a pixel and shows the whole line.
        painter.strokePath(path, SolidPen(COLOUR_0_0_0));
        return pixmap;
    });
}

QPixmap cGraphicsFactory::GetListboxBackground(QSize size)
{
    const sGraphicsCacheKey key { OPERATION_LISTBOX_BACKGROUND, size.width(), size.height(), LISTBOX_FRAME, 0, GRAPHICS_UNLIT };
    return Cached(key, [&]() -> std::optional<QPixmap> {
        const QPainterPath path = RoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 5);
        QPixmap pixmap = FilledPixmap(size);
        QPainter painter(&pixmap);
        cDrawingUtility::SetHighQualityRenderHints(&painter);
        painter.fillPath(path, COLOUR_80_80_80);
        painter.strokePath(path, SolidPen(COLOUR_0_0_0));
        return pixmap;
    });
}

QPixmap cGraphicsFactory::GetFramedRectangle(QSize size)
{
    const sGraphicsCacheKey key { OPERATION_FRAMED_RECTANGLE, size.width(), size.height(), RECT_FRAME, 0, GRAPHICS_LIT };
    return Cached(key, [&]() -> std::optional<QPixmap> {
        QPixmap pixmap = FilledPixmap(size);
        QPainter painter(&pixmap);
        cDrawingUtility::SetHighQualityRenderHints(&painter);
        painter.setPen(SolidPen(COLOUR_0_0_0));
        painter.setBrush(COLOUR_30_30_30_A220);
        painter.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
        return pixmap;
    });
}

QPixmap cGraphicsFactory::GetTabPane(QSize size, eTabPaneDrawStyle style, Qt::Orientation orientation)
{
    // Packs two values into one field without overlap: Qt::Horizontal is 1 and Qt::Vertical is 2,
    // both below the factor 4. Style value 1 with vertical tabs gives 1 * 4 + 2 = 6, and style
    // value 2 with horizontal tabs gives 9.
    const sGraphicsCacheKey key { OPERATION_TAB_PANE, size.width(), size.height(), TAB_PANE, style * 4 + static_cast<int>(orientation), GRAPHICS_UNLIT };
    return Cached(key, [&]() -> std::optional<QPixmap> {
        bool topLeft = false;
        bool topRight = false;
        bool bottomLeft = false;
        bool bottomRight = false;
        switch (style) {
        case TAB_PANE_JOINED:
            // Rounded away from the tabs: below them (tabs above) or right of them (tabs left).
            bottomRight = true;
            // The bottom right corner is away from the tabs in both cases; the second one depends
            // on where they are: bottom left when they're above, top right when they're on the
            // left.
            if (orientation == Qt::Horizontal)
                bottomLeft = true;
            else
                topRight = true;
            break;
        case TAB_PANE_ROUNDED:
            topLeft = topRight = bottomLeft = bottomRight = true;
            break;
        case TAB_PANE_SQUARE:
            break;
        default:
            // Kept as a null pixmap: reported once per size and style.
            VX_REPORT_ERROR("Unhandled eTabPaneDrawStyle");
            return QPixmap();
        }
        QPainterPath path;
        cDrawingUtility::AddRoundedRectPath(&path, QRect(0, 0, size.width(), size.height()), 5, topLeft, topRight, bottomLeft,
                                            bottomRight);
        QPixmap pixmap = FilledPixmap(size);
        QPainter painter(&pixmap);
        cDrawingUtility::SetHighQualityRenderHints(&painter);
        QLinearGradient gradient = VerticalGradient(size);
        cDrawingUtility::SetGreyFadeGradientColours(&gradient);
        painter.setBrush(gradient);
        painter.setPen(SolidPen(COLOUR_0_0_0));
        painter.drawPath(path);
        return pixmap;
    });
}
