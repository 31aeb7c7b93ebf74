/*
 * Builds the I/O port page once from whatever card the manager holds at that moment. The card's
 * name fills the label, and its type picks a settings panel or none. The panel is a child of the
 * page's panel area and gets this form as its owner form, which it can use to open popups.
 */
#include "touchscreen/forms/optioncards/optioncardform.h"

#include "console/managers/uioptioncardmanager.h"
#include "console/optioncards/optioncard.h"
#include "touchscreen/forms/optioncards/madioptioncardform.h"
#include "touchscreen/forms/optioncards/oxiloptioncardform.h"
#include "ui/constants/styles.h"
#include "ui/controls/textdisplay.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui_optioncardform.h"

namespace {

// Compared with the card's type number in the constructor to choose the MADI panel.
constexpr int kMADICardType = 3;

} // namespace

cOptionCardForm::cOptionCardForm(QWidget* parent)
    : cFormBase(parent)
    , mUi(std::make_unique<Ui::cOptionCardForm>())
{
    SetHelpLinks(QStringLiteral("IOPort"));
    mUi->setupUi(this);
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    cUIOptionCardManager* cards = holder != nullptr ? holder->GetUIOptionCardManager() : nullptr;
    const cOptionCard* card = cards != nullptr ? cards->GetOptionCard() : nullptr;
    cTextDisplay* label = mUi->mOptionCardTypeLabel;
    label->SetAlignment(Qt::AlignLeft);
    label->SetFontAndColour(&FC_SWIS_BLKCN_24_255_255_255);
    // Until the card's type has arrived there is no card object: the page reads as no card.
    label->SetText(card != nullptr ? card->GetOptionCardName() : cOptionCard::GetOptionCardName(0));
    // Type 0 stands in for a missing card and matches neither branch, so mCardPanel stays null.
    const int type = card != nullptr ? card->GetOptionCardType() : 0;
    if (type == cOptionCard::kOXILCardType)
        mCardPanel = new cOXILOptionCardForm(this, mUi->mOptionCardPanel);
    else if (type == kMADICardType)
        mCardPanel = new cMADIOptionCardForm(this, mUi->mOptionCardPanel);
    if (mCardPanel != nullptr)
        mCardPanel->show();
}

cOptionCardForm::~cOptionCardForm() = default;
