// The multi-state touch button of the effect panels: a user control with a fixed number of
// discrete states, drawn from a per-state picture set and optionally labelled with an off text
// and an on text. Its 0-to-1 position is its value on the driver side; the state map turns the
// position into a state and back. A press steps to the next state (wrapping); a momentary switch
// is in state 1 only while it is held.
//
// Threads: mouse handling, painting, the label and the slots run on the GUI thread. SetPosition is
// also reached from the driver on the pump: there the switch stores the position, emits
// StateChangedSignal and posts the relabelling and the repaint to the GUI thread.
#pragma once

#include "model/fx/statemapable.h"
#include "ui/constants/fontdescriptor.h"
#include "ui/controls/usercontrol.h"

#include <QRect>
#include <QString>
#include <array>
#include <memory>
#include <optional>

class cSwitchImages;
class cTextDisplay;

class cUserControlSwitch : public cUserControl, public cStateMapable
{
    Q_OBJECT
public:
    // A switch without pictures (it draws only its label). 0 states are refused (reported): the
    // switch then has one state.
    cUserControlSwitch(UBYTE numberOfStates, QWidget* parent);
    // A switch drawn from the picture set; it has the set's number of states.
    cUserControlSwitch(cSwitchImages* images, QWidget* parent);
    ~cUserControlSwitch() override;

    UBYTE GetState() const { return GetStateFromPosition(GetPosition()); }
    UBYTE NextState() const;

    void SetMomentary(bool momentary) { mMomentary = momentary; }
    void SetActOnPress(bool actOnPress) { mActOnPress = actOnPress; }
    void SetAdvanceOnlyFromOff(bool advanceOnlyFromOff) { mAdvanceOnlyFromOff = advanceOnlyFromOff; }
    void SetShowNextState(bool showNextState);
    void SetImageMargins(int top, int right, int bottom, int left);
    void SetImageMarginsSymmetric(int horizontal, int vertical);
    bool IsPressedDown() const { return mPressed; }
    cSwitchImages* GetImages() const { return mImages; }
    // Where the picture is drawn: the widget less the image margins.
    QRect GetPictureRect() const
    {
        return rect().adjusted(mImageMargins[3], mImageMargins[0], -mImageMargins[1], -mImageMargins[2]);
    }

    // Builds (or rebuilds) the label; an empty on text takes the off text. Styles are copied.
    void SetLabel(const QString& offText, const QString& onText, const sFontAndColour* offStyle,
                  const sFontAndColour* onStyle, const sFontAndColour* disabledStyle);
    void SetLabel(const QString& text, const sFontAndColour* offStyle, const sFontAndColour* onStyle,
                  const sFontAndColour* disabledStyle)
    {
        SetLabel(text, text, offStyle, onStyle, disabledStyle);
    }
    void SetLabelText(const QString& offText, const QString& onText);
    void SetLabelText(const QString& text) { SetLabelText(text, text); }
    cTextDisplay* GetLabel() const { return mLabel; }
    const QString& GetOffText() const { return mOffText; }
    const QString& GetOnText() const { return mOnText; }
    // The label names the switch's states (its text changes with the state).
    bool CaptionsStates() const { return mLabel && mOffText.trimmed() != mOnText.trimmed(); }

    // cUserControl: a switch never changes its position from a drag; SetPosition comes from the
    // driver (any thread).
    void SetPositionFromUser(float) override {}
    void SetPosition(float position) override;

    // The state whose artwork paintEvent draws and the display state it uses (for tests and
    // screenshots).
    UBYTE GetPaintedState() const;
    int GetPaintedDisplayState() const;

signals:
    void StateChangedSignal(UBYTE state);
    void Pressed();
    void Released();

public slots:
    void SetState(UBYTE state);
    void AdvanceState();
    // Puts the current state's text and style (or the disabled look) on the label (GUI thread).
    void UpdateLabel();

protected:
    virtual void StateChanged();
    virtual void PaintState(UBYTE state);
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Initialise();
    bool HandlesPresses() const { return PressAdjusts(); }
    void RequestLabelUpdate();

    cSwitchImages* mImages = nullptr;
    bool mActOnPress = true;
    bool mPressed = false;
    bool mMomentary = false;
    bool mAdvanceOnlyFromOff = false;
    bool mShowNextState = false;
    std::array<int, 4> mImageMargins { 0, 0, 0, 0 };
    cTextDisplay* mLabel = nullptr;
    QString mOffText;
    QString mOnText;
    std::optional<sFontAndColour> mOffStyle;
    std::optional<sFontAndColour> mOnStyle;
    std::optional<sFontAndColour> mDisabledStyle;
};
