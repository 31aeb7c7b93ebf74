/*
 * Builds the flanger panel and wires its controls to their parameter slots. The LFO and predelay
 * groups each pair a hidden multi-state switch, which is bound to the slot, with a row of visible
 * radio buttons: a user's choice goes from the container to the switch, and the switch's new state
 * goes back to the container as the selected index. Each LED follows the state signal of its
 * button. The manual LFO button also decides which of two rotaries in the same place is visible.
 */
#include "fxpanels/modulation/flangercontrolunit.h"

#include "fxpanels/framework/usercontrolswitch.h"
#include "ui/constants/styles.h"
#include "ui/controls/rotarywidget.h"
#include "ui/fx/fximages.h"
#include "ui/images/switchimages.h"
#include "ui/switches/radiobuttoncontainer.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/ledwidget.h"

namespace {

constexpr QSize kButtonSize { 57, 34 };
constexpr QSize kLEDSize { 15, 14 };
// The index is the LFO switch's state: the first four run down the column and the last, the manual
// one, sits above them at y 31. The LED table below must keep the same order.
constexpr QPoint kLFOButtonPositions[cModulatorFlangerControlUnit::kLFOButtons] = {
    { 49, 76 }, { 49, 121 }, { 49, 166 }, { 49, 211 }, { 49, 31 },
};
constexpr QPoint kLFOLEDPositions[cModulatorFlangerControlUnit::kLFOButtons] = {
    { 102, 85 }, { 102, 129 }, { 102, 174 }, { 102, 219 }, { 102, 40 },
};

} // namespace

cModulatorFlangerControlUnit::cModulatorFlangerControlUnit(const char* formName, QWidget* parent, cFXUnit* unit)
    : cFXAnatomyPanel(formName, parent, unit, kFXType, "FXFlanger", cFXPanelAnatomy::Images()->GetFlangerBackground())
{
    cFXImages* images = cFXPanelAnatomy::Images();
    CreateHeader(&FC_GF_ORDNER_10_255_255_255, &FC_GF_ORDNER_13_255_255_255);
    const auto rotary = [this, images](UWORD slot, QPoint at) {
        cRotaryWidget* knob =
            AddControl(cFXPanelAnatomy::CreateRotary(this, images->GetFlangerRotaryImages()), slot, true);
        knob->move(at);
        return knob;
    };

    // The LFO speed and manual rotaries share one place; one shows at a time.
    mSpeedRotary = rotary(kSpeedSlot, { 214, 99 });
    // Both rotaries start hidden; the direct call of ManualLFOStateChangedSignal further down
    // shows the first one.
    mSpeedRotary->hide();
    mManualLFORotary = rotary(kManualLFOSlot, { 214, 99 });
    mManualLFORotary->hide();
    rotary(3, { 383, 44 });
    rotary(5, { 594, 44 });

    // The phase and width switches with their red LEDs.
    const auto ledSwitch = [this, images](UWORD slot, QPoint at, QPoint ledAt) {
        cUserControlSwitch* button =
            AddControl(cFXPanelAnatomy::CreateSwitch(this, images->GetFlangerButtonSwitch(), kButtonSize, 5, 5), slot,
                       false);
        button->move(at);
        cLEDWidget* led = CreateLED(images->GetFlangerRedLEDImages(), ledAt);
        // The switch can emit from the driver's thread, so the queued connection makes the LED
        // change on the GUI thread. qOverload picks the SetLED that takes a state.
        connect(button, &cUserControlSwitch::StateChangedSignal, led, qOverload<UBYTE>(&cLEDWidget::SetLED),
                Qt::QueuedConnection);
    };
    // The LED stands 53 to the right of its button's corner and 8 below it: 234 + 53 = 287 and 211
    // + 8 = 219. Move the two together.
    ledSwitch(1, { 234, 211 }, { 287, 219 });
    ledSwitch(4, { 403, 177 }, { 456, 185 });

    // The LFO waveform group.
    mLFOSelectSwitch = AddControl(new cUserControlSwitch(kLFOButtons, this), kLFOSelectSlot, false);
    // Hidden because it only carries the slot's value; the user sees and presses the radio
    // buttons.
    mLFOSelectSwitch->hide();
    mLFOContainer = new cRadioButtonContainer(this);
    for (int i = 0; i < kLFOButtons; ++i) {
        mLFOButtons[i] = CreateButton(kLFOButtonPositions[i]);
        // The four waveforms by number, the fifth the manual LFO.
        SetCaption(mLFOButtons[i], i == kManualLFOButton ? tr("MANUAL") : tr("LFO %1").arg(i + 1));
        mLFOLEDs[i] = CreateLED(i == kManualLFOButton ? images->GetFlangerGreenLEDImages()
                                                      : images->GetFlangerRedLEDImages(),
                                kLFOLEDPositions[i]);
        connect(mLFOButtons[i], &cSwitchWidget::StateChangedSignal, mLFOLEDs[i], qOverload<UBYTE>(&cLEDWidget::SetLED),
                Qt::QueuedConnection);
        // Added in state order, because the container's index is passed unchanged as the switch's
        // state and back.
        mLFOContainer->AddButton(mLFOButtons[i]);
        // Tied to the press and not to the state change, so a state set by the engine does not by
        // itself ask for the controller.
        connect(mLFOButtons[i], &cSwitchWidget::Pressed, this,
                i == kManualLFOButton ? &cModulatorFlangerControlUnit::ManualLFOSwitchPressed
                                      : &cModulatorFlangerControlUnit::AutoLFOSwitchPressed,
                Qt::QueuedConnection);
    }
    // Follows the manual button alone, so it looks the same for all four waveforms and changes
    // only for the manual LFO.
    mModeLED = CreateLED(images->GetFlangerRedGreenLEDImages(), { 296, 85 });
    cSwitchWidget* manual = mLFOButtons[kManualLFOButton];
    connect(manual, &cSwitchWidget::StateChangedSignal, mModeLED, qOverload<UBYTE>(&cLEDWidget::SetLED),
            Qt::QueuedConnection);
    connect(manual, &cSwitchWidget::StateChangedSignal, this,
            &cModulatorFlangerControlUnit::ManualLFOStateChangedSignal, Qt::QueuedConnection);
    // No state signal has been emitted yet, so the starting view is set by hand: state 0 shows the
    // speed rotary.
    ManualLFOStateChangedSignal(0);
    // Only a user's choice sets the hidden switch: an engine value that selected the button must not
    // come back to the parameter (a queued echo of an older value would undo a newer one).
    connect(mLFOContainer, qOverload<UBYTE>(&cRadioButtonContainer::UserButtonSelection), mLFOSelectSwitch,
            &cUserControlSwitch::SetState);
    // Pressing the third button sends index 2 to the switch, whose signal selects index 2 in the
    // container, and there it ends. With no connection type given, Qt calls directly on the GUI
    // thread and queues when the switch emits from another thread.
    connect(mLFOSelectSwitch, &cUserControlSwitch::StateChangedSignal, mLFOContainer,
            &cRadioButtonContainer::SetSelectedButtonIndex);

    // The predelay group.
    mPredelaySwitch = AddControl(new cUserControlSwitch(kPredelayButtons, this), kPredelaySlot, false);
    mPredelaySwitch->hide();
    mPredelayContainer = new cRadioButtonContainer(this);
    for (int i = 0; i < kPredelayButtons; ++i) {
        // The buttons stand 80 apart, at x 524, 604 and 684, and their LEDs 53 further right, at
        // 577, 657 and 737.
        mPredelayButtons[i] = CreateButton({ 524 + 80 * i, 177 });
        // The predelays the program's three steps give (12, 8 and 7 samples at 48 kHz).
        static const char* const kPredelays[kPredelayButtons] = { "0.25 ms", "0.17 ms", "0.15 ms" };
        SetCaption(mPredelayButtons[i], QString::fromLatin1(kPredelays[i]));
        mPredelayLEDs[i] = CreateLED(images->GetFlangerYellowLEDImages(), { 577 + 80 * i, 185 });
        connect(mPredelayButtons[i], &cSwitchWidget::StateChangedSignal, mPredelayLEDs[i],
                qOverload<UBYTE>(&cLEDWidget::SetLED), Qt::QueuedConnection);
        mPredelayContainer->AddButton(mPredelayButtons[i]);
    }
    connect(mPredelayContainer, qOverload<UBYTE>(&cRadioButtonContainer::UserButtonSelection), mPredelaySwitch,
            &cUserControlSwitch::SetState);
    connect(mPredelaySwitch, &cUserControlSwitch::StateChangedSignal, mPredelayContainer,
            &cRadioButtonContainer::SetSelectedButtonIndex);

    // Header placement and binding come last, once every control of the panel has been created and
    // added.
    PlaceHeader({ 306, 213, 200, 23 }, { 326, 243, 184, 23 });
    BindControls();
}

cModulatorFlangerControlUnit::~cModulatorFlangerControlUnit() = default;

// The LED is a child of the panel, so Qt deletes it with the panel; the returned pointer is not
// owned by the caller.
cLEDWidget* cModulatorFlangerControlUnit::CreateLED(const std::pair<QImage, QImage>* pictures, QPoint at)
{
    auto* led = new cLEDWidget(this);
    led->SetImage(pictures, false);
    led->setGeometry(QRect(at, kLEDSize));
    return led;
}

void cModulatorFlangerControlUnit::SetCaption(cSwitchWidget* button, const QString& caption)
{
    button->SetLabel(caption, &FC_SWIS_BLKCN_9_255_255_255, &FC_SWIS_BLKCN_9_0_0_0, &FC_SWIS_BLKCN_9_128_128_128);
}

// Uses the same pictures, size and margins as the phase and width switches, so both kinds of
// button look alike. The panel owns the button as its parent.
cSwitchWidget* cModulatorFlangerControlUnit::CreateButton(QPoint at)
{
    auto* button = new cSwitchWidget(this);
    button->SetSwitchImages(cFXPanelAnatomy::Images()->GetFlangerButtonSwitch());
    button->setFixedSize(kButtonSize);
    button->SetImageMargins(5, 5);
    button->move(at);
    return button;
}

// An ordinary method used as a slot, despite its name. The rotary that must go is hidden before
// the other is shown, so the two are never visible together: state 1 hides the speed rotary, then
// shows the manual one.
void cModulatorFlangerControlUnit::ManualLFOStateChangedSignal(UBYTE state)
{
    cFXPanelAnatomy::SetControlVisible(state != 0 ? mSpeedRotary : mManualLFORotary, false);
    (state != 0 ? mManualLFORotary : mSpeedRotary)->show();
}

// Runs for a press on any of the four waveform buttons and requests the connection for the speed
// rotary, the one that belongs to them.
void cModulatorFlangerControlUnit::AutoLFOSwitchPressed()
{
    mSpeedRotary->PublicRequestConnection();
}

// The counterpart for the manual button: the request goes to the manual rotary, which takes the
// speed rotary's place in that mode.
void cModulatorFlangerControlUnit::ManualLFOSwitchPressed()
{
    mManualLFORotary->PublicRequestConnection();
}
