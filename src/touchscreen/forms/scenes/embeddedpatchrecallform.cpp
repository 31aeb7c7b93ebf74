#include "touchscreen/forms/scenes/embeddedpatchrecallform.h"

#include "touchscreen/forms/scenes/playlistpopupplacement.h"
#include "touchscreen/forms/scenes/scenepagestyles.h"
#include "ui/constants/styles.h"
#include "ui/constants/uitranslators.h"
#include "ui/controls/textdisplay.h"
#include "ui/framework/formbase.h"
#include "ui/widgets/styledpanel.h"
#include "ui_embeddedpatchrecallform.h"

cEmbeddedPatchRecallForm::cEmbeddedPatchRecallForm(cFormBase* parentForm)
    : QWidget(parentForm)
    , mParentForm(parentForm)
    , mRect(0, 0, -1, -1)
    , mUi(std::make_unique<Ui_cEmbeddedPatchRecallForm>())
{
    mUi->setupUi(this);
    mUi->mCurrentPatchRecallTextDisplay->SetFontAndColour(&FC_SWIS_BLKCN_12_255_255_255);
    ScenePages::SetButton(mUi->mCloseButton, cUICommonTr::tr("Close", "Button label"), GREY_KEY_STYLE);
    connect(mUi->mCloseButton, &cSwitchWidget::Released, this, &cEmbeddedPatchRecallForm::CloseButtonPressed);
    hide();
}

cEmbeddedPatchRecallForm::~cEmbeddedPatchRecallForm() = default;

void cEmbeddedPatchRecallForm::SetScene(int scene)
{
    mSceneNumber = scene;
    mUi->mCurrentPatchRecallTextDisplay->SetText(tr("Scene %1 - Current Embedded Recalls").arg(scene));
}

void cEmbeddedPatchRecallForm::Open()
{
    ScenePages::ReleaseExternalController();
    mRect = ScenePages::CentredPopupRect(size());
    if (mParentForm != nullptr)
        mParentForm->AddToLocalLayer(this, mRect, eUILayer(kLayer), true);
    mOpen = true;
    emit DisplayingState(true);
}

void cEmbeddedPatchRecallForm::Close()
{
    if (!mOpen)
        return;
    ScenePages::ReleaseExternalController();
    if (mParentForm != nullptr)
        mParentForm->RemoveFromLocalLayer(this);
    hide();
    mOpen = false;
    emit DisplayingState(false);
}

void cEmbeddedPatchRecallForm::CloseButtonPressed()
{
    Close();
}

void cEmbeddedPatchRecallForm::ExternalCloseRequest(QPoint point)
{
    if (!mRect.contains(point))
        Close();
}
