/*
 * Shows a popup list of playlists and emits the chosen one's file name through RecallPlaylist.
 * SetPlaylists fills the rows, Display puts the popup on the owner form's local layer, and Close
 * takes it off again. Load, Cancel and a press outside the popup's rectangle end in Close. Load is
 * enabled only while the list box has a valid selected index.
 */
#include "touchscreen/forms/scenes/loadplaylistform.h"

#include "touchscreen/forms/scenes/playlistpopupplacement.h"
#include "touchscreen/forms/scenes/scenepagestyles.h"
#include "ui/constants/uitranslators.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/framework/formbase.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/listboxwidget.h"
#include "ui/widgets/styledpanel.h"
#include "ui_loadplaylistform.h"

// A parent that is not a cFormBase leaves mOwnerForm null: Display then only computes the
// rectangle, and Close skips the layer removal.
cLoadPlaylistForm::cLoadPlaylistForm(QWidget* parent)
    : QWidget(parent)
    , mUi(std::make_unique<Ui_cLoadPlaylistForm>())
    , mOwnerForm(qobject_cast<cFormBase*>(parent))
    , mRect(0, 0, -1, -1)
{
    mUi->setupUi(this);
    mUi->mPanel->SetCornerRadius(9);
    ScenePages::SetButton(mUi->mOkButton, tr("Load"), GREEN_KEY_STYLE);
    mUi->mOkButton->setEnabled(false);
    ScenePages::SetButton(mUi->mCancelButton, cUICommonTr::tr("Cancel", "Button label"), GREY_KEY_STYLE);
    connect(mUi->mOkButton, &cSwitchWidget::Released, this, &cLoadPlaylistForm::OkButtonPressed);
    connect(mUi->mCancelButton, &cSwitchWidget::Released, this, &cLoadPlaylistForm::CancelButtonPressed);
    mListDriver = new cListboxControlDriverWrapper(mUi->mCuelistsListbox, "Scenes Play List Load List",
                                                   cExternalControllerManagerBase::GetInstalled(),
                                                   LISTBOX_DRIVER_CC_DELTA);
    // The list box owns the driver and deletes it with itself, so the destructor has nothing to
    // free here.
    mListDriver->setParent(mUi->mCuelistsListbox);
    connect(mUi->mCuelistsListbox, &cListboxWidget::SelectedItemChanged, this, &cLoadPlaylistForm::SelectedItemChanged);
    hide();
}

// Defined here, where ui_loadplaylistform.h makes the type held by mUi complete, as unique_ptr
// needs to delete it.
cLoadPlaylistForm::~cLoadPlaylistForm() = default;

void cLoadPlaylistForm::SetPlaylists(const QStringList& fileNames)
{
    mUi->mCuelistsListbox->DeleteAllItems();
    for (const QString& fileName : fileNames)
        mUi->mCuelistsListbox->AddTextItem(ScenePages::CueListName(fileName));
    mUi->mCuelistsListbox->UpdateList();
    // Sets Load's state for the new rows directly, whether or not refilling the list emitted a
    // selection change; an empty list disables it.
    SelectedItemChanged();
}

void cLoadPlaylistForm::Display()
{
    // Kept for ExternalCloseRequest, which tests points against this same rectangle.
    mRect = ScenePages::CentredPopupRect(geometry().size());
    if (mOwnerForm != nullptr)
        mOwnerForm->AddToLocalLayer(this, mRect, eUILayer(kLayer), true);
}

void cLoadPlaylistForm::Close()
{
    ScenePages::ReleaseExternalController();
    if (mOwnerForm != nullptr)
        mOwnerForm->RemoveFromLocalLayer(this);
    hide();
}

void cLoadPlaylistForm::OkButtonPressed()
{
    const int selected = mUi->mCuelistsListbox->GetSelectedIndex();
    if (!mUi->mCuelistsListbox->IsValidIndex(selected))
        return;
    // The row text gets its extension back: a row "Act 1" is emitted as "Act 1.cue". Emitted
    // before Close, while the selection is still untouched.
    emit RecallPlaylist(mUi->mCuelistsListbox->GetItemDescription(selected) + QLatin1String(".cue"));
    Close();
}

void cLoadPlaylistForm::CancelButtonPressed()
{
    Close();
}

void cLoadPlaylistForm::SelectedItemChanged()
{
    mUi->mOkButton->setEnabled(mUi->mCuelistsListbox->IsValidIndex(mUi->mCuelistsListbox->GetSelectedIndex()));
}

void cLoadPlaylistForm::ExternalCloseRequest(QPoint point)
{
    if (!mRect.contains(point))
        Close();
}
