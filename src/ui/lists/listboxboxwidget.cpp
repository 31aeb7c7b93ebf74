/*
 * Draws the inside of a list box in two stages: RebuildPixmaps prepares everything that depends on
 * the size, and PaintContents puts it together on each repaint. Row count, offset, selection and
 * pressed row are read from the list box at paint time. Painting also has a side effect, since it
 * applies a pending centring that can move the scroll offset.
 */
#include "ui/lists/listboxboxwidget.h"

#include "ui/constants/fontdescriptor.h"
#include "ui/graphics/graphicsfactory.h"
#include "ui/lists/listboxwidget.h"

#include <QPainter>

namespace {

const QColor kViewportFillColour(80, 80, 80);
const QColor kViewportTrackColour(51, 51, 51);
const QColor kViewportTextColour(189, 189, 189);
// Rows leave 2 pixels before the scroll strip, and a 4-pixel gap below.
constexpr int kViewportRowRightMargin = 14;
constexpr int kViewportRowGap = 4;

} // namespace

cListboxBoxWidget::cListboxBoxWidget(cListboxWidget* listbox)
    : QWidget(listbox)
    , mListbox(listbox)
{
    // Qt does not erase the background first with this attribute, so PaintContents must fill the
    // whole rectangle, even for an empty list.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

cListboxBoxWidget::~cListboxBoxWidget() = default;

void cListboxBoxWidget::RebuildPixmaps()
{
    const int w = width();
    const int h = height();
    // The lower limit of 1 keeps the requested size valid while the widget is still narrower than
    // the margin.
    const QSize rowSize(std::max(w - kViewportRowRightMargin, 1), std::max(mListbox->GetRowPitch() - kViewportRowGap, 1));
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    mRowBackground = factory->GetListboxRowBox(rowSize);
    mConnectedSelectionOverlay = factory->GetListboxItemOverlay(rowSize, GRAPHICS_LIT);
    mSelectionOverlay = factory->GetListboxItemOverlay(rowSize, GRAPHICS_HIGHLIGHT);
    mPressedOverlay = factory->GetListboxItemOverlay(rowSize, GRAPHICS_UNLIT);
    QPainterPath track;
    track.setFillRule(Qt::WindingFill);
    // A column six pixels wide with a four-pixel line at each end, which makes the ends look
    // rounded.
    track.addRect(w - 9, 4, 6, h - 8);
    track.addRect(w - 8, 3, 4, 1);
    track.addRect(w - 8, h - 4, 4, 1);
    mScrollTrack = track;
    mScrollHandle = factory->GetScrollHandle(QSize(GetScrollBarWidth(), GetScrollHandleLength()));
}

QRect cListboxBoxWidget::GetScrollHandleRect() const
{
    if (mListbox->GetMaxPixelsOffset() == 0)
        return QRect();
    const float ratio = mListbox->GetScrollRatio();
    // The ratio is content pixels per handle pixel: with a maximum offset of 400 and 200 pixels of
    // handle travel it is 2, so offset 100 puts the handle at 50. A ratio of 0, when the handle
    // has no room to travel, must not be divided by.
    int top = ratio > 0.0f ? static_cast<UWORD>(static_cast<int>(mListbox->GetPixelsOffset() / ratio)) : 0;
    if (top >= height() - (GetScrollHandleLength() - 1))
        top = height() - GetScrollHandleLength();
    return QRect(width() - GetScrollBarWidth(), top, GetScrollBarWidth(), GetScrollHandleLength());
}

void cListboxBoxWidget::paintEvent(QPaintEvent* event)
{
    PaintContents(event);
}

void cListboxBoxWidget::PaintContents(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, w, h), kViewportFillColour);
    painter.fillPath(mScrollTrack, kViewportTrackColour);
    const int count = mListbox->GetItemCount();
    if (count == 0)
        return;
    // This must come before the handle and the offset are read, so that an immediate centring
    // already shows in this paint.
    mListbox->ApplyPendingCentring();
    if (mListbox->GetMaxPixelsOffset() != 0)
        painter.drawPixmap(GetScrollHandleRect(), mScrollHandle);
    painter.setPen(kViewportTextColour);
    painter.setBrush(kViewportTextColour);
    if (mListbox->GetFontAndColour() != nullptr)
        painter.setFont(mListbox->GetFontAndColour()->GetFont());

    const int pitch = mListbox->GetRowPitch();
    const int offset = mListbox->GetPixelsOffset();
    const int selected = mListbox->GetSelectedIndex();
    const int pressed = mListbox->GetPressedIndex();
    const bool connected = mListbox->IsShownAsConnected();
    const QList<cAbstractListItem*>& items = mListbox->GetItems();
    const int rows = std::min(count, static_cast<int>(items.size()));
    // Offset 95 at pitch 40 starts with row 2 drawn at y = -15, so rows scrolled off the top are
    // not visited.
    int row = offset / pitch;
    QRect rowRect(0, -(offset % pitch), w - 12, pitch);
    for (; rowRect.top() < h && row < rows; ++row, rowRect.translate(0, pitch)) {
        if (row < 0)
            continue;
        cAbstractListItem* item = items.at(row);
        if (item == nullptr || !item->HasOwnBackground())
            painter.drawPixmap(rowRect.topLeft(), mRowBackground);
        if (item != nullptr) {
            // A row may change pen, font or clipping in its Paint; saving the state keeps that
            // from reaching the next row.
            painter.save();
            item->Paint(&painter, rowRect);
            painter.restore();
        }
        // The overlays go over the row's own painting, and selection wins when the same row is
        // also the pressed one.
        if (row == selected)
            painter.drawPixmap(rowRect.topLeft(), connected ? mConnectedSelectionOverlay : mSelectionOverlay);
        else if (row == pressed)
            painter.drawPixmap(rowRect.topLeft(), mPressedOverlay);
    }
}
