/*
 * Joins two custom MIDI editors into one panel, one for the press message and one for the release
 * message. It keeps no bytes itself: setters, getters and reset go straight to the editors, and
 * their change signals leave as one signal that does not tell which editor changed.
 */
#include "touchscreen/forms/control/custommidisoftkeyform.h"

#include "touchscreen/forms/control/custommidiform.h"
#include "ui/constants/styles.h"
#include "ui/controls/textdisplay.h"
#include "ui_custommidisoftkeyform.h"

cCustomMIDISoftkeyForm::cCustomMIDISoftkeyForm(cFormBase* ownerForm, QWidget* parent)
    : QWidget(parent)
    , mUi(std::make_unique<Ui_cCustomMIDISoftkeyForm>())
{
    mUi->setupUi(this);
    mUi->mPressLabel->SetFontAndColour(&FC_SWIS_BLKCN_12_255_255_255);
    mUi->mPressLabel->SetText(tr("Press"));
    mUi->mReleaseLabel->SetFontAndColour(&FC_SWIS_BLKCN_12_255_255_255);
    mUi->mReleaseLabel->SetText(tr("Release"));
    // Both editors need the owner form before the user presses them, since an editor without one
    // ignores the press.
    mUi->mPressMIDIBox->SetOwnerForm(ownerForm);
    mUi->mReleaseMIDIBox->SetOwnerForm(ownerForm);
    connect(mUi->mPressMIDIBox, &cCustomMIDIForm::FormControlsChanged, this,
            &cCustomMIDISoftkeyForm::FormControlsChanged);
    connect(mUi->mReleaseMIDIBox, &cCustomMIDIForm::FormControlsChanged, this,
            &cCustomMIDISoftkeyForm::FormControlsChanged);
}

cCustomMIDISoftkeyForm::~cCustomMIDISoftkeyForm() = default;

// Clearing emits no change signal, so a caller can reset the panel before loading another key.
void cCustomMIDISoftkeyForm::ResetControls()
{
    mUi->mPressMIDIBox->ClearMIDIString();
    mUi->mReleaseMIDIBox->ClearMIDIString();
}

void cCustomMIDISoftkeyForm::SetPressMessage(const std::vector<UBYTE>& bytes)
{
    mUi->mPressMIDIBox->SetMIDIString(bytes);
}

void cCustomMIDISoftkeyForm::SetReleaseMessage(const std::vector<UBYTE>& bytes)
{
    mUi->mReleaseMIDIBox->SetMIDIString(bytes);
}

void cCustomMIDISoftkeyForm::GetPressMessage(std::vector<UBYTE>& bytes, UBYTE maximumBytes) const
{
    mUi->mPressMIDIBox->GetMIDIString(bytes, maximumBytes);
}

// The editor replaces the vector's content, so one vector can serve for both messages in turn.
void cCustomMIDISoftkeyForm::GetReleaseMessage(std::vector<UBYTE>& bytes, UBYTE maximumBytes) const
{
    mUi->mReleaseMIDIBox->GetMIDIString(bytes, maximumBytes);
}
