/*
 * Turns clicks on seven keys into TFT states and lights the key of the current state. A click
 * passes through the signal mapper to TFTButtonPressed, which picks the state, tells the manager
 * and relights through TFTStateChanged; the manager's own changes enter at TFTStateChanged too.
 * The position in mButtons is the key's state number, and the labels keep the same order. The
 * constructor only wires the keys: the owner calls SetupLooks, FollowTFTSwitchState and
 * ArmAllEnquiriesComplete as it needs them.
 */
#include "editor/surfacesim/tftbuttonsimform.h"

#include "editor/app/kivapplication.h"
#include "editor/surfacesim/editorguidialog.h"
#include "net/records/channelstripkey.h"
#include "net/services/editorsettings.h"
#include "touchscreen/shell/tftswitchrotarymanager.h"
#include "ui/constants/styles.h"
#include "ui/controls/textdisplay.h"
#include "ui/managers/kivuichannelselectlistener.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/colouredwidget.h"
#include "ui_tftbuttonsimform.h"

#include <QSignalMapper>

namespace {

const QColor kLineColour(200, 200, 200);
const char* const kTFTKeyLabels[cTFTButtonSimForm::kNumberOfStates] = { "Processing", "Meters", "FX",     "I/O",
                                                                  "Scenes",     "Ganging", "Setup" };

// Looked up afresh on each use, so no pointer to the manager is kept; null when there is no
// holder.
cTFTSwitchRotaryManager* Manager()
{
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    return holder ? holder->GetTFTSwitchRotaryManager() : nullptr;
}

} // namespace

cTFTButtonSimForm::cTFTButtonSimForm(QWidget* parent)
    : QWidget(parent)
    , mUi(std::make_unique<Ui::cTFTButtonSimForm>())
{
    mUi->setupUi(this);
    mButtons = { mUi->mProcessingButton, mUi->mMetersButton, mUi->mFXButton,     mUi->mIOButton,
                 mUi->mScenesButton,     mUi->mGangingButton, mUi->mSetupButton };
    // The lines stay fully transparent until SetupLooks gives them their colour.
    for (QWidget* line : GetLines())
        static_cast<cColouredWidget*>(line)->SetColour(QColor(0, 0, 0, 0));
    mMapper = new QSignalMapper(this);
    for (int i = 0; i < mButtons.size(); ++i) {
        // TFTButtonPressed reads a key's state to learn whether it was lit before the click, so a
        // key must not change its own state when pressed.
        mButtons[i]->SetPassive(true);
        connect(mButtons[i], &cSwitchWidget::Pressed, mMapper, qOverload<>(&QSignalMapper::map));
        mMapper->setMapping(mButtons[i], i);
    }
    connect(mMapper, &QSignalMapper::mappedInt, this, &cTFTButtonSimForm::TFTButtonPressed);
}

cTFTButtonSimForm::~cTFTButtonSimForm() = default;

QList<QWidget*> cTFTButtonSimForm::GetLines() const
{
    return { mUi->mLeftLine,   mUi->mProcessingLine, mUi->mMetersLine,  mUi->mFXLine,
             mUi->mIOLine,     mUi->mScenesLine,     mUi->mGangingLine, mUi->mSetupLine };
}

QList<cTextDisplay*> cTFTButtonSimForm::GetLabels() const
{
    return { mUi->mProcessingLabel, mUi->mMetersLabel,  mUi->mFXLabel,   mUi->mIOLabel,
             mUi->mScenesLabel,     mUi->mGangingLabel, mUi->mSetupLabel };
}

void cTFTButtonSimForm::SetupLooks()
{
    for (QWidget* line : GetLines())
        static_cast<cColouredWidget*>(line)->SetColour(kLineColour);
    const QList<cTextDisplay*> labels = GetLabels();
    for (int i = 0; i < labels.size(); ++i) {
        labels[i]->SetFontAndColour(&FC_SWIS_CN_8_BOLD_225_225_225);
        labels[i]->SetText(QLatin1String(kTFTKeyLabels[i]));
    }
    for (int i = 0; i < mButtons.size(); ++i)
        mButtons[i]->SetStyle(i == 0 ? SURFACE_PROCESSING_SMALL_STYLE : SURFACE_GRAY_GREEN_LED_STYLE);
}

void cLargeTFTButtonSimForm::SetupLooks()
{
    Ui::cTFTButtonSimForm& ui = *GetUi();
    ui.mLeftLine->hide();
    // The list starts with the left line, which has no key. Dropping it makes lines[i], labels[i]
    // and key i belong together.
    const QList<QWidget*> lines = GetLines().mid(1);
    const QList<cTextDisplay*> labels = GetLabels();
    static constexpr int kLineY[kNumberOfStates] = { 46, 96, 138, 180, 222, 264, 306 };
    for (int i = 0; i < kNumberOfStates; ++i) {
        auto* line = static_cast<cColouredWidget*>(lines[i]);
        line->setGeometry(0, kLineY[i], 72, 2);
        line->SetColour(kLineColour);
        cSwitchWidget* key = GetButtons()[i];
        const int keyHeight = i == 0 ? 29 : 24;
        key->SetStyle(i == 0 ? SURFACE_PROCESSING_LARGE_STYLE : SURFACE_GRAY_GREEN_LARGE_LED_STYLE);
        key->setFixedSize(38, keyHeight);
        // Half the key's height, rounded up, so the key sits centred on its line: height 29 gives
        // 15 and 24 gives 12. Key 0 with its line at 46 starts at y 31 and its label at 16; key 1
        // with its line at 96 starts at 84 and its label at 69.
        const int halfKey = int(keyHeight * 0.5 + 0.5);
        key->move(72, kLineY[i] - halfKey);
        labels[i]->SetFontAndColour(&FC_SWIS_CN_10_BOLD_225_225_225);
        labels[i]->SetText(QLatin1String(kTFTKeyLabels[i]));
        labels[i]->setFixedSize(60, 15);
        labels[i]->move(61, kLineY[i] - 15 - halfKey);
    }
}

void cTFTButtonSimForm::ArmAllEnquiriesComplete()
{
    cKivApplication* application = cKivApplication::ExistingInstance();
    if (!application)
        return;
    // The signal would not come again for enquiries that have already ended, so in that case the
    // slot is run directly.
    if (application->AreAllEnquiriesComplete())
        AllEnquiriesComplete();
    else
        connect(application, &cKivApplication::AllEnquiriesComplete, this, &cTFTButtonSimForm::AllEnquiriesComplete);
}

void cTFTButtonSimForm::FollowTFTSwitchState()
{
    cTFTSwitchRotaryManager* manager = Manager();
    if (!manager)
        return;
    // The unique connection lets this be called again without handling each change twice.
    connect(manager, &cTFTSwitchRotaryManager::TFTSwitchStateChanged, this, &cTFTButtonSimForm::TFTStateChanged,
            Qt::UniqueConnection);
    // The signal reports changes only, so the present state is fetched once to light the right
    // key.
    TFTStateChanged(manager->GetTFTSwitchState());
}

void cTFTButtonSimForm::SwitchAllButtonsOff()
{
    for (cSwitchWidget* button : mButtons)
        button->SetState(0);
}

// With Meters (1) lit, a click on it becomes state 0, Processing; a click on unlit FX stays 2. A
// click on lit Processing keeps state 0 and selects the empty strip key first.
void cTFTButtonSimForm::TFTButtonPressed(int state)
{
    if (state < 0 || state >= mButtons.size())
        return;
    const bool lit = mButtons[state]->GetState() != 0;
    if (state != TFT_PROCESSING && lit)
        state = TFT_PROCESSING;
    else if (state == TFT_PROCESSING && lit)
        if (cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance())
            if (cKivUIChannelSelectListener* listener = holder->GetChannelSelectListener())
                listener->SelectChannel(sChannelStripKey {});
    if (cTFTSwitchRotaryManager* manager = Manager())
        manager->TFTSwitchPressedFromUI(eTFTSwitchStates(state));
    // Relights the keys even when there is no manager. If the manager's signal has already done
    // so, the result is the same, but StateChanged is emitted again.
    TFTStateChanged(eTFTSwitchStates(state));
}

void cTFTButtonSimForm::TFTStateChanged(eTFTSwitchStates state)
{
    // Clearing every key first leaves at most one lit. A state without a key leaves all of them
    // dark, yet StateChanged still carries it.
    SwitchAllButtonsOff();
    if (state >= 0 && state < mButtons.size())
        mButtons[state]->SetState(1);
    emit StateChanged(state);
}

// A surface channel selection acts as a click on Processing, but only if the user's setting asks
// for it.
void cTFTButtonSimForm::ChannelChanged()
{
    if (!GetOpenProcessingOnSurfaceChannelSelect())
        return;
    // A second Processing click would deselect the channel just selected on the surface.
    if (mButtons[TFT_PROCESSING]->GetState() != 0)
        return;
    TFTButtonPressed(TFT_PROCESSING);
}

void cTFTButtonSimForm::AllEnquiriesComplete()
{
    // Waits until now because the window must exist to be connected to; if there is none, Sel
    // presses don't reach this strip.
    if (cEditorGUIDialog* window = cEditorGUIDialog::Current())
        connect(window, &cEditorGUIDialog::SurfaceSelButtonPressedSignal, this, &cTFTButtonSimForm::ChannelChanged,
                Qt::UniqueConnection);
}
