// The key faces of the graphics factory and the switch picture sets built from them.
#include "ui/graphics/graphicsfactory.h"
#include "ui/graphics/graphicsfactoryprivate.h"
#include "ui/images/switchimages.h"
#include "ui/utility/drawingutility.h"

#include <QPainter>

using namespace graphicsfactory;

namespace {

// The key of a face: the face height and the path kind travel in the spare fields, so faces of
// different shapes or heights never share an entry.
sGraphicsCacheKey FaceKey(int operation, QSize size, int faceHeight, int widgetType, int subType, int faceIndex,
                          int pathKind)
{
    return { operation, size.width(), size.height(), widgetType, subType, faceIndex, faceHeight, pathKind };
}

// These tags stand in for the outline geometry in the cache key: the coloured keys inset their
// outer and inner paths by 1 and 4, the latch keys by 1.5 and 2.5. Both draw disabled faces
// through GetSwitchFace with index 2.
constexpr int kRingPaths = 0;
constexpr int kTogglePaths = 1;

// Draws on a transparent pixmap of the size with high-quality rendering.
template <typename Paint>
QPixmap DrawFace(QSize size, Paint&& paint)
{
    QPixmap pixmap = FilledPixmap(size);
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    paint(painter);
    return pixmap;
}

QPainterPath RoundedPath(qreal x, qreal y, qreal width, qreal height, qreal radius)
{
    return RoundedRect(QRectF(x, y, width, height), radius);
}

// Both ends share one x, so the colour changes only with y. Rows above top or below bottom take
// the nearest end colour, as Qt pads gradients by default.
QLinearGradient VerticalAt(QSize size, qreal top, qreal bottom)
{
    return QLinearGradient(size.width() / 2.0, top, size.width() / 2.0, bottom);
}

// The off and on states get identical pictures, so a key filled this way shows presses and
// disabling but not its state.
void FillBothStates(cSwitchImages* images, const QPixmap& up, const QPixmap& down, const QPixmap& disabled)
{
    for (UBYTE state = 0; state < 2; ++state) {
        images->SetPixmap(state, cSwitchImages::DISPLAY_UP, up);
        images->SetPixmap(state, cSwitchImages::DISPLAY_DOWN, down);
        images->SetPixmap(state, cSwitchImages::DISPLAY_DISABLED, disabled);
    }
}

} // namespace

// The paths and the inner brush are not part of the key. A caller must derive them from the size,
// face height, face index and path kind alone, or two different faces would share one entry. The
// face colour is in the key and may vary freely.
QPixmap cGraphicsFactory::GetSwitchFace(QSize size, int faceHeight, const QPainterPath& outer,
                                        const QPainterPath& inner, const QBrush& innerBrush, const QColor& faceColour,
                                        int faceIndex, int pathKind)
{
    const sGraphicsCacheKey key = FaceKey(OPERATION_SWITCH_FACE, size, faceHeight, SWITCH_FACE,
                                          ColourToKey(faceColour), faceIndex, pathKind);
    return Cached(key, [&]() -> std::optional<QPixmap> {
        return DrawFace(size, [&](QPainter& painter) {
            painter.fillPath(outer, faceColour);
            painter.setPen(SolidPen(COLOUR_0_0_0, 2));
            painter.drawPath(outer);
            // Filled last, so the inner area covers the face colour. With the ring paths the 2
            // wide outline spans 0 to 2 and the inner fill starts at 4, which leaves a coloured
            // ring 2 pixels wide.
            painter.fillPath(inner, innerBrush);
        });
    });
}

QPixmap cGraphicsFactory::GetToggleOffFace(QSize size, int faceHeight, eWidgetType type, const QPainterPath& outer,
                                           const QPainterPath& inner, const QBrush& faceBrush, int faceIndex)
{
    const sGraphicsCacheKey key = FaceKey(OPERATION_TOGGLE_OFF_FACE, size, faceHeight, type, 0, faceIndex,
                                          kTogglePaths);
    return Cached(key, [&]() -> std::optional<QPixmap> {
        return DrawFace(size, [&](QPainter& painter) {
            painter.fillPath(outer, faceBrush);
            painter.setPen(SolidPen(COLOUR_160_160_160, 3));
            // The grey line has to come before the black one. With insets of 2.5 and 1.5 and pens
            // 3 wide, grey covers 1 to 4 and black then covers 0 to 3, leaving a one pixel grey
            // rim inside the outline.
            painter.drawPath(inner);
            painter.setPen(SolidPen(COLOUR_0_0_0, 3));
            painter.drawPath(outer);
        });
    });
}

QPixmap cGraphicsFactory::GetToggleOnFace(QSize size, int faceHeight, eWidgetType type, const QPainterPath& outer,
                                          const QBrush& faceBrush, int faceIndex)
{
    const sGraphicsCacheKey key = FaceKey(OPERATION_TOGGLE_ON_FACE, size, faceHeight, type, 1, faceIndex,
                                          kTogglePaths);
    return Cached(key, [&]() -> std::optional<QPixmap> {
        return DrawFace(size, [&](QPainter& painter) {
            painter.fillPath(outer, faceBrush);
            painter.setPen(SolidPen(COLOUR_0_0_0, 3));
            painter.drawPath(outer);
            // The latch keys pass the same brush for the up and down on faces, so this dark layer
            // is all that tells them apart. It works because the face index is compared with the
            // display state itself.
            if (faceIndex == cSwitchImages::DISPLAY_DOWN)
                painter.fillPath(outer, COLOUR_0_0_0_A150);
        });
    });
}

cSwitchImages* cGraphicsFactory::CreateColouredKeyImages(QSize size, int faceHeight, const QColor& upColour,
                                                         const QColor& downColour)
{
    auto* images = new cSwitchImages(2);
    images->SetSize(size);
    const int w = size.width();
    // Centres the face in the widget height. A height of 51 with a face of 30 gives 10, so the odd
    // pixel falls below the face. A height under the face height gives a negative offset, and the
    // pixmap crops the face.
    const int yoff = (size.height() - faceHeight) / 2;
    const QPainterPath outer = RoundedPath(1, yoff + 1, w - 2, faceHeight - 2, 7);
    const QPainterPath inner = RoundedPath(4, yoff + 4, w - 8, faceHeight - 8, 5);
    // The gradient runs exactly over the inner path, from its top at yoff + 4 to its bottom at
    // yoff + faceHeight - 4.
    QLinearGradient centre = VerticalAt(size, yoff + 4, yoff + faceHeight - 4);
    cDrawingUtility::SetSwitchCentreGradientColours(&centre);

    const QPixmap up = GetSwitchFace(size, faceHeight, outer, inner, QBrush(centre), upColour, 0, kRingPaths);
    const QPixmap down = GetSwitchFace(size, faceHeight, outer, inner, QBrush(COLOUR_15_15_15), downColour, 1,
                                       kRingPaths);
    // The colours here do not depend on the key's own, so coloured keys of one size and face
    // height share a single disabled entry.
    const QPixmap disabled = GetSwitchFace(size, faceHeight, outer, inner, QBrush(COLOUR_51_51_51), COLOUR_76_76_76,
                                           2, kRingPaths);
    FillBothStates(images, up, down, disabled);
    return images;
}

// State 0 is the unlit key and state 1 the lit one. A kind other than SWITCH_FACE_GREEN gets the
// red gradient. The new set belongs to the caller.
cSwitchImages* cGraphicsFactory::CreateLatchKeyImages(QSize size, int faceHeight, int kind)
{
    auto* images = new cSwitchImages(2);
    images->SetSize(size);
    const auto type = eWidgetType(kind);
    const int w = size.width();
    const int yoff = (size.height() - faceHeight) / 2;
    // Half of the 3 wide outline lies outside the path, so an inset of 1.5 makes the stroke end at
    // the pixmap's left and right edges instead of being cut.
    const QPainterPath outer = RoundedPath(1.5, yoff + 1.5, w - 3, faceHeight - 3, 5);
    const QPainterPath inner = RoundedPath(2.5, yoff + 2.5, w - 5, faceHeight - 5, 5);

    QLinearGradient offUp = VerticalAt(size, yoff + 2.5, yoff + faceHeight);
    cDrawingUtility::SetLightButtonGradientColours(&offUp);
    QLinearGradient offDown = VerticalAt(size, yoff + 2.5, yoff + faceHeight);
    cDrawingUtility::SetDarkButtonGradientColours(&offDown);
    QLinearGradient on = VerticalAt(size, yoff + 1.5, yoff + faceHeight);
    if (type == SWITCH_FACE_GREEN)
        cDrawingUtility::SetGreenButtonGradientColours(&on);
    else
        cDrawingUtility::SetRedButtonGradientColours(&on);

    const QPixmap disabled = GetSwitchFace(size, faceHeight, outer, inner, QBrush(COLOUR_51_51_51), COLOUR_51_51_51,
                                           2, kTogglePaths);
    images->SetPixmap(0, cSwitchImages::DISPLAY_UP, GetToggleOffFace(size, faceHeight, type, outer, inner,
                                                                      QBrush(offUp), 0));
    images->SetPixmap(0, cSwitchImages::DISPLAY_DOWN, GetToggleOffFace(size, faceHeight, type, outer, inner,
                                                                        QBrush(offDown), 1));
    images->SetPixmap(0, cSwitchImages::DISPLAY_DISABLED, disabled);
    images->SetPixmap(1, cSwitchImages::DISPLAY_UP, GetToggleOnFace(size, faceHeight, type, outer, QBrush(on), 0));
    images->SetPixmap(1, cSwitchImages::DISPLAY_DOWN, GetToggleOnFace(size, faceHeight, type, outer, QBrush(on), 1));
    images->SetPixmap(1, cSwitchImages::DISPLAY_DISABLED, disabled);
    return images;
}
