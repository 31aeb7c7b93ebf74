/*
 * Draws one tab button from a shared style and reports presses on it. Setters only store state and
 * ask for a repaint; changes of shape or size also mark the two background pictures stale, and the
 * next paint rebuilds them. A press emits a signal without selecting the button, so selection
 * stays with whoever calls SetSelected.
 */
#include "ui/tabs/styledtab.h"

#include "ui/graphics/graphicsfactory.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabwidgetstyle.h"
#include "ui/utility/drawingutility.h"
#include "ui/utility/widgetutility.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

// The style is used unchecked and kept by pointer, so it must be non-null and outlive the button;
// the tab may be null.
cStyledTab::cStyledTab(cTab* tab, const sTabWidgetStyle* style, QWidget* parent)
    : QWidget(parent)
    , mTab(tab)
    , mStyle(style)
{
    setObjectName((tab ? tab->objectName() : QString()) + QStringLiteral(" Styled"));
    // Length 0 lets the buttons share the bar's room. Otherwise the Maximum policy caps the
    // button, along the bar, at the length that sizeHint gives.
    if (mStyle->mTabLength == 0)
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    else if (mStyle->mOrientation == Qt::Horizontal)
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::MinimumExpanding);
    else
        setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    if (tab) {
        connect(tab, &cTab::LabelChanged, this, qOverload<>(&QWidget::update));
        connect(tab, &cTab::IconChanged, this, qOverload<>(&QWidget::update));
        connect(tab, &cTab::IsVisibleChanged, this, &QWidget::setVisible);
    }
}

cStyledTab::~cStyledTab()
{
    // Cuts the receivers of this button's signals, so they no longer get the destroyed() that
    // QObject's destructor emits.
    disconnect(this, nullptr, nullptr, nullptr);
}

bool cStyledTab::IsTabVisible() const
{
    return mTab && mTab->IsVisible();
}

// Pictures for both states are kept, so a repaint is enough here, unlike in SetFirst and SetLast,
// which change the shape.
void cStyledTab::SetSelected(bool selected)
{
    mSelected = selected;
    UpdateLater(this);
}

void cStyledTab::SetHighlighted(bool highlighted)
{
    mHighlighted = highlighted;
    UpdateLater(this);
}

void cStyledTab::SetFirst(bool first)
{
    mFirst = first;
    mPixmapsDirty = true;
    UpdateLater(this);
}

void cStyledTab::SetLast(bool last)
{
    mLast = last;
    mPixmapsDirty = true;
    UpdateLater(this);
}

int cStyledTab::GetEndShape() const
{
    if (mFirst && mLast)
        return TAB_ONLY;
    if (mFirst)
        return mStyle->mFirstTabSubType;
    if (mLast)
        return mStyle->mLastTabSubType;
    return TAB_MIDDLE;
}

void cStyledTab::CreatePixmaps()
{
    mPixmapsDirty = false;
    // Pictures are made in horizontal form: a vertical button of 40 by 120 asks for 120 by 40, and
    // paintEvent rotates it.
    const QSize size = mStyle->mOrientation == Qt::Horizontal ? QSize(width(), height()) : QSize(height(), width());
    const auto shape = static_cast<eTabSubType>(GetEndShape());
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    mNormalPixmap = factory->GetTabBackground(size, mStyle->mTabType, shape, GRAPHICS_UNLIT);
    mSelectedPixmap = factory->GetTabBackground(size, mStyle->mTabType, shape, GRAPHICS_LIT);
}

void cStyledTab::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !mSelected)
        emit TabSelected(this);
}

void cStyledTab::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    mPixmapsDirty = true;
    UpdateLater(this);
}

void cStyledTab::paintEvent(QPaintEvent*)
{
    if (mPixmapsDirty)
        CreatePixmaps();
    const QPixmap& background = mSelected ? mSelectedPixmap : mNormalPixmap;

    QPainter painter(this);
    QRect rect(0, 0, width(), height());
    // Moves the origin to the bottom left and turns the axes, so x runs up and y runs right.
    // Everything below then draws as if horizontal, with labels reading upwards.
    if (mStyle->mOrientation != Qt::Horizontal) {
        painter.translate(0, height());
        painter.rotate(-90);
        rect = QRect(0, 0, height(), width());
    }
    if (!background.isNull())
        painter.drawPixmap(rect, background);
    if (!mTab)
        return;

    // An icon replaces the label. It is centred at its own size: 24 pixels in a width of 120 start
    // at 48.
    const QImage& icon = mTab->GetIcon();
    if (!icon.isNull()) {
        painter.drawImage(QPointF(rect.width() * 0.5 - icon.width() * 0.5, rect.height() * 0.5 - icon.height() * 0.5),
                          icon);
        return;
    }
    const sFontAndColour* style = mHighlighted ? mStyle->mHighlightedTextStyle
                                  : mSelected  ? mStyle->mSelectedTextStyle
                                               : mStyle->mNormalTextStyle;
    if (!style)
        return;
    painter.setPen(style->GetTextColour());
    painter.setFont(style->GetFont());
    painter.drawText(rect, Qt::AlignCenter | Qt::TextWordWrap, mTab->GetLabel());
}

QSize cStyledTab::minimumSizeHint() const
{
    if (mTab && !mTab->GetIcon().isNull())
        return mTab->GetIcon().size();
    // Measured in the normal style whatever the button's state, so selecting or highlighting does
    // not change the hint.
    const sFontAndColour* style = mStyle->mNormalTextStyle;
    if (!style)
        return QSize(0, 10);
    const QString label = mTab ? mTab->GetLabel() : QString();
    return QSize(QFontMetrics(style->GetFont()).horizontalAdvance(label), style->mFontDescriptor->GetHeight() + 10);
}

QSize cStyledTab::sizeHint() const
{
    QSize hint = minimumSizeHint();
    // Along the bar the style's length replaces the measured one; across it the measured size
    // stays.
    if (mStyle->mOrientation == Qt::Horizontal)
        hint.setWidth(mStyle->mTabLength);
    else
        hint.setHeight(mStyle->mTabLength);
    return hint;
}
