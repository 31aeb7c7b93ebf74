#include "ui/tabs/tabpane.h"

#include "ui/graphics/graphicsfactory.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabwidgetstyle.h"

#include <QHBoxLayout>
#include <QPainter>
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
}

QWidget* cTabPane::GetCurrentPage() const
{
    return mPageStack->currentWidget();
}

void cTabPane::SetCurrentPage(QWidget* page)
{
    mPageStack->setCurrentWidget(page);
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
    painter.drawPixmap(QRect(0, 0, width(), height()), background);
}
