/*
 * Offers the three scene key modes and, for Go, a switch that selects the increment mode. The mode
 * is not stored apart from the list: GetMode reads the selected row, and the switch's visibility
 * is derived from that row in both SetMode and ModeChanged. The switch's state is independent of
 * the mode, so it survives a change to Next and back.
 */
#include "touchscreen/forms/softkeys/scenenextpreviousgoform.h"

#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "touchscreen/forms/control/controlformhelpers.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/controls/textdisplay.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui_scenenextpreviousgoform.h"

#include <QCoreApplication>

namespace scenenextpreviousgo {

// The mode rows in mode order.
const char* const kModeTexts[] = {
    QT_TRANSLATE_NOOP("Scene NextGoPrevious Modes", "Go"),
    QT_TRANSLATE_NOOP("Scene NextGoPrevious Modes", "Next"),
    QT_TRANSLATE_NOOP("Scene NextGoPrevious Modes", "Previous"),
};

} // namespace scenenextpreviousgo

cSceneNextPreviousGoForm::cSceneNextPreviousGoForm(cFormBase* ownerForm, QWidget* parent)
    : QWidget(parent)
    , mUi(std::make_unique<Ui_cSceneNextPreviousGoForm>())
{
    CreateUI();
    mUi->mModeSelect->CreatePopup(ownerForm);
    // The defaults are set before the two connections below, so building the panel emits no
    // FormControlsChanged.
    ResetControls();
    connect(mUi->mModeSelect, &cListSelectionWidget::CurrentIndexChanged, this, &cSceneNextPreviousGoForm::ModeChanged);
    connect(mUi->mAndNextButton, &cSwitchWidget::StateChangedSignal, this, &cSceneNextPreviousGoForm::FormControlsChanged);
}

cSceneNextPreviousGoForm::~cSceneNextPreviousGoForm()
{
    // Deleting the popup must not lead to ModeChanged on a panel that is being destroyed.
    disconnect(mUi->mModeSelect, nullptr, this, nullptr);
    delete mUi->mModeSelect->GetPopup();
}

void cSceneNextPreviousGoForm::CreateUI()
{
    mUi->setupUi(this);
    mUi->mModeLabel->SetFontAndColour(&FC_SWIS_BLKCN_12_255_255_255);
    mUi->mModeLabel->SetText(tr("Mode"));
    // Each row stands for its mode, whatever the translations make of the texts.
    for (const char* text : scenenextpreviousgo::kModeTexts)
        mUi->mModeSelect->AddTextItemNoRefresh(QCoreApplication::translate("Scene NextGoPrevious Modes", text), true);
    mUi->mModeSelect->UpdateList();
    // The rows must be in the list before one can be selected; MODE_GO is row 0.
    mUi->mModeSelect->SetSelectedIndex(MODE_GO);
    mUi->mModeComponent->LayOut(mUi->mModeLabel, mUi->mModeSelect, controlforms::kComponentSpacing,
                                controlforms::kLabelAbove);
    mUi->mAndNextButton->SetStyle(GREEN_LATCH_KEY_STYLE);
    controlforms::SetButtonLabel(mUi->mAndNextButton, tr("Auto Increment"));
}

void cSceneNextPreviousGoForm::SetMode(int mode)
{
    mUi->mModeSelect->SetSelectedIndex(mode);
    // Uses the row read back rather than the argument: SetMode(7) selects row 2, so the switch is
    // hidden. It is also needed in the constructor, where ModeChanged is not yet connected.
    mUi->mAndNextButton->setVisible(GetMode() == MODE_GO);
}

int cSceneNextPreviousGoForm::GetMode() const
{
    return mUi->mModeSelect->GetSelectedIndex();
}

void cSceneNextPreviousGoForm::SetIncrementMode(eIncrementMode mode)
{
    if (mode == INCREMENT_GO_ONLY)
        mUi->mAndNextButton->SetState(0);
    else if (mode == INCREMENT_GO_THEN_ADVANCE)
        mUi->mAndNextButton->SetState(1);
    else
        VX_REPORT_ERROR("Unknown increment mode %d", int(mode));
}

eIncrementMode cSceneNextPreviousGoForm::GetIncrementMode() const
{
    // Read whatever the mode, so the caller asks for it only when GetMode gives MODE_GO.
    return UBYTEToBool(mUi->mAndNextButton->GetState()) ? INCREMENT_GO_THEN_ADVANCE : INCREMENT_GO_ONLY;
}

void cSceneNextPreviousGoForm::ResetControls()
{
    SetMode(MODE_GO);
    SetIncrementMode(INCREMENT_GO_ONLY);
}

void cSceneNextPreviousGoForm::ModeChanged(int row)
{
    // The switch is shown or hidden before the signal, so a receiver finds the panel already
    // matching the new row.
    mUi->mAndNextButton->setVisible(row == MODE_GO);
    emit FormControlsChanged();
}
