/*
 * Renders one styled text into a pixmap and paints by copying it. A setter stores its value and,
 * as a rule, emits UpdateVisuals, which runs UpdatePixmap to set the dirty flag and ask for a
 * repaint; changes that affect measuring go through Relayout, which drops the cached size hints
 * first. The next paintEvent clears the flag and gets its pixmap from SharedPixmap, which looks up
 * the display's sLook in a cache common to all displays and calls RenderPixmap on a miss. Whatever
 * RenderPixmap reads must therefore be part of sLook, or displays would show each other's
 * pictures.
 */
#include "ui/controls/textdisplay.h"

#include "ui/constants/palette.h"
#include "ui/constants/styles.h"
#include "ui/utility/fontmanager.h"
#include "ui/utility/widgetutility.h"

#include <QFontMetrics>
#include <QPainter>
#include <QCache>
#include <QCoreApplication>
#include <QHashFunctions>
#include <QStyle>

namespace {

// The height of the measuring box and the width used for "no width given".
constexpr int kMeasureExtent = 2000;
// How far above the top edge tight-top text is placed at least (more for text without tall letters).
constexpr int kTightTopRaise = 3;

} // namespace

cTextDisplay::cTextDisplay(QWidget* parent)
    : QWidget(parent)
{
    Setup(QString(), &FC_ARIAL_10_0_0_0);
}

cTextDisplay::cTextDisplay(const QString& text, const sFontAndColour* style, QWidget* parent)
    : QWidget(parent)
{
    Setup(text, style ? style : &FC_ARIAL_10_0_0_0);
}

void cTextDisplay::Setup(const QString& text, const sFontAndColour* style)
{
    mText = text;
    mFontAndColour = style;
    mActiveColour = COLOUR_255_165_0;
    setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred, QSizePolicy::Label));
    connect(this, &cTextDisplay::UpdateVisuals, this, &cTextDisplay::UpdatePixmap);
    connect(this, &cTextDisplay::CallSetVisible, this, &QWidget::setVisible, Qt::QueuedConnection);
}

int cTextDisplay::GetFontAscent() const
{
    return mFontAndColour->mFontDescriptor->GetAscent();
}

void cTextDisplay::Relayout()
{
    mSizeHintsValid = false;
    updateGeometry();
    emit UpdateVisuals();
}

void cTextDisplay::TextChanged(const QString& text)
{
    SetText(text);
}

void cTextDisplay::SetText(const QString& text)
{
    mText = text;
    Relayout();
}

void cTextDisplay::SetFontAndColour(const sFontAndColour* style)
{
    if (!style)
        return;
    // A new font covers a new colour too, since Relayout ends in a fresh rendering. If both
    // pointers match, the old style pointer is kept.
    if (style->mFontDescriptor != mFontAndColour->mFontDescriptor) {
        mFontAndColour = style;
        Relayout();
    } else if (style->mTextColour != mFontAndColour->mTextColour) {
        mFontAndColour = style;
        emit UpdateVisuals();
    }
}

void cTextDisplay::SetAlignment(Qt::Alignment alignment)
{
    if (int(alignment) == int(mAlignment))
        return;
    // The low eight bits hold Qt's alignment flags up to AlignVCenter (0x80); AlignBaseline
    // (0x100) does not fit and is dropped.
    mAlignment = static_cast<UBYTE>(int(alignment) & 0xFF);
    Relayout();
}

void cTextDisplay::SetMargin(int margin)
{
    if (margin == mMargin)
        return;
    mMargin = margin;
    Relayout();
}

void cTextDisplay::SetIndent(SWORD indent)
{
    mIndent = indent;
    Relayout();
}

void cTextDisplay::SetOrientation(Qt::Orientation orientation)
{
    mOrientation = orientation;
    Relayout();
}

void cTextDisplay::SetActive(bool active)
{
    if (active == mIsActive)
        return;
    mIsActive = active;
    emit UpdateVisuals();
}

void cTextDisplay::SetActiveColour(const QColor& colour)
{
    if (colour == mActiveColour)
        return;
    mActiveColour = colour;
    // While inactive the colour is just stored; SetActive(true) triggers the rendering that uses
    // it.
    if (mIsActive)
        emit UpdateVisuals();
}

void cTextDisplay::SetTightTop(bool tightTop)
{
    mTightTop = tightTop;
    emit UpdateVisuals();
}

void cTextDisplay::ThreadSafeSetVisible(bool visible)
{
    emit CallSetVisible(visible);
}

void cTextDisplay::UpdatePixmap()
{
    // Set before the repaint is requested, so that the paint finds it. At zero size no repaint is
    // asked for, but the flag stays set and resizeEvent asks again.
    mPixmapDirty = true;
    if (width() != 0 && height() != 0)
        UpdateLater(this);
}

Qt::Alignment cTextDisplay::VisualAlignment() const
{
    // Swaps left and right in a right-to-left layout unless AlignAbsolute is set.
    return QStyle::visualAlignment(layoutDirection(), Qt::Alignment(mAlignment));
}

QRect cTextDisplay::DocumentRect() const
{
    QRect rect = contentsRect().adjusted(mMargin, mMargin, -mMargin, -mMargin);
    // An indent of 0 or the default -1 adds nothing. Otherwise the edge the text is aligned to
    // moves: in a display 100 wide with margin 2 and indent 5, left-aligned text gets x from 7 to
    // 97, while centred text keeps 2 to 97.
    if (mIndent > 0) {
        const Qt::Alignment alignment = VisualAlignment();
        if (alignment & Qt::AlignLeft)
            rect.setLeft(rect.left() + mIndent);
        if (alignment & Qt::AlignRight)
            rect.setRight(rect.right() - mIndent);
        if (alignment & Qt::AlignTop)
            rect.setTop(rect.top() + mIndent);
        if (alignment & Qt::AlignBottom)
            rect.setBottom(rect.bottom() - mIndent);
    }
    return rect;
}

QSize cTextDisplay::SizeForWidth(int width) const
{
    if (minimumWidth() > 0 && width < minimumWidth())
        width = minimumWidth();
    const QMargins margins = contentsMargins();
    // These extras add back what DocumentRect takes away. The two must change together, or the
    // text no longer fits a display of its hinted size.
    int horizontalExtra = 2 * mMargin;
    int verticalExtra = 2 * mMargin;
    const Qt::Alignment alignment = VisualAlignment();
    if (mIndent > 0) {
        if (alignment & (Qt::AlignLeft | Qt::AlignRight))
            horizontalExtra += mIndent;
        if (alignment & (Qt::AlignTop | Qt::AlignBottom))
            verticalExtra += mIndent;
    }
    if (width < 0)
        width = kMeasureExtent;
    const QFontMetrics metrics(mFontAndColour->GetFont(), this);
    // Centring would merely move the box, and its size is all that is used. mTextFlags is not
    // passed either, so a text that wraps when drawn is measured without wrapping.
    const int flags = int(alignment & ~(Qt::AlignHCenter | Qt::AlignVCenter));
    const QRect bounds =
        metrics.boundingRect(0, 0, width - margins.left() - margins.right() - horizontalExtra, kMeasureExtent, flags, mText);
    const QSize size(bounds.width() + margins.left() + margins.right() + horizontalExtra,
                     bounds.height() + margins.top() + margins.bottom() + verticalExtra);
    return size.expandedTo(minimumSize());
}

QSize cTextDisplay::minimumSizeHint() const
{
    // A changed size policy also forces a new measurement, though nothing resets mSizeHintsValid
    // for it.
    if (mSizeHintsValid && sizePolicy() == mCachedSizePolicy)
        return mMinimumSizeHint;
    const_cast<cTextDisplay*>(this)->ensurePolished();
    mSizeHintsValid = true;
    // The text is measured unwrapped (the measuring flags carry no wrapping): the width offered
    // moves the box, never changes its size, so the widths a label tries (none, 0 and the
    // largest) all give this one size.
    mSizeHint = SizeForWidth(-1);
    mMinimumSizeHint = mSizeHint;
    mCachedSizePolicy = sizePolicy();
    return mMinimumSizeHint;
}

QSize cTextDisplay::sizeHint() const
{
    // minimumSizeHint fills both cached hints.
    if (!mSizeHintsValid)
        minimumSizeHint();
    return mSizeHint;
}

int cTextDisplay::heightForWidth(int) const
{
    return sizeHint().height();
}

QPixmap cTextDisplay::RenderPixmap() const
{
    if (width() == 0 || height() == 0)
        return QPixmap();
    QPixmap pixmap(size());
    // A new QPixmap has undefined contents, so it is filled before the early return for an empty
    // text.
    pixmap.fill(COLOUR_0_0_0_A0);
    if (mText.isEmpty())
        return pixmap;

    QPainter painter(&pixmap);
    QFont font = mFontAndColour->GetFont();
    painter.setPen(mIsActive ? mActiveColour : mFontAndColour->GetTextColour());
    if (mTightTop) {
        // The box starts above the pixmap, so the blank space over the glyphs is cut off: a top
        // space of 2 puts its top at -5. This mode ignores alignment, margin, indent, orientation
        // and shrinking.
        const int raise = cFontManager::GetTextTopSpace(mText, static_cast<UBYTE>(font.pointSize()));
        painter.setFont(font);
        const QRect area(QPoint(0, -(kTightTopRaise + raise)), rect().bottomRight());
        painter.drawText(area, mTextFlags | Qt::AlignHCenter, mText);
        return pixmap;
    }
    QRect area = DocumentRect();
    if (mOrientation == Qt::Vertical) {
        // Moves the origin to the top right corner and turns clockwise, so that x runs down and y
        // runs left. A display 20 wide and 100 high without margins then draws into a box 100 wide
        // and 20 high, hence the swapped sides below.
        painter.translate(width(), 0);
        painter.rotate(90);
        area = QRect(0, 0, area.height(), area.width());
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    }
    if (mShrinkToWidth && mOrientation == Qt::Horizontal)
        ShrinkToWidth(font, mText, area.width());
    painter.setFont(font);
    painter.drawText(area, mTextFlags | int(VisualAlignment()), mText);
    return pixmap;
}

cTextDisplay::sLook cTextDisplay::Look() const
{
    // The values follow the member order of sLook. The active state enters through the resulting
    // colour, so an active and an inactive display that draw in the same colour can share a
    // picture.
    return sLook { size(),
                   DocumentRect(),
                   (mIsActive ? mActiveColour : mFontAndColour->GetTextColour()).rgba(),
                   mTextFlags,
                   int(VisualAlignment()),
                   mOrientation,
                   mTightTop,
                   mShrinkToWidth,
                   mFontAndColour->GetFont(),
                   mText };
}

size_t qHash(const cTextDisplay::sLook& look, size_t seed) noexcept
{
    // Takes in the fields that the defaulted operator== compares. Equal looks must hash equally,
    // so nothing may be added here that equality ignores.
    return qHashMulti(seed, look.mSize.width(), look.mSize.height(), look.mArea.x(), look.mArea.y(),
                      look.mArea.width(), look.mArea.height(), look.mColour, look.mTextFlags, look.mAlignment,
                      int(look.mOrientation), look.mTightTop, look.mShrinkToWidth, look.mFont, look.mText);
}

namespace {

// The pictures of the displays' looks, shared by every display of a look and kept for the next
// display of it within a budget: least recently asked for go first.
constexpr qsizetype kPictureBudgetKiB = 2 * 1024;

QCache<cTextDisplay::sLook, QPixmap>& PictureStore()
{
    static QCache<cTextDisplay::sLook, QPixmap> store(kPictureBudgetKiB);
    // The pictures go with the application, not after it.
    static const bool cleared = [] {
        // The routine runs when the application object is destroyed, long after this
        // initialisation, so its call to PictureStore finds both statics complete.
        qAddPostRoutine([] { PictureStore().clear(); });
        return true;
    }();
    Q_UNUSED(cleared);
    return store;
}

} // namespace

void cTextDisplay::ForgetSharedPictures()
{
    PictureStore().clear();
}

QPixmap cTextDisplay::SharedPixmap() const
{
    if (width() == 0 || height() == 0)
        return QPixmap();
    sLook look = Look();
    if (const QPixmap* kept = PictureStore().object(look))
        return *kept;
    const QPixmap pixmap = RenderPixmap();
    // The cost is in KiB at four bytes a pixel: 100 by 20 pixels make 8000 bytes, cost 7. The
    // minimum of 1 makes tiny pictures count against the budget too.
    const qsizetype cost = std::max<qsizetype>(1, qsizetype(pixmap.width()) * pixmap.height() * 4 / 1024);
    // The cache owns the new object and deletes it at once if it costs more than the whole budget,
    // so the local pixmap is returned instead of the cached one.
    PictureStore().insert(std::move(look), new QPixmap(pixmap), cost);
    return pixmap;
}

void cTextDisplay::SetShrinkToWidth(bool shrink)
{
    if (shrink == mShrinkToWidth)
        return;
    mShrinkToWidth = shrink;
    // The size hints are measured at the full font size, so no relayout is needed.
    UpdatePixmap();
}

void cTextDisplay::ShrinkToWidth(QFont& font, const QString& text, int width)
{
    // In half points (or whole pixels for a font sized in pixels), no smaller than two thirds.
    const bool points = font.pointSizeF() > 0;
    // pointSizeF is -1 for a font sized in pixels.
    const qreal full = points ? font.pointSizeF() : qreal(font.pixelSize());
    const qreal step = points ? 0.5 : 1.0;
    qreal size = full;
    // The next step is checked before it is taken: 10 points go down to 7, because 6.5 would be
    // below 6.67. A text still too wide at that size stays too wide.
    while (QFontMetrics(font).horizontalAdvance(text) > width && size - step >= full * 2 / 3) {
        size -= step;
        if (points)
            font.setPointSizeF(size);
        else
            font.setPixelSize(int(size));
    }
}

void cTextDisplay::paintEvent(QPaintEvent*)
{
    // The flag is cleared before rendering, so an UpdatePixmap from another thread meanwhile sets
    // it again and the next paint renders once more.
    if (mPixmapDirty.exchange(false))
        mPixmap = SharedPixmap();
    if (mPixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, mPixmap);
}

void cTextDisplay::resizeEvent(QResizeEvent*)
{
    // The size is part of the look. Qt also sends a resize event before a widget is first shown,
    // which brings about the first rendering.
    UpdatePixmap();
}
