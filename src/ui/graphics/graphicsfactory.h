// The graphics factory: the one shared maker of the widgets' ready-drawn pixmaps (tabs and list
// box rows, meter gradients, scales and backgrounds, fader caps, bodies and tracks, pan sliders,
// value boxes, scroll handles, frames and tab panes). Each pixmap is drawn once, kept for the rest
// of the run and handed out as a copy (pixmaps share their data, so a copy is cheap); a widget
// asks again whenever its size or look changes.
//
// Protocol of every operation: a request that was answered before returns the same pixmap (equal
// cacheKey()) without drawing or checking anything. Otherwise an enumeration the operation does not
// handle is reported and answered with a null pixmap that is not kept, so the next such request
// reports again; the tab pane keeps its null answer (one report per request), and the scaled
// meters report and then draw as for GRAPHICS_SCALED_UNLIT_TICKS.
//
// Every request is filed under everything its drawing depends on (operation, size, types, the
// lower level of a meter, the side of a stereo half), so two different drawings never share an
// entry. GUI thread only, apart from Instance() and DestroyInstance().
#pragma once

#include "net/core/vxtypes.h"
#include "ui/constants/graphicstypes.h"

#include <QHash>
#include <QPixmap>
#include <QSize>
#include <optional>

class QBrush;
class QColor;
class cSwitchImages;
class QPainter;
class QPainterPath;

// What a cached pixmap is filed under.
struct sGraphicsCacheKey
{
    int mOperation = 0; // which factory operation drew it
    int mWidth = 0;
    int mHeight = 0;
    int mWidgetType = 0;
    int mSubType = 0;      // tab sub type, decibel span, style, ...
    int mGraphicsType = 0; // look, graphics type, plain flag, ...
    int mLower = 0;        // the lower level of a meter's range (0 elsewhere)
    int mSide = 0;         // the side of a stereo half (0 elsewhere)

    bool operator==(const sGraphicsCacheKey& other) const = default;
};

size_t qHash(const sGraphicsCacheKey& key, size_t seed = 0);

// Packs red, green, blue and alpha into bits 0-7, 8-15, 16-23 and 24-31.
int ColourToKey(const QColor& colour);

class cGraphicsFactory
{
public:
    static cGraphicsFactory* Instance();
    // Deletes the factory and every pixmap it keeps; a later Instance() starts empty.
    static void DestroyInstance();
    // The factory when one was made and not destroyed since, else nullptr.
    static cGraphicsFactory* ExistingInstance();

    virtual ~cGraphicsFactory();

    // Number of pixmaps kept (null answers of the tab pane included).
    int GetCacheSize() const { return static_cast<int>(mPixmapCache.size()); }

    // Tabs and list boxes.
    QPixmap GetTabBackground(QSize size, eWidgetType type, eTabSubType subType, eGraphicsType look);
    QPixmap GetListboxRowBox(QSize size);
    QPixmap GetListboxItemOverlay(QSize size, eGraphicsType look);

    // Meter gradients: the lit pixmap for every look but GRAPHICS_UNLIT. Levels in 1/256 dB.
    QPixmap GetMeterGradient(QSize size, GAIN lower, GAIN upper, eWidgetType type, eGraphicsType look);
    QPixmap GetStereoMeterGradient(QSize size, GAIN lower, GAIN upper, eStereoMeterSubType side, eGraphicsType look);
    QPixmap GetThreeBandMeterGradient(QSize size, GAIN lower, GAIN upper, eWidgetType type, eGraphicsType look);

    // Meter scales (GRAPHICS_SCALE_LABELLED or the tick form) and gradients with their scale
    // (GRAPHICS_SCALED_LIT to GRAPHICS_SCALED_UNLIT_TICKS).
    QPixmap GetMeterScale(QSize size, GAIN lower, GAIN upper, eWidgetType type, eGraphicsType graphicsType);
    QPixmap GetStereoMeterScale(QSize size, GAIN lower, GAIN upper, eStereoMeterSubType side, eWidgetType type,
                                eGraphicsType graphicsType);
    QPixmap GetScaledMeter(QSize size, GAIN lower, GAIN upper, eWidgetType type, eGraphicsType graphicsType);
    QPixmap GetScaledStereoMeter(QSize size, GAIN lower, GAIN upper, eStereoMeterSubType side, eWidgetType type,
                                 eGraphicsType graphicsType);

    // Meter backgrounds, value boxes (looks 0 highlighted, 1 normal, 2 dimmed), scroll handles,
    // list box frames and framed rectangles.
    QPixmap GetMeterBorderedBackground(QSize size, eWidgetType type);
    QPixmap GetStereoMeterBorderedBackground(QSize size, eStereoMeterSubType side, eWidgetType type);
    QPixmap GetValueBoxBackground(QSize size, int look);
    QPixmap GetScrollHandle(QSize size);
    QPixmap GetListboxBackground(QSize size);
    QPixmap GetFramedRectangle(QSize size);

    // Faders: the default cap, the body of a graphic-EQ fader style and the default track. `plain`
    // is 1 (or true) for the normal look and 0 while the fader is tied to an external control,
    // which tints the slot orange.
    QPixmap GetFaderCap(int width, int height, int capStyle);
    QPixmap GetFaderBody(int width, int height, int plain, eFaderStyle style);
    QPixmap GetFaderTrack(int width, int height, bool plain);

    // The pan slider in the three value-box looks, with its centre cross and side letters.
    QPixmap GetPanSlider(QSize size, int look);

    // The pane of a tab widget; the orientation says where the tabs are (horizontal: above).
    QPixmap GetTabPane(QSize size, eTabPaneDrawStyle style, Qt::Orientation orientation);

    // Switch picture sets of the key styles, new and owned by the caller: two states, the face of
    // the given height centred vertically in the size. Coloured keys: a black key with a ring of
    // the up colour (of the down colour while pressed), the same in both states. Latch keys:
    // unlit grey in state 0, lit in state 1 (SWITCH_FACE_GREEN green, any other kind red).
    cSwitchImages* CreateColouredKeyImages(QSize size, int faceHeight, const QColor& upColour,
                                           const QColor& downColour);
    cSwitchImages* CreateLatchKeyImages(QSize size, int faceHeight, int kind);

    // The cached key faces; faceIndex is the display state the face is drawn for.
    QPixmap GetSwitchFace(QSize size, int faceHeight, const QPainterPath& outer, const QPainterPath& inner,
                          const QBrush& innerBrush, const QColor& faceColour, int faceIndex, int pathKind);
    QPixmap GetToggleOffFace(QSize size, int faceHeight, eWidgetType type, const QPainterPath& outer,
                             const QPainterPath& inner, const QBrush& faceBrush, int faceIndex);
    QPixmap GetToggleOnFace(QSize size, int faceHeight, eWidgetType type, const QPainterPath& outer,
                            const QBrush& faceBrush, int faceIndex);

private:
    cGraphicsFactory() = default;

    // The cached pixmap of the key, or the one `draw` makes: nullopt is a rejected request (a null
    // pixmap, nothing kept); any pixmap, even a null one, is kept.
    template <typename Draw>
    QPixmap Cached(const sGraphicsCacheKey& key, Draw&& draw);

    void AddScaleLabel(QSize size, UWORD pixels, const QString& text, bool plateAbove, QPainterPath* path);
    void AddReductionScaleLabel(QSize size, UWORD pixels, const QString& text, QPainterPath* path);
    void DrawScaleLabelImage(QSize size, UWORD pixels, const QString& resourcePath, QPainter* painter);
    std::optional<QPixmap> DrawMeterScale(QSize size, GAIN lower, GAIN upper, eWidgetType type, eGraphicsType graphicsType);

    QHash<sGraphicsCacheKey, QPixmap> mPixmapCache;
};
