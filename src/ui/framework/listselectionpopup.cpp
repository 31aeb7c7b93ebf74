/*
 * Shows a list box in a centred panel and keeps popup, panel and list sized to the rows.
 * ListModified computes the geometry, Open hands it to the page's local layer and requests the
 * list's connection, and Close undoes both. An item click or a touch outside the geometry ends in
 * Close.
 */
#include "ui/framework/listselectionpopup.h"

#include "ui/constants/palette.h"
#include "ui/framework/popuplistinterface.h"
#include "ui/widgets/styledpanel.h"

namespace {

constexpr int kListPopupLayer = 6;

} // namespace

cListSelectionPopup::cListSelectionPopup(cFormBase* form, cPopupListInterface* listbox)
    : QWidget(form)
    , mForm(form)
    , mListbox(listbox)
{
    hide();
    // A provisional geometry, 260 x 50 with the default width; ListModified replaces it at the
    // first Open at the latest.
    mGeometry = QRect(QPoint(0, 0), sizeHint());
    mPanel = new cStyledPanel(this);
    if (mListbox != nullptr && mListbox->GetListWidget() != nullptr) {
        QWidget* list = mListbox->GetListWidget();
        // The interface gives the list as a plain QWidget, which does not declare these signals,
        // so they are connected by name and a mismatch shows only at run time.
        connect(list, SIGNAL(ListModified()), this, SLOT(ListModified()));
        // The panel now owns the list, which is therefore deleted with the popup. Changing the
        // parent also hides a widget, which is why Open shows the list explicitly.
        list->setParent(mPanel);
        connect(list, SIGNAL(ItemClicked()), this, SLOT(SelectionMade()));
    }
}

cListSelectionPopup::~cListSelectionPopup() = default;

QSize cListSelectionPopup::sizeHint() const
{
    return QSize(mWidth + 10, 50);
}

QSize cListSelectionPopup::minimumSizeHint() const
{
    return sizeHint();
}

void cListSelectionPopup::SetWidth(int width)
{
    mWidth = width;
    ListModified();
}

void cListSelectionPopup::ListModified()
{
    int width = mWidth + 10;
    // Width and height are kept even so that their halves are exact: a width of 255 gives 265,
    // raised to 266, and x = 400 - 133 = 267.
    if (width % 2 != 0)
        width += 1;
    const int rows = mListbox != nullptr ? mListbox->GetRowCount() : 0;
    const int rowHeight = mListbox != nullptr ? mListbox->GetRowHeight() : 0;
    const int padding = mListbox != nullptr ? mListbox->GetVerticalPadding() : 0;
    // The last 10 are the 5 pixels of frame on each side of the list. Five rows of 30 with a
    // padding of 4 give 164, and top = 300 - 82 = 218.
    const int content = padding + rows * rowHeight + 10;
    int top = 0;
    int height = 0;
    if (content > 400) {
        top = 100;
        height = 400;
    } else if (content % 2 != 0) {
        height = content + 1;
        top = 300 - height / 2;
    } else {
        height = content;
        top = 300 - content / 2;
    }
    mGeometry = QRect(400 - width / 2, top, width, height);
    resize(mGeometry.size());

    mPanel->setFixedSize(mGeometry.size());
    mPanel->SetStyle(3, true);
    mPanel->SetBackground(0.0, COLOUR_74_74_74, 0.6, COLOUR_30_30_30);
    mPanel->SetBorderColour(COLOUR_0_0_0);
    mPanel->SetCornerRadius(9);
    if (mListbox != nullptr && mListbox->GetListWidget() != nullptr) {
        QWidget* list = mListbox->GetListWidget();
        list->setFixedSize(mPanel->width() - 10, mPanel->height() - 10);
        list->move(5, 5);
    }
}

void cListSelectionPopup::Open()
{
    if (mForm == nullptr)
        return;
    // The first Open lays out even if the list has never signalled a change; later ones rely on
    // ListModified having run.
    if (mLayoutPending) {
        ListModified();
        mLayoutPending = false;
    }
    if (mListbox != nullptr && mListbox->GetListWidget() != nullptr)
        mListbox->GetListWidget()->show();
    mForm->AddToLocalLayer(this, mGeometry, eUILayer(kListPopupLayer), true);
    if (mListbox != nullptr)
        mListbox->PublicRequestConnection();
    mDisplayed = true;
    emit DisplayStateChanged(true);
}

void cListSelectionPopup::Close()
{
    if (mForm == nullptr)
        return;
    if (mListbox != nullptr) {
        if (mListbox->GetListWidget() != nullptr)
            mListbox->GetListWidget()->hide();
        mListbox->PublicRequestDisconnection();
    }
    mForm->RemoveFromLocalLayer(this);
    mDisplayed = false;
    emit DisplayStateChanged(false);
}

void cListSelectionPopup::SelectionMade()
{
    Close();
}

void cListSelectionPopup::ExternalCloseRequest(QPoint point)
{
    // The geometry is in page coordinates, so the point must be too, not relative to the popup.
    if (!mGeometry.contains(point))
        Close();
}
