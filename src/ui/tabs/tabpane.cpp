#include "ui/tabs/tabpane.h"

#include "ui/graphics/graphicsfactory.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabwidgetstyle.h"
#include "ui/utility/drawingutility.h"

#include <QHBoxLayout>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QStackedWidget>

cTabPane::cTabPane(const sTabWidgetStyle* style, QWidget* parent)
    : QWidget(parent)
    , mStyle(style)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mPageStack = new QStackedWidget(this);
    layout->addWidget(mPageStack);
    const int margin = mStyle ? mStyle->mPageMargin : 0;
    mPageStack->setContentsMargins(margin, margin, margin, margin);
}

cTabPane::~cTabPane() = default;

void cTabPane::AddPage(cTab* tab)
{
    QWidget* page = tab ? tab->GetPage() : nullptr;
    if (!page || mPageStack->indexOf(page) >= 0)
        return;
    mPageStack->addWidget(page);
    page->installEventFilter(this);
    if (page != mPageStack->currentWidget())
        page->setUpdatesEnabled(false);
}

QWidget* cTabPane::GetCurrentPage() const
{
    return mPageStack->currentWidget();
}

void cTabPane::SetCurrentPage(QWidget* page)
{
    const QPointer<QWidget> previous = mPageStack->currentWidget();
    if (page && page != previous && mPageStack->indexOf(page) >= 0)
        page->setUpdatesEnabled(true);
    mPageStack->setCurrentWidget(page);
    if (previous && previous != mPageStack->currentWidget() && mPageStack->indexOf(previous) >= 0)
        previous->setUpdatesEnabled(false);
}

bool cTabPane::eventFilter(QObject* watched, QEvent* event)
{
    // Only pages are watched. One shown other than by a page change, or moved to another parent,
    // gets its updates back (and a moved one is no longer watched).
    const bool shown = event->type() == QEvent::Show;
    const bool moved = event->type() == QEvent::ParentChange;
    if (shown || moved) {
        auto* page = qobject_cast<QWidget*>(watched);
        if (page && (shown || page->parentWidget() != mPageStack)) {
            if (page->testAttribute(Qt::WA_ForceUpdatesDisabled))
                page->setUpdatesEnabled(true);
            if (moved)
                page->removeEventFilter(this);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void cTabPane::SetPageContentsMargins(int left, int top, int right, int bottom)
{
    mPageStack->setContentsMargins(left, top, right, bottom);
}

const QPixmap& cTabPane::GetBackground() const
{
    // Asked for when needed, not on every resize: a pane passes through sizes while its page is
    // laid out, and the factory keeps every pane it draws.
    if (mStyle && mStyle->mPaneDrawStyle != TAB_PANE_NONE && mBackground.size() != size())
        mBackground = cGraphicsFactory::Instance()->GetTabPane(size(), mStyle->mPaneDrawStyle, mStyle->mOrientation);
    return mBackground;
}

void cTabPane::resizeEvent(QResizeEvent*)
{
    mPageStack->setGeometry(0, 0, width(), height());
}

void cTabPane::paintEvent(QPaintEvent*)
{
    const QPixmap& background = GetBackground();
    if (background.isNull())
        return;
    QPainter painter(this);
    // Behind the page: drawn a rectangle of the paint region at a time when it fits unscaled.
    if (background.size() == size())
        cDrawingUtility::DrawInClipRects(&painter, [&] { painter.drawPixmap(0, 0, background); });
    else
        painter.drawPixmap(QRect(0, 0, width(), height()), background);
}
