/*
 * Collects sample pixmaps from the graphics factory, reads the pictures of the resources, and
 * paints both onto one tall image 2000 pixels wide. The three Add functions append captioned
 * samples to one list in a fixed order. Lay() then feeds that list and the pictures to a
 * cGalleryLayout, which keeps the cursor and breaks rows. DrawArtworkGallery() runs Lay() twice
 * over the same lists: first with an idle painter to learn the height, then on an image of that
 * height. Both passes must move the cursor alike, or the image comes out too short or too tall.
 */
#include "ui/graphics/artworkgallery.h"

#include "resources/artworkresources.h"
#include "ui/constants/palette.h"
#include "ui/graphics/graphicsfactory.h"

#include <QFont>
#include <QFontMetrics>
#include <QImageReader>
#include <QPainter>
#include <algorithm>

namespace {

constexpr int kGalleryWidth = 2000;
constexpr int kGalleryGap = 6;
constexpr int kGalleryCaptionHeight = 12;
// Pictures wider than this are shown at half size.
constexpr int kGalleryLargeWidth = 420;

// A level meter's range as the meter widgets ask for it: -60 dB to +10 dB, and 0 to +24 dB for the
// offset level meters.
constexpr GAIN kScaleLower = -15360;
// Levels count in 1/256 dB, so 2560 / 256 = 10 dB here and 6144 / 256 = 24 dB below.
constexpr GAIN kScaleUpper = 2560;
constexpr GAIN kLevelLower = 0;
constexpr GAIN kLevelUpper = 6144;

// Any look but GRAPHICS_UNLIT reads as lit; captions of other looks print the enumerator's number
// instead.
QString LookName(eGraphicsType look)
{
    return look == GRAPHICS_UNLIT ? QStringLiteral("unlit") : QStringLiteral("lit");
}

void AddTabs(QList<sGallerySample>& samples, cGraphicsFactory* factory)
{
    for (const eGraphicsType look : { GRAPHICS_LIT, GRAPHICS_UNLIT }) {
        for (const eTabSubType subType : { TAB_FIRST, TAB_MIDDLE, TAB_LAST, TAB_ONLY })
            samples.append({ QStringLiteral("tab %1 %2").arg(subType).arg(LookName(look)),
                             factory->GetTabBackground(QSize(70, 26), TAB, subType, look) });
        // One sub type is enough here, since TabGeometry() ignores it for a hanging tab.
        samples.append({ QStringLiteral("hanging tab %1").arg(LookName(look)),
                         factory->GetTabBackground(QSize(70, 26), HANGING_TAB, TAB_MIDDLE, look) });
    }
    for (const eTabPaneDrawStyle style : { TAB_PANE_JOINED, TAB_PANE_ROUNDED, TAB_PANE_SQUARE })
        for (const Qt::Orientation orientation : { Qt::Horizontal, Qt::Vertical })
            samples.append({ QStringLiteral("pane %1/%2").arg(style).arg(orientation),
                             factory->GetTabPane(QSize(120, 60), style, orientation) });
}

void AddMeters(QList<sGallerySample>& samples, cGraphicsFactory* factory)
{
    // Walks the widget types as plain integers, so the meter types must stay consecutive from
    // LEVEL_METER to kLastMeterWidgetType; a meter type placed outside that range gets no sample
    // from this loop.
    for (int type = LEVEL_METER; type <= kLastMeterWidgetType; ++type) {
        const bool level = type == LEVEL_METER || type == STEREO_LEVEL_METER;
        for (const eGraphicsType look : { GRAPHICS_LIT, GRAPHICS_UNLIT })
            samples.append({ QStringLiteral("meter %1 %2").arg(type).arg(LookName(look)),
                             factory->GetMeterGradient(QSize(10, 120), level ? kLevelLower : kScaleLower,
                                                       level ? kLevelUpper : kScaleUpper, static_cast<eWidgetType>(type), look) });
    }
    for (const eGraphicsType look : { GRAPHICS_LIT, GRAPHICS_UNLIT })
        for (const eStereoMeterSubType side : { LEFT_CHANNEL_METER, RIGHT_CHANNEL_METER })
            samples.append({ QStringLiteral("stereo %1 %2").arg(side).arg(LookName(look)),
                             factory->GetStereoMeterGradient(QSize(8, 120), kLevelLower, kLevelUpper, side, look) });
    for (const eWidgetType type : { LEVEL_METER, RED_GRADIENT_METER, GREY_GRADIENT_METER_B, GREY_REDUCTION_METER })
        for (const eGraphicsType scale : { GRAPHICS_SCALE_LABELLED, GRAPHICS_SCALE_TICKS })
            samples.append({ QStringLiteral("scale %1/%2").arg(type).arg(scale),
                             factory->GetMeterScale(QSize(type == GREY_REDUCTION_METER ? 48 : 20, 160), kScaleLower, kScaleUpper,
                                                    type, scale) });
    samples.append({ QStringLiteral("scale 7 px"), factory->GetMeterScale(QSize(7, 160), kScaleLower, kScaleUpper, LEVEL_METER,
                                                                         GRAPHICS_SCALE_LABELLED) });
    for (const eGraphicsType scaled :
         { GRAPHICS_SCALED_LIT, GRAPHICS_SCALED_LIT_TICKS, GRAPHICS_SCALED_UNLIT, GRAPHICS_SCALED_UNLIT_TICKS }) {
        samples.append({ QStringLiteral("scaled %1").arg(scaled),
                         factory->GetScaledMeter(QSize(20, 160), kScaleLower, kScaleUpper, LEVEL_METER, scaled) });
        for (const eStereoMeterSubType side : { LEFT_CHANNEL_METER, RIGHT_CHANNEL_METER })
            samples.append({ QStringLiteral("scaled st %1/%2").arg(scaled).arg(side),
                             factory->GetScaledStereoMeter(QSize(14, 160), kScaleLower, kScaleUpper, side, STEREO_LEVEL_METER,
                                                           scaled) });
    }
    samples.append({ QStringLiteral("background"), factory->GetMeterBorderedBackground(QSize(14, 120), LEVEL_METER) });
    for (const eStereoMeterSubType side : { LEFT_CHANNEL_METER, RIGHT_CHANNEL_METER })
        samples.append({ QStringLiteral("background st %1").arg(side),
                         factory->GetStereoMeterBorderedBackground(QSize(10, 120), side, STEREO_LEVEL_METER) });
}

void AddFadersAndBoxes(QList<sGallerySample>& samples, cGraphicsFactory* factory)
{
    for (int style = 0; style < kFaderStyleCount; ++style)
        for (const int plain : { 1, 0 })
            samples.append({ QStringLiteral("body %1%2").arg(style).arg(plain ? "" : " ext"),
                             factory->GetFaderBody(41, 120, plain, static_cast<eFaderStyle>(style)) });
    samples.append({ QStringLiteral("fader cap"), factory->GetFaderCap(36, 20, 0) });
    for (const bool plain : { true, false })
        samples.append({ QStringLiteral("track%1").arg(plain ? "" : " ext"), factory->GetFaderTrack(30, 120, plain) });
    for (int look = 0; look < 3; ++look) {
        samples.append({ QStringLiteral("value box %1").arg(look), factory->GetValueBoxBackground(QSize(80, 30), look) });
        samples.append({ QStringLiteral("pan %1").arg(look), factory->GetPanSlider(QSize(80, 24), look) });
    }
    samples.append({ QStringLiteral("row box"), factory->GetListboxRowBox(QSize(160, 30)) });
    for (const eGraphicsType look : { GRAPHICS_LIT, GRAPHICS_UNLIT, GRAPHICS_HIGHLIGHT })
        samples.append({ QStringLiteral("overlay %1").arg(look), factory->GetListboxItemOverlay(QSize(160, 30), look) });
    samples.append({ QStringLiteral("list box"), factory->GetListboxBackground(QSize(120, 80)) });
    samples.append({ QStringLiteral("scroll handle"), factory->GetScrollHandle(QSize(20, 60)) });
    samples.append({ QStringLiteral("framed"), factory->GetFramedRectangle(QSize(80, 40)) });
}

// Lays tiles out in rows across the gallery's width.
class cGalleryLayout
{
public:
    explicit cGalleryLayout(QPainter* painter) : mPainter(painter) {}

    // Closes the open row first, so the text starts below the tallest tile, then moves the cursor
    // 20 pixels down whether or not anything is drawn.
    void Heading(const QString& text)
    {
        NewRow();
        // An idle painter has no device. Drawing is skipped then, because Qt rejects calls on an
        // inactive painter with warnings, but the cursor still advances.
        if (mPainter->device()) {
            mPainter->setPen(COLOUR_255_165_0);
            mPainter->drawText(QRect(kGalleryGap, mY, kGalleryWidth, 16), Qt::AlignLeft | Qt::AlignVCenter, text);
        }
        mY += 20;
    }

    void Tile(const QImage& image, const QString& caption)
    {
        // The limit is exclusive: a picture 420 wide keeps its size, while one of 500 x 300 is
        // laid out as 250 x 150.
        const QSize shown = image.width() > kGalleryLargeWidth ? image.size() / 2 : image.size();
        // A captioned tile takes at least 40 pixels to leave room for its text: the 8-pixel stereo
        // gradients advance the cursor by 40 + 6 = 46.
        const int width = std::max(shown.width(), caption.isEmpty() ? 0 : 40);
        // With the cursor at 1930, a 70-pixel tile would need 1930 + 70 + 6 = 2006 and so moves to
        // the next row.
        if (mX + width + kGalleryGap > kGalleryWidth)
            NewRow();
        if (mPainter->device()) {
            mPainter->drawImage(QRect(QPoint(mX, mY), shown), image);
            if (!caption.isEmpty()) {
                mPainter->setPen(COLOUR_180_180_180);
                mPainter->drawText(QRect(mX, mY + shown.height() + 1, width + kGalleryGap, kGalleryCaptionHeight),
                                   Qt::AlignLeft | Qt::AlignTop, caption);
            }
        }
        mX += width + kGalleryGap;
        mRowHeight = std::max(mRowHeight, shown.height() + (caption.isEmpty() ? 0 : kGalleryCaptionHeight));
    }

    // Calling this on an empty row moves nothing, because the cursor still stands at the left gap.
    // That lets Heading(), Tile() and Height() call it without checking and without piling up
    // gaps.
    void NewRow()
    {
        if (mX > kGalleryGap)
            mY += mRowHeight + kGalleryGap;
        mX = kGalleryGap;
        mRowHeight = 0;
    }

    // Closes the open row before answering, so the result includes the last tiles and a gap below
    // them. Without that the final row would be cut off the image.
    int Height()
    {
        NewRow();
        return mY;
    }

private:
    QPainter* mPainter;
    int mX = kGalleryGap;
    int mY = kGalleryGap;
    int mRowHeight = 0;
};

// Every manifest picture, grouped by its folder.
QList<std::pair<QString, QImage>> ManifestPictures()
{
    QList<std::pair<QString, QImage>> pictures;
    // A picture that can't be read gives a null image, which stays in the list; Tile() then shows
    // nothing for it and advances by the gap alone.
    for (const sArtworkImage& entry : ArtworkImages())
        pictures.append({ entry.mPath, QImageReader(entry.mPath).read() });
    return pictures;
}

void Lay(cGalleryLayout& layout, const QList<sGallerySample>& samples, const QList<std::pair<QString, QImage>>& pictures)
{
    layout.Heading(QStringLiteral("Graphics factory"));
    for (const sGallerySample& sample : samples)
        layout.Tile(sample.mPixmap.toImage(), sample.mCaption);
    QString folder;
    for (const auto& [path, image] : pictures) {
        // Takes the parts between the first and the last slash: ":/a/b/c.png" gives "a/b".
        const QString pictureFolder = path.section(QLatin1Char('/'), 1, -2);
        // Compares with the previous picture only, so a folder's pictures must be adjacent in the
        // manifest to share a heading. The null test makes the first picture open one.
        if (pictureFolder != folder || folder.isNull()) {
            folder = pictureFolder;
            layout.Heading(QStringLiteral(":/") + folder);
        }
        layout.Tile(image, QString());
    }
}

} // namespace

QList<sGallerySample> GraphicsFactorySamples()
{
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    QList<sGallerySample> samples;
    AddTabs(samples, factory);
    AddMeters(samples, factory);
    AddFadersAndBoxes(samples, factory);
    return samples;
}

QImage DrawArtworkGallery()
{
    // The pictures are read through resource paths, so the resources have to be set up before
    // ManifestPictures() runs.
    InitArtworkResources();
    const QList<sGallerySample> samples = GraphicsFactorySamples();
    const QList<std::pair<QString, QImage>> pictures = ManifestPictures();
    // A first pass without a device measures the height.
    QPainter measuring;
    cGalleryLayout measure(&measuring);
    Lay(measure, samples, pictures);
    QImage gallery(kGalleryWidth, measure.Height(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it must be filled before anything is painted on
    // it.
    gallery.fill(COLOUR_50_50_50);
    QPainter painter(&gallery);
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    cGalleryLayout layout(&painter);
    Lay(layout, samples, pictures);
    return gallery;
}
