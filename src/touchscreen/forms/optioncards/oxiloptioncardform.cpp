/*
 * Shows the network-audio card's mode as a list and the description of the chosen row below it.
 * Rows are filled first, then the list is set to the card's mode, then a driver ties the list box
 * to the card's mode parameter. A change of row runs ModeSelectionChanged, which rewrites the
 * description.
 */
#include "touchscreen/forms/optioncards/oxiloptioncardform.h"

#include "console/managers/uioptioncardmanager.h"
#include "ui/constants/styles.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/framework/formbase.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/listboxwidget.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui_oxiloptioncardform.h"

#include <QCoreApplication>

cOXILModeListItem::cOXILModeListItem(const sOXILModeInfo& info, QObject* parent)
    : cAbstractListItem(parent)
    , mInfo(info)
{
}

cOXILModeListItem::~cOXILModeListItem() = default;

QString cOXILModeListItem::GetDescription() const
{
    return QCoreApplication::translate("OXIL Mode Names", mInfo.mName.toLatin1().constData());
}

cOXILOptionCardForm::cOXILOptionCardForm(cFormBase* ownerForm, QWidget* parent)
    : QWidget(parent)
    , mUi(std::make_unique<Ui::cOXILOptionCardForm>())
    , mOwnerForm(ownerForm)
{
    mUi->setupUi(this);
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    cUIOptionCardManager* cards = holder != nullptr ? holder->GetUIOptionCardManager() : nullptr;
    const cOXILOptionCard* card = cards != nullptr ? cards->GetOXILOptionCard() : nullptr;
    cListSelectionWidget* list = mUi->mModeListSelection;
    list->CreatePopup(mOwnerForm);
    // Rows go in by ascending mode number because a row's position is used as the mode value when
    // the selection is set below.
    for (int mode = 0; mode < cOXILOptionCard::kNumberOfModes; ++mode)
        list->AddItemAndRefresh(new cOXILModeListItem(cOXILOptionCard::GetModeInfo(mode), list->GetListbox()), false);
    list->SetPopupWidth(370);
    // Connected before the first SetSelectedIndex, so that this selection can already fill the
    // description.
    connect(list, &cListSelectionWidget::CurrentIndexChanged, this, &cOXILOptionCardForm::ModeSelectionChanged);
    // Without a card object the list starts on the split mode.
    list->SetSelectedIndex(card != nullptr ? int(card->GetMode()) : int(OXIL_MODE_SPLIT));
    mModeListDriver = new cListboxControlDriverWrapper(list->GetListbox(), kDriverName,
                                                       cExternalControllerManagerBase::GetInstalled(),
                                                       LISTBOX_DRIVER_SWITCH);
    mModeListDriver->setParent(list->GetListbox());
    // Linked last, when the rows that a mode value has to select are already there.
    mModeListDriver->Link(cOXILOptionCard::kObjectName, cOXILOptionCard::kModeMethod, 0);
    mUi->mModeLabeledComponent->Setup(tr("Mode"), &FC_SWIS_BLKCN_12_255_255_255, list, 2, 0);
}

cOXILOptionCardForm::~cOXILOptionCardForm() = default;

void cOXILOptionCardForm::ModeSelectionChanged()
{
    // With no row selected the cast gives null and the old description stays.
    const auto* item = qobject_cast<cOXILModeListItem*>(mUi->mModeListSelection->GetSelectedItem());
    if (item == nullptr)
        return;
    mUi->mDescriptionLabel->setText(
        QCoreApplication::translate("OXIL Mode Descriptions", item->GetInfo().mDescription.toLatin1().constData()));
}
