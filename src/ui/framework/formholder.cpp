/*
 * Carries layer requests from the page to the layered layout, and activation and menu-layer calls
 * from the dialog to the page. Each request method emits a signal that the constructor connects to
 * the slot editing the layout, so a placement runs through request, signal, slot and layout. Calls
 * towards the page do nothing once the page is gone.
 */
#include "ui/framework/formholder.h"

#include "ui/framework/formbase.h"
#include "ui/utility/widgetutility.h"

cFormHolder::cFormHolder(cFormHostInterface* dialog, cFormBase* page)
    : QWidget(nullptr)
    , mDialog(dialog)
    , mPage(page)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // A QRect made from two points includes both corners, so (0, 0) to (799, 599) is 800 x 600,
    // the size that sizeHint gives.
    mLayout = new cLayeredWidgetLayout(QRect(QPoint(0, 0), QPoint(799, 599)), this);
    if (page != nullptr)
        mLayout->SetBaseWidget(page);
    connect(this, &cFormHolder::AddToLayer, this, &cFormHolder::AddingToLayer);
    connect(this, &cFormHolder::RemoveFromLayer, this, &cFormHolder::RemoveingFromLayer);
    // The page gets its holder only after the layout and the connections exist, so a layer request
    // made from here on reaches the layout.
    if (page != nullptr)
        page->SetFormHolder(this);
    SetTransparentBackground(this);
}

cFormHolder::~cFormHolder()
{
    // The page goes while the holder is whole: what it closes as it goes (a keyboard or popup on
    // its layers) is taken off this holder's layout, not off a half-destroyed widget.
    if (mPage != nullptr && mPage->parent() == this)
        delete mPage.data();
}

void cFormHolder::RequestAddToLayer(sLayeredWidgetDetail detail)
{
    emit AddToLayer(detail);
}

void cFormHolder::RequestRemoveFromLayer(QWidget* widget)
{
    emit RemoveFromLayer(widget);
}

void cFormHolder::AddingToLayer(sLayeredWidgetDetail detail)
{
    mLayout->AddWidgetToLayer(detail);
}

void cFormHolder::RemoveingFromLayer(QWidget* widget)
{
    mLayout->RemoveWidgetFromLayer(widget);
}

void cFormHolder::ChangeLayer(cMenuHandlerInterface* handler, UBYTE layer)
{
    if (mPage != nullptr)
        mPage->ChangeLayer(handler, layer);
}

void cFormHolder::DeactivateForm()
{
    if (mPage != nullptr)
        mPage->DeactivateForm();
}

void cFormHolder::ActivateForm()
{
    if (mPage != nullptr)
        mPage->ActivateForm();
}

QSize cFormHolder::sizeHint() const
{
    return QSize(800, 600);
}
