/*
 * Keeps no state variable: the state is read from the stored position through the state map, and
 * SetState stores the position belonging to the wanted state. Presses go through SetState and the
 * driver through SetPosition; both call StateChanged only when the state really differs, and that
 * refreshes the label, emits the signal and asks for a repaint. Painting then picks the picture
 * from the state and from whether the switch is pressed or disabled.
 */
#include "fxpanels/framework/usercontrolswitch.h"

#include "net/core/errorreport.h"
#include "ui/constants/styles.h"
#include "ui/controls/textdisplay.h"
#include "ui/images/switchimages.h"
#include "ui/utility/kivuiutility.h"
#include "ui/utility/widgetutility.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QThread>

namespace {

// NextState and the momentary press take a remainder by the number of states, so 0 would divide by
// zero. The replacement happens in the initialiser list, before the constructor body can report
// the error.
UWORD CheckedStates(UBYTE states)
{
    return states == 0 ? 1 : states;
}

} // namespace

cUserControlSwitch::cUserControlSwitch(UBYTE numberOfStates, QWidget* parent)
    : cUserControl(parent)
    , cStateMapable(CheckedStates(numberOfStates))
{
    if (numberOfStates == 0)
        VX_REPORT_ERROR("Switch of 0 states refused: made with one state");
    Initialise();
}

// A null picture set gives a switch of one state that paints no picture. The set is only pointed
// to and is not deleted here, so it must outlive the switch.
cUserControlSwitch::cUserControlSwitch(cSwitchImages* images, QWidget* parent)
    : cUserControl(parent)
    , cStateMapable(CheckedStates(images ? images->GetNumberOfStates() : 1))
    , mImages(images)
{
    if (images && images->GetNumberOfStates() == 0)
        VX_REPORT_ERROR("Switch of 0 states refused: made with one state");
    Initialise();
}

void cUserControlSwitch::Initialise()
{
    StorePosition(0.0f);
    SetAlwaysAdjustOnPress(true);
    UpdateLater(this);
}

cUserControlSwitch::~cUserControlSwitch()
{
    EmitAboutToBeDeleted();
}

UBYTE cUserControlSwitch::NextState() const
{
    // With 3 states the steps run 0, 1, 2 and back to 0; with one state the result is always 0.
    return static_cast<UBYTE>((GetState() + 1) % GetNumberOfStates());
}

void cUserControlSwitch::SetState(UBYTE state)
{
    // Besides saving work, this ends the exchange when the switch and another object set each
    // other from their change signals.
    if (state == GetState())
        return;
    if (state >= GetNumberOfStates()) {
        VX_REPORT_ERROR("SwitchValue out of range (%d)", int(state));
        return;
    }
    // The position goes first, because StateChanged and the label read the new state back from it.
    StorePosition(GetStatePosition(state));
    StateChanged();
}

void cUserControlSwitch::AdvanceState()
{
    SetState(NextState());
}

void cUserControlSwitch::SetPosition(float position)
{
    const UBYTE before = GetState();
    StorePosition(position);
    // A position that moves within one state's range is stored without a signal; listeners hear of
    // state changes only.
    if (GetState() != before)
        StateChanged();
    UpdateLater(this);
}

void cUserControlSwitch::StateChanged()
{
    RequestLabelUpdate();
    emit StateChangedSignal(GetState());
    UpdateLater(this);
}

void cUserControlSwitch::RequestLabelUpdate()
{
    // On the GUI thread the label is up to date before StateChanged emits its signal. From another
    // thread the update is posted and reads the state when it runs, so after several quick changes
    // the label ends on the latest one.
    if (QThread::currentThread() == thread())
        UpdateLabel();
    else
        QMetaObject::invokeMethod(this, &cUserControlSwitch::UpdateLabel, Qt::QueuedConnection);
}

void cUserControlSwitch::SetShowNextState(bool showNextState)
{
    mShowNextState = showNextState;
    UpdateLabel();
}

void cUserControlSwitch::SetImageMargins(int top, int right, int bottom, int left)
{
    mImageMargins = { top, right, bottom, left };
    UpdateLater(this);
}

void cUserControlSwitch::SetImageMarginsSymmetric(int horizontal, int vertical)
{
    SetImageMargins(vertical, horizontal, vertical, horizontal);
}

// ---------------------------------------------------------------------------------------------
// Label

void cUserControlSwitch::SetLabel(const QString& offText, const QString& onText, const sFontAndColour* offStyle,
                                  const sFontAndColour* onStyle, const sFontAndColour* disabledStyle)
{
    // The old label goes first, so repeated calls never leave two labels on top of each other.
    delete mLabel;
    mLabel = nullptr;
    mOffText = offText;
    mOnText = onText.isEmpty() ? offText : onText;
    // A null style is kept as empty; UpdateLabel then leaves the label's font and colour as they
    // are for that state.
    mOffStyle = offStyle ? std::optional<sFontAndColour>(*offStyle) : std::nullopt;
    mOnStyle = onStyle ? std::optional<sFontAndColour>(*onStyle) : std::nullopt;
    mDisabledStyle = disabledStyle ? std::optional<sFontAndColour>(*disabledStyle) : std::nullopt;

    const bool on = GetState() != 0;
    const sFontAndColour* style = on ? (mOnStyle ? &*mOnStyle : nullptr) : (mOffStyle ? &*mOffStyle : nullptr);
    if (!isEnabled() && mDisabledStyle)
        style = &*mDisabledStyle;
    mLabel = new cTextDisplay(on ? mOnText : mOffText, style, this);
    // Taken from the size at this moment, and this class does not adjust it later, so size the
    // switch first. A 57 x 34 switch gets a 53 x 32 label.
    mLabel->setGeometry(2, 1, width() - 4, height() - 2);
    if (!isEnabled() && !mDisabledStyle)
        mLabel->hide();
    else
        mLabel->show();
}

void cUserControlSwitch::SetLabelText(const QString& offText, const QString& onText)
{
    mOffText = offText;
    // An empty on text is kept as it is here, giving a blank label in the on states; only SetLabel
    // replaces it with the off text.
    mOnText = onText;
    if (!mLabel) {
        VX_REPORT_ERROR("Call to SetLabelText() for unconstructed label! (use SetLabel() initially). Using default "
                        "styles for now.");
        SetLabel(offText, onText, &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0,
                 &FC_SWIS_BLKCN_12_128_128_128);
        return;
    }
    mLabel->SetText(GetState() != 0 ? mOnText : mOffText);
}

void cUserControlSwitch::UpdateLabel()
{
    if (!mLabel)
        return;
    // State 0 is off and every other state counts as on, so a switch of more than two states still
    // has just two texts.
    const bool on = GetState() != 0;
    const std::optional<sFontAndColour>& stateStyle = on ? mOnStyle : mOffStyle;
    if (!isEnabled()) {
        if (mDisabledStyle)
            mLabel->SetFontAndColour(&*mDisabledStyle);
        else
            mLabel->ThreadSafeSetVisible(false);
    } else {
        if (stateStyle)
            mLabel->SetFontAndColour(&*stateStyle);
        // Only a switch without a disabled style hides its label when disabled, so only then must
        // it be shown again.
        if (!mDisabledStyle)
            mLabel->ThreadSafeSetVisible(true);
    }
    mLabel->SetText(on ? mOnText : mOffText);
}

// ---------------------------------------------------------------------------------------------
// Mouse and painting

void cUserControlSwitch::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !isEnabled())
        return;
    if (HandlesPresses()) {
        mPressed = true;
        // The remainder keeps a switch of one state at 0 instead of asking for a state 1 it lacks.
        if (mMomentary)
            SetState(static_cast<UBYTE>(1 % GetNumberOfStates()));
        else if (mActOnPress && (!mAdvanceOnlyFromOff || GetState() == 0))
            SetState(NextState());
    }
    // Emitted after the state has changed, and also when the switch does not handle the press
    // itself.
    emit Pressed();
    UpdateLater(this);
}

void cUserControlSwitch::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !isEnabled())
        return;
    mPressed = false;
    const bool inside = cKivUIUtility::IsWithinTouchArea(this, event);
    if (HandlesPresses()) {
        // A momentary switch falls back to 0 wherever the finger is lifted. A switch that acts on
        // release steps only if that happens inside its touch area, so sliding off cancels the
        // press.
        if (mMomentary)
            SetState(0);
        else if (!mActOnPress && inside)
            SetState(NextState());
    }
    if (inside)
        emit Released();
    UpdateLater(this);
}

UBYTE cUserControlSwitch::GetPaintedState() const
{
    return mShowNextState ? NextState() : GetState();
}

int cUserControlSwitch::GetPaintedDisplayState() const
{
    // Disabled wins over pressed.
    if (!isEnabled())
        return cSwitchImages::DISPLAY_DISABLED;
    return mPressed ? cSwitchImages::DISPLAY_DOWN : cSwitchImages::DISPLAY_UP;
}

void cUserControlSwitch::paintEvent(QPaintEvent*)
{
    PaintState(GetPaintedState());
}

void cUserControlSwitch::PaintState(UBYTE state)
{
    if (!mImages)
        return;
    mImages->Paint(this, state, static_cast<cSwitchImages::eDisplayState>(GetPaintedDisplayState()), mImageMargins[0],
                   mImageMargins[1], mImageMargins[2], mImageMargins[3]);
}

void cUserControlSwitch::changeEvent(QEvent* event)
{
    // The label's style or visibility depends on the enabled flag, so it has to be refreshed along
    // with the picture.
    if (event->type() == QEvent::EnabledChange) {
        UpdateLabel();
        UpdateLater(this);
    }
    cUserControl::changeEvent(event);
}
