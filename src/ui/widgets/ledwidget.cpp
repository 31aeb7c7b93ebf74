/*
 * Paints a lamp from two cached pixmaps, or a text while lit. Setters that change the look emit
 * RequestPixmapUpdate, which marks the pair invalid and schedules a repaint; paintEvent then
 * fetches it through GetPictures, which redraws if needed. State takes a separate path: SetLED
 * changes an atomic flag, and the next paint picks the picture that goes with it, without drawing
 * any anew.
 */
#include "ui/widgets/ledwidget.h"

#include "net/core/convert.h"
#include "ui/utility/drawingutility.h"
#include "ui/utility/widgetutility.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRadialGradient>
#include <cstring>

cLEDWidget::cLEDWidget(QWidget* parent)
    : QWidget(parent)
    , mPictures(std::make_unique<tPixmapPair>())
{
    // Connected before SetColour, whose signal then already reaches InvalidatePictures.
    connect(this, &cLEDWidget::RequestPixmapUpdate, this, &cLEDWidget::InvalidatePictures);
    SetColour(QColor(0, 255, 0));
}

cLEDWidget::~cLEDWidget() = default;

void cLEDWidget::SetColour(const QColor& colour)
{
    mColour = colour;
    emit RequestPixmapUpdate();
}

// The size is taken from the first image, the unlit one. Null images bring back the drawn round
// lamp.
void cLEDWidget::SetImage(const tImagePair* images, bool resizeToImage)
{
    mSourceImages = images;
    if (resizeToImage && images != nullptr) {
        setFixedSize(images->first.size());
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    emit RequestPixmapUpdate();
}

void cLEDWidget::SetTitle(const char* text, bool show)
{
    // Keeps at most 15 bytes. strncpy writes no terminator when the text fills that space, so the
    // last byte is set by hand.
    std::strncpy(mTitle, text != nullptr ? text : "", sizeof(mTitle) - 1);
    mTitle[sizeof(mTitle) - 1] = '\0';
    mShowTitle = show;
    emit RequestPixmapUpdate();
}

void cLEDWidget::SetShowTitle(bool show)
{
    mShowTitle = show;
    emit RequestPixmapUpdate();
}

void cLEDWidget::SetText(const QFont& font, const QString& text)
{
    // No method leaves text mode again; from here on paintEvent ignores the pictures.
    mTextMode = true;
    mTextFont = font;
    mText = text;
}

void cLEDWidget::SetBitMask(UBYTE mask)
{
    // Applies from the next SetLED(UBYTE) on; the present state is not worked out again.
    mBitMask.store(mask, std::memory_order_relaxed);
    UpdateLater(this);
}

void cLEDWidget::SetLED(bool lit)
{
    // Flips the request when inverted: told off, false != true gives lit. GetState therefore
    // returns what is shown, not what was asked for.
    lit = lit != mInverted.load(std::memory_order_relaxed);
    // The exchange stores and reads the old state in one step, so StateChanged goes out only on a
    // real change.
    const bool before = mLit.exchange(lit, std::memory_order_relaxed);
    if (before != lit)
        emit StateChanged();
    UpdateLater(this);
}

void cLEDWidget::SetLED(UBYTE value)
{
    const UBYTE mask = mBitMask.load(std::memory_order_relaxed);
    // All bits of the mask must be set: with mask 0x06 the value 0x07 lights the lamp and 0x04
    // does not. Mask 0 looks at the value as a whole.
    const bool lit = mask != 0 ? (value & mask) == mask : UBYTEToBool(value);
    // The argument has to be a bool; a UBYTE would choose this overload again and recurse without
    // end.
    SetLED(lit);
}

void cLEDWidget::InvalidatePictures()
{
    mPicturesValid = false;
    UpdateLater(this);
}

// Fills the cache on demand although it is const. The reference holds until the next DrawPictures,
// which replaces the pair.
const cLEDWidget::tPixmapPair& cLEDWidget::GetPictures() const
{
    if (!mPicturesValid)
        const_cast<cLEDWidget*>(this)->DrawPictures();
    return *mPictures;
}

void cLEDWidget::CreateLED()
{
    DrawPictures();
    UpdateLater(this);
}

// Has to name everything DrawPicture depends on, or lamps that look different would share a
// picture. An untitled 16x16 lamp in opaque green, lit, gives "vx.led 16x16 on ff00ff00".
QString cLEDWidget::PictureKey(bool lit) const
{
    QString key = QStringLiteral("vx.led %1x%2 %3 %4")
                      .arg(width())
                      .arg(height())
                      .arg(lit ? QStringLiteral("on") : QStringLiteral("off"))
                      .arg(mColour.rgba(), 8, 16, QLatin1Char('0'));
    // The title is left out here because DrawPicture returns before drawing it when there are
    // images.
    if (mSourceImages != nullptr)
        return key + QStringLiteral(" images %1 %2").arg(mSourceImages->first.cacheKey()).arg(mSourceImages->second.cacheKey());
    if (mShowTitle)
        key += QStringLiteral(" title %1 %2").arg(mTitlePointSize).arg(QString::fromLatin1(mTitle));
    return key;
}

QPixmap cLEDWidget::DrawPicture(bool lit) const
{
    const int w = width();
    const int h = height();
    // At least 1x1, since a pixmap without area is null and cannot be painted on.
    QPixmap picture(std::max(w, 1), std::max(h, 1));
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    cDrawingUtility::SetHighQualityRenderHints(&painter);

    if (mSourceImages != nullptr) {
        const QImage& image = lit ? mSourceImages->second : mSourceImages->first;
        // A smaller image is centred, 30 in a width of 40 starting at 5; a larger one starts at 0
        // and is cut off.
        const int x = image.width() < w ? (w - image.width()) / 2 : 0;
        const int y = image.height() < h ? (h - image.height()) / 2 : 0;
        painter.drawImage(x, y, image);
        return picture;
    }
    // The unlit colour has half the brightness and half the opacity: alpha 255 becomes 127.
    QColor offColour = mColour.darker(200);
    offColour.setAlpha(mColour.alpha() / 2);
    int t = 0;
    if (mShowTitle) {
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(mTitlePointSize);
        const QString title = QString::fromLatin1(mTitle);
        const QRect bounds = QFontMetrics(font).boundingRect(title);
        const QRect titleRect(w / 2 - bounds.width() / 2, 0, bounds.width(), bounds.height());
        t = bounds.height();
        painter.setFont(font);
        painter.setPen(QColor(255, 255, 255));
        painter.setBrush(QColor(255, 255, 255));
        painter.drawText(titleRect, Qt::AlignCenter, title);
    }
    // The lamp gets the room below the title. At 20x32 with a title 12 high, d is 20 and the
    // circle 18 wide at (1, 12), which leaves a pixel around it for the outline.
    const int d = mShowTitle ? std::min(w, h - t) : std::min(w, h);
    const int size = d - 2;
    const QRect circle(w / 2 - size / 2, mShowTitle ? t : h / 2 - size / 2, size, size);
    QRadialGradient highlight(QPointF(3, mShowTitle ? t + 3 : h + 3), size);
    highlight.setColorAt(0, QColor(255, 255, 255, 200));
    highlight.setColorAt(1, QColor(255, 255, 255, 50));
    if (size > 0) {
        painter.setPen(QColor(0, 0, 0));
        painter.setBrush(lit ? mColour : offColour);
        painter.drawEllipse(circle);
        painter.setPen(Qt::NoPen);
        painter.setBrush(highlight);
        painter.drawEllipse(circle);
    }
    return picture;
}

void cLEDWidget::DrawPictures()
{
    // LEDs of one look (most of a surface's) share their two pictures.
    const auto draw = [this](bool lit) {
        return cDrawingUtility::SharedPicture(PictureKey(lit), [this, lit] { return DrawPicture(lit); });
    };
    // Both pictures are made together, so a later change of state needs no drawing.
    mPictures = std::make_unique<tPixmapPair>(draw(false), draw(true));
    mPicturesValid = true;
}

void cLEDWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    // Read once, so a change during the paint cannot mix two states.
    const bool lit = GetState();
    if (!mTextMode) {
        const tPixmapPair& pictures = GetPictures();
        painter.drawPixmap(0, 0, lit ? pictures.second : pictures.first);
        return;
    }
    // An unlit text lamp paints nothing, and what lies behind it shows through.
    if (!lit)
        return;
    QPen pen(QColor(0, 0, 0, 60), 0.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawRoundedRect(QRect(1, 1, width() - 2, height() - 2), 2, 2);
    pen.setColor(mColour);
    painter.setPen(pen);
    painter.setFont(mTextFont);
    painter.drawText(rect(), Qt::AlignCenter, mText);
}

void cLEDWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The pictures are drawn for one exact size, so any resize outdates them.
    InvalidatePictures();
}
