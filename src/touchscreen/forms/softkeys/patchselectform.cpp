/*
 * Shows the scene rows of a recall key and turns the selected row into a scene number. A pick in
 * the popup, a move by the external controller and a call of SetSelectedPatch all end in
 * SelectedPatchChanged, which derives mSelectedPatch from the row and emits FormControlsChanged.
 * The list is the source of the value; the member follows it.
 */
#include "touchscreen/forms/softkeys/patchselectform.h"

#include "net/core/errorreport.h"
#include "touchscreen/forms/softkeys/softkeyformhelpers.h"
#include "ui/constants/styles.h"
#include "ui/constants/uitranslators.h"
#include "ui/controls/textdisplay.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/listboxwidget.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/lists/scenelistwidgetpainter.h"
#include "ui_patchselectform.h"

cPatchSelectForm::cPatchSelectForm(const QString& namePrefix, cFormBase* ownerForm, QWidget* parent)
    : QWidget(parent)
    , mUi(std::make_unique<Ui_cPatchSelectForm>())
    , mOwnerForm(ownerForm)
{
    // setupUi in CreateUI creates the list, so the driver and the connection can only come after
    // it.
    CreateUI();
    CreateDriver(namePrefix);
    MakeConnections();
}

cPatchSelectForm::~cPatchSelectForm()
{
    // The popup holds the list box (and its driver) and goes before the rows the list shows.
    disconnect(mUi->mPatchSelect, nullptr, this, nullptr);
    delete mUi->mPatchSelect->GetPopup();
}

void cPatchSelectForm::CreateUI()
{
    mUi->setupUi(this);
    mUi->mPatchLabel->SetFontAndColour(&FC_SWIS_BLKCN_12_255_255_255);
    mUi->mPatchLabel->SetText(cUICommonTr::tr("Scene", "Button label"));
    mUi->mPatchSelect->CreatePopup(mOwnerForm);
    for (UWORD index = 0; index < kLastScene; ++index)
        mUi->mPatchSelect->AddItem(new cSceneListWidgetPainter(index, mUi->mPatchSelect), false);
    mUi->mPatchSelect->UpdateList();
}

void cPatchSelectForm::CreateDriver(const QString& namePrefix)
{
    mSceneSelectDriver = softkeyforms::MakeListDriver(mUi->mPatchSelect->GetListbox(), namePrefix, " Scene Select Driver",
                                                      LISTBOX_DRIVER_CC_DELTA);
}

void cPatchSelectForm::MakeConnections()
{
    connect(mUi->mPatchSelect, &cListSelectionWidget::CurrentIndexChanged, this, &cPatchSelectForm::SelectedPatchChanged);
    // Selected after the connection is made, so the slot runs once and sets scene 1 from row 0.
    mUi->mPatchSelect->SetSelectedIndex(0);
}

void cPatchSelectForm::SetSelectedPatch(UWORD scene)
{
    // One comparison covers both ends: scene 0 wraps to the largest UWORD and is refused like 501,
    // while 500 becomes 499 and passes.
    if (static_cast<UWORD>(scene - 1) > kLastScene - 1) {
        VX_REPORT_ERROR("Patch Number %d not in range %d to %d", int(scene), int(kFirstScene), int(kLastScene));
        return;
    }
    mSelectedPatch = scene;
    // Scene 500 selects row 499; the slot then adds the one back and emits the change.
    mUi->mPatchSelect->SetSelectedIndex(scene - 1);
}

void cPatchSelectForm::ResetControls()
{
    SetSelectedPatch(kFirstScene);
}

void cPatchSelectForm::SelectedPatchChanged()
{
    mSelectedPatch = static_cast<UWORD>(mUi->mPatchSelect->GetSelectedIndex() + 1);
    emit FormControlsChanged();
}
