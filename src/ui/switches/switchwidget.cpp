/*
 * Keeps one current state, changed by touch or by SetState, and draws picture and label from a
 * separate shown state derived from it. State changes pass through StateChangedSignal to
 * StateChangeReceived, which refreshes the label and asks for a repaint. Pictures are fetched from
 * the style manager for the exact widget size, so SetStyle may leave the fetch to a later
 * resizeEvent. The label points into style copies owned by the switch, which ties the order in
 * which the two are replaced.
 */
#include "ui/switches/switchwidget.h"

#include "net/core/errorreport.h"
#include "ui/constants/fonts.h"
#include "ui/controls/textdisplay.h"
#include "ui/graphics/switchstylemanager.h"
#include "ui/images/sharedpixmaps.h"
#include "ui/images/switchimages.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/utility/kivuiutility.h"
#include "ui/utility/widgetutility.h"

#include <QEvent>
#include <QMouseEvent>
#include <QSet>
#include <QTimer>

namespace {

// The label styles of the key styles and of a label made before any SetLabel.
const QColor kFixedOffColour(255, 255, 255);
const QColor kFixedOnColour(0, 0, 0);
const QColor kFixedDisabledColour(128, 128, 128);
// Each style holds a pointer to its colour, not a copy. CopyStyle reads through it when a label is
// made, unless a key style puts its own colour in place.
const sFontAndColour kFixedOffStyle { &FD_SWIS_BLKCN_12, &kFixedOffColour };
const sFontAndColour kFixedOnStyle { &FD_SWIS_BLKCN_12, &kFixedOnColour };
const sFontAndColour kFixedDisabledStyle { &FD_SWIS_BLKCN_12, &kFixedDisabledColour };

enum eLabelStyleKind
{
    LABEL_OFF = 0,
    LABEL_ON = 1,
    LABEL_DISABLED = 2,
};

// The off text colour of the key styles 29 to 35; on and disabled are shared.
QColor KeyOffColour(eSwitchStyle style)
{
    switch (style) {
    case GREEN_KEY_STYLE: return QColor(90, 224, 90);
    case RED_KEY_STYLE: return QColor(255, 51, 51);
    case AMBER_KEY_STYLE: return QColor(255, 200, 0);
    case BLUE_KEY_STYLE: return QColor(50, 130, 255);
    default: return QColor(204, 204, 204);
    }
}

QColor KeyLabelColour(eSwitchStyle style, int which)
{
    switch (which) {
    case LABEL_OFF: return KeyOffColour(style);
    // This relies on the enum order: key styles from GREEN_LATCH_KEY_STYLE up get black on text,
    // the earlier ones grey.
    case LABEL_ON: return style >= GREEN_LATCH_KEY_STYLE ? QColor(0, 0, 0) : QColor(120, 120, 120);
    default: return QColor(68, 68, 68);
    }
}

// The holder's manager; none before the holder is made (the switch then waits without pictures
// and asks again on its next resize).
cSwitchStyleManager* StyleManager()
{
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    return holder ? holder->GetSwitchStyleManager() : nullptr;
}

} // namespace

cSwitchWidget::cSwitchWidget(QWidget* parent)
    : cSwitchControlWidget(parent)
{
    connect(this, &cSwitchWidget::StateChangedSignal, this, &cSwitchWidget::StateChangeReceived);
}

cSwitchWidget::~cSwitchWidget()
{
    // Announced first, while the switch is still whole, so that a driver wrapper drops its driver
    // before label, styles and state go.
    EmitAboutToBeDeleted();
    // The label points at the owned styles: it goes before them.
    delete mLabel;
    mLabel = nullptr;
}

UBYTE cSwitchWidget::GetNextState() const
{
    // The count is read once, so the zero test and the modulo see the same number. With 3 states,
    // 2 is followed by 0; with 256 states, 255 + 1 is computed as an int and wraps to 0.
    const UWORD states = GetNumberOfStates();
    return UBYTE(states ? (GetState() + 1) % states : 0);
}

QString cSwitchWidget::GetLabelText() const
{
    // There are only two texts: every shown state other than 0 gives the on text, so state 3 of a
    // selector reads like state 1.
    return GetShownState() != 0 ? mOnText : mOffText;
}

void cSwitchWidget::SetNumberOfStates(UWORD numberOfStates)
{
    // 256 itself is accepted, because the highest state is then 255, the largest UBYTE. A refused
    // number leaves the old one in force.
    if (numberOfStates > kMaximumNumberOfStates) {
        VX_REPORT_ERROR("NumberOfStates must be less that 256, the maximum number of discrete states a UBYTE can have");
        return;
    }
    if (numberOfStates == 0) {
        VX_REPORT_ERROR("NumberOfStates must be at least 1 (\"%s\")", qPrintable(objectName()));
        return;
    }
    mNumberOfStates = numberOfStates;
}

void cSwitchWidget::SetState(UBYTE state)
{
    const UBYTE current = GetState();
    // Setting the current state again emits nothing, so listeners hear of changes only.
    if (state == current)
        return;
    const UWORD states = GetNumberOfStates();
    // Valid states run from 0 to states - 1: with the default of 2, a 2 is reported and the old
    // state stays.
    if (state >= states) {
        VX_REPORT_ERROR("SwitchValue out of range (%d), mNumberOfStates: %d,  mCurrentState: %d", state, states,
                        current);
        VX_REPORT_ERROR("For: %s", qPrintable(objectName()));
        return;
    }
    // Both bytes are written before the signal, because on the GUI thread the slot runs inside the
    // emit and reads them.
    mCurrentState = state;
    UpdateShownState();
    EmitStateChanged();
}

void cSwitchWidget::UpdateShownState()
{
    // With the next state displayed, a two-state switch in state 0 shows picture 1 and the on
    // text.
    mShownState = mDisplayNextState ? GetNextState() : GetState();
}

void cSwitchWidget::EmitStateChanged()
{
    emit StateChangedSignal(GetState());
}

// Takes no state from the signal but reads the current one, so when several queued signals arrive
// late, each of them shows the latest state.
void cSwitchWidget::StateChangeReceived()
{
    // The shown state follows the state also when it was set on the pump.
    UpdateShownState();
    RefreshLabel();
    UpdateLater(this);
}

void cSwitchWidget::SetPressAndHold(bool pressAndHold)
{
    mPressAndHold = pressAndHold;
    // The timer is made once and kept when the mode is switched off, which is why the mouse
    // handlers test the flag as well as the pointer.
    if (pressAndHold && !mPressAndHoldTimer) {
        mPressAndHoldTimer = new QTimer(this);
        mPressAndHoldTimer->setSingleShot(true);
        mPressAndHoldTimer->setInterval(kPressAndHoldMs);
        connect(mPressAndHoldTimer, &QTimer::timeout, this, &cSwitchWidget::PressAndHoldTimeout);
    }
}

void cSwitchWidget::SetDisplayNextState(bool displayNextState)
{
    mDisplayNextState = displayNextState;
    UpdateShownState();
    RefreshLabel();
    UpdateLater(this);
}

void cSwitchWidget::ReadPicturesAhead(const QWidget* root)
{
    if (root == nullptr)
        return;
    QStringList files;
    QSet<int> seen;
    // findChildren goes through all depths below root but does not include root itself. Each style
    // is listed once, however many keys share it.
    for (const cSwitchWidget* key : root->findChildren<cSwitchWidget*>()) {
        const eSwitchStyle style = key->GetStyle();
        if (style == CUSTOM_STYLE || seen.contains(style))
            continue;
        seen.insert(style);
        const UBYTE states = cSwitchStyleManager::NumberOfStatesOf(style);
        for (UBYTE state = 0; state < states; ++state)
            files << cSwitchStyleManager::PictureFilesOf(style, state);
    }
    sharedpixmaps::ReadAhead(files);
}

void cSwitchWidget::SetStyle(eSwitchStyle style)
{
    mStyle = style;
    if (style == CUSTOM_STYLE) {
        VX_REPORT_ERROR("CUSTOM_STYLE is set by default - you don't need to call it explicitly.");
        return;
    }
    // The flag is set here but never cleared, so SetMomentary(false) on one of these styles holds
    // only when called after SetStyle.
    if (style >= GREEN_KEY_STYLE && style <= GREY_KEY_STYLE)
        mMomentary = true;
    // An existing label is built again so that CopyStyle picks the colours of the new key style;
    // mStyle must already be set for that. The fixed styles contribute just their font.
    if (IsKeyStyle(style) && mOffStyle)
        SetLabel(mOffText, mOnText, &kFixedOffStyle, &kFixedOnStyle, &kFixedDisabledStyle);
    // A count of 0 leaves the present number of states alone.
    if (const UBYTE states = cSwitchStyleManager::NumberOfStatesOf(style))
        SetNumberOfStates(states);
    // Pictures are made for one exact size, so the fetch waits while that size is not yet settled:
    // without a parent, or at 640 by 480, which Qt gives a widget created without one. It also
    // waits while there is no manager.
    if (!parentWidget() || size() == QSize(640, 480) || !StyleManager())
        mImagesPending = true;
    else
        FetchImages();
}

void cSwitchWidget::FetchImages()
{
    cSwitchStyleManager* manager = StyleManager();
    if (!manager) {
        // resizeEvent clears this flag before it calls here; setting it again keeps the request
        // alive for the next resize.
        mImagesPending = true;
        return;
    }
    mImages = manager->GetSwitchImages(size(), mStyle);
    UpdateLater(this);
}

void cSwitchWidget::SetSwitchImages(cSwitchImages* images)
{
    // Null takes the pictures away, and PaintSwitch then draws nothing. Unless the style is
    // CUSTOM_STYLE, a resize to a size other than that of the set replaces it with the style's own
    // pictures.
    mImages = images;
    if (images)
        SetNumberOfStates(images->GetNumberOfStates());
    UpdateLater(this);
}

void cSwitchWidget::SetImageMargins(int horizontal, int vertical)
{
    mHorizontalImageMargin = horizontal;
    mVerticalImageMargin = vertical;
    UpdateLater(this);
}

std::unique_ptr<cSwitchWidget::sLabelStyle> cSwitchWidget::CopyStyle(const sFontAndColour* style, int which) const
{
    if (!style)
        return nullptr;
    // The colour of a key style wins over the one passed in; otherwise the given colour is copied,
    // or black used if there is none.
    const QColor colour = IsKeyStyle(mStyle) ? KeyLabelColour(mStyle, which)
                          : style->mTextColour ? *style->mTextColour
                                               : QColor(0, 0, 0);
    // The copy's font-and-colour record points at the colour inside the same object, so it lives
    // on the heap, where moving the unique_ptr does not change its address.
    return std::make_unique<sLabelStyle>(*style, colour);
}

void cSwitchWidget::SetLabel(const QString& offText, const QString& onText, const sFontAndColour* offStyle,
                             const sFontAndColour* onStyle, const sFontAndColour* disabledStyle)
{
    // Copies first: the texts and styles given may be the switch's own.
    const QString off = offText;
    // An empty on text falls back to the off text: "Mute" and "" show "Mute" in both states.
    const QString on = onText.isEmpty() ? offText : onText;
    std::unique_ptr<sLabelStyle> newOff = CopyStyle(offStyle, LABEL_OFF);
    std::unique_ptr<sLabelStyle> newOn = CopyStyle(onStyle, LABEL_ON);
    std::unique_ptr<sLabelStyle> newDisabled = CopyStyle(disabledStyle, LABEL_DISABLED);
    // The old label still points into the style copies that are replaced below, so it has to go
    // first.
    delete mLabel;
    mLabel = nullptr;
    mOffText = off;
    mOnText = on;
    mOffStyle = std::move(newOff);
    mOnStyle = std::move(newOn);
    mDisabledStyle = std::move(newDisabled);

    const bool shownOn = GetShownState() != 0;
    const sLabelStyle* style = shownOn ? mOnStyle.get() : mOffStyle.get();
    if (!isEnabled() && mDisabledStyle)
        style = mDisabledStyle.get();
    mLabel = new cTextDisplay(shownOn ? mOnText : mOffText, style ? &style->mStyle : nullptr, this);
    mLabel->setObjectName(QStringLiteral("Switch Text"));
    // Presses on the text belong to the switch.
    mLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    PlaceLabel();
    // Without a disabled style, a disabled switch hides its text instead of recolouring it.
    // RefreshLabel follows the same rule.
    if (!isEnabled() && !mDisabledStyle)
        mLabel->hide();
    else
        mLabel->show();
}

void cSwitchWidget::SetLabel(const QString& text, const sFontAndColour* offStyle, const sFontAndColour* onStyle,
                             const sFontAndColour* disabledStyle)
{
    SetLabel(text, text, offStyle, onStyle, disabledStyle);
}

void cSwitchWidget::SetLabelText(const QString& offText, const QString& onText)
{
    if (!mLabel) {
        VX_REPORT_ERROR("Call to SetLabelText() for unconstructed label! (use SetLabel() initially). Using default "
                        "styles for now.");
        SetLabel(offText, onText, &kFixedOffStyle, &kFixedOnStyle, &kFixedDisabledStyle);
        return;
    }
    mOffText = offText;
    mOnText = onText;
    RefreshLabel();
}

void cSwitchWidget::SetLabelText(const QString& text)
{
    SetLabelText(text, text);
}

void cSwitchWidget::SetLabelOffset(int offset)
{
    mLabelOffset = offset;
    PlaceLabel();
}

void cSwitchWidget::PlaceLabel()
{
    // At 40 by 20 and the default offset of 2, the label is 36 by 18, leaving 2 pixels at each
    // side and 1 above and below. Another offset shifts it without changing its width.
    if (mLabel)
        mLabel->setGeometry(mLabelOffset, 1, width() - 4, height() - 2);
}

void cSwitchWidget::RefreshLabel()
{
    if (!mLabel)
        return;
    const bool shownOn = GetShownState() != 0;
    const sLabelStyle* style = shownOn ? mOnStyle.get() : mOffStyle.get();
    if (!isEnabled()) {
        if (mDisabledStyle)
            mLabel->SetFontAndColour(&mDisabledStyle->mStyle);
        else
            mLabel->ThreadSafeSetVisible(false);
    } else {
        if (style)
            mLabel->SetFontAndColour(&style->mStyle);
        // Only a switch without a disabled style can have had its label hidden on being disabled,
        // so only then is it shown again.
        if (!mDisabledStyle)
            mLabel->ThreadSafeSetVisible(true);
    }
    mLabel->SetText(shownOn ? mOnText : mOffText);
    // The text of a key style sits one pixel lower while the key is down.
    if (IsKeyStyle(mStyle))
        mLabel->move(mLabelOffset, mDown ? 2 : 1);
}

QSize cSwitchWidget::sizeHint() const
{
    return QSize(40, 20);
}

void cSwitchWidget::StopPressAndHold()
{
    if (mPressAndHoldTimer)
        mPressAndHoldTimer->stop();
}

void cSwitchWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isEnabled())
        return;
    mDown = true;
    // A passive switch keeps its state on touch but still emits Pressed and Released.
    if (!mPassive) {
        const UWORD states = GetNumberOfStates();
        if (mMomentary) {
            // The modulo keeps a switch with a single state at 0; with two or more states the
            // result is 1.
            SetState(UBYTE(1 % states));
        } else if (mActOnPress && !(mRadioButton && GetShownState() != 0)) {
            // With press-and-hold the change is left to the timer, which a release, a drag off the
            // switch or disabling stops. A radio button already shown as on does not get this far,
            // so pressing the selected member cannot turn it off.
            if (mPressAndHold && mPressAndHoldTimer)
                mPressAndHoldTimer->start();
            else
                SetState(GetNextState());
        }
    }
    UpdateLater(this);
    // Emitted after any immediate change, so a direct receiver reads the new state; with
    // press-and-hold it still reads the old one.
    emit Pressed();
}

void cSwitchWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Stopped before the enabled test, so that a left release ends a pending hold in either case.
    StopPressAndHold();
    if (!isEnabled())
        return;
    mDown = false;
    const bool inside = cKivUIUtility::IsWithinTouchArea(this, event);
    if (!mPassive) {
        // A momentary key returns to 0 wherever the finger lifts. A switch that acts on release
        // changes only if the finger lifts inside the touch area, so sliding off cancels the
        // touch.
        if (mMomentary)
            SetState(0);
        else if (!mActOnPress && inside)
            SetState(GetNextState());
    }
    UpdateLater(this);
    if (inside)
        emit Released();
}

void cSwitchWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !isEnabled())
        return;
    // Only crossing the edge of the touch area matters here, and it affects the look and the hold
    // timer, not the state itself: a momentary key dragged off stays in state 1 until the release.
    const bool inside = cKivUIUtility::IsWithinTouchArea(this, event);
    if (inside && !mDown) {
        mDown = true;
        // Coming back starts the full hold time again; the time held before leaving does not
        // count.
        if (mPressAndHold && mPressAndHoldTimer)
            mPressAndHoldTimer->start();
    } else if (!inside && mDown) {
        mDown = false;
        StopPressAndHold();
    } else {
        return;
    }
    RefreshLabel();
    UpdateLater(this);
}

void cSwitchWidget::PressAndHoldTimeout()
{
    // The next state is taken when the time runs out, not at the press: if a three-state switch is
    // pressed at 0 and the model sets 1 meanwhile, it goes to 2.
    SetState(GetNextState());
    UpdateLater(this);
}

void cSwitchWidget::paintEvent(QPaintEvent*)
{
    PaintSwitch();
}

void cSwitchWidget::PaintSwitch()
{
    if (!mImages)
        return;
    // Disabled takes precedence over down.
    const auto display = !isEnabled() ? cSwitchImages::DISPLAY_DISABLED
                         : mDown      ? cSwitchImages::DISPLAY_DOWN
                                      : cSwitchImages::DISPLAY_UP;
    mImages->Paint(this, GetShownState(), display, mVerticalImageMargin, mHorizontalImageMargin,
                   mVerticalImageMargin, mHorizontalImageMargin);
}

void cSwitchWidget::resizeEvent(QResizeEvent*)
{
    PlaceLabel();
    if (mImagesPending) {
        mImagesPending = false;
        FetchImages();
    } else if (mImages && mImages->GetSize() != size() && mStyle != CUSTOM_STYLE) {
        // Reached only when the present pictures have another size than the widget; a set given
        // under CUSTOM_STYLE is kept at any size.
        FetchImages();
    }
}

void cSwitchWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        // A switch disabled while held does not change when its hold time runs out.
        if (!isEnabled()) {
            StopPressAndHold();
            // mouseReleaseEvent returns early on a disabled switch, so without this the switch
            // would still look pressed when enabled again.
            mDown = false;
        }
        RefreshLabel();
        UpdateLater(this);
    }
    cSwitchControlWidget::changeEvent(event);
}
