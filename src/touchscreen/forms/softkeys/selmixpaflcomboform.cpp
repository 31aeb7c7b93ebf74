/*
 * Combines a type list and a scene list for one key and keeps no copy of either value: the getters
 * translate the selected rows and the setters select rows. Type rows equal the enum values, and
 * scene rows equal the scene numbers because row 0 is taken by "No Scene". A user's pick, a
 * controller move and a setter therefore take the same path through the lists' CurrentIndexChanged
 * to this panel's signals.
 */
#include "touchscreen/forms/softkeys/selmixpaflcomboform.h"

#include "touchscreen/forms/control/controlformhelpers.h"
#include "touchscreen/forms/softkeys/softkeyformhelpers.h"
#include "ui/constants/styles.h"
#include "ui/controls/textdisplay.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/listboxwidget.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/lists/scenelistwidgetpainter.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui_selmixpaflcomboform.h"

#include <QCoreApplication>

namespace selmixpaflcombo {

// The type rows in ePAFLComboType order.
const char* const kTypeTexts[] = {
    QT_TRANSLATE_NOOP("SelMixPAFL Combo Modes", "Sel Mix PAFL"),
    QT_TRANSLATE_NOOP("SelMixPAFL Combo Modes", "Mix PAFL"),
    QT_TRANSLATE_NOOP("SelMixPAFL Combo Modes", "Sel PAFL"),
};

constexpr int kTypeSelectWidth = 190;
constexpr int kTypeSelectHeight = 35;

} // namespace selmixpaflcombo

cSelMixPAFLComboForm::cSelMixPAFLComboForm(cFormBase* ownerForm, const QString& namePrefix, QWidget* parent)
    : QWidget(parent)
    , mUi(std::make_unique<Ui_cSelMixPAFLComboForm>())
{
    // The drivers need the lists that setupUi creates, so CreateUI goes first.
    CreateUI(ownerForm);
    CreateDrivers(namePrefix);
}

cSelMixPAFLComboForm::~cSelMixPAFLComboForm()
{
    // The popups hold the list boxes (and their drivers) and go before the rows the lists show.
    for (cListSelectionWidget* list : { mUi->mTypeSelect, mUi->mSceneSelect }) {
        // Cuts the list off from this panel first, so that nothing emitted during the popup's
        // deletion reaches its slots or signals.
        disconnect(list, nullptr, this, nullptr);
        delete list->GetPopup();
    }
}

void cSelMixPAFLComboForm::CreateUI(cFormBase* ownerForm)
{
    mUi->setupUi(this);
    mUi->mTypeLabel->SetFontAndColour(&FC_SWIS_BLKCN_12_255_255_255);
    mUi->mTypeLabel->SetText(tr("Type"));
    mUi->mTypeSelect->CreatePopup(ownerForm);
    mUi->mTypeSelect->setFixedSize(selmixpaflcombo::kTypeSelectWidth, selmixpaflcombo::kTypeSelectHeight);
    // Each row stands for its type, whatever the translations make of the texts.
    for (const char* text : selmixpaflcombo::kTypeTexts)
        mUi->mTypeSelect->AddTextItemNoRefresh(QCoreApplication::translate("SelMixPAFL Combo Modes", text), true);
    mUi->mTypeSelect->UpdateList();
    // Selected before the connection is made, so the starting type emits nothing; the scene list
    // below keeps the same order.
    mUi->mTypeSelect->SetSelectedIndex(PAFL_COMBO_SELECT_AND_MIX);
    mUi->mTypeSelectComponent->LayOut(mUi->mTypeLabel, mUi->mTypeSelect, controlforms::kComponentSpacing,
                                      controlforms::kLabelAbove);
    connect(mUi->mTypeSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cSelMixPAFLComboForm::SelectedTypeChanged);

    mUi->mSceneLabel->SetFontAndColour(&FC_SWIS_BLKCN_12_255_255_255);
    mUi->mSceneLabel->SetText(tr("Scene"));
    mUi->mSceneSelect->CreatePopup(ownerForm);
    // This extra row shifts the scenes by one: the painter with index 0 lands on row 1, which is
    // scene 1, and index 499 on row 500.
    mUi->mSceneSelect->AddTextItemNoRefresh(tr("No Scene"), false);
    for (UWORD index = 0; index < kLastScene; ++index)
        mUi->mSceneSelect->AddItem(new cSceneListWidgetPainter(index, mUi->mSceneSelect), false);
    mUi->mSceneSelect->UpdateList();
    mUi->mSceneSelect->SetSelectedIndex(0);
    mUi->mSceneSelectComponent->LayOut(mUi->mSceneLabel, mUi->mSceneSelect, controlforms::kComponentSpacing,
                                       controlforms::kLabelAbove);
    connect(mUi->mSceneSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cSelMixPAFLComboForm::FormControlsChanged);
}

void cSelMixPAFLComboForm::CreateDrivers(const QString& namePrefix)
{
    // With the prefix "SoftkeySetupForm SelMixPAFL" this driver is named "SoftkeySetupForm
    // SelMixPAFL Type Select Driver". The different suffixes keep the two drivers of the panel
    // apart.
    mTypeSelectDriver = softkeyforms::MakeListDriver(mUi->mTypeSelect->GetListbox(), namePrefix, " Type Select Driver",
                                                    LISTBOX_DRIVER_SWITCH);
    mSceneSelectDriver = softkeyforms::MakeListDriver(mUi->mSceneSelect->GetListbox(), namePrefix, " Scene Select Driver",
                                                     LISTBOX_DRIVER_CC_DELTA);
}

void cSelMixPAFLComboForm::SetPAFLComboType(ePAFLComboType type)
{
    mUi->mTypeSelect->SetSelectedIndex(type);
}

ePAFLComboType cSelMixPAFLComboForm::GetPAFLComboType() const
{
    return static_cast<ePAFLComboType>(mUi->mTypeSelect->GetSelectedIndex());
}

void cSelMixPAFLComboForm::SetSceneNumber(UWORD scene)
{
    // The subtraction wraps for 0, so 0 gives 65535 and kNoScene gives 65534; both fail the
    // comparison and select row 0. Scene 500 gives 499 and selects row 500.
    mUi->mSceneSelect->SetSelectedIndex(static_cast<UWORD>(scene - 1) < kLastScene ? scene : 0);
}

UWORD cSelMixPAFLComboForm::GetSceneNumber() const
{
    const int row = mUi->mSceneSelect->GetSelectedIndex();
    // Row 0, and any row outside the scenes, reads as kNoScene, so the result is either 1 to 500
    // or 0xFFFF.
    return row >= 1 && row <= kLastScene ? static_cast<UWORD>(row) : kNoScene;
}

void cSelMixPAFLComboForm::ResetControls()
{
    // A connected receiver gets FormControlsChanged twice here, the first time with the old scene
    // still selected. A caller that wants no such half-way notice disconnects first.
    SetPAFLComboType(PAFL_COMBO_SELECT_AND_MIX);
    SetSceneNumber(kNoScene);
}

void cSelMixPAFLComboForm::SelectedTypeChanged(int index)
{
    // The type goes out before the general notice, so a receiver that depends on the type is up to
    // date when FormControlsChanged arrives.
    emit PAFLComboTypeChanged(static_cast<ePAFLComboType>(index));
    emit FormControlsChanged();
}
