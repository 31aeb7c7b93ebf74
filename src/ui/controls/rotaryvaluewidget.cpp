/*
 * Lays a value text and a units text over the rotary and lets one knob follow another. The two
 * displays are made together or not at all, so testing mValueTextDisplay answers for both. A
 * resize, or UpdateVisuals from either display, lays the pair out afresh. SetPosition adds the
 * PositionUpdated signal to the base's work, and Mirror is built on that signal.
 */
#include "ui/controls/rotaryvaluewidget.h"

#include "ui/controls/textdisplay.h"
#include "ui/controls/valueinterpreterqobject.h"

#include <QSignalBlocker>

cRotaryValueWidget::cRotaryValueWidget(QWidget* parent)
    : cRotaryWidget(parent)
{
}

cRotaryValueWidget::cRotaryValueWidget(const sFontAndColour* style, QWidget* parent)
    : cRotaryWidget(parent)
{
    CreateTextDisplays(style, style);
}

cRotaryValueWidget::cRotaryValueWidget(const sFontAndColour* valueStyle, const sFontAndColour* unitsStyle,
                                       QWidget* parent)
    : cRotaryWidget(parent)
{
    CreateTextDisplays(valueStyle, unitsStyle);
}

cRotaryValueWidget::~cRotaryValueWidget()
{
    EmitAboutToBeDeleted();
}

// Takes effect once: a later call returns at once and leaves the first displays and styles in
// place.
void cRotaryValueWidget::CreateTextDisplays(const sFontAndColour* valueStyle, const sFontAndColour* unitsStyle)
{
    if (mValueTextDisplay)
        return;
    mValueStyle = valueStyle;
    mValueTextDisplay = new cTextDisplay(QString(), valueStyle, this);
    mUnitsStyle = unitsStyle;
    mUnitsTextDisplay = new cTextDisplay(QString(), unitsStyle, this);
    connect(mValueTextDisplay, &cTextDisplay::UpdateVisuals, this, &cRotaryValueWidget::LayoutTextDisplays);
    connect(mUnitsTextDisplay, &cTextDisplay::UpdateVisuals, this, &cRotaryValueWidget::LayoutTextDisplays);
    updateGeometry();
    LayoutTextDisplays();
}

// The displays have to exist by now, or the interpreter's text signals stay unconnected.
void cRotaryValueWidget::ConnectValueInterpreter(cValueInterpreterQObject* interpreter)
{
    if (mValueTextDisplay) {
        connect(interpreter, &cValueInterpreterQObject::ValueTextChanged, mValueTextDisplay, &cTextDisplay::TextChanged);
        connect(interpreter, &cValueInterpreterQObject::UnitsTextChanged, mUnitsTextDisplay, &cTextDisplay::TextChanged);
    }
    // Comes after the connections, so that texts signalled by this call reach the displays.
    interpreter->UpdateTexts();
}

void cRotaryValueWidget::HighlightTextsWhenConnected()
{
    if (!mValueTextDisplay)
        return;
    // UniqueConnection keeps a repeated call from connecting the same slots twice.
    connect(this, &cUserControl::ConnectionChanged, mValueTextDisplay, &cTextDisplay::SetActive, Qt::UniqueConnection);
    connect(this, &cUserControl::ConnectionChanged, mUnitsTextDisplay, &cTextDisplay::SetActive, Qt::UniqueConnection);
}

void cRotaryValueWidget::SetTextLayout(cKivUIUtility::eAlignment alignment, UBYTE margin)
{
    mTextAlignment = alignment;
    mTextMargin = margin;
    LayoutTextDisplays();
}

void cRotaryValueWidget::LayoutTextDisplays()
{
    if (!mValueTextDisplay)
        return;
    // The margin comes off both sides: a width of 80 with margin 5 leaves 70, starting at x 5.
    cKivUIUtility::LayoutTwinTextDisplays(QRect(mTextMargin, 0, width() - 2 * mTextMargin, height()), mValueTextDisplay,
                                          mUnitsTextDisplay, mTextAlignment);
}

void cRotaryValueWidget::resizeEvent(QResizeEvent* event)
{
    updateGeometry();
    LayoutTextDisplays();
    cRotaryWidget::resizeEvent(event);
}

void cRotaryValueWidget::SetPosition(float position)
{
    const float before = GetPosition();
    cRotaryWidget::SetPosition(position);
    // Compares positions after the base has clamped: 1.2 sent to a knob standing at 1 is no change
    // and signals nothing.
    if (GetPosition() != before)
        emit PositionUpdated(GetPosition());
}

void cRotaryValueWidget::Mirror(cRotaryValueWidget* knob, cRotaryValueWidget* twin)
{
    // With twin as the context object, the step runs on the twin's thread and the connection ends
    // when the twin is deleted. The blocker holds back every signal of the twin during the step,
    // its own PositionUpdated included.
    connect(knob, &cRotaryValueWidget::PositionUpdated, twin, [twin](float position) {
        const QSignalBlocker blocker(twin);
        twin->UpdateToPosSlot(position);
    });
    connect(twin, &cUserControl::PositionChanged, knob, &cUserControl::SetPositionFromUser);
    connect(knob, &cUserControl::ConnectionChanged, twin, &cRotaryValueWidget::ExternalControlSlaved);
    // Signal to signal: the knob emits the toggle as its own, so whoever listens to the knob
    // handles it.
    connect(twin, &cUserControl::ToggleConnection, knob, &cUserControl::ToggleConnection);
}

void cRotaryValueWidget::UpdateToPosSlot(float position)
{
    SetPosition(position);
}

void cRotaryValueWidget::ExternalControlSlaved(bool attached)
{
    if (attached)
        ConnectedToExternalControl();
    else
        DisconnectedFromExternalControl();
}
