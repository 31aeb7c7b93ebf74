/*
 * Places a page's menu panel above the south toolbar and uses the holder's popup menu button as
 * its handle. The owner form supplies the layers for both. While the menu is open the handle
 * belongs to the menu's parent widget; EnteredOpenState and LeftOpenState move it there and back,
 * sharing mHandleHome.
 */
#include "ui/toolbars/southtoolbarcontextmenu.h"

#include "ui/framework/formbase.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/styledpanel.h"

#include <QEvent>

namespace {

constexpr int kToolbarTop = 560;
constexpr int kPageCentre = 400;
constexpr UBYTE kTitleBandHeight = 40;

} // namespace

cSouthToolbarContextMenu::cSouthToolbarContextMenu(int width, int height, cFormBase* owner)
    : cPopupMenuBase(owner)
    , mOwner(owner)
{
    // A 300 by 200 menu gets x 250 and y 360; the added overlap carries its lower edge past the
    // toolbar's top at 560.
    setGeometry(kPageCentre - width / 2, kToolbarTop - height, width, height + kToolbarOverlap);
    mPanel = new cStyledPanel(this);
    mPanel->setFixedSize(width, height + kToolbarOverlap);
    mPanel->SetStyle(3, true);
    mPanel->SetBackground(0.0, QColor(80, 80, 80, 240), 1.0, QColor(40, 40, 40, 240));
    // Starts the panel just below the visible area of this widget. The parameter hides height(),
    // hence this->.
    mPanel->move(0, this->height());
    SetMenuWidget(mPanel);
    if (owner != nullptr)
        connect(this, &QObject::destroyed, owner, &cFormBase::SouthToolbarContextMenuDeleted);
}

cSouthToolbarContextMenu::~cSouthToolbarContextMenu() = default;

void cSouthToolbarContextMenu::SetTitle(const QString& title)
{
    mPanel->SetStyle(8, true);
    mPanel->SetTitle(title, kTitleBandHeight, Qt::Horizontal, Qt::AlignHCenter);
    mPanel->SetTitleTopMargin(kHandleOverlap);
}

void cSouthToolbarContextMenu::AttachToButton()
{
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    // Without a holder or button no handle is attached, and both open-state methods then do
    // nothing.
    if (holder != nullptr && holder->GetPopupMenuButton() != nullptr)
        AttachHandleWidget(holder->GetPopupMenuButton());
}

void cSouthToolbarContextMenu::DetachFromButton()
{
    DetachHandleWidget();
}

void cSouthToolbarContextMenu::changeEvent(QEvent* event)
{
    // The menu of a hidden page must not change what the visible page offers.
    if (event->type() == QEvent::EnabledChange && mOwner != nullptr && mOwner->isVisible())
        mOwner->SetContextMenuAvailable(isEnabled());
}

void cSouthToolbarContextMenu::AddPopupToLayer()
{
    if (mOwner != nullptr)
        mOwner->AddToLocalLayer(this, geometry(), eUILayer(kMenuLayer), true);
}

void cSouthToolbarContextMenu::RemovePopupFromLayer()
{
    if (mOwner != nullptr)
        mOwner->RemoveFromLocalLayer(this);
}

void cSouthToolbarContextMenu::EnteredOpenState()
{
    QWidget* handle = GetHandleWidget();
    if (handle == nullptr || mOwner == nullptr)
        return;
    // Position and parent are read before the move, because setParent puts a widget at (0, 0) and
    // hides it; move and show undo that.
    const QPoint position = handle->pos();
    mHandleHome = handle->parentWidget();
    mOwner->RemoveFromGlobalLayer(handle);
    handle->setParent(parentWidget());
    handle->move(position);
    handle->show();
}

void cSouthToolbarContextMenu::LeftOpenState()
{
    QWidget* handle = GetHandleWidget();
    if (handle == nullptr || mOwner == nullptr)
        return;
    QRect rect(handle->pos(), handle->size());
    // Converts through global coordinates, so the handle stays in place on screen even if the two
    // parents have different origins.
    if (mHandleHome != nullptr && handle->parentWidget() != nullptr)
        rect.moveTopLeft(mHandleHome->mapFromGlobal(handle->parentWidget()->mapToGlobal(handle->pos())));
    mOwner->AddToGlobalLayer(handle, rect, eUILayer(kHandleLayer), false);
    mHandleHome = nullptr;
}
