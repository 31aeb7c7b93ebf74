/*
 * Manages what a form puts on the dialog's layers, its context menu and its nested sub-forms as
 * the form comes and goes. Each local widget has a record in mLocalLayerWidgets that outlives
 * deactivation: DeactivateForm takes the widgets off and parks them, ActivateForm puts them back
 * from the records. Layer requests go through the form holder, so SetFormHolder has to come first.
 * A local widget other than the menu's own blocks the context menu until the records are empty.
 */
#include "ui/framework/formbase.h"

#include "net/core/errorreport.h"
#include "ui/framework/formholder.h"
#include "ui/framework/formhostinterface.h"
#include "ui/widgets/layeredwidgetlayout.h"

cFormBase::cFormBase(QWidget* parent)
    : QWidget(parent)
{
}

cFormBase::~cFormBase()
{
    // List selection widgets among the children go after this part of the form: they must not
    // reach back into it.
    const QList<cListPopupOwnerInterface*> owners = mListSelectionWidgets;
    // Emptied before the calls, with the loop on a copy, so an owner that calls
    // RemoveListSelectionWidget from FormDeleted finds nothing to remove.
    mListSelectionWidgets.clear();
    for (cListPopupOwnerInterface* owner : owners)
        owner->FormDeleted();
    for (sLayeredWidgetDetail* record : mLocalLayerWidgets) {
        // Child widgets die later, in the QWidget destructor; still connected, their destroyed
        // signal would reach LocalWidgetDestroyed on a form already taken apart.
        if (record->mWidget != nullptr)
            disconnect(record->mWidget, &QObject::destroyed, this, nullptr);
        delete record;
    }
    mLocalLayerWidgets.clear();
    if (mSouthToolbarContextMenu != nullptr) {
        cFormContextMenuInterface* menu = mSouthToolbarContextMenu;
        mSouthToolbarContextMenu = nullptr;
        delete menu;
    }
}

QList<sLayeredWidgetDetail> cFormBase::GetLocalLayerWidgets() const
{
    QList<sLayeredWidgetDetail> records;
    for (const sLayeredWidgetDetail* record : mLocalLayerWidgets)
        records.append(*record);
    return records;
}

bool cFormBase::IsContextMenuWidget(QWidget* widget) const
{
    return mSouthToolbarContextMenu != nullptr && mSouthToolbarContextMenu->GetMenuWidget() == widget;
}

// Makes the widget a hidden child of the form, so it stays alive off the layers and is deleted
// with the form.
void cFormBase::ParkWidget(QWidget* widget)
{
    widget->hide();
    widget->setParent(this);
}

void cFormBase::AddToLocalLayer(QWidget* widget, QRect geometry, eUILayer layer, bool modal)
{
    if (widget == nullptr)
        return;
    if (mFormHolder == nullptr) {
        VX_REPORT_ERROR("Request to AddToLocalLayer when mFormHolder is NULL");
        return;
    }
    // Adding a widget again replaces its record, so each widget has one; the new one goes to the
    // end with its new geometry and layer.
    for (qsizetype i = 0; i < mLocalLayerWidgets.size(); ++i) {
        if (mLocalLayerWidgets[i]->mWidget == widget) {
            mFormHolder->RequestRemoveFromLayer(widget);
            delete mLocalLayerWidgets.takeAt(i);
            break;
        }
    }
    if (modal && mFormHolder->GetDialog() != nullptr)
        mFormHolder->GetDialog()->DisconnectCurrentWidget();
    auto* record = new sLayeredWidgetDetail { widget, geometry, static_cast<int>(layer), modal };
    mLocalLayerWidgets.append(record);
    // A re-added widget is still connected from the first time; the unique connection keeps the
    // slot from running twice.
    connect(widget, &QObject::destroyed, this, &cFormBase::LocalWidgetDestroyed, Qt::UniqueConnection);
    // The menu's own widget is exempt: showing it on this layer would otherwise disable and close
    // the menu.
    if (mSouthToolbarContextMenu != nullptr && !IsContextMenuWidget(widget)) {
        mContextMenuBlocked = true;
        SetContextMenuAvailable(false);
    }
    if (mActive)
        mFormHolder->RequestAddToLayer(*record);
    else
        ParkWidget(widget);
}

void cFormBase::RemoveFromLocalLayer(QWidget* widget)
{
    if (widget == nullptr)
        return;
    if (mFormHolder == nullptr) {
        VX_REPORT_ERROR("Request to RemoveFromLocalLayer when mFormHolder is NULL");
        return;
    }
    for (qsizetype i = 0; i < mLocalLayerWidgets.size(); ++i) {
        if (mLocalLayerWidgets[i]->mWidget == widget) {
            delete mLocalLayerWidgets.takeAt(i);
            break;
        }
    }
    disconnect(widget, &QObject::destroyed, this, &cFormBase::LocalWidgetDestroyed);
    mFormHolder->RequestRemoveFromLayer(widget);
    // The block goes only with the last record, and is cleared first because
    // SetContextMenuAvailable(true) stops early while it is set.
    if (mLocalLayerWidgets.isEmpty() && mSouthToolbarContextMenu != nullptr && !IsContextMenuWidget(widget)) {
        mContextMenuBlocked = false;
        SetContextMenuAvailable(mSouthToolbarContextMenu->IsMenuEnabled());
    }
    ParkWidget(widget);
}

void cFormBase::LocalWidgetDestroyed(QObject* object)
{
    // Only the QObject part of the widget is left: drop its records, leave the widget alone.
    bool removed = false;
    // Runs backwards because takeAt shifts the later entries down.
    for (qsizetype i = mLocalLayerWidgets.size() - 1; i >= 0; --i) {
        if (mLocalLayerWidgets[i]->mWidget == object) {
            delete mLocalLayerWidgets.takeAt(i);
            removed = true;
        }
    }
    if (removed && mLocalLayerWidgets.isEmpty() && mSouthToolbarContextMenu != nullptr) {
        mContextMenuBlocked = false;
        SetContextMenuAvailable(mSouthToolbarContextMenu->IsMenuEnabled());
    }
}

// Unlike the local layer this keeps no record, so DeactivateForm does not take the widget off and
// ActivateForm does not put it back; that is left to RemoveFromGlobalLayer and the caller.
void cFormBase::AddToGlobalLayer(QWidget* widget, QRect geometry, eUILayer layer, bool modal)
{
    if (widget == nullptr)
        return;
    if (mFormHolder == nullptr) {
        VX_REPORT_ERROR("Request to AddToGlobalLayer when mFormHolder is NULL");
        return;
    }
    cFormHostInterface* dialog = mFormHolder->GetDialog();
    if (dialog == nullptr)
        return;
    if (modal)
        dialog->DisconnectCurrentWidget();
    dialog->AddWidgetToLayer({ widget, geometry, static_cast<int>(layer), modal });
}

void cFormBase::RemoveFromGlobalLayer(QWidget* widget)
{
    if (widget == nullptr)
        return;
    if (mFormHolder == nullptr) {
        VX_REPORT_ERROR("Request to RemoveFromGlobalLayer when mFormHolder is NULL");
        return;
    }
    if (mFormHolder->GetDialog() != nullptr)
        mFormHolder->GetDialog()->RemoveWidgetFromLayer(widget);
    ParkWidget(widget);
}

void cFormBase::DeactivateForm()
{
    // Cleared first, so a widget added while the rest runs is parked and not shown.
    mActive = false;
    cFormHostInterface* dialog = mFormHolder != nullptr ? mFormHolder->GetDialog() : nullptr;
    if (dialog != nullptr)
        dialog->DisconnectCurrentWidget();
    const QList<cListPopupOwnerInterface*> listWidgets = mListSelectionWidgets;
    for (cListPopupOwnerInterface* listWidget : listWidgets)
        listWidget->ClosePopup();
    if (mSouthToolbarContextMenu != nullptr)
        SetContextMenuAvailable(false);
    for (const sLayeredWidgetDetail* record : mLocalLayerWidgets) {
        if (mFormHolder != nullptr)
            mFormHolder->RequestRemoveFromLayer(record->mWidget);
        ParkWidget(record->mWidget);
    }
    if (mCurrentSubForm != nullptr)
        mCurrentSubForm->DeactivateForm();
}

void cFormBase::ActivateForm()
{
    mActive = true;
    if (mFormHolder != nullptr) {
        const QList<sLayeredWidgetDetail> records = GetLocalLayerWidgets();
        for (const sLayeredWidgetDetail& record : records)
            mFormHolder->RequestAddToLayer(record);
    }
    if (mSouthToolbarContextMenu != nullptr)
        SetContextMenuAvailable(mContextMenuBlocked ? false : mSouthToolbarContextMenu->IsMenuEnabled());
    if (mCurrentSubForm != nullptr) {
        mCurrentSubForm->ActivateForm();
        // Read again, since activating the sub-form may have cleared it. With a sub-form still
        // current, the help refresh is left to the innermost form.
        if (mCurrentSubForm != nullptr)
            return;
    }
    if (mFormHolder != nullptr && mFormHolder->GetDialog() != nullptr)
        mFormHolder->GetDialog()->RefreshHelp();
}

void cFormBase::SetContextMenuAvailable(bool available)
{
    if (available == mContextMenuAvailable)
        return;
    mContextMenuAvailable = available;
    cFormHostInterface* dialog = mFormHolder != nullptr ? mFormHolder->GetDialog() : nullptr;
    if (available) {
        if (mContextMenuBlocked || mSouthToolbarContextMenu == nullptr)
            return;
        if (dialog != nullptr) {
            dialog->SetContextMenuIndicator(true);
            dialog->SetContextMenuButtonEnabled(true);
            dialog->SetContextMenuButtonLabel(mContextMenuCaption);
        }
        mSouthToolbarContextMenu->AttachToButton();
        if (mReopenContextMenu) {
            mReopenContextMenu = false;
            mSouthToolbarContextMenu->Open();
        }
        return;
    }
    if (dialog != nullptr) {
        dialog->SetContextMenuButtonEnabled(false);
        dialog->SetContextMenuIndicator(false);
    }
    if (mSouthToolbarContextMenu == nullptr)
        return;
    if (!mSouthToolbarContextMenu->IsMenuClosed()) {
        // Remembers that the menu was open, for instance when the form is deactivated, so that it
        // opens again by itself the next time it becomes available.
        mReopenContextMenu = true;
        mSouthToolbarContextMenu->ForceClose();
    }
    mSouthToolbarContextMenu->DetachFromButton();
}

void cFormBase::AddSubForm(cFormBase* subForm, bool currentIfNone)
{
    if (subForm == nullptr)
        return;
    mSubForms.append(subForm);
    subForm->SetFormHolder(mFormHolder);
    if (mCurrentSubForm == nullptr && currentIfNone)
        mCurrentSubForm = subForm;
}

void cFormBase::RemoveSubForm(cFormBase* subForm)
{
    if (!mSubForms.removeOne(subForm))
        return;
    subForm->SetFormHolder(nullptr);
    if (mCurrentSubForm == subForm)
        mCurrentSubForm = nullptr;
}

// Passes the holder down the whole tree, so nested forms at any depth use the same dialog.
void cFormBase::SetFormHolder(cFormHolder* holder)
{
    mFormHolder = holder;
    for (cFormBase* subForm : mSubForms)
        subForm->SetFormHolder(holder);
}

void cFormBase::SetCurrentSubForm(cFormBase* subForm)
{
    if (subForm == mCurrentSubForm)
        return;
    // On a hidden form only the pointer changes; ActivateForm later starts the sub-form chosen
    // here.
    const bool live = mFormHolder != nullptr && isVisible();
    // The old sub-form goes first: both use the same context menu button, and deactivating it
    // second would switch off what the new one had set up.
    if (mCurrentSubForm != nullptr && live)
        mCurrentSubForm->DeactivateForm();
    mCurrentSubForm = subForm;
    if (mCurrentSubForm != nullptr && live)
        mCurrentSubForm->ActivateForm();
}

// The call runs down the chain of current sub-forms, and the innermost one hands the layer back to
// the handler.
void cFormBase::ChangeLayer(cMenuHandlerInterface* handler, UBYTE layer)
{
    if (mCurrentSubForm != nullptr)
        mCurrentSubForm->ChangeLayer(handler, layer);
    else if (handler != nullptr)
        handler->ShowLayer(layer);
}

// Without local widgets help comes from the current sub-form. Otherwise the linked widget on the
// highest layer wins, and the strict comparison gives a tie to the earlier one: layers 2, 5, 5
// return the first 5. If none is linked the result is null, not the sub-form.
cHelpLinkedObject* cFormBase::GetActiveHelpLinkedObject()
{
    if (mLocalLayerWidgets.isEmpty())
        return mCurrentSubForm;
    cHelpLinkedObject* best = nullptr;
    int bestLayer = -1;
    for (const sLayeredWidgetDetail* record : mLocalLayerWidgets) {
        auto* linked = dynamic_cast<cHelpLinkedObject*>(record->mWidget);
        if (linked != nullptr && record->mLayer > bestLayer) {
            best = linked;
            bestLayer = record->mLayer;
        }
    }
    return best;
}

bool cFormBase::IsUnmodified()
{
    return true;
}

void cFormBase::ActionPopupResult(cPopupMessage*, eMessageResult)
{
}

void cFormBase::PopupResult(cPopupMessage* popup, eMessageResult result)
{
    ActionPopupResult(popup, result);
}

void cFormBase::SouthToolbarContextMenuDeleted()
{
    // Only forgets the pointer, so the destructor does not delete the menu again.
    mSouthToolbarContextMenu = nullptr;
}

void cFormBase::AddListSelectionWidget(cListPopupOwnerInterface* widget)
{
    // Duplicates are refused, so the single removeOne in RemoveListSelectionWidget is enough.
    if (widget != nullptr && !mListSelectionWidgets.contains(widget))
        mListSelectionWidgets.append(widget);
}

void cFormBase::RemoveListSelectionWidget(cListPopupOwnerInterface* widget)
{
    mListSelectionWidgets.removeOne(widget);
}
