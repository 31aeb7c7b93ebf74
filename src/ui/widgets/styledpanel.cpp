/*
 * Paints a panel background of fill, border, title band, title and separator from a cached pixmap.
 * SetStyle copies a preset from a table into the members, and the setters then change single
 * values; both leave the panel dirty. The next paintEvent calls RenderBackground, which builds a
 * key from the look and takes the picture from a store shared by all panels, or has StorePicture
 * draw and add it. Because a style overwrites many of the values the setters change, individual
 * settings belong after SetStyle.
 */
#include "ui/widgets/styledpanel.h"

#include "net/core/errorreport.h"
#include "ui/constants/styles.h"
#include "ui/images/sharedpixmaps.h"
#include "ui/utility/drawingutility.h"
#include "ui/utility/widgetutility.h"

#include <QCache>
#include <QCoreApplication>
#include <QDataStream>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <optional>

namespace {

// Pictures of panels, shared by every panel of the same look and size and kept for the panels
// shown again after a hide, within a budget: least recently asked for go first.
constexpr qsizetype kPictureBudgetKiB = 8 * 1024;

// Both statics are set up on the first call. The routine registered here runs when the application
// object is destroyed, since a QPixmap must not outlive it.
QCache<QByteArray, QPixmap>& PictureStore()
{
    static QCache<QByteArray, QPixmap> store(kPictureBudgetKiB);
    // The pictures go with the application, not after it.
    static const bool cleared = [] {
        qAddPostRoutine([] { PictureStore().clear(); });
        return true;
    }();
    Q_UNUSED(cleared);
    return store;
}

enum class eKeep : int
{
    Off,
    On,
    // Leaves the separator as the earlier style had it.
    Kept,
};

// One preset look. Colours of a fill the look does not select are left alone.
struct sPanelLook
{
    bool mTitleShown;
    eKeep mSeparator;
    bool mTitleBand;
    const sFontAndColour* mTitleStyle; // null: kept
    UBYTE mBorderWidth;
    UBYTE mCornerRadius;
    int mFillKind;
    QColor mFillTop;    // the solid colour, or the gradient's top colour
    QColor mFillBottom; // the gradient's bottom colour; invalid: the top colour darkened by 350
    QColor mBorderColour;
    // True turns the border off; false leaves it as it is.
    bool mBorderOff;
};

const QColor kGradientTop { 90, 90, 90, 255 };
const QColor kGradientBottom { 37, 37, 37, 255 };
const QColor kBlack { 0, 0, 0, 255 };
const QColor kTintRed { 255, 0, 0, 130 };
const QColor kTitleBand { 70, 70, 70, 210 };

// Does not check the index: it must lie from 0 to kNumberOfStyles - 1, which SetStyle ensures. The
// table is built on the first call, and the reference stays valid to the end of the program.
const sPanelLook& Look(int index)
{
    static const sPanelLook kLooks[cStyledPanel::kNumberOfStyles] = {
        { true, eKeep::On, false, &FC_ARIAL_12_255_255_255, 2, 7, cStyledPanel::FILL_SOLID, QColor(0, 0, 0, 150), {},
          QColor(255, 255, 255, 180), false },
        { true, eKeep::On, false, &FC_SWIS_CN_10_BOLD_225_225_225, 2, 7, cStyledPanel::FILL_SOLID,
          QColor(47, 27, 54, 255), {}, QColor(200, 200, 200, 255), false },
        { true, eKeep::On, false, &FC_SWIS_BLKCN_13_255_255_255, 1, 5, cStyledPanel::FILL_GRADIENT, kGradientTop,
          kGradientBottom, kBlack, false },
        { false, eKeep::Kept, false, nullptr, 1, 5, cStyledPanel::FILL_GRADIENT, kGradientTop, kGradientBottom, kBlack,
          false },
        { false, eKeep::Kept, false, nullptr, 1, 5, cStyledPanel::FILL_GRADIENT, kGradientTop, kGradientBottom, kBlack,
          true },
        { true, eKeep::Off, false, &FC_SWIS_BLKCN_12_255_255_255, 1, 5, cStyledPanel::FILL_SOLID, QColor(40, 40, 40, 130),
          {}, kBlack, false },
        { false, eKeep::Kept, false, nullptr, 1, 5, cStyledPanel::FILL_SOLID, QColor(40, 40, 40, 130), {}, kBlack, false },
        { false, eKeep::Kept, false, nullptr, 1, 5, cStyledPanel::FILL_BORDER_TINT, {}, {}, kTintRed, false },
        { true, eKeep::Kept, true, &FC_SWIS_BLKCN_13_225_225_225, 1, 5, cStyledPanel::FILL_GRADIENT, kGradientTop,
          kGradientBottom, kBlack, false },
        { false, eKeep::Kept, false, nullptr, 2, 5, cStyledPanel::FILL_GRADIENT, QColor(90, 90, 90, 210), {},
          QColor(255, 255, 255, 150), false },
        { false, eKeep::Kept, false, nullptr, 1, 0, cStyledPanel::FILL_SOLID, QColor(Qt::transparent), {}, kBlack, false },
        { false, eKeep::Kept, false, nullptr, 1, 10, cStyledPanel::FILL_BORDER_TINT, {}, {}, kTintRed, false },
    };
    return kLooks[index];
}

} // namespace

cStyledPanel::cStyledPanel(QWidget* parent)
    : QWidget(parent)
    , mTitleText(QStringLiteral("Title"))
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    SetTransparentBackground(this);
    // Gives the members a complete look from the start; no repaint is asked for during
    // construction.
    SetStyle(mStyleIndex, false);
}

cStyledPanel::~cStyledPanel() = default;

void cStyledPanel::SetStyle(int index, bool repaint)
{
    // The index is remembered as given, even when it is out of range and look 0 is applied
    // instead: -1 stays -1 here.
    mStyleIndex = index;
    ApplyStyle(index >= 0 && index < kNumberOfStyles ? index : 0);
    // Set even without a repaint, so the new look appears at the next paint, whatever causes it.
    mDirty = true;
    if (repaint)
        UpdateLater(this);
}

// Lays a look over the present settings instead of resetting them. What the look does not define,
// such as margins, title text, rounded corners or the colours of another fill kind, stays from
// before.
void cStyledPanel::ApplyStyle(int index)
{
    const sPanelLook& look = Look(index);
    mTitleShown = look.mTitleShown;
    if (look.mSeparator != eKeep::Kept)
        mSeparator = look.mSeparator == eKeep::On;
    mTitleBand = look.mTitleBand;
    if (look.mTitleBand)
        mTitleBandColour = kTitleBand;
    // A look without a title style keeps the earlier pointer, so a title shown later still has its
    // font.
    if (look.mTitleStyle != nullptr)
        mTitleStyle = look.mTitleStyle;
    mBorderWidth = look.mBorderWidth;
    mCornerRadius = look.mCornerRadius;
    mFillKind = look.mFillKind;
    if (look.mFillKind == FILL_SOLID) {
        mBackgroundColour = look.mFillTop;
    } else if (look.mFillKind == FILL_GRADIENT) {
        // darker(350) divides the brightness by 3.5 and keeps the alpha: a top of 90, 90, 90, 210
        // ends at roughly 25, 25, 25, 210.
        SetGradient(look.mFillTop, look.mFillBottom.isValid() ? look.mFillBottom : look.mFillTop.darker(350));
    }
    mBorderColour = look.mBorderColour;
    if (look.mBorderOff)
        mBorderOn = false;
}

void cStyledPanel::SetGradient(const QColor& top, const QColor& bottom)
{
    // Puts the stops back to the full height, so positions from an earlier SetBackground do not
    // carry over into a preset.
    mGradientTopY = 0.0;
    mGradientBottomY = 1.0;
    mGradientTopColour = top;
    mGradientBottomColour = bottom;
}

// Only marks and schedules. The drawing waits for paintEvent, so a run of setter calls costs one
// rendering.
void cStyledPanel::MarkDirty()
{
    mDirty = true;
    UpdateLater(this);
}

void cStyledPanel::SetTitle(const QString& title, UBYTE height, Qt::Orientation orientation, Qt::Alignment alignment)
{
    mTitleText = title;
    // The extent across the text: a height for a horizontal title, a width for a vertical one.
    mTitleHeight = height;
    mTitleOrientation = orientation;
    mTitleAlignment = alignment;
    MarkDirty();
}

void cStyledPanel::SetBackground(qreal topY, QColor topColour, qreal bottomY, QColor bottomColour)
{
    // Written as a negated range check so that NaN, which fails every comparison, is refused too.
    // A refused value is reported and replaced by the end of the range, 0 for the top and 1 for
    // the bottom.
    if (!(topY >= 0.0 && topY <= 1.0)) {
        VX_REPORT_ERROR("Gradient Top Y is out of range (use 0. - 1.)");
        topY = 0.0;
    }
    if (!(bottomY >= 0.0 && bottomY <= 1.0)) {
        VX_REPORT_ERROR("Gradient Bottom Y is out of range (use 0. - 1.)");
        bottomY = 1.0;
    }
    mGradientTopY = topY;
    mGradientBottomY = bottomY;
    mGradientTopColour = topColour;
    mGradientBottomColour = bottomColour;
    mFillKind = FILL_GRADIENT;
    // Only FILL_IMAGE draws the image, so it need not be held any longer.
    mBackgroundImage = QPixmap();
    MarkDirty();
}

void cStyledPanel::SetBackgroundColour(const QColor& colour)
{
    mBackgroundColour = colour;
    mFillKind = FILL_SOLID;
    mBackgroundImage = QPixmap();
    MarkDirty();
}

void cStyledPanel::SetBackgroundImage(const QImage& image, const QColor& colour)
{
    // The colour is painted under the image and shows around it and through its transparent parts.
    mBackgroundColour = colour;
    mBackgroundImage = sharedpixmaps::FromImage(image);
    mFillKind = FILL_IMAGE;
    MarkDirty();
}

void cStyledPanel::SetBorderColour(const QColor& colour)
{
    mBorderColour = colour;
    MarkDirty();
}

void cStyledPanel::SetBorderWidth(UBYTE width)
{
    mBorderWidth = width;
    MarkDirty();
}

void cStyledPanel::SetCornerRadius(UBYTE radius)
{
    mCornerRadius = radius;
    MarkDirty();
}

void cStyledPanel::SetTitleFontAndColour(const sFontAndColour* style)
{
    // Keeps the pointer, not a copy, so the style must live as long as the panel uses it. Null
    // draws no title text.
    mTitleStyle = style;
    MarkDirty();
}

void cStyledPanel::SetTitleTopMargin(UBYTE margin)
{
    // Moves the text and the separator down and makes the title band thicker by the same amount.
    mTitleTopMargin = margin;
    MarkDirty();
}

void cStyledPanel::SetTitleSideMargin(UBYTE margin)
{
    mTitleSideMargin = margin;
    MarkDirty();
}

void cStyledPanel::SetTitleBandColour(const QColor& colour)
{
    // Seen only while the band is on, and overwritten by any style that turns the band on.
    mTitleBandColour = colour;
    MarkDirty();
}

void cStyledPanel::SetGradientTopColour(const QColor& colour)
{
    // Does not switch the fill kind: the colour shows only under a gradient fill.
    mGradientTopColour = colour;
    MarkDirty();
}

void cStyledPanel::SetGradientBottomColour(const QColor& colour)
{
    mGradientBottomColour = colour;
    MarkDirty();
}

// One bit per rounded corner: 0x1 top left, 0x2 top right, 0x4 bottom left, 0x8 bottom right. A
// cleared bit makes that corner square, so 0x3 rounds the top two only.
void cStyledPanel::SetRoundedCorners(int mask)
{
    if (mask == mRoundedCorners)
        return;
    mRoundedCorners = mask;
    MarkDirty();
}

void cStyledPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    MarkDirty();
}

void cStyledPanel::hideEvent(QHideEvent* event)
{
    // A hidden panel keeps no picture of its own; the next paint takes it from the shared store
    // or renders it again.
    mPixmap = QPixmap();
    // Without this the next paint would find a null pixmap that counts as up to date, and draw
    // nothing.
    mDirty = true;
    QWidget::hideEvent(event);
}

void cStyledPanel::paintEvent(QPaintEvent*)
{
    // The picture is made here at the latest, at the size the panel has now. It stays null for a
    // panel without area, which then paints nothing.
    if (mDirty)
        RenderBackground();
    if (mPixmap.isNull())
        return;
    QPainter painter(this);
    // Behind the panel's children: drawn a rectangle of the paint region at a time.
    cDrawingUtility::DrawInClipRects(&painter, [&] { painter.drawPixmap(0, 0, mPixmap); });
}

// Must contain every value that StorePicture reads, or panels that look different would get the
// same picture; a new setting that affects the drawing has to be added here as well. Values the
// present look does not use are left out, so panels that differ only in those still share.
QByteArray cStyledPanel::LookKey() const
{
    QByteArray key;
    QDataStream stream(&key, QIODevice::WriteOnly);
    // The flags come first and decide which optional parts follow, so keys with different parts
    // cannot be mistaken for each other.
    stream << size() << mFillKind << mBorderOn << mBorderWidth << mBorderColour << mCornerRadius << mRoundedCorners
           << mTitleBand << mTitleShown << mSeparator << int(mTitleOrientation) << int(mTitleAlignment);
    switch (mFillKind) {
    case FILL_SOLID:
        stream << mBackgroundColour;
        break;
    case FILL_GRADIENT:
        stream << mGradientTopY << mGradientTopColour << mGradientBottomY << mGradientBottomColour;
        break;
    case FILL_IMAGE:
        // The cache key stands for the image's content, which spares writing its pixels into the
        // key.
        stream << mBackgroundColour << mBackgroundImage.cacheKey();
        break;
    // A border tint is derived from the border colour, which is already in the key.
    default:
        break;
    }
    if (mTitleBand)
        stream << mTitleTopMargin << mTitleHeight << mTitleBandColour;
    if (mTitleShown) {
        // The separator depends on margin and height even when there is no title style, so these
        // are written before the check.
        stream << mTitleSideMargin << mTitleTopMargin << mTitleHeight;
        if (mTitleStyle != nullptr)
            stream << mTitleText << mTitleStyle->GetFont().key() << mTitleStyle->GetTextColour();
    }
    return key;
}

void cStyledPanel::RenderBackground()
{
    // Cleared first, so a panel without area does not try again on every paint; resizing marks it
    // dirty again.
    mDirty = false;
    const int w = width();
    const int h = height();
    const QByteArray key = LookKey();
    if (const QPixmap* kept = PictureStore().object(key)) {
        // Copies the QPixmap, which shares its pixels. The panel keeps its picture even if the
        // store drops the entry later, whereas the pointer must not be kept.
        mPixmap = *kept;
        return;
    }
    mPixmap = QPixmap(w, h);
    if (mPixmap.isNull())
        return;
    StorePicture(key);
}

// Draws into mPixmap, which must already have the panel's size and not be null, then puts a copy
// into the store. The order is that of the layers: fill, border, band, then title and separator on
// top.
void cStyledPanel::StorePicture(const QByteArray& key)
{
    const int w = width();
    const int h = height();
    mPixmap.fill(QColor(0, 0, 0, 0));
    QPainter painter(&mPixmap);
    cDrawingUtility::SetHighQualityRenderHints(&painter);

    const qreal b = mBorderWidth;
    // A stroke lies half on each side of its path, so the path is moved in by half the width. With
    // a border of 2 and a panel 100 wide the path runs from 1 to 99 and the stroke covers 0 to
    // 100.
    const qreal half = b / 2.0;
    const qreal r = mCornerRadius;
    QPainterPath outline;
    // The squares added below overlap the rounded rectangle. With the odd-even rule such overlaps
    // would be holes.
    outline.setFillRule(Qt::WindingFill);
    outline.addRoundedRect(QRectF(half, half, w - b, h - b), r, r, Qt::AbsoluteSize);
    // A corner is squared by covering its arc with a square as wide as the radius.
    if ((mRoundedCorners & 0x1) == 0)
        outline.addRect(QRectF(half, half, r, r));
    if ((mRoundedCorners & 0x2) == 0)
        outline.addRect(QRectF(w - r - half, half, r, r));
    if ((mRoundedCorners & 0x4) == 0)
        outline.addRect(QRectF(half, h - r - half, r, r));
    if ((mRoundedCorners & 0x8) == 0)
        outline.addRect(QRectF(w - r - half, h - r - half, r, r));
    // Merges the pieces into one outline; otherwise the border would also trace the inner edges of
    // the corner squares.
    outline = outline.simplified();

    const QPen borderPen(QBrush(mBorderColour), b, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(borderPen);

    QBrush fill(Qt::NoBrush);
    switch (mFillKind) {
    case FILL_BORDER_TINT: {
        QColor tint = mBorderColour;
        // Only a border alpha above 230 leaves a visible tint: 255 gives 25, while the 130 of
        // kTintRed gives 0 and so just an outline.
        tint.setAlpha(std::max(0, tint.alpha() - 230));
        fill = tint;
        break;
    }
    case FILL_SOLID:
        fill = mBackgroundColour;
        break;
    case FILL_GRADIENT: {
        // Runs from top to bottom with plain colour outside the two positions. With 0.2 and 0.8 on
        // a panel 100 high, the top colour holds to row 20, blends until row 80, and the bottom
        // colour fills the rest.
        QLinearGradient gradient(0, 0, 0, h);
        gradient.setColorAt(0.0, mGradientTopColour);
        if (mGradientTopY > 0.0)
            gradient.setColorAt(mGradientTopY, mGradientTopColour);
        if (mGradientBottomY < 1.0)
            gradient.setColorAt(mGradientBottomY, mGradientBottomColour);
        gradient.setColorAt(1.0, mGradientBottomColour);
        fill = gradient;
        break;
    }
    default:
        break;
    }
    const auto drawFill = [&] {
        if (mFillKind == FILL_IMAGE) {
            // Keeps image and colour inside the rounded outline. Intersecting narrows a clip
            // already set on the painter instead of replacing it.
            painter.setClipPath(outline, Qt::IntersectClip);
            painter.fillRect(QRect(0, 0, w, h), mBackgroundColour);
            // Centred without scaling: an image 200 wide on a panel of 100 starts at -50 and loses
            // 50 on each side.
            painter.drawPixmap(w / 2 - mBackgroundImage.width() / 2, h / 2 - mBackgroundImage.height() / 2,
                               mBackgroundImage);
        } else {
            painter.fillPath(outline, fill);
        }
    };
    // The fill is as tall as the panel: drawn in bands of rows (the same picture), so that it
    // stays on this thread.
    cDrawingUtility::DrawInRowBands(&painter, QRect(0, 0, w, h), drawFill, cDrawingUtility::kShapeRowBand);
    // Drawn after the fill, which reaches to the middle of the stroke and would cover its inner
    // half.
    if (mBorderOn)
        painter.strokePath(outline, borderPen);

    const bool horizontal = mTitleOrientation == Qt::Horizontal;
    if (mTitleBand) {
        QPainterPath band;
        // The band holds the title and the margin above it.
        const int bandHeight = mTitleTopMargin + mTitleHeight;
        // A horizontal title has its band along the top edge, a vertical one along the left edge.
        const QRect bandRect = horizontal ? QRect(0, 0, w, bandHeight) : QRect(0, 0, bandHeight, h);
        cDrawingUtility::AddRoundedRectPath(&band, bandRect, mCornerRadius, true, horizontal, !horizontal, false);
        QLinearGradient gradient;
        cDrawingUtility::SetGradientFromRect(&gradient, bandRect, mTitleBandColour,
                                             horizontal ? Qt::Vertical : Qt::Horizontal);
        // A band along the left edge is as tall as the panel.
        cDrawingUtility::DrawInRowBands(
            &painter, bandRect.adjusted(-1, -1, 1, 1), [&] { painter.fillPath(band, gradient); },
            cDrawingUtility::kShapeRowBand);
        QPen bandPen(QColor(0, 0, 0));
        bandPen.setCosmetic(true);
        painter.strokePath(band, bandPen);
    }

    if (mTitleShown) {
        painter.save();
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        QRect textRect;
        if (horizontal) {
            textRect = QRect(mTitleSideMargin, mTitleTopMargin, w - 2 * mTitleSideMargin, mTitleHeight);
        } else {
            // Moves the origin to the bottom left corner and turns it, so x runs up the panel and
            // y to the right. The point (10, 4) then lies 4 from the left and 10 above the bottom,
            // and the text reads upwards.
            painter.translate(0, h);
            painter.rotate(-90.0);
            // The text now runs along the panel's height, so h takes the place of w.
            textRect = QRect(mTitleSideMargin, mTitleTopMargin, h - 2 * mTitleSideMargin, mTitleHeight);
        }
        // The style is set by every look that shows the title; a panel given none draws no text.
        if (mTitleStyle != nullptr) {
            painter.setPen(mTitleStyle->GetTextColour());
            painter.setFont(mTitleStyle->GetFont());
            painter.drawText(textRect, static_cast<int>(mTitleAlignment | Qt::AlignVCenter), mTitleText);
        }
        if (mSeparator) {
            // Under a vertical title the line runs along the rotated title, as wide as its band.
            const int lineEnd = (horizontal ? w : h) - 6;
            // Two below the title: margin 4 and height 20 put the line at 26. On a panel 100 wide
            // with a border of 2 it runs from 5 to 94.
            const int lineY = mTitleTopMargin + mTitleHeight + 2;
            // The separator takes the border's colour and width even when the border itself is
            // off.
            painter.setPen(borderPen);
            painter.drawLine(6 - mBorderWidth / 2, lineY, lineEnd, lineY);
        }
        painter.restore();
    }
    // Painting has to end before the copy below, so that the copy is finished and can share its
    // pixels with mPixmap.
    painter.end();
    // The cost is the size in KiB at 4 bytes a pixel: 200x100 counts as 78, and a tiny picture as
    // 1 so that none is free. Widening w first avoids int overflow. The store owns the new pixmap
    // and deletes it at once if it exceeds the whole budget; the panel still has its own copy.
    PictureStore().insert(key, new QPixmap(mPixmap), std::max<qsizetype>(1, qsizetype(w) * h * 4 / 1024));
}
