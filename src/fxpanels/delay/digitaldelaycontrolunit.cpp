/*
 * Runs the two-tap and stereo delay panels, which share one base class and differ just in
 * constructor arguments. A delay can change in two ways: a button press goes through Tap, which
 * turns the gap between presses into a time code, and a turn of an endless rotary goes through
 * DeltaChanged to Trim, which shifts the present delay by milliseconds. Both end by posting to the
 * driver of the delay's slot, so the panel keeps no copy of the delay itself. The link switch
 * closes the right-hand controls, and ProgTypeChanged refreshes formats and fixed flags for a new
 * program.
 */
#include "fxpanels/delay/digitaldelaycontrolunit.h"

#include "console/fxunits/fxunit.h"
#include "fxpanels/framework/usercontrolswitch.h"
#include "net/core/convert.h"
#include "net/core/registryrouter.h"
#include "net/records/valueformat.h"
#include "ui/constants/styles.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/infiniterotarydrivers.h"
#include "ui/controls/rotarywidget.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/valuewidget.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/fx/fximages.h"
#include "ui/images/switchimages.h"

#include <algorithm>

namespace {

// For form "Main", unit index 0 and side "Left" this gives "Main FXUnit 1 DelayLeftDeltaDriver".
// The side keeps the two names of one panel apart.
QByteArray DeltaDriverName(const cFXControlUnitBase* panel, const char* side)
{
    const cFXUnit* unit = panel->GetFXUnit();
    return QStringLiteral("%1 FXUnit %2 Delay%3DeltaDriver")
        .arg(QString::fromLatin1(panel->GetFormName() ? panel->GetFormName() : ""))
        .arg(unit ? unit->GetUnitNumber() + 1 : 0)
        .arg(QLatin1String(side))
        .toLatin1();
}

} // namespace

// The order matters: widgets first, then LinkSwitch, which touches the right-hand ones, then the
// slots and BindControls, and last the delta drivers, whose set-up needs the bound drivers of the
// tap buttons. The stereo flag hides the scatter switch and leaves mouse dragging on the tap
// buttons as it is.
cDigitalDelayPanelBase::cDigitalDelayPanelBase(const char* formName, QWidget* parent, cFXUnit* unit, int fxType,
                                               const char* helpLink, const QImage& background, const QRect& scroller,
                                               const sFontAndColour* tapValueStyle, bool stereo)
    : cFXAnatomyPanel(formName, parent, unit, fxType, helpLink, background)
{
    cFXImages* images = cFXPanelAnatomy::Images();
    CreateHeader(&FC_ERAS_TEE_12_BOLD_206_207_206, &FC_SWIS_BLKCN_16_30_30_30);

    // Rotaries in binding order: HPF, LPF, damping frequency and slope, regeneration, width.
    const std::pair<UWORD, QPoint> rotaries[] = { { 0, { 72, 70 } },   { 1, { 176, 70 } },  { 2, { 564, 70 } },
                                                  { 3, { 668, 70 } },  { 8, { 564, 191 } }, { 9, { 668, 191 } } };
    // Remembers which knob belongs to which slot until the binding loop below, since the knobs
    // have no members of their own.
    std::vector<std::pair<UWORD, cUserControl*>> bound;
    for (const auto& [slot, at] : rotaries) {
        cRotaryWidget* knob = cFXPanelAnatomy::CreateRotary(this, images->GetDigitalDelayRotaryImages());
        knob->move(at);
        bound.emplace_back(slot, knob);
    }
    mScatterSwitch = cFXPanelAnatomy::CreateSwitch(this, images->GetDigitalDelayScatterButtonSwitch(), { 68, 45 });
    mScatterSwitch->move(115, 194);
    // Merely hidden: the switch is still bound to its slot, so the binding loop and
    // ProgTypeChanged need no special case for the stereo panel.
    if (stereo)
        mScatterSwitch->hide();
    // The endless rotaries are not bound to slots. They report steps, which reach the delay slots
    // through DeltaChanged and Trim.
    mLeftDelayRotary = new cInfiniteRotaryWidget(images->GetDigitalDelayEndlessRotaryImages(), true, this);
    mRightDelayRotary = new cInfiniteRotaryWidget(images->GetDigitalDelayEndlessRotaryImages(), true, this);
    mLeftDelayRotary->move(282, 191);
    mRightDelayRotary->move(457, 191);
    mLinkSwitch = cFXPanelAnatomy::CreateSwitch(this, images->GetDigitalDelayLinkButtonSwitch(), { 68, 45 });
    mLinkSwitch->move(361, 194);
    cFXPanelAnatomy::MarkCaptionInPicture(mLinkSwitch);

    const auto tapButton = [&](QPoint at) {
        auto* button = new cValueWidget(tapValueStyle, &FC_SWIS_BLKCN_13_30_30_30,
                                        images->GetDigitalDelayTapButtonImages(), this);
        button->setFixedSize(112, 133);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        button->HighlightTextsWhenConnected();
        button->SetConnectOnly(true);
        // The press time is what the taps are measured from; it arrives through the MousePressTime
        // connections below.
        button->SetReportPressTime(true);
        if (!stereo)
            button->SetMouseDragEnabled(false);
        button->move(at);
        return button;
    };
    mLeftTapButton = tapButton({ 259, 45 });
    mRightTapButton = tapButton({ 419, 45 });
    connect(mLeftTapButton, &cDraggedUserControl::MousePressTime, this, &cDigitalDelayPanelBase::LeftTapPressed);
    connect(mRightTapButton, &cDraggedUserControl::MousePressTime, this, &cDigitalDelayPanelBase::RightTapPressed);

    // Both meters are given a pointer to this member, so it has to be a member that lives as long
    // as they do, and it is filled before they are made.
    if (const sLEDImagePair* pair = images->GetDigitalDelayLEDImages())
        mLEDImages = { pair->first, pair->second };
    mLeftTapLED = cDelayPanelParts::CreateTapMeter(this, "Left", METER_TYPE_FX_TAP_1, cDelayPanelParts::kTapLEDThresholds, 1, -12288,
                                                   32767, -32767, &mLEDImages);
    mRightTapLED = cDelayPanelParts::CreateTapMeter(this, "Right", METER_TYPE_FX_TAP_2, cDelayPanelParts::kTapLEDThresholds, 1, -12288,
                                                    32767, -32767, &mLEDImages);
    mLeftTapLED->setFixedSize(17, 17);
    mRightTapLED->setFixedSize(17, 17);
    mLeftTapLED->move(359, 125);
    mRightTapLED->move(416, 125);
    // Queued, so LinkSwitch runs later from the event loop of the panel's own thread, whichever
    // thread changed the state.
    connect(mLinkSwitch, &cUserControlSwitch::StateChangedSignal, this, &cDigitalDelayPanelBase::LinkSwitch,
            Qt::QueuedConnection);
    // The signal reports changes only, so the starting state is applied by hand. It must stay
    // below the creation of the right-hand button, rotary and LED, which it dereferences.
    LinkSwitch(mLinkSwitch->GetState());

    PlaceHeader({ 278, 56, 233, 20 }, scroller);

    // Slots 0 to 9 in order; the switches are not fixed-aware.
    for (UWORD slot = 0; slot < kSlots; ++slot) {
        // Slots 4 to 7 are named here; the remaining ones, 0 to 3, 8 and 9, must all appear in the
        // rotaries table, because the search result is dereferenced without a test for the end. A
        // higher kSlots therefore needs a new table entry or a new branch.
        if (slot == kScatterSlot)
            AddControl(mScatterSwitch, slot, false);
        else if (slot == kLinkSlot)
            AddControl(mLinkSwitch, slot, false);
        else if (slot == kLeftDelaySlot)
            AddControl(mLeftTapButton, slot, true);
        else if (slot == kRightDelaySlot)
            AddControl(mRightTapButton, slot, true);
        else
            AddControl(std::find_if(bound.begin(), bound.end(), [slot](const auto& b) { return b.first == slot; })->second,
                       slot, true);
    }
    BindControls();

    cExternalControllerManagerBase* manager = cExternalControllerManagerBase::GetInstalled();
    for (const bool right : { false, true }) {
        cValueWidget* button = right ? mRightTapButton : mLeftTapButton;
        cInfiniteRotaryWidget* rotary = right ? mRightDelayRotary : mLeftDelayRotary;
        const UWORD slot = right ? kRightDelaySlot : kLeftDelaySlot;
        // Possible only after BindControls, as the button's driver is dereferenced here.
        button->ConnectValueInterpreter(GetDriverOf(button)->GetValueInterpreter());
        const QByteArray name = DeltaDriverName(this, right ? "Right" : "Left");
        auto* driver = new cInfiniteDeltaDriverQObject(rotary, name.constData(), manager);
        (right ? mRightDeltaDriver : mLeftDeltaDriver) = driver;
        // A delay that the program holds fixed is closed to the external controller on both of its
        // controls, the tap button and the endless rotary.
        if (cFXPanelAnatomy::SlotParameter(this, slot).IsFixed()) {
            button->SetExternalControlDisabled(true);
            rotary->SetExternalControlDisabled(true);
        }
        // Paired with RemoveDeltaListener in the destructor; a change to one needs the same change
        // to the other.
        rotary->AddDeltaListener(this);
    }
    // The legends again, with every control of the panel in place.
    PrintPlateLabels();
}

// The rotaries are children of the panel, and Qt deletes children in the QWidget base destructor,
// so they still exist here and can be unhooked. The listeners go before the drivers, and the lock
// is held over both steps.
cDigitalDelayPanelBase::~cDigitalDelayPanelBase()
{
    cRegistryLocker locker;
    for (cInfiniteRotaryWidget* rotary : { mLeftDelayRotary, mRightDelayRotary })
        rotary->RemoveDeltaListener(this);
    delete mLeftDeltaDriver;
    delete mRightDeltaDriver;
    mLeftDeltaDriver = nullptr;
    mRightDeltaDriver = nullptr;
}

void cDigitalDelayPanelBase::LeftTapPressed(long time)
{
    Tap(mLeftTap, time, kLeftDelaySlot);
}

void cDigitalDelayPanelBase::RightTapPressed(long time)
{
    Tap(mRightTap, time, kRightDelaySlot);
}

// The limits are looked up at each press, so after a program change the next tap already uses the
// new range. Two presses 1000 ms apart give code 35747, posted if it lies in that range. Without a
// driver the press is still stored in the state, but nothing is posted.
void cDigitalDelayPanelBase::Tap(sTapState& state, long time, UWORD slot)
{
    const sIFXDSPParameterType type = cFXPanelAnatomy::SlotType(this, slot);
    if (const std::optional<UWORD> code = cDelayPanelParts::TimeCodeTap(state, time, type.mMinimum, type.mMaximum))
        if (cUserControlDriverWrapper* driver = GetDriver(slot))
            driver->PostContinuousControllerValue(*code);
}

void cDigitalDelayPanelBase::DeltaChanged(cInfiniteRotaryWidget* rotary, short steps)
{
    if (steps == 0 || (rotary != mLeftDelayRotary && rotary != mRightDelayRotary))
        return;
    // The side and the step count are copied into the call, so a queued one needs nothing from its
    // sender. With the panel as context object, Qt drops calls still queued when the panel is
    // destroyed.
    const bool right = rotary == mRightDelayRotary;
    // On the GUI thread at once (a drag); from a delta driver on the pump, queued to it.
    QMetaObject::invokeMethod(this, [this, right, steps] { Trim(right, steps); }, Qt::AutoConnection);
}

// The codes are logarithmic, so steps cannot be added to them directly: the code is turned into a
// time, shifted by whole milliseconds and turned back. From 500 ms, -3 steps aim at 497 ms, code
// 33938. The present value is read when this runs, not when the rotary moved.
void cDigitalDelayPanelBase::Trim(bool right, short steps)
{
    const UWORD slot = right ? kRightDelaySlot : kLeftDelaySlot;
    cUserControlDriverWrapper* driver = GetDriver(slot);
    if (!driver)
        return;
    const sIFXDSPParameterType type = cFXPanelAnatomy::SlotType(this, slot);
    const UWORD current = driver->GetValueInterpreter()->GetInterpretedValue();
    const double seconds = (UWORDToTime(current) * 1000.0 + steps) / 1000.0;
    // Turning down past zero would leave no logarithm to take; code 0 stands in, and the clamp
    // lifts it to the slot's minimum. Clamping comes before the narrowing to UWORD, so an
    // out-of-range code cannot wrap round.
    const double code = seconds > 0.0 ? cDelayPanelParts::TimeCode(seconds) : 0.0;
    driver->PostContinuousControllerValue(UWORD(std::clamp(code, double(type.mMinimum), double(type.mMaximum))));
}

// Any state but 0 counts as linked. This changes just the right-hand widgets and writes no delay
// value; the left side is left alone.
void cDigitalDelayPanelBase::LinkSwitch(UBYTE state)
{
    const bool linked = state != 0;
    // Only the right-hand side follows the link; unlinking opens it to the controller again.
    cFXPanelAnatomy::SetControlEnabled(mRightTapButton, !linked);
    mRightTapButton->SetExternalControlDisabled(linked);
    mRightDelayRotary->SetExternalControlDisabled(linked);
    mRightDelayRotary->setEnabled(!linked);
    mRightTapLED->setEnabled(!linked);
}

void cDigitalDelayPanelBase::ProgTypeChanged()
{
    for (const sBoundControl& bound : GetBoundControls()) {
        const sIFXDSPParameterType type = cFXPanelAnatomy::SlotType(this, bound.mSlot);
        // The format is set before ApplyProgram handles the control. Entries without a driver skip
        // this step but still get the program applied.
        if (bound.mDriver)
            bound.mDriver->GetValueInterpreter()->ThreadSafeSetFormat(GetCCFormat(int(type.mFormat)));
        cFXPanelAnatomy::ApplyProgram(this, bound.mControl, bound.mSlot, bound.mFixedAware);
        // The endless rotaries are not in the list of bound controls, so each is updated along
        // with the tap button of its delay slot.
        if (bound.mSlot == kLeftDelaySlot || bound.mSlot == kRightDelaySlot) {
            cInfiniteRotaryWidget* rotary = bound.mSlot == kLeftDelaySlot ? mLeftDelayRotary : mRightDelayRotary;
            rotary->SetExternalControlDisabled(cFXPanelAnatomy::SlotParameter(this, bound.mSlot).IsFixed());
        }
    }
}

// The two-tap form: the scatter switch is visible, and dragging on the tap buttons is turned off.
cDigitalDelaySubTsControlUnit::cDigitalDelaySubTsControlUnit(const char* formName, QWidget* parent, cFXUnit* unit)
    : cDigitalDelayPanelBase(formName, parent, unit, kFXType, "FX2TapDelay",
                             cFXPanelAnatomy::Images()->GetDigitalDelayBackground(), { 47, 145, 205, 33 },
                             &FC_SWIS_BLKCN_16_30_30_30, false)
{
}

// The stereo form has its own background, and its scroller sits 30 pixels lower (y 175 against
// 145). Slots, taps and trimming are the same as in the two-tap form.
cStereoDelayControlUnit::cStereoDelayControlUnit(const char* formName, QWidget* parent, cFXUnit* unit)
    : cDigitalDelayPanelBase(formName, parent, unit, kFXType, "FXStereoDelay",
                             cFXPanelAnatomy::Images()->GetStereoDelayBackground(), { 46, 175, 205, 33 },
                             &FC_SWIS_BLKCN_15_30_30_30, true)
{
}
