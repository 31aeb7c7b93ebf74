/*
 * Lists the stored cue lists in a box, turns the selected row back into a file name and signals it
 * for the editor to delete. Display rebuilds the rows and works out the rectangle that
 * ExternalCloseRequest later tests, so it has to run before a press on the backdrop can be judged.
 * Rebuilding ends in SelectedItemChanged, which keeps the Delete button and its icon in step with
 * the selection.
 */
#include "touchscreen/forms/scenes/manageplaylistform.h"

#include "touchscreen/forms/scenes/playlistpopupplacement.h"
#include "touchscreen/forms/scenes/scenepagestyles.h"
#include "ui/constants/uitranslators.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/framework/formbase.h"
#include "ui/images/imagemanager.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/listboxwidget.h"
#include "ui/widgets/imagewidget.h"
#include "ui/widgets/styledpanel.h"
#include "ui_manageplaylistform.h"

// A parent that is no cFormBase leaves mOwnerForm null, and Display and Close then skip the layer
// calls. mRect has a negative size until Display sets it.
cManagePlaylistForm::cManagePlaylistForm(QWidget* parent)
    : QWidget(parent)
    , mUi(std::make_unique<Ui_cManagePlaylistForm>())
    , mOwnerForm(qobject_cast<cFormBase*>(parent))
    , mRect(0, 0, -1, -1)
{
    mUi->setupUi(this);
    mUi->mPanel->SetCornerRadius(9);
    ScenePages::SetButton(mUi->mDeleteButton, cUICommonTr::tr("Delete", "Button label"), RED_KEY_STYLE);
    mUi->mDeleteButton->setEnabled(false);
    mUi->mDeleteIcon->SetImage(cImageManager::Instance()->GetImage(QStringLiteral(":/Icons/Delete.png")),
                               cImageWidget::SCALE_FIXED_SIZE);
    mUi->mDeleteIcon->hide();
    ScenePages::SetButton(mUi->mCloseButton, cUICommonTr::tr("Close", "Button label"), GREY_KEY_STYLE);
    connect(mUi->mDeleteButton, &cSwitchWidget::Released, this, &cManagePlaylistForm::DeleteButtonPressed);
    connect(mUi->mCloseButton, &cSwitchWidget::Released, this, &cManagePlaylistForm::CloseButtonPressed);
    mListDriver = new cListboxControlDriverWrapper(mUi->mPlaylistList, "Scenes Play List Delete List",
                                                   cExternalControllerManagerBase::GetInstalled(),
                                                   LISTBOX_DRIVER_CC_DELTA);
    // The list box owns the driver, which is why the destructor has nothing to free.
    mListDriver->setParent(mUi->mPlaylistList);
    connect(mUi->mPlaylistList, &cListboxWidget::SelectedItemChanged, this, &cManagePlaylistForm::SelectedItemChanged);
    hide();
}

cManagePlaylistForm::~cManagePlaylistForm() = default;

void cManagePlaylistForm::RefreshList()
{
    mUi->mPlaylistList->DeleteAllItems();
    for (const QString& fileName : ScenePages::ListCueListFiles())
        mUi->mPlaylistList->AddTextItem(ScenePages::CueListName(fileName));
    mUi->mPlaylistList->UpdateList();
    SelectedItemChanged();
}

void cManagePlaylistForm::Display()
{
    RefreshList();
    ScenePages::ReleaseExternalController();
    // With the page at 380 x 347 this gives left 400 - 190 = 210 and top 300 - 173 = 127.
    mRect = ScenePages::CentredPopupRect(geometry().size());
    if (mOwnerForm != nullptr)
        mOwnerForm->AddToLocalLayer(this, mRect, eUILayer(kLayer), true);
}

void cManagePlaylistForm::Close()
{
    ScenePages::ReleaseExternalController();
    if (mOwnerForm != nullptr)
        mOwnerForm->RemoveFromLocalLayer(this);
    hide();
}

void cManagePlaylistForm::DeleteButtonPressed()
{
    const int selected = mUi->mPlaylistList->GetSelectedIndex();
    if (!mUi->mPlaylistList->IsValidIndex(selected))
        return;
    // The row holds the name without its suffix: "Main.cue" is shown as "Main" and becomes
    // "Main.cue" again here. It is copied out before RefreshList drops the rows.
    const QString fileName = mUi->mPlaylistList->GetItemDescription(selected) + QLatin1String(".cue");
    mUi->mPlaylistList->PublicRequestDisconnection();
    // The editor's slot runs inside this emit, as both live on the GUI thread, so the delete has
    // been tried before RefreshList reads the folder again.
    emit DeletePlaylist(fileName);
    RefreshList();
}

void cManagePlaylistForm::CloseButtonPressed()
{
    Close();
}

void cManagePlaylistForm::SelectedItemChanged()
{
    const bool selected = mUi->mPlaylistList->IsValidIndex(mUi->mPlaylistList->GetSelectedIndex());
    mUi->mDeleteButton->setEnabled(selected);
    mUi->mDeleteIcon->setVisible(selected);
}

void cManagePlaylistForm::ExternalCloseRequest(QPoint point)
{
    if (!mRect.contains(point))
        Close();
}
