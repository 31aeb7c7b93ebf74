/*
 * Holds the shared working of the tap-tempo panels: helpers that a subclass calls to create and
 * register widgets, and the run-time reaction to taps and mode switches. A press travels from a
 * button through its slot to TapPressed, which turns two press times into a delay and posts it
 * through that button's driver. The mode switches all lead to ControlsState, which picks the
 * visible subset of the overlapping widgets. The arrays indexed by eTap and eNote tie everything
 * together, so they must be filled before FinishTapControls, which uses their entries without
 * checking for null widgets.
 */
#include "fxpanels/delay/taptempodelaypanel.h"

#include "fxpanels/framework/usercontrolswitch.h"
#include "model/fx/fxtaputility.h"
#include "net/records/valueformat.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/valuewidget.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/fx/fx4figurevaluewidget.h"
#include "ui/fx/fximages.h"
#include "ui/fx/fxtapnotewidget.h"
#include "ui/widgets/imagewidget.h"

cTapTempoDelayPanel::cTapTempoDelayPanel(const char* formName, QWidget* parent, cFXUnit* unit, int fxType,
                                         const char* helpLink, const QImage& background)
    : cFXAnatomyPanel(formName, parent, unit, fxType, helpLink, background)
{
}

cTapTempoDelayPanel::~cTapTempoDelayPanel() = default;

cImageWidget* cTapTempoDelayPanel::AddLabel(const QImage& picture, const QRect& place)
{
    auto* label = new cImageWidget(this);
    label->SetImage(picture, cImageWidget::SCALE_STRETCH);
    label->setGeometry(place);
    return label;
}

// Only configures and stores the button. The four unit buttons still need AddTapButtonControls,
// while the three global ones are bound in FinishTapControls.
void cTapTempoDelayPanel::SetTapButton(eTap tap, cValueWidget* button, const QRect& place)
{
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->SetConnectOnly(true);
    button->SetReportPressTime(true);
    button->SetMouseDragEnabled(false);
    button->setGeometry(place);
    // The picture labels name every tap button ("L TAP", "R TAP", "TAP", "BPM").
    cFXPanelAnatomy::MarkCaptionInPicture(button);
    mTapButtons[tap] = button;
}

void cTapTempoDelayPanel::CreateNoteWidgets(cFXTapNoteWidgetImages* notes, cFXTapNoteWidgetImages* fractions,
                                            const QRect& left, const QRect& right)
{
    for (const int n : { FRACTION_LEFT, FRACTION_LEFT_LINKED, FRACTION_RIGHT, NOTE_LEFT, NOTE_LEFT_LINKED, NOTE_RIGHT }) {
        auto* widget = new cFXTapNoteWidget(this);
        // Relies on the enum order: values 0 to 2 are notes and 3 to 5 fractions. Both LINKED
        // entries fall into the right-hand place although they edit the left side.
        widget->SetImages(n >= FRACTION_LEFT ? fractions : notes, false);
        widget->setGeometry(n == NOTE_LEFT || n == FRACTION_LEFT ? left : right);
        mNoteWidgets[n] = widget;
    }
}

// Three buttons share the left delay slot, because the linked and tempo buttons are other views of
// the left delay; the last argument gives each its own driver number. The buttons must already be
// set with SetTapButton.
void cTapTempoDelayPanel::AddTapButtonControls()
{
    const auto delta = eControlRepresentation::DELTA;
    AddControl(mTapButtons[TAP_LEFT], kLeftDelaySlot, true, delta, 1);
    AddControl(mTapButtons[TAP_LEFT_LINKED], kLeftDelaySlot, true, delta, 49);
    AddControl(mTapButtons[TAP_BPM], kLeftDelaySlot, true, delta, 50);
    AddControl(mTapButtons[TAP_RIGHT], kRightDelaySlot, true, delta, 2);
}

void cTapTempoDelayPanel::AddNoteControls(UWORD leftSlot, UWORD rightSlot, const std::array<int, NOTE_COUNT>& numbers)
{
    for (int n = 0; n < NOTE_COUNT; ++n) {
        // The linked selectors stand on the right but belong to the left slot, so only the two
        // true right-hand entries take rightSlot.
        const bool right = n == NOTE_RIGHT || n == FRACTION_RIGHT;
        AddControl(mNoteWidgets[n], right ? rightSlot : leftSlot, false, eControlRepresentation::LINEAR, numbers[n]);
    }
}

void cTapTempoDelayPanel::ConnectTapButtons()
{
    using tPress = void (cTapTempoDelayPanel::*)(long);
    using tConnection = void (cTapTempoDelayPanel::*)(bool);
    // The rows must follow the order of eTap, since the loop below pairs row and button by index.
    // A row out of place would send one button's presses to another's state and driver.
    const std::array<std::pair<tPress, tConnection>, TAP_COUNT> receivers = { {
        { &cTapTempoDelayPanel::LeftTapPressed, &cTapTempoDelayPanel::LeftTapConnectionChanged },
        { &cTapTempoDelayPanel::LeftLinkedTapPressed, &cTapTempoDelayPanel::LeftLinkedTapConnectionChanged },
        { &cTapTempoDelayPanel::RightTapPressed, &cTapTempoDelayPanel::RightTapConnectionChanged },
        { &cTapTempoDelayPanel::BPMTapPressed, &cTapTempoDelayPanel::BPMTapConnectionChanged },
        { &cTapTempoDelayPanel::GlobalLeftTapPressed, &cTapTempoDelayPanel::GlobalLeftTapConnectionChanged },
        { &cTapTempoDelayPanel::GlobalRightTapPressed, &cTapTempoDelayPanel::GlobalRightTapConnectionChanged },
        { &cTapTempoDelayPanel::GlobalBPMTapPressed, &cTapTempoDelayPanel::GlobalBPMTapConnectionChanged },
    } };
    for (int tap = 0; tap < TAP_COUNT; ++tap) {
        mTapStates[tap] = {};
        connect(mTapButtons[tap], &cDraggedUserControl::MousePressTime, this, receivers[tap].first);
        connect(mTapButtons[tap], &cUserControl::ConnectionChanged, this, receivers[tap].second);
    }
}

void cTapTempoDelayPanel::CreateTapLEDs(const std::pair<QImage, QImage>* images)
{
    if (images)
        mLEDImages = { images->first, images->second };
    // Both LEDs share one picture pair and one threshold; only the name and the tap meter point
    // differ.
    mLeftTapLED = cDelayPanelParts::CreateTapMeter(this, "Left", METER_TYPE_FX_TAP_1, cDelayPanelParts::kTapLEDThresholds, 1, -12288,
                                                   32767, -32767, &mLEDImages);
    mRightTapLED = cDelayPanelParts::CreateTapMeter(this, "Right", METER_TYPE_FX_TAP_2, cDelayPanelParts::kTapLEDThresholds, 1, -12288,
                                                    32767, -32767, &mLEDImages);
}

// Lets a button display the value of another button's driver. With no driver or interpreter for
// the source, the button's texts stay as they are.
void cTapTempoDelayPanel::ShowTextsOf(eTap tap, eTap source)
{
    cValueInterpreterQObject* interpreter = mTapDrivers[source] ? mTapDrivers[source]->GetValueInterpreter() : nullptr;
    if (!interpreter)
        return;
    // The four-figure widget is called through its own type, so that its version of the connection
    // is chosen over the one seen from cValueWidget.
    if (auto* figures = qobject_cast<cFX4FigureValueWidget*>(mTapButtons[tap]))
        figures->ConnectValueInterpreter(interpreter);
    else
        mTapButtons[tap]->ConnectValueInterpreter(interpreter);
}

// The order matters: drivers can be fetched only after binding, and the texts can be connected
// only once the drivers are stored. A subclass calls this last, after all its AddControl calls.
void cTapTempoDelayPanel::FinishTapControls()
{
    BindControls();
    // TAP_LEFT to TAP_BPM are the unit's own buttons, 0 to 3; the global ones get their drivers
    // further down.
    for (int tap = TAP_LEFT; tap <= TAP_BPM; ++tap)
        mTapDrivers[tap] = GetDriverOf(mTapButtons[tap]);
    // The tempo button sits on the left delay slot, so its own interpreter is switched to the
    // tempo format to show the same delay as beats per minute.
    if (mTapDrivers[TAP_BPM])
        mTapDrivers[TAP_BPM]->GetValueInterpreter()->ThreadSafeSetFormat(GetCCFormat(kTempoFormat));
    for (const sBoundControl& bound : GetBoundControls())
        if (auto* note = qobject_cast<cFXTapNoteWidget*>(bound.mControl))
            note->SetParameterType(cFXPanelAnatomy::SlotType(this, bound.mSlot));

    // The left slot's format serves both global delay buttons, the right one included.
    const int leftRightFormat = int(cFXPanelAnatomy::SlotType(this, kLeftDelaySlot).mFormat);
    mTapDrivers[TAP_GLOBAL_LEFT] = cDelayPanelParts::BindGlobalTapTempo(this, mTapButtons[TAP_GLOBAL_LEFT], 1, leftRightFormat);
    mTapDrivers[TAP_GLOBAL_RIGHT] = cDelayPanelParts::BindGlobalTapTempo(this, mTapButtons[TAP_GLOBAL_RIGHT], 2, leftRightFormat);
    mTapDrivers[TAP_GLOBAL_BPM] = cDelayPanelParts::BindGlobalTapTempo(this, mTapButtons[TAP_GLOBAL_BPM], 3, kTempoFormat);

    ShowTextsOf(TAP_LEFT, TAP_LEFT);
    ShowTextsOf(TAP_LEFT_LINKED, TAP_LEFT);
    ShowTextsOf(TAP_RIGHT, TAP_RIGHT);
    ShowTextsOf(TAP_BPM, TAP_BPM);
    // Global buttons write through their own drivers but show the unit's values, so the source
    // here is the matching unit button.
    ShowTextsOf(TAP_GLOBAL_LEFT, TAP_LEFT);
    ShowTextsOf(TAP_GLOBAL_RIGHT, TAP_RIGHT);
    ShowTextsOf(TAP_GLOBAL_BPM, TAP_BPM);
    if (mTapDrivers[TAP_BPM])
        connect(mTapDrivers[TAP_BPM]->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
                &cTapTempoDelayPanel::BPMChanged);

    // The note-mode key's two states are named by the fraction and note labels beside it.
    cFXPanelAnatomy::MarkCaptionInPicture(mNoteModeSwitch);
    // Queued, so ControlsState runs from the event loop after the switch has finished its own
    // handling, and not in the middle of it.
    for (cUserControlSwitch* mode : { mLockGlobalSwitch, mBPMModeSwitch, mNoteModeSwitch, mLinkSwitch })
        connect(mode, &cUserControlSwitch::StateChangedSignal, this, &cTapTempoDelayPanel::ControlsState,
                Qt::QueuedConnection);
    // Called directly once, because the initial view must be right before any switch has changed.
    ControlsState();
    // The legends again, with every control of the panel in place.
    PrintPlateLabels();
}

void cTapTempoDelayPanel::TapPressed(eTap tap, long time)
{
    // The global taps keep these general limits; a unit tap replaces them with the minimum and
    // maximum of its own delay slot. TAP_RIGHT is the only one to use the right slot.
    UWORD min = cFXTapUtility::GetMinDelayTime();
    UWORD max = cFXTapUtility::GetMaxDelayTime();
    if (tap <= TAP_BPM) {
        const sIFXDSPParameterType type =
            cFXPanelAnatomy::SlotType(this, tap == TAP_RIGHT ? kRightDelaySlot : kLeftDelaySlot);
        min = type.mMinimum;
        max = type.mMaximum;
    }
    // The tap state is updated even when no driver exists. A press that yields no interval posts
    // nothing.
    if (const std::optional<UWORD> interval = cDelayPanelParts::MillisecondTap(mTapStates[tap], time, min, max))
        if (mTapDrivers[tap])
            mTapDrivers[tap]->PostContinuousControllerValue(*interval);
}

// Only a loss of connection matters: it clears the armed flag, so a press from before the loss
// does not count as the first of a pair.
void cTapTempoDelayPanel::TapConnectionChanged(eTap tap, bool connected)
{
    if (!connected)
        mTapStates[tap].mArmed = false;
}

void cTapTempoDelayPanel::BPMChanged()
{
    if (!mTapDrivers[TAP_BPM])
        return;
    const UWORD bpm =
        cFXTapUtility::TempoToPeriodMs(double(mTapDrivers[TAP_BPM]->GetValueInterpreter()->GetInterpretedValue()));
    // Hidden selectors are updated too, so a change of view finds them current.
    for (cFXTapNoteWidget* note : mNoteWidgets)
        note->SetBPM(bpm);
}

void cTapTempoDelayPanel::ControlsState()
{
    // Every tap control is asked to let go, even one that will stay visible, and this comes before
    // any widget is hidden so that no external control remains on an unseen button.
    for (const eTap tap : { TAP_LEFT, TAP_LEFT_LINKED, TAP_RIGHT, TAP_GLOBAL_LEFT, TAP_GLOBAL_RIGHT, TAP_BPM, TAP_GLOBAL_BPM })
        mTapButtons[tap]->PublicRequestDisconnection();
    for (cFXTapNoteWidget* note : mNoteWidgets)
        note->PublicRequestDisconnection();

    const bool tempoView = mBPMModeSwitch->GetState() != 0;
    const bool linked = mLinkSwitch->GetState() != 0;
    const bool locked = mLockGlobalSwitch->GetState() != 0;
    const bool notes = mNoteModeSwitch->GetState() != 0;

    std::array<bool, TAP_COUNT> shownTaps {};
    std::array<bool, NOTE_COUNT> shownNotes {};
    // In the millisecond view the lock wins over the link: locked shows both global buttons
    // whatever the link says. Unlocked, the left button stays and the link decides which button
    // fills the right-hand place.
    if (!tempoView) {
        shownTaps[TAP_GLOBAL_LEFT] = locked;
        shownTaps[TAP_GLOBAL_RIGHT] = locked;
        shownTaps[TAP_LEFT] = !locked;
        shownTaps[TAP_LEFT_LINKED] = !locked && linked;
        shownTaps[TAP_RIGHT] = !locked && !linked;
    } else {
        shownTaps[TAP_BPM] = !locked;
        shownTaps[TAP_GLOBAL_BPM] = locked;
        // Uses the shared order left, linked, right in both halves of eNote. Fractions while
        // linked: first is 3, so 3 and 4 show; notes while unlinked: first is 0, so 0 and 2 show.
        const int first = notes ? NOTE_LEFT : FRACTION_LEFT;
        shownNotes[first] = true;
        shownNotes[first + 1] = linked;
        shownNotes[first + 2] = !linked;
    }
    for (int tap = 0; tap < TAP_COUNT; ++tap)
        mTapButtons[tap]->setVisible(shownTaps[tap]);
    for (int note = 0; note < NOTE_COUNT; ++note)
        mNoteWidgets[note]->setVisible(shownNotes[note]);
    for (cImageWidget* label : mMillisecondLabels)
        label->setVisible(!tempoView);
    for (cImageWidget* label : mTempoLabels)
        label->setVisible(tempoView);
    // The choice between notes and fractions has an effect only in the tempo view, so its key is
    // hidden elsewhere.
    mNoteModeSwitch->setVisible(tempoView);
}
